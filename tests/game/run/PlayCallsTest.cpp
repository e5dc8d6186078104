/*
 * Table-driven tests for the steps that settle a play call before its yardage: coverage tightness
 * and its readout, the triple option's read, the combo pass target and the quarterback's scramble.
 * Each row gets a fresh PlayWorld, so no state leaks from one to the next; the test changes its
 * PlayState and stat lines, runs one function and compares the fields it leaves behind. Where
 * chance decides, the draws are queued beforehand in the exact order the function takes them, so
 * adding, dropping or reordering a draw there means rewriting the rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlayWorld.h"
#include "game/engine/run/RunFormulas.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

using WorldChange = std::function<void(PlayWorld&)>;

// Receivers of slots 1..5 covered by the defenders of slots 4 + k (a lineman for the first).
void CoverEveryone(PlayWorld& pw) {
  // Receiver k gets lineup slot 6 + k, so slot 3 is covered by Defense(9), roster slot 29, the
  // cornerback that the readout test expects as "CB D29".
  for (int k = 1; k <= 5; ++k) pw.play().CoveredBy[PlayWorld::Offense(k)] = PlayWorld::Defense(6 + k);
}

TEST(ComputeCoverageTightness, ShiftAndDepths) {
  struct Case {
    const char* What;
    std::string Type;
    std::string Depth;
    std::vector<int> Marks;  // custom marks of the players in slots 1..5
    // Negative is tight and positive loose; a depth shared by all five receivers gives the full 5
    // either way.
    int Shift;
    std::string DepthAfter;
    std::string CarrierEntry;
  };
  // Under CUSTOM a mark of 1 counts -1, a mark of 2 counts +1 and 0 nothing: {1, 1, 2, 1, 0} gives
  // -1 - 1 + 1 - 1 = -2, while slot 3's own mark of 2 makes the carrier's entry LOOSE. The first
  // row has five loose marks and still expects -5, which shows that a TIGHT depth ignores them.
  const std::vector<Case> cases = {
      {"tight: -5 whatever the receivers", "MAN", "TIGHT", {2, 2, 2, 2, 2}, -5, "TIGHT", "TIGHT"},
      {"short zone", "ZONE", "SHORT", {}, -5, "SHORT", "SHORT"},
      {"loose", "MAN", "LOOSE", {}, 5, "LOOSE", "LOOSE"},
      {"deep", "ZONE", "DEEP", {}, 5, "DEEP", "DEEP"},
      {"custom: three tight, one loose", "MAN", "CUSTOM", {1, 1, 2, 1, 0}, -2, "CUSTOM", "LOOSE"},
      {"custom without a mark: normal for the whole play", "MAN", "CUSTOM", {0, 0, 0, 0, 0}, 0, "NORMAL", "NORMAL"},
      {"the baseline's normal coverage writes no depth", "NORMAL", "TIGHT", {}, -5, "TIGHT", "before"},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.CoverageType = c.Type;
    p.CoverageDepth = c.Depth;
    p.BallCarrier = PlayWorld::Offense(3);
    p.BallCarrierSlot = 3;
    // A marker no depth can equal: the NORMAL coverage row expects it back, which proves the entry
    // was left unwritten.
    p.SlotCoverageDepth[3] = "before";
    // Marks start at index 0 but lineup slots at 1, hence the + 1; a row with an empty list sets
    // no marks at all.
    for (std::size_t i = 0; i < c.Marks.size(); ++i) p.CustomCoverageDepth[PlayWorld::Offense(static_cast<int>(i) + 1)] = c.Marks[i];
    CoverEveryone(*pw);
    ComputeCoverageTightness(pw->w());
    EXPECT_EQ(p.CoverageTightnessShift, c.Shift) << c.What;
    EXPECT_EQ(p.CoverageDepth, c.DepthAfter) << c.What;
    EXPECT_EQ(p.SlotCoverageDepth[3], c.CarrierEntry) << c.What;
    EXPECT_EQ(p.ReadoutCoverageType, c.Type) << c.What;
  }
}

TEST(ComputeCoverageTightness, ReadoutLines) {
  struct Case {
    const char* What;
    std::string Type;
    std::string Line3;
    std::string Line5;
  };
  // The tight end of slot 5 is not covered.
  const std::vector<Case> cases = {
      {"zone: no depth", "ZONE", "WR O3 vs CB D29", "TE O5 UNCOVERED! "},
      {"man: the depth played", "MAN", "WR O3 vs CB D29 - TIGHT", "TE O5 UNCOVERED!  - 0"},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.CoverageType = c.Type;
    p.CoverageDepth = "TIGHT";
    p.BallCarrier = PlayWorld::Offense(3);
    p.BallCarrierSlot = 3;
    CoverEveryone(*pw);
    // Must follow CoverEveryone, which would otherwise give slot 5 a defender again.
    p.CoveredBy[PlayWorld::Offense(5)] = 0;
    ComputeCoverageTightness(pw->w());
    EXPECT_EQ(p.CoverageMatchupText[3], c.Line3) << c.What;
    EXPECT_EQ(p.CoverageMatchupText[5], c.Line5) << c.What;
    // The entry is "0" under both coverages, though the zone line does not print it.
    EXPECT_EQ(p.SlotCoverageDepth[5], "0") << c.What;
  }
}

// The triple option's read: R(3) picks the pitch back, the dive back or the quarterback, then
// the front, the line's charge and the quarterback's running record may change the read.
TEST(ReadTripleOption, WhoKeepsTheBall) {
  struct Case {
    const char* What;
    WorldChange Change;
    // The last draw decides the two running quarterback rows: with all else equal, a 1 gives him
    // the ball and a 2 leaves the pitch.
    std::vector<std::pair<long, long>> Draws;  // R(3), b, c, d, e, o
    int Slot;
    std::string Call;
  };
  const auto fiveManLine = [](PlayWorld& pw) {
    // MakePlayWorld fills the defence's lineup for formation 1 alone, so formation 3 needs a copy
    // before the play can switch to it.
    pw.def().DefenseLineups[3] = pw.def().DefenseLineups[1];
    pw.play().DefensiveFormation = 3;
  };
  const auto lineInside = [](PlayWorld& pw) { pw.play().LinePlay = "INSIDE"; };
  const auto lineOutside = [](PlayWorld& pw) { pw.play().LinePlay = "OUTSIDE"; };
  const auto runningQuarterback = [](PlayWorld& pw) {
    StatLine& qb = pw.off().StatLines[1][PlayWorld::Offense(6)];
    qb.Games = 9;
    qb.RushAttempts = 100;  // 10 a game
  };
  const std::vector<Case> cases = {
      {"pitch", nullptr, {{3, 1}, {2, 1}, {2, 1}, {2, 1}, {7, 7}, {2, 1}}, 1, "PITCH"},
      {"a five-man front takes the pitch away", fiveManLine, {{3, 1}, {2, 1}, {2, 2}, {2, 2}, {7, 7}, {2, 2}}, 2, "DIVE"},
      {"an inside charge gives the dive", lineInside, {{3, 3}, {2, 2}, {2, 1}, {2, 2}, {7, 7}, {2, 2}}, 2, "DIVE"},
      {"an outside charge gives the pitch", lineOutside, {{3, 2}, {2, 2}, {2, 2}, {2, 1}, {7, 7}, {2, 2}}, 1, "PITCH"},
      {"a running quarterback keeps it", runningQuarterback, {{3, 1}, {2, 2}, {2, 2}, {2, 2}, {7, 7}, {2, 1}}, 6, "SWEEP"},
      {"... but not on the other coin", runningQuarterback, {{3, 1}, {2, 2}, {2, 2}, {2, 2}, {7, 7}, {2, 2}}, 1, "PITCH"},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    // A row with nullptr holds an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (c.Change) c.Change(*pw);
    for (auto [n, k] : c.Draws) pw->R(n, k);
    ReadTripleOption(pw->w());
    const PlayState& p = pw->play();
    EXPECT_EQ(p.PlayCategory, 1) << c.What;
    EXPECT_EQ(p.BallCarrierSlot, c.Slot) << c.What;
    EXPECT_EQ(p.BallCarrier, PlayWorld::Offense(c.Slot)) << c.What;
    EXPECT_EQ(p.OffensivePlayCall, c.Call) << c.What;
    // Nothing left in the queue means the read took every scripted draw, even those that could not
    // change its result.
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

TEST(ChooseComboPassTarget, TargetCallAndRoute) {
  struct Case {
    const char* What;
    int YardsToGoal;
    std::string OutOfBounds;
    int Doubled;  // times the slot-4 receiver is double-covered
    // Each try is a pair, R(5) for the slot and R(100) against its weight. In the first row slot 1
    // has no depth and fails even on a roll of 1, then slot 4 passes on 100, so an uncovered
    // receiver has the full weight.
    std::vector<std::pair<long, long>> Draws;
    int Target;
    std::string Call;
    std::string Route;
  };
  // Slot 3 runs short (depth 1), slot 4 a bomb (depth 4); the route draws R(10), R(10), R(3)
  // and the last R(2) come after the depth's own draws.
  const std::vector<Case> cases = {
      {"a receiver without a depth is passed over", 60, "N", 0,
       {{5, 1}, {100, 1}, {5, 4}, {100, 100}, {10, 2}, {10, 2}, {3, 2}, {2, 2}, {2, 1}}, 4, "BOMB", "FLY"},
      {"bomb: post on the coin", 60, "N", 0, {{5, 4}, {100, 1}, {10, 2}, {10, 2}, {3, 2}, {2, 1}, {2, 2}}, 4, "BOMB", "POST"},
      {"a bomb inside the 30 is a long fly", 25, "N", 0, {{5, 4}, {100, 1}, {10, 2}, {10, 2}, {3, 2}, {2, 1}, {2, 2}}, 4, "LONG", "FLY"},
      {"a bomb inside the 20 is a medium fly", 15, "N", 0, {{5, 4}, {100, 1}, {10, 2}, {10, 2}, {3, 2}, {2, 1}, {2, 2}}, 4, "MEDIUM", "FLY"},
      {"short, slant", 60, "N", 0, {{5, 3}, {100, 1}, {10, 2}, {10, 2}, {3, 1}, {2, 2}}, 3, "SHORT", "SLANT"},
      {"short toward the sideline", 60, "Y", 0, {{5, 3}, {100, 1}, {10, 2}, {10, 2}, {3, 2}, {2, 1}}, 3, "SHORT", "OUT"},
      // Twice double-covered: a quarter of the weight, so a roll of 26 passes him over.
      {"a receiver double-covered twice", 60, "N", 2,
       {{5, 4}, {100, 26}, {5, 4}, {100, 25}, {10, 2}, {10, 2}, {3, 2}, {2, 2}, {2, 2}}, 4, "BOMB", "FLY"},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.ComboPassOn = 1;
    // Slots left at depth 0 are not candidates, so 3 and 4 are the only possible targets.
    p.ComboPassDepths[3] = 1;
    p.ComboPassDepths[4] = 4;
    p.YardsToGoal = c.YardsToGoal;
    p.HeadOutOfBounds = c.OutOfBounds;
    // The same receiver is entered in several places on purpose, since repeated entries lower his
    // weight further.
    for (int k = 1; k <= c.Doubled; ++k) p.DoubleCoveredReceivers[k] = PlayWorld::Offense(4);
    for (auto [n, k] : c.Draws) pw->R(n, k);
    ChooseComboPassTarget(pw->w());
    EXPECT_EQ(p.PlayCategory, 2) << c.What;
    EXPECT_EQ(p.BallCarrier, PlayWorld::Offense(c.Target)) << c.What;
    EXPECT_EQ(p.OffensivePlayCall, c.Call) << c.What;
    EXPECT_EQ(p.PassRoute, c.Route) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// No receiver given a depth holds a lineup slot: the choice could never end, so the call
// stays as it was made and nothing is drawn.
TEST(ChooseComboPassTarget, KeepsTheCallWhenNoReceiverCanBeChosen) {
  auto pw = MakePlayWorld();
  PlayState& p = pw->play();
  p.ComboPassOn = 1;
  p.ComboPassDepths[2] = 2;
  // Empties slot 2 of the formation in play, the one slot that was given a depth.
  pw->off().OffenseLineups[3][2] = 0;
  p.OffensivePlayCall = "SHORT";
  p.PassRoute = "HITCH";
  p.BallCarrier = PlayWorld::Offense(3);
  ChooseComboPassTarget(pw->w());
  EXPECT_EQ(p.OffensivePlayCall, "SHORT");
  EXPECT_EQ(p.PassRoute, "HITCH");
  EXPECT_EQ(p.BallCarrier, PlayWorld::Offense(3));
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

// A quarterback of 100 runs (600 yards) and 300 passes: run share 100 / 301, per mille chance
// 2 x Int(1000 x 0.3322 + 0.5) = 664, of which Int(66.4 + 0.5) = 66 are long scrambles.
TEST(RollQuarterbackScramble, Chances) {
  struct Case {
    const char* What;
    WorldChange Change;
    int Uniforms;  // u draws before t = R(15), every one 0
    std::vector<std::pair<long, long>> Draws;
    int Yards;
  };
  const auto noRuns = [](PlayWorld& pw) { pw.off().StatLines[1][6].RushAttempts = 0; };
  // The rolls sit on both sides of each limit: 66 is still a long scramble and 67 a short one, and
  // 665 is just past the 664 that allows any. In the second row 10 + 5 yards less the final 2 make
  // 13. Without runs even a roll of 1 fails.
  const std::vector<Case> cases = {
      {"a long scramble in the open field", nullptr, 8,
       {{15, 1}, {1000, 50}, {35, 10}, {15, 5}, {5, 1}, {20, 4}, {20, 2}, {5, 2}}, 17},
      {"a long scramble that loses 2 at the end", nullptr, 8,
       {{15, 1}, {1000, 66}, {35, 10}, {15, 5}, {5, 2}, {5, 1}, {10, 2}}, 13},
      {"a short scramble for a loss", nullptr, 8, {{15, 1}, {1000, 67}, {3, 2}}, -2},
      {"no scramble", nullptr, 8, {{15, 1}, {1000, 665}}, 99},
      {"a quarterback without runs never scrambles", noRuns, 8, {{15, 1}, {1000, 1}}, 99},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.PlayCategory = 2;
    p.OffensivePlayCall = "MEDIUM";
    // Stands for "not written": the rows without a scramble expect 99 to survive.
    p.ScrambleYards = 99;
    StatLine& qb = pw->off().StatLines[1][6];
    qb.RushAttempts = 100;
    qb.RushYards = 600;
    qb.PassAttempts = 300;
    qb.PassingTouchdowns = 20;
    // Applied after the default record, or the 100 runs set above would overwrite the row without
    // runs.
    if (c.Change) c.Change(*pw);
    pw->Lowest(c.Uniforms);
    // The first scripted draw is queued apart from the rest because two unpinned draws fall
    // between it and the R(1000) roll.
    pw->R(c.Draws[0].first, c.Draws[0].second).Lowest(2);  // the pocket and slow-runner caps
    for (std::size_t i = 1; i < c.Draws.size(); ++i) pw->R(c.Draws[i].first, c.Draws[i].second);
    RollQuarterbackScramble(pw->w());
    EXPECT_EQ(p.ScrambleYards, c.Yards) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// Each row breaks a single condition: the first has an ordinary call too near the goal, the others
// a barred call from the 60, where distance would allow a scramble. No draws are queued, and the
// 99 must remain.
TEST(RollQuarterbackScramble, NeverInsideThe21OrOnTrickPasses) {
  struct Case {
    const char* What;
    int YardsToGoal;
    std::string Call;
  };
  const std::vector<Case> cases = {
      {"inside the opponent's 21", 20, "MEDIUM"},
      {"a flea-flicker", 60, "FLEAFLKR"},
      {"a Hail Mary", 60, "HAILMARY"},
      {"a deflection play", 60, "DEFLECTQB"},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.PlayCategory = 2;
    p.YardsToGoal = c.YardsToGoal;
    p.OffensivePlayCall = c.Call;
    p.ScrambleYards = 99;
    RollQuarterbackScramble(pw->w());
    EXPECT_EQ(p.ScrambleYards, 99) << c.What;
  }
}

}  // namespace
}  // namespace tf
