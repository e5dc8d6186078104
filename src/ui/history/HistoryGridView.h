#pragma once
// The result grids of the encyclopedia and the player database: a table view over a form
// model's grid whose row 0 holds the headings. The headings stay in the view's header while
// the rows scroll; widths come from the model in twips at the window's scale (0 hides a
// column). A click on a heading, a click and a double click on a cell are reported with the
// grid's own row and column numbers (the rows count from 1).

#include <QAbstractTableModel>
#include <QTableView>

#include "model/GridControl.h"
#include "ui/common/FormSkin.h"

namespace tf {

class HistoryGridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit HistoryGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  // The body and the headings (row 0 of `headings`).
  void Show(const GridControl& body, const GridControl& headings);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  GridControl body_;
  std::vector<QString> headings_;
};

class HistoryGridView final : public QTableView {
  Q_OBJECT

 public:
  explicit HistoryGridView(QWidget* parent = nullptr);
  // Shows the grid at its place in the window; `headings` gives the heading row when another
  // grid holds it (the database's heading grid).
  void Show(const GridControl& grid, const TwipScale& scale, const GridControl* headings = nullptr);

 Q_SIGNALS:
  void HeadingClicked(int col);
  void CellClicked(int row, int col);
  // A double click on a cell, also when the click before it redrew the grid (the view then
  // forgets the cell it pressed, and its own double-click signal with it).
  void CellDoubleClicked(int row, int col);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  HistoryGridModel* model_;
};

}  // namespace tf
