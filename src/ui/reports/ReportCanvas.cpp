/*
 * Draws the report viewer's form model onto a single widget and turns mouse and wheel input into
 * calls on that model. Painting and hit testing share the Pixels conversion, so a click is judged
 * against the same rectangles the user sees. BoxAt is asked first and claims points on the
 * interactive box score; other points fall to OnLabel and RowAt. The film and play-by-play search
 * boxes are real child widgets, which SyncWidgets places and fills from the model. After the model
 * has handled an event, AfterEvent runs so the owner can bring the window up to date.
 */
#include "ui/reports/ReportCanvas.h"

#include <QFontMetrics>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/PrintFonts.h"
#include "reports/ReportViewer.h"
#include "platform/QtText.h"
#include "reports/BoxViewer.h"
#include "support/Cp1252.h"

namespace tf {

namespace {

// Twips to pixels as a fraction: the painted labels keep their sub-pixel places.
constexpr double kPixelTwips = kTwipsPerPixel;

// The division is done in double, so a Left of 100 twips becomes 6.67 pixels at 15 twips to a
// pixel instead of snapping to 6.
QRectF Pixels(double left, double top, double width, double height) {
  return {left / kPixelTwips, top / kPixelTwips, width / kPixelTwips, height / kPixelTwips};
}

QRectF Pixels(const ViewerLabel& label) { return Pixels(label.Left, label.Top, label.Width, label.Height); }
QRectF Pixels(const BoxArea& area) { return Pixels(area.Left, area.Top, area.Width, area.Height); }

// Colours as the records keep them: red in the low byte.
QColor RecordColour(long value) {
  // 0x0000FF gives pure red and 0xFF0000 pure blue, the reverse of the usual RRGGBB reading. Bits
  // above the low 24 are ignored.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}

// The model's text is in code page 1252 while fromStdString reads UTF-8, so an accented letter
// would come out broken without the conversion.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Returns int so that callers can add text flags such as Qt::TextSingleLine. Values other than
// Left and Center are set to the right.
int Alignment(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignRight | Qt::AlignVCenter;
  }
}

// A label of the interactive box score at its place (twips) shifted by (dx, dy).
void PaintBoxLabel(QPainter& p, const BoxCanvasLabel& label, double dx, double dy) {
  if (!label.Visible || label.Width <= 0) return;
  const QRectF box = Pixels(label.Left + dx, label.Top + dy, label.Width, label.Height);
  // The background is filled before the text is drawn; the other order would cover the caption.
  p.fillRect(box, RecordColour(label.BackColor));
  p.setFont(ReportCanvas::BoxLabelFont(label));
  p.setPen(RecordColour(label.ForeColor));
  p.drawText(box, Alignment(label.Alignment) | Qt::TextSingleLine, Shown(label.Caption));
}

// The captions of the search frame's boxes, with the boxes under each.
struct SearchColumn {
  const char* Caption;
  std::vector<int> Boxes;
};
// The numbers index both BoxSearchText and searchBoxes_. Together the entries name 0 to 15 once
// each, and they must go on doing so: a number left out would leave a null pointer that
// SyncWidgets follows. A column of exactly two boxes is laid out as a range, side by side.
const std::vector<SearchColumn>& SearchColumns() {
  static const std::vector<SearchColumn> kColumns = {
      {"Off Team", {0}},        {"Play Result or Players", {1, 7, 8}}, {"Formation", {2}}, {"Offensive Play Call", {3, 9, 10}},
      {"Formation", {4}},       {"Coverage", {5}},                     {"Defensive Play Call", {6, 11, 12}},
      {"Down", {13}},           {"To Go", {14, 15}}};
  return kColumns;
}

void PaintLabel(QPainter& p, const ViewerLabel& label, const QFont& font) {
  if (!label.Visible) return;
  const QRectF box = Pixels(label);
  p.fillRect(box, RecordColour(label.BackColor));
  // Works on a copy, since the underline belongs to this one label and the caller reuses the font
  // for the next.
  QFont f = font;
  f.setUnderline(label.Underline);
  p.setFont(f);
  p.setPen(RecordColour(label.ForeColor));
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop, Shown(label.Caption));
}

}  // namespace

