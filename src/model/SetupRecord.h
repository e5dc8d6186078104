#pragma once
// Setup and sound settings records (placeholder until the layouts land).

#include <cstddef>

#include "support/Fields.h"

namespace tf {

struct SetupRecord {
  Reserved<191> Bytes0;
  Text<250> LastLeagueFolder;
  Reserved<174> Bytes441;
  Text<40> PbpPhraseFile;
  Reserved<456> Bytes655;
};
static_assert(sizeof(SetupRecord) == 1111);
static_assert(offsetof(SetupRecord, LastLeagueFolder) == 191);
static_assert(offsetof(SetupRecord, PbpPhraseFile) == 615);

struct SoundSettingsRecord {
  Reserved<28401> Bytes;
};
static_assert(sizeof(SoundSettingsRecord) == 28401);

}  // namespace tf
