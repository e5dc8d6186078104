#pragma once
// The small weekday choice window: it sets the weekday of one scheduled game (LoopGame), or
// of every game of the shown week or of the season through its Tools items. Weekday codes:
// 0 none, 1 Sunday .. 7 Saturday, the list position.

#include <array>
#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kWeekdayChoiceCaption = "Weekday Choice";
inline constexpr const char* kWeekdayChoiceHint = "Double-click To Select A Weekday.";
inline constexpr int kWeekdaySetItems = 6;

class WeekdayChoiceForm {
 public:
  explicit WeekdayChoiceForm(World& w);

  void Form_Activate();
  // A double-click on list position `index` stores it as the game's weekday and hides.
  void WeekDayList_DblClick(int index);
  // Tools item 1..6: asks "<caption>?" and, on Yes, sets the week's or the season's games.
  void setallgames_Click(int item);
  void CancelCommand_Click();

  static const std::array<const char*, kWeekdaySetItems + 1> kSetAllCaptions;  // items 1..6
  ListControl WeekDayList;
  bool Visible = true;

 private:
  World& w_;
};

}  // namespace tf
