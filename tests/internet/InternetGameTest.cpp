// A whole internet game in one test: the host runs a seeded game of the fixture league, the
// client (a second world, the same league) takes the hand-over over a loopback connection and
// calls the visitors' plays from its own screens by a script; the host lets the computer
// coach the home team. The host's game must be the headless game given the same calls, and
// the client must show every play the host shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/Golden.h"
#include "fixtures/LeagueFixture.h"
#include "game/rules/RulesWorld.h"
#include "internet/LeagueBytes.h"
#include "internet/MessagePatch.h"
#include "internet/NetGameSteps.h"
#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "game/narration/LineBuffer.h"
#include "internet/CallMessages.h"
#include "internet/DialogMessages.h"
#include "internet/Connection.h"
#include "internet/GameMessages.h"
#include "internet/HostCalls.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "internet/StatsUpdate.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf::net {
namespace {

const test::LeagueFixture& NetLeague() {
  static const test::LeagueFixture league;
  return league;
}

constexpr int kClientSide = 1;  // the client coaches the visitors
constexpr std::uint64_t kSeed = 11;
constexpr int kStepLimit = 4000;

// The headless game's waits: each takes what the tape says came at that wait of the
// connected game and applies it to the game as the host's session does.
class TapePacer final : public Pacer {
 public:
  TapePacer(World& w, const std::vector<std::string>& tape) : w_(w), tape_(tape) {}
  void Pause(int) override {}
  void Pump() override {
    if (at_ >= tape_.size() || tape_[at_] != LinkPacer::kWaitStart) {
      ADD_FAILURE() << "the games part ways at wait " << at_;
      at_ = tape_.size();
      return;
    }
    ++at_;
    while (at_ < tape_.size() && tape_[at_] != LinkPacer::kWaitEnd) {
      if (tape_[at_] == LinkPacer::kWaitStart) {
        Pump();
        continue;
      }
      const std::string message = tape_[at_++];
      const std::string kind = RTrim(message.substr(0, kKindWidth));
      if (kind == "CLIENT-RECEIVED-PBP") {
        w_.net.ClientReceivedPbp = 1;
      } else if (kind == "CLIENT-VIEWED-PBP") {
        w_.net.ClientViewedPbp = 1;
      } else if (kind != "GAMEREADY" && kind != "CHAT") {
        ++Applied;
        ApplyClientMessage(w_, kind, message, [](const std::string&) {});
      }
    }
    ++at_;
  }
  bool WaitUntil(const std::function<bool()>& done) override {
    Pump();
    return done();
  }
  bool AtEnd() const { return at_ >= tape_.size(); }
  int Applied = 0;

 private:
  World& w_;
  const std::vector<std::string>& tape_;
  std::size_t at_ = 0;
};

// A machine's screens: the narration lines it showed, and its dialogs answered by the test.
class NotingView final : public HeadlessGameView {
 public:
  // The host's game window sends the scoreboard with each repaint.
  void RefreshGameScreen(World& w) override {
    if (Host && w.net.InternetHosting == "Y") w.services.Peer->SendScoreboard(w);
  }
  void ShowNarrationLine(World& w, int line) override {
    Lines.push_back(std::to_string(w.game.PlayCount) + "|" + std::string(RTrimView(LineView(w, line))));
  }
  void ShowWindow(World& w, EngineWindow window) override {
    if (OnShow) OnShow(w, window);
  }
  void HideWindow(World&, EngineWindow window) override { Hidden.push_back(window); }
  void ShowCoverPanel(World&, const std::string& caption) override { Cover = caption; }
  void HideCoverPanel(World&) override { Cover.clear(); }
  bool CoverPanelShown(World&) override { return !Cover.empty(); }

  std::string Cover;  // the cover's caption while it stands
  std::vector<std::string> Lines;
  std::vector<EngineWindow> Hidden;
  std::function<void(World&, EngineWindow)> OnShow;
  bool Host = false;
};

// The host's send points of the headless game: every message is built (the building sets
// what the Parts have the host set in its own state while sending) and goes nowhere.
class NowherePeer final : public HeadlessPeerLink {
 public:
  void SendPlayBox(World& w) override { BuildPlayBox(w); }
  void ShowInternetTurnStatus(World& w) override { ShowTurnStatus(w); }
  void SendScoreboard(World& w) override { BuildScoreboard(w); }
  void SendPlayByPlay(World& w) override { BuildPlayByPlay(w); }
};

// The host's side is the computer's; both sides human as the hand-over leaves them, then the
// host's person lets the computer coach his team.
// The host's modal dialog waits, processing the connection, until its answer closes it.
void WaitModal(Pacer& pacer, const NotingView& view, const World& w) {
  const std::size_t hidden = view.Hidden.size();
  for (int i = 0; i < 100 && view.Hidden.size() == hidden && w.net.InternetHosting == "Y"; ++i) pacer.Pump();
}

// The loop both games run: the host's steps, and at the client's turns the client's person
// (nothing in the headless game, whose tape brings his messages).
bool PlayHostGame(World& h, Pacer& pacer, const std::function<void()>& clientTurn) {
  SetPlayBox(h);
  pacer.Pump();
  for (int step = 0; step < kStepLimit && h.net.InternetHosting == "Y"; ++step) {
    if (h.game.GameSituation == "GAMEDONE") return true;
    pacer.Pump();
    if (h.net.InternetMyTurn == 0) {
      clientTurn();
      pacer.Pump();
    } else if (!HostStep(h)) {
      ADD_FAILURE() << "nobody can act in " << h.game.GameSituation;
      return false;
    }
  }
  return h.game.GameSituation == "GAMEDONE";
}

struct NetGame {
  NetGame() {
    World& h = host.World();
    World& c = *client;
    test::OpenForInstantGames(c);
    c.services.Prompt = &clientPrompts;
    c.program.BBsetup.ScreenName = "Remote Coach";
    h.services.Pace = &hostPacer;
    c.services.Pace = &clientPacer;
    h.services.View = &hostView;
    c.services.View = &clientView;
    hostView.Host = true;
    // The launcher readies the game (the autoplay set-up the driver stands in for), then the
    // session is on and the side choice hands the game over.
    host.Prepare(kSeed);
    HandOverAfterHandshake(link, hostSession, clientSession, h, c, hostPeer, clientPeer, kClientSide);
    MarkHosting(h, kClientSide, "C");
    link.Pump();
    hostView.OnShow = [this](World& w, EngineWindow window) {
      if (ClientAnswers(w, window)) WaitModal(hostPacer, hostView, w);
    };
    // The client's person receives when he won the toss, and calls no timeout on defence.
    clientView.OnShow = [this](World& w, EngineWindow window) {
      if (!ClientAnswers(w, window)) return;
      Act(window == EngineWindow::CoinToss ? FrameMessage("CLIENTCOIN-RECEIVE") : FrameMessage("DEFENSE-TIMEOUT", "N"));
    };
    hostSession.Taken = [this](const std::string& m) { Tape.push_back(m); };
  }

  void Act(const std::string& message) {
    clientSession.SendMessage(message);
    ++ClientMessages;
  }

  bool Play() {
    World& c = *client;
    return PlayHostGame(host.World(), hostPacer, [this, &c] {
      EXPECT_EQ(c.game.GameSituation, host.World().game.GameSituation) << "the client's box is the host's";
      EXPECT_EQ(c.net.InternetMyTurn, 1) << c.game.GameSituation;
      for (const std::string& m : ClientCalls(c)) Act(m);
    });
  }

