/*
 * Shows the form model in widgets and hands the user's clicks back to it. Refresh copies the whole
 * form out with refreshing_ set, and the two row-change handlers test that flag, because filling a
 * list can emit the same signals as a user's choice. Closing follows the form too: a Refresh that
 * finds it no longer Visible accepts the dialog.
 */
#include "ui/roster/TradeWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

OneTeamDialog::OneTeamDialog(OneTeamForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  label1_ = new QLabel(this);
  label2_ = new QLabel(this);
  label3_ = new QLabel(this);
  divisions_ = new QListWidget(this);
  divisions_->setObjectName(QStringLiteral("DIVlist"));
  slots_ = new QListWidget(this);
  slots_->setObjectName(QStringLiteral("LOCList"));
  trade_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  // Row -1 means that no row is current, as after a clear, so it is not passed on as a division.
  connect(divisions_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_ && row >= 0) Run([this, row] { form_.DIVlist_Click(row); });
  });
  // The double-click handler passes no row, so the chosen index is stored here, -1 included.
  connect(slots_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_) form_.LOCList.ListIndex = row;
  });
  connect(slots_, &QListWidget::itemDoubleClicked, this, [this] { Run([this] { form_.LOCList_DblClick(); }); });
  connect(trade_, &QPushButton::clicked, this, [this] { Run([this] { form_.TRADECommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Escape arrives here as well as the title bar's close, so the form is cancelled before the dialog
// ends.
void OneTeamDialog::reject() {
  form_.Command2_Click();
  QDialog::reject();
}

void OneTeamDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyLabel(label2_, form_.Label2, scale);
  ApplyLabel(label3_, form_.Label3, scale);
  ApplyList(divisions_, form_.DIVlist, scale);
  ApplyList(slots_, form_.LOCList, scale);
  ApplyButton(trade_, form_.TRADECommand, scale);
  ApplyButton(cancel_, form_.Command2, scale);
  refreshing_ = false;
  if (!form_.Visible) accept();
}

}  // namespace tf
