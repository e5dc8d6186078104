#pragma once
// Records of the player block and of the per-player league files.
//
// A player is kept as seven consecutive 100-byte records (master record, real-life and
// replayed statistics lines, passing splits, rushing and receiving splits, extra record,
// ratings record) plus a usage record. Game highs, nicknames and alternate-reality factors
// live in league-wide files, and STAT2000 holds the split statistics of teams whose roster
// file predates the splits records.
//
// Conventions of these records:
// - A [season, game] pair (SeasonGame) holds the replayed-season value at index 2 and the
//   current game's value at index 3, matching statistics lines 2 and 3.
// - Split arrays have 10 cells numbered 1..10. Pass categories: 1 "Screen", 2 "Short",
//   3 "Medium", 4 "Long", 5 "Bomb", 6 "Misc", 7 "3rd Down", 8 "4th Qtr". Run categories:
//   1 "Dive", 2 "Draw", 3 "Trap", 4 "Off Tackle", 5 "Sweep", 6 "Pitch", 7 "Misc". The
//   remaining cells have no category.
// - Reserved fields are bytes nothing reads; they are carried through unchanged.

#include <cstddef>

#include "support/Fields.h"

namespace tf {

// The master record, the first record of each player.
struct PlayerRecord {
  U8 UniformNumber;         // 0..99
  U8 LeagueCode;            // league row (1 or 2) of the era tables for his statistics
  U8 PlayerTeam;            // 0 empty slot, 1..192 owning team, 255 released
  Reserved<1> Reserved3;
  U8 DurabilityScale5;      // old 1..5 scale
  U8 InjuryGames;           // league games still out; 0 healthy
  U8 InjuryStatus;          // 99 ("c") injured or inactive for the game, else 0
  Text<1> RushingStyle;     // "O", "I" or "B"
  U8 BreakawayScale5;       // old 1..5 scale
  U8 ShortYardageScale5;    // old 1..5 scale
  Text<20> FullName;        // "Last,First"
  Text<10> ShortName;
  U8 Age;
  U8 AudibleScale5;         // old 0..5 scale
  U8 PressureScale5;        // old 0..5 scale
  U8 IsKickoffKicker;
  U8 CanLongSnap;           // able to long-snap (" LS")
  U8 CanHold;               // able to hold for kicks (" HLD")
  Reserved<1> Reserved46;
  U8 IsLongSnapper;         // the team's long snapper
  U8 IsHolder;              // the team's holder
  Text<1> PenaltyRating;    // "+", "-" or blank
  Text<5> OffPosition;
  Text<5> DefPosition;
  Text<5> StPosition;
  Reserved<14> Reserved65;
  U8 KickReturnerSlot;      // 0, or 1..3
  U8 IsPuntReturner1;
  U8 IsPunter;
  U8 IsFieldGoalKicker;
  U8 BasePassBlock;         // base ratings 0..15, mirrors of the extra record's ratings
  U8 BaseRunBlock;
  U8 BaseRunDefense;
  U8 BasePassDefense;
  U8 BasePassRush;
  U8 KickoffDistance;
  I16 KickReturnAdjustment;
  // Role levels (3 = default) for running back, receiver and quarterback use; set to 3 when
  // a player is created, imported, modelled or released.
  U8 PlayerOption1;
  U8 PlayerOption2;
  U8 PlayerOption3;
  U8 InjuryType;            // index into InjuryNames; 0 none
  U8 RealGamesStarted;
  I32 Salary;
};
static_assert(sizeof(PlayerRecord) == 100);
static_assert(IsRecordImage<PlayerRecord>);
static_assert(offsetof(PlayerRecord, UniformNumber) == 0);
static_assert(offsetof(PlayerRecord, LeagueCode) == 1);
static_assert(offsetof(PlayerRecord, PlayerTeam) == 2);
static_assert(offsetof(PlayerRecord, DurabilityScale5) == 4);
static_assert(offsetof(PlayerRecord, InjuryGames) == 5);
static_assert(offsetof(PlayerRecord, InjuryStatus) == 6);
static_assert(offsetof(PlayerRecord, RushingStyle) == 7);
static_assert(offsetof(PlayerRecord, BreakawayScale5) == 8);
static_assert(offsetof(PlayerRecord, ShortYardageScale5) == 9);
static_assert(offsetof(PlayerRecord, FullName) == 10);
static_assert(offsetof(PlayerRecord, ShortName) == 30);
static_assert(offsetof(PlayerRecord, Age) == 40);
static_assert(offsetof(PlayerRecord, AudibleScale5) == 41);
static_assert(offsetof(PlayerRecord, PressureScale5) == 42);
static_assert(offsetof(PlayerRecord, IsKickoffKicker) == 43);
static_assert(offsetof(PlayerRecord, CanLongSnap) == 44);
static_assert(offsetof(PlayerRecord, CanHold) == 45);
static_assert(offsetof(PlayerRecord, IsLongSnapper) == 47);
static_assert(offsetof(PlayerRecord, IsHolder) == 48);
static_assert(offsetof(PlayerRecord, PenaltyRating) == 49);
static_assert(offsetof(PlayerRecord, OffPosition) == 50);
static_assert(offsetof(PlayerRecord, DefPosition) == 55);
static_assert(offsetof(PlayerRecord, StPosition) == 60);
static_assert(offsetof(PlayerRecord, KickReturnerSlot) == 79);
static_assert(offsetof(PlayerRecord, IsPuntReturner1) == 80);
static_assert(offsetof(PlayerRecord, IsPunter) == 81);
static_assert(offsetof(PlayerRecord, IsFieldGoalKicker) == 82);
static_assert(offsetof(PlayerRecord, BasePassBlock) == 83);
static_assert(offsetof(PlayerRecord, BaseRunBlock) == 84);
static_assert(offsetof(PlayerRecord, BaseRunDefense) == 85);
static_assert(offsetof(PlayerRecord, BasePassDefense) == 86);
static_assert(offsetof(PlayerRecord, BasePassRush) == 87);
static_assert(offsetof(PlayerRecord, KickoffDistance) == 88);
static_assert(offsetof(PlayerRecord, KickReturnAdjustment) == 89);
static_assert(offsetof(PlayerRecord, PlayerOption1) == 91);
static_assert(offsetof(PlayerRecord, PlayerOption2) == 92);
static_assert(offsetof(PlayerRecord, PlayerOption3) == 93);
static_assert(offsetof(PlayerRecord, InjuryType) == 94);
static_assert(offsetof(PlayerRecord, RealGamesStarted) == 95);
static_assert(offsetof(PlayerRecord, Salary) == 96);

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
  U8 InjuryMark;       // line 3: games out from an injury of this game; lines 1, 2: cleared while healthy
  U8 SeasonYearCode;   // season year - 1850 (173 = 2023)
  Text<1> Reserved92;
  U8 NonPositiveRuns;  // rushing attempts without a positive gain
  U8 Rushes25Plus;
  U8 Rushes50Plus;
  U8 Receptions50Plus;
  U8 Passes50Plus;
  U8 ForcedFumbles;
  Text<1> GameInjuryKind;  // line 3: injury-report letter of an injury of this game
};
static_assert(sizeof(StatLine) == 100);
static_assert(IsRecordImage<StatLine>);
static_assert(offsetof(StatLine, Games) == 0);
static_assert(offsetof(StatLine, Fumbles) == 1);
static_assert(offsetof(StatLine, FumblesRecovered) == 2);
static_assert(offsetof(StatLine, FumbleTouchdowns) == 3);
static_assert(offsetof(StatLine, RushAttempts) == 4);
static_assert(offsetof(StatLine, RushYards) == 6);
static_assert(offsetof(StatLine, RushTouchdowns) == 8);
static_assert(offsetof(StatLine, RushLong) == 9);
static_assert(offsetof(StatLine, Rushes10Plus) == 11);
static_assert(offsetof(StatLine, RushFirstDowns) == 12);
static_assert(offsetof(StatLine, Targets) == 13);
static_assert(offsetof(StatLine, Receptions) == 15);
static_assert(offsetof(StatLine, ReceivingYards) == 16);
static_assert(offsetof(StatLine, ReceivingLong) == 18);
static_assert(offsetof(StatLine, ReceivingTouchdowns) == 20);
static_assert(offsetof(StatLine, Receptions25Plus) == 21);
static_assert(offsetof(StatLine, ReceivingFirstDowns) == 22);
static_assert(offsetof(StatLine, Drops) == 23);
static_assert(offsetof(StatLine, YardsAfterCatch) == 24);
static_assert(offsetof(StatLine, PassAttempts) == 26);
static_assert(offsetof(StatLine, Completions) == 28);
static_assert(offsetof(StatLine, PassingYards) == 30);
static_assert(offsetof(StatLine, PassingTouchdowns) == 32);
static_assert(offsetof(StatLine, InterceptionsThrown) == 33);
static_assert(offsetof(StatLine, PassLong) == 34);
static_assert(offsetof(StatLine, TimesSacked) == 36);
static_assert(offsetof(StatLine, Passes25Plus) == 37);
static_assert(offsetof(StatLine, BadPasses) == 38);
static_assert(offsetof(StatLine, Tackles) == 39);
static_assert(offsetof(StatLine, Stuffs) == 40);
static_assert(offsetof(StatLine, StuffYards) == 41);
static_assert(offsetof(StatLine, PassesDefensed) == 43);
static_assert(offsetof(StatLine, Hurries) == 44);
static_assert(offsetof(StatLine, Sacks) == 45);
static_assert(offsetof(StatLine, SackYards) == 46);
static_assert(offsetof(StatLine, Safeties) == 48);
static_assert(offsetof(StatLine, Interceptions) == 49);
static_assert(offsetof(StatLine, InterceptionYards) == 50);
static_assert(offsetof(StatLine, InterceptionLong) == 52);
static_assert(offsetof(StatLine, InterceptionTouchdowns) == 54);
static_assert(offsetof(StatLine, KickReturns) == 55);
static_assert(offsetof(StatLine, KickReturnYardage) == 56);
static_assert(offsetof(StatLine, KickReturnLong) == 58);
static_assert(offsetof(StatLine, KickReturnTouchdowns) == 60);
static_assert(offsetof(StatLine, PuntReturns) == 61);
static_assert(offsetof(StatLine, PuntReturnYards) == 63);
static_assert(offsetof(StatLine, FairCatches) == 65);
static_assert(offsetof(StatLine, PuntReturnTouchdowns) == 66);
static_assert(offsetof(StatLine, PuntReturnLong) == 67);
static_assert(offsetof(StatLine, ExtraPointsAttempted) == 69);
static_assert(offsetof(StatLine, ExtraPointsMade) == 70);
static_assert(offsetof(StatLine, FieldGoalsAttempted) == 71);
static_assert(offsetof(StatLine, FieldGoalsMade) == 72);
static_assert(offsetof(StatLine, FieldGoalLong) == 73);
static_assert(offsetof(StatLine, FieldGoalsMade40Plus) == 74);
static_assert(offsetof(StatLine, FieldGoalsAttempted40Plus) == 75);
static_assert(offsetof(StatLine, FieldGoalsMade50Plus) == 76);
static_assert(offsetof(StatLine, FieldGoalsAttempted50Plus) == 77);
static_assert(offsetof(StatLine, Punts) == 78);
static_assert(offsetof(StatLine, PuntYardage) == 79);
static_assert(offsetof(StatLine, PuntLong) == 81);
static_assert(offsetof(StatLine, PuntTouchbacks) == 83);
static_assert(offsetof(StatLine, PuntsBlocked) == 84);
static_assert(offsetof(StatLine, PuntsReturned) == 85);
static_assert(offsetof(StatLine, PuntReturnYardsAllowed) == 86);
static_assert(offsetof(StatLine, PuntsInside20) == 88);
static_assert(offsetof(StatLine, TwoPointConversionsMade) == 89);
static_assert(offsetof(StatLine, InjuryMark) == 90);
static_assert(offsetof(StatLine, SeasonYearCode) == 91);
static_assert(offsetof(StatLine, NonPositiveRuns) == 93);
static_assert(offsetof(StatLine, Rushes25Plus) == 94);
static_assert(offsetof(StatLine, Rushes50Plus) == 95);
static_assert(offsetof(StatLine, Receptions50Plus) == 96);
static_assert(offsetof(StatLine, Passes50Plus) == 97);
static_assert(offsetof(StatLine, ForcedFumbles) == 98);
static_assert(offsetof(StatLine, GameInjuryKind) == 99);

