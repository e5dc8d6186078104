#pragma once
// The skins of the quick-substitution window and the poor play choice warning, and the panel
// that shows the whole box score while the mouse rests on the scoreboard's clock. Each dialog
// binds its form model's controls to widgets, forwards the user's events, and runs modally
// until the model hides.

#include <QWidget>
#include <string>
#include <vector>

#include "game/gamescreen/window/PoorChoiceWindow.h"
#include "game/gamescreen/window/QuickSubForm.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tf {

class ClickLabel;
class GameForm;
class GridView;

class QuickSubDialog final : public FormDialog {
  Q_OBJECT

 public:
  QuickSubDialog(QuickSubForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  GridView* Grid() const { return grid_; }
  QPushButton* Ok() const { return ok_; }
  QComboBox* StatLine() const { return list_; }
  QCheckBox* Global() const { return global_; }

 public Q_SLOTS:
  // Escape is the "&Ok" button: the window only ever closes through it.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QuickSubForm& form_;
  QLabel* name_ = nullptr;
  QLabel* team_ = nullptr;
  QLabel* photo_ = nullptr;
  QLabel* stats_ = nullptr;
  QComboBox* list_ = nullptr;
  QCheckBox* global_ = nullptr;
  ClickLabel* ratings_ = nullptr;
  QPushButton* edit_ = nullptr;
  GridView* header_ = nullptr;
  GridView* grid_ = nullptr;
  QLabel* notes_[4] = {};
  QPushButton* ok_ = nullptr;
};

class PoorChoiceDialog final : public FormDialog {
  Q_OBJECT

 public:
  PoorChoiceDialog(PoorChoiceWindow& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* Yes() const { return yes_; }
  QPushButton* No() const { return no_; }
  QCheckBox* DontAskAgain() const { return check_; }

 private:
  PoorChoiceWindow& form_;
  QLabel* question_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QCheckBox* check_ = nullptr;
};

// The box score so far, one line of 100 characters a row in a fixed-width face.
class BoxScoreHoverPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit BoxScoreHoverPanel(QWidget* parent = nullptr);
  void Show(const std::vector<std::string>& lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::string> lines_;
};

// Hands the game window's quick-substitution window and the offensive panel's warning to
// these skins: each runs modally over `parent` while its model is shown.
void InstallQuickSubSkins(GameForm& form, World& w, QWidget* parent);

}  // namespace tf
