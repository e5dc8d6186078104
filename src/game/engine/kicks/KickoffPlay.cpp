// The kickoff: from the kick to the situation of the next play. The receiving team is the
// offence for the whole play. A human returner's end-zone question splits the play in two
// entries; the second one (GameSituation "KICKRETURN-2") finds the kick in the kick state.

#include <algorithm>
#include <cmath>

#include "game/engine/Fatigue.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/finders/Finders.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KickNet.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/narration/Narration.h"
#include "game/rosters/Lineups.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

// Tells whether this play carries the clock past two minutes; only quarters 2 and 4 to 7 count,
// and the play must have begun with at least 121 seconds. With returnPath the clock is tested as
// it stands; without it the runoff is taken off first, so 125 seconds left and a runoff of 6 gives
// 119 and true.
bool KickoffCrossesTwoMinutes(World& w, bool returnPath) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const int q = w.play.Quarter;
  if (rules.LeagueType.Get() == "C" || rules.HighSchoolRules == 1) return false;
  if (!(q == 2 || q == 4 || q == 5 || q == 6 || q == 7)) return false;
  const GameState& g = w.game;
  if (g.ClockBeforePlay < 121) return false;
  return returnPath ? g.QuarterSecondsLeft < 121 : g.QuarterSecondsLeft - g.RunoffThisPlay <= 120;
}

// Builds the yards that PrepareReturn adds to the returner's real average, so a higher result
// means weaker coverage. The kicker's own adjustment is the start; the coverage total counts only
// under STCoverageOption 1, while the check of the three coverage men applies under either
// setting.
double KickoffCoverageTerm(World& w) {
  const int kicking = w.play.DefenseSide;
  const Side& s = w.sides[kicking];
  const double adjust = Player(w, kicking, s.KickoffKicker).KickReturnAdjustment;
  double c = adjust;
  double m = 3;
  const std::string kind = Team(w, kicking).TeamKind.Get();
  // The par for the coverage total moves against the kicker's adjustment, by one at most. An
  // adjustment of 2 gives a par of 2, and a total of 1 then yields 2 + 0.35 * (2 - 1) = 2.35.
  if (kind == "P") m = 3 - std::clamp(adjust, -1.0, 1.0);
  if (w.league.LeagueRules.STCoverageOption == 1) {
    if (kind == "P") c += 0.35 * (m - s.StCoverageTotal);
    // Here the adjustment is halved and each point of the total weighs a full yard: adjustment 2
    // and total 1 give 1 + 2 = 3.
    if (kind == "D") c = c / 2 + (3 - s.StCoverageTotal);
  }
  // A coverage man costs three yards when his SpecialTeamsLevel is 0, his offensive position is
  // not a back, receiver or tight end, and his defensive position is blank or on the line. Three
  // such men add 9. The scratch index is left on the last man looked at.
  for (int k = 1; k <= 3; ++k) {
    const int man = s.StCoveragePlayers[k];
    w.scratch.PlayerIndex = man;
    if (Usage(w, kicking, man).SpecialTeamsLevel != 0) continue;
    const PlayerRecord& p = Player(w, kicking, man);
    if (!IsOneOf(p.OffPosition.Get(), {"RB", "RB-WR", "WR", "TE", "TE-WR"}) && IsOneOf(p.DefPosition.Get(), {"", "DL", "DE", "DT"}))
      c += 3;
  }
  return c;
}

// Needs KickoffYards already drawn, since short kicks are kept in bounds. It only ever sets the
// bounce and sideline marks to 1; DrawKickDistance clears them beforehand.
void DrawKickoffFlags(World& w) {
  KickState& k = w.kick;
  const LongCode& call = w.play.OffensivePlayCall;
  const bool deep = call == "KICKDEEP", angle = call == "KICKANGLE", squib = call == "KICKSQUIB";
  // The three kinds' chances are drawn on every kick, the onside kick's too, in this order;
  // the kick reads the one of its own kind.
  const bool angleOut = Draw(w, 20) == 1;
  const bool squibOut = Draw(w, 35) == 1;
  const bool deepOut = Draw(w, 90) == 1;
  // An onside kick matches none of the three kinds, so it gets "N" here whatever was drawn.
  k.KickoffOutOfBounds = (angle && angleOut) || (squib && squibOut) || (deep && deepOut) ? "Y" : "N";
  {
    const bool coin = Draw(w, 2) == 1;
    const int kicking = w.play.DefenseSide;
    // A kicker's season from 2020 on passes every draw and one of 2000 or earlier passes none. A
    // 2010 season passes 10 of 20, and with the coin a quarter of his kicks out of bounds are
    // brought back in.
    const bool modern = SeasonOf(Line(w, kicking, 1, w.sides[kicking].KickoffKicker)) >= Draw(w, 20) + 2000;
    if (coin && modern) k.KickoffOutOfBounds = "N";
  }
  // These cases override the draws: a kick under 30 yards, a league that plays without penalties,
  // or a season before 1995 has no kick out of bounds.
  if (k.KickoffYards < 30 || w.league.LeagueRules.PenaltyFrequency == 0 || w.league.LeagueRules.SeasonYear < 1995)
    k.KickoffOutOfBounds = "N";

  if (call != "KICKONSIDE") {
    const long bounce = Draw(w, 100);
    // The last figure in each chain is the squib's, as the onside kick is shut out above: a squib
    // bounces 90 times in 100, a deep kick twice.
    if (bounce <= (deep ? 2 : (angle ? 5 : 90))) k.KickoffBounced = 1;
    const long sideline = Draw(w, 100);
    if (sideline <= (deep ? 4 : (angle ? 35 : 8))) k.KickoffToSideline = 1;
    // Keeps the two marks consistent: a ball that went out must also have gone to the sideline,
    // even if the sideline draw missed.
    if (k.KickoffOutOfBounds == "Y") k.KickoffToSideline = 1;
  }
}

}  // namespace kicks

