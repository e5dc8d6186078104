/*
 * Runs two dialogs over their form models: one installs a season from a zip file, the other
 * gathers league files into a zip. The first has no Qt layout and places its widgets from the
 * form's own measures at each refresh, while the second uses layouts and takes only contents from
 * the form. In both, an event first stores the new value in the form and then runs the matching
 * handler through Run, so the order of those two steps matters. Refresh copies the form back to
 * the widgets and ends the dialog once the form is no longer Visible.
 */
#include "ui/exchange/ExchangeWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {
// ---- Season Installation -----------------------------------------------------------------

namespace {

// Whether a mouse button is down on a list (watched on its viewport, before the list sees the
// press or the release).
class PressWatch final : public QObject {
 public:
  // The viewport is watched because a Qt list receives its mouse events there and not on the list
  // widget itself. It is also the parent, so the watcher lives exactly as long as what it watches.
  explicit PressWatch(QWidget* viewport) : QObject(viewport) { viewport->installEventFilter(this); }
  bool Pressed = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) Pressed = true;
    if (event->type() == QEvent::MouseButtonRelease) Pressed = false;
    // Returning false lets the event go on to the list, which still has to select the row and emit
    // its own signals.
    return false;
  }
};

}  // namespace

SeasonInstallDialog::SeasonInstallDialog(SeasonInstallForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  // The controls share one parent and stack in the order they are made. Created first, the frame
  // lies beneath those it overlaps and doesn't take their clicks.
  frame_ = new QGroupBox(this);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  seasons_ = new QPushButton(this);
  downloads_ = new QPushButton(this);
  game_ = new QPushButton(this);
  dirLabel_ = new QLabel(this);
  zipLabel_ = new QLabel(this);
  zipFiles_ = new QListWidget(this);
  showAll_ = new QCheckBox(this);
  newFolderLabel_ = new QLabel(this);
  newFolder_ = new QLineEdit(this);
  removeDate_ = new QCheckBox(this);
  install_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(seasons_, &QPushButton::clicked, this, [this] { Run([this] { form_.LookInSeasonFolderCommand_Click(); }); });
  connect(downloads_, &QPushButton::clicked, this,
          [this] { Run([this] { form_.LookInDownloadsFolderCommand_Click(); }); });
  connect(game_, &QPushButton::clicked, this, [this] { Run([this] { form_.LookInGameCommand_Click(); }); });
  // A row chosen by the keys runs the click as it changes; a row clicked runs it once the
  // button is released, also when the row was highlighted already (which refills a name box
  // the user emptied).
  auto* press = new PressWatch(zipFiles_->viewport());
  // Pressing the mouse on another row emits currentRowChanged at once and itemClicked after the
  // release. With row 1 current and row 3 pressed, Pressed is already true, so this handler
  // returns and only itemClicked runs the form's click. An arrow key leaves Pressed false and is
  // handled here. Without the check, one mouse click would run the handler twice.
  connect(zipFiles_, &QListWidget::currentRowChanged, this, [this, press](int row) {
    if (press->Pressed) return;
    form_.ZipFileList.ListIndex = row;
    Run([this] { form_.ZipFileList_Click(); });
  });
  connect(zipFiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row is stored again here because the handler above skipped it while the button was down.
    form_.ZipFileList.ListIndex = zipFiles_->row(item);
    Run([this] { form_.ZipFileList_Click(); });
  });
  // clicked is emitted for the user's action and not for setChecked, so the setChecked calls in
  // Refresh don't run the handler again. The toggled signal would.
  connect(showAll_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.ShowAll = checked;
    Run([this] { form_.ZipDisplayAllZipFilesCheck_Click(); });
  });
  connect(removeDate_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.RemoveDateSuffix = checked;
    Run([this] { form_.RemoveDateSuffixWhenInstallingCheck_Click(); });
  });
  // The form's change handler runs for each edit, with the new text already stored. A text set by
  // Refresh doesn't emit textEdited and so causes no loop.
  connect(newFolder_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.NewFolderText.Caption = FromQt(text);
    Run([this] { form_.NewFolderText_Change(); });
  });
  connect(install_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  PaintBackground(this, form_.BackColor);
  // Sizing comes before Refresh, which measures the window's current size to work out the scale
  // for placing the controls.
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void SeasonInstallDialog::closeEvent(QCloseEvent* event) {
  // Closing the window by its frame runs the same form handler as the cancel button, so the form
  // is told of the cancel either way. It is called directly and not through Run, since the window
  // is already on its way out.
  form_.Command2_Click();
  QDialog::closeEvent(event);
}

void SeasonInstallDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  // Computed anew at each refresh from the form's size and the window's present size. The same
  // scale goes to all the Apply calls below, so the controls keep their places relative to each
  // other.
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyFrame(frame_, form_.InstallFromFrame, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyButton(seasons_, form_.LookInSeasonFolderCommand, scale);
  ApplyButton(downloads_, form_.LookInDownloadsFolderCommand, scale);
  ApplyButton(game_, form_.LookInGameCommand, scale);
  ApplyLabel(dirLabel_, form_.GameDirLabel, scale);
  ApplyLabel(zipLabel_, form_.ZipFileListLabel, scale);
  ApplyList(zipFiles_, form_.ZipFileList, scale);
  ApplyButton(showAll_, form_.ZipDisplayAllZipFilesCheck, scale);
  showAll_->setChecked(form_.ShowAll);
  ApplyLabel(newFolderLabel_, form_.NewFolderLabel, scale);
  ApplyControl(newFolder_, form_.NewFolderText, scale);
  // Written only when different, because setText would send the cursor to the end while the user
  // is typing. The form can still replace the name, for instance after a zip file is chosen.
  if (FromQt(newFolder_->text()) != form_.NewFolderText.Caption) newFolder_->setText(ToQt(form_.NewFolderText.Caption));
  ApplyButton(removeDate_, form_.RemoveDateSuffixWhenInstallingCheck, scale);
  removeDate_->setChecked(form_.RemoveDateSuffix);
  ApplyButton(install_, form_.Command1, scale);
  ApplyButton(cancel_, form_.Command2, scale);
  // The base constructor was given no Visible flag here, so this is where a form hidden by its
  // handler ends the modal dialog.
  if (!form_.Visible) accept();
}

// ---- Zip League Files --------------------------------------------------------------------

ZipLeagueFilesDialog::ZipLeagueFilesDialog(ZipLeagueFilesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  auto* layout = new QGridLayout(this);
  auto* files = new QGroupBox(QStringLiteral("Files To Include"), this);
  auto* filesLayout = new QVBoxLayout(files);
  // flags and boxes run in parallel, and the flags array in Refresh repeats the same order. Index
  // 3 is Coaches in all three. A new check box needs an entry at the same position in each, and
  // the loop's 8 raised to match.
  bool* flags[] = {&form_.Checks.PlayerAndTeamFiles, &form_.Checks.Schedule,      &form_.Checks.GameFilms,
                   &form_.Checks.Coaches,            &form_.Checks.LeagueRules,   &form_.Checks.LeagueRecords,
                   &form_.Checks.AddressBook,        &form_.Checks.BoxScores};
  const Control* boxes[] = {&form_.PlayerCheck, &form_.ScheduleCheck,  &form_.GameFilmsCheck,   &form_.CoachesCheck,
                            &form_.RulesCheck,  &form_.RecordsCheck,   &form_.AddressBookCheck, &form_.BoxScoreCheck};
  for (std::size_t i = 0; i < 8; ++i) {
    auto* box = new QCheckBox(ToQt(boxes[i]->Caption), files);
    bool* flag = flags[i];
    // Captures the pointer by value. It points into the form, which outlives the dialog, whereas
    // the array it was read from is gone after the constructor.
    connect(box, &QCheckBox::clicked, this, [flag](bool checked) { *flag = checked; });
    filesLayout->addWidget(box);
    // Kept in creation order, so Refresh can match a box to its flag by index alone.
    checks_.push_back(box);
  }
  auto* nameBox = new QGroupBox(QStringLiteral("Zip File Name"), this);
  auto* nameLayout = new QGridLayout(nameBox);
  includeDate_ = new QCheckBox(ToQt(form_.IncludeDateInName.Caption), nameBox);
  name_ = new QLineEdit(nameBox);
  folderLabel_ = new QLabel(nameBox);
  folderLabel_->setWordWrap(true);
  // Made directly and not through AddFolderChoice as in the season window, so this dialog connects
  // Entered itself further down.
  dir1_ = new FolderListView(form_.Dir1, nameBox);
  nameLayout->addWidget(includeDate_, 0, 0, 1, 2);
  nameLayout->addWidget(name_, 1, 0);
  nameLayout->addWidget(new QLabel(QStringLiteral(" .zip "), nameBox), 1, 1);
  nameLayout->addWidget(new QLabel(QStringLiteral("Save Zip Folder Location"), nameBox), 2, 0, 1, 2);
  nameLayout->addWidget(dir1_, 3, 0, 1, 2);
  auto* jumps = new QHBoxLayout;
  const std::pair<const char*, std::function<void()>> jumpButtons[] = {
      {"Game Folder", [this] { form_.LookInGameCommand_Click(); }},
      {"League Folder", [this] { form_.LookInLeagueFolderFolderCommand_Click(); }},
      {"Downloads Folder", [this] { form_.LookInDownloadsFolderCommand_Click(); }},
      {"Trevalon-Data\\Football Folder", [this] { form_.LookInTrevalonDataCommand_Click(); }}};
  for (const auto& [caption, jump] : jumpButtons) {
    auto* b = new QPushButton(QString::fromLatin1(caption), nameBox);
    // jump is copied into the connection, as the array of handlers is local to the constructor.
    connect(b, &QPushButton::clicked, this, [this, jump = jump] { Run(jump); });
    jumps->addWidget(b);
  }
  nameLayout->addLayout(jumps, 4, 0, 1, 2);
  nameLayout->addWidget(folderLabel_, 5, 0, 1, 2);
  auto* games = new QGroupBox(QStringLiteral("Boxscore Files"), this);
  auto* gamesLayout = new QVBoxLayout(games);
  grid_ = new QTableWidget(games);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gamesLayout->addWidget(grid_);
  auto* selects = new QHBoxLayout;
  auto* all = new QPushButton(ToQt(form_.Command1.Caption), games);
  auto* none = new QPushButton(ToQt(form_.Command2.Caption), games);
  recent_ = new QListWidget(games);
  recent_->setMaximumHeight(60);
  selects->addWidget(all);
  selects->addWidget(none);
  selects->addWidget(new QLabel(QStringLiteral("Select Most Recent:"), games));
  selects->addWidget(recent_);
  gamesLayout->addLayout(selects);
  zip_ = new QPushButton(ToQt(form_.Command4.Caption), this);
  auto* cancel = new QPushButton(ToQt(form_.Command3.Caption), this);
  layout->addWidget(files, 0, 0);
  layout->addWidget(nameBox, 0, 1);
  layout->addWidget(games, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(zip_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 2, 0, 1, 2);

  // Entering a folder in the list calls no form handler here, so the refresh is asked for
  // directly. Otherwise the folder text under the buttons would stay at the old place.
  connect(dir1_, &FolderListView::Entered, this, [this] { Refresh(); });
  connect(includeDate_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.IncludeDate = checked;
    Run([this] { form_.IncludeDateInName_Click(); });
  });
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.Text1.Caption = FromQt(text); });
  // The view shows the grid's columns 1 to 3 (column 0, the game number, has no width): its
  // rows and columns stand one after the model's.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    // A click on the view's top left cell, 0 and 0, reaches the form as row 1 and column 1. Model
    // row 0 holds the headings.
    Run([this, row, column] { form_.GameGrid_Click(row + 1, column + 1); });
  });
  connect(all, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(none, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  // The index is stored before the handler runs, so SelectMostRecentGames_Click reads the new
  // choice. Refresh blocks this signal while it refills the list.
  connect(recent_, &QListWidget::currentRowChanged, this, [this](int row) {
    form_.SelectMostRecentGames.ListIndex = row;
    Run([this] { form_.SelectMostRecentGames_Click(); });
  });
  connect(zip_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command4_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.Command3_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ZipLeagueFilesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const bool flags[] = {form_.Checks.PlayerAndTeamFiles, form_.Checks.Schedule,    form_.Checks.GameFilms,
                        form_.Checks.Coaches,            form_.Checks.LeagueRules, form_.Checks.LeagueRecords,
                        form_.Checks.AddressBook,        form_.Checks.BoxScores};
  // setChecked doesn't emit clicked, so showing the flags never writes them back to the form.
  for (std::size_t i = 0; i < checks_.size(); ++i) checks_[i]->setChecked(flags[i]);
  includeDate_->setChecked(form_.IncludeDate);
  if (FromQt(name_->text()) != form_.Text1.Caption) name_->setText(ToQt(form_.Text1.Caption));
  folderLabel_->setText(ToQt(form_.Label1.Caption));
  dir1_->Sync();
  const Table& g = form_.GameGrid;
  // Has to precede the labels, since Qt applies header texts only to columns that already exist.
  grid_->setColumnCount(3);
  grid_->setHorizontalHeaderLabels({ToQt(g.Cell(0, 1)), ToQt(g.Cell(0, 2)), ToQt(g.Cell(0, 3))});
  // Model row 0 supplies the headings and isn't a game, so a model of 5 rows gives 4 in the view.
  // The heading row is read just above and must exist even when there are no games.
  grid_->setRowCount(static_cast<int>(g.Rows() - 1));
  // Cells are made anew at each refresh. The table owns its items and deletes the one that a new
  // item replaces, so nothing has to be freed here.
  for (long r = 1; r < g.Rows(); ++r)
    for (long c = 1; c <= 3; ++c)
      grid_->setItem(static_cast<int>(r - 1), static_cast<int>(c - 1), new QTableWidgetItem(ToQt(g.Cell(r, c))));
  // The view's column 1 is the model's column 2. It takes up the spare width, so the grid fills
  // its box.
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The list stands in the window's layout: only its items and row come from the model.
  const ListControl& most = form_.SelectMostRecentGames;
  if (recent_->count() != static_cast<int>(most.Items.size())) {
    // Clearing the list can emit currentRowChanged with -1, which would overwrite the form's
    // ListIndex and run its handler in the middle of a refresh.
    const QSignalBlocker block(recent_);
    recent_->clear();
    for (const std::string& item : most.Items) recent_->addItem(ToQt(item));
  }
  // Ends the modal dialog once a handler has hidden the form. It stands last, after the widgets
  // have taken their final state.
  if (!form_.Visible) accept();
}

}  // namespace tf
