/*
 * Shows a team's game plan on three tabbed pages, and a second window that edits the offence's
 * rows for all four downs together. Factory methods such as Combo and Slider make a widget, wire
 * it to a model control and record the pair; Refresh later walks those records to copy the model
 * to the screen. Input goes the other way: the handler stores the new value in the model, then Run
 * calls the form's procedure. The refreshing_ flag and signal blockers keep a redraw from counting
 * as input. GamePlanOpener joins form and dialog for each opening.
 */
#include "ui/gameplan/GamePlanWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <memory>

#include "lineupwindows/QuickDefenseWindow.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/common/KeptForm.h"
#include "ui/common/ModalCloser.h"
#include "ui/exchange/CoachWindows.h"
#include "ui/gameplan/CoachWindows.h"

namespace tf {

namespace {

// Refills the box only if its items differ from the model's, then sets the index, where -1 shows
// no entry. With "A", "B" on screen and "A", "C" in the model, the loop stops at the second item
// and the box is rebuilt. Both callers block the box's signals first.
void SyncItems(QComboBox* box, const ListControl& c) {
  bool same = box->count() == static_cast<int>(c.Items.size());
  // A count mismatch skips the loop altogether, so Items is not read past its end.
  for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == ToQt(c.Items[static_cast<std::size_t>(i)]);
  if (!same) {
    box->clear();
    for (const std::string& item : c.Items) box->addItem(ToQt(item));
  }
  box->setCurrentIndex(c.ListIndex);
}

// The caption over a group's "+" and "-" columns, which step a weight in every situation.
QLabel* GlobalStepCaption(QWidget* group) {
  auto* caption = new QLabel(QStringLiteral("Global +/-"), group);
  caption->setObjectName(QStringLiteral("GlobalStepCaption"));
  caption->setAlignment(Qt::AlignCenter);
  return caption;
}

// The style hint lets Qt choose another monospaced face where Courier New is not installed, so
// characters keep equal widths.
QFont FixedFont() {
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  return fixed;
}

}  // namespace

// Makes a drop-down bound to c, storing the chosen index in the model before click runs. The
// control's address is kept in the handler and in combos_, so c must be a member of the form that
// stays where it is, not a temporary. The box starts as a child of the dialog, and adding it to a
// page's layout gives it its final parent.
QComboBox* GamePlanDialog::Combo(ListControl& c, std::function<void()> click) {
  auto* box = new QComboBox(this);
  box->setObjectName(ToQt(c.Caption));
  box->setFont(FixedFont());
  connect(box, qOverload<int>(&QComboBox::activated), this, [this, &c, click](int index) {
    if (refreshing_) return;
    c.ListIndex = index;
    Run(click);
  });
  combos_.emplace_back(box, &c);
  return box;
}

// currentRowChanged also follows the arrow keys, and reports -1 when the list is emptied, which is
// no choice of the user's. Clicking the row that is already current changes nothing, so click does
// not run again.
QListWidget* GamePlanDialog::List(ListControl& c, std::function<void()> click) {
  auto* list = new QListWidget(this);
  list->setFont(FixedFont());
  connect(list, &QListWidget::currentRowChanged, this, [this, &c, click](int row) {
    if (refreshing_ || row < 0) return;
    c.ListIndex = row;
    Run(click);
  });
  lists_.emplace_back(list, &c);
  return list;
}

QSlider* GamePlanDialog::Slider(ValueControl& c, std::function<void()> change) {
  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setRange(0, 100);
  slider->setMinimumWidth(120);
  // By default a slider reports each new value while it is dragged, so change can run many times
  // in one drag.
  connect(slider, &QSlider::valueChanged, this, [this, &c, change](int value) {
    if (refreshing_) return;
    c.Value = value;
    Run(change);
  });
  sliders_.emplace_back(slider, &c);
  return slider;
}

QCheckBox* GamePlanDialog::Check(ValueControl& c, std::function<void()> click) {
  auto* box = new QCheckBox(ToQt(c.Caption), this);
  if (!c.ToolTip.empty()) box->setToolTip(ToQt(c.ToolTip));
  // clicked, unlike toggled, is not emitted by setChecked, so this handler needs no refreshing_
  // test. The model holds the tick as 0 or 1.
  connect(box, &QCheckBox::clicked, this, [this, &c, click](bool on) {
    c.Value = on ? 1 : 0;
    Run(click);
  });
  checks_.emplace_back(box, &c);
  return box;
}

// The label starts empty and gets its text at the first Refresh, through the address recorded
// here.
QLabel* GamePlanDialog::Label(const Control& c) {
  auto* label = new QLabel(this);
  labels_.emplace_back(label, &c);
  return label;
}

// The caption is read once, and Refresh later updates only the enabled state. One control can
// therefore stand behind several buttons: Command3 and Command2 lend their caption and state to
// the step buttons of each weight, while click differs from row to row.
QAbstractButton* GamePlanDialog::Button(const Control& c, std::function<void()> click) {
  auto* button = new QPushButton(ToQt(c.Caption), this);
  connect(button, &QPushButton::clicked, this, [this, click] { Run(click); });
  buttons_.emplace_back(button, &c);
  return button;
}

QWidget* GamePlanDialog::OffensePage() {
  // The handlers capture f by reference, which binds to the form itself and not to this local
  // name, so they still work after the method returns. Loop counters are captured by copy because
  // they change.
  GamePlanForm& f = form_;
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  auto* standard = new QGroupBox(page);
  frames_.emplace_back(standard, &f.StandardOffenseFrame);
  auto* s = new QGridLayout(standard);
  s->addWidget(Label(f.OffRunLabel), 0, 0);
  s->addWidget(Slider(f.OffRunScroll, [&f] { f.OffRunScroll_Change(); }), 0, 1);
  s->addWidget(new QLabel(QStringLiteral("Global Run% Change"), standard), 0, 2);
  s->addWidget(Button(f.Command3, [&f] { f.Command3_Click(); }), 0, 3);
  s->addWidget(Button(f.Command2, [&f] { f.Command2_Click(); }), 0, 4);
  s->addWidget(new QLabel(QStringLiteral("Formations (20% each)"), standard), 1, 0);
  auto* slots = new QGridLayout;
  // The slots count from 1 and go three to a row: slot 4 gives row (4 - 1) / 3 = 1 and column (4 -
  // 1) % 3 = 0, the start of the second row.
  for (int i = 1; i <= 5; ++i)
    slots->addWidget(Combo(f.OffPlatoonList[static_cast<std::size_t>(i)], [&f, i] { f.OffPlatoonList_Click(i); }),
                     (i - 1) / 3, (i - 1) % 3);
  s->addLayout(slots, 1, 1, 2, 4);
  grid->addWidget(standard, 0, 0, 1, 2);

  auto* rushing = new QGroupBox(page);
  frames_.emplace_back(rushing, &f.RushingPreferencesFrame);
  auto* r = new QGridLayout(rushing);
  r->addWidget(GlobalStepCaption(rushing), 0, 2, 1, 2);
  // Row 0 of the grid holds the caption, so weight k sits in row k + 1 while the model's arrays
  // and procedures take k itself.
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    r->addWidget(Label(f.RunPreLabel[i]), k + 1, 0);
    r->addWidget(Slider(f.OffRunPrefScroll[i], [&f, k] { f.OffRunPrefScroll_Change(k); }), k + 1, 1);
    r->addWidget(Button(f.Command3, [&f, k] { f.HigherRunCommand_Click(k); }), k + 1, 2);
    r->addWidget(Button(f.Command2, [&f, k] { f.LowerRunCommand_Click(k); }), k + 1, 3);
  }
  r->setRowStretch(5, 1);  // the four rows at the top, level with the passing group's
  grid->addWidget(rushing, 1, 0);
  auto* passing = new QGroupBox(page);
  frames_.emplace_back(passing, &f.PassingPreferencesFrame);
  auto* p = new QGridLayout(passing);
  p->addWidget(GlobalStepCaption(passing), 0, 2, 1, 2);
  for (int k = 0; k < 6; ++k) {
    const auto i = static_cast<std::size_t>(k);
    p->addWidget(Label(f.PassPreLabel[i]), k + 1, 0);
    p->addWidget(Slider(f.OffPassPrefScroll[i], [&f, k] { f.OffPassPrefScroll_Change(k); }), k + 1, 1);
    p->addWidget(Button(f.Command3, [&f, k] { f.HigherPassCommand_Click(k); }), k + 1, 2);
    p->addWidget(Button(f.Command2, [&f, k] { f.LowerPassCommand_Click(k); }), k + 1, 3);
  }
  grid->addWidget(passing, 1, 1);

