#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/FlowSteps.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

using Draws = std::initializer_list<std::pair<long, long>>;  // (n, RandomUpTo(n))

void Queue(ScriptedRandom& r, Draws draws) {
  for (auto [n, k] : draws) r.PushUpTo(n, k);
}

// A draw of a chain that mixes whole numbers and uniform values.
struct Step {
  long N;        // RandomUpTo(N); 0: a uniform draw
  double Value;  // the whole number drawn, or the uniform value
};

void Queue(ScriptedRandom& r, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (s.N == 0)
      r.Push(s.Value);
    else
      r.PushUpTo(s.N, static_cast<long>(s.Value));
  }
}

// A kickoff late in the fourth period: side 1 kicks to side 2 (the receivers' first returner
// has no touchdowns, so he is no threat).
std::unique_ptr<World> KickoffWorld(int kickingScore, int receivingScore, long secondsLeft) {
  auto w = MakeGameWorld();
  w->play.OffenseSide = 2;
  w->play.DefenseSide = 1;
  w->play.Quarter = 4;
  w->game.QuarterSecondsLeft = secondsLeft;
  w->game.Score[1] = kickingScore;
  w->game.Score[2] = receivingScore;
  w->league.GamePlans[1].OnsideKickSetting = 2;
  return w;
}

