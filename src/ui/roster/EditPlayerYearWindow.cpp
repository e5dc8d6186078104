/*
 * Ties a year box and two buttons to the form: typing is stored in the model at once, the buttons
 * run its handlers, and Refresh copies the model's state back to the widgets.
 */
#include "ui/roster/EditPlayerYearWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

EditPlayerYearDialog::EditPlayerYearDialog(EditPlayerYearForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  label_ = new QLabel(this);
  year_ = new QLineEdit(this);
  year_->setObjectName(QStringLiteral("YearText"));
  edit_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  connect(year_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.YearText.Caption = FromQt(text); });
  connect(edit_, &QPushButton::clicked, this, [this] { Run([this] { form_.EditLeagueCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  SizeToForm(form_.Width, form_.Height);
  Refresh();
}

// Escape takes the same path as the Cancel button. QDialog::reject is not called here, so the
// handler has its say before anything closes.
void EditPlayerYearDialog::reject() {
  Run([this] { form_.CancelCommand_Click(); });
}

void EditPlayerYearDialog::Refresh() {
  const TwipScale scale;
  setWindowTitle(ToQt(form_.Caption));
  ApplyLabel(label_, form_.Label1, scale);
  ApplyControl(year_, form_.YearText, scale);
  // Unequal text only, since setText would move the cursor to the end.
  if (year_->text() != ToQt(form_.YearText.Caption)) year_->setText(ToQt(form_.YearText.Caption));
  ApplyButton(edit_, form_.EditLeagueCommand, scale);
  ApplyButton(cancel_, form_.CancelCommand, scale);
}

}  // namespace tf
