#pragma once
// Printing the report in memory: line by line in the fixed-pitch report font, headings in
// bold, underlined or larger by wording rules of the report's kind, with the report header
// and footer. The printer breaks the pages. With no printer installed the printout becomes a
// PDF file in the league folder, and a message says where it is.

#include "model/World.h"

namespace tf {

inline constexpr const char* kReportPdfFileName = "TEMPKVX.pdf";
inline constexpr double kPrintFontSize = 10;
inline constexpr double kPrintTitleSize = 14;

// Prints ReportLines through w.services.Printer, in portrait when the widest printed line fits
// across the paper, else in landscape, and at the size that fits it when it does not fit there
// either (every size scaled alike, the body to a tenth of a point). Kind markers change ReportKind as they pass,
// and a box score's quarter headings lose their leading blanks in ReportLines.
void PrintStatReport(World& w);

}  // namespace tf
