#include "leaguebuild/BundledLeague.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/Parks.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "draft/FictionalPlayers.h"
#include "exchange/LeagueArchive.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguebuild/DataFiles.h"
#include "leaguebuild/SeasonLines.h"
#include "mainwindow/BlankLeague.h"
#include "platform/ZipArchive.h"
#include "season/ComputerScheduler.h"
#include "support/Fault.h"
#include "support/Paths.h"

namespace tf {
namespace {

// ---- The project's data -------------------------------------------------------------------

int Number(const std::string& cell, const std::string& where) {
  if (cell.empty() || cell.size() > 4 || !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw IoError(fmt::format("{}: '{}' is not a whole number", where, cell));
  return std::stoi(cell);
}

struct CityRow {
  std::string Name, Region, Abbreviation;
  int TimeZone = 0;
  std::array<int, 6> Temperatures{};  // August .. January
  int Precipitation = 0, Wind = 0;
};

std::vector<CityRow> ReadCities(const std::string& path) {
  const std::vector<std::string> lines = DataFileLines(path);
  std::vector<CityRow> rows;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string where = fmt::format("{} line {}", path, n + 1);
    const std::vector<std::string> c = CsvCells(lines[n]);
    if (c.size() != 13) throw IoError(where + ": not 13 cells");
    CityRow r{c[0], c[1], c[3]};
    r.TimeZone = Number(c[4], where);
    for (std::size_t m = 0; m < 6; ++m) r.Temperatures[m] = Number(c[5 + m], where);
    r.Precipitation = Number(c[11], where);
    r.Wind = Number(c[12], where);
    rows.push_back(r);
  }
  return rows;
}

struct ColorRow {
  std::int32_t HomeFore = 0, HomeBack = 0, RoadFore = 0, RoadBack = 0, Third = 0;
  int OldFirst = 0, OldSecond = 0;
};

// "#RRGGBB" as the team record keeps a colour: R + 256 G + 65536 B.
std::int32_t RecordColor(const std::string& hex, const std::string& where) {
  if (hex.size() != 7 || hex[0] != '#') throw IoError(fmt::format("{}: '{}' is not a colour", where, hex));
  const long rgb = std::stol(hex.substr(1), nullptr, 16);
  return static_cast<std::int32_t>(((rgb >> 16) & 0xFF) + 256 * ((rgb >> 8) & 0xFF) + 65536 * (rgb & 0xFF));
}

// A scheme's home and road pairs, each a text colour on a background, must be readable.
void CheckReadable(const ColorRow& row, const std::string& where) {
  for (const auto& [name, text, back] : {std::tuple{"home", row.HomeFore, row.HomeBack}, std::tuple{"road", row.RoadFore, row.RoadBack}}) {
    const double contrast = ColorContrast(text, back);
    if (contrast < kReadableContrast) {
      throw IoError(fmt::format("{}: the {} colours' contrast {:.2f}:1 is below {}:1", where, name, contrast, kReadableContrast));
    }
  }
}

std::vector<ColorRow> ReadColors(const std::string& path) {
  const std::vector<std::string> lines = DataFileLines(path);
  std::vector<ColorRow> rows;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string where = fmt::format("{} line {}", path, n + 1);
    const std::vector<std::string> c = CsvCells(lines[n]);
    if (c.size() != 8) throw IoError(where + ": not 8 cells");
    rows.push_back({RecordColor(c[1], where), RecordColor(c[2], where), RecordColor(c[3], where),
                    RecordColor(c[4], where), RecordColor(c[5], where), Number(c[6], where), Number(c[7], where)});
    CheckReadable(rows.back(), where);
  }
  return rows;
}

// ---- Choices ------------------------------------------------------------------------------

// The first `count` entries of a seeded shuffle of 0..n-1.
std::vector<std::size_t> Pick(RandomSource& random, std::size_t n, std::size_t count) {
  if (count > n) throw IoError(fmt::format("the league needs {} entries, the list has {}", count, n));
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t i = n - 1; i > 0; --i) std::swap(order[i], order[static_cast<std::size_t>(RandomUpTo(random, static_cast<long>(i) + 1) - 1)]);
  order.resize(count);
  return order;
}