  test::HeadlessGame host{NetLeague(), {.Seed = kSeed, .DisplayOn = true}};
  std::unique_ptr<World> client = NetLeague().MakeWorld();
  LoopbackPair link;
  std::vector<std::string> Tape;
  LinkPacer hostPacer{link, &Tape};
  LinkPacer clientPacer{link, nullptr};
  NotingView hostView, clientView;
  ScriptedPrompter clientPrompts;
  Session hostSession{host.World(), End::Host};
  Session clientSession{*client, End::Client};
  SessionPeerLink hostPeer{hostSession};
  SessionPeerLink clientPeer{clientSession};
  int ClientMessages = 0;
};

// The same game with no connection: what the client sent applied where it came.
std::uint64_t HeadlessWithCalls(const std::vector<std::string>& tape, std::string& endSituation, int& applied) {
  test::HeadlessGame game{NetLeague(), {.Seed = kSeed, .DisplayOn = true}};
  World& h = game.World();
  NotingView view;
  view.Host = true;
  NowherePeer peer;
  TapePacer pacer(h, tape);
  h.services.View = &view;
  h.services.Peer = &peer;
  h.services.Pace = &pacer;
  view.OnShow = [&](World& w, EngineWindow window) {
    if (ClientAnswers(w, window)) WaitModal(pacer, view, w);
  };
  game.Prepare(kSeed);
  MarkHosting(h, kClientSide, "C");
  BuildGameComing(h);
  PlayHostGame(h, pacer, [] {});
  endSituation = h.game.GameSituation.Str();
  EXPECT_TRUE(pacer.AtEnd()) << "every message was applied";
  applied = pacer.Applied;
  return test::GameDigest(h);
}

TEST(InternetGame, TheHostsGameIsTheHeadlessGameAndTheClientShowsEveryPlay) {
  NetGame net;
  const bool played = net.Play();
  ASSERT_TRUE(played) << net.hostSession.ClosedReason << net.clientSession.ClosedReason << " in "
                      << net.host.World().game.GameSituation << " after " << net.ClientMessages
                      << " client messages, period " << net.host.World().play.Quarter;
  const World& h = net.host.World();
  EXPECT_TRUE(net.hostSession.Connected());
  EXPECT_GT(net.ClientMessages, 50);

  std::string endSituation;
  int applied = 0;
  EXPECT_EQ(test::GameDigest(h), HeadlessWithCalls(net.Tape, endSituation, applied))
      << "the connection changed the host's game";
  EXPECT_EQ(endSituation, "GAMEDONE");
  EXPECT_GE(applied, net.ClientMessages) << "the calls and the client's own lineups";

  // The client showed each play's lines as the host showed them, and its scoreboard ended
  // where the host's did.
  // The plays' lines as each screen showed them. A narration line travels in 60 characters,
  // so a longer one arrives cut; the host's timeout announcements (and the line a timeout
  // shows again) are no plays and do not travel.
  auto plays = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      if (line.find(" calls time") != std::string::npos) continue;
      const std::string cut = RTrim(line.substr(0, line.find('|') + 1 + 60));
      if (out.empty() || out.back() != cut) out.push_back(cut);
    }
    return out;
  };
  const std::vector<std::string> hostLines = plays(net.hostView.Lines);
  const std::vector<std::string> clientLines = plays(net.clientView.Lines);
  EXPECT_GT(hostLines.size(), 1000u);
  EXPECT_EQ(clientLines.size(), hostLines.size());
  for (std::size_t i = 0; i < std::min(clientLines.size(), hostLines.size()); ++i) {
    ASSERT_EQ(clientLines[i], hostLines[i]) << "line " << i;
  }
  const World& c = *net.client;
  EXPECT_EQ(c.game.Score[1], h.game.Score[1]);
  EXPECT_EQ(c.game.Score[2], h.game.Score[2]);
  EXPECT_EQ(c.game.GameOverFlag, "Y") << "GAMEDONE ended the client's game";
  std::string text;
  for (const std::string& line : clientLines) text += line + "\n";
  test::ExpectGolden("internet/ClientPlays.txt", text);
}

// ---- the client's refusals ------------------------------------------------------------------

// A client that has taken a game from a prepared host game; the test writes the host's
// messages.
struct ClientInGame {
  // `beforeHandOver` changes the host's prepared game before it goes over.
  explicit ClientInGame(const std::function<void(World&)>& beforeHandOver = {}) {
    World& h = host.World();
    host.Prepare(3);
    if (beforeHandOver) beforeHandOver(h);
    h.net.InternetClientSide = kClientSide;
    h.net.InternetHostSide = 3 - kClientSide;
    World& c = *client;
    test::OpenForInstantGames(c);
    c.services.Prompt = &prompts;
    c.services.View = &view;
    session.StartCall(link.TakeClientEnd());
    Send(FrameMessage("ID-REQUEST") + FrameMessage("CALLACCEPTED") + BuildGameComing(h));
    EXPECT_EQ(session.CurrentPhase(), Phase::ClientInGame) << session.ClosedReason;
  }
  void Send(const std::string& message, std::size_t piece = 0) {
    link.HostEnd().Send(message);
    link.Pump(piece);
  }
  // What a refused message must not change: the game, the lineups, the two teams' plans.
  std::string State() {
    const World& c = *client;
    std::string s = std::to_string(test::GameDigest(c)) + c.game.GameSituation.Str() + std::to_string(c.play.OffenseSide);
    for (int side = 1; side <= 2; ++side) {
      const Side& sd = c.sides[side];
      s.append(reinterpret_cast<const char*>(&sd.OffenseLineups), sizeof sd.OffenseLineups);
      s.append(reinterpret_cast<const char*>(&sd.DefenseLineups), sizeof sd.DefenseLineups);
      const GamePlanRecord& plan = c.league.GamePlans[sd.SideTeamNumber];
      s.append(reinterpret_cast<const char*>(&plan), sizeof plan);
    }
    return s;
  }
  test::HeadlessGame host{NetLeague(), {.Seed = 3}};
  std::unique_ptr<World> client = NetLeague().MakeWorld();
  LoopbackPair link;
  Session session{*client, End::Client};
  ScriptedPrompter prompts;
  NotingView view;
};

TEST(ClientGame, TheHandOverInstallsTheHostsGameWithoutItsPasswords) {
  test::HeadlessGame host{NetLeague(), {.Seed = 3}};
  World& h = host.World();
  host.Prepare(3);
  h.net.InternetClientSide = 2;
  h.net.InternetHostSide = 1;
  const int team1 = h.sides[1].SideTeamNumber;
  CoachRecord& coach = h.league.CoachRecords[team1];
  coach.CoachPassword.Set("SECRET");
  coach.CoachPasswordOn = 1;
  coach.PasswordHashTag[0] = 'T';
  coach.PasswordHash[3] = 0x5a;
  h.sides[2].OffenseLineups[4][7] = 150;
  h.game.ScoringPlayCount = 45;
  for (int n = 1; n <= 45; ++n) h.game.ScoringSummaryLines[n] = "Line " + std::to_string(n);
  const std::string game = BuildGameComing(h);
  ASSERT_EQ(game.size(), 251862u);
  EXPECT_EQ(game.find("SECRET"), std::string::npos) << "no password leaves the host";
  EXPECT_EQ(h.sides[2].OffenseLineups[4][7], 0) << "an entry past the roster is cleared on the host too";
  EXPECT_EQ(static_cast<unsigned char>(game[72]), 45);
  EXPECT_EQ(game[3429 + 22 * 3 + 2 * 6 + 1], 0) << "side 2's formation 4, slot 7";

  std::unique_ptr<World> c = NetLeague().MakeWorld();
  test::OpenForInstantGames(*c);
  NotingView view;
  c->services.View = &view;
  LoopbackPair link;
  Session client{*c, End::Client};
  client.StartCall(link.TakeClientEnd());
  link.HostEnd().Send(FrameMessage("ID-REQUEST") + FrameMessage("CALLACCEPTED") + game);
  link.Pump(4096);
  ASSERT_EQ(client.CurrentPhase(), Phase::ClientInGame) << client.ClosedReason;
  const CoachRecord& got = c->league.CoachRecords[team1];
  EXPECT_EQ(Trim(got.CoachPassword.Get()), "");
  EXPECT_EQ(got.CoachPasswordOn, 0);
  EXPECT_EQ(got.PasswordHashTag[0], 0);
  EXPECT_EQ(got.PasswordHash[3], 0);
  EXPECT_EQ(c->net.InternetClientSide, 2);
  EXPECT_EQ(c->net.InternetHostSide, 1);
  EXPECT_EQ(c->net.InternetClientConnected, "Y");
  EXPECT_EQ(c->sides[1].SideCoachType, "H");
  EXPECT_EQ(c->sides[2].SideCoachType, "H");
  EXPECT_EQ(c->game.ScoringPlayCount, 45);
  EXPECT_EQ(c->game.ScoringSummaryLines[40], "Line 40");
  EXPECT_EQ(c->game.ScoringSummaryLines[41], "") << "lines past 40 stay behind";
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    EXPECT_EQ(std::memcmp(&c->sides[1].Players[slot], &h.sides[1].Players[slot], sizeof(PlayerRecord)), 0) << slot;
  }
  EXPECT_EQ(c->sides[2].PlayerDisplayName[5], h.sides[2].PlayerDisplayName[5]);
}

