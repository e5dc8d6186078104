// The box phase of the between-plays controller: by the game's phase, a human side's box (the
// special-teams buttons it offers, then the finish step) or the computer side's move (its
// call, or the play routine run here), and what each row does once its routine returns.

#include <initializer_list>
#include <string>

#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/PlayBox.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/narration/Narration.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Carries out one move of the game for the current GameSituation. RunBoxPhase does the shared
// preparation and hands over to one row; a human row fills its buttons and asks for the finish
// step, while a computer row either moves GameSituation on and goes back to refresh, or runs a
// play routine and reports which follow-up it needs. The controller passes that follow-up to
// ContinueBoxRow once the calls the routine made have ended, so work that belongs after a play
// goes there and not behind the routine in the row. A row that returns to refresh without changing
// the state it was chosen by would be chosen again until the controller's step limit stops the
// run.
constexpr const char* kContinueExtraPoint = "Continue With Extra Point";

// The third value is a filler: the controller reads After only when RoutineRan is set.
PlayBoxOutcome Next(PlayBoxStep step) { return PlayBoxOutcome{step, false, PlayBoxAfter::Refresh}; }
// The step given here is not used, since with RoutineRan set the controller takes its next step
// from the follow-up.
PlayBoxOutcome Ran(PlayBoxAfter after) { return PlayBoxOutcome{PlayBoxStep::Refresh, true, after}; }
PlayBoxOutcome Finish() { return Next(PlayBoxStep::Finish); }
PlayBoxOutcome BackToRefresh() { return Next(PlayBoxStep::Refresh); }

// A kick box: its first buttons with their captions, the others hidden.
PlayBoxOutcome KickBox(World& w, std::initializer_list<std::string> captions, int hideThrough = 7) {
  GameScreenState& s = w.screen;
  // Hides first, so buttons left from a longer box do not stay: after the six of a kickoff, a box
  // with one caption shows just that one. Slots count from 1, and a lower hideThrough leaves the
  // slots above it as they are.
  for (int i = 1; i <= hideThrough; ++i) s.SpecialCommandVisible[i] = 0;
  int i = 0;
  for (const std::string& caption : captions) {
    ++i;
    s.SpecialCommandCaptions[i] = caption;
    s.SpecialCommandVisible[i] = 1;
  }
  // Each new box starts without the safe return, so a choice made for an earlier kick does not
  // carry over.
  w.kick.ReturnSafe = 0;
  return Finish();
}

// The second return decisions of a human receiver come with a chime.
void Notify(World& w) {
  const bool ownSide =
      !IsInternetGame(w) ||
      (w.game.GameSituation == "PUNTRETURN-2" &&
       (w.net.InternetHostSide == w.play.OffenseSide || w.net.InternetClientSide == w.play.OffenseSide)) ||
      (w.game.GameSituation == "KICKRETURN-2" &&
       (w.net.InternetHostSide == w.play.DefenseSide || w.net.InternetClientSide == w.play.DefenseSide));
  if (!DisplayOff(w) && w.program.BBsetup.SpecialTeamsChime != 0 && ownSide) {
    w.services.Sound->Play(SoundPlayer::Action, w.program.SoundsFolder + "KVX Notification.wav");
  }
}

// ---- the roster steps and the coin toss ---------------------------------------------------