// Our own division names, the k-th for the k-th division the blank league fills.
constexpr std::array<const char*, kBundledDivisions> kDivisionNames = {
    "Harbor", "Liberty", "Keystone", "Heartland", "Prairie", "Frontier", "Summit", "Pacific"};

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A prompter with no one to ask: every message box is answered with its first button and
// its text kept for the build's failure message.
class BuildPrompter final : public Prompter {
 public:
  int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) override {
    Said += title + ": " + text + "\n";
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgYes : MsgOk;
  }
  std::string Said;
};

void Require(bool ok, const std::string& what, const BuildPrompter& prompt) {
  if (!ok) Fault(fmt::format("bundled league: {}\n{}", what, prompt.Said));
}

void LoadIntoSideOne(World& w, int team) {
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = team;
  w.sides[1].SideTeamNumber = team;
  LoadTeam(w);
}

struct TeamPlan {
  int Slot = 0;
  int Park = 0;
  const CityRow* City = nullptr;
  std::string Nickname;
  const ColorRow* Colors = nullptr;
};

void SetTeamRecords(World& w, const TeamPlan& t, int year, FictionState& fiction) {
  TeamRecord& h = w.sides[1].SideTeamHeader;
  h.City = t.City->Name;
  h.Nickname = t.Nickname;
  const std::string first = fiction.FictionFirstNames[static_cast<std::size_t>(RandomUpTo(*w.program.Random, fiction.FictionFirstNameCount))];
  const std::string last = fiction.FictionLastNames[static_cast<std::size_t>(RandomUpTo(*w.program.Random, fiction.FictionLastNameCount))];
  h.CoachName = first + " " + last;
  h.TeamPenaltyFrequency = 3;
  h.TeamKind = std::string(1, kProTeam);
  h.Abbreviation = t.City->Abbreviation;
  h.OldParkNumber = t.Park;
  h.HomePark = t.Park;
  h.SeasonYear = year;
  h.LegacyForeColorNumber = t.Colors->OldFirst;
  h.LegacyBackColorNumber = t.Colors->OldSecond;
  h.ScheduleStrength = 5;
  h.RosterFormatMarker = 2004;

  // The markers that make the first load keep what is set here: the park number, the RGB
  // colours (and with them the salaries), the abbreviation, the time zone and the city.
  TeamMiscRecord& m = w.league.TeamMisc[t.Slot];
  m.HomeForeColor = t.Colors->HomeFore;
  m.HomeBackColor = t.Colors->HomeBack;
  m.RoadForeColor = t.Colors->RoadFore;
  m.RoadBackColor = t.Colors->RoadBack;
  m.ThirdColor = t.Colors->Third;
  m.ColorConversionDone = 1;
  m.HeaderParkMarker = 99;
  m.ParkRenumberMarker = 99;
  m.IdentityFixMarker = 22;
  m.TimeZoneMarker = 99;
  m.TimeZone = t.City->TimeZone;
  m.CityNormalizedMarker = 11;
  m.SeasonYearCopy = year;
}

// The kickers' and returners' marks on the template's players.
void MarkSpecialTeams(Side& side) {
  const std::vector<RosterPlace>& places = BundledRosterTemplate();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    PlayerRecord& p = side.Players[slot];
    if (places[i].Role == LineRole::K) {
      p.IsKickoffKicker = 1;
      p.IsFieldGoalKicker = 1;
      p.KickoffDistance = 65;
      side.PlayerUsage[slot].IsExtraPointKicker = 1;
    }
    if (places[i].Role == LineRole::P) {
      p.IsPunter = 1;
      p.CanHold = 1;
      p.IsHolder = 1;
    }
    if (slot == kFirstReturnerSlot) {
      p.KickReturnerSlot = 1;
      p.IsPuntReturner1 = 1;
    }
    if (slot == kSecondReturnerSlot) p.KickReturnerSlot = 2;
    if (slot == kLongSnapperSlot) {
      p.CanLongSnap = 1;
      p.IsLongSnapper = 1;
    }
  }
}

