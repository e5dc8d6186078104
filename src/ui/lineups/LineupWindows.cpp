/*
 * Shows the roster and lineup forms in modal dialogs, each a skin over a form model that holds the
 * state. A user event stores its new value in the model, if it carries one, and runs the model's
 * procedure; Refresh then copies the model onto the widgets and closes the dialog when Visible is
 * false. ShowModal loads the form before building the dialog, since the constructors read
 * captions, menus and sizes from it. The dialogs keep references into models on the opener's
 * stack, so a form must outlive its dialog. RegisterRosterLineupWindows ties the openers to the
 * window registry.
 */
#include "ui/lineups/LineupWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "platform/QtDesktop.h"
#include "rosterwindow/CoachLock.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/common/ModalCloser.h"

namespace tf {
namespace {

// The pixels of a window the form model laid out in twips at one logical pixel each 15.
QSize FormPixels(double widthTwips, double heightTwips) {
  // The cast drops the fraction: at 15 twips a pixel, 4510 twips give 300 pixels, not 301.
  return {static_cast<int>(widthTwips / kTwipsPerPixel), static_cast<int>(heightTwips / kTwipsPerPixel)};
}

// A window's menu bar in the desktop's own colours over the window's dark background.
void PlainMenuBar(QMenuBar* menus) {
  // Starts from the menu bar's current palette, so the roles not set here keep their colours.
  QPalette palette = menus->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::Button, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  menus->setPalette(palette);
  // Without this the bar need not paint its Window colour, and the dialog's dark background could
  // show through.
  menus->setAutoFillBackground(true);
}

// A disabled control keeps the text colour its model gives it (a refusal drawn in red).
void KeepColorWhenDisabled(QWidget* widget, const Control& c) {
  // Only the Disabled group changes. Call this after the control's normal colours have been
  // applied, since it edits the palette the widget has at that moment.
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, ToColor(c.ForeColor));
  widget->setPalette(palette);
}

// Makes a table that only displays: no headers, editing, selection or keyboard focus. Mouse clicks
// still raise cellClicked, which is how the dialogs pass a row and column to their models.
QTableWidget* MakeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  // Text too long for its cell is cut at the edge instead of losing characters to an ellipsis.
  grid->setTextElideMode(Qt::ElideNone);
  return grid;
}

// Fills a grid of text rows; its first fixedColumns columns, and its first row when it is a
// header, are fixed cells in the given colours.
void FillGrid(QTableWidget* grid, const std::vector<std::vector<std::string>>& rows, const std::vector<double>& widths,
              double scaleX, long fixedBack, long fixedFore, std::size_t fixedColumns = 1, bool headerRow = true) {
  // The widths alone decide the number of columns. A row with more cells than widths is cut by the
  // loop's second condition, so five cells against three widths fill only columns 0 to 2.
  grid->setRowCount(static_cast<int>(rows.size()));
  grid->setColumnCount(static_cast<int>(widths.size()));
  for (std::size_t c = 0; c < widths.size(); ++c) grid->setColumnWidth(static_cast<int>(c), static_cast<int>(widths[c] * scaleX));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    grid->setRowHeight(static_cast<int>(r), 18);
    for (std::size_t c = 0; c < rows[r].size() && c < widths.size(); ++c) {
      auto* item = new QTableWidgetItem(ToQt(rows[r][c]));
      // With fixedColumns 1 and a header, cell (0, 4) is fixed by its row and cell (3, 0) by its
      // column, while cell (3, 4) keeps the table's own colours.
      if ((headerRow && r == 0) || c < fixedColumns) {
        item->setBackground(ToColor(fixedBack));
        item->setForeground(ToColor(fixedFore));
      }
      // The table takes ownership of the item and deletes the one it replaces, so filling the grid
      // again on each refresh does not pile up items.
      grid->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // A width of zero or less hides its column. The flag is set for every column on each fill, so a
  // column whose width becomes positive again reappears.
  for (std::size_t c = 0; c < widths.size(); ++c) grid->setColumnHidden(static_cast<int>(c), widths[c] <= 0);
}

}  // namespace

// ---- Starting Quarterbacks ----------------------------------------------------------------

