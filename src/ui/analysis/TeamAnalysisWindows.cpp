/*
 * Wires three form models to their dialogs and paints play diagrams on a canvas of its own. Each
 * constructor registers the model's controls and their handlers with the base dialog, adds an
 * AfterRefresh step where copying controls is not enough, and calls Refresh last, once everything
 * it draws on is in place. A click runs the form's own procedure, and what then shows is read back
 * from the form. The handlers hold the form by reference, so it must outlive its dialog.
 */
#include "ui/analysis/TeamAnalysisWindows.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// A play diagram drawn as on a chalkboard: the offence's circles with their positions, the line
// of scrimmage, the carrier's or receiver's path in yellow with its arrow, the passer's drop and
// the ball's way (dashed) in white; one yard is as long across as downfield.
class DiagramCanvas final : public QWidget {
 public:
  explicit DiagramCanvas(QWidget* parent) : QWidget(parent) {}
  // Keeps its own copy, so a later repaint, such as after a resize, needs nothing from the form.
  // Nothing is painted here; update() only asks Qt for a paint event.
  void Show(const PlayDiagramDrawing& drawing) {
    drawing_ = drawing;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 80, 0));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!drawing_.Drawn()) return;
    // The bounds start at zero rather than at the first point, so the origin is inside them and
    // the line of scrimmage at Y = 0 stays in view even when every point lies on one side of it.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    const auto widen = [&](const DiagramPoint& d) {
      minX = std::min(minX, d.X);
      maxX = std::max(maxX, d.X);
      minY = std::min(minY, d.Y);
      maxY = std::max(maxY, d.Y);
    };
    for (const DiagramPlayer& player : drawing_.Players) widen(player.At);
    for (const DiagramPath& path : drawing_.Paths)
      for (const DiagramPoint& d : path.Points) widen(d);
    // Yards left free around the bounds, so circles and arrow heads at the edge have room. It also
    // keeps both spans at 6 or more, so the divisions below never meet a zero, even for a single
    // point.
    constexpr double kMargin = 3;
    const double spanX = maxX - minX + 2 * kMargin, spanY = maxY - minY + 2 * kMargin;
    // The tighter axis sets one scale for both. On a 600 x 400 canvas with points 44 yards across
    // and 14 deep, the spans are 50 and 20, so k = min(12, 20) = 12; left becomes (600 - 528) / 2
    // = 36 and bottom 400 - (400 - 168) / 2 = 284, which centres the play.
    const double k = std::min(width() / spanX, height() / spanY);
    const double left = (width() - k * (maxX - minX)) / 2;
    const double bottom = height() - (height() - k * (maxY - minY)) / 2;
    // Y is subtracted because downfield grows upwards here while a widget's y grows downwards.
    const auto at = [&](const DiagramPoint& d) { return QPointF(left + k * (d.X - minX), bottom - k * (d.Y - minY)); };
    // The line of scrimmage.
    p.setPen(QPen(QColor(220, 220, 220), 1, Qt::DashLine));
    p.drawLine(QPointF(0, at({0, 0}).y()), QPointF(width(), at({0, 0}).y()));
    for (const DiagramPath& path : drawing_.Paths) {
      // A single point makes no line, and the arrow below reads the last point but one, so shorter
      // paths must be left out here.
      if (path.Points.size() < 2) continue;
      QPen pen(path.What == DiagramPath::Kind::Carrier ? QColor(255, 220, 0) : QColor(Qt::white),
               path.What == DiagramPath::Kind::Carrier ? 3 : 2);
      if (path.What == DiagramPath::Kind::Ball) pen.setStyle(Qt::DashLine);
      p.setPen(pen);
      QPainterPath line(at(path.Points.front()));
      for (std::size_t i = 1; i < path.Points.size(); ++i) line.lineTo(at(path.Points[i]));
      p.setBrush(Qt::NoBrush);
      p.drawPath(line);
      if (path.What != DiagramPath::Kind::Carrier) continue;
      // The arrow at the end of the run.
      const QPointF end = at(path.Points.back());
      const QPointF from = at(path.Points[path.Points.size() - 2]);
      // The arrow takes the direction of the last segment alone. Its two barbs lie back from the
      // tip at 0.45 radians to either side: for a run straight to the right (angle 0) and a size
      // of 10, they end 9.0 pixels behind the tip and about 4.3 below and above it.
      const double angle = std::atan2(end.y() - from.y(), end.x() - from.x());
      const double size = std::max(8.0, 1.2 * k);
      QPolygonF head;
      head << end << end - QPointF(size * std::cos(angle - 0.45), size * std::sin(angle - 0.45))
           << end - QPointF(size * std::cos(angle + 0.45), size * std::sin(angle + 0.45));
      p.setBrush(pen.color());
      p.setPen(QPen(pen.color(), 1));
      p.drawPolygon(head);
    }
    // The players come after the paths, so each circle, filled with the board's green, hides the
    // lines beneath it and keeps the position readable. The lower limits on font and radius hold
    // on a small canvas, where k alone would shrink them too far.
    QFont font = p.font();
    font.setPixelSize(std::max(7, static_cast<int>(0.75 * k)));
    p.setFont(font);
    const double r = std::max(7.0, 0.95 * k);
    for (const DiagramPlayer& player : drawing_.Players) {
      const QPointF c = at(player.At);
      p.setPen(QPen(Qt::white, 2));
      p.setBrush(QColor(0, 80, 0));
      p.drawEllipse(c, r, r);
      p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::fromStdString(player.Position));
    }
  }

 private:
  PlayDiagramDrawing drawing_;
};

}  // namespace

