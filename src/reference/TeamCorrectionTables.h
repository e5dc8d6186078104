#pragma once
// Built-in tables behind the team corrections: the franchise looks by city and season.

#include <string_view>

namespace tf {

// An abbreviation (empty: the team keeps its own) and five RGB colours.
struct FranchiseLook {
  std::string_view Abbreviation;
  long HomeFore, HomeBack, RoadFore, RoadBack, Third;
};

struct FranchiseMatch {
  bool CityListed = false;                // the city has rows in the table
  const FranchiseLook* Look = nullptr;    // the row for the season, if any
  std::string_view GapAbbreviation;       // without a row: the city's own ("" keeps it)
};

// The first row of the franchise table for the city (exact) and season.
FranchiseMatch FindFranchise(std::string_view city, long season);

}  // namespace tf
