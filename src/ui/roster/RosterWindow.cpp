/*
 * Shows the roster window's form model in Qt and sends a person's actions back to it.
 * FormGridModel reads cells and colours straight from a form grid, and FormGridView puts that
 * model in a table, with a second table laid over it for fixed columns. RosterDialog builds its
 * widgets once, connects their signals to form procedures through Run, and copies the form's state
 * onto them in Refresh. While Refresh works, refreshing_ silences the tab handlers, which would
 * otherwise take its changes for clicks. Grids must be applied before their fonts are adjusted,
 * because Apply resets them.
 */
#include "ui/roster/RosterWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QFont>
#include <QGuiApplication>
#include <QTabBar>
#include <QTableView>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/roster/RosterLineupPanel.h"
#include "ui/roster/EditRosterWindow.h"
#include "ui/roster/ModifyPlayerWindow.h"
#include "ui/roster/RosterPopupMenu.h"
#include "ui/roster/TradeWindow.h"

namespace tf {

// ---- the grid ---------------------------------------------------------------------------------

FormGridModel::FormGridModel(const FormGrid& grid, const FormGrid* header, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), header_(header) {}

// A valid parent means a child of a cell, and a flat table has none. The result is held at zero:
// with FirstRow() at 1, twelve grid rows give 11, and an empty grid gives 0 and not -1.
int FormGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(std::max(0L, grid_.Cells.Rows() - FirstRow()));
}

int FormGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.Cells.Cols());
}

// The tests run in order of precedence: text, then the colours of fixed columns, then those of the
// chosen row, then the plain background under a coloured empty area. Roles that reach the end fall
// to Qt's defaults.
QVariant FormGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // View rows start at 0 and grid rows at FirstRow(), so with FirstRow() at 1 the view's row 4 is
  // grid row 5.
  const long row = index.row() + FirstRow(), col = index.column();
  // The form can change the grid's size before the next Reload tells the view, so an index that
  // was good at the last reset may now lie outside it.
  if (row >= grid_.Cells.Rows() || col >= grid_.Cells.Cols()) return {};
  if (role == Qt::DisplayRole) return ToQt(grid_.Cells.Cell(row, col));
  // Placed before the chosen-row test, so a fixed cell keeps its colours even in the chosen row.
  if (col < grid_.FixedCols) {
    if (role == Qt::BackgroundRole) return ToColor(grid_.BackColorFixed);
    if (role == Qt::ForegroundRole) return ToColor(grid_.ForeColorFixed);
  }
  // Zero stands for no chosen row, so grid row 0 is not highlighted. A selection colour the form
  // leaves unset falls back to the desktop's highlight colours.
  if (row == chosenRow_ && chosenRow_ > 0) {
    const QPalette palette = QGuiApplication::palette();
    if (role == Qt::BackgroundRole)
      return grid_.BackColorSel != kNoColor ? ToColor(grid_.BackColorSel) : palette.color(QPalette::Highlight);
    if (role == Qt::ForegroundRole)
      return grid_.ForeColorSel != kNoColor ? ToColor(grid_.ForeColorSel) : palette.color(QPalette::HighlightedText);
  }
  // Under a coloured empty area the cells keep the desktop's own background.
  if (role == Qt::BackgroundRole && grid_.BackColorBkg != kNoColor)
    return QGuiApplication::palette().color(QPalette::Base);
  return {};
}

// Headings come from row 0 of the header grid, or of the grid itself where there is none. Both the
// main table and the fixed one ask here, so their headings agree.
QVariant FormGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  const FormGrid& source = header_ ? *header_ : grid_;
  if (source.Cells.Rows() < 1 || section >= source.Cells.Cols()) return {};
  return ToQt(source.Cells.Cell(0, section));
}

// The model keeps no copy of the cells, so a reset is enough to make the views read the grid
// again. It also clears their current cell and selection, which is why Apply notes the column
// beforehand and restores the cell afterwards.
void FormGridModel::Reload() {
  beginResetModel();
  endResetModel();
}

namespace {

// A table view that reports a keyboard move to another row.
class EnteringTableView final : public QTableView {
 public:
  using QTableView::QTableView;
  // Called with the new current cell; may be left empty.
  std::function<void(const QModelIndex&)> Entered;

 protected:
  // The base class moves the current cell, so the comparison needs its position from before and
  // after. Moves within a row are not reported. With no current cell beforehand the old row is -1,
  // so the first move counts.
  void keyPressEvent(QKeyEvent* event) override {
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    if (Entered && now.isValid() && now.row() != before.row()) Entered(now);
  }
};

}  // namespace