TeamRatingsAnalysisDialog::TeamRatingsAnalysisDialog(TeamRatingsAnalysisForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, TeamRatingsAnalysisForm::kBackColor,
                  parent) {
  Tabs(form.OffenseDefenseTab, form.OffenseDefenseTab.Captions, form.OffenseDefenseTab.Tab,
       [&form](int page) { form.OffenseDefenseTab_Click(page); });
  QWidget* offTabs = Tabs(form.OFFtab, form.OFFtab.Captions, form.OFFtab.Tab, [&form](int tab) { form.OFFtab_Click(tab); });
  QWidget* defTabs = Tabs(form.DEFtab, form.DEFtab.Captions, form.DEFtab.Tab, [&form](int tab) { form.DEFtab_Click(tab); });
  GridView* offGrid = Grid(form.OFFgrid, [&form](long, long col) { form.OffGrid_Click(col); });
  GridView* defGrid = Grid(form.DEFgrid, [&form](long, long col) { form.DefGrid_Click(col); });
  // The star lists run far past the grid's width.
  for (GridView* grid : {offGrid, defGrid}) grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Button(form.Command1, [&form] { form.Command1_Click(); });
  BindPointer(form.BusyPointer);
  // Page 0 is the offence and every other page the defence; only the tab strip and grid of that
  // side show. The side is read from the form each time instead of being remembered here, so a
  // page changed by the model itself is followed too.
  AfterRefresh = [&form, offTabs, defTabs, offGrid, defGrid](const TwipScale&) {
    const bool offence = form.OffenseDefenseTab.Tab == 0;
    offTabs->setVisible(offence);
    offGrid->setVisible(offence);
    defTabs->setVisible(!offence);
    defGrid->setVisible(!offence);
  };
  Refresh();
}

MatchupAnalysisDialog::MatchupAnalysisDialog(MatchupAnalysisForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, Rgb(0, 64, 0), parent) {
  Frame(form.TeamFrame);
  Frame(form.ClockFrame);
  // The labels differ only in their control, so one loop binds them all; a new label needs only
  // its address in this list.
  for (Control* label : {&form.Label9Caption, &form.Label9, &form.ClockCaption, &form.PlayClockLabel, &form.Note,
                         &form.OffenseLabel, &form.DefenseLabel, &form.CoverCaption, &form.ZoneCaption, &form.RunCaption})
    Label(*label);
  List(form.TempOplatList, [&form] { form.TempOplatList_Click(); });
  List(form.TempDplatList, [&form] { form.TempDplatList_Click(); });
  Grid(form.CoverGrid);
  Grid(form.ZoneGrid);
  Grid(form.RunGrid);
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Refresh();
}

PlayDiagramsDialog::PlayDiagramsDialog(PlayDiagramsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, Rgb(0, 64, 0), parent) {
  // The background has no control in the form, so no binding places it; the AfterRefresh step
  // below sizes and fills it.
  auto* texture = new QLabel(this);
  texture->setScaledContents(true);
  Label(form.PlayNameLabel);
  Picture(form.PlayImage);
  Label(form.PlayDescription);
  Label(form.PlayNumberLabel);
  Button(form.Command2, [&form] { form.Command2_Click(); });
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Button(form.HiddenCancelCommand, [&form] { form.HiddenCancelCommand_Click(); });
  // Without a picture file the diagram drawn from the play's call takes the picture's place.
  auto* canvas = new DiagramCanvas(this);
  canvas->setObjectName(QStringLiteral("PlayDiagramCanvas"));
  AfterRefresh = [this, texture, canvas, &form](const TwipScale& scale) {
    texture->setGeometry(rect());
    // Lowered beneath its siblings, since it covers the whole dialog and would otherwise hide the
    // controls.
    texture->lower();
    // A loaded picture is kept, so the file is not read again at each refresh. A load that fails
    // leaves the pixmap null and is tried again next time.
    if (texture->pixmap().isNull() && !form.Picture.empty()) texture->setPixmap(QPixmap(QString::fromStdString(form.Picture)));
    canvas->setGeometry(scale.Rect(form.PlayImage));
    canvas->setVisible(form.PlayImage.Visible && form.PlayImage.Picture.empty());
    // Canvas and picture share one rectangle, so the canvas has to be on top to be seen.
    canvas->raise();
    canvas->Show(form.Drawing);
  };
  Refresh();
}

}  // namespace tf