  auto* options = new QGroupBox(page);
  frames_.emplace_back(options, &f.OffensiveOptionsFrame);
  auto* o = new QGridLayout(options);
  // An option takes two grid rows, label above list, with three options across. The division has
  // to come first: n = 2 gives 2 / 3 * 2 = 0, the top row, where 2 * 2 / 3 would give 1. For n = 4
  // the label is in row 2, the list in row 3, both in column 1.
  for (int n = 0; n < GamePlanForm::kOffOptions; ++n) {
    o->addWidget(new QLabel(QString::fromLatin1(GamePlanForm::kOffOptionLabels[static_cast<std::size_t>(n)]), options), n / 3 * 2, n % 3);
    o->addWidget(Combo(f.OffOption[static_cast<std::size_t>(n)], [&f, n] { f.OffOption_Click(n); }), n / 3 * 2 + 1, n % 3);
  }
  // An option with n = 8 would land on this same cell (8 / 3 * 2 = 4, 8 % 3 = 2), so the loop
  // above has room for eight options at most.
  o->addWidget(new QLabel(QStringLiteral("Use Other 2-Rb Setup"), options), 4, 2);
  o->addWidget(Combo(f.IformationList, [&f] { f.IformationList_Click(); }), 5, 2);
  // The tick has no procedure of its own: the handler stores it in Value, and the empty function
  // just fills Check's parameter.
  o->addWidget(Check(f.ApplyOffensiveChangesToAllSituationsCheck, [] {}), 6, 0, 1, 2);
  // The person's own shotgun for the situation, in its group with the note on its asterisk.
  auto* human = new QGroupBox(QStringLiteral("Shotgun - Human Coach*"), options);
  human->setObjectName(QStringLiteral("ShotgunHumanCoachGroup"));
  auto* h = new QVBoxLayout(human);
  h->addWidget(Check(f.ShotGunHumanCoachCheck, [&f] { f.ShotGunHumanCoachCheck_Click(); }));
  h->addWidget(new QLabel(QStringLiteral("*Not applicable with lead in 4th qtr"), human));
  o->addWidget(human, 6, 2, 2, 1);
  grid->addWidget(options, 2, 0, 1, 2);

