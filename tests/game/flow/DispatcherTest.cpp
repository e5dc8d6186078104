#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

using test::MakeGameWorld;

std::unique_ptr<World> HumanGame(const char* situation, int choice) {
  auto w = MakeGameWorld();
  w->sides[1].SideCoachType = "H";
  w->sides[2].SideCoachType = "H";
  w->game.GameSituation = situation;
  w->game.GameStarted = "Y";
  w->game.SpecialTeamsChoice = choice;
  return w;
}

void Dispatch(World& w) { DispatchCalledPlay(w); }

// No puts the extra-point box up again, which places the kick at the moved-back line (15).
TEST(DispatchCalledPlay, TryForTwoIsConfirmed) {
  for (int answer : {MsgYes, MsgNo}) {
    auto w = HumanGame("EXTRAPOINT", 2);
    w->league.LeagueRules.XpKickLine = 1;
    w->play.YardsToGoal = 15;
    w->services.HeadlessPrompter.Expect(answer);
    Dispatch(*w);
    ASSERT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u);
    EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, "Try for two?");
    const bool yes = answer == MsgYes;
    EXPECT_EQ(w->game.GameSituation, yes ? "EXTRAPOINTOFFENSE" : "EXTRAPOINT");
    EXPECT_EQ(w->kick.TryForTwo, yes ? "TRYTWO" : "");
    EXPECT_EQ(w->play.YardsToGoal, yes ? 2 : 15);
  }
}

// In college overtime from the third possession the try is for two whatever was chosen.
TEST(DispatchCalledPlay, CollegeOvertimeForcesTheTwoPointTry) {
  auto w = HumanGame("EXTRAPOINT", 1);
  w->league.LeagueRules.LeagueType = "C";
  w->play.Quarter = 6;
  w->game.OvertimePossessions[1] = 3;
  w->services.HeadlessPrompter.Expect(MsgYes);
  Dispatch(*w);
  EXPECT_EQ(w->game.GameSituation, "EXTRAPOINTOFFENSE");
}

TEST(DispatchCalledPlay, FourthAndFifteenKeepsTheBall) {
  auto w = HumanGame("KICKOFF", 6);
  w->play.OffenseSide = 2;  // the receivers
  w->play.DefenseSide = 1;  // the kicking team
  Dispatch(*w);
  // The box that follows opens the new snap and clears the kick's call; the situation it
  // leaves is the kicking team's fourth and 15.
  EXPECT_EQ(w->game.GameSituation, "OFFENSE");
  EXPECT_EQ(w->play.Down, 4);
  EXPECT_EQ(w->play.YardsToGo, 15);
  EXPECT_EQ(w->play.YardsToGoal, 65);
  EXPECT_EQ(w->play.OffenseSide, 1);
  EXPECT_EQ(w->play.DefenseSide, 2);
}

TEST(DispatchCalledPlay, SpecialTeamsCalls) {
  struct Case {
    const char* Situation;
    int Choice;
    const char* Next;
    const char* Call;
  };
  const Case cases[] = {
      {"PUNT", 2, "PUNTRETURN", "PUNTSIDELINE"},
      {"FIELDGOAL", 3, "FIELDGOALRETURN", "FAKERUN-KICKER"},
      {"KICKOFF", 2, "KICKRETURN", "KICKDEEP"},
  };
  for (const Case& c : cases) {
    auto w = HumanGame(c.Situation, c.Choice);
    Dispatch(*w);
    EXPECT_EQ(w->game.GameSituation, c.Next) << c.Situation;
    EXPECT_EQ(w->play.OffensivePlayCall, c.Call) << c.Situation;
  }
}

// A called play takes the play-calling panels (and the clock's timeout button) off the screen
// before anything of it is shown, and the next box puts its own up; a call that arrives while a
// play is being shown changes nothing.
TEST(DispatchCalledPlay, TheCallTakesThePanelsAway) {
  struct Screen final : HeadlessGameView {
    std::vector<std::string> Calls;
    void HidePlayCallingPanels(World&) override { Calls.push_back("hide panels"); }
    void SetFbPlayCallingBox(World&) override { Calls.push_back("box"); }
    void RefreshGameScreen(World&) override {
      if (Calls.empty() || Calls.back() != "refresh") Calls.push_back("refresh");
    }
  };
  for (const bool showing : {false, true}) {
    auto w = HumanGame("PUNT", 2);
    Screen screen;
    w->services.View = &screen;
    w->narration.PlayShowBusy = showing ? 1 : 0;
    Dispatch(*w);
    if (showing) {
      EXPECT_TRUE(screen.Calls.empty());
      EXPECT_EQ(w->game.GameSituation, "PUNT");
    } else {
      ASSERT_FALSE(screen.Calls.empty());
      EXPECT_EQ(screen.Calls.front(), "hide panels");
      EXPECT_EQ(screen.Calls.back(), "box");
      EXPECT_EQ(std::count(screen.Calls.begin(), screen.Calls.end(), "hide panels"), 1);
    }
    w->services.View = &w->services.HeadlessView;
  }
}

}  // namespace
}  // namespace tf
