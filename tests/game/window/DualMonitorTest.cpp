// The second-monitor window: its size from the setup record, its place beside the primary
// screen, the layout of its controls, the lineup grids with their ratings and formations, the
// records, the logos (probed, never created), the close that switches the preference off, the
// clicks on the grids and the game window's refresh that shows and hides it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "data/Setup.h"
#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/gamescreen/window/DualMonitor.h"
#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "support/RecordIO.h"

#include "SnapFixture.h"

namespace tf {
namespace {

using test::WriteBytes;

// Drives the second-monitor window against a prepared world and reads the results back from the
// form's own fields. The fixture fills the world first. A case then changes what it needs, builds
// a DualMonitorForm on that world, runs Form_Load, DualDisplay or Show, and compares sizes,
// captions and pictures. Rows of a table share the fixture's world but get a new form, so a row
// has to write the settings it depends on. The last case goes through GameForm, which holds its
// own second-monitor form and decides when it shows.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}


class DualMonitor : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the world comes from the member initialiser
  // below and this method has just to fill it in.
  void SetUp() override {
    // Program, current and league folder are the same temporary directory, so a file written
    // through one is found through the others.
    w_->program.ProgramFolder = folder_.Path();
    w_->program.CurrentFolder = folder_.Path();
    w_->program.LeagueFolder = folder_.Path();
    w_->program.TeamLogoFolder = folder_.Sub("logos");
    w_->services.Screen = &screen_;
    SetupRecord& r = w_->program.BBsetup;
    // The marker 99 makes the stored size count. 15975 by 11235 is the design size, at which both
    // layout factors are 1; the layout case scales from these two numbers.
    r.DualMonitorSizeMarker = 99;
    r.DualMonitorWidth = 15975;
    r.DualMonitorHeight = 11235;
    // Sides count from 1: side 1 is the visitors, side 2 the home team.
    for (int side = 1; side <= 2; ++side) {
      Side& s = w_->sides[side];
      // The trailing blanks are deliberate input: the grid heading must come out as "Comets
      // Offense" with a single space.
      s.SideTeamHeader.Nickname = side == 1 ? "Comets  " : "Gulls";
      w_->league.TeamMisc[side].HomeForeColor = side == 1 ? 0x0000FF : 0x00FF00;
      w_->league.TeamMisc[side].HomeBackColor = side == 1 ? 0xFFFFFF : 0x000000;
      for (int slot = 1; slot <= 11; ++slot) {
        // Formation 1 and formation 3 hold different players: slot + 10 and slot + 30.
        for (int f : {1, 3}) {
          // Formation 1 gives offence players 11 to 21 and formation 3 gives 31 to 41, with the
          // defence one number higher in the same slot. A player number in a grid therefore tells
          // which formation was listed. The offence and defence ranges overlap, so player 32 is
          // both offence slot 2 and defence slot 1 of formation 3; his name is written twice with
          // the same text.
          const int player = slot + 10 * f;
          s.OffenseLineups[f][slot] = player;
          s.DefenseLineups[f][slot] = player + 1;
          s.PlayerFirstName[player] = "F" + std::to_string(player);
          s.PlayerLastName[player] = "L" + std::to_string(player);
          s.PlayerFirstName[player + 1] = "F" + std::to_string(player + 1);
          s.PlayerLastName[player + 1] = "L" + std::to_string(player + 1);
        }
      }
    }
    // Side 1 has the ball and both calls are formation 3. That leaves side 1's defence and side
    // 2's offence without a call, and their grids fall back to formation 1.
    w_->play.OffenseSide = 1;
    w_->play.DefenseSide = 2;
    w_->play.OffensiveFormation = 3;
    w_->play.DefensiveFormation = 3;
    w_->game.GameSituation = "OFFENSE";
  }
  test::TempFolder folder_;
  std::unique_ptr<World> w_ = test::MakeGameWorld();
  FixedScreen screen_;
};

// The stored size is taken as a pair: if the marker is not 99 or one measure is below 1000, both
// defaults apply. A stored 999 x 10000 gives 16000 x 11000, not 16000 x 10000, while 1000 x 1000
// is still accepted.
TEST_F(DualMonitor, SizeFromTheSetupRecord) {
  struct Case {
    int Marker, Width, Height;
    double ShownWidth, ShownHeight;
  };
  const Case cases[] = {
      {0, 15000, 10000, 16000, 11000},    // never set: the defaults
      {99, 15000, 10000, 15000, 10000},   // kept
      {99, 999, 10000, 16000, 11000},     // below 1000 across
      {99, 15000, 999, 16000, 11000},     // below 1000 down
      {99, 1000, 1000, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Marker) + " " + std::to_string(c.Width) + "x" + std::to_string(c.Height));
    SetupRecord& r = w_->program.BBsetup;
    r.DualMonitorSizeMarker = static_cast<std::uint8_t>(c.Marker);
    r.DualMonitorWidth = c.Width;
    r.DualMonitorHeight = c.Height;
    DualMonitorForm form(*w_);
    form.Form_Load();
    EXPECT_DOUBLE_EQ(form.Width, c.ShownWidth);
    EXPECT_DOUBLE_EQ(form.Height, c.ShownHeight);
    // Holds for the row that starts at 0 too: loading the form marks the record as set.
    EXPECT_EQ(r.DualMonitorSizeMarker.Get(), 99);
  }
}

