/*
 * Helpers that turn stored league values into the colours, sizes and texts the card's controls and
 * grids hold. They keep no state of their own: each works from its arguments, and the grid and
 * control helpers write straight into the object passed in.
 */
#include "playercard/CardCommon.h"

#include "support/Numbers.h"

namespace tf::card {

TeamColours ColoursOf(const World& w, int team) {
  if (!IsTeamNumber(team)) return {};
  const TeamMiscRecord& m = w.league.TeamMisc[team];
  TeamColours c;
  c.Fore = m.HomeForeColor;
  c.Back = m.HomeBackColor;
  // A value outside 0 to 16777215 is no 24-bit colour and becomes black: 16777215 is kept,
  // 16777216 is not.
  c.Third = m.ThirdColor > 16777215 || m.ThirdColor < 0 ? kBlack : static_cast<long>(m.ThirdColor);
  return c;
}

void TintGrid(CardGrid& grid, bool team, long back, long fore) {
  grid.BackColorFixed = team ? back : kBlack;
  grid.BackColorBkg = team ? back : kBlack;
  grid.ForeColorFixed = team ? fore : kWhite;
}

void ResetGrid(CardGrid& grid, long rows, long cols, long fixedRows) {
  grid.Cells = Table(rows, cols, fixedRows);
  // The old first width spreads over all the new columns, as the first height does over the rows,
  // so callers set differing sizes after this call.
  grid.ColWidths.assign(static_cast<std::size_t>(cols), grid.ColWidths.empty() ? 960 : grid.ColWidths.front());
  grid.RowHeights.assign(static_cast<std::size_t>(rows), grid.RowHeights.empty() ? 240 : grid.RowHeights.front());
  grid.ColAlignment.assign(static_cast<std::size_t>(cols), TextAlign::Left);
}

std::string NumberText(long v) { return Str(v); }

std::string RatingText(long v) { return v > 10 ? "10+" : TrimStr(v); }

void PlaceControl(Control& c, double left, double top, double width, double height, double font) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = font;
}

void FitToCaption(Control& label) {
  // 10 characters at 8.25 points give 967.5; an empty caption still gets 60.
  label.Width = std::max(60.0, static_cast<double>(label.Caption.size()) * label.FontSize * 11 + 60);
}

std::string RunningStyleText(const std::string& style) {
  if (style == "I") return "Inside";
  if (style == "O") return "Outside";
  if (style == "E") return "End Runs";
  if (style == "Q") return "QB Runs";
  return "Balanced";
}

std::string OneDecimal(double v) { return Format(v, "##0.0"); }

}  // namespace tf::card
