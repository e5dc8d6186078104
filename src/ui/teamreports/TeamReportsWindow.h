#pragma once
// The team reports' skin: the team title with its logos, the team list and the game list, the
// tab strip over the text grid and the statistics picture, the real-life or replay choice and
// the custom report's boxes and buttons, each copied from the form model and each user event
// forwarded to it. A wheel step over the text grid moves the model's wheel list.

#include <array>

#include "model/Services.h"
#include "teamreports/TeamReports.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace tf {

class GridView;

class TeamReportsDialog final : public FormDialog {
  Q_OBJECT

 public:
  TeamReportsDialog(TeamReportsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QListWidget* Teams() const { return teams_; }
  QListWidget* Games() const { return games_; }
  QTabBar* Tabs() const { return tabs_; }
  GridView* TextGrid() const { return textGrid_; }
  GridView* StatGrid(int n) const { return statGrids_.at(static_cast<std::size_t>(n - 1)); }
  QListWidget* StatPages() const { return statPages_; }
  QPushButton* ViewPrint() const { return viewPrint_; }
  QPushButton* BuildReport() const { return build_; }
  QPushButton* ExitButton() const { return exit_; }

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TeamReportsForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  bool refreshing_ = false;
  QLabel* title_;
  std::array<QLabel*, 3> logos_{};
  QListWidget* teams_;
  QListWidget* games_;
  QTabBar* tabs_;
  QWidget* tabBody_;
  GridView* textGrid_;
  QWidget* statPicture_;
  QListWidget* statPages_;
  std::array<GridView*, TeamReportsForm::kStatGrids> statGrids_{};
  std::array<GridView*, TeamReportsForm::kStatGrids> footers_{};
  std::array<QGroupBox*, 3> frames_{};
  QRadioButton* real_;
  QRadioButton* replay_;
  QRadioButton* oneTeam_;
  QRadioButton* allTeams_;
  std::array<QCheckBox*, 11> boxes_{};
  QPushButton* viewPrint_;
  QPushButton* build_;
  QPushButton* exit_;
  QLabel* playoffs_;
};

}  // namespace tf
