#pragma once
// The league's schedule in memory: LoadSchedule reads SKED and SKED2 of the league folder into
// League::Schedule and League::ScheduleCompanions, SaveSchedule writes them back ordered by
// week, without the games of empty or deleted team slots.
//
// A schedule file that cannot be read whole (an older-layout SKED of more than 2000 games, or
// one of more games than the tables hold) is refused: the loader tells the user, leaves the
// tables empty and the file as it is, and the saver will not write over such a file.
// SKED and SKED2 are replaced together, each through a temporary file renamed over the old
// one; when the second replacement fails the first is put back, so a game never loses its
// companion record. File errors are thrown as IoError.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// Older-layout schedules of more games than this are not converted.
inline constexpr long kOldScheduleMaxGames = 2000;

inline constexpr std::string_view kScheduleTooLargeTitle = "Schedule Not Loaded!";
inline constexpr std::string_view kScheduleKeptTitle = "Schedule Not Saved!";

// Reads the schedule of LeagueFolder (converting an older-layout SKED first); sets Schedule,
// ScheduleCompanions, SkedGameCount and SkedGameTotal. Games of a team slot with a blank city
// (or a team number outside 1..192) get status "E"; companions without their marker are
// initialised. The current folder ends as the program folder.
void LoadSchedule(World& w);

// Writes games 1..SkedGameCount: week by week (1..50), in game order within a week, the games
// of status "P", "U" and "N" become records 1.. of SKED, each with its companion at the same
// record number of SKED2; both files end after the last game written. Sets the format marker
// of every game and status "E" for games of blank team slots in memory; the tables are not
// reordered. The current folder ends as the program folder.
void SaveSchedule(World& w);

// Writes game's companion from memory into its record of SKED2 in place, as the game's end
// does, and brings what the save knows of the file up to date.
void WriteScheduleCompanion(World& w, long game);

// Carries what the save knows of SKED2 across the commit of the journal that staged the game's
// end: made just before the commit, Committed just after it returned.
class ScheduleCompanionsCommit {
 public:
  explicit ScheduleCompanionsCommit(const World& w);
  void Committed(World& w) const;

 private:
  std::string path_;
  FileStamp staged_, disk_;
};

}  // namespace tf
