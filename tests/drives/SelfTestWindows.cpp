// The windows drive (--self-test-windows <folder>): the windows the main window's menus open,
// each opened from its menu item as a person opens it, pictured and closed: the team
// information, team graphics and league notebook (Organize), the big-game chart, the league
// scouting report and the play analysis board (Reports), the coach export and import windows
// (Export and Import), the player search and research, the encyclopedia and the player
// database, the game preferences with the highlight settings they open (Setup), the league
// rules page by page (Organize), and the leaders' and team windows (drives/SelfTestLeaders.cpp).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "drives/SelfTestDrives.h"
#include "drives/SelfTestDrive.h"
#include "drives/SelfTestSettings.h"
#include "ui/analysis/PlayBoardWindow.h"
#include "ui/analysis/ScoutingWindow.h"
#include "ui/exchange/CoachWindows.h"
#include "ui/game/GameExtraDialogs.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/teamadmin/TeamAdminWindows.h"

namespace tf {

namespace {

// The pages of a settings window after the first (which its showing pictured), each pictured
// as a person turns to its tab: <name>-page-<n>-<tab caption without blanks>.
void PictureLaterPages(SelfTestDrive& drive, SettingsDialog& dialog, const std::string& name) {
  QTabBar* tabs = dialog.Tabs();
  for (int page = 1; page < tabs->count(); ++page) {
    SelfTestDrive::ClickAt(tabs, tabs->tabRect(page).center());
    drive.Picture(dialog, name + "-page-" + std::to_string(page) + "-" + tabs->tabText(page).remove(' ').toStdString());
  }
}

// Opens a window from its menu item, keeps its picture and closes it with its close box, or
// with its button of this caption.
template <typename Dialog>
void MenuWindow(SelfTestDrive& drive, const std::string& menuName, const std::string& picture,
                const QString& closeButton = {}) {
  drive.Then("menu " + menuName, SelfTestDrive::NoModal,
             [&drive, menuName] { drive.TriggerMainMenu(menuName); });
  drive.Shown<Dialog>(picture, [closeButton](Dialog& window) {
    if (closeButton.isEmpty() || !SelfTestDrive::ClickButton(window, closeButton)) SelfTestDrive::CloseBox(window);
  });
}

// The highlight settings: the settings window over the preferences that is not the preferences.
SettingsDialog* HighlightSettingsShowing() {
  auto* modal = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
  return modal != nullptr && qobject_cast<GameSetupDialog*>(modal) == nullptr ? modal : nullptr;
}

}  // namespace

void AddWindowsDrive(SelfTestDrive& drive) {
  MenuWindow<TeamInformationDialog>(drive, "TeamInformationMenu", "TeamInformation");
  MenuWindow<TeamGraphicsDialog>(drive, "TeamLogosMenu", "TeamGraphics");
  MenuWindow<LeagueNotebookDialog>(drive, "LEAGUENOTEBOOK", "LeagueNotebook");
  MenuWindow<BigGameChartDialog>(drive, "BIGGAMES", "BigGameChart");
  MenuWindow<ScoutingReportDialog>(drive, "LeagueScoutingReportMenu", "LeagueScoutingReport");
  // The board's close box only beeps: its Exit button closes it.
  MenuWindow<PlayBoardDialog>(drive, "GAMEBOARDANAL", "PlayAnalysisBoard", QStringLiteral("Exit"));
  MenuWindow<ExportCoachesDialog>(drive, "ExportSubMenu(2)", "ExportCoaches");
  MenuWindow<ImportCoachesDialog>(drive, "ImportSubMenu(2)", "ImportCoaches");
  AddPlayerWindowsSteps(drive);
  AddHistorySteps(drive);
  // The preferences, each page pictured, and the highlight settings the last page's button
  // opens.
  drive.Then("menu SetupSubMenu(1)", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Shown<GameSetupDialog>("GamePreferences",
                                [&drive](GameSetupDialog& prefs) { PictureLaterPages(drive, prefs, "GamePreferences"); });
  drive.Then("preferences' last page", [] { return SelfTestDrive::Showing<GameSetupDialog>() != nullptr; },
             [&drive] {
               GameSetupDialog* prefs = SelfTestDrive::Showing<GameSetupDialog>();
               drive.Picture(*prefs, "GamePreferences-last-page");
               auto* button = qobject_cast<QPushButton*>(prefs->Widget("HighlightSettingsCommand"));
               if (button != nullptr) SelfTestDrive::Click(button);
             });
  drive.Then("shown HighlightSettings", [] { return HighlightSettingsShowing() != nullptr; },
             [&drive] {
               SettingsDialog* settings = HighlightSettingsShowing();
               drive.Picture(*settings, "HighlightSettings");
               SelfTestDrive::CloseBox(*settings);
             });
  drive.Then("preferences again", [] { return qobject_cast<GameSetupDialog*>(QApplication::activeModalWidget()) != nullptr; },
             [] {
               GameSetupDialog* prefs = SelfTestDrive::Showing<GameSetupDialog>();
               // Cancel: the preferences stay as they were.
               if (auto* cancel = qobject_cast<QPushButton*>(prefs->Widget("Command1"))) SelfTestDrive::Click(cancel);
             });
  drive.Then("back at the main window", SelfTestDrive::NoModal, {});
  // The league rules, each page pictured, and Cancel.
  drive.Then("menu RULESformdisplay", SelfTestDrive::NoModal, [&drive] { drive.TriggerMainMenu("RULESformdisplay"); });
  drive.Shown<RulesMenuDialog>("LeagueRules", [&drive](RulesMenuDialog& rules) {
    PictureLaterPages(drive, rules, "LeagueRules");
    if (auto* cancel = qobject_cast<QPushButton*>(rules.Widget("Command1"))) SelfTestDrive::Click(cancel);
  });
  drive.Then("back at the main window after the rules", SelfTestDrive::NoModal, {});
  AddLeaderWindows(drive);
  AddNarrationAndSeasonSteps(drive);
  // Two box-score preferences changed: the next run of the program finds them so.
  AddBoxPreferenceSteps(drive, "GamePreferences-box-changed",
                        {{"ExpandedTeamTotalsCheck", false}, {"PlayersNotAvailableCheck", true}});
}

void AddBoxPreferenceSteps(SelfTestDrive& drive, const std::string& picture,
                           const std::vector<std::pair<std::string, bool>>& set) {
  drive.Then("menu Setup > Game Preferences for the box score", SelfTestDrive::NoModal,
             [&drive] { drive.TriggerMainMenu("SetupSubMenu(1)"); });
  drive.Then("the box score's preferences", [] { return SelfTestDrive::Showing<GameSetupDialog>() != nullptr; },
             [&drive, picture, set] {
               GameSetupDialog* prefs = SelfTestDrive::Showing<GameSetupDialog>();
               const auto on = [prefs](const char* name) {
                 auto* box = SettingOnItsPage<QCheckBox>(*prefs, name);
                 return box == nullptr ? "not shown" : box->isChecked() ? "on" : "off";
               };
               std::printf("box preferences: Expanded Team Totals %s, List Of Players Not Available %s\n",
                           on("ExpandedTeamTotalsCheck"), on("PlayersNotAvailableCheck"));
               drive.Picture(*prefs, picture);
               for (const auto& [name, value] : set) CheckSetting(*prefs, name, value);
               ClickOk(*prefs);
             });
  drive.Then("back at the main window after the preferences", SelfTestDrive::NoModal, {});
}

}  // namespace tf
