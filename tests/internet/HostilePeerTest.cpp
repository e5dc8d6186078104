// The host against a peer that does not play by the rules: each hostile act is refused, the
// connection closed, the person told, and the league's files stay as they were. The peer is
// the raw far end of a loopback connection that the test writes by hand; the host is the
// program's own InternetPlay with its host window, on a league folder of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/CrashPoints.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "internet/CallMessages.h"
#include "internet/Connection.h"
#include "internet/GameMessages.h"
#include "internet/InternetWindows.h"
#include "internet/LeagueBytes.h"
#include "internet/MessageKinds.h"
#include "model/World.h"

namespace tf::net {
namespace {

// Listening as the host window asks; a caller is a loopback pair whose host end goes to the
// listener, as a TCP caller's connection does.
class LoopbackNet final : public NetService {
 public:
  bool Listen(int port, std::string&) override {
    Listening = true;
    Port = port;
    ++Listens;
    return true;
  }
  void StopListening() override { Listening = false; }
  std::unique_ptr<Connection> Connect(const std::string&, int port, std::string&) override {
    Port = port;
    auto pair = std::make_unique<LoopbackPair>();
    std::unique_ptr<Connection> end = pair->TakeClientEnd();
    Calls.push_back(std::move(pair));
    return end;
  }
  // A caller connects; its pair is kept here, its far end written by the test.
  LoopbackPair& Call() {
    Calls.push_back(std::make_unique<LoopbackPair>());
    LoopbackPair& pair = *Calls.back();
    if (OnIncoming) OnIncoming(pair.TakeHostEnd());
    return pair;
  }
  bool Listening = false;
  int Port = 0;
  int Listens = 0;
  std::vector<std::unique_ptr<LoopbackPair>> Calls;
};

enum class Stage {
  Caller,    // connected and asked for its name
  Accepted,  // named and accepted; no game yet
  InGame,    // a game under way, the caller coaching the visitors
};

// A host on a league of its own, its window open and listening, and one caller at `stage`.
struct AttackedHost {
  explicit AttackedHost(Stage stage) {
    World& w = game.World();
    w.services.Prompt = &prompts;
    // As the program's skin does: the window takes the session's state whenever it changes.
    play.Changed = [this] { hostForm.Refresh(); };
    hostForm.Form_Load();
    caller = &net.Call();
    if (stage != Stage::Caller) {
      Send(FrameMessage("HERE IS MY NAME", "Mallory"));
      hostForm.ACCEPTCommand_Click();
    }
    if (stage == Stage::InGame) {
      game.Prepare(5);
      w.services.Prompt = &prompts;
      w.sides[1].SideCoachType = "H";
      w.sides[2].SideCoachType = "H";
      w.net.InternetHostSide = 2;
      w.net.InternetClientSide = 1;
      play.Host().GameSentToClient();
      Send(FrameMessage("GAMEREADY"));
    }
    filesBefore = LeagueFilesHash(league);
  }
  void Send(const std::string& message, std::size_t piece = 0) {
    caller->ClientEnd().Send(message);
    caller->Pump(piece);
  }
  void Wait(int seconds) { game.World().services.HeadlessClock.Advance(1000LL * seconds); }
  World& W() { return game.World(); }
  Session& Host() { return play.Host(); }
  // What the person was told last: the host window's line before acceptance, a box after.
  std::string Told() const {
    if (!prompts.Shown().empty()) return prompts.Shown().back().Text;
    return hostForm.MESSAGELabel.Caption;
  }

