#pragma once
// Records of the schedule (SKED, SKED2), the score lines (SCORES) and the playoff brackets
// (PLAYOFFS). Each struct is the record's exact byte image.

#include <cstddef>

#include "support/Bounded.h"
#include "support/Fields.h"

namespace tf {

// Game sides as the schedule and score records order them.
inline constexpr int kVisitorSide = 1;
inline constexpr int kHomeSide = 2;

// ---------------------------------------------------------------------------------------
// SKED: one scheduled game, record length 350, record number = game number.

inline constexpr int kScheduleFormatMarker = 2005;

struct ScheduleGameRecord {
  Text<1> Status;               // "U" unplayed, "N" next, "P" played, "E" empty slot, "D" deleted team
  U8 Week;                      // 1..50
  U8 HomeTeam;                  // loaded into side 2
  Text<1> HomeCoach;            // "H" human, "C" computer
  U8 VisitorTeam;               // loaded into side 1
  Text<1> VisitorCoach;
  Text<5> ScoreText;            // visitor's points, "-", home points; blank until played
  I16 FormatMarker;             // 2005
  FieldArray<Text<40>, 5, 1> GameNotes;  // rushing, receiving, passing leaders, unread, summary
  I16 BoxScoreNumber;
  U8 WeekdaysSetMarker;         // record 1 only: 99 when the schedule's day bytes are set
  U8 Weekday;                   // 0 none, 1 Sunday .. 7 Saturday
  U8 RecordsAfterMarker;        // 99 when the won/lost/tied bytes below are set
  FieldArray<U8, 2, 1> WinsAfter;    // by side: 1 visitor, 2 home
  FieldArray<U8, 2, 1> LossesAfter;
  FieldArray<U8, 2, 1> TiesAfter;
  Reserved<118> Unread224;
  Reserved<8> Unwritten342;     // beyond the used part of the record
};
static_assert(sizeof(ScheduleGameRecord) == 350);
static_assert(offsetof(ScheduleGameRecord, Status) == 0);
static_assert(offsetof(ScheduleGameRecord, Week) == 1);
static_assert(offsetof(ScheduleGameRecord, HomeTeam) == 2);
static_assert(offsetof(ScheduleGameRecord, HomeCoach) == 3);
static_assert(offsetof(ScheduleGameRecord, VisitorTeam) == 4);
static_assert(offsetof(ScheduleGameRecord, VisitorCoach) == 5);
static_assert(offsetof(ScheduleGameRecord, ScoreText) == 6);
static_assert(offsetof(ScheduleGameRecord, FormatMarker) == 11);
static_assert(offsetof(ScheduleGameRecord, GameNotes) == 13);
static_assert(offsetof(ScheduleGameRecord, BoxScoreNumber) == 213);
static_assert(offsetof(ScheduleGameRecord, WeekdaysSetMarker) == 215);
static_assert(offsetof(ScheduleGameRecord, Weekday) == 216);
static_assert(offsetof(ScheduleGameRecord, RecordsAfterMarker) == 217);
static_assert(offsetof(ScheduleGameRecord, WinsAfter) == 218);
static_assert(offsetof(ScheduleGameRecord, LossesAfter) == 220);
static_assert(offsetof(ScheduleGameRecord, TiesAfter) == 222);
static_assert(offsetof(ScheduleGameRecord, Unread224) == 224);
static_assert(offsetof(ScheduleGameRecord, Unwritten342) == 342);
static_assert(IsRecordImage<ScheduleGameRecord>);

// The older SKED layout, record length 15, converted on load.
struct OldScheduleRecord {
  Text<1> Status;
  U8 Week;
  U8 HomeTeam;
  Text<1> HomeCoach;
  U8 VisitorTeam;
  Text<1> VisitorCoach;
  Text<5> ScoreText;
  Reserved<4> Unread11;         // not carried over
};
static_assert(sizeof(OldScheduleRecord) == 15);
static_assert(offsetof(OldScheduleRecord, Status) == 0);
static_assert(offsetof(OldScheduleRecord, Week) == 1);
static_assert(offsetof(OldScheduleRecord, HomeTeam) == 2);
static_assert(offsetof(OldScheduleRecord, HomeCoach) == 3);
static_assert(offsetof(OldScheduleRecord, VisitorTeam) == 4);
static_assert(offsetof(OldScheduleRecord, VisitorCoach) == 5);
static_assert(offsetof(OldScheduleRecord, ScoreText) == 6);
static_assert(offsetof(OldScheduleRecord, Unread11) == 11);
static_assert(IsRecordImage<OldScheduleRecord>);

// ---------------------------------------------------------------------------------------
// SKED2: the companion of a scheduled game, record length 10000, same record number.

inline constexpr int kScoringLines = 50;

struct ScheduleExtraRecord {
  U8 CompanionMarker;           // 99: record initialised
  Text<60> StarLine;            // shown on the scheduled-games panel
  U8 StarSide;                  // written at game end
  U8 StarSlot;
  U8 ScoringLineCount;          // at most 50
  FieldArray<Text<100>, kScoringLines, 1> ScoringLines;
  FieldArray<Text<100>, 20, 0> StatisticsLines;  // see StatisticsLine()
  Reserved<2936> Unwritten7064;  // beyond the used part of the record

