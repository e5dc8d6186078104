/*
 * Exercises the steps that repair or derive player ratings when a team is loaded. Each test puts
 * players into a PlayerLoadWorld, sets the statistics and old ratings that matter, runs one step
 * on the world and reads the same records back. Ratings without a matching position or statistic
 * are expected to drop to 0. The RatingsMarker stamp shows that a player has been converted, so a
 * test that wants a second conversion has to reset it.
 */
#include <gtest/gtest.h>

#include "PlayerLoadFixture.h"
#include "game/loading/PlayerChecks.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerRatings.h"

namespace tf {
namespace {

using test::PlayerLoadWorld;

// The longest plays are left unset before the call. For the first back, 900 / 200 = 4.5 yards
// gives 45, and his 5 touchdowns go with the other 15, which makes 60. The receiver averages 90 /
// 3 = 30 yards, right at his cap.
TEST(SetUsageLevelsAtLoad, MissingLongestPlaysAreEstimated) {
  struct Case {
    const char* Off;
    int Rushes, RushYards, RushTds;
    int Receptions, RecYards, RecTds;
    int RushLong, RecLong;
  } const cases[] = {
      {"RB", 200, 900, 5, 30, 250, 1, 60, 28},  // 4.5 a carry: 45 + 15; 8.3 a catch: 25 + 3
      {"RB", 10, 100, 0, 0, 0, 0, 60, 0},       // 10 a carry counts as 6
      {"WR", 0, 0, 0, 3, 90, 2, 0, 30},         // fewer than 5 catches: at most 30
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {c.Off, "", ""});
    StatLine& l = w.L1(1);
    l.Games = 16;
    l.RushAttempts = c.Rushes;
    l.RushYards = c.RushYards;
    l.RushTouchdowns = c.RushTds;
    l.Receptions = c.Receptions;
    l.ReceivingYards = c.RecYards;
    l.ReceivingTouchdowns = c.RecTds;
    SetUsageLevelsAtLoad(*w);
    EXPECT_EQ(l.RushLong, c.RushLong) << c.Off << c.Rushes;
    EXPECT_EQ(l.ReceivingLong, c.RecLong) << c.Off << c.Rushes;
  }
}

TEST(SetUsageLevelsAtLoad, OutsideLeagueGamesNoPlayerIsLimited) {
  PlayerLoadWorld w;
  w.Put(1, {"QB", "", ""});
  // These old limits sit in slot 4 of side 2, where the test puts no player, so the reset has to
  // reach beyond the loaded player.
  w->sides[2].UsageLimited[4] = 1;
  w->sides[2].PassingPenaltyLevel[4] = 2;
  w->game.GameInProgress = "Y";
  w->game.GameKind = "E";
  SetUsageLevelsAtLoad(*w);
  EXPECT_EQ(w->sides[2].UsageLimited[4], 0);
  EXPECT_EQ(w->sides[2].PassingPenaltyLevel[4], 0);
  EXPECT_EQ(+w.side().PlayerRatings[1].Durability, 10);  // a quarterback without passes
}

// Slot 7 loses its rating but is stamped all the same. In slot 1 the run block rating of the back
// survives, while his run defense goes because he has no defensive position.
TEST(ConvertRatingsAtLoad, OtherSlotsAreClearedAndRecentSeasonsKept) {
  PlayerLoadWorld w;
  Side& s = w.side();
  s.PlayerExtras[7].RunBlock = 8;  // not a player of the team
  w.Put(1, {"RB", "", "", 2008});
  s.PlayerExtras[1].RunBlock = 4;
  s.PlayerExtras[1].RunDefense = 6;  // no defensive position
  ConvertRatingsAtLoad(*w);
  EXPECT_EQ(s.PlayerExtras[7].RunBlock, 0);
  EXPECT_EQ(s.PlayerExtras[7].RatingsMarker, 32033);
  EXPECT_EQ(s.PlayerExtras[1].RunBlock, 4);
  EXPECT_EQ(s.PlayerExtras[1].RunDefense, 0);
  EXPECT_EQ(s.PlayerExtras[1].RatingsMarker, 32033);
}

// A back of a season before 2011 with more than 9 catches gains 2 in his catch rating when
// he caught more than 0.6 passes a carry, 1 when more than 0.3, once: converted again, he
// keeps the rating the statistics give him.
TEST(ConvertRatingsAtLoad, PassCatchingBacksGainOnce) {
  // The ratios noted beside the cases divide by the carries plus one: 12 / (17 + 1) = 0.67, 18 /
  // (29 + 1) = 0.6 and 12 / (39 + 1) = 0.3. The two exact values show that a limit must be passed,
  // not just reached. The back at 0.3 gains nothing but still gets marker 99; the one with 9
  // catches gets no marker.
  struct Case {
    int Rushes, Receptions;
    int Gain;
    int Marker;
  } const cases[] = {
      {17, 12, 2, 99},  // 0.67 a carry
      {29, 18, 1, 99},  // 0.6 exactly
      {29, 12, 1, 99},  // 0.4
      {39, 12, 0, 99},  // 0.3 exactly
      {9, 9, 0, 0},     // too few catches
  };
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {"RB", "", "", 2004});  // a season whose ratings are still checked at load
    Side& s = w.side();
    s.SideTeamHeader.RosterFormatMarker = 2004;
    s.SideTeamHeader.SeasonYear = 2004;
    StatLine& l = w.L1(1);
    l.Games = 16;
    l.RushAttempts = c.Rushes;
    l.Receptions = c.Receptions;
    l.ReceivingYards = c.Receptions * 6;
    s.PlayerExtras[1].Receiving = 6;
    s.PlayerExtras[1].RatingsMarker = 0;
    ConvertRatingsAtLoad(*w);
    const int first = s.PlayerExtras[1].Receiving;
    EXPECT_EQ(s.PlayerExtras[1].RatingsMarker, 32033);
    EXPECT_EQ(s.PlayerRatings[1].ReceivingBoostMarker, c.Marker) << c.Rushes << "/" << c.Receptions;
    // Clearing the stamp makes the second conversion run, while ReceivingBoostMarker stays set and
    // holds back another gain. The difference between the two results is therefore the gain
    // itself.
    s.PlayerExtras[1].RatingsMarker = 0;
    ConvertRatingsAtLoad(*w);
    EXPECT_EQ(first - s.PlayerExtras[1].Receiving, c.Gain) << c.Rushes << "/" << c.Receptions;
  }
}

