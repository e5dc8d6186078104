// One punt, from both teams' calls to the call of the next play; also the free kick after a
// safety (SafetyFlag "Y" on entry). The kicking team is the offence until possession changes
// at the end. A human receiver's second decision splits the play in two entries; the second
// one (GameSituation "PUNTRETURN-2") finds the kick in the kick state.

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
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/narration/Narration.h"
#include "game/rosters/Lineups.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {

using namespace kicks;

namespace kicks {

// A blocked punt that ends behind the kicking team's own goal line is a safety: the receiving
// team scores two and the kicking team free-kicks from its own 20.
void AddBlockedPuntSafety(World& w) {
  // Works from the snap sides, so the points go to the right team even if the recovery has already
  // switched possession.
  PlayState& p = w.play;
  GameState& g = w.game;
  const int kicking = p.SnapOffenseSide;
  const int receiving = p.SnapDefenseSide;
  g.Score[receiving] += 2;
  // Overtime periods beyond the sixth share the last column.
  g.QuarterPoints[receiving][std::clamp(p.Quarter, 1, 6)] += 2;
  Line(w, receiving, 3, w.kick.KickBlockedBy).Safeties += 1;
  w.sides[receiving].GameSafeties += 1;
  // Once the list is full, later scores overwrite its last line.
  g.ScoringPlayCount = std::min(g.ScoringPlayCount + 1, kScoringLines);
  g.ScoringPlayNumbers[g.ScoringPlayCount] = g.FilmRecordCount;
  g.ScoringSummaryLines[g.ScoringPlayCount] =
      LeftAlign(TryClockText(w) + City15(w, receiving) + " Safety " + Surname(w, receiving, w.kick.KickBlockedBy), 82) + " " + ScoreText(w);
  // The kicking team keeps the ball, 80 yards from the goal, for its free kick. EndPunt raises
  // SafetyFlag again so that the next punt is played as one.
  p.OffenseSide = kicking;
  p.DefenseSide = receiving;
  p.Down = 1;
  p.YardsToGo = 10;
  p.YardsToGoal = 80;
}

}  // namespace kicks

