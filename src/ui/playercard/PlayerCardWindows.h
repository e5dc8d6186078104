#pragma once
// The skins of the player card and the player windows beside it: the card, the game-log window
// and the ratings windows (the ratings explained, a player's base year, a team's default
// ratings). Each copies its form model onto widgets and forwards the user's events.

#include <QDialog>
#include <array>
#include <vector>

#include "playercard/GameLogWindow.h"
#include "playercard/PlayerCard.h"
#include "playercard/RatingsWindows.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;

namespace tf {

class ClickLabel;
class GridView;

class PlayerCardDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayerCardDialog(PlayerCardForm& form, Prompter& prompter, QWidget* parent);
  void Refresh() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A control on a page of the card's tab control (or inside a frame of one), shown only while
  // its page is up.
  struct PageWidget {
    QWidget* Widget;
    const Control* Model;
    int Page;
  };
  QLabel* AddLabel(QWidget* parent, Control& c, int page = -1);
  GridView* AddGrid(QWidget* parent, CardGrid& grid, int page);
  QCheckBox* AddCheck(QWidget* parent, CheckControl& box, int page, std::function<void(bool)> handler);
  QComboBox* AddCombo(QWidget* parent, ListControl& list, int page, std::function<void(int)> handler);
  QLineEdit* AddText(QWidget* parent, CardText& box, int page, std::function<void(const std::string&)> handler);
  QGroupBox* AddFrame(QWidget* parent, Control& frame, int page);
  void ShowPageWidgets();

  PlayerCardForm& form_;
  std::vector<std::pair<QLabel*, Control*>> labels_;
  std::vector<std::pair<GridView*, CardGrid*>> grids_;
  std::vector<std::pair<QCheckBox*, CheckControl*>> checks_;
  std::vector<std::pair<QComboBox*, ListControl*>> combos_;
  std::vector<std::pair<QLineEdit*, CardText*>> texts_;
  std::vector<std::pair<QGroupBox*, Control*>> frames_;
  std::vector<PageWidget> pageWidgets_;
  ClickLabel* photo_ = nullptr;
  ClickLabel* year_ = nullptr;
  ClickLabel* originalTeam_ = nullptr;
  ClickLabel* ratingsHelp_ = nullptr;
  QLabel* name_ = nullptr;
  std::array<QLabel*, 3> logos_{};
  QListWidget* players_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* internet_ = nullptr;
  QWidget* page_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTabBar* logTabs_ = nullptr;
  QWidget* history_ = nullptr;
  QTabBar* historyTabs_ = nullptr;
};

class GameLogDialog final : public FormDialog {
  Q_OBJECT

 public:
  GameLogDialog(GameLogForm& form, Prompter& prompter, QWidget* parent);
  void Refresh() override;

 private:
  GameLogForm& form_;
  QListWidget* teams_;
  QListWidget* players_;
  QTabBar* tabs_;
  GridView* grid_;
  QLabel* team_;
  QLabel* player_;
  QPushButton* view_;
  QPushButton* cancel_;
};

class RatingsHelpDialog final : public FormDialog {
  Q_OBJECT

 public:
  RatingsHelpDialog(RatingsHelpForm& form, Prompter& prompter, QWidget* parent);
  void Refresh() override;

 private:
  RatingsHelpForm& form_;
  std::array<QLabel*, 25> labels_{};
  QPushButton* ok_;
};

class PlayerBaseYearDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayerBaseYearDialog(PlayerBaseYearForm& form, Prompter& prompter, QWidget* parent);
  void Refresh() override;

 private:
  PlayerBaseYearForm& form_;
  QListWidget* years_;
  QPushButton* cancel_;
};

class DefaultRatingsDialog final : public FormDialog {
  Q_OBJECT

 public:
  DefaultRatingsDialog(DefaultRatingsForm& form, Prompter& prompter, QWidget* parent);
  void Refresh() override;

 private:
  DefaultRatingsForm& form_;
  std::vector<std::pair<QLabel*, Control*>> labels_;
  std::vector<std::pair<QLineEdit*, Control*>> texts_;
  std::array<QCheckBox*, DefaultRatingsForm::kChoiceCount> checks_{};
  std::array<QGroupBox*, 3> frames_{};
  QLabel* note_;
  QPushButton* calculate_;
  QPushButton* cancel_;
};

}  // namespace tf
