// The skins of the team list and the windows it opens, the league tools and the mod tools on
// the offscreen platform, over a small fixture league: a press on a team box reaches the form
// model (the per-slot menu pops up on the right button), the menus carry the form's items, a
// drag in the move window moves a team, a check box and a multi-selection reach their models.
// Pictures of the windows are kept in the build folder to be looked at.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "data/DataFolders.h"
#include "data/TeamFiles.h"
#include "support/Paths.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/teamadmin/TeamAdminSkins.h"

namespace tf {

class TeamListWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 public:
  TeamListWindowsTest() : QtWorldFixture({.Teams = 6, .PlayersPerTeam = 20, .Seed = 9}) {}

 private:
  std::unique_ptr<World> Open() {
    auto w = OpenWorld();
    CreateDataFolders(*w);
    SetPlayerPhotoFolder(*w);
    w->program.BBsetup.TeamListTipEdition = kEditionYear;
    w->program.BBsetup.ModToolsInfoShown = 199;
    return w;
  }

 private Q_SLOTS:
  void teamBoxesOpenTheRosterAndThePerSlotMenu() {
    auto w = Open();
    int rosters = 0;
    w->services.Windows.Register(FormId::ROSTERFORM, [&rosters](World&) { ++rosters; });
    TeamListForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TeamListDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(test::KeepPicture(dialog, "teamadmin-team-list.png"));
    // The menus are the form's, their items enabled as the program has their windows.
    QStringList tops;
    for (QAction* menu : dialog.MenuBar()->actions()) tops << menu->text();
    QCOMPARE(tops, (QStringList{"&Teams", "&League", "&Players"}));
    // A left press on the first team's box opens its roster once.
    TeamBoxPanel* boxes = dialog.Boxes();
    const int first = 1;
    const TwipScale scale = TwipScale::Fit(form.Width, form.Height, boxes->size());
    const QPoint at = scale.Rect(form.TeamLabelShape[first]).center();
    QCOMPARE(boxes->LabelAt(at), first);
    QTest::mouseClick(boxes, Qt::LeftButton, {}, at);
    QCOMPARE(rosters, 1);
    QCOMPARE(w->scratch.TeamNumber, 0);  // the list activated again afterwards
    // A right press sets the slot and pops the per-slot menu up.
    bool popped = false;
    QTimer::singleShot(100, [&popped, &dialog] {
      popped = dialog.SingleTeams()->isVisible();
      dialog.SingleTeams()->close();
    });
    QTest::mouseClick(boxes, Qt::RightButton, {}, at);
    QVERIFY(popped);
    QCOMPARE(w->scratch.TeamNumber, form.LabelTeamSlot[first]);
    QCOMPARE(dialog.SingleTeams()->actions().size(), 5);
  }

  void aDragInTheMoveWindowMovesATeam() {
    auto w = Open();
    MoveTeamsForm form(*w, 0);
    form.Form_Load();
    form.Form_Activate();
    MoveTeamsDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* rows = dialog.Rows();
    QCOMPARE(rows->count(), kMaxTeams);
    const std::string city = w->league.CityNames[2];
    rows->scrollToItem(rows->item(1));
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
    rows->scrollToItem(rows->item(8));
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(8)).center());
    QCOMPARE(ReadCityName(*w, 9), city);
    QCOMPARE(ReadCityName(*w, 2), std::string());
    QVERIFY(test::KeepPicture(dialog, "teamadmin-move-teams.png"));
  }

  // The organiser: a press on a grid row picks its slot before the click loads it, a click on
  // the team or the nickname label opens the roster as "View Roster" does, and a repaint
  // empties the calling context (not while one of its commands has a window open over it).
  void theOrganisersRowsLabelsAndRepaint() {
    auto w = Open();
    std::vector<std::string> contexts;
    w->services.Windows.Register(FormId::ROSTERFORM, [&contexts](World& world) { contexts.push_back(world.game.CallingContext); });
    OrganizerForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    OrganizerDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* grid = qobject_cast<QAbstractItemView*>(dialog.WidgetOf(&form.TeamList[1]));
    QVERIFY(grid != nullptr);
    const QRect row = grid->visualRect(grid->model()->index(0, 0));  // slot 1
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(w->scratch.TeamNumber, 1);
    QVERIFY(!form.TeamFrame.Visible);  // the press alone loads nothing
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(form.TeamFrame.Visible);
    dialog.Refresh();
    for (const Control* label : {&form.TeamLabel, &form.NickNameLabel}) {
      auto* shown = qobject_cast<QLabel*>(dialog.WidgetOf(label));
      QVERIFY(shown != nullptr && shown->isVisible());
      QTest::mouseClick(shown, Qt::LeftButton);
    }
    QCOMPARE(contexts, (std::vector<std::string>{"ROSTER", "ROSTER"}));
    w->game.CallingContext = "ROSTER";
    dialog.repaint();
    QCOMPARE(w->game.CallingContext, std::string());
    QVERIFY(test::KeepPicture(dialog, "teamadmin-organiser.png"));
  }

  void leagueToolsAndModToolsReachTheirModels() {
    auto w = Open();
    LeagueToolsForm tools(*w);
    tools.Form_Load();
    tools.Form_Activate();
    {
      LeagueToolsDialog dialog(tools, prompter_);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      auto* reset = qobject_cast<QCheckBox*>(dialog.WidgetOf(&tools.RESETCheck));
      QVERIFY(reset != nullptr);
      reset->click();
      QVERIFY(tools.RESETCheck.Checked);
      QVERIFY(test::KeepPicture(dialog, "teamadmin-league-tools.png"));
      dialog.ButtonOf(tools.Command1)->click();  // Cancel
      QVERIFY(!tools.Visible);
    }
    ModToolsForm mods(*w);
    mods.Form_Load();
    mods.Form_Activate();
    ModToolsDialog dialog(mods, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* teams = qobject_cast<QListWidget*>(dialog.WidgetOf(&mods.TeamList));
    QVERIFY(teams != nullptr);
    QCOMPARE(teams->count(), 6);
    teams->item(2)->setSelected(true);
    QCOMPARE(mods.TeamList.SelectedCount(), 1);
    QCOMPARE(mods.SelectedTeamCount, 1);
    QVERIFY(test::KeepPicture(dialog, "teamadmin-mod-tools.png"));
  }
};

}  // namespace tf

QTEST_MAIN(tf::TeamListWindowsTest)
#include "TeamListWindowsTest.moc"
