/*
 * Declares two dialogs that keep no season data of their own, only a reference to a form model and
 * pointers to their widgets. The constructor builds and connects the widgets, Run carries user
 * actions to the model and Refresh brings its state back. The caller owns the form and must keep
 * it alive as long as the dialog. The public accessors hand out child widgets, which are valid
 * only while the dialog exists.
 */
#pragma once
// The schedule window (SCHEDULEMENU) and the playoff bracket window (FBPLAYOFFS): modal
// dialogs over ScheduleMenuForm and PlayoffBracketForm, laid out with Qt layouts.

#include <QDialog>
#include <array>
#include <functional>

#include "season/Brackets.h"
#include "season/ScheduleMenu.h"
#include "ui/common/AppHourglass.h"
#include "ui/common/FormDialog.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tf {

class ScheduleMenuDialog final : public FormDialog {
  Q_OBJECT

 public:
  // `chooseWeekday` opens the weekday choice for the game LoopGame names.
  ScheduleMenuDialog(ScheduleMenuForm& form, Prompter& prompter, std::function<void()> chooseWeekday,
                     QWidget* parent = nullptr);
  // Removes the Busy callback that the constructor put into the form.
  ~ScheduleMenuDialog() override;
  void Refresh() override;
  QTableWidget* WeekGrid() const { return grid_; }
  QTableWidget* ViewGrid() const { return viewGrid_; }
  QLabel* WeekLabel() const { return week_; }
  QPushButton* NextWeekButton() const { return next_; }
  QListWidget* RoadList() const { return road_; }
  QListWidget* HomeList() const { return home_; }
  QPushButton* AddButton() const { return add_; }
  QComboBox* ViewList() const { return viewList_; }

 private:
  // Hides the base class's Run and does nothing while refreshing_ is set.
  void Run(const std::function<void()>& procedure);
  ScheduleMenuForm& form_;
  // May be empty; a press on the grid then opens no weekday choice.
  std::function<void()> chooseWeekday_;
  // The widgets belong to their Qt parents, so these pointers are never deleted here.
  QLabel* week_ = nullptr;
  QLabel* count_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* remove_ = nullptr;
  QListWidget* road_ = nullptr;
  QListWidget* home_ = nullptr;
  QPushButton* add_ = nullptr;
  QComboBox* favorite_ = nullptr;
  QComboBox* viewList_ = nullptr;
  QTableWidget* viewGrid_ = nullptr;
  QLineEdit* weeks_ = nullptr;
  QLineEdit* games_ = nullptr;
  QLineEdit* division_ = nullptr;
  // True only while Refresh writes to the widgets.
  bool refreshing_ = false;
  AppHourglass hourglass_;  // the computer scheduler at work
};

class PlayoffBracketDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayoffBracketDialog(PlayoffBracketForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  // k counts from 1 to kBracketSeedSlots, with 9 the first seed on the right; slot 0 stays null.
  QComboBox* SeedList(int k) const { return seeds_[static_cast<std::size_t>(k)]; }
  // g counts from 1 to kBracketGames; entry 0 holds null pointers.
  QPushButton* GameButton(int g) const { return games_[static_cast<std::size_t>(g)].Button; }
  QLabel* VisitorLabel(int g) const { return games_[static_cast<std::size_t>(g)].Visitor; }
  QLabel* HomeLabel(int g) const { return games_[static_cast<std::size_t>(g)].Home; }
  QPushButton* PairingsButton() const { return pairings_; }

 private:
  void Run(const std::function<void()>& procedure);
  struct GameWidgets {
    QLabel* Visitor = nullptr;
    QLabel* Home = nullptr;
    QPushButton* Button = nullptr;
  };
  PlayoffBracketForm& form_;
  // One element longer than the count, so that seed and game numbers serve directly as indexes.
  std::array<QComboBox*, kBracketSeedSlots + 1> seeds_{};
  std::array<GameWidgets, kBracketGames + 1> games_{};
  QComboBox* bracketList_ = nullptr;
  QCheckBox* reSeed_ = nullptr;
  QCheckBox* update_ = nullptr;
  QPushButton* pairings_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace tf
