#include "internet/SessionPeerLink.h"

#include "game/engine/flow/FlowCommon.h"
#include "internet/CallMessages.h"
#include "internet/DialogMessages.h"
#include "internet/GameMessages.h"
#include "internet/MessageKinds.h"
#include "internet/StatsUpdate.h"
#include "model/FormControls.h"
#include "support/Numbers.h"

namespace tf::net {

void SessionPeerLink::SendPlayBox(World& w) {
  if (!Hosting(w)) return;
  const std::string box = BuildPlayBox(w);
  if (!box.empty()) session_.SendMessage(box);
}

// The client's call has gone: its situation stays empty until the host's next box, its panels
// closed (whichever panel or box made the call), the cover up and its light red, so that a
// second click sends nothing more.
void SessionPeerLink::CallSent(World& w) {
  w.game.GameSituation.clear();
  GameView& view = *w.services.View;
  view.SetFbPlayCallingBox(w);
  if (!view.CoverPanelShown(w)) view.ShowCoverPanel(w, std::string(kOpponentCalling));
  w.net.MessageShapeColor = kStatusRed;
  view.PaintStatusLight(w);
}

void SessionPeerLink::SendOffenseCall(World& w) {
  if (w.net.InternetClientConnected != "Y") return;
  w.screen.PlayClockLabelVisible = 0;
  session_.SendMessage(BuildOffenseCall(w));
  w.kick.TryForTwo.clear();
  CallSent(w);
}

void SessionPeerLink::SendDefenseCall(World& w) {
  if (w.net.InternetClientConnected != "Y") return;
  session_.SendMessage(BuildDefenseCall(w));
  CallSent(w);
}

void SessionPeerLink::SendSpecialTeamsCall(World& w) {
  if (w.net.InternetClientConnected != "Y" || !IsSpecialTeamsKind(w.game.GameSituation.Text())) return;
  session_.SendMessage(BuildSpecialTeamsCall(w));
  CallSent(w);
}

void SessionPeerLink::ShowInternetTurnStatus(World& w) {
  if (w.net.InternetHostSide > 0 || w.net.InternetClientSide > 0) ShowTurnStatus(w);
}

void SessionPeerLink::SendChat(World& w) {
  session_.SendChat(w.net.ChatOutText);
  w.net.ChatOutText.clear();
}

void SessionPeerLink::SendMessage(World& w, const std::string& kind, const std::string& payload) {
  const std::string name = RTrim(kind);
  const MessageKind* k = FindKind(name);
  if (k == nullptr || static_cast<int>(payload.size()) + kKindWidth > k->Total) return;
  // The opponent's version is asked once a click; only the answers to this machine's requests
  // are taken.
  if (name == "REQUEST-EXE-DATE") {
    session_.RequestVersion();
    return;
  }
  // The dialogs the host opens on both machines: the client's answer is awaited from now on
  // when its side makes the choice (the toss's winner, byte 20; the second half's chooser, byte
  // 21, which the client's window reads); where the host's side chooses, the client's copy only
  // watches. The toss's winner may defer under the rule; the loser, once the winner has
  // deferred, may not.
  const auto clientChooses = [&payload, &w](std::size_t at) {
    return payload.size() > at && payload[at] - '0' == w.net.InternetClientSide;
  };
  if (name == "COINTOSSFORM" && clientChooses(0)) {
    session_.Awaited.CoinChoice = true;
    session_.Awaited.CoinDeferral = w.league.LeagueRules.DeferCoinToss != 0;
  }
  if (name == "SECONDHALF") session_.Awaited.SecondHalfChoice = clientChooses(1);
  if (name == "SERVER-DEFERRED") {
    session_.Awaited.CoinChoice = true;
    session_.Awaited.CoinDeferral = false;
  }
  // The kinds whose payload is the game's state are built here from it.
  const int client = w.net.InternetClientSide;
  if (name == "REFEREE") {
    session_.Awaited.PenaltyDecision = w.penalty.PenaltyChooserSide == client;
    session_.SendMessage(BuildReferee(w));
  } else if (name == "PENALTY") {
    session_.SendMessage(BuildPenalty(w));
  } else if (name == "DISPLAY-CHALLENGE") {
    session_.Awaited.ChallengeAnswer = w.game.ChallengeSide == client && w.game.BoothReview != "Y";
    session_.SendMessage(BuildDisplayChallenge(w));
  } else {
    session_.SendMessage(FrameMessage(name, payload));
  }
}

void SessionPeerLink::SendStatsUpdate(World& w) {
  if (Hosting(w)) session_.SendMessage(BuildStatsUpdate(w));
}

void SessionPeerLink::SendScoreboard(World& w) {
  if (!Hosting(w)) return;
  const std::string board = BuildScoreboard(w);
  if (!board.empty()) session_.SendMessage(board);
}

void SessionPeerLink::SendFatigueMeters(World& w) {
  if (Hosting(w)) session_.SendMessage(BuildFatigueMeters(w));
}

void SessionPeerLink::SendInternetLineup(World& w) {
  if (w.net.InternetHosting == "Y" && !Hosting(w)) return;
  const int side = w.net.InternetHosting == "Y" ? w.net.InternetHostSide
                   : w.net.InternetClientConnected == "Y" ? w.net.InternetClientSide : 0;
  const std::string lineup = BuildLineup(w, side);
  if (!lineup.empty()) session_.SendMessage(lineup);
}

void SessionPeerLink::SendPlayByPlay(World& w) {
  if (!Hosting(w)) return;
  session_.Awaited.PlayReceipt = true;
  session_.Awaited.PlayViewed = true;
  session_.SendMessage(BuildPlayByPlay(w));
}

void SessionPeerLink::SendWeather(World& w) {
  if (Hosting(w)) session_.SendMessage(BuildWeather(w));
}

void SessionPeerLink::EndSession(World&) { session_.Leave(); }

void SessionPeerLink::SendGameDone(World& w) {
  if (!Hosting(w)) return;
  session_.SendMessage(FrameMessage("GAMEDONE"));
  session_.GameDone();
}

}  // namespace tf::net
