#include "ui/workbench/DeveloperToolsDialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace tf {

namespace {

// A caption wider than its button breaks at the last blank that fits, so the long captions of
// the tools read whole on a button of two lines.
void WrapToWidth(QPushButton* button) {
  const QString text = button->text();
  const QFontMetrics metrics(button->font());
  const int room = button->width() - 10;
  if (text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(text) <= room) return;
  qsizetype cut = -1;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] == QLatin1Char(' ') && metrics.horizontalAdvance(text.left(i)) <= room) cut = i;
  if (cut > 0) button->setText(text.left(cut) + QLatin1Char('\n') + text.mid(cut + 1));
}

}  // namespace

DeveloperToolsDialog::DeveloperToolsDialog(DeveloperToolsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, DeveloperToolsForm::kBackColor,
                  parent) {
  for (Control* frame : form.Frames()) Frame(*frame);
  for (Control* label : form.Labels()) Label(*label)->setWordWrap(true);
  for (TextBoxControl& box : form.FolderText) Edit(box);
  std::vector<QPushButton*> buttons;
  for (Control* button : form.Buttons())
    buttons.push_back(Button(*button, [&form, button] { form.Button_Click(*button); }));
  AfterRefresh = [buttons](const TwipScale&) {
    for (QPushButton* b : buttons) WrapToWidth(b);
  };
  BindPointer(form.BusyPointer);
  CloseBox = [&form] { form.Command1_Click(); };
  Refresh();
}

}  // namespace tf
