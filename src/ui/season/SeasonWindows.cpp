/*
 * Builds two dialogs in code and ties them to form models that hold all the state. Each
 * constructor creates the widgets, connects their signals to the model's event procedures and ends
 * with a first Refresh. From then on data moves in two directions: a user's action goes through
 * Run into the model, and Refresh copies the model's texts, tables, colours and indexes back onto
 * the widgets. Filling a widget can raise the same signals as a user does, so refreshing_ is set
 * during Refresh and Run drops what arrives meanwhile. Rows and list positions are shifted by one
 * in places, because the models count some of them from 1.
 */
#include "ui/season/SeasonWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/season/DialogCommon.h"

namespace tf {
namespace {

// Shows a table's cells from its first row on (`headings`: row 0 becomes the column titles).
void ShowTable(QTableWidget* grid, const Table& table, bool headings, const double* widths) {
  // With headings, a table of 5 rows gives 4 grid rows: table row 0 goes to the header and table
  // row 1 lands in grid row 0.
  const long first = headings ? 1 : 0;
  // The columns must exist before the titles are set, because Qt ignores labels beyond the current
  // column count.
  grid->setColumnCount(static_cast<int>(table.Cols()));
  if (headings) {
    QStringList titles;
    for (long c = 0; c < table.Cols(); ++c) titles << ToQt(table.Cell(0, c));
    grid->setHorizontalHeaderLabels(titles);
  }
  // A table without rows would give 0 - 1 = -1 when headings are on; the maximum turns that into
  // an empty grid.
  grid->setRowCount(static_cast<int>(std::max(0L, table.Rows() - first)));
  // The grid takes ownership of each new item and deletes the one it replaces, so the table can be
  // shown again and again without leaking.
  for (long r = first; r < table.Rows(); ++r)
    for (long c = 0; c < table.Cols(); ++c)
      grid->setItem(static_cast<int>(r - first), static_cast<int>(c), new QTableWidgetItem(ToQt(table.Cell(r, c))));
  // The entries of `widths` are fractions of the visible width, one for each table column: 0.25 of
  // 600 pixels gives 150. They are applied at the time of the call, so a later resize changes no
  // column but the stretched last one.
  const int width = grid->viewport()->width();
  for (long c = 0; c < table.Cols(); ++c) {
    const int w = static_cast<int>(widths[c] * width);
    grid->setColumnWidth(static_cast<int>(c), w);
    // A fraction of 0 hides the column, as does one so small that the cast truncates it to 0. The
    // call is made for visible columns too, so that a column hidden earlier can come back.
    grid->setColumnHidden(static_cast<int>(c), w == 0);
  }
}

// Makes a read-only grid in which a press selects one whole row, which suits tables where a row is
// one record. Cells still report presses although they can't be edited, and the schedule window
// depends on that. The parent owns the grid.
QTableWidget* MakeTableGrid(QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

}  // namespace

// ---- the schedule window ------------------------------------------------------------------------

ScheduleMenuDialog::ScheduleMenuDialog(ScheduleMenuForm& form, Prompter& prompter, std::function<void()> chooseWeekday,
                                       QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form), chooseWeekday_(std::move(chooseWeekday)) {
  setWindowTitle(kScheduleMenuCaption);
  // The model reports long work through this callback. It captures the dialog, so the destructor
  // has to take it away again.
  form_.Busy = [this](bool on) { hourglass_.Set(on); };
  // The left column holds the week row (0), the games (1 to 3), the remove button (4) and the
  // scheduler (5). The right one holds the game builder (0 and 1), the favourite team (2), the
  // team view (3 and 4) and the save buttons (5). Moving one block means adjusting the row spans
  // of its neighbours.
  auto* layout = new QGridLayout(this);
  auto* menus = new QMenuBar(this);
  QMenu* tools = menus->addMenu("&Tools");
  const struct {
    const char* Caption;
    std::function<void()> Run;
  } items[] = {
      {"Remove &All Games", [this] { form_.REMOVEALLSCHEDULEGAMES_Click(); }},
      {"Set All Coaches to &Computer", [this] { form_.SETALLCOMPUTER_Click(); }},
      {"Set All Coaches To &Human", [this] { form_.SETALLHUMAN_Click(); }},
      {"&Erase All Scores", [this] { form_.ERASEALLGAMESCORES_Click(); }},
      {"Import Schedule", [this] { form_.ImportScheduleMenu_Click(); }},
      {"Export Schedule", [this] { form_.ExportScheduleMenu_Click(); }},
      {"Restore &Original Schedule", [this] { form_.RESTOREORIGINAL_Click(); }},
      {"&Print Schedule", [this] { form_.PRINTSCHED_Click(); }},
  };
  for (const auto& item : items) {
    QAction* action = tools->addAction(item.Caption);
    // The procedure is copied into the connection, because the array of items is gone once the
    // constructor returns.
    connect(action, &QAction::triggered, this, [this, run = item.Run] { Run(run); });
  }
  layout->setMenuBar(menus);

  // The week and its games.
  auto* weekRow = new QHBoxLayout;
  weekRow->addWidget(new QLabel("Week:", this));
  week_ = new QLabel(this);
  QFont big = week_->font();
  big.setPointSize(14);
  big.setBold(true);
  week_->setFont(big);
  weekRow->addWidget(week_);
  previous_ = new QPushButton("Previous Week", this);
  next_ = new QPushButton("Next Week", this);
  weekRow->addWidget(previous_);
  weekRow->addWidget(next_);
  weekRow->addStretch(1);
  count_ = new QLabel(this);
  weekRow->addWidget(count_);
  layout->addLayout(weekRow, 0, 0);
  grid_ = MakeTableGrid(this);
  grid_->setMinimumSize(620, 380);
  layout->addWidget(grid_, 1, 0, 3, 1);
  auto* gridRow = new QHBoxLayout;
  remove_ = new QPushButton("Remove Game", this);
  gridRow->addWidget(remove_);
  gridRow->addWidget(new QLabel("Click 'coach' to toggle between computer/human.", this), 1);
  layout->addLayout(gridRow, 4, 0);

  // Building a game, the favourite team.
  auto* build = new QGroupBox("Build New Game", this);
  auto* buildLayout = new QGridLayout(build);
  buildLayout->addWidget(new QLabel("Road", build), 0, 0);
  buildLayout->addWidget(new QLabel("Home", build), 0, 1);
  road_ = new QListWidget(build);
  home_ = new QListWidget(build);
  road_->setMinimumHeight(150);
  home_->setMinimumHeight(150);
  buildLayout->addWidget(road_, 1, 0);
  buildLayout->addWidget(home_, 1, 1);
  add_ = new QPushButton("Add Above Game", build);
  buildLayout->addWidget(add_, 2, 0, 1, 2);
  layout->addWidget(build, 0, 1, 2, 1);
  auto* favoriteRow = new QVBoxLayout;
  favoriteRow->addWidget(new QLabel("Favorite Team  (human coached)", this));
  favorite_ = new QComboBox(this);
  favoriteRow->addWidget(favorite_);
  layout->addLayout(favoriteRow, 2, 1);

  // One team's season.
  auto* view = new QGroupBox("View Schedule", this);
  auto* viewLayout = new QVBoxLayout(view);
  viewList_ = new QComboBox(view);
  viewGrid_ = MakeTableGrid(view);
  // The team view is filled without headings, so its header would show only Qt's default column
  // numbers.
  viewGrid_->horizontalHeader()->hide();
  viewGrid_->setMinimumHeight(200);
  viewLayout->addWidget(viewList_);
  viewLayout->addWidget(viewGrid_);
  layout->addWidget(view, 3, 1, 2, 1);

  // The computer scheduler and the window's own buttons.
  auto* scheduler = new QGroupBox("Computer Scheduler", this);
  auto* schedulerLayout = new QHBoxLayout(scheduler);
  weeks_ = new QLineEdit(scheduler);
  games_ = new QLineEdit(scheduler);
  division_ = new QLineEdit(scheduler);
  for (auto [caption, box] : {std::pair{"Weeks", weeks_}, std::pair{"Games", games_}, std::pair{"Div/Opp", division_}}) {
    schedulerLayout->addWidget(new QLabel(caption, scheduler));
    box->setMaximumWidth(50);
    schedulerLayout->addWidget(box);
  }
  auto* generate = new QPushButton("Generate Schedule", scheduler);
  schedulerLayout->addWidget(generate);
  layout->addWidget(scheduler, 5, 0);
  auto* saveRow = new QHBoxLayout;
  auto* save = new QPushButton("Save Schedule", this);
  auto* cancel = new QPushButton("Cancel", this);
  saveRow->addWidget(save);
  saveRow->addWidget(cancel);
  layout->addLayout(saveRow, 5, 1);

  // Run here is the class's own version, not FormDialog's, so these handlers all pass the
  // refreshing_ check.
  connect(previous_, &QPushButton::clicked, this, [this] { Run([this] { form_.PREVIOUSWEEK_Click(); }); });
  connect(next_, &QPushButton::clicked, this, [this] { Run([this] { form_.NEXTWEEK_Click(); }); });
  // Grid row 0 is row 1 of the model's table, whose row 0 holds the titles; a press on grid row 2
  // therefore selects model row 3. The selection is stored before the procedure runs, so that the
  // procedure already sees the pressed row.
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int col) {
    form_.SelectedGridRow = row + 1;
    Run([this, row, col] {
      // The mouse procedure runs on each press, and its result says whether the weekday choice
      // should follow. Without a callback the press ends there. DisplaySked comes after the choice
      // so that the table is rebuilt with the new weekday.
      if (form_.SKEDgrid_MouseDown(row + 1, col) && chooseWeekday_) {
        chooseWeekday_();
        form_.DisplaySked();
      }
    });
  });
  connect(remove_, &QPushButton::clicked, this, [this] { Run([this] { form_.REMOVEGAME_Click(); }); });
  // Refresh moves the current row from code, which raises this signal as well. Unguarded, a
  // passing row of -1 could overwrite the index in the model before Refresh has read it. Only a
  // value is stored here, so no procedure is run.
  connect(road_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_) form_.RoadListIndex = row;
  });
  connect(home_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_) form_.HomeListIndex = row;
  });
  connect(add_, &QPushButton::clicked, this, [this] { Run([this] { form_.ADDCommand_Click(); }); });
  // The activated signal comes only from a user's choice, not from setCurrentIndex, so Refresh can
  // reset the box without changing any coaches. Choosing the same team again counts as a new
  // choice.
  connect(favorite_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.FavoriteTeam_Click(index); }); });
  connect(viewList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.ViewList_Click(index); }); });
  // The three boxes are read only at this point, not while the user types. Their texts must be in
  // the model before the procedure starts, since it takes no arguments.
  connect(generate, &QPushButton::clicked, this, [this] {
    form_.WeekText = FromQt(weeks_->text());
    form_.GameText = FromQt(games_->text());
    form_.DivisionText = FromQt(division_->text());
    Run([this] { form_.GENERATECommand_Click(); });
  });
  connect(save, &QPushButton::clicked, this, [this] { Run([this] { form_.SAVESKED_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.CANCELSKED_Click(); }); });
  // The title bar's close leaves the schedule in memory as it is, as the window did.
  PaintBackground(this, 0x808000);
  resize(1100, 720);
  Refresh();
}

