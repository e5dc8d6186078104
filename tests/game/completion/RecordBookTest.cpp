// The record book after a league game: which performances enter, in which place, and what a
// book read back from its file holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/LeagueRecords.h"
#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

using test::FinishedGame;

// A book whose fifth place of the entry holds the value (places 1..4 hold more).
void SeedFifth(World& w, int entry, int value, const std::string& holder = "Old") {
  for (int rank = 1; rank <= 5; ++rank) {
    LeagueRecordEntry& e = w.league.RecordsTable[rank][entry];
    e.RecordValue = value + 10 * (5 - rank);
    e.RecordHolder = rank == 5 ? holder : "Older" + std::to_string(rank);
    e.RecordTeam = "OLD";
    e.RecordDate = "01-01-1990";
  }
}

struct Book {
  FinishedGame g;
  World& w = *g.w;
  Book() {
    w.league.RecordsFolder = g.folder.Path();
    w.league.LeagueRules.RegularSeasonGames = 16;
  }
  void Save() { SaveRecords(w); }
  void Update() {
    UpdateAllTimeRecords(w);
    w.league.RecordsTable = {};
    LoadRecords(w);  // what the file holds
  }
  const LeagueRecordEntry& At(int rank, int entry) const { return w.league.RecordsTable[rank][entry]; }
  StatLine& Player(int side, int slot, const std::string& name) {
    StatLine& line = g.Player(side, slot, name);
    w.sides[side].Players[slot].ShortName = name;
    return line;
  }
};

TEST(RecordBook, PlayoffGameChangesNoBook) {
  Book b;
  b.w.game.PlayoffGame = "Y";
  b.Player(1, 1, "Runner").RushYards = 300;
  UpdateAllTimeRecords(b.w);
  EXPECT_FALSE(std::filesystem::exists(b.g.Path("RECORDS")));
}

TEST(RecordBook, EqualToTheFifthEntersOnlyWhereTheCategoryAcceptsEqual) {
  Book b;
  SeedFifth(b.w, 2, 150);   // rushing yards: equal enters
  SeedFifth(b.w, 33, 40);   // punt return yards: must be greater
  b.Save();
  b.Player(1, 1, "Adams").RushYards = 150;
  b.Player(1, 2, "Baker").RushYards = 150;
  b.Player(1, 3, "Cole").PuntReturnYards = 40;
  b.Update();
  // Adams replaced the old fifth, then Baker replaced Adams.
  EXPECT_EQ(b.At(5, 2).RecordHolder.Get(), "Baker");
  EXPECT_EQ(b.At(5, 2).RecordValue, 150);
  EXPECT_EQ(b.At(5, 2).RecordTeam.Get(), "CHI");
  EXPECT_EQ(b.At(5, 2).RecordDate.Get(), "10-04-2026");
  EXPECT_EQ(b.At(4, 2).RecordHolder.Get(), "Older4");
  EXPECT_EQ(b.At(5, 33).RecordHolder.Get(), "Old");
}

TEST(RecordBook, SeasonMarkOfTheSamePlayerAndSeasonIsUpdatedInPlace) {
  Book b;
  b.w.sides[1].SideTeamHeader.SeasonYear = 1985;
  for (int rank = 1; rank <= 5; ++rank) {
    LeagueRecordEntry& e = b.w.league.RecordsTable[rank][102];
    e.RecordValue = 2000 - 100 * rank;  // 1900, 1800, 1700, 1600, 1500
    e.RecordHolder = rank == 2 ? "Runner" : "Other" + std::to_string(rank);
    e.RecordTeam = "CHI";
    e.RecordDate = " 1985";
  }
  b.Save();
  b.Player(1, 1, "Runner").RushYards = 120;
  b.w.sides[1].StatLines[2][1].RushYards = 1950;  // the replayed season, this game included
  b.Update();
  EXPECT_EQ(b.At(1, 102).RecordHolder.Get(), "Runner");
  EXPECT_EQ(b.At(1, 102).RecordValue, 1950);
  EXPECT_EQ(b.At(1, 102).RecordDate.Get(), "1985");
  EXPECT_EQ(b.At(2, 102).RecordHolder.Get(), "Other1");
  EXPECT_EQ(b.At(3, 102).RecordValue, 1700);  // never listed twice: the old 1500 stays fifth
  EXPECT_EQ(b.At(5, 102).RecordValue, 1500);
}

