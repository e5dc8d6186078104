// The bundled league as the build makes it: its archive's bytes pinned, what a new user gets
// when the installer installs it into a fresh data tree (32 named teams in 8 divisions of 4,
// full rosters, a whole schedule, the parks the teams play in), and a seeded season of it
// played headless whose replayed rates come out near the season averages it was made from.

#include "leaguebuild/BundledLeague.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/Parks.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "devtools/LeagueStatCheck.h"
#include "exchange/SeasonInstaller.h"
#include "fixtures/GameDriver.h"
#include "fixtures/TempFolder.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "leaguebuild/SeasonLines.h"
#include "platform/ZipArchive.h"
#include "season/SeasonAutoplay.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/Sha256.h"

namespace tf {
namespace {

std::string Hex(const Sha256Digest& d) {
  std::string s;
  for (std::uint8_t b : d) s += fmt::format("{:02x}", b);
  return s;
}

std::string DigestOf(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return Hex(Sha256Of(std::span<const std::uint8_t>(bytes.data(), bytes.size())));
}

// The league built once for the suite, as the build makes it.
class BundledLeague : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test::TempFolder>();
    BundledLeagueInputs in;
    in.SourceDataFolder = TF_BUNDLED_LEAGUE_DATA;
    in.WorkFolder = folder_->Sub("work");
    in.OutputFolder = folder_->Sub("out");
    built_ = std::make_unique<BundledLeagueResult>(BuildBundledLeague(in));
  }
  static void TearDownTestSuite() {
    built_.reset();
    folder_.reset();
  }

  // A new user's program folder (the shipped FBPARKS in it) and data tree, the archive in the
  // seasons folder the installer looks in, installed as the installer's first start does.
  struct Installed {
    test::TempFolder folder;
    ScriptedPrompter prompt;
    ZipArchive zip;
    std::unique_ptr<World> w = MakeWorld();
  };
  static std::unique_ptr<Installed> Install() {
    auto in = std::make_unique<Installed>();
    World& w = *in->w;
    const std::string program = in->folder.Sub("program");
    const std::string home = WithoutTrailingSep(in->folder.Sub("home"));
    w.services.Prompt = &in->prompt;
    w.services.Zip = &in->zip;
    w.program.ProgramFolder = w.program.CurrentFolder = w.program.LeagueFolder = program;
    w.program.DataDrive = w.program.DefaultDrive = home;
    const std::vector<std::uint8_t> parks = ReadWholeFile(built_->ParksPath);
    ReplaceFile(program + kParksFileName, std::span<const std::uint8_t>(parks.data(), parks.size()));
    SaveDataDrive(w);
    CreateDataFolders(w);
    LoadSetup(w);
    const std::string seasons = InstallSeasonsFolder(w);
    CreateFolderTree(seasons);
    const std::vector<std::uint8_t> archive = ReadWholeFile(built_->ArchivePath);
    ReplaceFile(seasons + kBundledArchiveName, std::span<const std::uint8_t>(archive.data(), archive.size()));
    EXPECT_TRUE(IsListedArchive(kBundledArchiveName, false));
    EXPECT_TRUE(InstallSeasonArchive(w, seasons + kBundledArchiveName, "FB Fiction League"));
    return in;
  }

  static std::unique_ptr<test::TempFolder> folder_;
  static std::unique_ptr<BundledLeagueResult> built_;
};

std::unique_ptr<test::TempFolder> BundledLeague::folder_;
std::unique_ptr<BundledLeagueResult> BundledLeague::built_;

// The archive's bytes follow from the seed, the project's data and every procedure the
// league goes through; a change to any of them shows here. Re-pin only knowing which step
// moved it.
TEST_F(BundledLeague, TheArchiveIsPinned) {
  EXPECT_EQ(built_->SeasonYear, 2022);
  EXPECT_EQ(built_->Games, 272);
  EXPECT_EQ(DigestOf(built_->ArchivePath), "0bd65793d369343986622a06a55c71dc8dd8f8944856c487c4122dbd0205e39b");
  EXPECT_EQ(DigestOf(built_->ParksPath), "138658c06220a754c7764b6cae31c3cd6df86adffbf9cebf720e9192216c406e");
}

