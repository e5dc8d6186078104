/*
 * Copies a window's grid into an export grid and runs the dialog that saves it. Choosing a drive
 * sets the folder, and a change of folder refills the file list. Clicking a file fills the name
 * box, from which Save builds the path and writes the text of Grid.
 */
#include "history/CsvForm.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/Folders.h"
#include "support/Cp1252.h"
#include "history/HistoryControls.h"
#include "leaguetools/DriveList.h"
#include "support/FolderFiles.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

using namespace history;

CsvExportGrid CopyForCsv(const GridControl& grid) {
  CsvExportGrid copy{Table(grid.Rows(), grid.Cols(), 1), {}};
  // Widths are rounded to whole twips; at() throws if the grid holds fewer widths than columns.
  for (long c = 0; c < grid.Cols(); ++c)
    copy.ColumnTwips.push_back(static_cast<long>(std::lround(grid.ColWidths.at(static_cast<std::size_t>(c)))));
  for (long r = 0; r < grid.Rows(); ++r)
    for (long c = 0; c < grid.Cols(); ++c) copy.Grid.SetCell(r, c, grid.TextMatrix(r, c));
  return copy;
}

CsvForm::CsvForm(World& w) : w_(w) {
  // The callback keeps this form's address, so a copied or moved form would still refresh the
  // first one.
  Dir1.Change = [this] { Dir1_Change(); };
}

void CsvForm::Form_Load() {
  World& w = w_;
  Place(Drive1, "", 240, 240, 3480, 315);
  Place(Dir1Box, "", 240, 660, 3480, 3480);
  Place(File1, "", 3960, 240, 3600, 3900);
  Place(FileNameLabel, "File Name", 240, 4320, 1200, 285);
  FileNameLabel.ForeColor = kWhite;
  Place(FileNameText, "", 1440, 4290, 3720, 315);
  Place(FileNameExtLabel, ".csv", 5220, 4320, 600, 285);
  FileNameExtLabel.ForeColor = kWhite;
  Place(SaveCommand, "Save", 1440, 4800, 1800, 420, 10);
  Place(CancelCommand, "Cancel", 3360, 4800, 1800, 420, 10);
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.7);
  Width = scale.Width;
  Height = scale.Height;
  // These factors belong to the whole program and keep the values of the form that set them last.
  w.program.FormHeightFactor = scale.H;
  w.program.FormWidthFactor = scale.Wf;
  ScaleControls(scale, {&Drive1, &Dir1Box, &File1, &FileNameLabel, &FileNameText, &FileNameExtLabel, &SaveCommand,
                        &CancelCommand});
}

void CsvForm::Form_Activate() {
  World& w = w_;
  Visible = true;
  ShowDrivesAt(w, w.program.LeagueFolder);
  // Called directly so that each opening lists the folder's files afresh.
  Dir1_Change();
}

void CsvForm::Drive1_Change(int index) {
  if (index < 0 || index >= static_cast<int>(DriveFolders.size())) return;
  Drive1.ListIndex = index;
  Dir1.SetPath(DriveFolders[static_cast<std::size_t>(index)]);
}

void CsvForm::Dir1_Change() {
  File1.Items = Dir1.Path().empty() ? std::vector<std::string>{} : ListRegularFiles(Dir1.Path());
  File1.ListIndex = -1;
  Dir1Box.ToolTip = Dir1.Path();
}

void CsvForm::File1_Click(int index) {
  if (index < 0 || index >= static_cast<int>(File1.Items.size())) return;
  File1.ListIndex = index;
  const std::string& name = File1.Items[static_cast<std::size_t>(index)];
  // Cuts the last four characters: "games.csv" gives "games". A name of four characters or fewer
  // leaves the box empty.
  FileNameText.Caption = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

void CsvForm::SaveCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  const std::string name = Trim(FileNameText.Caption);
  // Only a bare file name: the file is written inside the folder shown.
  const auto path = Dir1.Path().empty() || name.empty() ? std::nullopt : BareNameInside(Dir1.Path(), TextToUtf8(name + ".csv"));
  if (!path) {
    prompt.Tell("Please select a valid file name!", "Please select a valid file name!");
    return;
  }
  // A missing file and an empty one both have length 0, so neither raises the question.
  if (FileLengthOrZero(*path) > 0) {
    const std::string question = *path + " Already Exists. Overwrite?";
    if (prompt.Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  }
  ReplaceFile(*path, CsvFileText(Grid));
  // Set after the write, so a write that throws leaves the former path and the dialog open.
  SavedPath = *path;
  Visible = false;
}

}  // namespace tf
