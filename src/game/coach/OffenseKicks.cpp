// The kicking decision of the computer's offensive call: an ordered list of rules, each of
// which may overwrite the running choice of punt ("PT"), field goal ("FG") or go for it
// (empty). Every draw a rule names is made when the rule is reached.

#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/OffenseSteps.h"
#include "game/engine/flow/GameFlow.h"

namespace tf::coach {
namespace {

// Decides between punt, field goal and going for it, then turns the answer into a play call.
// ChooseKick gathers the figures in a Kick, runs the overtime or regular rules, and lets
// FinalChoice correct the outcome; DecideKick writes the call and tells the caller whether to
// stop. The rules share one running choice and the last to write wins, so their order is part of
// the logic. Draws come from the World as the rules run, so moving, adding or dropping one shifts
// the numbers later rules get. The clocks must already have been read for the chosen tempo.
const std::string kPunt = "PT";
const std::string kFieldGoal = "FG";
const std::string kGo;

// The values every rule reads, taken once when the decision starts.
struct Kick {
  // Both are references: Set writes straight into the work record's Kick, and changes through
  // range() stay in the coach state.
  World& w;
  std::string& choice;
  // Y is yards to goal, T yards to go, D the down, m the offence's margin, P the result of
  // TwoPoint and TO the offence's timeouts.
  int Y = 0, T = 0, D = 0, m = 0, quarter = 0, P = 0, season = 0, TO = 0;
  // G, H and S are the game, half and snap seconds from the coach state, Q the quarter clock. G is
  // 900 before the fourth quarter and H is 900 outside the second, so "G < 240" also means late in
  // the game and "G > 240" holds in all earlier quarters.
  long G = 0, H = 0, S = 0, Q = 0;
  // F is the plan's long field-goal setting, which widens several distance limits below; longest
  // is the kicker's long.
  int dist = 0, F = 0, longest = 0;
  // The field-goal chance that ReadSituation had worked out.
  double c = 0;
  bool sameSeason = false;
  int trailing = 0;  // the defence's score less the offence's

