/*
 * Carries form controls onto widgets, or paints them straight into a panel, and passes clicks,
 * typing and errors back. Everything placed goes through TwipScale, so painting and hit testing
 * agree on where a control lies. The Apply functions run at each refresh, and several of them
 * compare before they set, so an unchanged widget is left alone. Pointer and text box bindings
 * hold references into the form, which must outlive them.
 */
#include "ui/common/FormSkin.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/QtDesktop.h"
#include "platform/QtPlainText.h"
#include "platform/QtText.h"
#include "support/Fault.h"

namespace tf {

// A width or height of zero or less keeps the default 1/15 for that axis instead of dividing by
// it. A container 6000 twips wide on 800 pixels gives X = 0.133, twice the default.
TwipScale TwipScale::Fit(double width, double height, QSize pixels) {
  TwipScale s;
  if (width > 0) s.X = pixels.width() / width;
  if (height > 0) s.Y = pixels.height() / height;
  return s;
}

// Rounds the edges, not the size, so controls that touch in twips also touch in pixels. At 1/15,
// Left 100 and Width 100 give edges 7 and 13, and a neighbour at 200 starts at 13; rounding the
// width by itself to 7 would overlap it by a pixel.
QRect TwipScale::Rect(const Control& c) const {
  const int left = static_cast<int>(std::lround(c.Left * X));
  const int top = static_cast<int>(std::lround(c.Top * Y));
  const int right = static_cast<int>(std::lround((c.Left + c.Width) * X));
  const int bottom = static_cast<int>(std::lround((c.Top + c.Height) * Y));
  return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

// Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0x804020 is red 0x20, green
// 0x40, blue 0x80.
QColor ToColor(long rgb) { return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)); }

QFont ControlFont(const Control& c) { return DesktopFont("Arial", c.FontSize, c.FontBold); }

