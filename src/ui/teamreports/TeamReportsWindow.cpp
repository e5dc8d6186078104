/*
 * The reports window keeps a set of Qt widgets in step with its form: Refresh writes the form's
 * state to them, and their slots write choices back and call the form's handlers. Tab 0 shows the
 * statistics picture with its own grids and page list, and the other tabs share one text grid.
 * Signals that code can raise are ignored while refreshing_ is set. Some choices, such as the
 * report boxes, just change a flag in the form and wait to be read by a later command.
 */
#include "ui/teamreports/TeamReportsWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// A size of zero or less means that the model sets none, and falls back to 8 points.
QFont Mono(double points) { return DesktopFont("Courier New", points > 0 ? points : 8); }

// A picture control on a label: its file scaled into the label, or nothing.
void ShowPicture(QLabel* label, const Control& c, const TwipScale& scale) {
  // The geometry has to be set before the picture is scaled, because scaling uses the label's
  // size. A 200 by 100 picture in a label of 50 by 50 becomes 50 by 25.
  label->setGeometry(scale.Rect(c));
  const QPixmap picture(QString::fromStdString(c.Picture));
  // An unreadable file gives a null pixmap and is treated like an empty name. Clearing the label
  // keeps the logo shown before from staying on screen.
  if (c.Picture.empty() || picture.isNull()) {
    label->clear();
    return;
  }
  label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A grid shown in the fixed-pitch face at the model's size.
void ShowMonoGrid(GridView* view, const GridControl& grid) {
  view->Show(grid);
  view->setFont(Mono(grid.FontSize));
}

}  // namespace