// The host's weather reaches the client with the hand-over, the WEATHER message and each play's
// UPDATE, as its precipitation and its rain and snow levels, without its picture: the client's
// picture is the one they give (it showed the sun under "Heavy Rain").
TEST(ClientGame, TheWeatherPictureIsTheOneTheHostsWeatherGives) {
  enum class Carrier { HandOver, Weather, Update };
  struct Case {
    const char* Name;
    Carrier By;
    const char* Precipitation;
    int Rain;
    int Snow;
    int Picture;
  };
  const Case cases[] = {
      {"heavy rain", Carrier::Weather, "Heavy Rain", 5, 0, 6},
      {"rain", Carrier::Weather, "Rain", 3, 0, 5},
      {"light rain", Carrier::Weather, "Light Rain", 1, 0, 4},
      {"light snow", Carrier::Weather, "Light Snow", 0, 1, 7},
      {"snow", Carrier::Weather, "Snow", 0, 3, 8},
      {"heavy snow", Carrier::Weather, "Heavy Snow", 0, 6, 9},
      // The rain's picture stands while the text still reads "None" (a change of the weather).
      {"rain under \"None\"", Carrier::Weather, "None", 2, 0, 5},
      {"snow under \"None\"", Carrier::Weather, "None", 0, 4, 8},
      {"dry", Carrier::Weather, "None", 0, 0, 0},
      {"a dome", Carrier::Weather, "Dome", 0, 0, 0},
      {"heavy rain at the hand-over", Carrier::HandOver, "Heavy Rain", 4, 0, 6},
      {"rain after a play", Carrier::Update, "Rain", 3, 0, 5},
      {"dry after a play", Carrier::Update, "None", 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    const auto weather = [&k](World& h) {
      h.game.GamePrecipitation = k.Precipitation;
      h.game.RainLevel = k.Rain;
      h.game.SnowLevel = k.Snow;
      // The host's own picture is drawn: a cloud, which the messages do not carry.
      h.game.WeatherIconIndex = 2;
    };
    ClientInGame g(k.By == Carrier::HandOver ? weather : std::function<void(World&)>{});
    World& c = *g.client;
    if (k.By != Carrier::HandOver) {
      // The client showed another picture before (a cloud: the dry rows clear it).
      c.game.WeatherIconIndex = 1;
      weather(g.host.World());
      g.Send(k.By == Carrier::Weather ? BuildWeather(g.host.World()) : BuildStatsUpdate(g.host.World()));
    }
    ASSERT_TRUE(g.session.Connected()) << g.session.ClosedReason;
    EXPECT_EQ(c.game.GamePrecipitation, k.Precipitation);
    EXPECT_EQ(c.game.WeatherIconIndex, k.Picture);
  }
}

// The play box turns the light: the machine whose side acts calls, the other waits.
TEST(ClientGame, ThePlayBoxGivesTheTurnToTheSideThatActs) {
  struct Case {
    const char* Situation;
    int Offense;
    int ClientTurn;  // InternetMyTurn on the client (side 1)
    const char* Opened;  // the client's situation after the box
  };
  const Case cases[] = {
      {"GAMESTART-1", 1, 1, "GAMESTART-1"}, {"GAMESTART-2", 1, 0, "GAMESTART-2"}, {"COINTOSS", 1, 0, "COINTOSS"},
      {"OFFENSE", 1, 1, "OFFENSE"},         {"OFFENSE", 2, 0, "OFFENSE"},         {"DEFENSE", 2, 1, "DEFENSE"},
      {"KICKOFF", 2, 1, "KICKOFF"},         {"KICKOFF", 1, 0, "KICKOFF"},         {"PUNTRETURN", 2, 1, "PUNTRETURN"},
      {"NOSUCHBOX", 1, 1, "OFFENSE"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.Situation) + " offence " + std::to_string(k.Offense));
    ClientInGame g;
    World& h = g.host.World();
    h.game.GameSituation = k.Situation;
    h.play.OffenseSide = k.Offense;
    h.play.DefenseSide = 3 - k.Offense;
    h.play.SideCoverageType[1] = "NONE";
    h.game.AudiblesLeft[1] = 12;
    h.game.AudiblesLeft[2] = 0;
    g.client->game.AudiblesLeft[1] = 3;
    g.client->game.AudiblesLeft[2] = 3;
    g.Send(BuildPlayBox(h), 500);
    ASSERT_TRUE(g.session.Connected()) << g.session.ClosedReason;
    EXPECT_EQ(g.client->game.GameSituation, k.Opened);
    EXPECT_EQ(g.client->net.InternetMyTurn, k.ClientTurn);
    // The light and the cover say whose call it is.
    EXPECT_EQ(g.client->net.MessageShapeVisible, 1);
    EXPECT_EQ(g.client->net.MessageShapeColor, k.ClientTurn == 1 ? kStatusGreen : kStatusRed);
    EXPECT_EQ(g.view.Cover, k.ClientTurn == 1 ? "" : " Your opponent is calling a play.. ");
    EXPECT_EQ(g.client->play.SideCoverageType[1], "MAN") << "a coverage type not MAN or ZONE is MAN";
    EXPECT_EQ(g.client->game.AudiblesLeft[1], 3) << "12 audibles left is not taken";
    EXPECT_EQ(g.client->game.AudiblesLeft[2], 0) << "0 is";
  }
  // No box once the game is over.
  ClientInGame g;
  g.host.World().game.GameOverFlag = "Y";
  EXPECT_EQ(BuildPlayBox(g.host.World()), "");
}

// A called play puts the cover up on the client: while the host calls, or, after the client's
// defence or return call (the last before the host runs the play), while the host views the
// result; a call made while the cover stands is not dispatched.
TEST(ClientGame, ACalledPlayCoversTheClientsPanels) {
  struct Case {
    const char* Situation;
    const char* Cover;
  };
  const Case cases[] = {
      {"DEFENSE", " Your opponent is viewing the play result.. "},
      {"PUNTRETURN", " Your opponent is viewing the play result.. "},
      {"KICKRETURN-2", " Your opponent is viewing the play result.. "},
      {"OFFENSE", " Your opponent is calling a play.. "},
      {"PUNT", " Your opponent is calling a play.. "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Situation);
    ClientInGame g;
    World& c = *g.client;
    c.game.GameSituation = k.Situation;
    c.play.EstimatingPlay = 1;
    DispatchCalledPlay(c);
    EXPECT_EQ(g.view.Cover, k.Cover);
    EXPECT_EQ(c.play.EstimatingPlay, 0);
    // Under the cover a second call goes nowhere.
    c.play.EstimatingPlay = 1;
    DispatchCalledPlay(c);
    EXPECT_EQ(c.play.EstimatingPlay, 1);
  }
}

struct ClientRefusal {
  const char* Name;
  std::function<std::string(World& host)> Message;
  bool DropAfter = false;
};

