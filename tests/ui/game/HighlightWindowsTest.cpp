// The game window's highlight box, its second-monitor window, its expanded field and the
// highlight settings window on the offscreen platform: each shows its model, takes the user's
// clicks to it, and is pictured in the build folder.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "data/Setup.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "ui/common/QtWorldFixture.h"
#include "game/gamescreen/window/ExpandedField.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/settings/HighlightSettings.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/game/DualMonitorWindow.h"
#include "ui/game/GameWindow.h"
#include "ui/game/FieldPointer.h"
#include "ui/game/InfoTabsSkin.h"
#include "ui/settings/SettingsDialog.h"

namespace tf {
namespace {

void Keep(QWidget& window, const QString& name) { test::KeepPicture(window, "ui/game/" + name + ".png"); }

constexpr long kMagenta = Rgb(255, 0, 255);

// A prepared game in a game window of 1280 x 800 pixels, shown, in progress at an offensive
// snap with the display on.
struct ShownGame {
  explicit ShownGame(const test::LeagueFixture& league) : game(league, {.Seed = 3, .DisplayOn = true}) {
    game.Prepare(3);
    window.resize(1280, 800);
    form.Width = 1280 * 15.0;
    form.Height = 800 * 15.0;
    form.Form_Load();
    window.show();
    World& w = game.World();
    w.game.GameInProgress = "Y";
    w.game.SkipGameDisplay = "N";
    w.game.GameSituation = "OFFENSE";
  }
  test::HeadlessGame game;
  GameForm form{game.World()};
  GameWindow window{form, game.World()};
};

}  // namespace

class HighlightWindows : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { league_ = std::make_unique<test::LeagueFixture>(); }
  void cleanupTestCase() { league_.reset(); }

  // The box stands under the analysis picture of the information tab's first page, in the
  // offence's road colours, with its two lines.
  void highlightBoxOnTheFirstPage() {
    ShownGame shown(*league_);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    GameWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    w.program.BBsetup.InfoTabPage = 0;
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Quarter = 4;
    w.play.Down = 4;
    w.game.QuarterSecondsLeft = 421;
    w.sides[1].FourthDownAttempts = 3;
    w.sides[1].FourthDownConversions = 2;
    w.league.TeamMisc[w.sides[1].SideTeamNumber].RoadBackColor = kMagenta;
    w.league.TeamMisc[w.sides[1].SideTeamNumber].RoadForeColor = Rgb(255, 255, 255);
    form.RefreshGameScreen();
    window.Sync();
    const Control& box = form.Highlight.HighlightLabel2011;
    QVERIFY(box.Visible);
    // The fourth-down fact, unless the point spread's one chance in forty came after it.
    if (box.Caption.rfind("Line:", 0) == 0) QSKIP("the spread took the box this time");
    QCOMPARE(QString::fromStdString(box.Caption), QStringLiteral("Fourth Downs Today\r2 for 3"));
    QWidget* page = window.InfoTabs()->widget(0);
    const QImage picture = page->grab().toImage();
    const QPoint inside(static_cast<int>(box.Left / 15) + 2, static_cast<int>(box.Top / 15) + 2);
    QVERIFY(picture.rect().contains(inside));
    QCOMPARE(picture.pixelColor(inside), ToColor(kMagenta));
    Keep(window, "HighlightBox-1280");
  }

