// The main window's skin under Qt Test on the offscreen platform: a menu command and a button
// reach the model; a change of the model shows in the widgets.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "fixtures/LeagueFixture.h"
#include "platform/QtText.h"
#include "mainwindow/KeyLegend.h"
#include "mainwindow/MainMenu.h"
#include "ui/common/FormSkin.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/SmallWindows.h"

namespace tf {

class MainWindowBinding : public QObject, private test::FreshWorldFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    MakeFreshWorld();
    form_ = std::make_unique<MainMenuForm>(*world_);
    window_ = std::make_unique<MainWindow>(*form_, *world_);
    form_->EndProcess = [this] { ++ended_; };
    world_->services.Windows.Register(FormId::FbAboutKEY, [this](World&) { ++legendShown_; });
    form_->Form_Initialize();
    form_->Form_Load();
    window_->Refresh();
  }
  void cleanup() {
    window_.reset();
    form_.reset();
    DropFreshWorld();
    ended_ = 0;
    legendShown_ = 0;
  }

  // A menu command reaches the model's procedure.
  void menuCommandReachesTheModel() {
    QAction* legend = window_->MenuAction("KavrelKeyMenu");
    QVERIFY(legend != nullptr);
    QVERIFY(legend->isEnabled());
    legend->trigger();
    QCOMPARE(legendShown_, 1);
    // An item whose window the program lacks is shown disabled and does nothing.
    QAction* rosters = window_->MenuAction("TEAMS");
    QVERIFY(rosters != nullptr);
    QVERIFY(!rosters->isEnabled());
  }

  // The about box answers Enter with "Ok": it closes, and no web page is opened.
  void aboutBoxEnterIsOk() {
    AboutBoxForm form(*world_, ProgramVersion{2026, 12, 17});
    form.Form_Load();
    form.Form_Activate();
    AboutDialog dialog(form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* byDefault = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->isDefault()) byDefault = button;
    QVERIFY(byDefault != nullptr);
    QCOMPARE(byDefault->text(), QStringLiteral("Ok"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!form.Visible);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(world_->windows.ShellOpenTarget, std::string());
  }

  // The key legend over the main window's background picture: the texture fills the window
  // around its grid.
  void keyLegendShowsTheMainWindowsPicture() {
    const std::string path = InCurrentFolder(*world_, kTexturePicture);
    QVERIFY(test::WriteTexturePicture(QString::fromStdString(path)));
    KeyLegendForm form(*world_);
    form.Form_Load();
    QCOMPARE(form.Picture, path);
    KeyLegendDialog dialog(form, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.palette().window().texture().isNull());
    QCOMPARE(dialog.width(), static_cast<int>(form.Width / 15));
    QVERIFY(test::KeepPicture(dialog, "ui/mainwindow/KeyLegend.png"));
    std::remove(path.c_str());
  }

  // A click on the Exit button ends the program through the model.
  void exitButtonEndsTheProgram() {
    form_->ResizeMainMenu();
    window_->Refresh();
    ClickLabel* exit = window_->Button(13);
    QCOMPARE(exit->text(), QStringLiteral("Exit"));
    QTest::mouseClick(exit, Qt::LeftButton);
    QCOMPARE(ended_, 1);
    QVERIFY(form_->Ended);
  }

  // A change of the model shows in the widgets once the skin redraws.
  void modelChangeShowsInTheWidgets() {
    form_->YearLabel.Caption = " 2023 Edition ";
    world_->game.GameInProgress = "Y";
    form_->EnableMainMenu();
    window_->Refresh();
    QCOMPARE(window_->YearLabel()->text(), QStringLiteral(" 2023 Edition "));
    QVERIFY(!window_->MenuAction("EXHIBITION")->isEnabled());
    QVERIFY(!window_->MenuAction("InternetDisconnect")->isEnabled());
    world_->game.GameInProgress = "N";
    form_->EnableMainMenu();
    window_->Refresh();
    QVERIFY(window_->MenuAction("InternetDisconnect")->isEnabled());
  }

  // The splash the load prepares shows over the window until a paint of the standings hides
  // it.
  void splashShowsUntilTheFirstPaint() {
    FixedScreen screen;
    screen.Size = {1200, 800, 15, 15};
    world_->services.Screen = &screen;
    window_->resize(1200, 800);
    window_->show();
    form_->Width = 1200 * 15;
    form_->Height = 800 * 15;
    form_->ResizeMainMenu();
    form_->LoadSplashScreen();  // 4 teams of 45 players: enough candidates for a splash
    window_->Refresh();
    QVERIFY(form_->SplashPicture.Visible);
    QWidget* splash = window_->findChild<QWidget*>(QStringLiteral("SplashPicture"));
    QVERIFY(splash != nullptr);
    QVERIFY(splash->isVisible());
    const char* tmp = std::getenv("TF_TEST_TMP");
    window_->grab().save(QString::fromUtf8(tmp != nullptr ? tmp : ".") + QStringLiteral("/Splash.png"));
    form_->Form_Activate();  // its reload paints the standings
    QVERIFY(!splash->isVisible());
    world_->services.Screen = &world_->services.HeadlessScreen;
  }

  // The standings the model paints are what the panel draws.
  void standingsReachThePanel() {
    form_->Form_Activate();
    window_->Refresh();
    QCOMPARE(static_cast<int>(window_->StandingsPanel()->Labels().size()), form_->SlabCount);
    QVERIFY(form_->SlabCount > 0);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Kavrel! RA Zivareda"));
  }

  // A click on a painted label of either panel reaches the model with that label's kind and
  // number: a team line opens the team's roster, a leader row the player's card.
  void aClickOnAPaintedLabelReachesTheModel() {
    int rosterTeam = 0;
    int cardSlot = 0;
    world_->services.Windows.Register(FormId::ROSTERFORM, [&](World& w) { rosterTeam = w.sides[1].SideTeamNumber; });
    world_->services.Windows.Register(FormId::PLAYERFORM, [&](World& w) { cardSlot = w.windows.SelectedPlayer; });
    form_->RefreshAvailability();
    window_->resize(1200, 800);
    window_->show();
    form_->Width = 1200 * 15;
    form_->Height = 800 * 15;
    form_->Form_Activate();
    window_->Refresh();
    auto clickLabel = [](LabelPanel* panel, const LabelScene& scene, std::size_t i) {
      const Control& c = scene.Labels[i].Look;
      const TwipScale scale = TwipScale::Fit(scene.Width, scene.Height, panel->size());
      QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, scale.Rect(c).center());
    };
    // The leader of the snapshot's first table (its title is label 1): a player. The card
    // keeps the activation after it from reloading, so the scenes stay.
    const LabelScene& leaders = form_->LeaderScene;
    QVERIFY(leaders.Labels.size() > 2);
    QCOMPARE(leaders.Labels[2].Kind, 2);
    const long n = leaders.Labels[2].Number;
    QVERIFY(n >= 1 && n <= form_->News.Players.LeaguePlayerCount);
    clickLabel(window_->LeaderPanel(), leaders, 2);
    QCOMPARE(cardSlot, form_->News.Players.LeaguePlayerSlot[static_cast<std::size_t>(n)]);
    // The first team line of the standings (the header's six labels come first).
    const LabelScene& standings = form_->StandingsScene;
    QVERIFY(standings.Labels.size() > 6);
    QCOMPARE(standings.Labels[6].Kind, 1);
    const int team = static_cast<int>(standings.Labels[6].Number);
    clickLabel(window_->StandingsPanel(), standings, 6);
    QCOMPARE(rosterTeam, team);
  }

  // After a report (a modal window) closes, the keys a person presses change no data: the
  // focus is not on the recent seasons' list, where an arrow key or Page Down switched the
  // league without a word.
  void keysAfterAReportSwitchNoLeague() {
    int switched = 0;
    world_->services.Windows.Register(ProcId::RecentLeagueSwitch, [&](World&, const std::string&) { ++switched; });
    window_->resize(1200, 800);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->Refresh();
    // Three recent seasons in the list (the fixture's data tree knows one).
    QComboBox* recent = window_->RecentLeagues();
    recent->clear();
    recent->addItems({QStringLiteral("FB Fiction League"), QStringLiteral("FB Another League"), QStringLiteral("FB Third League")});
    recent->setCurrentIndex(0);
    QDialog report(window_.get());
    QTimer::singleShot(0, &report, &QDialog::accept);
    report.exec();
    // The widget the window gives the keys to once it is active again.
    QWidget* focus = window_->focusWidget();
    QVERIFY(focus != recent);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(focus != nullptr ? focus : window_.get(), &press);
    }
    QCOMPARE(switched, 0);
    QCOMPARE(recent->currentIndex(), 0);
    // The list is still the mouse's: a choice from it switches the league.
    recent->setCurrentIndex(1);
    Q_EMIT recent->activated(1);
    QCOMPARE(switched, 1);
  }

  // The games lists' week column shows a two-digit week whole ("Week 17", not "Week..."),
  // whatever the font makes of the column's fifth of the grid (here a narrow grid, whose fifth
  // holds no week's text).
  void theGamesListsShowTwoDigitWeeksWhole() {
    window_->resize(1200, 800);
    window_->show();
    form_->Width = 1200 * 15;
    form_->Height = 800 * 15;
    form_->Form_Activate();
    for (Control* grid : {&form_->RecentGamesGrid, &form_->UpcomingGamesGrid}) {
      grid->Visible = true;
      grid->Width = 3600;
      grid->Height = 1500;
      grid->FontSize = 8;
    }
    form_->UpcomingGamesGrid.Left = form_->Picture1.Width * 0.51;
    form_->RecentGamesRows = {{"Week 17", " Tulsa 24 Denver 17"}, {"Week  9", " Reno 3 Omaha 0"}};
    form_->UpcomingGamesRows = {{"Week 18", " Tulsa (9-7) @ Reno (8-8)"}};
    window_->Refresh();
    for (QTableWidget* grid : {window_->RecentGames(), window_->UpcomingGames()}) {
      const QString week = grid->item(0, 0)->text();
      // What the view itself needs to show the column's texts whole.
      const int needed = static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(0);
      QVERIFY(needed > grid->fontMetrics().horizontalAdvance(week));
      QVERIFY2(grid->columnWidth(0) >= needed, qPrintable(QStringLiteral("%1: column %2 px, text %3 px")
                                                              .arg(week)
                                                              .arg(grid->columnWidth(0))
                                                              .arg(needed)));
      QVERIFY(grid->columnWidth(0) + grid->columnWidth(1) <= grid->viewport()->width());
    }
    const char* tmp = std::getenv("TF_TEST_TMP");
    window_->grab().save(QString::fromUtf8(tmp != nullptr ? tmp : ".") + QStringLiteral("/MainWindow-games-lists.png"));
  }

  // The recent seasons' box shows the active league's name whole (a copy of the league, named
  // like it with "Backup" after it, was cut to "~/...FB Fiction LeagueE"), from the right edge
  // the layout gives it; a name longer than the leader panel above it makes the box as wide as
  // that panel, and its list shows every name whole.
  void recentSeasonsShowTheLeaguesNameWhole() {
    window_->resize(1600, 1000);
    window_->show();
    form_->Width = 1600 * 15;
    form_->Height = 1000 * 15;
    form_->ResizeMainMenu();
    QComboBox* recent = window_->RecentLeagues();
    const auto textRoom = [recent] {
      QStyleOptionComboBox option;
      option.initFrom(recent);
      return recent->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, recent).width();
    };
    form_->RecentList.Items = {"~/...FB/"};
    form_->RecentList.ListIndex = 0;
    window_->Refresh();
    const QRect laidOut = recent->geometry();
    const QString longName = QStringLiteral("~/...A Season Folder Named At Far Greater Length Than The Leader Panel Above The Box Holds, "
                                                 "Even On A Screen As Wide As This One Is/");
    for (const QString& name : {QStringLiteral("~/...FB Fiction LeagueBackup/"), longName}) {
      form_->RecentList.Items = {FromQt(name), "~/...FB Fiction League/"};
      form_->RecentList.ListIndex = 0;
      window_->Refresh();
      QCOMPARE(recent->currentText(), name);
      QCOMPARE(recent->geometry().right(), laidOut.right());
      QCOMPARE(recent->geometry().top(), laidOut.top());
      if (name == longName) {
        QCOMPARE(recent->width(), window_->LeaderPanel()->width());
      } else {
        QVERIFY(recent->width() > laidOut.width());
        QVERIFY2(textRoom() >= recent->fontMetrics().horizontalAdvance(name),
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(textRoom()).arg(recent->fontMetrics().horizontalAdvance(name))));
      }
      QVERIFY(recent->view()->minimumWidth() >= recent->fontMetrics().horizontalAdvance(name));
    }
    const char* tmp = std::getenv("TF_TEST_TMP");
    window_->grab().save(QString::fromUtf8(tmp != nullptr ? tmp : ".") + QStringLiteral("/MainWindow-recent-seasons.png"));
  }

 private:
  std::unique_ptr<MainMenuForm> form_;
  std::unique_ptr<MainWindow> window_;
  int ended_ = 0;
  int legendShown_ = 0;
};

}  // namespace tf

QTEST_MAIN(tf::MainWindowBinding)
#include "BindingTest.moc"