// Passing splits by pass category, with a blocker's and kicker's counters. Stored for the
// replayed season (line 2); line 3 is the current game.
struct PassingSplitsRecord {
  FieldArray<I16, 10, 1> SplitPassAttempts;
  FieldArray<I16, 10, 1> SplitCompletions;
  FieldArray<I16, 10, 1> SplitPassingYards;
  FieldArray<U8, 10, 1> SplitPassingTouchdowns;
  FieldArray<U8, 10, 1> SplitInterceptionsThrown;
  FieldArray<U8, 10, 1> SplitTimesSacked;
  U8 BadRuns;        // runs spoiled by this blocker
  U8 BigHoles;       // big holes opened by this blocker
  U8 SacksAllowed;
  U8 Penalties;
  I16 PenaltyYardage;
  U8 GameBalls;      // games in which he was named the team's top player; kept below 100
  U8 KicksBlocked;
  Text<2> Reserved98;
};
static_assert(sizeof(PassingSplitsRecord) == 100);
static_assert(IsRecordImage<PassingSplitsRecord>);
static_assert(offsetof(PassingSplitsRecord, SplitPassAttempts) == 0);
static_assert(offsetof(PassingSplitsRecord, SplitCompletions) == 20);
static_assert(offsetof(PassingSplitsRecord, SplitPassingYards) == 40);
static_assert(offsetof(PassingSplitsRecord, SplitPassingTouchdowns) == 60);
static_assert(offsetof(PassingSplitsRecord, SplitInterceptionsThrown) == 70);
static_assert(offsetof(PassingSplitsRecord, SplitTimesSacked) == 80);
static_assert(offsetof(PassingSplitsRecord, BadRuns) == 90);
static_assert(offsetof(PassingSplitsRecord, BigHoles) == 91);
static_assert(offsetof(PassingSplitsRecord, SacksAllowed) == 92);
static_assert(offsetof(PassingSplitsRecord, Penalties) == 93);
static_assert(offsetof(PassingSplitsRecord, PenaltyYardage) == 94);
static_assert(offsetof(PassingSplitsRecord, GameBalls) == 96);
static_assert(offsetof(PassingSplitsRecord, KicksBlocked) == 97);

