/*
 * Shows eighteen division tick boxes and three buttons over a form model that must outlive the
 * dialog. Ticks go straight into the model, the buttons run its click procedures, and Refresh
 * copies the model back and closes the dialog once the model is no longer visible.
 */
#include "ui/leaders/ValidAwardsWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

ValidAwardsDialog::ValidAwardsDialog(ValidAwardsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  setObjectName(QStringLiteral("FbValidAwards"));
  frame_ = new QGroupBox(this);
  for (int d = 1; d <= 18; ++d) {
    // Divisions count from 1 and the array from 0, so division 18 sits in boxes_[17].
    QCheckBox* box = boxes_[static_cast<std::size_t>(d - 1)] = new QCheckBox(this);
    // toggled also fires when Refresh sets a tick, so refreshing_ keeps that from being written
    // back.
    connect(box, &QCheckBox::toggled, this, [this, d](bool on) {
      if (!refreshing_) form_.DivisionCheck[d].Checked = on;
    });
  }
  selectAll_ = new QPushButton(this);
  clear_ = new QPushButton(this);
  continue_ = new QPushButton(this);
  connect(selectAll_, &QPushButton::clicked, this, [this] { Run([this] { form_.SelectAllCommand_Click(); }); });
  connect(clear_, &QPushButton::clicked, this, [this] { Run([this] { form_.ClearCommand_Click(); }); });
  connect(continue_, &QPushButton::clicked, this, [this] { Run([this] { form_.ContinueCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

void ValidAwardsDialog::Refresh() {
  refreshing_ = true;
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  ApplyFrame(frame_, form_.Frame1, scale);
  for (int d = 1; d <= 18; ++d) {
    const CheckControl& c = form_.DivisionCheck[d];
    QCheckBox* box = boxes_[static_cast<std::size_t>(d - 1)];
    ApplyCheck(box, c, c.Checked, scale);
    // Boxes and frame are siblings, so each box is raised to stay above the frame.
    box->raise();
  }
  ApplyButton(selectAll_, form_.SelectAllCommand, scale);
  ApplyButton(clear_, form_.ClearCommand, scale);
  ApplyButton(continue_, form_.ContinueCommand, scale);
  refreshing_ = false;
  if (!form_.Visible) accept();
}

}  // namespace tf
