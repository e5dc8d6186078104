#pragma once
// The computer scheduler of the schedule window: a whole regular season built from three
// numbers, Weeks, Games (per team) and Div/Opp (meetings with each division opponent).
//
// Games inside a division come from fixed round-robin tables (SetDivisionalGames); a
// randomised filler pairs the teams still free in each week with teams of other divisions
// (SetBalanceByeTeams); the driver (Schedule2002) repeats whole attempts, up to 1000, until the
// schedule holds the wanted number of games, evens out home games and shuffles the weeks.
// Every game goes in through UpdateGame. The run replaces the schedule in memory (played
// games too); nothing is written to disk.
//
// Divisions are walked by slot range: divisions 1..6 own slots 8(d - 1) + 1 .. 8d, divisions
// 7..18 own slots 12(d - 7) + 49 .. 12(d - 7) + 60. Two teams are division rivals when their
// slots are in the same division (SlotDivision, the division number the standings give each
// slot as TeamListOrder).

#include <string>
#include <string_view>

#include "model/World.h"
#include "season/ScheduleModel.h"

namespace tf {

inline constexpr int kMaxScheduleAttempts = 1000;
inline constexpr int kFillerDrawsPerWeek = 5000;
inline constexpr int kWeekShuffles = 100;
// Division tables run to week 22 (two legs of an 11- or 12-team division).
inline constexpr int kLastDivisionTableWeek = 22;

// The scheduler's working tables; the schedule window keeps them between runs and each
// attempt clears them.
struct SchedulerState {
  // The run's inputs and the values derived from them.
  int WeekCount = 0;        // "Weeks", at most 50
  int GamesPerTeam = 0;     // "Games", at most 50
  int DivisionRounds = 0;   // "Div/Opp": 0 none, 1 one meeting (2..8-team divisions), 2+ two
  int LeagueTeamCount = 0;  // slots with a city name
  int HomeGameTarget = 0;   // Int(GamesPerTeam / 2 + 0.5)
  double TargetGameTotal = 0;  // LeagueTeamCount * GamesPerTeam / 2, not rounded
  int ScheduleAttempt = 0;

  Arr<Arr<int, 0, kMaxTeams>, 1, kLastScheduleWeek> WeekTeamBusy{};  // [week][team]: 1 when playing
  Arr<Arr<int, 0, kMaxTeams>, 0, kMaxTeams> PairGameCount{};          // kept symmetric
  Arr<int, 0, kMaxTeams> TeamGameCount{};
  Arr<int, 0, kMaxTeams> TeamHomeCount{};
  Arr<int, 1, 12> DivisionTeams{};  // the division being laid out, 0 past its team count

  // The game UpdateGame adds next.
  int NewHomeTeam = 0;
  int NewVisitorTeam = 0;
  int FillWeek = 0;
};

// What a run reached.
struct ScheduleRunResult {
  double TargetGameTotal = 0;
  long GamesMade = 0;      // records of the last attempt
  long GamesInWeeks = 0;   // of those, the games that ended in weeks 1..WeekCount
};

// The whole run with the three boxes' texts (each read as the number it begins with, else 0).
// Games laid in weeks beyond WeekCount (long division tables) end with week 0: they are not
// listed or saved, and the result counts them out of GamesInWeeks.
ScheduleRunResult Schedule2002(World& w, SchedulerState& s, std::string_view weeksText, std::string_view gamesText,
                               std::string_view divisionText);

// Lays the round-robin table of the division in DivisionTeams (2..12 teams; 7, 9 and 11 use
// the tables of 8, 10 and 12 with byes); a second leg for DivisionRounds 2 or more, and always
// for 9..12 teams.
void SetDivisionalGames(World& w, SchedulerState& s);

// Fills weeks 1..WeekCount by 5000 random pairings a week among the teams free that week.
void SetBalanceByeTeams(World& w, SchedulerState& s);

// Appends NewVisitorTeam at NewHomeTeam in FillWeek (nothing when either is 0) and counts it
// in the working tables.
void UpdateGame(World& w, SchedulerState& s);

// The closing message: "Schedule complete", or "Schedule is missing N Games" when fewer games
// than wanted ended in the weeks.
std::string ScheduleRunMessage(const ScheduleRunResult& result);
inline constexpr const char* kScheduleRunTitle = "Complete Schedule";

}  // namespace tf