// Receiving splits by pass category and rushing splits by run category. Stored for the
// replayed season (line 2); line 3 is the current game.
struct RushReceiveSplitsRecord {
  FieldArray<U8, 10, 1> SplitReceptions;
  FieldArray<U8, 10, 1> SplitTargets;
  FieldArray<I16, 10, 1> SplitReceivingYards;
  FieldArray<U8, 10, 1> SplitReceivingTouchdowns;
  FieldArray<U8, 10, 1> SplitRushAttempts;
  FieldArray<I16, 10, 1> SplitRushYards;
  FieldArray<U8, 10, 1> SplitRushTouchdowns;
  FieldArray<U8, 10, 1> SplitRushGains;  // runs counted as gains ("Gain%")
};
static_assert(sizeof(RushReceiveSplitsRecord) == 100);
static_assert(IsRecordImage<RushReceiveSplitsRecord>);
static_assert(offsetof(RushReceiveSplitsRecord, SplitReceptions) == 0);
static_assert(offsetof(RushReceiveSplitsRecord, SplitTargets) == 10);
static_assert(offsetof(RushReceiveSplitsRecord, SplitReceivingYards) == 20);
static_assert(offsetof(RushReceiveSplitsRecord, SplitReceivingTouchdowns) == 40);
static_assert(offsetof(RushReceiveSplitsRecord, SplitRushAttempts) == 50);
static_assert(offsetof(RushReceiveSplitsRecord, SplitRushYards) == 60);
static_assert(offsetof(RushReceiveSplitsRecord, SplitRushTouchdowns) == 80);
static_assert(offsetof(RushReceiveSplitsRecord, SplitRushGains) == 90);