TEST(ClientGame, AFailingMessageFromTheHostClosesTheConnectionAndChangesNothing) {
  const ClientRefusal cases[] = {
      {"a second game", [](World& h) { return BuildGameComing(h); }},
      {"a kind only the client sends", [](World&) { return FrameMessage("GAMEREADY"); }},
      {"an unknown kind", [](World&) { return PadKind("HELLO") + std::string(60, ' '); }},
      {"a box with both sides on offence", [](World& h) { return Patched(BuildPlayBox(h), 46, h.play.OffenseSide); }},
      {"a box with a side 3", [](World& h) { return Patched(BuildPlayBox(h), 45, 3); }},
      {"a box with a lineup entry past the roster", [](World& h) { return Patched(BuildPlayBox(h), 60, char(150)); }},
      {"a box with a kick returner past the roster", [](World& h) { return Patched(BuildPlayBox(h), 688, char(101)); }},
      {"a box with a formation past 16", [](World& h) { return Patched(BuildPlayBox(h), 48, 17); }},
      {"a box with a control character in its situation", [](World& h) { return Patched(BuildPlayBox(h), 22, '\n'); }},
      {"a scoreboard in period 200", [](World& h) { return Patched(BuildScoreboard(h), 20, char(200)); }},
      {"a scoreboard with 12 timeouts", [](World& h) { return Patched(BuildScoreboard(h), 32, 12); }},
      {"a lineup with a slot past 11", [](World& h) { return Patched(BuildLineup(h, 2), 400, 12); }},
      {"a lineup entry past the roster", [](World& h) { return Patched(BuildLineup(h, 2), 25, char(101)); }},
      // Slot 100 holds no player of the fixture's teams.
      {"a lineup naming a slot that holds no player of the team",
       [](World& h) { return Patched(BuildLineup(h, 2), 25, char(kPlayersPerTeam)); }},
      {"a kicker from a slot that holds no player of the team",
       [](World& h) { return Patched(BuildLineup(h, 2), 345, char(kPlayersPerTeam)); }},
      {"a play with a carrier past the roster", [](World& h) { return Patched(BuildPlayByPlay(h), 4246, char(120)); }},
      // The route's field is 12 characters wide; the game holds a route of at most 8.
      {"a play whose route is longer than a route can be",
       [](World& h) { return BuildPlayByPlay(h).replace(4110, 12, "SLANTANDGO  "); }},
      {"a play's crowd level that is no number",
       [](World& h) {
         h.narration.PbpLineCount = 1;
         std::string m = BuildPlayByPlay(h);
         for (int i = 3126; i < 3134; ++i) m[static_cast<std::size_t>(i)] = char(0xff);
         return m;
       }},
      {"a kick update for side 0", [](World&) { return FrameMessage("UPDATESPECIAL", std::string(1, 7) + std::string(1, 0)); }},
      {"an injury on slot 150", [](World&) { return FrameMessage("SPECIAL-INJURY", "1502"); }},
      {"a coin toss won by side 7", [](World&) { return FrameMessage("COINTOSSFORM", "77" + std::string(49, ' ') + "0"); }},
      {"an update with a side 3", [](World& h) { return Patched(BuildStatsUpdate(h), 24, 3); }},
      {"an update crediting a player past the roster", [](World& h) { return Patched(BuildStatsUpdate(h), 54, char(120)); }},
      {"an update whose season factor is no double", [](World& h) { return Patched(BuildStatsUpdate(h), 794, 4); }},
      {"an update with a summary row past the last",
       [](World& h) { return Patched(Patched(BuildStatsUpdate(h), 876, 0x2d), 877, 1); }},
      {"an update with 12 timeouts", [](World& h) { return Patched(BuildStatsUpdate(h), 875, 12); }},
      {"an update with a control character in the park", [](World& h) { return Patched(BuildStatsUpdate(h), 2105, '\t'); }},
      {"a referee with no deciding side", [](World& h) { return Patched(BuildReferee(h), 36, 0); }},
      {"a referee whose penalty phase is longer than a phase can be",
       [](World& h) { return BuildReferee(h).replace(20, 10, "DEFPRESNAP"); }},
      {"a referee with a flag that is neither Y nor N", [](World& h) { return Patched(BuildReferee(h), 31, 'Q'); }},
      {"a penalty decision that is neither accept nor decline",
       [](World& h) { return Patched(BuildPenalty(h), 20, 'Q'); }},
      {"a challenge chance of 150",
       [](World& h) {
         h.game.ChallengeWinChance = 100;
         return Patched(BuildDisplayChallenge(h), 220, '1') .replace(221, 2, "50");
       }},
      {"a challenge by side 0", [](World& h) { return Patched(BuildDisplayChallenge(h), 223, '0'); }},
      {"a punt reset when the client does not punt", [](World&) { return FrameMessage("RESET-OFFENSE"); }},
      {"a star player (the pop-up stays off over the internet)",
       [](World&) { return FrameMessage("STAR-PLAYER-DATA", " 5 1Two touchdowns"); }},
      {"a truncated play box", [](World& h) { return BuildPlayBox(h).substr(0, 900); }, true},
  };
  for (const ClientRefusal& k : cases) {
    SCOPED_TRACE(k.Name);
    ClientInGame g;
    World& h = g.host.World();
    h.game.GameSituation = "OFFENSE";
    // The client's side (the visitors) defends: it punts nothing.
    g.client->play.OffenseSide = 3 - kClientSide;
    g.client->play.DefenseSide = kClientSide;
    h.penalty.PenaltyChooserSide = kClientSide;
    h.game.ChallengeSide = kClientSide;
    const std::string message = k.Message(h);
    const std::string before = g.State();
    g.Send(message, k.DropAfter ? 0 : 211);
    if (k.DropAfter) g.link.Drop(true);
    EXPECT_FALSE(g.session.Connected());
    if (!k.DropAfter) {
      ASSERT_FALSE(g.prompts.Shown().empty()) << "the person is told why";
      EXPECT_NE(g.prompts.Shown().back().Text.find("closed"), std::string::npos);
    }
    EXPECT_TRUE(g.State() == before) << "nothing of the message was applied";
  }
}


// ---- the dialogs over the connection -------------------------------------------------------

// A host and a client with the game handed over; each machine's dialogs are noted.
struct DialogPair {
  DialogPair() {
    World& h = host.World();
    World& c = *client;
    test::OpenForInstantGames(c);
    c.services.Prompt = &prompts;
    h.services.View = &hostView;
    c.services.View = &clientView;
    hostView.OnShow = [this](World&, EngineWindow window) { HostShown.push_back(window); };
    clientView.OnShow = [this](World&, EngineWindow window) { ClientShown.push_back(window); };
    host.Prepare(5);
    HandOverAfterHandshake(link, hostSession, clientSession, h, c, hostPeer, clientPeer, kClientSide);
    link.Pump();
    EXPECT_EQ(hostSession.CurrentPhase(), Phase::InGame);
    EXPECT_EQ(clientSession.CurrentPhase(), Phase::ClientInGame);
    EXPECT_EQ(ClientShown, std::vector<EngineWindow>{EngineWindow::GameScreen}) << "the hand-over opens the game window";
    ClientShown.clear();
  }
  test::HeadlessGame host{NetLeague(), {.Seed = 5}};
  std::unique_ptr<World> client = NetLeague().MakeWorld();
  LoopbackPair link;
  NotingView hostView, clientView;
  std::vector<EngineWindow> HostShown, ClientShown;
  ScriptedPrompter prompts;
  Session hostSession{host.World(), End::Host};
  Session clientSession{*client, End::Client};
  SessionPeerLink hostPeer{hostSession};
  SessionPeerLink clientPeer{clientSession};
};

TEST(InternetDialogs, EachChoiceOfTheClientSetsTheHostsSidesAndClosesBothCopies) {
  struct Case {
    const char* Name;
    const char* Opening;  // what the host sends: COINTOSSFORM or SECONDHALF
    std::string Payload;
    const char* Answer;
    int Quarter;
    int Offense;  // the host's offence afterwards (0: unchanged)
    EngineWindow Window;
  };
  const std::string caption = std::string(49, ' ');
  const Case cases[] = {
      {"the client receives the opening kickoff", "COINTOSSFORM", "11" + caption + "0", "CLIENTCOIN-RECEIVE", 1, 1,
       EngineWindow::CoinToss},
      {"the client kicks off", "COINTOSSFORM", "11" + caption + "0", "CLIENTCOIN-KICK", 1, 2, EngineWindow::CoinToss},
      {"a receive at an overtime toss changes no side", "COINTOSSFORM", "11" + caption + "0", "CLIENTCOIN-RECEIVE", 5, 0,
       EngineWindow::CoinToss},
      {"the client receives the second half", "SECONDHALF", "11Second Half Choice" + std::string(32, ' '),
       "CLIENT-2ND-RECEIVE", 3, 1, EngineWindow::SecondHalf},
      {"the client kicks the second half", "SECONDHALF", "11Second Half Choice" + std::string(32, ' '), "CLIENT-2ND-KICK",
       3, 2, EngineWindow::SecondHalf},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    DialogPair d;
    World& h = d.host.World();
    h.play.Quarter = k.Quarter;
    // The game window's first activation has marked the game started, before its coin toss.
    h.game.GameStarted = "Y";
    h.play.OffenseSide = 2;
    h.play.DefenseSide = 1;
    d.client->screen.CoinTossShown = 0;
    d.hostPeer.SendMessage(h, k.Opening, k.Payload);
    d.link.Pump();
    ASSERT_EQ(d.ClientShown.size(), 1u) << "the client's copy opened";
    EXPECT_EQ(d.ClientShown[0], k.Window);
    // Once the client has seen the toss its special-teams buttons may call the opening kick.
    EXPECT_EQ(d.client->screen.CoinTossShown, k.Window == EngineWindow::CoinToss ? 1 : 0);
    d.clientSession.SendMessage(FrameMessage(k.Answer));
    d.link.Pump();
    ASSERT_TRUE(d.hostSession.Connected()) << d.hostSession.ClosedReason;
    EXPECT_EQ(h.play.OffenseSide, k.Offense == 0 ? 2 : k.Offense);
    EXPECT_EQ(h.play.DefenseSide, 3 - h.play.OffenseSide);
    const bool closed = k.Offense != 0;
    // The opening's kicker receives the second half, its receiver kicks it.
    if (closed && k.Window == EngineWindow::CoinToss) {
      EXPECT_EQ(h.game.SecondHalfReceivingSide, h.play.DefenseSide);
      EXPECT_EQ(h.game.SecondHalfKickingSide, h.play.OffenseSide);
    }
    EXPECT_EQ(d.hostView.Hidden.size(), closed ? 1u : 0u) << "the host's copy closes when the choice is applied";
    EXPECT_EQ(d.clientView.Hidden.size(), closed ? 1u : 0u) << "and tells the client to close its copy";
  }
}

