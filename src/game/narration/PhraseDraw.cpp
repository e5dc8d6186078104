// The phrase draw of a described play: one variant of each of the 200 phrase categories,
// weighted towards the first variants, with the table's known misspellings mended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/Phrases.h"
#include "game/narration/Narration.h"
#include "game/narration/NarrationCommon.h"
#include "support/Random.h"

namespace tf {

namespace {

using narr::Draw;

// Variant 1 three times in ten; 2..5 half the time; 5..10, 11..15 and 16..20 ever rarer.
// `draw(n)` is a draw from 1..n of the program's one random source.
template <class DrawUpTo>
long DrawVariant(DrawUpTo& draw) {
  const long r = draw(100);
  if (r <= 30) return 1;
  if (r <= 80) return 1 + draw(4);
  if (r <= 95) return 4 + draw(6);
  if (r <= 99) return 10 + draw(5);
  return 15 + draw(5);
}

struct WholeReplacement {
  std::string_view From;
  std::string_view To;
};
constexpr std::array<WholeReplacement, 3> kWholeReplacements = {{
    {"earholed by", "brought down by"},
    {"showded by", "chased by"},
    {"burried under", "surrounded"},
}};

// Replacements of one category, in this order; Exact compares the whole text, otherwise its
// beginning.
struct CategoryReplacement {
  int Category;
  std::string_view Text;
  bool Exact;
  std::string_view To;
};
constexpr std::array<CategoryReplacement, 11> kCategoryReplacements = {{
    {103, "HOLY", false, "towering kick"},
    {126, "snow white", false, "snowing very hard now"},
    {116, "but he stubbed", false, "but wide left"},
    {4, "he ran into the official", true, "he slipped and fell"},
    {116, "but he shanked it", false, "but it's wide left"},
    {1, "pancaked by", false, "dragged down by"},
    {128, "they're leaving the arena", false, "they're leaving the stadium"},
    {69, "with a bullet quick drop", false, "with a quick drop"},
    {69, "with a lightening quick drop", false, "with a short drop"},
    {47, "got rushers everywhere", false, "better get rid of it"},
    {35, "slowing coming to the line", false, "slowly coming to the line"},
}};

constexpr int kIndexedCategories = static_cast<int>(kPhraseCategories);
constexpr int kIndexedVariants = static_cast<int>(kPhraseVariants);
static_assert(PhraseDrawIndex::kCategories == kIndexedCategories && PhraseDrawIndex::kVariants == kIndexedVariants);

constexpr bool HasReplacements(int category) {
  for (const CategoryReplacement& r : kCategoryReplacements)
    if (r.Category == category) return true;
  return false;
}

// The text of category c after its replacements, each tested in the list's order on the text
// the ones before it left.
std::string_view Replaced(int c, std::string_view text) {
  for (const CategoryReplacement& r : kCategoryReplacements)
    if (r.Category == c && (r.Exact ? text == r.Text : narr::StartsWith(text, r.Text))) text = r.To;
  return text;
}

// The text a draw of variant v of category c keeps: the variant trimmed, its category's
// default where it is shorter than three characters, a known misspelling mended, and then the
// category's replacements made.
std::string_view DrawnText(const NarrationState& n, int c, int v) {
  std::string_view text = TrimView(n.PhraseTable[v][c]);
  if (text.size() < 3) text = TrimView(n.DefaultPhrases[c]);
  for (const WholeReplacement& r : kWholeReplacements)
    if (text == r.From) text = r.To;
  return Replaced(c, text);
}

// Makes the index when the table changed since it was made (or it never was). Equal texts of
// a category (a blank variant falls back on the default) share one place.
const PhraseDrawIndex& IndexedPhrases(NarrationState& n) {
  PhraseDrawIndex& index = n.PhraseIndex;
  if (index.Version == n.PhraseTableVersion) return index;
  auto table = std::make_shared<PhraseDrawIndex::Table>();
  std::string& texts = table->Texts;
  std::vector<PhraseDrawIndex::Entry>& entries = table->Entries;
  entries.assign(static_cast<std::size_t>(kIndexedCategories * kIndexedVariants), {});
  for (int c = 1; c <= kIndexedCategories; ++c) {
    const std::size_t first = static_cast<std::size_t>((c - 1) * kIndexedVariants);
    for (int v = 1; v <= kIndexedVariants; ++v) {
      const std::string_view text = DrawnText(n, c, v);
      PhraseDrawIndex::Entry& entry = entries[first + static_cast<std::size_t>(v - 1)];
      entry.Size = static_cast<std::uint32_t>(text.size());
      bool shared = false;
      for (std::size_t e = first; e < first + static_cast<std::size_t>(v - 1) && !shared; ++e) {
        const PhraseDrawIndex::Entry& earlier = entries[e];
        shared = std::string_view(texts).substr(earlier.At, earlier.Size) == text;
        if (shared) entry.At = earlier.At;
      }
      if (!shared) {
        entry.At = static_cast<std::uint32_t>(texts.size());
        texts.append(text);
      }
    }
  }
  index.Made = std::move(table);
  index.Version = n.PhraseTableVersion;
  return index;
}

// The variants of the categories 1..200 in turn: with nothing but the draws and the caller's own
// table written in the loop, the generator's state can stay in registers from one draw to the
// next. A variant is 1..20 by its procedure from values in [0, 1), which the generator's are;
// another source's value outside would give a variant outside, a fault (`kChecked`).
template <bool kChecked, class DrawUpTo>
void DrawVariants(DrawUpTo draw, DrawnPhrases::Variants& variants) {
  for (std::uint8_t& v : variants) {
    const long drawn = DrawVariant(draw);
    if constexpr (kChecked)
      if (drawn < 1 || drawn > kIndexedVariants) IndexFault(drawn, 1, kIndexedVariants);
    v = static_cast<std::uint8_t>(drawn);
  }
}

}  // namespace

void DrawPlayPhrases(World& w) {
  NarrationState& n = w.narration;
  const PhraseDrawIndex& index = IndexedPhrases(n);
  // The program's own generator is drawn from directly, the draw RandomUpTo makes of it; any
  // other source (a test's scripted draws) through RandomUpTo. A text is copied out only when a
  // line reads it.
  DrawnPhrases::Variants variants;
  if (Generator& own = w.program.RandomGenerator; w.program.Random == &own)
    DrawVariants<false>([&own](long range) { return UpToFromGenerated(own.Next(), range); }, variants);
  else
    DrawVariants<true>([&w](long range) { return Draw(w, range); }, variants);
  DrawnPhrases& drawn = n.PlayPhrases;
  drawn.Draw(index.Made, variants);

  // A wet field: drops and fumbles slip through the hands, falls are on the wet turf. A category
  // given another's text makes its own replacements on it, as on a text drawn for it (the index
  // made those of the categories drawn); the texts given away have no replacements, so what
  // their draw keeps is the table's text as it stands.
  static_assert(!HasReplacements(121) && !HasReplacements(122));
  const bool wet = w.game.WeatherFactor < 0;
  const bool slip = Draw(w, 5) == 1;
  if (wet && slip) {
    drawn[18] = Replaced(18, drawn.View(121));
    drawn[16] = Replaced(16, drawn.View(121));
    drawn[4] = Replaced(4, drawn.View(122));
  }
}

}  // namespace tf