// The extra record: picture, teams, working ratings, lineup slots and usage baselines.
// Lineup slots are 0 (not in the formation) or 1..11.
struct PlayerExtraRecord {
  Text<30> PhotoFile;
  Text<3> OriginalTeam;
  U8 OriginalTeamMarker;
  Text<4> Reserved34;
  U8 Formation13Slot;   // offensive formation 13
  U8 Formation16Slot;   // defensive formation 16
  Text<3> LoadedTeam;   // abbreviation of the team he was last loaded with
  Reserved<1> Reserved43;
  Text<6> Contract;
  U8 PhotoMarker;
  U8 RunDefense;
  U8 PassRush;
  U8 PassDefense;
  U8 RunBlock;
  U8 PassBlock;
  U8 TotalDefense;
  Reserved<1> Reserved57;
  U8 Receiving;                           // "Catch", at most 13
  FieldArray<U8, 12, 1> OffenseSlots;     // offensive formations 1..12
  FieldArray<U8, 15, 1> DefenseSlots;     // defensive formations 1..15
  I16 RatingsMarker;                      // 32033 = ratings converted from statistics
  U8 CollegeReceivingMarker;
  U8 UsageBaselineMarker;
  // Usage baselines: [2] the real-life season count, [3] the count per game, rounded.
  SeasonGame<I16> BaselineRushAttempts;
  SeasonGame<I16> BaselineReceptions;
  I16 BaselinePassAttempts;
};
static_assert(sizeof(PlayerExtraRecord) == 100);
static_assert(IsRecordImage<PlayerExtraRecord>);
static_assert(offsetof(PlayerExtraRecord, PhotoFile) == 0);
static_assert(offsetof(PlayerExtraRecord, OriginalTeam) == 30);
static_assert(offsetof(PlayerExtraRecord, OriginalTeamMarker) == 33);
static_assert(offsetof(PlayerExtraRecord, Formation13Slot) == 38);
static_assert(offsetof(PlayerExtraRecord, Formation16Slot) == 39);
static_assert(offsetof(PlayerExtraRecord, LoadedTeam) == 40);
static_assert(offsetof(PlayerExtraRecord, Contract) == 44);
static_assert(offsetof(PlayerExtraRecord, PhotoMarker) == 50);
static_assert(offsetof(PlayerExtraRecord, RunDefense) == 51);
static_assert(offsetof(PlayerExtraRecord, PassRush) == 52);
static_assert(offsetof(PlayerExtraRecord, PassDefense) == 53);
static_assert(offsetof(PlayerExtraRecord, RunBlock) == 54);
static_assert(offsetof(PlayerExtraRecord, PassBlock) == 55);
static_assert(offsetof(PlayerExtraRecord, TotalDefense) == 56);
static_assert(offsetof(PlayerExtraRecord, Receiving) == 58);
static_assert(offsetof(PlayerExtraRecord, OffenseSlots) == 59);
static_assert(offsetof(PlayerExtraRecord, DefenseSlots) == 71);
static_assert(offsetof(PlayerExtraRecord, RatingsMarker) == 86);
static_assert(offsetof(PlayerExtraRecord, CollegeReceivingMarker) == 88);
static_assert(offsetof(PlayerExtraRecord, UsageBaselineMarker) == 89);
static_assert(offsetof(PlayerExtraRecord, BaselineRushAttempts) == 90);
static_assert(offsetof(PlayerExtraRecord, BaselineReceptions) == 94);
static_assert(offsetof(PlayerExtraRecord, BaselinePassAttempts) == 98);

