// The Stats page's statistics panels for a fixture team whose replayed season is set by hand:
// each grid's lines as text, their order, the totals footers and the grids' places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rosterwindow/RosterWorld.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::RosterWorld;

// Every player's replayed-season figures cleared, the season totals of the team header too;
// the players named below get figures.
class PanelWorld {
 public:
  PanelWorld() {
    World& w = *world;
    // Set before Open, whose first activation deals with the tip box.
    world->program.BBsetup.RosterTipShown = 99;
    world.Open();
    Side& s = w.sides[1];
    // Index 2 is the replayed season, the one Show selects. The figures at index 1, the real
    // season, stay as the fixture loaded them, and the test of the real season relies on that.
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      s.StatLines[2][slot] = StatLine{};
      s.PassingSplits[2][slot] = PassingSplitsRecord{};
      s.PlayerRatings[slot].OffensiveSnaps[2] = 0;
      s.PlayerRatings[slot].DefensiveSnaps[2] = 0;
    }
    // These totals equal the figures the offense test gives its only passer and only runner, so
    // there each footer must repeat the player's line. A test that changes the one without the
    // other gets a footer that differs from the lines.
    TeamRecord& t = s.SideTeamHeader;
    t.PassAtt = 12;
    t.PassCmp = 7;
    t.PassYds = 90;
    t.Sacked = 3;
    t.PassInt = 1;
    t.RushAtt = 8;
    t.RushYds = 41;
    // Names are set for slots 1 to 30 only; a test that gives figures to a higher slot must name
    // it too.
    for (int slot = 1; slot <= 30; ++slot) s.PlayerDisplayName[slot] = "Name" + TrimStr(slot);
    s.PlayerDisplayName[1] = "J.Smith";
    s.PlayerDisplayName[2] = "R.Jones";
    s.PlayerDisplayName[3] = "W.Brownington";
  }
  World& operator*() { return *world; }
  RosterForm& Form() { return *world.Form; }
  // Gives the record itself, not a copy: figures written through it go straight into side 1. Fill
  // them in before calling Show.
  StatLine& Line(int slot) { return world->sides[1].StatLines[2][slot]; }
  // Shows panel `index` of the replayed season.
  void Show(int index) {
    // The season is chosen first, then the page, then the panel: 0 is offense, 1 defense and 2
    // special teams.
    Form().StatsOption_Click(2);
    Form().ROSTERTAB_Click(kTabStats);
    Form().StatPictureList_Click(index);
  }
  std::vector<std::string> Rows(int grid) {
    std::vector<std::string> rows;
    // A panel grid keeps each line as one text in column 0, with the title in row 0. The expected
    // lines must therefore match in every blank.
    const FormGrid& g = Form().StatGrid[static_cast<std::size_t>(grid)];
    for (long r = 0; r < g.Cells.Rows(); ++r) rows.push_back(g.Cells.Cell(r, 0));
    return rows;
  }
  // A totals footer has the same number as the grid it belongs to and holds a single cell.
  std::string Footer(int grid) { return Form().StatHeaderGrid[static_cast<std::size_t>(grid)].Cells.Cell(0, 0); }
  int RowPlayer(int grid, long row) {
    // The table is indexed by row first and grid second, the reverse of this helper's parameters.
    // Row 0 is the title, so players start at row 1.
    return Form().StatGridPlayers[static_cast<std::size_t>(row)][static_cast<std::size_t>(grid)];
  }

  RosterWorld world;
};

// Names fill 15 characters in most grids. The name must not be longer than that: the difference is
// unsigned and would wrap to a huge count.
std::string Pad15(const std::string& name) { return name + std::string(15 - name.size(), ' '); }