TEST_F(BundledLeague, InstalledItIsA32TeamLeagueWithItsParks) {
  auto in = Install();
  World& w = *in->w;
  EXPECT_EQ(w.program.LeagueFolder, WithTrailingSep(JoinPath(InstallSeasonsFolder(w), "FB Fiction League")));
  LoadParks(w);
  LoadLeague(w);
  LoadSchedule(w);

  std::set<std::string> abbreviations, nicknames;
  std::vector<std::string> unreadable;
  std::map<int, int> teamsByDivision;
  std::set<int> parks;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (Trim(w.league.CityNames[slot]).empty()) continue;
    SCOPED_TRACE("slot " + std::to_string(slot));
    const TeamRecord h = ReadTeamRecord(w, slot);
    EXPECT_EQ(Trim(h.City.Get()), Trim(w.league.CityNames[slot]));
    EXPECT_EQ(h.SeasonYear, 2022);
    abbreviations.insert(h.Abbreviation.Get());
    // The team's colours read: its text on its background at home and on the road.
    const TeamMiscRecord& misc = w.league.TeamMisc[slot];
    for (const auto& [text, back] : {std::pair{misc.HomeForeColor.Get(), misc.HomeBackColor.Get()},
                                     std::pair{misc.RoadForeColor.Get(), misc.RoadBackColor.Get()}}) {
      if (ColorContrast(text, back) < kReadableContrast)
        unreadable.push_back(fmt::format("{} {:.2f}:1", Trim(h.City.Get()), ColorContrast(text, back)));
    }
    nicknames.insert(h.Nickname.Get());
    ++teamsByDivision[DivisionOfSlot(slot)];
    // The team plays in a park of the shipped parks file, named and placed in its city.
    ASSERT_GE(h.HomePark, 2);
    ASSERT_LE(h.HomePark, w.program.ParkCount);
    parks.insert(h.HomePark);
    const ParkRecord& park = w.program.Parks[h.HomePark];
    EXPECT_FALSE(Trim(park.ParkName.Get()).empty());
    EXPECT_EQ(park.ParkCity.Get().rfind(Trim(h.City.Get()) + ", ", 0), 0u) << park.ParkCity.Get();
    // A full roster of the team's own players, each with a season line of 2022.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = slot;
    w.sides[1].SideTeamNumber = slot;
    LoadTeam(w);
    int players = 0;
    for (int i = 1; i <= kPlayersPerTeam; ++i) {
      if (w.sides[1].Players[i].PlayerTeam != slot) continue;
      ++players;
      EXPECT_EQ(w.sides[1].StatLines[1][i].SeasonYearCode, 172) << i;
    }
    EXPECT_EQ(players, static_cast<int>(BundledRosterTemplate().size()));
  }
  EXPECT_EQ(abbreviations.size(), 32u);
  EXPECT_EQ(unreadable, std::vector<std::string>{});
  EXPECT_EQ(nicknames.size(), 32u);
  EXPECT_EQ(parks.size(), 32u);
  EXPECT_EQ(teamsByDivision.size(), 8u);
  for (const auto& [division, teams] : teamsByDivision) EXPECT_EQ(teams, 4) << "division " << division;
  EXPECT_EQ(w.league.SkedGameCount, 272);
  EXPECT_EQ(w.league.LeagueRules.RegularSeasonGames, 17);
}

