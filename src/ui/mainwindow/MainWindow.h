#pragma once
// The main window's skin: the menu bar, the button bar, the panels, the labels and the splash
// of MainMenuForm, redrawn from the model after every event it forwards. Resizing, closing,
// clicking, hovering and the developer's Alt keys reach the model's procedures; nothing here
// starts logic on its own (no focus or activation event is used).

#include <QMainWindow>
#include <array>
#include <map>
#include <string>

#include "mainwindow/MainMenu.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace tf {

class ClickLabel;
class LabelPanel;

class MainWindow final : public QMainWindow, public MainMenuView {
  Q_OBJECT

 public:
  MainWindow(MainMenuForm& form, World& w);
  ~MainWindow() override;

  // Redraws every control from the model.
  void Refresh() override;
  // While the program loads, the window is on the screen (the splash shows) but takes no
  // input, and its size changes wait: the first layout pass comes once the load has ended.
  void BeginLoad();
  void EndLoad();

  // For tests: the widgets standing for the model's controls.
  QAction* MenuAction(const std::string& name) const;
  ClickLabel* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  QLabel* YearLabel() const;
  QLabel* TitleLabel() const;
  LabelPanel* StandingsPanel() const { return picture1_; }
  LabelPanel* LeaderPanel() const { return picture2_; }
  QComboBox* LeaderList() const { return leaderList_; }
  QComboBox* RecentLeagues() const { return recentList_; }
  QTableWidget* UpcomingGames() const { return upcomingGames_; }
  QTableWidget* RecentGames() const { return recentGames_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenuBar();
  // The hourglass while the window's command or the program's (a report, a league-wide load)
  // stands, put on the window as either changes.
  void ApplyPointer();
  void AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items);
  void SyncMenus(const std::vector<MenuItem>& items);
  void SyncSplash();
  void FitRecentList();
  void SyncPanels();
  void SizeChanged();
  void Forward(const std::function<void()>& event);

  MainMenuForm& form_;
  World& w_;
  QWidget* central_ = nullptr;
  std::array<ClickLabel*, kMainButtons> buttons_{};
  std::map<std::string, QLabel*> labels_;
  std::map<std::string, QWidget*> shapes_;
  LabelPanel* picture1_ = nullptr;
  LabelPanel* picture2_ = nullptr;
  QComboBox* recentList_ = nullptr;
  QScrollBar* standingsScroll_ = nullptr;
  QComboBox* leaderList_ = nullptr;
  QTableWidget* recentGames_ = nullptr;
  QTableWidget* upcomingGames_ = nullptr;
  QPushButton* playoffBrackets_ = nullptr;
  // The developer's two main-window tools.
  QPushButton* projectionTool_ = nullptr;
  QPushButton* cleanNamesTool_ = nullptr;
  QWidget* splash_ = nullptr;
  std::array<QLabel*, kSplashSlots> splashSlots_{};
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  std::string menuShape_;
  bool resizeQueued_ = false;
  bool refreshing_ = false;
  bool loading_ = false;
};

}  // namespace tf
