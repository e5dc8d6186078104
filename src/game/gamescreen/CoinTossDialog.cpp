// The coin-toss window: who won, the weather, and the winner's (or, after a computer's
// deferral, the loser's) choice to receive, kick or defer.
//
// The second-half pair is kept as the toss names it: SecondHalfReceivingSide receives the
// second-half kickoff, SecondHalfKickingSide kicks it.

#include "game/engine/flow/FlowCommon.h"
#include "game/gamescreen/InGameDialogs.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// On the host: the client won the toss and deferred, so the host's side makes the choice.
bool ClientDeferredToHost(const World& w) {
  return w.net.InternetHosting == "Y" && w.game.TossDeferred == 1 && w.game.CoinTossWinner == w.net.InternetClientSide;
}

bool ChoiceIsHere(const World& w) {
  int chooser = w.game.CoinTossWinner;
  // Over the internet, once the winner has deferred, the loser's machine chooses.
  if (IsInternetGame(w) && w.game.TossDeferred == 1 && w.screen.CoinTossChoiceSide != 0) chooser = w.screen.CoinTossChoiceSide;
  if (ClientDeferredToHost(w)) chooser = w.net.InternetHostSide;
  if (w.net.InternetHosting == "Y" && w.net.InternetHostSide != chooser) return false;
  if (w.net.InternetClientConnected == "Y" && w.net.InternetClientSide != chooser) return false;
  return true;
}

std::string TossAbbreviation(const World& w, int side) {
  return side == 1 || side == 2 ? Trim(w.sides[side].SideTeamHeader.Abbreviation.Get()) : std::string();
}

// "Dome" is no wind and no sky.
void ClearDomeWeather(World& w) {
  if (Trim(w.game.GameWindText) == "Dome") w.game.GameWindText.clear();
  if (Trim(w.game.GamePrecipitation) == "Dome") w.game.GamePrecipitation.clear();
}

std::string WeatherLine(const World& w) {
  std::string sky = w.game.GamePrecipitation;
  if (UCase(Trim(sky)) == "NONE") sky = "Clear";
  std::string line = RTrim(LTrim(Str(w.play.GameTemperature)) + std::string(1, kDegreeMark) + Space(5) + sky);
  const std::string wind = Trim(w.game.GameWindText);
  if (wind == "Calm" || wind == "None" || wind == "Dome" || wind.empty()) {
    line += "     No Wind";
  } else {
    line += "     Wind: " + w.game.GameWindText + " mph";
  }
  return Trim(line);
}

// The second half goes to the side that did not receive the opening kickoff.
void SecondHalfFromOpening(World& w) {
  w.game.SecondHalfReceivingSide = w.play.DefenseSide;
  w.game.SecondHalfKickingSide = w.play.OffenseSide;
}

}  // namespace

CoinTossView CoinTossWindowView(World& w) {
  CoinTossView v;
  ClearDomeWeather(w);
  v.WeatherLine = WeatherLine(w);
  v.ChoiceHere = ChoiceIsHere(w);
  v.ReceiveEnabled = true;
  v.KickEnabled = true;
  v.DeferEnabled = w.league.LeagueRules.DeferCoinToss != 0;
  const int chooser = w.screen.CoinTossChoiceSide;
  w.scratch.LoopSide = chooser;
  v.LogoSide = chooser;
  v.CoinLabel = SideCity(w, chooser) + " won the toss.";
  if (IsComputerCoached(w, chooser)) {
    if (w.game.TossDeferred == 1) {
      const int other = OtherSide(chooser);
      w.scratch.LoopSide = other;
      v.LogoSide = other;
      v.CoinLabel = SideCity(w, chooser) + " won the toss and elected to defer. " + SideCity(w, other) +
                    " make first half choice.";
    } else {
      v.CoinLabel = SideCity(w, chooser) + " won the toss and will receive.";
      v.ContinueEnabled = true;
      v.ReceiveEnabled = false;
      v.KickEnabled = false;
    }
    v.DeferEnabled = false;
  }
  // The host deferred: the client's side makes the first-half choice.
  if (IsInternetClient(w) && w.game.TossDeferred == 1 && chooser == w.net.InternetClientSide) {
    v.CoinLabel = TossAbbreviation(w, w.net.InternetHostSide) + " deferred. " + TossAbbreviation(w, chooser) + " make choice.";
    v.DeferEnabled = false;
  }
  // The client deferred: the host's side makes it, in its own colours.
  if (ClientDeferredToHost(w)) {
    const int host = w.net.InternetHostSide;
    v.CoinLabel = TossAbbreviation(w, w.net.InternetClientSide) + " has deferred. " + TossAbbreviation(w, host) +
                  " make choice.";
    v.LogoSide = host;
    v.DeferEnabled = false;
  }
  v.Caption = SideCity(w, 1) + " @ " + SideCity(w, 2);
  return v;
}

