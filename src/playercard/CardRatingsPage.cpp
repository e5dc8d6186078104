// The card's ratings page: the player's real-life figures against his era (100 the era's
// average), his ratings at each blocking and defensive position, and the closed-form estimates
// of his play results by running lane and pass length.

#include <algorithm>
#include <cmath>

#include "game/rosters/Lineups.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "support/Numbers.h"

namespace tf {
using namespace card;

namespace {

// Int(100 x P / E + 0.5) as a whole number.
std::string EraIndex(double p, double e) { return e == 0 ? std::string() : TrimStr(static_cast<long>(Int(100 * p / e + 0.5))); }

// A rating cut to two characters after two blanks ("7 ", "10"); "10+" above 10.
std::string TwoCharacters(long v) { return v > 10 ? std::string("10+") : Left(TrimStr(v) + "  ", 2); }

// One decimal and a trailing blank: 4.5 becomes "4.5 ".
std::string Average(double v) { return Format(v, "#0.0") + " "; }

}  // namespace

// ---- the era grid ---------------------------------------------------------------------------------

void PlayerCardForm::DisplayEraRatingsGrid() {
  World& world = w;
  Scratch& s = world.scratch;
  CardSlot = s.PlayerIndex;
  CardSide = s.LoopSide;
  CardGrid& grid = EraRatingsGrid;
  const int team = SideTeam(world, s.LoopSide);
  const TeamColours colours = ColoursOf(world, team);
  TintGrid(grid, IsTeamNumber(team), colours.Back, NAMELABEL.ForeColor);
  ResetGrid(grid, 11, 2);
  grid.FixedCols = 1;
  grid.ColWidth(0) = std::nearbyint(0.75 * grid.Width);
  grid.ColWidth(1) = std::nearbyint(0.23 * grid.Width);
  grid.SetText(0, 0, "Statistic");
  grid.SetText(0, 1, "100+");
  const StatLine& l = world.sides[s.LoopSide].StatLines[1][s.PlayerIndex];
  int season = SeasonOf(l);
  if (season < 1920 || season > 2100) season = 2019;
  const EraTables& era = world.era;
  const double A = l.PassAttempts, C = l.Completions;
  // One line of the grid. P is the player's figure and E the era's on the same scale; with Written
  // false the label appears and the value stays blank.
  struct Row {
    const char* Label;
    bool Written;
    double P;
    double E;
  };
  // Passing yards an attempt are rated against the era's yards a completion times its completion
  // share (its yards an attempt); yards a completion against the era's own figure.
  const double eraYardsPerCompletion = era.EraYardsPerCompletion[1][season];
  // An era with 12.0 yards a completion and 55% completions gives 12.0 x 55 / 100 = 6.6 yards an
  // attempt.
  const double eraYardsPerAttempt = eraYardsPerCompletion * era.EraCompletionPct[1][season] / 100;
  // All ten figures are computed before Written is looked at, so the divisions by a player's count
  // need their own tests for 0. The order fixes the grid's rows, and the loop below treats row 4
  // as interceptions, whose P stays 0 because the rate is worked out there.
  const std::array<Row, 10> rows = {{
      {"Rush Avg", l.RushAttempts > 0 && l.RushYards > 0, l.RushAttempts > 0 ? static_cast<double>(l.RushYards) / l.RushAttempts : 0,
       era.EraRushingAverage[1][season]},
      {"Rec Avg", l.Receptions != 0 && l.ReceivingYards > 0,
       l.Receptions != 0 ? static_cast<double>(l.ReceivingYards) / l.Receptions : 0, eraYardsPerCompletion},
      {"Pass Comp%", A > 0, A > 0 ? 100 * C / A : 0, era.EraCompletionPct[1][season]},
      {"Pass Int%", A > 0, 0, era.EraInterceptionPct[1][season]},
      {"Pass Yards/Att", A > 0, A > 0 ? l.PassingYards / A : 0, eraYardsPerAttempt},
      {"Pass Yards/Comp", C > 0, C > 0 ? l.PassingYards / C : 0, eraYardsPerCompletion},
      {"Kick Ret Avg", l.KickReturns != 0 && l.KickReturnYardage > 0,
       l.KickReturns != 0 ? static_cast<double>(l.KickReturnYardage) / l.KickReturns : 0, era.EraKickReturnAverage[1][season]},
      {"Punt Ret Avg", l.PuntReturns > 0 && l.PuntReturnYards > 0,
       l.PuntReturns > 0 ? static_cast<double>(l.PuntReturnYards) / l.PuntReturns : 0, era.EraPuntReturnAverage[1][season]},
      {"Punt Avg", l.Punts != 0 && l.PuntYardage > 0, l.Punts != 0 ? static_cast<double>(l.PuntYardage) / l.Punts : 0,
       era.EraPuntAverage[1][season]},
      {"Field Goal%", l.FieldGoalsAttempted != 0,
       l.FieldGoalsAttempted != 0 ? static_cast<double>(l.FieldGoalsMade) / l.FieldGoalsAttempted : 0, era.EraFieldGoalPct[1][season]},
  }};
  for (long r = 1; r <= 10; ++r) {
    const Row& row = rows[static_cast<std::size_t>(r - 1)];
    grid.SetText(r, 0, row.Label);
    if (!row.Written) continue;
    if (r == 4) {
      // Interceptions: fewer is better, the index inverted; none at all 999.
      const double rate = l.InterceptionsThrown / A;
      grid.SetText(r, 1, l.InterceptionsThrown == 0 ? std::string("999") : TrimStr(static_cast<long>(Int(row.E / rate + 0.5))));
    } else {
      grid.SetText(r, 1, EraIndex(row.P, row.E));
    }
  }
}

// ---- ratings by position ------------------------------------------------------------------------

void PlayerCardForm::DisplayOutOfPositionGrids() {
  World& world = w;
  Scratch& s = world.scratch;
  // The card's player is noted before the rating routines run, since these take their input from
  // the scratch and may leave other values there.
  CardSlot = s.PlayerIndex;
  CardSide = s.LoopSide;
  const int team = SideTeam(world, s.LoopSide);
  const TeamColours colours = ColoursOf(world, team);
  CardGrid& off = OutOfPositionOffenseGrid;
  CardGrid& def = OutOfPositionDefenseGrid;
  for (CardGrid* g : {&off, &def}) TintGrid(*g, IsTeamNumber(team), colours.Back, NAMELABEL.ForeColor);
  OutOfPositionPicture.Caption = "Ratings By Position";
  // The frame keeps clear of the usage grid beside the era frame, whose font grows with the
  // window while the frame keeps its size.
  OutOfPositionPicture.Left = std::max(OutOfPositionPicture.Left, STATgrid[12].Right() + 300);
  ResetGrid(off, 5, 4);
  ResetGrid(def, 7, 5);
  off.FixedCols = def.FixedCols = 1;
  for (long c = 0; c < 4; ++c) off.ColWidth(c) = std::nearbyint(0.24 * off.Width);
  for (long c = 0; c < 5; ++c) def.ColWidth(c) = std::nearbyint(0.195 * def.Width);
  const std::array<const char*, 4> offHead = {"Off", "Run", "Pass", " Tot"};
  const std::array<const char*, 5> defHead = {"Def", " Run", "Pass", "Sack", "  Tot"};
  for (long c = 0; c < 4; ++c) off.SetText(0, c, offHead[static_cast<std::size_t>(c)]);
  for (long c = 0; c < 5; ++c) def.SetText(0, c, defHead[static_cast<std::size_t>(c)]);
  struct Slot {
    const char* Label;
    int LineupSlot;
  };
  // The slot numbers belong to two separate numberings: 5 is TE here and OLB in the defensive
  // table, 8 is G here and CB there. The routine called decides which one applies.
  constexpr std::array<Slot, 4> kOffence = {{{"C", 9}, {"G", 8}, {"T", 7}, {"TE", 5}}};
  constexpr std::array<Slot, 6> kDefence = {{{"DE", 1}, {"DT", 3}, {"OLB", 5}, {"ILB", 6}, {"CB", 8}, {"S", 11}}};

  // 4. Blocking at centre, guard, tackle and tight end.
  const std::string offence = Trim(world.sides[s.LoopSide].Players[s.PlayerIndex].OffPosition.Get());
  // The position code has to be in the scratch before the ratings are computed.
  // DisplayPlayResultEstimates reads it from there as well, to pick its rushing rows.
  s.OffensePosition = PositionCodeOf(offence);
  const bool blocker = IsOneOf(offence, {"OL", "C", "G", "T", "C-G", "C-T", "G-T", "TE"});
  for (long r = 1; r <= 4; ++r) {
    const Slot& row = kOffence[static_cast<std::size_t>(r - 1)];
    off.SetText(r, 0, row.Label);
    // ComputeBlockerRatings is fed through the scratch, by slot, lineup number and position code.
    // Its answers are picked up there too, so they are copied out before the next round overwrites
    // them.
    s.LineupSlot = row.LineupSlot;
    s.LineupNo = 1;
    ComputeBlockerRatings(world);
    const long run = s.EffectiveRunRating, pass = s.EffectivePassRating;
    const double total = (run + pass) / 2.0;
    off.SetText(r, 1, TwoCharacters(run));
    off.SetText(r, 2, TwoCharacters(pass));
    off.SetText(r, 3, total > 10 ? std::string(" 10+ ") : Str(total).substr(1) + " ");
    // Players who are not blockers get dashes, but a plain "RB" keeps his tight end row. The
    // dashes go over values already written, so this test comes last.
    const bool dashed = offence.empty() || (!blocker && !(offence == "RB" && r == 4));
    if (dashed)
      for (long c = 1; c <= 3; ++c) off.SetText(r, c, kDashCell);
  }
  // 5. Defence at the six positions.
  const std::string defence = Trim(world.sides[s.LoopSide].Players[s.PlayerIndex].DefPosition.Get());
  s.DefensePosition = PositionCodeOf(defence);
  for (long r = 1; r <= 6; ++r) {
    const Slot& row = kDefence[static_cast<std::size_t>(r - 1)];
    def.SetText(r, 0, row.Label);
    s.LineupNo = 1;
    s.LineupSlot = row.LineupSlot;
    ComputeDefenderRatings(world);
    def.SetText(r, 4, s.EffectiveRating > 10 ? std::string(" 10+ ") : TrimStr(s.EffectiveRating) + " ");
    def.SetText(r, 1, TwoCharacters(s.EffectiveRunRating));
    def.SetText(r, 2, TwoCharacters(s.EffectivePassRating));
    def.SetText(r, 3, TwoCharacters(s.EffectivePassRush));
    // Without a defensive position the six rows are dashes; with one, the player is rated at all
    // six, his own or not.
    if (defence.empty())
      for (long c = 1; c <= 4; ++c) def.SetText(r, c, kDashCell);
  }
  // 6. The card's player again, whatever the rating routines changed.
  s.PlayerIndex = CardSlot;
  world.windows.SelectedPlayer = CardSlot;
  s.LoopSide = CardSide;
}

// The setting is stored before the grids are built again, so that the rating routines run with the
// new value in place. The rebuild takes its player from the scratch, which must still name the one
// on the card.
void PlayerCardForm::PlayingTiredCheck_Click(bool checked) {
  PlayingTiredCheck.Checked = checked;
  w.windows.PlayerCardPlayingTired = checked;
  DisplayOutOfPositionGrids();
}

// ---- play result estimates ----------------------------------------------------------------------

void PlayerCardForm::DisplayPlayResultEstimates() {
  World& world = w;
  Scratch& s = world.scratch;
  const Side& side = world.sides[s.LoopSide];
  const int slot = s.PlayerIndex;
  const PlayerRecord& p = side.Players[slot];
  const StatLine& l = side.StatLines[1][slot];
  const int depthClass = side.ReceiverDepthClass[slot];
  const PlayerRatingsRecord& rt = side.PlayerRatings[slot];
  const int catchRating = side.PlayerExtras[slot].Receiving;

  // 1. A receiver who runs the same routes.
  PredictableRouteLabel.Visible = false;
  const long targets = side.StatLines[2][slot].Targets + side.StatLines[3][slot].Targets;
  if (depthClass >= 3 && targets > 39) {
    // The share of his targets that were screens or short passes: against all his targets, not
    // the sum of the splits, which count third-down and fourth-quarter passes a second time.
    const RushReceiveSplitsRecord& a = side.RushReceiveSplits[2][slot];
    const RushReceiveSplitsRecord& b = side.RushReceiveSplits[3][slot];
    const double shortShare =
        static_cast<double>(a.SplitTargets[1] + a.SplitTargets[2] + b.SplitTargets[1] + b.SplitTargets[2]) / targets;
    // The lower limit falls as the route class rises: 0.15 at class 3, 0.08 at 4 and 0.01 at 5. At
    // class 4, 7 short targets of 100 give the warning and 9 do not.
    if (shortShare < 0.15 - 0.07 * (depthClass - 3)) {
      PredictableRouteLabel.Caption = " Warning: Predictable Routes(Rarely Short) ";
      PredictableRouteLabel.Visible = true;
    } else if (shortShare > 0.85) {
      PredictableRouteLabel.Caption = " Warning: Predictable Routes(Short/Med). ";
      PredictableRouteLabel.Visible = true;
    }
    PredictableRouteLabel.Width = static_cast<double>(PredictableRouteLabel.Caption.size()) * PredictableRouteLabel.FontSize * 11;
    PredictableRouteLabel.Left = PlayResultGrid[1].Left + PlayResultGrid[1].Width / 2 - PredictableRouteLabel.Width / 2;
    PredictableRouteLabel.Top = ReceivingPlayLabel.Bottom() + 10;
  }
  // 2. The summary labels.
  const std::string cr(1, '\r');
  RunningPlayLabel.Caption = RunningStyleText(p.RushingStyle.Get()) + cr + "Short:" + Str(static_cast<long>(rt.ShortYardage)) +
                             cr + "Breakaway:" + Str(static_cast<long>(rt.Breakaway));
  const std::string route =
      depthClass >= 1 && depthClass <= 5 ? world.program.RouteRangeCodes[depthClass] : std::string();
  ReceivingPlayLabel.Caption = "Catch: " + (catchRating > 10 ? std::string("10+") : TrimStr(catchRating)) + cr +
                               "Routes: " + route;
  // 3. Colours.
  const int team = SideTeam(world, s.LoopSide);
  const TeamColours colours = ColoursOf(world, team);
  for (CardGrid& g : PlayResultGrid) TintGrid(g, IsTeamNumber(team), colours.Back, NAMELABEL.ForeColor);
  for (CardGrid& g : PlayResultGrid) g.ForeColorFixed = NAMELABEL.ForeColor;
  // 4. The season and the carries a game.
  int y = SeasonOf(l);
  if (y < 1920 || y > 2050) y = 2016;
  // Carries a game, capped at 20. The 0.01 prevents a division by zero when no games are recorded,
  // in which case any carries at all reach the cap; 240 carries in 16 games come to 14.99.
  const double g = std::min(20.0, l.RushAttempts / (l.Games + 0.01));
  const std::array<std::array<const char*, 4>, 3> kHeads = {{{"Rushing", "      Avg", "", ""},
                                                            {"Receiving", "Comp%", "     Int%", "      Avg"},
                                                            {"Passing", "Comp%", "     Int%", "      Avg"}}};
  const std::array<const char*, 6> kLengths = {"Real", "Screen", "Short", "Medium", "Long", "Bomb"};
  for (int k = 0; k < 3; ++k) {
    CardGrid& grid = PlayResultGrid[static_cast<std::size_t>(k)];
    const long cols = k == 0 ? 2 : 4;
    const long rows = k == 0 ? 4 : 7;
    // The first column's width is read before the reset and set again after it, because the other
    // columns are later sized from it.
    const double first = grid.ColWidths.empty() ? 1200 : grid.ColWidths.front();
    ResetGrid(grid, rows, cols, 2);
    grid.FixedCols = 1;
    grid.ColWidth(0) = first;
    for (long c = 0; c < cols; ++c) grid.SetText(0, c, kHeads[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
    for (long r = 1; r < rows; ++r) {
      grid.SetText(r, 0, k == 0 ? std::array<const char*, 3>{"Real", "Inside", "Outside"}[static_cast<std::size_t>(r - 1)]
                                : kLengths[static_cast<std::size_t>(r - 1)]);
      for (long c = 1; c < cols; ++c) grid.SetText(r, c, kDashCell);
    }
  }
  // 5. Rushing by lane.
  if (l.RushAttempts >= 1) {
    const double a = static_cast<double>(l.RushYards) / l.RushAttempts;
    // The lanes start at 0.1 below and 0.2 above his average, and the style moves them by
    // workload. For 4.0 yards and g = 15, style "I" gives inside 3.9 + 0.4 = 4.3 and outside 4.2 -
    // 0.75 = 3.45; style "O" gives 3.9 - 0.5 = 3.4 and 4.2 + 0.275 = 4.475.
    double inside = a - 0.1, outside = a + 0.2;
    const std::string style = p.RushingStyle.Get();
    if (style == "I") {
      inside += 0.1 + 0.02 * g;
      outside -= 0.3 + 0.03 * (30 - g);
    } else if (style == "O") {
      inside -= 0.2 + 0.02 * (30 - g);
      outside += 0.05 + 0.015 * g;
    }
    CardGrid& grid = PlayResultGrid[0];
    grid.SetText(1, 1, Average(a));
    grid.SetText(2, 1, Average(inside));
    grid.SetText(3, 1, Average(outside));
    const std::string off2 = Left(s.OffensePosition.Text(), 2);
    // Tight ends and wide receivers of style "O", and style "Q" at any position, show no inside
    // estimate, and their plain average replaces the outside one.
    if ((style == "O" && (off2 == "TE" || off2 == "WR")) || style == "Q") {
      grid.SetText(2, 1, kDashCell);
      grid.SetText(3, 1, Average(a));
    }
  }
  const EraTables& era = world.era;
  // 6. Receiving by length.
  if (l.Receptions != 0) {
    const double c = catchRating;
    // A better catch rating lowers the interception factor: 5 gives 7 / 7 = 1, 2 gives 1.75 cut to
    // 1.5, and the floor of 0.5 applies above 12.
    const double e = std::min(7 / (c + 2), 1.5);
    // A point of catch rating above or below 5 is worth 1.5 points of completion: 8 in an era of
    // 58 gives 62.5.
    const double pct = era.EraCompletionPct[1][y] + (c - 5) * 1.5;
    const double i = era.EraInterceptionPct[1][y] * std::max(e, 0.5);
    const double E = era.EraYardsPerCompletion[1][y];
    const double v = static_cast<double>(l.ReceivingYards) / l.Receptions;
    const double medium = pct - (depthClass == 1 ? 6 : 0);
    // Short route classes lose completions on the deeper throws: long passes 12 points at class 1
    // and 6 at class 2, bombs 18, 12 and 6 at classes 1 to 3. Class 5 gains 3 on both.
    double longPct = pct * 0.77;
    if (depthClass == 1 || depthClass == 2) longPct -= 6.0 * (3 - depthClass);
    if (depthClass == 5) longPct += 3;
    double bomb = pct * 0.57;
    if (depthClass >= 1 && depthClass <= 3) bomb -= 6.0 * (4 - depthClass);
    if (depthClass == 5) bomb += 3;
    // Rows run from "Real" to "Bomb" as completion, interceptions and average. The average mixes
    // the era's yards with his own distance from a base, and his own weighs more as the throw gets
    // longer. With E = 12 and v = 15 the screen gives 7.2 + 0.7 = 7.9, the bomb 48 + 0 = 48. In
    // the first row the average is his real one, but the percentages are estimates.
    const std::array<std::array<double, 3>, 6> rows = {{{pct, i, v},
                                                       {pct * 1.15, std::max(i * 0.6, 0.5), std::max(0.6 * E + (v - 8) / 10, 3.0)},
                                                       {pct * 1.07, std::max(i * 0.85, 0.7), 0.7 * E + (v - 11) / 5},
                                                       {medium, std::max(i, 1.0), 1.15 * E + (v - 13) / 2.5},
                                                       {longPct, std::max(i * 1.5, 1.0), 1.87 * E + (v - 14) / 1.5},
                                                       {bomb, std::max(i * 2.1, 1.0), 4 * E + (v - 15) / 0.9}}};
    CardGrid& grid = PlayResultGrid[1];
    for (long r = 1; r <= 6; ++r) {
      const auto& row = rows[static_cast<std::size_t>(r - 1)];
      grid.SetText(r, 1, OneDecimal(row[0]));
      grid.SetText(r, 2, OneDecimal(row[1]));
      grid.SetText(r, 3, Average(row[2]));
    }
  }
  // 7. Passing by length.
  if (l.PassAttempts != 0) {
    const double pct = static_cast<double>(l.Completions) / l.PassAttempts * 100;
    const double i = static_cast<double>(l.InterceptionsThrown) / l.PassAttempts * 100;
    const double v = l.Completions == 0 ? 0.0 : static_cast<double>(l.PassingYards) / l.Completions;
    // The factors for each length are those of the receiving table, applied here to his own
    // figures: 60%, 3% and 12 yards give 69%, 1.8% and 7.2 on a screen, 34.2%, 6.3% and 48 on a
    // bomb. The floors mean that a passer without interceptions still shows 0.5% or more on the
    // estimated rows.
    const std::array<std::array<double, 3>, 6> rows = {{{pct, i, v},
                                                       {pct * 1.15, std::max(i * 0.6, 0.5), std::max(0.6 * v, 3.0)},
                                                       {pct * 1.07, std::max(i * 0.85, 0.7), 0.7 * v},
                                                       {pct, std::max(i, 1.0), 1.15 * v},
                                                       {pct * 0.77, std::max(i * 1.5, 1.0), 1.87 * v},
                                                       {pct * 0.57, std::max(i * 2.1, 1.0), 4 * v}}};
    CardGrid& grid = PlayResultGrid[2];
    for (long r = 1; r <= 6; ++r) {
      const auto& row = rows[static_cast<std::size_t>(r - 1)];
      grid.SetText(r, 1, OneDecimal(row[0]));
      grid.SetText(r, 2, OneDecimal(row[1]));
      grid.SetText(r, 3, Average(row[2]));
    }
  }
  // 8. Sizes.
  for (CardGrid& grid : PlayResultGrid) {
    const double first = grid.ColWidth(0);
    double width = first;
    // The assignment inside the sum also sets the column to 0.71 of the first, so the grid's width
    // is found while its columns are sized.
    for (long c = 1; c < grid.Cols(); ++c) width += grid.ColWidth(c) = std::nearbyint(0.71 * first);
    grid.Width = width + 0.06 * first;
    double height = 0;
    for (long r = 0; r < grid.Rows(); ++r) height += grid.RowHeight(r);
    grid.Height = height + 60;
  }
  // 9. The summaries under their grids.
  for (auto [label, grid] : {std::pair<Control*, CardGrid*>{&RunningPlayLabel, &PlayResultGrid[0]},
                             std::pair<Control*, CardGrid*>{&ReceivingPlayLabel, &PlayResultGrid[1]}}) {
    // Centring and the distance below need the final width and height from the step before.
    label->Left = grid->Left + grid->Width / 2 - label->Width / 2;
    label->Top = grid->Bottom() + 20;
  }
}

}  // namespace tf
