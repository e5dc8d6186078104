// Play seconds: how long the play itself takes off the game clock.

#include <algorithm>
#include <cmath>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// Category 1 is a run and 2 a pass; 3 to 5 are the kicking plays timed in KickSeconds.
bool IsPass(const World& w) { return w.play.PlayCategory == 2; }
bool IsRun(const World& w) { return w.play.PlayCategory == 1; }

// A side that is not valid gives 0, which lies outside the year ranges tested by PaceFactor and
// EraPlaysPerGame.
int SeasonOfSide(const World& w, int side) { return IsSide(side) ? w.sides[side].SideTeamHeader.SeasonYear : 0; }

double EraPlaysPerGame(const World& w, int year) {
  return year >= 1900 && year <= 2100 ? w.era.EraPlaysPerGame[1][year] : 0;
}

// Pass attempts of this game by the quarterback of a side's formation 1.
long StarterAttempts(const World& w, int side) {
  // Slot 6 is the quarterback's place in the lineup. An empty slot counts as no attempts.
  const int qb = OffensePlayer(w, side, 1, 6);
  return IsPlayer(qb) ? static_cast<long>(w.sides[side].StatLines[3][qb].PassAttempts) : 0;
}

// Steps 1 to 3: the pace factor.
double PaceFactor(World& w) {
  // The result is a multiplier for the play's seconds: above 1 plays take longer and fewer fit
  // into a game, below 1 the reverse. An offence from a year outside 1920 to 2050 starts from 1.
  const int year = SeasonOfSide(w, w.play.OffenseSide);
  double p = 1;
  if (year >= 1920 && year <= 2050) {
    const double era = EraPlaysPerGame(w, year);
    // The two draws stand in statements of their own because C++ does not fix the order in which
    // operands are evaluated; within one expression the random sequence could differ between
    // builds.
    const double u = Uniform(w);
    const double v = Uniform(w);
    // An era of 62.4 plays gives about 1, one of 52 plays about 1.2, give or take the noise from
    // the two draws.
    p = 62.4 / (era + 2 * u - 2 * v);
    const double completion = w.era.EraCompletionPct[1][year];
    const long band = Draw(w, 25);
    if (completion >= 30 && completion <= 30 + band) p *= 1.03;
    const double replayed = w.game.LeaguePlaysPerTeamGame;
    // Steers the league back to its era. If replayed games run 5 percent over the era's plays, the
    // factor is 1.05 to the power 5.5, about 1.31, and plays get longer. The clamp below holds
    // back such large corrections.
    if (replayed > 0) p *= std::pow(replayed / era, 5.5);
    // An era table without plays for the season gives no pace of its own.
    if (!std::isfinite(p)) p = p > 0 ? 1.2 : 1;
  }
  p = std::clamp(p, 0.8, 1.2);
  // These floors come after the clamp and can only raise the factor: 0.9 becomes 1 and 1.1 stays.
  // A game with this much passing is not given shorter plays.
  if (StarterAttempts(w, 1) > 49) p = std::max(p, 1.0);
  if (StarterAttempts(w, 2) > 49) p = std::max(p, 1.0);
  if (w.play.Quarter < 4 && StarterAttempts(w, 1) > 39) p = std::max(p, 1.0);
  return p;
}

