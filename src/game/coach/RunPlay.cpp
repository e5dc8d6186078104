// The run play of the computer's offensive call: the run type drawn from the plan's
// preferences, corrected for the clock, the score and the players' real-life running, the ball
// carrier and the final run code; then, for either branch, the seam or isolation run and the
// play category of the final code.

#include <array>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/OffenseSteps.h"

namespace tf::coach {
namespace {

// The values index both OffRunPrefs and Weights, which is why they start at 1 and element 0 stays
// unused.
enum : int { kDraw = 1, kInside, kOutside, kTrick };
using Weights = std::array<long, 5>;  // [1..4]

// The player's real-life and replayed rushing rates (an exhibition counts only the replayed
// attempts, not this game's).
double RealRunRate(const Side& s, int p) {
  const StatLine& real = LineOf(s, 1, p);
  return real.RushAttempts / (real.Games + 0.01);
}

// The divisor counts one game more than the replayed ones, as this game's attempts are normally
// added. Forty attempts in four games therefore give 8 here but about 9.98 in RealRunRate, so a
// player exactly on his real pace still reads as under-used at kickoff.
double ReplayRunRate(const World& w, const Side& s, int p) {
  const StatLine& replay = LineOf(s, 2, p);
  const bool exhibition = w.game.GameInProgress == "Y" && w.game.GameKind == "E";
  const double attempts = replay.RushAttempts + (exhibition ? 0 : LineOf(s, 3, p).RushAttempts.Get());
  return attempts / (replay.Games + 1);
}

// Step 2: the plan's run weights and their corrections.
Weights RunWeights(World& w, const OffenseCallWork& work) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const Side& off = OffenseOf(w);
  const int Y = p.YardsToGoal, m = w.game.ScoreMargin;
  const long S = w.coach.SnapSecondsLeft;
  // The uncorrected weights are kept so that the end of the function can tell which types the plan
  // ruled out.
  Weights plain{};
  for (int i = 1; i <= 4; ++i) plain[i] = Cell(plan.OffRunPrefs[i], w);
  Weights v = plain;
  // Eleven calls are the least that say something about blitzing; the test also keeps the division
  // away from zero. A low share of blitzes halves the draw's weight, a high one raises it by half.
  if (work.AllCalls > 10) {
    const double share = work.BlitzCalls / work.AllCalls;
    if (share < 0.25 * U(w)) v[kDraw] = Scaled(v[kDraw], 0.5);
    else if (share > 0.33 + 0.29 * U(w)) v[kDraw] = Scaled(v[kDraw], 1.5);
  }
  v[kTrick] = Scaled(v[kTrick], 1.5);
  // Short of time at the end of the half, or when trailing by more than 7 late in quarter 4,
  // inside runs keep a tenth of their weight and outside runs a fifth.
  for (const auto& [type, factor] : {std::pair{kInside, 0.1}, std::pair{kOutside, 0.2}}) {
    {
      const long a = R(w, 60), b = R(w, 10);
      if (p.Quarter == 2 && S < a + 30 && Y > b + 10 && Y < 80) v[type] = Scaled(v[type], factor);
    }
    const long a = R(w, 60), b = R(w, 10);
    if (p.Quarter == 4 && m < -7 && S < a + 30 && Y > b + 10 && Y < 80) v[type] = Scaled(v[type], factor);
  }
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const int receivers = ReceiversOf(w, p.CurrentFormationIndex);
  // Receivers follow the backs in slot order: with 2 backs and 3 receivers these are slots 3 to 5.
  // Every suitable player adds to the trick weight, so several of them add up.
  for (int slot = backs + 1; slot <= backs + receivers; ++slot) {
    const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
    const std::string_view code = OffCodeOf(off, player);
    const StatLine& real = LineOf(off, 1, player);
    const long a = R(w, 30), b = R(w, 10), c = R(w, 10);
    if (code == "RB-WR" && real.RushAttempts > a + 5) v[kTrick] += 10;
    if (code == "WR" && real.RushAttempts > b) v[kTrick] += 3;
    // Needs more than three rushes per reception: 60 rushes with 19 receptions qualify, with 20
    // they don't. A weight of 10 becomes 23.
    if (code == "QB-WR" && real.RushAttempts > c + 20 && real.Receptions * 3 < real.RushAttempts)
      v[kTrick] = 2 * v[kTrick] + 3;
  }
  // A type the plan gives no weight stays out, even if the additions above raised it.
  for (int i = 1; i <= 4; ++i)
    if (plain[i] == 0) v[i] = 0;
  return v;
}

// Step 3: the drawn type as a call.
void DrawType(World& w, const Weights& v) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  LongCode& call = p.OffensivePlayCall;
  const int Y = p.YardsToGoal, D = p.Down, T = p.YardsToGo, m = w.game.ScoreMargin;
  const long G = c.GameSecondsLeft, S = c.SnapSecondsLeft;
  long total = 0;
  for (int i = 1; i <= 4; ++i) total += v[i];
  // With no weights the call ChooseRunPlay set beforehand stands.
  if (total < 1) return;
  const long x = R(w, total);
  int type = 0;
  long sum = 0;
  // Picks the first type whose running total reaches x. Weights 10, 40, 30 and 20 with x = 55 give
  // totals of 10, 50 and 80, so an outside run. For x of 1 or more a type of weight 0 can't be
  // picked, as it doesn't raise the total.
  for (int i = 1; i <= 4 && type == 0; ++i) {
    sum += v[i];
    if (sum >= x) type = i;
  }
  switch (type) {
    case kDraw:
      call = "DRAW";
      // With a safe lead late in the game the draw gives way to the inside run; the same two tests
      // recur wherever a DRAW is set later.
      if (G < 120 && m > 14) call = c.InsideRunCall;
      if (G < 60 && m > 8) call = c.InsideRunCall;
      break;
    case kInside: {
      call = c.InsideRunCall;
      const long a = R(w, 10), b = R(w, 100);
      if (D * T >= a + 18 && b == 1) call = "DRAW";
      break;
    }
    case kOutside: {
      call = c.OutsideRunCall;
      {
        const long a = R(w, 3), b = R(w, 30);
        if (a == 1 && p.Quarter == 4 && m > b && S < 160) call = c.InsideRunCall;
      }
      {
        const long a = R(w, 3);
        if (a == 1 && Y > 95) call = c.InsideRunCall;
      }
      const long a = R(w, 3), b = R(w, 2);
      // Holds only when the distance is at most b - 1, so with b = 2 a single yard to go turns the
      // outside run inside.
      if (a == 1 && b - 1 >= T) call = c.InsideRunCall;
      break;
    }
    case kTrick: {
      // A drawn trick ends as a regular run: the further value it is compared with is never
      // set, so it always falls below the draw.
      call = "TRICK-RUN";
      if (p.Quarter > 3 && m > 0 && S < 360) call = c.InsideRunCall;
      constexpr long kNeverSet = 0;
      if (kNeverSet < R(w, 15) + 15) call = c.InsideRunCall;
      // Lets the replaced trick end as either kind of regular run; R is called only if the call is
      // now the inside run.
      if (call == c.InsideRunCall && R(w, 2) == 1) call = c.OutsideRunCall;
      break;
    }
    default: break;
  }
}

