// The refusals drive (--self-test-refusals <folder>): the step after a damaged league file, in
// the Scheduled Games window kept open. A roster file of week 1's first game is cut short while
// the window shows: Auto on that game is refused with the damaged file named (pictured); the
// file put back, Auto plays the game, Play Week the rest of the week and Cancel leaves the
// window, none of them closing it first. Then week 2 is played and its leaders read from the
// window; a roster file cut again, Cancel and the close box are refused with the file named and
// the window goes unsaved (the main window then tells the file too); the file put back, the
// window opened again shows the league and the same leaders (pictured), and Cancel saves them.

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "data/ScheduleFiles.h"
#include "model/World.h"
#include "season/ScheduledGames.h"
#include "season/ScheduledGamesWeek.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// The cut: a roster file of 800 records of 100 bytes left with 40,000 bytes.
constexpr std::uintmax_t kCutRosterTo = 40000;

ScheduledGamesWindow* Sked() { return SelfTestDrive::Showing<ScheduledGamesWindow>(); }

QMessageBox* MessageTitled(const QString& title) {
  auto* box = SelfTestDrive::Showing<QMessageBox>();
  return box != nullptr && box->windowTitle() == title ? box : nullptr;
}

bool SkedWithoutMessage() { return SelfTestDrive::Showing<QMessageBox>() == nullptr && Sked() != nullptr; }

void Line(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// A roster file cut short, with the bytes it had to put back.
struct CutFile {
  std::string Path;
  std::vector<std::uint8_t> Whole;
  void Cut(const std::string& path) {
    Path = path;
    Whole = ReadWholeFile(path);
    fs::resize_file(path, kCutRosterTo);
    Line("cut: " + LastComponent(path) + " to " + std::to_string(kCutRosterTo) + " bytes");
  }
  // From outside the program, as a person copies a backup back: the program's own writers
  // refuse the league folder while the file is damaged.
  void PutBack() const {
    std::ofstream(Path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(Whole.data()), static_cast<std::streamsize>(Whole.size()));
    Line("put back: " + LastComponent(Path));
  }
};

// The roster file of the home team of the game box `box` shows.
std::string HomeRosterOfBox(SelfTestDrive& drive, int box) {
  const World& w = drive.Game();
  const long game = Sked()->Week().Boxes[static_cast<std::size_t>(box)].Game;
  return JoinPath(w.program.LeagueFolder, "FB3." + std::to_string(w.league.Schedule[game].HomeTeam));
}

void ClickBoxPart(int box, GameBoxesPanel::Part part) {
  GameBoxesPanel* boxes = Sked()->Boxes();
  SelfTestDrive::ClickAt(boxes, boxes->PartRect(box, part).center());
}

// The damaged-file message: its file printed, pictured once, answered.
void DamagedFileTold(SelfTestDrive& drive, const std::string& what, const std::string& picture) {
  drive.Then(
      what, [] { return MessageTitled(QStringLiteral("Damaged League File!")) != nullptr; },
      [&drive, what, picture] {
        QMessageBox* box = MessageTitled(QStringLiteral("Damaged League File!"));
        const std::string text = box->text().toStdString();
        const std::size_t end = text.rfind(" is damaged or missing; restore it from a backup");
        Line("told: " + box->windowTitle().toStdString() + " | " +
             (end == std::string::npos ? text : LastComponent(text.substr(0, end)) + " is damaged or missing"));
        if (!picture.empty()) drive.Picture(*box, picture);
        box->accept();
      });
}

// The rushing, passing and receiving yards leaders the window's Offense page shows.
std::string LeadersShown() {
  std::string shown;
  for (const int grid : {0, 3, 6}) {
    QTableWidget* table = Sked()->LeaderGrid(grid);
    for (int row = 0; row < table->rowCount() && row <= 2; ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        shown += (item != nullptr ? item->text().trimmed().toStdString() : std::string()) + (column < 2 ? " " : "");
      }
      shown += row < 2 ? "; " : "";
    }
    shown += grid < 6 ? " | " : "";
  }
  return shown;
}

void OpenSked(SelfTestDrive& drive, const std::string& why) {
  drive.Then("menu Play > Scheduled League Game(s): " + why, SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
}

}  // namespace

void WeekPlayed(SelfTestDrive& drive, const std::string& what) {
  drive.Then(
      what,
      [] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        return box != nullptr && box->text().startsWith(QStringLiteral("All requested games"));
      },
      [&drive] {
        SelfTestDrive::Showing<QMessageBox>()->accept();
        Line("played: " + std::to_string(GamesPlayedOnFile(drive.Game())) + " games");
      },
      180000);
}

long GamesPlayedOnFile(const World& w) {
  const long games = ScheduleGameFile(w, RecordFile::Mode::Read).RecordCount();
  long played = 0;
  for (long g = 1; g <= games; ++g) played += ReadScheduleGameRecord(w, g).Status.Get() == "P";
  return played;
}

