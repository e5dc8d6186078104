// The defensive play-calling panel's skin: widgets bound to the panel's form model.

#include "ui/game/DefensePanelWidget.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"

namespace tf {
namespace {

// Fifteen twips make a pixel, and fractions are cut: 1000 twips give 66 pixels. Width and height
// are at least 1. The result is relative to the widget's parent, so a control in a frame carries
// frame coordinates.
QRect DpRect(const Control& c) {
  return QRect(static_cast<int>(c.Left / 15), static_cast<int>(c.Top / 15), std::max(1, static_cast<int>(c.Width / 15)),
               std::max(1, static_cast<int>(c.Height / 15)));
}

QFont DpFont(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  // Points at 96 pixels to the inch, cut to a whole number and never below 6: 8 points give 10
  // pixels, 4 points would give 5 and are raised to 6.
  font.setPixelSize(std::max(6, static_cast<int>(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

// The size rule of DpFont in a fixed-width face. SyncList uses it, so the list boxes have
// characters of equal width while captions and buttons do not.
QFont DpFixedFont(double points) {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setPixelSize(std::max(6, static_cast<int>(points * 96.0 / 72.0)));
  return font;
}

void DpColours(QWidget* widget, const Control& c) {
  // The fallback is the same grey the constructor gives the panel's background, so a control
  // without its own colour blends in.
  const long back = c.BackColor == kNoColor ? Rgb(214, 214, 206) : c.BackColor;
  // The rule names no widget class, so Qt would pass it down to child widgets as well. The group
  // boxes are therefore placed with colours off.
  widget->setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid #808080;")
                            .arg(ToColor(back).name(), ToColor(c.ForeColor).name()));
}

// A caption wider than its label runs on over as many lines as it needs, word by word, as a
// label's caption does (a button draws one line and cuts the rest).
QString DpWrapped(const QString& text, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  if (metrics.horizontalAdvance(text) <= width) return text;
  QString wrapped;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // The test for an empty line lets a single word wider than the label stand on a line of its
    // own instead of putting a blank line before it. With words of 30, 20 and 25 pixels, a space
    // of 5 and a width of 60, the first two make 55 and stay together; the third would make 85 and
    // starts a new line.
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      wrapped += line + QLatin1Char('\n');
      line = word;
    } else {
      line = longer;
    }
  }
  // The loop writes a line out only when the next word overflows it, so the last line is still
  // pending here.
  return wrapped + line;
}

void DpPlaceText(QWidget* widget, const Control& c, const QString& text, bool colours) {
  // Geometry and font are set before the text because the wrapping of a button's caption is
  // measured with the width and font the button has by then.
  widget->setGeometry(DpRect(c));
  widget->setVisible(c.Visible);
  widget->setEnabled(c.Enabled);
  widget->setFont(DpFont(c.FontSize, c.FontBold));
  widget->setToolTip(ToQt(c.ToolTip));
  if (colours) DpColours(widget, c);
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // Wraps 4 pixels short of the full width to keep the text off the border. A QPushButton does
    // not wrap by itself, so the line breaks have to be in its text.
    button->setText(DpWrapped(text, button->font(), button->width() - 4));
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
  if (auto* box = qobject_cast<QGroupBox*>(widget)) box->setTitle(text);
}

// A control shown with its own caption.
void DpPlace(QWidget* widget, const Control& c, bool colours = true) { DpPlaceText(widget, c, ToQt(c.Caption), colours); }

// A caption label that keeps its design width while its font grows with the window ("Line",
// "Run Support", "QB Spy"): on a large screen the caption no longer fits and would
// wrap into a second line its height cuts off. It shows on one line, widened to its text from
// the edge it is placed by (the left, or the right for a label placed by its right edge) and
// made as tall as a line of its font, keeping its bottom.
void DpPlaceCaption(QLabel* label, const Control& c, bool byRightEdge) {
  // Places the label at its design size first: the measuring below needs the font and text this
  // call sets.
  DpPlace(label, c, false);
  label->setWordWrap(false);
  const QFontMetrics metrics(label->font());
  QRect r = label->geometry();
  const int needed = metrics.horizontalAdvance(label->text()) + 2;
  if (needed > r.width()) {
    // QRect::right() is left plus width minus 1, hence the + 1. A label at left 100 and 40 wide
    // has its right at 139; if the text needs 60, left becomes 80 and the right edge stays at 139.
    if (byRightEdge) r.setLeft(r.right() + 1 - needed);
    else r.setWidth(needed);
  }
  // Moving the top leaves the bottom where it is. A label from 200 to 211 with a font 16 pixels
  // high gets its top at 196.
  if (metrics.height() > r.height()) r.setTop(r.bottom() + 1 - metrics.height());
  label->setGeometry(r);
}

// A drop-down list: its place, its items (filled once) and its choice.
void DpCombo(QComboBox* combo, const ListControl& c) {
  combo->setGeometry(DpRect(c));
  // Suits lists whose entries stay the same for the life of the panel. Combos whose entries may
  // change are cleared and refilled in Sync instead.
  if (combo->count() == 0) {
    for (const std::string& item : c.Items) combo->addItem(ToQt(item));
  }
  // Setting the index from code does not emit activated, the signal the constructor connects, so
  // showing the model's choice does not call the model again. An index of -1 shows no choice.
  combo->setCurrentIndex(c.ListIndex);
}

}  // namespace

// Makes a flat button that acts as a clickable label. The parent fixes which frame its coordinates
// are read in. The click action is copied into the connection, so the caller may pass a temporary,
// and it is executed through run_ like the other model calls. Without a focus policy the button
// leaves the keyboard focus where it was.
QPushButton* DefensePanelWidget::Choice(QWidget* parent, const std::function<void()>& click) {
  auto* button = new QPushButton(parent);
  button->setFlat(true);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, this, [this, click] { run_(click); });
  return button;
}

// A plain caption with word wrap on; DpPlaceCaption turns the wrap off again for the captions it
// widens.
QLabel* DefensePanelWidget::Text(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  return label;
}

// Creates the widgets once and connects them; places, texts and visibility come from Sync. The
// panel model is held by reference and must outlive the widget. Model procedures are not called
// directly but handed to run_, so the owner can wrap each call.
DefensePanelWidget::DefensePanelWidget(DefensePanel& panel, std::function<void(const std::function<void()>&)> run,
                                       QWidget* parent)
    : QWidget(parent), panel_(panel), run_(std::move(run)) {
  setAutoFillBackground(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, QColor(214, 214, 206));
  setPalette(back);
  DefensePanel& p = panel_;
  // Here p names the model object itself, so the connections may go on using it after the
  // constructor has returned. The index is captured by value because the loop changes it.
  for (int i = 0; i <= 8; ++i) calls_[i] = Choice(this, [&p, i] { p.DefLabel_Click(i); });
  formations_ = new QListWidget(this);
  connect(formations_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row is worked out before run_ is entered: a refill in SyncList deletes the items, while
    // a number stays usable.
    const int row = formations_->row(item);
    run_([this, row] { panel_.DefensePlatoonList_Click(row); });
  });
  quick_ = new QComboBox(this);
  // activated fires when the user picks an entry, also when it is the same one again, and not when
  // Sync changes the index.
  connect(quick_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    run_([this, row] { panel_.QuickDefenseList_Click(row); });
  });
  teamLabel_ = Text(this);
  downDistance_ = Text(this);
  // The information bar opens the information tab's scouting page.
  auto* infoBar = new ClickLabel(this);
  infoBar->setWordWrap(true);
  connect(infoBar, &ClickLabel::Clicked, this, [this] {
    // The callback may be unset, and a click then does nothing. It is called directly and not
    // through run_, unlike the model's procedures.
    if (InfoBarClicked) InfoBarClicked();
  });
  infoBar_ = infoBar;
  fgLabel_ = Text(this);
  audibleLabel_ = Text(this);
  notRunning_ = Choice(this, [&p] { p.OffenseNotRunningPlayLabel_Click(); });
  misMatch_ = Choice(this, [&p] { p.MisMatchLabel_Click(); });
  clockLabel_ = Text(this);
  cpu_ = new QPushButton(this);
  connect(cpu_, &QPushButton::clicked, this, [this] { run_([this] { panel_.DefenseComputerCommand_Click(); }); });
  timeout_ = new QPushButton(this);
  lineups_ = new QPushButton(this);
  connect(lineups_, &QPushButton::clicked, this, [this] { run_([this] { panel_.DefenseLineupCommand_Click(); }); });

  // The coverage controls are children of this frame, so Sync can give them the model's
  // frame-relative positions, and hiding the frame hides them too. The blitz and keyed frames work
  // the same way.
  coverageFrame_ = new QGroupBox(this);
  coverage_ = new QListWidget(coverageFrame_);
  connect(coverage_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = coverage_->row(item);
    run_([this, row] { panel_.CoverageList_Click(row); });
  });
  matchCommand_ = Choice(coverageFrame_, [&p] { p.MatchCommandLabel_Click(); });
  spread_ = Text(coverageFrame_);
  for (int i = 1; i <= 2; ++i) spreads_[i] = Choice(coverageFrame_, [&p, i] { p.CoverSpreadLabel_Click(i); });
  zoneDb_ = Text(coverageFrame_);
  for (int i = 0; i <= 3; ++i) deep_[i] = Choice(coverageFrame_, [&p, i] { p.CoverDeepLabel_Click(i); });
  showCoverage_ = Text(coverageFrame_);
  for (int i = 1; i <= 3; ++i) shows_[i] = Choice(coverageFrame_, [&p, i] { p.ShowCoverLabel_Click(i); });

  blitzFrame_ = new QGroupBox(this);
  blitz_ = new QListWidget(blitzFrame_);
  // Reacts to the press and not to the completed click, as the model's procedure is a mouse-down
  // handler.
  connect(blitz_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    // BlitzList_MouseDown counts rows from 1, so the top row is passed as 1. The other list
    // handlers pass the row from 0.
    const int row = blitz_->row(item) + 1;
    run_([this, row] { panel_.BlitzList_MouseDown(row); });
  });
  autoBlitz_ = new QPushButton(blitzFrame_);
  autoBlitz_->setCheckable(true);
  // The argument is the state after the click. The setChecked call in Sync does not emit clicked,
  // so it does not come back here.
  connect(autoBlitz_, &QPushButton::clicked, this, [this](bool on) {
    run_([this, on] { panel_.AutoBlitzCheck_Click(on); });
  });
  for (int i = 1; i <= 2; ++i) blitzOptions_[i] = Choice(blitzFrame_, [&p, i] { p.BlitzOptionLabel_Click(i); });

  keyedFrame_ = new QGroupBox(this);
  keyedLabel_ = Text(keyedFrame_);
  key_ = new QListWidget(keyedFrame_);
  connect(key_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = key_->row(item);
    run_([this, row] { panel_.KeyList_Click(row); });
  });
  runTypes_ = new QComboBox(keyedFrame_);
  connect(runTypes_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    run_([this, row] { panel_.KeyedOffenseList_Click(row); });
  });
  passTypes_ = new QComboBox(keyedFrame_);
  connect(passTypes_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    run_([this, row] { panel_.DoubledPassList_Click(row); });
  });
  doubled_ = new QListWidget(keyedFrame_);
  connect(doubled_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = doubled_->row(item);
    run_([this, row] {
      // The model holds the selection: the clicked row is flipped there before the click procedure
      // runs, so that procedure sees the new state. A first click on row 2 selects it and a second
      // one clears it.
      panel_.DoubledList.Select(row, !panel_.DoubledList.IsSelected(row));
      panel_.DoubledList_Click(row);
    });
  });
  doubledLabel_ = Text(keyedFrame_);
  lineLabel_ = Text(keyedFrame_);
  for (int i = 1; i <= 4; ++i) lines_[i] = Choice(keyedFrame_, [&p, i] { p.DefLinePlayLabel_Click(i); });
  // Element 0 is built like the choices but its click has no effect on the model. The real choices
  // are 1 and 2, and Sync colours only those.
  styles_[0] = Choice(keyedFrame_, [] {});
  for (int i = 1; i <= 2; ++i) styles_[i] = Choice(keyedFrame_, [&p, i] { p.StyleLabel_Click(i); });
  swapLabel_ = Text(keyedFrame_);
  for (int i = 0; i <= 2; ++i) swaps_[i] = Choice(keyedFrame_, [&p, i] { p.SwapLabel_Click(i); });
  runSupportLabel_ = Text(keyedFrame_);
  runSupport_ = Choice(keyedFrame_, [&p] { p.RunSupportCheck_Click(); });
  spy_ = new QComboBox(keyedFrame_);
  connect(spy_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    run_([this, row] { panel_.QBspyList_Click(row); });
  });
  spyLabel_ = Text(keyedFrame_);

  // A sibling of this widget and not a child, because it lies above the panel and Qt clips
  // children to their parent's area. It follows that its visibility and stacking have to be
  // handled separately in Sync.
  matchup_ = new QWidget(parent);
  matchup_->setAutoFillBackground(true);
  matchup_->setPalette(back);
  matchTitle_ = Text(matchup_);
  // The labels use two runs of numbers, 1 to 5 and 11 to 15. Elements 6 to 10 get no widget, so
  // the loop in Sync must go through the same numbers.
  for (int k : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) matchLabels_[k] = Text(matchup_);
  for (int k = 1; k <= 5; ++k) {
    prefs_[k] = new QComboBox(matchup_);
    connect(prefs_[k], qOverload<int>(&QComboBox::activated), this, [this, k](int row) {
      run_([this, k, row] { panel_.CoverPrefList_Click(k, row); });
    });
    depths_[k] = new QComboBox(matchup_);
    connect(depths_[k], qOverload<int>(&QComboBox::activated), this, [this, k](int row) {
      run_([this, k, row] { panel_.CustomDepthList_Click(k, row); });
    });
  }
  hide_ = new QPushButton(matchup_);
  connect(hide_, &QPushButton::clicked, this, [this] { run_([this] { panel_.HideMatchupsCommand_Click(); }); });
  reset_ = new QPushButton(matchup_);
  connect(reset_, &QPushButton::clicked, this, [this] { run_([this] { panel_.ResetCoverCommand_Click(); }); });
  description_ = Text(matchup_);
  zoneDbs_ = Text(matchup_);
  freeSafetyLabel_ = Text(matchup_);
  freeSafety_ = new QComboBox(matchup_);
  connect(freeSafety_, qOverload<int>(&QComboBox::activated), this,
          [this](int row) { run_([this, row] { panel_.FreeSafetySlotList_Click(row); }); });
  cbMatchLabel_ = Text(matchup_);
  cbMatch_ = new QComboBox(matchup_);
  // Gives the combo a name by which findChild can reach it from outside the class.
  cbMatch_->setObjectName(QStringLiteral("CbMatchList"));
  connect(cbMatch_, qOverload<int>(&QComboBox::activated), this,
          [this](int row) { run_([this, row] { panel_.CbMatchList_Click(row); }); });
  // Stays hidden until Sync finds both the match-up picture and the defence frame visible.
  matchup_->hide();
}

