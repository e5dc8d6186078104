// The last stage of the defensive call: the late prevent, the style, the depth near the goal
// and at the end of a half, empty backfields and dime packages, late blitz limits, key against
// doubles; then, after the coverage assignment, run support, the blitz option, the coverage
// tightness, the quarterback spy, the end and linebacker swaps, the blowout refill and the
// final checks.

#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/DefenseSteps.h"
#include "game/rosters/Lineups.h"

namespace tf::coach {
namespace {

// A bound on the quarterback-spy search: every try ends it one time in twenty, so it never
// comes near this; it keeps a source that never ends it from holding the call.
constexpr int kSpyTries = 10000;

void ClearBlitz(World& w) {
  w.play.BlitzerCount = 0;
  w.play.Blitzing.Clear();
}

void ClearDoubles(World& w) { w.play.DoubleCoveredReceivers.Clear(); }

void LatePrevent(World& w) {
  PlayState& p = w.play;
  const long a = R(w, 15), b = R(w, 20);
  if (w.game.ScoreMargin > 0 && p.Quarter == 4 && p.YardsToGoal >= a + 30 && w.coach.MinSnapSeconds < b + 20) {
    w.game.DefensiveCall = "PREVENT";
    p.CoverageDepth = "DEEP";
    ClearBlitz(w);
  }
}

void Style(World& w) {
  PlayState& p = w.play;
  GamePlanRecord& plan = DefensePlan(w);
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  const long G = w.coach.GameSecondsLeft, S = w.coach.MinSnapSeconds;
  LongCode& style = p.DefensiveStyle;
  style = "NORMAL";
  if (p.Quarter == 4) {
    if (G < R(w, 600) + 120) {
      {
        const long a = R(w, 3);
        if (m < -14 && a == 1) style = "AGGRESSIVE";
      }
      {
        const long a = R(w, 3);
        if (m < -7 && a == 1) style = "AGGRESSIVE";
      }
      {
        const long a = R(w, 5);
        if (m > 14 && a == 1) style = "CONSERVATIVE";
      }
      const long a = R(w, 5);
      if (m > 7 && a == 1) style = "CONSERVATIVE";
    }
  } else {
    if (R(w, 125) == 1) style = "CONSERVATIVE";
    if (R(w, 125) == 1) style = "AGGRESSIVE";
    const long a = R(w, 200);
    if ((S < 120 && p.Quarter == 2) || G < a + 100) {
      {
        const long b = R(w, 25);
        if (m < 7 && b == 1) style = "AGGRESSIVE";
      }
      const long b = R(w, 25);
      if (m > 6 && b == 1) style = "CONSERVATIVE";
    }
  }
  // Back to the normal style where the field, the yardage or the plan's levels say so.
  {
    const long a = R(w, 10);
    if (style == "CONSERVATIVE" && L < a + 10) style = "NORMAL";
  }
  {
    const long a = R(w, 5);
    if (style == "AGGRESSIVE" && Y >= a + 11) style = "NORMAL";
  }
  if (style == "AGGRESSIVE" && D > 2 && Y > 9) style = "NORMAL";
  {
    const long a = R(w, 4);
    if (style == "AGGRESSIVE" && Cell(plan.AggressiveSetting, w) < a) style = "NORMAL";
  }
  const long a = R(w, 4);
  if (style == "CONSERVATIVE" && Cell(plan.ConservativeSetting, w) < a) style = "NORMAL";
}

// Rules 8 and 9: from a short depth back to normal or deep by the field left.
void DeepByField(PlayState& p, long S, int L) {
  p.CoverageDepth = "NORMAL";
  if ((S < 30 && L > 19) || (S < 45 && L > 39) || (S < 60 && L > 59) || L > 79) p.CoverageDepth = "DEEP";
}

// Rule 24: a linebacker who does not blitz spies on a running quarterback.
void QuarterbackSpy(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const Side& def = DefenseOf(w);
  const StatLine& qb = LineOf(off, 1, OffensePlayerAt(w, p.OffensiveFormation, 6));
  const double A1 = qb.RushYards / (qb.RushAttempts + 1.0);
  const double C1 = qb.RushAttempts / (qb.Games + 1.0);
  const int s = Cell(DefensePlan(w).QbSpySetting, w);
  int K = 0;
  {
    const double u = U(w), u2 = U(w);
    if (s != 0 && A1 > 3 + 2 * u && C1 > 2 + 3 * u2) {
      if (s >= R(w, 4)) K = 1;
      {
        const double v = U(w);
        const long a = R(w, 4);
        if (A1 > 4 + 3 * v && s >= a) K = 1;
      }
      const double v = U(w), v2 = U(w);
      const long a = R(w, 4);
      if (A1 > 4 + 3 * v && C1 > 2 + 3 * v2 && s >= a) K = 1;
    }
  }
  const int base = p.CurrentFormationIndex;
  const long a = R(w, 2), b = R(w, 3), c = R(w, 4);
  if (!((K == 1 || w.game.DefensiveCall != "RUN" || a == 1) && DefensiveBacksOf(w, base) > 3 &&
        LinebackersOf(w, base) > 1 && b >= p.BlitzerCount && (s >= c || K == 1)))
    return;
  const long d = R(w, 7), e = R(w, 4), f = R(w, 4);
  if (!(A1 > d + 3 || (C1 > e + 3 && A1 > f + 3))) return;
  // The slot's position is that of the formation the players stand in now, which the late
  // rules may have changed after the blitzers were chosen.
  const int chosen = DefenseBase(w, p.DefensiveFormation);
  for (int tries = 0; tries < kSpyTries; ++tries) {
    const int j = static_cast<int>(R(w, 11));
    const ShortCode position = DefenseSlotPosition(w, chosen, j);
    const int player = DefensePlayerAt(w, p.DefensiveFormation, j);
    int spy = 0;
    if (IsOneOf(position, "LB", "OLB", "ILB") && player >= 1 && player <= kPlayersPerTeam && p.Blitzing[player] == 0) {
      const int level = def.PlayerUsage[player].QBSpy;
      if (level * level * level >= R(w, 27)) spy = player;
    }
    // A one-in-twenty end of the search leaves no spy, even one found in the same try.
    if (R(w, 20) == 1) return;
    if (spy != 0) {
      p.QbSpyPlayer[p.DefenseSide] = spy;
      return;
    }
  }
}

// The five rating tests that make a swap of two players likelier or less likely.
void RatingTests(World& w, double& Z, int ra, int rb) {
  if (ra + R(w, 2) == rb) Z *= 0.5;
  if (ra == rb + R(w, 2)) Z *= 0.5;
  if (ra == rb) Z *= 0.2;
  if (ra + R(w, 2) + 2 < rb) Z *= 2;
  if (rb + R(w, 2) + 2 < ra) Z *= 2;
}

// Two players of the called lineup change places (their slot-by-player entries with them).
void SwapSlots(World& w, int slotA, int slotB) {
  PlayState& p = w.play;
  Side& def = DefenseOf(w);
  auto& lineup = def.DefenseLineups[p.DefensiveFormation];
  const int a = lineup[slotA], b = lineup[slotB];
  lineup[slotA] = b;
  lineup[slotB] = a;
  auto& bySlot = def.DefenseSlotByPlayer[p.DefensiveFormation];
  if (a >= 1 && a <= kPlayersPerTeam) bySlot[a] = slotB;
  if (b >= 1 && b <= kPlayersPerTeam) bySlot[b] = slotA;
  p.DefenseDisplayChanged = 1;
}

int OverallRating(const World& w, int slot) {
  return ExtraOf(DefenseOf(w), DefensePlayerAt(w, w.play.DefensiveFormation, slot)).TotalDefense;
}

// Rules 26 to 28: the ends and the outside linebackers trade places.
void Swaps(World& w) {
  PlayState& p = w.play;
  GamePlanRecord& plan = DefensePlan(w);
  const Side& off = OffenseOf(w);
  const int F = p.DefensiveFormation;
  const int side = p.DefenseSide;
  auto blocking = [&](int slot) { return ExtraOf(off, OffensePlayerAt(w, p.OffensiveFormation, slot)).RunBlock.Get(); };
  const int W = blocking(7) + blocking(8);
  const int V = blocking(11) + blocking(10);
  double Z = 10;
  if (W > V + R(w, 3)) Z += 10;
  if (W > V + 3 + R(w, 3)) Z += 10;
  if (W > V + 6 + R(w, 3)) Z += 10;
  if (V > W + R(w, 3)) Z += 10;
  if (V > W + 3 + R(w, 3)) Z += 10;
  if (V > W + 6 + R(w, 3)) Z += 10;
  const bool free = p.OffenseTempo != 1 && p.NoHuddle == "N" && w.game.BlowoutFlag != "Y";
  if (Cell(plan.SwapEndsSetting, w) >= R(w, 10) && free && F >= 1 && F <= 16) {
    int& mark = p.DefensiveEndsSwapped[side][F];
    if (mark == 1) {
      if (R(w, 3) == 1) {
        mark = 0;
        SwapSlots(w, 1, 2);
      }
    } else {
      RatingTests(w, Z, OverallRating(w, 1), OverallRating(w, 2));
      if (R(w, 100) <= Z) {
        mark = 1;
        SwapSlots(w, 1, 2);
      }
    }
  }
  p.CurrentFormationIndex = DefenseBase(w, F);
  const int n = LinemenOf(w, p.CurrentFormationIndex);
  const int l = LinebackersOf(w, p.CurrentFormationIndex);
  if (Cell(plan.SwapOutsideLinebackersSetting, w) >= R(w, 10) && free && F >= 1 && F <= 16 && l > 0) {
    int& mark = p.OutsideLinebackersSwapped[side][F];
    if (mark != 1) {
      RatingTests(w, Z, OverallRating(w, n + 1), OverallRating(w, n + l));
      if (R(w, 100) <= Z) {
        mark = 1;
        SwapSlots(w, n + 1, n + l);
      }
    } else if (R(w, 3) == 1) {
      mark = 0;
      SwapSlots(w, n + 1, n + l);
    }
  }
}

}  // namespace

void LateRules(World& w) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  LongCode& call = w.game.DefensiveCall;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal, m = w.game.ScoreMargin;
  const int A = std::abs(w.game.Score[1] - w.game.Score[2]);
  const long S = c.MinSnapSeconds;
  const int season = SeasonOf(DefenseOf(w));
  int& F = p.DefensiveFormation;
  const auto& used = c.PlanFormationsUsed;

