// The splash panel: its place from the screen's size, the candidates (every rostered player),
// the draws of photos with a scripted random source, and the rule that photos show only as
// one full row or both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/ShellWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::ShellWorld;

constexpr long kCandidates = 100;  // 4 teams of 25 players

class Splash : public ::testing::Test {
 protected:
  Splash() : world(test::LeagueOptions{.Teams = 4, .PlayersPerTeam = 25}) {}
  // The panel placed and the names collected (the team loads draw from the generator); the
  // photo draws then come from the script.
  void SetUp() override {
    world.Form->Form_Initialize();
    world.Form->LoadSplashScreen();
    names = world.Form->SplashPhotoNames;
    world->program.Random = &script;
  }
  // Puts a picture on disk for the candidate.
  void Photo(long candidate) { ReplaceFile(JoinPath(world->program.PlayerPhotoFolder, names.at(candidate)), "picture"); }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const Control& slot : world.Form->SplashPlayerImage) shown.push_back(slot.Visible);
    return shown;
  }

  ShellWorld world;
  ScriptedRandom script;
  std::vector<std::string> names;
};

TEST_F(Splash, PanelTakesItsPlaceFromTheScreen) {
  // With no photo on disk every one of the 1500 draws fails.
  for (int i = 0; i < 1500; ++i) script.PushUpTo(kCandidates, 1 + i % kCandidates);
  world.Form->DrawSplashPhotos();
  EXPECT_EQ(script.Remaining(), 0u);
  const MainMenuForm& f = *world.Form;
  // 1920 x 1080 pixels, 15 twips each.
  EXPECT_DOUBLE_EQ(f.SplashPicture.Width, 0.8 * 28800);
  EXPECT_DOUBLE_EQ(f.SplashPicture.Height, 0.8 * 28800 * 481 / 1100);
  EXPECT_DOUBLE_EQ(f.SplashPicture.Left, 0.5 * 28800 - 0.8 * 28800 / 2);
  EXPECT_DOUBLE_EQ(f.SplashPicture.Top, 0.45 * 16200 - 0.8 * 28800 * 481 / 1100 / 2);
  // Gap 101 (1 % of the height, rounded); eight slots and nine gaps across.
  const double slotWidth = (23040 - 9 * 101) / 8.0;
  EXPECT_DOUBLE_EQ(f.SplashPlayerImage[0].Left, 101);
  EXPECT_DOUBLE_EQ(f.SplashPlayerImage[0].Top, 101);
  EXPECT_DOUBLE_EQ(f.SplashPlayerImage[7].Left, 101 + 7 * (slotWidth + 101));
  EXPECT_DOUBLE_EQ(f.SplashPlayerImage[8].Top, f.SplashPicture.Height - slotWidth * 1.1 - 101);
  EXPECT_DOUBLE_EQ(f.SplashPlayerImage[15].Height, slotWidth * 1.1);
  EXPECT_EQ(f.SplashNameCount, kCandidates);
  // 1500 draws without a photo: no photo, the artwork alone.
  EXPECT_EQ(Shown(), std::vector<bool>(16, false));
  EXPECT_TRUE(f.SplashPicture.Visible);
  EXPECT_EQ(f.SplashLoadingLabel.Caption, " 2023 ");
}

TEST_F(Splash, BothRowsFillFromSixteenGoodDraws) {
  for (long c = 1; c <= 16; ++c) Photo(c);
  // A name without a photo is drawn again for the same slot; one name may fill two slots.
  const long draws[] = {3, 40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (long d : draws) script.PushUpTo(kCandidates, d);
  world.Form->DrawSplashPhotos();
  EXPECT_EQ(script.Remaining(), 0u);
  EXPECT_EQ(Shown(), std::vector<bool>(16, true));
  EXPECT_EQ(world.Form->SplashPlayerImage[0].Picture, world.Form->SplashPlayerImage[3].Picture);
  EXPECT_EQ(LastComponent(world.Form->SplashPlayerImage[1].Picture), names[1]);
}

// When the draws run out, a full top row shows alone; any other count shows no photo.
TEST_F(Splash, DrawsRunningOutShowOnlyAFullTopRow) {
  for (long c = 1; c <= 9; ++c) Photo(c);
  for (long good : {8L, 9L}) {
    SCOPED_TRACE(good);
    for (long d = 1; d <= good; ++d) script.PushUpTo(kCandidates, d);
    for (long d = good; d < 1500; ++d) script.PushUpTo(kCandidates, 50);
    world.Form->DrawSplashPhotos();
    EXPECT_EQ(script.Remaining(), 0u);
    std::vector<bool> expected(16, false);
    if (good == 8)
      for (int i = 0; i < 8; ++i) expected[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(world.Form->SplashDrawCounter, 3001);
  }
}

TEST(SplashSmallLeague, NinetyNineCandidatesShowNoSplash) {
  ShellWorld world(test::LeagueOptions{.Teams = 3, .PlayersPerTeam = 33});
  world.Form->Form_Initialize();
  world.Form->LoadSplashScreen();
  EXPECT_EQ(world.Form->SplashNameCount, 99);
  EXPECT_FALSE(world.Form->SplashPicture.Visible);
  EXPECT_EQ(world.Form->SplashDrawCounter, 0);
}

}  // namespace
}  // namespace tf
