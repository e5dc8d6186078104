// The computer's offensive call: the set-up, the timeout before the snap, the tempo and the
// clock plays (no play, spike, kneel-down), then the later stages in their order.

#include <algorithm>
#include <cstdlib>

#include "game/coach/CoachRules.h"
#include "game/coach/ComputerCoach.h"
#include "game/coach/OffenseSteps.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
using namespace coach;

namespace {

// Builds the computer offence's call as a chain of steps over the shared World, leaving the result
// in w.play.OffensivePlayCall. ChooseOffensiveCall runs the chain and stops at the first step that
// settles the call: a clock play, then a kick, and last a run or pass from CallThePlay.
// ReadSituation must come first, since the timeout, tempo, spike and kneel rules read the margin
// and clocks it stores. ResetForThePlay then rewrites those clocks for the chosen tempo, and the
// later stages work from the new values. An extra point takes a shortcut from BeginCall straight
// to CallThePlay.
int Margin(const World& w) { return w.game.Score[w.play.OffenseSide] - w.game.Score[w.play.DefenseSide]; }
int Timeouts(const World& w, int side) { return w.game.TimeoutsLeft[side]; }
// Anything but "Y" counts as a running clock, an unset value included.
bool ClockRuns(const World& w) { return w.game.ClockStopped != "Y"; }

}  // namespace

// Entry steps 1 and 2 of every call.
void coach::BeginCall(World& w, OffenseCallWork& work) {
  PlayState& p = w.play;
  p.CurrentFormationIndex = OffenseBaseOf(w, p.OffenseSide, p.OffensiveFormation);
  p.GenericPlayCall = 1;
  // The clamp holds until ReadSituation stores the true margin. An extra point skips that step and
  // keeps the clamped value.
  w.game.ScoreMargin = std::clamp(w.game.ScoreMargin, -25, 25);
  w.coach.PlanToGo = ToGoBucket(p.YardsToGo, w.coach.PlanToGo);
  work.ExtraPoint = w.game.GameSituation == "EXTRAPOINTOFFENSE";
  // ReadSituation does not run for an extra point, so the plan cell and snap clock that
  // ChooseFormation reads are fixed here.
  if (work.ExtraPoint) {
    w.coach.PlanDown = 1;
    w.coach.PlanToGo = 1;
    w.coach.TimeCategory = 2;
    w.coach.SnapSecondsLeft = 0;
  }
}

// Steps 3 to 5: the situation, the clocks, the field-goal figures and the cleared wishes.
void coach::ReadSituation(World& w) {
  CoachState& c = w.coach;
  PlayState& p = w.play;
  ClassifySituation(w);
  // A first reading at hurry-up tempo (1), because the real tempo is not chosen yet.
  // ResetForThePlay reads it again.
  c.SnapSecondsLeft = SnapSecondsFor(w, 1);
  w.game.ScoreMargin = Margin(w);
  // 999 means "this clock does not matter now". It lies above the limits tested later, so rules
  // such as h <= 150 can hold only in the second quarter and GameSecondsLeft < 120 only in the
  // fourth.
  c.HalfSecondsLeft = p.Quarter == 2 ? c.SnapSecondsLeft : 999;
  c.GameSecondsLeft = p.Quarter == 4 ? c.SnapSecondsLeft : 999;

  const Side& off = OffenseOf(w);
  const StatLine& kicker = LineOf(off, 1, off.FieldGoalKicker);
  // From 25 yards out the kick measures 42 yards, or 32 with the posts on the goal line, before
  // the extra yard added below.
  const int post = w.league.LeagueRules.GoalpostLocation.Get() == "GOALLINE" ? 7 : 17;
  c.FieldGoalDistance = p.YardsToGoal + post + (kicker.SeasonYearCode > 157 ? 1 : 0);
  w.kick.KickDistance = p.YardsToGoal + post + (w.league.LeagueRules.SeasonYear > 2007 ? 1 : 0);
  const int attempts = kicker.FieldGoalsAttempted;
  // The real rate needs at least two attempts, which also rules out a division by zero: 8 of 10
  // gives 0.8, while 1 of 1 still gives 0.2.
  double rate = attempts > 1 ? static_cast<double>(kicker.FieldGoalsMade) / attempts : 0.2;
  double longest = kicker.FieldGoalLong;
  ComputeFieldGoalOdds(w, rate, longest);

  long range = static_cast<long>(kicker.FieldGoalLong) + R(w, 3);
  // One draw is added and an equal one taken away, so the range scatters around the kicker's long
  // plus one. The order of the limits below matters: a zero chance comes last and forces 11, even
  // over the floors of 20 and 35.
  range = range - R(w, 3) + 1;
  if (range < 20) range = 20;
  if (kicker.FieldGoalsMade > 0 && w.kick.FieldGoalChance > 0 && range < 35) range = 35;
  if (w.kick.FieldGoalChance == 0) range = 11;
  c.KickerRange = static_cast<int>(range);

  w.game.CoachTimeoutWanted[1] = "";
  w.game.CoachTimeoutWanted[2] = "";
}