  LatePrevent(w);
  Style(w);
  {
    const long a = R(w, 10);
    if (p.CoverageDepth == "DEEP" && L < a + 11) p.CoverageDepth = "NORMAL";
  }
  if (call == "PREVENT" && L < 30) call = "PASS";
  if (BacksOf(w, p.OffenseFormationIndex) - p.RbWideFlags[1] - p.RbWideFlags[2] < 1) {
    auto toNickel = [&] {
      if (F > 10) F = 4;
      if (F == 4 && used[4] == 0) F = 1;
    };
    if (call == "RUN") {
      call = "BASIC";
      if (R(w, 2) == 1) {
        call = "PASS";
        toNickel();
      }
    }
    // The second test reads the call as the first left it, so a run call turned basic gets a
    // second chance of becoming a pass; its draw is made whatever the call.
    const long a = R(w, 2);
    if (IsOneOf(call, "BASIC", "KEY", "DOUBLE") && a == 1) {
      toNickel();
      call = "PASS";
    }
  }
  LatePrevent(w);
  {
    const long a = R(w, 2), b = R(w, 10);
    if (a == 1 && L < b + 3) p.CoverageDepth = "SHORT";
  }
  {
    const long a = R(w, 2), b = R(w, 50), d = R(w, 2);
    if (a == 1 && L < b + 10 && d >= Y && D > 2) p.CoverageDepth = "SHORT";
  }
  const bool shortDepth = p.CoverageDepth == "SHORT" || p.CoverageDepth == "TIGHT";
  {
    const long a = R(w, 30);
    if (shortDepth && p.Quarter == 2 && S <= a + 60 && L > 19) DeepByField(p, S, L);
  }
  {
    const long a = R(w, 30);
    if ((p.CoverageDepth == "SHORT" || p.CoverageDepth == "TIGHT") && p.Quarter == 4 && m > 0 && S <= a + 60 && L > 19) {
      if (call == "RUN") call = "BASIC";
      DeepByField(p, S, L);
    }
  }
  if (call == "PREVENT" && F >= 4 && F <= 7 && season > 1977) {
    {
      const long a = R(w, 2);
      if (D > 2 && Y > 9 && a == 1) F = static_cast<int>(R(w, 2)) + 7;
    }
    const long a = R(w, 5), b = R(w, 2);
    if (Y >= a + 15 && b == 1) F = 10;
  }
  if (F >= 4 && F <= 10 && p.Quarter == 2 && S < 30 && L > 50 && Y > 9) F = static_cast<int>(R(w, 2)) + 8;
  if (F >= 4 && F <= 10 && p.Quarter == 2 && S < 10 && L > 50) F = static_cast<int>(R(w, 3)) + 7;
  F = PlanFallback(w, F);
  if (p.Quarter == 4 && S < 60 && m < 0) {
    if (L > 40) p.BlitzerCount = 0;
    const long a = R(w, 30);
    if (L > 20 && S < a + 30) p.BlitzerCount = 0;
    p.BlitzOption = 0;
  }
  if (p.BlitzerCount == 0) p.Blitzing.Clear();
  if (p.CoverageType == "MAN") {
    if (p.CoverageDepth == "SHORT") p.CoverageDepth = "TIGHT";
    if (p.CoverageDepth == "DEEP") p.CoverageDepth = "LOOSE";
  }
  if (call == "RUN" || call == "GOALLINE") ClearDoubles(w);
  if (call == "PASS" || call == "PREVENT") p.KeyedRunner = 0;
  {
    const long a = R(w, 3);
    if (D > 2 && Y >= a + 3) p.KeyedRunner = 0;
  }
  if (Y > 10) p.KeyedRunner = 0;
  if (m > 21 && p.Quarter > 3) p.KeyedRunner = 0;
  if (m < -21 && p.Quarter > 3) ClearDoubles(w);
  {
    const long a = R(w, 2);
    if (m < -8 && p.Quarter == 4 && S < 120 && a == 1) ClearDoubles(w);
  }
  if (A > 8 && p.Quarter == 4 && S < 60) ClearDoubles(w);
  bool doubled = false;
  for (int k = 1; k <= 5; ++k)
    if (p.DoubleCoveredReceivers[k] != 0) doubled = true;
  if (doubled && p.KeyedRunner > 0) {
    int K = 0;
    {
      const long a = R(w, 2), b = R(w, 3);
      if (a == 1 && b >= Y) K = 1;
    }
    if (Y == 0) K = 1;
    {
      const long a = R(w, 4);
      if (D == 1 && Y < 11 && a == 1) K = 1;
    }
    const long draw = R(w, 2);
    if (BacksOf(w, p.OffenseFormationIndex) == 1 && draw == 1) {
      const StatLine& real = LineOf(OffenseOf(w), 1, OffensePlayerAt(w, p.OffensiveFormation, 1));
      if (real.RushAttempts / (real.Games + 1.0) > R(w, 10) + 10) K = 1;
      const double u = U(w);
      const long a = R(w, 100);
      if (real.RushYards / (real.RushAttempts + 1.0) > 3.5 + 2 * u && a < real.RushAttempts) K = 1;
    }
    if (K == 1) ClearDoubles(w);
    else p.KeyedRunner = 0;
  }
  p.CornerbacksSwapped[p.DefenseSide] = 0;
  if (Cell(DefensePlan(w).SwapCornersSetting, w) >= R(w, 10)) {
    p.CornerbacksSwapped[p.DefenseSide] = 1;
    p.DefenseDisplayChanged = 1;
  }
  if (season <= 1985) p.CornerbacksSwapped[p.DefenseSide] = 0;
}

