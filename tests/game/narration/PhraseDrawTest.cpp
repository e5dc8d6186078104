// The play's phrase draw: which text each category keeps for the drawn variant, through the
// index it reads, and that a changed table is read again.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "NarrationTestKit.h"
#include "data/Phrases.h"
#include "game/narration/Narration.h"

namespace tf {
namespace {

// Scripts the draw of every category: variant 1 unless `variants` names another. The draws
// after the 200 categories' come from a constant source.
struct PhraseDraws {
  ScriptedRandom Source;
  ConstantRandom Rest{0.5};
  PhraseDraws(World& w, const std::map<int, int>& variants) {
    for (int c = 1; c <= 200; ++c) {
      const auto it = variants.find(c);
      const int v = it == variants.end() ? 1 : it->second;
      if (v == 1) Source.PushUpTo(100, 1);
      else if (v <= 5) Source.PushUpTo(100, 31), Source.PushUpTo(4, v - 1);
      else if (v <= 10) Source.PushUpTo(100, 81), Source.PushUpTo(6, v - 4);
      else if (v <= 15) Source.PushUpTo(100, 96), Source.PushUpTo(5, v - 10);
      else Source.PushUpTo(100, 100), Source.PushUpTo(5, v - 15);
    }
    Source.ContinueWith(&Rest);
    w.program.Random = &Source;
  }
};

TEST(PhraseDraw, KeepsTheDrawnVariantTrimmedOrItsCategorysDefault) {
  auto w = test::MakeNarrationWorld();
  FillPhraseTable(*w);
  NarrationState& n = w->narration;
  n.DefaultPhrases[3] = "  the default  ";
  n.PhraseTable[2][3] = "  runs wild  ";
  n.PhraseTable[3][3] = " ab ";               // shorter than three once trimmed: the default
  n.PhraseTable[4][3] = "runs wild";          // the same text as variant 2
  n.PhraseTable[5][3] = "runs mild";          // as long as variant 2, another text
  n.PhraseTable[20][3] = "the last one";
  n.PhraseTable[7][4] = "earholed by";        // a known misspelling, mended
  n.PhraseTable[12][4] = "  showded by ";
  n.PhraseTableVersion += 1;

  const struct {
    int Category;
    int Variant;
    const char* Kept;
  } cases[] = {
      {3, 1, "the default"}, {3, 2, "runs wild"}, {3, 3, "the default"}, {3, 4, "runs wild"},
      {3, 5, "runs mild"},   {3, 20, "the last one"}, {3, 6, "the default"},
      {4, 7, "brought down by"}, {4, 12, "chased by"}, {4, 13, ""},
  };
  for (const auto& c : cases) {
    PhraseDraws draws(*w, {{c.Category, c.Variant}});
    DrawPlayPhrases(*w);
    const std::string expected = c.Kept[0] != '\0' ? c.Kept : Trim(n.DefaultPhrases[c.Category]);
    EXPECT_EQ(n.PlayPhrases[c.Category], expected) << c.Category << "/" << c.Variant;
    EXPECT_EQ(n.PlayPhrases[1], Trim(n.DefaultPhrases[1])) << c.Category << "/" << c.Variant;
  }
}

TEST(PhraseDraw, ReadsTheTableAgainOnceItChanged) {
  auto w = test::MakeNarrationWorld();
  FillPhraseTable(*w);
  NarrationState& n = w->narration;
  n.PhraseTable[2][9] = "first text";
  n.PhraseTableVersion += 1;
  {
    PhraseDraws draws(*w, {{9, 2}});
    DrawPlayPhrases(*w);
  }
  EXPECT_EQ(n.PlayPhrases[9], "first text");

  n.PhraseTable[2][9] = "other text";
  n.PhraseTableVersion += 1;
  {
    PhraseDraws draws(*w, {{9, 2}});
    DrawPlayPhrases(*w);
  }
  EXPECT_EQ(n.PlayPhrases[9], "other text");

  // The loader's refill of the defaults marks the table changed.
  n.PhraseTable[2][9] = "third text";
  FillPhraseTable(*w);
  {
    PhraseDraws draws(*w, {{9, 2}});
    DrawPlayPhrases(*w);
  }
  EXPECT_EQ(n.PlayPhrases[9], "third text");
}

// The draw keeps which text it drew and copies it out when a line reads it: what is read is the
// text drawn, whatever changed in the table since, and a copy of the drawn phrases reads its own.
TEST(PhraseDraw, ATextReadLaterIsTheTextDrawn) {
  auto w = test::MakeNarrationWorld();
  FillPhraseTable(*w);
  NarrationState& n = w->narration;
  n.PhraseTable[2][9] = "first text";
  n.PhraseTable[2][103] = "HOLY cow";  // a category replacement reads the drawn text
  n.PhraseTableVersion += 1;
  {
    PhraseDraws draws(*w, {{9, 2}, {103, 2}});
    DrawPlayPhrases(*w);
  }
  const DrawnPhrases copy = n.PlayPhrases;
  n.PhraseTable[2][9] = "other text";
  n.PhraseTableVersion += 1;
  EXPECT_EQ(n.PlayPhrases.View(9), "first text");
  EXPECT_EQ(n.PlayPhrases[103], "towering kick");
  {
    PhraseDraws draws(*w, {{9, 2}});
    DrawPlayPhrases(*w);
  }
  EXPECT_EQ(n.PlayPhrases[9], "other text");
  EXPECT_EQ(copy[9], "first text");
  EXPECT_EQ(copy.All()[103], "towering kick");

  // A line that writes a category's phrase keeps what it wrote.
  n.PlayPhrases[9] = "written";
  EXPECT_EQ(n.PlayPhrases.View(9), "written");
  EXPECT_EQ(n.PlayPhrases.All()[9], "written");
}

// The program's own generator is drawn from directly; any other source through RandomUpTo. For
// one seed both give every category the same variant and leave the generator where the other
// does, the play's later draws included.
TEST(PhraseDraw, TheOwnGeneratorDrawsAsAnyOtherSource) {
  auto direct = test::MakeNarrationWorld();
  auto through = test::MakeNarrationWorld();
  for (World* w : {direct.get(), through.get()}) {
    FillPhraseTable(*w);
    for (int v = 1; v <= 20; ++v)
      for (int c = 1; c <= 200; ++c) w->narration.PhraseTable[v][c] = std::to_string(c) + " variant " + std::to_string(v);
    w->narration.PhraseTableVersion += 1;
  }
  Generator other;
  for (const std::uint64_t seed : {1ULL, 77ULL, 14452222888884974368ULL}) {
    direct->program.RandomGenerator.Seed(seed);
    direct->program.Random = &direct->program.RandomGenerator;
    other.Seed(seed);
    through->program.Random = &other;
    for (int play = 1; play <= 3; ++play) {
      DrawPlayPhrases(*direct);
      DrawPlayPhrases(*through);
      for (int c = 1; c <= 200; ++c)
        ASSERT_EQ(direct->narration.PlayPhrases[c], through->narration.PlayPhrases[c]) << seed << " play " << play << " category " << c;
      ASSERT_EQ(direct->program.RandomGenerator.GetState(), other.GetState()) << seed << " play " << play;
    }
  }
}

}  // namespace
}  // namespace tf
