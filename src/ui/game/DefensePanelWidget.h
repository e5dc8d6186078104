#pragma once
// The defensive play-calling panel's Qt skin: the panel's labels, lists and buttons and the
// match-up panel, placed and coloured from the panel's form model. Every click goes to the
// model's procedure of the same name; the skin decides nothing.

#include <QWidget>
#include <functional>

#include "game/gamescreen/panels/DefensePanel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

class DefensePanelWidget final : public QWidget {
  Q_OBJECT

 public:
  // A click on the information bar (the game window opens the scouting page).
  std::function<void()> InfoBarClicked;
  // `run` runs a procedure of the model as an event of the window (its message boxes and the
  // window's refresh after it).
  DefensePanelWidget(DefensePanel& panel, std::function<void(const std::function<void()>&)> run,
                     QWidget* parent = nullptr);
  void Sync();
  // The match-up panel lies over the field; the window places it.
  QWidget* MatchupPanel() const { return matchup_; }

  QPushButton* CallLabel(int index) const { return calls_[index]; }
  QListWidget* FormationList() const { return formations_; }
  QListWidget* CoverageList() const { return coverage_; }
  QListWidget* BlitzList() const { return blitz_; }
  QListWidget* KeyList() const { return key_; }
  QListWidget* DoubledList() const { return doubled_; }
  QPushButton* ComputerButton() const { return cpu_; }
  QComboBox* FreeSafetyList() const { return freeSafety_; }

 private:
  QPushButton* Choice(QWidget* parent, const std::function<void()>& click);
  QLabel* Text(QWidget* parent);
  void SyncList(QListWidget* list, const ListControl& c);

  DefensePanel& panel_;
  std::function<void(const std::function<void()>&)> run_;
  bool syncing_ = false;
  QPushButton* calls_[9] = {};
  QListWidget* formations_ = nullptr;
  QComboBox* quick_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* downDistance_ = nullptr;
  QLabel* infoBar_ = nullptr;
  QLabel* fgLabel_ = nullptr;
  QLabel* audibleLabel_ = nullptr;
  QPushButton* notRunning_ = nullptr;
  QPushButton* misMatch_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  QPushButton* cpu_ = nullptr;
  QPushButton* timeout_ = nullptr;
  QPushButton* lineups_ = nullptr;
  QGroupBox* coverageFrame_ = nullptr;
  QListWidget* coverage_ = nullptr;
  QPushButton* matchCommand_ = nullptr;
  QLabel* spread_ = nullptr;
  QPushButton* spreads_[3] = {};
  QLabel* zoneDb_ = nullptr;
  QPushButton* deep_[4] = {};
  QLabel* showCoverage_ = nullptr;
  QPushButton* shows_[4] = {};
  QGroupBox* blitzFrame_ = nullptr;
  QListWidget* blitz_ = nullptr;
  QPushButton* autoBlitz_ = nullptr;
  QPushButton* blitzOptions_[3] = {};
  QGroupBox* keyedFrame_ = nullptr;
  QLabel* keyedLabel_ = nullptr;
  QListWidget* key_ = nullptr;
  QComboBox* runTypes_ = nullptr;
  QComboBox* passTypes_ = nullptr;
  QListWidget* doubled_ = nullptr;
  QLabel* doubledLabel_ = nullptr;
  QLabel* lineLabel_ = nullptr;
  QPushButton* lines_[5] = {};
  QPushButton* styles_[3] = {};
  QLabel* swapLabel_ = nullptr;
  QPushButton* swaps_[3] = {};
  QLabel* runSupportLabel_ = nullptr;
  QPushButton* runSupport_ = nullptr;
  QComboBox* spy_ = nullptr;
  QLabel* spyLabel_ = nullptr;
  QWidget* matchup_ = nullptr;
  QLabel* matchTitle_ = nullptr;
  QLabel* matchLabels_[16] = {};
  QComboBox* prefs_[6] = {};
  QComboBox* depths_[6] = {};
  QPushButton* hide_ = nullptr;
  QPushButton* reset_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* zoneDbs_ = nullptr;
  QLabel* freeSafetyLabel_ = nullptr;
  QComboBox* freeSafety_ = nullptr;
  QLabel* cbMatchLabel_ = nullptr;
  QComboBox* cbMatch_ = nullptr;
};

}  // namespace tf
