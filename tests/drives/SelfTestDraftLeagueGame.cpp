// The draft drive's league history: before the new draft league is made, the bundled league's
// first week is played at the Instant speed, so that its players carry a replayed season into
// the pool. After the draft window's first round and its other routes, the second round is
// drafted, one game is scheduled in the Schedule window and played by Auto in Scheduled Games;
// then the main window's leaders are read (each must belong to a team of that game) and the
// first leader's card is opened, its game-log page pictured, and his season's figures printed
// beside the one game's.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "mainwindow/MainMenu.h"
#include "model/World.h"
#include "playercard/GameLogLines.h"
#include "support/Numbers.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/draft/DraftRoomWindows.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/playercard/PlayerCardWindows.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/SeasonWindows.h"

namespace tf {
namespace {

void GameSay(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

template <typename T>
T* GameModal() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

ScheduledGamesWindow* DraftSked() { return SelfTestDrive::Showing<ScheduledGamesWindow>(); }

// Scheduled Games at the Instant speed.
void OpenSkedInstant(SelfTestDrive& drive, const std::string& why, const std::string& picture,
                     std::function<void(ScheduledGamesWindow&)> act) {
  drive.Then("menu Play > Scheduled League Game(s): " + why, SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("AUTOPLAYGAME"); });
  drive.Shown<ScheduledGamesWindow>(picture, [act](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    act(sked);
  });
}

// A player's rushing and passing figures.
std::string RushPassFigures(const StatLine& l) {
  return std::to_string(l.RushAttempts) + " carries for " + std::to_string(l.RushYards) + " yards, " +
         std::to_string(l.PassAttempts) + " passes for " + std::to_string(l.PassingYards) + " yards";
}

}  // namespace

void AddSourceWeekSteps(SelfTestDrive& drive) {
  OpenSkedInstant(drive, "the bundled league's first week", "ScheduledGames-bundled-league",
                  [](ScheduledGamesWindow& sked) { SelfTestDrive::Click(sked.PlayWeekButton()); });
  WeekPlayed(drive, "the bundled league's first week played");
  drive.Then("Scheduled Games closed", [] { return GameModal<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*DraftSked()); });
}