namespace {

// What the later steps hand to each other within one punt. BlockedSafety has to live here because
// BookAndSpot clears SafetyFlag before the end of the play needs it.
struct PuntRun {
  SpecialPairs Pairs{};
  bool BlockedSafety = false;
};

// Taken from the snap, so these keep their meaning after OffenseSide and DefenseSide have been
// swapped.
int Kicking(const World& w) { return w.play.SnapOffenseSide; }
int Receiving(const World& w) { return w.play.SnapDefenseSide; }
int Punter(const World& w) { return w.sides[w.play.SnapOffenseSide].Punter; }
bool Safety(const World& w) { return w.play.SafetyFlag == "Y"; }
bool QuickCall(const World& w) { return w.play.OffensivePlayCall == "PUNTQUICK"; }
bool CollegeOrHighSchool(const World& w) {
  return w.league.LeagueRules.LeagueType.Get() == "C" || w.league.LeagueRules.HighSchoolRules == 1;
}
// Says whether this period has a two-minute warning; college and high school rules have none.
bool TwoMinuteQuarter(const World& w) {
  const int q = w.play.Quarter;
  return !CollegeOrHighSchool(w) && (q == 2 || q == 4 || q == 5 || q == 6 || q == 7);
}

// Gives the current summary line, or null when the count is outside the table, so callers must
// test it.
PlaySummaryRecord* Entry(World& w) {
  GameState& g = w.game;
  if (g.SummaryLineCount < 1 || g.SummaryLineCount > kSummaryLines) return nullptr;
  return &g.PlaySummaryLines[g.SummaryLineCount];
}

// The seconds of the whole play, return included, go to the kicking side.
void AddPossession(World& w, double seconds) {
  TeamMiscRecord& misc = Misc(w, Kicking(w));
  misc.PossessionSeconds[3] = misc.PossessionSeconds[3] + seconds;
}

std::string ReturnCallCaption(const LongCode& call) {
  if (call == "RETURN") return "Return";
  if (call == "LETROLL") return "LetRoll";
  if (call == "BLOCK") return "Block";
  return LCase(call.Text());
}

int DefenceSlotPlayer(World& w, int side, int slot) {
  return w.sides[side].DefenseLineups[std::clamp(w.play.DefensiveFormation, 1, 16)][slot];
}
int OffenceSlotPlayer(World& w, int side, int slot) {
  return w.sides[side].OffenseLineups[std::clamp(w.play.OffensiveFormation, 1, 13)][slot];
}

// --- steps 1 to 6: both entries --------------------------------------------------------------

void OpenPunt(World& w) {
  // Both entries run this, so the kick's distance and result are not cleared here: the second
  // entry still needs them. Snap, which only the first entry runs, resets the result.
  PlayState& p = w.play;
  GameState& g = w.game;
  if (p.Quarter > 4) g.OvertimePossessionDone[p.OffenseSide] = 1;
  if (!Safety(w)) {
    g.DriveResultText = "Punt";
    RewriteDriveLine(w);
  }
  if (DisplayOn(w)) {
    CheckSituationSave(w);
    PresenterOf(w).ExpandFieldForVideo(w);
  }
  PenaltyState& pen = w.penalty;
  pen.PenaltyFlag = "N";
  p.PlaySummaryText.clear();
  pen.PenaltyPhase.clear();
  pen.PlayFoulKind.clear();
  // Fixes both teams for the rest of the play, and must come before the first use of Kicking,
  // Receiving or Punter.
  p.SnapOffenseSide = p.OffenseSide;
  p.SnapDefenseSide = p.DefenseSide;
  pen.PenaltyToKickoff = 0;
  pen.KickoffPenaltyYards = 0;
  pen.KickPenaltyYards = 0;
  pen.KickPenaltyOption = 0;

  ChoosePuntReturner(w);
  // Watching for the fake replaces whatever return call was made, which also means it is never
  // treated as a block.
  if (w.kick.WatchFake == "Y") w.kick.PuntReturnCall = "WATCHFAKES";

  w.scratch.TempPlayerIndex = 0;
  p.InjuredPlayer = 0;
  p.InjuredSide = 0;
  p.PlayCategory = 3;
  g.TimeoutRunoffChoice = 0;
  w.kick.PuntHitFlag = 0;
  p.PlayStartOffense = p.OffenseSide;
  p.InjuryLineupChanged = 0;
  w.narration.BobbleTold = 0;
  g.DefenseTimeoutCall = "N";
  g.ClockAfterRunoff = g.QuarterSecondsLeft;
  g.RunoffStoppedAtTwoMinutes = 0;
  g.TwoMinuteWarning = 0;
  const int play = PlayIndex(w);
  g.PbpLineSide[play] = p.OffenseSide;
  g.PlayOffenseStarPlayer[play] = Punter(w);
  g.PlayDefenseStarPlayer[play] = w.kick.PuntReturnerIndex;
  w.narration.FumbleAlreadyNarrated = 0;
  w.narration.SnapLineIndex = 0;
  w.narration.KickLineIndex = 1;
}

// --- step 8: run-off before the snap ----------------------------------------------------------

bool RunOffBeforeSnap(World& w) {
  // True means the play ended before the snap, and RunPuntPlay then leaves at once without its
  // closing steps.
  return KickStoppedBeforeSnap(w, Kicking(w), City(w, w.play.OffenseSide) + " can't get a play off", true, false);
}

// --- steps 9 to 13: the snap and the fouls before it ------------------------------------------

void Snap(World& w) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  w.penalty.PenaltyPhase = "N";
  p.NoHuddle = "N";
  k.CoverageQuality = 0;
  p.SpecialFormation = 0;
  w.narration.FlagLabelLine = 0;
  w.narration.FirstDownLabelLine = 0;
  p.FumbleReturner = 0;
  p.InjuredPlayer = 0;
  p.TouchdownFlag = "N";
  k.KickReturnYards = 0;
  k.KickResult = "RET";
  const int side = Kicking(w);
  // The count is set to 1 rather than increased, so several punts in a game still make one
  // appearance.
  Line(w, side, 3, w.sides[side].Holder).Games = 1;
  Line(w, side, 3, w.sides[side].LongSnapper).Games = 1;
  Line(w, side, 3, Punter(w)).Games = 1;
}

