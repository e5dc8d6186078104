// The roster window's reports on the shown team (current injuries, salaries, the printed
// roster grid, the injury history), the manual, and the player card.
//
// Each report rewrites the league folder's report work file and hands it to the report
// viewer by its kind; the viewer's HTML route escapes every text it writes.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "model/Windows.h"
#include "rosterwindow/RosterForm.h"
#include "support/RecordIO.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// Besides returning the path, stores it in w.report.WorkFilePath, so the report state names the
// file about to be written. The report clicks call this while passing arguments to ReplaceFile,
// ahead of ShowReport, so the text is on disk before the viewer runs.
std::string WorkFile(World& w) {
  w.report.WorkFilePath = JoinPath(w.program.LeagueFolder, kReportWorkFileName);
  return w.report.WorkFilePath;
}

// The kind is set before the call because the viewer receives nothing but the world. Without a
// Reports service the work file is still written and no viewer opens.
void ShowReport(World& w, const char* kind) {
  w.report.ReportKind = kind;
  if (w.services.Reports) w.services.Reports->StatReportXXX(w);
}

// Text padded with blanks and cut to n characters.
std::string PadCut(const std::string& text, std::size_t n) {
  // The result has exactly n characters: substr cuts a longer text and resize fills a shorter one,
  // which keeps the columns after it in place.
  std::string out = text.substr(0, n);
  out.resize(n, ' ');
  return out;
}

// Text right-aligned in n characters (its last n characters when longer).
std::string RightIn(const std::string& text, std::size_t n) {
  if (text.size() >= n) return text.substr(text.size() - n);
  return std::string(n - text.size(), ' ') + text;
}

// A salary in thousands: right-aligned in 6 characters through "##,##0", then ",000".
std::string SalaryText(long thousands, const char* pattern) {
  // Six characters is a minimum: 850 gives "   850,000" and 12345 gives "12,345,000". A longer
  // figure, such as a payroll total, is kept whole.
  std::string figure = Format(thousands, pattern);
  if (figure.size() < 6) figure = std::string(6 - figure.size(), ' ') + figure;
  return figure + ",000";
}

}  // namespace

// Both scratch.LoopSide and scratch.TeamNumber must be set before the call. The side supplies the
// heading and the player slots; the team number leaves out slots whose player belongs to another
// club.
std::string InjuryReportText(const World& w) {
  const int side = w.scratch.LoopSide;
  const Side& s = w.sides[side];
  ReportWriter out;
  out.Print({RTrim(s.SideTeamHeader.City.Get()) + " Injury Report"});
  out.EndLine();
  bool any = false;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const PlayerRecord& p = s.Players[slot];
    if (p.PlayerTeam != w.scratch.TeamNumber || p.InjuryGames == 0) continue;
    any = true;
    // The three codes joined by one blank each (an empty code leaves its blanks inside).
    const std::string position =
        PadCut(Trim(Trim(p.OffPosition.Get()) + " " + Trim(p.DefPosition.Get()) + " " + Trim(p.StPosition.Get())), 9) + " ";
    std::string length;
    // An InjuryGames of 1 is worded by the report letter, and anything but d, p or q, a blank
    // included, reads as out. Longer injuries ignore the letter: 3 gives " 3 weeks" and 12 gives
    // "12 weeks", so the words line up.
    if (p.InjuryGames == 1) {
      const std::string letter = s.PlayerRatings[slot].InjuryReportLetter.Get();
      if (letter == "d") length = " 1 week (doubtful)";
      else if (letter == "p") length = " 1 week (probable)";
      else if (letter == "q") length = " 1 week (questionable)";
      else length = " 1 week (out)";
    } else {
      length = RightIn(TrimStr(p.InjuryGames), 2) + " weeks";
    }
    out.PrintOn({RTrim(p.FullName.Get()) + "-" + Trim(s.SideTeamHeader.Abbreviation.Get()), Tab{25}, position, length});
    if (p.InjuryType != 0) {
      // Type 0 means no injury name is printed. The name is a copy, so the capital letter does not
      // reach the shared table, and the empty test protects name[0].
      std::string name = w.program.Formations.InjuryNames[p.InjuryType];
      if (!name.empty()) name[0] = UCase(name.substr(0, 1))[0];
      out.PrintOn({Tab{59}, name});
    }
    out.EndLine();
  }
  if (!any) out.Print({"No injured players"});
  return out.Text();
}

