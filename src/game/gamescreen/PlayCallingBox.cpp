// The play-calling box's computer path and its timeouts: the defence's timeout after a play,
// the "CPU" buttons that let the computer coach call for a person, and the timeout buttons.

#include <algorithm>

#include "game/coach/ComputerCoach.h"
#include "game/engine/Fatigue.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/PlayBox.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/gamescreen/InGameDialogs.h"
#include "model/InternetSides.h"
#include "support/Numbers.h"

namespace tf {
namespace {

void ChargeDefenseTimeout(World& w) {
  GameState& g = w.game;
  const int defense = w.play.DefenseSide;
  g.ClockStopped = "Y";
  --g.TimeoutsLeft[defense];
  // StoppageRest is 1 only while the fatigue meters are updated, so this one update counts the
  // timeout as rest and later ones do not.
  w.play.StoppageRest = 1;
  UpdateFatigueMeters(w);
  w.play.StoppageRest = 0;
  g.TimeoutJustCalled = 1;
  // This flag is what TimeoutAllowed refuses on, so the same side cannot call a second timeout
  // straight after this one.
  g.TimeoutCalled[defense] = 1;
  w.play.NoHuddle = "N";
  w.screen.PlayClockSeconds = 999;
  NarrationState& n = w.narration;
  const int line = std::clamp(n.PbpLineCount, 1, kNarrationLines);
  const std::string text =
      " " + SideCity(w, defense) + " calls time (" + TrimStr(g.TimeoutsLeft[defense]) + " remaining)";
  n.PlayTextLines[line] = text;
  KeepLineOfShownPlay(w, line, text);
  if (!DisplayOff(w)) w.services.View->ShowNarrationLine(w, line);
  LogTimeoutAfterPlay(w, defense);
  w.services.View->RefreshGameScreen(w);
}

// The side whose timeout the buttons take, or 0 in a phase where they do nothing.
int TimeoutSide(const World& w, bool defenseButton) {
  const LongCode& s = w.game.GameSituation;
  if (s == "OFFENSE") return w.play.OffenseSide;
  // The two kick-return phases count for the defence's button alone; the offence's button gets 0
  // there and its click ends without a word.
  if (s == "DEFENSE" || (defenseButton && (s == "PUNTRETURN" || s == "FIELDGOALRETURN"))) return w.play.DefenseSide;
  return 0;
}

// Tells the person why when it refuses, so callers simply return on false. The back-to-back test
// comes first: a side that has just used its last timeout hears about that, not about having none
// left.
bool TimeoutAllowed(World& w, int side) {
  if (w.game.TimeoutCalled[side] == 1) {
    w.services.Prompt->Tell("You may not call back-to-back timeouts!", "You may not call back-to-back timeouts!");
    return false;
  }
  if (w.game.TimeoutsLeft[side] <= 0) {
    w.services.Prompt->Tell("No timeouts remaining for " + RTrim(w.league.TeamTitles[w.sides[side].SideTeamNumber]),
                            "No timeouts remaining!");
    return false;
  }
  return true;
}

}  // namespace

void PlayCallingBoxDefenseTimeOption(World& w) {
  GameState& g = w.game;
  const int defense = w.play.DefenseSide;
  if (g.ComputerBothDefenses == "Y") {
    g.DefenseTimeoutCall = "N";
    DecideDefenseTimeout(w);
    // The computer's wish is copied into the same field that the person's answer is read from, so
    // one test below serves both ways of deciding.
    g.DefenseTimeoutCall = g.CoachTimeoutWanted[defense];
  } else {
    // The client's copy of the question opens too; whichever answer reaches the host first
    // closes both.
    if (w.net.InternetHosting == "Y") w.services.Peer->SendMessage(w, "DEFENSE-TIME-OPTION", std::to_string(defense));
    w.services.View->ShowWindow(w, EngineWindow::DefenseTimeoutQuestion);
  }
  if (g.DefenseTimeoutCall == "Y") ChargeDefenseTimeout(w);
  // The offence calls next whether or not a timeout was charged.
  g.GameSituation = "OFFENSE";
}

void ComputerCall(World& w) {
  if (IsInternetGame(w)) return;
  GameState& g = w.game;
  PlayState& p = w.play;
  // This is a copy, not a reference: the branches below must go on testing the phase as it was at
  // the click, even when a call made on the way changes GameSituation.
  const LongCode situation = g.GameSituation;
  GameView& view = *w.services.View;
  if (situation == "DEFENSE" || situation == "EXTRAPOINTDEFENSE") {
    const int formation = p.DefensiveFormation;
    ChooseDefensiveCall(w);
    // The coach's new formation or lineup shows before the play.
    if (!DisplayOff(w) && (p.LineupChanged == "Y" || p.DefensiveFormation != formation)) {
      view.DisplayFieldPlayers(w);
      view.RefreshGameScreen(w);
    }
    if (situation == "EXTRAPOINTDEFENSE") {
      RunExtraPointPlay(w);
      // The phase is set before OvertimeAfterTry runs, so whatever that call decides about the
      // phase stands.
      g.GameSituation = "KICKOFF";
      OvertimeAfterTry(w);
    } else {
      const int offense = p.OffenseSide;
      const LongCode& call = p.OffensivePlayCall;
      if (IsHumanCoached(w, offense) && g.AudiblesLeft[offense] > 0 && call != "TIME-OFFENSE") {
        // The draw is made before the other conditions are looked at. Moving it inside the test
        // would skip it on some downs and shift every later random result.
        const bool jumped = Draw(w, 150) == 1;
        if (p.Down >= 1 && p.Down <= 3 && w.league.LeagueRules.PenaltyFrequency != 0 && jumped) p.PossibleFreePlay = 1;
        if (p.AudibleTriggered == 0) {
          ComputeAudibleChance(w);
          // Motion raises only a chance that already exists. A chance of 30 becomes 55 and
          // triggers on draws 1 to 55 of 100; a chance of 0 stays 0 and cannot trigger, since the
          // lowest draw is 1.
          if (p.MotionOn == "Y" && p.AudibleChance > 0) p.AudibleChance += 25;
          if (p.PossibleFreePlay == 1) p.AudibleTriggered = 1;
          if (p.AudibleChance >= Draw(w, 100)) p.AudibleTriggered = 1;
        }
        if (p.AudibleOptionOn == 1) p.AudibleTriggered = 1;
      }
      // This comes after all the triggers so that it overrides them: a computer offence, a special
      // formation above 4 or a spike goes straight to the play.
      if (IsComputerCoached(w, offense) || p.SpecialFormation > 4 || call == "SPIKE") p.AudibleTriggered = 0;
      if (p.AudibleTriggered == 1) {
        // The play is not resolved yet; the play box set at the end opens for the audible phase.
        g.GameSituation = "OFFENSE-AUDIBLE";
      } else {
        ResolveScrimmagePlay(w);
      }
    }
  } else if (situation == "OFFENSE" || situation == "EXTRAPOINTOFFENSE") {
    ChooseOffensiveCall(w);
    if (!DisplayOff(w)) {
      view.DisplayFieldPlayers(w);
      view.RefreshGameScreen(w);
    }
    p.LineupChanged = "N";
    const LongCode& call = p.OffensivePlayCall;
    // A timeout is resolved at once and leaves before the phase change and SetPlayBox below, which
    // are for calls that the defence must answer.
    if (call == "TIME-OFFENSE") {
      ResolveScrimmagePlay(w);
      return;
    }
    if (call == "FG" || call == "FIELDGOAL") {
      if (!DisplayOff(w)) view.DisplayFieldPlayers(w);
      g.GameSituation = "FIELDGOALRETURN";
    } else if (call == "PT") {
      p.OffensivePlayCall = "PUNTDEEP";
      // At 40 yards or less the punt always goes to the sideline, since the limit is at least 41.
      // At 45 it needs a draw of 6 or more out of 15, and at 55 or more it stays deep. One time in
      // five a second draw gives another chance.
      if (p.YardsToGoal < 40 + Draw(w, 15)) p.OffensivePlayCall = "PUNTSIDELINE";
      const bool fifth = Draw(w, 5) == 1;
      if (fifth && p.YardsToGoal < 40 + Draw(w, 15)) p.OffensivePlayCall = "PUNTSIDELINE";
      g.GameSituation = "PUNTRETURN";
    } else {
      g.GameSituation = situation == "EXTRAPOINTOFFENSE" ? "EXTRAPOINTDEFENSE" : "DEFENSE";
    }
  }
  SetPlayBox(w);
}

// Over the internet a machine takes only the timeouts of the side it coaches.
bool TimeoutSideOwned(const World& w, int side) { return !IsInternetGame(w) || MachineSide(w) == side; }

void OffenseTimeoutCommandClick(World& w) {
  const int side = TimeoutSide(w, false);
  if (side == 0 || !TimeoutSideOwned(w, side) || !TimeoutAllowed(w, side)) return;
  w.services.View->ShowWindow(w, EngineWindow::TimeoutOptions);
  // The value -99 ends the click before any flag is set, so the timeout remains available.
  if (w.game.TimeoutRunoffChoice == -99) return;
  w.game.TimeoutCalled[side] = 1;
  w.game.TimeoutJustCalled = 1;
  w.play.OffensivePlayCall = "TIME-OFFENSE";
  w.screen.PlayClockHeld = "Y";
  // The client only sends its call and covers the panel; dispatching the play and choosing the
  // next phase below are not done on this machine.
  if (IsInternetClient(w)) {
    w.services.View->ShowCoverPanel(w, std::string(kOpponentCalling));
    w.services.Peer->SendOffenseCall(w);
    return;
  }
  DispatchCalledPlay(w);
  w.play.NoHuddle = "N";
  w.services.View->RefreshGameScreen(w);
  w.screen.PlayClockSeconds = 999;
  // Set after the dispatch, so the offence calls again whatever phase the dispatch left behind.
  w.game.GameSituation = "OFFENSE";
  SetPlayBox(w);
}

void DefenseTimeoutCommandClick(World& w) {
  const int side = TimeoutSide(w, true);
  if (side == 0 || !TimeoutSideOwned(w, side) || !TimeoutAllowed(w, side)) return;
  const std::string question = RTrim(w.league.TeamTitles[w.sides[side].SideTeamNumber]) + " call timeout(" +
                               TrimStr(w.game.TimeoutsLeft[side]) + " left)?";
  // Nothing has been changed up to here, so any answer but Yes leaves the game as it was.
  if (w.services.Prompt->Ask(question, "Timeout?", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  w.screen.PlayClockHeld = "Y";
  w.game.DefensiveCall = "TIME-DEFENSE";
  w.game.TimeoutJustCalled = 1;
  w.game.TimeoutCalled[side] = 1;
  w.play.NoHuddle = "N";
  w.services.View->RefreshGameScreen(w);
  w.screen.PlayClockSeconds = 999;
  if (IsInternetClient(w)) {
    w.services.Peer->SendDefenseCall(w);
    w.services.View->ShowCoverPanel(w, std::string(kOpponentViewing));
    return;
  }
  DispatchCalledPlay(w);
  w.game.GameSituation = "OFFENSE";
  SetPlayBox(w);
}

}  // namespace tf