void OpenPuntEntry(World& w) {
  PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  // A fake is played out as a scrimmage play and gets no kick entry. A bad snap is not known yet
  // at this point, so its entry is made here and withdrawn in LeaveForScrimmage.
  const bool fake = call == "FAKERUN" || call == "FAKEPASS";
  if (!fake) {
    AppendPlayLog(w);
    if (PlaySummaryRecord* e = Entry(w)) {
      // A free kick after a safety is not played on a down, so its entry shows a kickoff label
      // instead.
      if (Safety(w)) e->EntryDownDistance = "  KO";
      e->OffenseFormationCode = "---";
      e->DefenseFormationCode = "---";
      e->DefenseCallCaption = ReturnCallCaption(w.kick.PuntReturnCall);
      if (call == "PUNTDEEP") e->OffenseCallCaption = "Pt-deep";
      if (call == "PUNTSIDELINE") e->OffenseCallCaption = "Pt-side";
      if (call == "PUNTPOOCH") e->OffenseCallCaption = "Pt-pooch";
      if (call == "PUNTQUICK") e->OffenseCallCaption = "Pt-quick";
    }
  }
  GameState& g = w.game;
  const int play = PlayIndex(w);
  g.PbpLineSide[play] = p.OffenseSide;
  if (call == "PUNTDEEP") g.PlayOffenseCallText[play] += " Punt-Deep";
  if (call == "PUNTSIDELINE") g.PlayOffenseCallText[play] += " Punt-Sideline";
  if (call == "PUNTPOOCH") g.PlayOffenseCallText[play] += " Punt-Pooch";
  if (call == "PUNTQUICK") g.PlayOffenseCallText[play] += " Punt-Quick";
  const LongCode& ret = w.kick.PuntReturnCall;
  if (ret == "RETURN") g.PlayDefenseCallText[play] += "Return";
  if (ret == "LETROLL") g.PlayDefenseCallText[play] += "Let Roll";
  if (ret == "BLOCK") g.PlayDefenseCallText[play] += "Block";

  p.LineupChanged = "Y";
  g.DefensiveCall = "BASIC";
  w.kick.KickResult = "RET";
  const int returner = QuickCall(w) ? DefenceSlotPlayer(w, Receiving(w), 11) : w.kick.PuntReturnerIndex;
  w.narration.ReturnerName = Surname(w, Receiving(w), returner);
  Line(w, Receiving(w), 3, w.kick.PuntReturnerIndex).Games = 1;
  Line(w, Kicking(w), 3, Punter(w)).Games = 1;
  Line(w, Kicking(w), 3, w.sides[Kicking(w)].LongSnapper).Games = 1;
}

// Returns true when a foul before the snap ended the play.
bool DrawFoulsBeforeSnap(World& w) {
  // Makes two separate decisions. A foul before the snap is settled here and can end the play,
  // while PenaltyFlag only marks a possible foul after the snap, which ClockAndFouls later keeps
  // or drops.
  PenaltyState& pen = w.penalty;
  PlayState& p = w.play;
  // A frequency of 10 is neutral; 15 gives 1.5 times as many fouls and 3 gives 0.3 times.
  const double f = 1 + 0.1 * (w.league.LeagueRules.PenaltyFrequency - 10);
  pen.PenaltyFlag = "N";
  pen.PreSnapFoul = "N";
  // At neutral frequency 9 draws in 656 give a foul, about 1.4 percent.
  if (Draw(w, 656) < 10 * f) pen.PreSnapFoul = "Y";
  if (Draw(w, 100) <= 15 * f) pen.PenaltyFlag = "Y";
  {
    // The threshold runs from 1961 to 2000, so older kicking teams lose the later foul more often:
    // always up to 1961, half the time in 1981 and never after 2000. The receivers' age counts
    // only three times in ten.
    const bool oldKickers = 1960 + Draw(w, 40) >= Team(w, Kicking(w)).SeasonYear;
    const bool oldReceivers = 1960 + Draw(w, 40) >= Team(w, Receiving(w)).SeasonYear;
    const bool fewer = Draw(w, 10) < 4;
    if (oldKickers || (oldReceivers && fewer)) pen.PenaltyFlag = "N";
  }
  if (p.HardCountTakeDelay == 1) pen.PreSnapFoul = "Y";
  if (pen.PreSnapFoul == "Y") w.narration.PbpLineCount = 0;
  {
    // Comes after the era test, so a block attempt can bring back a foul that was just removed.
    const bool blocking = w.kick.PuntReturnCall == "BLOCK";
    const bool drawn = Draw(w, 100) <= 7 * f;
    if (blocking && drawn) pen.PenaltyFlag = "Y";
  }
  if (p.Quarter > 4 && w.league.LeagueRules.LeagueType.Get() == "C") pen.PenaltyFlag = "N";
  // A free kick has no fouls and is always played as a return, whatever was called.
  if (Safety(w)) {
    pen.PreSnapFoul = "N";
    pen.PenaltyFlag = "N";
  }
  const std::string coverage = p.SideCoverageType[Receiving(w)];
  p.CoverageType = coverage == "MAN" || coverage == "ZONE" ? coverage : "MAN";
  w.game.ClockStopped = "Y";
  // Blank means not decided yet. DecideResultAfterKick turns it into a return if nothing else has
  // happened by then.
  w.kick.KickResult = " ";
  pen.PenaltyOnPlay = "N";

  if (Safety(w)) {
    w.kick.PuntReturnCall = "RETURN";
    return false;
  }
  // A computer coach's answer to the penalty must be ready before CheckPenalties runs. It is "2"
  // inside the 6, or when trailing with under 300 seconds left, and otherwise "1".
  if (w.sides[Receiving(w)].SideCoachType == "C") {
    const GameState& g = w.game;
    const bool trails = g.Score[Receiving(w)] < g.Score[Kicking(w)];
    pen.PenaltyDecision = p.YardsToGoal < 6 || (g.QuarterSecondsLeft < 300 && trails) ? "2" : "1";
  }
  // This setting also cancels a foul forced by the hard count, because it is tested last.
  if (w.league.LeagueRules.PenaltyFrequency == 3) pen.PreSnapFoul = "N";
  if (pen.PreSnapFoul != "Y") return false;
  // 92 of 100 fouls before the snap are on the kicking team.
  pen.PenaltyPhase = Draw(w, 100) <= 92 ? "OFFPRE" : "DEFPRE";
  CheckPenalties(w);
  // CheckPenalties may change the phase. If it still names a foul before the snap, the kick is
  // ended on that foul; otherwise the play state is reset for a new offensive call. Either way no
  // punt follows.
  if (pen.PenaltyPhase == "OFFPRE" || pen.PenaltyPhase == "DEFPRE") {
    EndKickOnPreSnapFoul(w, Kicking(w), pen.PenaltyPhase == "OFFPRE" ? Kicking(w) : Receiving(w), false);
  } else {
    w.game.GameSituation = "OFFENSE";
    if (DisplayOn(w)) SaveSituation(w);
    ResetPlayState(w);
  }
  return true;
}

