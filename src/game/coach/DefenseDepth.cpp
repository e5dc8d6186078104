// The defensive call's coverage depth (varied from the offence's passing habits, the wind, the
// yardage and the score), the cover spread near the end of the half, and the line's slant.

#include <cstdlib>
#include <string>

#include "game/coach/CoachRules.h"
#include "game/coach/DefenseSteps.h"

namespace tf::coach {
namespace {

// Steps 1 to 7: whether the depth is varied this play.
bool VaryDepth(World& w) {
  const PlayState& p = w.play;
  // Only the size of the gap counts here, not who leads.
  const int A = std::abs(w.game.Score[1] - w.game.Score[2]);
  const long Q = w.game.QuarterSecondsLeft;
  const bool fourth = p.Quarter == 4;
  // Two values build up side by side: f scales the plan's level and N is added flat. Both grow
  // with the score gap and as the clock runs down.
  double f = 1;
  {
    const long a = R(w, 120);
    if (p.Quarter == 2 && Q < a + 120) f *= 1.2;
  }
  if (A > 29) f *= 1.2;
  if (A > 20 && fourth) f *= 1.2;
  {
    const long a = R(w, 240);
    if (A > 20 && fourth && Q < a + 240) f *= 1.2;
  }
  // The score steps compound: a gap of 30 in the fourth quarter passes three of them and gives 1.2
  // * 1.2 * 1.2, about 1.73, before the clock tests add to it.
  if (A > 13 && fourth) f *= 1.2;
  {
    const long a = R(w, 240);
    if (A > 13 && fourth && Q < a + 240) f *= 1.2;
  }
  if (w.coach.HalfSecondsLeft < R(w, 60) + 120) f *= 1.5;
  long N = A;
  f += 0.01 * A;
  {
    const long a = R(w, 120);
    if (p.Quarter == 2 && Q < a + 120) {
      f += 0.02 * A;
      N += 5;
    }
  }
  if (fourth) {
    // The windows overlap, so with under two minutes left all three apply and N grows by 15.
    for (long extra : {120L, 360L, 600L}) {
      if (Q < R(w, 120) + extra) {
        f += 0.01 * A;
        N += 5;
      }
    }
  }
  f *= 0.8;
  const int c = Cell(DefensePlan(w).VaryCoverDepthSetting, w);
  bool vary = false;
  {
    const long a = R(w, 100);
    // With level 3 and a 10-point gap early in the game, f is 1.1 * 0.8 = 0.88 and the limit is 10
    // + 27 * 0.88, about 33.8. Level 0 shuts this test off however large N is.
    if (c != 0 && a <= N + 9 * c * f) vary = true;
  }
  TeamMiscRecord& misc = MiscOfSide(w, p.OffenseSide);
  const int gamePasses = misc.TeamPassCalls[3];
  // The game's own pattern is judged only after enough passes, which also keeps the divisor below
  // above zero.
  if (gamePasses >= R(w, 7) + 7) {
    auto& kinds = misc.TeamPassKindCalls;
    for (long k = 1; k <= 5; ++k) {
      if (kinds[2][k] > 2000) kinds[2][k] = 2000;
      if (kinds[3][k] > 150) kinds[3][k] = 150;
    }
    // Kinds 1 and 2 count as short, 4 and 5 as deep; kind 3 weighs only through the total. Sixteen
    // short passes out of 20 give 0.8.
    const double shortShare = (kinds[3][1] + kinds[3][2]) / static_cast<double>(gamePasses);
    const double deepShare = (kinds[3][4] + kinds[3][5]) / static_cast<double>(gamePasses);
    if (shortShare >= 0.75 + 0.15 * U(w)) {
      // A clear habit gives three more tries against the plan's level. They can only turn the
      // variation on, not off.
      for (int tries = 0; tries < 3; ++tries)
        if (R(w, 100) <= 9 * c) vary = true;
    }
    if (deepShare >= 0.25 + 0.15 * U(w)) {
      for (int tries = 0; tries < 3; ++tries)
        if (R(w, 100) <= 9 * c) vary = true;
    }
  }
  return vary;
}

// Step 8.3: the offence's passing habits of the season.
void SeasonHabits(World& w, std::string& depth) {
  TeamMiscRecord& misc = MiscOfSide(w, w.play.OffenseSide);
  const double P = misc.TeamPassCalls[2] + misc.TeamPassCalls[3];
  // With 100 passes or fewer the depth passed in is left as it was.
  if (P <= 100) return;
  auto& kinds = misc.TeamPassKindCalls;
  auto both = [&](long k) { return static_cast<double>(kinds[2][k] + kinds[3][k]); };
  const double s = (both(1) + both(2)) / P;
  {
    const long a = R(w, 3);
    const double u1 = U(w), u2 = U(w);
    if (a == 1 || s > 0.6 + 0.4 * u1 || s < 0.4 * u2) {
      // The farther the short share lies from the middle, the more readily it sets the depth.
      // Between 0.45 and 0.51 nothing changes, and at 0.27 or less DEEP is certain.
      if (s > 0.63) depth = "SHORT";
      else if (s > 0.57) { if (R(w, 2) == 1) depth = "SHORT"; }
      else if (s > 0.51) { if (R(w, 3) == 1) depth = "SHORT"; }
      else if (s > 0.45) {}
      else if (s > 0.39) { if (R(w, 9) == 1) depth = "DEEP"; }
      else if (s > 0.33) { if (R(w, 6) == 1) depth = "DEEP"; }
      else if (s > 0.27) { if (R(w, 3) == 1) depth = "DEEP"; }
      else depth = "DEEP";
    }
  }
  // Placed after the table so that one dominant kind of pass overrules it.
  if (both(5) / P > 0.7 + 0.2 * U(w)) depth = "DEEP";
  if (both(1) / P > 0.7 + 0.2 * U(w)) depth = "SHORT";
}

// Step 8: the varied depth.
std::string VariedDepth(World& w) {
  // Starts from a rough choice and passes it through rules in turn, each seeing the depth left by
  // the one before. Moving a rule changes the result.
  const PlayState& p = w.play;
  const CoachState& c = w.coach;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  const long G = c.GameSecondsLeft, S = c.MinSnapSeconds;
  std::string depth = R(w, 100) <= 25 ? "DEEP" : "SHORT";
  {
    const long a = R(w, 10), b = R(w, 7), e = R(w, 20);
    // Only swaps the starting depth; the season's habits, applied next, can still overwrite it.
    if (a == 1 && w.game.GameWindLevel >= b + 3 && e + 30 < L && w.game.WindDirection == "+")
      depth = depth == "SHORT" ? "DEEP" : depth == "DEEP" ? "SHORT" : depth;
  }
  SeasonHabits(w, depth);
  {
    const long a = R(w, 6);
    // The else matters: a depth just made DEEP for long yardage must not be pulled straight back
    // to SHORT by the second test.
    if (depth == "SHORT" && Y >= a + 11) {
      depth = "DEEP";
    } else {
      const long b = R(w, 3);
      if (depth == "DEEP" && b + 7 >= Y) depth = "SHORT";
    }
  }
  {
    const long a = R(w, 2);
    if (depth == "SHORT" && D > 2 && Y > 8 && a == 1) depth = "NORMAL";
  }
  {
    const long a = R(w, 3), b = R(w, 2);
    if (a + 3 >= Y && (D > 2 || b == 1)) depth = "SHORT";
  }
  {
    const long a = R(w, 5), b = R(w, 3);
    if (a + 12 < Y && b == 1) depth = "DEEP";
  }
  {
    const long a = R(w, 3);
    // Takes DEEP back when the distance is moderate, including a DEEP set by earlier rules, and
    // leaves NORMAL or SHORT.
    if (a + 8 >= Y && depth == "DEEP") {
      depth = "NORMAL";
      if (R(w, 3) == 1) depth = "SHORT";
    }
  }
  {
    const long a = R(w, 240), b = R(w, 180), e = R(w, 120), f = R(w, 60);
    // A trailing defence plays short sooner the farther it is behind: from four minutes out when
    // down more than 21, but only from 90 seconds when down by less than 8, each stretched by the
    // value added.
    if ((m < -21 && G < a + 240) || (m < -14 && G < b + 180) || (m < -7 && G < e + 120) || (m < 0 && G < f + 90)) {
      depth = "SHORT";
      {
        const long g = R(w, 2);
        if (Y > 10 && g == 1) depth = "NORMAL";
      }
      {
        const long g = R(w, 2);
        if (D > 1 && Y > 10 && g == 1) depth = "NORMAL";
      }
      {
        const long g = R(w, 5), h = R(w, 2);
        if (D > 2 && Y >= g + 5 && h == 1) depth = "NORMAL";
      }
      // Last in the block, so third or fourth down with more than 10 to go ends DEEP whatever the
      // softer rules above chose.
      if (D > 2 && Y > 10) depth = "DEEP";
    }
  }
  {
    const long a = R(w, 240), b = R(w, 180), e = R(w, 120), f = R(w, 60);
    const long g = R(w, 10), h = R(w, 10), i = R(w, 4), j = R(w, 30);
    const bool late = (m > 21 && G < a + 240) || (m > 14 && G < b + 180) || (m > 7 && G < e + 120) || (m > 0 && G < f + 90);
    // The lead rule is dropped near the goal and for smaller leads when the offence needs little:
    // up to 8 points with 10 or less to go, or up to 16 with very short yardage, each within its
    // own range of the goal.
    const bool excluded = L < g + 10 || (m < 9 && Y < 11 && h + 30 >= L) || (m < 17 && i >= Y && L < j + 40);
    if (late && !excluded) {
      depth = "DEEP";
      if (R(w, 3) + 3 >= Y) depth = "NORMAL";
    }
  }
  {
    const long a = R(w, 10);
    // Applied after the lead rule so that no DEEP survives close to the goal line.
    if (depth == "DEEP" && L < a + 10) depth = "SHORT";
  }
  if (depth == "SHORT" && p.Quarter == 2 && S < 120) depth = "NORMAL";
  if (depth == "SHORT" && S < 120 && m < 0 && L > 20) depth = "NORMAL";
  return depth;
}

// Step 15: the line slants toward the offence's strength or its backs.
void Slant(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const Side& def = DefenseOf(w);
  ShortCode& line = p.LinePlay;
  // A formation number outside the table counts as strength 0 instead of reading past its ends.
  auto offStrength = [&](const Arr<double, 1, 13>& t) { return t.InBounds(p.OffensiveFormation) ? t[p.OffensiveFormation] : 0.0; };
  auto defStrength = [&](const Arr<double, 1, 16>& t) { return t.InBounds(p.DefensiveFormation) ? t[p.DefensiveFormation] : 0.0; };
  const double runAdjust = off.OffLineupRunAdjust.InBounds(p.OffensiveFormation) ? off.OffLineupRunAdjust[p.OffensiveFormation] : 0;
  const double middle = defStrength(def.DefLineupMiddleRun);
  const double offLeft = offStrength(off.OffLineupLeftRun), offRight = offStrength(off.OffLineupRightRun);
  const double defLeft = defStrength(def.DefLineupLeftRun), defRight = defStrength(def.DefLineupRightRun);
  const bool hashmarks = w.league.LeagueRules.HashmarkRules != 0;

  const long O = R(w, 3);
  // In this branch INSIDE is the only change possible; the strong side, the backs' strength and
  // the ball's spot are not looked at.
  if (O == 1 || O == 2) {
    if (runAdjust > middle) line = "INSIDE";
  } else {
    const long a = R(w, 10), b = R(w, 2);
    if (a < 8 || (b == 1 && hashmarks)) {
      if (R(w, 10) == 1) line = R(w, 2) == 1 ? "LEFT" : "RIGHT";
      const bool strongRight = p.StrongSide == "R";
      if (strongRight || p.StrongSide == "L") {
        if (R(w, 5) == 1) line = strongRight ? "LEFT" : "RIGHT";
        // When both sides qualify, the one tested second wins. Choosing the order here keeps the
        // code from favouring one side.
        const long order = R(w, 2);
        auto right = [&] {
          const long d = R(w, 3);
          if ((strongRight ? offRight + d : offRight - d) > defLeft) line = "RIGHT";
        };
        auto left = [&] {
          const long d = R(w, 3);
          if ((strongRight ? offLeft - d : offLeft + d) > defRight) line = "LEFT";
        };
        if (order == 1) {
          right();
          left();
        } else {
          left();
          right();
        }
      }
      if (hashmarks) {
        const ShortCode& spot = p.BallHashSpot;
        // The two spots marked with a plus get a wider limit, 3 instead of 1, than the plain ones.
        if (spot == "L+" && R(w, 10) <= 3) line = "RIGHT";
        if (spot == "R+" && R(w, 10) <= 3) line = "LEFT";
        if (spot == "L" && R(w, 10) == 1) line = "RIGHT";
        if (spot == "R" && R(w, 10) == 1) line = "LEFT";
      }
      // Only a line already sent to a side can become OUTSIDE here; INSIDE and NORMAL are left
      // alone.
      if (R(w, 5) == 1 && (line == "LEFT" || line == "RIGHT")) line = "OUTSIDE";
      {
        const long d = R(w, 3), e = R(w, 7);
        if (d == 1 && runAdjust > middle + e) line = "INSIDE";
      }
    }
  }
  if (R(w, 3) == 1) {
    if (p.PlayDirection == "L" || p.PlayDirection == "R") {
      line = p.PlayDirection == "L" ? "RIGHT" : "LEFT";
      if (R(w, 3) == 1) line = "OUTSIDE";
    }
    if (IsOneOf(p.OffensivePlayCall, "DIVE", "DRAW", "TRAP")) line = "INSIDE";
  }
  {
    const long a = R(w, 10);
    if (p.SpecialFormation == 4 && a < 9) {
      if (p.StrongSide == "L") line = "RIGHT";
      if (p.StrongSide == "R") line = "LEFT";
    }
  }
  // Can discard everything worked out so far, so the slant does not follow the offence's strength
  // without fail.
  if (R(w, 10) == 1) {
    line = "INSIDE";
    if (R(w, 2) == 1) {
      line = "OUTSIDE";
      if (R(w, 3) == 1) {
        line = "LEFT";
        if (R(w, 2) == 1) line = "RIGHT";
      }
    }
  }
  const int backs = BacksOf(w, p.OffenseFormationIndex);
  if (backs > 0) {
    const int j = static_cast<int>(R(w, backs));
    const int player = OffensePlayerAt(w, p.OffensiveFormation, j);
    const StatLine& real = LineOf(off, 1, player);
    if (real.RushAttempts / (real.Games + 0.1) > 15 * U(w)) {
      const std::string style = PlayerOf(off, player).RushingStyle.Get();
      if (style == "I") line = "INSIDE";
      if (style == "O") line = "OUTSIDE";
    }
  }
}

}  // namespace

void ChooseDepthAndLine(World& w) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const LongCode& call = w.game.DefensiveCall;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  // NORMAL is the default; VariedDepth is consulted only when VaryDepth says so, and the rules
  // further down apply in both cases.
  p.CoverageDepth = "NORMAL";
  if (VaryDepth(w)) p.CoverageDepth = VariedDepth(w);