  auto* wide = new QGridLayout;
  wide->addWidget(new QLabel(QStringLiteral("Default 2-Rb Setup"), page), 0, 0);
  wide->addWidget(Combo(f.DefaultRbsetList, [&f] { f.DefaultRbsetList_Click(); }), 1, 0);
  wide->addWidget(new QLabel(QStringLiteral("Full House Backfield Formation"), page), 0, 1);
  wide->addWidget(Combo(f.FullHouseBackfieldList, [&f] { f.FullHouseBackfieldList_Click(); }), 1, 1);
  wide->addWidget(new QLabel(QStringLiteral("Next Game Adjustment"), page), 0, 2);
  wide->addWidget(Combo(f.NextGameOffenseRunList, [&f] { f.NextGameOffenseRunList_Click(); }), 1, 2);
  wide->addWidget(new QLabel(QStringLiteral("Default All Formations"), page), 0, 3);
  wide->addWidget(Combo(f.DefaultAllOffenseOption, [&f] { f.DefaultAllOffenseOption_Click(); }), 1, 3);
  wide->addWidget(Check(f.LockShotgunCheck, [&f] { f.LockShotgunCheck_Click(); }), 2, 0, 1, 2);
  wide->addWidget(Button(f.Command4, [&f] { f.Command4_Click(); }), 2, 2);
  wide->addWidget(Button(f.Command6, [&f] { f.Command6_Click(); }), 2, 3);
  grid->addLayout(wide, 3, 0, 1, 2);
  // The empty last row takes the spare height, so the groups stay together at the top of a tall
  // window.
  grid->setRowStretch(4, 1);
  return page;
}

