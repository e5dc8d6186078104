// The ratings panel beside the pages and the ratings page: the usage grid's values, the era
// grid, the ratings by position and the play-result estimates.

#include <gtest/gtest.h>

#include "playercard/CardWorld.h"

namespace tf::test {
namespace {

// ---- the ratings panel ----------------------------------------------------------------------------

TEST(RatingsPanel, RowsByPositionAndTheirRules) {
  // Each case changes the records of one slot before the card is shown, then names the panel rows
  // it cares about. Rows not listed are not checked.
  struct Case {
    const char* Name;
    int Slot;
    // Receives the world for league rules, the side for player records, and the slot to change.
    std::function<void(World&, Side&, int)> Set;
    std::vector<std::pair<long, std::string>> Rows;  // row, value cell
  };
  const Case cases[] = {
      {"a quarterback without blocking", kQB,
       [](World&, Side& s, int p) {
         // With both blocking ratings at 0 the two rows stay blank. The next case shows that one
         // rating above 0 is enough to print both, the other as 0.
         s.PlayerExtras[p].RunBlock = 0;
         s.PlayerExtras[p].PassBlock = 0;
         s.PlayerRatings[p].Pressure = 7;
         s.PlayerRatings[p].Audible = 11;
       },
       {{1, " "}, {2, " "}, {15, " 7"}, {16, " 11"}}},
      {"a quarterback who blocks", kQB,
       [](World&, Side& s, int p) {
         s.PlayerExtras[p].RunBlock = 3;
         s.PlayerExtras[p].PassBlock = 0;
       },
       {{1, " 3"}, {2, " 0"}}},
      {"a rating above 10 in its own row only", kLB,
       [](World&, Side& s, int p) {
         // Only the 11 passes ten. Rows 19 and 20 keep their plain 2 and 1, while row 21 reads 10+
         // as well.
         s.PlayerExtras[p].RunDefense = 11;
         s.PlayerExtras[p].PassDefense = 2;
         s.PlayerExtras[p].PassRush = 1;
       },
       {{18, " 10+"}, {19, " 2"}, {20, " 1"}, {21, " 10+"}}},
      {"a linebacker who never caught a pass", kLB,
       [](World&, Side& s, int p) {
         // The rating, the catches and the yards are all cleared, since the case stands for a
         // defender with no receiving record. Rows 4 to 7 then go blank.
         s.PlayerExtras[p].Receiving = 0;
         s.StatLines[1][p].Receptions = 0;
         s.StatLines[1][p].ReceivingYards = 0;
       },
       {{4, " "}, {5, " "}, {6, " "}, {7, " "}}},
      {"a defender only keeps his workhorse bonus", kLB,
       [](World&, Side& s, int p) {
         // An empty offensive position blanks the runner's rows 8 to 12 but not row 13. The bonus
         // of 0.225 prints signed, with one decimal and no zero before the point.
         s.Players[p].OffPosition.Set("");
         s.WorkhorseBonus[p] = 0.225;
       },
       {{8, " "}, {9, " "}, {10, " "}, {11, " "}, {12, " "}, {13, " +.2"}}},
      {"a runner's figures", kRB,
       [](World&, Side& s, int p) {
         s.Players[p].RushingStyle.Set("I");
         s.PlayerUsage[p].RunningStyleMarker = 11;
         s.KeyedCorrectly[p] = -1.5;
         s.WorkhorseBonus[p] = 2;
         s.DoubleCoveredPct[p] = -28;
         s.ReceiverDepthClass[p] = 4;
       },
       {{7, " -28%"}, {6, " SMLB"}, {9, " Inside"}, {12, " -1.5"}, {13, " +2.0"}}},
      {"a kicker without his kickoff distance", kKicker,
       [](World&, Side& s, int p) { s.Players[p].KickoffDistance = 0; }, {{23, " "}, {24, " "}}},
      {"a lineman who kicks off long", kGuard,
       [](World&, Side& s, int p) {
         // The kickoff rows depend on the distance and not on the position: a guard with 60 gets
         // them, while the kicker with 0 in the case before does not.
         s.Players[p].KickoffDistance = 60;
         s.Players[p].KickReturnAdjustment = -2;
       },
       {{23, " 60"}, {24, " -2"}}},
      {"durability, penalties and contract", kRB,
       [](World&, Side& s, int p) {
         // Usage class 101 reads as +Strong and a penalty mark of - as -More. The contract keeps
         // its trailing blanks in the cell.
         s.PlayerRatings[p].Durability = 8;
         s.PlayerRatings[p].UsageClass = 101;
         s.Players[p].PenaltyRating.Set("-");
         s.PlayerExtras[p].Contract.Set("FA24");
       },
       {{27, " 8"}, {28, " +Strong"}, {29, " -More"}, {30, " FA24  "}}},
      {"a defensive tackle's coverage derived", kDE,
       [](World& w, Side& s, int p) {
         // Coverage is printed only with this league rule on. A stored level of 0 means none was
         // entered, so a value is derived from position and tackles: a tackle with 5 gets -1.
         w.league.LeagueRules.STCoverageOption = 1;
         s.Players[p].DefPosition.Set("DT");
         s.Players[p].OffPosition.Set("");
         s.PlayerUsage[p].SpecialTeamsLevel = 0;
         s.StatLines[1][p].Tackles = 5;
       },
       {{26, " ST -1"}}},
      {"a guard's coverage derived", kGuard,
       [](World& w, Side& s, int p) {
         // A guard with 3 tackles derives to -2, one lower than the defensive tackle above.
         w.league.LeagueRules.STCoverageOption = 1;
         s.PlayerUsage[p].SpecialTeamsLevel = 0;
         s.StatLines[1][p].Tackles = 3;
       },
       {{26, " ST -2"}}},
      {"a corner's coverage", kCB,
       [](World& w, Side& s, int p) {
         // A corner with 40 tackles derives to 0, which is printed without a sign and not left
         // blank.
         w.league.LeagueRules.STCoverageOption = 1;
         s.PlayerUsage[p].SpecialTeamsLevel = 0;
         s.StatLines[1][p].Tackles = 40;
       },
       {{26, " ST 0"}}},
      {"a stored coverage", kCB,
       [](World& w, Side& s, int p) {
         // A stored level other than 0 is shown as it stands, with a plus sign, and nothing is
         // derived. The last case has the same level but not the rule, and its cell is blank.
         w.league.LeagueRules.STCoverageOption = 1;
         s.PlayerUsage[p].SpecialTeamsLevel = 3;
       },
       {{26, " ST +3"}}},
      {"coverage not shown without the rule", kCB, [](World&, Side& s, int p) { s.PlayerUsage[p].SpecialTeamsLevel = 3; },
       {{26, " "}}},
  };
  // A new world for each case keeps changed ratings and league rules from reaching the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    c.Set(*world, world.SideOf(), c.Slot);
    world.Show(c.Slot);
    for (const auto& [row, value] : c.Rows) EXPECT_EQ(world.Card->RatingsGrid.TextMatrix(row, 1), value) << "row " << row;
  }
}

// The second half shows the same player again with real figures hidden, and the values must give
// way to blanks while the labels stay.
TEST(RatingsPanel, LabelsAloneWhileRealFiguresAreHiddenAndItsPlaceAndShape) {
  CardWorld world;
  World& w = *world;
  world.Show(kRB);
  const CardGrid& g = world.Card->RatingsGrid;
  EXPECT_EQ(g.TextMatrix(1, 0), " Run Block");
  EXPECT_EQ(g.TextMatrix(30, 0), " Contract");
  EXPECT_EQ(g.TextMatrix(3, 0), std::string(99, '-'));
  // Rows 0 and 3 are separators, a quarter as high as a text row.
  EXPECT_EQ(g.RowHeights[3], g.RowHeights[1] / 4);
  EXPECT_EQ(g.RowHeights[0], g.RowHeights[1] / 4);
  double height = 0;
  for (double r : g.RowHeights) height += r;
  // The grid is taller than its rows by one and a half text rows. The help label and the player
  // list are stacked from that height, so a change here moves both.
  EXPECT_DOUBLE_EQ(g.Height, height + 1.5 * g.RowHeights[1]);
  EXPECT_DOUBLE_EQ(world.Card->RatingsHelpLabel.Top, g.Top + g.Height);
  EXPECT_DOUBLE_EQ(world.Card->PlayerList.Top, world.Card->RatingsHelpLabel.Bottom() + 50);
  EXPECT_EQ(g.ColWidths[0], std::nearbyint(0.66 * g.Width));

  // The grid reference taken above stays good across the second Show, which redraws the same grid.
  // Each value cell must then hold a single blank, not an empty string.
  w.league.LeagueRules.HideRealStats = 1;
  world.Show(kRB);
  for (long r = 0; r < g.Rows(); ++r) EXPECT_EQ(g.TextMatrix(r, 1), " ") << r;
  EXPECT_EQ(g.TextMatrix(1, 0), " Run Block");
}

TEST(UsageGrid, RealAgainstReplayedWorkAndTheGamesMissed) {
  // Column 1 is the real season and column 2 the replay. Row 1 holds carries, row 2 catches and
  // row 8 the games missed.
  struct Case {
    const char* Name;
    std::function<void(World&, Side&)> Set;
    std::vector<std::tuple<long, long, std::string>> Cells;  // row, column, text
  };
  const Case cases[] = {
      {"a season of the era tables and the replay so far",
       [](World& w, Side& s) {
         // Games missed are the season's games less his own: 16 - 14 = 2 for the real year. The
         // replay counts the team's decisions so far, 4 + 2 + 0 = 6, less his 5, which gives 1.
         // Zero catches leave an empty cell.
         StatLine& real = s.StatLines[1][kRB];
         // Years are stored as an offset from 1850, so 2015 is kept as 165.
         real.SeasonYearCode = 2015 - 1850;
         real.Games = 14;
         real.RushAttempts = 250;
         real.Receptions = 0;
         w.era.SeasonGames[1][2015] = 16;
         StatLine& replay = s.StatLines[2][kRB];
         replay.Games = 5;
         replay.RushAttempts = 80;
         TeamRecord& h = w.league.TeamHeaders[1];
         h.Wins = 4;
         h.Losses = 2;
         h.Ties = 0;
       },
       {{1, 1, "250"}, {2, 1, ""}, {8, 1, "2"}, {1, 2, "80"}, {8, 2, "1"}}},
      {"a season before 1910 counts 2050's games",
       [](World& w, Side& s) {
         // The season length is looked up under 2050 for so early a year: 17 - 7 = 10 missed.
         s.StatLines[1][kRB].SeasonYearCode = 1905 - 1850;
         s.StatLines[1][kRB].Games = 7;
         w.era.SeasonGames[1][2050] = 17;
       },
       {{8, 1, "10"}}},
      {"a college team's real record",
       [](World& w, Side& s) {
         // A college team takes its season length from its own real record and not from the era
         // table: 8 + 3 + 1 = 12 games, less his 11, leaves 1.
         s.SideTeamHeader.TeamKind.Set("C");
         TeamMiscRecord& m = w.league.TeamMisc[1];
         m.RealWins = 8;
         m.RealLosses = 3;
         m.RealTies = 1;
         s.StatLines[1][kRB].Games = 11;
       },
       {{8, 1, "1"}}},
      {"no games in the season's table",
       [](World& w, Side& s) {
         // With a season length of 0 there is nothing to subtract from, so the cell shows a dash
         // instead of a negative number.
         s.StatLines[1][kRB].SeasonYearCode = 2015 - 1850;
         w.era.SeasonGames[1][2015] = 0;
       },
       {{8, 1, "-"}}},
      {"a playoff league's regular season",
       [](World& w, Side& s) {
         // In a playoff league the replay column shows the regular season carried in the game
         // plan. The 25 carries of the current line must not appear or be added to the 301.
         w.league.LeagueRules.IsPlayoffLeague = 1;
         GamePlanRecord& plan = w.league.GamePlans[1];
         plan.CarriedRushAttempts[kRB] = 301;
         plan.CarriedReceptions[kRB] = 40;
         plan.RegularSeasonGamesMissed[kRB] = 2;
         s.StatLines[2][kRB].RushAttempts = 25;
       },
       {{1, 2, "301"}, {2, 2, "40"}, {3, 2, ""}, {8, 2, "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    c.Set(*world, world.SideOf());
    world.ShowPage(kRB, kPageRatings);
    // The usage grid is element 12 of the page's stat grids. Its place is measured from Frame2, so
    // it moves with that frame.
    const CardGrid& g = world.Card->STATgrid[12];
    for (const auto& [row, col, text] : c.Cells) EXPECT_EQ(g.TextMatrix(row, col), text) << row << "," << col;
    EXPECT_DOUBLE_EQ(g.Left, world.Card->Frame2.Right() + 300);
    EXPECT_DOUBLE_EQ(g.Top, world.Card->Frame2.Top + 150);
  }
}

// ---- the era grid -----------------------------------------------------------------------------------

TEST(EraGrid, IndexesAgainstTheSeasonsAverages) {
  // Rows pairs a grid row with the text expected in column 1, where 100 is the average of the
  // season's era.
  struct Case {
    const char* Name;
    int Season;
    std::function<void(StatLine&)> Set;
    std::vector<std::pair<long, std::string>> Rows;
  };
  // An index is the player's rate over the era's, times 100: 440 yards on 100 carries against 4.0
  // gives 110. Negative yards leave the cell empty, and a passer without an interception gets 999,
  // as his rate of 0 cannot be a divisor.
  const Case cases[] = {
      {"an era-average rusher", 2015, [](StatLine& l) { l.RushAttempts = 100, l.RushYards = 400; }, {{1, "100"}}},
      {"ten percent better", 2015, [](StatLine& l) { l.RushAttempts = 100, l.RushYards = 440; }, {{1, "110"}}},
      {"losing yards", 2015, [](StatLine& l) { l.RushAttempts = 10, l.RushYards = -5; }, {{1, ""}}},
      {"half the era's interceptions", 2015,
       [](StatLine& l) {
         // Completions are 66% against 60, or 110. Interceptions are turned round so that fewer is
         // better: 2% over his 1% is 200. Yards per attempt are 7.26 against 11 x 0.60 = 6.6, or
         // 110, and yards per completion equal the era's 11.
         l.PassAttempts = 500;
         l.Completions = 330;
         l.InterceptionsThrown = 5;
         l.PassingYards = 3630;
       },
       {{3, "110"}, {4, "200"}, {5, "110"}, {6, "100"}}},
      {"no interception at all", 2015, [](StatLine& l) { l.PassAttempts = 20, l.Completions = 12; }, {{4, "999"}}},
      {"returns, punts and field goals", 2015,
       [](StatLine& l) {
         // Kick returns average 25 against 20, punt returns 5 against 10. Punts at 45 and field
         // goals at 0.8 match the era exactly, hence 100 for both.
         l.KickReturns = 10, l.KickReturnYardage = 250;
         l.PuntReturns = 10, l.PuntReturnYards = 50;
         l.Punts = 50, l.PuntYardage = 2250;
         l.FieldGoalsAttempted = 20, l.FieldGoalsMade = 16;
       },
       {{7, "125"}, {8, "50"}, {9, "100"}, {10, "100"}}},
      {"a season before 1920 against 2019", 1915, [](StatLine& l) { l.RushAttempts = 100, l.RushYards = 500; },
       {{1, "125"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CardWorld world;
    World& w = *world;
    // 2015 serves the ordinary cases and 2019 the one from 1915, whose 5.0 a carry against 4.0
    // gives 125.
    for (int year : {2015, 2019}) {
      w.era.EraRushingAverage[1][year] = year == 2015 ? 4.0 : 4.0;
      w.era.EraYardsPerCompletion[1][year] = 11;
      w.era.EraCompletionPct[1][year] = 60;
      w.era.EraInterceptionPct[1][year] = 2;
      w.era.EraKickReturnAverage[1][year] = 20;
      w.era.EraPuntReturnAverage[1][year] = 10;
      w.era.EraPuntAverage[1][year] = 45;
      w.era.EraFieldGoalPct[1][year] = 0.8;
    }
    StatLine& l = world.SideOf().StatLines[1][kQB];
    // The fixture's figures are wiped so that only the case's own count. The wipe also clears the
    // season, which must be set again before the page looks up the era.
    l = StatLine{};
    l.SeasonYearCode = static_cast<std::uint8_t>(c.Season - 1850);
    c.Set(l);
    world.ShowPage(kQB, kPageRatings);
    const CardGrid& g = world.Card->EraRatingsGrid;
    EXPECT_EQ(g.TextMatrix(0, 0), "Statistic");
    EXPECT_EQ(g.TextMatrix(0, 1), "100+");
    EXPECT_EQ(g.TextMatrix(5, 0), "Pass Yards/Att");
    for (const auto& [row, text] : c.Rows) EXPECT_EQ(g.TextMatrix(row, 1), text) << row;
  }
}

TEST(EraGrid, NoTeamGivesBlackHeadings) {
  CardWorld world;
  // A side without a team has no colours to lend the headings, so they fall back to white on
  // black.
  world.SideOf().SideTeamNumber = 0;
  // The grid is drawn directly here, without ShowPage, so the side and player it reads from the
  // scratch area have to be set by hand. The card takes its slot from them.
  world->scratch.LoopSide = 1;
  world->scratch.PlayerIndex = kQB;
  world.Card->DisplayEraRatingsGrid();
  EXPECT_EQ(world.Card->EraRatingsGrid.BackColorFixed, kBlack);
  EXPECT_EQ(world.Card->EraRatingsGrid.ForeColorFixed, kWhite);
  EXPECT_EQ(world.Card->CardSlot, kQB);
}

// ---- ratings by position ----------------------------------------------------------------------------

TEST(RatingsByPosition, BlockingAndDefenceRowsByPositionAndThePlayerKeptAfterwards) {
  // One world serves the whole test, and its steps build on each other: the page opened for the
  // guard stays open while later Show calls change the player.
  CardWorld world;
  World& w = *world;
  Side& s = world.SideOf();
  s.Players[kGuard].OffPosition.Set("G");
  s.PlayerExtras[kGuard].RunBlock = 7;
  s.PlayerExtras[kGuard].PassBlock = 8;
  world.ShowPage(kGuard, kPageRatings);
  const CardGrid& off = world.Card->OutOfPositionOffenseGrid;
  const CardGrid& def = world.Card->OutOfPositionDefenseGrid;
  EXPECT_EQ(RowText(off, 0), "Off|Run|Pass| Tot");
  // The total is the mean of the two blocking ratings, (7 + 8) / 2 = 7.5.
  EXPECT_EQ(RowText(off, 2), "G|7 |8 |7.5 ") << "his own position";
  for (long r = 1; r <= 4; ++r) EXPECT_NE(off.TextMatrix(r, 1), kDashCell);
  EXPECT_EQ(RowText(def, 0), "Def| Run|Pass|Sack|  Tot");
  for (long r = 1; r <= 6; ++r) EXPECT_EQ(def.TextMatrix(r, 4), kDashCell) << "no defensive position";
  // Rating a player at other positions must not disturb the selection, so the current player, the
  // selected player and the side are all checked once the grids are filled.
  EXPECT_EQ(w.scratch.PlayerIndex, kGuard);
  EXPECT_EQ(w.windows.SelectedPlayer, kGuard);
  EXPECT_EQ(w.scratch.LoopSide, 1);

  // Tired, his figures drop; fresh again, they come back.
  const std::string fresh = RowText(off, 2);
  // The row was copied as text beforehand because the grid is redrawn in place. Unticking must
  // bring back the same text, which shows that the tired figures are not written over his ratings.
  world.Card->PlayingTiredCheck_Click(true);
  EXPECT_NE(RowText(off, 2), fresh);
  EXPECT_TRUE(w.windows.PlayerCardPlayingTired);
  world.Card->PlayingTiredCheck_Click(false);
  EXPECT_EQ(RowText(off, 2), fresh);

  // A run block above 10.
  s.PlayerExtras[kGuard].RunBlock = 12;
  // Show is enough to redraw the position grids on the open page. The 12 prints as 10+ in the run
  // column.
  world.Show(kGuard);
  EXPECT_EQ(off.TextMatrix(2, 1), "10+");

  // A receiver: dashes in every row; a back: the tight end's row alone.
  world.Show(kWR);
  for (long r = 1; r <= 4; ++r) EXPECT_EQ(off.TextMatrix(r, 3), kDashCell);
  world.Show(kRB);
  for (long r = 1; r <= 3; ++r) EXPECT_EQ(off.TextMatrix(r, 3), kDashCell);
  EXPECT_NE(off.TextMatrix(4, 3), kDashCell);
  // A defender's six rows.
  world.Show(kLB);
  // Column 4 is the total, so a linebacker is rated at all six defensive positions and not only at
  // his own.
  for (long r = 1; r <= 6; ++r) EXPECT_NE(def.TextMatrix(r, 4), kDashCell);
  EXPECT_EQ(def.TextMatrix(1, 0), "DE");
  EXPECT_EQ(def.TextMatrix(6, 0), "S");
}

// ---- play result estimates --------------------------------------------------------------------------

TEST(PlayResultEstimates, PassingByLengthAndNoReceivingForAPasser) {
  CardWorld world;
  Side& s = world.SideOf();
  // The Real row follows from these figures: 180 / 300 = 60.0%, 12 / 300 = 4.0% and 2100 / 180 =
  // 11.7 yards a completion.
  StatLine& l = s.StatLines[1][kQB];
  l = StatLine{};
  l.SeasonYearCode = 2015 - 1850;
  l.PassAttempts = 300;
  l.Completions = 180;
  l.PassingYards = 2100;
  l.InterceptionsThrown = 12;
  world.ShowPage(kQB, kPageRatings);
  const CardGrid& passing = world.Card->PlayResultGrid[2];
  EXPECT_EQ(RowText(passing, 0), "Passing|Comp%|     Int%|      Avg");
  EXPECT_EQ(RowText(passing, 1), "Real|60.0|4.0|11.7 ");
  // The length rows scale the real ones. For completions the expected figures are 1.15, 1.07,
  // 1.00, 0.77 and 0.57 times 60, from Screen down to Bomb, while interceptions rise from 0.6 to
  // 2.1 times 4.0.
  EXPECT_EQ(RowText(passing, 2), "Screen|69.0|2.4|7.0 ");
  EXPECT_EQ(RowText(passing, 3), "Short|64.2|3.4|8.2 ");
  EXPECT_EQ(RowText(passing, 4), "Medium|60.0|4.0|13.4 ");
  EXPECT_EQ(RowText(passing, 5), "Long|46.2|6.0|21.8 ");
  EXPECT_EQ(RowText(passing, 6), "Bomb|34.2|8.4|46.7 ");
  const CardGrid& receiving = world.Card->PlayResultGrid[1];
  for (long r = 1; r <= 6; ++r) EXPECT_EQ(receiving.TextMatrix(r, 1), kDashCell);
  // The heading and the Real row are both fixed, and the estimates start below them.
  EXPECT_EQ(passing.Cells.FixedRows(), 2);
  // Columns after the first are 0.71 of it.
  EXPECT_EQ(passing.ColWidths[1], std::nearbyint(0.71 * passing.ColWidths[0]));
}

TEST(PlayResultEstimates, ReceiversByRouteClassAndTheSeasonsEra) {
  // The route class shifts the deeper lengths. Against the plain 46.2 and 34.2 for Long and Bomb,
  // class 5 gains 3 points on each, while class 1 loses 12 and 18, and 6 on Medium.
  struct Case {
    int Class;
    int Season;
    std::vector<std::string> CompletionColumn;  // Real .. Bomb
  };
  // An era completion percentage of 60 and a catch rating of 5: 60 as the real figure.
  for (const Case& c : {Case{5, 2015, {"60.0", "69.0", "64.2", "60.0", "49.2", "37.2"}},
                        Case{1, 2015, {"60.0", "69.0", "64.2", "54.0", "34.2", "16.2"}},
                        Case{3, 1910, {"50.0", "57.5", "53.5", "50.0", "38.5", "22.5"}}}) {
    SCOPED_TRACE(c.Class);
    CardWorld world;
    World& w = *world;
    w.era.EraCompletionPct[1][2015] = 60;
    // The 1910 case is measured against 2016, so its real figure is 50.0 and not 60.0.
    w.era.EraCompletionPct[1][2016] = 50;
    // An era without interceptions would make each estimate 0, and so brings out the minimum for
    // each length.
    w.era.EraInterceptionPct[1][2015] = 0;
    w.era.EraYardsPerCompletion[1][2015] = 11;
    Side& s = world.SideOf();
    StatLine& l = s.StatLines[1][kWR];
    l.SeasonYearCode = static_cast<std::uint8_t>(c.Season - 1850);
    l.Receptions = 50;
    l.ReceivingYards = 550;
    s.PlayerExtras[kWR].Receiving = 5;
    s.ReceiverDepthClass[kWR] = c.Class;
    world.ShowPage(kWR, kPageRatings);
    const CardGrid& g = world.Card->PlayResultGrid[1];
    for (long r = 1; r <= 6; ++r) EXPECT_EQ(g.TextMatrix(r, 1), c.CompletionColumn[static_cast<std::size_t>(r - 1)]) << r;
    if (c.Season == 2015) {
      // No interceptions in the era: the floors of the estimates.
      EXPECT_EQ(g.TextMatrix(1, 2), "0.0");
      EXPECT_EQ(g.TextMatrix(2, 2), "0.5");
      EXPECT_EQ(g.TextMatrix(3, 2), "0.7");
      EXPECT_EQ(g.TextMatrix(6, 2), "1.0");
    }
  }
}

TEST(PlayResultEstimates, RunningLanesByStyleAndCarriesAGame) {
  struct Case {
    const char* Style;
    const char* Offence;
    // Their quotient is what counts: 250 carries in 10 games is 25 a game and adds 0.2 inside and
    // 0.3 outside over the same style at 10 a game.
    int Games, Carries;
    const char* Inside;
    const char* Outside;
  };
  // 4 yards a carry: inside 3.9, outside 4.2 before the style.
  for (const Case& c : {Case{"I", "RB", 10, 250, "4.4 ", "3.6 "}, Case{"I", "RB", 10, 100, "4.2 ", "3.3 "},
                        Case{"B", "RB", 10, 100, "3.9 ", "4.2 "}, Case{"O", "TE", 10, 10, kDashCell.c_str(), "4.0 "},
                        Case{"Q", "QB", 10, 50, kDashCell.c_str(), "4.0 "}}) {
    SCOPED_TRACE(std::string(c.Style) + " " + std::to_string(c.Carries));
    CardWorld world;
    Side& s = world.SideOf();
    StatLine& l = s.StatLines[1][kRB];
    l.Games = c.Games;
    l.RushAttempts = c.Carries;
    // Yards are tied to carries so that the real average stays 4.0 whatever the workload, and only
    // style and carries a game move the lanes.
    l.RushYards = 4 * c.Carries;
    s.Players[kRB].RushingStyle.Set(c.Style);
    s.Players[kRB].OffPosition.Set(c.Offence);
    s.PlayerUsage[kRB].RunningStyleMarker = 11;
    world.ShowPage(kRB, kPageRatings);
    const CardGrid& g = world.Card->PlayResultGrid[0];
    EXPECT_EQ(g.TextMatrix(1, 1), "4.0 ");
    EXPECT_EQ(g.TextMatrix(2, 1), c.Inside);
    EXPECT_EQ(g.TextMatrix(3, 1), c.Outside);
  }
}

TEST(PlayResultEstimates, PredictableRoutesAndTheSummaries) {
  struct Case {
    // Of 40 targets, 3 short ones are 0.075 and 36 are 0.9, both outside the limits, while 20 are
    // 0.5.
    int Short;
    int Again;            // of his 40 targets, passes booked a second time on third down and in the 4th quarter
    const char* Warning;  // "" for none
  };
  // The share is of his 40 targets (class 3: below 0.15 rarely short, above 0.85 short and
  // medium): 8 short ones are 0.2 however many passes the situational splits count again.
  for (const Case& c : {Case{3, 0, " Warning: Predictable Routes(Rarely Short) "},
                        Case{36, 0, " Warning: Predictable Routes(Short/Med). "}, Case{20, 0, ""},
                        Case{8, 0, ""}, Case{8, 10, ""}, Case{36, 10, " Warning: Predictable Routes(Short/Med). "}}) {
    SCOPED_TRACE(std::to_string(c.Short) + " short, " + std::to_string(c.Again) + " again");
    CardWorld world;
    Side& s = world.SideOf();
    s.ReceiverDepthClass[kWR] = 3;
    s.StatLines[2][kWR].Targets = 30;
    s.StatLines[3][kWR].Targets = 10;
    RushReceiveSplitsRecord& a = s.RushReceiveSplits[2][kWR];
    a = RushReceiveSplitsRecord{};
    a.SplitTargets[1] = static_cast<std::uint8_t>(c.Short);
    a.SplitTargets[3] = static_cast<std::uint8_t>(40 - c.Short);
    // Entries 7 and 8 repeat targets already booked by length. Were they counted, 8 short ones
    // would be 8 / 60 = 0.13 and raise a warning, and 36 would be 0.6 and lose theirs.
    a.SplitTargets[7] = static_cast<std::uint8_t>(c.Again);
    a.SplitTargets[8] = static_cast<std::uint8_t>(c.Again);
    s.RushReceiveSplits[3][kWR] = RushReceiveSplitsRecord{};
    s.PlayerExtras[kWR].Receiving = 7;
    s.PlayerRatings[kWR].ShortYardage = 2;
    s.PlayerRatings[kWR].Breakaway = 5;
    s.Players[kWR].RushingStyle.Set("E");
    s.PlayerUsage[kWR].RunningStyleMarker = 11;
    world.ShowPage(kWR, kPageRatings);
    const PlayerCardForm& card = *world.Card;
    EXPECT_EQ(card.PredictableRouteLabel.Visible, std::string(c.Warning) != "");
    // The caption is compared only while the label is shown. A case without a warning asks for a
    // hidden label and says nothing about its text.
    if (card.PredictableRouteLabel.Visible) {
      EXPECT_EQ(card.PredictableRouteLabel.Caption, c.Warning);
    }
    // The caption's lines are parted by a bare carriage return. Style E reads as End Runs.
    EXPECT_EQ(card.RunningPlayLabel.Caption, "End Runs\rShort: 2\rBreakaway: 5");
    // Class 3 gives three route letters, SML, where class 4 in the ratings panel gives SMLB.
    EXPECT_EQ(card.ReceivingPlayLabel.Caption, "Catch: 7\rRoutes: SML");
  }
}

}  // namespace
}  // namespace tf::test
