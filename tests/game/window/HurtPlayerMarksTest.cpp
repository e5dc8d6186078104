// A hurt player marked on the field as his line is shown: the box blinks four times and is left
// shown; an injured player's box walks to his sideline, a step each 150 twips (0.7 as many on
// the vertical field, whose top drifts away from the middle), 50 ms a step and 250 ms more.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/HurtPlayerMarks.h"
#include "model/World.h"

namespace tf {
namespace {

TEST(HurtPlayerMarks, WalkOffSteps) {
  struct Case {
    const char* What;
    bool Vertical;
    int Side;
    long Left, Top;
    std::size_t Steps;
    WalkOffStep First, Last;
  };
  // The horizontal field 13440 x 4500 twips, the vertical one 6000 x 10000; boxes 300 high.
  const std::vector<Case> cases = {
      {"across to side 1's sideline", false, 1, 1000, 1200, 8, {1000, 1050}, {1000, 0}},
      {"across to side 2's sideline", false, 2, 1000, 1200, 20, {1000, 1350}, {1000, 4200}},
      {"one step from the sideline", false, 1, 1000, 76, 1, {1000, 0}, {1000, 0}},
      {"left to the left edge, low on the field", true, 1, 3000, 2000, 14, {2786, 2040}, {0, 2560}},
      {"right to the right edge, high on the field", true, 2, 3000, 8000, 14, {3214, 7960}, {6000, 7440}},
      {"above the middle", true, 1, 3000, 6000, 14, {2786, 5980}, {0, 5720}},
      {"below the middle", true, 1, 3000, 4000, 14, {2786, 4020}, {0, 4280}},
      {"on the middle", true, 1, 3000, 5000, 14, {2786, 5000}, {0, 5000}},
  };
  for (const Case& c : cases) {
    const long width = c.Vertical ? 6000 : 13440;
    const long height = c.Vertical ? 10000 : 4500;
    const std::vector<WalkOffStep> path = WalkOffSteps(c.Vertical, c.Side, c.Left, c.Top, 300, width, height);
    ASSERT_EQ(path.size(), c.Steps) << c.What;
    EXPECT_EQ(path.front(), c.First) << c.What;
    EXPECT_EQ(path.back(), c.Last) << c.What;
  }
  // Within half a step (75 twips) of the sideline he is not moved.
  EXPECT_TRUE(WalkOffSteps(false, 1, 1000, 75, 300, 13440, 4500).empty());
  EXPECT_TRUE(WalkOffSteps(false, 2, 1000, 4125, 300, 13440, 4500).empty());
}

// The waits, each with what the field shows when it is asked for.
struct FieldWaits final : Pacer {
  std::function<std::string()> Look;
  std::vector<std::string> Seen;
  void Pause(int ms) override { Seen.push_back(std::to_string(ms) + " " + Look()); }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

SceneItem Box(const char* kind, int slot, long left, long top) {
  SceneItem item;
  item.Kind = kind;
  item.Index = slot;
  item.Left = left;
  item.Top = top;
  item.Width = 600;
  item.Height = 300;
  return item;
}

TEST(HurtPlayerMarks, TheHurtPlayerBlinksAndTheInjuredOneWalksOff) {
  auto w = test::MakeGameWorld();
  FieldWaits waits;
  w->services.Pace = &waits;
  w->play.PlayStartOffense = 2;
  w->program.BBsetup.ShowInjuredLeaving = 1;
  NarrationState& n = w->narration;
  n.PbpHurtSide[2] = 2;  // the offence's slot 3
  n.PbpHurtSlot[2] = 3;
  n.PbpInjurySide[4] = 1;  // the defence's slot 5, walking to side 1's sideline
  n.PbpInjurySlot[4] = 5;
  GameForm form(*w);
  form.Field.Vertical = false;
  form.Field.Width = 13440;
  form.Field.Height = 4500;
  form.Field.Items = {Box("olab", 3, 2000, 2000), Box("dlab", 5, 3000, 400), Box("dlab", 3, 4000, 2000)};
  waits.Look = [&form] {
    const SceneItem& hurt = form.Field.Items[0];
    const SceneItem& injured = form.Field.Items[1];
    return std::string(hurt.Visible ? "shown" : "hidden") + " " + std::to_string(injured.Top);
  };
  form.MarkHurtPlayers(2);
  // On the horizontal field the box stands until its first blink.
  const std::vector<std::string> blinks = {"250 shown 400",  "250 shown 400", "250 hidden 400", "250 shown 400",
                                           "250 hidden 400", "250 shown 400", "250 hidden 400", "250 shown 400"};
  EXPECT_EQ(waits.Seen, blinks);
  EXPECT_TRUE(form.Field.Items[0].Visible);
  EXPECT_TRUE(form.Field.Items[2].Visible);
  waits.Seen.clear();
  form.MarkHurtPlayers(4);
  const std::vector<std::string> walk = {"50 shown 267", "50 shown 133", "50 shown 0", "250 shown 0"};
  EXPECT_EQ(waits.Seen, walk);
  EXPECT_EQ(form.Field.Items[1].Left, 3000);
  // On the vertical field the hurt player's box is hidden first.
  form.Field.Vertical = true;
  waits.Seen.clear();
  form.MarkHurtPlayers(2);
  ASSERT_EQ(waits.Seen.size(), 8u);
  EXPECT_EQ(waits.Seen[0], "250 hidden 0");
  EXPECT_EQ(waits.Seen[1], "250 shown 0");
  EXPECT_TRUE(form.Field.Items[0].Visible);
  // Without the preference nothing is marked.
  w->program.BBsetup.ShowInjuredLeaving = 0;
  waits.Seen.clear();
  form.Field.Items[1].Top = 400;
  form.MarkHurtPlayers(2);
  form.MarkHurtPlayers(4);
  EXPECT_TRUE(waits.Seen.empty());
  EXPECT_EQ(form.Field.Items[1].Top, 400);
}

}  // namespace
}  // namespace tf
