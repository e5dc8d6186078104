// The draft window's skin on the offscreen platform: the list shows the pool in a fixed-pitch
// face, a press on a row selects its agent, the right button offers his deletion, typing in a
// filter and choosing a sort reach the form, the draft options are stored, and the order and
// general-managers windows bind their choices. Pictures of the windows are kept.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>
#include <vector>

#include "data/DraftLog.h"
#include "data/PlayerFiles.h"
#include "support/RecordIO.h"
#include "ui/common/GridView.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/common/WindowPlacement.h"
#include "ui/draft/DraftRoomWindows.h"

namespace tf {
namespace {

// A pool of six quarterbacks and six running backs, each named for his number.
void WriteSmallPool(const World& w) {
  RecordImageBuilder pool(kRosterRecordLength);
  RecordImageBuilder usage(kRosterRecordLength);
  for (long n = 1; n <= 12; ++n) {
    PlayerBlock b;
    b.Player.PlayerTeam = 255;
    b.Player.LeagueCode = 1;
    b.Player.FullName.Set((n % 2 == 0 ? "Runner" : "Passer") + std::to_string(n) + ",Agent");
    b.Player.ShortName.Set("Agent" + std::to_string(n));
    b.Player.Age = static_cast<int>(22 + n);
    b.Player.OffPosition.Set(n % 2 == 0 ? "RB" : "QB");
    b.Player.Salary = 500 + static_cast<int>(n);
    b.Line1.SeasonYearCode = 2021 - 1850;
    b.Line1.Games = 16;
    b.Line1.RushAttempts = static_cast<int>(20 * n);
    b.Line1.RushYards = static_cast<int>(90 * n);
    b.Line1.PassAttempts = n % 2 == 0 ? 0 : static_cast<int>(100 + 20 * n);
    b.Line1.Completions = n % 2 == 0 ? 0 : static_cast<int>(60 + 12 * n);
    b.Line1.PassingYards = n % 2 == 0 ? 0 : static_cast<int>(700 + 150 * n);
    b.Ratings.Durability = 8;
    b.Ratings.SalaryMarker = 3;
    b.Ratings.UsageClass = 100;
    pool.Put(7 * n - 6, b.Player);
    pool.Put(7 * n - 5, b.Line1);
    pool.Put(7 * n - 4, b.Line2);
    pool.Put(7 * n - 3, b.PassingSplits);
    pool.Put(7 * n - 2, b.RushReceiveSplits);
    pool.Put(7 * n - 1, b.Extra);
    pool.Put(7 * n, b.Ratings);
    usage.Put(n, b.Usage);
  }
  ReplaceFile(w.program.LeagueFolder + "AGENTS", pool.Bytes());
  ReplaceFile(w.program.LeagueFolder + "AGENTS-II", usage.Bytes());
}

// A window the draft window opens over, with a menu bar of these items, shown where the routes
// place it. The main window owns the windows shown over it.
struct MenuWindow {
  QWidget* Window = nullptr;
  QMenuBar* Bar = nullptr;
  QRect ItemsOnScreen() const {
    QRect items;
    for (QAction* a : Bar->actions()) items |= QRect(Bar->mapToGlobal(Bar->actionGeometry(a).topLeft()), Bar->actionGeometry(a).size());
    return items;
  }
};

MenuWindow ShowMenuWindow(QWidget* window, QMenuBar* bar, const QStringList& menus, const QRect& at) {
  for (const QString& menu : menus) bar->addMenu(menu);
  window->setGeometry(at);
  window->show();
  bar->setGeometry(0, 0, at.width(), bar->sizeHint().height());
  if (!QTest::qWaitForWindowExposed(window)) qWarning("a window under the draft window was not shown");
  return {window, bar};
}

MenuWindow ShowMenuDialog(QWidget* parent, const QStringList& menus, const QRect& at) {
  auto* dialog = new QDialog(parent);
  return ShowMenuWindow(dialog, new QMenuBar(dialog), menus, at);
}

QRadioButton* OptionOf(QWidget& window, const QString& caption) {
  for (auto* option : window.findChildren<QRadioButton*>())
    if (option->text() == caption) return option;
  return nullptr;
}

}  // namespace

class DraftRoomBinding : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 public:
  DraftRoomBinding() : QtWorldFixture({.Teams = 4, .PlayersPerTeam = 40}) {}

