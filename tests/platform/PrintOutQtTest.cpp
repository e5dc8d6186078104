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
