// The skins of the roster window's separate windows on the offscreen platform, over team 1 of
// the 32-team league the program opens: a choice in a window reaches the side's records, the
// roster window's save writes them, and a new load reads them back. A picture of every window
// is kept in the build folder (TF_SCREENSHOT_DIR) to be looked at.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "data/PlayerFiles.h"
#include "fixtures/SeasonFixture.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "ui/lineups/LineupWindows.h"
#include "data/CoachPassword.h"
#include "ui/gameplan/CoachWindows.h"
#include "ui/gameplan/GamePlanWindow.h"
#include "leaguetools/CoachLockGate.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {

class LineupWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 public:
  LineupWindowsTest() : QtWorldFixture(test::SeasonLeagueOptions()) {}

 private:
  static void LoadTeamOne(World& w) {
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = 1;
    w.sides[1].SideTeamNumber = 1;
    w.sides[1].SideCoachType = "H";
    w.program.RandomGenerator.Seed(11);
    LoadTeam(w);
  }

  std::unique_ptr<World> Open() {
    auto w = OpenWorld();
    LoadTeamOne(*w);
    return w;
  }

  // The roster window's "Offense" page: every player of the team with an offensive position.
  static RosterListing OffensePage(const World& w) {
    RosterListing listing;
    listing.PageCaption = "Offense";
    listing.TeamBackColor = w.league.TeamMisc[1].HomeBackColor;
    listing.TeamForeColor = w.league.TeamMisc[1].HomeForeColor;
    const Side& side = w.sides[1];
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (side.Players[p].PlayerTeam == 1 && !side.Players[p].OffPosition.Get().empty())
        listing.Rows.push_back({p, side.Players[p].OffPosition.Get()});
    return listing;
  }

 private Q_SLOTS:
  // A quarterback chosen for game 3 and the chart switched on are on file after the save.
  void startingQuarterbacksChoiceIsSaved() {
    auto w = Open();
    StartingQuarterbacksForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    StartingQuarterbacksDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(form.Candidates.size() >= 2);
    QCOMPARE(dialog.List(3)->count(), static_cast<int>(form.Candidates.size()) + 1);
    Q_EMIT dialog.List(3)->activated(2);
    QCOMPARE(int(w->league.GamePlans[1].StartingQbChart[3]), form.Candidates[1]);
    const bool was = dialog.UseCheck()->isChecked();
    dialog.UseCheck()->click();
    QCOMPARE(int(w->league.GamePlans[1].StartingQbsSet), was ? 0 : 1);
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-starting-quarterbacks.png"));
    dialog.SaveButton()->click();
    QVERIFY(!dialog.isVisible());

    SaveTeam(*w);
    auto fresh = Open();
    QCOMPARE(int(fresh->league.GamePlans[1].StartingQbChart[3]), form.Candidates[1]);
    QCOMPARE(int(fresh->league.GamePlans[1].StartingQbsSet), was ? 0 : 1);
  }

  // A click on a player's game box takes him out of that game; the totals follow; the
  // save puts it on file.
  void gameDayActivesClickIsSaved() {
    auto w = Open();
    const RosterListing listing = OffensePage(*w);
    QVERIFY(listing.Rows.size() >= 3);
    const GameDayListBackup backup = TakeGameDayListBackup(w->sides[1]);
    GameDayActivesForm form(*w, listing, backup);
    form.Form_Load();
    form.Form_Activate();
    GameDayActivesDialog dialog(form, prompter_);
    dialog.show();
    QCOMPARE(dialog.Grid()->rowCount(), static_cast<int>(listing.Rows.size()) + 1);
    const int slot = listing.Rows[2].Slot;
    QCOMPARE(dialog.Grid()->item(3, 6)->text(), QStringLiteral("Active"));
    Q_EMIT dialog.Grid()->cellClicked(3, 6);
    QCOMPARE(int(w->sides[1].PlayerRatings[slot].GameDayList[6]), kListedInactive);
    QCOMPARE(dialog.Grid()->item(3, 6)->text(), QStringLiteral("----------"));
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-game-day-actives.png"));
    dialog.SaveButton()->click();
    QVERIFY(!dialog.isVisible());

    SaveTeam(*w);
    auto fresh = Open();
    QCOMPARE(int(fresh->sides[1].PlayerRatings[slot].GameDayList[6]), kListedInactive);
  }

  // The usage window: a box and a typed target reach the shown player's records.
  void playerUsageBoxesReachTheRecords() {
    auto w = Open();
    const RosterListing listing = OffensePage(*w);
    PlayerUsageForm form(*w, listing);
    form.Form_Load();
    form.Form_Activate();
    PlayerUsageDialog dialog(form, prompter_);
    dialog.show();
    QCOMPARE(dialog.Players()->count(), static_cast<int>(listing.Rows.size()));
    dialog.Players()->setCurrentRow(1);
    const int slot = listing.Rows[1].Slot;
    QCOMPARE(w->scratch.PlayerIndex, slot);
    const bool was = dialog.OffenseSituation(5)->isChecked();
    dialog.OffenseSituation(5)->click();
    QCOMPARE(int(w->sides[1].PlayerUsage[slot].OffensiveUsage[5]), was ? 0 : 1);
    dialog.RushTarget(3)->clear();
    QTest::keyClicks(dialog.RushTarget(3), "12");
    QCOMPARE(int(w->sides[1].PlayerExtras[slot].BaselineRushAttempts[3]), 12);
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-player-usage.png"));
  }

  // Several players: two selected and released join the free-agent pool.
  void severalPlayersRelease() {
    auto w = Open();
    const RosterListing listing = OffensePage(*w);
    SeveralPlayersForm form(*w, listing);
    form.Form_Load();
    form.Form_Activate();
    SeveralPlayersDialog dialog(form, prompter_);
    dialog.show();
    dialog.Players()->item(0)->setSelected(true);
    dialog.Players()->item(2)->setSelected(true);
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-several-players.png"));
    const long before = CountFreeAgents(*w);
    prompter_.Expect(MsgYes);
    dialog.Button(QStringLiteral("Release"))->click();
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text),
             QStringLiteral("Release 2 Players To The Free Agent Pool?"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(CountFreeAgents(*w), before + 2);
    QCOMPARE(int(w->sides[1].Players[listing.Rows[0].Slot].PlayerTeam), 255);
  }

  // The lineup window: the offense page of formation 1, a substitute double-clicked into the
  // quarterback slot outside a game is the stored starter after the save.
  void lineupWindowDoubleClickIsSaved() {
    auto w = Open();
    AutofillAllLineups(*w);  // as the roster window's lineup building leaves them
    // The team's logo: a picture the desktop can show, in the shared logo folder.
    QVERIFY(QDir().mkpath(QString::fromStdString(w->program.TeamLogoFolder)));
    QImage logo(120, 120, QImage::Format_RGB32);
    logo.fill(QColor(0, 51, 153));
    QPainter(&logo).fillRect(30, 30, 60, 60, QColor(255, 204, 0));
    QVERIFY(logo.save(QString::fromStdString(w->program.TeamLogoFolder + "LineupLogo.bmp"), "BMP"));
    w->league.TeamMisc[w->scratch.TeamNumber].LogoFile = "LineupLogo.bmp";
    LineupWindowForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    LineupWindowDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(dialog.Logo()->isVisible());
    QCOMPARE(dialog.Logo()->width(), dialog.Logo()->height());
    QCOMPARE(dialog.Grid()->rowCount(), 11);
    QCOMPARE(dialog.Grid()->item(5, 0)->text(), QStringLiteral("QB"));
    const int substitute = form.GridCellPlayer[5][4];
    QVERIFY(substitute != 0);
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-lineup-offense.png"));
    Q_EMIT dialog.Grid()->cellDoubleClicked(5, 4);
    QCOMPARE(form.GridCellPlayer[5][1], substitute);
    QCOMPARE(int(w->sides[1].OffenseSlotByPlayer[1][substitute]), 6);
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(1).center());
    QCOMPARE(form.CurrentTab, 1);
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-lineup-defense.png"));
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(2).center());
    QVERIFY(dialog.grab().save(ShotFolder() + "/lineups-lineup-special.png"));

    SaveTeam(*w);
    auto fresh = Open();
    QCOMPARE(int(fresh->sides[1].OffenseSlotByPlayer[1][substitute]), 6);
  }

  // ---- the game plan windows ----

  // Choices on each tab of the game plan window reach the plan; the team's save puts them on
  // file and a new load reads them back.
  void gamePlanChoicesAreSaved() {
    auto w = Open();
    GamePlanForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    GamePlanDialog dialog(form, prompter_);
    dialog.resize(1500, 860);
    dialog.show();
    QVERIFY(dialog.grab().save(ShotFolder() + "/gameplan-offense.png"));
    // The person's own shotgun sits in its group with the note its asterisk points to, and the
    // "+" and "-" columns of the run, pass and main-call weights have their caption.
    auto* human = dialog.findChild<QGroupBox*>(QStringLiteral("ShotgunHumanCoachGroup"));
    QVERIFY(human != nullptr);
    QCOMPARE(human->title(), QStringLiteral("Shotgun - Human Coach*"));
    QVERIFY(human->findChild<QCheckBox*>() != nullptr);
    QStringList notes;
    for (const QLabel* label : human->findChildren<QLabel*>()) notes << label->text();
    QCOMPARE(notes, QStringList{QStringLiteral("*Not applicable with lead in 4th qtr")});
    const QList<QLabel*> steps = dialog.findChildren<QLabel*>(QStringLiteral("GlobalStepCaption"));
    QCOMPARE(steps.size(), 3);
    for (const QLabel* step : steps) QCOMPARE(step->text(), QStringLiteral("Global +/-"));
    QStringList gmTips;
    for (const QCheckBox* check : dialog.findChildren<QCheckBox*>())
      if (check->text() == QStringLiteral("Computer GM")) gmTips << check->toolTip();
    QCOMPARE(gmTips, QStringList{QStringLiteral(" Allow computer general manager to make roster changes. ")});
    Q_EMIT dialog.ComboOf(form.OffOption[5])->activated(4);  // Pistol: Often, 1st down 9 to 11
    QCOMPARE(int(w->league.GamePlans[1].PistolSetting.At(5, 1)), 4);
    dialog.SliderOf(form.OffRunScroll)->setValue(61);
    QCOMPARE(int(w->league.GamePlans[1].OffRunPercent.At(5, 1)), 61);
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(1).center());
    QCOMPARE(form.CoachTab, 1);
    Q_EMIT dialog.ComboOf(form.DefOption[7])->activated(3);  // Line Slant: Above Average
    QCOMPARE(int(w->league.GamePlans[1].LineSlantSetting.At(5, 1)), 3);
    QVERIFY(dialog.grab().save(ShotFolder() + "/gameplan-defense.png"));
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(2).center());
    Q_EMIT dialog.ComboOf(form.SpecialTeamsList[1])->activated(4);  // Sideline Punt
    QCOMPARE(int(w->league.GamePlans[1].SidelinePuntSetting), 4);
    QCoreApplication::processEvents();
    QVERIFY(dialog.grab().save(ShotFolder() + "/gameplan-misc.png"));
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!dialog.isVisible());

    SaveTeam(*w);
    auto fresh = Open();
    const GamePlanRecord& back = fresh->league.GamePlans[1];
    QCOMPARE(int(back.PistolSetting.At(5, 1)), 4);
    QCOMPARE(int(back.OffRunPercent.At(5, 1)), 61);
    QCOMPARE(int(back.LineSlantSetting.At(5, 1)), 3);
    QCOMPARE(int(back.SidelinePuntSetting), 4);
  }

  // With the program folder's texture there the window is painted over it.
  void gamePlanTakesTheTexture() {
    auto w = Open();
    const QString texture = QString::fromStdString(w->program.ProgramFolder) + QStringLiteral("FootballTexture.jpg");
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 60));
    QPainter(&image).fillRect(0, 0, 24, 24, QColor(70, 140, 80));
    QVERIFY(image.save(texture, "JPG"));
    GamePlanForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    GamePlanDialog dialog(form, prompter_);
    dialog.resize(1500, 860);
    dialog.show();
    QVERIFY(!dialog.palette().brush(QPalette::Window).texture().isNull());
    QVERIFY(dialog.grab().save(ShotFolder() + "/gameplan-texture.png"));
    QFile::remove(texture);
  }

  // The pointer follows the windows' hourglass: a refresh of the game plan's tab (and the
  // sheet's filling) ends under the normal pointer.
  void gamePlanWindowsShowTheirPointer() {
    auto w = Open();
    GamePlanForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    GamePlanDialog dialog(form, prompter_);
    dialog.show();
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    form.Hourglass = true;
    dialog.Refresh();
    QCOMPARE(dialog.cursor().shape(), Qt::WaitCursor);
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(1).center());
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);

    OffenseSpreadsheetForm sheet(*w);
    sheet.Form_Activate();
    OffenseSpreadsheetDialog sheetDialog(sheet, prompter_);
    sheetDialog.show();
    QCOMPARE(sheetDialog.cursor().shape(), Qt::ArrowCursor);
    sheet.Hourglass = true;
    sheetDialog.Refresh();
    QCOMPARE(sheetDialog.cursor().shape(), Qt::WaitCursor);
  }

  void offenseSpreadsheetStoresOnSave() {
    auto w = Open();
    OffenseSpreadsheetForm form(*w);
    form.Form_Activate();
    OffenseSpreadsheetDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(dialog.grab().save(ShotFolder() + "/gameplan-offense-spreadsheet.png"));
    QLineEdit* text = dialog.RunText(OffenseSpreadsheetForm::RowOf(3, 7));
    text->clear();
    QTest::keyClicks(text, QStringLiteral("22%"));
    dialog.findChild<QPushButton*>(QStringLiteral("SaveCommand"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(w->league.GamePlans[1].OffRunPercent.At(7, 3)), 22);
  }

  void quickDefenseChoiceReachesThePlan() {
    auto w = Open();
    QuickDefenseForm form(*w);
    form.Form_Activate();
    QuickDefenseDialog dialog(form, prompter_);
    dialog.show();
    dialog.Names()->setCurrentRow(8);  // 4-3 Blitz-3
    QCOMPARE(form.QuickDefenseIndex, 9);
    QVERIFY(dialog.Blitzers()->count() > 3);
    QVERIFY(dialog.grab().save(ShotFolder() + "/gameplan-quick-defense.png"));
    dialog.KeyRunner()->click();
    QCOMPARE(int(w->league.GamePlans[1].QuickDefenseKeyRunner[9]), 1);
    Q_EMIT dialog.Formations()->activated(14);
    QCOMPARE(int(w->league.GamePlans[1].QuickDefenseFormation[9]), 15);
  }

  // The check window takes the text as typed: blanks around a twelve-character password are
  // trimmed before the comparison, not cut off its end as the box fills.
  void passwordCheckTrimsWhatIsTyped() {
    auto w = Open();
    SetCoachPassword(w->league.CoachRecords[1], "Twelve Chars");
    w->league.CoachRecords[1].CoachPasswordOn = 1;
    RegisterRosterLineupWindows(w->services.Windows, nullptr);
    QTimer::singleShot(0, [] {
      QWidget* window = QApplication::activeModalWidget();
      QVERIFY(window != nullptr);
      QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral(" Twelve Chars "));
      QVERIFY(window->grab().save(ShotFolder() + "/gameplan-password-check.png"));
      window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    QVERIFY(CoachLockAllows(*w));
    QCOMPARE(QString::fromStdString(w->windows.PasswordAccepted), QStringLiteral("Y"));
  }

  // The change window keeps its box hidden and stores only the hash.
  void passwordChangeSetsTheLock() {
    auto w = Open();
    w->league.CoachRecords[1].CoachPasswordOn = 0;
    prompter_.Expect(MsgYes);
    QTimer::singleShot(0, [] {
      QWidget* window = QApplication::activeModalWidget();
      QVERIFY(window != nullptr);
      auto* text = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
      QCOMPARE(text->echoMode(), QLineEdit::Password);
      QTest::keyClicks(text, QStringLiteral("Kept Secret"));
      QVERIFY(window->grab().save(ShotFolder() + "/gameplan-password-change.png"));
      window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    OpenPasswordChange(*w, nullptr);
    QCOMPARE(int(w->league.CoachRecords[1].CoachPasswordOn), 1);
    QVERIFY(CheckCoachPassword(w->league.CoachRecords[1], "Kept Secret"));
    QVERIFY(w->league.CoachRecords[1].CoachPassword.IsBlank());
  }
};

}  // namespace tf

QTEST_MAIN(tf::LineupWindowsTest)
#include "LineupWindowsTest.moc"
