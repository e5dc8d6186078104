// The lifecycles of the windows the program keeps in a host object, run as a person's evening
// runs them: each window opened, closed in the middle of its use, opened again, and the program
// closed over it. This program is built and run in every build, the sanitizers' too (it stays
// small and quick for them): a window deleted after the event that closed it, still holding
// what that close destroyed at once, shows there as a use after free.
//
//   the game window (GameWindowHost): a person's game left by Exit Game after a few moves, a
//     second game opened (the window made afresh) and left by its close box while a step of
//     it waits, a third game opened inside that wait, and the program closed in the middle of
//     it; a game left while its play is shown at the desktop's pace and the next game opened
//     at once: nothing of the game left runs once it is left;
//   the kept windows (KeptForm, through RegisterKeptWindow: the preferences, the box search):
//     shown, closed from outside while they show, as the game window's play clock closes them,
//     shown again, opened over their own showing and unloaded there, and the program closed
//     while one shows;
//   the report viewer (QtReportViewerHost): shown and closed from outside (which unloads it),
//     shown again and left by Escape (which keeps it loaded), and the program closed over it.

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "../../game/panels/CoachedGame.h"
#include "app/KeptWindow.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/settings/GamePreferences.h"
#include "leaguereports/BoxSearch.h"
#include "platform/QtFormClock.h"
#include "platform/QtPacer.h"
#include "reports/ReportViewer.h"
#include "reports/StatReport.h"
#include "season/GameLaunchers.h"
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

// Every file of a folder and its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().lexically_relative(folder).string()] = bytes.str();
  }
  return files;
}

// The names of the files that differ between two looks at a folder.
std::string ChangedFiles(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string changed;
  for (const auto& [name, bytes] : after) {
    const auto was = before.find(name);
    if (was == before.end() || was->second != bytes) changed += name + " ";
  }
  for (const auto& [name, bytes] : before)
    if (after.count(name) == 0) changed += name + " (gone) ";
  return changed;
}

// A person's exhibition against the computer, readied as the Play menu's launcher leaves it
// for the game window.
void ReadyPersonsExhibition(test::HeadlessGame& game, std::uint64_t seed) {
  World& w = game.World();
  SetLaunchMode(w, LaunchKind::Exhibition);
  game.Prepare(seed);
  test::PersonAgainstComputer(w);
}

// The program around a game window: the person answering its boxes, the window timers on the
// desktop, the host under a main window, and the game screen opened as the program opens it.
struct GameWindowProgram {
  explicit GameWindowProgram(World& w) : Host(new GameWindowHost(w, MainWindow.get())) {
    w.services.Prompt = &Person;
    w.services.Clock = &Clock;
    w.services.View = &Host->View();
    w.services.Windows.Register(FormId::GAMEFORM, [host = Host](World&) { host->Open(); }, false);
  }
  test::CoachAnswers Person;
  QtFormClock Clock;
  std::unique_ptr<QWidget> MainWindow = std::make_unique<QWidget>();
  GameWindowHost* Host;
};

}  // namespace

