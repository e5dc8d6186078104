// The printer service on a machine with no printer: the report goes to a PDF in the league
// folder, pages break where they fill, and the user is told where the file is.

#include "platform/PrintOutQt.h"

#include <gtest/gtest.h>

#include "fixtures/LeagueWorld.h"
#include "platform/QtApp.h"
#include "reports/ReportPrint.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

TEST(QtPrintOut, NoPrinterMakesAPdfInTheLeagueFolderAndSaysWhere) {
  test::EnsureQtApp();
  test::LeagueWorld w;
  CreateFolderTree(w->program.LeagueFolder);
  QtPrintOut printer([] { return false; });
  w->services.Printer = &printer;
  w->report.ReportKind = "STANDINGS";
  w->report.ReportLines = {"League Standings", "Eastern Conference"};
  for (int i = 1; i <= 300; ++i) w->report.ReportLines.push_back("Team " + std::to_string(i) + "  10  6");
  PrintStatReport(*w);

  const std::string pdf = w->program.LeagueFolder + "TEMPKVX.pdf";
  const std::vector<std::uint8_t> bytes = ReadWholeFile(pdf);
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "%PDF");
  EXPECT_GT(printer.Pages(), 1);  // 300 lines do not fit one page
  const auto& shown = w->services.HeadlessPrompter.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Report Saved As PDF");
  EXPECT_EQ(shown[0].Text, "No printer is installed, so the report was saved as a PDF file:\n" + pdf);
}

// Lines print across the printer's own paper (A4 here, within its margins) in the orientation set before the first,
// and each document starts in portrait: a report wider than the portrait page makes a
// landscape PDF page, and the next narrow one a portrait page again.
TEST(QtPrintOut, LinesPrintAcrossThePaperInTheOrientationSet) {
  test::EnsureQtApp();
  test::LeagueWorld w;
  CreateFolderTree(w->program.LeagueFolder);
  QtPrintOut printer([] { return false; });
  w->services.Printer = &printer;
  printer.BeginDoc(w->program.LeagueFolder + "Probe.pdf");
  const double portrait = printer.LineWidth();
  printer.SetOrientation(PageOrientation::Landscape);
  const double landscape = printer.LineWidth();
  printer.EndDoc();
  // 210 and 297 mm less the default margins, 10 points a side: 95 and 137 characters of 10 points.
  EXPECT_NEAR(portrait, 11906 - 400, 10);
  EXPECT_NEAR(landscape, 16838 - 400, 10);
  const auto mediaBox = [&w] {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(w->program.LeagueFolder + "TEMPKVX.pdf");
    const std::string pdf(bytes.begin(), bytes.end());
    const std::size_t at = pdf.find("/MediaBox");
    return at == std::string::npos ? std::string() : pdf.substr(at, pdf.find(']', at) + 1 - at);
  };
  w->report.ReportKind = "DATA";
  w->report.ReportLines = {"Leaders", std::string(120, 'x')};
  PrintStatReport(*w);
  EXPECT_EQ(mediaBox(), "/MediaBox [0 0 842.000000 595.000000]");
  printer.BeginDoc(w->program.LeagueFolder + "Probe.pdf");
  EXPECT_EQ(printer.LineWidth(), portrait);
  printer.EndDoc();
  w->report.ReportLines = {"Leaders", std::string(90, 'x')};
  PrintStatReport(*w);
  EXPECT_EQ(mediaBox(), "/MediaBox [0 0 595.000000 842.000000]");
}

// A PDF that cannot be written (its folder is missing) is told as a failure, not as a printout.
TEST(QtPrintOut, PdfThatCannotBeWrittenIsAFailure) {
  test::EnsureQtApp();
  QtPrintOut printer([] { return false; });
  printer.BeginDoc("/nonexistent-folder-of-the-test/TEMPKVX.pdf");
  printer.PrintLine("Report");
  const PrintOut::Result result = printer.EndDoc();
  EXPECT_FALSE(result.Printed);
  EXPECT_EQ(result.PdfPath, "");
  EXPECT_NE(result.Error, "");
}

}  // namespace
}  // namespace tf
