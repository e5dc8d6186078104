// The spoken narrator's rewriting of a text, its rate, and the pronunciation table's file.

#include <gtest/gtest.h>

#include <fstream>

#include "NarrationTestKit.h"
#include "fixtures/TempFolder.h"
#include "game/narration/NarrationInternal.h"
#include "support/Paths.h"

namespace tf {
namespace {

using test::RecordingSpeech;

// Checks the narrator from table to voice: a text is rewritten by the pronunciation table and the
// built-in fixes, then spoken with the user's rate and volume, and the table itself is loaded from
// a file. Each test builds its own world, and a recording speech service stands in for the real
// voice.
TEST(PrepareSpeechText, PronunciationTableAndBuiltInFixes) {
  auto w = test::MakeNarrationWorld();
  NarrationState& n = w->narration;
  // Words and texts pair by index and apply in order: "Nguyen" becomes "win", then "Winn", then
  // "when", so reordering the entries changes the result.
  n.TranslationWords = {"NGUYEN", "WIN", "Winn"};
  n.TranslationTexts = {"win", "Winn", "when"};
  n.TranslationCount = 3;
  struct Case {
    const char* Text;
    const char* Spoken;
  };
  const std::vector<Case> cases = {
      {"sacked by Nguyen!", " sacked by when"},            // any case; replaced again by later entries
      {"Smith Jr. to the Memorial Std", " Smith  to the Memorial Stadium"},
      {"tipped (Ng) at the 20", " tipped  at the 20"},  // a bracketed word vanishes
      {"shotgun   lead", " shot gun   lleed"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareSpeechText(*w, c.Text), c.Spoken) << c.Text;
}

TEST(SpeakText, GainLinesRateAndVolume) {
  struct Case {
    int Speed;
    int Rate;
  };
  // Speeds sit on both sides of each step: 4 gives rate 1, 5 and 15 give 0, 16 gives -1.
  for (const Case& c : std::vector<Case>{{0, 1}, {4, 1}, {5, 0}, {10, 0}, {15, 0}, {16, -1}, {20, -1}}) {
    auto w = test::MakeNarrationWorld();
    RecordingSpeech speech;
    w->services.Speech = &speech;
    w->program.BBsetup.NarratorSpeed = c.Speed;
    w->program.BBsetup.NarratorVolume = 10;
    w->narration.SpeechFlags = 2;
    std::string text = "gain of 5";
    // The text is rewritten in place, so the caller's string must match what was said.
    SpeakText(*w, text);
    EXPECT_EQ(text, " a gain of 5");
    ASSERT_EQ(speech.Said.size(), 1u);
    EXPECT_EQ(speech.Said[0], (std::pair<std::string, int>{" a gain of 5", 2}));
    EXPECT_EQ(speech.Rate, c.Rate) << c.Speed;
    EXPECT_EQ(speech.Volume, 50);
  }
}

TEST(LoadTranslations, ReadsTheFileOrLeavesTheTableEmpty) {
  test::TempFolder folder;
  auto w = test::MakeNarrationWorld();
  w->program.SoundsFolder = folder.Path();
  LoadTranslations(*w);
  EXPECT_EQ(w->narration.TranslationCount, 0);  // a missing file is created empty
  // Opening for reading never creates a file, so success shows that the load did.
  std::ifstream created(JoinPath(folder.Path(), "KVX-Football-Translate.csv"));
  EXPECT_TRUE(created.good());
  {
    // Binary mode keeps the \r\n endings exact on every platform; the enclosing block closes the
    // stream, flushing it before the reload.
    std::ofstream file(JoinPath(folder.Path(), "KVX-Football-Translate.csv"), std::ios::binary | std::ios::trunc);
    file << "Nguyen,win\r\nOkoye,oh koy yay\r\n";
  }
  LoadTranslations(*w);
  EXPECT_EQ(w->narration.TranslationCount, 2);
  EXPECT_EQ(w->narration.TranslationWords, (std::vector<std::string>{"Nguyen", "Okoye"}));
  EXPECT_EQ(w->narration.TranslationTexts, (std::vector<std::string>{"win", "oh koy yay"}));
  RecordingSpeech speech;
  w->services.Speech = &speech;
  std::string line = "Okoye with the catch";
  SpeakText(*w, line);
  EXPECT_EQ(line, " oh koy yay with the catch");
  ASSERT_EQ(speech.Said.size(), 1u);
  EXPECT_EQ(speech.Said[0].first, " oh koy yay with the catch");
}

}  // namespace
}  // namespace tf
