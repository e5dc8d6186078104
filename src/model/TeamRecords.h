#pragma once
// Team files' records (placeholder until the layouts land).

#include "support/Fields.h"

namespace tf {

struct TeamRecord {
  Reserved<420> Bytes;
};
static_assert(sizeof(TeamRecord) == 420);

struct TeamMiscRecord {
  Reserved<1000> Bytes;
};
static_assert(sizeof(TeamMiscRecord) == 1000);

struct CoachRecord {
  Reserved<1773> Bytes;
};
static_assert(sizeof(CoachRecord) == 1773);

struct GamePlanRecord {
  Reserved<6348> Bytes;
};
static_assert(sizeof(GamePlanRecord) == 6348);

struct OffenseScoutingRecord {
  Reserved<30000> Bytes;
};
static_assert(sizeof(OffenseScoutingRecord) == 30000);

struct DefenseScoutingRecord {
  Reserved<30000> Bytes;
};
static_assert(sizeof(DefenseScoutingRecord) == 30000);


}  // namespace tf
