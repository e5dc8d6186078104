#pragma once
// The report pipeline: every report of the program, whatever window builds it, is written to
// the league folder's report work file, named by ReportKind, and shown here. The preferences
// choose the route (box scores, the kinds beginning "BOX", by their own setting): 0 the
// program's report viewer, 1 the text file opened on the desktop, 2 the text converted to an
// HTML page opened on the desktop. A desktop with no program to open the file or the page
// leaves no one without the report: the viewer shows it instead.

#include <memory>

#include "model/World.h"
#include "reports/ReportViewer.h"

namespace tf {

// Runs the viewer window modally: binds a window to the form and returns once the form is no
// longer visible. The Qt skin implements it; tests drive the form in its place.
class ReportViewerHost {
 public:
  virtual ~ReportViewerHost() = default;
  // A form was made for the window (before its load and first activation).
  virtual void Bind(StatReportForm& /*form*/) {}
  virtual void ShowModal(StatReportForm& form) = 0;
  // The form is about to go: a window bound to it goes first, since it still reads the form.
  virtual void Release(StatReportForm& /*form*/) {}
};

// The route of a report kind under the preferences: BoxReportStyle for kinds beginning "BOX",
// ReportStyle for every other.
int ReportRoute(const World& w, const std::string& kind);

class ReportPipeline final : public ReportDisplay {
 public:
  ReportPipeline(ReportViewerHost& host, ReportViewerLinks& links, ReportSaveDialogs& dialogs);
  ~ReportPipeline() override;

  void StatReportXXX(World& w) override;
  void ShowInViewer(World& w) override;

  // The viewer window's form while the window is loaded, or null.
  StatReportForm* Viewer() { return viewer_.get(); }

 private:
  void ShowViewer(World& w);
  // The text route and the page route: the file handed to the desktop, or, where the desktop
  // cannot open it, the report in the viewer.
  void OpenOrShow(World& w, const std::string& path);
  ReportViewerHost& host_;
  ReportViewerLinks& links_;
  ReportSaveDialogs& dialogs_;
  std::unique_ptr<StatReportForm> viewer_;
};

}  // namespace tf
