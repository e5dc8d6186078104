#pragma once
// The Worlds the fuzz targets run on and the program steps most of them start with.

#include "fixtures/LeagueFixture.h"
#include "model/World.h"

namespace tf::fuzz {

inline constexpr int kFuzzTeams = 4;
// The team of the older league whose roster file is in the three-record layout.
inline constexpr int kOlderLayoutTeam = 3;
// The schedule export kept in the league folder, the file the CSV import reads.
inline constexpr const char* kScheduleCsvFileName = "Schedule.csv";
// The saved situation (and its play log) kept in the current league folder, a game taken
// part-way as a human coach's snapshot leaves it.
inline constexpr const char* kSituationFileName = "Week 1 Fuzz at Fuzz Current.HAL";
inline constexpr const char* kSituationLogName = "Week 1 Fuzz at Fuzz Current.HA2";

// Sets a World made anew on the fixture's folders, with a prompter that answers every Yes/No
// question with `answer` (OK boxes with OK), the zip service, and the random source seeded
// the same at every run.
void PrepareFuzzWorld(World& w, const test::LeagueFixture& fixture, int answer);

// The program's start on its league: setup (data drive, recent leagues, era and formation
// tables), stadiums, the league opening and the rules (which load team 1 into side 1).
void OpenLeague(World& w);

// Loads a team into a side as the league tools do, and saves it back from there.
void LoadTeamInto(World& w, int team, int side = 1);
void SaveTeamFrom(World& w, int team, int side = 1);

// The program's start, then team 2 loaded and saved in side 1 and the older-layout team in
// side 2, as the league tools do.
void LoadAndSaveTwoTeams(World& w);

}  // namespace tf::fuzz
