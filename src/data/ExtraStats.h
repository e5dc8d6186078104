#pragma once
// STAT2000: the split statistics of teams whose roster file is in the older three-record
// layout, which has no splits records. Thirty 250-byte records per team, 232 bytes used,
// each holding the replayed-season splits of one player of the team.

#include <cstddef>

#include "model/World.h"

namespace tf {

inline constexpr std::string_view kExtraStatFileName = "STAT2000";
constexpr std::size_t kExtraStatRecordLength = 250;
constexpr int kExtraStatRecordsPerTeam = 30;

// Record (team - 1) * 30 + k of STAT2000, team 1..192, k 1..30.
long ExtraStatRecordNumber(int team, int k);

// Whether every cell of the fourteen split arrays lies within the load-time limits.
bool ExtraStatSplitsInRange(const ExtraStatRecord& rec);
// Sets the fourteen split arrays to 0.
void ClearExtraStatSplits(ExtraStatRecord& rec);
// Copies the fourteen split arrays into the splits records (completions widened).
void CopyExtraStatSplits(const ExtraStatRecord& rec, PassingSplitsRecord& passing, RushReceiveSplitsRecord& rushReceive);

// Reads the STAT2000 records of TeamNumber into line 2 of the ExtraStatLines of LoopSide and
// copies them into the replayed-season splits of every slot of the side. A record counts
// when its side byte is 1..2, its slot 1..100 and the side's team has played; a record with
// a value outside the limits gives the player zero splits. Line 2 of the side's
// ExtraStatLines is cleared first, so a slot without a record of this team gets zero splits
// rather than those of a team loaded into the side before.
void LoadExtraStatLines(World& w);

}  // namespace tf
