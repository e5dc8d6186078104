#pragma once
// The text of the league statistics check, from its totals and the engine's counters.

#include "devtools/CalibrationTallies.h"
#include "devtools/LeagueStatTotals.h"
#include "model/World.h"
#include "support/ReportWriter.h"

namespace tf {

// The report, line by line. Reads the era tables (the league run share of the last team's
// season year) and the defensive formation names of w. Totals the report guards against
// dividing by zero are guarded on its own copy.
ReportWriter WriteLeagueStatReport(const World& w, LeagueStatTotals t, const CalibrationTallies& k);

}  // namespace tf
