/*
 * Checks three steps of the game flow that depend on chance: sidelined players counting down to a
 * return, a long-sidelined player being ruled out, and the choice of a player for a fight.
 * SidelineWorld builds the common starting state, and each test then changes a few fields. Chance
 * is replaced by a ScriptedRandom hung on the world before the call, so the order and upper bounds
 * of the pushed draws are part of what is tested. Results are read back from the world's lineups,
 * injury fields, narration and penalty state.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeGameWorld;

constexpr int kBack = 7;  // side 1's running back, sitting out

// Side 1's back in slot 7 sits out `playsOut` plays with the status code given; he played
// offence this game, and his usual place is slot 1 of formation 3, now held by slot 8.
std::unique_ptr<World> SidelineWorld(const char* code, int playsOut) {
  auto w = MakeGameWorld();
  AddPlayer(*w, 1, kBack, "RB", "");
  AddPlayer(*w, 1, 8, "RB", "");
  Side& s = w->sides[1];
  s.PlayerLastName[kBack] = "Runner";
  s.PlayerRatings[kBack].InjuryReportLetter = code;
  s.PlayerRatings[kBack].OffensiveSnaps[3] = 12;
  w->play.PlaysOut[1][kBack] = playsOut;
  // These three entries must agree: the lineup maps slot 1 to player 8, the reverse table maps
  // player 8 to slot 1, and the saved slot remembers that player 7 held it. The return test
  // expects all three to change together.
  s.OffenseLineups[3][1] = 8;
  s.OffenseSlotByPlayer[3][8] = 1;
  w->play.SavedOffenseSlot[1][3][kBack] = 1;
  // Differs from formation 3, where his usual place is, so he counts as off the field until a test
  // puts him into formation 5.
  w->play.OffensiveFormation = 5;
  w->play.PlayCategory = 1;
  return w;
}

// A resting player counts down a play, or two or three after a punt or field goal, and five
// random tests may take one more off or put one back.
TEST(CheckReturningPlayers, RestingPlayerCountsDown) {
  struct Case {
    const char* What;
    int PlaysOut;
    int Category;
    std::vector<std::pair<long, long>> Draws;
    int Left;
  };
  // Each script ends with the same five pairs of draws; categories 3 and 4 take one draw up to 3
  // before them. The arithmetic is 2 - 1 + 1 = 2 for the +1 roll, 5 - 2 = 3 after the punt, 5 - 3
  // = 2 after the field goal and 6 - 1 - 1 = 4 for the -1 roll.
  const Case cases[] = {
      {"one play left: back after this one", 1, 1, {{10, 2}, {7, 1}, {10, 2}, {10, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}}, 0},
      {"two plays left, and a +1 roll", 2, 1, {{10, 2}, {7, 1}, {10, 2}, {10, 1}, {10, 2}, {15, 1}, {10, 1}, {15, 1}, {10, 2}, {15, 1}}, 2},
      {"after a punt: two plays", 5, 3, {{3, 2}, {10, 2}, {7, 1}, {10, 2}, {10, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}}, 3},
      {"after a field goal: three plays", 5, 4, {{3, 1}, {10, 2}, {7, 1}, {10, 2}, {10, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}}, 2},
      {"a -1 roll", 6, 1, {{10, 1}, {7, 5}, {10, 2}, {10, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}, {10, 2}, {15, 1}}, 4},
  };
  for (const Case& c : cases) {
    auto w = SidelineWorld("R", c.PlaysOut);
    w->play.PlayCategory = c.Category;
    ScriptedRandom r;
    w->program.Random = &r;
    for (auto [n, k] : c.Draws) r.PushUpTo(n, k);
    CheckReturningPlayers(*w);
    // Leftover draws would mean that a random test was skipped, even if the count came out right.
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    EXPECT_EQ(w->play.PlaysOut[1][kBack], c.Left) << c.What;
    EXPECT_EQ(w->play.PlayerReturned, c.Left == 0 ? 1 : 0) << c.What;
  }
}

TEST(CheckReturningPlayers, ReturnTakesBackTheVacatedSlot) {
  auto w = SidelineWorld("Q", 1);
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(1, 1);  // a questionable player with one play left always comes back
  CheckReturningPlayers(*w);
  const Side& s = w->sides[1];
  EXPECT_EQ(s.OffenseLineups[3][1], kBack);
  EXPECT_EQ(s.OffenseSlotByPlayer[3][kBack], 1);
  EXPECT_EQ(s.OffenseSlotByPlayer[3][8], 0);
  EXPECT_EQ(w->play.SavedOffenseSlot[1][3][kBack], 0);
  EXPECT_EQ(s.PlayerRatings[kBack].InjuryReportLetter.Get(), "");
  EXPECT_EQ(w->narration.PbpLineCount, 1);
  EXPECT_EQ(w->narration.PlayTextLines[1], " < Runner(MET) is available >");
  EXPECT_EQ(w->narration.PlayTextLineTeam[1], 99);
}

TEST(CheckReturningPlayers, WhoIsLeftAlone) {
  struct Case {
    const char* What;
    const char* Code;
    void (*Setup)(World&);
  };
  // Case matters in the code: "q" keeps a player out, while "Q" in the test above lets him return.
  const Case cases[] = {
      {"hurt for weeks", "q", [](World&) {}},
      {"injured on this play", "R", [](World& w) { w.play.InjuredPlayer = 3; }},
      {"no-huddle offence", "R", [](World& w) { w.play.NoHuddle = "Y"; }},
      {"played both ways", "R", [](World& w) { w.sides[1].PlayerRatings[kBack].DefensiveSnaps[3] = 2; }},
      {"out of the game", "R", [](World& w) { w.sides[1].Players[kBack].InjuryGames = 1; }},
      {"on the field now", "R", [](World& w) { w.sides[1].OffenseLineups[5][2] = kBack; }},
  };
  for (const Case& c : cases) {
    auto w = SidelineWorld(c.Code, 2);
    c.Setup(*w);
    ScriptedRandom r;
    w->program.Random = &r;
    CheckReturningPlayers(*w);
    EXPECT_EQ(w->play.PlaysOut[1][kBack], 2) << c.What;
    // No draw at all shows that these players are passed over before any random test, so they do
    // not shift the draws of others.
    EXPECT_EQ(r.Drawn(), 0) << c.What;
  }
}

TEST(RuleOutSidelinedPlayer, RulesOutALongSidelinedPlayer) {
  auto w = SidelineWorld("R", 40);
  // The line belongs to side 2, yet a side 1 player is ruled out below: a report line on either
  // side is enough.
  w->game.InjuryReportCount[2] = 1;
  w->play.Quarter = 2;
  w->game.QuarterSecondsLeft = 431;
  w->program.OrdinalTexts[2] = "2nd";
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(120, 60);
  r.PushUpTo(2, 2);   // side 2 has nobody in slot 55
  r.PushUpTo(100, 55);
  r.PushUpTo(2, 1);
  r.PushUpTo(100, kBack);
  // The comparison is strict: 24 gives 40 > 39, while a draw of 25 would give 40 > 40 and leave
  // him in.
  r.PushUpTo(50, 24);  // 40 > 24 + 15
  RuleOutSidelinedPlayer(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  const Side& s = w->sides[1];
  EXPECT_EQ(s.Players[kBack].InjuryGames, 1);
  EXPECT_EQ(s.StatLines[3][kBack].InjuryMark, 1);
  EXPECT_EQ(s.PlayerRatings[kBack].InjuryReportLetter.Get(), "o");
  EXPECT_EQ(w->play.PlaysOut[1][kBack], 0);
  EXPECT_EQ(w->narration.PlayTextLines[1], "Runner has been ruled out for the game");
  EXPECT_EQ(w->game.GameInjuryNotes, "2nd-Runner (MET-game)");
  EXPECT_EQ(w->game.InjuryReportCount[1], 1);
  // The clock text comes from the 431 seconds left: 7 * 60 + 11.
  EXPECT_EQ(w->game.InjuryReportLines[1][1], "2  7:11 MET Runner       Out");
}

TEST(RuleOutSidelinedPlayer, NothingBeforeTheFirstInjuryReportLine) {
  auto w = SidelineWorld("R", 40);
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(120, 1);
  RuleOutSidelinedPlayer(*w);
  EXPECT_EQ(w->sides[1].Players[kBack].InjuryGames, 0);
}

TEST(RuleOutSidelinedPlayer, DurablePlayerIsNeverRuledOut) {
  auto w = SidelineWorld("R", 40);
  w->game.InjuryReportCount[1] = 1;
  w->sides[1].PlayerRatings[kBack].UsageClass = 'e';
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(120, 1);
  // Twenty attempts, each drawing a side, a slot and a margin. The margin passes easily, 40 > 1 +
  // 15, so only the usage class keeps him in.
  for (int attempt = 1; attempt <= 20; ++attempt) {
    r.PushUpTo(2, 1);
    r.PushUpTo(100, kBack);
    r.PushUpTo(50, 1);
  }
  RuleOutSidelinedPlayer(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_EQ(w->sides[1].Players[kBack].InjuryGames, 0);
}

// A disciplined player is kept for a fight one time in a thousand; an undisciplined one always.
TEST(PickFightParticipant, DisciplineDecides) {
  auto w = SidelineWorld("R", 0);
  Side& defence = w->sides[2];
  AddPlayer(*w, 2, 31, "", "LB").Games = 1;
  AddPlayer(*w, 2, 32, "", "LB").Games = 1;
  defence.Players[31].PenaltyRating = "+";
  defence.Players[32].PenaltyRating = "-";
  defence.DefenseLineups[1][5] = 31;
  defence.DefenseLineups[1][6] = 32;
  w->play.DefensiveFormation = 1;
  ScriptedRandom r;
  w->program.Random = &r;
  r.PushUpTo(4, 2);     // the defence
  r.PushUpTo(11, 5);    // the disciplined linebacker ...
  r.PushUpTo(1000, 999);  // ... passed over
  // After a rejection the search starts over with the side, not just with another lineup slot.
  r.PushUpTo(4, 2);
  r.PushUpTo(11, 6);    // the undisciplined one
  r.PushUpTo(1000, 1);
  r.PushUpTo(1000, 1);  // kept whatever the draw
  PickFightParticipant(*w);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_EQ(w->penalty.FightSide, 2);
  EXPECT_EQ(w->penalty.FightPlayer, 32);
}

}  // namespace
}  // namespace tf
