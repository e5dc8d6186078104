/*
 * Goes through the active league team by team and turns its player records into a list of players
 * who stand out, starter pages and pairs of equal names. Each pass skips team numbers with a blank
 * city and has LoadTeamIntoSideOne put the team in w.sides[1], so what is needed from one team
 * must be read before the next load replaces it. ReportWriter gathers the text, which is then
 * saved, shown or printed. A caller should not count on side 1 keeping its earlier team.
 */
#include "workbench/DataChecks.h"

#include <array>
#include <string_view>
#include <vector>

#include "data/Folders.h"
#include "reference/PositionCodes.h"
#include "support/Numbers.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"
#include "workbench/LeagueUpdate.h"

namespace tf {

namespace {


// Text cut or padded with blanks to a width.
std::string Fit(const std::string& s, std::size_t width) {
  std::string t = s.substr(0, width);
  t.resize(width, ' ');
  return t;
}

std::string Name20(const PlayerRecord& p) { return p.FullName.Raw().substr(0, 20); }

// The tests run in order and the first that holds decides, so a common surname lists a player
// whatever his build. Height is compared in inches: 6-3 is 6 * 12 + 3 = 75 and passes for a
// defensive back, while 6-4 gives 76 and is listed.
bool Suspicious(const Side& side, int s) {
  const PlayerRecord& p = side.Players[s];
  const PlayerUsageRecord& u = side.PlayerUsage[s];
  const StatLine& l = side.StatLines[1][s];
  const std::string off = Trim(p.OffPosition.Raw());
  const std::string def = Trim(p.DefPosition.Raw());
  const long weight = u.Weight;
  const long height = u.HeightFeet * 12L + u.HeightInches;
  const long uniform = p.UniformNumber;
  if (IsCommonSurname(side.PlayerLastName[s])) return true;
  if (IsAnyOf(def, {"DB", "CB", "S"}) && (weight > 229 || height > 75 || uniform >= 50)) return true;
  // Both limits are inclusive: 235 pounds or number 49 is listed. A number of 0 also counts as low
  // here, while the offensive line test below starts its range at 1.
  if (IsAnyOf(def, {"DL", "DT", "DE"}) && (weight <= 235 || uniform <= 49)) return true;
  // A player with a defensive code is not judged as a back or receiver. Numbers 80 to 89 lie
  // between the two ranges and pass.
  if (def.empty() && IsAnyOf(off, {"QB", "RB", "WR", "RB-WR"}) &&
      (weight > 249 || (uniform >= 51 && uniform <= 79) || (uniform >= 90 && uniform <= 99)))
    return true;
  if (IsAnyOf(off, {"OL", "C", "G", "T", "C-G", "C-T", "G-T"}) &&
      (weight <= 245 || (uniform >= 1 && uniform <= 39) || (uniform >= 90 && uniform <= 99)))
    return true;
  // Prefixes let combined codes such as "RB-WR" count as skill too. A 6-3 man of 210 pounds is
  // listed as a tight end but not, by this test, as a receiver.
  const bool skill = off.starts_with("QB") || off.starts_with("WR") || off.starts_with("RB");
  if (height > 74 && weight < 220 && !skill) return true;
  return l.KickReturns + l.PuntReturns > 4 && weight > 234;
}

// One suspicious player: team, name, positions, age, height and weight, college, then an empty
// line.
void PrintSuspiciousGuy(ReportWriter& out, const World& w, const Side& side, int s) {
  const PlayerRecord& p = side.Players[s];
  const PlayerUsageRecord& u = side.PlayerUsage[s];
  // The label alone is seven characters, so taking the last seven below can never start before the
  // text, and the column keeps one width however many digits the age has.
  const std::string age = "   Age:" + Str(static_cast<int>(p.Age.Get()));
  out.Print({Fit(RTrim(w.league.CityNames[side.SideTeamNumber]), 15), " ", Name20(p), " ",
             Fit(p.OffPosition.Get(), 5), " ", Fit(p.DefPosition.Get(), 5), age.substr(age.size() - 7), "    ",
             std::to_string(u.HeightFeet.Get()) + "-" + Fit(std::to_string(u.HeightInches.Get()), 2), " ",
             std::to_string(u.Weight.Get()), "  ", Fit(u.College.Raw(), 30)});
  out.EndLine();
}

// The players of one group, by starts and then games from 20 down to 0, in slot order.
void PrintGroup(ReportWriter& page, const Side& side, std::initializer_list<std::string_view> codes, bool defence) {
  // Orders the players by counting down instead of sorting: 21 * 21 = 441 passes over the slots. A
  // man with 12 starts in 14 games prints on the pass for 12 and 14, after everyone with 13
  // starts. A count outside 0 to 20 matches no pass and leaves the player off the page.
  for (int starts = 20; starts >= 0; --starts)
    for (int games = 20; games >= 0; --games)
      for (int s = 1; s <= kPlayersPerTeam; ++s) {
        const PlayerRecord& p = side.Players[s];
        const std::string pos = defence ? p.DefPosition.Get() : p.OffPosition.Get();
        if (!IsAnyOf(pos, codes) || p.RealGamesStarted != starts || side.StatLines[1][s].Games != games) continue;
        const std::string gs = std::to_string(starts);
        const std::string g = std::to_string(games);
        // The loop limits keep both counts to two digits, so 2 - size cannot go below zero; the
        // subtraction is unsigned and would wrap to a huge length.
        page.Print({Name20(p), Tab{22}, Fit(pos, 5), Tab{30}, std::string(2 - gs.size(), ' ') + gs, Tab{36},
                    std::string(2 - g.size(), ' ') + g});
      }
  page.EndLine();
}

}  // namespace

bool IsCommonSurname(const std::string& surname) {
  // The array size must equal the number of names. A larger size would leave empty entries at the
  // end, and every player without a surname would then match.
  static constexpr std::array<std::string_view, 55> kCommon{
      "Smith",  "Johnson", "Williams", "Brown",  "Jones",    "Miller",   "Davis",    "Garcia",   "Rodriguez",
      "Wilson", "Martinez", "Anderson", "Taylor", "Thomas",  "Hernandez", "Moore",   "Martin",   "Jackson",
      "Thompson", "White",  "Lopez",   "Lee",    "Gonzalez", "Harris",   "Clark",    "Lewis",    "Robinson",
      "Walker", "Perez",   "Hall",     "Young",  "Allen",    "Sanchez",  "Wright",   "King",     "Scott",
      "Green",  "Baker",   "Adams",    "Nelson", "Hill",     "Ramirez",  "Campbell", "Mitchell", "Roberts",
      "Carter", "Phillips", "Evans",   "Turner", "Torres",   "Parker",   "Collins",  "Edwards",  "Stewart",
      "Morris"};
  for (std::string_view c : kCommon)
    if (surname == c) return true;
  return false;
}

std::string SuspiciousDataReport(World& w) {
  ReportWriter out;
  out.Print({"Suspicious List:"});
  out.EndLine();
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(w.league.CityNames[t]).empty()) continue;
    LoadTeamIntoSideOne(w, t);
    const Side& side = w.sides[1];
    for (int s = 1; s <= kPlayersPerTeam; ++s)
      if (side.Players[s].PlayerTeam == t && Suspicious(side, s)) PrintSuspiciousGuy(out, w, side, s);
    out.EndLine();
  }
  const std::string path = InLeagueFolder(w, kReportWorkFileName);
  out.SaveTo(path);
  w.report.WorkFilePath = path;
  w.report.ReportLines = TextLines(out.Text());
  w.report.ReportKind = "DATA";
  ReturnToProgramFolder(w);
  w.services.Reports->StatReportXXX(w);
  return out.Text();
}

