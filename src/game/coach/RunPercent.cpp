// The run percentage of the snap: the plan's figure for the situation corrected for the
// backs, the wind, the defence, the field, the era, the special situations, the clock and the
// score, then the run-or-pass draw and the inside and outside run calls of the snap.

#include <algorithm>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/OffenseSteps.h"
#include "support/Numbers.h"

namespace tf::coach {
namespace {

// The callers pass a small positive plus so that zero games can't divide by zero.
double PerGame(double count, double games, double plus) { return count / (games + plus); }

// An adjustment code of the plan: run or pass 10, 20 or 30 points more, must run, must pass.
void ApplyAdjustment(double& run, int code) {
  // Code 2 adds 20 and code 5 takes away 20; a code outside 1 to 8 changes nothing. Codes 7 and 8
  // aren't final, since later steps still scale or overwrite the figure, and sums may leave 0 to
  // 100 until the clamp in ChooseRunOrPass.
  if (code >= 1 && code <= 3) run += 10.0 * code;
  if (code >= 4 && code <= 6) run -= 10.0 * (code - 3);
  if (code == 7) run = 100;
  if (code == 8) run = 0;
}

// Index into OffFieldPositionAdjust, from 0 for the longest way to the goal to 5 for less than 2
// yards. The tests must stay in descending order: 50 falls in band 1, 49 in band 2.
int FieldPositionBand(int y) {
  if (y >= 91) return 0;
  if (y >= 50) return 1;
  if (y >= 20) return 2;
  if (y >= 10) return 3;
  if (y >= 2) return 4;
  return 5;
}

// Steps 1 to 11: the plan and the team.
void FromPlanAndTeam(World& w, double& run) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const Side& off = OffenseOf(w);
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const StatLine& back = LineOf(off, 1, OffensePlayerAt(w, p.OffensiveFormation, 1));
  const double backRushes = PerGame(back.RushAttempts, back.Games, 0.1);
  const int season = SeasonOf(off);

  // Overwrites whatever the previous snap left in PlanRunPercent, so this must run before every
  // other correction.
  run = Cell(plan.OffRunPercent, w);
  const int adjust = plan.NextGameOffenseAdjust;
  // A setting of 5 is neutral; 7 multiplies by 1.2 and 3 by 0.8.
  if (adjust != 5) run *= 1 + 0.1 * (adjust - 5);
  {
    const long draw = R(w, 3);
    // The three cuts multiply. A back without rushes can pass all of them, and a run of 40 drops
    // to 0.1.
    if (backs < 2 && run >= draw) {
      if (backRushes < 4 + 3 * U(w)) run *= 0.5;
      if (backRushes < 1 + 3 * U(w)) run *= 0.1;
      if (backRushes < U(w)) run *= 0.05;
    }
  }
  const double wind = w.game.GameWindLevel;
  {
    const long draw = R(w, 7);
    if (w.game.WindDirection == "-" && wind >= draw + 3) run *= 1.1;
  }
  {
    const long draw = R(w, 7);
    if (w.game.WindDirection == "+" && wind >= draw + 3) run *= 0.9;
  }
  // With exactly one back this comes on top of the cuts above; with two or more it's the only one
  // of them that applies.
  if (backs >= 1 && 6 * U(w) > backRushes) run *= 0.5;
  if (run > 20 && run < 60 && p.Quarter >= 1 && p.Quarter <= 3 && w.coach.SnapSecondsLeft > 120) {
    // Sums the ratings of the eleven players in defensive lineup 1, whatever the defence has
    // called. A strong run defence lowers the run and a strong pass defence raises it, so the two
    // shifts can cancel out.
    long A = 0, B = 0;
    const Side& def = DefenseOf(w);
    for (int slot = 1; slot <= 11; ++slot) {
      const PlayerExtraRecord& x = ExtraOf(def, def.DefenseLineups[1][slot]);
      A += x.RunDefense;
      B += x.PassDefense;
    }
    if (A >= R(w, 7) + 42) run -= 3;
    else if (A <= 38 - R(w, 7)) run += 3;
    if (B >= R(w, 7) + 37) run += 3;
    else if (B <= 33 - R(w, 7)) run -= 3;
  }
  if (p.SpecialFormation == 7) {
    const StatLine& qb = LineOf(off, 1, OffensePlayerAt(w, p.OffensiveFormation, 6));
    if (2 + 4 * U(w) > PerGame(qb.PassAttempts, qb.Games, 0.1) && qb.PassAttempts < qb.RushAttempts) run *= 1.5;
    if (qb.PassAttempts == 0) run = 0;
  }
  ApplyAdjustment(run, plan.OffFieldPositionAdjust[FieldPositionBand(p.YardsToGoal)]);
  // Tested on the figure after the adjustment code, so a must-run 100 or must-pass 0 passes
  // through untouched. Near the goal the two factors give 1.0925: 60 becomes 65.55.
  if (run > 10 && run < 90) {
    run *= 0.95;
    if (p.YardsToGoal <= R(w, 5) + 5) run *= 1.15;
  }
  if (run > 0 && run < 90 && season < 1971) run *= 0.95;
  if (season > 2021 && KindOf(off) == "P") run *= 1.22;
}

// Steps 13 to 20: the league, the special situations, the quarterback, the backs, the clock
// and the score.
void FromSituation(World& w, double& run) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const Side& off = OffenseOf(w);
  const int season = SeasonOf(off);
  const int Y = p.YardsToGoal, D = p.Down, T = p.YardsToGo, m = w.game.ScoreMargin;
  const long G = w.coach.GameSecondsLeft, S = w.coach.SnapSecondsLeft;
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const int qbSlot = OffensePlayerAt(w, p.OffensiveFormation, 6);

