// The options of the snap once the play is known: shotgun or pistol, the passing
// instructions, the option pass by a back, direct snaps, option runs, the Hail Mary, the hard
// count, the extra route option and the last consistency fixes.

#include <algorithm>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/OffenseSteps.h"

namespace tf::coach {
namespace {

// A bound on the draws of a passer slot: with no back in the formation only one draw in six
// counts, so the search ends long before this; a source that never gives a counted slot leaves
// the ball with the quarterback.
constexpr int kPasserSlotDraws = 1000;

// The 0.1 keeps a player without games from dividing by zero, at the price of a high figure: 3
// attempts in 0 games read as 30 a game, while 8 attempts in 16 games read as about 0.5.
double PassesPerGame(const StatLine& s) { return s.PassAttempts / (s.Games + 0.1); }

// Keeps the season usable as an index into the era tables: 1919 or 2051 reads the row of 2006,
// while 1920 and 2050 keep their own.
int EraSeason(int season) { return season < 1920 || season > 2050 ? 2006 : season; }

// Steps 1 to 7.
void ShotgunAndPistol(World& w) {
  PlayState& p = w.play;
  CoachState& c = w.coach;
  GamePlanRecord& plan = OffensePlan(w);
  const Side& off = OffenseOf(w);
  const int s = EraSeason(SeasonOf(off));
  const int D = p.Down, T = p.YardsToGo, m = w.game.ScoreMargin, P = TwoPoint(w);
  const double run = c.PlanRunPercent;
  const double rush = static_cast<double>(w.era.EraRushAttempts[1][s]);
  const double pass = static_cast<double>(w.era.EraPassAttempts[1][s]);
  // Sacks are stored per 100 passes and count as called passes. With 450 rushes, 500 passes and 6
  // sacks per 100 there are 980 plays, so runs make up about 46 percent.
  const double plays = rush + pass + pass / 100 * w.era.EraSacksPer100[1][s];
  c.EraRunPercent = plays > 0 ? rush / plays * 100 : 0;
  // A side of any kind but "D" is pulled halfway to its own run share: an era figure of 46 and a
  // team figure of 60 give 53. The clamp follows, so it bounds the blend as well.
  if (KindOf(off) != "D") c.EraRunPercent = (c.EraRunPercent + w.game.TeamRunPercent[p.OffenseSide]) / 2;
  c.EraRunPercent = std::clamp(c.EraRunPercent, 25.0, 70.0);

  const double share = EraShotgunPercent(s);
  const int shotgun = Cell(plan.ShotgunSetting, w);
  // x is the planned run percentage at or below which the offence takes the shotgun. An era run
  // share of 50 with a shotgun share of 62 gives 47; a shotgun share of 40 lowers that to 31.6, so
  // fewer plans qualify.
  double x = c.EraRunPercent * 0.94 - (62 - share) * 0.7;
  {
    const long a = R(w, 5), b = R(w, 5);
    x = (x + a - b) * 0.94;
  }
  // Setting 2 is neutral; 4 raises the threshold by 40 percent and 0 cuts it by 40 percent.
  x *= 1 + 0.2 * (shotgun - 2);
  if (T == 0 && (w.game.QuarterSecondsLeft > 360 || p.Quarter == 1 || p.Quarter == 3)) x *= 0.5;

  p.ShotgunFlag = "N";
  if (shotgun == 5) p.ShotgunFlag = "Y";
  {
    const double u1 = U(w), u2 = U(w);
    const long a = R(w, 10);
    if (run <= x + u1 || (run <= x + 0.1 * u2 && a <= 5)) p.ShotgunFlag = "Y";
  }
  // Matters only where the era's shotgun share is below 3: at a share of 1 the flag is lost
  // whenever the draw exceeds a third. It applies in the first half and can also undo setting 5.
  if (3 * U(w) > share && p.Quarter <= 2) p.ShotgunFlag = "N";

  const int pistol = Cell(plan.PistolSetting, w);
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const int receivers = ReceiversOf(w, p.CurrentFormationIndex);
  p.PistolFlag = 0;
  const long open = R(w, 15);
  // A snap already in shotgun is considered for the pistol only one time in 15. The first tests in
  // this block can raise the flag, the later ones only clear it, so their order decides the
  // result.
  if (p.ShotgunFlag == "N" || open == 1) {
    if (pistol >= R(w, 10)) p.PistolFlag = 1;
    {
      const long a = R(w, 4), b = R(w, 2);
      if (a == 1 && pistol >= b + 2) p.PistolFlag = 1;
    }
    // The same test runs twice with a different bar: on third or fourth down the to-go bucket must
    // reach 3 to 5 in the first pass and 5 to 7 in the second.
    for (int extra : {2, 4}) {
      const long a = R(w, 3), b = R(w, 10);
      if (c.PlanDown > 2 && c.PlanToGo >= a + extra && pistol >= b) p.PistolFlag = 1;
    }
    {
      const long a = R(w, 10);
      if (backs > 1 && a < 10) p.PistolFlag = 0;
    }
    {
      const long a = R(w, 10);
      if (receivers < 3 && a < 10) p.PistolFlag = 0;
    }
    {
      const long a = R(w, 2);
      if (receivers < 3 && T < 11 && D == 1 && a == 1) p.PistolFlag = 0;
    }
    {
      const long a = R(w, 10), b = R(w, 2);
      if (receivers < 3 && a >= T && b == 1) p.PistolFlag = 0;
    }
    if (receivers <= 1) p.PistolFlag = 0;
    // Down times distance: second and 10 gives 20 and keeps the pistol, third and 7 gives 21 and
    // loses it.
    if (D * T > 20) p.PistolFlag = 0;
    {
      const long a = R(w, 40), b = R(w, 2);
      if (run > a + 30 && b == 1) p.PistolFlag = 0;
    }
  }
  {
    // Seasons up to 2006 always fall under the drawn limit and lose the pistol seven times in ten.
    // The chance shrinks through 2010, which needs a draw of 5, and from 2011 on nothing is
    // cleared here.
    const long a = R(w, 5), b = R(w, 10);
    if (p.PistolFlag == 1 && SeasonOf(off) <= a + 2005 && b < 8) p.PistolFlag = 0;
  }
  // Both flags can be up when the one-in-15 draw let a shotgun snap through; the pistol then wins.
  if (p.PistolFlag == 1) p.ShotgunFlag = "N";

  const long qs = w.game.QuarterSecondsLeft;
  const bool fourthQuarterLead = p.Quarter == 4 && (m > 13 || (m > 8 && c.SnapSecondsLeft < 500) ||
                                                    (m > 3 * P + 21 && D * T < 16) ||
                                                    (qs < 180 && m > 2 * P + 14 && D * T < 16) || m > 4 * P + 28);
  const bool underCenter = IsOneOf(p.OffensivePlayCall, "QBKNEEL", "QBSNEAK", "SPIKE", "ENDAROUND", "JETSWEEP",
                                   "REVERSE", "DOUBLEREV", "STATUE");
  if (fourthQuarterLead || underCenter) {
    p.ShotgunFlag = "N";
    p.PistolFlag = 0;
  }
  // A setting of 0 is a veto, so it is applied after the draws that could have raised the flag.
  if (shotgun == 0) p.ShotgunFlag = "N";
  if (pistol == 0) p.PistolFlag = 0;
  if (m > 0 && c.GameSecondsLeft < 120) {
    p.ShotgunFlag = "N";
    p.PistolFlag = 0;
  }
  if (p.ShotgunFlag == "Y") p.LineupChanged = "Y";
}

// Steps 8 to 11.
void PassingInstructions(World& w) {
  PlayState& p = w.play;
  const CoachState& c = w.coach;
  const int Y = p.YardsToGoal, m = w.game.ScoreMargin;
  // ClassifySituation stores 901 in these clocks outside their periods, so the time tests below
  // fail there without checking the quarter: G runs from the fourth quarter on, H only in the
  // second.
  const long G = c.GameSecondsLeft, H = c.HalfSecondsLeft;
  const LongCode& call = p.OffensivePlayCall;
  p.QbMustPass = "N";
  {
    const long a = R(w, 60), b = R(w, 2), d = R(w, 2);
    const bool deep = IsOneOf(call, "LONG", "BOMB", "HAILMARY") && G < 60;
    const bool medium = call == "MEDIUM" && Y > 20 && b == 1 && G < 60 && d == 1;
    if (G < a + 60 && m < 0 && (deep || medium)) p.QbMustPass = "Y";
  }
  {
    const long a = R(w, 3);
    if (p.PlayCategory == 2 && call != "BOMB" && H < 150 && Y < 80 && a < 3) {
      p.PassRoute = "OUT";
      p.HeadOutOfBounds = "Y";
    }
  }
  {
    const long a = R(w, 3);
    if (p.PlayCategory == 2 && call != "BOMB" && G < 240 && m < 1 && a < 3) {
      p.PassRoute = "OUT";
      p.HeadOutOfBounds = "Y";
    }
  }
  {
    const long a = R(w, 120);
    // The limit falls between 121 and 240 seconds, so a leading offence starts this at a varying
    // point of the clock.
    if (G < a + 120 && m > 0) p.StayIn = 1;
  }
  if (p.OffensiveFormation != p.PreviousOffensiveFormation) p.LineupChanged = "Y";
  // Zero means no carrier was chosen; slot 1 of the formation stands in, so the later steps that
  // compare the carrier with lineup players have one.
  if (p.BallCarrier == 0) p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, 1);
  if (OffenseOf(w).SideCoachType != "C") w.game.CoachTimeoutWanted[p.OffenseSide] = "N";
}

// Steps 12 and 13: an option pass by a back.
void OptionPass(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  long s = 0;
  for (int draws = 0; draws < kPasserSlotDraws; ++draws) {
    s = R(w, 6);
    // Slot 6 is the quarterback and 1 to 5 count only up to the number of backs. With two backs
    // the draws 3, 4 and 5 are repeated, leaving slots 1, 2 and 6 equally likely.
    if (s == 6 || s <= backs) break;
  }
  if (!(s == 6 || s <= backs)) s = 6;
  int passer = 6;
  if (s <= 5) {
    const int back = OffensePlayerAt(w, p.OffensiveFormation, static_cast<int>(s));
    const StatLine& real = LineOf(off, 1, back);
    const StatLine& replay = LineOf(off, 2, back);
    const double q1 = PassesPerGame(real), q2 = PassesPerGame(replay);
    // L is the top of the draw that the back's real pass attempts must reach, so a larger L means
    // fewer option passes. Over 16 games it starts at 960, and 48 real attempts succeed about one
    // time in 20. Replayed passing ahead of the real pace raises L, passing behind it lowers L.
    double L = real.Games * 60.0;
    {
      const long a = R(w, 3);
      const double u = U(w);
      if (replay.Games >= a && q2 > q1 * (1 + 0.3 * u)) L *= 1.5;
    }
    {
      const long a = R(w, 3);
      const double u = U(w);
      if (replay.Games >= a && q1 * (1 - 0.3 * u) > q2) L *= 0.5;
    }
    // Holds for real seasons up to a limit drawn between 1936 and 1945. Up to three cuts to 0.3
    // apply, taking 960 to 288, 86 and 26, which makes a throwing back far more likely.
    if (R(w, 10) + 1935 >= 1850 + real.SeasonYearCode) {
      L *= 0.3;
      if (replay.Games >= R(w, 5)) L *= 0.3;
      const long a = R(w, 5);
      if (replay.Games >= a && q1 > q2) L *= 0.3;
    }
    if (real.PassAttempts >= R(w, RoundEven(L))) passer = static_cast<int>(s);
  }
  if (R(w, 6) == 1) passer = 6;
  const bool deepFromSpecialSet = (p.OffensivePlayCall == "LONG" || p.OffensivePlayCall == "BOMB") && p.SpecialFormation > 7;
  if (passer != 6 && !deepFromSpecialSet) {
    p.OffensivePlayCall = "RBPASS";
    // The back becomes both quarterback and ball carrier, so the record names the thrower and no
    // separate target.
    p.QuarterbackIndex = p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, passer);
  }
}