// Two tables share one model: table_ shows the columns and scrolls, and fixed_ lies over its left
// edge to hold the fixed columns still. Signals carry the grid's row numbers, not the view's, so
// FirstRow() is added wherever a row is reported.
FormGridView::FormGridView(const FormGrid& grid, const FormGrid* header, QWidget* parent)
    : QWidget(parent), grid_(grid), header_(header) {
  auto* table = new EnteringTableView(this);
  // Keyboard moves are reported just for a grid with a chosen row; without MarkChosenRow the arrow
  // keys move Qt's current cell and the form hears nothing.
  table->Entered = [this](const QModelIndex& index) {
    if (chosen_) Q_EMIT CellEntered(index.row() + model_->FirstRow(), index.column());
  };
  table_ = table;
  model_ = new FormGridModel(grid, header, this);
  table_->setModel(model_);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(18);
  // Lowered so that rows can be made smaller than the 18 pixels set above; the lineup panel asks
  // for 14.
  table_->verticalHeader()->setMinimumSectionSize(10);
  table_->horizontalHeader()->setFixedHeight(18);
  table_->setFrameShape(QFrame::NoFrame);
  table_->horizontalHeader()->setSectionsClickable(true);
  // Without this the style's minimum would widen narrow columns, which Apply may set as small as
  // one pixel.
  table_->horizontalHeader()->setMinimumSectionSize(0);
  table_->horizontalHeader()->setHighlightSections(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { Q_EMIT HeadingClicked(section); });
  connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    Q_EMIT CellClicked(index.row() + model_->FirstRow(), index.column());
  });
  // A double click reports its cell even when the click before it redrew the grid: the redraw
  // forgets the pressed cell, and the view's own double-click signal with it.
  table_->viewport()->installEventFilter(this);

  // The fixed columns: the same rows, scrolled up and down with the grid.
  // A child of the grid's view, so that it goes with the view, before the model it shows.
  fixed_ = new QTableView(table_);
  fixed_->setModel(model_);
  // Keeps the keyboard with table_, whose keyPressEvent is the one that reports row moves.
  fixed_->setFocusPolicy(Qt::NoFocus);
  fixed_->verticalHeader()->hide();
  fixed_->verticalHeader()->setDefaultSectionSize(18);
  fixed_->verticalHeader()->setMinimumSectionSize(10);
  fixed_->horizontalHeader()->setFixedHeight(18);
  fixed_->horizontalHeader()->setMinimumSectionSize(0);
  fixed_->horizontalHeader()->setHighlightSections(false);
  fixed_->horizontalHeader()->setSectionsClickable(true);
  fixed_->setFrameShape(QFrame::NoFrame);
  fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Fixed cells keep their colours; a chosen row shows in the other columns.
  fixed_->setSelectionMode(QAbstractItemView::NoSelection);
  fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixed_->setWordWrap(false);
  fixed_->hide();
  // The two scroll bars drive each other, so the wheel works over either table. This does not
  // loop, because setValue with the value already held emits no signal.
  connect(fixed_->verticalScrollBar(), &QAbstractSlider::valueChanged, table_->verticalScrollBar(), &QAbstractSlider::setValue);
  connect(table_->verticalScrollBar(), &QAbstractSlider::valueChanged, fixed_->verticalScrollBar(), &QAbstractSlider::setValue);
  connect(fixed_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { Q_EMIT HeadingClicked(section); });
  // The fixed table hides columns but does not renumber them, so the column needs no adjustment.
  connect(fixed_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    Q_EMIT CellClicked(index.row() + model_->FirstRow(), index.column());
  });
  fixed_->viewport()->installEventFilter(this);
}

