// The leader boards' tabs: for each display grid the hidden table and column it is ranked by,
// the columns shown, how many rows it takes and shows, the qualifiers its players must meet,
// where it stands on the frame and which leader pictures stand above it. Nothing is computed
// here beyond layout: every value comes from the hidden tables.

#include <span>

#include "leaders/LeaderBoards.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Positions computed from the frame's size are whole twips.
double Twips(double v) { return Round(v); }

// Column 0 of a hidden table holds the board player id as text.
long IdOf(const Table& t, long row) { return static_cast<long>(Val(t.Cell(row, 0))); }
// Accepts every row; it has the signature PictureRow expects for its two tests.
bool AnyRow(const Table&, long) { return true; }
// This test and the two below read a flag column of the hidden table, where 1 means qualified. The
// column numbers belong to different tables: 5 is used with the offense table, 3 and 4 with the
// special teams table.
bool PassQualified(const Table& t, long row) { return Val(t.Cell(row, 5)) == 1; }
bool KickReturnQualified(const Table& t, long row) { return Val(t.Cell(row, 3)) == 1; }
bool PuntReturnQualified(const Table& t, long row) { return Val(t.Cell(row, 4)) == 1; }

}  // namespace

// Loads the form's fields that describe the next grid. FillGrid takes no arguments, so each grid
// is prepared first and then filled, and a later Prepare overwrites these settings.
void LeaderBoardsForm::Prepare(int grid, BoardFamily family, long sortColumn, long topCount, long visibleRows,
                               std::initializer_list<long> shown, GridSort order) {
  GridIndex = grid;
  GridFamily = family;
  SortColumn = sortColumn;
  SortOrder = order;
  TopCount = topCount;
  VisibleRows = visibleRows;
  // The qualifiers are cleared for every grid, so a caller that needs one sets it after Prepare
  // and before FillGrid.
  NeedGameQualifier = NeedRushQualifier = NeedCatchQualifier = NeedPassQualifier = 0;
  // Columns run to 80 because the widest hidden table, special teams, has 81 counted from 0.
  for (int c = 1; c <= 80; ++c) ShowColumn[c] = 0;
  for (long c : shown) ShowColumn[static_cast<int>(c)] = 1;
}

// The title is the heading text of column 1, not a separate control.
void LeaderBoardsForm::SetTitle(int grid, const std::string& title) { Grid[grid].SetText(0, 1, title); }

// Stacks a slot's name, picture and team label downward, each top taken from the height of the one
// above. With top 100, a name 200 high and a picture 900 high, the picture starts at 300 and the
// team label at 1200. A slot out of range is ignored.
void LeaderBoardsForm::StackSlot(int slot, double x, double top) {
  if (slot < 1 || slot > kPictureSlots) return;
  SlotLabel& name = LeaderLabel[slot];
  Control& image = GridLeaderImage[slot];
  SlotLabel& team = TeamLabel[slot];
  name.Left = x;
  name.Top = top;
  image.Left = x;
  image.Top = name.Top + name.Height;
  team.Left = x;
  team.Top = image.Top + image.Height;
  LeaderShape[slot].Left = image.Left;
  LeaderShape[slot].Top = image.Top;
}

