// The report viewer's skin on the offscreen platform: a report shown in the widget, commands
// and keys reaching the form model, the modal run through the pipeline, and a screenshot of a
// real box score kept in the build folder.

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "fixtures/LeagueWorld.h"
#include "reports/ReportFile.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/reports/ReportCanvas.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/common/QtWorldFixture.h"

namespace tf {
namespace {

class ScriptedDialogs final : public ReportSaveDialogs {
 public:
  Choice Given;
  int Asked = 0;
  Choice ChooseSaveFile(const std::string&, const std::string&) override {
    ++Asked;
    return Given;
  }
  std::string AskDiskChoice() override { return "OUTPUT"; }
};

void WriteReport(World& w, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  ReplaceFile(ReportFilePath(w), text);
}

void Prepare(World& w) {
  CreateFolderTree(w.program.LeagueFolder);
  // The data tree lies in the test's folder, never in $HOME.
  w.program.DefaultDrive = w.program.ProgramFolder + "home";
  w.program.DataDrive = w.program.DefaultDrive;
  CreateFolderTree(w.program.DataDrive);
  SetupRecord& s = w.program.BBsetup;
  s.ReportFontSize = 12;
  s.BoxScoreStyle = "SIDEBYSIDE";
  s.ViewerAdviceVersion = kEditionYear;
  w.program.ScreenWidthPixels = 1920;
  w.program.ScreenHeightPixels = 1080;
}

// A team of a game side with its colours and a logo picture drawn for the test.
void Team(World& w, int side, int team, const char* city, const char* abbreviation, long fore, long back, QColor logo) {
  Side& s = w.sides[side];
  s.SideTeamNumber = team;
  s.SideTeamHeader.City = city;
  s.SideTeamHeader.Abbreviation = abbreviation;
  TeamMiscRecord& misc = w.league.TeamMisc[team];
  misc.HomeForeColor = static_cast<std::int32_t>(fore);
  misc.HomeBackColor = static_cast<std::int32_t>(back);
  const std::string name = std::string(abbreviation) + "logo.bmp";
  misc.LogoFile = name;
  QImage picture(120, 120, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setBrush(logo);
  p.drawEllipse(10, 10, 100, 100);
  p.end();
  picture.save(QString::fromStdString(w.program.TeamLogoFolder + name));
}

// A played game's box score (the seeded game's box text) in the report file, its teams in the
// sides with their colours and logos.
void PlayedBox(World& w) {
  Prepare(w);
  w.program.TeamLogoFolder = w.program.ProgramFolder + "logos/";
  CreateFolderTree(w.program.TeamLogoFolder);
  Team(w, 1, 5, "Stone Ridge", "STO", 0xFFFFFF, 0x8B0000, QColor(0, 0, 139));
  Team(w, 2, 9, "Harbor City", "HAR", 0x000000, 0x00D7FF, QColor(255, 215, 0));
  GameState& g = w.game;
  g.Score[1] = 37;
  g.Score[2] = 27;
  const int visitor[] = {0, 6, 7, 24};
  const int home[] = {10, 10, 0, 7};
  for (int q = 1; q <= 4; ++q) {
    g.QuarterPoints[1][q] = visitor[q - 1];
    g.QuarterPoints[2][q] = home[q - 1];
  }
  w.play.Quarter = 5;
  g.GameOverFlag = "Y";
  g.GameInProgress = "N";
  const std::vector<std::uint8_t> box = ReadWholeFile(TF_GOLDEN_BOX);
  ReplaceFile(ReportFilePath(w), std::string(box.begin(), box.end()));
  w.report.ReportKind = "BOXSCORE";
}

// The colour painted at a point of the canvas.
QColor PaintedAt(StatReportWindow& window, QPoint at) { return window.Canvas()->grab().toImage().pixelColor(at); }

}  // namespace

class StatReportWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The model's page shows in the widget: the window's size and title, the scroll bar's range,
  // the menu states, and the bold first row painted white on black.
  void ReportShowsInTheWidget() {
    test::LeagueWorld w;
    Prepare(*w);
    NoReportViewerLinks links;
    ScriptedDialogs dialogs;
    StatReportForm form(*w, links, dialogs);
    StatReportWindow window(form);
    w->report.ReportKind = "DATA";
    std::vector<std::string> lines{"League Data Report"};
    for (int i = 1; i <= 49; ++i) lines.push_back("  Team " + std::to_string(i));
    WriteReport(*w, lines);
    form.Show();
    window.show();
    window.Sync();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Kavrel! RA Zivareda Stat Report"));
    QCOMPARE(window.width(), static_cast<int>(form.Width / 15));
    QCOMPARE(window.ScrollBar()->maximum(), 50);
    QCOMPARE(window.ScrollBar()->value(), 1);
    QVERIFY(!window.Action(QStringLiteral("Box Info"))->isEnabled());
    QVERIFY(!window.Action(QStringLiteral("Game Preferences"))->isEnabled());
    QVERIFY(window.Action(QStringLiteral("Html"))->isEnabled());

    const QImage page = window.Canvas()->grab().toImage();
    const ViewerLabel& bold = form.BoldHeaderLabel[1];
    QVERIFY(bold.Visible);
    const QColor overlay = page.pixelColor(static_cast<int>(bold.Left / 15) + 1, static_cast<int>(bold.Top / 15) + 1);
    QCOMPARE(overlay, QColor(Qt::black));
    const ViewerLabel& row = form.StatLabel[2];
    QCOMPARE(page.pixelColor(static_cast<int>(row.Left / 15) + 1, static_cast<int>(row.Top / 15) + 1), QColor(Qt::white));

    // The wheel moves the page, a change of the scroll bar too.
    QWheelEvent wheel(QPointF(200, 200), window.Canvas()->mapToGlobal(QPointF(200, 200)), QPoint(), QPoint(0, -120 * 12),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window.Canvas(), &wheel);
    QCOMPARE(form.WheelListIndex, 12);
    QCOMPARE(form.ReportScrollPosition, 12L);
    QCOMPARE(window.ScrollBar()->value(), 12);
    window.ScrollBar()->setValue(40);
    QCOMPARE(form.ReportScrollPosition, 40L);
    QCOMPARE(QString::fromStdString(form.StatLabel[1].Caption), QStringLiteral("   Team 39"));

    // Escape closes the viewer and clears the report in memory; the file stays.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!form.Visible);
    QVERIFY(!window.isVisible());
    QVERIFY(w->report.ReportLines.empty());
    QVERIFY(FileLengthOrZero(ReportFilePath(*w)) > 0);
  }

