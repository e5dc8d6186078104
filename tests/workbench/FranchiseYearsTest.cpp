/*
 * Checks how catalog seasons are matched to franchises and copied onto a franchise league's
 * players. The first test calls the placing and defence functions directly. The others run the
 * whole routine on a copied league folder and a small catalog written by the fixture, then compare
 * the stored teams, the messages and the list of players not found. The fixture prepares the
 * league first; each test then writes its catalog and queues its answer before starting the
 * routine.
 */
#include "workbench/FranchiseYears.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/Catalog.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::StoredSide;

// The edge cases of the catalog placement, by year and league.
TEST(FranchiseYears, PlacesCatalogCitiesByYearAndLeague) {
  // The franchises a city may be placed on. The result need not be one of them: New York (A),
  // Oakland and Gotham come back although the list lacks them, so a caller can't take a returned
  // city as a known franchise.
  const std::vector<std::string> teams = {"Los Angeles (N)", "SD-Los Angeles", "Balt-Indy", "StL-Arizona",
                                          "Pittsburgh",      "Baltimore",      "Cleveland", "Hou-Tennessee"};
  struct Case {
    const char* City;
    int Year;
    const char* League;
    const char* Placed;
    bool Accepted;
  };
  // Pairs of rows pin the year where a shared city changes hands: Baltimore is Balt-Indy through
  // 1995 and Baltimore from 1996, and an "A" Los Angeles moves to SD-Los Angeles in 1960. Accepted
  // false is no refusal: Phil-Pitt of 1943 is placed on Pittsburgh without it, and the folder test
  // below still uses such a season.
  const Case cases[] = {
      {"Los Angeles", 1955, "N", "Los Angeles (N)", false},
      {"Los Angeles", 1961, "A", "SD-Los Angeles", false},
      {"Los Angeles", 1959, "A", "Los Angeles (N)", false},
      {"Los Angeles", 1960, "A", "SD-Los Angeles", false},
      {"Baltimore", 1995, "N", "Balt-Indy", false},
      {"Baltimore", 1996, "N", "Baltimore", false},  // a shared city is never taken as it stands
      {"St. Louis", 1987, "N", "StL-Arizona", false},
      {"St.Louis", 1988, "N", "Los Angeles (N)", false},
      {"Houston", 1998, "N", "Hou-Tennessee", false},
      {"Houston", 1999, "N", "Houston", false},
      {"Cleveland", 1945, "N", "Los Angeles (N)", false},
      {"Cleveland", 1945, "AAFC", "Cleveland", false},
      {"Cleveland", 1946, "N", "Cleveland", false},
      {"New York", 1965, "A", "New York (A)", false},
      {"New York", 1965, "N", "New York (N)", false},
      {"Phil-Pitt", 1943, "N", "Pittsburgh", false},
      {" z-Pittsburgh ", 1970, "N", "Pittsburgh", true},
      {"Brooklyn", 1946, "AAFC", "Brooklyn", true},
      {"Chicago (C)", 1950, "N", "StL-Arizona", false},
      {"Los Ageles (A", 1975, "A", "Oakland", false},
      {"Gotham", 1950, "N", "Gotham", false},
  };
  for (const Case& c : cases) {
    const PlacedCatalogCity placed = PlaceCatalogCity(c.City, c.Year, c.League, teams);
    EXPECT_EQ(placed.City, c.Placed) << c.City << " " << c.Year << " " << c.League;
    EXPECT_EQ(placed.Accepted, c.Accepted) << c.City << " " << c.Year << " " << c.League;
  }
  // Here the name alone decides, without year or league; a name that needs no change, such as
  // Pittsburgh, comes back as it is.
  EXPECT_EQ(FixedFranchiseCity("LA-St. Louis"), "Los Angeles (N)");
  EXPECT_EQ(FixedFranchiseCity("San Diego"), "SD-Los Angeles");
  EXPECT_EQ(FixedFranchiseCity("Ba-Indianapolis"), "Balt-Indy");
  EXPECT_EQ(FixedFranchiseCity("LA-Oakland"), "Oakland");
  EXPECT_EQ(FixedFranchiseCity("Pittsburgh"), "Pittsburgh");

  struct Defence {
    int Run, Pass, Rush, Total;
  };
  // A lone run or pass value counts in full (12 gives 12, 9 gives 9), a lone rush of 10 gives 5,
  // and values together give less than their sum: 10 and 4 make 13.
  const Defence defences[] = {{8, 3, 10, 11}, {12, 0, 0, 12}, {0, 9, 0, 9}, {5, 2, 4, 6}, {10, 4, 0, 13}, {0, 0, 10, 5}};
  for (const Defence& d : defences) {
    PlayerExtraRecord x{};
    x.RunDefense = d.Run;
    x.PassDefense = d.Pass;
    x.PassRush = d.Rush;
    EXPECT_EQ(FranchiseTotalDefence(x), d.Total) << d.Run << " " << d.Pass << " " << d.Rush;
  }
}

