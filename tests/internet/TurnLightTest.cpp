// The game window's internet status light follows the turn the moment the turn status decides
// it, on the host as on the client: green while this machine's person must act (the roster
// step, the coin toss, a call, a return), red while the opponent's does; no later repaint of
// the whole screen is needed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/narration/PlayPanels.h"
#include "internet/GameMessages.h"
#include "internet/Session.h"
#include "internet/SessionPeerLink.h"
#include "model/World.h"

namespace tf::net {
namespace {

TEST(TurnLight, TheHostsLightIsPaintedAsTheTurnIsDecided) {
  struct Case {
    const char* Situation;
    int Offense;
    bool HostActs;
  };
  // The host coaches the home team (side 2).
  const Case cases[] = {
      {"GAMESTART-1", 1, false}, {"GAMESTART-2", 1, true}, {"COINTOSS", 1, true},  {"KICKOFF", 1, true},
      {"KICKRETURN", 2, true},   {"KICKRETURN", 1, false}, {"OFFENSE", 2, true},   {"OFFENSE", 1, false},
      {"DEFENSE", 1, true},      {"PUNTRETURN", 1, true},  {"PUNTRETURN", 2, false},
  };
  const test::LeagueFixture league;
  std::unique_ptr<World> w = league.MakeWorld();
  GameForm form(*w);
  form.Form_Load();
  GameWindowView view(*w);
  view.Attach(&form);
  w->services.View = &view;
  int paints = 0;
  form.Changed = [&paints] { ++paints; };
  w->net.InternetHosting = "Y";
  w->net.InternetHostSide = 2;
  w->net.InternetClientSide = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Situation) + " offence " + std::to_string(c.Offense));
    w->game.GameSituation = c.Situation;
    w->play.OffenseSide = c.Offense;
    w->play.DefenseSide = 3 - c.Offense;
    paints = 0;
    ShowTurnStatus(*w);
    EXPECT_EQ(w->net.InternetMyTurn, c.HostActs ? 1 : 0);
    EXPECT_TRUE(form.MessageShape.Visible);
    EXPECT_EQ(form.MessageShape.BackColor, c.HostActs ? kStatusGreen : kStatusRed);
    EXPECT_GE(paints, 1) << "the window is told to paint it";
  }
  view.Attach(nullptr);
}

// The client's screens as a call leaves them.
class CallView final : public HeadlessGameView {
 public:
  void SetFbPlayCallingBox(World& w) override { BoxesFor.push_back(w.game.GameSituation.Str()); }
  void ShowCoverPanel(World&, const std::string& caption) override { Cover = caption; }
  bool CoverPanelShown(World&) override { return !Cover.empty(); }
  std::vector<std::string> BoxesFor;  // the situation each play-calling box was set up for
  std::string Cover;
};

// Once the client's call has gone, its situation is empty and its panels closed until the
// host's next box, with the cover up and the light red: a second click sends nothing more.
TEST(TurnLight, AClientsCallClosesItsPanelsUntilTheNextBox) {
  struct Case {
    const char* Situation;
    void (SessionPeerLink::*Send)(World&);
  };
  const Case cases[] = {
      {"OFFENSE", &SessionPeerLink::SendOffenseCall},
      {"EXTRAPOINTOFFENSE", &SessionPeerLink::SendOffenseCall},
      {"DEFENSE", &SessionPeerLink::SendDefenseCall},
      {"PUNT", &SessionPeerLink::SendSpecialTeamsCall},
      {"KICKRETURN", &SessionPeerLink::SendSpecialTeamsCall},
  };
  const test::LeagueFixture league;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Situation);
    std::unique_ptr<World> w = league.MakeWorld();
    CallView view;
    w->services.View = &view;
    Session session(*w, End::Client);
    SessionPeerLink link(session);
    w->net.InternetClientConnected = "Y";
    w->net.InternetClientSide = 1;
    w->net.InternetHostSide = 2;
    w->net.MessageShapeColor = kStatusGreen;
    w->game.GameSituation = c.Situation;
    w->kick.TryForTwo = c.Situation == std::string("EXTRAPOINTOFFENSE") ? "TRYTWO" : "";
    (link.*c.Send)(*w);
    EXPECT_EQ(w->game.GameSituation, "");
    EXPECT_EQ(w->kick.TryForTwo, "");
    EXPECT_EQ(view.BoxesFor, std::vector<std::string>{""}) << "the panels closed";
    EXPECT_FALSE(view.Cover.empty());
    EXPECT_EQ(w->net.MessageShapeColor, kStatusRed);
    // A click meanwhile asks for the turn: it is still the host's.
    ShowTurnStatus(*w);
    EXPECT_EQ(w->net.InternetMyTurn, 0);
    EXPECT_EQ(w->net.MessageShapeColor, kStatusRed);
  }
}