namespace {

int Receiving(const World& w) { return w.play.OffenseSide; }
int Kicking(const World& w) { return w.play.DefenseSide; }
int KickerSlot(const World& w) { return w.sides[w.play.DefenseSide].KickoffKicker; }

// The returner's real average, or 10 without real returns.
double RealReturnAverage(World& w, double withReturns) {
  const StatLine& real = Line(w, Receiving(w), 1, w.play.BallCarrier);
  if (real.KickReturns == 0) return 10;
  // The cast keeps the fraction that integer division would drop. 500 yards on 20 returns with a
  // term of 2.35 gives 27.35; a returner without returns gets the flat 10 and the term is not
  // applied.
  return static_cast<double>(real.KickReturnYardage) / real.KickReturns + withReturns;
}

long DrawReturn(World& w, double average) {
  const StatLine& real = Line(w, Receiving(w), 1, w.play.BallCarrier);
  return ComputeKickReturn(w, average, real.KickReturns, real.KickReturnTouchdowns, real.KickReturnLong);
}

// The kicker makes the tackle on a long return now and then.
void KickerTackle(World& w) {
  // Both draws are made whatever the return's length. The kicker needs a return of at least 32
  // yards; at 41 yards half of the second draws pass, so he makes the tackle one time in eight.
  const bool quarter = Draw(w, 4) == 1;
  const bool longReturn = w.play.YardsGained > Draw(w, 20) + 30;
  if (quarter && longReturn) {
    w.play.Tackler = KickerSlot(w);
    w.play.TacklerName = Surname(w, Kicking(w), KickerSlot(w));
  }
}

// Seconds may be negative: a touchback hands back the runoff that PrepareReturn has credited.
void AddPossession(World& w, int side, double seconds) { Misc(w, side).PossessionSeconds[3] = Misc(w, side).PossessionSeconds[3] + seconds; }

void CountTouchback(World& w) {
  PlayerRatingsRecord& r = Ratings(w, Kicking(w), KickerSlot(w));
  r.Kickoffs[3] += 1;
  r.KickoffTouchbacks[3] += 1;
  // KickoffYardage sums the yard line where the receivers start, the same measure BookReturn uses
  // for returned kicks. A KickoffTouchbackLine of 1 adds 25, matching the 75 yards to goal that
  // Touchback sets.
  r.KickoffYardage[3] += 20 + 5 * w.league.LeagueRules.KickoffTouchbackLine;
}

void FlagLineWhenShown(World& w) {
  if (DisplayOn(w) && w.penalty.PenaltyFlag == "Y") PlacePenaltyFlagLine(w);
}

std::string KickCaption(const LongCode& call, int toGoalLine, const char* deep, const char* angle, const char* squib,
                        const char* onside) {
  if (call == "KICKANGLE") return angle;
  if (call == "KICKSQUIB") return squib;
  if (call == "KICKONSIDE") return onside;
  // Any call that is not one of the three above is captioned as a deep kick, and only this caption
  // carries the goal line mark.
  return std::string(deep) + (toGoalLine == 1 ? "(GL)" : "");
}

// --- step 1: both entries ------------------------------------------------------------------

void EnterKickoff(World& w) {
  if (DisplayOn(w) && w.screen.ExpandedFieldActive != 1) PresenterOf(w).ExpandFieldForVideo(w);
  w.kick.KickPlayRunning = 1;
  // A call that is not a kick would match none of the distance, flag and caption branches, so it
  // is turned into the deep kick before anything reads it.
  if (!StartsWith(w.play.OffensivePlayCall, "KICK")) w.play.OffensivePlayCall = "KICKDEEP";
  // RunReturn looks at this mark again after the foul has been handled and books statistics, score
  // and spot only while it is still "Y".
  w.penalty.StatsPending = "Y";
  w.kick.KickerInjured = 0;
  // EndOfKick applies an injury to the roster when this index and InjuredSide are both above zero,
  // so values left from an earlier play would hurt a player again.
  w.scratch.TempPlayerIndex = 0;
  w.play.InjuredSide = 0;
  w.play.InjuredPlayer = 0;
  w.play.PlaySummaryText.clear();
  w.play.ScoreSummaryText.clear();
  w.play.TouchdownFlag = "N";
  // Kept apart from OffenseSide because a kick recovered by the kickers swaps the sides before the
  // play ends.
  w.play.PlayStartOffense = w.play.OffenseSide;
  w.play.InjuryLineupChanged = 0;
  w.game.TimeoutRunoffChoice = 0;
  w.narration.SnapLineIndex = 0;
}

// --- step 2: the kick's distance -----------------------------------------------------------

void DrawKickDistance(World& w) {
  KickState& k = w.kick;
  // DrawKickoffFlags never writes 0 into the bounce and sideline marks, so without this reset they
  // would carry over from the previous kick.
  k.KickoffBounced = 0;
  k.KickoffToSideline = 0;
  k.KickoffRunningCatch = 0;
  // The formula measures from this kick's spot, so it is set before the kick is drawn.
  k.KickoffSpot = w.penalty.KickoffPenaltyYards + w.league.LeagueRules.KickoffLine;
  // The kicker's distance gets 2 yards, an angle kick loses 11, and 40 is the floor handed to the
  // formula. A kicker of 45 goes in with 47 on a deep kick, and with 36 raised to 40 on an angle
  // kick.
  double d = Player(w, Kicking(w), KickerSlot(w)).KickoffDistance + 2;
  if (w.play.OffensivePlayCall == "KICKANGLE") d -= 11;
  if (d < 40) d = 40;
  k.KickoffYards = RoundEven(ComputeKickoffDistance(w, d));
  if (w.play.OffensivePlayCall == "KICKSQUIB") {
    // The full distance is saved because the next line overwrites it and both rarer squibs are
    // measured from it. With a full kick of 60, the usual squib goes 26 to 45 yards, one in ten
    // goes 35 to 49, and one in thirty goes 50 to 59, which overrides the other two.
    const int full = k.KickoffYards;
    k.KickoffYards = static_cast<int>(Draw(w, 20) + 25);
    if (Draw(w, 10) == 1) {
      const long back = Draw(w, 15);
      k.KickoffYards = static_cast<int>(full - back - 10);
    }
    if (Draw(w, 30) == 1) k.KickoffYards = static_cast<int>(full - Draw(w, 10));
  }
}

// --- step 4: both entries ------------------------------------------------------------------

void SetUpKickoff(World& w) {
  // Clears what earlier plays left in the penalty, fumble and clock fields. It runs on both
  // entries, so nothing the second entry needs may be reset here: the kick's spot and yards stay
  // untouched.
  const int play = PlayIndex(w);
  w.game.PlayCategories[play] = 5;
  w.play.PlayCategory = 5;
  w.game.RunoffStoppedAtTwoMinutes = 0;
  w.game.TwoMinuteWarning = 0;
  w.game.ClockAfterRunoff = w.game.QuarterSecondsLeft;
  w.game.PbpLineSide[play] = w.play.OffenseSide;
  // The kicker stands as the defence's star because his team is the defensive side throughout a
  // kickoff.
  w.game.PlayDefenseStarPlayer[play] = KickerSlot(w);
  w.penalty.PenaltySpot = 0;
  w.penalty.PenaltyPhase = "N";
  w.play.LineupChanged = "Y";
  w.penalty.PenaltyFlag = "N";
  w.penalty.PenaltyYards = 0;
  w.play.FumbleReturnYards = 0;
  w.play.YardsToGo = 0;
  w.play.FumbleFlag = "N";
}

// --- step 5: the opening and the kick ------------------------------------------------------

void OpenPlayLog(World& w) {
  GameState& g = w.game;
  if (InternetClient(w)) return;
  // Once the table is full the count stops and the last row is reused, so the index stays in
  // range.
  g.SummaryLineCount = std::min(g.SummaryLineCount + 1, kSummaryLines);
  // Must come before FilmRecordCount is read, so that the summary row and the play log entry refer
  // to the same record.
  NextFilmRecord(g);
  g.SummaryPlayNumbers[g.SummaryLineCount] = g.FilmRecordCount;
  PlayLogRecord& log = g.PlayLog[g.FilmRecordCount];
  log.LogQuarter = w.play.Quarter;
  log.LogClock = g.QuarterSecondsLeft;
  log.LogDown = 1;
  log.LogYardsToGo = 10;
  log.LogScore[1] = g.Score[1];
  log.LogScore[2] = g.Score[2];

  PlaySummaryRecord& row = g.PlaySummaryLines[g.SummaryLineCount];
  row.EntryDownDistance = "  KO";
  row.OffenseCallCaption = KickCaption(w.play.OffensivePlayCall, w.kick.KickToGoalLine, "KO-Deep", "KO-Angle", "KO-Squib", "KO-Onside");
  row.OffenseFormationCode = "---";
  row.DefenseFormationCode = "---";
  row.DefenseCallCaption = w.kick.WatchOnside == "Y" ? "Watch Onside" : "Return";
  std::string clock = ClockMinSec(g.QuarterSecondsLeft);
  // A clock such as 9:05 is padded to five characters, the width of 12:05, to keep the column
  // even.
  if (clock.size() == 4) clock += " ";
  row.EntryClock = clock;
  row.EntrySpot = "";
  // The yards that move this kick's spot are noted on the row before it. The first row has no
  // predecessor, hence the test on the count.
  if (g.SummaryLineCount > 1 && w.penalty.KickoffPenaltyYards != 0) {
    PlaySummaryRecord& previous = g.PlaySummaryLines[g.SummaryLineCount - 1];
    previous.EntryText = Trim(previous.EntryText.Get()) + "/Pen-" + TrimStr(w.penalty.KickoffPenaltyYards);
  }
}

void OpenAndKick(World& w) {
  NarrationState& n = w.narration;
  for (int line = 1; line <= kNarrationLines; ++line) n.PlayTextLineTeam[line] = 1;
  w.kick.OnsideKeptByKickers = "N";
  w.kick.KickReturnPitch = 0;
  w.play.SpecialFormation = 0;
  n.FlagLabelLine = 0;
  n.FirstDownLabelLine = 0;
  w.scratch.TempPlayerIndex = 0;
  n.PbpLineCount = 0;
  n.PbpSoundCode.Clear();

  const GameState& g = w.game;
  // A full clock in the first quarter identifies the game's first kickoff, so the opening text and
  // the check for late scratches come once at the start.
  if (w.play.Quarter == 1 && g.QuarterSecondsLeft == w.league.LeagueRules.QuarterMinutes * 60L) {
    // The return formula reads the kicking side's era averages that the match-ups of the
    // latest scrimmage play leave; before the game's first snap none has run, so the kicking
    // side (the defence at a kickoff) is averaged here.
    AverageDefenseEra(w);
    WriteKickoffOpening(w);
    if (w.league.LeagueRules.PreGameInjuries == 1) CheckLateScratches(w);
  }

  w.play.PlayCategory = 5;
  w.game.GameSituation = "OFFENSE";
  if (DisplayOn(w)) w.services.View->RefreshGameScreen(w);
  SetDefaultFormations(w);
  w.play.LineupChanged = "Y";

  OpenPlayLog(w);

  KickState& k = w.kick;
  const int recv = Receiving(w), kick = Kicking(w);
  // Touchback and a downed kick are the places that set this to "Y"; EndOfKick then leaves the
  // clock alone and puts the ball in the middle.
  k.KickoffTouchback = "N";
  // Assigned, not added: the returners and the kicker count one game however many kickoffs they
  // take part in.
  for (int r = 1; r <= 3; ++r) Line(w, recv, 3, w.sides[recv].KickReturners[r]).Games = 1;
  Line(w, kick, 3, KickerSlot(w)).Games = 1;
  k.KickoffSpot = w.penalty.KickoffPenaltyYards + w.league.LeagueRules.KickoffLine;
  w.game.ClockStopped = "Y";
  n.KickerName = Surname(w, kick, KickerSlot(w));
  const std::string coverage = w.play.SideCoverageType[kick];
  // Anything other than the two known coverages, a blank included, falls back to "MAN".
  w.play.CoverageType = coverage == "MAN" || coverage == "ZONE" ? coverage : "MAN";
  w.game.DrivePlays = 0;
  w.game.DriveYards = 0;
  w.game.DriveSeconds = 0;
  w.play.Down = 1;
  w.play.YardsToGo = 10;
  // Found before the return is drawn, because KickerTackle may later put the kicker in this man's
  // place.
  w.play.Tackler = FindTackler(w, w.play.OffensivePlayCall);

  WriteBeforeKickLines(w);
}

// --- step 6: out of bounds and the kick's flags --------------------------------------------

// Returns true when the kick went out of bounds and the play is over.
bool DrawKickFlags(World& w) {
  KickState& k = w.kick;
  const LongCode& call = w.play.OffensivePlayCall;
  const int play = PlayIndex(w);
  w.game.PlayDefenseCallText[play] = KickCaption(call, k.KickToGoalLine, "Kick-Deep", "Kick-Angle", "Kick-Squib", "Kick-Onside");
  w.game.PlayOffenseCallText[play] = k.WatchOnside == "Y" ? "Watch Onside" : "Return";
  DrawKickoffFlags(w);
  if (k.KickoffOutOfBounds != "Y") return false;

  WriteOutOfBoundsLines(w);
  if (DisplayOn(w)) PlacePenaltyFlagLine(w);
  w.narration.ReviewingPastPlay = "N";
  // Set ahead of the two-minute test, which compares this starting clock with the clock less the
  // runoff.
  w.game.ClockBeforePlay = w.game.QuarterSecondsLeft;
  ComputePlaySeconds(w);
  AddPossession(w, Receiving(w), w.game.RunoffThisPlay);
  if (KickoffCrossesTwoMinutes(w, false)) {
    WriteTwoMinuteWarningLine(w);
    w.game.ClockStopped = "Y";
    w.game.TwoMinuteWarning = 1;
  }
  CheckReturningPlayers(w);
  ShowPlayByPlay(w);
  // The phase tells CheckPenalties which foul it is dealing with, so it is set first.
  w.penalty.PenaltyPhase = "KICKOB";
  CheckPenalties(w);
  if (w.game.SummaryLineCount >= 1) w.game.PlaySummaryLines[w.game.SummaryLineCount].EntryText = Abbrev(w, Kicking(w)) + " Pen-kick ob ";
  w.game.GameSituation = "OFFENSE";
  if (DisplayOn(w)) SaveSituation(w);
  // This path returns without going through EndOfKick, so it has to clear the running mark itself.
  k.KickPlayRunning = 0;
  return true;
}

// --- step 7: clock preparation and the expected return -------------------------------------

void PrepareReturn(World& w) {
  // The runoff is computed once and credited to the receivers at once. Paths on which no time
  // passes take the same amount back afterwards, so RunoffThisPlay must not change in between.
  ComputePlaySeconds(w);
  AddPossession(w, Receiving(w), w.game.RunoffThisPlay);
  // An onside kick has its own yardage in OnsideKick, so no return is drawn for it.
  if (w.play.OffensivePlayCall == "KICKONSIDE") return;
  const double adjust = Player(w, Kicking(w), KickerSlot(w)).KickReturnAdjustment;
  // The expected return on record uses the kicker's adjustment alone; the return itself, drawn
  // below, uses the whole coverage term.
  w.game.PlayExpectedReturn[PlayIndex(w)] = RealReturnAverage(w, adjust);
  const double c = KickoffCoverageTerm(w);
  w.play.YardsGained = DrawReturn(w, RealReturnAverage(w, c));
  KickerTackle(w);
  const int top = w.sides[Receiving(w)].KickReturners[1];
  // The remark about kicking away needs a reason to avoid the first returner: he has a real return
  // touchdown and someone else is fielding the ball.
  if (w.play.OffensivePlayCall == "KICKANGLE" && w.play.BallCarrier != top && Line(w, Receiving(w), 1, top).KickReturnTouchdowns > 0)
    WriteAngleAwayLine(w);
}

// --- steps 11 and 13 -----------------------------------------------------------------------

struct KickoffRun {
  // Player and side pairs for the special messages at the end of the play. RunReturn fills slots
  // 0, 1 and 3; after a touchback or an onside kick that is not run back they stay empty.
  SpecialPairs Pairs{};
  // Copied from KickReturnPitch so BookReturn can credit a pitched return's yards without counting
  // another return.
  bool Pitched = false;
};

void EndOfKick(World& w, KickoffRun& run);

void ScoreSafety(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int kick = Kicking(w);
  g.ClockStopped = "Y";
  g.Score[kick] += 2;
  // Quarters past 6 are added to column 6, which keeps long overtimes inside the table.
  g.QuarterPoints[kick][std::clamp(p.Quarter, 1, 6)] += 2;
  // A code of one blank and an empty code are different cases: the first looks for a pass rusher,
  // the second credits the tackler. The safety then goes to whoever is in Sacker.
  if (p.PassResultCode == " ") FindPassRusher(w);
  if (p.PassResultCode.empty()) p.Sacker = p.Tackler;
  Line(w, kick, 3, p.Sacker).Safeties += 1;
  g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
  g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
  WriteKickoffSafetyLines(w, p.Sacker);
  w.sides[kick].GameSafeties += 1;
  if (w.kick.KickoffTouchback == "Y") g.GameSituation = "OFFENSE";
}

// The ball carrier is charged with the fumble whoever recovers; it counts as lost only when the
// kickers have it. Call it before SwapSides, since it reads the receiving side from the current
// offence.
void CountFumble(World& w, int recovering) {
  PlayState& p = w.play;
  const int recv = Receiving(w);
  Line(w, recovering, 3, p.FumbleRecoverer).FumblesRecovered += 1;
  Line(w, recv, 3, p.BallCarrier).Fumbles += 1;
  w.sides[recv].FumblesToday += 1;
  if (recovering == Kicking(w)) w.sides[recv].FumblesLostToday += 1;
}

// From here on Receiving and Kicking return the opposite teams, because both read these two
// fields. Anything that needs the sides as they were at the kick must be taken beforehand.
void SwapSides(World& w) { std::swap(w.play.OffenseSide, w.play.DefenseSide); }

// Runs while YardsToGoal still holds the spot of the catch; ScoreAndSpot moves it afterwards, so
// the two calls cannot trade places.
void BookReturn(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int recv = Receiving(w), kick = Kicking(w);
  if (p.TouchdownFlag != "Y" && p.SafetyFlag != "Y") AddKickReturnHighlight(w);
  PlayerRatingsRecord& kicker = Ratings(w, kick, KickerSlot(w));
  kicker.Kickoffs[3] += 1;
  kicker.KickoffsReturned[3] += 1;
  kicker.KickoffReturnYardsAllowed[3] += p.YardsGained;
  // Gives the yard line the return reached: a catch 95 yards from the goal run back 25 gives 25 -
  // 95 + 100 = 30.
  kicker.KickoffYardage[3] += p.YardsGained - p.YardsToGoal + 100;
  if (w.kick.OnsideKeptByKickers != "Y") {
    StatLine& tackler = Line(w, kick, 3, p.Tackler);
    if (p.TouchdownFlag == "N") {
      tackler.Tackles = std::min(tackler.Tackles + 1, 250);
      tackler.Games = 1;
    }
    // The tackler is credited with the forced fumble no matter which team recovers.
    if (p.FumbleFlag != "N") tackler.ForcedFumbles += 1;
    StatLine& returner = Line(w, recv, 3, p.BallCarrier);
    if (returner.KickReturnLong < p.YardsGained) returner.KickReturnLong = p.YardsGained;
    if (!run.Pitched) returner.KickReturns += 1;
    returner.KickReturnYardage += p.YardsGained;
    w.sides[recv].GameKickReturns += 1;
    w.sides[recv].GameKickReturnYards += p.YardsGained;
  }
  (void)g;
}

// Scoring and the next spot. Returns true when the play goes straight to its end.
bool ScoreAndSpot(World& w) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int recv = Receiving(w), kick = Kicking(w);
  const int quarter = std::clamp(p.Quarter, 1, 6);
  if (p.FumbleFlag == "N") {
    if (p.TouchdownFlag == "Y") {
      Line(w, recv, 3, p.BallCarrier).KickReturnTouchdowns += 1;
      g.QuarterPoints[recv][quarter] += 6;
      g.Score[recv] += 6;
      g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
      g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
      WriteKickoffScoringLine(w, false, recv);
      return false;
    }
    if (p.SafetyFlag == "Y") return false;
    p.Down = 1;
    p.YardsToGo = 10;
    // A catch at 95 yards to goal returned 25 without penalty yards leaves 70.
    p.YardsToGoal = static_cast<int>(p.YardsToGoal - p.YardsGained - w.penalty.PenaltyYards);
    // Close to the goal the distance for a first down shrinks to what is left, so 6 yards to goal
    // means 6 to go.
    if (p.YardsToGoal < p.YardsToGo) p.YardsToGo = p.YardsToGoal;
    // With a foul on the return the ball is placed from the spot of the foul, replacing the sum
    // based on the end of the run.
    if (w.penalty.PenaltyPhase == "CLIP" && w.penalty.PenaltyFlag == "Y")
      p.YardsToGoal = 100 - w.penalty.PenaltySpot - w.penalty.PenaltyYards;
    p.YardsToGoal = std::clamp(p.YardsToGoal, 0, 99);
    return true;
  }
  // "O" means the receivers kept their own fumble; any other value that reaches this point gives
  // the ball to the kickers.
  const int recovering = p.FumbleFlag == "O" ? recv : kick;
  if (p.TouchdownFlag == "Y") {
    Line(w, recovering, 3, p.FumbleRecoverer).FumbleTouchdowns += 1;
    CountFumble(w, recovering);
    g.QuarterPoints[recovering][quarter] += 6;
    g.Score[recovering] += 6;
    g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
    g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
    WriteKickoffScoringLine(w, true, recovering);
    // After a score by the kickers they must be the offence, as EndOfKick goes on to the extra
    // point. The swap comes last because the lines above still work with the old sides.
    if (recovering == kick) SwapSides(w);
    return false;
  }
  CountFumble(w, recovering);
  if (p.SafetyFlag == "Y") return false;
  p.Down = 1;
  p.YardsToGo = 10;
  // The receivers simply move on: 95 - 20 - 5 leaves 70. For the kickers the field is turned
  // round: a 20-yard return from 95 ends 25 yards from the goal they attack, and 5 more with the
  // fumble gives 20 - 95 - 5 + 100 = 20.
  if (p.FumbleFlag == "O")
    p.YardsToGoal = static_cast<int>(p.YardsToGoal - p.YardsGained - p.FumbleReturnYards);
  else
    p.YardsToGoal = static_cast<int>(p.YardsGained - p.YardsToGoal - p.FumbleReturnYards + 100);
  if (p.YardsToGoal < p.YardsToGo) p.YardsToGo = p.YardsToGoal;
  if (recovering == kick) SwapSides(w);
  return true;
}

