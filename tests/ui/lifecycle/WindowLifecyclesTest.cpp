// The lifecycles of the windows the program keeps in a host object, run as a person's evening
// runs them: each window opened, closed in the middle of its use, opened again, and the program
// closed over it. This program is built and run in every build, the sanitizers' too (it stays
// small and quick for them): a window deleted after the event that closed it, still holding
// what that close destroyed at once, shows there as a use after free.
//
//   the game window (GameWindowHost): a person's game left by Exit Game after a few moves, a
//     second game opened (the window made afresh) and left by its close box, the second
//     game's window opened again while the first game's wait still runs, a third game opened
//     and the program closed in the middle of it;
//   the kept windows (RegisterKeptWindow: the preferences, the box search): shown, closed from
//     outside while they show, as the game window's play clock closes them, shown again;
//   the report viewer (QtReportViewerHost): shown and closed from outside (which unloads it),
//     shown again and left by Escape (which keeps it loaded), and the program closed over it.

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <fstream>
#include <memory>

#include "../../game/panels/CoachedGame.h"
#include "app/KeptWindow.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/settings/GamePreferences.h"
#include "leaguereports/BoxSearch.h"
#include "platform/QtFormClock.h"
#include "reports/ReportViewer.h"
#include "reports/StatReport.h"
#include "ui/game/GameWindow.h"
#include "ui/game/GameWindowHost.h"
#include "ui/reports/LeagueReportDialogs.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {

namespace {

// The person's next few moves on the window's panels, each by the procedure its click runs.
void MakeMoves(World& w, GameForm& form, test::CoachScript& script, int moves) {
  for (int made = 0; made < moves && w.game.GameSituation != "GAMEDONE"; ++made) {
    const test::CoachMove m = script.Next(form, w);
    switch (m.What) {
      case test::CoachMove::None:
        return;
      case test::CoachMove::Call:
        form.Offense.OffLabel_Click(m.Label);
        form.Offense.PlayList_Click(m.Row);
        break;
      case test::CoachMove::Punt:
        form.PuntCommand_Click();
        break;
      case test::CoachMove::FieldGoal:
        form.FgCommand_Click();
        break;
      case test::CoachMove::KickRow:
        form.Offense.PlayList_Click(0);
        break;
      case test::CoachMove::Defence:
        form.Defense.DefLabel_Click(m.Label);
        break;
      case test::CoachMove::Special:
        form.SpecialCommand_Click(m.Button);
        break;
    }
  }
}

// Runs `inside` within a wait of the loop, as a play's pause runs the desktop's events: what
// the desktop posts there is handled before the wait ends.
void InsideAWait(const std::function<void()>& inside) {
  QEventLoop wait;
  QTimer::singleShot(0, &wait, [&] {
    inside();
    QTimer::singleShot(0, &wait, &QEventLoop::quit);
  });
  wait.exec();
}

// The registry's close of a window that shows, asked while it runs its loop, as the play clock
// asks it in its last seconds; true when the window had a closer to ask.
void CloseFromOutside(World& w, FormId id, bool& asked) {
  QTimer::singleShot(0, [&w, id, &asked] { asked = w.services.Windows.Close(id); });
}

}  // namespace

