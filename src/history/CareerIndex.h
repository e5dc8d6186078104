#pragma once
// The seasons an encyclopedia holds, and its career index: the player-seasons grouped into
// careers, over all teams (kind 1) and per team (kind 2), built from the player file and kept
// in the two career files.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/EncyclopediaRecords.h"
#include "model/MousePointer.h"
#include "model/World.h"

namespace tf {

// The season list: one entry a year 1920..2100 with a player-season, "1985 (1324 Players, 28
// Teams)". Player-seasons count when their games are not 0, their team code is 1..192 and
// their year byte is 50..250; team-seasons when their year is 1920..2100.
struct SeasonsIncluded {
  std::vector<std::string> Years;  // the year entries (the add window's IncludedList)
  // The encyclopedia window's SeasonsIncludedList: the year entries and "Seasons: All " + their
  // count, or the single entry "None"; and the text it shows.
  std::vector<std::string> Entries;
  std::string Text;
};
SeasonsIncluded BuildSeasonsIncludedList(const World& w);

// Lines per kind the index holds.
inline constexpr long kMaxCareerLines = 100000;

struct CareerIndex {
  // CareerLines(kind, k): Lines[kind][k - 1] for kind 1 and 2 (Lines[0] unused).
  std::array<std::vector<CareerRecord>, 3> Lines;
  int CareerKind = 1;
  std::string CareerFileSuffix = "TOT";
  int CareerLinesBuilt = 0;  // 1 once a build made both kinds while the program runs

  long CareerLineCount(int kind) const { return static_cast<long>(Lines[static_cast<std::size_t>(kind)].size()); }
  const CareerRecord& Line(int kind, long k) const { return Lines[static_cast<std::size_t>(kind)].at(static_cast<std::size_t>(k - 1)); }
};

// What the index shows while it works: the progress caption, and the pointer of the window it
// works for (none: nothing shown).
using CareerProgress = std::function<void(const std::string& caption)>;

// Builds both kinds from the player file in file order and writes both career files as one
// update. Draws RandomUpTo(100) for each player-season and kind: on a 1 the progress caption
// " Building career database, please wait.." + the percentage done + " " is shown.
// The hourglass shows while it builds; the normal pointer comes back at its end.
void BuildCareerEnc(World& w, CareerIndex& index, const CareerProgress& progress, MousePointer* pointer = nullptr);

// Makes CareerLines(CareerKind) ready: kind 2 when a team is typed (anyTeam), else 1; reads the
// kind's career file unless a build of this run holds the lines; builds both when the file is
// empty or missing. The hourglass shows while the file is read, and the pointer it had comes
// back after it.
void LoadCareerData(World& w, CareerIndex& index, bool anyTeam, const CareerProgress& progress,
                    MousePointer* pointer = nullptr);

}  // namespace tf
