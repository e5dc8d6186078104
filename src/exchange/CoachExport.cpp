/*
 * Gathers one team's game plan and per-slot coaching settings into a coach file, writes it to a
 * chosen folder, and runs the two windows that start or steer this. The data comes from side 1 of
 * the world, so a team has to be loaded there, lineups included, before it is exported. The
 * windows hand the folder over through CoachExportFolder, where the text of kCancelledExport means
 * that nothing is to be written. A single export saves the team first, while the list window loads
 * each marked team in turn.
 */
#include "exchange/CoachExport.h"

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "exchange/CoachSettingsFields.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

using namespace coachfile;

// Works on the league's own plan, so the team and edition stamps stay in memory after the call.
// They are set before the plan is copied, or the file would carry the old ones.
CoachFile BuildCoachFile(World& w) {
  const int team = w.scratch.TeamNumber;
  w.scratch.LoopSide = 1;
  Side& s = w.sides[1];
  GamePlanRecord& plan = w.league.GamePlans[team];
  plan.TeamNumberStamp = team;
  plan.CoachExportEdition = kCoachFileEdition;

  CoachFile file;
  file.Plan = plan;
  CoachFileSettingsRecord& r = file.Settings;
  // One copier serves the slot and plan visitors, which pair each file field with its source, so
  // the field list is kept in one place.
  auto copyOut = [](auto& fileField, const auto& playerField) { fileField = playerField; };
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    // Runs before the team check below, so these bytes and the target usage are taken for all 100
    // slots, whoever holds them.
    VisitEverySlotBytes(s, p, r, copyOut);
    const auto targets = TargetUsageFields(s, p);
    // The record counts its tables from 1 and the list of sources from 0: k = 1 reads targets[0].
    for (int k = 1; k <= 5; ++k) r.TargetUsage[k][p] = *targets[static_cast<std::size_t>(k - 1)];
    // Slots of released players and of other teams carry zeros in the team's own entries.
    if (s.Players[p].PlayerTeam != team) continue;
    VisitTeamSlotBytes(s, p, r, copyOut);
    r.PullWhenOutOfPosition[p] = s.PlayerUsage[p].PullWhenOutOfPosition;
    r.RunningBackOption[p] = s.Players[p].PlayerOption1;
    r.PlanRushAttempts[p] = plan.CarriedRushAttempts[p];
    r.PlanReceptions[p] = plan.CarriedReceptions[p];
    r.PlanPassAttempts[p] = plan.CarriedPassAttempts[p];
    r.PlanReturnsAndKicks[1][p] = plan.RegularSeasonKickReturns[p];
    r.PlanReturnsAndKicks[2][p] = plan.CarriedPuntReturns[p];
    r.PlanReturnsAndKicks[3][p] = plan.CarriedPunts[p];
    r.PlanReturnsAndKicks[4][p] = plan.CarriedFieldGoalAttempts[p];
    for (int f = 1; f <= 13; ++f) r.OffenseSlots[f][p] = s.OffenseSlotByPlayer[f][p];
    for (int f = 1; f <= 16; ++f) r.DefenseSlots[f][p] = s.DefenseSlotByPlayer[f][p];
    // Set again for each of the team's players; it stays 0 when no slot holds one.
    r.TeamPlayersMarker = 99;
  }
  VisitSpecialTeams(s, r, [](U8& fileByte, int slot) { fileByte = slot; });
  const auto colors = TeamColors(w.league.TeamMisc[team]);
  for (int k = 1; k <= 5; ++k) r.Colors[k] = *colors[static_cast<std::size_t>(k - 1)];
  VisitPlanSettings(plan, r, copyOut);
  return file;
}

// BareNameInside gives no path when the name does not fit the folder as a bare name, and the
// export then stops before anything is written.
std::string ExportOneCoach(World& w) {
  const CoachFile file = BuildCoachFile(w);
  const std::string name = CoachFileNameFor(w, w.scratch.TeamNumber);
  const std::optional<std::string> path = BareNameInside(w.windows.CoachExportFolder, name);
  if (!path) throw IoError("cannot write the coach file \"" + name + "\" into \"" + w.windows.CoachExportFolder + "\"");
  WriteCoachFile(*path, file);
  return name;
}

void ExportShownCoach(World& w, const std::function<void()>& chooseFolder) {
  const int team = w.scratch.TeamNumber;
  SaveTeam(w);
  // Picks the plan by the side shown. This has to come before ExportOneCoach, which sets LoopSide
  // to 1.
  GamePlanRecord& plan = w.league.GamePlans[w.sides[w.scratch.LoopSide].SideTeamNumber];
  plan.TeamNumberStamp = team;
  WriteGamePlan(w, team, plan);
  // The league folder is the default: if chooseFolder leaves the value alone, the file goes there.
  w.windows.CoachExportFolder = w.program.LeagueFolder;
  chooseFolder();
  std::string& folder = w.windows.CoachExportFolder;
  folder = WithTrailingSep(folder);
  // The folder has already been given its trailing separator, so the cancel word needs one too or
  // the two would never match.
  if (folder == WithTrailingSep(kCancelledExport)) return;
  const std::string name = ExportOneCoach(w);
  w.services.Prompt->Tell("The file " + name + " has been saved in the folder:\r\r" + folder, "Manager Saved!");
}

// ---- the export-coach window ----

FormScale CoachFilesWindowScale(const World& w, double designWidth, double designHeight, double factor) {
  // Pixels times twips per pixel gives the screen width in twips: 1920 pixels at 15 twips are
  // 28800. For a 7320 by 4260 design, factor 0.75 and an aspect ratio of 1.6, the share is 0.75 x
  // 1.718 / 1.6, about 0.805, which is below the 0.95 limit.
  const ScreenSize screen = w.services.Screen->Primary();
  return ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX, w.program.ScreenAspectRatio,
                   designWidth, designHeight, factor);
}