PlayBoxOutcome CoinTossRow(World& w) {
  GameState& g = w.game;
  // Two computer sides toss at once unless their speed is "REGULAR"; at that speed they get the
  // box as a person does.
  if (BothComputerCoached(w) && CompVsCompSpeed(w) != "REGULAR") {
    TossCoin(w);
    ShowCoinToss(w);
    g.GameSituation = "KICKOFF";
    return BackToRefresh();
  }
  if (!DisplayOff(w)) {
    w.screen.SpecialCommandCaptions[1] = "Coin Toss";
    // AnthemPlayed keeps the anthem to one playing, since this row runs again whenever the
    // controller is called while the toss is still open.
    if (w.program.BBsetup.NationalAnthem != 0 && g.AnthemPlayed != 1) {
      w.narration.SoundCode = 81 + w.league.TeamMisc[w.sides[2].SideTeamNumber].Anthem;
      w.narration.PbpSoundCode[1] = w.narration.SoundCode;
      PlaySoundEffect(w);
      g.AnthemPlayed = 1;
    }
    // True only while the opening period's clock has not moved, for example 900 seconds left with
    // 15-minute quarters, so a game resumed later does not open the lineups.
    const bool fullFirstPeriod =
        w.play.Quarter == 1 && g.QuarterSecondsLeft == w.league.LeagueRules.QuarterMinutes * 60L;
    if (w.program.BBsetup.PregameLineups != 0 && g.PreGameShown == 0 && fullFirstPeriod && !IsInternetGame(w)) {
      w.services.View->ShowWindow(w, EngineWindow::PreGameLineups);
    }
  }
  return Finish();
}

// The computer's roster step: its general manager may choose the game-day actives, and a
// roster over the league's limit is cut to it.
PlayBoxOutcome RosterStepRow(World& w, int side) {
  GameState& g = w.game;
  w.scratch.LoopSide = side;
  if (!IsComputerCoached(w, side) || CompVsCompSpeed(w) == "REGULAR") return Finish();
  Side& s = w.sides[side];
  const bool managerOn = SidePlan(w, side).ComputerGmFlag != 0;
  if (managerOn) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // Only slots that belong to this side's team are marked; the marking comes before the count
      // below, which therefore runs on the changed roster.
      if (s.Players[slot].PlayerTeam == s.SideTeamNumber) s.Players[slot].InjuryStatus = 99;
    }
  }
  bool overLimit = false;
  if (w.league.LeagueRules.EnforceRosterLimit != 0) {
    // ActiveCount is read right after this call so that the comparison uses the present roster and
    // not an older count.
    CountActivePlayers(w);
    overLimit = s.ActiveCount > w.league.ActiveRosterLimit;
  }
  if (managerOn || overLimit) {
    // The order matters: the actives are settled first, then the lineups are loaded and filled
    // from them. Filling first could leave a player in a lineup who is no longer active.
    SetGameDayActives(w);
    LoadSideLineups(w);
    AutofillAllLineups(w);
  }
  // Chains the opening steps: side 1 leads to side 2, and side 2 to the coin toss.
  g.GameSituation = side == 1 ? "GAMESTART-2" : "COINTOSS";
  return BackToRefresh();
}

// ---- kicks ----------------------------------------------------------------------------------