// The same form is displayed twice with a second screen added in between, so the place must be
// worked out on each DualDisplay and not kept from the first.
TEST_F(DualMonitor, OnTheSecondScreenWhenThereIsOne) {
  DualMonitorForm form(*w_);
  form.DualDisplay();
  EXPECT_DOUBLE_EQ(form.Left, 1);
  EXPECT_DOUBLE_EQ(form.Top, 1);
  // The screen's place is in pixels and the form's in twips, 15 to the pixel: 1920 * 15 + 1 =
  // 28801.
  screen_.SecondScreen = ScreenMeasures::Place{1920, 0, 1280, 1024};
  form.DualDisplay();
  EXPECT_DOUBLE_EQ(form.Left, 1920 * 15 + 1) << "just right of the primary screen";
  EXPECT_DOUBLE_EQ(form.Top, 1);
}

TEST_F(DualMonitor, LayoutScalesWithTheWindow) {
  w_->program.BBsetup.DualMonitorWidth = 2 * 15975;
  // Integer division gives 5617, so the height factor is 5617 / 11235, slightly under one half.
  // Expecting exactly 0.5 would fail the comparisons below.
  w_->program.BBsetup.DualMonitorHeight = 11235 / 2;
  DualMonitorForm form(*w_);
  form.DualDisplay();
  const double W = 2;
  const double H = 5617 / 11235.0;  // the record holds whole twips
  EXPECT_DOUBLE_EQ(form.FormWidthFactor, W);
  EXPECT_DOUBLE_EQ(form.FormHeightFactor, H);
  const GridControl& o1 = form.OffenseLineupGrid[1];
  EXPECT_DOUBLE_EQ(o1.Left, 90) << "the visitors' offence keeps its design place";
  EXPECT_DOUBLE_EQ(o1.Top, 46);
  EXPECT_DOUBLE_EQ(o1.Width, 3278 * W);
  EXPECT_DOUBLE_EQ(o1.Height, 3754 * H);
  // Fonts follow the height factor alone: about 5.62 points here, although the window is twice as
  // wide.
  EXPECT_DOUBLE_EQ(o1.FontSize, 11.25 * H);
  const GridControl& o2 = form.OffenseLineupGrid[2];
  EXPECT_DOUBLE_EQ(o2.Left, 12691 * W);
  EXPECT_DOUBLE_EQ(o2.Top, 46 * H);
  // Unlike the visitors' offence grid above it, this grid's left edge does scale, from 90 to 180.
  EXPECT_DOUBLE_EQ(form.DefenseLineupGrid[1].Left, 90 * W);
  EXPECT_DOUBLE_EQ(form.DefenseLineupGrid[2].Top, 3879 * H);
  EXPECT_DOUBLE_EQ(form.RecordLabel[1].Left, 498 * W);
  EXPECT_DOUBLE_EQ(form.RecordLabel[2].Left, 13008 * W);
  EXPECT_DOUBLE_EQ(form.RecordLabel[2].Top, 10423 * H);
  EXPECT_DOUBLE_EQ(form.RecordLabel[1].FontSize, 16 * H);
  EXPECT_DOUBLE_EQ(form.TeamImage[1].Left, 453 * W);
  EXPECT_DOUBLE_EQ(form.TeamImage[2].Top, 8039 * H);
  EXPECT_DOUBLE_EQ(form.TeamImage[2].Width, 2508 * W);
  EXPECT_DOUBLE_EQ(form.BoxPicture.Left, 3444 * W);
  EXPECT_DOUBLE_EQ(form.BoxPicture.Width, 9170 * W);
  EXPECT_DOUBLE_EQ(form.BoxPicture.Height, 11233 * H);
  // Row heights are whole twips: 3754 * H is about 1876.8, and divided by 12.5 that is 150.1,
  // rounded to 150.
  for (long row = 1; row <= 11; ++row) EXPECT_DOUBLE_EQ(form.DefenseLineupGrid[2].RowHeights[row], std::nearbyint(3754 * H / 12.5));
}

