#include <gtest/gtest.h>

#include <vector>

#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// The pace factor's draws for a 2015 offence: u and v of 0.5 (p = 62.4 / era plays) and the
// completion band.
void PaceDraws(RulesGame& g) {
  g.U(0.5);
  g.U(0.5);
  g.R(25, 1);
}

// The seven marks of 10 .. 70 yards: each a pair of R(3).
void MarkDraws(RulesGame& g, long up, long down) {
  for (int m = 0; m < 7; ++m) {
    g.R(3, up);
    g.R(3, down);
  }
}

// The draws of an 8-yard run worth 9 seconds, up to the pace steps.
void EightYardRunDraws(RulesGame& g) {
  g.R(3, 3);    // base 4
  g.R(2, 2);    // 6
  g.R(10, 10);  // run: 8; 10 is not below 8
  g.R(5, 5);
  g.R(4, 4);
  g.R(3, 3);  // 8 >= 6: 9
  g.R(3, 1);
  MarkDraws(g, 1, 1);  // 8 never reaches a mark
  g.R(3, 3);           // 9 > 6: the pace steps
}

void Play(RulesGame& g, int category, const std::string& call, long gain, int quarter, long left) {
  PlayState& play = g->play;
  play.PlayCategory = category;
  play.OffensivePlayCall = call;
  play.YardsGained = gain;
  play.Quarter = quarter;
  g->game.QuarterSecondsLeft = left;
  g->game.ClockBeforePlay = left;
}

TEST(ComputePlaySeconds, SpikeTakesNoTimeEvenWithThreeSecondsLeft) {
  RulesGame g;
  Play(g, 2, "SPIKE", 0, 4, 3);
  PaceDraws(g);
  g.R(3, 1);  // base 2
  g.R(2, 1);  // + 1
  g.R(5, 1);  // a quick throw: 0 air yards below 1
  g.R(2, 1);  //   s = 2
  g.R(4, 1);  // run after the catch
  g.R(3, 1);
  g.R(3, 1);
  MarkDraws(g, 1, 1);
  g.R(3, 1);   // s 2 is not above 4: no pace step
  g.U(0.5);    // short play: no era step
  g.R(15, 1);  // side 1 later than 1976
  g.R(90, 1);  // late in the half: 3 <= 91
  g.R(3, 1);
  g.R(3, 1);
  g.U(0.5);
  g.U(0.5);
  ComputePlaySeconds(*g);
  EXPECT_EQ(g->game.RunoffThisPlay, 0);
  EXPECT_EQ(g.Remaining(), 0u);
}

