#pragma once
// The skins of the narration's editors: the phrase editor (DESCRIP), the narrator translation
// editor (FbTranslationEditor) and the custom sounds window (FbCustomSound). Each is the
// settings windows' skin over its form model, with the window's own background and the few
// events that skin does not carry (the sound list's double-click).

#include "ui/settings/SettingsDialog.h"

namespace tf {

class PhraseEditorForm;
class TranslationEditorForm;
class CustomSoundsForm;

class PhraseEditorDialog final : public SettingsDialog {
  Q_OBJECT

 public:
  PhraseEditorDialog(PhraseEditorForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
};

class TranslationEditorDialog final : public SettingsDialog {
  Q_OBJECT

 public:
  TranslationEditorDialog(TranslationEditorForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class CustomSoundsDialog final : public SettingsDialog {
  Q_OBJECT

 public:
  CustomSoundsDialog(CustomSoundsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace tf
