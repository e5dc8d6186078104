// The Scheduled Games window's skin on the offscreen platform: a week of the fixture league
// played through its Play Week button with the engine's instant games, the results in the
// boxes and the standings, Pause taking effect between two games, and a picture of the window
// kept in the build folder.

#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

#include <QComboBox>
#include <QListWidget>

#include "data/Playoffs.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "ui/common/GridView.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/season/GameLaunchWindows.h"
#include "ui/season/GamePreviewDialog.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/SeasonWindows.h"

namespace tf {
namespace {

std::string Letters(const World& w) {
  std::string s;
  for (long g = 1; g <= w.league.SkedGameCount; ++g) s += w.league.Schedule[g].Status.Get();
  return s;
}

int StandingsWins(const ScheduledGamesWindow& window) {
  int wins = 0;
  for (int g = 0; g < 2; ++g) {
    QTableWidget* grid = window.Standings(g);
    for (int r = 1; r < grid->rowCount(); ++r)
      for (int group = 0; group < 4; ++group)
        if (const QTableWidgetItem* cell = grid->item(r, group * 4 + 1)) wins += cell->text().toInt();
  }
  return wins;
}

// The fixture league (4 teams, 6 games over 3 weeks, computer coaches at the instant speed)
// with the window open on a clock the test moves.
struct OpenWindow {
  OpenWindow() {
    Form.Display = &Week;
    Form.LaunchAutoplay();
    Window.Refresh();
    Window.show();
  }
  test::LeagueFixture League;
  std::unique_ptr<World> W = League.MakeWorld();
  ManualFormClock Clock;
  bool Prepared = Prepare();  // before the window starts its timers
  ScheduledGamesForm Form{*W};
  ScheduledGamesWeek Week{Form};
  ScheduledGamesWindow Window{Form, Week, *W};

