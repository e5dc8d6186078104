// The scoreboard's ball icon beside the lineups, and the inset grids over the field.

#include "game/gamescreen/window/InsetGrids.h"

#include <algorithm>
#include <cmath>

#include "game/gamescreen/window/FieldSceneCommon.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

using namespace field;

namespace {

// Moves the scoreboard's ball icon, and sizes, fills and places the four inset grids.
// SizeInsetGrids has to run first, since the lineup grids' columns and heights are worked out from
// the widths and row heights it sets. DisplayInsetLineupGrid loads one player at a time into the
// shared Scratch, runs the rating procedures on it and writes his row. Only with the calling panel
// shown does it place the lineup grids and go on to DisplayTiredPlayerGrids, which lines its own
// grids up with them. Grids 1 and 2 follow defence and offence but 3 and 4 follow sides 1 and 2,
// so placing them converts between the two orders.
bool IsBlockerCode(const std::string& code) { return InSet(code, {"C", "T", "G", "C-G", "G-T", "OL", "C-T"}); }

// 10 itself still prints as "10"; 11 is the first value shown as "10+".
std::string TenPlus(long value) { return value > 10 ? "10+" : std::to_string(value); }

// A team's name on a grid: the city, trimmed; a leading season year and "(A)" or "(N)" at its
// end dropped where `lineup`.
std::string InsetTeamName(const World& w, int side, bool lineup) {
  // The cut to 15 characters comes first, so the tests below see only that part. With `lineup`,
  // "1985 Miami (A)" loses its five leading characters (year and blank), then the suffix, and
  // leaves "Miami".
  std::string name = Trim(Left(w.sides[side].SideTeamHeader.City.Get(), 15));
  if (!lineup) return name;
  if (Val(name) > 1000) name = Trim(Mid(name, 6));
  if (name.size() >= 3 && (name.ends_with("(A)") || name.ends_with("(N)"))) name = Trim(name.substr(0, name.size() - 3));
  return name;
}

bool MarkedOut(const World& w, int side, int player) {
  return w.sides[side].StatLines[3][player].InjuryMark.Get() != 0;
}

// The fixed cells and the area behind the cells take the team's two colours the other way round
// from the body, which sets the header row off from the names.
void LineupColours(const World& w, int side, GridControl& g) {
  const TeamMiscRecord& m = Misc(w, side);
  g.ForeColorFixed = m.HomeBackColor.Get();
  g.BackColorFixed = m.HomeForeColor.Get();
  g.BackColorBkg = m.HomeForeColor.Get();
  g.BackColor = m.HomeBackColor.Get();
  g.ForeColor = m.HomeForeColor.Get();
}

// The inputs the rating procedures read for a player in a lineup slot.
void RatingInputs(Scratch& sc, int side, int slot, int formation, int player, int team) {
  // The position code is not set here: the caller must store DefensePosition or OffensePosition
  // itself before it runs a rating procedure.
  sc.LoopSide = side;
  sc.LineupSlot = slot;
  sc.LineupNo = formation;
  sc.LineupLoopIndex = formation;
  sc.PlayerIndex = player;
  sc.TeamNumber = team;
}

std::string EnergyMark(const World& w, int side, int player) {
  // 99.5 is where rounding would reach 100, so a rested player gets no mark and "(100)" is never
  // printed: 99.4 gives "(99)", 87.5 gives "(88)".
  const double energy = w.play.Energy[side][player];
  if (energy >= 99.5) return {};
  return "(" + std::to_string(std::lround(std::floor(energy + 0.5))) + ")";
}

}  // namespace

void PlacePossessionBall(const World& w, ScoreboardView& v) {
  const int side = w.play.OffenseSide;
  if (side != 1 && side != 2) return;
  // Side 1 looks up label 21, side 2 label 22. Without that label the icon stays where it was; its
  // visibility is not touched in either case.
  const auto label = v.Labels.find(side + 20);
  if (label == v.Labels.end()) return;
  Control& ball = v.PossessionBall;
  ball.Left = label->second.Left - ball.Width - 10;
  ball.Top = label->second.Top + 10;
}