PlayBoxOutcome KickoffRow(World& w) {
  w.play.Down = 1;
  w.play.YardsToGo = 10;
  // On a kickoff the offence is the receiving side and the defence the kicking one. The returners
  // are chosen before the drawing below, so the field is drawn with the new ones.
  RepickComputerKickReturners(w);
  if (!DisplayOff(w)) {
    w.services.View->RefreshGameScreen(w);
    w.services.View->DisplayFieldPlayers(w);
  }
  if (!IsComputerDefense(w)) {
    // The kickoff that opens period 1, 3 or 5 never offers the fourth-and-15 try; with 15-minute
    // quarters that is a kickoff with 900 seconds left. A kickoff later in the same period does,
    // if the league allows it.
    const bool periodOpening = w.game.QuarterSecondsLeft == w.league.LeagueRules.QuarterMinutes * 60L &&
                               (w.play.Quarter == 1 || w.play.Quarter == 3 || w.play.Quarter == 5);
    w.kick.KickToGoalLine = 0;
    if (w.league.LeagueRules.Kickoff4thAnd15Option != 0 && !periodOpening) {
      return KickBox(w, {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside", "4th and 15"});
    }
    return KickBox(w, {"Kick Deep", "Kick To Goal Line", "Kick Angle", "Kick Squib", "Kick Onside"});
  }
  DecideKickoffKind(w);
  return BackToRefresh();
}

PlayBoxOutcome KickReturnRow(World& w) {
  if (!IsComputerOffense(w)) return KickBox(w, {"Return", "Return - Safe", "Watch Onside"});
  // Settled before the kick is run, because the routine returns only when the play is over.
  DecideOnsideWatch(w);
  RunKickoffPlay(w);
  return Ran(PlayBoxAfter::Refresh);
}

PlayBoxOutcome SecondKickReturnRow(World& w) {
  Notify(w);
  // YardsToGoal above 100 means the ball is in the end zone: 105 reads as "5 yards deep".
  return KickBox(w, {"Return", "Return - Safe", "Down It (" + TrimStr(w.play.YardsToGoal - 100) + " yards deep)"});
}

PlayBoxOutcome PuntRow(World& w) {
  if (!IsComputerOffense(w)) {
    // Turns any other value into a plain "N" but keeps "Y", by which the wind and the return box
    // recognise a punt after a safety.
    if (w.play.SafetyFlag != "Y") w.play.SafetyFlag = "N";
    return KickBox(w, {"Punt Deep", "Punt Sideline"});
  }
  DecidePuntKind(w);
  return BackToRefresh();
}

PlayBoxOutcome PuntReturnRow(World& w) {
  // Comes before the box or the computer's call, so both work with the final returner.
  ChooseComputerPuntReturner(w);
  // Cleared for each punt, so that watching for a fake has to be chosen anew.
  w.kick.WatchFake = "N";
  if (!IsComputerDefense(w)) {
    // A punt after a safety offers the return alone, with no block, fair catch or fake to choose.
    if (w.play.SafetyFlag == "Y") return KickBox(w, {"Punt Return"});
    return KickBox(w, {"Punt Return", "Punt Block", "Let Punt Roll", "Fair Catch", "Punt Return - Safe",
                       "Watch Fake Punt"});
  }
  DecidePuntReturnCall(w);
  RunPuntPlay(w);
  return Ran(PlayBoxAfter::Refresh);
}

PlayBoxOutcome FieldGoalRow(World& w) {
  if (!IsComputerOffense(w)) {
    return KickBox(w, {"Kick Field Goal", "Fake - Holder Run", "Fake - Kicker Run", "Fake - Holder Pass"});
  }
  // The computer offence only records its call here; the kick itself is run from the defence's
  // answer in FieldGoalReturnRow.
  w.play.OffensivePlayCall = "FIELDGOAL";
  w.game.GameSituation = "FIELDGOALRETURN";
  return BackToRefresh();
}

PlayBoxOutcome FieldGoalReturnRow(World& w) {
  if (!DisplayOff(w)) {
    w.play.PlayCategory = 4;
    w.services.View->DisplayFieldPlayers(w);
  }
  if (!IsComputerDefense(w)) {
    // Hides slots 1 to 6 only, so slot 7 keeps its visibility and just gets its caption. The
    // result is dropped because this row returns the same finish step itself.
    KickBox(w, {"Block Kick", "Watch Fakes"}, 6);
    w.screen.SpecialCommandCaptions[7] = "Timeout";
    return Finish();
  }
  w.kick.KickDefenseCall = "BLOCK";
  RunFieldGoalPlay(w);
  return Ran(PlayBoxAfter::FieldGoalReturnDone);
}

// The computer's extra-point kick; a human defence is made to wait for a click first.
PlayBoxOutcome ComputerExtraPointKick(World& w) {
  w.kick.TryForTwo = "TRYONE";
  if (IsHumanCoached(w, w.play.DefenseSide)) {
    GameScreenState& s = w.screen;
    for (int i = 2; i <= 7; ++i) s.SpecialCommandVisible[i] = 0;
    s.SpecialCommandVisible[1] = 1;
    s.SpecialCommandCaptions[1] = kContinueExtraPoint;
    // The person's box shows the button the wait is for.
    if (!DisplayOff(w)) w.services.View->SetFbPlayCallingBox(w);
    // The caption is the signal: the wait ends as soon as something changes it. While it stands,
    // RefreshPlayBox ends every call at once, so the game could not go on with it in place.
    w.services.Pace->WaitUntil([&s] { return s.SpecialCommandCaptions[1] != kContinueExtraPoint; });
    // A wait given up (no window to click in) must not leave the game waiting for ever.
    if (s.SpecialCommandCaptions[1] == kContinueExtraPoint) s.SpecialCommandCaptions[1].clear();
  }
  RunExtraPointPlay(w);
  return Ran(PlayBoxAfter::ExtraPointKickDone);
}

PlayBoxOutcome ExtraPointRow(World& w) {
  // A setting of 0 puts the ball 2 yards from the goal, a setting of 1 puts it at 15.
  w.play.YardsToGoal = w.league.LeagueRules.XpKickLine * 13 + 2;
  if (!DisplayOff(w)) {
    w.services.View->RefreshGameScreen(w);
    w.services.View->DisplayFieldPlayers(w);
  }
  if (!IsComputerOffense(w)) {
    if (w.league.LeagueRules.TwoPointConversions != 0) return KickBox(w, {"Kick Extra Point", "Try For Two"});
    return KickBox(w, {"Kick Extra Point"});
  }
  // The choice must be made before SpecialTeamsChoice is read; 1 kicks right here, any other value
  // goes back to refresh for the situation the decision has left.
  DecideExtraPointOrTwo(w);
  if (w.game.SpecialTeamsChoice == 1) return ComputerExtraPointKick(w);
  return BackToRefresh();
}

// ---- scrimmage downs ------------------------------------------------------------------------

void ResetOffensiveCall(World& w) {
  PlayState& p = w.play;
  p.RunSupportOn = 0;
  p.CoverageTightness = 0;
  p.BlitzOption = 0;
  p.OffensivePlayCall.clear();
  p.RunCounterFlag = "N";
  p.QbRollout = "N";
  p.PlayActionFlag = "N";
  p.AudibleTriggered = 0;
  // These settings last for a drive, so they are cleared only before its first play. The fields
  // above belong to one play and are cleared each time the offence is up.
  if (w.game.DrivePlays == 0) {
    w.game.DriveSeconds = 0;
    w.game.DriveYards = 0;
    p.PlaySafe = 0;
    p.StayIn = 0;
    p.HeadOutOfBounds = "N";
    p.QbMustPass = "N";
  }
}

PlayBoxOutcome OffenseRow(World& w) {
  ResetOffensiveCall(w);
  PlayState& p = w.play;
  if (!IsComputerOffense(w)) {
    // The formation is checked against 1 to 16 before it is used as an index; outside that range
    // the side counts as having no backs.
    const int backs = p.OffensiveFormation >= 1 && p.OffensiveFormation <= 16
                          ? w.program.Formations.FormationRunningBacks[p.OffensiveFormation]
                          : 0;
    // Special formation 1 needs exactly two running backs, so it is dropped when the person has
    // since moved to a formation with one or three.
    if (p.SpecialFormation == 1 && backs != 2) p.SpecialFormation = 0;
    if (p.SpecialFormation > 8) p.SpecialFormation = 0;
    return Finish();
  }
  ChooseOffensiveCall(w);
  // Redraws only when the call changed how the side lines up; a plain call leaves the picture as
  // it is.
  if (!DisplayOff(w) && (p.SpecialFormation != 0 || p.LineupChanged == "Y" || p.ShotgunFlag == "Y")) {
    w.services.View->DisplayFieldPlayers(w);
  }
  GameState& g = w.game;
  const LongCode& call = p.OffensivePlayCall;
  // The timeout is run as a play of its own, and OffenseTimeoutDone then sets the situation back
  // to "OFFENSE", so the computer calls again for the same down.
  if (call == "TIME-OFFENSE") {
    ResolveScrimmagePlay(w);
    return Ran(PlayBoxAfter::OffenseTimeoutDone);
  }
  // A quick punt goes to the defence like an ordinary play, and DefenseRow recognises the call and
  // runs the punt.
  if (call == "PUNTQUICK") {
    g.GameSituation = "DEFENSE";
  } else if (call == "PT") {
    DecidePuntOrFake(w);
  } else if (call == "FG" || call == "FIELDGOAL") {
    // Both spellings become one, so later steps need to know only "FIELDGOAL".
    p.OffensivePlayCall = "FIELDGOAL";
    g.GameSituation = "FIELDGOALRETURN";
  } else if (g.GameSituation == "OFFENSE") {
    g.GameSituation = "DEFENSE";
  } else if (g.GameSituation == "EXTRAPOINTOFFENSE") {
    // A try keeps its own pair of situations, so the defence's row and an audible can tell it from
    // an ordinary down.
    g.GameSituation = "EXTRAPOINTDEFENSE";
  }
  return BackToRefresh();
}

void ResetDefensiveCall(World& w) {
  PlayState& p = w.play;
  // Copies the offence's wide and blocker flags as they stand before the defence makes its call.
  for (int i = 1; i <= 2; ++i) {
    p.SavedRbWideFlags[i] = p.RbWideFlags[i];
    p.SavedTeWideFlags[i] = p.TeWideFlags[i];
  }
  for (int i = 1; i <= 5; ++i) p.SavedExtraBlockerFlags[i] = p.ExtraBlockerFlags[i];
  p.KeyedRunner = 0;
  p.DoubleCoveredReceivers.Clear();
  // The style holds for a whole drive and returns to normal only before its first play, unlike the
  // coverage and blitz settings around it, which are reset on every play.
  if (w.game.DrivePlays == 0) p.DefensiveStyle = "NORMAL";
  p.CoverageDepth = "NORMAL";
  p.CoverSpread = "NORMAL";
  p.BlitzerCount = 0;
  p.RunSupportOn = 0;
  p.CoverageTightness = 0;
  p.BlitzOption = 0;
  p.BlitzerFlags.Clear();
  p.Blitzing.Clear();
}

// The blitz list's defender with the best pass rush (the first row wins a tie).
int BestPassRusherOnBlitzList(const World& w) {
  const Side& defense = w.sides[w.play.DefenseSide];
  int best = 0;
  // Starts below zero so that a defender rated 0 can still be chosen. Rows without a valid player
  // are passed over, and a list without any gives 0.
  int bestRating = -1;
  for (int row = 1; row <= 8; ++row) {
    const int player = w.play.BlitzListPlayer[row];
    if (player < 1 || player > kPlayersPerTeam) continue;
    const int rating = defense.PlayerExtras[player].PassRush;
    if (rating > bestRating) {
      best = player;
      bestRating = rating;
    }
  }
  return best;
}

// An audible at the line; every draw of the check is made whoever calls the offence.
bool AudibleAtTheLine(World& w) {
  PlayState& p = w.play;
  const int offense = p.OffenseSide;
  const LongCode& call = p.OffensivePlayCall;
  p.AudibleTriggered = 0;
  if (call == "SPIKE") p.AudibleOptionOn = 0;
  // With no audibles left, or on a timeout, the check is skipped along with its draw.
  if (w.game.AudiblesLeft[offense] > 0 && call != "TIME-OFFENSE") {
    if (!IsComputerCoached(w, offense) || p.AudibleOptionOn == 1) ComputeAudibleChance(w);
    // Motion raises an existing chance but does not create one: 10 becomes 35, while 0 stays 0.
    if (p.MotionOn == "Y" && p.AudibleChance > 0) p.AudibleChance += 25;
    if (p.PossibleFreePlay == 1) p.AudibleTriggered = 1;
    // A chance of 35 succeeds on a draw of 35 or less.
    if (p.AudibleChance >= Draw(w, 100)) p.AudibleTriggered = 1;
    if (p.AudibleOptionOn == 1) p.AudibleTriggered = 1;
  }
  // Has the last word over every trigger above: a computer offence, a spike and the special
  // formations above 4, with 8 excepted, never audible. It stands after the draw so that the
  // random source advances alike for human and computer offences.
  if (IsComputerCoached(w, offense) || call == "SPIKE" || (p.SpecialFormation > 4 && p.SpecialFormation != 8)) {
    p.AudibleTriggered = 0;
  }
  return p.AudibleTriggered == 1;
}

PlayBoxOutcome DefenseRow(World& w) {
  ResetDefensiveCall(w);
  PlayState& p = w.play;
  GameState& g = w.game;
  if (!IsComputerDefense(w)) {
    // Kept ready for the person's box; the computer branch below does not need it.
    w.scratch.BestIndex = BestPassRusherOnBlitzList(w);
    return Finish();
  }
  ChooseDefensiveCall(w);
  // Read after ChooseDefensiveCall, so that a timeout wanted as part of this call is taken over.
  g.DefenseTimeoutCall = g.CoachTimeoutWanted[p.DefenseSide];
  if (!DisplayOff(w) && (p.DefenseAlignmentChanged == 1 || p.LineupChanged == "Y")) {
    w.services.View->DisplayFieldPlayers(w);
    w.services.View->RefreshGameScreen(w);
  }
  // A try for two is tested before the ordinary plays, as it has its own routine and its own
  // follow-up.
  if (w.kick.TryForTwo == "TRYTWO") {
    RunExtraPointPlay(w);
    return Ran(PlayBoxAfter::TwoPointTryDone);
  }
  // The client does not run the play: it sends its call and ends here without the finish step.
  if (IsInternetClient(w)) {
    w.services.Peer->SendOffenseCall(w);
    return Next(PlayBoxStep::Return);
  }
  if (p.OffensivePlayCall == "PUNTQUICK") {
    RunPuntPlay(w);
    return Ran(PlayBoxAfter::DefensePlayDone);
  }
  if (AudibleAtTheLine(w)) {
    if (g.GameSituation == "DEFENSE") {
      // RunBoxPhase has no row for this situation, so it falls through to the finish step and the
      // person's box comes up again for the new call.
      g.GameSituation = "OFFENSE-AUDIBLE";
    } else if (g.GameSituation == "EXTRAPOINTDEFENSE") {
      g.GameSituation = "EXTRAPOINTOFFENSE";
    }
    // The play has not been run, so DefensePlayDone will not clear this mark; it is cleared here
    // before the offence is asked again.
    p.LineupChanged = "N";
    return BackToRefresh();
  }
  w.screen.ExpandedFieldActive = 0;
  ResolveScrimmagePlay(w);
  return Ran(PlayBoxAfter::DefensePlayDone);
}

void PreparePanels(World& w) {
  if (DisplayOff(w)) return;
  SetPlayCallingControls(w);
  const LongCode& s = w.game.GameSituation;
  if ((s == "DEFENSE" || s == "EXTRAPOINTDEFENSE") && w.play.DefensiveFormation >= 1 &&
      w.play.DefensiveFormation <= 16) {
    // Set only for a defensive box with a formation from 1 to 16; otherwise LoopSide stays as it
    // was.
    w.scratch.LoopSide = w.play.DefenseSide;
  }
}

}  // namespace

void OvertimeAfterTry(World& w) {
  // In the first four periods, and in leagues under neither rule, nothing changes and the
  // situation the caller has set stands.
  if (w.play.Quarter <= 4) return;
  if (CollegeLeague(w)) {
    w.game.GameSituation = "OFFENSE";
    w.play.Down = 1;
    w.play.YardsToGo = 10;
    w.play.YardsToGoal = 25;
  } else if (HighSchoolRules(w)) {
    w.game.GameSituation = "OFFENSE";
    w.play.Down = 1;
    w.play.YardsToGo = 10;
    w.play.YardsToGoal = 10;
  }
}

PlayBoxOutcome RunBoxPhase(World& w) {
  ShowPlayClock(w);
  if (w.net.InternetHosting == "Y") w.services.Peer->SendPlayBox(w);
  if (IsInternetGame(w)) w.services.Peer->ShowInternetTurnStatus(w);
  // Comes before the panels and rows, which ask DisplayOff before they draw.
  if (IsInstantComputerGame(w)) w.game.SkipGameDisplay = "Y";
  PreparePanels(w);
  const LongCode situation = w.game.GameSituation;
  if (situation == "COINTOSS") return CoinTossRow(w);
  if (situation == "GAMESTART-1") return RosterStepRow(w, 1);
  if (situation == "GAMESTART-2") return RosterStepRow(w, 2);
  if (situation == "KICKOFF") return KickoffRow(w);
  if (situation == "KICKRETURN") return KickReturnRow(w);
  if (situation == "KICKRETURN-2") return SecondKickReturnRow(w);
  if (situation == "PUNT") return PuntRow(w);
  if (situation == "PUNTRETURN") return PuntReturnRow(w);
  if (situation == "PUNTRETURN-2") {
    Notify(w);
    return KickBox(w, {"Punt Return", "Fair Catch", "Let Roll", "Punt Return - Safe"});
  }
  if (situation == "FIELDGOAL") return FieldGoalRow(w);
  if (situation == "FIELDGOALRETURN") return FieldGoalReturnRow(w);
  if (situation == "EXTRAPOINT") return ExtraPointRow(w);
  if (situation == "OFFENSE" || situation == "EXTRAPOINTOFFENSE") return OffenseRow(w);
  if (situation == "DEFENSE" || situation == "EXTRAPOINTDEFENSE") return DefenseRow(w);
  // Situations without a row end up here, such as "GAMEDONE" after the end-of-game processing; the
  // finish step then ends the call.
  return Finish();
}

// The controller calls this only when the routine's own controller calls are over, so the game may
// have moved on since the row began. Only EndOfCall gives Return, on which the controller takes up
// the next waiting row, if there is one.
PlayBoxStep ContinueBoxRow(World& w, PlayBoxAfter after) {
  switch (after) {
    case PlayBoxAfter::Refresh:
      return PlayBoxStep::Refresh;
    case PlayBoxAfter::EndOfCall:
      return PlayBoxStep::Return;
    case PlayBoxAfter::GameOverDone:
      w.game.GameInProgress = "N";
      w.game.SkipGameDisplay = "N";
      // The finished game's window goes: without this it stayed on the screen after the
      // game-over window, over a game no longer in progress.
      w.services.View->HideWindow(w, EngineWindow::GameScreen);
      w.screen.GameWindowShown = 0;
      w.game.GameStarted = "Y";
      // Goes on to the box phase rather than to refresh, where the finished game's situation leads
      // to the finish step.
      return PlayBoxStep::Box;
    case PlayBoxAfter::FieldGoalReturnDone:
      if (!DisplayOff(w)) w.services.View->SetFbPlayCallingBox(w);
      return PlayBoxStep::Refresh;
    case PlayBoxAfter::ExtraPointKickDone:
      w.play.Down = 1;
      w.play.YardsToGo = 10;
      // With a kickoff line of 35 and no penalty the ball is 65 yards from the goal; a 15-yard
      // penalty in the kicker's favour makes it 50.
      w.play.YardsToGoal = 100 - w.league.LeagueRules.KickoffLine - w.penalty.KickoffPenaltyYards;
      ResetPlayState(w);
      w.game.GameSituation = "KICKOFF";
      RepickComputerKickReturners(w);
      // Must follow the kickoff setup, because in a college or high-school overtime it replaces
      // that situation and spot with a first and ten.
      OvertimeAfterTry(w);
      // The kickoff's players, from its spot: the try's end drew them while the ball still
      // stood at the try's spot, and that picture stayed until the kick.
      if (!DisplayOff(w)) w.services.View->DisplayFieldPlayers(w);
      return PlayBoxStep::Refresh;
    case PlayBoxAfter::TwoPointTryDone:
      // No kickoff is set up here: outside such an overtime the situation stays as the try's
      // routine left it.
      OvertimeAfterTry(w);
      w.play.LineupChanged = "N";
      return PlayBoxStep::Refresh;
    case PlayBoxAfter::OffenseTimeoutDone:
      w.game.GameSituation = "OFFENSE";
      return PlayBoxStep::Refresh;
    case PlayBoxAfter::DefensePlayDone:
      w.play.LineupChanged = "N";
      return PlayBoxStep::Refresh;
  }
  return PlayBoxStep::Refresh;
}

}  // namespace tf