TEST(InternetDialogs, TheTimeoutQuestionAndTheCoinTossOfADefaultWinner) {
  DialogPair d;
  World& h = d.host.World();
  World& c = *d.client;
  // The defence's timeout question: the client's answer closes both questions.
  h.game.GameSituation = "DEFENSE-TIME-OPTION";
  h.play.OffenseSide = 2;
  h.play.DefenseSide = 1;
  d.hostPeer.SendMessage(h, "DEFENSE-TIME-OPTION", "1");
  d.link.Pump();
  ASSERT_EQ(d.ClientShown.size(), 1u);
  EXPECT_EQ(d.ClientShown[0], EngineWindow::DefenseTimeoutQuestion);
  EXPECT_EQ(c.play.DefenseSide, 1);
  d.clientSession.SendMessage(FrameMessage("DEFENSE-TIMEOUT", "Y"));
  d.link.Pump();
  EXPECT_EQ(h.game.DefenseTimeoutCall, "Y");
  ASSERT_EQ(d.clientView.Hidden.size(), 1u);
  EXPECT_EQ(d.clientView.Hidden[0], EngineWindow::DefenseTimeoutQuestion);
  // A toss whose winner and caller read 0 goes to the client's own side; the host, which won
  // nothing here, waits for no answer, so a choice from the client is refused.
  d.hostPeer.SendMessage(h, "COINTOSSFORM", "00" + std::string(49, ' ') + "1");
  d.link.Pump();
  EXPECT_EQ(c.game.CoinTossWinner, kClientSide);
  EXPECT_EQ(c.game.CoinTossFormSide, kClientSide);
  EXPECT_EQ(c.screen.CoinTossChoiceSide, kClientSide) << "the window's chooser (a side 0 faulted its activation)";
  EXPECT_EQ(c.league.LeagueRules.DeferCoinToss, 1);
  d.clientSession.SendMessage(FrameMessage("CLIENTCOIN-RECEIVE"));
  d.link.Pump();
  EXPECT_FALSE(d.hostSession.Connected()) << "a choice the host did not ask for";
}

// The client's choices at the coin toss and at half time are taken only while the host awaits
// one of them: after the host's COINTOSSFORM of a toss the client won (a deferral only under
// the deferral rule), after the host's own deferral (a receive or a kick), and after the
// SECONDHALF of a choice that is the client's side's. The choices come from the client's
// machine, the only one that sends them. A taken choice closes the host's copy of the dialog
// (or, a deferral, hands it the choice); anything else is refused: the connection closes, the
// host's person is told once, his dialog stays for him to answer and the sides are as they
// were. The league's files are the same after either.
TEST(InternetDialogs, TheClientsChoicesAtTheTossAndTheSecondHalfAreTakenOnlyWhenAwaited) {
  enum class Shows { Closed, HostsChoice, Refusal };
  constexpr int kClient = kClientSide;
  constexpr int kHost = 3 - kClientSide;
  struct Case {
    const char* Name;
    const char* Opening;  // what the host has sent: COINTOSSFORM or SECONDHALF
    int Chooser;          // whose side makes the choice: the toss's winner, the half's chooser
    int DeferRule;
    std::vector<std::string> Before;  // what the host has sent ("SERVER-DEFERRED") or taken
    const char* Choice;
    Shows HostShows;
  };
  const Case cases[] = {
      {"the toss: a receive", "COINTOSSFORM", kClient, 1, {}, "CLIENTCOIN-RECEIVE", Shows::Closed},
      {"the toss: a kick while the deferral is offered", "COINTOSSFORM", kClient, 1, {}, "CLIENTCOIN-KICK", Shows::Closed},
      {"the toss: a deferral under the rule", "COINTOSSFORM", kClient, 1, {}, "CLIENTCOIN-DEFER", Shows::HostsChoice},
      {"the toss: a deferral without the rule", "COINTOSSFORM", kClient, 0, {}, "CLIENTCOIN-DEFER", Shows::Refusal},
      {"the toss: a receive once the client has deferred", "COINTOSSFORM", kClient, 1, {"CLIENTCOIN-DEFER"},
       "CLIENTCOIN-RECEIVE", Shows::Refusal},
      {"the toss: a second deferral", "COINTOSSFORM", kClient, 1, {"CLIENTCOIN-DEFER"}, "CLIENTCOIN-DEFER", Shows::Refusal},
      {"the toss: a second choice", "COINTOSSFORM", kClient, 1, {"CLIENTCOIN-KICK"}, "CLIENTCOIN-RECEIVE", Shows::Refusal},
      {"the toss: a second kick", "COINTOSSFORM", kClient, 0, {"CLIENTCOIN-KICK"}, "CLIENTCOIN-KICK", Shows::Refusal},
      {"the toss the host won: a kick", "COINTOSSFORM", kHost, 1, {}, "CLIENTCOIN-KICK", Shows::Refusal},
      {"the toss the host won: a receive", "COINTOSSFORM", kHost, 0, {}, "CLIENTCOIN-RECEIVE", Shows::Refusal},
      {"the toss the host deferred: a kick", "COINTOSSFORM", kHost, 1, {"SERVER-DEFERRED"}, "CLIENTCOIN-KICK",
       Shows::Closed},
      {"the toss the host deferred: a deferral", "COINTOSSFORM", kHost, 1, {"SERVER-DEFERRED"}, "CLIENTCOIN-DEFER",
       Shows::Refusal},
      {"the toss: a second-half choice", "COINTOSSFORM", kClient, 1, {}, "CLIENT-2ND-RECEIVE", Shows::Refusal},
      {"the client's second half: a receive", "SECONDHALF", kClient, 1, {}, "CLIENT-2ND-RECEIVE", Shows::Closed},
      {"the client's second half: a kick", "SECONDHALF", kClient, 1, {}, "CLIENT-2ND-KICK", Shows::Closed},
      {"the client's second half: a second choice", "SECONDHALF", kClient, 1, {"CLIENT-2ND-KICK"}, "CLIENT-2ND-RECEIVE",
       Shows::Refusal},
      {"the client's second half: a toss choice", "SECONDHALF", kClient, 1, {}, "CLIENTCOIN-RECEIVE", Shows::Refusal},
      {"the host's second half: a receive", "SECONDHALF", kHost, 1, {}, "CLIENT-2ND-RECEIVE", Shows::Refusal},
      {"the host's second half: a kick", "SECONDHALF", kHost, 1, {}, "CLIENT-2ND-KICK", Shows::Refusal},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    DialogPair d;
    World& h = d.host.World();
    ScriptedPrompter hostPrompts;
    h.services.Prompt = &hostPrompts;
    const bool toss = std::string_view(k.Opening) == "COINTOSSFORM";
    h.play.Quarter = toss ? 1 : 3;
    h.game.GameStarted = "Y";
    h.play.OffenseSide = 2;
    h.play.DefenseSide = 1;
    h.league.LeagueRules.DeferCoinToss = static_cast<std::uint8_t>(k.DeferRule);
    const std::string chooser = std::to_string(k.Chooser);
    d.hostPeer.SendMessage(h, k.Opening,
                           toss ? chooser + chooser + std::string(49, ' ') + std::to_string(k.DeferRule)
                                : chooser + chooser + LeftAlign("Second Half Choice", 50));
    d.link.Pump();
    for (const std::string& before : k.Before) {
      if (before == "SERVER-DEFERRED") {
        d.hostPeer.SendMessage(h, before, "");
      } else {
        d.clientSession.SendMessage(FrameMessage(before));
      }
      d.link.Pump();
    }
    ASSERT_TRUE(d.hostSession.Connected()) << d.hostSession.ClosedReason;
    const std::uint64_t league = LeagueFilesHash(NetLeague());
    const std::size_t hidden = d.hostView.Hidden.size();
    const std::size_t shown = d.HostShown.size();
    const int offense = h.play.OffenseSide;
    d.clientSession.SendMessage(FrameMessage(k.Choice));
    d.link.Pump();
    EXPECT_EQ(d.hostSession.Connected(), k.HostShows != Shows::Refusal) << d.hostSession.ClosedReason;
    const EngineWindow window = toss ? EngineWindow::CoinToss : EngineWindow::SecondHalf;
    const std::vector<EngineWindow> hides(d.hostView.Hidden.begin() + static_cast<std::ptrdiff_t>(hidden),
                                          d.hostView.Hidden.end());
    const std::vector<EngineWindow> shows(d.HostShown.begin() + static_cast<std::ptrdiff_t>(shown), d.HostShown.end());
    switch (k.HostShows) {
      case Shows::Closed:
        EXPECT_EQ(hides, std::vector<EngineWindow>{window}) << "the host's copy closes";
        EXPECT_TRUE(hostPrompts.Shown().empty());
        break;
      case Shows::HostsChoice:
        EXPECT_TRUE(hides.empty());
        EXPECT_EQ(shows, std::vector<EngineWindow>{window}) << "the host's open copy takes the choice";
        EXPECT_TRUE(hostPrompts.Shown().empty());
        break;
      case Shows::Refusal:
        EXPECT_TRUE(hides.empty()) << "the person's dialog stays for him";
        EXPECT_EQ(h.play.OffenseSide, offense) << "no side changed";
        EXPECT_EQ(hostPrompts.Shown().size(), 1u) << "the person is told once";
        if (hostPrompts.Shown().empty()) break;
        EXPECT_EQ(hostPrompts.Shown()[0].Text, "The opponent's message was refused: " + std::string(k.Choice) +
                                                   " was not expected now.\n\nThe connection to the opponent was closed.");
        EXPECT_EQ(hostPrompts.Shown()[0].Title, "Internet Game");
        break;
    }
    EXPECT_EQ(LeagueFilesHash(NetLeague()), league) << "no league file changed";
  }
}