  // The second-monitor window opens with the refresh while the preference is on: its grids,
  // box score and records; a click on a grid row opens the player's card; its close switches
  // the preference off.
  void secondMonitorWindow() {
    ShownGame shown(*league_);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    GameWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int opened = 0;
    w.services.Windows.Register(FormId::PLAYERFORM, [&opened](World& world) { opened = world.scratch.PlayerIndex; });
    w.program.BBsetup.DualMonitor = 1;
    w.program.BBsetup.DualMonitorSizeMarker = 99;
    w.program.BBsetup.DualMonitorWidth = 16000;
    w.program.BBsetup.DualMonitorHeight = 11000;
    form.RefreshGameScreen();
    window.Sync();
    DualMonitorWindow* dual = window.DualMonitorSkin();
    QVERIFY(dual != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dual));
    QCOMPARE(dual->windowTitle(), QString::fromStdString(form.DualMonitor.Caption));
    QCOMPARE(dual->width(), 16000 / 15);
    GridView* grid = dual->OffenseGrid(1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QString::fromStdString(form.DualMonitor.OffenseLineupGrid[1].TextMatrix(0, 1)));
    QVERIFY(!form.DualMonitor.BoxLines.empty());
    Keep(*dual, "DualMonitor");
    const QRect row = grid->visualRect(grid->model()->index(3, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(opened, form.DualMonitor.OffenseGridPlayers[3][1]);
    QVERIFY(opened != 0);
    dual->close();
    QCOMPARE(static_cast<int>(w.program.BBsetup.DualMonitor.Get()), 0);
    QCOMPARE(w.game.DualMonitorShown, 0);
    window.Sync();
    QVERIFY(!dual->isVisible());
  }

  // The expanded field lies over the panels as wide as the window, a third as high, and the
  // window's layout comes back after it.
  void expandedFieldOverTheWindow() {
    ShownGame shown(*league_);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    GameWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameWindowView view(w);
    view.Attach(&form);
    w.services.View = &view;
    SetupRecord& s = w.program.BBsetup;
    s.FieldLayout = 1;  // the vertical field
    s.ChalkboardOnVertical = 1;
    s.ExpandFieldDuringVideo = 1;
    s.ExpandedVideoPause = 0;
    form.SetupGameScreen();
    form.DisplayFieldPlayers();
    window.Sync();
    const QRect before = window.Field()->geometry();
    Keep(window, "ExpandedField-before-1280");
    ExpandFieldForVideo(w);
    window.Sync();
    QCOMPARE(window.Field()->width(), 1280);
    QCOMPARE(window.Field()->x(), 0);
    // Within a pixel: the widget's height is the twips' height rounded to whole pixels.
    QVERIFY(qAbs(window.Field()->height() - qRound(1280 * 0.3346406112651295)) <= 1);
    QVERIFY(form.Field.Find("olab", 6) != nullptr);
    QVERIFY(!form.Field.Vertical);
    Keep(window, "ExpandedField-1280");
    RestoreFieldAfterExpand(w);
    window.Sync();
    QCOMPARE(window.Field()->geometry(), before);
    QCOMPARE(static_cast<int>(s.FieldLayout.Get()), 1);
    w.services.View = &w.services.HeadlessView;
  }

  // The hover card of a player box: its name and position labels in the team's font, here
  // Times New Roman (the desktop's Liberation Serif), the rest in the card's own face.
  void hoverCardInTheTeamsFont() {
    ShownGame shown(*league_);
    World& w = shown.game.World();
    GameForm& form = shown.form;
    GameWindow& window = shown.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameWindowView view(w);
    view.Attach(&form);
    w.services.View = &view;
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.league.GamePlans[w.sides[1].SideTeamNumber].TeamFontName = "Times New Roman";
    form.SetupGameScreen();
    form.DisplayFieldPlayers();
    window.Sync();
    QVERIFY(test::MovePointerOverBox(window, form, "olab", 6));
    QVERIFY(form.Hover.PlayerPictureBox.Visible);
    QCOMPARE(form.Hover.Side, 1);
    QCOMPARE(QString::fromStdString(form.Hover.LabelFontName), QStringLiteral("Times New Roman"));
    Keep(window, "HoverCard-team-font-1280");
    w.services.View = &w.services.HeadlessView;
  }

  // The settings window: its lists and boxes from the setup record, a list's choice stored at
  // once, the boxes at "Ok", which closes it.
  void highlightSettingsWindow() {
    auto w = league_->MakeWorld();
    LoadSetup(*w);
    HighlightSettingsForm form(*w);
    form.Form_Load();
    SettingsDialog dialog(form, *w->services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Non-Scoring Play Highlight Settings"));
    auto* rushing = qobject_cast<QComboBox*>(dialog.Widget("RushingLongList"));
    QVERIFY(rushing != nullptr);
    QCOMPARE(rushing->currentText(), QString::fromStdString(form.ListText("RushingLongList")));
    Keep(dialog, "HighlightSettings");
    rushing->setCurrentIndex(4);
    Q_EMIT rushing->activated(4);
    QCOMPARE(static_cast<int>(w->program.BBsetup.HighlightRushGain.Get()), 4);
    auto* fumbles = qobject_cast<QCheckBox*>(dialog.Widget("FumblesCheck"));
    QVERIFY(fumbles != nullptr);
    const int before = w->program.BBsetup.HighlightFumbles.Get();
    QTest::mouseClick(fumbles, Qt::LeftButton, {}, QPoint(8, fumbles->height() / 2));  // on its box
    QCOMPARE(static_cast<int>(w->program.BBsetup.HighlightFumbles.Get()), before);
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.Widget("OkCommand")), Qt::LeftButton);
    QCOMPARE(static_cast<int>(w->program.BBsetup.HighlightFumbles.Get()), before == 0 ? 1 : 0);
    QVERIFY(!dialog.isVisible());
  }

 private:
  std::unique_ptr<test::LeagueFixture> league_;
};

}  // namespace tf

QTEST_MAIN(tf::HighlightWindows)
#include "HighlightWindowsTest.moc"