// Built like the offence page, with the same pairing of widgets and controls. The group titles
// stay blank until Refresh sets them from the controls recorded in frames_.
QWidget* GamePlanDialog::DefensePage() {
  GamePlanForm& f = form_;
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  auto* calls = new QGroupBox(page);
  frames_.emplace_back(calls, &f.Frame1);
  auto* c = new QGridLayout(calls);
  c->addWidget(GlobalStepCaption(calls), 0, 2, 1, 2);
  for (int k = 0; k < 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    c->addWidget(Label(f.DefPreLabel[i]), k + 1, 0);
    c->addWidget(Slider(f.DefPrefScroll[i], [&f, k] { f.DefPrefScroll_Change(k); }), k + 1, 1);
    c->addWidget(Button(f.Command3, [&f, k] { f.HigherDefCommand_Click(k); }), k + 1, 2);
    c->addWidget(Button(f.Command2, [&f, k] { f.LowerDefCommand_Click(k); }), k + 1, 3);
  }
  c->addWidget(new QLabel(QStringLiteral("Formations (20% each)"), calls), 6, 0, 1, 4);
  auto* slots = new QGridLayout;
  // Two slots to a row here: slot 5 gives row (5 - 1) / 2 = 2 and column 0.
  for (int i = 1; i <= 5; ++i)
    slots->addWidget(Combo(f.DefPlatoonList[static_cast<std::size_t>(i)], [&f, i] { f.DefPlatoonList_Click(i); }),
                     (i - 1) / 2, (i - 1) % 2);
  c->addLayout(slots, 7, 0, 1, 4);
  grid->addWidget(calls, 0, 0);

  auto* options = new QGroupBox(page);
  frames_.emplace_back(options, &f.DefensiveOptionsFrame);
  auto* o = new QGridLayout(options);
  // Four options across, again label above list: n = 5 puts its label in row 5 / 4 * 2 = 2, its
  // list in row 3, both in column 1.
  for (int n = 0; n < GamePlanForm::kDefOptions; ++n) {
    o->addWidget(new QLabel(QString::fromLatin1(GamePlanForm::kDefOptionLabels[static_cast<std::size_t>(n)]), options), n / 4 * 2, n % 4);
    QComboBox* box = Combo(f.DefOption[static_cast<std::size_t>(n)], [&f, n] { f.DefOption_Click(n); });
    // Combo does not carry the tool tip over and Refresh does not touch it, so it is set here
    // once.
    box->setToolTip(ToQt(f.DefOption[static_cast<std::size_t>(n)].ToolTip));
    o->addWidget(box, n / 4 * 2 + 1, n % 4);
  }
  // Row 10 leaves room for twenty options above: n = 19 has its list in row 19 / 4 * 2 + 1 = 9.
  o->addWidget(Check(f.ApplyDefensiveChangesToAllSituationsCheck, [] {}), 10, 0, 1, 3);
  grid->addWidget(options, 0, 1);

  auto* wide = new QGridLayout;
  wide->addWidget(new QLabel(QStringLiteral("*Only Use Goal Line Inside:"), page), 0, 0);
  wide->addWidget(Combo(f.GoallineList, [&f] { f.GoallineList_Click(); }), 1, 0);
  wide->addWidget(new QLabel(QStringLiteral("Next Game Adjustment"), page), 0, 1);
  wide->addWidget(Combo(f.NextGameDefenseRunList, [&f] { f.NextGameDefenseRunList_Click(); }), 1, 1);
  wide->addWidget(new QLabel(QStringLiteral("Cover TE With CB When: Rec:"), page), 0, 2);
  wide->addWidget(Combo(f.CoverTightEndWithCbRatingMinimumList, [&f] { f.CoverTightEndWithCbRatingMinimumList_Click(); }), 1, 2);
  wide->addWidget(new QLabel(QStringLiteral("Avg:"), page), 0, 3);
  wide->addWidget(Combo(f.CoverTightEndWithCbAverageMinimumList, [&f] { f.CoverTightEndWithCbAverageMinimumList_Click(); }), 1, 3);
  wide->addWidget(new QLabel(QStringLiteral("Cover Opposing Receivers Based On:"), page), 2, 0);
  wide->addWidget(Combo(f.RankCoverList, [&f] { f.RankCoverList_Click(); }), 3, 0);
  wide->addWidget(new QLabel(QStringLiteral("Formation Overrides - When Offense Plays:"), page), 2, 1);
  wide->addWidget(Combo(f.OffenseFormationOverrideList, [&f] { f.OffenseFormationOverrideList_Click(); }), 3, 1);
  wide->addWidget(new QLabel(QStringLiteral("Switch Defense To:"), page), 2, 2);
  wide->addWidget(Combo(f.DefenseFormationOverrideList, [&f] { f.DefenseFormationOverrideList_Click(); }), 3, 2);
  wide->addWidget(Check(f.ApplyOverrideToHumanCoachCheck, [&f] { f.ApplyOverrideToHumanCoachCheck_Click(); }), 3, 3);
  wide->addWidget(new QLabel(QStringLiteral("Formation"), page), 4, 0);
  wide->addWidget(Combo(f.FreeSafetyPlatoon, [&f] { f.FreeSafetyPlatoon_Click(); }), 5, 0);
  wide->addWidget(new QLabel(QStringLiteral("Free Safety Slot"), page), 4, 1);
  wide->addWidget(Combo(f.FreeSafetySlot, [&f] { f.FreeSafetySlot_Click(); }), 5, 1);
  wide->addWidget(new QLabel(QStringLiteral("Default All"), page), 4, 2);
  wide->addWidget(Combo(f.DefaultAllDefenseOption, [&f] { f.DefaultAllDefenseOption_Click(); }), 5, 2);
  wide->addWidget(Check(f.MiddleGuardCheck, [&f] { f.MiddleGuardCheck_Click(); }), 6, 0, 1, 2);
  // This button has no entry in buttons_, so Refresh neither enables nor disables it; it is wired
  // by hand and still goes through Run like the rest.
  auto* help = new QPushButton(QStringLiteral("?"), page);
  help->setObjectName(QStringLiteral("MGlabel"));
  connect(help, &QPushButton::clicked, this, [this, &f] { Run([&f] { f.MGlabel_Click(); }); });
  wide->addWidget(help, 6, 2);
  QAbstractButton* quick = Button(f.SetQuickDefenseCommand, [&f] { f.SetQuickDefenseCommand_Click(); });
  quick->setToolTip(ToQt(f.SetQuickDefenseCommand.ToolTip));
  wide->addWidget(quick, 7, 0);
  wide->addWidget(Button(f.Command5, [&f] { f.Command5_Click(); }), 7, 1);
  grid->addLayout(wide, 1, 0, 1, 2);
  grid->setRowStretch(2, 1);
  return page;
}

