#pragma once
// Whole league folders without zipping them: the backup of the active league's main files
// into a folder the user picks (BACKUPLEAGUEFORM), the copy of every file of the active
// league into a new folder that then becomes the active league (FBCOPYDATABASE), and the
// deletion of a season folder below the shared seasons folder (FbDeleteLeagueFolder).
//
// A league folder comes from elsewhere, so none of them ever follows a link: the backup and
// the copy read only regular files (a link, a pipe or a folder among the league's files is
// passed over) and write into a fresh hidden folder renamed into place when whole (a file of
// its own then stands where a link stood); the deletion asks twice, refuses the
// active league, a folder outside the seasons folder and a folder that holds no league's
// files, reaches the folder only when no part of its path is a link, and removes only the
// regular files that are entries of the folder itself (a link is removed as nothing but
// itself, never followed), then the folder when it is empty.
//
// Decisions: the copy is built first, in a hidden folder beside the target (".tf-copy-" and
// eight hex digits), with what a folder of the target's name holds that the league does not
// carried in (exchange/FolderPlacement.h); it takes the target's place in one rename and
// becomes the active league only then, so a copy stopped part-way leaves no half league under
// the target's name, only a hidden folder that the next copy into the same folder removes. A
// failed copy is told ("Copy Not Made!") and leaves the active league as it was; a failed copy
// or backup names the folder chosen and the file, never the hidden folder it was built in.
// The backup takes every file the league folder holds, as the copy does, into a folder of its
// own named for the league and the day inside the folder chosen, and creates nothing in the
// league: a backup restored by copying its files back (or by the copy window) is the league as
// it was.
// The skins lay the windows out with Qt layouts.

#include <functional>
#include <string>
#include <vector>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kBackupLeagueCaption = "Backup League";
inline constexpr const char* kCopyDataBaseCaption = "Copy Data Base";
inline constexpr const char* kDeleteLeagueFoldersCaption = "Delete League Folders";

// The files a league folder holds: its own regular files (no link, no folder, no hidden
// working file such as the rollback journal), sorted by name. The backup and the copy take
// these.
std::vector<std::string> LeagueFolderFiles(const std::string& folder);

// Copies one file of `from` into `to` under its own name: only a regular file, never through
// a link, written through a temporary file. False when the source is not a regular file of
// its own. Throws IoError when it cannot be read or written.
bool CopyLeagueFile(const std::string& from, const std::string& to, const std::string& name);

// The name of a backup folder of the active league made on `date` (mm-dd-yyyy): the league
// folder's name, a blank and the date; the copy number (2, 3, ...) added as " (n)" when an
// earlier backup of that day holds the plain name.
std::string BackupFolderName(const World& w, const std::string& date, int copy);

// Backs up the active league into a new folder of its own inside `place`: every file of the
// league folder, byte for byte, and nothing else; nothing in the league is made or changed.
// The backup is built in a hidden folder beside it and given its name only when whole, so a
// folder of that name is always a whole backup; an earlier backup is never written over.
// Returns the backup folder (with its trailing separator). Throws IoError when it cannot be
// made (a place inside the league folder among the reasons); the place is then as it was.
std::string BackupLeague(World& w, const std::string& place);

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
  MousePointer BusyPointer;
  // Repaints the wait label as the backup starts (the skin's; nothing headless).
  std::function<void()> ShowProgress;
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
  MousePointer BusyPointer;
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
