#pragma once
// The league-building windows: the new draft league (FbCreateNewDraftLeague), the
// fictional-player window (FbCreateFictionalPlayer) and the league options (FbFiction), each a
// modal dialog over its form model.

#include <QDialog>
#include <array>

#include "draft/FictionalPlayerWindow.h"
#include "draft/LeagueOptionsWindow.h"
#include "draft/NewDraftLeague.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf {

class NewDraftLeagueDialog final : public QDialog {
  Q_OBJECT

 public:
  NewDraftLeagueDialog(NewDraftLeagueForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();

 private:
  void Run(const std::function<void()>& procedure);

  NewDraftLeagueForm& form_;
  Prompter& prompter_;
  std::array<QGroupBox*, 3> frames_{};
  std::array<QLabel*, 4> labels_{};
  QLineEdit* folder_;
  QComboBox* years_;
  std::array<QRadioButton*, 3> teamOptions_{};
  std::array<QRadioButton*, 2> playerOptions_{};
  QComboBox* teamFolders_;
  QComboBox* divisions_;
  QComboBox* teams_;
  QComboBox* playerFolders_;
  QPushButton* create_;
  QPushButton* cancel_;
};

class FictionalPlayerDialog final : public QDialog {
  Q_OBJECT

 public:
  FictionalPlayerDialog(FictionalPlayerForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();

 private:
  void Run(const std::function<void()>& procedure);

  FictionalPlayerForm& form_;
  Prompter& prompter_;
  std::array<QLabel*, 3> labels_{};
  QComboBox* quantity_;
  QComboBox* position_;
  QComboBox* quality_;
  QPushButton* create_;
  QPushButton* cancel_;
};

class LeagueOptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  LeagueOptionsDialog(LeagueOptionsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();

 private:
  void Run(const std::function<void()>& procedure);

  LeagueOptionsForm& form_;
  Prompter& prompter_;
  std::array<QGroupBox*, 2> frames_{};
  std::array<QLabel*, 5> labels_{};
  std::array<QRadioButton*, 4> teamOptions_{};
  std::array<QCheckBox*, 6> checks_{};
  std::array<QLineEdit*, 2> texts_{};
  std::array<QComboBox*, 6> lists_{};
  QPushButton* execute_;
  QPushButton* cancel_;
};

}  // namespace tf
