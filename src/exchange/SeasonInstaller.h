#pragma once
// Season installation from an archive: the window FBInstallSeasonFromZip ("Season
// Installation") turns a zip archive of a league (a league archive, or a season as it is
// distributed) into a league folder under the shared seasons folder and makes it the active
// league.
//
// The installation is all or nothing. The folder name is a bare name inside the seasons
// folder. The archive is unpacked by the archive service's safe form (no absolute names, "..",
// links, special files or names two entries share, and limits fitted to a league: entries,
// each file's size by its record layout, the whole size; an archive carrying the record of an
// unfinished game's end is refused) into a fresh hidden folder beside the target, and the
// league there is opened as the installation would open it. Only a league that opens takes
// the target's place. An existing league of that name is moved aside and removed only once
// the installed league is open in its place; should that opening fail, the old league and the
// active league are put back as they were. A failure is told as a failure ("Season Not
// Installed!"); "Installation Complete!" is shown only over a league that was installed whole.

#include <string>

#include "exchange/FolderChoice.h"
#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kSeasonInstallCaption = "Season Installation";

// The seasons folder the installer installs into and looks in first: on the data drive.
std::string InstallSeasonsFolder(const World& w);

// Whether a file of a folder is listed as an installable archive: its extension begins with
// "zip" or "exe" (letter case aside), and its name begins with "FB" unless all are shown.
bool IsListedArchive(const std::string& fileName, bool showAll);

// The name box's text after a change: leading blanks and "/", "\", "*", "-", "=", "%", "#"
// dropped, then, when removal is on, a date suffix (" mm-dd-yyyy") and a copy mark ("(1)" to
// "(9)") removed until nothing changes. Blanks at the end stay unless a date or mark went.
std::string CleanFolderText(const std::string& text, bool removeDateSuffix);
// One pass of the date and copy-mark removal.
std::string RemoveDate(const std::string& text);

// What an archive of a league may unpack: its entries, its bytes, each file's bytes by its name
// (its record layout), and no unfinished game's-end record. The developer's catalog reads
// season archives within the same limits.
Archive::Limits LeagueArchiveLimits();

// "Begin &Installation" without the window, from step 2 on: installs the archive as the
// league folder folderName of the seasons folder and makes it the active league. Asks before
// replacing a league that exists; tells every refusal and failure. True when installed.
bool InstallSeasonArchive(World& w, const std::string& archivePath, const std::string& folderName);

class SeasonInstallForm {
 public:
  explicit SeasonInstallForm(World& w);

  void Form_Load();
  void Form_Activate();
  void BuildZipFileList();
  void ZipFileList_Click();
  void ZipDisplayAllZipFilesCheck_Click();
  void RemoveDateSuffixWhenInstallingCheck_Click();
  // Runs the name box's change handling on the text now in it.
  void NewFolderText_Change();
  void Command1_Click();  // "Begin &Installation"
  void Command2_Click();  // "&Cancel"

  void LookInGameCommand_Click();
  void LookInSeasonFolderCommand_Click();
  void LookInDownloadsFolderCommand_Click();

  std::string Caption = kSeasonInstallCaption;
  bool Visible = true;
  MousePointer BusyPointer;
  long BackColor = 0x4000;  // dark green
  std::string Picture;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control InstallFromFrame{.Caption = "Install From:", .Left = 240, .Top = 120, .Width = 4080, .Height = 4440,
                           .FontSize = 9, .FontBold = true, .ForeColor = kWhite};
  FolderListControl Dir1;
  Control Dir1Box{.Left = 360, .Top = 420, .Width = 3840, .Height = 2460, .FontSize = 8};
  Control LookInSeasonFolderCommand{.Caption = "Look In Seasons Folder", .Left = 360, .Top = 3000, .Width = 3840,
                                    .Height = 420, .FontSize = 8};
  Control LookInDownloadsFolderCommand{.Caption = "Look In Downloads Folder", .Left = 360, .Top = 3480, .Width = 3840,
                                       .Height = 420, .FontSize = 8};
  Control LookInGameCommand{.Caption = "Look In Game Folder", .Left = 360, .Top = 3960, .Width = 3840, .Height = 420,
                            .FontSize = 8};
  Control GameDirLabel{.Left = 240, .Top = 4680, .Width = 9120, .Height = 300, .FontSize = 8, .ForeColor = kWhite};
  Control ZipFileListLabel{.Caption = "Highlight Season To Install:", .Left = 4560, .Top = 120, .Width = 4800,
                           .Height = 285, .FontSize = 9, .FontBold = true, .ForeColor = kWhite};
  ListControl ZipFileList{{.Left = 4560, .Top = 420, .Width = 4800, .Height = 2460, .FontSize = 9}};
  Control ZipDisplayAllZipFilesCheck{.Caption = "Display All Zip Files", .Left = 4560, .Top = 3000, .Width = 4800,
                                     .Height = 300, .FontSize = 8, .ForeColor = kWhite};
  bool ShowAll = false;
  Control NewFolderLabel{.Caption = "Install To:", .Left = 4560, .Top = 3420, .Width = 4800, .Height = 285,
                         .FontSize = 9, .FontBold = true, .ForeColor = kWhite};
  Control NewFolderText{.Left = 4560, .Top = 3720, .Width = 4800, .Height = 345, .FontSize = 9};
  Control RemoveDateSuffixWhenInstallingCheck{.Caption = "Remove Date Suffix (if any) When Installing",
                                              .Left = 4560, .Top = 4140, .Width = 4800, .Height = 300, .FontSize = 8,
                                              .ForeColor = kWhite};
  bool RemoveDateSuffix = true;
  Control Command1{.Caption = "Begin &Installation", .Left = 2400, .Top = 5160, .Width = 2160, .Height = 480,
                   .FontSize = 9};
  Control Command2{.Caption = "&Cancel", .Left = 5040, .Top = 5160, .Width = 2160, .Height = 480, .FontSize = 9};

  static constexpr double kDesignWidth = 9600;
  static constexpr double kDesignHeight = 6000;

 private:
  void FolderChanged();
  World& w_;
};

}  // namespace tf
