#pragma once
// The names editor (FbEditPlayerNames): a text box a player with his one-row roster strip
// beside it, in a scrolling page (the page may list more rows than the window is tall), and
// Save and Cancel below.

#include <array>
#include <functional>

#include "rosterwindow/EditPlayerNames.h"
#include "ui/common/FormDialog.h"

class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace tf {

class GridStrip;

// Shows the editor modally over the window `over` gives.
std::function<void(EditPlayerNamesForm&)> EditPlayerNamesOpener(World& w, std::function<QWidget*()> over);

class EditPlayerNamesDialog final : public FormDialog {
  Q_OBJECT

 public:
  EditPlayerNamesDialog(EditPlayerNamesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLineEdit* NameBox(int row) const { return names_[static_cast<std::size_t>(row)]; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  EditPlayerNamesForm& form_;
  QScrollArea* scroll_;
  QWidget* page_;
  std::array<QLineEdit*, EditPlayerNamesForm::kRows + 1> names_{};
  std::array<GridStrip*, EditPlayerNamesForm::kRows + 1> strips_{};
  QPushButton* save_;
  QPushButton* cancel_;
};

}  // namespace tf
