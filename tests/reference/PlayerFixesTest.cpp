/*
 * Checks the fixes applied to a player after loading: general rules on stamina, kicking, blocking,
 * colleges and position codes, then rules tied to names. The fixture aims the scratch fields at
 * one slot of side 1, NewPlayer resets that slot, the test sets the fields its rule reads, and
 * ApplyPlayerFixes runs the whole chain. Because the whole chain runs each time, starting values
 * are chosen so that other rules don't disturb the one being tested. Two markers in the usage
 * record, 99 for stamina and 22 for names, keep those steps from being repeated on a later load.
 */
#include "reference/PlayerFixes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "reference/PlayerFixTables.h"

namespace tf {
namespace {

constexpr int kFixedTeam = 30;
constexpr int kFixedSlot = 7;
// The stamina letters as character codes, the form in which UsageClass is compared. In these tests
// "c" is the lowest and "e" the highest.
constexpr int kC = 'c';
constexpr int kD = 'd';
constexpr int kE = 'e';

class PlayerFixesTest : public ::testing::Test {
 protected:
  PlayerFixesTest() {
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = kFixedTeam;
    w_->scratch.PlayerIndex = kFixedSlot;
    Side().SideTeamNumber = kFixedTeam;
    // The stamina rule for seasons from 2018 skips a college team, kind "C", so the default here
    // is a kind it accepts.
    Side().SideTeamHeader.TeamKind = "P";
  }

  // A player of the team with the given positions and real-life season, everything else zero.
  void NewPlayer(const std::string& off, const std::string& def, const std::string& st, int season) {
    // Fresh records keep one case from leaking into the next. The team header and the city name
    // are not reset, so tests that vary them must set them in every case. Anything written to the
    // player's records before this call is lost.
    Player() = PlayerRecord{};
    Real() = StatLine{};
    Extra() = PlayerExtraRecord{};
    Ratings() = PlayerRatingsRecord{};
    Usage() = PlayerUsageRecord{};
    Player().PlayerTeam = kFixedTeam;
    Player().FullName = "Doe,John";
    Player().OffPosition = off;
    Player().DefPosition = def;
    Player().StPosition = st;
    // Seasons are stored as years since 1850: 2018 becomes 168.
    Real().SeasonYearCode = season - 1850;
    // "e" is left alone by the rule that lifts passers and kickers from "c" to "d", so tests of
    // other rules start from a letter that rule ignores.
    Ratings().UsageClass = kE;
  }
  // Salaries are recomputed with the overall defence: a run defence of 5 shows the recompute.
  void MarkForSalary() {
    // Must come after NewPlayer, which clears this record. Total defence starts at 0 so that a
    // later 5 can only come from a recompute.
    Extra().RunDefense = 5;
    Extra().TotalDefense = 0;
  }
  bool SalaryRecomputed() { return Extra().TotalDefense == 5; }

  tf::Side& Side() { return w_->sides[1]; }
  PlayerRecord& Player() { return Side().Players[kFixedSlot]; }
  StatLine& Real() { return Side().StatLines[1][kFixedSlot]; }
  PlayerExtraRecord& Extra() { return Side().PlayerExtras[kFixedSlot]; }
  PlayerRatingsRecord& Ratings() { return Side().PlayerRatings[kFixedSlot]; }
  PlayerUsageRecord& Usage() { return Side().PlayerUsage[kFixedSlot]; }

