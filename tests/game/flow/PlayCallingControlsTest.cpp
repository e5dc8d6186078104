/*
 * Builds small game worlds, runs SetPlayCallingControls once on each and reads back what it left
 * in the play and screen state. The defence tests share one helper that fills a lineup and another
 * that gathers the spy list from the screen rows. The offence test seeds its own world with stale
 * values, so that a field the call should clear or leave alone can be told apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// The defence (side 2) lines up formation `formation` with players 21.. in its slots, each
// playing the position of his slot.
std::unique_ptr<World> DefenceWorld(int formation) {
  // Player numbers are the slot number plus 20, so an expected spy list of 25, 26, 27 means the
  // men in slots 5, 6 and 7. Only the given formation's lineup is filled.
  auto w = MakeGameWorld();
  w->game.GameSituation = "DEFENSE";
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->play.DefensiveFormation = formation;
  w->play.CoverageType = "MAN";
  Side& s = w->sides[2];
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = 20 + slot;
    s.Players[player].PlayerTeam = 2;
    // The position is copied into the player here, so a later change to the formation's slot table
    // or its mapping does not alter what the player himself is.
    s.Players[player].DefPosition = w->program.Formations.DefenseSlotPositions[formation][slot].Str();
    s.DefenseLineups[formation][slot] = player;
  }
  return w;
}

// Rows holding 0 are skipped. The result therefore shows who is listed and in what order, but not
// whether there are gaps between the rows.
std::vector<int> SpyRows(const World& w) {
  std::vector<int> rows;
  for (int row = 1; row <= 11; ++row) {
    if (w.screen.QbSpyListPlayer[2][row] != 0) rows.push_back(w.screen.QbSpyListPlayer[2][row]);
  }
  return rows;
}

// The first slot a blitz can come from and the quarterback-spy list: the defenders behind the
// line who are not defensive backs, by their own positions.
TEST(SetPlayCallingControls, FirstBlitzerAndTheSpyList) {
  struct Case {
    const char* What;
    int Formation;
    // Runs after DefenceWorld has filled the lineup and before the controls are set, so it can
    // override any slot or position.
    std::function<void(World&)> Set;
    int FirstBlitzer;
    int Mapped;
    std::vector<int> Spies;
  };
  const std::vector<Case> cases = {
      {"4-3: linebackers from slot 5", 1, [](World&) {}, 5, 1, {25, 26, 27}},
      {"3-4: a linebacker in slot 4", 2, [](World&) {}, 4, 2, {24, 25, 26, 27}},
      {"5-2: from slot 6", 3, [](World&) {}, 6, 3, {26, 27}},
      {"an empty slot and a linebacker playing corner", 1,
       [](World& w) {
         // Emptying slot 6 drops player 26 from the list, while player 28, in slot 8, joins it
         // because his own position is now LB. The first blitzing slot stays 5.
         w.sides[2].DefenseLineups[1][6] = 0;
         w.sides[2].Players[28].DefPosition = "LB";
       },
       5, 1, {25, 27, 28}},
      {"slots 4 to 11 all linemen keep slot 4", 16,
       [](World& w) {
         // The slot table and the players' own positions are both changed: the first decides the
         // blitzing slot, the second who may spy. With no slot past the line, the answer stays at
         // 4 and the list is empty.
         for (int slot = 4; slot <= 11; ++slot) {
           w.program.Formations.DefenseSlotPositions[16][slot] = "DL";
           w.sides[2].Players[20 + slot].DefPosition = "DL";
         }
       },
       4, 16, {}},
      {"a flex lineup takes its formation's slots, the lineup stays its own", 1,
       [](World& w) { w.league.GamePlans[2].DefFormationBase[1] = 3; }, 6, 3, {26, 27}},
  };
  for (const Case& c : cases) {
    auto w = DefenceWorld(c.Formation);
    c.Set(*w);
    SetPlayCallingControls(*w);
    EXPECT_EQ(w->play.FirstBlitzerSlot, c.FirstBlitzer) << c.What;
    // Equals the formation called unless the plan maps it. In the flex case formation 1 maps to 3,
    // so the search starts at slot 6 and player 25, a spy in the plain 4-3, is left out.
    EXPECT_EQ(w->play.CurrentFormationIndex, c.Mapped) << c.What;
    EXPECT_EQ(SpyRows(*w), c.Spies) << c.What;
  }
}

// The defence's options back to normal; its style only at the start of a drive.
TEST(SetPlayCallingControls, DefenceOptionsBackToNormal) {
  // No plays yet means a new drive, so the style is reset too; after three plays AGGRESSIVE must
  // survive.
  for (const int drivePlays : {0, 3}) {
    auto w = DefenceWorld(1);
    w->game.DrivePlays = drivePlays;
    w->play.LinePlay = "PINCH";
    w->play.CoverageDepth = "DEEP";
    w->play.CoverSpread = "WIDE";
    w->play.DefensiveStyle = "AGGRESSIVE";
    SetPlayCallingControls(*w);
    EXPECT_EQ(w->play.LinePlay, "NORMAL");
    EXPECT_EQ(w->play.CoverageDepth, "NORMAL");
    EXPECT_EQ(w->play.CoverSpread, "NORMAL");
    EXPECT_EQ(w->play.DefensiveStyle, drivePlays == 0 ? "NORMAL" : "AGGRESSIVE") << drivePlays;
  }
}

// No huddle is shown in the team's colours, swapped, only while the clock runs during a drive;
// the split-wide choices are cleared for every call.
TEST(SetPlayCallingControls, OffenceNoHuddleAndWideChoices) {
  struct Case {
    const char* What;
    const char* NoHuddle;
    int DrivePlays;
    const char* Stopped;
    bool Highlighted;
  };
  const Case cases[] = {
      {"running clock during a drive", "Y", 4, "N", true},
      {"after a stop", "Y", 4, "Y", false},
      {"a new drive", "Y", 0, "N", false},
      {"a huddle", "N", 4, "N", false},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->game.GameSituation = "OFFENSE";
    w->play.OffenseSide = 1;
    w->play.DefenseSide = 2;
    w->play.OffensiveFormation = 2;
    // Formation 2 is mapped to 7 in the offence's plan, which is why the current formation is
    // expected to be 7 and not 2.
    w->league.GamePlans[1].OffFormationBase[2] = 7;
    w->play.NoHuddle = c.NoHuddle;
    w->game.DrivePlays = c.DrivePlays;
    w->game.ClockStopped = c.Stopped;
    w->league.TeamMisc[1].HomeForeColor = 255;
    w->league.TeamMisc[1].HomeBackColor = 65280;
    // -1 marks the highlight as untouched: a case without it must still read -1, while a
    // highlighted one takes 255, the team's fore colour, as its back.
    w->screen.OptionHighlightBack = -1;
    w->screen.OptionHighlightFore = -1;
    // Every choice starts nonzero so that the zeros checked below can only come from the call.
    w->play.RbWideFlags[1] = 1;
    w->play.RbWidePlayers[1] = 3;
    w->play.TeWideFlags[2] = 1;
    w->play.TeWidePlayers[2] = 5;
    w->play.WideBackSlot = 2;
    w->play.WideTightEndSlot = 5;
    SetPlayCallingControls(*w);
    EXPECT_EQ(w->play.CurrentFormationIndex, 7) << c.What;
    EXPECT_EQ(w->screen.OptionHighlightBack, c.Highlighted ? 255 : -1) << c.What;
    EXPECT_EQ(w->screen.OptionHighlightFore, c.Highlighted ? 65280 : -1) << c.What;
    EXPECT_EQ(w->play.RbWideFlags[1], 0) << c.What;
    EXPECT_EQ(w->play.RbWidePlayers[1], 0) << c.What;
    EXPECT_EQ(w->play.TeWideFlags[2], 0) << c.What;
    EXPECT_EQ(w->play.TeWidePlayers[2], 0) << c.What;
    EXPECT_EQ(w->play.WideBackSlot, 0) << c.What;
    EXPECT_EQ(w->play.WideTightEndSlot, 0) << c.What;
  }
}

}  // namespace
}  // namespace tf
