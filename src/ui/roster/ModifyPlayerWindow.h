#pragma once
// The Modify Player window's skin: a labelled text box for each of the model's boxes, the
// statistics-line choice, Save and Cancel, and the projection frame beyond the right edge
// that Alt+L brings into view by widening the window. Typing goes straight into the model's
// boxes; every button runs the model's procedure, and the model's own flag closes the window.

#include <array>
#include <string>
#include <vector>

#include "rosterwindow/ModifyPlayer.h"
#include "ui/common/FormDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf {

class ModifyPlayerDialog final : public FormDialog {
  Q_OBJECT

 public:
  ModifyPlayerDialog(ModifyPlayerForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QLineEdit* Box(const std::string& name) const;
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }
  QRadioButton* ReplayOption() const { return option2_; }

 protected:
  // The close box and Escape ask the cancel question.
  void reject() override;

 private:
  void WidenForProjection();

  ModifyPlayerForm& form_;
  bool refreshing_ = false;
  std::vector<QLabel*> labels_;
  std::vector<QLineEdit*> boxes_;
  std::vector<QLabel*> captions_;
  QGroupBox* frame1_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QPushButton* save_;
  QPushButton* cancel_;
  QGroupBox* projectionFrame_;
  std::array<QLabel*, ModifyPlayerForm::kSteppers> stepperLabels_{};
  std::array<QPushButton*, ModifyPlayerForm::kSteppers> add_{};
  std::array<QPushButton*, ModifyPlayerForm::kSteppers> subtract_{};
};

}  // namespace tf