// Lays the fixed table over the main one and copies its column widths, so it must run after those
// widths are set; Apply calls it then, and a resize of the viewport calls it again.
void FormGridView::PlaceFixedColumns() {
  const int fixedCols = static_cast<int>(std::min<long>(grid_.FixedCols, model_->columnCount()));
  // The overlay needs at least one fixed column and one that scrolls: 2 fixed of 8 shows it, while
  // 0 or 8 of 8 does not.
  const bool shown = fixedCols > 0 && fixedCols < model_->columnCount();
  // Under fixed columns the others slide beneath them a pixel at a time.
  table_->setHorizontalScrollMode(shown ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
  if (!shown) {
    fixed_->hide();
    return;
  }
  int width = 0;
  // A column shows in the overlay if it is fixed and not hidden in the main table. The others are
  // hidden, not removed, as both tables share the model.
  for (int c = 0; c < model_->columnCount(); ++c) {
    const bool hidden = c >= fixedCols || table_->isColumnHidden(c);
    fixed_->setColumnHidden(c, hidden);
    if (hidden) continue;
    fixed_->setColumnWidth(c, table_->columnWidth(c));
    width += table_->columnWidth(c);
  }
  const int frame = table_->frameWidth();
  // Covers the heading and the rows but stops above the horizontal scroll bar. The width is held
  // to the viewport: fixed columns of 30 and 120 pixels in a viewport of 100 give 100, not 150.
  fixed_->setGeometry(frame, frame, std::min(width, table_->viewport()->width()),
                      table_->horizontalHeader()->height() + table_->viewport()->height());
  // The range goes first because setValue clamps to it; with an old, shorter range the overlay
  // would stop short of the main table's position.
  fixed_->verticalScrollBar()->setRange(table_->verticalScrollBar()->minimum(), table_->verticalScrollBar()->maximum());
  fixed_->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
  fixed_->show();
  fixed_->raise();
}

// Watches the viewports of both tables, since mouse events go to a table's viewport and not to the
// table itself.
bool FormGridView::eventFilter(QObject* watched, QEvent* event) {
  // The fixed columns cover the grid's left edge down to its horizontal scroll bar, which
  // comes and goes with the width of the columns.
  if (watched == table_->viewport() && event->type() == QEvent::Resize) PlaceFixedColumns();
  if ((watched == table_->viewport() || watched == fixed_->viewport()) && event->type() == QEvent::MouseButtonDblClick) {
    const QTableView* view = watched == fixed_->viewport() ? fixed_ : table_;
    // The event's position is relative to the viewport that received it, so the cell has to be
    // looked up in that same table. A double click on empty space finds no valid cell and emits
    // nothing.
    const QModelIndex index = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (index.isValid()) Q_EMIT CellDoubleClicked(index.row() + model_->FirstRow(), index.column());
    // The view's own handling would press the cell again after the redraw (its pressed cell is
    // forgotten), marking a row the model may no longer name.
    if (chosen_) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// `chosen` is asked for the grid row at each Apply, with 0 for none. Qt's own selection is
// switched off so that it cannot paint a second row beside the one the model colours. Having this
// callback also turns on CellEntered and makes the event filter consume double clicks.
void FormGridView::MarkChosenRow(std::function<long()> chosen) {
  chosen_ = std::move(chosen);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
}

// Brings the view in line with its form grid: place, contents, colours, fonts, column widths,
// fixed columns, then the current cell. It sets the fonts of both tables and their headings, so a
// caller wanting another font must set it afterwards, as the lineup panel and ApplyPlayerCommands
// do.
void FormGridView::Apply(const TwipScale& scale) {
  ApplyControl(this, grid_, scale);
  // A grid under a separate header grid takes the header grid's place too: the view's header
  // is the header grid.
  if (header_ != nullptr) {
    // A copy is stretched upward and the form's grid left alone. With the header's Top at 1000 and
    // the grid's Bottom() at 5300, the view starts at 1000 and is 4300 high.
    Control whole = grid_;
    whole.Top = header_->Top;
    whole.Height = grid_.Bottom() - header_->Top;
    setGeometry(scale.Rect(whole));
  }
  table_->setGeometry(0, 0, width(), height());
  const long chosen = chosen_ ? chosen_() : 0;
  // Read before Reload, whose model reset clears the current cell; without one the column is -1.
  const int currentCol = table_->currentIndex().column();
  // Set ahead of Reload, so the repaint that follows colours the new row.
  model_->SetChosenRow(chosen);
  model_->Reload();
  // The area below the last row and right of the last column.
  QPalette colours = table_->palette();
  colours.setColor(QPalette::Base, grid_.BackColorBkg != kNoColor ? ToColor(grid_.BackColorBkg)
                                                                  : QGuiApplication::palette().color(QPalette::Base));
  table_->setPalette(colours);
  QFont font = ControlFont(grid_);
  table_->setFont(font);
  table_->horizontalHeader()->setFont(font);
  fixed_->setFont(font);
  fixed_->horizontalHeader()->setFont(font);
  QPalette headerPalette = table_->horizontalHeader()->palette();
  const FormGrid& head = header_ ? *header_ : grid_;
  // A separate header grid lends its ordinary colours; a grid heading itself uses those of its
  // fixed cells. With no background set, the heading's style is left as it is.
  const long back = header_ ? head.BackColor : grid_.BackColorFixed;
  const long fore = header_ ? head.ForeColor : grid_.ForeColorFixed;
  if (back != kNoColor) {
    const QString sheet = QString("QHeaderView::section { background-color: %1; color: %2; "
                                  "border: 1px solid #808080; padding: 1px; }")
                              .arg(ToColor(back).name(), ToColor(fore).name());
    table_->horizontalHeader()->setStyleSheet(sheet);
    fixed_->horizontalHeader()->setStyleSheet(sheet);
  }
  // The columns' edges are rounded, not their widths, so that columns filling the grid's width
  // (the Team page's) fit it to the pixel and raise no scroll bar.
  double edge = grid_.Left;
  // For example, three columns of 100 at a scale of 1/15 from a Left of 0 have edges at 6.67,
  // 13.33 and 20, rounded to 7, 13 and 20. The widths are then 7, 6 and 7, filling 20 pixels,
  // where rounding each width alone would give 21.
  for (std::size_t c = 0; c < grid_.ColWidth.size(); ++c) {
    // A column narrower than half a pixel is hidden: at 1/15 a width of 7 comes to 0.47 and
    // disappears, while 8 comes to 0.53 and is shown. A hidden column still moves the edge along
    // by its width.
    const bool hidden = static_cast<int>(grid_.ColWidth[c] * scale.X + 0.5) <= 0;
    const long from = std::lround(edge * scale.X);
    edge += grid_.ColWidth[c];
    table_->setColumnHidden(static_cast<int>(c), hidden);
    // Both edges of a very narrow column can round to the same pixel; the minimum of 1 keeps it on
    // screen.
    if (!hidden) table_->setColumnWidth(static_cast<int>(c), std::max(1, static_cast<int>(std::lround(edge * scale.X) - from)));
  }
  PlaceFixedColumns();
  // The keyboard goes on from the chosen row, in the column it was in or the first one shown;
  // the view stays scrolled where the person left it.
  if (chosen > 0 && chosen < grid_.Cells.Rows()) {
    // The old column may have been hidden by the widths just set. In that case the search starts
    // at column 0 and moves right to the first one shown.
    const bool shown = currentCol >= 0 && currentCol < model_->columnCount() && !table_->isColumnHidden(currentCol);
    int col = shown ? currentCol : 0;
    while (col < model_->columnCount() && table_->isColumnHidden(col)) ++col;
    // With auto-scroll on, the view would scroll to the new current cell; the previous setting is
    // restored afterwards.
    const bool autoScroll = table_->hasAutoScroll();
    table_->setAutoScroll(false);
    // NoUpdate moves the keyboard's cell without selecting anything. The grid row is turned back
    // into a view row by taking FirstRow() off.
    table_->selectionModel()->setCurrentIndex(model_->index(static_cast<int>(chosen - model_->FirstRow()), col),
                                              QItemSelectionModel::NoUpdate);
    table_->setAutoScroll(autoScroll);
  }
}

// ---- the window -------------------------------------------------------------------------------

namespace {

// Captions are read once, here. Callers connect currentChanged after this returns, so the signal
// from the first tab added does not reach the form.
QTabBar* MakeTabs(const TabStrip& strip, QWidget* parent) {
  auto* tabs = new QTabBar(parent);
  for (const std::string& caption : strip.Captions) tabs->addTab(ToQt(caption));
  tabs->setExpanding(false);
  // Without scroll buttons a strip that is too wide would be cut off, which is why ApplyTabs
  // shrinks its font.
  tabs->setUsesScrollButtons(false);
  tabs->setDrawBase(true);
  return tabs;
}

// Meant to be called while refreshing_ is set, since setting the current tab emits currentChanged.
void ApplyTabs(QTabBar* tabs, const TabStrip& strip, const TwipScale& scale) {
  ApplyControl(tabs, strip, scale);
  QRect r = scale.Rect(strip);
  // Overrides the height ApplyControl gave: a TabHeight of 400 at a Y scale of 0.0625 makes 25
  // pixels, and anything below 18 becomes 18.
  r.setHeight(std::max(18, static_cast<int>(strip.TabHeight * scale.Y)));
  tabs->setGeometry(r);
  // A strip whose captions are wider than its place (the roster's twenty-one tabs on a window
  // of 1440 pixels cut "History" off) takes a smaller font, half a point at a time, so every
  // tab shows.
  QFont font = tabs->font();
  // The size is tested before each step, so it can end just under the limit: from 8.25 it may go
  // through 7.75, 7.25 and 6.75 to 6.25 and stop there. A font sized in pixels reports -1 points
  // and is left alone.
  while (tabs->sizeHint().width() > r.width() && font.pointSizeF() > 6.5) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    tabs->setFont(font);
  }
  if (tabs->currentIndex() != strip.Tab) tabs->setCurrentIndex(strip.Tab);
}


}  // namespace

// Copies a form list onto a drop-down. It can run at any refresh without starting a form
// procedure, because the drop-downs here listen to activated, which setCurrentIndex does not emit.
void ApplyRosterCombo(QComboBox* combo, const ListControl& c, const TwipScale& scale) {
  ApplyControl(combo, c, scale);
  QStringList items;
  for (const std::string& item : c.Items) items << ToQt(item);
  QStringList current;
  for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
  // Refilled just when the texts differ, so an unchanged list is not cleared and rebuilt at each
  // refresh.
  if (current != items) {
    combo->clear();
    combo->addItems(items);
  }
  // Comes after the refill, which changes the current index by itself. A ListIndex of -1 leaves
  // the box with nothing chosen.
  if (combo->currentIndex() != c.ListIndex) combo->setCurrentIndex(c.ListIndex);
}

// The order of construction matters: the canvas and the containers come before their children, the
// roster grid gets its chosen-row callback before the lineup panel connects to it, and
// ConnectPlayerCommands creates the stat footers before the closing Refresh uses them. Widgets
// belong to their Qt parents; the form is held by reference and must outlive the window.
RosterDialog::RosterDialog(RosterForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  canvas_ = new QWidget(this);
  rosterTabs_ = MakeTabs(form_.ROSTERTAB, canvas_);
  masterTabs_ = MakeTabs(form_.MasterTab, canvas_);
  lineupTabs_ = MakeTabs(form_.SSTab1, canvas_);
  // The test is needed because currentChanged also fires when Refresh sets the tab; without it a
  // refresh would run the form's click procedure.
  connect(rosterTabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!refreshing_) Run([this, tab] { form_.ROSTERTAB_Click(tab); });
  });
  connect(masterTabs_, &QTabBar::currentChanged, this, [this](int page) {
    if (!refreshing_) Run([this, page] { form_.MasterTab_Click(page); });
  });
  connect(lineupTabs_, &QTabBar::currentChanged, this, [this](int page) {
    if (!refreshing_) Run([this, page] { form_.SSTab1_Click(page); });
  });

  grid_ = new FormGridView(form_.Grid, &form_.RosterGridHeader, canvas_);
  // The form decides which row is chosen; the grid asks it again at each Apply and keeps no choice
  // of its own.
  grid_->MarkChosenRow([this] { return form_.ChosenRow(); });
  connect(grid_, &FormGridView::HeadingClicked, this, [this](long col) { Run([this, col] { form_.RosterGridHeader_Click(col); }); });
  // The Team page's grids and the History page's lists lie on the tab strip's page.
  rosterPage_ = new QWidget(canvas_);
  schedule_ = new FormGridView(form_.ScheduleGrid, nullptr, rosterPage_);
  connect(schedule_, &FormGridView::CellClicked, this, [this](long row, long) { Run([this, row] { form_.ScheduleGrid_Click(row); }); });
  ranks_ = new FormGridView(form_.RankGrid, nullptr, rosterPage_);
  history_ = new FormGridView(form_.HistoryGrid, nullptr, canvas_);
  // A heading click is passed on as a click on row 0, the row the headings are taken from.
  connect(history_, &FormGridView::HeadingClicked, this, [this](long col) { Run([this, col] { form_.HistoryGrid_Click(0, col); }); });
  historyList_ = new QComboBox(rosterPage_);
  connect(historyList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.HistoryGridList_Click(index); }); });
  encyclopediaList_ = new QComboBox(rosterPage_);
  connect(encyclopediaList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.EncyclopediaList_Click(index); }); });
  statPicture_ = new QWidget(canvas_);
  statPictureList_ = new QComboBox(statPicture_);
  // The form's stat grids are numbered from 1 and the vector from 0, so StatGrid[n] is
  // statGrids_[n - 1]. The lambda captures n to tell the form which grid was clicked.
  for (int n = 1; n <= 10; ++n) {
    auto* view = new FormGridView(form_.StatGrid[static_cast<std::size_t>(n)], nullptr, statPicture_);
    connect(view, &FormGridView::CellClicked, this, [this, n](long row, long) { Run([this, n, row] { form_.StatGrid_Click(n, row); }); });
    statGrids_.push_back(view);
  }
  connect(statPictureList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.StatPictureList_Click(index); }); });

  teamButton_ = new QLabel(canvas_);
  coachLabel_ = new QLabel(canvas_);
  stadiumLabel_ = new QLabel(canvas_);
  countLabel_ = new QLabel(canvas_);
  salaryLabel_ = new QLabel(canvas_);
  playoffLabel_ = new QLabel(canvas_);
  gameDayLabel_ = new ClickLabel(canvas_);
  gameDayLabel_->setObjectName(QStringLiteral("GameDayActiveLabel"));
  connect(gameDayLabel_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.GameDayActiveLabel_Click(); }); });
  teamList_ = new QComboBox(canvas_);
  teamList_->setMaxVisibleItems(25);
  connect(teamList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.TeamList_Click(index); }); });

  optionsFrame_ = new QFrame(canvas_);
  static_cast<QFrame*>(optionsFrame_)->setFrameShape(QFrame::StyledPanel);
  ageCheck_ = new QCheckBox(optionsFrame_);
  durabilityCheck_ = new QCheckBox(optionsFrame_);
  valueCheck_ = new QCheckBox(optionsFrame_);
  photosCheck_ = new QCheckBox(optionsFrame_);
  starterCheck_ = new QCheckBox(optionsFrame_);
  viewAllCheck_ = new QCheckBox(optionsFrame_);
  realOption_ = new QRadioButton(optionsFrame_);
  replayOption_ = new QRadioButton(optionsFrame_);
  // The clicked signal reports a person's click and not setChecked, so Refresh can set the boxes
  // freely. `on` is the state after the click.
  connect(ageCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.AgeCheck_Click(on); }); });
  connect(durabilityCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.DurabilityCheck_Click(on); }); });
  connect(valueCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.ValueCheck_Click(on); }); });
  connect(photosCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.PhotosCheck_Click(on); }); });
  connect(starterCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.STStarterCheck_Click(on); }); });
  connect(viewAllCheck_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.ViewAllPlayersCheck_Click(on); }); });
  connect(realOption_, &QRadioButton::clicked, this, [this] { Run([this] { form_.StatsOption_Click(1); }); });
  connect(replayOption_, &QRadioButton::clicked, this, [this] { Run([this] { form_.StatsOption_Click(2); }); });
  modifyTeam_ = new QPushButton(optionsFrame_);
  modifyTeam_->setObjectName(QStringLiteral("ModifyTeamCommand"));
  connect(modifyTeam_, &QPushButton::clicked, this, [this] { Run([this] { form_.ModifyTeamCommand_Click(); }); });
  playAnalysis_ = new QPushButton(optionsFrame_);
  playAnalysis_->setObjectName(QStringLiteral("PlayAnalysisCommand"));
  connect(playAnalysis_, &QPushButton::clicked, this, [this] { Run([this] { form_.PlayAnalysisCommand_Click(); }); });
  stats_ = new QPushButton(optionsFrame_);
  stats_->setObjectName(QStringLiteral("StatsCommand"));
  connect(stats_, &QPushButton::clicked, this, [this] { Run([this] { form_.StatsCommand_Click(); }); });
  lineups_ = new QPushButton(optionsFrame_);
  lineups_->setObjectName(QStringLiteral("BuildLineupsCommand"));
  connect(lineups_, &QPushButton::clicked, this, [this] { Run([this] { form_.BuildLineupsCommand_Click(); }); });

  lineupPanel_ = new QFrame(canvas_);
  static_cast<QFrame*>(lineupPanel_)->setFrameShape(QFrame::StyledPanel);
  lineupLabel_ = new QLabel(lineupPanel_);
  offHelp_ = new QLabel(lineupPanel_);
  defHelp_ = new QLabel(lineupPanel_);
  offenseList_ = new QListWidget(lineupPanel_);
  defenseList_ = new QListWidget(lineupPanel_);
  // The lineup lists choose the lineup shown.
  connect(offenseList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = offenseList_->row(item);
    if (!refreshing_) Run([this, row] { form_.OffenseList_Click(row); });
  });
  connect(defenseList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = defenseList_->row(item);
    if (!refreshing_) Run([this, row] { form_.DefenseList_Click(row); });
  });
  photoBox_ = new LabelPanel(canvas_);
  // A slot's caption: the surname over the position.
  photoBox_->BreakCaptionLines(true);
  // Each photo slot answers a click on its caption or its picture (two labels a slot).
  connect(photoBox_, &LabelPanel::LabelClicked, this, [this](int index) {
    // Refresh adds two labels for each slot, so halving the index gives the slot: 0 and 1 make
    // slot 1, 2 and 3 slot 2, 5 slot 3. A negative index is ignored.
    if (index >= 0) Run([this, index] { form_.PlayerImage_Click(index / 2 + 1); });
  });

  menuBar_ = new QMenuBar(this);
  for (const MenuItem& top : form_.Menus) {
    QMenu* menu = menuBar_->addMenu(ToQt(top.Caption));
    for (const MenuItem& item : top.Items) {
      QAction* action = menu->addAction(ToQt(item.Caption));
      // The lineup panel's Refresh finds the action again by this name to set its caption and
      // check mark.
      action->setData(ToQt(item.Name));
      const std::string name = item.Name;
      // Kept so that ApplyPlayerCommands can update the action's enabled and visible state.
      menuActions_.emplace_back(action, name);
      connect(action, &QAction::triggered, this, [this, name] {
        Run([this, name] { form_.Menu_Click(name); });
        // A menu command may close the form; the dialog follows the form's Visible flag and ends
        // its modal loop.
        if (!form_.Visible) accept();
      });
    }
  }

  // The lineup and depth pages.
  lineupSkin_ = new RosterLineupPanel(form_, lineupPanel_, canvas_, grid_,
                                      [this](const std::function<void()>& procedure) { Run(procedure); });
  // Four labels, in the order of the pictures array in Refresh: coach, logo, then the two
  // uniforms.
  for (int k = 0; k < 4; ++k) pictures_.push_back(new QLabel(canvas_));
  okButton_ = new QPushButton(canvas_);
  // The form's procedure decides whether the window goes; if it leaves Visible set, the dialog
  // stays open.
  connect(okButton_, &QPushButton::clicked, this, [this] {
    Run([this] { form_.PLAYGAME_Click(); });
    if (!form_.Visible) accept();
  });
  {
    // "&Edit Names", out of sight: reached through the keyboard's focus order alone, as its
    // access key is the Edit Roster menu's.
    auto* editNames = new QPushButton(QStringLiteral("Edit Names"), canvas_);
    editNames->setObjectName(QStringLiteral("EditNamesCommand"));
    // Placed once here, as Refresh does not touch this button.
    ApplyControl(editNames, form_.EditNamesCommand, TwipScale());
    connect(editNames, &QPushButton::clicked, this, [this] { Run([this] { form_.EditNamesCommand_Click(); }); });
  }
  // Has to come before Refresh, since ApplyPlayerCommands indexes ten entries of statFooters_.
  ConnectPlayerCommands();
  // The roster grid's pop-up menu: the Player menu at a right-button press.
  ConnectRosterPopupMenu(grid_->Table(), form_, [this](const std::function<void()>& procedure) { Run(procedure); });
  Refresh();
}

