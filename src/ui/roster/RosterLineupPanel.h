#pragma once
// The roster window's lineup and depth pages in the skin: the slot and role lists, the base
// formation and two-back lists, the lineup buttons, the depth charts with their tab strips,
// the roster grid's row clicks and the menus' check marks, each copied from the form model and
// each user event forwarded to it.

#include <QObject>
#include <functional>
#include <vector>

#include "rosterwindow/RosterForm.h"
#include "ui/common/FormSkin.h"

class QComboBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTabBar;

namespace tf {

class FormGridView;

class RosterLineupPanel final : public QObject {
  Q_OBJECT

 public:
  using Runner = std::function<void(const std::function<void()>&)>;
  // `panel` is the lineup panel's widget, `canvas` the window's.
  RosterLineupPanel(RosterForm& form, QWidget* panel, QWidget* canvas, FormGridView* rosterGrid, Runner run);
  void Refresh(const TwipScale& scale, QMenuBar* menus);

  QListWidget* SlotList() const { return list9_; }
  QListWidget* RoleList() const { return special_; }
  FormGridView* DepthGrid(int chart) const { return grids_[static_cast<std::size_t>(chart)]; }
  QTabBar* DepthTabs(int chart) const { return tabs_[static_cast<std::size_t>(chart)]; }
  QPushButton* Button(int n) const { return buttons_[static_cast<std::size_t>(n)]; }

 private:
  RosterForm& form_;
  Runner run_;
  bool refreshing_ = false;
  QListWidget* list9_;
  QListWidget* special_;
  QComboBox* basicOffense_;
  QComboBox* basicDefense_;
  QComboBox* rbSet_;
  QLabel* offenseBase_;
  QLabel* defenseBase_;
  QLabel* label32_;
  QLabel* asterisk_;
  QLabel* stHelp_;
  std::vector<QTabBar*> tabs_;
  std::vector<FormGridView*> grids_;
  // Command1..Command4, FlexCommand, GameplanCommand by index 1..6 (0 unused).
  std::vector<QPushButton*> buttons_;
};

}  // namespace tf
