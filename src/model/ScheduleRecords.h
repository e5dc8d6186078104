#pragma once
// Schedule, scores and playoff records (placeholder until the layouts land).

#include "support/Fields.h"

namespace tf {

struct ScheduleGameRecord {
  Reserved<350> Bytes;
};
static_assert(sizeof(ScheduleGameRecord) == 350);

struct ScheduleExtraRecord {
  Reserved<10000> Bytes;
};
static_assert(sizeof(ScheduleExtraRecord) == 10000);

struct GameScoreRecord {
  Reserved<40> Bytes;
};
static_assert(sizeof(GameScoreRecord) == 40);

struct PlayoffBracketRecord {
  Reserved<792> Bytes;
};
static_assert(sizeof(PlayoffBracketRecord) == 792);

}  // namespace tf