StartingQuarterbacksDialog::StartingQuarterbacksDialog(StartingQuarterbacksForm& form, Prompter& prompter,
                                                       QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter) {
  explanation_ = new QLabel(this);
  explanation_->setWordWrap(true);
  warning_ = new QLabel(this);
  use_ = new QCheckBox(this);
  // clicked comes from the user's action and not from setChecked, so the tick that Refresh sets
  // does not run this handler. The new state is stored first because the model's procedure runs
  // after it and can read it.
  connect(use_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.UseStartingQuarterbackChecked = checked;
    RunEvent(prompter_, [this] { form_.UseStartingQuarterbackCheck_Click(); });
    Refresh();
  });
  // Games count from 1 to kChartGames, so both vectors get one extra slot and slot 0 stays null.
  // Loops over them must start at 1.
  labels_.resize(kChartGames + 1);
  lists_.resize(kChartGames + 1);
  for (int n = 1; n <= kChartGames; ++n) {
    const auto i = static_cast<std::size_t>(n);
    labels_[i] = new QLabel(this);
    lists_[i] = new QComboBox(this);
    lists_[i]->setObjectName(QStringLiteral("QuarterBackList%1").arg(n));
    // The lambda captures n by value because the loop variable is gone when the user picks an
    // entry. The chosen index goes into the model before the click procedure runs.
    connect(lists_[i], &QComboBox::activated, this, [this, n](int index) {
      if (refreshing_ || index < 0) return;
      form_.QuarterBackList[n].ListIndex = index;
      RunEvent(prompter_, [this, n] { form_.QuarterBackList_Click(n); });
      Refresh();
    });
  }
  save_ = new QPushButton(this);
  clear_ = new QPushButton(this);
  connect(save_, &QPushButton::clicked, this, [this] {
    form_.ExitCommand_Click();
    Refresh();
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    RunEvent(prompter_, [this] { form_.ClearCommand_Click(); });
    Refresh();
  });
  // The fixed size comes from the loaded form, and Refresh in this class does not set it again.
  PaintBackground(this, StartingQuarterbacksForm::kBackColor);
  setFixedSize(FormPixels(form_.Width, form_.Height));
  Refresh();
}

void StartingQuarterbacksDialog::Refresh() {
  // Filling the combo boxes below must not look like a choice by the user, so their handler
  // returns early while this flag is set.
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  ApplyLabel(explanation_, form_.ExplanationLabel, scale);
  ApplyLabel(warning_, form_.MultiGameInjuryWaringLabel, scale);
  ApplyCheck(use_, form_.UseStartingQuarterbackCheck, form_.UseStartingQuarterbackChecked, scale);
  // One font object serves every list: its size is changed before each setFont, and the widget
  // keeps its own copy, so lists may differ in size.
  QFont fixed(DesktopFontFamily("Courier New"));
  for (int n = 1; n <= kChartGames; ++n) {
    const auto i = static_cast<std::size_t>(n);
    ApplyLabel(labels_[i], form_.GameLabel[n], scale);
    ApplyCombo(lists_[i], form_.QuarterBackList[n], scale);
    fixed.setPointSizeF(form_.QuarterBackList[n].FontSize);
    lists_[i]->setFont(fixed);
  }
  ApplyButton(save_, form_.ExitCommand, scale);
  ApplyButton(clear_, form_.ClearCommand, scale);
  refreshing_ = false;
  // The model asks to close by clearing Visible. This is tested last, when all widgets already
  // match the model.
  if (!form_.Visible) accept();
}

// ---- Game Day Active Players --------------------------------------------------------------

GameDayActivesDialog::GameDayActivesDialog(GameDayActivesForm& form, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter) {
  menus_ = new QMenuBar(this);
  PlainMenuBar(menus_);
  QMenu* tools = menus_->addMenu(ToQt(form_.ToolsMenu.Caption));
  // The position of an entry in ToolsMenu.Items is cast to ToolsEntry, so the model's menu order
  // and the enumeration's order must stay the same. The menu is built once here; Refresh does not
  // read its captions again.
  for (std::size_t e = 0; e < form_.ToolsMenu.Items.size(); ++e) {
    const MenuItem& item = form_.ToolsMenu.Items[e];
    const auto entry = static_cast<GameDayActivesForm::ToolsEntry>(e);
    // An entry without items of its own becomes a plain action, and the model gets only the entry.
    // One with items becomes a submenu, and the model gets the game number as well.
    if (item.Items.empty()) {
      QAction* action = tools->addAction(ToQt(item.Caption));
      action->setObjectName(ToQt(item.Name));
      connect(action, &QAction::triggered, this, [this, entry] { Run([this, entry] { form_.ToolsMenu_Click(entry); }); });
      continue;
    }
    QMenu* games = tools->addMenu(ToQt(item.Caption));
    for (std::size_t g = 0; g < item.Items.size(); ++g) {
      // Games count from 1, so the first submenu item, g = 0, passes game 1.
      const int game = static_cast<int>(g) + 1;
      QAction* action = games->addAction(ToQt(item.Items[g].Caption));
      connect(action, &QAction::triggered, this,
              [this, entry, game] { Run([this, entry, game] { form_.ToolsMenu_Click(entry, game); }); });
    }
  }
  grid_ = MakeGrid(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  // Row and column go to the model as the table counts them, from 0 and with the header row
  // included, so a click on the header arrives as row 0.
  connect(grid_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { Run([this, row, column] { form_.Grid_Click(row, column); }); });
  totals_ = MakeGrid(this);
  // The totals use the same column widths as the main grid, and the vertical scroll bar is kept
  // off so that it takes no room from them.
  totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  use_ = new QCheckBox(this);
  // The tick is stored before Run, because Run ends in a Refresh that sets the box from the model;
  // a value not stored would be undone at once.
  connect(use_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.UseGameDayListChecked = checked;
    Run([this] { form_.UseGameDayListCheck_Click(); });
  });
  gm_ = new QCheckBox(this);
  connect(gm_, &QCheckBox::clicked, this, [this](bool checked) {
    form_.AllowComputerGmChecked = checked;
    Run([this] { form_.AllowComputerGMToMakeRosterChangesMenu_Click(); });
  });
  injury_ = new QLabel(this);
  click_ = new QLabel(this);
  click_->setWordWrap(true);
  save_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  PaintBackground(this, GameDayActivesForm::kBackColor);
  setFixedSize(FormPixels(form_.Width, form_.Height));
  Refresh();
}

