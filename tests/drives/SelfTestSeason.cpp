// The season drive (--self-test-season <folder>): a person's whole season on the bundled
// league, as a new user plays it.
//
// From Scheduled Games, the first game of week 1 is watched between two computer coaches at the
// regular speed ("Auto" on its box), zoomed to the last minute; the second is coached ("Play" on
// its box: the visitors the person's side), left with the game window's close box after a few
// moves, taken up again from Play > Resume Game (its narration as it stood), zoomed to its last
// minute from the Quick menu (the preferences then show its weather) and played to its end with
// the computer's calls; the resume list then holds no saved game of it. A third game window
// after the game left: a watched exhibition (Game > Exit Game before its kickoff answered with
// the advice), its plays animated on the expanded field, Pause pressed while a play is shown,
// the person's offence and defence calls on his panels, Continue, the zoom to its end; then an
// instant computer exhibition, played at once, its result in the game-over window.
// The rest of the season is played at once by "Play Through Week 8" and "Play All Games"; the
// playoff folder is created, and the bracket's games are played round by round to a champion
// (each at once, its result in the game-over window), the main window pictured and its season mode and playoff results read after each step; the
// season mode switched back and forth; then the standings, the leaders and the awards. At the
// end the league's files are checked: every game of the schedule played once, every team's games,
// and one box score and one film a game, in the regular season's folder and the playoff folder.
// Last, the season's team figures are added to the encyclopedia, and the first club of the
// standings shows them on its roster window's History page, scrolled to the last figures.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestGameMoves.h"
#include "drives/SelfTestSettings.h"
#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "game/gamescreen/window/GameForm.h"
#include "mainwindow/MainMenu.h"
#include "season/Brackets.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/game/DefensePanelWidget.h"
#include "ui/game/GameExitDialogs.h"
#include "ui/game/GameWindow.h"
#include "ui/game/OffensivePanelWidget.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/SeasonWindows.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

template <typename T>
T* SeasonModal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

void SeasonLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The week the run commands play through before "Play All Games" plays the rest.
constexpr int kPlayThroughWeek = 8;
// The zoom entry "4th Quarter - 1 Minute" of the pre-game window and the Quick menu.
constexpr int kLastMinuteZoom = 13;
// The person's moves before he leaves the coached game.
constexpr int kMovesBeforeLeaving = 4;

struct SeasonState {
  std::set<std::string> Pictured;
  PersonSideState Person;
  int Started = 0;              // the watcher's pre-game presses
  bool PreferencesAnswered = false;
  std::string CoachedGame;      // "Week 1 <visitor> at <home>", the saved games' common start
  bool StartChecked = false;
  bool ZoomAsked = false;
  bool ZoomEndChecked = false;
  bool Paired = false;
  bool BracketAsked = false;
  bool BracketGameOverAnswered = false;
  // The drive's Exit click on a bracket game's game-over window is still running (inside the
  // advance message it shows): the window still stands and must not be answered twice.
  bool BracketExitRunning = false;
  int PreferencesShown = 0;     // the preferences a zoom's end opened, pictured in turn
  // The watched exhibition the person takes over with Pause.
  PersonSideState Taken;
  int ExhibitionStarted = 0;    // its pre-game presses
  bool Paused = false;
  bool PausedOffencePictured = false;
  bool PausedDefencePictured = false;
  long PausedPlays = -1;        // the play count when the person's defence was called
  bool PausedPlayRead = false;
  bool Continued = false;
  bool ExhibitionZoomAsked = false;
};

// The main window's season mode and its standings panel, as a person reads them.
void ReadMainWindow(SelfTestDrive& drive, const std::string& moment) {
  MainMenuForm& form = drive.Form();
  std::printf("main window %s: season mode \"%s\"\n", moment.c_str(), Trim(form.SeasonModeLabel.Caption).c_str());
  std::string line;
  double top = -1;
  int lines = 0;
  for (int i = 1; i <= form.SlabCount && lines < 6; ++i) {
    const Control& s = form.Slab[i];
    if (!s.Visible || Trim(s.Caption).empty()) continue;
    if (s.Top != top && !line.empty()) {
      std::printf("  %s\n", line.c_str());
      line.clear();
      ++lines;
    }
    top = s.Top;
    line += Trim(s.Caption) + " | ";
  }
  if (!line.empty() && lines < 6) std::printf("  %s\n", line.c_str());
  QTableWidget* recent = drive.Window().RecentGames();
  if (!recent->isVisible())
    std::printf("  recent games: not shown\n");
  else if (recent->rowCount() > 0 && recent->columnCount() > 1 && recent->item(0, 0) != nullptr && recent->item(0, 1) != nullptr)
    std::printf("  recent games: %s %s\n", recent->item(0, 0)->text().toStdString().c_str(),
                recent->item(0, 1)->text().toStdString().c_str());
  std::fflush(stdout);
}

void MainWindowPictured(SelfTestDrive& drive, const std::string& moment, const std::string& picture) {
  drive.Then(
      "the main window " + moment,
      [&drive] { return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && drive.Game().game.GameInProgress != "Y"; },
      [&drive, moment, picture] {
        ReadMainWindow(drive, moment);
        drive.Picture(drive.Window(), picture);
      },
      60000);
}

// The scoreboard's teams, score, quarter and clock, and the narration's first lines, as the
// game window shows them.
void ReadGameWindow(GameWindow& window, const std::string& moment) {
  const GameForm& form = window.Form();
  auto label = [&form](int n) {
    const auto it = form.Scoreboard.Labels.find(n);
    return it == form.Scoreboard.Labels.end() || !it->second.Visible ? std::string("-") : Trim(it->second.Caption);
  };
  std::printf("game window %s: %s %s, %s %s, quarter %s, clock %s\n", moment.c_str(), label(1).c_str(), label(21).c_str(),
              label(2).c_str(), label(22).c_str(), label(4).c_str(), label(3).c_str());
  for (int line = 1; line <= 3; ++line)
    if (!Trim(form.PbpLabel[line].Text).empty()) std::printf("  narration: %s\n", Trim(form.PbpLabel[line].Text).c_str());
  std::fflush(stdout);
}