// --- step 15: fakes and bad snaps ------------------------------------------------------------

bool LeaveForScrimmage(World& w) {
  // Takes fakes and bad snaps out of the punt and plays them as runs or passes. True tells
  // RunPuntPlay to stop, so no kick distance, return or change of possession is worked out for
  // them.
  PlayState& p = w.play;
  const LongCode call = p.OffensivePlayCall;
  const bool fake = call == "FAKERUN" || call == "FAKEPASS";
  const bool badSnap = call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN";
  if (!fake && !badSnap) return false;
  if (call == "FAKERUN") {
    p.PlayCategory = 1;
    p.BallCarrier = Punter(w);
  } else if (call == "FAKEPASS") {
    p.PlayCategory = 2;
    p.BallCarrier = OffenceSlotPlayer(w, Kicking(w), 5);
    p.IntendedReceiver = p.BallCarrier;
  }
  static const char* const kZones[] = {"", "L+", "L", "M", "R", "R+"};
  // Draw starts at 1, so the empty first entry only lines up the indexes.
  p.BallLateralZone = kZones[Draw(w, 5)];
  if (badSnap) {
    p.PlayCategory = 1;
    // Slot 6 is the quick kicker, the same man PuntKicker chooses.
    p.BallCarrier = w.kick.PuntKindCalled == "PUNTQUICK" ? OffenceSlotPlayer(w, Kicking(w), 6) : Punter(w);
    // Only the plain call puts the ball on the ground; after FUMBLEPUNT-RUN the kicker still has
    // it and runs.
    if (call == "FUMBLEPUNT") p.FumbleFlag = "Y";
    WithdrawKickEntry(w);
  } else if (call == "FAKEPASS") {
    p.PlayCategory = 2;
    p.QuarterbackIndex = Punter(w);
  }
  ResolveScrimmagePlay(w);
  return true;
}

// --- step 18: the human receiver's second decision --------------------------------------------

bool AskReceiver(World& w) {
  // Stops the play with the ball in the air if a human receiver may choose. True makes RunPuntPlay
  // return, and the kick waits in the kick state until the coach's answer starts the second entry.
  const int mark = PuntLandingMark(w);
  if (!ReceiverGetsSecondDecision(w, mark)) return false;
  KickState& k = w.kick;
  w.narration.PbpFirstNewLine = 1;
  // Snap left this at 0, so a negative value shows that coverage was rated. Only -2 and -3 are
  // mentioned in the text; -1 passes in silence.
  k.CoverageQuality = -static_cast<int>(Draw(w, 3));
  if (k.CoverageQuality == -3 || k.CoverageQuality == -2) {
    const long r = Draw(w, 10);
    const bool punt = r >= 3 && r <= 4;
    if (k.CoverageQuality == -3)
      NextLine(w, punt ? "excellent punt coverage" : "excellent coverage");
    else
      NextLine(w, punt ? "good punt coverage" : "good coverage");
  }
  NextLine(w, "it should land inside the " + TrimStr(mark));
  NextLine(w, "return, fair catch or let roll?");
  SetLineTeam(w, w.narration.PbpLineCount, 1);
  PuntReturnAverageForDecision(w);
  k.KickReturnYards = 0;
  w.play.TouchdownFlag = "N";
  // This value is how RunPuntPlay recognizes the second entry.
  w.game.GameSituation = "PUNTRETURN-2";
  WritePuntNotes(w, true, true);
  ShowPlayByPlay(w);
  w.game.GameSituation = "PUNTRETURN-2";
  SetPlayBox(w);
  w.narration.PbpFirstNewLine = std::max(w.narration.PbpLineCount - 2, 1);
  return true;
}

