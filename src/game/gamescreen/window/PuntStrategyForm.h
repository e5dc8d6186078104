#pragma once
// The punt-strategy window ("Change Punt Stategy?"): shown to the punting side when the
// internet opponent may have changed his return man after the punt was called. It lists the
// three punts and the two fakes with fresh figures; a click on a row is the new punt call,
// handed straight to the punt play (hosting) or to the host (the client). The window cannot be
// closed without a choice.

#include <string>

#include "model/FormControls.h"

namespace tf {

struct World;

class PuntStrategyForm {
 public:
  explicit PuntStrategyForm(World& w) : w_(w) {}

  std::string Caption = "Change Punt Stategy?";
  // The window's design size in twips (the list in a fixed-pitch font, so the rows' figures
  // stand in columns).
  double Width = 6600;
  double Height = 3900;
  Control Label1;
  ListControl List;
  bool Visible = false;

  // Each showing fills the list again.
  void Form_Activate();
  // A row chosen: the call is set and the window hides.
  void List_Click(int row);
  // Once the window has closed, the chosen call goes on: hosting, the receiving side's return
  // call comes next; the client sends the call to the host. Nothing without a choice.
  void PlayOn();
  int Chosen = 0;  // the row chosen, 1..5 (0 none yet)
  // Any other close: "You Must Make A Selection!", and the window stays (false).
  bool Form_QueryUnload();

 private:
  World& w_;
};

}  // namespace tf
