#pragma once
// The play analysis board's skin: the offence and defence panels, the situation lists, the
// play lists on their two pages (Courier New, so the estimates line up under their headers)
// and Exit, copied from the form model at the board's scale. The close box only beeps.

#include <functional>
#include <utility>
#include <vector>

#include "analysis/PlayBoard.h"
#include "model/Services.h"
#include "ui/common/FormDialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;

namespace tf {

class ClickLabel;
struct TwipScale;

class PlayBoardDialog final : public FormDialog {
  Q_OBJECT

 public:
  PlayBoardDialog(PlayBoardForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QListWidget* RunList() const { return runList_; }
  QListWidget* PassList() const { return passList_; }
  QComboBox* OffenceTeams() const { return offenceTeams_; }
  QComboBox* DefenceTeams() const { return defenceTeams_; }
  ClickLabel* PlayerLabel(int index) const { return playerLabels_[index - 1]; }
  // The label widget drawn for a control of the form (nullptr for none).
  ClickLabel* LabelOf(const Control& c) const {
    for (const auto& [widget, control] : labels_)
      if (control == &c) return widget;
    return nullptr;
  }
  QComboBox* SpecialFormations() const { return specialFormations_; }
  QListWidget* DoubleList() const { return doubleList_; }
  QListWidget* BlitzList() const { return blitzList_; }
  QComboBox* SpyList() const { return spyList_; }
  QFrame* MatchupPanel() const { return matchup_; }
  QComboBox* CoverPrefList(int index) const { return prefs_[index - 1]; }
  QComboBox* CustomDepthList(int index) const { return depths_[index - 1]; }
  QComboBox* FreeSafetyList() const { return freeSafety_; }
  QCheckBox* RotateCheck() const { return rotate_; }
  QPushButton* ResetCoverButton() const { return reset_; }
  QPushButton* HideMatchupsButton() const { return hide_; }
  QLabel* MatchUpLabel(int index) const {
    for (const auto& [widget, control] : matchupLabels_)
      if (control == &form_.MatchUpLabel[index]) return widget;
    return nullptr;
  }

 protected:
  void reject() override;

 private:
  QListWidget* AddList(ListControl& list);
  QCheckBox* AddCheck(BoardCheck& box);
  // A label of the form that runs `click` when clicked (the marks and option labels of the
  // panels).
  ClickLabel* AddLabel(Control& c, std::function<void()> click);
  PlayBoardForm& form_;
  bool refreshing_ = false;
  QFrame* offenceFrame_;
  QFrame* defenceFrame_;
  QFrame* situationFrame_;
  QFrame* tabBody_;
  QGroupBox* clockFrame_;
  QGroupBox* coverageFrame_;
  QComboBox* offenceTeams_;
  QComboBox* defenceTeams_;
  QComboBox* testList_;
  std::vector<std::pair<QListWidget*, ListControl*>> lists_;
  std::vector<std::pair<QCheckBox*, BoardCheck*>> checks_;
  std::vector<QLabel*> captions_;
  ClickLabel* playerLabels_[6];
  std::vector<std::pair<ClickLabel*, Control*>> labels_;
  QComboBox* specialFormations_;
  QListWidget* doubleList_;
  QListWidget* blitzList_;
  QComboBox* spyList_;
  QGroupBox* blitzFrame_;
  std::vector<std::pair<QLabel*, Control*>> captionLabels_;
  ClickLabel* defLabels_[9];
  QFrame* optionsFrame_;
  ClickLabel* options_[16];
  QTabBar* tabs_;
  QLabel* label14_;
  QLabel* label16_;
  QLabel* label25_;
  QListWidget* runList_;
  QListWidget* passList_;
  QPushButton* exit_;
  // The match-up panel, over the defence frame while it shows.
  void MakeMatchupPanel();
  void RefreshMatchupPanel(const TwipScale& scale, double factor);
  QFrame* matchup_;
  std::vector<std::pair<QLabel*, Control*>> matchupLabels_;
  QComboBox* prefs_[5];
  QComboBox* depths_[5];
  QComboBox* freeSafety_;
  QCheckBox* rotate_;
  QPushButton* reset_;
  QPushButton* hide_;
};

}  // namespace tf