TEST(OffensePanel, PassingRushingReceivingAndFumbleLines) {
  PanelWorld p;
  // The rating of 86.8 can be followed by hand: 1.417 for completions, 1.125 for yards, 2.375 for
  // touchdowns (3.333, capped) and 0.292 for interceptions add up to 5.208; divided by 6 and times
  // 100 that is 86.8.
  StatLine& qb = p.Line(1);
  qb.PassAttempts = 12;
  qb.Completions = 7;
  qb.PassingYards = 90;
  qb.PassLong = 30;
  qb.BadPasses = 1;
  qb.Passes25Plus = 1;
  qb.InterceptionsThrown = 1;
  qb.PassingTouchdowns = 2;
  qb.TimesSacked = 3;
  StatLine& rb = p.Line(2);
  rb.RushAttempts = 8;
  rb.RushYards = 41;
  rb.Rushes10Plus = 2;
  rb.RushFirstDowns = 3;
  rb.RushLong = 15;
  rb.RushTouchdowns = 1;
  rb.Fumbles = 1;
  // Thrown at four times without a catch: an empty reception column.
  StatLine& wr = p.Line(3);
  // A target alone is enough to be listed. With no catches the average prints as 0.0 instead of
  // dividing by zero.
  wr.Targets = 4;
  wr.Drops = 1;
  p.Show(0);

  // 7 of 12: 58.3; 90 yards on 7: 12.9; 1 of 12 intercepted: 8.3; 2 of 12 scores: 16.7.
  const std::string passing = "   12   7  58.3   90 12.9  30   1  1   1   8.3   2  16.7   3  86.8";
  EXPECT_EQ(p.Rows(1), (std::vector<std::string>{
                           "Passing          Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate",
                           Pad15("J.Smith") + passing}));
  // The footer has blanks where the name stands, so its figures fall under the same headings.
  EXPECT_EQ(p.Footer(1), std::string(15, ' ') + passing);
  EXPECT_EQ(p.RowPlayer(1, 1), 1);
  // 41 yards on 8 carries: 5.1.
  const std::string rushing = "  8   41  5.1  2   3 15  1";
  EXPECT_EQ(p.Rows(2), (std::vector<std::string>{"Rushing         Att  Yds  Avg 10  FD Lg TD",
                                                 Pad15("R.Jones") + " " + rushing}));
  EXPECT_EQ(p.Footer(2), std::string(16, ' ') + rushing);
  // The receiver's name is cut to 10 characters.
  EXPECT_EQ(p.Rows(3), (std::vector<std::string>{"Receiving        Rec Dp  Att  Yds  Avg 25  FD Lg TD",
                                                 "W.Brownin" "g      " "      1    4    0  0.0  0   0  0  0"}));
  EXPECT_EQ(p.Footer(3), std::string(16, ' ') + "      1    4    0  0.0  0   0  0  0");
  EXPECT_EQ(p.Rows(4), (std::vector<std::string>{"Fumbles", Pad15("R.Jones") + "  1"}));
  // 16 blanks and two characters here are as wide as the 15 and three of the player's line, so the
  // digits line up.
  EXPECT_EQ(p.Footer(4), std::string(16, ' ') + " 1");
  EXPECT_EQ(p.RowPlayer(4, 1), 2);

  // Places: passing at the top, receiving right of rushing, fumbles right of receiving.
  const RosterForm& f = p.Form();
  const double W = f.StatPicture.Width, H = f.StatPicture.Height;
  EXPECT_NEAR(f.StatGrid[1].Width, 0.67 * W, 1e-9);
  EXPECT_NEAR(f.StatGrid[1].Top, 0.01 * H, 1e-9);
  // A grid is as high as its rows, the title included, plus a fifth of a row: with rows of 270
  // twips and one passer, 2.2 * 270 = 594.
  EXPECT_NEAR(f.StatGrid[1].Height, 0.2 * 270 + 2 * 270, 1e-9);
  EXPECT_NEAR(f.StatGrid[2].Top, 0.28 * H, 1e-9);
  // Left margin, width of the rushing grid and gap add up to 0.37 of the picture's width; the
  // fumbles grid then starts at 0.37 + 0.42 + 0.015 = 0.805.
  EXPECT_NEAR(f.StatGrid[3].Left, 0.005 * W + 0.35 * W + 0.015 * W, 1e-9);
  EXPECT_NEAR(f.StatGrid[4].Left, f.StatGrid[3].Left + 0.42 * W + 0.015 * W, 1e-9);
  EXPECT_NEAR(f.StatHeaderGrid[2].Top, f.StatGrid[2].Top + f.StatGrid[2].Height, 1e-9);
  EXPECT_TRUE(f.StatHeaderGrid[1].Visible);
  EXPECT_FALSE(f.StatGrid[5].Visible);
}

TEST(OffensePanel, AThousandTeamAttemptsLeaveTheFooterBlank) {
  PanelWorld p;
  (*p).sides[1].SideTeamHeader.PassAtt = 1000;
  // The passer himself has only 12 attempts, so his line still shows. The footer goes blank
  // because it takes the attempts from the team header, not from the sum of the lines.
  p.Line(1).PassAttempts = 12;
  p.Line(1).Completions = 7;
  p.Show(0);
  EXPECT_EQ(p.Rows(1).size(), 2u);
  EXPECT_EQ(p.Footer(1), std::string(17, ' '));
}

