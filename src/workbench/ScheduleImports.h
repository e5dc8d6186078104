#pragma once
// The schedule imports of the workbench: a college schedule ("FB" + last season +
// "CollegeSchedule.csv": week, date, visitor, home) and a projected professional schedule
// ("FB" + projection year + "Schedule.csv": week, day, date, time, first team, "@" marker,
// second team), each a file of the active league folder that replaces its schedule with
// unplayed games between computer-coached teams.
//
// The whole file is read and checked first (every line's field count and lengths, each week a
// whole number 0..255, each projected team found); a refused file changes nothing, and the new
// schedule is written as one journaled update of SKED and SKED2.

#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

struct ScheduleImportOutcome {
  bool Imported = false;
  long Games = 0;
  std::string Message;  // what the tool shows: the count, or why nothing was imported
};

// The day of the week of a date or day text: the first three letters of the trimmed text, upper
// cased ("SUN" 1 .. "SAT" 7); 0 for any other text.
int WeekdayOf(const std::string& text);

// The college file's name for the edition, and its import: teams matched by their whole city
// name among slots 1..192 (the highest slot of a name), "Texas A&M" read as "Texas A+M"; a game
// of a team not found is dropped.
std::string CollegeScheduleFileName(const World& w);
ScheduleImportOutcome ImportCollegeSchedule(World& w);

// The projection file's name (the projection year is the edition year), and its import: teams
// matched among slots 1..80 by the beginning of their name (the highest slot whose city begins
// the text), with the four two-team cities' aliases; a team not found refuses the file.
std::string ProjectionScheduleFileName(const World& w);
ScheduleImportOutcome ImportProjectionSchedule(World& w);

}  // namespace tf
