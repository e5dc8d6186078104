#pragma once
// "Poor Play Choice?": asks the person calling the offence's play to confirm a doubtful
// fourth-down call. The offensive panel decides when it is shown and reads the answer from
// the panel's `PoorPlayChoiceForm`; checking "Don't ask me again this game." silences the
// warning for the offence's side at once, for the rest of the game.

#include <string>

#include "model/FormControls.h"

namespace tf {

struct World;
struct PoorPlayChoiceForm;

class PoorChoiceWindow {
 public:
  PoorChoiceWindow(World& w, PoorPlayChoiceForm& answer) : w_(w), answer_(answer) {}
  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "Yes, Call This Play"
  void Command2_Click();  // "No! Do Not Call This Play"
  void DontAskAgainCheck_Click(bool checked);

  std::string Caption = "Poor Play Choice?";
  double Width = 5400;  // design size, twips
  double Height = 2700;
  bool Visible = false;
  Control Label1;
  Control Command1;
  Control Command2;
  Control DontAskAgainCheck;
  bool DontAskAgainValue = false;

 private:
  World& w_;
  PoorPlayChoiceForm& answer_;
};

}  // namespace tf