  // A left click on a box line reaches the model's row click: the film opens at the line's play.
  void ClickOnABoxLineOpensItsFilm() {
    test::LeagueWorld w;
    Prepare(*w);
    struct FilmLink final : ReportViewerLinks {
      std::vector<Window> Shown;
      bool Available(Window) const override { return true; }
      void Show(World&, Window window) override { Shown.push_back(window); }
    } links;
    ScriptedDialogs dialogs;
    StatReportForm form(*w, links, dialogs);
    StatReportWindow window(form);
    w->report.ReportKind = "BOXSCORE";
    w->game.GameInProgress = "N";
    w->completion.BoxLinePlayNumbers[3] = 17;
    WriteReport(*w, {"Metro 7 at Harbor 10", "", "1st Metro Ross 4 yd run (Lane kick)    17", "line four"});
    form.Show();
    window.show();
    window.Sync();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ViewerLabel& row = form.StatLabel[3];
    QVERIFY(row.Visible);
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, QPoint(static_cast<int>(row.Left / 15) + 20, static_cast<int>((row.Top + row.Height / 2) / 15)));
    QCOMPARE(links.Shown.size(), std::size_t{1});
    QVERIFY(links.Shown[0] == ReportViewerLinks::Window::GameFilm);
    QCOMPARE(w->windows.FilmStartPlay, 17);
    QVERIFY(form.Visible);
  }

