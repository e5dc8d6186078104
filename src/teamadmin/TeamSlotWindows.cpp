/*
 * Builds and runs the windows that create, move, import and delete a league's teams. Form_Load
 * lays the controls out in design units and scales them, and Form_Activate then fills the lists
 * from the league, a browsed folder or the team records. A command press turns the chosen rows
 * into slot numbers, checks them and makes its changes inside one TryChangeLeagueTeams call. Slots
 * count from 1 and list rows from 0; lists that leave slots out keep a RowSlots vector beside
 * their rows, which must stay in the same order.
 */
#include "teamadmin/TeamSlotWindows.h"

#include "data/Folders.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "exchange/FolderChoice.h"
#include "game/loading/LoadLeague.h"
#include "mainwindow/MainMenu.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Sort.h"
#include "teamadmin/TeamSlots.h"

namespace tf {

namespace {

// The exchange-style layout of these windows: at most 0.95 of the screen's width, and 0.8 of
// the width the design's proportions would give.
FormScale SlotWindowScale(const World& w, double width, double height) {
  return ScaleAdminForm(w, width, height, 0.8, 0.95);
}

void Tell(World& w, const std::string& text) { w.services.Prompt->Tell(text, text); }

// Only an explicit Yes counts as consent; every other answer returns false and the callers stop.
bool Ask(World& w, const std::string& text, MsgIcon icon) {
  return w.services.Prompt->Ask(text, text, MsgButtons::YesNo, icon) == MsgYes;
}

// A folder list box placed as a control.
Control FolderBox(double left, double top, double width, double height) {
  return WhiteList(left, top, width, height);
}

}  // namespace

// ---- Create New Teams -------------------------------------------------------------------------

CreateTeamsForm::CreateTeamsForm(World& w) : w_(w) {
  Frame1 = {.Left = 240, .Top = 120, .Width = kDesignWidth - 480, .Height = 7980, .Border = true};
  Frame1.ForeColor = kWhite;
  Label1 = WhiteCaption("Create Teams", 2700, 300, 1800);
  Label2 = WhiteCaption("Curent Teams", 4260, 300, 1800);
  for (int d = 1; d <= kDivisionRows; ++d) {
    DivLabel[d] = WhiteCaption("", 0, 0, 2400, 225);
    DivLabel[d].FontSize = 8;
    CreateTeamList[d] = WhiteList(0, 0, 1500, 315, 8);
    CurrentTeamsListLabel[d] = WhiteCaption("Curent Teams", 0, 0, 4200, 630);
    CurrentTeamsListLabel[d].FontSize = 7;
    CurrentTeamsListLabel[d].FontBold = false;
  }
  CreateCommand = CommandButton("Create Teams", 5640, 8400, 3000, 10);
  ExitCommand = CommandButton("Exit", 9240, 8400, 3000, 10);
  CreateCommand.Height = ExitCommand.Height = 480;
}

void CreateTeamsForm::Form_Load() {
  CurrentTeamsListLabel[1].Caption.clear();
  // Rows are spaced by the unscaled label height: 3.5 * 225 = 787.5. The ninth row of a column
  // then starts at 720 + 8 * 787.5 = 7020, inside the frame, which ends at 8100.
  const double rowGap = 3.5 * DivLabel[1].Height;
  for (int d = 1; d <= kDivisionRows; ++d) {
    Control& label = DivLabel[d];
    ListControl& combo = CreateTeamList[d];
    Control& current = CurrentTeamsListLabel[d];
    // Divisions 1 and 10 head the two columns. The others copy the column and add a row to the
    // label before them, so the loop has to run upward.
    if (d == 1 || d == 10) {
      label.Left = d == 1 ? 480 : Frame1.Left + Frame1.Width / 2;
      label.Top = 720;
    } else {
      label.Left = DivLabel[d - 1].Left;
      label.Top = DivLabel[d - 1].Top + rowGap;
    }
    // Each control is placed from the right edge of its neighbour, so the order is label, list,
    // current teams. In row 1 the label ends at 480 + 2400 = 2880, the list starts at 2940 and the
    // team names at 4500. The right column uses the narrower gap of 20.
    combo.Left = label.Right() + (d >= 10 ? 20 : 60);
    combo.Top = label.Top - 45;
    current.Left = combo.Right() + (d >= 10 ? 20 : 60);
    current.Top = label.Top;
  }
  // The headings take their place from the first row, which replaces the positions given in the
  // constructor.
  Label1.Left = CreateTeamList[1].Left;
  Label2.Left = CurrentTeamsListLabel[1].Left;
  // 0.85 of the width the design's proportions give; held within 0.95 of the screen, so that a
  // narrow screen shows the whole window.
  const FormScale scale = ScaleAdminForm(w_, kDesignWidth, kDesignHeight, 0.85, 0.95);
  Width = scale.Width;
  Height = scale.Height;
  // Scaling comes last because all the positions above are worked out from design sizes; a control
  // scaled earlier would pass its scaled edge on to the next one.
  ScaleControls(scale, {&Frame1, &Label1, &Label2, &CreateCommand, &ExitCommand});
  for (int d = 1; d <= kDivisionRows; ++d)
    ScaleControls(scale, {&DivLabel[d], &CreateTeamList[d], &CurrentTeamsListLabel[d]});
}

// Counts each division's slots and teams by walking all the slots, so the number of teams on offer
// follows DivisionOfSlot and no division size is written down here.
void CreateTeamsForm::Form_Activate() {
  const World& w = w_;
  for (int d = 1; d <= kDivisionRows; ++d) {
    DivLabel[d].Caption = std::to_string(d) + "-" + Trim(w.league.DivisionNames[d]);
    std::string current;
    int size = 0;
    int teams = 0;
    for (int slot = 1; slot <= kMaxTeams; ++slot) {
      if (DivisionOfSlot(slot) != d) continue;
      ++size;
      if (!IsUsedSlot(w, slot)) continue;
      ++teams;
      if (!current.empty()) current += "-";
      current += Trim(w.league.CityNames[slot]);
    }
    CurrentTeamsListLabel[d].Caption = current.empty() ? "None" : current;
    const int free = size - teams;
    ListControl& combo = CreateTeamList[d];
    // An item's position equals the number of teams it stands for, and CreateCommand_Click reads
    // ListIndex as that number. With 12 slots and 5 teams the list runs from "None" (0) to "7
    // Teams" (7). A full division offers only "None" and is disabled.
    combo.Items = {"None"};
    for (int k = 1; k <= free; ++k) combo.Items.push_back(std::to_string(k) + (k == 1 ? " Team" : " Teams"));
    combo.ListIndex = 0;
    combo.Text = "None";
    combo.Enabled = free > 0;
  }
  Visible = true;
}

// Makes the teams asked for in every division as one update. The window closes whatever the
// outcome, but the count is told only when the update succeeded.
void CreateTeamsForm::CreateCommand_Click() {
  World& w = w_;
  Created = 0;
  const bool made = TryChangeLeagueTeams(w, [&] {
    int newTeamSlot = 0;
    for (int d = 1; d <= kDivisionRows; ++d) {
      const int wanted = CreateTeamList[d].ListIndex;
      for (int k = 1; k <= wanted; ++k) {
        // The number runs on across divisions: two teams in division 1 and one in division 3 are
        // named NewTeam1, NewTeam2 and NewTeam3.
        ++Created;
        const std::string name = "NewTeam" + std::to_string(Created);
        // The lowest free slot of the division; a full division leaves the slot of the turn
        // before, which then holds a team, so the turn makes nothing.
        for (int slot = kMaxTeams; slot >= 1; --slot)
          if (DivisionOfSlot(slot) == d && !IsUsedSlot(w, slot)) newTeamSlot = slot;
        // newTeamSlot is 0 until a first free slot has been found, which the range test rejects.
        // The search above runs downward without stopping, so its last match is the lowest slot,
        // and it relies on CreateNewTeam having filled the slot of the turn before.
        if (newTeamSlot >= 1 && newTeamSlot <= kMaxTeams && !IsUsedSlot(w, newTeamSlot))
          CreateNewTeam(w, newTeamSlot, name);
      }
    }
  });
  if (made) Tell(w, "Teams Created: " + std::to_string(Created));
  Visible = false;
}

// ---- Move Teams -------------------------------------------------------------------------------

std::string MoveListRow(const World& w, int slot) {
  // Pads on the left and then keeps the last three characters, so 7 gives "  7" and 192 gives
  // "192", and the rows line up in a fixed-width font.
  const std::string number = Right(Space(3) + Str(slot), 3);
  // Both endings below begin with a space of their own, so two spaces follow the division's name
  // on every row.
  std::string row = number + " " + Trim(w.league.DivisionNames[DivisionOfSlot(slot)]) + " ";
  if (IsUsedSlot(w, slot)) row += " " + Trim(w.league.CityNames[slot]);
  else row += " *** Available Location ***";
  return row;
}

MoveTeamsForm::MoveTeamsForm(World& w, int targetSlot) : w_(w), target_(targetSlot) {
  Label1 = WhiteCaption("Drag Team To Available Location", 240, 120, 6720, 360);
  Label1.FontSize = 11;
  Label1.Alignment = TextAlign::Center;
  TeamList = WhiteList(240, 600, 6720, 6960);
  TeamList.FontSize = 9;
  ExitCommand = CommandButton("Exit", 2400, 7800, 2400, 10);
}

void MoveTeamsForm::Form_Load() {
  const FormScale scale = SlotWindowScale(w_, kDesignWidth, kDesignHeight);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label1, &TeamList, &ExitCommand});
}

