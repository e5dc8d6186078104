#pragma once
// Records of the player block (placeholder until the layouts land).

#include <cstddef>

#include "support/Fields.h"

namespace tf {

struct PlayerRecord {
  Reserved<100> Bytes;
};
static_assert(sizeof(PlayerRecord) == 100);

// One line of a player's statistics: 1 the real-life season, 2 the replayed season,
// 3 the current game. Yardage fields are yards.
struct StatLine {
  U8 Games;
  U8 Fumbles;
  U8 FumblesRecovered;
  U8 FumbleTouchdowns;
  I16 RushAttempts;
  I16 RushYards;
  U8 RushTouchdowns;
  I16 RushLong;
  U8 Rushes10Plus;
  U8 RushFirstDowns;
  I16 Targets;
  U8 Receptions;
  I16 ReceivingYards;
  I16 ReceivingLong;
  U8 ReceivingTouchdowns;
  U8 Receptions25Plus;
  U8 ReceivingFirstDowns;
  U8 Drops;
  I16 YardsAfterCatch;
  I16 PassAttempts;
  I16 Completions;
  I16 PassingYards;
  U8 PassingTouchdowns;
  U8 InterceptionsThrown;
  I16 PassLong;
  U8 TimesSacked;
  U8 Passes25Plus;
  U8 BadPasses;
  U8 Tackles;
  U8 Stuffs;
  I16 StuffYards;
  U8 PassesDefensed;
  U8 Hurries;
  U8 Sacks;
  I16 SackYards;
  U8 Safeties;
  U8 Interceptions;
  I16 InterceptionYards;
  I16 InterceptionLong;
  U8 InterceptionTouchdowns;
  U8 KickReturns;
  I16 KickReturnYardage;
  I16 KickReturnLong;
  U8 KickReturnTouchdowns;
  I16 PuntReturns;
  I16 PuntReturnYards;
  U8 FairCatches;
  U8 PuntReturnTouchdowns;
  I16 PuntReturnLong;
  U8 ExtraPointsAttempted;
  U8 ExtraPointsMade;
  U8 FieldGoalsAttempted;
  U8 FieldGoalsMade;
  U8 FieldGoalLong;
  U8 FieldGoalsMade40Plus;
  U8 FieldGoalsAttempted40Plus;
  U8 FieldGoalsMade50Plus;
  U8 FieldGoalsAttempted50Plus;
  U8 Punts;
  I16 PuntYardage;
  I16 PuntLong;
  U8 PuntTouchbacks;
  U8 PuntsBlocked;
  U8 PuntsReturned;
  I16 PuntReturnYardsAllowed;
  U8 PuntsInside20;
  U8 TwoPointConversionsMade;
  U8 InjuryMark;
  U8 SeasonYearCode;  // season year - 1850
  Text<1> Reserved92;
  U8 NonPositiveRuns;
  U8 Rushes25Plus;
  U8 Rushes50Plus;
  U8 Receptions50Plus;
  U8 Passes50Plus;
  U8 ForcedFumbles;
  Text<1> GameInjuryKind;
};
static_assert(sizeof(StatLine) == 100);
static_assert(offsetof(StatLine, RushAttempts) == 4);
static_assert(offsetof(StatLine, RushLong) == 9);
static_assert(offsetof(StatLine, Targets) == 13);
static_assert(offsetof(StatLine, ReceivingYards) == 16);
static_assert(offsetof(StatLine, YardsAfterCatch) == 24);
static_assert(offsetof(StatLine, PassAttempts) == 26);
static_assert(offsetof(StatLine, PassingTouchdowns) == 32);
static_assert(offsetof(StatLine, PassLong) == 34);
static_assert(offsetof(StatLine, Tackles) == 39);
static_assert(offsetof(StatLine, StuffYards) == 41);
static_assert(offsetof(StatLine, SackYards) == 46);
static_assert(offsetof(StatLine, InterceptionYards) == 50);
static_assert(offsetof(StatLine, InterceptionTouchdowns) == 54);
static_assert(offsetof(StatLine, KickReturnYardage) == 56);
static_assert(offsetof(StatLine, PuntReturns) == 61);
static_assert(offsetof(StatLine, FairCatches) == 65);
static_assert(offsetof(StatLine, PuntReturnLong) == 67);
static_assert(offsetof(StatLine, ExtraPointsAttempted) == 69);
static_assert(offsetof(StatLine, Punts) == 78);
static_assert(offsetof(StatLine, PuntYardage) == 79);
static_assert(offsetof(StatLine, PuntLong) == 81);
static_assert(offsetof(StatLine, PuntReturnYardsAllowed) == 86);
static_assert(offsetof(StatLine, PuntsInside20) == 88);
static_assert(offsetof(StatLine, InjuryMark) == 90);
static_assert(offsetof(StatLine, SeasonYearCode) == 91);
static_assert(offsetof(StatLine, NonPositiveRuns) == 93);
static_assert(offsetof(StatLine, ForcedFumbles) == 98);
static_assert(offsetof(StatLine, GameInjuryKind) == 99);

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

struct ExtraStatRecord {
  Reserved<232> Bytes;
};
static_assert(sizeof(ExtraStatRecord) == 232);

}  // namespace tf
