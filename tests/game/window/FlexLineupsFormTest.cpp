// The flex lineups window: the club's four flex formations shown and chosen, the rotation
// boxes, the raised offensive choice, and the tip shown once.

#include <gtest/gtest.h>

#include "data/Formations.h"
#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/FlexLineupsForm.h"
#include "model/World.h"

namespace tf {
namespace {

// The tip's once-only mark goes to the setup file in the test's own folder.
std::unique_ptr<World> FlexWorld(const test::TempFolder& folder) {
  auto w = test::MakeGameWorld();
  FillFormationTables(*w);
  w->program.ProgramFolder = folder.Path();
  w->program.CurrentFolder = folder.Path();
  w->program.BBsetup.FlexTipShown = 99;
  return w;
}

// What the window opens with for the record's choices: an offensive choice below 3 is raised
// to 3 ("2 WR - 2 RB") in the record itself.
TEST(FlexLineupsForm, OpensWithTheRecordsChoices) {
  struct Case {
    int Offense1, Offense2, Defense1, Defense2;
    int Rotate;
    const char* Shown1;
    int Index2;
    int Defence1Index;
    int Kept1;
  };
  const Case cases[] = {
      {0, 12, 1, 15, 1, " 2 WR - 2 RB", 9, 0, 3},
      {2, 5, 4, 2, 0, " 2 WR - 2 RB", 2, 3, 3},
      {3, 3, 15, 1, 0, " 2 WR - 2 RB", 0, 14, 3},
      {11, 4, 7, 8, 1, " Triple TE", 1, 6, 11},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    auto w = FlexWorld(folder);
    GamePlanRecord& plan = w->league.GamePlans[2];
    plan.OffFormationBase[1] = static_cast<std::uint8_t>(c.Offense1);
    plan.OffFormationBase[2] = static_cast<std::uint8_t>(c.Offense2);
    plan.DefFormationBase[1] = static_cast<std::uint8_t>(c.Defense1);
    plan.DefFormationBase[2] = static_cast<std::uint8_t>(c.Defense2);
    plan.RotateFlexOffenses = static_cast<std::uint8_t>(c.Rotate);
    FlexLineupsForm form(*w, 2);
    form.Form_Load();
    form.Form_Activate();
    SCOPED_TRACE(c.Offense1);
    EXPECT_EQ(form.Caption, "Define Flex Lineup Formations For Harbor");
    ASSERT_EQ(form.OffenseList[1].Items.size(), 10u);
    ASSERT_EQ(form.DefenseList[1].Items.size(), 15u);
    EXPECT_EQ(form.OffenseList[1].Items[form.OffenseList[1].ListIndex], c.Shown1);
    EXPECT_EQ(form.OffenseList[2].ListIndex, c.Index2);
    EXPECT_EQ(form.DefenseList[1].ListIndex, c.Defence1Index);
    EXPECT_EQ(plan.OffFormationBase[1], c.Kept1);
    EXPECT_EQ(form.RotateFlexOffensesValue, c.Rotate == 1);
  }
}

// Each choice is written into the club's game plan at once; Done only closes.
TEST(FlexLineupsForm, ChoicesGoToTheGamePlan) {
  test::TempFolder folder;
  auto w = FlexWorld(folder);
  GamePlanRecord& plan = w->league.GamePlans[1];
  plan.OffFormationBase[1] = 3;
  plan.OffFormationBase[2] = 4;
  plan.DefFormationBase[1] = 1;
  plan.DefFormationBase[2] = 2;
  FlexLineupsForm form(*w, 1);
  form.Form_Load();
  form.Form_Activate();
  form.OffenseList_Click(2, 9);
  EXPECT_EQ(plan.OffFormationBase[2], 12);
  form.OffenseList_Click(1, 0);
  EXPECT_EQ(plan.OffFormationBase[1], 3);
  form.DefenseList_Click(1, 14);
  EXPECT_EQ(plan.DefFormationBase[1], 15);
  form.DefenseList_Click(2, 0);
  EXPECT_EQ(plan.DefFormationBase[2], 1);
  form.RotateFlexOffensesCheck_Click(true);
  form.RotateFlexDefenseCheck_Click(true);
  EXPECT_EQ(plan.RotateFlexOffenses, 1);
  EXPECT_EQ(plan.RotateFlexDefense, 1);
  form.RotateFlexDefenseCheck_Click(false);
  EXPECT_EQ(plan.RotateFlexDefense, 0);
  form.DoneCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(plan.OffFormationBase[2], 12);
}

// The tip is shown the first time the window is ever opened, and the mark saved.
TEST(FlexLineupsForm, TipShownOnce) {
  test::TempFolder folder;
  auto w = FlexWorld(folder);
  w->program.BBsetup.FlexTipShown = 0;
  for (int showing = 1; showing <= 2; ++showing) {
    FlexLineupsForm form(*w, 1);
    form.Form_Load();
    form.Form_Activate();
  }
  const auto& shown = w->services.HeadlessPrompter.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Did you know?");
  EXPECT_EQ(shown[0].Text, "Important Note: After changing flex lineups check for possible out-of-position players.");
  EXPECT_EQ(w->program.BBsetup.FlexTipShown, 99);
}

}  // namespace
}  // namespace tf