// The ratings record: depth charts, 1..10 ratings, kicking and snap counters, game-day list.
// A depth-chart byte is 0 (not listed) or the player's rank 1..10 in that chart.
struct PlayerRatingsRecord {
  U8 DepthQB;
  U8 DepthRB;
  U8 DepthRB2;
  U8 DepthWR;
  U8 DepthTE;
  U8 SalaryMarker;
  U8 DurabilityScaleMarker;
  U8 RatingsScaleMarker;
  U8 ShortYardage;             // 1..10
  U8 Breakaway;                // 1..10
  U8 Durability;               // 1..10
  U8 Audible;                  // 0..10, 0 for non-quarterbacks
  U8 Pressure;                 // 0..10, 0 for non-quarterbacks
  Text<1> InjuryReportLetter;  // "p", "q", "d", "o"; blank when healthy
  SeasonGame<I16> FieldGoalAttemptDistance;
  SeasonGame<I16> FieldGoalMadeDistance;
  SeasonGame<U8> Kickoffs;
  SeasonGame<U8> KickoffTouchbacks;
  SeasonGame<I16> KickoffYardage;
  SeasonGame<U8> KickoffsReturned;
  SeasonGame<I16> KickoffReturnYardsAllowed;
  FieldArray<U8, 20, 1> GameDayList;  // league games 1..20: 13 = inactive by the pre-set list
  U8 DepthG;
  U8 DepthC;
  U8 DepthT;
  U8 DepthDE;
  U8 DepthDT;
  U8 DepthILB;
  U8 DepthOLB;
  U8 DepthCB;
  U8 DepthS;
  SeasonGame<I16> OffensiveSnaps;
  SeasonGame<I16> DefensiveSnaps;
  SeasonGame<I16> TeamOffensivePlays;
  SeasonGame<I16> TeamDefensivePlays;
  SeasonGame<U8> OffensiveStarts;
  SeasonGame<U8> DefensiveStarts;
  U8 UsageClass;               // 99 ("c") reserve, 100 ("d") regular, 101 ("e") featured
  U8 ReceivingBoostMarker;
  SeasonGame<I16> Blitzes;
  SeasonGame<U8> CoverageTargets;
  SeasonGame<U8> CoverageCompletions;
  SeasonGame<U8> MissedTackles;
  U8 IsPuntReturner2;
  U8 EarlyBackStyleMarker;
  U8 RealSpecialTeamsPlays;
};
static_assert(sizeof(PlayerRatingsRecord) == 100);
static_assert(IsRecordImage<PlayerRatingsRecord>);
static_assert(offsetof(PlayerRatingsRecord, DepthQB) == 0);
static_assert(offsetof(PlayerRatingsRecord, DepthRB) == 1);
static_assert(offsetof(PlayerRatingsRecord, DepthRB2) == 2);
static_assert(offsetof(PlayerRatingsRecord, DepthWR) == 3);
static_assert(offsetof(PlayerRatingsRecord, DepthTE) == 4);
static_assert(offsetof(PlayerRatingsRecord, SalaryMarker) == 5);
static_assert(offsetof(PlayerRatingsRecord, DurabilityScaleMarker) == 6);
static_assert(offsetof(PlayerRatingsRecord, RatingsScaleMarker) == 7);
static_assert(offsetof(PlayerRatingsRecord, ShortYardage) == 8);
static_assert(offsetof(PlayerRatingsRecord, Breakaway) == 9);
static_assert(offsetof(PlayerRatingsRecord, Durability) == 10);
static_assert(offsetof(PlayerRatingsRecord, Audible) == 11);
static_assert(offsetof(PlayerRatingsRecord, Pressure) == 12);
static_assert(offsetof(PlayerRatingsRecord, InjuryReportLetter) == 13);
static_assert(offsetof(PlayerRatingsRecord, FieldGoalAttemptDistance) == 14);
static_assert(offsetof(PlayerRatingsRecord, FieldGoalMadeDistance) == 18);
static_assert(offsetof(PlayerRatingsRecord, Kickoffs) == 22);
static_assert(offsetof(PlayerRatingsRecord, KickoffTouchbacks) == 24);
static_assert(offsetof(PlayerRatingsRecord, KickoffYardage) == 26);
static_assert(offsetof(PlayerRatingsRecord, KickoffsReturned) == 30);
static_assert(offsetof(PlayerRatingsRecord, KickoffReturnYardsAllowed) == 32);
static_assert(offsetof(PlayerRatingsRecord, GameDayList) == 36);
static_assert(offsetof(PlayerRatingsRecord, DepthG) == 56);
static_assert(offsetof(PlayerRatingsRecord, DepthC) == 57);
static_assert(offsetof(PlayerRatingsRecord, DepthT) == 58);
static_assert(offsetof(PlayerRatingsRecord, DepthDE) == 59);
static_assert(offsetof(PlayerRatingsRecord, DepthDT) == 60);
static_assert(offsetof(PlayerRatingsRecord, DepthILB) == 61);
static_assert(offsetof(PlayerRatingsRecord, DepthOLB) == 62);
static_assert(offsetof(PlayerRatingsRecord, DepthCB) == 63);
static_assert(offsetof(PlayerRatingsRecord, DepthS) == 64);
static_assert(offsetof(PlayerRatingsRecord, OffensiveSnaps) == 65);
static_assert(offsetof(PlayerRatingsRecord, DefensiveSnaps) == 69);
static_assert(offsetof(PlayerRatingsRecord, TeamOffensivePlays) == 73);
static_assert(offsetof(PlayerRatingsRecord, TeamDefensivePlays) == 77);
static_assert(offsetof(PlayerRatingsRecord, OffensiveStarts) == 81);
static_assert(offsetof(PlayerRatingsRecord, DefensiveStarts) == 83);
static_assert(offsetof(PlayerRatingsRecord, UsageClass) == 85);
static_assert(offsetof(PlayerRatingsRecord, ReceivingBoostMarker) == 86);
static_assert(offsetof(PlayerRatingsRecord, Blitzes) == 87);
static_assert(offsetof(PlayerRatingsRecord, CoverageTargets) == 91);
static_assert(offsetof(PlayerRatingsRecord, CoverageCompletions) == 93);
static_assert(offsetof(PlayerRatingsRecord, MissedTackles) == 95);
static_assert(offsetof(PlayerRatingsRecord, IsPuntReturner2) == 97);
static_assert(offsetof(PlayerRatingsRecord, EarlyBackStyleMarker) == 98);
static_assert(offsetof(PlayerRatingsRecord, RealSpecialTeamsPlays) == 99);

