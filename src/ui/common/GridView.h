#pragma once
// The skin of a grid: a table view over a form model's GridControl. Row 0 and the fixed
// columns paint in the header colours, the body in the grid's colours and the area below the
// last row in the empty-area colour; widths and heights come from the model in twips (0 hides
// a column or a row). A double click reports the row it falls on, also when the press before it
// redrew the grid (the view then forgets the row it pressed, and its own double-click signal).

#include <QAbstractTableModel>
#include <QTableView>

#include "model/GridControl.h"

namespace tf {

class GridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void Show(const GridControl& grid);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  GridControl grid_;
};

class GridView final : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);
  // Shows the grid: its cells, sizes, colours, place (twips of its container at 15 a pixel)
  // and visibility.
  void Show(const GridControl& grid);

 Q_SIGNALS:
  void RowDoubleClicked(int row);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  GridModel* model_;
};

}  // namespace tf
