#pragma once
// A game is recorded once. Whatever way it ends (played through, left and taken up again,
// zoomed, autoplayed), the end of a game first asks whether the league already holds it, and
// the saved-game list and the resume command leave out and refuse a saved game of a game that
// the league already holds.
//
// A game is known by what the league keeps of it:
//   - a scheduled game by its schedule record: played ("P") with the same two teams;
//   - a playoff bracket game by its bracket slot: a winner set for the same two teams;
//   - any game of which a saved game exists by its own identity, made when the game is
//     prepared (GameState::GameIdentity) and kept in every saved game of it: the end of such a
//     game adds the identity to the league's list of recorded games (kRecordedGamesFile), so an
//     exhibition or an unscheduled game taken up again from an older saved game is known too.
// Every read goes through the files as they stand, so inside the journal of a game's end it
// sees what that journal (and a season's group of games around it) has staged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// The league's list of the identities of recorded games that had saved games: 8 bytes each,
// little-endian, appended at the end of each such game.
inline constexpr std::string_view kRecordedGamesFile = "FbGamesRecorded";

// What the end of a game that the league holds already tells the person.
inline constexpr const char* kGameAlreadyRecordedText =
    "This game has already been recorded. Its result, box score and film stay as they were recorded.";
inline constexpr const char* kGameAlreadyRecordedTitle = "Game Already Recorded";

struct GameRecordKey {
  std::string Kind;            // "E" exhibition, "L" league
  bool Scheduled = false;
  long SkedGameIndex = 0;
  bool Playoff = false;
  int PlayoffGameNumber = 0;   // 1..15 a bracket game
  int Visitor = 0;
  int Home = 0;
  std::uint64_t Identity = 0;  // 0: none known
};

// A new game's identity, from the moment, the games made before it in this run, the two teams,
// the kind of game and the random source as the game is prepared (read, not drawn from: the
// game plays the same whatever its identity); never 0.
std::uint64_t NewGameIdentity(const World& w);

// The game in the sides now.
GameRecordKey CurrentGameKey(const World& w);
// The game a saved game (".HAL" of the league folder) holds; nothing when it cannot be read.
std::optional<GameRecordKey> SavedGameKey(const World& w, const std::string& halName);

// True when the league already holds the game.
bool GameAlreadyRecorded(World& w, const GameRecordKey& key);
// A saved game that is not to be taken up again: its game is recorded, or it was saved with the
// fourth quarter's clock run out.
bool SavedGameFinished(World& w, const std::string& halName);

// After the game's writes, in the same journal: a game with a saved game adds its identity to
// the league's list.
void NoteGameRecorded(const World& w);

}  // namespace tf
