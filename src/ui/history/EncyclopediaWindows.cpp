/*
 * Holds the encyclopedia window, its add, repair and CSV export dialogs, and the base class they
 * share. Each constructor makes the widgets and connects them to a form model, sizes the dialog
 * and ends with Refresh, which lays the model's state over the widgets. User events reach the
 * model through Run or, for simple values, by a direct store. The models are borrowed by reference
 * and must outlive their dialogs. Several widgets are matched to model controls by position, so
 * the order of making and the order of redrawing have to agree.
 */
#include "ui/history/EncyclopediaWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/history/HistoryGridView.h"

namespace tf {

namespace {

// A check box whose caption is wider than the box: broken at its last blank that fits, so the
// caption stands on two lines inside the box's height, as the window's design has it.
void WrapCheckCaption(QCheckBox* box) {
  // An earlier break is turned back into a blank first, so wrapping the same caption again starts
  // from the whole text and gives the same result.
  const QString text = box->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  // A box 200 pixels wide leaves 176 for the caption.
  const int room = box->width() - 24;
  const QFontMetrics metrics(box->font());
  QString shown = text;
  if (metrics.horizontalAdvance(text) > room)
    for (qsizetype at = text.lastIndexOf(QLatin1Char(' ')); at > 0; at = text.lastIndexOf(QLatin1Char(' '), at - 1))
      if (metrics.horizontalAdvance(text.left(at)) <= room) {
        // The search runs from the last blank backwards, so the first head that fits is the
        // longest. If "Delete old data first" is too wide but "Delete old data" fits, the caption
        // becomes "Delete old data" over "first", and the blank between them is dropped. If no
        // head fits, the caption stays on one line. The second line is not measured.
        shown = text.left(at) + QLatin1Char('\n') + text.mid(at + 1);
        break;
      }
  if (box->text() != shown) box->setText(shown);
}

// The menu bar and the tab strip in the desktop's own colours: the window's dark background
// would leave their dark texts unreadable.
void UseDesktopColours(QWidget* widget) {
  // Each role set on its own: a palette handed over whole still takes the window's colours.
  const QPalette desktop = QApplication::palette();
  // Starts with no role set, so each colour written below counts as the widget's own choice and
  // wins over the one inherited from the parent.
  QPalette own;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    // NoRole lies within the range of the loop but names no colour.
    if (r == QPalette::NoRole) continue;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      own.setColor(group, r, desktop.color(group, r));
  }
  widget->setPalette(own);
  // Without this the parent's background would show through behind the restored text colours.
  widget->setAutoFillBackground(true);
}

}  // namespace

// ---- the base ----------------------------------------------------------------------------

HiddenFormDialog::HiddenFormDialog(Prompter& prompter, bool& visible, QWidget* parent)
    : FormDialog(prompter, visible, parent), visible_(visible) {
  // A dialog without a parent keeps the default icon.
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
}

// Closing by the title bar runs no form procedure here, so the model's Visible flag is cleared by
// hand; visible_ refers to that very flag. Otherwise the form would still count as shown after its
// dialog had closed.
void HiddenFormDialog::closeEvent(QCloseEvent* event) {
  visible_ = false;
  QDialog::closeEvent(event);
}

// The procedure is moved into the slot and lives as long as the connection. The button belongs to
// the given parent, which may be an inner page, while Run is called on the dialog. The button has
// no caption until Refresh applies its control.
QPushButton* HiddenFormDialog::CommandButton(QWidget* parent, std::function<void()> procedure) {
  auto* button = new QPushButton(parent);
  connect(button, &QPushButton::clicked, this, [this, procedure = std::move(procedure)] { Run(procedure); });
  return button;
}

// ---- the encyclopedia window -------------------------------------------------------------

