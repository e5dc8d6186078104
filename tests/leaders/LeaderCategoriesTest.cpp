// The leader categories over a pool made in memory: the exchange sort's two forms, the
// qualifying minimums with their bonuses, the pool passer rating, the top list's length, the
// listing rules, the figures the procedures write back into the pool, and the lines' layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leaders/LeadersPool.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// A pool of entries on team 1 (its team games `tg`), each made by a setter of its line.
struct PoolBuilder {
  LeadersPool Pool;
  // The parameter stands for the games of team 1. The qualifying minimums grow with it, so a test
  // moves a threshold by passing another number, as the 14-game rushing case does.
  explicit PoolBuilder(long tg = 16) {
    Pool.TeamGames[1] = tg;
    Pool.TeamAbbreviation[1] = "AAA";
  }
  // Appends one entry and enters its number in each named category list. The setter runs after the
  // default games and season code, so it may override them, but the name is written after the
  // setter and cannot be changed there. The order of the Add calls is the starting order of the
  // lists, which can decide ties.
  int Add(const std::string& name, const std::function<void(LeaderPoolEntry&)>& set,
          std::initializer_list<LeaderCategory> lists) {
    LeaderPoolEntry e;
    e.Player.PlayerTeam = 1;
    e.Line.Games = 16;
    // With this season code a passer needs 14 attempts per team game; the minimums test overrides
    // it with 126 and 125 to reach the lower limits.
    e.Line.SeasonYearCode = 173;
    set(e);
    // The name field is exactly ten characters wide: "Meets" is padded with five blanks, and a
    // longer name would be cut. LineNames relies on this width when it takes names back out of the
    // lines.
    std::string shortName = name;
    shortName.resize(10, ' ');
    e.Name = shortName + " AAA";
    Pool.Entries.push_back(e);
    // Taken after the push, so entries are numbered from 1; the category lists hold these numbers
    // and not vector indexes.
    const int number = static_cast<int>(Pool.Entries.size());
    for (LeaderCategory c : lists) Pool.List(c).push_back(number);
    return number;
  }
  std::vector<std::string> Names(LeaderCategory c) const {
    std::vector<std::string> names;
    for (int n : Pool.Lists[static_cast<std::size_t>(c)]) names.push_back(Trim(Pool.Entry(n).Name.substr(0, 10)));
    return names;
  }
};

// The option of a category by its caption, listed into `out`.
void ListOption(LeadersPool& pool, LeaderCategory c, const std::string& caption, LeaderListing& out) {
  // The top list has to be made first, because it fills List3 with the captions searched below. It
  // also reorders the category's candidates, so the option starts from the top list's order and
  // not from the order of the Add calls.
  CategoryOption(pool, c, 20, out);
  // Starts from no match, so a caption that is not among the options fails the assertion below.
  out.List3Index = -1;
  for (std::size_t i = 0; i < out.List3.size(); ++i)
    if (out.List3[i] == caption) out.List3Index = static_cast<int>(i);
  // A failed ASSERT leaves only this helper, and the calling test goes on with a listing that
  // lacks the option's lines. The macro also requires the helper to return void.
  ASSERT_GE(out.List3Index, 0) << caption;
  ListCategoryLeaders(pool, c, out);
}

// The names of the lines of a list, in their order (the name field after the rank).
std::vector<std::string> LineNames(const std::vector<std::string>& lines, int rankWidth = 4) {
  // The name starts one blank after the rank. In "   1 Allround" the rank takes four characters
  // and the name begins at index 5; options with a three-character rank begin it at index 4 and
  // need rankWidth 3. A line shorter than the offset makes substr throw.
  std::vector<std::string> names;
  for (const std::string& line : lines) names.push_back(Trim(line.substr(static_cast<std::size_t>(rankWidth) + 1, 10)));
  return names;
}

// B and C tie on key 1, and the last argument decides how they end up: the re-read form puts C
// before B, although B came first, while the held form leaves B first. A stable sort would give
// only the second result, so it cannot stand in for both forms.
TEST(LeaderExchangeSortTest, ReReadAndHeldKeysOrderTiesDifferently) {
  // Index 0 is a filler, as entries count from 1. The keys are A 2, B 1, C 1 and D 3, sorted here
  // from high to low.
  const double keys[] = {0, 2, 1, 1, 3};  // entries 1..4 are A, B, C, D
  const auto key = [&keys](int n) { return keys[n]; };
  std::vector<int> reread = {1, 2, 3, 4};
  LeaderExchangeSort(reread, key, true, false);
  EXPECT_EQ(reread, (std::vector<int>{4, 1, 3, 2}));  // D, A, C, B
  std::vector<int> held = {1, 2, 3, 4};
  LeaderExchangeSort(held, key, true, true);
  EXPECT_EQ(held, (std::vector<int>{4, 1, 2, 3}));  // D, A, B, C
}

