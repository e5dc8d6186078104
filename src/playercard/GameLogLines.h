#pragma once
// A player's game log as the player card's game-log page and the game-log window build it: his
// club's games from SCORES, his records in each game's box-score file, and the fixed-width line
// of one category for a game and for his replayed season.

#include <array>
#include <string>

#include "model/World.h"

namespace tf {

// The categories of a game log, in the order of their tabs.
enum class LogCategory { Run, Rec, Pass, Def, Ret, Punt, Kick, Pen, Plays };
// Where the log is shown: the card's page or the game-log window, whose lines differ a little.
enum class LogPlace { Card, Window };

// The club's games: the lines of SCORES whose team is `team`, in file order, from entry 1 of
// `games`, each entry's ScoreBoxNumber set to its game number (the SCORES line pair it belongs
// to). Entries past the count found keep what they held; at most 50 are kept. Nothing is found
// for a team outside 1..192 or without SCORES. Gives the number found.
int FindClubGames(const World& w, int team, std::array<GameScoreRecord, 51>& games);

// The player's two records of one game: his game line and his game counters. A missing or
// short box-score file, and a slot outside 1..100, read as zeros.
struct GameBoxLines {
  StatLine Line{};
  ExtraStatRecord Extra{};
};
GameBoxLines ReadGameBoxLines(const World& w, int gameNumber, bool home, int slot);

// Whether a game's figures fit in the player's replayed season (a player who took a traded
// player's slot carries that player's games in the box files).
bool GameFitsSeason(const GameBoxLines& game, const StatLine& season, const PlayerRatingsRecord& counters);

// The category shown first: by the player's real-life line and positions.
LogCategory FirstLogCategory(const PlayerRecord& p, const StatLine& real);

std::string LogHeading(LogCategory category, LogPlace place);
// The line of one game.
std::string GameLogLine(LogCategory category, LogPlace place, const GameBoxLines& game);
// The line of the replayed season (statistics line 2 and the season's counters); the passing
// line's rating is the season's passer rating, given.
std::string SeasonLogLine(LogCategory category, LogPlace place, const StatLine& season,
                          const PlayerRatingsRecord& counters, const PassingSplitsRecord& splits,
                          double passerRating);

// The rating of one game's passing: the four parts held within 0..2.375, to one decimal.
double GamePasserRating(const StatLine& game);

}  // namespace tf
