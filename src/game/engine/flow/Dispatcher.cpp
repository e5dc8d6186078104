// The play dispatcher: a human side's call from the game screen (a special-teams button, a
// play, a timeout, the play clock running out) becomes the next step of the game. On the
// internet client the call is sent to the host instead of being run.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/PlayBox.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "support/Numbers.h"
#include "support/StringEquals.h"

namespace tf {
namespace {

// Turns the call a human side has just made into the next step of the game. DispatchCalledPlay
// picks a handler by the current game situation; the handler stores the call, then either hands
// the turn to the other side by changing the situation or runs the play, and in most cases sets up
// the play box again. Kicks and scrimmage plays therefore take two passes, first the side with the
// ball and then the side answering it. On an internet client a handler stores the call, sends it
// to the host and returns before any play is run.
int Choice(const World& w) { return w.game.SpecialTeamsChoice; }

void SendSpecialTeams(World& w) { w.services.Peer->SendSpecialTeamsCall(w); }

// A timeout goes through the same resolver as a play, so blitzers, double coverage and the keyed
// runner are cleared before it is resolved.
void ClearDefensiveCallForTimeout(World& w) {
  PlayState& p = w.play;
  p.BlitzerCount = 0;
  p.DoubleCoveredReceivers.Clear();
  p.Blitzing.Clear();
  p.KeyedRunner = 0;
}

// A defence that took its timeout on a kick box.
void KickBoxTimeout(World& w) {
  ClearDefensiveCallForTimeout(w);
  ResolveScrimmagePlay(w);
  w.game.GameSituation = "OFFENSE";
  // The call is cleared only after the timeout is resolved. Left in place, TIME-DEFENSE would be
  // read as a fresh timeout by the next field goal or punt return choice.
  w.game.DefensiveCall.clear();
  SetPlayBox(w);
}

void FieldGoalChoice(World& w) {
  static const char* const kCalls[] = {"FIELDGOAL", "FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER"};
  const int choice = Choice(w);
  // Choices 1 to 4 name a kick or a fake, 5 goes back to the normal offence, and any other value
  // keeps the call already stored and passes the turn to the defence.
  if (choice >= 1 && choice <= 4) {
    w.play.OffensivePlayCall = kCalls[choice - 1];
    if (IsInternetClient(w)) {
      w.game.GameSituation = "FIELDGOAL";
      SendSpecialTeams(w);
      return;
    }
  }
  w.game.GameSituation = choice == 5 ? "OFFENSE" : "FIELDGOALRETURN";
  SetPlayBox(w);
}

void FieldGoalDefenseChoice(World& w) {
  KickState& k = w.kick;
  if (Choice(w) == 1) k.KickDefenseCall = "BLOCK";
  if (Choice(w) == 2) k.KickDefenseCall = "WATCHFAKES";
  // The timeout is tested after the buttons so that it wins over a block or fake watch chosen in
  // the same box.
  if (w.game.DefensiveCall == "TIME-DEFENSE") k.KickDefenseCall = "TIME-DEFENSE";
  if (IsInternetClient(w)) {
    SendSpecialTeams(w);
    return;
  }
  if (k.KickDefenseCall == "TIME-DEFENSE") {
    KickBoxTimeout(w);
    return;
  }
  const LongCode& call = w.play.OffensivePlayCall;
  // Fakes are run or pass plays, so they go to the scrimmage resolver, and only a real kick goes
  // to the field goal code.
  if (call == "FAKEPASS-HOLDER" || call == "FAKERUN-KICKER" || call == "FAKERUN-HOLDER") {
    ResolveScrimmagePlay(w);
  } else {
    RunFieldGoalPlay(w);
  }
  SetPlayBox(w);
}

void PuntChoice(World& w) {
  static const char* const kCalls[] = {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"};
  const int choice = Choice(w);
  if (choice >= 1 && choice <= 5) {
    w.play.OffensivePlayCall = kCalls[choice - 1];
    if (IsInternetClient(w)) {
      SendSpecialTeams(w);
      return;
    }
  }
  // Choice 6 gives up the punt and returns to the normal offence; otherwise the receiving side
  // answers next.
  w.game.GameSituation = choice == 6 ? "OFFENSE" : "PUNTRETURN";
  SetPlayBox(w);
}

// The two punt return boxes number their buttons differently: 2 is a block in the first but a fair
// catch in the second. The safe return is 5 in the first and 4 in the second, stored as a plain
// RETURN with ReturnSafe set.
void PuntReturnChoice(World& w, bool second) {
  KickState& k = w.kick;
  const int choice = Choice(w);
  if (second) {
    static const char* const kCalls[] = {"RETURN", "FAIRCATCH", "LETROLL", "RETURN"};
    if (choice >= 1 && choice <= 4) k.PuntReturnCall = kCalls[choice - 1];
    if (choice == 4) k.ReturnSafe = 1;
  } else {
    static const char* const kCalls[] = {"RETURN", "BLOCK", "LETROLL", "FAIRCATCH", "RETURN", "RETURN"};
    if (choice >= 1 && choice <= 6) k.PuntReturnCall = kCalls[choice - 1];
    if (choice == 5) k.ReturnSafe = 1;
    // Watching for the fake is also stored as a RETURN, with the flag carrying the difference.
    if (choice == 6) k.WatchFake = "Y";
    if (w.game.DefensiveCall == "TIME-DEFENSE") k.PuntReturnCall = "TIME-DEFENSE";
  }
  if (IsInternetClient(w)) {
    SendSpecialTeams(w);
    return;
  }
  if (k.PuntReturnCall == "TIME-DEFENSE") {
    KickBoxTimeout(w);
    return;
  }
  RunPuntPlay(w);
  SetPlayBox(w);
}

void KickoffChoice(World& w) {
  KickState& k = w.kick;
  PlayState& p = w.play;
  // Both flags are reset first so that settings from an earlier kickoff do not carry over to this
  // one.
  k.WatchOnside = "N";
  k.KickToGoalLine = 0;
  static const char* const kCalls[] = {"KICKDEEP", "KICKDEEP", "KICKANGLE", "KICKSQUIB", "KICKONSIDE", "4THAND15"};
  const int choice = Choice(w);
  if (choice >= 1 && choice <= 6) p.OffensivePlayCall = kCalls[choice - 1];
  // Choices 1 and 2 are both deep kicks, and this flag alone tells them apart.
  if (choice == 2) k.KickToGoalLine = 1;
  if (IsInternetClient(w)) {
    SendSpecialTeams(w);
    return;
  }
  w.game.GameSituation = "KICKRETURN";
  if (p.OffensivePlayCall == "4THAND15") {
    // The kicking team keeps the ball: fourth and 15 at its own kickoff line.
    w.game.GameSituation = "OFFENSE";
    p.Down = 4;
    p.YardsToGo = 15;
    // A kickoff line of 35 leaves 65 yards to the goal.
    p.YardsToGoal = 100 - w.league.LeagueRules.KickoffLine;
    // The kicking team is in DefenseSide here. The offence must be assigned first, since the
    // defence is then derived from it: with side 2 kicking, the offence becomes 2 and the defence
    // 1.
    p.OffenseSide = p.DefenseSide;
    p.DefenseSide = OtherSide(p.OffenseSide);
  }
  SetPlayBox(w);
}

void KickReturnChoice(World& w, bool second) {
  KickState& k = w.kick;
  const int choice = Choice(w);
  if (second) {
    // In the second box, choices 1 and 2 both give R, with 2 also asking for a safe return; 3
    // gives D and anything else leaves the choice empty.
    k.ReturnerChoice = choice == 1 || choice == 2 ? "R" : choice == 3 ? "D" : "";
    if (choice == 2) k.ReturnSafe = 1;
  } else {
    k.WatchOnside = "N";
    if (choice == 2) k.ReturnSafe = 1;
    if (choice == 3) k.WatchOnside = "Y";
  }
  if (IsInternetClient(w)) {
    SendSpecialTeams(w);
    k.TryForTwo.clear();
    return;
  }
  RunKickoffPlay(w);
  SetPlayBox(w);
}

void ExtraPointKick(World& w) {
  if (IsInternetClient(w)) {
    // Only the first 20 characters of the record are replaced, by the padded word EXTRAPOINT; the
    // text from position 21 on is kept.
    w.net.InternetStateRecord = LeftAlign("EXTRAPOINT", 20) + Mid(w.net.InternetStateRecord, 21);
    SendSpecialTeams(w);
    return;
  }
  w.kick.TryForTwo = "TRYONE";
  RunExtraPointPlay(w);
  PlayState& p = w.play;
  p.Down = 1;
  p.YardsToGoal = 100;
  p.YardsToGo = 10;
  // KICKOFF is set before the overtime step runs, so a different situation chosen there would not
  // be overwritten.
  w.game.GameSituation = "KICKOFF";
  OvertimeAfterTry(w);
  SetPlayBox(w);
}

void TwoPointTry(World& w) {
  const int answer =
      w.services.Prompt->Ask("Try for two?", "Try for two?", MsgButtons::YesNo, MsgIcon::Critical);
  // Any answer but yes goes back to the extra point box and does not kick by itself.
  if (answer != MsgYes) {
    w.game.GameSituation = "EXTRAPOINT";
  } else {
    w.kick.TryForTwo = "TRYTWO";
    w.game.GameSituation = "EXTRAPOINTOFFENSE";
    w.play.YardsToGoal = 2;
    w.play.YardsToGo = 2;
    w.play.Down = 1;
  }
  w.services.View->RefreshGameScreen(w);
  SetPlayBox(w);
}

void ExtraPointChoice(World& w) {
  const int offense = w.play.OffenseSide;
  // From a side's third overtime possession under college or high school rules, the kick is
  // replaced by a two-point try. The choice is overwritten in the game state, which the tests
  // below read again. Answering no to the prompt only leads back here, where the same rule
  // applies.
  if (w.play.Quarter > 4 && (CollegeLeague(w) || HighSchoolRules(w)) && w.game.OvertimePossessions[offense] > 2) {
    w.game.SpecialTeamsChoice = 2;
  }
  if (Choice(w) == 1) {
    ExtraPointKick(w);
  } else if (Choice(w) == 2) {
    TwoPointTry(w);
  } else {
    SetPlayBox(w);
  }
}

void OffenseCalled(World& w) {
  GameState& g = w.game;
  if (w.play.OffensivePlayCall != "TIME-OFFENSE") {
    // The defence now has its turn, and a two-point try keeps its own situation so that
    // DefenseCalled can run it as a try.
    g.GameSituation = g.GameSituation == "EXTRAPOINTOFFENSE" ? "EXTRAPOINTDEFENSE" : "DEFENSE";
  } else {
    // An offensive timeout needs no answer from the defence, so it is resolved at once and any
    // defensive call is dropped.
    g.DefensiveCall.clear();
    ClearDefensiveCallForTimeout(w);
    ResolveScrimmagePlay(w);
  }
  SetPlayBox(w);
}

// A human offence may change its call at the line: the defence may have jumped, the offence
// may read the defence.
bool HumanAudible(World& w) {
  PlayState& p = w.play;
  const int offense = p.OffenseSide;
  const LongCode& call = p.OffensivePlayCall;
  if (IsHumanCoached(w, offense) && w.game.AudiblesLeft[offense] > 0 && call != "TIME-OFFENSE") {
    const bool jumped = Draw(w, 150) == 1;
    // The draw comes up about once in 150 calls and counts only before fourth down in a league
    // that has penalties switched on.
    if (jumped && p.Down < 4 && w.league.LeagueRules.PenaltyFrequency != 0) p.PossibleFreePlay = 1;
    if (p.AudibleTriggered == 0) {
      ComputeAudibleChance(w);
      if (p.MotionOn == "Y" && p.AudibleChance > 0) p.AudibleChance += 25;
      if (p.PossibleFreePlay == 1) p.AudibleTriggered = 1;
      if (p.MotionOn == "Y" && p.AudibleChance > 0) p.AudibleChance += 25;
    }
    if (p.AudibleOptionOn == 1) p.AudibleTriggered = 1;
    // An audible chance of 30 succeeds on draws of 1 to 30, and a chance of 0 never does.
    if (p.AudibleChance >= Draw(w, 100)) p.AudibleTriggered = 1;
  }
  // This veto comes last because it must undo any trigger set above: computer offences, spikes,
  // kneel-downs and special formations 5 and up other than 8 never audible here.
  if (IsComputerCoached(w, offense) || call == "NO-PLAY" || call == "SPIKE" || call == "QBKNEEL" || call == "DELAY" ||
      (p.SpecialFormation > 4 && p.SpecialFormation != 8)) {
    p.AudibleTriggered = 0;
  }
  return p.AudibleTriggered == 1;
}

void DefenseCalled(World& w) {
  GameState& g = w.game;
  // A quick punt is run whatever the defence called, and before the checks for a try or an
  // internet client.
  if (w.play.OffensivePlayCall == "PUNTQUICK") {
    RunPuntPlay(w);
    SetPlayBox(w);
    return;
  }
  if (g.GameSituation == "EXTRAPOINTDEFENSE") {
    w.kick.TryForTwo = "TRYTWO";
    if (IsInternetClient(w)) {
      w.services.Peer->SendDefenseCall(w);
      w.kick.TryForTwo.clear();
      return;
    }
    RunExtraPointPlay(w);
    g.GameSituation = "KICKOFF";
    OvertimeAfterTry(w);
    SetPlayBox(w);
    return;
  }
  if (IsInternetClient(w)) {
    w.services.Peer->SendDefenseCall(w);
    return;
  }
  // The audible is decided only after a client has left, so its random draws are made where the
  // play is run. When it triggers, the offence gets another turn and the play is not resolved yet.
  if (HumanAudible(w)) {
    g.GameSituation = "OFFENSE-AUDIBLE";
    SetPlayBox(w);
    return;
  }
  w.screen.ExpandedFieldActive = 0;
  ResolveScrimmagePlay(w);
  ResetPlayState(w);
  SetPlayBox(w);
}

}  // namespace

void DispatchCalledPlay(World& w) {
  // Nothing while a play is shown or while the cover says the internet opponent acts.
  if (w.narration.PlayShowBusy == 1 || w.services.View->CoverPanelShown(w)) return;
  w.play.EstimatingPlay = 0;
  w.game.BoxRandomStateSet = 0;  // the box no longer stands
  w.services.View->HidePlayCallingPanels(w);
  // The situation is copied because the handlers change it; the tests below use the value from
  // entry.
  const LongCode situation = w.game.GameSituation;
  if (IsInternetGame(w)) {
    // The client's defence or return call is the last before the host runs the play, so the
    // client then waits while the host views the result.
    const bool viewing = IsInternetClient(w) && IsOneOf(situation, "DEFENSE", "EXTRAPOINTDEFENSE", "FIELDGOALRETURN",
                                                        "PUNTRETURN", "PUNTRETURN-2", "KICKRETURN",
                                                        "KICKRETURN-2");
    w.services.View->ShowCoverPanel(w, std::string(viewing ? kOpponentViewing : kOpponentCalling));
    w.services.View->DisplayWaitPanel(w);
  }
  // The toss must come first, since the window code reads the winner it stored. The game then
  // moves on to the kickoff.
  if (situation == "COINTOSS") {
    TossCoin(w);
    ShowCoinToss(w);
    w.game.GameSituation = "KICKOFF";
  } else if (situation == "FIELDGOAL") {
    FieldGoalChoice(w);
  } else if (situation == "FIELDGOALRETURN") {
    FieldGoalDefenseChoice(w);
  } else if (situation == "PUNT") {
    PuntChoice(w);
  } else if (situation == "PUNTRETURN" || situation == "PUNTRETURN-2") {
    PuntReturnChoice(w, situation == "PUNTRETURN-2");
  } else if (situation == "EXTRAPOINT") {
    ExtraPointChoice(w);
  } else if (situation == "KICKOFF") {
    KickoffChoice(w);
  } else if (situation == "KICKRETURN" || situation == "KICKRETURN-2") {
    KickReturnChoice(w, situation == "KICKRETURN-2");
  } else if (situation == "OFFENSE" || situation == "EXTRAPOINTOFFENSE") {
    OffenseCalled(w);
  } else if (situation == "DEFENSE" || situation == "EXTRAPOINTDEFENSE") {
    DefenseCalled(w);
  }
}

}  // namespace tf