TEST(RecordBook, ImplausibleGameLinesAndReturnYardsAreKeptOut) {
  Book b;
  StatLine& returner = b.Player(1, 1, "Returner");
  returner.KickReturns = 8;
  returner.KickReturnYardage = 620;
  b.w.sides[1].StatLines[2][1].KickReturnYardage = 3000;
  StatLine& workhorse = b.Player(1, 2, "Workhorse");
  workhorse.RushAttempts = 100;
  workhorse.RushYards = 400;
  b.w.sides[1].StatLines[2][2].RushYards = 400;
  b.Update();
  // The return yards were cut where they lie, before the comparison.
  EXPECT_EQ(b.w.sides[1].StatLines[3][1].KickReturnYardage, 500);
  EXPECT_EQ(b.w.sides[1].StatLines[2][1].KickReturnYardage, 2500);
  EXPECT_EQ(b.At(1, 38).RecordValue, 500);
  EXPECT_EQ(b.At(1, 138).RecordValue, 2500);
  // 100 attempts in a game: no game mark at all, but the season line is offered.
  EXPECT_EQ(b.At(1, 2).RecordValue, 0);
  EXPECT_EQ(b.At(1, 102).RecordHolder.Get(), "Workhorse");
}

TEST(RecordBook, TeamGameAndSeasonMarks) {
  Book b;
  Side& visitor = b.w.sides[1];
  Side& home = b.w.sides[2];
  visitor.PassYardsToday = 310;
  home.PassYardsToday = 0;       // the visitor allowed none: a fewest mark of 9999
  home.FirstDownsToday = 12;
  visitor.FirstDownsToday = 20;
  visitor.SideTeamHeader.PointsFor = 250;
  visitor.SideTeamHeader.OppPassInt = 21;  // interceptions the team made over the season
  home.SideTeamHeader.OppRushTD = 3;
  b.Update();
  EXPECT_EQ(b.At(1, 203).RecordValue, 24);   // the home score
  EXPECT_EQ(b.At(1, 203).RecordHolder.Get(), "Detroit");
  EXPECT_EQ(b.At(1, 250).RecordValue, 24);   // points allowed: the visitor holds it at 24
  EXPECT_EQ(b.At(1, 250).RecordHolder.Get(), "Chicago");
  EXPECT_EQ(b.At(1, 209).RecordValue, 310);
  EXPECT_EQ(b.At(1, 294).RecordValue, 9999);
  EXPECT_EQ(b.At(1, 298).RecordValue, 9999 - 12);  // Chicago allowed 12 first downs
  EXPECT_EQ(b.At(1, 303).RecordValue, 250);
  EXPECT_EQ(b.At(1, 326).RecordValue, 21);
  EXPECT_EQ(b.At(1, 326).RecordDate.Get(), "2010");
  // Neither team's regular season is complete: no season fewest mark.
  EXPECT_EQ(b.At(1, 397).RecordHolder.Get(), "");
}

// The two sides' seasons may differ (a team whose file is a year behind); each side's season
// marks carry its own year, the game's marks the game's date.
TEST(RecordBook, EachSideDatesItsMarksWithItsOwnSeason) {
  Book b;
  b.w.sides[2].SideTeamHeader.SeasonYear = 2009;
  b.w.sides[1].SideTeamHeader.PointsFor = 250;
  b.w.sides[2].SideTeamHeader.PointsFor = 200;
  b.Player(2, 1, "Kicker").FieldGoalsMade = 4;
  b.w.sides[2].StatLines[2][1].FieldGoalsMade = 30;
  b.Update();
  struct Case {
    int rank, entry;
    const char* holder;
    const char* date;
  } cases[] = {
      {1, 303, "Chicago", "2010"}, {2, 303, "Detroit", "2009"},
      {1, 144, "Kicker", "2009"},  {1, 44, "Kicker", "10-04-2026"},
      {1, 203, "Detroit", "10-04-2026"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(b.At(c.rank, c.entry).RecordHolder.Get(), c.holder) << c.entry;
    EXPECT_EQ(b.At(c.rank, c.entry).RecordDate.Get(), c.date) << c.entry;
  }
}

TEST(RecordBook, SeasonFewestMarksOnceTheRegularSeasonIsComplete) {
  Book b;
  b.g.Team(2, "Detroit", "DET", 10, 5, 1);
  b.w.sides[2].SideTeamHeader.OppRushTD = 3;
  b.Update();
  EXPECT_EQ(b.At(1, 397).RecordValue, 9996);
  EXPECT_EQ(b.At(1, 397).RecordHolder.Get(), "Detroit");
}

}  // namespace
}  // namespace tf
