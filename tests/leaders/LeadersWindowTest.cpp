// The classic leaders window over a fixture league with known lines: the label panel of a tab
// (its heading, top list, sort-option panels and highlighted team), the conference choice,
// Refresh and Exit, and the custom report's sections.

#include <gtest/gtest.h>

#include "data/Setup.h"
#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "leaders/LeadersLeague.h"
#include "leaders/LeadersWindow.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {
namespace {

using test::LeadersLeague;

// Two teams of 24 players. On both lines every player has played 16 games and rushed 10 +
// his number times for 40 + 10 x his number yards (numbers 1..48 by team and slot); slots 1
// and 2 of each team also returned kicks and punts, slots 7 to 9 fumbled and recovered a
// fumble, slots 3 and 4 drew penalties and slots 5 and 6 opened holes on the replay line.
struct LeadersWorld {
  int Number = 0;
  LeadersLeague L{{.Teams = 2, .PlayersPerTeam = 24}, [this](PlayerBlock& p) { Lines(p); }};
  std::unique_ptr<LeadersForm> Form;

  void Lines(PlayerBlock& p) {
    ++Number;
    const int slot = (Number - 1) % 24 + 1;
    for (StatLine* line : {&p.Line1, &p.Line2}) {
      line->Games = 16;
      line->RushAttempts = static_cast<std::int16_t>(10 + Number);
      line->RushYards = static_cast<std::int16_t>(40 + 10 * Number);
      if (slot >= 7 && slot <= 9) line->Fumbles = static_cast<std::uint8_t>(slot - 6), line->FumblesRecovered = 1;
      if (slot <= 2) {
        line->KickReturns = static_cast<std::uint8_t>(20 + Number);
        line->KickReturnYardage = static_cast<std::int16_t>(400 + 30 * Number);
        line->PuntReturns = static_cast<std::int16_t>(15 + Number);
        line->PuntReturnYards = static_cast<std::int16_t>(100 + 7 * Number);
      }
    }
    if (slot == 3 || slot == 4) p.PassingSplits.Penalties = static_cast<std::uint8_t>(slot), p.PassingSplits.PenaltyYardage = 5;
    if (slot == 5 || slot == 6) p.PassingSplits.BigHoles = static_cast<std::uint8_t>(slot), p.PassingSplits.BadRuns = 1;
  }