EncyclopediaDialog::EncyclopediaDialog(EncyclopediaForm& form, Prompter& prompter, QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  // The menu bar and the page are the dialog's two direct parts; the other widgets are children of
  // page_, so their coordinates start below the menu bar.
  menus_ = new QMenuBar(this);
  UseDesktopColours(menus_);
  page_ = new QWidget(this);
  QMenu* tools = menus_->addMenu("&Tools");
  // Menu captions are fixed here and not read from the model, so Refresh leaves the menus alone.
  const auto item = [this](QMenu* menu, const char* caption, void (*click)(EncyclopediaForm&)) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, click] { Run([this, click] { click(form_); }); });
  };
  item(tools, "&Add Data To Encyclopedia", [](EncyclopediaForm& f) { f.AddDataMenu_Click(); });
  item(tools, "Delete Found Records", [](EncyclopediaForm& f) { f.DeleteFoundRecordsMenu_Click(); });
  item(tools, "Delete Year", [](EncyclopediaForm& f) { f.DeleteYearMenu_Click(); });
  item(tools, "Delete Current Encyclopedia", [](EncyclopediaForm& f) { f.DeleteEncyclopediaMenu_Click(); });
  item(tools, "Rebuild Career Encyclopedia", [](EncyclopediaForm& f) { f.RebuildCareerMenu_Click(); });
  QMenu* edit = menus_->addMenu("Edit");
  item(edit, "Encyclopedia Team Abbreviations", [](EncyclopediaForm& f) { f.EditAbbreviationsMenu_Click(); });
  item(edit, "Encyclopedia Player Names", [](EncyclopediaForm& f) { f.EditPlayerNamesMenu_Click(); });
  item(edit, "Encyclopedia Names", [](EncyclopediaForm& f) { f.EditNamesMenu_Click(); });

  // Refresh finds the labels by index: these six come first, then one for each entry of BoxLabels,
  // and the team label last. A label added between them shifts those that follow.
  for (int i = 0; i < 6; ++i) labels_.push_back(PlainTextLabel(page_));
  matches_ = PlainTextLabel(page_);
  encyclopedias_ = new QComboBox(page_);
  connect(encyclopedias_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.EncyclopediaList_Click(i); }); });
  seasons_ = new QComboBox(page_);
  connect(seasons_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.SeasonsIncludedList_Click(i); }); });
  report_ = new QComboBox(page_);
  connect(report_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.ReportList_Click(i); }); });
  teamReport_ = new QComboBox(page_);
  connect(teamReport_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.TeamReportList_Click(i); }); });
  seasonCareer_ = new QComboBox(page_);
  connect(seasonCareer_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.SeasonCareerList_Click(i); }); });
  zlist_ = new QComboBox(page_);
  connect(zlist_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.Zlist_Click(i); }); });
  maxRecords_ = new QComboBox(page_);
  connect(maxRecords_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.MaxRecordList_Click(i); }); });

  display_ = new QGroupBox(page_);
  filter_ = new QGroupBox(page_);
  minimums_ = new QGroupBox(page_);
  const auto check = [this](CheckControl& box) {
    auto* c = new QCheckBox(page_);
    connect(c, &QCheckBox::clicked, this, [this, &box](bool on) { Run([&box, on] { box.Checked = on; }); });
    return c;
  };
  age_ = check(form_.AgeCheck);
  position_ = check(form_.PositionCheck);
  durability_ = check(form_.DurabilityCheck);
  fumbles_ = check(form_.FumbleCheck);
  combo_ = check(form_.ComboSearchCheck);
  opening_ = new QCheckBox(page_);
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.OpeningCheck_Click(on); }); });

  // Boxes() gives pointers to controls, and each pointer is stored beside its line edit, so the
  // controls must stay at the same address while the dialog lives.
  for (auto& [box, caption] : form_.Boxes()) boxes_.emplace_back(box, BoundTextBox(page_, *box));
  // The abbreviation boxes are counted from 1; element 0 of the array gets no widget.
  for (int i = 1; i <= 4; ++i) {
    Control& box = form_.ABBREVText[static_cast<std::size_t>(i)];
    boxes_.emplace_back(&box, BoundTextBox(page_, box));
  }
  // Refresh walks BoxLabels again and expects a label for each entry, so the number of entries
  // must not grow after this point.
  for (std::size_t i = 0; i < form_.BoxLabels.size(); ++i) labels_.push_back(PlainTextLabel(page_));
  labels_.push_back(PlainTextLabel(page_));  // the team boxes' label

  const auto button = [this](void (*click)(EncyclopediaForm&)) {
    return CommandButton(page_, [this, click] { click(form_); });
  };
  refresh_ = button([](EncyclopediaForm& f) { f.SEARCHVIEWCommand_Click(); });
  // Enter pressed in the dialog then starts the search, unless another button that takes the
  // default has the focus.
  refresh_->setDefault(true);
  clear_ = button([](EncyclopediaForm& f) { f.CLEARCOMMAND_Click(); });
  csv_ = button([](EncyclopediaForm& f) { f.CsvCommand_Click(); });
  viewPrint_ = button([](EncyclopediaForm& f) { f.ViewPrintCommand_Click(); });
  exit_ = button([](EncyclopediaForm& f) { f.OKCommand_Click(); });

  tabs_ = new QTabBar(page_);
  UseDesktopColours(tabs_);
  for (const std::string& tab : form_.EncTab.Tabs) tabs_->addTab(ToQt(tab));
  // tabBarClicked is sent for a click on the current tab too, so the form hears of repeated
  // clicks. A click beside the tabs gives -1, which is dropped here.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (tab >= 0) Run([this, tab] { form_.EncTab_Click(tab); });
  });
  grid_ = new HistoryGridView(page_);
  // A heading click is passed on as row 0, so the form's Grid_Click handles headings and cells in
  // one procedure.
  connect(grid_, &HistoryGridView::HeadingClicked, this, [this](int col) { Run([this, col] { form_.Grid_Click(0, col); }); });
  connect(grid_, &HistoryGridView::CellClicked, this, [this](int row, int col) { Run([this, row, col] { form_.Grid_Click(row, col); }); });
  connect(grid_, &HistoryGridView::CellDoubleClicked, this,
          [this](int row, int col) { Run([this, row, col] { form_.Grid_DblClick(row, col); }); });
  // The record grids are for display: no signal of theirs is connected here.
  for (auto& record : records_) record = new HistoryGridView(page_);
  // The match label repaints while a long search or build works.
  form_.ShowProgress = [this] {
    // The form calls this in the middle of its own work, so only the one label is brought up to
    // date and not the whole window.
    matches_->setText(ToQt(form_.MatchesLabel.Caption));
    ApplyLabel(matches_, form_.MatchesLabel, TwipScale::Fit(form_.Width, form_.Height, page_->size()));
    // repaint draws at once. A plain update would wait for the event loop, which does not run
    // while the procedure is busy.
    matches_->repaint();
  };
  // The dialog asks for 330 units more than the form's height, while Refresh fits form_.Height
  // alone to page_, the area left under the menu bar.
  SizeToForm(form_.Width, form_.Height + 330);
  // page_ gets its real area only in resizeEvent, which then calls Refresh again; this first call
  // fills in the contents.
  Refresh();
}

