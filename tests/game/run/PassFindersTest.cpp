#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlayWorld.h"
#include "game/finders/FinderSteps.h"
#include "game/finders/Finders.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

using WorldChange = std::function<void(PlayWorld&)>;

// The outside linebacker of slot 5 blitzes; nobody has a sack on record.
std::unique_ptr<PlayWorld> BlitzWorld(int season = 2015) {
  auto pw = MakePlayWorld(season);
  PlayState& p = pw->play();
  p.PlayCategory = 2;
  p.BallCarrier = PlayWorld::Offense(3);
  p.Blitzing[PlayWorld::Defense(5)] = 1;
  p.BlitzerCount = 1;
  for (int s = 1; s <= 11; ++s) pw->def().PlayerExtras[PlayWorld::Defense(s)].PassRush = 4;
  return pw;
}

// Draws of the blitzer's weight with every draw at its lowest: item 1's u, item 8's u, and
// the replay test's R(6), R(20), R(5), u.
TEST(SackerWeight, BlitzingLinebacker) {
  struct Case {
    const char* What;
    int Season;
    WorldChange Change;
    long Weight;
  };
  const std::vector<Case> cases = {
      {"four-man front, 1984 on: ((0 x 18 + 55) x 3 + 15) x 1.5 + 20", 2015, nullptr, 290},
      {"before 1984: three times more", 1983, nullptr, 870},
      {"blitzing twice his allowance: cut to a fifth",
       2015,
       [](PlayWorld& pw) {
         PlayerRatingsRecord& r = pw.def().PlayerRatings[PlayWorld::Defense(5)];
         r.Blitzes[2] = 10;
         r.DefensiveSnaps[2] = 20;
       },
       58},
      {"blitzing below the minimum count: no cut",
       2015,
       [](PlayWorld& pw) {
         PlayerRatingsRecord& r = pw.def().PlayerRatings[PlayWorld::Defense(5)];
         r.Blitzes[2] = 2;
         r.DefensiveSnaps[2] = 4;
       },
       290},
  };
  for (const Case& c : cases) {
    auto pw = BlitzWorld(c.Season);
    if (c.Change) c.Change(*pw);
    pw->Lowest(6);
    EXPECT_EQ(SackerWeight(pw->w(), 5, 1), c.Weight) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// The whole finder with every draw at its lowest: the blitzer alone has weight (290), the
// first draw takes him, and no redraw test holds.
TEST(FindPassRusher, BlitzerCreditedAndNamed) {
  struct Case {
    const char* What;
    std::string Nickname;
    long Renaming;      // R(5) of the nickname, 0 when not drawn
    std::string Sacker;
    std::string Tackler;
  };
  const std::vector<Case> cases = {
      {"home defence, nickname used for the tackle", "Mad Dog", 2, "D25", "Mad Dog"},
      {"home defence, one time in five the sacker's name too", "Mad Dog", 1, "Mad Dog", "Mad Dog"},
      {"nickname too short", "Al", 0, "D25", "D25"},
  };
  for (const Case& c : cases) {
    auto pw = BlitzWorld();
    pw->def().PlayerNicknames[PlayWorld::Defense(5)] = c.Nickname;
    // Weights: slots 1, 2 draw 8 (two u for the end), 3, 4 draw 7, the others 6.
    pw->Lowest(8 + 8 + 7 + 7 + 7 * 6).R(290, 1).R(3, 2).Lowest(8);
    if (c.Renaming) pw->R(5, c.Renaming);
    FindPassRusher(pw->w());
    const PlayState& p = pw->play();
    EXPECT_EQ(p.Sacker, PlayWorld::Defense(5)) << c.What;
    EXPECT_EQ(p.DeflectingDefender, PlayWorld::Defense(5)) << c.What;
    EXPECT_EQ(p.SackerName, c.Sacker) << c.What;
    EXPECT_EQ(p.DeflectingDefenderName, c.Sacker) << c.What;
    EXPECT_EQ(p.TacklerNickname, c.Tackler) << c.What;
    EXPECT_EQ(p.TacklerName, "D25") << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// A line without anyone in its slots and no blitzer: the pressure finder names nobody
// instead of searching for ever.
TEST(FindPressuringDefenders, EndsWithoutLinemenOrBlitzers) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  w.program.Random = &w.program.RandomGenerator;
  for (int s = 1; s <= 4; ++s) pw->def().DefenseLineups[1][s] = 0;
  w.game.SkipGameDisplay = "N";
  FindPressuringDefenders(w);
  EXPECT_EQ(pw->play().PassRusher, 0);
  EXPECT_EQ(pw->play().SecondPassRusher, 0);
}

TEST(FindPressuringDefenders, BlitzerAcceptedAtOnce) {
  auto pw = BlitzWorld();
  pw->w().game.SkipGameDisplay = "Y";
  // s = R(11); with a blitzer on the play 9 in 10 attempts look behind the line:
  // 4 + R(7) = slot 5.
  pw->R(11, 2).R(10, 8).R(7, 1);
  FindPressuringDefenders(pw->w());
  EXPECT_EQ(pw->play().PassRusher, PlayWorld::Defense(5));
  EXPECT_EQ(pw->play().PassRusherName, "D25");
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

// The pass defender: the cover defender's own chance first (per cent), then the loop.
TEST(FindPassDefender, CoverDefenderChance) {
  struct Case {
    const char* What;
    std::string Coverage;
    std::string Route;
    std::string Call;
    long Roll;  // R(100): at most the chance takes him
    bool Taken;
  };
  const std::vector<Case> cases = {
      {"man, out route: 75 + 25 = 100", "MAN", "OUT", "MEDIUM", 100, true},
      {"zone, flat route: 45 + 25 = 70", "ZONE", "FLAT", "MEDIUM", 70, true},
      {"zone, short call: 45 x 1.3 = 58.5", "ZONE", "HITCH", "SHORT", 58, true},
      {"zone, long call: 45 x 0.7 = 31.5", "ZONE", "HITCH", "LONG", 31, true},
      {"zone, bomb: 45 x 0.4 = 18", "ZONE", "HITCH", "BOMB", 18, true},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.PlayCategory = 2;
    p.BallCarrier = PlayWorld::Offense(3);
    p.CoveredBy[PlayWorld::Offense(3)] = PlayWorld::Defense(8);
    p.CoverageType = c.Coverage;
    p.PassRoute = c.Route;
    p.OffensivePlayCall = c.Call;
    pw->R(10, 10).U(0).R(2, 2).R(100, c.Roll).R(10, 5);
    FindPassDefender(pw->w());
    EXPECT_EQ(p.PassDefender, PlayWorld::Defense(8)) << c.What;
    EXPECT_EQ(p.PassDefenderSlot, 8) << c.What;
    EXPECT_EQ(p.PassDefenderName, "D28") << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

TEST(FindPassDefender, OneInAThousandEndsWithNobody) {
  auto pw = MakePlayWorld();
  PlayState& p = pw->play();
  p.PlayCategory = 2;
  p.BallCarrier = PlayWorld::Offense(3);
  p.CoverageType = "ZONE";
  p.OffensivePlayCall = "SHORT";
  p.PassDefenderName = "earlier";
  // The cover defender (nobody) is passed over 9 in 10; one loop attempt at slot 1 with
  // every draw at its lowest, then the 1-in-1000 exit.
  pw->R(10, 1);
  pw->R(11, 1).R(3, 2).R(10, 1).R(1500, 1500).R(1000, 1);
  FindPassDefender(pw->w());
  EXPECT_EQ(p.PassDefender, 0);
  EXPECT_EQ(p.PassDefenderSlot, 0);
  EXPECT_EQ(p.PassDefenderName, "earlier");
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

// Deflections at the line: each lineman weighs 2 x floor(sacks rate + 0.5 + u) + 600 x
// floor(deflection rate + 0.5 + u) + 1, a blitzer floor(sacks rate + 0.5 + u); each group of
// formations {1, 2}, {4, 5, 6}, {7, 8} in none of whose lineups he stands doubles it.
TEST(FindDeflectingDefender, WeightsByGroupsOfFormations) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  Side& def = pw->def();
  // The 5-2 on the field; the 4-3 lineup is empty, so nobody stands in any listed group.
  for (int s = 1; s <= 11; ++s) {
    def.DefenseLineups[3][s] = def.DefenseLineups[1][s];
    def.DefenseLineups[1][s] = 0;
  }
  PlayState& p = pw->play();
  p.DefensiveFormation = 3;
  p.Blitzing[PlayWorld::Defense(6)] = 1;
  def.StatLines[1][PlayWorld::Defense(6)].Sacks = 16;  // 16 / 16.1 x 16 + 0.5 -> 16
  // Five linemen at 1 x 8, the blitzer at 16 x 8: totals 8, 16, 24, 32, 40, 168.
  pw->Lowest(10 + 1).R(168, 41);
  FindDeflectingDefender(w);
  EXPECT_EQ(p.DeflectingDefender, PlayWorld::Defense(6));
  EXPECT_EQ(p.DeflectingDefenderName, "D26");
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

TEST(FindDeflectingDefender, NobodyWithoutLinemenOrBlitzers) {
  auto pw = MakePlayWorld();
  pw->w().program.Formations.FormationLinemen[1] = 0;
  pw->RNone();  // every weight 0: the draw over a total of 0 chooses nobody
  FindDeflectingDefender(pw->w());
  EXPECT_EQ(pw->play().DeflectingDefender, 0);
  EXPECT_EQ(pw->Random.Remaining(), 0u);
}

// One attempt of the interception finder in zone coverage, every draw in its order: the cover
// defender's man-coverage test draws its two numbers whoever the candidate is and whatever the
// coverage, then the zone tests accept the corner deep downfield.
TEST(FindCoveringDefender, AZoneAttemptMakesEveryDraw) {
  auto pw = MakePlayWorld();
  World& w = pw->w();
  PlayState& p = pw->play();
  p.PlayCategory = 2;
  p.OffensivePlayCall = "MEDIUM";
  p.BallCarrier = PlayWorld::Offense(3);
  p.CoverageType = "ZONE";
  p.PassAirYards = 30;
  p.PassAirYardsExact = 30;
  p.InterceptionDepth = 30;
  StatLine& corner = pw->def().StatLines[1][PlayWorld::Defense(8)];
  corner.Interceptions = 5;
  pw->R(11, 8)                                                   // the corner's slot
      .R(2, 2)                                                   // the spy's coin
      .R(2, 2)                                                   // a ball deflected at the line
      .R(4, 4).R(2, 1)                                           // replay balance (no replay games)
      .R(10, 1).R(10, 1).R(5, 1).R(10, 1).R(5, 1).R(10, 1)       // this game's interceptions
      .R(100, 1).R(3, 1).R(3, 1).R(3, 1).R(3, 1)                 // deflected passes, replay totals
      .R(2, 1).R(5, 1)                                           // the cover defender's test
      .R(4, 2).R(10, 1).U(0)                                     // zone: a back deep downfield
      .R(10, 1).R(2, 1).R(5, 1).U(0).R(5, 1).U(0.5);             // a back who covers nobody
  FindCoveringDefender(w);
  EXPECT_EQ(p.CoveringDefender, PlayWorld::Defense(8));
  EXPECT_EQ(pw->Random.Remaining(), 0u);
  EXPECT_EQ(p.ManCoveragePlays, 0);
}

// Nobody can intercept (every defender blitzes): after 9999 attempts the receiver's cover
// defender is credited, or the defender of slot 11 when nobody covers him.
TEST(FindCoveringDefender, FallbackAfterEveryAttemptFails) {
  struct Case {
    const char* What;
    int Cover;
    int Credited;
    long Matches;
  };
  const std::vector<Case> cases = {
      {"the cover defender", PlayWorld::Defense(9), PlayWorld::Defense(9), 1},
      {"nobody covers: slot 11", 0, PlayWorld::Defense(11), 0},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    World& w = pw->w();
    w.program.Random = &w.program.RandomGenerator;
    PlayState& p = pw->play();
    p.PlayCategory = 2;
    p.BallCarrier = PlayWorld::Offense(3);
    p.CoveredBy[PlayWorld::Offense(3)] = c.Cover;
    p.CoverageType = "MAN";
    for (int s = 1; s <= 11; ++s) p.Blitzing[PlayWorld::Defense(s)] = 1;
    FindCoveringDefender(w);
    EXPECT_EQ(p.CoveringDefender, c.Credited) << c.What;
    EXPECT_EQ(p.ManCoveragePlays, 1) << c.What;
    EXPECT_EQ(p.ManCoverageMatches, c.Matches) << c.What;
  }
}

}  // namespace
}  // namespace tf