// Lists every slot, open ones included, so that row and slot always differ by one; both mouse
// handlers count on this. A target slot is selected in advance (slot 5 is row 4), but armed_ is
// left alone, so the team must still be pressed before it can move.
void MoveTeamsForm::BuildTeamList() {
  TeamList.Items.clear();
  for (int slot = 1; slot <= kMaxTeams; ++slot) TeamList.Items.push_back(MoveListRow(w_, slot));
  TeamList.ListIndex = -1;
  if (target_ >= 1 && target_ <= kMaxTeams) {
    TeamList.ListIndex = target_ - 1;
    OriginalTeamLocation = target_;
  }
}

// First half of a drag: remembers the pressed slot and reads its records ahead of the release.
void MoveTeamsForm::TeamList_MouseDown(int row) {
  if (row < 0 || row >= kMaxTeams) return;
  TeamList.ListIndex = row;
  OriginalTeamLocation = row + 1;
  // Disarming before the test makes a refused press cancel an earlier one that was still armed.
  armed_ = false;
  if (!IsUsedSlot(w_, OriginalTeamLocation)) {
    Tell(w_, "Please select a team to move!");
    return;
  }
  ReadTransferRecords(w_, OriginalTeamLocation);
  // Set only after the records have been read, so a release never moves a team whose read did not
  // complete.
  armed_ = true;
}

