/*
 * Checks the steps that follow a scrimmage play, from running out the clock and settling flags to
 * choosing the next phase and handing back to the play-calling box. Most tests are tables: a fresh
 * ScrimmageGame gets common defaults, the case's setter changes a field or two, the random draws
 * are scripted, and one step runs on the game state. Draws are pairs of range and result, so {7,
 * 2} means R(7) gives 2. They are positional, and a check that Remaining() is 0 also pins how many
 * draws the step takes. Side 1 (MET) has the ball by default against side 2 (HAR).
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScrimmageFixture.h"
#include "fixtures/TempFolder.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;
using test::Draws;
using test::Setter;
using test::RunAsFarAsBuilt;

// Each case breaks one condition for running the clock out and expects the seconds and the runoff
// to stay as they were. The single R(7) draw is used up in each of them, even with the clock at 0
// or a flag down, so putting that draw behind a condition would shift the random sequence for
// whatever follows.
TEST(RunOutQuarter, OnlyRunsInTheFirstAndThirdQuarterKeepTheirClock) {
  struct Case {
    const char* What;
    Setter Set;
    long Draw;
  };
  const std::vector<Case> cases = {
      {"15 seconds left never", [](ScrimmageGame& g) { g->game.QuarterSecondsLeft = 15; }, 7},
      {"10 seconds left with R(7) = 2", [](ScrimmageGame& g) { g->game.QuarterSecondsLeft = 10; }, 2},
      {"the second quarter", [](ScrimmageGame& g) { g->play.Quarter = 2; }, 7},
      {"a pass", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "SLANT"); }, 7},
      {"a failed fourth down", [](ScrimmageGame& g) {
         g->play.Down = 4;
         g->play.YardsGained = 3;
       }, 7},
      {"a flag", [](ScrimmageGame& g) { g->penalty.PenaltyFlag = "Y"; }, 7},
      {"a penalty family pending", [](ScrimmageGame& g) { g->penalty.PenaltyPhase = "DEFPRE"; }, 7},
      {"an injury that stops the clock", [](ScrimmageGame& g) { g->play.InjuryOnPlay = "Y"; }, 7},
      {"the clock already at 0", [](ScrimmageGame& g) { g->game.QuarterSecondsLeft = 0; }, 7},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    // Eight seconds with a runoff of 5 is the shared starting point. The setter runs after these
    // lines so that its own clock value wins.
    g->game.QuarterSecondsLeft = 8;
    g->game.RunoffThisPlay = 5;
    c.Set(g);
    // Read after the setter, because some cases replace the 8 seconds with 15, 10 or 0.
    const long before = g->game.QuarterSecondsLeft;
    g.Draws({{7, c.Draw}});
    RunOutQuarter(*g);
    EXPECT_EQ(g->game.QuarterSecondsLeft, before) << c.What;
    EXPECT_EQ(g->game.RunoffThisPlay, 5) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

TEST(EndOfPeriod, APlayLeavingOneSecondLosesItsFlag) {
  for (const auto& [runoff, flag] : std::vector<std::pair<double, const char*>>{{9, "N"}, {8, "Y"}}) {
    ScrimmageGame g;
    g->game.QuarterSecondsLeft = 10;
    g->game.RunoffThisPlay = runoff;
    g->penalty.PenaltyFlag = "Y";
    g->narration.FlagLabelLine = 4;
    EndOfPeriodLines(*g);
    EXPECT_EQ(g->penalty.PenaltyFlag, flag) << runoff;
    EXPECT_EQ(g->narration.FlagLabelLine, std::string(flag) == "Y" ? 4 : 0) << runoff;
  }
}

// A facemask candidate without a flag is narrated as a missed call: draws of 2 and 1 give two
// lines, draws of 5 and 2 give a single line in other words. Once the flag is down the step takes
// no draw and adds no line.
TEST(AfterThePlay, FakesAndTheMissedFacemask) {
  struct Case {
    const char* What;
    Setter Set;
    Draws Rolls;
    std::vector<std::string> Lines;
  };
  const std::vector<Case> cases = {
      {"an uncalled facemask", [](ScrimmageGame& g) { g->penalty.FacemaskCandidate = 1; }, {{10, 2}, {2, 1}},
       {"no facemask flag", "the Metro bench is furious!"}},
      {"an uncalled facemask, calmer bench", [](ScrimmageGame& g) { g->penalty.FacemaskCandidate = 1; },
       {{10, 5}, {2, 2}}, {"the refs missed that facemask"}},
      {"a called facemask", [](ScrimmageGame& g) {
         g->penalty.FacemaskCandidate = 1;
         g->penalty.PenaltyFlag = "Y";
       }, {}, {}},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g.Call("DIVE", 1);
    c.Set(g);
    g.Draws(c.Rolls);
    TellAfterPlay(*g);
    std::vector<std::string> lines;
    // Narration lines are numbered from 1, so slot 0 is skipped and the line at the count itself
    // is included.
    for (int k = 1; k <= g->narration.PbpLineCount; ++k) lines.push_back(g->narration.PlayTextLines[k]);
    EXPECT_EQ(lines, c.Lines) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
  // After a fake, the tempo, the saved runoff option and the flag label must all return to 0, so
  // each starts at a nonzero value here.
  ScrimmageGame fake;
  fake.Call("FAKERUN-HOLDER", 1);
  fake->play.OffenseTempo = 1;
  fake->game.SavedRunoffOption = 1;
  fake->narration.FlagLabelLine = 2;
  TellAfterPlay(*fake);
  EXPECT_EQ(fake->play.OffenseTempo, 0);
  EXPECT_EQ(fake->game.SavedRunoffOption, 0);
  EXPECT_EQ(fake->narration.FlagLabelLine, 0);
}

// A safety by penalty must reach several books at once: the score, the points of the quarter, the
// lineman's line, the team's total and the list of scoring plays. Both score fields start at 7, so
// 9 shows that two points were added and not written over the old value.
TEST(PenaltySafety, TheDefenceScoresTwoAndALinemanIsCredited) {
  struct Case {
    int Quarter;
    long Left;
    long Slot;  // R(4) over the 4-3's linemen
    const char* ClockText;
  };
  // The clock text comes from whole seconds: 247 is 4 x 60 + 7, giving 4:07, and 750 gives 12:30.
  // Minutes fill two places and seconds keep their leading zero, so 9 seconds read " 0:09" after
  // the quarter.
  for (const Case& c : std::vector<Case>{{2, 247, 3, "2  4:07  "}, {3, 750, 1, "3 12:30  "}, {1, 9, 4, "1  0:09  "}}) {
    ScrimmageGame g;
    g.Call("SHORT", 2, 3, "SLANT");
    g->play.Quarter = c.Quarter;
    g->game.QuarterSecondsLeft = c.Left;
    g->game.Score[2] = 7;
    g->game.QuarterPoints[2][c.Quarter] = 7;
    // The scoring play is filed under the current film record, so this 17 has to come back in
    // ScoringPlayNumbers[1].
    g->game.FilmRecordCount = 17;
    g->penalty.PenaltySafety = 1;
    g.Draws({{4, c.Slot}});
    RunAsFarAsBuilt([&] { ScorePenaltySafety(*g); });
    EXPECT_EQ(g->game.Score[2], 9) << c.ClockText;
    EXPECT_EQ(g->game.Score[1], 0) << c.ClockText;
    EXPECT_EQ(g->game.QuarterPoints[2][c.Quarter], 9) << c.ClockText;
    // The draw counts from 1 within the linemen, and defenders sit behind an offset in the roster.
    // Slot 3 is therefore player 3 + kDefenceRoster. The loop visits all eleven defenders to show
    // that nobody else is credited.
    const int lineman = static_cast<int>(c.Slot) + test::kDefenceRoster;
    for (int player = 1 + test::kDefenceRoster; player <= 11 + test::kDefenceRoster; ++player)
      EXPECT_EQ(g->sides[2].StatLines[3][player].Safeties, player == lineman ? 1 : 0) << c.ClockText << " " << player;
    EXPECT_EQ(g->sides[2].GameSafeties, 1) << c.ClockText;
    EXPECT_EQ(g->game.ScoringPlayCount, 1) << c.ClockText;
    EXPECT_EQ(g->game.ScoringPlayNumbers[1], 17) << c.ClockText;
    EXPECT_EQ(g->game.ClockText, c.ClockText);
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.ClockText;
  }
}

// The entry names the team with the ball, then the penalised team: MET MET for a foul by the
// offence, MET HAR for one by the defence. Yards are signed in the state but printed without the
// sign, so -10 becomes "Pen 10". A flag with 0 yards is written as offsetting fouls.
TEST(PenaltyTexts, FilmAndSummary) {
  struct Case {
    const char* What;
    const char* Phase;
    const char* Flag;
    int Yards;
    const char* Added;
    // Matters together with Added: 15 yards added to a gain of 8 keep the play's own entry, while
    // the same foul added to a gain of 0 replaces it.
    long Gained;
    const char* Entry;
    const char* OutOfBounds;
  };
  const std::vector<Case> cases = {
      {"false start", "OFFPRE", "Y", -5, "N", 0, "MET MET Pen 5(Smith)", "N"},
      {"offside", "DEFPRE", "Y", 5, "N", 0, "MET HAR Pen 5(Smith)", "N"},
      {"holding on the offence", "OFF", "Y", -10, "N", 4, "MET MET Pen 10(Smith)", "N"},
      {"interference", "DEF", "Y", 15, "N", 0, "MET HAR Pen 15(Smith)", "N"},
      {"offsetting fouls", "OFF", "Y", 0, "N", 0, "MET Pen/Offset", "N"},
      {"a foul added to a gain", "DEF", "Y", 15, "Y", 8, "play", "Y"},
      {"a foul added to a loss", "DEF", "Y", 15, "Y", 0, "MET HAR Pen 15(Smith)", "N"},
      {"no flag", "N", "N", 0, "N", 0, "play", "Y"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g->game.SummaryLineCount = 1;
    g->game.FilmRecordCount = 1;
    g->game.PlaySummaryLines[1].EntryText = "play";
    g->penalty.PenaltyPhase = c.Phase;
    g->penalty.PenaltyFlag = c.Flag;
    g->penalty.PenaltyYards = c.Yards;
    g->penalty.PenaltyAddedToPlay = c.Added;
    g->penalty.PenaltyPlayerName = "Smith";
    g->play.YardsGained = c.Gained;
    // Starts at Y to show when the step takes the mark back. It turns to N in the cases where the
    // penalty replaces the entry, since the play no longer ended at the sideline.
    g->play.RanOutOfBounds = "Y";
    WritePenaltyTexts(*g);
    EXPECT_EQ(g->game.PlaySummaryLines[1].EntryText.Get(), c.Entry) << c.What;
    EXPECT_EQ(g->play.RanOutOfBounds, c.OutOfBounds) << c.What;
  }
  // The film log is separate from the summary. Record 1 gets the penalised team on its first line
  // and the player with the yards on its second, and LogFlagLine for that record is 2.
  ScrimmageGame film;
  film->game.FilmRecordCount = 1;
  film->penalty.PenaltyPhase = "DEFPRE";
  film->penalty.PenaltyYards = 5;
  film->penalty.PenaltyPlayerName = "Smith";
  WritePenaltyTexts(*film);
  EXPECT_EQ(film->game.LogFlagLine[1], 2);
  EXPECT_EQ(film->game.PlayLog[1].LogLines[1].Get(), "Penalty Harbor");
  EXPECT_EQ(film->game.PlayLog[1].LogLines[2].Get(), "Smith  5 yards");
}

// Returns true when the computer lets the play stand. The basic rule declines when the chance is
// below R(15) + 10; the other cases show what overrides that rule in either direction.
TEST(Challenge, ComputerDecision) {
  struct Case {
    const char* What;
    Setter Set;
    Draws Rolls;  // R(15), R(10), [R(20) on a booth review], R(20), R(10)
    bool Declines;
    int Chance;
  };
  // Both leading draws are at their top, which makes the basic threshold as high as it gets: 15 +
  // 10 = 25. A chance of 50 passes it and 20 does not.
  const Draws plain = {{15, 15}, {10, 10}, {20, 20}, {10, 10}};
  // Builds a setter that stores the chance and then applies an optional extra change. Both are
  // captured by value, because the returned setter is called long after this helper has returned;
  // an empty extra is skipped.
  auto chance = [](int c, Setter more = {}) {
    return [c, more](ScrimmageGame& g) {
      g->game.ChallengeWinChance = c;
      if (more) more(g);
    };
  };
  const std::vector<Case> cases = {
      {"a good chance", chance(50), plain, false, 50},
      {"a poor chance: 20 < R(15) + 10", chance(20), plain, true, 20},
      {"a lost fumble before fourth down is always challenged", chance(20, [](ScrimmageGame& g) {
         // With the same chance of 20 and the same threshold of 25 as the case before, the fumble
         // alone turns the answer into a challenge.
         g->game.ChallengeSide = 1;
         g->play.FumbleFlag = "D";
         g->play.Down = 2;
       }), plain, false, 20},
      {"an interception is always challenged by the offence", chance(5, [](ScrimmageGame& g) {
         g->game.ChallengeSide = 1;
         g->play.PassResultCode = "I";
       }), plain, false, 5},
      {"a booth review of a touchdown draws a new chance", chance(50, [](ScrimmageGame& g) {
         // The booth review takes one more draw, R(20) = 13, which replaces the chance of 50. The
         // review goes ahead even though 13 is below 15 + 8 = 23.
         g->game.BoothReview = "Y";
         g->play.TouchdownFlag = "Y";
       }), {{15, 15}, {10, 8}, {20, 13}, {20, 20}, {10, 10}}, false, 13},
      {"a spot on second down: 80 < R(20) + 70", chance(80, [](ScrimmageGame& g) {
         // The basic rule would let 80 through, but the spot has its own threshold: 11 + 70 = 81,
         // one more than the chance.
         g->game.ChallengeablePlayKind = "FIRSTDOWN-BALL-SPOT";
         g->play.Down = 2;
       }), {{15, 15}, {10, 10}, {20, 11}, {10, 1}}, true, 80},
      {"a spot on second down: 95 < R(10) + 90", chance(95, [](ScrimmageGame& g) {
         // Isolates the second spot rule: 95 passes the first one, 20 + 70 = 90, and fails at 6 +
         // 90 = 96.
         g->game.ChallengeablePlayKind = "FIRSTDOWN-BALL-SPOT";
         g->play.Down = 2;
       }), {{15, 15}, {10, 10}, {20, 20}, {10, 6}}, true, 95},
      {"a spot on second down in the fourth quarter", chance(95, [](ScrimmageGame& g) {
         g->game.ChallengeablePlayKind = "FIRSTDOWN-BALL-SPOT";
         g->play.Down = 2;
         // Same chance and draws as the case before; the fourth quarter alone lifts the spot
         // rules.
         g->play.Quarter = 4;
       }), {{15, 15}, {10, 10}, {20, 20}, {10, 6}}, false, 95},
      {"a catch short of the sticks on third down", chance(90, [](ScrimmageGame& g) {
         // A pass of 6 air yards would not bring the first down, so even a chance of 90 is turned
         // down.
         g->game.ChallengeSide = 1;
         g->game.ChallengeablePlayKind = "CATCH-NOT-TRAPPED";
         g->play.Down = 3;
         g->play.PassAirYards = 6;
       }), plain, true, 90},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    g->game.ChallengeSide = 2;
    g->game.ChallengeablePlayKind = "CATCH-TRAPPED";
    c.Set(g);
    g.Draws(c.Rolls);
    EXPECT_EQ(ComputerDeclinesChallenge(*g), c.Declines) << c.What;
    EXPECT_EQ(g->game.ChallengeWinChance, c.Chance) << c.What;
    EXPECT_EQ(g.draws.Remaining(), 0u) << c.What;
  }
}

// A safety from a blocked kick swaps offence and defence, which start as sides 1 and 2. The injury
// fields are filled first to show that none of them leaks into the next play.
TEST(CloseThePlay, BlockedKickSafetyAndTheInjuryState) {
  ScrimmageGame g;
  g->play.SafetyFlag = "Y";
  g->kick.KickResult = "BK";
  g->play.InjuryOnPlay = "Y";
  g->play.InjuredPlayer = 4;
  g->play.InjuredSide = 1;
  g->play.InjuryWeeks = 2;
  CloseThePlay(*g);
  EXPECT_EQ(g->play.OffenseSide, 2);
  EXPECT_EQ(g->play.DefenseSide, 1);
  EXPECT_EQ(g->play.InjuryOnPlay, "N");
  EXPECT_EQ(g->play.InjuredPlayer, 0);
  EXPECT_EQ(g->play.InjuredSide, 0);
  EXPECT_EQ(g->play.InjuryWeeks, 0);
}

// SetNextPhase returns true while the game goes on and leaves the coming phase in GameSituation. A
// safety normally leads to PUNT, but on a FAKERUN call it leads to OFFENSE.
TEST(NextPhase, FromTheSafetyTheCallAndTheTouchdown) {
  struct Case {
    const char* What;
    Setter Set;
    const char* Phase;
  };
  const std::vector<Case> cases = {
      {"a plain play", [](ScrimmageGame&) {}, "OFFENSE"},
      {"a touchdown", [](ScrimmageGame& g) { g->play.TouchdownFlag = "Y"; }, "EXTRAPOINT"},
      {"a kickoff call", [](ScrimmageGame& g) { g.Call("KICKOFF", 1); }, "KICKRETURN"},
      {"the start of a half", [](ScrimmageGame& g) { g.Call("STARTHALF", 1); }, "KICKOFF"},
      {"a safety", [](ScrimmageGame& g) { g->play.SafetyFlag = "Y"; }, "PUNT"},
      {"a safety on a fake", [](ScrimmageGame& g) {
         g.Call("FAKERUN", 1);
         g->play.SafetyFlag = "Y";
       }, "OFFENSE"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    // A plain run is the default call; cases about a kickoff, the start of a half or a fake
    // replace it in their setter.
    g.Call("DIVE", 1);
    c.Set(g);
    EXPECT_TRUE(SetNextPhase(*g)) << c.What;
    EXPECT_EQ(g->game.GameSituation, c.Phase) << c.What;
  }

  // A safety also closes the drive: the result text carries both scores, and the summary goes into
  // the line numbered by DriveCount. Negative yards keep their sign after the dash, hence "- -3
  // yds", and the text is padded with blanks.
  ScrimmageGame safety;
  safety.Call("DIVE", 1);
  safety->play.SafetyFlag = "Y";
  safety->game.Score[1] = 7;
  safety->game.Score[2] = 9;
  safety->game.DriveCount = 1;
  safety->game.DriveStartQuarter = 1;
  safety->game.DriveStartText = "MET 25";
  safety->game.DrivePlays = 5;
  safety->game.DriveYards = -3;
  safety->game.DriveTimeText = "2:31";
  SetNextPhase(*safety);
  EXPECT_EQ(safety->play.YardsToGoal, 80);
  EXPECT_EQ(safety->game.DriveResultText, "Safety, MET 7 HAR 9");
  EXPECT_EQ(safety->game.DriveSummaryLines[1],
            " 1 Metro           MET 25  5 plays - -3 yds  2:31    Safety, MET 7 HAR 9                ");

  // In quarter 5 a safety ends the game. The function then returns false, sets GameOverFlag and
  // leaves GameSituation untouched, so a caller has to look at the result before using the phase.
  ScrimmageGame overtime;
  overtime.Call("DIVE", 1);
  overtime->play.SafetyFlag = "Y";
  overtime->play.Quarter = 5;
  overtime->game.GameSituation = "OFFENSE";
  EXPECT_FALSE(SetNextPhase(*overtime));
  EXPECT_EQ(overtime->game.GameOverFlag, "Y");
  EXPECT_EQ(overtime->game.GameSituation, "OFFENSE");
}

// A game screen that notes what the play state was when the next box opened.
class BoxWatcher final : public HeadlessGameView {
 public:
  // The values noted below start at -1, which none of the expected readings has, so a box that did
  // not open can't pass for one that read 0.
  int Boxes = 0;
  int YardsGainedAtBox = -1;
  int TimeoutPauseAtBox = -1;
  int TimeoutsLeftAtBox = -1;

  // Copies the values at the moment of opening, because the reset that follows wipes the gain and
  // the pause mark before the test could look at them.
  void SetFbPlayCallingBox(World& w) override {
    ++Boxes;
    YardsGainedAtBox = w.play.YardsGained;
    TimeoutPauseAtBox = w.game.TimeoutPause;
    TimeoutsLeftAtBox = w.game.TimeoutsLeft[2];
  }
};

// The hand-back inside the controller's loop: the defence's timeout is decided and taken, and
// the next box opens in a nested run of the controller before the play is reset; the reset
// and the college overtime start come after that run has returned.
TEST(HandBack, TheResetAndTheOvertimeStartComeAfterTheNestedBox) {
  ScrimmageGame g;
  g.Call("SHORT", 2, 3, "SLANT");
  BoxWatcher view;
  g->services.View = &view;
  g->sides[1].SideCoachType = "H";  // the next box waits for the human offence
  g->game.SkipGameDisplay = "N";
  // The situation save writes into the league folder.
  const test::TempFolder league;
  g->program.LeagueFolder = league.Path();
  g->game.PlayBoxDepth = 1;  // the controller's loop ran the play
  // The defence trails 10 to 7 late in the fourth quarter with the clock running and three
  // timeouts in hand, a state in which it takes a timeout.
  g->play.Quarter = 4;
  g->game.QuarterSecondsLeft = 100;
  g->coach.GameSecondsLeft = 100;
  g->game.Score[1] = 10;
  g->game.Score[2] = 7;
  g->game.TimeoutsLeft[2] = 3;
  g->game.ClockStopped = "N";
  g->game.GameSituation = "OFFENSE";
  g->play.YardsGained = 7;
  g->play.PassResultCode = "C";
  // The offence's box rates a field goal from here: a miss, not blocked, snapped cleanly.
  g.Draws({{1000, 1000}, {20, 2}, {3, 2}, {2, 1}, {7, 1}, {3, 2}, {5, 1}, {100, 100}});
  // With the display on, the situation save follows the reset.
  RunAsFarAsBuilt([&] { HandBack(*g); });
  // The box opened inside the hand-back, after the timeout and before the reset.
  EXPECT_EQ(view.Boxes, 1);
  // Two of three timeouts left and the pause mark set prove that the timeout came first; the gain
  // of 7 proves that the reset had not run yet.
  EXPECT_EQ(view.TimeoutsLeftAtBox, 2);
  EXPECT_EQ(view.TimeoutPauseAtBox, 1);
  EXPECT_EQ(view.YardsGainedAtBox, 7);
  EXPECT_EQ(g->game.PlayBoxPending, 0);
  // The nested run must leave the depth as it found it, since the outer loop is still at work.
  EXPECT_EQ(g->game.PlayBoxDepth, 1);
  EXPECT_EQ(g->game.GameSituation, "OFFENSE");
  // The reset came after the nested run: the pause mark is cleared, the play's result too.
  EXPECT_EQ(g->game.TimeoutPause, 0);
  EXPECT_EQ(g->play.YardsGained, 0);
  // The reset carries the old pass result over into this field while clearing the rest of the
  // play.
  EXPECT_EQ(g->play.LastPassResultCode, "C");

  // College overtime begins after the hand-back: the pending KICKOFF gives way to OFFENSE, first
  // down, 25 yards from the goal.
  ScrimmageGame college;
  college->league.LeagueRules.LeagueType = "C";
  college->game.SkipGameDisplay = "Y";
  college->game.PlayBoxDepth = 1;
  college->play.Quarter = 5;
  college->game.GameSituation = "KICKOFF";
  HandBack(*college);
  EXPECT_EQ(college->game.PlayBoxPending, 0);
  EXPECT_EQ(college->game.GameSituation, "OFFENSE");
  EXPECT_EQ(college->play.Down, 1);
  EXPECT_EQ(college->play.YardsToGoal, 25);
}

}  // namespace
}  // namespace tf
