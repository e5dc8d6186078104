// The windows drive's leaders and team windows: the leader boards tab by tab and their report of
// every category printed, the team reports on their first pages, the team comparison and the
// awards with their report, each opened from its main-window menu item as a person opens it,
// pictured and closed; the team reports also on the replayed season's penalty list. The team
// comparison's report printed, for the reports drive once its games are played.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "model/World.h"
#include "reports/ReportPrint.h"
#include "support/RecordIO.h"
#include "ui/leaders/LeaderBoardsWindow.h"
#include "ui/leaders/ValidAwardsWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/teamreports/TeamCompareWindow.h"
#include "ui/teamreports/TeamReportsWindow.h"

namespace tf {

namespace {

// Clicks tab `tab` of a window's tab strip and keeps the picture once it has been drawn.
template <typename Dialog>
void TabPicture(SelfTestDrive& drive, int tab, const std::string& picture) {
  drive.Then("tab " + picture, [] { return SelfTestDrive::Showing<Dialog>() != nullptr; },
             [tab] {
               Dialog* window = SelfTestDrive::Showing<Dialog>();
               QTabBar* tabs = window->Tabs();
               SelfTestDrive::ClickAt(tabs, tabs->tabRect(tab).center());
             });
  drive.Then("shown " + picture, [] { return SelfTestDrive::Showing<Dialog>() != nullptr; },
             [&drive, picture] { drive.Picture(*SelfTestDrive::Showing<Dialog>(), picture); });
}

// Clicks the option button of a window captioned `caption`.
template <typename Dialog>
void ChooseOption(SelfTestDrive& drive, const QString& caption) {
  drive.Then("option " + caption.toStdString(), [] { return SelfTestDrive::Showing<Dialog>() != nullptr; },
             [caption] {
               for (QRadioButton* option : SelfTestDrive::Showing<Dialog>()->template findChildren<QRadioButton*>())
                 if (option->isVisible() && option->text() == caption) SelfTestDrive::ClickAt(option, option->rect().center());
             });
}

template <typename Dialog>
void CloseWith(SelfTestDrive& drive, const QString& button) {
  drive.Then("close", [] { return SelfTestDrive::Showing<Dialog>() != nullptr; },
             [button] {
               Dialog* window = SelfTestDrive::Showing<Dialog>();
               if (!SelfTestDrive::ClickButton(*window, button)) SelfTestDrive::CloseBox(*window);
             });
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace

void AddPrintShownReportSteps(SelfTestDrive& drive, const std::string& picture) {
  drive.Shown<StatReportWindow>(picture, [](StatReportWindow& viewer) {
    if (QAction* print = viewer.Action(QStringLiteral("Print"))) print->trigger();
  });
  // Once the message that names the PDF is answered, the viewer is the active window again.
  drive.Then("printed " + picture, [] { return qobject_cast<StatReportWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [&drive, picture] {
               const std::string pdf = drive.Game().program.LeagueFolder + kReportPdfFileName;
               std::string text;
               try {
                 const std::vector<std::uint8_t> bytes = ReadWholeFile(pdf);
                 text.assign(bytes.begin(), bytes.end());
                 ReplaceFile(drive.Folder() + "/" + picture + ".pdf", bytes);
               } catch (const std::exception&) {
               }
               int pages = 0;
               for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos; at = text.find("/Type /Page\n", at + 1))
                 ++pages;
               const std::size_t box = text.find("/MediaBox [");
               const std::string size = box == std::string::npos ? "none" : text.substr(box + 11, text.find(']', box) - box - 11);
               std::printf("printed %s: %d page(s) of %s points\n", picture.c_str(), pages, size.c_str());
               SelfTestDrive::CloseBox(*SelfTestDrive::Showing<StatReportWindow>());
             });
}

void AddTeamCompareReportSteps(SelfTestDrive& drive) {
  drive.Then("menu TEAMCOMPARE", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("TEAMCOMPARE"); });
  drive.Shown<TeamCompareDialog>("TeamCompare-after-games", [](TeamCompareDialog& window) {
    SelfTestDrive::ClickButton(window, QStringLiteral("View/Print Report"));
  });
  AddPrintShownReportSteps(drive, "TeamCompareReport");
  CloseWith<TeamCompareDialog>(drive, QStringLiteral("Exit"));
}

void AddLeaderWindows(SelfTestDrive& drive) {
  // The leader boards from the player reports' "Leaders" item.
  drive.Then("menu PlayerReportsSubMenu(14)", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("PlayerReportsSubMenu(14)"); });
  drive.Shown<LeaderBoardsDialog>("LeaderBoards-Snapshot");
  const char* tabs[] = {"Passing", "Rushing", "Receiving", "Defense", "Returns", "KickPunt", "Scoring", "Misc", "MVP"};
  for (int tab = 1; tab <= 9; ++tab) TabPicture<LeaderBoardsDialog>(drive, tab, std::string("LeaderBoards-") + tabs[tab - 1]);
  // Every category in one report, viewed and printed: its lines are wider than a portrait page.
  drive.Then("leader boards report", [] { return SelfTestDrive::Showing<LeaderBoardsDialog>() != nullptr; }, [] {
    LeaderBoardsDialog* window = SelfTestDrive::Showing<LeaderBoardsDialog>();
    SelfTestDrive::ClickButton(*window, QStringLiteral("Select All Categories"));
    SelfTestDrive::ClickButton(*window, QStringLiteral("Build/View Report"));
  });
  AddPrintShownReportSteps(drive, "LeaderBoardsReport");
  CloseWith<LeaderBoardsDialog>(drive, QStringLiteral("Exit"));

