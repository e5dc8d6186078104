/*
 * Builds four dialogs over form models: the end of a game, a film viewer, a list of films and a
 * list of saved games. Each constructor lays out its widgets, connects their signals to the
 * model's procedures through Run, and ends with Refresh, which copies the model's state into the
 * widgets. Refresh can itself set off widget signals, so the film viewer and the saved games raise
 * refreshing_ meanwhile to keep those from reaching the model. The forms are held by reference and
 * must outlive their dialogs; callbacks placed in a form are taken out again in the destructor.
 */
#include "ui/game/GameExitDialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/ListBinding.h"
#include "ui/season/DialogCommon.h"

namespace tf {
namespace {

// Colours are written blue, green, red from the high byte down: 0x808000 has blue and green at 128
// and no red, which is teal. By the same order 0x00FFFF further down is yellow.
constexpr long kTexture = 0x808000;  // the dialogs' teal background
constexpr long kPanel = 0xFFFFFF;

QFont Face(const char* family, int points, bool bold = false) {
  QFont f(DesktopFontFamily(std::string(family)));
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

// Only caption, enabled and visible come from the model; place and size are left to the Qt
// layouts, so a hidden button gives up its room.
void SetButton(QAbstractButton* b, const Control& c) {
  b->setText(ToQt(c.Caption));
  b->setEnabled(c.Enabled);
  b->setVisible(c.Visible);
}

void SetLabel(QLabel* label, const Control& c) {
  label->setText(ToQt(c.Caption));
  label->setVisible(c.Visible);
}

// Items go in before the row is chosen, because a row can only be selected once it exists. A
// ListIndex of -1 clears the selection. Both steps can emit currentRowChanged, which a dialog
// listening to that signal has to allow for.
void ShowItems(QListWidget* list, const ListControl& c) {
  FillListItems(list, c.Items);
  if (list->currentRow() != c.ListIndex) list->setCurrentRow(c.ListIndex);
}

}  // namespace

// ---- the game-over dialog ---------------------------------------------------------------

GameOverDialog::GameOverDialog(GameOverForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // The callback captures this dialog, so the destructor has to reset it before the form can be
  // used without the dialog.
  form_.Busy = [this](bool on) { hourglass_.Set(on); };
  setWindowTitle(ToQt(form_.Caption));
  auto* layout = new QVBoxLayout(this);
  auto* score = new QGridLayout;
  // Labels 0 and 1 fill the wide left column and 2 and 3 the narrow right one, with k % 2 as the
  // row: k = 3 lands in row 1, column 1, beside k = 1.
  for (int k = 0; k < 4; ++k) {
    labels_[static_cast<std::size_t>(k)] = new QLabel(this);
    QLabel* l = labels_[static_cast<std::size_t>(k)];
    l->setFont(Face("Arial", k < 2 ? 14 : 18, true));
    l->setMargin(4);
    ColourWidget(l, 0, kPanel);
    l->setMinimumWidth(k < 2 ? 220 : 60);
    l->setAlignment(k < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    score->addWidget(l, k % 2, k < 2 ? 0 : 1);
  }
  layout->addLayout(score);

  auto* middle = new QHBoxLayout;
  boxType_ = new QGroupBox(this);
  auto* types = new QVBoxLayout(boxType_);
  // Slots 1 to 3 are used so that k is also the model's option number. The shared parent boxType_
  // makes the radio buttons exclusive, with no button group needed.
  for (int k = 1; k <= 3; ++k) {
    options_[static_cast<std::size_t>(k)] = new QRadioButton(boxType_);
    types->addWidget(options_[static_cast<std::size_t>(k)]);
    connect(options_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { Run([this, k] { form_.BoxTypeOption_Click(k); }); });
  }
  middle->addWidget(boxType_);
  auto* views = new QVBoxLayout;
  box_ = new QPushButton(this);
  pbp_ = new QPushButton(this);
  both_ = new QPushButton(this);
  for (QPushButton* b : {box_, pbp_, both_}) views->addWidget(b);
  middle->addLayout(views);
  layout->addLayout(middle);

  email_ = new QGroupBox(this);
  auto* mail = new QVBoxLayout(email_);
  mailBox_ = new QPushButton(email_);
  statistician_ = new QPushButton(email_);
  mail->addWidget(mailBox_);
  mail->addWidget(statistician_);
  layout->addWidget(email_);
  exit_ = new QPushButton(this);
  layout->addWidget(exit_);

  connect(box_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(pbp_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command3_Click(); }); });
  connect(both_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command4_Click(); }); });
  connect(mailBox_, &QPushButton::clicked, this, [this] { Run([this] { form_.SendBoxScoreCommand_Click(); }); });
  connect(statistician_, &QPushButton::clicked, this, [this] { Run([this] { form_.StatisticianCommand_Click(); }); });
  connect(exit_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  PaintBackground(this, kTexture);
  for (QGroupBox* g : {boxType_, email_}) ColourWidget(g, kPanel, kTexture);
  Refresh();
}