void DrawReturnFoul(World& w) {
  PlayState& p = w.play;
  PenaltyState& pen = w.penalty;
  const LongCode& call = p.OffensivePlayCall;
  // The chance in 100 of a foul on the return. Gains of 31 or more get 22, gains of 16 or less get
  // none, and lengths between depend on the two draws.
  double c = 16;
  if (p.YardsGained > Draw(w, 10) + 20) c = 22;
  if (p.YardsGained <= Draw(w, 5) + 15) c = 0;
  if (call == "KICKONSIDE") c = 0;
  if (call == "KICKANGLE") c /= 2;
  {
    // Older teams foul less: a season up to 1961 passes each draw and one after 2000 passes none.
    // One old team is enough for the cut, and two do not cut it twice.
    const bool oldReceivers = Draw(w, 40) + 1960 >= Team(w, Receiving(w)).SeasonYear;
    const bool oldKickers = Draw(w, 40) + 1960 >= Team(w, Kicking(w)).SeasonYear;
    if (oldReceivers || oldKickers) c *= 0.6;
  }
  // A PenaltyFrequency of 10 leaves the chance unchanged; 15 lifts 16 to 24, and 0 brings it to
  // zero, which no draw can meet.
  if (c * (1 + 0.1 * (w.league.LeagueRules.PenaltyFrequency - 10)) >= Draw(w, 100)) pen.PenaltyFlag = "Y";
  if (pen.NoPenaltyOnPlay == 1 || p.YardsGained < 15 || w.kick.KickoffTouchback == "Y" || pen.PenaltyAllowed == 0 ||
      (p.Quarter > 4 && w.league.LeagueRules.LeagueType.Get() == "C"))
    pen.PenaltyFlag = "N";
  if (pen.PenaltyFlag != "Y") return;
  pen.PenaltyPhase = "CLIP";
  pen.ReturnPenaltyFlag = "Y";
  // A fumble and a foul are not combined: the flag is dropped and the fumble stands.
  if (p.FumbleFlag != "N")
    pen.PenaltyFlag = "N";
  else
    CheckPenalties(w);
}