void MakeTeam(World& w, const TeamPlan& t, int year, const TeamSeasonTotals& totals, FictionState& fiction) {
  LoadIntoSideOne(w, t.Slot);
  // The blank team was loaded once before it had this builder's records (its kind, its
  // manager, its players): the settings and game plan that load made start again, so the
  // team's first load below makes them from the records written here.
  w.league.TeamMisc[t.Slot] = TeamMiscRecord{};
  w.league.GamePlans[t.Slot] = GamePlanRecord{};
  SetTeamRecords(w, t, year, fiction);
  Side& side = w.sides[1];
  const std::vector<RosterPlace>& places = BundledRosterTemplate();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    fiction.FictionPosition = places[i].Code;
    // Starters from the veterans' mix, backups from the rookies'.
    fiction.FictionQuality = slot <= 24 ? 2 : 1;
    w.scratch.PlayerIndex = slot;
    GenerateFictionalPlayer(w, fiction);
    // The generator keeps a player made past the first ten slots as a free agent; this one
    // is on the team.
    side.Players[slot].PlayerTeam = t.Slot;
  }
  MarkSpecialTeams(side);
  WriteSeasonLines(side, totals, year, *w.program.Random);
  SaveTeam(w);
  // The team's first load (its plans, depth charts, lineups and special teams), saved.
  LoadIntoSideOne(w, t.Slot);
  SaveTeam(w);
}

void CopyFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) throw IoError(fmt::format("cannot copy {} to {}: {}", from, to, ec.message()));
}

}  // namespace

double ColorContrast(std::int32_t one, std::int32_t two) {
  const auto luminance = [](std::int32_t color) {
    const auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color & 0xFF) + 0.7152 * channel((color >> 8) & 0xFF) + 0.0722 * channel((color >> 16) & 0xFF);
  };
  const double a = luminance(one);
  const double b = luminance(two);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

