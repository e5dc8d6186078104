#pragma once
// The Edit Year For All Players window (FbEditPlayerYear): stamps one season year on the
// real-life statistics line of every player slot of every team of the open league, writing
// each team's roster file in turn. The window is kept between showings, so the year typed
// stays in its box.

#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class EditPlayerYearForm {
 public:
  static constexpr double kDesignWidth = 5400;
  static constexpr double kDesignHeight = 2400;

  explicit EditPlayerYearForm(World& w);

  void Form_Load();
  void Form_Activate() { Visible = true; }
  void EditLeagueCommand_Click();
  void CancelCommand_Click() { Visible = false; }

  World& w;
  bool Visible = false;
  bool Unloaded = false;
  std::string Caption = "Edit Year For All Players";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1, YearText, EditLeagueCommand, CancelCommand;
};

}  // namespace tf
