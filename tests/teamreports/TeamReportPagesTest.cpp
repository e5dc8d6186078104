// The team reports' pages and custom report: the refusals of each page for the real-life line
// and a team without games, the kinds, the team statistics sheet with its game column, the
// custom report's sections for one team and for all, and the injuries grid.

#include <gtest/gtest.h>

#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "fixtures/ScoresFixture.h"
#include "support/Numbers.h"
#include "support/TextLines.h"
#include "teamreports/TeamReportWriters.h"
#include "teamreports/TeamReportsWorld.h"

namespace tf {
namespace {

constexpr const char* kRealRefused = "Real life data is not available for this report.";
constexpr const char* kNoGames = "No games played.";

// A replayed season of team 1: `games` played games in SCORES and the season's totals.
void PlaySeason(test::TeamReportsWorld& t, int games) {
  std::vector<GameScoreRecord> lines;
  for (int g = 1; g <= games; ++g) {
    GameScoreRecord line = test::ScoreLine(1, 2, g % 2 == 0 ? 1 : 2, 20 + g, 10 + g);
    line.ScoreSide = g % 2 == 0 ? 2 : 1;
    line.ScoreTemperature = 50 + g;
    line.ScoreWindText.Set("Calm");
    line.ScorePrecipitation.Set("None");
    line.ScoreWinsAfter = g, line.ScoreLossesAfter = 0;
    lines.push_back(line);
    lines.push_back(test::ScoreLine(2, 1, g % 2 == 0 ? 1 : 2, 10 + g, 20 + g));
  }
  test::WriteScoreLines(*t, lines);
  t.Edit(1, [games](test::FixtureTeam& team) {
    TeamRecord& h = team.Header;
    h.Wins = games, h.Losses = 0, h.Ties = 0;
    h.PointsFor = 400, h.PointsAgainst = 250;
    h.RushAtt = 450, h.RushYds = 1980, h.RushTD = 15;
    h.PassAtt = 520, h.PassCmp = 338, h.PassYds = 3900, h.PassInt = 11, h.PassTD = 28, h.Sacked = 30, h.SackYdsLost = 190;
    h.Penalties = 95, h.PenaltyYds = 810, h.Turnovers = 9, h.Fumbles = 14, h.Safeties = 1, h.FirstDowns = 330;
    h.ThirdDownAtt = 200, h.ThirdDownConv = 90;
    h.PuntRet = 30, h.PuntRetYds = 300, h.KickRet = 45, h.KickRetYds = 1000, h.Punts = 60, h.PuntYds = 2700;
    h.FgAtt = 30, h.FgMade = 25;
    h.OppRushAtt = 400, h.OppRushYds = 1600, h.OppPassAtt = 560, h.OppPassCmp = 340, h.OppPassYds = 3500,
    h.OppPassInt = 17, h.OppPassTD = 20, h.OppSacked = 41, h.OppTurnovers = 25, h.OppPenalties = 101;
    TeamMiscRecord& m = team.Misc;
    m.PointsByPeriod[2][1] = 90, m.PointsByPeriod[2][2] = 130, m.PointsByPeriod[2][3] = 77, m.PointsByPeriod[2][4] = 600;
    m.OppPointsByPeriod[2][1] = 60;
    m.RushFirstDowns[2] = 110, m.PassFirstDowns[2] = 190, m.PenaltyFirstDowns[2] = 30;
    m.FourthDownsPlayed[2] = 12, m.FourthDownsConverted[2] = 7;
    m.RedZoneTrips[2] = 50, m.RedZoneTouchdowns[2] = 32, m.RedZoneFieldGoals[2] = 12, m.RedZoneTripsAllowed[2] = 40;
    m.ChallengesMade[2] = 4, m.ChallengesWon[2] = 2;
  });
}

TEST(TeamReportPagesTest, EachPageRefusesWhatItCannotShow) {
  struct Case {
    int Tab;
    const char* Kind;
    bool RefusesReal, RefusesNoGames;
  };
  const Case cases[] = {{0, "TEAMREPORT", false, true},       {1, "TEAMREPORT", true, true},
                        {2, "ROSTER", false, false},          {3, "SALARY", false, false},
                        {4, "QBANALYSIS", true, true},        {5, "RUNANALYSIS", true, true},
                        {6, "RECANALYSIS", true, true},       {7, "BLOCKING", true, true},
                        {8, "PENALTIES", true, true},         {9, "OFFENSEANALYSIS", false, false},
                        {10, "FORMATIONANALYSIS", false, false}, {11, "OFFENSEDEPTH", false, false},
                        {12, "DEFENSEDEPTH", false, false}};
  test::TeamReportsWorld t;
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  for (bool real : {true, false}) {
    if (real) f.Option1_Click();
    else f.Option2_Click();
    for (const Case& c : cases) {
      t->report.ReportKind = "before";
      f.STATtab_Click(c.Tab);
      const bool refused = real ? c.RefusesReal : c.RefusesNoGames;
      const std::string first = f.TextGrid.TextMatrix(0, 0);
      if (refused) {
        EXPECT_EQ(first, real ? kRealRefused : kNoGames) << c.Tab << (real ? " real" : " replay");
        EXPECT_EQ(t->report.ReportKind, "before") << c.Tab;
      } else {
        EXPECT_NE(first, kRealRefused) << c.Tab;
        EXPECT_NE(first, kNoGames) << c.Tab;
        EXPECT_EQ(t->report.ReportKind, c.Kind) << c.Tab;
      }
    }
  }
}

TEST(TeamReportPagesTest, TheTeamStatisticsSheet) {
  test::TeamReportsWorld t;
  PlaySeason(t, 8);
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  f.Option2_Click();
  f.ViewPrintCommand_Click();
  ASSERT_EQ(f.Tab, 0);
  f.STATtab_Click(1);
  f.ViewPrintCommand_Click();
  EXPECT_EQ(t.Reports().LastKind, "TEAMREPORT");
  test::ExpectGolden("teamreports/TeamStatsSheet.txt", t.ReportText());
  // The sheet kept out-of-range period scores at 0 and the fumbles lost from the turnovers.
  EXPECT_EQ(t->league.TeamMisc[1].PointsByPeriod[2][4], 0);
  EXPECT_EQ(t->league.TeamMisc[1].OppFumblesLost[2], 8);
}

TEST(TeamReportPagesTest, TheGameColumnSeparatorsFollowTheGamesPlayed) {
  struct Case {
    int Games;
    bool FirstSeparator;  // the row after the penalty yards
  };
  for (const Case& c : {Case{6, false}, Case{7, true}, Case{8, true}}) {
    test::TeamReportsWorld t;
    PlaySeason(t, c.Games);
    t.OpenFromMainWindow(1);
    ReportWriter out;
    PrintTeamStats(*t, out, t.Form->PlayedGameLines());
    const std::vector<std::string> lines = TextLines(out.Text());
    std::size_t yards = 0;
    while (yards < lines.size() && lines[yards].rfind("      Yards", 0) != 0) ++yards;
    ASSERT_LT(yards + 1, lines.size());
    const bool separator = lines[yards + 1].rfind("Rushing Att", 0) != 0;
    EXPECT_EQ(separator, c.FirstSeparator) << c.Games;
    if (c.Games == 8) {
      EXPECT_EQ(lines[yards + 1].substr(47), t.Form->GameLines()[7]);
    }
  }
}

// The custom report is built under the window's hourglass and shown under the normal pointer,
// for one team and for all; without a team it is refused at once.
TEST(TeamReportPagesTest, TheCustomReportShowsUnderTheNormalPointer) {
  struct Case {
    const char* What;
    bool AllTeams;
    int Team;
    std::vector<std::string> Events;
  };
  const Case cases[] = {
      {"one team", false, 1, {"window hourglass", "window normal", "report ROSTER"}},
      {"all teams", true, 1, {"window hourglass", "window normal", "report ROSTER"}},
      {"no team", false, 0, {"box You must first select a team!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    test::TeamReportsWorld t;
    t.OpenFromMainWindow(1);
    TeamReportsForm& f = *t.Form;
    f.Option2_Click();
    f.Check4.Checked = true;
    f.ViewAllOptions.Checked = c.AllTeams, f.ViewOneOption.Checked = !c.AllTeams;
    t->scratch.TeamNumber = c.Team;
    test::PointerLog log(*t, {{"window", &f.BusyPointer}});
    f.Command4_Click();
    EXPECT_EQ(log.Events, c.Events);
  }
}

TEST(TeamReportPagesTest, TheCustomReportWritesTheTickedSectionsUntilARefusal) {
  test::TeamReportsWorld t;
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  f.Option1_Click();
  f.Check4.Checked = true;        // roster
  f.OffenseDepthCheck.Checked = true;
  f.Command4_Click();
  std::string text = t.ReportText();
  EXPECT_NE(text.find("Quarterbacks"), std::string::npos);
  EXPECT_NE(text.find(" Offensive Depth"), std::string::npos);
  EXPECT_EQ(t.Reports().LastKind, "ROSTER");  // the depth chart sets no kind
  // The team statistics come first and refuse the real-life line: nothing else is written.
  f.Check2.Checked = true;
  f.Command4_Click();
  EXPECT_EQ(t.ReportText(), std::string(kRealRefused) + "\r\n");
  // All teams: one refusal a team.
  f.ViewAllOptions.Checked = true, f.ViewOneOption.Checked = false;
  f.Command4_Click();
  std::string four;
  for (int team = 0; team < 4; ++team) four += std::string(kRealRefused) + "\r\n";
  EXPECT_EQ(t.ReportText(), four);
  EXPECT_EQ(t->scratch.TeamNumber, 1);
  // Without a team nothing is built.
  t->scratch.TeamNumber = 0;
  f.Command4_Click();
  ASSERT_EQ(t.Prompter.Shown().size(), 1U);
  EXPECT_EQ(t.Prompter.Shown()[0].Text, "You must first select a team!");
}

// The picture page's grids as text: each shown grid's place and rows, then its footer row.
std::string StatPage(const TeamReportsForm& f) {
  std::string text;
  for (int n = 1; n <= TeamReportsForm::kStatGrids; ++n) {
    const GridControl& g = f.StatGrid[n];
    if (!g.Visible) continue;
    text += "grid " + std::to_string(n) + " at " + Str(static_cast<long>(g.Left)) + Str(static_cast<long>(g.Top)) +
            " size" + Str(static_cast<long>(g.Width)) + Str(static_cast<long>(g.Height)) + "\n";
    for (long r = 0; r < g.Rows(); ++r) text += "|" + g.TextMatrix(r, 0) + "|\n";
    const GridControl& footer = f.StatHeaderGrid[n];
    if (footer.Visible) text += "=" + footer.TextMatrix(0, 0) + "=\n";
  }
  return text;
}

TEST(TeamReportPagesTest, TheStatisticsPicturePages) {
  test::TeamReportsWorld t;
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  f.Option1_Click();  // the real-life line
  std::string pages;
  for (int page = 0; page <= 2; ++page) {
    f.StatPictureList.ListIndex = page;
    f.StatPictureList_Click();
    pages += "page " + std::to_string(page) + "\n" + StatPage(f);
  }
  test::ExpectGolden("teamreports/StatPages.txt", pages);
}

TEST(TeamReportPagesTest, TheInjuriesGridListsThePassesInOrder) {
  test::TeamReportsWorld t;
  t.Edit(1, [](test::FixtureTeam& team) {
    team.Players[4].Player.InjuryGames = 3;    // slot 5: out three games
    team.Players[5].Player.InjuryGames = 1;    // slot 6: one game
    team.Players[5].Ratings.InjuryReportLetter.Set("q");
    team.Players[7].Player.InjuryStatus = 'c';  // slot 8: inactive
  });
  t.OpenFromMainWindow(1);
  TeamReportsForm& f = *t.Form;
  f.StatPictureList.ListIndex = 3;
  f.StatPictureList_Click();
  const GridControl& g = f.StatGrid[1];
  const Side& side = t->sides[1];
  // The injured are out of the game too: the loader marks them inactive, so the last pass
  // lists them again after the player who is only inactive.
  ASSERT_EQ(g.Rows(), 6);
  EXPECT_EQ(g.TextMatrix(0, 1), "Injuries");
  const std::string questionable = side.Players[6].FullName.Get(), out = side.Players[5].FullName.Get();
  const std::vector<std::pair<std::string, std::string>> rows = {{questionable, "Injured-Questionable"},
                                                                 {out, "Injured-3 games"},
                                                                 {out, "Inactive"},
                                                                 {questionable, "Inactive"},
                                                                 {side.Players[8].FullName.Get(), "Inactive"}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(g.TextMatrix(static_cast<long>(r + 1), 1), rows[r].first) << r;
    EXPECT_EQ(g.TextMatrix(static_cast<long>(r + 1), 2), rows[r].second) << r;
  }
  EXPECT_EQ(g.TextMatrix(5, 0), Trim(side.Players[8].OffPosition.Get()));
}

}  // namespace
}  // namespace tf
