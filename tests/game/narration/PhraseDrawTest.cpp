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

// A category's known faults are mended in the drawn text: a replacement tests the text its
// earlier ones left, at its beginning or as the whole text. On a wet field a slip (1 in 5) gives
// the drops and falls the slipping texts, and a fall given the official's text is mended as a
// fall drawn with it is; on a dry field or without the slip nothing is given.
TEST(PhraseDraw, MendsACategorysTextsAndTheWetFieldsSlips) {
  auto w = test::MakeNarrationWorld();
  FillPhraseTable(*w);
  NarrationState& n = w->narration;
  const struct {
    int Category;
    const char* Drawn;
    const char* Kept;
  } cases[] = {
      {103, "HOLY cow", "towering kick"},
      {126, "snow white out there", "snowing very hard now"},
      {116, "but he stubbed it", "but wide left"},
      {116, "but he shanked it wide", "but it's wide left"},
      {4, "he ran into the official", "he slipped and fell"},
      {4, "he ran into the official again", "he ran into the official again"},
      {1, "pancaked by", "dragged down by"},
      {128, "they're leaving the arena early", "they're leaving the stadium"},
      {69, "with a bullet quick drop back", "with a quick drop"},
      {69, "with a lightening quick drop", "with a short drop"},
      {47, "got rushers everywhere!", "better get rid of it"},
      {35, "slowing coming to the line", "slowly coming to the line"},
      {35, "coming slowing to the line", "coming slowing to the line"},
      {103, "a HOLY kick", "a HOLY kick"},
  };
  for (const auto& c : cases) {
    n.PhraseTable[2][c.Category] = c.Drawn;
    n.PhraseTableVersion += 1;
    PhraseDraws draws(*w, {{c.Category, 2}});
    DrawPlayPhrases(*w);
    EXPECT_EQ(n.PlayPhrases[c.Category], c.Kept) << c.Drawn;
  }

  n.PhraseTable[2][121] = "it slips away";
  n.PhraseTable[2][122] = "he ran into the official";
  n.PhraseTable[2][4] = "falls down";
  n.PhraseTable[2][18] = "drops it";
  n.PhraseTableVersion += 1;
  const struct {
    double Weather;
    long Slip;
    const char* Fall;
    const char* Drop;
  } fields[] = {
      {-1, 1, "he slipped and fell", "it slips away"},
      {-1, 2, "falls down", "drops it"},
      {0, 1, "falls down", "drops it"},
  };
  for (const auto& f : fields) {
    w->game.WeatherFactor = f.Weather;
    PhraseDraws draws(*w, {{4, 2}, {16, 2}, {18, 2}, {121, 2}, {122, 2}});
    draws.Source.PushUpTo(5, f.Slip);
    DrawPlayPhrases(*w);
    EXPECT_EQ(n.PlayPhrases[4], f.Fall) << f.Weather << " " << f.Slip;
    EXPECT_EQ(n.PlayPhrases[18], f.Drop) << f.Weather << " " << f.Slip;
    EXPECT_EQ(n.PlayPhrases[16], f.Slip == 1 && f.Weather < 0 ? "it slips away" : Trim(n.DefaultPhrases[16])) << f.Weather;
    EXPECT_EQ(n.PlayPhrases[122], "he ran into the official");
    EXPECT_EQ(draws.Source.Remaining(), 0U);
  }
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
