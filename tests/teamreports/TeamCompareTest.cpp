// The team comparison over a fixture league with known season totals: the teams kept, the
// ranking by each of the thirty statistics (its direction and its ties), the yards lists, the
// grids with their league lines and column sort, and the charts.

#include <gtest/gtest.h>

#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "support/Numbers.h"
#include "support/TextLines.h"
#include "teamreports/TeamCompare.h"
#include "teamreports/TeamReportsWorld.h"

namespace tf {
namespace {

// Four teams that played: team t (1..4) with figures that rise with t, but for the counts
// where fewer is better; team 3 never sacked and without interceptions.
void PlaySeasons(test::TeamReportsWorld& t) {
  for (int team = 1; team <= 4; ++team)
    t.Edit(team, [team](test::FixtureTeam& f) {
      TeamRecord& h = f.Header;
      h.Wins = 5 + team, h.Losses = 12 - team, h.Ties = 0;  // 17 games
      h.PointsFor = 300 + 10 * team, h.PointsAgainst = 350 - 10 * team;
      h.RushAtt = 400 + team, h.RushYds = 1700 + 50 * team, h.RushTD = 10 + team;
      h.PassAtt = 500 + 10 * team, h.PassCmp = 300 + 10 * team, h.PassYds = 3400 + 100 * team, h.PassTD = 20 + team;
      h.PassInt = team == 3 ? 0 : 15 - team, h.Sacked = team == 3 ? 0 : 40 - team, h.SackYdsLost = team == 3 ? 0 : 250;
      h.FirstDowns = 300 + team, h.Fumbles = 20 - team, h.Penalties = 100 + team, h.Turnovers = 30 - team;
      h.ThirdDownAtt = 200, h.ThirdDownConv = 80 + team;
      h.OppRushAtt = 420, h.OppRushYds = 1900 - 40 * team, h.OppPassAtt = 520, h.OppPassCmp = 320,
      h.OppPassYds = 3600 - 60 * team, h.OppSackYdsLost = 200, h.OppSacked = 30 + team, h.OppPassInt = 10 + team,
      h.OppPenalties = 110 - team, h.OppTurnovers = 20 + team, h.OppFumbles = 15 + team;
      h.KickRet = 40, h.KickRetYds = 900 + 10 * team, h.PuntRet = 30, h.PuntRetYds = 250 + team, h.Punts = 70,
      h.PuntYds = 3000 + team, h.XpAtt = 40, h.XpMade = 39, h.FgAtt = 30, h.FgMade = 24 + team;
      f.Misc.RedZoneTrips[2] = 50, f.Misc.RedZoneTouchdowns[2] = 25 + team, f.Misc.RedZoneFieldGoals[2] = 10;
    });
}

struct CompareWorld {
  test::TeamReportsWorld T;
  TeamCompareForm Form{*T};
  CompareWorld() {
    PlaySeasons(T);
    Form.Form_Load();
    Form.Form_Activate();
  }
  // The cities of the ranked lines of statistic `index` on the chart `key` (the chart's option
  // chosen first when another chart is shown, which ranks the teams by yards a play).
  std::vector<std::string> Ranked(const std::string& key, int index) {
    if (Form.ChartKey != key) {
      if (key == "Defense") Form.Option2_Click();
      else Form.Option1_Click();
    }
    Form.SortList.ListIndex = index;
    Form.SortList_Click();
    std::vector<std::string> cities;
    for (const std::string& line : Form.List2.Items) cities.push_back(Trim(line.substr(4, 15)));
    return cities;
  }
  std::string City(int team) const { return Trim(T.League().Team(team).Header.City.Get()); }
};

TEST(TeamCompareTest, TeamsWithoutGamesAreLeftOut) {
  CompareWorld c;
  EXPECT_EQ(c.Form.ListedTeamCount, 4);
  c.T.Edit(2, [](test::FixtureTeam& f) { f.Header.Wins = 0, f.Header.Losses = 0, f.Header.Ties = 0; });
  c.Form.Form_Activate();
  EXPECT_EQ(c.Form.ListedTeamCount, 3);
  EXPECT_EQ(c.Form.CompareSlots, (std::vector<int>{0, 1, 3, 4}));
  // Clear All: nothing is compared; Select All: every team that played.
  c.Form.ClearAllDivisionsCommand_Click();
  EXPECT_EQ(c.Form.ListedTeamCount, 0);
  EXPECT_EQ(c.Form.OffGrid.Rows(), 1);
  c.Form.SelectAllDivisionsCommand_Click();
  EXPECT_EQ(c.Form.ListedTeamCount, 3);
}

TEST(TeamCompareTest, EachStatisticRanksInItsDirection) {
  // Team order (best first) for each statistic: by the season figures above.
  struct Case {
    const char* Key;
    int Index;
    std::vector<int> Teams;
  };
  const std::vector<Case> cases = {
      {"Offense", 0, {3, 4, 2, 1}},   // net yards: team 3 lost no sack yards
      {"Offense", 2, {4, 3, 2, 1}},   // points
      {"Offense", 8, {4, 3, 2, 1}},   // rushing average
      {"Offense", 14, {3, 4, 2, 1}},  // interceptions thrown: the fewest first
      {"Offense", 19, {3, 4, 2, 1}},  // interception percentage: the lowest first
      {"Offense", 21, {3, 4, 2, 1}},  // times sacked: the team never sacked first
      {"Offense", 22, {3, 4, 2, 1}},  // sack percentage
      {"Offense", 25, {4, 3, 2, 1}},  // fumbles: the fewest first
      {"Offense", 26, {1, 2, 3, 4}},  // penalties: the fewest first
      {"Offense", 27, {4, 3, 2, 1}},  // turnovers: the fewest first
      {"Offense", 29, {4, 3, 2, 1}},  // red-zone touchdowns
      {"Defense", 0, {4, 3, 2, 1}},   // net yards allowed: the fewest first
      {"Defense", 14, {4, 3, 2, 1}},  // interceptions made: the most first
      {"Defense", 21, {4, 3, 2, 1}},  // sacks: the most first
      {"Defense", 26, {4, 3, 2, 1}},  // penalties of the opponents: the fewest first
      {"Defense", 27, {4, 3, 2, 1}},  // takeaways: the most first
  };
  CompareWorld c;
  for (const Case& k : cases) {
    std::vector<std::string> expected;
    for (int team : k.Teams) expected.push_back(c.City(team));
    EXPECT_EQ(c.Ranked(k.Key, k.Index), expected) << k.Key << " " << k.Index;
  }
}

TEST(TeamCompareTest, TiesKeepTheOrderOfTheRankingBefore) {
  CompareWorld c;
  for (int team = 1; team <= 4; ++team)
    c.T.Edit(team, [](test::FixtureTeam& f) { f.Header.PointsFor = 300; });
  c.Form.Form_Activate();
  // Points after net yards: level on points, the teams stay in their net-yards order.
  c.Ranked("Offense", 0);
  EXPECT_EQ(c.Ranked("Offense", 2), (std::vector<std::string>{c.City(3), c.City(4), c.City(2), c.City(1)}));
  // Points after penalties (fewest first): level on points, in the penalties' order.
  c.Ranked("Offense", 26);
  EXPECT_EQ(c.Ranked("Offense", 2), (std::vector<std::string>{c.City(1), c.City(2), c.City(3), c.City(4)}));
}

TEST(TeamCompareTest, TheRankedLinesShowTheFigures) {
  CompareWorld c;
  c.Ranked("Offense", 22);
  // Team 3 never sacked: its Sack% reads 0.0 and ranks first.
  EXPECT_EQ(c.Form.List2.Items[0], "  1 Red Mesa          0.0");
  c.Ranked("Offense", 2);
  EXPECT_EQ(c.Form.List2.Items[0], "  1 Stone Ridge      340");
}

// The two yards lists, ranked by yards a play: the offence's own figures under the city, the
// defence's opponents' figures under the team's short title; rushing, net passing and net
// yards a game and yards a play.
TEST(TeamCompareTest, TheYardsListsRankByYardsAPlay) {
  CompareWorld c;
  const auto offence = [&c](int rank, int team, const char* figures) {
    return RightAlign(std::to_string(rank), 3) + " " + LeftAlign(c.City(team), 15) + figures;
  };
  const auto defence = [&c](int rank, int team, const char* figures) {
    return RightAlign(std::to_string(rank), 3) + " " + LeftAlign(c.T->league.TeamTitles[team], 18) + figures;
  };
  EXPECT_EQ(c.Form.OffLabel.Caption, "  Run   Pass  Total  Play");
  EXPECT_EQ(c.Form.DefLabel.Caption, "  Run   Pass  Total  Play");
  EXPECT_EQ(c.Form.OFFList.Items,
            (std::vector<std::string>{offence(1, 3, "  108.8  217.6  326.5   5.9"), offence(2, 4, "  111.8  208.8  320.6   5.6"),
                                      offence(3, 2, "  105.9  197.1  302.9   5.4"), offence(4, 1, "  102.9  191.2  294.1   5.3")}));
  // The defence: the fewest yards a play allowed first.
  EXPECT_EQ(c.Form.DEFList.Items,
            (std::vector<std::string>{defence(1, 4, "  102.4  185.9  288.2   5.0"), defence(2, 3, "  104.7  189.4  294.1   5.1"),
                                      defence(3, 2, "  107.1  192.9  300.0   5.2"), defence(4, 1, "  109.4  196.5  305.9   5.4")}));
  // Passing yards of 10000 or more: the team ranks last with no net yards a game.
  c.T.Edit(2, [](test::FixtureTeam& f) { f.Header.PassYds = 10000; });
  c.Form.Form_Activate();
  ASSERT_EQ(c.Form.OFFList.Items.size(), 4U);
  EXPECT_EQ(c.Form.OFFList.Items[3], offence(4, 2, "  105.9  573.5    0.0  12.0"));
  // A team without a play is ranked but not listed.
  c.T.Edit(2, [](test::FixtureTeam& f) { f.Header.PassYds = 3600; });
  c.T.Edit(1, [](test::FixtureTeam& f) { f.Header.RushAtt = 0, f.Header.PassAtt = 0, f.Header.Sacked = 0; });
  c.Form.Form_Activate();
  EXPECT_EQ(c.Form.OFFList.Items,
            (std::vector<std::string>{offence(1, 3, "  108.8  217.6  326.5   5.9"), offence(2, 4, "  111.8  208.8  320.6   5.6"),
                                      offence(3, 2, "  105.9  197.1  302.9   5.4")}));
}

TEST(TeamCompareTest, TheGridsAndTheirLeagueLines) {
  CompareWorld c;
  const GridControl& off = c.Form.OffGrid;
  ASSERT_EQ(off.Rows(), 5);
  EXPECT_EQ(off.TextMatrix(0, 0), "Offense");
  // Sorted by points scored, the most first.
  EXPECT_EQ(Trim(off.TextMatrix(1, 0)), c.City(4));
  EXPECT_EQ(off.TextMatrix(1, 2), "340");
  EXPECT_EQ(off.TextMatrix(1, 3), "20.0");
  // The league line: games / 2, points / teams, the passer rating of the totals.
  EXPECT_EQ(c.Form.OffHeaderGrid.TextMatrix(0, 0), "League");
  EXPECT_EQ(c.Form.OffHeaderGrid.TextMatrix(0, 1), "34");
  EXPECT_EQ(c.Form.OffHeaderGrid.TextMatrix(0, 2), "325.0");
  // The league's net passing yards an attempt, with one decimal in both tables: 13850 / 2100
  // for the offence, 13000 / 2080 for the opponents.
  EXPECT_EQ(c.Form.OffHeaderGrid.TextMatrix(0, 12), "6.6");
  EXPECT_EQ(c.Form.DefHeaderGrid.TextMatrix(0, 12), "6.3");
  // The defence grid: by points allowed, the fewest first.
  EXPECT_EQ(Trim(c.Form.DefGrid.TextMatrix(1, 0)), c.City(4));
  EXPECT_EQ(c.Form.DefGrid.TextMatrix(1, 2), "310");
  // A click on a heading sorts ascending, again descending; a click on a lower row does nothing.
  c.Form.OffGrid_Click(1, 7);
  EXPECT_EQ(Trim(c.Form.OffGrid.TextMatrix(1, 0)), c.City(1));
  c.Form.OffGrid_Click(1, 7);
  EXPECT_EQ(Trim(c.Form.OffGrid.TextMatrix(1, 0)), c.City(4));
  c.Form.OffGrid_Click(3, 7);
  EXPECT_EQ(Trim(c.Form.OffGrid.TextMatrix(1, 0)), c.City(4));
}

TEST(TeamCompareTest, TheCharts) {
  CompareWorld c;
  c.Form.MAINTEXT.Text = "3";
  c.Form.MAINTEXT_Change();
  c.Form.OPTIONTEXT.Text = "2";
  c.Form.OPTIONTEXT_Change();
  c.Form.Option1.Checked = true;
  c.Form.VIEWCommand_Click();
  EXPECT_EQ(c.T.Reports().LastKind, "TEAMCOMPARE");
  test::ExpectGolden("teamreports/CompareOffense.txt", c.T.ReportText());
  // Main count 0: the heading row only; secondary count 0: no ranked lists.
  c.Form.MAINTEXT.Text = "0";
  c.Form.MAINTEXT_Change();
  c.Form.OPTIONTEXT.Text = "0";
  c.Form.OPTIONTEXT_Change();
  c.Form.Option2.Checked = true, c.Form.Option1.Checked = false;
  c.Form.VIEWCommand_Click();
  const std::vector<std::string> lines = TextLines(c.T.ReportText());
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[2].substr(0, 7), "Defense");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(c.T->program.BBsetup.CompareMainCount, 0);
}

TEST(TeamCompareTest, NoTeamThatPlayedGivesNoGamesPlayed) {
  test::TeamReportsWorld t;
  TeamCompareForm f(*t);
  f.Form_Load();
  f.Form_Activate();
  f.VIEWCommand_Click();
  const std::vector<std::string> lines = TextLines(t.ReportText());
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[2], "No games played.");
}

// The charts are written under the window's hourglass, also when no team has played, and the
// report shows under the normal pointer.
TEST(TeamCompareTest, TheChartsAreWrittenUnderTheHourglass) {
  for (const bool played : {true, false}) {
    SCOPED_TRACE(played ? "teams that played" : "no team played");
    test::TeamReportsWorld t;
    if (played) PlaySeasons(t);
    TeamCompareForm f(*t);
    f.Form_Load();
    f.Form_Activate();
    test::PointerLog log(*t, {{"window", &f.BusyPointer}});
    f.VIEWCommand_Click();
    EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal", "report TEAMCOMPARE"}));
  }
}

TEST(TeamCompareTest, RateTeamPassingRatesTheTotals) {
  auto w = MakeWorld();
  EXPECT_DOUBLE_EQ(RateTeamPassing(*w, 0, 0, 0, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(RateTeamPassing(*w, 10, 10, 300, 5, 0), 158.3);
  EXPECT_EQ(w->sides[1].PassAttemptsToday, 10);  // the totals stay in side 1's figures
}

}  // namespace
}  // namespace tf
