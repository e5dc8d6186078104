// The exchange drive (--self-test-exchange <folder>): the league copied into a new folder
// (Utilities, Backup Current Database), which becomes the active league; the first week played
// there from Scheduled Games; its games exported from the Export Games window into the
// Downloads folder; the league switched back to the one it was copied from and the games
// imported into it from the Import Games window; then the league data export, the backup, the
// deletion of league folders and the team colours import opened, pictured and left.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "data/Schedule.h"
#include "exchange/ImportGames.h"
#include "mainwindow/MainMenu.h"
#include "support/Paths.h"
#include "ui/exchange/DataExchangeWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

namespace {

template <typename T>
T* ModalWindow() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// The games of week 1 of the active league's schedule that are played.
int PlayedInFirstWeek(World& w) {
  LoadSchedule(w);
  int played = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g)
    if (w.league.Schedule[g].Week == 1 && w.league.Schedule[g].Status.Get() == "P") ++played;
  return played;
}

// Opens a window from its menu item, keeps its picture and leaves it with its button.
template <typename Dialog>
void LookAt(SelfTestDrive& drive, const std::string& menuName, const std::string& picture, const QString& leave) {
  drive.Then("menu " + menuName, SelfTestDrive::NoModal, [&drive, menuName] { drive.TriggerMainMenu(menuName); });
  drive.Shown<Dialog>(picture, [leave](Dialog& window) { SelfTestDrive::ClickButton(window, leave); });
}

}  // namespace

void AddExchangeDrive(SelfTestDrive& drive) {
  auto original = std::make_shared<std::string>();
  // The copy of the league becomes the active league.
  drive.Then("menu Utilities > Backup Current Database", SelfTestDrive::NoModal, [&drive, original] {
    *original = drive.Game().program.LeagueFolder;
    drive.TriggerMainMenu("COPYDATABASEMENU");
  });
  drive.Shown<CopyDataBaseDialog>("CopyDataBase", [](CopyDataBaseDialog& copy) {
    SelfTestDrive::ClickButton(copy, QStringLiteral("Copy Data Base"));
  });
  drive.Then("the copy is the active league", SelfTestDrive::NoModal, [&drive, original] {
    std::printf("copied: %s -> %s\n", LastComponent(WithoutTrailingSep(*original)).c_str(),
                LastComponent(WithoutTrailingSep(drive.Game().program.LeagueFolder)).c_str());
  });
  // The first week played in the copy.
  drive.Then("menu Play > Scheduled League Game(s)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames", [](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    SelfTestDrive::Click(sked.PlayWeekButton());
  });
  drive.Then("the week played",
             [] {
               auto* box = ModalWindow<QMessageBox>();
               return box != nullptr && box->text().startsWith(QStringLiteral("All requested games"));
             },
             [] {
               auto* box = ModalWindow<QMessageBox>();
               std::printf("message: %s\n", box->text().toStdString().c_str());
               box->accept();
             },
             180000);
  drive.Then("Scheduled Games closed", [] { return ModalWindow<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*ModalWindow<ScheduledGamesWindow>()); });
  drive.Then("played in the copy", SelfTestDrive::NoModal,
             [&drive] { std::printf("copy: week 1 games played: %d\n", PlayedInFirstWeek(drive.Game())); });
  // The week's games exported into the Downloads folder; a first export may offer the screen
  // name's page of the preferences, which is left as it is.
  drive.Then("menu Export > Games", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ExportSubMenu(1)"); });
  drive.Then("the export or the screen name's preferences",
             [] { return ModalWindow<ExportGamesDialog>() != nullptr || ModalWindow<GameSetupDialog>() != nullptr; },
             [&drive] {
               if (GameSetupDialog* prefs = ModalWindow<GameSetupDialog>()) {
                 drive.Picture(*prefs, "GamePreferences-screen-name");
                 if (auto* cancel = qobject_cast<QPushButton*>(prefs->Widget("Command1"))) SelfTestDrive::Click(cancel);
               }
             });
  drive.Shown<ExportGamesDialog>("ExportGames", [&drive](ExportGamesDialog& exports) {
    SelfTestDrive::ClickButton(exports, QStringLiteral("Downloads Folder"));
    SelfTestDrive::ClickButton(exports, QStringLiteral("Select All"));
    drive.Picture(exports, "ExportGames-all-marked");
    std::printf("export list: %d games\n", exports.Games()->count());
    SelfTestDrive::ClickButton(exports, QStringLiteral("Begin Export"));
  });
  drive.Then("exported", SelfTestDrive::NoModal, [] {});
  // Back to the league the copy was made from, and the games imported into it.
  drive.Then("the original league again", SelfTestDrive::NoModal, [&drive, original] {
    MainMenuForm& form = drive.Form();
    form.RecentList.Text = *original;
    form.RecentList_Click();
    std::printf("league: %s, week 1 games played: %d\n",
                LastComponent(WithoutTrailingSep(drive.Game().program.LeagueFolder)).c_str(),
                PlayedInFirstWeek(drive.Game()));
  });
  drive.Then("menu Import > Games", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ImportSubMenu(1)"); });
  drive.Shown<ImportGamesDialog>("ImportGames", [&drive](ImportGamesDialog& imports) {
    SelfTestDrive::ClickButton(imports, QStringLiteral("Look In Downloads Folder"));
    SelfTestDrive::ClickButton(imports, QStringLiteral("Select All Games"));
    drive.Picture(imports, "ImportGames-all-chosen");
    std::printf("import list: %d files\n", imports.Chosen()->count());
    SelfTestDrive::ClickButton(imports, QStringLiteral("Begin Import"));
  });
  drive.Then("imported", SelfTestDrive::NoModal, [&drive] {
    std::printf("imported: week 1 games played: %d, files left: %zu\n", PlayedInFirstWeek(drive.Game()),
                GameFilesIn(WithTrailingSep(ResolveIn(drive.Game().program.DefaultDrive, "Downloads"))).size());
    drive.Picture(drive.Window(), "MainWindow-after-import");
  });
  // The other exchange windows, each looked at and left.
  drive.Then("menu Export > League Data", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ExportSubMenu(3)"); });
  drive.Shown<ExportLeagueDataDialog>("ExportLeagueData", [&drive](ExportLeagueDataDialog& data) {
    SelfTestDrive::ClickAt(data.Teams()->viewport(), data.Teams()->visualItemRect(data.Teams()->item(0)).center());
    drive.Picture(data, "ExportLeagueData-complete-league");
    SelfTestDrive::ClickButton(data, QStringLiteral("Export"));
  });
  drive.Then("league data exported", SelfTestDrive::NoModal, [] {});
  LookAt<BackupLeagueDialog>(drive, "BACKUPLEAGUE", "BackupLeague", QStringLiteral("Cancel"));
  LookAt<DeleteLeagueFoldersDialog>(drive, "DeleteLeagueFoldersMenu", "DeleteLeagueFolders", QStringLiteral("Exit"));
  LookAt<ImportTeamLooksDialog>(drive, "ImportSubMenu(3)", "ImportTeamLooks", QStringLiteral("Cancel"));
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace tf