// --- steps 19 to 28: the resolution -----------------------------------------------------------

void ResolveKick(World& w, PuntRun& run) {
  PlayState& p = w.play;
  KickState& k = w.kick;
  w.game.GameSituation = "PUNTRETURN";
  // Reset again because the second entry does not pass through Snap.
  p.TouchdownFlag = "N";
  k.KickReturnYards = 0;
  if (PlaySummaryRecord* e = Entry(w)) e->DefenseCallCaption = ReturnCallCaption(k.PuntReturnCall);

  DecideResultAfterKick(w);
  ResolvePuntReturn(w);
  const int play = PlayIndex(w);
  w.game.PlayResultText[play] = k.KickResult == "RET" ? TrimStr(k.KickReturnYards) : k.KickResult.Str();

  const int returner = QuickCall(w) ? DefenceSlotPlayer(w, Receiving(w), 11) : k.PuntReturnerIndex;
  // The men concerned in the play, each with his side, kept for SendSpecialMessages at the end.
  // Slot 1 keeps its default.
  run.Pairs[0] = {p.Tackler, Kicking(w)};
  run.Pairs[2] = {Punter(w), Kicking(w)};
  run.Pairs[3] = {returner, Receiving(w)};

  p.PlayCategory = 3;
  if (k.KickResult == "BK") {
    // A block costs 8 to 14 yards, or 16 to 30 once in ten when the snap is less than 70 yards
    // from the goal.
    p.YardsGained = -(7 + Draw(w, 7));
    {
      const bool tenth = Draw(w, 10) == 1;
      if (tenth && p.YardsToGoal < 70) p.YardsGained = -(15 + Draw(w, 15));
    }
    // 100 less YardsToGoal is the distance to the kicking team's own goal. From 92 that is 8
    // yards, so every block there reaches it; from 90 a loss of 10 or more is needed.
    if (std::abs(p.YardsGained) >= std::abs(100 - p.YardsToGoal)) p.SafetyFlag = "Y";
  }
  // Only a return can carry the fumble drawn earlier; any other ending clears it before the text
  // is written.
  if (k.KickResult != "RET") p.FumbleFlag = "N";
  DescribePuntReturn(w);
  if (p.FumbleFlag == "Y") ResolveFumble(w);
  if (k.KickResult == "BK") {
    // A blocked ball is loose, so it is always settled as a fumble, and the recovery may score.
    ResolveFumble(w);
    if (p.TouchdownFlag == "Y") w.game.GameSituation = "EXTRAPOINT";
  }
  WritePuntClosingLines(w);
  WritePuntSummaryText(w);
  DecidePuntInjuries(w);
}

// --- steps 29 to 39: clock and fouls after the snap -------------------------------------------

