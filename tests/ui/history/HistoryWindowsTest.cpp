// The encyclopedia, the CSV export and the player database windows under Qt Test on the
// offscreen platform: each window's main path from its widgets to its form model over a small
// encyclopedia of two seasons and the fixture league, a picture of each kept in the build
// folder.

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "data/Encyclopedia.h"
#include "history/DatabaseTables.h"
#include "support/Paths.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/history/DatabaseWindow.h"
#include "ui/history/EncyclopediaWindows.h"
#include "ui/history/HistoryGridView.h"

namespace tf {

namespace {

PlayerSeasonBlock Rusher(const std::string& name, const std::string& team, int season, int attempts, int yards) {
  PlayerSeasonBlock b{};
  b.Player.FullName = name;
  b.Player.OffPosition = "RB";
  b.Player.PlayerTeam = 1;
  b.Player.Age = 25;
  b.Extra.LoadedTeam = team;
  for (StatLine* l : {&b.Real, &b.Replay}) {
    l->Games = 16;
    l->SeasonYearCode = season - 1850;
    l->RushAttempts = attempts;
    l->RushYards = yards;
  }
  return b;
}

QString Cell(const HistoryGridView* grid, int row, int col) {
  return grid->model()->data(grid->model()->index(row, col)).toString();
}

}  // namespace

class HistoryWindowsTest : public QObject, private test::QtWorldFixture {
  Q_OBJECT

 private:
  // A World whose data folder holds an encyclopedia of two seasons.
  std::unique_ptr<World> EncyclopediaWorld() {
    auto w = OpenWorld();
    w->program.FootballDataFolder = ResolveIn(league_.DataDrive(), "trevalon-data/football");
    CreateFolderTree(w->program.FootballDataFolder);
    const EncyclopediaFiles files = *CurrentEncyclopediaFiles(*w);
    RunEncyclopediaUpdate(*w, [&] {
      AppendPlayerSeasons(files, std::vector<PlayerSeasonBlock>{Rusher("Smith,John", "DAL", 1990, 100, 400),
                                                                Rusher("Jones,Al", "NYG", 1991, 200, 900)});
    });
    return w;
  }