// Common road for every kick that is run back. With onsideRunner the caller has already set the
// gain and the touchdown, so neither is drawn again here.
void RunReturn(World& w, KickoffRun& run, bool onsideRunner) {
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  if (!onsideRunner) {
    // A human returner's answer arrives with the gain set to 0 by EndZoneCatch, so his return is
    // drawn here. A first draw of exactly 0 yards is also drawn again.
    if ((call == "KICKDEEP" || call == "KICKANGLE" || call == "KICKSQUIB") && p.YardsGained == 0) {
      const double adjust = Player(w, Kicking(w), KickerSlot(w)).KickReturnAdjustment;
      p.YardsGained = DrawReturn(w, RealReturnAverage(w, adjust));
      KickerTackle(w);
    }
    // The gain is cut to the distance available, so the yardage booked later cannot exceed the
    // field: 104 yards from a catch at 103 count as 103.
    if (p.YardsGained >= p.YardsToGoal) {
      p.YardsGained = p.YardsToGoal;
      p.TouchdownFlag = "Y";
      if (Draw(w, 10) < 10) p.BreakawayTouchdown = 1;
    }
  }
  run.Pitched = w.kick.KickReturnPitch == 1;

  w.scratch.LoopJ = p.BallCarrier;
  if (p.TouchdownFlag != "Y") {
    const StatLine& real = Line(w, Receiving(w), 1, p.BallCarrier);
    // Local copies go to the fumble check, so the real stat line stays as it is whatever the call
    // does with its arguments.
    double fumbles = real.Fumbles, rushes = real.RushAttempts, catches = real.Receptions;
    double punts = real.PuntReturns, kicks = real.KickReturns, sacks = real.TimesSacked;
    p.FumbleFlag = CheckForFumble(w, fumbles, rushes, catches, punts, kicks, sacks);
    if (p.YardsGained >= p.YardsToGoal) p.FumbleFlag = "N";
  }
  p.PlayCategory = 5;
  if (w.kick.KickoffTouchback != "Y") DescribePlay(w);
  if (p.FumbleFlag == "Y") ResolveFumble(w);

  w.game.ClockText = ClockRight(w.game.QuarterSecondsLeft, 5);
  DecideKickoffInjuries(w);

  FlagLineWhenShown(w);
  w.narration.ReviewingPastPlay = "N";
  if (KickoffCrossesTwoMinutes(w, true)) WriteTwoMinuteWarningLine(w);
  WriteKickoffSummaryText(w);

  // Drawn once the fumble is settled, because a fumble cancels the foul, and before the booking,
  // because the foul can change the spot.
  DrawReturnFoul(w);

  // Taken before ScoreAndSpot, which may swap the sides; afterwards Kicking and Receiving would
  // pair these players with the wrong team.
  run.Pairs[0] = {p.Tackler, Kicking(w)};
  run.Pairs[1] = {KickerSlot(w), Kicking(w)};
  run.Pairs[3] = {p.BallCarrier, Receiving(w)};

  bool toEnd = false;
  if (w.penalty.StatsPending == "Y") {
    BookReturn(w, run);
    toEnd = ScoreAndSpot(w);
  }
  if (!toEnd) {
    w.kick.OnsideKeptByKickers = "N";
  }
  if (p.SafetyFlag == "Y") ScoreSafety(w);
  // The return's lines go to the screen and into the play's film record, as on every other
  // path of the kick; without this the record of a returned kick stayed blank.
  ShowPlayByPlay(w);
  EndOfKick(w, run);
}