// The function finds its entry by number, so the passer needs no category list. The comparison is
// with one-decimal values, so the result must come back already rounded.
TEST(LeaderPoolPasserRatingTest, RatesThePooledLine) {
  struct Case {
    long Att, Cmp, Yds, Td, Int;
    double Rating;
  };
  // First case: 60% completions give 1.5, 10 yards an attempt 1.75, 10% touchdowns 2.0 and 5%
  // interceptions 1.125; the sum 6.375 / 6 x 100 = 106.25 rounds up to 106.3. The third case hits
  // the cap of 2.375 on all four parts and gives 158.3. The last has every part at or below zero,
  // each held at 0, and no attempts at all must give 0 without a division.
  const Case cases[] = {{20, 12, 200, 2, 1, 106.3}, {400, 260, 3200, 25, 10, 100.0}, {10, 10, 300, 5, 0, 158.3},
                        {0, 0, 0, 0, 0, 0.0},       {10, 1, 5, 0, 5, 0.0}};
  for (const Case& c : cases) {
    PoolBuilder b;
    const int n = b.Add("P", [&](LeaderPoolEntry& e) {
      e.Line.PassAttempts = c.Att, e.Line.Completions = c.Cmp, e.Line.PassingYards = c.Yds;
      e.Line.PassingTouchdowns = c.Td, e.Line.InterceptionsThrown = c.Int;
    }, {});
    EXPECT_DOUBLE_EQ(LeaderPoolPasserRating(b.Pool, n), c.Rating) << c.Att << " " << c.Cmp;
  }
}

