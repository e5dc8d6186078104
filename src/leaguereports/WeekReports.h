#pragma once
// "Kavrel! RA Zivareda Week Reports" (FBWEEKREPORTS): one week of played league games as text:
// the scores with their weather, then the players whose game figures reached the chosen
// minimums under rushing, receiving, passing, defence and special teams. The user sets the
// minimums and double-clicks a week; the report ("WEEK") goes to the report display and the
// window stays open for further weeks. Its minimums last while the program runs.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// The fifteen minimum boxes, in their order.
enum class WeekMinimum {
  RushingYards, RushingAttempts, RushingTouchdowns, ReceivingYards, Receptions, ReceivingTouchdowns,
  PassingYards, PassingTouchdowns, Completions, Tackles, Interceptions, Sacks, FieldGoals, KickReturnYards,
  PuntReturnYards
};
inline constexpr int kWeekMinimums = 15;

// The week report of `week` under the minimums (0 switches a test off): the score lines and
// the five lists. Loads each game's teams into sides 1 and 2 and its box score.
std::string WeekReportText(World& w, int week, const std::string& itemText, const std::vector<double>& minimums);

class WeekReportsForm {
 public:
  static constexpr double kDesignWidth = 6480;
  static constexpr double kDesignHeight = 6600;

  explicit WeekReportsForm(World& w);

  void Form_Load();
  void Form_Activate();
  void List1_DblClick(int index);  // builds and shows the week of that item
  void Command2_Click();           // "Set Default Filter"
  void ClearCommand_Click();       // "&Clear Filter"
  void Command1_Click();           // "&Cancel": hides the window

  // The minimums as numbers (a box that is empty or not a number reads 0).
  std::vector<double> Minimums() const;

  std::string Caption = "Kavrel! RA Zivareda Week Reports";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1;  // "Week:"
  ListControl List1;
  Control Frame1;  // "Report Minimums"
  // RUSHText, RNATText, RNTDText, RECText, CANOText, CATDText, PASSText, PATDText, PACMText,
  // TKText, INNOText, SKText, FGText, KRText, PRText, in WeekMinimum's order; their labels.
  Arr<Control, 0, kWeekMinimums - 1> MinimumText;
  Arr<Control, 0, kWeekMinimums - 1> MinimumLabel;
  Control Command2;
  Control CLEARCOMMAND;
  Control Command1;
  bool Visible = false;
  bool Loaded = false;
  bool Unloaded = false;  // never: the window is only hidden
  MousePointer Busy;  // the hourglass while the window works

 private:
  World& w_;
};

}  // namespace tf