// One catalog entry: the player's name, salary, age and uniform; the line's city, year and
// league; a college telling the entry apart.
struct Entry {
  const char* Name;
  long Salary;
  int Age, Uniform;
  const char* City;
  int Year;
  const char* League;
  const char* College;
};

// Two franchise teams ("San Diego", written "SD-Los Angeles", and "Pittsburgh") in a folder
// named as the franchise folder, two players on the first and one on the second.
class FranchiseFolder : public ::testing::Test {
 protected:
  FranchiseFolder() : league_(2), folders_(*league_) {
    World& w = *league_;
    w.services.Reports = &reports_;
    const std::string from = w.program.LeagueFolder;
    // The copy lies beside the original league folder, which stays in place for the wrong-folder
    // check. LeagueFolder must point to the copy before the league is loaded and its teams are
    // saved.
    franchise_ = ParentFolder(WithoutTrailingSep(from)) + "/FbFranchise/";
    std::filesystem::copy(from, franchise_, std::filesystem::copy_options::recursive);
    w.program.LeagueFolder = franchise_;
    LoadLeague(w);
    const char* cities[] = {"San Diego", "Pittsburgh"};
    const std::vector<std::vector<const char*>> names = {{"Smith,Al", "Lone,Cy"}, {"Jones,Bo"}};
    for (int t : {1, 2}) {
      league_.LoadIntoSideOne(t);
      Side& side = w.sides[1];
      side.SideTeamHeader.City = cities[t - 1];
      side.SideTeamHeader.SeasonYear = 1990;
      w.league.CityNames[t] = cities[t - 1];
      for (int s = 1; s <= kPlayersPerTeam; ++s) {
        // Slots past the named players are emptied, so team 1 keeps slots 1 and 2 and team 2 only
        // slot 1; otherwise the fixture league's own players would also be looked up and listed as
        // missing.
        if (s > static_cast<int>(names[t - 1].size())) {
          side.Players[s].PlayerTeam = 0;
          continue;
        }
        side.Players[s].FullName = names[t - 1][s - 1];
        side.StatLines[1][s].SeasonYearCode = 156;  // 2006
        // A marker: a player who still has this college was not given a catalog season.
        side.PlayerUsage[s].College = "Before";
      }
      SaveTeam(w);
    }
    // City names are saved apart from the teams; the reload then starts each test from what the
    // files hold.
    SaveCityNames(w);
    LoadLeague(w);
  }

