/*
 * Matches the players of the franchise league with the all-players catalog by upper-case name and
 * franchise city, and copies the winning catalog season over each player's slot. The city spelling
 * is the key that joins the two sides: a first update writes the league's cities in a fixed
 * spelling, and the placement rules turn each catalog city into the same spelling. The catalog is
 * then gathered into one array indexed by entry number, with cities from its teams text file and
 * names and salaries from its record file. Only when each entry has been placed does the second
 * update change players, team by team.
 */
#include "workbench/FranchiseYears.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "devtools/HiddenTools.h"
#include "game/coach/DefaultGamePlan.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"
#include "teamadmin/AdminWindows.h"
#include "workbench/Catalog.h"
#include "workbench/LeagueUpdate.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {

namespace {

// A name change of a franchise player: his trimmed "Last,First" on the franchise of a city
// (one entry asks for run plus pass blocking above 15 instead of the city).
struct FranchiseNameChange {
  const char* Name;
  const char* City;
  bool ByBlocking;
  const char* NewName;
};
// The maker's changes name real players this build does not carry: the table is consulted
// empty.
constexpr std::array<FranchiseNameChange, 0> kFranchiseNameChanges{};

// An early player the catalog lacks, with what his row sets.
struct EarlyFranchisePlayer {
  const char* Name;
  int Season;
  int Age;
  const char* College;
  int Feet, Inches, Weight;
};
// Real people too: consulted empty.
constexpr std::array<EarlyFranchisePlayer, 0> kEarlyFranchisePlayers{};

bool IsAnyOfCities(const std::string& s, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Filled in two passes under the same entry number: city and year from the teams text file, then
// name and salary from the record file. Element 0 of the array stays unused.
struct CatalogLine {
  std::string City;  // placed on a franchise
  int Year = 0;
  long Salary = 0;
  std::string Name;  // trimmed, upper case
};

// Only the folder's last component counts, in either case and with or without a trailing
// separator.
bool FranchiseFolder(const World& w) {
  return UpperAscii(LastComponent(WithoutTrailingSep(w.program.LeagueFolder))) == "FBFRANCHISE";
}

void ApplyNameChanges(PlayerRecord& p, const PlayerExtraRecord& x, const std::string& city) {
  for (const FranchiseNameChange& c : kFranchiseNameChanges) {
    if (Trim(p.FullName.Raw()) != c.Name) continue;
    if (c.ByBlocking ? x.RunBlock + x.PassBlock > 15 : city == c.City) p.FullName = c.NewName;
  }
}

// Writes straight into the side's slot and returns true when the player was found, which keeps him
// out of the report. The season is stored as an offset from 1850, so 1950 becomes 100. While the
// table is empty this returns false.
bool ApplyEarlyPlayer(Side& side, int s) {
  for (const EarlyFranchisePlayer& e : kEarlyFranchisePlayers) {
    if (Trim(side.Players[s].FullName.Raw()) != e.Name) continue;
    side.StatLines[1][s].SeasonYearCode = e.Season - 1850;
    side.Players[s].Age = e.Age;
    side.PlayerUsage[s].College = e.College;
    side.PlayerUsage[s].HeightFeet = e.Feet;
    side.PlayerUsage[s].HeightInches = e.Inches;
    side.PlayerUsage[s].Weight = e.Weight;
    return true;
  }
  return false;
}

}  // namespace

// None of the new spellings is itself changed here, so a second run leaves corrected cities as
// they are.
std::string FixedFranchiseCity(const std::string& city) {
  if (city == "LA-St. Louis") return "Los Angeles (N)";
  if (city == "San Diego") return "SD-Los Angeles";
  if (city == "Ba-Indianapolis") return "Balt-Indy";
  if (city == "LA-Oakland") return "Oakland";
  return city;
}

PlacedCatalogCity PlaceCatalogCity(const std::string& catalogCity, int year, const std::string& league,
                                   const std::vector<std::string>& teamCities) {
  std::string c = Trim(catalogCity);
  if (c.starts_with("z-")) c = c.substr(2);
  const bool shared = IsAnyOfCities(c, {"Cleveland", "St. Louis", "Houston", "Los Angeles", "Baltimore", "Chicago", "New York"});
  // A catalog city that is already a franchise's spelling stands as it is. The seven shared names
  // are held back, because one name can belong to different franchises by year and league, and
  // must go through the rules below.
  if (!shared && std::find(teamCities.begin(), teamCities.end(), c) != teamCities.end()) return {c, true};
  // A rewritten city is not marked accepted, so the caller still checks that the league has a
  // franchise of that name.
  const auto to = [](const char* city) { return PlacedCatalogCity{city, false}; };
  if (IsAnyOfCities(c, {"Brooklyn", "New York Y"})) return {c, true};
  if (IsAnyOfCities(c, {"Phil-Pitt", "Chicago-Pittsbu"})) return to("Pittsburgh");
  if (c == "New York B") return to("New York (N)");
  if (c == "Los Angeles") return to(league == "A" && year >= 1960 ? "SD-Los Angeles" : "Los Angeles (N)");
  if (IsAnyOfCities(c, {"Los Angeles (N", "Los Angeles  (N", "LosAngeles (N"})) return to("Los Angeles (N)");
  if (IsAnyOfCities(c, {"Los Angeles (A)", "Los Ageles (A", "Los Angeles  (A", "LosAngeles (A"})) return to("Oakland");
  if (c == "Indianapolis") return to("Balt-Indy");
  if (c == "Tennessee") return to("Hou-Tennessee");
  if (IsAnyOfCities(c, {"New York G", "New York (G)", "New York  (G)", "New York(G)", "New York(N)", "New York  (N)",
                        "N.Y. Giants"}))
    return to("New York (N)");
  if (IsAnyOfCities(c, {"New York A", "New York (J)", "New York(J)", "New York  (J)", "New York(A)", "New York  (A)",
                        "N.Y. Jets"}))
    return to("New York (A)");
  if (c == "New York") return to(league == "A" ? "New York (A)" : "New York (N)");
  if (IsAnyOfCities(c, {"Chicago B", "Chicago (B)", "Chicago  (B)"})) return to("Chicago");
  if (IsAnyOfCities(c, {"Chicago C", "Chicago (C)", "Chicago  (C)", "Phoenix", "Arizona"})) return to("StL-Arizona");
  // The year limits are inclusive: Baltimore in 1995 goes to Balt-Indy, while Baltimore in 1996
  // matches no rule and falls through to the last line under its own name.
  if (c == "Baltimore" && year <= 1995) return to("Balt-Indy");
  if (c == "Houston" && year <= 1998) return to("Hou-Tennessee");
  if (c == "Cleveland" && year <= 1945 && league != "AAFC") return to("Los Angeles (N)");
  if (c == "Boston") return to("New England");
  if (c == "San Diego") return to("SD-Los Angeles");
  if (IsAnyOfCities(c, {"St. Louis", "St.Louis"})) return to(year <= 1987 ? "StL-Arizona" : "Los Angeles (N)");
  // The caller accepts such a city only if it is among the league's cities. A shared name that no
  // rule moved, such as Cleveland in 1950, is settled this way.
  return {c, false};
}

// Run 10, pass 4 and rush 12 give 8.5 + max(4, 5.4) + 0.5 = 14.4, so 14. The total never falls
// below the run or pass rating: run 12 with no pass or rush gives 10.7, cut to 10 and raised to
// 12.
int FranchiseTotalDefence(const PlayerExtraRecord& x) {
  const double run = x.RunDefense;
  const double pass = x.PassDefense;
  const int total = static_cast<int>(Int(0.85 * run + std::max(pass, 0.45 * static_cast<double>(x.PassRush)) + 0.5));
  return std::max({total, static_cast<int>(x.RunDefense), static_cast<int>(x.PassDefense)});
}

FranchiseYearsOutcome CorrectFranchisePlayerAndTeamYears(World& w, const WorkbenchFolders& folders,
                                                         const std::function<void(const std::string&)>& progress) {
  FranchiseYearsOutcome out;
  Prompter& prompt = *w.services.Prompt;
  if (!FranchiseFolder(w)) {
    prompt.Tell("Must Be The FbFranchise Folder!", kWorkbenchTitle, MsgIcon::None);
    out.Message = "Must Be The FbFranchise Folder!";
    return out;
  }
  if (prompt.Ask("Update Franchise Players With Correct Year From FbCatalog?", kWorkbenchTitle, MsgButtons::YesNo,
                 MsgIcon::None) != MsgYes)
    return out;
  const std::string catalog = CatalogFolder(folders);
  const long count = CatalogEntries(catalog);
  if (count > kFranchiseCatalogMaxEntries) {
    out.Message = "The catalog holds more than" + Str(kFranchiseCatalogMaxEntries) + " players.";
    return out;
  }

  // The franchise cities, written as the catalog placement names them.
  JournaledLeagueUpdate(w, [&] {
    for (int t = 1; t <= kMaxTeams; ++t) {
      if (Trim(w.league.CityNames[t]).empty()) continue;
      LoadTeamIntoSideOne(w, t);
      const std::string city = FixedFranchiseCity(Trim(w.sides[1].SideTeamHeader.City.Raw()));
      w.league.CityNames[t] = city;
      // The corrected spelling goes into the league's city table and the team's nickname; the
      // header's City, from which it was derived, is not written here.
      w.sides[1].SideTeamHeader.Nickname = city;
      SaveCityNames(w);
      SaveTeam(w);
    }
  });
  LoadLeague(w);
  RefreshMainWindowNews(w);

  // Every catalog line placed on a franchise; one that cannot be stops the routine here.
  std::vector<std::string> teamCities;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!Trim(w.league.CityNames[t]).empty()) teamCities.push_back(Trim(w.league.CityNames[t]));
  const std::string teamsFile = ResolveIn(catalog, kCatalogTeamsFileName);
  // Without the teams file each entry's text is empty, and an empty city cannot be placed, so a
  // catalog with entries stops at its first one.
  const std::vector<std::uint8_t> teamsBytes = FileExists(teamsFile) ? ReadWholeFile(teamsFile) : std::vector<std::uint8_t>();
  const std::vector<std::string> teamLines =
      TextLines(std::string_view(reinterpret_cast<const char*>(teamsBytes.data()), teamsBytes.size()));
  std::vector<CatalogLine> lines(static_cast<std::size_t>(count) + 1);
  for (long k = 1; k <= count; ++k) {
    const std::string text = k <= static_cast<long>(teamLines.size()) ? teamLines[static_cast<std::size_t>(k - 1)] : "";
    const std::size_t a = text.find(',');
    const std::size_t b = a == std::string::npos ? std::string::npos : text.find(',', a + 1);
    const std::string city = text.substr(0, a);
    // A line reads city, year, league. When the second comma is missing, b is npos and the
    // computed length runs past the end, so the year takes the rest of the text and the league
    // stays empty.
    const std::string yearText = a == std::string::npos ? "" : Trim(text.substr(a + 1, b - a - 1));
    const std::string league = b == std::string::npos ? "" : Trim(text.substr(b + 1));
    const int year = static_cast<int>(Val(yearText));
    const PlacedCatalogCity placed = PlaceCatalogCity(city, year, league, teamCities);
    // All entries are checked before any player changes, so one unknown city stops the routine
    // with the rosters untouched.
    if (!placed.Accepted && std::find(teamCities.begin(), teamCities.end(), placed.City) == teamCities.end()) {
      out.Message = "Missing: " + placed.City + " - " + league + " - " + Str(year);
      prompt.Tell(out.Message, kWorkbenchTitle, MsgIcon::None);
      return out;
    }
    lines[static_cast<std::size_t>(k)].City = placed.City;
    lines[static_cast<std::size_t>(k)].Year = year;
  }

