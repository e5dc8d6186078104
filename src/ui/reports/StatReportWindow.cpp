/*
 * Keeps the form model and a set of Qt widgets in step: a menu action, a scroll or a canvas event
 * calls into the form, and Sync then copies its geometry, scroll state and menu states back to the
 * widgets. Sync is also where a viewer whose model has hidden itself ends its modal loop. The host
 * makes the window for a form, syncs it before running it, and drops it once the form is no longer
 * loaded. The save dialogs stand apart from the window and only hand back the user's choice.
 */
#include "ui/reports/StatReportWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

#include "platform/PrintFonts.h"
#include "reports/ReportSave.h"
#include "ui/common/ModalCloser.h"
#include "ui/common/WindowPlacement.h"
#include "ui/reports/ReportCanvas.h"

namespace tf {

namespace {
constexpr int kFontSizes = 9;  // the menu's "6" to "14"
}  // namespace

StatReportWindow::StatReportWindow(StatReportForm& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(QString::fromLatin1(kStatReportCaption));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The layout must be installed by now, because BuildMenus hands its bar to layout().
  BuildMenus();
  canvas_ = new ReportCanvas(form_, this);
  canvas_->AfterEvent = [this] { Sync(); };
  layout->addWidget(canvas_, 1);
  // A child of the canvas, so the positions Sync gives it count from the canvas corner and not
  // from the dialog's, which has the menu bar above.
  scroll_ = new QScrollBar(Qt::Vertical, canvas_);
  // With tracking off, a drag emits sliderMoved while it lasts and valueChanged only at its end,
  // so the form hears of the two through different calls.
  scroll_->setTracking(false);
  scroll_->setPageStep(10);
  connect(scroll_, &QScrollBar::sliderMoved, this, [this](int value) {
    form_.VScroll1_Scroll(value);
    Sync();
  });
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    form_.SetScrollValue(value);
    Sync();
  });
  // The row font's character width as the desktop draws it (text is laid out at fractional
  // advances), so the overlays and marks meet the columns of the rows beneath them.
  form_.MeasureCharWidth = [](int size) {
    // Rounding comes after the change to twips, to keep the fraction of the advance. At 15 twips
    // to the pixel, an advance of 7.2 pixels would give 108; rounding the pixels first would give
    // 105.
    return static_cast<long>(qRound(QFontMetricsF(DesktopFont(kReportRowFont, size)).horizontalAdvance(QLatin1Char('X')) * kTwipsPerPixel));
  };
}

// The form is held by reference and written to here, so it must still exist when its window is
// destroyed.
StatReportWindow::~StatReportWindow() { form_.MeasureCharWidth = nullptr; }

// The captions used here are also the keys of actions_, and Sync looks some of them up with
// operator[]. A caption changed only here would make Sync insert a null action and then call
// through it.
void StatReportWindow::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  const auto add = [this](QMenu* menu, const QString& caption, void (StatReportForm::*handler)()) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
    actions_[caption] = action;
  };
  QMenu* file = bar->addMenu(tr("&File"));
  add(file, QStringLiteral("Print"), &StatReportForm::PRINTFILE_Click);
  add(file, QStringLiteral("Disk"), &StatReportForm::DISKFILE_Click);
  add(file, QStringLiteral("Html"), &StatReportForm::HTMLMENU_Click);
  add(file, QStringLiteral("Email League Members"), &StatReportForm::EMAILLEAGUEMEMBERS_Click);
  QMenu* setup = bar->addMenu(tr("&Setup"));
  add(setup, QStringLiteral("Report Header"), &StatReportForm::REPORTHEADER_Click);
  QMenu* sizes = setup->addMenu(QStringLiteral("Font Size"));
  for (int entry = 1; entry <= kFontSizes; ++entry) {
    // Entry 1 reads "6" and entry 9 reads "14"; the form is given the entry number, not the size.
    const QString caption = QString::number(entry + 5);
    QAction* action = sizes->addAction(caption);
    // Run takes only handlers without arguments, so this one calls the form and Sync itself.
    connect(action, &QAction::triggered, this, [this, entry] {
      form_.FontSizeSetting_Click(entry);
      Sync();
    });
    actions_[caption] = action;
  }
  add(setup, QStringLiteral("Game Preferences"), &StatReportForm::GamePreferencesMenu_Click);
  add(setup, QStringLiteral("Kavrel Key"), &StatReportForm::KavrelKeyMenu_Click);
  QAction* boxInfo = bar->addAction(QStringLiteral("Box Info"));
  connect(boxInfo, &QAction::triggered, this, [this] { Run(&StatReportForm::BoxInfoMenu_Click); });
  actions_[QStringLiteral("Box Info")] = boxInfo;
  QAction* exit = bar->addAction(QStringLiteral("Exit"));
  connect(exit, &QAction::triggered, this, [this] { Run(&StatReportForm::EXITFILE_Click); });
  actions_[QStringLiteral("Exit")] = exit;
}

