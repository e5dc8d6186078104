#pragma once
// The history collection ("Create FBHistory-Collection Season Folder"): the all-players catalog
// turned into one composite career player per real player, stored as the free-agent pool of the
// seasons folder's "FBHistory-Collection-<edition>", with a preview list of every composite.
//
// The catalog is first corrected in place (workbench/CatalogCorrections.h: the fixed rules and
// the name table, colleges ending "St." written " State", the college table's spellings). Careers: each entry not yet used (from 1940 on; a 1982 season only with
// more than 5 games) starts one; every later entry of the same name and college, born within
// two years, not a minor season, joins it; a minor season (few games, little work) after the
// first career's start is used by nobody. A career of 3 seasons or more and 9 games or more in
// all (the start's own games counted) gives a composite: its best-paid seasons weighted (the
// first chosen at most 0.62 + 0.05 per season, the others 1.0 each, the weights adding up to
// at most W), each statistic the weighted sum over W, with positions, team, age, ratings,
// running style and salary derived from them. A composite of a season before 1940 is listed in
// the preview but not written. The pool is one journaled update of the history folder, which
// then becomes the active league.
//
// The maker's tables of named players (statistics fixes, renamings, a few single-player rules)
// are no data of this build: the build runs with them empty (the catalog's corrections can be
// given their own tables).

#include <functional>
#include <string>
#include <vector>

#include "model/World.h"
#include "workbench/CatalogCorrections.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr long kMaxCatalogEntries = 110000;
inline constexpr const char* kHistoryFolderPrefix = "FBHistory-Collection-";
inline constexpr const char* kHistoryPreviewSuffix = " History-Collection PREVIEW.csv";

std::string HistoryFolderName(int editionYear);

// The choice of a career's seasons by their salary values (in list order): the first weight,
// the total W, and each season's weight (0 when not chosen).
struct SeasonChoice {
  double First = 0;
  double Total = 0;
  std::vector<double> Weights;
};
SeasonChoice ChooseCareerSeasons(const std::vector<long>& salaries);

// The composite's team: of the chosen seasons' codes (trimmed, upper case) with their weights,
// the code of the largest total (the first to appear on a tie), with the two New York codes and
// Atlanta's written as the league files have them.
std::string CompositeTeamCode(const std::vector<std::pair<std::string, double>>& codes);

struct HistoryOutcome {
  bool Built = false;
  long Players = 0;     // composites written
  long Composites = 0;  // composites built (the preview's lines)
  std::string Message;
};

// Builds the collection (after the tool's question). `progress` is told the caption of each
// composite as it is built.
HistoryOutcome BuildHistoryCollection(World& w, const WorkbenchFolders& folders,
                                      const std::function<void(const std::string&)>& progress = {},
                                      const CatalogCorrections& corrections = BuiltInCatalogCorrections());

}  // namespace tf