// The usage record: biography, coaching settings and their markers, value and draft data.
// Check boxes are 0/1; list settings hold the index chosen in the coaching windows.
struct PlayerUsageRecord {
  U8 BioMarker;
  Text<30> College;
  U8 HeightFeet;
  U8 HeightInches;
  I16 Weight;
  FieldArray<U8, 5, 1> OffensiveUsage;   // five offensive usage check boxes
  U8 AlwaysActiveWhenHealthy;
  U8 OnlyPlayInEmergencies;
  U8 EmergencyMarker;
  U8 PreferredSideMarker;
  Reserved<1> Reserved44;
  FieldArray<U8, 5, 1> DefensiveUsage;   // five defensive usage check boxes
  U8 LimitUseInCoverage;
  U8 LimitAutoBlitzing;
  U8 QBSpy;                              // 0..3
  U8 HalfbackMarker;
  Reserved<1> Reserved54;
  U8 OffensePreferredSide;
  U8 DefensePreferredSide;
  U8 RestWhenTired;
  U8 PlayAtCrunchTime;
  U8 PlayInBlowouts;
  U8 RbTePassBlock;
  U8 RbTeSplitWide;
  U8 CoachSettingsMarker;
  U8 PullMarker;
  U8 PullWhenOutOfPosition;
  U8 UsageListMarker;
  U8 CrunchBlowoutMarker;
  U8 RunningStyleMarker;
  U8 CoverageMarker;
  U8 SpecialTeamsLevel;                  // 0 none, 1..3; the "ST-" value in rosters
  U8 FactorMarker;
  U8 NameFixMarker;                      // 22 once the older-season name table has run
  U8 ValueMarker;
  I32 PlayerValue;
  I16 RealOffensivePlays;
  I16 RealDefensivePlays;
  U8 RealPenalties;
  I16 DraftYear;
  U8 DraftRound;
  U8 DraftPick;
  U8 GameRangeMarker;
  U8 FirstGame;                          // first league game he may play in (default 1)
  U8 LastGame;                           // last league game he may play in (default 99)
  U8 FictionMarker;
  U8 IsFictional;
  Text<2> Reserved91;
  U8 PlayerFixMarker;                    // 99 once the per-player fixes set the usage class from plays
  U8 NewCountersMarker;
  U8 CoverageUnitSlot;                   // 0, or 1..3 among the coverage starters
  U8 ExemptFromMultiGameInjuries;
  U8 OldSeasonSettingsMarker;
  U8 IsExtraPointKicker;
  U8 CoachDefaultsMarker;
};
static_assert(sizeof(PlayerUsageRecord) == 100);
static_assert(IsRecordImage<PlayerUsageRecord>);
static_assert(offsetof(PlayerUsageRecord, BioMarker) == 0);
static_assert(offsetof(PlayerUsageRecord, College) == 1);
static_assert(offsetof(PlayerUsageRecord, HeightFeet) == 31);
static_assert(offsetof(PlayerUsageRecord, HeightInches) == 32);
static_assert(offsetof(PlayerUsageRecord, Weight) == 33);
static_assert(offsetof(PlayerUsageRecord, OffensiveUsage) == 35);
static_assert(offsetof(PlayerUsageRecord, AlwaysActiveWhenHealthy) == 40);
static_assert(offsetof(PlayerUsageRecord, OnlyPlayInEmergencies) == 41);
static_assert(offsetof(PlayerUsageRecord, EmergencyMarker) == 42);
static_assert(offsetof(PlayerUsageRecord, PreferredSideMarker) == 43);
static_assert(offsetof(PlayerUsageRecord, DefensiveUsage) == 45);
static_assert(offsetof(PlayerUsageRecord, LimitUseInCoverage) == 50);
static_assert(offsetof(PlayerUsageRecord, LimitAutoBlitzing) == 51);
static_assert(offsetof(PlayerUsageRecord, QBSpy) == 52);
static_assert(offsetof(PlayerUsageRecord, HalfbackMarker) == 53);
static_assert(offsetof(PlayerUsageRecord, OffensePreferredSide) == 55);
static_assert(offsetof(PlayerUsageRecord, DefensePreferredSide) == 56);
static_assert(offsetof(PlayerUsageRecord, RestWhenTired) == 57);
static_assert(offsetof(PlayerUsageRecord, PlayAtCrunchTime) == 58);
static_assert(offsetof(PlayerUsageRecord, PlayInBlowouts) == 59);
static_assert(offsetof(PlayerUsageRecord, RbTePassBlock) == 60);
static_assert(offsetof(PlayerUsageRecord, RbTeSplitWide) == 61);
static_assert(offsetof(PlayerUsageRecord, CoachSettingsMarker) == 62);
static_assert(offsetof(PlayerUsageRecord, PullMarker) == 63);
static_assert(offsetof(PlayerUsageRecord, PullWhenOutOfPosition) == 64);
static_assert(offsetof(PlayerUsageRecord, UsageListMarker) == 65);
static_assert(offsetof(PlayerUsageRecord, CrunchBlowoutMarker) == 66);
static_assert(offsetof(PlayerUsageRecord, RunningStyleMarker) == 67);
static_assert(offsetof(PlayerUsageRecord, CoverageMarker) == 68);
static_assert(offsetof(PlayerUsageRecord, SpecialTeamsLevel) == 69);
static_assert(offsetof(PlayerUsageRecord, FactorMarker) == 70);
static_assert(offsetof(PlayerUsageRecord, NameFixMarker) == 71);
static_assert(offsetof(PlayerUsageRecord, ValueMarker) == 72);
static_assert(offsetof(PlayerUsageRecord, PlayerValue) == 73);
static_assert(offsetof(PlayerUsageRecord, RealOffensivePlays) == 77);
static_assert(offsetof(PlayerUsageRecord, RealDefensivePlays) == 79);
static_assert(offsetof(PlayerUsageRecord, RealPenalties) == 81);
static_assert(offsetof(PlayerUsageRecord, DraftYear) == 82);
static_assert(offsetof(PlayerUsageRecord, DraftRound) == 84);
static_assert(offsetof(PlayerUsageRecord, DraftPick) == 85);
static_assert(offsetof(PlayerUsageRecord, GameRangeMarker) == 86);
static_assert(offsetof(PlayerUsageRecord, FirstGame) == 87);
static_assert(offsetof(PlayerUsageRecord, LastGame) == 88);
static_assert(offsetof(PlayerUsageRecord, FictionMarker) == 89);
static_assert(offsetof(PlayerUsageRecord, IsFictional) == 90);
static_assert(offsetof(PlayerUsageRecord, PlayerFixMarker) == 93);
static_assert(offsetof(PlayerUsageRecord, NewCountersMarker) == 94);
static_assert(offsetof(PlayerUsageRecord, CoverageUnitSlot) == 95);
static_assert(offsetof(PlayerUsageRecord, ExemptFromMultiGameInjuries) == 96);
static_assert(offsetof(PlayerUsageRecord, OldSeasonSettingsMarker) == 97);
static_assert(offsetof(PlayerUsageRecord, IsExtraPointKicker) == 98);
static_assert(offsetof(PlayerUsageRecord, CoachDefaultsMarker) == 99);

// Game highs and the last game of a player (FbGameData). Arrays are indexed by statistic code
// 1..30: 1 rushing attempts, 2 rushing yards, 3 rushing touchdowns, 5 pass attempts,
// 6 completions, 7 passing yards, 8 touchdown passes, 9 interceptions thrown, 15 receptions,
// 16 receiving yards, 17 receiving touchdowns, 20 tackles, 21 sacks, 22 interceptions,
// 25 fumbles; the other codes stay 0.
struct PlayerLastGameRecord {
  U8 GameDataMarker;                          // 99: record initialised
  FieldArray<I16, 30, 1> BestGameValue;       // best single game of this replayed season
  FieldArray<U8, 30, 1> BestGameOpponent;     // team number of the opponent in that game
  FieldArray<I16, 30, 1> LastGameValue;
  U8 LastGameOpponent;
  Text<200> Reserved152;
};
static_assert(sizeof(PlayerLastGameRecord) == 352);
static_assert(IsRecordImage<PlayerLastGameRecord>);
static_assert(offsetof(PlayerLastGameRecord, GameDataMarker) == 0);
static_assert(offsetof(PlayerLastGameRecord, BestGameValue) == 1);
static_assert(offsetof(PlayerLastGameRecord, BestGameOpponent) == 61);
static_assert(offsetof(PlayerLastGameRecord, LastGameValue) == 91);
static_assert(offsetof(PlayerLastGameRecord, LastGameOpponent) == 151);

