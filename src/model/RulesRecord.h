#pragma once
// League rules record (placeholder until the layout lands).

#include "support/Fields.h"

namespace tf {

struct LeagueRulesRecord {
  Reserved<1419> Bytes;
};
static_assert(sizeof(LeagueRulesRecord) == 1419);

}  // namespace tf
