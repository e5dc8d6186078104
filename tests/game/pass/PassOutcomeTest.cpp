// The range table and single draw of the pass result, the touchdown-pass check, the long
// fourth-down miss, the secondary pass and the spike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassWorld.h"
#include "game/engine/pass/PassInternals.h"

namespace tf {
namespace {

using test::Draws;
using test::MakePassWorld;
using test::Scripted;

// The fields are completion, interception, sack, quarterback run and dump-off, in that order. They
// are not the result letters: a sack comes back as "K", and "S" is the dump-off.
struct DrawChances {
  double C, I, S, Q, D;
};

// Runs one draw on a new call whose other rate fields keep their defaults. The call is gone on
// return, so a test that needs the adjusted chances has to build its own.
std::string Draw(World& w, std::string_view text, const DrawChances& ch) {
  LongCode kind{text};
  pass::PassCall c{w, kind, {}};
  c.s.Completion = ch.C;
  c.s.Interception = ch.I;
  c.s.Sack = ch.S;
  c.s.QbRun = ch.Q;
  c.s.DumpOff = ch.D;
  return pass::DrawPassOutcome(c);
}

TEST(DrawPassOutcome, RangeTable) {
  // 0.3 of the dropbacks end before a throw: the table is 1000 / 0.7 = 1428.6, drawn as 1429
  // wide; completions take 1..600, interceptions 601..630, incompletions 631..1000, sacks
  // 1001..1143, runs 1144..1286, dump-offs 1287..1429.
  struct Case {
    long Place;
    std::string Letter;
  };
  // Both edges of each range are drawn, so a boundary that moves by one place changes a letter.
  const std::vector<Case> cases = {{1, "C"},    {600, "C"},  {601, "I"},  {630, "I"},  {631, "X"},  {1000, "X"},
                                   {1001, "K"}, {1143, "K"}, {1144, "R"}, {1286, "R"}, {1287, "S"}, {1429, "S"}};
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    // With 80 yards to go, 10 air yards plus a draw of at most 6 cannot reach the end zone, so the
    // touchdown check stops after its first draw.
    w->play.YardsToGoal = 80;
    w->play.PassAirYards = 10;
    Scripted random(*w, {{1429, c.Place}, {6, 1}, {8, 1}});
    EXPECT_EQ(Draw(*w, "MEDIUM", {0.6, 0.03, 0.1, 0.1, 0.1}), c.Letter) << c.Place;
    // Nothing may be left in the script: a follow-up check that was skipped would leave its draw
    // behind even if the letter came out right.
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.Place;
    // The field changes meaning during the draw, from a chance to a number of places: 0.1 / 0.7 x
    // 1000 = 142.857.
    EXPECT_NEAR(w->play.DumpOffChance, 142.857, 0.001) << "the dump-off share became its width";
  }
}

// The table is read in order, completions first, with no limit on the chances: a completion
// chance above 1 takes the first places of the sacks, and a negative one shortens the
// interceptions' places.
TEST(DrawPassOutcome, ChancesPastTheThrowPlacesAreReadInOrder) {
  struct Case {
    const char* What;
    std::string DefenseKind;
    DrawChances In;
    long Width, Place;
    std::string Letter;
  };
  // Against a college defence 0.9 / 0.88 = 1.0227 completes places 1..1023 and 0.05 / 1.2
  // intercepts 1024..1064 of a table 1111 wide; the sacks keep 1065..1111.
  const DrawChances aboveOne{0.9, 0.05, 0.1, 0, 0};
  // -0.05 and 0.1: no place completes, Int(50.5) = 50 places intercept.
  const DrawChances belowZero{-0.05, 0.1, 0, 0, 0};
  // The upper edges are Int(1000 x the running sum + 0.5). For the first set 1022.7 + 0.5 ends the
  // completions at 1023, and 1022.7 + 41.7 + 0.5 = 1064.9 ends the interceptions at 1064. The
  // width depends only on the 0.1 of sacks: 1000 / 0.9 = 1111.
  const std::vector<Case> cases = {
      {"completion above 1: the first sack place completes", "C", aboveOne, 1111, 1001, "C"},
      {"completion above 1: its last place", "C", aboveOne, 1111, 1023, "C"},
      {"completion above 1: interceptions follow", "C", aboveOne, 1111, 1024, "I"},
      {"completion above 1: the last interception", "C", aboveOne, 1111, 1064, "I"},
      {"completion above 1: the sacks' remaining places", "C", aboveOne, 1111, 1065, "K"},
      {"completion below 0: interceptions from place 1", "P", belowZero, 1000, 1, "I"},
      {"completion below 0: the last interception", "P", belowZero, 1000, 50, "I"},
      {"completion below 0: past the interceptions", "P", belowZero, 1000, 51, "X"},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    // Side 2 is the defence here and side 1 the offence; the kind of the defending team decides
    // whether the college divisors apply.
    w->sides[2].SideTeamHeader.TeamKind = c.DefenseKind;
    w->play.YardsToGoal = 80;
    Scripted random(*w, {{c.Width, c.Place}, {6, 1}, {8, 1}});
    EXPECT_EQ(Draw(*w, "MEDIUM", c.In), c.Letter) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

// The draw out of 6 is added to the air yards: 8 + 2 = 10 reaches the goal line, 8 + 1 does not.
// When the one-in-15 check then comes up, the fraction decides the result in place of the table,
// so 0.2 scores although place 700 was a miss, and 0.4 misses although place 100 was a completion.
TEST(DrawPassOutcome, TouchdownPassAndLongFourthDownChecks) {
  struct Case {
    const char* What;
    int Down, ToGo, ToGoal, Air;
    Draws Script;
    std::string Letter;
    // Expected LongFourthDownMiss. The draw out of 3 is made only on fourth down with a long way
    // to go and a deep throw. For an incompletion a 1 sets the flag and a 2 does not; an
    // interception sets it with the 2 as well.
    int LongMiss;
  };
  // The quarterback threw 30 touchdowns in 499 attempts: 6 per 100.
  const std::vector<Case> cases = {
      {"incompletion into the end zone turns into a score", 1, 10, 10, 8,
       {{1000, 700}, {6, 2}, {15, 1}, {0, 0.2}, {8, 1}}, "C", 0},
      {"completion into the end zone turns into a miss", 1, 10, 10, 8,
       {{1000, 100}, {6, 2}, {15, 1}, {0, 0.4}, {8, 1}}, "X", 0},
      {"throw short of the end zone", 1, 10, 10, 8, {{1000, 700}, {6, 1}, {8, 1}}, "X", 0},
      {"the check is made one time in 15", 1, 10, 10, 8, {{1000, 700}, {6, 2}, {15, 2}, {8, 1}}, "X", 0},
      {"fourth and long, deep miss", 4, 8, 50, 20, {{1000, 700}, {6, 1}, {8, 3}, {3, 1}}, "X", 1},
      {"fourth and long, deep miss, coin lost", 4, 8, 50, 20, {{1000, 700}, {6, 1}, {8, 3}, {3, 2}}, "X", 0},
      {"fourth and long, deep interception", 4, 8, 50, 20, {{1000, 610}, {6, 1}, {8, 3}, {3, 2}}, "I", 1},
      {"fourth and long, short throw", 4, 8, 50, 9, {{1000, 700}, {6, 1}, {8, 3}}, "X", 0},
      {"fourth and short", 4, 6, 50, 20, {{1000, 610}, {6, 1}, {8, 3}}, "I", 0},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    StatLine& qb = w->sides[1].StatLines[1][6];
    qb.PassingTouchdowns = 30;
    qb.PassAttempts = 499;
    w->play.Down = c.Down;
    w->play.YardsToGo = c.ToGo;
    w->play.YardsToGoal = c.ToGoal;
    w->play.PassAirYards = c.Air;
    Scripted random(*w, c.Script);
    // Without sacks, runs or dump-offs the table stays 1000 wide, so place 100 completes, 610 is
    // intercepted and 700 falls incomplete before the later checks.
    EXPECT_EQ(Draw(*w, "MEDIUM", {0.6, 0.03, 0, 0, 0}), c.Letter) << c.What;
    EXPECT_EQ(w->play.LongFourthDownMiss, c.LongMiss) << c.What;
    EXPECT_EQ(random.Source.Remaining(), 0u) << c.What;
  }
}

TEST(DrawPassOutcome, SecondaryPassUsesThePassersOwnRatesOnAThousandPlaces) {
  struct Case {
    Draws Script;
    std::string Letter;
    // The expected depths fit 7 plus the draw out of 8 less the draw out of 6: 7 + 4 - 2 = 9 and 7
    // + 1 - 6 = 2. A 1 out of 4 adds the draw out of 7: 7 + 8 - 1 + 5 = 19.
    int Depth;
  };
  const std::vector<Case> cases = {
      {{{8, 4}, {6, 2}, {4, 2}, {1000, 550}, {6, 1}, {8, 1}}, "C", 9},
      {{{8, 8}, {6, 1}, {4, 1}, {7, 5}, {1000, 551}, {6, 1}, {8, 1}}, "I", 19},
      {{{8, 1}, {6, 6}, {4, 2}, {1000, 1000}, {6, 1}, {8, 1}}, "X", 2},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->play.YardsToGoal = 80;
    w->play.BaseCompletionChance = 0.55;
    w->play.BaseInterceptionChance = 0.02;
    Scripted random(*w, c.Script);
    // The chances passed in are decoys. The base rates 0.55 and 0.02 put completions on 1..550 and
    // interceptions from 551, and the 0.6 of sacks, runs and dump-offs does not widen the table.
    EXPECT_EQ(Draw(*w, "SECONDARY", {0.1, 0.3, 0.2, 0.2, 0.2}), c.Letter);
    EXPECT_EQ(w->play.InterceptionDepth, c.Depth);
    EXPECT_EQ(w->play.SecondaryPassCount, 1);
  }
}

// An estimate returns an empty letter. The spike case has the estimate flag set too and still
// returns "X", so the spike takes precedence.
TEST(DrawPassOutcome, EstimatesAndSpikesDoNotDraw) {
  struct Case {
    std::string Kind;
    int Estimating;
    std::string Letter;
  };
  for (const Case& c : std::vector<Case>{{"MEDIUM", 1, ""}, {"SPIKE", 1, "X"}}) {
    auto w = MakePassWorld();
    w->play.EstimatingPlay = c.Estimating;
    w->play.YardsGained = 7;
    Scripted random(*w, {});
    EXPECT_EQ(Draw(*w, c.Kind, {0.6, 0.03, 0.1, 0.1, 0.1}), c.Letter) << c.Kind;
  }
}

TEST(DrawPassOutcome, GameStateRulesAndInterceptionsAlreadyThrown) {
  struct Case {
    const char* What;
    int Thrown, Quarter;
    // The coin and the draw out of 4 come before the table draw, and both are scripted in each
    // case, even where the coin alone settles the matter. One interception thrown leaves the
    // chance alone although the coin is won.
    Draws Head;
    double Interception;
  };
  // A computer defence: completion 0.6 - 0.025, interceptions x 1.05 = 0.042.
  const std::vector<Case> cases = {
      {"none thrown", 0, 1, {{2, 1}, {4, 1}}, 0.042},
      {"two thrown by the second quarter, coin won: none", 2, 2, {{2, 1}, {4, 4}}, 0},
      {"two thrown, coin lost, two reach the draw: halved", 2, 2, {{2, 2}, {4, 1}}, 0.021},
      {"one thrown in the second quarter", 1, 2, {{2, 1}, {4, 2}}, 0.042},
  };
  for (const Case& c : cases) {
    auto w = MakePassWorld();
    w->game.GameInProgress = "Y";
    // "C" means a computer coach here, whereas the same letter in TeamKind means a college team.
    w->sides[2].SideCoachType = "C";
    w->sides[1].StatLines[3][6].InterceptionsThrown = c.Thrown;
    w->play.Quarter = c.Quarter;
    w->play.YardsToGoal = 80;
    Draws script = c.Head;
    // Place 1000 is past completions and interceptions in each case (0.575 + 0.042 at most), so
    // the letter stays "X" and the adjusted chances are what the cases tell apart.
    script.insert(script.end(), {{1000, 1000}, {6, 1}, {8, 1}});
    Scripted random(*w, script);
    LongCode kind = "MEDIUM";
    pass::PassCall pc{*w, kind, {}};
    pc.s.Completion = 0.6;
    pc.s.Interception = 0.04;
    EXPECT_EQ(pass::DrawPassOutcome(pc), "X") << c.What;
    EXPECT_NEAR(pc.s.Completion, 0.575, 1e-12) << c.What;
    EXPECT_NEAR(pc.s.Interception, c.Interception, 1e-12) << c.What;
  }
}

}  // namespace
}  // namespace tf