 private Q_SLOTS:
  void encyclopediaSearchesSortsAndShowsTheRecordBooks() {
    auto w = EncyclopediaWorld();
    EncyclopediaForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    EncyclopediaDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kavrel! RA Zivareda Encyclopedia"));
    QCOMPARE(dialog.Tabs()->count(), 5);
    QCOMPARE(dialog.Tabs()->tabText(4), QStringLiteral("Career-Leaders"));
    // The seasons list shows its count as its text, enabled and in the text's colour (not
    // greyed as a hint).
    QComboBox* seasons = dialog.Seasons();
    QVERIFY(seasons->isEnabled());
    QCOMPARE(seasons->currentIndex(), -1);
    QCOMPARE(seasons->placeholderText(), QStringLiteral("Seasons: 2"));
    QCOMPARE(seasons->palette().color(QPalette::Active, QPalette::PlaceholderText),
             seasons->palette().color(QPalette::Active, QPalette::ButtonText));
    // A typed name narrows the search Refresh runs.
    QTest::keyClicks(dialog.Box(form.NAMEText), QStringLiteral("Smi"));
    QCOMPARE(form.NAMEText.Caption, std::string("Smi"));
    QTest::mouseClick(dialog.RefreshButton(), Qt::LeftButton);
    QCOMPARE(dialog.ResultGrid()->model()->rowCount(), 1);
    QCOMPARE(Cell(dialog.ResultGrid(), 0, 2).trimmed(), QStringLiteral("Smith,John"));
    QCOMPARE(dialog.Matches()->text(), QStringLiteral("  1 Record Found.  "));
    // Both seasons, by yards; a click on the year heading puts them in year order.
    QLineEdit* name = dialog.Box(form.NAMEText);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    QCOMPARE(form.NAMEText.Caption, std::string());
    QTest::mouseClick(dialog.RefreshButton(), Qt::LeftButton);
    QCOMPARE(dialog.ResultGrid()->model()->rowCount(), 2);
    QCOMPARE(Cell(dialog.ResultGrid(), 0, 2).trimmed(), QStringLiteral("Jones,Al"));
    QVERIFY(dialog.ResultGrid()->isColumnHidden(0));
    QVERIFY(test::KeepPicture(dialog, "ui/history/Encyclopedia-search.png", 50));
    QHeaderView* headings = dialog.ResultGrid()->horizontalHeader();
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(headings->sectionViewportPosition(1) + headings->sectionSize(1) / 2, headings->height() / 2));
    QCOMPARE(form.LastSortColumn, 1L);
    QCOMPARE(Cell(dialog.ResultGrid(), 0, 2).trimmed(), QStringLiteral("Smith,John"));
    // A person's double click on a player's name lists every season of that name, though the
    // click before it redrew the grid (the view then forgets the cell it pressed).
    const QRect jones = dialog.ResultGrid()->visualRect(dialog.ResultGrid()->model()->index(1, 2));
    QTest::mouseDClick(dialog.ResultGrid()->viewport(), Qt::LeftButton, {}, jones.center());
    QCOMPARE(Trim(form.NAMEText.Caption), std::string("Jones,Al"));
    QCOMPARE(dialog.ResultGrid()->model()->rowCount(), 1);
    QCOMPARE(Cell(dialog.ResultGrid(), 0, 2).trimmed(), QStringLiteral("Jones,Al"));
    // The player record book's three grids take the result grid's place; Refresh fills them.
    QTest::mouseClick(dialog.Tabs(), Qt::LeftButton, {}, dialog.Tabs()->tabRect(2).center());
    QCOMPARE(form.EncTab.Tab, 2);
    QTest::mouseClick(dialog.RefreshButton(), Qt::LeftButton);
    QCOMPARE(dialog.Matches()->text().trimmed(), QStringLiteral("Record Book"));
    QVERIFY(!dialog.ResultGrid()->isVisible());
    for (int i = 0; i < 3; ++i) QVERIFY(dialog.RecordGrid(i)->isVisible());
    QVERIFY(!dialog.RecordGrid(6)->isVisible());
    QVERIFY(dialog.RecordGrid(0)->model()->rowCount() > 0);
    QVERIFY(test::KeepPicture(dialog, "ui/history/Encyclopedia-record-book.png", 50));
    // Exit hides the window; the form stays.
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!form.Visible);
  }

  void csvDialogSavesTheGridUnderTheTypedName() {
    auto w = OpenWorld();
    CsvForm form(*w);
    form.Form_Load();
    GridControl grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetText(0, 0, "Name");
    grid.SetText(0, 1, "Yds");
    grid.SetText(1, 0, "=Smith");
    grid.SetText(1, 1, "400");
    form.Grid = CopyForCsv(grid);
    form.Form_Activate();
    CsvDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save CSV As File"));
    QVERIFY(test::KeepPicture(dialog, "ui/history/Csv.png", 50));
    // The folder box and the folder list name the league folder, where the file goes.
    const std::string league = w->program.LeagueFolder;
    QCOMPARE(dialog.FolderBox()->toolTip().toStdString(), WithoutTrailingSep(league));
    QVERIFY(dialog.FolderBox()->currentText().endsWith(QString::fromStdString(LastComponent(league))));
    QCOMPARE(dialog.Folders()->currentItem()->text().trimmed().toStdString(), LastComponent(league));
    QTest::keyClicks(dialog.NameBox(), QStringLiteral("rushers"));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    QCOMPARE(form.SavedPath, league + "rushers.csv");
    QFile saved(QString::fromStdString(form.SavedPath));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("'=Smith"));
    // Shown again and moved up to the league's parent folder: both name it, and the file goes there.
    form.Form_Activate();
    dialog.Refresh();
    dialog.show();
    const int parent = dialog.Folders()->currentRow() - 1;
    test::DoubleClick(dialog.Folders(), parent);
    const std::string up = ParentFolder(WithoutTrailingSep(league));
    QCOMPARE(dialog.FolderBox()->toolTip().toStdString(), WithoutTrailingSep(up));
    QCOMPARE(dialog.Folders()->currentItem()->text().trimmed().toStdString(), LastComponent(up));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    QCOMPARE(form.SavedPath, up + "rushers.csv");
  }

  // The four repair dialogs as a person opens them: each title, the captions of its labels and
  // buttons and the text its boxes start with, each shown, and a picture of each.
  void repairDialogsShowTheirCaptions() {
    auto w = EncyclopediaWorld();
    const auto texts = [](QWidget& dialog) {
      QStringList shown;
      for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible()) shown << label->text();
      for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible()) shown << button->text();
      for (const QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (box->isVisible()) shown << QStringLiteral("[%1]").arg(box->text());
      return shown;
    };
    const auto check = [&texts](QWidget& dialog, const char* title, const QStringList& wanted, const char* picture) {
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QCOMPARE(dialog.windowTitle(), QString::fromUtf8(title));
      const QStringList shown = texts(dialog);
      for (const QString& text : wanted) QVERIFY2(shown.contains(text), qPrintable(text + " not among " + shown.join('|')));
      QVERIFY(test::KeepPicture(dialog, QStringLiteral("ui/history/%1.png").arg(picture), 50));
    };
    {
      DeleteYearForm form(*w);
      form.Form_Load();
      form.Form_Activate();
      DeleteYearDialog dialog(form, prompter_);
      check(dialog, "Delete Year From Encyclopedia", {"Year To Delete:", "Delete 0?", "Cancel"}, "DeleteYear");
    }
    {
      EncyclopediaNamesForm form(*w);
      form.Form_Load();
      form.Form_Activate();
      EncyclopediaNamesDialog dialog(form, prompter_);
      QStringList wanted = {"Save", "Cancel"};
      for (int i = 1; i <= 10; ++i) wanted << QString::number(i);
      check(dialog, "Edit Encyclopedia Names", wanted, "EncyclopediaNames");
    }
    {
      EncyclopediaPlayerNamesForm form(*w);
      form.Form_Load();
      form.Form_Activate();
      EncyclopediaPlayerNamesDialog dialog(form, prompter_);
      check(dialog, "Edit Encyclopedia Player Names",
            {"Edit Current Encyclopedia Player Names", "First Name", "Last Name", "Current", "New",
             "Note: Names Are Case Sensitive", "Make Changes", "Exit"},
            "EncyclopediaPlayerNames");
    }
    {
      EncyclopediaAbbreviationsForm form(*w);
      form.Form_Load();
      form.Form_Activate();
      EncyclopediaAbbreviationsDialog dialog(form, prompter_);
      check(dialog, "Edit Encyclopedia Team Abbreviations",
            {"Edit Current Encyclopedia Team Abbreviations", "Current Abbreviation", "Change To", "For The Years", "To",
             "[0]", "[9999]", "Make Changes", "Exit"},
            "EncyclopediaAbbreviations");
    }
  }

  void databaseListsTheLeaguesPlayers() {
    auto w = OpenWorld();
    DatabaseTables tables;
    LoadDataForDatabaseReports(*w, tables);
    DatabaseForm form(*w, tables);
    form.Form_Load();
    form.Form_Activate();
    DatabaseDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kavrel! RA Zivareda Database"));
    QVERIFY(dialog.ResultGrid()->model()->rowCount() > 0);
    QCOMPARE(dialog.ResultGrid()->model()->rowCount(), static_cast<int>(form.Grid.Rows()) - 1);
    QCOMPARE(dialog.Found()->text().toStdString(), form.RecordsFoundLabel.Caption);
    // The rank column is drawn white on black, as the fixed row is; the names are not.
    const QAbstractItemModel& rows = *dialog.ResultGrid()->model();
    QCOMPARE(rows.data(rows.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(rows.data(rows.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(rows.data(rows.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(test::KeepPicture(dialog, "ui/history/Database.png", 50));
    QTest::mouseClick(dialog.ExitButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }
};

}  // namespace tf

QTEST_MAIN(tf::HistoryWindowsTest)
#include "HistoryWindowsTest.moc"