// Steps 4 to 8: under-used runners, the checks of a trick run and the clock.
void TrickAndClock(World& w) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const Side& off = OffenseOf(w);
  LongCode& call = p.OffensivePlayCall;
  const int Y = p.YardsToGoal, D = p.Down, T = p.YardsToGo, m = w.game.ScoreMargin;
  const long G = c.GameSecondsLeft, S = c.SnapSecondsLeft;
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  // Only a player whose real rate is above his replayed one can bring in a trick run. Receivers
  // and tight ends must also line up beyond the backs, while a QB-WR may stand in any of the five
  // slots.
  for (int slot = 1; slot <= 5; ++slot) {
    const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
    if (!(RealRunRate(off, player) > ReplayRunRate(w, off, player))) continue;
    const std::string_view code = OffCodeOf(off, player);
    const StatLine& real = LineOf(off, 1, player);
    const double perGame = real.RushAttempts / (real.Games + 1.0);
    if (code == "QB-WR") {
      const double u = U(w);
      const long a = R(w, 30);
      if (perGame > 3 * u && a == 1) call = "TRICK-RUN";
    } else if (IsOneOf(code, {"WR", "TE", "RB-WR"})) {
      const double u = U(w);
      const long a = R(w, 5);
      if (slot > backs && perGame > 5 * u && a == 1) call = "TRICK-RUN";
    }
  }
  // Each test that holds overwrites the call, and the later ones run even after a replacement.
  // Leading by 23 with 100 seconds left, the call may turn inside first and then ends outside
  // because G is below 150.
  if (call == "TRICK-RUN") {
    {
      const long a = R(w, 10);
      if (a < 10 && m >= 23 && S < 360) call = c.InsideRunCall;
    }
    if (Y <= R(w, 10) + 10) call = c.OutsideRunCall;
    if (Y > 85) call = c.OutsideRunCall;
    if (G < 150) call = c.OutsideRunCall;
    if (c.HalfSecondsLeft < 90) call = c.OutsideRunCall;
    {
      const long a = R(w, 3);
      if (a < 3 && D > 2 && T > 10) call = c.OutsideRunCall;
    }
    if (Y <= 10) call = c.OutsideRunCall;
    if (Y > 90) call = c.OutsideRunCall;
  }
  {
    // Applies to whatever call stands by now, not just to a trick run: a lead of two touchdowns
    // late in the game is run inside.
    const long a = R(w, 450);
    if (m > 13 && p.Quarter > 3 && G < a + 300) call = c.InsideRunCall;
  }
  {
    const long a = R(w, 10);
    if (a == 1 && T > 15) {
      call = "DRAW";
      if (G < 120 && m > 14) call = c.InsideRunCall;
      if (G < 60 && m > 8) call = c.InsideRunCall;
    }
  }
  // The last condition for a trick run is a WR or TE in the formation who is short of his real
  // rate. With a rate of 1.0 and u at 0.5 his replayed rate must be below 0.975. One such player
  // is enough; without one the call turns outside.
  if (call == "TRICK-RUN") {
    bool stays = false;
    for (int slot = 1; slot <= 5; ++slot) {
      const ShortCode position = OffenseSlotPosition(w, p.CurrentFormationIndex, slot);
      if (position != "WR" && position != "TE") continue;
      const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
      const double real = RealRunRate(off, player);
      const double u = U(w);
      if (real > 0 && (0.9 + 0.15 * u) * real > ReplayRunRate(w, off, player)) stays = true;
    }
    if (!stays) call = c.OutsideRunCall;
  }
}

