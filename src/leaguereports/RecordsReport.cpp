// The record book as text: every individual and team category with its best single-game and
// single-season marks, one line a rank, each with holder, team, value and date.

#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

constexpr long kGameRecordsLastSeason = 100;  // a category's season record is entry + 100
constexpr long kFewestGame = 291;
constexpr long kFewestGameLast = 298;
constexpr long kFewestStoredFrom = 9999;

// Blanks in front of a value so that values 0..9999 written in number form end in one column.
std::string RecordValueLead(long v) {
  if (v <= 9) return "   ";
  if (v < 100) return "  ";
  if (v < 1000) return " ";
  return "";
}

std::string RecordValueText(long v) { return RecordValueLead(v) + Str(v) + " "; }

// A team category's value: nothing after the lead for 0 and for the "fewest" marks' 9999.
std::string TeamRecordValueText(long v) {
  if (v == 0 || v == kFewestStoredFrom) return RecordValueLead(v);
  return RecordValueText(v);
}

bool GroupEnd(long category, std::initializer_list<long> ends) {
  for (const long e : ends)
    if (e == category) return true;
  return false;
}

}  // namespace

void BuildRecords(World& w, int ranks) {
  LoadRecords(w);
  const League& league = w.league;
  const auto holder = [](const LeagueRecordEntry& e) { return LeftAlign(e.RecordHolder.GetRightTrimmed(), 10); };
  ReportWriter out;
  out.Print({"Individual Records"});
  out.EndLine();
  out.Print({Tab{25}, "GAME", Tab{59}, "SEASON", Space(25)});
  for (long e = 1; e <= kGameRecordsLastSeason; ++e) {
    if (Trim(league.RecordCategoryNames[e]).empty()) continue;
    for (int r = 1; r <= ranks; ++r) {
      const LeagueRecordEntry& game = league.RecordsTable[r][e];
      const LeagueRecordEntry& season = league.RecordsTable[r][e + kGameRecordsLastSeason];
      if (r == 1) out.PrintOn({league.RecordCategoryNames[e]});
      out.Print({Tab{25}, holder(game) + " " + LeftAlign(game.RecordTeam.GetRightTrimmed(), 3), Tab{39},
                 RecordValueText(game.RecordValue), Tab{47}, Trim(game.RecordDate.Get()) + " ", Tab{59},
                 holder(season) + " " + LeftAlign(season.RecordTeam.GetRightTrimmed(), 3), Tab{79},
                 RecordValueText(season.RecordValue), Tab{86}, Trim(season.RecordDate.Get())});
    }
    if (GroupEnd(e, {6, 9, 13, 22, 31, 36, 40, 47, 51, 59, 63})) out.EndLine();
    if (ranks == kRecordsTopFive) out.EndLine();
  }
  out.EndLine();
  out.Print({"Team Records"});
  out.EndLine();
  out.Print({"GAME", Tab{59}, "SEASON", Space(15)});
  for (long e = 201; e <= 299; ++e) {
    if (Trim(league.RecordCategoryNames[e]).empty()) continue;
    const bool fewest = e >= kFewestGame && e <= kFewestGameLast;
    const auto value = [fewest](const LeagueRecordEntry& entry) {
      const long stored = entry.RecordValue;
      return fewest ? kFewestStoredFrom - stored : stored;
    };
    for (int r = 1; r <= ranks; ++r) {
      const LeagueRecordEntry& game = league.RecordsTable[r][e];
      const LeagueRecordEntry& season = league.RecordsTable[r][e + kGameRecordsLastSeason];
      if (r == 1) out.PrintOn({league.RecordCategoryNames[e]});
      out.Print({Tab{25}, holder(game) + " " + Space(3), Tab{39}, TeamRecordValueText(value(game)), Tab{47},
                 Trim(game.RecordDate.Get()) + " ", Tab{59}, holder(season) + " " + Space(3), Tab{79},
                 TeamRecordValueText(value(season)), Tab{86}, Trim(season.RecordDate.Get())});
    }
    if (GroupEnd(e, {238, 285})) out.EndLine();
    if (ranks == kRecordsTopFive) out.EndLine();
  }
  w.report.WorkFilePath = ReportFilePath(w);
  out.SaveTo(w.report.WorkFilePath);
  ReturnToProgramFolder(w);
}

}  // namespace tf