  // The team reports from "Team Statistics": the players' picture, the team sheet, a roster.
  drive.Then("menu TEAMSTATS", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("TEAMSTATS"); });
  drive.Shown<TeamReportsDialog>("TeamReports-Players", [](TeamReportsDialog& window) {
    // Every tab's caption whole: none cut short, none past the strip's end.
    const QTabBar* strip = window.Tabs();
    const bool whole = strip->elideMode() == Qt::ElideNone && strip->tabRect(strip->count() - 1).right() < strip->width();
    std::printf("team report tabs: %d, %s\n", strip->count(), whole ? "whole" : "cut");
  });
  TabPicture<TeamReportsDialog>(drive, 2, "TeamReports-Roster");
  TabPicture<TeamReportsDialog>(drive, 10, "TeamReports-Formation");
  TabPicture<TeamReportsDialog>(drive, 12, "TeamReports-DefensiveDepth");
  // The replayed season's penalty list, then the real-life line chosen again as it was.
  ChooseOption<TeamReportsDialog>(drive, QStringLiteral("Replay"));
  TabPicture<TeamReportsDialog>(drive, 8, "TeamReports-Penalties-Replay");
  ChooseOption<TeamReportsDialog>(drive, QStringLiteral("Real"));
  TabPicture<TeamReportsDialog>(drive, 0, "TeamReports-Players-again");
  CloseWith<TeamReportsDialog>(drive, QStringLiteral("Exit"));

  // The team comparison.
  drive.Then("menu TEAMCOMPARE", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("TEAMCOMPARE"); });
  drive.Shown<TeamCompareDialog>("TeamCompare");
  CloseWith<TeamCompareDialog>(drive, QStringLiteral("Exit"));

  // The awards: the divisions, then the report with the preference "Document" on a desktop with
  // no program to open a document: the program's own viewer shows it (the preference and the
  // desktop are put back afterwards).
  auto style = std::make_shared<int>(0);
  static RecordingShellOpen noDesktopProgram;
  noDesktopProgram.Result = 0;
  auto desktop = std::make_shared<ShellOpen*>(nullptr);
  drive.Then("menu AWARDS", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("AWARDS"); });
  drive.Shown<ValidAwardsDialog>("AwardsDivisions", [&drive, style, desktop](ValidAwardsDialog& window) {
    *style = drive.Game().program.BBsetup.ReportStyle;
    *desktop = drive.Game().services.Shell;
    drive.Game().program.BBsetup.ReportStyle = 1;
    drive.Game().services.Shell = &noDesktopProgram;
    SelfTestDrive::ClickButton(window, QStringLiteral("Continue"));
  });
  drive.Shown<StatReportWindow>("AwardsReport", [&drive](StatReportWindow& window) {
    std::printf("awards: handed to the desktop %zu time(s), shown in the viewer (%s)\n", noDesktopProgram.Opened.size(),
                drive.Game().report.ReportKind.c_str());
    SelfTestDrive::CloseBox(window);
  });
  drive.Then("back at the main window", SelfTestDrive::NoModal, [&drive, style, desktop] {
    drive.Game().program.BBsetup.ReportStyle = *style;
    drive.Game().services.Shell = *desktop;
  });
}

}  // namespace tf
