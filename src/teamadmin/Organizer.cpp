/*
 * Shows a league's teams as nine grids on each of two pages and starts the work done on one slot:
 * viewing, creating, modifying, moving, erasing or importing a team. Clicks turn a page, grid and
 * row into a slot through OrganizerSlot and leave it in the shared scratch.TeamNumber, which the
 * command handlers read, so a slot must be picked before a command. Handlers that need the team's
 * data load it into side 1 first, and those that can change the city names refill the grids
 * afterwards. Names typed into the labels go to the league in memory and are saved on exit.
 */
#include "teamadmin/Organizer.h"

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "teamadmin/TeamList.h"
#include "teamadmin/TeamSlots.h"

namespace tf {

namespace {

// Grids stand three to a row on screen, so grid 4 lies under grid 1 and continues it: grid 1 holds
// slots 1 to 8 and grid 4 holds 9 to 16.
constexpr int kPageZeroFirstSlot[9] = {1, 17, 33, 9, 25, 41, 49, 61, 73};

}  // namespace

// Gives 0 for a grid or row outside the layout; callers treat 0 as no team selected.
int OrganizerSlot(int page, int grid, int row) {
  if (grid < 1 || grid > 9 || row < 0) return 0;
  // The second page has twelve rows in every grid, so grid 9, row 11 gives 85 + 96 + 11 = 192, its
  // last slot.
  if (page == 1) return row < 12 ? 85 + 12 * (grid - 1) + row : 0;
  const int rows = grid <= 6 ? 8 : 12;
  // Grids 1 to 6 have eight rows and 7 to 9 have twelve. Grid 5, row 3 gives 25 + 3 = 28, while
  // row 8 there gives 0.
  return row < rows ? kPageZeroFirstSlot[grid - 1] + row : 0;
}

OrganizerForm::OrganizerForm(World& w) : w_(w) {
  SSTab1 = {.Left = 120, .Top = 720, .Width = 8400, .Height = 8520, .FontSize = 9};
  for (int g = 1; g <= 9; ++g) {
    // Column and band both count from 0: grid 5 gets column 1 and band 1, so Left is 3000 and Top
    // is 4080.
    const int column = (g - 1) % 3;
    const int band = (g - 1) / 3;
    GridControl& grid = TeamList[g];
    // Only the Control part is assigned here; the grid's own columns and row heights are set
    // separately below.
    static_cast<Control&>(grid) = {.Left = 240 + column * 2760.0, .Top = 1440 + band * 2640.0, .Width = 2640,
                                   .Height = 2160, .FontSize = 8};
    grid.BackColor = kWhite;
    grid.SetCols(1);
    grid.ColWidth(0) = 2600;
    grid.RowHeights.assign(1, 180);
  }
  for (int d = 1; d <= 18; ++d) {
    // Labels 10 to 18 take the same places as 1 to 9, so label 12 sits above grid 3.
    // RemakeTeamList shows one set at a time.
    const int g = (d - 1) % 9 + 1;
    DivLabel[d] = {};
    static_cast<Control&>(DivLabel[d]) = {.Left = TeamList[g].Left, .Top = TeamList[g].Top - 330, .Width = 2635,
                                          .Height = 300, .FontSize = 9, .FontBold = true, .BackColor = kWhite};
    DivLabel[d].MaxLength = 25;
  }
  LEAGUELABEL = {};
  static_cast<Control&>(LEAGUELABEL) = {.Caption = "League Name", .Left = 120, .Top = 120, .Width = 8400, .Height = 420,
                                        .FontSize = 12, .FontBold = true, .BackColor = kWhite,
                                        .Alignment = TextAlign::Center};
  DIRLABEL = WhiteCaption("", 120, 9360, 12360, 300);
  DIRLABEL.FontBold = false;
  DIRLABEL.FontSize = 8;
  TeamFrame = WhiteCaption("", 8760, 720, 3720, 3840);
  TeamFrame.Border = true;
  TeamFrame.Visible = false;
  TeamLabel = {.Left = 8880, .Top = 840, .Width = 3480, .Height = 420, .FontSize = 12, .FontBold = true,
               .Alignment = TextAlign::Center};
  // Copies the finished TeamLabel, so this must come after its settings; only the height on the
  // screen then differs.
  NickNameLabel = TeamLabel;
  NickNameLabel.Top = 1320;
  CoachLabel = WhiteCaption("", 8880, 1800, 3480);
  RecordLabel = WhiteCaption("", 8880, 2100, 3480);
  LogoImage = {.Left = 9720, .Top = 2460, .Width = 1800, .Height = 1800};
  const char* captions[] = {"View Roster", "Create New Team", "Modify Team", "Move Team",
                            "Erase Team", "Import Team", "Free Agents", "Exit"};
  Control* commands[] = {&TEAMROSTER, &CREATETEAM,    &MODIFYTEAM,       &RELOCATETEAM,
                         &ERASETEAM,  &IMPORTCommand, &FreeAgentCommand, &EXITTEAMMENU};
  for (int i = 0; i < 8; ++i) *commands[i] = CommandButton(captions[i], 8760, 4800 + i * 540.0, 3720, 10);
}

// A slot counts as occupied when its city name is not blank. The range test comes first so that
// slot 0 or an oversized number never indexes CityNames.
bool OrganizerForm::HasTeam(int slot) const {
  return slot >= 1 && slot <= kMaxTeams && !Trim(w_.league.CityNames[slot]).empty();
}

void OrganizerForm::Form_Load() {
  LEAGUELABEL.Caption = "League Name";
  FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.9, 0.95);
  // The window is 1.18 times as wide as high, a shade off the design's own shape; the controls
  // scale by the new height over the design's.
  scale.Height = scale.Width / 1.18;
  // The vertical factor has to be worked out again from the new height before any control is
  // scaled, or the controls would not fit the window's shape.
  scale.H = scale.Height / kDesignHeight;
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&SSTab1, &LEAGUELABEL, &DIRLABEL, &TeamFrame, &TeamLabel, &NickNameLabel, &CoachLabel,
                        &RecordLabel, &LogoImage, &TEAMROSTER, &CREATETEAM, &MODIFYTEAM, &RELOCATETEAM, &ERASETEAM,
                        &IMPORTCommand, &FreeAgentCommand, &EXITTEAMMENU});
  for (int g = 1; g <= 9; ++g) ScaleControls(scale, {&TeamList[g]});
  for (int d = 1; d <= 18; ++d) ScaleControls(scale, {&DivLabel[d]});
}