TEST(DefensePanel, ListsSumsAndTheInterceptionLine) {
  PanelWorld p;
  // Sacks without tackles: in the tackle grid with 0, and in the sack grid.
  p.Line(20).Sacks = 2;
  p.Line(21).Tackles = 5;
  p.Line(21).Interceptions = 1;
  p.Line(21).InterceptionYards = 40;
  p.Line(21).InterceptionLong = 40;
  p.Line(21).InterceptionTouchdowns = 1;
  p.Line(22).Tackles = 9;
  p.Show(1);
  // Highest first, and the table of row players follows the same order: slot 20, with no tackles,
  // is row 3. The footer is the sum of the lines, 9 + 5 + 0 = 14.
  EXPECT_EQ(p.Rows(1), (std::vector<std::string>{"Tackles", Pad15("Name22") + "   9", Pad15("Name21") + "   5",
                                                 Pad15("Name20") + "   0"}));
  EXPECT_EQ(p.Footer(1), std::string(15, ' ') + "  14");
  // The tacklers without a sack are left out here, whereas the tackle grid does take in a player
  // who has only sacks.
  EXPECT_EQ(p.Rows(2), (std::vector<std::string>{"Sacks", Pad15("Name20") + "   2"}));
  EXPECT_EQ(p.Rows(4), (std::vector<std::string>{"Interceptions   No  Yds   Avg  Lg TD",
                                                 Pad15("Name21") + "  1   40  40.0  40  1"}));
  EXPECT_EQ(p.Footer(4), std::string(15, ' ') + "  1   40  40.0  40  1");
  // An empty category: its title and a footer of 0.
  EXPECT_EQ(p.Rows(3), std::vector<std::string>{"Stuffs"});
  EXPECT_EQ(p.Footer(3), std::string(15, ' ') + "   0");
  const RosterForm& f = p.Form();
  EXPECT_NEAR(f.StatGrid[5].Top, 0.48 * f.StatPicture.Height, 1e-9);
  EXPECT_NEAR(f.StatGrid[4].Width, 0.28 * f.StatPicture.Width, 1e-9);
  EXPECT_EQ(p.RowPlayer(1, 3), 20);
}

TEST(SpecialPanel, KickingPuntingLinePlayAndSnaps) {
  PanelWorld p;
  World& w = *p;
  Side& s = w.sides[1];
  // The line expected below follows from these: 30 of 33 is 90.9, 20 of 25 is 80.0, 5 of 7 is 71.4
  // and 1 of 2 is 50.0. The points are 30 + 3 * 20 = 90.
  StatLine& k = p.Line(23);
  k.ExtraPointsMade = 30;
  k.ExtraPointsAttempted = 33;
  k.FieldGoalsMade = 20;
  k.FieldGoalsAttempted = 25;
  k.FieldGoalLong = 52;
  k.FieldGoalsMade40Plus = 5;
  k.FieldGoalsAttempted40Plus = 7;
  k.FieldGoalsMade50Plus = 1;
  k.FieldGoalsAttempted50Plus = 2;
  // Distances are sums over the season's kicks: 1000 over 25 attempts averages 40.0, and 760 over
  // 20 made averages 38.0.
  s.PlayerRatings[23].FieldGoalAttemptDistance[2] = 1000;
  s.PlayerRatings[23].FieldGoalMadeDistance[2] = 760;
  StatLine& punter = p.Line(24);
  punter.Punts = 60;
  punter.PuntYardage = 2580;
  // The 120 yards taken off in the net average are 20 for each of these 6 touchbacks.
  punter.PuntLong = 61;
  punter.PuntTouchbacks = 6;
  punter.PuntsInside20 = 15;
  punter.PuntsReturned = 30;
  punter.PuntReturnYardsAllowed = 300;
  // Two linemen with 7 big holes in slot order; 200 is never listed.
  s.PassingSplits[2][8].BigHoles = 7;
  // Slot 8 is filled before slot 7, yet slot 7 must be listed first.
  s.PassingSplits[2][7].BigHoles = 7;
  s.PassingSplits[2][9].BigHoles = 200;
  s.PassingSplits[2][10].BigHoles = 9;
  s.PassingSplits[2][7].Penalties = 4;
  s.PassingSplits[2][7].PenaltyYardage = 35;
  s.PlayerRatings[1].OffensiveSnaps[2] = 640;
  s.PlayerRatings[2].OffensiveSnaps[2] = 700;
  p.Show(2);

  EXPECT_EQ(p.Rows(3)[1], Pad15("Name23") + "  30  33  90.9   20  25  80.0   40.0  38.0   71.4  50.0   52    90");
  // Gross 2580 / 60 = 43.0; net (2580 - 300 - 120) / 60 = 36.0.
  EXPECT_EQ(p.Rows(4), (std::vector<std::string>{
                           "Punting          No   Yds  Lg TB BK 20   Ret  Yds    Net   Gross",
                           Pad15("Name24") + "  60  2580  61  6  0 15    30  300   36.0    43.0"}));
  EXPECT_EQ(p.Rows(5), (std::vector<std::string>{"Big Holes", Pad15("Name10") + "   9", Pad15("Name7") + "   7",
                                                 Pad15("Name8") + "   7"}));
  // 9 + 7 + 7 = 23: the 200 of slot 9 is missing from the sum as well as from the list.
  EXPECT_EQ(p.Footer(5), std::string(15, ' ') + "  23");
  EXPECT_EQ(p.Rows(8), (std::vector<std::string>{"Penalties", Pad15("Name7") + "   4-35"}));
  EXPECT_EQ(p.Footer(8), std::string(15, ' ') + "   4-35");
  // The positions come from the fixture's roster, so they are read here rather than written into
  // the expected text. The helper pads or cuts them to the column's five characters.
  const std::string qb = s.Players[1].OffPosition.Get(), rb = s.Players[2].OffPosition.Get();
  auto five = [](std::string text) {
    text.resize(5, ' ');
    return text;
  };
  EXPECT_EQ(p.Rows(9), (std::vector<std::string>{"Snaps-Offense", five(rb) + " " + Pad15("R.Jones") + "  700",
                                                 five(qb) + " " + Pad15("J.Smith") + "  640"}));
  // The constructor cleared the defensive snaps, so only the title remains.
  EXPECT_EQ(p.Rows(10), std::vector<std::string>{"Snaps-Defense"});
  const RosterForm& f = p.Form();
  const double rh = 270;
  // Some grids are placed by a number of rows below another one, here 9.5 * 270 = 2565 twips, and
  // not by a share of the picture's height.
  EXPECT_NEAR(f.StatGrid[3].Top, f.StatGrid[1].Top + 9.5 * rh, 1e-9);
  EXPECT_NEAR(f.StatGrid[5].Top, f.StatGrid[4].Top + 4.5 * rh, 1e-9);
  EXPECT_NEAR(f.StatGrid[10].Left, f.StatGrid[9].Left + f.StatGrid[9].Width + 30, 1e-9);
  EXPECT_NEAR(f.StatGrid[9].FontSize, f.StatGrid[1].FontSize - 1, 1e-9);
  EXPECT_FALSE(f.StatHeaderGrid[3].Visible);
}

