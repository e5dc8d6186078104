// The workbench drive (--self-test-workbench <folder>): on a developer's installation (the
// settings file switching the developer's tools on and the developer folder present), the main
// window is pictured with its two developer buttons, Alt-D opens the tools window, which is
// pictured, prints the rosters with their colleges (the report viewer pictured), builds the
// professional projection (its question and closing message pictured; the projection becomes the
// active league, which the main window behind it shows at once) and is left with its "Exit"
// button; Alt-L then shows the league statistics check of the projection once (the viewer
// pictured), and Alt-D opens the tools window a second time.

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "support/Paths.h"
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
  // Then the professional projection over the seasons the test put in place: its question
  // answered Yes, its closing message, the projection the active league.
  drive.Then(
      "PRO Projection", [] { return SelfTestDrive::Showing<StatReportWindow>() == nullptr; },
      [&drive, style] {
        drive.Game().program.BBsetup.ReportStyle = *style;
        if (DeveloperToolsDialog* window = SelfTestDrive::Showing<DeveloperToolsDialog>())
          drive.Post([window] {
            std::printf("button: PRO Projection\n");
            std::fflush(stdout);
            if (!SelfTestDrive::ClickButton(*window, "PRO Projection: 3 Year +  Import NFL ")) {
              std::printf("button PRO Projection: missing\n");
              std::fflush(stdout);
            }
          });
      });
  drive.Shown<QMessageBox>("ProProjection-question", [](QMessageBox& box) {
    std::printf("question: %s\n", box.text().toStdString().c_str());
    std::fflush(stdout);
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->click();
  });
  drive.Shown<QMessageBox>("ProProjection-done", [](QMessageBox& box) {
    std::printf("projection: %s\n", box.text().toStdString().c_str());
    std::fflush(stdout);
    box.accept();
  });
  drive.Then(
      "the tools window left", [] { return SelfTestDrive::Showing<QMessageBox>() == nullptr; },
      [&drive] {
        std::printf("league: %s\n", LastComponent(WithoutTrailingSep(drive.Game().program.LeagueFolder)).c_str());
        // The main window behind the tools window has read its dashboard from the projection.
        std::printf("main window league: %s\n", drive.Form().LeagueFolderLabel.Caption.c_str());
        std::fflush(stdout);
        if (DeveloperToolsDialog* window = SelfTestDrive::Showing<DeveloperToolsDialog>()) {
          drive.Picture(*window, "DeveloperTools-after-projection");
          if (!SelfTestDrive::ClickButton(*window, "Exit")) SelfTestDrive::CloseBox(*window);
        }
      });
  // Alt-L: the league statistics check of the projection, in the report viewer, shown once: the
  // key's procedure has returned once the viewer is left.
  drive.Then("Alt-L", SelfTestDrive::NoModal, [&drive, style] {
    *style = drive.Game().program.BBsetup.ReportStyle;
    drive.Game().program.BBsetup.ReportStyle = 0;
    drive.Post([&drive] {
      std::printf("key: Alt-L\n");
      std::fflush(stdout);
      drive.Form().Command1_Click();
    });
  });
  drive.Shown<StatReportWindow>("LeagueStatCheck", [&drive](StatReportWindow& viewer) {
    const std::vector<std::string>& lines = drive.Game().report.ReportLines;
    std::printf("league stat check: kind \"%s\", %zu lines, the last %zu \"-\"\n",
                drive.Game().report.ReportKind.c_str(), lines.size(), lines.empty() ? 0 : lines.back().size());
    std::fflush(stdout);
    viewer.Action(QStringLiteral("Exit"))->trigger();
  });
  drive.Then(
      "the league stat check left", [&drive] { return !drive.Busy(); },
      [&drive, style] {
        drive.Game().program.BBsetup.ReportStyle = *style;
        std::printf("league stat check: shown once\n");
        std::fflush(stdout);
      },
      20000);
  drive.Then("Alt-D", SelfTestDrive::NoModal, [&drive] { drive.Post([&drive] { PressAltD(drive); }); });
  drive.Shown<DeveloperToolsDialog>("DeveloperTools-again", [](DeveloperToolsDialog& window) {
    if (!SelfTestDrive::ClickButton(window, "Exit")) SelfTestDrive::CloseBox(window);
  });
}

}  // namespace tf
