#pragma once
// Records a game keeps in memory and writes to its files: the play log (one film record per
// play), the play-summary list, the score ticker's snapshots and the league leaders cache.
// Each struct is the record's exact byte image.

#include <cstddef>

#include "support/Fields.h"

namespace tf {

// ---------------------------------------------------------------------------------------
// The play log: one 900-byte record per play; the game film (".flm") and the situation
// file ".HA2" store these records, record n = play n.

struct PlayLogRecord {
  Text<15> VisitorName;              // the visitor's city, trimmed then padded
  Text<15> HomeName;
  U8 LogQuarter;                     // 5 and above: overtime
  I16 LogClock;                      // seconds left in the quarter when the play was logged
  FieldArray<U8, 2, 1> LogScore;     // by side: 1 visitor, 2 home
  U8 LogDown;                        // 1..4; any other value: no down (kicks, tries)
  U8 LogYardsToGo;                   // never below 0
  U8 LogYardsToGoal;                 // 1..99, 0 no ball position
  U8 LogLineCount;                   // narration lines used, 1..20 (0 or above 20: none shown)
  FieldArray<Text<40>, 20, 1> LogLines;
  U8 LogPlayCategory;                // 0 none, 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 extra point, 99 timeout
  U8 LogOffenseFormation;
  U8 LogDefenseFormation;
  Text<3> LogOffenseCode;            // offensive formation code ("2W2"); blank instead of "---"
  Text<21> LogOffenseCallText;
  Text<7> LogDefenseCode;            // defensive formation text; blank instead of "---..."
  Text<21> LogDefenseCallText;
  U8 LogOffenseSide;                 // offence side of the play (1 visitor, 2 home)
  Reserved<5> Unwritten895;
};
static_assert(sizeof(PlayLogRecord) == 900);
static_assert(IsRecordImage<PlayLogRecord>);
static_assert(offsetof(PlayLogRecord, VisitorName) == 0);
static_assert(offsetof(PlayLogRecord, HomeName) == 15);
static_assert(offsetof(PlayLogRecord, LogQuarter) == 30);
static_assert(offsetof(PlayLogRecord, LogClock) == 31);
static_assert(offsetof(PlayLogRecord, LogScore) == 33);
static_assert(offsetof(PlayLogRecord, LogDown) == 35);
static_assert(offsetof(PlayLogRecord, LogYardsToGo) == 36);
static_assert(offsetof(PlayLogRecord, LogYardsToGoal) == 37);
static_assert(offsetof(PlayLogRecord, LogLineCount) == 38);
static_assert(offsetof(PlayLogRecord, LogLines) == 39);
static_assert(offsetof(PlayLogRecord, LogPlayCategory) == 839);
static_assert(offsetof(PlayLogRecord, LogOffenseFormation) == 840);
static_assert(offsetof(PlayLogRecord, LogDefenseFormation) == 841);
static_assert(offsetof(PlayLogRecord, LogOffenseCode) == 842);
static_assert(offsetof(PlayLogRecord, LogOffenseCallText) == 845);
static_assert(offsetof(PlayLogRecord, LogDefenseCode) == 866);
static_assert(offsetof(PlayLogRecord, LogDefenseCallText) == 873);
static_assert(offsetof(PlayLogRecord, LogOffenseSide) == 894);
static_assert(offsetof(PlayLogRecord, Unwritten895) == 895);

// ---------------------------------------------------------------------------------------
// One line of the play-summary list: a play, or a heading such as "1st Quarter". Stored as
// 100-byte entries in the box-score file.

struct PlaySummaryRecord {
  Text<5> EntryDownDistance;         // down, then yards to go right-aligned; "Qtr" marks a heading
  Text<6> EntrySpot;                 // "own"/"opp" and the yard line right-aligned in 5, "   50"
  Text<6> EntryClock;                // m:ss right-aligned in 5
  Text<25> EntryText;                // result text
  Text<3> OffenseFormationCode;
  Text<21> OffenseCallCaption;       // also the heading text ("1st Quarter")
  Text<7> DefenseFormationCode;      // formation code with depth, coverage and spread letters
  Text<21> DefenseCallCaption;
  Text<6> EntryScore;                // running score on scoring plays: visitor "-" home
};
static_assert(sizeof(PlaySummaryRecord) == 100);
static_assert(IsRecordImage<PlaySummaryRecord>);
static_assert(offsetof(PlaySummaryRecord, EntryDownDistance) == 0);
static_assert(offsetof(PlaySummaryRecord, EntrySpot) == 5);
static_assert(offsetof(PlaySummaryRecord, EntryClock) == 11);
static_assert(offsetof(PlaySummaryRecord, EntryText) == 17);
static_assert(offsetof(PlaySummaryRecord, OffenseFormationCode) == 42);
static_assert(offsetof(PlaySummaryRecord, OffenseCallCaption) == 45);
static_assert(offsetof(PlaySummaryRecord, DefenseFormationCode) == 66);
static_assert(offsetof(PlaySummaryRecord, DefenseCallCaption) == 73);
static_assert(offsetof(PlaySummaryRecord, EntryScore) == 94);

// ---------------------------------------------------------------------------------------
// TICKER: one snapshot of a scheduled game, 200-byte records appended in the order written.

struct TickerRecord {
  U8 TickerWeek;                     // schedule week of the writing game
  U8 TickerPoint;                    // 1 ten-minute mark, 2 five-minute mark, 3 end of the quarter
  U8 TickerQuarter;
  Text<5> TickerClock;               // m:ss, trimmed
  Text<40> TickerScoreText;          // visitor city, score, home city, score
  Text<80> TickerLastScore;          // the game's latest scoring-summary line
  U8 TickerHomeTeam;                 // team number of side 2
  U8 TickerVisitorTeam;              // team number of side 1
  U8 TickerPointCopy;                // the same value as TickerPoint
  I16 TickerGameNumber;              // the game's schedule record number
  FieldArray<U8, 2, 1> TickerScores;  // by side: 1 visitor, 2 home
  FieldArray<U8, 2, 1> TickerWins;    // games won before this game
  FieldArray<U8, 2, 1> TickerLosses;
  FieldArray<U8, 2, 1> TickerTies;
  Reserved<59> Unwritten141;
};
static_assert(sizeof(TickerRecord) == 200);
static_assert(IsRecordImage<TickerRecord>);
static_assert(offsetof(TickerRecord, TickerWeek) == 0);
static_assert(offsetof(TickerRecord, TickerPoint) == 1);
static_assert(offsetof(TickerRecord, TickerQuarter) == 2);
static_assert(offsetof(TickerRecord, TickerClock) == 3);
static_assert(offsetof(TickerRecord, TickerScoreText) == 8);
static_assert(offsetof(TickerRecord, TickerLastScore) == 48);
static_assert(offsetof(TickerRecord, TickerHomeTeam) == 128);
static_assert(offsetof(TickerRecord, TickerVisitorTeam) == 129);
static_assert(offsetof(TickerRecord, TickerPointCopy) == 130);
static_assert(offsetof(TickerRecord, TickerGameNumber) == 131);
static_assert(offsetof(TickerRecord, TickerScores) == 133);
static_assert(offsetof(TickerRecord, TickerWins) == 135);
static_assert(offsetof(TickerRecord, TickerLosses) == 137);
static_assert(offsetof(TickerRecord, TickerTies) == 139);
static_assert(offsetof(TickerRecord, Unwritten141) == 141);

// ---------------------------------------------------------------------------------------
// FbLeaders: the season leaders cache, record 1 of 30000 bytes (11254 used). Entry k =
// category + 31 × position, category 0..30, position 0..10.

inline constexpr int kLeaderEntries = 341;

struct LeadersCacheRecord {
  U8 LeadersMarker;                  // 99 ("c") once the record has been initialised
  FieldArray<Text<25>, kLeaderEntries, 0> LeaderName;
  FieldArray<Text<3>, kLeaderEntries, 0> LeaderTeamAbbrev;
  FieldArray<I16, kLeaderEntries, 0> LeaderValue;
  FieldArray<U8, kLeaderEntries, 0> LeaderSlot;         // roster slot 1..100
  FieldArray<I16, kLeaderEntries, 0> LeaderTeamNumber;  // 1..192
};
static_assert(sizeof(LeadersCacheRecord) == 11254);
static_assert(IsRecordImage<LeadersCacheRecord>);
static_assert(offsetof(LeadersCacheRecord, LeadersMarker) == 0);
static_assert(offsetof(LeadersCacheRecord, LeaderName) == 1);
static_assert(offsetof(LeadersCacheRecord, LeaderTeamAbbrev) == 8526);
static_assert(offsetof(LeadersCacheRecord, LeaderValue) == 9549);
static_assert(offsetof(LeadersCacheRecord, LeaderSlot) == 10231);
static_assert(offsetof(LeadersCacheRecord, LeaderTeamNumber) == 10572);

// ---------------------------------------------------------------------------------------
// BIGGAME: the league's big individual and team performances, record length 80, appended.

struct BigGameRecord {
  Text<10> BigGameName;         // the player's short name, or the first 10 characters of the city
  I16 BigGameValue;
  Text<3> BigGameTeam;          // blank for a team entry
  Text<3> BigGameOpponent;
  Text<8> Unwritten18;
  Text<30> BigGameText;
  Text<12> BigGameKind;         // "RUSH100", "REC100", "PASS300", "TACKLE10", "INT2", "SACK2",
                                // "OFFENSE400", "DEFENSE200"
  I16 BigGameZero;              // always 0
  Text<10> BigGameDate;         // mm-dd-yyyy
};
static_assert(sizeof(BigGameRecord) == 80);
static_assert(IsRecordImage<BigGameRecord>);
static_assert(offsetof(BigGameRecord, BigGameName) == 0);
static_assert(offsetof(BigGameRecord, BigGameValue) == 10);
static_assert(offsetof(BigGameRecord, BigGameTeam) == 12);
static_assert(offsetof(BigGameRecord, BigGameOpponent) == 15);
static_assert(offsetof(BigGameRecord, Unwritten18) == 18);
static_assert(offsetof(BigGameRecord, BigGameText) == 26);
static_assert(offsetof(BigGameRecord, BigGameKind) == 56);
static_assert(offsetof(BigGameRecord, BigGameZero) == 68);
static_assert(offsetof(BigGameRecord, BigGameDate) == 70);

}  // namespace tf