// Each procedure is followed by a full Refresh, since it may change any part of the model,
// including Visible. Handlers should therefore do nothing after Run that relies on the dialog
// still being open.
void GameDayActivesDialog::Run(const std::function<void()>& procedure) {
  RunEvent(prompter_, procedure);
  Refresh();
}

void GameDayActivesDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  // The form model's coordinates leave out the menu bar, so its height in pixels is added to the
  // top of each control and, at the end, to the height of the window.
  const int menuHeight = menus_->sizeHint().height();
  menus_->setGeometry(0, 0, width(), menuHeight);
  // The controls stand below the menu bar, as a window's menu takes its own strip.
  auto place = [&](QWidget* widget, const Control& c) {
    // ApplyControl puts the widget at its model position first, and the offset is then added to
    // that. Moving without this step would push the widget further down on each refresh.
    ApplyControl(widget, c, scale);
    widget->move(widget->x(), widget->y() + menuHeight);
  };
  place(grid_, form_.GridArea);
  FillGrid(grid_, form_.Grid, form_.ColumnWidths, scale.X, form_.FixedBackColor, form_.FixedForeColor);
  place(totals_, form_.TotalActiveArea);
  // Sharing ColumnWidths with the main grid keeps each total under its own column, and a column
  // hidden there is hidden here too.
  FillGrid(totals_, form_.TotalActiveGrid, form_.ColumnWidths, scale.X, form_.FixedBackColor, form_.FixedForeColor);
  ApplyCheck(use_, form_.UseGameDayListCheck, form_.UseGameDayListChecked, scale);
  // This follows ApplyCheck so that it works on the palette the box has after the model's settings
  // were applied.
  KeepColorWhenDisabled(use_, form_.UseGameDayListCheck);
  use_->move(use_->x(), use_->y() + menuHeight);
  ApplyCheck(gm_, form_.AllowComputerGMToMakeRosterChangesMenu, form_.AllowComputerGmChecked, scale);
  gm_->move(gm_->x(), gm_->y() + menuHeight);
  ApplyLabel(injury_, form_.InjuryLabel, scale);
  injury_->move(injury_->x(), injury_->y() + menuHeight);
  ApplyLabel(click_, form_.ClickLabel, scale);
  click_->move(click_->x(), click_->y() + menuHeight);
  place(save_, form_.Command1);
  save_->setText(ToQt(form_.Command1.Caption));
  place(cancel_, form_.CancelCommand);
  cancel_->setText(ToQt(form_.CancelCommand.Caption));
  // The menu height is turned into twips because FormPixels divides by the same factor: a 20 pixel
  // bar adds 300 twips, which come back as 20 pixels.
  setFixedSize(FormPixels(form_.Width, form_.Height + menuHeight * kTwipsPerPixel));
  refreshing_ = false;
  if (!form_.Visible) accept();
}

}  // namespace tf