namespace {

// Steps 6 to 8: a computer offence's timeout with the clock running. True when it is called.
bool TimeoutBeforeSnap(World& w) {
  // The rules run in order and the last one to write wins. The wish starts empty from
  // ReadSituation, so if no rule writes "Y" there is no timeout.
  const PlayState& p = w.play;
  const int to = Timeouts(w, p.OffenseSide);
  if (w.coach.CpuCallRequested != 0 || !ClockRuns(w) || to <= 0) return false;
  std::string& wish = w.game.CoachTimeoutWanted[p.OffenseSide];
  const long h = w.coach.HalfSecondsLeft;
  const int D = p.Down, T = p.YardsToGo, Y = p.YardsToGoal, m = w.game.ScoreMargin, q = p.Quarter;
  const int P = TwoPoint(w);
  if (h >= 60 && h <= 119) {
    if (to > 0 && D < 4 && T < 11) wish = "Y";
    if (D == 4) wish = "N";
    if (q == 2 && Y < 35) wish = "N";
  } else if (h >= 0 && h <= 59) {
    wish = "Y";
    if (D == 4 && h > 35) wish = "N";
    // Down times distance measures how hopeless the drive is: third and 9 gives 27 and drops the
    // wish, second and 10 gives 20 and keeps it.
    if (q == 2 && Y > 50 && D * T > 25) wish = "N";
    if (D == 4 && w.coach.FieldGoalDistance > w.kick.KickDistance) wish = "N";
  } else if (h >= 120 && h <= 150) {
    if (to > 2 && D * T < 26) wish = "Y";
    if (D == 4) wish = "N";
    if (q == 2 && Y < 35) wish = "N";
  }
  if (q == 2 && Y > 85) wish = "N";
  if (q == 2 && D == 4 && Y > 50) wish = "N";
  if (q > 3 && m > 0) wish = "N";
  if (q == 4 && m < 2 * P - 15) wish = "N";
  if (q == 4 && std::abs(m) > 21) wish = "N";
  if (q == 2 && h < 120) {
    if (D == 4 && T > 1 && Y > 40) wish = "N";
    if (D == 4 && Y > 50) wish = "N";
    if (h < 60 && Y > 70) wish = "N";
    if (h < 90 && D > 2 && T > 7 && Y > 65) wish = "N";
  }
  // Placed after the vetoes on purpose of order: 24 points behind with 100 seconds left, the
  // margin rule above writes "N" and this line turns it back to "Y".
  if (m < 1 && w.coach.GameSecondsLeft < 120 && to > 0) wish = "Y";
  if (to == 0) wish = "N";
  if (q == 2 && D == 4 && Y > 55 && w.kick.FieldGoalChance < 0.3) wish = "N";
  if (wish != "Y") return false;
  w.game.TimeoutRunoffChoice = 0;
  w.play.OffensivePlayCall = "TIME-OFFENSE";
  return true;
}

// Steps 9 to 14: hurry up, slow down or the normal tempo.
void ChooseTempo(World& w) {
  PlayState& p = w.play;
  const int m = w.game.ScoreMargin = Margin(w);
  const int P = TwoPoint(w);
  const long qs = w.game.QuarterSecondsLeft;
  const int D = p.Down, T = p.YardsToGo, Y = p.YardsToGoal;
  // Tempo 0 is normal, 1 hurries and 3 slows down. Later rules overwrite earlier ones, so the
  // resets to 0 at the end beat any choice based on the score.
  int& tempo = p.OffenseTempo;
  tempo = 0;
  {
    const long draw = R(w, 7);
    if (KindOf(OffenseOf(w)) == "C" && w.game.HurryUpTendency[p.OffenseSide] >= draw + 3) tempo = 1;
  }
  if (p.Quarter == 2) {
    if (m > R(w, 7) + 21) tempo = 3;
  } else if (p.Quarter == 3 && qs < 360) {
    if (m >= 17) tempo = 3;
    else if (m > R(w, 3) + 14) tempo = 3;
    else if (m < -21) tempo = 1;
  } else if (p.Quarter == 4 && qs < 300) {
    // A tie matches neither test and keeps the tempo set so far.
    if (m > 0) tempo = 3;
    if (m < 0) tempo = 1;
  } else if (p.Quarter == 4 && qs < 600) {
    if (m >= 8) tempo = 3;
    if (m < -7) tempo = 1;
  }
  if (p.Quarter > 3 && m >= 2 * P + 14 && tempo != 2) tempo = 3;
  // Overrides the hurry-up above: 24 behind with 200 seconds left in the fourth quarter gives 1
  // there and 0 here.
  if (p.Quarter > 2 && m <= -22) tempo = 0;
  if (m > 0) {
    const long draw = R(w, 2);
    if (w.coach.GameSecondsLeft < 500 && draw == 1) tempo = 3;
    if (w.coach.GameSecondsLeft < 180) tempo = 3;
  } else if (w.coach.HalfSecondsLeft < 180) {
    tempo = 1;
  }
  if (w.game.DrivePlays == 0) tempo = 0;
  if (!ClockRuns(w)) tempo = 0;
  if (p.Quarter == 2 && qs < 151) {
    // The deeper the offence stands, the less yardage it takes to give up hurrying: third down
    // needs 10 to go from 75 yards out, 7 from 85, and any distance from 92.
    const bool backedUp = (Y > 69 && D > 2 && T > 9) || (Y > 69 && D > 1 && T > 14) || (Y > 79 && D > 2 && T > 6) ||
                          (Y > 79 && D > 1 && T > 8) || (Y > 89 && D > 2) || (Y > 89 && D > 1 && T > 4);
    if (backedUp) tempo = 0;
  }
}

// Step 15: the per-play options cleared and the clocks read again with the chosen tempo.
void ResetForThePlay(World& w) {
  PlayState& p = w.play;
  CoachState& c = w.coach;
  p.PlayCategory = 0;
  p.ComboPassOn = 0;
  p.RoutePlusFlag = 0;
  p.RbWideFlags.Clear();
  p.TeWideFlags.Clear();
  p.RbWidePlayers.Clear();
  p.TeWidePlayers.Clear();
  // Must follow ChooseTempo, because the seconds left at the snap depend on the tempo. The
  // no-play, spike, kneel and kicking rules all use this figure.
  c.SnapSecondsLeft = SnapSecondsFor(w, p.OffenseTempo);
  w.game.ScoreMargin = Margin(w);
  // Unlike the first reading, overtime now counts as the end of the game. 900 marks a clock that
  // does not apply.
  c.GameSecondsLeft = p.Quarter > 3 ? c.SnapSecondsLeft : 900;
  c.HalfSecondsLeft = p.Quarter == 2 ? c.SnapSecondsLeft : 900;
}

bool ProRules(const World& w) {
  return w.league.LeagueRules.HighSchoolRules == 0 && w.league.LeagueRules.LeagueType.Get() != "C";
}

// Step 16: the offence lets the period run out.
bool NoPlay(World& w) {
  if (!ClockRuns(w)) return false;
  const PlayState& p = w.play;
  const long s = w.coach.SnapSecondsLeft;
  const int Y = p.YardsToGoal;
  const bool q2 = p.Quarter == 2;
  // At zero or less the period would end before the snap. The second quarter gives up only from
  // deep, and its last case covers a clock that would pass 120 before the snap, for example 130
  // now and 115 then. The fourth quarter has no case here.
  const bool runOut = ((p.Quarter == 1 || p.Quarter == 3) && s <= 0) || (q2 && s <= 0 && Y > 69) ||
                      (q2 && s <= 0 && Y > 59 && p.YardsToGo > 9) ||
                      (ProRules(w) && q2 && s <= 120 && w.game.QuarterSecondsLeft > 120);
  if (runOut) w.play.OffensivePlayCall = "NO-PLAY";
  return runOut;
}

// Step 17: a spiked ball to stop the clock.
bool Spike(World& w) {
  PlayState& p = w.play;
  const long s = w.coach.SnapSecondsLeft;
  if (w.coach.CpuCallRequested != 0 || !ClockRuns(w) || s <= 15 || s >= 60 || p.Down >= 4) return false;
  const int m = w.game.ScoreMargin;
  // The draw must equal the timeouts left plus one: with none left a 1 spikes the ball, with one
  // left it takes a 2. The lines below can only veto.
  std::string spike = R(w, 2) == Timeouts(w, p.OffenseSide) + 1 ? "Y" : "N";
  if (p.Quarter == 1 || p.Quarter == 3) spike = "N";
  if (p.Quarter == 2 && p.YardsToGoal > 70) spike = "N";
  if (p.Quarter > 3 && m >= 0) spike = "N";
  if (p.Down > 2) spike = "N";
  if (w.league.LeagueRules.AllowQbSpikes == 0) spike = "N";
  if (p.Quarter == 4 && std::abs(w.game.Score[1] - w.game.Score[2]) > 14) spike = "N";
  if (spike != "Y") return false;
  p.OffensivePlayCall = "SPIKE";
  p.OffenseTempo = 1;
  p.PlayCategory = 2;
  return true;
}

// Steps 18 and 19: whether the offence takes a knee.
bool WantsKneel(World& w) {
  const PlayState& p = w.play;
  GameState& g = w.game;
  // Keep this above the early return: the kicking decision compares the quarter clock with this
  // value even where kneeling is not allowed.
  if (g.BetweenSnapsSeconds == 0) g.BetweenSnapsSeconds = 40;
  if (w.league.LeagueRules.AllowQbKneels == 0) return false;
  const long B = g.BetweenSnapsSeconds;
  const int D = p.Down, Y = p.YardsToGoal;
  const int lead = Margin(w);
  const int to = Timeouts(w, p.OffenseSide);
  const int dto = Timeouts(w, p.DefenseSide);
  const long qs = g.QuarterSecondsLeft;
  bool kneel = false;
  // Each defensive timeout takes ten seconds off the limit, so two of them require 70 seconds or
  // less.
  if (lead > 0 && w.kick.TryForTwo != "TRYTWO" && (p.Quarter == 2 || p.Quarter == 4) && Y < 99 && qs <= 90 - 10 * dto) {
    if (D == 4 && lead >= 9 && w.coach.GameSecondsLeft <= 2) return true;
    if (p.Quarter == 4) {
      const long k = (ClockRuns(w) ? RoundEven(static_cast<double>(qs) - g.RunoffSecondsLow[2]) : qs) + 3;
      if ((lead >= 9 && qs < 120) || lead >= 17) {
        // Counts how many full between-snap spans of B seconds fit in k and asks for enough downs
        // to burn them. With the clock stopped at 70 and B at 40, k is 73, one full span, so third
        // down or earlier will do.
        if ((k < B && D <= 4) || (k >= B && k < 2 * B && D <= 3) || (k >= 2 * B && k < 3 * B && D <= 2)) kneel = true;
      }
      if ((k < B && to < 4 - D) || (k >= B && k < 2 * B && to + 1 < 4 - D) || (k >= 2 * B && k < 3 * B && to + 2 < 4 - D))
        kneel = true;
      if ((D == 2 && k <= B + 10 && lead >= 9 && dto < 2) || (D == 2 && lead >= 9 && qs < 45 && dto < 3) ||
          (D == 2 && lead >= 17 && qs < 45 && dto < 4) || (k <= -5 && dto == 0) ||
          (D < 4 && w.coach.GameSecondsLeft < B && dto == 0))
        kneel = true;
    }
  }
  // Stands outside the lead test, so a tied or trailing offence also kneels here.
  if (p.Quarter == 2 && w.coach.SnapSecondsLeft < 20 && Y > 70 && Y < 95 && D < 4 && dto == 0) kneel = true;
  return kneel;
}

void Kneel(World& w) {
  PlayState& p = w.play;
  p.OffensivePlayCall = "QBKNEEL";
  // Kneeling returns before ChooseFormation, so the carrier comes from the formation already
  // stored in the play.
  p.BallCarrier = OffensePlayerAt(w, p.OffensiveFormation, 6);
  p.OffenseTempo = 3;
  p.HeadOutOfBounds = "N";
  p.StayIn = 0;
  p.ShotgunFlag = "N";
  p.PistolFlag = 0;
  p.MotionOn = "N";
}

// The flag the lineup code reads: whether the lineups go back to their regulars.
void SetLineupReset(World& w) {
  const PlayState& p = w.play;
  ShortCode& reset = w.coach.LineupResetFlag;
  const int apart = std::abs(w.game.Score[1] - w.game.Score[2]);
  reset = "N";
  if (p.Quarter > 2 && apart < 9) reset = "Y";
  if (p.Quarter == 4 && Margin(w) <= -14) reset = "Y";
  // Clearing BlowoutFlag here also lets the quarter-opening test below set the flag to "Y".
  if (!InGame(w)) {
    reset = "N";
    w.game.BlowoutFlag = "N";
  }
  if (p.Quarter < 4 && w.game.DrivePlays == 0) reset = "Y";
  if (w.game.QuarterSecondsLeft == 900 && w.game.BlowoutFlag != "Y") reset = "Y";
}

}  // namespace

