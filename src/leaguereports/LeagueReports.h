#pragma once
// The league reports of the main window's Reports menu, each written as text to the league
// folder's report work file and shown through the report display (services.Reports):
//
//   "Standings"                                   BuildStandings           "STANDINGS"
//   "Records/League|All-Time/Top 1|Top 5"         BuildRecords             "RECORDS"
//   "Opponents Records", "Strength Of Victory Rankings", "Head-To-Head Results",
//   "Record In Common Games"                      the tie-break tables     ""
//   "Injuries/Current Injuries|All Injuries"      the injury list          "INJURIES"
//   "Injuries/Injury History"                     the injury history       "LEAGUE"
//   "Salary Cap"                                  the salary-cap report    "SALARY"
//   "Power Rankings"                              the power rankings       "POWER"
//   "Directory"                                   the league directory     "DIRECTORY"
//
// The builders are plain procedures on the World; RunLeagueReport runs one by the command's
// caption path (the main window's ProcId::LeagueReport).

#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

// Whether a team slot is in use: its city name, trimmed, is not empty.
bool OccupiedSlot(const World& w, int slot);

// The standings of every division with records, the clinch mark and the internet columns when
// any team has internet games. Writes the report file (replacing it), sets ReportKind
// "STANDINGS". In a playoff folder the figures are those of the league folder the playoffs were
// made from, found by its name; LeagueFolder is the playoff folder again afterwards.
void BuildStandings(World& w);

// The record book of RecordsFolder with `ranks` marks a category (1 or 5 from the menus, 3 on
// the web site). Writes the report file; does not set ReportKind.
void BuildRecords(World& w, int ranks);
inline constexpr int kRecordsTopOne = 1;
inline constexpr int kRecordsTopFive = 5;
inline constexpr int kRecordsWebsite = 3;

// The tie-break tables; each sets ReportKind "".
void BuildOpponentsRecords(World& w);
void BuildStrengthOfVictory(World& w);
void BuildHeadToHead(World& w);
void BuildCommonGames(World& w);

// The injury list ("All Injuries" with the history after it), the history alone, the salary
// cap, the power rankings and the directory. Each writes the report file and sets its kind;
// false when the report is not written (the history after an exhibition, the salary cap while
// real statistics are hidden).
bool BuildInjuryList(World& w, bool allInjuries);
bool BuildInjuryHistory(World& w);
bool BuildSalaryCap(World& w);
void BuildPowerRankings(World& w);
void BuildDirectory(World& w);

// The quoted entries of the league's injury history file (made empty when missing).
std::vector<std::string> ReadInjuryHistory(World& w);

// Runs the report named by its caption path and shows it. False for a path no report has.
bool RunLeagueReport(World& w, const std::string& path);

}  // namespace tf