ReportCanvas::ReportCanvas(StatReportForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt fills the widget with its palette background before paintEvent, which itself paints just
  // the shown items and leaves the rest untouched.
  setAutoFillBackground(true);
  // The film list's search box: the list follows every keystroke.
  filmSearch_ = new QLineEdit(this);
  filmSearch_->setObjectName(QStringLiteral("SearchText"));
  filmSearch_->setToolTip(QStringLiteral(" Enter a player, team, or any phrase. "));
  filmSearch_->hide();
  // textEdited fires for the user's typing but not for setText, so the text SyncWidgets puts in
  // does not come back here as a new search.
  connect(filmSearch_, &QLineEdit::textEdited, this, [this](const QString& text) {
    form_.SearchText_Change(FromQt(text));
    if (AfterEvent) AfterEvent();
  });
  // The play-by-play's search frame "Search Play-By-Play": sixteen boxes under their captions
  // (the two of "To Go" side by side, a "-" between them), "Search" and "Clear".
  auto* searchFrame = new QGroupBox(QStringLiteral("Search Play-By-Play"), this);
  searchFrame_ = searchFrame;
  searchFrame_->setObjectName(QStringLiteral("BoxSearchFrame"));
  searchFrame_->setAutoFillBackground(true);
  auto* grid = new QGridLayout(searchFrame_);
  grid->setContentsMargins(6, 4, 6, 4);
  searchBoxes_.assign(kBoxSearchBoxes, nullptr);
  // Makes one box and files it under its number. The number is captured by value because the
  // handler outlives this call. Typing just stores the text in the model; the search itself waits
  // for the button, so AfterEvent is not run here.
  auto searchBox = [this](int box) {
    auto* edit = new QLineEdit(searchFrame_);
    edit->setObjectName(QStringLiteral("BoxSearchText%1").arg(box));
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
      form_.Box.BoxSearchText[box] = FromQt(text);
    });
    searchBoxes_[static_cast<std::size_t>(box)] = edit;
    return edit;
  };
  int column = 0;
  for (const SearchColumn& c : SearchColumns()) {
    grid->addWidget(new QLabel(QString::fromLatin1(c.Caption), searchFrame_), 0, column);
    if (c.Boxes.size() == 2) {
      // The least and the most yards to go.
      auto* range = new QHBoxLayout;
      range->setContentsMargins(0, 0, 0, 0);
      range->addWidget(searchBox(c.Boxes[0]));
      auto* dash = new QLabel(QStringLiteral("-"), searchFrame_);
      dash->setObjectName(QStringLiteral("ToGoDash"));
      range->addWidget(dash);
      range->addWidget(searchBox(c.Boxes[1]));
      grid->addLayout(range, 1, column);
    } else {
      // Row 0 holds the caption, so the boxes start at row 1: {1, 7, 8} puts box 1 in row 1, box 7
      // in row 2 and box 8 in row 3 of the same column.
      int row = 1;
      for (const int box : c.Boxes) grid->addWidget(searchBox(box), row++, column);
    }
    ++column;
  }
  auto* search = new QPushButton(QStringLiteral("Search"), searchFrame_);
  search->setObjectName(QStringLiteral("BoxSearchCommand"));
  auto* clear = new QPushButton(QStringLiteral("Clear"), searchFrame_);
  clear->setObjectName(QStringLiteral("BoxClearCommand"));
  // The loop leaves column one past the last caption: nine captions fill columns 0 to 8, and the
  // buttons go into column 9.
  grid->addWidget(search, 1, column);
  grid->addWidget(clear, 2, column);
  connect(search, &QPushButton::clicked, this, [this] {
    form_.Box.BoxSearchCommand_Click();
    if (AfterEvent) AfterEvent();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    form_.Box.BoxClearCommand_Click();
    if (AfterEvent) AfterEvent();
  });
  searchFrame_->hide();
}

