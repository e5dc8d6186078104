/*
 * Puts the report windows' form models on screen through a shared helper, ReportWindowBinding. A
 * dialog's constructor hands controls of its form to the binding, which makes a widget for each
 * and remembers the pair; Apply later copies the remembered controls onto their widgets. Lists,
 * combo boxes and grids are made and refreshed by the dialogs themselves. While Refreshing is set,
 * the handlers that check it ignore signals caused by the copying, so these do not feed back into
 * the form. The binding keeps addresses, so the form must outlive the dialog's use of it.
 */
#include "ui/reports/LeagueReportDialogs.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/PrintFonts.h"
#include "platform/QtText.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// Fills the quick report, game recap, week report and box search windows; the web site window
// paints its form's BackColor instead.
constexpr long kReportWindowGreen = Rgb(0, 64, 0);

QListWidget* MultiList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  return list;
}

}  // namespace

// ---- the binding --------------------------------------------------------------------------

void ReportWindowBinding::Label(QWidget* parent, Control& c) {
  auto* label = new QLabel(parent);
  // Plain text keeps a caption that looks like HTML from being rendered as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  labels_.emplace_back(&c, label);
}

// The handler click must not be empty: it is called without a test, and calling an empty
// std::function throws. Check, by contrast, accepts an empty one.
QPushButton* ReportWindowBinding::Button(QWidget* parent, Control& c, std::function<void()> click) {
  auto* button = new QPushButton(parent);
  QObject::connect(button, &QPushButton::clicked, parent, [this, click] {
    if (!Refreshing) click();
  });
  buttons_.emplace_back(&c, button);
  return button;
}

QCheckBox* ReportWindowBinding::Check(QWidget* parent, CheckControl& c, std::function<void()> click) {
  auto* box = new QCheckBox(parent);
  // A box with a colour of its own is filled with it (a button would fill with its button colour).
  box->setBackgroundRole(QPalette::Window);
  // The signal toggled also comes when Apply changes the box, hence the test of Refreshing.
  // Checked is stored before click runs, so the form's handler already sees the new state.
  QObject::connect(box, &QCheckBox::toggled, parent, [this, &c, click](bool on) {
    if (Refreshing) return;
    c.Checked = on;
    if (click) click();
  });
  checks_.emplace_back(&c, box);
  return box;
}

QLineEdit* ReportWindowBinding::Text(QWidget* parent, Control& c) {
  auto* edit = new QLineEdit(parent);
  // The signal textEdited comes from the user's typing and not from setText, so this handler needs
  // no test of Refreshing. The typed text lives in the control's Caption.
  QObject::connect(edit, &QLineEdit::textEdited, parent, [&c](const QString& text) { c.Caption = FromQt(text); });
  texts_.emplace_back(&c, edit);
  return edit;
}

QGroupBox* ReportWindowBinding::Frame(QWidget* parent, Control& c) {
  auto* frame = new QGroupBox(parent);
  // Made before the controls they hold, so that they lie under them.
  frames_.emplace_back(&c, frame);
  return frame;
}

// Leaves Refreshing false at the end, even if it was true on entry, so a caller with more widgets
// to fill must raise it again afterwards.
void ReportWindowBinding::Apply(const TwipScale& scale) {
  Refreshing = true;
  for (auto& [c, w] : frames_) ApplyFrame(w, *c, scale);
  for (auto& [c, w] : labels_) ApplyLabel(w, *c, scale);
  for (auto& [c, w] : buttons_) ApplyButton(w, *c, scale);
  for (auto& [c, w] : checks_) ApplyCheck(w, *c, c->Checked, scale);
  for (auto& [c, w] : texts_) {
    ApplyControl(w, *c, scale);
    const QString text = ToQt(c->Caption);
    // Calling setText moves the cursor to the end, so unchanged text is left alone. With "abcd" in
    // the box and the cursor after "ab", a refresh keeps it there instead of jumping behind "d".
    if (w->text() != text) w->setText(text);
  }
  Refreshing = false;
}

// ---- the report header --------------------------------------------------------------------

