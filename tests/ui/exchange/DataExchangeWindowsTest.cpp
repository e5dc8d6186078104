// The data-exchange windows under Qt Test on the offscreen platform: each window's main path
// from its widgets to its form model (a game exported and imported into a second copy of the
// league, the league data written, a backup, a copy, a refused deletion and the team looks
// imported), with a picture of each window kept in the build folder.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "data/ScheduleFiles.h"
#include "data/TeamFiles.h"
#include "exchange/GameExchangeWorld.h"
#include "exchange/LeagueFolderCare.h"
#include "fixtures/TempFolder.h"
#include "game/engine/completion/GameEndSteps.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/ListBinding.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/exchange/DataExchangeWindows.h"

namespace tf {

// Every slot starts with a newly built world and drives one or more windows over it, with real
// files in temporary folders. Questions are answered by replies queued on a prompter, which must
// be queued before the step that asks. Results are mostly checked on disk or by reading records
// back, not only in the widgets.
class DataExchangeWindows : public QObject, private test::FreshWorldFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    MakeFreshWorld();
    LoadSetup(*world_);
    LoadLeague(*world_);
    LoadRules(*world_);
    world_->completion.FixedGameDate = test::kExchangeDate;
  }
  void cleanup() { DropFreshWorld(); }

  // A game played in one copy of a league, exported through the window and imported through
  // the other window into a second copy.
  void aPlayedGameGoesFromOneCopyToTheOther() {
    // This fixture is a league of its own, apart from the one behind world_, so the game can reach
    // world_ only through the exchange folder.
    const test::LeagueFixture played;
    test::PlayScheduledGame(played, 1, 5);
    test::TempFolder exchange;
    {
      // Inside this block w is a holder with its own world and prompter, not the world_ reference
      // that takes the name later. The block ends before the import starts, so the first league's
      // window and world are gone by then.
      test::OpenedLeague w(played);
      w->services.Screen = world_->services.Screen;
      ExportGamesForm form(*w);
      form.Form_Load();
      // The question comes up during Form_Activate itself, so the reply has to be waiting before
      // that call.
      w.Prompter.Expect(MsgNo);  // the default screen name's hint
      form.Form_Activate();
      QVERIFY(form.Dir1.SetPath(exchange.Path()));
      ExportGamesDialog dialog(form, w.Prompter);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QCOMPARE(dialog.Games()->count(), 1);
      // Opened: no game marked, and none shows as chosen.
      QVERIFY(dialog.Games()->selectedItems().isEmpty());
      QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/ExportGames-opened.png", 50));
      test::DoubleClick(dialog.Games(), 0);
      QVERIFY(dialog.Games()->item(0)->text().startsWith(QStringLiteral("* Week 1 ")));
      QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/ExportGames.png", 50));
      QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      QCOMPARE(QString::fromStdString(w.Prompter.Shown().back().Title), QStringLiteral("Export Complete!"));
    }
    // The export leaves exactly one file, and the import window must then list that same number.
    QCOMPARE(ListFolder(exchange.Path()).size(), std::size_t{1});

    World& w = *world_;
    ImportGamesForm form(w);
    form.Form_Load();
    QVERIFY(form.Dir1.SetPath(exchange.Path()));
    ImportGamesDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Files()->count(), 1);
    QCOMPARE(dialog.Folder()->text(), QString::fromStdString(form.Dir1.Path()));
    // A folder path is shown as plain text so that characters which look like markup appear as
    // they are.
    QCOMPARE(dialog.Folder()->textFormat(), Qt::PlainText);
    QTest::mouseClick(dialog.SelectAllButton(), Qt::LeftButton);
    QCOMPARE(dialog.Chosen()->count(), 1);
    QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/ImportGames.png", 50));
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text), QStringLiteral("Import Complete"));
    // Read from the second league's schedule record, so it shows that the import changed the
    // league's data and not just the window.
    QCOMPARE(QString::fromStdString(ReadScheduleGameRecord(w, 1).Status.Get()), QStringLiteral("P"));
    // Importing removes the exchange file once it has been taken in.
    QVERIFY(ListFolder(exchange.Path()).empty());
  }

  void leagueDataExportsTheChosenTeam() {
    World& w = *world_;
    w.scratch.TeamNumber = 0;
    ExportLeagueDataForm form(w);
    form.Form_Load();
    form.Form_Activate();
    ExportLeagueDataDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Teams()->count(), 5);
    // A single click is enough here, whereas the game and coach export lists mark their rows by
    // double-click. The chosen row's text fills the file name box.
    test::ClickRow(dialog.Teams(), 2);
    QCOMPARE(dialog.FileName()->text(), QString::fromStdString(form.TeamList.Items[2]));
    QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/ExportLeagueData.png", 50));
    QTest::mouseClick(dialog.ExportButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    // The row's text becomes the file name as it stands. The path is joined without a separator,
    // so LeagueFolder must already end in one.
    QVERIFY(FileExists(w.program.LeagueFolder + form.TeamList.Items[2] + ".csv"));
  }

  // Three windows take turns on one world, each in its own block so that its dialog is gone before
  // the next opens. The copy comes last because it makes the new folder the current league; the
  // backup and the refused deletion must work on the original.
  void backupCopyAndDeleteThroughTheirButtons() {
    World& w = *world_;
    test::TempFolder target;
    {
      BackupLeagueForm form(w);
      form.Form_Load();
      form.Form_Activate();
      QVERIFY(form.Dir1.SetPath(target.Path()));
      BackupLeagueDialog dialog(form, prompter_);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/BackupLeague.png", 50));
      QTest::mouseClick(dialog.BackupButton(), Qt::LeftButton);
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      // In a folder of its own, named for the league and the day.
      QVERIFY(FileExists(target.Path() + BackupFolderName(w, GameDateText(w), 1) + "/TEAMS"));
    }
    {
      DeleteLeagueFolderForm form(w);
      form.Form_Load();
      form.Form_Activate();
      DeleteLeagueFoldersDialog dialog(form, prompter_);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/DeleteLeagueFolders.png", 50));
      // No folder has been picked, so the command refuses and leaves the window open.
      QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);  // the seasons folder itself
      QCOMPARE(QString::fromStdString(prompter_.Shown().back().Text),
               QStringLiteral("Double-Click A Valid Season Folder!"));
      QVERIFY(dialog.isVisible());
    }
    {
      // Kept by value, because the copy changes LeagueFolder; the last check needs the old path to
      // show that the original league is still there.
      const std::string league = w.program.LeagueFolder;
      CopyDataBaseForm form(w);
      form.Form_Load();
      form.Form_Activate();
      CopyDataBaseDialog dialog(form, prompter_);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/CopyDataBase.png", 50));
      const QString copy = QString::fromStdString(target.Path() + "Copy");
      // The box is emptied first, since typed keys would otherwise join any text already in it.
      // The path is typed without a trailing slash, and the command adds one when it makes the
      // copy the current league.
      dialog.Target()->clear();
      QTest::keyClicks(dialog.Target(), copy);
      QTest::mouseClick(dialog.CopyButton(), Qt::LeftButton);
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      QCOMPARE(QString::fromStdString(w.program.LeagueFolder), copy + QLatin1Char('/'));
      QVERIFY(FileExists(w.program.LeagueFolder + "TEAMS"));
      QVERIFY(FileExists(league + "TEAMS"));
    }
  }

  void teamLooksImportAsksAndImports() {
    World& w = *world_;
    test::TempFolder source;
    // The source starts as an exact copy of the league's own three files, so the nickname changed
    // below is the only difference the import can bring over.
    for (const char* name : {"TEAMS", "TEAMMISC", "FbGamePlan"}) {
      const std::vector<std::uint8_t> bytes = ReadWholeFile(w.program.LeagueFolder + name);
      ReplaceFile(source.Path() + name, bytes);
    }
    // The reader is a temporary that is destroyed at the end of this statement, before the file is
    // opened again for writing. Both openings must use the same record length, 420, or record 2
    // would be sought at a different place.
    TeamRecord t = RecordFile(source.Path() + "TEAMS", 420, RecordFile::Mode::Read).Read<TeamRecord>(2);
    t.Nickname = "Comets";
    RecordFile(source.Path() + "TEAMS", 420, RecordFile::Mode::ReadWrite).Write(2, t);
    ImportTeamLooksForm form(w);
    form.Form_Load();
    form.Form_Activate();
    QVERIFY(form.Dir1.SetPath(source.Path()));
    ImportTeamLooksDialog dialog(form, prompter_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(test::KeepPicture(dialog, "ui/exchange-windows/ImportTeamLooks.png", 50));
    // Import asks for confirmation during the click, so the Yes is queued first.
    prompter_.Expect(MsgYes);
    QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    // Read back from the league, not from the source folder, to show that the changed nickname
    // crossed over to team 2.
    QCOMPARE(QString::fromStdString(ReadTeamRecord(w, 2).Nickname.Get()), QStringLiteral("Comets"));
  }
};

}  // namespace tf

QTEST_MAIN(tf::DataExchangeWindows)
#include "DataExchangeWindowsTest.moc"
