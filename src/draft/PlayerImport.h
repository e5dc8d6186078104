#pragma once
// The player importer FbImportPlayer ("Import A Player"): copies chosen players of another
// league folder's team, or of its free-agent pool, into the lowest free roster slots of the
// team the roster window shows. Each imported player keeps his name, positions, statistics,
// ratings and contract, and starts with none of his old team's lineup places, depth-chart
// ranks, special-team roles or usage settings.
//
// The league browsed is outside input: its folder list stays inside the data tree's seasons
// folder (a folder outside it, reached through a link or "..", lists nothing), its files are
// opened by their bare names in that folder, every team number, slot and agent number read is
// checked against its range, and nothing is ever written there: teams are read as stored
// (its roster file and header read directly: the team load's upkeep would write the browsed
// league's game plans) and the pool is read record by record. The receiving team lives in the roster window's league folder,
// which the window never leaves: every read of the browsed league points the league folder
// there only for that read.

#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kImportPlayerCaption = "Import A Player";
inline constexpr const char* kImportFreeAgentsRow = "Free Agents";
inline constexpr int kImportAgentCapacity = 20000;

class ImportPlayerForm {
 public:
  // The receiving team (its league folder is the world's league folder now) and its open
  // roster slots, as the roster window counted them.
  ImportPlayerForm(World& w, int receivingTeam, int openRosterSlots);

  // Load: layout and the folder list's start. Activation: caption, open-slot line, lists.
  void Form_Load();
  void Form_Activate();
  void Dir1_Change();
  void TEAMLIST_Click();
  void ImportPlayersCommand_Click();
  void ExitCommand_Click() { Visible = false; }
  // The close box does nothing: the window closes only through "Exit".
  bool Form_QueryUnload() { return false; }

  // ---- stored procedures ----
  void FillTeamList();
  void DisplayImportTeam();
  void DisplayImportFreeAgents();
  // The browsed folder's pool into Agents; false (and the message) when it holds none.
  bool LoadImportFreeAgents();
  void ImportFromTeam();
  void ImportFreeAgents();

  // ---- state ----
  std::string Caption = kImportPlayerCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  double Width = 9600;
  double Height = 6600;

  Control Frame1{.Left = 120, .Top = 120, .Width = 9360, .Height = 5640};
  Control Drive1Label{.Caption = "Import Drive", .Left = 240, .Top = 240, .Width = 2880, .Height = 255};
  ListControl Drive1{{.Left = 240, .Top = 500, .Width = 2880, .Height = 315}};
  Control Dir1Label{.Caption = "Import Folder", .Left = 240, .Top = 900, .Width = 2880, .Height = 255};
  Control Dir1Box{.Left = 240, .Top = 1160, .Width = 2880, .Height = 3900};
  FolderListControl Dir1;
  Control TeamListLabel{.Caption = "Available Teams", .Left = 3240, .Top = 240, .Width = 2640, .Height = 255};
  ListControl TEAMLIST{{.Left = 3240, .Top = 500, .Width = 2640, .Height = 4560}};
  Control PlayerListLabel{.Caption = "Available Players", .Left = 6000, .Top = 240, .Width = 3360, .Height = 255};
  ListControl PlayerList{{.Left = 6000, .Top = 500, .Width = 3360, .Height = 4560}};
  // The rows of PlayerList the user has selected (the list is multi-select).
  std::vector<bool> PlayerSelected;
  Control Label5{.Left = 240, .Top = 5160, .Width = 5640, .Height = 375};
  Control ImportPlayersCommand{.Caption = "Import Players", .Left = 6000, .Top = 5120, .Width = 3360, .Height = 435};
  Control ExitCommand{.Caption = "Exit", .Left = 7800, .Top = 5880, .Width = 1680, .Height = 495};

  // The team number of each TEAMLIST row after the first.
  std::vector<int> ImportTeamRows;
  // The roster slot (a team shown) or pool number (the free agents) of each PlayerList row.
  std::vector<long> ImportRowPlayer;
  // The team whose players are listed (0: the free agents or nothing).
  int ShownTeam = 0;
  bool AgentsShown = false;
  int OpenRosterSlots = 0;
  // The browsed folder's pool, by agent number (entry 0 unused).
  std::vector<PlayerBlock> Agents;
  // The shown team's players as stored, by slot (entry 0 unused).
  std::vector<PlayerBlock> SourcePlayers;

 private:
  // Side 1 loaded with the receiving team from its own league folder.
  void LoadReceivingTeam();
  // The lowest slot not holding a player of the receiving team; 0 when there is none.
  int FreeSlot() const;
  // Puts a copied player into the free slot of the receiving team and saves it.
  void SettleImported(int slot, const PlayerBlock& block);
  // Runs a read of the browsed folder with the league folder pointed there.
  template <typename Read>
  void InBrowsedFolder(Read read);
  bool BrowsedFolderAllowed() const;
  std::string ReceivingCity() const;
  void ShowOpenSlots();
  std::vector<int> SelectedRows() const;
  void ClearPlayerList();
  void AppendPlayerRow(long number, const PlayerRecord& p);

  World& w_;
  int receivingTeam_;
  std::string receivingFolder_;
  std::string browsed_;
  bool changing_ = false;
};

// The row text of a listed player: the name as stored (20 characters), then the trimmed
// offensive, defensive and special-teams positions, each after one blank.
std::string ImportRowText(const PlayerRecord& p);

// The order in which a team's slots are listed: quarterbacks first, then the other position
// groups, returners last and every other player of the team at the end, each group in slot
// order. `players` holds slots 1..100 by index; `team` is the team's number: slots of other
// teams are not listed.
std::vector<int> ImportListingOrder(const std::vector<PlayerBlock>& players, int team);

// What an imported player keeps of his old team: his team code becomes the receiving team's,
// he is active, his role levels are the defaults, and every lineup place, depth-chart rank,
// special-team role and usage setting is cleared.
void SettleImportedPlayer(PlayerBlock& block, int team);

}  // namespace tf
