// The grids over the field: both lineups of the coming snap with their ratings, marks and
// energy, when they hide, where they go, and the tired players' grids with their threshold
// and height.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SnapFixture.h"
#include "game/gamescreen/window/InsetGrids.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

class InsetGrids : public test::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    World& w = W();
    w.program.BBsetup.InsetLineupsHorizontal = 1;
    w.program.BBsetup.InsetLineupsVertical = 1;
    w.program.BBsetup.MeterDisplay = 21;  // players below 80
    w.narration.PlayShowBusy = 0;
    w.game.SkipGameDisplay = "N";
    for (int s = 1; s <= 2; ++s) {
      for (int p = 1; p <= kPlayersPerTeam; ++p) {
        w.play.Energy[s][p] = 100;
        w.play.PlaysOut[s][p] = 0;
      }
    }
    SizeInsetGrids(v_, 16800, 1);
    frame_.WindowWidth = 16800;
    frame_.WindowHeight = 12000;
    frame_.FieldPicture.Left = 1680;
    frame_.FieldPicture.Top = 800;
    frame_.FieldPicture.Width = 13440;
    frame_.FieldPicture.Height = 5600;
    frame_.ScoreboardLeft = 30;
    frame_.CallingPanelShown = true;
  }
  InsetGridsView v_;
  InsetFrame frame_;
};

TEST_F(InsetGrids, LineupRowsMarksAndEnergy) {
  World& w = W();
  w.play.FreeSafetyLineupSlot = 10;
  w.play.Energy[2][Defence(3)] = 99.4;
  w.play.Energy[2][Defence(4)] = 99.5;
  w.play.PlaysOut[1][Offence(1)] = 2;
  w.play.Energy[1][Offence(1)] = 86.6;
  DisplayInsetLineupGrid(w, v_, frame_);
  const GridControl& d = v_.InsetLineupGrid[1];
  const GridControl& o = v_.InsetLineupGrid[2];
  ASSERT_EQ(d.Rows(), 12);
  ASSERT_EQ(d.Cols(), 4);
  EXPECT_DOUBLE_EQ(d.ColWidths[0], std::nearbyint(2688 * 0.22));
  EXPECT_DOUBLE_EQ(d.ColWidths[1], std::nearbyint(2688 * 0.6));
  EXPECT_DOUBLE_EQ(d.ColWidths[2], std::nearbyint(2688 * 0.19));
  EXPECT_DOUBLE_EQ(d.ColWidths[3], 0);
  EXPECT_DOUBLE_EQ(d.Height, 13.5 * 230);
  EXPECT_EQ(d.TextMatrix(10, 0), "FS") << "the free safety's slot";
  EXPECT_EQ(d.TextMatrix(11, 0), w.program.Formations.DefenseSlotPositions[3][11].Str());
  EXPECT_TRUE(d.TextMatrix(3, 1).ends_with("(99)")) << d.TextMatrix(3, 1);
  EXPECT_EQ(d.TextMatrix(4, 1).find('('), std::string::npos) << "99.5 shows no energy";
  // The offence: a tired back sitting out reads his name, "*", then his energy rounded.
  EXPECT_EQ(o.TextMatrix(1, 1), Trim(S(1).PlayerLastName[Offence(1)]) + "*(87)");
  EXPECT_EQ(o.TextMatrix(6, 0), "QB");
  EXPECT_EQ(o.TextMatrix(6, 2), "") << "no rating for the quarterback";
  const int receiving = S(1).PlayerExtras[Offence(3)].Receiving.Get();
  EXPECT_EQ(o.TextMatrix(3, 2), receiving > 10 ? "10+" : std::to_string(receiving));
  EXPECT_EQ(o.TextMatrix(0, 1), Trim(Left(S(1).SideTeamHeader.City.Get(), 15)));
  // Uniform numbers instead of ratings.
  w.program.BBsetup.InsetLineupsHorizontal = 2;
  DisplayInsetLineupGrid(w, v_, frame_);
  EXPECT_EQ(Trim(v_.InsetLineupGrid[2].TextMatrix(6, 2)),
            std::to_string(static_cast<int>(S(1).Players[Offence(6)].UniformNumber.Get())));
  EXPECT_EQ(Trim(v_.InsetLineupGrid[1].TextMatrix(1, 2)),
            std::to_string(static_cast<int>(S(2).Players[Defence(1)].UniformNumber.Get())));
}