  p.CoverSpread = "NORMAL";
  {
    const long a = R(w, 120), b = R(w, 3);
    // Covers the end of either half but leaves out its last 15 seconds, when the spread stays
    // NORMAL.
    if (c.HalfSecondsLeft < a + 60 && c.HalfSecondsLeft > 15 && b == 1) {
      if (m > 0) p.CoverSpread = "OUT";
      if (m < 0) p.CoverSpread = "IN";
      if (R(w, 4) == 1) {
        p.CoverSpread = "OUT";
        if (R(w, 2) == 1) p.CoverSpread = "IN";
      }
    }
  }

  // From here the order sets the priority. Third and 12 gives 36 and turns SHORT into DEEP, but
  // the goal-line distance and then the call itself can still overrule that.
  if (p.CoverageDepth == "SHORT" && D * Y > 35) p.CoverageDepth = "DEEP";
  if (R(w, 5) + 5 >= L) p.CoverageDepth = "SHORT";
  if (call == "GOALLINE") p.CoverageDepth = "SHORT";
  if (call == "PREVENT") {
    p.CoverageDepth = "DEEP";
    // Repeated here because AdjustCall can set PREVENT after the coverage type was chosen as MAN.
    p.CoverageType = "ZONE";
  }

  p.LinePlay = "NORMAL";
  const int slantLevel = Cell(DefensePlan(w).LineSlantSetting, w);
  bool slant = slantLevel >= R(w, 4);
  const Side& off = OffenseOf(w);
  // Each back who runs to one style and has enough carries gives the slant another chance against
  // the plan's level.
  for (int j = 1; j <= BacksOf(w, p.OffenseFormationIndex); ++j) {
    const int player = OffensePlayerAt(w, p.OffensiveFormation, j);
    const long a = R(w, 3), b = R(w, 200);
    const std::string style = PlayerOf(off, player).RushingStyle.Get();
    if (a == 1 && b < LineOf(off, 1, player).RushAttempts && (style == "I" || style == "O")) {
      if (slantLevel >= R(w, 4)) slant = true;
    }
  }
  // Level 0 forbids the slant whatever the tests above decided.
  if (slantLevel == 0) slant = false;
  // Replaced before Slant runs, which looks up the line's strengths by this formation number.
  if (p.DefensiveFormation < 1) p.DefensiveFormation = c.PlanBaseFormation;
  if (slant) Slant(w);
}

}  // namespace tf::coach