  // Writes the catalog as two parallel files: entry i takes 800 bytes of the binary file and line
  // i of the text file, so both must keep the same order. The player record lies at byte 0 of an
  // entry, the season line at 100 and the usage record at 700; for i = 2 that is 1600, 1700 and
  // 2300. The rest stays zero.
  void PutCatalog(const std::vector<Entry>& entries) {
    const std::string folder = CatalogFolder(folders_);
    CreateFolderTree(folder);
    std::vector<std::uint8_t> bytes(entries.size() * 800, 0);
    std::string teams;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      PlayerRecord p{};
      p.FullName = e.Name;
      p.Salary = static_cast<std::int32_t>(e.Salary);
      p.Age = e.Age;
      p.UniformNumber = e.Uniform;
      // This number must not reach the league: a player who takes the entry is expected to carry
      // his own team's number, 1 or 2.
      p.PlayerTeam = 255;
      p.OffPosition = "WR";  // a slot without a position is freed when its team is saved
      StatLine real{};
      // Years are stored as an offset from 1850, so 1963 becomes 113.
      real.SeasonYearCode = e.Year - 1850;
      PlayerUsageRecord usage{};
      usage.College = e.College;
      std::memcpy(bytes.data() + i * 800, &p, 100);
      std::memcpy(bytes.data() + i * 800 + 100, &real, 100);
      std::memcpy(bytes.data() + i * 800 + 700, &usage, 100);
      teams += std::string(e.City) + "," + Str(e.Year) + " ," + e.League + "\r\n";
    }
    ReplaceFile(folder + kCatalogFileName, std::span<const std::uint8_t>(bytes));
    AdminLeague::PutText(folder, kCatalogTeamsFileName, teams);
  }

  // What the main window's dashboard found each time it read the league: team 1's city and its
  // first player's college.
  void WatchMainWindowNews() {
    // The city comes from the league in memory and the college from the stored team, so one entry
    // "SD-Los Angeles Before" shows that the cities were already fixed and the first player not
    // yet written.
    league_->services.Windows.Register(ProcId::MainWindowNews, [this](World& w, const std::string&) {
      news_.push_back(Trim(w.league.CityNames[1]) + " " + Trim(StoredSide(w, 1)->PlayerUsage[1].College.Raw()));
    });
  }

  AdminLeague league_;
  std::vector<std::string> news_;
  WorkbenchFolders folders_;
  CountingReportDisplay reports_;
  std::string franchise_;
};

// A player takes his best-paid season with his own franchise: the strike seasons, unpaid
// seasons and other franchises never count, the first of equal salaries wins; one found nowhere is listed.
TEST_F(FranchiseFolder, PlayersTakeTheirBestPaidFranchiseSeason) {
  World& w = *league_;
  // Smith has two seasons that count, 100 in 1961 and 300 in 1963, and takes 1963; the 900 of 1982
  // and Pittsburgh's 999 pay more but are passed over. Jones has 200 in both 1943 and 1950 and
  // keeps the earlier entry. Lone has only 1982, 1987 and an unpaid 1985, so nothing is left for
  // him. Old,Timer matches no player, and his Brooklyn line must not stop the run.
  PutCatalog({
      {"Smith,Al", 100, 24, 10, "Los Angeles", 1961, "A", "LA61"},
      {"Smith,Al", 300, 26, 11, "San Diego", 1963, "A", "SD63"},
      {"Smith,Al", 900, 40, 12, "San Diego", 1982, "A", "SD82"},
      {"SMITH,AL", 999, 30, 13, "Pittsburgh", 1970, "N", "PIT70"},
      {"Smith,Al", 0, 30, 14, "San Diego", 1964, "A", "SD64-unpaid"},
      {"Lone,Cy", 500, 28, 20, "San Diego", 1982, "A", "SD82"},
      {"Lone,Cy", 600, 33, 21, "z-San Diego", 1987, "A", "SD87"},
      {"Lone,Cy", 0, 31, 22, "San Diego", 1985, "A", "SD85-unpaid"},
      {"Jones,Bo", 200, 22, 30, "Phil-Pitt", 1943, "N", "PP43"},
      {"jones,bo", 200, 25, 31, "Pittsburgh", 1950, "N", "PIT50"},
      {"Jones,Bo", 150, 27, 32, "Pittsburgh", 1952, "N", "PIT52"},
      {"Old,Timer", 50, 27, 32, "Brooklyn", 1946, "AAFC", "BRK"},
  });
  league_.Prompter.Expect(MsgYes);
  WatchMainWindowNews();
  std::vector<std::string> captions;
  const FranchiseYearsOutcome out =
      CorrectFranchisePlayerAndTeamYears(w, folders_, [&](const std::string& c) { captions.push_back(c); });
  ASSERT_TRUE(out.Done) << out.Message;
  // The main window read the league again once, after the cities and before any player.
  EXPECT_EQ(news_, (std::vector<std::string>{"SD-Los Angeles Before"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"Creating: SD-Los Angeles", "Creating: Pittsburgh"}));
  EXPECT_EQ(Trim(w.league.CityNames[1]), "SD-Los Angeles");

  const auto one = StoredSide(w, 1);
  EXPECT_EQ(one->PlayerUsage[1].College.Raw().substr(0, 4), "SD63");
  EXPECT_EQ(one->Players[1].Age, 26);
  EXPECT_EQ(one->Players[1].UniformNumber, 11);
  EXPECT_EQ(one->Players[1].PlayerTeam, 1);
  EXPECT_EQ(one->StatLines[1][1].SeasonYearCode, 113);
  EXPECT_EQ(Trim(one->PlayerUsage[2].College.Raw()), "Before");  // Lone: only strike seasons
  const auto two = StoredSide(w, 2);
  EXPECT_EQ(Trim(two->PlayerUsage[1].College.Raw()), "PP43");
  EXPECT_EQ(two->Players[1].PlayerTeam, 2);
  EXPECT_EQ(two->Players[1].Age, 22);

  const TeamRecord header = ReadTeamRecord(w, 1);
  EXPECT_EQ(header.SeasonYear, kFranchiseSeasonYear);
  EXPECT_EQ(Trim(header.Nickname.Raw()), "SD-Los Angeles");

  EXPECT_EQ(out.Missing, 1);
  const std::string abbreviation = header.Abbreviation.Raw().substr(0, 3);
  // The name fills 20 columns, 7 letters and 13 blanks for Lone,Cy. The year is the one he already
  // had, code 156 plus 1850, since no catalog season replaced it.
  EXPECT_EQ(AdminLeague::Read(franchise_ + "TEMPKVX.TXT"),
            "   1 " + abbreviation + " Lone,Cy" + std::string(13, ' ') + "  2006 ***\r\n");
  EXPECT_EQ(reports_.Shown, 1);
}

