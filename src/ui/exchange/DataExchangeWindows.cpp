/*
 * Builds Qt dialogs over form models that hold the captions, list contents, chosen rows and folder
 * paths. Each constructor lays out its widgets, connects user events to the form's handlers, sizes
 * the window and ends with a first Refresh. Button presses and double-clicks reach the handlers
 * through the base class's Run, while typed text is written straight into the model. Refresh
 * carries state the other way, from form to widgets, and the Sync helpers keep that copying from
 * disturbing the user or setting off events again. Two dialogs also lend their form a callback
 * that paints a wait text while a long handler is still running.
 */
#include "ui/exchange/DataExchangeWindows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {
namespace {

// A label showing its text as it stands, never as markup.
QLabel* PlainLabel(const std::string& text, QWidget* parent) {
  // Qt's default label format guesses whether a text is markup, so a team or folder name
  // containing tags could be rendered as rich text. Word wrap lets a long caption grow downwards
  // instead of forcing the window wider.
  auto* label = new QLabel(ToQt(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// The caption is read once, when the button is made. The Refresh methods here don't rewrite button
// captions, so a form that changes one later would not show it.
QPushButton* Button(const Control& c, QWidget* parent) { return new QPushButton(ToQt(c.Caption), parent); }

// The model's items in a list (replaced only when they differ, so a user's scrolling stays)
// and its selected row.
void SyncList(QListWidget* list, const ListControl& c) {
  // Both clear and setCurrentRow can emit currentRowChanged. In Export League Data that signal
  // writes the row back to the form and runs TeamList_Click, so without the blocker a refresh
  // would call the handler again and could overwrite ListIndex with -1.
  const QSignalBlocker block(list);
  // Counts are compared first, so the loop can index Items without running past its end. It stops
  // at the first difference: with three rows each and a changed second text, same turns false at i
  // = 1 and the list is rebuilt. Two empty lists count as equal.
  bool same = list->count() == static_cast<int>(c.Items.size());
  for (int i = 0; same && i < list->count(); ++i) same = FromQt(list->item(i)->text()) == c.Items[static_cast<std::size_t>(i)];
  if (!same) {
    list->clear();
    for (const std::string& item : c.Items) list->addItem(ToQt(item));
  }
  // The row is set even when the items were equal, since the form may have moved its choice alone.
  // It has to follow the refill, because clear drops the current row.
  list->setCurrentRow(c.ListIndex);
  // No row chosen: none shows as chosen either.
  if (c.ListIndex < 0) list->clearSelection();
}

// Follows the form's Visible as well as its caption, so a handler can hide or show the label by
// changing the model alone.
void SyncLabel(QLabel* label, const Control& c) {
  label->setText(ToQt(c.Caption));
  label->setVisible(c.Visible);
}

// setText moves the cursor to the end of the box. Writing only a differing text lets the user go
// on typing in the middle of a name while refreshes happen. setText doesn't emit textEdited, so
// nothing is echoed back to the form.
void SyncEdit(QLineEdit* edit, const std::string& text) {
  if (FromQt(edit->text()) != text) edit->setText(ToQt(text));
}

// The dark green windows write their labels in white.
void WhiteText(QWidget* widget) {
  // Starts from the widget's present palette and changes one role, so its other colours stay.
  // Child labels inherit WindowText from the dialog, whereas buttons draw their captions with
  // another role.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
}

}  // namespace

// ---- Export Games ------------------------------------------------------------------------

ExportGamesDialog::ExportGamesDialog(ExportGamesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // The games column spans grid rows 0 to 2 beside the name box, the folder box and the note. Row
  // 3 holds the wait label on the left and the buttons on the right.
  auto* layout = new QGridLayout(this);
  auto* games = new QVBoxLayout;
  games->addWidget(PlainLabel(form_.Label1.Caption, this));
  list1_ = new QListWidget(this);
  list1_->setFont(QFont(QStringLiteral("Liberation Mono")));
  games->addWidget(list1_);
  auto* marks = new QHBoxLayout;
  all_ = Button(form_.Command1, this);
  auto* clear = Button(form_.Command2, this);
  marks->addWidget(all_);
  marks->addWidget(clear);
  games->addLayout(marks);
  layout->addLayout(games, 0, 0, 3, 1);

  auto* nameBox = new QGroupBox(ToQt(form_.Frame3.Caption), this);
  auto* nameLayout = new QHBoxLayout(nameBox);
  nameLayout->addWidget(PlainLabel(form_.Label2.Caption, nameBox));
  prefix_ = new QLineEdit(nameBox);
  nameLayout->addWidget(prefix_, 1);
  nameLayout->addWidget(PlainLabel(form_.ZipExtensionLabel.Caption, nameBox));
  layout->addWidget(nameBox, 0, 1);

  auto* folderBox = new QGroupBox(ToQt(form_.Frame5.Caption), this);
  auto* folderLayout = new QVBoxLayout(folderBox);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  dir1_->setParent(folderBox);
  folderLayout->addWidget(dir1_, 1);
  auto* jumps = new QGridLayout;
  // Each entry pairs the control that gives the caption with the handler to run. The handlers
  // capture the dialog, not this local array, so they stay usable after the constructor returns.
  const std::pair<const Control*, std::function<void()>> jumpButtons[] = {
      {&form_.GameFolderCommand, [this] { form_.GameFolderCommand_Click(); }},
      {&form_.LeagueFolderCommand, [this] { form_.LeagueFolderCommand_Click(); }},
      {&form_.DownloadsFolderCommand, [this] { form_.DownloadsFolderCommand_Click(); }},
      {&form_.DataFolderCommand, [this] { form_.DataFolderCommand_Click(); }}};
  int k = 0;
  for (const auto& [control, jump] : jumpButtons) {
    QPushButton* b = Button(*control, folderBox);
    // The handler is copied into the connection because the array it comes from ends with the
    // constructor. A reference would dangle by the time the button is pressed.
    connect(b, &QPushButton::clicked, this, [this, jump = jump] { Run(jump); });
    // Fills two columns row by row: k = 0 and 1 give row 0, and k = 2 and 3 give row 1.
    jumps->addWidget(b, k / 2, k % 2);
    ++k;
  }
  folderLayout->addLayout(jumps);
  auto* to = new QHBoxLayout;
  to->addWidget(PlainLabel(form_.Label7.Caption, folderBox));
  folder_ = PlainLabel("", folderBox);
  to->addWidget(folder_, 1);
  folderLayout->addLayout(to);
  layout->addWidget(folderBox, 1, 1);

  auto* note = PlainLabel(form_.Label4.Caption, this);
  layout->addWidget(note, 2, 1);
  wait_ = PlainLabel(form_.PleaseWaitLabel.Caption, this);
  layout->addWidget(wait_, 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  export_ = Button(form_.Command3, this);
  auto* cancel = Button(form_.Command4, this);
  buttons->addWidget(export_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 3, 1);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);

  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row number is taken before the handler runs and passed by value. A handler's change to
    // the list may lead to a refill that deletes the item, so the item pointer must not be used
    // later.
    const int row = list1_->row(item);
    Run([this, row] { form_.List1_DblClick(row); });
  });
  // textEdited fires for the user's typing and not for setText, so a refresh can't come back
  // through here. The model is kept current at each keystroke, and no form handler is called for
  // it.
  connect(prefix_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.ExportName.Caption = FromQt(text); });
  // The command numbers mean different things from form to form. Here Command1 and Command2 belong
  // to the marks under the list, Command3 to the export and Command4 to cancel, while in Import
  // Games Command1 is the import.
  connect(all_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(clear, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(export_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command3_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.Command4_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  // The wait label shows as the export starts, before the event's own repaint.
  form_.ShowProgress = [this] {
    SyncLabel(wait_, form_.PleaseWaitLabel);
    // repaint draws at once. An ordinary update would wait for the event loop, which the running
    // export handler is holding up, so the label might appear only after the work was over.
    wait_->repaint();
  };
  // Must come last: Refresh touches every widget kept in a member, and those pointers have no
  // value until the lines above have set them.
  Refresh();
}

// The callback captures this dialog, but the form is only referenced and can live on. Clearing it
// keeps a later export from calling into a destroyed window. It also means the form must still
// exist when the dialog is destroyed.
ExportGamesDialog::~ExportGamesDialog() { form_.ShowProgress = nullptr; }

// The folder text comes from the form's Label6 here, unlike the other windows with a folder list,
// which show the path of Dir1 itself.
void ExportGamesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SyncList(list1_, form_.List1);
  SyncEdit(prefix_, form_.ExportName.Caption);
  folder_->setText(ToQt(form_.Label6.Caption));
  SyncLabel(wait_, form_.PleaseWaitLabel);
  dir1_->Sync();
}

// ---- Import Games ------------------------------------------------------------------------

ImportGamesDialog::ImportGamesDialog(ImportGamesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(PlainLabel(form_.Label2.Caption, this), 0, 0);
  layout->addWidget(PlainLabel(form_.Label3.Caption, this), 0, 1);
  // Only file1_ gets a connection below. list1_ takes no input of its own and shows what the
  // form's List1 holds after each refresh.
  file1_ = new QListWidget(this);
  list1_ = new QListWidget(this);
  layout->addWidget(file1_, 1, 0);
  layout->addWidget(list1_, 1, 1);
  auto* from = new QGroupBox(ToQt(form_.Frame1.Caption), this);
  auto* fromLayout = new QVBoxLayout(from);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  dir1_->setParent(from);
  fromLayout->addWidget(dir1_, 1);
  // The folder list shows a folder's sub-folders only: the folder itself is named under it, so
  // an empty list of games says where no game file was found.
  folder_ = PlainLabel("", from);
  folder_->setWordWrap(true);
  fromLayout->addWidget(folder_);
  const std::pair<const Control*, std::function<void()>> jumpButtons[] = {
      {&form_.LookInDownloadsFolderCommand, [this] { form_.LookInDownloadsFolderCommand_Click(); }},
      {&form_.LookInLeagueFolderFolderCommand, [this] { form_.LookInLeagueFolderFolderCommand_Click(); }},
      {&form_.LookInGameCommand, [this] { form_.LookInGameCommand_Click(); }}};
  for (const auto& [control, jump] : jumpButtons) {
    QPushButton* b = Button(*control, from);
    connect(b, &QPushButton::clicked, this, [this, jump = jump] { Run(jump); });
    fromLayout->addWidget(b);
  }
  // The folder box stands in the third column over both rows, beside the two captions and their
  // lists. The button row below then spans all three columns.
  layout->addWidget(from, 0, 2, 2, 1);
  auto* buttons = new QHBoxLayout;
  all_ = Button(form_.ALLCommand, this);
  import_ = Button(form_.Command1, this);
  auto* cancel = Button(form_.CancelCommand, this);
  buttons->addWidget(all_);
  buttons->addStretch();
  buttons->addWidget(import_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 2, 0, 1, 3);
  layout->setColumnStretch(0, 2);
  layout->setColumnStretch(1, 2);
  layout->setColumnStretch(2, 1);

  connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // As in Export Games, the handler is given a row number and not the item, which a refill of
    // the list would delete.
    const int row = file1_->row(item);
    Run([this, row] { form_.File1_DblClick(row); });
  });
  connect(all_, &QPushButton::clicked, this, [this] { Run([this] { form_.ALLCommand_Click(); }); });
  connect(import_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ImportGamesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SyncList(file1_, form_.File1);
  SyncList(list1_, form_.List1);
  dir1_->Sync();
  // Read from the folder model at each refresh, so the line follows both a jump button and a move
  // made in the folder list.
  folder_->setText(ToQt(form_.Dir1.Path()));
}

// ---- Export League Data ------------------------------------------------------------------

ExportLeagueDataDialog::ExportLeagueDataDialog(ExportLeagueDataForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel(form_.Label2.Caption, this));
  teams_ = new QListWidget(this);
  layout->addWidget(teams_, 1);
  layout->addWidget(PlainLabel(form_.Label1.Caption, this));
  name_ = new QLineEdit(this);
  layout->addWidget(name_);
  zlist_ = new QListWidget(this);
  zlist_->setMaximumHeight(48);
  layout->addWidget(zlist_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  export_ = Button(form_.Command2, this);
  auto* cancel = Button(form_.Command1, this);
  buttons->addWidget(export_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Reacts to a change of row, by mouse or keys, and stores the index before running the handler
  // so that TeamList_Click finds the new choice in the form. A row of -1 means none is current.
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    form_.TeamList.ListIndex = row;
    Run([this] { form_.TeamList_Click(); });
  });
  // The second list only records its row. No handler runs, so the form has to read Zlist.ListIndex
  // when it needs the choice.
  connect(zlist_, &QListWidget::currentRowChanged, this, [this](int row) { form_.Zlist.ListIndex = row; });
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.Text1.Caption = FromQt(text); });
  // Command2 is the action and Command1 the cancel in this form. Backup League, Copy Data Base and
  // Import Team Looks use the same pairing, the reverse of what the numbering in Import Games
  // suggests.
  connect(export_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ExportLeagueDataDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  // Also puts the form's ListIndex back on the list, so if a handler settles on another row than
  // the one clicked, the view follows the form.
  SyncList(teams_, form_.TeamList);
  SyncList(zlist_, form_.Zlist);
  SyncEdit(name_, form_.Text1.Caption);
}