// Places up to `limit` leader pictures above a grid, using slots from slotBase + 1. It walks the
// source table in its present row order and relies on GridFamily from the last Prepare, so it
// follows that grid's FillGrid. `counts` decides whether a player takes a place, `shows` whether
// his picture is drawn.
void LeaderBoardsForm::PictureRow(int grid, double x0, int limit, int slotBase, bool (*counts)(const Table&, long),
                                  bool (*shows)(const Table&, long)) {
  const double frameWidth = LeaderFrame.Width;
  LayoutTop = TopMargin;
  PictureCount = 0;
  PictureLimit = limit;
  const Table& source = Source(GridFamily);
  for (long row = 1; row < source.Rows() && PictureCount < limit; ++row) {
    const long id = IdOf(source, row);
    // The range test comes first because it protects the PlayerShown lookup; players not marked
    // there take no place.
    if (id < 1 || id >= static_cast<long>(PlayerShown.size()) || PlayerShown[static_cast<std::size_t>(id)] != 1) continue;
    if (!counts(source, row)) continue;
    ++PictureCount;
    CurrentGridImagePPP = PictureCount + slotBase;
    if (CurrentGridImagePPP > kPictureSlots) break;
    PicturePlayerId = id;
    // DisplayLeaderImage has no arguments, so the slot number and player id are stored before it.
    // A player who fails `shows` still uses up his place and slot.
    if (shows == nullptr || shows(source, row)) DisplayLeaderImage();
    // Pictures are spaced by their width plus 0.4 percent of the frame. With width 1000 and frame
    // 10000 the third one starts 2080 right of x0.
    const double x = Twips(x0 + PictureWidth() * (PictureCount - 1) + 0.004 * frameWidth * (PictureCount - 1));
    StackSlot(CurrentGridImagePPP, x, LayoutTop);
    // The first picture anchors the grid, just below its team label: a label at 2000 and 300 high
    // puts the grid at 2330. If nobody takes a place, the grid is not moved here.
    if (PictureCount == 1) {
      const SlotLabel& team = TeamLabel[CurrentGridImagePPP];
      Grid[grid].Left = team.Left;
      Grid[grid].Top = Twips(team.Top + 1.1 * team.Height);
    }
  }
}

// A grid without data rows is hidden and not positioned. Visible is never set back to true here.
void LeaderBoardsForm::PlaceSingle(int grid, double left, double top) {
  GridControl& g = Grid[grid];
  if (DataRows(grid) < 1) {
    g.Visible = false;
    return;
  }
  g.Left = left;
  g.Top = top;
}

// ---- Passing, Rushing, Receiving ------------------------------------------------------------------