void SizeInsetGrids(InsetGridsView& v, double windowWidth, double heightFactor) {
  for (int g = 1; g <= 4; ++g) {
    GridControl& grid = v.InsetLineupGrid[g];
    grid.FontSize = 7 * heightFactor;
    // The number of rows is kept and only their height is replaced, 230 twips at a factor of 1.
    grid.RowHeights.assign(grid.RowHeights.size(), std::nearbyint(230 * heightFactor));
    grid.Width = g <= 2 ? std::nearbyint(0.16 * windowWidth) : std::nearbyint(0.1 * windowWidth);
  }
}

void DisplayInsetLineupGrid(World& w, InsetGridsView& v, const InsetFrame& f) {
  const PlayState& p = w.play;
  const LongCode s = w.game.GameSituation;
  // This return and the two range checks leave the grids as they last stood; only the kicking
  // situations further down hide them. The formation ranges matter because both numbers index the
  // lineup arrays.
  if (w.narration.PlayShowBusy == 1 || w.game.SkipGameDisplay == "Y") return;
  if ((p.OffenseSide != 1 && p.OffenseSide != 2) || (p.DefenseSide != 1 && p.DefenseSide != 2)) return;
  if (p.OffensiveFormation < 1 || p.OffensiveFormation > 13 || p.DefensiveFormation < 1 || p.DefensiveFormation > 16) return;
  if (IsOneOf(s, "GAMESTART-1", "GAMESTART-2", "COINTOSS")) return;
  if (IsOneOf(s, "KICKOFF", "KICKRETURN", "PUNTRETURN", "FIELDGOAL", "FIELDGOALDEFENSE", "PUNT", "KICKRETURN-2",
              "EXTRAPOINT", "PUNTRETURN-2")) {
    for (int g = 1; g <= 4; ++g) v.InsetLineupGrid[g].Visible = false;
    return;
  }
  const int offence = p.OffenseSide;
  const int defence = p.DefenseSide;
  const int oIndex = OffenseIndex(w);
  const int dIndex = DefenseIndex(w);
  const SetupRecord& setup = w.program.BBsetup;
  const int inset = f.Vertical ? setup.InsetLineupsVertical : setup.InsetLineupsHorizontal;
  // Setting 2 puts UniformText in the rating column. The fit checks still have to run then,
  // because the star after a name depends on them.
  const bool uniforms = inset == 2;
  const bool hide = w.league.LeagueRules.HideRealStats != 0;
  const FormationTables& t = w.program.Formations;

  for (int g = 1; g <= 2; ++g) {
    GridControl& grid = v.InsetLineupGrid[g];
    const int side = g == 1 ? defence : offence;
    LineupColours(w, side, grid);
    grid.SetCols(4);
    grid.SetRows(12);
    grid.Clear();
    // Shares of the grid's width for position, name and rating; the fourth column has no width and
    // so stays out of sight.
    const double widths[4] = {0.22, 0.6, 0.19, 0};
    for (long c = 0; c < 4; ++c) grid.ColWidth(c) = std::nearbyint(grid.Width * widths[c]);
    grid.Height = 13.5 * grid.RowHeight(0);
    grid.SetText(0, 1, InsetTeamName(w, side, true));
  }

  RatingScratch keep(w);
  Scratch& sc = w.scratch;
  GridControl& dGrid = v.InsetLineupGrid[1];
  const Side& d = w.sides[defence];
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = d.DefenseLineups[p.DefensiveFormation][slot];
    // The position is written before the roster check, so a slot without a player still shows what
    // it is for.
    dGrid.SetText(slot, 0, slot == p.FreeSafetyLineupSlot ? "FS" : t.DefenseSlotPositions[dIndex][slot].Str());
    if (!IsRoster(player)) continue;
    RatingInputs(sc, defence, slot, p.DefensiveFormation, player, d.SideTeamNumber);
    sc.DefensePosition = PositionCodeOf(DefCode(w, defence, player));
    ComputeDefenderRatings(w);
    // Rounded down before the comparison: 7.9 shows "7", 10.9 shows "10", and "10+" needs a full
    // 11.
    std::string rating = TenPlus(std::lround(std::floor(static_cast<double>(sc.EffectiveRating))));
    if (uniforms) rating = UniformText(w, defence, player);
    std::string name = Surname(w, defence, player);
    if (w.play.PlaysOut[defence][player] > 0 || sc.SlotFits == "N") name += "*";
    dGrid.SetText(slot, 1, name + EnergyMark(w, defence, player));
    dGrid.SetText(slot, 2, rating);
  }
  GridControl& oGrid = v.InsetLineupGrid[2];
  const Side& o = w.sides[offence];
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = o.OffenseLineups[p.OffensiveFormation][slot];
    const std::string position = t.OffenseSlotPositions[oIndex][slot].Str();
    oGrid.SetText(slot, 0, position);
    if (!IsRoster(player)) continue;
    RatingInputs(sc, offence, slot, p.OffensiveFormation, player, o.SideTeamNumber);
    sc.OffensePosition = PositionCodeOf(OffCode(w, offence, player));
    CheckOffensiveSlotFit(w);
    // Copied at once, because `blocking` may run another procedure on the same scratch before the
    // star is decided.
    const std::string fits = sc.SlotFits;
    // Works on whatever slot RatingInputs loaded last, so it may only be called within that slot's
    // turn. Run 7 and pass 8 average 7.5 and give 7.
    auto blocking = [&] {
      ComputeBlockerRatings(w);
      return std::lround(std::floor((static_cast<double>(sc.EffectiveRunRating) + static_cast<double>(sc.EffectivePassRating)) / 2));
    };
    std::string rating;
    // Slots 1 to 5 show receiving, except a blocker lined up at TE, who shows his blocking capped
    // at 10 ("10-Bk" for a 12). Slots 7 to 11 show blocking, and slot 6 stays blank unless
    // uniforms are shown.
    if (slot <= 5) {
      if (position == "TE" && IsBlockerCode(sc.OffensePosition.Str())) {
        rating = std::to_string(std::min(blocking(), 10L)) + "-Bk";
      } else if (!hide) {
        rating = TenPlus(o.PlayerExtras[player].Receiving.Get());
      }
    } else if (slot >= 7) {
      rating = TenPlus(blocking());
    }
    std::string name = Surname(w, offence, player);
    if (w.play.PlaysOut[offence][player] > 0 || fits == "N") name += "*";
    if (uniforms) rating = UniformText(w, offence, player);
    oGrid.SetText(slot, 1, name + EnergyMark(w, offence, player));
    oGrid.SetText(slot, 2, rating);
  }

  // Without the panel the rows are refreshed, but the grids keep their place and visibility, and
  // the tired players' grids are not redrawn.
  if (!f.CallingPanelShown) return;
  for (int g = 1; g <= 2; ++g) {
    GridControl& grid = v.InsetLineupGrid[g];
    grid.ColAlignment[2] = TextAlign::Left;
  }
  // Side 1 stays on the left whoever has the ball, so the grid is chosen by which side defends.
  GridControl& one = v.InsetLineupGrid[defence == 1 ? 1 : 2];  // the visitors' grid
  GridControl& two = v.InsetLineupGrid[defence == 1 ? 2 : 1];
  if (!f.Vertical) {
    one.Top = two.Top = f.FieldPicture.Top;
    one.Left = f.ScoreboardLeft;
    two.Left = f.WindowWidth - v.InsetLineupGrid[2].Width - f.ScoreboardLeft;
    v.LayoutTop = f.FieldPicture.Top;
  } else {
    // On a 12000 twip window the grids go to the field's top edge while the ball is above 4800,
    // otherwise to its bottom edge.
    const double top = f.BallTop < 0.4 * f.WindowHeight ? f.FieldPicture.Top
                                                        : f.FieldPicture.Top + f.FieldPicture.Height - v.InsetLineupGrid[1].Height;
    one.Top = two.Top = top;
    v.LayoutTop = top;
    one.Left = f.FieldPicture.Left;
    two.Left = f.FieldPicture.Width - v.InsetLineupGrid[1].Width;
  }
  one.Visible = two.Visible = true;
  // Comes last because the tired players' grids read the position and height just given to the
  // lineup grids.
  DisplayTiredPlayerGrids(w, v, f);
}