void OrganizerForm::Form_Activate() {
  World& w = w_;
  TeamFrame.Visible = false;
  // Label 1 is the model: the other seventeen take its font size and weight each time the window
  // is activated.
  for (int d = 2; d <= 18; ++d) {
    DivLabel[d].FontSize = DivLabel[1].FontSize;
    DivLabel[d].FontBold = DivLabel[1].FontBold;
  }
  w.game.GameInProgress = "N";
  DIRLABEL.Caption = w.program.LeagueFolder;
  LEAGUELABEL.Caption = Trim(w.league.LeagueRules.LeagueName.Get());
  w.game.CallingContext.clear();
  RemakeTeamList();
  Visible = true;
}

void OrganizerForm::Form_Paint() { w_.game.CallingContext.clear(); }

// Refills labels and grids from the league's names. It overwrites the label captions, so typed
// division names must already be stored, which DivLabel_Change does.
void OrganizerForm::RemakeTeamList() {
  for (int d = 1; d <= 18; ++d) {
    DivLabel[d].Caption = Left(RTrim(w_.league.DivisionNames[d]), 25);
    // Both tests must agree: on page 1 label 12 is shown because neither side is true, and label 3
    // is hidden.
    DivLabel[d].Visible = (d <= 9) == (Page == 0);
  }
  for (int g = 1; g <= 9; ++g) {
    GridControl& grid = TeamList[g];
    // These row counts must match the limits in OrganizerSlot; a larger count would yield slot 0
    // for the extra rows.
    const int rows = Page == 1 || g >= 7 ? 12 : 8;
    grid.SetRows(rows);
    grid.Clear();
    for (int row = 0; row < rows; ++row) grid.SetText(row, 0, RTrim(w_.league.CityNames[OrganizerSlot(Page, g, row)]));
  }
}

void OrganizerForm::SSTab1_Click(int page) {
  TeamFrame.Visible = false;
  // The selection is dropped because the same cell means another slot on the other page: grid 1,
  // row 0 is slot 1 on page 0 and slot 85 on page 1.
  w_.scratch.TeamNumber = 0;
  Page = page;
  RemakeTeamList();
}

void OrganizerForm::DivLabel_Change(int box) {
  if (box >= 1 && box <= 18) w_.league.DivisionNames[box] = Trim(DivLabel[box].Caption);
}

void OrganizerForm::TeamList_MouseDown(int grid, int row) { w_.scratch.TeamNumber = OrganizerSlot(Page, grid, row); }