// The form lives on after the dialog, and a Busy left set would call into a destroyed object.
GameOverDialog::~GameOverDialog() { form_.Busy = nullptr; }

void GameOverDialog::Refresh() {
  SetLabel(labels_[0], form_.Label1);
  SetLabel(labels_[1], form_.Label2);
  SetLabel(labels_[2], form_.Label3);
  SetLabel(labels_[3], form_.Label4);
  boxType_->setTitle(ToQt(form_.BoxTypeFrame.Caption));
  for (int k = 1; k <= 3; ++k) {
    QRadioButton* o = options_[static_cast<std::size_t>(k)];
    o->setText(ToQt(form_.BoxTypeOption[k].Caption));
    // setChecked does not emit clicked, so showing the model's selection does not run
    // BoxTypeOption_Click.
    o->setChecked(form_.BoxTypeSelected == k);
  }
  email_->setTitle(ToQt(form_.EmailFrame.Caption));
  // Disabling the group box disables both buttons inside it, whatever their own Enabled says;
  // SetButton's setting counts again once the box is enabled.
  email_->setEnabled(form_.EmailFrame.Enabled);
  SetButton(mailBox_, form_.SendBoxScoreCommand);
  SetButton(statistician_, form_.StatisticianCommand);
  SetButton(box_, form_.Command2);
  SetButton(pbp_, form_.Command3);
  SetButton(both_, form_.Command4);
  SetButton(exit_, form_.Command1);
}

// ---- the film viewer --------------------------------------------------------------------