TEST_F(InsetGrids, PlacesAndPhases) {
  World& w = W();
  // Horizontal: both at the field's top, the visitors' at the strip's left edge.
  DisplayInsetLineupGrid(w, v_, frame_);
  const GridControl& d = v_.InsetLineupGrid[1];
  const GridControl& o = v_.InsetLineupGrid[2];
  EXPECT_TRUE(o.Visible);
  EXPECT_DOUBLE_EQ(o.Left, 30) << "the visitors have the ball";
  EXPECT_DOUBLE_EQ(d.Left, 16800 - 2688 - 30);
  EXPECT_DOUBLE_EQ(d.Top, 800);
  EXPECT_DOUBLE_EQ(v_.LayoutTop, 800);
  // Vertical: to the bottom of the field while the ball is low in the window, else the top.
  frame_.Vertical = true;
  frame_.BallTop = 0.4 * 12000;
  DisplayInsetLineupGrid(w, v_, frame_);
  EXPECT_DOUBLE_EQ(o.Top, 800 + 5600 - 13.5 * 230);
  EXPECT_DOUBLE_EQ(o.Left, 1680);
  EXPECT_DOUBLE_EQ(d.Left, 13440 - 2688);
  frame_.BallTop = 0.4 * 12000 - 1;
  DisplayInsetLineupGrid(w, v_, frame_);
  EXPECT_DOUBLE_EQ(o.Top, 800);
  // No calling panel: filled, kept where they were.
  frame_.CallingPanelShown = false;
  v_.InsetLineupGrid[2].Left = 77;
  DisplayInsetLineupGrid(w, v_, frame_);
  EXPECT_DOUBLE_EQ(o.Left, 77);
  // The kicks hide all four.
  frame_.CallingPanelShown = true;
  for (const char* phase : {"KICKOFF", "PUNT", "FIELDGOAL", "FIELDGOALDEFENSE", "EXTRAPOINT", "PUNTRETURN-2"}) {
    for (int g = 1; g <= 4; ++g) v_.InsetLineupGrid[g].Visible = true;
    w.game.GameSituation = phase;
    DisplayInsetLineupGrid(w, v_, frame_);
    for (int g = 1; g <= 4; ++g) EXPECT_FALSE(v_.InsetLineupGrid[g].Visible) << phase << " " << g;
  }
  // Before the opening kickoff nothing is touched.
  w.game.GameSituation = "COINTOSS";
  v_.InsetLineupGrid[1].Visible = true;
  DisplayInsetLineupGrid(w, v_, frame_);
  EXPECT_TRUE(v_.InsetLineupGrid[1].Visible);
}

// While a play is shown, with the display off, or before the sides and formations are set,
// the grids are left exactly as they are: not even a kick hides them.
TEST_F(InsetGrids, NothingIsTouchedWhileAPlayShowsOrBeforeTheSidesAreSet) {
  World& w = W();
  struct Case {
    const char* What;
    int Busy;
    const char* Skip;
    int Offence, Defence, OffensiveFormation, DefensiveFormation;
    bool Kept;
  };
  const Case cases[] = {
      {"a play being shown", 1, "N", 1, 2, 1, 1, true},
      {"the display off", 0, "Y", 1, 2, 1, 1, true},
      {"no side with the ball", 0, "N", 0, 2, 1, 1, true},
      {"a defence outside the sides", 0, "N", 1, 3, 1, 1, true},
      {"offensive formation 0", 0, "N", 1, 2, 0, 1, true},
      {"offensive formation 14", 0, "N", 1, 2, 14, 1, true},
      {"defensive formation 17", 0, "N", 1, 2, 13, 17, true},
      {"formations 13 and 16", 0, "N", 1, 2, 13, 16, false},
  };
  w.game.GameSituation = "PUNT";  // a kick hides all four once the guard lets it through
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    w.narration.PlayShowBusy = c.Busy;
    w.game.SkipGameDisplay = c.Skip;
    w.play.OffenseSide = c.Offence;
    w.play.DefenseSide = c.Defence;
    w.play.OffensiveFormation = c.OffensiveFormation;
    w.play.DefensiveFormation = c.DefensiveFormation;
    for (int g = 1; g <= 4; ++g) v_.InsetLineupGrid[g].Visible = true;
    DisplayInsetLineupGrid(w, v_, frame_);
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(v_.InsetLineupGrid[g].Visible, c.Kept) << "grid " << g;
  }
}

