// The roster window's skin on the offscreen platform: the window of a fixture team opened as
// the program opens it, a heading click of the roster grid sorting the model's grid and the
// view showing the sorted rows, a page change from the tab strip, and a picture of every
// page kept in the build folder.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QtTest>

#include "data/Schedule.h"
#include "draft/NewDraftLeague.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "platform/QtText.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/lineups/LineupWindows.h"
#include "ui/roster/EditPlayerYearWindow.h"
#include "ui/roster/EditRosterWindow.h"
#include "ui/roster/ModifyPlayerWindow.h"
#include "ui/roster/ImportPlayerWindow.h"
#include "ui/roster/RosterLineupPanel.h"
#include "ui/roster/RosterWindow.h"
#include "ui/roster/TradeWindow.h"
#include "ui/common/FormDialog.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {
namespace {

// A team as its files hold it now, loaded into side 3 (a scratch side).
const Side& TeamOnDisk(World& w, int team) {
  w.scratch.LoopSide = 3;
  w.scratch.TeamNumber = team;
  w.sides[3].SideTeamNumber = team;
  LoadTeam(w);
  return w.sides[3];
}

struct OpenRoster {
  OpenRoster() {
    World& w = *W;
    w.services.Prompt = &Prompter;
    LoadSetup(w);
    w.program.BBsetup.RosterTipShown = 99;
    w.program.BBsetup.RosterShowValue = 1;
    LoadLeague(w);
    LoadSchedule(w);
    w.scratch.TeamNumber = 2;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = 2;
    LoadTeam(w);
    Form.Form_Load();
    Form.Form_Activate();
    Dialog.Refresh();
    Dialog.show();
  }
  test::LeagueFixture League;
  std::unique_ptr<World> W = League.MakeWorld();
  ScriptedPrompter Prompter;
  RosterForm Form{*W};
  RosterDialog Dialog{Form, Prompter};
};

QAction* MenuAction(QWidget& dialog, const QString& text) {
  for (QAction* action : dialog.findChildren<QAction*>())
    if (action->text() == text) return action;
  return nullptr;
}

// The roster grid of an open window as a person meets it: the rows drawn marked, the player a
// row shows, a row's middle, and a person's double click on a row (a click, then the second
// press and the double click as the window system sends them); the cards it opens are noted.
struct ShownRosterGrid {
  explicit ShownRosterGrid(OpenRoster& open)
      : Table(open.Dialog.RosterGrid()->Table()), Model(Table->model()), open_(open) {
    open.W->services.Windows.Register(FormId::PLAYERFORM,
                                      [this](World& inner) { Cards.push_back(inner.scratch.PlayerIndex); });
  }
  std::vector<int> Marked() const {
    std::vector<int> rows;
    for (int r = 0; r < Model->rowCount(); ++r)
      if (Model->index(r, 4).data(Qt::BackgroundRole).isValid()) rows.push_back(r);
    return rows;
  }
  int SlotOf(int row) const { return static_cast<int>(Val(open_.Form.Grid.Cells.Cell(row + 1, 0))); }
  QPoint At(int row) const { return Table->visualRect(Model->index(row, 4)).center(); }
  void DoubleClick(int row) const {
    QWidget* grid = Table->viewport();
    QTest::mouseClick(grid, Qt::LeftButton, {}, At(row));
    QTest::mousePress(grid, Qt::LeftButton, {}, At(row));
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(At(row)), grid->mapToGlobal(QPointF(At(row))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &twice);
  }
  QTableView* Table;
  QAbstractItemModel* Model;
  std::vector<int> Cards;

 private:
  OpenRoster& open_;
};

void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// Team 2 as its roster file holds it, in side 3.
Side TeamFile(World& w) {
  w.scratch.LoopSide = 3;
  w.scratch.TeamNumber = 2;
  w.sides[3].SideTeamNumber = 2;
  LoadTeam(w);
  Side copy = w.sides[3];
  w.scratch.LoopSide = 1;
  return copy;
}

}  // namespace

class RosterWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void AHeadingClickSortsTheShownRows() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The QB page from the tab strip.
    dialog.RosterTabs()->setCurrentIndex(kTabQB);
    QCOMPARE(open.Form.ROSTERTAB.Tab, static_cast<int>(kTabQB));
    QTableView* table = dialog.RosterGrid()->Table();
    QCOMPARE(table->model()->headerData(7, Qt::Horizontal).toString(), QString(" Att"));
    QVERIFY(table->model()->rowCount() >= 2);
    // A click on " Att": descending, the page's order; the view shows the model's order.
    QHeaderView* header = table->horizontalHeader();
    const int x = header->sectionViewportPosition(7) + header->sectionSize(7) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QCOMPARE(open.Form.RosterSortColumn, 7);
    const Table& cells = open.Form.Grid.Cells;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      QCOMPARE(table->model()->index(r, 4).data().toString().toStdString(), cells.Cell(r + 1, 4));
    QVERIFY(Val(cells.Cell(1, 7)) >= Val(cells.Cell(2, 7)));
    QVERIFY(Val(cells.Cell(1, 7)) > 0);
    // Again: ascending.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QVERIFY(Val(cells.Cell(1, 7)) <= Val(cells.Cell(cells.Rows() - 1, 7)));
    QCOMPARE(table->model()->index(0, 7).data().toString().toStdString(), cells.Cell(1, 7));
  }

  // The team buttons at the right end of the display options: each click opens its window
  // for the shown team; in a game "Play Analysis" is greyed and "Modify Team" stays.
  void TheTeamButtonsOpenTheirWindows() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    std::vector<std::pair<FormId, int>> opened;
    for (FormId id : {FormId::FbModifyTeamInformation, FormId::FbGameBoard2013})
      w.services.Windows.Register(id, [&opened, id](World& inner) { opened.emplace_back(id, inner.scratch.TeamNumber); });
    open.Form.Form_Activate();
    dialog.Refresh();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* modify = dialog.ModifyTeamButton();
    QPushButton* analysis = dialog.PlayAnalysisButton();
    QCOMPARE(modify->text(), QStringLiteral("Modify Team"));
    QCOMPARE(analysis->text(), QStringLiteral("Play Analysis"));
    QVERIFY(modify->isVisible() && modify->isEnabled());
    QVERIFY(analysis->isVisible() && analysis->isEnabled());
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-TeamButtons.png"));
    QTest::mouseClick(modify, Qt::LeftButton);
    QTest::mouseClick(analysis, Qt::LeftButton);
    QCOMPARE(opened, (std::vector<std::pair<FormId, int>>{{FormId::FbModifyTeamInformation, 2},
                                                           {FormId::FbGameBoard2013, 2}}));
    QCOMPARE(w.sides[1].SideTeamNumber, 2);
    w.game.GameInProgress = "Y";
    w.game.GameKind = "L";
    open.Form.EnableLinkMenus();
    dialog.Refresh();
    QVERIFY(modify->isEnabled());
    QVERIFY(!analysis->isEnabled());
  }

  // With the league's pre-set game-day lists in use by the club, the label "Game Day Active List
  // In Use" shows whole over the roster's tabs, and a click on it opens the game-day window.
  void TheGameDayListLabelShowsAndOpensTheLists() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    int opened = 0;
    w.services.Windows.Register(FormId::FBScheduledGamesOff, [&opened](World&) { ++opened; });
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("GameDayActiveLabel"));
    QVERIFY(label != nullptr);
    QVERIFY(!label->isVisible());
    w.league.LeagueRules.PresetGameDayActives = 1;
    w.league.GamePlans[2].UseGameDayList = 1;
    open.Form.Form_Activate();
    dialog.Refresh();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Game Day Active List In Use"));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QVERIFY(label->fontMetrics().height() <= label->contentsRect().height() + 1);
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-GameDayListLabel.png"));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(opened, 1);
  }

  // The window shown through the registry activates again once a window opened over it has
  // closed and the command that opened it has ended (the Information item gives the window its
  // team number back after the team information): its coach label shows the coach the team
  // information renamed.
  void AWindowOpenedOverItActivatesItAgain() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    WindowRegistry& windows = w.services.Windows;
    std::vector<std::string> steps;
    windows.Register(FormId::FbModifyTeamInformation, [&steps](World& inner) {
      inner.sides[1].SideTeamHeader.CoachName = "New Coach";
      inner.scratch.TeamNumber = 3;
      steps.push_back("renamed");
    });
    open.Form.Form_Activate();
    dialog.Refresh();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto coachShown = [&dialog] {
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("New Coach") && label->isVisible()) return true;
      return false;
    };
    windows.Register(FormId::ROSTERFORM, [&](World&) {
      const ActivateOnReturn again(windows, FormId::ROSTERFORM, dialog, [&] {
        steps.push_back("activated on team " + std::to_string(w.scratch.TeamNumber));
        open.Form.Form_Activate();
      });
      QAction* information = MenuAction(dialog, "Information");
      QVERIFY(information != nullptr && information->isEnabled());
      information->trigger();
    });
    windows.Open(w, FormId::ROSTERFORM);
    QCOMPARE(steps, (std::vector<std::string>{"renamed", "activated on team 2"}));
    QVERIFY(coachShown());
  }

  // A person's double click on a row of the roster grid opens that player's card, though the
  // click before it redraws the grid.
  void ADoubleClickOpensThePlayersCard() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    std::vector<int> cards;
    w.services.Windows.Register(FormId::PLAYERFORM, [&cards](World& inner) { cards.push_back(inner.scratch.PlayerIndex); });
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView* table = dialog.RosterGrid()->Table();
    QVERIFY(table->model()->rowCount() >= 3);
    const QPoint at = table->visualRect(table->model()->index(2, 4)).center();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    const int slot = static_cast<int>(Val(open.Form.Grid.Cells.Cell(3, 0)));
    QCOMPARE(cards, std::vector<int>{slot});
    QCOMPARE(w.windows.SelectedPlayer, slot);
  }

  // The roster grid marks the chosen player's row and no other. A person's double click opens
  // the card (its button's release goes to the card); once the card has closed the window
  // activates again and no player is chosen: no row is marked, and Trade Player asks for one.
  // A click then marks its row black with white text, and Trade Player trades that player.
  void TheGridMarksTheChosenPlayersRowAndNoOther() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    WindowRegistry& windows = w.services.Windows;
    w.league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(w.program.EditionYear);
    ShownRosterGrid rows(open);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView* table = rows.Table;
    QAbstractItemModel* model = rows.Model;
    QVERIFY(model->rowCount() >= 4);
    auto marked = [&rows] { return rows.Marked(); };
    auto slotOf = [&rows](int row) { return rows.SlotOf(row); };
    std::vector<int>& cards = rows.Cards;
    auto tradeItem = [&dialog] {
      QAction* item = MenuAction(dialog, "Trade Player");
      return item != nullptr && item->isEnabled() ? item : nullptr;
    };
    windows.Register(FormId::ROSTERFORM, [&](World&) {
      const ActivateOnReturn again(windows, FormId::ROSTERFORM, dialog, [&open] { open.Form.Form_Activate(); });
      rows.DoubleClick(2);
    });
    windows.Open(w, FormId::ROSTERFORM);
    QCOMPARE(cards, std::vector<int>{slotOf(2)});
    QCOMPARE(w.windows.SelectedPlayer, 0);
    QCOMPARE(marked(), std::vector<int>{});
    QVERIFY(table->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-after-card.png"));
    QAction* trade = tradeItem();
    QVERIFY(trade != nullptr);
    trade->trigger();
    QVERIFY(!open.Prompter.Shown().empty());
    QCOMPARE(open.Prompter.Shown().back().Text, std::string("You must select a player to trade"));

    // A click on the fourth row: his row alone, black with white text.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(3, 4)).center());
    const int chosen = slotOf(3);
    QCOMPARE(w.windows.SelectedPlayer, chosen);
    QCOMPARE(marked(), std::vector<int>{3});
    for (int c = 2; c < model->columnCount(); ++c) {
      QCOMPARE(model->index(3, c).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
      QCOMPARE(model->index(3, c).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    }
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-chosen.png"));
    // The keyboard's Down moves the choice, and the mark with it, a row at a time.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(w.windows.SelectedPlayer, slotOf(4));
    QCOMPARE(marked(), std::vector<int>{4});
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(marked(), std::vector<int>{5});
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(w.windows.SelectedPlayer, chosen);
    QCOMPARE(marked(), std::vector<int>{3});
    QString title;
    QTimer::singleShot(0, [&title] {
      auto* window = qobject_cast<OneTeamDialog*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      title = window->windowTitle();
      window->close();
    });
    trade->trigger();
    QCOMPARE(title.toStdString(), "Choose a new team for " + RTrim(w.sides[1].Players[chosen].ShortName.Get()));
  }

  // The view keeps no mark and no press of its own, so the mark always names the player the
  // Player menu acts on. A press dragged to another row before its release is no click: it
  // chooses nobody and marks nothing (a view that selected rows left the row it was let go on
  // marked over another player's choice). A double click whose card closes, the window's
  // activation leaving no player chosen, does not press the row again afterwards (the view's own
  // handling pressed it once more, and the button's release over the grid chose that player).
  void TheViewMarksNoRowOfItsOwn() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    WindowRegistry& windows = w.services.Windows;
    ShownRosterGrid rows(open);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(rows.Model->rowCount() >= 7);
    QWidget* grid = rows.Table->viewport();
    QTest::mouseClick(grid, Qt::LeftButton, {}, rows.At(3));
    QCOMPARE(w.windows.SelectedPlayer, rows.SlotOf(3));
    QCOMPARE(rows.Marked(), std::vector<int>{3});

    QTest::mousePress(grid, Qt::LeftButton, {}, rows.At(5));
    QTest::mouseMove(grid, rows.At(6));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, rows.At(6));
    QCOMPARE(w.windows.SelectedPlayer, rows.SlotOf(3));
    QCOMPARE(rows.Marked(), std::vector<int>{3});
    QVERIFY(rows.Table->selectionModel()->selectedIndexes().isEmpty());

    windows.Register(FormId::ROSTERFORM, [&](World&) {
      const ActivateOnReturn again(windows, FormId::ROSTERFORM, dialog, [&open] { open.Form.Form_Activate(); });
      rows.DoubleClick(2);
      QCOMPARE(rows.Cards, std::vector<int>{rows.SlotOf(2)});
      QCOMPARE(w.windows.SelectedPlayer, 0);
      QTest::mouseRelease(grid, Qt::LeftButton, {}, rows.At(2));
    });
    windows.Open(w, FormId::ROSTERFORM);
    QCOMPARE(w.windows.SelectedPlayer, 0);
    QCOMPARE(rows.Marked(), std::vector<int>{});
    QVERIFY(rows.Table->selectionModel()->selectedIndexes().isEmpty());
  }

  // "Lineups" in the display options' frame opens the lineup window on the platoon the lineup
  // page shows.
  void TheLineupsButtonOpensTheLineupWindowOnThePlatoonShown() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    std::vector<int> pages;
    w.services.Windows.Register(FormId::FBLineup,
                                [&pages](World& inner) { pages.push_back(inner.windows.LineupWindowPage); });
    open.Form.Form_Activate();
    dialog.Refresh();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* lineups = dialog.findChild<QPushButton*>(QStringLiteral("BuildLineupsCommand"));
    QVERIFY(lineups != nullptr);
    QCOMPARE(lineups->text(), QStringLiteral("Lineups"));
    QVERIFY(lineups->isVisible() && lineups->isEnabled());
    // In the options frame, with the team buttons, clear of the frame's other controls.
    QWidget* frame = lineups->parentWidget();
    QCOMPARE(frame, dialog.ModifyTeamButton()->parentWidget());
    QVERIFY(frame->rect().contains(lineups->geometry()));
    for (QWidget* other : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != lineups && other->isVisible())
        QVERIFY2(!other->geometry().intersects(lineups->geometry()), qPrintable(other->objectName()));
    QVERIFY(lineups->width() >= lineups->fontMetrics().horizontalAdvance(lineups->text()));
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-LineupsButton.png"));
    dialog.PlatoonTabs()->setCurrentIndex(1);
    QTest::mouseClick(lineups, Qt::LeftButton);
    dialog.PlatoonTabs()->setCurrentIndex(2);
    QTest::mouseClick(lineups, Qt::LeftButton);
    QCOMPARE(pages, (std::vector<int>{1, 2}));
  }

  // A picture's caption: the surname over the position, each line whole, a long surname too.
  void TheStripsCaptionsAreTheSurnameOverThePosition() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    dialog.RosterTabs()->setCurrentIndex(kTabQB);
    dialog.RosterTabs()->setCurrentIndex(kTabOff);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int first = open.Form.PhotoPlayers[1];
    QVERIFY(first >= 1);
    w.sides[1].PlayerLastName[first] = "Hutchinson";
    open.Form.DisplayRosterTab();
    dialog.Refresh();
    const LabelPanel* strip = dialog.PictureStrip();
    const Control& label = strip->Labels().at(0);
    QCOMPARE(label.Caption.substr(0, label.Caption.find('\r')), std::string("Hutchinson"));
    const QImage picture = const_cast<LabelPanel*>(strip)->grab().toImage();
    const Control& box = open.Form.PlayerPhotoBox;
    const QRect rect = TwipScale::Fit(box.Width, box.Height, strip->size()).Rect(label);
    const QColor back = ToColor(label.BackColor);
    auto ink = [&](int x, int y) {
      const QColor c = picture.pixelColor(x, y);
      return std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 90;
    };
    // The caption's lines: runs of rows with ink, apart from each other.
    std::vector<std::pair<int, int>> lines;
    int left = rect.right(), right = rect.left();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      bool any = false;
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (ink(x, y)) {
          any = true;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      if (!any) continue;
      if (lines.empty() || lines.back().second != y - 1) lines.emplace_back(y, y);
      else lines.back().second = y;
    }
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-strip-captions.png"));
    QCOMPARE(lines.size(), std::size_t{2});
    // Nothing cut: the ink stays inside the caption's label.
    QVERIFY(left > rect.left());
    QVERIFY(right < rect.right());
  }

  // A player chosen on the roster grid goes to the top of the quarterback chart on the depth
  // page; Ok saves the team, and the team's files read back hold his place.
  void ADepthChartMoveIsSavedWithTheTeam() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.RosterTabs()->setCurrentIndex(kTabQB);
    // The depth page first: a redraw of the roster grid forgets the chosen player.
    dialog.MasterTabs()->setCurrentIndex(1);
    QCOMPARE(open.Form.MasterTab.Tab, 1);
    QTableView* table = dialog.RosterGrid()->Table();
    QVERIFY(table->model()->rowCount() >= 2);
    // The page's last quarterback, so that he is not already first on the chart.
    const int row = table->model()->rowCount() - 1;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 4)).center());
    const int slot = open.W->windows.SelectedPlayer;
    QCOMPARE(slot, static_cast<int>(Val(open.Form.Grid.Cells.Cell(row + 1, 0))));
    QVERIFY(slot >= 1 && slot <= kPlayersPerTeam);
    QVERIFY(open.W->sides[1].PlayerRatings[slot].DepthQB != 10);
    QTableView* chart = dialog.LineupSkin()->DepthGrid(0)->Table();
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->model()->headerData(1, Qt::Horizontal).toString(), QString("Quarterback"));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->visualRect(chart->model()->index(0, 1)).center());
    QVERIFY(open.Prompter.Shown().empty());
    QCOMPARE(static_cast<int>(open.W->sides[1].PlayerRatings[slot].DepthQB), 10);
    const std::string name = Trim(open.W->sides[1].Players[slot].FullName.Get());
    QCOMPARE(chart->model()->index(0, 1).data().toString().left(static_cast<int>(name.size())), QString::fromStdString(name));
    const QString dir = test::ShotFolder("roster");
    QVERIFY(dialog.grab().save(dir + "/Roster-DepthCharts.png"));
    // Ok saves; a new world reads the team from its files.
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text() == "&Ok") ok = button;
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    std::unique_ptr<World> fresh = open.League.MakeWorld();
    LoadLeague(*fresh);
    fresh->scratch.TeamNumber = 2;
    fresh->scratch.LoopSide = 1;
    fresh->sides[1].SideTeamNumber = 2;
    LoadTeam(*fresh);
    QCOMPARE(static_cast<int>(fresh->sides[1].PlayerRatings[slot].DepthQB), 10);
    QCOMPARE(fresh->sides[1].Players[slot].FullName.Get(), open.W->sides[1].Players[slot].FullName.Get());
  }

  // The lineup windows open from the roster window's menus over its page, each pictured and
  // closed; the Lineups page and the special-teams lists are pictured too.
  void EachLineupWindowOpensFromTheMenu() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    RegisterRosterLineupWindows(open.W->services.Windows, &dialog);
    open.Form.Form_Activate();
    dialog.Refresh();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.RosterTabs()->setCurrentIndex(kTabQB);
    const QString dir = test::ShotFolder("roster");
    QVERIFY(dialog.grab().save(dir + "/Roster-LineupsOffense.png"));
    QMenuBar* menus = dialog.findChild<QMenuBar*>();
    QVERIFY(menus != nullptr);
    auto action = [menus](const QString& name) -> QAction* {
      for (QAction* top : menus->actions())
        if (top->menu() != nullptr)
          for (QAction* item : top->menu()->actions())
            if (item->data().toString() == name) return item;
      return nullptr;
    };
    const std::pair<QString, QString> windows[] = {{"BuildLineupsMenu", "Lineups"},
                                                   {"PLAYERUSAGE", "Player Usage"},
                                                   {"SetStartingQuarterBacksMenu", "Starting Quarterbacks"},
                                                   {"ScheduleGamesOff", "Game Day Active Players"}};
    for (const auto& [name, title] : windows) {
      QAction* item = action(name);
      QVERIFY2(item != nullptr && item->isEnabled(), qPrintable(name));
      QString seen;
      QTimer::singleShot(300, [&seen, &dir, name = name] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        seen = modal->windowTitle();
        modal->grab().save(dir + "/Roster-" + name + ".png");
        if (auto* box = qobject_cast<QDialog*>(modal)) box->reject();
      });
      item->trigger();
      // The usage window names the team and the player after its own caption.
      QVERIFY2(seen == title || seen.endsWith(" " + title + ": " + seen.section(": ", 1)), qPrintable(seen));
    }
    // The special-teams lists of the lineup page.
    dialog.PlatoonTabs()->setCurrentIndex(2);
    QCOMPARE(open.Form.SSTab1.Tab, 2);
    QCOMPARE(dialog.LineupSkin()->RoleList()->count(), 14);
    QVERIFY(dialog.grab().save(dir + "/Roster-LineupsSpecialTeams.png"));
    // A game plan with one deep punt returner: its note under the role list, whole.
    open.W->league.GamePlans[2].DeepPuntReturners = 1;
    open.Form.DisplayLineupGrids();
    dialog.Refresh();
    QLabel* note = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text() == QStringLiteral("* Game Plan Is Set For Only One Deep Punt Returner.")) note = label;
    QVERIFY(note != nullptr && note->isVisible());
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
    QVERIFY(dialog.grab().save(dir + "/Roster-LineupsOneDeepPuntReturner.png"));
  }

  void EveryPageIsPictured() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = test::ShotFolder("roster");
    for (int tab = 0; tab < kRosterTabCount; ++tab) {
      dialog.RosterTabs()->setCurrentIndex(tab);
      QCOMPARE(open.Form.ROSTERTAB.Tab, tab);
      QString name = kRosterTabCaptions[static_cast<std::size_t>(tab)];
      name.replace('/', '-');
      QVERIFY(dialog.grab().save(dir + QString("/Roster-%1-%2.png").arg(tab, 2, 10, QChar('0')).arg(name)));
    }
  }

  // Player commands: a trade chosen in the trade window opened from the Player menu, the
  // roster files read back; the trade window and the statistics panels pictured.
  void ATradeFromThePlayerMenuMovesThePlayer() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = test::ShotFolder("roster");
    const std::string fullName = w.sides[1].Players[5].FullName.Get();
    w.windows.SelectedPlayer = 5;
    w.league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(w.program.EditionYear);
    open.Prompter.Expect(MsgYes);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* trade = qobject_cast<OneTeamDialog*>(QApplication::activeModalWidget());
      if (trade == nullptr) return;
      shown = true;
      trade->Divisions()->setCurrentRow(0);
      trade->Slots()->setCurrentRow(0);
      trade->grab().save(dir + "/Roster-TradeWindow.png");
      QTest::mouseClick(trade->TradeButton(), Qt::LeftButton);
      if (trade->isVisible()) trade->close();
    });
    QAction* item = nullptr;
    for (QAction* action : dialog.findChildren<QAction*>())
      if (action->text() == "Trade Player") item = action;
    QVERIFY(item != nullptr);
    QVERIFY(item->isEnabled());
    item->trigger();
    QVERIFY(shown);
    QCOMPARE(open.Prompter.Shown().size(), std::size_t{1});
    // Team 1 holds slots 1..45: the player is its slot 46; his old slot is free again.
    QCOMPARE(TeamOnDisk(w, 1).Players[46].FullName.Get(), fullName);
    QCOMPARE(static_cast<int>(TeamOnDisk(w, 1).Players[46].PlayerTeam), 1);
    QCOMPARE(static_cast<int>(TeamOnDisk(w, 2).Players[5].PlayerTeam), 0);
  }

  // A right-button press on the roster grid pops up the Player menu; its items run their
  // commands.
  void ARightButtonPressPopsUpThePlayerMenu() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView* table = dialog.RosterGrid()->Table();
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
    const QPoint at = table->visualRect(table->model()->index(2, 4)).center();
    Q_EMIT table->customContextMenuRequested(at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QVERIFY(texts.contains("View Player"));
    QVERIFY(texts.contains("Active\\Inactive"));
    QVERIFY(texts.contains("Trade Player"));
    QVERIFY(!texts.contains("Set All Players Active"));
    const QString dir = test::ShotFolder("roster");
    QPixmap picture = dialog.grab();
    {
      QPainter painter(&picture);
      painter.drawPixmap(table->viewport()->mapTo(&dialog, at), menu->grab());
    }
    QVERIFY(picture.save(dir + "/Roster-PopupMenu.png"));
    w.windows.SelectedPlayer = 5;
    const int before = w.sides[1].Players[5].InjuryStatus;
    for (QAction* action : menu->actions())
      if (action->text() == "Active\\Inactive") action->trigger();
    QCOMPARE(static_cast<int>(w.sides[1].Players[5].InjuryStatus), before == 99 ? 0 : 99);
    menu->close();
  }

  // The importer over a copy of the league in the seasons folder: a team's players listed,
  // two of them selected and imported into the lowest free slots.
  void TheImporterImportsTheSelectedPlayers() {
    OpenRoster open;
    World& w = *open.W;
    const std::string source = SeasonsFolder(w) + "Source/";
    QVERIFY(CreateFolderTree(source));
    for (const std::string& name : ListFolder(open.League.LeagueFolder()))
      ReplaceFile(source + name, ReadWholeFile(open.League.LeagueFolder() + name));
    ImportPlayerForm form(w, 2, 55);
    form.Form_Load();
    form.Form_Activate();
    ImportPlayerDialog dialog(form, open.Prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(form.Dir1.SetPath(source));
    dialog.Refresh();
    QCOMPARE(dialog.Teams()->count(), 5);
    QCOMPARE(dialog.Teams()->item(0)->text(), QString("Free Agents"));
    dialog.Teams()->setCurrentRow(1);
    QCOMPARE(dialog.Players()->count(), 45);
    dialog.Players()->item(0)->setSelected(true);
    dialog.Players()->item(2)->setSelected(true);
    const QString dir = test::ShotFolder("roster");
    QVERIFY(dialog.grab().save(dir + "/ImportPlayer.png"));
    const int team = form.ImportTeamRows[0];
    const std::string first = open.League.Player(team, static_cast<int>(form.ImportRowPlayer[0])).Player.FullName.Raw();
    open.Prompter.Expect(MsgYes);
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    QCOMPARE(open.Prompter.Shown().size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(open.Prompter.Shown()[1].Text), QString("Import Complete!"));
    QVERIFY(dialog.isVisible());
    const Side& back = TeamOnDisk(w, 2);
    QCOMPARE(back.Players[46].FullName.Raw(), first);
    QCOMPARE(static_cast<int>(back.Players[47].PlayerTeam), 2);
    // The close box does nothing; Exit closes.
    static_cast<QDialog&>(dialog).reject();
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }

  void AModifiedPlayerIsSavedAndACancelLeavesHim() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = test::ShotFolder("roster");
    w.league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(w.program.EditionYear);
    w.windows.SelectedPlayer = 5;
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<ModifyPlayerDialog*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      shown = true;
      editor->grab().save(dir + "/Roster-ModifyPlayer.png");
      Retype(editor->Box("BKRTEXT"), "1");
      Retype(editor->Box("StCoverageText"), "1");
      Retype(editor->Box("STYLETEXT"), "O");
      Retype(editor->Box("NicknameText"), "Hands");
      Retype(editor->Box("CANOTEXT"), "88");
      // Alt+L: the hidden projection tool widens the window by 1.35.
      const int narrow = editor->width();
      QShortcut* projection = editor->findChild<QShortcut*>();
      QVERIFY(projection != nullptr);
      QCOMPARE(projection->key(), QKeySequence(QStringLiteral("Alt+L")));
      Q_EMIT projection->activated();
      QCOMPARE(editor->width(), static_cast<int>(narrow * 1.35));
      editor->grab().save(dir + "/Roster-ModifyPlayer-Projection.png");
      QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
      if (editor->isVisible()) editor->close();
    });
    QAction* modify = MenuAction(dialog, "Modify Player");
    QVERIFY(modify != nullptr);
    QVERIFY(modify->isEnabled());
    modify->trigger();
    QVERIFY(shown);
    {
      const Side file = TeamFile(w);
      QCOMPARE(static_cast<int>(file.StatLines[1][5].Receptions), 88);
      QCOMPARE(file.PlayerNicknames[5], std::string("Hands"));
    }
    // Cancel, answered Yes: the file and the records stay as they were. (The save redrew the
    // grid, which chooses no player: he is chosen again.)
    QCOMPARE(w.windows.SelectedPlayer, 0);
    w.windows.SelectedPlayer = 5;
    const std::string before = w.sides[1].Players[5].FullName.Get();
    open.Prompter.Expect(MsgYes);
    shown = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<ModifyPlayerDialog*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      shown = true;
      Retype(editor->Box("FTEXT"), "Someone,Else");
      QTest::mouseClick(editor->CancelButton(), Qt::LeftButton);
      if (editor->isVisible()) editor->close();
    });
    modify->trigger();
    QVERIFY(shown);
    QCOMPARE(w.sides[1].Players[5].FullName.Get(), before);
    QCOMPARE(TeamFile(w).Players[5].FullName.Get(), before);
  }

  void ACreatedPlayerTakesTheFirstFreeSlot() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = test::ShotFolder("roster");
    w.league.LeagueRules.RulesEditionStamp = static_cast<std::int16_t>(w.program.EditionYear);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<ModifyPlayerDialog*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      shown = true;
      QCOMPARE(editor->windowTitle(), QString("Create A New Player"));
      QTest::keyClicks(editor->Box("FTEXT"), "Rookie,Ray");
      QTest::keyClicks(editor->Box("STEXT"), "Rookie");
      QTest::keyClicks(editor->Box("PDText"), "CB");
      QTest::keyClicks(editor->Box("DFPSTEXT"), "7");
      Retype(editor->Box("StCoverageText"), "2");
      editor->grab().save(dir + "/Roster-CreatePlayer.png");
      QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
      if (editor->isVisible()) editor->close();
    });
    QAction* create = MenuAction(dialog, "Create Player");
    QVERIFY(create != nullptr);
    create->trigger();
    QVERIFY(shown);
    const Side file = TeamFile(w);
    QCOMPARE(file.Players[46].FullName.Get(), std::string("Rookie,Ray"));
    QCOMPARE(static_cast<int>(file.Players[46].PlayerTeam), 2);
    QCOMPARE(static_cast<int>(file.PlayerExtras[46].PassDefense), 7);
  }

  void AnEditedRosterCellReachesTheTeamFile() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    World& w = *open.W;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = test::ShotFolder("roster");
    const int slot = static_cast<int>(Val(open.Form.Grid.Cells.Cell(1, 0)));
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<EditRosterDialog*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      shown = true;
      QTableView* table = editor->Grid()->Table();
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
      QVERIFY(editor->Editor()->isVisible());
      Retype(editor->Editor(), "321");
      QTest::keyClick(editor->Editor(), Qt::Key_Return);
      editor->grab().save(dir + "/Roster-EditRoster.png");
      QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
      if (editor->isVisible()) editor->close();
    });
    QAction* page = MenuAction(dialog, "Offense Statistics");
    QVERIFY(page != nullptr);
    page->trigger();
    QVERIFY(shown);
    QCOMPARE(static_cast<int>(TeamFile(w).StatLines[1][slot].RushAttempts), 321);
  }

  void TheYearWindowIsPictured() {
    OpenRoster open;
    EditPlayerYearForm form(*open.W);
    form.Form_Load();
    form.Form_Activate();
    EditPlayerYearDialog dialog(form, open.Prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.YearBox(), "1919");
    open.Prompter.Expect(MsgOk);
    QTest::mouseClick(dialog.EditLeagueButton(), Qt::LeftButton);
    QCOMPARE(open.Prompter.Shown().back().Text, std::string("Invalid Year!"));
    const QString dir = test::ShotFolder("roster");
    QVERIFY(dialog.grab().save(dir + "/Roster-EditPlayerYear.png"));
  }

  void StatisticsPanelsArePictured() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = test::ShotFolder("roster");
    dialog.RosterTabs()->setCurrentIndex(kTabStats);
    for (int panel = 0; panel < 3; ++panel) {
      open.Form.StatPictureList_Click(panel);
      dialog.Refresh();
      QVERIFY(open.Form.StatGrid[1].Visible);
      QVERIFY(dialog.grab().save(dir + QString("/Roster-Stats-%1.png").arg(panel)));
    }
  }

  // The Team page's grids: the area under and beside their cells in the club's colour, and no
  // scroll bar on grids whose columns fill their width. Columns are placed by their rounded
  // edges: four columns of 250 twips at 0.102 pixels a twip (25.5 pixels each) fill a grid of
  // 1000 twips to its 102 pixels, where rounding each width would ask for 104.
  void TheTeamPageGridsFitInTheClubsColour() {
    OpenRoster open;
    open.W->league.TeamMisc[2].HomeBackColor = Rgb(120, 20, 30);
    open.Form.DisplayTeam();
    RosterDialog& dialog = open.Dialog;
    dialog.RosterTabs()->setCurrentIndex(kTabTeam);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (FormGridView* view : {dialog.ScheduleGrid(), dialog.RankGrid()}) {
      QTableView* table = view->Table();
      QVERIFY(view->isVisible());
      QVERIFY(!table->horizontalScrollBar()->isVisible());
      QVERIFY(!table->verticalScrollBar()->isVisible());
      const QImage shot = view->grab().toImage();
      QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor(120, 20, 30));
      const QPoint cell = table->viewport()->mapTo(view, QPoint(table->columnViewportPosition(1) + 4, 4));
      QCOMPARE(shot.pixelColor(cell), QGuiApplication::palette().color(QPalette::Base));
    }
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-Team-colours.png"));

    FormGrid grid;
    grid.Width = 1000;
    grid.Height = 1000;
    grid.Reset(4, 4);
    grid.ColWidth = {250, 250, 250, 250};
    FormGridView view(grid, nullptr);
    TwipScale scale;
    scale.X = scale.Y = 0.102;
    view.Apply(scale);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int sum = 0;
    for (int c = 0; c < 4; ++c) sum += view.Table()->columnWidth(c);
    QCOMPARE(sum, 102);
    QVERIFY(!view.Table()->horizontalScrollBar()->isVisible());
  }

  // The History page's fixed columns (the row's number, the year, city and abbreviation) are
  // in the club's colours and stay at the grid's left edge while the figures scroll under
  // them, sideways; up and down they go with the rows.
  void TheHistoryGridKeepsItsFixedColumnsInPlace() {
    OpenRoster open;
    World& w = *open.W;
    w.program.FootballDataFolder = WithTrailingSep(JoinPath(open.League.Root(), "football"));
    QVERIFY(CreateFolderTree(w.program.FootballDataFolder));
    const TeamRecord& club = w.sides[1].SideTeamHeader;
    RecordImageBuilder file(420);
    for (int k = 0; k < 40; ++k) {
      TeamRecord t{};
      t.City = Trim(club.City.Get());
      t.Abbreviation = Trim(club.Abbreviation.Get());
      t.CoachName = "Coach " + std::to_string(k);
      t.SeasonYear = static_cast<std::int16_t>(1960 + k);
      t.Wins = static_cast<std::uint8_t>(k % 12);
      t.Losses = static_cast<std::uint8_t>(16 - k % 12);
      t.PointsFor = static_cast<std::int16_t>(250 + k);
      t.RushAtt = 450;
      t.RushYds = static_cast<std::int16_t>(1700 + k);
      t.PassAtt = 480;
      t.PassCmp = 290;
      t.PassYds = 3300;
      file.Put(k + 1, t);
    }
    ReplaceFile(w.program.FootballDataFolder + "FbEncyclopedia-Team", file.Bytes());
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.RosterTabs()->setCurrentIndex(kTabHistory);
    open.Form.HistoryGridList_Click(1);  // "Offense": 24 columns, 4 of them fixed
    dialog.Refresh();
    QCOMPARE(open.Form.HistoryGrid.Cells.Rows(), 41L);
    QTableView* table = dialog.HistoryGrid()->Table();
    QTableView* fixed = dialog.HistoryGrid()->FixedColumns();
    QVERIFY(fixed->isVisible());
    for (int c = 0; c < 24; ++c) QCOMPARE(fixed->isColumnHidden(c), c == 0 || c >= 4);
    const QColor clubBack = ToColor(open.Form.TeamButton.BackColor);
    QCOMPARE(table->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), clubBack);
    QCOMPARE(table->model()->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), ToColor(open.Form.TeamButton.ForeColor));
    QVERIFY(!table->model()->index(0, 4).data(Qt::BackgroundRole).isValid());
    QVERIFY(table->horizontalScrollBar()->maximum() > 0);
    const int fixedWidth = table->columnWidth(1) + table->columnWidth(2) + table->columnWidth(3);
    QCOMPARE(fixed->width(), fixedWidth);
    // Scrolled to the far right and down: the year stays at the left edge, beside the last
    // figures, on the row the grid shows at its top.
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    table->verticalScrollBar()->setValue(10);
    QCOMPARE(fixed->verticalScrollBar()->value(), 10);
    QCOMPARE(fixed->pos(), QPoint(table->frameWidth(), table->frameWidth()));
    QCOMPARE(fixed->columnViewportPosition(1), 0);
    QCOMPARE(fixed->indexAt(QPoint(2, 2)).row(), table->indexAt(QPoint(fixedWidth + 2, 2)).row());
    QCOMPARE(table->indexAt(QPoint(table->viewport()->width() - 2, 2)).column(), 23);
    const QImage shot = dialog.HistoryGrid()->grab().toImage();
    const int y = fixed->horizontalHeader()->height() + fixed->rowViewportPosition(10) + 9;
    QCOMPARE(shot.pixelColor(fixed->x() + table->columnWidth(1) / 2, y).rgb() & 0xffffff, clubBack.rgb() & 0xffffff);
    QVERIFY(test::KeepPicture(dialog, "roster/Roster-History-scrolled.png"));
    // A click on a fixed column's heading sorts on it: the year, ascending.
    QHeaderView* header = fixed->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
    QCOMPARE(open.Form.HistorySortColumn, 1L);
  }

  // The menu bar's Roster Tools menu reads "R&oster Tools" (one menu of that name), pictured
  // open over the window.
  void TheRosterToolsMenuIsPictured() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QMenuBar* menus = dialog.findChild<QMenuBar*>();
    QVERIFY(menus != nullptr);
    QList<QAction*> tools;
    for (QAction* top : menus->actions())
      if (top->menu() != nullptr && top->text().remove('&') == "Roster Tools") tools.push_back(top);
    QCOMPARE(tools.size(), 1);
    QCOMPARE(tools[0]->text(), QStringLiteral("R&oster Tools"));
    QMenu* menu = tools[0]->menu();
    menu->popup(dialog.mapToGlobal(menus->actionGeometry(tools[0]).bottomLeft() + menus->pos()));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QPixmap picture = dialog.grab();
    QPainter painter(&picture);
    painter.drawPixmap(dialog.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    QVERIFY(picture.save(test::ShotFolder("roster") + "/Roster-RosterToolsMenu.png"));
    menu->hide();
  }
};

}  // namespace tf

QTEST_MAIN(tf::RosterWindowTest)
#include "RosterWindowTest.moc"
