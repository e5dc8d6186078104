// The game window's "Scout Opponent": each team's menu shows the other team's scouting report,
// and an online game refuses it with its message.

#include <gtest/gtest.h>

#include "game/gamescreen/window/GameForm.h"
#include "model/Services.h"
#include "model/World.h"

namespace tf {
namespace {

TEST(ScoutOpponent, EachTeamMenuScoutsTheOtherSide) {
  auto w = MakeWorld();
  ScriptedPrompter prompter;
  w->services.Prompt = &prompter;
  std::vector<int> scouted;
  w->services.Windows.Register(FormId::FBScout, [&](World& inner) { scouted.push_back(inner.scratch.LoopSide); });
  GameForm form(*w);
  // No play clock running: the menus may be used.
  form.PlayClockLabel.Visible = false;
  form.RefreshMenus();
  bool available = false;
  for (const MenuItem& item : form.FindMenuItem("MainMenuVisitor")->Items)
    if (item.Caption == "Scout Opponent") available = item.Usable();
  EXPECT_TRUE(available);
  EXPECT_TRUE(form.MenuCommand("MainMenuVisitorSUB5"));
  EXPECT_TRUE(form.MenuCommand("MainMenuHomeSUB5"));
  EXPECT_EQ(scouted, (std::vector<int>{2, 1}));
  w->net.InternetHosting = "Y";
  w->net.InternetMyTurn = 1;  // this machine's turn: the menus' guard lets the entry run
  EXPECT_TRUE(form.MenuCommand("MainMenuHomeSUB5"));
  EXPECT_EQ(scouted.size(), 2u);
  ASSERT_EQ(prompter.Shown().size(), 1u);
  EXPECT_EQ(prompter.Shown()[0].Text, "This feature is not available during online games!");
  EXPECT_EQ(prompter.Shown()[0].Title, "This feature is not available during online games!");
}

}  // namespace
}  // namespace tf
