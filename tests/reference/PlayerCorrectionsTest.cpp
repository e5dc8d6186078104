/*
 * Checks the corrections made to a player's data by name: splitting the stored name, nicknames,
 * preferred sides, penalty ratings, sacks of 1955 and repairs of single players. The fixture
 * points the world's scratch fields at one side, team and slot, and the functions under test find
 * their player through these. Each test passes its own small constexpr tables, so the expected
 * values rest on rows that stand next to the test. Cases share one world within a test, so every
 * loop sets the fields it depends on before the call.
 */
#include "reference/PlayerCorrections.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "reference/PlayerCorrectionTables.h"

namespace tf {
namespace {

constexpr int kCorrectedTeam = 12;
constexpr int kCorrectedSlot = 4;

class PlayerCorrectionsTest : public ::testing::Test {
 protected:
  // The side's team, the player's team and the scratch team number all agree here. That agreement
  // matters: once the player's team differs, SplitPlayerName leaves his names as they were.
  PlayerCorrectionsTest() {
    w_->scratch.LoopSide = 2;
    w_->scratch.PlayerIndex = kCorrectedSlot;
    w_->scratch.TeamNumber = kCorrectedTeam;
    Side().SideTeamNumber = kCorrectedTeam;
    Player().PlayerTeam = kCorrectedTeam;
  }
  tf::Side& Side() { return w_->sides[2]; }
  PlayerRecord& Player(int slot = kCorrectedSlot) { return Side().Players[slot]; }
  StatLine& Real(int slot = kCorrectedSlot) { return Side().StatLines[1][slot]; }
  PlayerUsageRecord& Usage() { return Side().PlayerUsage[kCorrectedSlot]; }
  // Writes the split names directly, so the lookup tests don't depend on SplitPlayerName having
  // run.
  void SetNames(const std::string& first, const std::string& last, int slot = kCorrectedSlot) {
    Side().PlayerFirstName[slot] = first;
    Side().PlayerLastName[slot] = last;
  }