TEST_F(DualMonitor, LineupGridsWithRatings) {
  // Side 1 lists offence formation 3, so slot n holds player 30 + n and the ratings are set on
  // those numbers.
  Side& s = w_->sides[1];
  s.PlayerExtras[31].Receiving = 7;   // slot 1
  s.PlayerExtras[32].Receiving = 11;  // slot 2: above 10
  // The quarterback gets a rating on purpose, so the blank after his name below comes from his
  // slot and not from a missing value.
  s.PlayerExtras[36].Receiving = 9;   // the quarterback: no rating
  s.PlayerExtras[37].RunBlock = 7;
  s.PlayerExtras[37].PassBlock = 8;
  s.PlayerExtras[38].RunBlock = 10;
  s.PlayerExtras[38].PassBlock = 10;
  // (10 + 11) / 2 = 10.5 prints as "10+", while the pair of tens above averages exactly 10 and
  // prints as "10". The cap starts above 10, not at it.
  s.PlayerExtras[39].RunBlock = 10;
  s.PlayerExtras[39].PassBlock = 11;
  // Defence numbers are one higher than the offence's: slot 3 of formation 3 is 3 + 30 + 1 = 34.
  w_->sides[2].PlayerExtras[34].TotalDefense = 6;  // defence formation 3, slot 3
  w_->sides[2].PlayerExtras[35].TotalDefense = 12;
  DualMonitorForm form(*w_);
  form.DualDisplay();
  EXPECT_EQ(form.Caption, "Metro @ Harbor");
  const GridControl& o = form.OffenseLineupGrid[1];
  EXPECT_EQ(o.TextMatrix(0, 1), "Comets Offense");
  EXPECT_EQ(o.TextMatrix(1, 0), w_->program.Formations.OffenseSlotPositions[3][1].Str());
  EXPECT_EQ(o.TextMatrix(1, 1), "F31 L31 7");
  EXPECT_EQ(o.TextMatrix(2, 1), "F32 L32 10+");
  EXPECT_EQ(o.TextMatrix(6, 1), "F36 L36 ");
  EXPECT_EQ(o.TextMatrix(7, 1), "F37 L37 7.5") << "the average of the two blocking ratings";
  EXPECT_EQ(o.TextMatrix(8, 1), "F38 L38 10");
  EXPECT_EQ(o.TextMatrix(9, 1), "F39 L39 10+") << "10.5 is above 10";
  // The grid's player table is indexed by slot and then side, while the lineups are indexed by
  // formation and then slot.
  EXPECT_EQ(form.OffenseGridPlayers[1][1], 31);
  EXPECT_DOUBLE_EQ(o.ColWidths[0], std::nearbyint(o.Width * 0.2));
  EXPECT_DOUBLE_EQ(o.ColWidths[1], std::nearbyint(o.Width * 0.8));
  // The fixed cells swap the team's two colours: the heading shows the back colour on the fore
  // colour, the body the fore colour on the back colour.
  EXPECT_EQ(o.ForeColorFixed, 0xFFFFFF);
  EXPECT_EQ(o.BackColorFixed, 0x0000FF);
  EXPECT_EQ(o.BackColorBkg, 0x0000FF);
  EXPECT_EQ(o.ForeColor, 0x0000FF);
  EXPECT_EQ(o.BackColor, 0xFFFFFF);
  // Side 1 has no defensive call: its defence lists formation 1; the home offence formation 1.
  EXPECT_EQ(form.DefenseGridPlayers[1][1], 12);
  EXPECT_EQ(form.OffenseGridPlayers[1][2], 11);
  const GridControl& d = form.DefenseLineupGrid[2];
  EXPECT_EQ(d.TextMatrix(0, 1), "Gulls Defense");
  EXPECT_EQ(d.TextMatrix(3, 0), w_->program.Formations.DefenseSlotPositions[3][3].Str());
  EXPECT_EQ(d.TextMatrix(3, 1), "F34 L34 6");
  EXPECT_EQ(d.TextMatrix(4, 1), "F35 L35 10+");
  EXPECT_EQ(form.DefenseGridPlayers[3][2], 34);
}

