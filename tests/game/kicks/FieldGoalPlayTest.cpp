// The field-goal play played whole: the draws up to the kick's result are scripted (the short
// play-by-play leaves out the lines before the kick; the narration and the rest of the play
// draw from a seeded source after the script); the points, the kicker's figures, the entry,
// where a miss leaves the ball for the other side, and the hand-over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddHolderAndSnapper;
using test::AddKickPlayer;
using test::ExpectStoppedKickFilm;
using test::FillKickLineups;
using test::KickWorld;

constexpr int kGoalHolder = 10, kGoalSnapper = 11, kGoalKicker = 12;

// Side 1 (MET) kicks in the second quarter at 8:00 with the clock stopped, leading 7-0; a
// designated unit and a kicker of 27 in 30 real kicks, the longest 55 yards.
// No foul before the snap and no bad snap.
const std::vector<std::pair<long, long>> kCleanSnap = {{656, 656}, {100, 50}, {1500, 1500}, {50, 50}, {400, 400}, {250, 250}};

struct KickGame {
  KickGame(int season, int yardsToGoal, const std::string& missLine,
           const std::vector<std::pair<long, long>>& snap = kCleanSnap)
      : k(season), rest(3) {
    World& w = *k;
    AddHolderAndSnapper(w, kGoalHolder, kGoalSnapper, true);
    StatLine& kicker = AddKickPlayer(w, 1, kGoalKicker, "Boot", "K", "");
    kicker.FieldGoalsAttempted = 30;
    kicker.FieldGoalsMade = 27;
    kicker.FieldGoalLong = 55;
    w.sides[1].FieldGoalKicker = kGoalKicker;
    FillKickLineups(w);
    w.sides[2].KickReturners[1] = 49;
    w.league.LeagueRules.QuarterMinutes = 15;
    w.league.LeagueRules.FieldGoalMissLine = missLine;
    w.program.BBsetup.ShortPlayByPlay = 1;
    w.play.Quarter = 2;
    w.play.Down = 4;
    w.play.YardsToGo = 5;
    w.play.YardsToGoal = yardsToGoal;
    w.play.OffensivePlayCall = "FIELDGOAL";
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = 1;
    w.kick.KickDefenseCall = "BLOCK";
    w.game.QuarterSecondsLeft = 480;
    w.game.ClockStopped = "Y";
    w.game.Score[1] = 7;
    w.game.ScoreMargin = 7;
    w.game.GameSituation = "FIELDGOAL";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.game.DrivePlays = 8;
    w.game.DriveYards = 50;
    w.game.DriveSeconds = 245;
    w.penalty.PenaltyAllowed = 1;
    k.UpToAll(snap);
    k.Draws.ContinueWith(&rest);
  }
  KickWorld k;
  Generator rest;
};

const std::vector<std::pair<long, long>> kGood = {{20, 5}, {1000, 1}, {100, 2}};
const std::vector<std::pair<long, long>> kMiss = {{20, 5}, {1000, 1000}, {20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}};
const std::vector<std::pair<long, long>> kBlock = {{20, 5}, {1000, 1000}, {20, 1}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 2}};

TEST(RunFieldGoalPlay, GoodKicks) {
  struct Case {
    int Season, YardsToGoal;
    int Distance;
    int Over40;
  };
  // From the 20: 37 yards, one more from 2008 on; from the 27 a 45-yard kick counts as a
  // kick over 39 yards.
  for (const Case& c : std::vector<Case>{{2007, 20, 37, 0}, {2015, 20, 38, 0}, {2015, 27, 45, 1}}) {
    SCOPED_TRACE(c.Distance);
    KickGame t(c.Season, c.YardsToGoal, "LINE+7");
    World& w = *t.k;
    t.k.UpToAll(kGood);
    RunFieldGoalPlay(w);
    EXPECT_EQ(w.kick.KickDistance, c.Distance);
    EXPECT_EQ(w.game.Score[1], 10);
    EXPECT_EQ(w.game.QuarterPoints[1][2], 3);
    const StatLine& kicker = w.sides[1].StatLines[3][kGoalKicker];
    EXPECT_EQ(kicker.FieldGoalsAttempted, 1);
    EXPECT_EQ(kicker.FieldGoalsMade, 1);
    EXPECT_EQ(kicker.FieldGoalLong, c.Distance);
    EXPECT_EQ(kicker.FieldGoalsAttempted40Plus, c.Over40);
    EXPECT_EQ(kicker.FieldGoalsMade40Plus, c.Over40);
    EXPECT_EQ(w.sides[1].PlayerRatings[kGoalKicker].FieldGoalMadeDistance[3], c.Distance);
    EXPECT_EQ(w.sides[1].GameFieldGoalsMade, 1);
    EXPECT_EQ(w.game.ScoringPlayCount, 1);
    const std::string line = w.game.ScoringSummaryLines[1];
    EXPECT_EQ(line.substr(82), " 10-0");
    EXPECT_NE(line.find("FG Boot " + std::to_string(c.Distance) + " (9-50-4:05) "), std::string::npos) << line;
    EXPECT_EQ(w.game.PlaySummaryLines[w.game.SummaryLineCount].EntryText.Get(),
              "MET FG Boot " + std::to_string(c.Distance) + "/G");
    // The side scored upon receives the kickoff.
    EXPECT_EQ(w.game.GameSituation, "KICKOFF");
    EXPECT_EQ(w.play.OffenseSide, 2);
  }
}

