#pragma once
// The team-level steps of the team loader, in the order LoadTeam runs them. Each works on
// team w.scratch.TeamNumber (1..192) in side w.scratch.LoopSide: H is the side's team header,
// M the team's settings record (TeamMisc), G its game plan (GamePlans). "The team's players"
// are the slots whose PlayerTeam is the team number. Out-of-range values are repaired
// silently; one-time defaults run under their marker bytes and reach the files with the next
// save of the team.
//
// The steps that keep built-in lists of named players, stadiums or pictures take the list
// as an argument whose default is the program's own list.

#include <span>
#include <string_view>

#include "model/World.h"

namespace tf {

// ---- Built-in lists -------------------------------------------------------------------

// A player of a listed team-season whose short-yardage and breakaway ratings are fixed.
struct NamedRatingsFix {
  std::string_view FullName;  // trimmed, as the player record holds it
  int ShortYardage;
  int Breakaway;
};

// The players of the "Nevada" team of 2010 whose running ratings are fixed.
extern const std::span<const NamedRatingsFix> kNevada2010RatingsFixes;
// The kicker of the "Boston College" team of 2010 whose real-life kicking line is fixed.
extern const std::span<const std::string_view> kBostonCollege2010Kickers;
// Defenders known for blocking kicks: "GIVEN SURNAME" in upper case.
extern const std::span<const std::string_view> kKickBlockerNames;
// Former stadiums of New York whose teams now play in the last "Giants" park.
extern const std::span<const std::string_view> kNewYorkFormerStadiums;
// Old logo pictures (upper case) that give way to "NewEngland2.jpg".
extern const std::span<const std::string_view> kOldNewEnglandLogos;

// ---- Steps ----------------------------------------------------------------------------

// Empties the side for the team about to be loaded: every player table, name, lineup, flag
// and special-teams assignment of the side; SideTeamNumber, SideCoachType and the extra-point
// kicker are kept.
void ClearSideForLoad(World& w);

// Reads H from TEAMS and checks it (CheckTeamRecord); a college team of a season after 1998
// without a park of its own (park number below 2) gets its college's stadium.
void ReadTeamHeader(World& w);

// H's abbreviation with a character of "/\*!@?#=" becomes the first three characters of its
// city; implausible passing and sack yards are cleared; a coach name holding a slash is blanked.
void RepairHeaderTexts(World& w);

// Reads the team's play-call histories and M.
void ReadTeamSettingsAndHistories(World& w);

// M's league caliber, once: 1 for a pro team before 1985 in a league folder named for a
// lower-level league, else 0.
void DefaultLeagueCaliber(World& w);
// Implausible real-life won-lost records and points are cleared.
void CheckRealLifeRecord(World& w);
// Alternative abbreviations and streak once; season year copy; third colour.
void UpkeepSettingsRecord(World& w);
// Touchdown music once.
void DefaultTouchdownMusic(World& w);
// Colour pairs beyond the palette become white on black; conference records above 20 clear.
void CheckTeamColours(World& w);
// A logo that is no picture file becomes the city's ".jpg".
void CheckLogoFile(World& w);
// Turnovers, season year, power total and won-lost record of H.
void CheckHeaderTotals(World& w);
// The park number takes the header's old one-byte form, once.
void TakeOverOldParkNumber(World& w);

// A college team's plan marker: the usage baselines of its players are derived again, once.
void ClearCollegeUsageBaselines(World& w);
// PlayerGameHighs of slots 1..100 from FbGameData; records never initialised, or of a player
// without replayed games, start empty with their marker set.
void ReadGameHighs(World& w);

// Stadiums renumbered in the parks file, carried over once.
void RenumberParks(World& w);
// Before the old colour numbers are converted, every slot's salary is cleared (and derived
// again later in the load).
void ClearSalariesBeforeColourConversion(World& w);
// Schedule strength and penalty frequency within their scales.
void CheckScheduleStrengthAndPenaltyFrequency(World& w);
// The old colour numbers become the four RGB colours and the generic helmet logo, once.
void ConvertOldColours(World& w);
// TeamPassAttempts: the line-1 pass attempts of the team's players.
void SumTeamPassAttempts(World& w);
// Writes G to the game plan file.
void WriteGamePlanAtLoad(World& w);

// Old logo names are replaced; a missing or generic logo is chosen once through the picture
// choice; the oldest generic helmet becomes the current one.
void RepairLogo(World& w, std::span<const std::string_view> oldLogos = kOldNewEnglandLogos);
// The abbreviation and colours of the franchise by city and season, once.
void SetTeamAbbreviationOnce(World& w);
// The red-zone and fumbles-lost counters are cleared when implausible or before any game.
void CheckRedZoneCounters(World& w);
// Fixed ratings and kicking lines of named players of two team-seasons.
void ApplyTeamSeasonCorrections(World& w, std::span<const NamedRatingsFix> nevada = kNevada2010RatingsFixes,
                                std::span<const std::string_view> bostonKickers = kBostonCollege2010Kickers);
// InjuredListText: surnames of the team's players out injured (unless a game is resumed).
void SetInjuredList(World& w);
// First, last and display names of slots 1..100 from their full names.
void SplitPlayerNames(World& w);
// Penalty ratings of the team's players of 2013 and times sacked of the 1955 passers from the
// built-in tables.
void ApplyNameKeyedCorrections(World& w);
// Nicknames of the team's players from FBNicknames; a record the built-in table has not been
// applied to takes the table's nickname (the file keeps its marker until the next save).
void ReadNicknames(World& w);
// Alternate-reality factors of the team's players from FBAlternate; a player without replayed
// games gets new ones when the league plays alternate reality.
void ReadAlternateReality(World& w);
// The plan's PlayoffUsageMarker as the load keeps it (77 college, 99 other teams); true when
// the role classes are to be recomputed.
bool RedoUsageClassMarker(World& w);
// H's park number within 1..3000 and two former stadiums mapped to their successors.
void CheckHomePark(World& w, std::span<const std::string_view> newYorkFormer = kNewYorkFormerStadiums);
// BlockingDefender and BlockingDefenderCount of the side.
void MarkKickBlockers(World& w, std::span<const std::string_view> names = kKickBlockerNames);
// The plan's team font once.
void DefaultTeamFont(World& w);
// "Last, First" names (outside a game) become "Last,First" from the split names.
void RejoinCommaNames(World& w);
// Time zone once; Canadian teams get the other anthem, once; the city's spelling is
// normalised once.
void SettleTimeZoneAnthemAndCity(World& w);

}  // namespace tf
