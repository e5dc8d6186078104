#pragma once
// The window FbFiction ("League Options"): the choices for a league built around fictional
// players (the current league, a copy of it moved on a year, or a new folder of fictional
// teams) and a batch of fictional free agents. Its execute command checks the choices and
// remembers the current league folder as the last one opened; it carries none of the chosen
// options out.

#include <array>
#include <string>

#include "draft/NewDraftLeague.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kLeagueOptionsCaption = "League Options";

class LeagueOptionsForm {
 public:
  explicit LeagueOptionsForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  // Option 0 none, 1 the current league, 2 a copy of it, 3 a new folder.
  void TeamOption_Click(int index);
  void ExecuteCommand_Click();
  void CancelCommand_Click() { Visible = false; }

  // The current league's name as the window shows it: the part of the league folder inside
  // the data tree's seasons folder, else the whole path, without outer separators.
  static std::string LeagueName(const World& w);

  std::string Caption = kLeagueOptionsCaption;
  bool Visible = true;
  double Width = 7800;
  double Height = 7440;

  Control LeagueFrame{.Caption = "League Folder", .Left = 240, .Top = 120, .Width = 7200, .Height = 4380};
  std::array<OptionControl, 4> TeamOption{
      OptionControl{{.Caption = "None", .Left = 480, .Top = 480, .Width = 4200, .Height = 300}},
      OptionControl{{.Caption = "Current League: ", .Left = 480, .Top = 840, .Width = 6720, .Height = 300}},
      OptionControl{{.Caption = "Copy Current League To:", .Left = 480, .Top = 1200, .Width = 2880, .Height = 300}},
      OptionControl{{.Caption = "New Folder:", .Left = 480, .Top = 3000, .Width = 2880, .Height = 300}}};
  Control NewFolderText{.Left = 3480, .Top = 1170, .Width = 3720, .Height = 360};
  OptionControl MoveForwardCheck{{.Caption = "Move Teams And Players Forward One Year", .Left = 840, .Top = 1620,
                                 .Width = 6360, .Height = 300}};
  OptionControl ResetStatsCheck{{.Caption = "Reset Stats And Injuries", .Left = 840, .Top = 1920, .Width = 6360,
                                .Height = 300}};
  OptionControl RetirementsCheck{{.Caption = "Random Veteran Retirements", .Left = 840, .Top = 2220, .Width = 6360,
                                 .Height = 300}};
  OptionControl VeteranAgentsCheck{{.Caption = "Random Veterans Become Free Agents", .Left = 840, .Top = 2520,
                                   .Width = 6360, .Height = 300}};
  Control BlankFolderText{.Left = 3480, .Top = 2970, .Width = 3720, .Height = 360};
  OptionControl FictionalTeamsCheck{{.Caption = "Create Fictional Teams", .Left = 840, .Top = 3420, .Width = 3000,
                                    .Height = 300}};
  ListControl TeamNamesList{{.Left = 3960, .Top = 3390, .Width = 3240, .Height = 360}};
  Control DivisionsLabel{.Caption = "Divisions", .Left = 840, .Top = 3960, .Width = 1080, .Height = 300};
  ListControl CreateDivisionsList{{.Left = 1920, .Top = 3900, .Width = 1800, .Height = 360}};
  Control TeamsLabel{.Caption = "Teams", .Left = 3960, .Top = 3960, .Width = 780, .Height = 300};
  ListControl CreateTeamsPerDivisionList{{.Left = 4740, .Top = 3900, .Width = 2460, .Height = 360}};

  Control PlayersFrame{.Caption = "Create Fictional Free Agents", .Left = 240, .Top = 4620, .Width = 7200,
                       .Height = 1920};
  OptionControl FictionalPlayersCheck{{.Caption = "Create Fictional Players", .Left = 480, .Top = 4980, .Width = 3000,
                                      .Height = 300}};
  Control QuantityLabel{.Caption = "Players", .Left = 480, .Top = 5460, .Width = 1080, .Height = 300};
  ListControl QuantityPlayerList{{.Left = 1560, .Top = 5400, .Width = 1800, .Height = 360}};
  Control PositionLabel{.Caption = "Position", .Left = 3600, .Top = 5460, .Width = 960, .Height = 300};
  ListControl PositionPlayerList{{.Left = 4560, .Top = 5400, .Width = 2640, .Height = 360}};
  Control QualityLabel{.Caption = "Quality", .Left = 3600, .Top = 5940, .Width = 960, .Height = 300};
  ListControl QualityPlayerList{{.Left = 4560, .Top = 5880, .Width = 2640, .Height = 360}};

  Control ExecuteCommand{.Caption = "Execute", .Left = 1800, .Top = 6720, .Width = 1800, .Height = 480};
  Control CancelCommand{.Caption = "Cancel", .Left = 4080, .Top = 6720, .Width = 1800, .Height = 480};

  // The option chosen (0 none).
  int ChosenOption() const;

 private:
  World& w_;
};

}  // namespace tf
