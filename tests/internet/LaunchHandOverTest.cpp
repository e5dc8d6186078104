// Every launcher that starts a game while this machine hosts a session hands the game over to
// the client and reaches the first snap on both machines: the scheduled games, the upcoming
// game, the playoff bracket, the unscheduled league game, the scenario and the resumed game.
// The host's person gives the caller the visitors in the side choice and lets the computer
// coach his own team in the pre-game window; the client's person calls from his own screens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/SavedSituation.h"
#include "game/settings/GameSetup.h"
#include "internet/Connection.h"
#include "internet/NetGameSteps.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "season/Brackets.h"
#include "season/GameLaunchers.h"
#include "season/ResumeGame.h"
#include "season/ScheduledGames.h"
#include "season/TeamChoice.h"

namespace tf::net {
namespace {

constexpr int kCallerSide = 1;  // the caller coaches the visitors

// A machine's screens: the windows it shows, each answered as its person answers it.
class LaunchView final : public HeadlessGameView {
 public:
  void ShowWindow(World& w, EngineWindow window) override {
    if (OnShow) OnShow(w, window);
  }
  void HideWindow(World&, EngineWindow window) override { Hidden.push_back(window); }
  std::vector<EngineWindow> Hidden;
  std::function<void(World&, EngineWindow)> OnShow;
};

// Two copies of one league joined by an accepted session, the host's game not yet launched.
struct NetLaunch {
  explicit NetLaunch(const test::LeagueFixture& league) : host(league.MakeWorld()), client(league.MakeWorld()) {
    World& h = *host;
    World& c = *client;
    test::OpenForInstantGames(h);
    test::OpenForInstantGames(c);
    h.program.RandomGenerator.Seed(3);
    c.program.RandomGenerator.Seed(4);
    h.services.View = &hostView;
    c.services.View = &clientView;
    h.services.Prompt = &hostPrompts;
    c.services.Prompt = &clientPrompts;
    h.services.Pace = &hostPacer;
    c.services.Pace = &clientPacer;
    c.program.BBsetup.ScreenName = "Remote Coach";
    Handshake(link, hostSession, clientSession);
    h.services.Peer = &hostPeer;
    c.services.Peer = &clientPeer;
    // The side choice, shown by the launchers through the game screen or opened directly.
    h.services.Windows.Register(FormId::FBINTERNETCALL, [this](World&) { ChooseSide(); });
    hostView.OnShow = [this](World& w, EngineWindow window) {
      if (window == EngineWindow::InternetCall) ChooseSide();
      if (window == EngineWindow::GameSetup) {
        GameSetupChoices choices;
        choices.VisitorComputer = false;
        choices.HomeComputer = true;
        ConfirmGameSetup(w, choices);
        if (AfterGameSetup) AfterGameSetup(w);
      }
      // A dialog the client's side answers waits for the answer.
      const std::size_t hidden = hostView.Hidden.size();
      for (int i = 0; i < 100 && ClientAnswers(w, window) && hostView.Hidden.size() == hidden; ++i) link.Pump();
    };
    // The client's person receives when he won the toss and calls no timeout on defence.
    clientView.OnShow = [this](World& w, EngineWindow window) {
      if (!ClientAnswers(w, window)) return;
      clientSession.SendMessage(window == EngineWindow::CoinToss ? FrameMessage("CLIENTCOIN-RECEIVE")
                                                                 : FrameMessage("DEFENSE-TIMEOUT", "N"));
    };
  }

  void ChooseSide() {
    hostSession.HandOverGame(kCallerSide);
    link.Pump(Piece);
  }

  // Both machines go on from the launch, the client's person calling on his turns, until each
  // has shown one more play than at the launch. False when they stop before.
  bool ToFirstSnap() {
    World& h = *host;
    World& c = *client;
    const int hostPlays = h.game.PlayCount;
    for (int step = 0; step < 200; ++step) {
      link.Pump();
      if (!hostSession.Connected() || !clientSession.Connected()) return false;
      if (h.game.PlayCount > hostPlays && c.game.PlayCount >= 1) return true;
      if (h.net.InternetMyTurn == 0) {
        for (const std::string& m : ClientCalls(c)) clientSession.SendMessage(m);
      } else if (!HostStep(h)) {
        return false;
      }
    }
    return false;
  }

