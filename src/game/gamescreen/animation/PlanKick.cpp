// The kicks' plans: the kickoff with its return and coverage, the punt with its gunners, rusher,
// return and tackle, and the set-up of field goals and extra-point kicks.
//
// The tables are the driver's: X is the depth (yards from the line in the offence's direction),
// Y the lateral, frame k the kick's stage k. On a kickoff the offence's boxes are the receiving
// team (the returner in the kick's returner slot) and the defence's the kicking team (the
// kicker in slot 6); on a punt the offence is the kicking team (the punter in slot 6, who does
// not move) and the defence the receiving team (the returner in slot 1).
//
// "Chance 1/n" is RandomUpTo(n) = 1, and an even chance or a random sign is RandomUpTo(2) = 1
// for the first choice (the minus sign). A roll that stands in a condition is drawn whatever
// the condition's other tests give (every test of the condition is made, left to right); a
// roll inside a case (a kind of kick, a result, a stage of the return) only in that case.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

constexpr double kSideline = kLateralLimit;

// The last frame the tables hold a stage for.
int KickStages(int n) { return std::clamp(n, 2, kPathFrames - 1); }

double KickRoll(World& w, long n) { return static_cast<double>(Rnd(w, n)); }

bool KickOneIn(World& w, long n) { return Rnd(w, n) == 1; }

// roll n - roll n, the left draw first.
double KickSpread(World& w, long n) {
  const double a = KickRoll(w, n);
  return a - KickRoll(w, n);
}

using KickPath = AnimationPlan::Path;