// Each pair sits on both sides of one threshold, and the player who misses it always has the
// better raw figure. Ranking by the figure alone would therefore reverse the expected order in
// every case.
TEST(LeaderMinimumsTest, QualifiedPlayersRankAheadAtTheMinimumCounts) {
  struct Case {
    const char* Caption;
    LeaderCategory Category;
    long TeamGames;
    // Two players: the first just meets the minimum with the lower figure, the second misses it.
    std::function<void(LeaderPoolEntry&)> Meets, Misses;
  };
  // The rushing minimum fits 6.25 attempts a team game: 100 for 16 games, and 87.5 for 14, so 88
  // meets it and 87 does not. The 3.0 average must then rank above 10.0. For punters 960 / 32 =
  // 30.0 must beat 1550 / 31 = 50.0.
  const Case cases[] = {
      {"Rushing Average", LeaderCategory::Rushing, 16,
       [](LeaderPoolEntry& e) { e.Line.RushAttempts = 100, e.Line.RushYards = 300; },
       [](LeaderPoolEntry& e) { e.Line.RushAttempts = 99, e.Line.RushYards = 990; }},
      {"Rushing Average", LeaderCategory::Rushing, 14,
       [](LeaderPoolEntry& e) { e.Line.RushAttempts = 88, e.Line.RushYards = 264; },
       [](LeaderPoolEntry& e) { e.Line.RushAttempts = 87, e.Line.RushYards = 870; }},
      {"Receiving Average", LeaderCategory::Receiving, 16,
       [](LeaderPoolEntry& e) { e.Line.Receptions = 30, e.Line.ReceivingYards = 300; },
       [](LeaderPoolEntry& e) { e.Line.Receptions = 29, e.Line.ReceivingYards = 580; }},
      // 14 x 16 = 224 attempts qualify for the options (season 1978 on).
      {"Passing Comp%", LeaderCategory::Passing, 16,
       [](LeaderPoolEntry& e) { e.Line.PassAttempts = 224, e.Line.Completions = 112; },
       [](LeaderPoolEntry& e) { e.Line.PassAttempts = 223, e.Line.Completions = 200; }},
      // A season byte of 126 asks 12 x 16 = 192.
      {"Passing Comp%", LeaderCategory::Passing, 16,
       [](LeaderPoolEntry& e) { e.Line.PassAttempts = 192, e.Line.Completions = 96, e.Line.SeasonYearCode = 126; },
       [](LeaderPoolEntry& e) { e.Line.PassAttempts = 191, e.Line.Completions = 180, e.Line.SeasonYearCode = 126; }},
      // A season byte of 125 asks 10 x 16 = 160.
      {"Passing Comp%", LeaderCategory::Passing, 16,
       [](LeaderPoolEntry& e) { e.Line.PassAttempts = 160, e.Line.Completions = 80, e.Line.SeasonYearCode = 125; },
       [](LeaderPoolEntry& e) { e.Line.PassAttempts = 159, e.Line.Completions = 150, e.Line.SeasonYearCode = 125; }},
      // Yards/Game: a player below half the team games ranks after every other, whatever his yards.
      {"Yards/Game", LeaderCategory::Rushing, 16,
       [](LeaderPoolEntry& e) { e.Line.RushAttempts = 10, e.Line.RushYards = 80, e.Line.Games = 8; },
       [](LeaderPoolEntry& e) { e.Line.RushAttempts = 10, e.Line.RushYards = 700, e.Line.Games = 7; }},
      {"Tackle/Game", LeaderCategory::Tackles, 16,
       [](LeaderPoolEntry& e) { e.Line.Tackles = 8, e.Line.Games = 8; },
       [](LeaderPoolEntry& e) { e.Line.Tackles = 70, e.Line.Games = 7; }},
      {"Field Goal", LeaderCategory::Kicking, 16,
       [](LeaderPoolEntry& e) { e.Line.FieldGoalsAttempted = 16, e.Line.FieldGoalsMade = 8; },
       [](LeaderPoolEntry& e) { e.Line.FieldGoalsAttempted = 15, e.Line.FieldGoalsMade = 15; }},
      {"Extra Point%", LeaderCategory::Kicking, 16,
       [](LeaderPoolEntry& e) { e.Line.ExtraPointsAttempted = 16, e.Line.ExtraPointsMade = 8; },
       [](LeaderPoolEntry& e) { e.Line.ExtraPointsAttempted = 15, e.Line.ExtraPointsMade = 15; }},
      // A punter with exactly 2 x TG punts carries the bonus.
      {"Net Average", LeaderCategory::Punting, 16,
       [](LeaderPoolEntry& e) { e.Line.Punts = 32, e.Line.PuntYardage = 960; },
       [](LeaderPoolEntry& e) { e.Line.Punts = 31, e.Line.PuntYardage = 1550; }},
  };
  for (const Case& c : cases) {
    PoolBuilder b(c.TeamGames);
    // The player who misses goes in first, so the expected order cannot come from the order of
    // adding.
    b.Add("Misses", c.Misses, {c.Category});
    b.Add("Meets", c.Meets, {c.Category});
    LeaderListing out;
    ListOption(b.Pool, c.Category, c.Caption, out);
    // The option lines of Passing and Kicking have a three-character rank, the other categories in
    // this table four. A new case from a category such as KickReturns, whose option rank is also
    // three wide, must be added to this condition, or the first letter of each name is lost.
    EXPECT_EQ(LineNames(out.List2, c.Category == LeaderCategory::Passing || c.Category == LeaderCategory::Kicking ? 3 : 4),
              (std::vector<std::string>{"Meets", "Misses"}))
        << c.Caption << " TG " << c.TeamGames;
  }
}

// The options accept 14 x 16 = 224 attempts, but the top list wants more than that: at 224 the
// passer is still unqualified here, and at 225 he moves to the front.
TEST(LeaderMinimumsTest, ThePassingTopListAsksForMoreThanTheMinimum) {
  for (const auto& [attempts, bonus] : {std::pair{224L, false}, std::pair{225L, true}}) {
    PoolBuilder b;
    // A low rating with the attempts against an unqualified passer with a high one.
    b.Add("Star", [](LeaderPoolEntry& e) {
      // This line rates 156.3 on only 50 attempts, while Volume rates about 58, so only the bonus
      // can put Volume first.
      e.Line.PassAttempts = 50, e.Line.Completions = 40, e.Line.PassingYards = 600, e.Line.PassingTouchdowns = 6;
    }, {LeaderCategory::Passing});
    // The init-capture copies the value, because C++17 does not let a lambda capture a structured
    // binding by its name.
    b.Add("Volume", [attempts = attempts](LeaderPoolEntry& e) {
      e.Line.PassAttempts = attempts, e.Line.Completions = 100, e.Line.PassingYards = 1000;
    }, {LeaderCategory::Passing});
    LeaderListing out;
    CategoryOption(b.Pool, LeaderCategory::Passing, 20, out);
    EXPECT_EQ(LineNames(out.List1).front(), bonus ? "Volume" : "Star") << attempts;
  }
}