// Hides FormDialog::Run to add the guard. A procedure that arrives during Refresh is dropped, not
// queued, since it stems from the refresh itself and not from the user.
void ScheduleMenuDialog::Run(const std::function<void()>& procedure) {
  if (!refreshing_) FormDialog::Run(procedure);
}

// The form is only referenced and may live longer than the window. Clearing the callback keeps it
// from reaching a destroyed dialog and its hourglass.
ScheduleMenuDialog::~ScheduleMenuDialog() { form_.Busy = nullptr; }

// Copies the whole model onto the widgets. The flag must be set before the first widget changes
// and cleared after the last; a return added in between would leave the window deaf to the user.
void ScheduleMenuDialog::Refresh() {
  refreshing_ = true;
  week_->setText(ToQt(form_.WeekLabel));
  count_->setText(ToQt(form_.GameCountLabel));
  ShowTable(grid_, form_.SkedGrid, true, kScheduleGridWidths);
  // Turns the model's row back into a grid row: 3 becomes 2. Row 0 is the title row and can't be
  // selected, and a row past the end, for example after a removal, is left alone.
  if (form_.SelectedGridRow >= 1 && form_.SelectedGridRow < form_.SkedGrid.Rows())
    grid_->selectRow(static_cast<int>(form_.SelectedGridRow - 1));
  ShowTable(viewGrid_, form_.ViewGrid, false, kTeamViewWidths);
  FillListItems(road_, form_.TeamListNames);
  FillListItems(home_, form_.TeamListNames);
  // The rows can be set only once the lists are filled, as an index needs its item. An index of -1
  // leaves no row selected.
  road_->setCurrentRow(form_.RoadListIndex);
  home_->setCurrentRow(form_.HomeListIndex);
  FillComboItems(favorite_, form_.FavoriteTeamNames);
  favorite_->setCurrentIndex(-1);  // a choice sets that team's games to human coaches
  FillComboItems(viewList_, form_.TeamListNames);
  // TeamListTeams runs parallel to the names in the box, so the position of the viewed team is
  // also its index there: with teams A, B, C and B viewed, it is 1. If the team isn't found, -1
  // leaves the box without a choice.
  int viewed = -1;
  for (std::size_t i = 0; i < form_.TeamListTeams.size(); ++i)
    if (form_.TeamListTeams[i] == form_.ViewedTeam) viewed = static_cast<int>(i);
  viewList_->setCurrentIndex(viewed);
  weeks_->setText(ToQt(form_.WeekText));
  games_->setText(ToQt(form_.GameText));
  division_->setText(ToQt(form_.DivisionText));
  refreshing_ = false;
}