  test::LeagueFixture league{{.Seed = 11}};
  std::uint64_t filesBefore = 0;
  test::HeadlessGame game{league, {.Seed = 5}};
  LoopbackNet net;
  InternetPlay play{game.World(), net};
  HostWindowForm hostForm{play};
  ScriptedPrompter prompts;
  LoopbackPair* caller = nullptr;
};

std::string Chat(const std::string& text) { return FrameMessage("CHAT", LeftAlign(text, 60)); }

struct HostileCase {
  const char* Name;
  Stage Where;
  std::function<void(AttackedHost&)> Act;
  const char* Told;  // a part of what the person is told
};

std::vector<HostileCase> HostileCases() {
  return {
      {"a flood of chat lines", Stage::InGame,
       [](AttackedHost& h) {
         std::string flood;
         for (int i = 0; i < 1001; ++i) flood += Chat("line " + std::to_string(i));
         h.Send(flood, 4096);
       },
       "chat lines"},
      {"a version answer nobody asked for", Stage::Accepted,
       [](AttackedHost& h) { h.Send(FrameMessage("OPPONENT-EXE-DATE", LeftAlign("Build 1", 50))); },
       "OPPONENT-EXE-DATE was not expected now"},
      {"a caller that never names itself", Stage::Caller, [](AttackedHost& h) { h.Wait(30); },
       "did not name itself within 30 seconds"},
      {"a caller that stops in the middle of its name", Stage::Caller,
       [](AttackedHost& h) {
         h.Send(FrameMessage("HERE IS MY NAME", "Mallory").substr(0, 30));
         h.Wait(31);
       },
       "within 30 seconds"},
      {"a peer that stops in the middle of a play call", Stage::InGame,
       [](AttackedHost& h) {
         h.W().game.GameSituation = "OFFENSE";
         h.W().play.OffenseSide = 1;
         h.W().play.DefenseSide = 2;
         h.Send(FrameMessage("TIMEOUT").substr(0, 12));
         h.Wait(31);
       },
       "did not finish a message within 30 seconds"},
      {"a peer that asks and never reads the answers", Stage::Accepted,
       [](AttackedHost& h) {
         h.caller->StopReading(false);
         std::string requests;
         for (int i = 0; i < 20000; ++i) requests += FrameMessage("REQUEST-EXE-DATE");
         h.Send(requests);
         h.Wait(1);
       },
       "does not read"},
      {"a chat line holding a control character", Stage::Accepted,
       [](AttackedHost& h) { h.Send(Chat("ring\x07the bell")); }, "control character"},
      // Slot 100 holds no player of the fixture's teams: every place of the lineup names it.
      {"a lineup naming an empty slot", Stage::InGame,
       [](AttackedHost& h) {
         std::string lineup = BuildLineup(h.W(), 1);
         for (int offset = 20; offset < 339; ++offset) lineup[offset] = static_cast<char>(kPlayersPerTeam);
         h.Send(lineup);
       },
       "a lineup entry names slot 100, which holds no player of the team"},
      {"a timeout asked while its side defends", Stage::InGame,
       [](AttackedHost& h) {
         h.W().game.GameSituation = "DEFENSE";
         h.W().play.OffenseSide = 2;
         h.W().play.DefenseSide = 1;
         h.Send(FrameMessage("TIMEOUT"));
       },
       "not the opponent's turn to send TIMEOUT"},
  };
}

TEST(HostilePeer, EachActIsRefusedTheConnectionClosedThePersonToldAndTheLeagueUnchanged) {
  for (const HostileCase& c : HostileCases()) {
    SCOPED_TRACE(c.Name);
    AttackedHost h(c.Where);
    ASSERT_TRUE(h.Host().Connected()) << h.Host().ClosedReason;
    c.Act(h);
    EXPECT_FALSE(h.Host().Connected()) << "the connection is closed";
    EXPECT_NE(h.Told().find(c.Told), std::string::npos) << h.Told();
    EXPECT_LE(h.prompts.Shown().size(), 1u) << "one box at most";
    EXPECT_EQ(h.W().net.InternetHosting, "N");
    EXPECT_EQ(LeagueFilesHash(h.league), h.filesBefore) << "no league file changed";
    if (c.Where == Stage::Caller) {
      EXPECT_TRUE(h.net.Listening) << "the host listens again";
    }
  }
}

// The places a LINEUP or a special-teams call (a kickoff, a punt) fills with a roster slot of a
// side: an empty roster slot, or a slot past the roster, never names a player; 0 (nobody) is
// taken where the place may wait empty (a formation's place, a coverage player, a kick
// returner behind the first, a special-teams role waiting for its refill), not for the first
// kick returner. A refused message changes nothing; a taken one is
// applied.
TEST(HostilePeer, APlaceThatNamesNoPlayerOfTheTeamIsRefused) {
  enum class Message { Lineup, Kickoff, Punt };
  constexpr int kReal = -1;       // a player of the side's team other than the one there now
  constexpr int kNoPlayer = 99;   // a roster slot that holds no player of the fixture's teams
  constexpr int kPastRoster = 100;
  struct Case {
    const char* Name;
    Message What;
    int Offset;  // the place in the message
    int Slot;
    const char* Refusal;  // "" when the message is taken
  };
  const char* const lineupNoPlayer = "The opponent's LINEUP message was refused: a lineup entry names slot 99, which holds no player of the team.";
  const Case cases[] = {
      {"a formation's place, empty", Message::Lineup, 20, 0, ""},
      {"a formation's place, an empty roster slot", Message::Lineup, 20, kNoPlayer, lineupNoPlayer},
      {"a formation's place, slot 100", Message::Lineup, 20, kPastRoster,
       "The opponent's LINEUP message was refused: a lineup entry names slot 100, which holds no player of the team."},
      {"a formation's place, a player", Message::Lineup, 20, kReal, ""},
      // A role left empty waits for the side's refill: the host's game keeps the one it holds.
      {"the kickoff kicker, empty", Message::Lineup, 345, 0, ""},
      {"the punt returner, empty", Message::Lineup, 342, 0, ""},
      {"the punt returner, an empty roster slot", Message::Lineup, 342, kNoPlayer,
       "The opponent's LINEUP message was refused: the punt returner names slot 99, which holds no player of the team."},
      {"the punt returner, a player", Message::Lineup, 342, kReal, ""},
      {"the kickoff kicker, an empty roster slot", Message::Lineup, 345, kNoPlayer,
       "The opponent's LINEUP message was refused: the kickoff kicker names slot 99, which holds no player of the team."},
      {"the kickoff kicker, a player", Message::Lineup, 345, kReal, ""},
      // A hurt returner's place is closed up from behind: the last ones may stand empty.
      {"the first kick returner, empty", Message::Lineup, 339, 0,
       "The opponent's LINEUP message was refused: a kick returner names no player."},
      {"the third kick returner, empty", Message::Lineup, 341, 0, ""},
      {"the second kick returner, an empty roster slot", Message::Lineup, 340, kNoPlayer,
       "The opponent's LINEUP message was refused: a kick returner names slot 99, which holds no player of the team."},
      {"a coverage player, empty", Message::Lineup, 5455, 0, ""},
      {"a coverage player, an empty roster slot", Message::Lineup, 5457, kNoPlayer,
       "The opponent's LINEUP message was refused: a coverage player names slot 99, which holds no player of the team."},
      {"a coverage player, slot 100", Message::Lineup, 5455, kPastRoster,
       "The opponent's LINEUP message was refused: a coverage player names slot 100, which holds no player of the team."},
      {"a coverage player, a player", Message::Lineup, 5456, kReal, ""},
      // The host's own deep man, as the client's kickoff names him for the host's side.
      {"the host's kick returner, empty", Message::Kickoff, 58, 0,
       "The opponent's KICKOFF message was refused: a kick returner names no player."},
      {"the host's kick returner, an empty roster slot", Message::Kickoff, 58, kNoPlayer,
       "The opponent's KICKOFF message was refused: a kick returner names slot 99, which holds no player of the team."},
      {"the host's kick returner, slot 100", Message::Kickoff, 58, kPastRoster,
       "The opponent's KICKOFF message was refused: a kick returner names slot 100, which holds no player of the team."},
      {"the host's kick returner, a player", Message::Kickoff, 58, kReal, ""},
      // The client punts and names the host's punt returner.
      {"the host's punt returner, an empty roster slot", Message::Punt, 64, kNoPlayer,
       "The opponent's PUNT message was refused: the punt returner names slot 99, which holds no player of the team."},
      {"the host's punt returner, a player", Message::Punt, 64, kReal, ""},
  };
  const auto holds = [](const Side& side, int slot) { return side.Players[slot].PlayerTeam == side.SideTeamNumber; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AttackedHost h(Stage::InGame);
    World& w = h.W();
    // The client coaches side 1: its lineup is side 1's, its kickoff names the host's side 2.
    const Side& side = w.sides[c.What == Message::Lineup ? 1 : 2];
    ASSERT_FALSE(holds(side, kNoPlayer)) << "the fixture's slot 99 is empty";
    std::string message;
    if (c.What == Message::Lineup) {
      message = BuildLineup(w, 1);
    } else {
      // The client's side kicks off (defends) or punts (has the ball).
      const bool kickoff = c.What == Message::Kickoff;
      w.game.GameSituation = kickoff ? "KICKOFF" : "PUNT";
      w.play.OffenseSide = kickoff ? 2 : 1;
      w.play.DefenseSide = kickoff ? 1 : 2;
      message = BuildSpecialTeamsCall(w);
    }
    const int there = static_cast<unsigned char>(message[c.Offset]);
    int slot = c.Slot;
    for (int p = 1; slot == kReal && p < kPlayersPerTeam; ++p) {
      if (p != there && holds(side, p)) slot = p;
    }
    ASSERT_GE(slot, 0);
    message[c.Offset] = static_cast<char>(slot);
    h.Send(message);
    const bool taken = *c.Refusal == '\0';
    EXPECT_EQ(h.Host().Connected(), taken) << h.Host().ClosedReason;
    if (taken) {
      EXPECT_TRUE(h.prompts.Shown().empty());
      if (c.What == Message::Kickoff) {
        EXPECT_EQ(w.sides[2].KickReturners[1], slot) << "both sides' kickoff players are taken";
        EXPECT_EQ(w.game.GameSituation, "KICKRETURN");
      } else if (c.What == Message::Punt) {
        EXPECT_EQ(w.sides[2].PuntReturner1, slot);
        EXPECT_EQ(w.game.GameSituation, "PUNTRETURN");
      } else if (c.Offset == 345) {
        EXPECT_EQ(w.sides[1].KickoffKicker, slot == 0 ? there : slot);
      } else if (c.Offset == 342) {
        EXPECT_EQ(w.sides[1].PuntReturner1, slot == 0 ? there : slot);
      } else if (c.Offset == 20) {
        EXPECT_EQ(w.sides[1].OffenseLineups[1][1], slot);
      } else if (c.Offset >= 339 && c.Offset <= 341) {
        EXPECT_EQ(w.sides[1].KickReturners[c.Offset - 338], slot);
      } else {
        EXPECT_EQ(w.sides[1].StCoveragePlayers[c.Offset - 5454], slot);
      }
    } else {
      EXPECT_EQ(h.prompts.Shown().size(), 1u);
      EXPECT_EQ(h.Host().ClosedReason, c.Refusal);
      EXPECT_NE(h.Told().find(c.Refusal), std::string::npos) << h.Told();
    }
    EXPECT_EQ(LeagueFilesHash(h.league), h.filesBefore) << "no league file changed";
  }
}

// A lineup that names nobody but in one place: refused at its first role, the side's lineups
// as they were.
TEST(HostilePeer, ALineupOfNobodyIsRefused) {
  AttackedHost h(Stage::InGame);
  World& w = h.W();
  std::string lineup = BuildLineup(w, 1);
  const int kicker = w.sides[1].KickoffKicker;
  for (int offset = 20; offset <= 352; ++offset) {
    if (offset != 344 && offset != 349 && offset != 350) lineup[offset] = 0;
  }
  lineup[20] = static_cast<char>(kicker);
  const auto before = w.sides[1].OffenseLineups;
  h.Send(lineup);
  EXPECT_FALSE(h.Host().Connected());
  EXPECT_EQ(h.Host().ClosedReason, "The opponent's LINEUP message was refused: a kick returner names no player.");
  EXPECT_EQ(w.sides[1].OffenseLineups, before);
  EXPECT_EQ(w.sides[1].KickoffKicker, kicker);
  EXPECT_EQ(LeagueFilesHash(h.league), h.filesBefore) << "no league file changed";
}

// A caller has 30 seconds to name itself, and a message 30 seconds to arrive whole once it has
// begun: a second less is waited out; the window then says why the caller went.
TEST(HostilePeer, TheCallersTimeLimitsAreThirtySeconds) {
  {
    AttackedHost h(Stage::Caller);
    EXPECT_FALSE(h.net.Listening) << "one caller at a time";
    h.Wait(29);
    EXPECT_TRUE(h.Host().Connected());
    h.Wait(1);
    EXPECT_FALSE(h.Host().Connected());
    EXPECT_TRUE(h.net.Listening);
    EXPECT_TRUE(h.hostForm.Visible);
    EXPECT_NE(h.hostForm.MESSAGELabel.Caption.find("did not name itself within 30 seconds"), std::string::npos);
    // The next caller is heard.
    LoopbackPair& next = h.net.Call();
    next.ClientEnd().Send(FrameMessage("HERE IS MY NAME", "Second"));
    next.Pump();
    EXPECT_TRUE(h.hostForm.ACCEPTCommand.Enabled);
    EXPECT_EQ(h.hostForm.MESSAGELabel.Caption, " 'Second' would like to join a game session. ");
  }
  {
    // Once named, a message begun has 30 seconds from its first character.
    AttackedHost h(Stage::Accepted);
    h.Wait(10);
    h.Send(FrameMessage("REQUEST-EXE-DATE").substr(0, 19));
    h.Wait(30);
    EXPECT_TRUE(h.Host().Connected()) << "30 seconds from the message's beginning, not the connection's";
    h.Wait(1);
    EXPECT_FALSE(h.Host().Connected());
    ASSERT_EQ(h.prompts.Shown().size(), 1u);
    EXPECT_NE(h.prompts.Shown()[0].Text.find("The opponent did not finish a message within 30 seconds."), std::string::npos);
  }
  {
    // A message that arrives whole in time, in pieces, is taken; the next one's clock starts
    // with its own first character.
    AttackedHost h(Stage::Accepted);
    const std::string chat = Chat("slow but whole");
    h.Send(chat.substr(0, 40) );
    h.Wait(29);
    h.Send(chat.substr(40) + chat.substr(0, 10));
    h.Wait(30);
    EXPECT_TRUE(h.Host().Connected()) << h.Host().ClosedReason;
    EXPECT_EQ(h.Host().ChatLines.back(), "Opp>slow but whole");
    h.Wait(1);
    EXPECT_FALSE(h.Host().Connected());
  }
  {
    // A named caller waits for the person as long as it takes.
    AttackedHost h(Stage::Caller);
    h.Send(FrameMessage("HERE IS MY NAME", "Patient"));
    h.Wait(600);
    EXPECT_TRUE(h.Host().Connected());
    EXPECT_TRUE(h.hostForm.ACCEPTCommand.Enabled);
  }
}

// What waits to be sent to a peer is bounded: 1 MiB, past which the peer is dropped and
// nothing more is queued for it.
TEST(HostilePeer, WhatWaitsForAPeerIsBoundedAtOneMebibyte) {
  AttackedHost h(Stage::Accepted);
  h.caller->StopReading(false);
  std::size_t most = 0;
  for (int i = 0; i < 20000 && h.Host().Connected(); ++i) {
    h.caller->ClientEnd().Send(FrameMessage("REQUEST-EXE-DATE"));
    h.caller->Pump();
    most = std::max(most, h.caller->WaitingFor(false));
    h.W().services.HeadlessClock.RunPosted();
  }
  EXPECT_FALSE(h.Host().Connected());
  EXPECT_LE(most, (std::size_t{1} << 20) + 70);
  EXPECT_GT(most, (std::size_t{1} << 20) - 70);
}

// Chat in the connection's single-byte text: the program's own letters above the ASCII range
// (a curly apostrophe, a dash, the euro sign) pass; only control characters are refused.
TEST(HostilePeer, ChatCarriesTheSingleByteTextAndRefusesOnlyControlCharacters) {
  struct Case {
    const char* Name;
    std::string Text;
    bool Taken;
  };
  const Case cases[] = {
      {"curly apostrophe, dash and euro", "It\x92s 5\x80 \x96 cheap", true},
      {"accented letters", "Caf\xE9 d\xE9j\xE0 vu", true},
      {"a tab", "a\tb", false},
      {"delete", "a\x7f", false},
      {"an undefined byte of the code page (a C1 control)", "a\x81", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AttackedHost h(Stage::Accepted);
    h.Send(Chat(c.Text));
    EXPECT_EQ(h.Host().Connected(), c.Taken) << h.Host().ClosedReason;
    if (c.Taken) {
      ASSERT_FALSE(h.Host().ChatLines.empty());
      EXPECT_EQ(h.Host().ChatLines.back(), "Opp>" + c.Text);
    }
  }
}

// A peer opens one box at a time: a message refused while the version's box is on the screen
// is told once that box has been answered, not over it.
class NestingPrompter final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
    ++depth_;
    Most = std::max(Most, depth_);
    Texts.push_back(text);
    if (WhileShown) {
      auto act = std::move(WhileShown);
      WhileShown = nullptr;
      act();
    }
    --depth_;
    return MsgOk;
  }
  std::function<void()> WhileShown;
  std::vector<std::string> Texts;
  int Most = 0;