void EndOfKick(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  GameState& g = w.game;
  const int play = PlayIndex(w);
  g.PlayOffenseStarPlayer[play] = p.BallCarrier;
  // On a touchback no time is run off, and the situation was already set by the code that declared
  // it.
  if (w.kick.KickoffTouchback != "Y") {
    UpdateClockAfterPlay(w);
    g.GameSituation = "OFFENSE";
  }
  if (p.TouchdownFlag == "Y") g.GameSituation = "EXTRAPOINT";
  // The later test wins: an enforced penalty other than a foul on the return sends the play back
  // to a kickoff, even over a touchdown.
  if (w.penalty.PenaltyFlag == "Y" && w.penalty.PenaltyPhase != "CLIP" && w.penalty.PenaltyOnPlay == "Y") g.GameSituation = "KICKOFF";
  WriteKickoffEntryText(w);
  const bool touchdown = p.TouchdownFlag == "Y";
  // The period is examined only when it may be over: under 165 seconds without a touchdown, or
  // after a touchdown in overtime once some of the period has been played.
  if ((!touchdown && g.QuarterSecondsLeft < 165) ||
      (touchdown && p.Quarter > 4 && g.QuarterSecondsLeft < w.league.LeagueRules.QuarterMinutes * 60L))
    CheckEndOfPeriod(w);
  // EnterKickoff replaces any call that does not start with KICK, so this value can only have been
  // set since the play began.
  if (p.OffensivePlayCall == "STARTHALF") g.GameSituation = "KICKOFF";
  if (w.scratch.TempPlayerIndex > 0 && p.InjuredSide > 0) {
    w.scratch.LoopSide = p.InjuredSide;
    ApplyInjuryToRoster(w);
    AutofillSpecialTeams(w);
    if (InternetHost(w)) w.services.Peer->SendInternetLineup(w);
  }
  // Read out ahead of ResetPlayState, as the special messages sent after it still need the injured
  // man.
  const int injuredPlayer = p.InjuredPlayer, injuredSide = p.InjuredSide;
  // The reset clears the touchback mark, and a touchback or a downed kick puts the ball in
  // the middle of the field.
  const bool touchback = w.kick.KickoffTouchback == "Y";
  ResetPlayState(w);
  SendSpecialMessages(w, run.Pairs, injuredPlayer, injuredSide);
  NowPlayingCheck(w);
  if (DisplayOn(w)) {
    SaveSituation(w);
    w.services.View->RefreshGameScreen(w);
    w.services.View->DisplayFieldPlayers(w);
  }
  w.kick.KickPlayRunning = 0;
  // Draw counts from 1, so slot 0 is a filler and the five zones are equally likely. The draw is
  // made for touchbacks too and then overruled.
  static const char* const kZones[] = {"", "L+", "L", "M", "R", "R+"};
  p.BallLateralZone = kZones[Draw(w, 5)];
  if (touchback) p.BallLateralZone = "M";
}

