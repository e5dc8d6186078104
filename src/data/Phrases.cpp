/*
 * Holds the built-in narration text of each category and moves the table of phrase variants
 * between memory and the user's phrase file. Loading fills the defaults first, then lays the
 * file's records over them, falling back to the default wherever a record is too short to use.
 * Saving writes the whole table back through the same record numbering, so both directions must
 * agree on it. Both take the file name from the setup record and the folder from the current
 * folder, so these must be set before either call. A version number in the narration state rises
 * whenever the tables are filled.
 */
#include "data/Phrases.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using PhraseText = Text<kPhraseRecordLength>;

// A loaded variant shorter than this gives way to the category's default text.
constexpr std::size_t kShortestPhrase = 5;

// The built-in text of each category, as the narration has always told it (misspellings
// included: phrase files made by users are matched against some of them).
constexpr std::array<const char*, kPhraseCategories> kDefaultPhrases = {
    "tackled by",  // 1
    "nailed by",  // 2
    "finally tackled by",  // 3
    "he slipped and fell",  // 4
    "with the tackle",  // 5
    "complete",  // 6
    "bad throw",  // 7
    "great catch by",  // 8
    "not much room to run",  // 9
    "has room to run",  // 10
    "fights for yardage",  // 11
    "he could go all the way",  // 12
    "he's gone",  // 13
    "sacked by",  // 14
    "intercepted by",  // 15
    "fumble",  // 16
    "breaks the tackle",  // 17
    "dropped the pass",  // 18
    "it's deflected by",  // 19
    "following",  // 20
    "cuts through the line",  // 21
    "big hole",  // 22
    "fades back to pass",  // 23
    "terrible kick",  // 24
    "booming kick",  // 25
    "heading for the end zone",  // 26
    "heavy rush",  // 27
    "has time to throw",  // 28
    "scrambling",  // 29
    "still on his feet",  // 30
    "stretches",  // 31
    "can't come up with it",  // 32
    "nice cut",  // 33
    "hurry up offense",  // 34
    "slow down offense",  // 35
    "shotgun formation",  // 36
    "man in motion",  // 37
    "is calling an audible",  // 38
    "calls out the signals",  // 39
    "on the run",  // 40
    "he'll score",  // 41
    "gives to",  // 42
    "hand off to",  // 43
    "with the hand off",  // 44
    "he tripped on the center!",  // 45
    "he might run",  // 46
    "he better get rid of it",  // 47
    "being chased by",  // 48
    "is after him",  // 49
    "there he goes",  // 50
    "kneels down",  // 51
    "that will burn some time",  // 52
    "he needs a block",  // 53
    "he's got the sideline",  // 54
    "he hits the line",  // 55
    "can't finish him off",  // 56
    "has him!",  // 57
    "broke loose!",  // 58
    "has him at the line!",  // 59
    "met at the line by",  // 60
    "the footing is getting bad!",  // 61
    "didn't fool anyone!",  // 62
    "changing direction!",  // 63
    "now he's really got problems",  // 64
    "not much room for",  // 65
    "fights for yardage",  // 66
    "big gainer!",  // 67
    "sprints outside",  // 68
    "with a quick drop",  // 69
    "fades deep in the pocket",  // 70
    "he got away!",  // 71
    "waiting",  // 72
    "is scrambling",  // 73
    "fires",  // 74
    "the pass from",  // 75
    "bats it down!",  // 76
    "knocked down by",  // 77
    "dumps it off to",  // 78
    "open",  // 79
    "wide open!",  // 80
    "well covered",  // 81
    "double covered",  // 82
    "bad throw by",  // 83
    "the wind took that one",  // 84
    "tipped it!",  // 85
    "nice pass",  // 86
    "with a great catch!",  // 87
    "he bobbles the ball",  // 88
    "picked it off!",  // 89
    "dropped it!",  // 90
    "hit him in the hands",  // 91
    "he'll go in untouched!",  // 92
    "high stepping in!",  // 93
    "back to the line",  // 94
    "shook him off",  // 95
    "is doing a sack dance!",  // 96
    "two point try coming",  // 97
    "the snap is fumbled!",  // 98
    "it hit the upright",  // 99
    "two points!",  // 100
    "they don't convert",  // 101
    "back in punt formation",  // 102
    "good hang time",  // 103
    "Blocked!",  // 104
    "swarmed under",  // 105
    "yard attempt for",  // 106
    "this will give them the lead",  // 107
    "this is a chip shot",  // 108
    "this is a long one",  // 109
    "good snap from center",  // 110
    "low snap",  // 111
    "the kick is up",  // 112
    "he hooked it",  // 113
    "it's dead center",  // 114
    "it's long enough",  // 115
    "but wide right",  // 116
    "but it's short",  // 117
    "that should have been easy",  // 118
    "what a kick!",  // 119
    "could go",  // 120
    "slipped through his hands",  // 121
    "slipped on the wet turf",  // 122
    "continues to rain",  // 123
    "continues to snow",  // 124
    "raining very hard",  // 125
    "snowing very hard",  // 126
    "need a first down",  // 127
    "they're leaving the stadium",  // 128
    "they're chewing up the clock",  // 129
    "slight breeze at his back",  // 130
    "wind at his back",  // 131
    "strong wind at his back",  // 132
    "slight breeze in his face",  // 133
    "into the wind",  // 134
    "strong wind in his face",  // 135
    "has some tricks up his sleeve",  // 136
    "is furious!",  // 137
    "what a call by",  // 138
    "they won't catch",  // 139
    "is after him",  // 140
    "being chased by",  // 141
    "hit there",  // 142
    "it's good",  // 143
    "has room to run",  // 144
    "it's really windy on the field",  // 145
    "the field is getting slick",  // 146
    "bad snap!",  // 147
    "they're blitzing",  // 148
    "covered by",  // 149
    "opens a big hole",  // 150
    "out of bounds",  // 151
    "TOUCHDOWN!",  // 152
    "first down",  // 153
    "there's a fight breaking out!",  // 154
    "this Is brutal!",  // 155
    "order is being restored",  // 156
    "they'll need to measure it",  // 157
    "it'll be close..",  // 158
    "it's just short",  // 159
    "they made it!",  // 160
    "but he's got it",  // 161
    "no gain",  // 162
    "gain of",  // 163
    "dive play",  // 164
    "trap",  // 165
    "sweep",  // 166
    "hands to",  // 167
    "dives over the line",  // 168
    "hitch",  // 169
    "play action",  // 170
    "he's looking to pass!",  // 171
    "screen to",  // 172
    "short",  // 173
    "long",  // 174
    "triple covered!",  // 175
    "incomplete",  // 176
    "is sacked!",  // 177
    "down he goes!",  // 178
    "will try the extra point",  // 179
    "no good",  // 180
    "have to hurry",  // 181
    "but he got the ball down",  // 182
    "not going anywhere!",  // 183
    "touches him down",  // 184
    "Safety!",  // 185
    "finally tackled",  // 186
    "bomb to",  // 187
    "hail mary pass!",  // 188
    "return of",  // 189
    "just shaken up",  // 190
    "wind knocked out",  // 191
    "slight ankle sprain",  // 192
    "concussion",  // 193
    "bruised knee",  // 194
    "pulled hamstring",  // 195
    "shoulder seperation",  // 196
    "sprained knee",  // 197
    "broken arm",  // 198
    "broken leg",  // 199
    "torn ACL",  // 200
};

