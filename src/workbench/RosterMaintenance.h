#pragma once
// The workbench's roster maintenance of the active league, each over every team in use (a city
// name), loaded into side 1, changed in all 100 roster slots and saved:
// - every age a year on ("Add One Year To Everyone's Age");
// - the real won, lost and tied counts and every game range cleared ("Clear Real
//   Won\Loss\Tie Player First\Last"; the next load reads a cleared range as 1 to 99);
// - the draft data removed and every game range reset to 1..99 ("Remove Player Draft Info and
//   Game Range").
// Each runs as one journaled update of the league's files, and says nothing.

#include <functional>

#include "model/World.h"

namespace tf {

// Runs `change` on side 1 holding each team in use (loaded, changed, saved), the whole run one
// journaled update of the league's files: a failure leaves them as they were, and the tables
// in memory follow them again.
void ForEachTeamJournaled(World& w, const std::function<void(Side&)>& change);

void AddOneYearToAge(World& w);
void ClearRealRecordsAndGameRanges(World& w);
void RemoveDraftDataAndGameRanges(World& w);
// One slot's draft data removed and its game range reset to 1..99 (valid).
void ResetDraftDataAndGameRange(PlayerUsageRecord& usage);

}  // namespace tf
