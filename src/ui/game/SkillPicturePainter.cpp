/*
 * Draws the visible skill pictures of slots 1 to 6, converting each place from scene units to
 * pixels. A slot shows its picture file, fetched through Qt's pixmap cache, or, when no picture
 * loads, a dark box with its caption.
 */
#include "ui/game/SkillPicturePainter.h"

#include <QPainter>

#include <algorithm>
#include <QPixmap>
#include <QPixmapCache>

#include "game/gamescreen/window/SkillPictures.h"
#include "platform/QtText.h"

namespace tf {

void PaintSkillPictures(const FieldScene& scene, const SkillPictureView& pictures, QPainter& p, QSize size) {
  if (scene.Width <= 0 || scene.Height <= 0) return;
  const double sx = size.width() / static_cast<double>(scene.Width);
  // A vertical scene takes its width's scale on both axes: 400 units drawn 800 pixels wide doubles
  // the heights too.
  const double sy = scene.Vertical ? sx : size.height() / static_cast<double>(scene.Height);
  for (int k = 1; k <= 6; ++k) {
    const Control& c = pictures.SkillImage[k];
    if (!c.Visible || c.Width <= 0 || c.Height <= 0) continue;
    const QRectF place(c.Left * sx, c.Top * sy, c.Width * sx, c.Height * sy);
    QPixmap picture;
    if (!c.Picture.empty()) {
      const QString path = QString::fromStdString(c.Picture);
      if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        if (!picture.isNull()) QPixmapCache::insert(path, picture);
      }
    }
    if (!picture.isNull()) {
      // A 200 by 100 picture in a 50 by 50 place becomes 50 by 25, centred with 12.5 pixels above
      // and below.
      QSizeF fitted = QSizeF(picture.size()).scaled(place.size(), Qt::KeepAspectRatio);
      const QRectF r(place.center().x() - fitted.width() / 2, place.center().y() - fitted.height() / 2,
                     fitted.width(), fitted.height());
      p.drawPixmap(r, picture, QRectF(picture.rect()));
      continue;
    }
    if (c.Caption.empty()) continue;
    // The stand-in picture of the player's group.
    p.fillRect(place, QColor(40, 44, 52));
    p.setPen(QPen(QColor(220, 220, 220), 1));
    p.drawRect(place.adjusted(0, 0, -1, -1));
    QString group = ToQt(c.Caption);
    group.remove(QStringLiteral("Image"));
    QFont font(QStringLiteral("Liberation Sans"));
    // The floor of 6 keeps a tiny place from asking for size zero, which Qt refuses.
    font.setPixelSize(std::max(6, static_cast<int>(place.height() / 4)));
    font.setBold(true);
    p.setFont(font);
    p.drawText(place, Qt::AlignCenter, group);
  }
}

}  // namespace tf
