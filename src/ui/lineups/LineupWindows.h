#pragma once
// The skins of the roster window's separate windows: the starting quarterbacks and the
// game-day active players. Each places the widgets its form model describes, forwards the
// user's clicks to the procedure of the same name and redraws from the model.

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "lineupwindows/GameDayActives.h"
#include "lineupwindows/LineupWindow.h"
#include "lineupwindows/PlayerUsage.h"
#include "lineupwindows/SeveralPlayers.h"
#include "lineupwindows/StartingQuarterbacks.h"
#include "model/Services.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace tf {

// Opens each window modally over the roster window's listing (the players of its page); the
// caller saves the team afterwards. The game-day window takes its own copy of every list for
// its Cancel before it shows.
void OpenStartingQuarterbacks(World& w, QWidget* parent);
void OpenGameDayActives(World& w, const RosterListing& listing, QWidget* parent);
void OpenPlayerUsage(World& w, const RosterListing& listing, QWidget* parent);
void OpenSeveralPlayers(World& w, const RosterListing& listing, QWidget* parent);
// The lineup window on the page given (0 offense, 1 defense, 2 special teams).
void OpenLineupWindow(World& w, int page, QWidget* parent);
// Registers the windows the roster window opens: the lineup window (on the page
// LineupWindowPage names, or the one it showed last), the game-day actives, player usage,
// starting quarterbacks and several-players windows over the roster page's listing, and the
// coach password check. Each opens over the window open at the time (mainWindow otherwise).
void RegisterRosterLineupWindows(WindowRegistry& windows, QWidget* mainWindow);

class StartingQuarterbacksDialog final : public QDialog {
  Q_OBJECT

 public:
  StartingQuarterbacksDialog(StartingQuarterbacksForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();
  QComboBox* List(int game) const { return lists_[static_cast<std::size_t>(game)]; }
  QCheckBox* UseCheck() const { return use_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* SaveButton() const { return save_; }

 private:
  StartingQuarterbacksForm& form_;
  Prompter& prompter_;
  QLabel* explanation_;
  QLabel* warning_;
  QCheckBox* use_;
  std::vector<QLabel*> labels_;
  std::vector<QComboBox*> lists_;
  QPushButton* save_;
  QPushButton* clear_;
  bool refreshing_ = false;
};

class GameDayActivesDialog final : public QDialog {
  Q_OBJECT

 public:
  GameDayActivesDialog(GameDayActivesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();
  QTableWidget* Grid() const { return grid_; }
  QTableWidget* Totals() const { return totals_; }
  QCheckBox* UseList() const { return use_; }
  QCheckBox* AllowComputerGm() const { return gm_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }
  QMenuBar* Menus() const { return menus_; }

 private:
  void Run(const std::function<void()>& procedure);

  GameDayActivesForm& form_;
  Prompter& prompter_;
  QMenuBar* menus_;
  QTableWidget* grid_;
  QTableWidget* totals_;
  QCheckBox* use_;
  QCheckBox* gm_;
  QLabel* injury_;
  QLabel* click_;
  QPushButton* save_;
  QPushButton* cancel_;
  bool refreshing_ = false;
};

class LineupWindowDialog final : public FormDialog {
  Q_OBJECT

 public:
  LineupWindowDialog(LineupWindowForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QTabBar* Tabs() const { return tabs_; }
  QComboBox* Formations() const { return platoons_; }
  QTableWidget* Grid() const { return grid_; }
  QTableWidget* Substitutes() const { return subs_; }
  QLabel* Logo() const { return logo_; }

 private:
  LineupWindowForm& form_;
  QTabBar* tabs_;
  QComboBox* platoons_;
  QTableWidget* grid_;
  QTableWidget* subs_;
  QLabel* team_;
  QLabel* logo_;
  QLabel* doubleClick_;
  QLabel* usage_;
  QPushButton* ok_;
};

class SeveralPlayersDialog final : public QDialog {
  Q_OBJECT

 public:
  SeveralPlayersDialog(SeveralPlayersForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();
  QListWidget* Players() const { return list_; }
  QPushButton* Button(const QString& name) const;

 private:
  void Run(const std::function<void()>& procedure);

  SeveralPlayersForm& form_;
  Prompter& prompter_;
  QLabel* team_;
  QListWidget* list_;
  std::vector<std::pair<QPushButton*, const Control*>> buttons_;
};

class PlayerUsageDialog final : public QDialog {
  Q_OBJECT

 public:
  PlayerUsageDialog(PlayerUsageForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();
  QListWidget* Players() const { return list_; }
  QCheckBox* OffenseSituation(int i) const { return off_[static_cast<std::size_t>(i)]; }
  QLineEdit* RushTarget(int index) const { return rush_[static_cast<std::size_t>(index)]; }

 private:
  void Run(const std::function<void()>& procedure);
  QCheckBox* MakeCheck(CheckControl& box, std::function<void()> click);

  PlayerUsageForm& form_;
  Prompter& prompter_;
  QMenuBar* menus_;
  QListWidget* list_;
  std::vector<std::pair<QGroupBox*, const Control*>> frames_;
  std::vector<std::pair<QCheckBox*, CheckControl*>> checks_;
  std::vector<QCheckBox*> off_;
  std::vector<QCheckBox*> def_;
  std::vector<std::pair<QComboBox*, ListControl*>> lists_;
  std::vector<std::pair<QLabel*, const Control*>> labels_;
  std::vector<QLineEdit*> rush_;
  std::vector<QLineEdit*> rec_;
  std::vector<std::pair<QLabel*, const Control*>> texts_;
  std::vector<QLabel*> lineupLabels_;
  QPushButton* exit_;
  bool refreshing_ = false;
};

}  // namespace tf