namespace tf {

// ---- Delete\Release Multiple Players -----------------------------------------------------

SeveralPlayersDialog::SeveralPlayersDialog(SeveralPlayersForm& form, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter) {
  team_ = new QLabel(this);
  list_ = new QListWidget(this);
  // In this mode each click switches one row on or off, so several players can be picked without
  // holding a key.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->setObjectName(QStringLiteral("PlayerList"));
  // The signal does not say which rows changed, so the whole selection is copied. Row r of the
  // list stands for Selected[r], and the loop ends at the shorter of the two.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    for (int r = 0; r < list_->count() && r < static_cast<int>(form_.Selected.size()); ++r)
      form_.Selected[static_cast<std::size_t>(r)] = list_->item(r)->isSelected();
  });
  // The lambdas capture f by reference, which means the form model itself and not a local copy, so
  // they stay valid after the constructor as long as the form lives.
  SeveralPlayersForm& f = form_;
  const std::pair<const Control*, std::function<void()>> commands[] = {
      {&form_.ReleaseCommand, [&f] { f.ReleaseCommand_Click(); }},
      {&form_.DeleteCommand, [&f] { f.DeleteCommand_Click(); }},
      {&form_.MakeInactiveCommand, [&f] { f.MakeInactiveCommand_Click(); }},
      {&form_.MakeActiveCommand, [&f] { f.MakeActiveCommand_Click(); }},
      {&form_.ExitCommand, [&f] { f.ExitCommand_Click(); }}};
  for (const auto& [control, click] : commands) {
    auto* button = new QPushButton(this);
    // The caption doubles as the object name, so Button finds a button by the caption it had at
    // construction, even if Refresh later shows another.
    button->setObjectName(ToQt(control->Caption));
    // The table of commands dies with the constructor, so the handler takes its own copy of the
    // function.
    connect(button, &QPushButton::clicked, this, [this, click = click] { Run(click); });
    // The control pointer leads into the form model, which lets Refresh apply the current caption
    // and state without knowing which command the button runs.
    buttons_.emplace_back(button, control);
  }
  PaintBackground(this, SeveralPlayersForm::kBackColor);
  setFixedSize(FormPixels(form_.Width, form_.Height));
  Refresh();
}

// Returns null when no button has that name.
QPushButton* SeveralPlayersDialog::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void SeveralPlayersDialog::Run(const std::function<void()>& procedure) {
  RunEvent(prompter_, procedure);
  Refresh();
}

void SeveralPlayersDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  ApplyLabel(team_, form_.TeamLabel, scale);
  ApplyList(list_, form_.PlayerList, scale);
  for (auto& [button, control] : buttons_) ApplyButton(button, *control, scale);
  if (!form_.Visible) accept();
}

// ---- Player Usage -------------------------------------------------------------------------

QCheckBox* PlayerUsageDialog::MakeCheck(CheckControl& box, std::function<void()> click) {
  // Creates a check box bound to one model control. The box is captured by reference and its
  // address is kept in checks_, so it must be a member of the form that stays in place; Refresh
  // then updates it with the others in one loop.
  auto* check = new QCheckBox(this);
  connect(check, &QCheckBox::clicked, this, [this, &box, click = std::move(click)](bool checked) {
    box.Checked = checked;
    Run(click);
  });
  checks_.emplace_back(check, &box);
  return check;
}

