#pragma once
// The key legend window FbAboutKEY ("Kavrel Key"): the abbreviations and symbols of the
// roster, statistics and play-calling screens in a sorted two-column grid, which its File
// menu prints through the report viewer. Hidden, not unloaded, when closed; filled again only
// when loaded anew.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Table.h"

namespace tf {

inline constexpr const char* kKeyLegendCaption = "Kavrel Key";
inline constexpr const char* kKeyLegendReportKind = "DATABASE";
inline constexpr long kKeyLegendBackColor = Rgb(0, 64, 0);
inline constexpr std::size_t kLegendEntries = 84;

struct LegendEntry {
  const char* Symbol;
  const char* Meaning;
};
// The legend as entered, in order; later entries that repeat an earlier symbol or meaning
// (letter case aside) are not shown.
extern const LegendEntry kLegend[kLegendEntries];

class KeyLegendForm {
 public:
  explicit KeyLegendForm(World& w) : w_(w) {}

  // Takes the main window's background picture, sizes the window to the screen, fills the
  // lists and the grid and sorts it on the symbol.
  void Form_Load();
  void LoadListXandY();
  // Writes the grid to the report work file and shows it; a file that cannot be written
  // shows nothing.
  void PrintMenu_Click();
  void ExitCommand_Click() { Visible = false; }

  // The window, in twips; its scale equals its size.
  std::string Caption = kKeyLegendCaption;
  long BackColor = kKeyLegendBackColor;
  std::string Picture;  // the main window's background picture ("" none)
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  bool Visible = true;
  std::vector<std::string> ListX;  // symbols (hidden)
  std::vector<std::string> ListY;  // meanings (hidden)
  Table Grid{0, 2, 0};             // column 0 symbol, column 1 meaning; no heading row
  Control GridControl{.Left = 240, .Top = 240, .Width = 9480, .Height = 6240, .FontSize = 9};
  double GridColumn0Width = 0;
  double GridColumn1Width = 0;
  Control ExitCommand{.Caption = "Exit", .Left = 4260, .Top = 6660, .Width = 1440, .Height = 420, .FontSize = 9};

  static constexpr double kDesignWidth = 9960;
  static constexpr double kDesignHeight = 7560;

 private:
  World& w_;
};

}  // namespace tf
