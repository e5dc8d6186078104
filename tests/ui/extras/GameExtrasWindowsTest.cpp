// The skins of the big-game chart, the ten-minute ticker and the box picture on the offscreen
// platform: the buttons and the scroll bar reach the form models and the models' pages show
// in the widgets. A picture of each window is kept in the build folder (TF_SCREENSHOT_DIR).

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "model/GameRecords.h"
#include "support/RecordIO.h"
#include "ui/common/GridView.h"
#include "ui/game/GameExtraDialogs.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {

// Runs three dialogs over their form models, one test each, against a freshly made game world. A
// test fills the world, and in the chart's case a record file too, then loads and activates the
// form and wraps it in its dialog. From there clicks, typing and scroll moves go in through the
// widgets and are checked on the form, while the world's data is checked in the widgets' text and
// visibility. The form is declared before the dialog that refers to it, so it outlives the dialog.
class GameExtrasWindowsTest : public QObject {
  Q_OBJECT

 private:
  // Writes one chart entry as record n of BIGGAME. The folder is joined to the file name as it
  // stands, so it must already end in a separator.
  static void WriteBigGame(const std::string& folder, long n, const char* name, int value, const char* team,
                           const char* opponent, const char* text, const char* kind) {
    RecordFile file(folder + "BIGGAME", sizeof(BigGameRecord), RecordFile::Mode::ReadWrite);
    BigGameRecord r{};
    r.BigGameName = name;
    r.BigGameValue = value;
    r.BigGameTeam = team;
    r.BigGameOpponent = opponent;
    r.Unwritten18 = "";
    r.BigGameText = text;
    r.BigGameKind = kind;
    r.BigGameZero = 0;
    r.BigGameDate = "10-04-2015";
    file.Write(n, r);
  }

