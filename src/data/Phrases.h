#pragma once
// The play-by-play phrase table: 200 categories of remarks with 20 variants each. Variant 1
// of every category is the built-in default; variants 2..20 come from the phrase file named
// in the setup record (30-character records, variant l of category c is record
// (c - 1) * 20 + l).

#include "model/World.h"

namespace tf {

constexpr long kPhraseCategories = 200;
constexpr long kPhraseVariants = 20;
constexpr std::size_t kPhraseRecordLength = 30;

// The file record of variant 1..20 of category 1..200.
long PhraseRecordNumber(long category, long variant);

// Fills DefaultPhrases with the 200 built-in texts.
void FillPhraseTable(World& w);

// Fills DefaultPhrases and PhraseTable from the phrase file of the current folder. A missing
// file (which is not created) or a text shorter than 5 characters gives the default text.
// A phrase file name that is not a bare name reads as a missing file. Throws IoError when the
// file cannot be read.
void LoadPlayDescriptions(World& w);
// Writes all 4000 variants to the phrase file. Throws IoError when the name is not a bare
// name or the file cannot be written; the old file then stays as it was.
void SavePlayDescriptions(World& w);

}  // namespace tf