// Returns true when an enforced foul replaced the punt.
bool ClockAndFouls(World& w) {
  // Takes the play's time off, gives the two-minute warning and settles any foul after the snap.
  // When it returns true, the down has already been updated and BookAndSpot must not run.
  PlayState& p = w.play;
  GameState& g = w.game;
  KickState& k = w.kick;
  PenaltyState& pen = w.penalty;
  if (DisplayOn(w) && pen.PenaltyFlag == "Y") PlacePenaltyFlagLine(w);
  w.narration.ReviewingPastPlay = "N";
  g.ClockBeforePlay = g.QuarterSecondsLeft;
  ComputePlaySeconds(w);
  // A play cannot use more time than the period has left.
  g.RunoffThisPlay = std::min(g.RunoffThisPlay, static_cast<double>(g.QuarterSecondsLeft));
  AddPossession(w, g.RunoffThisPlay);
  // The clock itself has not been reduced yet, so the end of the play is computed here. With 125
  // seconds before and 8 used, 117 remain and the warning is given; a play starting at 120 gives
  // none.
  if (TwoMinuteQuarter(w) && g.ClockBeforePlay >= 121 && g.QuarterSecondsLeft - g.RunoffThisPlay <= 120) {
    // Raised only around this one call, so the ordinary fatigue update further down does not count
    // the stoppage again.
    p.StoppageRest = 1;
    UpdateFatigueMeters(w);
    p.StoppageRest = 0;
    g.TwoMinuteWarning = 1;
    g.ClockStopped = "Y";
    NextLine(w, "Two Minute Warning");
    SetLineTeam(w, w.narration.PbpLineCount, 99);
    p.ScoreSummaryText += " , two minute warning";
  }
  WritePuntNotes(w, k.KickResult != "BK", !IsOneOf(k.KickResult, "TB", "OB", "FC", "RD"));
  CheckReturningPlayers(w);
  UpdateFatigueMeters(w);
  ShowPlayByPlay(w);

  // Covers both a free kick and a block that reached the kicking team's own goal, since both have
  // SafetyFlag set by now.
  if (Safety(w)) return false;
  if (k.KickResult == "BK" && p.TouchdownFlag == "Y") return false;
  {
    // A kick that ended without a return drops its foul seven times in ten.
    const bool settled = IsOneOf(k.KickResult, "TB", "OB", "FC", "RD");
    const bool mostly = Draw(w, 10) <= 7;
    if (w.league.LeagueRules.PenaltyFrequency == 3 || p.FumbleFlag != "N" || k.PuntHitFlag == 1 || (settled && mostly))
      pen.PenaltyFlag = "N";
  }
  if (pen.PenaltyFlag == "N") {
    w.narration.FlagLabelLine = 0;
    return false;
  }
  const long r = Draw(w, 100);
  const bool settled = IsOneOf(k.KickResult, "TB", "OB", "FC", "RD");
  const bool blocking = k.PuntReturnCall == "BLOCK";
  // With a return the split is 80 CLIP, 10 OFF and 10 DEF in 100, or 70, 15 and 15 against a block
  // attempt. Without one there is nobody to clip, so only OFF, at 10 or 5, and DEF remain.
  if (!settled)
    pen.PenaltyPhase = r <= (blocking ? 70 : 80) ? "CLIP" : (r <= (blocking ? 85 : 90) ? "OFF" : "DEF");
  else
    pen.PenaltyPhase = r <= (blocking ? 5 : 10) ? "OFF" : "DEF";
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // Adding 100 to this sum gives the receivers' next spot, so the foul is dropped when they are
  // already within 11 yards of the goal. From 60, a 45-yard kick and an 80-yard return give -95,
  // which is 5 yards to go.
  if (pen.PenaltyPhase == "OFF" && rules.PuntTeamPenaltyOption == 1 && k.PuntYards - p.YardsToGoal - k.KickReturnYards < -89)
    pen.PenaltyPhase.clear();
  if (pen.PenaltyPhase == "OFF") {
    pen.KickPenaltyYards = 0;
    pen.KickPenaltyOption = 0;
    // Option 2 lets the kick stand and adds the yards to its end, instead of having the foul
    // replace the punt. It is withdrawn again if declining is the better choice.
    if (rules.PuntTeamPenaltyOption == 1) pen.KickPenaltyOption = 2;
    CheckPenalties(w);
    if (pen.PenaltyDeclineAdvised == "Y") {
      pen.KickPenaltyOption = 0;
      pen.KickPenaltyYards = 0;
    }
  } else if (pen.PenaltyPhase == "DEF") {
    CheckPenalties(w);
  } else if (pen.PenaltyPhase == "CLIP") {
    pen.ReturnPenaltyFlag = "Y";
    CheckPenalties(w);
  }
  // An enforced foul wipes out a touchdown. A foul on the return still goes on to BookAndSpot,
  // which adds its yards to the spot; any other foul ends the punt here.
  if (pen.PenaltyOnPlay == "Y" && pen.KickPenaltyOption != 2) {
    p.TouchdownFlag = "N";
    g.GameSituation = "OFFENSE";
    if (pen.ReturnPenaltyFlag != "Y") {
      UpdateDownAndDistance(w);
      UpdateClockAfterPlay(w);
      g.GameSituation = "OFFENSE";
      return true;
    }
  }
  // Keeps the yards for the touchback spot and clears PenaltyOnPlay, so that the kick itself
  // remains valid.
  if (pen.KickPenaltyOption == 2) {
    pen.StatsPending = "Y";
    pen.KickPenaltyYards = pen.PenaltyYards;
    pen.PenaltyOnPlay = "N";
  }
  return false;
}

// --- steps 40 to 46: statistics, spot and possession -------------------------------------------

void ScoreBlockedPuntSafety(World& w) {
  AddBlockedPuntSafety(w);
  StampScoringPlayScore(w);
}