void LeaderBoardsForm::DisplayTabGrids() {
  // With only the heading row there is nobody to rank, so no grid is prepared.
  if (Source(BoardFamily::Offense).Rows() <= 1) return;
  const double f = LeaderFrame.Width;
  const double h = LeaderFrame.Height;
  const double photo = w_.league.PhotoHeightFactor;
  struct Single {
    // One single-statistic grid: its hidden column, then the four qualifiers in the order used by
    // the tables below.
    long Column;
    bool Game, Rush, Catch, Pass;
  };
  std::vector<Single> singles;
  std::string prefix;
  double left2 = f * 0.57, left3 = f * 0.78;
  long visibleFirst = 5;
  // The comparison is case-sensitive and any text besides Passing and Rushing ends in the
  // Receiving branch, so LeaderBoardTab must hold the caption as spelled here.
  if (LeaderBoardTab == "Passing") {
    Prepare(1, BoardFamily::Offense, 65, 100, 25, {1, 51, 52, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63, 64, 65});
    NeedPassQualifier = 1;
    SetTitle(1, "Passing");
    FillGrid();
    // The photo height factor scales the number of pictures, cut to a whole number: a factor of
    // 0.8 gives 6.4, so 6.
    PictureRow(1, LeftMargin, static_cast<int>(Int(8 * photo)), 0, PassQualified);
    prefix = "Passing - ";
    left2 = f * 0.575, left3 = f * 0.785;
    // List order decides the grid number: the first column goes to grid 2, the next to grid 3.
    // These fifteen fill grids 2 to 16, the range the custom report prints in threes.
    for (long c : {51L, 52L, 54L, 53L, 55L, 60L, 66L, 61L, 62L, 63L, 56L, 57L, 58L, 59L, 64L})
      singles.push_back({c, false, false, false, true});
  } else if (LeaderBoardTab == "Rushing") {
    Prepare(1, BoardFamily::Offense, 12, 100, 25, {1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    SetTitle(1, "Rushing");
    FillGrid();
    PictureRow(1, LeftMargin, static_cast<int>(Int(7 * photo)), 0, AnyRow);
    prefix = "Rushing - ";
    visibleFirst = 7;
    singles = {{11, false, false, false, false}, {20, false, false, false, false}, {13, true, true, false, false},
               {19, false, false, false, false}, {21, true, false, false, false}, {22, true, false, false, false},
               {14, true, true, false, false},  {15, false, false, false, false}, {16, false, false, false, false},
               {17, false, false, false, false}, {18, false, false, false, false}, {23, true, true, false, false},
               {24, true, true, false, false}};
  } else {
    Prepare(1, BoardFamily::Offense, 32, 100, 25, {1, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44});
    SetTitle(1, "Receiving");
    FillGrid();
    PictureRow(1, LeftMargin, static_cast<int>(Int(7 * photo)), 0, AnyRow);
    prefix = "Receiving - ";
    singles = {{36, false, false, false, false}, {42, false, false, false, false}, {37, true, false, true, false},
               {41, false, false, false, false}, {43, true, false, false, false}, {44, true, false, false, false},
               {33, false, false, false, false}, {34, false, false, false, false}, {38, false, false, false, false},
               {39, false, false, false, false}, {35, false, false, false, false}, {45, true, false, true, false},
               {40, false, false, false, false}, {47, true, false, true, false},  {46, true, false, true, false}};
  }
  const bool rushing = LeaderBoardTab == "Rushing";
  for (std::size_t i = 0; i < singles.size(); ++i) {
    const int n = static_cast<int>(i) + 2;
    const Single& s = singles[i];
    long visible = n <= 3 ? visibleFirst : 3;
    // Rushing gives its second row of grids five visible rows instead of three, and its first row
    // seven.
    if (rushing && (n == 4 || n == 5)) visible = 5;
    // Column 61 is the only one in this loop ranked with the lowest value first.
    Prepare(n, BoardFamily::Offense, s.Column, 50, visible, {s.Column},
            s.Column == 61 ? GridSort::GenericAscending : GridSort::GenericDescending);
    // These must follow Prepare, which has just cleared them.
    NeedGameQualifier = s.Game;
    NeedRushQualifier = s.Rush;
    NeedCatchQualifier = s.Catch;
    NeedPassQualifier = s.Pass;
    // The title takes its wording from the hidden table's own heading. Receiving columns 43, 44
    // and 45 use the shorter prefix "Rec - ".
    const std::string heading = Trim(Source(BoardFamily::Offense).Cell(0, s.Column));
    const bool shortPrefix = prefix == "Receiving - " && (s.Column == 43 || s.Column == 44 || s.Column == 45);
    SetTitle(n, (shortPrefix ? std::string("Rec - ") : prefix) + heading);
    FillGrid();
    GridControl& g = Grid[n];
    if (n <= 3) {
      g.Left = Twips(n == 2 ? left2 : left3);
      g.Top = TopMargin;
    } else {
      // Grid n hangs under grid n - 2, so even numbers form the left column and odd ones the
      // right. The upper grid must be filled and placed first, because its height sets this top.
      const GridControl& above = Grid[n - 2];
      g.Left = above.Left;
      g.Top = Twips(above.Top + above.Height + 0.01 * h);
    }
  }
}

// ---- Snapshot ----------------------------------------------------------------------------------------

void LeaderBoardsForm::SnapshotSingle(int grid, const char* title, BoardFamily family, long sortColumn,
                                      double colFactor, double rowFactor) {
  Prepare(grid, family, sortColumn, 100, 5, {sortColumn});
  SetTitle(grid, title);
  FillGrid();
  // An empty grid is hidden before the slot counter moves, so it uses no picture slot and the next
  // grid takes that number.
  if (DataRows(grid) < 1) {
    Grid[grid].Visible = false;
    return;
  }
  const double left = Twips(LeaderFrame.Width * colFactor);
  const double top = Twips(LeaderFrame.Height * rowFactor);
  ++CurrentGridImagePPP;
  // Row 1 is the leader, so this is read only after FillGrid and the check for data rows.
  PicturePlayerId = GridRowPlayer[grid][1];
  DisplayLeaderImage();
  StackSlot(CurrentGridImagePPP, left, top);
  // The index is held within the label array even when the counter has run past the last slot,
  // where StackSlot places nothing.
  const SlotLabel& label = LeaderLabel[CurrentGridImagePPP <= kPictureSlots ? CurrentGridImagePPP : kPictureSlots];
  // The grid stands to the right of the picture stack, level with the name: a label at 400 and
  // 1000 wide puts it at 1410.
  Grid[grid].Left = Twips(label.Left + 1.01 * label.Width);
  Grid[grid].Top = label.Top;
}

// Three main grids with four pictures each use slots 1 to 12; the nine small grids below add one
// leader picture apiece.
void LeaderBoardsForm::DisplaySnapShotGrids() {
  const double f = LeaderFrame.Width;
  Prepare(1, BoardFamily::Offense, 65, 100, 10, {51, 52, 54, 56, 60, 62, 65});
  NeedPassQualifier = 1;
  SetTitle(1, "Passing");
  FillGrid();
  PictureRow(1, LeftMargin, 4, 0, PassQualified);
  Prepare(2, BoardFamily::Offense, 12, 100, 10, {11, 12, 13, 19, 20});
  SetTitle(2, "Rushing");
  FillGrid();
  PictureRow(2, 0.38 * f, 4, 4, AnyRow);
  Prepare(3, BoardFamily::Offense, 32, 100, 10, {32, 36, 37, 41, 42});
  SetTitle(3, "Receiving");
  FillGrid();
  PictureRow(3, 0.69 * f, 4, 8, AnyRow);
  // Set by hand because a main grid may have placed fewer than four pictures. The small grids then
  // start at slot 13 and cannot reuse a slot above.
  CurrentGridImagePPP = 12;
  SnapshotSingle(4, "Total Yards", BoardFamily::Offense, 8, 0.04, 0.45);
  SnapshotSingle(5, "Pts - Kickers", BoardFamily::Special, 60, 0.04, 0.62);
  SnapshotSingle(6, "Pts - Non-Kick", BoardFamily::Special, 75, 0.04, 0.79);
  SnapshotSingle(7, "Interceptions", BoardFamily::Defense, 21, 0.365, 0.45);
  SnapshotSingle(8, "Sacks", BoardFamily::Defense, 12, 0.365, 0.62);
  SnapshotSingle(9, "Tackles", BoardFamily::Defense, 11, 0.365, 0.79);
  SnapshotSingle(10, "Kick Returns", BoardFamily::Special, 13, 0.69, 0.45);
  SnapshotSingle(11, "Punt Returns", BoardFamily::Special, 21, 0.69, 0.62);
  SnapshotSingle(12, "Punting", BoardFamily::Special, 54, 0.69, 0.79);
}

// ---- Defense, Returns, Kick/Punt, Misc: single-statistic grids at fixed places ----------------------


void LeaderBoardsForm::FillSingles(std::span<const BoardSinglePlace> places) {
  for (const BoardSinglePlace& p : places) {
    Prepare(p.Grid, p.Family, p.Column, 100, p.Visible, {p.Column});
    SetTitle(p.Grid, p.Title);
    FillGrid();
    // A margin is the position itself; a place computed from the frame is whole twips.
    const double left = p.Left == 0 ? LeftMargin : Twips((p.AfterMargin ? LeftMargin : 0) + p.Left * LeaderFrame.Width);
    // A Left or Top of 0 means the margin. Other values are fractions of the frame, with the left
    // margin added when AfterMargin is set: at width 10000 and margin 100, a Left of 0.22 gives
    // 2300 with it and 2200 without.
    PlaceSingle(p.Grid, left, p.Top == 0 ? TopMargin : Twips(p.Top * LeaderFrame.Height));
  }
}

// The three picture rows own slots 1 to 4, 5 to 8 and 9 to 12. Raising a limit without moving the
// next slot base would make two rows share slots.
void LeaderBoardsForm::DisplayDefenseGrids() {
  const double f = LeaderFrame.Width;
  Prepare(1, BoardFamily::Defense, 21, 100, 10, {1, 21, 22, 23, 24, 25});
  SetTitle(1, "Interceptions");
  FillGrid();
  PictureRow(1, LeftMargin, 4, 0, AnyRow);
  Prepare(2, BoardFamily::Defense, 12, 100, 10, {1, 12});
  SetTitle(2, "Sacks");
  FillGrid();
  PictureRow(2, 0.38 * f, 4, 4, AnyRow);
  Prepare(3, BoardFamily::Defense, 11, 100, 10, {1, 11});
  SetTitle(3, "Tackles");
  FillGrid();
  PictureRow(3, 0.69 * f, 4, 8, AnyRow);
  // Grid numbers, not screen heights, set the report order. The report prints 4 to 6, 7 to 9 and
  // so on side by side, so one screen column becomes one band.
  static const BoardSinglePlace kPlaces[] = {
      {4, "Int Return Yds", BoardFamily::Defense, 22, 0.022, 0.45},
      {5, "Int Return Lg", BoardFamily::Defense, 24, 0.022, 0.79},
      {6, "Int Return TDs", BoardFamily::Defense, 25, 0.022, 0.62},
      {7, "Sack Yards", BoardFamily::Defense, 13, 0.272, 0.45},
      {8, "Hurries", BoardFamily::Defense, 17, 0.272, 0.62},
      {9, "Deflections", BoardFamily::Defense, 16, 0.272, 0.79},
      {10, "Stuffs", BoardFamily::Defense, 14, 0.522, 0.45},
      {11, "Stuff Yards", BoardFamily::Defense, 15, 0.522, 0.62},
      {12, "Forced Fumbles", BoardFamily::Defense, 33, 0.522, 0.79},
      {13, "Tackles/G", BoardFamily::Defense, 31, 0.772, 0.45},
      {14, "Fmbl Recoveries", BoardFamily::Defense, 32, 0.772, 0.62},
      {15, "Blocked Kicks", BoardFamily::Defense, 35, 0.772, 0.79},
  };
  FillSingles(kPlaces);
}

// Kick returns fill the left half and punt returns the right. Grid 3 is not used; the small grids
// start at 4.
void LeaderBoardsForm::DisplayReturnsGrid() {
  const double f = LeaderFrame.Width;
  Prepare(1, BoardFamily::Special, 12, 100, 10, {1, 11, 12, 13, 14, 15});
  SetTitle(1, "Kick Returns");
  FillGrid();
  // The ranking counts every shown player, but only qualified returners get a picture. An
  // unqualified leader leaves his place without one instead of passing it to the next man.
  PictureRow(1, LeftMargin, 4, 0, AnyRow, KickReturnQualified);
  Prepare(2, BoardFamily::Special, 20, 100, 10, {1, 18, 19, 20, 21, 22, 23});
  SetTitle(2, "Punt Returns");
  FillGrid();
  PictureRow(2, 0.51 * f, 4, 4, AnyRow, PuntReturnQualified);
  static const BoardSinglePlace kPlaces[] = {
      {4, "Kick Returns", BoardFamily::Special, 11, 0, 0.45, true},
      {5, "Kick Return Yds", BoardFamily::Special, 12, 0, 0.79, true},
      {6, "Kick Return Avg", BoardFamily::Special, 13, 0, 0.62, true},
      {7, "Kick Return Lg", BoardFamily::Special, 14, 0.22, 0.45, true},
      {8, "Kick Return TDs", BoardFamily::Special, 15, 0.22, 0.62, true},
      {9, "Total Return Yds", BoardFamily::Special, 25, 0.22, 0.79, true},
      {10, "Punt Returns", BoardFamily::Special, 18, 0.51, 0.45},
      {11, "Punt Return Yds", BoardFamily::Special, 20, 0.51, 0.62},
      {12, "Punt Return Avg", BoardFamily::Special, 21, 0.51, 0.79},
      {13, "Punt Return Lg", BoardFamily::Special, 22, 0.73, 0.45},
      {14, "Punt Return TDs", BoardFamily::Special, 23, 0.73, 0.62},
  };
  FillSingles(kPlaces);
}

// Six pictures on each side use slots 1 to 6 and 7 to 12.
void LeaderBoardsForm::DisplayKickPuntGrids() {
  const double f = LeaderFrame.Width;
  Prepare(1, BoardFamily::Special, 41, 100, 10, {1, 30, 31, 32, 33, 34, 35, 36, 37, 39, 41});
  SetTitle(1, "Kicking");
  FillGrid();
  PictureRow(1, LeftMargin, 6, 0, AnyRow);
  Prepare(2, BoardFamily::Special, 54, 100, 10, {1, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54});
  SetTitle(2, "Punting");
  FillGrid();
  PictureRow(2, 0.51 * f, 6, 6, AnyRow);
  // The kicking grids are measured from the left margin. The punting grids start at 0.51 of the
  // frame, the same position as the punting pictures, so they line up beneath them.
  static const BoardSinglePlace kPlaces[] = {
      {4, "FGM", BoardFamily::Special, 34, 0, 0.45, true},
      {5, "FGA", BoardFamily::Special, 33, 0, 0.62, true},
      {6, "FG%", BoardFamily::Special, 35, 0, 0.79, true},
      {7, "FG 40+", BoardFamily::Special, 37, 0.22, 0.45, true},
      {8, "FG 50+", BoardFamily::Special, 39, 0.22, 0.62, true},
      {9, "FG Long", BoardFamily::Special, 36, 0.22, 0.79, true},
      {10, "Punts", BoardFamily::Special, 45, 0.51, 0.45},
      {11, "Punt Yds", BoardFamily::Special, 46, 0.51, 0.62},
      {12, "Punts Blocked", BoardFamily::Special, 49, 0.51, 0.79},
      {13, "Punting Net", BoardFamily::Special, 53, 0.73, 0.45},
      {14, "Punt Lg", BoardFamily::Special, 47, 0.73, 0.62},
  };
  FillSingles(kPlaces);
}

// This tab has no pictures, so its grids can start at the top margin. Grids 1 to 9 match the three
// bands the report prints; the last stands alone in its column and shows 35 rows instead of 10.
void LeaderBoardsForm::DisplayMiscGrids() {
  static const BoardSinglePlace kPlaces[] = {
      {1, "Fumbles", BoardFamily::Offense, 7, 0.05, 0, false, 10},
      {2, "Safeties", BoardFamily::Special, 73, 0.05, 0.6, false, 10},
      {3, "Two-Pointers", BoardFamily::Special, 74, 0.05, 0.3, false, 10},
      {4, "Penalties", BoardFamily::Misc, 7, 0.28, 0, false, 10},
      {5, "Penalty Yards", BoardFamily::Misc, 8, 0.28, 0.3, false, 10},
      {6, "Big Holes", BoardFamily::Misc, 4, 0.51, 0, false, 10},
      {7, "Bad Runs", BoardFamily::Misc, 5, 0.51, 0.3, false, 10},
      {8, "Sacks Allowed", BoardFamily::Misc, 6, 0.51, 0.6, false, 10},
      {9, "Game MVP", BoardFamily::Misc, 9, 0.74, 0, false, 35},
  };
  FillSingles(kPlaces);
}

// ---- Scoring and MVP ----------------------------------------------------------------------------------

void LeaderBoardsForm::DisplayScoringGrids() {
  // Six, three and three pictures use slots 1 to 6, 7 to 9 and 10 to 12. The kickers' grid is
  // ranked by column 41, as on the Kick/Punt tab.
  const double f = LeaderFrame.Width;
  Prepare(1, BoardFamily::Special, 75, 100, 30, {1, 65, 66, 67, 68, 69, 70, 73, 74, 75});
  SetTitle(1, "Scoring");
  FillGrid();
  PictureRow(1, LeftMargin, 6, 0, AnyRow);
  Prepare(2, BoardFamily::Special, 41, 100, 30, {1, 31, 34, 41});
  SetTitle(2, "Scoring - Kick");
  FillGrid();
  PictureRow(2, 0.45 * f, 3, 6, AnyRow);
  Prepare(3, BoardFamily::Special, 77, 100, 30, {1, 77});
  SetTitle(3, "Scoring - TOT");
  FillGrid();
  PictureRow(3, 0.74 * f, 3, 9, AnyRow);
}

// Each grid is ranked by a score already stored in its hidden table and shown as its last listed
// column. Column 1 is not shown, as on the Snapshot tab.
void LeaderBoardsForm::DisplayMvpGrid() {
  const double f = LeaderFrame.Width;
  Prepare(1, BoardFamily::Offense, 70, 100, 30, {9, 10, 31, 50, 70});
  SetTitle(1, "Offensive MVP");
  FillGrid();
  PictureRow(1, LeftMargin, 4, 0, AnyRow);
  Prepare(2, BoardFamily::Defense, 40, 100, 30, {11, 12, 21, 33, 40});
  SetTitle(2, "Defensive MVP");
  FillGrid();
  PictureRow(2, 0.35 * f, 4, 4, AnyRow);
  Prepare(3, BoardFamily::Special, 76, 100, 30, {25, 26, 31, 34, 76});
  SetTitle(3, "Special MVP");
  FillGrid();
  PictureRow(3, 0.655 * f, 4, 8, AnyRow);
}

}  // namespace tf
