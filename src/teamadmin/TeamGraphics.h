#pragma once
// The team graphics editor (FbModifyTeamLogos): the team's logo, coach photo, road and home
// uniform pictures, touchdown music and the field pictures of each weather in the horizontal
// and vertical field views, picked from the shared data folders' files. The team's records
// keep the bare file name only; nothing is copied, moved, deleted or created.

#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/Fields.h"

namespace tf {

inline constexpr const char* kHighlightLogo = "You must highlight a logo!";
inline constexpr const char* kHighlightField = "You must highlight a field image!";

class TeamGraphicsForm {
 public:
  static constexpr double kDesignWidth = 11400;
  static constexpr double kDesignHeight = 9000;
  static constexpr long kBackColor = Rgb(0, 64, 0);
  enum Tab { LogoTab, CoachTab, RoadTab, HomeTab, MusicTab, HorizontalTab, VerticalTab };
  static constexpr int kTabs = 7;

  explicit TeamGraphicsForm(World& w);

  void Form_Load();
  void Form_Activate();
  void TeamList_Click();
  void SSTab2_Click();
  void Command1_Click();  // "Ok"
  void File1_Click();
  void File2_Click();
  void UniformFileList_Click(int index);
  void FieldFile_Click(int index);
  void USELOGOCommand_Click();
  void Command4_Click();  // "Delete Logo"
  void AssignCoachPhotoCommand_Click();
  void DeleteCoachPhotoCommand_Click();
  void AssignUniformCommand_Click(int index);
  void DeleteUniformCommand_Click(int index);
  void Command7_Click();  // "Assign Above .wav"
  void UseField_Click(int index);
  // "Remove" of a horizontal field (Command9 dry, Command10 rain, Command11 snow) and "Deselect
  // Field" of a vertical one (Command5, Command6, Command8), by field index 1..6.
  void RemoveField_Click(int index);
  void WavFile_DblClick();
  void FightSongLabel_Click();

  void DisplayTeam();
  void DisplayLogo();
  void DisplayCoach();
  void DisplayUniformRoad();
  void DisplayUniformHome();
  void DisplayHorizontalField(int weather);
  void DisplayVerticalField(int weather);
  void VerifyTeamLogo();

  // Selects a line of the team list as code does: its click runs.
  void SelectTeamLine(int index);

  std::string Caption = "Modify Team Graphics";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl TeamList;
  std::vector<int> TeamListSlots;
  // The tab strip: its captions and the open tab.
  std::vector<std::string> TabCaptions{"Logo", "Coach", "Road", "Home", "TD Music", "Horizontal Fields",
                                        "Vertical Fields"};
  int SSTab2 = LogoTab;
  Control TabStrip;
  Control NoteLabel;
  Control PleaseWaitLabel;
  // "Logo".
  ListControl File1;
  Control Image1, LogoNameLabel, USELOGOCommand, Command4;
  // "Coach".
  ListControl File2;
  Control CoachImage, AssignCoachPhotoCommand, DeleteCoachPhotoCommand;
  // "Road" (1) and "Home" (2).
  Arr<ListControl, 1, 2> UniformFileList{};
  Arr<Control, 1, 2> UniformImage{}, AssignUniformCommand{}, DeleteUniformCommand{};
  // "TD Music".
  Control MusicFrame, FightSongCaption, FightSongLabel, Command7;
  ListControl WavFile;
  // The fields: 1..3 horizontal dry, rain, snow; 4..6 vertical.
  Arr<Control, 1, 6> FieldFrame{}, FieldImage{}, UseField{}, RemoveField{};
  Arr<ListControl, 1, 6> FieldFile{};
  Control Command1;
  bool Visible = true;
  bool Unloaded = false;  // never: the window is only hidden
  // The window while it shows a team: disabled, under the hourglass, with "Loading Photos.."
  // while the photo folder is listed.
  bool Enabled = true;
  MousePointer BusyPointer;
  // Repaints the wait label while the photo folder is listed (the skin's; nothing headless).
  std::function<void()> ShowProgress;

 private:
  TeamMiscRecord& Misc();
  GamePlanRecord& Plan();
  TeamMiscRecord& SideMisc();
  GamePlanRecord& SidePlan();
  bool HasTeam() const;
  void SaveShownTeam();
  void ListPhotos();
  void ShowTeam();  // the body of DisplayTeam
  void PlaceTabs();
  World& w_;
};

}  // namespace tf
