/*
 * Puts three narration editors on the screen through SettingsDialog, which receives the form and
 * the prompter. The classes here add the parent's window icon and, where needed, a background, a
 * label alignment or a double-click handler.
 */
#include "ui/narration/NarrationWindows.h"

#include <QLabel>
#include <QListWidget>

#include "game/narrationwindows/CustomSounds.h"
#include "game/narrationwindows/PhraseEditor.h"
#include "game/narrationwindows/TranslationEditor.h"
#include "ui/common/ListBinding.h"

namespace tf {

PhraseEditorDialog::PhraseEditorDialog(PhraseEditorForm& form, Prompter& prompter, QWidget* parent)
    : SettingsDialog(form, prompter, parent) {
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  PaintBackground(this, form.BackColor);
  // While the base constructor runs, a virtual call does not reach this class's override, so the
  // frame's alignment needs this call.
  Refresh();
}

void PhraseEditorDialog::Refresh() {
  // The base goes first, so the alignment below is the last word on each refresh.
  SettingsDialog::Refresh();
  // The Save As frame's caption stands at its top, as a frame's does.
  if (auto* frame = qobject_cast<QLabel*>(Widget("SaveAsFrame"))) frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TranslationEditorDialog::TranslationEditorDialog(TranslationEditorForm& form, Prompter& prompter, QWidget* parent)
    : SettingsDialog(form, prompter, parent) {
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
}

CustomSoundsDialog::CustomSoundsDialog(CustomSoundsForm& form, Prompter& prompter, QWidget* parent)
    : SettingsDialog(form, prompter, parent) {
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  PaintBackground(this, form.BackColor);
  if (auto* list = qobject_cast<QListWidget*>(Widget("SoundList"))) {
    connect(list, &QListWidget::itemDoubleClicked, this, [this, &form, list](QListWidgetItem* item) {
      const int row = list->row(item);
      // The row is taken by value before the model runs, so the call does not depend on the list
      // item surviving it.
      Run([&form, row] { form.SoundList_DblClick(row); });
    });
  }
}

}  // namespace tf