  std::unique_ptr<World> w_ = MakeWorld();
};

// ---- general rules ----

TEST_F(PlayerFixesTest, KickReturnLongOfASingleReturn) {
  // With one return, the longest must equal the total yards, so a long of 30 on 45 yards becomes
  // 45. A long of -1 is kept, and with two returns or none the stored long stands.
  const struct {
    int Returns, Yards, Long, Expected;
  } cases[] = {{1, 45, 30, 45}, {1, 45, -1, -1}, {2, 45, 30, 30}, {0, 0, 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Returns << " " << c.Yards << " " << c.Long);
    NewPlayer("WR", "", "KR", 2010);
    Real().KickReturns = c.Returns;
    Real().KickReturnYardage = c.Yards;
    Real().KickReturnLong = c.Long;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Real().KickReturnLong, c.Expected);
  }
}

// Only "c" is lifted, and only to "d". A quarterback with a defensive or special teams position
// doesn't qualify, nor does a kicker with an offensive one, but "QB-WR" still counts as a passer.
TEST_F(PlayerFixesTest, PurePassersAndKickersAreNotOfTheLowestStamina) {
  const struct {
    const char *Off, *Def, *St;
    int Before, After;
  } cases[] = {
      {"QB", "", "", kC, kD},   {"QB-WR", "", "", kC, kD}, {"QB", "LB", "", kC, kC}, {"QB", "", "H", kC, kC},
      {"", "", "P", kC, kD},    {"", "", "K-P", kC, kD},   {"WR", "", "K", kC, kC},  {"", "", "KR", kC, kD},  // a code beginning with K
      {"", "", "H", kC, kC},    {"QB", "", "", kE, kE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Off) + "/" + c.Def + "/" + c.St);
    NewPlayer(c.Off, c.Def, c.St, 2010);
    Ratings().UsageClass = c.Before;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Ratings().UsageClass, c.After);
  }
}

// The letter follows plays per game on both sides together: 700 / 14 = 50 gives "d", 840 / 14 = 60
// gives "e" and 500 / 14, about 36, gives "c". Quarterbacks and kickers with that same 36 end at
// "d". A player with no offensive or defensive position gets "d" even at 60. Zero games must skip
// the rule, since there is nothing to divide by.
TEST_F(PlayerFixesTest, StaminaFromPlaysOfSeasonsFrom2018) {
  const struct {
    const char* What;
    const char *Off, *Def, *St;
    int Season;
    const char* Kind;
    int OffPlays, DefPlays, Games, Marker;
    int Expected;  // the letter was "e" before
    bool Recomputed;
  } cases[] = {
      {"50 a game", "WR", "", "", 2018, "P", 700, 0, 14, 0, kD, true},
      {"60 a game", "WR", "", "", 2018, "P", 840, 0, 14, 0, kE, true},
      {"about 36 a game", "WR", "", "", 2018, "P", 500, 0, 14, 0, kC, true},
      {"plays on both sides count", "WR", "CB", "", 2020, "D", 300, 300, 10, 0, kE, true},
      {"a quarterback", "QB", "", "", 2018, "P", 500, 0, 14, 0, kD, true},
      {"a kicker", "WR", "", "K-P", 2018, "P", 500, 0, 14, 0, kD, true},
      {"no position on either side", "", "", "KR", 2018, "P", 840, 0, 14, 0, kD, true},
      {"marker already set", "WR", "", "", 2018, "P", 500, 0, 14, 99, kE, false},
      {"college team", "WR", "", "", 2018, "C", 500, 0, 14, 0, kE, false},
      {"season 2017", "WR", "", "", 2017, "P", 500, 0, 14, 0, kE, false},
      {"few plays", "WR", "CB", "", 2018, "P", 9, 9, 1, 0, kE, false},
      {"no games", "WR", "", "", 2018, "P", 500, 0, 0, 0, kE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    NewPlayer(c.Off, c.Def, c.St, c.Season);
    Side().SideTeamHeader.TeamKind = c.Kind;
    Usage().RealOffensivePlays = c.OffPlays;
    Usage().RealDefensivePlays = c.DefPlays;
    // A player who already carries 99 keeps his letter, even though his 36 plays a game would
    // otherwise give "c".
    Usage().PlayerFixMarker = c.Marker;
    Real().Games = c.Games;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Ratings().UsageClass, c.Expected);
    EXPECT_EQ(Usage().PlayerFixMarker, c.Recomputed ? 99 : c.Marker);

    // The next load keeps the letter as it stands.
    Ratings().UsageClass = kE;
    // Puts "e" back and loads again. For recomputed players the marker now stops the rule, so a
    // letter changed after the first load is not overwritten; for the others the condition that
    // blocked it still holds.
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Ratings().UsageClass, kE);
  }
}

