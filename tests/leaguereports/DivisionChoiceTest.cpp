// The division choice: ticked divisions become the team-slot flags of the league reports.

#include <gtest/gtest.h>

#include "fixtures/LeagueWorld.h"
#include "leaguereports/DivisionChoice.h"

namespace tf {
namespace {

// Runs the form once per case in a fresh world: activate it, click the rows to tick, confirm with
// Command1, then compare every team slot's flag with the expected ranges. The ticks reach the team
// flags through the form, which is hidden after confirming.
TEST(DivisionChoice, TickedDivisionsGiveTheirSlots) {
  struct Case {
    const char* What;
    std::vector<int> Ticked;
    // Both ends are inclusive, and divisions differ in width: division 4 covers 8 slots (9 to 16),
    // division 7 covers 12 (49 to 60).
    std::vector<std::pair<int, int>> Slots;  // ranges of included slots
  };
  const Case cases[] = {
      {"division 4 alone", {4}, {{9, 16}}},
      {"divisions 7 and 18", {7, 18}, {{49, 60}, {181, 192}}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    test::LeagueWorld lw;
    World& w = *lw;
    // Starting from 1 makes the zeros meaningful: the case with no ticks passes only if confirming
    // clears every slot.
    for (int slot = 1; slot <= kMaxTeams; ++slot) w.windows.TeamIncludeFlags[slot] = 1;
    DivisionChoiceForm form(w);
    form.Form_Activate();
    // Rows count from 0 and divisions from 1, so division 18 is row 17.
    for (const int d : c.Ticked) form.List1_Click(d - 1);
    form.Command1_Click();
    for (int slot = 1; slot <= kMaxTeams; ++slot) {
      bool in = false;
      for (const auto& [first, last] : c.Slots) in = in || (slot >= first && slot <= last);
      EXPECT_EQ(w.windows.TeamIncludeFlags[slot], in ? 1 : 0) << c.What << " slot " << slot;
    }
    EXPECT_FALSE(form.Visible);
  }
}

TEST(DivisionChoice, ListShowsTheTicksAndUnnamedDivisions) {
  test::LeagueWorld lw;
  World& w = *lw;
  w.league.DivisionNames[1] = "East";
  DivisionChoiceForm form(w);
  form.Form_Activate();
  EXPECT_EQ(form.List1.Items[0], "    East");
  EXPECT_EQ(form.List1.Items[1], "    ---");
  form.List1_Click(1);
  EXPECT_EQ(form.List1.Items[1], " > ---") << "a division without a name can be ticked";
  form.List1_Click(1);
  EXPECT_EQ(form.List1.Items[1], "    ---") << "a second click unticks it";
  // Neither 0 nor 1, so the click on row 2 has nothing to toggle.
  w.windows.DivisionIncludeFlags[3] = 5;
  form.List1_Click(2);
  EXPECT_EQ(w.windows.DivisionIncludeFlags[3], 5) << "other values are left alone";
  // Unlike a click, this overwrites the 5 in division 3 too.
  form.Command2_Click();
  for (int d = 1; d <= 18; ++d) EXPECT_EQ(w.windows.DivisionIncludeFlags[d], 1);
  form.Command3_Click();
  for (int d = 1; d <= 18; ++d) EXPECT_EQ(w.windows.DivisionIncludeFlags[d], 0);
}

}  // namespace
}  // namespace tf
