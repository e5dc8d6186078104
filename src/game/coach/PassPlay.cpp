// The pass play of the computer's offensive call: the pass type drawn from the plan's
// preferences as the field, the wind, the clock, the backs and the defence's habits weigh
// them, the route, the clock-management changes, the receiver, play action and extra blockers.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/OffenseSteps.h"

namespace tf::coach {
namespace {

// These values index the weights from 1 to 6, and index 0 stays unused. The same order runs
// through kScale, the plan's OffPassPrefs and the cases of TypeToCall, so a type moved or inserted
// here must move there too.
enum : int { kScreen = 1, kShort, kMedium, kLong, kBomb, kTrick };
using Weights = std::array<long, 7>;  // [1..6]

// Steps 3 and 4: the wind on the long and bomb weights.
void Wind(World& w, long& weight) {
  // Direction "-" cuts the weight and "+" raises it; for other values nothing changes and no draw
  // is made. The two level tests are separate, so a strong wind can pass both: 100 goes to 90 and
  // then 81, or to 110 and then 121.
  const ShortCode direction = w.game.WindDirection;
  const double level = w.game.GameWindLevel;
  if (direction == "-") {
    if (level >= R(w, 7) + 3) weight = Scaled(weight, 0.9);
    if (level >= R(w, 5) + 5) weight = Scaled(weight, 0.9);
  } else if (direction == "+") {
    if (level >= R(w, 7) + 3) weight = Scaled(weight, 1.1);
    if (level >= R(w, 5) + 5) weight = Scaled(weight, 1.1);
  }
}

// Steps 2 to 6: the plan's weights and their corrections.
Weights PassWeights(World& w, const OffenseCallWork& work) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const Side& off = OffenseOf(w);
  static constexpr double kScale[7] = {0, 0.89, 0.94, 1.15, 1, 0.7, 1};
  Weights wt{};
  // A preference of 5 starts the short pass at 5 * 10 * 0.94 = 47 and the bomb at 5 * 10 * 0.7 =
  // 35. The corrections below multiply these figures or set them to 0, and a type at 0 stays out
  // because no step adds to it.
  for (int i = 1; i <= 6; ++i) wt[i] = RoundEven(Cell(plan.OffPassPrefs[i], w) * 10 * kScale[i]);
  const int Y = p.YardsToGoal, m = w.game.ScoreMargin;
  const long S = w.coach.SnapSecondsLeft;
  const int backs = BacksOf(w, p.CurrentFormationIndex);

  if (backs > 0) {
    wt[kScreen] = Scaled(wt[kScreen], 1.1);
    for (int slot = 1; slot <= std::min(backs, 2); ++slot) {
      const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
      const StatLine& real = LineOf(off, 1, player);
      const StatLine& replay = LineOf(off, 2, player);
      // The added 0.1 keeps a back without games from dividing by zero.
      const double c1 = real.Receptions / (real.Games + 0.1);
      const double c2 = replay.Receptions / (replay.Games + 0.1);
      const double u = U(w);
      const long draw = R(w, 3);
      // Screens are steered toward the back's real pace. With a real rate of 3, a replayed rate of
      // 4 and 0.5 drawn, 4 exceeds 3 * 1.1 = 3.3 and the weight is halved; a back equally far
      // behind his pace raises it by half.
      if (c1 > 1 + u && replay.Games >= draw && w.game.GameKind != "E") {
        if (c2 > c1 * (1 + 0.2 * U(w))) wt[kScreen] = Scaled(wt[kScreen], 0.5);
        if (c1 > c2 * (1 + 0.2 * U(w))) wt[kScreen] = Scaled(wt[kScreen], 1.5);
      }
    }
    // The total includes a constant 4, so the habit counts from the seventh recorded call on. The
    // test also skips the division when the total is 0.
    if (work.AllCalls > 10) {
      const double share = work.BlitzCalls / work.AllCalls;
      if (share < 0.25 * U(w)) wt[kScreen] = Scaled(wt[kScreen], 0.5);
      else if (share > 0.33 + 0.29 * U(w)) wt[kScreen] = Scaled(wt[kScreen], 1.5);
    }
  }