// A kicker, "ALL" included, keeps his kickoff distance and an adjustment of 15, while 25 and 30
// are reset to 0. A player who doesn't kick gets the fixed pair 5 and 40 whatever he had, and "KR"
// counts as such a player here, unlike in the stamina rule.
TEST_F(PlayerFixesTest, KickRatings) {
  const struct {
    const char* St;
    int Adjustment, Kickoff;
    int ExpectedAdjustment, ExpectedKickoff;
  } cases[] = {
      {"K", 25, 70, 0, 70}, {"K", 15, 70, 15, 70}, {"ALL", 30, 70, 0, 70},
      {"KR", 25, 70, 5, 40}, {"", 3, 60, 5, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.St) + " " + std::to_string(c.Adjustment));
    NewPlayer("WR", "", c.St, 2010);
    Player().KickReturnAdjustment = c.Adjustment;
    Player().KickoffDistance = c.Kickoff;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Player().KickReturnAdjustment, c.ExpectedAdjustment);
    EXPECT_EQ(Player().KickoffDistance, c.ExpectedKickoff);
  }
}

// The full stop decides: "Ohio St." becomes "Ohio State" but "Kansas St" stays as read.
// "Northwestern St." has its own result with the state added, so it must not end as a plain
// "Northwestern State".
TEST_F(PlayerFixesTest, CollegeNames) {
  const struct {
    const char* Read;
    const char* Stored;
  } cases[] = {
      {"Ohio St.", "Ohio State"},
      {"Northwestern St.", "Northwestern State (LA)"},
      {"Ohio University", "Ohio"},
      {"BYU", "Brigham Young"},
      {"Tennessee-Chattanooga", "Chattanooga"},
      {"Kansas St", "Kansas St"},
      {"Texas", "Texas"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Read);
    // Checked once on the function alone and again through the full run, which shows that the
    // result is also written back to the player's record.
    EXPECT_EQ(NormalizeCollegeName(c.Read), c.Stored);
    NewPlayer("WR", "", "", 2018);
    Usage().College = c.Read;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Usage().College.Get(), c.Stored);
  }
}

// The bounds are exclusive: 31 carries give a run block of 1 and 30 give none, and 101 also give a
// pass block of 1. These are minimums, so a run block of 3 is kept while the missing pass block is
// still filled in. "RB-WR" counts as a running back.
TEST_F(PlayerFixesTest, RunningBacksWhoCarryAlsoBlock) {
  const struct {
    const char* Off;
    int Attempts, RunBlock, PassBlock;
    int ExpectedRunBlock, ExpectedPassBlock;
  } cases[] = {
      {"RB", 31, 0, 0, 1, 0},   {"RB", 30, 0, 0, 0, 0},    {"RB", 101, 0, 0, 1, 1},
      {"RB-WR", 101, 0, 0, 1, 1}, {"RB", 101, 3, 0, 3, 1}, {"WR", 200, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Off) + " " + std::to_string(c.Attempts));
    NewPlayer(c.Off, "", "", 2010);
    Real().RushAttempts = c.Attempts;
    Extra().RunBlock = c.RunBlock;
    Extra().PassBlock = c.PassBlock;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Extra().RunBlock, c.ExpectedRunBlock);
    EXPECT_EQ(Extra().PassBlock, c.ExpectedPassBlock);
  }
}

// The code is brought into line with what the player did: "K-P" without punts but with kicks
// becomes "K", one punt turns "K" into "K-P", and a single field goal or extra point try turns "P"
// into "K-P". "K-P" with three punts and no kicks is left as it is.
TEST_F(PlayerFixesTest, KickerAndPunterCodesFromStatistics) {
  const struct {
    const char* St;
    int Punts, FieldGoals, ExtraPoints;
    const char* Expected;
  } cases[] = {
      {"K-P", 0, 10, 10, "K"}, {"K-P", 3, 0, 0, "K-P"}, {"K", 1, 10, 10, "K-P"}, {"K", 0, 10, 10, "K"},
      {"P", 50, 1, 0, "K-P"},  {"P", 50, 0, 1, "K-P"},  {"P", 50, 0, 0, "P"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.St) + " " + std::to_string(c.Punts));
    NewPlayer("", "", c.St, 2010);
    Real().Punts = c.Punts;
    Real().FieldGoalsAttempted = c.FieldGoals;
    Real().ExtraPointsAttempted = c.ExtraPoints;
    ApplyPlayerFixes(*w_);
    EXPECT_EQ(Player().StPosition.Get(), c.Expected);
    // The scratch copy must match the final code even when the code did not change.
    EXPECT_EQ(w_->scratch.SpecialPosition, c.Expected);
  }
}