 private Q_SLOTS:
  void BigGameChartViewsTheChosenKind() {
    test::TempFolder folder;
    auto w = test::MakeGameWorld();
    w->program.LeagueFolder = folder.Path();
    WriteBigGame(folder.Path(), 1, "R.Rusk", 142, "MET", "HAR", "24 carries 142 yards", "RUSH100");
    CountingReportDisplay reports;
    // Set before the form is built, so that the report opened by the ViewReport click is counted
    // here.
    w->services.Reports = &reports;
    BigGameChartForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    BigGameChartDialog dialog(form, *w->services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Big Game Chart"));
    QCOMPARE(dialog.Option(2)->text(), QStringLiteral("100 Yards Rushing"));
    QCOMPARE(dialog.Quantity()->text(), QStringLiteral("40"));
    // Option 2 is the rushing choice, matching the RUSH100 kind of the single record written
    // above.
    QTest::mouseClick(dialog.Option(2), Qt::LeftButton);
    QCOMPARE(form.OptionSelected, 2);
    // The box opens holding 40, so typing without clearing it would leave more than the 5 in it.
    dialog.Quantity()->clear();
    QTest::keyClicks(dialog.Quantity(), "5");
    QCOMPARE(form.Text1.Caption, std::string("5"));
    QVERIFY(test::KeepPicture(dialog, "extras-big-game-chart.png"));
    dialog.ViewReport()->click();
    QCOMPARE(reports.Shown, 1);
    QCOMPARE(reports.LastKind, std::string("BIGGAME"));
    // The counting display records only that a report was shown; its content is checked in the
    // text file left in the league folder. The column spacing is part of the match.
    const std::vector<std::uint8_t> bytes = ReadWholeFile(folder.Path() + "TEMPKVX.TXT");
    QVERIFY(std::string(bytes.begin(), bytes.end()).find("  1 R.Rusk      142  MET vs HAR") != std::string::npos);
    dialog.Cancel()->click();
    QVERIFY(!form.Visible);
    QVERIFY(!dialog.isVisible());
  }

  void TickerShowsTheWeeksOtherGames() {
    auto w = test::MakeGameWorld();
    // Entry 5 of the schedule supplies the week, which has to agree with the TickerWeek of 3 in
    // the records below.
    w->scratch.SkedGameIndex = 5;
    w->league.Schedule[5].Week = 3;
    w->play.Quarter = 2;
    // 450 seconds is 7:30, the clock text given to the ticker records.
    w->game.QuarterSecondsLeft = 450;
    const char* cities[] = {"Stone Ridge", "Port Haven", "Cold Lake", "Iron Bay", "Elm Falls", "Red Mesa", "Gull Point",
                            "Ash Hollow", "Oak Vale", "Pine Bluff", "Sand Cove", "Fox Glen", "Bear Run", "Owl Creek"};
    // Each game takes the next two team numbers: game 0 uses 3 and 4, game 6 uses 15 and 16. Teams
    // 1 and 2 are left out.
    for (int g = 0; g < 7; ++g) {
      TickerRecord r{};
      r.TickerWeek = 3;
      r.TickerQuarter = 2;
      r.TickerPoint = r.TickerPointCopy = 2;
      r.TickerClock = "7:30";
      r.TickerVisitorTeam = 3 + 2 * g;
      r.TickerHomeTeam = 4 + 2 * g;
      w->league.CityNames[3 + 2 * g] = cities[2 * g];
      w->league.CityNames[4 + 2 * g] = cities[2 * g + 1];
      r.TickerScores[1] = 3 * g + 7;
      r.TickerScores[2] = 10 + g;
      r.TickerWins[1] = 4 + g;
      r.TickerLosses[1] = 3;
      r.TickerWins[2] = 2;
      r.TickerLosses[2] = 5 + g;
      w->game.TickerRecords.push_back(r);
    }
    // The count is held apart from the vector and has to be set along with it.
    w->game.TickerRecordCount = 7;
    TickerWindowForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    TickerDialog dialog(form, *w->services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ten Minute Ticker"));
    // Seven games fill eight rows, yet a single game further down fills just one, so the row count
    // is not simply the game count plus one.
    QCOMPARE(dialog.List()->count(), 8);
    QCOMPARE(dialog.List()->item(0)->text(), QStringLiteral(" Stone Ridge(4-3)  7 Port Haven(2-5)  10    2nd 7:30"));
    // The label carries the same line without the list row's leading blank, and an empty line
    // follows it.
    QVERIFY(dialog.Label()->text().startsWith(QStringLiteral("Stone Ridge(4-3)  7 Port Haven(2-5)  10    2nd 7:30\n\n")));
    QVERIFY(test::KeepPicture(dialog, "extras-ten-minute-ticker.png"));
    // The vector still holds seven records; the refreshed list has to follow the count, not the
    // vector's size.
    w->game.TickerRecordCount = 1;
    dialog.RefreshButton()->click();
    QCOMPARE(dialog.List()->count(), 1);
    dialog.HideButton()->click();
    QVERIFY(!dialog.isVisible());
  }

  void BoxPictureShowsTheGridsAndScrolls() {
    test::TempFolder logos;
    auto w = test::MakeGameWorld();
    w->program.TeamLogoFolder = logos.Path();
    w->game.Score[1] = 27;
    w->game.Score[2] = 24;
    w->sides[1].SideTeamHeader.Nickname = "Meteors";
    w->sides[2].SideTeamHeader.Nickname = "Hawks";
    w->league.TeamMisc[1].HomeForeColor = Rgb(255, 255, 255);
    w->league.TeamMisc[1].HomeBackColor = Rgb(0, 0, 128);
    w->league.TeamMisc[2].HomeForeColor = Rgb(255, 255, 0);
    w->league.TeamMisc[2].HomeBackColor = Rgb(128, 0, 0);
    // A logo picture for the visitors; the home club's name is too short to be one.
    QImage helmet(160, 120, QImage::Format_RGB32);
    helmet.fill(QColor(0, 0, 128));
    QVERIFY(helmet.save(QString::fromStdString(logos.Path() + "MetroHelmet.bmp"), "BMP"));
    w->league.TeamMisc[1].LogoFile = "MetroHelmet.bmp";
    w->league.TeamMisc[2].LogoFile = "H.bmp";
    const char* names[2][4] = {{"Quill", "Rusk", "Dash", "Moss"}, {"Hart", "Ram", "Lobo", "Vance"}};
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        // Clears every slot first, so that only the four players filled in below have statistics
        // for the grids.
        w->sides[side].StatLines[3][slot] = StatLine{};
        w->sides[side].Players[slot].PlayerTeam = side;
      }
      for (int k = 0; k < 4; ++k) {
        const int slot = k + 1;
        w->sides[side].PlayerLastName[slot] = names[side - 1][k];
        StatLine& g = w->sides[side].StatLines[3][slot];
        if (k == 0) {
          g.PassAttempts = 31 - side;
          g.Completions = 19 + side;
          g.PassingYards = 241 + 30 * side;
          g.PassingTouchdowns = 2;
          g.TimesSacked = side;
        }
        g.RushAttempts = 4 + 5 * k;
        g.RushYards = 11 * k + side;
        g.RushLong = 3 + k * 4;
      }
    }
    BoxPictureForm form(*w);
    form.Form_Load();
    // Here the dialog is built before the form is activated, unlike in the tests above, so the
    // skin is already there when the title is laid out. Refresh then brings the widgets up to date
    // before the window is shown.
    BoxPictureDialog dialog(form, *w->services.Prompt);
    form.Form_Activate();
    dialog.Refresh();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Metro 27 Harbor 24"));
    QCOMPARE(dialog.Title()->text(), QStringLiteral("Metro 27  Harbor 24"));
    // The title measured in the window's face, centred left of the scroll bar.
    // The skin measured the title (the form-model tests pin the place from a given width).
    QVERIFY(form.TeamLabel.Width > 0);
    // Moss is in slot 4 but leads side 1 with 11 * 3 + 1 = 34 rushing yards, ahead of 23, 12 and
    // 1. Slot order would have put Quill in the first row.
    QCOMPARE(dialog.Grid(2)->model()->index(0, 0).data().toString(), QStringLiteral("Moss"));
    // A child widget reports itself visible only while its window is shown, so these checks must
    // come after show().
    QVERIFY(dialog.Header(1)->isVisible());
    QVERIFY(dialog.Logo(1)->isVisible());
    QVERIFY(!dialog.Logo(2)->isVisible());
    QCOMPARE(dialog.Logo(1)->x() + dialog.Logo(1)->width() + 20, dialog.Title()->x());
    QVERIFY(!dialog.Header(3)->isVisible());
    QVERIFY(test::KeepPicture(dialog, "extras-box-picture.png"));
    dialog.ScrollBar()->setValue(50);
    QCOMPARE(form.BoxPicture.Top, -form.Height / 2);
    // The form works in twips, 15 to a pixel, and the cast drops any fraction: a height of 9000
    // would give a Top of -4500 and a y of -300.
    QCOMPARE(dialog.Picture()->y(), static_cast<int>(-form.Height / 2 / 15));
    // Returning to 0 must restore the starting place exactly, which shows that scroll moves do not
    // add up.
    dialog.ScrollBar()->setValue(0);
    QCOMPARE(dialog.Picture()->y(), 0);
  }
};

}  // namespace tf

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tf::GameExtrasWindowsTest)
#include "GameExtrasWindowsTest.moc"