// Escape and the close box run the same form procedure as the OK button. Here the dialog then
// closes without looking at the form's Visible flag, through QDialog's own reject and not
// FormDialog's.
void RosterDialog::reject() {
  RunEvent(prompter_, [this] { form_.PLAYGAME_Click(); });
  QDialog::reject();
}

// Copies the whole form state onto the widgets, and may be repeated at will since it creates no
// widgets. Code that changes a font or the stacking order must stay after the call that applies
// the control.
void RosterDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  const int menuHeight = menuBar_->sizeHint().height();
  // The form's height leaves out the menu bar, so it is added on: a form 600 pixels high with a
  // 22-pixel bar makes a window of 622, and the canvas starts at 22 with the full 600. Form
  // coordinates therefore hold unchanged on the canvas.
  setFixedSize(static_cast<int>(form_.Width * scale.X), static_cast<int>(form_.Height * scale.Y) + menuHeight);
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  canvas_->setGeometry(0, menuHeight, width(), height() - menuHeight);

  ApplyTabs(rosterTabs_, form_.ROSTERTAB, scale);
  ApplyTabs(masterTabs_, form_.MasterTab, scale);
  ApplyTabs(lineupTabs_, form_.SSTab1, scale);
  {
    QRect page = scale.Rect(form_.ROSTERTAB);
    rosterPage_->setGeometry(page);
    // The page is a sibling of the grids and labels on the canvas, so it goes to the bottom to
    // avoid covering them.
    rosterPage_->lower();
  }
  grid_->Apply(scale);
  schedule_->Apply(scale);
  ranks_->Apply(scale);
  history_->Apply(scale);
  ApplyRosterCombo(historyList_, form_.HistoryGridList, scale);
  ApplyRosterCombo(encyclopediaList_, form_.EncyclopediaList, scale);
  ApplyControl(statPicture_, form_.StatPicture, scale);
  ApplyRosterCombo(statPictureList_, form_.StatPictureList, scale);
  for (FormGridView* view : statGrids_) view->Apply(scale);

  ApplyLabel(teamButton_, form_.TeamButton, scale);
  ApplyLabel(coachLabel_, form_.CoachLabel, scale);
  ApplyLabel(stadiumLabel_, form_.StadiumLabel, scale);
  ApplyLabel(countLabel_, form_.PlayerCountLabel, scale);
  ApplyLabel(salaryLabel_, form_.SALARYLABEL, scale);
  ApplyLabel(playoffLabel_, form_.PlayoffModuleLabel, scale);
  ApplyLabel(gameDayLabel_, form_.GameDayActiveLabel, scale);
  ApplyRosterCombo(teamList_, form_.TeamList, scale);

  ApplyControl(optionsFrame_, form_.RosterDisplayOptionsFrame, scale);
  ApplyButton(ageCheck_, form_.AgeCheck, scale);
  ApplyButton(durabilityCheck_, form_.DurabilityCheck, scale);
  ApplyButton(valueCheck_, form_.ValueCheck, scale);
  ApplyButton(photosCheck_, form_.PhotosCheck, scale);
  ApplyButton(starterCheck_, form_.STStarterCheck, scale);
  ApplyButton(viewAllCheck_, form_.ViewAllPlayersCheck, scale);
  ApplyButton(realOption_, form_.StatsOption[1], scale);
  ApplyButton(replayOption_, form_.StatsOption[2], scale);
  ApplyButton(modifyTeam_, form_.ModifyTeamCommand, scale);
  ApplyButton(playAnalysis_, form_.PlayAnalysisCommand, scale);
  ApplyButton(stats_, form_.StatsCommand, scale);
  ApplyButton(lineups_, form_.BuildLineupsCommand, scale);
  ageCheck_->setChecked(form_.AgeTicked);
  durabilityCheck_->setChecked(form_.DurabilityTicked);
  valueCheck_->setChecked(form_.ValueTicked);
  photosCheck_->setChecked(form_.PhotosTicked);
  starterCheck_->setChecked(form_.STStarterTicked);
  viewAllCheck_->setChecked(form_.ViewAllPlayersTicked);
  // The two buttons exclude each other under their common parent. When the choice moves from 1 to
  // 2, unchecking the first has no effect, as Qt keeps one button of such a group checked;
  // checking the second then releases it.
  realOption_->setChecked(form_.StatsOptionChosen == 1);
  replayOption_->setChecked(form_.StatsOptionChosen == 2);

  ApplyControl(lineupPanel_, form_.LineupPicture, scale);
  ApplyLabel(lineupLabel_, form_.LineupLabel, scale);
  ApplyLabel(offHelp_, form_.OffHelpLabel, scale);
  ApplyLabel(defHelp_, form_.DefHelpLabel, scale);
  ApplyList(offenseList_, form_.OffenseList, scale);
  ApplyList(defenseList_, form_.DefenseList, scale);
  // The lineup and depth pages.
  lineupSkin_->Refresh(scale, menuBar_);
  ApplyControl(photoBox_, form_.PlayerPhotoBox, scale);
  {
    std::vector<Control> labels, pictures;
    // The form's photo slots count from 1 to PhotoColumns. A slot adds its caption label first and
    // its picture's click area second, and the LabelClicked handler relies on that pairing.
    for (int k = 1; k <= form_.PhotoColumns; ++k) {
      labels.push_back(form_.PlayerImageLabel[static_cast<std::size_t>(k)]);
      // A copy of the picture's control without caption or background, so it takes clicks over the
      // photo without painting text or colour on it.
      Control hit = form_.PlayerImage[static_cast<std::size_t>(k)];
      hit.Caption.clear();
      hit.BackColor = kNoColor;
      labels.push_back(hit);
      pictures.push_back(form_.PlayerImage[static_cast<std::size_t>(k)]);
    }
    photoBox_->SetContent(std::move(labels), {}, form_.PlayerPhotoBox.Width, form_.PlayerPhotoBox.Height);
    photoBox_->SetPictures(std::move(pictures));
  }

  ApplyButton(okButton_, form_.PLAYGAME, scale);
  ApplyPlayerCommands(scale);
  // The tab strips stay over the pages' grids.
  rosterTabs_->raise();
  masterTabs_->raise();
  lineupTabs_->raise();
  // Must match the order and number of the labels in pictures_.
  const Control* pictures[] = {&form_.CoachImage, &form_.LogoImage, &form_.UniformImage[1], &form_.UniformImage[2]};
  for (std::size_t k = 0; k < pictures_.size(); ++k) {
    ApplyControl(pictures_[k], *pictures[k], scale);
    // Starts out null, so an empty path or a file that fails to load clears the label instead of
    // leaving the previous picture.
    QPixmap pixmap;
    if (!pictures[k]->Picture.empty()) pixmap.load(QString::fromStdString(pictures[k]->Picture));
    pictures_[k]->setScaledContents(true);
    pictures_[k]->setPixmap(pixmap);
  }
  refreshing_ = false;
}

