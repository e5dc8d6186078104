#pragma once
// "Enter Header For This Report" (FBREPORTHEADER): one line printed above and one below the
// report on screen when it is printed, saved or written as a page. Each showing starts with
// both boxes empty; Ok keeps them without their trailing blanks, Cancel removes both.

#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class ReportHeaderForm {
 public:
  static constexpr double kDesignWidth = 7200;
  static constexpr double kDesignHeight = 2400;

  explicit ReportHeaderForm(World& w);
  void Form_Activate();
  void OkCommand_Click();      // "&Ok", pressed by Enter
  void CancelCommand_Click();  // "&Cancel", pressed by Escape

  std::string Caption = "Enter Header For This Report";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control HeaderLabel;
  Control FooterLabel;
  Control HeaderText;  // its Caption is the box's text
  Control FooterText;
  Control OkCommand;
  Control CancelCommand;
  bool Visible = false;

 private:
  World& w_;
};

}  // namespace tf