  long r(long n) { return R(w, n); }
  double u() { return U(w); }
  int& range() { return w.coach.KickerRange; }
  bool Trailing(int k) const { return trailing >= k; }
  bool Close() const { return trailing >= 1 && trailing <= 3; }
  bool Leads() const { return trailing < 0; }
  // Draws anew on each call, so two calls in one decision can disagree: season 2015 counts as
  // modern on a draw of 5 or less.
  bool Modern() { return season >= r(10) + 2010; }
  bool TwoPointTry() const { return w.kick.TryForTwo == "TRYTWO"; }
  bool ProRules() const {
    return w.league.LeagueRules.LeagueType.Get() != "C" && w.league.LeagueRules.HighSchoolRules == 0;
  }
  void Set(const std::string& v) { choice = v; }
};

// Gives the table row from 1, at the goal line, to 7, from 50 yards out and beyond. 25 yards gives
// row 4.
int FieldRow(int y) {
  if (y <= 1) return 1;
  if (y <= 9) return 2;
  if (y <= 19) return 3;
  if (y <= 29) return 4;
  if (y <= 39) return 5;
  if (y <= 49) return 6;
  return 7;
}

// Gives the table column from 1 to 7; ten or more yards share column 7.
int ToGoColumn(int t) {
  if (t == 0) return 1;
  if (t == 1) return 2;
  if (t == 2) return 3;
  if (t == 3) return 4;
  if (t == 4 || t == 5) return 5;
  if (t >= 6 && t <= 9) return 6;
  return 7;
}

int FourthDownLevel(Kick& k) {
  // The column goes first, then the row: 2 to go from 35 yards out reads cell (3, 5). A higher
  // level makes the rules below go for it more readily.
  return OffensePlan(k.w).FourthDownTable.At(ToGoColumn(k.T), FieldRow(k.Y));
}

// The three quick-kick punts of third down and of the early downs.
void QuickKickPunts(Kick& k) {
  {
    const long a = k.r(10), b = k.r(2);
    // These rules only ever set a punt. Since G is 900 before the fourth quarter, the clock tests
    // hold the quick kick back only late in the game.
    if (k.Y > a + 30 && k.G > 120 && k.T > b) k.Set(kPunt);
  }
  {
    const long a = k.r(2);
    if (k.Y > 35 && k.G > 200 && k.T > a + 1) k.Set(kPunt);
  }
  {
    const long a = k.r(5);
    if (k.Y > 35 && k.T > a + 5 && k.G > 120) k.Set(kPunt);
  }
}

// B: an overtime field goal that wins or ends the game. True when it gives "FG".
bool OvertimeFieldGoal(Kick& k) {
  if (k.quarter < 5 || !k.ProRules()) return false;
  const long draw = k.r(7);
  // The kick must be likely, short and well inside the range: with a range of 50, F at 0 and a
  // draw of 4, the limit is 35 yards.
  if (!(k.c >= 0.75 && k.dist <= 39 && k.dist <= k.range() + 2 * k.F - 11 - draw)) return false;
  const bool tied = k.m == 0;
  const bool defenceHadIt = k.w.game.OvertimePossessionDone[k.w.play.DefenseSide] == 1;
  const auto& rules = k.w.league.LeagueRules;
  const bool playoff = k.w.game.PlayoffGame == "Y";
  // Outside the special rule settings the score must be tied and the defence must have had its
  // possession. The regular-season setting also asks for a tie, the playoff one does not.
  const bool kick = playoff ? (rules.PlayoffOvertimeRule == 1 || (defenceHadIt && tied))
                            : ((rules.RegularOvertimeRule == 1 && tied) || (defenceHadIt && tied));
  if (kick) k.Set(kFieldGoal);
  return kick;
}

// C2, rules 1 to 13: whether the offence goes for it on fourth down.
void FourthDownGoOrPunt(Kick& k, int L) {
  const int Y = k.Y, T = k.T;
  if (k.Modern()) {
    // L is a copy here, so this raise ends with the function. RangeAdjustment reads the table and
    // draws again for itself.
    L = L + static_cast<int>(k.r(L));
    {
      const long a = k.r(L + 1);
      // At level 2 this reaches out to 47 yards, for an offence at least 11 behind in the second
      // half or later.
      if (3 * L + 41 >= Y && a >= T && k.Trailing(11) && k.quarter > 2) k.Set(kGo);
    }
    const long a = k.r(2), b = k.r(15);
    if (T < a && b + 20 >= Y && (k.Q > 360 || k.quarter < 4)) {
      if (L >= k.r(5)) k.Set(kGo);
      const long e = k.r(10), f = k.r(5);
      if (T == 0 && e >= Y && L >= f) k.Set(kGo);
    }
  }
  {
    const long a = k.r(L + 1);
    if (3 * L + 38 >= Y && a >= T && k.Trailing(11) && k.quarter > 2) k.Set(kGo);
  }
  {
    const long a = k.r(3 * L + 1), b = k.r(2);
    if (Y < a + 37 && L / 2.0 >= T && b == 1) k.Set(kGo);
  }
  {
    const long a = k.r(L + 1), b = k.r(2);
    if (Y < a + 36 && L / 2.0 >= T && b == 1) k.Set(kGo);
  }
  {
    const long a = k.r(L + 1), b = k.r(2);
    if (Y < a + 35 && T == 0 && b == 1) k.Set(kGo);
  }
  {
    const long a = k.r(2 * L + 1), b = k.r(2);
    if (Y < a + 34 && T == 0 && k.Trailing(11) && b == 1) k.Set(kGo);
  }
  {
    const long a = k.r(3);
    if (3 * L + 33 >= Y && a >= T) k.Set(kGo);
  }
  {
    const long a = k.r(2), b = k.r(3 * L + 2), c = k.r(L + 1);
    // The first rule that can take back an earlier decision to go: a low level, far out and with
    // long yardage.
    if (a >= L && Y >= b + 40 && T >= L + c) k.Set(kPunt);
  }
  {
    const long a = k.r(3), b = k.r(2), c = k.r(2);
    if (L >= a + 1 && b >= T && c == 1) k.Set(kGo);
  }
  {
    const long a = k.r(2), b = k.r(4);
    if (a - 1 >= L && T > b + 3) k.Set(kPunt);
  }
  {
    const long a = k.r(4);
    // This rule and the next need an exact level, and in a modern season that is the raised one,
    // not the table's.
    if (L == 4 && a + 1 >= T) k.Set(kGo);
  }
  {
    const long a = k.r(3), b = k.r(2);
    if (L == 3 && a >= T && b == 1) k.Set(kGo);
  }
  {
    const long a = k.r(4), b = k.r(5);
    if (T == 0 && L >= a && b >= Y) k.Set(kGo);
  }
}

// C2, rule 15: how far the kicker's range is stretched or shortened on this fourth down.
double RangeAdjustment(Kick& k, int& L) {
  const int Y = k.Y, T = k.T;
  // Written through the reference, so InRange works with this level.
  L = FourthDownLevel(k);
  if (k.Modern()) L = L + static_cast<int>(k.r(L));
  // Each level takes a yard off the range, so a bold plan kicks less often. Level 2 with the
  // short-yardage cut of 5 gives -7, and a range of 45 then reaches 38 yards.
  double a = -L;
  if (T < k.r(3)) a -= 5;
  {
    const long b = k.r(2), c = k.r(10);
    if (T < b && Y < c + 30) a -= 2;
  }
  {
    const long b = k.r(50), c = k.r(2);
    if (k.season < b + 1950 && c == 1) a *= 0.5;
  }
  if (k.Modern() && T == 0 && k.quarter < 4) a -= 3;
  if (k.quarter <= 3 || k.Q > 360) {
    {
      const long b = k.r(2), c = k.r(15);
      // -99 puts any kick out of range, which sends the decision to OutOfRange.
      if (b == 1 && T == 0 && c >= Y && k.quarter < 4) a = -99;
    }
    if (k.Modern()) {
      const long b = k.r(2), c = k.r(15);
      if (b == 1 && T == 0 && c + 10 >= Y && k.quarter < 4) a = -99;
    }
  }
  // These two resets must stay last. With the half or the game about to end, or 1 to 3 points
  // behind from the fourth quarter on, they cancel all cuts above, -99 included.
  if (k.Q < 30 && (k.quarter == 2 || k.quarter > 3)) a = 0;
  if (k.Close() && k.quarter >= 4) a = 0;
  return a;
}

// C2, rule 16: the kick is in range. True when the decision goes straight to the final checks.
bool InRange(Kick& k, int L) {
  const int Y = k.Y, T = k.T, m = k.m;
  const double c = k.c;
  if (k.quarter >= 5 && k.ProRules()) {
    // With F at 0 the limit is 21 yards plus the draw, and each step of F stretches it.
    if (Y <= k.r(4 * k.F + 2) + 2 * k.F + 21) {
      k.Set(kFieldGoal);
      return true;
    }
    // Returning true keeps the punt or go already chosen and skips EveryDown, so only FinalChoice
    // can still change it.
    if (k.r(10) <= 8) return true;
  }
  {
    const double u = k.u();
    if (k.Close() && c > 0.6 + 0.2 * u && k.Q < 60) {
      k.Set(kFieldGoal);
      return true;
    }
  }
  // The main test for a kick. When it fails, the choice from FourthDownGoOrPunt stands.
  if (c > 0.35 + 0.1 * k.u()) k.Set(kFieldGoal);
  {
    const double u = k.u();
    const long a = k.r(3);
    if (k.Q > 300 && c < 0.3 + 0.1 * u && a + 2 >= T) k.Set(kGo);
  }
  {
    const long a = k.r(3), b = k.r(5);
    // Only for kicks near the limit: with a range of 45, a draw of 2 and F at 0, that means 42
    // yards or more.
    if (k.quarter < 4 && k.dist > k.range() - a + k.F - 2 && b == 1) {
      if (T > 3) k.Set(kPunt);
      {
        const long d = k.r(6), e = k.r(2), f = k.r(7);
        if (d + 35 >= Y && e - 1 >= T && f == 1) k.Set(kGo);
      }
      {
        const long d = k.r(3);
        if (Y < 2 && d == 1) k.Set(kGo);
      }
      {
        const long d = k.r(2), e = k.r(2), f = k.r(2);
        const double u = k.u();
        if (L >= d + 2 && e == 1 && f >= T && c < 0.5 + 0.3 * u) k.Set(kGo);
      }
    }
  }
  // A soft cut-off for older seasons: 1978 passes on a draw of 3 or more, 1983 and later would
  // need more than 7.
  if (k.r(7) + 1975 >= k.season) {
    {
      const double u = k.u();
      const long a = k.r(3);
      if (c < 0.3 + 0.3 * u && a >= T) k.Set(kGo);
    }
    {
      const double u = k.u();
      const long a = k.r(2);
      if (c < 0.3 + 0.3 * u && Y < 40 && a + 2 >= T) k.Set(kGo);
    }
    {
      const long a = k.r(2), b = k.r(2);
      if (c < 0.5 && a >= T && b == 1) k.Set(kGo);
    }
    {
      const double u = k.u();
      const long a = k.r(2), b = k.r(2);
      if (c < 0.5 + 0.2 * u && L >= a + 2 && b - 1 >= T) k.Set(kGo);
    }
  }
  // Behind by 1 to 3 points a field goal ties or wins, so these short-yardage gambles are left
  // out. The inner draws are made only when the outer test passes.
  if (!k.Close()) {
    {
      const long a = k.r(2), b = k.r(10);
      if (a - 1 >= T && b + 15 >= Y) {
        const long d = k.r(4), e = k.r(2);
        if (L >= d && e == 1) k.Set(kGo);
      }
    }
    {
      const long b = k.r(15);
      if (T == 0 && b + 20 >= Y) {
        const long d = k.r(4), e = k.r(2);
        if (L >= d && e == 1) k.Set(kGo);
      }
    }
  }
  // Second thoughts on a kick already chosen: long or unlikely ones become punts, and short
  // yardage can then turn the punt into a go.
  if (k.choice == kFieldGoal && (k.quarter < 4 || !k.Close())) {
    {
      const long a = k.r(3);
      if (k.Leads() && a == 1) {
        const long b = k.r(5), d = k.r(2);
        if (k.dist >= b + 47 && k.dist > k.range() - 1 - d) k.Set(kPunt);
      }
    }
    {
      const long b = k.r(5);
      const double u = k.u();
      const long d = k.r(2);
      if (k.dist >= b + 41 && k.G > 300 && c < 0.1 + 0.1 * u && d == 1) k.Set(kPunt);
    }
    {
      const long b = k.r(5);
      const double u = k.u();
      const long d = k.r(2);
      if (k.dist >= b + 38 && k.G > 300 && c < 0.1 * u && d == 1) {
        k.Set(kPunt);
        const long e = k.r(2), f = k.r(5);
        if (e + 1 >= T && f + 37 >= Y) k.Set(kGo);
      }
    }
    {
      const long b = k.r(8);
      const double u = k.u();
      if (b + 1975 >= k.season && c < 0.25 + 0.3 * u) {
        k.Set(kPunt);
        if (k.r(2) + 1 >= T && Y < 36) k.Set(kGo);
        // From 15 yards or closer the punt set just above is always taken back.
        if (Y <= 15) k.Set(kGo);
        const double u1 = k.u(), u2 = k.u();
        const long d = k.r(9);
        if (c < 0.1 * u1 + 0.15 * u2 && d >= T) k.Set(kGo);
      }
    }
  }
  {
    const long a = k.r(3);
    // A margin below -3 is more than a field goal can make up. From here on, the less time is
    // left, the longer the yardage the offence will try.
    if (m < -3 && a + 4 >= T && k.G < 210) k.Set(kGo);
  }
  {
    const long a = k.r(10), b = k.r(2);
    if (a + 1925 >= k.season && Y > 30 && b + 2 < T) k.Set(kPunt);
  }
  {
    const long a = k.r(2);
    if (k.season < 1929 && Y > 30 && a + 4 < T) k.Set(kPunt);
  }
  if (Y <= 1) {
    {
      const long a = k.r(2);
      if (k.quarter < 4 && a == 1) k.Set(kGo);
    }
    {
      const long a = k.r(2), b = k.r(300);
      if (k.quarter == 4 && m < -3 && a == 1 && k.S < b + 300) k.Set(kGo);
    }
  }
  {
    const long a = k.r(3), b = k.r(60);
    if (a >= T && m < -3 && k.G < b + 150) k.Set(kGo);
  }
  // The limit on yards to go is the draw plus 6 under 120 seconds, and the draw plus 10 under 75.
  if (k.r(4) + 6 >= T && m < -3 && k.G < 120) k.Set(kGo);
  if (k.r(4) + 10 >= T && m < -3 && k.G < 75) k.Set(kGo);
  if (k.G < k.r(30) + 90 && m >= -k.P - 10 && m <= -4) k.Set(kGo);
  if (k.G < 240 && m < -14) k.Set(kGo);
  {
    const double u = k.u();
    // These follow the go rules so that the end of the first half can still bring a kick. Under 10
    // seconds it is taken whatever its chance.
    if (k.H < 25 && c > 0.1 + 0.1 * u && k.TO == 0) k.Set(kFieldGoal);
  }
  if (k.H < 10) k.Set(kFieldGoal);
  {
    const double u = k.u();
    const long a = k.r(5);
    if (k.Leads() && k.S < 120 && k.quarter == 4 && c < 0.1 + 0.1 * u && k.dist >= a + 47) k.Set(kPunt);
  }
  // A two-point try is never kicked. Clearing the choice here also keeps the field-goal rules
  // below from acting.
  if (k.TwoPointTry()) k.Set(kGo);
  if (k.choice == kFieldGoal && m > 0) {
    {
      const long a = k.r(3), b = k.r(2);
      // With a lead, a long kick close to the limit of the range is traded for a punt.
      if (k.dist >= k.F + a + 47 && k.dist >= k.range() - b + k.F - 2) k.Set(kPunt);
    }
    const long a = k.r(5), b = k.r(2), d = k.r(5);
    if (a + 35 >= Y && b >= T && d == 1) k.Set(kGo);
  }
  {
    const long a = k.r(2 * k.F + 3);
    const double u = k.u();
    if (k.choice == kFieldGoal && k.quarter < 4 && k.dist >= a + k.F + 31 && c < 0.1 + 0.1 * u) {
      {
        const long b = k.r(2), d = k.r(5), e = k.r(3);
        if (T < b && d + 30 >= Y && T < e + 3) k.Set(kGo);
      }
      const long b = k.r(7), d = k.r(3);
      if (b + 40 < Y && T >= d + 1) k.Set(kPunt);
    }
  }
  // False sends the decision on through EveryDown.
  return false;
}

// C2, rule 17: the kick is out of range.
void OutOfRange(Kick& k) {
  const int Y = k.Y, T = k.T, m = k.m;
  // The two draws blur the borders between four field zones. With a at 3 and b at 4 they are 50
  // yards and beyond, 44 to 49, 36 to 43, and 35 or closer. The two far zones start from the
  // choice already made, the two near ones from go.
  const long a = k.r(5), b = k.r(5);
  if (Y > a + 32 && Y > b + 39 && Y > 49) {
    if (k.G < 180 && m < 0) k.Set(kGo);
    {
      const long d = k.r(10);
      if (k.G < 360 && m < -10 && T < 7 && Y < d + 45) k.Set(kGo);
    }
    if (Y > 65 && k.G > 300) k.Set(kPunt);
    {
      const long d = k.r(7), e = k.r(10);
      if (d + 1925 >= k.season && T > 0 && e + 25 < Y) k.Set(kPunt);
    }
    if (m > 0 && k.quarter > 3 && Y > 45) k.Set(kPunt);
    if (k.quarter == 4 && Y > 44 && Y < 56) {
      {
        const long d = k.r(2);
        if (m < -20 && d + 2 >= T) k.Set(kGo);
      }
      const long d = k.r(2);
      if (m < -14 && k.Q < 360 && d + 2 >= T) k.Set(kGo);
    }
  } else if (Y > a + 32 && Y > b + 39) {
    {
      const long d = k.r(2);
      if (m < 0 && T < 2 && d == 1 && k.G < 180) k.Set(kGo);
    }
    {
      const long d = k.r(4), e = k.r(2);
      if (Y < 41 && m < 0 && k.quarter < 4 && d == 1 && e >= T) k.Set(kGo);
    }
    {
      const long d = k.r(5), e = k.r(3);
      if (d + 30 >= Y && e + 3 >= T) k.Set(kGo);
    }
    const long d = k.r(2);
    if (k.season < 1930 && T >= d + 2 && Y > 25) k.Set(kPunt);
  } else if (Y > a + 32) {
    k.Set(kGo);
    // From here longer yardage brings the punt back, and the later lines adjust that for field
    // position, season, score and clock.
    if (T >= k.r(3) + 3) k.Set(kPunt);
    {
      const long d = k.r(5), e = k.r(2);
      if (Y >= d + 37 && T >= e + 1) k.Set(kPunt);
    }
    {
      const long d = k.r(3), e = k.r(3);
      if (T >= d + 3 && e + 34 < Y) k.Set(kPunt);
    }
    if (T < 2 && Y < 37) k.Set(kGo);
    {
      const long d = k.r(2);
      if (k.season < 1930 && d + 1 < T && Y > 25) k.Set(kPunt);
    }
    // The bigger the deficit, the longer the yardage worth trying: up to 10 yards when more than
    // 10 behind, up to 6 when 4 to 10 behind. A smaller deficit waits until under 180 seconds.
    if (k.G < 240) {
      if (m < -10) {
        if (T < 11) k.Set(kGo);
      } else if (m < -3) {
        if (T < 7) k.Set(kGo);
      } else if (m < 0) {
        if (k.S < 180) k.Set(kGo);
      } else if (m > 0) {
        if (T > 0) k.Set(kPunt);
        if (k.r(3) == 1) k.Set(kPunt);
      }
    }
    if (m > 0 && k.quarter == 4 && k.S < 360 && T > 0 && Y > 35) k.Set(kPunt);
    if (Y > 35 && std::abs(m) > 14 && k.S > 240) k.Set(kPunt);
  } else {
    k.Set(kGo);
    if (T >= k.r(3) + 3) k.Set(kPunt);
    {
      const long d = k.r(4), e = k.r(3);
      if (Y >= d + 34 && T >= e) k.Set(kPunt);
    }
    {
      const long d = k.r(5);
      if (Y > 29 && T >= d + 3) k.Set(kPunt);
    }
    {
      const long d = k.r(8), e = k.r(2);
      if (d + 1925 >= k.season && e + 1 < T && Y > 30) k.Set(kPunt);
    }
    {
      const long d = k.r(8), e = k.r(3);
      if (d + 1925 >= k.season && e + 1 < T && Y > 35) k.Set(kPunt);
    }
  }
}

// C2: fourth down. True when the decision goes straight to the final checks.
bool FourthDown(Kick& k) {
  // Fourth down starts from a punt, so a go or a field goal needs a rule that asks for it.
  k.Set(kPunt);
  FourthDownGoOrPunt(k, FourthDownLevel(k));
  // Late in the game the kicker's long replaces the range worked out earlier. The new value is
  // stored in the coach state, so FinalChoice uses it too.
  if (k.quarter >= 4 && k.S < 180) k.range() = k.longest + static_cast<int>(k.r(3));
  if (k.range() < 35) k.range() = 35;
  int L = 0;
  const double a = RangeAdjustment(k, L);
  // The cut applies to this test only; the stored range stays whole.
  if (k.dist <= k.range() + a) return InRange(k, L);
  OutOfRange(k);
  return false;
}

// C4 and C5: every down.
void EveryDown(Kick& k) {
  const int Y = k.Y, T = k.T, m = k.m;
  const long Q = k.Q;
  if (k.choice == kPunt) {
    {
      const long a = k.r(2), b = k.r(5);
      if (a >= T && b + 30 >= Y) k.Set(kGo);
    }
    {
      const long a = k.r(5), b = k.r(2);
      if (a + 29 >= Y && b >= T) k.Set(kGo);
    }
    // No punt survives this line from 25 yards or closer.
    if (Y <= 25) k.Set(kGo);
    if (Y < 40 && k.quarter == 4 && k.Trailing(1)) k.Set(kGo);
    if (Y < 50 && k.quarter > 3 && k.Trailing(14)) k.Set(kGo);
    if (Y < 80 && k.quarter == 4 && Q < 210 && k.Trailing(12)) k.Set(kGo);
    if (k.quarter == 4 && Q < 60 && k.Trailing(12)) k.Set(kGo);
    // Must follow the line above that clears punts in the last minute: 16 behind with 50 seconds
    // left and 70 yards to goal, that line chooses go and this one punts.
    if (k.quarter == 4 && k.Trailing(16) && Q < 90 && Y > 64) k.Set(kPunt);
    if (k.quarter == 2 && Q < 3 && Y < 60) k.Set(kGo);
  }
  {
    const long a = k.r(3), b = k.r(5);
    if (k.D == 4 && k.choice == kGo && k.quarter < 4 && T >= a && Y >= b + 40 && Q > 10) k.Set(kPunt);
  }
  // Two passes: under 180 seconds from inside 80 yards, then under 240 from inside 50. The draw of
  // 20 phases the rule in by season, so 1930 needs a draw below 5.
  for (const auto& [clock, field] : {std::pair<long, int>{180, 80}, std::pair<long, int>{240, 50}}) {
    const long a = k.r(20);
    if (k.G < clock && m < -3 && Y < field && k.season > a + 1925) {
      if (m < -k.P - 10) k.Set(kGo);
      else if (k.r(3) >= T) k.Set(kGo);
    }
  }
  {
    const long a = k.r(5);
    if (k.choice == kPunt && Y < a + 30) k.Set(kGo);
  }
  if (k.TwoPointTry()) k.Set(kGo);
  // Ahead in the last minute with a down to spare, the offence keeps the ball, which also drops a
  // quick kick chosen earlier.
  if (k.G < 60 && m > 0 && k.D < 4) k.Set(kGo);
  if (k.G < 120 && m < 0 && k.choice == kPunt) k.Set(kGo);
  {
    const long a = k.r(10);
    if (k.G < 120 && m == 0 && k.choice == kPunt && Y < a + 40) k.Set(kGo);
  }
  // The last two rules can restore a punt that the lines above have just cleared, so they have to
  // stay at the end.
  if (k.D == 4 && k.choice == kGo && k.quarter == 4 && Q < 300 && m > 0 && Y > 45) k.Set(kPunt);
  if (k.D == 4 && k.G < 120 && k.Trailing(22) && Y > 60) k.Set(kPunt);
}

// C: the regular decision. 
void RegularDecision(Kick& k) {
  // With the half about to end, a kick within the kicker's reach is taken on any down, ahead of
  // all other rules.
  if (k.quarter == 2 && k.Y > 1 && k.c > 0.1 && k.dist <= k.longest + k.F - 1 && k.S <= 10) {
    k.Set(kFieldGoal);
    return;
  }
  const int setting = OffensePlan(k.w).PuntOnEarlyDownsSetting;
  if (k.D == 3) {
    const long a = k.r(2);
    // Quick kicks need both teams to come from the same season and a plan setting that meets the
    // draw.
    if (k.sameSeason && setting >= a) QuickKickPunts(k);
  }
  if (k.D == 4 && FourthDown(k)) return;
  if (k.D < 3) {
    const long a = k.r(4), b = k.r(2);
    // First and second down must also draw a 1, which makes a quick kick rarer than on third down.
    if (a == 1 && k.sameSeason && setting >= b) QuickKickPunts(k);
  }
  EveryDown(k);
}

// D: the final checks. The punt ends the decision before the later checks; a field goal with
// the clock running out first wants a timeout ("TIMEOUT").
std::string FinalChoice(Kick& k) {
  World& w = k.w;
  const int Y = k.Y, T = k.T, m = k.m;
  const double c = k.c;
  const int reach = k.range() + k.F + 1;
  // With plenty of time left, fourth and 2 or more inside the range becomes a kick, unless the
  // offence is more than 10 behind after the third quarter.
  if (k.choice == kGo && k.dist <= k.range() && k.D == 4 && T > 1 && Y > 1 && k.H > 90 && k.G > 240) {
    if (m >= -10) k.Set(kFieldGoal);
    if (k.quarter <= 3) k.Set(kFieldGoal);
  }
  if (k.choice == kGo && k.D == 4 && k.G > 300 && Y > 60) k.Set(kPunt);
  {
    const long a = k.r(3);
    if (k.choice == kGo && k.D == 4 && T >= a + 1 && k.G > 300 && Y > 50) k.Set(kPunt);
  }
  if (k.H < 30 && k.dist < reach && c > 0.25 && k.TO == 0) k.Set(kFieldGoal);
  if (k.H < 10 && k.dist < reach && c > 0.1) k.Set(kFieldGoal);
  if (k.G < 30 && k.D == 4 && k.dist <= reach) {
    if (m >= -3 && m <= 0 && c > 0.25) k.Set(kFieldGoal);
  }
  // There is no test of the down here: with the game ending and a field goal enough to tie or win,
  // the kick may come early. Under 15 seconds neither its chance nor a remaining timeout holds it
  // back.
  if (k.G < k.r(7) + 28 && m >= -3 && m <= 0 && k.dist < reach) {
    if (k.TO == 0 && c > 0.25) k.Set(kFieldGoal);
    if (k.G < 25 && k.TO == 0) k.Set(kFieldGoal);
    if (k.G < 15) k.Set(kFieldGoal);
  }
  const std::string league = w.league.LeagueRules.LeagueType.Get();
  // Overtime punts are replaced: always in a "C" league, elsewhere only when the score is not
  // tied. A "P" league may turn the go into a field goal if the chance beats the draw.
  if (k.quarter >= 5) {
    if (league == "P" && k.choice == kPunt && m != 0) {
      k.Set(kGo);
      if (c > 0.1 + 0.2 * k.u()) k.Set(kFieldGoal);
    }
    if (league == "C" && k.choice == kPunt) k.Set(kGo);
    if (m != 0 && k.choice == kPunt) k.Set(kGo);
  }
  if (k.choice == kPunt) return kPunt;
  if (league == "C" && k.quarter >= 5 && (m < -3 || k.D < 4)) k.Set(kGo);
  if (k.TwoPointTry()) k.Set(kGo);
  // Three points help too little here: 17 behind with 400 seconds left the offence goes for it,
  // with 500 left the kick stands.
  if (k.choice == kFieldGoal && k.quarter == 4 && ((k.S < 480 && m < -14) || m < -21)) k.Set(kGo);
  // If the quarter clock is shorter than the time between snaps, it could run out before another
  // play, so the timeout comes first.
  if (k.choice == kFieldGoal && w.game.ClockStopped == "N" && k.TO >= 1 && (k.quarter == 2 || k.quarter > 3) &&
      k.Q < w.game.BetweenSnapsSeconds)
    return "TIMEOUT";
  if (m >= 4 && k.G < 2 && (Y < 60 || m >= 9)) k.Set(kGo);
  return k.choice;
}

Kick Begin(World& w, OffenseCallWork& work) {
  const PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const Side& def = DefenseOf(w);
  const StatLine& kicker = LineOf(off, 1, off.FieldGoalKicker);
  // Binds the running choice to the work record; the plain values below are copies and do not
  // follow later changes in the World.
  Kick k{w, work.Kick};
  k.Y = p.YardsToGoal;
  k.T = p.YardsToGo;
  k.D = p.Down;
  // Taken from the stored margin, while trailing below is worked out from the scores with the
  // opposite sign.
  k.m = w.game.ScoreMargin;
  k.quarter = p.Quarter;
  k.P = TwoPoint(w);
  k.season = SeasonOf(off);
  k.TO = w.game.TimeoutsLeft[p.OffenseSide];
  k.G = w.coach.GameSecondsLeft;
  k.H = w.coach.HalfSecondsLeft;
  k.S = w.coach.SnapSecondsLeft;
  k.Q = w.game.QuarterSecondsLeft;
  k.dist = w.coach.FieldGoalDistance;
  k.F = OffensePlan(w).LongFieldGoalSetting;
  k.longest = kicker.FieldGoalLong;
  k.c = w.kick.FieldGoalChance;
  k.sameSeason = SeasonOf(off) == SeasonOf(def);
  k.trailing = w.game.Score[p.DefenseSide] - w.game.Score[p.OffenseSide];
  return k;
}

}  // namespace

std::string ChooseKick(World& w, OffenseCallWork& work) {
  Kick k = Begin(w, work);
  work.Kick = kGo;
  // Four or more behind in overtime a field goal cannot tie, so the kicking rules are skipped and
  // FinalChoice starts from go.
  const bool skip = k.quarter >= 5 && k.Trailing(4);
  if (!skip && !OvertimeFieldGoal(k)) RegularDecision(k);
  work.Kick = FinalChoice(k);
  return work.Kick;
}

bool DecideKick(World& w, OffenseCallWork& work) {
  const std::string choice = ChooseKick(w, work);
  PlayState& p = w.play;
  GameState& g = w.game;
  const bool display = g.SkipGameDisplay != "Y";
  if (choice == kPunt) {
    p.OffenseTempo = 0;
    // Third down sets this back to "DEFENSE" below, after the returner has been picked.
    g.GameSituation = "PUNTRETURN";
    ChooseComputerPuntReturner(w);
    if (p.Down == 3) {
      p.OffensivePlayCall = "PUNTQUICK";
      g.GameSituation = "DEFENSE";
      p.PlayCategory = 3;
    } else {
      p.OffensivePlayCall = "PT";
      if (display) {
        p.PlayCategory = 3;
        w.services.View->DisplayFieldPlayers(w);
      }
    }
    return true;
  }
  if (choice == "TIMEOUT") {
    const long q = g.QuarterSecondsLeft;
    g.CoachTimeoutWanted[p.OffenseSide] = "Y";
    // Stores the seconds above three: 20 on the clock gives 17, and 3 or less gives 0.
    g.TimeoutRunoffChoice = q > 3 ? static_cast<int>(q - 3) : 0;
    p.OffensivePlayCall = "TIME-OFFENSE";
    return true;
  }
  if (choice == kFieldGoal) {
    p.OffensivePlayCall = "FIELDGOAL";
    g.GameSituation = "FIELDGOALRETURN";
    if (display) {
      p.PlayCategory = 4;
      w.services.View->DisplayFieldPlayers(w);
    }
    return true;
  }
  // Clears the call, and false lets ChooseOffensiveCall go on to a run or pass.
  p.OffensivePlayCall = "";
  return false;
}

}  // namespace tf::coach
