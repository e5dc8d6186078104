/*
 * Builds one team's play-call counters and formation history with known figures, writes the
 * tendency report and compares the text line by line. The same counters have a season line and a
 * game line, and StatLineMode picks which one the report reads. The formation tables must be
 * filled before a report is written, which the fixture does. The expected percentages follow from
 * the counts in the season helper, so a change to one needs a change to the other.
 */
#include "data/TendencyReport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/Formations.h"
#include "fixtures/LeagueWorld.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr int kTeam = 5;
constexpr int kSide = 2;
// Serves both as the report mode and as the index of the season line in the counters, as kGame
// does for the game line.
constexpr int kSeason = 2;
constexpr int kGame = 3;

// Column texts of a report line: at 1, 29 and 53.
std::string ColumnOf(const std::string& line, int column) {
  // Columns count from 1. The closing npos lets the third column run to the end of the line, since
  // substr stops there by itself.
  static constexpr std::size_t kStart[] = {0, 28, 52, std::string::npos};
  if (line.size() <= kStart[column - 1]) return {};
  const std::string cell = line.substr(kStart[column - 1], kStart[column] - kStart[column - 1]);
  // For a blank cell find_last_not_of gives npos, and adding 1 wraps to 0, so the result is an
  // empty string.
  return cell.substr(0, cell.find_last_not_of(' ') + 1);
}

class TendencyReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The report takes its formation names from these tables.
    FillFormationTables(*w_);
    w_->scratch.LoopSide = kSide;
    w_->sides[kSide].SideTeamNumber = kTeam;
    // The leading blanks must not reach the heading, which is expected to start with "Green Bay".
    w_->sides[kSide].SideTeamHeader.City = "  Green Bay";
  }
  TeamMiscRecord& Misc() { return w_->league.TeamMisc[kTeam]; }

  // Play-call history: the formation of each stored play, then a free entry and one entry
  // after it that must not count.
  template <typename History>
  static void SetHistory(History& h, std::initializer_list<int> formations) {
    // Entries start at 1. {1, 1, 4, 12} fills 1 to 4, leaves 5 free and puts the stray play at 6;
    // counting that one would turn the 50.0 of the first formation into 40.0.
    long n = 1;
    for (int f : formations) {
      h.Entries[n].Down = 1;
      h.Entries[n++].EntryFormation = f;
    }
    h.Entries[n + 1].Down = 2;
    h.Entries[n + 1].EntryFormation = 2;
  }

  // A season whose every figure is known; the game values are all 7 so that a figure read
  // from the wrong line shows.
  void SetSeason() {
    TeamMiscRecord& m = Misc();
    for (auto* pair : {&m.TeamRunCalls, &m.TeamPassCalls, &m.BasicBlitzCalls, &m.RunBlitzCalls, &m.PassBlitzCalls,
                       &m.BasicDefenseCalls, &m.RunDefenseCalls, &m.PassDefenseCalls, &m.PreventDefenseCalls,
                       &m.GoalLineDefenseCalls})
      (*pair)[kGame] = 7;
    // 40 runs and 60 passes make 100 plays, giving Run% 40.0. They are also the divisors for the
    // kinds below.
    m.TeamRunCalls[kSeason] = 40;
    m.TeamPassCalls[kSeason] = 60;
    // Shares of 40 runs: 10 dives are 25.0. Trap is stored before Off Tackle, but the report
    // prints them the other way round.
    SetAll(m.TeamRunKindCalls[kSeason], {10, 4, 2, 8, 6, 6, 4});  // Dive, Draw, Trap, Off Tackle, ...
    // Shares of 60 passes, as are the routes on the next line: 24 short passes are 40.0 and 12
    // crosses are 20.0.
    SetAll(m.TeamPassKindCalls[kSeason], {6, 24, 15, 9, 3, 3});
    SetAll(m.TeamPassRouteCalls[kSeason], {12, 9, 6, 3, 0, 30});
    // Cell (bucket k, down d) at (k - 1) * 3 + d: runs and passes per down, buckets in order.
    const int runs[3][5] = {{3, 1, 1, 0, 1000}, {2, -3, 5, 4, 1}, {9, 1, 2, 1, 0}};
    // A cell shows runs / (runs + passes): first down with 5-8 to go is 1 of 16, 6.25, printed as
    // 6.3. A cell without plays shows 0.0. The values 1000 and -3 count as 0, so second down with
    // 9-13 to go is 4 of 4, 100.0.
    const int passes[3][5] = {{1, 2, 15, 0, 5}, {1, 3, 5, 1000, 7}, {1, 3, 6, 9, 4}};
    for (int d = 1; d <= 3; ++d) {
      for (int k = 1; k <= 5; ++k) {
        m.CounterGridA[kSeason][(k - 1) * 3 + d] = runs[d - 1][k - 1];
        m.CounterGridB[kSeason][(k - 1) * 3 + d] = passes[d - 1][k - 1];
      }
    }
    // Left 10 and right 14 of 40 runs give 25.0 and 35.0; the remaining 16 are the inside runs,
    // 40.0.
    m.RunsLeftRight[kSeason][1] = 10;
    m.RunsLeftRight[kSeason][2] = 14;
    // The five defense counts add up to 40, the divisor for their own shares and for the blitzes:
    // 4 basic blitzes are 10.0.
    m.BasicDefenseCalls[kSeason] = 20;
    m.RunDefenseCalls[kSeason] = 10;
    m.PassDefenseCalls[kSeason] = 8;
    m.PreventDefenseCalls[kSeason] = 1;
    m.GoalLineDefenseCalls[kSeason] = 1;
    m.BasicBlitzCalls[kSeason] = 4;
    m.RunBlitzCalls[kSeason] = 2;
    m.PassBlitzCalls[kSeason] = 6;
    SetAll(m.DefenseCallsByKind[kSeason], {8, 2, 30});
    const int coverages[] = {15, 25, 10, 20, 10};  // Man, Zone, Short, Normal, Deep
    // The kind comes first and the season or game line second here, the reverse of the other
    // counters.
    for (int k = 1; k <= 5; ++k) m.CounterPairs[k][kSeason] = coverages[k - 1];
    // Four plays, so one play is 25.0. Formation 12 is Full House on offense, and 16 is Blowout on
    // defense.
    SetHistory(w_->league.OffenseScouting[kTeam], {1, 1, 4, 12});
    SetHistory(w_->league.DefenseScouting[kTeam], {1, 2, 2, 16});
  }
  template <typename Array>
  static void SetAll(Array& a, std::initializer_list<int> values) {
    // Starts at the array's own first index, so the caller need not know whether it counts from 0
    // or 1.
    long i = Array::FirstIndex;
    for (int v : values) a[i++] = v;
  }

  test::LeagueWorld w_;
};

