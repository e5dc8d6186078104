#pragma once
// The league statistics check: a calibration report that sets the league's real-life season
// lines beside the replayed ones, as per-game rates, shares and averages, with the play
// engine's calibration counters and a few team totals of the stored season. It writes the
// league folder's report work file for the report viewer.
//
// The hidden main-window button that runs it belongs to the main window. The check runs only on
// a machine that has the developer's folder (the workbench's folder setting).

#include "devtools/LeagueStatTotals.h"
#include "model/World.h"

namespace tf {

// Runs the check: counts the games in SCORES and, when the developer's folder is missing, ends
// there, silently, with nothing written or shown (false). Else it loads every team in use into
// side 1 twice (the team pass and the player pass), writes the report to the work file with an
// empty ReportKind, keeps its lines in ReportLines and shows it through the report display
// (true). Leaves side 1 on the last team and the current folder on the program folder. Throws
// IoError when a file cannot be read or the report cannot be written.
bool LeagueStatCheck(World& w);

// The steps, for the check and its tests.

// Games in the league's SCORES: Int(length / 80 + 0.5); a missing file has none.
double CountScoreGames(const World& w);
// Twice the schedule's played games ("P"), over the games LoadSchedule read.
double PlayedTeamGames(const World& w);
// The team totals of the team held by side 1 (slot `team`): season games, internet wins,
// first downs, third downs and the scouting histories' calls.
void AddTeamPassTotals(const World& w, int team, LeagueStatTotals& t);
// The penalties and first downs of side 1's team, and the lines of every player of that team.
void AddPlayerPassTotals(const World& w, int team, LeagueStatTotals& t);
// The totals made of others once every team is counted (ball handlings).
void FinishTotals(LeagueStatTotals& t);

}  // namespace tf