void AfterCoverage(World& w) {
  PlayState& p = w.play;
  const LongCode& call = w.game.DefensiveCall;
  const int D = p.Down, Y = p.YardsToGo, L = p.YardsToGoal;
  // Every draw of a rule is made whenever the rule is reached, whatever its other tests say:
  // the free safety, the call, the down and the depth decide only what the draws do.
  {
    const long a = R(w, 4), b = R(w, 2);
    if (p.FreeSafetyLineupSlot > 0 && a == 1 && (call == "RUN" || (call == "BASIC" && b == 1))) {
      const long first = R(w, 10), second = R(w, 6), late = R(w, 2);
      if (D == 1 && first >= Y) p.RunSupportOn = 1;
      if (D == 2 && second >= Y) p.RunSupportOn = 1;
      if ((D == 3 || D == 4) && late >= Y) p.RunSupportOn = 1;
      if (R(w, 50) + 50 < L) p.RunSupportOn = 0;
    }
  }
  if (R(w, 4) == 1) p.BlitzOption = 1;
  p.CoverageTightness = 0;
  if (R(w, 10) == 1) {
    const ShortCode& depth = p.CoverageDepth;
    const long tight = R(w, 7), normal = R(w, 7), deep = R(w, 7);
    if ((depth == "TIGHT" || depth == "SHORT") && tight == 1) p.CoverageTightness = 2;
    if (depth == "NORMAL" && normal >= Y) p.CoverageTightness = 1;
    if ((depth == "DEEP" || depth == "LOOSE") && Y >= deep + 10) p.CoverageTightness = 3;
  }
  if (w.game.AudiblesLeft[p.OffenseSide] == 0) {
    p.BlitzOption = 0;
    p.CoverageTightness = 0;
  }
  QuarterbackSpy(w);
  if (p.DefensiveFormation > 16) p.DefensiveFormation = p.PriorDefenseFormation;
  Swaps(w);

  const bool computer = DefenseOf(w).SideCoachType == "C";
  const int F = p.DefensiveFormation;
  if (p.OffenseTempo != 1 && p.NoHuddle == "N" && w.game.BlowoutFlag == "Y" && w.game.DrivePlays == 0 && computer &&
      F >= 1 && F <= 16) {
    ClearBlitz(w);
    Side& def = DefenseOf(w);
    auto& lineup = def.DefenseLineups[F];
    auto& bySlot = def.DefenseSlotByPlayer[F];
    for (int slot = 1; slot <= 11; ++slot) {
      const int player = lineup[slot];
      if (player < 1 || player > kPlayersPerTeam) continue;
      const int s = bySlot[player];
      if (s >= 1 && s <= 11) {
        lineup[s] = 0;
        bySlot[player] = 0;
      }
    }
    w.scratch.LoopSide = p.DefenseSide;
    w.scratch.TeamNumber = def.SideTeamNumber;
    AutofillDefense(w);
  }
  LongCode& finalCall = w.game.DefensiveCall;
  if (finalCall == "DOUBLE" && p.DoubledReceiverCount == 0) finalCall = "BASIC";
  if (finalCall == "KEY" && p.KeyedRunner == 0) finalCall = "BASIC";
  if (p.LinePlay != "NORMAL") p.DefenseDisplayChanged = 1;
  if (p.CoverageDepth != "NORMAL") p.DefenseDisplayChanged = 1;
}

}  // namespace tf::coach
