// The leader boards over a fixture league with known lines: the load's rows, ids, qualifiers and
// figures for both lines; the window's filters, fills, grids and picture slots; the player card;
// the custom report.

#include <gtest/gtest.h>

#include "fixtures/Golden.h"
#include "leaders/LeaderBoards.h"
#include "leaders/LeadersLeague.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kQB = 1, kRB = 2, kWR = 3, kWR2 = 4, kDE = 12, kKicker = 23, kPunter = 24;

// Two teams: team 1 with a season of known real-life and replayed lines, team 2 with one
// passer on the real-life line only. Team 1 won 10 of 16 replayed games.
class BoardsLeague : public test::LeadersLeague {
 public:
  BoardsLeague() {
    Edit(1, [](test::FixtureTeam& t) {
      t.Header.Wins = 10, t.Header.Losses = 6;
      StatLine& qb = Slot(t, kQB).Line1;
      qb.Games = 16, qb.PassAttempts = 255, qb.Completions = 153, qb.PassingYards = 1836, qb.PassingTouchdowns = 12,
      qb.InterceptionsThrown = 5, qb.PassLong = 61;
      StatLine& qb2 = Slot(t, kQB).Line2;
      qb2.Games = 4, qb2.PassAttempts = 60, qb2.Completions = 30, qb2.PassingYards = 300;
      Slot(t, kRB).Line1.Games = 16;  // games and nothing counted: a miscellaneous row only
      StatLine& wr = Slot(t, kWR).Line1;
      wr.Games = 16, wr.Receptions = 34, wr.ReceivingYards = 510, wr.Targets = 60, wr.ReceivingFirstDowns = 20;
      StatLine& wr2 = Slot(t, kWR2).Line1;
      wr2.Games = 9, wr2.Receptions = 1, wr2.ReceivingYards = 12, wr2.Targets = 2;
      StatLine& de = Slot(t, kDE).Line2;
      de.Games = 16, de.Sacks = 9, de.Tackles = 40;
      Slot(t, kDE).PassingSplits.KicksBlocked = 2, Slot(t, kDE).PassingSplits.Penalties = 3;
      StatLine& k = Slot(t, kKicker).Line2;
      k.Games = 16, k.FieldGoalsAttempted = 12, k.FieldGoalsMade = 10, k.ExtraPointsAttempted = 20,
      k.ExtraPointsMade = 20;
      StatLine& p = Slot(t, kPunter).Line2;
      p.Games = 16, p.Punts = 40, p.PuntYardage = 1800, p.PuntReturnYardsAllowed = 200, p.PuntTouchbacks = 5;
    });
    Edit(2, [](test::FixtureTeam& t) {
      StatLine& qb = Slot(t, kQB).Line1;
      qb.Games = 17, qb.PassAttempts = 238, qb.Completions = 150, qb.PassingYards = 1700, qb.PassingTouchdowns = 10,
      qb.InterceptionsThrown = 4;
    });
  }
};

// The row of a board player id in a table, or -1.
long RowOf(const Table& table, long id) {
  for (long r = 1; r < table.Rows(); ++r)
    if (table.Cell(r, 0) == std::to_string(id)) return r;
  return -1;
}

// The id of a team's slot on a line (the load numbers players team by team, line by line).
long IdOf(const LeaderBoardData& d, int team, int slot, const Table& table) {
  for (long id = 1; id <= d.BoardPlayerCount(); ++id)
    if (d.Player(id).Team == team && d.Player(id).Slot == slot && RowOf(table, id) >= 0) return id;
  return 0;
}

