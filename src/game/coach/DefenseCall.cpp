// The computer's defensive call: preparation (threat scan, receiver grades, plan repairs, the
// situation seen from the defence, the offence's call counters) and the formation choice, then
// the later stages in their order.

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/DefenseSteps.h"
#include "game/engine/rules/GameRules.h"

namespace tf {
using namespace coach;

namespace {

// Formation numbers run from 1 to 16; other values are replaced or ignored before use as an index.
constexpr int kDefenseFormations = 16;

bool IsDefenseFormation(int f) { return f >= 1 && f <= kDefenseFormations; }

// Step 4: receiving and running threats among the offence's five eligible players.
void ScanThreats(World& w) {
  CoachState& c = w.coach;
  const PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  // Both counts are rebuilt on each call; KeyOrDouble reads them later to pick between KEY and
  // DOUBLE.
  c.RunThreatCount = 0;
  c.PassThreatCount = 0;
  for (int k = 1; k <= 5; ++k) {
    const int player = OffensePlayerAt(w, p.OffensiveFormation, k);
    const StatLine& real = LineOf(off, 1, player);
    const StatLine& game = LineOf(off, 3, player);
    // The added 1.0 avoids a division by zero and holds down small samples: one catch for 30 yards
    // counts as 15, ten for 150 as about 13.6.
    const double Y1 = real.ReceivingYards / (real.Receptions + 1.0);
    const double C = real.RushAttempts / (real.Games + 0.1);
    const double Y2 = real.RushYards / (real.RushAttempts + 0.1);
    const int rating = ExtraOf(off, player).Receiving;
    const long q = w.game.QuarterSecondsLeft;
    const bool early = p.Quarter == 1 && q > 450;

    bool receiving = false;
    // Each row trades rating for yardage: the rating floor falls from 9 to 2 while the yards per
    // catch asked for rise from 9 to 18. Meeting one row is enough, and no later row takes the
    // mark away.
    for (const auto& [spread, floor, yards] :
         {std::tuple{2L, 9, 9.0}, std::tuple{4L, 7, 10.0}, std::tuple{5L, 5, 15.0}, std::tuple{3L, 2, 18.0}}) {
      const long a = R(w, spread);
      const double u = U(w);
      if (rating >= a + floor && Y1 > yards + 3 * u) receiving = true;
    }
    // More than two catches in this game suffice early in the first quarter. After that the bar
    // grows with the quarter: 1.5 * 3 + 2 = 6.5, so seven catches are needed in the third.
    if (game.Receptions > 2 && (early || game.Receptions >= 1.5 * p.Quarter + 2)) receiving = true;
    {
      bool wide = false;
      for (int j = 1; j <= 3; ++j)
        if (p.TeWideFlags[j] == 1 && p.TeWidePlayers[j] == player) wide = true;
      const long a = R(w, 7);
      const double u = U(w);
      // A tight end gets this extra test only while he is also listed among the flagged wide tight
      // ends.
      if (OffenseSlotPosition(w, p.OffenseFormationIndex, k) == "TE" && wide && rating >= a + 7 && Y1 >= 10 + 4 * u)
        receiving = true;
    }
    // The two tests are independent, so one player can add to both counts.
    if (receiving) ++c.PassThreatCount;

    bool running = false;
    // Heavier use lowers the average needed: the base goes from 3 to 15 carries a game while the
    // yards per carry go from 4.1 down to 3.5.
    for (const auto& [base, spread, avg] :
         {std::tuple{3.0, 3.0, 4.1}, std::tuple{7.0, 4.0, 3.9}, std::tuple{10.0, 5.0, 3.7}, std::tuple{15.0, 6.0, 3.5}}) {
      const double u = U(w), u2 = U(w);
      if (C > base + spread * u && Y2 > avg + u2) running = true;
    }
    // The same idea as for catches: in the second quarter 3.5 * 2 + 5 gives a bar of 12 carries.
    if (game.RushAttempts > 6 && (early || game.RushAttempts >= 3.5 * p.Quarter + 5)) running = true;
    if (running) ++c.RunThreatCount;
  }
}

// Step 5: the receiver grades the coverage engine starts from.
void GradeReceivers(World& w) {
  const PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  auto& grades = w.play.CoverageGrades[p.OffenseSide];
  const int D = p.Down, T = p.YardsToGo;
  for (int k = 1; k <= 5; ++k) {
    const int player = OffensePlayerAt(w, p.OffensiveFormation, k);
    // The number is checked before it indexes the grades. A player who already has a grade keeps
    // it, so the down and distance matter only when he is first graded.
    if (player < 1 || player > kPlayersPerTeam || grades[player] >= 1) continue;
    const StatLine& real = LineOf(off, 1, player);
    const double Y1 = real.ReceivingYards / (real.Receptions + 1.0);
    const int rating = ExtraOf(off, player).Receiving;
    const std::string_view code = OffCodeOf(off, player);
    int grade;
    if (IsOneOf(code, {"RB", "HB", "QB-QB"})) {
      // Backs start at 3 and can earn a 2 by rating, or by rating and yards per catch together.
      // The distance test further down can take the 2 away again.
      grade = 3;
      if (rating >= R(w, 4) + 6) grade = 2;
      {
        const long a = R(w, 6);
        const double u = U(w);
        if (rating >= a + 4 && Y1 > 9 + 4 * u) grade = 2;
      }
      // Third and 5 or second and 10 passes this test whatever the grade; first down needs more
      // than 10 to go and a grade already raised to 2.
      if ((grade != 3 && T > 10) || (D > 2 && T > 4) || (D > 1 && T > 9)) {
        if (10 + 3 * U(w) > Y1) grade = 3;
        if (R(w, 2) == 1) grade = 3;
      }
    } else if (code == "RB-WR") {
      grade = 3;
      if (rating >= R(w, 6) + 4) grade = 2;
      const long a = R(w, 3);
      const double u = U(w);
      if (rating >= a + 4 && Y1 > 8 + 4 * u) grade = 2;
    } else if (code == "WR") {
      grade = 1;
    } else if (code == "TE") {
      grade = 2;
    } else {
      grade = rating > 6 ? 1 : 2;
    }
    grades[player] = grade;
  }
}

// Step 6: the plan's third-row repairs and the formations it uses.
void RepairPlanAndMarkFormations(World& w) {
  GamePlanRecord& plan = DefensePlan(w);
  auto& rows = plan.DefPlatoons;
  for (const auto& [down, bucket] : {std::pair{3, 4}, std::pair{3, 5}, std::pair{4, 4}, std::pair{4, 5}}) {
    U8& cell = rows[3].At(bucket, down);
    const int v = cell;
    // On third down in bucket 4 a 16 is left alone, while the other three cells replace everything
    // above 10.
    const bool repair = down == 3 && bucket == 4 ? v >= 11 && v <= 15 : v > 10;
    // Row 1 has not been range-checked yet, so a copied value above 16 is still caught by the loop
    // below. Keep this repair ahead of that loop.
    if (repair) cell = rows[1].At(bucket, down).Get();
  }
  auto& used = w.coach.PlanFormationsUsed;
  used.Clear();
  // Formation 1 is marked whatever the plan holds, which gives PlanFallback a sure end.
  used[1] = 1;
  for (int row = 1; row <= 3; ++row) {
    for (long i = 0; i < 28; ++i) {
      U8& cell = rows[row].Cells[i];
      // The plan's own cell is rewritten, and this must happen before the value indexes the used
      // table.
      if (cell > 16) cell = 1;
      used[cell.Get()] = 1;
    }
  }
  for (long f = 1; f <= 13; ++f) {
    const int o = plan.FormationOverrides[f];
    if (o <= 16) used[o] = 1;
  }
}

// Step 13: the offence's run and pass calls of the season and the game.
void ReadOffenceCalls(World& w) {
  TeamMiscRecord& misc = MiscOfSide(w, w.play.OffenseSide);
  // Starting both at 2 avoids a division by zero and gives an even share when no calls are
  // recorded. With 30 passes and 10 runs the share is 32 / 44, about 0.73, and the sample is 44,
  // four more than the real calls.
  double pass = 2, run = 2;
  for (long k = 2; k <= 3; ++k) {
    if (misc.TeamRunCalls[k] > 5000) misc.TeamRunCalls[k] = 5000;
    if (misc.TeamPassCalls[k] > 5000) misc.TeamPassCalls[k] = 5000;
    pass += misc.TeamPassCalls[k];
    run += misc.TeamRunCalls[k];
  }
  w.coach.OffenseCallSample = static_cast<long>(pass + run);
  w.coach.OffensePassShare = pass / (pass + run);
}

}  // namespace

// Only formations 1 and 2 can stand on another formation; a stored 0 means they stand for
// themselves. The lookup goes one step and does not follow a chain.
int coach::DefenseBase(World& w, int f) {
  if (f >= 1 && f <= 2) {
    const int base = DefensePlan(w).DefFormationBase[f];
    if (base != 0) return base;
  }
  return f;
}

// The order of the tests lets one pass walk the chain 10, 8, 4, 1: if 10 and 8 are unused but 4 is
// used, 10 becomes 4. Other formations come back unchanged, even unused ones. The marks must have
// been set by RepairPlanAndMarkFormations.
int coach::PlanFallback(const World& w, int f) {
  const auto& used = w.coach.PlanFormationsUsed;
  if (f == 10 && used[10] == 0) f = 8;
  if (f == 8 && used[8] == 0) f = 4;
  if (f == 4 && used[4] == 0) f = 1;
  return f;
}

void coach::PrepareDefense(World& w, DefenseCallWork& work) {
  PlayState& p = w.play;
  CoachState& c = w.coach;
  int offenceIndex = p.OffensiveFormation;
  if (offenceIndex <= 2 && offenceIndex >= 1) {
    const int base = OffensePlan(w).OffFormationBase[offenceIndex];
    if (base != 0) offenceIndex = base;
  }
  // Set before ScanThreats, which looks up slot positions by this index.
  p.OffenseFormationIndex = offenceIndex;
  p.CurrentFormationIndex = DefenseBase(w, p.DefensiveFormation);
  // These counts describe the formation left from before this call. They are taken now because
  // ChooseDefenseFormation overwrites DefensiveFormation, and later stages still test the old
  // backfield.
  work.PriorBackfield = DefensiveBacksOf(w, p.CurrentFormationIndex);
  work.PriorLine = LinemenOf(w, p.CurrentFormationIndex);
  work.PriorLinebackers = LinebackersOf(w, p.CurrentFormationIndex);
  p.DefenseDisplayChanged = 0;

  ScanThreats(w);
  GradeReceivers(w);
  RepairPlanAndMarkFormations(w);

  c.MinSnapSeconds = LongestRunoffSnapSeconds(w);
  ClassifySituation(w);
  if (DefenseOf(w).SideCoachType == "C") p.QbSpyPlayer[p.DefenseSide] = 0;
  const int base = DefensePlan(w).BaseDefenseFormation;
  c.PlanBaseFormation = IsDefenseFormation(base) ? base : 1;
  // Seen from the defence: positive when it leads. A defence with 14 points against 21 gets -7.
  const int margin = w.game.Score[p.DefenseSide] - w.game.Score[p.OffenseSide];
  w.game.ScoreMargin = margin;
  c.ScoreCategory = ScoreCategoryOf(margin, c.ScoreCategory);
  // Saved before the choice, which restores it against a hurrying offence and compares with it to
  // report a lineup change.
  p.PriorDefenseFormation = p.DefensiveFormation;
  p.RunSupportOn = 0;
  ReadOffenceCalls(w);
}

// The rules run from weakest to strongest, each one overwriting F, so their order is their
// priority.
void coach::ChooseDefenseFormation(World& w, const DefenseCallWork& work) {
  PlayState& p = w.play;
  CoachState& c = w.coach;
  GamePlanRecord& plan = DefensePlan(w);
  int F = plan.DefPlatoons[R(w, 5)].At(c.PlanToGo, c.PlanDown);
  if (F < 3 && plan.RotateFlexDefense == 1) {
    const int L = p.LastCustomDefFormation[p.DefenseSide];
    // Formations 1 and 2 take turns between drives. Once a drive has plays, the last one used
    // stays, and it also becomes the base so that later fallbacks do not switch away from it.
    F = L == 1 ? 2 : 1;
    if (L > 0 && w.game.DrivePlays > 0) {
      F = L;
      c.PlanBaseFormation = L;
    }
  }
  {
    const int S = SpecialCell(plan.DefSpecialPlatoon, w);
    // A special formation with more than four defensive backs is turned down inside the 30 with
    // one yard or less to go, except late in the fourth quarter.
    const bool refused = DefensiveBacksOf(w, S) > 4 && p.YardsToGoal < 30 && p.YardsToGo < 2 &&
                         (c.MinSnapSeconds > 180 || p.Quarter < 4);
    if (S != 0 && S != F && !refused) F = S;
  }
  if (work.PriorBackfield <= 3) {
    if (p.Down <= 2) {
      if (c.GameSecondsLeft > 360 && p.YardsToGoal > 30) F = c.PlanBaseFormation;
    } else {
      const long a = R(w, 10);
      if (c.GameSecondsLeft > 360 && p.YardsToGoal > a + 40) F = c.PlanBaseFormation;
    }
  }
  if (p.OffenseFormationIndex >= 1 && p.OffenseFormationIndex <= 13) {
    const int O = plan.FormationOverrides[p.OffenseFormationIndex];
    // An override for the offence's formation beats the plan cell, the special formation and the
    // base rule. Values outside 1 to 15 leave F as it is.
    if (O >= 1 && O <= 15) F = O;
  }
  {
    const long a = R(w, 2);
    if (F > 3 && F < 11 && a >= p.YardsToGoal) F = c.PlanBaseFormation;
  }
  F = PlanFallback(w, F);
  // Placed last so that a hurrying offence keeps the defence in its old formation whatever the
  // rules above chose.
  if (p.OffenseTempo == 1 || p.NoHuddle == "Y") F = p.PriorDefenseFormation;
  if (F != p.PriorDefenseFormation) p.LineupChanged = "Y";
  p.DefensiveFormation = F;
}

// The stages depend on this order: the call's percentages read the chosen formation, and the depth
// stage reads the finished call. The work record carries the counts from the old formation through
// to the stages that need them.
void ChooseDefensiveCall(World& w) {
  DefenseCallWork work;
  PrepareDefense(w, work);
  ChooseDefenseFormation(w, work);
  ChooseCoverageAndCall(w, work);
  ChooseDepthAndLine(w);
  FinishFormation(w, work);
  ChooseKeyRunner(w, work);
  ChooseDoubleCoverage(w);
  ChooseBlitzers(w);
  LateRules(w);
  AssignCoverage(w);
  AfterCoverage(w);
}

}  // namespace tf
