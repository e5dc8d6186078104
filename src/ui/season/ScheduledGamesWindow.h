#pragma once
// The Scheduled Games window's skin: the command panel, the painted game boxes of the shown
// week, the standings and leaders pages and the Live page, over ScheduledGamesForm and its
// week display. The form's 1 ms timer runs on the FormClock, so the event loop turns between
// two games of a run and Pause, Cancel and the menus answer there. The weekday choice window
// is a small dialog of its own.

#include <QDialog>
#include <QFrame>
#include <array>
#include <vector>

#include "season/ScheduledGamesWeek.h"
#include "season/HoverBox.h"
#include "season/WeekdayChoice.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabBar;
class QTableWidget;

namespace tf {

// The game boxes, painted; a click reports the box and the part under the pointer.
class GameBoxesPanel final : public QWidget {
  Q_OBJECT

 public:
  enum class Part { None, Play, Auto, Box, VisitorCoach, HomeCoach, Day };
  GameBoxesPanel(const ScheduledGamesForm& form, const ScheduledGamesWeek& week, QWidget* parent = nullptr);
  void SetFirstRow(int row);
  // The part of a box at a point of the panel, with its box.
  Part PartAt(QPoint at, int* box) const;
  // A part's rectangle in the panel's pixels.
  QRect PartRect(int box, Part part) const;
  // Paints these boxes again, and nothing else of the panel.
  void RepaintBoxes(const std::vector<int>& boxes);

 Q_SIGNALS:
  void PartClicked(int box, tf::GameBoxesPanel::Part part);
  // The pointer moved over a box's teams and day.
  void BoxHovered(int box);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRectF BoxRect(int box) const;  // in design twips of the panel
  QRect BoxPixels(int box) const;  // the pixels box `box` paints, its border included
  double ScaleX() const;
  double ScaleY() const;
  const ScheduledGamesForm& form_;
  const ScheduledGamesWeek& week_;
  int firstRow_ = 0;
};

class ScheduledGamesWindow final : public QDialog {
  Q_OBJECT

 public:
  ScheduledGamesWindow(ScheduledGamesForm& form, ScheduledGamesWeek& week, World& w, QWidget* parent = nullptr);
  ~ScheduledGamesWindow() override;
  void Refresh();

  // For tests and the self-test.
  QPushButton* PlayWeekButton() const { return playWeek_; }
  QPushButton* PlayAllButton() const { return playAll_; }
  QPushButton* PauseButton() const { return pause_; }
  QTableWidget* Standings(int grid) const { return stand_[static_cast<std::size_t>(grid)]; }
  QTableWidget* LeaderGrid(int grid) const { return leaders_[static_cast<std::size_t>(grid)]; }
  GameBoxesPanel* Boxes() const { return boxes_; }
  const ScheduledGamesWeek& Week() const { return week_; }
  // The leaders' tab strip, whose last tab is the Live page.
  QTabBar* LeaderTabs() const { return leaderTab_; }
  QLabel* WeekLabel() const { return weekLabel_; }
  QPushButton* FinishButton() const { return finish_; }
  const ScheduledGamesHoverBox& HoverBox() const { return hover_; }
  QWidget* HoverBoxWidget() const { return hoverBox_; }
  // The pointer over box `box` (as the panel reports it) and over the command panel.
  void HoverOverBox(int box);
  void HoverOverCommands();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run(const std::function<void()>& procedure);
  void Layout();
  void Tick();
  void BoxPartClicked(int box, GameBoxesPanel::Part part);
  ScheduledGamesForm& form_;
  ScheduledGamesWeek& week_;
  World& w_;
  GameView* previousView_ = nullptr;
  std::unique_ptr<GameView> liveView_;
  int timer_ = 0;
  int nowPlayingTimer_ = 0;
  bool refreshing_ = false;
  int running_ = 0;  // event procedures of this window under way
  bool closing_ = false;

  QWidget* menuHost_;
  QAction* instant_;
  QAction* regular_;
  QAction* ticker_;
  QFrame* frame1_;
  QLabel* weekLabel_;
  QPushButton* playAll_;
  QPushButton* playWeek_;
  QPushButton* playThrough_;
  QLabel* selectLabel_;
  QComboBox* teamList_;
  QPushButton* pause_;
  QPushButton* cancel_;
  QPushButton* prev_;
  QPushButton* next_;
  QCheckBox* opening_;
  QLabel* pleaseWait_;
  QFrame* boxArea_;
  GameBoxesPanel* boxes_;
  QScrollBar* scroll_;
  QTabBar* standTab_;
  std::array<QTableWidget*, 2> stand_{};
  QTabBar* leaderTab_;
  std::array<QTableWidget*, kLeaderGrids> leaders_{};
  QFrame* live_;
  std::array<QLabel*, 3> teamLabels_{};
  std::array<QLabel*, 3> scoreLabels_{};
  // The Now Playing panel's pictures of each side: logo, uniform, quarterback.
  std::array<QLabel*, 3> teamImages_{};
  std::array<QLabel*, 3> uniformImages_{};
  std::array<QLabel*, 3> qbImages_{};
  QLabel* quarter_;
  QLabel* clock_;
  QLabel* down_;
  QLabel* countdown_;
  QLabel* notAvailable_;
  QListWidget* pbp_;
  QPushButton* continue_;
  QPushButton* nextPlay_;
  QPushButton* finish_;
  QPushButton* box_;
  QPushButton* join_;
  QPushButton* exit_;

  // The hover box over the standings page.
  void RefreshHoverBox();
  ScheduledGamesHoverBox hover_;
  QFrame* hoverBox_;
  std::array<QLabel*, 4> hoverTeams_{};  // visitor, home, visitor's record, home's record
  std::array<QLabel*, 2> hoverLogos_{};
  std::array<QLabel*, 3> hoverTabs_{};   // " Stats ", " Scoring ", " X"
  std::array<QLabel*, kHoverTextLabels + 1> hoverTexts_{};
};

class WeekdayChoiceDialog final : public QDialog {
  Q_OBJECT

 public:
  WeekdayChoiceDialog(WeekdayChoiceForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();
  QListWidget* List() const { return list_; }

 private:
  void Run(const std::function<void()>& procedure);
  WeekdayChoiceForm& form_;
  Prompter& prompter_;
  QListWidget* list_;
};

}  // namespace tf
