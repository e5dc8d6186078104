// The team reports window's frame: the team list and title, the game list of SCORES and the
// schedule, a played game's box score, the locks of the roster window's opening and of hidden
// real-life statistics, and the return from the report viewer.

#include <gtest/gtest.h>

#include "fixtures/ScoresFixture.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "teamreports/TeamReportsWorld.h"

namespace tf {
namespace {

// The degree mark as the desktop's text shows it (the UI reads report text as Windows-1252).
constexpr char kDegree = kDegreeMark;

// A SCORES line of team 1 with its weather and record after the game.
GameScoreRecord Line(int opponent, int side, int scored, int allowed, int temperature, const char* wind,
                     const char* precipitation, int wins, int losses, int ties, int marker = 11) {
  GameScoreRecord line = test::ScoreLine(1, opponent, side == 2 ? 1 : opponent, scored, allowed);
  line.ScoreSide = side;
  line.ScoreTemperature = temperature;
  line.ScoreWindText.Set(wind);
  line.ScorePrecipitation.Set(precipitation);
  line.ScoreWinsAfter = wins, line.ScoreLossesAfter = losses, line.ScoreTiesAfter = ties;
  line.ScoreLayoutMarker = marker;
  return line;
}

TEST(TeamReportsWindowTest, TheGameListShowsEachPlayedGameThenTheUnplayedOnes) {
  test::TeamReportsWorld t;
  World& w = *t;
  const std::string city2 = RTrim(w.league.CityNames[2]);
  const std::string city3 = RTrim(w.league.CityNames[3]);
  // Team 1's games are records 7 and 10: games 4 and 5; records of other teams between them.
  std::vector<GameScoreRecord> lines(10, test::ScoreLine(3, 4, 4, 10, 7));
  lines[6] = Line(2, 1, 21, 17, 72, "10-20", "Light Rain", 5, 3, 0);
  lines[9] = Line(3, 2, 24, 3, 55, "Calm", "None", 10, 3, 1);
  test::WriteScoreLines(w, lines);
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  ASSERT_EQ(f.TeamGameCount, 2);
  EXPECT_EQ(f.TeamGameList[0].ScoreBoxNumber, 4);
  EXPECT_EQ(f.TeamGameList[1].ScoreBoxNumber, 5);
  std::string first = " 5-3   21 @" + PadRight(city2 + " 17", 18) + " 72" + kDegree + " 10-20 Light Rain     ";
  std::string second = "10-3-1 24  " + PadRight(city3 + " 3", 18) + " 55" + kDegree + " ";
  ASSERT_GE(f.BOXSCORELIST.Items.size(), 2U);
  EXPECT_EQ(f.BOXSCORELIST.Items[0], first);
  EXPECT_EQ(f.BOXSCORELIST.Items[1], second);
  // The round robin's unplayed games follow, one a line.
  ASSERT_GT(f.BOXSCORELIST.Items.size(), 2U);
  EXPECT_EQ(f.BOXSCORELIST.Items[2].substr(0, 4), "Week");
}

// An indoor game's wind and precipitation both read "Dome": the line says it once.
TEST(TeamReportsWindowTest, ADomeGameSaysDomeOnce) {
  test::TeamReportsWorld t;
  const std::string city2 = RTrim(t->league.CityNames[2]);
  test::WriteScoreLines(*t, {Line(2, 1, 20, 10, 70, "Dome", "Dome", 1, 0, 0)});
  t.OpenFromMainWindow(1);
  EXPECT_EQ(t.Form->BOXSCORELIST.Items.at(0), " 1-0   20 @" + PadRight(city2 + " 10", 18) + " 70" + kDegree + " Dome ");
}

TEST(TeamReportsWindowTest, RecordsAfterTheGameAreWrittenAsTheWindowDoes) {
  struct Case {
    int Wins, Losses, Ties, Scored;
    const char* Begins;
  };
  const Case cases[] = {{15, 1, 0, 24, "15-1   24 @"}, {9, 12, 0, 24, " 9-12  24 @"}, {9, 12, 1, 24, " 9-12-1 24 @"},
                        {5, 3, 2, 7, " 5-3-2  7 @"}};
  for (const Case& c : cases) {
    test::TeamReportsWorld t;
    test::WriteScoreLines(*t, {Line(2, 1, c.Scored, 3, 60, "Calm", "None", c.Wins, c.Losses, c.Ties)});
    t.OpenFromMainWindow(1);
    EXPECT_EQ(t.Form->BOXSCORELIST.Items.at(0).substr(0, std::string(c.Begins).size()), c.Begins) << c.Begins;
  }
}

TEST(TeamReportsWindowTest, TheTitleCarriesTheSeasonNicknameAndRecord) {
  test::TeamReportsWorld t;
  t.Edit(1, [](test::FixtureTeam& team) {
    team.Header.City.Set("Chicago");
    team.Header.Nickname.Set("Bears");
    team.Header.SeasonYear = 1985;
    team.Header.Wins = 15, team.Header.Losses = 1;
  });
  t.OpenFromMainWindow(1);
  EXPECT_EQ(t.Form->Label1.Caption, "1985 Chicago Bears 15-1");
  const TeamMiscRecord& misc = t->league.TeamMisc[1];
  EXPECT_EQ(t.Form->Label1.ForeColor, misc.HomeForeColor);
  EXPECT_EQ(t.Form->Label1.BackColor, misc.HomeBackColor);
}

TEST(TeamReportsWindowTest, TheTeamListIsSortedByCityAndFollowsTheTeamChosen) {
  test::TeamReportsWorld t;
  t.OpenFromMainWindow(3);
  TeamReportsForm& f = *t.Form;
  ASSERT_EQ(f.TeamList.Items.size(), 4U);
  EXPECT_TRUE(std::is_sorted(f.TeamList.Items.begin(), f.TeamList.Items.end()));
  EXPECT_EQ(f.TeamListTeams[static_cast<std::size_t>(f.TeamList.ListIndex) + 1], 3);
  EXPECT_EQ(t->sides[1].SideTeamNumber, 3);
  EXPECT_TRUE(f.TeamList.Enabled);
}

// The window's layout on a screen of 1920 x 1080: the report grid's font grows once by the
// height factor; the page strip keeps its font while its tabs grow; the two lists' fonts grow
// by the width factor.
TEST(TeamReportsWindowTest, WhatTheLayoutScales) {
  test::TeamReportsWorld t;
  t->program.ScreenWidthPixels = 1920;
  t->program.ScreenAspectRatio = 1920.0 / 1080;
  t.OpenFromMainWindow(1);
  const TeamReportsForm& f = *t.Form;
  const double wf = t->program.FormWidthFactor;
  const double hf = t->program.FormHeightFactor;
  ASSERT_DOUBLE_EQ(hf, 1.4171481632175886);
  ASSERT_DOUBLE_EQ(wf, 171.0 / 121);
  EXPECT_NEAR(f.TextGrid.FontSize, 7 * hf, 1e-9);
  EXPECT_NEAR(f.STATtab.FontSize, 8, 1e-9);
  EXPECT_NEAR(f.TabHeight, 360 * hf, 1e-9);
  EXPECT_NEAR(f.STATtab.Width, 12585 * wf, 1e-9);
  EXPECT_NEAR(f.TeamList.FontSize, 8 * wf, 1e-9);
  EXPECT_NEAR(f.BOXSCORELIST.FontSize, 8 * wf, 1e-9);
  EXPECT_NEAR(f.BOXSCORELIST.Top, f.TeamList.Bottom() + 100, 1e-9);
}

TEST(TeamReportsWindowTest, FromTheRosterWindowTheWindowIsLockedToItsTeam) {
  test::TeamReportsWorld t;
  World& w = *t;
  w.game.CallingContext = "ROSTER";
  w.scratch.TeamNumber = 2;
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = 2;
  t.Form->Form_Load();
  t.Form->ViewAllOptions.Checked = true;
  t.Form->Form_Activate();
  EXPECT_FALSE(t.Form->TeamList.Enabled);
  EXPECT_TRUE(t.Form->ViewOneOption.Checked);
  EXPECT_FALSE(t.Form->Frame3.Enabled);
  EXPECT_EQ(t->sides[1].SideTeamNumber, 2);
  // Exit forgets the team and the calling context.
  t.Form->Command1_Click();
  EXPECT_FALSE(t.Form->Visible);
  EXPECT_EQ(w.scratch.TeamNumber, 0);
  EXPECT_EQ(w.game.CallingContext, "");
}

TEST(TeamReportsWindowTest, HiddenRealStatisticsLockTheReplayLine) {
  test::TeamReportsWorld t;
  t->program.BBsetup.TeamReportsStatLine = 0;
  SaveSetup(*t);
  t->league.LeagueRules.HideRealStats = 1;
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  EXPECT_TRUE(f.Option2.Checked);
  EXPECT_FALSE(f.Option1.Checked);
  // "Replay" is chosen as a person chooses it: the choice is remembered in the setup record.
  LoadSetup(*t);
  EXPECT_EQ(t->program.BBsetup.TeamReportsStatLine, 1);
  EXPECT_FALSE(f.Option1.Enabled);
  EXPECT_FALSE(f.Check4.Enabled);
  EXPECT_FALSE(f.SALARYCheck.Enabled);
  f.STATtab_Click(1);
  const long rows = f.TextGrid.Rows();
  const std::string first = f.TextGrid.TextMatrix(0, 0);
  // The roster and salary pages change nothing.
  f.STATtab_Click(2);
  EXPECT_EQ(f.TextGrid.Rows(), rows);
  EXPECT_EQ(f.TextGrid.TextMatrix(0, 0), first);
}

TEST(TeamReportsWindowTest, APlayedGamesBoxScoreIsShownAndUnplayedOnesAreNot) {
  test::TeamReportsWorld t;
  World& w = *t;
  // Game 1 in the layout of marker 2: lines from record 36, "ENDBOX", the fine print from 161.
  std::vector<std::uint8_t> box(400 * 100, ' ');
  const auto put = [&box](long record, const std::string& text) {
    std::copy(text.begin(), text.end(), box.begin() + (record - 1) * 100);
  };
  put(36, "Harbor City 21 at Pine Falls 17");
  put(37, "ENDBOX");
  put(161, "Fine print");
  put(162, "ENDFINEPRINT");
  put(163, "never read");
  ReplaceFile(w.program.LeagueFolder + "BOX1.BOX", box);
  test::WriteScoreLines(w, {Line(2, 1, 21, 17, 60, "Calm", "None", 1, 0, 0, 2), test::ScoreLine(2, 1, 1, 17, 21)});
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  f.BOXSCORELIST.ListIndex = 0;
  f.BOXSCORELIST_Click();
  EXPECT_EQ(t.Reports().Shown, 1);
  EXPECT_EQ(t.Reports().LastKind, "BOXSCORE--xxx");
  EXPECT_EQ(t.ReportText(), PadRight("Harbor City 21 at Pine Falls 17", 100) + "\r\n" + PadRight("Fine print", 100) + "\r\n");
  // Back from the viewer the window keeps its team.
  EXPECT_EQ(f.SkipActivateTeamReports, 0);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 1);
  // A line of an unplayed game has no box score.
  f.BOXSCORELIST.ListIndex = 1;
  f.BOXSCORELIST_Click();
  ASSERT_EQ(t.Prompter.Shown().size(), 1U);
  EXPECT_EQ(t.Prompter.Shown()[0].Text, "This boxscore is not available!");
  EXPECT_EQ(t.Prompter.Shown()[0].Title, "File not found!");
  // During a game a click only beeps.
  w.game.GameInProgress = "Y";
  f.BOXSCORELIST.ListIndex = 0;
  f.BOXSCORELIST_Click();
  EXPECT_EQ(t.Prompter.Beeps, 1);
  EXPECT_EQ(t.Reports().Shown, 1);
}

TEST(TeamReportsWindowTest, ATextBoxScoreShorterThan500BytesIsNotAvailable) {
  test::TeamReportsWorld t;
  World& w = *t;
  ReplaceFile(w.program.LeagueFolder + "BOXTEXT.1", std::string_view("GAME\r\n"));
  test::WriteScoreLines(w, {Line(2, 1, 21, 17, 60, "Calm", "None", 1, 0, 0, 0)});
  t.OpenFromMainWindow(1);
  t.Form->BOXSCORELIST.ListIndex = 0;
  t.Form->BOXSCORELIST_Click();
  ASSERT_EQ(t.Prompter.Shown().size(), 1U);
  EXPECT_EQ(t.Prompter.Shown()[0].Text, "This boxscore is not available!");
  EXPECT_EQ(t.Reports().Shown, 0);
}

TEST(TeamReportsWindowTest, WheelStepsScrollTheTextGridFiveLinesAtATime) {
  test::TeamReportsWorld t;
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  f.STATtab_Click(2);  // the roster: more lines than a wheel step
  const std::vector<std::string> lines = t->report.ReportLines;
  ASSERT_GT(lines.size(), 12U);
  f.WheelList.ListIndex = 1;
  f.WheelList_Click();
  EXPECT_EQ(f.TextGridTopLine, 5);
  EXPECT_EQ(f.TextGrid.TextMatrix(0, 0), "");
  EXPECT_EQ(f.TextGrid.TextMatrix(1, 0), lines[5]);
  f.WheelList.ListIndex = 0;
  f.WheelList_Click();
  EXPECT_EQ(f.TextGridTopLine, 0);
  EXPECT_EQ(f.TextGrid.TextMatrix(1, 0), lines[0]);
}

}  // namespace
}  // namespace tf
