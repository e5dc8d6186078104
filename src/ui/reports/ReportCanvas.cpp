#include "ui/reports/ReportCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <utility>

#include "platform/PrintFonts.h"
#include "reports/ReportViewer.h"
#include "support/Cp1252.h"

namespace tf {

namespace {

// Twips to pixels as a fraction: the painted labels keep their sub-pixel places.
constexpr double kPixelTwips = kTwipsPerPixel;

QRectF Pixels(long left, long top, long width, long height) {
  return {left / kPixelTwips, top / kPixelTwips, width / kPixelTwips, height / kPixelTwips};
}

QRectF Pixels(const ViewerLabel& label) { return Pixels(label.Left, label.Top, label.Width, label.Height); }

// Colours as the records keep them: red in the low byte.
QColor RecordColour(long value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}

QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

void PaintLabel(QPainter& p, const ViewerLabel& label, const QFont& font) {
  if (!label.Visible) return;
  const QRectF box = Pixels(label);
  p.fillRect(box, RecordColour(label.BackColor));
  QFont f = font;
  f.setUnderline(label.Underline);
  p.setFont(f);
  p.setPen(RecordColour(label.ForeColor));
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop, Shown(label.Caption));
}

}  // namespace

ReportCanvas::ReportCanvas(StatReportForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

const QPixmap& ReportCanvas::Picture(const std::string& path) {
  auto it = pictures_.find(path);
  if (it == pictures_.end()) it = pictures_.emplace(path, QPixmap(QString::fromStdString(path))).first;
  return it->second;
}

void ReportCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setClipRect(rect());
  const StatReportForm& f = form_;

  // The header band.
  if (f.HeaderShape.Visible) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Pixels(f.HeaderShape));
  }
  for (long s = 1; s <= 2; ++s) {
    const ViewerPicture& logo = f.LogoImage[s];
    if (!logo.Visible || logo.Path.empty()) continue;
    const QPixmap& picture = Picture(logo.Path);
    if (!picture.isNull()) p.drawPixmap(Pixels(logo.Left, logo.Top, logo.Width, logo.Height).toRect(), picture);
  }
  if (f.TeamLabel.Visible) {
    p.setFont(DesktopFont(kReportTitleFont, 18, true));
    p.setPen(Qt::black);
    const int align = (f.TeamLabelCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    p.drawText(Pixels(f.TeamLabel), align, Shown(f.TeamLabel.Caption));
  }
  if (f.ScoreGrid.Visible) {
    const ViewerScoreGrid& grid = f.ScoreGrid;
    const long rows = grid.Cells.Rows();
    const double rowHeight = rows > 0 ? (grid.Height - 30) / kPixelTwips / static_cast<double>(rows) : 0;
    p.setFont(DesktopFont("Courier New", 9, true));
    double x = grid.Left / kPixelTwips;
    for (long c = 0; c < grid.Cells.Cols(); ++c) {
      const double width = grid.ColumnWidths[static_cast<std::size_t>(c)] / kPixelTwips;
      for (long r = 0; r < rows; ++r) {
        const QRectF cell(x, grid.Top / kPixelTwips + r * rowHeight, width, rowHeight);
        p.fillRect(cell, r == 0 ? QColor(0x60, 0x60, 0x60) : QColor(0x20, 0x20, 0x20));
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.drawRect(cell);
        p.setPen(Qt::white);
        p.drawText(cell.adjusted(3, 0, -3, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                   Shown(grid.Cells.Cell(r, c)));
      }
      x += width;
    }
  }

  // The rows, then the marks laid over them, then the bold overlays on top.
  const QFont rowFont = DesktopFont(kReportRowFont, f.FontSize);
  QFont boldFont = rowFont;
  boldFont.setBold(true);
  for (long r = 1; r <= StatReportForm::kPageRows; ++r) PaintLabel(p, f.StatLabel[r], rowFont);
  for (long r = 1; r <= StatReportForm::kMarkPool; ++r) PaintLabel(p, f.Hlab[r], rowFont);
  for (long b = 1; b <= StatReportForm::kBoldPool; ++b) PaintLabel(p, f.BoldHeaderLabel[b], boldFont);
}

bool ReportCanvas::OnLabel(QPoint point) const {
  const QPointF at(point);
  const auto hit = [&at](const ViewerLabel& label) { return label.Visible && Pixels(label).contains(at); };
  for (long r = 1; r <= StatReportForm::kPageRows; ++r)
    if (hit(form_.StatLabel[r]) || hit(form_.Hlab[r])) return true;
  for (long b = 1; b <= StatReportForm::kBoldPool; ++b)
    if (hit(form_.BoldHeaderLabel[b])) return true;
  return hit(form_.TeamLabel);
}

long ReportCanvas::RowAt(QPoint point) const {
  const QPointF at(point);
  const auto hit = [&at](const ViewerLabel& label) { return label.Visible && Pixels(label).contains(at); };
  for (long r = 1; r <= StatReportForm::kPageRows; ++r)
    if (hit(form_.StatLabel[r]) || hit(form_.Hlab[r])) return r;
  return 0;
}

// A press of the right button on the background closes the viewer; a left click there (press
// and release) does too. A left click on a text row is that row's click.
void ReportCanvas::mousePressEvent(QMouseEvent* event) {
  const bool background = !OnLabel(event->position().toPoint());
  leftPressedOnBackground_ = background && event->button() == Qt::LeftButton;
  leftPressedRow_ = event->button() == Qt::LeftButton ? RowAt(event->position().toPoint()) : 0;
  if (!background) return;
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
  form_.Form_MouseDown(button);
  if (AfterEvent) AfterEvent();
}

void ReportCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const long row = std::exchange(leftPressedRow_, 0);
  if (row != 0 && event->button() == Qt::LeftButton && RowAt(event->position().toPoint()) == row) {
    form_.STATLABEL_Click(row);
    if (AfterEvent) AfterEvent();
    return;
  }
  if (!leftPressedOnBackground_ || event->button() != Qt::LeftButton) return;
  leftPressedOnBackground_ = false;
  if (OnLabel(event->position().toPoint())) return;
  form_.Form_Click();
  if (AfterEvent) AfterEvent();
}

// The wheel moves the viewer's wheel list one entry a notch, as a combo box under the wheel does.
void ReportCanvas::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return;
  form_.SetWheelListIndex(form_.WheelListIndex - notches);
  if (AfterEvent) AfterEvent();
}

}  // namespace tf