// A catalog city that places on no franchise stops the routine with its message: the cities are
// fixed, no player is touched. Outside the franchise folder nothing is asked or changed.
TEST_F(FranchiseFolder, RefusesAnUnplaceableCityAndAWrongFolder) {
  World& w = *league_;
  // Smith's season is good and stands before the bad line, so his unchanged college shows that no
  // player is written before a bad city is noticed.
  PutCatalog({
      {"Smith,Al", 300, 26, 11, "San Diego", 1963, "A", "SD63"},
      {"Bad,Guy", 300, 26, 11, "Gotham", 1950, "N", "GOT"},
  });
  league_.Prompter.Expect(MsgYes);
  WatchMainWindowNews();
  FranchiseYearsOutcome out = CorrectFranchisePlayerAndTeamYears(w, folders_);
  EXPECT_FALSE(out.Done);
  EXPECT_EQ(out.Message, "Missing: Gotham - N -  1950");
  EXPECT_EQ(news_, (std::vector<std::string>{"SD-Los Angeles Before"}));
  EXPECT_EQ(league_.Prompter.Shown().back().Text, "Missing: Gotham - N -  1950");
  EXPECT_EQ(Trim(w.league.CityNames[1]), "SD-Los Angeles");
  EXPECT_EQ(Trim(StoredSide(w, 1)->PlayerUsage[1].College.Raw()), "Before");
  EXPECT_EQ(reports_.Shown, 0);

  // Earlier messages stay in the prompter, so the second run is measured from here. No answer is
  // queued and exactly one message may follow, which leaves no room for a question. The catalog
  // still holds Gotham, so getting the folder message also shows that the folder is checked before
  // the cities are placed.
  const std::size_t shown = league_.Prompter.Shown().size();
  w.program.LeagueFolder = league_.Fixture().LeagueFolder();
  out = CorrectFranchisePlayerAndTeamYears(w, folders_);
  EXPECT_FALSE(out.Done);
  ASSERT_EQ(league_.Prompter.Shown().size(), shown + 1);
  EXPECT_EQ(league_.Prompter.Shown().back().Text, "Must Be The FbFranchise Folder!");
}

}  // namespace
}  // namespace tf