// Step 14: the direct-snap set's passer.
void DirectSnapSetPass(World& w) {
  PlayState& p = w.play;
  if (p.SpecialFormation != 7 || R(w, 2) != 1) return;
  // Draws slots 2 to 6, then half the time replaces the result with 6: the quarterback comes up
  // six times in ten, slots 2 to 5 once in ten each, and slot 1 never.
  int slot = static_cast<int>(R(w, 5)) + 1;
  if (R(w, 2) == 1) slot = 6;
  const int player = OffensePlayerAt(w, p.OffensiveFormation, slot);
  const StatLine& real = LineOf(OffenseOf(w), 1, player);
  const double perGame = PassesPerGame(real);
  const long a = R(w, 10), b = R(w, 3), c = R(w, 5);
  if (real.PassAttempts > 0 && (perGame >= a || (perGame >= b && c == 1))) {
    p.OffensivePlayCall = "RBPASS";
    p.BallCarrier = player;
  }
}

std::string DrawnDirection(World& w) { return R(w, 2) == 1 ? "R" : "L"; }

// A direct snap to a back (set 5) or a receiver (set 6): a draw, or a sweep one time in two.
void TakeDirectSnap(World& w, int set, int player) {
  PlayState& p = w.play;
  p.ShotgunFlag = "Y";
  p.SpecialFormation = set;
  p.BallCarrier = player;
  p.OffensivePlayCall = "DRAW";
  if (R(w, 2) == 1) {
    p.OffensivePlayCall = "SWEEP";
    p.PlayDirection = DrawnDirection(w);
  }
}

