#pragma once
// Whole league folders without zipping them: the backup of the active league's main files
// into a folder the user picks (BACKUPLEAGUEFORM), the copy of every file of the active
// league into a new folder that then becomes the active league (FBCOPYDATABASE), and the
// deletion of a season folder below the shared seasons folder (FbDeleteLeagueFolder).
//
// A league folder comes from elsewhere, so none of them ever follows a link: the backup and
// the copy read only regular files (a link, a pipe or a folder among the league's files is
// passed over) and write each copy through a temporary file renamed into place, which puts a
// file of its own in place of a link at the target; the deletion asks twice, refuses the
// active league, a folder outside the seasons folder and a folder that holds no league's
// files, reaches the folder only when no part of its path is a link, and removes only the
// regular files that are entries of the folder itself (a link is removed as nothing but
// itself, never followed), then the folder when it is empty.
//
// Decisions: the copy is made first and the copy becomes the active league only once every
// file is written; a failed copy is told and leaves the active league as it was. The backup
// lists at most 10000 games from SCORES. The skins lay the windows out with Qt layouts.

#include <string>
#include <vector>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kBackupLeagueCaption = "Backup League";
inline constexpr const char* kCopyDataBaseCaption = "Copy Data Base";
inline constexpr const char* kDeleteLeagueFoldersCaption = "Delete League Folders";

// The backup's files in the order it handles them (steps 1, 3 and 4 copied; the files of
// steps 2 and 4 made empty in the league folder first when missing).
std::vector<std::string> BackupCopiedFiles(const World& w);

// Copies one file of `from` into `to` under its own name: only a regular file, never through
// a link, written through a temporary file. False when the source is not a regular file of
// its own. Throws IoError when it cannot be read or written.
bool CopyLeagueFile(const std::string& from, const std::string& to, const std::string& name);

// Carries out the backup of the active league into `target`.
void BackupLeague(World& w, const std::string& target);

// Why the folder cannot be deleted ("" when it can): the message and title the window shows.
struct DeleteRefusal {
  std::string Text;
  std::string Title;
};
DeleteRefusal LeagueFolderDeleteRefusal(const World& w, const std::string& folder);

// Deletes the regular files of the folder, then the folder when that leaves it empty. Never
// follows a link; errors are passed over.
void DeleteLeagueFolderFiles(const std::string& folder);

class BackupLeagueForm {
 public:
  explicit BackupLeagueForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  void Command2_Click();  // "&Begin Backup"
  void Command1_Click() { Visible = false; }  // "&Cancel"

  std::string Caption = kBackupLeagueCaption;
  bool Visible = true;
  bool BusyPointer = false;
  double Width = 0;
  double Height = 0;
  long BackColor = 0x4000;

  Control Label1{.Caption = "Choose Backup Location:"};
  FolderListControl Dir1;
  Control PLEASEWAIT;
  Control Command2{.Caption = "&Begin Backup"};
  Control Command1{.Caption = "&Cancel"};

  static constexpr double kDesignWidth = 6000;
  static constexpr double kDesignHeight = 5200;

 private:
  World& w_;
};

class CopyDataBaseForm {
 public:
  explicit CopyDataBaseForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  void Command2_Click();  // "Copy &Data Base"
  void Command1_Click() { Visible = false; }  // "&Cancel"

  std::string Caption = kCopyDataBaseCaption;
  bool Visible = true;
  bool BusyPointer = false;
  double Width = 0;
  double Height = 0;
  long BackColor = 0x4000;

  Control CurrentLabel{.Caption = "Current Folder:"};
  Control Label1;
  Control CopyToLabel{.Caption = "Copy To:"};
  Control Text1;
  Control Note{.Caption = "Copy current data base."};
  Control Command2{.Caption = "Copy &Data Base"};
  Control Command1{.Caption = "&Cancel"};
  std::vector<std::string> HiddenFiles;  // the league folder's files

  static constexpr double kDesignWidth = 9000;
  static constexpr double kDesignHeight = 3000;

 private:
  World& w_;
};

class DeleteLeagueFolderForm {
 public:
  explicit DeleteLeagueFolderForm(World& w) : w_(w) {}

  void Form_Load();
  void Form_Activate();
  void DeleteCommand_Click();  // "Delete Highlighted Folder"
  void ExitCommand_Click() { Visible = false; }  // "Exit"

  std::string Caption = kDeleteLeagueFoldersCaption;
  bool Visible = true;
  double Width = 0;
  double Height = 0;
  long BackColor = 0x4000;

  FolderListControl Dir1;
  Control DeleteCommand{.Caption = "Delete Highlighted Folder"};
  Control ExitCommand{.Caption = "Exit"};

  static constexpr double kDesignWidth = 6000;
  static constexpr double kDesignHeight = 5200;

 private:
  World& w_;
};

}  // namespace tf
