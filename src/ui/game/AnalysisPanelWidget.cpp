/*
 * Redraws the whole panel from its model on every paint event and keeps no copy between paints, so
 * a changed model shows at the next repaint. Labels go through PaintLabel and the two grids
 * through PaintGrid, with Pixels turning their twips into widget pixels. What is painted later
 * covers what was painted earlier, so the order of calls in paintEvent is the stacking order.
 */
#include "ui/game/AnalysisPanelWidget.h"

#include <QPainter>
#include <QPixmap>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"

namespace tf {

namespace {

QFont PanelFont(double points, bool bold, bool fixed = false) {
  QFont font(fixed ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
  // Points become pixels at 96 to the inch, cut to a whole number: 9 points give 12 pixels and 10
  // give 13. The floor of 6 keeps tiny sizes readable and the pixel size positive.
  font.setPixelSize(std::max(6, static_cast<int>(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

// The panel's controls are in twips of the information tab; the picture's own controls in
// twips of the picture: 15 twips a pixel.
QRect Pixels(const Control& c, double dx = 0, double dy = 0) {
  // The offsets are in twips and come off before the division. With Left 300 and dx -150 the
  // result is 450 / 15 = 30 pixels. A width under 15 twips would come to 0 and is drawn as 1.
  return QRect(static_cast<int>((c.Left - dx) / 15), static_cast<int>((c.Top - dy) / 15),
               std::max(1, static_cast<int>(c.Width / 15)), std::max(1, static_cast<int>(c.Height / 15)));
}

void PaintGrid(QPainter& p, const AnalysisGridView& g) {
  if (!g.Shown) return;
  const QRect box = Pixels(g.Box);
  p.fillRect(box, ToColor(g.Box.BackColor));
  p.setFont(PanelFont(g.Box.FontSize, true, true));
  p.setPen(ToColor(g.Box.ForeColor));
  // Kept fractional so that rounding does not add up from row to row: at 250 twips a row is 16.67
  // pixels, and the sixth step lands at 100 instead of 96.
  const double row = std::max(1.0, g.RowHeight / 15);
  const int labelWidth = static_cast<int>(g.ColumnWidths[0] / 15);
  for (std::size_t r = 0; r < g.Cells.size(); ++r) {
    const int top = box.top() + static_cast<int>(r * row);
    // Stops at the first row that does not fit whole. QRect::bottom() is one less than top plus
    // height, hence the + 1: in a box 50 pixels high with rows of 16, the row at 32 is drawn and
    // the one at 48 is not.
    if (top + row > box.bottom() + 1) break;
    const QRect label(box.left() + 2, top, labelWidth - 2, static_cast<int>(row));
    const QRect value(box.left() + labelWidth, top, box.width() - labelWidth - 2, static_cast<int>(row));
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, ToQt(g.Cells[r][0]));
    p.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, ToQt(g.Cells[r][1]));
  }
  p.setPen(QPen(QColor(90, 90, 90), 1));
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
  // to stay inside the filled box.
  p.drawRect(box.adjusted(0, 0, -1, -1));
}

}  // namespace

// Both the panel view and the highlight are kept by address, so they must live as long as the
// widget.
AnalysisPanelWidget::AnalysisPanelWidget(const AnalysisPanelView& panel, QWidget* parent, const Control* highlight)
    : QWidget(parent), panel_(panel), highlight_(highlight) {}

void AnalysisPanelWidget::PaintLabel(QPainter& p, const Control& c, const QRect& r, bool wrap) {
  if (!c.Visible) return;
  // kNoColor means a transparent label: what was painted before stays visible behind the caption.
  if (c.BackColor != kNoColor) p.fillRect(r, ToColor(c.BackColor));
  p.setPen(ToColor(c.ForeColor));
  p.setFont(PanelFont(c.FontSize, c.FontBold));
  const int align = (c.Alignment == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
                    (wrap ? (Qt::AlignTop | Qt::TextWordWrap) : Qt::AlignVCenter);
  p.drawText(r.adjusted(3, wrap ? 3 : 0, -3, 0), align, ToQt(c.Caption));
}

void AnalysisPanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(236, 233, 216));
  const AnalysisPanelView& v = panel_;
  // The panel's controls are placed in the picture; the picture stands in the widget.
  const double dx = -v.Picture.Left;
  // Negative on purpose: Pixels subtracts the offset, so the picture's own position is added. With
  // Picture.Top at 600, a control at 150 lands at 750 / 15 = 50 pixels.
  const double dy = -v.Picture.Top;
  auto at = [&](const Control& c) { return Pixels(c, dx, dy); };
  PaintLabel(p, v.PlayAnalysisLabel, at(v.PlayAnalysisLabel));
  // The calls over the play lie behind the team and star labels.
  PaintLabel(p, v.OffenseLabel, at(v.OffenseLabel), true);
  PaintLabel(p, v.DefenseLabel, at(v.DefenseLabel), true);
  for (int k = 1; k <= 4; ++k) PaintLabel(p, v.TeamAnalysisLabel[k], at(v.TeamAnalysisLabel[k]));
  for (int k = 1; k <= 2; ++k) {
    const Control& image = v.TeamAnalysisPlayerImage[k];
    if (!image.Visible || image.Picture.empty()) continue;
    const QPixmap photo(ToQt(image.Picture));
    // A photo that cannot be loaded is left out. One that can is stretched to the control's
    // rectangle, whatever its proportions.
    if (!photo.isNull()) p.drawPixmap(at(image), photo);
  }
  // A copy, since PaintGrid takes no offset and the box itself has to be moved; the model's own
  // box must not drift with each repaint.
  AnalysisGridView grid = v.Grid;
  grid.Box.Left -= dx;
  grid.Box.Top -= dy;
  PaintGrid(p, grid);
  if (v.ImpactLabel.Visible) PaintLabel(p, v.ImpactLabel, at(v.ImpactLabel));
  AnalysisGridView impact = v.ImpactGrid;
  impact.Box.Left -= dx;
  impact.Box.Top -= dy;
  PaintGrid(p, impact);
  // The highlight box stands on the tab page under the picture.
  if (highlight_ != nullptr && highlight_->Visible) {
    PaintLabel(p, *highlight_, Pixels(*highlight_));
  }
}

}  // namespace tf
