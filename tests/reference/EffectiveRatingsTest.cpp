/*
 * Checks how block and defence ratings shrink when a player is tired or stands at a slot away from
 * his position. Each test walks a table of cases, fills a BlockerAtSlot or DefenderAtSlot by hand,
 * makes one call to BlockerRatings or DefenderRatings and compares the whole numbers returned. The
 * structs carry the whole situation, so no World is built and no case depends on an earlier one.
 */
#include "reference/EffectiveRatings.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// The trailing notes give the value before it is cut to a whole number: a tired 7 becomes 5.6 and
// is expected as 5, so rounding to the nearest would fail here. Fixed deductions come after the
// cut, as in Int(4.2) - 3 = 1 for the guard at tight end, and a result below 0 is expected as 0.
TEST(BlockerRatingsTest, WeakensTiredAndOutOfPositionBlockers) {
  struct Case {
    const char* what;
    const char* position;
    int block;
    bool tired, fits;
    int penalty;
    bool centreSlot;
    const char* slot;
    long effective;
  } cases[] = {
      {"at his own slot", "G", 8, false, true, 0, false, "G", 8},
      {"tired", "G", 7, true, true, 0, false, "G", 5},                        // Int(5.6)
      {"guard at a tackle slot", "G", 8, false, false, 0, false, "T", 6},     // Int(6.5)
      {"guard at the centre slot he does not fit", "G", 8, false, false, 0, true, "C", 5},
      {"the heavier penalty", "G", 8, false, false, 1, false, "T", 3},        // Int(3.5)
      {"a back on the line", "RB", 4, false, false, 0, false, "T", 2},        // 3 - 1
      {"tackle at tight end", "T", 8, false, false, 0, false, "TE", 4},       // 6 - 2
      {"guard at tight end", "G", 8, false, false, 0, false, "TE", 1},        // Int(4.2) - 3
      {"receiver at tight end", "WR", 8, false, false, 0, false, "TE", 0},
      {"never below 0", "RB", 2, false, false, 0, false, "TE", 0},            // Int(0.7) - 3
  };
  for (const auto& c : cases) {
    BlockerAtSlot b;
    // Run and pass block start from the same number, which lets one expected value per row serve
    // for both.
    b.RunBlock = c.block;
    b.PassBlock = c.block;
    b.Position = c.position;
    b.Tired = c.tired;
    b.Fits = c.fits;
    b.OutOfPositionPenalty = c.penalty;
    b.CentreSlot = c.centreSlot;
    b.SlotPosition = c.slot;
    const EffectiveRatings r = BlockerRatings(b);
    EXPECT_EQ(r.Run, c.effective) << c.what;
    EXPECT_EQ(r.Pass, c.effective) << c.what;
  }
}

// A four-man line with three linebackers: slots 1..4 the line, 5..7 linebackers, 8..11 backs.
DefenderAtSlot Defender(const char* position, int run, int pass, int rush, int slot, const char* slotPosition,
                        bool fits = false) {
  DefenderAtSlot d;
  d.Run = d.RunDefense = run;
  d.Pass = d.PassDefense = pass;
  d.Rush = d.PassRush = rush;
  // Rows where the defender fits his slot expect this 9 back as the overall rating, and the
  // displaced ones expect less, such as 6 for the cornerback at a linebacker slot.
  d.TotalDefense = 9;
  d.Position = position;
  d.Formation = 1;
  d.Slot = slot;
  d.Linemen = 4;
  d.Linebackers = 3;
  d.SlotPosition = slotPosition;
  d.Fits = fits;
  return d;
}

struct Expected {
  long run, pass, rush, overall;
};

void ExpectRatings(const DefenderAtSlot& d, const Expected& e, const char* what) {
  const EffectiveRatings r = DefenderRatings(d);
  EXPECT_EQ(r.Run, e.run) << what;
  EXPECT_EQ(r.Pass, e.pass) << what;
  EXPECT_EQ(r.Rush, e.rush) << what;
  EXPECT_EQ(r.Overall, e.overall) << what;
}

TEST(DefenderRatingsTest, WeakensDefendersAwayFromTheirPositions) {
  // Tired defenders are rounded, not cut: 7 becomes 5.6 and is expected as 6, where a tired
  // blocker's 5.6 gives 5.
  auto tiredOnes = Defender("S", 7, 5, 3, 9, "S", true);
  tiredOnes.Tired = true;
  // Same tackle at the same end slot as the row before it in the table, with only the penalty
  // added, so the drop from 7 to 5 in run defence comes from the penalty alone.
  auto heavier = Defender("DT", 8, 0, 5, 1, "DE");
  heavier.OutOfPositionPenalty = 1;
  struct Case {
    const char* what;
    DefenderAtSlot d;
    Expected e;
  } cases[] = {
      {"at home on the line: no coverage", Defender("DT", 8, 3, 5, 2, "DT", true), {8, 0, 5, 9}},
      {"tired, capped at his overall defence", tiredOnes, {6, 4, 2, 9}},  // 5.6, 4.0, 2.4
      {"cornerback at a linebacker slot", Defender("CB", 2, 8, 1, 6, "OLB"), {2, 4, 1, 6}},
      {"end at an outside linebacker slot", Defender("DE", 8, 0, 7, 5, "OLB"), {4, 0, 6, 6}},
      {"tackle at an end slot keeps his run defence", Defender("DT", 8, 0, 5, 1, "DE"), {7, 0, 5, 8}},
      {"the heavier penalty lets him keep less", heavier, {5, 0, 5, 7}},
      {"linebacker in the secondary", Defender("LB", 6, 3, 4, 9, "S"), {2, 1, 2, 3}},
      {"linebacker on the line", Defender("LB", 6, 3, 4, 2, "DT"), {4, 0, 4, 5}},
      {"end at a tackle slot rushes less", Defender("DE", 6, 0, 6, 2, "DT"), {5, 0, 5, 7}},
      {"tackle deep in the secondary: run defence kept at 1", Defender("DT", 9, 0, 8, 10, "S"), {1, 0, 2, 2}},
  };
  for (const auto& c : cases) ExpectRatings(c.d, c.e, c.what);
}

TEST(DefenderRatingsTest, AMiddleGuardCountsAsATackleOrAnInsideLinebacker) {
  struct Case {
    bool option, inGame;
    const char* call;
    const char* countsAs;
    long run;
  } cases[] = {
      {true, true, "RUN", "DT", 5},      // a lineman keeps run defence 6 - 1
      {true, true, "PASS", "ILB", 4},    // a linebacker on the line loses 1
      {true, true, "PREVENT", "ILB", 4},
      {false, true, "RUN", "LB", 4},
      {true, false, "RUN", "LB", 4},     // only during a game
  };
  for (const auto& c : cases) {
    DefenderAtSlot d = Defender("LB", 6, 2, 2, 3, "DT");
    // With five linemen, slot 3 is the middle of the line; two linebackers keep the front at
    // seven, so the backs still begin at slot 8.
    d.Linemen = 5;
    d.Linebackers = 2;
    d.MiddleGuardOption = c.option;
    d.GameInProgress = c.inGame;
    d.DefensiveCall = c.call;
    ShortCode countsAs;
    const EffectiveRatings r = DefenderRatings(d, &countsAs);
    EXPECT_EQ(countsAs, c.countsAs) << c.call;
    EXPECT_EQ(r.Run, c.run) << c.call;
  }
}

}  // namespace
}  // namespace tf
