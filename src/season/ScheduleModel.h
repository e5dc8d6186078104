#pragma once
// What the season code means by a scheduled game, and the steps every schedule display and
// editor shares: which records are games, the order of a week's games, the weekday clean-up,
// and appending or clearing games in memory.
//
// Status letters: "U" unplayed, "N" queued for the next autoplay run, "P" played, "E" removed
// (or a game of an empty team slot), "D" a game of a deleted team. Only "U", "N" and "P" are
// games: counts, grids, the team view and the export take these three, and the saver writes
// only these, so "E" and "D" records disappear at the next save and load.

#include <array>
#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

inline constexpr int kFirstScheduleWeek = 1;
inline constexpr int kLastScheduleWeek = 50;

// Weekday codes: 0 none, 1 Sunday .. 7 Saturday.
inline constexpr int kNoWeekday = 0;
inline constexpr int kSunday = 1;
inline constexpr int kSaturday = 7;
// The order a week's games are listed in: Thursday, Friday, Saturday, none, Sunday, Monday,
// Tuesday, Wednesday.
inline constexpr std::array<int, 8> kWeekdayListOrder = {5, 6, 7, 0, 1, 2, 3, 4};

// True for "U", "N" and "P".
bool IsScheduledGame(const ScheduleGameRecord& game);

// The number of "U", "N" and "P" records among games 1..SkedGameCount.
long CountScheduledGames(const League& league);

// The right-trimmed city name of a team slot; empty for a free slot or a number outside
// 1..192.
std::string ScheduleCityName(const World& w, int team);

// The clean-up both schedule displays make before they list a week: every game with two team
// numbers whose Weekday is 0 or above 7 is stored as Sunday (1), and the home team's time zone
// in the league's team settings becomes 0 when it is above 4.
void CleanUpScheduleWeekdays(World& w);

// Games of a week with both team numbers set and status "U", "N" or "P", by weekday in
// kWeekdayListOrder and by game number within a day. Call CleanUpScheduleWeekdays first (a
// weekday code outside 0..7 is listed nowhere).
std::vector<long> WeekGamesInListOrder(const World& w, int week);

// Appends game SkedGameCount + 1, unplayed ("U") with computer coaches and a blank score, as a
// fresh record; returns its game number. Its companion record is the blank one past the end of
// the table (the loader and ClearScheduleTables leave nothing past SkedGameCount), which the
// saver writes and the loader initialises.
long AppendScheduledGame(World& w, int week, int homeTeam, int visitorTeam);

// Blanks every game and companion record and sets SkedGameCount to 0.
void ClearScheduleTables(League& league);

}  // namespace tf