// ---- the playoff bracket window ---------------------------------------------------------------

PlayoffBracketDialog::PlayoffBracketDialog(PlayoffBracketForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setWindowTitle(kPlayoffBracketCaption);
  auto* layout = new QGridLayout(this);
  // Seed frames at the sides; round one outside, the championship in the middle.
  for (int half = 0; half < 2; ++half) {
    auto* frame = new QGroupBox("Seedings", this);
    auto* seeds = new QGridLayout(frame);
    for (int s = 1; s <= 8; ++s) {
      // Numbers the seed lists through both halves: the left frame has 1 to 8 and the right one 9
      // to 16, so the third seed on the right is 8 + 3 = 11. The label still shows 3.
      const int k = half * 8 + s;
      seeds->addWidget(new QLabel(QString::number(s), frame), s - 1, 0);
      auto* list = new QComboBox(frame);
      list->setMinimumWidth(130);
      seeds_[static_cast<std::size_t>(k)] = list;
      seeds->addWidget(list, s - 1, 1);
      connect(list, qOverload<int>(&QComboBox::activated), this,
              [this, k](int item) { Run([this, k, item] { form_.TeamList_Click(k, item); }); });
    }
    layout->addWidget(frame, 0, half == 0 ? 0 : 8, 8, 1);
  }
  // Game g's column and its rows within the eight rows of the bracket.
  const struct {
    // Entry 0 is a filler so that the game number is the index. Each later round sits midway
    // between the two games that lead to it: games 1 and 2 take rows 0-1 and 2-3, so game 9 takes
    // rows 1-2. The right half mirrors the left, with column 7 facing 1, 6 facing 2 and 5 facing
    // 3.
    int Column, Row, Span;
  } places[kBracketGames + 1] = {{0, 0, 0},
                                 {1, 0, 2}, {1, 2, 2}, {1, 4, 2}, {1, 6, 2},  // 1..4
                                 {7, 0, 2}, {7, 2, 2}, {7, 4, 2}, {7, 6, 2},  // 5..8
                                 {2, 1, 2}, {2, 5, 2},                        // 9, 10
                                 {6, 1, 2}, {6, 5, 2},                        // 11, 12
                                 {3, 3, 2}, {5, 3, 2},                        // 13, 14
                                 {4, 3, 2}};                                  // 15
  for (int g = 1; g <= kBracketGames; ++g) {
    // A reference, so the widgets made below are stored in the member array, where Refresh finds
    // them by game number.
    GameWidgets& game = games_[static_cast<std::size_t>(g)];
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(2);
    if (g == kChampionshipGame) {
      auto* title = new QLabel("Championship", box);
      title->setAlignment(Qt::AlignCenter);
      QFont bold = title->font();
      bold.setBold(true);
      title->setFont(bold);
      column->addWidget(title);
    }
    game.Visitor = new QLabel(box);
    game.Home = new QLabel(box);
    for (QLabel* label : {game.Visitor, game.Home}) {
      label->setMinimumWidth(120);
      column->addWidget(label);
    }
    game.Button = new QPushButton(box);
    column->addWidget(game.Button);
    // Centring keeps the box at its natural height within its two rows instead of stretching it
    // over them.
    layout->addWidget(box, places[g].Row, places[g].Column, places[g].Span, 1, Qt::AlignVCenter);
    connect(game.Button, &QPushButton::clicked, this, [this, g] { Run([this, g] { form_.GameCommand_Click(g); }); });
  }
  // The tools.
  auto* tools = new QGroupBox("Tools", this);
  auto* toolsLayout = new QHBoxLayout(tools);
  toolsLayout->addWidget(new QLabel("Bracket", tools));
  bracketList_ = new QComboBox(tools);
  toolsLayout->addWidget(bracketList_);
  pairings_ = new QPushButton("Set Pairings", tools);
  auto* clearSeeds = new QPushButton("Clear Seedings", tools);
  auto* clearPlayoffs = new QPushButton("Clear Playoffs", tools);
  auto* picture = new QPushButton("Playoff Picture", tools);
  auto* print = new QPushButton("Print Brackets", tools);
  reSeed_ = new QCheckBox("Re-Seed Between Rounds", tools);
  update_ = new QCheckBox("Update Stats", tools);
  auto* exit = new QPushButton("E&xit", tools);
  // The list type is spelled out because buttons and check boxes have different pointer types and
  // none could be deduced. The order given is the order on screen.
  for (QWidget* widget : std::initializer_list<QWidget*>{pairings_, clearSeeds, clearPlayoffs, picture, print, reSeed_,
                                                         update_, exit})
    toolsLayout->addWidget(widget);
  layout->addWidget(tools, 8, 0, 1, 9);
  // The box counts from 0 and the model from 1, so the third bracket is sent as 3.
  connect(bracketList_, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Run([this, index] { form_.BracketList_Click(index + 1); }); });
  connect(pairings_, &QPushButton::clicked, this, [this] { Run([this] { form_.PairingsCommand_Click(); }); });
  connect(clearSeeds, &QPushButton::clicked, this, [this] { Run([this] { form_.ClearSeedingsCommand_Click(); }); });
  connect(clearPlayoffs, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(picture, &QPushButton::clicked, this, [this] { Run([this] { form_.PlayoffPictureCommand_Click(); }); });
  connect(print, &QPushButton::clicked, this, [this] { Run([this] { form_.PrintBracketsCommand_Click(); }); });
  // The clicked signal comes only from the user; setChecked in Refresh doesn't raise it.
  connect(reSeed_, &QCheckBox::clicked, this,
          [this](bool checked) { Run([this, checked] { form_.ReSeedCheck_Click(checked ? 1 : 0); }); });
  connect(update_, &QCheckBox::clicked, this, [this](bool checked) { form_.UpdateCheck = checked ? 1 : 0; });
  connect(exit, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  // The close box unloads the window: the clear commands' changes are not saved.
  connect(this, &QDialog::rejected, this, [this] {
    // A form that has already closed itself is no longer Visible, and the test keeps it from being
    // unloaded a second time. RunEvent is called directly, without the refreshing_ check.
    if (form_.Visible) RunEvent(prompter_, [this] { form_.Form_Unload(); });
  });
  PaintBackground(this, 0x808000);
  Refresh();
}

// The same guard as in the schedule window: what the widgets raise during Refresh doesn't reach
// the model.
void PlayoffBracketDialog::Run(const std::function<void()>& procedure) {
  if (!refreshing_) FormDialog::Run(procedure);
}

void PlayoffBracketDialog::Refresh() {
  refreshing_ = true;
  FillComboItems(bracketList_, form_.BracketListItems);
  // The reverse of the shift made when a bracket is chosen: 3 becomes 2, and 0 becomes -1, which
  // shows no choice.
  bracketList_->setCurrentIndex(form_.BracketListIndex - 1);
  for (int k = 1; k <= kBracketSeedSlots; ++k) {
    QComboBox* list = seeds_[static_cast<std::size_t>(k)];
    FillComboItems(list, form_.SeedListItems);
    // This selection is already a list index and needs no shift, unlike the bracket's. It has to
    // follow the filling of the list.
    list->setCurrentIndex(form_.SeedListSelection[k]);
  }
  // Each game's texts, colours and button state come ready from the model; this loop decides
  // nothing about who plays or which game can be started.
  for (int g = 1; g <= kBracketGames; ++g) {
    const BracketGameBox& box = form_.Games[g];
    GameWidgets& game = games_[static_cast<std::size_t>(g)];
    game.Visitor->setText(ToQt(box.VisitorText));
    game.Home->setText(ToQt(box.HomeText));
    ColourWidget(game.Visitor, box.VisitorForeColor, box.VisitorBackColor);
    ColourWidget(game.Home, box.HomeForeColor, box.HomeBackColor);
    game.Button->setText(ToQt(box.Caption));
    game.Button->setEnabled(box.Enabled);
  }
  reSeed_->setChecked(form_.ReSeedCheck != 0);
  update_->setChecked(form_.UpdateCheck != 0);
  refreshing_ = false;
}

}  // namespace tf