namespace {

Qt::Alignment ToAlignment(TextAlign a) {
  switch (a) {
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Center: return Qt::AlignCenter;
    case TextAlign::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

void ApplyControl(QWidget* widget, const Control& c, const TwipScale& scale) {
  const QRect rect = scale.Rect(c);
  if (widget->geometry() != rect) widget->setGeometry(rect);
  widget->setVisible(c.Visible);
  widget->setEnabled(c.Enabled);
  widget->setToolTip(ToQt(c.ToolTip));
  const QFont font = ControlFont(c);
  if (widget->font() != font) widget->setFont(font);
  QPalette palette = widget->palette();
  if (c.BackColor != kNoColor) {
    palette.setColor(QPalette::Window, ToColor(c.BackColor));
    palette.setColor(QPalette::Base, ToColor(c.BackColor));
    palette.setColor(QPalette::Button, ToColor(c.BackColor));
    widget->setAutoFillBackground(true);
  } else {
    // Switched off again as well, since the same widget may have had a colour at an earlier
    // refresh.
    widget->setAutoFillBackground(false);
  }
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, ToColor(c.ForeColor));
    palette.setColor(group, QPalette::Text, ToColor(c.ForeColor));
    palette.setColor(group, QPalette::ButtonText, ToColor(c.ForeColor));
  }
  // A disabled control's text is greyed, whatever its own colour.
  const QColor greyed(112, 112, 112);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
  palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
  widget->setPalette(palette);
}

QLabel* PlainTextLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLineEdit* BoundTextBox(QWidget* parent, Control& box) {
  auto* edit = new QLineEdit(parent);
  // textEdited reports only the user's typing, not setText, so a caption shown by ApplyTextBox
  // does not come back as an edit.
  QObject::connect(edit, &QLineEdit::textEdited, parent, [&box](const QString& text) { box.Caption = FromQt(text); });
  return edit;
}

void ApplyTextBox(QLineEdit* edit, const Control& box, const TwipScale& scale) {
  ApplyControl(edit, box, scale);
  const QString text = ToQt(box.Caption);
  // setText moves the cursor to the end, so setting an equal text at a refresh would disturb
  // someone typing in the middle.
  if (edit->text() != text) edit->setText(text);
}

void ApplyLabel(QLabel* label, const Control& c, const TwipScale& scale) {
  ShowAsPlainText(label);
  ApplyControl(label, c, scale);
  const QString text = ToQt(c.Caption);
  if (label->text() != text) label->setText(text);
  label->setAlignment(ToAlignment(c.Alignment));
  label->setFrameShape(c.Border ? QFrame::Box : QFrame::NoFrame);
}

// Call it after ApplyLabel, which sets the font and tool tip from the control and would undo both.
// It only ever shrinks, starting from the size the label has now.
void FitLabelToCaption(QLabel* label) {
  constexpr double kSmallest = 5.0;
  const QString text = label->text();
  const int room = label->contentsRect().width();
  QFont font = label->font();
  const auto needed = [&font, &text] { return QFontMetricsF(font).horizontalAdvance(text); };
  if (text.isEmpty() || room <= 0 || font.pointSizeF() <= 0 || needed() <= room) return;
  // A first guess in proportion: 10 points needing 200 pixels in a room of 150 becomes 7.5. Text
  // width does not follow the size exactly, so the loop then takes off quarter points until it
  // fits or reaches the smallest size.
  font.setPointSizeF(std::max(kSmallest, font.pointSizeF() * room / needed()));
  while (font.pointSizeF() > kSmallest && needed() > room) font.setPointSizeF(std::max(kSmallest, font.pointSizeF() - 0.25));
  label->setFont(font);
  label->setToolTip(text);
}

PointerBinding::PointerBinding(QWidget* window, MousePointer& pointer) : pointer_(pointer) {
  const auto show = [window](bool hourglass) { window->setCursor(hourglass ? Qt::WaitCursor : Qt::ArrowCursor); };
  show(pointer_);
  // The hook keeps the bare window pointer, so the binding must go before the window does.
  pointer_.Shown = show;
}

PointerBinding::~PointerBinding() { pointer_.Shown = nullptr; }

// Keeps standard exceptions from escaping into Qt's event loop. The titled error is caught first
// so that its own title is shown; an exception not derived from std::exception passes through.
bool RunEvent(Prompter& prompter, const std::function<void()>& procedure) {
  try {
    procedure();
    return true;
  } catch (const TitledError& e) {
    prompter.Tell(e.what(), e.Title(), MsgIcon::Exclamation);
    return false;
  } catch (const std::exception& e) {
    prompter.Tell(e.what(), "Error", MsgIcon::Critical);
    return false;
  }
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  // Without tracking, Qt sends move events only while a button is held, and Hovered would not
  // follow a plain hover.
  setMouseTracking(true);
  ShowAsPlainText(this);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the label and released outside it does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT Hovered();
  QLabel::mouseMoveEvent(event);
}

LabelPanel::LabelPanel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void LabelPanel::SetContent(std::vector<Control> labels, std::vector<Control> frames, double widthTwips,
                            double heightTwips) {
  labels_ = std::move(labels);
  frames_ = std::move(frames);
  width_ = widthTwips;
  height_ = heightTwips;
  update();
}

void LabelPanel::SetPictures(std::vector<Control> pictures) {
  pictures_ = std::move(pictures);
  update();
}

TwipScale LabelPanel::Scale() const { return TwipScale::Fit(width_, height_, size()); }

QStringList LabelPanel::CaptionLines(const Control& label) const {
  const QString caption = ToQt(label.Caption);
  if (!breakLines_) return {caption};
  QString text = caption;
  // The pair is reduced first, or it would count as two breaks. "A\r\nB\nC" gives three lines,
  // with no empty one between A and B.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  text.replace(QChar('\n'), QChar('\r'));
  return text.split(QChar('\r'));
}

void LabelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TwipScale scale = Scale();
  for (const Control& c : labels_) {
    if (!c.Visible) continue;
    QRect rect = scale.Rect(c);
    if (rect.height() < 1) rect.setHeight(1);  // a line
    if (c.BackColor != kNoColor) painter.fillRect(rect, ToColor(c.BackColor));
    painter.setPen(ToColor(c.ForeColor));
    // A caption wider than its label (its widest line) or taller than it is drawn in a smaller
    // size rather than cut.
    QFont font = ControlFont(c);
    const QStringList lines = CaptionLines(c);
    const int room = rect.width() - 2;
    int needed = 0;
    for (const QString& line : lines) needed = std::max(needed, QFontMetrics(font).horizontalAdvance(line));
    // Width is fitted first and the height then measured in the reduced font. With room 98 and 140
    // needed, 10 points become 7; if three lines then stand 36 pixels tall in a label of 30, 7
    // becomes about 5.8. Neither step goes below 5 points.
    if (needed > room && room > 0 && font.pointSizeF() > 0)
      font.setPointSizeF(std::max(5.0, font.pointSizeF() * room / needed));
    const int tall = QFontMetrics(font).height() * static_cast<int>(lines.size());
    if (lines.size() > 1 && tall > rect.height() && font.pointSizeF() > 0)
      font.setPointSizeF(std::max(5.0, font.pointSizeF() * rect.height() / tall));
    painter.setFont(font);
    const Qt::Alignment align = c.Alignment == TextAlign::Right    ? Qt::AlignRight | Qt::AlignVCenter
                                : c.Alignment == TextAlign::Center ? Qt::AlignCenter
                                                                   : Qt::AlignLeft | Qt::AlignVCenter;
    // The single-line flag is left out here because it makes Qt treat a line break as a space.
    if (lines.size() > 1) painter.drawText(rect, static_cast<int>(align), lines.join(QChar('\n')));
    else painter.drawText(rect, static_cast<int>(align) | Qt::TextSingleLine, ToQt(c.Caption));
    if (c.Border) painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  for (const Control& f : frames_) {
    if (!f.Visible) continue;
    painter.setPen(QPen(ToColor(f.ForeColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scale.Rect(f).adjusted(0, 0, -1, -1));
  }
  for (const Control& p : pictures_) {
    if (p.Visible) PaintPicture(painter, scale.Rect(p), p);
  }
}

void PaintPicture(QPainter& painter, const QRect& rect, const Control& p) {
  QPixmap pixmap;
  const QString path = QString::fromStdString(p.Picture);
  // Cached under its path, so repaints do not read the file again. A failed load is not cached and
  // falls through to the caption.
  if (!path.isEmpty() && !QPixmapCache::find(path, &pixmap) && pixmap.load(path)) QPixmapCache::insert(path, pixmap);
  if (!pixmap.isNull()) {
    painter.drawPixmap(rect, pixmap);
  } else if (!p.Caption.empty()) {
    painter.save();  // the caller's pen and font stay as they were
    painter.fillRect(rect, QColor(40, 40, 40));
    painter.setPen(Qt::white);
    // The caption fits the picture's width as well as its height.
    Control font = p;
    const double chars = std::max<double>(1, static_cast<double>(p.Caption.size()));
    // A point is 20 twips. The text may take a third of the height, and a character is reckoned at
    // 0.7 of the font size: 3000 x 1800 twips with 10 characters allows 30 points by height and
    // 21.4 by width, so 21.4 is used.
    font.FontSize = std::max(5.0, std::min(p.Height / 20 / 3, p.Width / 20 / (0.7 * chars)));
    font.FontBold = true;
    painter.setFont(ControlFont(font));
    painter.drawText(rect, Qt::AlignCenter, ToQt(p.Caption));
    painter.restore();
  }
}

void LabelPanel::mouseReleaseEvent(QMouseEvent* event) {
  const TwipScale scale = Scale();
  const QPoint at = event->position().toPoint();
  // Where labels overlap, the first in the pool answers, although later ones are painted over it.
  // Hidden labels are passed over, and so is one of zero height, though it is painted as a line.
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (labels_[i].Visible && scale.Rect(labels_[i]).contains(at)) {
      Q_EMIT LabelClicked(static_cast<int>(i));
      return;
    }
  }
  Q_EMIT LabelClicked(-1);
}

}  // namespace tf