// Steps 4 to 13: the seconds of a run or pass from its kind, gain and depth.
double BaseSeconds(World& w) {
  // Seconds build up from a small start of 2 to 4. Several draws are made ahead of the test that
  // uses them, so they are taken whatever the play is; moving them inside the condition would
  // change the random sequence.
  const PlayState& play = w.play;
  const long gain = play.YardsGained;
  const long air = play.PassAirYards;
  const LongCode& call = play.OffensivePlayCall;
  double s = Draw(w, 3) + 1;
  if (play.HeadOutOfBounds == "Y") s += 2;
  if (!(call == "SHORT" && play.PassRoute == "OUT")) s += Draw(w, 2);
  if (IsRun(w)) {
    s += 2;
    // The longer the run, the likelier the extra time: a gain of 1 or less never gets it, a gain
    // of 11 does for certain.
    if (Draw(w, 10) < gain) s += Draw(w, 2);
  }
  if (call == "SWEEP" || call == "PITCH") s += 1;
  if (call == "DRAW" || call == "DELAYDRAW") s += 2;
  if (call == "REVERSE" || call == "DOUBLEREV" || call == "ENDAROUND") s += 3;
  {
    const long quick = Draw(w, 5);
    // This replaces the seconds gathered so far, with 2 or 3 for a quick throw without pressure.
    // The screen's extra time has to come after it or it would be lost.
    if (IsPass(w) && play.PassRushPressure != "Y" && air < quick) s = Draw(w, 2) + 1;
  }
  if (call == "SCREEN") s += 1 + Draw(w, 3);
  const bool notOut = play.PassRoute != "OUT";
  {
    const long after = Draw(w, 4);
    if (IsPass(w) && notOut && gain > air + after) s += 1;
  }
  {
    const long a = Draw(w, 3);
    const long b = Draw(w, 3);
    if (gain >= a + 3 || (IsPass(w) && notOut && air > b + 3)) s += 1;
  }
  // Roughly one second for each ten yards, with the marks blurred by up to two yards. A run of 35
  // gets 3: it passes 30 + 2 but not 40 - 2.
  for (int m = 10; m <= 70; m += 10) {
    const long up = Draw(w, 3);
    const long down = Draw(w, 3);
    if (gain >= m + up - down || (IsPass(w) && air > m)) s += 1;
  }
  return s;
}

// The seconds of a kicking play, replacing those of the steps above.
double KickSeconds(World& w, double s) {
  // Runs and passes leave by the default branch with their seconds unchanged. For kicks the
  // earlier sum is thrown away, since it was built from yards that do not describe a kick.
  const KickState& k = w.kick;
  switch (w.play.PlayCategory) {
    case 3: {
      const long ret = k.KickReturnYards;
      // The edge of the first band is drawn between 11 and 20. A return of 15 is in it when the
      // draw gives 18, and takes the next band's 6 to 9 seconds when it gives 12.
      const long near = 10 + Draw(w, 10);
      if (ret >= 0 && ret <= near) s = Draw(w, 3) + 4;
      else if (ret <= 20) s = Draw(w, 4) + 5;
      else if (ret <= 40) s = Draw(w, 5) + 6;
      else if (ret <= 60) s = Draw(w, 5) + 7;
      else s = Draw(w, 5) + 8;
      if (k.KickResult == "RD") s += Draw(w, 7);
      return s;
    }
    case 4: {
      const long d = k.KickDistance;
      if (d <= 29) return Draw(w, 2) + 2;
      if (d <= 39) return Draw(w, 3) + 2;
      if (d <= 49) return Draw(w, 3) + 3;
      return Draw(w, 3) + 4;
    }
    case 5: {
      const double ret = k.KickoffReturnYards;
      if (ret >= 0 && ret <= 20) return Draw(w, 4) + 4;
      if (ret >= 21 && ret <= 49) return Draw(w, 5) + 7;
      if (ret >= 50 && ret <= 79) return Draw(w, 6) + 9;
      return Draw(w, 6) + 11;
    }
    default:
      return s;
  }
}

