#pragma once
// The main window's commands that do their work themselves instead of opening a window: the
// league's photo assignments saved and restored, the blank-picture clean-up, the default
// stadium photos and sounds reinstalled, default stadium pictures assigned, the players'
// original-team references cleared, the end of an internet session, and the pages and
// documents opened with the shell.
//
// The program never changes the system's firewall and never downloads or runs anything: the
// firewall command says which port to open, and the web commands open fixed addresses from
// the installation's settings in the desktop's browser.

#include <functional>
#include <string>

#include "leaguetools/TeamLoop.h"
#include "model/World.h"
#include "support/Fields.h"

namespace tf {

inline constexpr const char* kPhotoAssignmentsFileName = "Photo-Assignments";
inline constexpr std::size_t kPhotoAssignmentRecordLength = 150;
inline constexpr int kInternetPort = 32019;

// One player's photo in the league's Photo-Assignments file, record n for the n-th player
// written.
struct PhotoAssignmentRecord {
  Text<15> FirstName;
  Text<15> LastName;
  Reserved<20> Unused30;        // never written, never read
  Reserved<3> Unused50;
  I16 IdentityNumber;
  Text<30> PhotoFile;
  Reserved<30> Unused85;
  Reserved<35> Unused115;
};
static_assert(sizeof(PhotoAssignmentRecord) == kPhotoAssignmentRecordLength);
static_assert(IsRecordImage<PhotoAssignmentRecord>);
static_assert(offsetof(PhotoAssignmentRecord, FirstName) == 0);
static_assert(offsetof(PhotoAssignmentRecord, LastName) == 15);
static_assert(offsetof(PhotoAssignmentRecord, IdentityNumber) == 53);
static_assert(offsetof(PhotoAssignmentRecord, PhotoFile) == 55);
static_assert(offsetof(PhotoAssignmentRecord, Unused85) == 85);

// The sum of eleven of a player's figures that tells apart players of one name: rushing and
// pass attempts, receptions, field goals tried, tackles and games of his real-life line, and
// his five working ratings. The record stores it in 16 bits; a larger sum saturates, the same
// way for the record and the player it is compared with.
long IdentitySum(const Side& side, int slot);

// "Save player photo assignments?": every rostered player of every team in slot order.
void SavePhotoAssignments(World& w);
// "Restore player photo assignments?": true when the teams were restored (the caller then
// reloads the dashboard).
bool RestorePhotoAssignments(World& w);

// Whether a folder is a folder of its own, not a link to one elsewhere.
bool IsOwnFolder(const std::string& folder);
// The files under 10 bytes of the player-photo, team-logo, uniform and stadium folders (their
// own regular files; a folder that is a link is passed over); a folder of 1000 files or more
// only when ForceImageClean is 1.
std::vector<std::string> BlankImageFiles(const World& w);
// Lists the files (the first 40 and how many more) and asks whether to delete them.
bool AskToDeleteFiles(World& w, const std::vector<std::string>& files, const std::string& title);
// Deletes each file that is still a regular file of its own.
void DeleteListedFiles(const std::vector<std::string>& files);
// Deletes the blank image files (the main window's close runs it); ForceImageClean back to 0.
void CleanImageFiles(World& w);
// The menu command: the blank image files of every folder listed and asked first, then
// deleted and "Blank Images Removed!".
void RemoveBlankImages(World& w);

void ReinstallStadiumPhotos(World& w);
void ReinstallSoundFiles(World& w);
void AssignStadiumDefaultPhotos(World& w);
void DeleteOriginalTeamReferences(World& w);

// The firewall command: tells which port to allow; the system's firewall is left alone.
void OpenFirewallPort(World& w);

// Ends an internet session after asking; false when there was none or the user said No.
bool DisconnectInternet(World& w);

enum class WebPage { Shop, MakerHome, ServiceUpdates, DeluxeStadiums, InternetHelp, FindMyAddress, PortForwardGuide, Social };
// The address of a page from the installation's settings; empty unless it is an http or
// https address.
std::string WebPageAddress(const World& w, WebPage page);
// Opens the page with the shell; true when the main window should repaint afterwards.
bool OpenWebPage(World& w, WebPage page);

// The manual ("<edition> Kavrel Football Manual.pdf") and the strategy guide of the program
// folder, opened with the shell; a file under 100 bytes counts as missing.
void OpenManual(World& w);
void OpenStrategyGuide(World& w);

}  // namespace tf
