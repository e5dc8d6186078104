/*
 * Pins the team, schedule, score and playoff records to their file offsets and checks the limits
 * of their accessors. A layout case sets fields by name and lists the bytes expected from a given
 * offset, so one case can cover a run of neighbouring fields and their order. ExpectAtOffsets
 * works through such a list for one record type. The grid test then makes sure that a wrong row or
 * column throws, even where the computed position would still lie inside the grid, and the final
 * test covers when a scouting entry counts as free.
 */
#include "model/TeamRecords.h"

#include <gtest/gtest.h>

#include <memory>

#include "fixtures/TeamRecordOffsets.h"
#include "model/ScheduleRecords.h"

namespace tf {
namespace {

using test::ExpectAtOffsets;
using test::FieldCase;
using test::Text3;

// The case lists come from functions of the shared offsets fixture, so an offset for these five
// records is changed there and not in this test.
TEST(TeamRecords, TeamFileFieldsSitAtTheirOffsets) {
  ExpectAtOffsets(test::TeamRecordCases());
  ExpectAtOffsets(test::TeamMiscCases());
  ExpectAtOffsets(test::CoachRecordCases());
  ExpectAtOffsets(test::GamePlanCases());
  ExpectAtOffsets(test::ScoutingCases());
}

TEST(TeamRecords, ScheduleScoreAndBracketFieldsSitAtTheirOffsets) {
  // GameNotes counts from 1 and gives each note 40 characters: note 5 is at 13 + 4 * 40 = 173 and
  // ends right before BoxScoreNumber at 213. The number 300 is 012C in hex, hence 2C then 01.
  ExpectAtOffsets(std::vector<FieldCase<ScheduleGameRecord>>{
      {"status, week, teams, coaches", 0, {'P', 5, 7, 'H', 9, 'C'},
       [](ScheduleGameRecord& r) {
         r.Status = "P";
         r.Week = 5;
         r.HomeTeam = 7;
         r.HomeCoach = "H";
         r.VisitorTeam = 9;
         r.VisitorCoach = "C";
       }},
      {"ScoreText", 6, {'2', '1', '-', '1', '4'}, [](ScheduleGameRecord& r) { r.ScoreText = "21-14"; }},
      {"FormatMarker", 11, {0xD5, 0x07}, [](ScheduleGameRecord& r) { r.FormatMarker = kScheduleFormatMarker; }},
      {"GameNotes 1 (rushing)", 13, Text3('R', 'u', 's'), [](ScheduleGameRecord& r) { r.GameNotes[1] = "Rus"; }},
      {"GameNotes 5 (summary)", 173, Text3('S', 'u', 'm'), [](ScheduleGameRecord& r) { r.GameNotes[5] = "Sum"; }},
      {"BoxScoreNumber", 213, {0x2C, 0x01}, [](ScheduleGameRecord& r) { r.BoxScoreNumber = 300; }},
      {"day and records after the game, visitor first", 215, {99, 1, 99, 3, 4, 5, 6, 7, 8},
       [](ScheduleGameRecord& r) {
         // Results are grouped by kind and then by side, so wins take two bytes, then losses, then
         // ties. The named side constants and the plain indexes 1 and 2 address the same cells,
         // with the visitor as 1.
         r.WeekdaysSetMarker = 99;
         r.Weekday = 1;
         r.RecordsAfterMarker = 99;
         r.WinsAfter[kVisitorSide] = 3;
         r.WinsAfter[kHomeSide] = 4;
         r.LossesAfter[1] = 5;
         r.LossesAfter[2] = 6;
         r.TiesAfter[1] = 7;
         r.TiesAfter[2] = 8;
       }},
  });
  // The old layout puts the status, week, teams, coaches and score text at the same offsets as the
  // current record, so bytes 0 to 8 here correspond field by field.
  ExpectAtOffsets(std::vector<FieldCase<OldScheduleRecord>>{
      {"old layout", 0, {'U', 2, 3, 'C', 4, 'H', '0', '-', '0'},
       [](OldScheduleRecord& r) {
         r.Status = "U";
         r.Week = 2;
         r.HomeTeam = 3;
         r.HomeCoach = "C";
         r.VisitorTeam = 4;
         r.VisitorCoach = "H";
         r.ScoreText = "0-0";
       }},
  });
  ExpectAtOffsets(std::vector<FieldCase<ScheduleExtraRecord>>{
      {"marker and star line", 0, {99, 'S', 't', 'a'}, [](ScheduleExtraRecord& r) { r.CompanionMarker = 99; r.StarLine = "Sta"; }},
      {"star side, slot, scoring count", 61, {2, 17, 50},
       [](ScheduleExtraRecord& r) { r.StarSide = 2; r.StarSlot = 17; r.ScoringLineCount = 50; }},
      {"ScoringLines 1", 64, Text3('T', 'D', '1'), [](ScheduleExtraRecord& r) { r.ScoringLines[1] = "TD1"; }},
      {"ScoringLines 50", 64 + 49 * 100, Text3('F', 'G', '9'), [](ScheduleExtraRecord& r) { r.ScoringLines[50] = "FG9"; }},
      {"StatisticsLine visitor 1", 5064, Text3('v', '0', '1'), [](ScheduleExtraRecord& r) { r.StatisticsLine(1, 1) = "v01"; }},
      {"StatisticsLine home 1", 5164, Text3('h', '0', '1'), [](ScheduleExtraRecord& r) { r.StatisticsLine(2, 1) = "h01"; }},
      {"StatisticsLine visitor 10", 5064 + 18 * 100, Text3('v', '1', '0'), [](ScheduleExtraRecord& r) { r.StatisticsLine(1, 10) = "v10"; }},
      {"StatisticsLine home 10", 5064 + 19 * 100, Text3('h', '1', '0'), [](ScheduleExtraRecord& r) { r.StatisticsLine(2, 10) = "h10"; }},
  });
  ExpectAtOffsets(std::vector<FieldCase<GameScoreRecord>>{
      {"teams, points, side", 0, {1, 2, 2, 21, 14, 2},
       [](GameScoreRecord& r) {
         // Team and opponent are not the same as home and visitor: here the opponent, 2, is also
         // the home team, so a mix-up of these fields changes the bytes.
         r.ScoreTeam = 1;
         r.ScoreOpponent = 2;
         r.ScoreHomeTeam = 2;
         r.ScoreTeamPoints = 21;
         r.ScoreOpponentPoints = 14;
         r.ScoreSide = 2;
       }},
      {"weather", 6, {0xFB, 0xFF, 'N', 'W'}, [](GameScoreRecord& r) { r.ScoreTemperature = -5; r.ScoreWindText = "NW"; }},
      {"precipitation", 14, Text3('S', 'n', 'o'), [](GameScoreRecord& r) { r.ScorePrecipitation = "Sno"; }},
      {"record after, box number, marker, week, internet", 29, {10, 5, 1, 0, 0x2C, 0x01, 11, 17, 'Y'},
       [](GameScoreRecord& r) {
         r.ScoreWinsAfter = 10;
         r.ScoreLossesAfter = 5;
         r.ScoreTiesAfter = 1;
         r.ScoreBoxNumber = 300;
         r.ScoreLayoutMarker = 11;
         r.ScoreWeek = 17;
         r.ScoreInternetGame = "Y";
       }},
  });
  // The game arrays count from 1 and are placed so that the index adds directly to a base: home
  // team 15 is at 17 + 15 = 32. Box numbers take two bytes, so game 15 is at 98 + 2 * 15 = 128.
  // The won, lost and tied arrays are indexed by team from 0, and each takes 193 bytes: 213 + 192
  // = 405 is the last win, and losses follow at 406.
  ExpectAtOffsets(std::vector<FieldCase<PlayoffBracketRecord>>{
      {"seeds 1 and 16 (seed s at s)", 1, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6},
       [](PlayoffBracketRecord& r) { r.SeedSlots[1] = 5; r.SeedSlots[16] = 6; }},
      {"game 1 home (17 + p)", 18, {7}, [](PlayoffBracketRecord& r) { r.GameHome[1] = 7; }},
      {"game 15 home", 32, {8}, [](PlayoffBracketRecord& r) { r.GameHome[15] = 8; }},
      {"game 15 visitor", 48, {9}, [](PlayoffBracketRecord& r) { r.GameVisitor[15] = 9; }},
      {"game 15 winner", 64, {8}, [](PlayoffBracketRecord& r) { r.GameWinner[15] = 8; }},
      {"game 1 visitor score", 66, {24}, [](PlayoffBracketRecord& r) { r.GameVisitorScore[1] = 24; }},
      {"game 15 home score, update stats", 96, {31, 1}, [](PlayoffBracketRecord& r) { r.GameHomeScore[15] = 31; r.UpdateStats = 1; }},
      {"game 1 box number (98 + 2p)", 100, {0x10, 0x02}, [](PlayoffBracketRecord& r) { r.GameBoxNumber[1] = 528; }},
      {"game 15 box number", 128, {0x11, 0x02}, [](PlayoffBracketRecord& r) { r.GameBoxNumber[15] = 529; }},
      {"markers", 130, {99, 1, 99}, [](PlayoffBracketRecord& r) { r.ReSeedMarker = 99; r.ReSeedRounds = 1; r.PictureMarker = 99; }},
      {"BracketSeed (1, 1), (2, 1)", 133, {3, 4}, [](PlayoffBracketRecord& r) { r.BracketSeed(1, 1) = 3; r.BracketSeed(2, 1) = 4; }},
      {"BracketSeed (1, 20)", 133 + 38, {5}, [](PlayoffBracketRecord& r) { r.BracketSeed(1, 20) = 5; }},
      {"BracketWildCard (2, 20)", 173 + 39, {6}, [](PlayoffBracketRecord& r) { r.BracketWildCard(2, 20) = 6; }},
      {"won of team 0 and 192 (213 + t)", 213, {1}, [](PlayoffBracketRecord& r) { r.BracketWon[0] = 1; }},
      {"won of team 192", 405, {12}, [](PlayoffBracketRecord& r) { r.BracketWon[192] = 12; }},
      {"lost of team 1", 407, {4}, [](PlayoffBracketRecord& r) { r.BracketLost[1] = 4; }},
      {"tied of team 192", 791, {1}, [](PlayoffBracketRecord& r) { r.BracketTied[192] = 1; }},
  });
  // A bracket ends with the ties of team 192 at byte 791, so packed brackets repeat every 792
  // bytes without filler. Counting starts at 0, which puts seed 1 of bracket 5 at 3961.
  ExpectAtOffsets(std::vector<FieldCase<PackedPlayoffBracketsRecord>>{
      {"packed bracket 5, seed 1", 792 * 5 + 1, {9}, [](PackedPlayoffBracketsRecord& r) { r.Brackets[5].SeedSlots[1] = 9; }},
  });
}

// Each index needs its own check; testing only the combined position is not enough. BracketSeed(3,
// 1), for example, would compute the same place as the valid cell (1, 2) and silently change
// another seed.
TEST(TeamRecords, GridAccessorsRefuseCellsOutsideTheirGrids) {
  auto plan = std::make_unique<GamePlanRecord>();
  PlayoffBracketRecord bracket{};
  auto extra = std::make_unique<ScheduleExtraRecord>();
  EXPECT_THROW(plan->OffRunPercent.At(0, 1), FaultError);
  EXPECT_THROW(plan->OffRunPercent.At(8, 1), FaultError);
  EXPECT_THROW(plan->OffRunPercent.At(1, 5), FaultError);  // would fall inside the grid as bucket 2, down 1
  EXPECT_THROW(plan->OffRunPrefs[7], FaultError);
  EXPECT_THROW(plan->OffSpecialPlatoon.At(8, 0), FaultError);  // would be cell (0, 1)
  EXPECT_THROW(plan->OffSpecialPlatoon.At(0, 11), FaultError);
  EXPECT_THROW(plan->FourthDownTable.At(8, 1), FaultError);
  EXPECT_THROW(plan->QuickDefenseBlitzer(1, 21), FaultError);
  EXPECT_THROW(bracket.BracketSeed(3, 1), FaultError);
  EXPECT_THROW(extra->StatisticsLine(1, 11), FaultError);
}

// There is no separate flag for a used entry: the down itself decides. A zeroed entry has down 0
// and is therefore free without further setup, and 1, 4 and 5 test both ends of the valid range.
TEST(TeamRecords, ScoutingEntryIsFreeWhenItsDownIsNotOneToFour) {
  ScoutingEntry e{};
  EXPECT_TRUE(e.IsFree());
  for (int down : {1, 4}) {
    e.Down = down;
    EXPECT_FALSE(e.IsFree()) << down;
  }
  e.Down = 5;
  EXPECT_TRUE(e.IsFree());
}

}  // namespace
}  // namespace tf
