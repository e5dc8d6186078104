/*
 * Declares three dialogs that each show one form model held by reference. Callers construct a
 * dialog with its form and prompter, and Refresh copies the form's state into the widgets again
 * after a change. The getters expose the live widgets. Those taking a number count from 1 as the
 * forms do, while the vectors behind them count from 0.
 */
#pragma once
// The skins of the windows around a game that the main window and the game window's menus
// open: the big-game chart, the ten-minute ticker and the box picture.

#include <vector>

#include "game/gamescreen/window/BigGameChart.h"
#include "game/gamescreen/window/BoxPictureWindow.h"
#include "game/gamescreen/window/TickerWindow.h"
#include "ui/common/FormDialog.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tf {

class GridView;

class BigGameChartDialog final : public FormDialog {
  Q_OBJECT

 public:
  BigGameChartDialog(BigGameChartForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  // Valid indexes run from 1 to kBigGameKinds, and nothing checks them: 0 would turn into a huge
  // unsigned offset.
  QRadioButton* Option(int index) const { return options_[static_cast<std::size_t>(index - 1)]; }
  QLineEdit* Quantity() const { return quantity_; }
  QPushButton* ViewReport() const { return view_; }
  QPushButton* Cancel() const { return cancel_; }

 private:
  // The form must outlive the dialog, whose button handlers call into it.
  BigGameChartForm& form_;
  std::vector<QRadioButton*> options_;
  // Makes the options exclusive and gives each the id the form uses for it.
  QButtonGroup* group_ = nullptr;
  QLabel* quantityLabel_ = nullptr;
  QLineEdit* quantity_ = nullptr;
  QPushButton* view_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class TickerDialog final : public FormDialog {
  Q_OBJECT

 public:
  TickerDialog(TickerWindowForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QLabel* Label() const { return label_; }
  QListWidget* List() const { return list_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* HideButton() const { return hide_; }

 private:
  TickerWindowForm& form_;
  QLabel* label_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* hide_ = nullptr;
};

class BoxPictureDialog final : public FormDialog {
  Q_OBJECT

 public:
  BoxPictureDialog(BoxPictureForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QWidget* Picture() const { return picture_; }
  QScrollBar* ScrollBar() const { return scroll_; }
  QLabel* Title() const { return title_; }
  // The side is 1 or 2, so side 2 reads logos_[1].
  QLabel* Logo(int side) const { return logos_[static_cast<std::size_t>(side - 1)]; }
  // Elements run from 1 to 20, and the same number names a header and the grid that goes with it.
  GridView* Header(int element) const { return headers_[static_cast<std::size_t>(element - 1)]; }
  GridView* Grid(int element) const { return grids_[static_cast<std::size_t>(element - 1)]; }

 protected:
  // Passes a press within the picture's area to the form, then lets the base class handle the
  // event in either case.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  BoxPictureForm& form_;
  QWidget* picture_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QLabel* title_ = nullptr;
  // The vectors are filled in the constructor and not resized later; the widgets in them are
  // deleted by their Qt parent, not by the vector.
  std::vector<QLabel*> nicknames_;
  std::vector<QLabel*> logos_;
  QFrame* line_ = nullptr;
  std::vector<GridView*> headers_;
  std::vector<GridView*> grids_;
  QPushButton* exit_ = nullptr;
};

}  // namespace tf