TeamReportsDialog::TeamReportsDialog(TeamReportsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setObjectName(QStringLiteral("TEAMREPORTS"));
  PaintBackground(this, Rgb(0, 64, 0));
  title_ = new QLabel(this);
  title_->setTextFormat(Qt::PlainText);
  for (QLabel*& logo : logos_) logo = new QLabel(this);
  teams_ = new QListWidget(this);
  teams_->setObjectName(QStringLiteral("TeamList"));
  games_ = new QListWidget(this);
  games_->setObjectName(QStringLiteral("BOXSCORELIST"));
  // Siblings created later lie on top, and Refresh raises neither the tabs nor the text grid, so
  // the tab body must be created before them or it would cover them.
  tabBody_ = new QWidget(this);
  PaintBackground(tabBody_, Rgb(192, 192, 192));
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("STATtab"));
  // Adding the first tab makes it current and raises currentChanged. The slot is connected further
  // down, so this does not reach the form.
  for (const char* caption : TeamReportsForm::kTabCaptions) tabs_->addTab(QString::fromLatin1(caption));
  tabs_->setExpanding(true);
  // With neither scroll buttons nor shortened captions the strip has no way to cope with lack of
  // room, so Refresh has to choose a font size that fits.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  textGrid_ = new GridView(this);
  textGrid_->setObjectName(QStringLiteral("TextGrid"));
  // A scrolling view receives wheel events on its viewport, so a filter on the grid itself would
  // not catch them.
  textGrid_->viewport()->installEventFilter(this);
  statPicture_ = new QWidget(this);
  statPicture_->setObjectName(QStringLiteral("StatPicture"));
  PaintBackground(statPicture_, Rgb(0, 64, 0));
  // The form numbers these grids from 1 and the arrays from 0, hence n - 1 here and in Refresh. As
  // children of statPicture_ they are placed relative to it and are hidden along with it.
  for (int n = 1; n <= TeamReportsForm::kStatGrids; ++n) {
    statGrids_[static_cast<std::size_t>(n - 1)] = new GridView(statPicture_);
    footers_[static_cast<std::size_t>(n - 1)] = new GridView(statPicture_);
  }
  statPages_ = new QListWidget(statPicture_);
  statPages_->setObjectName(QStringLiteral("StatPictureList"));
  for (QGroupBox*& frame : frames_) frame = new QGroupBox(this);
  real_ = new QRadioButton(this);
  replay_ = new QRadioButton(this);
  oneTeam_ = new QRadioButton(this);
  allTeams_ = new QRadioButton(this);
  // The four radio buttons share a parent, and Qt would let just one of them be checked. Two
  // groups keep the choice of lines independent of the choice of one or all teams.
  auto* lines = new QButtonGroup(this);
  lines->addButton(real_);
  lines->addButton(replay_);
  auto* views = new QButtonGroup(this);
  views->addButton(oneTeam_);
  views->addButton(allTeams_);
  for (QCheckBox*& box : boxes_) box = new QCheckBox(this);
  viewPrint_ = new QPushButton(this);
  build_ = new QPushButton(this);
  exit_ = new QPushButton(this);
  playoffs_ = new QLabel(this);

  // This signal also comes when code changes the list, and carries -1 when no row is current;
  // neither case may select a team.
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    Run([this, row] { form_.SelectTeamRow(row); });
  });
  // An item click comes from the user alone, so no guard is needed, and a second click on the same
  // game runs the handler again, which a row change would not.
  connect(games_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = games_->row(item);
    Run([this, row] {
      form_.BOXSCORELIST.ListIndex = row;
      form_.BOXSCORELIST_Click();
    });
  });
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!refreshing_) Run([this, tab] { form_.STATtab_Click(tab); });
  });
  connect(statPages_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    Run([this, row] {
      form_.StatPictureList.ListIndex = row;
      form_.StatPictureList_Click();
    });
  });
  connect(real_, &QRadioButton::clicked, this, [this] { Run([this] { form_.Option1_Click(); }); });
  connect(replay_, &QRadioButton::clicked, this, [this] { Run([this] { form_.Option2_Click(); }); });
  // The two view buttons just record the choice in the form. Both flags are written each time so
  // that they stay opposite.
  connect(oneTeam_, &QRadioButton::clicked, this, [this] {
    form_.ViewOneOption.Checked = true;
    form_.ViewAllOptions.Checked = false;
  });
  connect(allTeams_, &QRadioButton::clicked, this, [this] {
    form_.ViewOneOption.Checked = false;
    form_.ViewAllOptions.Checked = true;
  });
  // The position pairs each check with a box in boxes_. Refresh repeats the same list, and the two
  // must keep one order, or a tick would be stored in one control and shown from another.
  CheckControl* checks[] = {&form_.Check1, &form_.Check2, &form_.Check4, &form_.SALARYCheck, &form_.QBANALYSIScheck,
                            &form_.RECANALYSISCheck, &form_.RUNANALYSISCheck, &form_.OffenseAnalysisCheck,
                            &form_.FormationAnalysisCheck, &form_.OffenseDepthCheck, &form_.DefenseDepthCheck};
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    CheckControl* check = checks[i];
    // Unlike clicked, toggled is also raised by setChecked, so the guard stops Refresh from
    // writing to the model.
    connect(boxes_[i], &QCheckBox::toggled, this, [this, check](bool on) {
      if (!refreshing_) check->Checked = on;
    });
  }
  connect(viewPrint_, &QPushButton::clicked, this, [this] { Run([this] { form_.ViewPrintCommand_Click(); }); });
  connect(build_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command4_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Pressing Escape in a dialog ends here, so the form's unload step runs before the window is
// hidden. A close started by the form goes through accept() in Refresh and does not pass this way.
void TeamReportsDialog::reject() {
  form_.Form_Unload();
  QDialog::reject();
}

bool TeamReportsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textGrid_->viewport() && event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int step = wheel->angleDelta().y() < 0 ? 1 : -1;
    const int last = static_cast<int>(form_.WheelList.Items.size()) - 1;
    const int index = std::clamp(form_.WheelList.ListIndex + step, 0, last);
    // At either end of the list the clamped index equals the current one and nothing runs: with
    // five entries and index 4, a step down gives 5, clamped back to 4.
    if (index != form_.WheelList.ListIndex) {
      Run([this, index] {
        form_.TextGrid_MouseMove();
        form_.WheelList.ListIndex = index;
        form_.WheelList_Click();
      });
    }
    // Returning true consumes the event, so the grid does not scroll by itself as well.
    return true;
  }
  return FormDialog::eventFilter(watched, event);
}

void TeamReportsDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  ApplyLabel(title_, form_.Label1, scale);
  for (int i = 0; i <= 2; ++i) {
    ShowPicture(logos_[static_cast<std::size_t>(i)], form_.TeamImage[i], scale);
    logos_[static_cast<std::size_t>(i)]->raise();
  }
  ApplyList(teams_, form_.TeamList, scale);
  teams_->setFont(DesktopFont("Arial", form_.TeamList.FontSize > 0 ? form_.TeamList.FontSize : 8));
  ApplyList(games_, form_.BOXSCORELIST, scale);
  games_->setFont(Mono(form_.BOXSCORELIST.FontSize));
  const Control& tab = form_.STATtab;
  // The form has one rectangle for the whole tab control. The strip takes the top TabHeight of it
  // and tabBody_ the rest: with Top 1000, Height 6000 and TabHeight 400, the strip covers 1000 to
  // 1400 and the body 1400 to 7000.
  tabs_->setGeometry(scale.Rect({.Left = tab.Left, .Top = tab.Top, .Width = tab.Width, .Height = form_.TabHeight}));
  // All thirteen captions whole in the strip: the largest size, up to the dialog's own, at which
  // they fit side by side (each measured bold, as the chosen tab shows).
  const int strip = tabs_->width();
  // QFontInfo gives the size in pixels even when the font was set in points. The search starts at
  // 8 or above and steps down; if nothing fits, it ends at 7 and that size is used.
  int pixels = std::max(8, QFontInfo(font()).pixelSize());
  for (; pixels > 7; --pixels) {
    QFont bold = font();
    bold.setPixelSize(pixels);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int needed = 0;
    // Eight pixels are added per caption: six for the style sheet's left and right padding and two
    // to spare.
    for (const char* caption : TeamReportsForm::kTabCaptions) needed += metrics.horizontalAdvance(QString::fromLatin1(caption)) + 8;
    if (needed <= strip) break;
  }
  const QString tabSheet =
      QStringLiteral("QTabBar::tab { background: #c0c0c0; color: black; padding: 2px 3px; font-size: %1px; }"
                     "QTabBar::tab:selected { background: white; font-weight: bold; }")
          .arg(pixels);
  // Setting a style sheet makes Qt restyle the widget, so it is done just when the chosen size has
  // changed.
  if (tabs_->styleSheet() != tabSheet) tabs_->setStyleSheet(tabSheet);
  tabBody_->setGeometry(scale.Rect(
      {.Left = tab.Left, .Top = tab.Top + form_.TabHeight, .Width = tab.Width, .Height = tab.Height - form_.TabHeight}));
  if (tabs_->currentIndex() != form_.Tab) tabs_->setCurrentIndex(form_.Tab);
  ShowMonoGrid(textGrid_, form_.TextGrid);
  // The text grid needs a tab other than 0 and the statistics picture needs tab 0, so the two
  // never show together, whatever their own Visible flags say.
  textGrid_->setVisible(form_.TextGrid.Visible && form_.Tab != 0);
  statPicture_->setGeometry(scale.Rect(form_.StatPicture));
  statPicture_->setVisible(form_.StatPicture.Visible && form_.Tab == 0);
  for (int n = 1; n <= TeamReportsForm::kStatGrids; ++n) {
    ShowMonoGrid(statGrids_[static_cast<std::size_t>(n - 1)], form_.StatGrid[n]);
    ShowMonoGrid(footers_[static_cast<std::size_t>(n - 1)], form_.StatHeaderGrid[n]);
  }
  ApplyList(statPages_, form_.StatPictureList, scale);
  // The page list shares its parent with the statistics grids and must be lifted above them.
  statPages_->raise();
  ApplyFrame(frames_[0], form_.Frame2, scale);
  ApplyFrame(frames_[1], form_.Frame1, scale);
  ApplyFrame(frames_[2], form_.Frame3, scale);
  for (QGroupBox* frame : frames_) {
    QPalette p = frame->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    frame->setPalette(p);
  }
  // The buttons lie over the frames as siblings, not children, so each is raised after it is
  // filled in. White text suits the dark green background.
  const auto check = [&scale](QAbstractButton* button, const CheckControl& c) {
    ApplyCheck(button, c, c.Checked, scale);
    QPalette p = button->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    button->setPalette(p);
    button->raise();
  };
  check(real_, form_.Option1);
  check(replay_, form_.Option2);
  check(oneTeam_, form_.ViewOneOption);
  check(allTeams_, form_.ViewAllOptions);
  const CheckControl* checks[] = {&form_.Check1, &form_.Check2, &form_.Check4, &form_.SALARYCheck, &form_.QBANALYSIScheck,
                                  &form_.RECANALYSISCheck, &form_.RUNANALYSISCheck, &form_.OffenseAnalysisCheck,
                                  &form_.FormationAnalysisCheck, &form_.OffenseDepthCheck, &form_.DefenseDepthCheck};
  for (std::size_t i = 0; i < boxes_.size(); ++i) check(boxes_[i], *checks[i]);
  for (auto [button, c] : {std::pair{viewPrint_, &form_.ViewPrintCommand}, std::pair{build_, &form_.Command4},
                           std::pair{exit_, &form_.Command1}}) {
    ApplyButton(button, *c, scale);
    button->raise();
  }
  ApplyLabel(playoffs_, form_.PlayoffModuleLabel, scale);
  refreshing_ = false;
  if (!form_.Visible) accept();
}

}  // namespace tf
