// The game window's play clock and the windows opened from the game window, on the offscreen
// platform: a scouting report shown while the clock runs is closed by the clock's tick in its
// last five seconds, and its modal loop returns; at zero the clock's play starts only after
// the loop of the window it closed has returned.

#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "game/gamescreen/window/GameForm.h"
#include "fixtures/GameDriver.h"
#include "fixtures/PlayClockFixture.h"
#include "game/window/SnapFixture.h"
#include "platform/QtFormClock.h"
#include "game/loading/LoadTeam.h"
#include "ui/analysis/ScoutingWindow.h"
#include "ui/common/ModalCloser.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {

class PlayClockWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

  // The scouting report as the program shows it, with its closer left, over a world whose
  // game clock `tick` runs every fiftieth of a second while it shows; `closed` runs once its
  // loop has returned.
  void RegisterTickingScoutingReport(World& world, const std::function<void(QDialog&)>& tick,
                                     const std::function<void(const TeamScoutingReportForm&)>& closed) {
    world.services.Windows.Register(FormId::FBScout, [this, tick, closed](World& opened) {
      TeamScoutingReportForm form(opened);
      form.Form_Load();
      form.Form_Activate();
      ScoutingReportDialog dialog(form, prompter_);
      const ModalCloser closer(opened.services.Windows, FormId::FBScout, dialog);
      QTimer clock;
      clock.setInterval(20);
      connect(&clock, &QTimer::timeout, &dialog, [&] { tick(dialog); });
      clock.start();
      dialog.exec();
      closed(form);
    });
  }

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
    RegisterTickingScoutingReport(world, [&](QDialog& dialog) {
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
    }, [&](const TeamScoutingReportForm& form) { unloaded = form.Unloaded; });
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

  // A window shown outside the registry (the report viewer, the game plan) counts as showing
  // while its closer lives, so the clock can close it; once it has closed it shows no more.
  void aWindowOutsideTheRegistryClosesThroughItsCloser() {
    WindowRegistry windows;
    QDialog dialog;
    bool showingInside = false;
    bool closedByCloser = false;
    {
      const ModalCloser closer(windows, FormId::STATREPORT, dialog);
      QTimer::singleShot(0, &dialog, [&] {
        showingInside = windows.IsShowing(FormId::STATREPORT);
        closedByCloser = windows.Close(FormId::STATREPORT);
        if (!closedByCloser) dialog.reject();  // the test goes on to report it
      });
      dialog.exec();
    }
    QVERIFY(showingInside);
    QVERIFY(closedByCloser);
    QVERIFY(!windows.IsShowing(FormId::STATREPORT));
    QVERIFY(!windows.Close(FormId::STATREPORT));
  }

  // A person's defence lets its clock run out while the scouting report shows: the last tick
  // closes the report and posts the basic defence's play on the desktop's loop. The report's
  // loop returns first; the play runs after it, once.
  void thePlayAtZeroRunsAfterTheClosedWindowReturned() {
    test::HeadlessGame game(league_, {.Seed = 5, .DisplayOn = true});
    game.Prepare(5);
    World& world = game.World();
    QtFormClock desktopClock;
    world.services.Clock = &desktopClock;
    test::SetUpFixtureSnap(world);
    world.sides[1].SideCoachType = "H";
    world.sides[2].SideCoachType = "H";
    world.play.OffensivePlayCall = "DIVE";
    world.game.DefensiveCall = "";
    GameForm form(world);
    form.Form_Load();
    test::StartPlayClock(world, form, "DEFENSE", 1);
    const auto plays = world.game.PlayCount;

    QStringList order;
    WindowRegistry& windows = world.services.Windows;
    world.scratch.TeamNumber = world.sides[2].SideTeamNumber;
    RegisterTickingScoutingReport(world, [&](QDialog& dialog) {
      if (world.game.PlayCount != plays) order << QStringLiteral("play ran inside the report's loop");
      if (world.screen.PlayClockSeconds == 1) QVERIFY(test::KeepPicture(dialog, "playclock/ScoutingReportAtOne.png"));
      form.Timer1_Timer();
    }, [&](const TeamScoutingReportForm&) {
      order << QStringLiteral("report closed, plays %1").arg(world.game.PlayCount - plays);
    });
    QVERIFY(windows.Open(world, FormId::FBScout));
    QCOMPARE(world.screen.PlayClockSeconds, 0);
    QVERIFY(form.PlayRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!form.PlayRunning(), 20000);
    order << QStringLiteral("plays %1").arg(world.game.PlayCount - plays);
    QCOMPARE(order, (QStringList{QStringLiteral("report closed, plays 0"), QStringLiteral("plays 1")}));
    QCOMPARE(QString::fromStdString(world.game.DefensiveCall.Str()), QStringLiteral("BASIC"));
  }
};

}  // namespace tf

QTEST_MAIN(tf::PlayClockWindowsTest)
#include "PlayClockWindowsTest.moc"
