// The backup drive (--self-test-backup <folder>): the first week of the bundled league played
// instantly from Scheduled Games; the league backed up from Utilities, Backup League, into a
// folder of its own in the seasons folder; the backup opened as the league; the league's own
// folder deleted from Delete League Folder(s); the league copied back under its own name from
// Backup Current Database and opened again; and its standings, box scores and films found as
// they were before the backup.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "data/DataFolders.h"
#include "exchange/LeagueFolderCare.h"
#include "game/engine/completion/GameEndSteps.h"
#include "leaguetools/LeagueSwitch.h"
#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/exchange/DataExchangeWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace tf {

namespace {

// What a person finds of a league: the standings the main window shows, and its box scores
// and films, each by name and bytes (FNV-1a 64 of the bytes).
struct LeagueLook {
  std::string Standings;
  int BoxScores = 0;
  int Films = 0;
  std::uint64_t Digest = 1469598103934665603ULL;
};

void Mix(std::uint64_t& digest, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t k = 0; k < size; ++k) {
    digest ^= bytes[k];
    digest *= 1099511628211ULL;
  }
}

LeagueLook LookAtLeague(SelfTestDrive& drive) {
  LeagueLook look;
  for (const Control& label : drive.Window().StandingsPanel()->Labels()) look.Standings += label.Caption + "\n";
  const std::string folder = drive.Game().program.LeagueFolder;
  for (const std::string& name : LeagueFolderFiles(folder)) {
    const std::string upper = UpperAscii(name);
    const bool box = upper.starts_with("BOX") && upper.ends_with(".BOX");
    const bool film = upper.ends_with(".FLM");
    if (!box && !film) continue;
    (box ? look.BoxScores : look.Films) += 1;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(JoinPath(folder, name));
    Mix(look.Digest, name.data(), name.size());
    Mix(look.Digest, bytes.data(), bytes.size());
  }
  return look;
}

void PrintLook(const char* when, const LeagueLook& look) {
  std::printf("%s: standings %zu characters, box scores %d, films %d, digest %016llx\n", when, look.Standings.size(),
              look.BoxScores, look.Films, static_cast<unsigned long long>(look.Digest));
}

// Switches the main window to a league folder from the recent-league list; a folder the list
// does not hold yet goes to its top first, as the league folder choice puts it there.
void OpenLeague(SelfTestDrive& drive, const std::string& folder) {
  World& w = drive.Game();
  bool listed = false;
  for (long k = 1; k <= kRecentLeaguesWritten; ++k) listed = listed || Trim(w.program.RecentLeagues[k]) == folder;
  if (!listed) {
    const std::string active = w.program.LeagueFolder;
    PromoteLeagueFolder(w, folder);
    w.program.LeagueFolder = active;
  }
  MainMenuForm& form = drive.Form();
  form.RecentList.Text = folder;
  form.RecentList_Click();
}

}  // namespace

