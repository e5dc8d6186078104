#pragma once
// The leader boards' skin: the tab strip, the frame with its display grids and picture slots
// (the slots painted as items of one widget), the position, statistics-line and conference
// choices and the custom report's lists and buttons, each copied from the form model and each
// user event forwarded to it.

#include <QWidget>
#include <array>

#include "leaders/LeaderBoards.h"
#include "model/Services.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;

namespace tf {

class GridView;

// The frame of the boards: paints the picture slots (name, picture, team, frame) in the frame's
// own twips; the display grids are its children.
class BoardFramePanel final : public QWidget {
  Q_OBJECT

 public:
  explicit BoardFramePanel(const LeaderBoardsForm& form, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const LeaderBoardsForm& form_;
};

class LeaderBoardsDialog final : public FormDialog {
  Q_OBJECT

 public:
  LeaderBoardsDialog(LeaderBoardsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~LeaderBoardsDialog() override;
  void Refresh() override;

  QTabBar* Tabs() const { return tabs_; }
  GridView* Grid(int n) const { return grids_.at(static_cast<std::size_t>(n - 1)); }
  QListWidget* Positions() const { return positions_; }
  QListWidget* ReportTabs() const { return reportTabs_; }
  QComboBox* StatLine() const { return statLine_; }
  QComboBox* Conference() const { return conference_; }
  QPushButton* ViewReport() const { return view_; }
  QPushButton* ExitButton() const { return exit_; }

 protected:
  void reject() override;

 private:
  LeaderBoardsForm& form_;
  PointerBinding pointer_{this, form_.BusyPointer};
  bool refreshing_ = false;
  QTabBar* tabs_;
  QWidget* tabBody_;
  BoardFramePanel* frame_;
  std::array<GridView*, LeaderBoardsForm::kDisplayGrids> grids_{};
  QLabel* noGames_;
  QLabel* mainLeader_;
  QLabel* pleaseWait_;
  QGroupBox* frame1_;
  QGroupBox* frame2_;
  std::array<QLabel*, 5> labels_{};
  QListWidget* positions_;
  QPushButton* allPositions_;
  QPushButton* clearPositions_;
  QComboBox* statLine_;
  QComboBox* conference_;
  QListWidget* reportTabs_;
  QPushButton* selectAll_;
  QPushButton* clearChoices_;
  QComboBox* top_;
  QComboBox* secondary_;
  QPushButton* view_;
  QPushButton* exit_;
};

}  // namespace tf