void DisplayTiredPlayerGrids(const World& w, InsetGridsView& v, const InsetFrame& f) {
  const LongCode s = w.game.GameSituation;
  const SetupRecord& setup = w.program.BBsetup;
  if (IsOneOf(s, "PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNTRETURN-2", "FIELDGOAL",
              "FIELDGOALRETURN") ||
      setup.MeterDisplay == 0) {
    v.InsetLineupGrid[3].Visible = false;
    v.InsetLineupGrid[4].Visible = false;
    return;
  }
  // A MeterDisplay of 20 gives 81, and the test below then lists players under 80.5, those whose
  // rounded energy is 80 or less. Zero has already switched the grids off above.
  const double threshold = 101 - static_cast<double>(setup.MeterDisplay);
  const int inset = f.Vertical ? setup.InsetLineupsVertical : setup.InsetLineupsHorizontal;
  for (int side = 1; side <= 2; ++side) {
    GridControl& g = v.InsetLineupGrid[side + 2];
    const Side& d = w.sides[side];
    g.Visible = false;
    // Drops the names of the previous call and keeps one row for the team name.
    g.SetRows(1);
    g.SetCols(3);
    g.Clear();
    g.VerticalScrollBar = true;
    g.Width = std::nearbyint(0.1 * f.WindowWidth);
    g.ColWidth(0) = std::nearbyint(0.55 * g.Width);
    g.ColWidth(1) = std::nearbyint(0.3 * g.Width);
    g.ColWidth(2) = 0;
    g.SetText(0, 0, InsetTeamName(w, side, false));
    const TeamMiscRecord& m = Misc(w, side);
    g.ForeColor = m.RoadForeColor.Get();
    g.BackColor = m.RoadBackColor.Get();
    g.ForeColorFixed = m.RoadBackColor.Get();
    g.BackColorFixed = m.RoadForeColor.Get();
    g.BackColorBkg = m.RoadBackColor.Get();
    for (int player = 1; player <= kPlayersPerTeam; ++player) {
      if (d.Players[player].PlayerTeam != d.SideTeamNumber) continue;
      // A player already sitting out or hurt is left off, so the list holds only tired men who can
      // still play.
      if (w.play.PlaysOut[side][player] != 0 || d.Players[player].InjuryGames.Get() != 0 || MarkedOut(w, side, player)) continue;
      const double energy = w.play.Energy[side][player];
      if (energy >= threshold - 0.5) continue;
      const long row = g.Cells.AddRow();
      // The row was added to Cells directly, so the list of heights has to be extended here to
      // match.
      g.RowHeights.resize(static_cast<std::size_t>(g.Rows()), g.RowHeights.front());
      g.SetText(row, 0, Surname(w, side, player));
      g.SetText(row, 1, std::to_string(std::lround(std::floor(energy + 0.5))) + "%");
    }
    const double rowHeight = g.RowHeight(0);
    // Between 3.5 and 5.5 rows high: at 230 twips a row, two rows give 905 and nine give 1365,
    // with the rest reached by the scroll bar.
    g.Height = std::nearbyint(std::clamp(static_cast<double>(g.Rows()), 3.5, 5.5) * rowHeight) + 100;
    if (!f.Vertical) {
      g.Top = inset != 0 ? v.InsetLineupGrid[1].Top + v.InsetLineupGrid[1].Height + 30 : f.FieldPicture.Top;
      if (inset == 0) {
        g.Left = side == 1 ? 100 : f.FieldPicture.Width - g.Width - 100;
      } else {
        // Under the team's own lineup: grid 2 if it has the ball, grid 1 if it defends.
        g.Left = v.InsetLineupGrid[side == w.play.OffenseSide ? 2 : 1].Left;
      }
    } else {
      const double middle = f.FieldPicture.Left + f.FieldPicture.Width / 2;
      g.Left = side == 2 ? middle + 100 : middle - v.InsetLineupGrid[1].Width - 100;
      g.Top = setup.InsetLineupsVertical == 2 ? v.LayoutTop : f.FieldPicture.Top;
    }
    g.Col = 1;
    g.Sort(GridSort::GenericAscending);
    // A grid with nothing but its header row stays hidden.
    g.Visible = g.Rows() > 1;
  }
}

}  // namespace tf
