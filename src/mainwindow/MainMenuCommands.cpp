// The main window's commands: the button bar, the commands several menu items share, the
// clickable controls and the developer's hidden buttons.

#include <fmt/format.h>

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "devtools/HiddenTools.h"
#include "devtools/LeagueStatCheck.h"
#include "devtools/Projection.h"
#include "mainwindow/MainMenu.h"
#include "support/Numbers.h"

namespace tf {

bool MainMenuForm::Open(FormId form) { return w_.services.Windows.Open(w_, form); }

bool MainMenuForm::Run(ProcId proc, const std::string& argument) { return w_.services.Windows.Run(w_, proc, argument); }

void MainMenuForm::MainCommand_Click(int index) {
  if (Ended || index < 0 || index >= kMainButtons) return;
  const Control& button = MainCommand[static_cast<std::size_t>(index)];
  if (!button.Enabled || !ButtonAvailable(index)) return;
  // The next database command rebuilds the league-wide player table.
  w_.windows.DatabaseLoaded = 0;
  Event(commands_.at("button:" + button.Caption).Run);
}

// The playoff bracket window, opened as a playoff game's launch.
void MainMenuForm::PlayoffLaunch() {
  World& w = w_;
  GameState& g = w.game;
  for (int side = 1; side <= 4; ++side) {
    w.sides[side].Players = {};
    w.sides[side].StatLines = {};
  }
  g.DualMonitorShown = 0;
  g.GameInProgress = "Y";
  g.SituationSaveActive = "N";
  g.ScheduledGame = "N";
  g.CallingContext = "GAME";
  g.GameKind = "E";
  g.ScenarioMode = "N";
  g.InstantGame = "N";
  g.PlayoffGame = "Y";
  g.PlayoffGameNumber = 0;
  LoadPlayoffs(w);
  Open(FormId::FBPLAYOFFS);
}

// "Scheduled &League Game(s)": the scheduled-games window, unless this machine is an internet
// client.
void MainMenuForm::ScheduledLeagueGames() {
  if (w_.net.InternetClientConnected == "Y") return;
  Open(FormId::AUTOPLAYSKED);
}

void MainMenuForm::TeamsAndRosters() {
  World& w = w_;
  for (int side = 1; side <= 4; ++side) w.sides[side].PresetInactive = {};
  w.game.GameInProgress = "N";
  w.game.CallingContext = "TEAMMENU";
  w.windows.RosterPreselectTeam = 0;
  Open(FormId::FbRosters2021);
}

void MainMenuForm::RulesCommand() {
  w_.windows.NewsNeedsRefresh = "Y";
  LoadRules(w_);
  Open(FormId::RULESMENU);
}

void MainMenuForm::EncyclopediaCommand() {
  w_.windows.NewsNeedsRefresh = "Y";
  Open(FormId::FBENCYCLOPEDIA);
}

void MainMenuForm::TeamStatistics() {
  World& w = w_;
  if (w.game.GameInProgress == "Y") return;
  LoadSchedule(w);
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = 0;
  w.game.CallingContext = "TEAMREPORT";
  Open(FormId::TEAMREPORTS);
}

void MainMenuForm::TeamCharts() {
  for (int t = 1; t <= kMaxTeams; ++t) w_.windows.TeamIncludeFlags[t] = 1;
  Open(FormId::TEAMCOMPAREFORM);
}

// The preferences, then the league rankings (where the program has them) and the window
// repainted.
void MainMenuForm::GamePreferences() {
  w_.windows.NewsNeedsRefresh = "Y";
  Open(FormId::GAMESETUP);
  Run(ProcId::BuildLeaders);
  PaintNews();
}

void MainMenuForm::PlayerReports(const std::string& caption) {
  World& w = w_;
  if (w.game.GameInProgress == "Y") return;
  BusyPointer = true;
  if (caption == "Leaders") {
    Run(ProcId::LoadLeaderBoards);
    Open(FormId::FbLeaders2023);
  } else if (caption == "Game Logs") {
    Open(FormId::FBGAMELOG);
  } else {
    static const std::map<std::string, int> kCategories = {
        {"Rushing", 17}, {"Receiving", 18}, {"Passing", 19}, {"Punt Returns", 4}, {"Kick Returns", 5},
        {"Punting", 6},  {"Kicking", 7},    {"Interceptions", 8}, {"Scoring", 9},  {"Sacks", 9},
        {"Defense", 12}, {"Database", 0}};
    const auto it = kCategories.find(caption);
    w.windows.DatabaseStartCategory = it == kCategories.end() ? 0 : it->second;
    Run(ProcId::LoadDataForDatabaseReports);
    Open(FormId::FBDATABASE);
  }
  BusyPointer = false;
}

void MainMenuForm::DraftPlayers() {
  World& w = w_;
  WindowFlags& f = w.windows;
  f.ListedTeamCount = 0;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (!Trim(w.league.CityNames[t]).empty()) f.DraftTeamList[++f.ListedTeamCount] = t;
  }
  if (f.ListedTeamCount == 0) {
    w.services.Prompt->Tell("This league does not contain teams!", "This league does not contain teams!");
    return;
  }
  LoadDraftLog(w);
  BusyPointer = true;
  f.DraftPickTeam = 0;
  w.scratch.TeamNumber = 0;
  f.DraftFormReady = 0;
  f.SelectedPlayer = 0;
  Open(FormId::FBdraft);
  f.AgentsLoaded = "N";
  w.scratch.LoopSide = 1;
  BusyPointer = false;
}

void MainMenuForm::CurrentLabel_Click() {
  Event([this] { Open(FormId::SETUPFORM); });
}

void MainMenuForm::Label1_Click() {
  Event([this] {
    w_.windows.NewsNeedsRefresh = "Y";
    Open(FormId::GAMESETUP);
  });
}

void MainMenuForm::RecentList_Click() {
  Event([this] { Run(ProcId::RecentLeagueSwitch, RecentList.Text); });
}

void MainMenuForm::SeasonModeLabel_Click() {
  Event([this] { Run(ProcId::SeasonModeSwitch); });
}

void MainMenuForm::PlayoffBracketsCommand_Click() {
  Event([this] {
    if (w_.league.LeagueRules.IsPlayoffLeague == 1) PlayoffLaunch();
  });
}

// The developer's hidden buttons answer only when the installation's settings switch the
// developer's tools on; otherwise their keys do nothing.
void MainMenuForm::DeveloperGate(const std::function<void()>& then) {
  if (Ended || !w_.program.Installation.DeveloperTools) return;
  Event(then);
  ReturnToProgramFolder(w_);
}

void MainMenuForm::VornsToolsCommand_Click() {
  DeveloperGate([this] { Open(FormId::FBVornsToolForm); });
}

// The projection of the next season; once the teams carry the projected season the button
// goes until the main window is loaded again.
void MainMenuForm::ProjectionCommand_Click() {
  DeveloperGate([this] {
    if (!ProjectionYearAdvancement(w_)) ProjectionCommand.Visible = false;
  });
}

void MainMenuForm::CleanBestOfNamesCommand_Click() {
  DeveloperGate([this] {
    CleanBestOfNames(w_);
    SetNews();
    PaintNews();
  });
}

// Alt-L: the league statistics check, which shows its report itself (nothing on a machine
// without the developer's folder).
void MainMenuForm::Command1_Click() {
  DeveloperGate([this] { LeagueStatCheck(w_); });
}

}  // namespace tf
