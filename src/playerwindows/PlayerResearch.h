#pragma once
// The player research window (FbPlayerResearch, "Player Research "): the teams of any season
// folder chosen in its folder list, by city, the players of the team clicked, and the player
// card of the player double-clicked. While it is open the researched folder is the league
// folder; the main window makes its active league the league folder again when it closes.

#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kPlayerResearchCaption = "Player Research ";

class PlayerResearchForm {
 public:
  explicit PlayerResearchForm(World& w);

  // Side 1 is the work side; the folder list starts at the league folder and lists its teams.
  void Form_Load();
  // Each later showing (after Cancel) makes the folder shown the league folder again, so that
  // the teams listed are loaded from the folder they were listed from.
  void Form_Activate();
  void SetResearchTeamList();
  // The folder list's change (a step into a folder, which Dir1 reports through its Change
  // handler) and click: the team list of the folder shown.
  void Dir1_Change();
  void Dir1_Click() { SetResearchTeamList(); }
  void TeamList_Click();        // the players of the selected team
  void PlayerList_DblClick();   // the card of the selected player, alone
  void Command1_Click() { Visible = false; }  // "Cancel": hidden, its lists kept

  std::string Caption = kPlayerResearchCaption;
  bool Visible = true;
  bool Unloaded = false;  // closed by the title bar: the next opening starts afresh
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control Label1{.Caption = "Season Folder", .Left = 120, .Top = 120, .Width = 3600, .Height = 285, .FontSize = 9,
                 .FontBold = true};
  FolderListControl Dir1;  // a step into a folder is handled by Dir1_Change
  Control Dir1Box{.Left = 120, .Top = 420, .Width = 3600, .Height = 4800, .FontSize = 9};
  Control Label3{.Caption = "Team", .Left = 3840, .Top = 120, .Width = 2880, .Height = 285, .FontSize = 9,
                 .FontBold = true};
  ListControl TeamList{{.Left = 3840, .Top = 420, .Width = 2880, .Height = 4800, .FontSize = 9}};
  Control Label2{.Caption = "Double-click to view player", .Left = 6840, .Top = 120, .Width = 3720, .Height = 285,
                 .FontSize = 9, .FontBold = true};
  ListControl PlayerList{{.Left = 6840, .Top = 420, .Width = 3720, .Height = 4800, .FontSize = 9}};
  Control Command1{.Caption = "Cancel", .Left = 8640, .Top = 5400, .Width = 1920, .Height = 420, .FontSize = 9};

  // The folder's occupied team slots and their cities, sorted by city (index k - 1 for entry
  // k); the team number of each TeamList line; the player slot of each PlayerList line.
  std::vector<int> ResearchTeamSlots;
  std::vector<std::string> ResearchTeamCities;
  std::vector<int> ResearchListTeams;
  std::vector<int> ResearchPlayerSlots;

  static constexpr double kDesignWidth = 10680;
  static constexpr double kDesignHeight = 6000;

 private:
  // The shown folder as the league folder, its league loaded (a folder without a league is
  // left unread: an empty league).
  void OpenShownFolder();
  World& w_;
  bool folderChanged_ = false;
  bool firstActivation_ = true;
};

}  // namespace tf