// A player's nickname (FBNicknames). At most the first 20 characters are kept and shown.
struct PlayerNicknameRecord {
  U8 NicknameMarker;  // 22: the built-in nickname table has been applied
  Text<24> Nickname;
};
static_assert(sizeof(PlayerNicknameRecord) == 25);
static_assert(IsRecordImage<PlayerNicknameRecord>);
static_assert(offsetof(PlayerNicknameRecord, NicknameMarker) == 0);
static_assert(offsetof(PlayerNicknameRecord, Nickname) == 1);

// A player's alternate-reality factors (FBAlternate). Factors are percentages, 100 = unchanged.
struct AlternateRealityRecord {
  U8 AltGames;                 // games he takes part in this alternate season
  U8 AltRushAvgPct;
  U8 AltReceivingAvgPct;
  U8 AltCompletionPct;
  U8 AltInterceptionPct;
  U8 AltTouchdownPassPct;
  U8 AltPassingAvgPct;
  U8 AltKickReturnPct;
  U8 AltPuntReturnPct;
  U8 AltSpareFactor9;          // drawn and saved, read by nothing
  U8 AltSpareFactor10;         // drawn and saved, read by nothing
  U8 AltFumbles;
  I16 AltCarriesPct;
  I16 AltTargetsPct;
  I16 AltPassAttemptsPct;
  FieldArray<I16, 3, 1> AltSpareFactors;  // scaled by the games ratio, read by nothing
  U8 AltFieldGoalPct;
  I16 AltRushLong;
  I16 AltReceivingLong;
  I16 AltPassLong;
  I16 AltInterceptionLong;
  U8 AltRunDefense;
  U8 AltPassDefense;
  U8 AltPassRush;
  U8 AltRunBlock;
  U8 AltPassBlock;
  U8 AltReceiving;
};
static_assert(sizeof(AlternateRealityRecord) == 39);
static_assert(IsRecordImage<AlternateRealityRecord>);
static_assert(offsetof(AlternateRealityRecord, AltGames) == 0);
static_assert(offsetof(AlternateRealityRecord, AltRushAvgPct) == 1);
static_assert(offsetof(AlternateRealityRecord, AltReceivingAvgPct) == 2);
static_assert(offsetof(AlternateRealityRecord, AltCompletionPct) == 3);
static_assert(offsetof(AlternateRealityRecord, AltInterceptionPct) == 4);
static_assert(offsetof(AlternateRealityRecord, AltTouchdownPassPct) == 5);
static_assert(offsetof(AlternateRealityRecord, AltPassingAvgPct) == 6);
static_assert(offsetof(AlternateRealityRecord, AltKickReturnPct) == 7);
static_assert(offsetof(AlternateRealityRecord, AltPuntReturnPct) == 8);
static_assert(offsetof(AlternateRealityRecord, AltSpareFactor9) == 9);
static_assert(offsetof(AlternateRealityRecord, AltSpareFactor10) == 10);
static_assert(offsetof(AlternateRealityRecord, AltFumbles) == 11);
static_assert(offsetof(AlternateRealityRecord, AltCarriesPct) == 12);
static_assert(offsetof(AlternateRealityRecord, AltTargetsPct) == 14);
static_assert(offsetof(AlternateRealityRecord, AltPassAttemptsPct) == 16);
static_assert(offsetof(AlternateRealityRecord, AltSpareFactors) == 18);
static_assert(offsetof(AlternateRealityRecord, AltFieldGoalPct) == 24);
static_assert(offsetof(AlternateRealityRecord, AltRushLong) == 25);
static_assert(offsetof(AlternateRealityRecord, AltReceivingLong) == 27);
static_assert(offsetof(AlternateRealityRecord, AltPassLong) == 29);
static_assert(offsetof(AlternateRealityRecord, AltInterceptionLong) == 31);
static_assert(offsetof(AlternateRealityRecord, AltRunDefense) == 33);
static_assert(offsetof(AlternateRealityRecord, AltPassDefense) == 34);
static_assert(offsetof(AlternateRealityRecord, AltPassRush) == 35);
static_assert(offsetof(AlternateRealityRecord, AltRunBlock) == 36);
static_assert(offsetof(AlternateRealityRecord, AltPassBlock) == 37);
static_assert(offsetof(AlternateRealityRecord, AltReceiving) == 38);