// Both calls stay at formation 3 from SetUp, which would list players 31 and 32. Getting 11 and 12
// shows that the situation overrides the calls.
TEST_F(DualMonitor, KicksListFormationOne) {
  for (const char* situation : {"KICKOFF", "KICKRETURN", "PUNTRETURN", "FIELDGOAL", "FIELDGOALDEFENSE"}) {
    SCOPED_TRACE(situation);
    w_->game.GameSituation = situation;
    DualMonitorForm form(*w_);
    form.DualDisplay();
    EXPECT_EQ(form.OffenseGridPlayers[1][1], 11);
    EXPECT_EQ(form.DefenseGridPlayers[1][2], 12);
  }
}

// Ties are written only when there are some, and a record of 0-0-0 hides the label. One loss is
// enough to show it.
TEST_F(DualMonitor, Records) {
  struct Case {
    int Wins, Losses, Ties;
    bool Shown;
    const char* Text;
  };
  const Case cases[] = {{5, 3, 0, true, "5-3"}, {5, 3, 1, true, "5-3-1"}, {0, 0, 0, false, ""}, {0, 1, 0, true, "0-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    TeamRecord& t = w_->sides[2].SideTeamHeader;
    t.Wins = c.Wins;
    t.Losses = c.Losses;
    t.Ties = c.Ties;
    DualMonitorForm form(*w_);
    form.DualDisplay();
    EXPECT_EQ(form.RecordLabel[2].Visible, c.Shown);
    if (!c.Shown) continue;
    EXPECT_EQ(form.RecordLabel[2].Caption, c.Text);
    // The tooltip uses the team's name, Harbor, where the grid headings use the nickname, Gulls.
    EXPECT_EQ(form.RecordLabel[2].ToolTip, std::string("Harbor record: ") + c.Text);
  }
}

TEST_F(DualMonitor, LogosAreProbedNeverCreated) {
  const std::string logos = w_->program.TeamLogoFolder;
  // The two files lie on either side of the size limit: 251 bytes is shown, 250 is not.
  WriteBytes(logos + "bigteam.jpg", 251);
  WriteBytes(logos + "tinyteam.gif", 250);
  struct Case {
    const char* Name;
    bool Shown;
  };
  const Case cases[] = {
      {"bigteam.jpg", true},  {"tinyteam.gif", false}, {"missing.bmp", false},
      {"big.jpg", false},     // shorter than 8 characters
      {"bigteam.png", false}, {"../bigteam.jpg", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    w_->league.TeamMisc[1].LogoFile = c.Name;
    DualMonitorForm form(*w_);
    form.DualDisplay();
    // A logo that is accepted is kept as its full path; one that is refused leaves the picture
    // empty.
    EXPECT_EQ(form.TeamImage[1].Picture, c.Shown ? logos + c.Name : std::string());
  }
  EXPECT_FALSE(Exists(logos + "missing.bmp")) << "a missing logo leaves no empty file";
}

// Closing must clear two values: the flag for the window being shown and the saved preference.
// With the preference still 1, the game window's ShowDualMonitor could bring the window back.
TEST_F(DualMonitor, ClosingSwitchesThePreferenceOff) {
  w_->program.BBsetup.DualMonitor = 1;
  w_->game.DualMonitorShown = 1;
  DualMonitorForm form(*w_);
  form.Show();
  EXPECT_TRUE(form.Form_QueryUnload());
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w_->game.DualMonitorShown, 0);
  EXPECT_EQ(w_->program.BBsetup.DualMonitor.Get(), 0);
  // Loading the setup again makes the next check look at the loaded record instead of the value
  // the close left in memory.
  LoadSetup(*w_);
  EXPECT_EQ(w_->program.BBsetup.DualMonitor.Get(), 0) << "saved";
}

TEST_F(DualMonitor, AClickOnARowOpensThePlayersCard) {
  struct Case {
    const char* What;
    long Row;
    bool Offence;
    std::string ClockShown;
    int ClockSeconds;
    int Opened;  // the player the card opens for, 0 none
  };
  const Case cases[] = {
      {"an offence row", 3, true, "N", 999, 33},
      {"a defence row", 4, false, "N", 999, 15},  // side 1 has no defensive call: formation 1
      {"the header row", 0, true, "N", 999, 0},
      {"the play clock's last ten seconds", 3, true, "Y", 9, 0},
      {"the play clock before them", 3, true, "Y", 10, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    int opened = 0;
    // The handler captures this row's local variable by reference, so it has to be registered
    // again for each row. It stands in for the player's card and notes which player was asked for.
    w_->services.Windows.Register(FormId::PLAYERFORM, [&opened](World& w) { opened = w.scratch.PlayerIndex; });
    w_->screen.PlayClockShown = c.ClockShown;
    w_->screen.PlayClockSeconds = c.ClockSeconds;
    // Reset for each row, because a click that opens a card sets it to "Y".
    w_->game.GameInProgress = "N";
    DualMonitorForm form(*w_);
    // DualDisplay must come before the click, since it fills the table that turns a grid row into
    // a player. Offence row 3 is 3 + 30 = 33; defence row 4 in formation 1 is 4 + 10 + 1 = 15.
    form.DualDisplay();
    if (c.Offence) {
      // The click handler receives just the side, so the grid's current row has to be set first.
      form.OffenseLineupGrid[1].Row = c.Row;
      form.OffenseLineupGrid_Click(1);
    } else {
      form.DefenseLineupGrid[1].Row = c.Row;
      form.DefenseLineupGrid_Click(1);
    }
    EXPECT_EQ(opened, c.Opened);
    if (c.Opened != 0) {
      EXPECT_EQ(w_->scratch.LoopSide, 1);
      EXPECT_EQ(w_->game.GameInProgress, "Y");
    }
  }
}

TEST_F(DualMonitor, TheRefreshShowsAndHidesIt) {
  GameForm game(*w_);
  w_->game.SkipGameDisplay = "N";
  w_->program.BBsetup.DualMonitor = 1;
  game.ShowDualMonitor();
  EXPECT_TRUE(game.DualMonitor.Visible);
  EXPECT_EQ(w_->game.DualMonitorShown, 1);
  EXPECT_EQ(game.DualMonitor.Caption, "Metro @ Harbor");
  w_->program.BBsetup.DualMonitor = 0;
  game.ShowDualMonitor();
  EXPECT_FALSE(game.DualMonitor.Visible);
  EXPECT_EQ(w_->game.DualMonitorShown, 0);
  // Nothing changes in a game shown without a display, or once it is over.
  w_->program.BBsetup.DualMonitor = 1;
  w_->game.SkipGameDisplay = "Y";
  game.ShowDualMonitor();
  EXPECT_FALSE(game.DualMonitor.Visible);
  // Display is switched on again so that the game-over flag alone can keep the window hidden.
  w_->game.SkipGameDisplay = "N";
  w_->game.GameOverFlag = "Y";
  game.ShowDualMonitor();
  EXPECT_FALSE(game.DualMonitor.Visible);
}

}  // namespace
}  // namespace tf
