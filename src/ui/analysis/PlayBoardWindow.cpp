/*
 * Draws the play board's form model as a Qt dialog and turns the user's actions into calls on that
 * model. The constructor makes the widgets, ties them to their form controls and connects their
 * signals; the handlers pass the form's click and select methods to Run. Refresh goes the other
 * way, copying places, fonts, texts and selections from the form to the widgets. While it does so,
 * refreshing_ is set, so that signals caused by the copying aren't taken for the user's. The form
 * holds the state and decides when the dialog closes, by clearing Visible.
 */
#include "ui/analysis/PlayBoardWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// A control with its font grown or shrunk by the board's height factor.
Control Scaled(const Control& c, double factor) {
  // Works on a copy, so the form keeps its unscaled size and repeated refreshes don't compound: 8
  // points at a factor of 1.5 are 12 every time. A list passed in is cut down to its Control part,
  // so callers still take the items from the original.
  Control s = c;
  s.FontSize = c.FontSize * factor;
  return s;
}

// The size is used as given, so callers multiply by the height factor first.
QFont Fixed(double points) { return DesktopFont("Courier New", points); }

// A frame without a colour of its own takes the board's background and blends into it.
void PlaceFrame(QWidget* frame, const Control& c, const TwipScale& scale) {
  frame->setGeometry(scale.Rect(c));
  PaintBackground(frame, c.BackColor == kNoColor ? PlayBoardForm::kBackColor : c.BackColor);
}

// Brings a combo box into line with its form list, touching items and index only where they
// differ, so that a refresh with nothing new leaves the box alone.
void ApplyCombo(QComboBox* combo, const ListControl& c, const TwipScale& scale, double factor) {
  ApplyControl(combo, Scaled(c, factor), scale);
  // Differing counts settle the matter at once; otherwise the loop stops at the first item whose
  // text differs.
  bool same = combo->count() == static_cast<int>(c.Items.size());
  for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == ToQt(c.Items[static_cast<std::size_t>(i)]);
  if (!same) {
    // Clearing and refilling move the current index, which would send out index signals for a
    // change the user didn't make.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : c.Items) combo->addItem(ToQt(item));
  }
  const QSignalBlocker block(combo);
  // Comes after the refill, which may have left another row current. An index of -1 leaves nothing
  // chosen, and a box that can't be edited then shows the placeholder set below.
  if (combo->currentIndex() != c.ListIndex) combo->setCurrentIndex(c.ListIndex);
  if (!combo->isEditable()) combo->setPlaceholderText(ToQt(c.Text));
}

}  // namespace

// Makes a list box whose chosen row goes to the form, and enters the pair in lists_, from which
// Refresh fills it. The handler keeps a reference to the form's list, so the form must outlive the
// dialog.
QListWidget* PlayBoardDialog::AddList(ListControl& list) {
  auto* widget = new QListWidget(this);
  lists_.emplace_back(widget, &list);
  connect(widget, &QListWidget::currentRowChanged, this, [this, &list](int row) {
    // Qt reports row -1 when a list loses its current row, as on clearing; that is no choice to
    // pass on.
    if (refreshing_ || row < 0) return;
    Run([this, &list, row] { form_.Select(list, row); });
  });
  return widget;
}

// Qt sends clicked for the user's click but not for setChecked, and gives the state after the
// click, which goes to the form as it is.
QCheckBox* PlayBoardDialog::AddCheck(BoardCheck& box) {
  auto* widget = new QCheckBox(this);
  checks_.emplace_back(widget, &box);
  connect(widget, &QCheckBox::clicked, this, [this, &box](bool checked) {
    if (!refreshing_) Run([this, &box, checked] { form_.SetCheck(box, checked); });
  });
  return widget;
}

