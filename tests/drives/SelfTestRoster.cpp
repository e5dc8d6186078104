// The roster drive (--self-test-roster <folder>): a team's roster window, opened by a click on
// the team's line of the main window's standings, every tab of its roster strip and of its
// page strip clicked and pictured, then the windows its Team menu opens for the team (the
// player photos and the team's scouting report), each pictured and closed, the card of the
// grid's first player, the grid's chosen row after it (Trade Player on it), the "Lineups"
// button's lineup window, the team's changes (a free agent signed, a player released, traded and
// renamed, each pictured) and the window closed with its close box. Before it, the card of a
// player of the main window's leader panel.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <cstdio>

#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "support/Numbers.h"
#include "ui/analysis/ScoutingWindow.h"
#include "ui/common/FormSkin.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/roster/RosterWindow.h"
#include "ui/teamadmin/TeamAdminWindows.h"

namespace tf {

namespace {

// A file name's part from a tab's caption.
std::string PictureWord(QString text) {
  text.remove('&');
  for (QChar& c : text)
    if (!c.isLetterOrNumber()) c = '-';
  return text.toStdString();
}

// Clicks every tab of a strip in turn, a picture after each.
void ClickEveryTab(SelfTestDrive& drive, QTabBar* (RosterDialog::*strip)() const, const std::string& prefix) {
  drive.Then("roster window: " + prefix + " tabs", [] { return SelfTestDrive::Showing<RosterDialog>() != nullptr; },
             [&drive, strip, prefix] {
               RosterDialog* roster = SelfTestDrive::Showing<RosterDialog>();
               QTabBar* tabs = (roster->*strip)();
               for (int i = 0; i < tabs->count(); ++i) {
                 if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
                 SelfTestDrive::ClickAt(tabs, tabs->tabRect(i).center());
                 std::printf("tab: %s %d %s (shown %d)\n", prefix.c_str(), i, tabs->tabText(i).toStdString().c_str(),
                             tabs->currentIndex());
                 char name[160];
                 std::snprintf(name, sizeof name, "Roster-%s-%02d-%s", prefix.c_str(), i, PictureWord(tabs->tabText(i)).c_str());
                 drive.Picture(*roster, name);
               }
               SelfTestDrive::ClickAt(tabs, tabs->tabRect(0).center());
             });
}

// A Team menu item of the roster window, its window pictured and closed.
template <typename Dialog>
void TeamMenuWindow(SelfTestDrive& drive, const QString& caption, const std::string& picture) {
  drive.Then("roster window: Team menu " + caption.toStdString(),
             [] { return qobject_cast<RosterDialog*>(QApplication::activeModalWidget()) != nullptr; },
             [caption] {
               RosterDialog* roster = SelfTestDrive::Showing<RosterDialog>();
               QAction* action = SelfTestDrive::MenuAction(*roster, caption);
               std::printf("roster menu %s: %s\n", caption.toStdString().c_str(),
                           action == nullptr ? "missing" : action->isEnabled() ? "enabled" : "disabled");
               std::fflush(stdout);
               if (action != nullptr && action->isEnabled()) action->trigger();
             });
  drive.Shown<Dialog>(picture, [](Dialog& window) { SelfTestDrive::CloseBox(window); });
}

}  // namespace

void ClickFirstStandingsTeam(SelfTestDrive& drive) {
  MainWindow& window = drive.Window();
  const LabelScene& scene = drive.Form().StandingsScene;
  for (const SceneLabel& label : scene.Labels) {
    if (label.Kind != 1) continue;
    std::printf("standings click: %s (team %ld)\n", Trim(label.Look.Caption).c_str(), label.Number);
    std::fflush(stdout);
    LabelPanel* panel = window.StandingsPanel();
    const TwipScale scale = TwipScale::Fit(scene.Width, scene.Height, panel->size());
    SelfTestDrive::ClickAt(panel, scale.Rect(label.Look).center());
    return;
  }
  std::printf("standings click: no team line\n");
}

void AddRosterHistorySteps(SelfTestDrive& drive) {
  drive.Then("click the first team of the standings for its history", SelfTestDrive::NoModal,
             [&drive] { ClickFirstStandingsTeam(drive); });
  drive.Then("roster window: the History tab", [] { return SelfTestDrive::Showing<RosterDialog>() != nullptr; }, [&drive] {
    RosterDialog* roster = SelfTestDrive::Showing<RosterDialog>();
    QTabBar* tabs = roster->RosterTabs();
    SelfTestDrive::ClickAt(tabs, tabs->tabRect(kTabHistory).center());
    drive.Picture(*roster, "Roster-History-General");
    QTableView* fixed = roster->HistoryGrid()->FixedColumns();
    std::printf("roster history: %d seasons, %d fixed columns shown\n", roster->HistoryGrid()->Table()->model()->rowCount(),
                fixed->isVisible() ? fixed->horizontalHeader()->count() - fixed->horizontalHeader()->hiddenSectionCount() : 0);
    std::fflush(stdout);
    QComboBox* categories = roster->HistoryList();
    categories->setCurrentIndex(1);
    Q_EMIT categories->activated(1);
  });
  // The "Offense" figures scrolled to their last column: the year, city and abbreviation stay.
  drive.Then("roster window: the History grid scrolled", [] { return SelfTestDrive::Showing<RosterDialog>() != nullptr; },
             [&drive] {
               RosterDialog* roster = SelfTestDrive::Showing<RosterDialog>();
               QTableView* table = roster->HistoryGrid()->Table();
               QTableView* fixed = roster->HistoryGrid()->FixedColumns();
               table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
               const QModelIndex left = fixed->indexAt(QPoint(2, 2));
               const QModelIndex right = table->indexAt(QPoint(table->viewport()->width() - 2, 2));
               std::printf("roster history scrolled by %d: %s at the left edge, %s at the right\n",
                           table->horizontalScrollBar()->value(),
                           fixed->isVisible() && left.isValid() ? left.data().toString().toStdString().c_str() : "nothing",
                           right.isValid() ? table->model()->headerData(right.column(), Qt::Horizontal).toString().toStdString().c_str()
                                           : "nothing");
               std::fflush(stdout);
               drive.Picture(*roster, "Roster-History-Offense-scrolled");
               SelfTestDrive::CloseBox(*roster);
             });
  drive.Then("back at the main window after the history", SelfTestDrive::NoModal, {});
}

void AddRosterDrive(SelfTestDrive& drive) {
  // The box-score preferences the windows drive changed, as this new run finds them; Expanded
  // Team Totals ticked again.
  AddBoxPreferenceSteps(drive, "GamePreferences-box-after-a-restart", {{"ExpandedTeamTotalsCheck", true}});
  AddDashboardPlayerCard(drive);
  drive.Then("click the first team of the standings", SelfTestDrive::NoModal, [&drive] { ClickFirstStandingsTeam(drive); });
  drive.Shown<RosterDialog>("Roster");
  ClickEveryTab(drive, &RosterDialog::RosterTabs, "roster");
  ClickEveryTab(drive, &RosterDialog::MasterTabs, "page");
  TeamMenuWindow<PlayerPhotosDialog>(drive, "Player Photos", "PlayerPhotos");
  TeamMenuWindow<ScoutingReportDialog>(drive, "Scout", "TeamScoutingReport");
  AddPrintCardsSteps(drive);
  AddRosterPlayerCard(drive);
  AddRosterChoiceSteps(drive);
  AddRosterChangeSteps(drive);
  drive.Then("roster window closed", [] { return qobject_cast<RosterDialog*>(QApplication::activeModalWidget()) != nullptr; },
             [] { SelfTestDrive::CloseBox(*SelfTestDrive::Showing<RosterDialog>()); });
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
}

}  // namespace tf
