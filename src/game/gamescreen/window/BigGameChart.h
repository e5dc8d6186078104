#pragma once
// "Big Game Chart": the league's big single-game performances of one kind (BIGGAME in the
// league folder), best first, as a report in the report viewer. Opened modally from the main
// window's menu.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// One kind of big game: the option's caption, the record's keyword and the report's title.
struct BigGameKind {
  const char* Caption;
  const char* Keyword;
  const char* Title;
};
inline constexpr int kBigGameKinds = 8;
// Kinds 1..8 in the order of the window's options.
const BigGameKind& BigGameKindAt(int index);

// The report text (CRLF lines) of the kind with option index `kind` (1..8; any other lists
// nothing) and the quantity box's text, from the league folder's BIGGAME.
std::string BigGameReportText(const World& w, int kind, const std::string& quantity);

class BigGameChartForm {
 public:
  explicit BigGameChartForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate() { Visible = true; }
  // A click on option `index` selects it.
  void Option1_Click(int index);
  void Text1_Change(const std::string& text) { Text1.Caption = text; }
  void Command1_Click();  // "&View Report"
  void Command2_Click();  // "&Cancel"

  std::string Caption = "Big Game Chart";
  double Width = 5400;  // twips
  double Height = 3600;
  bool Visible = true;
  bool Unloaded = false;  // never: the window is only hidden
  Arr<Control, 1, kBigGameKinds> Option1;
  int OptionSelected = 0;  // the option shown selected, 0 none
  Control Label1;          // "View Quantity"
  Control Text1;           // the quantity, its text in Caption
  Control Command1;
  Control Command2;
  // The kind of the last report: kept when no option is selected.
  int ChosenKind = 0;

 private:
  World& w_;
};

}  // namespace tf
