#pragma once
// The team reports' text writers. Each writes one report of the team loaded into side 1 (its
// players those whose team byte is TeamNumber) to the open report text, with print-statement
// semantics; none opens, closes or refuses anything: the team reports window (and the league
// web site) set the kind, apply the refusals and add the empty line after each.

#include <string>
#include <vector>

#include "model/World.h"
#include "support/ReportWriter.h"

namespace tf {

// The team title of side 1: a blank and the trimmed city when the city begins with a season
// year, else the season year, a blank and the trimmed city.
std::string TeamReportTitle(const World& w);

// The team statistics sheet: the replayed season's totals of the team and its opponents, with
// the window's game list (one line a game) beside them.
void PrintTeamStats(World& w, ReportWriter& out, const std::vector<std::string>& gameLines);

// The roster and salary reports.
void RosterPrint(World& w, ReportWriter& out);
void SALARYREPORT(World& w, ReportWriter& out);

// The analyses: quarterbacks, receivers and runners by split (replay line; they leave
// StatLineMode at 2), the offence of the real-life season, the lineups' formation strengths,
// the depth charts, the blocking and penalty lists (line StatLineMode) and the defensive
// analysis' title.
void QBANALYSISREPORT(World& w, ReportWriter& out);
void RecANALYSISREPORT(World& w, ReportWriter& out);
void RunAnalysisReport(World& w, ReportWriter& out);
void OffenseAnalysisReport(World& w, ReportWriter& out);
void FormationAnalysisReport(World& w, ReportWriter& out);
void OffenseDepthReport(World& w, ReportWriter& out);
void DefenseDepthReport(World& w, ReportWriter& out);
void BlockingReport(World& w, ReportWriter& out);
void PenaltyReport(World& w, ReportWriter& out);
void DefenseAnalysisReport(World& w, ReportWriter& out);

// The players of the team on side 1 in roster-slot order whose blocking counters (bad runs,
// big holes, sacks allowed) or penalties are nonzero on line StatLineMode; empty for the
// real-life line, which keeps no such counters.
std::vector<int> BlockingSheetPlayers(const World& w);
std::vector<int> PenaltySheetPlayers(const World& w);

}  // namespace tf
