/*
 * Edits the per-game active lists of the team on side LoopSide, one byte for each player and game.
 * Grid clicks and Tools entries write straight into the side's records and then call DisplayGrid,
 * which rebuilds both grids from those bytes. Form_Load has to run before Form_Activate, because
 * DisplayGrid writes into the totals grid that Form_Load sizes. Cancel copies the opener's backup
 * over the lists, while the two options live in the team's game plan and are written by the click
 * handlers of their check boxes.
 */
#include "lineupwindows/GameDayActives.h"

#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"

namespace tf {

namespace {

constexpr int kGames = 20;

std::string GameNumberText(int g) { return "  " + std::to_string(g); }

// A head of "Set All ACTIVE - Game" and a page named "Offense" give "Set All ACTIVE - Game(Offense
// only)".
std::string WithPage(const std::string& head, const std::string& page) { return head + "(" + page + " only)"; }

}  // namespace

// Copies every player slot, listed or not, because SetRoster can change players that the listing
// leaves out.
GameDayListBackup TakeGameDayListBackup(const Side& side) {
  GameDayListBackup backup{};
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    for (int g = 1; g <= kGames; ++g) backup[p][g] = side.PlayerRatings[p].GameDayList[g];
  return backup;
}

// The listing and the backup are kept as references, so both must outlive the window. Positions
// and sizes are those of the design size; Form_Load scales them to the screen.
GameDayActivesForm::GameDayActivesForm(World& w, const RosterListing& listing, const GameDayListBackup& backup)
    : w_(w), listing_(listing), backup_(backup) {
  InjuryLabel = {"Important: Injured players will not be activated.", "", 240, 7500, 6600, 285, 9, true};
  InjuryLabel.ForeColor = Rgb(255, 255, 0);
  ClickLabel = {"Click game box to change status for game. Real life active status means the player participated in "
                "the game. ",
                "", 240, 7860, 9000, 500, 9, false};
  ClickLabel.ForeColor = kWhite;
  UseGameDayListCheck = {"Use Game Day List(When permitted by league rules) ", "", 240, 120, 6000, 300, 9, true};
  AllowComputerGMToMakeRosterChangesMenu = {"Allow Computer GM To Make Game Day Active Status Changes", "", 6600,
                                            120, 7000, 300, 9, true};
  AllowComputerGMToMakeRosterChangesMenu.ForeColor = kWhite;
  GridArea = {"", "", 240, 540, 13920, 6000, 8};
  TotalActiveArea = {"", "", 240, 6620, 13920, 700, 8};
  Command1 = {"Save", "", 9900, 7560, 1800, 450, 9, true};
  CancelCommand = {"Cancel", "", 11940, 7560, 1800, 450, 9, true};
  ToolsMenu = {"ToolsMenu", "Tools"};
  // The order has to match ToolsEntry: Form_Load finds the two submenus by that enum, and
  // Form_Activate hands out the captions by position.
  const char* names[] = {"AllActiveSeasonMenu",   "AllActiveSeasonPageMenu",   "AllActiveWeekMenu",
                         "AllInActiveSeasonMenu", "AllInActiveSeasonPageMenu", "AllInActiveWeekMenu"};
  for (const char* name : names) ToolsMenu.Items.push_back(MenuItem{name, ""});
}

// The plan is found through TeamNumber but the side through LoopSide, so both must stand for the
// same team as long as the window is in use.
GamePlanRecord& GameDayActivesForm::Plan() { return w_.league.GamePlans[w_.scratch.TeamNumber]; }
Side& GameDayActivesForm::TheSide() { return w_.sides[w_.scratch.LoopSide]; }
U8& GameDayActivesForm::ListByte(int player, int game) { return TheSide().PlayerRatings[player].GameDayList[game]; }

void GameDayActivesForm::Form_Load() {
  for (int sub : {AllActiveGameListed, AllInactiveGameListed}) {
    MenuItem& menu = ToolsMenu.Items[static_cast<std::size_t>(sub)];
    // Emptied first, so loading the form again does not list the 20 games twice.
    menu.Items.clear();
    menu.Items.push_back({sub == AllActiveGameListed ? "AllActiveWeekSubMenu" : "AllInActiveWeekSubMenu", "Game 1"});
    for (int g = 2; g <= kGames; ++g) menu.Items.push_back({menu.Items.front().Name, "Game" + Str(g)});
  }
  const FormScale scale = ScaleToScreen(w_, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&GridArea, &TotalActiveArea, &UseGameDayListCheck, &AllowComputerGMToMakeRosterChangesMenu,
                        &Command1, &CancelCommand, &InjuryLabel, &ClickLabel});
  // Taken from the scaled grid width, so this has to follow ScaleControls. The shares add up to
  // 0.15 + 20 * 0.0415 = 0.98 of the grid.
  ColumnWidths.assign(kGames + 1, GridArea.Width * kGameColumnShare);
  ColumnWidths[0] = GridArea.Width * kFirstColumnShare;
  TotalActiveGrid.assign(2, std::vector<std::string>(kGames + 1));
  for (int g = 1; g <= kGames; ++g) TotalActiveGrid[0][static_cast<std::size_t>(g)] = GameNumberText(g);
  TotalActiveGrid[1][0] = "Total Active";
}