void ExportOneCoachForm::Form_Load() {
  const FormScale scale = CoachFilesWindowScale(w_, kDesignWidth, kDesignHeight, 0.75);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &Dir1Box, &Command2, &LookInDownloadsFolderCommand, &LeagueFolderCommand,
                        &GameFolderCommand, &HighlightFolderCommand, &CancelCommand});
}

void ExportOneCoachForm::Form_Activate() {
  Dir1.SetPath(w_.program.LeagueFolder);
  // Its drive list moves nothing: the folder highlighted is the one exported to.
  OfferDrives(w_, Dir1, DriveChoice::Stay);
}

// Shared end of the window's buttons, Cancel included: it stores the choice and hides the window.
// The code that showed the window adds the separator and tests for cancelling.
void ExportOneCoachForm::Choose(const std::string& folder) {
  w_.windows.CoachExportFolder = folder;
  Visible = false;
}

void ExportOneCoachForm::LeagueFolderCommand_Click() { Choose(w_.program.LeagueFolder); }

void ExportOneCoachForm::GameFolderCommand_Click() { Choose(w_.program.ProgramFolder); }

// The jumps move the folder list itself, so its path is read after both of them.
void ExportOneCoachForm::LookInDownloadsFolderCommand_Click() {
  JumpToGameFolder(w_, Dir1);
  JumpToDownloadsFolder(w_, Dir1);
  Choose(Dir1.Path());
}

void ExportOneCoachForm::HighlightFolderCommand_Click() { Choose(Dir1.Path()); }

void ExportOneCoachForm::Command2_Click() {
  Choose(WithoutTrailingSep(FootballTreeOn(w_.program.DataDrive)));
}

void ExportOneCoachForm::CancelCommand_Click() { Choose(kCancelledExport); }

// ---- Export Coaches ----

void ExportCoachesForm::Form_Load() {
  const FormScale scale = CoachFilesWindowScale(w_, kDesignWidth, kDesignHeight, 0.75);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label1, &List1, &Frame1, &Dir1Box, &Label2, &Command3, &Command4, &Command1, &Command2});
  Dir1.SetPath(w_.program.LeagueFolder);
  OfferDrives(w_, Dir1, DriveChoice::Move);
}

// Marks do not outlast an activation: the list starts with no team marked each time.
void ExportCoachesForm::Form_Activate() {
  for (int& mark : ExportMarks) mark = 0;
  DISPLAYEXPORTTEAMS();
}

// Rebuilds the rows and ListTeams together, so that a row leads back to its team slot. Slots with
// a blank city are skipped: with teams in slots 1 and 3 only, row 1 is team 3. While the roster
// window is showing, the list is left as it stands.
void ExportCoachesForm::DISPLAYEXPORTTEAMS() {
  if (w_.services.Windows.IsShowing(FormId::ROSTERFORM)) return;
  List1.Items.clear();
  ListTeams.clear();
  for (int t = 1; t <= kMaxTeams; ++t) {
    const std::string city = RTrim(w_.league.CityNames[t]);
    if (city.empty()) continue;
    List1.Items.push_back((ExportMarks[t] == 1 ? "*" : " ") + city);
    ListTeams.push_back(t);
  }
}

// An index outside the rows, such as -1 for no row, is ignored. The refill rebuilds all rows, so
// the selection is put back afterwards.
void ExportCoachesForm::List1_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(ListTeams.size())) return;
  int& mark = ExportMarks[ListTeams[static_cast<std::size_t>(index)]];
  mark = mark == 1 ? 0 : 1;
  DISPLAYEXPORTTEAMS();
  List1.ListIndex = index;
}

// Marks just the slots with a city name, the same ones the list shows, so an empty slot is never
// loaded for export by this button.
void ExportCoachesForm::Command3_Click() {
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!RTrim(w_.league.CityNames[t]).empty()) ExportMarks[t] = 1;
  DISPLAYEXPORTTEAMS();
}

void ExportCoachesForm::Command4_Click() {
  for (int& mark : ExportMarks) mark = 0;
  DISPLAYEXPORTTEAMS();
}

// The folder is asked for once and used for all marked teams. Side 1 and TeamNumber are
// overwritten on the way and hold the last exported team afterwards.
void ExportCoachesForm::Command1_Click() {
  Prompter& prompt = *w_.services.Prompt;
  bool any = false;
  for (int mark : ExportMarks) any = any || mark == 1;
  if (!any) {
    prompt.Tell("There are no coaches marked for export!", "No boxes selected!");
    return;
  }
  w_.windows.CoachExportFolder = w_.program.LeagueFolder;
  if (ShowExportOneCoach) ShowExportOneCoach();
  std::string& folder = w_.windows.CoachExportFolder;
  folder = WithTrailingSep(folder);
  if (folder == WithTrailingSep(kCancelledExport)) return;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (ExportMarks[t] != 1) continue;
    // LoadTeam and LoadSideLineups need the team number and side set first, and the export needs
    // both loads done. An IoError leaves the loop: files already written stay, later teams are not
    // exported, and the window remains open.
    w_.scratch.TeamNumber = t;
    w_.scratch.LoopSide = 1;
    w_.sides[1].SideTeamNumber = t;
    LoadTeam(w_);
    LoadSideLineups(w_);
    ExportOneCoach(w_);
  }
  prompt.Tell("Finished Exporting Coaches!", "Finished Exporting Coaches");
  Visible = false;
}

}  // namespace tf
