// The narrator translation editor: what typing a word shows, the two test buttons, and Save
// writing the pronunciation table's file at once (an existing word's translation replaced, a
// new word added, a text its file cannot hold refused).

#include <gtest/gtest.h>

#include "fixtures/TempFolder.h"
#include "game/narration/Narration.h"
#include "game/narration/NarrationTestKit.h"
#include "game/narrationwindows/TranslationEditor.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class TranslationEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    w_->services.Speech = &speech_;
    w_->program.SoundsFolder = folder_.Path();
    ReplaceFile(FilePath(), std::string_view("Nguyen,win\r\nOkoye,oh koy yay\r\nnguyen,nwin\r\n"));
    LoadTranslations(*w_);
    form_.Form_Load();
    form_.Form_Activate();
  }
  std::string FilePath() const { return JoinPath(folder_.Path(), "KVX-Football-Translate.csv"); }
  std::string OnFile() const {
    const auto bytes = ReadWholeFile(FilePath());
    return std::string(bytes.begin(), bytes.end());
  }
  bool On(const char* button) const { return form_[button].Enabled; }
  void Type(const char* box, const std::string& text) { form_.UserText(box, text); }
  int Beeps() const { return w_->services.Prompt->Beeps; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_ = test::MakeNarrationWorld();
  test::RecordingSpeech speech_;
  TranslationEditorForm form_{*w_};
};

TEST_F(TranslationEditor, ActivationEmptiesTheBoxesAndDisablesTheButtons) {
  Type("NameText", "Okoye");
  form_["TranslationSaveLabel"].Caption = "'a' - 'b' Saved!";
  form_.Form_Activate();
  EXPECT_EQ(form_.Caption, "Narrator Translation Editor");
  EXPECT_EQ(form_["NameText"].Text, "");
  EXPECT_EQ(form_["TranslationText"].Text, "");
  EXPECT_EQ(form_["TranslationSaveLabel"].Caption, "");
  for (const char* button : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"}) EXPECT_FALSE(On(button)) << button;
  EXPECT_TRUE(On("ExitCommand"));
  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "Player, Team or Word to Translate"}, {"Label2", "Translation"},
      {"NameSpeechCommand", "Test Current Pronunciation"}, {"TestTranslationCommand", "Test Translation"},
      {"SaveTranslationCommand", "Save"}, {"ExitCommand", "Exit"}, {"Label3", "Note: Text is not case sensitive."}};
  for (const auto& [control, caption] : captions) EXPECT_EQ(form_[control].Caption, caption) << control;
}

TEST_F(TranslationEditor, TypingAWordShowsItsTranslation) {
  struct Case {
    const char* Typed;
    const char* Translation;  // the last matching entry's
    bool Pronounce, Test, Save;
  };
  const Case cases[] = {
      {"NGUYEN", "nwin", true, true, true},         // any case; the later entry wins
      {"  okoye ", "oh koy yay", true, true, true},  // trimmed
      {"Smith", "", true, false, false},
      {"   ", "", false, false, false},
  };
  for (const Case& c : cases) {
    form_.Form_Activate();
    Type("NameText", c.Typed);
    EXPECT_EQ(form_["TranslationText"].Text, c.Translation) << c.Typed;
    EXPECT_EQ(On("NameSpeechCommand"), c.Pronounce) << c.Typed;
    EXPECT_EQ(On("TestTranslationCommand"), c.Test) << c.Typed;
    EXPECT_EQ(On("SaveTranslationCommand"), c.Save) << c.Typed;
  }
  // A translation typed for a new word enables its test and Save.
  form_.Form_Activate();
  Type("NameText", "Smith");
  Type("TranslationText", "smyth");
  EXPECT_TRUE(On("TestTranslationCommand"));
  EXPECT_TRUE(On("SaveTranslationCommand"));
}

TEST_F(TranslationEditor, TheTestButtonsSpeakWithTheFlagsTheLastCallerLeft) {
  w_->narration.SpeechFlags = 2;
  Type("NameText", " Okoye ");
  form_.UserCommand("NameSpeechCommand");
  Type("NameText", "Smith");
  form_.UserCommand("NameSpeechCommand");
  Type("TranslationText", "smyth  ");
  form_.UserCommand("TestTranslationCommand");
  EXPECT_EQ(speech_.Said, (std::vector<std::pair<std::string, int>>{{" oh koy yay", 2}, {" Smith", 2}, {" smyth", 2}}));
  // With an empty box a test beeps (the skin leaves the button usable only with text).
  form_.Form_Activate();
  form_.NameSpeechCommand_Click();
  form_.TestTranslationCommand_Click();
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(speech_.Said.size(), 3u);
}

TEST_F(TranslationEditor, SaveWritesTheTableAtOnce) {
  // A known word in another case: every matching entry takes the translation, none is added.
  Type("NameText", " nGuyen ");
  Type("TranslationText", "win  ");
  form_.UserCommand("SaveTranslationCommand");
  EXPECT_EQ(OnFile(), "Nguyen,win  \r\nOkoye,oh koy yay\r\nnguyen,win  \r\n");
  EXPECT_EQ(form_["TranslationSaveLabel"].Caption, "'nGuyen' - 'win' Saved!");
  EXPECT_EQ(form_["NameText"].Text, "");
  EXPECT_EQ(form_["TranslationText"].Text, "");
  for (const char* button : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"}) EXPECT_FALSE(On(button)) << button;

  // A new word is added at the end, trimmed; the table is read back from the file.
  Type("NameText", " Adebayo ");
  EXPECT_EQ(form_["TranslationSaveLabel"].Caption, "");  // the next edit clears the status line
  Type("TranslationText", " ah day by oh ");
  form_.UserCommand("SaveTranslationCommand");
  // The table was read back after the first save: its texts come without surrounding blanks.
  EXPECT_EQ(OnFile(), "Nguyen,win\r\nOkoye,oh koy yay\r\nnguyen,win\r\nAdebayo,ah day by oh\r\n");
  EXPECT_EQ(w_->narration.TranslationCount, 4);
  EXPECT_EQ(w_->narration.TranslationTexts.back(), "ah day by oh");
  std::string line = "Adebayo runs";
  SpeakText(*w_, line);
  EXPECT_EQ(line, " ah day by oh runs");
}

TEST_F(TranslationEditor, SaveRefusesWhatTheFileCannotHold) {
  struct Case {
    const char* Word;
    const char* Translation;
  };
  // A comma would split the entry on reading and pair every later word with the wrong text.
  const Case cases[] = {{"Smith", "   "}, {"Smith, Jr", "smyth"}, {"Smith", "smyth, junior"}, {"\"Smith", "smyth"}};
  const std::string before = OnFile();
  for (const Case& c : cases) {
    form_.Form_Activate();
    Type("NameText", c.Word);
    Type("TranslationText", c.Translation);
    const int beeps = Beeps();
    form_.SaveTranslationCommand_Click();
    EXPECT_EQ(Beeps(), beeps + 1) << c.Word << " / " << c.Translation;
    EXPECT_EQ(OnFile(), before) << c.Word;
    EXPECT_EQ(w_->narration.TranslationCount, 3) << c.Word;
    EXPECT_EQ(form_["TranslationSaveLabel"].Caption, "") << c.Word;
  }
}

TEST_F(TranslationEditor, ExitHides) {
  form_.UserCommand("ExitCommand");
  EXPECT_FALSE(form_.Visible);
}

}  // namespace
}  // namespace tf