// The kickoff's plan on the plan's tables: X the depths, Y the laterals.
void PlanKickoff(World& w, AnimationPlan& a, KickPath& OX, KickPath& OY, KickPath& DX, KickPath& DY) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const bool onside = p.OffensivePlayCall == "KICKONSIDE";
  const bool outOfBounds = k.KickoffOutOfBounds == "Y";
  const double spot = k.KickoffSpot;
  const double gained = static_cast<double>(p.YardsGained);
  // 1. The returner and the landing base by the kick's line.
  const int r = std::clamp(k.KickReturnerSlot, 1, 11);
  const int line = w.league.LeagueRules.KickoffLine.Get();
  const int from = line + w.penalty.KickoffPenaltyYards;
  const double base = from == 30 ? 70 : from == 35 ? 65 : from == 40 ? 60 : 100 - line;
  a.KickoffYards = k.KickoffYards;
  // 2. Where across the field it comes down.
  double lateral = KickSpread(w, 9);
  const bool wide = KickOneIn(w, 4);
  if (p.OffensivePlayCall == "KICKANGLE" || wide) {
    lateral = KickRoll(w, 5) + 10;
    if (KickOneIn(w, 2)) lateral = -lateral;
  }
  // 3. Out of bounds: shorter, at a sideline.
  if (outOfBounds) {
    const double r10 = KickRoll(w, 10);
    a.KickoffYards = base - r10 - KickRoll(w, 5);
    lateral = KickOneIn(w, 2) ? kSideline : -kSideline;
  }
  a.KickoffLandingY = lateral;
  // 4. The returner where it comes down.
  double returnerY = p.OffenseSide == 1 ? lateral - 1 : lateral + 1;
  if (outOfBounds) returnerY = std::clamp(returnerY, -kSideline, kSideline);
  OY[3][r] = returnerY;
  OX[3][r] = (100 - a.KickoffYards - spot) / 99;
  a.ReturnLateral = lateral;
  int n = 5;
  // 5. The kicker's run-up; the kick flies in stage 3.
  DY[2][6] = 0;
  DX[2][6] = DX[0][6] + p.YardsToGoal - 21 - (spot - 30);
  a.BallHolderByFrame[3] = 6;
  a.BallFlightFrame[3] = 1;
  // 6. How far up the field the coverage gets.
  const double c = gained > KickRoll(w, 10) + 25 ? KickRoll(w, 10) + 20 : gained + KickRoll(w, 5) + 5;
  // 7. The receiving team's blockers.
  for (int s = 4; s <= 11; ++s) {
    if (s == r) continue;
    if (onside) {
      OX[3][s] = (100 - a.KickoffYards - spot) / 99;
      continue;
    }
    double depth = (100 - spot) / 99 + OX[0][s] + spot - 2;
    depth -= 25 + KickRoll(w, 5);
    if (s >= 7) depth -= 3 + KickRoll(w, 3);
    OX[3][s] = depth;
    for (int stage = 4; stage <= 19; ++stage) {
      if (KickRoll(w, 2) + 5 < stage) depth += KickSpread(w, 2);
      else {
        const double r4 = KickRoll(w, 4);
        depth += r4 + KickRoll(w, 3);
      }
      OX[stage][s] = depth;
    }
  }
  // 8. The return, or the touchback.
  if (k.KickoffTouchback != "Y") {
    a.ReturnPace = 5;
    n = KickStages(w.narration.KickLineIndex - w.narration.SnapLineIndex + 2);
    a.CrowdCheerFrames = {};
    if (p.OffenseSide == 2) {
      if (KickRoll(w, 10) + 25 < gained) a.CrowdCheerFrames[1] = 5;
      if (KickRoll(w, 20) + 35 < gained) a.CrowdCheerFrames[2] = n / 2.0;
      if (KickRoll(w, 20) + 50 < gained) a.CrowdCheerFrames[3] = n - 2;
    }
    for (int stage = 4; stage <= n; ++stage) {
      a.BallHolderByFrame[stage] = r;
      OX[stage][r] = std::min(OX[stage - 1][r] + 5, gained);
      if (stage == 5) {
        if (KickOneIn(w, 5)) {
          const double cut = 7 + KickRoll(w, 3);
          a.ReturnLateral += KickOneIn(w, 2) ? -cut : cut;
        } else {
          a.ReturnLateral += KickSpread(w, 9);
        }
      } else if (stage > 5 && KickOneIn(w, 3)) {
        a.ReturnLateral += KickSpread(w, 5);
      }
      a.ReturnLateral = std::clamp(a.ReturnLateral, 2 - kSideline, kSideline - 2);
      OY[stage][r] = a.ReturnLateral;
    }
    OX[n][r] = gained;
    if (p.TouchdownFlag == "Y" && p.FumbleFlag == "N") OX[n][r] = gained + KickRoll(w, 3) + 3;
  } else {
    for (int stage = 3; stage <= 15; ++stage) OX[stage][r] = -25;
  }
  a.AnimationFrameCount = n;
  // 9. Who makes the tackle and who closes in; the kicker stays out of it.
  const auto pick = [&w] {
    const int slot = static_cast<int>(Rnd(w, 10));
    return slot == 6 ? 11 : slot;
  };
  a.TacklerSlot = pick();
  for (int j = 1; j <= 4; ++j) a.ConvergingDefenderSlots[j] = pick();
  if (gained > KickRoll(w, 40) + 30) {
    for (int j = 1; j <= 2; ++j) {
      if (KickOneIn(w, 3)) a.ConvergingDefenderSlots[j] = 0;
      if (KickOneIn(w, 3)) a.ConvergingDefenderSlots[2] = 0;
    }
  }
  if (onside) a.ConvergingDefenderSlots = {};
  const auto converging = [&a](int s) {
    for (int j = 1; j <= 4; ++j)
      if (a.ConvergingDefenderSlots[j] == s) return true;
    return false;
  };
  // 10. The coverage's line.
  for (int s = 1; s <= 11; ++s) {
    if (s == 6) {
      DX[3][6] = 10 + c;
      continue;
    }
    DX[3][s] = c + KickSpread(w, 7);
    DY[3][s] = DY[0][s];
  }
  // 11. The coverage closes in on the returner.
  for (int stage = 4; stage <= n - 1; ++stage) {
    for (int s = 1; s <= 11; ++s) {
      if (s == 6) continue;
      DX[stage][s] = DX[stage - 1][s] - KickRoll(w, 3) + KickRoll(w, 3);
      DY[stage][s] = DY[stage - 1][s];
      const bool hunter = s == a.TacklerSlot || converging(s);
      const bool another = KickOneIn(w, 3);
      const bool closes = KickOneIn(w, 3);
      if ((hunter || another) && closes) DY[stage][s] = (2 * DY[stage][s] + OY[stage][r]) / 3;
      const double late = KickRoll(w, 4);
      if (hunter && late + 8 < stage) DX[stage][s] = c + (a.ReturnPace - 1) * (stage - 6) - 3 - KickRoll(w, 3);
    }
  }
  // 12. The converging players end at the returner.
  for (int j = 1; j <= 4; ++j) {
    const int s = a.ConvergingDefenderSlots[j];
    if (s == 0) continue;
    const double r5 = KickRoll(w, 5);
    DX[n][s] = gained + (a.KickoffYards - base) + r5 - KickRoll(w, 5);
  }
  // 13. The tackle.
  if (p.TouchdownFlag != "Y" && a.TacklerSlot >= 1) {
    DX[n][a.TacklerSlot] = gained + 1;
    for (int stage = std::max(n - 2, 1); stage <= n; ++stage) DY[stage][a.TacklerSlot] = OY[stage][r];
  }
  // 14.
  a.BallCarrierSlot = r;
  if (p.FumbleFlag != "N") a.FumbleFrame = std::max(n - 3, 2);
}