// Second half of a drag: the row under the release is the destination and must be open. The
// pressed team's own row is refused like any other used slot.
void MoveTeamsForm::TeamList_MouseUp(int row) {
  if (row < 0 || row >= kMaxTeams) return;
  TeamList.ListIndex = row;
  NewLocation = row + 1;
  if (IsUsedSlot(w_, NewLocation)) {
    Tell(w_, "Please select an available location!");
    return;
  }
  if (!armed_) return;
  // Cleared before the move is tried, so one press leads to one attempt at most, even when the
  // update fails.
  armed_ = false;
  bool moved = false;
  {
    // A refusal or a failure told on the way is read with the normal pointer.
    HourglassScope busy(w_.services, BusyPointer);
    const int from = OriginalTeamLocation;
    const int to = NewLocation;
    moved = TryChangeLeagueTeams(w_, [&] { MoveTeam(w_, from, to); });
    // Rebuilt after a failure as well, so the rows show what the league's tables hold now and not
    // what the drag intended.
    BuildTeamList();
  }
  // Opened for a single team, the window closes after its first successful move; a failed one
  // leaves it open for another try. Without a target it stays open for more moves.
  if (moved && target_ > 0) Visible = false;
}

void MoveTeamsForm::ExitCommand_Click() {
  // The reload comes before the save, so the city names are written from the freshly loaded
  // league.
  LoadLeague(w_);
  SaveCityNames(w_);
  Visible = false;
}

// ---- Import Teams -----------------------------------------------------------------------------