// ---- name-keyed rules ----

constexpr NamedPlayerFix kNamedFixes[] = {
    {.AfterRule = 0, .Key = FixKey::FullName, .Name = "Doe,John", .Season = 1999,
     .Apply = [](PlayerFixTarget& t) { t.player.Age = 33; }},
    {.AfterRule = 0, .Key = FixKey::ShortName, .Name = "Doe,J", .TeamSeason = 1970,
     .Apply = [](PlayerFixTarget& t) { t.player.UniformNumber = 12; }},
    {.AfterRule = 0, .Key = FixKey::FullNameStart, .Name = "Roe,R", .TeamCity = "Dallas",
     .Apply = [](PlayerFixTarget& t) { t.player.UniformNumber = 22; }},
    // a position change before the running backs' rule counts for it...
    {.AfterRule = 10, .Key = FixKey::FullName, .Name = "Back,Early",
     .Apply = [](PlayerFixTarget& t) { t.player.OffPosition = "RB"; }},
    // ...one after it does not
    {.AfterRule = 11, .Key = FixKey::FullName, .Name = "Back,Late",
     .Apply = [](PlayerFixTarget& t) { t.player.OffPosition = "RB"; }},
    // later rules see the changes of earlier ones
    {.AfterRule = 1, .Key = FixKey::FullName, .Name = "Old,Name",
     .Apply = [](PlayerFixTarget& t) { t.player.FullName = "New,Name"; }},
    {.AfterRule = 2, .Key = FixKey::FullName, .Name = "New,Name",
     .Apply = [](PlayerFixTarget& t) { t.player.Age = 44; }},
};

// AfterRule sets the place of an entry among the general rules, and two kinds of case depend on
// it. "Back,Early" becomes a running back before the blocking rule and gains a run block;
// "Back,Late" changes after it and gains none. "Old,Name" is renamed first, so the later entry for
// "New,Name" finds him and sets his age to 44.
TEST_F(PlayerFixesTest, NameKeyedRulesWithTheirConditionsAndPlaces) {
  const PlayerFixTables tables{.NamedFixes = kNamedFixes};
  const struct {
    const char* What;
    const char* Name;
    const char* ShortName;
    int Season, TeamSeason;
    const char* City;
    int Age, Uniform, RunBlock;
    const char* NameAfter;
  } cases[] = {
      {"name and season", "Doe,John", "", 1999, 2000, "", 33, 0, 0, "Doe,John"},
      {"another season", "Doe,John", "", 1998, 2000, "", 0, 0, 0, "Doe,John"},
      {"short name and team season", "Doe,Jim", "Doe,J", 1999, 1970, "", 0, 12, 0, "Doe,Jim"},
      {"another team season", "Doe,Jim", "Doe,J", 1999, 1971, "", 0, 0, 0, "Doe,Jim"},
      {"first five letters and city", "Roe,Robert", "", 1999, 2000, "Dallas", 0, 22, 0, "Roe,Robert"},
      {"another city", "Roe,Robert", "", 1999, 2000, "Denver", 0, 0, 0, "Roe,Robert"},
      {"position set in time", "Back,Early", "", 1999, 2000, "", 0, 0, 1, "Back,Early"},
      {"position set too late", "Back,Late", "", 1999, 2000, "", 0, 0, 0, "Back,Late"},
      {"chained", "Old,Name", "", 1999, 2000, "", 44, 0, 0, "New,Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    NewPlayer("WR", "", "", c.Season);
    Player().FullName = c.Name;
    Player().ShortName = c.ShortName;
    // 50 carries are over the running backs' limit of 30, so RunBlock shows whether the player was
    // already an "RB" when that rule ran. The others stay "WR" and expect 0.
    Real().RushAttempts = 50;
    // The team's season is separate from the season of the player's own statistics: the short name
    // row needs 1970 here, although his line says 1999.
    Side().SideTeamHeader.SeasonYear = c.TeamSeason;
    // The city is found by team number, so this entry must use the same number as the side.
    w_->league.CityNames[kFixedTeam] = c.City;
    ApplyPlayerFixes(*w_, tables);
    EXPECT_EQ(Player().Age, c.Age);
    EXPECT_EQ(Player().UniformNumber, c.Uniform);
    EXPECT_EQ(Extra().RunBlock, c.RunBlock);
    EXPECT_EQ(Player().FullName.Get(), c.NameAfter);
  }
}

constexpr SpecialTeamsRoleRow kRoles2019[] = {{"Cover,One", 1}, {"Cover,Two", 2}};
// The third value is an optional defensive position: "Safety,Sam" gets role 2 as "S" and nothing
// as "CB".
constexpr SpecialTeamsRoleRow kRoles2017[] = {{"Gunner,Al", 3}, {"Safety,Sam", 2, "S"}};

// A salary is recomputed when the resulting role is above 1, so role 1 leaves it alone. In 2017
// this also holds for a player in no row who arrives with role 2; in 2016 the same player is not
// recomputed.
TEST_F(PlayerFixesTest, SpecialTeamsRolesOf2019And2017) {
  const PlayerFixTables tables{.Roles2019 = kRoles2019, .Roles2017 = kRoles2017};
  const struct {
    const char* Name;
    const char* Def;
    int Season, RoleBefore;
    int Role;
    bool Salary;
  } cases[] = {
      {"Cover,One", "", 2019, 0, 1, false},
      {"Cover,Two", "", 2019, 0, 2, true},
      {"Cover,Two", "", 2018, 0, 0, false},
      {"Gunner,Al", "", 2017, 0, 3, true},
      {"Safety,Sam", "S", 2017, 0, 2, true},
      {"Safety,Sam", "CB", 2017, 0, 0, false},
      // every 2017 player whose role is above 1 gets his salary recomputed
      {"Some,Body", "", 2017, 2, 2, true},
      {"Some,Body", "", 2017, 1, 1, false},
      {"Some,Body", "", 2016, 2, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Season));
    NewPlayer("WR", c.Def, "", c.Season);
    Player().FullName = c.Name;
    // Already marked, so the older-season name lookup does not look at the 2016 player.
    Usage().NameFixMarker = 22;
    Usage().SpecialTeamsLevel = c.RoleBefore;
    MarkForSalary();
    ApplyPlayerFixes(*w_, tables);
    EXPECT_EQ(Usage().SpecialTeamsLevel, c.Role);
    EXPECT_EQ(SalaryRecomputed(), c.Salary);
  }
}

