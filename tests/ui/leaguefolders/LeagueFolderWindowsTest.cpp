// The league-folder and league-archive windows' skins under Qt Test on the offscreen
// platform: each window's main path from its widgets to its form model, with a picture of
// each window kept in the build folder.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "data/Folders.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "exchange/LeagueArchive.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/ScoresFixture.h"
#include "game/loading/LoadLeague.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/ListBinding.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/exchange/ExchangeWindows.h"
#include "ui/mainwindow/LeagueFolderWindows.h"

namespace tf {

class LeagueFolderWindows : public QObject, private test::FreshWorldFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    MakeFreshWorld();
    world_->services.Zip = &zip_;
    LoadSetup(*world_);
    prompter_ = ScriptedPrompter();
  }
  void cleanup() { DropFreshWorld(); }

  void blankLeagueCreatesTheLeague() {
    BlankLeagueForm form(*world_);
    form.Form_Load();
    form.Form_Activate();
    BlankLeagueDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.FolderText(), QStringLiteral("Windowed"));
    dialog.Divisions()->setCurrentRow(2);
    dialog.Teams()->setCurrentRow(3);
    QVERIFY(test::KeepPicture(dialog, "ui/league-folders/BlankLeague.png", 50));
    QTest::mouseClick(dialog.CreateButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(ReadCityName(*world_, 19)), QStringLiteral("Team 6"));
    QCOMPARE(QString::fromStdString(LastComponent(world_->program.LeagueFolder)), QStringLiteral("Windowed"));
  }

  void folderChoiceSwitchesByTheRecentList() {
    const std::string seasons = ResolveIn(world_->program.DataDrive, "trevalon-data/football/Seasons/");
    // A season of a long name, so that its path is longer than the label's design width.
    const std::string second = WithTrailingSep(JoinPath(seasons, "Second League Of The Eighteen Ninety-Nine Season"));
    CreateFolderTree(seasons);
    std::filesystem::copy(league_->LeagueFolder(), second, std::filesystem::copy_options::recursive);
    const std::string first = world_->program.LeagueFolder;
    LeagueFolderForm form(*world_);
    form.Form_Load();
    form.Form_Activate();
    LeagueFolderDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The folder list names the seasons folder (the way down to it, the folder chosen) and shows
    // its leagues below it; stepping into one shows it.
    QListWidget* folders = dialog.Folders();
    const int league = folders->count() - 1;
    QCOMPARE(folders->currentRow(), league - 1);
    QCOMPARE(folders->currentItem()->text().trimmed(), QStringLiteral("Seasons"));
    QCOMPARE(folders->item(league)->text().trimmed(), QStringLiteral("[Second League Of The Eighteen Ninety-Nine Season]"));
    QVERIFY(test::KeepPicture(dialog, "ui/league-folders/LeagueFolderChoice.png", 50));
    test::DoubleClick(folders, league);
    QCOMPARE(QString::fromStdString(form.PLAYERDIRLABEL.Caption), QString::fromStdString(second));
    // The folder chosen and the active one show whole, however long their paths.
    for (QLabel* label : {dialog.ChosenFolder(), dialog.ActiveFolder()}) {
      QVERIFY(!label->text().isEmpty());
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
               qPrintable(label->text()));
    }
    QVERIFY(test::KeepPicture(dialog, "ui/league-folders/LeagueFolderChoice-chosen.png", 50));
    QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(world_->program.LeagueFolder), QString::fromStdString(second));
    // A second showing: a double-click on the first league switches back.
    LeagueFolderForm again(*world_);
    again.Form_Load();
    again.Form_Activate();
    LeagueFolderDialog dialog2(again, prompter_);
    dialog2.show();
    QListWidget* recent = dialog2.Recent();
    QCOMPARE(recent->count(), 2);
    test::DoubleClick(recent, 1);
    QCOMPARE(QString::fromStdString(world_->program.LeagueFolder), QString::fromStdString(first));
  }

  void installerInstallsTheChosenArchive() {
    const std::string seasons = ResolveIn(world_->program.DataDrive, "trevalon-data/football/Seasons/");
    CreateFolderTree(seasons);
    // The league opened, so that its archive holds every team's files (the rosters of the teams
    // it names).
    LoadLeague(*world_);
    QVERIFY(WriteLeagueArchive(*world_, JoinPath(seasons, "FBWindow League 01-02-2026.zip"), {}, {}, true).Ok);
    SeasonInstallForm form(*world_);
    form.Form_Load();
    form.Form_Activate();
    SeasonInstallDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Archives()->count(), 1);
    dialog.Archives()->setCurrentRow(0);
    QCOMPARE(dialog.FolderText()->text(), QStringLiteral("FBWindow League"));
    // A name typed with blanks keeps them; a click on the highlighted archive fills the
    // emptied box again.
    dialog.FolderText()->clear();
    QTest::keyClicks(dialog.FolderText(), QStringLiteral("FB Fiction League"));
    QCOMPARE(dialog.FolderText()->text(), QStringLiteral("FB Fiction League"));
    QCOMPARE(QString::fromStdString(form.NewFolderText.Caption), QStringLiteral("FB Fiction League"));
    dialog.FolderText()->selectAll();
    QTest::keyClick(dialog.FolderText(), Qt::Key_Delete);
    QCOMPARE(dialog.FolderText()->text(), QString());
    test::ClickRow(dialog.Archives(), 0);
    QCOMPARE(dialog.FolderText()->text(), QStringLiteral("FBWindow League"));
    QVERIFY(test::KeepPicture(dialog, "ui/league-folders/SeasonInstaller.png", 50));
    QTest::mouseClick(dialog.InstallButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(world_->program.LeagueFolder),
             QString::fromStdString(WithTrailingSep(JoinPath(seasons, "FBWindow League"))));
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QStringLiteral("Installation Complete!"));
  }

  // The grid's first column is the "Y/N" mark: a click there ticks or unticks the game, a
  // click on the score or the week changes nothing.
  void zipGridTogglesByItsMarkColumn() {
    test::WriteScoreLines(*world_, {test::ScoreLine(1, 2, 2, 17, 24), test::ScoreLine(2, 1, 2, 24, 17),
                                    test::ScoreLine(3, 4, 4, 10, 7), test::ScoreLine(4, 3, 4, 7, 10)});
    ZipLeagueFilesForm form(*world_);
    form.Form_Load();
    form.Form_Activate();
    ZipLeagueFilesDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* grid = dialog.Grid();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Y/N"));
    const auto click = [grid](int row, int column) {
      const QRect cell = grid->visualRect(grid->model()->index(row, column));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    struct Case {
      int Row, Column;
      int First, Second;  // the two games' flags after the click
    };
    const Case cases[] = {{0, 0, 0, 1}, {1, 1, 0, 1}, {1, 2, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}};
    for (const Case& c : cases) {
      click(c.Row, c.Column);
      QCOMPARE(form.Selected[1], c.First);
      QCOMPARE(form.Selected[2], c.Second);
      QCOMPARE(grid->item(0, 0)->text(), c.First == 1 ? QStringLiteral("Yes") : QString());
      QCOMPARE(grid->item(1, 0)->text(), c.Second == 1 ? QStringLiteral("Yes") : QString());
    }
  }

  void zipWindowWritesTheArchive() {
    ZipLeagueFilesForm form(*world_);
    form.Form_Load();
    form.Form_Activate();
    ZipLeagueFilesDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.NameText()->setText(QString());
    QTest::keyClicks(dialog.NameText(), QStringLiteral("FBWindowed"));
    QVERIFY(test::KeepPicture(dialog, "ui/league-folders/ZipLeagueFiles.png", 50));
    QTest::mouseClick(dialog.ZipButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(FileExists(JoinPath(world_->program.LeagueFolder, "FBWindowed.zip")));
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Title), QStringLiteral("Zip File Saved!"));
  }

 private:
  ZipArchive zip_;
};

}  // namespace tf

QTEST_MAIN(tf::LeagueFolderWindows)
#include "LeagueFolderWindowsTest.moc"
