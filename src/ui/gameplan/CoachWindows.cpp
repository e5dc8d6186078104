/*
 * Runs the password change window and the quick defence set-up, and hooks both, along with the
 * game plan, onto the roster window's callbacks. The first two work on a form model that lives for
 * one modal run: it is activated, a dialog is built over it, and exec blocks until that closes. A
 * user event is first written into the model, then the model's procedure runs.
 */
#include "ui/gameplan/CoachWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "platform/QtText.h"
#include "rosterwindow/CoachLock.h"
#include "rosterwindow/RosterForm.h"
#include "ui/common/ListBinding.h"
#include "ui/gameplan/GamePlanWindow.h"

namespace tf {

// The captions are read once, after activation, and not redrawn later. The dialog is declared
// after the form and so destroyed before it, which keeps the handlers' references good.
void OpenPasswordChange(World& w, QWidget* parent) {
  PasswordChangeForm form(w);
  form.Form_Activate();
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(form.Caption));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(ToQt(form.Prompt), &dialog));
  auto* text = new QLineEdit(&dialog);
  text->setObjectName(QStringLiteral("Text1"));
  text->setEchoMode(QLineEdit::Password);
  layout->addWidget(text);
  auto* save = new QPushButton(ToQt(form.Command1Caption), &dialog);
  save->setObjectName(QStringLiteral("Command1"));
  save->setDefault(true);
  auto* cancel = new QPushButton(ToQt(form.Command2Caption), &dialog);
  cancel->setObjectName(QStringLiteral("Command2"));
  auto* erase = new QPushButton(ToQt(form.Command3Caption), &dialog);
  erase->setObjectName(QStringLiteral("Command3"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  buttons->addWidget(erase);
  layout->addLayout(buttons);
  // The typed text reaches the model before any of the three procedures runs. The dialog closes
  // only if the procedure has hidden the form; otherwise it stays open with the text in place.
  auto run = [&](const std::function<void()>& click) {
    form.Text1 = text->text().toStdString();
    RunEvent(*w.services.Prompt, click);
    if (!form.Visible) dialog.accept();
  };
  QObject::connect(save, &QPushButton::clicked, &dialog, [&] { run([&form] { form.Command1_Click(); }); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] { run([&form] { form.Command2_Click(); }); });
  QObject::connect(erase, &QPushButton::clicked, &dialog, [&] { run([&form] { form.Command3_Click(); }); });
  dialog.exec();
}

void ConnectCoachWindows(RosterForm& roster, World& w, QWidget* mainWindow) {
  // Asked each time a window opens, not once at connection, because the active modal window is
  // known only then.
  auto over = [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };
  World* world = &w;
  roster.ShowPasswordChange = [world, over] { OpenPasswordChange(*world, over()); };
  // The opener is made once here, so the holder inside it is shared by all later openings.
  roster.ShowGamePlan = GamePlanOpener(w, over);
  roster.ShowQuickDefense = [world, over] {
    QuickDefenseForm form(*world);
    RunEvent(*world->services.Prompt, [&form] { form.Form_Activate(); });
    QuickDefenseDialog dialog(form, *world->services.Prompt, over());
    dialog.exec();
  };
}

// Makes the widgets once and leaves their places, captions and items to Refresh. The handlers
// reach into the form through form_ and raw pointers, so the form must outlive the dialog.
QuickDefenseDialog::QuickDefenseDialog(QuickDefenseForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(8900, 6500);
  names_ = new QListWidget(this);
  names_->setObjectName(QStringLiteral("CustomList"));
  frame_ = new QGroupBox(this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("DefenseNameText"));
  name_->setMaxLength(25);
  formations_ = new QComboBox(this);
  formations_->setObjectName(QStringLiteral("DefensePlatoonList"));
  coverages_ = new QComboBox(this);
  coverages_->setObjectName(QStringLiteral("CoverageList"));
  lines_ = new QComboBox(this);
  lines_->setObjectName(QStringLiteral("DefensiveLineList"));
  blitz_ = new QListWidget(this);
  blitz_->setObjectName(QStringLiteral("BlitzList"));
  // The chosen blitzers live in the model's BlitzSelected and are painted as row colours by
  // Refresh, so the list's own selection is off.
  blitz_->setSelectionMode(QAbstractItemView::NoSelection);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  blitz_->setFont(fixed);
  // The labels follow the order of the array in Refresh; the last, for NoteLabel, wraps.
  for (int k = 0; k < 6; ++k) labels_.push_back(new QLabel(this));
  labels_.back()->setWordWrap(true);
  const char* checkNames[] = {"KeyRunnerCheck", "Double1ReceiverCheck", "Double2ReceiversCheck", "RunSupportCheck"};
  for (const char* n : checkNames) {
    checks_.push_back(new QCheckBox(this));
    checks_.back()->setObjectName(QString::fromLatin1(n));
  }
  default_ = new QPushButton(this);
  default_->setObjectName(QStringLiteral("DefaultCommand"));
  ok_ = new QPushButton(this);
  ok_->setObjectName(QStringLiteral("OkCommand"));

  // Refilling the list moves its current row, so changes during a redraw are dropped. Row -1 means
  // that no row is current.
  connect(names_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    form_.CustomList.ListIndex = row;
    Run([this] { form_.CustomList_Click(); });
  });
  // textEdited fires for typing but not for setText, so a redraw does not come back here.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.DefenseNameText.Caption = text.toStdString();
    Run([this] { form_.DefenseNameText_Change(); });
  });
  connect(formations_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    form_.DefensePlatoonList.ListIndex = index;
    Run([this] { form_.DefensePlatoonList_Click(); });
  });
  connect(coverages_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    form_.CoverageList.ListIndex = index;
    Run([this] { form_.CoverageList_Click(); });
  });
  connect(lines_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    form_.DefensiveLineList.ListIndex = index;
    Run([this] { form_.DefensiveLineList_Click(); });
  });
  connect(blitz_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Taken before Run, so the procedure gets a plain number and not an item that a refilled list
    // may have deleted.
    const int row = blitz_->row(item);
    Run([this, row] { form_.BlitzList_Click(row); });
  });
  // The check box arrays here and in Refresh share one order: index 2 is Double2 in each of them.
  int* values[] = {&form_.KeyRunnerValue, &form_.Double1Value, &form_.Double2Value, &form_.RunSupportValue};
  const std::function<void()> clicks[] = {[this] { form_.KeyRunnerCheck_Click(); },
                                          [this] { form_.Double1ReceiverCheck_Click(); },
                                          [this] { form_.Double2ReceiversCheck_Click(); },
                                          [this] { form_.RunSupportCheck_Click(); }};
  for (std::size_t k = 0; k < checks_.size(); ++k) {
    // The pointer and the function are captured by copy because both arrays end with the
    // constructor.
    connect(checks_[k], &QCheckBox::clicked, this, [this, value = values[k], click = clicks[k]](bool checked) {
      *value = checked ? 1 : 0;
      Run(click);
    });
  }
  connect(default_, &QPushButton::clicked, this, [this] { Run([this] { form_.DefaultCommand_Click(); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.OkCommand_Click(); }); });
  Refresh();
}

void QuickDefenseDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  ApplyList(names_, form_.CustomList, scale);
  ApplyControl(frame_, form_.Frame1, scale);
  frame_->setTitle(ToQt(form_.Frame1.Caption));
  // The frame is a sibling of the fields, not their parent, so it goes to the bottom of the stack
  // where it can't cover them.
  frame_->lower();
  ApplyControl(name_, form_.DefenseNameText, scale);
  // Setting even equal text would move the cursor to the end while the user types in the middle of
  // a name.
  if (name_->text() != ToQt(form_.DefenseNameText.Caption)) name_->setText(ToQt(form_.DefenseNameText.Caption));
  ApplyCombo(formations_, form_.DefensePlatoonList, scale);
  ApplyCombo(coverages_, form_.CoverageList, scale);
  ApplyCombo(lines_, form_.DefensiveLineList, scale);
  // Works on a copy, so that no row is shown as current while the model's own index stays
  // untouched.
  ListControl blitz = form_.BlitzList;
  blitz.ListIndex = -1;
  ApplyList(blitz_, blitz, scale);
  // BlitzSelected is indexed by row and so needs an entry for each item of BlitzList.
  for (int i = 0; i < blitz_->count(); ++i)
    blitz_->item(i)->setBackground(form_.BlitzSelected[static_cast<std::size_t>(i)] ? QColor(0, 0, 128) : QColor(Qt::white));
  for (int i = 0; i < blitz_->count(); ++i)
    blitz_->item(i)->setForeground(form_.BlitzSelected[static_cast<std::size_t>(i)] ? QColor(Qt::white) : QColor(Qt::black));
  const Control* labels[] = {&form_.DefenseNameLabel, &form_.FormationLabel, &form_.CoverageLabel,
                             &form_.BlitzerLabel,     &form_.LineLabel,      &form_.NoteLabel};
  for (std::size_t k = 0; k < labels_.size(); ++k) ApplyLabel(labels_[k], *labels[k], scale);
  const Control* checks[] = {&form_.KeyRunnerCheck, &form_.Double1ReceiverCheck, &form_.Double2ReceiversCheck,
                             &form_.RunSupportCheck};
  const int values[] = {form_.KeyRunnerValue, form_.Double1Value, form_.Double2Value, form_.RunSupportValue};
  for (std::size_t k = 0; k < checks_.size(); ++k) {
    ApplyButton(checks_[k], *checks[k], scale);
    checks_[k]->setChecked(values[k] != 0);
  }
  ApplyButton(default_, form_.DefaultCommand, scale);
  ApplyButton(ok_, form_.OkCommand, scale);
  refreshing_ = false;
}

}  // namespace tf
