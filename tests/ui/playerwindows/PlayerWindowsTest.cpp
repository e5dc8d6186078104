// The player search, player research and print player cards windows under Qt Test on the
// offscreen platform: each window's main path from its widgets to its form model, a picture
// of each kept in the build folder, and the printed cards' own pictures.

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "game/loading/LoadTeam.h"
#include "platform/PrintOutQt.h"
#include "ui/common/ListBinding.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/playerwindows/PlayerWindows.h"

namespace tf {

// Clicks and types in the three player dialogs and checks the form models behind them, then prints
// cards to a headless printer and to PDF files. The search and research tests call RegisterCard
// first, so a double-click on a player runs a small recorder in place of the card window, and init
// clears what it recorded between tests. The two tests that print cards load a team into side 1
// before the print job starts.
class PlayerWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 private:
  // A player card that counts its openings and keeps the slot it was opened on.
  void RegisterCard(World& w) {
    // The recorder copies the values while the card is being opened, because they may change
    // afterwards: the single-player flag reads 1 here but is back at 0 once the research window's
    // double-click returns.
    w.services.Windows.Register(FormId::PLAYERFORM, [this](World& world) {
      ++cards_;
      cardSlot_ = world.scratch.PlayerIndex;
      cardSingle_ = world.windows.PlayerCardSinglePlayer;
    });
  }
  int cards_ = 0;
  int cardSlot_ = 0;
  int cardSingle_ = 0;

 private Q_SLOTS:
  // Qt Test runs this before each test function on the same object; without it the openings
  // counted in one test would carry into the next.
  void init() { cards_ = cardSlot_ = cardSingle_ = 0; }

  void searchTypesSearchesAndOpensTheCard() {
    auto w = OpenWorld();
    RegisterCard(*w);
    PlayerSearchForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    PlayerSearchDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Search"));
    QTest::keyClicks(dialog.OffenseBox(), QStringLiteral("qb"));
    // The form keeps the lower case as typed, yet the rows found below all read QB, so the search
    // must not depend on case.
    QCOMPARE(QString::fromStdString(form.OFFText.Caption), QStringLiteral("qb"));
    QTest::mouseClick(dialog.SearchButton(), Qt::LeftButton);
    // Without this check an empty result would let the loop over the rows pass with nothing
    // tested.
    QVERIFY(dialog.Found()->count() > 0);
    QCOMPARE(dialog.Found()->count(), static_cast<int>(form.List1.Items.size()));
    QCOMPARE(dialog.FoundLabel()->text(), QString::number(dialog.Found()->count()) + QStringLiteral(" Players Found"));
    // Rows are laid out by character position: the player's position is the two characters
    // starting at index 25, counted from zero.
    for (int row = 0; row < dialog.Found()->count(); ++row)
      QVERIFY(dialog.Found()->item(row)->text().mid(25, 2) == QStringLiteral("QB"));
    QVERIFY(test::KeepPicture(dialog, "ui/player-windows/PlayerSearch.png", 50));
    test::DoubleClick(dialog.Found(), 0);
    QCOMPARE(cards_, 1);
    // FoundPlayerSlots runs parallel to the list, so row 0 opens the slot held at index 0.
    QCOMPARE(cardSlot_, form.FoundPlayerSlots[0]);
    // Clear Filter empties the boxes; the list stays.
    QTest::mouseClick(dialog.ClearButton(), Qt::LeftButton);
    QCOMPARE(dialog.OffenseBox()->text(), QString());
    QVERIFY(dialog.Found()->count() > 0);
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The Exit button hides the window but leaves the form loaded; the title bar's close in the
    // research test unloads its form.
    QVERIFY(!form.Unloaded);
  }

  void researchListsTeamsAndPlayersAndOpensOnePlayer() {
    auto w = OpenWorld();
    RegisterCard(*w);
    PlayerResearchForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    PlayerResearchDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Player Research "));
    QCOMPARE(dialog.Teams()->count(), 4);
    test::ClickRow(dialog.Teams(), 1);
    QCOMPARE(form.TeamList.ListIndex, 1);
    QCOMPARE(dialog.Players()->count(), 45);
    QVERIFY(test::KeepPicture(dialog, "ui/player-windows/PlayerResearch.png", 50));
    test::DoubleClick(dialog.Players(), 2);
    QCOMPARE(cards_, 1);
    QCOMPARE(cardSlot_, form.ResearchPlayerSlots[2]);
    QCOMPARE(cardSingle_, 1);
    QCOMPARE(w->windows.PlayerCardSinglePlayer, 0);
    // The title bar's close unloads the window.
    dialog.close();
    QVERIFY(form.Unloaded);
  }

