/*
 * Builds its labels and boxes from the form's lists, so the model decides which fields of a player
 * can be edited. Typing is stored in the model at once; the option buttons, steppers, Save and
 * Cancel run form handlers through Run. Refresh copies everything back by index, which relies on
 * the form's lists keeping the length they had at construction.
 */
#include "ui/roster/ModifyPlayerWindow.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

ModifyPlayerDialog::ModifyPlayerDialog(ModifyPlayerForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  frame1_ = new QGroupBox(this);
  projectionFrame_ = new QGroupBox(this);
  for (std::size_t k = 0; k < form_.Captions.size(); ++k) captions_.push_back(new QLabel(this));
  // One index k joins form_.Boxes, labels_ and boxes_, so a label and a box are added for each
  // entry and in the same order.
  for (std::size_t k = 0; k < form_.Boxes.size(); ++k) {
    labels_.push_back(new QLabel(this));
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromStdString(form_.Boxes[k].Name));
    // Captures the index rather than a reference to the entry, and so looks the entry up anew at
    // each edit.
    connect(box, &QLineEdit::textEdited, this, [this, k](const QString& text) { form_.Boxes[k].Box.Caption = FromQt(text); });
    boxes_.push_back(box);
  }
  option1_ = new QRadioButton(this);
  option2_ = new QRadioButton(this);
  // clicked comes from the user alone, so the setChecked calls in Refresh do not run these
  // handlers.
  connect(option1_, &QRadioButton::clicked, this, [this] { Run([this] { form_.Option1_Click(); }); });
  connect(option2_, &QRadioButton::clicked, this, [this] { Run([this] { form_.Option2_Click(); }); });
  save_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(save_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command2_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.Command1_Click(); }); });
  for (std::size_t i = 0; i < add_.size(); ++i) {
    // The steppers share one pair of handlers and are told apart by this number: add_[2] calls
    // AddCommand_Click(2).
    const int index = static_cast<int>(i);
    stepperLabels_[i] = new QLabel(this);
    add_[i] = new QPushButton(this);
    subtract_[i] = new QPushButton(this);
    connect(add_[i], &QPushButton::clicked, this, [this, index] { Run([this, index] { form_.AddCommand_Click(index); }); });
    connect(subtract_[i], &QPushButton::clicked, this,
            [this, index] { Run([this, index] { form_.SubtractCommand_Click(index); }); });
  }
  // Enter in a box saves nothing: no button is the dialog's default.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  // The projection tool's button lies outside the window; only its access key reaches it.
  auto* projection = new QShortcut(QKeySequence(QStringLiteral("Alt+L")), this);
  connect(projection, &QShortcut::activated, this, [this] { WidenForProjection(); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Finds the box by its name in the model, as the two lists run in parallel; a name that is not
// listed gives null.
QLineEdit* ModifyPlayerDialog::Box(const std::string& name) const {
  for (std::size_t k = 0; k < form_.Boxes.size(); ++k)
    if (form_.Boxes[k].Name == name) return boxes_[k];
  return nullptr;
}

void ModifyPlayerDialog::WidenForProjection() {
  Run([this] { form_.ProjectionToolCommand_Click(); });
  // Refresh does not size the window, so the form's width and height are applied again here, after
  // the handler has had its chance to change them.
  SizeToForm(form_.Width, form_.Height);
}

// Escape asks the form through QueryUnload and does not call QDialog::reject itself.
void ModifyPlayerDialog::reject() {
  Run([this] { form_.QueryUnload(); });
}

void ModifyPlayerDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  for (std::size_t k = 0; k < form_.Captions.size(); ++k) ApplyLabel(captions_[k], form_.Captions[k], scale);
  for (std::size_t k = 0; k < form_.Boxes.size(); ++k) {
    const EditBox& b = form_.Boxes[k];
    ApplyLabel(labels_[k], b.Label, scale);
    ApplyControl(boxes_[k], b.Box, scale);
    const QString text = ToQt(b.Box.Caption);
    // Skipped when equal, so a refresh does not move the cursor in the box being typed in.
    if (boxes_[k]->text() != text) boxes_[k]->setText(text);
  }
  ApplyControl(frame1_, form_.Frame1, scale);
  frame1_->setTitle(ToQt(form_.Frame1.Caption));
  ApplyButton(option1_, form_.Option1, scale);
  ApplyButton(option2_, form_.Option2, scale);
  // Both calls are needed. The buttons share a parent and so exclude each other, and Qt ignores
  // setChecked(false) on the checked one. When Option1Value turns false, this call does nothing
  // and the next one, by checking option2_, clears option1_.
  option1_->setChecked(form_.Option1Value);
  option2_->setChecked(!form_.Option1Value);
  ApplyButton(save_, form_.Command2, scale);
  ApplyButton(cancel_, form_.Command1, scale);
  ApplyControl(projectionFrame_, form_.ProjectionFrame, scale);
  projectionFrame_->setTitle(ToQt(form_.ProjectionFrame.Caption));
  for (std::size_t i = 0; i < add_.size(); ++i) {
    ApplyLabel(stepperLabels_[i], form_.Label37[i], scale);
    ApplyButton(add_[i], form_.AddCommand[i], scale);
    ApplyButton(subtract_[i], form_.SubtractCommand[i], scale);
  }
  refreshing_ = false;
}

}  // namespace tf