void BookAndSpot(World& w, PuntRun& run) {
  // Books the outcome and moves the ball, with one path for a clean kick and one for a fumble.
  // Each path must leave the side that has the ball next as the offence, exactly once.
  PlayState& p = w.play;
  GameState& g = w.game;
  KickState& k = w.kick;
  const int kicking = Kicking(w), receiving = Receiving(w);
  g.DrivePlays = 0;
  g.DriveYards = 0;
  if (w.penalty.StatsPending == "Y") BookPuntStatistics(w);
  // Has to be read before SafetyFlag is cleared on the next line. A touchdown on the recovery
  // takes precedence over the safety.
  run.BlockedSafety = k.KickResult == "BK" && p.SafetyFlag == "Y" && p.TouchdownFlag != "Y";
  p.SafetyFlag = "N";
  if (k.KickResult == "TB") p.YardsToGoal = 80 + w.penalty.KickPenaltyYards;
  const int quarter = std::clamp(p.Quarter, 1, 6);
  bool touchdown = false;
  if (p.FumbleFlag == "N") {
    p.Down = 1;
    p.YardsToGo = 10;
    // Turns the spot round to the receivers' view. From 65 yards out, a 42-yard punt and a 10-yard
    // return give 42 - 65 - 10 + 100 = 67 yards to go.
    p.YardsToGoal = std::max(k.PuntYards + w.penalty.PenaltyYards - p.YardsToGoal - k.KickReturnYards + 100, 0);
    // Set again because the line above has just recomputed the spot, which for a touchback does
    // not follow from the kick's distance.
    if (k.KickResult == "TB") p.YardsToGoal = 80 + w.penalty.KickPenaltyYards;
    // Inside the 10 the goal line is the target, so there are fewer than 10 yards to go.
    if (p.YardsToGoal < p.YardsToGo) p.YardsToGo = p.YardsToGoal;
    if (p.TouchdownFlag == "Y") {
      touchdown = true;
      StatLine& line = Line(w, receiving, 3, k.PuntReturnerIndex);
      line.PuntReturnTouchdowns += 1;
      const int n = line.PuntReturnTouchdowns;
      if (n != 0) {
        std::string& note = g.PlayDefenseStarNote[PlayIndex(w)];
        note += "  " + TrimStr(n) + " Td" + (n > 1 ? "s" : "");
      }
      g.Score[receiving] += 6;
      g.QuarterPoints[receiving][quarter] += 6;
      WritePuntScoringLine(w, false, false, receiving);
      // The receivers become the offence for the extra point.
      std::swap(p.OffenseSide, p.DefenseSide);
    }
  } else if (p.FumbleFlag == "O" || p.FumbleFlag == "D") {
    // A blocked kick is not charged to the returner. Otherwise the fumble goes to him, or to the
    // man the ball touched, and it counts as lost only when the kicking team recovers.
    if (k.KickResult != "BK") {
      const int fumbler = k.PuntHitFlag == 1 ? k.PuntHitPlayer : k.PuntReturnerIndex;
      Line(w, receiving, 3, fumbler).Fumbles += 1;
      w.sides[receiving].FumblesToday += 1;
      if (p.FumbleFlag == "O") w.sides[receiving].FumblesLostToday += 1;
    }
    const int recovering = p.FumbleFlag == "O" ? kicking : receiving;
    if (p.TouchdownFlag == "Y") {
      touchdown = true;
      StatLine& line = Line(w, recovering, 3, p.FumbleRecoverer);
      line.FumbleTouchdowns += 1;
      line.FumblesRecovered += 1;
      g.QuarterPoints[recovering][quarter] += 6;
      g.Score[recovering] += 6;
      WritePuntScoringLine(w, true, k.KickResult == "BK", recovering);
      p.OffenseSide = recovering;
      // The sides are numbered 1 and 2, so 3 less one gives the other.
      p.DefenseSide = 3 - recovering;
    } else {
      p.Down = 1;
      p.YardsToGo = 10;
      const int pen = w.penalty.PenaltyYards;
      // If the kicking team recovers, the spot stays in its own view: 65 + 10 - 42 - 3 = 30 after
      // a 42-yard punt, a 10-yard return and 3 yards with the recovered ball. A block has negative
      // PuntYards, which moves the ball back.
      if (p.FumbleFlag == "O")
        p.YardsToGoal = p.YardsToGoal + k.KickReturnYards + pen - k.PuntYards - p.FumbleReturnYards;
      else
        p.YardsToGoal = pen + k.PuntYards - p.YardsToGoal - k.KickReturnYards + 100;
      p.YardsToGoal = std::max(p.YardsToGoal, 0);
      Line(w, recovering, 3, p.FumbleRecoverer).FumblesRecovered += 1;
      if (p.YardsToGoal < p.YardsToGo) p.YardsToGo = p.YardsToGoal;
      // When the kicking team recovers, it remains the offence and nothing is swapped.
      if (p.FumbleFlag == "D") std::swap(p.OffenseSide, p.DefenseSide);
    }
  }
  // Runs after the fumble branch because it sets sides, down and spot itself, replacing what that
  // branch chose.
  if (run.BlockedSafety) ScoreBlockedPuntSafety(w);
  UpdateClockAfterPlay(w);
  g.GameSituation = touchdown ? "EXTRAPOINT" : (run.BlockedSafety ? "PUNT" : "OFFENSE");
  // Touchdowns, fumbles and blocked safeties already have their sides set; another swap would give
  // the ball to the wrong team.
  if (!touchdown && p.FumbleFlag == "N" && !run.BlockedSafety) {
    std::swap(p.OffenseSide, p.DefenseSide);
    // The new offence faces the other way, so left and right change places. The middle needs no
    // change.
    if (w.league.LeagueRules.HashmarkRules == 1) {
      const ShortCode& zone = p.BallLateralZone;
      if (zone == "L+") p.BallHashSpot = "R+";
      if (zone == "L") p.BallHashSpot = "R";
      if (zone == "R") p.BallHashSpot = "L";
      if (zone == "R+") p.BallHashSpot = "L+";
    }
  }
}

