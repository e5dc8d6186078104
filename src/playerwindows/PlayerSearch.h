#pragma once
// The player search window (searchform, "Player Search"): finds the players of the active
// league whose name, position codes and college begin with the filters' texts, team by team
// through side 1, and opens the player card of the line double-clicked.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kPlayerSearchCaption = "Player Search";

// Whether a record field, as stored (blank-padded to its width), begins with the filter: the
// filter's trailing blanks are dropped (its leading ones count) and both sides compare in
// capitals. An empty filter matches everything; one longer than the field matches nothing.
bool SearchFilterMatches(std::string_view filter, std::string_view field);

// The trimmed offensive, defensive and special-teams codes, each empty one left out, the others
// joined by one blank ("WR KR"): the search's position column and the small card's footer.
std::string JoinedPositionCodes(const PlayerRecord& player);

class PlayerSearchForm {
 public:
  explicit PlayerSearchForm(World& w) : w_(w) {}

  void Form_Load();           // lays the window out; the list starts empty
  void Form_Activate() { Visible = true; }  // shown again with its filters and list
  void SEARCHCommand_Click();  // "&Search"
  void Command2_Click();      // "Cl&ear Filter": the five boxes emptied, the list kept
  void Command1_Click() { Visible = false; }  // "Exit": hidden, its lists kept
  void List1_DblClick();      // the card of the selected line

  std::string Caption = kPlayerSearchCaption;
  bool Visible = true;
  bool Unloaded = false;  // closed by the title bar: the next opening starts afresh
  MousePointer Hourglass;  // while the league is searched
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  long BackColor = Rgb(0, 64, 0);

  Control Frame1{.Caption = "Search Filter", .Left = 240, .Top = 120, .Width = 4080, .Height = 3000, .FontSize = 9,
                 .FontBold = true, .ForeColor = kWhite};
  Control Label1{.Caption = "Name", .Left = 360, .Top = 480, .Width = 1000, .Height = 285, .FontSize = 9,
                 .ForeColor = kWhite};
  Control NAMEText{.Left = 1440, .Top = 450, .Width = 2640, .Height = 315, .FontSize = 9};
  Control Label2{.Caption = "Offense", .Left = 360, .Top = 900, .Width = 1000, .Height = 285, .FontSize = 9,
                 .ForeColor = kWhite};
  Control OFFText{.Left = 1440, .Top = 870, .Width = 1000, .Height = 315, .FontSize = 9};
  Control Label3{.Caption = "Defense", .Left = 360, .Top = 1320, .Width = 1000, .Height = 285, .FontSize = 9,
                 .ForeColor = kWhite};
  Control DEFText{.Left = 1440, .Top = 1290, .Width = 1000, .Height = 315, .FontSize = 9};
  Control Label4{.Caption = "Special", .Left = 360, .Top = 1740, .Width = 1000, .Height = 285, .FontSize = 9,
                 .ForeColor = kWhite};
  Control SPECIALText{.Left = 1440, .Top = 1710, .Width = 1000, .Height = 315, .FontSize = 9};
  Control Label6{.Caption = "College", .Left = 360, .Top = 2160, .Width = 1000, .Height = 285, .FontSize = 9,
                 .ForeColor = kWhite};
  Control CollegeText{.Left = 1440, .Top = 2130, .Width = 2640, .Height = 315, .FontSize = 9};
  Control Command2{.Caption = "Cl&ear Filter", .Left = 1440, .Top = 2580, .Width = 1560, .Height = 375,
                   .FontSize = 9};
  Control SEARCHCommand{.Caption = "&Search", .Left = 240, .Top = 3360, .Width = 1920, .Height = 495,
                        .FontSize = 10, .FontBold = true};
  Control Command1{.Caption = "Exit", .Left = 2400, .Top = 3360, .Width = 1920, .Height = 495, .FontSize = 10,
                   .FontBold = true};
  ListControl List1{{.Left = 4560, .Top = 480, .Width = 8280, .Height = 5280, .FontSize = 9}};
  Control Label5{.Caption = "Double Click To View Player.", .Left = 4560, .Top = 5880, .Width = 4200,
                 .Height = 285, .FontSize = 9, .ForeColor = kWhite};
  Control FOUNDLabel{.Caption = "Players Found", .Left = 4560, .Top = 120, .Width = 4200, .Height = 285,
                     .FontSize = 10, .FontBold = true, .ForeColor = kWhite};

  // The team number and player slot of each line of List1, line k (from 1) at index k - 1.
  std::vector<int> FoundTeamNumbers;
  std::vector<int> FoundPlayerSlots;

  static constexpr double kDesignWidth = 13080;
  static constexpr double kDesignHeight = 6360;

 private:
  World& w_;
};

}  // namespace tf