// The extra split statistics of one player (STAT2000, and a player's game line in a box
// score). The fourteen split arrays carry the names of the splits-record arrays they are
// copied into; SplitCompletions is held in bytes here and widened on the copy. The game
// counters from 182 on are copies of the current-game halves of the player's other records.
struct ExtraStatRecord {
  U8 GameSide;    // 1..2
  U8 PlayerSlot;  // 1..100
  FieldArray<I16, 10, 1> SplitPassAttempts;
  FieldArray<U8, 10, 1> SplitCompletions;
  FieldArray<I16, 10, 1> SplitPassingYards;
  FieldArray<U8, 10, 1> SplitPassingTouchdowns;
  FieldArray<U8, 10, 1> SplitInterceptionsThrown;
  FieldArray<U8, 10, 1> SplitTimesSacked;
  FieldArray<U8, 10, 1> SplitReceptions;
  FieldArray<U8, 10, 1> SplitTargets;
  FieldArray<I16, 10, 1> SplitReceivingYards;
  FieldArray<U8, 10, 1> SplitReceivingTouchdowns;
  FieldArray<U8, 10, 1> SplitRushAttempts;
  FieldArray<I16, 10, 1> SplitRushYards;
  FieldArray<U8, 10, 1> SplitRushTouchdowns;
  FieldArray<U8, 10, 1> SplitRushGains;
  U8 GameBadRuns;
  U8 GameBigHoles;
  U8 GameSacksAllowed;
  U8 GamePenalties;
  I16 GamePenaltyYards;
  U8 GameKicksBlocked;
  U8 GameBall;                       // 1 when named the team's top player of the game
  I16 GameFieldGoalAttemptDistance;
  I16 GameFieldGoalMadeDistance;
  U8 GameKickoffs;
  U8 GameKickoffTouchbacks;
  I16 GameKickoffYardage;
  U8 GameKickoffsReturned;
  I16 GameKickoffReturnYardsAllowed;
  I16 GameOffensivePlays;            // snaps on offence
  I16 GameDefensivePlays;            // snaps on defence
  I16 GameTeamOffensivePlays;
  I16 GameTeamDefensivePlays;
  U8 GameOffensiveStart;
  U8 GameDefensiveStart;
  U8 GameBlitzes;
  U8 GameCoverageTargets;
  U8 GameCoverageCompletions;
  U8 GameMissedTackles;
  U8 GameInjuryGames;                // the master record's InjuryGames
  U8 GamePlaysOut;
  U8 GameInjuryStatus;               // the master record's InjuryStatus
  Text<14> Reserved218;
};
static_assert(sizeof(ExtraStatRecord) == 232);
static_assert(IsRecordImage<ExtraStatRecord>);
static_assert(offsetof(ExtraStatRecord, GameSide) == 0);
static_assert(offsetof(ExtraStatRecord, PlayerSlot) == 1);
static_assert(offsetof(ExtraStatRecord, SplitPassAttempts) == 2);
static_assert(offsetof(ExtraStatRecord, SplitCompletions) == 22);
static_assert(offsetof(ExtraStatRecord, SplitPassingYards) == 32);
static_assert(offsetof(ExtraStatRecord, SplitPassingTouchdowns) == 52);
static_assert(offsetof(ExtraStatRecord, SplitInterceptionsThrown) == 62);
static_assert(offsetof(ExtraStatRecord, SplitTimesSacked) == 72);
static_assert(offsetof(ExtraStatRecord, SplitReceptions) == 82);
static_assert(offsetof(ExtraStatRecord, SplitTargets) == 92);
static_assert(offsetof(ExtraStatRecord, SplitReceivingYards) == 102);
static_assert(offsetof(ExtraStatRecord, SplitReceivingTouchdowns) == 122);
static_assert(offsetof(ExtraStatRecord, SplitRushAttempts) == 132);
static_assert(offsetof(ExtraStatRecord, SplitRushYards) == 142);
static_assert(offsetof(ExtraStatRecord, SplitRushTouchdowns) == 162);
static_assert(offsetof(ExtraStatRecord, SplitRushGains) == 172);
static_assert(offsetof(ExtraStatRecord, GameBadRuns) == 182);
static_assert(offsetof(ExtraStatRecord, GameBigHoles) == 183);
static_assert(offsetof(ExtraStatRecord, GameSacksAllowed) == 184);
static_assert(offsetof(ExtraStatRecord, GamePenalties) == 185);
static_assert(offsetof(ExtraStatRecord, GamePenaltyYards) == 186);
static_assert(offsetof(ExtraStatRecord, GameKicksBlocked) == 188);
static_assert(offsetof(ExtraStatRecord, GameBall) == 189);
static_assert(offsetof(ExtraStatRecord, GameFieldGoalAttemptDistance) == 190);
static_assert(offsetof(ExtraStatRecord, GameFieldGoalMadeDistance) == 192);
static_assert(offsetof(ExtraStatRecord, GameKickoffs) == 194);
static_assert(offsetof(ExtraStatRecord, GameKickoffTouchbacks) == 195);
static_assert(offsetof(ExtraStatRecord, GameKickoffYardage) == 196);
static_assert(offsetof(ExtraStatRecord, GameKickoffsReturned) == 198);
static_assert(offsetof(ExtraStatRecord, GameKickoffReturnYardsAllowed) == 199);
static_assert(offsetof(ExtraStatRecord, GameOffensivePlays) == 201);
static_assert(offsetof(ExtraStatRecord, GameDefensivePlays) == 203);
static_assert(offsetof(ExtraStatRecord, GameTeamOffensivePlays) == 205);
static_assert(offsetof(ExtraStatRecord, GameTeamDefensivePlays) == 207);
static_assert(offsetof(ExtraStatRecord, GameOffensiveStart) == 209);
static_assert(offsetof(ExtraStatRecord, GameDefensiveStart) == 210);
static_assert(offsetof(ExtraStatRecord, GameBlitzes) == 211);
static_assert(offsetof(ExtraStatRecord, GameCoverageTargets) == 212);
static_assert(offsetof(ExtraStatRecord, GameCoverageCompletions) == 213);
static_assert(offsetof(ExtraStatRecord, GameMissedTackles) == 214);
static_assert(offsetof(ExtraStatRecord, GameInjuryGames) == 215);
static_assert(offsetof(ExtraStatRecord, GamePlaysOut) == 216);
static_assert(offsetof(ExtraStatRecord, GameInjuryStatus) == 217);
static_assert(offsetof(ExtraStatRecord, Reserved218) == 218);

}  // namespace tf
