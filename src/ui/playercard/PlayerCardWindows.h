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
#include "ui/common/FormSkin.h"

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
  PlayerCardDialog(PlayerCardForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  // The widgets a test drives: the page tabs, the game-log tabs, the player list, the buttons,
  // the ratings label, and the widget of a control of the form.
  QTabBar* Tabs() const { return tabs_; }
  QTabBar* LogTabs() const { return logTabs_; }
  QListWidget* Players() const { return players_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* InternetButton() const { return internet_; }
  ClickLabel* RatingsHelp() const { return ratingsHelp_; }
  QLabel* LabelOf(const Control& c) const { return Find(labels_, &c); }
  GridView* GridOf(const CardGrid& g) const { return Find(grids_, &g); }
  QCheckBox* CheckOf(const CheckControl& c) const { return Find(checks_, &c); }
  QComboBox* ComboOf(const ListControl& c) const { return Find(combos_, &c); }
  QLineEdit* TextOf(const CardText& c) const { return Find(texts_, &c); }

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
  template <typename W, typename M>
  static W* Find(const std::vector<std::pair<W*, M*>>& pairs, const void* model) {
    for (const auto& [widget, m] : pairs)
      if (m == model) return widget;
    return nullptr;
  }

  PlayerCardForm& form_;
  PointerBinding pointer_{this, form_.Hourglass};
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
  GameLogDialog(GameLogForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QListWidget* Teams() const { return teams_; }
  QListWidget* Players() const { return players_; }
  QTabBar* Tabs() const { return tabs_; }
  GridView* Grid() const { return grid_; }
  QPushButton* ViewButton() const { return view_; }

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
  RatingsHelpDialog(RatingsHelpForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QLabel* Label(std::size_t k) const { return labels_[k]; }
  QPushButton* OkButton() const { return ok_; }

 private:
  RatingsHelpForm& form_;
  std::array<QLabel*, 25> labels_{};
  QPushButton* ok_;
};

class PlayerRatingsDescriptionsDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayerRatingsDescriptionsDialog(PlayerRatingsDescriptionsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  GridView* Grid() const { return grid_; }
  QPushButton* ExitButton() const { return exit_; }

 private:
  PlayerRatingsDescriptionsForm& form_;
  GridView* grid_;
  QPushButton* exit_;
};

class PlayerBaseYearDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayerBaseYearDialog(PlayerBaseYearForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QListWidget* Years() const { return years_; }

 private:
  PlayerBaseYearForm& form_;
  QListWidget* years_;
  QPushButton* cancel_;
};

class DefaultRatingsDialog final : public FormDialog {
  Q_OBJECT

 public:
  DefaultRatingsDialog(DefaultRatingsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  // The typed figures in their order on the window (team's, then league's), and a ratings box.
  QLineEdit* Figure(std::size_t k) const { return texts_[k].first; }
  QCheckBox* Check(std::size_t k) const { return checks_[k]; }
  QPushButton* CalculateButton() const { return calculate_; }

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