PlayerUsageDialog::PlayerUsageDialog(PlayerUsageForm& form, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter) {
  menus_ = new QMenuBar(this);
  PlainMenuBar(menus_);
  QMenu* tools = menus_->addMenu(ToQt(form_.ToolsMenu.Caption));
  // The first two menu items are taken by position: item 0 must be the real usage entry and item 1
  // the active entry, and the model must supply both.
  QAction* real = tools->addAction(ToQt(form_.ToolsMenu.Items[0].Caption));
  connect(real, &QAction::triggered, this, [this] { Run([this] { form_.SetAllRealUsageMenu_Click(); }); });
  QAction* active = tools->addAction(ToQt(form_.ToolsMenu.Items[1].Caption));
  connect(active, &QAction::triggered, this, [this] { Run([this] { form_.SetAllActiveMenu_Click(); }); });
  for (const Control* frame : {&form_.UsageOffenseFrame, &form_.UsageDefenseFrame, &form_.UsageStatusFrame,
                               &form_.TargetFrame}) {
    auto* box = new QGroupBox(this);
    box->setStyleSheet(QStringLiteral("QGroupBox { color: white; border: 1px solid gray; margin-top: 8px; }"
                                      "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
    frames_.emplace_back(box, frame);
  }
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("PlayerList"));
  // currentRowChanged also fires when the list is refilled or its row is set by code. The flag
  // stops Refresh from running the click procedure, which would call Refresh again, and a negative
  // row means that no player is current.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    form_.PlayerList.ListIndex = row;
    Run([this] { form_.PlayerList_Click(); });
  });
  // The model's usage boxes are numbered 1 to 5, so slot 0 of both vectors stays null.
  off_.resize(6);
  def_.resize(6);
  for (int i = 1; i <= 5; ++i) {
    auto* o = new QCheckBox(this);
    connect(o, &QCheckBox::clicked, this, [this, i](bool checked) {
      form_.OffUsageCheck[i].Checked = checked;
      Run([this, i] { form_.OffUsageCheck_Click(i); });
    });
    off_[static_cast<std::size_t>(i)] = o;
    auto* d = new QCheckBox(this);
    connect(d, &QCheckBox::clicked, this, [this, i](bool checked) {
      form_.DefUsageCheck[i].Checked = checked;
      Run([this, i] { form_.DefUsageCheck_Click(i); });
    });
    def_[static_cast<std::size_t>(i)] = d;
  }
  PlayerUsageForm& f = form_;
  MakeCheck(form_.RestWhenTiredCheck, [&f] { f.RestWhenTiredCheck_Click(); });
  MakeCheck(form_.BlowoutCheck, [&f] { f.BlowoutCheck_Click(); });
  MakeCheck(form_.CrunchTimeCheck, [&f] { f.CrunchTimeCheck_Click(); });
  MakeCheck(form_.PullWhenOutOfPositionCheck, [&f] { f.PullWhenOutOfPositionCheck_Click(); });
  MakeCheck(form_.ActiveCheck, [&f] { f.ActiveCheck_Click(); });
  // Each list is paired with its click procedure, so one handler serves all four: it stores the
  // index in the model and then runs the procedure. The pointers lead into the form, not into this
  // temporary table.
  const std::pair<ListControl*, std::function<void()>> lists[] = {
      {&form_.OffensePreferredSideList, [&f] { f.OffensePreferredSideList_Click(); }},
      {&form_.DefensePreferredSideList, [&f] { f.DefensePreferredSideList_Click(); }},
      {&form_.RbTePassBlockList, [&f] { f.RbTePassBlockList_Click(); }},
      {&form_.RbTeSplitWideList, [&f] { f.RbTeSplitWideList_Click(); }}};
  for (const auto& [model, click] : lists) {
    auto* combo = new QComboBox(this);
    connect(combo, &QComboBox::activated, this, [this, model = model, click = click](int index) {
      model->ListIndex = index;
      Run(click);
    });
    lists_.emplace_back(combo, model);
  }
  // Addresses of the elements are kept, so Labels must not move its elements while the dialog
  // exists.
  for (const Control& c : form_.Labels) labels_.emplace_back(new QLabel(this), &c);
  for (const Control* c : {&form_.PassBlockLabel, &form_.SplitWideLabel, &form_.OffenseLineupHeading,
                           &form_.OffenseDepthHeading, &form_.DefenseLineupHeading, &form_.DefenseDepthHeading})
    labels_.emplace_back(new QLabel(this), c);
  // Only indexes 2 and 3 have edit boxes. Slots 0 and 1 stay null and must not be used.
  rush_.resize(4);
  rec_.resize(4);
  for (int index = 2; index <= 3; ++index) {
    auto* rush = new QLineEdit(this);
    // textEdited fires for typing but not for setText, so Refresh does not set it off. The
    // procedure runs through RunEvent alone, so other widgets show its effects only at the next
    // Refresh.
    connect(rush, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      form_.RushText[index].Caption = FromQt(text);
      RunEvent(prompter_, [this, index] { form_.RushText_Change(index); });
    });
    rush_[static_cast<std::size_t>(index)] = rush;
    auto* rec = new QLineEdit(this);
    connect(rec, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      form_.RecText[index].Caption = FromQt(text);
      RunEvent(prompter_, [this, index] { form_.RecText_Change(index); });
    });
    rec_[static_cast<std::size_t>(index)] = rec;
  }
  // These three controls are shown as labels, so the user can read them but not type in them.
  for (const Control* c : {&form_.PassText, &form_.CurrentInjuryText, &form_.ContractText})
    texts_.emplace_back(new QLabel(this), c);
  // One label is made for each element of the four arrays, counted now. Refresh hands them out in
  // order, so the arrays must not grow while the dialog is open or the index would run past the
  // pool.
  const std::size_t pool = form_.OPlatLabel.size() + form_.DPlatLabel.size() + form_.DepthOffLabel.size() +
                           form_.DepthDefLabel.size();
  for (std::size_t i = 0; i < pool; ++i) lineupLabels_.push_back(new QLabel(this));
  exit_ = new QPushButton(this);
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  PaintBackground(this, PlayerUsageForm::kBackColor);
  Refresh();
}

void PlayerUsageDialog::Run(const std::function<void()>& procedure) {
  RunEvent(prompter_, procedure);
  Refresh();
}

void PlayerUsageDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const int menuHeight = menus_->sizeHint().height();
  // The size is set before the menu bar is placed, because width() below must already give the new
  // width.
  setFixedSize(FormPixels(form_.Width, form_.Height + menuHeight * kTwipsPerPixel));
  menus_->setGeometry(0, 0, width(), menuHeight);
  const TwipScale scale;
  auto below = [menuHeight](QWidget* widget) { widget->move(widget->x(), widget->y() + menuHeight); };
  for (auto& [box, frame] : frames_) {
    ApplyControl(box, *frame, scale);
    box->setTitle(ToQt(frame->Caption));
    below(box);
    // The frames are siblings of the controls drawn inside them, not their parents, so they go to
    // the bottom of the stack to leave those controls visible and clickable.
    box->lower();
  }
  ApplyList(list_, form_.PlayerList, scale);
  below(list_);
  for (int i = 1; i <= 5; ++i) {
    QCheckBox* o = off_[static_cast<std::size_t>(i)];
    ApplyCheck(o, form_.OffUsageCheck[i], form_.OffUsageCheck[i].Checked, scale);
    below(o);
    QCheckBox* d = def_[static_cast<std::size_t>(i)];
    ApplyCheck(d, form_.DefUsageCheck[i], form_.DefUsageCheck[i].Checked, scale);
    below(d);
  }
  for (auto& [check, model] : checks_) {
    ApplyCheck(check, *model, model->Checked, scale);
    below(check);
  }
  for (auto& [combo, model] : lists_) {
    ApplyCombo(combo, *model, scale);
    below(combo);
  }
  for (auto& [label, model] : labels_) {
    ApplyLabel(label, *model, scale);
    below(label);
  }
  for (int index = 2; index <= 3; ++index) {
    QLineEdit* rush = rush_[static_cast<std::size_t>(index)];
    ApplyControl(rush, form_.RushText[index], scale);
    // setText moves the cursor to the end, so the text is replaced only when it differs from the
    // model. Someone typing in the middle of the field keeps their place.
    if (FromQt(rush->text()) != form_.RushText[index].Caption) rush->setText(ToQt(form_.RushText[index].Caption));
    below(rush);
    QLineEdit* rec = rec_[static_cast<std::size_t>(index)];
    ApplyControl(rec, form_.RecText[index], scale);
    if (FromQt(rec->text()) != form_.RecText[index].Caption) rec->setText(ToQt(form_.RecText[index].Caption));
    below(rec);
  }
  for (auto& [label, model] : texts_) {
    ApplyLabel(label, *model, scale);
    below(label);
  }
  // next runs on across all four arrays, so the first DPlatLabel uses the pool label straight
  // after the last OPlatLabel.
  std::size_t next = 0;
  for (const auto* array : {&form_.OPlatLabel, &form_.DPlatLabel, &form_.DepthOffLabel, &form_.DepthDefLabel})
    for (const Control& c : *array) {
      QLabel* label = lineupLabels_[next++];
      ApplyLabel(label, c, scale);
      below(label);
    }
  ApplyButton(exit_, form_.Command1, scale);
  below(exit_);
  refreshing_ = false;
  if (!form_.Visible) accept();
}

}  // namespace tf

namespace tf {

namespace {

// Loads and activates a form, then shows its skin modally; a window named `closable` leaves
// its closer with the window registry while it shows.
template <typename Dialog, typename Form>
void ShowModal(World& w, Form& form, QWidget* parent, std::optional<FormId> closable = std::nullopt) {
  // Both steps come before the dialog, whose constructor reads the form and calls Refresh; a form
  // loaded later would leave menus and labels built from unloaded data.
  form.Form_Load();
  form.Form_Activate();
  Dialog dialog(form, *w.services.Prompt, parent);
  // Declared after the dialog, the closer is destroyed before it, so it never refers to a dialog
  // that is gone. Without a closable identifier it stays empty.
  std::optional<ModalCloser> closer;
  if (closable) closer.emplace(w.services.Windows, *closable, dialog);
  dialog.exec();
}

}  // namespace

// The form is a local that lasts until ShowModal returns, which happens only after the dialog has
// closed.
void OpenStartingQuarterbacks(World& w, QWidget* parent) {
  StartingQuarterbacksForm form(w);
  ShowModal<StartingQuarterbacksDialog>(w, form, parent);
}

void OpenGameDayActives(World& w, const RosterListing& listing, QWidget* parent) {
  // The backup is taken before the form is built and loaded, so it holds the list as it was when
  // the window was opened. LoopSide picks the side and must be set by the caller beforehand.
  const GameDayListBackup backup = TakeGameDayListBackup(w.sides[w.scratch.LoopSide]);
  GameDayActivesForm form(w, listing, backup);
  ShowModal<GameDayActivesDialog>(w, form, parent);
}

void OpenPlayerUsage(World& w, const RosterListing& listing, QWidget* parent) {
  PlayerUsageForm form(w, listing);
  // This opener names its form identifier, so a closer is in place for as long as the window
  // shows.
  ShowModal<PlayerUsageDialog>(w, form, parent, FormId::USAGEFORM);
}

void OpenSeveralPlayers(World& w, const RosterListing& listing, QWidget* parent) {
  SeveralPlayersForm form(w, listing);
  ShowModal<SeveralPlayersDialog>(w, form, parent);
}

void OpenLineupWindow(World& w, int page, QWidget* parent) {
  LineupWindowForm form(w);
  // The page is set before ShowModal, so the form already has it while loading and the tab bar
  // starts on it. It is not remembered for the registered lineup window.
  form.CurrentTab = page;
  ShowModal<LineupWindowDialog>(w, form, parent);
}

namespace {

// The coach password window: the prompt, the typed text (never shown) and Ok. The box takes
// what is typed whole: the blanks around it are trimmed when it is compared, and a longer
// text is not the password.
void OpenPasswordCheck(World& w, QWidget* parent) {
  PasswordCheckForm form(w);
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(form.Caption));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(ToQt(form.Prompt), &dialog));
  auto* text = new QLineEdit(&dialog);
  text->setObjectName(QStringLiteral("Text1"));
  text->setEchoMode(QLineEdit::Password);
  layout->addWidget(text);
  auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setDefault(true);
  layout->addWidget(ok);
  // Capturing the locals by reference works because exec keeps this function running for as long
  // as the button can be clicked. If the model is still visible after its procedure, the dialog
  // stays open with the typed text.
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    form.Text1 = text->text().toStdString();
    RunEvent(*w.services.Prompt, [&form] { form.Command1_Click(); });
    if (!form.Visible) dialog.accept();
  });
  dialog.exec();
}

}  // namespace

