#pragma once
// The narrator translation editor (FbTranslationEditor, "Narrator Translation Editor"): the
// user types a word, hears how the narrator says it now, types what the narrator should say
// instead, hears that, and saves it into the pronunciation table, which is written to its file
// at once. Words are compared trimmed and without regard to case.
//
// A word or translation holding a comma or a double quote cannot be stored in the table's file
// (its reader would split it and every later entry would pair the wrong texts): Save refuses
// it with a beep, as it refuses an empty one.

#include "game/settings/SettingsForm.h"

namespace tf {

inline constexpr const char* kTranslationEditorCaption = "Narrator Translation Editor";

class TranslationEditorForm final : public SettingsForm {
 public:
  explicit TranslationEditorForm(World& w);
  void Form_Load();
  // Both boxes and the status line emptied, the test and save buttons disabled.
  void Form_Activate();
  void NameText_Change();
  void TranslationText_Change();
  void NameSpeechCommand_Click();
  void TestTranslationCommand_Click();
  void SaveTranslationCommand_Click();
  void ExitCommand_Click() { Visible = false; }

 private:
  // The translation of the last table entry whose word matches `word` (trimmed, any case);
  // none when no entry does.
  bool LastTranslation(const std::string& word, std::string& translation) const;
  void Speak(std::string text);
};

}  // namespace tf
