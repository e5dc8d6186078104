/*
 * Puts four form models on screen, one dialog class to a model. The caller passes in the form and
 * a prompter, and the dialog keeps the form as a reference, so no dialog here owns its model.
 * Refresh overrides the hook of the FormDialog base in each class. The widgets are held as plain
 * pointers that start out null, and some are handed out through const getters so that callers can
 * reach the live control.
 */
#pragma once
// The windows around a finished or interrupted game: the game-over dialog, the film list and
// the film viewer, and the list of saved games to resume. Each is a modal dialog over its form
// model, laid out with Qt layouts (their descriptions give no design geometry).

#include <array>

#include "game/gamescreen/films/GameFilms.h"
#include "game/gamescreen/films/GameOverDialog.h"
#include "game/gamescreen/films/SavedGames.h"
#include "ui/common/AppHourglass.h"
#include "ui/common/FormDialog.h"

// Forward declarations are enough here because the widgets appear only as pointers. Code that
// calls a member on a returned widget has to include that widget's Qt header itself.
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tf {

class GameOverDialog final : public FormDialog {
  Q_OBJECT

 public:
  GameOverDialog(GameOverForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~GameOverDialog() override;
  void Refresh() override;
  // This getter and the ones after it return the dialog's own widget, not a copy, so a caller must
  // not delete it or use it after the dialog is gone.
  QPushButton* ExitButton() const { return exit_; }
  QPushButton* BoxButton() const { return box_; }
  QPushButton* MailBoxButton() const { return mailBox_; }
  QPushButton* StatisticianButton() const { return statistician_; }

 private:
  // A reference cannot be reseated or left empty, so the form must exist before the dialog and
  // outlive it.
  GameOverForm& form_;
  // The empty braces set all four pointers to null; valid indexes run from 0 to 3.
  std::array<QLabel*, 4> labels_{};
  std::array<QRadioButton*, 4> options_{};
  QGroupBox* boxType_ = nullptr;
  QGroupBox* email_ = nullptr;
  QPushButton* mailBox_ = nullptr;
  QPushButton* statistician_ = nullptr;
  QPushButton* box_ = nullptr;
  QPushButton* pbp_ = nullptr;
  QPushButton* both_ = nullptr;
  QPushButton* exit_ = nullptr;
  AppHourglass hourglass_;  // the mail going out
};

class GameFilmDialog final : public FormDialog {
  Q_OBJECT

 public:
  GameFilmDialog(GameFilmForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~GameFilmDialog() override;
  void Refresh() override;
  QScrollBar* ScrollBar() const { return scroll_; }
  QPlainTextEdit* PlayText() const { return text_; }
  QPushButton* ViewPrintButton() const { return viewPrint_; }

 private:
  GameFilmForm& form_;
  std::array<QLabel*, 3> teams_{};
  std::array<QLabel*, 3> scores_{};
  QLabel* quarter_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* down_ = nullptr;
  QLabel* ballOn_ = nullptr;
  QLabel* offense_ = nullptr;
  QLabel* defense_ = nullptr;
  QLabel* play_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QCheckBox* pause_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool refreshing_ = false;
};

class GameFilmListDialog final : public FormDialog {
  Q_OBJECT

 public:
  GameFilmListDialog(GameFilmListForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Files() const { return files_; }

 private:
  GameFilmListForm& form_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class ResumeChoicesDialog final : public FormDialog {
  Q_OBJECT

 public:
  ResumeChoicesDialog(ResumeChoicesForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Games() const { return games_; }

 protected:
  // Qt calls this before the watched object handles the event, and only for objects on which this
  // dialog was installed with installEventFilter. Returning true ends the event there; returning
  // false lets it go on to the object.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ResumeChoicesForm& form_;
  QLabel* label_ = nullptr;
  QListWidget* games_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace tf