// Steps 14 to 20.
double CommonAdditions(World& w, double s, double p) {
  // Kicks pass through here too, so the pace and era steps touch them as well. The pace factor
  // merely nudges the time by a second or two at this point; the full multiplication comes in
  // ClockSituations.
  const PlayState& play = w.play;
  if (IsPass(w) && play.HeavyRushFlag == "Y") s += Draw(w, 2);
  if (IsPass(w) && play.QbRollout == "Y") s += Draw(w, 2);
  if (IsPass(w) && play.PassRushPressure == "Y") s += 1;
  if (play.PassResultCode == "I" && play.InterceptionReturnYards > 0) {
    s += 1;
    // A return of 40 yards passes the marks 15 and 35, which makes 1 + 2 + 2 = 5 more seconds.
    for (int mark : {15, 35, 55})
      if (play.InterceptionReturnYards > mark) s += 2;
  }
  const LongCode& call = play.OffensivePlayCall;
  // Deep throws need time in the air, so a sum below 7 is drawn anew between 6 and 10.
  if ((call == "BOMB" || call == "LONG" || call == "HAILMARY") && s < 7) s = Draw(w, 5) + 5;
  if (s > Draw(w, 3) + 3) {
    if (p > 1 + 0.1 * Uniform(w)) {
      s += 1;
      if (s > Draw(w, 5) + 7) s += 1;
    }
    if (p < 1 - 0.1 * Uniform(w)) {
      s -= 1;
      if (s > Draw(w, 5) + 7) s -= 1;
    }
  }
  const int offYear = SeasonOfSide(w, play.OffenseSide);
  {
    const double u = Uniform(w);
    if (s > 3 && 59 + 3 * u > EraPlaysPerGame(w, offYear)) s += Uniform(w);
  }
  // Both teams must be from before 1936. A play of 5 seconds becomes (5 + 4) * 1.4 = 12.6.
  if (SeasonOfSide(w, 1) < 1936 && SeasonOfSide(w, 2) < 1936) s = (s + 4) * 1.4;
  if (SeasonOfSide(w, 1) <= 1975 + Draw(w, 15)) s += 2 * Uniform(w);
  return s;
}

// Steps 21 and 22, under college rules.
double CollegeSeconds(World& w, double s) {
  // Adjusts for coach, season and number of plays as long as the play is not already very long,
  // then for how often the quarterback throws.
  const PlayState& play = w.play;
  if (s < 32 + Draw(w, 5)) {
    const int off = play.OffenseSide;
    const bool human = IsSide(off) && w.sides[off].SideCoachType == "H";
    if (Draw(w, 2) == 1 && human) s *= 1.1;
    const long third = Draw(w, 3);
    const long older = Draw(w, 10);
    if (third == 1 && SeasonOfSide(w, off) <= 1995 + older) s *= 1.2;
    if (s > Draw(w, 5) + 7) s -= 2 * Uniform(w);
    for (int side = 1; side <= 2; ++side) {
      const long attempts = w.sides[side].RushAttemptsToday + w.sides[side].PassAttemptsToday;
      // In the second quarter the limit lies between 32 and 36 plays for a side. Past it, 6
      // seconds become 8.8, and once more if the other side is over its limit too.
      if (attempts > play.Quarter * (15 + Draw(w, 3))) s = 1 + 1.3 * s;
    }
  }
  const int qb = OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, 6);
  if (IsPlayer(qb)) {
    const Side& side = w.sides[play.OffenseSide];
    const StatLine& real = side.StatLines[1][qb];
    const StatLine& replay = side.StatLines[2][qb];
    // The added 0.1 keeps a line without games from dividing by zero.
    const double realRate = real.PassAttempts / (real.Games + 0.1);
    const double replayRate = replay.PassAttempts / (replay.Games + 0.1);
    const long gate = Draw(w, 4);
    if (realRate > 10 && replayRate > 10 && gate < replay.Games) {
      // A quarterback who throws more often in the replay than on his real line gets longer plays,
      // which leaves time for fewer throws; one who throws less gets shorter ones. The gate makes
      // this unlikely in his first few games and sure from the fifth.
      if (replayRate > realRate * (1 + 0.1 * Uniform(w))) s *= 1.2;
      if (replayRate < realRate * (1 - 0.1 * Uniform(w))) s *= 0.9;
    }
  }
  return s;
}

bool LateHalfQuarter(int q) { return q == 2 || q >= 4; }