// The two group titles are fixed texts here, so unlike the other pages this one adds nothing to
// frames_.
QWidget* GamePlanDialog::MiscPage() {
  GamePlanForm& f = form_;
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  auto* fourth = new QGroupBox(QStringLiteral("4th Down Go For It Strategy"), page);
  auto* d = new QGridLayout(fourth);
  d->addWidget(new QLabel(QStringLiteral("Field Position"), fourth), 0, 0);
  d->addWidget(List(f.FourthDownFieldPositionList, [&f] { f.FourthDownFieldPositionList_Click(); }), 1, 0);
  d->addWidget(new QLabel(QStringLiteral("To Go"), fourth), 0, 1);
  d->addWidget(List(f.FourthDownToGoList, [&f] { f.FourthDownToGoList_Click(); }), 1, 1);
  d->addWidget(List(f.FourthDownList, [&f] { f.FourthDownList_Click(); }), 1, 2);
  // Wired by hand like the "?" button, with an object name by which it can be found.
  auto* reset = new QPushButton(QStringLiteral("Default"), fourth);
  reset->setObjectName(QStringLiteral("DefaultFourthDownCommand"));
  connect(reset, &QPushButton::clicked, this, [this, &f] { Run([&f] { f.DefaultFourthDownCommand_Click(); }); });
  d->addWidget(reset, 2, 2);
  grid->addWidget(fourth, 0, 0);
  auto* teams = new QGroupBox(QStringLiteral("Special Teams"), page);
  auto* t = new QGridLayout(teams);
  // The fixed seven means that both the label array and SpecialTeamsList need at least seven
  // entries.
  for (int n = 0; n < 7; ++n) {
    t->addWidget(new QLabel(QString::fromLatin1(GamePlanForm::kSpecialTeamsLabels[static_cast<std::size_t>(n)]), teams), n, 0);
    t->addWidget(Combo(f.SpecialTeamsList[static_cast<std::size_t>(n)], [&f, n] { f.SpecialTeamsList_Click(n); }), n, 1);
  }
  grid->addWidget(teams, 0, 1);
  return page;
}

