#pragma once
// The skin of the second-monitor window: the box score painted in a fixed face, the four
// lineup grids, the records and the logos over the program's texture, placed on the desktop
// where the model puts the window. A click on a grid row and the title bar's close go to the
// model.

#include <QWidget>
#include <functional>

#include "game/gamescreen/window/DualMonitor.h"

class QLabel;

namespace tf {

class GridView;

class DualMonitorWindow final : public QWidget {
  Q_OBJECT

 public:
  // `run` runs one of the model's procedures for the skin (and shows the game window again).
  DualMonitorWindow(DualMonitorForm& form, std::function<void(const std::function<void()>&)> run,
                    QWidget* parent = nullptr);
  // Shows the model: shown or hidden, its place, size and every control.
  void Sync(bool shown);
  GridView* OffenseGrid(int side) const { return offense_[side]; }
  GridView* DefenseGrid(int side) const { return defense_[side]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(class QCloseEvent* event) override;

 private:
  DualMonitorForm& form_;
  std::function<void(const std::function<void()>&)> run_;
  GridView* offense_[3] = {};
  GridView* defense_[3] = {};
  QLabel* record_[3] = {};
  QLabel* logo_[3] = {};
};

}  // namespace tf
