// The reports drive (--self-test-reports <folder>): one game of the week played on the Now
// Playing panel, the rest of the week's games played at once from Scheduled Games; the first of the main window's recent games clicked, its box score shown in
// the interactive box viewer and pictured section by section (the remembered one, the scoring,
// the film list with the players' photos, the play-by-play) and its "Box Info"; the standings
// report from Reports > League, the record book with a header line, the power rankings,
// head-to-head results, current injuries and salary cap; the quick league report built; the
// week's report from the week list; a box search for 100 rushing yards; the game recaps window;
// the team comparison's report printed; and the league web site built from Internet > Create Website with every page, its home page
// and its offence rankings then opened in a page viewer and pictured.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <cstdio>
#include <memory>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestSettings.h"
#include "model/World.h"
#include "reports/BoxViewer.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/reports/LeagueReportDialogs.h"
#include "ui/reports/ReportCanvas.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/playercard/PlayerCardWindows.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace tf {

namespace {

// The report viewer showing, pictured, then left with its Exit command.
void ViewerPictured(SelfTestDrive& drive, const std::string& picture) {
  drive.Shown<StatReportWindow>(picture, [&drive](StatReportWindow& viewer) {
    std::printf("report: %s\n", drive.Game().report.ReportKind.c_str());
    viewer.Action(QStringLiteral("Exit"))->trigger();
  });
}

// A section of the interactive box score chosen with its button and pictured.
void BoxSection(SelfTestDrive& drive, int button, const std::string& picture) {
  drive.Then("box section " + std::string(BoxButtonCaption(button)),
             [] { return SelfTestDrive::Showing<StatReportWindow>() != nullptr; },
             [button] {
               StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
               ReportCanvas* canvas = viewer->Canvas();
               SelfTestDrive::ClickAt(canvas, canvas->BoxButtonCentre(button));
             });
  drive.Then("pictured " + picture,
             [button] {
               StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
               return viewer != nullptr && viewer->Form().Box.BoxSection == BoxButtonCaption(button);
             },
             [&drive, picture] {
               StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
               std::printf("box section: %s, %ld labels\n", viewer->Form().Box.BoxSection.c_str(), viewer->Form().Box.BoxLabelCount);
               drive.Picture(*viewer, picture);
             });
}

// A report window left with its button once the viewer it opened has closed.
template <typename Dialog>
void Leave(SelfTestDrive& drive, const std::string& what, const QString& button) {
  drive.Then(
      what + " left",
      [] { return SelfTestDrive::Showing<StatReportWindow>() == nullptr && SelfTestDrive::Showing<Dialog>() != nullptr; },
      [button] { SelfTestDrive::ClickButton(*SelfTestDrive::Showing<Dialog>(), button); });
}

void Menu(SelfTestDrive& drive, const std::string& name) {
  drive.Then("menu " + name, SelfTestDrive::NoModal, [&drive, name] { drive.TriggerMainMenu(name); });
}

}  // namespace

