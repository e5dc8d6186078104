#pragma once
// The report viewer's Qt skin: a dialog with the viewer's menus, a canvas that paints the form
// model's rows, marks, bold overlays and header band, and the scroll bar. Every event goes to
// the form model; after each the skin shows the model again and closes when the model has
// hidden the window. The host runs the window modally for the report pipeline, and the save
// dialogs are the desktop's file dialog and a three-button question.

#include <QDialog>

#include <map>
#include <memory>

#include "reports/StatReport.h"
#include "model/Windows.h"
#include "ui/common/FormSkin.h"

class QAction;
class QMenu;
class QScrollBar;

namespace tf {

class ReportCanvas;

class StatReportWindow final : public QDialog {
  Q_OBJECT

 public:
  explicit StatReportWindow(StatReportForm& form, QWidget* parent = nullptr);
  ~StatReportWindow() override;

  StatReportForm& Form() { return form_; }
  // Shows the model: geometry, scroll bar, menu states, the canvas; closes the dialog when the
  // model is hidden.
  void Sync();

  // The menu commands, by their captions ("Print", "Disk", "Html", "Email League Members",
  // "Report Header", "Game Preferences", "Kavrel Key", "Box Info", "Exit", and "6".."14").
  QAction* Action(const QString& caption) const;
  ReportCanvas* Canvas() const { return canvas_; }
  QScrollBar* ScrollBar() const { return scroll_; }

 protected:
  void reject() override;  // Escape
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void Run(void (StatReportForm::*handler)());
  StatReportForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  ReportCanvas* canvas_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  std::map<QString, QAction*> actions_;
};

// Runs the viewer window modally for the pipeline; the window stays made while the form stays
// loaded and goes with it.
class QtReportViewerHost final : public ReportViewerHost {
 public:
  explicit QtReportViewerHost(QWidget* parent = nullptr) : parent_(parent) {}
  ~QtReportViewerHost() override;
  void Bind(StatReportForm& form) override;
  void ShowModal(StatReportForm& form) override;
  void Release(StatReportForm& form) override;
  StatReportWindow* Window() const { return window_.get(); }
  // Where the viewer leaves its closer while it shows (none: it is closed by its user alone).
  WindowRegistry* Windows = nullptr;

 private:
  QWidget* parent_;
  std::unique_ptr<StatReportWindow> window_;
};

// "Choose file name and location." as the desktop's save dialog (opening in the given folder,
// listing the files with the extension), and "File already exits" with its three buttons.
class QtReportSaveDialogs final : public ReportSaveDialogs {
 public:
  explicit QtReportSaveDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  Choice ChooseSaveFile(const std::string& extension, const std::string& folder) override;
  std::string AskDiskChoice() override;

 private:
  QWidget* parent_;
};

// Everything the program wires to show reports: the pipeline with its Qt host and dialogs. The
// windows of other parts come through `links`.
struct QtReportDisplay {
  explicit QtReportDisplay(ReportViewerLinks& links, QWidget* parent = nullptr)
      : Host(parent), Dialogs(parent), Pipeline(Host, links, Dialogs) {}
  QtReportViewerHost Host;
  QtReportSaveDialogs Dialogs;
  ReportPipeline Pipeline;
};

}  // namespace tf
