#pragma once
// The starting quarterbacks window: for each of the season's games 1..20 the player who is
// to start at quarterback for the shown team, and the switch that puts that chart in use. It
// edits the team's game plan in memory; the roster window saves the team after it closes.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Fields.h"

namespace tf {

inline constexpr int kChartGames = 20;

class StartingQuarterbacksForm {
 public:
  static constexpr double kDesignWidth = 10800;
  static constexpr double kDesignHeight = 7800;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  // The line that means "no starting quarterback chosen for this game".
  static const std::string kNoneLine;

  explicit StartingQuarterbacksForm(World& w);

  void Form_Load();
  void Form_Activate();
  // List n's selection (ListIndex) has been chosen.
  void QuarterBackList_Click(int game);
  void UseStartingQuarterbackCheck_Click();
  void ClearCommand_Click();
  void ExitCommand_Click() { Visible = false; }

  // Sets a control's value as code does: its click runs when, and only when, it changes.
  void SelectLine(int game, int index);
  void SetUseCheck(bool checked);

  std::string Caption = "Starting Quarterbacks";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control ExplanationLabel;
  Control MultiGameInjuryWaringLabel;
  Control UseStartingQuarterbackCheck;
  bool UseStartingQuarterbackChecked = false;
  Arr<Control, 1, kChartGames> GameLabel{};
  Arr<ListControl, 1, kChartGames> QuarterBackList{};
  Control ExitCommand;
  Control ClearCommand;
  // The candidates offered in every list, in list order after the dash line: roster slots.
  std::vector<int> Candidates;
  bool Visible = true;

 private:
  GamePlanRecord& Plan();
  World& w_;
};

}  // namespace tf
