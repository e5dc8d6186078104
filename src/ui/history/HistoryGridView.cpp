/*
 * Shows a form's grid in a table view by shifting rows: grid row 0 feeds the header, and view row
 * 0 is grid row 1. The view's Show hands the grid to the model first, then sets place, font, sizes
 * and colours from the same grid. Clicks travel back the other way, with 1 added to the row so
 * that receivers get the grid's own numbers. Later changes to the form's grid need another Show.
 */
#include "ui/history/HistoryGridView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/QtText.h"

namespace tf {

// The reset calls must enclose the whole change, since row and column counts can both differ
// afterwards; a reset also drops the view's selection. The body sets the column count: with 5 body
// columns and 3 headings, the last two headings are empty, and surplus headings are ignored.
void HistoryGridModel::Show(const GridControl& body, const GridControl& headings) {
  beginResetModel();
  body_ = body;
  headings_.clear();
  for (long c = 0; c < body.Cols(); ++c)
    headings_.push_back(c < headings.Cols() && headings.Rows() > 0 ? ToQt(headings.TextMatrix(0, c)) : QString());
  endResetModel();
}

int HistoryGridModel::rowCount(const QModelIndex& parent) const {
  // The heading row is left out: 11 grid rows give 10, and a grid with 1 or 0 rows gives 0. A
  // valid parent gives 0 because cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(std::max(0L, body_.Rows() - 1));
}

int HistoryGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(body_.Cols());
}

QVariant HistoryGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const long row = index.row() + 1, col = index.column();
  switch (role) {
    case Qt::DisplayRole: return ToQt(body_.TextMatrix(row, col));
    // Columns below FixedCols take the fixed colours; with FixedCols 1 that is column 0 alone.
    case Qt::BackgroundRole: return ToColor(col < body_.FixedCols ? body_.BackColorFixed : body_.BackColor);
    case Qt::ForegroundRole: return ToColor(col < body_.FixedCols ? body_.ForeColorFixed : body_.ForeColor);
    case Qt::TextAlignmentRole: {
      const auto c = static_cast<std::size_t>(col);
      // ColAlignment may be shorter than the column count; columns past its end are aligned left.
      const TextAlign a = c < body_.ColAlignment.size() ? body_.ColAlignment[c] : TextAlign::Left;
      const Qt::Alignment h = a == TextAlign::Right ? Qt::AlignRight : a == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
      return static_cast<int>(h | Qt::AlignVCenter);
    }
    default: return {};
  }
}

QVariant HistoryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section >= 0 && section < static_cast<int>(headings_.size()) ? headings_[static_cast<std::size_t>(section)] : QVariant();
}

HistoryGridView::HistoryGridView(QWidget* parent) : QTableView(parent), model_(new HistoryGridModel(this)) {
  setModel(model_);
  verticalHeader()->hide();
  // Lets a column be as narrow as the model asks; the style's own minimum would otherwise widen
  // it.
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  // A cell wider than its column is cut at the column's edge, as the grids of the program are.
  setTextElideMode(Qt::ElideNone);
  setShowGrid(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { Q_EMIT HeadingClicked(col); });
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { Q_EMIT CellClicked(i.row() + 1, i.column()); });
}

void HistoryGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The cell is found from the mouse position, not from the view's memory of the press. For a real
  // cell the base handler is skipped, so QTableView's own doubleClicked signal is not sent.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) {
    QTableView::mouseDoubleClickEvent(event);
    return;
  }
  Q_EMIT CellDoubleClicked(index.row() + 1, index.column());
}

void HistoryGridView::Show(const GridControl& grid, const TwipScale& scale, const GridControl* headings) {
  // Has to come first: the loop below hides and sizes columns that exist only once the model has
  // them.
  model_->Show(grid, headings != nullptr ? *headings : grid);
  setGeometry(scale.Rect(grid));
  setFont(ControlFont(grid));
  // Measured after setFont, so it follows the grid's font: a font height of 13 gives rows of 17
  // and a header of 19, and very small fonts stop at 12.
  const int rowHeight = std::max(12, fontMetrics().height() + 4);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  horizontalHeader()->setFixedHeight(rowHeight + 2);
  for (int c = 0; c < static_cast<int>(grid.Cols()); ++c) {
    // ColWidths needs an entry for every column, as at() throws otherwise.
    const double twips = grid.ColWidths.at(static_cast<std::size_t>(c));
    setColumnHidden(c, twips <= 0);
    // A positive width keeps at least one pixel: 5 twips at a scale of 0.1 would truncate to 0.
    if (twips > 0) setColumnWidth(c, std::max(1, static_cast<int>(twips * scale.X)));
  }
  const GridControl& h = headings != nullptr ? *headings : grid;
  const QColor back = ToColor(h.BackColorFixed), fore = ToColor(h.ForeColorFixed);
  horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: %2; "
                                                   "border: 1px solid #808080; padding: 0 2px; }")
                                        .arg(back.name(), fore.name()));
  QPalette colours = palette();
  // Base fills the area outside the cells, since the model gives each cell its own background.
  colours.setColor(QPalette::Base, ToColor(grid.BackColorBkg));
  setPalette(colours);
  setVisible(grid.Visible);
}

}  // namespace tf
