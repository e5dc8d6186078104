/*
 * Shows an AudibleForm as a modal window. Clicks and timer ticks are handed to the form's
 * procedures through Run, and Refresh copies the form's captions, colours, lists and enabled
 * states back onto the widgets. RunAudibleDialog ties the two lifetimes together: it builds the
 * dialog, lets the form end it through Closed, and unhooks that callback before the dialog is
 * destroyed.
 */
#include "ui/game/AudibleDialogSkin.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPixmap>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"

namespace tf {
namespace {

void Colour(QLabel* label, const Control& c) {
  label->setText(ToQt(c.Caption));
  // The style sheet is replaced whole at each call, so a change of the form's colours leaves
  // nothing of the old ones behind.
  label->setStyleSheet(QString("QLabel { color: %1; background: %2; padding: 3px; }")
                           .arg(ToColor(c.ForeColor).name(), ToColor(c.BackColor).name()));
  label->setVisible(c.Visible);
}

}  // namespace

AudibleDialog::AudibleDialog(AudibleForm& form, Prompter& prompter, QWidget* parent)
    : ModelDialog(form.Visible, prompter, parent), form_(form) {
  auto* grid = new QGridLayout(this);
  team_ = new QLabel(this);
  team_->setAlignment(Qt::AlignCenter);
  QFont big = team_->font();
  big.setBold(true);
  big.setPointSize(14);
  team_->setFont(big);
  original_ = new QLabel(this);
  qb_ = new QLabel(this);
  defence_ = new QLabel(this);
  defence_->setWordWrap(true);
  click_ = new QLabel(this);
  time_ = new QLabel(this);
  time_->setAlignment(Qt::AlignCenter);
  time_->setFont(big);
  logo_ = new QLabel(this);
  logo_->setAlignment(Qt::AlignCenter);
  logo_->setFixedSize(56, 56);
  qbImage_ = new QLabel(this);
  qbImage_->setAlignment(Qt::AlignCenter);
  qbImage_->setFixedSize(96, 106);
  accent_ = new QFrame(this);
  accent_->setFixedHeight(4);
  accent_->setAutoFillBackground(true);
  grid->addWidget(logo_, 0, 0);
  grid->addWidget(team_, 0, 1, 1, 5);
  grid->addWidget(accent_, 1, 0, 1, 6);
  grid->addWidget(original_, 2, 0, 1, 4);
  grid->addWidget(time_, 2, 4, 1, 2);
  auto* qbBox = new QVBoxLayout;
  qbBox->addWidget(qbImage_, 0, Qt::AlignHCenter);
  qbBox->addWidget(qb_);
  grid->addLayout(qbBox, 3, 0, 1, 2);
  grid->addWidget(defence_, 3, 2, 1, 4);
  grid->addWidget(click_, 4, 0, 1, 6);
  // Slots count from 1 as in the form, and element 0 of both arrays stays null. Slot 1 stands in
  // grid column 0 and slot 6 in column 5.
  for (int slot = 1; slot <= 6; ++slot) {
    players_[slot] = new QLabel(this);
    players_[slot]->setAlignment(Qt::AlignCenter);
    lists_[slot] = new QListWidget(this);
    lists_[slot]->setMinimumHeight(170);
    grid->addWidget(players_[slot], 5, slot - 1);
    grid->addWidget(lists_[slot], 6, slot - 1);
    connect(lists_[slot], &QListWidget::itemClicked, this, [this, slot](QListWidgetItem* item) {
      Run([this, slot, item] { form_.AudibleList_Click(slot, lists_[slot]->row(item)); });
    });
    connect(lists_[slot], &QListWidget::itemDoubleClicked, this, [this, slot](QListWidgetItem* item) {
      // The row number is taken first and only the number is passed on, because a refill of the
      // list in Refresh deletes its items.
      const int row = lists_[slot]->row(item);
      Run([this, slot, row] { form_.AudibleList_DblClick(slot, row); });
    });
  }
  timeout_ = new QPushButton(this);
  continue_ = new QPushButton(this);
  grid->addWidget(timeout_, 7, 0, 1, 2);
  grid->addWidget(continue_, 7, 2, 1, 4);
  connect(timeout_, &QPushButton::clicked, this, [this] { Run([this] { form_.AudibleTimeoutCommand_Click(); }); });
  connect(continue_, &QPushButton::clicked, this, [this] { Run([this] { form_.AudibleContinueCommand_Click(); }); });
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] {
    // The Qt timer ticks for as long as the dialog lives; the form stops and restarts its
    // countdown through TimerEnabled alone.
    if (form_.TimerEnabled) Run([this] { form_.AudibleTimer_Timer(); });
  });
  timer_->start();
  resize(900, 560);
  // Comes last because Refresh writes to the widgets created above without testing them for null.
  Refresh();
}

void AudibleDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  Colour(team_, form_.AudibleTeamLabel);
  Colour(original_, form_.OriginalPlayCallLabel);
  Colour(qb_, form_.QbLabel);
  Colour(defence_, form_.DefenseLabel);
  Colour(click_, form_.ClickToCallNewPlayLabel);
  Colour(time_, form_.AudibleTimeLabel);
  // The offence's logo, the accent line in its colour, the quarterback's photo or the image
  // store's stand-in.
  const QPixmap logo = form_.TeamImage.Picture.empty() ? QPixmap() : QPixmap(ToQt(form_.TeamImage.Picture));
  logo_->setPixmap(logo.isNull() ? QPixmap() : logo.scaled(logo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  logo_->setVisible(!logo.isNull());
  QPalette accent = accent_->palette();
  // The colour shows because the frame was set to fill its own background with the palette's
  // Window colour. Without a colour in the form the line is black.
  accent.setColor(QPalette::Window, ToColor(form_.AccentLine.BackColor == kNoColor ? kBlack : form_.AccentLine.BackColor));
  accent_->setPalette(accent);
  const QPixmap photo = form_.QbImage.Picture.empty() ? QPixmap() : QPixmap(ToQt(form_.QbImage.Picture));
  if (photo.isNull()) {
    qbImage_->setPixmap(QPixmap());
    // With no photo the caption stands in, with the word "Image" taken out wherever it occurs: "QB
    // Image" becomes "QB ".
    qbImage_->setText(ToQt(form_.QbImage.Caption).remove(QStringLiteral("Image")));
    qbImage_->setStyleSheet(QStringLiteral("QLabel { color: #dcdcdc; background: #282c34; }"));
  } else {
    qbImage_->setStyleSheet(QString());
    qbImage_->setPixmap(photo.scaled(qbImage_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  for (int slot = 1; slot <= 6; ++slot) {
    Colour(players_[slot], form_.AudiblePlayerLabel[slot]);
    const ListControl& list = form_.AudibleList[slot];
    QListWidget* widget = lists_[slot];
    // clear() deletes the items, so the list is rebuilt only when the number of plays differs from
    // what it shows.
    if (widget->count() != static_cast<int>(list.Items.size())) {
      widget->clear();
      for (const std::string& item : list.Items) widget->addItem(ToQt(item));
    }
    // Does not come back to the form as a click: the handlers listen to itemClicked and
    // itemDoubleClicked, which setting the row from code does not emit. A ListIndex of -1 leaves
    // no row chosen.
    widget->setCurrentRow(list.ListIndex);
  }
  timeout_->setText(ToQt(form_.AudibleTimeoutCommand.Caption));
  timeout_->setEnabled(form_.AudibleTimeoutCommand.Enabled);
  continue_->setText(ToQt(form_.AudibleContinueCommand.Caption));
}

void AudibleDialog::closeEvent(QCloseEvent* event) {
  // The form decides first. A close event starts out accepted, so the window goes unless the form
  // is still Visible afterwards, in which case the event is ignored and the dialog stays.
  Run([this] { form_.Form_QueryUnload(); });
  if (form_.Visible) event->ignore();
}

void RunAudibleDialog(AudibleForm& form, Prompter& prompter, QWidget* parent) {
  AudibleDialog dialog(form, prompter, parent);
  // The callback refers to the local dialog, so it has to be cleared again before this function
  // returns. Calling accept() ends the exec() below. A form that is already hidden never enters
  // the loop.
  form.Closed = [&dialog] { dialog.accept(); };
  if (form.Visible) dialog.exec();
  form.Closed = nullptr;
}

}  // namespace tf
