/*
 * Passes a finished report on to the world's report service.
 */
#include "mainwindow/ReportSeam.h"

namespace tf {

// Reports must be set before this call.
void ShowReportFile(World& w) { w.services.Reports->StatReportXXX(w); }

}  // namespace tf