// The client won the toss and deferred: the host's coin-toss window, open since the toss, takes
// the choice (green, the host's team named, no second deferral), and the host's Receive sets its
// own side to receive and the client's to kick.
TEST(InternetDialogs, TheClientsDeferralHandsTheHostsOpenCoinTossTheChoice) {
  DialogPair d;
  World& h = d.host.World();
  GameDialogHost dialogs(h);
  DialogHostView hostWindows(dialogs);
  h.services.View = &hostWindows;
  int reactivated = 0;
  dialogs.Reactivated = [&reactivated] { ++reactivated; };
  const int host = 3 - kClientSide;
  h.game.CoinTossWinner = kClientSide;
  h.game.TossLoserSide = host;
  h.play.Quarter = 1;
  h.game.GameStarted = "N";
  ShowCoinTossWindow(h);
  const CoinTossForm& toss = dialogs.CoinToss;
  ASSERT_TRUE(toss.Visible);
  EXPECT_EQ(toss.CoinShape.BackColor, kChoiceRed) << "the client's choice";
  const std::string winner = std::to_string(kClientSide);
  d.hostPeer.SendMessage(h, "COINTOSSFORM", winner + winner + std::string(49, ' ') + "1");
  d.link.Pump();
  d.clientSession.SendMessage(FrameMessage("CLIENTCOIN-DEFER"));
  d.link.Pump();
  ASSERT_TRUE(d.hostSession.Connected()) << d.hostSession.ClosedReason;
  EXPECT_EQ(reactivated, 1);
  ASSERT_TRUE(toss.Visible);
  EXPECT_EQ(toss.CoinShape.BackColor, kChoiceGreen);
  EXPECT_FALSE(toss.DEFERCommand.Enabled);
  EXPECT_TRUE(toss.RECEIVECommand.Enabled);
  const auto abbreviation = [&h](int side) { return Trim(h.sides[side].SideTeamHeader.Abbreviation.Get()); };
  EXPECT_EQ(toss.CoinLabel.Caption, abbreviation(kClientSide) + " has deferred. " + abbreviation(host) + " make choice.");
  dialogs.CoinToss.RECEIVECommand_Click();
  EXPECT_EQ(h.play.OffenseSide, host);
  EXPECT_EQ(h.play.DefenseSide, kClientSide);
  EXPECT_FALSE(toss.Visible);
  h.services.View = &d.hostView;
}

// ---- the statistics after each play ---------------------------------------------------------

TEST(ClientGame, TheUpdateCarriesTheCreditedLinesAndTakesTheHurtOutOfTheLineups) {
  ClientInGame g;
  World& h = g.host.World();
  World& c = *g.client;
  h.play.OffenseSide = 1;
  h.play.DefenseSide = 2;
  h.play.OffensiveFormation = 3;
  h.play.DefensiveFormation = 5;
  h.play.BallCarrier = 22;
  h.play.QuarterbackIndex = 1;
  h.play.Tackler = 31;
  h.play.PassRusher = 100;
  h.sides[1].StatLines[3][22].RushYards = 37;
  h.sides[1].StatLines[3][1].PassingYards = -4;
  h.sides[2].StatLines[3][31].Tackles = 6;
  h.sides[2].StatLines[3][100].Tackles = 2;
  h.sides[1].FirstDownsToday = 9;
  h.sides[2].PassYardsToday = 312;
  h.sides[2].GamePuntYards = -3;
  h.game.QuarterPoints[2][3] = 14;
  h.game.TimeoutsLeft[1] = 2;
  h.game.TimeoutsLeft[2] = 1;
  h.game.ChallengesLeft[1] = 12;  // not a count the window can show: not taken
  h.game.ChallengesLeft[2] = 1;
  h.game.AudiblesLeft[1] = 4;
  h.sides[1].SeasonLengthFactor = 0.625;
  h.game.PlayCallOveruseScale = 1.125;
  // Side 2's slot 40 is hurt and side 1's slot 5 rests: each leaves his side's lineups.
  h.sides[2].Players[40].InjuryGames = 3;
  h.play.PlaysOut[1][5] = 2;
  h.game.SummaryLineCount = 7;
  h.game.PlaySummaryLines[7].EntryText.Set("Smith 12 yard run");
  h.game.ScoringPlayCount = 2;
  h.game.ScoringSummaryLines[2] = "TD Smith 12 yard run";
  const std::string update = BuildStatsUpdate(h);
  ASSERT_EQ(update.size(), 2785u);
  EXPECT_EQ(static_cast<unsigned char>(update[54]), 31);
  EXPECT_EQ(update[794], 5) << "the season factor travels as a variant holding a double";
  EXPECT_EQ(update.substr(2348), std::string(437, 'X'));

  for (int f = 1; f <= 13; ++f) c.sides[2].OffenseLineups[f][4] = 40;
  c.sides[2].DefenseLineups[7][2] = 40;
  c.sides[2].Punter = 40;
  c.sides[1].KickReturners[2] = 5;
  c.game.ChallengesLeft[1] = 2;
  c.game.SummaryLineCount = 6;
  g.Send(update, 300);
  ASSERT_TRUE(g.session.Connected()) << g.session.ClosedReason;
  EXPECT_EQ(c.sides[1].StatLines[3][22].RushYards, 37);
  EXPECT_EQ(c.sides[1].StatLines[3][1].PassingYards, -4);
  EXPECT_EQ(c.sides[2].StatLines[3][31].Tackles, 6);
  EXPECT_EQ(c.sides[2].StatLines[3][100].Tackles, 2) << "the pass rusher's line, slot 100";
  EXPECT_EQ(c.sides[1].FirstDownsToday, 9);
  EXPECT_EQ(c.sides[2].PassYardsToday, 312);
  EXPECT_EQ(c.sides[2].GamePuntYards, -3);
  EXPECT_EQ(c.game.QuarterPoints[2][3], 14);
  EXPECT_EQ(c.game.TimeoutsLeft[1], 2);
  EXPECT_EQ(c.game.ChallengesLeft[1], 2) << "12 is not taken";
  EXPECT_EQ(c.game.ChallengesLeft[2], 1);
  EXPECT_EQ(c.game.AudiblesLeft[1], 4);
  EXPECT_DOUBLE_EQ(c.sides[1].SeasonLengthFactor, 0.625);
  EXPECT_DOUBLE_EQ(c.game.PlayCallOveruseScale, 1.125);
  EXPECT_EQ(c.game.GameInProgress, "Y");
  EXPECT_EQ(c.sides[2].Players[40].InjuryGames, 3);
  EXPECT_EQ(c.play.PlaysOut[1][5], 2);
  EXPECT_NE(c.sides[2].Punter, 40) << "the hurt punter is replaced";
  EXPECT_NE(c.sides[1].KickReturners[2], 5) << "the resting returner is replaced";
  for (int f = 1; f <= 13; ++f) EXPECT_NE(c.sides[2].OffenseLineups[f][4], 40) << f;
  EXPECT_NE(c.sides[2].DefenseLineups[7][2], 40);
  EXPECT_EQ(c.game.SummaryLineCount, 7);
  EXPECT_EQ(Trim(c.game.PlaySummaryLines[7].EntryText.Get()), "Smith 12 yard run");
  EXPECT_EQ(c.game.ScoringSummaryLines[2], "TD Smith 12 yard run");

  // The same update again (after a replay challenge) adds no second row.
  c.game.PlaySummaryLines[7].EntryText.Set("kept");
  c.game.ScoringSummaryLines[2] = "kept";
  g.Send(update, 300);
  EXPECT_EQ(Trim(c.game.PlaySummaryLines[7].EntryText.Get()), "kept");
  EXPECT_EQ(c.game.ScoringSummaryLines[2], "kept");
}