// Down by 3 with 150 seconds left, onside level 2: onside when 150 < 30 + R(60) + 90.
TEST(DecideKickoffKind, TrailingByAFieldGoalKicksOnsideLate) {
  struct Case {
    long Band;  // the band's RandomUpTo(60)
    const char* Kind;
  };
  for (const Case& c : {Case{31, "KICKONSIDE"}, Case{30, "KICKDEEP"}}) {
    auto w = KickoffWorld(7, 10, 150);
    ScriptedRandom r;
    w->program.Random = &r;
    Queue(r, {{60, c.Band},
              {2, 1}, {3, 1}, {20, 1}, {3, 1}, {10, 2},  // surprise onside: the last draw says no
              {6, 2}, {4, 1}});                          // underdog onside: not this time
    if (std::string(c.Kind) == "KICKDEEP") r.PushUpTo(20, 16);  // the goal-line kick needs 2016 or later
    DecideKickoffKind(*w);
    EXPECT_EQ(w->play.OffensivePlayCall, c.Kind) << c.Band;
    EXPECT_EQ(w->game.ScoreMargin, -3);
    EXPECT_EQ(w->game.GameSituation, "KICKRETURN");
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

// The third period: side 1 (2-6) trails side 2 (6-2) 10-14; `offense` has the ball.
std::unique_ptr<World> UnderdogWorld(int offense, long secondsLeft) {
  auto w = MakeGameWorld();
  w->play.OffenseSide = offense;
  w->play.DefenseSide = 3 - offense;
  w->play.Quarter = 3;
  w->game.QuarterSecondsLeft = secondsLeft;
  w->game.Score[1] = 10;
  w->game.Score[2] = 14;
  w->sides[1].SideTeamHeader.Wins = 2;
  w->sides[1].SideTeamHeader.Losses = 6;
  w->sides[2].SideTeamHeader.Wins = 6;
  w->sides[2].SideTeamHeader.Losses = 2;
  return w;
}

// The visitors kick trailing 10-14 with 300 seconds left in the third period (onside level 3)
// to a far better team (6-2 against 2-6) whose returner ran back 2 of his 20 kicks: the
// returner's threat, the surprise onside (too early: the period is below the draw of 4), the
// underdog's onside and the deep kick aimed at the goal line, draw by draw.
TEST(DecideKickoffKind, AnUnderdogAgainstADangerousReturner) {
  const std::vector<Step> surprise = {{2, 1}, {3, 3}, {20, 20}, {3, 1}, {10, 1}};
  struct Case {
    const char* What;
    std::vector<Step> Threat, Underdog, GoalLine;
    const char* Kind;
    int ToGoalLine;
  };
  const Case cases[] = {
      {"the returner is kicked away from", {{10, 6}, {2, 1}}, {{6, 2}, {4, 1}}, {}, "KICKANGLE", 0},
      {"0.667 > 0.222 + 0.301 + 0.201 x 0.5", {{10, 7}, {2, 1}},
       {{6, 1}, {4, 3}, {7, 4}, {0, 0.5}, {0, 0.5}, {4, 4}, {7, 7}, {5, 5}}, {}, "KICKONSIDE", 0},
      {"the visitor trails late enough", {{10, 7}, {2, 1}},
       {{6, 1}, {4, 3}, {7, 4}, {0, 0.8}, {0, 0.5}, {4, 3}, {7, 4}, {5, 5}}, {}, "KICKONSIDE", 0},
      {"no reason: deep, at the goal line", {{10, 7}, {2, 1}},
       {{6, 1}, {4, 3}, {7, 4}, {0, 0.8}, {0, 0.5}, {4, 4}, {7, 4}, {5, 5}},
       {{20, 15}, {2, 1}, {10, 5}, {3, 2}, {3, 3}, {3, 1}}, "KICKDEEP", 1},
      {"deep, the margin of 4 not below the draw", {{10, 7}, {2, 1}}, {{6, 2}, {4, 1}},
       {{20, 15}, {2, 1}, {10, 4}, {3, 2}, {3, 3}, {3, 1}}, "KICKDEEP", 0},
      {"deep: a season before the draw's", {{10, 7}, {2, 1}}, {{6, 2}, {4, 1}}, {{20, 16}}, "KICKDEEP", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = UnderdogWorld(2, 300);
    w->league.GamePlans[1].OnsideKickSetting = 3;
    w->sides[2].KickReturners[1] = 30;
    StatLine& returner = test::AddPlayer(*w, 2, 30, "RB", "");
    returner.KickReturns = 20;
    returner.KickReturnTouchdowns = 2;
    ScriptedRandom r;
    w->program.Random = &r;
    for (const std::vector<Step>* steps : {&c.Threat, &surprise, &c.Underdog, &c.GoalLine}) Queue(r, *steps);
    DecideKickoffKind(*w);
    EXPECT_EQ(w->play.OffensivePlayCall, c.Kind);
    EXPECT_EQ(w->kick.KickToGoalLine, c.ToGoalLine);
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

// A kicking team that leads with 10 seconds left always squibs, whatever the draws say.
TEST(DecideKickoffKind, LeaderSquibsAtTheEnd) {
  for (long coin : {1, 2}) {
    auto w = KickoffWorld(21, 14, 10);
    ScriptedRandom r;
    w->program.Random = &r;
    Queue(r, {{2, coin}, {10, 10},                          // squib tests of a leader
              {2, 1}, {3, 1}, {20, 1}, {3, 1}, {10, 1},     // surprise onside: the kickers lead
              {6, 1}, {4, 1}, {7, 7}});                     // underdog onside: considered
    r.Push(0);
    r.Push(0);
    Queue(r, {{4, 1}, {7, 7}, {5, 1}});
    DecideKickoffKind(*w);
    EXPECT_EQ(w->play.OffensivePlayCall, "KICKSQUIB") << coin;
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

// The receivers watch for the onside kick late in the fourth period when the kickers trail;
// both tests draw all their numbers in every period.
TEST(DecideOnsideWatch, ReceiversWatchLateWhenTheKickersTrail) {
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    Draws Rolls;
    const char* Watch;
  };
  const Case cases[] = {
      {"fourth period, inside the late window", 4, 100, {{60, 1}, {3, 2}, {900, 1}, {15, 1}}, "Y"},
      {"fourth period, past the window: the second test", 4, 150, {{60, 1}, {3, 1}, {900, 200}, {15, 5}}, "Y"},
      {"fourth period, the second test short of the margin", 4, 150, {{60, 1}, {3, 1}, {900, 200}, {15, 4}}, "N"},
      {"third period: neither test, every draw made", 3, 100, {{60, 60}, {3, 1}, {900, 900}, {15, 15}}, "N"},
  };
  for (const Case& c : cases) {
    auto w = KickoffWorld(3, 8, c.Left);
    w->play.Quarter = c.Quarter;
    w->kick.WatchOnside = "N";
    ScriptedRandom r;
    w->program.Random = &r;
    Queue(r, c.Rolls);
    DecideOnsideWatch(*w);
    EXPECT_EQ(w->kick.WatchOnside, c.Watch) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

TEST(DecideExtraPointOrTwo, KickOrGoForTwo) {
  struct Case {
    const char* What;
    int TwoPoint;
    int Quarter;
    int Margin;
    const char* League;
    int HighSchool;
    int Possessions;
    int Choice;
  };
  const Case cases[] = {
      {"fourth period, up by 1", 1, 4, 1, "P", 0, 0, 2},
      {"fourth period, down by 2", 1, 4, -2, "P", 0, 0, 2},
      {"fourth period, up by 7", 1, 4, 7, "P", 0, 0, 1},
      {"third period, up by 1", 1, 3, 1, "P", 0, 0, 1},
      {"no two-point rule", 0, 4, 1, "P", 0, 0, 1},
      {"college overtime, second possession", 0, 5, 0, "C", 0, 2, 2},
      {"college overtime, first possession", 0, 5, 0, "C", 0, 1, 1},
      {"high-school overtime, second possession", 0, 6, 0, "P", 1, 2, 2},
      {"pro overtime", 1, 5, 0, "P", 0, 3, 1},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->league.LeagueRules.TwoPointConversions = c.TwoPoint;
    w->league.LeagueRules.LeagueType = c.League;
    w->league.LeagueRules.HighSchoolRules = c.HighSchool;
    w->play.Quarter = c.Quarter;
    w->game.Score[1] = 20 + c.Margin;
    w->game.Score[2] = 20;
    w->game.OvertimePossessions[1] = c.Possessions;
    w->game.GameSituation = "EXTRAPOINT";
    w->play.YardsToGoal = 15;
    DecideExtraPointOrTwo(*w);
    EXPECT_EQ(w->game.SpecialTeamsChoice, c.Choice) << c.What;
    EXPECT_EQ(w->game.GameSituation, c.Choice == 2 ? "EXTRAPOINTOFFENSE" : "EXTRAPOINT") << c.What;
    EXPECT_EQ(w->play.YardsToGoal, c.Choice == 2 ? 2 : 15) << c.What;
    EXPECT_EQ(w->kick.TryForTwo, c.Choice == 2 ? "TRYTWO" : "") << c.What;
  }
}

// At 35 yards or closer the block test cannot fire: the receivers let the punt roll.
TEST(DecidePuntReturnCall, ReturnRollOrBlock) {
  struct Case {
    int Block;
    int ToGoal;
    Draws Sequence;
    const char* Call;
  };
  const Case cases[] = {
      {2, 35, {{15, 1}, {5, 1}, {100, 1}}, "LETROLL"},
      {4, 35, {{15, 1}, {9, 1}, {100, 1}}, "LETROLL"},
      {2, 60, {{15, 15}, {5, 5}, {100, 1}}, "RETURN"},
      {4, 80, {{15, 15}, {9, 9}, {100, 90}}, "BLOCK"},
      {4, 80, {{15, 15}, {9, 9}, {100, 91}}, "RETURN"},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->league.GamePlans[2].BlockPuntsSetting = c.Block;
    w->play.YardsToGoal = c.ToGoal;
    w->kick.WatchFake = "Y";
    ScriptedRandom r;
    w->program.Random = &r;
    Queue(r, c.Sequence);
    DecidePuntReturnCall(*w);
    EXPECT_EQ(w->kick.PuntReturnCall, c.Call) << c.ToGoal;
    EXPECT_EQ(w->kick.WatchFake, "N");
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

// A punter who never ran or threw in his real season is never sent on a fake, even when
// every chance of the fake test comes up.
TEST(DecidePuntOrFake, PunterWithoutRunsOrPassesNeverFakes) {
  auto w = MakeGameWorld();
  w->sides[1].Punter = 20;
  test::AddPlayer(*w, 1, 20, "P", "");
  w->play.YardsToGoal = 60;
  w->play.YardsToGo = 4;
  ScriptedRandom r;
  w->program.Random = &r;
  Queue(r, {{1, 1}, {100, 100}, {1, 1}, {2, 1}, {5, 1}, {3, 1}});
  r.Push(0);
  r.PushUpTo(4, 1);
  DecidePuntOrFake(*w);
  EXPECT_EQ(w->play.OffensivePlayCall, "PUNTDEEP");
  EXPECT_EQ(w->game.GameSituation, "PUNTRETURN");
  EXPECT_EQ(w->scratch.PlayerIndex, 20);
  EXPECT_EQ(r.Remaining(), 0u);
}

// A punter who threw a few passes in his real season, his team trailing by 4 in the third
// period at midfield on fourth and 3 against a far better team: the draws below take the
// whole chain (the punt kind, whether a fake is considered, the situation that calls for it,
// the fake's kind, the limit of his real season), one draw after another, each of its range.
// Only the usage limit's draws and the replay passes differ between the cases.
TEST(DecidePuntOrFake, ATrailingUnderdogsPunterThrowsAFake) {
  const std::vector<Step> chain = {
      {1, 1}, {100, 100}, {1, 1},                       // punt kind: deep (p = 0)
      {2, 1}, {5, 3}, {3, 2}, {0, 0.5}, {4, 1},         // considered: he has completions
      {7, 5}, {0, 0}, {0, 0.99},                        // 0.667 > 0.222 + 0.301: the flag is set
      {14, 1}, {5, 5}, {0, 0}, {7, 1}, {0, 0}, {5, 2},  // the other tests do not fire
      {4, 4}, {7, 7}, {3, 1},                           //
      {10, 10}, {10, 10}, {7, 7},                       // nothing clears it at 60 yards to go
      {20, 10}, {90, 90}, {6, 1}, {10, 5}, {10, 5}, {3, 3},  // a fake: 70 - 10 >= 60, 1 + 3 >= 3
  };
  // The kind's coin (a pass when he has thrown fewer passes in the replay than in real life,
  // or on a 1), then the usage limit's four draws.
  struct Case {
    long ReplayPasses;
    std::vector<Step> Limit;
    const char* Call;
  };
  const Case cases[] = {
      {1, {{2, 2}, {10, 1}, {10, 1}, {3, 3}, {10, 1}}, "FAKEPASS"},    // 1 of his 4 passes used: kept
      {4, {{2, 1}, {10, 8}, {10, 1}, {3, 3}, {10, 1}}, "PUNTDEEP"},    // all 4 used: 8 < 9 drops it
      {4, {{2, 1}, {10, 9}, {10, 1}, {3, 1}, {10, 9}}, "FAKEPASS"},    // all 4 used, but 9 is not below 9
      {5, {{2, 1}, {10, 9}, {10, 9}, {3, 3}, {10, 10}}, "PUNTDEEP"},   // one over: 9 < 10 drops it
      {5, {{2, 1}, {10, 9}, {10, 10}, {3, 1}, {10, 9}}, "PUNTDEEP"},   // 5 >= 4 + 1: 9 < 10 drops it
      {5, {{2, 1}, {10, 9}, {10, 10}, {3, 2}, {10, 9}}, "FAKEPASS"},   // 5 is below 4 + 2: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ReplayPasses);
    auto w = UnderdogWorld(1, 600);
    w->play.YardsToGoal = 60;
    w->play.YardsToGo = 3;
    w->sides[1].Punter = 20;
    StatLine& real = test::AddPlayer(*w, 1, 20, "", "");
    w->sides[1].Players[20].StPosition = "P";
    real.PassAttempts = 4;
    real.Completions = 2;
    w->sides[1].StatLines[2][20].PassAttempts = c.ReplayPasses;
    ScriptedRandom r;
    w->program.Random = &r;
    for (const std::vector<Step>* steps : {&chain, &c.Limit}) Queue(r, *steps);
    DecidePuntOrFake(*w);
    EXPECT_EQ(w->play.OffensivePlayCall, c.Call);
    EXPECT_EQ(w->game.GameSituation, "PUNTRETURN");
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(DecidePuntKind, SidelineNearTheGoal) {
  struct Case {
    int ToGoal;
    Draws Sequence;
    const char* Kind;
  };
  const Case cases[] = {
      {55, {{5, 5}, {5, 2}, {5, 1}}, "PUNTSIDELINE"},
      {56, {{5, 5}, {5, 2}, {5, 5}}, "PUNTDEEP"},
      {55, {{5, 4}, {5, 1}, {5, 5}}, "PUNTSIDELINE"},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->play.YardsToGoal = c.ToGoal;
    ScriptedRandom r;
    w->program.Random = &r;
    Queue(r, c.Sequence);
    DecidePuntKind(*w);
    EXPECT_EQ(w->play.OffensivePlayCall, c.Kind) << c.ToGoal;
    EXPECT_EQ(w->game.GameSituation, "PUNTRETURN");
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace tf
