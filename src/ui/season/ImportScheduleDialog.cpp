/*
 * Binds the widgets of the schedule import window to an ImportScheduleForm, which holds the state
 * and does the work. Each choice or button press runs one of the form's procedures through Run,
 * and Refresh copies the form's state back into the widgets.
 */
#include "ui/season/ImportScheduleDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/ListBinding.h"

namespace tf {

ImportScheduleDialog::ImportScheduleDialog(ImportScheduleForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  PaintBackground(this, form_.BackColor);
  // The loop takes the pointers by reference, so each new label lands in its slot of labels_.
  for (QLabel*& label : labels_) label = PlainTextLabel(this);
  drives_ = new QComboBox(this);
  connect(drives_, &QComboBox::activated, this, [this](int i) { Run([this, i] { form_.Drive1_Change(i); }); });
  dir1_ = AddFolderChoice(this, form_.Dir1);
  files_ = new QListWidget(this);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row number, not the item pointer, goes into the procedure, so nothing there depends on
    // the item outliving a refill of the list.
    const int row = files_->row(item);
    Run([this, row] { form_.File1_Click(row); });
  });
  import_ = new QPushButton(this);
  connect(import_, &QPushButton::clicked, this, [this] { Run([this] { form_.IMPORTCommand_Click(); }); });
  save_ = new QPushButton(this);
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.SaveCommand_Click(); }); });
  cancel_ = new QPushButton(this);
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  // The size is set before Refresh, which works out its scale from size().
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ImportScheduleDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  // The form's labels pair with labels_ by position, so this order must stay the same from one
  // refresh to the next.
  const Control* labels[] = {&form_.Label2, &form_.Label1, &form_.Label4, &form_.Label3};
  for (std::size_t i = 0; i < 4; ++i) {
    ApplyLabel(labels_[i], *labels[i], scale);
    labels_[i]->setWordWrap(true);
  }
  ApplyFolderBox(drives_, form_.Drive1, form_.Dir1.Path(), scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyList(files_, form_.File1, scale);
  ApplyButton(import_, form_.ImportCommand, scale);
  ApplyButton(save_, form_.SaveCommand, scale);
  ApplyButton(cancel_, form_.CancelCommand, scale);
}

void ImportScheduleDialog::closeEvent(QCloseEvent* event) {
  // The title bar's close hides the window as Cancel does.
  form_.Visible = false;
  event->accept();
}

}  // namespace tf
