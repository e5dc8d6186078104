// The in-game injury check's limits at "No Limit", the slot kept for a removed player, the
// healthy reserves it counts and the depth that protects a lineman.
// Every draw is written out: a side passed over by a limit draws nothing more, so the script
// runs out exactly when the check stops where it should.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InjuryCheckFixture.h"
#include "game/engine/rules/GameRules.h"

namespace tf {
namespace {

using test::InjuryCheckTest;

// One slot's draws up to the limits: the four gates (nobody hurt yet on this play), then the
// partial limit 3 + R(4) and, when that one passes, the current limit 10 + R(5).
struct SlotDraws {
  long Partial;
  long Current;  // 0: not drawn (the side was passed over by the partial limit)
};

// With both limits at "No Limit" each slot draws them afresh: the side is passed over once the
// players out for the game reach 3 + R(4), or the players injured in all exceed 10 + R(5).
// Side 2 is examined first; its lineup is empty here, so a slot that passes the limits is left
// at once. Side 1 (nobody injured) is examined after it either way.
TEST(CheckInjuries, NoLimitDrawsTheLimitsForEverySlot) {
  struct Case {
    const char* What;
    int OutForGame, OutForWeeks;
    std::vector<SlotDraws> Side2;  // slot by slot, until the side is done
  };
  const std::vector<SlotDraws> allElevenPass(11, SlotDraws{1, 1});
  const std::vector<Case> cases = {
      {"4 out for the game, limit 4: passed over", 4, 0, {{1, 0}}},
      {"4 out, limit 5 at slot 1, 4 at slot 2", 4, 0, {{2, 1}, {1, 0}}},
      {"7 out, the highest limit 7: passed over", 7, 0, {{4, 0}}},
      {"3 out never reach the lowest limit", 3, 0, allElevenPass},
      {"12 injured, limit 11: passed over", 0, 12, {{1, 1}}},
      {"12 injured, limit 12: examined", 0, 12, std::vector<SlotDraws>(11, SlotDraws{1, 2})},
      {"4 out and 8 for weeks: under the partial limit 5, over the current limit 11", 4, 8, {{2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    test::InjuryCheckGame t;
    test::RulesGame& g = t.g;
    World& w = *g;
    LeagueRulesRecord& rules = w.league.LeagueRules;
    rules.MaxPartialInjuredPerTeam = 0;
    rules.MaxCurrentInjuredPerRoster = 0;
    w.sides[2].DefenseLineups[1][1] = 0;
    int p = 30;
    for (int i = 0; i < c.OutForGame; ++i, ++p) {
      test::AddRosterPlayer(w, 2, p, "", "LB");
      w.sides[2].StatLines[3][p].InjuryMark = 1;
    }
    for (int i = 0; i < c.OutForWeeks; ++i, ++p) {
      test::AddRosterPlayer(w, 2, p, "", "LB");
      w.sides[2].Players[p].InjuryGames = 3;
    }
    t.OpeningDraws();
    for (const SlotDraws& d : c.Side2) {
      g.Rs(4, 100, 100);
      g.R(4, d.Partial);
      if (d.Current != 0) g.R(5, d.Current);
    }
    for (int slot = 1; slot <= 11; ++slot) {
      g.Rs(4, 100, 100);
      g.R(4, 1);
      g.R(5, 1);
    }
    CheckInjuries(w);
    EXPECT_EQ(g.Remaining(), 0u);
    EXPECT_EQ(w.play.InjuryOnPlay, "N");
  }
}

// Every player sitting out plays draws R(3), side 1 then side 2 in roster order, and the
// check ends at the first draw that reaches his plays out. A player out for weeks sits out no
// plays any more: his count is cleared and he draws nothing, also behind the draw that ended
// the check. The clock gate after the draws ends every check that gets past them here (10
// seconds left), so the script holds exactly the draws made.
TEST(CheckInjuries, PlayersSittingOutDrawInRosterOrder) {
  struct Case {
    const char* What;
    std::vector<long> Draws;  // R(3) of player 20 of side 1, then of player 40 of side 2
  };
  const std::vector<Case> cases = {
      {"neither draw reaches his plays out", {1, 2}},
      {"the first player's draw ends the check", {2}},
      {"the second player's draw ends the check", {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    test::InjuryCheckGame t;
    test::RulesGame& g = t.g;
    World& w = *g;
    w.game.QuarterSecondsLeft = 10;
    const struct {
      int Side, Player, Out, Weeks;
    } sitting[] = {{1, 20, 2, 0}, {1, 30, 4, 3}, {2, 40, 3, 0}, {2, 50, 6, 2}};
    for (const auto& p : sitting) {
      test::AddRosterPlayer(w, p.Side, p.Player, "", "LB");
      w.play.PlaysOut[p.Side][p.Player] = p.Out;
      w.sides[p.Side].Players[p.Player].InjuryGames = p.Weeks;
    }
    g.R(2, 2);  // gate 3
    g.R(4, 2);
    for (long d : c.Draws) g.R(3, d);
    CheckInjuries(w);
    EXPECT_EQ(g.Remaining(), 0u);
    EXPECT_EQ(w.play.PlaysOut[1][20], 2);
    EXPECT_EQ(w.play.PlaysOut[1][30], 0);
    EXPECT_EQ(w.play.PlaysOut[2][40], 3);
    EXPECT_EQ(w.play.PlaysOut[2][50], 0);
  }
}

// A slot whose usual player was taken out and may come back (his saved slot) is not examined,
// so whoever stands in it cannot be hurt there. Player 5, removed earlier, kept slot 1 of
// defensive formation 1 where the defensive end now plays.
TEST_F(InjuryCheckTest, TheSlotOfARemovedPlayerIsNotExamined) {
  g->sides[2].PlayerRatings[1].Durability = 9;
  test::AddRosterPlayer(*g, 2, 5, "", "DE", "Starter");
  g->play.SavedDefenseSlot[2][1][5] = 1;
  OpeningDraws();
  g.Rs(11 * 4, 100, 100);  // side 2: slot 1 is passed over after the gates, the rest are empty
  g.Rs(11 * 4, 100, 100);  // side 1
  CheckInjuries(*g);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(g->sides[2].Players[1].InjuryGames, 0);
  EXPECT_EQ(g->sides[2].DefenseLineups[1][1], 1);
  EXPECT_EQ(g->play.InjuryOnPlay, "N");
}

// The same slot kept in another formation (or another slot of this one) does not protect him:
// he is examined and takes the two-game injury of the same draws.
TEST(CheckInjuries, ASlotKeptElsewhereDoesNotProtectHim) {
  struct Case {
    const char* What;
    int Formation, Slot;
  };
  for (const Case& c : {Case{"slot 1 of formation 2", 2, 1}, Case{"slot 2 of formation 1", 1, 2}}) {
    SCOPED_TRACE(c.What);
    test::InjuryCheckGame t;
    test::RulesGame& g = t.g;
    g->sides[2].PlayerRatings[1].Durability = 9;
    test::AddRosterPlayer(*g, 2, 5, "", "DE", "Starter");
    g->play.SavedDefenseSlot[2][c.Formation][5] = c.Slot;
    t.OpeningDraws();
    t.CandidateDraws(1);
    t.TwoGameInjuryDraws();
    CheckInjuries(*g);
    EXPECT_EQ(g->sides[2].Players[1].InjuryGames, 2);
    EXPECT_EQ(g->sides[2].DefenseLineups[1][1], 0);
    EXPECT_EQ(g->play.InjuryOnPlay, "Y");
  }
}

// The healthy reserves outside the called offensive lineup, counted by their offensive code for
// the depth tests: a quarterback with passes at least R(15), a back (RB, QB-RB, RB-WR) carrying
// at least 2 + 3u a game, a receiver (WR, RB-WR, TE-WR) with catches at least 15 + R(15), a
// tight end (TE, TE-WR) with over 5 catches or a run block over 2. Each test draws only for
// the codes it names. One reserve of side 1 (examined second, so the counts stay) a case.
TEST(CheckInjuries, TheReservesCountedByTheirCode) {
  struct Drawn {
    long N;  // 0: a uniform value
    double Value;
  };
  struct Case {
    const char* What;
    const char* Code;
    long Passes, Rushes, Catches;
    int RunBlock;
    std::vector<Drawn> Draws;
    int Qb, Backs, Receivers, Ends;
  };
  const std::vector<Case> cases = {
      {"a quarterback with as many passes as R(15)", "QB", 10, 0, 0, 0, {{15, 10}}, 1, 0, 0, 0},
      {"a quarterback one pass short", "QB", 9, 0, 0, 0, {{15, 10}}, 0, 0, 0, 0},
      {"a back carrying 2.97 a game against 2 + 3 * 0.3", "RB", 0, 30, 0, 0, {{0, 0.3}}, 0, 1, 0, 0},
      {"a back carrying 2.97 a game against 2 + 3 * 0.5", "RB", 0, 30, 0, 0, {{0, 0.5}}, 0, 0, 0, 0},
      {"a quarterback-back is a back, not a quarterback", "QB-RB", 200, 30, 0, 0, {{0, 0.3}}, 0, 1, 0, 0},
      {"a back-receiver draws as a back, then as a receiver", "RB-WR", 0, 30, 20, 0, {{0, 0.5}, {15, 5}}, 0, 0, 1, 0},
      {"a tight end-receiver one catch short as a receiver", "TE-WR", 0, 0, 20, 0, {{15, 6}}, 0, 0, 0, 1},
      {"a receiver with 15 + R(15) catches", "WR", 0, 0, 16, 0, {{15, 1}}, 0, 0, 1, 0},
      {"a tight end who blocks", "TE", 0, 0, 3, 3, {}, 0, 0, 0, 1},
      {"a tight end with 5 catches and a run block of 2", "TE", 0, 0, 5, 2, {}, 0, 0, 0, 0},
      {"a halfback is none of them", "HB", 100, 100, 100, 9, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    test::InjuryCheckGame t;
    test::RulesGame& g = t.g;
    World& w = *g;
    w.sides[2].DefenseLineups[1][1] = 0;
    StatLine& real = test::AddRosterPlayer(w, 1, 20, c.Code, "");
    real.Games = 10;
    real.PassAttempts = c.Passes;
    real.RushAttempts = c.Rushes;
    real.Receptions = c.Catches;
    w.sides[1].PlayerExtras[20].RunBlock = c.RunBlock;
    t.OpeningDraws();
    g.Rs(11 * 4, 100, 100);  // side 2: an empty lineup
    for (const Drawn& d : c.Draws) {
      if (d.N == 0) g.U(d.Value);
      else g.R(d.N, static_cast<long>(d.Value));
    }
    g.Rs(11 * 4, 100, 100);  // side 1: an empty lineup
    CheckInjuries(w);
    EXPECT_EQ(g.Remaining(), 0u);
    EXPECT_EQ(w.play.BackupQbAvailable, c.Qb);
    EXPECT_EQ(w.play.BackupRbCount, c.Backs);
    EXPECT_EQ(w.play.BackupWrCount, c.Receivers);
    EXPECT_EQ(w.play.BackupTeCount, c.Ends);
  }
}

// An offensive lineman is protected by the linemen of his team who are out: the check walks
// every lineman of the roster in roster order, each drawing R(2) and R(100) (his own turn and
// another club's lineman too), and counts those of his team who are out. Players 2, 4 and 5
// are out, player 3 (another club's) too: after player 5 the depth is 3 >= 2 + R(2) = 3, so
// the fourth pair protects the guard of player 10 and his slot ends there.
TEST(CheckInjuries, TheLineDepthCountsHisTeamsLinemenOut) {
  test::InjuryCheckGame t;
  test::RulesGame& g = t.g;
  World& w = *g;
  w.sides[2].DefenseLineups[1][1] = 0;
  const std::string line = w.program.Formations.OffenseSlotPositions[1][7].Str();
  for (int p : {2, 3, 4, 5}) {
    test::AddRosterPlayer(w, 1, p, line, "");
    w.sides[1].StatLines[3][p].InjuryMark = 1;
  }
  w.sides[1].Players[3].PlayerTeam = 9;
  test::AddRosterPlayer(w, 1, 10, line, "");
  w.sides[1].OffenseLineups[1][7] = 10;
  w.sides[1].OffenseSlotByPlayer[1][10] = 7;
  t.OpeningDraws();
  g.Rs(11 * 4, 100, 100);  // side 2: an empty lineup
  g.Rs(7 * 4, 100, 100);   // side 1, slots 1 to 7: nobody hurt yet
  for (int pair = 1; pair <= 4; ++pair) {
    g.R(2, 1);
    g.R(100, 1);
  }
  g.Rs(4 * 4, 100, 100);  // slots 8 to 11
  CheckInjuries(w);
  EXPECT_EQ(g.Remaining(), 0u);
  EXPECT_EQ(w.play.InjuryOnPlay, "N");
}

}  // namespace
}  // namespace tf
