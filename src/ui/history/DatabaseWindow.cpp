/*
 * Builds the database dialog's widgets once and ties each to a control of the DatabaseForm model.
 * User events travel from widget to model, either through a form procedure called inside Run or as
 * a plain store into the control. Refresh goes the other way: it copies captions, choices, check
 * marks and grid contents from the model onto the widgets. The form therefore holds the state, and
 * the widgets can be redrawn from it at any moment. The constructor must have made the widgets
 * before the first Refresh, since Refresh uses them without a null test.
 */
#include "ui/history/DatabaseWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/history/HistoryGridView.h"

namespace tf {

// The form is held by reference and must outlive the dialog. The widgets are children of the
// dialog, so Qt deletes them with it.
DatabaseDialog::DatabaseDialog(DatabaseForm& form, Prompter& prompter, QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  frame_ = new QGroupBox(this);
  // Pairing a control with its label lets Refresh treat them in one loop. RecordsFoundLabel has to
  // stay in this list, because Found looks it up here by address.
  for (const Control* c : {&form_.ReportLabel, &form_.MinLabel, &form_.TeamLabel, &form_.PositionLabel, &form_.ZLabel,
                           &form_.PrintMaxLabel, &form_.SearchLabel, &form_.CollegeLabel, &form_.AbbrevLabel,
                           &form_.FirstYearLabel, &form_.LastYearLabel, &form_.RecentLabel, &form_.CurrentLabel,
                           &form_.PlayoffModuleLabel, &form_.RecordsFoundLabel}) {
    auto* label = new QLabel(this);
    // Qt would otherwise guess the format, and a caption holding tags would be drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    labels_.emplace_back(c, label);
  }
  logo_ = new QLabel(this);
  logo_->setScaledContents(true);
  // Each lambda handed in captures nothing, so it converts to a function pointer. The activated
  // signal comes from a user's choice only, so setting the index from code does not run a click
  // procedure.
  const auto combo = [this](void (*click)(DatabaseForm&, int)) {
    auto* c = new QComboBox(this);
    connect(c, &QComboBox::activated, this, [this, click](int i) { Run([this, click, i] { click(form_, i); }); });
    return c;
  };
  report_ = combo([](DatabaseForm& f, int row) { f.ReportList_Click(row); });
  min_ = combo([](DatabaseForm& f, int row) { f.MinList_Click(row); });
  team_ = combo([](DatabaseForm& f, int row) { f.TeamList_Click(row); });
  position_ = combo([](DatabaseForm& f, int row) { f.PositionList_Click(row); });
  zlist_ = combo([](DatabaseForm& f, int row) { f.Zlist_Click(row); });
  recent_ = combo([](DatabaseForm& f, int row) { f.RecentList_Click(row); });
  printMax_ = new QComboBox(this);
  // This choice has no click procedure; the index is stored and nothing is run.
  connect(printMax_, &QComboBox::activated, this, [this](int i) { form_.PrintDiskMax.ListIndex = i; });
  for (CheckControl* box : {&form_.ValueCheck, &form_.PositionCheck, &form_.AgeCheck, &form_.FumbleCheck, &form_.FreeAgentCheck,
                            &form_.ContractInfoCheck}) {
    auto* c = new QCheckBox(this);
    // A user's click sends clicked, but setChecked does not, so a redraw cannot come back here as
    // a click.
    connect(c, &QCheckBox::clicked, this, [this, box](bool on) { Run([this, box, on] { form_.Check_Click(*box, on); }); });
    checks_.emplace_back(box, c);
  }
  auto* comboSearch = new QCheckBox(this);
  connect(comboSearch, &QCheckBox::clicked, this, [this](bool on) { form_.ComboSearchCheck.Checked = on; });
  checks_.emplace_back(&form_.ComboSearchCheck, comboSearch);
  opening_ = new QCheckBox(this);
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.OpeningCheck_Click(on); }); });
  // A null change means the text is only stored in the control's Caption. The slot keeps a
  // reference to the control, which must thus be a member of the form and not a temporary.
  const auto box = [this](Control& control, void (*change)(DatabaseForm&, const std::string&)) {
    auto* edit = new QLineEdit(this);
    connect(edit, &QLineEdit::textEdited, this, [this, &control, change](const QString& text) {
      if (change != nullptr) Run([this, change, text] { change(form_, FromQt(text)); });
      else control.Caption = FromQt(text);
    });
    boxes_.emplace_back(&control, edit);
  };
  box(form_.SearchText, [](DatabaseForm& f, const std::string& text) { f.SearchText_Change(text); });
  box(form_.CollegeText, nullptr);
  box(form_.AbbrevText, nullptr);
  box(form_.FirstYearText, [](DatabaseForm& f, const std::string& text) { f.FirstYearText_Change(text); });
  box(form_.LastYearText, [](DatabaseForm& f, const std::string& text) { f.LastYearText_Change(text); });
  const auto button = [this](void (*click)(DatabaseForm&)) {
    return CommandButton(this, [this, click] { click(form_); });
  };
  refresh_ = button([](DatabaseForm& f) { f.RefreshCommand_Click(); });
  print_ = button([](DatabaseForm& f) { f.PrintDiskCommand_Click(); });
  csv_ = button([](DatabaseForm& f) { f.CsvCommand_Click(); });
  key_ = button([](DatabaseForm& f) { f.AboutKavrelKeyCommand_Click(); });
  exit_ = button([](DatabaseForm& f) { f.Command1_Click(); });
  grid_ = new HistoryGridView(this);
  connect(grid_, &HistoryGridView::HeadingClicked, this, [this](int col) { Run([this, col] { form_.HeaderGrid_Click(col); }); });
  connect(grid_, &HistoryGridView::CellDoubleClicked, this, [this](int row, int) { Run([this, row] { form_.Grid_DblClick(row); }); });
  // The size comes first, because Refresh works out its scale from the dialog's current size.
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Compares addresses, not captions; the result is null if the label was never paired.
QLabel* DatabaseDialog::Found() const {
  for (const auto& [control, label] : labels_)
    if (control == &form_.RecordsFoundLabel) return label;
  return nullptr;
}

void DatabaseDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyFrame(frame_, form_.Frame1, scale);
  // The frame goes to the bottom of the stacking order, or it could cover its sibling controls.
  frame_->lower();
  for (const auto& [control, label] : labels_) ApplyLabel(label, *control, scale);
  ApplyControl(logo_, form_.LeagueLogoImage, scale);
  if (!form_.LeagueLogoImage.Picture.empty()) logo_->setPixmap(QPixmap(ToQt(form_.LeagueLogoImage.Picture)));
  // An empty picture path hides the logo even when the control is marked visible, so a pixmap left
  // from an earlier picture is not shown.
  logo_->setVisible(form_.LeagueLogoImage.Visible && !form_.LeagueLogoImage.Picture.empty());
  ApplyCombo(report_, form_.ReportList, scale);
  ApplyCombo(min_, form_.MinList, scale);
  ApplyCombo(team_, form_.TeamList, scale);
  ApplyCombo(position_, form_.PositionList, scale);
  ApplyCombo(zlist_, form_.Zlist, scale);
  ApplyCombo(printMax_, form_.PrintDiskMax, scale);
  ApplyCombo(recent_, form_.RecentList, scale);
  for (const auto& [control, check] : checks_) ApplyCheck(check, *control, control->Checked, scale);
  ApplyCheck(opening_, form_.OpeningCheck, form_.OpeningCheck.Checked, scale);
  for (const auto& [control, edit] : boxes_) {
    ApplyControl(edit, *control, scale);
    // setText moves the cursor to the end. While the user types in the middle of a word the
    // Caption already equals the text, so skipping the call leaves the cursor in place.
    if (FromQt(edit->text()) != control->Caption) edit->setText(ToQt(control->Caption));
  }
  ApplyButton(refresh_, form_.RefreshCommand, scale);
  ApplyButton(print_, form_.PrintDiskCommand, scale);
  ApplyButton(csv_, form_.CsvCommand, scale);
  ApplyButton(key_, form_.AboutKavrelKeyCommand, scale);
  ApplyButton(exit_, form_.Command1, scale);
  // The headings stand in the heading grid; the rows in the grid below it.
  GridControl shown = form_.Grid;
  // The changes are made on the copy, so the form's grid keeps its own place. With a heading Top
  // of 3000 and a grid Bottom() of 7400, the view starts at 3000 and is 4400 high.
  shown.Top = form_.HeaderGrid.Top;
  shown.Height = form_.Grid.Bottom() - form_.HeaderGrid.Top;
  // Headings set the widths as far as both grids have columns; further columns keep the width of
  // the form's grid.
  for (long c = 0; c < shown.Cols() && c < form_.HeaderGrid.Cols(); ++c) shown.ColWidth(c) = form_.HeaderGrid.ColWidths[static_cast<std::size_t>(c)];
  grid_->Show(shown, scale, &form_.HeaderGrid);
}

}  // namespace tf