  // "Html" on the window runs the model's HTML save: the chosen file holds the page.
  void HtmlSaveFromTheSkinReachesTheModel() {
    test::LeagueWorld w;
    Prepare(*w);
    NoReportViewerLinks links;
    ScriptedDialogs dialogs;
    dialogs.Given = {w->program.LeagueFolder, "week3"};
    StatReportForm form(*w, links, dialogs);
    StatReportWindow window(form);
    w->report.ReportKind = "STANDINGS";
    WriteReport(*w, {"Standings", "Smith & Sons <A>  3  1"});
    form.Show();
    window.show();
    window.Sync();
    window.Action(QStringLiteral("Html"))->trigger();
    QCOMPARE(dialogs.Asked, 1);
    const std::vector<std::uint8_t> bytes = ReadWholeFile(w->program.LeagueFolder + "WEEK3.HTM");
    const std::string page(bytes.begin(), bytes.end());
    QVERIFY(page.find("<B>Standings\r\n</B>Smith &amp; Sons &lt;A&gt;  3  1\r\n") != std::string::npos);
    QVERIFY(form.Visible);
    QCOMPARE(w->program.CurrentFolder, w->program.ProgramFolder);
  }

  // The pipeline runs the window modally and returns when it closes; Exit empties the file.
  void PipelineRunsTheWindowModally() {
    test::LeagueWorld w;
    Prepare(*w);
    NoReportViewerLinks links;
    QtReportDisplay display(links);
    w->report.ReportKind = "DATA";
    WriteReport(*w, {"Report", "line"});
    bool shown = false;
    QTimer::singleShot(0, [&] {
      StatReportWindow* window = display.Host.Window();
      shown = window != nullptr && window->isVisible();
      if (window) window->Action(QStringLiteral("Exit"))->trigger();
    });
    display.Pipeline.StatReportXXX(*w);
    QVERIFY(shown);
    QCOMPARE(w->screen.ReportViewerOpen, 0);
    QCOMPARE(FileLengthOrZero(ReportFilePath(*w)), std::uint64_t{0});
    QVERIFY(display.Pipeline.Viewer() != nullptr);
  }

  // A played game's box score as the viewer shows it, kept as a picture in the build folder
  // (TF_SCREENSHOT_DIR) to be looked at.
  void ScreenshotOfABoxScore() {
    test::LeagueWorld w;
    PlayedBox(*w);

    NoReportViewerLinks links;
    ScriptedDialogs dialogs;
    StatReportForm form(*w, links, dialogs);
    // The box as text rows, as the viewer shows it without the interactive box score.
    form.BoxViewerAttached = false;
    StatReportWindow window(form);
    form.Show();
    window.show();
    window.Sync();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(form.LogoImage[1].Visible);
    QVERIFY(form.ScoreGrid.Visible);
    // The visitor's line-score mark in its background colour, kept as red, green, blue bytes
    // from the low one up.
    const ViewerLabel& mark = form.Hlab[4];
    QVERIFY(mark.Visible);
    const QImage page = window.Canvas()->grab().toImage();
    QCOMPARE(page.pixelColor(static_cast<int>(mark.Left / 15) + 2, static_cast<int>(mark.Top / 15) + 2), QColor(0, 0, 0x8B));
    QVERIFY(test::KeepPicture(window, "report-viewer-box-score.png"));
    form.SetScrollValue(78);
    window.Sync();
    QVERIFY(test::KeepPicture(window, "report-viewer-box-score-players.png"));
    form.SetScrollValue(150);
    window.Sync();
    QVERIFY(test::KeepPicture(window, "report-viewer-box-score-play-by-play.png"));
  }

