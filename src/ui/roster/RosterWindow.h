#pragma once
// The roster window's skin: the tab strips, the roster grid (a table view whose heading row is
// the header grid), the Team, Stats and History pages, the lineup panel, the team caption and
// the display options, each copied from the form model and each user event forwarded to it.

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <vector>

#include "model/Services.h"
#include "rosterwindow/RosterForm.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QCheckBox;
class QComboBox;
class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableView;

namespace tf {

class RosterLineupPanel;

// A form grid as a table: rows from `firstRow` (the roster grid hides its heading row), the
// headings of `header` (a separate header grid) or of the grid's own row 0.
class FormGridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  FormGridModel(const FormGrid& grid, const FormGrid* header, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The grid's cells changed.
  void Reload();
  // Row 0 of a grid holds its headings, which the view's header shows.
  long FirstRow() const { return 1; }
  // The grid row drawn in the grid's selection colours (0: none).
  void SetChosenRow(long row) { chosenRow_ = row; }

 private:
  const FormGrid& grid_;
  const FormGrid* header_;
  long chosenRow_ = 0;
};

// A table view over a form grid: its widths and colours from the grid, a heading click
// reported with its column, a cell click with its grid row and column. The grid's fixed
// columns are a second view laid over the first one's left edge, which scrolls with it up and
// down but not sideways, so they stay in place while the other columns pass under them.
class FormGridView final : public QWidget {
  Q_OBJECT

 public:
  FormGridView(const FormGrid& grid, const FormGrid* header, QWidget* parent = nullptr);
  void Apply(const TwipScale& scale);
  QTableView* Table() const { return table_; }
  // The view of the fixed columns (hidden while the grid has none).
  QTableView* FixedColumns() const { return fixed_; }
  // The view marks the row the model names (in the grid's selection colours) and no other: it
  // keeps no selection of its own, so a redraw or a press the model did not ask for never
  // leaves a row marked. A keyboard move to another row is reported (CellEntered).
  void MarkChosenRow(std::function<long()> chosen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 Q_SIGNALS:
  void HeadingClicked(long col);
  void CellClicked(long row, long col);
  void CellDoubleClicked(long row, long col);
  void CellEntered(long row, long col);

 private:
  const FormGrid& grid_;
  const FormGrid* header_;
  FormGridModel* model_;
  QTableView* table_;
  QTableView* fixed_;
  std::function<long()> chosen_;

  void PlaceFixedColumns();
};

// Places a combo box and shows the model's items and chosen entry.
void ApplyRosterCombo(QComboBox* combo, const ListControl& c, const TwipScale& scale);

class RosterDialog final : public FormDialog {
  Q_OBJECT

 public:
  RosterDialog(RosterForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QTabBar* RosterTabs() const { return rosterTabs_; }
  FormGridView* RosterGrid() const { return grid_; }
  FormGridView* HistoryGrid() const { return history_; }
  FormGridView* ScheduleGrid() const { return schedule_; }
  FormGridView* RankGrid() const { return ranks_; }
  QComboBox* HistoryList() const { return historyList_; }
  // The picture strip under the grid (its labels are the players' captions).
  const LabelPanel* PictureStrip() const { return photoBox_; }

 protected:
  void reject() override;

 private:
  RosterForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
  bool refreshing_ = false;

  QWidget* canvas_;
  QTabBar* rosterTabs_;
  QTabBar* masterTabs_;
  QTabBar* lineupTabs_;
  FormGridView* grid_;
  QWidget* rosterPage_;
  FormGridView* schedule_;
  FormGridView* ranks_;
  FormGridView* history_;
  QComboBox* historyList_;
  QComboBox* encyclopediaList_;
  QWidget* statPicture_;
  QComboBox* statPictureList_;
  std::vector<FormGridView*> statGrids_;
  QLabel* teamButton_;
  QLabel* coachLabel_;
  QLabel* stadiumLabel_;
  QLabel* countLabel_;
  QLabel* salaryLabel_;
  QLabel* playoffLabel_;
  ClickLabel* gameDayLabel_;
  QComboBox* teamList_;
  QWidget* optionsFrame_;
  QCheckBox* ageCheck_;
  QCheckBox* durabilityCheck_;
  QCheckBox* valueCheck_;
  QCheckBox* photosCheck_;
  QCheckBox* starterCheck_;
  QCheckBox* viewAllCheck_;
  QRadioButton* realOption_;
  QRadioButton* replayOption_;
  QPushButton* modifyTeam_;
  QPushButton* playAnalysis_;
  QPushButton* stats_;
  QPushButton* lineups_;
  QWidget* lineupPanel_;
  QLabel* lineupLabel_;
  QLabel* offHelp_;
  QLabel* defHelp_;
  QListWidget* offenseList_;
  QListWidget* defenseList_;
  LabelPanel* photoBox_;
  QMenuBar* menuBar_;
  std::vector<QLabel*> pictures_;
  QPushButton* okButton_;
  // The lineup and depth pages, the roster grid's row clicks and the menus' check marks.
  RosterLineupPanel* lineupSkin_;

 public:
  RosterLineupPanel* LineupSkin() const { return lineupSkin_; }
  QPushButton* ModifyTeamButton() const { return modifyTeam_; }
  QPushButton* PlayAnalysisButton() const { return playAnalysis_; }
  QPushButton* StatsButton() const { return stats_; }
  QPushButton* LineupsButton() const { return lineups_; }
  QTabBar* MasterTabs() const { return masterTabs_; }
  QTabBar* PlatoonTabs() const { return lineupTabs_; }
  // Player commands: the menu actions by item name (their state follows the model), the
  // statistics panels' totals footers, and the trade window and coach password box.
  std::vector<std::pair<QAction*, std::string>> menuActions_;
  std::vector<FormGridView*> statFooters_;
  void ConnectPlayerCommands();
  void ApplyPlayerCommands(const TwipScale& scale);
};

}  // namespace tf