// Not a page of its own: it stands beside the tabs and serves both the offence and the defence
// page. The group is kept in situation_ so that Refresh can hide it on the third tab.
QWidget* GamePlanDialog::SituationPanel() {
  GamePlanForm& f = form_;
  situation_ = new QGroupBox(QStringLiteral("Situational Adjustments"), this);
  auto* g = new QGridLayout(situation_);
  g->addWidget(new QLabel(QStringLiteral("Field Position Adjustments"), situation_), 0, 0);
  g->addWidget(List(f.FieldPositionList, [&f] { f.FieldPositionList_Click(); }), 1, 0);
  g->addWidget(List(f.FieldPositionAdjustmentList, [&f] { f.FieldPositionAdjustmentList_Click(); }), 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Special Situations "), situation_), 2, 0);
  g->addWidget(List(f.TimeList, [&f] { f.TimeList_Click(); }), 3, 0);
  g->addWidget(List(f.ScoreList, [&f] { f.ScoreList_Click(); }), 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Special Adjustments (1st, 2nd down)"), situation_), 4, 0);
  g->addWidget(List(f.SpecialAdjustmentList, [&f] { f.SpecialAdjustmentList_Click(); }), 5, 0);
  g->addWidget(List(f.SpecialPlatoonList, [&f] { f.SpecialPlatoonList_Click(); }), 5, 1);
  return situation_;
}

// Builds the menu, the header, the left column and then the tabs with their pages. Refresh has to
// come last, because it uses team_, tabs_, pages_, downAndDistance_ and situation_ without testing
// them for null.
GamePlanDialog::GamePlanDialog(GamePlanForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  GamePlanForm& f = form_;
  setWindowTitle(ToQt(f.Caption));
  if (!f.BackgroundPicture.empty()) PaintBackground(this, 0, f.BackgroundPicture);
  auto* top = new QVBoxLayout(this);
  // The Coach menu: the team's coach file written or read back.
  auto* menus = new QMenuBar(this);
  QMenu* coach = menus->addMenu(QStringLiteral("Coach"));
  QAction* exportFile = coach->addAction(QStringLiteral("Export"));
  // Refresh looks the action up by this object name to enable or disable it, so the two spellings
  // must agree; the same holds for the import action.
  exportFile->setObjectName(QStringLiteral("CoachExportMenu"));
  connect(exportFile, &QAction::triggered, this, [this, &f] { Run([&f] { f.CoachExportMenu_Click(); }); });
  QAction* importFile = coach->addAction(QStringLiteral("Import"));
  importFile->setObjectName(QStringLiteral("CoachImportMenu"));
  connect(importFile, &QAction::triggered, this, [this, &f] { Run([&f] { f.CoachImportMenu_Click(); }); });
  top->setMenuBar(menus);
  auto* head = new QHBoxLayout;
  team_ = new QLabel(this);
  team_->setObjectName(QStringLiteral("TeamButton"));
  // A label normally paints no background of its own, so without this the BackColor that Refresh
  // puts in the palette would not show.
  team_->setAutoFillBackground(true);
  QFont big = team_->font();
  big.setPointSize(14);
  big.setBold(true);
  team_->setFont(big);
  head->addWidget(team_);
  head->addWidget(Check(f.GeneralManagerCheck, [&f] { f.GeneralManagerCheck_Click(); }));
  head->addWidget(new QLabel(QStringLiteral("Import Offense"), this));
  head->addWidget(Combo(f.ImportOffenseList, [&f] { f.ImportOffenseList_Click(); }));
  head->addWidget(new QLabel(QStringLiteral("Import Defense"), this));
  head->addWidget(Combo(f.ImportDefenseList, [&f] { f.ImportDefenseList_Click(); }));
  auto* save = new QPushButton(QStringLiteral("Save"), this);
  save->setObjectName(QStringLiteral("Command1"));
  connect(save, &QPushButton::clicked, this, [this, &f] { Run([&f] { f.Command1_Click(); }); });
  head->addWidget(save);
  top->addLayout(head);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  downAndDistance_ = new QGroupBox(QStringLiteral("Down and Distance"), this);
  auto* dd = new QVBoxLayout(downAndDistance_);
  QListWidget* downs = List(f.DownList, [&f] { f.DownList_Click(); });
  downs->setObjectName(QStringLiteral("DownList"));
  downs->setMaximumHeight(72);
  dd->addWidget(downs);
  QListWidget* toGo = List(f.ToGoList, [&f] { f.ToGoList_Click(); });
  toGo->setObjectName(QStringLiteral("ToGoList"));
  toGo->setMinimumHeight(112);
  dd->addWidget(toGo);
  left->addWidget(downAndDistance_);
  left->addWidget(SituationPanel());
  // The column is a widget and not a bare layout because a layout can't be hidden as a whole. Both
  // groups become its children, and Refresh reaches it as the parent of downAndDistance_.
  auto* leftPanel = new QWidget(this);
  leftPanel->setLayout(left);
  leftPanel->setMinimumWidth(520);
  body->addWidget(leftPanel, 1);

  auto* right = new QVBoxLayout;
  tabs_ = new QTabBar(this);
  // The tabs keep the desktop's colours over a texture (they would take it as their fill).
  QPalette plain = tabs_->palette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
    plain.setColor(role, QApplication::palette().color(role));
  tabs_->setPalette(plain);
  for (const std::string& caption : f.TabCaptions) tabs_->addTab(ToQt(caption));
  // tabBarClicked comes from the mouse and not from setCurrentIndex, so Refresh can select a tab
  // without setting off another event. A click beside the tabs reports -1 and is dropped.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) Run([this, index] { form_.CoachTab_Click(index); });
  });
  right->addWidget(tabs_);
  pages_ = new QStackedWidget(this);
  // Refresh uses the one number CoachTab for both the tab and the page, so the pages must be added
  // in the order of TabCaptions.
  pages_->addWidget(OffensePage());
  pages_->addWidget(DefensePage());
  pages_->addWidget(MiscPage());
  right->addWidget(pages_);
  auto* note = new QLabel(ToQt(f.ImportantNoteLabel.Caption), this);
  note->setWordWrap(true);
  // Made without Label because it needs word wrap, but recorded like the others so that Refresh
  // keeps its text current.
  labels_.emplace_back(note, &f.ImportantNoteLabel);
  right->addWidget(note);
  body->addLayout(right, 3);
  top->addLayout(body);
  SizeToForm(f.Width, f.Height);
  Refresh();
}

// Matches by address, not by content, since two lists can hold the same items. The result is null
// if c is not bound to a drop-down.
QComboBox* GamePlanDialog::ComboOf(const ListControl& c) const {
  for (const auto& [box, control] : combos_)
    if (control == &c) return box;
  return nullptr;
}

// As with ComboOf, c must be the form's own control: a copy has another address and gives null.
QSlider* GamePlanDialog::SliderOf(const ValueControl& c) const {
  for (const auto& [slider, control] : sliders_)
    if (control == &c) return slider;
  return nullptr;
}