// Steps 15 and 16: direct snaps to a back or a receiver.
void DirectSnaps(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  if (SeasonOf(off) <= 2007) return;
  const int D = p.Down, T = p.YardsToGo, m = w.game.ScoreMargin;
  const long G = w.coach.GameSecondsLeft;
  const bool clock = w.coach.SnapSecondsLeft > 360 || p.Quarter < 4;
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const int receivers = ReceiversOf(w, p.CurrentFormationIndex);
  const int qb = OffensePlayerAt(w, p.OffensiveFormation, 6);
  const bool qbCatches = LineOf(off, 1, qb).Receptions > 0;
  // Turns the direct snap into a pass by overwriting the call and carrier set by TakeDirectSnap:
  // the man taking the snap becomes the quarterback and the target becomes the ball carrier.
  auto pass = [&](int thrower, int target) {
    p.QuarterbackIndex = thrower;
    p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, target);
    p.OffensivePlayCall = R(w, 3) == 1 ? "SHORT" : "MEDIUM";
    p.PassRoute = R(w, 3) == 1 ? "OUT" : "HITCH";
  };
  if (backs > 0) {
    const int back = OffensePlayerAt(w, p.OffensiveFormation, 1);
    const StatLine& real = LineOf(off, 1, back);
    const long a = R(w, 15), b = R(w, 5), c = R(w, 5), d = R(w, 3);
    // One snap in 15 gets past the first draw. The draw against the down always passes on first
    // down, two times in three on second, once in three on third and never on fourth; the distance
    // must be 3 to 10.
    if (a == 1 && real.PassAttempts >= b && real.RushAttempts >= c && d >= D && T > 2 && T < 11 && clock) {
      TakeDirectSnap(w, 5, back);
      if (p.OffensivePlayCall == "DRAW" && G < 120 && m > 14) {
        p.OffensivePlayCall = "SWEEP";
        p.PlayDirection = DrawnDirection(w);
      }
      if (R(w, 3) == 1) {
        // Targets start at slot 2 because the back in slot 1 is the thrower.
        int target = static_cast<int>(R(w, 4)) + 1;
        if (R(w, 3) == 1 && qbCatches) target = 6;
        pass(back, target);
      }
    }
  }
  if (receivers > 0) {
    const int first = backs + 1;
    const int receiver = OffensePlayerAt(w, p.OffensiveFormation, first);
    const StatLine& real = LineOf(off, 1, receiver);
    const long a = R(w, 50), b = R(w, 3), c = R(w, 5), d = R(w, 3);
    if (a == 1 && real.PassAttempts >= b && real.RushAttempts >= c && d >= D && T > 2 && T < 11 && clock) {
      TakeDirectSnap(w, 6, receiver);
      if (R(w, 3) == 1) {
        int target = static_cast<int>(R(w, 5));
        // The receiver taking the snap is not his own target: with two backs he stands in slot 3,
        // and a draw of 3 becomes 5.
        if (target == first) target = 5;
        if (R(w, 3) == 1 && qbCatches) target = 6;
        pass(receiver, target);
      }
    }
  }
}

