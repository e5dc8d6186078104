/*
 * Turns one team's play-call counters into three column files and merges them line by line into a
 * single report. WriteTendencyReport takes the team and the stat line from the world and passes
 * the same line index to the three column writers, which save a file apiece. ReadColumn then
 * brings the files back as equally long lists, which are printed side by side, saved, and read
 * once more into ReportLines. The columns have to be on disk before they are read. The run-calling
 * step may also change the team's record, because it corrects grid cells in place.
 */
#include "data/TendencyReport.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Folders.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/SeqFile.h"
#include "support/TextLines.h"

namespace tf {
namespace {

// The longest labels printed here, such as "Basic Blitz", have 11 characters, so a figure starting
// at column 12 follows them directly; it ends at column 18, or at 21 on a formation line, before
// the second column at 29.
constexpr long kLabelTab = 12;
constexpr long kFormationTab = 15;
constexpr long kFigureWidth = 7;
// The longest column, the offence, has 42 lines. Lines past 50 would be missing from the merged
// report.
constexpr std::size_t kColumnLines = 50;
constexpr long kSecondColumn = 29;
constexpr long kThirdColumn = 53;
constexpr int kSeasonLine = 2;
constexpr int kOffenseFormations = 13;
constexpr int kDefenseFormations = 16;
constexpr int kGridDowns = 3;
constexpr int kGridBuckets = 5;
constexpr int kLargestGridCell = 999;

// part as a percentage of whole; a whole below 1 counts as 1.
double Share(double part, double whole) { return part / std::max(whole, 1.0) * 100; }

std::string Figure(double percent) { return PadLeft(Format(percent, "##0.0"), kFigureWidth); }

void PrintShare(ReportWriter& out, std::string_view label, double part, double whole) {
  out.Print({label, Tab{kLabelTab}, Figure(Share(part, whole))});
}

// The heading, one line per formation and a blank line. A formation's figure is the share of
// the plays of the stored play-call history run from it; the current game's calls reach the
// history only when the game ends, so its report shows the formation names alone.
template <typename History>
void PrintFormations(ReportWriter& out, std::string_view heading, const Arr<std::string, 1, 16>& names, int count,
                     const History& history, int statLine) {
  out.Print({heading});
  // One array serves both sides of the ball: 17 elements let formations 1 to 16 index it directly,
  // and the offence uses 1 to 13.
  std::array<long, kDefenseFormations + 1> used{};
  long plays = 0;
  for (const ScoutingEntry& e : history.Entries) {
    if (e.IsFree()) break;
    ++plays;
    // The play is already counted here, so one with a formation number out of range enlarges the
    // divisor without adding to a line, and the shares then add up to less than 100.
    if (e.EntryFormation >= 1 && e.EntryFormation <= count) ++used[e.EntryFormation];
  }
  for (int f = 1; f <= count; ++f) {
    const std::string figure = statLine == kSeasonLine ? Figure(Share(used[f], plays)) : std::string();
    out.Print({names[f], Tab{kFormationTab}, figure});
  }
  out.EndLine();
}

void WriteOffense(const World& w, const TeamMiscRecord& m, int team, int line, const std::string& path) {
  const double runs = m.TeamRunCalls[line];
  const double passes = m.TeamPassCalls[line];
  ReportWriter out;
  PrintFormations(out, "Offense", w.program.Formations.OffenseFormationNames, kOffenseFormations,
                  w.league.OffenseScouting[team], line);
  out.Print({"Rushing"});
  // Kinds as the counters number them: Dive, Draw, Trap, Off Tackle, Sweep, Pitch or Quick, other.
  static constexpr std::pair<const char*, int> kRunLines[] = {{"Dive", 1},  {"Draw", 2},  {"Off Tkl", 4}, {"Trap", 3},
                                                              {"Sweep", 5}, {"Pitch", 6}, {"Misc", 7}};
  // The pair carries the counter's number, so the printing order can differ from it: Off Tkl reads
  // counter 4 before Trap reads 3.
  for (const auto& [label, kind] : kRunLines) PrintShare(out, label, m.TeamRunKindCalls[line][kind], runs);
  out.EndLine();
  out.EndLine();
  out.Print({"Pass Plays"});
  static constexpr const char* kLengths[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  // Lengths and routes are two separate breakdowns of the same passes, so both blocks divide by
  // the full pass count.
  for (int k = 1; k <= 6; ++k) PrintShare(out, kLengths[k - 1], m.TeamPassKindCalls[line][k], passes);
  out.EndLine();
  static constexpr const char* kRoutes[] = {"Cross", "Out", "Slant", "Hitch", "Fly", "Misc"};
  for (int k = 1; k <= 6; ++k) PrintShare(out, kRoutes[k - 1], m.TeamPassRouteCalls[line][k], passes);
  out.Print({"Offense"});
  PrintShare(out, "Run%", runs, runs + passes);
  PrintShare(out, "Pass%", passes, runs + passes);
  out.SaveTo(path);
}

// A counter of the down-and-distance grids, set to 0 in the record when out of range.
double GridCell(I16& cell) {
  if (cell > kLargestGridCell || cell < 0) cell = 0;
  return cell;
}

void WriteRunCalling(TeamMiscRecord& m, int line, const std::string& path) {
  static constexpr const char* kDowns[] = {"1st ", "2nd ", "3rd "};
  static constexpr const char* kBuckets[] = {"(0-1)", "(2-4)", "(5-8)", "(9-13)", "(14+)"};
  ReportWriter out;
  out.Print({"Run Calling%"});
  for (int d = 1; d <= kGridDowns; ++d) {
    for (int k = 1; k <= kGridBuckets; ++k) {
      // The grid is stored bucket by bucket with the downs side by side: 2nd down at 5-8 yards is
      // (3 - 1) * 3 + 2 = 8, and the cells run from 1 to 15.
      const long cell = (k - 1) * kGridDowns + d;
      const double runs = GridCell(m.CounterGridA[line][cell]);
      const double passes = GridCell(m.CounterGridB[line][cell]);
      PrintShare(out, std::string(kDowns[d - 1]) + kBuckets[k - 1], runs, runs + passes);
    }
    out.EndLine();
  }
  const double runs = m.TeamRunCalls[line];
  // Without runs this block is left out and the column is shorter; ReadColumn fills it up again.
  if (runs > 0) {
    const double left = m.RunsLeftRight[line][1];
    const double right = m.RunsLeftRight[line][2];
    out.EndLine();
    out.EndLine();
    // Inside runs are worked out as the remainder: of 50 runs with 15 left and 10 right, 25
    // remain, which prints 50.0.
    PrintShare(out, "Run Inside", runs - left - right, runs);
    PrintShare(out, "Run Left", left, runs);
    PrintShare(out, "Run Right", right, runs);
  }
  out.SaveTo(path);
}

void WriteDefense(const World& w, const TeamMiscRecord& m, int team, int line, const std::string& path) {
  ReportWriter out;
  PrintFormations(out, "Defense", w.program.Formations.DefenseFormationNames, kDefenseFormations,
                  w.league.DefenseScouting[team], line);
  out.Print({"Defense"});
  const std::pair<const char*, double> calls[] = {
      {"Basic", m.BasicDefenseCalls[line]},      {"Run", m.RunDefenseCalls[line]},
      {"Pass", m.PassDefenseCalls[line]},        {"Prevent", m.PreventDefenseCalls[line]},
      {"Goal Line", m.GoalLineDefenseCalls[line]}, {"Basic Blitz", m.BasicBlitzCalls[line]},
      {"Run Blitz", m.RunBlitzCalls[line]},      {"Pass Blitz", m.PassBlitzCalls[line]},
  };
  double allCalls = 0;
  // The first five rows of the table make up the divisor, so their position matters. The three
  // blitz rows are measured against the same sum without being part of it: 15 basic blitzes in 100
  // calls print 15.0.
  for (int k = 0; k < 5; ++k) allCalls += calls[k].second;
  for (const auto& [label, count] : calls) PrintShare(out, label, count, allCalls);
  out.EndLine();
  // Coverages: Man, Zone, Short, Normal, Deep.
  auto coverage = [&](int k) -> double { return m.CounterPairs[k][line]; };
  // This sum divides the depth and style rows below as well. CounterPairs takes the counter first
  // and the stat line second, the reverse of DefenseCallsByKind.
  const double manAndZone = coverage(1) + coverage(2);
  out.Print({"Coverage"});
  PrintShare(out, "Man", coverage(1), manAndZone);
  PrintShare(out, "Zone", coverage(2), manAndZone);
  out.EndLine();
  out.EndLine();
  PrintShare(out, "Short", coverage(3), manAndZone);
  PrintShare(out, "Normal", coverage(4), manAndZone);
  PrintShare(out, "Deep", coverage(5), manAndZone);
  out.EndLine();
  PrintShare(out, "Line Slants", m.DefenseCallsByKind[line][1], manAndZone);
  PrintShare(out, "Aggress", m.DefenseCallsByKind[line][2], manAndZone);
  PrintShare(out, "Conserv", m.DefenseCallsByKind[line][3], manAndZone);
  out.SaveTo(path);
}

// The items of a column file, one a line, up to the column's length.
std::vector<std::string> ReadColumn(const std::string& path) {
  SeqReader in = SeqReader::FromFile(path);
  std::vector<std::string> items;
  while (items.size() < kColumnLines && !in.AtEnd()) items.push_back(in.ReadItem());
  // Short columns are padded with empty strings, so the merging loop can index 50 rows in each
  // list without a check.
  items.resize(kColumnLines);
  return items;
}

// Every line of a text file, without its line end (CR LF, CR or LF).
std::vector<std::string> ReadLines(const std::string& path) {
  // The view points into bytes, which must stay alive until TextLines has returned its own
  // strings.
  const auto bytes = ReadWholeFile(path);
  return TextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

void WriteTendencyReport(World& w) {
  const int line = w.scratch.StatLineMode;
  const Side& side = w.CurrentSide();
  const int team = side.SideTeamNumber;
  TeamMiscRecord& misc = w.league.TeamMisc[team];

  const std::string offensePath = InCurrentFolder(w, kOffenseTendencyFileName);
  const std::string runCallingPath = InCurrentFolder(w, kRunCallingTendencyFileName);
  const std::string defensePath = InCurrentFolder(w, kDefenseTendencyFileName);
  WriteOffense(w, misc, team, line, offensePath);
  WriteRunCalling(misc, line, runCallingPath);
  WriteDefense(w, misc, team, line, defensePath);

  const std::vector<std::string> columns[] = {ReadColumn(offensePath), ReadColumn(runCallingPath),
                                              ReadColumn(defensePath)};
  ReportWriter report;
  report.Print({side.SideTeamHeader.City.Get() + " Scouting Report"});
  report.EndLine();
  for (std::size_t i = 0; i < kColumnLines; ++i)
    report.Print({columns[0][i], Tab{kSecondColumn}, columns[1][i], Tab{kThirdColumn}, columns[2][i]});
  const std::string reportPath = InLeagueFolder(w, kReportWorkFileName);
  report.SaveTo(reportPath);

  w.report.ReportLines = ReadLines(reportPath);
}

}  // namespace tf
