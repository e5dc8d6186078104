// The small league-wide lists: the injured players of every team and the league's injury
// history, the salary cap with each team's payroll, the power rankings and the directory of the
// teams' owners.

#include <algorithm>
#include <vector>

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadTeam.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/SeqFile.h"

namespace tf {

namespace {

constexpr const char* kInjuryHistoryFile = "FBInjuryHistory.txt";
// The injury list gets a blank line after every tenth player, up to and including the 200th; past
// that it runs on without breaks.
constexpr long kInjuryGroupSize = 10;
constexpr long kLastInjuryGroupBreak = 200;

// Loads a team into side 1, replacing whatever was there. Callers must take what they need from
// w.sides[1] before the next call, and the last team loaded stays there when the report ends.
void LoadIntoSideOne(World& w, int slot) {
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = slot;
  w.scratch.TeamNumber = slot;
  LoadTeam(w);
}

// Shared ending of the builders here: saves the text under the report path, records that path and
// the kind for the display, and goes back to the program folder.
void SaveReport(World& w, const ReportWriter& out, const char* kind) {
  w.report.WorkFilePath = ReportFilePath(w);
  out.SaveTo(w.report.WorkFilePath);
  w.report.ReportKind = kind;
  ReturnToProgramFolder(w);
}

// The injury history after the list or alone.
void WriteHistory(World& w, ReportWriter& out, bool afterList) {
  const std::vector<std::string> entries = ReadInjuryHistory(w);
  if (afterList) out.EndLine();
  out.Print({"League Injury History"});
  if (afterList) out.EndLine();
  for (const std::string& entry : entries) out.Print({entry});
}

// The report letter counts only for an injury of exactly one game; a letter other than d, p or q
// reads as out. Longer ones show the number in two places, so 3 gives " 3 weeks" and 12 gives "12
// weeks".
std::string InjuryLength(const World& w, int slot) {
  const PlayerRecord& p = w.sides[1].Players[slot];
  if (p.InjuryGames == 1) {
    const std::string letter = w.sides[1].PlayerRatings[slot].InjuryReportLetter.Get();
    if (letter == "d") return " 1 week (doubtful)";
    if (letter == "p") return " 1 week (probable)";
    if (letter == "q") return " 1 week (questionable)";
    return " 1 week (out)";
  }
  return RightAlign(std::to_string(p.InjuryGames.Get()), 2) + " weeks";
}

std::string Thousands(double v) { return Format(v, "#,###,##0"); }

}  // namespace

std::vector<std::string> ReadInjuryHistory(World& w) {
  const std::string path = InLeagueFolder(w, kInjuryHistoryFile);
  // Opened for adding and closed, so that the history exists from here on.
  AppendToFile(path, std::string_view());
  SeqReader in = SeqReader::FromFile(path);
  std::vector<std::string> entries;
  while (!in.AtEnd()) entries.push_back(in.ReadItem());
  // Besides being returned, the entries replace the World's ReportLines.
  w.report.ReportLines = entries;
  return entries;
}

bool BuildInjuryList(World& w, bool allInjuries) {
  w.game.GameInProgress = "N";
  w.program.MainWindowHourglass = true;
  ReportWriter out;
  out.Print({"Injury Report"});
  out.EndLine();
  if (allInjuries) {
    out.Print({"Current Injuries"});
    out.EndLine();
  }
  long count = 0;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!OccupiedSlot(w, team)) continue;
    LoadIntoSideOne(w, team);
    const Side& s = w.sides[1];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const PlayerRecord& p = s.Players[slot];
      if (p.InjuryGames == 0) continue;
      ++count;
      // The outer Trim removes the blanks left by empty positions. A player with only "QB" first
      // gives "QB" and two blanks, then "QB", then nine characters, which keeps the next column in
      // line.
      const std::string positions =
          LeftAlign(Trim(Trim(p.OffPosition.Get()) + " " + Trim(p.DefPosition.Get()) + " " + Trim(p.StPosition.Get())), 9);
      out.PrintOn({RTrim(p.FullName.Get()) + "-" + s.SideTeamHeader.Abbreviation.Get(), Tab{25}, positions + " ",
                   InjuryLength(w, slot)});
      // Type 0 has no name to look up, so the line ends after the length.
      if (p.InjuryType != 0) {
        std::string name = w.program.Formations.InjuryNames[p.InjuryType];
        if (!name.empty()) name = UCase(name.substr(0, 1)) + name.substr(1);
        out.PrintOn({Tab{59}, name});
      }
      out.EndLine();
      // The count runs on across teams, so a break can fall in the middle of one team's players.
      if (count % kInjuryGroupSize == 0 && count <= kLastInjuryGroupBreak) out.EndLine();
    }
  }
  if (allInjuries) WriteHistory(w, out, true);
  SaveReport(w, out, "INJURIES");
  w.program.MainWindowHourglass = false;
  return true;
}

