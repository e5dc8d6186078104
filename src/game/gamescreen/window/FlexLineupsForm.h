#pragma once
// "Define Flex Lineups During Game": the real formations a club's two flexible offensive and
// two flexible defensive formations stand for, and whether the computer coach rotates them.
// Every choice is written into the club's game plan at once; there is no cancel.

#include <string>

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;
struct GamePlanRecord;

class FlexLineupsForm {
 public:
  // The club is the league's team `team` (the roster window's TeamNumber).
  FlexLineupsForm(World& w, int team) : w_(w), team_(team) {}
  void Form_Load();
  void Form_Activate();
  // A choice in list `element` (1 or 2) at row `listIndex`.
  void OffenseList_Click(int element, int listIndex);
  void DefenseList_Click(int element, int listIndex);
  // The check boxes' new values.
  void RotateFlexOffensesCheck_Click(bool checked);
  void RotateFlexDefenseCheck_Click(bool checked);
  void DoneCommand_Click();

  std::string Caption = "Define Flex Lineups During Game";
  double Width = 9600;  // twips
  double Height = 5400;
  bool Visible = false;
  long BackColor = 0x004000;  // dark green
  Control TitleLabel;
  Control OffenseFrame;
  Control DefenseFrame;
  Arr<Control, 1, 2> OffenseLabel;
  Arr<Control, 1, 2> DefenseLabel;
  Arr<ListControl, 1, 2> OffenseList;
  Arr<ListControl, 1, 2> DefenseList;
  Control RotateFlexOffensesCheck;
  Control RotateFlexDefenseCheck;
  bool RotateFlexOffensesValue = false;
  bool RotateFlexDefenseValue = false;
  Control NoteLabel;
  Control Label4;
  Control DoneCommand;

 private:
  GamePlanRecord& Plan();
  World& w_;
  int team_;
};

}  // namespace tf