// The contrast of two record colours (red in the low byte), as the accessibility guidelines
// figure it, and the builder refusing a colour scheme of the data a reader cannot take.
TEST(BundledLeagueColors, ContrastAndAnUnreadableSchemeRefused) {
  struct Case {
    std::int32_t One, Two;
    double Contrast;
  };
  for (const Case& c : {Case{0x000000, 0xFFFFFF, 21.0}, Case{0xFFFFFF, 0xFFFFFF, 1.0},
                        Case{0x777777, 0xFFFFFF, 4.478}, Case{0x2E10C8, 0x111111, 3.210},
                        Case{0x0000FF, 0xFFFFFF, 3.998}, Case{0xFF0000, 0x000000, 2.444}}) {
    EXPECT_NEAR(ColorContrast(c.One, c.Two), c.Contrast, 0.0005) << std::hex << c.One << " on " << c.Two;
    EXPECT_NEAR(ColorContrast(c.Two, c.One), c.Contrast, 0.0005);
  }
  test::TempFolder folder;
  const std::string data = folder.Sub("data");
  std::filesystem::copy(TF_BUNDLED_LEAGUE_DATA, data, std::filesystem::copy_options::recursive);
  const std::string colors = data + "league/colors.csv";
  std::vector<std::uint8_t> bytes = ReadWholeFile(colors);
  std::string text(bytes.begin(), bytes.end());
  text += "Scarlet and Coal,#111111,#C8102E,#C8102E,#FFFFFF,#FFFFFF,7,4\n";
  ReplaceFile(colors, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  BundledLeagueInputs in;
  in.SourceDataFolder = data;
  in.WorkFolder = folder.Sub("work");
  in.OutputFolder = folder.Sub("out");
  try {
    BuildBundledLeague(in);
    ADD_FAILURE() << "an unreadable scheme was taken";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("line 42: the home colours' contrast 3.21:1 is below 4.5:1"), std::string::npos)
        << e.what();
  }
}

// The tolerance, not a figure of the rules the program follows: a seeded season of the
// bundled league, played headless through the scheduled games' queue, replays each rate of the
// season averages it was made from within 5 in 100 of it (the season's points a game, which
// the averages do not hold, are reported beside them).
TEST_F(BundledLeague, ASeasonReplaysTheSeasonsRates) {
  auto in = Install();
  World& w = *in->w;
  test::OpenForInstantGames(w);
  w.program.RandomGenerator.Seed(1);
  ScheduledGamesForm form(w);
  form.LaunchAutoplay();
  const SeasonRunResult run = AutoplayQueuedSeason(form, w);
  ASSERT_EQ(run.GamesPlayed, 272);

  // The league statistics check's totals over every team: line 2 is the replayed season.
  LeagueStatTotals t;
  LoadLeague(w);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (Trim(w.league.CityNames[slot]).empty()) continue;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = slot;
    w.sides[1].SideTeamNumber = slot;
    LoadTeam(w);
    AddPlayerPassTotals(w, slot, t);
  }
  const EraSeasonRow era = LatestEraSeason(ReadEraSeasonRows(std::string(TF_BUNDLED_LEAGUE_DATA) + "league/era-seasons.csv"));
  struct Rate {
    const char* Name;
    double Replayed;
    double Season;
  };
  const Rate rates[] = {
      {"completions in 100 passes", 100 * t.PC[2] / t.PA[2], era.CompletionPct},
      {"yards a carry", t.RY[2] / t.RA[2], era.RushAverage},
      {"yards a completion", t.PY[2] / t.PC[2], era.YardsPerCompletion},
      {"interceptions in 100 passes", 100 * t.PI[2] / t.PA[2], era.InterceptionPct},
      {"sacks in 100 dropbacks", 100 * t.SK[2] / (t.SK[2] + t.PA[2]), era.SacksPer100},
      {"yards a punt", t.PUNY[2] / t.PUN[2], era.PuntAverage},
      {"yards a punt return", t.PRY[2] / t.PRT[2], era.PuntReturnAverage},
      {"yards a kick return", t.KRY[2] / t.KR[2], era.KickReturnAverage},
  };
  std::printf("The bundled league's season (seed 1): %.1f points a game\n",
              static_cast<double>(run.Points) / static_cast<double>(run.GamesPlayed));
  bool near = true;
  for (const Rate& r : rates) {
    std::printf("  %-28s replayed %6.2f  season %6.2f\n", r.Name, r.Replayed, r.Season);
    EXPECT_NEAR(r.Replayed, r.Season, 0.05 * r.Season) << r.Name;
    near = near && std::abs(r.Replayed - r.Season) <= 0.05 * r.Season;
  }
  // The whole check, real-life lines beside the replayed ones, when a rate is off.
  if (!near) {
    LeagueStatCheck(w);
    for (const std::string& line : w.report.ReportLines) std::printf("%s\n", line.c_str());
  }
}

}  // namespace
}  // namespace tf