// Goes one way, from model to widgets. Both searches need the box viewer active and the form
// visible, and the film search also needs the "Film" section.
void ReportCanvas::SyncWidgets() {
  const BoxScoreViewer& box = form_.Box;
  const bool boxMode = form_.BoxViewerActive == 1 && form_.Visible;
  const ViewerBox& film = form_.SearchFrame;
  filmSearch_->setVisible(boxMode && film.Visible && box.BoxSection == "Film");
  // isVisible is true only when the canvas and its parents are shown too, so position and text are
  // set by a call made while the window is on screen.
  if (filmSearch_->isVisible()) {
    filmSearch_->setGeometry(Pixels(film.Left, film.Top, film.Width, film.Height).toRect());
    const QString text = ToQt(form_.SearchText);
    // setText moves the cursor to the end, so equal text is left alone; otherwise typing in the
    // middle of a word would lose its place.
    if (filmSearch_->text() != text) filmSearch_->setText(text);
  }
  const BoxArea& frame = box.BoxSearchFrame;
  searchFrame_->setVisible(boxMode && frame.Visible);
  if (searchFrame_->isVisible()) {
    const BoxArea& view = box.BackgroundPicture;
    // Wide and tall enough for its caption, captions and boxes in the desktop's font, centred
    // where the model has it.
    QRect rect = Pixels(view.Left + frame.Left, view.Top + box.BoxPicture.Top + frame.Top, frame.Width, frame.Height).toRect();
    const int width = std::max(rect.width(), searchFrame_->sizeHint().width());
    // Half the extra width goes to each side. With 400 pixels in the model and 500 needed, the
    // left edge moves 50 to the left and setWidth then puts the right edge 50 further right. Extra
    // height is added at the bottom alone.
    rect.adjust(-(width - rect.width()) / 2, 0, 0, 0);
    rect.setWidth(width);
    rect.setHeight(std::max(rect.height(), searchFrame_->sizeHint().height()));
    searchFrame_->setGeometry(rect);
    for (int k = 0; k < kBoxSearchBoxes; ++k) {
      const QString text = ToQt(box.BoxSearchText[k]);
      if (searchBoxes_[static_cast<std::size_t>(k)]->text() != text) searchBoxes_[static_cast<std::size_t>(k)]->setText(text);
    }
  }
}

// Tests photos and captions first, then the section buttons, then the scrolling canvas and its
// labels. Outside box viewer mode it reports None, which sends the mouse handlers on to the plain
// text page.
ReportCanvas::BoxHit ReportCanvas::BoxAt(QPoint point) const {
  BoxHit hit;
  if (form_.BoxViewerActive != 1) return hit;
  const BoxScoreViewer& box = form_.Box;
  const QPointF at(point);
  for (int i = 1; i <= 6; ++i) {
    const ViewerPhoto& photo = form_.PlayerImage[i];
    if (photo.Visible && Pixels(photo.Left, photo.Top, photo.Width, photo.Height).contains(at))
      return {BoxHit::Kind::Photo, i};
    const ViewerLabel& caption = form_.PlayerImageLabel[i];
    if (caption.Visible && Pixels(caption).contains(at)) return {BoxHit::Kind::PhotoCaption, i};
  }
  for (int i = 1; i <= kBoxButtonCount; ++i) {
    const BoxCanvasLabel& b = box.BoxButton[i];
    if (b.Visible && Pixels(b).contains(at)) return {BoxHit::Kind::Button, i};
  }
  const BoxArea& view = box.BackgroundPicture;
  // Painting is clipped to this area, so a label scrolled out of it must not take clicks either.
  if (!view.Visible || !Pixels(view).contains(at)) return hit;
  // BoxPicture.Top is the scroll offset inside the view. With a view at 3000 and an offset of
  // -1500, a label whose Top is 1600 stands at 3100 twips.
  const double dy = view.Top + box.BoxPicture.Top;
  // Labels count from 1, and the limit keeps the index inside the pool even if BoxLabelCount is
  // larger.
  for (long i = 1; i <= std::min<long>(box.BoxLabelCount, kBoxLabelPool); ++i) {
    const BoxCanvasLabel& l = box.BoxLabel[i];
    if (l.Visible && Pixels(view.Left + l.Left, dy + l.Top, l.Width, l.Height).contains(at))
      return {BoxHit::Kind::Label, static_cast<int>(i)};
  }
  return {BoxHit::Kind::Canvas, 0};
}

