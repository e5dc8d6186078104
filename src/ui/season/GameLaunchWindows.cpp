/*
 * Three dialogs that stand in front of a game: choosing the two teams, previewing an upcoming game
 * and setting up a scenario. Each holds a reference to its form model, copies the model into
 * widgets in Refresh and answers buttons by calling the form's own procedures. The team choice and
 * the scenario pass a Prompter along with those procedures, while the preview calls its form
 * directly. In the scenario dialog typed text reaches the form only through Collect, which
 * therefore has to run before a procedure that reads it.
 */
#include "ui/season/GameLaunchWindows.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"
#include "ui/season/DialogCommon.h"

namespace tf {

// ---- the team choice ----------------------------------------------------------------------------

TeamChoiceDialog::TeamChoiceDialog(TeamChoiceForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // This callback captures the dialog, so the destructor has to clear it.
  form_.Busy = [this](bool on) { hourglass_.Set(on); };
  auto* layout = new QGridLayout(this);
  // Sides are numbered 1 (visiting) and 2 (home) in the form and in sides_ alike. Only the layout
  // counts from 0, so side 2 lands in column 1.
  for (int side = 1; side <= 2; ++side) {
    SideWidgets& s = sides_[static_cast<std::size_t>(side)];
    auto* frame = new QGroupBox(side == 1 ? "Visiting Team" : "Home Team", this);
    auto* column = new QVBoxLayout(frame);
    s.Folders = new QStackedWidget(frame);
    s.Dir = new FolderListView(form_.TeamDir[side], s.Folders);
    auto* leagueGame = new QLabel(ToQt(form_.LeagueGameLabel), s.Folders);
    leagueGame->setAlignment(Qt::AlignCenter);
    QFont big = leagueGame->font();
    big.setPointSize(20);
    big.setBold(true);
    leagueGame->setFont(big);
    ColourWidget(leagueGame, 0xFFFFFF, 0x006400);
    // The order of these two calls fixes the page numbers that Refresh selects: 0 is the folder
    // list, 1 the league game caption.
    s.Folders->addWidget(s.Dir);
    s.Folders->addWidget(leagueGame);
    s.Folders->setFixedHeight(140);
    s.List = new QListWidget(frame);
    s.List->setFixedHeight(160);
    auto* roster = new QWidget(frame);
    auto* rosterColumn = new QVBoxLayout(roster);
    rosterColumn->setContentsMargins(4, 4, 4, 4);
    auto* labelRow = new QHBoxLayout;
    for (auto& logo : s.Logos) {
      logo = new QLabel(roster);
      // With scaled contents the picture is stretched to this size, whatever its own proportions.
      logo->setFixedSize(53, 40);
      logo->setScaledContents(true);
    }
    s.Label = new QLabel(roster);
    s.Label->setAlignment(Qt::AlignCenter);
    QFont labelFont = s.Label->font();
    labelFont.setPointSize(14);
    labelFont.setBold(true);
    s.Label->setFont(labelFont);
    labelRow->addWidget(s.Logos[0]);
    labelRow->addWidget(s.Label, 1);
    labelRow->addWidget(s.Logos[1]);
    rosterColumn->addLayout(labelRow);
    s.ThirdColor = new QFrame(roster);
    s.ThirdColor->setFixedHeight(4);
    rosterColumn->addWidget(s.ThirdColor);
    s.Roster = new QLabel(roster);
    s.Roster->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont fixed(DesktopFontFamily(std::string("Courier New")));
    fixed.setPointSize(9);
    s.Roster->setFont(fixed);
    s.Roster->setMinimumSize(470, 260);
    rosterColumn->addWidget(s.Roster, 1);
    column->addWidget(s.Folders);
    column->addWidget(s.List);
    column->addWidget(roster, 1);
    layout->addWidget(frame, 0, side - 1);
    connect(s.Dir, &FolderListView::Entered, this, [this] { Refresh(); });
    // itemClicked comes from the mouse and not from setCurrentRow, so Refresh cannot trigger it,
    // and a click on the row that is already current is still reported. The row number is taken
    // before the procedure runs, so nothing depends on the item still existing if the list is
    // refilled.
    connect(s.List, &QListWidget::itemClicked, this, [this, side](QListWidgetItem* item) {
      const int row = sides_[static_cast<std::size_t>(side)].List->row(item);
      Run([this, side, row] { form_.TeamList_Click(side, row); });
    });
  }
  auto* buttons = new QHBoxLayout;
  play_ = new QPushButton("&Play", this);
  cancel_ = new QPushButton("&Cancel", this);
  buttons->addStretch(1);
  buttons->addWidget(play_);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  layout->addLayout(buttons, 1, 0, 1, 2);
  connect(play_, &QPushButton::clicked, this, [this] { Run([this] { form_.PlayCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  // The title bar's close and Escape leave the window as Cancel does (the league folder put
  // back).
  connect(this, &QDialog::rejected, this, [this] {
    // When the form's own procedure has already hidden it, this test keeps the cancel procedure
    // from running a second time.
    if (form_.Visible) RunEvent(prompter_, [this] { form_.CancelCommand_Click(); });
  });
  PaintBackground(this, 0x808000);
  const TwipScale pixels;
  // The form's size is scaled separately across and down, and the casts drop any fraction of a
  // pixel.
  resize(static_cast<int>(form_.Width * pixels.X), static_cast<int>(form_.Height * pixels.Y));
  Refresh();
}

// Stands in front of FormDialog::Run and drops events that arrive while Refresh is changing the
// widgets, so the form never takes a redraw for a user's action.
void TeamChoiceDialog::Run(const std::function<void()>& procedure) {
  if (!refreshing_) FormDialog::Run(procedure);
}


// The form is only referenced and can outlive the dialog. Without this reset, Busy would be left
// calling into a destroyed object.
TeamChoiceDialog::~TeamChoiceDialog() { form_.Busy = nullptr; }

// Redraws both sides from the form. The flag stays set for the whole pass, and Run ignores events
// until it is cleared at the end.
void TeamChoiceDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  for (int side = 1; side <= 2; ++side) {
    SideWidgets& s = sides_[static_cast<std::size_t>(side)];
    const TeamChoiceForm::SideView& v = form_.Sides[side];
    // Only the visiting side ever switches to the caption page; side 2 always shows its folders.
    s.Folders->setCurrentIndex(side == 1 && form_.LeagueGamePictureVisible ? 1 : 0);
    s.Dir->Sync();
    FillListItems(s.List, v.TeamList);
    // This has to follow the fill, which loses the current row when it replaces the items. An
    // index of -1 leaves no row current.
    s.List->setCurrentRow(v.TeamListIndex);
    s.Label->setText(ToQt(v.LabelCaption));
    QFont font = s.Label->font();
    // Only the family changes here; the size and weight set in the constructor stay, because the
    // font is copied from the label.
    font.setFamily(v.LabelFont.empty() ? QString("Arial") : DesktopFontFamily(v.LabelFont));
    s.Label->setFont(font);
    ColourWidget(s.Label, v.LabelForeColor, v.LabelBackColor);
    ColourWidget(s.ThirdColor, v.ThirdColor, v.ThirdColor);
    s.ThirdColor->setVisible(!v.RosterLines.empty());
    QString text;
    // Each line gets its own line end, the last one included, so lines A and B become "A\nB\n".
    for (const std::string& line : v.RosterLines) text += ToQt(line) + "\n";
    s.Roster->setText(text);
    ColourWidget(s.Roster, v.RosterForeColor, v.RosterBackColor);
    // The parent is the panel around the roster text. Painting it too gives the margins the same
    // background as the text.
    ColourWidget(s.Roster->parentWidget(), v.RosterForeColor, v.RosterBackColor);
    for (QLabel* logo : s.Logos) {
      logo->setVisible(v.LogoVisible);
      // The picture is loaded only when it will be seen, so a hidden logo keeps its former pixmap.
      if (v.LogoVisible) logo->setPixmap(QPixmap(ToQt(v.Logo)));
    }
  }
  refreshing_ = false;
}

// ---- the upcoming game's preview -----------------------------------------------------------------

UpcomingPreviewDialog::UpcomingPreviewDialog(UpcomingGamePreviewForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
  setWindowTitle("Game Preview");
  auto* layout = new QVBoxLayout(this);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  for (int k = 1; k <= 2; ++k) {
    // A reference to the array's slot, so that the new label is stored in teams_ and not just in a
    // local pointer.
    auto*& label = teams_[static_cast<std::size_t>(k)];
    label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(big);
    label->setMinimumWidth(360);
    label->setMargin(6);
  }
  date_ = new QLabel(this);
  arena_ = new QLabel(this);
  for (QLabel* label : {date_, arena_}) {
    label->setAlignment(Qt::AlignCenter);
    ColourWidget(label, 0xFFFFFF, 0);
    label->setMargin(3);
  }
  layout->addWidget(teams_[1]);
  layout->addWidget(teams_[2]);
  layout->addWidget(date_);
  layout->addWidget(arena_);
  auto* buttons = new QHBoxLayout;
  playNow_ = new QPushButton("Play Now!", this);
  cancel_ = new QPushButton("Cancel", this);
  buttons->addWidget(playNow_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  // The form's procedure runs before accept, so its work is done by the time the dialog closes.
  connect(playNow_, &QPushButton::clicked, this, [this] {
    form_.PlayNowCommand_Click();
    accept();
  });
  // On this form the procedure behind the Cancel button is OkCommand_Click.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    form_.OkCommand_Click();
    reject();
  });
  PaintBackground(this, 0x808000);
  Refresh();
}

void UpcomingPreviewDialog::Refresh() {
  for (int k = 1; k <= 2; ++k) {
    QLabel* label = teams_[static_cast<std::size_t>(k)];
    label->setText(ToQt(form_.TeamLabel[k].Caption));
    ColourWidget(label, form_.TeamLabel[k].ForeColor, form_.TeamLabel[k].BackColor);
  }
  date_->setText(ToQt(form_.GameDateLabel));
  arena_->setText(ToQt(form_.ArenaLabel));
}

// ---- the scenario form -----------------------------------------------------------------------------

ScenarioDialog::ScenarioDialog(ScenarioForm& form, Prompter& prompter, QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter) {
  setWindowTitle("Scenario Setup");
  auto* layout = new QGridLayout(this);
  static constexpr const char* kCaptions[] = {"Quarter", "Minutes", "Seconds", "Down", "To Go", "Yards To Goal"};
  // Fields 0 to 5 sit beside their captions in the rows of the same number, so "Down", caption 3,
  // labels texts_[3]. Fields 6 and 7 have no caption in that table; they are the visitor and home
  // scores, placed under the team names.
  for (int k = 0; k < 8; ++k) {
    texts_[static_cast<std::size_t>(k)] = new QLineEdit(this);
    texts_[static_cast<std::size_t>(k)]->setMaximumWidth(80);
  }
  for (int k = 0; k < 6; ++k) {
    layout->addWidget(new QLabel(kCaptions[k], this), k, 0);
    layout->addWidget(texts_[static_cast<std::size_t>(k)], k, 1);
  }
  layout->addWidget(new QLabel("Score", this), 6, 0);
  visitor_ = new QLabel(this);
  home_ = new QLabel(this);
  layout->addWidget(visitor_, 6, 1);
  layout->addWidget(home_, 6, 2);
  layout->addWidget(texts_[6], 7, 1);
  layout->addWidget(texts_[7], 7, 2);
  layout->addWidget(new QLabel("Possesion", this), 8, 0);
  possession_ = new QComboBox(this);
  layout->addWidget(possession_, 8, 1, 1, 2);
  random_ = new QPushButton("&Random", this);
  ok_ = new QPushButton("&Ok", this);
  layout->addWidget(random_, 9, 1);
  layout->addWidget(ok_, 9, 2);
  // The typed values are collected first because the procedure works on the form, not on the
  // widgets. The dialog closes only if the procedure hid the form; otherwise it stays open with
  // the user's text untouched.
  connect(ok_, &QPushButton::clicked, this, [this] {
    Collect();
    RunEvent(prompter_, [this] { form_.Command1_Click(); });
    if (!form_.Visible) accept();
  });
  connect(random_, &QPushButton::clicked, this, [this] {
    Collect();
    RunEvent(prompter_, [this] { form_.RANDOMCommand_Click(); });
    // Unlike Ok, this shows the form's values again, so whatever the procedure changed appears in
    // the fields.
    Refresh();
    if (!form_.Visible) accept();
  });
  // The title bar's close and Escape drop the scenario.
  connect(this, &QDialog::rejected, this, [this] {
    // accept does not emit rejected, so a scenario taken with Ok never reaches this handler.
    if (form_.Visible) form_.Form_QueryUnload();
  });
  Refresh();
}

// The inverse of Refresh. Both tables of fields must keep the same order as texts_, or a value
// would be read back into the wrong member: texts_[5], for one, is YardsToGoalText in both. The
// text is copied as typed, with no check for numbers, and the possession index is -1 when nothing
// is chosen.
void ScenarioDialog::Collect() {
  std::string* fields[] = {&form_.QuarterText, &form_.MinutesText,     &form_.SecondsText,  &form_.DownText,
                           &form_.ToGoText,    &form_.YardsToGoalText, &form_.VisitorScore, &form_.HomeScore};
  for (std::size_t k = 0; k < 8; ++k) *fields[k] = FromQt(texts_[k]->text());
  form_.PossessionIndex = possession_->currentIndex();
}


void ScenarioDialog::Refresh() {
  const std::string* fields[] = {&form_.QuarterText, &form_.MinutesText,     &form_.SecondsText,  &form_.DownText,
                                 &form_.ToGoText,    &form_.YardsToGoalText, &form_.VisitorScore, &form_.HomeScore};
  for (std::size_t k = 0; k < 8; ++k) texts_[k]->setText(ToQt(*fields[k]));
  visitor_->setText(ToQt(form_.VisitorLabel));
  home_->setText(ToQt(form_.HomeLabel));
  possession_->clear();
  for (const std::string& item : form_.PossessionItems) possession_->addItem(ToQt(item));
  // Set last, because clearing resets the index and adding the first item to an empty combo box
  // makes that item current.
  possession_->setCurrentIndex(form_.PossessionIndex);
}

}  // namespace tf