// Searches by the caption given at creation, so the mail entry is still found after Sync has
// changed its text. An unknown caption gives null and, unlike operator[], adds nothing to the map.
QAction* StatReportWindow::Action(const QString& caption) const {
  const auto it = actions_.find(caption);
  return it == actions_.end() ? nullptr : it->second;
}

void StatReportWindow::Run(void (StatReportForm::*handler)()) {
  (form_.*handler)();
  Sync();
}

void StatReportWindow::Sync() {
  if (!form_.Visible) {
    // The host also syncs before exec, when there is no shown dialog to end; only a visible one is
    // finished.
    if (isVisible()) done(QDialog::Accepted);
    return;
  }
  // The model's height does not count the menu bar, so the bar's height is added to keep the
  // canvas as tall as the model expects.
  const int menuHeight = layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0;
  const QRect wanted(static_cast<int>(form_.Left / kTwipsPerPixel), static_cast<int>(form_.Top / kTwipsPerPixel),
                     static_cast<int>(form_.Width / kTwipsPerPixel), static_cast<int>(form_.Height / kTwipsPerPixel) + menuHeight);
  // At the top of the screen, as the model places it, but clear of the main window's menu.
  const QRect placed = isVisible() ? ClearOfMenus(*this, wanted) : wanted;
  move(placed.topLeft());
  if (size() != placed.size()) resize(placed.size());
  {
    // Without the blocker, setRange and setValue could emit valueChanged, which would hand the
    // form its own value back and enter Sync again.
    const QSignalBlocker block(scroll_);
    // The range starts at 1, so a ScrollMax of 0 becomes 1 to 1, a bar with a single position.
    scroll_->setRange(1, static_cast<int>(std::max(1L, form_.ScrollMax)));
    scroll_->setValue(static_cast<int>(form_.ScrollValue));
  }
  // The height is capped at the canvas, which clips its children; a longer bar would lose its
  // lower arrow.
  scroll_->setGeometry(static_cast<int>(form_.ScrollLeft / kTwipsPerPixel), static_cast<int>(form_.ScrollTop / kTwipsPerPixel),
                       static_cast<int>(StatReportForm::kScrollBarWidth / kTwipsPerPixel),
                       std::min(canvas_->height(), static_cast<int>(form_.ScrollHeight / kTwipsPerPixel)));
  using W = ReportViewerLinks::Window;
  QAction* mail = actions_[QStringLiteral("Email League Members")];
  mail->setText(QString::fromStdString(form_.MailMenuCaption()));
  mail->setEnabled(form_.MailAvailable());
  actions_[QStringLiteral("Report Header")]->setEnabled(form_.MenuAvailable(W::ReportHeader));
  actions_[QStringLiteral("Game Preferences")]->setEnabled(form_.MenuAvailable(W::GamePreferences));
  actions_[QStringLiteral("Kavrel Key")]->setEnabled(form_.MenuAvailable(W::KeyLegend));
  actions_[QStringLiteral("Box Info")]->setEnabled(form_.BoxInfoEnabled);
  canvas_->SyncWidgets();
  // The search boxes keep the focus while the user types in them.
  QWidget* focus = QApplication::focusWidget();
  // The cast gives null both for no focus at all and for a widget that is not a line edit, and the
  // canvas then takes the focus. A line edit outside the canvas does not keep it either.
  if (qobject_cast<QLineEdit*>(focus) == nullptr || !canvas_->isAncestorOf(focus)) canvas_->setFocus();
  canvas_->update();
}