QPoint ReportCanvas::BoxButtonCentre(int index) const {
  const BoxCanvasLabel& b = form_.Box.BoxButton[index];
  // Section buttons are placed on the page itself, so unlike the canvas labels they need no view
  // or scroll offset. The index is not checked.
  return Pixels(b).center().toPoint();
}

QPoint ReportCanvas::BoxLabelCentre(long index) const {
  const BoxScoreViewer& box = form_.Box;
  const BoxCanvasLabel& l = box.BoxLabel[index];
  const BoxArea& view = box.BackgroundPicture;
  // Holds for the present scroll position only, and the point can lie outside the visible part of
  // the canvas.
  return Pixels(view.Left + l.Left, view.Top + box.BoxPicture.Top + l.Top, l.Width, l.Height).center().toPoint();
}

// A caption wider than its label (a film card's longest lines in the desktop's face) is drawn
// in a smaller size rather than cut.
QFont ReportCanvas::BoxLabelFont(const BoxCanvasLabel& label) {
  QFont font = DesktopFont(kReportTitleFont, std::max(4.0, label.FontSize), label.Bold);
  // One pixel is kept free on each side: a label 1500 twips wide is 100 pixels and leaves 98 for
  // text.
  const double room = label.Width / kPixelTwips - 2;
  const QString text = Shown(label.Caption);
  const double needed = QFontMetricsF(font).horizontalAdvance(text);
  // The test for room also keeps a very narrow label from producing a negative point size below.
  if (needed <= room || room <= 0) return font;
  // Sizes do not scale a face's widths exactly: smaller again until the text fits.
  font.setPointSizeF(std::max(4.0, font.pointSizeF() * room / needed));
  while (font.pointSizeF() > 4.0 && QFontMetricsF(font).horizontalAdvance(text) > room)
    font.setPointSizeF(std::max(4.0, font.pointSizeF() - 0.25));
  return font;
}

QPoint ReportCanvas::PhotoCentre(int frame) const {
  const ViewerPhoto& photo = form_.PlayerImage[frame];
  return Pixels(photo.Left, photo.Top, photo.Width, photo.Height).center().toPoint();
}

void ReportCanvas::PaintBox(QPainter& p) {
  const BoxScoreViewer& box = form_.Box;
  const BoxArea& view = box.BackgroundPicture;
  if (view.Visible) {
    const QRectF area = Pixels(view);
    // The clip belongs to the canvas alone. Without the matching restore, the buttons and the text
    // rows painted later would be cut to this area.
    p.save();
    p.setClipRect(area);
    p.fillRect(area, QColor(0xEC, 0xEC, 0xEC));
    const double dx = view.Left;
    const double dy = view.Top + box.BoxPicture.Top;
    PaintBoxLabel(p, box.BoxHeadlineLabel, dx, dy);
    for (long i = 1; i <= std::min<long>(box.BoxLabelCount, kBoxLabelPool); ++i) PaintBoxLabel(p, box.BoxLabel[i], dx, dy);
    PaintBoxLabel(p, box.ZVTimage, dx, dy);
    // Takes the view's offset without the scroll, so this label stays put while the canvas moves
    // under it.
    PaintBoxLabel(p, box.NotAvailableLabel, view.Left, view.Top);
    p.restore();
  }
  for (int i = 1; i <= kBoxButtonCount; ++i) {
    const BoxCanvasLabel& b = box.BoxButton[i];
    PaintBoxLabel(p, b, 0, 0);
    if (!b.Visible) continue;
    // PaintBoxLabel leaves the pen in the caption's colour, so the grey for the outline has to be
    // set again for each button.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Pixels(b));
  }
}