  const std::string city = Trim(w.league.CityNames[1]);
  if (season <= 1967 && (city == "Houston" || city == "Buffalo")) run *= 0.95;
  ApplyAdjustment(run, SpecialCell(plan.OffSpecialAdjust, w));
  if (season > R(w, 10) + 1940) {
    // Down times distance measures how hard the situation is. Third and 10 is 30 and leaves a
    // fifth of the run; fourth and 10 is 40, passes both tests and leaves a twenty-fifth.
    if (D * T > 26) run *= 0.2;
    if (D * T > 36) run *= 0.2;
    if (p.Quarter == 2 && S < 120 && Y > 10 && Y < 60) run -= 20;
    if (G < 60 && w.game.Score[1] == w.game.Score[2] && Y > 25 && Y < 50) run -= 40;
  }
  {
    const StatLine& real = LineOf(off, 1, qbSlot);
    const StatLine& replay = LineOf(off, 2, qbSlot);
    const long a = R(w, 5), b = R(w, 3);
    if (run > 5 && run < 95 && a < real.Games && replay.Games >= b && real.PassAttempts > 49) {
      const int seasonPasses = ExtraOf(off, qbSlot).BaselinePassAttempts;
      // The baseline attempts take precedence when there are any. 600 attempts in 16 games give
      // 37.5; with U at 0.4 the limit is 37, so a run of 50 drops to 40.
      const double q = (seasonPasses > 0 ? seasonPasses : real.PassAttempts.Get()) / static_cast<double>(real.Games);
      if (q > 35 + 5 * U(w)) run *= 0.8;
    }
  }
  if (backs >= 2) {
    long sum = 0;
    for (int slot = 1; slot <= backs; ++slot) {
      const StatLine& b = LineOf(off, 1, OffensePlayerAt(w, p.OffensiveFormation, slot));
      // Rounded after each back, not once at the end: two backs at 6.4 make 6, then 12, where a
      // single rounding of 12.8 would make 13.
      sum = RoundEven(static_cast<double>(sum) + PerGame(b.RushAttempts, b.Games, 0.01));
    }
    const long a = R(w, 4), b = R(w, 2);
    if (sum < a + 3) run *= 0.8;
    if (sum < b) run *= 0.8;
  }
  {
    const long draw = R(w, 20);
    if (backs == 1 && p.RbWideFlags[1] == 1 && LineOf(off, 1, qbSlot).RushAttempts < draw + 10) run = 0;
  }
  const int defenceTimeouts = w.game.TimeoutsLeft[p.DefenseSide];
  // From here on the order is the priority, since later lines overwrite or scale earlier ones.
  // Trailing by 31 with 100 seconds left in quarter 4, the run is first set to 0 and then lifted
  // to 35 by the test on a margin below -30.
  if (G < R(w, 60) + 120 && m < -7) run = 0;
  if (G < R(w, 60) + 240 && m < -14) run = 0;
  if (G < 60 && m > 0 && defenceTimeouts == 0) run = 100;
  if (G < 60 && Y > 35 && m < 0) run = 0;
  if (p.Quarter > 3 && m < -30 && run < 35) run = 35;
  if (p.Quarter == 2 && Y > 70 && S < 30) run = 99;
  if (p.Quarter == 2 && Y > 65 && D > 2 && T > 4 && S < 50) run = 99;
  if (G < 20 && m <= 0 && Y > 20 && Y < 65) run = 0;
  {
    const long draw = R(w, 5);
    if (D == 4 && T >= draw + 5 && m <= 0) run = 0;
  }
  if (G < 120 && D < 3 && m >= 10) run = 100;
  if (m > 0 && G < 150 && D == 1) run *= 0.05;
  if (m > 0 && G < 150 && D == 2 && T < 11) run *= 0.1;
}