// Selects the slot and, when it holds a team, fills the side panel from the loaded header and the
// league's colours and logo name.
void OrganizerForm::TeamList_Click(int grid, int row) {
  World& w = w_;
  LastGrid = grid;
  w.game.GameInProgress = "N";
  const int slot = OrganizerSlot(Page, grid, row);
  // Set before the test for a team, so a blank cell stays selected for creating or importing a
  // team; the panel just stays hidden.
  w.scratch.TeamNumber = slot;
  TeamFrame.Visible = false;
  if (!HasTeam(slot)) return;
  LoadTeamIntoSideOne(w, slot);
  const TeamRecord& h = w.sides[1].SideTeamHeader;
  const TeamMiscRecord& m = w.league.TeamMisc[slot];
  TeamLabel.Caption = Trim(h.City.Get());
  NickNameLabel.Caption = Trim(h.Nickname.Get());
  for (Control* label : {&TeamLabel, &NickNameLabel}) {
    label->ForeColor = m.HomeForeColor.Get();
    label->BackColor = m.HomeBackColor.Get();
  }
  CoachLabel.Caption = Trim(h.CoachName.Get());
  RecordLabel.Caption = TeamRecordText(h.Wins, h.Losses, h.Ties);
  const std::string logo = Trim(m.LogoFile.Get());
  LogoImage.Picture.clear();
  // Six characters is the shortest name accepted, such as AB.JPG. The picture was cleared above,
  // so a name that fails here, a file not found or one under 50 bytes leaves no logo of the
  // previous team.
  if (logo.size() >= 6 && EndsInOneOf(logo, {".JPG", ".BMP", ".GIF", ".WMF", "JPEG"})) {
    const auto path = FileInFolder(w.program.TeamLogoFolder, logo);
    if (path && FileLengthOrZero(*path) >= 50) LogoImage.Picture = PreviewPicture(w, w.program.TeamLogoFolder, logo);
  }
  TeamFrame.Visible = true;
}

void OrganizerForm::TeamList_DblClick(int grid, int row) {
  w_.windows.AgentsLoaded = "N";
  w_.scratch.TeamNumber = OrganizerSlot(Page, grid, row);
  TEAMCHOSEN();
}

// Opens the roster window for the selected slot, refusing a blank or out-of-range one through
// HasTeam. Double-click and the roster button both end here.
void OrganizerForm::TEAMCHOSEN() {
  World& w = w_;
  w.game.CallingContext = "ROSTER";
  w.game.GameInProgress = "N";
  if (!HasTeam(w.scratch.TeamNumber)) {
    w.services.Prompt->Tell("You Must Select A Team To Work With!", "Teams Menu");
    return;
  }
  // All four sides are emptied before the load, so no player or statistic of an earlier team
  // remains beside the one loaded into side 1.
  for (int s = 1; s <= 4; ++s) {
    Side& side = w.sides[s];
    side.Players = {};
    side.StatLines = {};
    side.PassingSplits = {};
    side.RushReceiveSplits = {};
    side.PlayerExtras = {};
    side.PlayerRatings = {};
  }
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    side.KickoffKicker = side.FieldGoalKicker = side.Punter = side.PuntReturner1 = 0;
    side.KickReturners = {};
    side.Holder = side.LongSnapper = 0;
  }
  LoadTeamIntoSideOne(w, w.scratch.TeamNumber);
  w.services.Windows.Open(w, FormId::ROSTERFORM);
}

void OrganizerForm::TEAMROSTER_Click() {
  if (w_.scratch.TeamNumber < 1 || w_.scratch.TeamNumber > kMaxTeams) {
    w_.services.Prompt->Tell("You must select a team.", "Invalid choice!");
    return;
  }
  w_.game.CallingContext = "ROSTER";
  TEAMCHOSEN();
}

void OrganizerForm::TeamLabel_Click() { TEAMROSTER_Click(); }
void OrganizerForm::NicknameLabel_Click() { TEAMROSTER_Click(); }

void OrganizerForm::CREATETEAM_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  if (slot < 1 || slot > kMaxTeams) {
    w.services.Prompt->Tell("You must select a blank location for a team.", "Invalid choice!");
    return;
  }
  if (HasTeam(slot)) {
    w.services.Prompt->Tell("There is already a team here!", "Create Team");
    return;
  }
  w.game.CallingContext = "CREATETEAM";
  w.scratch.LoopSide = 1;
  // Clears the team mark on each player of side 1, which may still hold the team last clicked.
  for (int p = 1; p <= kPlayersPerTeam; ++p) w.sides[1].Players[p].PlayerTeam = 0;
  w.services.Windows.Open(w, FormId::FbModifyTeamInformation);
  RemakeTeamList();
}