// Step 17: triple and read options.
void OptionRuns(World& w) {
  PlayState& p = w.play;
  const Side& off = OffenseOf(w);
  // Cleared before the early returns, so a pass or a failed draw does not keep the flags of an
  // earlier snap.
  p.TripleOption = 0;
  p.ReadOption = 0;
  if (p.PlayCategory != 1) return;
  const int level = Cell(OffensePlan(w).QbOptionSetting, w);
  const int qb = OffensePlayerAt(w, p.OffensiveFormation, 6);
  const StatLine& real = LineOf(off, 1, qb);
  // Quarterback rushes per pass attempt, with 1 added against division by zero. 60 rushes and 500
  // passes give about 0.12, which beats the bar below only when its draw is small.
  const double q = real.RushAttempts / (real.PassAttempts + 1.0);
  const int backs = BacksOf(w, p.CurrentFormationIndex);
  const long a = R(w, 10), b = R(w, 6);
  const double u = U(w);
  if (!((level >= a || (level >= b && p.PistolFlag == 1)) && backs > 0 && q > 0.1 + 0.2 * u)) return;
  const bool college = KindOf(off) == "C";
  // This is a reference to the play's call, so the assignment further down changes what it reads;
  // the tests on it must come before that.
  const LongCode& call = p.OffensivePlayCall;
  const int back1 = OffensePlayerAt(w, p.OffensiveFormation, 1);
  const int back2 = OffensePlayerAt(w, p.OffensiveFormation, 2);
  if ((call == "DIVE" && p.BallCarrier == back2) || (call == "PITCH" && p.BallCarrier == back1)) {
    if (backs >= 2) p.TripleOption = 1;
    if (!college && 0.1 + 0.2 * U(w) > q) p.TripleOption = 0;
  }
  if (!college && SeasonOf(off) > 2009) {
    const bool byBack = (call == "PITCH" || call == "SWEEP") && p.BallCarrier == back1;
    const bool byQuarterback = p.BallCarrier == qb;
    if (byBack || byQuarterback) {
      p.OffensivePlayCall = byQuarterback ? "SWEEP" : "PITCH";
      p.ReadOption = 1;
    }
  }
}