ImportTeamsForm::ImportTeamsForm(World& w, int targetSlot) : w_(w), target_(targetSlot) {
  Label1 = WhiteCaption("Import Folder", 240, 120, 4320);
  Dir1Box = FolderBox(240, 420, 4320, 6000);
  SelectTeamsToImportLabel = WhiteCaption("Select Teams To Import", 4800, 120, 4560, 540);
  ImportTeamList = {};
  // WhiteList returns a plain ListControl, so only that base part is assigned; the selection part
  // keeps the fresh state from the line above.
  static_cast<ListControl&>(ImportTeamList) = WhiteList(4800, 720, 4560, 5700);
  IMPORTCommand = CommandButton("Import Teams", 240, 6720, 2160);
  SelectAllCommand = CommandButton("Select All", 2520, 6720, 2160);
  ClearCommand = CommandButton("Clear", 4800, 6720, 2160);
  CANCEL = CommandButton("Exit", 7080, 6720, 2160);
  // The callback holds this window's address, so the form must not be copied or moved while the
  // folder list can still call it.
  Dir1.Change = [this] { FillTeamList(); };
}

void ImportTeamsForm::Form_Load() {
  const FormScale scale = SlotWindowScale(w_, kDesignWidth, kDesignHeight);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label1, &Dir1Box, &SelectTeamsToImportLabel, &ImportTeamList, &IMPORTCommand,
                        &SelectAllCommand, &ClearCommand, &CANCEL});
}

// Recounts the teams and stores the count in the shared window state before wording the caption.
// With 180 teams the caption says "Maximum 12"; with a target slot it asks for one team instead.
void ImportTeamsForm::ShowCapacity() {
  w_.windows.ListedTeamCount = CountTeams(w_);
  SelectTeamsToImportLabel.Caption =
      target_ > 0 ? "Select One Team To Import"
                  : "Select Teams To Import\rMaximum " + std::to_string(kMaxTeams - w_.windows.ListedTeamCount);
}

void ImportTeamsForm::Form_Activate() {
  Dir1.SetPath(SeasonsFolderOfProgram(w_));
  FillTeamList();
  Visible = true;
}

// The folder's city names are indexed by slot and entry 0 is passed over. Empty names get no row,
// so RowSlots records where each row came from: cities in slots 1 and 4 give {1, 4}, and row 1
// imports slot 4. An empty path gives an empty list.
void ImportTeamsForm::FillTeamList() {
  RowSlots.clear();
  std::vector<std::string> rows;
  const std::vector<std::string> cities = Dir1.Path().empty() ? std::vector<std::string>() : CityNamesOfFolder(Dir1.Path());
  for (int slot = 1; slot < static_cast<int>(cities.size()); ++slot) {
    if (cities[static_cast<std::size_t>(slot)].empty()) continue;
    rows.push_back(cities[static_cast<std::size_t>(slot)]);
    RowSlots.push_back(slot);
  }
  ImportTeamList.SetItems(std::move(rows));
  ShowCapacity();
}

void ImportTeamsForm::IMPORTCommand_Click() {
  World& w = w_;
  // Counted again at the press, since the checks below must use the league as it is now and not as
  // it was when the list was filled.
  w.windows.ListedTeamCount = CountTeams(w);
  const int n = ImportTeamList.SelectedCount();
  if (target_ > 0 && n > 1) {
    w.services.Prompt->Tell("Only one team may be selected!", kMainWindowCaption);
    return;
  }
  // With 190 teams and 3 selected, 193 exceeds 192 and the message allows 2. Exactly filling the
  // league is accepted.
  if (n + w.windows.ListedTeamCount > kMaxTeams) {
    Tell(w, "You may only import " + std::to_string(kMaxTeams - w.windows.ListedTeamCount) + " teams!");
    return;
  }
  if (n == 0) {
    Tell(w, "No teams have been selected!");
    return;
  }
  if (!Ask(w, n == 1 ? std::string("Import 1 team?") : "Import " + std::to_string(n) + " teams?", MsgIcon::Question))
    return;
  {
    HourglassScope busy(w.services, BusyPointer);
    const std::string source = Dir1.Path();
    TryChangeLeagueTeams(w, [&] {
      for (std::size_t row = 0; row < RowSlots.size(); ++row) {
        if (!ImportTeamList.IsSelected(row)) continue;
        // Chosen afresh for each team. Without a target the downward scan ends on the lowest open
        // slot, so each copy must have filled its slot before the next scan.
        int targetSlot = target_;
        if (targetSlot <= 0)
          for (int slot = kMaxTeams; slot >= 1; --slot)
            if (!IsUsedSlot(w, slot)) targetSlot = slot;
        // Skips the team when no open slot was found (the value is still not positive) or when the
        // target slot already holds a team.
        if (targetSlot >= 1 && targetSlot <= kMaxTeams && !IsUsedSlot(w, targetSlot))
          CopyTeamFromFolder(w, source, RowSlots[row], targetSlot);
      }
    });
    ShowCapacity();
  }
  // The move window opens with the normal pointer.
  if (ShowMoveTeams) ShowMoveTeams();
}