// Loads a path once and keeps the result for the life of the canvas. A failed load is kept as a
// null pixmap, so it is not tried again at each repaint, and callers must test isNull. References
// into the map stay valid when further pictures are added.
const QPixmap& ReportCanvas::Picture(const std::string& path) {
  auto it = pictures_.find(path);
  if (it == pictures_.end()) it = pictures_.emplace(path, QPixmap(QString::fromStdString(path))).first;
  return it->second;
}

// Later items cover earlier ones, so the order matters: header band, photos, box score canvas,
// then the text rows with their marks and overlays.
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
    // With a Height of 930 twips and three rows, 30 are set aside and each row gets 20 pixels at
    // 15 twips to a pixel. The test keeps an empty grid from dividing by zero.
    const double rowHeight = rows > 0 ? (grid.Height - 30) / kPixelTwips / static_cast<double>(rows) : 0;
    p.setFont(DesktopFont("Courier New", 9, true));
    double x = grid.Left / kPixelTwips;
    for (long c = 0; c < grid.Cells.Cols(); ++c) {
      // ColumnWidths needs an entry for each column of Cells, as the index is not checked.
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

  // The best players' photos of a box score, with their captions.
  for (int i = 1; i <= 6; ++i) {
    const ViewerPhoto& photo = f.PlayerImage[i];
    if (photo.Visible) {
      const QRectF frame = Pixels(photo.Left, photo.Top, photo.Width, photo.Height);
      // Both branches yield a temporary, whose life the reference extends. Copying the cached
      // picture is cheap because QPixmap shares its pixels.
      const QPixmap& picture = photo.Path.empty() ? QPixmap() : Picture(photo.Path);
      if (!picture.isNull()) {
        p.drawPixmap(frame.toRect(), picture);
      } else {
        // The stock picture: a player's outline, head and shoulders, on a dark box.
        p.fillRect(frame, QColor(0x30, 0x30, 0x30));
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x90, 0x90, 0x90));
        const double w = frame.width(), h = frame.height();
        p.drawEllipse(QRectF(frame.left() + w * 0.32, frame.top() + h * 0.12, w * 0.36, h * 0.40));
        // Qt counts angles in sixteenths of a degree from three o'clock, counter-clockwise, so
        // this is the upper half of the ellipse. Its box runs past the frame, but the half drawn
        // ends at 0.58 + 0.42 = 1.00 of the height, exactly on the bottom edge.
        p.drawChord(QRectF(frame.left() + w * 0.10, frame.top() + h * 0.58, w * 0.80, h * 0.84), 0, 180 * 16);
        p.restore();
      }
    }
    const ViewerLabel& caption = f.PlayerImageLabel[i];
    if (!caption.Visible) continue;
    const QRectF box = Pixels(caption);
    p.fillRect(box, RecordColour(caption.BackColor));
    p.setPen(RecordColour(caption.ForeColor));
    p.setFont(DesktopFont(kReportTitleFont, 7, true));
    // A copy, because the line breaks are changed for drawing and the model's caption has to stay
    // as it is. Qt starts a new line at a line feed.
    std::string text = caption.Caption;
    for (char& c : text)
      if (c == '\r') c = '\n';
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, Shown(text));
  }
  if (f.BoxViewerActive == 1) PaintBox(p);

  // The rows, then the marks laid over them, then the bold overlays on top.
  const QFont rowFont = DesktopFont(kReportRowFont, f.FontSize);
  QFont boldFont = rowFont;
  boldFont.setBold(true);
  // The pools are counted from 1. The marks carry captions of their own, so they can fill over a
  // row and still show text.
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
  // The team name counts as a label, so a press on it does not reach Form_MouseDown as a press on
  // the background would.
  return hit(form_.TeamLabel);
}