// QDialog::reject is not called: the form's handler decides, and Sync closes the dialog only if
// the model is hidden afterwards.
void StatReportWindow::reject() {
  if (form_.Visible) form_.Command2_Click();
  Sync();
}

// The close box: the report is done with, and the window unloads.
void StatReportWindow::closeEvent(QCloseEvent* event) {
  // A form that has already hidden itself is not unloaded again from here.
  if (form_.Visible) {
    form_.Form_QueryUnload();
    form_.Form_Unload();
  }
  event->accept();
  done(QDialog::Accepted);
}

QtReportViewerHost::~QtReportViewerHost() = default;

void QtReportViewerHost::Bind(StatReportForm& form) { window_ = std::make_unique<StatReportWindow>(form, parent_); }

// Compares addresses, so releasing some other form leaves this window alone. The reset runs the
// window's destructor, which writes to the form, so the call has to come while the form is alive.
void QtReportViewerHost::Release(StatReportForm& form) {
  if (window_ && &window_->Form() == &form) window_.reset();
}

// Blocks until the viewer closes. A window already bound to this same form is used again;
// otherwise a new one is bound first.
void QtReportViewerHost::ShowModal(StatReportForm& form) {
  if (!window_ || &window_->Form() != &form) Bind(form);
  // Sets size, position and menu states before the first showing. As the window is not yet
  // visible, Sync takes the model's position without moving it clear of menus.
  window_->Sync();
  if (form.Visible) {
    // The closer is given the window itself, so it lives only in this block and is gone before the
    // reset below can destroy the window.
    std::optional<ModalCloser> closer;
    if (Windows != nullptr) closer.emplace(*Windows, FormId::STATREPORT, *window_);
    window_->exec();
  }
  if (!form.Loaded) window_.reset();
}

ReportSaveDialogs::Choice QtReportSaveDialogs::ChooseSaveFile(const std::string& extension, const std::string& folder) {
  const QString ext = QString::fromStdString(extension);
  // The pattern has a star on both sides: an extension of ".txt" gives "*.txt*", which also lists
  // "week.txt2".
  QFileDialog dialog(parent_, QStringLiteral("Choose file name and location."), QString::fromStdString(folder),
                     QStringLiteral("*%1*").arg(ext));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The viewer asks its own question about a file that holds something.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // A cancelled dialog returns a default Choice, so the caller has to test for that before using
  // the name.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QFileInfo chosen(dialog.selectedFiles().front());
  Choice choice;
  choice.Folder = chosen.absolutePath().toStdString() + "/";
  // The name as the desktop gives it (UTF-8), so that a letter Windows-1252 lacks stays itself.
  choice.Name = SaveNameWithoutExtension(chosen.fileName().toStdString(), extension);
  return choice;
}

// Both writing buttons have the accept role, so the answer is told by comparing button pointers.
// Escape counts as Cancel, and whatever matches neither writing button also returns "CANCEL".
std::string QtReportSaveDialogs::AskDiskChoice() {
  QMessageBox box(parent_);
  box.setWindowTitle(QStringLiteral("File already exits"));
  box.setText(QStringLiteral("Warning: This file already exists!"));
  QPushButton* overwrite = box.addButton(QStringLiteral("&Overwrite file"), QMessageBox::AcceptRole);
  QPushButton* append = box.addButton(QStringLiteral("&Add to existing file"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == overwrite) return "OUTPUT";
  if (box.clickedButton() == append) return "APPEND";
  return "CANCEL";
}

}  // namespace tf
