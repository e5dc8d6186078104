// The skins of the roster window's separate windows on the offscreen platform, over team 1 of
// the 32-team league the program opens: a choice in a window reaches the side's records, the
// roster window's save writes them, and a new load reads them back. A picture of every window
// is kept in the build folder (TF_SCREENSHOT_DIR) to be looked at.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/SeasonFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "ui/lineups/LineupWindows.h"

namespace tf {

class LineupWindowsTest : public QObject {
  Q_OBJECT

 private:
  static QString ShotFolder() {
    return qEnvironmentVariableIsEmpty("TF_SCREENSHOT_DIR") ? QStringLiteral(".") : qEnvironmentVariable("TF_SCREENSHOT_DIR");
  }

  static void LoadTeamOne(World& w) {
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = 1;
    w.sides[1].SideTeamNumber = 1;
    w.sides[1].SideCoachType = "H";
    w.program.RandomGenerator.Seed(11);
    LoadTeam(w);
  }

  std::unique_ptr<World> Open() {
    auto w = league_.MakeWorld();
    w->services.Prompt = &prompter_;
    screen_.Size.WidthPixels = 1600;
    screen_.Size.HeightPixels = 900;
    w->services.Screen = &screen_;
    w->program.ScreenAspectRatio = 1600.0 / 900.0;
    LoadSetup(*w);
    LoadLeague(*w);
    LoadRules(*w);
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

  test::LeagueFixture league_{test::SeasonLeagueOptions()};
  ScriptedPrompter prompter_;
  FixedScreen screen_;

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
    LineupWindowForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    LineupWindowDialog dialog(form, prompter_);
    dialog.show();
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
};

}  // namespace tf

QTEST_MAIN(tf::LineupWindowsTest)
#include "LineupWindowsTest.moc"
