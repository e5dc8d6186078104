// The full-disk drive (--self-test-fulldisk <folder>): the league lies on a small disk of its own
// (the test's script mounts one at the league's folder); the disk is filled until what is left
// holds the schedule's save at a game's launch but not the game's end; the week is played from
// Scheduled Games, and its first game's end cannot be written: the person is told once that the
// game was not recorded and why (pictured), and the window is the person's again. The space is
// freed and the week played again: every game of it, the refused one too, is recorded once.

#include <sys/statvfs.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "data/ScheduleFiles.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace tf {
namespace {

// What the disk keeps free: the schedule's replacement at the launch (its temporary file) and a
// little more, far less than a game's end writes (its journal, film and box score).
constexpr std::uint64_t kSlack = 64 * 1024;
constexpr const char* kFillerName = "FILLER.BIN";

std::uint64_t FreeBytes(const std::string& folder) {
  struct statvfs fs {};
  if (::statvfs(folder.c_str(), &fs) != 0) return 0;
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

// The league's games as its files hold them: the schedule's played games, and for each box
// number the score lines, box files and films that name it.
struct Recorded {
  long Played = 0;
  long ScoreLines = 0;
  long BoxFiles = 0;
  long Films = 0;
};

Recorded Look(World& w) {
  Recorded r;
  const std::string folder = w.program.LeagueFolder;
  const long games = ScheduleGameFile(w, RecordFile::Mode::Read).RecordCount();
  for (long g = 1; g <= games; ++g) r.Played += ReadScheduleGameRecord(w, g).Status.Get() == "P";
  r.ScoreLines = static_cast<long>(FileLengthOrZero(JoinPath(folder, "SCORES")) / 40);
  for (const std::string& name : ListFolder(folder)) {
    const std::string upper = UpperAscii(name);
    r.BoxFiles += upper.starts_with("BOX") && upper.ends_with(".BOX");
    r.Films += upper.ends_with(".FLM");
  }
  return r;
}

void Print(const char* when, const Recorded& r) {
  std::printf("%s: %ld games played, %ld score lines, %ld box scores, %ld films\n", when, r.Played, r.ScoreLines,
              r.BoxFiles, r.Films);
}

// The Scheduled Games window showing with no message box over it.
bool WindowWithoutMessage() {
  return SelfTestDrive::Showing<QMessageBox>() == nullptr && SelfTestDrive::Showing<ScheduledGamesWindow>() != nullptr;
}

bool MessageStarts(const QString& start) {
  auto* box = SelfTestDrive::Showing<QMessageBox>();
  return box != nullptr && box->text().startsWith(start);
}

}  // namespace

void AddFullDiskDrive(SelfTestDrive& drive) {
  auto before = std::make_shared<Recorded>();

  // The window opened and left once, which saves the schedule as the program keeps it (a league
  // as installed gets its companions file rewritten then), before the disk fills.
  drive.Then("menu Play > Scheduled League Game(s)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Then("Scheduled Games left with Cancel", [] { return SelfTestDrive::Showing<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<ScheduledGamesWindow>(), QStringLiteral("Cancel")); });
  drive.Then("the league's disk filled", [] { return SelfTestDrive::NoModal(); }, [&drive, before] {
    World& w = drive.Game();
    const std::string folder = w.program.LeagueFolder;
    *before = Look(w);
    Print("before", *before);
    const std::uint64_t keep = FileLengthOrZero(JoinPath(folder, "SKED")) + kSlack;
    const std::uint64_t free = FreeBytes(folder);
    std::ofstream filler(JoinPath(folder, kFillerName), std::ios::binary);
    const std::vector<char> block(64 * 1024, 'x');
    for (std::uint64_t left = free > keep ? free - keep : 0; left > 0 && filler;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
      filler.write(block.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
    filler.close();
    std::printf("disk filled: %s\n", FreeBytes(folder) <= keep ? "yes" : "no");
  });


  // The week played: its first game's end finds no room.
  drive.Then("menu Play > Scheduled League Game(s) again", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames-full-disk", [](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    SelfTestDrive::Click(sked.PlayWeekButton());
  });
  drive.Then(
      "Game Not Recorded!", [] { return MessageStarts(QStringLiteral("The game was not recorded: ")); },
      [&drive] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        drive.Picture(*box, "GameNotRecorded");
        std::printf("told: %s | %s\n", box->windowTitle().toStdString().c_str(),
                    box->text().contains(QStringLiteral("No space left on device")) ? "no space left on device"
                                                                                     : "another reason");
        box->accept();
      },
      180000);
  drive.Then(
      "the window the person's again", WindowWithoutMessage,
      [&drive, before] {
        auto* sked = SelfTestDrive::Showing<ScheduledGamesWindow>();
        drive.Picture(*sked, "ScheduledGames-game-not-recorded");
        const Recorded now = Look(drive.Game());
        Print("after the refusal", now);
        std::printf("league as before: %s; Play Week: %s\n",
                    now.Played == before->Played && now.ScoreLines == before->ScoreLines &&
                            now.BoxFiles == before->BoxFiles && now.Films == before->Films
                        ? "yes"
                        : "no",
                    sked->PlayWeekButton()->isEnabled() ? "enabled" : "disabled");
      });

  // Room again: the same week played, the refused game with it.
  drive.Then("the space freed, the week played again", WindowWithoutMessage, [&drive] {
    std::remove(JoinPath(drive.Game().program.LeagueFolder, kFillerName).c_str());
    SelfTestDrive::Click(SelfTestDrive::Showing<ScheduledGamesWindow>()->PlayWeekButton());
  });
  drive.Then(
      "the week played", [] { return MessageStarts(QStringLiteral("All requested games")); },
      [] { SelfTestDrive::Showing<QMessageBox>()->accept(); }, 180000);
  drive.Then("each game recorded once", WindowWithoutMessage, [&drive, before] {
    auto* sked = SelfTestDrive::Showing<ScheduledGamesWindow>();
    drive.Picture(*sked, "ScheduledGames-week-recorded");
    const Recorded now = Look(drive.Game());
    Print("after the week", now);
    const long games = now.Played - before->Played;
    std::printf("recorded once: %s (%ld games)\n",
                games > 0 && now.ScoreLines - before->ScoreLines == 2 * games &&
                        now.BoxFiles - before->BoxFiles == games && now.Films - before->Films == games
                    ? "yes"
                    : "no",
                games);
    SelfTestDrive::CloseBox(*sked);
  });
}

}  // namespace tf
