/*
 * Shows the windows that export and import coaches and registers the openers for two of them. An
 * opener builds the form on the stack, loads it, and runs a modal dialog over it until it closes.
 * In the dialogs a button or a double click calls a form method through Run, and Refresh lays the
 * form's controls out to fit the window's present size. The window for exporting one coach is not
 * registered: the export list opens it through a callback.
 */
#include "ui/exchange/CoachWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "model/Windows.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// The dialog is both the button's parent and the context of the connection, so both end with it.
// `run` is copied into the connection and may be a temporary.
QPushButton* Button(FormDialog* dialog, const std::function<void()>& run) {
  auto* button = new QPushButton(dialog);
  QObject::connect(button, &QPushButton::clicked, dialog, run);
  return button;
}

}  // namespace

// Returns a function that can be called many times, each time with a fresh form. It holds the
// World by pointer, so the World has to outlive it. `over` is asked at each opening, so the parent
// is the window on top at that moment.
std::function<void()> ExportOneCoachOpener(World& w, std::function<QWidget*()> over) {
  World* world = &w;
  return [world, over] {
    ExportOneCoachForm form(*world);
    // The form is loaded and activated before the dialog exists, because the dialog's constructor
    // already paints from it.
    form.Form_Load();
    form.Form_Activate();
    ExportOneCoachDialog dialog(form, *world->services.Prompt, over());
    // exec returns only when the window is closed, so the local form lives long enough. The
    // dialog, declared after it, is destroyed first.
    dialog.exec();
  };
}

// ---- Export Coach -------------------------------------------------------------------------

