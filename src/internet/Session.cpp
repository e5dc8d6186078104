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
constexpr long kLightBlack = 0;

// A chat piece as it may travel: a control character, which the peer refuses, goes as a blank.
std::string WithoutControls(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || byte == 0x81 || byte == 0x8d || byte == 0x8f || byte == 0x90 || byte == 0x9d)
      c = ' ';
  }
  return text;
}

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
  // A version answer is taken only to this machine's own request.
  if (k == "OPPONENT-EXE-DATE" && expected.VersionAnswers <= 0) return notNow;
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
    if (k.substr(0, 11) == "CLIENTCOIN-")
      return expected.CoinChoice && (k != "CLIENTCOIN-DEFER" || expected.CoinDeferral) ? "" : notNow;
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
  *alive_ = false;
  StopTicking();
  if (connection_ != nullptr) {
    connection_->OnData = nullptr;
    connection_->OnClosed = nullptr;
  }
}

void Session::Notify() {
  if (Changed) Changed();
}

void Session::SendMessage(const std::string& message) {
  if (overfull_ || connection_ == nullptr || !connection_->IsOpen()) return;
  connection_->Send(message);
  if (connection_->Queued() <= kMostQueued) return;
  // The peer does not read: nothing more goes to it, and it is dropped once the event that
  // sent (a play of the engine, maybe) has returned.
  overfull_ = true;
  const int generation = Generation;
  auto drop = [this, alive = alive_, generation] {
    if (*alive && Generation == generation && Connected())
      Drop("The opponent does not read what this machine sends: more than 1 MiB waits for it.");
  };
  if (w_.services.Clock != nullptr) {
    w_.services.Clock->Post(drop);
  } else {
    drop();
  }
}

bool Session::RequestVersion() {
  if (!Connected()) return false;
  ++Awaited.VersionAnswers;
  SendMessage(FrameMessage("REQUEST-EXE-DATE"));
  return true;
}

void Session::Begin(std::unique_ptr<Connection> c, Phase phase) {
  if (connection_ != nullptr) {
    connection_->OnData = nullptr;
    connection_->OnClosed = nullptr;
  }
  connection_ = std::move(c);
  reader_.Clear();
  ClosedReason.clear();
  ChatLines.clear();
  ++Generation;
  Awaited = {};
  overfull_ = false;
  seconds_ = 0;
  messageBegun_ = -1;
  chatAllowance_ = kChatBurst;
  connection_->OnData = [this](std::string_view bytes) { Received(bytes); };
  connection_->OnClosed = [this] { Lost(); };
  phase_ = phase;
  StopTicking();
  if (w_.services.Clock != nullptr) {
    ticker_ = w_.services.Clock->Start(1000, [this, alive = alive_] {
      if (*alive) Tick();
    });
  }
}

void Session::StopTicking() {
  if (ticker_ != 0 && w_.services.Clock != nullptr) w_.services.Clock->Stop(ticker_);
  ticker_ = 0;
}

void Session::Tick() {
  if (!Connected()) {
    StopTicking();
    return;
  }
  ++seconds_;
  chatAllowance_ = std::min(kChatBurst, chatAllowance_ + kChatLinesPerSecond);
  const bool caller = end_ == End::Host && (phase_ == Phase::AwaitingName || phase_ == Phase::CallerIdentified);
  if (end_ == End::Host && phase_ == Phase::AwaitingName && seconds_ >= kNameSeconds) {
    Drop("The caller did not name itself within 30 seconds.");
  } else if (messageBegun_ >= 0 && seconds_ - messageBegun_ > kMessageSeconds) {
    Drop(std::string(caller ? "The caller" : "The opponent") + " did not finish a message within 30 seconds.");
  }
}

void Session::TakeCaller(std::unique_ptr<Connection> c) {
  if (c == nullptr) return;
  if (Connected() || w_.net.InternetHosting == "Y") {
    c->Close();
    return;
  }
  PlayHandshakeSound(w_, "kvx knock.wav");
  CallerName.clear();
  CallerGone.clear();
  Begin(std::move(c), Phase::AwaitingName);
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
  Begin(std::move(c), Phase::AwaitingIdRequest);
  Notify();
}