  // Statistics line k (1..10) of side s (1 visitor, 2 home), at index (k - 1) * 2 + (s - 1).
  Text<100>& StatisticsLine(int side, int line) { return StatisticsLines[StatisticsIndex(side, line)]; }
  const Text<100>& StatisticsLine(int side, int line) const { return StatisticsLines[StatisticsIndex(side, line)]; }
  static long StatisticsIndex(int side, int line) {
    if (side < 1 || side > 2) IndexFault(side, 1, 2);
    if (line < 1 || line > 10) IndexFault(line, 1, 10);
    return (line - 1) * 2 + (side - 1);
  }
};
static_assert(sizeof(ScheduleExtraRecord) == 10000);
static_assert(offsetof(ScheduleExtraRecord, CompanionMarker) == 0);
static_assert(offsetof(ScheduleExtraRecord, StarLine) == 1);
static_assert(offsetof(ScheduleExtraRecord, StarSide) == 61);
static_assert(offsetof(ScheduleExtraRecord, StarSlot) == 62);
static_assert(offsetof(ScheduleExtraRecord, ScoringLineCount) == 63);
static_assert(offsetof(ScheduleExtraRecord, ScoringLines) == 64);
static_assert(offsetof(ScheduleExtraRecord, StatisticsLines) == 5064);
static_assert(offsetof(ScheduleExtraRecord, Unwritten7064) == 7064);
static_assert(IsRecordImage<ScheduleExtraRecord>);

// ---------------------------------------------------------------------------------------
// SCORES: one team's line of a played game, record length 40 (38 bytes used); two lines per
// game, the visitor's first, appended at game end.

struct GameScoreRecord {
  U8 ScoreTeam;                 // the line's team number
  U8 ScoreOpponent;
  U8 ScoreHomeTeam;             // the line is the home team's when it equals ScoreTeam
  U8 ScoreTeamPoints;
  U8 ScoreOpponentPoints;
  U8 ScoreSide;                 // 1 visitor, 2 home
  I16 ScoreTemperature;         // degrees Fahrenheit
  Text<6> ScoreWindText;
  Text<15> ScorePrecipitation;
  U8 ScoreWinsAfter;            // the line's team's record after the game
  U8 ScoreLossesAfter;
  U8 ScoreTiesAfter;
  Text<1> Unwritten32;
  I16 ScoreBoxNumber;           // the game number, which names its box-score file
  U8 ScoreLayoutMarker;         // always 11
  U8 ScoreWeek;                 // a scheduled game's week, else the home team's games after it
  Text<1> ScoreInternetGame;    // "Y" played over the internet, else "N"
  Reserved<2> Unwritten38;
};
static_assert(sizeof(GameScoreRecord) == 40);
static_assert(offsetof(GameScoreRecord, ScoreTeam) == 0);
static_assert(offsetof(GameScoreRecord, ScoreOpponent) == 1);
static_assert(offsetof(GameScoreRecord, ScoreHomeTeam) == 2);
static_assert(offsetof(GameScoreRecord, ScoreTeamPoints) == 3);
static_assert(offsetof(GameScoreRecord, ScoreOpponentPoints) == 4);
static_assert(offsetof(GameScoreRecord, ScoreSide) == 5);
static_assert(offsetof(GameScoreRecord, ScoreTemperature) == 6);
static_assert(offsetof(GameScoreRecord, ScoreWindText) == 8);
static_assert(offsetof(GameScoreRecord, ScorePrecipitation) == 14);
static_assert(offsetof(GameScoreRecord, ScoreWinsAfter) == 29);
static_assert(offsetof(GameScoreRecord, ScoreLossesAfter) == 30);
static_assert(offsetof(GameScoreRecord, ScoreTiesAfter) == 31);
static_assert(offsetof(GameScoreRecord, Unwritten32) == 32);
static_assert(offsetof(GameScoreRecord, ScoreBoxNumber) == 33);
static_assert(offsetof(GameScoreRecord, ScoreLayoutMarker) == 35);
static_assert(offsetof(GameScoreRecord, ScoreWeek) == 36);
static_assert(offsetof(GameScoreRecord, ScoreInternetGame) == 37);
static_assert(offsetof(GameScoreRecord, Unwritten38) == 38);
static_assert(IsRecordImage<GameScoreRecord>);

// ---------------------------------------------------------------------------------------
// PLAYOFFS: one bracket of up to 16 teams and 15 games. Games 1..8 are the first round;
// 9 and 10 the second round of seeds 1..8, 11 and 12 of seeds 9..16; 13 and 14 the halves'
// finals; 15 the championship. Team numbers 1..192, 0 none. Entry 0 of the per-game arrays
// is unused. A game is played once it has points or a winner (a 0-0 game has a winner).

inline constexpr int kPlayoffBrackets = 5;
inline constexpr int kPlayoffRecordLength = 5000;

struct PlayoffBracketRecord {
  U8 Unused0;
  FieldArray<U8, 16, 1> SeedSlots;        // seeds 1..8 one half, 9..16 the other
  FieldArray<U8, 16, 0> GameHome;         // game p at 17 + p
  FieldArray<U8, 16, 0> GameVisitor;
  FieldArray<U8, 16, 0> GameWinner;
  FieldArray<U8, 16, 0> GameVisitorScore;
  FieldArray<U8, 16, 0> GameHomeScore;
  U8 UpdateStats;                         // the "Update Stats" option, 0/1
  FieldArray<I16, 16, 0> GameBoxNumber;   // the game's line number in the scores file
  U8 ReSeedMarker;                        // 99 once ReSeedRounds has its default
  U8 ReSeedRounds;                        // "Re-Seed Between Rounds", 0/1
  U8 PictureMarker;                       // 99 once the two tables below were cleared
  FieldArray<U8, 40, 0> BracketSeeds;     // frozen division-winner seeds; see BracketSeed()
  FieldArray<U8, 40, 0> BracketWildCards;  // frozen wild-card ranking, same order
  FieldArray<U8, 193, 0> BracketWon;      // regular-season wins of team t
  FieldArray<U8, 193, 0> BracketLost;
  FieldArray<U8, 193, 0> BracketTied;