TEST_F(TendencyReportTest, LaysTheThreeColumnsOfTheSeasonSideBySide) {
  SetSeason();
  w_->scratch.StatLineMode = kSeason;
  WriteTendencyReport(*w_);

  std::vector<std::string> expected = {
      "Green Bay Scouting Report",
      "",
      "Offense                     Run Calling%            Defense",
      "2 WR - 2 RB      50.0       1st (0-1)     75.0      4-3 Basic        25.0",
      "2 WR - 2 RB       0.0       1st (2-4)     33.3      3-4 Basic        50.0",
      "2 WR - 2 RB       0.0       1st (5-8)      6.3      5-2 Basic         0.0",
      "3 WR - 1 RB      25.0       1st (9-13)     0.0      3-3 Nickel        0.0",
      "3 WR - 2 RB       0.0       1st (14+)      0.0      4-2 Nickel        0.0",
      "4 WR              0.0                               5-1 Nickel        0.0",
      "4 WR - 1 TE       0.0       2nd (0-1)     66.7      2-4 Nickel        0.0",
      "5 WR              0.0       2nd (2-4)      0.0      3-2 Dime          0.0",
      "Dbl TE - 1 RB     0.0       2nd (5-8)     50.0      4-1 Dime          0.0",
      "Dbl TE - 2 RB     0.0       2nd (9-13)   100.0      3-1 Quarter       0.0",
      "Triple TE         0.0       2nd (14+)     12.5      4-4 Stack         0.0",
      "Full House       25.0                               5-3 Stack         0.0",
      "Blowout           0.0       3rd (0-1)     90.0      5-4 Stack         0.0",
      "                            3rd (2-4)     25.0      6-2 Stack         0.0",
      "Rushing                     3rd (5-8)     25.0      7-1 Diamond       0.0",
      "Dive          25.0          3rd (9-13)    10.0      Blowout          25.0",
      "Draw          10.0          3rd (14+)      0.0      ",
      "Off Tkl       20.0                                  Defense",
      "Trap           5.0                                  Basic         50.0",
      "Sweep         15.0                                  Run           25.0",
      "Pitch         15.0          Run Inside    40.0      Pass          20.0",
      "Misc          10.0          Run Left      25.0      Prevent        2.5",
      "                            Run Right     35.0      Goal Line      2.5",
      "                                                    Basic Blitz   10.0",
      "Pass Plays                                          Run Blitz      5.0",
      "Screen        10.0                                  Pass Blitz    15.0",
      "Short         40.0                                  ",
      "Medium        25.0                                  Coverage",
      "Long          15.0                                  Man           37.5",
      "Bomb           5.0                                  Zone          62.5",
      "Misc           5.0                                  ",
      "                                                    ",
      "Cross         20.0                                  Short         25.0",
      "Out           15.0                                  Normal        50.0",
      "Slant         10.0                                  Deep          25.0",
      "Hitch          5.0                                  ",
      "Fly            0.0                                  Line Slants   20.0",
      "Misc          50.0                                  Aggress        5.0",
      "Offense                                             Conserv       75.0",
      "Run%          40.0                                  ",
      "Pass%         60.0                                  ",
  };
  // Title, empty line and 50 rows make 52 lines. A blank row is still 52 characters wide, because
  // the first two columns are padded to 28 and 24.
  expected.resize(52, std::string(52, ' '));  // the rest of the 50 rows: blank columns
  std::string file;
  for (const auto& line : expected) file += line + "\r\n";
  // Compared as bytes, so the CR LF after each line, the last one included, is part of the check.
  const auto bytes = ReadWholeFile(w_->program.LeagueFolder + kReportWorkFileName);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), file);
  // The lines kept in memory are the same but carry no line ends.
  EXPECT_EQ(w_->report.ReportLines, expected);

  // The column files stay in the current folder.
  for (const char* name : {kOffenseTendencyFileName, kRunCallingTendencyFileName, kDefenseTendencyFileName})
    EXPECT_TRUE(FileExists(w_->program.CurrentFolder + name)) << name;
}

