#pragma once
// The new-draft-league window FbCreateNewDraftLeague ("Create New Draft League"): makes a
// league folder under the data tree's seasons folder, makes it the current league, takes its
// teams from another league or as numbered new teams in chosen divisions, optionally fills its
// free-agent pool with every rostered player of another league, and resets its statistics
// and injuries.
//
// The folder name typed is a bare name (no separator, no "..", no control character) and the
// folder is checked to stay inside the seasons folder; when the folder can be neither made
// nor found empty, nothing is changed.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kNewDraftLeagueCaption = "Create New Draft League";
inline constexpr int kFirstDraftYear = 1920;
inline constexpr int kLastDraftYear = 2050;

// The first team slot of the window's divisions 1..8.
inline constexpr std::array<int, 9> kDraftDivisionStartSlot{0, 1, 17, 33, 49, 9, 25, 41, 61};

// The data tree's seasons folder on the program folder's drive, with its trailing '/'.
std::string SeasonsFolder(const World& w);

// An option button: its caption, place and whether it is chosen.
struct OptionControl : Control {
  bool Value = false;
};

class NewDraftLeagueForm {
 public:
  explicit NewDraftLeagueForm(World& w);

  void Form_Load();
  void Form_Activate();
  void TeamOption_Click(int index);
  void PlayerOptions_Click(int index);
  void CreateCommand_Click();
  void CancelCommand_Click() { Visible = false; }

  std::string Caption = kNewDraftLeagueCaption;
  bool Visible = true;
  MousePointer Hourglass;
  double Width = 6720;
  double Height = 6180;

  Control LeagueFolderFrame{.Caption = "League Folder", .Left = 240, .Top = 120, .Width = 6240, .Height = 960};
  Control NewFolderNameLabel{.Caption = "New Folder Name", .Left = 480, .Top = 480, .Width = 1560, .Height = 300};
  Control LeagueFolderLabel{.Caption = "NewFolder", .Left = 2040, .Top = 420, .Width = 2400, .Height = 360};
  Control YearLabel{.Caption = "Year", .Left = 4620, .Top = 480, .Width = 480, .Height = 300};
  ListControl YearList{{.Left = 5160, .Top = 420, .Width = 1080, .Height = 360}};

  Control TeamsFrame{.Caption = "Teams Names", .Left = 240, .Top = 1200, .Width = 6240, .Height = 2520};
  std::array<OptionControl, 3> TeamOption{
      OptionControl{{.Caption = "None", .Left = 480, .Top = 1560, .Width = 4200, .Height = 300}},
      OptionControl{{.Caption = "Import Teams From Existing League", .Left = 480, .Top = 1920, .Width = 4200,
                     .Height = 300}},
      OptionControl{{.Caption = "Create New Teams", .Left = 480, .Top = 2760, .Width = 4200, .Height = 300}}};
  ListControl TeamFolderList{{.Left = 840, .Top = 2280, .Width = 5400, .Height = 360}};
  Control DivisionsLabel{.Caption = "Divisions", .Left = 840, .Top = 3180, .Width = 900, .Height = 300};
  ListControl DivisionsList{{.Left = 1740, .Top = 3120, .Width = 1320, .Height = 360}};
  Control TeamsLabel{.Caption = "Teams/Division", .Left = 3180, .Top = 3180, .Width = 1260, .Height = 300};
  ListControl TeamsList{{.Left = 4440, .Top = 3120, .Width = 1800, .Height = 360}};

  Control PlayersFrame{.Caption = "Players", .Left = 240, .Top = 3840, .Width = 6240, .Height = 1440};
  std::array<OptionControl, 2> PlayerOptions{
      OptionControl{{.Caption = "None", .Left = 480, .Top = 4200, .Width = 4200, .Height = 300}},
      OptionControl{{.Caption = "Import Players From Existing League", .Left = 480, .Top = 4560, .Width = 4200,
                     .Height = 300}}};
  ListControl PlayerFolderList{{.Left = 840, .Top = 4860, .Width = 5400, .Height = 360}};

  Control CreateCommand{.Caption = "Create League", .Left = 1440, .Top = 5460, .Width = 1800, .Height = 480};
  Control CancelCommand{.Caption = "Cancel", .Left = 3480, .Top = 5460, .Width = 1800, .Height = 480};

  // The seasons folder of the last activation.
  std::string SeasonsFolderPath;

 private:
  // The chosen number from a list entry such as "2 Divisions" (its leading number).
  static int LeadingNumber(const ListControl& list);
  bool MakeFolder(const std::string& folder, bool& madeNew);
  void OpenNewLeague(const std::string& folder, bool madeNew);
  void ImportTeams(const std::string& source, int year);
  void CreateTeams(int divisions, int teamsPerDivision, int year);
  void ImportPlayers(const std::string& source);

  World& w_;
};

}  // namespace tf