class WindowLifecycles : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { league_ = std::make_unique<test::LeagueFixture>(); }
  void cleanupTestCase() { league_.reset(); }

  void gameWindowLeftInMidGameAndOpenedAgain() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    World& w = game.World();
    test::CoachAnswers person;
    w.services.Prompt = &person;
    QtFormClock clock;
    w.services.Clock = &clock;
    auto mainWindow = std::make_unique<QWidget>();
    auto* host = new GameWindowHost(w, mainWindow.get());
    w.services.View = &host->View();
    w.services.Windows.Register(FormId::GAMEFORM, [host](World&) { host->Open(); }, false);
    test::CoachScript script;
    // A launcher's game: the person's side readied, the window shown, its activation run.
    auto begin = [&](std::uint64_t seed) {
      game.Prepare(seed);
      test::PersonAgainstComputer(w);
      if (w.screen.GameWindowShown == 0) w.services.View->ShowWindow(w, EngineWindow::GameScreen);
      QTRY_VERIFY(host->Form() != nullptr && host->Form()->Activations > 0 && host->Window()->isVisible());
      test::AnswerAsAPerson(*host->Form());
    };

    begin(3);
    QVERIFY(!QTest::currentTestFailed());
    MakeMoves(w, *host->Form(), script, 6);
    QCOMPARE(w.game.GameInProgress, std::string("Y"));
    // Exit Game in mid-game: the window goes from the screen, its form unloaded.
    QPointer<GameWindow> left = host->Window();
    host->Form()->GameMenuExit_Click();
    QVERIFY(!left->isVisible());
    QVERIFY(host->Form()->Unloaded);

    // A second game: the window is made afresh; the one left goes once the events have run,
    // and the form it showed with it, not before.
    begin(4);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(host->Window() != left.data());
    QTRY_VERIFY(left.isNull());
    MakeMoves(w, *host->Form(), script, 6);
    // Left by the window's close box.
    left = host->Window();
    QVERIFY(left->close());
    QVERIFY(host->Form()->Unloaded);

    // The next game opened while a step of the game left still runs a wait (the window closed in
    // the middle of a play, a new game opened from the main window meanwhile): neither the
    // window left nor its form goes while that step runs.
    bool stillThere = false;
    host->Form()->Offense.RunGame([&] {
      InsideAWait([&] {
        game.Prepare(5);
        test::PersonAgainstComputer(w);
        w.services.View->ShowWindow(w, EngineWindow::GameScreen);
      });
      stillThere = !left.isNull();
    });
    QVERIFY2(stillThere, "the window left was deleted while a step of its form still ran");
    QTRY_VERIFY(left.isNull());
    QTRY_VERIFY(host->Form()->Activations > 0 && host->Window()->isVisible());
    test::AnswerAsAPerson(*host->Form());
    MakeMoves(w, *host->Form(), script, 6);

    // The program closed in the middle of the third game: the window goes, then its form.
    QPointer<GameWindow> shown = host->Window();
    w.services.View = &w.services.HeadlessView;
    mainWindow.reset();
    QVERIFY(shown.isNull());
  }

  // Windows the program keeps loaded for its run (the registry's kept windows): the preferences
  // and the box search, each closed from outside while it shows (the game window's play clock
  // closes them so in its last seconds), shown again as it was left, and the program closed with
  // their forms still held.
  void keptWindowsClosedInMidUseAndShownAgain() {
    std::unique_ptr<World> w = league_->MakeWorld();
    test::OpenForInstantGames(*w);
    test::CoachAnswers person;
    w->services.Prompt = &person;
    QWidget mainWindow;
    WindowRegistry& windows = w->services.Windows;
    RegisterKeptWindow<GameSetupForm, GameSetupDialog>(windows, FormId::GAMESETUP, &mainWindow,
                                                       [](World& world) { return std::make_unique<GameSetupForm>(world); });
    RegisterKeptWindow<BoxSearchForm, BoxSearchDialog>(windows, FormId::FbBoxSearch, &mainWindow,
                                                       [](World& world) { return std::make_unique<BoxSearchForm>(world); });
    for (const FormId id : {FormId::GAMESETUP, FormId::FbBoxSearch}) {
      for (int showing = 1; showing <= 2; ++showing) {
        bool asked = false;
        CloseFromOutside(*w, id, asked);
        windows.Open(*w, id);
        QVERIFY(asked);
        QVERIFY(!windows.IsShowing(id));
      }
    }
  }

  // The report viewer: its window stays made while its form stays loaded; closed from outside
  // while it shows, shown again, and the program closed with it loaded.
  void reportViewerClosedInMidUseAndShownAgain() {
    std::unique_ptr<World> w = league_->MakeWorld();
    test::OpenForInstantGames(*w);
    test::CoachAnswers person;
    w->services.Prompt = &person;
    w->program.BBsetup.ReportStyle = 0;  // the program's own viewer
    {
      std::ofstream report(w->program.LeagueFolder + "TEMPKVX.TXT", std::ios::binary);
      report << "A report of one line\r\n";
    }
    auto mainWindow = std::make_unique<QWidget>();
    NoReportViewerLinks links;
    auto reports = std::make_unique<QtReportDisplay>(links, mainWindow.get());
    reports->Host.Windows = &w->services.Windows;
    w->services.Reports = &reports->Pipeline;
    w->report.ReportKind = "DATA";
    // Closed from outside while it shows (the play clock): as by its close box, which unloads it.
    bool asked = false;
    CloseFromOutside(*w, FormId::STATREPORT, asked);
    w->services.Reports->StatReportXXX(*w);
    QVERIFY(asked);
    QVERIFY(reports->Host.Window() == nullptr);
    // Shown again and left by Escape: hidden, still loaded.
    QPointer<StatReportWindow> viewer;
    QTimer::singleShot(0, [&] {
      viewer = reports->Host.Window();
      if (QWidget* shown = QApplication::activeModalWidget()) QTest::keyClick(shown, Qt::Key_Escape);
    });
    w->services.Reports->StatReportXXX(*w);
    QVERIFY(!viewer.isNull());
    QVERIFY(!viewer->isVisible());
    // The program closed: the display goes before the main window, the world last.
    w->services.Reports = &w->services.HeadlessReports;
    reports.reset();
    QVERIFY(viewer.isNull());
    mainWindow.reset();
  }

 private:
  std::unique_ptr<test::LeagueFixture> league_;
};

}  // namespace tf

QTEST_MAIN(tf::WindowLifecycles)
#include "WindowLifecyclesTest.moc"