// ---- player commands -----------------------------------------------------------------------------

namespace {

// Shows a window of the roster window's own over it, modally; once it has closed the roster
// window activates again.
template <typename Dialog, typename Form>
std::function<void(Form&)> ShownOver(QPointer<QWidget> owner, Prompter& prompter, WindowRegistry& windows) {
  // The closure is stored in the form and runs later. The QPointer turns null if the roster window
  // has gone, giving a dialog without a parent; the prompter and the registry are held by
  // reference and must still exist.
  return [owner, &prompter, &windows](Form& form) {
    {
      // exec blocks until the dialog closes, and the inner braces destroy it before the registry
      // is told, so the roster window activates with the dialog already gone.
      Dialog dialog(form, prompter, owner);
      dialog.exec();
    }
    windows.ModalChildClosed();
  };
}

}  // namespace

// Gives the form the callbacks it uses to open its editors, and creates the stat footers. It runs
// once, after statPicture_ exists; a second call would append ten more footers.
void RosterDialog::ConnectPlayerCommands() {
  QPointer<QWidget> owner(this);
  Prompter& prompter = prompter_;
  // The trade window and the player and roster editors (Modify Player, Create Player, Edit
  // Roster), shown by this skin outside the registry: the window activates again as each
  // closes, as after a window of the registry.
  WindowRegistry& windows = form_.w.services.Windows;
  form_.ShowOneTeam = ShownOver<OneTeamDialog, OneTeamForm>(owner, prompter, windows);
  form_.ShowModifyPlayer = ShownOver<ModifyPlayerDialog, ModifyPlayerForm>(owner, prompter, windows);
  form_.ShowEditRoster = ShownOver<EditRosterDialog, EditRosterForm>(owner, prompter, windows);
  for (int n = 1; n <= 10; ++n) {
    auto* footer = new FormGridView(form_.StatHeaderGrid[static_cast<std::size_t>(n)], nullptr, statPicture_);
    statFooters_.push_back(footer);
  }
}

