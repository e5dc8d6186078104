#pragma once
// The Edit Roster window's skin: the page tabs, the grid of the listed players, the text box
// laid over the clicked cell (Enter moves it on), Save Changes and Cancel.

#include "rosterwindow/EditRoster.h"
#include "ui/common/FormDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace tf {

class FormGridView;

class EditRosterDialog final : public FormDialog {
  Q_OBJECT

 public:
  EditRosterDialog(EditRosterForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  FormGridView* Grid() const { return grid_; }
  QLineEdit* Editor() const { return text1_; }
  QTabBar* Pages() const { return tabs_; }
  QPushButton* SaveButton() const { return save_; }

 protected:
  void reject() override;

 private:
  EditRosterForm& form_;
  bool refreshing_ = false;
  QTabBar* tabs_;
  FormGridView* grid_;
  QLineEdit* text1_;
  QPushButton* save_;
  QPushButton* cancel_;
  QLabel* editLabel_;
  QLabel* rosterLabel_;
};

}  // namespace tf
