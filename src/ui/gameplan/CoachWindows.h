#pragma once
// The skins of the team's coaching windows that the roster window opens: the quick defences'
// set-up and the coach password change. Each places the widgets its form model describes,
// forwards the user's events to the procedure of the same name and redraws from the model.

#include <vector>

#include "lineupwindows/QuickDefenseWindow.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tf {

class RosterForm;

// Gives the roster window its coaching windows, each opened modally over the window open at
// the time (mainWindow otherwise).
void ConnectCoachWindows(RosterForm& roster, World& w, QWidget* mainWindow);

// The password change window: the typed text is never shown.
void OpenPasswordChange(World& w, QWidget* parent);

class QuickDefenseDialog final : public FormDialog {
  Q_OBJECT

 public:
  QuickDefenseDialog(QuickDefenseForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Names() const { return names_; }
  QComboBox* Formations() const { return formations_; }
  QListWidget* Blitzers() const { return blitz_; }
  QCheckBox* KeyRunner() const { return checks_[0]; }

 private:
  QuickDefenseForm& form_;
  QListWidget* names_;
  QGroupBox* frame_;
  QLineEdit* name_;
  QComboBox* formations_;
  QComboBox* coverages_;
  QComboBox* lines_;
  QListWidget* blitz_;
  std::vector<QLabel*> labels_;
  std::vector<QCheckBox*> checks_;
  QPushButton* default_;
  QPushButton* ok_;
  bool refreshing_ = false;
};

}  // namespace tf