TEST(ComputePlaySeconds, KneelWhileLeadingRunsOutTheClock) {
  struct Case {
    const char* What;
    int DefenceTimeouts;
    int OffenceScore;
    double Seconds;
  };
  const std::vector<Case> cases = {
      {"ahead, defence out of timeouts: all 35 seconds", 0, 7, 35},
      {"defence keeps a timeout: R(2) seconds", 1, 7, 1},
      {"level score: R(2) seconds", 0, 0, 1},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Play(g, 1, "QBKNEEL", -1, 4, 35);
    g->game.TimeoutsLeft[2] = c.DefenceTimeouts;
    g->game.Score[1] = c.OffenceScore;
    PaceDraws(g);
    g.R(3, 1);   // base 2
    g.R(2, 1);   // + 1
    g.R(10, 1);  // run: + 2; 1 is not below the gain of -1
    g.R(5, 1);
    g.R(4, 1);
    g.R(3, 1);
    g.R(3, 1);
    MarkDraws(g, 1, 1);
    g.R(3, 1);  // s 5 above 4: the pace steps
    g.U(0.5);   //   p 1.006 is not above 1.05
    g.U(0.5);   //   nor below 0.95
    g.U(0.5);   // era: 60.5 is not above 62
    g.R(15, 1);
    g.R(90, 1);  // late: 35 <= 91
    g.R(3, 1);   //   5 >= 4: x 0.75
    g.R(3, 1);   //   3.75 < 8
    g.U(0.5);
    g.U(0.5);
    g.R(2, 1);  // the kneel itself
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, c.Seconds) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// An 8-yard run worth 9 seconds, snapped at 2:10 of the fourth quarter (2:05 after the runoff).
TEST(ComputePlaySeconds, TwoMinuteMarkCompressesOnlyProPlays) {
  struct Case {
    const char* What;
    long ClockBeforePlay;
    int HighSchool;
    double Seconds;
  };
  const std::vector<Case> cases = {
      {"pro rules, the play crosses 2:00: 5 + (9 - 5) / 2", 130, 0, 7},
      {"snapped after the 2:00 mark: not compressed", 100, 0, 9},
      {"high-school rules: not compressed", 130, 1, 9},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Play(g, 1, "DIVE", 8, 4, 125);
    g->game.ClockBeforePlay = c.ClockBeforePlay;
    g->league.LeagueRules.HighSchoolRules = c.HighSchool;
    PaceDraws(g);
    EightYardRunDraws(g);
    g.U(0.5);
    g.U(0.5);
    g.U(0.5);
    g.R(15, 1);
    g.R(90, 1);  // 125 > 91: not late
    g.U(0.5);
    g.U(0.5);
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, c.Seconds) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// A 70-yard run late in the half of a slow era (pace 0.8): the seconds drawn come to 5, and
// the floor for a gain above 64 yards makes them 9, unless the quarter has fewer left.
TEST(ComputePlaySeconds, LongGainFloorAndQuarterLimit) {
  struct Case {
    long Left;
    double Seconds;
  };
  for (const Case& c : std::vector<Case>{{100, 9}, {6, 6}}) {
    RulesGame g;
    for (int y = 1900; y <= 2100; ++y) g->era.EraPlaysPerGame[1][y] = 100;
    Play(g, 1, "DIVE", 70, 2, c.Left);
    PaceDraws(g);
    g.R(3, 1);   // 2
    g.R(2, 1);   // 3
    g.R(10, 1);  // run: 5, and 1 < 70: + R(2)
    g.R(2, 1);   // 6
    g.R(5, 1);
    g.R(4, 1);
    g.R(3, 1);   // 70 >= 4: 7
    g.R(3, 1);
    MarkDraws(g, 1, 1);  // every mark: 14
    g.R(3, 1);   // 14 > 4
    g.U(0.5);    // 0.8 is not above 1.05
    g.U(0.5);    // 0.8 < 0.95: 13
    g.R(5, 1);   //   13 > 8: 12
    g.U(0.5);    // era of 100 plays: no
    g.R(15, 1);
    g.R(90, 90);  // late: <= 180
    g.R(3, 1);    // 11.5 >= 4: x 0.75
    g.R(3, 1);    // 8.625 >= 8: x 0.75
    g.U(0.5);
    g.U(0.5);
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, c.Seconds) << c.Left;
    EXPECT_EQ(g.Remaining(), 0u);
  }
}

// An 8-yard run in the first quarter worth 9 seconds before the pace steps. The league's
// replayed plays per team-game against the era's 62 scale the pace by their ratio to the
// power 5.5: 65.1 plays (ratio 1.05) lift p from 1.006 to the 1.2 limit, 58.9 (0.95) drop it
// to the 0.8 limit, and 0 (too few games played) leaves it alone.
TEST(ComputePlaySeconds, LeaguePlaysPerGameSetThePace) {
  struct Case {
    double LeaguePlays;
    double Seconds;
  };
  for (const Case& c : std::vector<Case>{{0, 9}, {65.1, 13}, {58.9, 6}}) {
    RulesGame g;
    Play(g, 1, "DIVE", 8, 1, 800);
    g->game.LeaguePlaysPerTeamGame = c.LeaguePlays;
    PaceDraws(g);
    EightYardRunDraws(g);
    g.U(0.5);            //   p above 1.05: 10,
    if (c.LeaguePlays > 62) g.R(5, 1);  //     and 10 > 8: 11
    g.U(0.5);            //   p below 0.95: 8, and 8 is not above 8
    if (c.LeaguePlays > 0 && c.LeaguePlays < 62) g.R(5, 1);
    g.U(0.5);            // era: 60.5 is not above 62
    g.R(15, 1);
    g.R(90, 1);  // first quarter: never late
    g.U(0.5);
    g.U(0.5);  // 11 -> 10 + 2 / 2 = 11; Int(0.5 + p x s)
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, c.Seconds) << c.LeaguePlays;
    EXPECT_EQ(g.Remaining(), 0u) << c.LeaguePlays;
  }
}