// The game's questions and dialogs answered as a watcher does; the preferences that a zoom's end
// opens left with Ok. True when something was answered.
bool AnswerSeasonGame(SelfTestDrive& drive, SeasonState& s) {
  if (AnswerGameDialog(drive, s.Pictured)) return true;
  auto* prefs = SeasonModal<GameSetupDialog>();
  if (prefs == nullptr) s.PreferencesAnswered = false;
  if (prefs != nullptr && prefs->isVisible() && !s.PreferencesAnswered) {
    s.PreferencesAnswered = true;
    SeasonLine("season: the preferences after the zoom");
    // The game's weather as the window shows it, on its page.
    auto* temperature = SettingOnItsPage<QLineEdit>(*prefs, "TempText");
    auto* wind = SettingOnItsPage<QComboBox>(*prefs, "WindList");
    std::printf("preferences after the zoom: temperature \"%s\", wind \"%s\"\n",
                temperature == nullptr ? "-" : temperature->text().toStdString().c_str(),
                wind == nullptr ? "-" : wind->currentText().toStdString().c_str());
    std::fflush(stdout);
    drive.Picture(*prefs, "Preferences-after-zoom-" + std::to_string(++s.PreferencesShown));
    drive.Post([prefs] { ClickOk(*prefs); });
    return true;
  }
  if (auto* box = SeasonModal<QMessageBox>(); box != nullptr && box->isVisible()) {
    QAbstractButton* answer = box->button(QMessageBox::Yes);
    if (answer == nullptr) answer = box->defaultButton();
    std::printf("message: %s | %s\n", box->windowTitle().toStdString().c_str(), box->text().toStdString().c_str());
    std::fflush(stdout);
    drive.Post([box, answer] {
      if (answer != nullptr) answer->click();
      else box->accept();
    });
    return true;
  }
  return false;
}

// A computer game watched: the pre-game buttons, the spectator's Continue, and the watcher's
// Pause and Continue when a zoom's end hands both sides to him.
void WatchMove(SelfTestDrive& drive, SeasonState& s) {
  if (AnswerSeasonGame(drive, s) || drive.Busy() || !SelfTestDrive::NoModal()) return;
  GameWindow* window = ShownGameWindow();
  if (window == nullptr) return;
  GameForm& form = window->Form();
  World& w = drive.Game();
  if (form.PlayRunning() || w.game.GameInProgress != "Y") return;
  for (const QString& caption : {QStringLiteral("Ready!"), QStringLiteral("Coin Toss")}) {
    if (QPushButton* button = SpecialButton(*window, caption); button != nullptr && s.Started < 3) {
      ++s.Started;
      drive.Post([button] { SelfTestDrive::Click(button); });
      return;
    }
  }
  QPushButton* go = window->SpectatorButton();
  if (!go->isVisible()) return;
  if (go->text() == QStringLiteral("Pause") && w.game.ZoomTarget == "N" && w.sides[1].SideCoachType == "H" &&
      w.sides[2].SideCoachType == "H") {
    drive.Post([go] { SelfTestDrive::Click(go); });
  } else if (go->text() == QStringLiteral("Continue")) {
    drive.Post([go] { SelfTestDrive::Click(go); });
  }
}

// The person's side played by the computer's calls: "CPU" on his offence and his defence, and the
// first special-teams button.
bool CpuMove(SelfTestDrive& drive, GameWindow& window) {
  GameForm& form = window.Form();
  OffensivePanelWidget* offence = window.OffensePanel();
  if (form.OffenseFrame.Visible && offence->isVisible()) {
    drive.Post([offence, &form] { SelfTestDrive::ClickAt(offence, offence->ControlRect(form.Offense.OffenseComputerCommand).center()); });
    return true;
  }
  if (form.DefenseFrame.Visible && window.DefensePanelSkin()->isVisible()) {
    QPushButton* cpu = window.DefensePanelSkin()->ComputerButton();
    drive.Post([cpu] { SelfTestDrive::Click(cpu); });
    return true;
  }
  if (form.SpecialTeamsFrame.Visible) {
    QPushButton* button = SpecialButton(window, QStringLiteral("Ready!"));
    if (button == nullptr) button = SpecialButton(window, {});
    if (button == nullptr) return false;
    drive.Post([button] { SelfTestDrive::Click(button); });
    return true;
  }
  return false;
}

// The game-over window: the game window behind it read and pictured, then Exit.
void GameOverAnswered(SelfTestDrive& drive, const std::string& game) {
  drive.Shown<GameOverDialog>("GameOver-" + game, [&drive, game](GameOverDialog& over) {
    if (GameWindow* window = ShownGameWindow()) {
      ReadGameWindow(*window, "at the " + game + " game's end");
      const GameForm& form = window->Form();
      std::string panels;
      if (form.OffenseFrame.Visible) panels += " offence";
      if (form.DefenseFrame.Visible) panels += " defence";
      if (form.SpecialTeamsFrame.Visible) panels += " special teams";
      std::printf("play-calling panels at the %s game's end:%s\n", game.c_str(), panels.empty() ? " none" : panels.c_str());
      drive.Picture(*window, "GameWindow-" + game + "-end");
    }
    const World& w = drive.Game();
    std::printf("game over: %s %d, %s %d\n", Trim(w.sides[1].SideTeamHeader.City.Get()).c_str(), w.game.Score[1],
                Trim(w.sides[2].SideTeamHeader.City.Get()).c_str(), w.game.Score[2]);
    std::fflush(stdout);
    SelfTestDrive::Click(over.ExitButton());
  });
}

// ---- Scheduled Games ----

void OpenScheduledGames(SelfTestDrive& drive, const std::string& why) {
  drive.Then("menu Play > Scheduled League Game(s): " + why,
             [&drive] {
               QAction* open = drive.Window().MenuAction("AUTOPLAYGAME");
               return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && open != nullptr && open->isEnabled();
             },
             [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); }, 60000);
}

