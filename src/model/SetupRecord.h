#pragma once
// Setup and sound settings records (placeholder until the layouts land).

#include "support/Fields.h"

namespace tf {

struct SetupRecord {
  Reserved<1111> Bytes;
};
static_assert(sizeof(SetupRecord) == 1111);

struct SoundSettingsRecord {
  Reserved<28401> Bytes;
};
static_assert(sizeof(SoundSettingsRecord) == 28401);

}  // namespace tf
