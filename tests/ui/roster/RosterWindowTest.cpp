// The roster window's skin on the offscreen platform: the window of a fixture team opened as
// the program opens it, a heading click of the roster grid sorting the model's grid and the
// view showing the sorted rows, a page change from the tab strip, and a picture of every
// page kept in the build folder.

#include <QDir>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "support/Numbers.h"
#include "ui/roster/RosterWindow.h"

namespace tf {
namespace {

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

  void EveryPageIsPictured() {
    OpenRoster open;
    RosterDialog& dialog = open.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dir = qEnvironmentVariable("TF_SCREENSHOT_DIR", ".") + "/roster";
    QDir().mkpath(dir);
    for (int tab = 0; tab < kRosterTabCount; ++tab) {
      dialog.RosterTabs()->setCurrentIndex(tab);
      QCOMPARE(open.Form.ROSTERTAB.Tab, tab);
      QString name = kRosterTabCaptions[static_cast<std::size_t>(tab)];
      name.replace('/', '-');
      QVERIFY(dialog.grab().save(dir + QString("/Roster-%1-%2.png").arg(tab, 2, 10, QChar('0')).arg(name)));
    }
  }
};

}  // namespace tf

QTEST_MAIN(tf::RosterWindowTest)
#include "RosterWindowTest.moc"
