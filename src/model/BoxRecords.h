#pragma once
// The head of a box-score file: records 1 to 4 of length 100 (the game, the visitor's and the
// home team's totals, the situation to resume or redisplay). Each struct is the record's
// exact byte image.

#include <cstddef>

#include "support/Fields.h"

namespace tf {

struct BoxGameRecord {
  Text<20> BoxScoreText;        // "CHI 17 DET 24"
  Text<15> BoxSituation;
  Text<1> BoxScheduled;
  I16 BoxLoopGame;
  I16 BoxSkedGameIndex;         // 0 not a scheduled game
  Text<1> BoxGameKind;
  Text<8> BoxOffenseCall;       // of the last play
  Text<8> BoxDefenseCall;
  U8 BoxOffenseSide;
  U8 BoxDefenseSide;
  U8 BoxCoinTossWinner;
  I16 BoxParkNumber;
  Text<9> BoxWindText;
  U8 BoxZero71;
  Text<8> BoxPrecipitation;
  I16 BoxTemperature;           // degrees Fahrenheit
  F64 BoxWindLevel;
  F64 BoxWeatherFactor;
  Text<1> BoxInternet;          // "Y" an internet game
  Text<1> BoxClockStopped;
};
static_assert(sizeof(BoxGameRecord) == 100);
static_assert(IsRecordImage<BoxGameRecord>);
static_assert(offsetof(BoxGameRecord, BoxSituation) == 20);
static_assert(offsetof(BoxGameRecord, BoxScheduled) == 35);
static_assert(offsetof(BoxGameRecord, BoxLoopGame) == 36);
static_assert(offsetof(BoxGameRecord, BoxSkedGameIndex) == 38);
static_assert(offsetof(BoxGameRecord, BoxGameKind) == 40);
static_assert(offsetof(BoxGameRecord, BoxOffenseCall) == 41);
static_assert(offsetof(BoxGameRecord, BoxDefenseCall) == 49);
static_assert(offsetof(BoxGameRecord, BoxOffenseSide) == 57);
static_assert(offsetof(BoxGameRecord, BoxCoinTossWinner) == 59);
static_assert(offsetof(BoxGameRecord, BoxParkNumber) == 60);
static_assert(offsetof(BoxGameRecord, BoxWindText) == 62);
static_assert(offsetof(BoxGameRecord, BoxZero71) == 71);
static_assert(offsetof(BoxGameRecord, BoxPrecipitation) == 72);
static_assert(offsetof(BoxGameRecord, BoxTemperature) == 80);
static_assert(offsetof(BoxGameRecord, BoxWindLevel) == 82);
static_assert(offsetof(BoxGameRecord, BoxWeatherFactor) == 90);
static_assert(offsetof(BoxGameRecord, BoxInternet) == 98);
static_assert(offsetof(BoxGameRecord, BoxClockStopped) == 99);

// One side's game totals. Counts that a byte cannot hold saturate.
struct BoxTeamRecord {
  Reserved<2> BoxUnwritten0;
  U8 BoxSeasonGames;            // not read back
  U8 BoxTimeoutsLeft;
  U8 BoxAudiblesLeft;
  U8 BoxTeamNumber;
  Reserved<1> BoxUnwritten6;
  Text<1> BoxCoachType;         // not read back
  U8 BoxFumbles;
  U8 BoxRushAttempts;
  I16 BoxRushYards;
  U8 BoxRushTouchdowns;
  U8 BoxPassAttempts;
  U8 BoxPassCompletions;
  I16 BoxPassYards;
  U8 BoxSacked;
  U8 BoxInterceptionsThrown;
  U8 BoxPassTouchdowns;
  U8 BoxSafeties;
  Reserved<2> BoxUnwritten21;
  U8 BoxThirdDownConversions;
  U8 BoxThirdDownAttempts;
  I16 BoxNetOffenseYards;
  U8 BoxPenalties;
  U8 BoxPenaltyYards;
  U8 BoxSackYardsLost;
  U8 BoxFumblesLost;
  U8 BoxFirstDowns;
  U8 BoxScore;
  U8 BoxPunts;
  I16 BoxPuntYards;
  U8 BoxPuntReturns;
  I16 BoxPuntReturnYards;
  U8 BoxKickReturns;
  I16 BoxKickReturnYards;
  U8 BoxExtraPointAttempts;
  U8 BoxExtraPointsMade;
  U8 BoxFieldGoalAttempts;
  U8 BoxFieldGoalsMade;
  FieldArray<U8, 5, 1> BoxQuarterPoints;  // quarters 1..4, 5 overtime
  I32 BoxPossessionSeconds;
  U8 BoxFourthDownConversions;
  U8 BoxFourthDownAttempts;
  U8 BoxChallengesLeft;
  Text<40> BoxInjuryNotes;      // the visitor's part of the game's injury notes, then the home part
  U8 BoxOffensivePlayCount;
  U8 BoxDefenseCallCount;
};
static_assert(sizeof(BoxTeamRecord) == 100);
static_assert(IsRecordImage<BoxTeamRecord>);
static_assert(offsetof(BoxTeamRecord, BoxSeasonGames) == 2);
static_assert(offsetof(BoxTeamRecord, BoxTeamNumber) == 5);
static_assert(offsetof(BoxTeamRecord, BoxCoachType) == 7);
static_assert(offsetof(BoxTeamRecord, BoxFumbles) == 8);
static_assert(offsetof(BoxTeamRecord, BoxRushYards) == 10);
static_assert(offsetof(BoxTeamRecord, BoxPassYards) == 15);
static_assert(offsetof(BoxTeamRecord, BoxSafeties) == 20);
static_assert(offsetof(BoxTeamRecord, BoxThirdDownConversions) == 23);
static_assert(offsetof(BoxTeamRecord, BoxNetOffenseYards) == 25);
static_assert(offsetof(BoxTeamRecord, BoxPenalties) == 27);
static_assert(offsetof(BoxTeamRecord, BoxScore) == 32);
static_assert(offsetof(BoxTeamRecord, BoxPuntYards) == 34);
static_assert(offsetof(BoxTeamRecord, BoxPuntReturnYards) == 37);
static_assert(offsetof(BoxTeamRecord, BoxKickReturnYards) == 40);
static_assert(offsetof(BoxTeamRecord, BoxFieldGoalsMade) == 45);
static_assert(offsetof(BoxTeamRecord, BoxQuarterPoints) == 46);
static_assert(offsetof(BoxTeamRecord, BoxPossessionSeconds) == 51);
static_assert(offsetof(BoxTeamRecord, BoxChallengesLeft) == 57);
static_assert(offsetof(BoxTeamRecord, BoxInjuryNotes) == 58);
static_assert(offsetof(BoxTeamRecord, BoxOffensivePlayCount) == 98);
static_assert(offsetof(BoxTeamRecord, BoxDefenseCallCount) == 99);

// The situation at the end of the game, to resume or redisplay it.
struct BoxHeaderRecord {
  Text<1> HeadGameKind;
  Text<1> HeadVisitorCoach;
  Text<1> HeadHomeCoach;
  U8 HeadDown;
  U8 HeadYardsToGo;             // 0 when negative
  Text<1> HeadTwoMinuteHalf1;
  Text<1> HeadTwoMinuteHalf2;
  U8 HeadScoringPlayCount;
  Text<1> HeadGameStarted;
  U8 HeadDrivePlays;
  I16 HeadDriveYards;
  I16 HeadDriveSeconds;
  Reserved<5> HeadUnwritten14;
  U8 HeadOffensiveFormation;
  U8 HeadDefensiveFormation;
  U8 HeadYardsToGoal;
  Text<1> HeadScheduledGame;
  Reserved<2> HeadUnwritten23;
  U8 HeadQuarter;
  I16 HeadQuarterSecondsLeft;
  F64 HeadZero28;
  F64 HeadWeatherFactor;
  U8 HeadWindLevel;
  U8 HeadWeatherSpare;
  U8 HeadSecondHalfKicker;
  U8 HeadSecondHalfReceiver;
  Reserved<3> HeadUnwritten48;
  U8 HeadDriveCount;
  I16 HeadFavoredSide;          // 0 even, 1 visitor, 2 home
  I16 HeadPointSpread;
  I16 HeadTemperature;
  Text<6> HeadWindText;
  Text<12> HeadPrecipitation;
  Text<12> HeadMvpName;
  U8 HeadSnowLevel;
  U8 HeadRainLevel;
  U8 HeadWeek;
  U8 HeadSummaryLineCount;
  I16 HeadSkedGameIndex;
  Text<1> HeadInternet;
  Text<1> HeadPlayoffGame;
  U8 HeadPlayoffGameNumber;     // 1..15, 15 the championship; 0 no bracket game
  U8 HeadSecondHalfChooser;
  Reserved<1> HeadUnwritten98;
  U8 HeadOne;
};
static_assert(sizeof(BoxHeaderRecord) == 100);
static_assert(IsRecordImage<BoxHeaderRecord>);
static_assert(offsetof(BoxHeaderRecord, HeadDown) == 3);
static_assert(offsetof(BoxHeaderRecord, HeadScoringPlayCount) == 7);
static_assert(offsetof(BoxHeaderRecord, HeadDrivePlays) == 9);
static_assert(offsetof(BoxHeaderRecord, HeadDriveYards) == 10);
static_assert(offsetof(BoxHeaderRecord, HeadDriveSeconds) == 12);
static_assert(offsetof(BoxHeaderRecord, HeadOffensiveFormation) == 19);
static_assert(offsetof(BoxHeaderRecord, HeadScheduledGame) == 22);
static_assert(offsetof(BoxHeaderRecord, HeadQuarter) == 25);
static_assert(offsetof(BoxHeaderRecord, HeadQuarterSecondsLeft) == 26);
static_assert(offsetof(BoxHeaderRecord, HeadWeatherFactor) == 36);
static_assert(offsetof(BoxHeaderRecord, HeadWindLevel) == 44);
static_assert(offsetof(BoxHeaderRecord, HeadSecondHalfReceiver) == 47);
static_assert(offsetof(BoxHeaderRecord, HeadDriveCount) == 51);
static_assert(offsetof(BoxHeaderRecord, HeadFavoredSide) == 52);
static_assert(offsetof(BoxHeaderRecord, HeadTemperature) == 56);
static_assert(offsetof(BoxHeaderRecord, HeadWindText) == 58);
static_assert(offsetof(BoxHeaderRecord, HeadPrecipitation) == 64);
static_assert(offsetof(BoxHeaderRecord, HeadMvpName) == 76);
static_assert(offsetof(BoxHeaderRecord, HeadSnowLevel) == 88);
static_assert(offsetof(BoxHeaderRecord, HeadWeek) == 90);
static_assert(offsetof(BoxHeaderRecord, HeadSkedGameIndex) == 92);
static_assert(offsetof(BoxHeaderRecord, HeadInternet) == 94);
static_assert(offsetof(BoxHeaderRecord, HeadPlayoffGameNumber) == 96);
static_assert(offsetof(BoxHeaderRecord, HeadOne) == 99);

}  // namespace tf