// The phrase file named in the setup record, inside the current folder.
std::optional<std::string> PhraseFilePath(const World& w) {
  // An empty result means the setup name gives no usable path. Loading then goes on with the
  // defaults alone, while saving throws.
  return BareNameInside(w.program.CurrentFolder, w.program.BBsetup.PbpPhraseFile.Get());
}

}  // namespace

// Both numbers count from 1, and the variants of a category lie side by side: category 1 starts at
// record 1, category 2 at kPhraseVariants + 1. Nothing is range-checked here; variant 0 of
// category 2 would land on the last record of category 1.
long PhraseRecordNumber(long category, long variant) { return (category - 1) * kPhraseVariants + variant; }

// Fills only DefaultPhrases; the variants in PhraseTable stay as they are until
// LoadPlayDescriptions runs.
void FillPhraseTable(World& w) {
  // Categories count from 1 and the array from 0, so category 162 takes element 161, "no gain". A
  // text's place in the array is its category number: inserting one in the middle would shift
  // every later category.
  for (long c = 1; c <= kPhraseCategories; ++c)
    w.narration.DefaultPhrases[c] = kDefaultPhrases[static_cast<std::size_t>(c - 1)];
  // Rises even when the texts are the same as before. A full load adds 2, once here and once at
  // its own end.
  w.narration.PhraseTableVersion += 1;
}

// Replaces every variant in memory, so edits that were not saved are lost. If opening the file
// throws, PhraseTable keeps its old contents, though the defaults are already refilled.
void LoadPlayDescriptions(World& w) {
  // Must come before the loop, which reads the defaults through a reference as its fallback.
  FillPhraseTable(w);
  const auto& defaults = w.narration.DefaultPhrases;
  auto& table = w.narration.PhraseTable;
  const std::optional<std::string> path = PhraseFilePath(w);
  std::optional<RecordFile> file;
  if (path) file.emplace(*path, kPhraseRecordLength, RecordFile::Mode::Read);
  for (long c = 1; c <= kPhraseCategories; ++c) {
    for (long v = 1; v <= kPhraseVariants; ++v) {
      // Declared inside the loop so that no text of the previous record can carry over into this
      // one.
      PhraseText text{};
      if (file) file->Read(PhraseRecordNumber(c, v), text);
      const std::string s = text.Get();
      // The length test applies to the file's text only: "deep" in category 174 has 4 characters
      // and becomes "long", while a 5-character "sweep" would stay. The default itself may be
      // shorter, as "trap" is. The table is indexed variant first, the reverse of
      // PhraseRecordNumber's arguments.
      table[v][c] = s.size() < kShortestPhrase ? defaults[c] : s;
    }
    // Variant 1 is the built-in text after every load, whatever its record held.
    table[1][c] = defaults[c];
  }
  // Corrects an exact match in memory only; the file gets the new wording at the next save.
  for (long v = 1; v <= kPhraseVariants; ++v)
    if (table[v][162] == "not a inch") table[v][162] = "not an inch";
  // Raised again because the first rise came before PhraseTable was refilled.
  w.narration.PhraseTableVersion += 1;
}

// Writes the table as it stands, so a default that stood in for a short record is stored in the
// file as that variant's text.
void SavePlayDescriptions(World& w) {
  const std::optional<std::string> path = PhraseFilePath(w);
  // Thrown before the rewrite is set up, so a bad name touches no file.
  if (!path)
    throw IoError(fmt::format("\"{}\" is not a phrase file name", w.program.BBsetup.PbpPhraseFile.Get()));
  RecordRewrite file(*path, kPhraseRecordLength);
  // Category outside and variant inside gives record numbers in rising order without gaps.
  for (long c = 1; c <= kPhraseCategories; ++c) {
    for (long v = 1; v <= kPhraseVariants; ++v) {
      PhraseText text;
      text.Set(w.narration.PhraseTable[v][c]);
      file.Put(PhraseRecordNumber(c, v), text);
    }
  }
  // Reached only after every record has been put; an exception in the loops skips it.
  file.Commit();
}

}  // namespace tf