// The game window once the opponent has gone: the status light black and the cover off. The
// host's person now calls both sides: where the cover stood over the opponent's call, the
// play-calling box of the situation is set up again for him; a play being presented, or a
// dialog waiting for the opponent's answer, goes on by itself and sets it up at its end. The
// client's copy of a game cannot go on: its dialogs close (and its window, once the person
// has been told).
void Session::GameWithoutOpponent(bool coverStood, bool waiting) {
  World& w = w_;
  GameView& view = *w.services.View;
  w.net.MessageShapeColor = kLightBlack;
  view.HideCoverPanel(w);
  if (end_ == End::Host) {
    // A dialog waiting for the opponent's choice (the coin toss, the second half, a penalty, a
    // challenge, the defence's timeout question) is the person's to answer now.
    view.OpponentGone(w);
    const bool gameOn = w.game.GameInProgress == "Y" && w.game.GameOverFlag != "Y" && w.game.GameSituation != "GAMEDONE";
    if (coverStood && !waiting && gameOn) view.SetFbPlayCallingBox(w);
    view.RefreshGameScreen(w);
    return;
  }
  for (const EngineWindow dialog : {EngineWindow::CoinToss, EngineWindow::SecondHalf, EngineWindow::Referee,
                                    EngineWindow::ReplayChallenge, EngineWindow::DefenseTimeoutQuestion}) {
    view.HideWindow(w, dialog);
  }
}

// The session's end, whoever ended it: the flags of "no session", the game's sides back
// with the host's person.
void Session::Ended(const std::string& told) {
  StopTicking();
  NetState& n = w_.net;
  const Phase was = phase_;
  const bool hosting = n.InternetHosting == "Y";
  const bool sidesSet = n.InternetHostSide > 0 || n.InternetClientSide > 0;
  const bool waiting = Awaited.PlayReceipt || Awaited.PlayViewed || Awaited.CoinChoice || Awaited.SecondHalfChoice ||
                       Awaited.PenaltyDecision || Awaited.ChallengeAnswer;
  if (end_ == End::Host && hosting && n.InternetClientSide > 0) {
    w_.sides[1].SideCoachType = "H";
    w_.sides[2].SideCoachType = "H";
  }
  // A host waiting for the client's confirmations of a play waits no longer: the person now
  // coaches both sides.
  if (end_ == End::Host) {
    n.ClientReceivedPbp = 1;
    n.ClientViewedPbp = 1;
  }
  Awaited = {};
  if (end_ == End::Host ? was != Phase::None && was != Phase::AwaitingName && was != Phase::CallerIdentified
                        : was == Phase::AwaitingGame || was == Phase::ClientInGame) {
    SetRoles(n, false, false);
    n.InternetMyTurn = 1;
    // The client's copy of a game cannot go on without the host.
    if (end_ == End::Client) w_.game.GameInProgress = "N";
  }
  phase_ = Phase::None;
  gameOut_ = false;
  n.GameInformationLoading = 0;
  reader_.Clear();
  const bool gameWindow =
      sidesSet && (end_ == End::Host ? was == Phase::GameSent || was == Phase::InGame : was == Phase::ClientInGame);
  if (gameWindow) GameWithoutOpponent(w_.services.View->CoverPanelShown(w_), waiting);
  // The windows take the ended session (the chat's light, the main window's menus) before the
  // person reads the box.
  Notify();
  if (!told.empty())
    Tell(told, "Internet Game", end_ == End::Host ? MsgIcon::Exclamation : MsgIcon::Critical);
  if (end_ == End::Client && gameWindow) w_.services.View->HideWindow(w_, EngineWindow::GameScreen);
}