long ReportCanvas::RowAt(QPoint point) const {
  const QPointF at(point);
  const auto hit = [&at](const ViewerLabel& label) { return label.Visible && Pixels(label).contains(at); };
  // A row's text label and its mark share the index, so a hit on either gives the same row.
  for (long r = 1; r <= StatReportForm::kPageRows; ++r)
    if (hit(form_.StatLabel[r]) || hit(form_.Hlab[r])) return r;
  return 0;
}

// A press of the right button on the background closes the viewer; a left click there (press
// and release) does too. A left click on a text row is that row's click.
void ReportCanvas::mousePressEvent(QMouseEvent* event) {
  const BoxHit box = BoxAt(event->position().toPoint());
  if (box.What != BoxHit::Kind::None) {
    // Forgets any earlier press on the page, so the release that follows a press on the box score
    // triggers neither a row click nor Form_Click.
    leftPressedOnBackground_ = false;
    leftPressedRow_ = 0;
    const bool photo = box.What == BoxHit::Kind::Photo || box.What == BoxHit::Kind::PhotoCaption;
    if (photo) {
      if (event->button() == Qt::LeftButton) {
        if (box.What == BoxHit::Kind::Photo) form_.Box.PlayerImage_Click(box.Index);
        else form_.Box.PlayerImageLabel_Click(box.Index);
      }
    } else if (box.What == BoxHit::Kind::Button && event->button() == Qt::LeftButton) {
      form_.Box.BoxButton_Click(box.Index);
    } else if (box.What == BoxHit::Kind::Label && event->button() == Qt::LeftButton) {
      form_.Box.BoxLabel_Click(box.Index);
    } else if (box.What != BoxHit::Kind::Button) {
      // Gets any button pressed on the bare canvas and non-left presses on a label, coded as 1 for
      // left, 2 for right and 4 for the rest. Other buttons on a section button are ignored.
      form_.Box.BoxPicture_MouseDown(event->button() == Qt::RightButton ? 2 : event->button() == Qt::LeftButton ? 1 : 4);
    }
    if (AfterEvent) AfterEvent();
    return;
  }
  const bool background = !OnLabel(event->position().toPoint());
  // Both fields are set before the form is called, and a press of another button clears them, so
  // the release handler sees just the latest press.
  leftPressedOnBackground_ = background && event->button() == Qt::LeftButton;
  leftPressedRow_ = event->button() == Qt::LeftButton ? RowAt(event->position().toPoint()) : 0;
  if (!background) return;
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
  form_.Form_MouseDown(button);
  if (AfterEvent) AfterEvent();
}

void ReportCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // Reading the row also clears it, so one press gives at most one row click. A press on row 12
  // released on row 13 does nothing: the row differs, and the press was not on the background.
  const long row = std::exchange(leftPressedRow_, 0);
  if (row != 0 && event->button() == Qt::LeftButton && RowAt(event->position().toPoint()) == row) {
    form_.STATLABEL_Click(row);
    if (AfterEvent) AfterEvent();
    return;
  }
  if (!leftPressedOnBackground_ || event->button() != Qt::LeftButton) return;
  leftPressedOnBackground_ = false;
  // A press that began on the background and was dragged onto a label is dropped without a click.
  if (OnLabel(event->position().toPoint())) return;
  form_.Form_Click();
  if (AfterEvent) AfterEvent();
}

// The wheel moves the viewer's wheel list one entry a notch, as a combo box under the wheel does.
void ReportCanvas::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 for one notch of an ordinary wheel. Division drops the remainder and each event
  // is judged alone, so a fine step of 40 gives 0 and moves nothing.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return;
  // Turning the wheel away from the user is positive and goes back in the list: from entry 5, one
  // notch leads to 4. The index is passed on without limits.
  form_.SetWheelListIndex(form_.WheelListIndex - notches);
  if (AfterEvent) AfterEvent();
}

}  // namespace tf
