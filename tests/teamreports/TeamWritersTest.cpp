// The team reports' writers over a fixture team: the roster and salary reports, the split
// analyses, the offensive and formation analyses, the depth charts and the blocking and penalty
// lists. Long texts are kept as golden texts; the rules the reports state are checked here.

#include <gtest/gtest.h>

#include <array>

#include "fixtures/Golden.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"
#include "support/TextLines.h"
#include "teamreports/TeamReportWriters.h"
#include "teamreports/TeamReportsWorld.h"

namespace tf {
namespace {

// Team 1 loaded into side 1, as the window holds it.
void LoadTeamOne(World& w) {
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = 1;
  w.sides[1].SideTeamNumber = 1;
  LoadTeam(w);
  w.scratch.LoopSide = 1;
}

std::string Written(World& w, void (*writer)(World&, ReportWriter&)) {
  ReportWriter out;
  writer(w, out);
  return out.Text();
}

TEST(TeamWritersTest, TheRosterAndSalaryReports) {
  test::TeamReportsWorld t;
  t.Edit(1, [](test::FixtureTeam& team) {
    for (PlayerBlock& p : team.Players) p.Player.Salary = 100;
    team.Players[0].Player.Salary = 500;  // slots 1..3: 500, 500 and 700 thousand, the rest 100
    team.Players[1].Player.Salary = 500;
    team.Players[2].Player.Salary = 700;
    team.Players[9].Player.OffPosition.Set("QB-WR");  // slot 10 also among the quarterbacks
  });
  World& w = *t;
  LoadTeamOne(w);
  const std::string roster = Written(w, RosterPrint);
  test::ExpectGolden("teamreports/Roster.txt", roster);
  const std::vector<std::string> lines = TextLines(roster);
  const Side& side = w.sides[1];
  const std::string both = side.PlayerLastName[10] + "," + side.PlayerFirstName[10];
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&both](const std::string& l) { return l.find(both) != std::string::npos; }),
            2);
  EXPECT_NE(roster.find("   Special Teams"), std::string::npos);

  const std::string salary = Written(w, SALARYREPORT);
  test::ExpectGolden("teamreports/Salary.txt", salary);
  // The players with the most salary first; of two equal ones the later slot first.
  const std::vector<std::string> rows = TextLines(salary);
  std::vector<int> order;
  for (const std::string& row : rows)
    for (int slot : {1, 2, 3})
      if (row.size() > 20 && row.substr(19).rfind(side.PlayerLastName[slot] + ", " + side.PlayerFirstName[slot], 0) == 0)
        order.push_back(slot);
  ASSERT_GE(order.size(), 3U);
  const auto at = [&order](int slot) { return std::find(order.begin(), order.end(), slot) - order.begin(); };
  EXPECT_LT(at(3), at(2));
  EXPECT_LT(at(2), at(1));
}

TEST(TeamWritersTest, TheSplitAnalyses) {
  test::TeamReportsWorld t;
  t.Edit(1, [](test::FixtureTeam& team) {
    PlayerBlock& qb = team.Players[0];
    qb.Line2 = qb.Line1;
    qb.Line2.PassAttempts = 40, qb.Line2.Completions = 24, qb.Line2.PassingYards = 300, qb.Line2.PassingTouchdowns = 3,
    qb.Line2.InterceptionsThrown = 1, qb.Line2.TimesSacked = 2;
    qb.PassingSplits = {};
    qb.PassingSplits.SplitPassAttempts[2] = 30, qb.PassingSplits.SplitCompletions[2] = 20,
    qb.PassingSplits.SplitPassingYards[2] = 200, qb.PassingSplits.SplitPassingTouchdowns[2] = 2;
    // A split with attempts and no completion rates on its other three parts.
    qb.PassingSplits.SplitPassAttempts[5] = 10, qb.PassingSplits.SplitInterceptionsThrown[5] = 1;
    PlayerBlock& rb = team.Players[1];
    rb.Line2 = rb.Line1;
    rb.Line2.RushAttempts = 20, rb.Line2.RushYards = 90, rb.Line2.RushTouchdowns = 1, rb.Line2.Targets = 0;
    rb.RushReceiveSplits = {};
    rb.RushReceiveSplits.SplitRushAttempts[1] = 12, rb.RushReceiveSplits.SplitRushYards[1] = 50,
    rb.RushReceiveSplits.SplitRushGains[1] = 9;
    rb.RushReceiveSplits.SplitRushAttempts[5] = 8, rb.RushReceiveSplits.SplitRushYards[5] = 40,
    rb.RushReceiveSplits.SplitRushGains[5] = 5, rb.RushReceiveSplits.SplitRushTouchdowns[5] = 1;
    PlayerBlock& wr = team.Players[2];
    wr.Line2 = wr.Line1;
    wr.Line2.Targets = 10, wr.Line2.Receptions = 6, wr.Line2.ReceivingYards = 80;
    wr.RushReceiveSplits = {};
    wr.RushReceiveSplits.SplitTargets[3] = 10, wr.RushReceiveSplits.SplitReceptions[3] = 6,
    wr.RushReceiveSplits.SplitReceivingYards[3] = 80;
  });
  World& w = *t;
  LoadTeamOne(w);
  w.scratch.StatLineMode = 1;
  const std::string qb = Written(w, QBANALYSISREPORT);
  EXPECT_EQ(w.scratch.StatLineMode, 2);
  test::ExpectGolden("teamreports/QbAnalysis.txt", qb);
  const std::vector<std::string> lines = TextLines(qb);
  // The quarterback with the most replayed attempts first; the short passes' split, rated
  // (66.67 - 30) / 20 + 0.2 x 6.67 + 9.5 / 4 (at most 2.375) + (6.67 - 3) / 4 = 6.458: 107.6.
  ASSERT_GE(lines.size(), 8U);
  EXPECT_EQ(lines[2].substr(0, 11), " " + PadRight(w.sides[1].Players[1].ShortName.Get(), 10));
  EXPECT_EQ(lines[4], std::string(" Short") + Space(7) + " 30" + "  20" + "  66.7" + "  200" + " 10.0" + "   0" + "   0.0" +
                          "    0" + "   2" + "   6.7" + " 107.6");
  // The bombs: ten attempts, no completion, one interception (10 percent, above 9.5): every
  // part is 0.
  EXPECT_EQ(lines[7], std::string(" Bomb") + Space(8) + " 10" + "   0" + "   0.0" + "    0" + "  0.0" + "   1" + "  10.0" +
                          "    0" + "   0" + "   0.0" + "   0.0");
  test::ExpectGolden("teamreports/RunAnalysis.txt", Written(w, RunAnalysisReport));
  test::ExpectGolden("teamreports/RecAnalysis.txt", Written(w, RecANALYSISREPORT));
}