void GameDayActivesForm::Form_Activate() {
  // While this is 1 the computer manager's click handler asks nothing. Without it, a box still
  // checked from before could raise the question merely because the plan's flag of 0 unchecks it.
  SettingControls = 1;
  const std::string& page = listing_.PageCaption;
  const std::string captions[] = {"Set All ACTIVE - Full Season(Complete Roster)",
                                  WithPage("Set All ACTIVE - Full Season", page),
                                  WithPage("Set All ACTIVE - Game", page),
                                  "Set All INACTIVE - Full Season(Complete Roster)",
                                  WithPage("Set All INACTIVE - Full Season", page),
                                  WithPage("Set All INACTIVE - Game", page)};
  for (std::size_t i = 0; i < ToolsMenu.Items.size(); ++i) ToolsMenu.Items[i].Caption = captions[i];
  // When a box changes here, its click handler writes the state back to the plan, so a stored flag
  // of any nonzero value becomes 1.
  SetAllowComputerGm(Plan().ComputerGmFlag != 0);
  SetUseGameDayList(Plan().UseGameDayList != 0);
  // A rule of 0 locks the box but leaves the team's stored choice alone; a value other than 0 or 1
  // leaves the box as it was.
  if (w_.league.LeagueRules.PresetGameDayActives == 0) {
    UseGameDayListCheck.Enabled = false;
    UseGameDayListCheck.Caption = " Use Game Day List (NOT permitted by league rules)";
    UseGameDayListCheck.ForeColor = Rgb(255, 0, 0);
  } else if (w_.league.LeagueRules.PresetGameDayActives == 1) {
    UseGameDayListCheck.Enabled = true;
    UseGameDayListCheck.Caption = " Use Game Day List (Permitted by league rules)";
    UseGameDayListCheck.ForeColor = kBlack;
  }
  SettingControls = 0;
  DisplayGrid();
}

void GameDayActivesForm::DisplayGrid() {
  const Side& side = TheSide();
  const int team = w_.scratch.TeamNumber;
  FixedBackColor = listing_.TeamBackColor;
  FixedForeColor = listing_.TeamForeColor;
  // Row 0 holds the headings, so listing row r - 1 stands in grid row r.
  Grid.assign(listing_.Rows.size() + 1, std::vector<std::string>(kGames + 1));
  Grid[0][0] = "Game Number>";
  for (int g = 1; g <= kGames; ++g) Grid[0][static_cast<std::size_t>(g)] = GameNumberText(g);
  for (std::size_t r = 1; r <= listing_.Rows.size(); ++r) {
    const RosterListing::Row& row = listing_.Rows[r - 1];
    Grid[r][0] = row.Position + " " + side.PlayerFirstName[row.Slot] + " " + side.PlayerLastName[row.Slot];
  }
  for (int g = 1; g <= kGames; ++g) {
    // Two counts for each game: active covers all players whose PlayerTeam is this team,
    // listedActive only the rows of the listing.
    int active = 0;
    for (int p = 1; p <= kPlayersPerTeam; ++p)
      if (side.Players[p].PlayerTeam == team && ListByte(p, g) == 0) ++active;
    int listedActive = 0;
    for (std::size_t r = 1; r <= listing_.Rows.size(); ++r) {
      const int p = listing_.Rows[r - 1].Slot;
      // The game's scheduled starting quarterback is always active for it.
      if (Plan().StartingQbChart[g] == p) ListByte(p, g) = 0;
      // Only the value kListedInactive reads as inactive here; every other byte shows as "Active".
      const bool inactive = ListByte(p, g) == kListedInactive;
      Grid[r][static_cast<std::size_t>(g)] = inactive ? "----------" : "Active";
      if (!inactive) ++listedActive;
    }
    // With 45 active players in the club, 11 of them on the listed page, the cell reads "45(11)".
    TotalActiveGrid[1][static_cast<std::size_t>(g)] = std::to_string(active) + "(" + std::to_string(listedActive) + ")";
  }
}

void GameDayActivesForm::Grid_Click(int row, int column) {
  // Row 0 and column 0 are headings, and clicks on them or beyond the grid change nothing.
  if (row < 1 || column < 1 || row > static_cast<int>(listing_.Rows.size()) || column > kGames) return;
  const int p = listing_.Rows[static_cast<std::size_t>(row - 1)].Slot;
  U8& byte = ListByte(p, column);
  if (byte == kListedInactive) {
    byte = 0;
  } else if (Plan().StartingQbChart[column] == p) {
    // The starter stays active; the user is told why the click did not switch him off.
    byte = 0;
    const std::string text = TheSide().PlayerLastName[p] + " is the scheduled starting QB for this week!";
    w_.services.Prompt->Tell(text, text);
  } else {
    byte = kListedInactive;
  }
  DisplayGrid();
}

