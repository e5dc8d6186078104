/*
 * Paints a cell directly from the model's colour, text and alignment roles, shortening the text
 * only when it is too wide.
 */
#include "ui/common/TightCells.h"

#include <QPainter>

namespace tf {

void TightCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  const QVariant back = index.data(Qt::BackgroundRole);
  if (back.canConvert<QColor>()) painter->fillRect(option.rect, back.value<QColor>());
  const QVariant fore = index.data(Qt::ForegroundRole);
  painter->setPen(fore.canConvert<QColor>() ? fore.value<QColor>() : option.palette.color(QPalette::Text));
  painter->setFont(option.font);
  const QRect room = option.rect.adjusted(1, 0, -1, 0);
  const QFontMetrics metrics(option.font);
  QString text = index.data(Qt::DisplayRole).toString();
  // Blanks go from both ends before any other character is cut; a 40-pixel cell leaves 38 for the
  // text.
  if (metrics.horizontalAdvance(text) > room.width()) text = text.trimmed();
  text = metrics.elidedText(text, Qt::ElideRight, room.width());
  const int alignment = index.data(Qt::TextAlignmentRole).toInt();
  // Zero means the model gave no alignment.
  painter->drawText(room, alignment != 0 ? alignment : static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), text);
  painter->restore();
}

}  // namespace tf
