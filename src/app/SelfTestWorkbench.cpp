// The workbench drive (--self-test-workbench <folder>): on a developer's installation (the
// settings file switching the developer's tools on and the developer folder present), the main
// window is pictured with its two developer buttons, Alt-D opens the tools window, which is
// pictured and left with its "Exit" button; then Alt-D opens it a second time.

#include <cstdio>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "ui/mainwindow/MainWindow.h"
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
  for (const char* picture : {"DeveloperTools", "DeveloperTools-again"}) {
    drive.Then("Alt-D", SelfTestDrive::NoModal, [&drive] { drive.Post([&drive] { PressAltD(drive); }); });
    drive.Shown<DeveloperToolsDialog>(picture, [](DeveloperToolsDialog& window) {
      if (!SelfTestDrive::ClickButton(window, "Exit")) SelfTestDrive::CloseBox(window);
    });
  }
}

}  // namespace tf
