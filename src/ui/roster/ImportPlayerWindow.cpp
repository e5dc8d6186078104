/*
 * Shows a browsed league's teams and players and passes the picks to the form. A team click stores
 * its row and runs the form's handler, while player selections are only copied into PlayerSelected
 * for the import to use. Refresh refills the lists under refreshing_, which keeps the signals it
 * causes from reaching the form.
 */
#include "ui/roster/ImportPlayerWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

ImportPlayerDialog::ImportPlayerDialog(ImportPlayerForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  frame_ = new QGroupBox(this);
  driveLabel_ = new QLabel(this);
  drive_ = new QListWidget(this);
  dirLabel_ = new QLabel(this);
  dir1_ = new FolderListView(form_.Dir1, this);
  teamsLabel_ = new QLabel(this);
  teams_ = new QListWidget(this);
  playersLabel_ = new QLabel(this);
  players_ = new QListWidget(this);
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  label5_ = new QLabel(this);
  import_ = new QPushButton(this);
  exit_ = new QPushButton(this);
  connect(dir1_, &FolderListView::Entered, this, [this] { Refresh(); });
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_) return;
    // The handler takes no row, so ListIndex must be set before it runs.
    form_.TEAMLIST.ListIndex = row;
    Run([this] { form_.TEAMLIST_Click(); });
  });
  connect(players_, &QListWidget::itemSelectionChanged, this, [this] {
    if (refreshing_) return;
    // Stops at the shorter of the two: with 5 rows and 3 flags only rows 0 to 2 are copied.
    for (int r = 0; r < players_->count() && r < static_cast<int>(form_.PlayerSelected.size()); ++r)
      form_.PlayerSelected[static_cast<std::size_t>(r)] = players_->item(r)->isSelected();
  });
  connect(import_, &QPushButton::clicked, this, [this] { Run([this] { form_.ImportPlayersCommand_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.ExitCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The form is asked first, and a false answer leaves the dialog open.
void ImportPlayerDialog::reject() {
  if (!form_.Form_QueryUnload()) return;
  QDialog::reject();
}

void ImportPlayerDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyControl(frame_, form_.Frame1, scale);
  // The frame is a sibling of the lists, not their parent, so it is put behind them to keep them
  // uncovered.
  frame_->lower();
  ApplyLabel(driveLabel_, form_.Drive1Label, scale);
  ApplyList(drive_, form_.Drive1, scale);
  ApplyLabel(dirLabel_, form_.Dir1Label, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyLabel(teamsLabel_, form_.TeamListLabel, scale);
  ApplyList(teams_, form_.TEAMLIST, scale);
  ApplyLabel(playersLabel_, form_.PlayerListLabel, scale);
  ApplyList(players_, form_.PlayerList, scale);
  // Each setSelected can emit itemSelectionChanged. With rows 0 and 2 flagged, selecting row 0
  // would, without refreshing_, copy the still unselected row 2 over its flag and lose it.
  for (int r = 0; r < players_->count() && r < static_cast<int>(form_.PlayerSelected.size()); ++r)
    players_->item(r)->setSelected(form_.PlayerSelected[static_cast<std::size_t>(r)]);
  // The listed names line up in columns.
  QFont fixed = players_->font();
  fixed.setFamily(QStringLiteral("Courier New"));
  // The hint asks for another fixed-width font where Courier New is not installed.
  fixed.setStyleHint(QFont::Monospace);
  players_->setFont(fixed);
  ApplyLabel(label5_, form_.Label5, scale);
  ApplyButton(import_, form_.ImportPlayersCommand, scale);
  ApplyButton(exit_, form_.ExitCommand, scale);
  refreshing_ = false;
}

}  // namespace tf
