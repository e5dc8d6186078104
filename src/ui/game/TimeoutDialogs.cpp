/*
 * Builds the widgets of two timeout windows and keeps them in step with their form models. A click
 * goes to the model's procedure through Run, while Refresh copies captions, places and list rows
 * the other way. The shared base class refuses to close while the model is still shown, so the
 * model decides when a window goes away.
 */
#include "ui/game/TimeoutDialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/ListBinding.h"
#include "ui/game/InGameDialogSkins.h"

namespace tf {

namespace {

const TwipScale kPixels{};  // the windows' scale equals their size: 15 twips a pixel

}  // namespace

ModelDialog::ModelDialog(const bool& modelVisible, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, modelVisible, parent) {
  setModal(true);
  // CustomizeWindowHint turns off the default title bar buttons, so with just the title hint added
  // no close button is requested.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// Ignoring the event keeps the window open. Once the model is hidden the event stays accepted, as
// Qt delivers it, and the close goes through.
void ModelDialog::closeEvent(QCloseEvent* event) {
  if (ModelShown()) event->ignore();
}

// --- Timeout Options ------------------------------------------------------------------------

TimeoutOptionsDialog::TimeoutOptionsDialog(TimeoutOptionsForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  team_ = new QLabel(this);
  at_ = new QLabel(this);
  list_ = new QListWidget(this);
  now_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  // itemClicked also fires for the row that is already current, which a row-change signal would
  // miss.
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run([this, item] { form_.TimeOutRunOffList_Click(list_->row(item)); }); });
  connect(now_, &QPushButton::clicked, this, [this] { Run([this] { form_.CallTimeNowCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  // Comes last because Refresh writes to all the widgets made above.
  Refresh();
}

void TimeoutOptionsDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(team_, form_.TimeoutLabel, kPixels);
  ApplyLabel(at_, form_.CallTimeAtLabel, kPixels);
  ApplyList(list_, form_.TimeOutRunOffList, kPixels);
  ApplyButton(now_, form_.CallTimeNowCommand, kPixels);
  ApplyButton(cancel_, form_.CancelCommand, kPixels);
}

// --- Defense Call Timeout? ------------------------------------------------------------------

DefenseTimeoutQuestionDialog::DefenseTimeoutQuestionDialog(DefenseTimeoutQuestionForm& form, Prompter& prompter,
                                                           QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  clock_ = new QLabel(this);
  question_ = new QLabel(this);
  question_->setWordWrap(true);
  logo_ = new QLabel(this);
  yes_ = new QPushButton(this);
  no_ = new QPushButton(this);
  connect(yes_, &QPushButton::clicked, this, [this] { Run([this] { form_.YesCommand_Click(); }); });
  connect(no_, &QPushButton::clicked, this, [this] { Run([this] { form_.NoCommand_Click(); }); });
  Refresh();
}

void DefenseTimeoutQuestionDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(clock_, form_.ClockLabel, kPixels);
  ApplyLabel(question_, form_.DefenseTimeLabel, kPixels);
  ApplyDialogPicture(logo_, form_.TeamImage);
  ApplyButton(yes_, form_.YesCommand, kPixels);
  ApplyButton(no_, form_.NoCommand, kPixels);
}

}  // namespace tf
