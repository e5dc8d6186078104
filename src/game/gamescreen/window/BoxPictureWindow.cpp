// The box picture: title and logos, then the passing and the rushing grids of both sides.

#include "game/gamescreen/window/BoxPictureWindow.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/PasserRating.h"
#include "game/gamescreen/window/InGameDialogForms.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Sort.h"

namespace tf {

namespace {

// SetUpSection takes the grid's column count from this array's length, so the nine cells
// FillPassing writes must keep the same number and order. The blanks inside the captions are part
// of the text shown.
constexpr std::array<const char*, 9> kPassingCaptions{"Passing", "  Att", " Cmp", "  Yds", "   25",
                                                      "  Int",   "  TD",  "  Sk",  "Rate"};
// Column 2, the yards, is also the column FillRushing sorts on; moving it here means changing that
// index and the order of the cells there.
constexpr std::array<const char*, 8> kRushingCaptions{"Rushing", "   Att", "  Yds", "  Avg",
                                                      "   FD",   "    10", "   Lg", "   TD"};
constexpr double kGridFontSize = 10;
constexpr double kTitleFontSize = 14;
constexpr double kNicknameFontSize = 12;

// Keeps the number inside the league tables, so a side with team number 0 reads entry 1 instead of
// running off the array. OfTheClub compares with the unclamped number.
int BoxTeam(const World& w, int side) { return std::clamp(w.sides[side].SideTeamNumber, 1, static_cast<int>(kTransferSlot)); }

std::string BoxCity(const World& w, int side) { return w.league.CityNames[BoxTeam(w, side)]; }

const TeamMiscRecord& BoxTeamMisc(const World& w, int side) { return w.league.TeamMisc[BoxTeam(w, side)]; }

// A line's height at a font size, twips.
double LineHeight(double points) { return points * 25; }

// A section's caption row and its player grid: columns, widths (the first column font size x
// 225 twips, the others font size x 60), the caption row in the club's colours.
template <std::size_t N>
void SetUpSection(GridControl& header, GridControl& grid, const std::array<const char*, N>& captions, long fore,
                  long back) {
  const long cols = static_cast<long>(N);
  header.Cells = Table(1, cols, 1);
  header.ColWidths.assign(N, 0);
  header.ColAlignment.assign(N, TextAlign::Left);
  header.RowHeights.assign(1, BoxPictureForm::kRowHeight);
  header.BackColorFixed = back;
  header.ForeColorFixed = fore;
  double width = 0;
  for (long c = 0; c < cols; ++c) {
    header.SetText(0, c, captions[static_cast<std::size_t>(c)]);
    // Widths follow the font size, which has to be set before this runs. At size 10 the first
    // column is 2250 twips and the others 600, so passing is 2250 + 8 x 600 = 7050 wide and
    // rushing 2250 + 7 x 600 = 6450.
    header.ColWidth(c) = header.FontSize * (c == 0 ? 225 : 60);
    width += header.ColWidth(c);
  }
  header.Width = width;
  header.Height = BoxPictureForm::kRowHeight;
  // One row for each roster slot, in a new table, so a second activation does not keep the rows of
  // the previous one.
  grid.Cells = Table(kPlayersPerTeam, cols, 0);
  grid.ColWidths = header.ColWidths;
  grid.ColAlignment = header.ColAlignment;
  // Rows start with no height and so take up no room; the fill methods give a height only to the
  // rows they write.
  grid.RowHeights.assign(kPlayersPerTeam, 0);
  grid.Width = width;
}

// The players of a side's club (his team number is the side's team) in roster order.
bool OfTheClub(const World& w, int side, int slot) {
  // Slots whose player carries another team number are left out of both grids, whatever their
  // statistics.
  return w.sides[side].Players[slot].PlayerTeam.Get() == w.sides[side].SideTeamNumber;
}

// Sorts a grid's rows, with their heights, on one column, largest first (the grid's generic
// order: numbers by value, empty cells last, equal cells in their order).
void SortRowsDescending(GridControl& grid, long col) {
  // Entry r of the resulting order is the old row that belongs at place r, so the loop below reads
  // from order[r] and writes to r.
  std::vector<std::string> keys;
  for (long r = 0; r < grid.Rows(); ++r) keys.push_back(grid.TextMatrix(r, col));
  const std::vector<std::size_t> order = GenericSortOrder(keys, SortOrder::Descending);
  // Rows are written into a copy because the original still has to be read: moving them in place
  // would overwrite rows not yet taken. Only cells and heights are copied back.
  GridControl sorted = grid;
  for (std::size_t r = 0; r < order.size(); ++r) {
    for (long c = 0; c < grid.Cols(); ++c) sorted.SetText(static_cast<long>(r), c, grid.TextMatrix(static_cast<long>(order[r]), c));
    sorted.RowHeights[r] = grid.RowHeights[order[r]];
  }
  grid.Cells = sorted.Cells;
  grid.RowHeights = sorted.RowHeights;
}

// The player grid under its caption row: as high as its filled rows, at the caption's left.
void ShowSection(GridControl& header, GridControl& grid, int filled, double top) {
  // Three filled rows of 300 twips make a grid 900 high. With none the height is 0, and the
  // caption row still shows alone.
  grid.Height = filled * header.RowHeights[0];
  grid.Left = header.Left;
  grid.Top = top;
  header.Visible = grid.Visible = true;
}

}  // namespace

BoxPictureForm::BoxPictureForm(World& w) : w_(w) {
  // A rough estimate of 11 twips per character and point, 12 in bold: ten bold characters at size
  // 14 come to 1680 twips. A skin's own measure has to be in place before Form_Activate, which
  // sizes the title and nicknames with it.
  MeasureText = [](const std::string& text, double points, bool bold) {
    return static_cast<double>(text.size()) * points * (bold ? 12.0 : 11.0);
  };
}

// Sets the window's size, from which Form_Activate derives the whole layout, so this has to run
// first.
void BoxPictureForm::Form_Load() {
  Width = 0.7 * ScreenWidthTwips(w_);
  Height = 0.9 * ScreenHeightTwips(w_);
  BoxPicture.BackColor = kWhite;
  BackColor = BoxPicture.BackColor;
  ExitCommand.Caption = "Exit";
  ExitCommand.Left = ExitCommand.Top = -9999;
  ExitCommand.Visible = false;
  // Hides every element; activation later shows just those in use, 1 and 12 for passing, 2 and 13
  // for rushing.
  for (int i = 1; i <= 20; ++i) {
    HeaderGrid[i].Visible = Grid[i].Visible = false;
  }
  for (int s = 1; s <= 2; ++s) {
    NicknameLabel[s].Visible = false;
    LogoImage[s].Visible = false;
  }
}

void BoxPictureForm::VScroll_Change(int value) {
  ScrollValue = value;
  // The picture moves up by a share of its own height: value 25 on a picture 8000 twips high gives
  // a top of -2000, and 0 brings it back to the start.
  BoxPicture.Top = -(static_cast<double>(value) / 100) * BoxPicture.Height;
}

// Rebuilds the whole picture from the two sides, so it can run again after they change. The order
// of the steps matters: the font sizes come before the column widths, the title before the
// nicknames hung under its line, and the passing grids before the rushing sections placed below
// them.
void BoxPictureForm::Form_Activate() {
  World& w = w_;
  Visible = true;
  // 1. The picture fills the window beside the scroll bar.
  ScrollFocused = true;
  BoxPicture.Left = BoxPicture.Top = 0;
  BoxPicture.Width = Width - kScrollBarWidth;
  BoxPicture.Height = Height;
  VScroll.Left = Width - kScrollBarWidth;
  VScroll.Top = 0;
  VScroll.Width = kScrollBarWidth;
  VScroll.Height = Height - 350;
  // 2. The window's caption.
  Caption = " " + BoxCity(w, 1) + Str(w.game.Score[1]) + " " + BoxCity(w, 2) + Str(w.game.Score[2]);
  // 3. The grids' font.
  for (int i = 1; i <= 20; ++i) {
    HeaderGrid[i].FontSize = kGridFontSize;
    Grid[i].FontSize = HeaderGrid[i].FontSize;
  }
  // 4.-5. Logos and title.
  PlaceTitle();
  // 6.-7. The two columns and the clubs' nicknames.
  const double pictureWidth = BoxPicture.Width;
  // Each club gets half of the picture less one bar width. For a picture 10255 twips wide a column
  // is 5000, with centres at 2500 and 5127.5 + 2500 - 255 = 7372.5. Element 0 of the centres is
  // filler, so that the side number can serve as index.
  const double column = (pictureWidth - kScrollBarWidth) / 2;
  const std::array<double, 3> centre{0, column / 2, pictureWidth / 2 + column / 2 - kScrollBarWidth};
  double top = HeaderSpaceLine.Top + 200;
  for (int s = 1; s <= 2; ++s) {
    Control& nick = NicknameLabel[s];
    const TeamMiscRecord& misc = BoxTeamMisc(w, s);
    nick.Caption = Trim(w.sides[s].SideTeamHeader.Nickname.Get());
    nick.ForeColor = misc.HomeForeColor.Get();
    nick.BackColor = misc.HomeBackColor.Get();
    nick.FontSize = kNicknameFontSize;
    nick.FontBold = true;
    nick.Alignment = TextAlign::Center;
    // The extra 240 twips leave a margin of the club's colour around the centred name.
    nick.Width = MeasureText(nick.Caption, nick.FontSize, true) + 240;
    nick.Height = LineHeight(nick.FontSize);
    nick.Left = centre[static_cast<std::size_t>(s)] - nick.Width / 2;
    nick.Top = top;
    nick.Visible = true;
  }
  // 8. Passing.
  for (int s = 1; s <= 2; ++s) {
    GridControl& header = HeaderGrid[PassingElement(s)];
    GridControl& grid = Grid[PassingElement(s)];
    // Measured from side 1's label for both sides, which keeps the two caption rows on one line.
    // The second 100 twips are added where the header is placed.
    top = NicknameLabel[1].Bottom() + 100;
    const TeamMiscRecord& misc = BoxTeamMisc(w, s);
    SetUpSection(header, grid, kPassingCaptions, misc.HomeForeColor.Get(), misc.HomeBackColor.Get());
    header.Left = centre[static_cast<std::size_t>(s)] - header.Width / 2;
    header.Top = top + 100;
    top = header.Bottom() + 1;
    FillPassing(s, top);
  }
  // 9.-10. Rushing, both sides' captions on one line.
  const double rushingTop =
      std::max(Grid[PassingElement(1)].Bottom(), Grid[PassingElement(2)].Bottom()) + 300;
  // Both sections start below the taller of the two passing grids, so a club with more passers
  // pushes the rushing of both clubs down together.
  for (int s = 1; s <= 2; ++s) {
    GridControl& header = HeaderGrid[RushingElement(s)];
    const TeamMiscRecord& misc = BoxTeamMisc(w, s);
    SetUpSection(header, Grid[RushingElement(s)], kRushingCaptions, misc.HomeForeColor.Get(), misc.HomeBackColor.Get());
    header.Left = centre[static_cast<std::size_t>(s)] - header.Width / 2;
    header.Top = rushingTop + 100;
    FillRushing(s, header.Bottom());
  }
}

void BoxPictureForm::PlaceTitle() {
  World& w = w_;
  for (int s = 1; s <= 2; ++s) {
    Control& logo = LogoImage[s];
    logo.Width = kLogoWidth;
    logo.Height = Int(0.76 * logo.Width);
    logo.Picture = UsableTeamLogo(w, BoxTeamMisc(w, s).LogoFile.Get());
    // A logo that cannot be used is hidden but keeps its size, and the title and the line below
    // are placed as if it were there.
    logo.Visible = !logo.Picture.empty();
  }
  TeamLabel.Caption = Trim(BoxCity(w, 1)) + Str(w.game.Score[1]) + "  " + Trim(BoxCity(w, 2)) + Str(w.game.Score[2]);
  TeamLabel.Alignment = TextAlign::Center;
  TeamLabel.FontSize = kTitleFontSize;
  TeamLabel.FontBold = true;
  TeamLabel.Width = MeasureText(TeamLabel.Caption, TeamLabel.FontSize, true);
  TeamLabel.Height = LineHeight(TeamLabel.FontSize);
  TeamLabel.Left = Width / 2 - TeamLabel.Width / 2 - kScrollBarWidth;
  // Centres the title on the logos, whose top is 150: with a logo 912 high and a title of 14 x 25
  // = 350, the top is 456 - 175 + 150 = 431.
  TeamLabel.Top = LogoImage[1].Height / 2 - TeamLabel.Height / 2 + 150;
  LogoImage[1].Left = TeamLabel.Left - 300 - LogoImage[1].Width;
  LogoImage[2].Left = TeamLabel.Right() + 300;
  LogoImage[1].Top = LogoImage[2].Top = 150;
  HeaderSpaceLine.Left = 0;
  // Comes to 150 + 912 + 200 = 1262; the nicknames start 200 twips below it.
  HeaderSpaceLine.Top = LogoImage[1].Bottom() + 200;
  HeaderSpaceLine.Width = BoxPicture.Width;
  HeaderSpaceLine.Height = 0;
}

void BoxPictureForm::FillPassing(int side, double top) {
  World& w = w_;
  const GridControl& header = HeaderGrid[PassingElement(side)];
  GridControl& grid = Grid[PassingElement(side)];
  int filled = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const StatLine& g = w.sides[side].StatLines[3][slot];
    // A player with no attempts is still listed when he was sacked, so the sacks of a trick play
    // are not lost.
    if (!OfTheClub(w, side, slot) || (g.PassAttempts.Get() == 0 && g.TimesSacked.Get() == 0)) continue;
    // The passer rating of this game's line, through the shared working values.
    const Scratch kept = w.scratch;
    // PasserRating takes its side, player and statistics set from these shared fields and leaves
    // the result in CalcValue, which must be read before the old values are put back.
    w.scratch.LoopSide = side;
    w.scratch.PlayerIndex = slot;
    w.scratch.StatLineMode = 3;
    PasserRating(w);
    const double rating = w.scratch.CalcValue;
    // Restores whatever loop position the caller had in the shared values; drawing the picture
    // leaves no trace there.
    w.scratch = kept;
    // The row follows the roster slot, not the count of filled rows, so gaps remain between
    // passers; they have no height and the list looks unbroken.
    const long row = slot - 1;
    const std::array<std::string, 9> cells{w.sides[side].PlayerLastName[slot], TrimStr(g.PassAttempts.Get()),
                                           TrimStr(g.Completions.Get()),       TrimStr(g.PassingYards.Get()),
                                           TrimStr(g.Passes25Plus.Get()),      TrimStr(g.InterceptionsThrown.Get()),
                                           TrimStr(g.PassingTouchdowns.Get()), TrimStr(g.TimesSacked.Get()),
                                           Format(rating, "##0.0")};
    for (long c = 0; c < 9; ++c) grid.SetText(row, c, cells[static_cast<std::size_t>(c)]);
    grid.RowHeight(row) = header.RowHeights[0];
    ++filled;
  }
  ShowSection(HeaderGrid[PassingElement(side)], grid, filled, top);
}

