// The offence's formation: strong side and direction, the plan's platoon for the situation,
// the personnel and league checks, the substitutions, and the special backfield and
// split-wide options.

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/OffenseSteps.h"

namespace tf::coach {
namespace {

constexpr int kOffenseFormations = 13;
constexpr int kBlowoutFormation = 13;
constexpr int kEligibilityRounds = 50;

bool IsOffenseFormation(int f) { return f >= 1 && f <= kOffenseFormations; }

// The plan's base formation, 1 when the plan holds none.
int BaseFormation(World& w) {
  const int base = OffensePlan(w).BaseOffenseFormation;
  return IsOffenseFormation(base) ? base : 1;
}

// A plan cell that names no offensive formation stands for the base formation, so no table of
// the play is read outside its bounds.
int Sane(World& w, int f) { return IsOffenseFormation(f) ? f : BaseFormation(w); }

int RealReceptions(World& w, int formation, int slot) {
  const Side& off = OffenseOf(w);
  return LineOf(off, 1, OffensePlayerAt(w, formation, slot)).Receptions;
}

bool Eligible(const World& w, int f) { return w.league.LeagueRules.EligibleOffFormations[f] != 0; }

// Step 9: step down to a formation the league allows; after 50 rounds the highest allowed of
// 1..12. A league that allows none of them keeps the formation the search stopped at.
int MakeEligible(World& w, int f) {
  int rounds = 0;
  while (!Eligible(w, f)) {
    ++rounds;
    if (rounds > kEligibilityRounds) {
      for (int g = 12; g >= 1; --g) {
        if (Eligible(w, g)) return g;
      }
      return f;
    }
    if (f == 4 || f == 9) f = BaseFormation(w);
    else if ((f >= 5 && f <= 8) || (f >= 10 && f <= 12)) f = f - 1;
  }
  return f;
}

// Step 12: the two-back, three-back, trips and direct-snap sets.
void SpecialBackfield(World& w) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  int special = 0;
  if (backs == 2) {
    special = plan.DefaultTwoBackSet;
    if (Cell(plan.OtherTwoBackSetting, w) >= R(w, 12)) special = special == 0 ? 1 : 0;
  } else if (backs == 3) {
    const int set = plan.FullHouseBackfield;
    if (set == 1) special = 8;
    if (set == 2) special = 7;
    if (set == 3) special = 9;
  }
  if (ReceiversOf(w, p.CurrentFormationIndex) == 3) {
    const long a = R(w, 7), b = R(w, 10);
    if (p.YardsToGo > a + 8 && b == 1) {
      special = 2;
      p.StrongSide = "R";
      if (R(w, 2) == 1) {
        special = 3;
        p.StrongSide = "L";
      }
    }
  }
  if (plan.DirectSnapOffense == 1) special = 7;
  p.SpecialFormation = special;
  if (special != 0) p.LineupChanged = "Y";
}

// Steps 13 and 14: a back or tight ends split wide.
void SplitWide(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const int receivers = ReceiversOf(w, p.CurrentFormationIndex);
  const int trailing = w.game.Score[p.DefenseSide] - w.game.Score[p.OffenseSide];
  {
    const long a = R(w, 10), b = R(w, 2);
    if (p.Down * p.YardsToGo > a + 20 && trailing > 0 && backs >= b) {
      for (int k = 1; k <= 2 && k <= backs; ++k) {
        const int player = OffensePlayerAt(w, p.OffensiveFormation, k);
        const int level = UsageOf(off, player).RbTeSplitWide;
        const long first = R(w, 30), second = R(w, 30);
        if (level * level >= first || level * level >= second) {
          p.RbWideFlags[k] = 1;
          p.RbWidePlayers[k] = player;
          p.LineupChanged = "Y";
          break;
        }
      }
    }
  }
  if (TightEndsOf(w, p.CurrentFormationIndex) > 0) {
    for (int slot = backs + receivers + 1; slot <= 5; ++slot) {
      const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
      const int level = UsageOf(off, player).RbTeSplitWide;
      if (level * level >= R(w, 12)) {
        const int k = slot - backs - receivers;
        if (k <= 3) {
          p.TeWideFlags[k] = 1;
          p.TeWidePlayers[k] = player;
        }
        p.LineupChanged = "Y";
      }
    }
  }
}

}  // namespace

void ChooseStrongSide(World& w) {
  PlayState& p = w.play;
  const ShortCode old = p.StrongSide;
  p.StrongSide = R(w, 2) == 1 ? "L" : "R";
  p.PlayDirection = p.StrongSide;
  if (p.StrongSide != old) p.LineupChanged = "Y";
  if (Cell(OffensePlan(w).RunWeakSetting, w) >= R(w, 100)) p.PlayDirection = p.StrongSide == "R" ? "L" : "R";
  p.PreviousOffensiveFormation = p.OffensiveFormation;
}

void ChooseFormation(World& w) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const int side = p.OffenseSide;
  int f = Sane(w, plan.OffPlatoons[R(w, 5)].At(w.coach.PlanToGo, w.coach.PlanDown));

  if ((f == 1 || f == 2) && plan.RotateFlexOffenses == 1) {
    const int last = p.LastCustomOffFormation[side];
    f = last == 1 ? 2 : 1;
    if (w.game.DrivePlays > 0 && last > 0) f = last;
  }

  {
    const long draw = R(w, 3);
    const bool goalLine = draw >= p.YardsToGoal && p.YardsToGo <= 1;
    const bool lastSnaps = p.Down < 3 && p.YardsToGoal < 4 && w.coach.SnapSecondsLeft < 60;
    const int special = SpecialCell(plan.OffSpecialPlatoon, w);
    if (!goalLine && !lastSnaps && special != 0) f = Sane(w, special);
  }

  if (f == 5 && RealReceptions(w, 5, 5) < 5) f = 4;
  if (f == 4 && RealReceptions(w, 4, 4) < 5) f = 1;
  if (f == 8 && RealReceptions(w, 8, 5) <= 3) f = 6;
  if ((f == 6 || f == 7) && RealReceptions(w, f, 5) <= 3) f = 4;

  const int lead = w.game.Score[side] - w.game.Score[p.DefenseSide];
  if (w.game.BlowoutFlag == "Y" && OffenseOf(w).SideCoachType == "C" && lead >= 26) f = kBlowoutFormation;
  if (w.coach.GameSecondsLeft < 40 && lead >= 9) f = 1;
  if (w.coach.GameSecondsLeft < 30 && lead > 0 && w.game.TimeoutsLeft[p.DefenseSide] == 0 && p.Down < 4) f = 1;

  f = MakeEligible(w, f);
  if (p.OffenseTempo == 1 && IsOffenseFormation(p.PreviousOffensiveFormation)) f = p.PreviousOffensiveFormation;
  p.OffensiveFormation = f;

  MakeOffenseSubstitutions(w);

  SpecialBackfield(w);
  if (p.SpecialFormation == 0) SplitWide(w);
}

}  // namespace tf::coach