// Step 22: the inside and the outside run of the snap.
void DrawRunCalls(World& w) {
  CoachState& c = w.coach;
  // The two calls are stored for the run branch: ChooseRunPlay starts from them, and its helpers
  // fall back on them when a draw or trick run doesn't suit the situation. A value of 40 here
  // gives TRAP.
  const long inside = R(w, 100);
  c.InsideRunCall = inside <= 25 ? LongCode("DIVE") : inside <= 56 ? LongCode("TRAP") : LongCode("OFFTACKLE");
  if (R(w, 100) <= 44) {
    c.OutsideRunCall = "PITCH";
    if (R(w, 10) == 1) c.OutsideRunCall = "QUICK";
  } else {
    c.OutsideRunCall = "SWEEP";
    if (R(w, 100) == 1) c.OutsideRunCall = "FAKEREVERSE";
    // Tested last, so STRETCH replaces a FAKEREVERSE just chosen. R is called before the season
    // test, so old seasons make the call as well.
    const long draw = R(w, 5);
    if (SeasonOf(OffenseOf(w)) > 2000 && draw == 1) c.OutsideRunCall = "STRETCH";
  }
}

// Steps 23 to 27: the tendency, a protected lead and the era's and kind's leanings.
void FromTendencyAndEra(World& w, double& run) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const int season = SeasonOf(off);
  const int m = w.game.ScoreMargin;
  const long G = w.coach.GameSecondsLeft;
  const LongCode& tendency = w.coach.RunPassTendency;
  if (tendency == "MUST-PASS") {
    // Early seasons keep a twentieth of the run instead of none: 40 becomes 2. The clock test
    // below can still take that to 0.
    if (season < R(w, 20) + 1940) run *= 0.05;
    else run = 0;
    if (G < R(w, 180) + 180) run = 0;
  } else if (tendency == "MUST-RUN") {
    run = 100;
  }
  const bool twoPoint = TwoPoint(w) == 1;
  // The lead must exceed three, two or one touchdowns as the time limit shrinks, counted as 8
  // points where the two-point conversion exists and 7 otherwise. A lead of 22 is enough for the
  // first test only without the conversion.
  if (G <= R(w, 60) + 240 && m > (twoPoint ? 24 : 21)) run = 100;
  if (G <= R(w, 60) + 120 && m > (twoPoint ? 16 : 14)) run = 100;
  if (G <= R(w, 60) + 90 && m > (twoPoint ? 8 : 7)) run = 100;
  if (KindOf(off) == "C") {
    const long draw = R(w, 20);
    if (run > 10 && run < draw + 80) run *= 1.2;
  }
  if (season <= 2017) {
    // The second factor sees the raised figure: 40 becomes 50 and, close to the goal, 42.5.
    run *= 1.25;
    const long a = R(w, 20), b = R(w, 15);
    if (run > 10 && run < a + 80 && p.YardsToGoal <= b + 7) run *= 0.85;
  }
  if (season == 2019 && KindOf(off) != "D" && run > 5 && run < 90) run *= 0.9;
}

}  // namespace

// Returns true for a pass. FromPlanAndTeam must come first because it sets the figure the others
// correct. The clamp comes before FromTendencyAndEra, so what stays in PlanRunPercent may end
// above 100.
bool ChooseRunOrPass(World& w) {
  double& run = w.coach.PlanRunPercent;
  FromPlanAndTeam(w, run);
  TrackReplayFirst(w);
  FromSituation(w, run);
  TrackReplaySecond(w);
  run = std::clamp(run, 0.0, 100.0);
  DrawRunCalls(w);
  FromTendencyAndEra(w, run);
  // Provisional; ChooseRunPlay sets 1 for a run, and SettleRunOrPass decides by the final code.
  w.play.PlayCategory = 2;
  const long x = R(w, 100);
  // A figure of 40 runs on a draw of 40 and passes on 41.
  return RoundEven(run) < x;
}

}  // namespace tf::coach
