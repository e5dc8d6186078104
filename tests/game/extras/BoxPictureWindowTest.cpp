// The box picture: the title and logos, the clubs' nickname labels, the passing and rushing
// grids of this game's lines in their places, the rows each lists and their order, and the
// scroll bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/BoxPictureWindow.h"
#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Checks the box picture window against expected texts, colours and twip positions. The fixture
// builds a game world with two clubs, clears the stat lines the window reads, and lets a test
// place single players in chosen slots. The window is then loaded and activated, in that order,
// and its controls are read back directly. Sides, slots and the two clubs' controls count from 1,
// and the stat set under index 3 is the one that feeds the grids.
struct Line {
  int Side;
  int Slot;
  const char* Name;
  int Team;  // the player's club
  int PassAttempts, Completions, PassYards, Passes25, Interceptions, PassTouchdowns, Sacked;
  int RushAttempts, RushYards, FirstDowns, Rushes10, Long, RushTouchdowns;
};

class BoxPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = test::MakeGameWorld();
    World& w = *w_;
    w.program.TeamLogoFolder = logos_.Path();
    w.game.Score[1] = 21;
    w.game.Score[2] = 14;
    w.sides[1].SideTeamHeader.Nickname = "Meteors";
    w.sides[2].SideTeamHeader.Nickname = "Hawks";
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        // Every slot starts with an empty line and a player of its own club, so a row in a grid
        // can only come from a later Put.
        w.sides[side].StatLines[3][slot] = StatLine{};
        w.sides[side].Players[slot].PlayerTeam = side;
      }
    TeamMiscRecord& metro = w.league.TeamMisc[1];
    metro.HomeForeColor = Rgb(255, 255, 255);
    metro.HomeBackColor = Rgb(0, 0, 128);
    metro.LogoFile = "MetroLogo.jpg";
    w.league.TeamMisc[2].HomeForeColor = Rgb(255, 255, 0);
    w.league.TeamMisc[2].HomeBackColor = Rgb(128, 0, 0);
    w.league.TeamMisc[2].LogoFile = "H.gif";  // a name too short to be a logo
    // Both files exist on disk, so the second logo stays hidden because of its name and not
    // because its file is missing.
    for (const char* file : {"MetroLogo.jpg", "H.gif"}) ReplaceFile(logos_.Path() + file, std::string(60, 'x'));
  }

  // Fills one slot from a Line whose braces are positional: seven passing numbers, then six
  // rushing ones. A second Put to the same slot replaces the first.
  void Put(const Line& l) {
    Side& s = w_->sides[l.Side];
    s.PlayerLastName[l.Slot] = l.Name;
    // The club is given apart from the side, so a player can sit in side 1's slots and still
    // belong to club 7.
    s.Players[l.Slot].PlayerTeam = l.Team;
    StatLine& g = s.StatLines[3][l.Slot];
    g.PassAttempts = l.PassAttempts;
    g.Completions = l.Completions;
    g.PassingYards = l.PassYards;
    g.Passes25Plus = l.Passes25;
    g.InterceptionsThrown = l.Interceptions;
    g.PassingTouchdowns = l.PassTouchdowns;
    g.TimesSacked = l.Sacked;
    g.RushAttempts = l.RushAttempts;
    g.RushYards = l.RushYards;
    g.RushFirstDowns = l.FirstDowns;
    g.Rushes10Plus = l.Rushes10;
    g.RushLong = l.Long;
    g.RushTouchdowns = l.RushTouchdowns;
  }

  // The grid's rows that show (height above 0), in order.
  static std::vector<std::vector<std::string>> ShownRows(const GridControl& grid) {
    std::vector<std::vector<std::string>> rows;
    for (long r = 0; r < grid.Rows(); ++r) {
      // The grid hides a row by setting its height to 0 and still counts it in Rows(), so a plain
      // row count would include hidden rows.
      if (grid.RowHeights[static_cast<std::size_t>(r)] == 0) continue;
      std::vector<std::string> row;
      for (long c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
      rows.push_back(row);
    }
    return rows;
  }

  BoxPictureForm Shown() {
    BoxPictureForm form(*w_);
    form.Form_Load();
    form.Form_Activate();
    return form;
  }

  // Declared before the world and so destroyed after it: the folder outlives the world that holds
  // its path.
  test::TempFolder logos_;
  std::unique_ptr<World> w_;
};

