#include "ui/game/PuntStrategyDialog.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

PuntStrategyDialog::PuntStrategyDialog(PuntStrategyForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setModal(true);
  label_ = new QLabel(this);
  label_->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List"));
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run([this, item] { form_.List_Click(list_->row(item)); }); });
  Refresh();
}

void PuntStrategyDialog::Refresh() {
  const TwipScale pixels{};
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(label_, form_.Label1, pixels);
  ApplyList(list_, form_.List, pixels);
  // The rows line their figures up in a fixed-pitch face (Courier New's).
  QFont mono(QStringLiteral("Liberation Mono"));
  mono.setPointSizeF(form_.List.FontSize);
  if (list_->font() != mono) list_->setFont(mono);
}

// The window's close box and Escape: the window says a choice is needed and stays.
void PuntStrategyDialog::reject() {
  bool leave = true;
  Run([this, &leave] { leave = form_.Form_QueryUnload(); });
  if (leave) FormDialog::reject();
}

void PuntStrategyDialog::closeEvent(QCloseEvent* event) {
  bool leave = true;
  Run([this, &leave] { leave = form_.Form_QueryUnload(); });
  if (!leave) event->ignore();
}

}  // namespace tf