  // The side-by-side box in the interactive box score: the remembered section drawn, a click
  // on a section button draws that section and marks the button, the play-by-play brings its
  // search frame, the scroll bar moves the canvas, a right click on the canvas closes the
  // viewer. Pictures of three sections are kept in the build folder.
  void InteractiveBoxScore() {
    test::LeagueWorld w;
    PlayedBox(*w);
    w->program.BBsetup.BoxViewerSection = 7;
    NoReportViewerLinks links;
    ScriptedDialogs dialogs;
    StatReportForm form(*w, links, dialogs);
    StatReportWindow window(form);
    form.Show();
    window.show();
    window.Sync();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(form.BoxViewerActive, 1);
    QCOMPARE(QString::fromStdString(form.Box.BoxSection), QStringLiteral("Player Stats"));
    QVERIFY(!form.StatLabel[1].Visible);
    QVERIFY(form.Box.BoxLabelCount > 0);
    ReportCanvas* canvas = window.Canvas();
    // The chosen button black, the others in their light colour.
    QCOMPARE(PaintedAt(window, canvas->BoxButtonCentre(7) + QPoint(0, 5)), QColor(Qt::black));
    QCOMPARE(PaintedAt(window, canvas->BoxButtonCentre(2) + QPoint(0, 5)), QColor(255, 224, 192));
    QVERIFY(test::KeepPicture(window, "box-viewer-player-stats.png"));

    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->BoxButtonCentre(2));
    QCOMPARE(QString::fromStdString(form.Box.BoxSection), QStringLiteral("Scoring"));
    QCOMPARE(w->program.BBsetup.BoxViewerSection, 2);
    QCOMPARE(PaintedAt(window, canvas->BoxButtonCentre(2) + QPoint(0, 5)), QColor(Qt::black));
    QVERIFY(test::KeepPicture(window, "box-viewer-scoring.png"));

    auto* frame = canvas->findChild<QWidget*>(QStringLiteral("BoxSearchFrame"));
    QVERIFY(frame != nullptr && !frame->isVisible());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->BoxButtonCentre(9));
    QCOMPARE(QString::fromStdString(form.Box.BoxSection), QStringLiteral("Play-By-Play"));
    QVERIFY(!frame->isVisible());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->BoxButtonCentre(10));
    QVERIFY(frame->isVisible());
    // The frame's caption, and the "To Go" range's two boxes with a "-" between them.
    auto* group = qobject_cast<QGroupBox*>(frame);
    QVERIFY(group != nullptr);
    QCOMPARE(group->title(), QStringLiteral("Search Play-By-Play"));
    auto* least = frame->findChild<QLineEdit*>(QStringLiteral("BoxSearchText14"));
    auto* most = frame->findChild<QLineEdit*>(QStringLiteral("BoxSearchText15"));
    auto* dash = frame->findChild<QLabel*>(QStringLiteral("ToGoDash"));
    QVERIFY(least != nullptr && most != nullptr && dash != nullptr);
    QCOMPARE(dash->text(), QStringLiteral("-"));
    QCOMPARE(least->y(), most->y());
    QVERIFY(least->geometry().right() < dash->x() && dash->geometry().right() < most->x());
    // A name typed in the players box and Search: only the plays holding it are drawn.
    const long allRows = form.Box.BoxLabelCount;
    auto* players = frame->findChild<QLineEdit*>(QStringLiteral("BoxSearchText1"));
    QVERIFY(players != nullptr);
    QTest::keyClicks(players, QStringLiteral("zeller"));
    QCOMPARE(form.Box.BoxSearchText[1], std::string("zeller"));
    QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("BoxSearchCommand")), Qt::LeftButton);
    QVERIFY(form.Box.BoxLabelCount > 0);
    QVERIFY(form.Box.BoxLabelCount < allRows);
    QVERIFY(test::KeepPicture(window, "box-viewer-search.png"));

    // The scroll bar moves the canvas 300 twips a step.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->BoxButtonCentre(9));
    window.ScrollBar()->setValue(4);
    QCOMPARE(form.Box.BoxPicture.Top, -900.0);

    const QPoint onCanvas = canvas->BoxLabelCentre(1) + QPoint(0, 1);
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(5, onCanvas.y()));
    QVERIFY(!form.Visible);
    QVERIFY(!window.isVisible());
  }
};

}  // namespace tf

QTEST_MAIN(tf::StatReportWindowTest)
#include "StatReportWindowTest.moc"
