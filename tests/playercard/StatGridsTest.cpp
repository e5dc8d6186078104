// The statistics page: the grids a family of statistics with a row a statistics line, their
// shapes, the cells' rules, the replay-only figures and the games; the game highs with the
// last game's line.

#include <gtest/gtest.h>

#include "playercard/CardWorld.h"

namespace tf::test {
namespace {

// Empties every statistics line and counter of a slot.
void ClearFigures(Side& s, int slot) {
  for (int line = 1; line <= 3; ++line) {
    const int year = s.StatLines[line][slot].SeasonYearCode;
    s.StatLines[line][slot] = StatLine{};
    s.StatLines[line][slot].SeasonYearCode = static_cast<std::uint8_t>(year);
  }
  s.PlayerRatings[slot] = PlayerRatingsRecord{};
  s.PassingSplits[2][slot] = PassingSplitsRecord{};
  s.Players[slot].RealGamesStarted = 0;
  s.PlayerUsage[slot].RealOffensivePlays = 0;
  s.PlayerUsage[slot].RealDefensivePlays = 0;
}

// With no figures at all, even the zeros must be missing: a row of zeros would mean that the card
// took the line for a played one.
TEST(StatGrids, APlayerWithoutFiguresShowsHeadingsAndRowLabelsOnly) {
  CardWorld world;
  ClearFigures(world.SideOf(), kLB);
  world.Show(kLB);
  const PlayerCardForm& card = *world.Card;
  // The headings carry one more leading space on a page at least 15000 twips wide. Reading the
  // width from the card lets the same expectations hold on either kind of page.
  const std::string pad = card.STATtab.Width >= 15000 ? " " : "";
  EXPECT_EQ(CardGridText(card.STATgrid[0]),
            "Rushing|" + pad + " Att|" + pad + " Yds|" + pad + " Avg|" + pad + "Gain|" + pad + "10+|" + pad + "25+|" + pad +
                "50+|" + pad + " FD|" + pad + "Lg|" + pad + "TD\nReal\nReplay\nGame\n");
  // The heading row of the games grid is checked by its first five characters and then skipped:
  // the second comparison starts at the first line break, so it covers the three row labels and
  // proves that no cell follows them.
  EXPECT_EQ(CardGridText(card.STATgrid[10]).substr(0, 5), "Games");
  EXPECT_EQ(CardGridText(card.STATgrid[10]).substr(CardGridText(card.STATgrid[10]).find('\n')), "\nReal\nReplay\nGame\n");
  EXPECT_EQ(CardGridText(card.STATgrid[9]), pad + "Penalties\n" + pad + "Big Holes\n" + pad + "Sacks Allowed\n" + pad +
                                            "Bad Runs\n" + pad + "Blocked Kicks\n" + pad + "Safeties\n" + pad +
                                            "Two Pts\n" + pad + "MVP\n");
  // Grid 9 has labels down column 0 and no heading row, so its figures start at row 0; in the
  // other statistics grids row 0 holds the headings.
  EXPECT_EQ(card.STATgrid[9].Cells.FixedRows(), 0);
  EXPECT_EQ(CardGridText(card.STATgrid[13]), "Game Highs\nRushing\nCatches\nReceiving\nPassing\nTackles\n");
  // The mode stands one past the last line filled: 3 after Real and Replay, and 4 when a running
  // game adds the Game row.
  EXPECT_EQ(world->scratch.StatLineMode, 3);
}

TEST(StatGrids, CellsByLineAndTheirRules) {
  // Set runs on emptied figures, so a case names just what it needs. Row 1 is Real, 2 Replay and 3
  // Game. Cells lists the whole row joined by bars, so two bars side by side mean an empty cell,
  // which is not the same as a cell with "0".
  struct Case {
    const char* Name;
    int Grid;
    std::function<void(Side&, int)> Set;
    long Row;
    const char* Cells;  // the row from column 0
  };
  // In the first case three sacks are enough to fill the passing row. Its sums and averages read
  // zero without dividing by the missing attempts, while the three gain counts after the longest
  // pass stay empty.
  const Case cases[] = {
      {"a quarterback sacked without a pass", 2,
       [](Side& s, int p) { s.StatLines[2][p].TimesSacked = 3; }, 2,
       "Replay|0|0|0.0|0|0.0|0||||0|0.0|0|0.0|3|0.0"},
      {"a passer", 2,
       [](Side& s, int p) {
         // Ten of ten passes for 200 yards and three touchdowns give 100.0, 20.0 and 30.0. All
         // four parts of the passer rating are at their cap of 2.375, so the last cell is 9.5 / 6
         // * 100 = 158.3, the highest rating there is.
         StatLine& l = s.StatLines[2][p];
         l.PassAttempts = 10;
         l.Completions = 10;
         l.PassingYards = 200;
         l.PassingTouchdowns = 3;
         l.PassLong = 45;
         l.Passes25Plus = 2;
       },
       2, "Replay|10|10|100.0|200|20.0|45|0|2|0|0|0.0|3|30.0|0|158.3"},
      {"gains before 2021 on the replay line only", 0,
       [](Side& s, int p) {
         // Both lines get the same runs, so the five empty cells of the real row can come from the
         // season year alone and not from missing figures.
         for (int v : {1, 2}) {
           StatLine& l = s.StatLines[v][p];
           l.RushAttempts = 20;
           l.RushYards = 90;
           l.NonPositiveRuns = 4;
           l.RushLong = 15;
           l.Rushes10Plus = v == 1 ? 0 : 0;
           l.RushTouchdowns = 1;
         }
         // Years are stored less 1850: 2015 becomes 165, which fits the single byte that
         // ClearFigures casts back to.
         s.StatLines[1][p].SeasonYearCode = 2015 - 1850;
       },
       1, "Real|20|90|4.5||||||15|1"},
      {"the same on the replay line", 0,
       [](Side& s, int p) {
         // The share of gaining runs is (20 - 4) / 20 = 80.0. The old year is set on the real line
         // again, and the replay line must print its gain cells in spite of it.
         StatLine& l = s.StatLines[2][p];
         l.RushAttempts = 20;
         l.RushYards = 90;
         l.NonPositiveRuns = 4;
         l.RushLong = 15;
         l.RushTouchdowns = 1;
         s.StatLines[1][p].SeasonYearCode = 2015 - 1850;
       },
       2, "Replay|20|90|4.5|80.0|0|0|0|0|15|1"},
      {"gains on the real line from 2021", 0,
       [](Side& s, int p) {
         // From 2021 the real line shows its share, (20 - 5) / 20 = 75.0, and its three runs of 10
         // yards or more. The next three cells are still empty here, where a replay line would
         // show zeros.
         StatLine& l = s.StatLines[1][p];
         l.RushAttempts = 20;
         l.RushYards = 90;
         l.NonPositiveRuns = 5;
         l.Rushes10Plus = 3;
         l.SeasonYearCode = 2021 - 1850;
       },
       1, "Real|20|90|4.5|75.0|3||||0|0"},
      {"a receiver's replay with targets", 1,
       [](Side& s, int p) {
         // The third cell is the targets, 8, and the average is taken per catch: 60 / 5 = 12.0.
         StatLine& l = s.StatLines[2][p];
         l.Receptions = 5;
         l.Targets = 8;
         l.ReceivingYards = 60;
         l.ReceivingLong = 22;
       },
       2, "Replay|5|0|8|0|60|12.0|0|0|0|22|0"},
      {"a receiver's real line without targets", 1,
       [](Side& s, int p) {
         // Without targets the cell is empty and not "0", since five catches cannot come from no
         // targets. The drop stands in the second cell.
         StatLine& l = s.StatLines[1][p];
         l.Receptions = 5;
         l.ReceivingYards = 60;
         l.Drops = 1;
       },
       1, "Real|5|1|||60|12.0||||0|0"},
      {"kick returns", 3,
       [](Side& s, int p) {
         // The average is 90 / 4 = 22.5, followed by the longest return and the touchdowns.
         StatLine& l = s.StatLines[2][p];
         l.KickReturns = 4;
         l.KickReturnYardage = 90;
         l.KickReturnLong = 35;
       },
       2, "Replay|4|90|22.5|35|0"},
      {"punt returns of fair catches only", 4, [](Side& s, int p) { s.StatLines[2][p].FairCatches = 2; }, 2,
       "Replay|0|2|0|0.0|0|0"},
      {"punting", 5,
       [](Side& s, int p) {
         // The net average comes before the gross one. Gross is 450 / 10 = 45.0; net takes off the
         // 50 return yards and 20 yards for the touchback: (450 - 50 - 20) / 10 = 38.0.
         StatLine& l = s.StatLines[2][p];
         l.Punts = 10;
         l.PuntYardage = 450;
         l.PuntTouchbacks = 1;
         l.PuntReturnYardsAllowed = 50;
         l.PuntsReturned = 6;
         l.PuntLong = 60;
       },
       2, "Replay|10|450|60|1|0|0|6|50|38.0|45.0"},
      {"a kicker's kickoffs alone", 6,
       [](Side& s, int p) {
         // Kickoffs are kept in the ratings record, by line, and not in the statistics line. They
         // fill the last four cells by themselves: 250 / 10 = 25.0 yards a kick and 132 / 6 = 22.0
         // a return, while the cells for placed kicks stay empty instead of showing zeros.
         PlayerRatingsRecord& r = s.PlayerRatings[p];
         r.Kickoffs[2] = 10;
         r.KickoffTouchbacks[2] = 4;
         r.KickoffYardage[2] = 250;
         r.KickoffsReturned[2] = 6;
         r.KickoffReturnYardsAllowed[2] = 132;
       },
       2, "Replay||||||||||||||10|4|25.0|22.0"},
      {"a kicker's field goals", 6,
       [](Side& s, int p) {
         // The mean distance is 300 / 8 = 37.5 for the tries and 200 / 6 = 33.3 for the kicks
         // made. From 40 yards on it is 2 of 3, 66.7. Points are 9 + 3 * 6 = 27. With no kickoffs
         // the four last cells stay empty.
         StatLine& l = s.StatLines[2][p];
         l.ExtraPointsAttempted = 10;
         l.ExtraPointsMade = 9;
         l.FieldGoalsAttempted = 8;
         l.FieldGoalsMade = 6;
         l.FieldGoalsAttempted40Plus = 3;
         l.FieldGoalsMade40Plus = 2;
         l.FieldGoalLong = 48;
         s.PlayerRatings[p].FieldGoalAttemptDistance[2] = 300;
         s.PlayerRatings[p].FieldGoalMadeDistance[2] = 200;
       },
       2, "Replay|9|10|90.0|6|8|75.0|37.5|33.3|66.7||48|27|||||"},
      {"a defender", 7,
       [](Side& s, int p) {
         // Tackles open the row, so the sacks show beside them. The blitz share is 12 of 400
         // snaps, 3.0; the completions allowed are 11 of 20, 55.0; the interceptions average 45 /
         // 2 = 22.5. Figures from both the statistics line and the ratings record meet in this
         // row.
         StatLine& l = s.StatLines[2][p];
         l.Tackles = 40;
         l.Sacks = 2;
         l.Interceptions = 2;
         l.InterceptionYards = 45;
         l.InterceptionLong = 30;
         PlayerRatingsRecord& r = s.PlayerRatings[p];
         r.Blitzes[2] = 12;
         r.DefensiveSnaps[2] = 400;
         r.CoverageTargets[2] = 20;
         r.CoverageCompletions[2] = 11;
         r.MissedTackles[2] = 3;
       },
       2, "Replay|40|2|||||3|12|3.0||20|11|55.0||2|45|22.5|30|0"},
      {"sacks alone fill no defence row", 7, [](Side& s, int p) { s.StatLines[2][p].Sacks = 4; }, 2,
       "Replay|||||||||||||||||||"},
      {"games with starts and plays", 10,
       [](Side& s, int p) {
         // 900 / 16 is exactly 56.25 and must print as 56.3: the half goes up, where rounding to
         // the even digit would give 56.2.
         s.StatLines[1][p].Games = 16;
         s.Players[p].RealGamesStarted = 12;
         s.PlayerUsage[p].RealOffensivePlays = 900;
       },
       1, "Real|16|12|900|56.3||"},
      {"replayed games with starts", 10,
       [](Side& s, int p) {
         // One start on offence and three on defence show as 3 and not as their sum of 4. The 130
         // defensive snaps make 130 / 4 = 32.5 a game and leave the two cells for offence empty.
         s.StatLines[2][p].Games = 4;
         s.PlayerRatings[p].OffensiveStarts[2] = 1;
         s.PlayerRatings[p].DefensiveStarts[2] = 3;
         s.PlayerRatings[p].DefensiveSnaps[2] = 130;
       },
       2, "Replay|4|3|||130|32.5"},
      {"fumbles", 8, [](Side& s, int p) { s.StatLines[2][p].FumblesRecovered = 1; }, 2, "Replay|0|1|0"},
  };
  // A new world for each case keeps the figures of one from showing in the next. The order inside
  // is fixed: empty the slot, set the case's figures, then show the card, which reads them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    ClearFigures(world.SideOf(), kLB);
    c.Set(world.SideOf(), kLB);
    world.Show(kLB);
    EXPECT_EQ(RowText(world.Card->STATgrid[static_cast<std::size_t>(c.Grid)], c.Row), c.Cells);
  }
}

TEST(StatGrids, TheReplayFiguresOneARow) {
  CardWorld world;
  Side& s = world.SideOf();
  ClearFigures(s, kGuard);
  PassingSplitsRecord& ps = s.PassingSplits[2][kGuard];
  ps.Penalties = 3;
  ps.PenaltyYardage = 25;
  ps.BigHoles = 4;
  ps.GameBalls = 1;
  s.StatLines[2][kGuard].TwoPointConversionsMade = 2;
  world.Show(kGuard);
  const CardGrid& g = world.Card->STATgrid[9];
  // Penalties and their yards share one cell as "3-25", and a count of zero leaves its cell empty.
  // The game balls stand in the last row, MVP.
  const std::vector<std::string> expected = {"3-25", "4", "", "", "", "", "2", "1"};
  for (long r = 0; r < 8; ++r) EXPECT_EQ(g.TextMatrix(r, 1), expected[static_cast<std::size_t>(r)]) << r;
}

TEST(StatGrids, HiddenRealFiguresAndTheGameRowDuringAGame) {
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  ClearFigures(s, kRB);
  // The figures differ by line, 10, 20 and 30 runs, so a cell tells which line its row was read
  // from.
  for (int v : {1, 2, 3}) {
    s.StatLines[v][kRB].Games = 1;
    s.StatLines[v][kRB].RushAttempts = 10 * v;
    s.StatLines[v][kRB].RushYards = 40 * v;
  }
  s.Players[kRB].RealGamesStarted = 1;
  world.Show(kRB);
  // The reference is used again after the later calls, which works because Show refills the same
  // form.
  const PlayerCardForm& card = *world.Card;
  EXPECT_EQ(card.STATgrid[0].TextMatrix(1, 1), "10");
  EXPECT_EQ(card.STATgrid[0].TextMatrix(3, 1), "") << "no game: the game row stays empty";
  EXPECT_EQ(card.STATgrid[10].TextMatrix(3, 1), "");

  w.game.GameInProgress = "Y";
  world.Show(kRB);
  EXPECT_EQ(card.STATgrid[0].TextMatrix(3, 1), "30");
  EXPECT_EQ(w.scratch.StatLineMode, 4);

  // The game is ended first, so that the hidden real figures are the one thing this step tests.
  // The real row keeps its label and loses its cells, and the replay row must not change.
  w.game.GameInProgress = "N";
  w.league.LeagueRules.HideRealStats = 1;
  world.Show(kRB);
  EXPECT_EQ(RowText(card.STATgrid[0], 1), "Real||||||||||");
  EXPECT_EQ(card.STATgrid[0].TextMatrix(2, 1), "20");
  EXPECT_EQ(RowText(card.STATgrid[10], 1), "Real|1|||||") << "the real games, not the starts";
  // The controls are of different classes, so the casts give the braced list one element type.
  for (const Control* c : {static_cast<const Control*>(&card.STATgrid[12]), static_cast<const Control*>(&card.Frame1),
                           static_cast<const Control*>(&card.Frame2), static_cast<const Control*>(&card.OutOfPositionPicture),
                           static_cast<const Control*>(&card.RushText[2]), static_cast<const Control*>(&card.PassText)})
    EXPECT_FALSE(c->Visible);
}

TEST(StatGrids, ShapeWidthsAndPlacesInGridUnits) {
  CardWorld world;
  world.Show(kQB);
  const PlayerCardForm& card = *world.Card;
  // Grid sizes and gaps are multiples of this unit, taken from the font of grid 1 and cut to a
  // whole number. A font of 8.25 would give 231.
  const double u = Int(28 * card.STATgrid[1].FontSize);
  const CardGrid& rushing = card.STATgrid[0];
  // Column 0 3.1 units, "Rushing" x 0.95; " Att" 2 units x 0.9; " Avg" x 0.91; "TD" x 0.73; "Gain" as it is.
  EXPECT_EQ(rushing.ColWidths[0], std::nearbyint(std::nearbyint(3.1 * u) * 0.95));
  // The factors narrow a column to suit its heading, and each result is rounded to whole twips.
  // Column 0 is rounded twice, before and after its factor: with a unit of 231, 716.1 becomes 716,
  // then 680.2 becomes 680. Rounding once could differ by a twip.
  EXPECT_EQ(rushing.ColWidths[1], std::nearbyint(2 * u * 0.9));
  EXPECT_EQ(rushing.ColWidths[3], std::nearbyint(2 * u * 0.91));
  EXPECT_EQ(rushing.ColWidths[4], 2 * u);
  EXPECT_EQ(rushing.ColWidths[10], std::nearbyint(2 * u * 0.73));
  for (long r = 0; r < rushing.Rows(); ++r) EXPECT_EQ(rushing.RowHeights[static_cast<std::size_t>(r)], u);
  // The grid is as wide as its columns plus 0.3 units, and as high as its four rows plus the same.
  double width = 0;
  for (double c : rushing.ColWidths) width += c;
  EXPECT_DOUBLE_EQ(rushing.Width, width + 0.3 * u);
  EXPECT_DOUBLE_EQ(rushing.Height, 4 * u + 0.3 * u);
  // The upper grids are placed from their neighbours, grids 9 and 10 from the far edges of the
  // page, and the game highs upward from grid 9. A change to one grid's size therefore moves the
  // grids placed from it.
  EXPECT_DOUBLE_EQ(card.STATgrid[1].Left, rushing.Right() + 0.3 * u);
  EXPECT_DOUBLE_EQ(card.STATgrid[2].Top, rushing.Bottom() + 0.3 * u);
  EXPECT_DOUBLE_EQ(card.STATgrid[10].Left, card.STATtab.Width - card.STATgrid[10].Width - 0.7 * u);
  EXPECT_DOUBLE_EQ(card.STATgrid[9].Top, card.STATtab.Height - card.STATgrid[9].Height - 1.7 * u);
  EXPECT_DOUBLE_EQ(card.STATgrid[7].Top, std::nearbyint(card.STATgrid[6].Bottom() + 1.3 * u));
  EXPECT_DOUBLE_EQ(card.STATgrid[13].Top, card.STATgrid[9].Top - card.STATgrid[13].Height - 0.3 * u);
  // Grid 10's first two number columns are one and a half units, "G" and "GS" then factored.
  EXPECT_EQ(card.STATgrid[10].ColWidths[1], std::nearbyint(std::nearbyint(1.5 * u) * 0.8));
  EXPECT_EQ(card.STATgrid[10].ColWidths[2], std::nearbyint(std::nearbyint(1.5 * u) * 1.1));
  // The headings' pad: the page is wider than 15000 twips on this screen.
  ASSERT_GE(card.STATtab.Width, 15000);
  // Two spaces: the pad and the one the heading has itself.
  EXPECT_EQ(rushing.TextMatrix(0, 1), "  Att");

  // A page narrower than 15000 twips: no pad.
  world->services.HeadlessScreen.Size = {1024, 768, 15, 15};
  world->program.ScreenAspectRatio = 1024.0 / 768;
  PlayerCardForm small(*world);
  small.Form_Load();
  // Replacing the card destroys the old form, so the references taken above must not be used from
  // here on; the checks go through world.Card again.
  world.Card = std::make_unique<PlayerCardForm>(*world);
  world.Card->Form_Load();
  world.Show(kQB);
  ASSERT_LT(world.Card->STATtab.Width, 15000);
  EXPECT_EQ(world.Card->STATgrid[0].TextMatrix(0, 1), " Att");
}

TEST(GameHighs, BestGamesAndTheLastGamesLine) {
  // A code is the index of a figure in the last game's record: 1 to 3 for rushing, 5 to 9 for
  // passing, 15 and 16 for catches, 20 to 22 for defence and 25 for fumbles.
  struct Case {
    const char* Name;
    int Slot;
    std::vector<std::pair<int, int>> Last;  // code, value
    const char* Line;                       // after the opening; "" for no line
  };
  // A count of one is left out before Td, Int and Sack, but a fumble keeps its "1". The passer's
  // line leaves out his runs. Two tackles show beside a sack, yet neither they nor fumbles make a
  // line by themselves. The spaces at the end belong to the expected text.
  const Case cases[] = {
      {"a back who ran and caught", kRB, {{1, 14}, {2, 87}, {3, 1}, {15, 3}, {16, 21}},
       "Rushing: 14/87 Td   Receiving: 3/21  "},
      {"a back with two touchdowns and a fumble", kRB, {{1, 20}, {2, 120}, {3, 2}, {25, 1}},
       "Rushing: 20/120 2 Td     1 Fmb "},
      {"a passer who also ran", kQB, {{1, 5}, {2, 30}, {5, 30}, {6, 20}, {7, 250}, {8, 3}, {9, 2}},
       "Passing: 20/30   250 Yds   2 Int  3 Td  "},
      {"a passer with one interception and one touchdown", kQB, {{5, 10}, {6, 6}, {7, 80}, {8, 1}, {9, 1}},
       "Passing: 6/10   80 Yds   Int  Td  "},
      {"two tackles and a sack", kLB, {{20, 2}, {21, 1}}, "2 Tackles  Sack "},
      {"a sack and two interceptions", kLB, {{21, 1}, {22, 2}}, "Sack  2 Interceptions "},
      {"two tackles alone", kLB, {{20, 2}}, ""},
      {"fumbles alone", kRB, {{25, 2}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    World& w = *world;
    w.league.CityNames[3] = "Chester";
    // Highs and last game share one record, kept by team and slot. It is emptied first, so that
    // just the listed codes count.
    PlayerLastGameRecord& g = w.league.PlayerGameHighs[1][c.Slot];
    g = PlayerLastGameRecord{};
    g.LastGameOpponent = 3;
    for (const auto& [code, value] : c.Last) g.LastGameValue[code] = value;
    // The highs use the same codes as the last game: 2 is rushing yards, shown in row 1, and 20 is
    // tackles, shown in row 5. Catches are left at zero, so row 2 must stay empty.
    g.BestGameValue[2] = 131;
    g.BestGameValue[20] = 9;
    world.Show(c.Slot);
    const PlayerCardForm& card = *world.Card;
    if (std::string(c.Line).empty()) {
      EXPECT_FALSE(card.LastGameMessageLabel.Visible);
    } else {
      EXPECT_TRUE(card.LastGameMessageLabel.Visible);
      EXPECT_EQ(card.LastGameMessageLabel.Caption, std::string(" Last Game (Chester)  ") + c.Line);
    }
    EXPECT_EQ(card.STATgrid[13].TextMatrix(1, 1), "131");
    EXPECT_EQ(card.STATgrid[13].TextMatrix(2, 1), "");
    EXPECT_EQ(card.STATgrid[13].TextMatrix(5, 1), "9");
    EXPECT_EQ(w.scratch.LoopTeam, 1);
  }
}

TEST(GameHighs, NoTeamNoHighs) {
  CardWorld world;
  World& w = *world;
  // The highs are first shown with a team, so that the later empty cell proves the old text was
  // cleared and not that it was never there.
  w.league.PlayerGameHighs[1][kRB].BestGameValue[2] = 131;
  w.league.PlayerGameHighs[1][kRB].LastGameValue[1] = 10;
  world.Show(kRB);
  ASSERT_EQ(world.Card->STATgrid[13].TextMatrix(1, 1), "131");
  // A caller that names no team: the highs stay empty and no last game shows.
  w.scratch.LoopSide = 1;
  // The selection is set by hand and Form_Activate called directly, in place of Show, so that the
  // card is filled with team number 0.
  w.scratch.PlayerIndex = kRB;
  w.windows.SelectedPlayer = kRB;
  w.scratch.TeamNumber = 0;
  world.Card->Form_Activate();
  EXPECT_EQ(world.Card->STATgrid[13].TextMatrix(1, 1), "");
  EXPECT_FALSE(world.Card->LastGameMessageLabel.Visible);
}

// A free agent in the scratch slot has played no game of this league: his card's game highs
// show their labels alone, where a rostered player's stand, and the last game's line the
// card kept from the player shown before it goes.
TEST(GameHighs, AFreeAgentShowsTheLabelsAloneAndNoLastGame) {
  CardWorld world;
  World& w = *world;
  Side& side = world.SideOf();
  w.league.CityNames[3] = "Chester";
  PlayerLastGameRecord& g = w.league.PlayerGameHighs[1][kRB];
  g.LastGameOpponent = 3;
  g.LastGameValue[1] = 14;
  g.LastGameValue[2] = 87;
  g.BestGameValue[2] = 131;
  world.Show(kRB);
  const PlayerCardForm& card = *world.Card;
  ASSERT_TRUE(card.LastGameMessageLabel.Visible);
  // The place is noted while the rostered player is shown, to compare it with the grid's place on
  // the free agent's card.
  const double left = card.STATgrid[13].Left, top = card.STATgrid[13].Top;
  // The free agent is a copy of the back, so the two differ by slot and team and not by their
  // figures. The record of highs still holds 131 yards, which must not reach his card.
  side.Players[kFreeAgentSlot] = side.Players[kRB];
  side.Players[kFreeAgentSlot].PlayerTeam = 0;
  side.StatLines[1][kFreeAgentSlot] = side.StatLines[1][kRB];
  side.PlayerUsage[kFreeAgentSlot] = side.PlayerUsage[kRB];
  world.Show(kFreeAgentSlot);
  EXPECT_EQ(CardGridText(card.STATgrid[13]), "Game Highs\nRushing\nCatches\nReceiving\nPassing\nTackles\n");
  EXPECT_TRUE(card.STATgrid[13].Visible);
  EXPECT_EQ(card.STATgrid[13].Left, left);
  EXPECT_EQ(card.STATgrid[13].Top, top);
  EXPECT_FALSE(card.LastGameMessageLabel.Visible);
}

}  // namespace
}  // namespace tf::test
