#pragma once
// The awards' division choice: a tick box a division and the three buttons, copied from the form
// model; "Continue" closes the dialog once the model has hidden itself.

#include <array>

#include "leaders/Awards.h"
#include "model/Services.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tf {

class ValidAwardsDialog final : public FormDialog {
  Q_OBJECT

 public:
  ValidAwardsDialog(ValidAwardsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QCheckBox* Division(int d) const { return boxes_.at(static_cast<std::size_t>(d - 1)); }
  QPushButton* Continue() const { return continue_; }

 private:
  ValidAwardsForm& form_;
  bool refreshing_ = false;
  QGroupBox* frame_;
  std::array<QCheckBox*, 18> boxes_{};
  QPushButton* selectAll_;
  QPushButton* clear_;
  QPushButton* continue_;
};

}  // namespace tf