std::string Session::WhatFollows() const {
  const NetState& n = w_.net;
  if (end_ == End::Host) {
    const bool gameOn = n.InternetHosting == "Y" && n.InternetClientSide > 0 && w_.game.GameInProgress == "Y" &&
                        w_.game.GameOverFlag != "Y";
    return gameOn ? "\n\nYou now call the plays of both sides." : "";
  }
  return phase_ == Phase::ClientInGame
             ? "\n\nThe game cannot go on without the host's machine; it is not recorded on this one."
             : "";
}

void Session::Lost() {
  const NetState& n = w_.net;
  std::string told;
  if (end_ == End::Host) {
    if (phase_ == Phase::AwaitingName || phase_ == Phase::CallerIdentified) {
      CallerGone = "The caller hung up.";
    } else if (n.InternetHosting == "Y") {
      told = "The connection to your internet opponent has closed." + WhatFollows();
    }
  } else if (n.InternetClientConnected == "Y") {
    told = "The connection to the host has closed." + WhatFollows();
  }
  Ended(told);
}

void Session::EndHere(const std::string& told) {
  if (connection_ != nullptr) {
    connection_->OnData = nullptr;
    connection_->OnClosed = nullptr;
    connection_->Close();
  }
  Ended(told);
}

void Session::Close(const std::string& reason) {
  if (!reason.empty()) ClosedReason = reason;
  EndHere(reason.empty() ? std::string() : reason + "\n\nThe connection to the opponent was closed.");
}

void Session::Leave() {
  if (!Connected()) return;
  const std::string whom = end_ == End::Host ? "your internet opponent" : "the host";
  EndHere("You have disconnected from " + whom + "." + WhatFollows());
}

void Session::Drop(const std::string& reason) {
  if (end_ == End::Host && (phase_ == Phase::AwaitingName || phase_ == Phase::CallerIdentified)) {
    // Before the person accepted the caller, the host window says why it went.
    CallerGone = reason;
    if (connection_ != nullptr) {
      connection_->OnData = nullptr;
      connection_->OnClosed = nullptr;
      connection_->Close();
    }
    ClosedReason = reason;
    Ended();
    return;
  }
  Close(reason);
}

void Session::Tell(const std::string& text, const std::string& title, MsgIcon icon) {
  // The box on the screen is answered first: what the peer's messages tell meanwhile (the
  // refusal of a message that arrived while the version's box was open) waits for it.
  if (telling_) {
    if (toldLater_.size() < 4) toldLater_.push_back({text, title, icon});
    return;
  }
  telling_ = true;
  w_.services.Prompt->Ask(text, title, MsgButtons::Ok, icon);
  while (!toldLater_.empty()) {
    const Told next = toldLater_.front();
    toldLater_.erase(toldLater_.begin());
    w_.services.Prompt->Ask(next.Text, next.Title, MsgButtons::Ok, next.Icon);
  }
  telling_ = false;
}

void Session::AddChatLine(const std::string& line) {
  ChatLines.push_back(line);
  while (ChatLines.size() > kChatLinesKept) ChatLines.pop_front();
  if (ChatLineAdded) ChatLineAdded(line);
}

