// The quick defences' set-up window: what each quick defence shows, which checks its formation
// and coverage allow, and what every click writes into the plan.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/coach/QuickDefenses.h"
#include "lineupwindows/LineupWindowsWorld.h"
#include "lineupwindows/QuickDefenseWindow.h"
#include "support/Numbers.h"

namespace tf::test {
namespace {

// A side whose plan holds the default quick defences and whose 4-3 lineup has named backers
// and backs behind its line.
struct QuickDefenseSide : WindowSide {
  // Puts the default calls into the plan, then fills slots 5 to 11 of defensive lineup 1 with
  // players 20 to 26, so that slot 5 + k holds player 20 + k.
  QuickDefenseSide() {
    DefaultQuickDefenses(*w);
    const char* names[] = {"Avery", "Banks", "Cole", "Dunn", "Ellis", "Ford", "Gray"};
    for (int k = 0; k < 7; ++k) {
      const int p = 20 + k;
      AddNamed(p, "LB", names[k]);
      side().DefenseLineups[1][5 + k] = p;
    }
    extra(20).PassRush = 7;
    // Player 22 stands in slot 7, which is emptied next, so his 12 must not appear in the blitz
    // list.
    extra(22).PassRush = 12;
    side().DefenseLineups[1][7] = 0;  // an empty slot still takes its row
  }
};

// Returns the selected rows counted from 1, as the plan counts its blitzers, although the form's
// array starts at 0.
std::vector<int> Selected(const QuickDefenseForm& f) {
  std::vector<int> rows;
  for (int i = 0; i < QuickDefenseForm::kBlitzRows; ++i)
    if (f.BlitzSelected[static_cast<std::size_t>(i)]) rows.push_back(i + 1);
  return rows;
}

TEST(QuickDefenseWindow, OpeningListsTheFormationsAndTheNames) {
  QuickDefenseSide s;
  // Formation 1 is item 0 of the list, so its changed base is what the "4-2 Nickel" entry
  // reflects.
  s.plan().DefFormationBase[1] = 5;
  s.plan().QuickDefenseNames[7] = "6-3 Old Name";
  QuickDefenseForm form(*s);
  // The second opening checks that the lists are filled anew: appending would leave 32 formations
  // instead of 16.
  for (int opening = 0; opening < 2; ++opening) {
    form.Form_Activate();
    ASSERT_EQ(form.DefensePlatoonList.Items.size(), 16u);
    EXPECT_EQ(form.DefensePlatoonList.Items[0], "4-2 Nickel   ");
    EXPECT_EQ(form.DefensePlatoonList.Items[1], "3-4 Basic");
    EXPECT_EQ(form.DefensePlatoonList.Items[15], "Blowout");
  }
  // Opening puts the current name in place of the old one stored for quick defence 7. Only its 11
  // characters are compared, so padding in the stored field does not matter.
  EXPECT_EQ(s.plan().QuickDefenseNames[7].Get().substr(0, 11), "7-1 Diamond");
  EXPECT_EQ(form.CustomList.Items[6], "7-1 Diamond");
  EXPECT_EQ(form.CustomList.Items[0], "3-3 Double-1 Tight");
  EXPECT_EQ(form.CustomList.ListIndex, 0);
  EXPECT_EQ(form.QuickDefenseIndex, 1);
  EXPECT_EQ(form.Frame1.Caption, "3-3 Double-1 Tight");
}

TEST(QuickDefenseWindow, EachQuickDefenseShowsItsCallAndAllowedChecks) {
  // One quick defence, an optional change to the plan made before the window opens, and the state
  // expected once it is chosen. Formation counts from 1 as in the plan, coverage and line from 0
  // as in their lists.
  struct Case {
    const char* Name;
    int Index;  // quick defence 1..20
    std::function<void(GamePlanRecord&)> Damage;
    int Formation, Coverage, Line;
    int KeyRunner, Double1, Double2;
    bool KeyEnabled, DoublesEnabled;
    std::vector<int> Blitzers;
  };
  // Formation 4 has five backs and allows no key runner; formation 15 has three and allows no
  // doubles. Formation 1 allows either, but a key runner shuts out the doubles. Zone coverage
  // shuts them out as well, so quick defence 11, with five backs in coverage 4, has neither check
  // enabled.
  const Case cases[] = {
      {"3-3 nickel, five backs: no key runner", 1, {}, 4, 1, 0, 0, 1, 0, false, true, {}},
      {"4-3 blitzing three", 9, {}, 1, 0, 0, 0, 0, 0, true, true, {1, 2, 3}},
      {"short zone drops the doubles", 11, [](GamePlanRecord& p) { p.QuickDefenseDoubleOne[11] = 1; }, 4, 4, 0, 0, 0,
       0, false, false, {}},
      {"a key runner drops the doubles", 13, [](GamePlanRecord& p) { p.QuickDefenseDoubleTwo[13] = 1; }, 1, 0, 0, 1, 0,
       0, true, false, {}},
      {"7-1, three backs: no doubles", 17, {}, 15, 0, 0, 1, 0, 0, true, false, {}},
      {"a stored key runner above 1 is 1", 19, [](GamePlanRecord& p) { p.QuickDefenseKeyRunner[19] = 5; }, 1, 0, 1, 1,
       0, 0, true, false, {}},
      {"five backs never keep a key runner", 2, [](GamePlanRecord& p) { p.QuickDefenseKeyRunner[2] = 1; }, 4, 2, 0, 0,
       1, 0, false, true, {}},
      {"double two clears double one", 4, {}, 4, 1, 0, 0, 0, 1, false, true, {}},
      {"outside line play", 20, {}, 1, 0, 2, 1, 0, 0, true, false, {}},
  };
  for (const Case& c : cases) {
    QuickDefenseSide s;
    // An empty std::function throws when called, so the cases without a change are skipped here.
    if (c.Damage) c.Damage(s.plan());
    QuickDefenseForm form(*s);
    form.Form_Activate();
    // The list counts from 0 and the quick defences from 1: quick defence 9 is row 8.
    form.CustomList.ListIndex = c.Index - 1;
    form.CustomList_Click();
    const GamePlanRecord& plan = s.plan();
    EXPECT_EQ(form.DefensePlatoonList.ListIndex, c.Formation - 1) << c.Name;
    EXPECT_EQ(form.CoverageList.ListIndex, c.Coverage) << c.Name;
    EXPECT_EQ(form.DefensiveLineList.ListIndex, c.Line) << c.Name;
    EXPECT_EQ(form.KeyRunnerValue, c.KeyRunner) << c.Name;
    // The plan is checked along with the form, because showing a call also writes the repaired
    // values back: a stored key runner of 5 becomes 1 in both.
    EXPECT_EQ(plan.QuickDefenseKeyRunner[c.Index], c.KeyRunner) << c.Name;
    EXPECT_EQ(form.Double1Value, c.Double1) << c.Name;
    EXPECT_EQ(plan.QuickDefenseDoubleOne[c.Index], c.Double1) << c.Name;
    EXPECT_EQ(form.Double2Value, c.Double2) << c.Name;
    EXPECT_EQ(plan.QuickDefenseDoubleTwo[c.Index], c.Double2) << c.Name;
    EXPECT_EQ(form.KeyRunnerCheck.Enabled, c.KeyEnabled) << c.Name;
    EXPECT_EQ(form.Double1ReceiverCheck.Enabled, c.DoublesEnabled) << c.Name;
    EXPECT_EQ(form.Double2ReceiversCheck.Enabled, c.DoublesEnabled) << c.Name;
    EXPECT_EQ(Selected(form), c.Blitzers) << c.Name;
  }
}

TEST(QuickDefenseWindow, TheBlitzListNamesTheBackersAndBacks) {
  QuickDefenseSide s;
  // Slot 10 is the sixth blitz row (slot - 4), which is why Ford is labelled FS and Gray, in slot
  // 11, only S.
  s->play.FreeSafetyLineupSlot = 10;
  QuickDefenseForm form(*s);
  form.Form_Activate();
  form.CustomList.ListIndex = 8;  // 4-3 Blitz-3
  form.CustomList_Click();
  // The label comes from the place in the lineup, since all seven players were added as LB. A pass
  // rush rating follows the name when there is one, as Avery's 7. The empty slot keeps its label
  // without a name, so the rows below it do not move up.
  const std::vector<std::string> rows = {"OLB Avery  7", "ILB Banks ", "OLB  ", "CB Dunn ",
                                         "CB Ellis ",    "FS Ford ",   "S Gray "};
  EXPECT_EQ(form.BlitzList.Items, rows);
  // The player array counts rows from 1: row 1 is player 20, row 3 is the empty slot's 0 and row 7
  // is player 26.
  EXPECT_EQ(form.BlitzListPlayer[1], 20);
  EXPECT_EQ(form.BlitzListPlayer[3], 0);
  EXPECT_EQ(form.BlitzListPlayer[7], 26);
}

TEST(QuickDefenseWindow, EveryClickWritesThePlan) {
  // Click works the form as a user would, setting a control and then running its handler. Check
  // looks at both the plan and the form, since one click can change other settings too.
  struct Case {
    const char* Name;
    int Index;
    std::function<void(QuickDefenseForm&)> Click;
    std::function<void(const GamePlanRecord&, const QuickDefenseForm&)> Check;
  };
  const Case cases[] = {
      {"a three-back formation drops the doubles", 1,
       [](QuickDefenseForm& f) {
         // List index 14 is formation 15, the one with three backs. The double is cleared from the
         // plan, and the key runner becomes available in the same step.
         f.DefensePlatoonList.ListIndex = 14;
         f.DefensePlatoonList_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseFormation[1], 15);
         EXPECT_EQ(p.QuickDefenseDoubleOne[1], 0);
         EXPECT_FALSE(f.Double1ReceiverCheck.Enabled);
         EXPECT_TRUE(f.KeyRunnerCheck.Enabled);
       }},
      {"a five-back formation drops the key runner", 13,
       [](QuickDefenseForm& f) {
         // Formation 4 has five backs, so the key runner that quick defence 13 held is cleared
         // from both plan and form, which in turn frees the doubles.
         f.DefensePlatoonList.ListIndex = 3;
         f.DefensePlatoonList_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseFormation[13], 4);
         EXPECT_EQ(p.QuickDefenseKeyRunner[13], 0);
         EXPECT_EQ(f.KeyRunnerValue, 0);
         EXPECT_FALSE(f.KeyRunnerCheck.Enabled);
         EXPECT_TRUE(f.Double2ReceiversCheck.Enabled);
       }},
      {"a double keeps the key runner off", 4,
       [](QuickDefenseForm& f) {
         // Formation 1 would allow a key runner, but the stored double two still stands and keeps
         // that check disabled.
         f.DefensePlatoonList.ListIndex = 0;
         f.DefensePlatoonList_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseKeyRunner[4], 0);
         EXPECT_FALSE(f.KeyRunnerCheck.Enabled);
         EXPECT_EQ(p.QuickDefenseDoubleTwo[4], 1);
       }},
      {"deep zone clears the doubles", 4,
       [](QuickDefenseForm& f) {
         // Coverage is stored as its list index, without the step of 1 that formations take.
         f.CoverageList.ListIndex = 5;
         f.CoverageList_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseCoverage[4], 5);
         EXPECT_EQ(p.QuickDefenseDoubleOne[4], 0);
         EXPECT_EQ(p.QuickDefenseDoubleTwo[4], 0);
         EXPECT_FALSE(f.Double2ReceiversCheck.Enabled);
       }},
      {"man coverage with five backs allows doubles", 11,
       [](QuickDefenseForm& f) {
         // Quick defence 11 starts in short zone; leaving it for coverage 2 enables the doubles
         // again without setting one.
         f.CoverageList.ListIndex = 2;
         f.CoverageList_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseCoverage[11], 2);
         EXPECT_TRUE(f.Double1ReceiverCheck.Enabled);
       }},
      {"key runner on a four-back formation", 9,
       [](QuickDefenseForm& f) {
         f.KeyRunnerValue = 1;
         f.KeyRunnerCheck_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseKeyRunner[9], 1);
         EXPECT_FALSE(f.Double1ReceiverCheck.Enabled);
       }},
      {"key runner refused with five backs", 1,
       [](QuickDefenseForm& f) {
         // The handler puts the value back to 0 itself, so the form does not show a key runner
         // that the plan refuses.
         f.KeyRunnerValue = 1;
         f.KeyRunnerCheck_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         EXPECT_EQ(p.QuickDefenseKeyRunner[1], 0);
         EXPECT_EQ(f.KeyRunnerValue, 0);
         EXPECT_FALSE(f.KeyRunnerCheck.Enabled);
         EXPECT_TRUE(f.Double1ReceiverCheck.Enabled);
       }},
      {"a fourth blitzer", 9, [](QuickDefenseForm& f) { f.BlitzList_Click(3); },
       [](const GamePlanRecord& p, const QuickDefenseForm&) {
         // Quick defence 9 already blitzes rows 1 to 3. The click takes a row counted from 0, so 3
         // adds the fourth, and the remaining rows must stay 0.
         for (int r = 1; r <= 9; ++r) EXPECT_EQ(p.QuickDefenseBlitzer(r, 9), r <= 4 ? 1 : 0) << r;
       }},
      {"a blitzer taken off", 9, [](QuickDefenseForm& f) { f.BlitzList_Click(1); },
       [](const GamePlanRecord& p, const QuickDefenseForm& f) {
         // Clicking a selected row takes it off: index 1 is row 2, and its neighbours on both
         // sides keep their blitz.
         EXPECT_EQ(p.QuickDefenseBlitzer(1, 9), 1);
         EXPECT_EQ(p.QuickDefenseBlitzer(2, 9), 0);
         EXPECT_EQ(p.QuickDefenseBlitzer(3, 9), 1);
         EXPECT_EQ(Selected(f), (std::vector<int>{1, 3}));
       }},
      {"doubles, run support and line", 7,
       [](QuickDefenseForm& f) {
         f.Double1Value = 0;
         f.Double1ReceiverCheck_Click();
         f.RunSupportValue = 1;
         f.RunSupportCheck_Click();
         f.DefensiveLineList.ListIndex = 1;
         f.DefensiveLineList_Click();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm&) {
         // Turning double one off does not touch double two, which stays at 1.
         EXPECT_EQ(p.QuickDefenseDoubleOne[7], 0);
         EXPECT_EQ(p.QuickDefenseDoubleTwo[7], 1);
         EXPECT_EQ(p.QuickDefenseRunSupport[7], 1);
         EXPECT_EQ(p.QuickDefenseLine[7], 1);
       }},
      {"a name keeps 25 characters", 3,
       [](QuickDefenseForm& f) {
         // The text has 28 characters, so the last three are cut off in the plan.
         f.DefenseNameText.Caption = "Third And Long Special Blitz";
         f.DefenseNameText_Change();
       },
       [](const GamePlanRecord& p, const QuickDefenseForm&) {
         EXPECT_EQ(p.QuickDefenseNames[3].Get(), "Third And Long Special Bl");
       }},
  };
  for (const Case& c : cases) {
    // The checks run inside lambdas that don't print the case, so the trace adds its name to a
    // failure.
    SCOPED_TRACE(c.Name);
    QuickDefenseSide s;
    QuickDefenseForm form(*s);
    form.Form_Activate();
    // The quick defence has to be chosen before the click, because the handlers write to the one
    // being shown.
    form.CustomList.ListIndex = c.Index - 1;
    form.CustomList_Click();
    c.Click(form);
    c.Check(s.plan(), form);
  }
}

