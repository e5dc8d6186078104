#pragma once
// The draft's windows: the draft window itself (FBdraft, the free-agent list and the pick
// loop), the draft order (FBDRAFTORDER), the general managers (FBDRAFTGENERALMANAGERS), the
// draft eligibility (FbDraftEligibility) and the league modelling (FBMODEL), each a modal
// dialog over its form model.

#include <functional>
#include <utility>
#include <vector>

#include "draft/DraftOrder.h"
#include "draft/DraftWindow.h"
#include "draft/GeneralManagers.h"
#include "draft/LeagueModel.h"
#include "ui/teamadmin/BoundDialog.h"

class QLineEdit;
class QMenuBar;
class QScrollBar;

namespace tf {

class GridView;

// A bound dialog whose text boxes and scroll bars are plain controls of the draft's models
// (their caption the text, their own value), copied onto the widgets at every repaint.
class DraftBoundDialog : public BoundDialog {
  Q_OBJECT

 public:
  QMenuBar* MenuBar() const { return menuBar_; }

 protected:
  DraftBoundDialog(Prompter& prompter, const std::string& caption, const double& width, const double& height,
                   const bool& visible, long background, QWidget* parent);
  // A text box: typing stores the text in the control's caption, then runs `changed`.
  QLineEdit* TextBox(Control& c, std::function<void()> changed = {});
  // A horizontal scroll bar of the range `min`..`max` showing `value`; a change runs `changed`.
  QScrollBar* ScrollBar(const Control& c, const int& value, int min, int max, std::function<void(int)> changed);
  // The window's menus: each item runs `click` with its name.
  void Menus(const std::vector<MenuItem>& menus, std::function<void(const std::string&)> click);
  // Extra work of a window at each repaint, after its text boxes and bars.
  std::function<void(const TwipScale&)> AfterControls;

 private:
  void ApplyControls(const TwipScale& scale);
  std::vector<std::pair<QLineEdit*, Control*>> texts_;
  struct Bar {
    QScrollBar* Widget;
    const Control* C;
    const int* Value;
  };
  std::vector<Bar> bars_;
  QMenuBar* menuBar_ = nullptr;
};

class DraftDialog final : public DraftBoundDialog {
  Q_OBJECT

 public:
  DraftDialog(DraftForm& form, Prompter& prompter, QWidget* parent = nullptr);
  GridView* Players() const { return grid_; }

 private:
  DraftForm& form_;
  GridView* grid_;
};

class DraftOrderDialog final : public DraftBoundDialog {
  Q_OBJECT

 public:
  DraftOrderDialog(DraftOrderForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class GeneralManagersDialog final : public DraftBoundDialog {
  Q_OBJECT

 public:
  GeneralManagersDialog(GeneralManagersForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class DraftEligibilityDialog final : public DraftBoundDialog {
  Q_OBJECT

 public:
  DraftEligibilityDialog(DraftEligibilityForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class LeagueModelDialog final : public DraftBoundDialog {
  Q_OBJECT

 public:
  LeagueModelDialog(LeagueModelForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace tf
