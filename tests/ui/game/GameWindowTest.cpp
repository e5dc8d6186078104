// The game window's skin on the offscreen platform: a seeded computer game watched through the
// window at two window sizes, with the pre-game buttons pressed, Pause and Continue pressed on
// the way, every wait of the plays running the desktop's event loop, ends as the same game
// played headless. Pictures of the window at the kickoff, in mid-game and at the end are kept
// in the build folder.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QListWidget>
#include <QMessageBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <QTabBar>
#include <QtTest>

#include <memory>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "ui/common/QtWorldFixture.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/window/GameForm.h"
#include "platform/QtFormClock.h"
#include "platform/QtPacer.h"
#include "platform/QtPrompter.h"
#include "ui/game/AudibleDialogSkin.h"
#include "ui/game/GameWindow.h"
#include "ui/game/FieldPointer.h"
#include "ui/game/TimeoutDialogs.h"
#include "ui/game/InGameDialogSkins.h"
#include "ui/game/InfoTabsSkin.h"
#include "ui/game/DefensePanelWidget.h"
#include "ui/game/OffensivePanelWidget.h"
#include "../../game/panels/CoachedGame.h"
#include "../../game/window/SnapFixture.h"
#include "ui/game/QuickSubDialog.h"
#include "ui/game/PuntStrategyDialog.h"
#include "support/Numbers.h"
#include "ui/common/GridView.h"
#include <QCheckBox>

namespace tf {

namespace {

// The desktop's waits, each a fiftieth as long: the waits still run the event loop (the
// window paints and answers meanwhile), and a whole game takes seconds.
class QuickPacer final : public Pacer {
 public:
  void Pause(int milliseconds) override { inner_.Pause(milliseconds / 50); }
  void Pump() override { inner_.Pump(); }
  bool WaitUntil(const std::function<bool()>& done) override { return inner_.WaitUntil(done); }

 private:
  QtPacer inner_;
};

class Watcher final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) override {
    if (buttons == MsgButtons::Ok) return MsgOk;
    if (title == "Play Overtime?") return MsgYes;
    Unexpected += title + ": " + text + "\n";
    return MsgNo;
  }
  std::string Unexpected;
};

// Loads the form at the window's size in twips and shows the window; false if it never showed.
bool ShowSized(GameWindow& window, GameForm& form, int width, int height) {
  window.resize(width, height);
  form.Width = width * 15.0;
  form.Height = height * 15.0;
  form.Form_Load();
  window.show();
  return QTest::qWaitForWindowExposed(&window);
}

void Keep(QWidget& window, const QString& name) { test::KeepPicture(window, "ui/game/" + name + ".png"); }

// --- The information tab's pages and the hover card ---
// Clicks every page of the information tab (each click is kept in the preferences), then,
// paused before a snap, rests the mouse on a player box and sees its card.
void ShowTabsAndCard(GameWindow& window, GameForm& form, World& w, const QString& size) {
  // Both teams given a logo for the pages (a wide one and a tall one, each to be shown whole);
  // their own logo names come back after the pages.
  std::string keptLogo[3];
  for (int s = 1; s <= 2; ++s) {
    TeamMiscRecord& misc = w.league.TeamMisc[w.sides[s].SideTeamNumber];
    keptLogo[s] = misc.LogoFile.Get();
    QImage logo(s == 1 ? 240 : 150, s == 1 ? 150 : 240, QImage::Format_RGB32);
    logo.fill(s == 1 ? QColor(170, 30, 40) : QColor(20, 60, 150));
    QPainter painter(&logo);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawEllipse(logo.rect().adjusted(12, 12, -12, -12));
    painter.end();
    const std::string name = "tablogo" + std::to_string(s) + ".jpg";
    QVERIFY(logo.save(QString::fromStdString(w.program.TeamLogoFolder + name), "JPG"));
    misc.LogoFile = name;
  }
  QTabBar* bar = window.InfoTabs()->tabBar();
  for (int page = 0; page < bar->count(); ++page) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QCOMPARE(form.Info.Page, page);
    QCOMPARE(static_cast<int>(w.program.BBsetup.InfoTabPage), page);
    for (int s = 1; s <= 2; ++s) QCOMPARE(form.Info.SmallLogoImage[s].Visible, page == 3);
    Keep(window, "GameWindow-tab-" + bar->tabText(page).replace('%', QStringLiteral("pct")) + "-" + size);
  }
  for (int s = 1; s <= 2; ++s) w.league.TeamMisc[w.sides[s].SideTeamNumber].LogoFile = keptLogo[s];
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  // Play on to a snap's play calling and pause there.
  QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(w.game.GameSituation == "OFFENSE" && !form.PlayRunning(), 120000);
  QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);
  QCOMPARE(window.SpectatorButton()->text(), QStringLiteral("Continue"));
  window.Sync();
  QVERIFY(test::MovePointerOverBox(window, form, "olab", 6));
  QVERIFY(form.Hover.PlayerPictureBox.Visible);
  QCOMPARE(form.HoverLabelIndex, 6);
  Keep(window, "GameWindow-hover-" + size);
  test::MovePointerTo(window.Field(), QPointF(2, 2));
  QVERIFY(!form.Hover.PlayerPictureBox.Visible);
}

}  // namespace

// Under the sanitizers a whole game through the panels takes longer than a test function may
// run there: the panel test plays the first quarter, and the form models' own test plays the
// game to the end. GCC names an AddressSanitizer build by __SANITIZE_ADDRESS__; Clang 14 has no
// such name and answers __has_feature(address_sanitizer) instead (without asking it, a Clang
// sanitizer build played all four quarters, past the tests' time limit).
#if defined(__SANITIZE_ADDRESS__)
#define TF_GAME_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TF_GAME_TEST_SANITIZED 1
#endif
#endif
#if defined(TF_GAME_TEST_SANITIZED)
constexpr int kPanelGameLastQuarter = 1;
#else
constexpr int kPanelGameLastQuarter = 0;  // the whole game
#endif