// Redraws the whole window from the model. The flag stays up until the last line because the
// handlers of drop-downs, lists and sliders test it; an early return would leave them ignoring the
// user.
void GamePlanDialog::Refresh() {
  refreshing_ = true;
  setCursor(form_.Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
  for (const char* name : {"CoachExportMenu", "CoachImportMenu"})
    if (auto* action = findChild<QAction*>(QString::fromLatin1(name))) action->setEnabled(form_.ExportImportEnabled);
  for (auto& [box, c] : combos_) {
    const QSignalBlocker block(box);
    SyncItems(box, *c);
    box->setEnabled(c->Enabled);
  }
  for (auto& [list, c] : lists_) {
    const QSignalBlocker block(list);
    // The same comparison as in SyncItems. An unchanged list is not refilled, so it keeps its
    // items and only its current row is set.
    bool same = list->count() == static_cast<int>(c->Items.size());
    for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == ToQt(c->Items[static_cast<std::size_t>(i)]);
    if (!same) {
      list->clear();
      for (const std::string& item : c->Items) list->addItem(ToQt(item));
    }
    list->setCurrentRow(c->ListIndex);
  }
  for (auto& [slider, c] : sliders_) {
    const QSignalBlocker block(slider);
    // A value outside 0 to 100 is clamped on the slider alone: 120 shows as 100, and as the signal
    // is blocked the model keeps 120.
    slider->setValue(c->Value);
  }
  for (auto& [box, c] : checks_) {
    box->setText(ToQt(c->Caption));
    box->setChecked(c->Value != 0);
    box->setEnabled(c->Enabled);
  }
  for (auto& [label, c] : labels_) label->setText(ToQt(c->Caption));
  for (auto& [button, c] : buttons_) button->setEnabled(c->Enabled);
  for (auto& [frame, c] : frames_) frame->setTitle(ToQt(c->Caption));
  team_->setText(ToQt(form_.TeamButton.Caption));
  QPalette palette = team_->palette();
  // A negative colour is skipped and leaves the label's present one in place, while 0 counts as a
  // real colour.
  if (form_.TeamButton.ForeColor >= 0) palette.setColor(QPalette::WindowText, ToColor(form_.TeamButton.ForeColor));
  if (form_.TeamButton.BackColor >= 0) palette.setColor(QPalette::Window, ToColor(form_.TeamButton.BackColor));
  team_->setPalette(palette);
  // The box behind the name: bordered in the team's first colour.
  if (form_.TeamLabelShape.ForeColor >= 0)
    team_->setStyleSheet(QStringLiteral("QLabel#TeamButton { border: 2px solid %1; padding: 1px 6px; }")
                             .arg(ToColor(form_.TeamLabelShape.ForeColor).name()));
  // Only the family changes, so the size and bold set in the constructor remain.
  if (!form_.TeamButtonFont.empty()) {
    QFont font = team_->font();
    font.setFamily(ToQt(form_.TeamButtonFont));
    team_->setFont(font);
  }
  tabs_->setCurrentIndex(form_.CoachTab);
  pages_->setCurrentIndex(form_.CoachTab);
  // This group follows a flag of the model, whereas the one below it depends on the tab alone.
  downAndDistance_->setVisible(form_.DownAndDistanceFrame.Visible);
  situation_->setVisible(form_.CoachTab != GamePlanForm::MiscTab);
  // On "Misc" both frames beside the tabs are hidden, and their column with them.
  downAndDistance_->parentWidget()->setVisible(form_.DownAndDistanceFrame.Visible || situation_->isVisibleTo(this));
  refreshing_ = false;
}

// Lays out one group for each of the four downs, with seven rows of a run text and five formation
// lists. The captions of frames and buttons are read once here; row labels, texts and lists are
// filled by Refresh.
OffenseSpreadsheetDialog::OffenseSpreadsheetDialog(OffenseSpreadsheetForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setWindowTitle(ToQt(form_.Caption));
  auto* top = new QVBoxLayout(this);
  auto* frames = new QGridLayout;
  // The loops below fill rows 0 to 27, so kRows has to be 28: with fewer they would write past the
  // end, with more Refresh would meet null widgets.
  texts_.resize(OffenseSpreadsheetForm::kRows);
  lists_.resize(OffenseSpreadsheetForm::kRows);
  toGo_.resize(OffenseSpreadsheetForm::kRows);
  for (int d = 0; d < 4; ++d) {
    auto* frame = new QGroupBox(ToQt(form_.DownFrame[static_cast<std::size_t>(d)].Caption), this);
    auto* g = new QGridLayout(frame);
    auto* digit = new QLabel(QString::number(d + 1), frame);
    QFont big = digit->font();
    big.setPointSize(20);
    big.setBold(true);
    digit->setFont(big);
    g->addWidget(digit, 0, 0);
    g->addWidget(new QLabel(ToQt(form_.RunLabel.Caption), frame), 0, 1);
    g->addWidget(new QLabel(ToQt(form_.FormationsLabel.Caption), frame), 0, 2, 1, 5);
    for (int k = 0; k < 7; ++k) {
      // Rows run on from one down to the next: the third group, d = 2, has k = 3 at row 2 * 7 + 3
      // = 17.
      const int row = d * 7 + k;
      const auto r = static_cast<std::size_t>(row);
      toGo_[r] = new QLabel(frame);
      g->addWidget(toGo_[r], k + 1, 0);
      texts_[r] = new QLineEdit(frame);
      texts_[r]->setObjectName(QStringLiteral("RunText%1").arg(row));
      texts_[r]->setMaximumWidth(48);
      // Typing goes straight into the model without Run, so no procedure runs on a half-typed
      // number. The formation lists below are stored the same way, and the model has all the edits
      // by the time SaveCommand_Click is called.
      connect(texts_[r], &QLineEdit::textEdited, this, [this, r](const QString& text) { form_.RunText[r] = text.toStdString(); });
      g->addWidget(texts_[r], k + 1, 1);
      for (int s = 0; s < 5; ++s) {
        auto* box = new QComboBox(frame);
        box->setFont(FixedFont());
        connect(box, qOverload<int>(&QComboBox::activated), this,
                [this, r, s](int index) { form_.Oplat[r][static_cast<std::size_t>(s)].ListIndex = index; });
        lists_[r].push_back(box);
        g->addWidget(box, k + 1, 2 + s);
      }
    }
    // Two groups to a row: d = 3 goes to row 1, column 1.
    frames->addWidget(frame, d / 2, d % 2);
  }
  top->addLayout(frames);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(ToQt(form_.SaveCommand.Caption), this);
  save->setObjectName(QStringLiteral("SaveCommand"));
  connect(save, &QPushButton::clicked, this, [this] { Run([this] { form_.SaveCommand_Click(); }); });
  auto* cancel = new QPushButton(ToQt(form_.CancelCommand.Caption), this);
  cancel->setObjectName(QStringLiteral("CancelCommand"));
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  buttons->addStretch();
  top->addLayout(buttons);
  Refresh();
}

// No flag is needed here, since textEdited and activated do not fire for changes made by the
// program.
void OffenseSpreadsheetDialog::Refresh() {
  setCursor(form_.Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
  for (std::size_t r = 0; r < texts_.size(); ++r) {
    toGo_[r]->setText(ToQt(form_.ToGoLabel[r].Caption));
    // Equal text is left alone because setText would move the cursor to the end.
    if (texts_[r]->text() != ToQt(form_.RunText[r])) texts_[r]->setText(ToQt(form_.RunText[r]));
    for (std::size_t s = 0; s < lists_[r].size(); ++s) {
      const QSignalBlocker block(lists_[r][s]);
      SyncItems(lists_[r][s], form_.Oplat[r][s]);
    }
  }
}

// Returns a function that opens the game plan each time it is called. The holder is in a shared
// pointer, so copies of that function use the same one. The world is kept as a raw pointer and
// must outlive them all.
std::function<void()> GamePlanOpener(World& w, const std::function<QWidget*()>& over) {
  World* world = &w;
  auto kept = std::make_shared<KeptForm<GamePlanForm>>([world, over](World&) {
    auto made = std::make_unique<GamePlanForm>(*world);
    // over is called when the sheet opens, not when the form is made, so the parent is chosen from
    // the windows open at that moment. The sheet's model is activated before its dialog is built,
    // because the dialog draws it at once.
    made->ShowOffenseSpreadsheet = [world, over] {
      OffenseSpreadsheetForm sheet(*world);
      RunEvent(*world->services.Prompt, [&sheet] { sheet.Form_Activate(); });
      OffenseSpreadsheetDialog dialog(sheet, *world->services.Prompt, over());
      dialog.exec();
    };
    made->ShowExportOneCoach = ExportOneCoachOpener(*world, over);
    made->ShowQuickDefense = [world, over] {
      QuickDefenseForm quick(*world);
      RunEvent(*world->services.Prompt, [&quick] { quick.Form_Activate(); });
      QuickDefenseDialog dialog(quick, *world->services.Prompt, over());
      dialog.exec();
    };
    return made;
  });
  return [world, over, kept] {
    Prompter& prompter = *world->services.Prompt;
    // Holding a share keeps the form alive for the whole run, as the dialog refers to it and is
    // destroyed first. Null ends the call with no window.
    const std::shared_ptr<GamePlanForm> shown = kept->Show(*world);
    if (shown == nullptr) return;
    GamePlanForm& form = *shown;
    // A form used before may still carry the false that closed it. This must precede activation,
    // or it would undo a hide made by Form_Activate.
    form.Visible = true;
    RunEvent(prompter, [&form] { form.Form_Activate(); });
    GamePlanDialog dialog(form, prompter, over());
    // Declared after the dialog and so destroyed before it, which means it does not outlive the
    // dialog it was given.
    const ModalCloser closer(world->services.Windows, FormId::DEDizav2007, dialog);
    dialog.exec();
  };
}

}  // namespace tf