ExportOneCoachDialog::ExportOneCoachDialog(ExportOneCoachForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  frame_ = new QGroupBox(this);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  data_ = Button(this, [this] { Run([this] { form_.Command2_Click(); }); });
  downloads_ = Button(this, [this] { Run([this] { form_.LookInDownloadsFolderCommand_Click(); }); });
  league_ = Button(this, [this] { Run([this] { form_.LeagueFolderCommand_Click(); }); });
  game_ = Button(this, [this] { Run([this] { form_.GameFolderCommand_Click(); }); });
  highlight_ = Button(this, [this] { Run([this] { form_.HighlightFolderCommand_Click(); }); });
  cancel_ = Button(this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  // The size is set before Refresh, which works out its scale from size().
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The title bar's close is Cancel: no folder is chosen.
void ExportOneCoachDialog::closeEvent(QCloseEvent* event) {
  // Cancel runs only while the form is still Visible, so a form that one of its own handlers has
  // already hidden is not cancelled afterwards. The base call below then closes the dialog and
  // lets exec return.
  if (form_.Visible) form_.CancelCommand_Click();
  QDialog::closeEvent(event);
}

void ExportOneCoachDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  // Fitted at each repaint from the form's size and the window's present one, so the controls
  // follow a resized window.
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyFrame(frame_, form_.Frame1, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyButton(data_, form_.Command2, scale);
  ApplyButton(downloads_, form_.LookInDownloadsFolderCommand, scale);
  ApplyButton(league_, form_.LeagueFolderCommand, scale);
  ApplyButton(game_, form_.GameFolderCommand, scale);
  ApplyButton(highlight_, form_.HighlightFolderCommand, scale);
  ApplyButton(cancel_, form_.CancelCommand, scale);
}

// ---- Export Coaches -----------------------------------------------------------------------

ExportCoachesDialog::ExportCoachesDialog(ExportCoachesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  label1_ = new QLabel(this);
  list1_ = new QListWidget(this);
  frame1_ = new QGroupBox(this);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  // The numbers are the model's and differ between windows: Command2 is cancel_ here but data_ in
  // ExportOneCoachDialog. Constructor and Refresh must pair a button with the same command.
  all_ = Button(this, [this] { Run([this] { form_.Command3_Click(); }); });
  clear_ = Button(this, [this] { Run([this] { form_.Command4_Click(); }); });
  export_ = Button(this, [this] { Run([this] { form_.Command1_Click(); }); });
  cancel_ = Button(this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row is taken before Run, and only the number is passed on: the handler may change the
    // list, and the item might not outlast that.
    const int row = list1_->row(item);
    Run([this, row] { form_.List1_DblClick(row); });
  });
  // Keeps the model's selection in step without a repaint. It fires for changes made by code too,
  // and the row is -1 when no item is current.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { form_.List1.ListIndex = row; });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ExportCoachesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyList(list1_, form_.List1, scale);
  ApplyFrame(frame1_, form_.Frame1, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyLabel(note_, form_.Label2, scale);
  ApplyButton(all_, form_.Command3, scale);
  ApplyButton(clear_, form_.Command4, scale);
  ApplyButton(export_, form_.Command1, scale);
  ApplyButton(cancel_, form_.Command2, scale);
}

// ---- Import Coaches -----------------------------------------------------------------------

ImportCoachesDialog::ImportCoachesDialog(ImportCoachesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  frame1_ = new QGroupBox(this);
  label1_ = new QLabel(this);
  file1_ = new QListWidget(this);
  frame2_ = new QGroupBox(this);
  dir1_ = AddFolderChoice(this, form_.Dir1);
  data_ = Button(this, [this] { Run([this] { form_.Command3_Click(); }); });
  game_ = Button(this, [this] { Run([this] { form_.LookInGameCommand_Click(); }); });
  league_ = Button(this, [this] { Run([this] { form_.LookInLeagueFolderFolderCommand_Click(); }); });
  downloads_ = Button(this, [this] { Run([this] { form_.LookInDownloadsFolderCommand_Click(); }); });
  importAll_ = Button(this, [this] { Run([this] { form_.Command1_Click(); }); });
  cancel_ = Button(this, [this] { Run([this] { form_.Command2_Click(); }); });
  // As in the export list, the double click passes a row number to the model and not the item.
  connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = file1_->row(item);
    Run([this, row] { form_.File1_DblClick(row); });
  });
  // File1_DblClick gets its row as an argument, while handlers without one can find the selected
  // file in this index.
  connect(file1_, &QListWidget::currentRowChanged, this, [this](int row) { form_.File1.ListIndex = row; });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Places the widgets only; the choice of folder was bound to Dir1 by AddFolderChoice in the
// constructor, while Dir1Box gives the list its place.
void ImportCoachesDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale = TwipScale::Fit(form_.Width, form_.Height, size());
  ApplyFrame(frame1_, form_.Frame1, scale);
  ApplyLabel(label1_, form_.Label1, scale);
  ApplyList(file1_, form_.File1, scale);
  ApplyFrame(frame2_, form_.Frame2, scale);
  ApplyFolderList(dir1_, form_.Dir1Box, scale);
  ApplyButton(data_, form_.Command3, scale);
  ApplyButton(game_, form_.LookInGameCommand, scale);
  ApplyButton(league_, form_.LookInLeagueFolderFolderCommand, scale);
  ApplyButton(downloads_, form_.LookInDownloadsFolderCommand, scale);
  ApplyButton(importAll_, form_.Command1, scale);
  ApplyButton(cancel_, form_.Command2, scale);
}

}  // namespace tf

namespace tf {

// Only stores the openers; no form or dialog is made until a window is asked for. mainWindow is
// kept as a plain pointer and must still exist then.
void RegisterCoachFileWindows(WindowRegistry& windows, QWidget* mainWindow) {
  auto over = [mainWindow] {
    // A window opened from a modal dialog gets that dialog as its parent. The export of one coach,
    // started from ExportCoachesDialog, therefore lies over it and not over the main window.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };
  windows.Register(FormId::EXPORTCOACHESFORM, [over](World& world) {
    ExportCoachesForm form(world);
    // Set before the form is loaded, so the callback is in place for any handler that needs it.
    form.ShowExportOneCoach = ExportOneCoachOpener(world, over);
    // Loading runs inside RunEvent, and a false result ends the opener before a dialog is made, so
    // a form that failed to load is not shown.
    if (!RunEvent(*world.services.Prompt, [&form] {
          form.Form_Load();
          form.Form_Activate();
        }))
      return;
    ExportCoachesDialog dialog(form, *world.services.Prompt, over());
    dialog.exec();
  });
  windows.Register(FormId::IMPORTCOACHESFORM, [over](World& world) {
    ImportCoachesForm form(world);
    // Follows the same steps as the export window, but the import form needs no callback to a
    // second window.
    if (!RunEvent(*world.services.Prompt, [&form] {
          form.Form_Load();
          form.Form_Activate();
        }))
      return;
    ImportCoachesDialog dialog(form, *world.services.Prompt, over());
    dialog.exec();
  });
}

}  // namespace tf
