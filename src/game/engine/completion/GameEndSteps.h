#pragma once
// The steps of the end of a game, each a procedure of its own file, run in order by
// ProcessGameEnd (GameEnd.cpp). Files of the league folder are written through the data
// layer's writers while ProcessGameEnd holds a WriteJournal: the writes stay in memory (the
// steps read them back) until the journal commits them all as one.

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

// Bracket and schedule results.
void UpdateBracketResult(World& w);
void UpdateScheduleResult(World& w);
// The schedule record's result in memory (status, score, records, texts, box number).
void FillScheduleResult(World& w);

// Players' records: last game and highs, the injury re-estimate of a scheduled game, and
// the current-game lines added into the replayed season.
void UpdateLastGameRecords(World& w);
void ReestimateInjuries(World& w);
void AddGameToSeasonLines(World& w);

// Team results, score lines, season totals, ratings and scouting history.
void SetGameGroups(World& w);
void PostTeamResults(World& w);
void AppendScoreLines(World& w);
void AddTeamSeasonTotals(World& w);
void UpdateTeamRatings(World& w);
void AddScoutingHistory(World& w);

// Player of the game: three stars per side and the best player (every call), and the
// winning side's most valuable player (once per game).
void ChooseStarPlayers(World& w);
void ChooseGameMvp(World& w);

// The box score shown at once in place of the game-over window, after a "Game Over!" message
// with the final score (the preference to display the box after the game).
void ShowBoxAtGameEnd(World& w);

}  // namespace tf
