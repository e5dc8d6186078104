#pragma once
// Working ratings from base ratings and the real-life season: the blocking, defence and
// receiving ratings that the engine, the lineups, the roster screens and the salary code read,
// measured against the league of the player's own season.

#include <span>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// Stamp of an extra record whose working ratings have been converted.
inline constexpr int kRatingsMarker = 32033;

// Overall defence: Int(0.85 x run + the larger of pass and 0.45 x rush + 0.5), never below
// run or pass.
long OverallDefense(double run, double pass, double rush);

// What the conversion reads beside the player's record and real-life line: the games of his
// side's season, the team pass factor, and the era's catches per game with the season's games
// and the listed-receiver boost, as the era tables and the side give them.
struct RatingBasis {
  long SideSeasonGames = 0;
  double TeamPassFactor = 1;     // (2 x era attempts / team attempts + 1) / 3; 1 off a league team
  double ReceptionNorm = 0;      // era catches per team game; 0 takes 2
  double SeasonGames = 16;       // the era's games a season
  double ReceiverBoost = 1;
};

// The basis for a player of league row eraLeague and season eraYear on a side of
// sideSeasonGames games whose team threw teamPassAttempts passes (counted as at least a
// quarter of the era's); the listed-receiver boost is left at 1.
RatingBasis EraRatingBasis(const EraTables& era, int eraLeague, int eraYear, long teamPassAttempts,
                           long sideSeasonGames, bool onLeagueTeam, bool college);

// The working ratings a real-life season gives.
struct StatisticRatings {
  long RunBlock = 0;
  long PassBlock = 0;
  long PassRush = 0;
  long RunDefense = 0;
  long PassDefense = 0;
  long Receiving = 0;
};

// Blocking, pass rush, run and pass defence and receiving of a player from his base ratings,
// positions and line 1; seasons after 1982 rate the pass rush by sacks. Changes nothing.
StatisticRatings RateFromStatistics(const PlayerRecord& p, const StatLine& line, const RatingBasis& basis);

// Converts the player in slot PlayerIndex of side LoopSide (slot 1 when FreeAgentRatingMode
// is 1): blocking, pass rush, run and pass defence, receiving, honours, overall defence. Only
// an unstamped record of a season up to 2005 whose PlayerTeam is TeamNumber is converted, and
// nothing while RawTeamLoad is "Y". Does not stamp RatingsMarker; the callers do. Leaves
// EraLeague, EraYear, ReceiverRatingBoost and the side's TeamPassAttempts as it used them.
void ConvertStatsToRatings(World& w);

// Recomputes the receiving rating alone of player PlayerIndex of side LoopSide, stamping
// RatingsMarker first. Raises the side's TeamPassAttempts to a quarter of the era's pass
// attempts and then adds 1 to it (the value stays changed for the following players).
void RateReceiver(World& w);

// The honours tables: overrides of the defence and line ratings of listed player seasons,
// then the position corrections of the base defence ratings.
void ApplyHonouredPlayerRatings(World& w);

// Sets ListedReceiver (and ReceiverRatingBoost 1.1) when the player is in the listed
// receivers; clears it for a player of 33 or older.
void CheckListedReceiver(World& w);

// Kept as a call point of the team loader's per-player fix-ups; changes nothing.
void UpdateRatingsStub(World& w);

// Rows of the built-in honours and receiver tables; the lookups take their tables as
// arguments so the keys can be checked with any rows.
struct HonouredDefenceRow {
  std::string_view Key;  // "YYYY First Last"
  int RunDefense;
  int PassDefense;
  int PassRush;
};
struct HonouredLineRow {
  std::string_view Key;   // "YYYY First Last"
  std::string_view City;  // empty: any team; otherwise only for a team of this city
};

// The key of the honours tables: four-digit season year, first name, last name, single blanks.
std::string HonoursKey(int seasonYear, std::string_view firstName, std::string_view lastName);
const HonouredDefenceRow* FindHonouredDefence(std::span<const HonouredDefenceRow> rows, std::string_view key);
const HonouredLineRow* FindHonouredLine(std::span<const HonouredLineRow> rows, std::string_view key,
                                        std::string_view city);
bool IsListedReceiver(std::span<const std::string_view> names, std::string_view spacedName);

}  // namespace tf