void ShowCoinTossWindow(World& w) {
  w.screen.CoinTossChoiceSide = w.game.CoinTossWinner;
  ClearDomeWeather(w);
  w.screen.CoinTossShown = 1;
  if (w.screen.CoinTossActivated != 1 || IsInternetClient(w)) {
    w.screen.CoinTossActivated = 1;
    CoinTossWindowView(w);
  }
  w.services.View->ShowWindow(w, EngineWindow::CoinToss);
}

void CoinTossReceiveClick(World& w) {
  if (!ChoiceIsHere(w)) return;
  // The client's choice goes to the host, which sets the sides and closes this window.
  if (IsInternetClient(w)) {
    w.services.Peer->SendMessage(w, "CLIENTCOIN-RECEIVE", "");
    return;
  }
  const int chooser = w.scratch.LoopSide;
  w.play.OffenseSide = chooser;
  w.play.DefenseSide = OtherSide(chooser);
  if (w.game.TossDeferred == 1) {
    w.play.DefenseSide = w.screen.CoinTossChoiceSide;
    w.play.OffenseSide = OtherSide(w.play.DefenseSide);
  }
  SecondHalfFromOpening(w);
  if (w.net.InternetHosting == "Y") {
    w.services.Peer->SendMessage(w, "COINFORMHIDE", "");
    w.services.Peer->SendPlayBox(w);
  }
  w.services.View->HideWindow(w, EngineWindow::CoinToss);
}

bool CoinTossKickRefused(const World& w, bool deferShown) {
  // Once either machine has deferred, the other machine's Defer button still shows (disabled on
  // the client, and on the host after the client's deferral), and a beep there would leave the
  // side that now chooses unable to kick: it asks as on one machine.
  return deferShown && IsInternetGame(w) && w.game.TossDeferred != 1;
}

bool ConfirmCoinTossKick(World& w, bool deferShown) {
  const std::string warning = "Your opponent will have the choice in the 2nd half!";
  const auto confirmed = [&] {
    return w.services.Prompt->Ask(warning, "Are you sure?", MsgButtons::YesNo, MsgIcon::Critical) == MsgYes;
  };
  if (deferShown && !confirmed()) return false;
  return w.league.LeagueRules.DeferCoinToss != 0 || w.play.Quarter != 1 || confirmed();
}

void ApplyCoinTossKick(World& w) {
  if (!ChoiceIsHere(w)) return;
  // The client's choice goes to the host, which sets the sides and closes this window.
  if (IsInternetClient(w)) {
    w.services.Peer->SendMessage(w, "CLIENTCOIN-KICK", "");
    return;
  }
  w.play.OffenseSide = w.game.TossLoserSide;
  w.play.DefenseSide = OtherSide(w.play.OffenseSide);
  if (w.game.TossDeferred == 1) {
    w.play.OffenseSide = w.game.CoinTossWinner;
    w.play.DefenseSide = OtherSide(w.play.OffenseSide);
  }
  if (w.play.Quarter > 1) {
    w.play.DefenseSide = w.scratch.LoopSide;
    w.play.OffenseSide = OtherSide(w.play.DefenseSide);
  }
  SecondHalfFromOpening(w);
  if (w.net.InternetHosting == "Y") {
    w.services.Peer->SendMessage(w, "COINFORMHIDE", "");
    w.services.Peer->SendPlayBox(w);
  }
  w.services.View->HideWindow(w, EngineWindow::CoinToss);
}

void CoinTossKickClick(World& w) {
  if (!ChoiceIsHere(w)) return;
  if (CoinTossKickRefused(w, true)) {
    w.services.Prompt->Beep();
    return;
  }
  if (ConfirmCoinTossKick(w, true)) ApplyCoinTossKick(w);
}

void CoinTossDeferClick(World& w) {
  if (!ChoiceIsHere(w)) return;
  if (IsInternetClient(w)) {
    w.services.Peer->SendMessage(w, "CLIENTCOIN-DEFER", "");
    return;
  }
  const int winner = w.game.CoinTossWinner;
  const int loser = w.game.TossLoserSide;
  w.game.SecondHalfChooser = winner;
  w.scratch.LoopSide = loser;
  w.screen.CoinTossChoiceSide = loser;
  // The host deferred: the client's side chooses in its window.
  if (w.net.InternetHosting == "Y") {
    w.game.CoinTossFormSide = loser;
    w.services.Peer->SendMessage(w, "SERVER-DEFERRED", "");
    return;
  }
  if (IsComputerCoached(w, loser)) CoinTossReceiveClick(w);
}

}  // namespace tf
