// The skins of the player card, the game-log window and the ratings windows on the offscreen
// platform, over team 1 of the fixture league loaded into side 1: the widgets show what the
// form models hold, and a user's clicks and typing reach the models and the side's records.
// A picture of every page and window is kept in the build folder (TF_SCREENSHOT_DIR).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "playercard/CardWorld.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/playercard/PlayerCardWindows.h"

namespace tf {

class PlayerCardWindowsTest : public QObject {
  Q_OBJECT

  // The cell of a grid's view, as drawn.
  static QString Cell(const GridView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
  }
  static void ClickTab(QTabBar* bar, int tab) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
  // The roster window's page of the team's first six players, as it hands it to the card.
  static void RosterPageOfSix(World& w) {
    w.windows.RosterPage = {};
    for (int slot = 1; slot <= 6; ++slot) w.windows.RosterPage.Rows.push_back({slot, ""});
  }

 private Q_SLOTS:
  // Each page of the card of a player of each kind: the tab clicked is the page shown, its
  // grids hold the model's cells, the other pages' controls are hidden.
  void everyPageOfTheCard_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::newRow("quarterback") << test::kQB << "quarterback";
    QTest::newRow("linebacker") << test::kLB << "linebacker";
    QTest::newRow("kicker") << test::kKicker << "kicker";
  }
  void everyPageOfTheCard() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    test::CardWorld world;
    World& w = *world;
    RosterPageOfSix(w);
    w.services.Windows.SetShowing(FormId::ROSTERFORM, true);
    PlayerCardForm& card = *world.Card;
    world.Show(slot);
    PlayerCardDialog dialog(card, world.Prompter);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString::fromStdString(card.Caption));
    QCOMPARE(dialog.LabelOf(card.NAMELABEL)->text(), QString::fromStdString(card.NAMELABEL.Caption));
    QVERIFY(!card.NAMELABEL.Caption.empty());
    const GridView* ratings = dialog.GridOf(card.RatingsGrid);
    QCOMPARE(Cell(ratings, 1, 1), QString::fromStdString(card.RatingsGrid.TextMatrix(1, 1)));
    QCOMPARE(dialog.Players()->count(), 6);

    const std::array<const char*, 6> pages = {"statistics", "play-results", "game-logs", "history", "coach", "ratings"};
    for (int page = 0; page < 6; ++page) {
      ClickTab(dialog.Tabs(), page);
      QCOMPARE(card.STATtab.Tab, page);
      QCOMPARE(dialog.Tabs()->currentIndex(), page);
      QVERIFY(test::KeepPicture(dialog, QStringLiteral("ui/playercard/card-%1-%2.png").arg(name, pages[page])));
      // A page's own grid is shown with the model's cells; the statistics page's first grid
      // hides on every other page.
      const CardGrid* own = page == kPageStatistics    ? &card.STATgrid[0]
                            : page == kPagePlayResults ? &card.AnalGrid[1]
                            : page == kPageGameLogs    ? &card.LogGrid
                            : page == kPageRatings     ? &card.EraRatingsGrid
                                                       : nullptr;
      if (own != nullptr && own->Visible && own->Rows() > 1) {
        const GridView* view = dialog.GridOf(*own);
        QVERIFY(view->isVisibleTo(&dialog));
        QCOMPARE(view->model()->rowCount(), static_cast<int>(own->Rows()));
        const long column = own->Cols() - 1, row = own->Rows() - 1;
        QCOMPARE(Cell(view, row, column), QString::fromStdString(own->TextMatrix(row, column)));
      }
      QCOMPARE(dialog.GridOf(card.STATgrid[0])->isVisibleTo(&dialog), page == kPageStatistics && card.STATgrid[0].Visible);
      QCOMPARE(dialog.CheckOf(card.ACTIVECheck)->isVisibleTo(&dialog), page == kPageCoach);
    }
    // The game logs' own tabs.
    ClickTab(dialog.Tabs(), kPageGameLogs);
    const int other = card.SSTab1.Tab == 0 ? 1 : 0;
    ClickTab(dialog.LogTabs(), other);
    QCOMPARE(card.SSTab1.Tab, other);
  }

  // The list beside the card shows another of the page's players; "Ok" hides the card.
  void thePlayerListAndOk() {
    test::CardWorld world;
    World& w = *world;
    RosterPageOfSix(w);
    w.services.Windows.SetShowing(FormId::ROSTERFORM, true);
    PlayerCardForm& card = *world.Card;
    world.Show(1);
    PlayerCardDialog dialog(card, world.Prompter);
    dialog.show();
    test::ClickRow(dialog.Players(), 2);
    QCOMPARE(w.windows.SelectedPlayer, 3);
    QCOMPARE(dialog.LabelOf(card.NAMELABEL)->text(), QString::fromStdString(card.NAMELABEL.Caption));
    QVERIFY(card.NAMELABEL.Caption.find(Trim(w.sides[1].PlayerLastName[3])) != std::string::npos);
    dialog.OkButton()->click();
    QVERIFY(!card.Visible);
    QVERIFY(!dialog.isVisible());

    // Opened again by a window other than the roster window, which has closed and left its
    // page behind: no list.
    w.services.Windows.SetShowing(FormId::ROSTERFORM, false);
    world.Show(4);
    dialog.Refresh();
    dialog.show();
    QCOMPARE(dialog.Players()->count(), 0);
    QVERIFY(test::KeepPicture(dialog, "ui/playercard/card-without-roster-list.png"));
  }

  // A receiver whose targets were nearly all deep: the warning on the ratings page, beside the
  // receiving estimates.
  void thePredictableRoutesWarning() {
    test::CardWorld world;
    World& w = *world;
    Side& s = w.sides[1];
    s.ReceiverDepthClass[test::kWR] = 3;
    s.StatLines[2][test::kWR].Targets = 40;
    RushReceiveSplitsRecord& splits = s.RushReceiveSplits[2][test::kWR];
    splits = RushReceiveSplitsRecord{};
    splits.SplitTargets[2] = 3;
    splits.SplitTargets[4] = 37;
    splits.SplitTargets[7] = 12;
    PlayerCardForm& card = *world.Card;
    world.ShowPage(test::kWR, kPageRatings);
    PlayerCardDialog dialog(card, world.Prompter);
    dialog.show();
    QLabel* warning = dialog.LabelOf(card.PredictableRouteLabel);
    QVERIFY(warning != nullptr);
    QVERIFY(warning->isVisibleTo(&dialog));
    QCOMPARE(warning->text(), QStringLiteral(" Warning: Predictable Routes(Rarely Short) "));
    QVERIFY(test::KeepPicture(dialog, "ui/playercard/card-ratings-route-warning.png"));
  }

  // The coach page from the roster window between games: a box clicked and a target typed
  // reach the player's records.
  void coachPageEditsReachTheRecords() {
    test::CardWorld world;
    World& w = *world;
    w.services.Windows.SetShowing(FormId::ROSTERFORM, true);
    PlayerCardForm& card = *world.Card;
    world.ShowPage(test::kRB, kPageCoach);
    PlayerCardDialog dialog(card, world.Prompter);
    dialog.show();
    PlayerUsageRecord& u = w.sides[1].PlayerUsage[test::kRB];
    const bool rested = u.RestWhenTired != 0;
    dialog.CheckOf(card.RestWhenTiredCheck)->click();
    QCOMPARE(u.RestWhenTired != 0, !rested);
    QLineEdit* rush = dialog.TextOf(card.RushText[2]);
    QVERIFY(rush->isEnabled());
    rush->clear();
    QTest::keyClicks(rush, "123");
    QCOMPARE(int(w.sides[1].PlayerExtras[test::kRB].BaselineRushAttempts[2]), 123);
    QVERIFY(test::KeepPicture(dialog, "ui/playercard/card-coach-edited.png"));
  }

  // The web button hands the search address to the desktop.
  void theWebButtonOpensTheSearch() {
    test::CardWorld world;
    World& w = *world;
    w.program.Installation.PlayerSearchPage = "https://search.example/?q=";
    world.Show(test::kQB);
    PlayerCardDialog dialog(*world.Card, world.Prompter);
    dialog.show();
    QCOMPARE(dialog.InternetButton()->text(), QString::fromStdString(world.Card->InternetCommand.Caption));
    dialog.InternetButton()->click();
    QCOMPARE(w.services.HeadlessShell.Opened.size(), std::size_t{1});
    QVERIFY(w.services.HeadlessShell.Opened[0].starts_with("https://search.example/?q=Football%20"));
  }

  // The game-log window: a club, then one of its players, shows his log.
  void gameLogWindow() {
    test::CardWorld world;
    World& w = *world;
    GameLogForm form(w);
    form.Form_Activate();
    GameLogDialog dialog(form, world.Prompter);
    dialog.show();
    QCOMPARE(dialog.Teams()->count(), static_cast<int>(form.TEAMList.Items.size()));
    const auto team = std::find(form.LogListTeams.begin(), form.LogListTeams.end(), 1);
    QVERIFY(team != form.LogListTeams.end());
    test::ClickRow(dialog.Teams(), static_cast<int>(team - form.LogListTeams.begin()));
    QCOMPARE(w.sides[1].SideTeamNumber, 1);
    QCOMPARE(dialog.Players()->count(), static_cast<int>(form.LogListPlayers.size()));
    const auto player = std::find(form.LogListPlayers.begin(), form.LogListPlayers.end(), test::kQB);
    QVERIFY(player != form.LogListPlayers.end());
    test::ClickRow(dialog.Players(), static_cast<int>(player - form.LogListPlayers.begin()));
    QCOMPARE(form.SSTab1.Tab, static_cast<int>(kLogPass));
    QCOMPARE(dialog.Tabs()->currentIndex(), static_cast<int>(kLogPass));
    QCOMPARE(Cell(dialog.Grid(), 0, 2), QString::fromStdString(form.LogGrid.TextMatrix(0, 2)));
    QVERIFY(test::KeepPicture(dialog, "ui/playercard/game-logs.png"));
  }

  // The ratings explained, the ratings' abbreviations, a base year double-clicked, and the default ratings calculated
  // from typed figures.
  void ratingsWindows() {
    test::CardWorld world;
    World& w = *world;
    RatingsHelpForm help(w);
    help.Form_Load();
    help.Form_Activate();
    {
      RatingsHelpDialog dialog(help, world.Prompter);
      dialog.show();
      QCOMPARE(dialog.Label(0)->text(), QString::fromStdString(help.Labels[0].Caption));
      QVERIFY(test::KeepPicture(dialog, "ui/playercard/ratings-help.png"));
      dialog.OkButton()->click();
      QVERIFY(!help.Visible);
    }

    PlayerRatingsDescriptionsForm descriptions(w);
    descriptions.Form_Load();
    descriptions.Form_Activate();
    {
      PlayerRatingsDescriptionsDialog dialog(descriptions, world.Prompter);
      dialog.show();
      QCOMPARE(dialog.Grid()->model()->rowCount(), 13);
      QCOMPARE(dialog.Grid()->model()->index(0, 1).data().toString(), QStringLiteral("Description"));
      QVERIFY(test::KeepPicture(dialog, "ui/playercard/ratings-descriptions.png"));
      dialog.ExitButton()->click();
      QVERIFY(!descriptions.Visible);
    }

    w.scratch.LoopSide = 1;
    w.windows.SelectedPlayer = test::kTE;
    PlayerBaseYearForm years(w);
    years.Form_Activate();
    {
      PlayerBaseYearDialog dialog(years, world.Prompter);
      dialog.show();
      QCOMPARE(dialog.Years()->count(), 106);
      QVERIFY(test::KeepPicture(dialog, "ui/playercard/base-year.png"));
      test::DoubleClick(dialog.Years(), 1999 - 1920);
      QCOMPARE(int(w.sides[1].StatLines[1][test::kTE].SeasonYearCode), 1999 - 1850);
      QVERIFY(!years.Visible);
    }

    w.scratch.TeamNumber = 1;
    w.era.SeasonGames[1][w.sides[1].SideTeamHeader.SeasonYear] = 16;
    w.sides[1].SideSeasonGames = 16;
    DefaultRatingsForm defaults(w);
    defaults.Form_Activate();
    {
      DefaultRatingsDialog dialog(defaults, world.Prompter);
      dialog.show();
      QVERIFY(test::KeepPicture(dialog, "ui/playercard/default-ratings.png"));
      QLineEdit* rushing = dialog.Figure(0);
      rushing->clear();
      QTest::keyClicks(rushing, "4.4");
      QCOMPARE(QString::fromStdString(defaults.TEAMRUSHINGText.Text.Caption), QStringLiteral("4.4"));
      dialog.Check(DefaultRatingsForm::kLinemen)->click();
      QVERIFY(defaults.RatingChecks[DefaultRatingsForm::kLinemen].Checked);
      world.Prompter.Expect(MsgNo);
      dialog.CalculateButton()->click();
      QCOMPARE(world.Prompter.Shown().back().Text, std::string(kDefaultRatingsQuestion));
    }
  }
};

}  // namespace tf

QTEST_MAIN(tf::PlayerCardWindowsTest)
#include "PlayerCardWindowsTest.moc"