  std::unique_ptr<World> host, client;
  LoopbackPair link;
  LaunchView hostView, clientView;
  ScriptedPrompter hostPrompts, clientPrompts;
  LinkPacer hostPacer{link, nullptr}, clientPacer{link, nullptr};
  Session hostSession{*host, End::Host};
  Session clientSession{*client, End::Client};
  SessionPeerLink hostPeer{hostSession};
  SessionPeerLink clientPeer{clientSession};
  std::function<void(World&)> AfterGameSetup;
  std::size_t Piece = 0;  // the hand-over arrives in pieces of this size (0: at once)
};

// The team choice's entry of a team on a side.
int EntryOf(const TeamChoiceForm& form, int side, int team) {
  const auto& order = form.Sides[side].TeamOrder;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == team) return static_cast<int>(i);
  return -1;
}

void ChooseTeamsAndPlay(World& h, LaunchKind kind) {
  SetLaunchMode(h, kind);
  TeamChoiceForm form(h);
  form.Form_Load();
  form.Form_Activate();
  form.TeamList_Click(1, EntryOf(form, 1, 1));
  form.TeamList_Click(2, EntryOf(form, 2, 2));
  form.PlayCommand_Click();
}

// The main window's first upcoming game (the schedule as the main window holds it), its
// preview's "Play Now".
void LaunchUpcoming(World& h) {
  LoadSchedule(h);
  LaunchUpcomingGame(h, 1, [] { return true; });
}

struct LaunchCase {
  const char* Name;
  test::LeagueOptions League;
  std::function<void(NetLaunch&, const test::LeagueFixture&)> Launch;
};

TEST(InternetLaunch, EveryLauncherHandsTheGameOverAndBothMachinesReachTheFirstSnap) {
  const LaunchCase cases[] = {
      {"the scheduled games",
       {},
       [](NetLaunch& n, const test::LeagueFixture&) {
         World& h = *n.host;
         ScheduledGamesForm form(h);
         form.LaunchAutoplay();
         h.league.Schedule[1].Status = "N";
         form.PlayGamesSelected();
       }},
      {"the upcoming game", {}, [](NetLaunch& n, const test::LeagueFixture&) { LaunchUpcoming(*n.host); }},
      {"the playoff bracket",
       {.Teams = 18},
       [](NetLaunch& n, const test::LeagueFixture&) {
         World& h = *n.host;
         PlayoffBracketForm form(h);
         form.Form_Load();
         form.Form_Activate();
         PlayoffBracketRecord& bracket = h.league.PlayoffBrackets[1];
         for (int s = 1; s <= 2; ++s) {
           bracket.SeedSlots[s] = s;
           bracket.SeedSlots[8 + s] = 2 + s;
         }
         form.PairingsCommand_Click();
         form.GameCommand_Click(13);
         // The game window's activation hands the game to the between-plays controller.
         SetPlayBox(h);
       }},
      {"the unscheduled league game", {}, [](NetLaunch& n, const test::LeagueFixture&) { ChooseTeamsAndPlay(*n.host, LaunchKind::UnscheduledLeague); }},
      {"the scenario",
       {},
       [](NetLaunch& n, const test::LeagueFixture&) {
         n.AfterGameSetup = [](World& w) {
           ScenarioForm scenario(w);
           scenario.Form_Activate();
           scenario.QuarterText = "2";
           scenario.MinutesText = "5";
           scenario.SecondsText = "0";
           scenario.DownText = "1";
           scenario.ToGoText = "10";
           scenario.YardsToGoalText = "60";
           scenario.PossessionIndex = 0;
           scenario.Command1_Click();
         };
         ChooseTeamsAndPlay(*n.host, LaunchKind::Scenario);
       }},
      {"the resumed game",
       {},
       [](NetLaunch& n, const test::LeagueFixture& league) {
         World& h = *n.host;
         const char* saved = "Week 1 Saved Internet Game.HAL";
         test::HeadlessGame game(league, {});
         test::SetSavedSituation(game.World(), 3);
         test::WriteSavedSituation(game.World(), saved);
         // The sides hold the teams of the game this run played last, as the resume expects.
         h.sides[1].SideTeamNumber = game.World().sides[1].SideTeamNumber;
         h.sides[2].SideTeamNumber = game.World().sides[2].SideTeamNumber;
         ResumeSavedGame(h, [&h, saved] { h.completion.BoxFileName = saved; });
         // No pre-game window: the host's person lets the computer coach his team from the
         // game's preferences, and the game window's activation goes on with the game.
         h.sides[3 - kCallerSide].SideCoachType = "C";
         SetPlayBox(h);
       }},
  };
  for (const LaunchCase& k : cases) {
    SCOPED_TRACE(k.Name);
    const test::LeagueFixture league(k.League);
    NetLaunch n(league);
    k.Launch(n, league);
    n.link.Pump();
    if (!n.clientSession.Connected() || n.clientSession.CurrentPhase() != Phase::ClientInGame) {
      ADD_FAILURE() << "the client has no game: " << n.clientSession.ClosedReason << n.hostSession.ClosedReason;
      continue;
    }
    EXPECT_TRUE(n.ToFirstSnap()) << n.clientSession.ClosedReason << n.hostSession.ClosedReason << " in "
                                 << n.host->game.GameSituation << " / " << n.client->game.GameSituation;
    EXPECT_EQ(n.client->sides[1].SideTeamNumber, n.host->sides[1].SideTeamNumber);
    EXPECT_EQ(n.client->game.Score[2], n.host->game.Score[2]);
  }
}

// The client's person is told the game is loading from the moment the hand-over's kind
// arrives until the game is installed.
TEST(InternetLaunch, TheClientSaysTheGameIsLoadingUntilItIsInstalled) {
  const test::LeagueFixture league;
  NetLaunch n(league);
  n.Piece = 64 * 1024;
  std::vector<int> loading;
  n.clientSession.Changed = [&n, &loading] { loading.push_back(n.client->net.GameInformationLoading); };
  LaunchUpcoming(*n.host);
  ASSERT_EQ(n.clientSession.CurrentPhase(), Phase::ClientInGame) << n.clientSession.ClosedReason;
  EXPECT_EQ(loading, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace tf::net