// Where a miss leaves the ball: the kick spot (seven yards behind the line, eight from 2008),
// the 20, or the line of scrimmage; never closer to the kicking side's goal than its 20.
TEST(RunFieldGoalPlay, MissedKickSpot) {
  struct Case {
    const char* What;
    int Season, YardsToGoal;
    const char* MissLine;
    int NextToGoal;
  };
  const std::vector<Case> cases = {
      {"kick spot before 2008: own 37", 2007, 30, "LINE+7", 63},
      {"kick spot from 2008: own 38", 2015, 30, "LINE+7", 62},
      {"kick spot inside the 20 gives the 20", 2015, 5, "LINE+7", 80},
      {"the 20", 2015, 30, "20", 80},
      {"the line of scrimmage", 2015, 30, "LINE", 70},
      {"the line of scrimmage inside the 20 gives the 20", 2015, 15, "LINE", 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickGame t(c.Season, c.YardsToGoal, c.MissLine);
    World& w = *t.k;
    // A kicker of 15 in 30, so a short kick can miss as well.
    w.sides[1].StatLines[1][kGoalKicker].FieldGoalsMade = 15;
    t.k.UpToAll(kMiss);
    RunFieldGoalPlay(w);
    ASSERT_EQ(w.kick.MissedKickReturn, 0);
    EXPECT_EQ(w.game.Score[1], 7);
    EXPECT_EQ(w.play.YardsToGoal, c.NextToGoal);
    EXPECT_EQ(w.play.Down, 1);
    EXPECT_EQ(w.play.YardsToGo, 10);
    EXPECT_EQ(w.play.OffenseSide, 2);
    EXPECT_EQ(w.game.GameSituation, "OFFENSE");
    const StatLine& kicker = w.sides[1].StatLines[3][kGoalKicker];
    EXPECT_EQ(kicker.FieldGoalsAttempted, 1);
    EXPECT_EQ(kicker.FieldGoalsMade, 0);
    EXPECT_EQ(w.sides[1].GameFieldGoalAttempts, 1);
    EXPECT_EQ(w.game.DriveResultText, "Missed Field Goal");
  }
}

// A blocked kick counts as an attempt; the holder loses the ball behind the line.
TEST(RunFieldGoalPlay, BlockedKickCountsAsAnAttempt) {
  KickGame t(2015, 20, "LINE+7");
  World& w = *t.k;
  t.k.UpToAll(kBlock);
  RunFieldGoalPlay(w);
  EXPECT_EQ(w.kick.FieldGoalResult, "BK");
  const StatLine& kicker = w.sides[1].StatLines[3][kGoalKicker];
  EXPECT_EQ(kicker.FieldGoalsAttempted, 1);
  EXPECT_EQ(kicker.FieldGoalsMade, 0);
  EXPECT_EQ(w.sides[1].GameFieldGoalAttempts, 1);
  EXPECT_EQ(w.game.DriveResultText, "Blocked Field Goal");
  EXPECT_EQ(w.game.PlaySummaryLines[w.game.SummaryLineCount].EntryText.Get(), "MET FG blk/" + w.kick.KickBlockedByName);
}

// A loose ball after a block or a fumbled snap run in for a touchdown scores six and opens the
// play's scoring entry, which the try completes; the game's earlier scores stay as they were.
TEST(BookLooseKick, ATouchdownOpensItsScoringEntry) {
  struct Case {
    const char* What;
    const char* Result;
    const char* Line;
    const char* Entry;
  };
  const std::vector<Case> cases = {
      {"blocked", "BK", "Harbor          TD Grab blk FG ret 62", "MET FG blk/Grab"},
      {"fumbled", "F", "Harbor          TD Grab fumble recovery", "MET FG fumbled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    KickWorld k(2015);
    Generator rest(3);  // the clock's and the down's draws
    k.Draws.ContinueWith(&rest);
    World& w = *k;
    AddKickPlayer(w, 2, 20, "Grab");
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.Quarter = 2;
    w.play.YardsToGoal = 30;
    w.kick.FieldGoalResult = c.Result;
    w.kick.KickBlockedByName = "Grab";
    w.play.FumbleFlag = "D";
    w.play.TouchdownFlag = "Y";
    w.play.FumbleRecoverySide = 2;
    w.play.FumbleRecoverer = 20;
    w.play.FumbleReturnYards = 62;
    w.game.Score[1] = 3;
    w.game.ScoringPlayCount = 1;
    w.game.ScoringSummaryLines[1] = "an earlier score";
    w.game.FilmRecordCount = 9;
    w.game.SummaryLineCount = 1;
    kicks::BookLooseKick(w);
    EXPECT_EQ(w.game.Score[2], 6);
    EXPECT_EQ(w.game.QuarterPoints[2][2], 6);
    EXPECT_EQ(w.sides[2].StatLines[3][20].FumbleTouchdowns, 1);
    ASSERT_EQ(w.game.ScoringPlayCount, 2);
    EXPECT_EQ(w.game.ScoringSummaryLines[1], "an earlier score");
    EXPECT_EQ(w.game.ScoringSummaryLines[2], c.Line);
    EXPECT_EQ(w.game.ScoringPlayNumbers[2], 9);
    EXPECT_EQ(w.game.PlaySummaryLines[1].EntryText.GetRightTrimmed(), c.Entry);
  }
}

// A foul before the snap stops the kick. The kick is never shown, yet its film record shows
// the penalty line, as a field goal by the kicking side; the entry names the foul.
TEST(RunFieldGoalPlay, FoulBeforeTheSnapKeepsAFilmRecord) {
  // A foul before the snap, no flag of the one-in-a-hundred kind, against the kicking team;
  // the offender is drawn from the seeded rest.
  KickGame t(2015, 20, "LINE+7", {{656, 1}, {100, 50}, {100, 50}});
  World& w = *t.k;
  w.game.FilmRecordCount = 40;
  w.game.SummaryLineCount = 45;
  RunFieldGoalPlay(w);
  EXPECT_EQ(w.game.GameSituation, "OFFENSE");
  ExpectStoppedKickFilm(w, {41, 46, 4, "False Start-Offense-Off10 5", 4, 5, 20, "MET MET Pen 5(Off10)"});
}

// A bad snap that the kicker runs is played by the scrimmage play, which logs it: the field
// goal takes its own film record and summary entry back, so the play appears once.
TEST(RunFieldGoalPlay, BadSnapRunAppearsOnceInTheFilm) {
  KickGame t(2015, 20, "LINE+7", {{656, 656}, {100, 50}, {1500, 1}, {50, 50}, {400, 400}, {250, 250}});
  World& w = *t.k;
  w.game.FilmRecordCount = 40;
  w.game.SummaryLineCount = 45;
  w.completion.AutoplayExitRequested = 1;  // the next call stops at the play box
  RunFieldGoalPlay(w);
  EXPECT_EQ(w.game.FilmRecordCount, 41);
  EXPECT_EQ(w.game.SummaryLineCount, 46);
  EXPECT_EQ(w.game.SummaryPlayNumbers[46], 41);
  const PlayLogRecord& log = w.game.PlayLog[41];
  EXPECT_EQ(int{log.LogPlayCategory}, 4);
  EXPECT_EQ(int{log.LogLineCount}, 6);
  EXPECT_EQ(log.LogLines[1].GetRightTrimmed(), "38  Boot");  // the distance, the empty attempt phrase, the kicker
  EXPECT_EQ(w.game.PlaySummaryLines[46].OffenseCallCaption.GetRightTrimmed(), "FG Bad Snap");
}

}  // namespace
}  // namespace tf
