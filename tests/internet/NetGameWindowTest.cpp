// The client's game window over the connection, as its person sees it: the roster step before
// the kickoff counts the client's own team and refuses an empty or illegal roster before
// anything goes to the host, and every game of a session opens its steps as the first did.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "internet/NetWindows.h"

namespace tf::net {
namespace {

const test::LeagueFixture& WindowLeague() {
  static const test::LeagueFixture league;
  return league;
}

// The host's count of the client's team, as its own roster box counts its team.
int HostsCount(ClientWindow& g) {
  World& h = g.H();
  h.scratch.LoopSide = g.side;
  CountActivePlayers(h);
  return h.sides[g.side].ActiveCount;
}

std::string City(const ClientWindow& g) { return Trim(g.client->sides[g.side].SideTeamHeader.City.Get()); }

// The client's roster box counts its own team's game-day actives, as the host's box counts the
// host's (it read "0 Players"), with the host's limit; Ready! sends the lineup and the roster
// confirmation, or is refused with a message, nothing sent, the step where it stood.
TEST(ClientRosterStep, TheBoxCountsTheClientsTeamAndReadyRefusesAnEmptyOrIllegalRoster) {
  struct Case {
    const char* Name;
    int Limit;          // the host's game-day roster limit (0: none)
    int Enforced;       // the host's rule EnforceRosterLimit
    bool Empty;         // every player of the client's team is inactive
    int Answer;         // the answer to "Over The Roster Limit! Allow?" (0: not asked)
    bool Sent;
  };
  const Case cases[] = {
      {"a roster under the limit", 0, 1, false, 0, true},
      {"over the limit, the rule not enforced", 40, 0, false, 0, true},
      {"over the limit, allowed", 40, 1, false, MsgYes, true},
      {"over the limit, not allowed", 40, 1, false, MsgNo, false},
      {"no active player", 0, 0, true, 0, false},
  };
  for (const int clientSide : {1, 2}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.Name) + ", the client on side " + std::to_string(clientSide));
      ClientWindow g(clientSide, WindowLeague());
      World& h = g.host.World();
      World& c = *g.client;
      ASSERT_EQ(g.session.CurrentPhase(), Phase::ClientInGame) << g.session.ClosedReason;
      h.league.LeagueRules.GameDayRosterLimit = static_cast<std::uint8_t>(k.Limit);
      h.league.LeagueRules.EnforceRosterLimit = static_cast<std::uint8_t>(k.Enforced);
      if (k.Empty) {
        for (int p = 1; p <= kPlayersPerTeam; ++p) c.sides[clientSide].Players[p].InjuryStatus = 99;
      }
      const int count = k.Empty ? 0 : HostsCount(g);
      ASSERT_GT(HostsCount(g), 40) << "the fixture's team has more actives than the limit";
      g.Sent();
      g.RosterStep(clientSide);
      ASSERT_TRUE(g.form.SpecialTeamsFrame.Visible) << "the client's roster step is its to take";
      const std::string max = std::to_string(k.Limit == 0 ? 100 : k.Limit);
      EXPECT_EQ(g.form.SpecialTeamPlayCallLabel.Caption,
                City(g) + ": " + std::to_string(count) + " Players (Max " + max + ")");
      if (k.Answer != 0) g.prompts.Expect(k.Answer);
      ASSERT_TRUE(g.Press("Ready!"));
      std::vector<std::string> asked;
      for (const ScriptedPrompter::Seen& box : g.prompts.Shown()) asked.push_back(box.Title);
      std::vector<std::string> wanted;
      if (k.Answer != 0) wanted.push_back("Over The Roster Limit!");
      if (k.Empty) wanted.push_back("No Active Players!");
      EXPECT_EQ(asked, wanted);
      const std::vector<std::string> confirmed = {"LINEUP", "CLIENT-ROSTER-READY"};
      EXPECT_EQ(g.Sent(), k.Sent ? confirmed : std::vector<std::string>{});
      EXPECT_EQ(c.game.GameSituation, k.Sent ? "" : "GAMESTART-" + std::to_string(clientSide));
      EXPECT_TRUE(g.session.Connected());
    }
  }
}

// A second game of the session opens as the first did: after the first game's end (GAMEDONE),
// the next hand-over's roster step is the client's to take, on whichever side it now coaches.
// The client's copy kept the first game's end, so its box never opened and both machines
// waited for ever.
TEST(ClientRosterStep, EveryGameOfTheSessionOpensItsRosterStepAsTheFirst) {
  for (const int clientSide : {1, 2}) {
    SCOPED_TRACE("the client on side " + std::to_string(clientSide));
    ClientWindow g(clientSide, WindowLeague());
    World& c = *g.client;
    for (int game = 1; game <= 2; ++game) {
      SCOPED_TRACE("game " + std::to_string(game));
      if (game == 2) {
        c.game.DualMonitorShown = 1;
        g.Send(FrameMessage("GAMEDONE"));
        ASSERT_EQ(c.game.GameOverFlag, "Y");
        EXPECT_EQ(c.game.DualMonitorShown, 0) << "the second monitor's window closed with the game";
        g.HandOver();
      }
      ASSERT_EQ(g.session.CurrentPhase(), Phase::ClientInGame) << g.session.ClosedReason;
      EXPECT_EQ(c.game.GameOverFlag, "N");
      g.Sent();
      g.RosterStep(clientSide);
      EXPECT_EQ(c.net.InternetMyTurn, 1);
      ASSERT_TRUE(g.form.SpecialTeamsFrame.Visible);
      ASSERT_TRUE(g.Press("Ready!"));
      EXPECT_EQ(g.Sent(), (std::vector<std::string>{"LINEUP", "CLIENT-ROSTER-READY"}));
    }
  }
}

}  // namespace
}  // namespace tf::net

namespace tf::net {
namespace {

// A dialog the host's message opens runs its modal loop inside the client's receive loop: the
// messages that came in the same piece behind the one that opened it (the host's choice was
// quick: the second half's choice and the box that closes it, the next play box) are taken
// from inside that loop, as a later arrival would be. They waited behind the open dialog, and
// the dialog for them: both machines stood still.
TEST(ClientDialogs, ADialogsLoopTakesTheMessagesThatCameWithIt) {
  ClientWindow g(2, WindowLeague());
  World& c = *g.client;
  World& h = g.H();
  int turns = 0;
  bool closedInside = false;
  g.form.Dialogs.Run.SecondHalf = [&c, &turns, &closedInside](SecondHalfForm& f) {
    // The modal loop: events are processed until the window closes.
    for (turns = 0; f.Visible && turns < 10; ++turns) c.services.HeadlessClock.Advance(0);
    closedInside = !f.Visible;
  };
  h.game.GameSituation = "KICKOFF";
  h.play.OffenseSide = 2;
  h.play.DefenseSide = 1;
  g.Send(FrameMessage("SECONDHALF", "11Second Half Choice" + std::string(32, ' ')) + FrameMessage("SECONDHALFHIDE") +
         BuildPlayBox(h));
  ASSERT_TRUE(g.session.Connected()) << g.session.ClosedReason;
  EXPECT_TRUE(closedInside) << "the dialog closed from inside its loop";
  EXPECT_FALSE(g.form.Dialogs.SecondHalf.Visible);
  EXPECT_EQ(c.game.GameSituation, "KICKOFF") << "and the next box was taken";
}

}  // namespace
}  // namespace tf::net
