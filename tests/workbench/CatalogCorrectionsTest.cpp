// The history collection's corrections of catalog entries, over made-up tables: the four fixed
// rules, each kind of case of the name table with the table's matching rules (the first case
// that lists a name, exact letter case, a written name not looked up again), and the colleges.

#include "workbench/CatalogCorrections.h"

#include <gtest/gtest.h>

#include <string>

namespace tf {
namespace {

constexpr KickReturnFix kReturns[] = {
    {1950, 11, 240, 55}, {1951, 12, 260, 61}, {1953, 13, 280, 72}, {1954, 14, 300, 83}};

constexpr CatalogNameStep kLinemanSteps[] = {
    {.Test = PositionTest::OneOf, .Positions = {"G", "T"}},
    {.Test = PositionTest::Blank, .NewName = "Lineman,Luke"},
};
constexpr CatalogNameStep kPasserSteps[] = {
    {.Test = PositionTest::OneOf, .Positions = {"QB"}, .NewName = "Passer,Patrick", .NewCollege = "Utah"},
};
constexpr CatalogNameStep kPasserBackSteps[] = {
    {.Test = PositionTest::NoneOf, .Positions = {"QB"}, .NewName = "Passer,Pat", .NewCollege = "Idaho"},
};
constexpr CatalogNameStep kTwoSteps[] = {
    {.Test = PositionTest::Any, .NewName = "Two,T"},
    {.Test = PositionTest::NotBlank, .NewName = "Two,Tyrone"},
};

const CatalogNameCase kNames[] = {
    // name -> name, two names listed
    {.Names = {"Smyth,Al", "Smythe,Al"}, .NewName = "Smith,Al"},
    // name and college -> name
    {.Names = {"Brown,Bo"}, .College = "Ohio", .NewName = "Browne,Bo"},
    // name and college -> name, before 1970 too
    {.Names = {"Grey,Cy"}, .College = "Iowa", .LastSeason = 1969, .NewName = "Gray,Cy"},
    // name and era -> name: before 1950, after 1950
    {.Names = {"Old,Od"}, .LastSeason = 1949, .NewName = "Olde,Od"},
    {.Names = {"New,Ned"}, .FirstSeason = 1951, .NewName = "Newer,Ned"},
    // name and offensive position -> name: kept for G or T, another name when blank; a new name
    // and college for QB and its reverse for anything but QB; three names, one name, then a
    // second when the position is not blank
    {.Names = {"Lineman,Lu"}, .ByPosition = kLinemanSteps},
    {.Names = {"Passer,Pat"}, .ByPosition = kPasserSteps},
    {.Names = {"Passer,Patrick"}, .ByPosition = kPasserBackSteps},
    {.Names = {"Two,Ty", "Two,Tyr", "Two,Tyrone"}, .ByPosition = kTwoSteps},
    // name -> college
    {.Names = {"Campus,Cal"}, .NewCollege = "Rice"},
    // name, college and era -> college
    {.Names = {"Moved,Mo"}, .College = "Tennessee", .LastSeason = 1977, .NewCollege = "Indiana"},
    // The new name among the names listed: later cases never see it.
    {.Names = {"Keep,K", "Keep,Kay"}, .NewName = "Keep,Kay"},
    // Later cases that list names an earlier case takes never apply: not when the earlier one
    // applied, not when its condition failed, not to a name an earlier case wrote.
    {.Names = {"Smythe,Al", "Smith,Al"}, .NewName = "Wrong,Al"},
    {.Names = {"Brown,Bo", "Keep,Kay"}, .NewName = "Wrong,Bo"},
    // ... nor when the earlier case's seasons do not cover the entry's season.
    {.Names = {"Old,Od", "New,Ned", "Grey,Cy"}, .NewName = "Wrong,Era"},
    {.Names = {"Moved,Mo"}, .NewCollege = "Wrong College"},
};

const CatalogCorrections kMadeUp{
    .Fixed = {.ReturnsName = "Returner,Rex",
              .Returns = kReturns,
              .PrefixText = "Prefixed,Arth",
              .PrefixName = "Prefixed,Arthur",
              .ExactName = "Exact,Ed",
              .ExactNewName = "Exact,Edward"},
    .Names = kNames,
};

struct CatalogEntry {
  const char* Name;
  const char* College;
  int Season;
  const char* Position;
  const char* NameAfter;
  const char* CollegeAfter;
};

TEST(CatalogCorrections, EachKindOfCaseAndTheTablesRules) {
  const CatalogEntry entries[] = {
      // The fixed rules.
      {"Prefixed,Arthurian", "Ohio", 1960, "RB", "Prefixed,Arthur", "Ohio"},
      {"Prefixed,Art", "Ohio", 1960, "RB", "Prefixed,Art", "Ohio"},
      {"Exact,Ed", "Ohio", 1960, "WR", "Exact,Edward", "Kentucky"},
      {"Exact,Ed", "Ohio", 1960, "RB", "Exact,Edward", "Ohio"},
      {"Exact,Edward", "Ohio", 1960, "WR", "Exact,Edward", "Kentucky"},
      // name -> name; letter case counts; a written name is not looked up again.
      {"Smyth,Al", "Ohio", 1960, "", "Smith,Al", "Ohio"},
      {"Smythe,Al", "Ohio", 1960, "", "Smith,Al", "Ohio"},
      {"smyth,al", "Ohio", 1960, "", "smyth,al", "Ohio"},
      // name and college -> name: a failed condition ends the look-up too.
      {"Brown,Bo", "Ohio", 1960, "", "Browne,Bo", "Ohio"},
      {"Brown,Bo", "Iowa", 1960, "", "Brown,Bo", "Iowa"},
      {"Grey,Cy", "Iowa", 1969, "", "Gray,Cy", "Iowa"},
      {"Grey,Cy", "Iowa", 1970, "", "Grey,Cy", "Iowa"},
      {"Grey,Cy", "Ohio", 1960, "", "Grey,Cy", "Ohio"},
      // name and era -> name: a season outside the case's ends the look-up too (a later case
      // lists the same names).
      {"Old,Od", "Ohio", 1949, "", "Olde,Od", "Ohio"},
      {"Old,Od", "Ohio", 1950, "", "Old,Od", "Ohio"},
      {"New,Ned", "Ohio", 1951, "", "Newer,Ned", "Ohio"},
      {"New,Ned", "Ohio", 1950, "", "New,Ned", "Ohio"},
      // name and offensive position -> name.
      {"Lineman,Lu", "Ohio", 1960, "G", "Lineman,Lu", "Ohio"},
      {"Lineman,Lu", "Ohio", 1960, "", "Lineman,Luke", "Ohio"},
      {"Lineman,Lu", "Ohio", 1960, "C", "Lineman,Lu", "Ohio"},
      {"Passer,Pat", "Ohio", 1960, "QB", "Passer,Patrick", "Utah"},
      {"Passer,Pat", "Ohio", 1960, "WR", "Passer,Pat", "Ohio"},
      {"Passer,Patrick", "Ohio", 1960, "WR", "Passer,Pat", "Idaho"},
      {"Passer,Patrick", "Ohio", 1960, "QB", "Passer,Patrick", "Ohio"},
      {"Two,Tyr", "Ohio", 1960, "", "Two,T", "Ohio"},
      {"Two,Tyr", "Ohio", 1960, "RB", "Two,Tyrone", "Ohio"},
      // name -> college, and name, college and era -> college.
      {"Campus,Cal", "Ohio", 1960, "", "Campus,Cal", "Rice"},
      {"Moved,Mo", "Tennessee", 1977, "", "Moved,Mo", "Indiana"},
      {"Moved,Mo", "Tennessee", 1978, "", "Moved,Mo", "Tennessee"},
      {"Moved,Mo", "Ohio", 1970, "", "Moved,Mo", "Ohio"},
      // The new name among the names listed.
      {"Keep,K", "Ohio", 1960, "", "Keep,Kay", "Ohio"},
      {"Keep,Kay", "Ohio", 1960, "", "Keep,Kay", "Ohio"},
      // A name no case lists; then the colleges' own spellings.
      {"Nobody,Ned", "Ohio", 1960, "", "Nobody,Ned", "Ohio"},
      {"Nobody,Ned", "Ball St.", 1960, "", "Nobody,Ned", "Ball State"},
      {"Nobody,Ned", "BYU", 1960, "", "Nobody,Ned", "Brigham Young"},
  };
  for (const CatalogEntry& e : entries) {
    PlayerRecord player{};
    StatLine real{};
    PlayerUsageRecord usage{};
    player.FullName = e.Name;
    player.OffPosition = e.Position;
    usage.College = e.College;
    real.SeasonYearCode = e.Season - 1850;
    const bool changed = CorrectCatalogEntry(player, real, usage, kMadeUp);
    const std::string what = std::string(e.Name) + " " + e.College + " " + std::to_string(e.Season) + " " + e.Position;
    EXPECT_EQ(player.FullName.Get(), e.NameAfter) << what;
    EXPECT_EQ(usage.College.Get(), e.CollegeAfter) << what;
    EXPECT_EQ(changed, std::string(e.Name) != e.NameAfter || std::string(e.College) != e.CollegeAfter) << what;
  }
}

// The statistics fix: the named player's kick returns of the four seasons.
TEST(CatalogCorrections, TheKickReturnsOfTheNamedPlayersSeasons) {
  struct Case {
    const char* Name;
    int Season;
    int Returns, Yards, Long;
  };
  const Case cases[] = {
      {"Returner,Rex", 1950, 11, 240, 55}, {"Returner,Rex", 1951, 12, 260, 61}, {"Returner,Rex", 1953, 13, 280, 72},
      {"Returner,Rex", 1954, 14, 300, 83}, {"Returner,Rex", 1952, 3, 40, 20},   {"Returner,Ray", 1950, 3, 40, 20},
  };
  for (const Case& c : cases) {
    PlayerRecord player{};
    StatLine real{};
    PlayerUsageRecord usage{};
    player.FullName = c.Name;
    usage.College = "Ohio";
    real.SeasonYearCode = c.Season - 1850;
    real.KickReturns = 3;
    real.KickReturnYardage = 40;
    real.KickReturnLong = 20;
    const bool changed = CorrectCatalogEntry(player, real, usage, kMadeUp);
    EXPECT_EQ(real.KickReturns, c.Returns) << c.Name << " " << c.Season;
    EXPECT_EQ(real.KickReturnYardage, c.Yards) << c.Name << " " << c.Season;
    EXPECT_EQ(real.KickReturnLong, c.Long) << c.Name << " " << c.Season;
    EXPECT_EQ(changed, c.Returns != 3) << c.Name << " " << c.Season;
  }
}

// The build's own tables are empty: a blank name is nobody's, a receiver keeps his college.
TEST(CatalogCorrections, TheBuiltInTablesChangeOnlyColleges) {
  PlayerRecord player{};
  StatLine real{};
  PlayerUsageRecord usage{};
  player.OffPosition = "WR";
  usage.College = "Ohio";
  real.SeasonYearCode = 1960 - 1850;
  EXPECT_FALSE(CorrectCatalogEntry(player, real, usage, BuiltInCatalogCorrections()));
  EXPECT_EQ(usage.College.Get(), "Ohio");
  EXPECT_EQ(player.FullName.Get(), "");
  usage.College = "UTEP";
  EXPECT_TRUE(CorrectCatalogEntry(player, real, usage, BuiltInCatalogCorrections()));
  EXPECT_EQ(usage.College.Get(), "Texas-El Paso");
}

}  // namespace
}  // namespace tf
