// The player card's size on the screen, its scale factors, the grids' font and the coach page's
// frames placed by their rules.

#include <gtest/gtest.h>

#include "playercard/CardWorld.h"

namespace tf::test {
namespace {

constexpr double kDesignRatio = kCardDesignWidth / kCardDesignHeight;

TEST(CardLayout, TheWindowKeepsItsProportionsAtNinetyFivePercentOfTheScreen) {
  struct Case {
    const char* Name;
    int WidthPixels, HeightPixels;
    double Width, Height;  // twips
  };
  // A screen of the design's proportions (1175 x 716 pixels are 17625 x 10740 twips), and a
  // wider one: the window is 95 % of the screen's height and keeps the design's shape.
  for (const Case& c : {Case{"design proportions", 1175, 716, 0.95 * 17625, 0.95 * 10740},
                        Case{"wide screen", 1920, 1080, 0.95 * 16200 * kDesignRatio, 0.95 * 16200}}) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    World& w = *world;
    w.services.HeadlessScreen.Size = {c.WidthPixels, c.HeightPixels, 15, 15};
    w.program.ScreenAspectRatio = static_cast<double>(c.WidthPixels) / c.HeightPixels;
    PlayerCardForm card(w);
    card.ResizePlayerForm2016();
    EXPECT_NEAR(card.Width, c.Width, 1e-6);
    EXPECT_NEAR(card.Height, c.Height, 1e-6);
    EXPECT_NEAR(w.program.FormWidthFactor, c.Width / 17625, 1e-9);
    EXPECT_NEAR(w.program.FormHeightFactor, c.Height / 10740, 1e-9);
    EXPECT_NEAR(card.STATtab.Top, 2250 * c.Height / 10740, 1e-6);
    EXPECT_NEAR(card.RatingsGrid.Left, 14310 * c.Width / 17625, 1e-6);
  }
}

TEST(CardLayout, StatisticsGridsFontAndTheCoachFramesAtTheirPlaces) {
  struct Case {
    double HeightFactor;
    double FontSize;
  };
  for (const Case& c : {Case{1, 9}, Case{1.2, 11}}) {
    CardWorld world;
    World& w = *world;
    // A screen aspect that makes the window exactly HeightFactor times its design size.
    const double screenWidth = 1920 * 15.0;
    w.program.ScreenAspectRatio = screenWidth * 0.95 * kDesignRatio / (17625 * c.HeightFactor);
    PlayerCardForm card(w);
    card.ResizePlayerForm2016();
    EXPECT_EQ(card.STATgrid[0].FontSize, c.FontSize);
    EXPECT_EQ(card.STATgrid[7].FontSize, c.FontSize);
    EXPECT_EQ(card.AnalGrid[2].FontSize, c.FontSize);
    EXPECT_EQ(card.LogGrid.FontSize, c.FontSize);
    EXPECT_EQ(card.AnalGrid[1].FontName, "Courier New");
    if (c.HeightFactor != 1) continue;
    EXPECT_NEAR(card.UsageOffenseFrame.Height, 0.99 * 7980 - 3 * 300, 1e-6);
    EXPECT_NEAR(card.UsageOffenseFrame.Width, 0.35 * 14100, 1e-6);
    EXPECT_EQ(card.UsageOffenseFrame.Left, 150);
    EXPECT_NEAR(card.UsageOffenseFrame.Top, 1.3 * 300, 1e-6);
    EXPECT_NEAR(card.UsageDefenseFrame.Left, 150 + 0.35 * 14100 + 200, 1e-6);
    EXPECT_NEAR(card.UsageStatusFrame.Left, 14100 - card.UsageStatusFrame.Width - 200, 1e-6);
    EXPECT_NEAR(card.TargetFrame.Top, card.UsageStatusFrame.Bottom() + 40, 1e-6);
    EXPECT_NEAR(card.AutomaticRemoveLabel.Top, card.TargetFrame.Bottom() + 0.15 * card.AutomaticRemoveLabel.Height, 1e-6);
    EXPECT_EQ(card.LogoImage[2].Top, card.LogoImage[1].Top);
    EXPECT_EQ(card.LogoImage[2].Width, card.LogoImage[1].Width);
  }
}

// What each rule scales, at a window 1.2 times its design size: a factor of 1 is a dimension
// the rule keeps. The page strips grow and their tabs with the height, but their captions keep
// the design's font (9 points on the pages' strip); the history strip keeps its tabs too; the
// depth labels keep their places for the coach page, the combo boxes their height.
TEST(CardLayout, EachControlScalesWhatItsRuleScales) {
  constexpr double k = 1.2;
  struct Case {
    const char* Name;
    const Control& (*Of)(const PlayerCardForm&);
    double Width, Height, Font, Left, Top;
  };
  const Case cases[] = {
      {"STATtab", [](const PlayerCardForm& f) -> const Control& { return f.STATtab; }, k, k, 1, k, k},
      {"SSTab1", [](const PlayerCardForm& f) -> const Control& { return f.SSTab1; }, k, k, 1, k, k},
      {"HistoryTab", [](const PlayerCardForm& f) -> const Control& { return f.HistoryTab; }, k, k, 1, k, k},
      {"InjuryHistoryGrid", [](const PlayerCardForm& f) -> const Control& { return f.InjuryHistoryGrid; }, k, k, k, k, k},
      {"CITYLabel", [](const PlayerCardForm& f) -> const Control& { return f.CITYLabel; }, k, k, k, k, k},
      {"DepthOffLabel(1)", [](const PlayerCardForm& f) -> const Control& { return f.DepthOffLabel[1]; }, k, k, k, 1, 1},
      {"QBspyList", [](const PlayerCardForm& f) -> const Control& { return f.QBspyList; }, k, 1, k, k, k},
  };
  CardWorld world;
  World& w = *world;
  const double screenWidth = 1920 * 15.0;
  w.program.ScreenAspectRatio = screenWidth * 0.95 * kDesignRatio / (17625 * k);
  const PlayerCardForm design(w);
  PlayerCardForm card(w);
  card.ResizePlayerForm2016();
  ASSERT_NEAR(w.program.FormHeightFactor, k, 1e-9);
  ASSERT_NEAR(w.program.FormWidthFactor, k, 1e-9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Control& before = c.Of(design);
    const Control& after = c.Of(card);
    EXPECT_NEAR(after.Width, before.Width * c.Width, 1e-6);
    EXPECT_NEAR(after.Height, before.Height * c.Height, 1e-6);
    EXPECT_NEAR(after.FontSize, before.FontSize * c.Font, 1e-6);
    EXPECT_NEAR(after.Left, before.Left * c.Left, 1e-6);
    EXPECT_NEAR(after.Top, before.Top * c.Top, 1e-6);
  }
  EXPECT_EQ(card.STATtab.FontSize, 9);
  EXPECT_NEAR(card.STATtab.TabHeight, 300 * k, 1e-6);
  EXPECT_NEAR(card.SSTab1.TabHeight, 300 * k, 1e-6);
  EXPECT_EQ(card.HistoryTab.TabHeight, 300);
}

// On the design's screen and on a wide one the ratings page's position frame clears the usage
// grid, whose font grows with the window while the frame keeps its design size.
TEST(CardLayout, ThePositionFrameClearsTheUsageGrid) {
  for (const int heightPixels : {716, 1080}) {
    SCOPED_TRACE(heightPixels);
    CardWorld world;
    World& w = *world;
    const int widthPixels = heightPixels == 716 ? 1175 : 1920;
    w.services.HeadlessScreen.Size = {widthPixels, heightPixels, 15, 15};
    w.program.ScreenAspectRatio = static_cast<double>(widthPixels) / heightPixels;
    world.Card = std::make_unique<PlayerCardForm>(w);
    world.Card->Form_Load();
    world.ShowPage(kQB, kPageRatings);
    const PlayerCardForm& card = *world.Card;
    EXPECT_GE(card.OutOfPositionPicture.Left, card.STATgrid[12].Right());
    EXPECT_LE(card.OutOfPositionPicture.Right(), card.STATtab.Width);
  }
}

// The statistics page at the screen sizes where the grids' whole-point unit ran large for the
// page (1280 x 720, 1280 x 800, 1440 x 900, 1680 x 1050, 1920 x 1080, 1920 x 1200, 2560 x
// 1440: the game highs over the fumbles grid's last rows, and at some the defence grid past
// the page's bottom) and at sizes that always fitted: every grid of the page lies below the tab
// strip and within the page, and no two of them overlap. The same for a free agent in the
// scratch slot, whose game highs (labels only) once stayed at their design place over the
// rushing and passing grids; his card lays the grids out as a rostered player's.
TEST(CardLayout, TheStatisticsGridsFitThePageWithoutOverlapping) {
  CardWorld world;
  World& w = *world;
  Side& side = world.SideOf();
  // A free agent copied into the scratch slot, as the draft window and the database do.
  side.Players[kFreeAgentSlot] = side.Players[kQB];
  side.Players[kFreeAgentSlot].PlayerTeam = 0;
  for (int line = 1; line <= 3; ++line) side.StatLines[line][kFreeAgentSlot] = side.StatLines[line][kQB];
  side.PlayerExtras[kFreeAgentSlot] = side.PlayerExtras[kQB];
  side.PlayerUsage[kFreeAgentSlot] = side.PlayerUsage[kQB];
  side.PlayerRatings[kFreeAgentSlot] = side.PlayerRatings[kQB];
  const std::pair<int, int> screens[] = {{1280, 720}, {1280, 800}, {1440, 900},  {1680, 1050}, {1920, 1080},
                                         {1920, 1200}, {2560, 1440}, {1024, 768}, {1366, 768}, {1280, 1024}};
  struct Case {
    int WidthPixels, HeightPixels, Slot;
  };
  std::vector<Case> cases;
  for (const auto& [widthPixels, heightPixels] : screens)
    for (const int slot : {kQB, kFreeAgentSlot}) cases.push_back({widthPixels, heightPixels, slot});
  for (const auto& [widthPixels, heightPixels, slot] : cases) {
    SCOPED_TRACE(std::to_string(widthPixels) + " x " + std::to_string(heightPixels) + ", slot " + std::to_string(slot));
    w.services.HeadlessScreen.Size = {widthPixels, heightPixels, 15, 15};
    w.program.ScreenAspectRatio = static_cast<double>(widthPixels) / heightPixels;
    world.Card = std::make_unique<PlayerCardForm>(w);
    world.Card->Form_Load();
    world.ShowPage(slot, kPageStatistics);
    const PlayerCardForm& card = *world.Card;
    ASSERT_TRUE(card.STATgrid[13].Visible) << "the game highs are shown";
    // At the page's right edge, just above the replay figures.
    const double u = Int(28 * card.STATgrid[1].FontSize);
    EXPECT_DOUBLE_EQ(card.STATgrid[13].Left, card.STATtab.Width - card.STATgrid[13].Width - 0.7 * u);
    EXPECT_DOUBLE_EQ(card.STATgrid[13].Top, card.STATgrid[9].Top - card.STATgrid[13].Height - 0.3 * u);
    std::vector<int> shown;
    for (int g = 0; g <= 13; ++g)
      if (g != 11 && g != 12 && card.STATgrid[static_cast<std::size_t>(g)].Visible) shown.push_back(g);
    for (const int g : shown) {
      const CardGrid& a = card.STATgrid[static_cast<std::size_t>(g)];
      EXPECT_GE(a.Top, card.STATtab.TabHeight) << "grid " << g;
      EXPECT_LE(a.Bottom(), card.STATtab.Height) << "grid " << g;
      EXPECT_GE(a.Left, 0) << "grid " << g;
      EXPECT_LE(a.Right(), card.STATtab.Width) << "grid " << g;
      for (const int h : shown) {
        const CardGrid& b = card.STATgrid[static_cast<std::size_t>(h)];
        if (h <= g) continue;
        const bool overlap = a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
        EXPECT_FALSE(overlap) << "grids " << g << " and " << h;
      }
    }
  }
}

}  // namespace
}  // namespace tf::test