// ---- Import Team (the organiser's) -------------------------------------------------------------

ImportTeamForm::ImportTeamForm(World& w, int targetSlot) : w_(w), target_(targetSlot) {
  Frame1 = WhiteCaption("Import Team", 120, 120, 8160, 5520);
  Frame1.Border = true;
  Label1 = WhiteCaption("Available Teams:", 4320, 420, 3720);
  Dir1Box = FolderBox(240, 720, 3840, 4800);
  TEAMLIST = WhiteList(4320, 720, 3840, 4800);
  IMPORTCommand = CommandButton("&Import Team", 1440, 5880, 2400, 10);
  CANCEL = CommandButton("&Cancel", 4560, 5880, 2400, 10);
  Dir1.Change = [this] { FillTeamList(); };
}

void ImportTeamForm::Form_Load() {
  const FormScale scale = SlotWindowScale(w_, kDesignWidth, kDesignHeight);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &Label1, &Dir1Box, &TEAMLIST, &IMPORTCommand, &CANCEL});
}

void ImportTeamForm::Form_Activate() {
  for (int s = 1; s <= 4; ++s) {
    w_.sides[s].StatLines = {};
    w_.sides[s].ExtraStatLines = {};
  }
  ImportSourceTeam = 0;
  // Remembered before any browsing starts, because CANCEL_Click puts this folder back when the
  // window closes.
  activeFolder_ = w_.program.LeagueFolder;
  Dir1.SetPath(SeasonsFolderOfProgram(w_));
  OfferDrives(w_, Dir1, DriveChoice::Move);
  FillTeamList();
  Visible = true;
}

void ImportTeamForm::FillTeamList() {
  TEAMLIST.Items.clear();
  TEAMLIST.ListIndex = -1;
  RowSlots.clear();
  const std::vector<std::string> cities = Dir1.Path().empty() ? std::vector<std::string>() : CityNamesOfFolder(Dir1.Path());
  for (int slot = 1; slot < static_cast<int>(cities.size()); ++slot) {
    if (cities[static_cast<std::size_t>(slot)].empty()) continue;
    TEAMLIST.Items.push_back(cities[static_cast<std::size_t>(slot)]);
    RowSlots.push_back(slot);
  }
  // A slot chosen in the folder shown before means nothing in the new one, so each refill drops
  // the choice.
  ImportSourceTeam = 0;
}

// Turns the selected row into its source slot. No selection (-1) or a row past the list gives 0,
// which IMPORTCommand_Click treats as nothing chosen.
void ImportTeamForm::TEAMLIST_Click() {
  const int row = TEAMLIST.ListIndex;
  ImportSourceTeam = row >= 0 && row < static_cast<int>(RowSlots.size()) ? RowSlots[static_cast<std::size_t>(row)] : 0;
}

void ImportTeamForm::IMPORTCommand_Click() {
  World& w = w_;
  // Set ahead of the selection check, so even a refused press asks for the news to be refreshed.
  w.windows.NewsNeedsRefresh = "Y";
  if (ImportSourceTeam == 0) {
    w.services.Prompt->Tell("A team has not been selected!", "No team selected!");
    return;
  }
  const std::string source = Dir1.Path();
  const int from = ImportSourceTeam;
  // The team keeps the name the list showed: the browsed folder's city name, not its header's.
  const std::string city = RTrim(CityNamesOfFolder(source)[static_cast<std::size_t>(from)]);
  TryChangeLeagueTeams(w, [&] { CopyTeamFromFolder(w, source, from, target_, city); });
  w.scratch.LoopSide = 1;
  // Import and cancel share one way out, so the folder is restored and the league reloaded after
  // either, and also after a failed copy.
  CANCEL_Click();
}