TEST(LeaderBoardsLoadTest, EachPlayerWithGamesGetsAnIdAndHisRowsOnEachLine) {
  BoardsLeague league;
  LeaderBoardData d;
  LoadLeaderBoards(*league, d);
  EXPECT_EQ(d.NoGamesPlayed[1], 0);
  EXPECT_EQ(d.NoGamesPlayed[2], 0);
  // Team 1: real QB, RB, WR, WR2; replay QB, DE, K, P; team 2: real QB.
  ASSERT_EQ(d.BoardPlayerCount(), 9);
  const long qbReal = IdOf(d, 1, kQB, d.OffGrid[1]);
  const long qbReplay = IdOf(d, 1, kQB, d.OffGrid[2]);
  EXPECT_NE(qbReal, qbReplay);
  EXPECT_EQ(d.Player(qbReal).Name, d.Player(qbReplay).Name);
  EXPECT_EQ(d.Player(qbReal).TeamAbbrev, league.League().Team(1).Header.Abbreviation.Get());
  // The back with games and nothing counted has a miscellaneous row only.
  const long rb = IdOf(d, 1, kRB, d.MiscGrid[1]);
  ASSERT_GT(rb, 0);
  EXPECT_LT(RowOf(d.OffGrid[1], rb), 0);
  EXPECT_LT(RowOf(d.DefGrid[1], rb), 0);
  EXPECT_LT(RowOf(d.SpeGrid[1], rb), 0);
  // Headings of the four tables.
  EXPECT_EQ(d.OffGrid[1].Cols(), 71);
  EXPECT_EQ(d.OffGrid[1].Cell(0, 65), " Rate");
  EXPECT_EQ(d.DefGrid[2].Cell(0, 35), "Blk Kicks");
  EXPECT_EQ(d.SpeGrid[1].Cell(0, 77), " Pts");
  EXPECT_EQ(d.MiscGrid[1].Cell(0, 9), "Game MVP");
}

TEST(LeaderBoardsLoadTest, QualifiersAndFiguresFollowTheTeamGames) {
  BoardsLeague league;
  LeaderBoardData d;
  LoadLeaderBoards(*league, d);
  // Real-life games of a 2022 season are 17: 255 attempts pass 15 x 17 = 255 for the rating,
  // 14 x 17 = 238 for the qualifier.
  const Table& off = d.OffGrid[1];
  const long qb = RowOf(off, IdOf(d, 1, kQB, off));
  EXPECT_EQ(off.Cell(qb, 2), "1");  // 16 games of 17 >= 12.75
  EXPECT_EQ(off.Cell(qb, 5), "1");
  EXPECT_EQ(off.Cell(qb, 53), "60.0");
  EXPECT_EQ(off.Cell(qb, 55), "12.0");
  EXPECT_EQ(off.Cell(qb, 65), "89.6");
  EXPECT_EQ(off.Cell(qb, 66), "7.2");
  EXPECT_EQ(off.Cell(qb, 67), "114.8");
  // Team 2's passer has 238 attempts: qualified, but fewer than a rating cell's 15 x 17.
  const long other = RowOf(off, IdOf(d, 2, kQB, off));
  EXPECT_EQ(off.Cell(other, 5), "1");
  EXPECT_EQ(off.Cell(other, 65), "");
  // A receiver with 34 = 2 x 17 receptions gets the ratio columns, one with a single one not.
  const long wr = RowOf(off, IdOf(d, 1, kWR, off));
  EXPECT_EQ(off.Cell(wr, 4), "1");
  EXPECT_EQ(off.Cell(wr, 37), "15.0");
  EXPECT_EQ(off.Cell(wr, 46), "58.8");
  const long wr2 = RowOf(off, IdOf(d, 1, kWR2, off));
  EXPECT_EQ(off.Cell(wr2, 2), "");  // 9 games < 12.75
  EXPECT_EQ(off.Cell(wr2, 45), "");
  // Replay: team 1's 16 games; the kicker's percentages and most-valuable score, the punter's
  // net and gross at 40 punts >= 2.5 x 16.
  const Table& spe = d.SpeGrid[2];
  const long k = RowOf(spe, IdOf(d, 1, kKicker, spe));
  EXPECT_EQ(spe.Cell(k, 35), "0.0");  // 12 attempts < 16 team games
  EXPECT_EQ(spe.Cell(k, 32), "100.0");
  EXPECT_EQ(spe.Cell(k, 41), "50");
  EXPECT_EQ(spe.Cell(k, 77), "50");
  const long p = RowOf(spe, IdOf(d, 1, kPunter, spe));
  EXPECT_EQ(spe.Cell(p, 53), "37.5");
  EXPECT_EQ(spe.Cell(p, 54), "45.0");
  // The replay line's own counters: blocked kicks and penalties; the real-life line leaves them empty.
  const Table& def = d.DefGrid[2];
  EXPECT_EQ(def.Cell(RowOf(def, IdOf(d, 1, kDE, def)), 35), "2");
  EXPECT_EQ(d.MiscGrid[2].Cell(RowOf(d.MiscGrid[2], IdOf(d, 1, kDE, d.MiscGrid[2])), 7), "3");
  EXPECT_EQ(d.MiscGrid[1].Cell(RowOf(d.MiscGrid[1], IdOf(d, 1, kRB, d.MiscGrid[1])), 7), "");
}

