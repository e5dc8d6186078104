// Historical team-season rates table: rows keyed "NFL <season> <city>" with a rushing
// average, a completion percentage, an interception percentage, a pass average and a sack
// rate (a proportion), split by season into four blocks.
//
// A few rows are kept, the rest filled in as the seasons' figures are checked; every season
// from 1920 to 1932 and 1987 holds zeros, which leave a side as no row would.

#include "reference/TeamSeasonRates.h"

#include <span>
#include <string>
#include <string_view>

namespace tf {
namespace {

struct RateRow {
  std::string_view Key;
  double Rush, Comp, Int, PassAve, Sack;
};

constexpr RateRow kRatesBefore1950[] = {
    {"NFL 1925 Pottsville", 0, 0, 0, 0, 0},
    {"NFL 1933 New York", 3.6, 30.7, 19.8, 13, 0},
    {"NFL 1949 Washington", 4.8, 46.8, 5.7, 14.8, 0.09},
};

// No row of these seasons is known yet.
constexpr std::span<const RateRow> kRates1950To1969{};

// The strike season of 1987 holds every club twice, under its city and with "z-" before it,
// all with zeros.
constexpr RateRow kRates1970To1989[] = {
    {"NFL 1975 Pittsburgh", 4.2, 46.2, 6.8, 10, 0.11},
    {"NFL 1987 Dallas", 0, 0, 0, 0, 0},
    {"NFL 1987 z-Dallas", 0, 0, 0, 0, 0},
};

// The season files of 2006 spell the New York club with a blank before "(N)"; its figures are
// the decade's typical ones.
constexpr RateRow kRatesFrom1990[] = {
    {"NFL 2006 Dallas", 3.9, 58.9, 3.5, 11.6, 0.07},
    {"NFL 2006 New York (N)", 4.1, 59.2, 3.1, 10.6, 0.07},
};

// The first row whose key equals HistoryKey exactly sets the five rates of the side.
void LookUpRates(World& w, std::span<const RateRow> block) {
  const std::string& key = w.scratch.HistoryKey;
  for (const RateRow& row : block) {
    if (row.Key != key) continue;
    Side& side = w.CurrentSide();
    side.rRush = row.Rush;
    side.rComp = row.Comp;
    side.rInt = row.Int;
    side.rPassAve = row.PassAve;
    side.rSack = row.Sack;
    return;
  }
}

}  // namespace

void SetTeamRatesBefore1950(World& w) { LookUpRates(w, kRatesBefore1950); }
void SetTeamRates1950To1969(World& w) { LookUpRates(w, kRates1950To1969); }
void SetTeamRates1970To1989(World& w) { LookUpRates(w, kRates1970To1989); }
void SetTeamRatesFrom1990(World& w) { LookUpRates(w, kRatesFrom1990); }

void ApplyHistoryCorrections(World& w) {
  const TeamRecord& header = w.CurrentSide().SideTeamHeader;
  const int season = header.SeasonYear;
  w.scratch.HistoryKey = "NFL " + std::to_string(season) + " " + header.City.Get();
  if (season < 1950) {
    SetTeamRatesBefore1950(w);
  } else if (season < 1970) {
    SetTeamRates1950To1969(w);
  } else if (season >= 1990) {
    SetTeamRatesFrom1990(w);
  } else {
    SetTeamRates1970To1989(w);
  }
}

void SetTeamSeasonRatesAtLoad(World& w) {
  if (w.CurrentSide().SideTeamHeader.TeamKind.Get() == "P") ApplyHistoryCorrections(w);
}

}  // namespace tf
