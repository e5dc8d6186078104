// The draft window's skin on the offscreen platform: the list shows the pool in a fixed-pitch
// face, a press on a row selects its agent, the right button offers his deletion, typing in a
// filter and choosing a sort reach the form, the draft options are stored, and the order and
// general-managers windows bind their choices. Pictures of the windows are kept.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "data/DraftLog.h"
#include "data/PlayerFiles.h"
#include "support/RecordIO.h"
#include "ui/common/GridView.h"
#include "ui/common/QtWorldFixture.h"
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

QTEST_MAIN(tf::DraftRoomBinding)
#include "DraftRoomWindowsTest.moc"