void AddRefusalsDrive(SelfTestDrive& drive) {
  auto cut = std::make_shared<CutFile>();
  auto leaders = std::make_shared<std::string>();
  auto cache = std::make_shared<LeadersCacheRecord>();

  // A roster file of week 1's first game cut while the window shows, and put back.
  OpenSked(drive, "week 1");
  drive.Shown<ScheduledGamesWindow>("ScheduledGames-week-1", [&drive, cut](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    cut->Cut(HomeRosterOfBox(drive, 0));
    ClickBoxPart(0, GameBoxesPanel::Part::Auto);
  });
  DamagedFileTold(drive, "Auto refused: the roster file named", "DamagedLeagueFile-auto");
  drive.Then("the file put back, Auto again", SkedWithoutMessage, [&drive, cut] {
    Line("auto while damaged: " + std::to_string(GamesPlayedOnFile(drive.Game())) + " games played");
    cut->PutBack();
    ClickBoxPart(0, GameBoxesPanel::Part::Auto);
  });
  drive.Then(
      "Auto played its game", [&drive] { return SkedWithoutMessage() && GamesPlayedOnFile(drive.Game()) == 1; },
      [&drive] {
        drive.Picture(*Sked(), "ScheduledGames-auto-after-put-back");
        Line("auto after the put-back: " + std::to_string(GamesPlayedOnFile(drive.Game())) + " game played");
        SelfTestDrive::Click(Sked()->PlayWeekButton());
      },
      60000);
  WeekPlayed(drive, "Play Week played the rest of week 1");
  drive.Then("Cancel", SkedWithoutMessage, [&drive] {
    drive.Picture(*Sked(), "ScheduledGames-week-1-played");
    SelfTestDrive::ClickButton(*Sked(), QStringLiteral("Cancel"));
  });
  drive.Then("Cancel left the window", [] { return SelfTestDrive::NoModal() && Sked() == nullptr; },
             [] { Line("cancel after the put-back: window left"); });

  // Week 2 played; the window left while a roster file is damaged; its leaders shown again.
  OpenSked(drive, "week 2");
  drive.Then("Play Week 2", SkedWithoutMessage, [] { SelfTestDrive::Click(Sked()->PlayWeekButton()); });
  WeekPlayed(drive, "week 2 played");
  drive.Then("the week's leaders read, a roster file cut, Cancel", SkedWithoutMessage, [&drive, cut, leaders, cache] {
    *leaders = LeadersShown();
    *cache = drive.Game().completion.LeagueLeadersCache;
    Line("leaders after week 2: " + *leaders);
    drive.Picture(*Sked(), "ScheduledGames-week-2-leaders");
    cut->Cut(HomeRosterOfBox(drive, 0));
    SelfTestDrive::ClickButton(*Sked(), QStringLiteral("Cancel"));
  });
  DamagedFileTold(drive, "Cancel refused: the roster file named", "DamagedLeagueFile-cancel");
  drive.Then("the window still open, its close box", SkedWithoutMessage, [] {
    Line("after the refused Cancel: window open");
    SelfTestDrive::CloseBox(*Sked());
  });
  DamagedFileTold(drive, "the close told the roster file again", "");
  // The main window, active again, reads the league and finds the file too.
  DamagedFileTold(drive, "the main window told the roster file", "");
  drive.Then("the file put back", SelfTestDrive::NoModal, [cut] { cut->PutBack(); });
  OpenSked(drive, "again, the leaders not saved");
  drive.Then("the leaders shown again", SkedWithoutMessage, [&drive, leaders] {
    drive.Picture(*Sked(), "ScheduledGames-reopened-leaders");
    const std::string now = LeadersShown();
    Line(std::string("leaders after the failed close: ") + (now == *leaders ? "as shown before" : "changed: " + now));
    Line("week shown: " + Sked()->WeekLabel()->text().toStdString() + ", first box " +
         (Sked()->Week().Boxes[0].Visible ? "shown" : "empty"));
    SelfTestDrive::ClickButton(*Sked(), QStringLiteral("Cancel"));
  });
  drive.Then("Cancel saved the leaders", [] { return SelfTestDrive::NoModal() && Sked() == nullptr; }, [&drive, cache] {
    const World& w = drive.Game();
    const RecordFile file(JoinPath(w.program.LeagueFolder, kLeadersCacheFileName), kLeadersCacheRecordLength,
                          RecordFile::Mode::Read);
    const LeadersCacheRecord onDisk = file.Read<LeadersCacheRecord>(1);
    Line(std::string("leaders saved: ") + (std::memcmp(&onDisk, cache.get(), sizeof onDisk) == 0 ? "yes" : "no"));
  });
}

}  // namespace tf
