#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlayWorld.h"
#include "game/finders/Finders.h"
#include "game/engine/run/RunFormulas.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

using WorldChange = std::function<void(PlayWorld&)>;

// Run blocking: the carrier is the back in slot 1; the other back blocks 5, the tight end 4,
// the line 6 each.
std::unique_ptr<PlayWorld> RunBlockWorld(const std::string& call, const std::string& direction) {
  auto pw = MakePlayWorld();
  PlayState& p = pw->play();
  p.PlayCategory = 1;
  p.OffensivePlayCall = call;
  p.PlayDirection = direction;
  p.BallCarrier = PlayWorld::Offense(1);
  Side& off = pw->off();
  off.PlayerExtras[PlayWorld::Offense(1)].RunBlock = 9;
  off.PlayerExtras[PlayWorld::Offense(2)].RunBlock = 5;
  off.PlayerExtras[PlayWorld::Offense(5)].RunBlock = 4;
  for (int s = 7; s <= 11; ++s) off.PlayerExtras[PlayWorld::Offense(s)].RunBlock = 6;
  return pw;
}

// A player in roster slot 99 on the right tackle's spot: roster slot 99 is never named.
void TackleIs99(PlayWorld& pw) {
  Side& off = pw.off();
  off.Players[99] = off.Players[11];
  off.PlayerExtras[99] = off.PlayerExtras[11];
  off.OffenseLineups[3][11] = 99;
  pw.w().play.Energy[1][99] = 100;
}

