/*
 * Builds the widgets of the lineup and depth pages once, then keeps them in step with the form
 * model. Control runs outward through lambdas that hand a form procedure to run_, and data comes
 * back through Refresh, which copies positions, captions, lists and tabs from the form. The flag
 * refreshing_ divides the two directions: tab and list-click handlers stay quiet while Refresh is
 * writing. The skill, line and defense charts share one numbering, 0 to 2, across the tab strips,
 * the grids and both methods, so those arrays must keep the same order.
 */
#include "ui/roster/RosterLineupPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/ListBinding.h"
#include "ui/roster/RosterWindow.h"

namespace tf {

namespace {


// A list box in a fixed-width font whose rows keep their blanks.
QListWidget* FixedList(QWidget* parent) {
  // Qt deletes the list with its parent, so callers keep a plain pointer.
  auto* list = new QListWidget(parent);
  QFont font(DesktopFontFamily("Courier New"));
  font.setPointSizeF(8);
  list->setFont(font);
  return list;
}

}  // namespace

// The object is a child of `panel` and goes with it, while the form is held by reference and has
// to outlive both. Nearly everything built here is blank until the first Refresh, which
// RosterDialog's constructor runs at its end.
RosterLineupPanel::RosterLineupPanel(RosterForm& form, QWidget* panel, QWidget* canvas, FormGridView* rosterGrid,
                                     Runner run)
    : QObject(panel), form_(form), run_(std::move(run)) {
  list9_ = FixedList(panel);
  list9_->setObjectName(QStringLiteral("List9"));
  special_ = FixedList(panel);
  special_->setObjectName(QStringLiteral("SpecialList"));
  // The row number is read before the procedure starts, so the inner lambda carries a number and
  // not a pointer to an item that a refill of the list would delete.
  connect(list9_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = list9_->row(item);
    if (!refreshing_) run_([this, row] { form_.List9_Click(row); });
  });
  // Qt reports the first click of a double click by itself, so List9_Click has already run for the
  // row when List9_DblClick does.
  connect(list9_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = list9_->row(item);
    run_([this, row] { form_.List9_DblClick(row); });
  });
  connect(special_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = special_->row(item);
    if (!refreshing_) run_([this, row] { form_.SpecialList_Click(row); });
  });
  connect(special_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = special_->row(item);
    run_([this, row] { form_.SpecialList_DblClick(row); });
  });

  basicOffense_ = new QComboBox(panel);
  basicDefense_ = new QComboBox(panel);
  rbSet_ = new QComboBox(panel);
  // The activated signal comes from a person's choice and not from setCurrentIndex, so these three
  // handlers need no refreshing_ test when Refresh moves the selection.
  connect(basicOffense_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { run_([this, index] { form_.BasicOffenseList_Click(index); }); });
  connect(basicDefense_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { run_([this, index] { form_.BasicDefenseList_Click(index); }); });
  connect(rbSet_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { run_([this, index] { form_.DefaultRbsetList_Click(index); }); });
  offenseBase_ = new QLabel(panel);
  defenseBase_ = new QLabel(panel);
  label32_ = new QLabel(panel);
  asterisk_ = new QLabel(panel);
  asterisk_->setWordWrap(true);
  stHelp_ = new QLabel(panel);
  stHelp_->setWordWrap(true);

  buttons_.assign(7, nullptr);
  for (int n = 1; n <= 6; ++n) {
    // The parent sets the origin of a button's coordinates and what hides it: the first two belong
    // to the window's canvas, the other four to the lineup panel. Object names follow the index,
    // so FlexCommand's button is Command5 and GameplanCommand's is Command6.
    buttons_[static_cast<std::size_t>(n)] = new QPushButton(n <= 2 ? canvas : panel);
    buttons_[static_cast<std::size_t>(n)]->setObjectName(QStringLiteral("Command%1").arg(n));
  }
  connect(buttons_[1], &QPushButton::clicked, this, [this] { run_([this] { form_.Command1_Click(); }); });
  connect(buttons_[2], &QPushButton::clicked, this, [this] { run_([this] { form_.Command2_Click(); }); });
  connect(buttons_[3], &QPushButton::clicked, this, [this] { run_([this] { form_.Command3_Click(); }); });
  connect(buttons_[4], &QPushButton::clicked, this, [this] { run_([this] { form_.Command4_Click(); }); });
  connect(buttons_[5], &QPushButton::clicked, this, [this] { run_([this] { form_.FlexCommand_Click(); }); });
  connect(buttons_[6], &QPushButton::clicked, this, [this] { run_([this] { form_.GameplanCommand_Click(); }); });

  const TabStrip* strips[] = {&form_.SkillDepthTab, &form_.LineDepthTab, &form_.DefenseDepthTab};
  const FormGrid* charts[] = {&form_.SkillDepthGrid, &form_.LineDepthGrid, &form_.DefenseDepthGrid};
  for (int chart = 0; chart < 3; ++chart) {
    auto* tabs = new QTabBar(canvas);
    for (const std::string& caption : strips[chart]->Captions) tabs->addTab(ToQt(caption));
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    // Connected after the tabs are added, because the first addTab makes tab 0 current and emits
    // currentChanged, which would run a form procedure during construction.
    connect(tabs, &QTabBar::currentChanged, this, [this, chart](int tab) {
      if (refreshing_) return;
      run_([this, chart, tab] {
        if (chart == 0) form_.SkillDepthTab_Click(tab);
        else if (chart == 1) form_.LineDepthTab_Click(tab);
        else form_.DefenseDepthTab_Click(tab);
      });
    });
    tabs_.push_back(tabs);
    // With no header grid, the headings are taken from row 0 of the chart itself.
    auto* grid = new FormGridView(*charts[chart], nullptr, canvas);
    // Rows and heading are 14 pixels high here, against the 18 that FormGridView sets for itself.
    grid->Table()->verticalHeader()->setDefaultSectionSize(14);
    grid->Table()->horizontalHeader()->setFixedHeight(14);
    QFont font(DesktopFontFamily("Courier New"));
    font.setPointSizeF(8);
    grid->Table()->setFont(font);
    connect(grid, &FormGridView::CellClicked, this, [this, chart](long row, long col) {
      run_([this, chart, row, col] {
        if (chart == 0) form_.SkillDepthGrid_Click(row, col);
        else if (chart == 1) form_.LineDepthGrid_Click(row, col);
        else form_.DefenseDepthGrid_Click(row, col);
      });
    });
    grids_.push_back(grid);
  }
  // A row click on the roster grid chooses its player.
  connect(rosterGrid, &FormGridView::CellClicked, this,
          [this](long row, long) { run_([this, row] { form_.Grid_Click(row); }); });
  // The grid emits CellEntered for a keyboard move to another row, and only once MarkChosenRow has
  // been called on it; RosterDialog does that before it builds this panel.
  connect(rosterGrid, &FormGridView::CellEntered, this,
          [this](long row, long) { run_([this, row] { form_.Grid_EnterCell(row); }); });
  connect(rosterGrid, &FormGridView::CellDoubleClicked, this, [this](long row, long) {
    // Both procedures go into one run, the click first, since Grid_DblClick takes no row and the
    // click is what names it.
    run_([this, row] {
      form_.Grid_Click(row);
      form_.Grid_DblClick();
    });
  });
}

