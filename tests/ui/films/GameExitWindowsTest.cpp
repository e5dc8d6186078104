// The windows around a game's end on the offscreen platform: the game-over dialog as the end
// of a watched league game shows it, the film of that game opened from the film list and
// stepped through, and the saved-game list.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/game/GameExitDialogs.h"

namespace tf {
namespace {

// The game screen of a headless game that shows the game-over dialog when the game ends, as
// the program's game screen does, and keeps what the dialog showed.
class GameOverScreen final : public HeadlessGameView {
 public:
  void ShowWindow(World& w, EngineWindow window) override {
    if (window != EngineWindow::GameOver) return;
    ++Shown;
    GameOverForm form(w);
    form.Form_Load();
    form.Form_Activate();
    GameOverDialog dialog(form, *w.services.Prompt);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return;
    Teams = {form.Label1.Caption, form.Label2.Caption};
    Scores = {form.Label3.Caption, form.Label4.Caption};
    MailEnabled = dialog.MailBoxButton()->isEnabled();
    Pictured = test::KeepPicture(dialog, "GameOverDialog.png");
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    Closed = !dialog.isVisible() && !form.Visible;
  }
  int Shown = 0;
  std::vector<std::string> Teams, Scores;
  bool MailEnabled = false;
  bool Pictured = false;
  bool Closed = false;
};

}  // namespace

class GameExitWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void GameOverThenItsFilm() {
    test::LeagueFixture league;
    test::HeadlessGame game(league, {.Seed = 11, .GameKind = "L", .GameOverWindow = true, .DisplayOn = true});
    World& w = game.World();
    GameOverScreen screen;
    w.services.View = &screen;
    game.Play();
    QCOMPARE(screen.Shown, 1);
    QVERIFY(screen.Pictured);
    QVERIFY(screen.Closed);
    QCOMPARE(screen.Teams.size(), std::size_t{2});
    QVERIFY(!screen.Teams[0].empty());
    QVERIFY(screen.MailEnabled);  // a league game on this machine
    const std::string film = w.completion.FilmFileName;
    QVERIFY(film.ends_with(".flm"));
    const int plays = w.game.FilmRecordCount;
    QVERIFY(plays > 100);  // precondition: a whole game's film, far more than a page

    // The film list shows the finished game's film; a click opens the viewer on it.
    w.game.FilmRecordCount = 0;
    GameFilmForm viewer(w);
    viewer.Form_Load();
    GameFilmListForm list(w);
    list.Viewer = &viewer;
    list.Form_Load();
    std::unique_ptr<GameFilmDialog> viewerWindow;
    list.ShowViewer = [&] {
      viewer.Form_Activate();
      viewerWindow = std::make_unique<GameFilmDialog>(viewer, *w.services.Prompt);
      viewerWindow->show();
    };
    list.Form_Activate();
    GameFilmListDialog listWindow(list, *w.services.Prompt);
    listWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&listWindow));
    const auto found = listWindow.Files()->findItems(QString::fromStdString(film), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QVERIFY(test::KeepPicture(listWindow, "GameFilmList.png"));
    test::ClickRow(listWindow.Files(), listWindow.Files()->row(found[0]));
    QVERIFY(viewerWindow != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(viewerWindow.get()));
    QCOMPARE(w.game.FilmRecordCount, plays);
    QCOMPARE(viewerWindow->ScrollBar()->maximum(), plays);
    QCOMPARE(viewerWindow->windowTitle(), QString("GAME FILM"));  // no play drawn yet

    // Played through: the bar steps play by play, each drawn as the film holds it.
    for (int play = 1; play <= plays; ++play) {
      viewerWindow->ScrollBar()->setValue(play);
      QCOMPARE(viewer.FilmPlay, play);
      const PlayLogRecord& r = w.game.PlayLog[play];
      if (r.LogLineCount >= 1 && r.LogLineCount <= 20)
        QVERIFY(viewerWindow->PlayText()->toPlainText().contains(QString::fromStdString(r.LogLines[1].Get())));
      if (play == 1) QCOMPARE(viewerWindow->windowTitle(), QString::fromStdString("Game Film: " + film));
      if (play == 3) QVERIFY(test::KeepPicture(*viewerWindow, "GameFilmViewer.png"));
    }
    QVERIFY(viewerWindow->PlayText()->toPlainText().endsWith("   Game Over\n"));
    QVERIFY(test::KeepPicture(*viewerWindow, "GameFilmLastPlay.png"));
    QTest::mouseClick(viewerWindow->findChildren<QPushButton*>().back(), Qt::LeftButton);
    QVERIFY(!viewerWindow->isVisible());
  }

  void SavedGameList() {
    test::LeagueFixture league;
    test::HeadlessGame game(league);
    World& w = game.World();
    std::filesystem::create_directories(w.program.LeagueFolder);
    for (const char* name : {"Week 3 Metro at Harbor Current.HAL", "Week 3 Metro at Harbor Current.HA2",
                             "Week 3 Metro at Harbor 2-1500.HAL"})
      std::ofstream(w.program.LeagueFolder + name) << "x";
    ResumeChoicesForm form(w);
    form.Form_Load();
    form.Form_Activate();
    ResumeChoicesDialog dialog(form, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Games()->count(), 2);
    QVERIFY(test::KeepPicture(dialog, "ResumeChoices.png"));
    // The right button asks about the selected game.
    ScriptedPrompter prompter;
    w.services.Prompt = &prompter;
    dialog.Games()->setCurrentRow(1);
    prompter.Expect(MsgNo);
    const QPoint at = dialog.Games()->visualItemRect(dialog.Games()->item(1)).center();
    QTest::mouseClick(dialog.Games()->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(prompter.Shown().size(), std::size_t{1});
    QCOMPARE(prompter.Shown()[0].Text, std::string("Delete Week 3 Metro at Harbor Current.HAL"));
    // A double-click chooses the game and closes the list.
    Q_EMIT dialog.Games()->itemDoubleClicked(dialog.Games()->item(1));
    QCOMPARE(w.completion.BoxFileName, std::string("Week 3 Metro at Harbor Current.HAL"));
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace tf

QTEST_MAIN(tf::GameExitWindowsTest)
#include "GameExitWindowsTest.moc"
