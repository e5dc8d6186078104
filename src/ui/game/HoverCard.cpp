/*
 * Draws the hover card straight from a HoverBoxView that the widget holds by reference, so the
 * view must outlive the card. Sync takes the box's place and visibility over and asks for a
 * repaint; paintEvent then reads the view afresh and paints ground, frame, photo and labels in
 * that order, later parts over earlier ones. A change in the view shows at the next repaint, not
 * before.
 */
#include "ui/game/HoverCard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"

namespace tf {

namespace {

// The card's face for a label: the fixed face of the statistics table, else `family` (the
// team's font of the name and position labels), else the card's own.
QFont CardFont(const Control& c, bool fixed, const std::string& family = {}) {
  QFont font(fixed ? QStringLiteral("Liberation Mono")
                   : (family.empty() ? QStringLiteral("Liberation Sans") : DesktopFontFamily(family)));
  // Points become pixels at 96 dots an inch: 12 points give 16 pixels. The floor of 6 keeps a zero
  // size away from setPixelSize, which refuses it.
  font.setPixelSize(std::max(6, static_cast<int>(c.FontSize * 96.0 / 72.0)));
  font.setBold(c.FontBold);
  return font;
}

void PaintLabel(QPainter& p, const Control& c, bool fixed = false, const std::string& family = {}) {
  if (!c.Visible && c.Caption.empty()) return;
  const QRect r = TwipScale{}.Rect(c);
  if (c.BackColor != kNoColor) p.fillRect(r, ToColor(c.BackColor));
  if (c.Border) {
    p.setPen(QPen(ToColor(c.ForeColor), 1));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the far edges
    // pulled in by one.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.setPen(ToColor(c.ForeColor));
  p.setFont(CardFont(c, fixed, family));
  const Qt::Alignment h = c.Alignment == TextAlign::Center  ? Qt::AlignHCenter
                          : c.Alignment == TextAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
  p.drawText(r, static_cast<int>(h | Qt::AlignVCenter) | Qt::TextWordWrap, ToQt(c.Caption));
}

}  // namespace

HoverCard::HoverCard(const HoverBoxView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// The place follows the field's scale but the size stays at 15 twips a pixel, as the painted
// labels do: with sx at 0.1, a Left of 3000 lies 300 pixels in, while a Width of 3000 is 200
// pixels.
void HoverCard::Sync(double sx, double sy, QPoint fieldOrigin) {
  const Control& box = view_.PlayerPictureBox;
  setGeometry(fieldOrigin.x() + static_cast<int>(box.Left * sx), fieldOrigin.y() + static_cast<int>(box.Top * sy),
              static_cast<int>(box.Width / 15), static_cast<int>(box.Height / 15));
  setVisible(box.Visible);
  if (box.Visible) {
    raise();
    // The texts may have changed while the geometry stayed the same, which alone would cause no
    // repaint.
    update();
  }
}

void HoverCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const HoverBoxView& v = view_;
  p.fillRect(rect(), ToColor(v.PlayerPictureBox.BackColor));
  p.setPen(QPen(ToColor(v.PlayerNameLabel.BackColor), 2));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
  const QRect photo = TwipScale{}.Rect(v.PlayerImage);
  const QPixmap picture = v.PlayerImage.Picture.empty() ? QPixmap() : QPixmap(QString::fromStdString(v.PlayerImage.Picture));
  if (!picture.isNull()) {
    p.drawPixmap(photo, picture);
  } else {
    // The stand-in picture of the player's group.
    p.fillRect(photo, QColor(40, 44, 52));
    p.setPen(QColor(220, 220, 220));
    p.setFont(CardFont(v.PlayerRatingLabel[1], false));
    QString group = ToQt(v.PlayerImage.Caption);
    // A caption "QBImage" is shown as "QB".
    group.remove(QStringLiteral("Image"));
    p.drawText(photo, Qt::AlignCenter, group);
  }
  p.setPen(QPen(ToColor(v.PhotoFrame.ForeColor), 1));
  p.drawRect(photo.adjusted(0, 0, -1, -1));
  PaintLabel(p, v.PlayerNameLabel, false, v.LabelFontName);
  PaintLabel(p, v.PlayerPositionLabel, false, v.LabelFontName);
  PaintLabel(p, v.DefendedLabel);
  for (int i = 0; i <= 4; ++i) {
    if (v.PlayerRatingLabel[i].Visible) PaintLabel(p, v.PlayerRatingLabel[i]);
  }
  for (int i = 0; i <= 3; ++i) {
    if (v.PlayerStatLabel[i].Visible) PaintLabel(p, v.PlayerStatLabel[i], true);
  }
  if (v.MouseOverUsageWarningLabel.Visible) PaintLabel(p, v.MouseOverUsageWarningLabel);
}

void HoverCard::mousePressEvent(QMouseEvent* event) {
  if (PictureClicked && TwipScale{}.Rect(view_.PlayerImage).contains(event->position().toPoint())) PictureClicked();
}

}  // namespace tf