  void printCardsSelectsAndPrintsThroughThePrinter() {
    auto w = OpenWorld();
    w->scratch.LoopSide = 1;
    w->scratch.TeamNumber = 2;
    w->sides[1].SideTeamNumber = 2;
    LoadTeam(*w);
    RosterListing listing;
    for (int slot = 10; slot >= 1; --slot) listing.Rows.push_back({slot, ""});
    w->windows.RosterPage = listing;
    w->windows.CardListCount = 10;
    PrintPlayerCardsForm form(*w);
    form.Image2.Picture = CardFootballPicture().toStdString();
    form.LogoPicture = CardLogoPicture().toStdString();
    form.Form_Load();
    form.Form_Activate();
    PrintPlayerCardsDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Players()->count(), 10);
    test::ClickRow(dialog.Players(), 0);
    // This second click adds to the selection instead of replacing it, so rows 0 and 2 both end up
    // selected.
    test::ClickRow(dialog.Players(), 2);
    QCOMPARE(form.PlayerSelected, (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));
    QTest::mouseClick(dialog.InvertButton(), Qt::LeftButton);
    QVERIFY(!dialog.Players()->item(0)->isSelected());
    QVERIFY(dialog.Players()->item(1)->isSelected());
    QTest::mouseClick(dialog.SizeOption(1), Qt::LeftButton);
    QVERIFY(dialog.SizeOption(1)->isChecked());
    QVERIFY(!dialog.SizeOption(0)->isChecked());
    QCOMPARE(static_cast<int>(w->program.BBsetup.PlayerCardSize), 1);
    dialog.StatisticsChoice()->setCurrentIndex(1);
    QCOMPARE(form.Zlist.ListIndex, 1);
    QVERIFY(test::KeepPicture(dialog, "ui/player-windows/PrintPlayerCards.png", 50));
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled.
    prompter_.Expect(MsgYes);
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    // Two of the ten players were selected, so the inversion leaves 10 - 2 = 8, and size option 1
    // is the large card.
    QCOMPARE(QString::fromStdString(prompter_.Shown().front().Text), QStringLiteral("Print 8 large cards?"));
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QStringLiteral("Printing Complete!"));
    QCOMPARE(w->services.HeadlessPrinter.Documents, 2);
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }

  // Both card sizes through the desktop's printer on a machine without one: each sheet a PDF in
  // the league folder (copies are kept beside the pictures, to be looked at).
  void cardsComeOutAsPdfSheetsOfTheLeagueFolder() {
    auto w = OpenWorld();
    // The callback reports that there is no printer, which sends each sheet to a PDF file.
    QtPrintOut printer([] { return false; });
    w->services.Printer = &printer;
    w->scratch.LoopSide = 1;
    w->scratch.TeamNumber = 1;
    w->sides[1].SideTeamNumber = 1;
    LoadTeam(*w);
    CardPrintJob job;
    for (int slot = 1; slot <= 12; ++slot) job.Slots.push_back(slot);
    job.PlaceholderPicture = CardFootballPicture().toStdString();
    job.LogoPicture = CardLogoPicture().toStdString();
    for (const bool large : {false, true}) {
      const std::vector<PrintOut::Result> sheets = large ? PrintCardsPostcard(*w, job) : PrintCardsBusinessCards(*w, job);
      QCOMPARE(static_cast<int>(sheets.size()), large ? 3 : 2);
      for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Results are indexed from 0 but sheet files are numbered from 1, so sheets[0] goes with
        // sheet 1.
        const QString pdf = QString::fromStdString(CardSheetPdfPath(*w, static_cast<int>(i) + 1));
        QCOMPARE(QString::fromStdString(sheets[i].PdfPath), pdf);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
        const QString kept = test::ShotFolder("ui/player-windows") + (large ? "/LargeCards" : "/SmallCards") +
                             QString::number(i + 1) + ".pdf";
        // QFile::copy does not overwrite, so a copy kept from an earlier run has to go first. The
        // path of the source is asked for without a card size, so each pass copies its sheets
        // before the next size is printed.
        QFile::remove(kept);
        QVERIFY(QFile::copy(pdf, kept));
      }
    }
  }

  // The football and the logo the cards print are part of the program, at their own sizes.
  void cardPicturesAreThere() {
    QCOMPARE(QImage(CardFootballPicture()).size(), QSize(84, 75));
    QVERIFY(!QImage(CardLogoPicture()).isNull());
    QtPrintOut printer([] { return false; });
    const auto size = printer.PictureSize(CardFootballPicture().toStdString());
    QVERIFY(size.has_value());
    // The printer measures 15 units to a pixel: 84 x 15 = 1260 wide and 75 x 15 = 1125 high.
    QCOMPARE(size->Width, 1260.0);
    QCOMPARE(size->Height, 1125.0);
  }
};

}  // namespace tf

QTEST_MAIN(tf::PlayerWindowsTest)
#include "PlayerWindowsTest.moc"
