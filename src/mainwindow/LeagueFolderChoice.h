#pragma once
// Choosing the active league folder: the window SETUPFORM ("Active Season Folder Selection"),
// the main window's recent-league switch and "Clear List Of Recent Seasons".
//
// Every switch puts the new folder at the top of the recent-league list, reads the league
// again and leaves the main window's reload to show it. Clearing the recent list keeps the
// active league active (it stays the list's one entry), so the program folder never becomes
// the league while another league was active, now or at the next start.

#include <optional>
#include <string>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kSetupFormCaption = "Active Season Folder Selection";
inline constexpr const char* kSelectSeasonText = "Please select a season or hit cancel.";

// The main window's recent list: switches to the recent league the list shows as `shown`
// (the first entry of the list with that text). A folder that is no longer there is told
// (" is not available!") and nothing changes. True when the league was switched.
bool RecentLeagueSwitch(World& w, const std::string& shown);
// Its two halves: the recent league the list shows as `shown`, when its folder is there (a
// missing one is told; none when nothing is to be switched), and the switch to it.
std::optional<std::string> RecentLeagueChoice(World& w, const std::string& shown);
void SwitchToRecentLeague(World& w, const std::string& choice);

// "Clear List Of Recent Seasons": the recent-league file and list are emptied but for the
// active league, then "List Cleared!".
void ClearRecentSeasons(World& w);

class LeagueFolderForm {
 public:
  explicit LeagueFolderForm(World& w) : w_(w) {
    Dir1.Change = [this] { Dir1_Change(); };
  }

  void Form_Load();
  void Form_Activate();
  // The folder list's folder changed (the user or the code set it).
  void Dir1_Change() { PLAYERDIRLABEL.Caption = Dir1.Path(); }
  void Drive1_Change();
  void SaveCommand_Click();
  void RecentList_DblClick();
  void OpeningCheck_Click();
  void Command1_Click() { EXITSETUP(); }
  void InstallSeasonCommand_Click();
  void Form_QueryUnload() { EXITSETUP(); }
  void EXITSETUP();

  // The seasons folder of the data drive.
  std::string SeasonsFolder() const;

  std::string Caption = kSetupFormCaption;
  bool Visible = true;
  std::string Picture;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control Label2{.Caption = "Trevalon-Data drive: ", .Left = 240, .Top = 180, .Width = 2040, .Height = 285,
                 .FontSize = 9, .ForeColor = kWhite};
  ListControl Drive1{{.Left = 2340, .Top = 150, .Width = 3240, .Height = 315, .FontSize = 9}};
  Control Label4{.Caption = " Change Current League Folder - Select folder and press save. ", .Left = 240, .Top = 600,
                 .Width = 5340, .Height = 285, .FontSize = 9, .ForeColor = kWhite};
  FolderListControl Dir1;
  Control Dir1Box{.Left = 240, .Top = 900, .Width = 5340, .Height = 3300, .FontSize = 9};
  Control PLAYERDIRLABEL{.Left = 240, .Top = 4260, .Width = 5340, .Height = 285, .FontSize = 8, .ForeColor = kWhite};
  Control Label1{.Caption = " Current Season Folder: ", .Left = 240, .Top = 4680, .Width = 2040, .Height = 285,
                 .FontSize = 9, .ForeColor = kWhite};
  Control PlayerDirLabel2{.Left = 2340, .Top = 4680, .Width = 8280, .Height = 285, .FontSize = 9, .FontBold = true,
                          .ForeColor = kWhite};
  Control Label3{.Caption = " Recent League Folders - Double-click to select. ", .Left = 5820, .Top = 600,
                 .Width = 4800, .Height = 285, .FontSize = 9, .ForeColor = kWhite};
  ListControl RecentList{{.Left = 5820, .Top = 900, .Width = 4800, .Height = 3300, .FontSize = 9}};
  Control OpeningCheck{.Caption = "Opening Screen", .Left = 5820, .Top = 4260, .Width = 2400, .Height = 285,
                       .FontSize = 9, .ForeColor = kWhite};
  bool OpeningChecked = false;
  Control SaveCommand{.Caption = "&Save", .Left = 1680, .Top = 5220, .Width = 2040, .Height = 480, .FontSize = 9};
  Control Command1{.Caption = "&Cancel", .Left = 4380, .Top = 5220, .Width = 2040, .Height = 480, .FontSize = 9};
  Control InstallSeasonCommand{.Caption = "Install New Season", .Left = 7080, .Top = 5220, .Width = 2040,
                               .Height = 480, .FontSize = 9};

  static constexpr double kDesignWidth = 10860;
  static constexpr double kDesignHeight = 6000;
  static constexpr long kBackColor = Rgb(0, 64, 0);

 private:
  void FillRecentList();
  void Switched();
  World& w_;
};

}  // namespace tf