// A sweep right: weights 0, 50, 0, 0, 20, 0 and the line 9, 63, 33, 93, 183 (the line's
// 4 x 15 times 0.1, 1, 0.5, 1.5, 3, plus 3), 451 in all.
TEST(FindKeyBlocker, LineFactorsAndTheDraw) {
  struct Case {
    const char* What;
    WorldChange Change;
    long Total;
    long Drawn;
    int Blocker;
  };
  const std::vector<Case> cases = {
      {"the back who blocks", nullptr, 451, 49, 2},
      {"the tight end", nullptr, 451, 50, 5},
      {"right tackle on a sweep right", nullptr, 451, 268, 11},
      {"roster slot 99 drawn: nobody", TackleIs99, 451, 268, 0},
      {"a tight end listed TE-WR carries no weight",
       [](PlayWorld& pw) { pw.off().Players[5].OffPosition = "TE-WR"; }, 431, 50, 7},
      {"a draw equal to the total: nobody", nullptr, 451, 451, 0},
  };
  for (const Case& c : cases) {
    auto pw = RunBlockWorld("SWEEP", "R");
    if (c.Change) c.Change(*pw);
    pw->R(c.Total, c.Drawn);
    FindKeyBlocker(pw->w());
    EXPECT_EQ(pw->play().HoleBlocker, c.Blocker) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// A dive: weights 0, 7, 0, 0, 8, 0 and the line (120 - 60) x 0.4, 1, 1.5, 1.5, 0.4 plus 3:
// 27, 63, 93, 93, 27 (318 in all); every slot draws R(5) for the strong-blocker cut first.
TEST(FindMissedBlocker, WeightsAndTheSixInTenPass) {
  struct Case {
    const char* What;
    WorldChange Change;
    long Drawn;
    long Pass;  // R(100): 60 or less charges nobody
    int Blocker;
  };
  const std::vector<Case> cases = {
      {"centre charged", nullptr, 105, 61, 9},
      {"six in ten: nobody", nullptr, 105, 60, 0},
      {"the blocking back", nullptr, 6, 100, 2},
      {"right tackle charged", nullptr, 291, 61, 11},
      {"roster slot 99 drawn: nobody", TackleIs99, 291, 61, 0},
  };
  for (const Case& c : cases) {
    auto pw = RunBlockWorld("DIVE", "");
    if (c.Change) c.Change(*pw);
    pw->Highest(11).R(318, c.Drawn).R(100, c.Pass);
    FindMissedBlocker(pw->w());
    EXPECT_EQ(pw->play().MissedBlocker, c.Blocker) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// After a run: R(5) and R(10) credit the key blocker when the gain reaches R(5) + 4 with R(10)
// below 9; another R(10) below 9 charges a blocker when the gain is below 2. The finders'
// own draws are those of the two tests above (the sweep right's right tackle, the dive's
// centre).
TEST(CreditRunBlockers, GoodRunsAndRunsStoppedShort) {
  struct Case {
    const char* What;
    std::string Call, Direction;
    long Gain;
    long GoodRun, Credit, Charge;
    int Key, Missed;
  };
  const std::vector<Case> cases = {
      {"7 yards reach R(5) + 4 = 7: credited", "SWEEP", "R", 7, 3, 8, 1, 11, -1},
      {"7 yards short of R(5) + 4 = 8", "SWEEP", "R", 7, 4, 1, 1, -1, -1},
      {"7 yards with R(10) of 9: no credit", "SWEEP", "R", 7, 3, 9, 1, -1, -1},
      {"1 yard with R(10) of 8: charged", "DIVE", "", 1, 1, 1, 8, -1, 9},
      {"1 yard with R(10) of 9: no charge", "DIVE", "", 1, 1, 1, 9, -1, -1},
      {"2 yards are not short: no charge", "DIVE", "", 2, 1, 1, 1, -1, -1},
  };
  for (const Case& c : cases) {
    auto pw = RunBlockWorld(c.Call, c.Direction);
    PlayState& p = pw->play();
    p.YardsGained = c.Gain;
    p.HoleBlocker = -1;
    p.MissedBlocker = -1;
    pw->R(5, c.GoodRun).R(10, c.Credit);
    if (c.Key != -1) pw->R(451, 268);
    pw->R(10, c.Charge);
    if (c.Missed != -1) pw->Highest(11).R(318, 105).R(100, 61);
    CreditRunBlockers(pw->w());
    EXPECT_EQ(p.HoleBlocker, c.Key) << c.What;
    EXPECT_EQ(p.MissedBlocker, c.Missed) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

// A sack by the defensive end of slot 1: the line weighs (130 - 60) x 3, 0.5, 0.05, 0.1, 0.1
// (210, 35, 3.5, 7, 7); each attempt draws a slot, R(500) against its weight and R(1000).
TEST(FindBlockerBeaten, AttemptsAndOutcomes) {
  struct Case {
    const char* What;
    WorldChange Change;
    std::vector<std::pair<long, long>> Loop;
    long Keep;  // R(100): 35 or less charges nobody
    int Blocker;
  };
  const auto tiredLine = [](PlayWorld& pw) {
    for (int s = 7; s <= 11; ++s) pw.w().play.Energy[1][PlayWorld::Offense(s)] = 70;
  };
  const auto receiversEverywhere = [](PlayWorld& pw) {
    for (int s = 1; s <= 11; ++s) pw.off().Players[PlayWorld::Offense(s)].OffPosition = "WR";
  };
  const std::vector<Case> cases = {
      {"left tackle charged", nullptr, {{11, 7}, {500, 210}, {1000, 2}}, 36, 7},
      {"fresh tackle holds at 400, the guard gives way", nullptr,
       {{11, 7}, {500, 400}, {1000, 2}, {11, 8}, {500, 35}, {1000, 2}}, 36, 8},
      {"a tired tackle gives way at 400", tiredLine, {{11, 7}, {500, 400}, {1000, 2}}, 36, 7},
      {"one in a thousand: nobody", nullptr, {{11, 7}, {500, 500}, {1000, 1}}, 90, 0},
      {"a third of the time nobody", nullptr, {{11, 7}, {500, 1}, {1000, 2}}, 35, 0},
      {"roster slot 99 accepted: nobody, and no further attempt", TackleIs99, {{11, 11}, {500, 7}, {1000, 2}}, 36, 0},
      {"receivers in every slot: no attempt, nobody", receiversEverywhere, {}, 36, 0},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    PlayState& p = pw->play();
    p.PlayCategory = 2;
    p.BallCarrier = PlayWorld::Offense(3);
    p.Sacker = PlayWorld::Defense(1);
    for (int s = 1; s <= 11; ++s) pw->off().PlayerExtras[PlayWorld::Offense(s)].PassBlock = 6;
    if (c.Change) c.Change(*pw);
    pw->Highest(11);
    for (auto [n, k] : c.Loop) pw->R(n, k);
    pw->R(100, c.Keep);
    FindBlockerBeaten(pw->w());
    EXPECT_EQ(p.BeatenBlocker, c.Blocker) << c.What;
    EXPECT_EQ(pw->Random.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