class WindowLifecycles : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { league_ = std::make_unique<test::LeagueFixture>(); }
  void cleanupTestCase() { league_.reset(); }

  void gameWindowLeftInMidGameAndOpenedAgain() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    World& w = game.World();
    GameWindowProgram program(w);
    GameWindowHost* host = program.Host;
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
    // Left by the window's close box while a step of its game runs a wait (in the middle of a
    // play), and the next game opened from the main window meanwhile: neither the window left
    // nor its form goes while that step runs.
    left = host->Window();
    GameForm* leftForm = host->Form();
    bool stillThere = false;
    leftForm->Offense.RunGame([&] {
      InsideAWait([&] {
        QVERIFY(left->close());
        QVERIFY(leftForm->Unloaded);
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
    program.MainWindow.reset();
    QVERIFY(shown.isNull());
  }

  // A game left while its play is shown, and the next game opened as soon as the main window is
  // back: the left game's steps change nothing once it is left. The league's files stay as the
  // leaving left them (a play's end saves the game in the World: the left play's end, run after
  // the next game was opened, saved itself under the next game's names), and the next game is
  // the game of its seed, as the form model alone plays it.
  void aGameLeftInAPlayChangesNothingOnceLeft() {
    // The game of seed 5 as the person's first moves leave it, through the form model alone.
    std::uint64_t alone = 0;
    {
      test::HeadlessGame game(*league_, {.Seed = 5, .DisplayOn = true});
      World& w = game.World();
      ReadyPersonsExhibition(game, 5);
      test::CoachAnswers person;
      w.services.Prompt = &person;
      GameWindowView view(w);
      w.services.View = &view;
      GameForm form(w);
      view.Attach(&form);
      test::AnswerAsAPerson(form);
      form.Form_Load();
      form.Form_Activate();
      test::CoachScript script;
      MakeMoves(w, form, script, 2);
      alone = test::GameDigest(w);
      view.Attach(nullptr);
      w.services.View = &w.services.HeadlessView;
    }

    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    World& w = game.World();
    GameWindowProgram program(w);
    GameWindowHost* host = program.Host;
    auto opened = [host](GameForm* other) {
      return host->Form() != nullptr && host->Form() != other && host->Form()->Activations > 0 && host->Window()->isVisible();
    };
    // The left game is a league game: leaving it saves it to be resumed.
    ReadyPersonsExhibition(game, 3);
    w.game.GameKind = "L";
    w.services.View->ShowWindow(w, EngineWindow::GameScreen);
    QTRY_VERIFY(opened(nullptr));
    GameForm* left = host->Form();
    test::AnswerAsAPerson(*left);
    test::CoachScript script;
    MakeMoves(w, *left, script, 3);

    // The next call's play is shown at the desktop's pace (its pauses short, to keep the test
    // quick when the steps do go on); the person leaves the game while it is, and opens the next
    // game once the main window has come back.
    QtPacer pacer;
    w.services.Pace = &pacer;
    w.program.BBsetup.PbpPauseLength = 1;
    w.program.BBsetup.PauseBetweenPlays = 1;
    w.program.BBsetup.ResultPauseScrimmage = 0;
    w.program.BBsetup.ResultPauseSpecialTeams = 0;
    w.program.BBsetup.NarratorSynopsis = 0;
    std::map<std::string, std::string> asLeft;
    bool leftInAPlay = false;
    w.services.Windows.AfterModal = [&] {
      if (!asLeft.empty()) return;
      asLeft = FolderFiles(w.program.LeagueFolder);
      QTimer::singleShot(0, [&] {
        w.services.Pace = &w.services.HeadlessPace;
        ReadyPersonsExhibition(game, 5);
        w.services.View->ShowWindow(w, EngineWindow::GameScreen);
      });
    };
    QTimer::singleShot(0, [&] {
      leftInAPlay = left->PlayRunning();
      left->GameMenuExit_Click();
    });
    MakeMoves(w, *left, script, 1);
    QVERIFY2(leftInAPlay, "precondition: the game was left while its play was shown");
    QTRY_VERIFY(opened(left));
    QVERIFY2(!asLeft.empty(), "precondition: the main window came back before the next game");
    const std::string changed = ChangedFiles(asLeft, FolderFiles(w.program.LeagueFolder));
    QVERIFY2(changed.empty(), ("written after the game was left: " + changed).c_str());
    test::AnswerAsAPerson(*host->Form());
    test::CoachScript next;
    MakeMoves(w, *host->Form(), next, 2);
    QCOMPARE(test::GameDigest(w), alone);

    w.services.View = &w.services.HeadlessView;
    program.MainWindow.reset();
  }

  // Windows the program keeps loaded for its run (the kept windows' registrar over KeptForm, the
  // holder every kept window of the program uses): the preferences and the box search, each
  // closed from outside while it shows (the game window's play clock closes them so in its last
  // seconds) and shown again, the box search as it was left and the preferences, which that
  // close unloads, made afresh. The preferences opened again over their own showing, unloaded
  // there and opened afresh over it once more: the form the first showing shows stays until its
  // dialog has gone. The program closed while the box search shows: every window closed, then
  // the main window and the world with the forms it holds.
  void keptWindowsClosedInMidUseAndShownAgain() {
    std::unique_ptr<World> w = league_->MakeWorld();
    test::OpenForInstantGames(*w);
    test::CoachAnswers person;
    w->services.Prompt = &person;
    auto mainWindow = std::make_unique<QWidget>();
    WindowRegistry& windows = w->services.Windows;
    int preferencesMade = 0;
    int searchesMade = 0;
    RegisterKeptWindow<GameSetupForm, GameSetupDialog>(windows, FormId::GAMESETUP, mainWindow.get(), [&](World& world) {
      ++preferencesMade;
      return std::make_unique<GameSetupForm>(world);
    });
    RegisterKeptWindow<BoxSearchForm, BoxSearchDialog>(windows, FormId::FbBoxSearch, mainWindow.get(), [&](World& world) {
      ++searchesMade;
      return std::make_unique<BoxSearchForm>(world);
    });
    for (const FormId id : {FormId::GAMESETUP, FormId::FbBoxSearch}) {
      for (int showing = 1; showing <= 2; ++showing) {
        bool asked = false;
        CloseFromOutside(*w, id, asked);
        windows.Open(*w, id);
        QVERIFY(asked);
        QVERIFY(!windows.IsShowing(id));
      }
    }
    QCOMPARE(searchesMade, 1);
    QCOMPARE(preferencesMade, 2);

    // Over its own showing: shown again and closed there from outside (which unloads it), then
    // made afresh and closed the same way; the first showing is then left by Escape.
    bool again = false;
    bool afresh = false;
    QTimer::singleShot(0, [&] {
      CloseFromOutside(*w, FormId::GAMESETUP, again);
      windows.Open(*w, FormId::GAMESETUP);
      CloseFromOutside(*w, FormId::GAMESETUP, afresh);
      windows.Open(*w, FormId::GAMESETUP);
      if (QWidget* first = QApplication::activeModalWidget()) QTest::keyClick(first, Qt::Key_Escape);
    });
    windows.Open(*w, FormId::GAMESETUP);
    QVERIFY(again && afresh);
    QCOMPARE(preferencesMade, 4);

    // The program closed while a kept window shows.
    QPointer<QWidget> search;
    bool showed = false;
    QTimer::singleShot(0, [&] {
      search = QApplication::activeModalWidget();
      showed = !search.isNull();
      QApplication::closeAllWindows();
    });
    windows.Open(*w, FormId::FbBoxSearch);
    QVERIFY(showed);
    QVERIFY(search.isNull());
    QCOMPARE(searchesMade, 1);
    mainWindow.reset();
    w.reset();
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
