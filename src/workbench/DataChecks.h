#pragma once
// The workbench's reviews of a freshly built season. They read the active league and change
// nothing in it.
// - SuspiciousDataReport: the players whose build, uniform number or surname look wrong for
//   their position ("Suspicious List:"), a block a team, written to the league folder's report
//   file and shown in the report viewer.
// - PrintStarterLists: every team's backs, receivers, linemen and defenders by games started and
//   played (0 to 20 each), one printed document a team.
// - WritePossibleCombinedPlayers: "PossibleCombo.txt" of the workbench's developer folder, a
//   line for each two entries of one 20-character name on teams 1..80.

#include <string>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr const char* kPossibleComboFileName = "PossibleCombo.txt";

// Whether the surname is one of the common surnames that are always listed.
bool IsCommonSurname(const std::string& surname);

// Writes the report, sets ReportKind "DATA" and shows it; returns its text.
std::string SuspiciousDataReport(World& w);
void PrintStarterLists(World& w);
// The page of the team side holds.
std::string StarterListPage(const Side& side);
// Returns the file's text.
std::string WritePossibleCombinedPlayers(World& w, const WorkbenchFolders& folders);

}  // namespace tf