void AddBackupDrive(SelfTestDrive& drive) {
  auto league = std::make_shared<std::string>();
  auto backup = std::make_shared<std::string>();
  auto before = std::make_shared<LeagueLook>();

  // A week played, so that the league has results, box scores and films.
  drive.Then("menu Play > Scheduled League Game(s)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames", [](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    SelfTestDrive::Click(sked.PlayWeekButton());
  });
  drive.Then(
      "the week played",
      [] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        return box != nullptr && box->text().startsWith(QStringLiteral("All requested games"));
      },
      [] { SelfTestDrive::Showing<QMessageBox>()->accept(); }, 180000);
  drive.Then("Scheduled Games closed", [] { return SelfTestDrive::Showing<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*SelfTestDrive::Showing<ScheduledGamesWindow>()); });
  drive.Then("the league before its backup", SelfTestDrive::NoModal, [&drive, league, before] {
    *league = drive.Game().program.LeagueFolder;
    *before = LookAtLeague(drive);
    PrintLook("before", *before);
    drive.Picture(drive.Window(), "MainWindow-before-backup");
  });

  // The backup, into its own folder in the seasons folder the window offers.
  drive.Then("menu Utilities > Backup League", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("BACKUPLEAGUE"); });
  drive.Shown<BackupLeagueDialog>("BackupLeague", [](BackupLeagueDialog& window) {
    SelfTestDrive::ClickButton(window, QStringLiteral("Begin Backup"));
  });
  drive.Then(
      "Backup Complete!",
      [] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        return box != nullptr && box->text().startsWith(QStringLiteral("Backup Complete!"));
      },
      [&drive, backup] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        drive.Picture(*box, "BackupLeague-complete");
        box->accept();
        World& w = drive.Game();
        *backup = WithTrailingSep(JoinPath(SeasonsFolderOn(w.program.DataDrive), BackupFolderName(w, GameDateText(w), 1)));
        // The day is left out of the line, so that the log is the same on every day.
        std::printf("backup: %s, files: %zu\n", BackupFolderName(w, "<today>", 1).c_str(),
                    LeagueFolderFiles(*backup).size());
      });

  // The backup opened as the league; the league's own folder deleted.
  drive.Then("the backup opened", SelfTestDrive::NoModal, [&drive, backup] {
    OpenLeague(drive, *backup);
    std::printf("league: %s\n", LastComponent(WithoutTrailingSep(drive.Game().program.LeagueFolder)).c_str());
  });
  drive.Then("menu Utilities > Delete League Folder(s)", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("DeleteLeagueFoldersMenu"); });
  drive.Shown<DeleteLeagueFoldersDialog>("DeleteLeagueFolders-backup", [&drive, league](DeleteLeagueFoldersDialog& window) {
    const QString name = QString::fromStdString(LastComponent(WithoutTrailingSep(*league)));
    QListWidget* folders = window.Folders();
    for (int row = 0; row < folders->count(); ++row)
      if (folders->item(row)->data(Qt::UserRole).toString() == name) Q_EMIT folders->itemDoubleClicked(folders->item(row));
    drive.Picture(window, "DeleteLeagueFolders-league-chosen");
    SelfTestDrive::ClickButton(window, QStringLiteral("Delete Highlighted Folder"));
  });
  drive.AnswerYes("Delete?", QStringLiteral("Delete?"));
  drive.AnswerYes("Please Confirm!", QStringLiteral("Please Confirm!"));
  drive.Then("Delete League Folders left", [] { return SelfTestDrive::Showing<DeleteLeagueFoldersDialog>() != nullptr; },
             [league](){
               std::printf("league folder deleted: %s\n", FolderExists(*league) ? "no" : "yes");
               SelfTestDrive::ClickButton(*SelfTestDrive::Showing<DeleteLeagueFoldersDialog>(), QStringLiteral("Exit"));
             });

  // The league copied back under its own name from the backup, and opened.
  drive.Then("menu Utilities > Backup Current Database", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("COPYDATABASEMENU"); });
  drive.Shown<CopyDataBaseDialog>("CopyDataBase-restore", [&drive, league](CopyDataBaseDialog& copy) {
    QLineEdit* target = copy.Target();
    target->selectAll();
    target->insert(QString::fromStdString(WithoutTrailingSep(*league)));
    drive.Picture(copy, "CopyDataBase-restore-typed");
    SelfTestDrive::Click(copy.CopyButton());
  });
  drive.Then("the league restored", SelfTestDrive::NoModal, [&drive, league, before] {
    OpenLeague(drive, *league);
    std::printf("league: %s\n", LastComponent(WithoutTrailingSep(drive.Game().program.LeagueFolder)).c_str());
  });
  drive.Then("the league as before", SelfTestDrive::NoModal, [&drive, before] {
    const LeagueLook after = LookAtLeague(drive);
    PrintLook("restored", after);
    const bool same = after.Standings == before->Standings && after.BoxScores == before->BoxScores &&
                      after.Films == before->Films && after.Digest == before->Digest;
    std::printf("restored league as before: %s\n", same ? "yes" : "no");
    drive.Picture(drive.Window(), "MainWindow-restored");
  });
}

}  // namespace tf