  // Inside 15 yards the long pass is ruled out, and a little further out it may be halved: from 18
  // yards a draw of 3 or more does it, as 18 <= 3 + 15. The bomb has the same pair of limits ten
  // yards further out.
  if (Y < 15) wt[kLong] = 0;
  if (Y <= R(w, 10) + 15) wt[kLong] = Scaled(wt[kLong], 0.5);
  Wind(w, wt[kLong]);
  if (Y < 25) wt[kBomb] = 0;
  if (Y <= R(w, 10) + 25) wt[kBomb] = Scaled(wt[kBomb], 0.5);
  Wind(w, wt[kBomb]);

  {
    // The draw is a statement of its own, ahead of the test, so it is used up whether or not the
    // situation applies. Inside the condition, && could skip it and shift the random numbers that
    // later rules get.
    const long draw = R(w, 60);
    if (p.Quarter == 4 && S < draw + 60 && m < 0 && Y > 50) wt[kShort] = 0;
  }
  if (p.Quarter == 4 && S < 30 && m < -3 && Y > 20) wt[kShort] = 0;
  {
    const long draw = R(w, 60);
    if (p.Quarter == 4 && S < draw + 60 && m < -8 && Y > 30) {
      wt[kShort] = 0;
      wt[kMedium] = Scaled(wt[kMedium], 0.5);
    }
  }
  {
    const long draw = R(w, 30);
    if (p.Quarter == 2 && S < draw + 30 && Y > 10 && Y < 70) wt[kShort] = 0;
  }
  {
    const long draw = R(w, 30);
    if (p.Quarter == 2 && S < draw + 30 && Y > 20 && Y < 70) wt[kMedium] = 0;
  }

