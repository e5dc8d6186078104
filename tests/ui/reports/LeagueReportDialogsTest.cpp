// The league report windows' skins on the offscreen platform, over the league with known results:
// what a person types and clicks reaches the form models, and what the models write shows.
// Pictures of the windows are kept in the build folder (TF_SCREENSHOT_DIR).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "fixtures/LeagueWorld.h"
#include "leaguereports/ReportLeague.h"
#include "reports/ReportFile.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/common/QtWorldFixture.h"
#include "ui/reports/LeagueReportDialogs.h"

namespace tf {
namespace {

template <typename T>
T* Child(QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

void Type(QWidget& window, const char* name, const QString& text) {
  auto* edit = Child<QLineEdit>(window, name);
  QVERIFY(edit != nullptr);
  edit->clear();
  QTest::keyClicks(edit, text);
}

}  // namespace

class LeagueReportDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Minimums typed into the boxes and Search: the grid shows the model's matches; a click on a
  // heading sorts; View/Print hands the list to the report viewer.
  void BoxSearchFindsTheTypedMinimums() {
    test::ReportLeague league;
    std::unique_ptr<World> world = league.Open();
    World& w = *world;
    BoxSearchForm form(w);
    form.Form_Load();
    form.Form_Activate();
    BoxSearchDialog dialog(form, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Type(dialog, "BoxSearch(2)", QStringLiteral("120"));
    QCOMPARE(form.BoxSearch[2].Caption, std::string("120"));
    QTest::mouseClick(Child<QPushButton>(dialog, "SearchCommand"), Qt::LeftButton);
    QCOMPARE(form.Grid.Rows() - 1, 7L);
    auto* grid = Child<QTableView>(dialog, "Grid");
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->model()->rowCount(), static_cast<int>(form.Grid.Rows()));
    QCOMPARE(grid->model()->index(1, 2).data().toString().toStdString(), form.Grid.TextMatrix(1, 2));
    QVERIFY(test::KeepPicture(dialog, "box-search.png"));

    QTest::mouseClick(Child<QPushButton>(dialog, "ViewPrintCommand"), Qt::LeftButton);
    QCOMPARE(w.services.HeadlessReports.Shown, 1);
    QCOMPARE(w.services.HeadlessReports.LastKind, std::string("DATABASE"));
  }

  // The week list marks the played weeks; a double click on one builds its report, which opens
  // under the normal pointer: the window's hourglass of the build is gone by then, and nothing
  // holds the application's pointer.
  void WeekReportFromTheList() {
    test::ReportLeague league;
    std::unique_ptr<World> world = league.Open();
    World& w = *world;
    WeekReportsForm form(w);
    form.Form_Load();
    form.Form_Activate();
    WeekReportsDialog dialog(form, *w.services.Prompt);
    struct Seen final : ReportDisplay {
      ReportDisplay* Inner = nullptr;
      QWidget* Window = nullptr;
      bool Override = true;
      Qt::CursorShape Pointer = Qt::WaitCursor;
      void StatReportXXX(World& world) override {
        Override = QApplication::overrideCursor() != nullptr;
        Pointer = Window->cursor().shape();
        Inner->StatReportXXX(world);
      }
    } seen;
    seen.Inner = w.services.Reports;
    seen.Window = &dialog;
    w.services.Reports = &seen;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* weeks = dialog.Weeks();
    QCOMPARE(weeks->count(), static_cast<int>(form.List1.Items.size()));
    QCOMPARE(weeks->item(0)->text().toStdString(), form.List1.Items[0]);
    QVERIFY(test::KeepPicture(dialog, "week-reports.png"));
    Type(dialog, "MinimumText(0)", QStringLiteral("400"));
    QCOMPARE(form.MinimumText[0].Caption, std::string("400"));
    const QPoint first = weeks->visualItemRect(weeks->item(0)).center();
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(weeks->viewport(), Qt::LeftButton, {}, first);
    w.services.Reports = seen.Inner;
    QCOMPARE(w.services.HeadlessReports.Shown, 1);
    QVERIFY(test::ReportText(w).starts_with("  1-Week"));
    QVERIFY(!seen.Override);
    QCOMPARE(seen.Pointer, Qt::ArrowCursor);
  }