// Called from RosterDialog::Refresh after the roster grid and the window's own lists are applied.
// `menus` must hold actions whose data is the model's item name, as that dialog's constructor sets
// it.
void RosterLineupPanel::Refresh(const TwipScale& scale, QMenuBar* menus) {
  // setCurrentIndex on a tab strip below emits currentChanged; the flag keeps that from reaching
  // the form as if a person had chosen the tab.
  refreshing_ = true;
  ApplyList(list9_, form_.List9, scale);
  list9_->setToolTip(ToQt(form_.List9.ToolTip));
  ApplyList(special_, form_.SpecialList, scale);
  for (QListWidget* list : {list9_, special_}) {
    QFont font(DesktopFontFamily("Courier New"));
    // Both lists take List9's size, with 6 points as the floor: a FontSize of 0 gives 6, one of
    // 8.25 stays 8.25.
    font.setPointSizeF(std::max(6.0, form_.List9.FontSize));
    list->setFont(font);
  }
  ApplyRosterCombo(basicOffense_, form_.BasicOffenseList, scale);
  ApplyRosterCombo(basicDefense_, form_.BasicDefenseList, scale);
  ApplyRosterCombo(rbSet_, form_.DefaultRbsetList, scale);
  ApplyLabel(offenseBase_, form_.OffenseBaseLabel, scale);
  ApplyLabel(defenseBase_, form_.DefenseBaseLabel, scale);
  ApplyLabel(label32_, form_.Label32, scale);
  ApplyLabel(asterisk_, form_.SecondPuntReturnerAsterisk, scale);
  ApplyLabel(stHelp_, form_.StCoverageHelpLabel, scale);
  // Same order as the click connections in the constructor. Entry 0 is null and the loop starts at
  // 1, so it is not dereferenced.
  const Control* commands[] = {nullptr,           &form_.Command1,    &form_.Command2,       &form_.Command3,
                               &form_.Command4,   &form_.FlexCommand, &form_.GameplanCommand};
  for (int n = 1; n <= 6; ++n) {
    // Worked on as a copy, so the model's caption keeps its carriage returns.
    Control c = *commands[n];
    // A caption's carriage return is its line break.
    for (char& ch : c.Caption)
      if (ch == '\r') ch = '\n';
    ApplyButton(buttons_[static_cast<std::size_t>(n)], c, scale);
  }
  const TabStrip* strips[] = {&form_.SkillDepthTab, &form_.LineDepthTab, &form_.DefenseDepthTab};
  for (int chart = 0; chart < 3; ++chart) {
    QTabBar* tabs = tabs_[static_cast<std::size_t>(chart)];
    const TabStrip& strip = *strips[chart];
    ApplyControl(tabs, strip, scale);
    QRect r = scale.Rect(strip);
    // The strip's height comes from TabHeight and not from the control's full rectangle, with at
    // least 18 pixels: a TabHeight of 300 at a Y scale of 0.05 gives 15 and is raised to 18.
    r.setHeight(std::max(18, static_cast<int>(strip.TabHeight * scale.Y)));
    tabs->setGeometry(r);
    if (tabs->currentIndex() != strip.Tab) tabs->setCurrentIndex(strip.Tab);
    FormGridView* grid = grids_[static_cast<std::size_t>(chart)];
    grid->Apply(scale);
    // Fixed-width rows, small enough that the place numbers 1 to 10 show whole.
    QFont font(DesktopFontFamily("Courier New"));
    // Has to follow Apply, which puts the form grid's own font on the table at each refresh.
    font.setPointSizeF(7);
    grid->Table()->setFont(font);
    grid->Table()->setTextElideMode(Qt::ElideNone);
    // The depth charts belong to the master pages other than 0, so page 0 hides the three of them
    // together.
    grids_[static_cast<std::size_t>(chart)]->setVisible(form_.MasterTab.Tab != 0);
    tabs->raise();
  }
  // The menus' check marks.
  for (QAction* top : menus->actions()) {
    // An entry of the menu bar without a drop-down has no items to match.
    if (top->menu() == nullptr) continue;
    for (QAction* action : top->menu()->actions())
      for (const MenuItem& menu : form_.Menus)
        for (const MenuItem& item : menu.Items)
          if (action->data().toString() == ToQt(item.Name)) {
            // An action is checkable just while the model ticks it, so an unticked item carries no
            // empty box. Qt toggles a ticked action by itself when it is chosen; setting the state
            // from the model here puts it right again.
            action->setText(ToQt(item.Caption));
            action->setCheckable(item.Checked);
            action->setChecked(item.Checked);
            action->setEnabled(item.Usable());
          }
  }
  refreshing_ = false;
}

}  // namespace tf
