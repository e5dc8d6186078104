// The coach files' windows and the names editor under Qt Test on the offscreen platform: each
// window's main path from its widgets to its form model, with a picture of each window kept
// in the build folder.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "lineupwindows/GamePlanWindow.h"
#include "model/Windows.h"
#include "rosterwindow/EditPlayerNames.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/ListBinding.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/exchange/CoachWindows.h"
#include "ui/gameplan/GamePlanWindow.h"
#include "ui/roster/EditPlayerNamesWindow.h"

namespace tf {

// Tests run on a world that is rebuilt for every slot, so files written or deleted by one test
// don't reach the next. The private base supplies world_ and prompter_, which the forms and
// dialogs share: a form works on the world, its dialog sends messages to the prompter, and the
// tests read the latest one with Shown().back().
class CoachWindows : public QObject, private test::FreshWorldFixture {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls init before and cleanup after each test slot, by name. The date is set to a
  // constant so that nothing taking its date from this field changes with the day of the run.
  void init() {
    MakeFreshWorld();
    LoadSetup(*world_);
    LoadLeague(*world_);
    LoadRules(*world_);
    world_->completion.FixedGameDate = "03-03-2023";
  }
  void cleanup() { DropFreshWorld(); }

  void exportCoachesMarksTeamsAndExports() {
    World& w = *world_;
    ExportCoachesForm form(w);
    // Takes the place of the window that asks for a folder: it only fills in CoachExportFolder,
    // the same field the real window sets in the next test. It has to be in place before Export is
    // clicked.
    form.ShowExportOneCoach = [&w] { w.windows.CoachExportFolder = w.program.LeagueFolder; };
    form.Form_Load();
    form.Form_Activate();
    ExportCoachesDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Teams()->count(), 4);
    // List rows count from zero and teams from one, so row 2 is team 3, whose file is looked for
    // after the export. The double-click marks the row with a leading star.
    test::DoubleClick(dialog.Teams(), 2);
    QVERIFY(dialog.Teams()->item(2)->text().startsWith(QLatin1Char('*')));
    QVERIFY(test::KeepPicture(dialog, "ui/coach-files/ExportCoaches.png", 50));
    QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(FileExists(JoinPath(w.program.LeagueFolder, CoachFileNameFor(w, 3))));
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QStringLiteral("Finished Exporting Coaches!"));
  }

  void exportCoachTakesTheHighlightedFolder() {
    World& w = *world_;
    ExportOneCoachForm form(w);
    form.Form_Load();
    form.Form_Activate();
    ExportOneCoachDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(test::KeepPicture(dialog, "ui/coach-files/ExportCoach.png", 50));
    QTest::mouseClick(dialog.HighlightButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    // The result carries a trailing separator whether or not LeagueFolder does, so the expected
    // path is normalised the same way. Nothing was selected by hand: the league's own folder is
    // the one highlighted on opening.
    QCOMPARE(QString::fromStdString(w.windows.CoachExportFolder),
             QString::fromStdString(WithTrailingSep(w.program.LeagueFolder)));
  }

  void importCoachesDoubleClickImportsTheFile() {
    World& w = *world_;
    // The team, the side and the side's team number are set together before LoadTeam and
    // LoadSideLineups fill side 1; the export further down works from that loaded side.
    w.scratch.TeamNumber = 2;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = 2;
    LoadTeam(w);
    LoadSideLineups(w);
    w.sides[1].Punter = 25;
    // The export folder must be set before ExportOneCoach writes there. The call returns the bare
    // file name, which is later matched with the list row and joined to the folder.
    w.windows.CoachExportFolder = w.program.LeagueFolder;
    const std::string name = ExportOneCoach(w);
    ImportCoachesForm form(w);
    form.Form_Load();
    form.Form_Activate();
    ImportCoachesDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Files()->count(), 1);
    QCOMPARE(dialog.Files()->item(0)->text(), QString::fromStdString(name));
    QVERIFY(test::KeepPicture(dialog, "ui/coach-files/ImportCoaches.png", 50));
    test::DoubleClick(dialog.Files(), 0);
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QString::fromStdString(name + " imported!"));
    // A successful import uses the file up: it disappears from the list and from the disk.
    QCOMPARE(dialog.Files()->count(), 0);
    QVERIFY(!FileExists(JoinPath(w.program.LeagueFolder, name)));
  }

  void editPlayerNamesSavesTheTypedName() {
    World& w = *world_;
    w.scratch.TeamNumber = 1;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = 1;
    LoadTeam(w);
    // The roster page: headings, then two players (slot, status, sort key, position, name).
    FormGrid grid;
    // Three rows by six columns: row 0 holds the headings and rows 1 and 2 the players. The first
    // three columns have zero width, leaving position, name and one statistic with room to show.
    grid.Reset(3, 6);
    const char* headings[] = {"", "", "", "Pos", "Name", "Rush"};
    const double widths[] = {0, 0, 0, 600, 2400, 800};
    for (long c = 0; c < 6; ++c) {
      grid.Cells.SetCell(0, c, headings[c]);
      grid.ColWidth[static_cast<std::size_t>(c)] = widths[c];
    }
    for (long r = 1; r <= 2; ++r) {
      // Column 0 holds the player's slot on the side, which ties a grid row to its record: row 1
      // stands for Players[1], the record checked after saving.
      grid.Cells.SetCell(r, 0, std::to_string(r));
      grid.Cells.SetCell(r, 3, Trim(w.sides[1].Players[static_cast<int>(r)].OffPosition.Get()));
      grid.Cells.SetCell(r, 4, w.sides[1].Players[static_cast<int>(r)].FullName.Get());
      grid.Cells.SetCell(r, 5, std::to_string(100 * r));
    }
    EditPlayerNamesForm form(w, grid);
    form.Form_Load();
    form.Form_Activate();
    EditPlayerNamesDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.NameBox(1)->text(), QString::fromStdString(w.sides[1].Players[1].FullName.Get()));
    // The grid has only two player rows, so the third name box stays hidden.
    QVERIFY(!dialog.NameBox(3)->isVisible());
    dialog.NameBox(1)->selectAll();
    QTest::keyClicks(dialog.NameBox(1), QStringLiteral("Newman,Pat"));
    QVERIFY(test::KeepPicture(dialog, "ui/coach-files/EditPlayerNames.png", 50));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(w.sides[1].Players[1].FullName.Get()), QStringLiteral("Newman,Pat"));
    // Saving also derives the short name, the part before the comma: "Newman,Pat" gives "Newman".
    QCOMPARE(QString::fromStdString(w.sides[1].Players[1].ShortName.Get()), QStringLiteral("Newman"));
  }

  void gamePlanCoachMenuExportsAndImportsTheTeam() {
    World& w = *world_;
    w.scratch.TeamNumber = 1;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = 1;
    LoadTeam(w);
    LoadSideLineups(w);
    int imports = 0;
    // Stands in for the import window and counts its openings. The count goes up before the check
    // because a failed QCOMPARE returns from the lambda at once. CoachImportTeam is 1 only while
    // the window is open; the menu command has set it back to 0 by the time trigger() returns.
    w.services.Windows.Register(FormId::IMPORTCOACHESFORM, [&imports](World& opened) {
      ++imports;
      QCOMPARE(opened.windows.CoachImportTeam, 1);
    });
    GamePlanForm form(w);
    form.ShowExportOneCoach = [&w] { w.windows.CoachExportFolder = w.program.LeagueFolder; };
    form.Form_Load();
    form.Form_Activate();
    GamePlanDialog dialog(form, prompter_);
    dialog.resize(1500, 860);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(test::KeepPicture(dialog, "ui/coach-files/GamePlanCoachMenu.png", 50));
    auto* exportMenu = dialog.findChild<QAction*>(QStringLiteral("CoachExportMenu"));
    auto* importMenu = dialog.findChild<QAction*>(QStringLiteral("CoachImportMenu"));
    QVERIFY(exportMenu != nullptr && importMenu != nullptr);
    // Checked first because triggering a disabled action does nothing, which would show up only
    // later as a missing message.
    QVERIFY(exportMenu->isEnabled());
    exportMenu->trigger();
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Title), QStringLiteral("Manager Saved!"));
    QVERIFY(FileExists(JoinPath(w.program.LeagueFolder, CoachFileNameFor(w, 1))));
    importMenu->trigger();
    QCOMPARE(imports, 1);
    QCOMPARE(w.windows.CoachImportTeam, 0);
    // In a game the menu cannot be used.
    w.game.GameInProgress = "Y";
    // The world was changed behind the window's back, so two steps are needed in this order: the
    // form takes in the new state, then Refresh carries it to the menu actions.
    form.Form_Activate();
    dialog.Refresh();
    QVERIFY(!exportMenu->isEnabled());
    QVERIFY(!importMenu->isEnabled());
  }

};

}  // namespace tf

QTEST_MAIN(tf::CoachWindows)
#include "CoachWindowsTest.moc"