// The punt's plan on the plan's tables.
void PlanPunt(World& w, AnimationPlan& a, KickPath& OX, KickPath& OY, KickPath& DX, KickPath& DY) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const ShortCode& result = k.KickResult;
  const bool blocked = result == "BK";
  const double punt = k.PuntYards;
  const double returned = k.KickReturnYards;
  // 1. The blocker and the net.
  const int blocker = blocked ? static_cast<int>(Rnd(w, 5)) + 2 : 0;
  const double net = punt - returned;
  // 2. Where across the field it comes down.
  double lateral = KickSpread(w, 13);
  const bool wide = KickOneIn(w, 4);
  if (p.OffensivePlayCall == "PUNTSIDELINE" || wide) {
    lateral = KickRoll(w, 5) + 10;
    if (KickOneIn(w, 2)) lateral = -KickRoll(w, 5) - 10;
  }
  // 3. Out of bounds: over the sideline on the side of the ball's hash.
  if (result == "OB") {
    lateral = KickOneIn(w, 2) ? -kSideline - 1 : kSideline + 1;
    const char hash = p.BallHashSpot.empty() ? ' ' : p.BallHashSpot.Text()[0];
    const char right = p.OffenseSide == 1 ? 'R' : 'L';
    const char left = p.OffenseSide == 1 ? 'L' : 'R';
    if (hash == right) lateral = kSideline + 1;
    if (hash == left) lateral = -kSideline - 1;
  }
  if (blocked) lateral = 0;
  a.PuntLandingY = lateral;
  // 4.
  int n = 5;
  a.BallFlightFrame[3] = 1;
  // 5. A blocked punt: the blocker comes through and the ball goes back.
  if (blocked) {
    n = 4;
    a.BallHolderByFrame[4] = blocker;
    DY[3][blocker] = 0;
    DX[3][blocker] = -5 - KickRoll(w, 3);
    DY[4][blocker] = 0;
    DX[4][blocker] = -15;
    a.AnimationFrameCount = n;
    if (p.FumbleFlag != "N") a.FumbleFrame = std::max(n - 3, 2);
    return;
  }
  // 6.1 The returner under the ball.
  DX[3][1] = punt + a.BoxWidthYards;
  // 6.2 A rusher; a free kick after a safety has none.
  if (p.SafetyFlag != "Y") {
    const int rusher = static_cast<int>(Rnd(w, 5)) + 6;
    DY[3][rusher] = 0;
    DX[3][rusher] = -3 - KickRoll(w, 4);
  }
  a.BallHolderByFrame[4] = 1;
  // 6.3 The kicking team's tackler.
  a.TacklerSlot = KickOneIn(w, 2) ? 2 : 4;
  if (KickOneIn(w, 10)) {
    a.TacklerSlot = static_cast<int>(Rnd(w, 11));
    if (a.TacklerSlot == 6) a.TacklerSlot = 1;
  }
  const int t = a.TacklerSlot;
  // 6.4 The coverage's release and run downfield; the gunners (slots 2 and 4) go deepest.
  const double C = std::max(punt * 0.8, 20.0);
  for (int s = 1; s <= 11; ++s) {
    if (s == 6) continue;
    const bool gunner = s == 2 || s == 4;
    const double r2 = KickRoll(w, 2);
    OY[2][s] = std::clamp(r2 - OY[0][s] - KickRoll(w, 2), -15.0, 15.0);
    const double r7 = KickRoll(w, 7);
    OY[3][s] = std::clamp(r7 - OY[0][s] - KickRoll(w, 7), -11.0, 11.0);
    OX[2][s] = s <= 2 ? KickRoll(w, 3) + 10 : KickSpread(w, 5);
    if (gunner) {
      const double r10 = KickRoll(w, 10);
      OX[3][s] = C - r10 + KickRoll(w, 3);
    } else if (s == 9) {
      const double r10 = KickRoll(w, 10);
      OX[3][s] = C - r10 - KickRoll(w, 5);
    } else {
      OX[3][s] = KickRoll(w, 15) + 15;
    }
    OX[4][s] = OX[3][s] + KickRoll(w, 2) + (gunner ? 2 : 0);
    OX[5][s] = OX[4][s] + KickRoll(w, 2) + (gunner ? 2 : 0);
  }
  // 6.5 Lanes: the gunners, and a third of the others, drift toward the punt on its side.
  for (int s = 1; s <= 11; ++s) {
    if (s == 6) continue;
    const bool another = KickOneIn(w, 3);
    if (!(s == 2 || s == 4 || another)) continue;
    if ((lateral >= 0 && OY[3][s] >= 0) || (lateral < 0 && OY[3][s] < 0)) {
      OY[4][s] = 0.3 * lateral + 0.7 * OY[3][s];
      OY[5][s] = 0.3 * lateral + 0.7 * OY[4][s];
    }
  }
  OY[4][t] = (lateral + OY[3][t]) / 2;
  OY[5][t] = (lateral + OY[4][t]) / 2;
  // 6.6 The return team's jammers shadow the gunners off the line.
  for (const int s : {2, 4}) {
    DX[2][s] = OX[2][s] + KickSpread(w, 3);
    DY[2][s] = OY[2][s] + KickSpread(w, 2);
  }
  // 6.7 Every other man of the return team marks his number on the kicking team.
  for (int s = 2; s <= 11; ++s) {
    if (s == 6) continue;
    DX[3][s] = OX[3][s] + KickSpread(w, 5) - (returned >= 11 ? 3 : 0);
    DY[3][s] = OY[3][s] + KickSpread(w, 3);
  }
  // 6.8 - 6.9 The touchback, the fair catch and out of bounds, or the return.
  if (result == "TB") {
    DX[3][1] = 95 - p.YardsToGoal;
    n = 3;
  } else if (result != "OB" && result != "FC") {
    a.ReturnPace = 3;
    n = KickStages(static_cast<int>(std::fabs(returned) / 3) + 6);
    a.HandoffFrame = 4;
    for (int stage = 4; stage <= n; ++stage) {
      a.BallHolderByFrame[stage] = 1;
      DX[stage][1] = std::max(DX[stage - 1][1] - 3, net);
    }
    a.CrowdCheerFrames = {};
    if (p.DefenseSide == 2) {
      if (KickRoll(w, 10) + 10 < returned) a.CrowdCheerFrames[1] = 5;
      if (KickRoll(w, 20) + 25 < returned) a.CrowdCheerFrames[2] = n / 2.0;
      if (KickRoll(w, 20) + 40 < returned) a.CrowdCheerFrames[3] = n - 2;
    }
    DY[3][1] = 0.4 + lateral;
    for (int stage = 4; stage <= n; ++stage) {
      double y = DY[stage - 1][1];
      if (stage < KickRoll(w, 3) + 3) y += KickSpread(w, 5);
      else if (!(KickRoll(w, 3) + 7 < stage)) y += KickSpread(w, 3);
      DY[stage][1] = y;
    }
    a.BallCarrierSlot = 1;
    for (int stage = n; stage >= 4; --stage) {
      if (DX[stage][1] == kNoPlan && DY[stage][1] != kNoPlan) DX[stage][1] = DX[stage - 1][1];
      if (DY[stage][1] == kNoPlan && DX[stage][1] != kNoPlan) DY[stage][1] = DY[stage - 1][1];
    }
  }
  a.AnimationFrameCount = n;
  // 6.10 The tackler closes on the returner: halfway between where the returner stands in the
  // two stages before the last. A returner who does not move (a fair catch, a punt out of
  // bounds) stands where he last was, so the tackler runs to him, not to the no-plan mark.
  if (n > 4) {
    const auto midway = [](const KickPath& path, int f) {
      const double a1 = AtOrBefore(path, f - 1, 1);
      const double a2 = AtOrBefore(path, f, 1);
      return a1 == kNoPlan || a2 == kNoPlan ? kNoPlan : (a1 + a2) / 2;
    };
    if (const double x = midway(DX, n - 1); x != kNoPlan) OX[n - 1][t] = x;
    if (const double y = midway(DY, n - 1); y != kNoPlan) OY[n - 1][t] = y;
  }
  if (result == "RET" && p.TouchdownFlag != "Y") {
    OX[n][t] = DX[n][1] + 1;
    OY[n][t] = DY[n][1] + 1;
  }
  // 6.11
  if (p.FumbleFlag != "N") a.FumbleFrame = std::max(n - 3, 2);
}

}  // namespace

