#include "season/WeekdayChoice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "season/ScheduleWorld.h"

namespace tf {
namespace {

using test::ScheduleWorld;

// Four games: 1 and 2 in week 3 (Monday, Friday), 3 in week 4 (Thursday), 4 in week 3 and
// played (Saturday). The window is asked about game `loopGame` (0 for none) with week 3 shown.
struct WeekdayFixture {
  explicit WeekdayFixture(long loopGame) : form(*s) {
    s.AddAll({{"U", 3, 1, 2, 2}, {"N", 3, 3, 4, 6}, {"U", 4, 5, 6, 5}, {"P", 3, 7, 8, 7, "7-3"}});
    s->scratch.CurrentWeek = 3;
    s->scratch.LoopGame = loopGame;
    form.Form_Activate();
  }
  std::vector<int> Weekdays() const {
    std::vector<int> days;
    for (long g = 1; g <= s->league.SkedGameCount; ++g) days.push_back(s->league.Schedule[g].Weekday);
    return days;
  }
  ScheduleWorld s = ScheduleWorld::Numbered(1, 8);
  WeekdayChoiceForm form;
};

// Opened for one game the list shows its weekday and takes a double-click; opened without a
// game it shows "N/A" and stays disabled, so only the Tools items set weekdays.
TEST(WeekdayChoice, TheListAnswersOnlyForOneGame) {
  struct Case {
    long LoopGame;
    int Shown;
    bool Enabled;
    std::vector<int> AfterDoubleClickOnTuesday;
    bool VisibleAfter;
  };
  for (const Case& c : {Case{2, 6, true, {2, 3, 5, 7}, false}, Case{0, 0, false, {2, 6, 5, 7}, true}}) {
    SCOPED_TRACE(c.LoopGame);
    WeekdayFixture f(c.LoopGame);
    EXPECT_EQ(f.form.WeekDayList.ListIndex, c.Shown);
    EXPECT_EQ(f.form.WeekDayList.Enabled, c.Enabled);
    f.form.WeekDayList_DblClick(3);
    EXPECT_EQ(f.Weekdays(), c.AfterDoubleClickOnTuesday);
    EXPECT_EQ(f.form.Visible, c.VisibleAfter);
  }
}

// A Tools item asks its caption with "?" and, on Yes, stores its code in the shown week's or the
// season's games whatever their status and hides the window; No leaves the window open and
// every weekday as it was. Cancel hides without a change.
TEST(WeekdayChoice, ToolsItemsAskThenSetTheWeekOrTheSeason) {
  struct Case {
    const char* Name;
    std::function<void(WeekdayChoiceForm&)> Use;
    std::vector<int> Answers;
    std::vector<std::string> Asked;
    std::vector<int> Weekdays;
    bool VisibleAfter;
  };
  const std::vector<Case> cases = {
      {"week to N/A", [](WeekdayChoiceForm& f) { f.setallgames_Click(1); }, {MsgYes},
       {"Set All Games This Week To N/A?"}, {0, 0, 5, 0}, false},
      {"week to Saturday", [](WeekdayChoiceForm& f) { f.setallgames_Click(2); }, {MsgYes},
       {"Set All Games This Week To Saturday?"}, {7, 7, 5, 7}, false},
      {"season to Sunday", [](WeekdayChoiceForm& f) { f.setallgames_Click(6); }, {MsgYes},
       {"Set All Games This Season To Sunday?"}, {1, 1, 1, 1}, false},
      {"season to Saturday, No", [](WeekdayChoiceForm& f) { f.setallgames_Click(5); }, {MsgNo},
       {"Set All Games This Season To Saturday?"}, {2, 6, 5, 7}, true},
      {"Cancel", [](WeekdayChoiceForm& f) { f.CancelCommand_Click(); }, {}, {}, {2, 6, 5, 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WeekdayFixture f(0);
    for (int answer : c.Answers) f.s.Prompt().Expect(answer);
    c.Use(f.form);
    std::vector<std::string> asked;
    for (const auto& seen : f.s.Prompt().Shown()) {
      asked.push_back(seen.Text);
      EXPECT_EQ(seen.Title, seen.Text);
    }
    EXPECT_EQ(asked, c.Asked);
    EXPECT_EQ(f.Weekdays(), c.Weekdays);
    EXPECT_EQ(f.form.Visible, c.VisibleAfter);
  }
}

}  // namespace
}  // namespace tf
