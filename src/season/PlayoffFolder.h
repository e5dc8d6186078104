#pragma once
// The playoff folder of a league and the season mode of the main window. A league plays its
// playoffs in a sibling folder named like the league folder with "-Playoffs" appended: a copy
// of the regular-season folder whose statistics start again and whose rules remember the
// regular folder. The main window switches between the two.
//
// The playoff folder is built completely and checked before the regular folder is marked as
// having one (HasPlayoffModule): a failure is told to the user, the regular folder is opened
// again and stays unmarked, so the command can be run again. Only regular files are copied;
// links are never followed, in the league folder or in the playoff folder.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

inline constexpr std::string_view kPlayoffFolderSuffix = "-Playoffs";

// "/x/Season/" gives "/x/Season-Playoffs/"; empty for a folder with no name of its own.
std::string PlayoffFolderOf(std::string_view leagueFolder);
// "/x/Season-Playoffs/" gives "/x/Season/"; empty when the name does not end in "-Playoffs"
// (compared without regard to case).
std::string RegularFolderOf(std::string_view playoffFolder);

// The season mode as the main window's paint shows it.
struct SeasonModeView {
  std::string Label;          // "Playoffs" or "Regular Season"
  bool LabelRed = false;      // red in a playoff folder, black otherwise
  std::string ToggleCaption;  // "Switch To Regular Season" / "Switch To Playoffs"
  bool BracketButtonVisible = false;
  bool PlayoffGameMenusEnabled = false;   // the three playoff game menus
  bool RegularGameMenusEnabled = false;   // the two league game menus
  bool CreatePlayoffFolderEnabled = false;
};
SeasonModeView SeasonModeOf(const World& w);
// Puts the label of SeasonModeOf into WindowFlags::SeasonModeLabel.
void ShowSeasonMode(World& w);

// The unplayed-games check: loads the schedule; with an unplayed game asks whether to go on.
// True to go on.
bool ConfirmNoUnplayedGames(World& w);

// Opens LeagueFolder as the active league: it becomes the last league folder and the first
// recent league, the setup is saved and read again and the league is loaded.
void OpenLeagueFolder(World& w);

// Copies every regular file of `from` into the existing folder `to` and reads each copy back.
// Saved games and films ("*.HAL*", "*.flm*") are left out, and a file of that name already in
// `to` is removed; folders, links and other entries are not copied. False, with the reason in
// `error`, at the first file that could not be copied whole.
bool CopyLeagueFolderFiles(const std::string& from, const std::string& to, std::string& error);
// Copies the file `name` of `from` into `to` again, read back as above, when `from` has it as a
// regular file. Throws IoError naming the file when the copy is not exact.
void CopyLeagueFileAgain(const std::string& from, const std::string& to, std::string_view name);

// The team loaded into side LoopSide keeps its players' regular-season figures (from their
// replayed-season lines) in the playoff usage block of its game plan, with the block's marker.
void CarryPlayoffUsage(World& w);

// Switches between the regular folder and its playoff folder, creating the playoff folder
// first when it is not a league folder yet (after asking). From a playoff folder it opens
// only the league folder it was made from (its name without "-Playoffs"); when that is not a
// league folder it says so and stays where it is. No folder is made on the way back.
void SeasonModeLabel_Click(World& w);
void PlayoffRegularSeasonToggleMenu_Click(World& w);
// "Create Playoff Folder".
void CreatePlayoffFolderMenu_Click(World& w);

// Creates the playoff folder from the active regular league folder and opens it: the usage
// of each team's regular season goes into its game plan, the standings are frozen into the
// shown bracket, the files are copied (saved games and films left out), the schedule is
// emptied and the statistics reset, and the rules of both folders are marked. True when the
// playoff folder was built; false when the command did nothing or failed (and said so).
bool CreatePlayoffModule(World& w);

// The playoff commands' checks and game-launch state. Each returns true when its window
// (the bracket window, the Scheduled Games window, the team choice) is to be shown.
bool PlayoffBracketsCommand_Click(World& w);
bool ScheduledPlayoffGamesChartMenu_Click(World& w);
bool ScheduledPlayoffGamesMenu_Click(World& w);
bool UnscheduledPlayoffGamesMenu_Click(World& w);

}  // namespace tf
