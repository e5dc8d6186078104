// The team information editor: what the display makes of each stored figure, what a save
// stores, the kind options, the abbreviation check, the park list, the year question, and which
// files reach the disk in the league-wide context.

#include "teamadmin/TeamInformation.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/TeamFiles.h"

namespace tf {
namespace {

using test::AdminLeague;

// Each test works on team 2 in side one, with four parks whose names are out of alphabetical order
// so that sorting shows. Nothing is displayed until Show, which leaves a test free to set odd
// figures in the records first.
class TeamInformation : public ::testing::Test {
 protected:
  TeamInformation() : form(*league) {
    Program& p = league->program;
    p.ParkCount = 4;
    const char* names[] = {"Neutral Park", "Zephyr Field", "Anchor Stadium", "Mill Bowl"};
    for (int i = 1; i <= 4; ++i) {
      p.Parks[i].ParkName = names[i - 1];
      p.Parks[i].ParkCity = "Town " + std::to_string(i);
    }
    league->game.CallingContext = "ROSTER";
    league.LoadIntoSideOne(2);
    form.Form_Load();
  }
  TeamRecord& Header() { return league->sides[1].SideTeamHeader; }
  // The header is the copy held by side one, while this record is held by the league under the
  // team's number; the 2 must follow the number given to LoadIntoSideOne.
  TeamMiscRecord& Misc() { return league->league.TeamMisc[2]; }
  void Show() { form.Form_Activate(); }
  AdminLeague league;
  TeamInformationForm form;
};

// The first five figures and the kind are stored before the display; the rest is what must come
// out. caliberStored is the record's value afterwards, since the display writes a corrected
// caliber back.
struct ShownCase {
  const char* name;
  int year, penalty, sked, caliber, zone;
  std::string kind;
  std::string yearShown, penaltyLabel, skedLabel, caliberText;
  int caliberStored;
  bool penaltyShown, skedShown;
};

class TeamInformationShown : public TeamInformation, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(TeamInformationShown, ReadsEachFigureAsTheDisplayAcceptsIt) {
  const ShownCase& c = GetParam();
  Header().SeasonYear = c.year;
  Header().TeamPenaltyFrequency = c.penalty;
  Header().ScheduleStrength = c.sked;
  Header().TeamKind = c.kind;
  Misc().LeagueCaliber = c.caliber;
  Misc().TimeZone = c.zone;
  Show();
  EXPECT_EQ(form.YEARTEXT.Caption, c.yearShown);
  EXPECT_EQ(form.PENALTYLABEL.Caption, c.penaltyLabel);
  EXPECT_EQ(form.SKEDLABEL.Caption, c.skedLabel);
  EXPECT_EQ(form.TeamCaliberList.Text, c.caliberText);
  EXPECT_EQ(Misc().LeagueCaliber, c.caliberStored);
  EXPECT_EQ(form.PENALTYSCROLL.Visible, c.penaltyShown);
  EXPECT_EQ(form.SKEDSCROLL.Visible, c.skedShown);
  EXPECT_EQ(form.TimeZoneList.ListIndex, c.zone > 3 ? 0 : c.zone);
  // Any letter but "D" and "C" shows as a pro team.
  EXPECT_EQ(form.TeamCaliberList.Enabled, c.kind != "D" && c.kind != "C");
}

// The display accepts the years 1920 to 2099, penalty 1 to 5, schedule 1 to 10 and caliber 0 or 1.
// Figures outside become 2006, 3, 5 and 0; the row with 1919, 0, 0 and 2 meets all four. A draft
// team shows penalty 3 even for a valid 5, and draft and college teams lose their caliber.
INSTANTIATE_TEST_SUITE_P(
    Figures, TeamInformationShown,
    ::testing::Values(
        ShownCase{"ProAsStored", 1999, 2, 7, 1, 2, "P", "1999", "Penalty Frequency: 2", "Schedule Strength: 7",
                  "Lower Level (A,AAFC,W,U)", 1, true, false},
        ShownCase{"YearBefore1920AndZeroes", 1919, 0, 0, 2, 4, "P", "2006", "Penalty Frequency: 3",
                  "Schedule Strength: 5", "Standard Pro", 0, true, false},
        ShownCase{"YearsUpTo2099", 2099, 6, 11, 0, 3, "X", "2099", "Penalty Frequency: 3", "Schedule Strength: 5",
                  "Standard Pro", 0, true, false},
        ShownCase{"YearAfter2099", 2100, 5, 10, 0, 0, "P", "2006", "Penalty Frequency: 5", "Schedule Strength: 10",
                  "Standard Pro", 0, true, false},
        ShownCase{"DraftHasAverageFrequency", 1990, 5, 4, 1, 0, "D", "1990", "Penalty Frequency: 3",
                  "Schedule Strength: 4", "Not Applicable", 0, false, false},
        ShownCase{"CollegeHasASchedule", 1990, 4, 9, 1, 0, "C", "1990", "Penalty Frequency: 4",
                  "Schedule Strength: 9", "Not Applicable", 0, true, true}),
    [](const auto& item) { return std::string(item.param.name); });

TEST_F(TeamInformation, KindOptionsSetTheFiguresEachKindHas) {
  Header().TeamKind = "P";
  Misc().LeagueCaliber = 1;
  Header().TeamPenaltyFrequency = 5;
  Show();
  // The handler is called directly, so the test sets the Checked flags by hand, and later clears
  // the old one, as a click in the window would.
  form.Option2.Checked = true;
  form.Option2_Click();
  EXPECT_EQ(Header().TeamKind.Get(), "D");
  // The stored 5 gives way to 3, the frequency a draft team is shown with.
  EXPECT_EQ(form.PENALTYSCROLL.Value, 3);
  EXPECT_EQ(Misc().LeagueCaliber, 0);
  form.Option1.Checked = true;
  form.Option2.Checked = false;
  form.Option1_Click();
  EXPECT_TRUE(form.TeamCaliberList.Enabled);
  form.TeamCaliberList.ListIndex = 1;
  form.TeamCaliberList_Click();
  EXPECT_EQ(Misc().LeagueCaliber, 1);
  form.Option3_Click();
  EXPECT_EQ(Header().TeamKind.Get(), "C");
  EXPECT_EQ(Misc().LeagueCaliber, 0);
  EXPECT_TRUE(form.SKEDSCROLL.Visible);
  // The schedule strength is stored the moment the bar changes.
  form.SetSkedBar(8);
  EXPECT_EQ(Header().ScheduleStrength, 8);
  EXPECT_EQ(form.SKEDLABEL.Caption, "Schedule Strength: 8");
  form.PENALTYSCROLL.Value = 2;
  // While the bar is dragged the label takes this short form instead of the "Penalty Frequency: "
  // of the full display.
  form.PENALTYSCROLL_Scroll();
  EXPECT_EQ(form.PENALTYLABEL.Caption, "Pen: 2");
}

TEST_F(TeamInformation, ParkListHasParkOneFirstThenByNameAndAnEmptyLine) {
  Header().HomePark = 1;
  Show();
  // Four parks make six lines: park 1 on top, all four by name with park 1 among them again, and
  // the empty line.
  EXPECT_EQ(form.PARKLIST.Items,
            (std::vector<std::string>{"Neutral Park Town 1", "Anchor Stadium Town 3", "Mill Bowl Town 4",
                                      "Neutral Park Town 1", "Zephyr Field Town 2", ""}));
  EXPECT_EQ(form.ParkOrder, (std::vector<int>{1, 3, 4, 1, 2, 0}));
  // Park 1 is selected at its sorted place, the last line that holds it.
  EXPECT_EQ(form.PARKLIST.ListIndex, 3);
  form.PARKLIST.ListIndex = 4;
  form.SaveDisplayedTeam();
  EXPECT_EQ(Header().HomePark, 2);
  // The empty last line stores park 0, which the next display shows and keeps as park 1.
  form.PARKLIST.ListIndex = 5;
  form.SaveDisplayedTeam();
  EXPECT_EQ(Header().HomePark, 0);
  form.DisplayTeam();
  EXPECT_EQ(Header().HomePark, 1);
  EXPECT_EQ(form.PARKLIST.ListIndex, 3);
}

TEST_F(TeamInformation, SaveStoresTheBoxesAndTheCityName) {
  Show();
  form.CITY.Caption = "New Town";
  form.NICKNAME.Caption = "Newts";
  form.AkaText[2].Caption = "NWT";
  form.CoachText.Caption = "Pat Coach";
  form.InstantMessageText.Caption = "  pat  ";
  form.ZipText.Caption = "12345";
  form.TimeZoneList.ListIndex = 3;
  form.AnthemList.ListIndex = 1;
  // Boxes 0 to 4 are wins, losses, ties, points for and points against. The sign is dropped first,
  // so -7.5 becomes 7.5 and rounds to the even 8, while 2.5 goes down to the even 2.
  form.RealStatsText[0].Caption = "-7.5";
  form.RealStatsText[1].Caption = "2.5";
  form.RealStatsText[2].Caption = "";
  form.RealStatsText[3].Caption = "301";
  form.RealStatsText[4].Caption = "x";
  form.SaveDisplayedTeam();
  // Raw includes the padding: 8 characters are filled up to the field's 15. The instant message
  // name is trimmed first and then filled up to 18.
  EXPECT_EQ(Header().City.Raw(), "New Town       ");
  EXPECT_EQ(Header().Nickname.Get(), "Newts");
  EXPECT_EQ(Misc().AlsoKnownAs[2].Get(), "NWT");
  EXPECT_EQ(Header().CoachName.Get(), "Pat Coach");
  EXPECT_EQ(Misc().CoachInstantMessage.Raw(), "pat" + std::string(15, ' '));
  EXPECT_EQ(Header().CoachZip.Get(), "12345");
  EXPECT_EQ(Header().ContactInfoMarker, 1);
  EXPECT_EQ(Misc().TimeZone, 3);
  EXPECT_EQ(Misc().Anthem, 1);
  // Absolute values rounded half to even; an empty or unreadable box is 0.
  EXPECT_EQ(Misc().RealWins, 8);
  EXPECT_EQ(Misc().RealLosses, 2);
  EXPECT_EQ(Misc().RealTies, 0);
  EXPECT_EQ(Misc().RealPointsFor, 301);
  EXPECT_EQ(Misc().RealPointsAgainst, 0);
  EXPECT_EQ(league->league.CityNames[2], "New Town");
  // The city name reaches the disk with the save even in the ROSTER context, where the nickname,
  // for one, is left to the opener.
  EXPECT_EQ(ReadCityName(*league.Reopen(1), 2), "New Town");
}

TEST_F(TeamInformation, PointsWithoutAnyGameAreStoredButShownEmpty) {
  Show();
  // Without wins, losses and ties all five boxes are shown empty, whatever points are stored. A
  // single tie brings the figures back, zeroes included.
  for (int i = 0; i <= 2; ++i) form.RealStatsText[i].Caption = "0";
  form.RealStatsText[3].Caption = "99";
  form.SaveDisplayedTeam();
  EXPECT_EQ(Misc().RealPointsFor, 99);
  form.DisplayTeam();
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(form.RealStatsText[i].Caption, "") << i;
  Misc().RealTies = 1;
  form.DisplayTeam();
  EXPECT_EQ(form.RealStatsText[3].Caption, "99");
  EXPECT_EQ(form.RealStatsText[0].Caption, "0");
}

TEST_F(TeamInformation, ABlankCityKeepsTheSlotAsNoname) {
  Show();
  form.CITY.Caption = "   ";
  form.SaveDisplayedTeam();
  EXPECT_TRUE(Header().City.IsBlank());
  EXPECT_EQ(league->league.CityNames[2], "Noname");
  EXPECT_EQ(ReadCityName(*league.Reopen(1), 2), "Noname");
}

struct YearCase {
  const char* name;
  std::string typed;
  int answer;  // 0: no question expected
  int storedYear;
  // The players hold the year as a code, the year less 1850: 1990 gives 140 and 1919 gives 69.
  int playerYearCode;
};

class TeamInformationYear : public TeamInformation, public ::testing::WithParamInterface<YearCase> {};

TEST_P(TeamInformationYear, ChangesThePlayersOnlyWhenAsked) {
  const YearCase& c = GetParam();
  Header().SeasonYear = 1990;
  // All players start on the code of 1990; the checks on the first and the last one then cover
  // both ends of the loop that changes them.
  for (int p = 1; p <= kPlayersPerTeam; ++p) league->sides[1].StatLines[1][p].SeasonYearCode = 140;
  Show();
  form.YEARTEXT.Caption = c.typed;
  // An answer is queued only when a question is due, and the size check below fails if one appears
  // unasked or stays away.
  if (c.answer != 0) league.Prompter.Expect(c.answer);
  form.SaveDisplayedTeam();
  // Yes and No both store the new year in the header; the answer decides only about the players.
  EXPECT_EQ(Header().SeasonYear, c.storedYear);
  EXPECT_EQ(league->sides[1].StatLines[1][1].SeasonYearCode, c.playerYearCode);
  EXPECT_EQ(league->sides[1].StatLines[1][kPlayersPerTeam].SeasonYearCode, c.playerYearCode);
  const auto& shown = league.Prompter.Shown();
  ASSERT_EQ(shown.size(), c.answer != 0 ? 1u : 0u);
  if (c.answer != 0) {
    EXPECT_EQ(shown[0].Text, kChangeYearQuestion);
    EXPECT_EQ(shown[0].Title, kChangeYearQuestion);
  }
}

// A typed year counts from 1919 to 2030, and the rows sit on both sides of each end. This range is
// separate from the one the display accepts.
INSTANTIATE_TEST_SUITE_P(
    Years, TeamInformationYear,
    ::testing::Values(YearCase{"SameYearAsksNothing", "1990", 0, 1990, 140},
                      YearCase{"YesChangesThePlayers", "1919", MsgYes, 1919, 69},
                      YearCase{"NoKeepsThePlayers", "2030", MsgNo, 2030, 140},
                      YearCase{"BeforeTheRangeIsIgnored", "1918", 0, 1990, 140},
                      YearCase{"AfterTheRangeIsIgnored", "2031", 0, 1990, 140}),
    [](const auto& item) { return std::string(item.param.name); });

struct AbbreviationCase {
  const char* name;
  std::string typed;
  bool refused;
};

class TeamInformationAbbreviation : public TeamInformation, public ::testing::WithParamInterface<AbbreviationCase> {};

TEST_P(TeamInformationAbbreviation, RefusesMarksAmongTheFirstThreeCharacters) {
  Show();
  league.Prompter.AutoOk = true;
  // A refusal puts back the start of the city: " Pine Falls" is cut to its first three characters,
  // " Pi", and then trimmed to "Pi". Trimming before the cut would give "Pin".
  form.CITY.Caption = " Pine Falls";
  form.SetAbbreviation(GetParam().typed);
  const auto& shown = league.Prompter.Shown();
  if (GetParam().refused) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, kInvalidAbbreviation);
    EXPECT_EQ(shown[0].Title, "");
    EXPECT_EQ(form.ABBREVIATION.Caption, "Pi");
  } else {
    // An accepted text stays as typed, even the four characters of "ABC/".
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(form.ABBREVIATION.Caption, GetParam().typed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, TeamInformationAbbreviation,
    ::testing::Values(AbbreviationCase{"Slash", "A/B", true}, AbbreviationCase{"Backslash", "\\AB", true},
                      AbbreviationCase{"Asterisk", "AB*", true}, AbbreviationCase{"Exclamation", "!", true},
                      AbbreviationCase{"At", "A@", true}, AbbreviationCase{"Question", "?X", true},
                      AbbreviationCase{"Number", "#1", true}, AbbreviationCase{"Equals", "X=Y", true},
                      AbbreviationCase{"FourthNeverTested", "ABC/", false}, AbbreviationCase{"Plain", "PFA", false},
                      AbbreviationCase{"Hyphen", "P-F", false}),
    [](const auto& item) { return std::string(item.param.name); });

TEST_F(TeamInformation, ColoursComeFromTheDialogAndACancelKeepsThem) {
  Show();
  // No colour or answer in this test is -2, so the first comparison fails if the dialog is never
  // opened. An answer of -1 means that it was cancelled.
  long offered = -2;
  long answer = Rgb(10, 20, 30);
  // The lambda refers to answer itself, so each click returns whatever it holds at that moment.
  form.ChooseColor = [&](long start) {
    offered = start;
    return answer;
  };
  Misc().HomeBackColor = Rgb(1, 2, 3);
  form.CITY.Caption = "Typed First";
  // The click has to save the boxes before it displays the team again, or the new display would
  // replace the typed city with the stored one.
  form.Command4_Click();
  EXPECT_EQ(offered, Rgb(1, 2, 3));
  EXPECT_EQ(Misc().HomeBackColor, Rgb(10, 20, 30));
  EXPECT_EQ(form.HOMELABEL.BackColor, Rgb(10, 20, 30));
  // The typed city was saved before the dialog, so the display shows it.
  EXPECT_EQ(form.HOMELABEL.Caption, "Typed First");
  answer = -1;
  const long third = Misc().ThirdColor;
  form.ThirdColorCommand_Click();
  EXPECT_EQ(Misc().ThirdColor, third);
  answer = Rgb(0, 0, 255);
  form.Command5_Click();
  EXPECT_EQ(Misc().RoadForeColor, Rgb(0, 0, 255));
  EXPECT_EQ(form.ROADLABEL.ForeColor, Rgb(0, 0, 255));
}

TEST_F(TeamInformation, OutsideTheLeagueWideContextOkLeavesTheTeamFilesToTheOpener) {
  Show();
  EXPECT_FALSE(form.TeamList.Enabled);
  form.NICKNAME.Caption = "Changed";
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(Header().Nickname.Get(), "Changed");
  // The header in memory has the new nickname and the files still have the old one, so an opener
  // that does not save loses the edit.
  EXPECT_NE(league.Reopen(2)->sides[1].SideTeamHeader.Nickname.Get(), "Changed");
}

TEST_F(TeamInformation, LeagueWideContextShowsTheFirstTeamByNameAndSavesOnEachSwitch) {
  // Renaming slot 3 moves it to the front of the sorted list, so list lines and slot numbers
  // differ and a mix-up of the two shows.
  league->league.CityNames[3] = "Albany";
  league->game.CallingContext = "MODIFY-ALL";
  league->scratch.TeamNumber = 0;
  Show();
  EXPECT_TRUE(form.TeamList.Enabled);
  EXPECT_EQ(form.TeamList.Items, (std::vector<std::string>{"Albany", "Harbor City", "Pine Falls"}));
  EXPECT_EQ(form.TeamListSlots, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(league->scratch.TeamNumber, 3);
  EXPECT_EQ(league->sides[1].SideTeamNumber, 3);
  form.NICKNAME.Caption = "Albatross";
  form.TeamList.ListIndex = 2;
  // The switch has to save the boxes for slot 3 before it loads slot 2; the other way round, the
  // typed nickname would be lost or land in the wrong team.
  form.TeamList_Click();
  EXPECT_EQ(league->scratch.TeamNumber, 2);
  EXPECT_EQ(form.CITY.Caption, "Pine Falls");
  EXPECT_EQ(league.Reopen(3)->sides[1].SideTeamHeader.Nickname.Get(), "Albatross");
  form.NICKNAME.Caption = "Pines";
  // The last team shown never goes through a switch, so in this context OK has to write its files
  // itself.
  form.Command1_Click();
  EXPECT_EQ(league.Reopen(2)->sides[1].SideTeamHeader.Nickname.Get(), "Pines");
}

TEST_F(TeamInformation, TheFontButtonStoresTheChosenFaceInTheSidesTeamPlan) {
  Show();
  form.ChooseFont = [](const std::string& start) -> std::optional<std::string> {
    EXPECT_EQ(start, "Arial");
    return std::string("Times New Roman");
  };
  // Set after Show, so the dialog must take its starting face from the plan at the time of the
  // click and not from what the display read.
  league->league.GamePlans[2].TeamFontName = "Arial";
  form.TeamFontCommand_Click();
  EXPECT_EQ(league->league.GamePlans[2].TeamFontName.Get(), "Times New Roman");
  EXPECT_EQ(form.TeamFontName, "Times New Roman");
  // An empty optional means that the dialog was cancelled, and the stored face stays.
  form.ChooseFont = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  form.TeamFontCommand_Click();
  EXPECT_EQ(league->league.GamePlans[2].TeamFontName.Get(), "Times New Roman");
}

}  // namespace
}  // namespace tf
