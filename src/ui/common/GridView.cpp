/*
 * Mirrors a form's grid into a Qt table in two halves: the model keeps its own GridControl and
 * answers cell text, colours and alignment from it, while the view turns the same grid's twips
 * into pixels. GridView::Show hands the grid to the model first, then sizes the columns and rows
 * the reset has created. Cells can be neither selected nor edited; a double click on one is passed
 * to the owner as a row number.
 */
#include "ui/common/GridView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"

namespace tf {

void GridModel::Show(const GridControl& grid) {
  // The new grid may have another row or column count, so attached views must drop their old
  // indexes around the swap.
  beginResetModel();
  grid_ = grid;
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.Rows());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.Cols());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // A cell is fixed when either test holds: with one fixed row and one fixed column, (0,3) and
  // (2,0) take the header colours, (2,3) the body's.
  const bool fixed = index.row() < grid_.Cells.FixedRows() || index.column() < grid_.FixedCols;
  switch (role) {
    case Qt::DisplayRole: return ToQt(grid_.TextMatrix(index.row(), index.column()));
    case Qt::BackgroundRole: return ToColor(fixed ? grid_.BackColorFixed : grid_.BackColor);
    case Qt::ForegroundRole: return ToColor(fixed ? grid_.ForeColorFixed : grid_.ForeColor);
    case Qt::TextAlignmentRole: {
      const auto col = static_cast<std::size_t>(index.column());
      // Columns beyond the end of ColAlignment fall back to left.
      const TextAlign a = col < grid_.ColAlignment.size() ? grid_.ColAlignment[col] : TextAlign::Left;
      const Qt::Alignment h = a == TextAlign::Right ? Qt::AlignRight : a == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
      return static_cast<int>(h | Qt::AlignVCenter);
    }
    default: return {};
  }
}

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  setShowGrid(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // The view's own handling would press the row again after a redraw: the double click is the
  // grid's, whatever the press before it did.
  if (!index.isValid()) {
    QTableView::mouseDoubleClickEvent(event);
    return;
  }
  Q_EMIT RowDoubleClicked(index.row());
}

void GridView::Show(const GridControl& grid) {
  model_->Show(grid);
  setGeometry(static_cast<int>(grid.Left / 15), static_cast<int>(grid.Top / 15),
              std::max(1, static_cast<int>(grid.Width / 15)), std::max(1, static_cast<int>(grid.Height / 15)));
  setFont(ControlFont(grid));
  // Runs after the model reset, since a width set for a column the header lacks is ignored. 960
  // twips give 64 pixels; fewer than 15 give 0.
  for (int c = 0; c < static_cast<int>(grid.Cols()); ++c) {
    setColumnWidth(c, static_cast<int>(grid.ColWidths.at(static_cast<std::size_t>(c)) / 15));
  }
  for (int r = 0; r < static_cast<int>(grid.Rows()); ++r) {
    setRowHeight(r, static_cast<int>(grid.RowHeights.at(static_cast<std::size_t>(r)) / 15));
  }
  setVerticalScrollBarPolicy(grid.VerticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToColor(grid.BackColorBkg));
  setPalette(colours);
  setVisible(grid.Visible);
}

}  // namespace tf