void BoxPictureForm::FillRushing(int side, double top) {
  World& w = w_;
  const GridControl& header = HeaderGrid[RushingElement(side)];
  GridControl& grid = Grid[RushingElement(side)];
  int filled = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const StatLine& g = w.sides[side].StatLines[3][slot];
    const long attempts = g.RushAttempts.Get();
    const long yards = g.RushYards.Get();
    // Yards without an attempt are enough to be listed, and the average below is then 0.0 instead
    // of a division by zero. With 3 attempts for 14 yards it reads 4.7.
    if (!OfTheClub(w, side, slot) || (attempts == 0 && yards == 0)) continue;
    const double average = attempts != 0 ? static_cast<double>(yards) / static_cast<double>(attempts) : 0.0;
    const long row = slot - 1;
    const std::array<std::string, 8> cells{w.sides[side].PlayerLastName[slot], TrimStr(attempts), TrimStr(yards),
                                           Format(average, "#0.0"),           TrimStr(g.RushFirstDowns.Get()),
                                           TrimStr(g.Rushes10Plus.Get()),     TrimStr(g.RushLong.Get()),
                                           TrimStr(g.RushTouchdowns.Get())};
    for (long c = 0; c < 8; ++c) grid.SetText(row, c, cells[static_cast<std::size_t>(c)]);
    grid.RowHeight(row) = header.RowHeights[0];
    ++filled;
  }
  ShowSection(HeaderGrid[RushingElement(side)], grid, filled, top);
  // Most yards first. Unused rows have empty keys and go to the end, and the heights travel with
  // their rows, so the height already set from the filled count still fits. The passers stay in
  // roster order.
  SortRowsDescending(grid, 2);
}

}  // namespace tf