TEST(TeamWritersTest, TheOffenseFormationAndDepthReports) {
  test::TeamReportsWorld t;
  World& w = *t;
  LoadTeamOne(w);
  test::ExpectGolden("teamreports/OffenseAnalysis.txt", Written(w, OffenseAnalysisReport));
  test::ExpectGolden("teamreports/FormationAnalysis.txt", Written(w, FormationAnalysisReport));
  const std::string offense = Written(w, OffenseDepthReport);
  const std::string defense = Written(w, DefenseDepthReport);
  test::ExpectGolden("teamreports/OffenseDepth.txt", offense);
  test::ExpectGolden("teamreports/DefenseDepth.txt", defense);
  // Four bands of three offensive lineups (13 left out), five of three defensive ones (16 out).
  const FormationTables& f = w.program.Formations;
  EXPECT_EQ(offense.find(f.OffenseFormationNames[13] + "\r\n"), std::string::npos);
  EXPECT_EQ(TextLines(offense).size(), 2U + 4 * 13);
  EXPECT_EQ(TextLines(defense).size(), 2U + 5 * 13);
  // A slot's line: each lineup's position at columns 1, 32 and 64, its player's name at
  // columns 5, 37 and 69.
  for (const std::string* chart : {&offense, &defense}) {
    const bool isOffense = chart == &offense;
    const std::string line = TextLines(*chart)[3];
    const std::array<int, 3> lineups = {1, 2, 3};
    const std::array<std::size_t, 3> positionColumns = {1, 32, 64}, nameColumns = {5, 37, 69};
    for (std::size_t i = 0; i < 3; ++i) {
      const int lineup = lineups[i];
      const int formation = isOffense ? OffenseFormationFor(w, w.sides[1].SideTeamNumber, lineup)
                                      : DefenseFormationFor(w, w.sides[1].SideTeamNumber, lineup);
      const std::string position =
          isOffense ? f.OffenseSlotPositions[formation][1].Str() : f.DefenseSlotPositions[formation][1].Str();
      const int player = isOffense ? w.sides[1].OffenseLineups[lineup][1] : w.sides[1].DefenseLineups[lineup][1];
      ASSERT_NE(player, 0);
      const std::string& name = w.sides[1].PlayerDisplayName[player];
      EXPECT_EQ(line.substr(positionColumns[i] - 1, position.size()), position) << isOffense << i;
      EXPECT_EQ(line.substr(nameColumns[i] - 1, name.size()), name) << isOffense << i;
      EXPECT_EQ(line[nameColumns[i] - 2], ' ') << isOffense << i;
    }
  }
}

TEST(TeamWritersTest, BlockingAndPenaltiesListTheReplayedLines) {
  test::TeamReportsWorld t;
  t.Edit(1, [](test::FixtureTeam& team) {
    for (PlayerBlock& p : team.Players) p.PassingSplits = {};
    team.Players[6].PassingSplits.BigHoles = 14, team.Players[6].PassingSplits.BadRuns = 3;
    team.Players[8].PassingSplits.Penalties = 5, team.Players[8].PassingSplits.PenaltyYardage = 45;
  });
  World& w = *t;
  LoadTeamOne(w);
  const std::string name7 = PadRight(w.sides[1].Players[7].ShortName.Get(), 10);
  const std::string name9 = PadRight(w.sides[1].Players[9].ShortName.Get(), 10);
  w.scratch.StatLineMode = 2;
  const std::string title = TeamReportTitle(w);
  EXPECT_EQ(Written(w, BlockingReport), title + " Blocking \r\n" + Space(14) + "Big Holes   Bad Runs   Sacks Allowed\r\n" +
                                            name7 + Space(5) + "  14" + Space(7) + "    3" + Space(7) + "    0\r\n");
  EXPECT_EQ(Written(w, PenaltyReport), title + " Penalties\r\n" + PadRight("Penalties", 16) + " No Yards\r\n" + name9 + Space(5) +
                                           "   5   45\r\n");
  // The real-life line keeps no such counters: the headings only.
  w.scratch.StatLineMode = 1;
  EXPECT_EQ(Written(w, PenaltyReport), title + " Penalties\r\n" + PadRight("Penalties", 16) + " No Yards\r\n");
}

}  // namespace
}  // namespace tf
