#pragma once
// Grid cells drawn with one pixel of margin instead of the style's wider one, for grids whose
// column widths are fixed fractions of their window: a figure fits its narrow column as it
// would in a plain grid control. A text that still does not fit loses its leading blanks (they
// only align a heading) and then its end.

#include <QStyledItemDelegate>

namespace tf {

class TightCellDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tf