  // Cell (half h 1..2, row k 1..20) of the two tables, at (k - 1) * 2 + (h - 1).
  U8& BracketSeed(int half, int row) { return BracketSeeds[TableIndex(half, row)]; }
  const U8& BracketSeed(int half, int row) const { return BracketSeeds[TableIndex(half, row)]; }
  U8& BracketWildCard(int half, int row) { return BracketWildCards[TableIndex(half, row)]; }
  const U8& BracketWildCard(int half, int row) const { return BracketWildCards[TableIndex(half, row)]; }
  static long TableIndex(int half, int row) {
    if (half < 1 || half > 2) IndexFault(half, 1, 2);
    if (row < 1 || row > 20) IndexFault(row, 1, 20);
    return (row - 1) * 2 + (half - 1);
  }
};
static_assert(sizeof(PlayoffBracketRecord) == 792);
static_assert(offsetof(PlayoffBracketRecord, Unused0) == 0);
static_assert(offsetof(PlayoffBracketRecord, SeedSlots) == 1);
static_assert(offsetof(PlayoffBracketRecord, GameHome) == 17);
static_assert(offsetof(PlayoffBracketRecord, GameVisitor) == 33);
static_assert(offsetof(PlayoffBracketRecord, GameWinner) == 49);
static_assert(offsetof(PlayoffBracketRecord, GameVisitorScore) == 65);
static_assert(offsetof(PlayoffBracketRecord, GameHomeScore) == 81);
static_assert(offsetof(PlayoffBracketRecord, UpdateStats) == 97);
static_assert(offsetof(PlayoffBracketRecord, GameBoxNumber) == 98);
static_assert(offsetof(PlayoffBracketRecord, ReSeedMarker) == 130);
static_assert(offsetof(PlayoffBracketRecord, ReSeedRounds) == 131);
static_assert(offsetof(PlayoffBracketRecord, PictureMarker) == 132);
static_assert(offsetof(PlayoffBracketRecord, BracketSeeds) == 133);
static_assert(offsetof(PlayoffBracketRecord, BracketWildCards) == 173);
static_assert(offsetof(PlayoffBracketRecord, BracketWon) == 213);
static_assert(offsetof(PlayoffBracketRecord, BracketLost) == 406);
static_assert(offsetof(PlayoffBracketRecord, BracketTied) == 599);
static_assert(IsRecordImage<PlayoffBracketRecord>);

// The older PLAYOFFS layout: one record holding brackets 0..5 packed (bracket 0 unused).
// A file of at most 5999 bytes is in this layout.
inline constexpr int kOldPlayoffsMaxFileBytes = 5999;

struct PackedPlayoffBracketsRecord {
  FieldArray<PlayoffBracketRecord, 6, 0> Brackets;
};
static_assert(sizeof(PackedPlayoffBracketsRecord) == 4752);
static_assert(IsRecordImage<PackedPlayoffBracketsRecord>);

}  // namespace tf