// The action is moved into the connection because the parameter ends with this call. The entry in
// labels_ lets Refresh draw the label and LabelOf find it.
ClickLabel* PlayBoardDialog::AddLabel(Control& c, std::function<void()> click) {
  auto* widget = new ClickLabel(this);
  labels_.emplace_back(widget, &c);
  connect(widget, &ClickLabel::Clicked, this, [this, click = std::move(click)] { Run(click); });
  return widget;
}

// Creation order matters in two ways: later siblings stand over earlier ones, and the widgets must
// exist before the closing Refresh uses them. The form is kept by reference and not copied.
PlayBoardDialog::PlayBoardDialog(PlayBoardForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setObjectName(QStringLiteral("FbGameBoard2013"));
  PaintBackground(this, PlayBoardForm::kBackColor);
  // The frames first, so that their controls stand over them.
  offenceFrame_ = new QFrame(this);
  defenceFrame_ = new QFrame(this);
  situationFrame_ = new QFrame(this);
  tabBody_ = new QFrame(this);
  optionsFrame_ = new QFrame(this);
  clockFrame_ = new QGroupBox(this);
  coverageFrame_ = new QGroupBox(this);
  blitzFrame_ = new QGroupBox(this);
  tabs_ = new QTabBar(this);
  // Dark captions on light tabs, the chosen tab white, over the window's green.
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { background: #c0c0c0; color: black; padding: 2px 12px; }"
                                   "QTabBar::tab:selected { background: white; font-weight: bold; }"));
  // The tabs are added before the signal is connected: the first one becomes current and emits
  // currentChanged, which would otherwise reach the form as a click.
  tabs_->addTab(QStringLiteral("Run"));
  tabs_->addTab(QStringLiteral("Pass"));
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (!refreshing_) Run([this, tab] { form_.SSTab1_Click(tab); });
  });

  offenceTeams_ = new QComboBox(this);
  offenceTeams_->setObjectName(QStringLiteral("TeamListOffense"));
  defenceTeams_ = new QComboBox(this);
  defenceTeams_->setObjectName(QStringLiteral("TeamListDefense"));
  // Qt sends activated only for the user's choice, also when the same row is chosen again, so the
  // combo handlers need no refreshing_ test.
  connect(offenceTeams_, &QComboBox::activated, this,
          [this](int row) { Run([this, row] { form_.Select(form_.TeamListOffense, row); }); });
  connect(defenceTeams_, &QComboBox::activated, this,
          [this](int row) { Run([this, row] { form_.Select(form_.TeamListDefense, row); }); });
  AddList(form_.OffensePlatoonList)->setObjectName(QStringLiteral("OffensePlatoonList"));
  AddList(form_.DefensePlatoonList);
  AddList(form_.CoverageList);
  // The pointers are dereferenced before AddList takes them, so its handlers refer to the form's
  // own lists and not to the loop variable.
  for (ListControl* list : {&form_.DownList, &form_.ToGoList, &form_.YardsToGoalList, &form_.QuarterList,
                            &form_.ClockTicksList, &form_.GameTempList, &form_.PrecipList, &form_.WindList,
                            &form_.HashmarkList, &form_.UsageList, &form_.QBUsageList})
    AddList(*list);
  AddCheck(form_.HomeTeamCheck);
  AddCheck(form_.SlowCheck);
  AddCheck(form_.HurryCheck);
  testList_ = new QComboBox(this);
  testList_->setEditable(true);
  // Typing goes straight into the form's text, without Run. The test is needed because Refresh
  // sets the edit text too, which emits this same signal.
  connect(testList_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!refreshing_) form_.TestList.Text = FromQt(text);
  });
  // The form counts these labels from 1, the array from 0, hence k + 1 here and in Refresh. They
  // stay out of labels_, so LabelOf doesn't find them.
  for (int k = 0; k < 6; ++k) {
    playerLabels_[k] = new ClickLabel(this);
    connect(playerLabels_[k], &ClickLabel::Clicked, this, [this, k] { Run([this, k] { form_.PlayerLabel_Click(k + 1); }); });
  }
  // These count from 0 on both sides, so the index goes over unchanged.
  for (int k = 0; k < 9; ++k) {
    defLabels_[k] = new ClickLabel(this);
    connect(defLabels_[k], &ClickLabel::Clicked, this, [this, k] { Run([this, k] { form_.DefLabel_Click(k); }); });
  }
  // Counted from 1 in the form again: options_[0] stands for OffOption[1] and options_[15] for
  // OffOption[16].
  for (int k = 0; k < 16; ++k) {
    options_[k] = new ClickLabel(this);
    connect(options_[k], &ClickLabel::Clicked, this, [this, k] { Run([this, k] { form_.OffOption_Click(k + 1); }); });
  }
  for (int k = 1; k <= 3; ++k) {
    AddLabel(form_.RbWideCheck[k], [this, k] { form_.RbWideCheck_Click(k); });
    AddLabel(form_.TeWideCheck[k], [this, k] { form_.TeWideCheck_Click(k); });
  }
  for (int k = 1; k <= 5; ++k)
    AddLabel(form_.ExtraPassBlockerLabel[k], [this, k] { form_.ExtraPassBlockerLabel_Click(k); });
  specialFormations_ = new QComboBox(this);
  specialFormations_->setObjectName(QStringLiteral("SpecialFormationsList"));
  connect(specialFormations_, &QComboBox::activated, this,
          [this](int row) { Run([this, row] { form_.Select(form_.SpecialFormationsList, row); }); });
  for (int k = 1; k <= 3; ++k) AddLabel(form_.ShowCoverLabel[k], [this, k] { form_.ShowCoverLabel_Click(k); });
  for (int k = 1; k <= 2; ++k) AddLabel(form_.CoverSpreadLabel[k], [this, k] { form_.CoverSpreadLabel_Click(k); });
  for (int k = 1; k <= 4; ++k) AddLabel(form_.DefLinePlayLabel[k], [this, k] { form_.DefLinePlayLabel_Click(k); });
  for (int k = 0; k <= 2; ++k) AddLabel(form_.StyleLabel[k], [this, k] { form_.StyleLabel_Click(k); });
  AddLabel(form_.SwapCommand, [this] { form_.SwapCommand_Click(); });
  AddLabel(form_.MatchCommandLabel, [this] { form_.MatchCommandLabel_Click(); });
  // Plain labels that take no clicks; Refresh draws them from captionLabels_.
  for (Control* c : {&form_.ShowCoverageCaption, &form_.SpreadCaption, &form_.LineCaption, &form_.KeyedCaption,
                     &form_.DoubledCaption})
    captionLabels_.emplace_back(new QLabel(this), c);
  AddList(form_.KeyList)->setObjectName(QStringLiteral("KeyList"));
  doubleList_ = new QListWidget(this);
  doubleList_->setObjectName(QStringLiteral("DoubleList"));
  doubleList_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Listens for item clicks and not for row changes, since a second click on the current row must
  // also reach the form to toggle it back.
  connect(doubleList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (refreshing_) return;
    const int row = doubleList_->row(item);
    Run([this, row] { form_.ToggleDoubleRow(row); });
  });
  for (int k = 1; k <= 2; ++k) AddLabel(form_.BlitzOptionLabel[k], [this, k] { form_.BlitzOptionLabel_Click(k); });
  AddLabel(form_.RunSupportCheck, [this] { form_.RunSupportCheck_Click(); });
  // Clicking it runs an empty action; going through AddLabel still has it drawn with the rest and
  // found by LabelOf.
  AddLabel(form_.CoverLabel, [] {});
  for (int k = 0; k <= 3; ++k) AddLabel(form_.CoverDeepLabel[k], [this, k] { form_.CoverDeepLabel_Click(k); });
  AddList(form_.CoverList)->setObjectName(QStringLiteral("CoverList"));
  captionLabels_.emplace_back(new QLabel(this), &form_.QbSpyCaption);
  blitzList_ = new QListWidget(this);
  blitzList_->setObjectName(QStringLiteral("BlitzList"));
  blitzList_->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(blitzList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (refreshing_) return;
    const int row = blitzList_->row(item);
    Run([this, row] { form_.BlitzList_Click(row); });
  });
  spyList_ = new QComboBox(this);
  spyList_->setObjectName(QStringLiteral("QBspyList"));
  connect(spyList_, &QComboBox::activated, this,
          [this](int row) { Run([this, row] { form_.Select(form_.QBspyList, row); }); });
  label14_ = new QLabel(this);
  label16_ = new QLabel(this);
  label25_ = new QLabel(this);
  runList_ = new QListWidget(this);
  runList_->setObjectName(QStringLiteral("RunList"));
  passList_ = new QListWidget(this);
  passList_->setObjectName(QStringLiteral("PassList"));
  // A single click isn't reported to the form. On a double click the row is stored in ListIndex
  // first, because RunList_DblClick takes no row.
  connect(runList_, &QListWidget::itemDoubleClicked, this, [this] {
    const int row = runList_->currentRow();
    Run([this, row] {
      form_.RunList.ListIndex = row;
      form_.RunList_DblClick();
    });
  });
  connect(passList_, &QListWidget::itemDoubleClicked, this, [this] {
    const int row = passList_->currentRow();
    Run([this, row] {
      form_.PassList.ListIndex = row;
      form_.PassList_DblClick();
    });
  });
  exit_ = new QPushButton(this);
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.ExitCommand_Click(); }); });
  // Has to come before Refresh, which also goes through the panel's widgets.
  MakeMatchupPanel();
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// The controls are children of the panel's frame, so they move and hide with it, and their
// positions count from its corner.
void PlayBoardDialog::MakeMatchupPanel() {
  matchup_ = new QFrame(this);
  matchup_->setObjectName(QStringLiteral("MatchupPicture"));
  matchup_->setFrameShape(QFrame::Box);
  for (Control* c : {&form_.ManCoverageMatchUpPreferencesLabel, &form_.MatchupDescriptionLabel, &form_.ZoneDbLabel,
                     &form_.FreeSafetyLabel})
    matchupLabels_.emplace_back(new QLabel(matchup_), c);
  // Each k makes one line of the panel: for k = 3, labels 3 and 13, and the form's preference and
  // depth lists 3, held here at index 2.
  for (int k = 1; k <= 5; ++k) {
    matchupLabels_.emplace_back(new QLabel(matchup_), &form_.MatchUpLabel[k]);
    matchupLabels_.emplace_back(new QLabel(matchup_), &form_.MatchUpLabel[k + 10]);
    prefs_[k - 1] = new QComboBox(matchup_);
    depths_[k - 1] = new QComboBox(matchup_);
    connect(prefs_[k - 1], &QComboBox::activated, this,
            [this, k](int row) { Run([this, k, row] { form_.Select(form_.CoverPrefList[k], row); }); });
    connect(depths_[k - 1], &QComboBox::activated, this,
            [this, k](int row) { Run([this, k, row] { form_.Select(form_.CustomDepthList[k], row); }); });
  }
  // Compares addresses, not texts: only these two labels may break over several lines.
  for (auto& [label, c] : matchupLabels_) label->setWordWrap(c == &form_.MatchupDescriptionLabel || c == &form_.ZoneDbLabel);
  freeSafety_ = new QComboBox(matchup_);
  connect(freeSafety_, &QComboBox::activated, this,
          [this](int row) { Run([this, row] { form_.Select(form_.FreeSafetySlotList, row); }); });
  rotate_ = new QCheckBox(matchup_);
  connect(rotate_, &QCheckBox::clicked, this, [this](bool checked) {
    if (!refreshing_) Run([this, checked] { form_.SetCheck(form_.RotateCoverageCheck, checked); });
  });
  reset_ = new QPushButton(matchup_);
  connect(reset_, &QPushButton::clicked, this, [this] { Run([this] { form_.ResetCoverCommand_Click(); }); });
  hide_ = new QPushButton(matchup_);
  connect(hide_, &QPushButton::clicked, this, [this] { Run([this] { form_.HideMatchupsCommand_Click(); }); });
}

