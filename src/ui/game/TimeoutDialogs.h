#pragma once
// The skins of the game window's two timeout windows: each binds its form model's controls to
// widgets, forwards the clicks, and runs modally until the model hides the window. The close
// box and Escape never close them.

#include "game/gamescreen/window/TimeoutWindows.h"
#include "ui/common/FormDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

// A modal window over a form model that hides itself: closed only when the model is hidden
// (its close box and Escape do nothing).
class ModelDialog : public FormDialog {
  Q_OBJECT

 public:
  ModelDialog(const bool& modelVisible, Prompter& prompter, QWidget* parent);

 public Q_SLOTS:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

class TimeoutOptionsDialog final : public ModelDialog {
  Q_OBJECT

 public:
  TimeoutOptionsDialog(TimeoutOptionsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* List() const { return list_; }
  QPushButton* NowButton() const { return now_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  TimeoutOptionsForm& form_;
  QLabel* team_ = nullptr;
  QLabel* at_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* now_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class DefenseTimeoutQuestionDialog final : public ModelDialog {
  Q_OBJECT

 public:
  DefenseTimeoutQuestionDialog(DefenseTimeoutQuestionForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QPushButton* YesButton() const { return yes_; }
  QPushButton* NoButton() const { return no_; }

 private:
  DefenseTimeoutQuestionForm& form_;
  QLabel* clock_ = nullptr;
  QLabel* question_ = nullptr;
  QLabel* logo_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

}  // namespace tf