 private Q_SLOTS:
  void TheDraftWindowBindsItsListAndOptions() {
    auto w = OpenWorld();
    WriteSmallPool(*w);
    LoadDraftLog(*w);
    DraftForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    DraftDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kavrel! RA Zivareda Draft"));
    GridView* grid = dialog.Players();
    // The first group, quarterbacks, by rating: six rows under the header.
    QCOMPARE(grid->model()->rowCount(), 7);
    QVERIFY(grid->font().fixedPitch() || grid->font().styleHint() == QFont::Monospace);
    QVERIFY(test::KeepPicture(dialog, "ui/draft/DraftWindow.png"));

    // A press on row 1 selects its agent and shows him in the player frame.
    const QRect row1 = grid->visualRect(grid->model()->index(1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row1.center());
    const long chosen = form.List.AgentOfRow(1);
    QVERIFY(chosen > 0);
    QCOMPARE(w->windows.SelectedPlayer, static_cast<int>(chosen));
    QCOMPARE(form.PlayerFrame.Caption, form.Pool.Agent(chosen).Player.FullName.Get());
    // A person's double click shows him on the player card, though the press before it redrew
    // the list (and so made the view forget the row it pressed).
    std::string carded;
    w->services.Windows.Register(FormId::PLAYERFORM, [&carded](World& world) {
      carded = world.CurrentSide().Players[world.scratch.PlayerIndex].FullName.Get();
    });
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row1.center());
    QCOMPARE(carded, form.Pool.Agent(chosen).Player.FullName.Get());
    QCOMPARE(w->windows.SelectedPlayer, static_cast<int>(chosen));
    // The right button asks for his deletion; No keeps him.
    prompter_.Expect(MsgNo);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, row1.center());
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, row1.center());
    QCOMPARE(prompter_.Shown().back().Text, "Delete " + form.Pool.Agent(chosen).Player.FullName.Get() + "?");
    QCOMPARE(form.Pool.Agent(chosen).Player.PlayerTeam, kAvailableAgent);

    // The sort list and a filter reach the form and rebuild the list.
    const auto sorts = dialog.findChildren<QComboBox*>();
    QComboBox* sortList = nullptr;
    for (auto* combo : sorts)
      if (combo->findText(QStringLiteral("Alphabetical")) >= 0) sortList = combo;
    QVERIFY(sortList);
    sortList->setCurrentIndex(0);
    Q_EMIT sortList->activated(0);
    QCOMPARE(form.DraftSortChoice, 1);
    QCOMPARE(form.Grid.TextMatrix(1, 0).substr(0, 8), std::string("Passer1,"));
    QLineEdit* search = nullptr;
    for (auto* edit : dialog.findChildren<QLineEdit*>())
      if (edit->geometry().topLeft().y() < grid->geometry().top() && search == nullptr) search = edit;
    QVERIFY(search);
    QTest::keyClicks(search, QStringLiteral("Passer1"));
    QCOMPARE(form.SearchText.Caption, std::string("Passer1"));
    QCOMPARE(form.Grid.Rows(), 3);  // Passer1 and Passer11

    // "Round-By-Round" is stored in the log and turns the buttons.
    QRadioButton* rounds = OptionOf(dialog, QStringLiteral("Round-By-Round"));
    QVERIFY(rounds);
    rounds->click();
    QCOMPARE(w->league.DraftLogState.DraftMode, 2);
    QVERIFY(!form.DraftCommand.Enabled);
    QVERIFY(form.ContinueCommand.Enabled);
    dialog.close();
  }

  // The routes into the draft window, by the windows under it as the program places them on a
  // screen of 1600 x 1000: the main window over the whole screen; the team list (its "Free
  // Agents") at 30, 30; a roster window below the menu of the window under it, over the main
  // window (its "Draft Players") or over the team list (a team of the team list, then "Roster
  // Tools > Draft Players").
  void TheDraftWindowShowsWholeByEveryRoute_data() {
    QTest::addColumn<bool>("teamList");
    QTest::addColumn<bool>("roster");
    QTest::newRow("the main window's Draft menu") << false << false;
    QTest::newRow("the team list's Free Agents") << true << false;
    QTest::newRow("the roster window's Draft Players") << false << true;
    QTest::newRow("a team of the team list, Roster Tools > Draft Players") << true << true;
  }

  // The window is 96 in 100 of the screen's height. By every route it shows whole: from the top
  // to the bottom of the screen, clear of the menus of the windows under it, its last row (the
  // hint, the count of players available and "Opening Screen") inside it and below the list.
  void TheDraftWindowShowsWholeByEveryRoute() {
    QFETCH(bool, teamList);
    QFETCH(bool, roster);
    KeepWindowsClearOfMenus(*qApp);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1600, 1000));
    auto w = OpenWorld();
    screen_.Size.WidthPixels = screen.width();
    screen_.Size.HeightPixels = screen.height();
    w->program.ScreenAspectRatio = static_cast<double>(screen.width()) / screen.height();
    LoadDraftLog(*w);
    QMainWindow main;
    std::vector<MenuWindow> under;
    under.push_back(ShowMenuWindow(&main, main.menuBar(), {"Play", "Organize", "Draft", "Reports", "Internet", "Import", "Export",
                                             "Utilities", "Setup", "Install", "User Mods", "Help"},
                                   screen));
    if (teamList) under.push_back(ShowMenuDialog(under.back().Window, {"Teams", "League", "Players"}, {30, 30, 1520, 860}));
    if (roster) {
      const QRect items = under.back().ItemsOnScreen();
      under.push_back(ShowMenuDialog(under.back().Window,
                                     {"File", "Player", "Reports", "Help", "Coach", "Roster Tools", "Lineups", "Edit Roster", "Team"},
                                     {70, items.bottom() + 1, 1440, 890}));
    }
    DraftForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    DraftDialog dialog(form, prompter_, under.back().Window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(screen.contains(dialog.frameGeometry()));
    for (const MenuWindow& m : under) QVERIFY(dialog.geometry().top() > m.ItemsOnScreen().bottom());
    const Control* lastRow[] = {&form.Label7, &form.AvailableLabel, &form.OpeningCheck};
    for (const Control* last : lastRow) {
      const QWidget* widget = dialog.WidgetOf(last);
      QVERIFY(widget != nullptr);
      QVERIFY(dialog.rect().contains(widget->geometry()));
      // The list stands above it, not over it.
      QVERIFY(dialog.Players()->geometry().bottom() < widget->geometry().top());
    }
    dialog.close();
  }

  void TheOrderAndTheGeneralManagersBindTheirChoices() {
    auto w = OpenWorld();
    LoadDraftLog(*w);
    DraftOrderForm order(*w);
    order.Form_Load();
    order.Form_Activate();
    {
      DraftOrderDialog dialog(order, prompter_);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QComboBox* roundsList = nullptr;
      for (auto* combo : dialog.findChildren<QComboBox*>())
        if (combo->count() == kDraftRounds) roundsList = combo;
      QVERIFY(roundsList);
      roundsList->setCurrentIndex(2);
      Q_EMIT roundsList->activated(2);
      QCOMPARE(static_cast<int>(w->league.DraftLogState.DraftRounds), 3);
      OptionOf(dialog, QStringLiteral("Loop"))->click();
      QCOMPARE(static_cast<int>(w->league.DraftLogState.OrderStyle), 1);
      prompter_.Expect(MsgYes);
      order.SetRandomDraftOrder_Click();
      dialog.Refresh();
      QVERIFY(test::KeepPicture(dialog, "ui/draft/DraftOrder.png"));
    }
    GeneralManagersForm managers(*w);
    managers.Form_Load();
    managers.Form_Activate();
    GeneralManagersDialog dialog(managers, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    OptionOf(dialog, QStringLiteral("Computer"))->click();
    QCOMPARE(static_cast<int>(w->league.DraftLogState.GeneralManagerKinds[managers.DraftOrderTeam]), 1);
    QVERIFY(test::KeepPicture(dialog, "ui/draft/GeneralManagers.png"));
  }
};

}  // namespace tf

// The windows stand on a screen of 1600 x 1000 pixels, where the draft window is narrower than
// the screen and so covers only some of the menus under it.
int main(int argc, char** argv) {
  QTemporaryFile screens(qEnvironmentVariable("TF_TEST_TMP", QDir::tempPath()) + QStringLiteral("/tf-draft-screen-XXXXXX.json"));
  if (!screens.open()) return 1;
  screens.write(R"({"screens": [{"name": "draft", "x": 0, "y": 0, "width": 1600, "height": 1000}]})");
  screens.flush();
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.fileName().toLocal8Bit());
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  tf::DraftRoomBinding test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "DraftRoomWindowsTest.moc"
