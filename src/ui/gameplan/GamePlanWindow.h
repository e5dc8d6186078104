#pragma once
// The skin of the computer game plan window and of the offence spreadsheet it opens. The game
// plan window's controls are laid out by tab in Qt layouts; each widget is bound to one
// control of the form model, forwards its event to the procedure of the same name and is
// redrawn from the model after every event.

#include <functional>
#include <vector>

#include "lineupwindows/GamePlanWindow.h"
#include "lineupwindows/OffenseSpreadsheet.h"
#include "ui/common/FormDialog.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QStackedWidget;
class QTabBar;

namespace tf {

class GamePlanDialog final : public FormDialog {
  Q_OBJECT

 public:
  GamePlanDialog(GamePlanForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QTabBar* Tabs() const { return tabs_; }
  // The widget bound to a control of the model (tests find them by the control).
  QComboBox* ComboOf(const ListControl& c) const;
  QSlider* SliderOf(const ValueControl& c) const;

 private:
  QComboBox* Combo(ListControl& c, std::function<void()> click);
  QListWidget* List(ListControl& c, std::function<void()> click);
  QSlider* Slider(ValueControl& c, std::function<void()> change);
  QCheckBox* Check(ValueControl& c, std::function<void()> click);
  QLabel* Label(const Control& c);
  QAbstractButton* Button(const Control& c, std::function<void()> click);
  QWidget* OffensePage();
  QWidget* DefensePage();
  QWidget* MiscPage();
  QWidget* SituationPanel();

  GamePlanForm& form_;
  QTabBar* tabs_;
  QStackedWidget* pages_;
  QGroupBox* downAndDistance_;
  QGroupBox* situation_;
  QLabel* team_;
  std::vector<std::pair<QComboBox*, ListControl*>> combos_;
  std::vector<std::pair<QListWidget*, ListControl*>> lists_;
  std::vector<std::pair<QSlider*, ValueControl*>> sliders_;
  std::vector<std::pair<QCheckBox*, ValueControl*>> checks_;
  std::vector<std::pair<QLabel*, const Control*>> labels_;
  std::vector<std::pair<QAbstractButton*, const Control*>> buttons_;
  std::vector<std::pair<QGroupBox*, const Control*>> frames_;
  bool refreshing_ = false;
};

class OffenseSpreadsheetDialog final : public FormDialog {
  Q_OBJECT

 public:
  OffenseSpreadsheetDialog(OffenseSpreadsheetForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLineEdit* RunText(int row) const { return texts_[static_cast<std::size_t>(row)]; }

 private:
  OffenseSpreadsheetForm& form_;
  std::vector<QLineEdit*> texts_;
  std::vector<std::vector<QComboBox*>> lists_;
  std::vector<QLabel*> toGo_;
};

// The game plan window of the team on side LoopSide, made at its first showing and kept for
// the program's run; the offence spreadsheet and the quick defences open from it.
std::function<void()> GamePlanOpener(World& w, const std::function<QWidget*()>& over);

}  // namespace tf