  if (backs == 1 && p.RbWideFlags[1] == 1) wt[kScreen] = 0;
  if (backs == 2 || backs == 3) {
    if (p.RbWideFlags[1] == 1 && p.RbWideFlags[2] == 1) {
      wt[kScreen] = 0;
    } else {
      if (p.RbWideFlags[1] == 1) wt[kScreen] = Scaled(wt[kScreen], 0.5);
      if (p.RbWideFlags[2] == 1) wt[kScreen] = Scaled(wt[kScreen], 0.5);
    }
  }
  if (Y < 10) wt[kScreen] = 0;
  if (Y < R(w, 10) + 10) wt[kScreen] = Scaled(wt[kScreen], 0.2);
  {
    const long draw = R(w, 20);
    const bool trailing = w.game.Score[p.DefenseSide] > w.game.Score[p.OffenseSide];
    if (p.Quarter == 4 && w.game.QuarterSecondsLeft < 120 && trailing && Y < draw + 10) wt[kScreen] = 0;
  }
  return wt;
}

// Adds up the weights until the sum reaches the draw. With weights 40, 50 and 100, a draw of 60
// passes 40 and stops at 90, so type 2 is returned. A weight of 0 does not move the sum and cannot
// be picked. A result of 0 means that no type had any weight, and TypeToCall then leaves the call
// as it was.
int DrawType(World& w, const Weights& wt) {
  long total = 0;
  for (int i = 1; i <= 6; ++i) total += wt[i];
  if (total < 1) return 0;
  const long x = R(w, total);
  long sum = 0;
  for (int i = 1; i <= 6; ++i) {
    sum += wt[i];
    if (sum >= x) return i;
  }
  return 0;
}

void FleaFlicker(World& w) { w.play.OffensivePlayCall = R(w, 10) == 1 ? "REVERSEFLEAFLKR" : "FLEAFLKR"; }

// Step 8: the drawn type as a call.
void TypeToCall(World& w, int type) {
  PlayState& p = w.play;
  LongCode& call = p.OffensivePlayCall;
  const int Y = p.YardsToGoal;
  const Side& off = OffenseOf(w);
  switch (type) {
    case kScreen: {
      call = "SCREEN";
      p.PassRoute = "";
      long receptions = 0, games = 0;
      for (int slot = 1; slot <= BacksOf(w, p.CurrentFormationIndex); ++slot) {
        const StatLine& real = LineOf(off, 1, OffensePlayerAt(w, p.OffensiveFormation, slot));
        receptions += real.Receptions;
        games += real.Games;
      }
      // Catches and games are summed over the backs before dividing: 30 and 10 catches in 16 games
      // each make 40 / 32 = 1.25 a game. Below a limit between 1 and 3, nine draws in ten turn the
      // screen into a short pass.
      const double perGame = static_cast<double>(receptions) / std::max(games, 1L);
      const double u = U(w);
      const long draw = R(w, 10);
      if (perGame < 1 + 2 * u && draw < 10) call = "SHORT";
      if (w.league.LeagueRules.SeasonYear <= 1932) call = "SHORT";
      break;
    }
    case kShort: call = "SHORT"; break;
    case kMedium: call = "MEDIUM"; break;
    case kLong: {
      call = "LONG";
      if (R(w, 500) == 1 && std::abs(w.game.Score[1] - w.game.Score[2]) < 17 && Y > 40 && Y < 70) FleaFlicker(w);
      const long a = R(w, 30), b = R(w, 50);
      if (Y > a + 30 && b == 1) call = "BOMB";
      if (Y <= 15) call = "MEDIUM";
      break;
    }
    case kBomb:
      call = "BOMB";
      // The nearer limit is tested last so that it wins: from 12 yards the bomb becomes LONG and
      // then MEDIUM, from 20 it stays LONG.
      if (Y <= 25) call = "LONG";
      if (Y <= 15) call = "MEDIUM";
      break;
    case kTrick:
      FleaFlicker(w);
      if (Y <= 25) call = "LONG";
      if (Y <= 15) call = "MEDIUM";
      break;
    default: break;
  }
}

std::string MediumRoute(long x) {
  if (x == 1) return "OUT";
  if (x == 2) return "FLY";
  if (x == 3 || x == 4) return "SLANT";
  if (x == 6 || x == 7) return "HITCH";
  return "CROSS";
}

// Step 9: the route of the call.
void RouteByCall(World& w) {
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const int Y = p.YardsToGoal;
  if (call == "SCREEN") {
    p.PassRoute = "";
  } else if (call == "SHORT") {
    const long x = R(w, 10);
    if (x <= 2) p.PassRoute = "OUT";
    else if (x <= 4) p.PassRoute = "SLANT";
    else if (x == 5) p.PassRoute = Y < 10 || w.league.LeagueRules.SeasonYear < 1933 ? "OUT" : "FLAT";
    else if (x <= 7) p.PassRoute = "HITCH";
    else p.PassRoute = "CROSS";
  } else if (call == "MEDIUM") {
    p.PassRoute = MediumRoute(R(w, 10));
    const long a = R(w, 15), b = R(w, 5);
    if (Y < a && b == 1) p.PassRoute = "FADE";
  } else if (call == "LONG") {
    const long x = R(w, 10);
    if (x == 1) p.PassRoute = "OUT";
    else if (x == 3 || x == 4) p.PassRoute = "SLANT";
    else if (x == 5 || x == 6) p.PassRoute = "HITCH";
    else if (x == 7 || x == 8) p.PassRoute = "FLY";
    else p.PassRoute = "CROSS";
  } else if (call == "BOMB") {
    p.PassRoute = R(w, 2) == 1 ? "FLY" : "POST";
    if (Y < 25) {
      p.OffensivePlayCall = "LONG";
      p.PassRoute = "HITCH";
    }
    if (Y < 15) {
      p.OffensivePlayCall = "MEDIUM";
      p.PassRoute = "HITCH";
    }
  }
}

// Steps 10 to 12: routes for the clock and the end of the half.
void ClockRoutes(World& w) {
  PlayState& p = w.play;
  LongCode& call = p.OffensivePlayCall;
  const int Y = p.YardsToGoal, m = w.game.ScoreMargin;
  const long G = w.coach.GameSecondsLeft, H = w.coach.HalfSecondsLeft, S = w.coach.SnapSecondsLeft;
  const int TO = w.game.TimeoutsLeft[p.OffenseSide];
  if (call == "SHORT" || call == "MEDIUM" || call == "LONG") {
    {
      // The rules from here to the loop are separate chances for a route to the sideline, where
      // stepping out of bounds stops the clock. One success is enough, since none of them puts the
      // old route back.
      const long a = R(w, 4);
      if (m < 0 && G < 180 && a == 1) p.PassRoute = "OUT";
    }
    {
      const long a = R(w, 30);
      if (m < 0 && TO == 0 && G < a + 30) p.PassRoute = "OUT";
    }
    {
      const long a = R(w, 3), b = R(w, 20), c = R(w, 2);
      if (H < 120 && a == 1 && Y < b + 60 && c == 1) p.PassRoute = "OUT";
    }
    {
      const long a = R(w, 3), b = R(w, 2);
      if (Y < 60 && TO < a && H < 120 && b == 1) p.PassRoute = "OUT";
    }
    for (long clock : {90L, 45L}) {
      const long a = R(w, 2);
      if (Y < 60 && TO == 0 && H < clock && a == 1) p.PassRoute = "OUT";
    }
    // A leading team gains from a running clock, so an out route often goes back inside. This must
    // follow the rules above because it undoes what they set.
    if (p.Quarter == 4 && p.PassRoute == "OUT") {
      const long a = R(w, 2), b = R(w, 20), c = R(w, 2);
      if ((m > 0 && a == 1) || (m > b && c == 1)) p.PassRoute = R(w, 2) == 1 ? "HITCH" : "SLANT";
    }
  }
  {
    const long a = R(w, 10), b = R(w, 10), c = R(w, 10);
    // This applies to any call, screens included. From 40 yards the inner test passes whatever it
    // draws (40 > 10 + 25), so the bomb replaces the long pass; from 30 yards it takes a draw
    // below 5.
    if (p.Quarter == 2 && S <= a + 10 && b + 20 < Y && Y < c + 50) {
      call = "LONG";
      p.PassRoute = R(w, 2) == 1 ? "OUT" : "SLANT";
      if (Y > R(w, 10) + 25) {
        call = "BOMB";
        p.PassRoute = "POST";
      }
    }
  }
  if (G < 10 && m < -3 && Y > 30) {
    call = "LONG";
    p.PassRoute = "OUT";
    if (R(w, 2) == 1) {
      call = "BOMB";
      p.PassRoute = R(w, 2) == 1 ? "POST" : "FLY";
    }
  }
}

// Step 13: the depth fitted to the yardage.
void YardageFit(World& w) {
  PlayState& p = w.play;
  LongCode& call = p.OffensivePlayCall;
  const int D = p.Down, T = p.YardsToGo;
  // The three blocks work in turn on the current call. A long pass cut to MEDIUM is not considered
  // again for SHORT, while a MEDIUM cut to SHORT with 9 yards to go can still be lengthened by the
  // last block.
  if (call == "MEDIUM" && D >= 3) {
    const long a = R(w, 3), b = R(w, 5), c = R(w, 3), d = R(w, 4);
    if ((a == 1 && b + 4 >= T) || (c == 1 && d + 2 >= T)) {
      call = "SHORT";
      const long x = R(w, 10);
      p.PassRoute = x == 1 ? "OUT" : x <= 3 ? "SLANT" : x <= 8 ? "HITCH" : "CROSS";
    }
  }
  if (call == "LONG" || call == "BOMB") {
    const long a = R(w, 2), b = R(w, 5);
    if (a == 1 && D > 2 && b + 10 >= T) {
      call = "MEDIUM";
      p.PassRoute = MediumRoute(R(w, 10));
    }
  }
  if ((call == "SCREEN" || call == "SHORT") && D >= 3) {
    const long a = R(w, 3), b = R(w, 3), c = R(w, 15), d = R(w, 3), e = R(w, 3), f = R(w, 5);
    if ((a == 1 && T >= b + 9 && T < c + 15) || (d == 1 && T >= e + 8 && f + 11 >= T)) {
      call = "MEDIUM";
      const long x = R(w, 10);
      p.PassRoute = x == 1 ? "OUT" : x <= 3 ? "SLANT" : x <= 7 ? "HITCH" : "CROSS";
    }
  }
}

// Steps 14 and 15: a deep shot and the last-seconds passes.
void DeepShot(World& w) {
  PlayState& p = w.play;
  const int D = p.Down, T = p.YardsToGo, Y = p.YardsToGoal, m = w.game.ScoreMargin;
  const long G = w.coach.GameSecondsLeft;
  if (R(w, 5) == 1) {
    bool deep = false;
    {
      const long a = R(w, 30), b = R(w, 480);
      if (m < -14 && a < std::abs(m) && G < b) deep = true;
    }
    {
      const long a = R(w, 200);
      if (m < -7 && G < a) deep = true;
    }
    if (m < 0 && G < 60 && Y > 60) deep = true;
    if (D > 2 && T > 13 && p.Quarter < 4) deep = true;
    if (m < -7 && T > 15 && D > 2 && p.Quarter > 2) deep = true;
    {
      const long a = R(w, 5);
      if (D > 2 && T > a + 15 && m > 0) deep = true;
    }
    if (Y < 90 && T > 15 && D > 2 && m < 9) deep = true;
    // This veto has to come last: several rules above look at down, distance or score alone and
    // would ask for a long pass this close to the goal too.
    if (Y < 20) deep = false;
    if (deep) {
      p.OffensivePlayCall = "LONG";
      const long x = R(w, 10);
      p.PassRoute = x == 1 ? "SLANT" : x == 2 ? "CROSS" : x <= 4 ? "HITCH" : "OUT";
    }
  }
  // The two closing rules do not depend on the one-in-five draw. This one changes the depth and
  // keeps the route already chosen.
  if (m < 0 && G < 60 && w.game.TimeoutsLeft[p.OffenseSide] == 0 && Y > 50) p.OffensivePlayCall = "LONG";
  if (m < 0 && G < 30 && Y > 40) {
    p.OffensivePlayCall = "BOMB";
    p.PassRoute = R(w, 2) == 1 ? "POST" : "FLY";
  }
}

// Steps 17 and 18: play action and backs or tight ends kept in to block.
void PlayActionAndBlockers(World& w) {
  PlayState& p = w.play;
  GamePlanRecord& plan = OffensePlan(w);
  const int T = p.YardsToGo, D = p.Down;
  const int action = Cell(plan.PlayActionSetting, w);
  {
    const long a = R(w, 4), b = R(w, 10);
    if (a >= T && action >= b) p.PlayActionFlag = "Y";
  }
  {
    const long a = R(w, 3), b = R(w, 7);
    if (a >= T && b == 1 && action > 0) p.PlayActionFlag = "Y";
  }
  {
    const long a = R(w, 2);
    if (p.PistolFlag == 1 && a == 1) p.PlayActionFlag = "N";
  }
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  if (p.OffensivePlayCall == "FLEAFLKR") p.PlayActionFlag = "N";
  if (backs == 0) p.PlayActionFlag = "N";
  if (backs == 1 && p.RbWideFlags[1] == 1) p.PlayActionFlag = "N";
  if (backs == 2 && p.RbWideFlags[1] == 1 && p.RbWideFlags[2] == 1) p.PlayActionFlag = "N";

  const Side& off = OffenseOf(w);
  const long a = R(w, 5), b = R(w, 15), c = R(w, 3), d = R(w, 5);
  // The setting must beat a draw of 1 to 5, so a setting of 1 adds no blocker and 6 passes every
  // time. On third and 6 the product is 18, which is enough when b is 8 or less.
  if (a < Cell(plan.ExtraPassBlockersSetting, w) && (D * T >= b + 10 || c == 1 || T >= d + 11)) {
    int added = 0;
    for (int attempt = 1; attempt <= 7; ++attempt) {
      // Seven tries can hit the same slot again, and the flag test keeps it from counting twice. A
      // level of 2 squares to 4 and passes draws of 1 to 4 out of 9; a level of 3 passes them all.
      // As f is 1 or 2, the count stops at three.
      const int slot = static_cast<int>(R(w, 4));
      const ShortCode position = OffenseSlotPosition(w, p.CurrentFormationIndex, slot);
      const int level = UsageOf(off, OffensePlayerAt(w, p.OffensiveFormation, slot)).RbTePassBlock;
      const long e = R(w, 9), f = R(w, 2);
      if ((position == "RB" || position == "TE") && level * level >= e && added <= f && p.ExtraBlockerFlags[slot] == 0) {
        p.ExtraBlockerFlags[slot] = 1;
        ++added;
      }
    }
  }
}

}  // namespace