void BuildKickoffPaths(World& w) {
  AnimationPlan& a = PlanOf(w);
  PlanKickoff(w, a, a.OffensePathX, a.OffensePathY, a.DefensePathX, a.DefensePathY);
}

void BuildPuntPaths(World& w) {
  AnimationPlan& a = PlanOf(w);
  PlanPunt(w, a, a.OffensePathX, a.OffensePathY, a.DefensePathX, a.DefensePathY);
}

void SetupKickPaths(World& w) {
  AnimationPlan& a = PlanOf(w);
  const PlayState& p = w.play;
  const int s = w.narration.SnapLineIndex;
  const int n = KickStages(w.narration.KickLineIndex - s + 2);
  a.AnimationFrameCount = n;
  for (int f = 3; f <= 5; ++f) a.BallHolderByFrame[f] = 1;
  a.BallFlightFrame[3] = 1;
  // The holder kneels a yard further over in the older game.
  const double era = w.sides[p.OffenseSide].SideTeamHeader.SeasonYear <= 1975 ? -1 : 0;
  const auto at = [](int stage) { return stage >= 0 && stage <= kPathFrames; };
  if (at(s)) a.OffensePathY[s][6] = era;
  if (p.PlayCategory == 4) {
    a.OffensePathY[2][6] = era;
    a.OffensePathX[2][6] = -5;
    if (at(s - 1)) a.OffensePathY[s - 1][6] = era, a.OffensePathX[s - 1][6] = -5;
    if (at(s)) a.OffensePathX[s][6] = -5;
  } else {
    const double depth = -13.0 * w.league.LeagueRules.XpKickLine.Get() - 5;
    if (at(s - 1)) a.OffensePathY[s - 1][6] = era, a.OffensePathX[s - 1][6] = depth;
    if (at(s)) a.OffensePathX[s][6] = depth;
  }
  if (p.FumbleFlag != "N" || w.kick.FieldGoalResult == "F") a.FumbleFrame = n;
  if (p.PlayCategory == 4)
    for (int slot = 1; slot <= 6; ++slot) a.DefensePathX[2][slot] = -static_cast<double>(Rnd(w, Rnd(w, 2)));
}

}  // namespace tf
