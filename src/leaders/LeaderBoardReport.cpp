// The leader boards' custom report: the grids of the ticked tabs, each tab redrawn as on the
// screen (without pictures) and then copied cell by cell, several grids side by side on one
// line, into the report work file with the report kind "DATABASE".

#include <utility>

#include "leaders/LeaderBoards.h"
#include "support/Numbers.h"
#include "support/StringEquals.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

constexpr const char* kBoardReportTitle = "Kavrel! RA Zivareda Leader Boards";
// A row count of "All".
constexpr long kAllRows = -1;

}  // namespace

void LeaderBoardsForm::ReportLine() {
  ReportText += PrintLine + "\r\n";
  PrintLine.clear();
}

void LeaderBoardsForm::SetPrintGridWidthAndPrint() {
  const GridControl& g = Grid[GridIndex];
  PrintTx = Trim(g.TextMatrix(PrintRow, PrintCol));
  const std::string heading = UCase(Trim(g.TextMatrix(0, PrintCol)));
  PrintWidthCt = PrintCol == 0 ? 4 : (PrintCol == 1 ? 15 : 5);
  if (IsOneOf(heading, {"RATE", "FG%", "XP%", "GAIN", "C%", "I%", "TD%", "YDS/G", "REC/G", "ATT/G", "NET", "GROSS"}))
    PrintWidthCt = 6;
  if (IsOneOf(heading, {"TD-RUN", "TD-REC"})) PrintWidthCt = 7;
  if (heading == "LG") PrintWidthCt = 4;
  if (IsOneOf(heading, {"G", "TD", "10", "20", "50"})) PrintWidthCt = 3;
  if (g.Cols() < 5 && g.Rows() > 1 && PrintCol == g.Cols() - 1) PrintWidthCt = 7;
  if (PrintRow == 0 && PrintCol == 1) {
    PrintLine += " " + LeftAlign(PrintTx, PrintWidthCt);
  } else if (PrintRow > 0 && PrintCol == 0) {
    PrintLine += RightAlign(PrintTx, PrintWidthCt) + " ";
  } else if (PrintRow > 0 && PrintCol == 1) {
    PrintLine += LeftAlign(PrintTx, PrintWidthCt);
  } else {
    PrintLine += RightAlign(PrintTx, PrintWidthCt);
  }
}

// Writes a band: its grids side by side from their start columns, the heading row and `rows`
// data rows at most (kAllRows: every row).
void LeaderBoardsForm::WriteBand(const std::vector<std::pair<int, long>>& grids, long rows) {
  MaxGridRows = 0;
  for (const auto& [grid, column] : grids) MaxGridRows = std::max(MaxGridRows, Grid[grid].Rows());
  long printRows = MaxGridRows;
  if (rows != kAllRows) printRows = std::min(printRows, 1 + rows);
  for (PrintRow = 0; PrintRow < printRows; ++PrintRow) {
    for (const auto& [grid, column] : grids) {
      GridIndex = grid;
      if (static_cast<long>(PrintLine.size()) < column - 1) PrintLine.resize(static_cast<std::size_t>(column - 1), ' ');
      const GridControl& g = Grid[grid];
      for (PrintCol = 0; PrintCol < g.Cols(); ++PrintCol)
        if (PrintRow <= g.Rows() - 1) SetPrintGridWidthAndPrint();
    }
    ReportLine();
  }
}

void LeaderBoardsForm::PrintBuildLeaderTab() {
  ReportLine();
  const int top = w_.program.BBsetup.LeaderPrimaryCategory;
  const int second = w_.program.BBsetup.LeaderSecondaryCategory;
  const long primary = top >= 10 ? kAllRows : 5L * (top + 1);
  const long secondary = second >= 11 ? kAllRows : 5L * second;
  const bool groups = second != 0;
  // A group of three single-statistic grids from columns 1, 40 and 79, headings of their
  // statistic cleared, and two empty lines after it.
  const auto group = [&](int first) {
    for (int n = first; n <= first + 2; ++n) Grid[n].SetText(0, Grid[n].Cols() - 1, "");
    WriteBand({{first, 1}, {first + 1, 40}, {first + 2, 79}}, secondary);
    ReportLine();
    ReportLine();
  };
  const auto groupsFrom = [&](std::initializer_list<int> firsts) {
    if (!groups) return;
    ReportLine();
    for (int first : firsts) group(first);
  };
  const long c1 = Grid[1].Cols();
  const long c2 = Grid[2].Cols();
  const std::string tab = LeaderBoardTab;
  if (tab == "SNAPSHOT") {
    WriteBand({{1, 1}, {2, 5 * c1 + 13}, {3, 5 * (c1 + c2) + 25}}, primary);
    ReportLine();
    WriteBand({{4, 1}, {7, 40}, {10, 79}}, primary);
    ReportLine();
    WriteBand({{5, 1}, {8, 40}, {11, 79}}, primary);
    ReportLine();
    WriteBand({{6, 1}, {9, 40}, {12, 79}}, primary);
  } else if (tab == "PASSING" || tab == "RUSHING" || tab == "RECEIVING") {
    WriteBand({{1, 1}}, primary);
    groupsFrom({2, 5, 8, 11, 14});
  } else if (tab == "DEFENSE") {
    WriteBand({{1, 1}, {2, 5 * c1 + 11}, {3, 5 * (c1 + c2) + 25}}, primary);
    groupsFrom({4, 7, 10, 13});
  } else if (tab == "RETURNS" || tab == "KICK/PUNT") {
    WriteBand({{1, 1}, {2, 86}}, primary);
    groupsFrom({4, 7});
    WriteBand({{2, 1}}, primary);
    groupsFrom({10, 13});
  } else if (tab == "SCORING") {
    WriteBand({{1, 1}, {2, 86}}, primary);
  } else if (tab == "MISC") {
    // The Misc tab's groups are written whatever the secondary choice ("None": headings only).
    for (int first : {1, 4, 7}) group(first);
  } else if (tab == "MVP") {
    WriteBand({{1, 1}, {2, 5 * c1 + 13}, {3, 5 * (c1 + c2) + 26}}, primary);
  }
  ReportLine();
}

void LeaderBoardsForm::PrintMainBuildLeaderBoardReport() {
  BuildingReport = 1;
  const int savedTab = Tab;
  ReportText.clear();
  PrintLine.clear();
  w_.report.ReportKind = "DATABASE";
  PrintLine = kBoardReportTitle;
  ReportLine();
  for (std::size_t i = 0; i < CustomReportList.Items.size(); ++i) {
    if (!CustomReportList.IsSelected(static_cast<int>(i))) continue;
    SelectTab(static_cast<int>(i));
    SkipDisplay = 0;
    LeaderBoardTab = UCase(kTabCaptions.at(i));
    PrintBuildLeaderTab();
  }
  const std::string path = JoinPath(w_.program.LeagueFolder, kReportWorkFileName);
  w_.report.WorkFilePath = path;
  ReplaceFile(path, std::string_view(ReportText));
  BuildingReport = 0;
  SelectTab(savedTab);
  SkipDisplay = 0;
  LeaderBoardTab = kTabCaptions.at(static_cast<std::size_t>(Tab));
  DisplayLeaders();
  // The report shows under the normal pointer.
  BusyPointer = false;
  w_.services.Reports->StatReportXXX(w_);
  Form_Activate();
}

}  // namespace tf