// ---- older-season names ----

constexpr OlderNameFix kOlderNames[] = {
    {.Keys = {"Smtih,Bob"}, .NewName = "Smith,Bob"},
    {.Keys = {"Jonse,Al", "Joens,Al", "Jnoes,Al"}, .NewName = "Jones,Al"},
    {.Keys = {"Brown,Jim"}, .NewName = "Brown,James", .College = "Syracuse"},
    {.Keys = {"Brown,Jim"}, .NewName = "Brown,Jimmy"},  // never reached
    {.Keys = {"Lee,Bo"}, .NewName = "Lee,Robert", .OffPosition = "QB", .NewCollege = "Texas"},
    {.Keys = {"Lee,Robert"}, .NewName = "Lee,Bo", .OffPosition = "QB", .NotOffPosition = true, .NewCollege = "Ohio"},
    {.Keys = {"Kay,Ed"}, .KeepsName = true, .NewCollege = "Kentucky"},
    {.Keys = {"Day,Tim"}, .NewName = "Day,Timothy", .FirstSeason = 1996, .LastSeason = 1996},
    {.Keys = {"Old,Guy"}, .NewName = "Old,Guido", .College = "Yale", .LastSeason = 1969},
};

// The first entry with a matching key decides, even if its conditions then fail: "Brown,Jim" of
// Navy fails the Syracuse condition and never reaches the second "Brown,Jim" entry. "Lee,Bo" and
// "Lee,Robert" exchange names, one entry for quarterbacks and the other for everyone else, and a
// single lookup per player keeps a swap from being undone. Season limits are inclusive, so 1969
// still matches and 1970 does not.
TEST_F(PlayerFixesTest, OlderSeasonNameTable) {
  const struct {
    const char* What;
    const char* Name;
    const char* Off;
    const char* College;
    int Season, Marker;
    const char* NameAfter;
    const char* CollegeAfter;
  } cases[] = {
      {"listed", "Smtih,Bob", "WR", "X", 2000, 0, "Smith,Bob", "X"},
      {"marker already set", "Smtih,Bob", "WR", "X", 2000, 22, "Smtih,Bob", "X"},
      {"not listed", "Smith,Bob", "WR", "X", 2000, 0, "Smith,Bob", "X"},
      {"one of a group", "Jnoes,Al", "WR", "X", 2000, 0, "Jones,Al", "X"},
      {"college condition holds", "Brown,Jim", "RB", "Syracuse", 1960, 0, "Brown,James", "Syracuse"},
      {"college condition fails: no later entry", "Brown,Jim", "RB", "Navy", 1960, 0, "Brown,Jim", "Navy"},
      {"quarterback", "Lee,Bo", "QB", "X", 2000, 0, "Lee,Robert", "Texas"},
      {"not a quarterback", "Lee,Bo", "WR", "X", 2000, 0, "Lee,Bo", "X"},
      {"the other of the exchanged pair", "Lee,Robert", "WR", "X", 2000, 0, "Lee,Bo", "Ohio"},
      {"college only", "Kay,Ed", "WR", "X", 2000, 0, "Kay,Ed", "Kentucky"},
      {"season exactly", "Day,Tim", "WR", "X", 1996, 0, "Day,Timothy", "X"},
      {"season after", "Day,Tim", "WR", "X", 1997, 0, "Day,Tim", "X"},
      {"before 1970 at his college", "Old,Guy", "WR", "Yale", 1969, 0, "Old,Guido", "Yale"},
      {"1970 at his college", "Old,Guy", "WR", "Yale", 1970, 0, "Old,Guy", "Yale"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    NewPlayer(c.Off, "", "", c.Season);
    Player().FullName = c.Name;
    Usage().College = c.College;
    Usage().NameFixMarker = c.Marker;
    ApplyOlderSeasonNameFixes(*w_, kOlderNames);
    EXPECT_EQ(Player().FullName.Get(), c.NameAfter);
    EXPECT_EQ(Usage().College.Get(), c.CollegeAfter);
    // The marker is set whether or not an entry was found, so an unlisted player is not searched
    // for again either.
    EXPECT_EQ(Usage().NameFixMarker, 22);

    // Once marked, the player is not looked up again, even under a listed name.
    Player().FullName = "Smtih,Bob";
    ApplyOlderSeasonNameFixes(*w_, kOlderNames);
    EXPECT_EQ(Player().FullName.Get(), "Smtih,Bob");
  }
}

// The limit is inclusive: 2016 is corrected, while 2017 keeps both its name and a marker of 0. It
// is tested through ApplyPlayerFixes, with the same misspelt name in every season.
TEST_F(PlayerFixesTest, OlderSeasonNamesOnlyUpTo2016) {
  const PlayerFixTables tables{.OlderNames = kOlderNames};
  const struct {
    int Season;
    const char* NameAfter;
    int Marker;
  } cases[] = {{2016, "Smith,Bob", 22}, {1950, "Smith,Bob", 22}, {2017, "Smtih,Bob", 0}, {2022, "Smtih,Bob", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Season);
    NewPlayer("WR", "", "", c.Season);
    Player().FullName = "Smtih,Bob";
    ApplyPlayerFixes(*w_, tables);
    EXPECT_EQ(Player().FullName.Get(), c.NameAfter);
    EXPECT_EQ(Usage().NameFixMarker, c.Marker);
  }
}

TEST_F(PlayerFixesTest, BlankNameStaysBlankAndIsStoredAsBlanks) {
  NewPlayer("WR", "", "", 2000);
  // Overwrites the name field with zero bytes, a state that differs from one filled with blanks.
  // The cast to void* marks the raw overwrite of a class object as intended.
  std::memset(static_cast<void*>(&Player().FullName), 0, sizeof Player().FullName);
  ApplyOlderSeasonNameFixes(*w_);
  // Raw() is compared because the padding is the point: all 20 characters must be blanks
  // afterwards, with no zero bytes left. The player is marked as well, although he has no name to
  // look up.
  EXPECT_EQ(Player().FullName.Raw(), std::string(20, ' '));
  EXPECT_EQ(Usage().NameFixMarker, 22);
}

}  // namespace
}  // namespace tf
