// The workbench drive (--self-test-workbench <folder>): on a developer's installation (the
// settings file switching the developer's tools on and the developer folder present), the main
// window is pictured with its two developer buttons, Alt-D opens the tools window, which is
// pictured, prints the rosters with their colleges (the report viewer pictured) and is left
// with its "Exit" button; then Alt-D opens it a second time.

#include <QAction>
#include <cstdio>
#include <memory>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/workbench/DeveloperToolsDialog.h"

namespace tf {

namespace {

// Alt-D on the main window: the procedure its shortcut runs.
void PressAltD(SelfTestDrive& drive) {
  std::printf("key: Alt-D\n");
  std::fflush(stdout);
  drive.Form().VornsToolsCommand_Click();
}

}  // namespace

void AddWorkbenchDrive(SelfTestDrive& drive) {
  drive.Then("main window with the developer buttons", SelfTestDrive::NoModal, [&drive] {
    std::printf("developer buttons: %s\n", drive.Form().ProjectionCommand.Visible ? "shown" : "hidden");
    std::fflush(stdout);
    drive.Picture(drive.Window(), "MainWindow-developer");
  });
  // The first showing prints the rosters with their colleges, into the program's own report
  // viewer whatever way the league's preferences show reports (the preference is put back).
  auto style = std::make_shared<int>(0);
  drive.Then("Alt-D", SelfTestDrive::NoModal, [&drive] { drive.Post([&drive] { PressAltD(drive); }); });
  drive.Shown<DeveloperToolsDialog>("DeveloperTools", [&drive, style](DeveloperToolsDialog& window) {
    *style = drive.Game().program.BBsetup.ReportStyle;
    drive.Game().program.BBsetup.ReportStyle = 0;
    drive.Post([&window] {
      std::printf("button: Print Rosters With College\n");
      std::fflush(stdout);
      SelfTestDrive::ClickButton(window, "Print Rosters With College");
    });
  });
  drive.Shown<StatReportWindow>("PrintRostersWithCollege", [&drive](StatReportWindow& viewer) {
    std::printf("report: %s, %zu lines\n", drive.Game().report.ReportKind.c_str(),
                drive.Game().report.ReportLines.size());
    std::fflush(stdout);
    viewer.Action(QStringLiteral("Exit"))->trigger();
  });
  drive.Then(
      "the tools window left", [] { return SelfTestDrive::Showing<StatReportWindow>() == nullptr; },
      [&drive, style] {
        drive.Game().program.BBsetup.ReportStyle = *style;
        if (DeveloperToolsDialog* window = SelfTestDrive::Showing<DeveloperToolsDialog>())
          if (!SelfTestDrive::ClickButton(*window, "Exit")) SelfTestDrive::CloseBox(*window);
      });
  drive.Then("Alt-D", SelfTestDrive::NoModal, [&drive] { drive.Post([&drive] { PressAltD(drive); }); });
  drive.Shown<DeveloperToolsDialog>("DeveloperTools-again", [](DeveloperToolsDialog& window) {
    if (!SelfTestDrive::ClickButton(window, "Exit")) SelfTestDrive::CloseBox(window);
  });
}

}  // namespace tf
