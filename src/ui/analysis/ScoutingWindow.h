#pragma once
// The scouting reports' skin: the blowout option, the two tabs with their filter frames, lists
// and grids (Courier New, so the labels' blanks line up), and the buttons, copied from the
// form model. The blowout option's value follows every change, but only a release of the
// mouse button over it asks the model to recompute.

#include <QCheckBox>

#include "analysis/ScoutingReport.h"
#include "model/Services.h"
#include "ui/common/FormDialog.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QTabBar;

namespace tf {

class GridView;

// A check box that reports the release of the mouse button once the box has taken its new
// value.
class MouseUpCheckBox final : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

 Q_SIGNALS:
  void MouseUp();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class ScoutingReportDialog final : public FormDialog {
  Q_OBJECT

 public:
  ScoutingReportDialog(ScoutingReportForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

  QTabBar* Tabs() const { return tabs_; }
  QListWidget* List(int kind, int index) const { return lists_[kind][index]; }
  GridView* Grid(int index) const { return grids_[index]; }
  MouseUpCheckBox* Blowout() const { return blowout_; }
  QPushButton* ViewPrint() const { return viewPrint_; }
  QPushButton* ExitButton() const { return exit_; }

 protected:
  void reject() override;

 private:
  ScoutingReportForm& form_;
  bool refreshing_ = false;
  MouseUpCheckBox* blowout_;
  QTabBar* tabs_;
  QWidget* tabBody_;
  QGroupBox* frames_[2];
  // [down, to go, yards to goal, formation][tab]
  QListWidget* lists_[4][2];
  GridView* grids_[2];
  QPushButton* viewPrint_;
  QPushButton* exit_;
  QPushButton* ok_;
};

}  // namespace tf
