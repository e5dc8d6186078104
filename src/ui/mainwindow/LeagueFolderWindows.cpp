/*
 * Lays two dialogs over their form models and carries the user's choices back into them. Each
 * constructor creates the widgets, connects their signals, gives the dialog the model's size and
 * ends in Refresh, which places and fills the widgets from the model. A plain list pick is just
 * stored in the model, while a button click runs a model procedure through Run. Refresh closes the
 * dialog once the model is no longer visible.
 */
#include "ui/mainwindow/LeagueFolderWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {
// ---- Create Blank League -----------------------------------------------------------------

BlankLeagueDialog::BlankLeagueDialog(BlankLeagueForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  label3_ = new QLabel(this);
  folderText_ = new QLineEdit(this);
  folderText_->setObjectName(QStringLiteral("BlankFolderText"));
  label1_ = new QLabel(this);
  label1_->setWordWrap(true);
  frame_ = new QGroupBox(this);
  yearLabel_ = new QLabel(this);
  years_ = new QListWidget(this);
  divisionsLabel_ = new QLabel(this);
  divisions_ = new QListWidget(this);
  teamsLabel_ = new QLabel(this);
  teams_ = new QListWidget(this);
  namesLabel_ = new QLabel(this);
  names_ = new QListWidget(this);
  create_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  // textEdited fires for typing but not for setText, so the text Refresh writes does not come back
  // here as if the user had entered it.
  connect(folderText_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.BlankFolderText.Caption = FromQt(text); });
  // currentRowChanged gives -1 when no row is current, and the four lists here store that in
  // ListIndex unchanged.
  connect(years_, &QListWidget::currentRowChanged, this, [this](int row) { form_.TeamYearList.ListIndex = row; });
  connect(divisions_, &QListWidget::currentRowChanged, this,
          [this](int row) { form_.CreateDivisionsList.ListIndex = row; });
  connect(teams_, &QListWidget::currentRowChanged, this,
          [this](int row) { form_.CreateTeamsPerDivisionList.ListIndex = row; });
  connect(names_, &QListWidget::currentRowChanged, this, [this](int row) { form_.TeamNamesList.ListIndex = row; });
  connect(create_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  PaintBackground(this, BlankLeagueForm::kBackColor);
  // The size has to be set before Refresh, which derives its scale from size().
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void BlankLeagueDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.ScaleWidth, form_.ScaleHeight, size());
  ApplyLabel(label3_, form_.Label3, scale);
  ApplyControl(folderText_, form_.BlankFolderText, scale);
  // setText moves the cursor to the end and drops the undo history, so it is called only when the
  // texts differ; an unchanged text keeps the cursor where it is.
  if (FromQt(folderText_->text()) != form_.BlankFolderText.Caption) folderText_->setText(ToQt(form_.BlankFolderText.Caption));
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyFrame(frame_, form_.NewFolderOptionsFrame, scale);
  ApplyLabel(yearLabel_, form_.TeamYearLabel, scale);
  ApplyList(years_, form_.TeamYearList, scale);
  ApplyLabel(divisionsLabel_, form_.DivisionsLabel, scale);
  ApplyList(divisions_, form_.CreateDivisionsList, scale);
  ApplyLabel(teamsLabel_, form_.TeamsPerDivisionLabel, scale);
  ApplyList(teams_, form_.CreateTeamsPerDivisionList, scale);
  ApplyLabel(namesLabel_, form_.TeamNamesLabel, scale);
  ApplyList(names_, form_.TeamNamesList, scale);
  ApplyButton(create_, form_.Command2, scale);
  ApplyButton(cancel_, form_.Command1, scale);
  // The dialog ends as Accepted whichever procedure hid the model, so the result code does not
  // tell one button from the other.
  if (!form_.Visible) accept();
}

// ---- Active Season Folder Selection ------------------------------------------------------

LeagueFolderDialog::LeagueFolderDialog(LeagueFolderForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  label2_ = new QLabel(this);
  drive1_ = new QListWidget(this);
  label4_ = new QLabel(this);
  // Two model members stand behind this list: it is built on Dir1 here and drawn from Dir1Box in
  // Refresh.
  dir1_ = AddFolderChoice(this, form_.Dir1);
  dirLabel_ = new QLabel(this);
  label1_ = new QLabel(this);
  dirLabel2_ = new QLabel(this);
  label3_ = new QLabel(this);
  recent_ = new QListWidget(this);
  opening_ = new QCheckBox(this);
  save_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  install_ = new QPushButton(this);
  connect(drive1_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A signal for the row the model already holds, such as one raised by code that selects it,
    // ends here: with ListIndex 2, row 2 does nothing and row 3 runs Drive1_Change.
    if (row == form_.Drive1.ListIndex) return;
    form_.Drive1.ListIndex = row;
    Run([this] { form_.Drive1_Change(); });
  });
  connect(recent_, &QListWidget::currentRowChanged, this, [this](int row) { form_.RecentList.ListIndex = row; });
  // A single click just stores the row; the double click stores it from the item itself, so that
  // the procedure reads the row that was hit.
  connect(recent_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    form_.RecentList.ListIndex = recent_->row(item);
    Run([this] { form_.RecentList_DblClick(); });
  });
  // clicked, unlike toggled, is not raised by setChecked, so the tick Refresh sets does not run
  // the procedure again.
  connect(opening_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.OpeningChecked = checked;
    Run([this] { form_.OpeningCheck_Click(); });
  });
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.SaveCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(install_, &QPushButton::clicked, this, [this] { Run([this] { form_.InstallSeasonCommand_Click(); }); });
  PaintBackground(this, LeagueFolderForm::kBackColor);
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Tells the model first, while the dialog is still up. The base class then rejects a visible
// dialog, so this way out ends as Rejected, where Refresh ends as Accepted.
void LeagueFolderDialog::closeEvent(QCloseEvent* event) {
  form_.Form_QueryUnload();
  QDialog::closeEvent(event);
}

void LeagueFolderDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyLabel(label2_, form_.Label2, scale);
  ApplyList(drive1_, form_.Drive1, scale);
  ApplyLabel(label4_, form_.Label4, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyLabel(dirLabel_, form_.PLAYERDIRLABEL, scale);
  FitLabelToCaption(dirLabel_);
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyLabel(dirLabel2_, form_.PlayerDirLabel2, scale);
  FitLabelToCaption(dirLabel2_);
  ApplyLabel(label3_, form_.Label3, scale);
  ApplyList(recent_, form_.RecentList, scale);
  ApplyButton(opening_, form_.OpeningCheck, scale);
  opening_->setChecked(form_.OpeningChecked);
  ApplyButton(save_, form_.SaveCommand, scale);
  ApplyButton(cancel_, form_.Command1, scale);
  ApplyButton(install_, form_.InstallSeasonCommand, scale);
  if (!form_.Visible) accept();
}

}  // namespace tf