// Steps 10 to 14: the run code fitted to the carrier, short yardage and the run counter.
void FitToCarrier(World& w) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  LongCode& call = p.OffensivePlayCall;
  // ChooseRunPlay must have stored the carrier's position for this snap before the call, since
  // every choice below rests on it.
  const ShortCode position = w.scratch.OffensePosition;
  const int D = p.Down, T = p.YardsToGo, m = w.game.ScoreMargin;
  const long G = c.GameSecondsLeft;
  if (position == "QB" && call == c.OutsideRunCall) call = "BOOTLEG";
  // TRICK-RUN is only a placeholder and every branch here replaces it with a real code. That must
  // stay so, because IsRunCode doesn't know it and SettleRunOrPass would file the play as a pass.
  if (call == "TRICK-RUN") {
    if (position == "QB") {
      call = "BOOTLEG";
      if (R(w, 10) == 1) call = "DELAYDRAW";
    } else if (position == "TE") {
      call = "ENDAROUND";
    } else if (position == "WR") {
      call = "ENDAROUND";
      // The later tests win when several hold: JETSWEEP replaces DOUBLEREV, which replaces STATUE
      // and REVERSE.
      if (R(w, 7) == 1) call = "REVERSE";
      if (R(w, 20) == 1) call = "STATUE";
      if (R(w, 30) == 1) call = "DOUBLEREV";
      const long a = R(w, 7), b = R(w, 10);
      if (SeasonOf(OffenseOf(w)) >= a + 2010 && b == 1) call = "JETSWEEP";
    } else {
      call = "DRAW";
      if (R(w, 30) == 1) call = "DELAYDRAW";
      if (G < 120 && m > 14) call = c.InsideRunCall;
      if (G < 60 && m > 8) call = c.InsideRunCall;
    }
  }
  {
    const long a = R(w, 2), b = R(w, 2), d = R(w, 3);
    const bool clock = w.game.QuarterSecondsLeft > 60 || p.Quarter == 1 || p.Quarter == 3;
    // Short yardage on a late down: with a = 1 and b = 2 this is third or fourth down with at most
    // a yard to go. The score must be within 10 points, and the last minute of quarters 2 and 4 is
    // left out.
    if (D >= a + 2 && b - 1 >= T && d == 1 && call == c.InsideRunCall && clock &&
        std::abs(w.game.Score[1] - w.game.Score[2]) < 11) {
      call = "OVERTOP";
      const long e = R(w, 2);
      if (p.BallCarrier == OffensePlayerAt(w, p.OffensiveFormation, 6) && e == 1) call = "QBSNEAK";
    }
  }
  // Stands after the fitting so that it overrides both the carrier and the call chosen so far.
  if (p.SpecialFormation == 2) {
    p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, 6);
    call = "DRAW";
  }
  p.PlayActionFlag = "N";
  p.ShotgunFlag = "N";
  p.PistolFlag = 0;
  p.RunCounterFlag = "N";
  const long a = R(w, 100);
  // The plan's setting counts in tens: 3 passes for a draw of up to 30. Only these four calls can
  // carry the counter flag.
  if (Cell(OffensePlan(w).RunCounterSetting, w) * 10 >= a && IsOneOf(call, "TRAP", "OFFTACKLE", "SWEEP", "PITCH"))
    p.RunCounterFlag = "Y";
}

}  // namespace

