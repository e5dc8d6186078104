// The try after a touchdown played whole: the kick's result from scripted draws (the narration
// and the rest of the play draw from a seeded source after the script), its points, the
// kicker's and the side's figures, the scoring line, and the hand-over to the kickoff.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TryFixture.h"
#include "game/engine/kicks/KicksInternal.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;
using test::kTryHolder;
using test::kTryKicker;
using test::kTryRunner;
using test::kTrySnapper;
using test::TryGame;

TEST(RunExtraPointPlay, KickResults) {
  struct Case {
    const char* What;
    bool Designated;
    std::vector<std::pair<long, long>> Draws;  // the kick's odds
    int Score;
    int Attempts, Made;
    const char* Note;
  };
  const std::vector<Case> cases = {
      {"good", true, {{1000, 950}, {10, 5}, {100, 50}}, 7, 1, 1, " (Boot) "},
      {"missed", true, {{1000, 951}, {10, 5}, {3, 2}, {2, 1}, {100, 50}}, 6, 1, 0, " (no good) "},
      {"blocked", true, {{1000, 951}, {10, 5}, {3, 1}, {2, 2}, {100, 50}}, 6, 1, 0, " (no good) "},
      {"snap fumbled", false, {{1000, 920}, {10, 5}, {100, 3}}, 6, 0, 0, " (fumbled) "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TryGame t(c.Designated);
    World& w = *t.k;
    t.k.UpToAll(c.Draws);
    w.kick.TryForTwo = "TRYONE";
    RunExtraPointPlay(w);
    EXPECT_EQ(t.k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.game.Score[1], c.Score);
    EXPECT_EQ(w.game.QuarterPoints[1][2], c.Score);
    EXPECT_EQ(w.game.Score[2], 0);
    const StatLine& kicker = w.sides[1].StatLines[3][kTryKicker];
    EXPECT_EQ(kicker.ExtraPointsAttempted, c.Attempts);
    EXPECT_EQ(kicker.ExtraPointsMade, c.Made);
    EXPECT_EQ(w.sides[1].GameExtraPointAttempts, c.Attempts);
    EXPECT_EQ(w.sides[1].GameExtraPointsMade, c.Made);
    // A block is credited to one defender, in the stored line and the game line.
    for (int line = 2; line <= 3; ++line) {
      int blocks = 0;
      for (int slot = 41; slot <= 51; ++slot) blocks += w.sides[2].PassingSplits[line][slot].KicksBlocked;
      EXPECT_EQ(blocks, std::string(c.What) == "blocked" ? 1 : 0) << line;
    }
    // The scoring line: the clock, the touchdown, the try's note and the drive, then the
    // score from column 84.
    const std::string line = w.game.ScoringSummaryLines[1];
    const std::string head = std::string("2  8:00  Metro TD Off1 5 run") + c.Note + "(8-75-4:05) ";
    EXPECT_EQ(line.substr(0, head.size()), head);
    ASSERT_GE(line.size(), 83u);
    EXPECT_EQ(line.substr(82), " " + std::string(c.Score == 7 ? " 7-0" : " 6-0"));
    // The kickoff follows, the scorers kicking.
    EXPECT_EQ(w.game.GameSituation, "KICKOFF");
    EXPECT_EQ(w.play.OffenseSide, 2);
    EXPECT_EQ(w.play.DefenseSide, 1);
    EXPECT_EQ(w.kick.TryForTwo, "");
    EXPECT_EQ(w.kick.TryCompleted, 1);
  }
}

// The lines that tell the kick, from their own draws after the kick's odds: a good kick by
// RandomUpTo(600), a missed one by RandomUpTo(300), RandomUpTo(5) and two RandomUpTo(10), a
// blocked one by the blocker's draws and RandomUpTo(10); the summary's RandomUpTo(10) follows.
TEST(RunExtraPointPlay, KickNarration) {
  using Draws = std::vector<std::pair<long, long>>;
  const Draws good = {{1000, 950}, {10, 5}, {100, 50}};
  const Draws missed = {{1000, 951}, {10, 5}, {3, 2}, {2, 1}, {100, 50}};
  const Draws blocked = {{1000, 951}, {10, 5}, {3, 1}, {2, 2}, {100, 50}};
  const Draws blocker = {{11, 1}, {7, 1}, {100, 1}, {3, 1}, {7, 1}, {50, 2}};  // Def1 qualifies
  struct Case {
    Draws Odds;
    Draws Lines;
    long Summary;
    std::vector<std::string> Told;  // from line 2 on
  };
  const Case cases[] = {
      {good, {{600, 1}}, 4, {"the snap is fumbled!", "but he got the kick off", "it's good!"}},
      {good, {{600, 2}, {3, 1}}, 5, {"it hit the crossbar", "but it's good!"}},
      {good, {{600, 2}, {3, 2}}, 7, {"it hit the upright", "but it's good!"}},
      {good, {{600, 100}}, 8, {"he made it"}},
      {good, {{600, 101}}, 10, {"it's good"}},
      {good, {{600, 250}}, 1, {"it's good"}},
      {good, {{600, 251}}, 1, {"good"}},
      {missed, {{300, 1}}, 7, {"the snap is fumbled!", "but he got the kick off", "he missed it"}},
      {missed, {{300, 2}, {5, 1}, {10, 3}, {10, 3}}, 8, {"wide left", "he missed it!"}},
      {missed, {{300, 2}, {5, 1}, {10, 4}, {10, 4}}, 1, {"wide right", "it's no good"}},
      {missed, {{300, 2}, {5, 1}, {10, 5}, {10, 6}}, 1, {"wide right", "no good!"}},
      {missed, {{300, 2}, {5, 1}, {10, 6}, {3, 1}, {10, 5}}, 1, {"it hit the crossbar", "it's no good"}},
      {missed, {{300, 2}, {5, 1}, {10, 10}, {3, 2}, {10, 10}}, 1, {"it hit the upright", "no good!"}},
      {missed, {{300, 2}, {5, 2}, {10, 1}}, 10, {"he missed it!"}},
      {blocked, {{10, 2}}, 1, {"it's blocked by Def1!"}},
      {blocked, {{10, 4}}, 1, {"the kick is blocked by Def1!"}},
      {blocked, {{10, 5}}, 1, {"it's blocked by Def1!"}},
      {blocked, {{10, 7}}, 1, {"blocked by Def1!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Told.front());
    TryGame t(true);
    World& w = *t.k;
    t.k.UpToAll(c.Odds);
    if (c.Odds == blocked) t.k.UpToAll(blocker);
    t.k.UpToAll(c.Lines);
    t.k.UpToAll({{10, c.Summary}});
    w.kick.TryForTwo = "TRYONE";
    RunExtraPointPlay(w);
    EXPECT_EQ(t.k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.narration.PlayTextLines[1], "Boot will try the point after");
    for (std::size_t k = 0; k < c.Told.size(); ++k) EXPECT_EQ(w.narration.PlayTextLines[k + 2], c.Told[k]) << k;
    EXPECT_EQ(w.narration.PlayTextLines[c.Told.size() + 2], "");
  }
}

// The try's play summary: the two-point results read alone, the kick's by RandomUpTo(10).
TEST(RunExtraPointPlay, TrySummaryTexts) {
  struct Case {
    const char* Result;
    long Draw;  // 0: none
    const char* Text;
  };
  const Case cases[] = {
      {"2YES", 0, "the conversion is succesful"},       {"2NO", 0, "the conversion failed"},
      {"F", 0, "the conversion failed"},                {"M", 7, "the kick by Boot is no good"},
      {"BK", 8, "Boot missed the extra point"},         {"M", 10, "Boot missed the extra point"},
      {"G", 4, "the kick by Boot is good"},             {"G", 5, "Boot makes the extra point"},
      {"G", 7, "Boot makes the extra point"},           {"G", 8, "Boot converts the extra point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Result) + " " + std::to_string(c.Draw));
    TryGame t(true);
    World& w = *t.k;
    if (c.Draw != 0) t.k.UpToAll({{10, c.Draw}});
    t.k.Draws.ContinueWith(nullptr);
    w.kick.TryForTwo = c.Result;
    kicks::WriteTrySummary(w);
    EXPECT_EQ(w.play.PlaySummaryText, c.Text);
    EXPECT_EQ(t.k.Draws.Remaining(), 0u);
  }
}

// A touchdown on the last play of a period: the try counts in the touchdown's period and is
// filmed there at 0:00, although its hand-over ends that period first (a touchdown as the clock
// ran out), or the period had already turned before the try (a return that ended it).
TEST(RunExtraPointPlay, TryAfterThePeriodRanOut) {
  struct Case {
    const char* What;
    int Quarter;
    long Clock;
    int Period;           // the touchdown's period
    int QuarterAfter;     // the period the game stands in after the try
    const char* GameOver;
  };
  const std::vector<Case> cases = {
      {"touchdown as the 4th quarter ran out", 4, 0, 4, 5, "Y"},
      {"touchdown as the 1st quarter ran out", 1, 0, 1, 2, "N"},
      {"return that ended the 1st quarter", 2, 900, 1, 2, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TryGame t(true);
    World& w = *t.k;
    t.k.UpToAll({{1000, 950}, {10, 5}, {100, 50}});
    w.play.Quarter = c.Quarter;
    w.game.QuarterSecondsLeft = c.Clock;
    w.game.QuarterPoints[1][2] = 0;
    w.game.QuarterPoints[1][c.Period] = 6;
    w.kick.TryForTwo = "TRYONE";
    RunExtraPointPlay(w);
    EXPECT_EQ(w.game.Score[1], 7);
    EXPECT_EQ(w.game.QuarterPoints[1][c.Period], 7);
    const PlayLogRecord& film = w.game.PlayLog[w.game.FilmRecordCount];
    EXPECT_EQ(film.LogQuarter, c.Period);
    EXPECT_EQ(film.LogClock, 0);
    EXPECT_EQ(film.LogScore[1], 7);
    EXPECT_EQ(w.play.Quarter, c.QuarterAfter);
    EXPECT_EQ(w.game.QuarterSecondsLeft, 900);
    EXPECT_EQ(w.game.GameOverFlag, c.GameOver);
  }
}

// A two-point run: the play is a run (category 61); a conversion scores two points for the
// runner, a failure none, and the kicker is not charged with a try.
TEST(RunExtraPointPlay, TwoPointRun) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    TryGame t(true);
    World& w = *t.k;
    t.rest.Seed(seed);
    w.kick.TryForTwo = "TRYTWO";
    w.play.OffensivePlayCall = "DIVE";
    w.play.PlayCategory = 1;
    w.play.BallCarrier = 21;
    const int play = w.game.PlayCount + 1;
    RunExtraPointPlay(w);
    EXPECT_EQ(w.game.PlayCategories[play], 61);
    const int made = w.sides[1].StatLines[3][21].TwoPointConversionsMade;
    EXPECT_EQ(w.game.Score[1], 6 + 2 * made);
    EXPECT_EQ(w.sides[1].StatLines[3][kTryKicker].ExtraPointsAttempted, 0);
    const std::string line = w.game.ScoringSummaryLines[1];
    EXPECT_NE(line.find(made == 1 ? " (2 - Off1) " : " (2 - failed) "), std::string::npos) << line;
    EXPECT_EQ(w.game.GameSituation, "KICKOFF");
  }
}


// Every draw at the middle of its range: RandomUpTo(n) gives Int(n / 2 + 1), a uniform 0.5.
class MiddleDraws final : public RandomSource {
 public:
  double DrawUniform() override { return 0.5; }
};

// Why a runner without a real rushing touchdown hardly ever converts: his dive from the 2
// (a 3.0-yard average there, 74% to gain, no breakaway inside the 10) draws a gain of
// 4.19 - 2.94 x 0.5 = 2.72 yards, past the goal line. His scoring-run rate is his real
// touchdowns per carry, so with none it is 0 and every run that reaches the goal line is held
// 1 or 2 yards short (here 2 - RandomUpTo(2) = 0): the try fails. The same run by a back with
// 10 real rushing touchdowns scores.
TEST(RunExtraPointPlay, TwoPointRunNeedsARealScorer) {
  struct Case {
    int RealTouchdowns;
    int Score, Conversions;
    const char* Note;
  };
  for (const Case& c : {Case{0, 6, 0, " (2 - failed) "}, Case{10, 8, 1, " (2 - Off1) "}}) {
    SCOPED_TRACE(c.RealTouchdowns);
    TryGame t(true);
    World& w = *t.k;
    MiddleDraws middle;
    w.program.Random = &middle;
    w.kick.TryForTwo = "TRYTWO";
    w.play.OffensivePlayCall = "DIVE";
    w.play.PlayCategory = 1;
    w.play.BallCarrier = 21;
    w.sides[1].StatLines[1][21].RushTouchdowns = c.RealTouchdowns;
    RunExtraPointPlay(w);
    EXPECT_EQ(w.game.Score[1], c.Score);
    EXPECT_EQ(w.sides[1].StatLines[3][21].TwoPointConversionsMade, c.Conversions);
    EXPECT_NE(w.game.ScoringSummaryLines[1].find(c.Note), std::string::npos) << w.game.ScoringSummaryLines[1];
  }
}


// How the try ends a game or an overtime possession, and where the ball goes next. A kick that
// is played is good (the draws of KickResults). Side 1 (Metro) scored; side 2 (Harbor) is home
// with no games played, so a professional game is a regular-season one.
TEST(RunExtraPointPlay, EndOfGameAndOvertime) {
  struct Case {
    const char* What;
    void (*Set)(World&);
    bool Kicked;
    int Score1, Score2;
    int Period, PeriodPoints;  // side 1's points credited to that period
    const char* GameOver;
    const char* Situation;  // nullptr: the game is over, the next situation does not matter
    int Offence;
    int ToGoal;             // -1: not looked at
    const char* ScoringLine = nullptr;
    const char* DriveResult = nullptr;
  };
  const std::vector<Case> cases = {
      // The touchdown came as the fourth quarter ran out: the try still counts for the fourth,
      // and with the scores different the game is over.
      {"fourth quarter, the clock run out", [](World& w) {
         w.play.Quarter = 4;
         w.game.QuarterSecondsLeft = 0;
         w.game.Score[2] = 3;
         w.game.QuarterPoints[1][4] = 6;
       }, true, 7, 3, 4, 7, "Y", nullptr, 0, -1,
       "4  0:00  Metro TD Off1 5 run (Boot) (8-75-4:05)                                     7-3",
       "Touchdown, MET 7 HAR 3"},
      // A full clock in the fourth: the touchdown ended the third quarter, which gets the point.
      {"the touchdown ended the third quarter", [](World& w) {
         w.play.Quarter = 4;
         w.game.QuarterSecondsLeft = 900;
         w.game.QuarterPoints[1][3] = 6;
       }, true, 7, 0, 3, 7, "N", "KICKOFF", 2, -1},
      // Before the 2022 rule a professional overtime plays no try.
      {"pro overtime, the 2010 rule: no try", [](World& w) {
         w.play.Quarter = 5;
         w.league.LeagueRules.RegularOvertimeRule = 2;
       }, false, 6, 0, 5, 0, "N", "EXTRAPOINT", 1, -1, "5  8:00  Metro TD Off1 5 run", "Touchdown, MET 6 HAR 0"},
      // Under the 2022 rule the try is played and the other side gets its possession at the 25.
      {"pro overtime, the 2022 rule: the try counts", [](World& w) {
         w.play.Quarter = 5;
         w.league.LeagueRules.RegularOvertimeRule = 3;
       }, true, 7, 0, 5, 1, "N", "OFFENSE", 2, 25},
      // College overtime: the side that had the ball second and leads wins without a try.
      {"college overtime, the second side leads: no try", [](World& w) {
         w.league.LeagueRules.LeagueType = "C";
         w.play.Quarter = 5;
         w.game.Score[1] = 16;
         w.game.Score[2] = 13;
         w.game.OvertimePossessions[2] = 1;
       }, false, 16, 13, 5, 0, "Y", "OFFENSE", 1, 25,
       "5  8:00  Metro TD Off1 5 run                                                       16-13"},
      // The first side's kick: the other side starts its possession at the 25.
      {"college overtime, the first side kicks", [](World& w) {
         w.league.LeagueRules.LeagueType = "C";
         w.play.Quarter = 5;
         w.game.Score[1] = 16;
         w.game.Score[2] = 10;
       }, true, 17, 10, 5, 1, "N", "OFFENSE", 2, 25},
      // The second side ties with the kick: it starts the next period itself.
      {"college overtime, the kick ties it", [](World& w) {
         w.league.LeagueRules.LeagueType = "C";
         w.play.Quarter = 5;
         w.game.Score[1] = 16;
         w.game.Score[2] = 17;
         w.game.OvertimePossessions[2] = 1;
       }, true, 17, 17, 5, 1, "N", "OFFENSE", 1, 25},
      // High-school overtime counts possessions as college overtime does. The try leaves every
      // overtime outside a college league at the 25; its callers then put a high-school
      // possession at the 10.
      {"high-school overtime, the first side kicks", [](World& w) {
         w.league.LeagueRules.HighSchoolRules = 1;
         w.play.Quarter = 5;
         w.game.Score[1] = 16;
         w.game.Score[2] = 10;
       }, true, 17, 10, 5, 1, "N", "OFFENSE", 2, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TryGame t(true);
    World& w = *t.k;
    c.Set(w);
    if (c.Kicked) t.k.UpToAll({{1000, 950}, {10, 5}, {100, 50}});
    w.kick.TryForTwo = "TRYONE";
    RunExtraPointPlay(w);
    EXPECT_EQ(t.k.Draws.Remaining(), 0u);
    EXPECT_EQ(w.game.Score[1], c.Score1);
    EXPECT_EQ(w.game.Score[2], c.Score2);
    EXPECT_EQ(w.sides[1].StatLines[3][kTryKicker].ExtraPointsAttempted, c.Kicked ? 1 : 0);
    EXPECT_EQ(w.game.QuarterPoints[1][c.Period], c.PeriodPoints);
    EXPECT_EQ(w.game.GameOverFlag, c.GameOver);
    if (c.Situation) {
      EXPECT_EQ(w.game.GameSituation, c.Situation);
      EXPECT_EQ(w.play.OffenseSide, c.Offence);
      EXPECT_EQ(w.play.DefenseSide, 3 - c.Offence);
    }
    if (c.ToGoal >= 0) {
      EXPECT_EQ(w.play.YardsToGoal, c.ToGoal);
      EXPECT_EQ(w.play.Down, 1);
      EXPECT_EQ(w.play.YardsToGo, 10);
    }
    if (c.ScoringLine) {
      EXPECT_EQ(w.game.ScoringSummaryLines[1], c.ScoringLine);
    }
    if (c.DriveResult) {
      EXPECT_EQ(w.game.DriveResultText, c.DriveResult);
    }
  }
}


// A game of 300 plays or more has its count held at 299, so the try's per-play entries go to
// the last one (300) instead of past the tables; the try itself is then counted.
TEST(RunExtraPointPlay, PlayCountHeldAtTheTablesEnd) {
  for (int count : {299, 300, 340}) {
    SCOPED_TRACE(count);
    TryGame t(true);
    World& w = *t.k;
    w.game.PlayCount = count;
    t.k.UpToAll({{1000, 950}, {10, 5}, {100, 50}});
    w.kick.TryForTwo = "TRYONE";
    RunExtraPointPlay(w);
    EXPECT_EQ(w.game.PlayCount, 300);
    EXPECT_EQ(w.game.PlayCategories[300], 6);
    EXPECT_EQ(w.game.PlayOffenseStarPlayer[300], kTryKicker);
    EXPECT_EQ(w.game.Score[1], 7);
  }
}

// An overtime touchdown that decides the game is not followed by a try, and the film gets no
// record for it: the touchdown stays the last record, its down and spot untouched. A try
// that is played gets the next record.
TEST(RunExtraPointPlay, FilmRecordOnlyForAPlayedTry) {
  struct Case {
    const char* What;
    const char* LeagueType;
    int OpponentPossessions;  // overtime possessions of side 2 before side 1's touchdown
    int Films;
  };
  const std::vector<Case> cases = {
      {"college overtime: the second side scores and leads", "C", 1, 40},
      {"pro overtime without a try after the touchdown", "P", 0, 40},
      {"college overtime: the first side scores and tries", "C", 0, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TryGame t(true);
    World& w = *t.k;
    w.league.LeagueRules.LeagueType = c.LeagueType;
    w.play.Quarter = 5;
    w.game.OvertimeFlag = "Y";
    w.game.OvertimePossessions[2] = c.OpponentPossessions;
    w.game.FilmRecordCount = 40;
    w.game.PlayLog[40].LogDown = 2;
    w.game.PlayLog[40].LogYardsToGoal = 5;
    w.kick.TryForTwo = "TRYONE";
    if (c.Films == 41) t.k.UpTo({{1000, 950}, {10, 5}, {100, 50}});  // a good kick
    RunExtraPointPlay(w);
    EXPECT_EQ(w.game.FilmRecordCount, c.Films);
    EXPECT_EQ(w.game.PlayLog[40].LogDown, 2);
    EXPECT_EQ(w.game.PlayLog[40].LogYardsToGoal, 5);
  }
}

}  // namespace
}  // namespace tf
