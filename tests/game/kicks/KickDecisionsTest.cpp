// The kicks' decisions that stand on their own: who fields a kickoff, the end-zone decision,
// the onside recovery, the punt's landing mark, the kickoff texts, and the mends of searches
// that could go on for ever, of the season-length factor, of a blocked punt behind the goal
// line, of a missed kick in overtime, of a kicker's attempt count that wrapped and of a kick's
// drive line whose columns moved with the club name; and the run-off before a punt or a field
// goal is snapped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "fixtures/TempFolder.h"
#include "game/engine/kicks/KickCommon.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/narration/Narration.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

TEST(ChooseKickoffFielder, DeepKickReturners) {
  struct Case {
    const char* What;
    int FirstReturns;
    std::vector<std::pair<long, long>> Draws;
    int Slot;
  };
  // Returner 1 (40 real returns) is above both busy marks, so the threshold is 99.
  const std::vector<Case> cases = {
      {"the first returner", 40, {{15, 15}, {25, 25}, {50, 1}, {50, 1}, {20, 1}, {100, 99}, {3, 2}, {10, 10}}, 1},
      {"over the threshold the second one", 40, {{15, 15}, {25, 25}, {50, 1}, {50, 1}, {20, 1}, {100, 100}, {3, 2}, {3, 2}, {10, 10}}, 2},
      {"the third one, one in three", 40, {{15, 15}, {25, 25}, {50, 1}, {50, 1}, {20, 1}, {100, 100}, {3, 1}, {3, 2}, {10, 10}}, 3},
      // A first returner with few returns: threshold 75.
      {"a green first returner", 3, {{15, 1}, {20, 1}, {100, 76}, {3, 2}, {3, 2}, {10, 10}}, 2},
      // A short kick (55 < R(10) + 50) goes to the second returner one time in three.
      {"a short kick", 40, {{15, 15}, {25, 25}, {50, 1}, {50, 1}, {20, 1}, {100, 1}, {3, 1}, {10, 10}, {3, 2}}, 2},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    for (int r = 1; r <= 3; ++r) {
      AddKickPlayer(w, 1, 30 + r, "Ret" + std::to_string(r), "WR", "");
      w.sides[1].KickReturners[r] = 30 + r;
    }
    w.sides[1].StatLines[1][31].KickReturns = c.FirstReturns;
    w.play.OffensivePlayCall = "KICKDEEP";
    w.kick.KickoffYards = 55;
    k.UpToAll(c.Draws);
    kicks::ChooseKickoffFielder(w);
    EXPECT_EQ(w.play.BallCarrier, 30 + c.Slot) << c.What;
    EXPECT_EQ(w.kick.KickReturnerSlot, c.Slot) << c.What;
    EXPECT_EQ(w.narration.ReturnerName, "Ret" + std::to_string(c.Slot)) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

TEST(DecideEndZoneReturn, ComputerReturner) {
  struct Case {
    const char* What;
    int Level;
    int Depth;
    int Longest;
    int HighSchool;
    std::vector<std::pair<long, long>> Draws;
    const char* Decision;
  };
  const std::vector<Case> cases = {
      // 5 deep, not deeper than R(4) + 101: only the long-return rules; 60 < 105: down it.
      {"downed when his long return falls short", 2, 105, 60, 0, {{4, 4}, {3, 1}, {100, 1}}, "D"},
      {"brought out by a returner who has gone the distance", 4, 105, 108, 0, {{8, 8}, {5, 5}, {100, 50}}, "R"},
      {"under high-school rules always downed", 4, 105, 108, 1, {{8, 8}, {5, 5}, {100, 50}}, "D"},
      // 8 deep with a very conservative plan: R(9) <= 8 downs it, the 20-yard average keeps it.
      {"a conservative plan downs a deep kick", 0, 108, 60, 0,
       {{0, 1}, {9, 8}, {100, 1}, {10, 8}, {3, 3}, {10, 9}, {3, 3}, {7, 7}, {16, 16}, {1, 1}, {100, 1}}, "D"},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    StatLine& real = AddKickPlayer(w, 1, 31, "Ret", "WR", "");
    real.KickReturns = 19;
    real.KickReturnYardage = 400;
    real.KickReturnLong = c.Longest;
    w.play.BallCarrier = 31;
    w.league.GamePlans[1].EndZoneKickReturnSetting = c.Level;
    w.league.LeagueRules.HighSchoolRules = c.HighSchool;
    w.play.YardsToGoal = c.Depth;
    for (const auto& [n, v] : c.Draws) {
      if (n == 0)
        k.UpToNothing();  // RandomUpTo of 0 still takes a draw and gives 1
      else
        k.UpTo({{n, v}});
    }
    kicks::DecideEndZoneReturn(w);
    EXPECT_EQ(w.penalty.PenaltyDecision, c.Decision) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }
}

TEST(KickersKeepOnside, ChanceBySeasonAndHandsTeam) {
  struct Case {
    int Season;
    std::string Watch;
    long Draw;
    bool Kept;
  };
  const std::vector<Case> cases = {
      {2015, "N", 25, true},  {2015, "N", 26, false}, {2018, "N", 9, true},  {2018, "N", 10, false},
      {2021, "N", 14, true},  {2023, "N", 4, true},   {2023, "N", 5, false}, {2015, "Y", 8, true},
      {2015, "Y", 9, false},  {2023, "Y", 1, true},   {2023, "Y", 2, false},
  };
  for (const Case& c : cases) {
    KickWorld k(c.Season);
    World& w = *k;
    w.kick.WatchOnside = c.Watch;
    k.UpTo({{100, c.Draw}});
    EXPECT_EQ(kicks::KickersKeepOnside(w), c.Kept) << c.Season << " " << c.Watch << " " << c.Draw;
  }
}

TEST(PuntLandingMark, MarksAndSecondDecision) {
  struct Case {
    int Landing;  // yards from the receiving team's goal line
    std::vector<std::pair<long, long>> Draws;
    int Mark;
  };
  const std::vector<Case> cases = {
      {2, {{3, 2}}, 0},
      {6, {{3, 1}, {7, 6}}, 5},
      {10, {{3, 3}, {7, 7}, {7, 7}}, 10},
      {30, {{3, 3}, {7, 7}, {7, 7}, {7, 7}, {5, 5}}, 0},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    w.play.YardsToGoal = 60;
    w.kick.PuntYards = 60 - c.Landing;
    k.UpToAll(c.Draws);
    EXPECT_EQ(kicks::PuntLandingMark(w), c.Mark) << c.Landing;
  }
  KickWorld k(2015);
  World& w = *k;
  w.sides[2].SideCoachType = "H";
  w.play.OffensivePlayCall = "PUNTDEEP";
  w.kick.KickResult = "RET";
  k.UpTo({{5, 1}, {5, 1}, {5, 1}});
  EXPECT_TRUE(kicks::ReceiverGetsSecondDecision(w, 10));
  w.play.OffensivePlayCall = "PUNTQUICK";
  EXPECT_FALSE(kicks::ReceiverGetsSecondDecision(w, 10));
  w.play.OffensivePlayCall = "PUNTDEEP";
  w.sides[2].SideCoachType = "C";
  EXPECT_FALSE(kicks::ReceiverGetsSecondDecision(w, 10));
}

TEST(KickoffTexts, BounceAndSummary) {
  KickWorld k(2015);
  World& w = *k;
  w.narration.PbpLineCount = 1;
  w.kick.KickoffSpot = 35;
  w.kick.KickoffYards = 60;
  k.UpTo({{15, 1}});
  DescribeKickoffBounce(w);
  EXPECT_EQ(w.narration.PlayTextLines[1], "it bounces at the 6");
  w.kick.KickoffYards = 70;
  k.UpTo({{15, 5}, {5, 3}});
  DescribeKickoffBounce(w);
  EXPECT_EQ(w.narration.PlayTextLines[1], "it bounces at the 7");

  AddKickPlayer(w, 2, 5, "Toe");
  w.sides[2].KickoffKicker = 5;
  w.narration.ReturnerName = "Fast";
  w.play.YardsGained = 25;
  kicks::WriteKickoffSummaryText(w);
  EXPECT_EQ(w.play.PlaySummaryText, "the kick from Toe is returned  25 yards by Fast");
}

// The kick phrases no step calls, each on the current line: the three fixed ones draw a
// variant they do not use; the deep kick's five texts by R(10).
TEST(KickoffTexts, KickPhrasesNoStepCalls) {
  struct Case {
    void (*Picker)(World&);
    long Draw;
    const char* Text;
  };
  const std::vector<Case> cases = {
      {kicks::PutLowKickPhrase, 7, "low kick"},         {kicks::PutDeepKickPhrase, 7, "deep kick"},
      {kicks::PutHighKickPhrase, 7, "high kick"},       {kicks::PickDeepKickPhrase, 1, "very high and deep"},
      {kicks::PickDeepKickPhrase, 3, "very deep!"},     {kicks::PickDeepKickPhrase, 4, "deep kick"},
      {kicks::PickDeepKickPhrase, 6, "deep"},           {kicks::PickDeepKickPhrase, 7, "very deep"},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    w.narration.PbpLineCount = 2;
    w.narration.PlayTextLines[2] = "before";
    k.UpTo({{10, c.Draw}});
    c.Picker(w);
    EXPECT_EQ(w.narration.PlayTextLines[2], c.Text) << c.Text;
    EXPECT_EQ(w.narration.PbpLineCount, 2);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
  }
}

// A safety on the kickoff: the kicking club (in 15 characters), the defender, a blank and the
// minutes as a number's text (with their own leading blank), the line padded to 82 and the
// score; then the narration line with the defender's short name.
TEST(KickoffTexts, SafetyLines) {
  KickWorld k(2015);
  World& w = *k;
  AddKickPlayer(w, 2, 6, "Hit");
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  w.game.ScoringPlayCount = 1;
  w.game.Score[2] = 2;
  w.game.QuarterSecondsLeft = 307;
  kicks::WriteKickoffSafetyLines(w, 6);
  const std::string head = "Harbor          SAFETY Hit  5:07";
  EXPECT_EQ(w.game.ScoringSummaryLines[1], head + std::string(82 - head.size(), ' ') + "  0-2");
  ASSERT_EQ(w.narration.PbpLineCount, 1);
  EXPECT_EQ(w.narration.PlayTextLines[1], "SAFETY by " + w.sides[2].Players[6].ShortName.GetRightTrimmed());
}

// --- Mends ------------------------------------------------------------------------------------

TEST(KickSearches, EndOnARosterThatOffersNobody) {
  KickWorld k(2015);
  World& w = *k;
  w.program.Random = &w.program.RandomGenerator;  // a long, seeded search
  w.sides[1].KickReturners[1] = 7;
  w.sides[2].KickoffKicker = 4;
  EXPECT_EQ(kicks::DrawFrontLineFielder(w), 7);
  w.kick.WatchOnside = "Y";
  EXPECT_EQ(kicks::DrawOnsideRecoverer(w, false), 7);
  EXPECT_EQ(kicks::DrawOnsideRecoverer(w, true), 4);
  w.sides[2].BlockingDefenderCount = 1;
  kicks::PickExtraPointBlocker(w);
  EXPECT_EQ(w.kick.KickBlockedBy, 0);
  EXPECT_EQ(w.kick.KickBlockedByName, "");
}

TEST(SeasonLengthFactor, WorkedOutBeforeAnyEstimate) {
  KickWorld k(2015);
  World& w = *k;
  w.league.LeagueRules.RegularSeasonGames = 17;
  w.sides[1].SideSeasonGames = 16;
  w.sides[1].SeasonLengthFactor = 0;
  EXPECT_NEAR(kicks::SeasonLengthFactorOf(w, 1), 17.0 / 16, 1e-12);
  // Past the league's season the factor stretches with the games played.
  w.sides[1].SeasonLengthFactor = 0;
  w.sides[1].TeamGamesPlayed = 17;
  EXPECT_NEAR(kicks::SeasonLengthFactorOf(w, 1), 17.0 / 16 * 19 / 16, 1e-12);
  // A league season too short is taken as 4 games, the side's as 8.
  w.league.LeagueRules.RegularSeasonGames = 0;
  w.sides[1].SideSeasonGames = 0;
  w.sides[1].TeamGamesPlayed = 0;
  w.sides[1].SeasonLengthFactor = 0;
  EXPECT_NEAR(kicks::SeasonLengthFactorOf(w, 1), 1, 1e-12);
}

// A kick that opens a drive writes the drive line in the scrimmage plays' columns: the club
// name in all its 15 places, so the time and the result stand at columns 46 and 54 whatever
// the name's length.
TEST(KickDriveLine, TheClubNameTakesItsFifteenPlaces) {
  struct Case {
    const char* City;
    const char* Opening;  // the first 44 characters
  };
  const std::vector<Case> cases = {
      {"Metro", " 1 Metro           MET 20  1 plays   0 yards"},
      {"Salt Lake Metro", " 1 Salt Lake Metro MET 20  1 plays   0 yards"},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    w.sides[1].SideTeamHeader.City = c.City;
    w.play.Quarter = 1;
    w.play.YardsToGoal = 80;
    w.game.DriveSeconds = 5;
    w.game.DriveResultText = "Field Goal";
    kicks::AdvanceDrive(w, 0);
    ASSERT_EQ(w.game.DriveCount, 1);
    EXPECT_EQ(w.game.DriveSummaryLines[1], std::string(c.Opening) + "  0:05   " + PadRight("Field Goal", 35)) << c.City;
  }
}

TEST(OvertimeSituationAfterKick, OnlyAMadeKickLeadsToAKickoff) {
  struct Case {
    const char* What;
    std::string League;
    int HighSchool;
    bool Made;
    const char* Situation;
    int YardsToGoal;
  };
  const std::vector<Case> cases = {
      {"pro overtime, made", "P", 0, true, "KICKOFF", 63},
      {"pro overtime, missed: the other side has the ball", "P", 0, false, "OFFENSE", 63},
      {"college overtime", "C", 0, false, "OFFENSE", 25},
      {"high-school overtime", "P", 1, true, "OFFENSE", 10},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    w.play.Quarter = 5;
    w.game.OvertimeFlag = "Y";
    w.league.LeagueRules.LeagueType = c.League;
    w.league.LeagueRules.HighSchoolRules = c.HighSchool;
    w.game.GameSituation = "OFFENSE";
    w.play.YardsToGoal = 63;
    kicks::OvertimeSituationAfterKick(w, c.Made);
    EXPECT_EQ(w.game.GameSituation, c.Situation) << c.What;
    EXPECT_EQ(w.play.YardsToGoal, c.YardsToGoal) << c.What;
  }
}

TEST(AddBlockedPuntSafety, ReceiversScoreAndKickersFreeKick) {
  KickWorld k(2015);
  World& w = *k;
  AddKickPlayer(w, 2, 9, "Wall", "", "DE");
  w.kick.KickBlockedBy = 9;
  w.play.SnapOffenseSide = 1;
  w.play.SnapDefenseSide = 2;
  w.play.OffenseSide = 2;  // the spot of the block had handed the ball over
  w.play.DefenseSide = 1;
  w.play.Quarter = 2;
  w.game.Score[1] = 7;
  w.game.QuarterSecondsLeft = 605;
  w.game.FilmRecordCount = 12;
  kicks::AddBlockedPuntSafety(w);
  EXPECT_EQ(w.game.Score[2], 2);
  EXPECT_EQ(w.game.QuarterPoints[2][2], 2);
  EXPECT_EQ(w.sides[2].StatLines[3][9].Safeties, 1);
  EXPECT_EQ(w.sides[2].GameSafeties, 1);
  EXPECT_EQ(w.game.ScoringPlayCount, 1);
  EXPECT_EQ(w.game.ScoringPlayNumbers[1], 12);
  EXPECT_EQ(w.game.ScoringSummaryLines[1], LeftAlign("2 10:05  Harbor" + std::string(9, ' ') + " Safety Wall", 82) + "  7-2");
  EXPECT_EQ(w.play.OffenseSide, 1);
  EXPECT_EQ(w.play.DefenseSide, 2);
  EXPECT_EQ(w.play.YardsToGoal, 80);
  EXPECT_EQ(w.play.Down, 1);
}

TEST(DecideKickoffInjuries, AKickerWithHisBackupOutIsNotHurt) {
  KickWorld k(2015);
  World& w = *k;
  w.play.OffenseSide = 1;
  w.play.DefenseSide = 2;
  StatLine& kicker = AddKickPlayer(w, 2, 5, "Toe");
  kicker.Games = 10;
  kicker.FieldGoalsAttempted = 30;
  w.sides[2].KickoffKicker = 5;
  // The injured backup's real attempts add up to 256: a count that a byte would wrap to 0.
  StatLine& backup = AddKickPlayer(w, 2, 6, "Spare");
  backup.FieldGoalsAttempted = 200;
  backup.ExtraPointsAttempted = 56;
  w.sides[2].Players[6].InjuryGames = 2;
  w.play.YardsGained = 0;
  // Both one-in-a-hundred draws would hurt him; the late draw does not.
  k.UpTo({{100, 1}, {100, 1}, {10000, 2}, {900, 1}, {77, 2}, {77, 2}});
  kicks::DecideKickoffInjuries(w);
  EXPECT_EQ(w.kick.KickerInjured, 0);
  EXPECT_EQ(w.play.InjuredPlayer, 0);
  EXPECT_EQ(k.Draws.Remaining(), 0u);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

TEST(PickExtraPointBlocker, DrawsUntilAFrontDefenderQualifies) {
  KickWorld k(2015);
  World& w = *k;
  AddKickPlayer(w, 2, 14, "Front", "", "DT");
  w.sides[2].PlayerExtras[14].TotalDefense = 9;
  w.sides[2].DefenseLineups[3][2] = 14;
  AddKickPlayer(w, 2, 15, "Reach", "", "CB");
  w.sides[2].DefenseLineups[4][9] = 15;
  // Slot 9 needs the one in three; the front man needs a defence of at least R(7) + 3.
  k.UpTo({{11, 9}, {7, 4}, {100, 50}, {3, 2}, {7, 1}, {50, 2}, {11, 2}, {7, 3}, {100, 50}, {3, 2}, {7, 5}, {50, 2}});
  kicks::PickExtraPointBlocker(w);
  EXPECT_EQ(w.kick.KickBlockedBy, 14);
  EXPECT_EQ(w.kick.KickBlockedByName, "Front");
  EXPECT_EQ(w.scratch.LoopI, 2);
  // A known kick blocker is taken whatever the draws say.
  w.sides[2].BlockingDefender[15] = 1;
  w.sides[2].BlockingDefenderCount = 1;
  k.UpTo({{11, 9}, {7, 4}, {100, 50}, {3, 2}, {7, 7}, {50, 2}});
  kicks::PickExtraPointBlocker(w);
  EXPECT_EQ(w.kick.KickBlockedBy, 15);
  EXPECT_EQ(k.Draws.Remaining(), 0u);
}

TEST(TryTexts, ClockAndDrive) {
  KickWorld k(2015);
  World& w = *k;
  w.play.Quarter = 1;
  w.game.QuarterSecondsLeft = 605;
  EXPECT_EQ(kicks::TryClockText(w), "1 10:05  ");
  w.game.QuarterSecondsLeft = 65;
  EXPECT_EQ(kicks::TryClockText(w), "1  1:05  ");
  w.game.DrivePlays = 8;
  w.game.DriveYards = 75;
  w.game.DriveSeconds = 245;
  EXPECT_EQ(kicks::DriveText(w), "(8-75-4:05) ");
  w.game.DrivePlays = 0;
  EXPECT_EQ(kicks::DriveText(w), "");
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

using test::KickWorld;

TEST(KickoffTexts, EndZoneAndTouchbackLines) {
  struct Case {
    const char* What;
    int Depth;
    std::vector<std::pair<long, long>> Draws;
    std::vector<std::string> Lines;
  };
  const std::vector<Case> cases = {
      {"one yard deep, the it's form", 1, {{10, 1}, {100, 2}, {20, 20}, {50, 2}}, {"1 yard deep"}},
      {"one yard deep, the taken form", 1, {{10, 5}, {100, 2}, {20, 20}, {50, 2}}, {"taken by Fast 1 yard deep"}},
      {"four deep, picked up after a bounce", 4, {{10, 5}, {100, 1}, {20, 20}, {50, 2}, {15, 15}, {3, 1}, {2, 1}},
       {"it bounces at the 11", "it rolls into the end zone", "Fast picks it up 4 yards deep"}},
  };
  for (const Case& c : cases) {
    KickWorld k(2015);
    World& w = *k;
    w.narration.ReturnerName = "Fast";
    w.play.YardsToGoal = 100 + c.Depth;
    w.kick.KickoffSpot = 35;
    w.kick.KickoffYards = 65 + c.Depth;
    k.UpToAll(c.Draws);
    kicks::WriteEndZoneCatchLines(w);
    ASSERT_EQ(w.narration.PbpLineCount, static_cast<int>(c.Lines.size())) << c.What;
    for (std::size_t i = 0; i < c.Lines.size(); ++i) EXPECT_EQ(w.narration.PlayTextLines[i + 1], c.Lines[i]) << c.What;
    EXPECT_EQ(w.narration.KickSpeechLine, 1) << c.What;
    EXPECT_EQ(k.Draws.Remaining(), 0u) << c.What;
  }

  KickWorld k(2015);
  World& w = *k;
  w.league.LeagueRules.KickoffTouchbackLine = 1;
  k.UpTo({{10, 1}, {100, 2}, {100, 2}, {10, 1}});
  kicks::WriteTouchbackLines(w);
  ASSERT_EQ(w.narration.PbpLineCount, 2);
  EXPECT_EQ(w.narration.PlayTextLines[1], "the kick travels out of the end zone");
  EXPECT_EQ(w.narration.PlayTextLines[2], "they'll get it on the 25");
}

// The run-off before a punt or a field goal snaps while the clock runs: the tempo's seconds
// (3 + R(3) more in hurry-up), held to the time left and at least 1; a professional clock
// crossing 2:00 in the second or fourth quarter or an overtime period stops at 2:00 exactly
// (1); a clock run out gives no play (2). The kicking club keeps the time of possession and
// the drive its seconds.
TEST(KickRunoffBeforeSnap, TwoMinutesAndTheEndOfThePeriod) {
  struct Case {
    const char* What;
    int Quarter;
    const char* League;
    int HighSchool;
    long Left;
    int Tempo;
    std::vector<std::pair<long, long>> Draws;
    int DrivePlays;
    int Result;
    long Runoff, LeftAfter, DriveSeconds;
  };
  // Run-offs by tempo: 30 normal, 10 hurry-up, 0 in the last entry.
  const std::vector<Case> cases = {
      {"second quarter from 2:10: stopped at 2:00", 2, "P", 0, 130, 0, {}, 3, 1, 10, 120, 110},
      {"the same in a college league runs past it", 2, "C", 0, 130, 0, {}, 3, 0, 30, 100, 130},
      {"the same under high-school rules", 2, "P", 1, 130, 0, {}, 3, 0, 30, 100, 130},
      {"the third quarter has no warning", 3, "P", 0, 130, 0, {}, 3, 0, 30, 100, 130},
      {"overtime has one", 5, "P", 0, 130, 0, {}, 3, 1, 10, 120, 110},
      {"already at 2:00", 4, "P", 0, 120, 0, {}, 3, 0, 30, 90, 130},
      {"20 seconds left: no play", 4, "P", 0, 20, 0, {}, 3, 2, 20, 0, 120},
      {"hurry-up: 10 + 3 + R(3)", 1, "P", 0, 500, 1, {{3, 2}}, 1, 0, 15, 485, 15},
      {"no run-off is still 1 second", 1, "P", 0, 500, 3, {}, 0, 0, 1, 499, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    World& w = *k;
    w.play.Quarter = c.Quarter;
    w.league.LeagueRules.LeagueType = c.League;
    w.league.LeagueRules.HighSchoolRules = c.HighSchool;
    w.game.QuarterSecondsLeft = c.Left;
    w.game.ClockStopped = "N";
    w.play.OffenseTempo = c.Tempo;
    w.game.RunoffSeconds[0] = 30;
    w.game.RunoffSeconds[1] = 10;
    w.game.RunoffSeconds[3] = 0;
    w.game.DrivePlays = c.DrivePlays;
    w.game.DriveSeconds = 100;
    k.UpToAll(c.Draws);
    EXPECT_EQ(kicks::KickRunoffBeforeSnap(w, 1), c.Result);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    EXPECT_DOUBLE_EQ(w.game.RunoffThisPlay, c.Runoff);
    EXPECT_EQ(w.game.QuarterSecondsLeft, c.LeftAfter);
    EXPECT_EQ(w.game.ClockBeforePlay, c.Left);
    EXPECT_EQ(w.game.ClockAfterRunoff, c.LeftAfter);
    EXPECT_DOUBLE_EQ(w.league.TeamMisc[1].PossessionSeconds[3], c.Runoff);
    EXPECT_EQ(w.game.DriveSeconds, c.DriveSeconds);
    EXPECT_EQ(w.game.RunoffStoppedAtTwoMinutes, c.Result == 1 ? 1 : 0);
    EXPECT_EQ(w.game.ClockStopped, c.Result == 1 ? "Y" : "N");
  }
  // A stopped clock runs nothing off.
  KickWorld k(2015);
  World& w = *k;
  w.game.QuarterSecondsLeft = 130;
  w.game.ClockStopped = "Y";
  w.game.RunoffSeconds[0] = 30;
  EXPECT_EQ(kicks::KickRunoffBeforeSnap(w, 1), 0);
  EXPECT_EQ(w.game.QuarterSecondsLeft, 130);
}

// The injuries of a returned kickoff, with every draw written out. Side 2 (HAR) kicks: its
// kicker Toe (durability 5, 10 real games of 16, 30 real field goals) may miss up to
// (10 - 5) x 1.6 = 8 games, so a hurt kicker misses R(8) of them; coverage man Cover (slot 7,
// an average in-game durability) is the first of the three. The play left the history writer's
// player on the coverage man; the history line must name the kicker.
TEST(DecideKickoffInjuries, KickerCoverageManAndTheirRecords) {
  using Draws = std::vector<std::pair<long, long>>;
  // Injury type 5 (R(21) 5; not one in 20, not long, not one in 5).
  const Draws type = {{21, 5}, {20, 2}, {4, 4}, {5, 2}};
  const auto join = [](std::initializer_list<Draws> parts) {
    Draws all;
    for (const Draws& d : parts) all.insert(all.end(), d.begin(), d.end());
    return all;
  };
  struct Case {
    const char* What;
    void (*Set)(World&);
    Draws Draws_;
    int Injured;  // 0 nobody, 5 the kicker, 7 the coverage man
    int Weeks;
    const char* Lines;  // the narration, "|" between lines
    const char* Note;
    const char* Report;
    const char* Letter;
    bool History;
  };
  const std::vector<Case> cases = {
      {"the kicker hurt for three games", nullptr,
       join({{{100, 1}, {100, 2}, {10000, 2}, {900, 1}, {8, 3}}, type, {{77, 1}, {77, 1}}}), 5, 3,
       "Toe was injured on the play(HAR)|Out this game plus 2 game(s).", "2-Toe(HAR-2)",
       "2  8:00 HAR Toe          Out 2 Weeks", "o", true},
      {"without multi-game injuries only this game", [](World& w) { w.league.LeagueRules.MultiGameInjuries = 0; },
       join({{{100, 1}, {100, 2}, {10000, 2}, {900, 1}, {8, 3}}, type, {{77, 1}, {77, 1}}}), 5, 1,
       "Toe was injured on the play(HAR)|Out this game.", "2-Toe(HAR-game)", "2  8:00 HAR Toe          Out", "", true},
      {"durability 10 is never hurt by the chances", [](World& w) { w.sides[2].PlayerRatings[5].Durability = 10; },
       {{100, 1}, {100, 1}, {10000, 2}, {900, 1}, {77, 2}, {77, 2}}, 0, 0, "", "", "", "", false},
      // ...but the one-in-ten-thousand draw late in the fourth quarter hurts anybody: his
      // allowance is then the 6 real games he missed.
      {"durability 10 late in the fourth quarter", [](World& w) {
         w.sides[2].PlayerRatings[5].Durability = 10;
         w.play.Quarter = 4;
         w.game.QuarterSecondsLeft = 100;
         w.game.ClockText = " 1:40";
       },
       join({{{100, 1}, {100, 1}, {10000, 1}, {900, 101}, {6, 1}}, type, {{77, 1}, {77, 1}}}), 5, 1,
       "Toe was injured on the play(HAR)|Out this game.", "4-Toe(HAR-game)", "4  1:40 HAR Toe          Out", "", true},
      {"a touchdown return hurts nobody", [](World& w) { w.play.TouchdownFlag = "Y"; },
       {{100, 1}, {100, 1}, {10000, 2}, {900, 1}, {77, 1}, {3, 1}, {100, 1}, {100, 100}, {2, 1}, {2, 1}, {3, 1}, {2, 1},
        {77, 2}},
       0, 0, "", "", "", "", false},
      // The coverage man: the one in 77, the first of three, an average durability's one in two;
      // a player without real carries or catches; not an early-season game. The returner is
      // then not looked at.
      {"a coverage man out for the game", nullptr,
       join({{{100, 2}, {100, 2}, {10000, 2}, {900, 1}, {77, 1}, {3, 1}, {100, 50}, {100, 1}, {2, 2}, {2, 2}, {3, 1}, {2, 2}},
             type, {{77, 1}}}),
       7, 1, "Cover was injured on the play(HAR)|Out this game.", "2   8:00 HAR Cover Out 1 Game",
       "2  8:00 HAR Cover        Out", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    test::TempFolder folder;
    KickWorld k(2015);
    World& w = *k;
    w.program.LeagueFolder = folder.Path();
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.game.ClockText = " 8:00";
    w.league.TeamHeaders[2].City = "Harbor";
    StatLine& kicker = AddKickPlayer(w, 2, 5, "Toe");
    kicker.Games = 10;
    kicker.FieldGoalsAttempted = 30;
    w.sides[2].Players[5].FullName = "Toe,Big";
    w.sides[2].KickoffKicker = 5;
    AddKickPlayer(w, 2, 7, "Cover", "", "LB");
    w.sides[2].Players[7].FullName = "Cover,Man";
    for (int i = 1; i <= 3; ++i) w.sides[2].StCoveragePlayers[i] = 7;
    AddKickPlayer(w, 1, 31, "Ret", "WR");
    w.play.BallCarrier = 31;
    w.play.YardsGained = 20;
    w.scratch.PlayerIndex = 7;  // where the coverage term left it
    if (c.Set) c.Set(w);
    k.UpToAll(c.Draws_);
    kicks::DecideKickoffInjuries(w);
    EXPECT_EQ(k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.play.InjuredPlayer, c.Injured);
    EXPECT_EQ(w.kick.KickerInjured, c.Injured == 5 ? 1 : 0);
    if (c.Injured == 0) {
      EXPECT_EQ(w.game.GameInjuryNotes, "");
      continue;
    }
    EXPECT_EQ(w.play.InjuredSide, 2);
    EXPECT_EQ(w.scratch.TempPlayerIndex, c.Injured);
    EXPECT_EQ(w.play.InjuryWeeks, c.Weeks);
    std::string lines;
    for (int l = 1; l <= w.narration.PbpLineCount; ++l) lines += (l > 1 ? "|" : "") + w.narration.PlayTextLines[l];
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(w.game.GameInjuryNotes, c.Note);
    EXPECT_EQ(w.game.InjuryReportCount[2], 1);
    EXPECT_EQ(w.game.InjuryReportLines[2][1], c.Report);
    EXPECT_EQ(w.sides[2].StatLines[3][c.Injured].InjuryMark, c.Weeks);
    EXPECT_EQ(w.sides[2].PlayerRatings[c.Injured].InjuryReportLetter.GetRightTrimmed(), c.Letter);
    EXPECT_EQ(w.sides[2].Players[c.Injured].InjuryType, 5);
    // The history lines held for the game's end.
    const std::string& text = w.game.PendingInjuryHistory;
    if (c.History) {
      EXPECT_NE(text.find("Toe,Big"), std::string::npos) << text;
      EXPECT_EQ(text.find("Cover,Man"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, "");
    }
  }
}

}  // namespace
}  // namespace tf
