#include "internet/Session.h"

#include <algorithm>

#include "game/finders/WorldDraws.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/narration/Narration.h"
#include "internet/CallMessages.h"
#include "internet/DialogMessages.h"
#include "internet/GameMessages.h"
#include "internet/HostCalls.h"
#include "internet/RecordBytes.h"
#include "internet/StatsUpdate.h"
#include "support/Numbers.h"

namespace tf::net {

namespace {

constexpr std::string_view kDisconnected = "Your opponent has disconnected!";
constexpr int kChatPiece = 60;

// The session flags and both sides: hosting, the accepted client, or neither; no side chosen.
void SetRoles(NetState& n, bool hosting, bool client) {
  n.InternetHosting = hosting ? "Y" : "N";
  n.InternetClientConnected = client ? "Y" : "N";
  n.InternetHostSide = 0;
  n.InternetClientSide = 0;
}

// The kinds whose exchanges this version does not take part in: the star-player pop-up stays
// off in internet games. A peer that sends one is refused rather than half-handled.
bool NotTakenHere(std::string_view kind) { return OneOf(kind, {"CLIENT-DONE-STARPLAY", "STAR-PLAYER-DATA"}); }

// What the host sends during a game that the client takes (the hand-over's kinds come first,
// in their own phase).
bool ClientTakesInGame(std::string_view kind) {
  return OneOf(kind, {"METER", "SCOUT", "PLAYBOX", "SCOREBOARD", "LINEUP", "PLAYBYPLAY", "UPDATE", "UPDATESPECIAL",
                      "SPECIAL-INJURY", "GAMEDONE", "COINTOSSFORM", "COINFORMHIDE", "SERVER-DEFERRED", "SECONDHALF",
                      "SECONDHALFHIDE", "WEATHER", "DEFENSE-TIME-OPTION", "CLOSE-DEFENSE-TIME", "REFEREE", "PENALTY",
                      "DISPLAY-CHALLENGE", "CHALLENGE-RESULTS", "REPLAY-NO-CHALLENGE", "RESET-OFFENSE"});
}

int OtherSide(int side) { return side == 1 ? 2 : 1; }

// A side written as one digit "1" or "2".
int SideDigit(const std::string& message, int offset, std::string_view kind) {
  return RecordReader(kind, message).Number(offset, 1, 0, 2, "side");
}

std::string HostTurnRefusal(const World& w, std::string_view kind) {
  const int client = w.net.InternetClientSide;
  if (client != 1 && client != 2) return "no side is coached by the opponent";
  const LongCode& s = w.game.GameSituation;
  const bool offense = w.play.OffenseSide == client;
  const bool defense = w.play.DefenseSide == client;
  bool fits = false;
  if (kind == "OFFENSE") {
    fits = offense && IsOneOf(s, "OFFENSE", "OFFENSE-AUDIBLE", "PUNT", "FIELDGOAL");
  } else if (kind == "EXTRAPOINTOFFENSE") {
    fits = offense && IsOneOf(s, "EXTRAPOINT", "EXTRAPOINTOFFENSE", "OFFENSE-AUDIBLE");
  } else if (kind == "DEFENSE" || kind == "EXTRAPOINTDEFENSE") {
    fits = defense && s == kind;
  } else if (kind == "PUNT" || kind == "FIELDGOAL") {
    fits = offense && IsOneOf(s, "OFFENSE", "PUNT", "FIELDGOAL");
  } else if (kind == "PUNTRETURN" || kind == "PUNTRETURN-2") {
    fits = defense && IsOneOf(s, "PUNTRETURN", "PUNTRETURN-2");
  } else if (kind == "FIELDGOALRETURN" || kind == "KICKOFF") {
    fits = defense && s == kind;
  } else if (kind == "KICKRETURN" || kind == "KICKRETURN-2") {
    fits = offense && IsOneOf(s, "KICKRETURN", "KICKRETURN-2");
  } else if (kind == "EXTRAPOINT") {
    fits = offense && s == "EXTRAPOINT";
  } else if (kind == "TIMEOUT") {
    fits = offense && IsOneOf(s, "OFFENSE", "OFFENSE-AUDIBLE");
  } else if (kind == "CLIENT-ROSTER-READY") {
    fits = s == "GAMESTART-" + std::to_string(client);
  } else if (kind == "RESET-KICKOFF") {
    fits = offense && s == "KICKRETURN";
  } else if (kind == "RESET-OFFENSE") {
    fits = defense && s == "PUNTRETURN";
  } else if (kind == "DEFENSE-TIMEOUT") {
    fits = defense && s == "DEFENSE-TIME-OPTION";
  } else {
    return {};
  }
  return fits ? std::string() : "it is not the opponent's turn to send " + std::string(kind);
}

}  // namespace

void PlayHandshakeSound(World& w, const std::string& file) {
  w.services.Sound->Play(SoundPlayer::Action, w.program.SoundsFolder + file);
}

std::string RefusalForPhase(const World& w, End end, Phase phase, const Expected& expected, const MessageKind& kind) {
  const std::string_view k = kind.Name;
  const std::string notNow = std::string(k) + " was not expected now";
  if (end == End::Host) {
    if (k == "HERE IS MY NAME") return phase == Phase::AwaitingName ? "" : notNow;
    if (OneOf(k, {"CHAT", "REQUEST-EXE-DATE", "OPPONENT-EXE-DATE"})) {
      return phase == Phase::Accepted || phase == Phase::GameSent || phase == Phase::InGame ? "" : notNow;
    }
    if (k == "GAMEREADY") return phase == Phase::GameSent ? "" : notNow;
    if (phase != Phase::InGame || NotTakenHere(k)) return notNow;
    if (k == "CLIENT-RECEIVED-PBP") return expected.PlayReceipt ? "" : notNow;
    if (k == "CLIENT-VIEWED-PBP") return expected.PlayViewed ? "" : notNow;
    if (k == "LINEUP") return "";
    if (k.substr(0, 11) == "CLIENTCOIN-") return expected.CoinChoice ? "" : notNow;
    if (k.substr(0, 11) == "CLIENT-2ND-") return expected.SecondHalfChoice ? "" : notNow;
    if (k == "PENALTY") return expected.PenaltyDecision ? "" : notNow;
    if (k.substr(0, 10) == "CHALLENGE-") return expected.ChallengeAnswer ? "" : notNow;
    if (w.game.GameSituation == "GAMEDONE") return notNow;
    return HostTurnRefusal(w, k);
  }
  if (k == "ID-REQUEST") return phase == Phase::AwaitingIdRequest ? "" : notNow;
  if (k == "CALLACCEPTED" || k == "DECLINED") return phase == Phase::AwaitingAcceptance ? "" : notNow;
  if (OneOf(k, {"CHAT", "REQUEST-EXE-DATE", "OPPONENT-EXE-DATE"})) {
    return phase == Phase::AwaitingGame || phase == Phase::ClientInGame ? "" : notNow;
  }
  if (k == "GAME-COMING") return phase == Phase::AwaitingGame ? "" : notNow;
  if (phase != Phase::ClientInGame || NotTakenHere(k) || !ClientTakesInGame(k)) return notNow;
  // The host resets the punt only when the client's side punts.
  if (k == "RESET-OFFENSE" && w.play.OffenseSide != w.net.InternetClientSide) return notNow;
  return {};
}

Session::~Session() {
  if (connection_ != nullptr) {
    connection_->OnData = nullptr;
    connection_->OnClosed = nullptr;
  }
}

void Session::Notify() {
  if (Changed) Changed();
}

void Session::SendMessage(const std::string& message) {
  if (connection_ != nullptr && connection_->IsOpen()) connection_->Send(message);
}

void Session::TakeCaller(std::unique_ptr<Connection> c) {
  if (c == nullptr) return;
  if (Connected() || w_.net.InternetHosting == "Y") {
    c->Close();
    return;
  }
  PlayHandshakeSound(w_, "kvx knock.wav");
  connection_ = std::move(c);
  reader_.Clear();
  ClosedReason.clear();
  CallerName.clear();
  connection_->OnData = [this](std::string_view bytes) { Received(bytes); };
  connection_->OnClosed = [this] { Ended(); };
  phase_ = Phase::AwaitingName;
  SendMessage(FrameMessage("ID-REQUEST"));
  Notify();
}

bool Session::Accept() {
  if (end_ != End::Host || phase_ != Phase::CallerIdentified || !Connected()) return false;
  SetRoles(w_.net, true, false);
  phase_ = Phase::Accepted;
  SendMessage(FrameMessage("CALLACCEPTED"));
  Notify();
  return true;
}

void Session::GameSentToClient() {
  if (end_ != End::Host || (phase_ != Phase::Accepted && phase_ != Phase::InGame)) return;
  w_.net.InternetGameReady = 0;
  phase_ = Phase::GameSent;
  gameOut_ = true;
  Notify();
}

bool Session::HandOverGame(int clientSide) {
  // A session's first game, or the next one after a game.
  if (end_ != End::Host || (phase_ != Phase::Accepted && phase_ != Phase::InGame) || (clientSide != 1 && clientSide != 2))
    return false;
  NetState& n = w_.net;
  n.InternetHosting = "Y";
  n.InternetClientSide = clientSide;
  n.InternetHostSide = OtherSide(clientSide);
  w_.sides[1].SideCoachType = "H";
  w_.sides[2].SideCoachType = "H";
  SendMessage(BuildGameComing(w_));
  SendMessage(BuildFatigueMeters(w_));
  SendMessage(BuildScouting(w_));
  GameSentToClient();
  return true;
}

void Session::StartCall(std::unique_ptr<Connection> c) {
  if (c == nullptr) return;
  connection_ = std::move(c);
  reader_.Clear();
  ClosedReason.clear();
  connection_->OnData = [this](std::string_view bytes) { Received(bytes); };
  connection_->OnClosed = [this] { Ended(); };
  phase_ = Phase::AwaitingIdRequest;
  Notify();
}

// The session's end, whoever ended it: the flags of Part "no session", the game's sides back
// with the host's person.
void Session::Ended() {
  NetState& n = w_.net;
  const bool hosting = n.InternetHosting == "Y";
  if (end_ == End::Host && hosting && n.InternetClientSide > 0) {
    w_.sides[1].SideCoachType = "H";
    w_.sides[2].SideCoachType = "H";
  }
  // A host waiting for the client's confirmations of a play waits no longer: the person now
  // coaches both sides.
  if (end_ == End::Host) {
    n.ClientReceivedPbp = 1;
    n.ClientViewedPbp = 1;
    Awaited = {};
  }
  if (end_ == End::Host ? phase_ != Phase::None && phase_ != Phase::AwaitingName && phase_ != Phase::CallerIdentified
                        : phase_ == Phase::AwaitingGame || phase_ == Phase::ClientInGame) {
    SetRoles(n, false, false);
    n.InternetMyTurn = 1;
    // The client's copy of a game cannot go on without the host.
    if (end_ == End::Client) w_.game.GameInProgress = "N";
  }
  phase_ = Phase::None;
  gameOut_ = false;
  n.GameInformationLoading = 0;
  reader_.Clear();
  Notify();
}

void Session::Close(const std::string& reason) {
  if (connection_ != nullptr) {
    connection_->OnData = nullptr;
    connection_->OnClosed = nullptr;
    connection_->Close();
  }
  if (!reason.empty()) {
    ClosedReason = reason;
    w_.services.Prompt->Ask(reason + "\n\nThe connection to the opponent was closed.", "Internet Game", MsgButtons::Ok,
                            MsgIcon::Critical);
  }
  Ended();
}

void Session::SendChat(const std::string& text) {
  if (w_.net.InternetHosting != "Y" && w_.net.InternetClientConnected != "Y") {
    w_.services.Prompt->Beep();
    return;
  }
  std::string rest = Trim(text);
  while (!rest.empty()) {
    std::string piece;
    if (rest.size() <= static_cast<std::size_t>(kChatPiece)) {
      piece = rest;
    } else {
      const std::size_t blank = rest.rfind(' ', kChatPiece - 1);
      piece = rest.substr(0, blank == std::string::npos ? kChatPiece : blank + 1);
    }
    ChatLines.push_back("You>" + Trim(piece));
    SendMessage(FrameMessage("CHAT", LeftAlign(piece, kChatPiece)));
    rest = Trim(rest.substr(piece.size()));
  }
  Notify();
}

// The client tells its person the game is loading as soon as the hand-over's kind is there.
void Session::GameComingSeen() {
  const MessageKind* head = reader_.HeadKind();
  if (end_ != End::Client || phase_ != Phase::AwaitingGame || head == nullptr || head->Name != "GAME-COMING") return;
  if (w_.net.GameInformationLoading == 1) return;
  w_.net.GameInformationLoading = 1;
  Notify();
}

bool Session::WaitsForPresentation() const {
  if (end_ != End::Client || !presenting_) return false;
  const MessageKind* head = reader_.HeadKind();
  return head != nullptr && OneOf(head->Name, {"DISPLAY-CHALLENGE", "CHALLENGE-RESULTS"});
}

void Session::Received(std::string_view bytes) {
  reader_.Append(bytes);
  while (connection_ != nullptr && connection_->IsOpen()) {
    if (WaitsForPresentation()) return;
    MessageReader::Taken t = reader_.Next();
    if (t.What == MessageReader::Result::Waiting) {
      GameComingSeen();
      return;
    }
    if (t.What == MessageReader::Result::Refused) {
      Close(t.Reason);
      return;
    }
    if (Taken) Taken(t.Bytes);
    const std::string refusal = RefusalForPhase(w_, end_, phase_, Awaited, *t.Kind);
    if (!refusal.empty()) {
      Close("The opponent's message was refused: " + refusal + ".");
      return;
    }
    try {
      Handle(*t.Kind, t.Bytes);
    } catch (const MessageRefused& e) {
      Close(e.what());
      return;
    }
  }
}

void Session::Handle(const MessageKind& kind, const std::string& message) {
  if (kind.Name == "CHAT") {
    const std::string text = Trim(RecordReader("CHAT", message).Text(20, kChatPiece, "chat text"));
    if (end_ == End::Host && text.compare(0, kDisconnected.size(), kDisconnected) == 0) {
      SetRoles(w_.net, false, false);
      w_.sides[1].SideCoachType = "H";
      w_.sides[2].SideCoachType = "H";
    }
    ChatLines.push_back("Opp>" + text);
    w_.services.Prompt->Beep();
    if (ChatArrived) ChatArrived(text);
    Notify();
    return;
  }
  if (kind.Name == "REQUEST-EXE-DATE") {
    SendMessage(FrameMessage("OPPONENT-EXE-DATE", LeftAlign(OwnVersion, 50)));
    return;
  }
  if (kind.Name == "OPPONENT-EXE-DATE") {
    OpponentVersion = Trim(RecordReader("OPPONENT-EXE-DATE", message).Text(20, 50, "version"));
    w_.services.Prompt->Ask("Your Game File: " + Trim(OwnVersion) + "\r\r" + "Your Opponent: " + OpponentVersion,
                            "Verify Game File Date", MsgButtons::Ok, MsgIcon::None);
    return;
  }
  if (end_ == End::Host) {
    HandleHost(kind, message);
  } else {
    HandleClient(kind, message);
  }
}

void Session::HandleHost(const MessageKind& kind, const std::string& message) {
  const std::string_view k = kind.Name;
  if (k == "HERE IS MY NAME") {
    CallerName = Trim(RecordReader(k, message).Text(20, 25, "screen name"));
    phase_ = Phase::CallerIdentified;
    Notify();
  } else if (k == "GAMEREADY") {
    w_.net.InternetGameReady = 1;
    phase_ = Phase::InGame;
    Notify();
  } else if (k == "CLIENT-RECEIVED-PBP") {
    Awaited.PlayReceipt = false;
    w_.net.ClientReceivedPbp = 1;
  } else if (k == "CLIENT-VIEWED-PBP") {
    Awaited.PlayViewed = false;
    w_.net.ClientViewedPbp = 1;
  } else if (k == "RESET-OFFENSE") {
    if (PuntStrategyAsked) PuntStrategyAsked();
  } else if (k == "PENALTY") {
    const PenaltyChoice choice = DecodePenalty(message);
    Awaited.PenaltyDecision = false;
    w_.penalty.FieldGoalPenaltyOption = choice.FieldGoalOption;
    w_.penalty.KickPenaltyOption = choice.KickOption;
    RefereeDecidedByOpponent(w_, choice.Accept);
  } else if (k == "CHALLENGE-YES") {
    Awaited.ChallengeAnswer = false;
    if (w_.game.ChallengeWinChance < Draw(w_, 100)) {
      ChallengeLose(w_);
    } else {
      ChallengeWin(w_);
    }
  } else if (k == "CHALLENGE-CANCEL") {
    Awaited.ChallengeAnswer = false;
    w_.services.View->HideWindow(w_, EngineWindow::ReplayChallenge);
  } else {
    if (k.substr(0, 11) == "CLIENTCOIN-" && k != "CLIENTCOIN-DEFER") Awaited.CoinChoice = false;
    if (k.substr(0, 11) == "CLIENT-2ND-") Awaited.SecondHalfChoice = false;
    ApplyClientMessage(w_, k, message, [this](const std::string& m) { SendMessage(m); });
  }
}

void Session::HandleClient(const MessageKind& kind, const std::string& message) {
  (void)message;
  const std::string_view k = kind.Name;
  if (k == "ID-REQUEST") {
    const std::string name = w_.program.BBsetup.ScreenName.Get();
    SendMessage(FrameMessage("HERE IS MY NAME", LeftAlign(Trim(name), 25)));
    phase_ = Phase::AwaitingAcceptance;
    Notify();
  } else if (k == "CALLACCEPTED") {
    PlayHandshakeSound(w_, "kvx cheer 3.wav");
    SetRoles(w_.net, false, true);
    phase_ = Phase::AwaitingGame;
    Notify();
  } else if (k == "DECLINED") {
    Close();
    w_.services.Prompt->Ask("Call declined!", "", MsgButtons::Ok, MsgIcon::None);
  } else if (k == "GAME-COMING") {
    InstallGame(w_, message);
    w_.net.GameInformationLoading = 0;
    phase_ = Phase::ClientInGame;
    SendMessage(FrameMessage("GAMEREADY"));
    GameState& g = w_.game;
    g.GameStarted = "Y";
    g.GameWindowClosed = 0;
    w_.screen.FieldImageLoaded = 0;
    w_.services.View->ShowWindow(w_, EngineWindow::GameScreen);
    w_.services.View->RefreshGameScreen(w_);
    w_.screen.FieldImageLoaded = 0;
    Notify();
  } else {
    HandleClientGame(k, message);
  }
}

void Session::HandleClientGame(std::string_view k, const std::string& message) {
  World& w = w_;
  GameState& g = w.game;
  GameView& view = *w.services.View;
  if (k == "METER") {
    InstallFatigueMeters(w, message);
  } else if (k == "SCOUT") {
    InstallScouting(w, message);
  } else if (k == "PLAYBOX") {
    InstallPlayBox(w, message);
  } else if (k == "SCOREBOARD") {
    InstallScoreboard(w, message);
  } else if (k == "LINEUP") {
    ApplyLineup(w, message, w.net.InternetHostSide);
  } else if (k == "PLAYBYPLAY") {
    InstallPlayByPlay(w, message);
    SendMessage(FrameMessage("CLIENT-RECEIVED-PBP"));
    presenting_ = true;
    ShowPlayByPlay(w);
    presenting_ = false;
  } else if (k == "UPDATE") {
    InstallStatsUpdate(w, message);
  } else if (k == "UPDATESPECIAL") {
    InstallSpecialUpdate(w, message);
  } else if (k == "SPECIAL-INJURY") {
    InstallSpecialInjury(w, message);
  } else if (k == "WEATHER") {
    InstallWeather(w, message);
  } else if (k == "GAMEDONE") {
    // The game is over on the host; the client's copy of it is never saved.
    g.GameInProgress = "N";
    g.GameOverFlag = "Y";
    phase_ = Phase::AwaitingGame;
    view.HideWindow(w, EngineWindow::GameScreen);
    Notify();
    view.ShowWindow(w, EngineWindow::GameOver);
  } else if (k == "COINTOSSFORM") {
    const RecordReader r(k, message);
    int winner = SideDigit(message, 20, k);
    int caller = SideDigit(message, 21, k);
    const int defer = r.Number(71, 1, 0, 1, "defer rule");
    if (winner < 1 || caller < 1) winner = caller = w.net.InternetClientSide;
    g.CoinTossWinner = winner;
    g.CoinTossFormSide = caller;
    // The window shows the winner's choice, as the host's does.
    w.screen.CoinTossChoiceSide = winner;
    w.scratch.LoopSide = caller;
    w.league.LeagueRules.DeferCoinToss = defer;
    view.ShowWindow(w, EngineWindow::CoinToss);
  } else if (k == "COINFORMHIDE") {
    view.HideWindow(w, EngineWindow::CoinToss);
  } else if (k == "SERVER-DEFERRED") {
    // The host deferred: the client's side makes the first-half choice in its window, shown
    // again with its buttons for that choice.
    g.TossDeferred = 1;
    w.scratch.LoopSide = w.net.InternetClientSide;
    g.CoinTossFormSide = w.net.InternetClientSide;
    w.screen.CoinTossChoiceSide = w.net.InternetClientSide;
    view.HideWindow(w, EngineWindow::CoinToss);
    view.ShowWindow(w, EngineWindow::CoinToss);
  } else if (k == "SECONDHALF") {
    const int chooser = SideDigit(message, 21, k);
    if (chooser < 1) RecordReader(k, message).Refuse("second-half chooser");
    g.SecondHalfChooser = chooser;
    view.ShowWindow(w, EngineWindow::SecondHalf);
  } else if (k == "SECONDHALFHIDE") {
    view.HideWindow(w, EngineWindow::SecondHalf);
  } else if (k == "DEFENSE-TIME-OPTION") {
    const int side = SideDigit(message, 20, k);
    if (side < 1) RecordReader(k, message).Refuse("defence side");
    w.play.DefenseSide = side;
    w.play.OffenseSide = OtherSide(side);
    view.ShowWindow(w, EngineWindow::DefenseTimeoutQuestion);
  } else if (k == "CLOSE-DEFENSE-TIME") {
    view.HideWindow(w, EngineWindow::DefenseTimeoutQuestion);
  } else if (k == "REFEREE") {
    InstallReferee(w, message);
    // A penalty comes only in a game, which may not have had its first statistics yet.
    g.GameInProgress = "Y";
    ShowRefereeDialog(w);
  } else if (k == "PENALTY") {
    DecodePenalty(message);
    view.HideWindow(w, EngineWindow::Referee);
  } else if (k == "DISPLAY-CHALLENGE") {
    InstallDisplayChallenge(w, message);
    view.ShowWindow(w, EngineWindow::ReplayChallenge);
  } else if (k == "CHALLENGE-RESULTS" || k == "REPLAY-NO-CHALLENGE") {
    if (k == "CHALLENGE-RESULTS") InstallChallengeResults(w, message);
    view.HideWindow(w, EngineWindow::ReplayChallenge);
  } else if (k == "RESET-OFFENSE") {
    if (PuntStrategyAsked) PuntStrategyAsked();
  }
}

}  // namespace tf::net