// Takes a writable world because, during a game, it sets scratch.TeamNumber to the side's own
// team. That value stays set after the report is done.
std::string SalaryReportText(World& w) {
  const int side = w.scratch.LoopSide;
  const Side& s = w.sides[side];
  if (w.game.GameInProgress == "Y") w.scratch.TeamNumber = s.SideTeamNumber;
  // The sort exchanges slot numbers only; the player records stay where they are, since slots
  // identify players elsewhere.
  std::vector<int> slots;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam == w.scratch.TeamNumber) slots.push_back(slot);
  const long n = static_cast<long>(slots.size());
  // Highest salary first: for j, for i from j on, exchange when i earns more than j.
  for (long j = 0; j < n; ++j)
    for (long i = j; i < n; ++i)
      if (s.Players[slots[i]].Salary > s.Players[slots[j]].Salary) std::swap(slots[i], slots[j]);
  ReportWriter out;
  out.Print({RTrim(s.SideTeamHeader.City.Get()) + " Salary Report"});
  out.EndLine();
  // Rounds n / 3 up: 7 players give 2.33 + 0.99 = 3.32, so 3 rows, while 6 give 2.99, so 2. An
  // empty team gives 0 rows and the loop reads no entry.
  const long rows = static_cast<long>(Int(n / 3.0 + 0.99));
  long total = 0;
  auto name = [&](long entry) { return " " + RTrim(s.Players[slots[static_cast<std::size_t>(entry)]].ShortName.Get()); };
  auto salary = [&](long entry) { return static_cast<long>(s.Players[slots[static_cast<std::size_t>(entry)]].Salary); };
  for (long r = 0; r < rows; ++r) {
    // The first column needs no range test, because r stays below rows and rows never exceeds n.
    out.PrintOn({name(r), Tab{18}, SalaryText(salary(r), "##,##0")});
    total += salary(r);
    // Salaries run down the columns, not across: with 7 players in 3 rows, row 0 holds entries 0,
    // 3 and 6.
    const long second = rows + r, third = 2 * rows + r;
    if (second < n && salary(second) != 0) {
      out.PrintOn({Tab{31}, name(second), Tab{46}, SalaryText(salary(second), "##,##0")});
      total += salary(second);
    } else {
      out.EndLine();
    }
    if (third < n && salary(third) != 0 && s.Players[slots[static_cast<std::size_t>(third)]].PlayerTeam == s.SideTeamNumber) {
      out.Print({Tab{63}, name(third), Tab{78}, SalaryText(salary(third), "##,##0")});
      total += salary(third);
    } else {
      out.EndLine();
    }
  }
  out.EndLine();
  out.Print({" Total Payroll:", Tab{18}, SalaryText(total, "#,###,##0")});
  return out.Text();
}

// Prints from the grid as it stands on the form, so the columns, their order and their widths
// follow the page being shown. A grid with only its heading row yields just the title.
std::string RosterPrintText(const World& w, const FormGrid& grid) {
  const Side& s = w.sides[w.scratch.LoopSide];
  ReportWriter out;
  out.Print({Trim(s.SideTeamHeader.City.Get()) + " Roster"});
  out.EndLine();
  if (grid.Cells.Rows() > 1) {
    for (long r = 0; r < grid.Cells.Rows(); ++r) {
      std::string line;
      // Columns 0 to 2 are never printed, and a column of zero width counts as hidden and is
      // skipped.
      for (long c = 3; c < grid.Cells.Cols(); ++c) {
        const double twips = grid.ColWidth[static_cast<std::size_t>(c)];
        if (twips <= 0) continue;
        // One character stands for 100 twips, held between 2 and 45: a width of 840 gives 8
        // characters, and 90 gives 2 instead of 1.
        const auto width = static_cast<std::size_t>(std::clamp(std::nearbyint(twips / 100), 2.0, 45.0));
        const std::string text = Trim(grid.Cells.Cell(r, c));
        // The heading is read from row 0 for every row, so a heading is aligned by the same rule
        // as the cells below it.
        const std::string heading = UCase(Trim(grid.Cells.Cell(0, c)));
        const bool textColumn = c == 3 || c == 4 || heading == "COLLEGE" || heading == "CONTRACT" || heading == "MISC" ||
                                heading == "ST COVERAGE" || heading == "HOLDER" || heading == "LONG SNAPPER";
        // A text column takes one character more than its width, for the leading blank; other
        // columns are right-aligned and lose their first characters when too long.
        line += textColumn ? " " + PadCut(text, width) : RightIn(text, width);
      }
      out.Print({line});
    }
  }
  return out.Text();
}

void RosterForm::INJURYREPORT_Click() {
  World& world = w;
  const std::string text = InjuryReportText(world);
  ReplaceFile(WorkFile(world), std::string_view(text));
  ShowReport(world, "INJURY");
}

