#pragma once
// Coach export: ExportOneCoach writes one team's coach file, the export-coach window
// (FBExportOneCoach, "Export Coach") chooses the folder it goes into, and the Export Coaches
// window (EXPORTCOACHESFORM) exports the coaches of the teams marked in its list. The game plan
// window and the roster window export the team they show through ExportShownCoach.

#include <functional>
#include <string>
#include <vector>

#include "exchange/CoachFile.h"
#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kExportCoachesCaption = "Export Coaches";
inline constexpr const char* kExportOneCoachCaption = "Export Coach";
inline constexpr const char* kCancelledExport = "CANCEL";

// The coach file of team TeamNumber as read from side 1 (loaded by LoadTeam, its lineups
// built by LoadSideLineups). Stamps the team's plan in memory: team number and edition.
CoachFile BuildCoachFile(World& w);

// Writes the coach file of team TeamNumber from side 1 into CoachExportFolder (with its
// trailing separator) and returns the file's name. Leaves LoopSide at 1. Throws IoError.
std::string ExportOneCoach(World& w);

// The export of the team shown in side LoopSide (team TeamNumber): the team and its plan are
// saved, the folder is chosen (chooseFolder shows the export-coach window), the coach file is
// written and its name and folder are told. Cancelling the folder leaves the team saved and
// writes no coach file.
void ExportShownCoach(World& w, const std::function<void()>& chooseFolder);

// The shared layout rule of the coach files' windows: width = screen width x the smaller of
// 0.95 and factor x the design's width-to-height ratio / ScreenAspectRatio, every control
// scaled with it.
FormScale CoachFilesWindowScale(const World& w, double designWidth, double designHeight, double factor);

// The export-coach window: the folder a coach file goes into.
class ExportOneCoachForm {
 public:
  explicit ExportOneCoachForm(World& w) : w_(w) {}

  // Lays the window out by the shared rule with the factor 0.75.
  void Form_Load();
  void Form_Activate();  // the folder list shows the league folder
  void LeagueFolderCommand_Click();     // "Export To League Folder"
  void GameFolderCommand_Click();       // "Export To Game Folder"
  void LookInDownloadsFolderCommand_Click();  // "Export To Downloads Folder"
  void HighlightFolderCommand_Click();  // "Export To Highlighted Folder"
  void Command2_Click();                // "Export To Trevalon-data\football"
  void CancelCommand_Click();           // "Cancel"

  std::string Caption = kExportOneCoachCaption;
  bool Visible = true;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control Frame1{.Caption = "Export To:", .Left = 120, .Top = 60, .Width = 7080, .Height = 4080, .FontSize = 9,
                 .FontBold = true};
  FolderListControl Dir1;
  Control Dir1Box{.Left = 3840, .Top = 360, .Width = 3240, .Height = 3660, .FontSize = 8};
  Control Command2{.Caption = "Export To Trevalon-data\\football", .Left = 240, .Top = 360, .Width = 3480,
                   .Height = 480, .FontSize = 8};
  Control LookInDownloadsFolderCommand{.Caption = "Export To Downloads Folder", .Left = 240, .Top = 960,
                                       .Width = 3480, .Height = 480, .FontSize = 8};
  Control LeagueFolderCommand{.Caption = "Export To League Folder", .Left = 240, .Top = 1560, .Width = 3480,
                              .Height = 480, .FontSize = 8};
  Control GameFolderCommand{.Caption = "Export To Game Folder", .Left = 240, .Top = 2160, .Width = 3480,
                            .Height = 480, .FontSize = 8};
  Control HighlightFolderCommand{.Caption = "Export To Highlighted Folder", .Left = 240, .Top = 2760, .Width = 3480,
                                 .Height = 480, .FontSize = 8};
  Control CancelCommand{.Caption = "Cancel", .Left = 240, .Top = 3480, .Width = 3480, .Height = 480, .FontSize = 8};

  static constexpr double kDesignWidth = 7320;
  static constexpr double kDesignHeight = 4260;

 private:
  void Choose(const std::string& folder);
  World& w_;
};

// The Export Coaches window.
class ExportCoachesForm {
 public:
  explicit ExportCoachesForm(World& w) : w_(w) {}

  // Lays the window out by the shared rule with the factor 0.75; the export location shows
  // the league folder.
  void Form_Load();
  void Form_Activate();  // every mark cleared, the list filled
  void DISPLAYEXPORTTEAMS();
  void List1_DblClick(int index);
  void Command3_Click();  // "Select All"
  void Command4_Click();  // "Clear Selections"
  void Command1_Click();  // "Begin &Export "
  void Command2_Click() { Visible = false; }  // "&Cancel"

  std::string Caption = kExportCoachesCaption;
  bool Visible = true;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control Label1{.Caption = "Choose  Coaches To Export:", .Left = 240, .Top = 120, .Width = 3600, .Height = 285,
                 .FontSize = 9, .FontBold = true};
  ListControl List1{{.Left = 240, .Top = 420, .Width = 3600, .Height = 4500, .FontSize = 9}};
  std::vector<int> ListTeams;                 // the team slot of each entry, in list order
  Arr<int, 1, kMaxTeams> ExportMarks{};       // 1 marked
  Control Frame1{.Caption = "Export Location", .Left = 4080, .Top = 120, .Width = 4200, .Height = 3240,
                 .FontSize = 9, .FontBold = true};
  FolderListControl Dir1;
  Control Dir1Box{.Left = 4200, .Top = 420, .Width = 3960, .Height = 2820, .FontSize = 8};
  Control Label2{.Caption = "Note: The export file inlcudes all coach settings, depth charts,  player usage "
                            "preferences and team colors. A file with the 'COA' extension will be saved in the "
                            "'Export Location' folder. Coaches may also be exported from the team roster form.",
                 .Left = 4080, .Top = 3480, .Width = 4200, .Height = 1440, .FontSize = 8};
  Control Command3{.Caption = "Select All", .Left = 240, .Top = 5040, .Width = 1740, .Height = 420, .FontSize = 8};
  Control Command4{.Caption = "Clear Selections", .Left = 2100, .Top = 5040, .Width = 1740, .Height = 420,
                   .FontSize = 8};
  Control Command1{.Caption = "Begin &Export ", .Left = 4080, .Top = 5040, .Width = 2040, .Height = 420,
                   .FontSize = 9};
  Control Command2{.Caption = "&Cancel", .Left = 6240, .Top = 5040, .Width = 2040, .Height = 420, .FontSize = 9};

  // Shows the export-coach window modally; it leaves its choice in CoachExportFolder.
  std::function<void()> ShowExportOneCoach;

  static constexpr double kDesignWidth = 8520;
  static constexpr double kDesignHeight = 5700;

 private:
  World& w_;
};

}  // namespace tf
