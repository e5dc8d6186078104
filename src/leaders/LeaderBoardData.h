#pragma once
// The leader boards' hidden per-player tables: every player of the league with games on a
// statistics line, one row a player in each of four tables by line (offense, defense, special
// teams and scoring, miscellaneous), every figure already written as the text the boards copy,
// and beside them the board players' names, teams, positions, photos and team colours.
//
// LoadLeaderBoards reads the whole league again at every opening of the boards; nothing is
// cached between openings and nothing is written to the league.

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Table.h"

namespace tf {

// One (player, statistics line) pair with games on that line, by its board player id.
struct BoardPlayer {
  std::string Name;        // the surname part of the stored name
  std::string TeamAbbrev;  // the team's three characters as stored
  int Team = 0;
  int Slot = 0;
  std::string OffPosition;  // trimmed position codes
  std::string DefPosition;
  std::string SpecPosition;
  std::string Photo;  // trimmed photo file name
  long ForeColor = kBlack;
  long BackColor = kWhite;
};

// The column counts of the four hidden tables.
inline constexpr long kBoardOffColumns = 71;
inline constexpr long kBoardDefColumns = 41;
inline constexpr long kBoardSpeColumns = 81;
inline constexpr long kBoardMiscColumns = 15;

struct LeaderBoardData {
  // [statistics line 1 real-life, 2 replay]; row 0 the headings, then one player a row.
  std::array<Table, 3> OffGrid;  // element 0 unused
  std::array<Table, 3> DefGrid;
  std::array<Table, 3> SpeGrid;
  std::array<Table, 3> MiscGrid;
  // Board player ids 1..count are elements 0..count - 1.
  std::vector<BoardPlayer> Players;
  // 1 while no team was loaded for the line.
  Arr<int, 1, 2> NoGamesPlayed{};

  int BoardPlayerCount() const { return static_cast<int>(Players.size()); }
  // The player of a board id (1..count); a fault outside.
  const BoardPlayer& Player(long id) const;
};

// The team games a team's figures are weighed by: on the real-life line the season's games of
// its year in the era table, on the replay line its won + lost + tied; at least 1.
long BoardTeamGames(const World& w, const TeamRecord& team, int line);

// Loads every team with a city name into side 1 in slot order and fills the tables for both
// lines (the headings first, then the players in load order). Leaves side 1 holding the last
// team loaded and changes LoopSide, TeamNumber, PlayerIndex, StatLineMode and SideTeamNumber.
void LoadLeaderBoards(World& w, LeaderBoardData& data);

// The weight of a passer rating in a most-valuable score, by the season's passing attempts:
// 0.1 up to 50, 0.25 up to 100, 0.75 up to 200, 1.5 up to 300, 2.75 up to 350, else 3.25.
double MvpPassingWeight(long attempts);

// The three scores the boards rank their most valuable players by, for the player in slot
// `slot` of side 1 on a line, with the team games tg.
long OffensiveMvpScore(World& w, int slot, int line);
long DefensiveMvpScore(const World& w, int slot, int line);
long SpecialTeamsMvpScore(const World& w, int slot, int line, long tg);

}  // namespace tf