// --- steps 8 to 10 -------------------------------------------------------------------------

void Touchback(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  WriteTouchbackLines(w);
  p.YardsGained = 0;
  w.kick.KickoffTouchback = "Y";
  // Takes back the seconds PrepareReturn credited, as a touchback uses no time.
  AddPossession(w, Receiving(w), -w.game.RunoffThisPlay);
  w.game.GameSituation = "OFFENSE";
  p.Down = 1;
  p.YardsToGo = 10;
  p.YardsToGoal = 80 - 5 * w.league.LeagueRules.KickoffTouchbackLine;
  FlagLineWhenShown(w);
  CountTouchback(w);
  CheckReturningPlayers(w);
  ShowPlayByPlay(w);
  EndOfKick(w, run);
}

// Takes the decision from either source, the human's answer or DecideEndZoneReturn. "D" ends the
// play like a touchback, "R" adds the line about bringing the ball out, and everything but "D"
// goes on to the return.
void CarryOutDecision(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  w.game.GameSituation = "OFFENSE";
  const std::string decision = w.penalty.PenaltyDecision;
  if (decision == "D") {
    const int recv = Receiving(w);
    p.BallCarrier = w.sides[recv].KickReturners[1];
    w.kick.KickReturnerSlot = 1;
    w.narration.ReturnerName = Surname(w, recv, p.BallCarrier);
    p.PlaySummaryText = "the kick from " + Surname(w, Kicking(w), KickerSlot(w)) + " is downed by " + w.narration.ReturnerName;
    WriteDownItLines(w);
    p.YardsToGoal = 80 - 5 * w.league.LeagueRules.KickoffTouchbackLine;
    p.Down = 1;
    p.YardsToGo = 10;
    w.kick.KickoffTouchback = "Y";
    p.BreakInPlay = 1;
    AddPossession(w, recv, -w.game.RunoffThisPlay);
    FlagLineWhenShown(w);
    CountTouchback(w);
    CheckReturningPlayers(w);
    ShowPlayByPlay(w);
    EndOfKick(w, run);
    return;
  }
  if (decision == "R") {
    for (int line = std::max(w.narration.PbpLineCount, 1); line <= kNarrationLines; ++line) SetLineTeam(w, line, 0);
    w.kick.KickoffTouchback = "N";
    WriteBringItOutLine(w);
  }
  RunReturn(w, run, false);
}

