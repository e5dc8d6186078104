#pragma once
// The game-day active players window: for the players the roster window lists, who is active
// and who inactive in each of the season's games 1..20 (the pre-set game-day lists), and two
// options of the team: whether it uses its lists and whether the computer general manager may
// change game-day statuses. It edits the side's records in memory; the roster window takes a
// backup of every list before it opens the window and saves the team after it closes.

#include <string>
#include <vector>

#include "lineupwindows/RosterListing.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// The byte of a pre-set game-day list that keeps a player out of that game.
inline constexpr int kListedInactive = 13;

// Every player's lists, [player 1..100][game 1..20], as the opener copies them.
using GameDayListBackup = Arr<Arr<int, 1, 20>, 1, kPlayersPerTeam>;
GameDayListBackup TakeGameDayListBackup(const Side& side);

class GameDayActivesForm {
 public:
  static constexpr double kDesignWidth = 14400;
  static constexpr double kDesignHeight = 9000;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  static constexpr double kFirstColumnShare = 0.15;
  static constexpr double kGameColumnShare = 0.0415;

  // The Tools menu's entries, in menu order.
  enum ToolsEntry {
    AllActiveSeasonRoster,    // "Set All ACTIVE - Full Season(Complete Roster)"
    AllActiveSeasonListed,    // "Set All ACTIVE - Full Season(<page> only)"
    AllActiveGameListed,      // "Set All ACTIVE - Game(<page> only)", then a game
    AllInactiveSeasonRoster,  // "Set All INACTIVE - Full Season(Complete Roster)"
    AllInactiveSeasonListed,  // "Set All INACTIVE - Full Season(<page> only)"
    AllInactiveGameListed,    // "Set All INACTIVE - Game(<page> only)", then a game
  };

  GameDayActivesForm(World& w, const RosterListing& listing, const GameDayListBackup& backup);

  void Form_Load();
  void Form_Activate();
  // Refills both grids from the records.
  void DisplayGrid();
  void Grid_Click(int row, int column);
  void UseGameDayListCheck_Click();
  void AllowComputerGMToMakeRosterChangesMenu_Click();
  void Command1_Click() { Visible = false; }  // Save
  void CancelCommand_Click();
  // A Tools entry; game is the submenu's game (1..20) for the two game entries.
  void ToolsMenu_Click(ToolsEntry entry, int game = 0);
  // Every game of the listed players active, after "Set All Players To Active?": no control of
  // the window runs it.
  void SetListedPlayersActive();

  // Sets a check box as code does: its click runs when, and only when, it changes.
  void SetUseGameDayList(bool checked);
  void SetAllowComputerGm(bool checked);

  std::string Caption = "Game Day Active Players";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  // Grid [row][column 0..20]; row 0 the game numbers, then one row per listed player.
  std::vector<std::vector<std::string>> Grid;
  Control GridArea;
  // TotalActiveGrid: two rows of 21 columns.
  std::vector<std::vector<std::string>> TotalActiveGrid;
  Control TotalActiveArea;
  std::vector<double> ColumnWidths;  // twips, the same in both grids
  long FixedBackColor = 0;
  long FixedForeColor = 0;
  Control UseGameDayListCheck;
  bool UseGameDayListChecked = false;
  Control AllowComputerGMToMakeRosterChangesMenu;
  bool AllowComputerGmChecked = false;
  Control Command1;
  Control CancelCommand;
  Control InjuryLabel;
  Control ClickLabel;
  MenuItem ToolsMenu;  // six entries; the third and sixth have a submenu of 20 games
  int SettingControls = 0;
  bool Visible = true;

 private:
  GamePlanRecord& Plan();
  Side& TheSide();
  U8& ListByte(int player, int game);
  bool Confirm(const std::string& question, MsgIcon icon = MsgIcon::Question);
  void SetListed(int value, int firstGame, int lastGame);
  void SetRoster(int value);  // every game of every player of the club

  World& w_;
  const RosterListing& listing_;
  const GameDayListBackup& backup_;
};

}  // namespace tf