// Here the lower percentage is better, so a player below the minimum must be pushed down and not
// merely left without a bonus. Unqual has 0 / 100 = 0.0% but misses 224 attempts, and ranks after
// 6 / 400 = 1.5% and 6 / 300 = 2.0%.
TEST(LeaderMinimumsTest, AQualifiedPasserWithTwoPercentRanksAboveAnUnqualifiedOneWithNone) {
  PoolBuilder b;
  b.Add("Unqual", [](LeaderPoolEntry& e) { e.Line.PassAttempts = 100; }, {LeaderCategory::Passing});
  b.Add("Two", [](LeaderPoolEntry& e) { e.Line.PassAttempts = 300, e.Line.InterceptionsThrown = 6; }, {LeaderCategory::Passing});
  b.Add("OneAndHalf", [](LeaderPoolEntry& e) { e.Line.PassAttempts = 400, e.Line.InterceptionsThrown = 6; },
        {LeaderCategory::Passing});
  LeaderListing out;
  ListOption(b.Pool, LeaderCategory::Passing, "Passing Int%", out);
  EXPECT_EQ(LineNames(out.List2, 3), (std::vector<std::string>{"OneAndHalf", "Two", "Unqual"}));
}

// The minimum is 1.25 x 16 = 20 returns. Steady sorts on 20.0 + 110 = 130.0 and passes Fast, who
// stays at 1140 / 19 = 60.0.
TEST(LeaderMinimumsTest, KickReturnersQualifyWithABonusOf110) {
  PoolBuilder b;
  b.Add("Fast", [](LeaderPoolEntry& e) { e.Line.KickReturns = 19, e.Line.KickReturnYardage = 1140; },
        {LeaderCategory::KickReturns});  // 60.0, 19 < 20 returns
  b.Add("Steady", [](LeaderPoolEntry& e) { e.Line.KickReturns = 20, e.Line.KickReturnYardage = 400; },
        {LeaderCategory::KickReturns});  // 20.0 + 110
  LeaderListing out;
  CategoryOption(b.Pool, LeaderCategory::KickReturns, 20, out);
  EXPECT_EQ(LineNames(out.List1), (std::vector<std::string>{"Steady", "Fast"}));
  // The bonus serves the ordering only: the line must print the real average 20.0 and not 130.0.
  EXPECT_NE(out.List1[0].find(" 20.0"), std::string::npos);
  EXPECT_NE(out.List1[1].find(" 60.0"), std::string::npos);
}

TEST(LeaderTopListTest, TheLengthSettingCutsTheTopList) {
  struct Case {
    int Length;
    int Candidates;
    std::size_t Lines;
  };
  // The lengths fit 5 + 5 x setting: 10 gives 55 of 60 candidates and 0 gives 5 of 12. With fewer
  // candidates than the length, as with 20 and 60 or 0 and 3, every candidate is listed and no
  // blank lines are added. The other tests pass 20 so that their small pools are never cut.
  for (const Case& c : {Case{10, 60, 55}, Case{20, 60, 60}, Case{0, 12, 5}, Case{0, 3, 3}}) {
    PoolBuilder b;
    for (int i = 0; i < c.Candidates; ++i)
      b.Add("R" + std::to_string(i), [i](LeaderPoolEntry& e) { e.Line.RushAttempts = 10, e.Line.RushYards = 100 + i; },
            {LeaderCategory::Rushing});
    LeaderListing out;
    CategoryOption(b.Pool, LeaderCategory::Rushing, c.Length, out);
    EXPECT_EQ(out.List1.size(), c.Lines) << c.Length << " " << c.Candidates;
  }
}

