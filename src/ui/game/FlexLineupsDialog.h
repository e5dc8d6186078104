#pragma once
// The skin of "Define Flex Lineups During Game": two offensive and two defensive formation
// lists, the two rotation boxes and Done; each choice goes to the form model at once.

#include "game/gamescreen/window/FlexLineupsForm.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tf {

class FlexLineupsDialog final : public FormDialog {
  Q_OBJECT

 public:
  FlexLineupsDialog(FlexLineupsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QComboBox* OffenseList(int element) const { return offence_[element - 1]; }
  QComboBox* DefenseList(int element) const { return defence_[element - 1]; }
  QCheckBox* RotateOffenses() const { return rotateOffence_; }
  QPushButton* Done() const { return done_; }

 private:
  FlexLineupsForm& form_;
  bool filling_ = false;
  QLabel* title_ = nullptr;
  QGroupBox* offenceFrame_ = nullptr;
  QGroupBox* defenceFrame_ = nullptr;
  QLabel* offenceLabel_[2] = {};
  QLabel* defenceLabel_[2] = {};
  QComboBox* offence_[2] = {};
  QComboBox* defence_[2] = {};
  QCheckBox* rotateOffence_ = nullptr;
  QCheckBox* rotateDefence_ = nullptr;
  QLabel* note_ = nullptr;
  QLabel* label4_ = nullptr;
  QPushButton* done_ = nullptr;
};

}  // namespace tf