void RosterForm::SALARYREPORT_Click() {
  World& world = w;
  // The test comes before any text is built, so hidden statistics leave the work file and the
  // report state untouched.
  if (world.league.LeagueRules.HideRealStats != 0) {
    world.services.Prompt->Tell(kNotWhenHidingStats, kNotWhenHidingStats);
    return;
  }
  const std::string text = SalaryReportText(world);
  ReplaceFile(WorkFile(world), std::string_view(text));
  ShowReport(world, "SALARY");
}

void RosterForm::ViewPrintRosterMenu_Click() {
  World& world = w;
  // The team page is turned away with a beep, before the grid is read or the work file replaced.
  if (TabCaptionUpper() == "TEAM" || ROSTERTAB.Tab >= kTabTeam) {
    world.services.Prompt->Beep();
    return;
  }
  // LoopSide is put back after the viewer returns, so the form goes on with the side it was
  // showing.
  const int savedSide = world.scratch.LoopSide;
  const std::string text = RosterPrintText(world, Grid);
  ReplaceFile(WorkFile(world), std::string_view(text));
  ShowReport(world, "ROSTER");
  world.scratch.LoopSide = savedSide;
}

std::string InjuryHistoryText(const World& w, const std::vector<std::string>& items) {
  // The clamp keeps the index inside the city table even when no valid team is set.
  const std::string city = w.league.CityNames[std::clamp(w.scratch.TeamNumber, 1, kTransferSlot)];
  ReportWriter out;
  out.Print({city + " Injury History"});
  for (const std::string& item : items)
    if (item.size() >= 18 && Trim(item.substr(17, 15)) == Trim(city)) out.Print({item});
  return out.Text();
}

void RosterForm::InjuryHistoryMenu_Click() {
  World& world = w;
  const std::string path = JoinPath(world.program.LeagueFolder, "FBInjuryHistory.txt");
  std::vector<std::string> items;
  {
    // The file is made when missing; each line is one quoted item.
    if (!std::filesystem::exists(path)) ReplaceFile(path, std::string_view());
    // Read through the league file reader: a pipe or device of that name is refused, never
    // waited on.
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    // Parses a copy of the bytes in memory, so the file is no longer needed when the work file is
    // written.
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line)) {
      // getline stops at the line feed and leaves the carriage return of a Windows line ending,
      // which would otherwise hide behind the closing quote.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Keeps what stands between the first two quotes. Without a closing quote the rest of the
      // line is taken, and an unquoted line is kept whole.
      if (line.size() >= 2 && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        line = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      }
      items.push_back(line);
    }
  }
  const std::string text = InjuryHistoryText(world, items);
  ReplaceFile(WorkFile(world), std::string_view(text));
  ShowReport(world, "LEAGUE");
}

void RosterForm::FootballManualMenu_Click() {
  World& world = w;
  const std::string year = TrimStr(world.program.EditionYear);
  const std::string name = year + " Kavrel Football Manual.pdf";
  const std::string path = JoinPath(world.program.ProgramFolder, name);
  std::error_code error;
  // The error_code form does not throw for a missing file. A file under 100 bytes is treated like
  // a missing one.
  const auto size = std::filesystem::file_size(path, error);
  if (error || size < 100) {
    const std::string text = "Unable to locate " + name + " in " + world.program.ProgramFolder;
    world.services.Prompt->Tell(text, text);
    return;
  }
  world.windows.ShellOpenTarget = path;
  if (world.services.Shell) world.windows.ShellOpenResult = world.services.Shell->Open(path);
}

// ---- the player card -----------------------------------------------------------------------------

void RosterForm::OpenPlayerCard(int slot) {
  World& world = w;
  if (slot < 1 || slot > kPlayersPerTeam) return;
  // All the state is set before Open, because the card is given only the world and the form id.
  world.scratch.PlayerIndex = slot;
  world.windows.SelectedPlayer = slot;
  world.scratch.TeamNumber = world.sides[world.scratch.LoopSide].SideTeamNumber;
  // The card lists the players of the page shown, in the grid's order.
  world.windows.RosterPage = PageListing();
  world.services.Windows.Open(world, FormId::PLAYERFORM);
}

void RosterForm::VIEWPLAYERMENU_Click() {
  World& world = w;
  if (world.windows.SelectedPlayer < 1 || world.windows.SelectedPlayer > kPlayersPerTeam) {
    world.services.Prompt->Tell(kSelectPlayerToView, kSelectPlayerToView);
    return;
  }
  OpenPlayerCard(world.windows.SelectedPlayer);
}

void RosterForm::PlayerImage_Click(int photo) {
  // Entry 0 of PhotoPlayers is never used. OpenPlayerCard checks the slot found here, so a place
  // holding 0 opens nothing.
  if (photo < 1 || photo >= static_cast<int>(PhotoPlayers.size())) return;
  OpenPlayerCard(PhotoPlayers[static_cast<std::size_t>(photo)]);
}

}  // namespace tf
