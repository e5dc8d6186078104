#pragma once
// One end of an internet session: the host, which runs the game, or the client, which calls
// its side's plays. The session owns the connection and its receive loop. Every received
// message is outside input: its kind must be one this end receives, it must be one the
// session expects in its phase (what may come now) and, for a play call, on the client's
// turn; then its every field is checked. A message that fails any check is not applied: the
// connection is closed, the reason is kept in ClosedReason and the person is told.
//
// The peer's cost is bounded: a caller names itself within 30 seconds of connecting, every
// message arrives whole within 30 seconds of its first character, at most 1 MiB waits to be
// sent to the peer, chat lines come at most 1,000 at once and 100 a second after that, and
// the chat keeps its last 500 lines. A peer past a bound is dropped and the person told. A
// connection that closes ends the session at once, and the person is told that too.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "internet/Connection.h"
#include "internet/MessageKinds.h"
#include "internet/MessageReader.h"
#include "model/World.h"

namespace tf::net {

enum class Phase {
  None,
  // host
  AwaitingName,      // ID-REQUEST sent
  CallerIdentified,  // the caller has named himself; Accept waits
  Accepted,          // the session is on; no game yet
  GameSent,          // the game went to the client; GAMEREADY waits
  InGame,
  // client
  AwaitingIdRequest,   // connecting
  AwaitingAcceptance,  // the name went to the host
  AwaitingGame,        // accepted; the game has not come yet
  ClientInGame,
};

// What the host has asked of the client and not yet had answered.
struct Expected {
  bool PlayReceipt = false;       // CLIENT-RECEIVED-PBP after a PLAYBYPLAY
  bool PlayViewed = false;        // CLIENT-VIEWED-PBP after a PLAYBYPLAY
  bool CoinChoice = false;        // a CLIENTCOIN- answer after a COINTOSSFORM the client won
  bool CoinDeferral = false;      // and among them CLIENTCOIN-DEFER (the rule lets the winner defer)
  bool SecondHalfChoice = false;  // a CLIENT-2ND- answer after SECONDHALF
  bool PenaltyDecision = false;   // PENALTY after a REFEREE the client's side decides
  bool ChallengeAnswer = false;   // CHALLENGE-YES or -CANCEL after the client's DISPLAY-CHALLENGE
  int VersionAnswers = 0;         // (either end) OPPONENT-EXE-DATEs owed to this machine's REQUEST-EXE-DATEs
};

// The bounds on what a peer may cost.
inline constexpr int kNameSeconds = 30;           // a caller names itself within
inline constexpr int kMessageSeconds = 30;        // a begun message arrives whole within
inline constexpr std::size_t kMostQueued = 1u << 20;  // characters waiting to go to the peer
inline constexpr std::size_t kChatLinesKept = 500;
inline constexpr int kChatBurst = 1000;           // chat lines taken at once
inline constexpr int kChatLinesPerSecond = 100;   // and after that, a second

// Why a received kind may not be handled now ("" when it may): the phase, and on the host the
// situation and whose turn it is.
std::string RefusalForPhase(const World& w, End end, Phase phase, const Expected& expected, const MessageKind& kind);

// The handshake's sounds from the sounds folder: "kvx knock.wav" when a caller connects to
// the host, "dial.wav" when the client starts connecting, "kvx cheer 3.wav" when the call is
// accepted.
void PlayHandshakeSound(World& w, const std::string& file);

class Session {
 public:
  Session(World& w, End end) : w_(w), end_(end), reader_(end) {}
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  End Role() const { return end_; }
  Phase CurrentPhase() const { return phase_; }
  bool Connected() const { return connection_ != nullptr && connection_->IsOpen(); }
  // Host: a game has gone to the client and has not ended (GAMEDONE not yet sent): the game's
  // messages may go out. Before the hand-over the client takes none of them.
  bool GameOut() const { return gameOut_; }
  // Host: GAMEDONE went out; the next game's messages wait for its hand-over.
  void GameDone() { gameOut_ = false; }

  // Host: the caller's connection is taken; ID-REQUEST goes out at once. A caller while a
  // session is on is refused (its connection is closed).
  void TakeCaller(std::unique_ptr<Connection> c);
  // Host: the person accepts the identified caller.
  bool Accept();
  // Host: the game has gone to the client (GAME-COMING); GAMEREADY now waits.
  void GameSentToClient();
  // Host: the side the opponent coaches is chosen (1 visitor, 2 home): both sides become
  // human-coached and the whole game goes to the client (GAME-COMING, METER, SCOUT).
  bool HandOverGame(int clientSide);
  // Client: a connection is being made to the host.
  void StartCall(std::unique_ptr<Connection> c);
  // Either: ends the session from this side (the person's disconnect, or a refusal with its
  // reason, which the person is told).
  void Close(const std::string& reason = {});
  // Either: this machine's person leaves the session from his game window (its chat has told
  // the opponent): the connection closes once what was sent has gone, and he is told what
  // follows for his game.
  void Leave();

