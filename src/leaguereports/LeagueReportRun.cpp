// The main window's league reports by their menu captions: the report is written to the work
// file and shown through the report display.

#include <map>

#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// Runs one builder after emptying the report file; shows what it wrote.
bool Show(World& w, bool written) {
  // The result says that the command was recognised, not that a report appeared: it is true also
  // when the builder wrote nothing or there is no report display. RunLeagueReport passes it on.
  if (written && w.services.Reports != nullptr) w.services.Reports->StatReportXXX(w);
  return true;
}

bool ShowRecords(World& w, bool league, int ranks) {
  // BuildRecords reads the book from RecordsFolder, so the folder must be set before the call. It
  // keeps this value afterwards.
  w.league.RecordsFolder = league ? w.program.LeagueFolder : AllTimeRecordsFolder(w);
  BuildRecords(w, ranks);
  // Set here because BuildRecords leaves the kind alone, and the display would otherwise find that
  // of an earlier report.
  w.report.ReportKind = "RECORDS";
  return Show(w, true);
}

}  // namespace

bool RunLeagueReport(World& w, const std::string& path) {
  using Builder = void (*)(World&);
  // Only builders that return nothing, and so cannot refuse, belong in this table. The injury and
  // salary reports return a bool that Show needs, so they are handled one by one below.
  static const std::map<std::string, Builder> kAlwaysWritten = {
      {"Power Rankings", BuildPowerRankings},          {"Directory", BuildDirectory},
      {"Opponents Records", BuildOpponentsRecords},    {"Strength Of Victory Rankings", BuildStrengthOfVictory},
      {"Head-To-Head Results", BuildHeadToHead},       {"Record In Common Games", BuildCommonGames}};
  if (const auto it = kAlwaysWritten.find(path); it != kAlwaysWritten.end()) {
    it->second(w);
    return Show(w, true);
  }
  if (path == "Standings") {
    ReplaceFile(ReportFilePath(w), std::string_view());
    BuildStandings(w);
    return Show(w, true);
  }
  if (path == "Salary Cap") return Show(w, BuildSalaryCap(w));
  if (path == "Injuries/Current Injuries") return Show(w, BuildInjuryList(w, false));
  if (path == "Injuries/All Injuries") return Show(w, BuildInjuryList(w, true));
  if (path == "Injuries/Injury History") return Show(w, BuildInjuryHistory(w));
  if (path == "Records/League/Top 1") return ShowRecords(w, true, kRecordsTopOne);
  if (path == "Records/League/Top 5") return ShowRecords(w, true, kRecordsTopFive);
  if (path == "Records/All-Time/Top 1") return ShowRecords(w, false, kRecordsTopOne);
  if (path == "Records/All-Time/Top 5") return ShowRecords(w, false, kRecordsTopFive);
  // Captions must match exactly, including case and slashes; anything else runs nothing.
  return false;
}

}  // namespace tf
