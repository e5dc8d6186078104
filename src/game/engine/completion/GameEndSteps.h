#pragma once
// The steps of the end of a game, each a procedure of its own file, run in order by
// ProcessGameEnd (GameEnd.cpp). Files of the league folder are written through the data
// layer's writers while ProcessGameEnd holds a WriteJournal: the writes stay in memory (the
// steps read them back) until the journal commits them all as one.

#include <functional>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

inline constexpr std::string_view kGameScoresFile = "SCORES";  // two 40-byte lines per game
inline constexpr std::size_t kGameScoreRecordLength = 40;
inline constexpr std::size_t kFilmRecordLength = 900;

// A record field's value as a wide whole number, for sums that the field then saturates.
template <typename Field>
long long Wide(const Field& f) {
  return static_cast<long long>(f.Get());
}

// The computer's date as mm-dd-yyyy (or the date a test fixes).
std::string GameDateText(const World& w);

// True when the roster slot holds a player of the side's team.
bool PlaysForSide(const World& w, int side, int slot);

// The game number: Int(size of SCORES / 80 + add) + 1, taken before the game's own lines are
// appended (add is 0.5 for the box file and the schedule, 0.9 for the bracket).
long GameNumberFromScores(const World& w, double add);

// Game film: its name (also for games whose output is suppressed) and its records.
std::string FilmTeamName(const TeamRecord& team);
// The film's name without ".flm": the home team's game count (won + lost + tied, plus
// gamesAdded for a result not yet posted), the visitor's and the home team's cities.
std::string MakeFilmFileName(const World& w, long gamesAdded = 1);
void WriteGameFilm(World& w);
// A name already taken by an older film gets " (2)", " (3)" ... before ".flm", so a new game
// never overwrites the film an older box score points to. The path of the name chosen comes
// with it, so the film is written where the name was looked up (a name not yet on disk costs
// a listing of the league folder).
struct FilmName {
  std::string name;
  std::string path;
};
FilmName DistinctFilmName(const World& w, const std::string& stem);

// Bracket and schedule results.
void UpdateBracketResult(World& w);
void UpdateScheduleResult(World& w);
// The schedule record's result in memory (status, score, records, texts, box number).
void FillScheduleResult(World& w);

// The player of both sides (side 1 first, slots in order) with the highest value above 0 in
// his game line; a later player needs a strictly higher value. Side 0 when nobody has one.
struct GameLeader {
  int side = 0;
  int slot = 0;
  long value = 0;
};
template <typename Value>
GameLeader FindGameLeader(const World& w, Value value) {
  GameLeader best;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!PlaysForSide(w, side, slot)) continue;
      const long v = value(w.sides[side].StatLines[3][slot]);
      if (v > best.value) best = {side, slot, v};
    }
  return best;
}
// The game's most notable performance, by points over every category tried in order: the text
// of the best score above 0 (the player's name as `name` gives it, the figure with its leading
// blank, the word); with `injuries`, a long injury of the game counts too.
std::string NotablePerformanceText(const World& w, const std::function<std::string(int side, int slot)>& name,
                                   bool injuries);

// Players' records: last game and highs, the injury re-estimate of a scheduled game, and
// the current-game lines added into the replayed season.
void UpdateLastGameRecords(World& w);
void ReestimateInjuries(World& w);
void AddGameToSeasonLines(World& w);

// Team results, score lines, season totals, ratings and scouting history.
void SetGameGroups(World& w);
void PostTeamResults(World& w);
void AppendScoreLines(World& w);
// A side's score line with what every writer puts in it: teams, points, side, weather, the
// team's record after the game and the layout marker.
GameScoreRecord ScoreLineOfSide(const World& w, int side);
void AddTeamSeasonTotals(World& w);
// The season totals one side's header takes from its own game figures and its opponent's.
void AddHeaderTotals(TeamRecord& t, const Side& own, const Side& opp, long ownPoints, long oppPoints);
void UpdateTeamRatings(World& w);
// The game offered to the league's record book, then, when the league keeps them there too,
// to the all-time book.
void UpdateRecordBooks(World& w);
void AddScoutingHistory(World& w);

// Player of the game: three stars per side and the best player (every call), and the
// winning side's most valuable player (once per game).
void ChooseStarPlayers(World& w);
void ChooseGameMvp(World& w);

// The box score shown at once in place of the game-over window, after a "Game Over!" message
// with the final score (the preference to display the box after the game).
void ShowBoxAtGameEnd(World& w);

}  // namespace tf
