#pragma once
// League rules record (placeholder until the layout lands).

#include <cstddef>

#include "support/Fields.h"

namespace tf {

struct LeagueRulesRecord {
  Reserved<493> Bytes0;
  U8 LeaguePhotoFolder;
  Reserved<925> Bytes494;
};
static_assert(sizeof(LeagueRulesRecord) == 1419);
static_assert(offsetof(LeagueRulesRecord, LeaguePhotoFolder) == 493);

}  // namespace tf