// The client's screens as a box leaves them: the situation each field drawing and each refresh
// was made in.
class FieldView final : public HeadlessGameView {
 public:
  void DisplayFieldPlayers(World& w) override { Fields.push_back(w.game.GameSituation.Str()); }
  void RefreshGameScreen(World& w) override { Refreshes.push_back(w.game.GameSituation.Str()); }
  std::vector<std::string> Fields, Refreshes;
};

// A prepared game on the host, the client coaching the visitors, handed over to a client whose
// screens note what is drawn.
struct ClientWithGame {
  explicit ClientWithGame(const test::LeagueFixture& league) : Host(league, {.Seed = 3}), Client(league.MakeWorld()) {
    World& h = Host.World();
    Host.Prepare(3);
    h.net.InternetClientSide = 1;
    h.net.InternetHostSide = 2;
    test::OpenForInstantGames(*Client);
    Client->services.View = &View;
    InstallGame(*Client, BuildGameComing(h));
  }
  test::HeadlessGame Host;
  std::unique_ptr<World> Client;
  FieldView View;
};

// The host's box draws the client's field for the call it opens: a scrimmage formation after a
// kickoff or a punt, whichever side the client coaches (its field kept the kick's layout through
// the first plays, while its scoreboard moved on).
TEST(ClientField, ThePlayBoxDrawsTheFieldForTheNextCall) {
  struct Case {
    const char* Situation;
    int Offense;
  };
  const Case cases[] = {{"OFFENSE", 1}, {"DEFENSE", 2}, {"OFFENSE", 2}, {"KICKOFF", 2}};
  const test::LeagueFixture league;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.Situation) + " offence " + std::to_string(k.Offense));
    ClientWithGame g(league);
    World& h = g.Host.World();
    FieldView& view = g.View;
    h.game.GameSituation = k.Situation;
    h.play.OffenseSide = k.Offense;
    h.play.DefenseSide = 3 - k.Offense;
    view.Fields.clear();
    view.Refreshes.clear();
    InstallPlayBox(*g.Client, BuildPlayBox(h));
    ASSERT_FALSE(view.Fields.empty());
    EXPECT_EQ(view.Fields.back(), k.Situation);
    ASSERT_FALSE(view.Refreshes.empty());
    EXPECT_EQ(view.Refreshes.back(), k.Situation);
  }
}

// Each play takes its slot on the client as the host keeps it: its kind, its offence's and
// defence's call captions and the side with the ball. The client's own estimates for its next
// call (a field goal's chance writes the next slot's kind) must not stand for the play: the
// narration box read "Field Goal" over a run.
TEST(ClientField, APlayTakesItsSlotAsTheHostKeepsIt) {
  const test::LeagueFixture league;
  ClientWithGame g(league);
  World& h = g.Host.World();
  std::unique_ptr<World>& c = g.Client;
  h.game.PlayCount = 5;
  c->game.PlayCount = 5;
  // The client's estimate of a field goal for its next call.
  c->game.PlayCategories[6] = 4;
  c->game.PlayOffenseCallText[6] = "Field Goal";
  // The host's run.
  h.play.PlayCategory = 1;
  h.play.OffensivePlayCall = "DIVE";
  h.game.PlayOffenseCallText[6] = "I-Form  Dive Luna";
  h.game.PlayDefenseCallText[6] = "4-3 Basic  Run";
  h.game.PbpLineSide[6] = 2;
  h.narration.PbpFirstNewLine = 1;
  h.narration.PbpLineCount = 1;
  h.narration.PlayTextLines[1] = "Luna with the hand off";
  InstallPlayByPlay(*c, BuildPlayByPlay(h));
  EXPECT_EQ(c->game.PlayCount, 6);
  EXPECT_EQ(c->game.PlayCategories[6], 1);
  EXPECT_EQ(c->game.PlayOffenseCallText[6], "I-Form  Dive Luna");
  EXPECT_EQ(c->game.PlayDefenseCallText[6], "4-3 Basic  Run");
  EXPECT_EQ(c->game.PbpLineSide[6], 2);
  c->narration.ShownPlayNumber = 6;
  EXPECT_NE(PlayHeaders(*c).OffenseCaption, "Field Goal");
}

}  // namespace
}  // namespace tf::net
