#pragma once
// The punt-strategy window's skin: the note and the five rows; a click on a row is the choice,
// and a close without one is answered with the window's message and refused.

#include "game/gamescreen/window/PuntStrategyForm.h"
#include "ui/common/FormDialog.h"

class QLabel;
class QListWidget;

namespace tf {

class PuntStrategyDialog final : public FormDialog {
  Q_OBJECT

 public:
  PuntStrategyDialog(PuntStrategyForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* List() const { return list_; }

 public Q_SLOTS:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PuntStrategyForm& form_;
  QLabel* label_ = nullptr;
  QListWidget* list_ = nullptr;
};

}  // namespace tf