void ImportTeamForm::CANCEL_Click() {
  // The folder goes back before the two loads so that they run with the active league's folder
  // set. An empty remembered folder leaves the current one in place.
  if (!activeFolder_.empty()) w_.program.LeagueFolder = activeFolder_;
  LoadSetup(w_);
  LoadLeague(w_);
  Visible = false;
}

// ---- Delete Teams -----------------------------------------------------------------------------

DeleteTeamsForm::DeleteTeamsForm(World& w) : w_(w) {
  Label1 = WhiteCaption("Select Teams To Delete And Press Delete", 240, 120, 6720);
  Label2 = WhiteCaption("Teams that have already played games may not be deleted.", 240, 420, 6720);
  Label2.FontSize = 8;
  TeamList = {};
  static_cast<ListControl&>(TeamList) = WhiteList(240, 780, 6720, 5700);
  DeleteTeamsCommand = CommandButton("Delete Selected Teams ", 240, 6720, 3240);
  SelectAllCommand = CommandButton("Select All", 3720, 6720, 1560);
  ClearCommand = CommandButton("Clear", 5400, 6720, 1560);
  Command4 = CommandButton("Exit", 2400, 7200, 2400);
}

void DeleteTeamsForm::Form_Load() {
  const FormScale scale = SlotWindowScale(w_, kDesignWidth, kDesignHeight);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label1, &Label2, &TeamList, &DeleteTeamsCommand, &SelectAllCommand, &ClearCommand, &Command4});
}

void DeleteTeamsForm::Form_Activate() {
  // Keeps each name with its slot, so that sorting the names cannot point a row at another team.
  struct Row {
    std::string Text;
    int Slot;
  };
  std::vector<Row> rows;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!IsUsedSlot(w_, slot)) continue;
    const TeamRecord header = ReadTeamRecord(w_, slot);
    // A tie counts as a game played, so a 0-0-1 team is not offered.
    if (header.Wins + header.Losses + header.Ties != 0) continue;
    rows.push_back({Trim(header.City.Get()), slot});
  }
  // Sorts by exchange in character order, capitals before small letters. Teams with the same name
  // may change places: B (slot 3), B (5), A (7) becomes A (7), B (5), B (3). Each still carries
  // its own slot.
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t i = j; i < rows.size(); ++i)
      if (rows[j].Text > rows[i].Text) std::swap(rows[j], rows[i]);
  std::vector<std::string> texts;
  RowSlots.clear();
  for (const Row& row : rows) {
    texts.push_back(row.Text);
    RowSlots.push_back(row.Slot);
  }
  TeamList.SetItems(std::move(texts));
  Visible = true;
}

// Deletes the selected teams as one update, after two separate confirmations; a No to either
// leaves the league and the window as they were.
void DeleteTeamsForm::DeleteTeamsCommand_Click() {
  World& w = w_;
  const int n = TeamList.SelectedCount();
  if (n == 0) {
    Tell(w, "No teams selected!");
    return;
  }
  if (!Ask(w, "Teams to delete:" + Str(n) + "?", MsgIcon::Critical)) return;
  if (!Ask(w, "Please confirm. Teams to delete:" + Str(n) + "?", MsgIcon::Critical)) return;
  bool deleted = false;
  {
    // The inner block ends the busy pointer before the result is told.
    HourglassScope busy(w.services, BusyPointer);
    deleted = TryChangeLeagueTeams(w, [&] {
      for (std::size_t row = 0; row < RowSlots.size(); ++row)
        if (TeamList.IsSelected(row)) DeleteTeam(w, RowSlots[row], false);
    });
  }
  if (deleted) Tell(w, "Teams Deleted:" + Str(n));
  // Closes after a failure too. The rows are not rebuilt here, so Form_Activate has to run before
  // the window is used again.
  Visible = false;
}

}  // namespace tf