  // The catalog's players.
  const std::string catalogFile = ResolveIn(catalog, kCatalogFileName);
  std::vector<std::uint8_t> bytes = count > 0 ? ReadWholeFile(catalogFile) : std::vector<std::uint8_t>();
  // An entry takes eight records of 100 bytes. A short file is filled up with zeros so that the
  // record reads below stay inside the buffer.
  bytes.resize(static_cast<std::size_t>(count) * 800, 0);
  for (long k = 1; k <= count; ++k) {
    const PlayerRecord p = CatalogRecordAt<PlayerRecord>(bytes, 8 * k - 7);
    lines[static_cast<std::size_t>(k)].Name = UpperAscii(Trim(p.FullName.Raw()));
    lines[static_cast<std::size_t>(k)].Salary = p.Salary;
  }

  // Each franchise player's best-paid catalog season with his franchise.
  std::string report;
  JournaledLeagueUpdate(w, [&] {
    for (int t = 1; t <= kMaxTeams; ++t) {
      const std::string city = Trim(w.league.CityNames[t]);
      if (city.empty()) continue;
      if (progress) progress("Creating: " + w.league.CityNames[t]);
      LoadTeamIntoSideOne(w, t);
      Side& side = w.sides[1];
      side.SideTeamHeader.SeasonYear = kFranchiseSeasonYear;
      for (int s = 1; s <= kPlayersPerTeam; ++s) {
        if (side.Players[s].PlayerTeam != t) continue;
        PlayerBlock block = SlotBlock(side, s);
        // The name change comes before the name is taken as the search key. The block is stored
        // before the search too, so a player without a catalog season still keeps his new name and
        // total defence.
        ApplyNameChanges(block.Player, block.Extra, city);
        block.Extra.TotalDefense = FranchiseTotalDefence(block.Extra);
        SetSlotBlock(side, s, block);
        const std::string name = UpperAscii(Trim(block.Player.FullName.Raw()));
        long best = 0;
        long bestSalary = 0;
        for (long k = 1; k <= count; ++k) {
          const CatalogLine& e = lines[static_cast<std::size_t>(k)];
          // Starting from 0 with a strict comparison, an entry without a salary can never win.
          // Salaries of 500, 800 and 800 pick the second entry.
          if (e.Salary > bestSalary && e.Name == name && e.City == city && e.Year != 1982 && e.Year != 1987) {
            best = k;
            bestSalary = e.Salary;
          }
        }
        if (best == 0) {
          if (ApplyEarlyPlayer(side, s)) continue;
          const int season = side.StatLines[1][s].SeasonYearCode + 1850;
          ++out.Missing;
          report += PadLeft(std::to_string(out.Missing), 4) + " " + PadRight(side.SideTeamHeader.Abbreviation.Raw(), 3) +
                    " " + PadRight(block.Player.FullName.Raw(), 20) + " " + Str(season) +
                    (season == 2006 ? " ***" : "") + "\r\n";
          continue;
        }
        // Records are numbered from 1, eight to an entry: entry 1 starts at record 1, entry 2 at
        // record 9. Records 2 to 4 after the first are not read, so whatever else the block holds
        // stays as the slot had it.
        const long first = 8 * best - 7;
        block.Player = CatalogRecordAt<PlayerRecord>(bytes, first);
        // The catalog record carries its own team number. Without this line the slot would fail
        // the PlayerTeam test at the head of the loop on the next run.
        block.Player.PlayerTeam = static_cast<std::uint8_t>(t);
        block.Line1 = CatalogRecordAt<StatLine>(bytes, first + 1);
        block.Extra = CatalogRecordAt<PlayerExtraRecord>(bytes, first + 5);
        block.Ratings = CatalogRecordAt<PlayerRatingsRecord>(bytes, first + 6);
        block.Usage = CatalogRecordAt<PlayerUsageRecord>(bytes, first + 7);
        SetSlotBlock(side, s, block);
      }
      // The slots may now hold other seasons, so depth charts, lineups and default plans are made
      // anew before the team is saved.
      w.scratch.LoopSide = 1;
      ClearDepthCharts(w);
      BuildDefaultDepthCharts(w);
      EraseSideLineups(w);
      AutofillAllLineups(w);
      ProgramDefaultOffense(w);
      ProgramDefaultDefense(w);
      SaveTeam(w);
    }
    // Written inside the update, so the report and the changed players belong to the same
    // journaled step.
    ReplaceFile(InLeagueFolder(w, kReportWorkFileName), std::string_view(report));
  });
  w.report.WorkFilePath = InLeagueFolder(w, kReportWorkFileName);
  w.report.ReportLines = TextLines(report);
  w.services.Reports->StatReportXXX(w);
  out.Done = true;
  return out;
}

}  // namespace tf