TEST(LeaderBoardsLoadTest, AnEmptyLeagueLeavesTheHeadingsOnly) {
  test::LeadersLeague league;
  for (int t = 1; t <= kMaxTeams; ++t) league->league.CityNames[t].clear();
  LeaderBoardData d;
  LoadLeaderBoards(*league, d);
  EXPECT_EQ(d.NoGamesPlayed[1], 1);
  EXPECT_EQ(d.NoGamesPlayed[2], 1);
  for (int line = 1; line <= 2; ++line) {
    EXPECT_EQ(d.OffGrid[static_cast<std::size_t>(line)].Rows(), 1);
    EXPECT_EQ(d.MiscGrid[static_cast<std::size_t>(line)].Rows(), 1);
  }
}

// ---- The window ----------------------------------------------------------------------------

struct BoardsWindow {
  BoardsLeague League;
  LeaderBoardsForm Form{*League};
  BoardsWindow() {
    Form.Form_Load();
    Form.LoadLeaderBoards();
    Form.Form_Activate();
  }
  // The names shown in a display grid, row by row.
  std::vector<std::string> Names(int grid) const {
    std::vector<std::string> names;
    const GridControl& g = Form.Grid[grid];
    for (long r = 1; r < g.Rows(); ++r) names.push_back(g.TextMatrix(r, 1));
    return names;
  }
};

TEST(LeaderBoardsWindowTest, TheFiltersChooseWhoIsShown) {
  BoardsWindow b;
  LeaderBoardsForm& f = b.Form;
  World& world = *b.League;
  f.SelectTab(1);  // Passing, real-life line, ranked by the rating: team 2's passer has none
  ASSERT_EQ(f.Grid[1].Rows(), 2);
  EXPECT_EQ(f.Grid[1].TextMatrix(0, 1), "Passing");
  EXPECT_EQ(f.Grid[1].TextMatrix(1, 2), b.League.League().Team(1).Header.Abbreviation.Get());
  EXPECT_EQ(f.Grid[1].TextMatrix(1, 17), "89.6");
  // With no position chosen nobody is shown; "All Positions" brings them back.
  f.PosCommand_Click(1);
  EXPECT_EQ(f.Grid[1].Rows(), 1);
  f.PosCommand_Click(0);
  EXPECT_EQ(f.Grid[1].Rows(), 2);
  // Division 2 (list entry 4) holds slots 17..24: neither fixture team.
  f.ConferenceList.ListIndex = 4;
  f.ConferenceList_Click();
  EXPECT_EQ(f.Grid[1].Rows(), 1);
  EXPECT_EQ(world.windows.TeamIncludeFlags[1], 0);
  EXPECT_EQ(world.windows.TeamIncludeFlags[17], 1);
  // Division 18 (entry 20) holds slots 181..192.
  f.ConferenceList.ListIndex = 20;
  f.ConferenceList_Click();
  EXPECT_EQ(world.windows.TeamIncludeFlags[180], 0);
  EXPECT_EQ(world.windows.TeamIncludeFlags[181], 1);
  EXPECT_EQ(world.windows.TeamIncludeFlags[192], 1);
  f.ConferenceList.ListIndex = 0;
  f.ConferenceList_Click();
  EXPECT_EQ(f.Grid[1].Rows(), 2);
}

TEST(LeaderBoardsWindowTest, TheReplayLineWithoutGamesShowsNoGamesPlayed) {
  test::LeadersLeague league;
  LeaderBoardsForm f(*league);
  f.Form_Load();
  f.LoadLeaderBoards();
  f.Form_Activate();
  f.LeaderZlist.ListIndex = 1;
  f.LeaderZlist_Click();
  // No replayed line has games, but the teams were loaded: the tables hold headings only.
  EXPECT_FALSE(f.NoGamesPlayedLabel.Visible);
  EXPECT_EQ(f.Grid[1].Rows(), 1);
  for (int t = 1; t <= kMaxTeams; ++t) league->league.CityNames[t].clear();
  f.LoadLeaderBoards();
  f.Form_Activate();
  EXPECT_TRUE(f.NoGamesPlayedLabel.Visible);
}

}  // namespace
}  // namespace tf