// The panel's controls stand in its own twips, at the board's scale.
void PlayBoardDialog::RefreshMatchupPanel(const TwipScale& scale, double factor) {
  PlaceFrame(matchup_, form_.MatchupPicture, scale);
  matchup_->setVisible(form_.MatchupPicture.Visible);
  // While the panel is hidden its controls keep their old contents; they are brought up to date by
  // the next refresh that shows it.
  if (!form_.MatchupPicture.Visible) return;
  // Labels that Refresh creates after the panel would otherwise stand over it.
  matchup_->raise();
  for (auto& [label, c] : matchupLabels_) ApplyLabel(label, Scaled(*c, factor), scale);
  for (int k = 1; k <= 5; ++k) {
    ApplyCombo(prefs_[k - 1], form_.CoverPrefList[k], scale, factor);
    ApplyCombo(depths_[k - 1], form_.CustomDepthList[k], scale, factor);
  }
  ApplyCombo(freeSafety_, form_.FreeSafetySlotList, scale, factor);
  ApplyButton(rotate_, Scaled(form_.RotateCoverageCheck, factor), scale);
  rotate_->setChecked(form_.RotateCoverageCheck.Value);
  rotate_->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
  ApplyButton(reset_, Scaled(form_.ResetCoverCommand, factor), scale);
  ApplyButton(hide_, Scaled(form_.HideMatchupsCommand, factor), scale);
}

