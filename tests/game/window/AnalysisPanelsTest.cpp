// The play analysis panel: its controls' places at the reference window, the grids and labels
// filled from the play being shown (hidden before the first play, the chances' grid hidden in
// alternate-reality leagues, the impact grid only when the defence's call changed something),
// and drawing it leaves the game as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/AnalysisPanels.h"
#include "model/World.h"

namespace tf {
namespace {

// Each case builds a fresh world, computes the panel once and compares it with the reference
// measures: left edges and widths are multiplied by W, tops and heights by H. The exceptions are
// the picture heights, the 20 units around the impact label and the width of the defence's
// summary.
TEST(AnalysisPanel, ControlsStandWhereTheTabPageHasThem) {
  struct Case {
    const char* Name;
    double W, H;
    double PhotoFactor;  // the league's height of a player's picture over its width
  };
  for (const Case& c : {Case{"Reference", 1, 1, 1.1}, Case{"Large", 2.25, 1.8, 1.1}, Case{"Taller photos", 1, 1, 1.3}}) {
    SCOPED_TRACE(c.Name);
    auto w = test::MakeGameWorld();
    w->league.PhotoHeightFactor = c.PhotoFactor;
    const AnalysisPanelView v = ComputeAnalysisPanel(*w, c.W, c.H, 4000);
    const double W = c.W;
    const double H = c.H;
    EXPECT_NEAR(v.Picture.Left, 30 * W, 1e-6);
    EXPECT_NEAR(v.Picture.Width, 3970 * W, 1e-6);
    EXPECT_NEAR(v.Picture.Height, 4300 * H, 1e-6);
    EXPECT_NEAR(v.PlayAnalysisLabel.Height, 27 * 8 * H, 1e-6);
    const Control& label1 = v.TeamAnalysisLabel[1];
    EXPECT_NEAR(label1.Left, 1470 * W, 1e-6);
    EXPECT_NEAR(label1.Top, 30 * H, 1e-6);
    EXPECT_NEAR(v.OffenseLabel.Top, 338 * H, 1e-6);
    EXPECT_NEAR(v.OffenseLabel.Height, 1480 * H, 1e-6);
    EXPECT_NEAR(v.TeamAnalysisLabel[3].Top, 1818 * H, 1e-6);
    EXPECT_NEAR(v.TeamAnalysisLabel[2].Top, 2158 * H, 1e-6);
    EXPECT_NEAR(v.DefenseLabel.Top, 2466 * H, 1e-6);
    EXPECT_NEAR(v.TeamAnalysisLabel[4].Top, 3946 * H, 1e-6);
    EXPECT_NEAR(v.TeamAnalysisPlayerImage[1].Left, 3350 * W, 1e-6);
    // A player's picture takes its height from its scaled width, so W counts here and H does not.
    // In the Large case it is 600 x 2.25 x 1.1 = 1485, and its top is 3272.4 - 36 - 1485 = 1751.4,
    // which keeps its foot 20 x H above the label below.
    const double photo = 600 * W * c.PhotoFactor;
    EXPECT_NEAR(v.TeamAnalysisPlayerImage[1].Height, photo, 1e-6);
    EXPECT_NEAR(v.TeamAnalysisPlayerImage[1].Top, 1818 * H - 20 * H - photo, 1e-6);
    EXPECT_NEAR(v.TeamAnalysisPlayerImage[2].Top, 3946 * H - 20 * H - photo, 1e-6);
    EXPECT_NEAR(v.Grid.Box.Top, 246 * H, 1e-6);
    EXPECT_NEAR(v.Grid.Box.Height, 2490 * H, 1e-6);
    // The 20 is not scaled: the label starts that far below the grid's bottom (246 + 2490 = 2736)
    // and gives up the same height, so its own bottom stays at 2952 x H.
    EXPECT_NEAR(v.ImpactLabel.Top, 2736 * H + 20, 1e-6);
    EXPECT_NEAR(v.ImpactLabel.Height, 216 * H - 20, 1e-6);
    EXPECT_NEAR(v.ImpactGrid.Box.Top, 2736 * H + 20 + 216 * H - 20 - 5 * H, 1e-6);
    EXPECT_NEAR(v.ImpactGrid.Box.Height, 1245 * H, 1e-6);
    // Row and column sizes are rounded to whole units: at the reference size 2490 / 11.4 = 218.42
    // gives 218, and the columns share 1400 as 798 and 602.
    EXPECT_NEAR(v.Grid.RowHeight, std::round(2490 * H / 11.4), 1e-6);
    EXPECT_NEAR(v.Grid.ColumnWidths[0], std::round(0.57 * 1400 * W), 1e-6);
    EXPECT_NEAR(v.Grid.ColumnWidths[1], std::round(0.43 * 1400 * W), 1e-6);
    // The width stays 4800 even when W is 2.25; only the height follows the window.
    EXPECT_NEAR(v.PbpDefenseLabel.Width, 4800, 1e-6);
    EXPECT_NEAR(v.PbpDefenseLabel.Height, 257 * H, 1e-6);
  }
}

// A world with one play, number 1, already analysed. Only the first and last rows used by the
// checks are filled, and the impact grid is left for the caller.
std::unique_ptr<World> PlayedWorld() {
  auto w = test::MakeGameWorld();
  w->game.PlayCount = 1;
  w->game.PlayCategories[1] = 1;
  w->narration.ShownPlayNumber = 1;
  w->narration.AnalysisGrid[0][1] = "   Avg";
  w->narration.AnalysisGrid[0][2] = "  4.2";
  w->narration.AnalysisGrid[10][1] = " Result";
  w->narration.AnalysisGrid[10][2] = "   7";
  w->narration.DefenseSummaryText = " 4-3 Normal  'RUN' ";
  return w;
}

TEST(AnalysisPanel, ShowsThePlayBeingShown) {
  struct Case {
    const char* Name;
    long Plays;
    int AlternateReality;
    bool Impact;
    bool GridShown, ImpactShown;
    const char* Summary;
  };
  for (const Case& c : {Case{"RunWithImpact", 1, 0, true, true, true, " 4-3 Normal  'RUN' "},
                        Case{"NoImpact", 1, 0, false, true, false, " 4-3 Normal  'RUN' "},
                        Case{"AlternateReality", 1, 1, true, false, true, " 4-3 Normal  'RUN' "},
                        Case{"BeforeTheFirstPlay", 0, 0, true, false, false, ""}}) {
    SCOPED_TRACE(c.Name);
    auto w = PlayedWorld();
    // This replaces the fixture's count of 1. With 0 plays the narration's texts are still there,
    // so the grids must be hidden because of the count and not for want of text.
    w->game.PlayCount = c.Plays;
    w->league.LeagueRules.AlternateReality = static_cast<std::uint8_t>(c.AlternateReality);
    if (c.Impact) {
      w->narration.ImpactGrid[0][1] = "   Avg";
      w->narration.ImpactGrid[0][2] = " +0.3";
    }
    const AnalysisPanelView v = ComputeAnalysisPanel(*w, 1, 1, 4000);
    EXPECT_EQ(v.Grid.Shown, c.GridShown);
    EXPECT_EQ(v.ImpactGrid.Shown, c.ImpactShown);
    EXPECT_EQ(v.ImpactLabel.Visible, c.ImpactShown);
    // The cells are checked in every case, so a hidden grid is filled too. The narration's columns
    // 1 and 2 become the view's columns 0 and 1, while the rows keep their numbers.
    EXPECT_EQ(v.Grid.Cells[0][0], "   Avg");
    EXPECT_EQ(v.Grid.Cells[0][1], "  4.2");
    EXPECT_EQ(v.Grid.Cells[10][1], "   7");
    EXPECT_EQ(v.ImpactGrid.Cells[0][1], c.Impact ? " +0.3" : "");
    // Before the first play the summary must come out empty although the narration still holds
    // one.
    EXPECT_EQ(v.PbpDefenseLabel.Caption, c.Summary);
    // The designed caption, which the play's analysis shortens as it shows the grid.
    EXPECT_EQ(v.ImpactLabel.Caption, c.ImpactShown ? "Def Impact" : "Def Play Call Impact");
  }
}

// The values set here are marks: each differs from what a leftover write would likely leave, such
// as indexes 7 and 9 beside formations 3 and 4. A field that the computation borrows must be put
// back before it returns.
TEST(AnalysisPanel, DrawingLeavesTheGameAsItWas) {
  auto w = PlayedWorld();
  w->play.OffensiveFormation = 3;
  w->play.DefensiveFormation = 4;
  w->play.OffenseFormationIndex = 7;
  w->play.CurrentFormationIndex = 9;
  // Both sides get a star player for play 1, so the picture stays hidden below even with a player
  // named.
  w->game.PlayOffenseStarPlayer[1] = 2;
  w->game.PlayDefenseStarPlayer[1] = 3;
  w->display.PlayerImageGroup = "kept";
  w->scratch.LoopSide = 2;
  w->scratch.PlayerIndex = 5;
  const AnalysisPanelView v = ComputeAnalysisPanel(*w, 1, 1, 4000);
  EXPECT_EQ(w->play.OffenseFormationIndex, 7);
  EXPECT_EQ(w->play.CurrentFormationIndex, 9);
  EXPECT_EQ(w->display.PlayerImageGroup, "kept");
  EXPECT_EQ(w->scratch.LoopSide, 2);
  EXPECT_EQ(w->scratch.PlayerIndex, 5);
  EXPECT_FALSE(v.TeamAnalysisPlayerImage[1].Visible);  // no photo
}

}  // namespace
}  // namespace tf