  // Games chosen in the list and a file name typed: the recap is written under that name.
  void RecapOfTheChosenGames() {
    test::ReportLeague league;
    std::unique_ptr<World> world = league.Open();
    World& w = *world;
    w.services.HeadlessPrompter.AutoOk = true;
    GameRecapsForm form(w);
    form.Form_Load();
    form.Form_Activate();
    GameRecapsDialog dialog(form, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* games = dialog.Games();
    QCOMPARE(games->count(), test::kPlayedGames);
    games->item(0)->setSelected(true);
    games->item(3)->setSelected(true);
    QVERIFY(form.Selected[0] && form.Selected[3] && !form.Selected[1]);
    Type(dialog, "RecapText", QStringLiteral("week1"));
    QVERIFY(test::KeepPicture(dialog, "game-recaps.png"));
    QTest::mouseClick(Child<QPushButton>(dialog, "CreateRecapReportCommand"), Qt::LeftButton);
    const std::string recap = test::FileText(w.program.LeagueFolder + "week1.txt");
    QVERIFY(!recap.empty());
  }

  // The site's window: the boxes the program cannot fill are disabled; Build writes the home
  // page and the box pages asked for into WEBSITE and closes the window.
  void WebsiteBuiltFromTheWindow() {
    test::ReportLeague league;
    std::unique_ptr<World> world = league.Open();
    World& w = *world;
    w.services.HeadlessPrompter.AutoOk = true;
    LeagueWebsiteForm form(w, WebsiteReportSources{});
    form.Form_Load();
    form.Form_Activate();
    LeagueWebsiteDialog dialog(form, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 3);
    for (QCheckBox* box : boxes) QVERIFY(!box->isEnabled());
    auto* games = Child<QComboBox>(dialog, "GameList");
    games->setCurrentIndex(1);
    Q_EMIT games->activated(1);
    QCOMPARE(form.GameList.ListIndex, 1);
    QVERIFY(test::KeepPicture(dialog, "create-website.png"));
    QTest::mouseClick(Child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    const std::string site = w.program.LeagueFolder + "WEBSITE/";
    QCOMPARE(w.services.HeadlessPrompter.Shown().back().Text,
             "Website finished!\r\n\r\nIts pages are in " + site + " (the home page: Index.htm).");
    QVERIFY(!form.Visible);
    QVERIFY(FileLengthOrZero(site + "Index.htm") > 0);
    QVERIFY(test::FileText(site + "Index.htm").find("box23.htm>") != std::string::npos);
    QVERIFY(FileLengthOrZero(site + "box23.htm") > 0);
  }

  // The quick report's boxes start ticked; one unticked leaves its part out of the report.
  void QuickReportWithoutTheStandings() {
    test::ReportLeague league;
    std::unique_ptr<World> world = league.Open();
    World& w = *world;
    QuickLeagueReportForm form(w, nullptr);
    form.Form_Load();
    form.Form_Activate();
    QuickLeagueReportDialog dialog(form, *w.services.Prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 6);
    QVERIFY(boxes[0]->isChecked());
    QVERIFY(test::KeepPicture(dialog, "quick-league-report.png"));
    QTest::mouseClick(boxes[0], Qt::LeftButton, {}, QPoint(8, boxes[0]->height() / 2));
    QVERIFY(!form.StandingsCheck.Checked);
    QTest::mouseClick(Child<QPushButton>(dialog, "ViewReportCommand"), Qt::LeftButton);
    QCOMPARE(w.services.HeadlessReports.Shown, 1);
    QCOMPARE(w.services.HeadlessReports.LastKind, std::string("QUICKLEAGUE"));
    QVERIFY(test::ReportText(w).find("Standings") == std::string::npos);
    QVERIFY(test::ReportText(w).find("Recent Games") != std::string::npos);
  }

  // The header window: typed lines kept on Ok, both removed on Cancel.
  void ReportHeaderKeptOrRemoved() {
    test::LeagueWorld w;
    ReportHeaderForm form(*w);
    form.Form_Activate();
    {
      ReportHeaderDialog dialog(form, *w->services.Prompt);
      dialog.show();
      Type(dialog, "HeaderText", QStringLiteral("Week 3 & more  "));
      Type(dialog, "FooterText", QStringLiteral("<the commissioner>"));
      QVERIFY(test::KeepPicture(dialog, "report-header.png"));
      QTest::mouseClick(Child<QPushButton>(dialog, "OkCommand"), Qt::LeftButton);
      QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(w->report.ReportHeaderText, std::string("Week 3 & more"));
    QCOMPARE(w->report.ReportFooterText, std::string("<the commissioner>"));
    form.Form_Activate();
    ReportHeaderDialog dialog(form, *w->services.Prompt);
    dialog.show();
    QVERIFY(Child<QLineEdit>(dialog, "HeaderText")->text().isEmpty());
    QTest::mouseClick(Child<QPushButton>(dialog, "CancelCommand"), Qt::LeftButton);
    QVERIFY(w->report.ReportHeaderText.empty());
    QVERIFY(w->report.ReportFooterText.empty());
  }
};

}  // namespace tf

QTEST_MAIN(tf::LeagueReportDialogsTest)
#include "LeagueReportDialogsTest.moc"