  // Opens the window on the replay line as the web-site builder and the skin do: load, then
  // activation.
  explicit LeadersWorld(int line = 2) {
    L->program.BBsetup.LeaderMinimumList = static_cast<std::uint8_t>(line - 1);
    L->program.BBsetup.LeaderConference = 0;
    L->program.BBsetup.LeaderTopLength = 1;  // 10
    SaveSetup(*L);
    Form = std::make_unique<LeadersForm>(*L);
    Form->Form_Load();
    Form->Form_Activate();
  }
  std::string ReportFile() const {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(JoinPath(L->program.LeagueFolder, kReportWorkFileName));
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST(LeadersWindowTest, TheRushingTabShowsItsTopListAndOnePanelAnOption) {
  LeadersWorld t;
  LeadersForm& f = *t.Form;
  f.SSTab1_Click(0);
  EXPECT_EQ(f.MainLeaderLabel[0].Caption, Space(5) + LeftAlign(f.Listing.Label3, 16) + f.Listing.Label4 + " ");
  // Top length 10 lists 5 x (1 + 1) lines: the most rushing yards first.
  ASSERT_EQ(f.Listing.List1.size(), 10U);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(f.MainLeaderLabel[n].Caption, f.Listing.List1[static_cast<std::size_t>(n - 1)] + " ");
  EXPECT_EQ(f.MainLeaderLabel[11].Caption, "");
  EXPECT_TRUE(f.MainLeaderLabel[1].FontBold);
  EXPECT_FALSE(f.MainLeaderLabel[2].FontBold);
  // Groups of five rows, 80 twips apart.
  EXPECT_EQ(f.MainLeaderLabel[6].Top - f.MainLeaderLabel[5].Top, f.MainLeaderLabel[5].Height + 80);
  EXPECT_EQ(f.MainLeaderLabel[5].Top - f.MainLeaderLabel[4].Top, f.MainLeaderLabel[4].Height);
  // Each option: a heading label and its first five lines, trimmed, after one blank.
  ASSERT_GE(f.Listing.List3.size(), 2U);
  EXPECT_EQ(f.SecLabel[0].Caption, " " + f.Listing.List3[0]);
  EXPECT_TRUE(f.SecLabel[0].FontBold);
  EXPECT_EQ(f.SecLabel[6].Caption, " " + f.Listing.List3[1]);
  f.Listing.List3Index = 1;
  ListCategoryLeaders(f.Pool, LeaderCategory::Rushing, f.Listing);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.SecLabel[6 + k].Caption, " " + Trim(f.Listing.List2[static_cast<std::size_t>(k - 1)]));
}

TEST(LeadersWindowTest, PassingStartsInTheRightColumnScoringShowsNoPanelsPenaltiesShowFourteen) {
  LeadersWorld t;
  LeadersForm& f = *t.Form;
  t.L.Edit(1, [](test::FixtureTeam& team) {
    for (int slot : {1, 2}) {
      StatLine& l = LeadersLeague::Slot(team, slot).Line2;
      l.PassAttempts = 300, l.Completions = 180, l.PassingYards = 2000, l.PassingTouchdowns = 10, l.RushTouchdowns = 2;
    }
  });
  f.ViewPrimaryList.ListIndex = 1;
  f.ViewPrimaryList_Click();  // rebuilds the pool
  const auto headings = [&f] {
    std::vector<int> labels;
    for (int n = 0; n <= 83; ++n)
      if (f.SecLabel[n].FontBold && !f.SecLabel[n].Caption.empty()) labels.push_back(n);
    return labels;
  };
  f.SSTab1_Click(2);
  EXPECT_EQ(headings(), (std::vector<int>{42, 48, 54, 60, 66, 72, 78}));
  EXPECT_GT(f.Listing.List3.size(), 7U);
  for (int n = 0; n < 42; ++n) EXPECT_EQ(f.SecLabel[n].Caption, "") << n;
  f.SSTab1_Click(11);
  EXPECT_TRUE(headings().empty());
  EXPECT_FALSE(f.MainLeaderLabel[1].Caption.empty());
  f.SSTab1_Click(12);
  EXPECT_EQ(headings().size(), 14U);
}

TEST(LeadersWindowTest, AtMost35RowsAndTheHighlightedTeamsColours) {
  LeadersWorld t;
  LeadersForm& f = *t.Form;
  f.ViewPrimaryList.ListIndex = 20;  // All: 48 rushers
  f.ViewPrimaryList_Click();
  f.SSTab1_Click(0);
  ASSERT_EQ(f.Listing.List1.size(), 48U);
  EXPECT_EQ(f.MainLeaderLabel[35].Caption, f.Listing.List1[34] + " ");
  // Highlight team 2: its rows (the abbreviation at characters 17..19) in its colours.
  f.Pool.TeamForeColor[2] = 0x00FF00, f.Pool.TeamBackColor[2] = 0x0000FF;
  f.HighlightList.ListIndex = 2;
  const std::string abbreviation = Trim(f.Pool.TeamAbbreviation[2]);
  f.HighlightList_Click();
  EXPECT_EQ(Trim(f.HighlightText.Caption), abbreviation);
  EXPECT_EQ(Trim(t.L->program.BBsetup.LeaderHighlightTeam.Get()), abbreviation);
  int coloured = 0;
  for (int n = 1; n <= 35; ++n) {
    const bool team2 = Trim(Mid(f.MainLeaderLabel[n].Caption, 17, 3)) == abbreviation;
    EXPECT_EQ(f.MainLeaderLabel[n].BackColor, team2 ? 0x0000FF : kWhite) << n;
    EXPECT_EQ(f.MainLeaderLabel[n].ForeColor, team2 ? 0x00FF00 : kBlack) << n;
    coloured += team2 ? 1 : 0;
  }
  EXPECT_EQ(coloured, 24);  // team 2's players rushed the most
  // A panel line's abbreviation stands at characters 14..16 once its leading blanks are gone.
  EXPECT_EQ(f.SecLabel[1].BackColor, 0x0000FF);
  // "-----" colours nothing; a typed name keeps its first three characters.
  f.HighlightList.ListIndex = 0;
  f.HighlightList_Click();
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(f.MainLeaderLabel[n].BackColor, kWhite) << n;
  f.HighlightText.Caption = " ABCD ";
  f.HighlightText_Change();
  EXPECT_EQ(t.L->program.BBsetup.LeaderHighlightTeam.Get(), "ABC");
}

TEST(LeadersWindowTest, ConferenceRefreshExitAndTheReturnFromTheReport) {
  LeadersWorld t;
  LeadersForm& f = *t.Form;
  // Conference 2 after All Teams: the division flags are cleared first.
  f.ConferenceList.ListIndex = 2;
  f.ConferenceList_Click();
  for (int d = 1; d <= 18; ++d) EXPECT_EQ(t.L->windows.DivisionIncludeFlags[d], d == 4 || d == 5 || d == 6 || d == 8 ? 1 : 0) << d;
  EXPECT_TRUE(f.Pool.Entries.empty());
  f.ConferenceList.ListIndex = 0;
  f.ConferenceList_Click();
  const std::size_t pooled = f.Pool.Entries.size();
  ASSERT_EQ(pooled, 48U);
  // Refresh stores the boxes and the tab and empties the report file; it rebuilds nothing.
  t.L.Edit(1, [](test::FixtureTeam& team) { LeadersLeague::Slot(team, 1).Line2.Games = 0; });
  f.Command5_Click();
  f.ReportBox[6].Checked = true;
  f.SSTab1_Click(6);
  ReplaceFile(JoinPath(t.L->program.LeagueFolder, kReportWorkFileName), "old");
  f.Command6_Click();
  EXPECT_EQ(t.ReportFile(), "");
  EXPECT_EQ(f.Pool.Entries.size(), pooled);
  EXPECT_EQ(t.L->program.BBsetup.LeaderReportOptions[6], 1);
  EXPECT_EQ(t.L->program.BBsetup.LeaderReportOptions[0], 0);
  EXPECT_EQ(t.L->program.BBsetup.LeaderReportOption671, 6);
  // The report's return skips the activation: the pool stays as it was.
  f.VIEWCommand_Click();
  EXPECT_EQ(t.L->services.HeadlessReports.LastKind, "LEADERS");
  EXPECT_EQ(f.Pool.Entries.size(), pooled);
  // A later activation rebuilds it from the files.
  f.Form_Activate();
  EXPECT_EQ(f.Pool.Entries.size(), pooled - 1);
  // Exit empties the pool.
  f.Command2_Click();
  EXPECT_TRUE(f.Pool.Entries.empty());
  EXPECT_FALSE(f.Visible);
}

// The close box stores the boxes and the tab as Exit does, and empties the pool.
TEST(LeadersWindowTest, TheCloseBoxStoresTheChoicesAsExitDoes) {
  LeadersWorld t;
  LeadersForm& f = *t.Form;
  EXPECT_EQ(f.Top, 150);
  ASSERT_FALSE(f.Pool.Entries.empty());
  f.Command5_Click();
  f.ReportBox[3].Checked = true;
  f.SSTab1_Click(9);
  f.Form_QueryUnload();
  LoadSetup(*t.L);
  EXPECT_EQ(t.L->program.BBsetup.LeaderReportOptions[3], 1);
  EXPECT_EQ(t.L->program.BBsetup.LeaderReportOptions[0], 0);
  EXPECT_EQ(t.L->program.BBsetup.LeaderReportOption671, 9);
  EXPECT_TRUE(f.Pool.Entries.empty());
  EXPECT_FALSE(f.Visible);
}

TEST(LeadersWindowTest, TheReport) {
  LeadersWorld t;
  LeadersForm& f = *t.Form;
  f.Command5_Click();
  for (int tab : {0, 6, 10, 12, 13}) f.ReportBox[tab].Checked = true;
  t.L->program.BBsetup.LeaderPrimaryCategory = 0;    // top 5
  t.L->program.BBsetup.LeaderSecondaryCategory = 1;  // 5 a sort option
  f.VIEWCommand_Click();
  test::ExpectGolden("leaders/LeadersReport.txt", t.ReportFile());
  // The real-life line writes no penalties and no blocking, even when ticked.
  LeadersWorld real(1);
  real.Form->Command5_Click();
  for (int tab : {0, 12, 13}) real.Form->ReportBox[tab].Checked = true;
  real.L->program.BBsetup.LeaderPrimaryCategory = 0;
  real.L->program.BBsetup.LeaderSecondaryCategory = 0;  // None
  real.Form->VIEWCommand_Click();
  // Title, header, the five top lines, one empty line.
  const std::vector<std::string> lines = TextLines(real.ReportFile());
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines[0], " FIXTURE LEAGUE Rushing Leaders");
  EXPECT_EQ(lines[1], Space(21) + real.Form->Listing.Label4);
  EXPECT_EQ(lines[7], "");
  // The window's top length caps the report's: 5 lines on the window, 25 asked.
  real.L->program.BBsetup.LeaderTopLength = 0;
  real.L->program.BBsetup.LeaderPrimaryCategory = 4;
  real.Form->ViewPrimaryList.ListIndex = 0;
  real.Form->ViewPrimaryList_Click();
  real.Form->VIEWCommand_Click();
  EXPECT_EQ(TextLines(real.ReportFile()).size(), 8U);
}

// A tab shows under the hourglass; the pool is rebuilt under the hourglass on this window and
// on the main window; the report is built under the hourglass and shown under the normal
// pointer.
TEST(LeadersWindowTest, ThePointerWhileTheWindowWorks) {
  struct Case {
    const char* What;
    void (*Act)(LeadersForm&);
    std::vector<std::string> Events;
  };
  const Case cases[] = {
      {"a tab", [](LeadersForm& f) { f.SSTab1_Click(3); }, {"window hourglass", "window normal"}},
      {"the line list: the pool rebuilt",
       [](LeadersForm& f) {
         f.LeaderZlist.ListIndex = 0;
         f.LeaderZlist_Click();
       },
       {"window hourglass", "main hourglass", "main normal", "window normal"}},
      {"the report", [](LeadersForm& f) { f.VIEWCommand_Click(); },
       {"window hourglass", "window normal", "report LEADERS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    LeadersWorld t;
    test::PointerLog log(*t.L, {{"window", &t.Form->Hourglass}, {"main", &t.L->program.MainWindowHourglass}});
    c.Act(*t.Form);
    EXPECT_EQ(log.Events, c.Events);
  }
}

}  // namespace
}  // namespace tf