// The callback captures this dialog and the form lives on, so it must be taken back, or the next
// progress report would call into a destroyed object.
EncyclopediaDialog::~EncyclopediaDialog() { form_.ShowProgress = nullptr; }

// Finds the line edit by the address of its control; a control that was not bound gives null.
QLineEdit* EncyclopediaDialog::Box(Control& box) const {
  for (const auto& [control, edit] : boxes_)
    if (control == &box) return edit;
  return nullptr;
}

// Splits the window into the menu bar and the page under it. With a height of 600 and a bar of 22
// the page starts at 22 and is 578 high; a window lower than the bar still leaves the page 1
// pixel. Refresh has to come after setGeometry because the scale is taken from the page's size.
void EncyclopediaDialog::resizeEvent(QResizeEvent* event) {
  HiddenFormDialog::resizeEvent(event);
  const int bar = menus_->sizeHint().height();
  menus_->setGeometry(0, 0, width(), bar);
  page_->setGeometry(0, bar, width(), std::max(1, height() - bar));
  Refresh();
}

void EncyclopediaDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, page_->size());
  const Control* named[] = {&form_.EncyclopediaLabel, &form_.SeasonsLabel, &form_.ReportLabel,
                            &form_.SeasonCareerLabel, &form_.ZLabel, &form_.MaxRecordLabel};
  // The entries of named stand in the order of the first six labels and must be changed together
  // with them.
  for (int i = 0; i < 6; ++i) ApplyLabel(labels_[static_cast<std::size_t>(i)], *named[i], scale);
  // The first box label is thus labels_[6], right after the six named ones.
  for (std::size_t i = 0; i < form_.BoxLabels.size(); ++i) ApplyLabel(labels_[6 + i], form_.BoxLabels[i], scale);
  // Works because the constructor adds the team label after the others.
  ApplyLabel(labels_.back(), form_.TeamLabel, scale);
  ApplyLabel(matches_, form_.MatchesLabel, scale);
  ApplyCombo(encyclopedias_, form_.EncyclopediaList, scale);
  ApplyCombo(seasons_, form_.SeasonsIncludedList, scale);
  ApplyCombo(report_, form_.ReportList, scale);
  ApplyCombo(teamReport_, form_.TeamReportList, scale);
  ApplyCombo(seasonCareer_, form_.SeasonCareerList, scale);
  ApplyCombo(zlist_, form_.Zlist, scale);
  ApplyCombo(maxRecords_, form_.MaxRecordList, scale);
  ApplyFrame(display_, form_.DisplayFrame, scale);
  ApplyFrame(filter_, form_.SearchFilterFrame, scale);
  ApplyFrame(minimums_, form_.MinimumsFrame, scale);
  ApplyCheck(age_, form_.AgeCheck, form_.AgeCheck.Checked, scale);
  ApplyCheck(position_, form_.PositionCheck, form_.PositionCheck.Checked, scale);
  ApplyCheck(durability_, form_.DurabilityCheck, form_.DurabilityCheck.Checked, scale);
  ApplyCheck(fumbles_, form_.FumbleCheck, form_.FumbleCheck.Checked, scale);
  ApplyCheck(combo_, form_.ComboSearchCheck, form_.ComboSearchCheck.Checked, scale);
  ApplyCheck(opening_, form_.OpeningCheck, form_.OpeningCheck.Checked, scale);
  for (const auto& [control, edit] : boxes_) ApplyTextBox(edit, *control, scale);
  ApplyButton(refresh_, form_.SEARCHVIEWCommand, scale);
  ApplyButton(clear_, form_.CLEARCOMMAND, scale);
  ApplyButton(csv_, form_.CsvCommand, scale);
  ApplyButton(viewPrint_, form_.ViewPrintCommand, scale);
  ApplyButton(exit_, form_.OKCommand, scale);
  // The frames stand behind their boxes.
  for (QGroupBox* frame : {display_, filter_, minimums_}) frame->lower();
  const QRect tabArea = scale.Rect(form_.EncTab);
  // Only place and width come from the form's control; the strip takes its own natural height, not
  // that of the whole tab area.
  tabs_->setGeometry(tabArea.left(), tabArea.top(), tabArea.width(), tabs_->sizeHint().height());
  tabs_->setFont(ControlFont(form_.EncTab));
  {
    // setCurrentIndex sends currentChanged; the blocker holds it back while the model's tab is put
    // in place, and ends with this block.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(form_.EncTab.Tab);
  }
  grid_->Show(form_.Grid, scale);
  // Grids are matched by index, so RecordGrid needs at least as many entries as records_.
  for (std::size_t i = 0; i < records_.size(); ++i) records_[i]->Show(form_.RecordGrid[i], scale);
}