// Runs near the end of Refresh, after the stat grids have been applied. It sets whether menu
// actions are enabled and shown; the lineup panel looks after their captions and check marks.
void RosterDialog::ApplyPlayerCommands(const TwipScale& scale) {
  for (auto& [action, name] : menuActions_)
    for (const MenuItem& top : form_.Menus)
      for (const MenuItem& item : top.Items)
        if (item.Name == name) {
          action->setEnabled(item.Usable());
          action->setVisible(item.Visible);
        }
  // The panels' lines are padded text in columns: a fixed-pitch face.
  for (FormGridView* footer : statFooters_) footer->Apply(scale);
  // Comes after Apply on both sets of grids, which would put the form's font back. The vectors
  // count from 0, so n = 1 pairs the first stat grid with the first footer, and both need ten
  // entries.
  for (std::size_t n = 1; n <= 10; ++n) {
    for (FormGridView* view : {statGrids_[n - 1], statFooters_[n - 1]}) {
      // Starts from the font Apply has just set, so the form's point size is kept while family and
      // weight change.
      QFont font = view->Table()->font();
      font.setFamily(QStringLiteral("Courier New"));
      // Asks for another fixed-pitch face where Courier New is not installed, since the columns
      // would not line up in a proportional one.
      font.setStyleHint(QFont::Monospace);
      font.setBold(true);
      view->Table()->setFont(font);
      view->Table()->horizontalHeader()->setFont(font);
    }
  }
}

}  // namespace tf