void ChooseSpeed(ScheduledGamesWindow& sked, const QString& speed) {
  if (QAction* action = SelfTestDrive::MenuAction(sked, speed); action != nullptr && !action->isChecked()) action->trigger();
}

// A game box's part clicked once the window shows week 1.
void ClickWeekOneBox(SelfTestDrive& drive, int box, GameBoxesPanel::Part part, const std::string& what) {
  drive.Then(what, [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; }, [box, part] {
    ScheduledGamesWindow* sked = SeasonModal<ScheduledGamesWindow>();
    std::printf("scheduled games: %s\n", sked->WeekLabel()->text().toStdString().c_str());
    std::fflush(stdout);
    GameBoxesPanel* boxes = sked->Boxes();
    SelfTestDrive::ClickAt(boxes, boxes->PartRect(box, part).center());
  });
}

int PlayedGames(const World& w, int throughWeek) {
  int played = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g)
    if (w.league.Schedule[g].Week <= throughWeek && w.league.Schedule[g].Status.Get() == "P") ++played;
  return played;
}

int GamesOfWeeks(const World& w, int from, int to) {
  int games = 0;
  for (long g = 1; g <= w.league.SkedGameCount; ++g)
    if (w.league.Schedule[g].Week >= from && w.league.Schedule[g].Week <= to) ++games;
  return games;
}

// Waits for the run's closing message, answers it and reads how many games are played.
void RunEnds(SelfTestDrive& drive, const std::string& what, const std::string& picture) {
  drive.Then(
      what,
      [] {
        auto* box = SeasonModal<QMessageBox>();
        return box != nullptr && box->text().startsWith(QStringLiteral("All requested games"));
      },
      [&drive, picture] {
        auto* box = SeasonModal<QMessageBox>();
        SeasonLine("message: " + box->text().toStdString());
        box->accept();
        const World& w = drive.Game();
        std::printf("played: weeks 1-%d %d of %d, weeks %d-17 %d of %d\n", kPlayThroughWeek, PlayedGames(w, kPlayThroughWeek),
                    GamesOfWeeks(w, 1, kPlayThroughWeek), kPlayThroughWeek + 1,
                    PlayedGames(w, 50) - PlayedGames(w, kPlayThroughWeek), GamesOfWeeks(w, kPlayThroughWeek + 1, 50));
        std::fflush(stdout);
        if (ScheduledGamesWindow* sked = SeasonModal<ScheduledGamesWindow>()) drive.Picture(*sked, picture);
      },
      180000);
}

// ---- the league's files after the season ----

struct FolderCount {
  int Boxes = 0;
  int Films = 0;
  int Saved = 0;
};

FolderCount CountFiles(const std::string& folder) {
  FolderCount c;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::string upper = UpperAscii(name);
    if (upper.rfind("BOX", 0) == 0 && upper.size() > 7 && upper.substr(upper.size() - 4) == ".BOX") ++c.Boxes;
    if (upper.size() > 4 && upper.substr(upper.size() - 4) == ".FLM") ++c.Films;
    if (upper.size() > 4 && upper.substr(upper.size() - 4) == ".HAL") ++c.Saved;
  }
  return c;
}

// Every game of the regular season recorded once: the schedule all played, the score lines two
// a game, every team's games, a box score and a film a game.
void CheckRegularSeason(const World& w, const std::string& folder) {
  const long games = ScheduleGameFile(w, RecordFile::Mode::Read).RecordCount();
  long played = 0;
  std::map<int, int> teamGames;
  for (long g = 1; g <= games; ++g) {
    const ScheduleGameRecord game = ReadScheduleGameRecord(w, g);
    if (game.Status.Get() != "P") continue;
    ++played;
    ++teamGames[game.VisitorTeam];
    ++teamGames[game.HomeTeam];
  }
  const long scoreLines = static_cast<long>(FileLengthOrZero(folder + "SCORES") / 40);
  int teamsOff = 0;
  int teams = 0;
  for (const auto& [team, count] : teamGames) {
    ++teams;
    const TeamRecord header = ReadTeamRecord(w, team);
    if (header.Wins + header.Losses + header.Ties != count) ++teamsOff;
  }
  const FolderCount files = CountFiles(folder);
  std::printf("season check: %ld of %ld games played, %ld score lines, %d box files, %d films, %d teams, %d teams whose "
              "record is not their games\n",
              played, games, scoreLines, files.Boxes, files.Films, teams, teamsOff);
  std::fflush(stdout);
}


// ---- after the game left and taken up again: two exhibitions ----

// A menu item of the main window, once its menus are back.
void MainMenuOnceBack(SelfTestDrive& drive, const std::string& name, const std::string& what) {
  drive.Then("menu " + what,
             [&drive, name] {
               QAction* item = drive.Window().MenuAction(name);
               return SelfTestDrive::NoModal() && ShownGameWindow() == nullptr && item != nullptr && item->isEnabled();
             },
             [&drive, name] { drive.TriggerMainMenu(name); });
}

// Two computer coaches: the watched exhibition at the regular speed, its plays animated on the
// expanded field, or the instant one.
void ComputerExhibitionPreGame(GameSetupDialog& setup, bool instant) {
  ChooseSetting(setup, "VISITORCOMPUTER");
  ChooseSetting(setup, "HOMECOMPUTER");
  ChooseSetting(setup, instant ? "InstantOption" : "RegularOption");
  CheckSetting(setup, "SoundEfectsMasterCheck", false);
  CheckSetting(setup, "PlayClockCheck", false);
  CheckSetting(setup, "VideoChalkboardHorizontalCheck", !instant);
  CheckSetting(setup, "ExpandFieldCheck", !instant);
  ChooseSettingRow(setup, "ExpandedVideoPauseList", 0);
  // The few plays shown go by quickly.
  QuickestShowSettings(setup);
  ChooseSettingRow(setup, "ZOOMCombo", 0);
  ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
  ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
  ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
  ClickOk(setup);
}