void RegisterRosterLineupWindows(WindowRegistry& windows, QWidget* mainWindow) {
  // Evaluated at each opening, not at registration: a window opened from another modal dialog gets
  // that dialog as its parent, and otherwise the main window.
  auto over = [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };
  // The page number is shared so that it outlives this function and stays the same one if the
  // registry copies the opener.
  auto lastPage = std::make_shared<int>(LineupWindowForm::OffensePage);
  windows.Register(FormId::FBLineup, [over, lastPage](World& world) {
    // A page of 0 or more is a request and replaces the remembered page; a negative one leaves it.
    // With -1 after the user closed the window on page 2, it opens on page 2 again.
    if (world.windows.LineupWindowPage >= 0) *lastPage = world.windows.LineupWindowPage;
    LineupWindowForm form(world);
    form.CurrentTab = *lastPage;
    // Formations count from 1, so a smaller value means none was asked for and the form keeps its
    // own choice.
    if (world.windows.LineupWindowOffenseFormation >= 1) form.ShownOffenseFormation = world.windows.LineupWindowOffenseFormation;
    if (world.windows.LineupWindowDefenseFormation >= 1) form.ShownDefenseFormation = world.windows.LineupWindowDefenseFormation;
    form.RosterWindowShown = world.services.Windows.IsShowing(FormId::ROSTERFORM);
    // The page, formations and roster flag are set above so that loading and activation can use
    // them.
    form.Form_Load();
    form.Form_Activate();
    {
      // The inner block ends the dialog and its registration before the page is read back from the
      // form. again is declared after the dialog, so it goes first.
      LineupWindowDialog dialog(form, *world.services.Prompt, over());
      // The player card opened from its substitutes gives it its activation back.
      const ActivateOnReturn again(world.services.Windows, FormId::FBLineup, dialog, [&form] { form.Form_Activate(); });
      dialog.exec();
    }
    *lastPage = form.CurrentTab;
  });
  // RosterPage is read when the window opens, not when it is registered, so the form gets the
  // listing current at that moment. The same holds for the usage and multiple-player openers.
  windows.Register(FormId::FBScheduledGamesOff,
                   [over](World& world) { OpenGameDayActives(world, world.windows.RosterPage, over()); });
  windows.Register(FormId::USAGEFORM, [over](World& world) { OpenPlayerUsage(world, world.windows.RosterPage, over()); });
  windows.Register(FormId::FbStartingQuarterbacks, [over](World& world) { OpenStartingQuarterbacks(world, over()); });
  windows.Register(FormId::FBMoveMultiplePlayers,
                   [over](World& world) { OpenSeveralPlayers(world, world.windows.RosterPage, over()); });
  windows.Register(FormId::PASSWORDCHECK, [over](World& world) { OpenPasswordCheck(world, over()); });
}

}  // namespace tf

