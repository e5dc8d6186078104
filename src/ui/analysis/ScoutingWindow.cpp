/*
 * Shows the scouting report's form model in a dialog with an offence and a defence page, each with
 * four filter lists and a grid. Handlers write the user's choice into the form or call its click
 * methods, mostly through Run, and Refresh copies the form's state back to the widgets. During
 * that copying refreshing_ keeps the change signals from reaching the form again. The pages aren't
 * containers: both sets of widgets exist side by side, and Refresh shows the set of the current
 * tab.
 */
#include "ui/analysis/ScoutingWindow.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// The filter list's click by its kind: down, to go, field zone, formation.
void ListClick(ScoutingReportForm& f, int kind, int index) {
  // The kind numbers must agree with ListOf, since the same number picks the list and its click
  // method; index is the page, 0 for offence and 1 for defence.
  switch (kind) {
    case 0: f.DownList_Click(index); break;
    case 1: f.ToGoList_Click(index); break;
    case 2: f.YardsToGoalList_Click(index); break;
    default: f.FormationList_Click(index); break;
  }
}

// Returns the form's own list, not a copy, so a ListIndex set through it is what the form sees.
ListControl& ListOf(ScoutingReportForm& f, int kind, int index) {
  switch (kind) {
    case 0: return f.DownList[index];
    case 1: return f.ToGoList[index];
    case 2: return f.YardsToGoalList[index];
    default: return f.FormationList[index];
  }
}

constexpr double kTabBarHeight = 345;

}  // namespace

// The base class goes first: it toggles the box and emits toggled, so the form has the new state
// before MouseUp is sent. Toggling from the keyboard sends no MouseUp.
void MouseUpCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  QCheckBox::mouseReleaseEvent(event);
  Q_EMIT MouseUp();
}

ScoutingReportDialog::ScoutingReportDialog(ScoutingReportForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  PaintBackground(this, ScoutingReportForm::kBackColor);
  blowout_ = new MouseUpCheckBox(this);
  blowout_->setObjectName(QStringLiteral("BlowoutCheck"));
  tabBody_ = new QWidget(this);
  PaintBackground(tabBody_, Rgb(192, 192, 192));
  tabs_ = new QTabBar(this);
  // Dark captions on light tabs, the chosen tab white, over the window's green.
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { background: #c0c0c0; color: black; padding: 2px 12px; }"
                                   "QTabBar::tab:selected { background: white; font-weight: bold; }"));
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(QStringLiteral("Offense"));
  tabs_->addTab(QStringLiteral("Defense"));
  tabs_->setExpanding(true);
  const QFont mono(DesktopFontFamily(std::string("Courier New")));
  for (int i = 0; i <= 1; ++i) {
    frames_[i] = new QGroupBox(this);
    for (int kind = 0; kind < 4; ++kind) {
      QListWidget* list = lists_[kind][i] = new QListWidget(this);
      connect(list, &QListWidget::currentRowChanged, this, [this, kind, i](int row) {
        if (refreshing_ || row < 0) return;
        // The row must be stored before the click method runs, because that method is told only
        // the page.
        Run([this, kind, i, row] {
          ListOf(form_, kind, i).ListIndex = row;
          ListClick(form_, kind, i);
        });
      });
    }
    grids_[i] = new GridView(this);
    grids_[i]->setObjectName(i == 0 ? QStringLiteral("OffGrid") : QStringLiteral("DefGrid"));
  }
  viewPrint_ = new QPushButton(this);
  exit_ = new QPushButton(this);
  ok_ = new QPushButton(this);
  // The toggled signal also comes from setChecked in Refresh, hence the test. The state is stored
  // without Run; the mouse release below has its own call.
  connect(blowout_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!refreshing_) form_.BlowoutCheck_Click(checked);
  });
  connect(blowout_, &MouseUpCheckBox::MouseUp, this, [this] { Run([this] { form_.BlowoutCheck_MouseUp(); }); });
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!refreshing_) Run([this, tab] { form_.SSTab1_Click(tab); });
  });
  connect(viewPrint_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.OkCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Unlike the play board, the close box does close this dialog; the form is marked hidden and
// unloaded before the base class ends it.
void ScoutingReportDialog::reject() {
  form_.Visible = false;
  form_.Unloaded = true;
  QDialog::reject();
}

void ScoutingReportDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  ApplyButton(blowout_, form_.BlowoutCheck, scale);
  // Taken after ApplyButton, so that only the caption's colour changes in the palette it left.
  QPalette white = blowout_->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  blowout_->setPalette(white);
  blowout_->setChecked(form_.BlowoutChecked);
  const Control& tab = form_.SSTab1;
  tabs_->setGeometry(scale.Rect({.Left = tab.Left, .Top = tab.Top, .Width = tab.Width, .Height = kTabBarHeight}));
  // The body starts where the tab strip ends: Top 600 and Height 5000 give 945 and 4655.
  tabBody_->setGeometry(scale.Rect({.Left = tab.Left,
                                    .Top = tab.Top + kTabBarHeight,
                                    .Width = tab.Width,
                                    .Height = tab.Height - kTabBarHeight}));
  if (tabs_->currentIndex() != form_.SSTab1Tab) tabs_->setCurrentIndex(form_.SSTab1Tab);
  const QFont mono(DesktopFontFamily(std::string("Courier New")), 9);
  for (int i = 0; i <= 1; ++i) {
    // Both pages are brought up to date on every refresh, and only visibility depends on the tab.
    const bool shown = form_.SSTab1Tab == i;
    frames_[i]->setTitle(ToQt(form_.FilterFrame[i].Caption));
    frames_[i]->setGeometry(scale.Rect(form_.FilterFrame[i]));
    frames_[i]->setVisible(shown);
    for (int kind = 0; kind < 4; ++kind) {
      ApplyList(lists_[kind][i], ListOf(form_, kind, i), scale);
      lists_[kind][i]->setVisible(shown);
      // The lists are siblings of the group box, not its children, and raising them keeps the box
      // from covering them.
      lists_[kind][i]->raise();
    }
    const GridControl& grid = i == 0 ? form_.OffGrid : form_.DefGrid;
    grids_[i]->Show(grid);
    grids_[i]->setFont(mono);
    grids_[i]->setVisible(shown);
  }
  ApplyButton(viewPrint_, form_.Command2, scale);
  ApplyButton(exit_, form_.Command1, scale);
  ApplyButton(ok_, form_.OkCommand, scale);
  refreshing_ = false;
  // The form closes the dialog by clearing Visible, as its buttons' methods can.
  if (!form_.Visible) accept();
}

}  // namespace tf
