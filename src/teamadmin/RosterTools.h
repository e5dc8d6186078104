#pragma once
// The league tools' roster, lineup, coach, salary, team set-up and photo-name tools. Each
// applies one change to every team in use through the all-teams loop (load into side 1,
// change, save): "batch" tools save with the lineups stored in the players' records, the
// others with the side's lineup tables. They show nothing; the league tools window asks,
// runs them in its order and tells.

#include <string>

#include "model/World.h"

namespace tf {

// Every player slot's inactive code 0 (active).
void RESETACTIVE(World& w);
// The players of each team inactive (99), then the computer general manager's game-day choice
// brings the active count to the league's game-day limit as far as the roster allows.
void SetAllRostersActivePlayers(World& w);
// The players' 20 game-day status bytes 0.
void ClearGameDayStatus(World& w);
// The players' usage baselines and coaching settings from their real-life statistics.
void ResetUsage(World& w);
void EraseDepthCharts(World& w);
void ResetDepthCharts(World& w);
void ResetAllTeamLineups(World& w);
void ResetAutofill(World& w);
// Every player slot's games-available range 0 to 0 (every week).
void ClearGamesAvailable(World& w);
// A default computer game plan for every team.
void RESETCOACHES(World& w);
// Every player slot's salary from his season, then every free agent's.
void ResetSalary(World& w);
// Every team's logo named from its abbreviation or city ("<name>.jpg").
void AssignGenericLogos(World& w);

// The team set-up tools of one run, applied to every team in the order given.
struct TeamSetupChoices {
  bool ClearPreviousTeams = false;
  std::string TeamKind;   // "P", "D", "C"; empty: unchanged
  int Caliber = -1;       // 0 standard, 1 lower level (pro teams only); -1 unchanged
  int SeasonYear = 0;     // 1900.. ; 0 unchanged
  int GeneralManager = -1;  // 0 human, 1 computer; -1 unchanged
};
void ApplyTeamSetup(World& w, const TeamSetupChoices& choices);

// The photo name of a player from his "Last,First" name, in one of the four orders.
enum class PhotoNameOrder { LastFirst, FirstLast, CommaLastFirst, CommaFirstLast };
std::string DefaultPhotoName(const std::string& lastCommaFirst, PhotoNameOrder order, const std::string& extension);
// Every player slot's photo name so built (cut or padded to 30 characters).
void ResetPhotoNames(World& w, PhotoNameOrder order, const std::string& extension);

}  // namespace tf
