// The full-disk drive (--self-test-fulldisk <folder>): the league lies on a small disk of its own
// (the test's script mounts one at the league's folder); the disk is filled until what is left
// holds the schedule's save at a game's launch but not the game's end; the week's first game is
// played from its box's Play with Computer for both sides and Instant in the pre-game window, and
// its end cannot be written: the person is told once that the game was not recorded and why
// (pictured), the window is the person's again, and every file of the league is as it was, the
// game unplayed with its computer coaches (not left queued for a person). The space is freed and
// the week played: the refused game is played by the computer with the others, each recorded
// once.

#include <sys/statvfs.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestSettings.h"
#include "data/ScheduleFiles.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/settings/SettingsDialog.h"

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

// A game's coach letters, the visitor's then the home team's.
std::string CoachesOf(const ScheduleGameRecord& game) { return game.VisitorCoach.Get() + game.HomeCoach.Get(); }

// Every file of the league folder but the filler, each with a digest of its bytes.
std::map<std::string, std::size_t> LeagueFiles(const World& w) {
  std::map<std::string, std::size_t> files;
  for (const std::string& name : ListFolder(w.program.LeagueFolder)) {
    if (name == kFillerName) continue;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(JoinPath(w.program.LeagueFolder, name));
    files[name] = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  return files;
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


  // The week's first game from its box: its end finds no room.
  auto first = std::make_shared<long>(0);
  auto coaches = std::make_shared<std::string>();
  auto files = std::make_shared<std::map<std::string, std::size_t>>();
  drive.Then("menu Play > Scheduled League Game(s) again", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>("ScheduledGames-full-disk", [&drive, first, coaches, files](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    World& w = drive.Game();
    *first = w.windows.SkedGridGameCount >= 1 ? w.windows.SkedGridGames[1] : 0;
    *coaches = CoachesOf(ReadScheduleGameRecord(w, *first));
    *files = LeagueFiles(w);
    std::printf("the first game's coaches: %s\n", coaches->c_str());
    GameBoxesPanel* boxes = sked.Boxes();
    SelfTestDrive::ClickAt(boxes, boxes->PartRect(0, GameBoxesPanel::Part::Play).center());
  });
  drive.Shown<GameSetupDialog>("PreGame-full-disk", [&drive](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORCOMPUTER");
    ChooseSetting(setup, "HOMECOMPUTER");
    ChooseSetting(setup, "InstantOption");
    drive.Picture(setup, "PreGame-full-disk-computers");
    ClickOk(setup);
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
      [&drive, before, first, coaches, files] {
        auto* sked = SelfTestDrive::Showing<ScheduledGamesWindow>();
        drive.Picture(*sked, "ScheduledGames-game-not-recorded");
        World& w = drive.Game();
        const Recorded now = Look(w);
        Print("after the refusal", now);
        std::printf("league as before: %s; Play Week: %s\n",
                    now.Played == before->Played && now.ScoreLines == before->ScoreLines &&
                            now.BoxFiles == before->BoxFiles && now.Films == before->Films
                        ? "yes"
                        : "no",
                    sked->PlayWeekButton()->isEnabled() ? "enabled" : "disabled");
        const ScheduleGameRecord game = ReadScheduleGameRecord(w, *first);
        std::printf("the game not recorded: status %s, coaches %s, as before its Play: %s\n", game.Status.Get().c_str(),
                    CoachesOf(game).c_str(), game.Status.Get() == "U" && CoachesOf(game) == *coaches ? "yes" : "no");
        std::vector<std::string> changed;
        const std::map<std::string, std::size_t> after = LeagueFiles(w);
        for (const auto& [name, digest] : after)
          if (!files->contains(name) || files->at(name) != digest) changed.push_back(name);
        for (const auto& [name, digest] : *files)
          if (!after.contains(name)) changed.push_back(name);
        std::string list;
        for (const std::string& name : changed) list += " " + name;
        std::printf("files changed by the game not recorded:%s\n", list.empty() ? " none" : list.c_str());
      });

  // Room again: the week played, the refused game with it, by the computer.
  drive.Then("the space freed, the week played", WindowWithoutMessage, [&drive] {
    std::remove(JoinPath(drive.Game().program.LeagueFolder, kFillerName).c_str());
    SelfTestDrive::Click(SelfTestDrive::Showing<ScheduledGamesWindow>()->PlayWeekButton());
  });
  drive.Then(
      "the week played", [] { return MessageStarts(QStringLiteral("All requested games")); },
      [] { SelfTestDrive::Showing<QMessageBox>()->accept(); }, 180000);
  drive.Then("each game recorded once", WindowWithoutMessage, [&drive, before, first] {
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
    const ScheduleGameRecord game = ReadScheduleGameRecord(drive.Game(), *first);
    std::printf("the game not recorded before: status %s, coaches %s\n", game.Status.Get().c_str(), CoachesOf(game).c_str());
    SelfTestDrive::CloseBox(*sked);
  });
}

}  // namespace tf
