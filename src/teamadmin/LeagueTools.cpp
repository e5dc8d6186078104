/*
 * Builds the league maintenance window and turns its ticked boxes into calls to the reset tools.
 * The constructor lays the controls out in design units, Form_Load scales them to the screen, and
 * Form_Activate refreshes whatever depends on the active league, so they run in that order. A
 * button handler reads the ticks and list lines at the moment of the click and passes the shared
 * World to tools defined elsewhere. Those tools take their input from World fields, some of which
 * the handler must set first. The control lists returned by Frames, Checks, Lists, Buttons and
 * Labels drive the scaling, and Checks also drives the clearing of ticks.
 */
#include "teamadmin/LeagueTools.h"

#include <sys/stat.h>

#include <filesystem>

#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "game/gamescreen/films/GameFilms.h"
#include "game/gamescreen/films/SavedGames.h"
#include "leaguetools/LeagueResets.h"
#include "mainwindow/MainMenu.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "teamadmin/DraftTools.h"
#include "teamadmin/RosterTools.h"

namespace tf {

namespace {

// Vertical distance between two rows of boxes in design units: with a first row at 480, the third
// row stands at 480 + 2 * 330 = 1140.
constexpr double kRow = 330;

CheckControl Check(const std::string& caption, double left, double top, double width) {
  return WhiteCheck(caption, left, top, width, 7.5);
}

// Makes a drop-down with its first item selected. The items must not be empty, because front() has
// nothing to return then.
ListControl Combo(double left, double top, double width, std::vector<std::string> items) {
  ListControl list = WhiteList(left, top, width, 315, 8);
  list.Items = std::move(items);
  list.ListIndex = 0;
  list.Text = list.Items.front();
  return list;
}

// Deletes a folder that is a folder of its own (never a link) with everything in it; a
// link met inside is removed as a link, never followed. Errors are ignored.
void DeleteFolderQuietly(const std::string& folder) {
  // lstat looks at the link itself and not at its target, so a folder name that is really a link
  // ends here, as does a missing path or a plain file.
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  // The overload with an error code reports a failure there instead of throwing, so the caller
  // goes on even when part of the folder could not be removed.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

// Positions are design units inside the kDesignWidth by kDesignHeight window. The texts that
// depend on the league are placeholders here: WeeksList holds just "None" and the roster limit
// caption says 100 until Form_Activate fills both in.
LeagueToolsForm::LeagueToolsForm(World& w) : w_(w) {
  // "League Tools" and "League Draft Tools" on the left.
  LeagueToolsFrame = FrameCaption("League Tools", 120, 120, 5040, 4200);
  RESETCheck = Check("Reset Statistics - Set All League Statistics To Zero.", 240, 480, 4800);
  RECORDSCheck = Check("Reset League Records - Set All LEAGUE Records To Zero.", 240, 480 + kRow, 4800);
  AllTimeRecordsCheck = Check("Reset All-Time Records - Set All ALL-TIME Records To Zero.", 240, 480 + 2 * kRow, 4800);
  Label1 = WhiteCaption("Weeks Off - Rest all Players For:", 240, 480 + 3 * kRow + 60, 2800);
  Label1.FontSize = 8;
  WeeksList = Combo(3240, 480 + 3 * kRow + 30, 1800, {"None"});
  DeleteAllInjuriesCheck = Check("Delete All Injuries", 240, 480 + 4 * kRow + 60, 4800);
  Command2 = CommandButton("Reset League Statistics", 240, 2580, 4800);
  DeletePlayoffFolderCommand = CommandButton("Delete Playoff Folder For This League", 240, 3120, 4800);
  DraftToolsFrame = FrameCaption("League Draft Tools", 120, 4440, 5040, 2160);
  RELEASEPLAYERSCheck = Check("Release Players - Release All Players To Free Agent Pool.", 240, 4800, 4800);
  EraseTeamsCheck = Check("Delete Teams - Delete All Teams.", 240, 4800 + kRow, 4800);
  Command4 = CommandButton("Perform Draft Tasks", 240, 5760, 4800);

  // "League Roster Tools" in the middle.
  RosterToolsFrame = FrameCaption("League Roster Tools", 5280, 120, 5640, 6480);
  // The order of this table decides the place on screen alone, row i at 480 + i * 480, so the
  // tenth box stands at 4800. The order in which the tools run comes from the separate table in
  // Command3_Click, and a new tool needs a line in both.
  const std::pair<CheckControl*, const char*> roster[] = {
      {&ACTIVECheck, "All Active - Set all Players To Active Status."},
      {&SetRostersToActiveCheck, "Set Rosters To League Limit - 100 Players"},
      {&ClearGameDayStatusCheck, "Clear Game Day Status - Set All To Active Every Game"},
      {&USAGECheck, "Real Usage - Set All Players To Real Life Usage Targets And Coach Settings."},
      {&ClearDepthCheck, "Clear Depth Charts - Clear Depth Charts For all Teams."},
      {&DepthChartsCheck, "Default Depth Charts - Set Depth Charts For All Teams."},
      {&ClearLineupsCheck, "Clear Lineups - Clear Lineups For All Teams."},
      {&AUTOFILLCheck, "Autofill Lineups - Fill Empty Lineup Slots For All Teams."},
      {&ClearGamesAvailableCheck, "Clear Games Available Range - Set Players Available Every Week"},
      {&DEFAULTCOACHCheck, "Default Coaches - Generate Default Coaches For All Teams."}};
  for (std::size_t i = 0; i < std::size(roster); ++i) {
    *roster[i].first = Check(roster[i].second, 5400, 480 + static_cast<double>(i) * 480, 5460);
    roster[i].first->FontSize = 7;  // the longest captions of the window
  }
  Command3 = CommandButton("Perform Selected Tasks", 5400, 5760, 5400);

  // "Team Setup Tools" and the photo names on the right.
  TeamSetupFrame = FrameCaption("Team Setup Tools", 11040, 120, 4560, 4200);
  ClearPlayerPreviousTeamAbbreviationsCheck = Check("Clear Player Previous Team Abbreviations", 11160, 480, 4320);
  SetTeamTypeCheck = Check("Team Type", 11160, 480 + 1.3 * kRow, 2160);
  TeamTypeList = Combo(13440, 480 + 1.3 * kRow, 2040, {"Pro", "Draft", "College"});
  TeamCaliberCheck = Check("League Caliber (Pro Only)", 11160, 480 + 2.6 * kRow, 2160);
  TeamCaliberList = Combo(13440, 480 + 2.6 * kRow, 2040, {"No Change", "Standard Pro", "Lower Level (A,AAFC,W,U)"});
  SetTeamYearCheck = Check("Team Year", 11160, 480 + 3.9 * kRow, 2160);
  std::vector<std::string> years{std::string(37, '-')};
  for (int y = 1900; y <= 2100; ++y) years.push_back(std::to_string(y));
  YearList = Combo(13440, 480 + 3.9 * kRow, 2040, years);
  GeneralManagerCheck = Check("General Manager", 11160, 480 + 5.2 * kRow, 2160);
  GeneralManagerList = Combo(13440, 480 + 5.2 * kRow, 2040, {"Human", "Computer"});
  SALARYCheck = Check("Reset Player Salaries", 11160, 480 + 6.5 * kRow, 4320);
  AssignGenericTeamLogoCheck = Check("Assign Team Logo As 'TeamName.jpg'", 11160, 480 + 7.6 * kRow, 4320);
  Command5 = CommandButton("Perform Team Setup Tools", 11160, 3660, 4320);
  PhotoNamesFrame = FrameCaption("Reset Player Photos - Default Photo Names", 11040, 4440, 4560, 2160);
  Label2 = WhiteCaption("File Type", 11160, 4830, 1000);
  FileTypeList = Combo(12240, 4800, 1200, {".jpg", ".jpeg", ".bmp"});
  LastFirstCheck = Check("Last_First", 11160, 5220, 2100);
  FirstLastCheck = Check("First_Last", 13320, 5220, 2100);
  ComaLastFirstCheck = Check("Last,First", 11160, 5220 + kRow, 2100);
  ComaFirstLastCheck = Check("First,Last", 13320, 5220 + kRow, 2100);
  ResetPlayerPhotosCommand = CommandButton("Reset Player Photos", 11160, 6060, 4320);

  Command1 = CommandButton("&Cancel", 6480, 6900, 2640, 10);
  Command1.Height = 420;
}

// Form_Load scales just the controls it gets from this list and the four below, so a control added
// to the window but left out here keeps its design position and size.
std::vector<Control*> LeagueToolsForm::Frames() {
  return {&LeagueToolsFrame, &DraftToolsFrame, &RosterToolsFrame, &TeamSetupFrame, &PhotoNamesFrame};
}

// Form_Activate unticks the boxes of this list too, apart from those it names as exceptions, so a
// box added here also loses its tick at each activation.
std::vector<CheckControl*> LeagueToolsForm::Checks() {
  return {&RESETCheck,          &RECORDSCheck,       &AllTimeRecordsCheck,
          &DeleteAllInjuriesCheck, &RELEASEPLAYERSCheck, &EraseTeamsCheck,
          &ACTIVECheck,         &SetRostersToActiveCheck, &ClearGameDayStatusCheck,
          &USAGECheck,          &ClearDepthCheck,    &DepthChartsCheck,
          &ClearLineupsCheck,   &AUTOFILLCheck,      &ClearGamesAvailableCheck,
          &DEFAULTCOACHCheck,   &ClearPlayerPreviousTeamAbbreviationsCheck, &SetTeamTypeCheck,
          &TeamCaliberCheck,    &SetTeamYearCheck,   &GeneralManagerCheck,
          &SALARYCheck,         &AssignGenericTeamLogoCheck, &LastFirstCheck,
          &FirstLastCheck,      &ComaLastFirstCheck, &ComaFirstLastCheck};
}

std::vector<ListControl*> LeagueToolsForm::Lists() {
  return {&WeeksList, &TeamTypeList, &TeamCaliberList, &YearList, &GeneralManagerList, &FileTypeList};
}

std::vector<Control*> LeagueToolsForm::Buttons() {
  return {&Command2, &DeletePlayoffFolderCommand, &Command4, &Command3, &Command5, &ResetPlayerPhotosCommand, &Command1};
}

std::vector<Control*> LeagueToolsForm::Labels() { return {&Label1, &Label2}; }

// The design positions are not restored before the scaling, so a second run on the same form would
// start from controls that are already scaled.
void LeagueToolsForm::Form_Load() {
  const std::string texture = InProgramFolder(w_, kTexturePicture);
  // Picture stays empty when the texture cannot be shown.
  if (w_.services.Pictures->CanShow(texture)) Picture = texture;
  FileTypeList.ListIndex = 0;
  FileTypeList.Text = FileTypeList.Items.front();
  // The usual scheme: at most 0.8 of the screen's width.
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.9, 0.8);
  Width = scale.Width;
  Height = scale.Height;
  std::vector<Control*> all = Frames();
  for (Control* c : Buttons()) all.push_back(c);
  for (Control* c : Labels()) all.push_back(c);
  for (CheckControl* c : Checks()) all.push_back(c);
  for (Control* c : all) ScaleControls(scale, {c});
  for (ListControl* list : Lists()) {
    const double height = list->Height;  // combo boxes keep their height
    ScaleControls(scale, {list});
    list->Height = height;
  }
}

// Brings the window up to date for the active league. Calling it again is the normal way to show
// the window once more, since the buttons just set Visible to false.
void LeagueToolsForm::Form_Activate() {
  World& w = w_;
  SetRostersToActiveCheck.Caption =
      "Set Rosters To League Limit - " + std::to_string(w.league.ActiveRosterLimit) + " Players";
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  // The button is live just for a league that has a playoff module and is not itself a playoff
  // league.
  DeletePlayoffFolderCommand.Enabled = rules.IsPlayoffLeague == 0 && rules.HasPlayoffModule == 1;
  LoadSetup(w);
  const std::string folder = ResolveNoCase(w.program.LeagueFolder);
  // Command2_Click deletes the names gathered here and does not look again, so a game or film
  // saved after this activation is left alone by it.
  File1 = FilesWithExtension(folder, "HAL");
  for (const std::string& name : FilesWithExtension(folder, "HA2")) File1.push_back(name);
  File2 = FilesWithExtension(folder, "flm");
  for (CheckControl* box : Checks()) {
    // These boxes keep the state they had when the window was last shown. The four name orders
    // form one choice, which NameOrderCheck_Click looks after.
    if (box == &EraseTeamsCheck || box == &LastFirstCheck || box == &FirstLastCheck || box == &ComaLastFirstCheck ||
        box == &ComaFirstLastCheck)
      continue;
    box->Checked = false;
  }
  TeamCaliberList.ListIndex = 0;
  TeamCaliberList.Text = TeamCaliberList.Items.front();
  WeeksList.Items = {"None"};
  for (int k = 1; k <= 20; ++k) WeeksList.Items.push_back(std::to_string(k) + " weeks");
  WeeksList.Items.push_back("Delete All Injuries");
  WeeksList.ListIndex = 0;
  WeeksList.Text = "None";
  Visible = true;
}

// The text serves as both message and window title. An answer other than Yes counts as a refusal,
// and the callers then return before anything is changed.
bool LeagueToolsForm::Confirm(const std::string& text, MsgIcon icon) {
  return w_.services.Prompt->Ask(text, text, MsgButtons::YesNo, icon) == MsgYes;
}

// Shared ending of the tool buttons. The message comes first and the window is hidden after it, so
// the user reads it over the window that did the work.
void LeagueToolsForm::Finish(bool hide) {
  w_.windows.NewsNeedsRefresh = "Y";
  w_.services.Prompt->Tell(kResetComplete, kResetComplete);
  if (hide) Visible = false;
}

void LeagueToolsForm::Command1_Click() {
  // Leaving without running a tool also asks for the news to be refreshed.
  w_.windows.NewsNeedsRefresh = "Y";
  Visible = false;
}

void LeagueToolsForm::Command2_Click() {
  World& w = w_;
  if (!Confirm("Reset " + w.program.LeagueFolder + " league file?", MsgIcon::Critical)) return;
  {
    // The inner block ends the busy pointer before Finish shows its message. Without it the
    // hourglass would still be on while the user has to answer.
    HourglassScope busy(w_.services, BusyPointer);
    w.game.GameInProgress = "N";
    w.scratch.SkipNextSetNews = 0;
    if (RESETCheck.Checked) ResetStats(w);
    if (RECORDSCheck.Checked) {
      // ResetRecords takes no folder argument but works on RecordsFolder, so the field must be set
      // just before each call. With both boxes ticked it names the league folder for the first
      // call and the all-time folder for the second, and it keeps the last value afterwards.
      w.league.RecordsFolder = w.program.LeagueFolder;
      ResetRecords(w);
    }
    if (AllTimeRecordsCheck.Checked) {
      w.league.RecordsFolder = AllTimeRecordsFolder(w);
      ResetRecords(w);
    }
    if (WeeksList.ListIndex > 0) WEEKSOFF(w, WeeksList.ListIndex, DeleteAllInjuriesCheck.Checked);
    if (DeleteAllInjuriesCheck.Checked) WEEKSOFF(w, WeeksList.ListIndex, true);
    // The saved games and films listed at the activation go whichever boxes are ticked, even when
    // none is: confirming the question is enough.
    for (const std::vector<std::string>* files : {&File1, &File2})
      for (const std::string& name : *files) DeleteLeagueFile(w, name);
  }
  Finish(true);
}

void LeagueToolsForm::Command4_Click() {
  World& w = w_;
  if (!Confirm("Reset " + w.program.LeagueFolder + " league files for drafting?", MsgIcon::Critical)) return;
  {
    HourglassScope busy(w_.services, BusyPointer);
    // With both boxes ticked, the players are released while the teams still exist, and the teams
    // are deleted after that.
    if (RELEASEPLAYERSCheck.Checked) ReleasePlayers(w);
    if (EraseTeamsCheck.Checked) EraseTeams(w);
  }
  Finish(true);
}

void LeagueToolsForm::Command3_Click() {
  World& w = w_;
  if (!Confirm("Reset " + w.program.LeagueFolder + " roster files?", MsgIcon::Critical)) return;
  {
    HourglassScope busy(w_.services, BusyPointer);
    // The loop runs the ticked tools from first to last, and the order matters where two touch the
    // same data. With "Clear Depth Charts" and "Default Depth Charts" both ticked, the charts are
    // cleared and then set; the other way round would leave them empty. The same holds for
    // clearing lineups before filling them.
    const std::pair<const CheckControl*, void (*)(World&)> tools[] = {
        {&ACTIVECheck, RESETACTIVE},         {&SetRostersToActiveCheck, SetAllRostersActivePlayers},
        {&ClearGameDayStatusCheck, ClearGameDayStatus}, {&USAGECheck, ResetUsage},
        {&ClearDepthCheck, EraseDepthCharts}, {&DepthChartsCheck, ResetDepthCharts},
        {&ClearLineupsCheck, ResetAllTeamLineups}, {&AUTOFILLCheck, ResetAutofill},
        {&ClearGamesAvailableCheck, ClearGamesAvailable}, {&DEFAULTCOACHCheck, RESETCOACHES}};
    for (const auto& [box, tool] : tools)
      if (box->Checked) tool(w);
  }
  Finish(true);
}

void LeagueToolsForm::Command5_Click() {
  World& w = w_;
  if (!Confirm("Execute Team Setup Tools?", MsgIcon::Critical)) return;
  {
    HourglassScope busy(w_.services, BusyPointer);
    // A choice whose box is not ticked is not assigned, so ApplyTeamSetup receives the default of
    // that field.
    TeamSetupChoices choices;
    choices.ClearPreviousTeams = ClearPlayerPreviousTeamAbbreviationsCheck.Checked;
    // The first letter of the line is the value passed on: "Pro" gives "P", "Draft" gives "D" and
    // "College" gives "C". The captions must therefore keep different first letters.
    if (SetTeamTypeCheck.Checked && TeamTypeList.ListIndex >= 0)
      choices.TeamKind = TeamTypeList.Items[static_cast<std::size_t>(TeamTypeList.ListIndex)].substr(0, 1);
    if (TeamCaliberCheck.Checked && TeamCaliberList.ListIndex >= 1) choices.Caliber = TeamCaliberList.ListIndex - 1;
    if (SetTeamYearCheck.Checked && YearList.ListIndex >= 0) {
      const double year = Val(YearList.Items[static_cast<std::size_t>(YearList.ListIndex)]);
      // The row of dashes is no year from 1900 up, so choosing it leaves SeasonYear unset although
      // the box is ticked.
      if (year >= 1900) choices.SeasonYear = static_cast<int>(year);
    }
    if (GeneralManagerCheck.Checked && GeneralManagerList.ListIndex >= 0)
      choices.GeneralManager = GeneralManagerList.ListIndex;
    ApplyTeamSetup(w, choices);
    if (SALARYCheck.Checked) ResetSalary(w);
    if (AssignGenericTeamLogoCheck.Checked) AssignGenericLogos(w);
  }
  Finish(true);
}

void LeagueToolsForm::DeletePlayoffFolderCommand_Click() {
  World& w = w_;
  const char* question = "Delete League Playoff Folder?";
  if (w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::None) != MsgYes) return;
  // A PLAYOFFS file that cannot be emptied does not stop the rest: the rule is still cleared and
  // saved, and the folder is still deleted.
  try {
    ReplaceFile(InLeagueFolder(w, "PLAYOFFS"), std::string());
  } catch (const IoError&) {
  }
  w.league.LeagueRules.HasPlayoffModule = 0;
  SaveRules(w);
  // The playoff folder stands beside the league folder, not in it: "Leagues/Alpha/" gives
  // "Leagues/Alpha-Playoffs". With the trailing separator left on, the name would point to
  // "-Playoffs" inside the league folder.
  DeleteFolderQuietly(WithoutTrailingSep(w.program.LeagueFolder) + "-Playoffs");
  const char* done = "Playoff Folder Deleted!";
  w.services.Prompt->Tell(done, done);
}

void LeagueToolsForm::ResetPlayerPhotosCommand_Click() {
  World& w = w_;
  if (!Confirm("Reset " + w.program.LeagueFolder + " player photo names?", MsgIcon::Critical)) return;
  {
    HourglassScope busy(w_.services, BusyPointer);
    // ".jpg" is the fallback when no line of the list is selected, since a ListIndex of -1 cannot
    // be used as an index.
    const std::string extension =
        FileTypeList.ListIndex >= 0 ? FileTypeList.Items[static_cast<std::size_t>(FileTypeList.ListIndex)] : ".jpg";
    // NameOrderCheck_Click leaves at most one of these boxes ticked, so normally one order is
    // applied. If more were ticked by code, they would run one after the other in this order.
    const std::pair<const CheckControl*, PhotoNameOrder> orders[] = {{&LastFirstCheck, PhotoNameOrder::LastFirst},
                                                                     {&FirstLastCheck, PhotoNameOrder::FirstLast},
                                                                     {&ComaLastFirstCheck, PhotoNameOrder::CommaLastFirst},
                                                                     {&ComaFirstLastCheck, PhotoNameOrder::CommaFirstLast}};
    for (const auto& [box, order] : orders)
      if (box->Checked) ResetPhotoNames(w, order, extension);
  }
  Finish(true);
}

void LeagueToolsForm::NameOrderCheck_Click(CheckControl& box) {
  // Unticking a box changes no other one, so it is possible to have no name order chosen at all.
  if (!box.Checked) return;
  // The boxes are compared by address, so the argument must be one of these four members. A copy
  // would match none of them and all four would be unticked.
  for (CheckControl* other : {&LastFirstCheck, &FirstLastCheck, &ComaLastFirstCheck, &ComaFirstLastCheck})
    if (other != &box) other->Checked = false;
}

}  // namespace tf
