/*
 * Ties each in-game dialog to its form model, which holds all the lasting state. A constructor
 * makes bare child widgets and wires their clicks through Run to the form's handlers; Refresh
 * copies places, texts, colours and visibility from the form to the widgets. InstallDialogSkins
 * stores one function per dialog in the host, and each call builds a fresh dialog on the stack and
 * runs it modally. While it runs, the host's Closed and Reactivated callbacks point at that
 * dialog, so game logic can end or refresh it.
 */
#include "ui/game/InGameDialogSkins.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

const TwipScale kDialogPixels{};  // the dialogs' scale equals their size: 15 twips a pixel

QLabel* NewLabel(QWidget* parent, bool wrap = true) {
  auto* label = new QLabel(parent);
  label->setWordWrap(wrap);
  return label;
}

void ApplyCircle(ChoiceCircle* circle, const Control& c) {
  circle->setGeometry(kDialogPixels.Rect(c));
  circle->setVisible(c.Visible);
  circle->SetColour(c.BackColor);
}

}  // namespace

// A picture control: its file when it names one, else its caption on a dark box standing in
// for a picture the program does not have.
void ApplyDialogPicture(QLabel* label, const Control& c) {
  // The geometry has to be set first, for the picture below is scaled to the label's size.
  label->setGeometry(kDialogPixels.Rect(c));
  label->setVisible(c.Visible);
  label->setAlignment(Qt::AlignCenter);
  if (!c.Picture.empty()) {
    QPixmap picture(QString::fromStdString(c.Picture));
    label->setPixmap(picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    label->setStyleSheet(QString());
    return;
  }
  // A QLabel holds either a picture or a text, and setting one drops the other, so the caption has
  // to go in after the picture is cleared.
  label->setPixmap(QPixmap());
  label->setText(ToQt(c.Caption));
  label->setStyleSheet("QLabel { background: #303030; color: #f0f0f0; border: 1px solid #808080; font: bold 9pt; }");
}

// Refresh passes the colour each time, so an unchanged one ends here without a repaint. The
// starting value 0 is also what the first paint uses if no other colour came.
void ChoiceCircle::SetColour(long rgb) {
  if (rgb == colour_) return;
  colour_ = rgb;
  update();
}

void ChoiceCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(ToColor(colour_));
  // The inset keeps the smoothed outline inside the widget, where it would otherwise be clipped at
  // the edges.
  painter.drawEllipse(rect().adjusted(1, 1, -2, -2));
}

// --- The coin toss ---------------------------------------------------------------------------

CoinTossDialog::CoinTossDialog(CoinTossForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  label_ = NewLabel(this);
  logo_ = NewLabel(this);
  progress_ = NewLabel(this);
  weather_ = NewLabel(this);
  circle_ = new ChoiceCircle(this);
  receive_ = new QPushButton(this);
  kick_ = new QPushButton(this);
  defer_ = new QPushButton(this);
  continue_ = new QPushButton(this);
  // The window's own background only: a box opened over it (a question of its own, a refusal of
  // the opponent's choice) is one of its children and keeps the desktop's look.
  setStyleSheet("tf--CoinTossDialog { background: #1e3c1e; }");
  // The dialog is also the connection's context object, so Qt drops the connection with it and the
  // captured pointer is not used afterwards.
  connect(receive_, &QPushButton::clicked, this, [this] { Run([this] { form_.RECEIVECommand_Click(); }); });
  connect(kick_, &QPushButton::clicked, this, [this] { Run([this] { form_.KICKCommand_Click(); }); });
  connect(defer_, &QPushButton::clicked, this, [this] { Run([this] { form_.DEFERCommand_Click(); }); });
  connect(continue_, &QPushButton::clicked, this, [this] { Run([this] { form_.ContinueCommand_Click(); }); });
  // Last in the constructor, since Refresh hands each of the widgets on without a null test.
  Refresh();
}

// Copies one way, from form to widgets, and reads nothing back, so it can run as often as needed.
// Besides the constructor, the host's Reactivated callback calls it while the dialog is open.
void CoinTossDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(label_, form_.CoinLabel, kDialogPixels);
  ApplyDialogPicture(logo_, form_.TeamImage);
  ApplyLabel(progress_, form_.Label2, kDialogPixels);
  ApplyLabel(weather_, form_.WeatherLabel, kDialogPixels);
  ApplyCircle(circle_, form_.CoinShape);
  ApplyButton(receive_, form_.RECEIVECommand, kDialogPixels);
  ApplyButton(kick_, form_.KICKCommand, kDialogPixels);
  ApplyButton(defer_, form_.DEFERCommand, kDialogPixels);
  ApplyButton(continue_, form_.ContinueCommand, kDialogPixels);
}

