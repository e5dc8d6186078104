#pragma once
// The picture windows of the team administration: the user image archives (one archive per
// kind of picture or sound the selected teams name, made by FBModToolCreateZips and unpacked
// into the shared folders by FBModToolInstallZips), one player's photo choice
// (FbPlayerPhotoAssignment) and the clean-up of the picture folders (FbCleanFolders).
//
// Archives go through the program's archive layer (World::services.Zip): each entry is a bare
// file name; a name from a team's records that is not bare is never packed; an archive is
// unpacked whole or not at all, and one holding a refused entry (a folder outside the target,
// "..", an absolute name, a link, above the size or count limits) writes nothing.
//
// The clean-up deletes only regular files directly inside the four picture folders, never
// through a link; it lists what it will delete and asks first.

#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"

namespace tf {

// ---- Archive kinds ----------------------------------------------------------------------------

inline constexpr int kImageArchiveKinds = 7;
inline constexpr int kStadiumSoundsKind = 5;  // shown, but no team field names such sounds

struct ImageArchiveKind {
  const char* StartCaption;  // "Football-Logos.zip"
  const char* Word;          // "Logos"; empty for the stadium sounds
  const char* InstallPrefix; // "Football-LOGOS"; empty for none
};
const ImageArchiveKind& ArchiveKind(int kind);
// The folder the kind's files come from and go to.
const std::string& ArchiveFolder(const World& w, int kind);
// The bare names of the kind's files that the team held in side 1 names, in order (blank
// names left out).
std::vector<std::string> ArchiveNamesOfTeam(const World& w, int kind);
// The kind whose install prefix begins a file name (letter case ignored); -1 for none.
int InstallKindOf(const std::string& fileName);

class CreateImageZipsForm {
 public:
  static constexpr double kDesignWidth = 12600;
  static constexpr double kDesignHeight = 7800;

  explicit CreateImageZipsForm(World& w);
  void Form_Load();
  void Form_Activate();
  void UpdateModFolder();
  void DescriptionText_Change();
  void SelectAllCommand_Click() { TeamList.SelectAll(true); }
  void DeSelectAllTeamsCommand_Click() { TeamList.SelectAll(false); }
  void LookInGameCommand_Click();
  void LookInLeagueFolderFolderCommand_Click();
  void LookInDownloadsFolderCommand_Click();
  void LookInTrevalonDataCommand_Click();
  void CreateZipsCommand_Click();
  void ExitCommand_Click() { Visible = false; }

  std::string Caption;  // the window has none
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Frame1, ModFolderLabel;
  FolderListControl Dir1;
  Control Dir1Box;
  Control LookInTrevalonDataCommand, LookInDownloadsFolderCommand, LookInLeagueFolderFolderCommand, LookInGameCommand;
  Control Frame2;
  SelectListControl TeamList;
  Control SelectAllCommand, DeSelectAllTeamsCommand;
  Control Frame3, Label1;
  TextBoxControl DescriptionText;
  Arr<CheckControl, 0, kImageArchiveKinds - 1> IncludeCheck{};
  Control CreateZipsCommand, ExitCommand;
  std::vector<int> TeamListSlots;
  std::string ModFolder;
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

class InstallImageZipsForm {
 public:
  static constexpr double kDesignWidth = 10800;
  static constexpr double kDesignHeight = 7200;

  explicit InstallImageZipsForm(World& w);
  void Form_Load();
  void Form_Activate() { Visible = true; }
  void UpdateModFolder();
  void BuildZipFileList();
  void LookInGameCommand_Click();
  void LookInLeagueFolderFolderCommand_Click();
  void LookInDownloadsFolderCommand_Click();
  void LookInTrevalonDataCommand_Click();
  void InstallZipsCommand_Click();
  void ExitCommand_Click() { Visible = false; }

  std::string Caption = "Install User Zip Files";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Frame2;
  SelectListControl ZipFileList;
  Control Frame1, ModFolderLabel;
  FolderListControl Dir1;
  Control Dir1Box;
  Control LookInGameCommand, LookInLeagueFolderFolderCommand, LookInDownloadsFolderCommand, LookInTrevalonDataCommand;
  Control InstallZipsCommand, ExitCommand;
  std::vector<std::string> HiddenList;
  std::string ModFolder;
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

// ---- One player's photo -------------------------------------------------------------------------

class PhotoAssignmentForm {
 public:
  static constexpr double kDesignWidth = 9000;
  static constexpr double kDesignHeight = 6600;

  explicit PhotoAssignmentForm(World& w);
  void Form_Load() {}
  void Form_Activate();
  void File1_Click();
  void AssignCommand_Click();
  void DeleteCommand_Click();
  void InternetCommand_Click();
  void ExitCommand_Click() { Visible = false; }

  // The web page of an image search for the player (the installation's search host).
  std::string ImageSearchAddress() const;

  std::string Caption = "Assign Player Photo";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl File1;
  Control TempImage, CurrentImage, Label1;
  Control AssignCommand, DeleteCommand, InternetCommand, ExitCommand;
  std::string ChosenName = "Blank.jpg";
  long long ChosenSize = 0;
  bool Visible = true;
  bool Unloaded = false;

 private:
  PlayerExtraRecord& Extra();
  std::string PlayerName() const;
  World& w_;
};

// ---- The clean-up -------------------------------------------------------------------------------

class CleanFoldersForm {
 public:
  static constexpr double kDesignWidth = 6600;
  static constexpr double kDesignHeight = 3000;

  explicit CleanFoldersForm(World& w);
  void Form_Load() {}
  void Form_Activate() { Visible = true; }
  void CleanCommand_Click();
  void CancelCommand_Click() { Visible = false; }

  std::string Caption = "Delete Unused Images";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control Label1, CleanCommand, CancelCommand;
  Arr<ListControl, 1, 3> PhotoList{};  // the photo folder's names, in thirds
  MousePointer BusyPointer;
  bool Visible = true;
  bool Unloaded = false;

 private:
  World& w_;
};

// The files the clean-up would delete, as paths: in the photo folder the regular files whose
// names (longer than 4 characters) end in "Copy.jpg", "Copy(2).jpg", "Copy(3).jpg" or
// "Copy(4).jpg" (letter case as written) or that hold fewer than 10 bytes; in the logo, uniform
// and stadium folders the regular files of 10 bytes or fewer.
std::vector<std::string> CleanupCandidates(const World& w);

}  // namespace tf
