// The skins of the scouting report and the play analysis board on the offscreen platform,
// over a small fixture league: the user's clicks reach the form models and the widgets show
// what the models hold. A picture of every window is kept in the build folder
// (TF_SCREENSHOT_DIR) to be looked at.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "data/Parks.h"
#include "platform/QtText.h"
#include "game/loading/LoadTeam.h"
#include "ui/analysis/PlayBoardWindow.h"
#include "ui/analysis/ScoutingWindow.h"
#include "ui/analysis/TeamAnalysisWindows.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {

// The play analysis board on screen, teams 1 and 2 on offence and defence.
struct ShownBoard {
  ShownBoard(World& w, ScriptedPrompter& prompter) : Form(WithTeams(w)), Dialog(Loaded(Form), prompter) {
    Dialog.show();
  }
  // The dialog builds its controls from the loaded board.
  static PlayBoardForm& Loaded(PlayBoardForm& form) {
    form.Form_Load();
    form.Form_Activate();
    return form;
  }
  static World& WithTeams(World& w) {
    w.sides[3].SideTeamNumber = 1;
    w.sides[4].SideTeamNumber = 2;
    return w;
  }
  PlayBoardForm Form;
  PlayBoardDialog Dialog;
};

class AnalysisWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 private:
  std::unique_ptr<World> Open() {
    auto w = OpenWorld([this](World& opened) {
      opened.services.Reports = &reports_;
      LoadParks(opened);
    });
    w->program.RandomGenerator.Seed(3);
    return w;
  }

  static QString Cell(GridView* grid, int row, int col) { return grid->model()->index(row, col).data().toString(); }

  CountingReportDisplay reports_;

 private Q_SLOTS:
  // The team's report: the offence grid at once, the defence on its tab, and the blowout
  // option recomputing the grid on show when the mouse lets go of it.
  void scoutingReportShowsTheHistory() {
    auto w = Open();
    w->scratch.LoopSide = 1;
    w->scratch.TeamNumber = 1;
    w->sides[1].SideTeamNumber = 1;
    LoadTeam(*w);
    OffenseScoutingRecord& off = w->league.OffenseScouting[1];
    DefenseScoutingRecord& def = w->league.DefenseScouting[1];
    for (int i = 1; i <= 40; ++i) {
      ScoutingEntry& o = off.Entries[i];
      o.Down = 1 + i % 4;
      o.ToGoBucket = 1 + i % 5;
      o.FieldZone = 1 + i % 3;
      o.EntryFormation = 1 + i % 5;
      o.CallCodes[4] = i % 3 == 0 ? 22 : 1 + i % 7;
      o.CallCodes[5] = i % 3 == 0 ? 1 + i % 5 : 0;
      o.CallCodes[6] = i % 3;
      o.CallCodes[7] = i % 10 == 0 ? 1 : 0;
      ScoutingEntry& d = def.Entries[i];
      d.Down = o.Down;
      d.ToGoBucket = o.ToGoBucket;
      d.FieldZone = o.FieldZone;
      d.EntryFormation = 1 + i % 7;
      d.CallCodes[4] = 1 + i % 5;
      d.CallCodes[5] = 1 + i % 7;
      d.CallCodes[6] = i % 4 == 0 ? 2 : 0;
      d.CallCodes[9] = i % 10 == 0 ? 1 : 0;
    }
    TeamScoutingReportForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    ScoutingReportDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString::fromStdString(Trim(w->sides[1].SideTeamHeader.City.Get()) + " Scouting Report"));
    QCOMPARE(Cell(dialog.Grid(0), 16, 0), QStringLiteral("Total Plays: 40"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-scouting-offense.png"));
    QTest::mouseClick(dialog.Blowout(), Qt::LeftButton, {}, QPoint(8, dialog.Blowout()->height() / 2));
    QVERIFY(!form.BlowoutChecked);
    QCOMPARE(Cell(dialog.Grid(0), 16, 0), QStringLiteral("Total Plays: 36"));
    // The defence grid waits for its own recomputation.
    QCOMPARE(form.DefGrid.TextMatrix(17, 0), std::string("Total Plays: 40"));
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(1).center());
    QCOMPARE(form.SSTab1Tab, 1);
    QVERIFY(dialog.Grid(1)->isVisible());
    QVERIFY(!dialog.Grid(0)->isVisible());
    dialog.List(0, 1)->setCurrentRow(2);
    QCOMPARE(form.DownList[1].ListIndex, 2);
    QVERIFY(form.DefGrid.TextMatrix(17, 0) != "Total Plays: 40");
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-scouting-defense.png"));
    const int shown = reports_.Shown;
    dialog.ViewPrint()->click();
    QCOMPARE(reports_.Shown, shown + 1);
    dialog.ExitButton()->click();
    QVERIFY(!dialog.isVisible());
  }

  void leagueScoutingReportHasOk() {
    auto w = Open();
    w->league.OffenseScouting[2].Entries[1].Down = 1;
    w->league.OffenseScouting[2].Entries[1].EntryFormation = 1;
    w->league.OffenseScouting[2].Entries[1].CallCodes[4] = 5;
    LeagueScoutingReportForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    ScoutingReportDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("League Scouting Report"));
    QVERIFY(!dialog.ViewPrint()->isVisible());
    QCOMPARE(Cell(dialog.Grid(0), 16, 0), QStringLiteral("Total Plays: 1"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-league-scouting.png"));
  }

  // The board with two teams: the lists show the estimates; a double click tests a play and
  // shows its report; the close box only beeps.
  void boardTestsAPlay() {
    auto w = Open();
    w->windows.PlayAnalysisFromMenu = 1;
    ShownBoard board(*w, prompter_);
    PlayBoardForm& form = board.Form;
    PlayBoardDialog& dialog = board.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.OffenceTeams()->currentText(), QString::fromStdString(w->league.CityNames[1]));
    // Precondition for the picture: the list shows the model's rows (the form-model tests pin them).
    QVERIFY(dialog.RunList()->count() > 0);
    QVERIFY(dialog.RunList()->isVisible());
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-board-runs.png"));
    // A receiver: the pass page.
    QTest::mouseClick(dialog.PlayerLabel(3), Qt::LeftButton);
    QCOMPARE(form.SSTab1Tab, 1);
    QVERIFY(dialog.PassList()->isVisible());
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-board-passes.png"));
    form.TestList.Text = "10 Plays";
    const int shown = reports_.Shown;
    QListWidgetItem* item = dialog.PassList()->item(1);
    dialog.PassList()->setCurrentItem(item);
    Q_EMIT dialog.PassList()->itemDoubleClicked(item);
    QCOMPARE(reports_.Shown, shown + 1);
    QCOMPARE(w->report.ReportKind, std::string("PLAY-TEST"));
    const int beeps = prompter_.Beeps;
    dialog.close();
    QCOMPARE(prompter_.Beeps, beeps + 1);
    QVERIFY(dialog.isVisible());
  }
  // The offence panel's marks and special formations: a click on a "W" splits the back wide,
  // one on his "BK" keeps him in; the special formation's list refuses what the formation
  // lacks with the message.
  void boardMarksAndSpecialFormations() {
    auto w = Open();
    ShownBoard board(*w, prompter_);
    PlayBoardForm& form = board.Form;
    PlayBoardDialog& dialog = board.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The opening hides the marks; a formation shows them.
    QVERIFY(!dialog.LabelOf(form.RbWideCheck[1])->isVisible());
    form.Select(form.OffensePlatoonList, 2);
    dialog.Refresh();
    ClickLabel* wide = dialog.LabelOf(form.RbWideCheck[1]);
    QVERIFY(wide->isVisible());
    // A "BK" mark not offered keeps the marks' own hint; one offered names its player.
    QCOMPARE(dialog.LabelOf(form.ExtraPassBlockerLabel[3])->toolTip(),
             QStringLiteral(" Hold this player in to provide extra pass blocking. "));
    QVERIFY(dialog.LabelOf(form.ExtraPassBlockerLabel[1])->toolTip().startsWith(QStringLiteral(" Keep ")));
    QCOMPARE(wide->text(), QStringLiteral("W"));
    QTest::mouseClick(wide, Qt::LeftButton);
    QCOMPARE(w->play.RbWideFlags[1], 1);
    QTest::mouseClick(dialog.LabelOf(form.ExtraPassBlockerLabel[1]), Qt::LeftButton);
    QCOMPARE(w->play.ExtraBlockerFlags[1], 1);
    QCOMPARE(w->play.RbWideFlags[1], 0);
    // An accepted special formation leaves him in to block, his "BK" on, 40 twips past the "W".
    std::size_t shown = prompter_.Shown().size();
    Q_EMIT dialog.SpecialFormations()->activated(4);
    QCOMPARE(prompter_.Shown().size(), shown);
    QCOMPARE(w->play.SpecialFormation, 4);
    QCOMPARE(w->play.ExtraBlockerFlags[1], 1);
    QVERIFY(dialog.LabelOf(form.ExtraPassBlockerLabel[1])->font().bold());
    QCOMPARE(form.ExtraPassBlockerLabel[1].Left, form.RbWideCheck[1].Left + form.RbWideCheck[1].Width + 40);
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-board-marks.png"));
    Q_EMIT dialog.SpecialFormations()->activated(0);
    w->program.Formations.FormationTightEnds[3] = 2;
    shown = prompter_.Shown().size();
    Q_EMIT dialog.SpecialFormations()->activated(4);
    QCOMPARE(prompter_.Shown().size(), shown + 1);
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QStringLiteral("You must have 1 TE for this formation!"));
  }
  // The play diagrams: with no picture file, the diagram drawn from the play's call stands in
  // the picture's place; a play without a drawing shows its name and text alone.
  void playDiagramsDrawnFromTheirCalls() {
    auto w = Open();
    PlayDiagramsForm form(*w);
    form.Form_Load();
    form.Form_Activate("SHORT-CROSS");
    PlayDiagramsDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* canvas = dialog.findChild<QWidget*>(QStringLiteral("PlayDiagramCanvas"));
    QVERIFY(canvas != nullptr);
    QVERIFY(canvas->isVisible());
    QVERIFY(canvas->width() > 100);
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-play-diagram-short-cross.png"));
    form.ViewerPosition = 26;
    form.ShowPlayInfo();
    dialog.Refresh();
    QVERIFY(!canvas->isVisible());
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-play-diagram-combo-pass.png"));
  }
  // The defence panel: the call labels 5..8 are shown, the option labels switch their
  // globals, and a click on the doubled list doubles that receiver.
  void boardDefenceOptions() {
    auto w = Open();
    ShownBoard board(*w, prompter_);
    PlayBoardForm& form = board.Form;
    PlayBoardDialog& dialog = board.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.LabelOf(form.StyleLabel[1])->isVisible());
    QTest::mouseClick(dialog.LabelOf(form.DefLinePlayLabel[3]), Qt::LeftButton);
    QCOMPARE(w->play.LinePlay.Str(), std::string("LEFT"));
    QTest::mouseClick(dialog.LabelOf(form.StyleLabel[1]), Qt::LeftButton);
    QCOMPARE(w->play.DefensiveStyle.Str(), std::string("AGGRESSIVE"));
    QTest::mouseClick(dialog.LabelOf(form.CoverSpreadLabel[2]), Qt::LeftButton);
    QCOMPARE(w->play.CoverSpread.Str(), std::string("OUT"));
    QVERIFY(dialog.LabelOf(form.CoverSpreadLabel[2])->font().bold());
    QListWidget* doubled = dialog.DoubleList();
    QCOMPARE(doubled->count(), 6);
    // Precondition: the fixture's 4-3 defence in man coverage may double a receiver.
    QVERIFY(form.DoubleList.Enabled);
    QTest::mouseClick(doubled->viewport(), Qt::LeftButton, {}, doubled->visualItemRect(doubled->item(2)).center());
    QCOMPARE(w->play.DoubleCoveredReceivers[2], w->sides[3].OffenseLineups[w->play.OffensiveFormation][2]);
    QVERIFY(doubled->item(2)->isSelected());
    QVERIFY(!doubled->item(0)->isSelected());
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-board-defence.png"));
  }
  // The blitzers, the spy and the run support: a click on a blitz row sends that defender, the
  // spy list names the spy, the run-support label brings the free safety up.
  void boardBlitzersAndSpy() {
    auto w = Open();
    ShownBoard board(*w, prompter_);
    PlayBoardForm& form = board.Form;
    PlayBoardDialog& dialog = board.Dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* blitz = dialog.BlitzList();
    QCOMPARE(blitz->count(), static_cast<int>(form.BlitzList.Items.size()));
    QTest::mouseClick(blitz->viewport(), Qt::LeftButton, {}, blitz->visualItemRect(blitz->item(1)).center());
    QCOMPARE(w->play.Blitzing[w->play.BlitzListPlayer[2]], 1);
    QVERIFY(blitz->item(1)->isSelected());
    QCOMPARE(dialog.SpyList()->count(), static_cast<int>(form.QBspyList.Items.size()));
    Q_EMIT dialog.SpyList()->activated(1);
    QCOMPARE(w->play.QbSpyPlayer[4], form.QbSpyCandidates[1]);
    ClickLabel* support = dialog.LabelOf(form.RunSupportCheck);
    QVERIFY(support->isVisible());
    QTest::mouseClick(support, Qt::LeftButton);
    QCOMPARE(w->play.RunSupportOn, 1);
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-board-blitzers.png"));
  }
  // The match-up panel: "Man Match" opens it over the defence frame with a row per receiver,
  // its lists store the preference, the depth and the free safety, the check turns the
  // rotation on, "Reset" grades the receivers again and "Hide" closes it; "Swap" changes the
  // corners.
  void boardMatchupPanel() {
    auto w = Open();
    ShownBoard board(*w, prompter_);
    PlayBoardForm& form = board.Form;
    PlayBoardDialog& dialog = board.Dialog;
    PlayState& p = w->play;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.MatchupPanel()->isVisible());
    QTest::mouseClick(dialog.LabelOf(form.MatchCommandLabel), Qt::LeftButton);
    QVERIFY(dialog.MatchupPanel()->isVisible());
    QCOMPARE(dialog.MatchUpLabel(1)->text(), ToQt(form.MatchUpLabel[1].Caption));
    QCOMPARE(dialog.MatchUpLabel(11)->text(), ToQt(form.MatchUpLabel[11].Caption));
    QCOMPARE(dialog.CoverPrefList(2)->count(), 8);
    const int receiver = w->sides[3].OffenseLineups[p.OffensiveFormation][2];
    Q_EMIT dialog.CoverPrefList(2)->activated(7);
    QCOMPARE(p.CoverageGrades[3][receiver], 8);
    QCOMPARE(dialog.CoverPrefList(2)->currentText(), QStringLiteral("Don't Cover"));
    Q_EMIT dialog.CustomDepthList(2)->activated(1);
    QCOMPARE(p.CustomCoverageDepth[receiver], 1);
    QCOMPARE(dialog.FreeSafetyList()->count(), static_cast<int>(form.FreeSafetySlotList.Items.size()));
    Q_EMIT dialog.FreeSafetyList()->activated(0);
    QCOMPARE(w->league.GamePlans[2].FreeSafetySlots[p.DefensiveFormation], p.FreeSafetyLineupSlot);
    QTest::mouseClick(dialog.RotateCheck(), Qt::LeftButton);
    QCOMPARE(p.RotateCoverage[4], 1);
    QVERIFY(dialog.grab().save(ShotFolder() + "/analysis-board-matchups.png"));
    QTest::mouseClick(dialog.ResetCoverButton(), Qt::LeftButton);
    // The free safety back on the 4-3's fourth back, slot 4 + 3 + 4.
    QCOMPARE(w->league.GamePlans[2].FreeSafetySlots[p.DefensiveFormation], 11);
    QTest::mouseClick(dialog.HideMatchupsButton(), Qt::LeftButton);
    QVERIFY(!dialog.MatchupPanel()->isVisible());
    QTest::mouseClick(dialog.LabelOf(form.SwapCommand), Qt::LeftButton);
    QCOMPARE(p.CornerbacksSwapped[4], 1);
  }
};

}  // namespace tf

QTEST_MAIN(tf::AnalysisWindowsTest)
#include "AnalysisWindowsTest.moc"
