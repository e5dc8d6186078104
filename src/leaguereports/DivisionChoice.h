#pragma once
// "Choose conferences for this report," (FBREPORTVALID): divisions ticked in a list turn into
// the team-slot flags the league-wide reports honour, through the fixed slot-to-division map.
// No menu of the program opens it; the reports that honour the flags set them themselves.

#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class DivisionChoiceForm {
 public:
  static constexpr double kDesignWidth = 5400;
  static constexpr double kDesignHeight = 5400;

  explicit DivisionChoiceForm(World& w);

  void Form_Activate();
  void DisplayList();
  void List1_Click(int index);  // entry k (0-based) toggles division k + 1
  void Command1_Click();        // "&Ok" (Enter and Escape): the flags of the ticked divisions' slots
  void Command2_Click();        // "Select &All"
  void Command3_Click();        // "&Unselect All"

  std::string Caption = "Choose conferences for this report,";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1;  // "Select divisions/conferences to be included in league reports."
  ListControl List1;
  Control Command1;
  Control Command2;
  Control Command3;
  bool Visible = false;

 private:
  World& w_;
};

}  // namespace tf