TEST(SpecialPanel, TheRealSeasonShowsReturnsKickingAndPuntingOnly) {
  PanelWorld p;
  // The same steps as Show, but with option 1, the real season.
  p.Form().StatsOption_Click(1);
  p.Form().ROSTERTAB_Click(kTabStats);
  p.Form().StatPictureList_Click(2);
  const RosterForm& f = p.Form();
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(f.StatGrid[static_cast<std::size_t>(n)].Visible, n <= 4) << n;
  // The real-life line has no kick distances: 0.0, one character narrower than its heading.
  const std::vector<std::string> kicking = p.Rows(3);
  // The title and one kicker, whose figures come from the fixture.
  ASSERT_EQ(kicking.size(), 2u);
  EXPECT_NE(kicking[1].find("   0.0   0.0"), std::string::npos) << kicking[1];
}

TEST(StatPanels, InAGameNoFooterShows) {
  PanelWorld p;
  p.Line(22).Tackles = 9;
  (*p).game.GameInProgress = "Y";
  p.Show(1);
  EXPECT_TRUE(p.Form().StatGrid[1].Visible);
  // The tackle grid has a line to total, so it is the game in progress that hides the footers, not
  // a lack of figures.
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(p.Form().StatHeaderGrid[static_cast<std::size_t>(n)].Visible) << n;
}

// Each panel grid's title row in the club's colours and its empty area in the club's text
// colour; each totals footer in the club's colours.
TEST(StatPanels, TheGridsTakeTheClubsColours) {
  PanelWorld p;
  (*p).league.TeamMisc[(*p).sides[1].SideTeamNumber].HomeForeColor = Rgb(200, 180, 20);
  (*p).league.TeamMisc[(*p).sides[1].SideTeamNumber].HomeBackColor = Rgb(20, 30, 120);
  // The window was opened before the colours were set, so the team must be displayed again for the
  // grids to take them.
  p.Form().DisplayTeam();
  p.Show(1);
  const RosterForm& f = p.Form();
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const FormGrid& grid = f.StatGrid[static_cast<std::size_t>(n)];
    const FormGrid& footer = f.StatHeaderGrid[static_cast<std::size_t>(n)];
    EXPECT_EQ(grid.BackColorFixed, Rgb(20, 30, 120));
    EXPECT_EQ(grid.ForeColorFixed, Rgb(200, 180, 20));
    // The empty area takes the text colour, not the background colour. The two differ in this
    // test, so mixing them up would show.
    EXPECT_EQ(grid.BackColorBkg, Rgb(200, 180, 20));
    EXPECT_EQ(footer.BackColor, Rgb(20, 30, 120));
    EXPECT_EQ(footer.ForeColor, Rgb(200, 180, 20));
  }
}

}  // namespace
}  // namespace tf