 private:
  int depth_ = 0;
};

TEST(HostilePeer, APeerOpensOneBoxAtATime) {
  AttackedHost h(Stage::Accepted);
  NestingPrompter boxes;
  h.W().services.Prompt = &boxes;
  ASSERT_TRUE(h.Host().RequestVersion());
  boxes.WhileShown = [&h] { h.Send(FrameMessage("OPPONENT-EXE-DATE", LeftAlign("Twice", 50))); };
  h.Send(FrameMessage("OPPONENT-EXE-DATE", LeftAlign("Build 7", 50)));
  EXPECT_FALSE(h.Host().Connected());
  EXPECT_EQ(boxes.Most, 1) << "no box over another";
  ASSERT_EQ(boxes.Texts.size(), 2u);
  EXPECT_EQ(boxes.Texts[0], "Your Game File: Version\r\rYour Opponent: Build 7");
  EXPECT_NE(boxes.Texts[1].find("OPPONENT-EXE-DATE was not expected now"), std::string::npos);
}

// The chat's rate bound: 1,000 lines at once, however long the session was idle before, and
// after that allowance 100 lines a second. One line past either is a flood: the peer is dropped.
TEST(HostilePeer, ChatTakes1000LinesAtOnceThen100ASecond) {
  struct Case {
    const char* Name;
    int IdleSeconds;  // before the first lines
    int First;        // lines sent at once
    int Seconds;      // then waited
    int Then;         // lines sent at once after the wait
    bool Taken;
  };
  const Case cases[] = {
      {"idle, then the whole allowance", 5, 1000, 0, 0, true},
      {"idle, then one line past the allowance", 5, 1001, 0, 0, false},
      {"the allowance, then a second's 100 lines", 5, 1000, 1, 100, true},
      {"the allowance, then 101 lines in one second", 5, 1000, 1, 101, false},
      {"the allowance, then three seconds' 300 lines", 0, 1000, 3, 300, true},
      {"the allowance, then 301 lines in three seconds", 0, 1000, 3, 301, false},
  };
  const auto flood = [](AttackedHost& h, int lines) {
    if (lines == 0) return;
    std::string text;
    for (int i = 0; i < lines; ++i) text += Chat("line " + std::to_string(i));
    h.Send(text, 4096);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    AttackedHost h(Stage::Accepted);
    h.Wait(c.IdleSeconds);
    flood(h, c.First);
    h.Wait(c.Seconds);
    flood(h, c.Then);
    EXPECT_EQ(h.Host().Connected(), c.Taken) << h.Host().ClosedReason;
    if (!c.Taken) {
      EXPECT_NE(h.Told().find("faster than they can be read"), std::string::npos) << h.Told();
    }
  }
}

// The chat keeps its last 500 lines. The next session's own lines start afresh (the bound is a
// connection's), while the chat window keeps the run's conversation: the earlier session's
// lines stay, the next one's follow them.
TEST(HostilePeer, ChatKeepsItsLast500LinesAndTheWindowKeepsTheRunsConversation) {
  AttackedHost h(Stage::Accepted);
  ChatForm chat(h.play);
  h.play.ChatLineAdded = [&chat](const Session& s, const std::string& line) { chat.AddLine(s, line); };
  chat.Refresh();
  for (int second = 0; second < 10; ++second) {
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += Chat("line " + std::to_string(second * 60 + i));
    h.Send(lines, 1000);
    h.Wait(1);
  }
  ASSERT_TRUE(h.Host().Connected()) << h.Host().ClosedReason;
  ASSERT_EQ(h.Host().ChatLines.size(), 500u);
  EXPECT_EQ(h.Host().ChatLines.front(), "Opp>line 100");
  EXPECT_EQ(h.Host().ChatLines.back(), "Opp>line 599");
  chat.Refresh();
  ASSERT_EQ(chat.ChatList.size(), 500u);
  EXPECT_EQ(chat.ChatList.back(), "Opp>line 599");
  EXPECT_EQ(chat.SelectedLine, 499);

  // The caller leaves; the next caller's session holds none of the first one's lines, the
  // window all of them.
  h.caller->Drop(false);
  h.hostForm.Form_Load();
  LoopbackPair& next = h.net.Call();
  next.ClientEnd().Send(FrameMessage("HERE IS MY NAME", "Next"));
  next.Pump();
  h.hostForm.ACCEPTCommand_Click();
  EXPECT_TRUE(h.Host().ChatLines.empty());
  chat.Refresh();
  ASSERT_EQ(chat.ChatList.size(), 500u);
  EXPECT_EQ(chat.ChatList.back(), "Opp>line 599");
  next.ClientEnd().Send(Chat("hello again"));
  next.Pump();
  chat.Refresh();
  ASSERT_EQ(chat.ChatList.size(), 500u);
  EXPECT_EQ(chat.ChatList.front(), "Opp>line 101");
  EXPECT_EQ(chat.ChatList.back(), "Opp>hello again");
}

}  // namespace
}  // namespace tf::net