// ---- the add window ------------------------------------------------------------------------

AddEncyclopediaDialog::AddEncyclopediaDialog(AddEncyclopediaForm& form, Prompter& prompter, QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  label1_ = PlainTextLabel(this);
  label1_->setWordWrap(true);
  current_ = PlainTextLabel(this);
  included_ = PlainTextLabel(this);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  folders_ = new QListWidget(this);
  // Each click switches one row on or off and leaves the others as they are, so several folders
  // can be chosen without a modifier key.
  folders_->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(folders_, &QListWidget::itemSelectionChanged, this, [this] {
    // The signal does not say which row changed, so the state of every row is handed to the form.
    for (int row = 0; row < folders_->count(); ++row) form_.FolderList_Select(row, folders_->item(row)->isSelected());
  });
  // This list only shows the model's included entries; nothing is connected to it.
  years_ = new QListWidget(this);
  options_ = new QGroupBox(this);
  const auto check = [this](CheckControl& box) {
    auto* c = new QCheckBox(this);
    // The tick is stored straight away without Run, as no form procedure depends on it here.
    connect(c, &QCheckBox::clicked, this, [&box](bool on) { box.Checked = on; });
    return c;
  };
  players_ = check(form_.PlayerDataCheck);
  teams_ = check(form_.TeamDataCheck);
  deleteFirst_ = check(form_.DeleteCurrentEncyCheck);
  const auto button = [this](void (*click)(AddEncyclopediaForm&)) {
    return CommandButton(this, [this, click] { click(form_); });
  };
  all_ = button([](AddEncyclopediaForm& f) { f.SelectAllSeasonsCommand_Click(); });
  none_ = button([](AddEncyclopediaForm& f) { f.DeSelectCommand_Click(); });
  add_ = button([](AddEncyclopediaForm& f) { f.AddDataCommand_Click(); });
  ok_ = button([](AddEncyclopediaForm& f) { f.Command2_Click(); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The lists are filled before their selection is restored, and the caption of the last check box
// is wrapped after the box has been applied.
void AddEncyclopediaDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyLabel(current_, form_.CurrentEncyclopediaLabel, scale);
  ApplyLabel(included_, form_.IncludedLabel, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyList(folders_, form_.FolderList, scale);
  {
    // Without the blocker the first setSelected would call the slot, which hands the form every
    // row as the widget then shows it. With rows 0 and 2 chosen in the model, selecting row 0
    // would report row 2 as not chosen before the loop had reached it.
    const QSignalBlocker block(folders_);
    // Stops at the shorter of the two, so a list and a selection of different lengths are not read
    // past their ends.
    for (int row = 0; row < folders_->count() && row < static_cast<int>(form_.FolderSelected.size()); ++row)
      folders_->item(row)->setSelected(form_.FolderSelected[static_cast<std::size_t>(row)]);
  }
  ApplyList(years_, form_.IncludedList, scale);
  ApplyFrame(options_, form_.DataOptionsFrame, scale);
  options_->lower();
  ApplyCheck(players_, form_.PlayerDataCheck, form_.PlayerDataCheck.Checked, scale);
  ApplyCheck(teams_, form_.TeamDataCheck, form_.TeamDataCheck.Checked, scale);
  ApplyCheck(deleteFirst_, form_.DeleteCurrentEncyCheck, form_.DeleteCurrentEncyCheck.Checked, scale);
  // Reads the caption, width and font from the box, so it has to follow ApplyCheck. It runs at
  // each Refresh because a new size changes the room for the text.
  WrapCheckCaption(deleteFirst_);
  ApplyButton(all_, form_.SelectAllSeasonsCommand, scale);
  ApplyButton(none_, form_.DeSelectCommand, scale);
  ApplyButton(add_, form_.AddDataCommand, scale);
  ApplyButton(ok_, form_.Command2, scale);
}

// ---- the repair dialogs --------------------------------------------------------------------

DeleteYearDialog::DeleteYearDialog(DeleteYearForm& form, Prompter& prompter, QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  label_ = PlainTextLabel(this);
  year_ = new QLineEdit(this);
  // The text is copied into the inner closure, and the form receives each edit as it is typed, not
  // only when Delete is pressed.
  connect(year_, &QLineEdit::textEdited, this, [this](const QString& text) { Run([this, text] { form_.YearText_Change(FromQt(text)); }); });
  delete_ = new QPushButton(this);
  connect(delete_, &QPushButton::clicked, this, [this] { Run([this] { form_.DeleteCommand_Click(); }); });
  cancel_ = new QPushButton(this);
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The scale is worked out anew at each call, so the controls follow the dialog's present size.
void DeleteYearDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyLabel(label_, form_.Label1, scale);
  ApplyTextBox(year_, form_.YearText, scale);
  ApplyButton(delete_, form_.DeleteCommand, scale);
  ApplyButton(cancel_, form_.CancelCommand, scale);
}

// Makes ten label and text box pairs, numbered from 1 like the arrays of the form; slot 0 of each
// array is not used. The text boxes are bound to the form's controls, while the labels are filled
// by Refresh alone.
EncyclopediaNamesDialog::EncyclopediaNamesDialog(EncyclopediaNamesForm& form, Prompter& prompter, QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  for (int i = 1; i <= 10; ++i) {
    labels_[static_cast<std::size_t>(i)] = PlainTextLabel(this);
    names_[static_cast<std::size_t>(i)] = BoundTextBox(this, form_.EncText[static_cast<std::size_t>(i)]);
  }
  save_ = new QPushButton(this);
  // Command1 belongs to the save button and Command2 to cancel in this form. Other forms use the
  // same names for other buttons, so check the form before copying a connection.
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  cancel_ = new QPushButton(this);
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void EncyclopediaNamesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  for (int i = 1; i <= 10; ++i) {
    ApplyLabel(labels_[static_cast<std::size_t>(i)], form_.EncLabel[static_cast<std::size_t>(i)], scale);
    ApplyTextBox(names_[static_cast<std::size_t>(i)], form_.EncText[static_cast<std::size_t>(i)], scale);
  }
  ApplyButton(save_, form_.Command1, scale);
  ApplyButton(cancel_, form_.Command2, scale);
}

// Handles two sets of name boxes, at index 0 and index 1, that differ in how an edit reaches the
// form.
EncyclopediaPlayerNamesDialog::EncyclopediaPlayerNamesDialog(EncyclopediaPlayerNamesForm& form, Prompter& prompter,
                                                             QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  for (Control* c : {&form_.Label1, &form_.FirstLabel, &form_.LastLabel, &form_.CurrentLabel, &form_.NewLabel, &form_.NoteLabel})
    labels_.emplace_back(c, PlainTextLabel(this));
  for (int i = 0; i <= 1; ++i) {
    first_[static_cast<std::size_t>(i)] = new QLineEdit(this);
    last_[static_cast<std::size_t>(i)] = new QLineEdit(this);
  }
  // An edit in the boxes at index 0 runs a form procedure, so the form can react to each typed
  // letter.
  connect(first_[0], &QLineEdit::textEdited, this, [this](const QString& t) { Run([this, t] { form_.FirstNameText0_Change(FromQt(t)); }); });
  connect(last_[0], &QLineEdit::textEdited, this, [this](const QString& t) { Run([this, t] { form_.LastNameText0_Change(FromQt(t)); }); });
  // The boxes at index 1 only store their text in the Caption, which is there to be read when the
  // edit button's procedure runs.
  connect(first_[1], &QLineEdit::textEdited, this, [this](const QString& t) { form_.FirstNameText[1].Caption = FromQt(t); });
  connect(last_[1], &QLineEdit::textEdited, this, [this](const QString& t) { form_.LastNameText[1].Caption = FromQt(t); });
  edit_ = new QPushButton(this);
  connect(edit_, &QPushButton::clicked, this, [this] { Run([this] { form_.EditCommand_Click(); }); });
  exit_ = new QPushButton(this);
  // Here Command1 is the exit button, unlike in the names dialog, where it saves.
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void EncyclopediaPlayerNamesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  // Structured pairs keep each label with its control, so the order of the list does not matter
  // here.
  for (const auto& [control, label] : labels_) ApplyLabel(label, *control, scale);
  for (int i = 0; i <= 1; ++i) {
    ApplyTextBox(first_[static_cast<std::size_t>(i)], form_.FirstNameText[static_cast<std::size_t>(i)], scale);
    ApplyTextBox(last_[static_cast<std::size_t>(i)], form_.LastNameText[static_cast<std::size_t>(i)], scale);
  }
  ApplyButton(edit_, form_.EditCommand, scale);
  ApplyButton(exit_, form_.Command1, scale);
}

// Keeps labels and text boxes in two lists of pairs, so a further control added to a list in the
// constructor is redrawn without a change to Refresh.
EncyclopediaAbbreviationsDialog::EncyclopediaAbbreviationsDialog(EncyclopediaAbbreviationsForm& form, Prompter& prompter,
                                                                 QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  for (Control* c : {&form_.Label1, &form_.OldLabel, &form_.NewLabel, &form_.YearsLabel, &form_.ToLabel})
    labels_.emplace_back(c, PlainTextLabel(this));
  // The addresses of the form's controls are kept in boxes_ for redrawing, so the form must not be
  // replaced while the dialog lives.
  for (Control* c : {&form_.OldText, &form_.NewText, &form_.FirstYearText, &form_.LastYearText})
    boxes_.emplace_back(c, BoundTextBox(this, *c));
  edit_ = new QPushButton(this);
  connect(edit_, &QPushButton::clicked, this, [this] { Run([this] { form_.EditCommand_Click(); }); });
  exit_ = new QPushButton(this);
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void EncyclopediaAbbreviationsDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  for (const auto& [control, label] : labels_) ApplyLabel(label, *control, scale);
  for (const auto& [control, box] : boxes_) ApplyTextBox(box, *control, scale);
  ApplyButton(edit_, form_.EditCommand, scale);
  ApplyButton(exit_, form_.Command1, scale);
}

// ---- the CSV export ------------------------------------------------------------------------

CsvDialog::CsvDialog(CsvForm& form, Prompter& prompter, QWidget* parent)
    : HiddenFormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  drives_ = new QComboBox(this);
  connect(drives_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.Drive1_Change(i); }); });
  dir1_ = AddFolderChoice(this, form_.Dir1);
  files_ = new QListWidget(this);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row number is taken before Run and passed on instead of the item, since the item would
    // dangle if the list were refilled while the procedure works.
    const int row = files_->row(item);
    Run([this, row] { form_.File1_Click(row); });
  });
  nameLabel_ = PlainTextLabel(this);
  ext_ = PlainTextLabel(this);
  name_ = BoundTextBox(this, form_.FileNameText);
  save_ = new QPushButton(this);
  // Enter in the file name box triggers the save, as a line edit leaves that key to the dialog's
  // default button.
  save_->setDefault(true);
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.SaveCommand_Click(); }); });
  cancel_ = new QPushButton(this);
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

QListWidget* CsvDialog::Folders() const { return dir1_; }

// Redraws the drive box, folder list and file list together, so a change of drive or folder in the
// model shows in all three after one call.
void CsvDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  // The drive box also needs the current folder's path, which is read from Dir1, while the list
  // below is drawn from Dir1Box.
  ApplyFolderBox(drives_, form_.Drive1, form_.Dir1.Path(), scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyList(files_, form_.File1, scale);
  ApplyLabel(nameLabel_, form_.FileNameLabel, scale);
  ApplyLabel(ext_, form_.FileNameExtLabel, scale);
  ApplyTextBox(name_, form_.FileNameText, scale);
  ApplyButton(save_, form_.SaveCommand, scale);
  ApplyButton(cancel_, form_.CancelCommand, scale);
}

}  // namespace tf