// NoCatch averages 0.0 yards, yet his 300 attempts qualify him, so he ranks above Backup, whose 60
// / 20 = 3.0 comes from too few attempts. Leaving out his line must not renumber those after it.
TEST(LeaderListingTest, ListingRulesSkipCandidatesButKeepTheirRanks) {
  PoolBuilder b;
  b.Add("Thrower", [](LeaderPoolEntry& e) { e.Line.PassAttempts = 300, e.Line.Completions = 180, e.Line.PassingYards = 2400; },
        {LeaderCategory::Passing});
  b.Add("NoCatch", [](LeaderPoolEntry& e) { e.Line.PassAttempts = 300; }, {LeaderCategory::Passing});
  b.Add("Backup", [](LeaderPoolEntry& e) { e.Line.PassAttempts = 20, e.Line.Completions = 10, e.Line.PassingYards = 60; },
        {LeaderCategory::Passing});
  LeaderListing out;
  ListOption(b.Pool, LeaderCategory::Passing, "Yards/Pass Attempt", out);
  // The passer without completions is ranked second but not listed: the next line is rank 3.
  ASSERT_EQ(out.List2.size(), 2U);
  EXPECT_EQ(out.List2[0].substr(0, 3), "  1");
  EXPECT_EQ(out.List2[1].substr(0, 3), "  3");
}

// Listing an option is not read-only: an out-of-range figure is set to 0 in the pool entry itself,
// and later listings see the 0. The order in which options are listed can therefore change what a
// later list shows.
TEST(LeaderListingTest, FiguresWrittenBackIntoThePoolStayUntilItIsBuiltAgain) {
  PoolBuilder b;
  const int runner = b.Add("Long", [](LeaderPoolEntry& e) { e.Line.RushAttempts = 10, e.Line.RushYards = 50, e.Line.RushLong = 104; },
                           {LeaderCategory::Rushing});
  LeaderListing out;
  ListOption(b.Pool, LeaderCategory::Rushing, "Rushing Long", out);
  EXPECT_TRUE(out.List2.empty());  // a long run above 99 counts as 0 and is not listed
  EXPECT_EQ(b.Pool.Entry(runner).Line.RushLong, 0);
  CategoryOption(b.Pool, LeaderCategory::Rushing, 20, out);
  // In a rushing top line the long run fills characters 34 to 36, after rank, name, team,
  // attempts, yards and average.
  EXPECT_EQ(out.List1[0].substr(34, 3), "  0");  // the top list shows the cleared long run

  // The limit for stuff yards lies between these two players: 500 is kept and listed, 501 is
  // cleared and its player gets no line.
  PoolBuilder d;
  const int tackler = d.Add("Stuffer", [](LeaderPoolEntry& e) { e.Line.Tackles = 5, e.Line.StuffYards = 501; }, {LeaderCategory::Tackles});
  d.Add("Fine", [](LeaderPoolEntry& e) { e.Line.Tackles = 5, e.Line.StuffYards = 500; }, {LeaderCategory::Tackles});
  ListOption(d.Pool, LeaderCategory::Tackles, "Stuff Yards", out);
  EXPECT_EQ(LineNames(out.List2), (std::vector<std::string>{"Fine"}));
  EXPECT_EQ(d.Pool.Entry(tackler).Line.StuffYards, 0);
}

// A top list may leave out candidates who lack its main figure, but they remain in the category's
// list and can still appear under an option.
TEST(LeaderListingTest, CategoriesWithLinesForOnlySomeCandidates) {
  PoolBuilder b;
  b.Add("Recoverer", [](LeaderPoolEntry& e) { e.Line.FumblesRecovered = 2; }, {LeaderCategory::Fumbles});
  b.Add("Fumbler", [](LeaderPoolEntry& e) { e.Line.Fumbles = 3; }, {LeaderCategory::Fumbles});
  b.Add("Hurrier", [](LeaderPoolEntry& e) { e.Line.Hurries = 9; }, {LeaderCategory::Sacks});
  b.Add("Sacker", [](LeaderPoolEntry& e) { e.Line.Sacks = 4, e.Line.Hurries = 1; }, {LeaderCategory::Sacks});
  LeaderListing out;
  CategoryOption(b.Pool, LeaderCategory::Fumbles, 20, out);
  EXPECT_EQ(LineNames(out.List1), (std::vector<std::string>{"Fumbler"}));
  ListOption(b.Pool, LeaderCategory::Fumbles, "Recovery Touchdowns", out);
  // A recoverer without a touchdown is listed with 0, at his place in the list (second, after
  // the fumbler the top list put first).
  ASSERT_EQ(out.List2.size(), 1U);
  EXPECT_EQ(out.List2[0], "  2 Recoverer  AAA    0");
  CategoryOption(b.Pool, LeaderCategory::Sacks, 20, out);
  EXPECT_EQ(LineNames(out.List1), (std::vector<std::string>{"Sacker"}));
  // Hurrier has no sacks and was absent from the top list, yet leads here with 9 hurries against
  // 1.
  ListOption(b.Pool, LeaderCategory::Sacks, "Hurries", out);
  EXPECT_EQ(LineNames(out.List2), (std::vector<std::string>{"Hurrier", "Sacker"}));
}

