#pragma once
// The exported game file (.XBX): a league member's played game as one file, so that another
// copy of the same league can post it. The file is the game's box-score file byte for byte,
// its block of lists and texts (record 15 of 10000 bytes) written back so that the file holds
// at least 150000 bytes, and the game's film from byte 300600, one 900-byte play record each.
//
// A received file is outside input: ReadGameFile reads only a regular file of its own, checks
// its length and every count and name of record 15 before any of it is used, and hands back
// the parts the import writes (film, injury notes); the box part is read by the box-score
// reader and checked again, field by field, by the import.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BoxRecords.h"
#include "model/World.h"

namespace tf {

inline constexpr std::uint64_t kGameFileShortest = 60000;
// A box file with its situation records and a whole film stays far below this; a longer
// file is no game file and is refused before it is read.
inline constexpr std::uint64_t kGameFileLongest = 2'000'000;
inline constexpr std::size_t kGameFileBlockLength = 10000;  // record 15, the block of lists and texts
inline constexpr long kGameFileBlockRecord = 15;
inline constexpr std::size_t kGameFilmRecordLength = 900;
inline constexpr long kGameFileFilmBase = 334;       // film record k at record 334 + k
inline constexpr long kOlderGameFileFilmBase = 255;  // files of earlier editions: record 255 + k
inline constexpr std::uint64_t kOlderGameFileLongest = 299'999;
inline constexpr int kGameFileMostFilmRecords = 500;
inline constexpr int kGameFileMostInjuryNotes = 30;

// "Export Prefix" text, league name, date (mm-dd-yyyy), week and score line into the file
// name. The league part keeps at most 20 of the league name's characters, leaving out blanks
// and ? / \ | @ $ # & * . !; every character a bare file name cannot hold here (a separator,
// a drive colon, a control character) becomes "-", so the name always stays inside the
// export folder.
std::string GameFileLeaguePart(std::string_view leagueName);
std::string GameFileName(std::string_view prefix, std::string_view leagueName, std::string_view date, int week,
                         std::string_view scoreLine);

// The exported file's bytes: the box file's bytes with its record 15 written back (so the file
// holds at least 150000 bytes) and the film's records from record 335 of 900 bytes (a last
// partial record of fewer than 90 bytes is no play).
std::vector<std::uint8_t> GameFileBytes(std::vector<std::uint8_t> box, const std::vector<std::uint8_t>& film);

// Writes game `game` (its box file "BOX<game>.BOX" of the league folder and the film it
// names) as an exported game file into `folder`, replacing a file of that name through a
// temporary file. Returns the file's name (as the disk names it, in UTF-8). Throws IoError when a file cannot be read or
// written; nothing is left half-written.
std::string WriteGameFile(World& w, long game, const std::string& folder, const std::string& prefix,
                          const std::string& date);

// What the import takes from a received file before the box part is loaded.
struct ReceivedGame {
  std::uint64_t Length = 0;
  std::string FilmFileName;          // trimmed; "" for none
  bool HasFilm = false;              // the name ends in "FLM" (any case)
  int FilmRecordCount = 0;           // at most 500
  std::vector<std::uint8_t> Film;    // FilmRecordCount records of 900 bytes, when HasFilm
  std::vector<std::string> InjuryNotes;  // at most 30, each 70 characters as stored
  std::array<BoxTeamRecord, 2> Teams{};  // records 2 and 3: the visitor's and the home team's
  BoxHeaderRecord Head{};                // record 4
};

// Reads and checks a received game file. nullopt when it is no game file this league can
// read: not a regular file of its own, shorter than 60000 bytes or longer than the longest,
// a negative film count, a film name that is not a bare file name, or a film shorter than
// its count. Counts above their stores (film 500, injury notes 30) are cut to them.
std::optional<ReceivedGame> ReadGameFile(const std::string& path);

}  // namespace tf