bool BuildInjuryHistory(World& w) {
  if (w.game.GameKind == "E") return false;
  ReportWriter out;
  WriteHistory(w, out, false);
  SaveReport(w, out, "LEAGUE");
  return true;
}

bool BuildSalaryCap(World& w) {
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (rules.HideRealStats == 1) {
    w.services.Prompt->Tell("Not Available When Hiding Stats!", "Not Available When Hiding Stats!");
    return false;
  }
  // Chooses both the figure and its unit. Salary is kept in thousands and printed with ",000"
  // added; PlayerValue is summed and printed as it stands.
  const bool inThousands = rules.SalaryValueDisplay == 0;
  struct Payroll {
    int Team = 0;
    double Amount = 0;
  };
  std::vector<Payroll> table(kMaxTeams);
  for (int team = 1; team <= kMaxTeams; ++team) {
    // Every slot gets an entry, also the empty ones, so that Team is valid after sorting. Empty
    // slots keep an amount of 0 and are skipped when printing.
    table[static_cast<std::size_t>(team - 1)].Team = team;
    if (!OccupiedSlot(w, team)) continue;
    LoadIntoSideOne(w, team);
    double amount = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // Roster places whose PlayerTeam is another team do not count towards this payroll.
      if (w.sides[1].Players[slot].PlayerTeam != team) continue;
      amount += inThousands ? w.sides[1].Players[slot].Salary : w.sides[1].PlayerUsage[slot].PlayerValue;
    }
    table[static_cast<std::size_t>(team - 1)].Amount = amount;
  }
  // Sorts the payrolls from highest to lowest; equal amounts are not exchanged.
  for (std::size_t j = 0; j < table.size(); ++j)
    for (std::size_t i = j; i < table.size(); ++i)
      if (table[i].Amount > table[j].Amount) std::swap(table[i], table[j]);

  const double capAmount = rules.SalaryCapAmount;
  // SalaryCapAmount is in thousands. A cap of 90000 is compared as 90000 when salaries are in
  // thousands, and as 90000000 when they are full amounts.
  const double cap = inThousands ? capAmount : capAmount * 1000;
  const std::string unit = inThousands ? ",000" : "";
  ReportWriter out;
  out.Print({"League Salary Cap Report"});
  out.EndLine();
  for (const Payroll& p : table) {
    if (!OccupiedSlot(w, p.Team)) continue;
    std::string line = (p.Amount > cap ? "* " : "  ") + RTrim(w.league.CityNames[p.Team]);
    out.PrintOn({line, Tab{20}, RightAlign(Thousands(p.Amount), 9) + unit});
    // Room is shown only when a cap is set. In thousands, a cap of 90000 and a payroll of 88500
    // give "+1,500,000"; 91000 gives "-1,000,000"; an exact match prints no figure.
    if (capAmount > 0) {
      const double d = cap - p.Amount;
      std::string room = "   ";
      if (d > 0) room += " +" + Thousands(d) + unit;
      if (d < 0) room += " -" + Thousands(-d) + unit;
      out.PrintOn({room});
    }
    out.EndLine();
  }
  out.EndLine();
  out.Print({"Salary Cap:" + Thousands(capAmount) + ",000"});
  out.EndLine();
  out.Print({"* Over salary cap"});
  SaveReport(w, out, "SALARY");
  return true;
}

