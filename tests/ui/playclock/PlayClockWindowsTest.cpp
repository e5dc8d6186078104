// The game window's play clock and the windows opened from the game window, on the offscreen
// platform: a scouting report shown while the clock runs is closed by the clock's tick in its
// last five seconds, and its modal loop returns.

#include <QTimer>
#include <QtTest>
#include <memory>

#include "game/gamescreen/window/GameForm.h"
#include "fixtures/PlayClockFixture.h"
#include "game/loading/LoadTeam.h"
#include "ui/analysis/ScoutingWindow.h"
#include "ui/common/ModalCloser.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {

class PlayClockWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 private Q_SLOTS:
  // The report opens with seven seconds on the clock; the clock ticks (a fiftieth of a second
  // a tick here) while it shows. The tick that leaves five seconds closes it, and nothing
  // else does: a clock that would reach two seconds gives up and closes the report itself.
  void theLastSecondsCloseTheScoutingReport() {
    auto w = OpenWorld();
    World& world = *w;
    world.scratch.LoopSide = 1;
    world.scratch.TeamNumber = 1;
    world.sides[1].SideTeamNumber = 1;
    LoadTeam(world);
    GameForm game(world);
    game.Form_Load();
    test::StartPlayClock(world, game, "DEFENSE", 7);

    bool shownAtFirstTick = false;
    bool gaveUp = false;
    bool unloaded = false;
    WindowRegistry& windows = world.services.Windows;
    windows.Register(FormId::FBScout, [&](World& opened) {
      TeamScoutingReportForm form(opened);
      form.Form_Load();
      form.Form_Activate();
      ScoutingReportDialog dialog(form, prompter_);
      const ModalCloser closer(opened.services.Windows, FormId::FBScout, dialog);
      QTimer clock;
      clock.setInterval(20);
      connect(&clock, &QTimer::timeout, &dialog, [&] {
        if (world.screen.PlayClockSeconds == 7) {
          shownAtFirstTick = dialog.isVisible();
          QVERIFY(test::KeepPicture(dialog, "playclock/ScoutingReportInAGame.png"));
        }
        if (world.screen.PlayClockSeconds <= 2) {
          gaveUp = true;
          dialog.close();
          return;
        }
        game.Timer1_Timer();
      });
      clock.start();
      dialog.exec();
      unloaded = form.Unloaded;
    });
    QVERIFY(windows.Open(world, FormId::FBScout));
    QVERIFY(shownAtFirstTick);
    QVERIFY(!gaveUp);
    QCOMPARE(world.screen.PlayClockSeconds, 5);
    QCOMPARE(game.PlayClockLabel.Caption, std::string(" :05 "));
    // Closed as the user's close box closes it.
    QVERIFY(unloaded);
    QVERIFY(!windows.IsShowing(FormId::FBScout));
    QVERIFY(!windows.Close(FormId::FBScout));
  }
};

}  // namespace tf

QTEST_MAIN(tf::PlayClockWindowsTest)
#include "PlayClockWindowsTest.moc"
