// The exchange drive (--self-test-exchange <folder>): the league copied into a new folder
// (Utilities, Backup Current Database), which becomes the active league; the first week played
// there from Scheduled Games; its games exported from the Export Games window into the
// Downloads folder; the league switched back to the one it was copied from and the games
// imported into it from the Import Games window; the league zipped with every box ticked into
// the Downloads folder (Utilities, Zip League Files) and installed over itself from there
// (Install, Season, Yes to both questions), its injury history and big-game chart found as
// they were; then the league data export, the backup, the deletion of league folders and the
// team colours import opened, pictured and left.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "data/Schedule.h"
#include "exchange/ImportGames.h"
#include "exchange/LeagueFolderCare.h"
#include "mainwindow/MainMenu.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/exchange/DataExchangeWindows.h"
#include "ui/exchange/ExchangeWindows.h"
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

// Waits for the message box of this title, prints `line` for it and closes it.
void AcceptMessage(SelfTestDrive& drive, const QString& title, const std::string& line) {
  drive.Then(
      title.toStdString(),
      [title] {
        auto* box = ModalWindow<QMessageBox>();
        return box != nullptr && box->windowTitle() == title;
      },
      [line] {
        std::printf("%s\n", line.c_str());
        ModalWindow<QMessageBox>()->accept();
      });
}

// The Zip League Files window's box of a group of files, by its caption.
QCheckBox* FileBox(QWidget& zip, const QString& caption) {
  for (QCheckBox* box : zip.findChildren<QCheckBox*>())
    if (box->text() == caption) return box;
  return nullptr;
}

// The files of the active league that its archive leaves out and a reinstallation keeps.
struct KeptFiles {
  std::vector<std::uint8_t> InjuryHistory;
  std::vector<std::uint8_t> BigGames;
};

KeptFiles ReadKeptFiles(World& w) {
  const auto read = [&w](const char* name) {
    const std::string path = ResolveIn(w.program.LeagueFolder, name);
    return FileExists(path) ? ReadWholeFile(path) : std::vector<std::uint8_t>{};
  };
  return {read("FBInjuryHistory.txt"), read("BIGGAME")};
}

