/*
 * Binds two pairs of formation lists, two check boxes and a closing button to a form model. User
 * signals run the model's click procedures through Run, and Refresh copies the model's captions,
 * places and choices back into the widgets. The list items are loaded once, during construction;
 * later refreshes only move the selection.
 */
#include "ui/game/FlexLineupsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

const TwipScale kFlexPixels{};

// Places the combo and selects the model's row; a ListIndex of -1 leaves nothing selected. Items
// are rebuilt only when refill is set, and before the selection, because clearing the combo loses
// its current index.
void FillCombo(QComboBox* combo, const ListControl& c, bool refill) {
  combo->setGeometry(kFlexPixels.Rect(c));
  combo->setFont(ControlFont(c));
  if (refill) {
    combo->clear();
    for (const std::string& item : c.Items) combo->addItem(ToQt(item));
  }
  combo->setCurrentIndex(c.ListIndex);
}

}  // namespace

FlexLineupsDialog::FlexLineupsDialog(FlexLineupsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  setModal(true);
  title_ = new QLabel(this);
  offenceFrame_ = new QGroupBox(this);
  defenceFrame_ = new QGroupBox(this);
  // The widgets count from 0 and the model's arrays from 1, so offence_[0] shows OffenseList[1]
  // and reports its choices as element 1. Labels and lists are children of the dialog, not of the
  // frames, so they are placed in the dialog's coordinates.
  for (int i = 0; i < 2; ++i) {
    offenceLabel_[i] = new QLabel(this);
    defenceLabel_[i] = new QLabel(this);
    offence_[i] = new QComboBox(this);
    defence_[i] = new QComboBox(this);
    // activated comes only from a choice by the user, not from setCurrentIndex, so Refresh can set
    // the row without running the click procedure again. The check boxes' clicked signal behaves
    // alike towards setChecked.
    connect(offence_[i], &QComboBox::activated, this,
            [this, i](int index) { Run([this, i, index] { form_.OffenseList_Click(i + 1, index); }); });
    connect(defence_[i], &QComboBox::activated, this,
            [this, i](int index) { Run([this, i, index] { form_.DefenseList_Click(i + 1, index); }); });
  }
  rotateOffence_ = new QCheckBox(this);
  rotateDefence_ = new QCheckBox(this);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  label4_ = new QLabel(this);
  label4_->setWordWrap(true);
  done_ = new QPushButton(this);
  connect(rotateOffence_, &QCheckBox::clicked, this,
          [this](bool on) { Run([this, on] { form_.RotateFlexOffensesCheck_Click(on); }); });
  connect(rotateDefence_, &QCheckBox::clicked, this,
          [this](bool on) { Run([this, on] { form_.RotateFlexDefenseCheck_Click(on); }); });
  connect(done_, &QPushButton::clicked, this, [this] {
    Run([this] { form_.DoneCommand_Click(); });
    // The model decides whether Done closes the dialog: if its procedure leaves the form visible,
    // the dialog stays open.
    if (!form_.Visible) accept();
  });
  setStyleSheet(QString("QDialog { background: %1; } QGroupBox { color: white; } QCheckBox { color: white; }")
                    .arg(ToColor(form_.BackColor).name()));
  // The flag is up for this one call, which makes FillCombo load the items. It must come after all
  // the widgets exist, since Refresh touches each of them.
  filling_ = true;
  Refresh();
  filling_ = false;
}

void FlexLineupsDialog::Refresh() {
  setWindowTitle(ToQt(form_.Caption));
  SizeToForm(form_.Width, form_.Height);
  ApplyLabel(title_, form_.TitleLabel, kFlexPixels);
  ApplyControl(offenceFrame_, form_.OffenseFrame, kFlexPixels);
  offenceFrame_->setTitle(ToQt(form_.OffenseFrame.Caption));
  ApplyControl(defenceFrame_, form_.DefenseFrame, kFlexPixels);
  defenceFrame_->setTitle(ToQt(form_.DefenseFrame.Caption));
  for (int i = 0; i < 2; ++i) {
    ApplyLabel(offenceLabel_[i], form_.OffenseLabel[i + 1], kFlexPixels);
    ApplyLabel(defenceLabel_[i], form_.DefenseLabel[i + 1], kFlexPixels);
    FillCombo(offence_[i], form_.OffenseList[i + 1], filling_);
    FillCombo(defence_[i], form_.DefenseList[i + 1], filling_);
  }
  ApplyButton(rotateOffence_, form_.RotateFlexOffensesCheck, kFlexPixels);
  rotateOffence_->setChecked(form_.RotateFlexOffensesValue);
  ApplyButton(rotateDefence_, form_.RotateFlexDefenseCheck, kFlexPixels);
  rotateDefence_->setChecked(form_.RotateFlexDefenseValue);
  ApplyLabel(note_, form_.NoteLabel, kFlexPixels);
  ApplyLabel(label4_, form_.Label4, kFlexPixels);
  ApplyButton(done_, form_.DoneCommand, kFlexPixels);
}

}  // namespace tf