// One step of the watched exhibition: the pre-game presses, Continue, a play shown on the
// expanded field pictured, Pause between two plays, the person's offence and defence calls
// (pictured), Continue, then the zoom to the last minute and the watcher's presses to the end.
// True once the game-over window shows.
bool ExhibitionMove(SelfTestDrive& drive, SeasonState& s) {
  if (SeasonModal<GameOverDialog>() != nullptr) return true;
  if (AnswerSeasonGame(drive, s) || drive.Busy() || !SelfTestDrive::NoModal()) return false;
  GameWindow* window = ShownGameWindow();
  if (window == nullptr) return false;
  GameForm& form = window->Form();
  World& w = drive.Game();
  // A scrimmage play shown on the expanded field, its animation over and the field not yet put
  // back (the pause after the play): its narration and the lineups stand in front of the field.
  // The watcher presses Pause there, as a person does while a play is shown: the next call is
  // his.
  QPushButton* go = window->SpectatorButton();
  if (!s.Paused && w.screen.ExpandedFieldActive == 1 && !form.Animating && !form.AnimationNow.Stacking.empty() &&
      w.game.PlayCount >= 2 && w.play.PlayCategory >= 1 && w.play.PlayCategory <= 2 && go->isVisible() &&
      go->text() == QStringLiteral("Pause")) {
    window->Sync();
    ReadGameWindow(*window, "after a play on the expanded field");
    // What a click just inside the narration pane's top reaches.
    QWidget* pane = window->PlayByPlay();
    QWidget* reached = window->childAt(pane->geometry().topLeft() + QPoint(pane->width() / 2, 4));
    const bool overlapped = window->Field()->geometry().intersects(pane->geometry());
    std::printf("narration pane over the expanded field: %s\n",
                !overlapped ? "apart" : reached == pane || pane->isAncestorOf(reached) ? "in front" : "covered");
    drive.Picture(*window, "GameWindow-exhibition-expanded-field");
    s.Paused = true;
    s.Taken.Punted = true;  // the person calls his plays, no punt
    s.Taken.OffencePictured = s.Taken.DefencePictured = true;
    SeasonLine("exhibition: Pause while the play is shown");
    drive.Post([go] { SelfTestDrive::Click(go); });
    return false;
  }
  if (form.PlayRunning() || w.game.GameInProgress != "Y") return false;
  window->Sync();
  if (!s.Paused) {
    for (const QString& caption : {QStringLiteral("Ready!"), QStringLiteral("Coin Toss")}) {
      if (QPushButton* button = SpecialButton(*window, caption); button != nullptr && s.ExhibitionStarted < 3) {
        ++s.ExhibitionStarted;
        drive.Post([button] { SelfTestDrive::Click(button); });
        return false;
      }
    }
  }
  if (!s.Paused) {
    if (go->isVisible() && go->text() == QStringLiteral("Continue")) drive.Post([go] { SelfTestDrive::Click(go); });
    return false;
  }
  if (!s.Continued) {
    // The person calls both sides now: his next call (the defence's, when Pause came while the
    // computer's offence call was being played) and the other side's after it, then Continue.
    const bool offence = form.OffenseFrame.Visible && window->OffensePanel()->isVisible();
    const bool defence = form.DefenseFrame.Visible && window->DefensePanelSkin()->isVisible();
    if (s.PausedPlays >= 0 && !s.PausedPlayRead && w.game.PlayCount > s.PausedPlays) {
      s.PausedPlayRead = true;
      const GameState& g = w.game;
      const std::string called = g.FilmRecordCount >= 1 && g.FilmRecordCount <= kPlayLogRecords
                                     ? Trim(g.PlayLog[g.FilmRecordCount].LogDefenseCallText.Get())
                                     : std::string("-");
      std::printf("paused: the play ran with the person's defence \"%s\"\n", called.c_str());
      std::fflush(stdout);
    }
    const bool bothCalled = s.PausedOffencePictured && s.PausedPlayRead;
    if (bothCalled && !StartsWith(w.game.GameSituation, "EXTRAPOINT") && go->isVisible() &&
        go->text() == QStringLiteral("Continue")) {
      s.Continued = true;
      SeasonLine("exhibition: Continue");
      drive.Post([go] { SelfTestDrive::Click(go); });
      return false;
    }
    if (offence) {
      if (!s.PausedOffencePictured) {
        s.PausedOffencePictured = true;
        std::printf("paused: the person's offence, coaches %s %s, button %s\n", w.sides[1].SideCoachType.c_str(),
                    w.sides[2].SideCoachType.c_str(), go->text().toStdString().c_str());
        drive.Picture(*window, "GameWindow-paused-offence");
      }
      CoachMove(drive, *window, s.Taken);
      return false;
    }
    if (defence) {
      if (!s.PausedDefencePictured) {
        s.PausedDefencePictured = true;
        std::printf("paused: the person's defence, coaches %s %s, button %s\n", w.sides[1].SideCoachType.c_str(),
                    w.sides[2].SideCoachType.c_str(), go->text().toStdString().c_str());
        drive.Picture(*window, "GameWindow-paused-defence");
        s.PausedPlays = w.game.PlayCount;
      }
      CoachMove(drive, *window, s.Taken);
      return false;
    }
    // A kick or a try between them: the person's special teams' button.
    CpuMove(drive, *window);
    return false;
  }
  if (!s.ExhibitionZoomAsked) {
    s.ExhibitionZoomAsked = true;
    // The last minute is watched without the chalkboard (the Quick menu's switch).
    if (auto* chalkboard = window->MenuBar()->findChild<QAction*>(QStringLiteral("ChalkboardOnOff")); chalkboard != nullptr &&
                                                                                                  chalkboard->isChecked()) {
      SeasonLine("exhibition: game menu Quick > Chalkboard off");
      chalkboard->trigger();
    }
    QAction* zoom = SelfTestDrive::MenuAction(*window, QStringLiteral("4th Quarter - 1 Minute"));
    SeasonLine(std::string("exhibition: game menu Zoom 4th Quarter - 1 Minute: ") + (zoom == nullptr ? "missing" : "chosen"));
    if (zoom != nullptr) drive.Post([zoom] { zoom->trigger(); });
    return false;
  }
  // After the zoom the watcher presses what the window offers (an overtime's coin toss), and
  // Pause and Continue as in the watched game.
  for (const QString& caption : {QStringLiteral("Ready!"), QStringLiteral("Coin Toss")}) {
    if (QPushButton* button = SpecialButton(*window, caption)) {
      drive.Post([button] { SelfTestDrive::Click(button); });
      return false;
    }
  }
  WatchMove(drive, s);
  return false;
}