// A pass's play list over a team whose box is black, in a window of the size.
void PassListAtSize(test::LeagueFixture& league, int width, int height) {
  test::HeadlessGame game(league, {.Seed = 3, .DisplayOn = true});
  game.Prepare(3);
  World& w = game.World();
  test::SetUpFixtureSnap(w);
  test::PersonAgainstComputer(w);
  const int team = w.sides[w.play.OffenseSide].SideTeamNumber;
  w.league.TeamMisc[team].ThirdColor = kBlack;
  GameForm form(w);
  GameWindow window(form, w);
  QVERIFY(ShowSized(window, form, width, height));
  w.game.GameSituation = "OFFENSE";
  form.SetFbPlayCallingBox();
  OffensivePanelForm& panel = form.Offense;
  panel.OffLabel_Click(7);
  window.Sync();
  QVERIFY(panel.PlayListBox.Visible);
  QVERIFY(panel.PlayHelpLabel.Visible);
  QVERIFY2(panel.PlayHelpLabel.Caption.find("Sack") != std::string::npos, panel.PlayHelpLabel.Caption.c_str());
  Keep(window, QStringLiteral("GameWindow-offence-pass-list-%1x%2").arg(width).arg(height));
  OffensivePanelWidget* offence = window.OffensePanel();
  const QRect help = offence->HelpLineRect();
  QVERIFY(help.isValid());
  // Every column of the rows and the header shows whole in the list's width.
  const QFontMetrics rows(offence->PlayListFont());
  for (const std::string& item : panel.PlayList.Items)
    QVERIFY2(rows.horizontalAdvance(QString::fromStdString(item)) <= offence->RowRect(0).width() - 2, item.c_str());
  QVERIFY(rows.horizontalAdvance(QString::fromStdString(panel.PlayListHeader.Caption)) <= offence->RowRect(0).width() - 2);
  QVERIFY2(help.top() >= offence->RowRect(static_cast<int>(panel.PlayList.Items.size()) - 1).bottom(), "over the rows");
  for (int option : {2, 5, 16, 4}) {
    if (!panel.OffOption[option].Visible) continue;
    QVERIFY2(!help.intersects(offence->BoxControlRect(panel.OffOption[option])),
             qPrintable(QString::fromStdString(panel.OffOption[option].Caption) + " covers the help line"));
  }
  QCOMPARE(panel.PlayHelpLabel.ForeColor, panel.PlayListLabel.ForeColor);
  QCOMPARE(panel.PlayHelpLabel.BackColor, panel.PlayListLabel.BackColor);
  QVERIFY(panel.PlayHelpLabel.ForeColor != panel.PlayHelpLabel.BackColor);
  // A player's list without the pre-play analysis: his figures in a panel of their own, his
  // label reversed.
  w.league.LeagueRules.PrePlayAnalysis = 0;
  w.program.BBsetup.OffensePlayCallList = 0;
  panel.ClosePlayListBox();
  panel.PlayerLabel_Click(1);
  window.Sync();
  QVERIFY(panel.PlayListBox.Visible);
  QVERIFY(panel.NoAnalysisPicture.Visible);
  Keep(window, QStringLiteral("GameWindow-player-list-figures-%1x%2").arg(width).arg(height));
}