// QDialog also sends the Escape key here. Since the base method isn't called, the dialog doesn't
// close by itself; it ends when Refresh finds the form no longer visible.
void PlayBoardDialog::reject() {
  // The close box: the board beeps and stays.
  Run([this] { form_.Form_QueryUnload(); });
}

// Copies the whole form to the widgets and can run any number of times. It also closes the dialog
// when the form has cleared Visible.
void PlayBoardDialog::Refresh() {
  refreshing_ = true;
  const double f = form_.FormHeightFactor;
  // Width and height have separate factors, so the board can stretch unevenly; the fonts follow
  // the height alone.
  const TwipScale scale{form_.FormWidthFactor / kTwipsPerPixel, form_.FormHeightFactor / kTwipsPerPixel};
  setWindowTitle(ToQt(form_.Caption));
  PlaceFrame(offenceFrame_, form_.OffenseFrame, scale);
  PlaceFrame(defenceFrame_, form_.DefenseFrame, scale);
  PlaceFrame(situationFrame_, form_.GameSituationPicture, scale);
  // Divides a copy of the tab control into a strip 345 twips high and the body below it: Top 1000
  // and Height 5000 give a strip at 1000 and a body at 1345, 4655 high. The form's own control
  // isn't changed.
  Control body = form_.SSTab1;
  body.Top += 345;
  body.Height -= 345;
  body.BackColor = Rgb(192, 192, 192);
  PlaceFrame(tabBody_, body, scale);
  Control bar = form_.SSTab1;
  bar.Height = 345;
  tabs_->setGeometry(scale.Rect(bar));
  tabs_->setFont(ControlFont(Scaled(bar, f)));
  if (tabs_->currentIndex() != form_.SSTab1Tab) tabs_->setCurrentIndex(form_.SSTab1Tab);
  for (auto [group, c] : {std::pair{clockFrame_, &form_.ClockFrame}, std::pair{coverageFrame_, &form_.CoverageFrame},
                         std::pair{blitzFrame_, &form_.BlitzFrame}}) {
    ApplyControl(group, Scaled(*c, f), scale);
    group->setTitle(ToQt(c->Caption));
    group->setStyleSheet(QStringLiteral("QGroupBox { color: white; }"));
  }
  ApplyCombo(offenceTeams_, form_.TeamListOffense, scale, f);
  ApplyCombo(defenceTeams_, form_.TeamListDefense, scale, f);
  ApplyCombo(specialFormations_, form_.SpecialFormationsList, scale, f);
  for (auto& [widget, c] : labels_) ApplyLabel(widget, Scaled(*c, f), scale);
  for (auto& [widget, c] : captionLabels_) ApplyLabel(widget, Scaled(*c, f), scale);
  ApplyList(doubleList_, form_.DoubleList, scale);
  // ApplyList was given the unscaled list, so the font at the board's scale is set after it.
  doubleList_->setFont(ControlFont(Scaled(form_.DoubleList, f)));
  // The form decides which rows are marked, overriding what the click itself selected in the
  // widget. Setting a selection doesn't emit itemClicked, so nothing returns to the form.
  for (int row = 0; row < doubleList_->count(); ++row) doubleList_->item(row)->setSelected(form_.DoubleList.IsSelected(row));
  ApplyList(blitzList_, form_.BlitzList, scale);
  blitzList_->setFont(ControlFont(Scaled(form_.BlitzList, f)));
  for (int row = 0; row < blitzList_->count(); ++row) blitzList_->item(row)->setSelected(form_.BlitzList.IsSelected(row));
  ApplyCombo(spyList_, form_.QBspyList, scale, f);
  ApplyControl(testList_, Scaled(form_.TestList, f), scale);
  // The items are loaded once, while the box is empty. The text comes afterwards because adding
  // the first item can change it.
  if (testList_->count() == 0)
    for (const std::string& item : form_.TestList.Items) testList_->addItem(ToQt(item));
  // Setting equal text again would move the cursor while the user types in the middle of it.
  if (testList_->currentText() != ToQt(form_.TestList.Text)) testList_->setEditText(ToQt(form_.TestList.Text));
  for (auto& [widget, list] : lists_) {
    ApplyList(widget, *list, scale);
    widget->setFont(ControlFont(Scaled(*list, f)));
  }
  for (auto& [widget, box] : checks_) {
    ApplyButton(widget, Scaled(*box, f), scale);
    widget->setChecked(box->Value);
    widget->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
  }
  while (captions_.size() < form_.SituationCaptions.size()) captions_.push_back(new QLabel(this));
  for (std::size_t k = 0; k < captions_.size(); ++k) ApplyLabel(captions_[k], Scaled(form_.SituationCaptions[k], f), scale);
  for (int k = 0; k < 6; ++k) ApplyLabel(playerLabels_[k], Scaled(form_.PlayerLabel[k + 1], f), scale);
  for (int k = 0; k < 9; ++k) ApplyLabel(defLabels_[k], Scaled(form_.DefLabel[k], f), scale);
  PlaceFrame(optionsFrame_, form_.OffenseOptionsFrame, scale);
  for (int k = 0; k < 16; ++k) ApplyLabel(options_[k], Scaled(form_.OffOption[k + 1], f), scale);
  for (auto [label, c] : {std::pair{label14_, &form_.Label14}, std::pair{label16_, &form_.Label16}}) {
    ApplyLabel(label, c->Caption.empty() ? *c : *c, scale);
    // Follows ApplyLabel so that the fixed-width font is the one that remains.
    label->setFont(Fixed(c->FontSize * f));
  }
  ApplyLabel(label25_, Scaled(form_.Label25, f), scale);
  for (auto [widget, list] : {std::pair{runList_, &form_.RunList}, std::pair{passList_, &form_.PassList}}) {
    ApplyList(widget, *list, scale);
    widget->setFont(Fixed(list->FontSize * f));
  }
  ApplyButton(exit_, Scaled(form_.ExitCommand, f), scale);
  // Runs after the situation captions have been made, so that the panel is raised over them.
  RefreshMatchupPanel(scale, f);
  refreshing_ = false;
  // A form method ends the dialog by clearing Visible, and it closes here, after the flag is
  // reset.
  if (!form_.Visible) accept();
}

}  // namespace tf