// A lost fumble run back for a touchdown swaps the sides inside the statistics update; the
// update still credits the play's players by the sides of the snap (the runner's line is the
// offence's, not the scoring defence's player of the same slot), and tells the sides as they
// now stand after them.
TEST(HostGame, TheUpdateCreditsThePlayersOfTheSnapAfterTheDefenceScores) {
  test::RulesGame g;
  World& h = *g;
  test::FillOffense(h, 1, 3, 1);
  test::FillDefense(h, 2, 5, 20);
  h.net.InternetHosting = "Y";
  h.play.OffensiveFormation = 3;
  h.play.DefensiveFormation = 5;
  h.play.QuarterbackIndex = 6;
  h.play.YardsToGoal = 50;
  h.play.YardsToGo = 10;
  h.play.Down = 1;
  h.game.SummaryLineCount = 1;
  h.game.FilmRecordCount = 1;
  h.play.PlayCategory = 1;
  h.play.OffensivePlayCall = "DIVE";
  h.play.YardsGained = 3;
  h.play.BallCarrier = 1;
  h.play.Tackler = 29;
  h.play.FumbleFlag = "D";
  h.play.FumbleRecoverer = 24;
  h.play.FumbleRecoverySide = 2;
  h.play.FumbleReturner = 24;
  h.play.FumbleReturnYards = 47;
  h.play.TouchdownFlag = "Y";
  h.sides[2].StatLines[3][1].RushYards = 99;  // the defence's own slot 1, never the runner
  for (long n : {15, 10, 2, 4}) g.R(n, 2);   // the charged fumble's draws leave it with the runner
  UpdatePlayStats(h);
  ASSERT_EQ(h.play.OffenseSide, 2) << "the defence's touchdown swaps the sides";

  const std::string update = BuildStatsUpdate(h);
  const auto at = [&update](int i) { return static_cast<int>(static_cast<unsigned char>(update[i])); };
  EXPECT_EQ(at(20), 1);
  EXPECT_EQ(at(21), 2);
  EXPECT_EQ(at(22), 3);
  EXPECT_EQ(at(23), 5);
  EXPECT_EQ(at(24), 2);
  EXPECT_EQ(at(25), 1);
  EXPECT_EQ(at(28), 1) << "the offence's first lineup slot";
  EXPECT_EQ(at(39), 20) << "the defence's first lineup slot";
  EXPECT_EQ(at(52), 1);
  StatLine runner{};
  std::memcpy(&runner, update.data() + 158, sizeof runner);
  EXPECT_EQ(runner.RushAttempts, 1);
  EXPECT_EQ(runner.RushYards, 3);
  EXPECT_EQ(runner.Fumbles, 1);

  // Once the play closes the copy is let go: a later update tells the sides as they stand.
  h.net.UpdatePlaySides.Taken = false;
  const std::string later = BuildStatsUpdate(h);
  EXPECT_EQ(static_cast<int>(later[20]), 2);
}

// ---- the referee and the replay challenge over the connection ------------------------------

