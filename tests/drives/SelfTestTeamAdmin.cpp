// The team administration drive (--self-test-teamadmin <folder>): the main window's "Rosters"
// button opens the team list, pictured on both pages; its Teams menu opens the create, import,
// move and delete windows and its "Tools" button the league tools, each pictured and closed;
// the team list is left with its Exit button. Then the main window's menus open the mod tools,
// the two image archive windows, the record and park editors, the picture clean-up and the
// team ratings analysis, each pictured and closed.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <cstdio>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "ui/analysis/TeamAnalysisWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/teamadmin/TeamAdminSkins.h"

namespace tf {

namespace {

bool TeamListOnTop() { return qobject_cast<TeamListDialog*>(QApplication::activeModalWidget()) != nullptr; }

// A Teams menu item of the team list, its window pictured and closed with its button.
template <typename Dialog>
void TeamListWindow(SelfTestDrive& drive, const QString& item, const std::string& picture, const QString& close) {
  drive.Then("team list: " + item.toStdString(), TeamListOnTop, [item] {
    auto* list = SelfTestDrive::Showing<TeamListDialog>();
    QAction* action = nullptr;
    for (QAction* menu : list->MenuBar()->actions())
      for (QAction* a : menu->menu()->actions())
        if (a->text() == item) action = a;
    std::printf("team list menu %s: %s\n", item.toStdString().c_str(),
                action == nullptr ? "missing" : action->isEnabled() ? "enabled" : "disabled");
    std::fflush(stdout);
    if (action != nullptr && action->isEnabled()) action->trigger();
  });
  drive.Shown<Dialog>(picture, [close](Dialog& window) {
    if (!SelfTestDrive::ClickButton(window, close)) SelfTestDrive::CloseBox(window);
  });
}

template <typename Dialog>
void MenuWindow(SelfTestDrive& drive, const std::string& menuName, const std::string& picture, const QString& close) {
  drive.Then("menu " + menuName, SelfTestDrive::NoModal, [&drive, menuName] { drive.TriggerMainMenu(menuName); });
  drive.Shown<Dialog>(picture, [close](Dialog& window) {
    if (!SelfTestDrive::ClickButton(window, close)) SelfTestDrive::CloseBox(window);
  });
}

}  // namespace

void AddTeamAdminDrive(SelfTestDrive& drive) {
  drive.Then("click Rosters", SelfTestDrive::NoModal, [&drive] { drive.ClickMainButton("Rosters"); });
  drive.Shown<TeamListDialog>("TeamList", [](TeamListDialog& list) { SelfTestDrive::ClickButton(list, ">"); });
  drive.Then("team list: second page", TeamListOnTop, [&drive] {
    auto* list = SelfTestDrive::Showing<TeamListDialog>();
    drive.Picture(*list, "TeamList-page2");
    SelfTestDrive::ClickButton(*list, "<");
  });
  TeamListWindow<CreateTeamsDialog>(drive, "Create New Teams", "CreateTeams", "Exit");
  TeamListWindow<ImportTeamsDialog>(drive, "Import Teams", "ImportTeams", "Exit");
  TeamListWindow<MoveTeamsDialog>(drive, "Move Teams", "MoveTeams", "Exit");
  TeamListWindow<DeleteTeamsDialog>(drive, "Delete Teams", "DeleteTeams", "Exit");
  drive.Then("team list: Tools", TeamListOnTop,
             [] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<TeamListDialog>(), "Tools"); });
  drive.Shown<LeagueToolsDialog>("LeagueTools",
                                 [](LeagueToolsDialog& tools) { SelfTestDrive::ClickButton(tools, "Cancel"); });
  drive.Then("team list: Exit", TeamListOnTop,
             [] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<TeamListDialog>(), "Exit"); });

  MenuWindow<ModToolsDialog>(drive, "ZURTeamReferenceModTools", "ModTools", "Cancel");
  MenuWindow<CreateImageZipsDialog>(drive, "CreateUserImageZipFilesMenu", "CreateImageZips", "Cancel");
  MenuWindow<InstallImageZipsDialog>(drive, "InstallUserImageZipFilesMenu", "InstallImageZips", "Cancel");
  MenuWindow<RecordEditorDialog>(drive, "LeagueRecordsEdit", "RecordEditor", "Cancel");
  MenuWindow<ParkEditorDialog>(drive, "SetupSubMenu(5)", "ParkEditor", "Cancel");
  MenuWindow<CleanFoldersDialog>(drive, "DeletUnsedPhotos", "CleanFolders", "Cancel");
  MenuWindow<TeamRatingsAnalysisDialog>(drive, "TEAMRATINGPOINTS", "TeamRatingsAnalysis", "Ok");
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace tf
