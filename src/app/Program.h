#pragma once
// The program: the desktop's services wired into one World, the main window, and the windows
// other parts of the program hang on it.
//
// A window built later hangs on the main window in ProgramWindows.cpp: one line registers
// its FormId with a function that makes its form model and its Qt skin and shows it (modal
// windows with exec()); the main window's menu items and buttons that open it are then
// enabled, and its closing runs the main window's activation again.

#include <memory>
#include <string>

#include "mainwindow/AboutBox.h"
#include "mainwindow/MainMenu.h"
#include "model/World.h"
#include "reports/ReportViewer.h"

class QWidget;

namespace tf {

// Registers the windows this program has with the world's window registry.
void RegisterProgramWindows(World& w, QWidget* mainWindow, const ProgramVersion& version);

// Registers the game-over dialog, the game films and the resume command with its list.
void RegisterGameExitWindows(World& w, QWidget* mainWindow);
// Registers the internet play windows (host, client, chat, settings, the league address book)
// and the disconnect.
void RegisterInternetWindows(World& w, QWidget* mainWindow, const ProgramVersion& version);

// Registers the player search, the player research and the card printer.
void RegisterPlayerWindows(World& w, QWidget* mainWindow);
// Registers the player card, the game-log window and the ratings windows.
void RegisterPlayerCardWindows(World& w, QWidget* mainWindow);
// Registers the league and team administration windows (the team list and its team windows,
// the league tools, the mod and picture windows, the team analysis windows).
void RegisterTeamAdminWindows(World& w, QWidget* mainWindow);
// Registers the data-exchange windows: the games' export and import, the league data export,
// the league folders' backup, copy and deletion, the team colours and nicknames import.
void RegisterDataExchangeWindows(World& w, QWidget* mainWindow);
// Registers the developer's tools window, shown only on a developer's installation.
void RegisterWorkbenchWindows(World& w, QWidget* mainWindow);
// Registers the draft window and the draft order, general-managers and eligibility windows.
void RegisterDraftWindows(World& w, QWidget* mainWindow);
// Registers the leaders' and team reports' windows and procedures: the leader boards and their
// load, the awards, the leaders cache refresh, the team reports and the team comparison.
void RegisterLeaderWindows(World& w, QWidget* mainWindow);

// Registers the encyclopedia with its add window and repair dialogs, the CSV export, the
// player database and the loading of its league-wide table.
void RegisterHistoryWindows(World& w, QWidget* mainWindow);

// Registers the windows the game window's menus open that no other window registers (the
// game plan of a team of the game).
void RegisterGameMenuWindows(World& w, QWidget* mainWindow);

// Registers the narration's editors: the phrase editor, the narrator translation editor and the
// custom sounds window.
void RegisterNarrationWindows(World& w, QWidget* mainWindow);

// The team choice (FbGameTeams) over `over`, for the game launch the caller has set up.
void ShowTeamChoice(World& w, QWidget* over);

// Registers the schedule's CSV import window and the main window's playoff procedures (the
// season-mode switch, the playoff folder's creation, the unscheduled playoff game).
void RegisterSeasonCommandWindows(World& w, QWidget* mainWindow);

// Registers the main window's league-folder procedures (recent-league switch, clearing the
// recent list), which reload the main window when done.
void RegisterLeagueFolderProcs(World& w, MainMenuForm& form);

// Registers the league reports of the Reports menu and the report windows (quick league report,
// game recaps, week reports, box search, league web site, the report viewer's header); the
// quick league report ranks the main window's league-wide player tables.
void RegisterLeagueReportWindows(World& w, QWidget* mainWindow, MainMenuForm& mainForm);

// The windows the report viewer opens (its Header, Mail, Setup, Key and Box Info commands),
// through the window registry: one that is not registered is not available.
class ProgramReportLinks final : public ReportViewerLinks {
 public:
  bool Available(Window window) const override;
  void Show(World& w, Window window) override;
  explicit ProgramReportLinks(const WindowRegistry& windows) : windows_(windows) {}

 private:
  const WindowRegistry& windows_;
};

// The build's version: the build date's year, month and day.
ProgramVersion BuildVersion();

}  // namespace tf
