// The opening coin toss: the winner is drawn and receives unless a choice changes it; a
// computer winner against a human may defer, a human winner chooses in the coin-toss window.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "model/GamePresenter.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// A computer winner against a human loser defers about six times in ten, more in a wind.
void ComputerWinnerMayDefer(World& w, int winner, int loser) {
  GameState& g = w.game;
  bool defer = Draw(w, 10) <= 6;
  const bool windy = g.GameWindLevel >= Draw(w, 3) + 3;
  const bool windChance = Draw(w, 10) < 8;
  if (windy && windChance) defer = true;
  const bool veryWindy = g.GameWindLevel >= Draw(w, 3) + 6;
  const bool strongWindChance = Draw(w, 10) < 9;
  if (veryWindy && strongWindChance) defer = true;
  if (!defer) return;
  g.TossDeferred = 1;
  g.SecondHalfChooser = winner;
  g.SecondHalfReceivingSide = winner;
  g.SecondHalfKickingSide = loser;
}

void SendCoinTossForm(World& w, int winner) {
  const std::string caption = SideCity(w, 1) + " @ " + SideCity(w, 2);
  const std::string payload = TrimStr(winner) + TrimStr(w.game.CoinTossFormSide) + LeftAlign(caption, 49) +
                              TrimStr(static_cast<int>(w.league.LeagueRules.DeferCoinToss));
  w.services.Peer->SendMessage(w, "COINTOSSFORM", payload);
}

}  // namespace

void TossCoin(World& w) {
  GameState& g = w.game;
  const int winner = static_cast<int>(Draw(w, 2));
  const int loser = OtherSide(winner);
  g.CoinTossWinner = winner;
  w.scratch.LoopSide = winner;
  g.TossLoserSide = loser;
  g.SecondHalfChooser = loser;
  w.play.OffenseSide = winner;
  w.play.DefenseSide = loser;
  g.SecondHalfReceivingSide = loser;
  g.SecondHalfKickingSide = winner;
  g.CoinTossFormSide = winner;
}

void ShowCoinToss(World& w) {
  GameState& g = w.game;
  if (g.AutoplayGameJoined == 1) return;
  const int winner = g.CoinTossWinner;
  const int loser = OtherSide(winner);
  w.scratch.LoopSide = winner;
  g.CoinTossFormSide = winner;
  if (IsComputerCoached(w, winner)) {
    if (w.league.LeagueRules.DeferCoinToss != 0 && IsHumanCoached(w, loser)) ComputerWinnerMayDefer(w, winner, loser);
    if (w.sides[1].SideCoachType + w.sides[2].SideCoachType == "CC") return;
    PresenterOf(w).ShowCoinTossWindow(w);
    return;
  }
  if (IsHumanCoached(w, winner)) {
    if (w.net.InternetHosting == "Y") SendCoinTossForm(w, winner);
    PresenterOf(w).ShowCoinTossWindow(w);
  }
}

}  // namespace tf
