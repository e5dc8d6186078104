#pragma once
// Coach import: ImportCoach reads one coach file into the team slot it names, and the Import
// Coaches window (IMPORTCOACHESFORM) imports the coach files of a folder one by one or all at
// once. A coach file comes from elsewhere: it is checked whole before anything is written, a
// bad one is refused with a message, a locked team asks for its password first, and only the
// imported file itself is deleted afterwards.

#include <string>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kImportCoachesCaption = "Import Coaches";

// Applies the coach file `name` of `folder` to the team slot it names, through game side 1,
// and saves the team; or refuses it with a message and changes nothing. True when imported.
// Leaves LoopSide at 1 and TeamNumber and side 1's team at the receiving team.
bool ImportCoach(World& w, const std::string& folder, const std::string& name);

// Deletes an imported coach file: only a regular file of its own that is a direct entry of
// the folder, never a link or a folder. False when nothing was deleted.
bool DeleteCoachFile(const std::string& folder, const std::string& name);

// The coach files a folder lists: regular files whose names hold ".coa" (any case), in name
// order.
std::vector<std::string> CoachFilesIn(const std::string& folder);

class ImportCoachesForm {
 public:
  explicit ImportCoachesForm(World& w);

  void Form_Load();
  void Form_Activate();
  void File1_DblClick(int index);
  void Command1_Click();  // "Import All"
  void Command2_Click() { Visible = false; }  // "&Cancel"
  void Command3_Click();  // "Look In Trevalon-data\football"
  void LookInGameCommand_Click() { JumpToGameFolder(w_, Dir1); }
  void LookInLeagueFolderFolderCommand_Click() { JumpToLeagueFolder(w_, Dir1); }
  void LookInDownloadsFolderCommand_Click();
  // The folder list's change: its files in File1.
  void Dir1_Change();

  std::string Caption = kImportCoachesCaption;
  bool Visible = true;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  std::string CoachFileName;  // the file being imported, without its folder

  Control Frame1{.Caption = "Coaches Available", .Left = 120, .Top = 120, .Width = 4320, .Height = 4800,
                 .FontSize = 9, .FontBold = true};
  Control Label1{.Caption = "Double-click .coa file to import coach.", .Left = 240, .Top = 420, .Width = 4080,
                 .Height = 285, .FontSize = 8};
  ListControl File1{{.Left = 240, .Top = 780, .Width = 4080, .Height = 4020, .FontSize = 8}};
  Control Frame2{.Caption = "Choose import folder:", .Left = 4560, .Top = 120, .Width = 4320, .Height = 4800,
                 .FontSize = 9, .FontBold = true};
  FolderListControl Dir1;
  Control Dir1Box{.Left = 4680, .Top = 420, .Width = 4080, .Height = 2400, .FontSize = 8};
  Control Command3{.Caption = "Look In Trevalon-data\\football", .Left = 4680, .Top = 2940, .Width = 4080,
                   .Height = 420, .FontSize = 8};
  Control LookInGameCommand{.Caption = "Look In Game Folder", .Left = 4680, .Top = 3420, .Width = 4080,
                            .Height = 420, .FontSize = 8};
  Control LookInLeagueFolderFolderCommand{.Caption = "Look In League Folder", .Left = 4680, .Top = 3900,
                                          .Width = 4080, .Height = 420, .FontSize = 8};
  Control LookInDownloadsFolderCommand{.Caption = "Look In Downloads Folder", .Left = 4680, .Top = 4380,
                                       .Width = 4080, .Height = 420, .FontSize = 8};
  Control Command1{.Caption = "Import All", .Left = 2280, .Top = 5100, .Width = 2040, .Height = 480, .FontSize = 9};
  Control Command2{.Caption = "&Cancel", .Left = 4680, .Top = 5100, .Width = 2040, .Height = 480, .FontSize = 9};

  static constexpr double kDesignWidth = 9000;
  static constexpr double kDesignHeight = 5820;

 private:
  std::string Folder() const;
  void BackToLeagueFolder();
  World& w_;
};

}  // namespace tf
