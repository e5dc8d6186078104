#pragma once
// The fictional-player kit: the name lists, and the generator that fills one player slot with
// an invented player (name, positions, age, build, college, games, blocking and defensive
// ratings by a chosen quality, uniform number, durability, then his receiving rating, running
// style and salary).

#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"

namespace tf {

inline constexpr const char* kFictionCityFile = "KVX-Fiction-City.txt";
inline constexpr const char* kFictionCollegeFile = "KVX-Fiction-College.txt";
inline constexpr const char* kFictionLastFile = "KVX-Fiction-Last.txt";
inline constexpr const char* kFictionFirstFile = "KVX-Fiction-First.txt";
inline constexpr long kFictionCollegeCapacity = 10000;
inline constexpr long kFictionLastCapacity = 30000;
inline constexpr long kFictionFirstCapacity = 20000;
inline constexpr const char* kMissingFictionFiles = "Missing ZVT Fiction Data Files!";

// The kit's state: the name lists read at start-up, the group tables and the generator's
// choices. The program keeps one (ProgramFiction); tests make their own.
struct FictionState {
  std::vector<std::string> FictionCities;  // entries 1..count; [0] unused
  std::vector<std::string> FictionColleges;
  std::vector<std::string> FictionLastNames;
  std::vector<std::string> FictionFirstNames;
  long FictionCityCount = 0;
  long FictionCollegeCount = 0;
  long FictionLastNameCount = 0;
  long FictionFirstNameCount = 0;
  // Typical age, height (inches) and weight (pounds) of position groups 1..12.
  Arr<int, 1, 12> FictionGroupAge{};
  Arr<int, 1, 12> FictionGroupHeight{};
  Arr<int, 1, 12> FictionGroupWeight{};
  std::string FictionPosition = "MIX";  // a position code, or "MIX"
  int FictionQuality = 0;               // 0 minimum value, 1 rookie mix, 2 veteran mix
};

// The program's lists, read once by the main window's start-up.
FictionState& ProgramFiction();

// Sets the group tables and reads the four name lists from the current folder, creating a
// missing list file empty. A list that outgrows its capacity goes on from a random entry
// (RandomUpTo(capacity)) and overwrites earlier names. Throws IoError when a file cannot be
// made or read.
void LoadFictionNameLists(World& w, FictionState& f);

// The position codes the generator knows (besides "MIX").
bool IsFictionPositionCode(std::string_view code);

// Fills player PlayerIndex of side LoopSide (team TeamNumber) with an invented player of
// FictionPosition and FictionQuality. With fewer than 10 last names it says so and changes
// nothing. A "MIX" position draws the player's own position first and leaves FictionPosition
// at it.
void GenerateFictionalPlayer(World& w, FictionState& f);

}  // namespace tf
