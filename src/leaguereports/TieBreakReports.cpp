// The figures standings tie-breaks look at: the combined record of each team's opponents and of
// the opponents it beat (strength of victory), a cross table of head-to-head victories and a
// cross table of each team's record against the opponents it shares with another team.

#include <algorithm>
#include <functional>
#include <vector>

#include "data/Folders.h"
#include "game/loading/LoadTeam.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "season/ScoreLines.h"
#include "season/Standings.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// The season record as the team file states it, not as counted from score lines. The abbreviation
// is padded to three characters so that it can open a table row.
struct SeasonTeam {
  long Won = 0;
  long Lost = 0;
  long Tied = 0;
  std::string Abbreviation;
};

// Every occupied team loaded into side 1 in turn: its season record and abbreviation.
Arr<SeasonTeam, 1, kMaxTeams> LoadSeasonTeams(World& w) {
  Arr<SeasonTeam, 1, kMaxTeams> teams{};
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (!OccupiedSlot(w, slot)) continue;
    // Each pass replaces the team in side 1, so what is needed is copied out at once. Afterwards
    // side 1 holds the last occupied team, not the one it held before the call.
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = slot;
    w.scratch.TeamNumber = slot;
    LoadTeam(w);
    const TeamRecord& h = w.sides[1].SideTeamHeader;
    teams[slot] = {h.Wins, h.Losses, h.Ties, LeftAlign(h.Abbreviation.GetRightTrimmed(), 3)};
  }
  return teams;
}

// Score lines carry slot numbers that are used directly as array indexes, so a line with either
// number out of range has to be dropped before any lookup.
bool BothSlots(const GameScoreRecord& line) {
  return line.ScoreTeam >= 1 && line.ScoreTeam <= kMaxTeams && line.ScoreOpponent >= 1 && line.ScoreOpponent <= kMaxTeams;
}

// The percentage tables: the opponents' combined record of every counted line of each team.
void WritePercentages(World& w, const char* title, bool winsOnly) {
  w.program.MainWindowHourglass = true;
  const Arr<SeasonTeam, 1, kMaxTeams> teams = LoadSeasonTeams(w);
  const std::vector<GameScoreRecord> lines = ReadScoreLines(w);
  Arr<long, 1, kMaxTeams> rounded{};
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (!OccupiedSlot(w, t)) continue;
    double won = 0, lost = 0, tied = 0;
    for (const GameScoreRecord& line : lines) {
      if (line.ScoreTeam != t || !BothSlots(line)) continue;
      // Strength of victory takes only opponents that were beaten; a tie does not count as a
      // victory.
      if (winsOnly && !(line.ScoreTeamPoints > line.ScoreOpponentPoints)) continue;
      // The opponent's whole season record is added once for each line, so an opponent met twice
      // weighs double. Opponents at 10-4-0 and 7-6-1 add up to 17-10-1, which gives 17.5/28 =
      // .625.
      const SeasonTeam& o = teams[line.ScoreOpponent];
      won += o.Won;
      lost += o.Lost;
      tied += o.Tied;
    }
    const double n = won + lost + tied;
    const double share = n > 0 ? (won + tied / 2) / n : 0;
    // Kept as whole thousandths, 0 to 1000, so that the printing loop can compare for equality. A
    // team with no counted line gets 0 and is still listed.
    rounded[t] = static_cast<long>(Int(1000 * share + 0.5));
  }
  ReportWriter out;
  out.Print({title});
  out.EndLine();
  // Counting down through every possible value does the sorting: the highest percentage comes
  // first, and equal teams follow in slot order.
  for (long value = 1000; value >= 0; --value)
    for (int t = 1; t <= kMaxTeams; ++t)
      if (OccupiedSlot(w, t) && rounded[t] == value)
        out.Print({w.league.CityNames[t], Tab{20}, Format(value / 1000.0, "#.##0")});
  out.SaveTo(ReportFilePath(w));
  w.report.ReportKind = "";
  w.program.MainWindowHourglass = false;
  ReturnToProgramFolder(w);
}

// The two groups of four divisions follow the order in which the standings print them; all other
// divisions share group 3.
int HeadToHeadGroup(int slot) {
  const int d = SlotDivision(slot);
  if (d == 1 || d == 2 || d == 3 || d == 7) return 1;
  if (d == 4 || d == 5 || d == 6 || d == 8) return 2;
  return 3;
}

// Splits group 3 into single divisions. Their numbers start above 8, so they cannot collide with
// groups 1 and 2.
int CommonGamesGroup(int slot) {
  const int g = HeadToHeadGroup(slot);
  return g == 3 ? SlotDivision(slot) : g;
}

