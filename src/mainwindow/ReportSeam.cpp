#include "mainwindow/ReportSeam.h"

namespace tf {

void ShowReportFile(World& w) { w.services.View->ShowWindow(w, EngineWindow::Report); }

}  // namespace tf