void AddExhibitions(SelfTestDrive& drive, std::shared_ptr<SeasonState> state) {
  // A third game window after the game left: a watched exhibition. Game > Exit Game before its
  // kickoff says how to leave it with the buttons the window shows.
  MainMenuOnceBack(drive, "EXHIBITION", "Play > Exhibition Game: a watched exhibition");
  ChooseTeams(drive);
  drive.Shown<GameSetupDialog>("PreGame-watched-exhibition", [](GameSetupDialog& setup) { ComputerExhibitionPreGame(setup, false); });
  drive.Then("Game > Exit Game before the kickoff",
             [] { return ShownGameWindow() != nullptr && SpecialButton(*ShownGameWindow(), QStringLiteral("Ready!")) != nullptr; },
             [] {
               QAction* exit = SelfTestDrive::MenuAction(*ShownGameWindow(), QStringLiteral("Exit Game"));
               if (exit != nullptr) exit->trigger();
             },
             30000);
  drive.Then("the Exit Game advice before the kickoff",
             [] {
               auto* box = SeasonModal<QMessageBox>();
               return box != nullptr && box->isVisible() && box->windowTitle() == QStringLiteral("Exit Game");
             },
             [&drive] {
               auto* box = SeasonModal<QMessageBox>();
               SeasonLine("exit game before the kickoff: " + box->text().toStdString());
               drive.Picture(*box, "ExitGame-before-the-kickoff");
               box->accept();
             });
  drive.Until("the watched exhibition: Pause, the person's calls, Continue and the zoom to its end",
              [&drive, state] { return ExhibitionMove(drive, *state); }, 240000);
  GameOverAnswered(drive, "watched-exhibition");
  MainWindowPictured(drive, "after the watched exhibition", "MainWindow-after-watched-exhibition");

  // An instant computer exhibition: played at once, its result in the game-over window.
  MainMenuOnceBack(drive, "EXHIBITION", "Play > Exhibition Game: an instant exhibition");
  ChooseTeams(drive);
  drive.Shown<GameSetupDialog>("PreGame-instant-exhibition", [](GameSetupDialog& setup) { ComputerExhibitionPreGame(setup, true); });
  drive.Shown<GameOverDialog>("GameOver-instant-exhibition", [&drive](GameOverDialog& over) {
    const World& w = drive.Game();
    std::printf("instant exhibition: game over window %s %d, %s %d; game window %s\n",
                Trim(w.sides[1].SideTeamHeader.City.Get()).c_str(), w.game.Score[1],
                Trim(w.sides[2].SideTeamHeader.City.Get()).c_str(), w.game.Score[2],
                ShownGameWindow() == nullptr ? "not shown" : "shown");
    std::fflush(stdout);
    SelfTestDrive::Click(over.ExitButton());
  }, 120000);
  MainWindowPictured(drive, "after the instant exhibition", "MainWindow-after-instant-exhibition");
}

}  // namespace