GameFilmDialog::GameFilmDialog(GameFilmForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  auto* layout = new QVBoxLayout(this);
  auto* board = new QGridLayout;
  // Sides run from 1 to 2 as in the model, so the grid row is side - 1.
  for (int side = 1; side <= 2; ++side) {
    teams_[static_cast<std::size_t>(side)] = new QLabel(this);
    scores_[static_cast<std::size_t>(side)] = new QLabel(this);
    QLabel* t = teams_[static_cast<std::size_t>(side)];
    QLabel* s = scores_[static_cast<std::size_t>(side)];
    t->setFont(Face("Arial", 12, true));
    s->setFont(Face("Arial", 14, true));
    t->setMinimumWidth(200);
    s->setMinimumWidth(50);
    s->setAlignment(Qt::AlignCenter);
    ColourWidget(t, 0xFFFFFF, 0);
    ColourWidget(s, 0x00FFFF, 0);
    t->setMargin(3);
    board->addWidget(t, side - 1, 0);
    board->addWidget(s, side - 1, 1);
  }
  quarter_ = new QLabel(this);
  clock_ = new QLabel(this);
  down_ = new QLabel(this);
  ballOn_ = new QLabel(this);
  for (QLabel* l : {quarter_, clock_, down_, ballOn_}) {
    l->setFont(Face("Arial", 11, true));
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignCenter);
    l->setMargin(3);
    ColourWidget(l, 0x00FFFF, 0);
  }
  auto* quarterCaption = new QLabel("Qtr", this);
  auto* ballOnCaption = new QLabel("Ball On", this);
  for (QLabel* l : {quarterCaption, ballOnCaption}) {
    l->setFont(Face("Arial", 9, true));
    ColourWidget(l, kPanel, kTexture);
  }
  board->addWidget(quarterCaption, 0, 2);
  board->addWidget(quarter_, 0, 3);
  board->addWidget(clock_, 0, 4);
  board->addWidget(ballOnCaption, 1, 2);
  board->addWidget(ballOn_, 1, 3);
  board->addWidget(down_, 1, 4);
  layout->addLayout(board);
  offense_ = new QLabel(this);
  defense_ = new QLabel(this);
  for (QLabel* l : {offense_, defense_}) {
    l->setFont(Face("Courier New", 9));
    ColourWidget(l, 0, kPanel);
    l->setMargin(2);
    layout->addWidget(l);
  }
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setFont(Face("Courier New", 10));
  text_->setMinimumSize(520, 300);
  // Without wrapping, each printed line keeps to one row and columns set in the fixed face stay
  // aligned.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(text_);
  play_ = new QLabel(this);
  play_->setAlignment(Qt::AlignCenter);
  layout->addWidget(play_);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  // A click in the scroll bar's trough moves by one step, where Qt's default would be ten.
  scroll_->setPageStep(1);
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  pause_ = new QCheckBox(this);
  viewPrint_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  buttons->addWidget(pause_);
  buttons->addStretch();
  buttons->addWidget(viewPrint_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  // valueChanged also fires when Refresh sets the range or value; without the test, that would run
  // HScroll_Change in the middle of a refresh.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (refreshing_) return;
    Run([this, value] { form_.HScroll_Change(value); });
  });
  // The check box writes its state straight into the model as 1 or 0, since there is no procedure
  // to run for it. toggled, unlike clicked, is emitted by setChecked too, hence the test.
  connect(pause_, &QCheckBox::toggled, this, [this](bool on) {
    if (!refreshing_) form_.PauseCheckValue = on ? 1 : 0;
  });
  connect(viewPrint_, &QPushButton::clicked, this, [this] { Run([this] { form_.ViewPrintCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  // Each line is shown as it is printed, before the pause after it.
  form_.LinePrinted = [this] { Refresh(); };
  PaintBackground(this, kTexture);
  ColourWidget(play_, kPanel, kTexture);
  // White on the teal background, with the box itself left as the style draws it.
  pause_->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
  Refresh();
}

// LinePrinted captures this dialog, so it is cleared before the widgets it would refresh are gone.
GameFilmDialog::~GameFilmDialog() { form_.LinePrinted = nullptr; }

// Copies the whole model into the widgets and runs none of its procedures, so it can be called
// from LinePrinted while the model is still printing. The flag has to stay up until the last
// widget is set.
void GameFilmDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  for (int side = 1; side <= 2; ++side) {
    SetLabel(teams_[static_cast<std::size_t>(side)], form_.TeamLabel[side]);
    SetLabel(scores_[static_cast<std::size_t>(side)], form_.TeamScore[side]);
  }
  SetLabel(quarter_, form_.QuarterLabel);
  SetLabel(clock_, form_.ClockLabel);
  SetLabel(down_, form_.DownLabel);
  SetLabel(ballOn_, form_.BallOnLabel);
  SetLabel(offense_, form_.FinePrintOffenseLabel);
  SetLabel(defense_, form_.FinePrintDefenseLabel);
  SetLabel(play_, form_.PlayLabel);
  QString text;
  for (const std::string& line : form_.PrintedLines) text += ToQt(line) + "\n";
  // setPlainText throws away the scroll position and the selection, so the text is replaced only
  // when it differs. Both sides end in a line break: the lines "a" and "b" compare as "a\nb\n".
  if (text_->toPlainText() != text) text_->setPlainText(text);
  // The range comes before the value because setValue clamps to the range in force. If the bar
  // stands at 8 and the new maximum is 5, setRange alone moves it to 5 and emits valueChanged,
  // which refreshing_ holds back.
  scroll_->setRange(form_.HScrollMin, form_.HScrollMax);
  scroll_->setValue(form_.HScrollValue);
  pause_->setText(ToQt(form_.PauseCheck.Caption));
  pause_->setChecked(form_.PauseCheckValue == 1);
  SetButton(viewPrint_, form_.ViewPrintCommand);
  SetButton(cancel_, form_.Command1);
  refreshing_ = false;
}

// ---- the film list ----------------------------------------------------------------------

GameFilmListDialog::GameFilmListDialog(GameFilmListForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setWindowTitle(ToQt(form_.Caption));
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setFont(Face("Arial", 10, true));
  hint_ = new QLabel(this);
  files_ = new QListWidget(this);
  files_->setMinimumSize(460, 320);
  ok_ = new QPushButton(this);
  layout->addWidget(title_);
  layout->addWidget(files_);
  layout->addWidget(hint_);
  layout->addWidget(ok_);
  // The row is worked out at the moment of the click and captured as a number, so the procedure
  // does not depend on an item pointer that a refill of the list could destroy. itemClicked is not
  // emitted by setCurrentRow, so this dialog needs no refreshing_ flag.
  connect(files_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run([this, row = files_->row(item)] { form_.File1_Click(row); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  PaintBackground(this, kTexture);
  ColourWidget(title_, kPanel, kTexture);
  ColourWidget(hint_, kPanel, kTexture);
  Refresh();
}

void GameFilmListDialog::Refresh() {
  SetLabel(title_, form_.Label2);
  SetLabel(hint_, form_.Label1);
  ShowItems(files_, form_.File1);
  SetButton(ok_, form_.Command1);
}

// ---- the saved games --------------------------------------------------------------------

ResumeChoicesDialog::ResumeChoicesDialog(ResumeChoicesForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setWindowTitle(ToQt(form_.Caption));
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(this);
  label_->setFont(Face("Arial", 10, true));
  games_ = new QListWidget(this);
  games_->setMinimumSize(520, 300);
  // Mouse events in a list widget arrive at its viewport, so a filter on the list itself would not
  // see the presses.
  games_->viewport()->installEventFilter(this);
  auto* buttons = new QHBoxLayout;
  clear_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  buttons->addWidget(clear_);
  buttons->addWidget(cancel_);
  layout->addWidget(label_);
  layout->addWidget(games_);
  layout->addLayout(buttons);
  // Keeps the model's ListIndex on the selected row, whether the mouse or the keyboard moved it.
  // During Refresh the model is the source, and signals from the refill must not overwrite it.
  connect(games_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!refreshing_) form_.File1.ListIndex = row;
  });
  // No row is passed: the first press of the double click has already made the row current, and
  // the handler above has put it in ListIndex.
  connect(games_, &QListWidget::itemDoubleClicked, this, [this] { Run([this] { form_.File1_DblClick(); }); });
  connect(clear_, &QPushButton::clicked, this, [this] { Run([this] { form_.ClearCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  PaintBackground(this, kTexture);
  ColourWidget(label_, kPanel, kTexture);
  Refresh();
}

// Turns a right press in the list into the model's File1_MouseDown. Returning true keeps the press
// from the list, so it does not change the selection: with row 2 current, a right press over row 4
// still leaves ListIndex at 2. Other events go on to the base class.
bool ResumeChoicesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == games_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      Run([this] { form_.File1_MouseDown(2); });
      return true;
    }
  }
  return FormDialog::eventFilter(watched, event);
}

void ResumeChoicesDialog::Refresh() {
  // Raised before ShowItems, because a refill can change the current row. With ListIndex at 2, a
  // signal carrying -1 while the list is emptied would otherwise wipe the choice before it is
  // restored.
  refreshing_ = true;
  SetLabel(label_, form_.Label1);
  ShowItems(games_, form_.File1);
  SetButton(clear_, form_.ClearCommand);
  SetButton(cancel_, form_.CancelCommand);
  refreshing_ = false;
}

}  // namespace tf