BundledLeagueResult BuildBundledLeague(const BundledLeagueInputs& in) {
  const std::string data = WithTrailingSep(in.SourceDataFolder);
  const std::string work = WithTrailingSep(in.WorkFolder);
  const std::string out = WithTrailingSep(in.OutputFolder);
  const std::string program = work + "program/";
  const std::string home = work + "home";
  if (!CreateFolderTree(program) || !CreateFolderTree(home) || !CreateFolderTree(out))
    throw IoError("cannot make the bundled league's folders in " + work + " and " + out);

  const std::vector<EraSeasonRow> eraRows = ReadEraSeasonRows(data + "league/era-seasons.csv");
  const EraSeasonRow& era = LatestEraSeason(eraRows);
  const std::vector<CityRow> cities = ReadCities(data + "league/cities.csv");
  const std::vector<ColorRow> colors = ReadColors(data + "league/colors.csv");
  const std::vector<std::string> nicknames = DataFileLines(data + "league/nicknames.txt");
  const std::vector<std::string> stadiums = DataFileLines(data + "league/stadiums.txt");

  std::unique_ptr<World> world = MakeWorld();
  World& w = *world;
  BuildPrompter prompt;
  ZipArchive zip;
  w.services.Prompt = &prompt;
  w.services.Zip = &zip;
  Program& p = w.program;
  p.ProgramFolder = program;
  p.CurrentFolder = program;
  p.LeagueFolder = program;
  p.DataDrive = home;
  p.DefaultDrive = home;
  SaveDataDrive(w);
  CreateDataFolders(w);
  LoadSetup(w);
  p.RandomGenerator.Seed(in.Seed);
  RandomSource& random = *p.Random;

  // The name lists, read from the program folder as the program reads them.
  FictionState fiction;
  for (const char* list : {kFictionCityFile, kFictionCollegeFile, kFictionLastFile, kFictionFirstFile})
    CopyFile(data + "fiction/" + list, program + list);
  p.CurrentFolder = program;
  LoadFictionNameLists(w, fiction);

  // The 32 teams: cities, then nicknames, colours and stadiums, each a seeded choice. The
  // cities go into divisions by time zone, so a division's rivals are neighbours.
  const int teams = kBundledDivisions * kBundledTeamsPerDivision;
  std::vector<std::size_t> cityPick = Pick(random, cities.size(), teams);
  std::stable_sort(cityPick.begin(), cityPick.end(), [&cities](std::size_t a, std::size_t b) {
    return cities[a].TimeZone < cities[b].TimeZone;
  });
  const std::vector<std::size_t> nicknamePick = Pick(random, nicknames.size(), teams);
  const std::vector<std::size_t> colorPick = Pick(random, colors.size(), teams);
  const std::vector<std::size_t> stadiumPick = Pick(random, stadiums.size(), teams);

  // The parks: the neutral park 1 as the loader makes it, then one for each team from park 2.
  LoadParks(w);
  std::vector<TeamPlan> plans;
  for (int k = 1; k <= kBundledDivisions; ++k) {
    for (int n = 1; n <= kBundledTeamsPerDivision; ++n) {
      const auto i = static_cast<std::size_t>((k - 1) * kBundledTeamsPerDivision + n - 1);
      TeamPlan t;
      t.Slot = kBlankDivisionFirstSlot[static_cast<std::size_t>(k)] + n - 1;
      t.Park = static_cast<int>(i) + 2;
      t.City = &cities[cityPick[i]];
      t.Nickname = nicknames[nicknamePick[i]];
      t.Colors = &colors[colorPick[i]];
      ParkRecord& park = p.Parks[t.Park];
      park = ParkRecord{};
      const std::string& stadium = stadiums[stadiumPick[i]];
      park.ParkName = stadium;
      park.ParkCity = t.City->Name + ", " + t.City->Region;
      // A dome is indoors; the others are grass or turf, one in three turf.
      park.ParkSurface = EndsWith(stadium, "Dome") ? 1 : (RandomUpTo(random, 3) == 1 ? 2 : 3);
      park.ParkPrecipitation = t.City->Precipitation;
      park.ParkWind = t.City->Wind;
      park.ParkHomeAdvantage = 3;
      for (int m = 1; m <= 6; ++m) park.ParkTemperatures[m] = t.City->Temperatures[static_cast<std::size_t>(m - 1)];
      plans.push_back(t);
    }
  }
  p.ParkCount = teams + 1;
  p.CurrentFolder = program;
  SaveParks(w);
  LoadParks(w);

  // The blank league: its folder in the seasons folder, 8 divisions of 4 teams.
  Require(CreateBlankLeague(w, {kBundledLeagueName, era.Year, kBundledDivisions, kBundledTeamsPerDivision}),
          "the blank league was not created", prompt);
  BundledLeagueResult result;
  result.LeagueFolder = p.LeagueFolder;
  result.SeasonYear = era.Year;

  LoadDivisionNames(w);
  for (int k = 1; k <= kBundledDivisions; ++k)
    w.league.DivisionNames[DivisionOfSlot(kBlankDivisionFirstSlot[static_cast<std::size_t>(k)])] =
        kDivisionNames[static_cast<std::size_t>(k - 1)];
  SaveDivisionNames(w);

  // The teams and their players.
  const TeamSeasonTotals totals = TeamTotalsOf(era);
  for (const TeamPlan& t : plans) {
    w.league.CityNames[t.Slot] = t.City->Name;
    WriteCityName(w, t.Slot, t.City->Name);
  }
  for (std::size_t i = 0; i < plans.size(); ++i)
    MakeTeam(w, plans[i], era.Year, TeamTotalsOf(era, static_cast<int>(i)), fiction);

  // The rules of the season: its length, and the kickoff from the 35 of a modern league.
  LoadIntoSideOne(w, plans.front().Slot);
  LoadRules(w);
  LeagueRulesRecord& rules = w.league.LeagueRules;
  rules.SeasonYear = era.Year;
  rules.RegularSeasonGames = totals.Games;
  rules.LeagueType = std::string(1, kProTeam);
  rules.KickoffLine = 35;
  SetRulesForSeasonYear(w);
  SaveRules(w);
  LoadRules(w);

  // The schedule: a week for each game, two meetings with each division rival.
  LoadLeague(w);
  LoadSchedule(w);
  auto scheduler = std::make_unique<SchedulerState>();
  const std::string games = std::to_string(totals.Games);
  const ScheduleRunResult run = Schedule2002(w, *scheduler, games, games, "2");
  result.Games = run.GamesInWeeks;
  Require(run.GamesInWeeks == static_cast<long>(teams) * totals.Games / 2,
          fmt::format("the schedule holds {} games", run.GamesInWeeks), prompt);
  SaveSchedule(w);

  // The archive, and the parks the program folder must hold.
  result.ArchivePath = out + kBundledArchiveName;
  result.ParksPath = out + kParksFileName;
  const Archive::Result written = WriteLeagueArchive(w, result.ArchivePath, LeagueArchiveGroups{}, {}, true);
  Require(written.Ok, "the archive was not written: " + written.Message, prompt);
  CopyFile(program + kParksFileName, result.ParksPath);
  return result;
}

}  // namespace tf