TEST_F(TendencyReportTest, SetsGridCellsOutsideZeroTo999ToZeroInTheRecord) {
  SetSeason();
  w_->scratch.StatLineMode = kSeason;
  // The highest value that is still accepted.
  Misc().CounterGridA[kSeason][1] = 999;
  Misc().CounterGridA[kGame][2] = -1;  // the game line is left alone in a season report
  WriteTendencyReport(*w_);
  // The zeros must be in the record itself, not just in the printed figures, so a report changes
  // the team's counters.
  const TeamMiscRecord& m = Misc();
  EXPECT_EQ(m.CounterGridA[kSeason][13], 0);  // 1st down, 14+: was 1000
  EXPECT_EQ(m.CounterGridA[kSeason][5], 0);   // 2nd down, 2-4: was -3
  EXPECT_EQ(m.CounterGridB[kSeason][11], 0);  // 2nd down, 9-13: was 1000
  EXPECT_EQ(m.CounterGridA[kSeason][1], 999);
  EXPECT_EQ(m.CounterGridB[kSeason][7], 15);  // 1st down, 5-8
  EXPECT_EQ(m.CounterGridA[kGame][2], -1);
}

TEST_F(TendencyReportTest, TheGameReportReadsTheGameCountersAndLeavesTheFormationsWithoutFigures) {
  SetSeason();
  TeamMiscRecord& m = Misc();
  // With no runs the share of dives is taken over 1 instead of 0: 3 / 1 gives 300.0.
  m.TeamRunCalls[kGame] = 0;
  m.TeamPassCalls[kGame] = 4;
  m.TeamRunKindCalls[kGame][1] = 3;  // dives without a run call: the divisor counts as 1
  m.TeamPassKindCalls[kGame][1] = 1;
  // 2 runs against 6 passes give the 25.0 expected for first down with 0-1 to go.
  m.CounterGridA[kGame][1] = 2;
  m.CounterGridB[kGame][1] = 6;
  w_->scratch.StatLineMode = kGame;
  WriteTendencyReport(*w_);

  const auto& lines = w_->report.ReportLines;
  // Stops the test here if lines are missing, since the checks below index up to 42.
  ASSERT_EQ(lines.size(), 52u);
  // Only the name is expected: the formation history has no game line, so the game report prints
  // no share beside it.
  EXPECT_EQ(ColumnOf(lines[3], 1), "2 WR - 2 RB");
  EXPECT_EQ(ColumnOf(lines[3], 2), "1st (0-1)     25.0");
  EXPECT_EQ(ColumnOf(lines[3], 3), "4-3 Basic");
  EXPECT_EQ(ColumnOf(lines[18], 1), "Dive         300.0");
  EXPECT_EQ(ColumnOf(lines[28], 1), "Screen        25.0");
  EXPECT_EQ(ColumnOf(lines[42], 1), "Run%           0.0");
  // Five kinds of defense at 7 calls each make 35; the blitz counts are not part of that sum.
  EXPECT_EQ(ColumnOf(lines[21], 3), "Basic         20.0");  // 7 of 35 defensive calls
  // No runs called: the run-direction lines are left out.
  for (const auto& line : lines) EXPECT_EQ(ColumnOf(line, 2).find("Run Inside"), std::string::npos);
}

}  // namespace
}  // namespace tf
