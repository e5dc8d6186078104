/*
 * Declares three dialogs, each holding a reference to its form model and pointers to the widgets
 * that show it. The constructor creates and connects the widgets, and Refresh repaints them from
 * the form, which must outlive the dialog. The widgets are children of the dialog, so Qt deletes
 * them.
 */
#pragma once
// The league-building windows: the new draft league (FbCreateNewDraftLeague), the
// fictional-player window (FbCreateFictionalPlayer) and the league options (FbFiction), each a
// modal dialog over its form model.

#include <array>

#include "draft/FictionalPlayerWindow.h"
#include "draft/LeagueOptionsWindow.h"
#include "draft/NewDraftLeague.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf {

class NewDraftLeagueDialog final : public FormDialog {
  Q_OBJECT

 public:
  NewDraftLeagueDialog(NewDraftLeagueForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  NewDraftLeagueForm& form_;
  // Must stay below form_: members are initialised in the order of their declaration, and this one
  // reads form_.Hourglass.
  PointerBinding pointer_{this, form_.Hourglass};
  std::array<QGroupBox*, 3> frames_{};
  std::array<QLabel*, 4> labels_{};
  QLineEdit* folder_;
  QComboBox* years_;
  // Index i belongs to TeamOption[i] of the form and is the number passed to TeamOption_Click,
  // counted from 0.
  std::array<QRadioButton*, 3> teamOptions_{};
  std::array<QRadioButton*, 2> playerOptions_{};
  QComboBox* teamFolders_;
  QComboBox* divisions_;
  QComboBox* teams_;
  QComboBox* playerFolders_;
  QPushButton* create_;
  QPushButton* cancel_;
};

class FictionalPlayerDialog final : public FormDialog {
  Q_OBJECT

 public:
  FictionalPlayerDialog(FictionalPlayerForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  FictionalPlayerForm& form_;
  std::array<QLabel*, 3> labels_{};
  QComboBox* quantity_;
  QComboBox* position_;
  QComboBox* quality_;
  QPushButton* create_;
  QPushButton* cancel_;
};

class LeagueOptionsDialog final : public FormDialog {
  Q_OBJECT

 public:
  LeagueOptionsDialog(LeagueOptionsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  LeagueOptionsForm& form_;
  std::array<QGroupBox*, 2> frames_{};
  std::array<QLabel*, 5> labels_{};
  std::array<QRadioButton*, 4> teamOptions_{};
  // The sizes of checks_, texts_ and lists_ must match the arrays of controls and names they are
  // paired with in the .cpp.
  std::array<QCheckBox*, 6> checks_{};
  std::array<QLineEdit*, 2> texts_{};
  std::array<QComboBox*, 6> lists_{};
  QPushButton* execute_;
  QPushButton* cancel_;
};

}  // namespace tf