void AddDraftLeagueGameSteps(SelfTestDrive& drive) {
  // The second round: the computers pick up to the person's team, the person picks the list's
  // first player, the computers pick on to the round's end.
  drive.Then("draft league: menu DraftSubMenu(1)", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("DraftSubMenu(1)"); });
  // The roster window's openings left the draft to manual picks: "Round-By-Round" again.
  drive.Then("draft league: Continue Draft", [&drive] { return !drive.Busy() && GameModal<DraftDialog>() != nullptr; }, [&drive] {
    for (QRadioButton* option : GameModal<DraftDialog>()->findChildren<QRadioButton*>())
      if (option->text() == QStringLiteral("Round-By-Round")) option->click();
    drive.Post([] {
      if (auto* draft = GameModal<DraftDialog>()) SelfTestDrive::ClickButton(*draft, QStringLiteral("Continue Draft"));
    });
  });
  drive.Then("draft league: the person's second pick", [&drive] { return !drive.Busy() && GameModal<DraftDialog>() != nullptr; },
             [&drive] {
               GridView* grid = GameModal<DraftDialog>()->Players();
               SelfTestDrive::ClickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
               drive.Post([] {
                 if (auto* draft = GameModal<DraftDialog>()) SelfTestDrive::ClickButton(*draft, QStringLiteral("Draft Player"));
               });
             });
  drive.Then("draft league: the second round complete", [&drive] { return !drive.Busy() && GameModal<DraftDialog>() != nullptr; },
             [&drive] {
               auto* draft = GameModal<DraftDialog>();
               drive.Picture(*draft, "Draft-after-round-2");
               SelfTestDrive::ClickButton(*draft, QStringLiteral("Exit"));
             });

  // One game: the first two teams of the Schedule window's lists, saved.
  drive.Then("draft league: menu Schedule", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("SCHEDULELEAGUE"); });
  drive.Shown<ScheduleMenuDialog>("DraftLeague-Schedule", [](ScheduleMenuDialog& schedule) {
    schedule.RoadList()->setCurrentRow(0);
    schedule.HomeList()->setCurrentRow(1);
    GameSay("draft league schedule: " + schedule.RoadList()->item(0)->text().toStdString() + " at " +
        schedule.HomeList()->item(1)->text().toStdString());
    SelfTestDrive::Click(schedule.AddButton());
    SelfTestDrive::ClickButton(schedule, QStringLiteral("Save Schedule"));
  });
  OpenSkedInstant(drive, "the draft league's first game", "ScheduledGames-draft-league", [](ScheduledGamesWindow& sked) {
    GameBoxesPanel* boxes = sked.Boxes();
    SelfTestDrive::ClickAt(boxes, boxes->PartRect(0, GameBoxesPanel::Part::Auto).center());
  });
  drive.Then(
      "draft league: its first game played",
      [&drive] { return SelfTestDrive::Showing<QMessageBox>() == nullptr && DraftSked() != nullptr && GamesPlayedOnFile(drive.Game()) == 1; },
      [] { SelfTestDrive::CloseBox(*DraftSked()); }, 120000);

  // The main window's leaders: each of a team of that game.
  drive.Then("draft league: the main window's leaders", SelfTestDrive::NoModal, [&drive] {
    drive.Picture(drive.Window(), "MainWindow-draft-league-after-its-first-game");
    const World& w = drive.Game();
    const ScheduleGameRecord& game = w.league.Schedule[1];
    const std::set<int> played{game.VisitorTeam, game.HomeTeam};
    const LeaguePlayerTables& players = drive.Form().News.Players;
    // A leader's line is several labels of one player number.
    std::set<long> listed, elsewhere;
    for (const SceneLabel& label : drive.Form().LeaderScene.Labels) {
      if (label.Kind != 2 || label.Number < 1 || label.Number > players.LeaguePlayerCount) continue;
      listed.insert(label.Number);
      const PlayerRecord& p = players.LeaguePlayerMasters[static_cast<std::size_t>(label.Number)];
      if (played.count(p.PlayerTeam) == 0 && elsewhere.insert(label.Number).second)
        drive.Timing("leader of a team that has not played: " + Trim(p.FullName.Get()) + " (team " + std::to_string(p.PlayerTeam) + ")");
    }
    GameSay("draft league leaders: " + std::string(!listed.empty() && elsewhere.empty()
                                                       ? "every one of a team of its one game"
                                                       : std::to_string(elsewhere.size()) + " of " + std::to_string(listed.size()) +
                                                             " of teams that have not played"));
    // The first leader's card.
    const LabelScene& scene = drive.Form().LeaderScene;
    for (const SceneLabel& label : scene.Labels) {
      if (label.Kind != 2) continue;
      LabelPanel* panel = drive.Window().LeaderPanel();
      const TwipScale scale = TwipScale::Fit(scene.Width, scene.Height, panel->size());
      SelfTestDrive::ClickAt(panel, scale.Rect(label.Look).center());
      return;
    }
  });
  // His card: his season's figures beside his one game's, the game-log page pictured.
  drive.Shown<PlayerCardDialog>("DraftLeague-PlayerCard", [&drive](PlayerCardDialog& card) {
    World& w = drive.Game();
    const Side& side = w.sides[w.scratch.LoopSide];
    const int slot = w.scratch.PlayerIndex;
    const int team = side.SideTeamNumber;
    std::array<GameScoreRecord, 51> games{};
    const int found = FindClubGames(w, team, games);
    StatLine game{};
    if (found >= 1) game = ReadGameBoxLines(w, games[1].ScoreBoxNumber, games[1].ScoreHomeTeam == team, slot).Line;
    GameSay("draft league card: " + Trim(side.Players[slot].FullName.Get()) + ", " + std::to_string(found) + " game(s)");
    GameSay("draft league card season: " + RushPassFigures(side.StatLines[2][slot]));
    GameSay("draft league card game 1: " + RushPassFigures(game));
    QTabBar* tabs = card.Tabs();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == QStringLiteral("Game Logs")) {
        SelfTestDrive::ClickAt(tabs, tabs->tabRect(i).center());
        drive.Picture(card, "DraftLeague-PlayerCard-Game-Logs");
      }
    SelfTestDrive::ClickButton(card, QStringLiteral("Ok"));
  });
  drive.Then("draft league: back at the main window from the card", SelfTestDrive::NoModal, {});
}

}  // namespace tf