void EndZoneCatch(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  const int recv = Receiving(w);
  // In the end zone the first returner takes the ball, replacing whoever was chosen to field the
  // kick.
  p.BallCarrier = w.sides[recv].KickReturners[1];
  w.kick.KickReturnerSlot = 1;
  w.narration.ReturnerName = Surname(w, recv, p.BallCarrier);
  for (int line = w.narration.PbpLineCount + 1; line <= kNarrationLines; ++line) SetLineTeam(w, line, 0);
  w.game.PbpLineSide[PlayIndex(w)] = recv;
  w.game.PlayOffenseStarPlayer[PlayIndex(w)] = p.BallCarrier;
  WriteEndZoneCatchLines(w);
  w.narration.KickSpeechLine = w.narration.PbpLineCount;

  // For a human coach the play stops here without EndOfKick. The situation "KICKRETURN-2" brings
  // RunKickoffPlay back for the answer, and KickPlayRunning stays set meanwhile. High school rules
  // skip the question.
  const bool human = w.sides[recv].SideCoachType == "H";
  if (human && w.league.LeagueRules.HighSchoolRules != 1) {
    w.narration.PbpFirstNewLine = 1;
    for (int line = w.narration.PbpLineCount + 1; line <= kNarrationLines; ++line) SetLineTeam(w, line, 0);
    NextLine(w, "return it?");
    w.penalty.PenaltyDecision.clear();
    w.game.GameSituation = "KICKRETURN-2";
    ShowPlayByPlay(w);
    SetPlayBox(w);
    w.narration.PbpFirstNewLine = w.narration.PbpLineCount;
    // Throws away the return drawn before the catch; RunReturn sees the 0 and draws a new one if
    // the ball is brought out.
    p.YardsGained = 0;
    w.penalty.PenaltyFlag = "N";
    w.penalty.PenaltyPhase = "N";
    w.penalty.PenaltySpot = 0;
    p.FumbleReturnYards = 0;
    p.FumbleFlag = "N";
    return;
  }
  DecideEndZoneReturn(w);
  CarryOutDecision(w, run);
}