// The Center option also counts a player marked "OL". The two matching players come first, ordered
// by penalties, 5 before 2; Guard follows with his 9, as other positions are moved back but not
// dropped.
TEST(LeaderListingTest, PenaltyPositionsListTheirPlayersFirst) {
  PoolBuilder b;
  b.Add("Guard", [](LeaderPoolEntry& e) { e.Player.OffPosition.Set("G"), e.Splits.Penalties = 9; }, {LeaderCategory::Penalty});
  b.Add("Center", [](LeaderPoolEntry& e) { e.Player.OffPosition.Set("C"), e.Splits.Penalties = 2; }, {LeaderCategory::Penalty});
  b.Add("Lineman", [](LeaderPoolEntry& e) { e.Player.OffPosition.Set("OL"), e.Splits.Penalties = 5; }, {LeaderCategory::Penalty});
  LeaderListing out;
  ListOption(b.Pool, LeaderCategory::Penalty, "Center", out);
  EXPECT_EQ(LineNames(out.List2), (std::vector<std::string>{"Lineman", "Center", "Guard"}));
  // A caption of no option moves nobody and lists every candidate.
  out.List3 = {"Nothing"};
  // ListCategoryLeaders is called directly from here on, because ListOption would fill List3 again
  // and replace the made-up caption.
  out.List3Index = 0;
  ListCategoryLeaders(b.Pool, LeaderCategory::Penalty, out);
  EXPECT_EQ(out.List2.size(), 3U);
  // The blocking list reads its caption: another category's option leaves it empty.
  out.List3 = {"Rushing Attempts"};
  ListCategoryLeaders(b.Pool, LeaderCategory::Blocking, out);
  EXPECT_TRUE(out.List2.empty());
}