void AddReportsDrive(SelfTestDrive& drive) {
  // Reports in the program's own viewer (the league's preferences may send them to the desktop).
  Menu(drive, "SetupSubMenu(1)");
  drive.Shown<GameSetupDialog>("Preferences", [](GameSetupDialog& prefs) {
    // The stock picture for a player without a photo of his own.
    CheckSetting(prefs, "DisplayGenericCheck", true);
    ChooseSettingRow(prefs, "ReportStyleList", 0);
    ChooseSettingRow(prefs, "BoxReportStyleList", 0);
    ClickOk(prefs);
  });
  // One game on the Now Playing panel, then the rest of the week's games, so that box scores,
  // films and results exist.
  AddNowPlayingSteps(drive);
  Menu(drive, "AUTOPLAYGAME");
  drive.Shown<ScheduledGamesWindow>("ScheduledGames", [](ScheduledGamesWindow& sked) {
    if (QAction* instant = SelfTestDrive::MenuAction(sked, QStringLiteral("Instant")); instant != nullptr && !instant->isChecked())
      instant->trigger();
    std::printf("scheduled games: %s\n", sked.WeekLabel()->text().toStdString().c_str());
    SelfTestDrive::Click(sked.PlayWeekButton());
  });
  drive.Then(
      "the week played",
      [] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        return box != nullptr && box->text().startsWith(QStringLiteral("All requested games"));
      },
      [] {
        auto* box = SelfTestDrive::Showing<QMessageBox>();
        std::printf("message: %s\n", box->text().toStdString().c_str());
        box->accept();
      },
      120000);
  drive.Then("Scheduled Games closed", [] { return SelfTestDrive::Showing<ScheduledGamesWindow>() != nullptr; },
             [] { SelfTestDrive::CloseBox(*SelfTestDrive::Showing<ScheduledGamesWindow>()); });

  // A played game's box score from the main window's recent games.
  drive.Then("recent game clicked",
             [&drive] { return SelfTestDrive::NoModal() && drive.Window().RecentGames()->rowCount() > 0; },
             [&drive] {
               QTableWidget* games = drive.Window().RecentGames();
               QTableWidgetItem* first = games->item(0, 0);
               std::printf("recent game: %s\n", first != nullptr ? first->text().toStdString().c_str() : "none");
               SelfTestDrive::ClickAt(games->viewport(), games->visualItemRect(first).center());
             });
  drive.Then("box score shown", [] { return SelfTestDrive::Showing<StatReportWindow>() != nullptr; }, [&drive] {
    StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
    std::printf("box viewer: %s, section %s\n", viewer->Form().BoxViewerActive == 1 ? "interactive" : "text",
                viewer->Form().Box.BoxSection.c_str());
    drive.Picture(*viewer, "BoxScore");
    drive.MenusBeside(*viewer, "BoxScore-over-the-main-window");
  });
  BoxSection(drive, 7, "BoxScore-PlayerStats");
  BoxSection(drive, 2, "BoxScore-Scoring");
  BoxSection(drive, 4, "BoxScore-TeamStats");
  BoxSection(drive, 11, "BoxScore-Film");
  // Every card's line shows whole: those the desktop's face makes wider than a card are drawn
  // smaller.
  drive.Then("film cards measured", [] { return SelfTestDrive::Showing<StatReportWindow>() != nullptr; }, [] {
    const BoxScoreViewer& box = SelfTestDrive::Showing<StatReportWindow>()->Form().Box;
    int labels = 0, smaller = 0, cut = 0;
    for (long i = 1; i <= std::min<long>(box.BoxLabelCount, kBoxLabelPool); ++i) {
      const BoxCanvasLabel& label = box.BoxLabel[i];
      if (!label.Visible || label.Caption.empty()) continue;
      ++labels;
      const QString text = QString::fromStdString(label.Caption);
      const double room = label.Width / 15.0 - 2;
      const QFont font = ReportCanvas::BoxLabelFont(label);
      if (font.pointSizeF() < std::max(4.0, label.FontSize) - 0.01) ++smaller;
      if (QFontMetricsF(font).horizontalAdvance(text) > room + 0.5) ++cut;
    }
    std::printf("film cards: %d labels, %d drawn smaller to show whole, %d cut\n", labels, smaller, cut);
  });
  BoxSection(drive, 9, "BoxScore-PlayByPlay");
  BoxSection(drive, 10, "BoxScore-Search");
  // The game's details from the viewer's "Box Info".
  drive.Then("box info", [] { return SelfTestDrive::Showing<StatReportWindow>() != nullptr; }, [] {
    QAction* info = SelfTestDrive::Showing<StatReportWindow>()->Action(QStringLiteral("Box Info"));
    std::printf("box info: %s\n", info->isEnabled() ? "enabled" : "disabled");
    if (info->isEnabled()) info->trigger();
  });
  drive.Shown<QMessageBox>("BoxInfo", [](QMessageBox& box) {
    QString text = box.text();
    text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QStringLiteral(" / "));
    std::printf("message: %s | %s\n", box.windowTitle().toStdString().c_str(), text.toStdString().c_str());
    box.accept();
  });
  // A click on the home team's best player's photo: his card over the box score, which stays.
  drive.Then("best player's photo clicked",
             [] { return SelfTestDrive::Showing<QMessageBox>() == nullptr && SelfTestDrive::Showing<StatReportWindow>() != nullptr; },
             [] {
               StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
               const StatReportForm& f = viewer->Form();
               int frame = 5;
               for (int i = 1; i <= 6 && !f.PlayerImage[frame].Visible; ++i) frame = i;
               std::string caption = f.PlayerImageLabel[frame].Caption;
               for (char& c : caption)
                 if (c == '\r') c = ' ';
               std::printf("photo click: frame %d, %s\n", frame, caption.c_str());
               std::fflush(stdout);
               SelfTestDrive::ClickAt(viewer->Canvas(), viewer->Canvas()->PhotoCentre(frame));
             });
  drive.Shown<PlayerCardDialog>("BoxScore-PhotoCard", [](PlayerCardDialog& card) {
    std::printf("card: %s\n", card.windowTitle().toStdString().c_str());
    // The line of his last game shows whole.
    for (QLabel* label : card.findChildren<QLabel*>()) {
      if (!label->isVisible() || !label->text().startsWith(QStringLiteral(" Last Game"))) continue;
      const bool whole = label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
      std::printf("last game line: %s (%s)\n", label->text().trimmed().toStdString().c_str(), whole ? "whole" : "cut");
    }
    std::fflush(stdout);
    SelfTestDrive::ClickButton(card, QStringLiteral("Ok"));
  });
  drive.Then("box score after the card",
             [] { return SelfTestDrive::Showing<PlayerCardDialog>() == nullptr && SelfTestDrive::Showing<StatReportWindow>() != nullptr; },
             [&drive] {
               StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
               std::printf("box viewer after the card: %s\n", viewer->Form().Box.BoxSection.c_str());
               drive.Picture(*viewer, "BoxScore-after-card");
             });
  drive.Then("box score left",
             [] { return SelfTestDrive::Showing<QMessageBox>() == nullptr && SelfTestDrive::Showing<StatReportWindow>() != nullptr; },
             [] { SelfTestDrive::Showing<StatReportWindow>()->Action(QStringLiteral("Exit"))->trigger(); });

  // League reports.
  Menu(drive, "LeagueReport(Standings)");
  ViewerPictured(drive, "Standings");

  // The record book with a header line from the viewer's Setup menu; the mail item as the
  // machine allows it.
  Menu(drive, "LeagueReport(Records/League/Top 1)");
  drive.Then("report header", [] { return SelfTestDrive::Showing<StatReportWindow>() != nullptr; }, [] {
    StatReportWindow* viewer = SelfTestDrive::Showing<StatReportWindow>();
    QAction* mail = viewer->Action(QStringLiteral("Email League Members"));
    std::printf("mail item: %s (%s)\n", mail->text().toStdString().c_str(), mail->isEnabled() ? "enabled" : "disabled");
    viewer->Action(QStringLiteral("Report Header"))->trigger();
  });
  drive.Shown<ReportHeaderDialog>("ReportHeader", [](ReportHeaderDialog& d) {
    if (auto* header = d.findChild<QLineEdit*>(QStringLiteral("HeaderText"))) {
      header->insert(QStringLiteral("Fiction League - Week 1"));
      Q_EMIT header->textEdited(header->text());
    }
    SelfTestDrive::ClickButton(d, QStringLiteral("Ok"));
  });
  drive.Then("records pictured",
             [] { return SelfTestDrive::Showing<ReportHeaderDialog>() == nullptr && SelfTestDrive::Showing<StatReportWindow>() != nullptr; },
             [&drive] {
               std::printf("report header: %s\n", drive.Game().report.ReportHeaderText.c_str());
               drive.Picture(*SelfTestDrive::Showing<StatReportWindow>(), "Records");
               SelfTestDrive::Showing<StatReportWindow>()->Action(QStringLiteral("Exit"))->trigger();
             });
  for (const auto& [path, picture] : {std::pair{"Power Rankings", "PowerRankings"}, std::pair{"Head-To-Head Results", "HeadToHead"},
                                      std::pair{"Injuries/Current Injuries", "CurrentInjuries"}, std::pair{"Salary Cap", "SalaryCap"}}) {
    Menu(drive, std::string("LeagueReport(") + path + ")");
    ViewerPictured(drive, picture);
  }

  Menu(drive, "QuickLeagueReport");
  drive.Shown<QuickLeagueReportDialog>("QuickLeagueReport",
                                       [](QuickLeagueReportDialog& d) { SelfTestDrive::ClickButton(d, QStringLiteral("Build Report")); });
  ViewerPictured(drive, "QuickLeagueReport-report");
  Leave<QuickLeagueReportDialog>(drive, "quick league report", QStringLiteral("Cancel"));

  Menu(drive, "WEEKREPORTS");
  drive.Shown<WeekReportsDialog>("WeekReports", [](WeekReportsDialog& d) {
    QListWidget* weeks = d.Weeks();
    std::printf("weeks: %d\n", weeks->count());
    if (weeks->count() > 0) Q_EMIT weeks->itemDoubleClicked(weeks->item(0));
  });
  ViewerPictured(drive, "WeekReport");
  Leave<WeekReportsDialog>(drive, "week reports", QStringLiteral("Cancel"));

  Menu(drive, "BoxSearchMenu");
  drive.Shown<BoxSearchDialog>("BoxSearch-empty", [](BoxSearchDialog& d) {
    if (auto* yards = d.findChild<QLineEdit*>(QStringLiteral("BoxSearch(2)"))) {
      yards->clear();
      yards->insert(QStringLiteral("100"));
      Q_EMIT yards->textEdited(yards->text());
    }
    SelfTestDrive::ClickButton(d, QStringLiteral("Search"));
  });
  drive.Then("box search done", [] { return SelfTestDrive::Showing<BoxSearchDialog>() != nullptr; }, [&drive] {
    BoxSearchDialog* d = SelfTestDrive::Showing<BoxSearchDialog>();
    drive.Picture(*d, "BoxSearch");
    SelfTestDrive::ClickButton(*d, QStringLiteral("Exit"));
  });

  Menu(drive, "GameRecapsMenu");
  drive.Shown<GameRecapsDialog>("GameRecaps", [](GameRecapsDialog& d) { SelfTestDrive::ClickButton(d, QStringLiteral("Exit")); });
  // The team comparison of the week's games, printed: its lines are wider than a portrait page.
  AddTeamCompareReportSteps(drive);

  // The web site: every page, the last ten boxes and the schedule from week 1, then its home
  // page and its offence rankings (the leaders page has no head end, as the site writes it, which
  // the page viewer shows blank).
  Menu(drive, "CreateWebsite");
  drive.Shown<LeagueWebsiteDialog>("CreateWebsite", [](LeagueWebsiteDialog& d) {
    for (QCheckBox* box : d.findChildren<QCheckBox*>())
      if (box->isEnabled() && !box->isChecked()) box->click();
    for (const auto& [name, row] : {std::pair{"GameList", 1}, std::pair{"SkedList", 1}}) {
      if (auto* list = d.findChild<QComboBox*>(QString::fromLatin1(name))) {
        list->setCurrentIndex(row);
        Q_EMIT list->activated(row);
      }
    }
    SelfTestDrive::ClickButton(d, QStringLiteral("Build Website"));
  });
  for (const auto& [file, picture] : {std::pair{"Index.htm", "WebsiteHome"}, std::pair{"offense.htm", "WebsiteOffense"}}) {
    auto shown = std::make_shared<QTextBrowser*>(nullptr);
    drive.Then(std::string("website page opened: ") + file, SelfTestDrive::NoModal, [&drive, shown, file = std::string(file)] {
      const std::string path = JoinPath(JoinPath(drive.Game().program.LeagueFolder, "WEBSITE"), file);
      std::printf("website page %s: %s (%llu bytes)\n", file.c_str(), FileLengthOrZero(path) > 0 ? "written" : "missing",
                  static_cast<unsigned long long>(FileLengthOrZero(path)));
      auto* page = new QTextBrowser();
      page->setAttribute(Qt::WA_DeleteOnClose);
      page->setWindowTitle(QString::fromStdString(file));
      page->resize(1000, 860);
      page->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
      page->show();
      *shown = page;
    });
    drive.Then(std::string("pictured ") + picture, [shown] { return *shown != nullptr && (*shown)->isVisible(); },
               [&drive, shown, picture = std::string(picture)] {
                 drive.Picture(**shown, picture);
                 (*shown)->close();
                 *shown = nullptr;
               });
  }
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
  // The week's games replayed lines: the player database on them, opened twice.
  AddDatabaseTwiceSteps(drive);
}

}  // namespace tf
