#pragma once
// The One Team window's skin: the division list, the division's slots, the trade (or
// relocate) button and Cancel, copied from the form model; a double-click on a slot acts as
// the button.

#include "rosterwindow/TradeWindow.h"
#include "ui/common/FormDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

class OneTeamDialog final : public FormDialog {
  Q_OBJECT

 public:
  OneTeamDialog(OneTeamForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QListWidget* Divisions() const { return divisions_; }
  QListWidget* Slots() const { return slots_; }
  QPushButton* TradeButton() const { return trade_; }

 protected:
  void reject() override;

 private:
  OneTeamForm& form_;
  bool refreshing_ = false;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QListWidget* divisions_;
  QListWidget* slots_;
  QPushButton* trade_;
  QPushButton* cancel_;
};

}  // namespace tf
