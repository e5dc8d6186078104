/*
 * Runs plays through UpdatePlayStats on a small built-up game and checks what each leaves in the
 * players' lines, the sides' totals, the drive, the play summary, the score and the highlights. A
 * test describes a finished play in g->play, by Run, Pass or by hand, queues the random draws that
 * play should take, then makes the call and compares. Draws have to be queued before the call;
 * Remaining() and Drawn() tell afterwards whether the play took just those. UpdatePlayStats adds
 * to what it finds, so the table tests start each case from a new RulesGame. The offence is side 1
 * and the defence side 2 throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "RulesWorld.h"

namespace tf {
namespace {

using test::RulesGame;

// Offence: side 1, formation 1 (players 1..11: backs 1, 2, receivers 3, 4, tight end 5,
// quarterback 6). Defence: side 2, formation 1 (players 1..11, corners 8 and 9).
void Lineups(RulesGame& g, long toGoal) {
  test::FillOffense(*g, 1, 1, 1);
  test::FillDefense(*g, 2, 1, 1);
  // The passer is found through this index and not through the lineup, so it has to name the
  // quarterback's place, 6, for the Off(6) checks to see his figures.
  g->play.QuarterbackIndex = 6;
  g->play.YardsToGoal = toGoal;
}

// A first down at midfield, the play's summary entry and film record opened.
void FirstDownAtMidfield(RulesGame& g) {
  Lineups(g, 50);
  // With 10 to go, the run of 12 below earns a first down and the run of 3 in LostFumble does not.
  g->play.YardsToGo = 10;
  g->play.Down = 1;
  // UpdatePlayStats writes into the summary entry that is already open, so with a count of 1 the
  // text lands in PlaySummaryLines[1]. A test that starts from Lineups alone and reads the summary
  // must set this count itself, as SacksByTheLeagueKind does.
  g->game.SummaryLineCount = 1;
  g->game.FilmRecordCount = 1;
}

// The draws of a charged fumble that move it to nobody else: R(15), R(10) and R(2) for a bad
// snap and R(4) for a ladder.
void ChargedFumbleDraws(RulesGame& g) {
  // g.R(n, k) queues one draw out of n that answers k. Queue these only for a play that reaches
  // the fumble's draws: on another play they stay in the queue, and a check of Remaining() against
  // 0 fails.
  g.R(15, 2);
  g.R(10, 2);
  g.R(2, 2);
  g.R(4, 2);
}

// A figure the play left behind and the one it should be.
struct Figure {
  const char* What;
  // Got is copied when the list is built, so a list must be written after UpdatePlayStats has run;
  // one built earlier would compare the old figures.
  long Got;
  long Want;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong figure of the
// play. The play argument is a prefix that tells the cases of a table apart, such as "league P: ".
void ExpectFigures(const std::vector<Figure>& figures, const std::string& play = {}) {
  for (const Figure& f : figures) EXPECT_EQ(f.Got, f.Want) << play << f.What;
}

// Fixture with a game standing at first down at midfield. GoogleTest builds a new one for each
// TEST_F, so no figures carry over between tests. Run and Pass only describe the play; nothing is
// booked until the test calls UpdatePlayStats.
class PlayStatsTest : public ::testing::Test {
 protected:
  PlayStatsTest() { FirstDownAtMidfield(g); }
  // Describes a dive, category 1. The fumble, touchdown and safety flags are left as they are, so
  // a test sets those separately, before the update.
  void Run(long gain, int carrier = 1, int tackler = 9) {
    PlayState& play = g->play;
    play.PlayCategory = 1;
    play.OffensivePlayCall = "DIVE";
    play.YardsGained = gain;
    play.BallCarrier = carrier;
    play.Tackler = tackler;
  }
  // Describes a short slant, category 2. The result is "C" for a completion, "X" for an
  // incompletion and "I" for an interception. The intended receiver goes into BallCarrier, the
  // field that holds the runner on a run. PassAirYards is not touched, so a completion whose yards
  // after the catch matter needs it set as well.
  void Pass(const char* result, long gain, int target = 3, int tackler = 9) {
    PlayState& play = g->play;
    play.PlayCategory = 2;
    play.OffensivePlayCall = "SHORT";
    play.CalledPlayCode = "SHORT";
    play.CalledPassRoute = "slant";
    play.PassRoute = "SLANT";
    play.PassResultCode = result;
    play.YardsGained = gain;
    play.BallCarrier = target;
    play.Tackler = tackler;
  }
  const StatLine& Off(int p) const { return g->sides[1].StatLines[3][p]; }
  const StatLine& Def(int p) const { return g->sides[2].StatLines[3][p]; }
  RulesGame g;
};

// The gain of 12 is chosen to fall between two marks: it raises the count of runs of 10+ and must
// leave the one of 25+ at 0.
TEST_F(PlayStatsTest, RunIsBookedToTheCarrierTheTacklerAndTheSide) {
  Run(12);
  UpdatePlayStats(*g);
  const Side& off = g->sides[1];
  ExpectFigures({
      {"carrier's rushes", Off(1).RushAttempts, 1},
      {"carrier's rushing yards", Off(1).RushYards, 12},
      {"carrier's long run", Off(1).RushLong, 12},
      {"carrier's runs of 10+", Off(1).Rushes10Plus, 1},
      {"carrier's runs of 25+", Off(1).Rushes25Plus, 0},
      {"tackler's tackles", Def(9).Tackles, 1},
      {"side's rushes today", off.RushAttemptsToday, 1},
      {"side's rushing yards", off.TeamRushYards, 12},
      {"side's offensive plays", off.GameOffensePlays, 1},
      {"side's run plays", off.GameRunPlays, 1},
      {"side's scrimmage plays", off.SideScrimmagePlays, 1},
      {"play tally", g->play.PlayTally, 1},
      {"run play tally", g->play.RunPlayTally, 1},
  });
  for (int line = 2; line <= 3; ++line) {
    const RushReceiveSplitsRecord& s = off.RushReceiveSplits[line][1];
    EXPECT_EQ(s.SplitRushAttempts[1], 1) << line;  // a dive
    EXPECT_EQ(s.SplitRushYards[1], 12) << line;
    EXPECT_EQ(s.SplitRushGains[1], 1) << line;
  }
  // All eleven players of both lineups are credited with a game, not just the two who took part in
  // the tackle.
  for (int p = 1; p <= 11; ++p) {
    EXPECT_EQ(Off(p).Games, 1) << p;
    EXPECT_EQ(Def(p).Games, 1) << p;
  }
  EXPECT_EQ(g->play.FirstDownGained, "Y");
  // The entry reads as the club's abbreviation, "R-" for a run, the carrier and the gain. The
  // filled lineups name players by side and number, so P1_1 is player 1 of side 1.
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.Get(), "VIS R-P1_1 12");
  // No drive was open, so this play starts drive 1 and is also its first play: the count of drives
  // goes from 0 to 1 and the start is noted as the 50.
  EXPECT_EQ(g->game.DrivePlays, 1);
  EXPECT_EQ(g->game.DriveYards, 12);
  EXPECT_EQ(g->game.DriveCount, 1);
  EXPECT_EQ(g->game.DriveStartText, "    50");
  EXPECT_EQ(g->game.DriveSummaryLines[1], " 1 Visitors            50  1 plays  12 yards ");
  // A plain run with no fumble is booked without a single random draw.
  EXPECT_EQ(g.Drawn(), 0);
}

// The drive's line after each play of it, as the box score prints it: the period, the club in
// 15, where it started in 6 (a longer start whole), the plays in 2 and the yards in 3 (their
// last digits when longer), then, once the drive has a result, the line cut or padded to 44,
// its time in 7 and its result in 35.
TEST(PlayStats, TheDrivesLineAfterEachPlay) {
  struct Case {
    const char* What;
    const char* City;
    int PlaysBefore;
    long YardsBefore;
    long Gain;
    int Quarter;
    const char* Start;
    long Seconds;
    const char* Result;
    const char* Line;
    const char* Time;
  };
  const Case cases[] = {
      {"a drive under way", "Visitors", 9, 95, 12, 3, "VIS 20", 125, "",
       " 3 Visitors        VIS 20 10 plays 107 yards ", " 2:05"},
      {"lost yards", "Visitors", 3, 2, -9, 2, "HOM 35", 59, "",
       " 2 Visitors        HOM 35  4 plays  -7 yards ", " 0:59"},
      {"yards past three digits", "Visitors", 98, 1234, 12, 4, "VIS  1", 600, "",
       " 4 Visitors        VIS  1 99 plays 246 yards ", " 10:00"},
      {"a club name of 15 and a start of 7", "Saint Petersbur", 1, 5, 12, 1, "VIS 100", 3599, "",
       " 1 Saint Petersbur VIS 100  2 plays  17 yards ", " 59:59"},
      {"a result: the line cut to 44", "Saint Petersbur", 1, 5, 12, 1, "VIS 100", 0, "Punt",
       " 1 Saint Petersbur VIS 100  2 plays  17 yard  9:59   Punt                               ", " 9:59"},
      {"a result longer than its column", "Visitors", 4, 40, 12, 5, "HOM 10", 7,
       "Touchdown, VIS 21 HOM 14 after a long review",
       " 5 Visitors        HOM 10  5 plays  52 yards  0:07   Touchdown, VIS 21 HOM 14 after a long review", " 0:07"},
  };
  for (const Case& c : cases) {
    RulesGame g;
    FirstDownAtMidfield(g);
    g->play.PlayCategory = 1;
    g->play.OffensivePlayCall = "DIVE";
    g->play.YardsGained = c.Gain;
    g->play.BallCarrier = 1;
    g->play.Tackler = 9;
    g->sides[1].SideTeamHeader.City = c.City;
    // A second drive already under way: with plays behind it the update adds to this drive instead
    // of opening another, and its line is written at index 2.
    g->game.DriveCount = 2;
    g->game.DrivePlays = c.PlaysBefore;
    g->game.DriveYards = c.YardsBefore;
    g->game.DriveStartQuarter = c.Quarter;
    g->game.DriveStartText = c.Start;
    g->game.DriveSeconds = c.Seconds;
    // An older time text, there to show when it is replaced. With DriveSeconds at 0, as in the
    // Punt case, it stays and is printed as 9:59; in the other cases the seconds overwrite it, 125
    // becoming 2:05.
    g->game.DriveTimeText = " 9:59";
    g->game.DriveResultText = c.Result;
    UpdatePlayStats(*g);
    EXPECT_EQ(g->game.DriveSummaryLines[2], c.Line) << c.What;
    EXPECT_EQ(g->game.DriveTimeText, c.Time) << c.What;
  }
}

// The play's summary is the box score's play-by-play entry from column 18: the abbreviation in
// its three columns and the play from column 22, as the box viewer and its search read them,
// whatever the abbreviation's length.
TEST_F(PlayStatsTest, TheSummaryKeepsTheAbbreviationsThreeColumns) {
  struct Case {
    const char* Abbreviation;
    bool Run;
    const char* Summary;
  };
  const Case cases[] = {
      {"VIS", true, "VIS R-P1_1 12"},
      {"SD", true, "SD  R-P1_1 12"},
      {"SD", false, "SD  P1_6-P1_3 X"},
  };
  for (const Case& c : cases) {
    // Without a new game the second case would add its play to the first one's drive and totals.
    g = RulesGame();
    FirstDownAtMidfield(g);
    g->sides[1].SideTeamHeader.Abbreviation = c.Abbreviation;
    if (c.Run) Run(12);
    else Pass("X", 0);
    // "SD" is padded to "SD " before the separating blank, which is why two blanks stand ahead of
    // the play in the expected text.
    UpdatePlayStats(*g);
    EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.GetRightTrimmed(), c.Summary) << c.Abbreviation;
  }
}

TEST_F(PlayStatsTest, TouchdownScoringLines) {
  struct Case {
    const char* What;
    int Category;
    long Gain;
    const char* Line;
    long Points;
  };
  const std::vector<Case> cases = {
      {"a touchdown run of 0 yards is written as 1 yard", 1, 0, "Visitors        TD P1_1 1 run", 6},
      {"a touchdown pass", 2, 50, "Visitors        TD P1_6 50 pass to P1_3", 6},
  };
  for (const Case& c : cases) {
    RulesGame h;
    // Each start is matched to its gain: a touchdown of 0 yards begins with 0 yards to the goal,
    // and the 50-yard pass begins exactly 50 away.
    Lineups(h, c.Gain == 0 ? 0 : 50);
    PlayState& play = h->play;
    play.PlayCategory = c.Category;
    play.OffensivePlayCall = c.Category == 1 ? "DIVE" : "LONG";
    play.PassResultCode = c.Category == 2 ? "C" : "";
    // More air yards than the play gained. Left at 60 they would give 50 - 60 = -10 yards after
    // the catch; lowered to 50 they give the 0 expected below.
    play.PassAirYards = 60;
    play.YardsGained = c.Gain;
    play.BallCarrier = c.Category == 1 ? 1 : 3;
    play.TouchdownFlag = "Y";
    UpdatePlayStats(*h);
    EXPECT_EQ(h->game.ScoringPlayCount, 1) << c.What;
    EXPECT_EQ(h->game.ScoringSummaryLines[1], c.Line) << c.What;
    // The call books the 6 points of the touchdown and nothing for a try after it.
    EXPECT_EQ(h->game.Score[1], c.Points) << c.What;
    EXPECT_EQ(h->game.QuarterPoints[1][1], c.Points) << c.What;
    if (c.Category == 2) {
      EXPECT_EQ(h->sides[1].StatLines[3][6].PassingTouchdowns, 1) << c.What;
      EXPECT_EQ(h->sides[1].StatLines[3][3].ReceivingTouchdowns, 1) << c.What;
      EXPECT_EQ(h->play.PassAirYards, 50) << c.What;  // lowered to the gain
      EXPECT_EQ(h->sides[1].StatLines[3][3].YardsAfterCatch, 0) << c.What;
    }
  }
}

// A run that reaches the goal line keeps its touchdown even with a fumble on the play; one that
// stops short with a fumble and no return does not score.
TEST_F(PlayStatsTest, FumbleWithoutReturnScoresOnlyAtTheGoalLine) {
  struct Case {
    const char* What;
    long Gain;
    const char* Touchdown;
    long Points;
    bool Drive;  // a play short of the goal goes on with the drive's draws
  };
  // The ball is 5 yards from the goal, so gains of 5 and 8 get there and a gain of 4 does not.
  const std::vector<Case> cases = {
      {"reaches the goal line", 5, "Y", 6, false},
      {"goes past it", 8, "Y", 6, false},
      {"stops a yard short", 4, "N", 0, true},
  };
  for (const Case& c : cases) {
    RulesGame h;
    Lineups(h, 5);
    PlayState& play = h->play;
    play.PlayCategory = 1;
    play.OffensivePlayCall = "DIVE";
    play.YardsGained = c.Gain;
    play.BallCarrier = 1;
    play.Tackler = 9;
    play.FumbleFlag = "O";
    play.FumbleReturnYards = 0;
    // The flag is raised in all three cases, so the "N" expected for the short run shows that
    // UpdatePlayStats itself takes the touchdown back.
    play.TouchdownFlag = "Y";
    // A touchdown skips the fumble's draws here. Queued for the scoring cases, they would be left
    // over and fail the Remaining() check.
    if (c.Drive) ChargedFumbleDraws(h);
    UpdatePlayStats(*h);
    EXPECT_EQ(h.Remaining(), 0u) << c.What;
    EXPECT_EQ(h->play.TouchdownFlag, c.Touchdown) << c.What;
    EXPECT_EQ(h->game.Score[1], c.Points) << c.What;
  }
}

// The touchdown flag is raised on purpose and the result "X" has to win over it. The throw still
// counts as an attempt for the passer and a target for the receiver.
TEST_F(PlayStatsTest, IncompletePassNeverScores) {
  Pass("X", 0);
  g->play.TouchdownFlag = "Y";
  UpdatePlayStats(*g);
  EXPECT_EQ(g->play.TouchdownFlag, "N");
  EXPECT_EQ(g->game.Score[1], 0);
  EXPECT_EQ(Off(6).PassAttempts, 1);
  EXPECT_EQ(Off(3).Targets, 1);
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.Get(), "VIS P1_6-P1_3 X");
}

TEST_F(PlayStatsTest, PlaysThatAreNotBookedRaiseOnlyTheTrackers) {
  struct Case {
    const char* What;
    // A lambda without captures converts to this plain function pointer, so a case can change only
    // the World it is handed.
    void (*Set)(World&);
  };
  const std::vector<Case> cases = {
      {"offsetting penalties", [](World& w) { w.penalty.OffsettingPenalties = "Y"; }},
      {"a cancelled play", [](World& w) { w.play.PlayCancelled = 1; }},
      {"a play cut at the two-minute mark", [](World& w) { w.game.RunoffStoppedAtTwoMinutes = 1; }},
  };
  for (const Case& c : cases) {
    RulesGame h;
    test::FillOffense(*h, 1, 1, 1);
    h->play.PlayCategory = 1;
    h->play.OffensivePlayCall = "SWEEP";
    h->play.YardsGained = 8;
    h->play.BallCarrier = 1;
    // Applied after the play is described and before the update, so the run of 8 would be booked
    // in full but for this one setting.
    c.Set(*h);
    UpdatePlayStats(*h);
    // The side's counts of plays and of runs by kind still go up, a sweep being kind 3. The
    // carrier's line stays empty, down to the game played.
    EXPECT_EQ(h->sides[1].GameOffensePlays, 1) << c.What;
    EXPECT_EQ(h->sides[1].GameRunsByKind[3], 1) << c.What;
    EXPECT_EQ(h->play.PlayTally, 1) << c.What;
    EXPECT_EQ(h->sides[1].StatLines[3][1].RushAttempts, 0) << c.What;
    EXPECT_EQ(h->sides[1].StatLines[3][1].Games, 0) << c.What;
  }
}

TEST_F(PlayStatsTest, CompletionsAndTheLadder) {
  Pass("C", 30);
  // Of the 30 yards gained 12 were in the air, which leaves the 18 after the catch.
  g->play.PassAirYards = 12;
  UpdatePlayStats(*g);
  const Side& off = g->sides[1];
  ExpectFigures({
      {"passer's attempts", Off(6).PassAttempts, 1},
      {"passer's completions", Off(6).Completions, 1},
      {"passer's yards", Off(6).PassingYards, 30},
      {"passer's long", Off(6).PassLong, 30},
      {"passer's passes of 25+", Off(6).Passes25Plus, 1},
      {"receiver's receptions", Off(3).Receptions, 1},
      {"receiver's yards", Off(3).ReceivingYards, 30},
      {"receiver's yards after the catch", Off(3).YardsAfterCatch, 18},
      {"receiver's receptions of 25+", Off(3).Receptions25Plus, 1},
      {"tackler's tackles", Def(9).Tackles, 1},
      {"side's passing yards today", off.PassYardsToday, 30},
      {"side's slants", off.PassRouteCounts[2], 1},
      {"side's short passes", off.GamePassesByDepth[2][2], 1},
      {"passer's split completions", off.PassingSplits[3][6].SplitCompletions[2], 1},
      {"receiver's split receptions", off.RushReceiveSplits[2][3].SplitReceptions[2], 1},
  });

  // A second play in its own game, a completion handed on by the first receiver. He keeps the 14
  // air yards and the ladder receiver gets the rest, 40 - 14 = 26, as yards and as his long gain.
  RulesGame h;
  Lineups(h, 60);
  PlayState& play = h->play;
  play.PlayCategory = 2;
  play.OffensivePlayCall = "MEDIUM";
  play.PassRoute = "LADDER";
  play.PassResultCode = "C";
  play.PassAirYards = 14;
  play.YardsGained = 40;
  play.BallCarrier = 3;
  play.LadderReceiver = 4;
  UpdatePlayStats(*h);
  EXPECT_EQ(h->sides[1].StatLines[3][3].ReceivingYards, 14);
  EXPECT_EQ(h->sides[1].StatLines[3][4].ReceivingYards, 26);
  EXPECT_EQ(h->sides[1].StatLines[3][4].ReceivingLong, 26);
  // On a ladder the passer is credited with the whole 40 yards, yet his longest pass is not
  // raised.
  EXPECT_EQ(h->sides[1].StatLines[3][6].PassLong, 0);
  EXPECT_EQ(h->sides[1].StatLines[3][6].PassingYards, 40);
}

TEST_F(PlayStatsTest, InterceptionPitchedToAnotherDefender) {
  Pass("I", 0);
  g->play.CoveringDefender = 8;
  // The return is not shared out: all 44 yards go to player 10, while player 8 keeps the
  // interception with 0 yards. The play summary still names player 8.
  g->play.InterceptionLateralTo = 10;
  g->play.InterceptionReturnYards = 44;
  g->game.DrivePlays = 3;
  UpdatePlayStats(*g);
  // FumblesLostToday rises here although nothing was fumbled, because it counts turnovers of every
  // kind.
  ExpectFigures({
      {"interceptor's interceptions", Def(8).Interceptions, 1},
      {"interceptor's return yards", Def(8).InterceptionYards, 0},
      {"return yards of the defender he pitched to", Def(10).InterceptionYards, 44},
      {"his long return", Def(10).InterceptionLong, 44},
      {"passer's interceptions", Off(6).InterceptionsThrown, 1},
      {"passer's attempts", Off(6).PassAttempts, 1},
      {"offence's turnovers", g->sides[1].FumblesLostToday, 1},
      {"defence's interceptions", g->sides[2].InterceptionsToday, 1},
      {"defence's return yards", g->sides[2].InterceptionReturnYardsToday, 44},
  });
  EXPECT_EQ(g->game.DriveResultText, "Interception");
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.Get(), "VIS P1_6-INT-P2_8");
}

TEST_F(PlayStatsTest, SacksByTheLeagueKind) {
  struct Case {
    const char* LeagueType;
    long SackYards;
    long QbRushYards;
  };
  // The league type decides who bears the 7 lost yards: under "P" they are the side's sack yards
  // and the passer's rushing is untouched, under "C" they come off his rushing as -7. The sacker
  // is credited with 7 in both.
  for (const Case& c : std::vector<Case>{{"P", 7, 0}, {"C", 0, -7}}) {
    RulesGame h;
    Lineups(h, 60);
    h->game.SummaryLineCount = 1;
    h->league.LeagueRules.LeagueType = c.LeagueType;
    PlayState& play = h->play;
    play.PlayCategory = 2;
    play.OffensivePlayCall = "LONG";
    play.PassResultCode = "K";
    play.YardsGained = -7;
    // A target is filled in although the ball is never thrown, to show that a sack gives him no
    // target and keeps him out of the summary.
    play.BallCarrier = 3;
    play.Sacker = 1;
    play.BeatenBlocker = 7;
    UpdatePlayStats(*h);
    const Side& off = h->sides[1];
    const Side& def = h->sides[2];
    ExpectFigures({{"offence's sack yards", off.GameSackYardsLost, c.SackYards},
                   {"passer's rushing yards", off.StatLines[3][6].RushYards, c.QbRushYards},
                   {"passer's times sacked", off.StatLines[3][6].TimesSacked, 1},
                   {"sacker's sacks", def.StatLines[3][1].Sacks, 1},
                   {"sacker's sack yards", def.StatLines[3][1].SackYards, 7},
                   {"target's targets", off.StatLines[3][3].Targets, 0},
                   {"beaten blocker's sacks allowed", off.PassingSplits[3][7].SacksAllowed, 1},
                   {"passer's split sacks", off.PassingSplits[2][6].SplitTimesSacked[4], 1}},
                  std::string("league ") + c.LeagueType + ": ");
    // The summary names the sacker alone: not the passer, nor the target he never threw to.
    EXPECT_EQ(h->game.PlaySummaryLines[1].EntryText.Get(), "VIS Sk-P2_1 -7") << c.LeagueType;
  }
}

// A lost fumble on a run: R(15), R(10) and R(2) for a bad snap and R(4) for a ladder are drawn; the carrier is
// charged, the defence's recoverer credited, and the drive ends.
TEST_F(PlayStatsTest, LostFumble) {
  Run(3);
  // "D" means the defence came up with the ball and "O" the offence. The recoverer is a number
  // within the lineup of FumbleRecoverySide, so the two are set together.
  g->play.FumbleFlag = "D";
  g->play.FumbleRecoverer = 4;
  g->play.FumbleRecoverySide = 2;
  // Two earlier plays, so that the 0 expected afterwards shows the drive's count being cleared and
  // not merely never raised.
  g->game.DrivePlays = 2;
  ChargedFumbleDraws(g);
  UpdatePlayStats(*g);
  EXPECT_EQ(Off(1).Fumbles, 1);
  EXPECT_EQ(Def(4).FumblesRecovered, 1);
  EXPECT_EQ(g->sides[1].FumblesToday, 1);
  EXPECT_EQ(g->sides[1].FumblesLostToday, 1);
  EXPECT_EQ(g->game.DriveResultText, "Fumble");
  EXPECT_EQ(g->game.DrivePlays, 0);
  EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.Get(), "VIS R-P1_1 3/F-P2_4");
  EXPECT_EQ(g.Remaining(), 0u);
}

// Every ball the offence gives away is one turnover of the count the box score and the team's
// season total read, also when the defence runs it back for a touchdown; a fumble the offence
// recovers is none.
TEST_F(PlayStatsTest, EveryLostBallIsATurnover) {
  struct Case {
    const char* What;
    const char* Result;  // "" a run, else the pass result
    const char* Fumble;
    const char* Touchdown;
    long Turnovers, DefencePoints;
  };
  const std::vector<Case> cases = {
      {"fumble lost", "", "D", "N", 1, 0},
      {"fumble lost and run back for a touchdown", "", "D", "Y", 1, 6},
      {"fumble recovered by the runner's side", "", "O", "N", 0, 0},
      {"interception", "I", "N", "N", 1, 0},
      {"interception run back for a touchdown", "I", "N", "Y", 1, 6},
  };
  for (const Case& c : cases) {
    RulesGame h;
    FirstDownAtMidfield(h);
    PlayState& play = h->play;
    // Result is "" for a run and never null, so its first character can be read directly to tell a
    // run from a pass.
    play.PlayCategory = c.Result[0] == '\0' ? 1 : 2;
    play.OffensivePlayCall = c.Result[0] == '\0' ? "DIVE" : "SHORT";
    play.PassResultCode = c.Result;
    play.YardsGained = c.Result[0] == '\0' ? 3 : 0;
    play.BallCarrier = c.Result[0] == '\0' ? 1 : 3;
    play.Tackler = 9;
    play.CoveringDefender = 8;
    // Return yards for an interception and for a fumble are both set in every case; the result
    // code and the fumble flag decide which of them matter.
    play.InterceptionReturnYards = 50;
    play.FumbleFlag = c.Fumble;
    play.FumbleRecoverer = 4;
    play.FumbleRecoverySide = c.Fumble[0] == 'D' ? 2 : 1;
    play.FumbleReturnYards = 47;
    play.TouchdownFlag = c.Touchdown;
    if (c.Fumble[0] != 'N') ChargedFumbleDraws(h);
    UpdatePlayStats(*h);
    EXPECT_EQ(h.Remaining(), 0u) << c.What;
    EXPECT_EQ(h->sides[1].FumblesLostToday, c.Turnovers) << c.What;
    EXPECT_EQ(h->sides[2].FumblesLostToday, 0) << c.What;
    // The same touchdown flag pays the defence when the ball has changed hands, so the 6 points go
    // to side 2.
    EXPECT_EQ(h->game.Score[2], c.DefencePoints) << c.What;
  }
}

// A team's fumbles are its players' fumbles: an interceptor who fumbles the return charges his
// own side, so the team figures match the players' lines a box file carries with them.
TEST_F(PlayStatsTest, AnInterceptorsFumbleIsHisSides) {
  Pass("I", 0);
  g->play.CoveringDefender = 8;
  g->play.InterceptionReturnYards = 12;
  // The passing side gets the ball back, yet the fumble belongs to the interceptor, player 8 of
  // side 2, and must not show up among side 1's fumbles.
  g->play.FumbleFlag = "O";
  g->play.FumbleRecoverer = 3;
  g->play.FumbleRecoverySide = 1;
  ChargedFumbleDraws(g);
  UpdatePlayStats(*g);
  EXPECT_EQ(Def(8).Fumbles, 1);
  EXPECT_EQ(g->sides[2].FumblesToday, 1);
  EXPECT_EQ(g->sides[1].FumblesToday, 0);
}

TEST_F(PlayStatsTest, CountersStopAtTheirLimitsInsteadOfWrapping) {
  // A run of 60 passes the 10, 25 and 50 yard marks at once, so each of the carrier's three
  // counters set below is due to be raised.
  Run(60);
  StatLine& tackler = g->sides[2].StatLines[3][9];
  // Tackles has a lower limit than the long-run counters: it stops at 250, they stop at 255.
  tackler.Tackles = 250;
  StatLine& carrier = g->sides[1].StatLines[3][1];
  carrier.Rushes10Plus = 255;
  carrier.Rushes25Plus = 255;
  carrier.Rushes50Plus = 255;
  RushReceiveSplitsRecord& split = g->sides[1].RushReceiveSplits[2][1];
  split.SplitRushAttempts[1] = 255;
  split.SplitRushGains[1] = 255;
  UpdatePlayStats(*g);
  EXPECT_EQ(tackler.Tackles, 250);
  EXPECT_EQ(carrier.Rushes10Plus, 255);
  EXPECT_EQ(carrier.Rushes50Plus, 255);
  EXPECT_EQ(split.SplitRushAttempts[1], 251);  // lowered to 250, then raised
  EXPECT_EQ(split.SplitRushGains[1], 255);
}

TEST_F(PlayStatsTest, HighlightsKeepFiftyLines) {
  g->program.BBsetup.HighlightPassPlay = 2;  // "30+ yards": 10 x 2 + 10
  for (int k = 0; k < 51; ++k) {
    Pass("C", k == 50 ? 29 : 30);
    g->play.PassAirYards = 10;
    UpdatePlayStats(*g);
  }
  EXPECT_EQ(g->game.HighlightCount, 50);
  EXPECT_EQ(g->game.HighlightLines[50], "1 15:00  VIS P1_6 30 yard pass to P1_3");
  Pass("C", 31);
  g->play.PassAirYards = 10;
  g->game.FilmRecordCount = 7;
  UpdatePlayStats(*g);
  EXPECT_EQ(g->game.HighlightCount, 50);
  EXPECT_EQ(g->game.HighlightLines[50], "1 15:00  VIS P1_6 31 yard pass to P1_3");
  EXPECT_EQ(g->game.HighlightPlayNumbers[50], 7);
}

TEST_F(PlayStatsTest, ManCoverageAndMissedTackles) {
  Pass("C", 8);
  g->play.CoverageType = "MAN";
  // Receiver 3 is the target and defender 8 is his man, so the throw and the catch are both held
  // against player 8.
  g->play.CoveredBy[3] = 8;
  g->narration.MissedTackleCount = 2;
  g->narration.MissedTacklers[1] = 10;
  // The second of the two entries names nobody, since players are numbered from 1; it must not
  // keep player 10's miss from being counted.
  g->narration.MissedTacklers[2] = 0;
  UpdatePlayStats(*g);
  EXPECT_EQ(g->sides[2].PlayerRatings[8].CoverageTargets[3], 1);
  EXPECT_EQ(g->sides[2].PlayerRatings[8].CoverageCompletions[3], 1);
  EXPECT_EQ(g->sides[2].PlayerRatings[10].MissedTackles[3], 1);
}

TEST_F(PlayStatsTest, SafetyScoringLine) {
  REQUIRE_BUILT(StampScoringPlayScore);
  // The safety is decided by SafetyFlag and not by the field position, since the ball is still at
  // midfield here. The 2 points go to the defence and the credit to the tackler, player 2.
  Run(-3, 1, 2);
  g->play.SafetyFlag = "Y";
  g->game.QuarterSecondsLeft = 300;
  UpdatePlayStats(*g);
  EXPECT_EQ(g->game.Score[2], 2);
  EXPECT_EQ(Def(2).Safeties, 1);
  EXPECT_EQ(g->sides[2].GameSafeties, 1);
  // The 300 seconds left appear as 5:00. The text is padded to 82 columns before the score, which
  // gives side 1's points first.
  const std::string head = "1  5:00  Homers          Safety P2_2";
  EXPECT_EQ(g->game.ScoringSummaryLines[1], head + std::string(82 - head.size(), ' ') + "  0-2");
}

}  // namespace
}  // namespace tf
