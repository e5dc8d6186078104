#pragma once
// The Edit Year For All Players window's skin: the prompt, the year box, Edit League and
// Cancel.

#include "rosterwindow/EditPlayerYear.h"
#include "ui/common/FormDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

class EditPlayerYearDialog final : public FormDialog {
  Q_OBJECT

 public:
  EditPlayerYearDialog(EditPlayerYearForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QLineEdit* YearBox() const { return year_; }
  QPushButton* EditLeagueButton() const { return edit_; }

 protected:
  void reject() override;

 private:
  EditPlayerYearForm& form_;
  QLabel* label_;
  QLineEdit* year_;
  QPushButton* edit_;
  QPushButton* cancel_;
};

}  // namespace tf
