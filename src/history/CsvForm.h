#pragma once
// The CSV export dialog (FbCsv, "Save CSV As File"): the one dialog through which the program's
// grids are saved as comma-separated files. A caller hands it the grid to save (Grid) and shows
// it; the user picks a drive and folder, types a file name and presses "Save". The encyclopedia,
// the player database and the draft windows hand their result grids, the schedule window its
// games.
//
// The file is written inside the folder shown, under a bare name (no separator, no ".."), as a
// whole through a temporary file renamed into place; an existing file that is not empty is
// replaced only after the overwrite question. Its text: support/CsvExportGrid.h.

#include <string>

#include "leaguetools/DriveList.h"
#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/World.h"
#include "support/CsvExportGrid.h"

namespace tf {

// A window's result grid as the dialog takes it: the same column and row counts, every column
// width, every cell of every row (the heading row included).
CsvExportGrid CopyForCsv(const GridControl& grid);

class CsvForm : public FolderPicker {
 public:
  explicit CsvForm(World& w);

  void Form_Load();
  void Form_Activate();
  void Drive1_Change(int index);
  void Dir1_Change();
  void File1_Click(int index);
  void CancelCommand_Click() { Visible = false; }
  void SaveCommand_Click();

  // The grid to save, copied in by the caller before the dialog shows.
  CsvExportGrid Grid;

  std::string Caption = "Save CSV As File";
  bool Visible = true;
  bool Unloaded = false;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control FileNameLabel, FileNameText, FileNameExtLabel, SaveCommand, CancelCommand;

  // The path the last save wrote (empty until one did).
  std::string SavedPath;

  static constexpr double kDesignWidth = 7800;
  static constexpr double kDesignHeight = 5400;

 private:
  World& w_;
};

}  // namespace tf