namespace tf {

// ---- Lineups ------------------------------------------------------------------------------

LineupWindowDialog::LineupWindowDialog(LineupWindowForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  tabs_ = new QTabBar(this);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { background: #d4d0c8; color: black; padding: 3px 12px; }"
                                      "QTabBar::tab:selected { background: white; font-weight: bold; }"));
  // A tab's index is its page number, so the captions must stand in the order of the page
  // constants.
  for (const std::string& caption : form_.TabCaptions) tabs_->addTab(ToQt(caption));
  tabs_->setCurrentIndex(form_.CurrentTab);
  // tabBarClicked reports only mouse clicks, so setCurrentIndex in Refresh does not run the
  // procedure, while a click on the page already shown does. An index of -1 means the click missed
  // the tabs.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index < 0) return;
    form_.CurrentTab = index;
    Run([this] { form_.SSTab1_Click(); });
  });
  platoons_ = new QComboBox(this);
  connect(platoons_, &QComboBox::activated, this, [this](int index) {
    form_.PlatoonList.ListIndex = index;
    Run([this] { form_.PlatoonList_Click(); });
  });
  QFont fixed(DesktopFontFamily("Courier New"));
  fixed.setPointSizeF(8);
  grid_ = MakeGrid(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setFont(fixed);
  connect(grid_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { Run([this, row, column] { form_.Grid_Click(row, column); }); });
  // The first click of a double click has already run Grid_Click, and the Refresh that may follow
  // it, before Grid_DblClick runs.
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { Run([this, row, column] { form_.Grid_DblClick(row, column); }); });
  subs_ = MakeGrid(this);
  subs_->setFont(fixed);
  // Only the row matters here, so a click in any of the three columns picks the same substitute.
  connect(subs_, &QTableWidget::cellClicked, this, [this](int row, int) { Run([this, row] { form_.SubGrid_Click(row); }); });
  team_ = new QLabel(this);
  logo_ = new QLabel(this);
  doubleClick_ = new QLabel(this);
  usage_ = new QLabel(this);
  usage_->setWordWrap(true);
  ok_ = new QPushButton(this);
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.OkCommand_Click(); }); });
  PaintBackground(this, LineupWindowForm::kBackColor);
  setFixedSize(FormPixels(form_.Width, form_.Height));
  Refresh();
}

void LineupWindowDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  // The tab strip stands centred above the grid.
  tabs_->setCurrentIndex(form_.CurrentTab);
  // The strip only gives the centre and top; the size is the tab bar's own. A strip 600 pixels
  // wide from 0 has its centre at 299, so tabs 200 wide start at 199.
  const QRect strip = scale.Rect(form_.SSTab1);
  const QSize tabSize = tabs_->sizeHint();
  tabs_->setGeometry(strip.center().x() - tabSize.width() / 2, strip.top(), tabSize.width(), tabSize.height());
  ApplyCombo(platoons_, form_.PlatoonList, scale);
  QFont fixed(DesktopFontFamily("Courier New"));
  fixed.setPointSizeF(form_.PlatoonList.FontSize);
  platoons_->setFont(fixed);
  // The font is resized for the grid after the combo box has taken its copy. The substitutes' grid
  // uses this same size, not one of its own.
  fixed.setPointSizeF(form_.GridArea.FontSize);
  ApplyControl(grid_, form_.GridArea, scale);
  grid_->setFont(fixed);
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : form_.Grid) rows.emplace_back(row.begin(), row.end());
  std::vector<double> widths(form_.GridColumnWidths.begin(), form_.GridColumnWidths.end());
  // The first three columns are fixed on all pages, but row 0 is a header only on the special
  // teams page. Elsewhere it is an ordinary row.
  FillGrid(grid_, rows, widths, scale.X, form_.FixedBackColor, form_.FixedForeColor, 3,
           form_.CurrentTab == LineupWindowForm::SpecialTeamsPage);
  ApplyControl(subs_, form_.SubGridArea, scale);
  subs_->setFont(fixed);
  std::vector<std::vector<std::string>> subRows;
  for (const auto& row : form_.SubGrid) subRows.emplace_back(row.begin(), row.end());
  const double subWidth = form_.SubGridArea.Width;
  // The three shares add up to the whole area: 4000 twips split into 1400, 1600 and 1000. No
  // column is fixed, only the header row.
  FillGrid(subs_, subRows, {subWidth * 0.35, subWidth * 0.4, subWidth * 0.25}, scale.X, form_.FixedBackColor,
           form_.FixedForeColor, 0, true);
  ApplyLabel(team_, form_.TeamLabel, scale);
  // The logo fills its square box; a team without one shows none.
  const Control& logo = form_.TeamLogoImage;
  const bool logoShown = logo.Visible && !logo.Picture.empty();
  logo_->setVisible(logoShown);
  if (logoShown) {
    // The geometry is set first because the picture is scaled to the label's size. Ignoring the
    // aspect ratio stretches a picture that is not square.
    logo_->setGeometry(scale.Rect(logo));
    logo_->setPixmap(QPixmap(ToQt(logo.Picture)).scaled(logo_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  ApplyLabel(doubleClick_, form_.DoubleClickLabel, scale);
  ApplyLabel(usage_, form_.UsageLabel, scale);
  ApplyButton(ok_, form_.OkCommand, scale);
  if (!form_.Visible) accept();
}

}  // namespace tf