void AddSeasonDrive(SelfTestDrive& drive) {
  auto state = std::make_shared<SeasonState>();
  auto regularFolder = std::make_shared<std::string>();
  drive.Do("the regular season's folder", [&drive, regularFolder] {
    *regularFolder = drive.Game().program.LeagueFolder;
    SeasonLine("league: " + LastComponent(*regularFolder));
  });

  // Reports in the program's own viewer; a shown game's end on the game-over window, not the box
  // score in the viewer.
  drive.Then("menu Setup > Game Preferences", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("Preferences", [](GameSetupDialog& prefs) {
    CheckSetting(prefs, "AutomaticallyDisplayBoxAfterGameDoneCheck", false);
    ChooseSettingRow(prefs, "ReportStyleList", 0);
    ChooseSettingRow(prefs, "BoxReportStyleList", 0);
    ClickOk(prefs);
  });

  // ---- a watched game ----
  OpenScheduledGames(drive, "a watched game");
  drive.Shown<ScheduledGamesWindow>("ScheduledGames-week1", [](ScheduledGamesWindow& sked) {
    ChooseSpeed(sked, QStringLiteral("Regular - View Plays"));
  });
  ClickWeekOneBox(drive, 0, GameBoxesPanel::Part::Auto, "Auto on the first game of week 1");
  drive.Shown<GameSetupDialog>("PreGame-watched", [](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORCOMPUTER");
    ChooseSetting(setup, "HOMECOMPUTER");
    ChooseSetting(setup, "RegularOption");
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    CheckSetting(setup, "SoundEfectsMasterCheck", false);
    ChooseSettingRow(setup, "PauseScrimmagePlaysList", 0);
    ChooseSettingRow(setup, "PauseSpecialPlaysList", 0);
    ChooseSettingRow(setup, "ZOOMCombo", kLastMinuteZoom);
    ClickOk(setup);
  });
  drive.Until(
      "the watched game to its end",
      [&drive, state] {
        if (SeasonModal<GameOverDialog>() != nullptr) return true;
        WatchMove(drive, *state);
        return false;
      },
      240000);
  GameOverAnswered(drive, "watched");
  MainWindowPictured(drive, "after the watched game", "MainWindow-after-watched-game");

  // ---- a coached game, left and taken up again to its end ----
  OpenScheduledGames(drive, "a coached game");
  ClickWeekOneBox(drive, 1, GameBoxesPanel::Part::Play, "Play on the second game of week 1");
  drive.Shown<GameSetupDialog>("PreGame-coached", [](GameSetupDialog& setup) {
    ChooseSetting(setup, "VISITORHUMAN");
    ChooseSetting(setup, "HOMECOMPUTER");
    CheckSetting(setup, "PlayClockCheck", false);
    CheckSetting(setup, "VideoChalkboardHorizontalCheck", false);
    ChooseSettingRow(setup, "ZOOMCombo", 0);
    ChooseSettingRow(setup, "DisplayOffensePlayBox", 0);
    ChooseSettingRow(setup, "SelectOffensivePlayList", 0);
    ChooseSettingRow(setup, "SelectDefensivePlayList", 0);
    ClickOk(setup);
  });
  drive.Until(
      "the coached game: a few moves",
      [&drive, state] {
        GameWindow* window = PersonsGameFree(drive, state->Person.Pictured);
        if (window == nullptr) return false;
        World& w = drive.Game();
        if (!state->StartChecked) {
          // The window shows the new game from its first moment, not the watched game's end.
          state->StartChecked = true;
          state->CoachedGame = "Week 1 " + Trim(w.league.CityNames[w.sides[1].SideTeamNumber]) + " at " +
                               Trim(w.league.CityNames[w.sides[2].SideTeamNumber]);
          ReadGameWindow(*window, "at the coached game's start");
          drive.Picture(*window, "GameWindow-coached-start");
        }
        if (state->Person.Moves >= kMovesBeforeLeaving && (w.game.GameSituation == "OFFENSE" || w.game.GameSituation == "DEFENSE"))
          return true;
        window->Sync();
        if (CoachMove(drive, *window, state->Person)) ++state->Person.Moves;
        return false;
      },
      240000);
  LeaveGameWithCloseBox(drive, "GameWindow-coached-left");
  OpenResumeList(drive, "menu Play > Resume Game: the left game");
  drive.Shown<ResumeChoicesDialog>("ResumeChoices-left-game", [state](ResumeChoicesDialog& list) {
    QListWidget* games = list.Games();
    int chosen = -1;
    for (int i = 0; i < games->count(); ++i) {
      const std::string name = games->item(i)->text().toStdString();
      std::printf("  saved game: %s\n", name.c_str());
      if (name == state->CoachedGame + " Current.HAL") chosen = i;
    }
    std::printf("saved games: %d\n", games->count());
    std::fflush(stdout);
    if (chosen < 0) {
      SelfTestDrive::CloseBox(list);
      return;
    }
    games->setCurrentRow(chosen);
    Q_EMIT games->itemDoubleClicked(games->item(chosen));
  });
  drive.Then("the resumed game's window", [] { return ShownGameWindow() != nullptr; },
             [&drive] {
               // The narration as it stood when the game was left.
               ReadGameWindow(*ShownGameWindow(), "resumed");
               drive.Picture(*ShownGameWindow(), "GameWindow-resumed");
             }, 30000);
  drive.Until(
      "the resumed game zoomed to its last minute and played to its end",
      [&drive, state] {
        if (SeasonModal<GameOverDialog>() != nullptr) return true;
        if (AnswerSeasonGame(drive, *state)) return false;
        GameWindow* window = PersonsGameFree(drive, state->Person.Pictured);
        if (window == nullptr) return false;
        World& w = drive.Game();
        if (!state->ZoomAsked) {
          state->ZoomAsked = true;
          QAction* zoom = SelfTestDrive::MenuAction(*window, QStringLiteral("4th Quarter - 1 Minute"));
          SeasonLine(std::string("game menu Zoom 4th Quarter - 1 Minute: ") + (zoom == nullptr ? "missing" : "chosen"));
          if (zoom != nullptr) drive.Post([zoom] { zoom->trigger(); });
          return false;
        }
        if (!state->ZoomEndChecked && w.game.ZoomTarget == "N" && w.play.Quarter >= 4) {
          // The window shows the moment the zoom ended, not the one it began.
          state->ZoomEndChecked = true;
          ReadGameWindow(*window, "after the zoom");
          drive.Picture(*window, "GameWindow-after-zoom");
        }
        window->Sync();
        CpuMove(drive, *window);
        return false;
      },
      300000);
  GameOverAnswered(drive, "coached");
  OpenResumeList(drive, "menu Play > Resume Game: after the game's end");
  drive.Shown<ResumeChoicesDialog>("ResumeChoices-after-the-game", [state](ResumeChoicesDialog& list) {
    QListWidget* games = list.Games();
    int ofTheGame = 0;
    for (int i = 0; i < games->count(); ++i)
      if (games->item(i)->text().toStdString().rfind(state->CoachedGame, 0) == 0) ++ofTheGame;
    std::printf("resume list after the coached game's end: %d saved games, %d of the coached game\n", games->count(), ofTheGame);
    std::fflush(stdout);
    SelfTestDrive::CloseBox(list);
  });
  MainWindowPictured(drive, "after the coached game", "MainWindow-after-coached-game");
  AddExhibitions(drive, state);

  // ---- the rest of the season autoplayed ----
  OpenScheduledGames(drive, "the rest of the season");
  // A launch the person cancels in the pre-game window changes nothing: the game of week 2 he
  // clicked "Play" on stays a computer game, and the run below plays it with the others.
  drive.Then("Scheduled Games: week 2", [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; }, [] {
    ScheduledGamesWindow* sked = SeasonModal<ScheduledGamesWindow>();
    for (int k = 0; k < 20 && sked->WeekLabel()->text() != QStringLiteral("Week: 2"); ++k)
      SelfTestDrive::ClickButton(*sked, QStringLiteral(">"));
    std::printf("scheduled games: %s\n", sked->WeekLabel()->text().toStdString().c_str());
    std::fflush(stdout);
    GameBoxesPanel* boxes = sked->Boxes();
    SelfTestDrive::ClickAt(boxes, boxes->PartRect(0, GameBoxesPanel::Part::Play).center());
  });
  drive.Shown<GameSetupDialog>("PreGame-cancelled", [&drive](GameSetupDialog& setup) {
    const World& w = drive.Game();
    const ScheduleGameRecord& game = w.league.Schedule[w.scratch.SkedGameIndex];
    std::printf("pre-game of week %d: coaches %s %s, cancelled\n", int{game.Week}, game.VisitorCoach.Get().c_str(),
                game.HomeCoach.Get().c_str());
    std::fflush(stdout);
    SelfTestDrive::ClickButton(setup, QStringLiteral("Cancel"));
  });
  drive.Then("the cancelled game's coaches", [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; }, [&drive] {
    const World& w = drive.Game();
    const ScheduleGameRecord& game = w.league.Schedule[w.scratch.SkedGameIndex];
    std::printf("after the cancel: status %s, coaches %s %s\n", game.Status.Get().c_str(), game.VisitorCoach.Get().c_str(),
                game.HomeCoach.Get().c_str());
    std::fflush(stdout);
  });
  drive.Then("Scheduled Games: the instant speed and week " + std::to_string(kPlayThroughWeek),
             [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; }, [] {
               ScheduledGamesWindow* sked = SeasonModal<ScheduledGamesWindow>();
               ChooseSpeed(*sked, QStringLiteral("Instant"));
               for (int k = 0; k < 20 && sked->WeekLabel()->text() != QStringLiteral("Week: %1").arg(kPlayThroughWeek); ++k)
                 SelfTestDrive::ClickButton(*sked, QStringLiteral(">"));
               std::printf("scheduled games: %s\n", sked->WeekLabel()->text().toStdString().c_str());
               std::fflush(stdout);
             });
  drive.Then("Play Through Week " + std::to_string(kPlayThroughWeek), [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; },
             [] {
               ScheduledGamesWindow* sked = SeasonModal<ScheduledGamesWindow>();
               const QString caption = QStringLiteral("Play Through Week %1").arg(kPlayThroughWeek);
               SeasonLine(std::string("button ") + caption.toStdString() + ": " +
                          (SelfTestDrive::ClickButton(*sked, caption) ? "clicked" : "missing"));
             });
  RunEnds(drive, "the weeks through " + std::to_string(kPlayThroughWeek) + " played", "ScheduledGames-played-through");
  drive.Then("Play All Games", [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::Click(SeasonModal<ScheduledGamesWindow>()->PlayAllButton()); });
  RunEnds(drive, "every game played", "ScheduledGames-season-played");
  drive.Then("Scheduled Games closed", [] { return SeasonModal<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*SeasonModal<ScheduledGamesWindow>()); });
  MainWindowPictured(drive, "after the regular season", "MainWindow-regular-season-played");
  drive.Do("the regular season's files", [&drive, regularFolder] { CheckRegularSeason(drive.Game(), *regularFolder); });

  // ---- the playoffs ----
  drive.Then("menu Play > Playoffs > Create Playoff Folder", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("CreatePlayoffFolderMenu"); });
  drive.Until(
      "the playoff folder created",
      [&drive, state] {
        if (auto* box = SeasonModal<QMessageBox>(); box != nullptr && box->isVisible()) {
          AnswerSeasonGame(drive, *state);
          return false;
        }
        return SelfTestDrive::NoModal() && drive.Game().league.LeagueRules.IsPlayoffLeague == 1 && !drive.Busy();
      },
      120000);
  MainWindowPictured(drive, "in the playoffs", "MainWindow-playoffs");
  for (int round = 1; round <= 4; ++round) {
    const std::string name = "round " + std::to_string(round);
    // (The playoff menus are usable once the main window shows the playoffs.)
    drive.Then("the playoff brackets for " + name, [&drive] {
      QAction* bracket = drive.Window().MenuAction("ScheduledPlayoffGamesChartMenu");
      return SelfTestDrive::NoModal() && bracket != nullptr && bracket->isEnabled();
    }, [&drive] { drive.TriggerMainMenu("ScheduledPlayoffGamesChartMenu"); }, 30000);
    // A bracket game hides the bracket window while it is played: the person opens it again from
    // the menu for the next game.
    drive.Until(
        "the bracket's games of " + name,
        [&drive, state, round] {
          // (The game's button is still being clicked while its pre-game window waits.)
          auto* setup = SeasonModal<GameSetupDialog>();
          if (setup == nullptr) state->PreferencesAnswered = false;
          if (setup != nullptr && setup->isVisible() && !state->PreferencesAnswered) {
            state->PreferencesAnswered = true;
            ChooseSetting(*setup, "VISITORCOMPUTER");
            ChooseSetting(*setup, "HOMECOMPUTER");
            ChooseSetting(*setup, "InstantOption");
            drive.Post([setup] { ClickOk(*setup); });
            return false;
          }
          // The game played at once ends on its game-over window with the final score (its
          // button's click is still running meanwhile).
          auto* over = SeasonModal<GameOverDialog>();
          if (over == nullptr) state->BracketGameOverAnswered = false;
          if (over != nullptr && over->isVisible() && !state->BracketGameOverAnswered && !state->BracketExitRunning) {
            state->BracketGameOverAnswered = true;
            const World& w = drive.Game();
            std::printf("bracket game %ld over: %s %d, %s %d; game window %s\n", static_cast<long>(w.game.PlayoffGameNumber),
                        Trim(w.sides[1].SideTeamHeader.City.Get()).c_str(), w.game.Score[1],
                        Trim(w.sides[2].SideTeamHeader.City.Get()).c_str(), w.game.Score[2],
                        ShownGameWindow() == nullptr ? "not shown" : "shown");
            std::fflush(stdout);
            if (state->Pictured.insert("GameOver-bracket-game").second) drive.Picture(*over, "GameOver-bracket-game");
            // (The window goes once its Exit has run: the click is posted to a guarded button.)
            const QPointer<QPushButton> exit = over->ExitButton();
            state->BracketExitRunning = true;
            drive.Post([exit, state] {
              if (exit != nullptr) SelfTestDrive::Click(exit);
              state->BracketExitRunning = false;
            });
            return false;
          }
          if (AnswerSeasonGame(drive, *state) || drive.Busy()) return false;
          auto* bracket = SeasonModal<PlayoffBracketDialog>();
          if (bracket == nullptr) {
            // (Opened apart from the drive's own steps: the window's event loop then runs while
            // the drive goes on.)
            if (!state->BracketAsked && SelfTestDrive::NoModal() && ShownGameWindow() == nullptr &&
                drive.Game().game.GameInProgress != "Y") {
              state->BracketAsked = true;
              QTimer::singleShot(0, &drive.Window(), [&drive] { drive.TriggerMainMenu("ScheduledPlayoffGamesChartMenu"); });
            }
            return false;
          }
          state->BracketAsked = false;
          // The first game of the bracket with its two teams and no result.
          const World& w = drive.Game();
          const PlayoffBracketRecord& br = w.league.PlayoffBrackets[w.league.PlayoffBracketIndex];
          bool paired = false;
          for (int g = 1; g <= kBracketGames; ++g) paired = paired || (br.GameVisitor[g] != 0 && br.GameHome[g] != 0);
          // The person seeds each half from the playoff picture the playoff folder froze: its four
          // division winners, then its three best wild cards, one seed list at a time.
          if (!paired && !state->Paired) {
            for (int half = 1; half <= 2; ++half) {
              for (int seed = 1; seed <= 7; ++seed) {
                const int slot = (half - 1) * 8 + seed;
                if (br.SeedSlots[slot] != 0) continue;
                const int team = seed <= 4 ? br.BracketSeed(half, seed) : br.BracketWildCard(half, seed - 4);
                if (team < 1 || team > kMaxTeams) continue;
                QComboBox* list = bracket->SeedList(slot);
                const int item = list->findText(QString::fromStdString(Trim(w.league.CityNames[team])),
                                                Qt::MatchFixedString | Qt::MatchCaseSensitive);
                const int found = item >= 0 ? item : list->findText(QString::fromStdString(w.league.CityNames[team]));
                std::printf("seed %d of half %d: %s\n", seed, half, Trim(w.league.CityNames[team]).c_str());
                std::fflush(stdout);
                if (found < 0) continue;
                drive.Post([list, found] {
                  list->setCurrentIndex(found);
                  Q_EMIT list->activated(found);
                });
                return false;
              }
            }
          }
          if (!paired && !state->Paired) {
            state->Paired = true;
            SeasonLine("bracket: Pairings");
            QPushButton* pairings = bracket->PairingsButton();
            drive.Post([pairings] { SelfTestDrive::Click(pairings); });
            return false;
          }
          for (int g = 1; g <= kBracketGames; ++g) {
            if (br.GameVisitor[g] == 0 || br.GameHome[g] == 0 || br.GameWinner[g] != 0) continue;
            const int gameRound = g <= 8 ? 1 : g <= 12 ? 2 : g <= 14 ? 3 : 4;
            if (gameRound != round) break;
            QPushButton* button = bracket->GameButton(g);
            std::printf("bracket game %d: %s at %s\n", g, bracket->VisitorLabel(g)->text().toStdString().c_str(),
                        bracket->HomeLabel(g)->text().toStdString().c_str());
            std::fflush(stdout);
            drive.Post([button] { SelfTestDrive::Click(button); });
            return false;
          }
          drive.Picture(*bracket, "Bracket-after-round-" + std::to_string(round));
          SelfTestDrive::CloseBox(*bracket);
          return true;
        },
        240000);
    MainWindowPictured(drive, "after playoff " + name, "MainWindow-playoffs-round-" + std::to_string(round));
  }
  drive.Do("the champion", [&drive] {
    World& w = drive.Game();
    LoadPlayoffs(w);
    const PlayoffBracketRecord& br = w.league.PlayoffBrackets[w.league.PlayoffBracketIndex];
    const int champion = br.GameWinner[kBracketGames];
    SeasonLine("champion: " + (champion > 0 ? Trim(w.league.CityNames[champion]) : std::string("none")));
    const FolderCount files = CountFiles(w.program.LeagueFolder);
    int played = 0;
    for (int g = 1; g <= kBracketGames; ++g) played += br.GameWinner[g] != 0 ? 1 : 0;
    std::printf("playoff check: %d bracket games played, %d box files, %d films\n", played, files.Boxes, files.Films);
    std::fflush(stdout);
  });
  drive.Then("menu Play > Playoffs > Switch To Regular Season", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("PlayoffRegularSeasonToggleMenu"); });
  MainWindowPictured(drive, "switched to the regular season", "MainWindow-switched-to-regular-season");
  drive.Then("menu Play > Playoffs > Switch To Playoffs", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("PlayoffRegularSeasonToggleMenu"); });
  MainWindowPictured(drive, "switched to the playoffs", "MainWindow-switched-to-playoffs");
  drive.Then("menu Play > Playoffs > Switch To Regular Season again", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("PlayoffRegularSeasonToggleMenu"); });
  MainWindowPictured(drive, "back in the regular season", "MainWindow-back-in-regular-season");

  // ---- the reports ----
  drive.Then("menu Reports > League > Standings", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("LeagueReport(Standings)"); });
  drive.Shown<StatReportWindow>("StandingsReport", [&drive](StatReportWindow& viewer) {
    SeasonLine("report: " + drive.Game().report.ReportKind);
    viewer.Action(QStringLiteral("Exit"))->trigger();
  });
  drive.Do("the league's files after the season", [&drive, regularFolder] {
    CheckRegularSeason(drive.Game(), *regularFolder);
  });
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
  // The season's team figures in the encyclopedia, and a club's History page of them.
  AddTeamSeasonsToEncyclopedia(drive);
  AddRosterHistorySteps(drive);
}

}  // namespace tf