TEST(SetOverallDefense, FromTheThreeRatings) {
  PlayerLoadWorld w;
  Side& s = w.side();
  w.Put(1, {"", "CB", ""});
  s.PlayerExtras[1].RunDefense = 4;
  s.PlayerExtras[1].PassDefense = 8;
  s.PlayerExtras[1].PassRush = 2;
  w.Put(2, {"WR", "", ""});
  s.PlayerExtras[2].RunDefense = 4;
  s.Players[2].BaseRunDefense = 4;
  SetOverallDefense(*w);
  // The sum is 11.9 and is cut, not rounded, to 11.
  EXPECT_EQ(s.PlayerExtras[1].TotalDefense, 11);  // Int(3.4 + 8 + 0.5)
  EXPECT_EQ(s.PlayerExtras[2].TotalDefense, 0);
  // Without a defensive position both the rating and its base value are cleared, so neither can
  // bring the other back.
  EXPECT_EQ(s.PlayerExtras[2].RunDefense, 0);
  EXPECT_EQ(s.Players[2].BaseRunDefense, 0);
}

TEST(SetReceivingRatingsAtLoad, NoCatchRatingWithoutReceptions) {
  PlayerLoadWorld w;
  w.Put(1, {"WR", "", ""});
  w.side().PlayerExtras[1].Receiving = 7;
  SetReceivingRatingsAtLoad(*w);
  EXPECT_EQ(w.side().PlayerExtras[1].Receiving, 0);
  EXPECT_EQ(w.side().PlayerExtras[1].CollegeReceivingMarker, 4);
}

TEST(CheckReceivingRating, FewGamesCapTheRating) {
  struct Case {
    int Games, Receptions;
    int Before;
    int After;  // one game ends at 5, two at 6; no receptions, no rating
  } const cases[] = {{1, 6, 9, 5}, {2, 12, 9, 6}, {16, 0, 7, 0}};
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(1, {"WR", "", ""});
    w.L1(1).Games = c.Games;
    w.L1(1).Receptions = c.Receptions;
    // Twelve yards a catch in all cases keeps the average equal, so the results differ through
    // games and receptions alone.
    w.L1(1).ReceivingYards = c.Receptions * 12;
    w.side().PlayerExtras[1].Receiving = c.Before;
    CheckReceivingRating(*w);
    EXPECT_EQ(w.side().PlayerExtras[1].Receiving, c.After) << c.Games;
    EXPECT_EQ(w.side().PlayerExtras[1].RatingsMarker, 32033);
  }
}

}  // namespace
}  // namespace tf