// Steps 23 to 33.
double ClockSituations(World& w, double s, double p) {
  // Has the last word on the seconds: situations first, then pace and rounding, then floors and
  // the limits of the clock. The limits come last so that no later step can break them.
  const PlayState& play = w.play;
  const GameState& g = w.game;
  const int q = play.Quarter;
  const long left = g.QuarterSecondsLeft;
  // Applies when the play began above two minutes and would carry the clock to 2:00 or below. The
  // excess is halved: 13 seconds become 9, and 21 become 13 and then 11.
  if (!CollegeRules(w) && !HighSchoolRules(w) && (q == 2 || (q >= 4 && q <= 7)) && g.ClockBeforePlay >= 121 && s > 0 &&
      left - s <= 120) {
    if (s > 5) s = 5 + (s - 5) / 2;
    if (s > 9) s = 9 + (s - 9) / 2;
  }
  // Long sums are squeezed twice: 30 becomes 20.5 here and 18.25 on the next step.
  if (s >= 10) s = 10 + (s - 9) / 2;
  if (s >= 14) s = 14 + (s - 12) / 2;
  {
    const long late = 90 + Draw(w, 90);
    if (LateHalfQuarter(q) && left <= late) {
      if (s >= Draw(w, 3) + 3) s *= 0.75;
      if (s >= Draw(w, 3) + 7) s *= 0.75;
    }
  }
  // A return of 25 yards adds 1 + 2 = 3 seconds, since the tenths are cut off.
  if (play.FumbleFlag != "N" && play.FumbleReturnYards > 1) s += 1 + Int(play.FumbleReturnYards / 10.0);
  {
    const double u = Uniform(w);
    const double v = Uniform(w);
    // Adding 0.5 before cutting rounds to the nearest whole second. The full pace factor is
    // applied here, after the situations above have shaped the sum.
    s = Int(0.5 + p * (s + u - v));
  }
  s = std::max(s, 3.0);
  // Long plays get a least time whatever the sum says. A gain of 35 passes the marks 14, 24 and
  // 34, so it takes at least 6 seconds.
  for (int k = 0; k < 7; ++k) {
    const long mark = 14 + 10 * k;
    if (play.YardsGained > mark || (IsPass(w) && play.PassAirYards > mark)) s = std::max(s, 4.0 + k);
  }
  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  const long offScore = IsSide(off) ? g.Score[off] : 0;
  const long defScore = IsSide(def) ? g.Score[def] : 0;
  if (q >= 2 && left < 120 && offScore <= defScore && s > 40) s = 40 + Draw(w, 10);
  const LongCode& call = play.OffensivePlayCall;
  if (call == "QBKNEEL") {
    s = Draw(w, 2);
    const bool defenceOut = IsGameSide(def) && g.TimeoutsLeft[def] == 0;
    // A leading side may kneel the game out: when the defence has no timeout and less than one
    // play clock remains, the rest of the period is used up at once.
    if (q >= 4 && offScore > defScore && defenceOut && left < g.PlayClockLength) s = left;
  }
  if (call == "SPIKE") s = 0;
  // Keeps the clock from going below zero, which the kneel and the floors above could otherwise
  // cause.
  s = std::min(s, static_cast<double>(left));
  if (call == "TIME-OFFENSE" || w.game.DefensiveCall == "TIME-DEFENSE") s = 0;
  return s;
}

}  // namespace

// Runs the steps in a fixed order, each working on the result of the one before, and writes
// nothing but RunoffThisPlay. When it leaves early, that field keeps its earlier value.
void ComputePlaySeconds(World& w) {
  if (w.play.PlayCancelled == 1 || w.game.TwoMinuteWarning == 1) return;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  if (phase == "DEFPRE" || phase == "OFFPRE") return;
  const double p = PaceFactor(w);
  double s = BaseSeconds(w);
  // Kicks must be timed after BaseSeconds, whose result they replace, and before the additions,
  // which apply to them as well.
  s = KickSeconds(w, s);
  s = CommonAdditions(w, s, p);
  if (CollegeRules(w)) s = CollegeSeconds(w, s);
  s = ClockSituations(w, s, p);
  w.game.RunoffThisPlay = s;
}

}  // namespace tf
