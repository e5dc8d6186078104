/*
 * Looks up, speaks and stores replacement texts for words the narrator says. Typing a word runs
 * LastTranslation, which fills the translation box, and the change handlers enable the buttons as
 * the boxes gain text. Saving updates the table in w_.narration and writes it out. The table is
 * two parallel lists and a count, which have to stay in step, since a word and its text share an
 * index.
 */
#include "game/narrationwindows/TranslationEditor.h"

#include <algorithm>

#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using K = SettingKind;

constexpr double kMargin = 240;
constexpr double kBoxWidth = 5400;

// Used on both sides of each comparison, so " smith " matches "SMITH".
std::string Key(const std::string& word) { return UCase(Trim(word)); }

// What the table's file cannot hold in one field.
bool Storable(const std::string& text) { return text.find_first_of(",\"") == std::string::npos; }

}  // namespace

TranslationEditorForm::TranslationEditorForm(World& w) : SettingsForm(w) {
  Caption = kTranslationEditorCaption;
  Width = designWidth_ = 2 * kMargin + kBoxWidth;
  AddOutside(K::Label, "Label1", "Player, Team or Word to Translate", kMargin, 240, kBoxWidth, 285);
  AddOutside(K::Text, "NameText", "", kMargin, 540, kBoxWidth, 345);
  AddOutside(K::Command, "NameSpeechCommand", "Test Current Pronunciation", kMargin, 960, 3000, 420);
  AddOutside(K::Label, "Label2", "Translation", kMargin, 1560, kBoxWidth, 285);
  AddOutside(K::Text, "TranslationText", "", kMargin, 1860, kBoxWidth, 345);
  AddOutside(K::Command, "TestTranslationCommand", "Test Translation", kMargin, 2280, 3000, 420);
  AddOutside(K::Label, "TranslationSaveLabel", "", kMargin, 2880, kBoxWidth, 285);
  AddOutside(K::Label, "Label3", "Note: Text is not case sensitive.", kMargin, 3240, kBoxWidth, 285);
  AddOutside(K::Command, "SaveTranslationCommand", "Save", kMargin, 3720, 2400, 450);
  AddOutside(K::Command, "ExitCommand", "Exit", kMargin + kBoxWidth - 2400, 3720, 2400, 450);
  Height = designHeight_ = 3720 + 450 + kMargin;
  (*this)["TranslationSaveLabel"].FontBold = true;
  On("NameText", [this] { NameText_Change(); });
  On("TranslationText", [this] { TranslationText_Change(); });
  On("NameSpeechCommand", [this] { NameSpeechCommand_Click(); });
  On("TestTranslationCommand", [this] { TestTranslationCommand_Click(); });
  On("SaveTranslationCommand", [this] { SaveTranslationCommand_Click(); });
  On("ExitCommand", [this] { ExitCommand_Click(); });
}

void TranslationEditorForm::Form_Load() { Visible = true; }

void TranslationEditorForm::Form_Activate() {
  Visible = true;
  SetText("NameText", "");
  SetText("TranslationText", "");
  (*this)["TranslationSaveLabel"].Caption.clear();
  for (const char* button : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"}) Enable(button, false);
}

bool TranslationEditorForm::LastTranslation(const std::string& word, std::string& translation) const {
  const NarrationState& n = w_.narration;
  bool found = false;
  // Bounded by the shorter list and by TranslationCount, so an index is valid in both lists even
  // when their lengths differ.
  const std::size_t count = std::min(n.TranslationWords.size(), n.TranslationTexts.size());
  for (std::size_t i = 0; i < count && static_cast<int>(i) < n.TranslationCount; ++i) {
    if (Key(n.TranslationWords[i]) != Key(word)) continue;
    // The loop goes on after a match, so the last of several entries wins. Without a match
    // `translation` is left untouched, which NameSpeechCommand_Click relies on.
    translation = n.TranslationTexts[i];
    found = true;
  }
  return found;
}

void TranslationEditorForm::NameText_Change() {
  const std::string word = (*this)["NameText"].Text;
  // Emptied first, so that the translation of the former word does not stay beside a new word that
  // has none.
  SetText("TranslationText", "");
  std::string translation;
  if (LastTranslation(word, translation)) SetText("TranslationText", translation);
  // A blank word leaves the status line alone, so the "Saved!" message outlives the emptying of
  // the boxes after a save.
  if (!Trim(word).empty()) {
    Enable("NameSpeechCommand", true);
    (*this)["TranslationSaveLabel"].Caption.clear();
  }
}

void TranslationEditorForm::TranslationText_Change() {
  if (Trim((*this)["TranslationText"].Text).empty()) return;
  Enable("TestTranslationCommand", true);
  if (!Trim((*this)["NameText"].Text).empty()) Enable("SaveTranslationCommand", true);
  (*this)["TranslationSaveLabel"].Caption.clear();
}

// Takes its text by value, so nothing SpeakText does to its argument reaches the caller's string.
void TranslationEditorForm::Speak(std::string text) { SpeakText(w_, text); }

void TranslationEditorForm::NameSpeechCommand_Click() {
  const std::string word = Trim((*this)["NameText"].Text);
  if (word.empty()) {
    w_.services.Prompt->Beep();
    return;
  }
  // Starts as the word itself, which is spoken as typed when the table has no entry for it.
  std::string spoken = word;
  LastTranslation(word, spoken);
  Speak(spoken);
}

void TranslationEditorForm::TestTranslationCommand_Click() {
  const std::string translation = (*this)["TranslationText"].Text;
  if (Trim(translation).empty()) {
    w_.services.Prompt->Beep();
    return;
  }
  Speak(translation);
}

void TranslationEditorForm::SaveTranslationCommand_Click() {
  const std::string typed = (*this)["TranslationText"].Text;
  const std::string word = Trim((*this)["NameText"].Text);
  const std::string translation = Trim(typed);
  if (word.empty() || translation.empty() || !Storable(word) || !Storable(typed)) {
    w_.services.Prompt->Beep();
    return;
  }
  NarrationState& n = w_.narration;
  // Brings both lists to the counted length, so that the two push_back calls below put word and
  // text at the same index. With a count of 3 and 5 words, two are dropped and a new entry gets
  // index 3. A negative count is taken as 0, since the cast would turn it into a huge size.
  n.TranslationWords.resize(static_cast<std::size_t>(std::max(0, n.TranslationCount)));
  n.TranslationTexts.resize(n.TranslationWords.size());
  bool matched = false;
  for (std::size_t i = 0; i < n.TranslationWords.size(); ++i) {
    if (Key(n.TranslationWords[i]) != Key(word)) continue;
    // Changes each matching entry, so duplicates of a word end up with the same text.
    n.TranslationTexts[i] = typed;
    matched = true;
  }
  if (!matched) {
    n.TranslationWords.push_back(word);
    n.TranslationTexts.push_back(translation);
    // Must follow the new entry, because LastTranslation does not look past the count.
    n.TranslationCount = static_cast<int>(n.TranslationWords.size());
  }
  SaveTranslations(w_);
  (*this)["TranslationSaveLabel"].Caption = "'" + word + "' - '" + translation + "' Saved!";
  SetText("NameText", "");
  SetText("TranslationText", "");
  for (const char* button : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"}) Enable(button, false);
}

}  // namespace tf
