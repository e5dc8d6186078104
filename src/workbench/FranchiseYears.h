#pragma once
// The franchise-year correction: in the franchise league folder (one team a franchise, its
// players drawn from many seasons) every franchise player becomes his best-paid season with that
// franchise in the all-players catalog. The franchise cities are first written as the catalog
// placement knows them; every catalog city must then place on a franchise (or be one of the
// cities without a franchise); then each player named in his franchise's catalog seasons takes
// the season of the highest salary (1982 and 1987, the strike seasons, never count; the first of
// equal salaries wins). A player found nowhere is listed in the report file.
//
// No control runs it: it is a workbench routine kept for the developer. An unplaceable catalog
// city stops it with its message; the city fixes made before stay. The city fixes and the
// players are each one journaled update.

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr long kFranchiseCatalogMaxEntries = 100000;
inline constexpr int kFranchiseSeasonYear = 2017;

// A franchise team's own city (trimmed) as the correction writes it.
std::string FixedFranchiseCity(const std::string& city);

// A catalog city placed on a franchise city, for a catalog line's year and league. `teamCities`
// are the trimmed cities of the franchise slots.
struct PlacedCatalogCity {
  std::string City;
  bool Accepted = false;  // accepted as it stands, or a city without a franchise
};
PlacedCatalogCity PlaceCatalogCity(const std::string& catalogCity, int year, const std::string& league,
                                   const std::vector<std::string>& teamCities);

// A franchise player's total defence from his extra record's ratings.
int FranchiseTotalDefence(const PlayerExtraRecord& x);

struct FranchiseYearsOutcome {
  bool Done = false;
  std::string Message;  // why nothing (more) changed; empty after a "No" or when done
  long Missing = 0;     // players listed in the report file
};

// The whole routine with its question. `progress` is told "Creating: <city>" for each team.
FranchiseYearsOutcome CorrectFranchisePlayerAndTeamYears(World& w, const WorkbenchFolders& folders,
                                                         const std::function<void(const std::string&)>& progress = {});

}  // namespace tf