// A cross table for every present row group and column group: the heading of the column
// group's abbreviations, then one row per team of the row group; two blanks at each change of
// division; an empty line after the last team of each division (no further slot of it among
// the next `gap` slot numbers).
void WriteCrossTables(World& w, ReportWriter& out, const Arr<SeasonTeam, 1, kMaxTeams>& teams, int (*group)(int),
                      long width, long gap, const std::function<std::string(int, int)>& cell) {
  std::vector<int> groups;
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (OccupiedSlot(w, slot) && std::find(groups.begin(), groups.end(), group(slot)) == groups.end())
      groups.push_back(group(slot));
  std::sort(groups.begin(), groups.end());
  const auto members = [&w, group](int g) {
    std::vector<int> slots;
    for (int slot = 1; slot <= kMaxTeams; ++slot)
      if (OccupiedSlot(w, slot) && group(slot) == g) slots.push_back(slot);
    return slots;
  };
  // Every group is paired with every group, itself included and in both directions: groups 1 and 2
  // give four tables. The mirrored table is needed because a cell tells only the row team's side.
  for (const int g : groups) {
    for (const int h : groups) {
      const std::vector<int> columns = members(h);
      out.EndLine();
      std::string heading;
      // -1 matches no division, so the first column gets its two blanks as well. Rows start the
      // same way, which keeps them under the heading.
      int previous = -1;
      for (const int c : columns) {
        if (SlotDivision(c) != previous) heading += "  ";
        previous = SlotDivision(c);
        heading += RightAlign(Trim(teams[c].Abbreviation), width);
      }
      out.Print({Tab{4}, heading});
      for (const int r : members(g)) {
        std::string row = teams[r].Abbreviation;
        previous = -1;
        for (const int c : columns) {
          if (SlotDivision(c) != previous) row += "  ";
          previous = SlotDivision(c);
          // The text from `cell` must be exactly `width` characters, since nothing here pads it
          // and the heading is aligned to that width.
          row += cell(r, c);
        }
        out.Print({row});
        bool more = false;
        // The look-ahead stops at kMaxTeams. For the last slot the loop does not run at all, so
        // `more` stays false and the empty line is written.
        for (int next = r + 1; next <= std::min<int>(r + static_cast<int>(gap), kMaxTeams) && !more; ++next)
          more = SlotDivision(next) == SlotDivision(r);
        if (!more) out.EndLine();
      }
    }
  }
}

}  // namespace

void BuildOpponentsRecords(World& w) { WritePercentages(w, "Opponents Records", false); }

void BuildStrengthOfVictory(World& w) { WritePercentages(w, "Strength Of Victory Percentage", true); }

void BuildHeadToHead(World& w) {
  w.program.MainWindowHourglass = true;
  const Arr<SeasonTeam, 1, kMaxTeams> teams = LoadSeasonTeams(w);
  // A square table in one vector, with one extra row and column so that slot numbers index it
  // without subtracting 1; index 0 stays unused.
  std::vector<long> wins(static_cast<std::size_t>(kMaxTeams + 1) * (kMaxTeams + 1), 0);
  const auto at = [](int a, int b) { return static_cast<std::size_t>(a) * (kMaxTeams + 1) + static_cast<std::size_t>(b); };
  // A tie adds to neither team. The row is the winner and the column the beaten team, so a team's
  // losses to another stand in the mirrored cell.
  for (const GameScoreRecord& line : ReadScoreLines(w))
    if (BothSlots(line) && line.ScoreTeamPoints > line.ScoreOpponentPoints) wins[at(line.ScoreTeam, line.ScoreOpponent)] += 1;
  ReportWriter out;
  out.Print({"Head-To-Head Victories By Opponent"});
  WriteCrossTables(w, out, teams, HeadToHeadGroup, 4, 11, [&](int r, int c) {
    return c == r ? std::string("   -") : RightAlign(std::to_string(wins[at(r, c)]), 4);
  });
  out.SaveTo(ReportFilePath(w));
  w.report.ReportKind = "";
  w.program.MainWindowHourglass = false;
  ReturnToProgramFolder(w);
}

void BuildCommonGames(World& w) {
  w.program.MainWindowHourglass = true;
  const Arr<SeasonTeam, 1, kMaxTeams> teams = LoadSeasonTeams(w);
  struct Results {
    long Won = 0;
    long Lost = 0;
    long Tied = 0;
    // Tells "never met" from a record without wins: 0-1-0 counts as played.
    bool Played() const { return Won + Lost + Tied > 0; }
  };
  std::vector<Results> results(static_cast<std::size_t>(kMaxTeams + 1) * (kMaxTeams + 1));
  const auto at = [](int a, int b) { return static_cast<std::size_t>(a) * (kMaxTeams + 1) + static_cast<std::size_t>(b); };
  for (const GameScoreRecord& line : ReadScoreLines(w)) {
    if (!BothSlots(line)) continue;
    // Results are booked only for the team named first in the line, so its opponent's side has to
    // come from a line of its own.
    Results& r = results[at(line.ScoreTeam, line.ScoreOpponent)];
    if (line.ScoreTeamPoints > line.ScoreOpponentPoints) ++r.Won;
    else if (line.ScoreTeamPoints < line.ScoreOpponentPoints) ++r.Lost;
    else ++r.Tied;
  }
  std::vector<int> occupied;
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (OccupiedSlot(w, slot)) occupied.push_back(slot);
  ReportWriter out;
  out.Print({"Record In Common Games"});
  WriteCrossTables(w, out, teams, CommonGamesGroup, 6, 12, [&](int r, int c) {
    if (c == r) return std::string("     -");
    Results sum;
    // Adds the row team's results against each opponent both teams have met. If the row team beat
    // X twice and lost to Y, and the column team met only X, the cell reads 2-0. The two teams'
    // own meetings drop out as long as no line pairs a team with itself.
    for (const int o : occupied) {
      const Results& rv = results[at(r, o)];
      if (!rv.Played() || !results[at(c, o)].Played()) continue;
      sum.Won += rv.Won;
      sum.Lost += rv.Lost;
      sum.Tied += rv.Tied;
    }
    // With no shared opponent the cell shows a dash, because 0-0 would look like a record.
    if (!sum.Played()) return std::string("     -");
    std::string text = std::to_string(sum.Won) + "-" + std::to_string(sum.Lost);
    // Ties are written only when there are any, so 3-1 stays short and 10-4-1 just fills the six
    // characters.
    if (sum.Tied != 0) text += "-" + std::to_string(sum.Tied);
    return RightAlign(text, 6);
  });
  out.SaveTo(ReportFilePath(w));
  w.report.ReportKind = "";
  w.program.MainWindowHourglass = false;
  ReturnToProgramFolder(w);
}

}  // namespace tf
