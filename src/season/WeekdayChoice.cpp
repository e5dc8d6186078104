/*
 * Shows and changes schedule weekdays: activation loads the weekday of the game in LoopGame into
 * the list, a double-click writes the chosen position back, and the Tools items write one code to
 * many games after a confirmation.
 */
#include "season/WeekdayChoice.h"

namespace tf {

const std::array<const char*, kWeekdaySetItems + 1> WeekdayChoiceForm::kSetAllCaptions = {
    "",
    "Set All Games This Week To N/A",
    "Set All Games This Week To Saturday",
    "Set All Games This Week To Sunday",
    "Set All Games This Season To N/A",
    "Set All Games This Season To Saturday",
    "Set All Games This Season To Sunday",
};

WeekdayChoiceForm::WeekdayChoiceForm(World& w) : w_(w) {
  WeekDayList.Items = {"N/A", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

void WeekdayChoiceForm::Form_Activate() {
  const long game = w_.scratch.LoopGame;
  if (game != 0) {
    const int day = w_.league.Schedule[game].Weekday;
    // A stored code outside the list is shown as position 0; the schedule itself is not changed
    // until a double-click.
    WeekDayList.ListIndex = day >= 0 && day < static_cast<int>(WeekDayList.Items.size()) ? day : 0;
    WeekDayList.Enabled = true;
  } else {
    WeekDayList.ListIndex = 0;
    WeekDayList.Enabled = false;
  }
}

void WeekdayChoiceForm::WeekDayList_DblClick(int index) {
  const long game = w_.scratch.LoopGame;
  if (game == 0 || index < 0 || index >= static_cast<int>(WeekDayList.Items.size())) return;
  WeekDayList.ListIndex = index;
  w_.league.Schedule[game].Weekday = index;
  Visible = false;
}

void WeekdayChoiceForm::setallgames_Click(int item) {
  if (item < 1 || item > kWeekdaySetItems) return;
  const std::string question = std::string(kSetAllCaptions[static_cast<std::size_t>(item)]) + "?";
  if (w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  // Items 1..3 are for the week and 4..6 for the season in the same order, so item 5 gives (5 - 1)
  // % 3 = 1, code 7 for Saturday, for the whole season.
  static constexpr std::array<int, 3> kCodes = {0, 7, 1};  // N/A, Saturday, Sunday
  const int code = kCodes[static_cast<std::size_t>((item - 1) % 3)];
  const bool wholeSeason = item > 3;
  League& l = w_.league;
  for (long g = 1; g <= l.SkedGameCount; ++g)
    if (wholeSeason || l.Schedule[g].Week == w_.scratch.CurrentWeek) l.Schedule[g].Weekday = code;
  Visible = false;
}

void WeekdayChoiceForm::CancelCommand_Click() { Visible = false; }

}  // namespace tf