void PrepareDefenseCallCounts(World& w, OffenseCallWork& work) {
  TeamMiscRecord& d = MiscOfSide(w, w.play.DefenseSide);
  double sums[9] = {};
  // The order of these pointers fixes what sums[0] to sums[8] mean below. The clamp writes through
  // them into the team's stored counters, so later readers see the limited values as well.
  SeasonGame<I16>* pairs[9] = {&d.BasicDefenseCalls, &d.RunDefenseCalls,   &d.PassDefenseCalls,
                               &d.PreventDefenseCalls, &d.GoalLineDefenseCalls, &d.BasicBlitzCalls,
                               &d.RunBlitzCalls,       &d.PassBlitzCalls,       &d.OtherKindDefenseCalls};
  for (int i = 0; i < 9; ++i) {
    for (long k = 2; k <= 3; ++k) {
      I16& v = (*pairs[i])[k];
      v = std::clamp<int>(v, 0, 5000);
      sums[i] += v;
    }
  }
  const double basic = sums[0], run = sums[1], pass = sums[2], prevent = sums[3], goalLine = sums[4];
  // The two constants keep the total at 4 or more, even before the first recorded call. With 20
  // basic, 10 pass and 8 run calls, A is 12, B is 10 and the total is 42.
  const double A = 2 + pass + prevent;
  const double B = 2 + run + sums[8] + goalLine;
  work.AllCalls = A + B + basic;
  work.BlitzCalls = sums[5] + sums[6] + sums[7];
}

void ChoosePassPlay(World& w, const OffenseCallWork& work) {
  PlayState& p = w.play;
  // A fallback for the case that no pass type has any weight; a drawn type overwrites it.
  p.OffensivePlayCall = R(w, 2) == 1 ? w.coach.OutsideRunCall : "MEDIUM";
  const Weights wt = PassWeights(w, work);
  TypeToCall(w, DrawType(w, wt));
  RouteByCall(w);
  ClockRoutes(w);
  YardageFit(w);
  DeepShot(w);
  // The receiver's weights depend on the call, so he is chosen after the depth and route are
  // settled, and fitting the play to him may change both again. Play action tests the resulting
  // call and therefore follows.
  ChooseReceiver(w);
  p.PlayActionFlag = "N";
  PlayActionAndBlockers(w);
}

}  // namespace tf::coach
