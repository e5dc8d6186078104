// The Scheduled Games window's skin on the offscreen platform: a week of the fixture league
// played through its Play Week button with the engine's instant games, the results in the
// boxes and the standings, Pause taking effect between two games, and a picture of the window
// kept in the build folder.

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "data/Schedule.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "ui/season/ScheduledGamesWindow.h"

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

}  // namespace

class ScheduledGamesWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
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
    // Every game of the week has a winner or a tie on the standings page.
    QVERIFY(StandingsWins(window) >= 1);
    QVERIFY(StandingsWins(window) <= firstWeekGames);
    QVERIFY(form.GameBoxCommandsEnabled);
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
};

}  // namespace tf

QTEST_MAIN(tf::ScheduledGamesWindowTest)
#include "ScheduledGamesWindowTest.moc"