TEST_F(InsetGrids, TiredPlayers) {
  World& w = W();
  const int tired = Offence(2);
  const int fresh = Offence(3);
  w.play.Energy[1][tired] = 79.4;
  w.play.Energy[1][fresh] = 79.5;
  w.game.GameSituation = "FIELDGOALDEFENSE";  // not one of its own kick phases
  DisplayTiredPlayerGrids(w, v_, frame_);
  const GridControl& g = v_.InsetLineupGrid[3];
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 0), Trim(S(1).PlayerLastName[tired]));
  EXPECT_EQ(g.TextMatrix(1, 1), "79%");
  EXPECT_TRUE(g.Visible);
  EXPECT_FALSE(v_.InsetLineupGrid[4].Visible) << "no tired player at home";
  EXPECT_DOUBLE_EQ(g.Width, 1680);
  EXPECT_DOUBLE_EQ(g.Height, std::nearbyint(3.5 * g.RowHeights[0]) + 100);
  // Ten players: 5.5 rows at the most.
  int listed = 0;
  for (int p = 1; p <= kPlayersPerTeam && listed < 9; ++p) {
    if (S(1).Players[p].PlayerTeam != S(1).SideTeamNumber || p == tired || S(1).Players[p].InjuryGames.Get() != 0) continue;
    w.play.Energy[1][p] = 50;
    ++listed;
  }
  w.game.GameSituation = "EXTRAPOINT";
  DisplayTiredPlayerGrids(w, v_, frame_);
  EXPECT_EQ(g.Rows(), 11);
  EXPECT_DOUBLE_EQ(g.Height, std::nearbyint(5.5 * g.RowHeights[0]) + 100);
  EXPECT_EQ(g.TextMatrix(1, 1), "50%") << "ascending by the energy text";
  // The kicks of its own list, and the meter off, hide them.
  w.game.GameSituation = "PUNT";
  DisplayTiredPlayerGrids(w, v_, frame_);
  EXPECT_FALSE(v_.InsetLineupGrid[3].Visible);
  w.game.GameSituation = "OFFENSE";
  w.program.BBsetup.MeterDisplay = 0;
  DisplayTiredPlayerGrids(w, v_, frame_);
  EXPECT_FALSE(v_.InsetLineupGrid[3].Visible);
}

TEST_F(InsetGrids, FillingLeavesTheGameAsItWas) {
  World& w = W();
  w.scratch.LineupSlot = 77;
  w.scratch.EffectiveRating = -5;
  w.scratch.SlotFits = "Q";
  w.play.OffenseFormationIndex = 9;
  w.play.CurrentFormationIndex = 14;
  DisplayInsetLineupGrid(w, v_, frame_);
  EXPECT_EQ(w.scratch.LineupSlot, 77);
  EXPECT_EQ(w.scratch.EffectiveRating, -5);
  EXPECT_EQ(w.scratch.SlotFits, "Q");
  EXPECT_EQ(w.play.OffenseFormationIndex, 9);
  EXPECT_EQ(w.play.CurrentFormationIndex, 14);
}

}  // namespace
}  // namespace tf