// Brings one list box in line with its model: place, state, font, rows, background and current
// row. Selection marks beyond the current row are left to the caller.
void DefensePanelWidget::SyncList(QListWidget* list, const ListControl& c) {
  list->setGeometry(DpRect(c));
  list->setVisible(c.Visible);
  list->setEnabled(c.Enabled);
  list->setFont(DpFixedFont(c.FontSize));
  list->setToolTip(ToQt(c.ToolTip));
  if (list->count() != static_cast<int>(c.Items.size())) {
    list->clear();
    for (const std::string& item : c.Items) list->addItem(ToQt(item));
  } else {
    // With an equal number of rows the texts are rewritten in place, so the items survive and the
    // list is not emptied and rebuilt on every update.
    for (int i = 0; i < list->count(); ++i) list->item(i)->setText(ToQt(c.Items[static_cast<std::size_t>(i)]));
  }
  QPalette colours = list->palette();
  // The colour goes in through the palette's Base role, the one item views paint their background
  // with. A list without a colour of its own is white.
  colours.setColor(QPalette::Base, ToColor(c.BackColor == kNoColor ? kWhite : c.BackColor));
  list->setPalette(colours);
  list->setCurrentRow(c.ListIndex);
}

void DefensePanelWidget::Sync() {
  // Stops a nested call, should one of the updates below lead back here. The flag is cleared at
  // the very end, so a return added in between would block every later Sync.
  if (syncing_) return;
  syncing_ = true;
  const DefensePanel& p = panel_;
  setGeometry(DpRect(p.DefenseFrame));
  setVisible(p.DefenseFrame.Visible);
  for (int i = 0; i <= 8; ++i) DpPlace(calls_[i], p.DefLabel[i]);
  SyncList(formations_, p.DefensePlatoonList);
  quick_->setGeometry(DpRect(p.QuickDefenseList));
  quick_->setVisible(p.QuickDefenseList.Visible);
  quick_->setEnabled(p.QuickDefenseList.Enabled);
  quick_->clear();
  for (const std::string& item : p.QuickDefenseList.Items) quick_->addItem(ToQt(item));
  // Adding to an empty combo can select its first entry, so the reset to -1 follows the fill. With
  // no entry chosen the placeholder is shown, which here carries the model's Text; the combo thus
  // works as a menu that never keeps a choice.
  quick_->setCurrentIndex(-1);
  quick_->setPlaceholderText(ToQt(p.QuickDefenseList.Text));
  DpPlace(teamLabel_, p.DefPlayCallTeamLabel);
  DpPlace(downDistance_, p.DefenseDownAndDistanceLabel, false);
  DpPlace(infoBar_, p.DefenseInfoBar);
  DpPlace(fgLabel_, p.DefenseFGlabel, false);
  DpPlace(audibleLabel_, p.AudibleChanceLabel, false);
  DpPlace(notRunning_, p.OffenseNotRunningPlayLabel);
  DpPlace(misMatch_, p.MisMatchLabel);
  DpPlace(clockLabel_, p.DefenseClockRunningLabel);
  DpPlace(cpu_, p.DefenseComputerCommand, false);
  DpPlace(timeout_, p.DefenseTimeoutCommand, false);
  DpPlace(lineups_, p.DefenseLineupCommand, false);

  DpPlace(coverageFrame_, p.CoverageFrame, false);
  SyncList(coverage_, p.CoverageList);
  DpPlace(matchCommand_, p.MatchCommandLabel);
  DpPlace(spread_, p.SpreadLabel, false);
  for (int i = 1; i <= 2; ++i) DpPlace(spreads_[i], p.CoverSpreadLabel[i]);
  DpPlace(zoneDb_, p.ZoneDBCoverLabel, false);
  for (int i = 0; i <= 3; ++i) DpPlace(deep_[i], p.CoverDeepLabel[i]);
  DpPlace(showCoverage_, p.ShowCoverageLabel, false);
  for (int i = 1; i <= 3; ++i) DpPlace(shows_[i], p.ShowCoverLabel[i]);

  DpPlace(blitzFrame_, p.BlitzFrame, false);
  SyncList(blitz_, p.BlitzList);
  // Done after SyncList, because setting the current row there also changes the selection. Rows
  // are counted from 0 here, unlike in the mouse-down handler.
  for (int r = 0; r < blitz_->count(); ++r) blitz_->item(r)->setSelected(p.BlitzList.IsSelected(r));
  DpPlace(autoBlitz_, p.AutoBlitzCheck, false);
  autoBlitz_->setChecked(p.AutoBlitzChecked);
  for (int i = 1; i <= 2; ++i) DpPlace(blitzOptions_[i], p.BlitzOptionLabel[i]);

  // The frame is given an empty title in place of its model caption.
  DpPlaceText(keyedFrame_, p.KeyedDoubledFrame, QString(), false);
  DpPlace(keyedLabel_, p.KeyedRunnerLabel, false);
  SyncList(key_, p.KeyList);
  DpCombo(runTypes_, p.KeyedOffenseList);
  // DpCombo sets place, entries and index only, so font and placeholder are added here. The
  // placeholder shows while the model's ListIndex is -1.
  runTypes_->setFont(DpFont(p.KeyedOffenseList.FontSize, false));
  runTypes_->setPlaceholderText(ToQt(p.KeyedOffenseList.Text));
  DpCombo(passTypes_, p.DoubledPassList);
  passTypes_->setFont(DpFont(p.DoubledPassList.FontSize, false));
  passTypes_->setPlaceholderText(ToQt(p.DoubledPassList.Text));
  SyncList(doubled_, p.DoubledList);
  // Drops the current row first, so that the marks set next come from the model's selection alone.
  doubled_->setCurrentRow(-1);
  for (int r = 0; r < doubled_->count(); ++r) doubled_->item(r)->setSelected(p.DoubledList.IsSelected(r));
  DpPlace(doubledLabel_, p.DoubledLabel, false);
  DpPlaceCaption(lineLabel_, p.DefLineLabel, false);
  for (int i = 1; i <= 4; ++i) DpPlace(lines_[i], p.DefLinePlayLabel[i]);
  DpPlace(styles_[0], p.StyleLabel[0], false);
  for (int i = 1; i <= 2; ++i) DpPlace(styles_[i], p.StyleLabel[i]);
  DpPlace(swapLabel_, p.DEOLBSwapLabel, false);
  for (int i = 0; i <= 2; ++i) DpPlace(swaps_[i], p.SwapLabel[i]);
  DpPlaceCaption(runSupportLabel_, p.RunSupportLabel, false);
  DpPlace(runSupport_, p.RunSupportCheck);
  spy_->setGeometry(DpRect(p.QBspyList));
  spy_->setFont(DpFont(p.QBspyList.FontSize, false));
  spy_->setToolTip(ToQt(p.QBspyList.ToolTip));
  // Refilled at each update, so the entries may differ from one Sync to the next. The index is set
  // after the fill, since clear() loses it.
  spy_->clear();
  for (const std::string& item : p.QBspyList.Items) spy_->addItem(ToQt(item));
  spy_->setCurrentIndex(p.QBspyList.ListIndex);
  // This caption is anchored by its right edge, so extra width grows to the left.
  DpPlaceCaption(spyLabel_, p.QbSpyLabel, true);

  // The match-up panel lies centred above the play-calling panels.
  const QRect frame = DpRect(p.DefenseFrame);
  QRect box = DpRect(p.MatchupPicture);
  // Centres the box on the frame: with the frame at 100 and 800 wide, a box 500 wide starts at 100
  // + 400 - 250 = 250.
  box.moveLeft(frame.left() + frame.width() / 2 - box.width() / 2);
  // Leaves a gap of 7 pixels above the frame but does not go past the top of the parent: a frame
  // at 400 and a box 300 high give 93, while a frame at 200 would give -107 and is held at 0.
  box.moveTop(std::max(0, frame.top() - box.height() - 7));
  matchup_->setGeometry(box);
  // Hiding this widget does not hide its sibling, so the frame's own visibility has to be part of
  // the condition.
  matchup_->setVisible(p.MatchupPicture.Visible && p.DefenseFrame.Visible);
  DpPlace(matchTitle_, p.ManCoverageMatchUpPreferencesLabel,
          false);
  for (int k : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) {
    DpPlace(matchLabels_[k], p.MatchUpLabel[k]);
  }
  for (int k = 1; k <= 5; ++k) {
    DpCombo(prefs_[k], p.CoverPrefList[k]);
    DpCombo(depths_[k], p.CustomDepthList[k]);
  }
  DpPlace(hide_, p.HideMatchupsCommand, false);
  DpPlace(reset_, p.ResetCoverCommand, false);
  DpPlace(description_, p.MatchupDescriptionLabel, false);
  DpPlace(zoneDbs_, p.ZoneDbLabel, false);
  DpPlace(freeSafetyLabel_, p.FreeSafetyLabel, false);
  freeSafety_->setGeometry(DpRect(p.FreeSafetySlotList));
  freeSafety_->setVisible(p.FreeSafetySlotList.Visible);
  freeSafety_->setEnabled(p.FreeSafetySlotList.Enabled);
  freeSafety_->clear();
  for (const std::string& item : p.FreeSafetySlotList.Items) freeSafety_->addItem(ToQt(item));
  // The choice is found by its text and not by an index. findText returns -1 when no entry
  // matches, which leaves the combo without a choice.
  freeSafety_->setCurrentIndex(freeSafety_->findText(ToQt(p.FreeSafetySlotList.Text)));
  DpPlace(cbMatchLabel_, p.CbMatchLabel, false);
  cbMatch_->setGeometry(DpRect(p.CbMatchList));
  cbMatch_->setVisible(p.CbMatchList.Visible);
  cbMatch_->clear();
  for (const std::string& item : p.CbMatchList.Items) cbMatch_->addItem(ToQt(item));
  cbMatch_->setCurrentIndex(p.CbMatchList.ListIndex);
  if (isVisible()) raise();
  // Raised after the panel, so the match-up box stays on top where the two overlap, as they can
  // when its top is held at 0.
  if (matchup_->isVisible()) matchup_->raise();
  syncing_ = false;
}

}  // namespace tf