// ---- Backup League -----------------------------------------------------------------------

BackupLeagueDialog::BackupLeagueDialog(BackupLeagueForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // The background is painted first and WhiteText then alters the palette it finds. In the other
  // order, a background step that set a palette of its own could undo the white labels.
  PaintBackground(this, form_.BackColor);
  WhiteText(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlainLabel(form_.Label1.Caption, this));
  dir1_ = AddFolderChoice(this, form_.Dir1);
  layout->addWidget(dir1_, 1);
  folder_ = PlainLabel("", this);
  layout->addWidget(folder_);
  wait_ = PlainLabel("", this);
  layout->addWidget(wait_);
  auto* buttons = new QHBoxLayout;
  backup_ = Button(form_.Command2, this);
  auto* cancel = Button(form_.Command1, this);
  buttons->addWidget(backup_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(backup_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  // The wait label shows as the backup starts, before the event's own repaint.
  form_.ShowProgress = [this] {
    // Only the caption is carried over, not Visible as in Export Games, so the form shows or ends
    // the message by filling or emptying PLEASEWAIT's caption.
    wait_->setText(ToQt(form_.PLEASEWAIT.Caption));
    wait_->repaint();
  };
  Refresh();
}

// Takes back the callback that captured this window, as the form may outlive it.
BackupLeagueDialog::~BackupLeagueDialog() { form_.ShowProgress = nullptr; }

void BackupLeagueDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  dir1_->Sync();
  folder_->setText(ToQt(form_.Dir1.Path()));
  // Replaces what ShowProgress wrote during the backup with the caption the form holds now, so the
  // message goes once the form has emptied it.
  wait_->setText(ToQt(form_.PLEASEWAIT.Caption));
}

// ---- Copy Data Base ----------------------------------------------------------------------

CopyDataBaseDialog::CopyDataBaseDialog(CopyDataBaseForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  WhiteText(this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(PlainLabel(form_.CurrentLabel.Caption, this), 0, 0);
  current_ = PlainLabel("", this);
  layout->addWidget(current_, 0, 1);
  layout->addWidget(PlainLabel(form_.CopyToLabel.Caption, this), 1, 0);
  target_ = new QLineEdit(this);
  layout->addWidget(target_, 1, 1);
  layout->addWidget(PlainLabel(form_.Note.Caption, this), 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  copy_ = Button(form_.Command2, this);
  auto* cancel = Button(form_.Command1, this);
  buttons->addWidget(copy_);
  buttons->addWidget(cancel);
  // Row 3 is left empty and takes the spare height. This keeps the text rows together at the top
  // and the buttons in row 4 at the bottom.
  layout->setRowStretch(3, 1);
  layout->addLayout(buttons, 4, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  connect(target_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.Text1.Caption = FromQt(text); });
  connect(copy_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void CopyDataBaseDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  current_->setText(ToQt(form_.Label1.Caption));
  // The form may change the typed name in a handler. The box takes the new text then, and is left
  // untouched when both already agree.
  SyncEdit(target_, form_.Text1.Caption);
}

// ---- Delete League Folders ---------------------------------------------------------------

DeleteLeagueFoldersDialog::DeleteLeagueFoldersDialog(DeleteLeagueFolderForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, form_.BackColor);
  WhiteText(this);
  auto* layout = new QVBoxLayout(this);
  // The folder list is the only input here: the form's delete handler gets no argument and has to
  // work from the model's own state. The line below the list names the folder Dir1 stands on,
  // which the list alone doesn't show.
  dir1_ = AddFolderChoice(this, form_.Dir1);
  layout->addWidget(dir1_, 1);
  folder_ = PlainLabel("", this);
  layout->addWidget(folder_);
  auto* buttons = new QHBoxLayout;
  delete_ = Button(form_.DeleteCommand, this);
  auto* exit = Button(form_.ExitCommand, this);
  buttons->addWidget(delete_);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(delete_, &QPushButton::clicked, this, [this] { Run([this] { form_.DeleteCommand_Click(); }); });
  connect(exit, &QPushButton::clicked, this, [this] { Run([this] { form_.ExitCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void DeleteLeagueFoldersDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  dir1_->Sync();
  folder_->setText(ToQt(form_.Dir1.Path()));
}

// ---- Import Team Colors, Logos, Nicknames ------------------------------------------------

ImportTeamLooksDialog::ImportTeamLooksDialog(ImportTeamLooksForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  auto* layout = new QVBoxLayout(this);
  auto* current = new QHBoxLayout;
  current->addWidget(PlainLabel(form_.Label1.Caption, this));
  // Created empty and filled by Refresh from CurrentLeagueLabel. The caption beside it is fixed
  // text from Label1.
  current_ = PlainLabel("", this);
  current->addWidget(current_, 1);
  layout->addLayout(current);
  layout->addWidget(PlainLabel(form_.Label2.Caption, this));
  dir1_ = AddFolderChoice(this, form_.Dir1);
  layout->addWidget(dir1_, 1);
  folder_ = PlainLabel("", this);
  layout->addWidget(folder_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  import_ = Button(form_.Command2, this);
  auto* cancel = Button(form_.Command1, this);
  buttons->addWidget(import_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(import_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ImportTeamLooksDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  current_->setText(ToQt(form_.CurrentLeagueLabel.Caption));
  // The list is synced from Dir1 and the line under it reads the same model, so the two agree
  // after each refresh.
  dir1_->Sync();
  folder_->setText(ToQt(form_.Dir1.Path()));
}

}  // namespace tf
