#pragma once
// Opening the active league folder: slot names, team headers and settings of every slot,
// the short team titles, the main window's hidden team-statistics grids, the conversion of
// old team and free-agent files, and the division names.

#include "model/World.h"

namespace tf {

inline constexpr int kDivisions = 18;
inline constexpr const char* kDivisionFileName = "DIVISION";

// The division of a team slot (1..192): slots 1..8 division 1, 9..16 4, 17..24 2, 25..32 5,
// 33..40 3, 41..48 6, then blocks of 12 from 49..60 (7) up to 181..192 (18).
int DivisionOfSlot(int slot);

// Opens the league of LeagueFolder. Does nothing while a game is in progress. First puts
// back a game's end that a crash interrupted (RecoverLeagueFolder); a league whose journal
// cannot be put back is told and loads nothing. A league folder that cannot be read asks
// whether to create it ("Missing League Folder!") and loads nothing else. While the league is busy (LeagueBusy) only the slot names, headers and titles
// are read. Otherwise fills the grids, LeagueTeamCount, LeagueCommonYear and DraftTeamShare,
// reads every used slot's settings record (defaulting the general-manager settings once),
// brings teams whose players are not rated in the current way to the current layout (load
// and save) and re-rates a free-agent pool that needs it. Ends with GameInProgress "N";
// side 1 then holds the last used slot's header. Throws IoError when a file of the league
// cannot be written.
void LoadLeague(World& w);

// Writes CityNames 1..192 (right-trimmed, padded to 15) as the records of CITY.
void SaveCityNames(World& w);

// TeamTitles of every slot with a city name: the header's city, a season-and-city text cut
// at 15 characters completed, padded or cut to 18 characters.
void BuildTeamTitles(World& w);

// Reads DivisionNames 1..18 from DIVISION in the league folder; a missing file gets the
// default names. The file is rewritten with the 18 names, one per line. Errors leave the
// names read so far and are not reported.
void LoadDivisionNames(World& w);

// Replaces DIVISION with the 18 names (temporary file and rename); errors are ignored and
// leave the old file as it was.
void SaveDivisionNames(World& w);

}  // namespace tf