ReportHeaderDialog::ReportHeaderDialog(ReportHeaderForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  bind_.Label(this, form_.HeaderLabel);
  bind_.Label(this, form_.FooterLabel);
  // The object names follow the form's control names, so findChild can reach the widgets by them.
  bind_.Text(this, form_.HeaderText)->setObjectName(QStringLiteral("HeaderText"));
  bind_.Text(this, form_.FooterText)->setObjectName(QStringLiteral("FooterText"));
  QPushButton* ok = bind_.Button(this, form_.OkCommand, [this] { Run([this] { form_.OkCommand_Click(); }); });
  ok->setDefault(true);
  ok->setObjectName(QStringLiteral("OkCommand"));
  bind_.Button(this, form_.CancelCommand, [this] { Run([this] { form_.CancelCommand_Click(); }); })
      ->setObjectName(QStringLiteral("CancelCommand"));
  // The title is set here once; Refresh does not touch it, so a later change of Caption needs its
  // own call.
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ReportHeaderDialog::Refresh() { bind_.Apply(TwipScale::Fit(form_.Width, form_.Height, size())); }

// ---- the quick league report --------------------------------------------------------------

QuickLeagueReportDialog::QuickLeagueReportDialog(QuickLeagueReportForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  bind_.Frame(this, form_.OptionsFrame);
  bind_.Frame(this, form_.ReportsFrame);
  // The boxes come after the frames so that they lie on top. Their handler is empty: ticking one
  // records Checked in the form and runs nothing.
  for (CheckControl* c : {&form_.StandingsCheck, &form_.RecentScoresCheck, &form_.RecentSummariesCheck, &form_.UpcomingCheck,
                          &form_.LeadersCheck, &form_.TeamRankingsCheck})
    bind_.Check(this, *c, {});
  QPushButton* build =
      bind_.Button(this, form_.ViewReportCommand, [this] { Run([this] { form_.ViewReportCommand_Click(); }); });
  build->setDefault(true);
  build->setObjectName(QStringLiteral("ViewReportCommand"));
  bind_.Button(this, form_.CancelCommand, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  PaintBackground(this, kReportWindowGreen);
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void QuickLeagueReportDialog::Refresh() { bind_.Apply(TwipScale::Fit(form_.Width, form_.Height, size())); }

// QDialog calls reject() on Esc, so the key takes the same path as the Cancel button. The base
// reject() is not called, which leaves closing the window to the form's handler.
void QuickLeagueReportDialog::reject() { Run([this] { form_.CancelCommand_Click(); }); }

// ---- game recaps --------------------------------------------------------------------------

GameRecapsDialog::GameRecapsDialog(GameRecapsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  for (Control* c : {&form_.TeamListLabel, &form_.BoxListLabel, &form_.IncludeLabel, &form_.FileTypeLabel,
                     &form_.FileNameLabel, &form_.FileExtLabel, &form_.NoteLabel})
    bind_.Label(this, *c);
  teamList_ = new QComboBox(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  // The signal activated comes only from a choice by the user, and also when the current team is
  // chosen again, so TeamList_Click can run with ListIndex unchanged.
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    if (bind_.Refreshing) return;
    form_.TeamList.ListIndex = index;
    Run([this] { form_.TeamList_Click(); });
  });
  boxList_ = MultiList(this);
  boxList_->setObjectName(QStringLiteral("BoxList"));
  boxList_->setFont(DesktopFont("Courier New", 9));
  connect(boxList_, &QListWidget::itemSelectionChanged, this, [this] {
    if (bind_.Refreshing) return;
    for (int i = 0; i < boxList_->count() && i < static_cast<int>(form_.Selected.size()); ++i)
      form_.Selected[static_cast<std::size_t>(i)] = boxList_->item(i)->isSelected();
  });
  bind_.Button(this, form_.SelectAllCommand, [this] { Run([this] { form_.SelectAllCommand_Click(); }); });
  bind_.Button(this, form_.ClearCommand, [this] { Run([this] { form_.ClearCommand_Click(); }); });
  bind_.Check(this, form_.GameScoringPlaysCheck, [this] { Run([this] { form_.GameScoringPlaysCheck_Click(); }); });
  bind_.Check(this, form_.BoxScoreCheck, [this] { Run([this] { form_.BoxScoreCheck_Click(); }); });
  fileType_ = new QComboBox(this);
  connect(fileType_, &QComboBox::activated, this, [this](int index) {
    if (bind_.Refreshing) return;
    form_.RecapFileTypeList.ListIndex = index;
    Run([this] { form_.RecapFileTypeList_Click(); });
  });
  bind_.Text(this, form_.RecapText)->setObjectName(QStringLiteral("RecapText"));
  QPushButton* create = bind_.Button(this, form_.CreateRecapReportCommand, [this] {
    Run([this] { form_.CreateRecapReportCommand_Click(); });
  });
  create->setDefault(true);
  create->setObjectName(QStringLiteral("CreateRecapReportCommand"));
  bind_.Button(this, form_.ExitCommand, [this] { Run([this] { form_.ExitCommand_Click(); }); });
  PaintBackground(this, kReportWindowGreen);
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void GameRecapsDialog::Refresh() {
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  bind_.Apply(scale);
  bind_.Refreshing = true;
  ApplyCombo(teamList_, form_.TeamList, scale);
  ApplyCombo(fileType_, form_.RecapFileTypeList, scale);
  ApplyList(boxList_, form_.BoxList, scale);
  for (int i = 0; i < boxList_->count() && i < static_cast<int>(form_.Selected.size()); ++i)
    boxList_->item(i)->setSelected(form_.Selected[static_cast<std::size_t>(i)]);
  bind_.Refreshing = false;
}

void GameRecapsDialog::reject() { Run([this] { form_.ExitCommand_Click(); }); }

// ---- week reports -------------------------------------------------------------------------

WeekReportsDialog::WeekReportsDialog(WeekReportsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  bind_.Frame(this, form_.Frame1);
  bind_.Label(this, form_.Label1);
  weeks_ = new QListWidget(this);
  weeks_->setObjectName(QStringLiteral("List1"));
  connect(weeks_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row is worked out before Run, so the form's method gets a plain number and does not
    // depend on the item, which refilling the list may delete.
    const int row = weeks_->row(item);
    Run([this, row] { form_.List1_DblClick(row); });
  });
  for (int k = 0; k < kWeekMinimums; ++k) {
    bind_.Label(this, form_.MinimumLabel[k]);
    // Label and box share the index k, which is also in the name: k = 2 gives MinimumText(2).
    bind_.Text(this, form_.MinimumText[k])->setObjectName(QStringLiteral("MinimumText(%1)").arg(k));
  }
  bind_.Button(this, form_.Command2, [this] { Run([this] { form_.Command2_Click(); }); });
  bind_.Button(this, form_.CLEARCOMMAND, [this] { Run([this] { form_.ClearCommand_Click(); }); });
  bind_.Button(this, form_.Command1, [this] { Run([this] { form_.Command1_Click(); }); });
  PaintBackground(this, kReportWindowGreen);
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void WeekReportsDialog::Refresh() {
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  bind_.Apply(scale);
  // Needs no Refreshing around it, because the list's only handler here waits for a double click.
  ApplyList(weeks_, form_.List1, scale);
}

// Esc does what the Command1 button does.
void WeekReportsDialog::reject() { Run([this] { form_.Command1_Click(); }); }

// ---- box search ---------------------------------------------------------------------------

BoxSearchDialog::BoxSearchDialog(BoxSearchForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  bind_.Frame(this, form_.Frame1);
  bind_.Frame(this, form_.Frame9);
  // Must loop by reference: the binding keeps the control's address, and that of a copy would
  // dangle after the loop step.
  for (Control& c : form_.GroupCaptions) bind_.Label(this, c);
  for (int k = 0; k < kBoxSearchMinimums; ++k) {
    bind_.Label(this, form_.BoxSearchLabel[k]);
    bind_.Text(this, form_.BoxSearch[k])->setObjectName(QStringLiteral("BoxSearch(%1)").arg(k));
  }
  bind_.Label(this, form_.StatusLabel);
  views_ = new QComboBox(this);
  views_->setObjectName(QStringLiteral("ViewList"));
  // Only records the choice; nothing of the form runs until a button is clicked.
  connect(views_, &QComboBox::activated, this, [this](int index) { form_.ViewList.ListIndex = index; });
  bind_.Button(this, form_.CLEARCommand, [this] { Run([this] { form_.ClearCommand_Click(); }); });
  bind_.Button(this, form_.SearchCommand, [this] { Run([this] { form_.SearchCommand_Click(); }); })
      ->setObjectName(QStringLiteral("SearchCommand"));
  bind_.Button(this, form_.ViewPrintCommand, [this] { Run([this] { form_.ViewPrintCommand_Click(); }); })
      ->setObjectName(QStringLiteral("ViewPrintCommand"));
  bind_.Button(this, form_.Command1, [this] { Run([this] { form_.Command1_Click(); }); });
  header_ = new GridView(this);
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  connect(grid_, &GridView::RowDoubleClicked, this, [this](int row) { Run([this, row] { form_.Grid_DblClick(row); }); });
  // The headings are a grid of their own, so a click there passes its column to the form, while a
  // double click in the grid below passes its row.
  connect(header_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    Run([this, index] { form_.HeaderGrid_Click(index.column()); });
  });
  // Lets a row appear while the form's method that added it is still running: Refresh fills the
  // grid and processEvents lets it paint. Leaving out user input keeps clicks and keys waiting, so
  // no second button handler starts inside the first. The function captures this dialog and may be
  // called only while the dialog exists.
  form_.RowAdded = [this] {
    Refresh();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  PaintBackground(this, kReportWindowGreen);
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Also runs at each RowAdded call, so work added here is repeated for every such call.
void BoxSearchDialog::Refresh() {
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  bind_.Apply(scale);
  ApplyCombo(views_, form_.ViewList, scale);
  header_->Show(form_.HeaderGrid);
  grid_->Show(form_.Grid);
}

void BoxSearchDialog::reject() { Run([this] { form_.Command1_Click(); }); }

// ---- the league web site ------------------------------------------------------------------

LeagueWebsiteDialog::LeagueWebsiteDialog(LeagueWebsiteForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  bind_.Frame(this, form_.ReportsFrame);
  bind_.Check(this, form_.TeamCompareCheck, {});
  bind_.Check(this, form_.LeadersCheck, {});
  bind_.Check(this, form_.TeamPagesCheck, {});
  bind_.Label(this, form_.GameListLabel);
  bind_.Label(this, form_.SkedListLabel);
  bind_.Label(this, form_.Label1);
  games_ = new QComboBox(this);
  games_->setObjectName(QStringLiteral("GameList"));
  connect(games_, &QComboBox::activated, this, [this](int index) { form_.GameList.ListIndex = index; });
  schedule_ = new QComboBox(this);
  schedule_->setObjectName(QStringLiteral("SkedList"));
  connect(schedule_, &QComboBox::activated, this, [this](int index) { form_.SkedList.ListIndex = index; });
  QPushButton* build = bind_.Button(this, form_.Command1, [this] { Run([this] { form_.Command1_Click(); }); });
  build->setDefault(true);
  build->setObjectName(QStringLiteral("Command1"));
  bind_.Button(this, form_.Command2, [this] { Run([this] { form_.Command2_Click(); }); });
  PaintBackground(this, form_.BackColor);
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void LeagueWebsiteDialog::Refresh() {
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  bind_.Apply(scale);
  // Filling the combo boxes needs no Refreshing, since activated does not come from changes made
  // in code.
  ApplyCombo(games_, form_.GameList, scale);
  ApplyCombo(schedule_, form_.SkedList, scale);
}

// Esc goes to Command2 here, because Command1 is the default button that starts the work; in the
// week report and box search windows Esc goes to Command1.
void LeagueWebsiteDialog::reject() { Run([this] { form_.Command2_Click(); }); }

}  // namespace tf