  bool Prepare() {
    test::OpenForInstantGames(*W);
    W->services.Clock = &Clock;
    return true;
  }
};

// The pre-game window answered with two computer coaches.
class ComputerCoaches final : public HeadlessGameView {
 public:
  void ShowWindow(World& w, EngineWindow window) override {
    if (window != EngineWindow::GameSetup) return;
    w.screen.GameSetupCancelled = 0;
    w.sides[1].SideCoachType = "C";
    w.sides[2].SideCoachType = "C";
  }
};

}  // namespace

class ScheduledGamesWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The standings' four divisions a grid fit it: each column takes its part of the grid's width
  // (team 0.16, W 0.033, L 0.029, T 0.025), so the fourth division's columns end inside it.
  void StandingsColumnsFitTheGrid() {
    OpenWindow open;
    ScheduledGamesWindow& window = open.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int g = 0; g < 2; ++g) {
      QTableWidget* grid = window.Standings(g);
      int right = 0;
      for (int c = 0; c < grid->columnCount(); ++c) {
        const double part = c % 4 == 1 ? 0.033 : c % 4 == 2 ? 0.029 : c % 4 == 3 ? 0.025 : 0.16;
        QCOMPARE(grid->columnWidth(c), static_cast<int>(std::round(part * grid->width())));
        right += grid->columnWidth(c);
      }
      QVERIFY2(right <= grid->viewport()->width(), qPrintable(QString("%1 of %2").arg(right).arg(grid->viewport()->width())));
    }
    QVERIFY(test::KeepPicture(window, "ui/season/ScheduledGames-standings.png"));
  }

  void PlayWeekPlaysTheWeekAndShowsTheResults() {
    OpenWindow open;
    World* w = open.W.get();
    ManualFormClock& clock = open.Clock;
    ScheduledGamesForm& form = open.Form;
    ScheduledGamesWeek& week = open.Week;
    ScheduledGamesWindow& window = open.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.WeekLabel()->text(), QString("Week: 1"));
    QCOMPARE(StandingsWins(window), 0);
    const long firstWeekGames = w->windows.SkedGridGameCount;
    QVERIFY(firstWeekGames >= 2);

    QTest::mouseClick(window.PlayWeekButton(), Qt::LeftButton);
    // The first game is played inside the click; the timer starts each further one, with the
    // event loop turning in between.
    for (int tick = 0; tick < 50 && w->completion.AutoplayNextReady == "Y"; ++tick) {
      clock.Advance(1);
      QCoreApplication::processEvents();
    }
    QCOMPARE(w->completion.AutoplayNextReady, std::string("N"));
    const auto& shown = w->services.HeadlessPrompter.Shown();
    QVERIFY(!shown.empty());
    QCOMPARE(shown.back().Text, std::string(kAllGamesPlayedText));
    for (long r = 1; r <= firstWeekGames; ++r) {
      const long g = w->windows.SkedGridGames[r];
      QCOMPARE(w->league.Schedule[g].Status.Get(), std::string("P"));
      QVERIFY(week.Boxes[static_cast<std::size_t>(r - 1)].Played);
      QVERIFY(week.Grid[static_cast<std::size_t>(r)][0] != "Unplayed");
    }
    // The run painted again only what each game changed: the window as it stands painted on
    // the screen is the window painted whole from the model, nothing stale.
    QCoreApplication::processEvents();
    const QImage painted = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), whole.size());
    QVERIFY(painted == whole);
    // Every game of the week has a winner or a tie on the standings page.
    QVERIFY(StandingsWins(window) >= 1);
    QVERIFY(StandingsWins(window) <= firstWeekGames);
    QVERIFY(form.GameBoxCommandsEnabled);
    // The pointer over a played game's box opens the hover box with its two teams; over the
    // command panel it closes.
    window.HoverOverBox(0);
    QVERIFY(window.HoverBox().Visible);
    QVERIFY(window.HoverBoxWidget()->isVisible());
    const ScheduleGameRecord& first = w->league.Schedule[w->windows.SkedGridGames[1]];
    QVERIFY(window.HoverBox().VisitorLabel.Caption.starts_with(Trim(w->league.TeamTitles[first.VisitorTeam])));
    QVERIFY(test::KeepPicture(window, "ScheduledGamesHoverBox.png"));
    window.HoverOverCommands();
    QVERIFY(!window.HoverBoxWidget()->isVisible());
    window.repaint();
    const QString dir = qEnvironmentVariable("TF_SCREENSHOT_DIR", ".");
    QVERIFY(window.grab().save(dir + "/ScheduledGamesWindow.png"));
    window.close();
    QVERIFY(!w->services.Windows.IsShowing(FormId::AUTOPLAYSKED));
  }

  void PauseActsBetweenGames() {
    OpenWindow open;
    World* w = open.W.get();
    ManualFormClock& clock = open.Clock;
    ScheduledGamesWindow& window = open.Window;
    QTest::mouseClick(window.PlayAllButton(), Qt::LeftButton);
    // One game has been played; the run waits for the timer.
    const std::string afterFirst = Letters(*w);
    QCOMPARE(static_cast<int>(std::count(afterFirst.begin(), afterFirst.end(), 'P')), 1);
    QTest::mouseClick(window.PauseButton(), Qt::LeftButton);
    clock.Advance(10);
    QCoreApplication::processEvents();
    const std::string after = Letters(*w);
    QCOMPARE(static_cast<int>(std::count(after.begin(), after.end(), 'P')), 1);
    QCOMPARE(static_cast<int>(std::count(after.begin(), after.end(), 'N')), 0);
    QVERIFY(window.isVisible());
  }

  // The unscheduled league game's launcher: two teams chosen in the team choice, "&Play", the
  // pre-game window answered with computer coaches, the game played at once, and both teams'
  // records counting it.
  void TeamChoicePlaysAnInstantGame() {
    test::LeagueFixture league;
    auto w = league.MakeWorld();
    test::OpenForInstantGames(*w);
    SaveSetup(*w);
    ComputerCoaches view;
    w->services.View = &view;
    SetLaunchMode(*w, LaunchKind::UnscheduledLeague);
    TeamChoiceForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TeamChoiceDialog dialog(form, *w->services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Choose teams for an unscheduled league game."));
    QCOMPARE(dialog.TeamList(1)->count(), 4);
    test::ClickRow(dialog.TeamList(1), 0);
    test::ClickRow(dialog.TeamList(2), 1);
    const int visitor = w->sides[1].SideTeamNumber;
    const int home = w->sides[2].SideTeamNumber;
    QVERIFY(visitor != home && visitor >= 1 && home >= 1);
    QVERIFY(dialog.TeamLabel(1)->text().contains(QString::fromStdString(Trim(w->league.CityNames[visitor]))));
    QVERIFY(dialog.Roster(2)->text().contains("Offense"));
    QVERIFY(test::KeepPicture(dialog, "TeamChoiceWindow.png"));

    QTest::mouseClick(dialog.PlayButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(w->game.GameSituation.Str(), std::string("GAMEDONE"));
    QCOMPARE(w->game.GameInProgress, std::string("N"));
    for (int team : {visitor, home}) {
      const TeamRecord h = ReadTeamRecord(*w, team);
      QCOMPARE(h.Wins + h.Losses + h.Ties, 1);
    }
  }

  // "&Play" with one side chosen is refused; the window stays.
  void TeamChoiceRefusesOneTeam() {
    test::LeagueFixture league;
    auto w = league.MakeWorld();
    test::OpenForInstantGames(*w);
    SetLaunchMode(*w, LaunchKind::Exhibition);
    TeamChoiceForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TeamChoiceDialog dialog(form, *w->services.Prompt);
    dialog.show();
    test::ClickRow(dialog.TeamList(2), 2);
    QTest::mouseClick(dialog.PlayButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(w->services.HeadlessPrompter.Shown().back().Text, std::string(kSelectTwoTeamsText));
  }

  // The other windows of the launch and of the season, filled from the fixture league, kept
  // as pictures.
  void LaunchAndSeasonWindowsShowTheirLeague() {
    test::LeagueFixture league;
    auto w = league.MakeWorld();
    test::OpenForInstantGames(*w);
    LoadSchedule(*w);

    w->scratch.SkedGameIndex = 1;
    UpcomingGamePreviewForm preview(*w);
    preview.Form_Load();
    preview.Form_Activate();
    UpcomingPreviewDialog previewDialog(preview);
    previewDialog.show();
    QCOMPARE(previewDialog.TeamLabel(1)->text().toStdString(),
             Trim(w->league.CityNames[w->league.Schedule[1].VisitorTeam]));
    QVERIFY(test::KeepPicture(previewDialog, "UpcomingGamePreview.png"));
    QTest::mouseClick(previewDialog.PlayNowButton(), Qt::LeftButton);
    QCOMPARE(preview.PlayNowChosen, 1);

    w->sides[1].SideTeamHeader.City = w->league.CityNames[1];
    w->sides[2].SideTeamHeader.City = w->league.CityNames[2];
    ScenarioForm scenario(*w);
    scenario.Form_Activate();
    ScenarioDialog scenarioDialog(scenario, *w->services.Prompt);
    scenarioDialog.show();
    QVERIFY(test::KeepPicture(scenarioDialog, "ScenarioSetup.png"));
    scenarioDialog.close();
    QCOMPARE(w->screen.GameSetupCancelled, 1);

    ScheduleMenuForm schedule(*w);
    schedule.Form_Activate();
    ScheduleMenuDialog scheduleDialog(schedule, *w->services.Prompt, nullptr);
    scheduleDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scheduleDialog));
    scheduleDialog.Refresh();
    QCOMPARE(scheduleDialog.WeekLabel()->text(), QString("1"));
    QCOMPARE(scheduleDialog.WeekGrid()->rowCount(), static_cast<int>(w->windows.SkedGridGameCount));
    QTest::mouseClick(scheduleDialog.NextWeekButton(), Qt::LeftButton);
    QCOMPARE(scheduleDialog.WeekLabel()->text(), QString("2"));
    QVERIFY(test::KeepPicture(scheduleDialog, "ScheduleWindow.png"));

    LoadPlayoffs(*w);
    PlayoffBracketForm bracket(*w);
    bracket.Form_Load();
    bracket.Form_Activate();
    PlayoffBracketDialog bracketDialog(bracket, *w->services.Prompt);
    bracketDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bracketDialog));
    bracketDialog.SeedList(1)->setCurrentIndex(1);
    Q_EMIT bracketDialog.SeedList(1)->activated(1);
    QCOMPARE(w->league.PlayoffBrackets[w->league.PlayoffBracketIndex < 1 ? 1 : w->league.PlayoffBracketIndex].SeedSlots[1],
             bracket.SeedListTeams[1]);
    QCOMPARE(bracketDialog.GameButton(15)->text(), QString("N/A"));
    QVERIFY(test::KeepPicture(bracketDialog, "PlayoffBracketWindow.png"));
  }
  // The game preview of a game readied for its first snap: the teams, the grids, a player's
  // card from a grid row and "Play" closing it; kept as a picture.
  void GamePreviewShowsBothTeamsAndClosesOnPlay() {
    test::LeagueFixture league;
    test::HeadlessGame game(league, {.Visitor = 1, .Home = 2, .Seed = 3});
    game.Prepare(3);
    World& w = game.World();
    int cards = 0;
    w.services.Windows.Register(FormId::PLAYERFORM, [&cards](World&) { ++cards; });
    GamePreviewForm form(w);
    form.Form_Load();
    form.Form_Activate();
    GamePreviewDialog dialog(form, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle().toStdString(), Trim(w.sides[1].SideTeamHeader.City.Get()) + " @ " +
                                                     Trim(w.sides[2].SideTeamHeader.City.Get()) + " Preview");
    QCOMPARE(dialog.TeamLabel(2)->text().toStdString(), form.TeamLabel[2].Caption);
    QAbstractItemModel* offense = dialog.OffenseGrid(1)->model();
    QCOMPARE(offense->data(offense->index(0, 1)).toString(), QString("Offense"));
    QCOMPARE(offense->data(offense->index(6, 1)).toString().toStdString(), form.OffenseGrid[1].TextMatrix(6, 1));
    QVERIFY(test::KeepPicture(dialog, "GamePreview.png"));
    GridView* defense = dialog.DefenseGrid(2);
    QTest::mouseClick(defense->viewport(), Qt::LeftButton, {}, defense->visualRect(defense->model()->index(3, 1)).center());
    QCOMPARE(cards, 1);
    QTest::mouseClick(dialog.PlayButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(w.game.PreGameShown, 1);
  }
};

}  // namespace tf

QTEST_MAIN(tf::ScheduledGamesWindowTest)
#include "ScheduledGamesWindowTest.moc"