TEST(QuickDefenseWindow, DefaultAllAsksFirst) {
  for (const int answer : {MsgNo, MsgYes}) {
    QuickDefenseSide s;
    QuickDefenseForm form(*s);
    form.Form_Activate();
    form.CustomList.ListIndex = 4;
    form.CustomList_Click();
    form.DefenseNameText.Caption = "Mine";
    form.DefenseNameText_Change();
    // Coverage 0 differs from this quick defence's default of 2, so the reset can be seen in the
    // coverage as well as in the name.
    form.CoverageList.ListIndex = 0;
    form.CoverageList_Click();
    s.prompter.Expect(answer);
    form.DefaultCommand_Click();
    // Stops the test here if no question was asked, because the next lines read the first entry.
    ASSERT_EQ(s.prompter.Shown().size(), 1u);
    EXPECT_EQ(s.prompter.Shown()[0].Text, "Default All Quick Defense?");
    EXPECT_EQ(s.prompter.Shown()[0].Title, "Default All Quick Defense?");
    const bool reset = answer == MsgYes;
    // Yes restores the default name and coverage; No keeps both edits, which had reached the plan
    // before the question. The name is trimmed because the stored field may carry padding.
    EXPECT_EQ(Trim(s.plan().QuickDefenseNames[5].Get()), reset ? "3-2 Double-2 Loose" : "Mine");
    EXPECT_EQ(s.plan().QuickDefenseCoverage[5], reset ? 2 : 0);
    // The list keeps the names it was filled with until Default All refills it.
    EXPECT_EQ(form.CustomList.Items[4], "3-2 Double-2 Loose");
    // Default All goes back to the first quick defence, while No leaves the fifth one shown.
    EXPECT_EQ(form.QuickDefenseIndex, reset ? 1 : 5);
  }
}

}  // namespace
}  // namespace tf::test