// --- steps 47 to 52: the end of the punt -------------------------------------------------------

void EndPunt(World& w, PuntRun& run) {
  // Closes the punt for every path that got as far as ResolveKick: entry text, injuries, end of
  // period, then the reset and the set-up for the next call.
  PlayState& p = w.play;
  GameState& g = w.game;
  WritePuntEntryText(w);
  if (p.InjuredPlayer > 0 && p.InjuredSide > 0) {
    w.scratch.TempPlayerIndex = p.InjuredPlayer;
    w.scratch.LoopSide = p.InjuredSide;
    w.scratch.PlayerIndex = p.InjuredPlayer;
    ApplyInjuryToRoster(w);
    AutofillSpecialTeams(w);
    if (InternetHost(w)) w.services.Peer->SendInternetLineup(w);
  }
  const bool touchdown = p.TouchdownFlag == "Y";
  // After a regulation touchdown the period is not checked here, as the extra point still has to
  // be played.
  if (p.Quarter > 4 || (!touchdown && g.QuarterSecondsLeft < 165)) CheckEndOfPeriod(w);
  if (touchdown && p.Quarter > 4 && g.QuarterSecondsLeft < 60L * w.league.LeagueRules.QuarterMinutes) CheckEndOfPeriod(w);
  // Copied before the reset, so the messages below do not depend on what ResetPlayState leaves
  // behind.
  const int injuredPlayer = p.InjuredPlayer, injuredSide = p.InjuredSide;
  ResetPlayState(w);
  // Must follow the reset, so that the flag is still there when the free kick is played.
  if (run.BlockedSafety) p.SafetyFlag = "Y";
  // A new half begins with a kickoff, not with a play from the spot just worked out.
  if (p.OffensivePlayCall == "STARTHALF") {
    g.GameSituation = "KICKOFF";
    p.Down = 1;
    p.YardsToGo = 10;
  }
  if (DisplayOn(w)) {
    w.services.View->DisplayFieldPlayers(w);
    w.services.View->RefreshGameScreen(w);
  }
  SendSpecialMessages(w, run.Pairs, injuredPlayer, injuredSide);
  if (DisplayOn(w)) SaveSituation(w);
  SetDefaultFormations(w);
  NowPlayingCheck(w);
  SetPlayBox(w);
}

}  // namespace

void RunPuntPlay(World& w) {
  // Read first, because ResolveKick later changes GameSituation. The first entry goes from snap to
  // kick and may stop to ask the receiver; the second skips all that and resolves the stored kick.
  const bool second = w.game.GameSituation == "PUNTRETURN-2";
  OpenPunt(w);
  PuntRun run;
  if (second) {
    // Steps back over the last line, so that the next text takes its place.
    w.narration.PbpLineCount = std::max(w.narration.PbpLineCount - 1, 0);
    // Lets DecideResultAfterKick know that the coach chose to return after seeing the kick.
    if (w.kick.PuntReturnCall == "RETURN") w.kick.SecondCallReturn = 1;
  } else {
    w.kick.SecondCallReturn = 0;
    DescribePlay(w);
    w.narration.PbpLineCount = 0;
    if (w.program.BBsetup.ShortPlayByPlay == 0) WritePuntPreSnapLines(w);
    if (RunOffBeforeSnap(w)) return;
    Snap(w);
    OpenPuntEntry(w);
    if (DrawFoulsBeforeSnap(w)) return;
    // A free kick cannot be blocked or badly snapped.
    if (!Safety(w))
      DecideBlockAndBadSnap(w);
    else
      w.kick.KickResult = "RET";
    if (LeaveForScrimmage(w)) return;
    // Chosen before the kick, so it is already there when the second entry resolves the return. A
    // long return may still give the tackle to the punter.
    w.play.Tackler = FindTackler(w, w.play.OffensivePlayCall);
    DecidePuntKick(w);
    DescribePuntKick(w);
    if (AskReceiver(w)) return;
  }
  ResolveKick(w, run);
  // An enforced foul that replaced the punt skips the booking, but the closing steps run in both
  // cases.
  if (!ClockAndFouls(w)) BookAndSpot(w, run);
  EndPunt(w, run);
}

}  // namespace tf
