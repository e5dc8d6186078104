// The defensive call kept around the baseline estimate of a shown play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayWorld.h"
#include "game/engine/run/RunFormulas.h"

namespace tf {
namespace {

using test::MakePlayWorld;
using test::PlayWorld;

// A called defence that differs from the default one in every value the snapshot keeps.
void CallAFullDefence(PlayWorld& pw) {
  PlayState& p = pw.play();
  p.DefensiveFormation = 1;
  pw.w().game.DefensiveCall = "RUN";
  p.CoverageType = "MAN";
  p.CoverageDepth = "TIGHT";
  p.LinePlay = "INSIDE";
  p.CoverSpread = "LEFT";
  p.QbSpyPlayer[2] = PlayWorld::Defense(6);
  p.DefensiveStyle = "AGGRESSIVE";
  p.BlitzerCount = 2;
  p.Blitzing[PlayWorld::Defense(5)] = 1;
  p.Blitzing[PlayWorld::Defense(7)] = 1;
  p.KeyedRunner = PlayWorld::Offense(1);
  p.DoubleCoveredReceivers[1] = PlayWorld::Offense(3);
  p.BlitzOption = 1;
  p.RunSupportOn = 1;
  p.CoverageTightness = 2;
  p.DeepZoneBacksRequested = 3;
}

// The baseline plays the default defence in formation 1, or 2 when the defence's game plan
// names 2 as its base; the restore puts the called defence back, the user's deep-zone backs
// included, whatever the default defence changed in between.
TEST(PrePlaySnapshot, DefaultDefenceAndRestore) {
  struct Case {
    const char* What;
    int BaseDefence;
    int Formation;
  };
  const std::vector<Case> cases = {
      {"no base named: formation 1", 0, 1},
      {"base 2: formation 2", 2, 2},
      {"base 3: formation 1", 3, 1},
  };
  for (const Case& c : cases) {
    auto pw = MakePlayWorld();
    World& w = pw->w();
    ConstantRandom rest(0.5);
    w.program.Random = &rest;
    w.league.GamePlans[2].BaseDefenseFormation = static_cast<std::uint8_t>(c.BaseDefence);
    CallAFullDefence(*pw);
    PlayState& p = pw->play();
    SavePrePlaySnapshot(w);
    BaselineCoverage(w);
    EXPECT_EQ(p.DefensiveFormation, c.Formation) << c.What;
    EXPECT_EQ(w.game.DefensiveCall, "BASIC") << c.What;
    EXPECT_EQ(p.CoverageType, "NORMAL") << c.What;
    EXPECT_EQ(p.CoverageDepth, "NORMAL") << c.What;
    EXPECT_EQ(p.LinePlay, "NORMAL") << c.What;
    EXPECT_EQ(p.CoverSpread, "NORMAL") << c.What;
    EXPECT_EQ(p.QbSpyPlayer[2], 0) << c.What;
    EXPECT_EQ(p.DefensiveStyle, "NORMAL") << c.What;
    EXPECT_EQ(p.BlitzerCount, 0) << c.What;
    EXPECT_EQ(p.Blitzing[PlayWorld::Defense(5)], 0) << c.What;
    EXPECT_EQ(p.KeyedRunner, 0) << c.What;
    EXPECT_EQ(p.DoubleCoveredReceivers[1], 0) << c.What;
    EXPECT_EQ(p.BlitzOption, 0) << c.What;
    EXPECT_EQ(p.RunSupportOn, 0) << c.What;
    EXPECT_EQ(p.CoverageTightness, 0) << c.What;
    EXPECT_EQ(p.DeepZoneBacksRequested, 0) << c.What;
    // What the default defence leaves is undone by the restore.
    p.QbSpyPlayer[2] = 0;
    w.game.DefensiveCall = "PREVENT";
    RestorePrePlaySnapshot(w);
    EXPECT_EQ(p.DefensiveFormation, 1) << c.What;
    EXPECT_EQ(w.game.DefensiveCall, "RUN") << c.What;
    EXPECT_EQ(p.CoverageType, "MAN") << c.What;
    EXPECT_EQ(p.CoverageDepth, "TIGHT") << c.What;
    EXPECT_EQ(p.LinePlay, "INSIDE") << c.What;
    EXPECT_EQ(p.CoverSpread, "LEFT") << c.What;
    EXPECT_EQ(p.QbSpyPlayer[2], PlayWorld::Defense(6)) << c.What;
    EXPECT_EQ(p.DefensiveStyle, "AGGRESSIVE") << c.What;
    EXPECT_EQ(p.BlitzerCount, 2) << c.What;
    EXPECT_EQ(p.Blitzing[PlayWorld::Defense(7)], 1) << c.What;
    EXPECT_EQ(p.KeyedRunner, PlayWorld::Offense(1)) << c.What;
    EXPECT_EQ(p.DoubleCoveredReceivers[1], PlayWorld::Offense(3)) << c.What;
    EXPECT_EQ(p.BlitzOption, 1) << c.What;
    EXPECT_EQ(p.RunSupportOn, 1) << c.What;
    EXPECT_EQ(p.CoverageTightness, 2) << c.What;
    EXPECT_EQ(p.DeepZoneBacksRequested, 3) << c.What;
  }
}

}  // namespace
}  // namespace tf