// SettleRunOrPass takes the play category from this list alone, so a new run code must be added
// here or it will count as a pass.
bool IsRunCode(const LongCode& code) {
  return IsOneOf(code, "SEAM", "ISOLATE", "STATUE", "DELAYDRAW", "DRAW", "DIVE", "TRAP", "OFFTACKLE", "ENDAROUND",
                 "REVERSE", "SWEEP", "PITCH", "QUICK", "RBRUN", "QBRUN", "QBPITCH", "OVERTOP", "BOOTLEG",
                 "QBFLOP", "DOUBLEREV", "STRETCH", "QBSNEAK", "FAKEREVERSE", "QBKNEEL", "JETSWEEP");
}

void ChooseRunPlay(World& w, const OffenseCallWork& work) {
  PlayState& p = w.play;
  p.PlayCategory = 1;
  // A starting call, which survives when DrawType finds no weights.
  p.OffensivePlayCall = R(w, 2) == 1 ? w.coach.OutsideRunCall : w.coach.InsideRunCall;
  DrawType(w, RunWeights(w, work));
  TrickAndClock(w);
  // The carrier is chosen from the settled call, and then his slot and position are looked up for
  // FitToCarrier; the order can't be changed.
  ChooseBallCarrier(w);
  p.BallCarrierSlot = 0;
  // The test for 0 keeps a missing carrier from matching a slot that holds 0. If he stands in no
  // slot the result stays 0, and if in several the last one counts.
  for (int slot = 1; slot <= 6; ++slot)
    if (p.BallCarrier != 0 && OffensePlayerAt(w, p.OffensiveFormation, slot) == p.BallCarrier) p.BallCarrierSlot = slot;
  w.scratch.OffensePosition = OffenseSlotPosition(w, p.CurrentFormationIndex, p.BallCarrierSlot);
  FitToCarrier(w);
}

void SettleRunOrPass(World& w) {
  PlayState& p = w.play;
  LongCode& call = p.OffensivePlayCall;
  const int T = p.YardsToGo;
  {
    const long a = R(w, 15), b = R(w, 4), c = R(w, 2), d = R(w, 3), e = R(w, 200);
    const bool depth = call == "MEDIUM" || (call == "SHORT" && b == 1);
    const bool clock = p.Quarter <= 3 || w.game.QuarterSecondsLeft >= e + 120;
    // Turns a few medium and short passes into a seam or isolation run. With c = 1 and d = 2 the
    // distance must be 3 to 11 yards; in quarter 4 enough time must remain as well.
    if (a == 1 && depth && T >= c + 2 && d + 9 >= T && clock) {
      // The route belongs to the pass that is being replaced.
      p.PassRoute = "";
      call = R(w, 100) <= 25 ? "SEAM" : "ISOLATE";
      const int defence = p.DefenseSide;
      const int logged = w.game.GameDefenseCallCount[defence];
      const long f = R(w, 2);
      // Fewer than five logged calls are too few to judge the defence by, and the test also keeps
      // the division below away from zero.
      if (f == 1 && logged > 4) {
        int man = 0;
        for (int i = 1; i <= logged && i <= kGameCallEntries; ++i) {
          const int coverage = w.game.GameDefenseCalls[defence][i].CallCodes[5];
          if (coverage >= 4 && coverage <= 6) ++man;
        }
        const double z = static_cast<double>(man) / logged;
        // The else matters: a call just changed to SEAM must not be tested again and changed back.
        if (call == "ISOLATE") {
          if (z < 0.8 + 0.15 * U(w)) call = "SEAM";
        } else if (z < 0.6 + 0.15 * U(w)) {
          call = "ISOLATE";
        }
      }
    }
  }
  // Replaces the category set earlier in either branch, since the call may have changed from pass
  // to run just above.
  p.PlayCategory = IsRunCode(call) ? 1 : 2;
  if (p.PlayCategory == 1 && p.Quarter == 2 && w.game.QuarterSecondsLeft < 15 && p.YardsToGoal > 50) p.OffenseTempo = 3;
}

}  // namespace tf::coach