// The league zipped with every box ticked into the Downloads folder, then installed over
// itself from there; what the archive leaves out is found as it was.
void AddReinstallSteps(SelfTestDrive& drive) {
  auto kept = std::make_shared<KeptFiles>();
  auto files = std::make_shared<std::size_t>();
  drive.Then("menu Utilities > Zip League Files", SelfTestDrive::NoModal, [&drive, kept, files] {
    *kept = ReadKeptFiles(drive.Game());
    *files = LeagueFolderFiles(drive.Game().program.LeagueFolder).size();
    std::printf("before the zip: injury history %zu bytes, big-game chart %zu bytes\n", kept->InjuryHistory.size(),
                kept->BigGames.size());
    drive.TriggerMainMenu("ZIPLEAGUEFILES");
  });
  // The first showing leaves the address book out and is cancelled; the window shown again keeps
  // the box as it was left, and the zip takes it back in.
  drive.Shown<ZipLeagueFilesDialog>("ZipLeagueFiles", [](ZipLeagueFilesDialog& zip) {
    if (QCheckBox* book = FileBox(zip, QStringLiteral("Address Book"))) SelfTestDrive::Click(book);
    SelfTestDrive::ClickButton(zip, QStringLiteral("&Cancel"));
  });
  drive.Then("menu Utilities > Zip League Files again", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("ZIPLEAGUEFILES"); });
  drive.Shown<ZipLeagueFilesDialog>("ZipLeagueFiles-again", [&drive](ZipLeagueFilesDialog& zip) {
    QCheckBox* book = FileBox(zip, QStringLiteral("Address Book"));
    std::printf("zip shown again: Address Book %s\n", book == nullptr ? "missing" : book->isChecked() ? "ticked" : "left out");
    std::fflush(stdout);
    if (book != nullptr && !book->isChecked()) SelfTestDrive::Click(book);
    SelfTestDrive::ClickButton(zip, QStringLiteral("Downloads Folder"));
    drive.Picture(zip, "ZipLeagueFiles-to-downloads");
    SelfTestDrive::Click(zip.ZipButton());
  });
  // The message names the archive, and the archive the day: the line printed leaves it out.
  AcceptMessage(drive, "Zip File Saved!", "zip: saved in the Downloads folder");
  drive.Then("menu Install > Season", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("InstallSeasonMenu"); });
  drive.Shown<SeasonInstallDialog>("SeasonInstaller", [&drive](SeasonInstallDialog& installer) {
    SelfTestDrive::ClickButton(installer, QStringLiteral("Look In Downloads Folder"));
    QListWidget* archives = installer.Archives();
    std::printf("archives in the Downloads folder: %d\n", archives->count());
    if (archives->count() > 0) SelfTestDrive::ClickAt(archives->viewport(), archives->visualItemRect(archives->item(0)).center());
    std::printf("install to: %s\n", installer.FolderText()->text().toStdString().c_str());
    drive.Picture(installer, "SeasonInstaller-own-archive");
    SelfTestDrive::Click(installer.InstallButton());
  });
  drive.AnswerYes("Folder already exists", QStringLiteral("Folder already exists"));
  drive.AnswerYes("Please confirm", QStringLiteral("Please confirm"));
  AcceptMessage(drive, "Season Installed", "message: Installation Complete!");
  drive.Then("the league reinstalled over itself", SelfTestDrive::NoModal, [&drive, kept, files] {
    World& w = drive.Game();
    const KeptFiles after = ReadKeptFiles(w);
    std::printf("reinstalled: %s, files %s\n", LastComponent(WithoutTrailingSep(w.program.LeagueFolder)).c_str(),
                LeagueFolderFiles(w.program.LeagueFolder).size() >= *files ? "all kept" : "lost");
    std::printf("reinstalled: injury history %zu bytes, %s; big-game chart %zu bytes, %s\n", after.InjuryHistory.size(),
                after.InjuryHistory == kept->InjuryHistory ? "equal" : "changed", after.BigGames.size(),
                after.BigGames == kept->BigGames ? "equal" : "changed");
    drive.Picture(drive.Window(), "MainWindow-after-reinstall");
  });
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
    // The Recent Seasons box names the copy, whole.
    const QComboBox* recent = drive.Window().RecentLeagues();
    QStyleOptionComboBox option;
    option.initFrom(recent);
    option.currentText = recent->currentText();
    const QRect text = recent->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, recent);
    const bool whole = recent->fontMetrics().horizontalAdvance(recent->currentText()) <= text.width();
    std::printf("recent seasons: %s, %s\n", recent->currentText().toStdString().c_str(), whole ? "whole" : "cut");
    drive.Picture(drive.Window(), "MainWindow-copy");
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
  AddReinstallSteps(drive);
  // The other exchange windows, each looked at and left.
  drive.Then("menu Export > League Data", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("ExportSubMenu(3)"); });
  // The complete league, under a name typed with accents over the one the list put in the box.
  drive.Shown<ExportLeagueDataDialog>("ExportLeagueData", [&drive](ExportLeagueDataDialog& data) {
    SelfTestDrive::ClickAt(data.Teams()->viewport(), data.Teams()->visualItemRect(data.Teams()->item(0)).center());
    drive.Picture(data, "ExportLeagueData-complete-league");
    SelfTestDrive::Type(data.FileName(), QString::fromUtf8("Roster \u00F1 \u00E9t\u00E9"), true);
    drive.Picture(data, "ExportLeagueData-accented-name");
    std::printf("league data file name box: %s\n", data.FileName()->text().toStdString().c_str());
    SelfTestDrive::ClickButton(data, QStringLiteral("Export"));
  });
  // The files the export left in the league folder, each name's bytes in hexadecimal.
  drive.Then("league data exported", SelfTestDrive::NoModal, [&drive] {
    for (const std::string& name : ListFolder(drive.Game().program.LeagueFolder)) {
      if (!name.ends_with(".csv")) continue;
      std::string hex;
      for (const char c : name) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x ", static_cast<unsigned char>(c));
        hex += byte;
      }
      std::printf("league data file: %s (%zu bytes) name bytes: %s\n", name.c_str(),
                  static_cast<std::size_t>(FileLengthOrZero(drive.Game().program.LeagueFolder + name)), hex.c_str());
    }
  });
  LookAt<BackupLeagueDialog>(drive, "BACKUPLEAGUE", "BackupLeague", QStringLiteral("Cancel"));
  LookAt<DeleteLeagueFoldersDialog>(drive, "DeleteLeagueFoldersMenu", "DeleteLeagueFolders", QStringLiteral("Exit"));
  LookAt<ImportTeamLooksDialog>(drive, "ImportSubMenu(3)", "ImportTeamLooks", QStringLiteral("Cancel"));
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace tf