TEST_F(BoxPicture, GridsListThisGamesPassersAndRunners) {
  // Quill has both passes and carries, so he must appear in both of his club's grids. His longest
  // run of 4 stands beside a total of -2 yards.
  Put({1, 6, "Quill", 1, 30, 20, 250, 3, 1, 2, 2, 3, -2, 0, 0, 4, 0});
  Put({1, 2, "Rusk", 1, 0, 0, 0, 0, 0, 0, 0, 18, 95, 5, 2, 23, 1});
  Put({1, 3, "Dash", 1, 0, 0, 0, 0, 0, 0, 0, 5, 40, 2, 1, 15, 0});
  Put({1, 9, "Gone", 7, 4, 2, 30, 0, 0, 0, 0, 6, 50, 1, 1, 12, 0});  // no longer the club's
  Put({1, 4, "Zero", 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0});       // carries for no gain
  Put({2, 6, "Hart", 2, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0});       // sacked, never threw
  Put({2, 7, "Lob", 2, 1, 1, 40, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const BoxPictureForm form = Shown();
  const int pass1 = BoxPictureForm::PassingElement(1), pass2 = BoxPictureForm::PassingElement(2);
  const int rush1 = BoxPictureForm::RushingElement(1), rush2 = BoxPictureForm::RushingElement(2);
  // These stop the test on a mismatch because the numbers index the control arrays below. The
  // placement test uses 1, 2, 12 and 13 directly.
  ASSERT_EQ(pass1, 1);
  ASSERT_EQ(pass2, 12);
  ASSERT_EQ(rush1, 2);
  ASSERT_EQ(rush2, 13);
  using Rows = std::vector<std::vector<std::string>>;
  // The last cell is the passer rating. For 20 of 30, 250 yards, 2 touchdowns and 1 interception
  // the four parts are 1.833, 1.333, 1.333 and 1.542; their sum 6.042 / 6 x 100 gives 100.7.
  EXPECT_EQ(ShownRows(form.Grid[pass1]), (Rows{{"Quill", "30", "20", "250", "3", "1", "2", "2", "100.7"}}));
  EXPECT_EQ(ShownRows(form.Grid[pass2]),
            (Rows{{"Hart", "0", "0", "0", "0", "0", "0", "3", "0.0"}, {"Lob", "1", "1", "40", "1", "0", "0", "0", "118.8"}}));
  // Runners by yards, most first.
  EXPECT_EQ(ShownRows(form.Grid[rush1]), (Rows{{"Rusk", "18", "95", "5.3", "5", "2", "23", "1"},
                                               {"Dash", "5", "40", "8.0", "2", "1", "15", "0"},
                                               {"Zero", "2", "0", "0.0", "0", "0", "0", "0"},
                                               {"Quill", "3", "-2", "-0.7", "0", "0", "4", "0"}}));
  // Neither Hart nor Lob carried the ball: the grid shrinks to nothing while its caption row
  // stays.
  EXPECT_TRUE(ShownRows(form.Grid[rush2]).empty());
  EXPECT_EQ(form.Grid[rush2].Height, 0);
  EXPECT_TRUE(form.HeaderGrid[rush2].Visible);
  // Captions and colours of the caption rows.
  const GridControl& header = form.HeaderGrid[pass1];
  const std::vector<std::string> passing{"Passing", "  Att", " Cmp", "  Yds", "   25", "  Int", "  TD", "  Sk", "Rate"};
  // The leading blanks are part of the captions, and the comparison is exact.
  for (long c = 0; c < 9; ++c) EXPECT_EQ(header.TextMatrix(0, c), passing[static_cast<std::size_t>(c)]);
  EXPECT_EQ(form.HeaderGrid[rush1].TextMatrix(0, 5), "    10");
  EXPECT_EQ(header.BackColorFixed, Rgb(0, 0, 128));
  EXPECT_EQ(header.ForeColorFixed, Rgb(255, 255, 255));
  EXPECT_EQ(form.HeaderGrid[pass2].BackColorFixed, Rgb(128, 0, 0));
  EXPECT_EQ(header.ColWidths, (std::vector<double>{2250, 600, 600, 600, 600, 600, 600, 600, 600}));
  // Equal widths keep the figures under their captions.
  EXPECT_EQ(form.Grid[pass1].ColWidths, header.ColWidths);
  EXPECT_EQ(form.Grid[pass1].FontSize, 10);
  EXPECT_FALSE(form.HeaderGrid[3].Visible);
}

// The places on a 1920 x 1080 screen: the window 0.7 of its width and 0.9 of its height; the
// title centred left of the scroll bar between the logos; the columns' centres; the
// sections one under the other.
TEST_F(BoxPicture, PlacesOnTheScreen) {
  // One passer against two makes the passing grids differ in length, which the rushing section's
  // place depends on.
  Put({1, 6, "Quill", 1, 30, 20, 250, 3, 1, 2, 2, 3, -2, 0, 0, 4, 0});
  Put({2, 6, "Hart", 2, 10, 5, 60, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
  Put({2, 7, "Lob", 2, 1, 1, 40, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const BoxPictureForm form = Shown();
  EXPECT_EQ(form.Caption, " Metro 21 Harbor 14");
  // At 15 twips a pixel, 1920 x 15 x 0.7 = 20160 and 1080 x 15 x 0.9 = 14580.
  EXPECT_DOUBLE_EQ(form.Width, 20160);
  EXPECT_DOUBLE_EQ(form.Height, 14580);
  EXPECT_DOUBLE_EQ(form.BoxPicture.Width, 19905);
  EXPECT_DOUBLE_EQ(form.VScroll.Left, 19905);
  EXPECT_DOUBLE_EQ(form.VScroll.Height, 14230);
  EXPECT_EQ(form.TeamLabel.Caption, "Metro 21  Harbor 14");
  EXPECT_DOUBLE_EQ(form.TeamLabel.Width, 3192);  // the default measure: 19 characters
  // (19905 - 255 - 3192) / 2 = 8229, where 255 is the strip between the picture's right edge and
  // the window's width.
  EXPECT_DOUBLE_EQ(form.TeamLabel.Left, 8229);
  EXPECT_DOUBLE_EQ(form.TeamLabel.Top, 431);
  EXPECT_DOUBLE_EQ(form.LogoImage[1].Height, 912);
  EXPECT_DOUBLE_EQ(form.LogoImage[1].Left, 6729);
  EXPECT_DOUBLE_EQ(form.LogoImage[2].Left, 11721);
  EXPECT_DOUBLE_EQ(form.LogoImage[1].Top, 150);
  EXPECT_TRUE(form.LogoImage[1].Visible);
  EXPECT_EQ(form.LogoImage[1].Picture, logos_.Path() + "MetroLogo.jpg");
  EXPECT_FALSE(form.LogoImage[2].Visible);
  EXPECT_DOUBLE_EQ(form.HeaderSpaceLine.Top, 1262);
  EXPECT_DOUBLE_EQ(form.NicknameLabel[1].Top, 1462);
  EXPECT_DOUBLE_EQ(form.NicknameLabel[1].Left + form.NicknameLabel[1].Width / 2, 4912.5);
  EXPECT_DOUBLE_EQ(form.NicknameLabel[2].Left + form.NicknameLabel[2].Width / 2, 14610);
  EXPECT_EQ(form.NicknameLabel[2].Caption, "Hawks");
  EXPECT_EQ(form.NicknameLabel[2].BackColor, Rgb(128, 0, 0));
  const GridControl& h1 = form.HeaderGrid[1];
  const GridControl& h12 = form.HeaderGrid[12];
  EXPECT_DOUBLE_EQ(h1.Top, 1962);
  EXPECT_DOUBLE_EQ(h12.Top, 1962);
  // A name column of 2250 and eight of 600 make 7050. Half of that left of the centre 4912.5 gives
  // 1387.5.
  EXPECT_DOUBLE_EQ(h1.Width, 7050);
  EXPECT_DOUBLE_EQ(h1.Left, 1387.5);
  EXPECT_DOUBLE_EQ(h12.Left, 11085);
  EXPECT_DOUBLE_EQ(form.Grid[1].Top, 2263);
  EXPECT_DOUBLE_EQ(form.Grid[1].Height, 300);
  EXPECT_DOUBLE_EQ(form.Grid[12].Height, 600);
  // Rushing: 300 twips below the longer passing grid, captions 100 lower, grids right under.
  EXPECT_DOUBLE_EQ(form.HeaderGrid[2].Top, 3263);
  EXPECT_DOUBLE_EQ(form.HeaderGrid[13].Top, 3263);
  EXPECT_DOUBLE_EQ(form.HeaderGrid[2].Width, 6450);
  EXPECT_DOUBLE_EQ(form.Grid[2].Top, 3563);
  EXPECT_DOUBLE_EQ(form.Grid[13].Left, 14610 - 3225);
  EXPECT_FALSE(form.ExitCommand.Visible);
  EXPECT_DOUBLE_EQ(form.ExitCommand.Left, -9999);
}

// The scroll value is the share of the picture scrolled away, per cent.
TEST_F(BoxPicture, ScrollMovesThePicture) {
  BoxPictureForm form = Shown();
  // Going back to 0 after 50 shows that the place is worked out from the value alone and does not
  // add up: 50 per cent of the height 14580 is 7290.
  for (const auto& [value, top] : {std::pair{50, -7290.0}, std::pair{0, 0.0}, std::pair{100, -14580.0}}) {
    form.VScroll_Change(value);
    EXPECT_DOUBLE_EQ(form.BoxPicture.Top, top) << value;
  }
  form.ExitCommand_Click();
  EXPECT_FALSE(form.Visible);
}

}  // namespace
}  // namespace tf