  // The chat: sends the text in pieces of at most 60 characters, each added to ChatLines.
  // A control character goes as a blank: the peer refuses control characters.
  void SendChat(const std::string& text);
  // Sends a whole message. Past 1 MiB waiting for the peer, nothing more is sent and the peer
  // is dropped once the current event has returned.
  void SendMessage(const std::string& message);
  // Asks the opponent for its program's version (REQUEST-EXE-DATE), one request a click; each
  // of its answers is taken and shown, whichever request it answers. False with no session.
  bool RequestVersion();

  // The receive loop, run with each piece that arrives.
  void Received(std::string_view bytes);

  // What the windows show.
  std::string CallerName;              // host: the caller's screen name, trimmed
  std::deque<std::string> ChatLines;   // "You>..." and "Opp>...", the last 500
  std::string ClosedReason;            // why the session was closed, when a message failed
  // Host: why the last caller went before the person accepted it ("" when none has gone).
  std::string CallerGone;
  // Counts the connections taken or made: what was asked for an earlier connection (a drop
  // posted for later) does not reach the next one.
  int Generation = 0;
  std::string OpponentVersion;         // the opponent's version caption, once asked
  std::string OwnVersion = "Version";  // this program's version caption
  Expected Awaited;

  // The windows' hooks: the session changed (phase, chat, caller), or the person must be told.
  std::function<void()> Changed;
  std::function<void(const std::string&)> ChatArrived;
  // Each chat line as it is added to ChatLines (after the 501st the first has gone).
  std::function<void(const std::string&)> ChatLineAdded;
  // The other machine changed its punt returner after this machine's punt was called
  // (RESET-OFFENSE); the program shows the punt-strategy window, which takes the punt call
  // again.
  std::function<void()> PuntStrategyAsked;
  // Every whole message taken off the connection, before its checks (a trace of what came).
  std::function<void(const std::string&)> Taken;

 private:
  void Handle(const MessageKind& kind, const std::string& message);
  void HandleHost(const MessageKind& kind, const std::string& message);
  void HandleClient(const MessageKind& kind, const std::string& message);
  void HandleClientGame(std::string_view kind, const std::string& message);
  // The connection is taken (host) or made (client): the session starts afresh.
  void Begin(std::unique_ptr<Connection> c, Phase phase);
  // The end of the session, however it came; `told` is what the person is told ("" nothing).
  void Ended(const std::string& told = {});
  // The peer closed the connection.
  void Lost();
  // Closes the connection from this side and ends the session, the person told `told`.
  void EndHere(const std::string& told);
  // What follows for the game once the opponent has gone ("" outside a game): the host's
  // person coaches both sides, the client's copy of the game ends.
  std::string WhatFollows() const;
  // What the game window shows once the session has ended during a game.
  void GameWithoutOpponent(bool coverStood, bool presenting);
  // A peer past a bound: before the host accepted it the host window says why; after, the
  // person is told in a box.
  void Drop(const std::string& reason);
  void AddChatLine(const std::string& line);
  // A box with an Ok button; the session shows one at a time.
  void Tell(const std::string& text, const std::string& title, MsgIcon icon);
  // Once a second while connected: the time limits and the chat's allowance.
  void Tick();
  void StopTicking();
  void Notify();
  void GameComingSeen();
  // The client leaves a challenge's question and ruling waiting while it presents a play.
  bool WaitsForPresentation() const;
  // A message whose handler opens a modal window is about to be handled while more waits in
  // the reader: the loop is asked to run again once events turn, which they do inside that
  // window's modal loop, so what came with the message (the box that closes the window) is
  // taken there as a later arrival would be.
  void ContinueInsideModal(std::string_view kind);

  World& w_;
  End end_;
  MessageReader reader_;
  std::unique_ptr<Connection> connection_;
  Phase phase_ = Phase::None;
  bool presenting_ = false;  // client: a play is being presented
  bool overfull_ = false;    // more than the bound waits for the peer: nothing more is sent
  int ticker_ = 0;           // the once-a-second timer (0: none)
  int seconds_ = 0;          // seconds since the connection was taken or made
  int messageBegun_ = -1;    // the second a message began that has not arrived whole (-1: none)
  int chatAllowance_ = kChatBurst;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  struct Told {
    std::string Text, Title;
    MsgIcon Icon = MsgIcon::None;
  };
  bool continuePosted_ = false;    // the loop's next run is asked for (ContinueInsideModal)
  bool telling_ = false;           // a box of the session is on the screen
  std::vector<Told> toldLater_;    // what waits for it to be answered
  bool gameOut_ = false;     // host: see GameOut
};

}  // namespace tf::net