void BuildPowerRankings(World& w) {
  struct Power {
    int Team = 0;
    double Value = 0;
    double Difference = 0;
    std::string Record;
  };
  std::vector<Power> list;
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!OccupiedSlot(w, team)) continue;
    const TeamRecord h = ReadTeamRecord(w, team);
    Power p;
    p.Team = team;
    const long games = h.Wins + h.Losses + h.Ties;
    // A team without games keeps the value 0 and an empty record, which also avoids dividing by
    // zero. It is still listed, and ranks above teams whose value is negative.
    if (games > 0) {
      p.Value = static_cast<double>(h.SeasonPowerTotal) / games;
      // For kind "C" the schedule shifts the value: a strength of 8 changes nothing, 10 adds 4 and
      // 5 takes off 6.
      if (h.TeamKind.Get() == "C") p.Value += 2.0 * h.ScheduleStrength - 16;
      p.Difference = static_cast<double>(h.PointsFor - h.PointsAgainst) / games;
      p.Record = std::to_string(h.Wins.Get()) + "-" + std::to_string(h.Losses.Get()) +
                 (h.Ties != 0 ? "-" + std::to_string(h.Ties.Get()) : std::string("  "));
      // One blank before a single-digit win count keeps the records in line: " 9-3" under "10-2".
      if (h.Wins < 10) p.Record = " " + p.Record;
    }
    list.push_back(p);
  }
  for (std::size_t j = 0; j < list.size(); ++j)
    for (std::size_t i = j; i < list.size(); ++i)
      if (list[i].Value > list[j].Value) std::swap(list[i], list[j]);
  ReportWriter out;
  out.Print({"Power Rankings"});
  out.EndLine();
  out.Print({Tab{24}, "           Power   Point Diff"});
  long rank = 0;
  for (const Power& p : list) {
    // Ranks simply count up, so teams with equal values get different ranks.
    ++rank;
    out.Print({RightAlign(std::to_string(rank), 3) + " " + w.league.CityNames[p.Team] + " ", Tab{25}, p.Record, Tab{34},
               RightAlign(Format(p.Value, "##0.0"), 6) + "    " + RightAlign(Format(p.Difference, "##0.0"), 6)});
  }
  SaveReport(w, out, "POWER");
}

void BuildDirectory(World& w) {
  ReportWriter out;
  out.Print({"League Directory"});
  out.EndLine();
  out.EndLine();
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!OccupiedSlot(w, team)) continue;
    LoadIntoSideOne(w, team);
    const TeamRecord& h = w.sides[1].SideTeamHeader;
    out.Print({LeftAlign(h.CoachName.GetRightTrimmed(), 20)});
    out.Print({LeftAlign(h.CoachAddress.GetRightTrimmed(), 30)});
    out.PrintOn({RTrim(h.CoachCity.GetRightTrimmed()) + " " + LeftAlign(h.CoachState.GetRightTrimmed(), 2) + " "});
    if (!h.CoachZip.IsBlank()) out.Print({LeftAlign(h.CoachZip.GetRightTrimmed(), 5)});
    out.EndLine();
    out.Print({"Email:" + LeftAlign(h.CoachEmail.GetRightTrimmed(), 30)});
    out.PrintOn({"Phone:"});
    // Val reads the number at the start of the text; the phone is printed only if that is above
    // zero.
    if (Val(h.CoachPhone.Get()) > 0) out.Print({LeftAlign(h.CoachPhone.GetRightTrimmed(), 12)});
    out.EndLine();
    out.EndLine();
  }
  SaveReport(w, out, "DIRECTORY");
}

}  // namespace tf
