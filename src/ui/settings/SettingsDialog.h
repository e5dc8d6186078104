#pragma once
// The skin of the two settings windows (the preferences and the league rules): a tab strip,
// one frame a page and a widget for each named control of the form model. The skin only copies
// the model's controls onto the widgets and reports the user's changes to the model.

#include "ui/common/FormDialog.h"
#include <functional>
#include <map>
#include <string>

#include "game/settings/SettingsForm.h"

class QGroupBox;
class QTabBar;

namespace tf {

class SettingsDialog : public FormDialog {
  Q_OBJECT

 public:
  SettingsDialog(SettingsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QWidget* Widget(const std::string& name) const;
  QTabBar* Tabs() const { return tabs_; }
  // What closing the window with the title bar runs (the preferences confirm like OK).
  std::function<void()> OnClose;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QWidget* MakeWidget(const SettingControl& c, QWidget* parent);
  SettingsForm& form_;
  QTabBar* tabs_;
  std::vector<QGroupBox*> pages_;
  std::map<std::string, QWidget*> widgets_;
  bool refreshing_ = false;
};

// The two windows, each over its form model.
class GameSetupForm;
class RulesMenuForm;
class GameSetupDialog final : public SettingsDialog {
  Q_OBJECT

 public:
  GameSetupDialog(GameSetupForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class RulesMenuDialog final : public SettingsDialog {
  Q_OBJECT

 public:
  RulesMenuDialog(RulesMenuForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace tf
