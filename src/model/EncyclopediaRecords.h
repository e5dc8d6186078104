#pragma once
// Records of an encyclopedia: the named collection of past seasons kept in the shared data
// folder, outside every league folder, so that it outlives the leagues it was filled from.
//
// Four files, each named by the encyclopedia's name (data/Encyclopedia.h):
//   <name>                      player-seasons: PlayerSeasonBlock, the player block of seven
//                               100-byte records exactly as a roster file stores it
//   <name>-Team                 team-seasons: one TeamRecord (420 bytes) each
//   <name>-Career-TOT           career totals over all teams: one CareerRecord a 500-byte record
//   <name>-Career-ABBREV        career totals per team: the same
// None has a header or a version mark; record counts come from the file length.

#include <cstddef>

#include "model/PlayerRecords.h"
#include "support/Fields.h"

namespace tf {

// One player-season: records 7k - 6 .. 7k of the player file hold player-season k.
struct PlayerSeasonBlock {
  PlayerRecord Player;             // TeamCode 0 (and a blank name and positions): deleted
  StatLine Real;                   // the real-life line; its year byte + 1850 is the season
  StatLine Replay;                 // the replayed line
  PassingSplitsRecord Passing;
  RushReceiveSplitsRecord Splits;
  PlayerExtraRecord Extra;         // LoadedTeam: the season's team abbreviation
  PlayerRatingsRecord Ratings;
};
static_assert(sizeof(PlayerSeasonBlock) == 700);
static_assert(IsRecordImage<PlayerSeasonBlock>);
static_assert(offsetof(PlayerSeasonBlock, Player) == 0);
static_assert(offsetof(PlayerSeasonBlock, Real) == 100);
static_assert(offsetof(PlayerSeasonBlock, Replay) == 200);
static_assert(offsetof(PlayerSeasonBlock, Passing) == 300);
static_assert(offsetof(PlayerSeasonBlock, Splits) == 400);
static_assert(offsetof(PlayerSeasonBlock, Extra) == 500);
static_assert(offsetof(PlayerSeasonBlock, Ratings) == 600);

// A career's statistics: the sums of its seasons' StatLine figures (the longest gains are the
// largest seen). Yardage totals that outgrow 16 bits are 32-bit; every sum saturates at its
// field's limit.
struct CareerStatLine {
  I16 Games;
  I16 Fumbles;
  I16 FumblesRecovered;
  I16 FumbleTouchdowns;
  I16 RushAttempts;
  I32 RushYards;
  I16 RushTouchdowns;
  I16 RushLong;
  I16 Rushes10Plus;
  I16 RushFirstDowns;
  I32 Targets;
  I16 Receptions;
  I32 ReceivingYards;
  I16 ReceivingLong;
  I16 ReceivingTouchdowns;
  I16 Receptions25Plus;
  I16 ReceivingFirstDowns;
  I16 Drops;
  I16 YardsAfterCatch;
  I16 PassAttempts;
  I16 Completions;
  I32 PassingYards;
  I16 PassingTouchdowns;
  I16 InterceptionsThrown;
  I16 PassLong;
  I16 TimesSacked;
  I16 Passes25Plus;
  I16 BadPasses;
  I16 Tackles;
  I16 Stuffs;
  I16 StuffYards;
  I16 PassesDefensed;
  I16 Hurries;
  I16 Sacks;
  I16 SackYards;
  I16 Safeties;
  I16 Interceptions;
  I16 InterceptionYards;
  I16 InterceptionLong;
  I16 InterceptionTouchdowns;
  I16 KickReturns;
  I32 KickReturnYardage;
  I16 KickReturnLong;
  I16 KickReturnTouchdowns;
  I16 PuntReturns;
  I32 PuntReturnYards;
  I16 FairCatches;
  I16 PuntReturnTouchdowns;
  I16 PuntReturnLong;
  I16 ExtraPointsAttempted;
  I16 ExtraPointsMade;
  I16 FieldGoalsAttempted;
  I16 FieldGoalsMade;
  I16 FieldGoalLong;
  I16 FieldGoalsMade40Plus;
  I16 FieldGoalsAttempted40Plus;
  I16 FieldGoalsMade50Plus;
  I16 FieldGoalsAttempted50Plus;
  I16 Punts;
  I32 PuntYardage;
  I16 PuntLong;
  I16 PuntTouchbacks;
  I16 PuntsBlocked;
  I16 PuntsReturned;
  I32 PuntReturnYardsAllowed;
  I16 PuntsInside20;
  I16 TwoPointConversionsMade;
  I16 Reserved150;      // written 0
  I16 SeasonYearCode;   // written 0; the career leaders read the games of season 1850 + it
  I16 ForcedFumbles;
};
static_assert(sizeof(CareerStatLine) == 156);
static_assert(IsRecordImage<CareerStatLine>);
static_assert(offsetof(CareerStatLine, Games) == 0);
static_assert(offsetof(CareerStatLine, Fumbles) == 2);
static_assert(offsetof(CareerStatLine, FumblesRecovered) == 4);
static_assert(offsetof(CareerStatLine, FumbleTouchdowns) == 6);
static_assert(offsetof(CareerStatLine, RushAttempts) == 8);
static_assert(offsetof(CareerStatLine, RushYards) == 10);
static_assert(offsetof(CareerStatLine, RushTouchdowns) == 14);
static_assert(offsetof(CareerStatLine, RushLong) == 16);
static_assert(offsetof(CareerStatLine, Rushes10Plus) == 18);
static_assert(offsetof(CareerStatLine, RushFirstDowns) == 20);
static_assert(offsetof(CareerStatLine, Targets) == 22);
static_assert(offsetof(CareerStatLine, Receptions) == 26);
static_assert(offsetof(CareerStatLine, ReceivingYards) == 28);
static_assert(offsetof(CareerStatLine, ReceivingLong) == 32);
static_assert(offsetof(CareerStatLine, ReceivingTouchdowns) == 34);
static_assert(offsetof(CareerStatLine, Receptions25Plus) == 36);
static_assert(offsetof(CareerStatLine, ReceivingFirstDowns) == 38);
static_assert(offsetof(CareerStatLine, Drops) == 40);
static_assert(offsetof(CareerStatLine, YardsAfterCatch) == 42);
static_assert(offsetof(CareerStatLine, PassAttempts) == 44);
static_assert(offsetof(CareerStatLine, Completions) == 46);
static_assert(offsetof(CareerStatLine, PassingYards) == 48);
static_assert(offsetof(CareerStatLine, PassingTouchdowns) == 52);
static_assert(offsetof(CareerStatLine, InterceptionsThrown) == 54);
static_assert(offsetof(CareerStatLine, PassLong) == 56);
static_assert(offsetof(CareerStatLine, TimesSacked) == 58);
static_assert(offsetof(CareerStatLine, Passes25Plus) == 60);
static_assert(offsetof(CareerStatLine, BadPasses) == 62);
static_assert(offsetof(CareerStatLine, Tackles) == 64);
static_assert(offsetof(CareerStatLine, Stuffs) == 66);
static_assert(offsetof(CareerStatLine, StuffYards) == 68);
static_assert(offsetof(CareerStatLine, PassesDefensed) == 70);
static_assert(offsetof(CareerStatLine, Hurries) == 72);
static_assert(offsetof(CareerStatLine, Sacks) == 74);
static_assert(offsetof(CareerStatLine, SackYards) == 76);
static_assert(offsetof(CareerStatLine, Safeties) == 78);
static_assert(offsetof(CareerStatLine, Interceptions) == 80);
static_assert(offsetof(CareerStatLine, InterceptionYards) == 82);
static_assert(offsetof(CareerStatLine, InterceptionLong) == 84);
static_assert(offsetof(CareerStatLine, InterceptionTouchdowns) == 86);
static_assert(offsetof(CareerStatLine, KickReturns) == 88);
static_assert(offsetof(CareerStatLine, KickReturnYardage) == 90);
static_assert(offsetof(CareerStatLine, KickReturnLong) == 94);
static_assert(offsetof(CareerStatLine, KickReturnTouchdowns) == 96);
static_assert(offsetof(CareerStatLine, PuntReturns) == 98);
static_assert(offsetof(CareerStatLine, PuntReturnYards) == 100);
static_assert(offsetof(CareerStatLine, FairCatches) == 104);
static_assert(offsetof(CareerStatLine, PuntReturnTouchdowns) == 106);
static_assert(offsetof(CareerStatLine, PuntReturnLong) == 108);
static_assert(offsetof(CareerStatLine, ExtraPointsAttempted) == 110);
static_assert(offsetof(CareerStatLine, ExtraPointsMade) == 112);
static_assert(offsetof(CareerStatLine, FieldGoalsAttempted) == 114);
static_assert(offsetof(CareerStatLine, FieldGoalsMade) == 116);
static_assert(offsetof(CareerStatLine, FieldGoalLong) == 118);
static_assert(offsetof(CareerStatLine, FieldGoalsMade40Plus) == 120);
static_assert(offsetof(CareerStatLine, FieldGoalsAttempted40Plus) == 122);
static_assert(offsetof(CareerStatLine, FieldGoalsMade50Plus) == 124);
static_assert(offsetof(CareerStatLine, FieldGoalsAttempted50Plus) == 126);
static_assert(offsetof(CareerStatLine, Punts) == 128);
static_assert(offsetof(CareerStatLine, PuntYardage) == 130);
static_assert(offsetof(CareerStatLine, PuntLong) == 134);
static_assert(offsetof(CareerStatLine, PuntTouchbacks) == 136);
static_assert(offsetof(CareerStatLine, PuntsBlocked) == 138);
static_assert(offsetof(CareerStatLine, PuntsReturned) == 140);
static_assert(offsetof(CareerStatLine, PuntReturnYardsAllowed) == 142);
static_assert(offsetof(CareerStatLine, PuntsInside20) == 146);
static_assert(offsetof(CareerStatLine, TwoPointConversionsMade) == 148);
static_assert(offsetof(CareerStatLine, Reserved150) == 150);
static_assert(offsetof(CareerStatLine, SeasonYearCode) == 152);
static_assert(offsetof(CareerStatLine, ForcedFumbles) == 154);

// One career line: a player (kind 1, career totals) or a player with one team (kind 2, career
// by team), grouped by name and birth year. Stored at the start of a 500-byte record; the rest
// of the record is written as zeros.
struct CareerRecord {
  Text<20> FullName;       // "Last,First" of the line's first player-season: the grouping key
  Text<10> ShortName;
  Text<5> OffPosition;     // the first player-season's codes
  Text<5> DefPosition;
  Text<5> StPosition;
  I16 BirthYear;           // season year - age of the first player-season
  Text<3> Abbreviation;    // kind 2: the team's abbreviation; blank in kind 1
  CareerStatLine Real;     // sums of the real-life lines
  CareerStatLine Replay;   // sums of the replayed lines

  const CareerStatLine& Line(int statLineMode) const { return statLineMode == 1 ? Real : Replay; }
  CareerStatLine& Line(int statLineMode) { return statLineMode == 1 ? Real : Replay; }
};
static_assert(sizeof(CareerRecord) == 362);
static_assert(IsRecordImage<CareerRecord>);
static_assert(offsetof(CareerRecord, FullName) == 0);
static_assert(offsetof(CareerRecord, ShortName) == 20);
static_assert(offsetof(CareerRecord, OffPosition) == 30);
static_assert(offsetof(CareerRecord, DefPosition) == 35);
static_assert(offsetof(CareerRecord, StPosition) == 40);
static_assert(offsetof(CareerRecord, BirthYear) == 45);
static_assert(offsetof(CareerRecord, Abbreviation) == 47);
static_assert(offsetof(CareerRecord, Real) == 50);
static_assert(offsetof(CareerRecord, Replay) == 206);

}  // namespace tf
