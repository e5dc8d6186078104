#pragma once
// The team files of the league folder, one record per team number 1..192: the header
// (TEAMS), the settings record (TEAMMISC), the slot names (CITY), the coach record
// (FbCoaches), the game plan (FbGamePlan) and the play-call histories (FbScoutOffense,
// FbScoutDefense). Records are written at the file's full record length with the unused
// part as zeros. A record past the end of a file, or of a missing file, reads as zeros.
// Errors of the file system are thrown as IoError; a team number outside 1..192 is a fault.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

struct TeamFile {
  const char* Name;
  std::size_t RecordLength;
};

inline constexpr TeamFile kTeamsFile{"TEAMS", 420};
inline constexpr TeamFile kTeamMiscFile{"TEAMMISC", 1000};
inline constexpr TeamFile kCityFile{"CITY", 15};
inline constexpr TeamFile kCoachesFile{"FbCoaches", 2500};
// Also spelled "FbGameplan"; names in the league folder match without regard to case.
inline constexpr TeamFile kGamePlanFile{"FbGamePlan", 10000};
inline constexpr TeamFile kScoutOffenseFile{"FbScoutOffense", 30000};
inline constexpr TeamFile kScoutDefenseFile{"FbScoutDefense", 30000};

// Faults unless team is 1..192.
void CheckTeamNumber(int team);

TeamRecord ReadTeamRecord(const World& w, int team);
void WriteTeamRecord(const World& w, int team, const TeamRecord& rec);

TeamMiscRecord ReadTeamMiscRecord(const World& w, int team);
// The record as the TEAMMISC file of another league folder holds it; none when that folder has
// no such file.
std::optional<TeamMiscRecord> ReadTeamMiscRecordIn(std::string_view folder, int team);
void WriteTeamMiscRecord(const World& w, int team, const TeamMiscRecord& rec);

// A team slot (1..192) is in use when its loaded city name is not blank.
bool IsUsedSlot(const World& w, int slot);

// The slot's city name, right-trimmed; blank for a free slot.
std::string ReadCityName(const World& w, int team);
void WriteCityName(const World& w, int team, std::string_view name);

// A coach record of an older file that still holds its password in the clear comes back
// converted (the hash stored, the clear text blanked); written, a record never holds it.
CoachRecord ReadCoachRecord(const World& w, int team);
void WriteCoachRecord(const World& w, int team, const CoachRecord& rec);

GamePlanRecord ReadGamePlan(const World& w, int team);
void WriteGamePlan(const World& w, int team, const GamePlanRecord& rec);

void ReadOffenseScouting(const World& w, int team, OffenseScoutingRecord& rec);
void WriteOffenseScouting(const World& w, int team, const OffenseScoutingRecord& rec);
void ReadDefenseScouting(const World& w, int team, DefenseScoutingRecord& rec);
void WriteDefenseScouting(const World& w, int team, const DefenseScoutingRecord& rec);

// Every team slot 1..192 at once (the league's reads); entry 193 is left as it is.
void ReadAllTeamRecords(const World& w, Arr<TeamRecord, 1, kMaxTeams>& headers);
void ReadAllTeamMiscRecords(const World& w, Arr<TeamMiscRecord, 1, kTransferSlot>& misc);
void ReadAllCityNames(const World& w, Arr<std::string, 1, kTransferSlot>& names);
void WriteAllCityNames(const World& w, const Arr<std::string, 1, kTransferSlot>& names);

}  // namespace tf
