#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::MakeGameWorld;

// Roster indexes of the play: the offence (side 1) and the defence (side 2).
constexpr int kFeaturedCarrier = 2;
constexpr int kFeaturedPasser = 6;
constexpr int kBlocker = 9;
constexpr int kTackler = 25;
constexpr int kRusher = 21;
constexpr int kFeaturedDefender = 30;

StatLine& Offence(World& w, int player) { return w.sides[1].StatLines[3][player]; }
StatLine& Defence(World& w, int player) { return w.sides[2].StatLines[3][player]; }

void FeaturedRunPlay(World& w, long gain) {
  w.play.PlayCategory = 1;
  w.play.OffensivePlayCall = "DIVE";
  w.play.BallCarrier = kFeaturedCarrier;
  w.play.Tackler = kTackler;
  w.play.YardsGained = gain;
}

void FeaturedPassPlay(World& w, const char* result, long gain) {
  w.play.PlayCategory = 2;
  w.play.OffensivePlayCall = "SHORT";
  w.play.PassResultCode = result;
  w.play.QuarterbackIndex = kFeaturedPasser;
  w.play.BallCarrier = kFeaturedCarrier;
  w.play.Tackler = kTackler;
  w.play.YardsGained = gain;
}

// Each play's featured players and notes, the game figures before the play plus this play,
// with the coin tosses that decide between two candidates scripted.
TEST(LogFeaturedPlayers, NotesOfRunsAndPasses) {
  struct Case {
    const char* What;
    std::function<void(World&)> Set;
    std::vector<std::pair<long, long>> Draws;
    int Offence;
    const char* OffenceNote;
    int Defence;
    const char* DefenceNote;
  };
  const std::vector<Case> cases = {
      {"a run: carries, yards and touchdowns; the tackler's tackles",
       [](World& w) {
         FeaturedRunPlay(w, 5);
         Offence(w, kFeaturedCarrier) = {};
         Offence(w, kFeaturedCarrier).RushAttempts = 11;
         Offence(w, kFeaturedCarrier).RushYards = 82;
         Offence(w, kFeaturedCarrier).RushTouchdowns = 1;
         Defence(w, kTackler).Tackles = 2;
       },
       {}, kFeaturedCarrier, "12/87  1 Td", kTackler, "3 tackles"},
      {"a touchdown run features no defender",
       [](World& w) {
         FeaturedRunPlay(w, 10);
         w.play.TouchdownFlag = "Y";
         w.game.PlayDefenseStarPlayer[1] = 77;
         w.game.PlayDefenseStarNote[1] = "kept";
       },
       {}, kFeaturedCarrier, "1/10  1 Td", 77, "kept"},
      {"the hole blocker's second big hole comes up with a toss of 2",
       [](World& w) {
         FeaturedRunPlay(w, 14);
         w.play.HoleBlocker = kBlocker;
         w.sides[1].PassingSplits[3][kBlocker].BigHoles = 1;
       },
       {{2, 2}, {3, 2}}, kBlocker, "2 big holes", kTackler, "1 tackle"},
      {"his first big hole with tosses of 2 and 2 leaves the runner",
       [](World& w) {
         FeaturedRunPlay(w, 14);
         w.play.HoleBlocker = kBlocker;
       },
       {{2, 2}, {3, 2}}, kFeaturedCarrier, "1/14", kTackler, "1 tackle"},
      {"a missed block is charged when the second toss is 1",
       [](World& w) {
         FeaturedRunPlay(w, -2);
         w.play.MissedBlocker = kBlocker;
       },
       {{2, 2}, {3, 1}}, kBlocker, "1 bad run", kTackler, "1 tackle"},
      {"a fumbled run adds the carrier's fumbles",
       [](World& w) {
         FeaturedRunPlay(w, 3);
         w.play.FumbleFlag = "Y";
         Offence(w, kFeaturedCarrier).Fumbles = 1;
       },
       {}, kFeaturedCarrier, "1/3  2-F", kTackler, "1 tackle"},
      {"a completion: the receiver's catches and the tackler",
       [](World& w) {
         FeaturedPassPlay(w, "C", 12);
         Offence(w, kFeaturedCarrier).Receptions = 4;
         Offence(w, kFeaturedCarrier).ReceivingYards = 50;
         Offence(w, kFeaturedCarrier).ReceivingTouchdowns = 2;
       },
       {}, kFeaturedCarrier, "5/62  2 Tds", kTackler, "1 tackle"},
      {"an incomplete pass: the passer's line and touchdowns; the defender broke it up",
       [](World& w) {
         FeaturedPassPlay(w, "X", 0);
         Offence(w, kFeaturedPasser).Completions = 9;
         Offence(w, kFeaturedPasser).PassAttempts = 19;
         Offence(w, kFeaturedPasser).PassingYards = 150;
         Offence(w, kFeaturedPasser).PassingTouchdowns = 1;
         Offence(w, kFeaturedPasser).InterceptionsThrown = 2;
         w.play.PassDefender = kFeaturedDefender;
         w.play.PassRusher = kRusher;
       },
       {{3, 2}}, kFeaturedPasser, "9/20/150  1 Td", kFeaturedDefender, "1 deflection"},
      {"the rusher is featured instead one time in three",
       [](World& w) {
         FeaturedPassPlay(w, "X", 0);
         w.play.PassDefender = kFeaturedDefender;
         w.play.PassRusher = kRusher;
         Defence(w, kRusher).Hurries = 1;
       },
       {{3, 1}}, kFeaturedPasser, "0/1/0", kRusher, "2 hurries"},
      {"an interception: the passer's picks; the interceptor",
       [](World& w) {
         FeaturedPassPlay(w, "I", 0);
         Offence(w, kFeaturedPasser).Completions = 9;
         Offence(w, kFeaturedPasser).PassAttempts = 19;
         Offence(w, kFeaturedPasser).PassingYards = 150;
         Offence(w, kFeaturedPasser).InterceptionsThrown = 1;
         w.play.CoveringDefender = kFeaturedDefender;
       },
       {}, kFeaturedPasser, "9/20/150  2 Ints", kFeaturedDefender, "1 interception"},
      {"a dropped pass features the receiver",
       [](World& w) {
         FeaturedPassPlay(w, "X", 0);
         w.play.DroppedPass = "Y";
         Offence(w, kFeaturedCarrier).Drops = 1;
       },
       {{3, 2}}, kFeaturedCarrier, "2 drops", 0, ""},
      {"a bad pass is noted from the second on",
       [](World& w) {
         FeaturedPassPlay(w, "X", 0);
         w.play.BadPassThrown = "Y";
         Offence(w, kFeaturedPasser).BadPasses = 1;
       },
       {{3, 2}}, kFeaturedPasser, "2 bad passes", 0, ""},
      {"a sack charged to the beaten blocker on a toss of 1",
       [](World& w) {
         FeaturedPassPlay(w, "K", -7);
         w.play.BeatenBlocker = kBlocker;
         w.play.Sacker = kRusher;
         Defence(w, kRusher).Sacks = 1;
       },
       {{2, 1}, {2, 2}}, kBlocker, "1 sack allowed", kRusher, "2 sacks"},
      {"otherwise the passer is featured for the sack",
       [](World& w) {
         FeaturedPassPlay(w, "K", -7);
         w.play.BeatenBlocker = kBlocker;
         w.play.Sacker = kRusher;
         Offence(w, kFeaturedPasser).TimesSacked = 2;
       },
       {{2, 2}, {2, 1}}, kFeaturedPasser, "3 sacks", kRusher, "1 sack"},
      {"a timeout features nobody",
       [](World& w) {
         FeaturedRunPlay(w, 0);
         w.play.OffensivePlayCall = "NO-PLAY";
         w.game.PlayOffenseStarPlayer[1] = 5;
         w.game.PlayOffenseStarNote[1] = "old";
       },
       {}, 0, "", 0, ""},
      {"a pre-snap foul features nobody",
       [](World& w) {
         FeaturedRunPlay(w, 0);
         w.penalty.PenaltyPhase = "DEFPRE";
       },
       {}, 0, "", 0, ""},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    ScriptedRandom r;
    w->program.Random = &r;
    w->play.OffenseSide = 1;
    w->play.DefenseSide = 2;
    w->play.TouchdownFlag = "N";
    w->play.FumbleFlag = "N";
    c.Set(*w);
    for (const auto& [n, k] : c.Draws) r.PushUpTo(n, k);
    LogFeaturedPlayers(*w);
    EXPECT_EQ(w->game.PlayOffenseStarPlayer[1], c.Offence) << c.What;
    EXPECT_EQ(w->game.PlayOffenseStarNote[1], c.OffenceNote) << c.What;
    EXPECT_EQ(w->game.PlayDefenseStarPlayer[1], c.Defence) << c.What;
    EXPECT_EQ(w->game.PlayDefenseStarNote[1], c.DefenceNote) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