std::string StarterListPage(const Side& side) {
  ReportWriter page;
  const auto heading = [&page] { page.Print({Tab{30}, "GS", Tab{36}, " G"}); };
  page.Print({Fit(side.SideTeamHeader.City.Raw(), 15)});
  page.EndLine();
  heading();
  for (std::string_view code : {"RB", "WR", "TE", "C", "G", "T"}) PrintGroup(page, side, {code}, false);
  page.Print({std::string(60, '-')});
  page.EndLine();
  heading();
  for (std::string_view code : {"DT", "DE", "DL"}) PrintGroup(page, side, {code}, true);
  // The three linebacker codes go in one call, so these players are ranked together by starts;
  // each of the other codes gets a block of its own.
  PrintGroup(page, side, {"LB", "OLB", "ILB"}, true);
  for (std::string_view code : {"DB", "CB", "S"}) PrintGroup(page, side, {code}, true);
  return page.Text();
}

void PrintStarterLists(World& w) {
  PrintOut& printer = *w.services.Printer;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (RTrim(w.league.CityNames[t]).empty()) continue;
    LoadTeamIntoSideOne(w, t);
    printer.BeginDoc(InLeagueFolder(w, "StarterList" + std::to_string(t) + ".pdf"));
    printer.SetFontSize(8);
    for (const std::string& line : TextLines(StarterListPage(w.sides[1]))) printer.PrintLine(line);
    printer.EndDoc();
  }
}

std::string WritePossibleCombinedPlayers(World& w, const WorkbenchFolders& folders) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int t = 1; t <= 80; ++t) {
    if (Trim(w.league.CityNames[t]).empty()) continue;
    LoadTeamIntoSideOne(w, t);
    const Side& side = w.sides[1];
    for (int s = 1; s <= kPlayersPerTeam; ++s)
      if (side.Players[s].PlayerTeam == t)
        entries.emplace_back(Name20(side.Players[s]), side.SideTeamHeader.Abbreviation.Raw());
  }
  ReportWriter out;
  out.Print({"Possible Combo Guys:"});
  out.EndLine();
  // Starting j after i gives each pair once and never pairs an entry with itself. A name held by
  // three players gives three lines: first and second, first and third, second and third.
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (entries[i].first == entries[j].first)
        out.Print({entries[i].first, " ", entries[i].second, " ", entries[j].second});
  out.SaveTo(*folders.FileIn(WorkbenchFolder::Developer, kPossibleComboFileName));
  return out.Text();
}

}  // namespace tf
