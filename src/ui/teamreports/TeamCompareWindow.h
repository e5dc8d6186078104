#pragma once
// The team comparison's skin: the offence, defence and special teams' grids with their league
// lines, the division ticks, the report's chart and counts, and the two yards lists, each copied
// from the form model and each user event forwarded to it. A click on a grid's heading row sorts
// its teams by that column.

#include <array>

#include "model/Services.h"
#include "teamreports/TeamCompare.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tf {

class GridView;

class TeamCompareDialog final : public FormDialog {
  Q_OBJECT

 public:
  TeamCompareDialog(TeamCompareForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  GridView* Grid(int n) const { return grids_.at(static_cast<std::size_t>(n)); }
  QListWidget* Divisions() const { return divisions_; }
  QRadioButton* Option(int n) const { return options_.at(static_cast<std::size_t>(n)); }
  QPushButton* ViewPrint() const { return view_; }
  QPushButton* ExitButton() const { return exit_; }

 private:
  TeamCompareForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  bool refreshing_ = false;
  std::array<QGroupBox*, 6> frames_{};
  std::array<GridView*, 3> grids_{};
  std::array<GridView*, 3> leagueLines_{};
  std::array<QRadioButton*, 3> options_{};
  QLineEdit* mainCount_;
  QLineEdit* secondaryCount_;
  std::array<QLabel*, 2> countLabels_{};
  QPushButton* view_;
  QListWidget* divisions_;
  QPushButton* selectAll_;
  QPushButton* clearAll_;
  QPushButton* exit_;
  QLabel* playoffs_;
  QLabel* chart_;
  std::array<QLabel*, 2> listLabels_{};
  std::array<QListWidget*, 2> lists_{};
};

}  // namespace tf