void Session::SendChat(const std::string& text) {
  if (w_.net.InternetHosting != "Y" && w_.net.InternetClientConnected != "Y") {
    w_.services.Prompt->Beep();
    return;
  }
  std::string rest = Trim(WithoutControls(text));
  while (!rest.empty()) {
    std::string piece;
    if (rest.size() <= static_cast<std::size_t>(kChatPiece)) {
      piece = rest;
    } else {
      const std::size_t blank = rest.rfind(' ', kChatPiece - 1);
      piece = rest.substr(0, blank == std::string::npos ? kChatPiece : blank + 1);
    }
    AddChatLine("You>" + Trim(piece));
    SendMessage(FrameMessage("CHAT", LeftAlign(piece, kChatPiece)));
    rest = Trim(rest.substr(piece.size()));
  }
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

void Session::ContinueInsideModal(std::string_view kind) {
  // The kinds whose handling shows a modal window on this machine.
  static const std::initializer_list<std::string_view> kModal = {
      "COINTOSSFORM", "SERVER-DEFERRED", "SECONDHALF", "REFEREE", "DISPLAY-CHALLENGE", "DEFENSE-TIME-OPTION",
      "RESET-OFFENSE", "GAMEDONE", "OPPONENT-EXE-DATE"};
  if (continuePosted_ || reader_.Waiting() == 0 || w_.services.Clock == nullptr || !OneOf(kind, kModal)) return;
  continuePosted_ = true;
  w_.services.Clock->Post([this, alive = alive_, generation = Generation] {
    if (!*alive) return;
    continuePosted_ = false;
    if (Generation == generation && Connected()) Received({});
  });
}

void Session::Received(std::string_view bytes) {
  reader_.Append(bytes);
  bool took = false;
  while (Connected() && !overfull_) {
    if (WaitsForPresentation()) break;
    MessageReader::Taken t = reader_.Next();
    if (t.What == MessageReader::Result::Waiting) {
      GameComingSeen();
      break;
    }
    if (t.What == MessageReader::Result::Refused) {
      Drop(t.Reason);
      return;
    }
    took = true;
    if (Taken) Taken(t.Bytes);
    const std::string refusal = RefusalForPhase(w_, end_, phase_, Awaited, *t.Kind);
    if (!refusal.empty()) {
      Drop("The opponent's message was refused: " + refusal + ".");
      return;
    }
    ContinueInsideModal(t.Kind->Name);
    try {
      Handle(*t.Kind, t.Bytes);
    } catch (const MessageRefused& e) {
      Drop(e.what());
      return;
    }
  }
  // The clock of a message that has begun and not arrived whole (the next one's, once one
  // was taken).
  if (!Connected()) return;
  if (!reader_.Partial()) {
    messageBegun_ = -1;
  } else if (took || messageBegun_ < 0) {
    messageBegun_ = seconds_;
  }
}

void Session::Handle(const MessageKind& kind, const std::string& message) {
  if (kind.Name == "CHAT") {
    if (chatAllowance_ <= 0) {
      Drop("The opponent sent chat lines faster than they can be read (more than 1,000 at once, or 100 a second).");
      return;
    }
    --chatAllowance_;
    const std::string text = Trim(RecordReader("CHAT", message).Text(20, kChatPiece, "chat text"));
    // The host takes the notice at its start, the client whole.
    const bool notice = end_ == End::Host ? text.compare(0, kDisconnected.size(), kDisconnected) == 0
                                          : text == kDisconnected && phase_ == Phase::ClientInGame;
    AddChatLine("Opp>" + text);
    w_.services.Prompt->Beep();
    if (ChatArrived) ChatArrived(text);
    // The opponent has left: the session ends here, as when the connection closes, and the
    // person is told in a box with what follows for the game. On the client the host's game
    // goes on without it, so its copy ends too (it kept a green light and a box whose call
    // went nowhere).
    if (notice) EndHere(std::string(kDisconnected) + WhatFollows());
    return;
  }
  if (kind.Name == "REQUEST-EXE-DATE") {
    SendMessage(FrameMessage("OPPONENT-EXE-DATE", LeftAlign(OwnVersion, 50)));
    return;
  }
  if (kind.Name == "OPPONENT-EXE-DATE") {
    --Awaited.VersionAnswers;
    OpponentVersion = Trim(RecordReader("OPPONENT-EXE-DATE", message).Text(20, 50, "version"));
    Tell("Your Game File: " + Trim(OwnVersion) + "\r\r" + "Your Opponent: " + OpponentVersion, "Verify Game File Date",
         MsgIcon::None);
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
    // One choice answers the toss: after a deferral the host's side chooses.
    if (k.substr(0, 11) == "CLIENTCOIN-") Awaited.CoinChoice = Awaited.CoinDeferral = false;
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
    Tell("Call declined!", "", MsgIcon::None);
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
    // The game is over on the host; the client's copy of it is never saved. The second
    // monitor's window goes with the game window.
    g.GameInProgress = "N";
    g.GameOverFlag = "Y";
    g.DualMonitorShown = 0;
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
    // The client has seen the toss: its opening kick or return may be called from here on.
    w.screen.CoinTossShown = 1;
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
