#pragma once
// The league tools window (FBLEAGUETOOLS): the league-wide maintenance of the active league in
// five frames: the statistics, records, injuries and playoff folder ("League Tools"), the
// draft preparation ("League Draft Tools"), the roster and lineup tools, the team set-up tools
// and the players' default photo names. Each button asks first, runs its ticked tools in a
// fixed order, says "Reset Complete!" and hides the window.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

inline constexpr const char* kResetComplete = "Reset Complete!";

class LeagueToolsForm {
 public:
  static constexpr double kDesignWidth = 15720;
  static constexpr double kDesignHeight = 7680;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  explicit LeagueToolsForm(World& w);

  void Form_Load();
  void Form_Activate();
  void Command1_Click();  // "&Cancel"
  void Command2_Click();  // "Reset League Statistics"
  void Command3_Click();  // "Perform Selected Tasks"
  void Command4_Click();  // "Perform Draft Tasks"
  void Command5_Click();  // "Perform Team Setup Tools"
  void DeletePlayoffFolderCommand_Click();
  void ResetPlayerPhotosCommand_Click();
  // A name-order box clicked: ticked, it unticks the other three.
  void NameOrderCheck_Click(CheckControl& box);

  std::string Caption = "Kavrel! RA Zivareda League Tools";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  std::string Picture;  // the background texture, when there is one
  // "League Tools"
  Control LeagueToolsFrame;
  CheckControl RESETCheck, RECORDSCheck, AllTimeRecordsCheck, DeleteAllInjuriesCheck;
  Control Label1;
  ListControl WeeksList;
  Control Command2, DeletePlayoffFolderCommand;
  // "League Draft Tools"
  Control DraftToolsFrame;
  CheckControl RELEASEPLAYERSCheck, EraseTeamsCheck;
  Control Command4;
  // "League Roster Tools"
  Control RosterToolsFrame;
  CheckControl ACTIVECheck, SetRostersToActiveCheck, ClearGameDayStatusCheck, USAGECheck, ClearDepthCheck,
      DepthChartsCheck, ClearLineupsCheck, AUTOFILLCheck, ClearGamesAvailableCheck, DEFAULTCOACHCheck;
  Control Command3;
  // "Team Setup Tools"
  Control TeamSetupFrame;
  CheckControl ClearPlayerPreviousTeamAbbreviationsCheck, SetTeamTypeCheck, TeamCaliberCheck, SetTeamYearCheck,
      GeneralManagerCheck, SALARYCheck, AssignGenericTeamLogoCheck;
  ListControl TeamTypeList, TeamCaliberList, YearList, GeneralManagerList;
  Control Command5;
  // "Reset Player Photos - Default Photo Names"
  Control PhotoNamesFrame;
  Control Label2;
  ListControl FileTypeList;
  CheckControl LastFirstCheck, FirstLastCheck, ComaLastFirstCheck, ComaFirstLastCheck;
  Control ResetPlayerPhotosCommand;
  Control Command1;
  // The league folder's saved games and films as listed at the activation.
  std::vector<std::string> File1, File2;
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;  // never: the window is only hidden

  // Every control, for the layout and the skins.
  std::vector<Control*> Frames();
  std::vector<CheckControl*> Checks();
  std::vector<ListControl*> Lists();
  std::vector<Control*> Buttons();
  std::vector<Control*> Labels();

 private:
  bool Confirm(const std::string& text, MsgIcon icon);
  void Finish(bool hide);
  World& w_;
};

}  // namespace tf