// The exact lines of every category's top list and of one option, for one known player.
TEST(LeaderLinesTest, EachCategoryLaysItsLinesOut) {
  // One player stands in every category list, so each list has a single line of rank 1 and all
  // expected figures come from the same season. He also has the default 16 games, which gives 88 /
  // 16 = 5.5 tackles a game.
  PoolBuilder b;
  b.Add("Allround", [](LeaderPoolEntry& e) {
    StatLine& l = e.Line;
    l.RushAttempts = 250, l.RushYards = 1100, l.RushLong = 62, l.RushTouchdowns = 9;
    l.Receptions = 40, l.ReceivingYards = 380, l.ReceivingLong = 31, l.ReceivingTouchdowns = 2;
    l.PassAttempts = 300, l.Completions = 180, l.PassingYards = 2100, l.PassLong = 55, l.PassingTouchdowns = 15,
    l.InterceptionsThrown = 10;
    l.Interceptions = 4, l.InterceptionYards = 61, l.InterceptionLong = 30, l.InterceptionTouchdowns = 1;
    l.Sacks = 7, l.Tackles = 88;
    l.KickReturns = 25, l.KickReturnYardage = 560, l.KickReturnLong = 71, l.KickReturnTouchdowns = 1;
    l.PuntReturns = 20, l.FairCatches = 6, l.PuntReturnYards = 190, l.PuntReturnLong = 44;
    // Kicking points are 24 x 3 + 39 = 111. The scoring line adds six for each of his 13
    // touchdowns (9 rushing, 2 receiving, 1 interception, 1 kick return): 111 + 78 = 189.
    l.FieldGoalsAttempted = 30, l.FieldGoalsMade = 24, l.FieldGoalsMade40Plus = 8, l.FieldGoalsMade50Plus = 2,
    l.FieldGoalLong = 53, l.ExtraPointsAttempted = 40, l.ExtraPointsMade = 39;
    // The gross average is 3010 / 70 = 43.0. The net average takes 20 yards off for each
    // touchback: (3010 - 6 x 20) / 70 = 41.3.
    l.Punts = 70, l.PuntYardage = 3010, l.PuntTouchbacks = 6, l.PuntsInside20 = 21, l.PuntLong = 63, l.PuntsBlocked = 1;
    l.Fumbles = 3;
    e.Splits.Penalties = 7, e.Splits.PenaltyYardage = 55, e.Splits.BigHoles = 12;
  }, {LeaderCategory::Rushing, LeaderCategory::Receiving, LeaderCategory::Passing, LeaderCategory::Interceptions,
      LeaderCategory::Sacks, LeaderCategory::Tackles, LeaderCategory::KickReturns, LeaderCategory::PuntReturns,
      LeaderCategory::Kicking, LeaderCategory::Punting, LeaderCategory::Fumbles, LeaderCategory::Scoring,
      LeaderCategory::Penalty, LeaderCategory::Blocking});
  // A null Option means that only the top line is checked. A null OptionLine with an Option set
  // means that the option must list nobody, as with Sack Yards, which the player has none of.
  struct Case {
    LeaderCategory Category;
    const char* Top;
    const char* Option;
    const char* OptionLine;
  };
  // Lines are compared whole, so padding counts, including the trailing blanks of the Blocking
  // line. Rank widths differ between a category's two lists: Passing has four characters in the
  // top list and three in its option, while Punting has it the other way round. Averages are
  // rounded to one decimal: 61 / 4 = 15.25 prints as 15.3.
  const Case cases[] = {
      {LeaderCategory::Rushing, "   1 Allround   AAA  250 1100  4.4 62  9", "Rushing Average",
       "   1 Allround   AAA  4.4"},
      {LeaderCategory::Receiving, "   1 Allround   AAA   40  380  9.5 31  2", "Receiving Yards",
       "   1 Allround   AAA   380"},
      {LeaderCategory::Passing,
       "   1 Allround   AAA   300 180  60.0  2100  10   3.3  55  15   5.0  84.0", "Yards/Pass Attempt",
       "  1 Allround   AAA  7.0"},
      {LeaderCategory::Interceptions, "   1 Allround   AAA   4   61  15.3  30  1", "Interception Average",
       "   1 Allround   AAA  15.3"},
      {LeaderCategory::Sacks, "   1 Allround   AAA   7", "Sack Yards", nullptr},
      {LeaderCategory::Tackles, "   1 Allround   AAA   88", "Tackle/Game", "   1 Allround   AAA  5.5"},
      {LeaderCategory::KickReturns, "   1 Allround   AAA   25  560 22.4  71  1", "Kick Return Yards",
       "  1 Allround   AAA   560"},
      {LeaderCategory::PuntReturns, "   1 Allround   AAA  20  6  190  9.5 44  0", "Fair Catches",
       "  1 Allround   AAA    6"},
      {LeaderCategory::Kicking, "   1 Allround   AAA   30  24  80.0  8  2 53 111", "Field Goal",
       "  1 Allround   AAA  80.0"},
      {LeaderCategory::Punting, "  1  Allround   AAA  70  3010  6 21 63  1 43.0", "Net Average",
       "   1 Allround   AAA 41.3"},
      {LeaderCategory::Fumbles, "   1 Allround   AAA   3", nullptr, nullptr},
      {LeaderCategory::Scoring, "   1 Allround   AAA  24  39   0   9    2   1  1  0   0   0  189", "Total TDs",
       "   1 Allround   AAA   39"},
      {LeaderCategory::Penalty, "   1 Allround   AAA   7    55", "Penalty Yardage", "   1 Allround   AAA   55"},
      {LeaderCategory::Blocking, "   1 Allround   AAA      12    ", "Bad Runs", "   1 Allround   AAA    0"},
  };
  for (const Case& c : cases) {
    LeaderListing out;
    CategoryOption(b.Pool, c.Category, 20, out);
    // This must be an ASSERT, since the next check indexes the first line and an empty list would
    // be read out of bounds.
    ASSERT_EQ(out.List1.size(), 1U) << out.CategoryKey;
    EXPECT_EQ(out.List1[0], c.Top) << out.CategoryKey;
    if (c.Option == nullptr) continue;
    ListOption(b.Pool, c.Category, c.Option, out);
    if (c.OptionLine == nullptr) {
      EXPECT_TRUE(out.List2.empty()) << c.Option;
    } else {
      ASSERT_EQ(out.List2.size(), 1U) << c.Option;
      EXPECT_EQ(out.List2[0], c.OptionLine) << c.Option;
    }
  }
}

}  // namespace
}  // namespace tf
