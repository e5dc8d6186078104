#pragma once
// Repairs of a team's header and settings at load: the stadium of a college team, the
// abbreviation and colours of the pro franchises by season, the time zone, one spelling of
// the cities two teams share; and the pieces of the league-wide restyling from the colour
// file "FbHistoricalColors.txt".
//
// The load-time steps work on the side LoopSide and the team TeamNumber; the loader decides
// when each runs and keeps the marker bytes (see each step).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"

namespace tf {

// RGB value as the records store it: R + 256 G + 65536 B.
constexpr long Rgb(long r, long g, long b) { return r + 256 * g + 65536 * b; }

// The park number of a college team from its college's stadium: the last park whose name
// (trimmed, upper case) equals the stadium's. No stadium for the college, or no such park:
// no change. The loader runs it for a "C" team of a season after 1998 whose park is below 2.
void SetCollegeStadium(World& w);

// Abbreviation and the five colours of a pro franchise by city and season. Does nothing for
// a college team or while TeamMoveInProgress is 1. The loader stores marker 22 afterwards.
void SetTeamAbbreviation(World& w);

// Time zone (0 Eastern .. 3 Pacific) of the team's slot from its city or college name,
// stored in TeamMisc. The loader stores marker 99 before.
void SetTeamTimeZone(World& w);

// One spelling for the cities two teams share: stores marker 11, respells the header's
// city, puts it in CityNames and saves the CITY file (not during an exhibition game).
void NormalizeTeamCity(World& w);

// The stadium a college's team plays in, by the college's name ("" when not listed); the
// season of the rules decides between the old and the new stadium of two colleges.
std::string CollegeStadiumName(std::string_view college, int rulesReferenceYear);

// The time zone a city or college name gives.
int TimeZoneOfName(std::string_view name);

// ---- the colour file -----------------------------------------------------------------------

inline constexpr const char* kHistoricalColorsFileName = "FbHistoricalColors.txt";
constexpr std::size_t kMaxHistoricalColorRecords = 100;

// One record of the colour file: a team name, a season range and five colours, in the
// file's order (home background, home foreground, road background, road foreground, third).
struct HistoricalColorRecord {
  std::string Name;
  long FirstSeason = 0;
  long LastSeason = 0;
  std::array<long, 15> Components{};  // five R, G, B triples
};

// Reads the colour file of the current folder (creating it empty when missing). A file
// shorter than 500 bytes shows "Unable to locate FbHistoricalColors.txt in " and the
// program folder, and gives nothing. At most the first 100 records are kept.
std::optional<std::vector<HistoricalColorRecord>> ReadHistoricalColors(World& w);

// The record for a team's city and season: the last record whose name (upper case) is the
// city (upper case) and whose range holds the season; failing that, the last one under the
// city's second key. Null when none.
const HistoricalColorRecord* FindHistoricalColor(const std::vector<HistoricalColorRecord>& records,
                                                 std::string_view city, long season);

// Writes the record's five colours into the team's settings record.
void ApplyHistoricalColor(TeamMiscRecord& misc, const HistoricalColorRecord& record);

// The closing message: the count followed by " teams found and updated!".
std::string HistoricalColorsDoneMessage(long count);

}  // namespace tf