TEST(ComputePlaySeconds, PreSnapFoulsAndCancelledPlaysTakeNothing) {
  for (const char* phase : {"OFFPRE", "DEFPRE"}) {
    RulesGame g;
    Play(g, 1, "DIVE", 3, 1, 900);
    g->game.RunoffThisPlay = 17;
    g->penalty.PenaltyPhase = phase;
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, 17) << phase;
  }
  RulesGame g;
  Play(g, 1, "DIVE", 3, 1, 900);
  g->game.RunoffThisPlay = 17;
  g->play.PlayCancelled = 1;
  ComputePlaySeconds(*g);
  EXPECT_EQ(g->game.RunoffThisPlay, 17);
}

// The draws of a short run or pass up to the gain-or-depth check: base R(3) 1 + 1, + R(2) 1, a
// run's + 2 with R(10) 10 not below the gain, the quick-throw R(5) 5 and the run-after-catch
// R(4) 4 (neither adds); then the check's two R(3).
void ShortPlayDraws(RulesGame& g, long gainDraw, long airDraw) {
  g.R(3, 1);
  g.R(2, 1);
  if (g->play.PlayCategory == 1) g.R(10, 10);
  g.R(5, 5);
  g.R(4, 4);
  g.R(3, gainDraw);
  g.R(3, airDraw);
  MarkDraws(g, 1, 1);
}

// The draws after the marks for a play of at most 6 seconds in a 2015 game at the era's 62 plays
// (pace 1.006): no pace step (R(3) 3), no era step, the old-season R(15), R(90) 1 (not late
// unless within 91 seconds), the rounding's u and v.
void ShortPlayTail(RulesGame& g) {
  g.R(3, 3);
  g.U(0.5);
  g.R(15, 1);
  g.R(90, 1);
  g.U(0.5);
  g.U(0.5);
}

// A second more when the gain reaches R(3) + 3 (the first draw), or when a pass travelled more
// than R(3) + 3 yards in the air (the second draw).
TEST(ComputePlaySeconds, GainOrDepthAgainstTheirOwnDraws) {
  struct Case {
    const char* What;
    int Category;
    long Gain, Air;
    long GainDraw, AirDraw;
    double Seconds;
  };
  const std::vector<Case> cases = {
      {"a 4-yard run reaches R(3) 1 + 3", 1, 4, 0, 1, 3, 6},
      {"a 4-yard run short of R(3) 2 + 3", 1, 4, 0, 2, 1, 5},
      {"a pass 5 yards deep beyond R(3) 1 + 3", 2, 0, 5, 3, 1, 4},
      {"5 yards deep is not beyond R(3) 2 + 3", 2, 0, 5, 1, 2, 3},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Play(g, c.Category, c.Category == 1 ? "DIVE" : "SHORT", c.Gain, 1, 800);
    g->play.PassAirYards = c.Air;
    PaceDraws(g);
    ShortPlayDraws(g, c.GainDraw, c.AirDraw);
    ShortPlayTail(g);
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, c.Seconds) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

// A 4-yard run of 5 seconds with a fumble returned far: 1 + Int(return / 10) more seconds. Inside
// the last 119 seconds of the 2nd or a later quarter, with the offence not ahead, more than 40
// seconds become 40 + R(10).
TEST(ComputePlaySeconds, LongPlaysCappedInsideTheLastTwoMinutes) {
  struct Case {
    const char* What;
    int Quarter;
    long Left;
    int Margin;  // the offence's score less the defence's
    int FumbleReturn;
    double Seconds;
  };
  const std::vector<Case> cases = {
      {"4th quarter, 1:59 left, level: 41 seconds become 40 + R(10) 3", 4, 119, 0, 350, 43},
      {"40 seconds stand", 4, 119, 0, 340, 40},
      {"2:00 left", 4, 120, 0, 350, 41},
      {"the offence ahead by 1", 4, 119, 1, 350, 41},
      {"the offence behind", 4, 119, -7, 350, 43},
      {"2nd quarter", 2, 119, 0, 350, 43},
      {"1st quarter", 1, 119, 0, 350, 41},
  };
  for (const Case& c : cases) {
    RulesGame g;
    Play(g, 1, "DIVE", 4, c.Quarter, c.Left);
    g->play.FumbleFlag = "D";
    g->play.FumbleReturnYards = c.FumbleReturn;
    g->game.Score[1] = std::max(c.Margin, 0);
    g->game.Score[2] = std::max(-c.Margin, 0);
    PaceDraws(g);
    ShortPlayDraws(g, 2, 1);
    ShortPlayTail(g);
    if (c.Seconds == 43) g.R(10, 3);
    ComputePlaySeconds(*g);
    EXPECT_EQ(g->game.RunoffThisPlay, c.Seconds) << c.What;
    EXPECT_EQ(g.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf
