// The encyclopedia's record books: the player record book (ranks, ties at the cut-off, the
// minimums scaled by the season's games, the interception percentage ranked low, the
// real-life exclusions, the thinning of large books), the career leaders (their minimums and
// the team boxes) and the team record book (both directions, the winning percentage, the
// filters).

#include <gtest/gtest.h>

#include "history/EncyclopediaFormWorld.h"
#include "history/RecordBooks.h"

namespace tf {
namespace {

using test::BothLines;
using test::EncyclopediaWindow;
using test::SeasonBlock;
using test::TeamSeason;
using BookRows = std::vector<std::array<std::string, 4>>;

// Fills the last two columns of a category's title row in the player books; the team book uses a
// shorter run.
const std::string kDashes(99, '-');

// The rows of one category of a record grid: its title row and its entries.
BookRows Category(const GridControl& grid, const std::string& name) {
  // Walks the grid below its heading row. A title row has dashes in column 0 and the category's
  // name with a blank after it in column 1. Entries are collected from the matching title down to
  // an empty row or the next title. An empty result means either a title without entries or no
  // title at all; Shows tells the two apart.
  BookRows out;
  bool in = false;
  for (long r = 1; r < grid.Rows(); ++r) {
    const std::string title = grid.TextMatrix(r, 1);
    // Tests only the first three characters, as the player books write four dashes here and the
    // team book five.
    if (grid.TextMatrix(r, 0).rfind("---", 0) == 0) {
      in = title == name + " ";
      // Another title ends the search once entries have been collected; before that it only means
      // that the category lies further down.
      if (!in && !out.empty()) break;
      continue;
    }
    if (!in) continue;
    if (grid.TextMatrix(r, 0).empty() && title.empty()) break;
    out.push_back({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3)});
  }
  return out;
}

// Looks for the title row alone, so it is true even for a category that has a title but no
// entries.
bool Shows(const GridControl& grid, const std::string& name) {
  for (long r = 1; r < grid.Rows(); ++r)
    if (grid.TextMatrix(r, 1) == name + " ") return true;
  return false;
}

// A player's name as the record grids show it: cut or padded to 20 characters, then one blank, 21
// in all.
std::string Name21(const std::string& name) {
  std::string n = name;
  n.resize(20, ' ');
  return n + " ";
}

// The window on an encyclopedia of the given seasons, every season 16 games.
struct Books {
  // Fills in what the books depend on before any of them is asked for: the games of each season,
  // which scale the minimums, the number of places per category, and the records themselves. With
  // three places a fourth entry is dropped unless a test asks for another number.
  explicit Books(const std::vector<PlayerSeasonBlock>& seasons, const std::vector<TeamRecord>& teams = {}, int places = 3)
      : e(false) {
    for (int year = 1900; year <= 2100; ++year) e.World->era.SeasonGames[1][year] = 16;
    e.World->program.BBsetup.EncyclopediaMaxRecords = places;
    e.World.Write(seasons, teams);
  }
  // Chooses the statistics line, opens the player book's tab and runs the search, in that order. 1
  // is the replay line and 0 the real-life line. It may be called again after a change to refill
  // the grids.
  void Player(int zlist = 1) {
    e->Zlist_Click(zlist);
    e->EncTab_Click(2);
    e->SEARCHVIEWCommand_Click();
  }
  EncyclopediaWindow e;
};

// Four seasons have rushes, 120, 100, 80 and 30, and the three places go to the first three. The
// grids 0, 1 and 2 hold offense, defense and the kicking and scoring categories.
TEST(PlayerRecordBook, RanksTheBestSeasonsOfEachCategory) {
  Books b(test::EncyclopediaWorld::ThreeSeasonPlayers());
  b.Player();
  const GridControl& offense = b.e->RecordGrid[0];
  EXPECT_EQ(offense.TextMatrix(0, 1), "Offense");
  EXPECT_EQ(offense.TextMatrix(1, 0), "----");
  EXPECT_EQ(offense.TextMatrix(1, 1), "Rushing - Attempts ");
  EXPECT_EQ(offense.TextMatrix(1, 2), kDashes);
  EXPECT_EQ(offense.TextMatrix(1, 3), kDashes);
  EXPECT_EQ(Category(offense, "Rushing - Attempts"), (BookRows{{"120", Name21("Smith,John"), "DAL", "1991"},
                                                          {"100", Name21("Smith,John"), "DAL", "1990"},
                                                          {"80", Name21("smith,john"), "NYG", "1991"}}));
  // 100 x 16 attempts make a qualifying average: nobody has them.
  EXPECT_FALSE(Shows(offense, "Rushing - Average"));
  // Brown is the only passer, and his 20 attempts are too few for a rating to be ranked.
  EXPECT_EQ(Category(offense, "Passing - Rating"), BookRows{});
  EXPECT_EQ(Category(b.e->RecordGrid[1], "Tackles"), (BookRows{{"60", Name21("Green,Cy"), "DAL", "1992"}}));
  EXPECT_EQ(Category(b.e->RecordGrid[2], "Field Goals - Made"), (BookRows{{"20", Name21("Jones,Bob"), "DAL", "1990"}}));
  EXPECT_EQ(Category(b.e->RecordGrid[2], "Scoring - Kickers"), (BookRows{{"90", Name21("Jones,Bob"), "DAL", "1990"}}));
  // The extra-point percentage has no value rule: never shown.
  EXPECT_FALSE(Shows(b.e->RecordGrid[2], "Extra Points - XP%"));
  EXPECT_EQ(b.e->MatchesLabel.Caption, " Record Book ");
  EXPECT_TRUE(b.e->ViewPrintCommand.Enabled);
}

// Both tied seasons are of 1990, so "later" means later in the file. With one place the second
// record takes it from the first; with two places both stay, in file order, and the season of 50
// finds no room.
TEST(PlayerRecordBook, ATieAtTheCutOffGoesToTheLaterSeason) {
  std::vector<PlayerSeasonBlock> seasons;
  for (const char* name : {"First,Tie", "Second,Tie", "Third,Less"}) {
    PlayerSeasonBlock s = SeasonBlock(name, name, "DAL", 1990, 25, "RB");
    // Turned into a string so that the characters are compared and not the addresses of two
    // literals.
    BothLines(s, [name](StatLine& l) { l.RushAttempts = std::string(name) == "Third,Less" ? 50 : 70; });
    seasons.push_back(s);
  }
  Books one(seasons, {}, 1);
  one.Player();
  EXPECT_EQ(Category(one.e->RecordGrid[0], "Rushing - Attempts"), (BookRows{{"70", Name21("Second,Tie"), "DAL", "1990"}}));
  Books two(seasons, {}, 2);
  two.Player();
  EXPECT_EQ(Category(two.e->RecordGrid[0], "Rushing - Attempts"),
            (BookRows{{"70", Name21("First,Tie"), "DAL", "1990"}, {"70", Name21("Second,Tie"), "DAL", "1990"}}));
}

TEST(PlayerRecordBook, RateMinimumsScaleWithTheSeasonsGamesAndInterceptionPercentRanksLow) {
  // Builds a passer at half his attempts completed and six yards an attempt, so that only the
  // attempts and interceptions decide where he ranks.
  const auto passer = [](const char* name, int att, int ints) {
    PlayerSeasonBlock s = SeasonBlock(name, name, "DAL", 1990, 25, "QB");
    BothLines(s, [att, ints](StatLine& l) {
      l.PassAttempts = att;
      l.Completions = att / 2;
      l.PassingYards = att * 6;
      l.InterceptionsThrown = ints;
    });
    return s;
  };
  const auto rusher = [](const char* name, int att) {
    PlayerSeasonBlock s = SeasonBlock(name, name, "DAL", 1990, 25, "RB");
    BothLines(s, [att](StatLine& l) {
      l.RushAttempts = att;
      l.RushYards = att * 5;
    });
    return s;
  };
  // Short would lead with 0.0 percent but has 239 attempts where 15 x 16 = 240 are asked for. Of
  // the rushers, 160 meets the minimum of 10 x 16 exactly and 159 misses it.
  Books b({passer("Careful,Al", 400, 12), passer("Wild,Bo", 250, 10), passer("Short,Cy", 239, 0), rusher("Just,Enough", 160),
           rusher("Not,Quite", 159)});
  b.Player();
  const GridControl& offense = b.e->RecordGrid[0];
  // 3.0 % ranks above 4.0 %; 239 attempts are one short of 15 x 16.
  EXPECT_EQ(Category(offense, "Passing - Interception%"),
            (BookRows{{"3.0", Name21("Careful,Al"), "DAL", "1990"}, {"4.0", Name21("Wild,Bo"), "DAL", "1990"}}));
  EXPECT_EQ(Category(offense, "Rushing - Average"), (BookRows{{"5.0", Name21("Just,Enough"), "DAL", "1990"}}));
  // A season of 9 games is held to 10: 100 attempts.
  for (int year = 1900; year <= 2100; ++year) b.e.World->era.SeasonGames[1][year] = 9;
  b.Player();
  // Both rushers now pass, 160 and 159 against 100. The minimum is worked out anew each time the
  // book is made, so the changed season length takes effect without writing the players again.
  EXPECT_EQ(Category(b.e->RecordGrid[0], "Rushing - Average").size(), 2u);
}

// Covers categories that vanish for different reasons: a negative value, a group without its basic
// figure, and a category the real-life line does not have. In the player books the title goes too
// when nobody qualifies, which is why Shows is asked.
TEST(PlayerRecordBook, TheRealLifeLineKeepsFewerCategoriesAndNegativesNeverShow) {
  PlayerSeasonBlock s = SeasonBlock("Busy,Back", "Busy", "DAL", 1990, 25, "RB");
  BothLines(s, [](StatLine& l) {
    l.RushAttempts = 50;
    l.RushYards = -10;
    l.Rushes10Plus = 4;
    l.Targets = 6;
    // Six targets and two drops would be worth listing by themselves; the zero catches are what
    // shuts out the whole group.
    l.Receptions = 0;
    l.Drops = 2;
  });
  Books b({s});
  b.Player(1);
  EXPECT_EQ(Category(b.e->RecordGrid[0], "Rushing - 10+"), (BookRows{{"4", Name21("Busy,Back"), "DAL", "1990"}}));
  EXPECT_FALSE(Shows(b.e->RecordGrid[0], "Rushing - Yards"));
  // Targets and drops without a catch: the receiving group is passed over.
  EXPECT_FALSE(Shows(b.e->RecordGrid[0], "Receiving - Targets"));
  EXPECT_FALSE(Shows(b.e->RecordGrid[0], "Receiving - Drops"));
  b.Player(0);
  EXPECT_FALSE(Shows(b.e->RecordGrid[0], "Rushing - 10+"));
  EXPECT_TRUE(Shows(b.e->RecordGrid[0], "Rushing - Attempts"));
}

// The runner has offensive touches but no special teams work, the safety neither. So the runner's
// 20 touchdowns are listed, the safety's 2 on interceptions are not counted as total touchdowns,
// and the scoring total has nobody to show.
TEST(PlayerRecordBook, ScoringTotalNeedsSpecialTeamsWorkAndTotalTouchdownsAnOffensiveTouch) {
  PlayerSeasonBlock runner = SeasonBlock("Goal,Line", "Goal", "DAL", 1990, 25, "RB");
  BothLines(runner, [](StatLine& l) {
    l.RushAttempts = 200;
    l.RushTouchdowns = 20;
  });
  PlayerSeasonBlock safety = SeasonBlock("Pick,Six", "Pick", "DAL", 1990, 25, "", "S");
  BothLines(safety, [](StatLine& l) {
    l.Interceptions = 3;
    l.InterceptionTouchdowns = 2;
  });
  Books b({runner, safety});
  b.Player();
  EXPECT_EQ(Category(b.e->RecordGrid[0], "Total Touchdowns"), (BookRows{{"20", Name21("Goal,Line"), "DAL", "1990"}}));
  EXPECT_FALSE(Shows(b.e->RecordGrid[2], "Scoring - Total"));
}

TEST(PlayerRecordBook, ALargeBookDropsQuietSeasonsUnlessAFilterIsSet) {
  // 10,000 empty seasons and one punter make a book of 10,001. The punter has the only punts, so
  // his category is missing exactly when his season has been thinned out.
  std::vector<PlayerSeasonBlock> seasons(10000, SeasonBlock("Bench,Warmer", "Bench", "DAL", 1990, 25, "RB"));
  PlayerSeasonBlock punter = SeasonBlock("Only,Punts", "Only", "DAL", 1990, 25, "", "", "P");
  BothLines(punter, [](StatLine& l) {
    l.Punts = 70;
    l.PuntYardage = 3000;
  });
  seasons.push_back(punter);
  Books b(seasons);
  b.Player();
  EXPECT_FALSE(Shows(b.e->RecordGrid[2], "Punts - Attempts"));
  // One filled filter box is enough to keep the quiet seasons in, and the same punter then appears
  // with his 70 punts.
  b.e->PSText.Caption = "P";
  b.Player();
  EXPECT_EQ(Category(b.e->RecordGrid[2], "Punts - Attempts"), (BookRows{{"70", Name21("Only,Punts"), "DAL", "1990"}}));
}

// A career average needs 10 x 10 = 100 rushes over all seasons. 50 + 49 = 99 just misses and 60 +
// 40 = 100 just passes, while the plain count of attempts lists both. Hundred's two teams then
// show what the team boxes do to his total.
TEST(CareerLeaders, CareerMinimumsAreTenGamesAndTeamBoxesRestrict) {
  std::vector<PlayerSeasonBlock> seasons;
  const auto season = [](const char* name, const char* team, int year, int att) {
    PlayerSeasonBlock s = SeasonBlock(name, name, team, year, 25 + year - 1990, "RB");
    BothLines(s, [att](StatLine& l) {
      l.RushAttempts = att;
      l.RushYards = att * 4;
    });
    return s;
  };
  seasons.push_back(season("Ninety,Nine", "DAL", 1990, 50));
  seasons.push_back(season("Ninety,Nine", "DAL", 1991, 49));
  seasons.push_back(season("Hundred,Even", "DAL", 1990, 60));
  seasons.push_back(season("Hundred,Even", "NYG", 1991, 40));
  Books b(seasons);
  // Opening this tab fills the leaders' grid by itself, with no search command; the test opens it
  // again after each change of the boxes.
  b.e->EncTab_Click(4);
  const GridControl& grid = b.e->RecordGrid[6];
  EXPECT_EQ(grid.TextMatrix(0, 1), "Career Leaders");
  EXPECT_EQ(Category(grid, "Rushing - Average"), (BookRows{{"4.0", Name21("Hundred,Even"), "", ""}}));
  EXPECT_EQ(Category(grid, "Rushing - Attempts"),
            (BookRows{{"100", Name21("Hundred,Even"), "", ""}, {"99", Name21("Ninety,Nine"), "", ""}}));
  // One team typed: that team's careers, the team in the heading.
  b.e->ABBREVText[1].Caption = "dal";
  b.e->EncTab_Click(4);
  EXPECT_EQ(grid.TextMatrix(0, 2), "dal");
  // Only seasons for the typed team count: Hundred falls from 100 to his 60 for DAL and so drops
  // behind Ninety. The heading repeats the team as typed, in small letters.
  EXPECT_EQ(Category(grid, "Rushing - Attempts"),
            (BookRows{{"99", Name21("Ninety,Nine"), "", ""}, {"60", Name21("Hundred,Even"), "", ""}}));
  // A team in the second box restricts without a heading.
  b.e->ABBREVText[1].Caption = "";
  b.e->ABBREVText[2].Caption = "NYG";
  b.e->EncTab_Click(4);
  EXPECT_EQ(grid.TextMatrix(0, 2), "");
  EXPECT_EQ(Category(grid, "Rushing - Attempts"), (BookRows{{"40", Name21("Hundred,Even"), "", ""}}));
}

// Ties are left out of the percentage in 1972 but count as half a win in 1973. The same 10-2-2
// record gives 10 / 12 = .833 in the first year and 11 / 14 = .786 in the second.
TEST(TeamRecordBook, RanksBothWaysWithTheWinningPercentageOfTheEra) {
  TeamRecord tied72 = TeamSeason("Tie City", "TIE", 1972, 10, 2, 2);
  tied72.PointsAgainst = 300;
  TeamRecord tied73 = TeamSeason("Tie City", "TIE", 1973, 10, 2, 2);
  tied73.PointsAgainst = 350;
  TeamRecord careful = TeamSeason("Careful", "CAR", 1990, 8, 8);
  careful.PassAtt = 400;
  careful.PassInt = 0;
  careful.PointsAgainst = 200;
  TeamRecord loose = TeamSeason("Loose", "LOS", 1990, 2, 14);
  loose.PassAtt = 400;
  loose.PassInt = 25;
  loose.PointsAgainst = 400;
  // At 9-1 this team would lead the winning percentage, but a season of 1917 is not taken into the
  // book. The next one has no games at all, so it has no percentage to rank.
  TeamRecord early = TeamSeason("Too Early", "OLD", 1917, 9, 1);
  TeamRecord idle = TeamSeason("No Games", "IDL", 1990, 0, 0);
  Books b({}, {tied72, tied73, careful, loose, early, idle});
  b.e->EncTab_Click(3);
  b.e->SEARCHVIEWCommand_Click();
  const GridControl& offense = b.e->RecordGrid[3];
  const GridControl& defense = b.e->RecordGrid[4];
  const GridControl& special = b.e->RecordGrid[5];
  EXPECT_EQ(special.TextMatrix(0, 1), "Special");
  EXPECT_EQ(Category(special, "Winning%"), (BookRows{{".833", "Tie City        ", "1972", ""},
                                               {".786", "Tie City        ", "1973", ""},
                                               {".500", "Careful         ", "1990", ""}}));
  // Offence: interceptions thrown rank smallest first; the three seasons without one fill the
  // places and none of them is shown.
  EXPECT_EQ(Category(offense, "Passing - Interceptions"), BookRows{});
  // The title is there although it has no entries. Unlike the player books, the team book keeps
  // the titles of empty categories.
  EXPECT_TRUE(Shows(offense, "Passing - Interceptions"));
  // Defence: points allowed rank smallest first.
  EXPECT_EQ(Category(defense, "Points"), (BookRows{{"200", "Careful         ", "1990", ""},
                                             {"300", "Tie City        ", "1972", ""},
                                             {"350", "Tie City        ", "1973", ""}}));
  EXPECT_EQ(Category(special, "Losses").front()[1], "Loose           ");
  // Headings without entries, and the heading rows' dashes.
  EXPECT_EQ(Category(special, "Kick Returns - Touchdowns"), BookRows{});
  EXPECT_EQ(special.TextMatrix(1, 0), "-----");
  EXPECT_EQ(special.TextMatrix(1, 2), "------");
  // Column 2 holds the year of an entry, so this searches all three grids for the 1917 season,
  // whatever the category.
  for (const GridControl* g : {&offense, &defense, &special})
    for (long r = 1; r < g->Rows(); ++r) EXPECT_NE(g->TextMatrix(r, 2), "1917") << r;
  // The year boxes narrow the book.
  b.e->FIRSTYEARText.Caption = "1973";
  b.e->SEARCHVIEWCommand_Click();
  // Without 1972 the third place is free, and Loose moves up with 2 / 16 = .125.
  EXPECT_EQ(Category(special, "Winning%"), (BookRows{{".786", "Tie City        ", "1973", ""},
                                               {".500", "Careful         ", "1990", ""},
                                               {".125", "Loose           ", "1990", ""}}));
}

}  // namespace
}  // namespace tf
