#pragma once
// The records of a box-score file: the head (records 1 to 4 of length 100: the game, the
// visitor's and the home team's totals, the situation to resume or redisplay), its text lines
// and the block of lists and texts (record 15 of length 10000). Each struct is the record's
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

// One text line of the box (scoring and drive summaries, the printed box score).
struct BoxTextLine {
  Text<100> Line;
};
static_assert(sizeof(BoxTextLine) == 100);
static_assert(IsRecordImage<BoxTextLine>);

// The lists and texts of a game (record 15 of length 10000, 9,803 bytes used). A group after
// a marker 99 is present only when its marker holds 99; a file without the first marker has
// the layout of earlier editions.
struct BoxInfoBlock {
  U8 BoxLayoutMarker;                            // 99
  FieldArray<U8, 2, 1> InjuryReportCount;        // visitor, home
  FieldArray<Text<40>, 60, 1> InjuryReportLines; // visitor 1..30, then home 1..30
  FieldArray<Text<55>, 37, 0> HighlightLines;    // 1..36 used
  Reserved<20> Unwritten4438;
  U8 HighlightCount;
  Text<40> FilmFileName;
  FieldArray<U8, 451, 0> BoxLineFilmRefs;        // film record of each text-box line, 0 none
  I16 FilmRecordCount;
  FieldArray<U8, 51, 0> ScoringPlayNumbers;      // 1..50 used
  FieldArray<U8, 51, 0> DriveStartPlays;         // 1..50 used
  FieldArray<U8, 41, 0> HighlightPlayNumbers;    // 1..36 used
  Reserved<5> Unwritten5095;
  U8 ActiveMarker;                               // 99
  FieldArray<U8, 2, 1> ActivePlayerCount;        // game-day actives, visitor and home
  FieldArray<U8, 2, 1> PlayersWhoPlayed;
  FieldArray<U8, 301, 0> SummaryPlayNumbers;     // 1..300 used
  Text<12> WrittenDate;                          // mm-dd-yyyy
  U8 LineupMarker;                               // 99
  FieldArray<Text<30>, 22, 1> StartingOffense;   // slot 1 visitor, slot 1 home, slot 2 visitor ...
  FieldArray<Text<30>, 22, 1> StartingDefense;
  U8 HostMarker;                                 // 99
  Text<15> InternetHostCity;                     // "N/A" when nobody hosted
  Text<40> VersionText;
  U8 InjuryNoteCount;                            // at most 30
  FieldArray<Text<70>, 30, 1> InjuryNotes;
  U8 TopRatedMarker;                             // 99
  FieldArray<U8, 6, 1> TopRatedPlayers;          // visitor's three best, best first, then home's
  U8 TeamsMarker;                                // 99
  FieldArray<U8, 2, 1> TeamNumbers;
  // Each coach letter is stored as a string: its length, then the letter.
  I16 VisitorCoachLength;
  Text<1> VisitorCoach;
  I16 HomeCoachLength;
  Text<1> HomeCoach;
  Text<10> HomeFieldText;                        // "OFF", "ON", "ON (3)"
  Text<30> LineText;                             // "Detroit by 3", "No Line"
  Text<30> WeatherText;
  Text<20> StadiumName;
  Text<1> GameType;                              // "R" regular, "P" playoff, "C" championship
  Reserved<800> Unwritten9003;
};
static_assert(sizeof(BoxInfoBlock) == 9803);
static_assert(IsRecordImage<BoxInfoBlock>);
static_assert(offsetof(BoxInfoBlock, InjuryReportLines) == 3);
static_assert(offsetof(BoxInfoBlock, HighlightLines) == 2403);
static_assert(offsetof(BoxInfoBlock, HighlightCount) == 4458);
static_assert(offsetof(BoxInfoBlock, FilmFileName) == 4459);
static_assert(offsetof(BoxInfoBlock, BoxLineFilmRefs) == 4499);
static_assert(offsetof(BoxInfoBlock, FilmRecordCount) == 4950);
static_assert(offsetof(BoxInfoBlock, ScoringPlayNumbers) == 4952);
static_assert(offsetof(BoxInfoBlock, DriveStartPlays) == 5003);
static_assert(offsetof(BoxInfoBlock, HighlightPlayNumbers) == 5054);
static_assert(offsetof(BoxInfoBlock, ActiveMarker) == 5100);
static_assert(offsetof(BoxInfoBlock, PlayersWhoPlayed) == 5103);
static_assert(offsetof(BoxInfoBlock, SummaryPlayNumbers) == 5105);
static_assert(offsetof(BoxInfoBlock, WrittenDate) == 5406);
static_assert(offsetof(BoxInfoBlock, LineupMarker) == 5418);
static_assert(offsetof(BoxInfoBlock, StartingOffense) == 5419);
static_assert(offsetof(BoxInfoBlock, StartingDefense) == 6079);
static_assert(offsetof(BoxInfoBlock, HostMarker) == 6739);
static_assert(offsetof(BoxInfoBlock, VersionText) == 6755);
static_assert(offsetof(BoxInfoBlock, InjuryNoteCount) == 6795);
static_assert(offsetof(BoxInfoBlock, InjuryNotes) == 6796);
static_assert(offsetof(BoxInfoBlock, TopRatedMarker) == 8896);
static_assert(offsetof(BoxInfoBlock, TeamsMarker) == 8903);
static_assert(offsetof(BoxInfoBlock, VisitorCoachLength) == 8906);
static_assert(offsetof(BoxInfoBlock, HomeFieldText) == 8912);
static_assert(offsetof(BoxInfoBlock, LineText) == 8922);
static_assert(offsetof(BoxInfoBlock, WeatherText) == 8952);
static_assert(offsetof(BoxInfoBlock, StadiumName) == 8982);
static_assert(offsetof(BoxInfoBlock, GameType) == 9002);

}  // namespace tf
