/*
 * Shows two of the game's forms as modal dialogs and draws a small box-score panel. Each dialog
 * copies its form's state into widgets in Refresh and sends user actions back to the form through
 * Run, so the form holds the truth and the widgets only mirror it. The installer at the end hooks
 * the dialogs into the game form as callbacks that block until the dialog closes. The box-score
 * panel has no form and just paints the lines it was last given.
 */
#include "ui/game/QuickSubDialog.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "game/gamescreen/window/GameForm.h"
#include "model/World.h"
#include "platform/QtDesktop.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"
#include "ui/game/InGameDialogSkins.h"

namespace tf {

namespace {

const TwipScale kQuickSubPixels{};  // the windows' scale equals their size: 15 twips a pixel

}  // namespace

// --- Quick Sub ------------------------------------------------------------------------------

QuickSubDialog::QuickSubDialog(QuickSubForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setModal(true);
  name_ = new QLabel(this);
  name_->setWordWrap(true);
  team_ = new QLabel(this);
  photo_ = new QLabel(this);
  stats_ = new QLabel(this);
  list_ = new QComboBox(this);
  // The entries go in before the Refresh at the end of the constructor, which selects one by
  // index; in an empty combo box that index would select nothing.
  for (const std::string& item : form_.QuickSubZlist.Items) list_->addItem(ToQt(item));
  global_ = new QCheckBox(this);
  ratings_ = new ClickLabel(this);
  edit_ = new QPushButton(this);
  header_ = new GridView(this);
  grid_ = new GridView(this);
  // The loop variable is a reference to the pointer, so the new labels are stored in notes_ and
  // not in a copy.
  for (QLabel*& note : notes_) note = new QLabel(this);
  ok_ = new QPushButton(this);
  // activated comes only from the user's choice, not from setCurrentIndex, so Refresh does not
  // call back into the form.
  connect(list_, &QComboBox::activated, this, [this](int index) { Run([this, index] { form_.QuickSubZlist_Click(index); }); });
  // clicked is likewise not sent by setChecked, so showing the form's value does not write it
  // again.
  connect(global_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.GlobalCheckValue = on; }); });
  connect(ratings_, &ClickLabel::Clicked, this, [this] { Run([this] { form_.RatingsLabel_Click(); }); });
  connect(edit_, &QPushButton::clicked, this, [this] { Run([this] { form_.EditAllLineups_Click(); }); });
  connect(grid_, &GridView::RowDoubleClicked, this, [this](int row) { Run([this, row] { form_.Grid_DblClick(row); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  // Hidden from outside (the play clock, a penalty decision): the loop ends.
  form_.Closed = [this] { accept(); };
  // Has to come last, because it writes to all the widgets made above.
  Refresh();
}

void QuickSubDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(name_, form_.Label1, kQuickSubPixels);
  ApplyDialogPicture(team_, form_.TeamImage);
  ApplyDialogPicture(photo_, form_.PlayerImage);
  ApplyLabel(stats_, form_.Label4, kQuickSubPixels);
  ApplyControl(list_, form_.QuickSubZlist, kQuickSubPixels);
  // An index of -1 leaves the box with no entry chosen.
  list_->setCurrentIndex(form_.QuickSubZlist.ListIndex);
  ApplyButton(global_, form_.GlobalCheck, kQuickSubPixels);
  global_->setChecked(form_.GlobalCheckValue);
  ApplyLabel(ratings_, form_.RatingsLabel, kQuickSubPixels);
  ApplyButton(edit_, form_.EditAllLineups, kQuickSubPixels);
  header_->Show(form_.HeaderGrid);
  grid_->Show(form_.Grid);
  // The order pairs each control with its place in notes_. Label4 is not here because it feeds
  // stats_.
  const Control* notes[] = {&form_.Label2, &form_.Label3, &form_.Label5, &form_.Label6};
  for (int i = 0; i < 4; ++i) ApplyLabel(notes_[i], *notes[i], kQuickSubPixels);
  ApplyButton(ok_, form_.Command1, kQuickSubPixels);
}

// Escape acts like the OK button. The base reject is not called, so the dialog stays until the
// form's Closed callback accepts it.
void QuickSubDialog::reject() { Run([this] { form_.Command1_Click(); }); }

void QuickSubDialog::closeEvent(QCloseEvent* event) {
  // A form already hidden is not asked to close a second time. Visible is read again afterwards
  // because the click may have changed it, and a form still showing refuses the close.
  if (form_.Visible) Run([this] { form_.Command1_Click(); });
  if (form_.Visible) event->ignore();
}

// --- Poor Play Choice? ------------------------------------------------------------------------

PoorChoiceDialog::PoorChoiceDialog(PoorChoiceWindow& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setModal(true);
  question_ = new QLabel(this);
  question_->setWordWrap(true);
  yes_ = new QPushButton(this);
  no_ = new QPushButton(this);
  check_ = new QCheckBox(this);
  connect(yes_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  connect(no_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(check_, &QCheckBox::clicked, this, [this](bool on) { Run([this, on] { form_.DontAskAgainCheck_Click(on); }); });
  // Fills the captions and the tick box, so it follows the creation of all four widgets.
  Refresh();
}

void PoorChoiceDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(question_, form_.Label1, kQuickSubPixels);
  ApplyButton(yes_, form_.Command1, kQuickSubPixels);
  ApplyButton(no_, form_.Command2, kQuickSubPixels);
  ApplyButton(check_, form_.DontAskAgainCheck, kQuickSubPixels);
  check_->setChecked(form_.DontAskAgainValue);
}

// --- The box-score hover panel ---------------------------------------------------------------

BoxScoreHoverPanel::BoxScoreHoverPanel(QWidget* parent) : QWidget(parent) {}

void BoxScoreHoverPanel::Show(const std::vector<std::string>& lines) {
  // Unchanged lines cause no repaint, so callers may pass the same lines repeatedly at little
  // cost.
  if (lines == lines_) return;
  lines_ = lines;
  update();
}

void BoxScoreHoverPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Leaves before the division by the number of lines below; an empty panel is just the white box
  // with its border.
  if (lines_.empty()) return;
  // The lines fill the panel's height, in a fixed-width face no larger than 10 points.
  QFont font(DesktopFontFamily("Courier New"));
  const double lineHeight = static_cast<double>(height() - 4) / static_cast<double>(lines_.size());
  // With a height of 204 and 10 lines, each gets 20 pixels, and the font stops at 13 and the step
  // at 15. With a height of 104 each gets 10, and both are 10.
  font.setPixelSize(std::max(6, std::min(13, static_cast<int>(lineHeight))));
  painter.setFont(font);
  const int step = std::max(6, std::min(15, static_cast<int>(lineHeight)));
  // drawText takes the baseline here, so the first one lies a full step below the top margin.
  int y = 2 + step;
  for (const std::string& line : lines_) {
    painter.drawText(2, y, ToQt(line));
    y += step;
    // The smallest step of 6 can need more room than there is: 20 lines in a height of 64 get
    // baselines 8, 14 and so on to 62, so ten are drawn and the rest are left out.
    if (y > height()) break;
  }
}

// --- The installer ----------------------------------------------------------------------------

void InstallQuickSubSkins(GameForm& form, World& w, QWidget* parent) {
  // The callbacks keep references to the prompter and the world, so both must live as long as the
  // form can call them.
  Prompter& prompter = *w.services.Prompt;
  form.RunQuickSub = [&prompter, parent](QuickSubForm& quickSub) {
    QuickSubDialog dialog(quickSub, prompter, parent);
    // An accept() made before exec() would not stop the loop from starting, so a form that is no
    // longer visible is not run.
    if (quickSub.Visible) dialog.exec();
    // Closed holds a pointer to the local dialog, so it is cleared before the dialog is destroyed.
    quickSub.Closed = nullptr;
  };
  form.Offense.RunPoorPlayChoice = [&w, &prompter, parent](PoorPlayChoiceForm& answer) {
    PoorChoiceWindow window(w, answer);
    // Load and activation come before the dialog, whose constructor copies the form's captions and
    // size into its widgets.
    window.Form_Load();
    window.Form_Activate();
    PoorChoiceDialog dialog(window, prompter, parent);
    dialog.exec();
  };
}

}  // namespace tf