  // googletest builds a new fixture for each test, so nothing carries over from one test to the
  // next. The member is initialised before the constructor body runs, which is why the constructor
  // may already use it.
  std::unique_ptr<World> w_ = MakeWorld();
};

// ---- splitting the name ----

constexpr StoredNameCorrection kSplitCorrections[] = {{"Smiht,Jon", "Smith,Jon"}};

// A suffix gets its full stop only after a blank: "Ab Jr" becomes "Ab Jr.", while "AbJr" stays.
// The first comma divides the names and later ones drop out of the first name, so "Ab,Cd,Ef" gives
// "CdEf". In the long case "Longerlastnam Jr.,Abc" has 21 characters, so the stored name loses its
// last letter and the short name keeps ten, yet the split names stay whole.
TEST_F(PlayerCorrectionsTest, StoredNameSplitsIntoFirstLastAndDisplayName) {
  const PlayerCorrectionTables tables{.SplitNameCorrections = kSplitCorrections};
  const struct {
    const char* Stored;
    const char* First;
    const char* Last;
    const char* StoredAfter;
    const char* ShortAfter;  // the short name when the stored name is rebuilt
  } cases[] = {
      {"Ab,Cd", "Cd", "Ab", "Ab,Cd", "old"},
      {"Ab Jr,Cd", "Cd", "Ab Jr.", "Ab Jr.,Cd", "Ab Jr."},
      {"Ab Sr,Cd", "Cd", "Ab Sr.", "Ab Sr.,Cd", "Ab Sr."},
      {"Ab Jr.,Cd", "Cd", "Ab Jr.", "Ab Jr.,Cd", "old"},
      {"AbJr,Cd", "Cd", "AbJr", "AbJr,Cd", "old"},
      {"Abcd", "", "Abcd", "Abcd", "old"},
      {"Ab,Cd,Ef", "CdEf", "Ab", "Ab,Cd,Ef", "old"},
      {" Ab ,  Cd ", "Cd", "Ab", "Ab ,  Cd", "old"},
      {"", "", "", "", "old"},
      // rebuilt names are cut to their fields
      {"Longerlastnam Jr,Abc", "Abc", "Longerlastnam Jr.", "Longerlastnam Jr.,Ab", "Longerlast"},
      {"Smiht,Jon", "Jon", "Smith", "Smith,Jon", "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    Player().FullName = c.Stored;
    // A marker value: it survives unless the stored name is rebuilt for a suffix. The respelling
    // of "Smiht,Jon" changes the stored name but leaves the short name alone.
    Player().ShortName = "old";
    SplitPlayerName(*w_, tables);
    EXPECT_EQ(Side().PlayerFirstName[kCorrectedSlot], c.First);
    EXPECT_EQ(Side().PlayerLastName[kCorrectedSlot], c.Last);
    EXPECT_EQ(Side().PlayerDisplayName[kCorrectedSlot], c.Last);
    EXPECT_EQ(Player().FullName.Get(), c.StoredAfter);
    EXPECT_EQ(Player().ShortName.Get(), c.ShortAfter);
  }
}

TEST_F(PlayerCorrectionsTest, PlayerOfAnotherTeamKeepsHisEarlierNames) {
  // The slot now holds a player whose team is not the side's, so even a name that would gain a
  // full stop must stay untouched.
  Player().PlayerTeam = kCorrectedTeam + 1;
  Player().FullName = "Ab Jr,Cd";
  SetNames("Old", "Names");
  Side().PlayerDisplayName[kCorrectedSlot] = "Shown";
  SplitPlayerName(*w_);
  EXPECT_EQ(Side().PlayerFirstName[kCorrectedSlot], "Old");
  EXPECT_EQ(Side().PlayerLastName[kCorrectedSlot], "Names");
  EXPECT_EQ(Side().PlayerDisplayName[kCorrectedSlot], "Shown");
  EXPECT_EQ(Player().FullName.Get(), "Ab Jr,Cd");
}

// ---- nicknames ----

constexpr NicknameRow kNicknames[] = {
    {{"Jon Smith", "Jonathan Smith"}, "Smitty"},
    {{"Al Long"}, "The Very Long Nickname!"},
    {{"Jon Smith"}, "Second Row"},
};

// The match is on "First Last" and is case-sensitive, so "Jon smith" finds nothing. A long
// nickname is cut to 20 characters, which turns "The Very Long Nickname!" into "The Very Long
// Nickna".
TEST_F(PlayerCorrectionsTest, NicknameFromTheTable) {
  const PlayerCorrectionTables tables{.Nicknames = kNicknames};
  const struct {
    const char* First;
    const char* Last;
    const char* Nickname;
  } cases[] = {
      {"Jon", "Smith", "Smitty"},  // the first row of a name listed twice
      {"Jonathan", "Smith", "Smitty"},
      {"Al", "Long", "The Very Long Nickna"},
      {"Jon", "smith", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.First) + " " + c.Last);
    SetNames(c.First, c.Last);
    // Starts non-empty to show that a player missing from the table loses the nickname he had
    // before the call.
    Side().PlayerNicknames[kCorrectedSlot] = "Read From File";
    ApplyPlayerNicknames(*w_, tables);
    EXPECT_EQ(Side().PlayerNicknames[kCorrectedSlot], c.Nickname);
  }
}

// ---- preferred sides ----

constexpr PreferredSideRow kDefensiveSides[] = {{"Lane,Dick", 2}, {"Lane,Dick", 1}, {"Jones,Deacon", 1}};
constexpr PreferredSideRow kOffensiveSides[] = {{"Brown,Jim", 2}};

// These tables are keyed "Last,First", unlike the nicknames. "Lane,Dick" is listed with 2 and then
// 1, and the expected 2 shows that the first row wins.
TEST_F(PlayerCorrectionsTest, PreferredSidesForPositionsOnThatSideOfTheBall) {
  const PlayerCorrectionTables tables{.DefensiveSides = kDefensiveSides, .OffensiveSides = kOffensiveSides};
  const struct {
    const char* First;
    const char* Last;
    const char* Off;
    const char* Def;
    int OffSide;  // starting value 9 where nothing may change it
    int DefSide;
  } cases[] = {
      {"Dick", "Lane", "", "CB", 9, 2},
      {"Jim", "Brown", "RB", "", 2, 9},
      {"Jim", "Brown", "RB", "LB", 2, 0},
      {"Deacon", "Jones", "", "DE", 9, 1},
      {"Some", "Body", "", "S", 9, 0},
      {"Some", "Body", "WR", "", 0, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Last) + " " + c.Off + "/" + c.Def);
    SetNames(c.First, c.Last);
    Player().OffPosition = c.Off;
    Player().DefPosition = c.Def;
    // 9 tells "not touched" from "set to 0": a player with a position on that side of the ball but
    // no row gets 0, while one without such a position keeps the 9.
    Usage().OffensePreferredSide = 9;
    Usage().DefensePreferredSide = 9;
    SetHistoricalSide(*w_, tables);
    EXPECT_EQ(Usage().OffensePreferredSide, c.OffSide);
    EXPECT_EQ(Usage().DefensePreferredSide, c.DefSide);
  }
}

// ---- penalty ratings ----

constexpr PenaltyRatingRow kPenaltyRatings[] = {
    {"Earl Thomas", "-"}, {"Ed Reed", "+"}, {"Al Bad", "-"}, {"Ed Reed", "-"}};

// The player named in PenaltyBySafetyPlayer gets "+" as a safety whatever his row says; at
// cornerback the same name falls back to the row's "-". Players in no row lose their rating and
// hold a blank.
TEST_F(PlayerCorrectionsTest, PenaltyRatingFromTheTable) {
  const PlayerCorrectionTables tables{.PenaltyBySafetyPlayer = "Earl Thomas", .PenaltyRatings = kPenaltyRatings};
  const struct {
    const char* First;
    const char* Last;
    const char* Def;
    const char* Before;
    const char* After;
  } cases[] = {
      {"Earl", "Thomas", "S", "-", "+"},
      {"Earl", "Thomas", "CB", "+", "-"},
      {"Ed", "Reed", "S", "-", "+"},  // first row of a name listed twice
      {"Al", "Bad", "", "+", "-"},
      {"Not", "Listed", "LB", "+", " "},
      {"Not", "Listed", "LB", "-", " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.First) + " " + c.Last + " " + c.Def);
    SetNames(c.First, c.Last);
    Player().DefPosition = c.Def;
    // Where a rating is expected, the starting one is its opposite, so a call that did nothing
    // would fail.
    Player().PenaltyRating = c.Before;
    ApplyPenaltyRatingFixes(*w_, tables);
    EXPECT_EQ(Player().PenaltyRating.Raw(), c.After);
  }
}

// ---- 1955 sacks ----

constexpr SackedRow kSacked[] = {{"Graham", 21}, {"Layne", 32}};

// Season codes count from 1850, so 105 is 1955 and 106 is 1956. Only the surname is matched, which
// is why the first name is the same "X" throughout.
TEST_F(PlayerCorrectionsTest, TimesSackedOf1955PassersBySurname) {
  const PlayerCorrectionTables tables{.Sacked1955 = kSacked};
  const struct {
    int Slot;
    const char* Surname;
    int SeasonCode;
    int Expected;
  } slots[] = {
      {1, "Graham", 105, 21},
      {2, "Layne", 105, 32},
      {3, "Tittle", 105, 5},   // not listed: kept
      {4, "Graham", 106, 5},   // another season: kept
      {100, "Layne", 105, 32},
  };
  for (const auto& s : slots) {
    SetNames("X", s.Surname, s.Slot);
    Real(s.Slot).SeasonYearCode = s.SeasonCode;
    Real(s.Slot).TimesSacked = 5;
  }
  // One call covers the whole side, not just the slot in the scratch fields, so all slots are
  // filled first and checked in a second loop. Slot 100 checks that the walk reaches that far.
  SetSacked1955ByName(*w_, tables);
  for (const auto& s : slots) {
    SCOPED_TRACE(s.Slot);
    EXPECT_EQ(Real(s.Slot).TimesSacked, s.Expected);
  }
}

// ---- single-player repairs ----

constexpr StoredNameCorrection kRespellings[] = {{"Jonsen,Pete", "Jonson,Pete"}};
constexpr HeavyCornerbackRow kHeavyCornerbacks[] = {{"Big,Corner"}};
// Keyed by the corrected spelling, so a player stored as "Jonsen,Pete" can match only after the
// respelling has been applied. The row then gives him 8 games and a durability of 9 for 1945.
constexpr GamesDurabilityRow kGamesDurability[] = {{"Jonson,Pete", 1945, 8, 9}};
// Name and season must both match: the 1951 row gives 15 returns for 408 yards with a long of 63,
// and a 1952 player of the same name keeps his figures.
constexpr KickReturnRow kKickReturns[] = {
    {"Fast,Guy", 1950, 10, 0, 48}, {"Fast,Guy", 1951, 15, 408, 63}};

TEST_F(PlayerCorrectionsTest, SinglePlayerRepairs) {
  const PlayerCorrectionTables tables{.RepairRespellings = kRespellings,
                                      .HeavyCornerbacks2020 = kHeavyCornerbacks,
                                      .GamesDurability = kGamesDurability,
                                      .KickReturns = kKickReturns};
  // Lists every field the loop checks, not just the repaired ones, so each row also shows what a
  // repair must leave alone.
  struct Outcome {
    const char* Name;
    int Weight, Inches, Games, Durability, Returns, Yards, Long;
    const char* College;
  };
  const struct {
    const char* What;
    const char* Name;
    int Season;
    const char* Def;
    int Weight;
    Outcome Expected;
  } cases[] = {
      {"heavy cornerback of 2020", "Big,Corner", 2020, "CB", 310, {"Big,Corner", 200, 0, 7, 6, 1, 2, 3, "Texas AM"}},
      {"weight of 300", "Big,Corner", 2020, "CB", 300, {"Big,Corner", 300, 5, 7, 6, 1, 2, 3, "Old U"}},
      {"safety", "Big,Corner", 2020, "S", 310, {"Big,Corner", 310, 5, 7, 6, 1, 2, 3, "Old U"}},
      {"season 2019", "Big,Corner", 2019, "CB", 310, {"Big,Corner", 310, 5, 7, 6, 1, 2, 3, "Old U"}},
      {"respelt, then repaired by his new name", "Jonsen,Pete", 1945, "", 180,
       {"Jonson,Pete", 180, 5, 8, 9, 1, 2, 3, "Old U"}},
      {"games of another season", "Jonson,Pete", 1946, "", 180, {"Jonson,Pete", 180, 5, 7, 6, 1, 2, 3, "Old U"}},
      {"kick returns of 1951", "Fast,Guy", 1951, "", 180, {"Fast,Guy", 180, 5, 7, 6, 15, 408, 63, "Old U"}},
      {"kick returns of 1952", "Fast,Guy", 1952, "", 180, {"Fast,Guy", 180, 5, 7, 6, 1, 2, 3, "Old U"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Player().FullName = c.Name;
    Player().DefPosition = c.Def;
    Real().SeasonYearCode = c.Season - 1850;
    Real().Games = 7;
    Real().KickReturns = 1;
    Real().KickReturnYardage = 2;
    Real().KickReturnLong = 3;
    Side().PlayerRatings[kCorrectedSlot].Durability = 6;
    Usage().Weight = c.Weight;
    Usage().HeightInches = 5;
    Usage().College = "Old U";

    RepairNamedPlayerData(*w_, tables);
    // Repairs must be repeatable. The heavy cornerback drops from 310 to 200 and no longer meets
    // the weight condition, which 300 itself does not meet either; the respelt player is no longer
    // listed under his old name.
    RepairNamedPlayerData(*w_, tables);  // a second run changes nothing more

    EXPECT_EQ(Player().FullName.Get(), c.Expected.Name);
    EXPECT_EQ(Usage().Weight, c.Expected.Weight);
    EXPECT_EQ(Usage().HeightInches, c.Expected.Inches);
    EXPECT_EQ(Usage().College.Get(), c.Expected.College);
    EXPECT_EQ(Real().Games, c.Expected.Games);
    EXPECT_EQ(Side().PlayerRatings[kCorrectedSlot].Durability, c.Expected.Durability);
    EXPECT_EQ(Real().KickReturns, c.Expected.Returns);
    EXPECT_EQ(Real().KickReturnYardage, c.Expected.Yards);
    EXPECT_EQ(Real().KickReturnLong, c.Expected.Long);
  }
}

}  // namespace
}  // namespace tf
