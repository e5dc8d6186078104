// The run formula's fourth stage: from the expected average, the shape of the run's
// distribution (breakaway chance, typical loss, gain chance, good gain, first-down and
// touchdown chances) and the read-outs of the play-calling panels and the play analysis.

#include <algorithm>
#include <array>
#include <cmath>

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormula.h"
#include "game/loading/PlayerLoadHelpers.h"

namespace tf {

namespace {

// Percentages are rounded after nearly every factor, so the order of the steps affects the result:
// 7 cut twice by 0.8 goes to 6 and then 5, while a single cut by 0.64 would give 4.
long Whole(double v) { return CLng(v); }

// These two calls have no breakaways and take their own path through the gain and first-down
// chances.
bool IsSneak(const LongCode& c) { return c == "OVERTOP" || c == "QBSNEAK"; }

// Facts about the line-up that several stages need, read once at the start so that all of them
// work from the same picture.
struct Shape {
  int DL = 0;
  int LB = 0;
  int DB = 0;
  ShortCode SlotPos;  // the carrier's slot position
  // True when the carrier's slot is one of the formation's running-back slots, whatever his own
  // position.
  bool BackSlot = false;
  bool SplitWide = false;
};

// The position is taken from the shared scratch area, so it must already describe this carrier
// when the stage begins.
Shape ShapeOf(const World& w, const RunWork& r) {
  const PlayState& p = w.play;
  Shape s;
  s.DL = Linemen(w, p.CurrentFormationIndex);
  s.LB = Linebackers(w, p.CurrentFormationIndex);
  s.DB = DefensiveBacks(w, p.CurrentFormationIndex);
  s.SlotPos = w.scratch.OffensePosition;
  s.BackSlot = p.BallCarrierSlot >= 1 && p.BallCarrierSlot <= RunningBacks(w, p.OffenseFormationIndex);
  for (int k = 1; k <= 3; ++k)
    if (p.RbWideFlags[k] == 1 && r.carrier != 0 && p.RbWidePlayers[k] == r.carrier) s.SplitWide = true;
  return s;
}

// Codes count from 1850, so the tests for seasons after 2007 begin to hold at code 158.
int ChancesCarrierSeason(const World& w, int carrier) {
  return LineOf(w.sides[w.play.OffenseSide], 1, carrier).SeasonYearCode + 1850;
}

// Carrier 0 means nobody and must not match an empty slot.
bool CarrierInSlot6(const World& w, int carrier) {
  return carrier != 0 && OffensePlayerIn(w, w.play.OffenseSide, w.play.OffensiveFormation, 6) == carrier;
}

// Starts from the carrier's rating and applies one rounded factor after another. A rating of 6
// gives 14, or 17 for seasons after 2007. The result is not limited here: HeadingOutOfBounds may
// cut it again, and GainChance then holds it to 0 through 35 and to half the gain chance.
void BreakawayChance(World& w, RunWork& r, const Shape& s) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const StatLine& real = LineOf(off, 1, r.carrier);
  const LongCode& c = r.call;
  long& bc = r.BC;
  const int breakaway = RatingsOf(off, r.carrier).Breakaway;
  bc = Whole(breakaway * (ChancesCarrierSeason(w, r.carrier) > 2007 ? 2.3 * 1.2 : 2.3));
  const int level = IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0;
  if (level >= 1 && level <= 3) bc = Whole(bc * 0.8);
  // For a heavily used carrier, a long run on his record lowers the chance. With apgFull at 22 and
  // a longest run of 80, which counts as 75, the factor is 1 - 0.01 * 35 = 0.65. At 10 or below
  // nothing changes.
  double c1 = 0;
  if (r.apgFull > 20) c1 = 0.01;
  else if (r.apgFull > 15) c1 = 0.007;
  else if (r.apgFull > 10) c1 = 0.004;
  if (real.RushLong > 40) bc = Whole(bc * (1 - c1 * (std::min<double>(real.RushLong, 75) - 40)));
  // Keying on this carrier halves his chance, while keying on someone else frees him for 1.3 times
  // as much.
  if (p.KeyedRunner != 0) bc = Whole(bc * (p.KeyedRunner == r.carrier ? 0.5 : 1.3));
  if (r.overused == 1) bc = Whole(bc * 0.5);
  if (off.SideTeamHeader.SeasonYear <= 1975) bc = Whole(bc * 1.3);
  static const std::array<std::pair<LongCode, double>, 17> kPlay = {{
      {"SCRAMBLE", 0.35}, {"DRAW", 1.05}, {"DELAYDRAW", 1.2}, {"STRETCH", 1.03}, {"SWEEP", 1.05},
      {"OUTSIDE RUN", 1.1}, {"RUN LEFT", 1.1}, {"RUN RIGHT", 1.1}, {"PITCH", 1.2}, {"QBPITCH", 1.2},
      {"FAKEREVERSE", 1.2}, {"QUICK", 1.2}, {"DIVE", 0.85}, {"INSIDE RUN", 0.95}, {"OFFTACKLE", 0.9},
      {"ENDAROUND", 1.3}, {"JETSWEEP", 1.15},
  }};
  // Names in the table are distinct, so at most one factor applies, and a call missing from it
  // keeps its chance.
  for (const auto& [name, factor] : kPlay)
    if (c == name) bc = Whole(bc * factor);
  if (c == "REVERSE") bc = Whole(bc * 1.5);
  if (c == "DOUBLEREV") bc = Whole(bc * 1.7);
  if (IsSneak(c)) bc = 0;
  if (p.DefensiveStyle == "AGGRESSIVE") bc = Whole(bc * 1.3);
  else if (p.DefensiveStyle == "CONSERVATIVE") bc = Whole(bc * 0.7);
  if (p.PlaySafe == 1) bc = Whole(bc * 0.1);
  if (p.CoverageType == "MAN") {
    // Man coverage first raises the chance and the spare defenders then adjust it: two short gives
    // 1.1 * 1.3, about 1.43, and exactly zero spare leaves the 1.1 alone.
    bc = Whole(bc * 1.1);
    const int spare = p.SpareManDefenders;
    if (spare <= -2) bc = Whole(bc * 1.3);
    else if (spare == -1) bc = Whole(bc * 1.2);
    else if (spare == 1) bc = Whole(bc * 0.9);
    else if (spare == 2) bc = Whole(bc * 0.8);
    else if (spare >= 3) bc = Whole(bc * 0.7);
  } else if (p.CoverageType == "ZONE") {
    bc = Whole(bc * 0.75);
  }
  if (p.QbSpyPlayer[p.DefenseSide] > 0) {
    // A spy halves the chance of the player in slot 6, unless keying has already halved it. Every
    // other carrier gains a tenth.
    if (CarrierInSlot6(w, r.carrier)) {
      if (p.KeyedRunner != r.carrier) bc = Whole(bc * 0.5);
    } else {
      bc = Whole(bc * 1.1);
    }
  }
  if (p.HeadOutOfBounds == "Y") bc = Whole(bc * 0.3);
  if (p.RunSupportOn == 1) bc = Whole(bc * 1.2);
  // Four defensive backs are neutral; six cut the chance to 0.8 and three raise it to 1.1.
  bc = Whole(bc * (1 - 0.1 * (s.DB - 4)));
  bc = Whole(bc * (1 + 0.1 * p.BlitzerCount));
  if (p.CornerBlitz == "Y") bc = Whole(bc * 1.2);
  if (p.SafetyBlitz == "Y") bc = Whole(bc * 1.3);
  const LongCode& call = w.game.DefensiveCall;
  if (call == "BASIC") bc = Whole(bc * 1.05);
  else if (call == "PASS") bc = Whole(bc * 0.85);
  else if (call == "PREVENT") bc = Whole(bc * 0.4);
  else if (call == "RUN") bc = Whole(bc * 1.5);
  else if (call == "GOALLINE") bc = Whole(bc * 2.5);
  // The factor is 0.4 for a custom depth, not 0.04.
  bc = Whole(bc * CoverageDepthFactor(p, 0.2));
  // One cut for each yard from 4 up to the distance, so third and 6 takes three, about 0.51, and
  // 11 or more takes all eight, about 0.17.
  if (p.Down > 2)
    for (int k = 4; k <= 11; ++k)
      if (p.YardsToGo >= k) bc = Whole(bc * 0.8);
  // Field position starts to count beyond the 50: with 80 yards to the goal the factor is 0.7.
  if (p.YardsToGoal > 49) bc = Whole(bc * (1 - 0.01 * (p.YardsToGoal - 50)));
  if (s.SlotPos == "WR" || s.SlotPos == "TE") bc = Whole(bc * 1.2);
  else if (s.SlotPos == "QB") bc = Whole(bc * 1.1);
}

// L is the typical loss in yards and is negative, so subtracting makes it worse. Calls missing
// from the table keep -2 unless a line below sets them.
void LossSize(RunWork& r, const Shape& s) {
  static const std::array<std::pair<LongCode, double>, 20> kLoss = {{
      {"DRAW", -2}, {"STRETCH", -1.5}, {"SWEEP", -2.5}, {"OUTSIDE RUN", -3}, {"RUN LEFT", -3},
      {"RUN RIGHT", -3}, {"FAKEREVERSE", -2.5}, {"PITCH", -3.5}, {"QBPITCH", -3.5}, {"QUICK", -4},
      {"BOOTLEG", -3}, {"DIVE", -1}, {"INSIDE RUN", -1}, {"OFFTACKLE", -0.5}, {"OVERTOP", -1},
      {"QBSNEAK", -0.5}, {"TRAP", -1}, {"ENDAROUND", -5}, {"JETSWEEP", -3.5}, {"REVERSE", -6},
  }};
  r.L = -2;
  for (const auto& [name, loss] : kLoss)
    if (r.call == name) r.L = loss;
  if (r.call == "DELAYDRAW") r.L = s.SlotPos == "RB" ? -4.5 : -8;
  if (r.call == "DOUBLEREV") r.L = -7;
  // Must follow the table and the special calls, since it deepens whatever loss they chose.
  if (s.SlotPos == "RB") {
    if (r.avg <= 2) r.L -= 0.6;
    else if (r.avg <= 3) r.L -= 0.3;
  }
  // Raises an average that the earlier stage pushed lower, such as the -5 of a watched fake. It is
  // not a final floor, because the steps after this one can go below it again.
  r.avg = std::max(r.avg, -2.0);
}

// Runs after the floor in LossSize and before GainChance, so the lower average also brings down
// the gain chance.
void HeadingOutOfBounds(World& w, RunWork& r) {
  if (w.play.HeadOutOfBounds != "Y") return;
  const LongCode& c = r.call;
  if (IsOneOf(c, "PITCH", "REVERSE", "ENDAROUND", "DOUBLEREV", "QUICK")) r.avg -= 0.8;
  else if (IsOneOf(c, "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "JETSWEEP")) r.avg -= 0.7;
  else if (c == "SWEEP" || c == "FAKEREVERSE") r.avg -= 0.6;
  else if (c == "STRETCH") r.avg -= 0.5;
  else if (c == "OFFTACKLE") r.avg -= 0.4;
  else r.avg -= 0.2;
  // This comes on top of the 0.3 in BreakawayChance, leaving roughly 0.15 of the original chance.
  r.BC = Whole(r.BC * 0.5);
  r.longCap *= 0.5;
}

// Builds the percentage of runs that gain yards in r.p, through the alias g, then bounds it and
// fixes the calls with a set outcome. The later stages split this percentage, so it must be final
// when the method ends.
void GainChance(World& w, RunWork& r, const Shape& s) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  const StatLine& real = LineOf(off, 1, r.carrier);
  const LongCode& c = r.call;
  const bool sneak = IsSneak(c);
  long& g = r.p;
  // An average above 5.5 adds nothing more to the starting chance.
  const double v = std::min(r.avg, 5.5);
  if (!sneak) {
    // An average of 4 gives 84. A back then reaches 90, and with apgFull at 10 the last step of
    // this branch leaves it there. Below 2.5 the slope doubles, so an average of 2 gives 79.
    g = Whole(84 + (v - 4) * 2);
    if (v < 2.5) g = Whole(g + (v - 2.5) * 2);
    if (s.SlotPos == "RB") g = Whole(1.05 * g + 2);
    else if (s.SlotPos == "QB") {
      g = Whole(0.95 * g);
      if (r.avg > 5) g = Whole(g * 1.08);
    } else {
      g = Whole(0.9 * g);
    }
    g = Whole(g + 0.3 * r.apgFull - 3);
  } else {
    // A sneak by a carrier who is neither a back nor the quarterback starts as the
    // quarterback's would.
    g = Whole((s.SlotPos == "RB" ? 92 : 84) + (v - 4) * 0.1);
  }
  if (r.overused == 1) g -= 3;
  if (p.Down > 2) {
    // The fourth-down cut adds to the distance cuts: fourth and 1 loses 5 in all. From 5 yards on
    // the chance rises instead, by 3 at 8 yards and by no more than 10.
    if (p.Down == 4 && p.YardsToGo < 4) g -= 3;
    if (p.YardsToGo == 0) g -= 3;
    else if (p.YardsToGo == 1) g -= 2;
    else if (p.YardsToGo == 2) g -= 1;
    else if (p.YardsToGo >= 5) g += std::min(p.YardsToGo - 5, 10);
  }
  if (p.Down < 3 && p.YardsToGo > 10) g += 2;
  if (p.OffenseTempo != 0 || p.NoHuddle == "Y") g = Whole(0.97 * g - 1);
  const int ytg = p.YardsToGoal;
  // The nearer the goal, the harder the cut: 84 falls to 60 at the 1. Between 21 and 39 yards
  // nothing changes.
  if (ytg <= 1) g = Whole(0.75 * g - 3);
  else if (ytg == 2) g = Whole(0.79 * g - 2);
  else if (ytg <= 5) g = Whole(0.82 * g - 1);
  else if (ytg <= 7) g = Whole(0.85 * g - 1);
  else if (ytg <= 10) g = Whole(0.88 * g);
  else if (ytg <= 15) g = Whole(0.9 * g);
  else if (ytg <= 20) g = Whole(0.93 * g);
  else if (ytg >= 40) g = Whole(1.01 * g);
  if (s.BackSlot && r.blockingBacks == 0) g -= IsOneOf(c, "DIVE", "DRAW", "TRAP", "OFFTACKLE", "INSIDE RUN") ? 7 : 4;
  else g += 1;
  const int level = IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0;
  g -= 3 * level;
  // A rating of 5.5 would be neutral, and each point either way is worth three.
  g = Whole(g + (RatingsOf(off, r.carrier).ShortYardage - 5.5) * 3);
  if (ChancesCarrierSeason(w, r.carrier) > 2007) g = Whole(g * 0.97);
  if (s.SplitWide) g -= 10;
  // Positive when the defence totals less than 66: a total of 56 gives 10 and adds 4 to the
  // chance.
  const double defence = 66 - p.DefenseRatingTotal;
  if (loading::TeamKind(off) != "D") {
    g = Whole(g + defence * 0.4);
    // A sneak counts the defence a second time, at a larger weight, and is then limited to 95.
    if (sneak) g = std::min(Whole(g + defence * 0.7), 95L);
  } else {
    // Only teams of kind "D" also count the blockers' total, measured against 41.
    const double blocking = p.RunBlockTotal - 41.0;
    g = Whole(g + blocking * 0.4);
    g = Whole(g + defence * 0.4);
    if (sneak) {
      g = Whole(g + blocking * 0.7);
      g = std::min(Whole(g + defence * 0.7), 95L);
      if (p.YardsToGo > 0) g = Whole(g * 0.9);
    }
  }
  // Distance cuts build up here too: 90 becomes 80, then 72 inside 15 yards and 65 inside 9, with
  // one more cut for a quarterback.
  if (c == "DRAW") {
    g = Whole(0.92 * g - 3);
    if (ytg <= 15) g = Whole(g * 0.9);
    if (ytg <= 9) g = Whole(g * 0.9);
    if (s.SlotPos == "QB") g = Whole(g * 0.9);
  } else if (c == "DELAYDRAW") {
    g = Whole(0.9 * g - 5);
    if (s.SlotPos != "RB") g = Whole(g * 0.85);
  } else if (c == "STRETCH") g = Whole(g * 1.02);
  else if (c == "FAKEREVERSE") g = Whole(0.9 * g - 3);
  else if (c == "PITCH" || c == "QBPITCH") g = Whole(0.88 * g - 4);
  else if (IsOneOf(c, "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT")) g = Whole(0.9 * g - 2);
  else if (c == "SWEEP") g = Whole(0.93 * g - 2);
  else if (c == "QUICK") g = Whole(g * 0.78);
  else if (c == "BOOTLEG") g = Whole(g * 0.87);
  else if (c == "DIVE") g = Whole(1.07 * g + 2);
  else if (c == "OFFTACKLE") g = Whole(1.03 * g + 1);
  else if (c == "TRAP") g = Whole(g * 1.03);
  else if (c == "INSIDE RUN") g = Whole(g * 1.04);
  else if (c == "ENDAROUND") g = Whole(0.95 * g - 1);
  else if (c == "JETSWEEP") g = Whole(0.9 * g - 2);
  else if (c == "REVERSE") g = Whole(0.85 * g - 3);
  else if (c == "DOUBLEREV") g = Whole(0.8 * g - 5);
  if (p.RunSupportOn == 1) g = Whole(0.94 * g - 3);
  const int shortYardage = RatingsOf(off, r.carrier).ShortYardage;
  // An interim limit: the defensive and formation steps below can lift the chance past it, up to
  // the wider limit of the rating plus 90 applied near the end.
  g = std::min<long>(g, shortYardage + (sneak ? 86 : 83));
  if (p.DefensiveStyle == "AGGRESSIVE") g -= 3;
  else if (p.DefensiveStyle == "CONSERVATIVE") g += 5;
  // The effect grows with the share of cover left. At a share of 1, a chance of 80 becomes 76
  // against TIGHT or SHORT and 86 against DEEP or LOOSE.
  const double cs = p.CoverShareLeft;
  if (p.CoverageDepth == "TIGHT" || p.CoverageDepth == "SHORT") g = Whole(g * (1 - 0.02 * cs) - 2 * cs);
  else if (p.CoverageDepth == "DEEP" || p.CoverageDepth == "LOOSE") g = Whole(g * (1 + 0.02 * cs) + 4 * cs);
  else if (p.CoverageDepth == "CUSTOM") g = Whole(4 * cs + g * (1 + 0.004 * cs * p.CoverageTightnessShift));
  // Given to every coverage and taken back for man, so before the spare defenders count the net
  // effect is 0 for man, 4 for zone and 1 for anything else.
  g += 1;
  if (p.CoverageType == "MAN") {
    g -= 1;
    const int spare = p.SpareManDefenders;
    if (spare <= -2) g += 3;
    else if (spare == -1) g += 2;
    else if (spare == 2) g -= 1;
    else if (spare >= 3) g -= 2;
  } else if (p.CoverageType == "ZONE") {
    g += 3;
  }
  if (p.QbSpyPlayer[p.DefenseSide] > 0 && CarrierInSlot6(w, r.carrier) && p.KeyedRunner != r.carrier) g = Whole(g * 0.95);
  g -= 3 * p.BlitzerCount;
  const int tightEnds = TightEnds(w, p.OffenseFormationIndex);
  const int receivers = WideReceivers(w, p.OffenseFormationIndex);
  if (tightEnds > 0 && receivers < 3 && s.DB > 4) {
    g = Whole(1.05 * g + 3);
    // Adds nothing for one tight end against five backs, and 4 for each further tight end or back:
    // two against six add 8.
    g = g + 4 * tightEnds - 4 + 4 * s.DB - 20;
  }
  if (p.SafetyBlitz == "Y") g = Whole(g * 0.9);
  if (p.CornerBlitz == "Y") g = Whole(g * 0.9);
  const LongCode& call = w.game.DefensiveCall;
  if (call == "BASIC") g = Whole(g * 1.03);
  else if (call == "PASS") g = Whole(1.05 * g + 2);
  else if (call == "PREVENT") g = Whole(1.15 * g + 3);
  else if (call == "RUN") g = Whole(0.9 * g - 1);
  else if (call == "GOALLINE") g = Whole(0.8 * g - 2);
  // Seven men in front are neutral, so only smaller or larger fronts are listed.
  const int front = s.DL + s.LB;
  if (front <= 4) g = Whole(1.09 * g + 3);
  else if (front == 5) g = Whole(1.06 * g + 2);
  else if (front == 6) g = Whole(1.03 * g + 1);
  else if (front == 8) g = Whole(0.95 * g - 1);
  else if (front > 8) g = Whole(0.92 * g - 2);
  if (receivers == 3) g -= 1;
  else if (receivers == 4) g -= 2;
  else if (receivers == 5) g -= 3;
  if (r.inlineTightEnds == 0) g = Whole(0.95 * g - 3);
  else if (r.inlineTightEnds == 2) g = Whole(1.1 * g + 2);
  else if (r.inlineTightEnds == 3) g = Whole(1.15 * g + 3);
  // An empty backfield takes its own cut first and then the one for a lone back.
  if (r.backsInBackfield <= 1) {
    if (r.backsInBackfield == 0) g = Whole(0.95 * g - 1);
    g = Whole(0.97 * g - 1);
    if (c == "DIVE" || c == "INSIDE RUN") g = Whole(0.97 * g - 2);
    else if (c == "TRAP") g = Whole(0.95 * g - 1);
  }
  // The keyed carrier loses up to eight points for each full unit of KeyedCorrectly, whatever its
  // sign. Keying on another runner helps him.
  if (r.carrier != 0 && p.KeyedRunner == r.carrier) {
    g = Whole(g - 8 * std::fabs(IsRosterIndex(r.carrier) ? off.KeyedCorrectly[r.carrier] : 0));
  } else if (p.KeyedRunner != 0) {
    g = Whole(1.07 * g + 3);
  }
  if (p.PlaySafe == 1) g = Whole(g * 0.85);
  if (p.YardsToGoal < 6 && s.SlotPos == "RB") {
    // Compares the carrier's touchdown rate with 0.04: 5 in 124 attempts changes nothing, while 10
    // in 124 would add 5 and is held to 3. The added attempt avoids dividing by zero, and a
    // carrier without attempts loses 3.
    const double t = std::clamp(real.RushTouchdowns / (real.RushAttempts + 1.0) / 0.04 * 5 - 5, -3.0, 3.0);
    g = Whole(g + t);
  }
  if (p.Down > 2) g += 6;
  // Each lineman can take off three separate one-percent cuts. Because of the rounding they bite
  // only on higher chances: 90 drops to 89, but 40 stays 40.
  for (int slot = 1; slot <= s.DL && slot <= 11; ++slot) {
    const int d = DefenderIn(w, p.DefenseSide, p.DefensiveFormation, slot);
    if (ExtrasOf(def, d).RunDefense > 7) g = Whole(g * 0.99);
    const int stuffs = LineOf(def, 1, d).Stuffs;
    if (stuffs > 9) g = Whole(g * 0.99);
    if (stuffs > 19) g = Whole(g * 0.99);
  }
  const bool offCollege = loading::IsCollegeTeam(off);
  const bool defCollege = loading::IsCollegeTeam(def);
  if (offCollege && !defCollege) g = Whole(g * 0.92);
  else if (!offCollege && defCollege) g = Whole(g / 0.92);
  // Throws away everything computed so far; the limits that follow still bring it down from 100.
  if (c == "SCRAMBLE") g = 100;
  // The order counts. The breakaway chance is held to half of the bounded gain chance before the
  // average can raise it, since an average of 6 guarantees at least 60.
  g = std::clamp<long>(std::min<long>(g, shortYardage + 90), 0, 98);
  r.BC = std::clamp<long>(r.BC, 0, 35);
  r.BC = std::min(r.BC, Whole(0.5 * g));
  g = std::max(g, Whole(10 * r.avg));
  static const std::array<std::pair<const char*, long>, 17> kCeiling = {{
      {"DIVE", 97}, {"QBSNEAK", 97}, {"INSIDE RUN", 97}, {"DRAW", 92}, {"TRAP", 96}, {"OFFTACKLE", 94},
      {"SWEEP", 91}, {"FAKEREVERSE", 91}, {"BOOTLEG", 91}, {"OUTSIDE RUN", 89}, {"RUN LEFT", 89},
      {"RUN RIGHT", 89}, {"STRETCH", 93}, {"PITCH", 87}, {"QUICK", 87}, {"JETSWEEP", 85}, {"ENDAROUND", 80},
  }};
  long ceiling = 97;
  // The call's ceiling comes after that floor and so overrides it: a REVERSE averaging 8 would
  // reach 80 but stops at 75.
  for (const auto& [name, most] : kCeiling)
    if (c == name) ceiling = most;
  if (c == "REVERSE") ceiling = 75;
  if (c == "DOUBLEREV") ceiling = 65;
  g = std::min(g, ceiling);
  // Calls with a set outcome replace the figures after every limit, so nothing above can disturb
  // them.
  if (c == "QBKNEEL") {
    g = 0;
    r.L = -1;
    r.BC = 0;
    r.avg = -1;
    r.longCap = -1;
  } else if (c == "OVERTOP") {
    r.avg = std::min(r.avg, 1.0);
    r.L = -1;
    r.BC = 0;
    r.longCap = std::min(r.longCap, 2.0);
  } else if (c == "TAKESAFETY") {
    g = 0;
    r.BC = 0;
    // The loss is the distance back to the own goal line: with 95 yards to go it is -5, used as
    // average, longest run and loss alike.
    r.avg = p.YardsToGoal - 100;
    r.longCap = r.avg;
    r.L = r.avg;
  }
}

void GoodGain(World& w, RunWork& r, const Shape& s) {
  const StatLine& real = LineOf(w.sides[w.play.OffenseSide], 1, r.carrier);
  r.M = std::min(2.4 * r.avg, 15.0);
  // A long run from few attempts makes the good gain larger: 20 attempts add 6 yards, and under 10
  // attempts it goes straight to longCap.
  if (real.RushLong > 30) {
    if (real.RushAttempts < 50) r.M += 3;
    if (real.RushAttempts < 30) r.M += 3;
    if (real.RushAttempts < 10 && r.longCap > r.M) r.M = r.longCap;
  }
  if (s.SlotPos == "RB" && r.avg > 5 && r.apgFull < 5) r.M += 2;
  if (r.avg >= 3 && (s.SlotPos == "WR" || s.SlotPos == "TE")) r.M += 2;
  r.M = std::min(r.M, r.longCap);
  // Four defensive backs are neutral here as well, and the adjustment comes after the limit of
  // longCap.
  if (s.DB <= 3) r.M *= 1.2;
  else if (s.DB == 5) r.M *= 0.9;
  else if (s.DB == 6) r.M *= 0.8;
  else if (s.DB == 7) r.M *= 0.7;
  if (r.overused == 1) r.M *= 0.8;
}

// The split of the runs into breakaways, losses, no gains and ordinary gains, and the mean
// ordinary gain with its spread.
struct Split {
  long S = 0;     // ordinary gains
  double mean = 0;
  double spread = 0;
};

// Besides returning the split, this writes BC, Ls and N0 back to the run, and RunOutcomeChances
// publishes them. The two callers differ only in the minimum spread.
Split SplitOfRuns(RunWork& r, double minimumSpread) {
  const bool noBreakaway = IsOneOf(r.call, "OVERTOP", "QBKNEEL", "TAKESAFETY", "QBSNEAK");
  r.BC = noBreakaway ? 0 : std::max(r.BC, 1L);
  // Of the runs that gain nothing, two in five lose yards: a gain chance of 80 leaves 8 losses and
  // 12 runs for no gain.
  r.Ls = Whole(0.4 * (100 - r.p));
  r.N0 = 100 - r.p - r.Ls;
  // At least one ordinary gain is assumed so that the mean can be computed when the gain chance is
  // zero.
  const double n = std::max(r.p - r.BC, 1L);
  // The average breakaway: 5 in 100 reach 0.9 of longCap, 5 half, 30 a quarter and 60 the good
  // gain. With longCap at 60 and M at 10 that is 14.7 yards.
  const double eb = (5 * r.longCap * 0.9 + 5 * r.longCap * 0.5 + 30 * r.longCap * 0.25 + 60 * r.M) / 100;
  Split split;
  // Solves for the ordinary gain that makes all the runs together match the average. An average of
  // 4 with 80 gains, 10 of them breakaways of 14.7, and 8 losses of 2 gives (400 - 147 + 16) / 70,
  // about 3.84.
  split.mean = (100 * r.avg - r.BC * eb - r.L * r.Ls) / n;
  split.spread = std::max(split.mean - 1.25, minimumSpread);
  split.S = r.p - r.BC;
  return split;
}

// The share of ordinary gains that reach `distance`, piece by piece of the gain's shape.
template <typename Add>
void AddPieces(const Split& split, double distance, Add add) {
  const double r = split.mean;
  const double s = split.spread;
  // Each piece holds its farthest point, its width and its weight; the weights add up to 1, so the
  // pieces together cover all ordinary gains.
  const std::array<std::array<double, 3>, 4> pieces = {{
      {r + 3 * s, std::fabs(3 * s), 0.1},
      {r, std::fabs(s), 0.4},
      {r + s, std::fabs(s), 0.1},
      {r + s, std::fabs(2 * s), 0.4},
  }};
  for (const auto& [point, width, weight] : pieces)
    if (point >= distance) add(PieceShare(point, width, weight, split.S, distance));
}

// The breakaways that reach `distance`, one share at a time: the first-down chance is a
// whole number and rounds each share as it adds it, the touchdown chance adds them as reals.
template <typename Add>
void AddBreakaways(const RunWork& r, double distance, Add add) {
  // Uses the same 5, 5, 30 and 60 shares as the average breakaway in SplitOfRuns, so the two need
  // to stay in step.
  if (r.longCap > distance) add(0.05 * r.BC);
  if (r.longCap / 2 > distance) add(0.05 * r.BC);
  if (r.longCap / 4 > distance) add(0.3 * r.BC);
  if (r.M > distance) add(0.6 * r.BC);
}

void FirstDownChance(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const int toGo = p.YardsToGo;
  // With no yards needed, every gain counts, as does half of the rest: 80 gives 90.
  if (toGo == 0) {
    r.FD = Whole(r.p + 0.5 * (100 - r.p));
    return;
  }
  // With one yard needed, any gain is enough.
  if (toGo == 1) {
    r.FD = r.p;
    return;
  }
  // The huge negative minimum switches the spread's floor off, so a low mean can produce a
  // negative spread.
  const Split split = SplitOfRuns(r, -1e300);
  long fd = 0;
  AddPieces(split, toGo, [&](double piece) { fd = Whole(fd + piece); });
  if (r.apgFull < 20) fd = Whole(fd * (1 - 0.01 * (20 - r.apgFull)));
  // Cuts only the ordinary gains, since the breakaways are added afterwards.
  if (p.Down > 2)
    for (int k = 4; k <= 11; ++k)
      if (toGo >= k) fd = Whole(fd * 0.9);
  AddBreakaways(r, toGo, [&](double share) { fd = Whole(fd + share); });
  if (r.overused == 1) fd = Whole(fd * 0.95);
  // A first down beyond one yard cannot be likelier than a gain. Half the average in whole points
  // then sets a lower limit.
  fd = fd < 0 ? 0 : std::min(fd, r.p);
  fd = std::max(fd, static_cast<long>(Int(r.avg * 0.5)));
  // Limits optimism on long distances: an average of 4 with 10 to go is held to 20, and with 11 to
  // go to 15.
  if (toGo > 7) {
    if (r.avg < 0.5 * toGo) fd = std::min(fd, 20L);
    if (r.avg < 0.4 * toGo) fd = std::min(fd, 15L);
  }
  r.FD = fd;
}

void TouchdownChance(World& w, RunWork& r) {
  const PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const int goal = p.YardsToGoal;
  if (goal == 1) {
    r.TD = r.p;
    return;
  }
  if (goal == 0) {
    r.TD = r.p + 0.5 * (100 - r.p);
    return;
  }
  // Here the spread is at least 1.5, unlike in the first-down chance.
  const Split split = SplitOfRuns(r, 1.5);
  double td = 0;
  AddPieces(split, goal, [&](double piece) { td += piece; });
  if (r.apgFull < 20) td *= 1 - 0.01 * (20 - r.apgFull);
  // Remembers the ordinary share before the late-down cuts and breakaways. A penalised carrier
  // whose chance exceeds it is sent back to it, less a tenth for each level, and so loses the
  // breakaway share.
  const double t0 = td;
  if (p.Down > 2)
    for (int k = 4; k <= 11; ++k)
      if (goal >= k) td *= 0.9;
  AddBreakaways(r, goal, [&](double share) { td += share; });
  const int level = IsRosterIndex(r.carrier) ? off.RushingPenaltyLevel[r.carrier] : 0;
  if (level > 0 && td > t0) td = t0 * (1 - 0.1 * level);
  // Repeated because LossSize has meanwhile raised the average to at least -2. The caps below then
  // work with the lower figure.
  if (r.call == "FAKERUN" && LineOf(off, 1, off.Punter).Punts == 0 && r.avg > -3) {
    r.avg = -3;
    r.longCap = 10;
  }
  if (goal > 2) {
    const std::array<std::pair<double, double>, 6> caps = {{{0.2, 15}, {0.25, 20}, {0.3, 25}, {0.35, 30}, {0.4, 35}, {0.45, 40}}};
    // The first matching cap wins, so the pairs must stay in rising order. At 10 yards, an average
    // of 2.4 fails the first test and is held to 20 by the second; 4.5 or more has no cap.
    for (const auto& [share, most] : caps)
      if (r.avg < share * goal) {
        td = std::min(td, most);
        break;
      }
    td = std::max(td, 0.0);
  }
  r.TD = td;
}

void FinalConsistency(World& w, RunWork& r) {
  const PlayState& p = w.play;
  if (!IsSneak(r.call)) {
    // Keeps first downs clearly below gains: at a gain chance of 80, a first-down chance of 75
    // becomes 71. A sneak skips the test and is set straight from the gain chance.
    if (r.FD > 0.9 * r.p) r.FD = Whole(0.9 * r.p - 1);
  } else {
    r.FD = Whole(0.95 * r.p - 1);
  }
  r.TD = std::min(r.TD, 0.95 * r.p);
  const int goal = p.YardsToGoal;
  if (goal > 1 && r.TD <= r.p) {
    if (goal == 2) r.TD *= 0.8;
    else if (goal == 3) r.TD *= 0.75;
    else if (goal == 4) r.TD *= 0.7;
    else r.TD *= 0.65;
  }
  // When the line to gain is the goal line, only a touchdown makes the first down. It must come
  // last so that it copies the reduced touchdown chance.
  if (p.YardsToGo == p.YardsToGoal) r.FD = Whole(r.TD);
}

// Whether the carrier can run this play from his slot.
bool ValidForCarrier(const World& w, const RunWork& r) {
  const PlayState& p = w.play;
  const LongCode& c = r.call;
  const int slot = p.BallCarrierSlot;
  ShortCode pos = OffenseSlotPos(w, p.OffenseFormationIndex, slot);
  // A slot open to either position takes the carrier's own: tight end if he is one, otherwise wide
  // receiver.
  if (pos == "T/W") pos = OffPositionOf(w.sides[p.OffenseSide], r.carrier) == "TE" ? ShortCode("TE") : ShortCode("WR");
  // The first slot after the running backs, which the rules for special formation 6 treat
  // differently from the rest.
  const int wideSlot = RunningBacks(w, p.OffenseFormationIndex) + 1;
  // Starts from refusal, so a position without a list below is valid only through the formation or
  // fake rules. Those come later and override the position's verdict, which makes their order part
  // of the rule.
  bool valid = false;
  if (pos == "RB") {
    valid = IsOneOf(c, "RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "INSIDE RUN", "QUICK", "DRAW", "TRAP", "DIVE",
                    "SWEEP", "PITCH", "STRETCH", "OFFTACKLE", "OVERTOP", "FAKEREVERSE", "DELAYDRAW");
    if (p.SpecialFormation == 5 && slot == 1 && (c == "FAKEREVERSE" || c == "PITCH")) valid = false;
    bool splitWide = false;
    for (int k = 1; k <= 3; ++k)
      if (p.RbWideFlags[k] == 1 && r.carrier != 0 && p.RbWidePlayers[k] == r.carrier) splitWide = true;
    if (splitWide) valid = c == "ENDAROUND" || c == "JETSWEEP";
  } else if (pos == "WR") {
    valid = IsOneOf(c, "REVERSE", "ENDAROUND", "JETSWEEP", "DOUBLEREV", "STATUE", "RUN");
    if (p.SpecialFormation == 6 && slot == wideSlot && IsOneOf(c, "REVERSE", "ENDAROUND", "JETSWEEP", "DOUBLEREV", "STATUE"))
      valid = false;
  } else if (pos == "TE") {
    valid = IsOneOf(c, "ENDAROUND", "JETSWEEP", "STATUE", "RUN");
  } else if (pos == "QB") {
    valid = IsOneOf(c, "RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "INSIDE RUN", "QBKNEEL", "DRAW", "DIVE", "OFFTACKLE",
                    "OVERTOP", "SWEEP", "BOOTLEG", "QBSNEAK", "QBOPTION", "TAKESAFETY");
    if (p.SpecialFormation == 6 && slot != wideSlot && IsOneOf(c, "REVERSE", "ENDAROUND", "DOUBLEREV", "JETSWEEP"))
      valid = true;
  }
  const bool wideRun = IsOneOf(c, "PITCH", "QUICK", "STRETCH");
  if (p.SpecialFormation == 7) {
    if (slot == 6) valid = true;
    if (IsOneOf(c, "PITCH", "QUICK", "STRETCH", "QBKNEEL", "QBSNEAK")) {
      if (slot == 1) valid = false;
      if (slot == 6) valid = true;
    }
  }
  if (p.SpecialFormation == 5) {
    if (slot == 1 || slot == 6) valid = true;
    if (wideRun && slot == 1) valid = false;
    // Replaces the verdict outright: in this formation these calls belong to slot 1 alone, even
    // though the line above had opened slot 6.
    if (IsOneOf(c, "QBKNEEL", "QBSNEAK", "BOOTLEG")) valid = slot == 1;
  }
  if (p.SpecialFormation == 6) {
    if (slot == wideSlot) valid = true;
    if (slot == 6) valid = false;
    if (IsOneOf(c, "PITCH", "QUICK", "STRETCH", "QBKNEEL", "QBSNEAK", "BOOTLEG") && slot == wideSlot) valid = false;
    if (IsOneOf(c, "REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE", "JETSWEEP")) {
      if (slot == 6 || slot > RunningBacks(w, p.OffenseFormationIndex)) valid = true;
      if (slot == wideSlot) valid = false;
    }
  }
  if (IsOneOf(c, "FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER")) valid = true;
  // On defence the read-out is never replaced by dashes, whatever the slot.
  if (w.game.GameSituation == "DEFENSE" || w.game.GameSituation == "EXTRAPOINTDEFENSE") valid = true;
  return valid;
}

// Writes the panel text for every estimate, but touches the play-by-play arrays only for a real
// call.
void ReadOuts(World& w, RunWork& r) {
  PlayState& p = w.play;
  p.RunEstimateAverage = r.avg;
  // Padding on the left and keeping the last characters gives every figure a fixed width, so a
  // chance of 7 becomes " 7" and the columns line up.
  const std::string G = Right("  " + std::to_string(r.p), 2);
  const std::string F = Right("  " + std::to_string(r.FD), 2);
  const std::string A = Right("   " + Format(r.avg, "#0.0"), 4);
  const std::string T = r.TD < 0.1 ? " <.1" : Right("     " + Format(r.TD, "#0.0"), 4);
  std::string line;
  if (w.game.GameSituation == "DEFENSE" || w.game.GameSituation == "EXTRAPOINTDEFENSE") {
    line = G + "% " + A;
  } else {
    line = " " + G + "%  " + F + "%  " + A + "  " + T;
    if (p.TrickPlayOveruse > 0) line += " PEN" + std::string(static_cast<std::size_t>(p.TrickPlayOveruse), '!');
  }
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // Hides the figures when analysis is off, or during a game when real statistics are hidden.
  if (rules.PrePlayAnalysis == 0 || (rules.HideRealStats != 0 && GameOn(w))) line.clear();
  // Follows the clearing, so an impossible play shows its dashes even when the figures are hidden.
  if (!ValidForCarrier(w, r)) line = std::string(28, '-');
  p.RunEstimateText = line;
  if (!RealCall(w)) p.PlayListHelpText.clear();
  p.ExpectedRunAverage = r.avg;
  if (RealCall(w)) {
    const int play = w.game.PlayCount + 1;
    const bool kneel = r.call == "QBKNEEL";
    // A kneel is recorded with fixed values of -1 and 0 instead of the computed ones.
    w.game.PlayRunAverage[play] = kneel ? -1 : r.avg;
    w.game.PlayRunGainPct[play] = kneel ? 0 : std::clamp<long>(r.p, 0, 99);
    w.game.PlayRunTdPct[play] = r.TD;
    w.game.PlayRunFirstDownPct[play] = r.FD;
  }
}

}  // namespace

// The share falls in a straight line as the distance nears the piece's farthest point: a point of
// 9, width 8, weight 0.4 and 70 ordinary gains give 14 at 5 yards. A piece without width counts in
// full once it reaches the distance.
double PieceShare(double point, double width, double weight, double ordinary, double distance) {
  if (point < distance) return 0;
  return width > 0 ? (point - distance) / width * weight * ordinary : weight * ordinary;
}

// The stages share one RunWork and must keep this order: GainChance needs the adjusted average and
// breakaways, GoodGain needs the final longCap, and both the first-down and touchdown chances need
// the good gain.
void RunOutcomeChances(World& w, RunWork& r) {
  const Shape s = ShapeOf(w, r);
  BreakawayChance(w, r, s);
  LossSize(r, s);
  HeadingOutOfBounds(w, r);
  GainChance(w, r, s);
  GoodGain(w, r, s);
  FirstDownChance(w, r);
  // Applied between the two chances, so the touchdown caps see the limited average while the
  // first-down chance was worked out from the earlier one.
  r.avg = std::min(r.avg, r.longCap);
  TouchdownChance(w, r);
  FinalConsistency(w, r);
  PlayState& p = w.play;
  // Published only now, because the split of the runs may still have changed the breakaway, loss
  // and no-gain shares.
  p.RunBreakawayChance = static_cast<int>(r.BC);
  p.RunLossSize = r.L;
  p.RunGainChance = r.p;
  p.RunMidGain = r.M;
  p.RunLossChance = static_cast<int>(r.Ls);
  p.RunNoGainChance = static_cast<int>(r.N0);
  p.RunFirstDownChance = r.FD;
  p.RunTouchdownChance = r.TD;
  ReadOuts(w, r);
}

}  // namespace tf
