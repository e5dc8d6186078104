#pragma once
// The windows a game is launched through: the team choice (FbGameTeams), the upcoming game's
// preview (FbUpcomingGamePreview) and the scenario form (SCENARIOFORM), each a modal dialog
// over its form model, laid out with Qt layouts.

#include <QDialog>
#include <array>

#include "season/GameLaunchers.h"
#include "season/TeamChoice.h"
#include "ui/common/AppHourglass.h"
#include "ui/common/FormDialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace tf {

class FolderListView;

class TeamChoiceDialog final : public FormDialog {
  Q_OBJECT

 public:
  TeamChoiceDialog(TeamChoiceForm& form, Prompter& prompter, QWidget* parent = nullptr);
  ~TeamChoiceDialog() override;
  void Refresh() override;
  QListWidget* TeamList(int side) const { return sides_[static_cast<std::size_t>(side)].List; }
  QLabel* TeamLabel(int side) const { return sides_[static_cast<std::size_t>(side)].Label; }
  QLabel* Roster(int side) const { return sides_[static_cast<std::size_t>(side)].Roster; }
  QPushButton* PlayButton() const { return play_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void Run(const std::function<void()>& procedure);
  struct SideWidgets {
    QStackedWidget* Folders = nullptr;  // the folder list, or the "League Game" picture over it
    FolderListView* Dir = nullptr;
    QListWidget* List = nullptr;
    QLabel* Label = nullptr;
    QFrame* ThirdColor = nullptr;
    QLabel* Roster = nullptr;
    std::array<QLabel*, 2> Logos{};
  };
  TeamChoiceForm& form_;
  std::array<SideWidgets, 3> sides_{};
  QPushButton* play_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool refreshing_ = false;
  AppHourglass hourglass_;  // a side's folder being read
};

class UpcomingPreviewDialog final : public QDialog {
  Q_OBJECT

 public:
  UpcomingPreviewDialog(UpcomingGamePreviewForm& form, QWidget* parent = nullptr);
  void Refresh();
  QPushButton* PlayNowButton() const { return playNow_; }
  QLabel* TeamLabel(int k) const { return teams_[static_cast<std::size_t>(k)]; }

 private:
  UpcomingGamePreviewForm& form_;
  std::array<QLabel*, 3> teams_{};
  QLabel* date_ = nullptr;
  QLabel* arena_ = nullptr;
  QPushButton* playNow_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class ScenarioDialog final : public QDialog {
  Q_OBJECT

 public:
  ScenarioDialog(ScenarioForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh();
  QPushButton* OkButton() const { return ok_; }
  QPushButton* RandomButton() const { return random_; }
  QLineEdit* Text(int k) const { return texts_[static_cast<std::size_t>(k)]; }

 private:
  void Collect();
  ScenarioForm& form_;
  Prompter& prompter_;
  // Quarter, minutes, seconds, down, to go, yards to goal, visitor's and home score.
  std::array<QLineEdit*, 8> texts_{};
  QLabel* visitor_ = nullptr;
  QLabel* home_ = nullptr;
  QComboBox* possession_ = nullptr;
  QPushButton* random_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tf
