#pragma once
// The dashboard's tables: the league loaded into memory once per reload of the main window
// (SetNews) and the four hidden sortable tables the panels rank from. Every roster slot of
// every used team gets a league player number n, in team and slot order (the used teams'
// slots 1..100 one after the other), so n = 100 x (the team's place among the used slots,
// from 0) + slot; the player tables and the label clicks carry n.
//
// TeamGrid (World::windows) has 50 columns, one row per used slot; PlayerOffGrid (30 columns),
// PlayerDefGrid and PlayerSpeGrid (20 each) one row per player with statistics in the line
// read. Numbers that serve as sort keys are decimal texts; a count carries n / 100000 in its
// decimals (points n / 1000000), so equal counts rank the higher n first in a descending sort.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Table.h"

namespace tf {

// TeamGrid's columns that readers name.
// The red of the season-mode label and of a team's standing in the playoffs.
inline constexpr long kPlayoffsRed = Rgb(255, 0, 0);
inline constexpr long kGridKeyColumn = 0;
inline constexpr long kGridRankingKey = 5;
inline constexpr long kGridTeamGames = 3;  // the player tables' team games

// The league-wide player tables, indexed by n = 1..LeaguePlayerCount (element 0 unused).
struct LeaguePlayerTables {
  long LeaguePlayerCount = 0;
  std::vector<int> LeaguePlayerSlot;
  std::vector<PlayerRecord> LeaguePlayerMasters;
  // The one statistics line read: line StatLineMode (the other reads as zero).
  std::vector<StatLine> LeaguePlayerStatLines;
  std::vector<PassingSplitsRecord> LeaguePlayerExtraStats;
  std::vector<RushReceiveSplitsRecord> LeaguePlayerRushReceiveSplits;
  std::vector<PlayerExtraRecord> LeaguePlayerProfiles;
  std::vector<PlayerRatingsRecord> LeaguePlayerRatings;
  std::vector<std::string> LeaguePlayerLastNames;
  std::vector<std::string> LeaguePlayerFirstNames;

  void Clear(long count);
};

// What one reload builds besides the hidden tables.
struct DashboardTables {
  LeaguePlayerTables Players;
  std::vector<int> TeamsByCity;  // element 0 unused: the used teams by city, character order
  Arr<int, 1, kDivisionCount> DivisionInUse{};
  Arr<int, 1, kDivisionCount> DivisionTeamCount{};
  int ListedTeamCount = 0;
  int NewsStatLineMode = 1;  // StatLineMode as the reload left it, for the team panel
  Table PlayerOffGrid;
  Table PlayerDefGrid;
  Table PlayerSpeGrid;

  // The statistics line of n that the reload read.
  const StatLine& Line(long n) const { return Players.LeaguePlayerStatLines.at(static_cast<std::size_t>(n)); }
};

// "Last,First" trimmed and split at the first comma; further commas are dropped from the
// first name; a name without a comma is all last name.
void SplitLeaguePlayerName(const std::string& fullName, std::string& last, std::string& first);

// The used teams ordered by their city names, exchange sort, exact character comparison.
std::vector<int> SortTeamsByCity(const World& w);

// The ranking key of TeamGrid column 5 for won, lost, tied (the division share and the team
// number's tie-break included as the league's record source says).
double TeamRankingKey(const World& w, int team, long won, long lost, long tied, int standingsSource);

// The team passer rating of five passing totals (TeamPassRate through side 1's game figures).
double TeamRatingOf(World& w, double attempts, double completions, double interceptions, double touchdowns,
                    double yards);

// Reads every used team's TEAMMISC record into TeamMisc and zeroes its real-life record (won,
// lost, tied, points) when a figure is out of range or it has fewer than fewestGames games,
// writing the record back; a league without replayed games shows these records.
void CleanRealRecords(World& w, long fewestGames);
// The reload's cleaning: out-of-range records only.
void LoadTeamDataSpecs(World& w);

// The team pass and the player pass of the reload: TeamHeaders and TeamMisc read, TeamGrid
// rebuilt, StandingsSource, StatLineMode and LoopSide set, the league-wide player tables and
// the three player tables rebuilt.
void BuildDashboardTables(World& w, DashboardTables& t);

}  // namespace tf