TEST(InternetDialogs, APenaltyDecidedOnTheClientIsAppliedOnTheHostAndClosesBothWindows) {
  struct Case {
    const char* Name;
    bool ClientAccepts;
    const char* Advice;  // "A" must accept, "D" decline advised, "" neither
    int Category;        // 3 a punt, 4 a field goal
    int ClientOption;    // the enforcement option the client chose
    const char* Decision;
    int KickOption, FieldGoalOption;
  };
  const Case cases[] = {
      {"accepted", true, "", 1, 1, "A", 0, 0},
      {"declined", false, "", 1, 1, "D", 0, 0},
      {"accepted where declining is advised", true, "D", 1, 1, "D", 0, 0},
      {"declined where it must be accepted", false, "A", 1, 1, "A", 0, 0},
      {"a punt's foul assessed on the next play", true, "", 3, 2, "A", 2, 0},
      {"a punt kicked again", true, "", 3, 1, "A", 1, 0},
      {"a good field goal's foul on the kickoff", true, "", 4, 2, "A", 0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    DialogPair d;
    World& h = d.host.World();
    World& c = *d.client;
    c.game.GameInProgress = "Y";
    PenaltyState& f = h.penalty;
    f.PenaltyChooserSide = kClientSide;
    f.PenaltyName = "HOLDING - Smith";
    f.PenaltyCallText = "HOLDING OFFENSE";
    f.PenaltyPhase = "OFF";
    f.PenaltyYards = -10;
    f.PenaltyMustAccept = std::string(k.Advice) == "A" ? "Y" : "N";
    f.PenaltyDeclineAdvised = std::string(k.Advice) == "D" ? "Y" : "N";
    f.KickPenaltyOption = k.Category == 3 ? 2 : 0;
    f.FieldGoalPenaltyOption = k.Category == 4 ? 2 : 0;
    h.play.PlayCategory = k.Category;
    // The play began on the defence's 30 (the scoreboard of the last play said so).
    c.play.YardsToGoal = 30;
    c.play.BallOnYardLine = 0;
    d.hostPeer.SendMessage(h, "REFEREE", "");
    d.link.Pump();
    ASSERT_TRUE(d.clientSession.Connected()) << d.clientSession.ClosedReason;
    ASSERT_EQ(d.ClientShown.size(), 1u);
    EXPECT_EQ(d.ClientShown[0], EngineWindow::Referee);
    EXPECT_EQ(c.play.BallOnYardLine, 30) << "the window's \"Ball On\" (it read 0)";
    EXPECT_EQ(c.penalty.PenaltyName, "HOLDING - Smith");
    EXPECT_EQ(c.penalty.PenaltyYards, -10);
    EXPECT_EQ(c.penalty.PenaltyChooserSide, kClientSide);
    EXPECT_EQ(c.play.PlayCategory, k.Category);
    // The client's person decides in his window (whose activation offers a good field goal's
    // foul on the kickoff).
    c.screen.RefereeAcceptOption = k.ClientOption;
    if (k.Category == 4) c.penalty.FieldGoalPenaltyOption = 2;
    if (k.ClientAccepts) RefereeAccept(c);
    else RefereeDecline(c);
    d.link.Pump();
    ASSERT_TRUE(d.hostSession.Connected()) << d.hostSession.ClosedReason;
    EXPECT_EQ(f.PenaltyDecision, k.Decision);
    EXPECT_EQ(f.KickPenaltyOption, k.KickOption);
    EXPECT_EQ(f.FieldGoalPenaltyOption, k.FieldGoalOption);
    EXPECT_EQ(d.hostView.Hidden, std::vector<EngineWindow>{EngineWindow::Referee});
    // The client's window closed on its decision, and again on the host's PENALTY.
    EXPECT_EQ(d.clientView.Hidden, std::vector<EngineWindow>(2, EngineWindow::Referee));
    // The decision was the client's to send once: a second one is refused.
    d.clientSession.SendMessage(BuildPenalty(c));
    d.link.Pump();
    EXPECT_FALSE(d.hostSession.Connected());
  }
}

TEST(InternetDialogs, TheClientsChallengeIsDecidedOnTheHostAndItsRulingShownOnBoth) {
  struct Case {
    const char* Name;
    int Chance;
    const char* Answer;
    const char* Outcome;  // the host's outcome ("" none)
  };
  const Case cases[] = {
      {"a sure challenge wins", 100, "CHALLENGE-YES", "WON"},
      {"a hopeless one loses", 0, "CHALLENGE-YES", "LOST"},
      {"a cancelled one", 50, "CHALLENGE-CANCEL", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    DialogPair d;
    World& h = d.host.World();
    World& c = *d.client;
    h.game.ChallengeSide = kClientSide;
    h.game.ChallengeWinChance = k.Chance;
    h.game.ChallengeablePlayKind = "POSSIBLE-FUMBLE";
    h.game.ChallengeOutcome.clear();
    h.screen.ChallengeLabelText = "Challenge the ruling that the runner was down?";
    d.hostPeer.SendMessage(h, "DISPLAY-CHALLENGE", "");
    d.link.Pump();
    ASSERT_EQ(d.ClientShown, std::vector<EngineWindow>{EngineWindow::ReplayChallenge});
    EXPECT_EQ(c.screen.ChallengeLabelText, "Challenge the ruling that the runner was down?");
    EXPECT_EQ(c.game.ChallengeWinChance, k.Chance);
    EXPECT_EQ(c.game.ChallengeSide, kClientSide);
    EXPECT_EQ(c.game.BoothReview, "N");
    d.clientSession.SendMessage(FrameMessage(k.Answer));
    d.link.Pump();
    ASSERT_TRUE(d.hostSession.Connected()) << d.hostSession.ClosedReason << d.clientSession.ClosedReason;
    EXPECT_EQ(h.game.ChallengeOutcome, k.Outcome);
    EXPECT_EQ(d.hostView.Hidden, std::vector<EngineWindow>{EngineWindow::ReplayChallenge});
    if (std::string(k.Outcome).empty()) continue;
    EXPECT_EQ(c.screen.ChallengeLabelText, Trim(h.screen.ChallengeLabelText)) << "the ruling, as the host shows it";
    EXPECT_EQ(d.clientView.Hidden, std::vector<EngineWindow>{EngineWindow::ReplayChallenge});
  }
}

// A client presenting a play leaves a challenge waiting until the presentation has ended: its
// waits take what arrives meanwhile, but the challenge opens only after the play's last line.
TEST(InternetDialogs, AChallengeArrivingDuringAPlayWaitsForItsEnd) {
  DialogPair d;
  World& h = d.host.World();
  World& c = *d.client;
  LinkPacer pacer(d.link, nullptr);
  c.services.Pace = &pacer;
  std::vector<std::size_t> linesAtChallenge;
  d.clientView.OnShow = [&](World&, EngineWindow window) {
    if (window == EngineWindow::ReplayChallenge) linesAtChallenge.push_back(d.clientView.Lines.size());
  };
  h.narration.PbpLineCount = 3;
  h.narration.PbpFirstNewLine = 1;
  for (int line = 1; line <= 3; ++line) h.narration.PlayTextLines[line] = "Line " + std::to_string(line);
  h.game.ChallengeSide = 3 - kClientSide;
  h.screen.ChallengeLabelText = "The host may challenge.";
  d.hostSession.Awaited.PlayReceipt = true;
  d.hostSession.Awaited.PlayViewed = true;
  d.hostSession.SendMessage(BuildPlayByPlay(h) + BuildDisplayChallenge(h));
  d.link.Pump(600);
  ASSERT_TRUE(d.clientSession.Connected()) << d.clientSession.ClosedReason << d.hostSession.ClosedReason;
  ASSERT_EQ(linesAtChallenge.size(), 1u);
  EXPECT_EQ(d.clientView.Lines.size(), 3u);  // the play's three lines, each shown once
  EXPECT_EQ(linesAtChallenge[0], d.clientView.Lines.size()) << "the challenge opened during the play";
  EXPECT_EQ(c.screen.ChallengeLabelText, "The host may challenge.");
}

// The host's punt is called again when its opponent changed his return man.
TEST(InternetDialogs, TheHostsReturnManChangeAsksTheClientsPuntAgain) {
  DialogPair d;
  World& c = *d.client;
  int asked = 0;
  d.clientSession.PuntStrategyAsked = [&asked] { ++asked; };
  c.play.OffenseSide = kClientSide;
  c.play.DefenseSide = 3 - kClientSide;
  d.hostPeer.SendMessage(d.host.World(), "RESET-OFFENSE", "");
  d.link.Pump();
  EXPECT_TRUE(d.clientSession.Connected()) << d.clientSession.ClosedReason;
  EXPECT_EQ(asked, 1);
}

// The sounds the host's machine plays, by file name.
struct NotedSounds final : SoundOut {
  std::vector<std::string> Played;
  void Play(SoundPlayer, const std::string& path) override { Played.push_back(LastComponent(path)); }
  void SetVolume(SoundPlayer, int) override {}
  void Stop(SoundPlayer) override {}
  std::string StatusText(SoundPlayer) override { return "Stopped"; }
};

// A call of the client that hands the host's person the next choice rings the host's chime,
// when he has asked for one: an offence call, a field goal and a punt; a kickoff does not.
TEST(InternetGame, TheClientsCallsRingTheHostsChime) {
  struct Case {
    const char* Name;
    const char* Situation;
    const char* Call;
    bool ChimeOn;
    int Chimes;
    const char* After;  // the host's situation once it has taken the call
  };
  const Case cases[] = {
      {"an offence call", "OFFENSE", "DIVE", true, 1, "DEFENSE"},
      {"an offence call, no chime asked for", "OFFENSE", "DIVE", false, 0, "DEFENSE"},
      {"a field goal", "FIELDGOAL", "FIELDGOAL", true, 1, "FIELDGOALRETURN"},
      {"a punt", "PUNT", "PUNT", true, 1, "PUNTRETURN"},
      {"a kickoff", "KICKOFF", "KICKOFF", true, 0, "KICKRETURN"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    DialogPair d;
    World& h = d.host.World();
    World& c = *d.client;
    MarkHosting(h, kClientSide, "H");
    NotedSounds sounds;
    h.services.Sound = &sounds;
    h.program.BBsetup.InternetPlayChime = k.ChimeOn ? 1 : 0;
    h.program.BBsetup.SpecialTeamsChime = 0;
    // The client's side has the ball, or kicks off (the kicking side defends).
    const bool kickoff = std::string(k.Situation) == "KICKOFF";
    for (World* w : {&h, &c}) {
      w->game.GameSituation = k.Situation;
      w->play.OffenseSide = kickoff ? 3 - kClientSide : kClientSide;
      w->play.DefenseSide = 3 - w->play.OffenseSide;
    }
    c.play.OffensivePlayCall = k.Call;
    c.play.OffensiveFormation = 1;
    if (std::string(k.Situation) == "OFFENSE") d.clientPeer.SendOffenseCall(c);
    else d.clientPeer.SendSpecialTeamsCall(c);
    d.link.Pump();
    ASSERT_TRUE(d.hostSession.Connected()) << d.hostSession.ClosedReason;
    EXPECT_EQ(h.game.GameSituation, k.After);
    EXPECT_EQ(std::count(sounds.Played.begin(), sounds.Played.end(), "KVX Notification.wav"), k.Chimes);
  }
}

// A lost connection releases the host's waits for the client's confirmations of a play.
TEST(InternetDialogs, ALostClientEndsTheHostsWaitForItsConfirmations) {
  DialogPair d;
  World& h = d.host.World();
  d.hostPeer.SendPlayByPlay(h);
  h.net.ClientReceivedPbp = 0;
  h.net.ClientViewedPbp = 0;
  d.link.Drop(false);
  EXPECT_FALSE(d.hostSession.Connected());
  EXPECT_EQ(h.net.ClientReceivedPbp, 1);
  EXPECT_EQ(h.net.ClientViewedPbp, 1);
  EXPECT_EQ(h.net.InternetHosting, "N");
}

}  // namespace
}  // namespace tf::net