class GameWindowBinding : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { league_ = std::make_unique<test::LeagueFixture>(); }
  void cleanupTestCase() { league_.reset(); }

  // A return's second decision, asked while the kick's field is still expanded for its video
  // (a wide window, where the expanded field reaches over the panels), shows its own four
  // buttons below the field, which it does not cover: each button is what a click on it reaches.
  void returnDecisionShowsBelowTheExpandedField() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    GameForm form(w);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1600, 1000));
    w.game.GameSituation = "PUNTRETURN";
    w.screen.ExpandedFieldActive = 1;
    form.PaintExpandedField();
    form.DisplayFieldPlayers();
    w.game.GameSituation = "PUNTRETURN-2";
    const char* captions[7] = {"Punt Return", "Fair Catch", "Let Roll", "Punt Return - Safe", "Punt Return - Safe",
                               "Watch Fake Punt", ""};
    for (int i = 1; i <= 7; ++i) {
      w.screen.SpecialCommandCaptions[i] = captions[i - 1];
      w.screen.SpecialCommandVisible[i] = i <= 4 ? 1 : 0;
    }
    form.SetFbPlayCallingBox();
    window.Sync();
    QWidget* panel = window.SpecialButton(1)->parentWidget();
    const QRect panelArea(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    const QRect fieldArea(window.Field()->mapTo(&window, QPoint(0, 0)), window.Field()->size());
    QVERIFY2(!fieldArea.intersects(panelArea), "the decision's panel covers the field");
    QVERIFY(panelArea.bottom() < window.height() + 1);
    QStringList shown;
    for (int i = 1; i <= 7; ++i) {
      QPushButton* button = window.SpecialButton(i);
      if (!button->isVisible()) continue;
      shown << button->text();
      for (const QPoint& at : {button->rect().topLeft() + QPoint(2, 2), button->rect().center(), button->rect().topRight() + QPoint(-2, 2)}) {
        QWidget* reached = window.childAt(button->mapTo(&window, at));
        QVERIFY2(reached == button || button->isAncestorOf(reached), qPrintable(button->text() + " is covered"));
      }
    }
    QCOMPARE(shown, QStringList({"Punt Return", "Fair Catch", "Let Roll", "Punt Return - Safe"}));
    Keep(window, "GameWindow-punt-return-decision");
    w.screen.ExpandedFieldActive = 0;
  }

  // The engine's hourglass stands over every window of the program while a play is shown (the
  // program's pointer, not the game window's alone), a box asked meanwhile shows the normal
  // pointer, and the spectator's "Pause" button follows the model.
  void hourglassAndSpectatorPauseFollowTheModel() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    GameForm form(w);
    GameWindow window(form, w);
    GameWindowView view(w);
    view.Attach(&form);
    QVERIFY(ShowSized(window, form, 1280, 800));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    view.ShowHourglass(w, true);
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Qt::CursorShape overTheBox = Qt::WaitCursor;
    QTimer::singleShot(0, [&] {
      overTheBox = QApplication::overrideCursor() != nullptr ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
    });
    QtPrompter prompter;
    prompter.Tell("The game could not be saved.", "Game Not Saved!");
    QCOMPARE(overTheBox, Qt::ArrowCursor);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);  // back once answered
    view.SetSpectatorPauseEnabled(w, false);
    QVERIFY(!window.SpectatorButton()->isEnabled());
    view.SetSpectatorPauseEnabled(w, true);
    view.ShowHourglass(w, false);
    QVERIFY(window.SpectatorButton()->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // A window closed under the hourglass gives the pointer back.
    {
      GameForm other(w);
      GameWindow shown(other, w);
      other.SetHourglass(true);
      QVERIFY(QApplication::overrideCursor() != nullptr);
    }
    QVERIFY(QApplication::overrideCursor() == nullptr);
    view.Attach(nullptr);
  }

  // The play-by-play panel: a play's markers at the right end of their lines (the flag's
  // yellow "X" among them), and the field's hover card gone once the mouse moves from a player
  // box over the panel.
  void playByPlayPanelShowsMarkersAndTakesTheCardAway() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    test::PersonAgainstComputer(w);
    GameForm form(w);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1280, 800));
    w.game.GameSituation = "OFFENSE";
    form.DisplayFieldPlayers();
    NarrationState& n = w.narration;
    const char* lines[4] = {"Harbor ball, first and ten at the 30", "Short pass to the right side",
                            "Flag down on the play", "Caught at the 42 for a first down"};
    for (int line = 1; line <= 4; ++line) n.PlayTextLines[line] = lines[line - 1];
    n.FlagLabelLine = 3;
    n.FirstDownLabelLine = 4;
    n.ReviewingPastPlay = "N";
    form.ClearNarrationLines();
    for (int line = 1; line <= 4; ++line) form.ShowNarrationLine(line);
    QVERIFY(form.FlagLabel.Label.Visible);
    QVERIFY(form.FirstDownLabel.Label.Visible);
    window.Sync();
    QVERIFY(test::MovePointerOverBox(window, form, "olab", 6));
    QVERIFY(form.Hover.PlayerPictureBox.Visible);
    Keep(window, "GameWindow-pbp-card-shown");
    QWidget* pbp = window.PlayByPlay();
    test::MovePointerTo(pbp, QPointF(pbp->width() / 2.0, pbp->height() / 3.0));
    QVERIFY(!form.Hover.PlayerPictureBox.Visible);
    Keep(window, "GameWindow-pbp-under-the-pointer");
    // The flag's marker is painted: its yellow shows on the panel.
    const QImage panel = pbp->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < panel.height(); ++y)
      for (int x = 0; x < panel.width(); ++x)
        if (panel.pixelColor(x, y) == QColor(255, 255, 0)) ++yellow;
    QVERIFY2(yellow > 20, "no flag marker painted");
  }

  // The offensive panel shows its controls' tips where the mouse rests: an option's, a player
  // label's usage status, a play label's, nothing over a bare spot of the panel.
  void offensivePanelShowsItsControlsTips() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    test::PersonAgainstComputer(w);
    GameForm form(w);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1280, 800));
    w.game.GameSituation = "OFFENSE";
    form.SetFbPlayCallingBox();
    window.Sync();
    OffensivePanelForm& panel = form.Offense;
    OffensivePanelWidget* offence = window.OffensePanel();
    QCOMPARE(offence->TipAt(offence->ControlRect(panel.OffOption[1]).center()), &panel.OffOption[1]);
    QCOMPARE(QString::fromStdString(panel.OffOption[1].ToolTip), QStringLiteral(" Move the Quarterback to shotgun position. "));
    const Control* player = offence->TipAt(offence->PlayerLabelRect(3).center());
    QCOMPARE(player, &panel.PlayerLabel[3]);
    QVERIFY(panel.PlayerLabel[3].ToolTip.find(" Usage Status:  ") != std::string::npos);
    panel.OffLabel[11].ToolTip = " Warning: Close To Abusing This Play ";
    QCOMPARE(offence->TipAt(offence->PlayLabelRect(11).center()), &panel.OffLabel[11]);
    QCOMPARE(offence->TipAt(QPoint(1, offence->height() - 2)), nullptr);
    // With the lists opened by the mouse, resting on a play label opens its list, and on a
    // player label his.
    w.program.BBsetup.OffensePlayCallList = 1;
    QVERIFY(!panel.PlayListBox.Visible);
    test::MovePointerTo(offence, offence->PlayLabelRect(11).center());
    QVERIFY(panel.PlayListBox.Visible);
    QCOMPARE(QString::fromStdString(panel.OffensePlayListMode), QStringLiteral("PLAY"));
    panel.ClosePlayListBox();
    window.Sync();
    test::MovePointerTo(offence, offence->PlayerLabelRect(4).center());
    QVERIFY(panel.PlayListBox.Visible);
    QCOMPARE(QString::fromStdString(panel.OffensePlayListMode), QStringLiteral("PLAYER"));
    QCOMPARE(panel.SelectedPlayerSlot, 4);
    w.program.BBsetup.OffensePlayCallList = 0;
    panel.ClosePlayListBox();
    // The shotgun moves the quarterback's box on the field at once.
    GameWindowView view(w);
    view.Attach(&form);
    w.services.View = &view;
    form.DisplayFieldPlayers();
    window.Sync();
    const SceneItem* qb = form.Field.Find("olab", 6);
    QVERIFY(qb != nullptr);
    const QPoint qbBefore(static_cast<int>(qb->Left), static_cast<int>(qb->Top));
    const bool shotgunBefore = w.play.ShotgunFlag == "Y";
    QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ControlRect(panel.OffOption[1]).center());
    window.Sync();
    QCOMPARE(w.play.ShotgunFlag == "Y", !shotgunBefore);
    qb = form.Field.Find("olab", 6);
    QVERIFY(qb != nullptr);
    QVERIFY(QPoint(static_cast<int>(qb->Left), static_cast<int>(qb->Top)) != qbBefore);
    Keep(window, "GameWindow-offence-shotgun");
    // The hurry-up box rebuilds the panel: the specials and the combination pass close with it;
    // a stopped clock's box takes no click.
    w.game.ClockStopped = "N";
    form.SetFbPlayCallingBox();
    window.Sync();
    QVERIFY(panel.HurryCheck.Enabled);
    QVERIFY(panel.SpecialsPlayLabel.Enabled);
    QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ClockControlRect(panel.HurryCheck).center());
    window.Sync();
    QVERIFY(panel.HurryTicked);
    QVERIFY(!panel.SpecialsPlayLabel.Enabled);
    QVERIFY(!panel.ComboPassLabel.Enabled);
    Keep(window, "GameWindow-offence-hurry");
    QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ClockControlRect(panel.HurryCheck).center());
    window.Sync();
    QVERIFY(!panel.HurryTicked);
    w.game.ClockStopped = "Y";
    form.SetFbPlayCallingBox();
    window.Sync();
    QVERIFY(!panel.HurryCheck.Enabled);
    QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ClockControlRect(panel.HurryCheck).center());
    QVERIFY(!panel.HurryTicked);
    QCOMPARE(w.game.SavedRunoffOption, 0);  // the next plays keep the normal tempo
    w.services.View = &w.services.HeadlessView;
  }

  // The audible window: the offence's logo and label over the accent line, the quarterback's
  // stand-in picture beside his name, the read of the defence, the six lists of new plays.
  void audibleWindowShowsTheQuarterbackAndTheRead() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    test::PersonAgainstComputer(w);
    w.game.GameSituation = "OFFENSE-AUDIBLE";
    w.game.SkipGameDisplay = "Y";
    w.play.OffensivePlayCall = "SHORT";
    AudibleForm audible(w);
    audible.Form_Activate();
    QCOMPARE(QString::fromStdString(audible.QbImage.Caption), QStringLiteral("QbImage"));
    AudibleDialog dialog(audible, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Keep(dialog, "AudibleDialog");
    QCOMPARE(dialog.List(6)->count(), 3);
    dialog.hide();
    audible.Visible = false;
  }

  // A pass's play list over a team whose box is black: its help line ("Sack .. Run .. Dump ..")
  // stands whole between the rows and the option labels, in the team's own pair of colours.
  void passListHelpLineReadsBetweenTheRowsAndTheOptions() {
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000), QSize(1024, 768)})
      PassListAtSize(*league_, size.width(), size.height());
  }

  // The menu bar shows the form's menus in order with the teams' cities; an item's enabled
  // state and check mark follow the model, and triggering an item runs its command.
  void menusFollowTheModelAndRunTheirCommands() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    GameForm form(w);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1280, 800));
    w.program.BBsetup.FieldLayout = 0;
    w.program.BBsetup.ChalkboardOnHorizontal = 0;
    form.RefreshGameScreen();
    window.Sync();
    QStringList tops;
    for (QAction* top : window.MenuBar()->actions()) tops << top->text();
    const QString visitor = QString::fromStdString(Trim(w.sides[1].SideTeamHeader.City.Get()));
    const QString home = QString::fromStdString(Trim(w.sides[2].SideTeamHeader.City.Get()));
    QCOMPARE(tops, QStringList({"&Game", visitor, home, "Reports", "Options", "Internet", "Quick", "Help"}));
    auto action = [&window](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    QVERIFY(action("ChalkboardOnOff") != nullptr);
    QVERIFY(!action("ChalkboardOnOff")->isChecked());
    QVERIFY(!action("GameMenuInternetSUB1")->isEnabled());
    QVERIFY(!action("VideoReplayMenu")->isEnabled());
    action("ChalkboardOnOff")->trigger();
    QCOMPARE(static_cast<int>(w.program.BBsetup.ChalkboardOnHorizontal), 1);
    QVERIFY(action("ChalkboardOnOff")->isChecked());
    action("ChalkboardOnOff")->trigger();
    QCOMPARE(static_cast<int>(w.program.BBsetup.ChalkboardOnHorizontal), 0);
    QVERIFY(!action("ChalkboardOnOff")->isChecked());
    w.services.Windows.Register(FormId::FbInternetChat, [](World&) {}, false);
    w.net.InternetHosting = "Y";
    form.RefreshGameScreen();
    window.Sync();
    QVERIFY(action("GameMenuInternetSUB1")->isEnabled());
    w.net.InternetHosting = "N";
  }

  // The punt-strategy window: the five rows in their list, a click on one chooses it and closes
  // the window; the close box is refused with the window's message.
  // Pause in a watched game hands both sides to the person: his offensive panel and then his
  // defensive panel stand in front of the spectator panel, which keeps its place under them
  // with "Continue" (the defensive panel stood behind it, so the play waited on a panel no one
  // could see).
  void pausedGameShowsThePersonsPanelsOverTheSpectator() {
    test::HeadlessGame game(*league_, {.Seed = 11, .DisplayOn = true});
    game.Prepare(11);
    World& w = game.World();
    Watcher watcher;
    ManualFormClock clock;
    w.services.Prompt = &watcher;
    w.services.Clock = &clock;
    GameForm form(w);
    GameWindow window(form, w);
    GameWindowView view(w);
    view.Attach(&form);
    w.services.View = &view;
    QVERIFY(ShowSized(window, form, 1280, 800));
    form.Form_Activate();
    for (const char* caption : {"Ready!", "Ready!", "Coin Toss"}) {
      for (int i = 1; i <= 7; ++i) {
        if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == caption) {
          form.SpecialCommand_Click(i);
          break;
        }
      }
    }
    QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);  // Continue
    auto firstDown = [&] { return w.game.GameSituation == "OFFENSE" && w.play.Down == 1 && w.game.PlayCount >= 3 && !form.PlayRunning(); };
    for (long ms = 0; ms < 200000 && !firstDown(); ++ms) clock.Advance(1);
    QVERIFY(firstDown());
    window.Sync();
    QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);  // Pause
    QCOMPARE(window.SpectatorButton()->text(), QStringLiteral("Continue"));
    // What a click in the middle of a panel reaches.
    auto inFront = [&window](QWidget* panel) {
      QWidget* at = window.childAt(panel->geometry().center());
      return at == panel || panel->isAncestorOf(at);
    };
    QVERIFY(form.OffenseFrame.Visible);
    QVERIFY2(inFront(window.OffensePanel()), "the offensive panel is not in front");
    form.Offense.OffLabel_Click(11);
    form.Offense.PlayList_Click(0);
    window.Sync();
    QVERIFY(form.DefenseFrame.Visible);
    QVERIFY(form.SpectatorPicture.Visible);
    QVERIFY2(inFront(window.DefensePanelSkin()), "the defensive panel is not in front");
    Keep(window, QStringLiteral("GameWindow-paused-defence-call"));
    w.services.View = &w.services.HeadlessView;
  }

  // A watched game animated on the field expanded for the video, in a window wider than the
  // field's own proportions (the expanded field reaches over the panels below it): from the
  // play's lines to the field's restore the narration pane and the lineups' page stand in front
  // of the field, their first lines whole (the field was drawn over their top after the lines).
  void narrationStaysInFrontOfTheExpandedField() {
    test::HeadlessGame game(*league_, {.Seed = 11, .DisplayOn = true});
    World& w = game.World();
    w.program.BBsetup.ChalkboardOn = 1;
    w.program.BBsetup.ChalkboardOnHorizontal = 1;
    w.program.BBsetup.FieldLayout = 0;
    w.program.BBsetup.ExpandFieldDuringVideo = 1;
    game.Prepare(11);
    Watcher watcher;
    QuickPacer pacer;
    QtFormClock clock;
    w.services.Prompt = &watcher;
    w.services.Pace = &pacer;
    w.services.Clock = &clock;
    GameWindowView view(w);
    w.services.View = &view;
    GameForm form(w);
    view.Attach(&form);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1600, 1000));
    form.Form_Activate();
    for (const char* caption : {"Ready!", "Ready!", "Coin Toss"}) {
      for (int i = 1; i <= 7; ++i) {
        if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == caption) {
          form.SpecialCommand_Click(i);
          break;
        }
      }
    }
    // What a click just inside a panel's top edge reaches.
    auto inFront = [&window](QWidget* panel) {
      const QPoint at = panel->geometry().topLeft() + QPoint(panel->width() / 2, 4);
      QWidget* reached = window.childAt(at);
      return reached == panel || panel->isAncestorOf(reached);
    };
    int looked = 0;
    bool animated = false;  // the play on the expanded field has been animated
    QStringList covered;
    const std::function<void()> changed = form.Changed;
    form.Changed = [&] {
      changed();
      if (w.screen.ExpandedFieldActive != 1) animated = false;
      if (form.Animating) animated = true;
      if (!animated || form.Animating || w.game.PlayCount < 3 || looked >= 6) return;
      // Precondition: the expanded field reaches over the panels' tops.
      if (!window.Field()->geometry().intersects(window.PlayByPlay()->geometry())) return;
      ++looked;
      if (!inFront(window.PlayByPlay())) covered << QStringLiteral("narration after play %1").arg(w.game.PlayCount);
      if (!inFront(window.InfoTabs())) covered << QStringLiteral("lineups after play %1").arg(w.game.PlayCount);
      if (looked == 1) Keep(window, QStringLiteral("GameWindow-expanded-field-after-the-play"));
    };
    QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);  // Continue
    QTRY_VERIFY_WITH_TIMEOUT(looked >= 6, 120000);
    form.Changed = changed;
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
    w.services.View = &w.services.HeadlessView;
  }

  // A timeout the computer defence calls after the play is told on the narration pane over the
  // play's last line, white on black.
  void computerTimeoutAfterThePlayShowsOnTheNarration() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    GameWindowView view(w);
    w.services.View = &view;
    GameForm form(w);
    view.Attach(&form);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1280, 900));
    form.RefreshGameScreen();
    w.game.SkipGameDisplay = "N";
    w.game.TimeoutsLeft[w.play.DefenseSide] = 3;
    w.narration.PbpLineCount = 3;
    w.narration.PlayTextLines[1] = "handoff to the back";
    w.narration.PlayTextLines[2] = "he cuts back inside";
    w.narration.PlayTextLines[3] = "gain of 3";
    for (int line = 1; line <= 3; ++line) form.ShowNarrationLine(line);
    CallDefenseTimeoutAfterPlay(w);
    window.Sync();
    const std::string told = Trim(w.sides[w.play.DefenseSide].SideTeamHeader.City.Get()) + " calls time (2 remaining) ";
    QCOMPARE(QString::fromStdString(form.PbpLabel[3].Text), QString::fromStdString(told));
    QCOMPARE(form.PbpLabel[3].Back, kBlack);
    Keep(window, QStringLiteral("GameWindow-defence-timeout-after-the-play"));
    w.services.View = &w.services.HeadlessView;
  }

  void puntStrategyWindowTakesARow() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    test::SetUpFixtureSnap(w);
    Watcher told;
    Prompter* const before = w.services.Prompt;
    w.services.Prompt = &told;
    PuntStrategyForm form(w);
    form.Form_Activate();
    PuntStrategyDialog dialog(form, told);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change Punt Stategy?"));
    QCOMPARE(dialog.List()->count(), 5);
    dialog.close();
    QVERIFY(dialog.isVisible());
    Keep(dialog, "PuntStrategy");
    QListWidget* list = dialog.List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(w.play.OffensivePlayCall.Str(), std::string("PUNTPOOCH"));
    QCOMPARE(w.game.SpecialTeamsChoice, 3);
    w.services.Prompt = before;
  }

  // The timeout windows run modally from the game window and answer through their buttons.
  void timeoutWindowsAnswerThroughTheirButtons() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    GameForm form(w);
    GameWindow window(form, w);
    QVERIFY(ShowSized(window, form, 1280, 800));
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 130;
    w.game.TimeoutsLeft[2] = 2;
    // A window that is not the one expected is closed, so a failing check never hangs the test.
    auto other = [] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(0);
    };
    QString listed;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TimeoutOptionsDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      listed = dialog->List()->item(0)->text() + "|" + dialog->List()->item(dialog->List()->count() - 1)->text();
      dialog->close();  // the close box does not close it
      listed += dialog->isVisible() ? "|open" : "|closed";
      Keep(*dialog, "TimeoutOptions");
      QTest::mouseClick(dialog->NowButton(), Qt::LeftButton);
    });
    form.ShowTimeoutOptions();
    QCOMPARE(listed, QStringLiteral("2:10|2:00|open"));
    QCOMPARE(w.game.TimeoutRunoffChoice, 0);
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<DefenseTimeoutQuestionDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      Keep(*dialog, "DefenseTimeoutQuestion");
      QTest::mouseClick(dialog->YesButton(), Qt::LeftButton);
    });
    form.ShowDefenseTimeoutQuestion();
    QCOMPARE(QString::fromStdString(w.game.DefenseTimeoutCall), QStringLiteral("Y"));
  }

  // The game's dialogs for a person's side run modally from the game window and answer
  // through their buttons and keys: the coin toss's Receive, the penalty's Decline after the
  // option chosen, and the replay challenge's Cancel; each is pictured.
  void inGameDialogsAnswerThroughTheirButtons() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    Watcher prompter;
    w.services.Prompt = &prompter;
    GameForm form(w);
    GameWindow window(form, w);
    GameWindowView view(w);
    view.Attach(&form);
    w.services.View = &view;
    QVERIFY(ShowSized(window, form, 1280, 800));
    w.sides[2].SideCoachType = "H";
    w.program.BBsetup.PenaltyDisplayPause = 0;
    w.program.BBsetup.RefereeAnnouncements = 0;
    auto other = [] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(0);
    };
    // The coin toss: Harbor won and receives.
    w.game.CoinTossWinner = 2;
    w.game.TossLoserSide = 1;
    w.play.OffenseSide = 2;
    w.play.DefenseSide = 1;
    QString label;
    // A box opened over the toss (a refusal of the opponent's choice, a question of the
    // window's own) is drawn as a box opened anywhere else, not in the window's green.
    QColor boxOverToss, boxAlone;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CoinTossDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      label = dialog->Label()->text();
      Keep(*dialog, "CoinToss");
      QMessageBox over(dialog), alone;
      for (QMessageBox* box : {&over, &alone}) box->setText(QStringLiteral("The opponent's message was refused."));
      boxOverToss = over.grab().toImage().pixelColor(2, 2);
      boxAlone = alone.grab().toImage().pixelColor(2, 2);
      QTest::mouseClick(dialog->Receive(), Qt::LeftButton);
    });
    ShowCoinTossWindow(w);
    QVERIFY(label.endsWith(QStringLiteral(" won the toss.")));
    QCOMPARE(boxOverToss, boxAlone);
    QVERIFY(!form.Dialogs.CoinToss.Visible);
    QCOMPARE(w.play.OffenseSide, 2);
    QCOMPARE(w.game.SecondHalfReceivingSide, 1);
    // The penalty: a foul on a punt, the first option chosen, then declined after the question.
    PenaltyState& f = w.penalty;
    f.PenaltyName = "Holding-Kicking Team-Lane";
    f.PenaltyCallText = "HOLDING-KICKING TEAM";
    f.PenaltyPhase = "KICK";
    f.PenaltyYards = 10;
    f.PenaltyChooserSide = 2;
    f.KickPenaltyOption = 1;
    f.PenaltyDecision.clear();
    w.play.PlayCategory = 3;
    w.game.GameInProgress = "Y";
    QString yards;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<RefereeDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      yards = dialog->YardsLabel()->text();
      Keep(*dialog, "Referee");
      dialog->close();  // the close box never closes it
      QVERIFY(dialog->isVisible());
      // A radio button takes clicks on its circle and caption only, not the rest of its box.
      QTest::mouseClick(dialog->Option(1), Qt::LeftButton, {}, QPoint(8, dialog->Option(1)->height() / 2));
      QVERIFY(dialog->Option(1)->isChecked());
      prompter.Unexpected.clear();
      QTest::keyClick(dialog, Qt::Key_D);  // asked, answered No: the window stays
      QVERIFY(dialog->isVisible());
      QTest::mouseClick(dialog->Accept(), Qt::LeftButton);
    });
    ShowRefereeDialog(w);
    QCOMPARE(yards, QStringLiteral(" 10 yards "));
    QCOMPARE(QString::fromStdString(prompter.Unexpected), QStringLiteral("Decline This Penalty?: Decline This Penalty?\n"));
    QCOMPARE(QString::fromStdString(f.PenaltyDecision), QStringLiteral("A"));
    QCOMPARE(f.KickPenaltyOption, 1);
    // The replay challenge: Harbor's person cancels.
    w.game.ChallengeablePlayKind = "FIRSTDOWN-BALL-SPOT";
    w.game.ChallengeSide = 2;
    w.game.ChallengeWinChance = 35;
    w.game.ChallengesLeft[2] = 2;
    w.game.BoothReview = "N";
    w.game.ZoomTarget = "N";
    QString question;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ReplayChallengeDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      question = dialog->Label()->text();
      Keep(*dialog, "ReplayChallenge");
      QTest::mouseClick(dialog->Cancel(), Qt::LeftButton);
    });
    w.services.View->ShowWindow(w, EngineWindow::ReplayChallenge);
    QVERIFY(question.endsWith(QStringLiteral(" challenge the spot of the ball?")));
    QVERIFY(!form.Dialogs.Challenge.Visible);
    QCOMPARE(QString::fromStdString(w.game.ChallengeOutcome), QString());
    // The second-half choice and the star player, pictured and answered.
    w.game.SecondHalfChooser = 2;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<SecondHalfDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      Keep(*dialog, "SecondHalf");
      QTest::mouseClick(dialog->Receive(), Qt::LeftButton);
    });
    w.services.View->ShowWindow(w, EngineWindow::SecondHalf);
    QCOMPARE(w.play.OffenseSide, 2);
    w.play.StarPlayerSide = 2;
    w.play.StarPlayerIndex = 1;
    w.play.StarPlayerNote = "112 Yards Rushing Today";
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<StarPlayerDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      Keep(*dialog, "StarPlayer");
      QTest::mouseClick(dialog->Ok(), Qt::LeftButton);
    });
    w.services.View->ShowWindow(w, EngineWindow::StarPlayer);
    QVERIFY(!form.Dialogs.StarPlayer.Visible);
  }

  // --- A person's side through the play-calling panels ---
  // A person coaches the visitors from the kickoff to the end: every call made by clicks on
  // the panels (play label and row, the kick buttons and their lists, the defence's call
  // labels, the special-teams buttons); the same script through the form models alone gives
  // the same game.
  void personCallsThroughThePanelsAsThroughTheModels() {
    constexpr std::uint64_t kSeed = 7;
    test::CoachAnswers answers;
    // The form models alone.
    test::HeadlessGame alone(*league_, {.Seed = kSeed, .DisplayOn = true});
    alone.Prepare(kSeed);
    std::uint64_t expected = 0;
    std::vector<std::string> aloneCalls;
    {
      World& w = alone.World();
      test::PersonAgainstComputer(w);
      w.services.Prompt = &answers;
      GameWindowView view(w);
      w.services.View = &view;
      GameForm form(w);
      view.Attach(&form);
      test::AnswerAsAPerson(form);
      form.Width = 1280 * 15.0;
      form.Height = 800 * 15.0;
      form.Form_Load();
      form.Form_Activate();
      test::PlayCoachedGame(w, form, aloneCalls, kPanelGameLastQuarter);
      if (kPanelGameLastQuarter == 0) QCOMPARE(QString::fromStdString(w.game.GameSituation.Str()), QStringLiteral("GAMEDONE"));
      expected = test::GameDigest(w);
      view.Attach(nullptr);
      w.services.View = &w.services.HeadlessView;
    }
    // Through the window's panels.
    test::HeadlessGame shown(*league_, {.Seed = kSeed, .DisplayOn = true});
    shown.Prepare(kSeed);
    World& w = shown.World();
    test::PersonAgainstComputer(w);
    QuickPacer pacer;
    QtFormClock clock;
    w.services.Prompt = &answers;
    w.services.Pace = &pacer;
    w.services.Clock = &clock;
    GameWindowView view(w);
    w.services.View = &view;
    std::vector<std::string> shownCalls;
    {
      GameForm form(w);
      view.Attach(&form);
      GameWindow window(form, w);
      test::AnswerAsAPerson(form);
      QVERIFY(ShowSized(window, form, 1280, 800));
      form.Form_Activate();
      window.Sync();
      OffensivePanelWidget* offence = window.OffensePanel();
      // The computer's extra point waits inside the play for the defending person's click.
      QTimer extraPoint;
      QObject::connect(&extraPoint, &QTimer::timeout, &window, [&] {
        window.Sync();
        if (form.SpecialTeamsFrame.Visible && form.SpecialCommand[1].Caption == "Continue With Extra Point") {
          QTest::mouseClick(window.SpecialButton(1), Qt::LeftButton);
        }
      });
      extraPoint.start(20);
      bool keptOffence = false;
      bool keptPunt = false;
      bool keptDefence = false;
      test::CoachScript script;
      for (int step = 0; step < 5000 && w.game.GameSituation != "GAMEDONE"; ++step) {
        QTRY_VERIFY_WITH_TIMEOUT(!form.PlayRunning(), 20000);
        if (test::PastQuarter(w, kPanelGameLastQuarter)) break;
        window.Sync();
        const test::CoachMove m = script.Next(form, w);
        if (m.What == test::CoachMove::None) break;
        switch (m.What) {
          case test::CoachMove::Call:
            QVERIFY(offence->isVisible());
            if (!keptOffence) {
              // The combination pass's frame opens over the play labels and Cancel closes it;
              // neither draws nor changes the call.
              QTest::mouseClick(offence, Qt::LeftButton, {},
                                offence->ControlRect(form.Offense.ComboPassLabel)
                                    .translated(offence->ControlRect(form.Offense.OffLabelPicture).topLeft())
                                    .center());
              QVERIFY(form.Offense.ComboPassFrame.Visible);
              Keep(window, "GameWindow-offence-combo");
              QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ComboRect(form.Offense.ComboPassCommand).center());
              QVERIFY(!form.Offense.ComboPassFrame.Visible);
            }
            QTest::mouseClick(offence, Qt::LeftButton, {}, offence->PlayLabelRect(m.Label).center());
            if (!keptOffence && form.Offense.PlayListBox.Visible) {
              Keep(window, "GameWindow-offence-list");
              keptOffence = true;
            }
            QTest::mouseClick(offence, Qt::LeftButton, {}, offence->RowRect(m.Row).center());
            break;
          case test::CoachMove::Punt:
            QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ControlRect(form.Offense.PuntCommand).center());
            if (!keptPunt && form.Offense.PlayListBox.Visible) {
              Keep(window, "GameWindow-offence-punt-list");
              keptPunt = true;
            }
            break;
          case test::CoachMove::FieldGoal:
            QTest::mouseClick(offence, Qt::LeftButton, {}, offence->ControlRect(form.Offense.FgCommand).center());
            break;
          case test::CoachMove::KickRow:
            QVERIFY(form.Offense.PlayListBox.Visible);
            QTest::mouseClick(offence, Qt::LeftButton, {}, offence->RowRect(0).center());
            break;
          case test::CoachMove::Defence:
            QVERIFY(window.DefensePanelSkin()->isVisible());
            if (!keptDefence) {
              Keep(window, "GameWindow-defence-panel");
              keptDefence = true;
            }
            QTest::mouseClick(window.DefensePanelSkin()->CallLabel(m.Label), Qt::LeftButton);
            break;
          case test::CoachMove::Special:
            QTest::mouseClick(window.SpecialButton(m.Button), Qt::LeftButton);
            break;
          case test::CoachMove::None: break;
        }
        shownCalls.push_back(test::CallTrace(w));
      }
      QTRY_VERIFY_WITH_TIMEOUT(!form.PlayRunning(), 20000);
      window.Sync();
      Keep(window, "GameWindow-coached-end");
      if (kPanelGameLastQuarter == 0) QCOMPARE(QString::fromStdString(w.game.GameSituation.Str()), QStringLiteral("GAMEDONE"));
      QCOMPARE(shownCalls, aloneCalls);
      QCOMPARE(test::GameDigest(w), expected);
      view.Attach(nullptr);
    }
    w.services.View = &w.services.HeadlessView;
  }

  // A click on a player's box of the person's side opens the quick substitution; a double
  // click on a listed player puts him in the slot and "&Ok" closes the window. The poor play
  // choice warning answers through its buttons and its box. Both are pictured.
  void quickSubstitutionAndWarningThroughTheirButtons() {
    test::HeadlessGame game(*league_, {.Seed = 3, .DisplayOn = true});
    game.Prepare(3);
    World& w = game.World();
    class Agree final : public Prompter {
     public:
      int Ask(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
        ++Asked;
        return buttons == MsgButtons::Ok ? MsgOk : MsgYes;
      }
      int Asked = 0;
    } prompter;
    w.services.Prompt = &prompter;
    GameForm form(w);
    GameWindow window(form, w);
    GameWindowView view(w);
    view.Attach(&form);
    w.services.View = &view;
    QVERIFY(ShowSized(window, form, 1280, 800));
    auto other = [] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->done(0);
    };
    w.sides[1].SideCoachType = "H";
    w.game.GameSituation = "OFFENSE";
    w.game.GameInProgress = "Y";
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.OffensiveFormation = 3;
    w.play.OffenseTempo = 0;
    w.play.NoHuddle = "N";
    int chosen = 0;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QuickSubDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      title = dialog->windowTitle();
      Keep(*dialog, "QuickSub");
      GridView* grid = dialog->Grid();
      const QModelIndex cell = grid->model()->index(2, 4);
      chosen = std::stoi(form.QuickSub.Grid.TextMatrix(2, 0));
      // A person's double click: a click, then the second press.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
      QTest::mouseClick(dialog->Ok(), Qt::LeftButton);
    });
    const int before = w.sides[1].OffenseLineups[3][3];
    form.OlabText_MouseDown(3, 1);
    QCOMPARE(title, QStringLiteral("Quick sub for ") + QString::fromStdString(Trim(w.sides[1].PlayerLastName[before])));
    QVERIFY(chosen != 0);
    QCOMPARE(w.sides[1].OffenseLineups[3][3], chosen);
    QVERIFY(!form.QuickSub.Visible);
    QCOMPARE(w.screen.QuickSubWindowOpen, 0);
    // The warning: "Don't ask me again this game." and No.
    w.game.PoorCallWarningOn[1] = 1;
    w.play.OffensivePlayCall = "MEDIUM";
    QString question;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<PoorChoiceDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return other();
      Keep(*dialog, "PoorPlayChoice");
      QTest::mouseClick(dialog->DontAskAgain(), Qt::LeftButton, {}, QPoint(8, dialog->DontAskAgain()->height() / 2));
      QTest::mouseClick(dialog->No(), Qt::LeftButton);
    });
    PoorPlayChoiceForm answer;
    answer.Form_Activate("MEDIUM");
    form.Offense.RunPoorPlayChoice(answer);
    QCOMPARE(answer.Answer, static_cast<int>(MsgNo));
    QCOMPARE(w.game.PoorCallWarningOn[1], 0);
    QCOMPARE(w.game.PoorCallWarningOn[2], 1);
  }

  void watchedGameGivesTheHeadlessGame_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("chalkboard");  // the play animation on the horizontal field
    QTest::newRow("1280x800 animated") << 1280 << 800 << 1;
    QTest::newRow("1920x1080") << 1920 << 1080 << 0;
    QTest::newRow("1024x768") << 1024 << 768 << 0;  // narrow: the scoreboard's lines still fit
  }

  void watchedGameGivesTheHeadlessGame() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, chalkboard);
    constexpr std::uint64_t kSeed = 11;
    auto display = [chalkboard](World& world) {
      // The chalkboard of the horizontal field: the expansion before each play takes
      // ChalkboardOn from it.
      world.program.BBsetup.ChalkboardOn = static_cast<std::uint8_t>(chalkboard);
      world.program.BBsetup.ChalkboardOnHorizontal = static_cast<std::uint8_t>(chalkboard);
      world.program.BBsetup.FieldLayout = 0;
      // Every kind of pop-up, so the names over the ball are drawn too.
      for (int i = 0; i < 5; ++i) world.program.BBsetup.PopUpResults[i] = 1;
    };
    test::HeadlessGame headless(*league_, {.Seed = kSeed, .DisplayOn = true});
    display(headless.World());
    headless.Play();
    const std::uint64_t expected = test::GameDigest(headless.World());

    test::HeadlessGame watched(*league_, {.Seed = kSeed, .DisplayOn = true});
    display(watched.World());
    watched.Prepare(kSeed);
    World& w = watched.World();
    Watcher watcher;
    QuickPacer pacer;
    QtFormClock clock;
    w.services.Prompt = &watcher;
    w.services.Pace = &pacer;
    w.services.Clock = &clock;
    GameWindowView view(w);
    w.services.View = &view;
    {
      GameForm form(w);
      view.Attach(&form);
      GameWindow window(form, w);
      window.resize(width, height);
      form.Width = width * 15.0;
      form.Height = height * 15.0;
      form.Form_Load();
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      form.Form_Activate();
      window.Sync();
      const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
      auto press = [&](const QString& caption) {
        for (int i = 1; i <= 7; ++i) {
          QPushButton* b = window.SpecialButton(i);
          if (b->isVisible() && b->text() == caption) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
          }
        }
        return false;
      };
      QVERIFY(press(QStringLiteral("Ready!")));
      QVERIFY(press(QStringLiteral("Ready!")));
      QCOMPARE(QString::fromStdString(w.game.GameSituation.Str()), QStringLiteral("COINTOSS"));
      QVERIFY(press(QStringLiteral("Coin Toss")));
      QCOMPARE(window.SpectatorButton()->text(), QStringLiteral("Continue"));
      Keep(window, "GameWindow-kickoff-" + size);
      // The play animation: pictures of a pass in flight and of a run, mid-play.
      const std::function<void()> paintField = form.FieldChanged;
      int keptPass = 0, keptRun = 0, keptKick = 0, keptPopUp = 0, keptCaption = 0, animatedSteps = 0;
      form.FieldChanged = [&] {
        paintField();
        ++animatedSteps;
        const AnimationStep& step = form.AnimationNow;
        // A result caption over the ball (a completion, a sack or an interception).
        if (step.Caption.Shown && keptCaption++ == 0) Keep(window, "GameWindow-animation-caption-" + size);
        const bool pass = w.play.PlayCategory == 2 && step.BallBorder == kWhite && step.Frame >= 3;
        const bool run = w.play.PlayCategory == 1 && step.Frame == 4;
        if (w.game.PlayCount >= 6 && ((pass && keptPass++ == 4) || (run && keptRun++ == 10)))
          Keep(window, QStringLiteral("GameWindow-animation-%1-").arg(pass ? "pass" : "run") + size);
        // A kick's return under way, and a pop-up over the ball.
        const bool kick = (w.play.PlayCategory == 3 || w.play.PlayCategory == 5) && step.Frame == 4;
        if (kick && keptKick++ == 5) Keep(window, "GameWindow-animation-kick-" + size);
        if (step.PopUp.Shown && keptPopUp++ == 0) Keep(window, "GameWindow-animation-popup-" + size);
      };
      QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);
      // Pause at a moment between two ticks, away from a try (where the button does nothing):
      // the game stops where it stands.
      QTRY_VERIFY_WITH_TIMEOUT(w.game.PlayCount >= 60 && !StartsWith(w.game.GameSituation, "EXTRAPOINT"), 120000);
      QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);
      QCOMPARE(window.SpectatorButton()->text(), QStringLiteral("Continue"));
      const long plays = w.game.PlayCount;
      QTest::qWait(200);
      QCOMPARE(w.game.PlayCount, plays);
      Keep(window, "GameWindow-midgame-" + size);
      // A line's markers at its right, and a live play's lines printed on the cover over the calls.
      for (PbpMarker* marker : {&form.FlagLabel, &form.FirstDownLabel, &form.TdLabel}) {
        marker->Label.Visible = true;
        marker->Line = 1;
      }
      form.ShowCoverPanel(" Viewing Play.. ");
      form.CoverLines = {"  Smith takes the hand-off", "  He is stopped at the line"};
      window.Sync();
      Keep(window, "GameWindow-markers-" + size);
      form.HidePbpMarkers();
      form.HideCoverPanel();
      // A play of more lines than the box holds: the stack scrolls up, the latest line in view.
      const auto keptLines = form.PbpLabel;
      for (int i = 1; i <= 40; ++i) form.PbpLabel[i].Text = " line " + std::to_string(i) + " of a long play";
      window.Sync();
      Keep(window, "GameWindow-scrolled-" + size);
      form.PbpLabel = keptLines;
      window.Sync();
      // The play-by-play history: back one play and forward again, the game standing still.
      const long newest = w.narration.ReviewPlayNumber;
      QTest::mouseClick(window.PreviousButton(0), Qt::LeftButton);
      QCOMPARE(w.narration.ReviewPlayNumber, newest - 1);
      QCOMPARE(QString::fromStdString(form.PbpLabel[1].Text),
               QString::fromStdString(w.narration.PlayTextHistory[newest - 1][1]));
      // The analysis panel shows the reviewed play's chances.
      QCOMPARE(QString::fromStdString(form.Analysis.Grid.Cells[10][1]),
               QString::fromStdString(w.narration.AnalysisGrid[10][2]));
      QCOMPARE(form.Analysis.PbpDefenseLabel.BackColor, kBlack);
      Keep(window, "GameWindow-review-" + size);
      QTest::mouseClick(window.NextButton(), Qt::LeftButton);
      QCOMPARE(w.narration.ReviewPlayNumber, newest);
      QCOMPARE(w.game.PlayCount, plays);
      // --- The information tab's pages and the hover card (on the rows without the animation:
      // with it the pause before a snap still finds the special-teams panel up, see the
      // animation's notes in docs/ARCHITECTURE.md) ---
      if (chalkboard == 0) ShowTabsAndCard(window, form, w, size);
      QTest::mouseClick(window.SpectatorButton(), Qt::LeftButton);
      QCOMPARE(window.SpectatorButton()->text(), QStringLiteral("Pause"));
      QTRY_VERIFY_WITH_TIMEOUT(w.game.GameSituation == "GAMEDONE", 300000);
      QTRY_VERIFY_WITH_TIMEOUT(!form.PlayRunning(), 10000);
      window.Sync();
      Keep(window, "GameWindow-end-" + size);
      QCOMPARE(QString::fromStdString(watcher.Unexpected), QString());
      QCOMPARE(test::GameDigest(w), expected);
      // The field showed the animation's steps exactly when the animation was on.
      QCOMPARE(animatedSteps > 0, chalkboard == 1);
      view.Attach(nullptr);
    }
    w.services.View = &w.services.HeadlessView;
  }

 private:
  std::unique_ptr<test::LeagueFixture> league_;
};

}  // namespace tf

QTEST_MAIN(tf::GameWindowBinding)
#include "GameWindowTest.moc"