void OnsideKick(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  GameState& g = w.game;
  p.YardsGained = 0;
  // Settled first because the two outcomes measure the field from opposite ends. From a spot of 35
  // and a kick of 12, receivers have 35 + 12 = 47 yards to go, kickers 100 - 35 - 12 = 53.
  const bool kickersKeep = KickersKeepOnside(w);
  const int play = PlayIndex(w);
  if (!kickersKeep) {
    const int recv = Receiving(w);
    // The basic kick goes 10 to 14 yards; each of the two extra draws comes up one time in three
    // and adds 1 to 10, so 34 is the limit.
    k.KickoffYards = static_cast<int>(Draw(w, 5) + 9);
    if (Draw(w, 3) == 1) k.KickoffYards += static_cast<int>(Draw(w, 10));
    if (Draw(w, 3) == 1) k.KickoffYards += static_cast<int>(Draw(w, 10));
    p.YardsToGoal = k.KickoffSpot + k.KickoffYards;
    const int man = DrawOnsideRecoverer(w, false);
    Line(w, recv, 3, man).Games = 1;
    p.BallCarrier = man;
    g.PbpLineSide[play] = recv;
    g.PlayOffenseStarPlayer[play] = man;
    k.KickReturnerSlot = static_cast<int>(Draw(w, 7));
    w.narration.ReturnerName = Surname(w, recv, man);
    WriteOnsideLines(w, false);
    for (int line = std::max(w.narration.PbpLineCount, 1); line <= kNarrationLines; ++line) SetLineTeam(w, line, 0);
    const PlayerRecord& rec = Player(w, recv, man);
    const bool runner = IsOneOf(rec.OffPosition.Get(), {"RB", "RB-WR", "WR"}) ||
                        IsOneOf(rec.DefPosition.Get(), {"LB", "OLB", "ILB", "DB", "S", "CB"});
    // A quarter of the recoveries by a back, receiver, linebacker or defensive back are run back,
    // mostly for 1 to 5 yards. One run in a hundred is drawn again from 1 to 100 and may score.
    if (Draw(w, 100) > 75 && runner) {
      p.YardsGained = Draw(w, 5);
      if (Draw(w, 100) == 1) p.YardsGained = Draw(w, 100);
      p.YardsToGoal = k.KickoffSpot + k.KickoffYards;
      if (p.YardsGained >= p.YardsToGoal) {
        p.YardsGained = p.YardsToGoal;
        p.TouchdownFlag = "Y";
      }
      RunReturn(w, run, true);
      return;
    }
    // A recovery without a run bypasses BookReturn, so the return is counted here, with a gain of
    // 0.
    Line(w, recv, 3, man).KickReturns += 1;
    w.sides[recv].GameKickReturns += 1;
    w.sides[recv].GameKickReturnYards += p.YardsGained;
    DescribePlay(w);
    FlagLineWhenShown(w);
    if (KickoffCrossesTwoMinutes(w, false)) WriteTwoMinuteWarningLine(w);
    p.PlaySummaryText = "onside kick recovered by " + City(w, recv);
    CheckReturningPlayers(w);
    ShowPlayByPlay(w);
    g.GameSituation = "OFFENSE";
    p.OffensivePlayCall.clear();
    EndOfKick(w, run);
    return;
  }
  const int kick = Kicking(w);
  k.KickoffYards = static_cast<int>(Draw(w, 5) + 9);
  k.OnsideKeptByKickers = "Y";
  p.YardsToGoal = 100 - k.KickoffSpot - k.KickoffYards;
  const int man = DrawOnsideRecoverer(w, true);
  Line(w, kick, 3, man).Games = 1;
  g.PbpLineSide[play] = kick;
  g.PlayOffenseStarPlayer[play] = man;
  w.narration.ReturnerName = Surname(w, kick, man);
  WriteOnsideLines(w, true);
  DescribePlay(w);
  FlagLineWhenShown(w);
  if (KickoffCrossesTwoMinutes(w, false)) WriteTwoMinuteWarningLine(w);
  p.PlaySummaryText = "onside kick recovered by " + City(w, kick);
  CheckReturningPlayers(w);
  ShowPlayByPlay(w);
  // The kickers become the offence before EndOfKick prepares the next play. All uses of the
  // kicking side above rely on the swap not having happened yet.
  SwapSides(w);
  p.OffensivePlayCall.clear();
  EndOfKick(w, run);
}

void BallComesDown(World& w, KickoffRun& run) {
  PlayState& p = w.play;
  // Spot plus distance is how far the ball lies from the goal the receivers attack. A kick of 68
  // from 35 gives 103, three yards deep in the end zone; 110 is the back of it, so from there on
  // it is a touchback.
  p.YardsToGoal = w.kick.KickoffSpot + w.kick.KickoffYards;
  // Tested before the distances, because an onside kick finds its own length and ignores the one
  // just used.
  if (p.OffensivePlayCall == "KICKONSIDE") {
    OnsideKick(w, run);
    return;
  }
  if (p.YardsToGoal >= 110) {
    Touchback(w, run);
    return;
  }
  if (p.YardsToGoal > 100) {
    EndZoneCatch(w, run);
    return;
  }
  if (p.YardsToGoal == 100)
    WriteGoalLineCatch(w);
  else
    WriteFieldOfPlayCatch(w);
  w.game.GameSituation = "OFFENSE";
  RunReturn(w, run, false);
}

void SecondEntry(World& w, KickoffRun& run) {
  w.penalty.PenaltyDecision = w.kick.ReturnerChoice.Text();
  // Steps back over the "return it?" line so that the answer takes its place; the count cannot
  // drop below zero.
  w.narration.PbpLineCount = std::max(w.narration.PbpLineCount - 1, 0);
  w.narration.PbpSoundCode.Clear();
  // Rebuilt from the stored spot and yards. Drawing the distance again would move a ball the
  // returner has already caught.
  w.play.YardsToGoal = w.kick.KickoffSpot + w.kick.KickoffYards;
  CarryOutDecision(w, run);
}

}  // namespace

void RunKickoffPlay(World& w) {
  EnterKickoff(w);
  KickoffRun run;
  // Read once at the top, because the steps below overwrite GameSituation.
  const bool second = w.game.GameSituation == "KICKRETURN-2";
  if (!second) {
    DrawKickDistance(w);
    ChooseKickoffFielder(w);
  }
  SetUpKickoff(w);
  if (second) {
    SecondEntry(w, run);
    return;
  }
  OpenAndKick(w);
  // The flags need the drawn distance, and a kick out of bounds ends the play before any return is
  // drawn or possession time is credited a second time.
  if (DrawKickFlags(w)) return;
  PrepareReturn(w);
  BallComesDown(w, run);
}

}  // namespace tf