bool coach::CallClockPlay(World& w) {
  if (TimeoutBeforeSnap(w)) return true;
  // A request value of 1 keeps the tempo already stored in the play, while the timeout and the
  // spike need a value of exactly 0.
  if (w.coach.CpuCallRequested != 1) ChooseTempo(w);
  ResetForThePlay(w);
  if (NoPlay(w) || Spike(w)) return true;
  if (WantsKneel(w)) {
    Kneel(w);
    return true;
  }
  SetLineupReset(w);
  return false;
}

namespace {

// Stages 3 to 6: formation, run percentage, the play and its options.
void CallThePlay(World& w, const OffenseCallWork& work) {
  ChooseFormation(w);
  // True means a pass.
  if (ChooseRunOrPass(w)) ChoosePassPlay(w, work);
  else ChooseRunPlay(w, work);
  SettleRunOrPass(w);
  ChooseSnapOptions(w);
}

}  // namespace

void ChooseOffensiveCall(World& w) {
  OffenseCallWork work;
  BeginCall(w, work);
  // This path also skips ChooseStrongSide, so the strong side and tempo stay as the play state
  // holds them.
  if (work.ExtraPoint) {
    CallThePlay(w, work);
    return;
  }
  ReadSituation(w);
  if (CallClockPlay(w)) return;
  ChooseStrongSide(w);
  PrepareDefenseCallCounts(w, work);
  if (DecideKick(w, work)) return;
  CallThePlay(w, work);
}

}  // namespace tf