void GameDayActivesForm::SetUseGameDayList(bool checked) {
  if (UseGameDayListChecked == checked) return;
  // Stored before the handler runs, because the handler copies this field into the plan.
  UseGameDayListChecked = checked;
  UseGameDayListCheck_Click();
}

void GameDayActivesForm::SetAllowComputerGm(bool checked) {
  if (AllowComputerGmChecked == checked) return;
  AllowComputerGmChecked = checked;
  AllowComputerGMToMakeRosterChangesMenu_Click();
}

void GameDayActivesForm::UseGameDayListCheck_Click() { Plan().UseGameDayList = UseGameDayListChecked ? 1 : 0; }

void GameDayActivesForm::AllowComputerGMToMakeRosterChangesMenu_Click() {
  // Asked only when the plan's flag is still 0 and the team uses its lists. Any answer but Yes
  // leaves the plan's flag unchanged.
  if (SettingControls != 1 && Plan().ComputerGmFlag == 0 && Plan().UseGameDayList == 1) {
    const int answer = w_.services.Prompt->Ask(
        "Are you sure? This team is also set to use Game Day Active lists. Using both is not recommended.",
        "Please confirm!", MsgButtons::YesNo, MsgIcon::Critical);
    if (answer != MsgYes) return;
  }
  Plan().ComputerGmFlag = AllowComputerGmChecked ? 1 : 0;
}

bool GameDayActivesForm::Confirm(const std::string& question, MsgIcon icon) {
  return w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, icon) == MsgYes;
}

// Touches only the listing's players, in games firstGame to lastGame inclusive; a single game is
// passed as both bounds.
void GameDayActivesForm::SetListed(int value, int firstGame, int lastGame) {
  for (const RosterListing::Row& row : listing_.Rows)
    for (int g = firstGame; g <= lastGame; ++g) ListByte(row.Slot, g) = value;
}

void GameDayActivesForm::SetRoster(int value) {
  // Slots whose PlayerTeam is another number are skipped, so their lists stay as they are.
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    if (TheSide().Players[p].PlayerTeam == w_.scratch.TeamNumber)
      for (int g = 1; g <= kGames; ++g) ListByte(p, g) = value;
}

void GameDayActivesForm::SetListedPlayersActive() {
  if (!Confirm("Set All Players To Active?")) return;
  SetListed(0, 1, kGames);
  DisplayGrid();
}

void GameDayActivesForm::ToolsMenu_Click(ToolsEntry entry, int game) {
  const std::string& page = listing_.PageCaption;
  switch (entry) {
    case AllActiveSeasonRoster:
      if (!Confirm("Set All Players To ACTIVE?")) return;
      SetRoster(0);
      break;
    case AllActiveSeasonListed:
      if (!Confirm("Set All Players To ACTIVE+(" + page + ")?")) return;
      SetListed(0, 1, kGames);
      break;
    case AllActiveGameListed:
      // The range is tested before the question, so a game outside 1..20 neither asks nor changes
      // anything.
      if (game < 1 || game > kGames || !Confirm("Set All Players To ACTIVE For Game" + Str(game) + "?")) return;
      SetListed(0, game, game);
      break;
    case AllInactiveSeasonRoster:
      if (!Confirm("Set All Players To INACTIVE(Complete Roster)?")) return;
      // The DisplayGrid call at the end sets listed players back to 0 for the games in which the
      // chart names them as starting quarterback.
      SetRoster(kListedInactive);
      break;
    case AllInactiveSeasonListed:
      if (!Confirm("Set All Players To INACTIVE(" + page + ")?")) return;
      SetListed(kListedInactive, 1, kGames);
      break;
    case AllInactiveGameListed:
      if (game < 1 || game > kGames || !Confirm("Set All Players To INACTIVE For Game" + Str(game) + "?")) return;
      SetListed(kListedInactive, game, game);
      break;
  }
  // Reached only after a Yes, since every refusal returns from inside the switch.
  DisplayGrid();
}

void GameDayActivesForm::CancelCommand_Click() {
  if (!Confirm("Cancel changes?", MsgIcon::Critical)) return;
  // Goes over all slots, so changes made to unlisted players by the complete-roster entries are
  // undone too.
  for (int p = 1; p <= kPlayersPerTeam; ++p)
    for (int g = 1; g <= kGames; ++g) ListByte(p, g) = backup_[p][g];
  DisplayGrid();
}

}  // namespace tf
