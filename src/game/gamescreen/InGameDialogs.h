#pragma once
// The in-game dialogs' logic that a game runs through: the coin toss, the second-half choice,
// the penalty decision, the replay challenge and the game-over window. Each Show... runs the
// window's activation (the state it sets, the questions it asks through the Prompter) and
// shows it through the GameView; the ...Click procedures are its buttons.

#include <string>

#include "game/engine/flow/GameFlow.h"
#include "model/World.h"

namespace tf {

// The coin-toss window: shown modally when a human side takes part in the toss.
void ShowCoinTossWindow(World& w);
void CoinTossReceiveClick(World& w);
// The kick: the question "Your opponent will have the choice in the 2nd half!" while the
// window's Defer button shows, and again in the first quarter without the defer rule (false
// when a No ends it), then the choice applied, or sent to the host from the client. Over the
// internet, while the Defer button shows, the kick is refused with a beep (true here), but for
// the host's window once the client has deferred: the button shows there too (disabled), and
// the beep left the host's person no way to kick, so the question is asked as on one machine.
// CoinTossKickClick is the window's Kick with its Defer button shown.
void CoinTossKickClick(World& w);
bool CoinTossKickRefused(const World& w, bool deferShown);
bool ConfirmCoinTossKick(World& w, bool deferShown);
void ApplyCoinTossKick(World& w);
void CoinTossDeferClick(World& w);
// What the window shows, rebuilt at each activation.
struct CoinTossView {
  std::string Caption;        // visitor @ home
  std::string CoinLabel;      // who won and what happens
  std::string WeatherLine;
  int LogoSide = 0;
  bool ReceiveEnabled = false;
  bool KickEnabled = false;
  bool DeferEnabled = false;
  bool ContinueEnabled = false;
  bool ChoiceHere = true;     // the circle is green: this machine makes the choice
};
CoinTossView CoinTossWindowView(World& w);

// The second-half choice: shown at the half when the side that chooses is coached by a
// person; a computer chooser keeps the pair the toss left.
void ShowSecondHalfWindow(World& w);
void SecondHalfReceiveClick(World& w);
void SecondHalfKickClick(World& w);

// The play-calling box when it opens at "DEFENSE-TIME-OPTION": a defence the computer coaches
// for the person decides at once, otherwise the question "Defense Call Timeout?" decides
// (DefenseTimeoutCall); a timeout is charged and the offence calls next.
void PlayCallingBoxDefenseTimeOption(World& w);
// The "CPU" buttons: the computer coach calls the play for the human side.
void ComputerCall(World& w);
// The timeout buttons of the offence and defence panels.
void OffenseTimeoutCommandClick(World& w);
void DefenseTimeoutCommandClick(World& w);

// The penalty window's reveal, as its activation makes it: the enforcement options, the
// pauses and the referee's announcement; between two computer coaches it then accepts.
void RevealPenalty(World& w);
// Its two halves: the enforcement options (which the host's message to the client carries),
// then the pauses, the announcement and a computer game's decision.
void PreparePenaltyReveal(World& w);
void AnnouncePenalty(World& w);
// Whether this machine decides the penalty (an internet game's other side does not).
bool RefereeDecisionIsHere(const World& w);
// The internet opponent decided the penalty (its options already set): applied here as the
// window's own Accept or Decline, which tells the opponent and closes the window.
void RefereeDecidedByOpponent(World& w, bool accept);

// The replay challenge's question and the booth's announcement: engine/flow/GameFlow.h.

// The game-over window, shown by the end of the game unless the game ran at the instant
// speed: its activation puts the game to rest, its Exit closes the game.
// The game-over window's activation: a watched playoff game's screen drawn once more, then the
// game put to rest (no more steps, both sides human, the report viewer's film state cleared).
void PutFinishedGameToRest(World& w);
void ShowGameOverWindow(World& w);
void GameOverExitClick(World& w);

}  // namespace tf