// Steps 18 to 22.
void LastFixes(World& w) {
  PlayState& p = w.play;
  const int Y = p.YardsToGoal, D = p.Down, T = p.YardsToGo;
  const long S = w.coach.SnapSecondsLeft;
  const int trailing = w.game.Score[p.DefenseSide] - w.game.Score[p.OffenseSide];
  if (Y > 40 && Y < 61) {
    // Replaces whatever call the earlier steps left. The fourth quarter requires the offence to be
    // behind, the end of the first half does not look at the score.
    if (p.Quarter == 4 && trailing > 0 && S < 10) p.OffensivePlayCall = "HAILMARY";
    if (p.Quarter == 2 && S < 5) p.OffensivePlayCall = "HAILMARY";
  }
  // The veto is repeated because a direct snap may have raised the flag since. Set 7 is handled
  // after it and therefore lines up in shotgun even at setting 0.
  if (Cell(OffensePlan(w).ShotgunSetting, w) == 0) p.ShotgunFlag = "N";
  if (p.SpecialFormation != 0) p.LineupChanged = "Y";
  if (p.SpecialFormation == 7) p.ShotgunFlag = "Y";

  const int apart = std::abs(w.game.Score[1] - w.game.Score[2]);
  p.HardCount = 0;
  {
    const long a = R(w, 10);
    const bool late = (D > 2 || a == 1) && T < 6 && apart < 36 && p.OffenseTempo == 0 && w.game.QuarterSecondsLeft > 120;
    if (late || p.Quarter < 4) {
      // The setting counts in tenths: 3 gives a hard count 30 times in 100.
      if (Cell(OffensePlan(w).HardCountSetting, w) * 10 >= R(w, 100)) p.HardCount = 1;
    }
  }
  if (apart > 15) p.HardCount = 0;

  p.RoutePlusFlag = 0;
  const LongCode& call = p.OffensivePlayCall;
  if (p.PlayCategory == 2 && R(w, 3) == 1) {
    if (call == "SHORT") {
      const long a = R(w, 4), b = R(w, 5);
      if (D > 2 && T >= a + 9 && b == 1) p.RoutePlusFlag = 1;
    } else if (call == "MEDIUM" || call == "LONG") {
      const long a = R(w, 2), b = R(w, 4), c = R(w, 5);
      // The down must be at least 2 or 3 by the draw, so first down never qualifies. MEDIUM needs
      // 13 to 16 yards to go, LONG 16 to 19.
      if (D >= a + 1 && T >= b + (call == "MEDIUM" ? 12 : 15) && c == 1) p.RoutePlusFlag = 1;
    }
    if (IsOneOf(call, "SHORT", "MEDIUM", "LONG", "BOMB") && R(w, 30) == 1) p.RoutePlusFlag = 1;
  }
  // Set 1 gives way to the pistol or shotgun. LineupChanged was already raised for it above and
  // stays raised.
  if (p.SpecialFormation == 1 && (p.PistolFlag == 1 || p.ShotgunFlag == "Y")) p.SpecialFormation = 0;
}

}  // namespace

// The order matters: the carrier default precedes the steps that compare carriers, OptionRuns
// needs the settled pistol flag, and LastFixes must see the call and special set that the direct
// snaps may have replaced.
void ChooseSnapOptions(World& w) {
  ShotgunAndPistol(w);
  PassingInstructions(w);
  if (w.play.PlayCategory == 2) OptionPass(w);
  DirectSnapSetPass(w);
  DirectSnaps(w);
  OptionRuns(w);
  LastFixes(w);
}

}  // namespace tf::coach
