#pragma once
// Records of the player block (placeholder until the layouts land).

#include "support/Fields.h"

namespace tf {

struct PlayerRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(PlayerRecord) == 100);

struct StatLine {
  Reserved<100> Bytes;
};
static_assert(sizeof(StatLine) == 100);

struct PassingSplitsRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(PassingSplitsRecord) == 100);

struct RushReceiveSplitsRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(RushReceiveSplitsRecord) == 100);

struct PlayerExtraRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(PlayerExtraRecord) == 100);

struct PlayerRatingsRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(PlayerRatingsRecord) == 100);

struct PlayerUsageRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(PlayerUsageRecord) == 100);

struct PlayerLastGameRecord {
  Reserved<352> Bytes;
};
static_assert(sizeof(PlayerLastGameRecord) == 352);

struct PlayerNicknameRecord {
  Reserved<25> Bytes;
};
static_assert(sizeof(PlayerNicknameRecord) == 25);

struct AlternateRealityRecord {
  Reserved<39> Bytes;
};
static_assert(sizeof(AlternateRealityRecord) == 39);

}  // namespace tf
