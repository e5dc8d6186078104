#include "reports/StatReport.h"

#include "data/Folders.h"
#include "reports/ReportFile.h"
#include "reports/ReportHtml.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

enum Route : int { kViewerRoute = 0, kTextRoute = 1, kHtmlRoute = 2 };

// What a report display changes for its duration and puts back at its end, whichever way it
// ends: the scratch side and team, the main window's pointer, the current folder.
class DisplayScope {
 public:
  explicit DisplayScope(World& w) : w_(w) {
    w_.report.SavedSide = w_.scratch.LoopSide;
    w_.report.SavedTeamNo = w_.scratch.TeamNumber;
    w_.program.MainWindowHourglass = true;
  }
  ~DisplayScope() {
    ReturnToProgramFolder(w_);
    w_.program.MainWindowHourglass = false;
    w_.scratch.LoopSide = w_.report.SavedSide;
    w_.scratch.TeamNumber = w_.report.SavedTeamNo;
  }
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;

 private:
  World& w_;
};

}  // namespace

int ReportRoute(const World& w, const std::string& kind) {
  const SetupRecord& setup = w.program.BBsetup;
  return BeginsWithBox(kind) ? setup.BoxReportStyle : setup.ReportStyle;
}

ReportPipeline::ReportPipeline(ReportViewerHost& host, ReportViewerLinks& links, ReportSaveDialogs& dialogs)
    : host_(host), links_(links), dialogs_(dialogs) {}

ReportPipeline::~ReportPipeline() {
  if (viewer_) host_.Release(*viewer_);
}

void ReportPipeline::StatReportXXX(World& w) {
  const DisplayScope scope(w);
  ReportState& r = w.report;
  switch (ReportRoute(w, r.ReportKind)) {
    case kViewerRoute:
      ShowViewer(w);
      break;
    case kTextRoute:
      OpenOrShow(w, ReportFilePath(w));
      break;
    case kHtmlRoute:
      try {
        r.ReportLines = ReadReportLines(ReportFilePath(w));
        r.HtmlLineCount = ReportLineCount(w);
        ReplaceFile(ReportHtmlPath(w), HtmlStatReport(w));
      } catch (const IoError& e) {
        w.services.Prompt->Tell(std::string("The report could not be shown: ") + e.what(), "Report Not Shown!");
        break;
      }
      OpenOrShow(w, ReportHtmlPath(w));
      break;
    default:
      break;
  }
}

void ReportPipeline::OpenOrShow(World& w, const std::string& path) {
  if (!OpenOnDesktop(w, path)) ShowViewer(w);
}

void ReportPipeline::ShowInViewer(World& w) {
  const DisplayScope scope(w);
  ShowViewer(w);
}

void ReportPipeline::ShowViewer(World& w) {
  if (!viewer_) {
    viewer_ = std::make_unique<StatReportForm>(w, links_, dialogs_);
    host_.Bind(*viewer_);
  }
  viewer_->Show();
  if (viewer_->Visible) host_.ShowModal(*viewer_);
  if (!viewer_->Loaded) {
    viewer_.reset();
    return;
  }
  // The wheel list goes back to its first entry, as a change by code: it scrolls the hidden
  // viewer back to the top.
  viewer_->SetWheelListIndex(0);
}

}  // namespace tf