// --- The second-half choice -----------------------------------------------------------------

SecondHalfDialog::SecondHalfDialog(SecondHalfForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  label_ = NewLabel(this);
  logo_ = NewLabel(this);
  circle_ = new ChoiceCircle(this);
  receive_ = new QPushButton(this);
  kick_ = new QPushButton(this);
  connect(receive_, &QPushButton::clicked, this, [this] { Run([this] { form_.RECEIVECommand_Click(); }); });
  connect(kick_, &QPushButton::clicked, this, [this] { Run([this] { form_.KICKCommand_Click(); }); });
  Refresh();
}

// Works as in the coin toss, with two choices: the logo, the disc's colour and the state of the
// buttons all come from the form, and nothing about the choice is decided here.
void SecondHalfDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(label_, form_.Label1, kDialogPixels);
  ApplyDialogPicture(logo_, form_.LOGOImage);
  ApplyCircle(circle_, form_.SecondCoinShape);
  ApplyButton(receive_, form_.RECEIVECommand, kDialogPixels);
  ApplyButton(kick_, form_.KICKCommand, kDialogPixels);
}

// --- The penalty decision -------------------------------------------------------------------

RefereeDialog::RefereeDialog(RefereeForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  signal_ = NewLabel(this);
  photo_ = NewLabel(this);
  penalty_ = NewLabel(this, false);
  situation_ = NewLabel(this, false);
  name_ = NewLabel(this, false);
  yards_ = NewLabel(this, false);
  special_ = NewLabel(this, false);
  kickoff_ = NewLabel(this, false);
  internet_ = NewLabel(this, false);
  safety_ = NewLabel(this, false);
  circle_ = new ChoiceCircle(this);
  accept_ = new QPushButton(this);
  decline_ = new QPushButton(this);
  frame_ = new QGroupBox(this);
  // The options are children of the frame, not of the dialog: radio buttons with one parent
  // exclude each other, and they move and hide with the frame. The price is that Refresh must
  // convert their coordinates.
  option1_ = new QRadioButton(frame_);
  option2_ = new QRadioButton(frame_);
  // The window sees every key first: A accepts, D declines.
  for (QWidget* w : std::initializer_list<QWidget*>{accept_, decline_, option1_, option2_}) {
    w->setFocusPolicy(Qt::NoFocus);
  }
  // A focused child would use up some keys itself, as a button does with Space; with the focus on
  // the dialog they come to keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  connect(accept_, &QPushButton::clicked, this, [this] { Run([this] { form_.ACCEPT_Click(); }); });
  connect(decline_, &QPushButton::clicked, this, [this] { Run([this] { form_.DECLINE_Click(); }); });
  // clicked, not toggled: the setChecked calls in Refresh emit toggled, which would feed the
  // form's own value back to it as if the user had chosen.
  connect(option1_, &QRadioButton::clicked, this, [this] { Run([this] { form_.AcceptOption_Click(1); }); });
  connect(option2_, &QRadioButton::clicked, this, [this] { Run([this] { form_.AcceptOption_Click(2); }); });
  Refresh();
  // The form keeps its place in twips: at 15 twips a pixel, a Left of 1500 opens the dialog 100
  // pixels in. From then on moveEvent writes the place back.
  move(static_cast<int>(form_.Left / kTwipsPerPixel), static_cast<int>(form_.Top / kTwipsPerPixel));
}

void RefereeDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyDialogPicture(signal_, form_.RefereeImage);
  ApplyDialogPicture(photo_, form_.PenaltyImage);
  ApplyLabel(penalty_, form_.Label1, kDialogPixels);
  ApplyLabel(situation_, form_.Label2, kDialogPixels);
  ApplyLabel(name_, form_.Label3, kDialogPixels);
  ApplyLabel(yards_, form_.Label4, kDialogPixels);
  ApplyLabel(special_, form_.SpecialLabel, kDialogPixels);
  ApplyLabel(kickoff_, form_.PenaltyAssessedOnKickoffLabel, kDialogPixels);
  ApplyLabel(internet_, form_.INTlabel, kDialogPixels);
  ApplyLabel(safety_, form_.EndZoneHoldingLabel, kDialogPixels);
  // Set after ApplyLabel, so that the centring holds whatever alignment that call gives the label.
  safety_->setAlignment(Qt::AlignCenter);
  ApplyCircle(circle_, form_.Shape1);
  ApplyButton(accept_, form_.ACCEPT, kDialogPixels);
  ApplyButton(decline_, form_.DECLINE, kDialogPixels);
  ApplyControl(frame_, form_.PenaltyOptionFrame, kDialogPixels);
  frame_->setTitle(ToQt(form_.PenaltyOptionFrame.Caption));
  // The options stand inside the frame, in the frame's own coordinates.
  for (int i = 1; i <= 2; ++i) {
    // A copy, because the shift into the frame must not reach the form; on the original, each
    // refresh would move the option further. An option at Left 2000 in a frame at 1500 ends at
    // 500.
    Control option = form_.AcceptOption[i];
    option.Left -= form_.PenaltyOptionFrame.Left;
    option.Top -= form_.PenaltyOptionFrame.Top;
    QRadioButton* button = i == 1 ? option1_ : option2_;
    ApplyButton(button, option, kDialogPixels);
    // A checked radio button ignores setChecked(false) while its sibling is unchecked; it is the
    // sibling's true that clears it. When the form goes from option 1 to option 2, the first pass
    // changes nothing and the second switches both.
    button->setChecked(form_.AcceptOptionValue[i]);
  }
}

// The close box is refused, but the model may put the window away (the internet client that
// only watches the decision).
void RefereeDialog::closeEvent(QCloseEvent* event) {
  // The form decides first and its Visible is read afterwards: if it is still up the close is
  // ignored, else the event stays accepted and the dialog closes.
  Run([this] { form_.Form_QueryUnload(); });
  if (form_.Visible) event->ignore();
}

// The base handler is not called, so Escape does not reject the dialog and Enter does not press a
// default button; both reach the form as characters. Keys without text, such as the arrows, are
// dropped.
void RefereeDialog::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return;
  // Just the first character is passed, and one outside Latin-1 becomes 0.
  const char key = text.at(0).toLatin1();
  Run([this, key] { form_.Form_KeyPress(key); });
}

// The dialog is destroyed after each run, so the place the user dragged it to lives on in the
// form, where the next dialog's constructor finds it.
void RefereeDialog::moveEvent(QMoveEvent* event) {
  form_.Left = event->pos().x() * kTwipsPerPixel;
  form_.Top = event->pos().y() * kTwipsPerPixel;
  ModelDialog::moveEvent(event);
}

// --- The replay challenge -------------------------------------------------------------------

ReplayChallengeDialog::ReplayChallengeDialog(ReplayChallengeForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  label_ = NewLabel(this);
  logo_ = NewLabel(this);
  percent_ = NewLabel(this, false);
  circle_ = new ChoiceCircle(this);
  challenge_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  // Style sheets write the :: of a class name as --. Naming the class keeps the grey to the dialog
  // itself and off the boxes opened over it.
  setStyleSheet("tf--ReplayChallengeDialog { background: #c0c0c0; }");
  connect(challenge_, &QPushButton::clicked, this, [this] { Run([this] { form_.ChallengeCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  Refresh();
}

void ReplayChallengeDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(label_, form_.ChallengeLabel, kDialogPixels);
  ApplyDialogPicture(logo_, form_.TeamImage);
  ApplyLabel(percent_, form_.ChallengePctLabel, kDialogPixels);
  ApplyCircle(circle_, form_.ChallengeShape);
  ApplyButton(challenge_, form_.ChallengeCommand, kDialogPixels);
  ApplyButton(cancel_, form_.CancelCommand, kDialogPixels);
}

// Closing is refused while Cancel is disabled; otherwise it is the Cancel button.
void ReplayChallengeDialog::closeEvent(QCloseEvent* event) {
  // Here the form answers directly, and a false answer leaves the dialog open with no handler run.
  if (!form_.Form_QueryUnload()) {
    event->ignore();
    return;
  }
  // The close box takes the same path as the Cancel button, so the form ends in the same state
  // either way.
  Run([this] { form_.CancelCommand_Click(); });
  // If the handler left the form visible, the dialog has to stay with it.
  if (form_.Visible) event->ignore();
}

// --- The star-player pop-up -----------------------------------------------------------------

StarPlayerDialog::StarPlayerDialog(StarPlayerForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  name_ = NewLabel(this, false);
  text_ = NewLabel(this);
  picture_ = NewLabel(this);
  bar_ = NewLabel(this, false);
  ok_ = new QPushButton(this);
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.OkCommand_Click(); }); });
  Refresh();
  move(static_cast<int>(form_.Left / kTwipsPerPixel), static_cast<int>(form_.Top / kTwipsPerPixel));
}

void StarPlayerDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(name_, form_.NameLabel, kDialogPixels);
  ApplyLabel(text_, form_.TextLabel, kDialogPixels);
  ApplyDialogPicture(picture_, form_.StarPlayerImage);
  // A label without text serves as a coloured strip. Fill and border are put into the style sheet
  // as #rrggbb names, built anew at each refresh because the form's colours may differ.
  bar_->setGeometry(kDialogPixels.Rect(form_.Shape1));
  bar_->setStyleSheet(QString("QLabel { background: %1; border: 1px solid %2; }")
                          .arg(ToColor(form_.Shape1.BackColor).name(), ToColor(form_.Shape1.ForeColor).name()));
  ApplyButton(ok_, form_.OkCommand, kDialogPixels);
}

void StarPlayerDialog::closeEvent(QCloseEvent* event) {
  // Same order as in the penalty decision: the form's handler runs first, and its Visible then
  // tells whether the close goes through.
  Run([this] { form_.Form_QueryUnload(); });
  if (form_.Visible) event->ignore();
}

void StarPlayerDialog::moveEvent(QMoveEvent* event) {
  form_.Left = event->pos().x() * kTwipsPerPixel;
  form_.Top = event->pos().y() * kTwipsPerPixel;
  ModelDialog::moveEvent(event);
}

// --- The host -------------------------------------------------------------------------------

namespace {

// Runs one dialog from construction to close. exec blocks the caller in an event loop of its own,
// so timers go on firing and can reach the dialog through the host's callbacks.
template <typename Dialog, typename Form>
void RunModal(GameDialogHost& host, Form& form, Prompter& prompter, QWidget* parent) {
  Dialog dialog(form, prompter, parent);
  // A dialog hidden by its logic outside a click (a timer, a computer's outcome) closes too.
  auto closed = host.Closed;
  // The old callbacks are kept and put back at the end, for the new ones refer to a local dialog
  // and would dangle after the return. Restoring instead of clearing also serves nesting: when a
  // dialog opened over another ends, the host points at the outer one again.
  auto reactivated = host.Reactivated;
  host.Closed = [&dialog] { dialog.accept(); };
  host.Reactivated = [&dialog] { dialog.Refresh(); };
  // A form already hidden by now gets no event loop, which would otherwise wait for a close that
  // has already happened.
  if (form.Visible) dialog.exec();
  host.Closed = closed;
  host.Reactivated = reactivated;
}

}  // namespace

// The stored functions hold the host and the prompter by reference and the parent as a plain
// pointer, so these must live as long as the functions may be called. Installing again simply
// replaces the functions.
void InstallDialogSkins(GameDialogHost& host, Prompter& prompter, QWidget* parent) {
  host.Run.CoinToss = [&host, &prompter, parent](CoinTossForm& f) {
    RunModal<CoinTossDialog>(host, f, prompter, parent);
  };
  host.Run.SecondHalf = [&host, &prompter, parent](SecondHalfForm& f) {
    RunModal<SecondHalfDialog>(host, f, prompter, parent);
  };
  host.Run.Referee = [&host, &prompter, parent](RefereeForm& f) {
    RunModal<RefereeDialog>(host, f, prompter, parent);
  };
  host.Run.Challenge = [&host, &prompter, parent](ReplayChallengeForm& f) {
    RunModal<ReplayChallengeDialog>(host, f, prompter, parent);
  };
  host.Run.StarPlayer = [&host, &prompter, parent](StarPlayerForm& f) {
    RunModal<StarPlayerDialog>(host, f, prompter, parent);
  };
}

}  // namespace tf