void OrganizerForm::MODIFYTEAM_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  if (slot < 1 || slot > kMaxTeams) {
    w.services.Prompt->Tell("You must select a team to modify.", "Invalid choice!");
    return;
  }
  if (!HasTeam(slot)) {
    w.services.Prompt->Tell("No Team Exists Here!", "Modify Team");
    return;
  }
  w.game.CallingContext = "MODIFYTEAM";
  // Loads the team afresh, because side 1 is shared and may hold another team by now.
  LoadTeamIntoSideOne(w, slot);
  w.services.Windows.Open(w, FormId::FbModifyTeamInformation);
  // The slot and side are set again from the local copy before saving, so a change the window made
  // to these shared values does not carry over.
  w.scratch.TeamNumber = slot;
  w.scratch.LoopSide = 1;
  SaveTeam(w);
  SaveCityNames(w);
  RemakeTeamList();
}

void OrganizerForm::RELOCATETEAM_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  if (slot < 1 || slot > kMaxTeams) {
    w.services.Prompt->Tell("You must select a blank location for a team.", "Invalid choice!");
    return;
  }
  if (!HasTeam(slot)) {
    w.services.Prompt->Tell("There is not a team here!", "Relocate Team");
    return;
  }
  LoadTeamIntoSideOne(w, slot);
  const TeamRecord& h = w.sides[1].SideTeamHeader;
  const std::string city = Trim(h.City.Raw().substr(0, 15));
  // One game of any result is enough to refuse: a record of 0-0-1 sums to 1.
  if (h.Wins + h.Losses + h.Ties > 0) {
    w.services.Prompt->Tell(city + " has already played games and may not be moved!", city + " may not be moved!");
    return;
  }
  w.game.CallingContext = "MOVETEAM";
  if (ShowMoveTeam) ShowMoveTeam(slot);
  // The league is read again after the move, so the grids are refilled from the stored names and
  // not from those held before it.
  LoadLeague(w);
  RemakeTeamList();
}

void OrganizerForm::ERASETEAM_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  // HasTeam also refuses slot 0, so no separate range test is needed when nothing is selected.
  if (!HasTeam(slot)) {
    w.services.Prompt->Tell("There is not a team here", "Erase Team");
    return;
  }
  LoadTeamIntoSideOne(w, slot);
  const TeamRecord& h = w.sides[1].SideTeamHeader;
  const std::string city = Trim(h.City.Raw().substr(0, 15));
  if (h.Wins + h.Losses + h.Ties > 0) {
    w.services.Prompt->Tell(city + " has already played games and may not be deleted!", city + " may not be deleted!");
    return;
  }
  // Both questions must be answered Yes; any other answer leaves before anything is changed.
  for (const std::string& text : {"Erase " + city + "?", "Are you sure...erase " + city + "?"})
    if (w.services.Prompt->Ask(text, "Erase Team", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  // The city name and the roster file are changed inside one call, since the name decides whether
  // the slot counts as occupied.
  TryChangeLeagueTeams(w, [&] {
    w.league.CityNames[slot] = "";
    SaveCityNames(w);
    ReplaceFile(InLeagueFolder(w, RosterFileName(slot)), std::string());
  });
  RemakeTeamList();
}

void OrganizerForm::IMPORTCommand_Click() {
  World& w = w_;
  const int slot = w.scratch.TeamNumber;
  if (slot < 1 || slot > kMaxTeams) {
    w.services.Prompt->Tell("You must select a location for an imported team!", "Import Team");
    return;
  }
  if (HasTeam(slot)) {
    w.services.Prompt->Tell("There is already a team here!", "Import Team");
    return;
  }
  if (ShowImportTeam) ShowImportTeam(slot);
  RemakeTeamList();
}

void OrganizerForm::FreeAgentCommand_Click() {
  World& w = w_;
  LoadDraftLog(w);
  // The hourglass while the draft is prepared; the draft window is a window the person works
  // in, so it opens with the normal pointer.
  WithHourglass(BusyPointer, [&w] {
    w.windows.DraftPickTeam = 0;
    // Drops the selection, so a team must be clicked again before a command works after the draft
    // window.
    w.scratch.TeamNumber = 0;
    w.windows.DraftFormReady = 0;
  });
  w.services.Windows.Open(w, FormId::FBdraft);
  WithHourglass(BusyPointer, [&w] {
    // The pool is read again at the draft window's next opening.
    w.services.Windows.Run(w, ProcId::EmptyAgentTables);
    w.windows.AgentsLoaded = "N";
    w.scratch.LoopSide = 1;
  });
}

void OrganizerForm::EXITTEAMMENU_Click() {
  World& w = w_;
  // The labels are copied into the league before the saves below, which would otherwise write the
  // older names. The league name is taken from its label only here.
  w.league.LeagueRules.LeagueName = Trim(LEAGUELABEL.Caption);
  for (int d = 1; d <= 18; ++d) w.league.DivisionNames[d] = Trim(DivLabel[d].Caption);
  SaveDivisionNames(w);
  SaveRules(w);
  SaveCityNames(w);
  Visible = false;
}

}  // namespace tf
