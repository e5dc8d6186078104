#pragma once
// The audible window's skin: its read of the defence, the six players' lists of new plays,
// the countdown on a one-second timer, Timeout and Continue. A double click on a play and every
// button go to the model's procedure of the same name; the window closes when the model hides.

#include "game/gamescreen/panels/AudibleDialog.h"
#include "ui/game/TimeoutDialogs.h"

class QLabel;
class QFrame;
class QListWidget;
class QPushButton;
class QTimer;

namespace tf {

class AudibleDialog final : public ModelDialog {
  Q_OBJECT

 public:
  AudibleDialog(AudibleForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* List(int slot) const { return lists_[slot]; }
  QPushButton* ContinueButton() const { return continue_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  AudibleForm& form_;
  QLabel* original_ = nullptr;
  QLabel* team_ = nullptr;
  QLabel* qb_ = nullptr;
  QLabel* defence_ = nullptr;
  QLabel* click_ = nullptr;
  QLabel* time_ = nullptr;
  QLabel* qbImage_ = nullptr;  // the quarterback's photo or the stand-in
  QLabel* logo_ = nullptr;
  QFrame* accent_ = nullptr;
  QLabel* players_[7] = {};
  QListWidget* lists_[7] = {};
  QPushButton* timeout_ = nullptr;
  QPushButton* continue_ = nullptr;
  QTimer* timer_ = nullptr;
};

// Shows the audible window modally over `parent` until its model hides.
void RunAudibleDialog(AudibleForm& form, Prompter& prompter, QWidget* parent);

}  // namespace tf
