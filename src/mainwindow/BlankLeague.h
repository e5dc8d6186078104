#pragma once
// Creating a blank league: the window BLANKLEAGUE ("Create Blank League") and the procedure
// behind its "C&reate Folder" button, which makes a new league folder inside the shared
// seasons folder, makes it the active league and can fill it with numbered blank teams
// ("Team 1", "Team 2", ...) in up to eight divisions of up to eight teams.
//
// The folder name is a bare name (no separator, no "." or "..", no drive, no control
// character); any other name is refused with "Invalid Choice!" before anything is made.
// The new teams' headers start from a cleared record, so no field of a team loaded earlier
// reaches them.

#include <array>
#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kBlankLeagueCaption = "Create Blank League";

// The first team slot the k-th division chosen fills (k = 1..8), and the league division that
// owns it: divisions 1..6 hold 8 slots each from slot 1, divisions 7..18 12 slots each from 49.
inline constexpr std::array<int, 9> kBlankDivisionFirstSlot = {0, 1, 17, 33, 9, 25, 41, 49, 61};

// What the user chose in the window.
struct BlankLeagueChoice {
  std::string FolderName;   // as typed (untrimmed)
  int TeamYear = 0;         // the season year given to every team
  int Divisions = 0;        // 0 ("None") .. 8
  int TeamsPerDivision = 0; // 0 ("None") .. 8
};

// The seasons folder new leagues go into: on the program folder's drive.
std::string BlankLeagueSeasonsFolder(const World& w);

// Runs "C&reate Folder" with the answers given, telling its messages through the prompter.
// True when the league was created (it is then the active league, first in the recent list
// and the setup record's last league folder).
bool CreateBlankLeague(World& w, const BlankLeagueChoice& choice);

class BlankLeagueForm {
 public:
  explicit BlankLeagueForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  // "C&reate Folder": creates the league and hides the window; a refused name keeps it open.
  void Command2_Click();
  // "&Cancel".
  void Command1_Click() { Visible = false; }

  // The choice the lists and the name box hold.
  BlankLeagueChoice Choice() const;

  std::string Caption = kBlankLeagueCaption;
  bool Visible = true;
  // The window and its scale, in twips.
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  double ScaleWidth = kDesignWidth;
  double ScaleHeight = kDesignHeight;
  std::string Picture;  // the background texture

  Control Label3{.Caption = "Enter a new league folder name.", .Left = 240, .Top = 180, .Width = 5520, .Height = 285,
                 .FontSize = 10, .FontBold = true, .ForeColor = kWhite};
  Control BlankFolderText{.Left = 240, .Top = 480, .Width = 5520, .Height = 345, .FontSize = 10};
  Control Label1{.Left = 240, .Top = 900, .Width = 5520, .Height = 435, .FontSize = 8, .ForeColor = kWhite};
  Control NewFolderOptionsFrame{.Caption = "Create Blank Teams", .Left = 240, .Top = 1440, .Width = 5520,
                                .Height = 2880, .FontSize = 9, .FontBold = true, .ForeColor = kWhite};
  Control TeamYearLabel{.Caption = "Team Year", .Left = 360, .Top = 1740, .Width = 1200, .Height = 255,
                        .FontSize = 8, .ForeColor = kWhite};
  ListControl TeamYearList{{.Left = 360, .Top = 2010, .Width = 1200, .Height = 2160, .FontSize = 8}};
  Control DivisionsLabel{.Caption = "Divisions", .Left = 1680, .Top = 1740, .Width = 1200, .Height = 255,
                         .FontSize = 8, .ForeColor = kWhite};
  ListControl CreateDivisionsList{{.Left = 1680, .Top = 2010, .Width = 1200, .Height = 2160, .FontSize = 8}};
  Control TeamsPerDivisionLabel{.Caption = "Teams/Division", .Left = 3000, .Top = 1740, .Width = 1200,
                                .Height = 255, .FontSize = 8, .ForeColor = kWhite};
  ListControl CreateTeamsPerDivisionList{{.Left = 3000, .Top = 2010, .Width = 1200, .Height = 2160, .FontSize = 8}};
  // Keeps its design size whatever the window's size.
  Control TeamNamesLabel{.Caption = "Team Names", .Left = 4320, .Top = 1740, .Width = 1320, .Height = 255,
                         .FontSize = 8, .ForeColor = kWhite};
  ListControl TeamNamesList{{.Left = 4320, .Top = 2010, .Width = 1320, .Height = 2160, .FontSize = 8}};
  Control Command2{.Caption = "C&reate Folder", .Left = 1140, .Top = 4620, .Width = 1740, .Height = 480, .FontSize = 9};
  Control Command1{.Caption = "&Cancel", .Left = 3120, .Top = 4620, .Width = 1740, .Height = 480, .FontSize = 9};

  static constexpr double kDesignWidth = 6000;
  static constexpr double kDesignHeight = 5400;
  static constexpr long kBackColor = Rgb(0, 64, 0);

 private:
  World& w_;
};

}  // namespace tf
