/*
 * Checks the texts and marks added around a play: the score note, the end-of-period phrase, the
 * penalty flag's line, the measurement for a first down and the milestone lines. Where wording or
 * outcome depends on chance, a scripted random source supplies the draws in the order the
 * procedure asks for them. A changed order or number of draws therefore breaks these tests even
 * when the rules stay the same.
 */
#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeGameWorld;

// A text that is already long enough is taken as having its note and is left alone. That is also
// what makes the second call harmless: even the shortest note here, " , Metro 7, Harbor 7", is 20
// characters.
TEST(AppendScoreNote, LeaderFirstVisitorsOnATie) {
  struct Case {
    int Visitors;
    int Home;
    const char* Before;
    const char* After;
  };
  const Case cases[] = {
      {14, 7, "", " , Metro 14, Harbor 7"},
      {3, 10, "", " , Harbor 10, Metro 3"},
      {7, 7, "", " , Metro 7, Harbor 7"},
      {7, 0, "a score line that is long enough", "a score line that is long enough"},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->game.Score[1] = c.Visitors;
    w->game.Score[2] = c.Home;
    w->play.ScoreSummaryText = c.Before;
    AppendScoreNote(*w);
    AppendScoreNote(*w);  // once per play
    EXPECT_EQ(w->play.ScoreSummaryText, c.After);
  }
}

// Periods 1 and 2 get a phrase before the score; 4 and 5 get the score alone.
TEST(AddEndOfPeriodNote, PhraseByPeriod) {
  struct Case {
    int Quarter;
    const char* Text;
  };
  const Case cases[] = {{1, " , end of the first quarter , Metro 0, Harbor 0"},
                        {2, " , end of the first half , Metro 0, Harbor 0"},
                        {4, " , Metro 0, Harbor 0"},
                        {5, " , Metro 0, Harbor 0"}};
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->play.Quarter = c.Quarter;
    AddEndOfPeriodNote(*w);
    EXPECT_EQ(w->play.ScoreSummaryText, c.Text) << c.Quarter;
  }
}

TEST(PlacePenaltyFlagLine, WhereTheFlagShows) {
  struct Case {
    const char* What;
    const char* Foul;
    const char* Flag;
    const char* Try;
    int Line;
  };
  const Case cases[] = {
      {"a late flag shows on the last line", "", "Y", "", 9},
      {"grounding shows no flag", "INTENTIONAL GROUNDING", "Y", "", 0},
      {"encroachment a line before the kick line", "ENCROACHMENT", "Y", "", 3},
      {"no penalty", "", "N", "", 0},
      {"a two-point try", "", "Y", "TRYTWO", 0},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    w->play.PlayCategory = 1;
    w->play.YardsGained = -2;
    w->narration.PbpLineCount = 9;
    w->narration.KickLineIndex = 4;
    w->penalty.PlayFoulKind = c.Foul;
    w->penalty.PenaltyFlag = c.Flag;
    w->kick.TryForTwo = c.Try;
    ScriptedRandom r;
    w->program.Random = &r;
    // The seven late-flag tests: only the first fires.
    for (auto [n, k] : std::vector<std::pair<long, long>>{
             {3, 1}, {2, 2}, {2, 2}, {30, 30}, {2, 2}, {30, 30}, {3, 3}, {2, 2}, {2, 2}, {2, 2}, {20, 20}, {5, 2}}) {
      // All twelve draws are used in each case, even with no penalty or no flag to show, so none
      // may remain afterwards.
      r.PushUpTo(n, k);
    }
    PlacePenaltyFlagLine(*w);
    EXPECT_EQ(w->narration.FlagLabelLine, c.Line) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

// A gain to the exact line to gain: an automatic first down once the narration is long, a
// measurement otherwise, with the crowd's sound only for the home team.
TEST(AnnounceMeasurement, AutomaticOrMeasured) {
  // The number of draws depends on the path: the automatic call takes two, a measurement four or
  // more.
  struct Case {
    const char* What;
    int Lines;
    int Offense;
    std::vector<std::pair<long, long>> Draws;
    const char* Call;
    const char* LastLine;
    int Sound;
  };
  const Case cases[] = {
      {"long narration: automatic", 12, 1, {{3, 3}, {10, 5}}, "AUTOMATIC", "first down", 0},
      {"measured short, visitors", 3, 1, {{3, 2}, {10, 7}, {3, 3}, {2, 1}}, "SHORT", "it's just short", 0},
      {"measured good, home", 3, 2, {{3, 3}, {10, 1}, {3, 1}, {2, 2}, {3, 1}, {2, 1}}, "GOOD", "first down!", 60},
  };
  for (const Case& c : cases) {
    auto w = MakeGameWorld();
    // The phrase for a short measurement is planted here so that the last line can be compared
    // with a known text.
    w->narration.DefaultPhrases[159] = "it's just short";
    w->narration.PbpLineCount = c.Lines;
    w->play.OffenseSide = c.Offense;
    // Gives the other side: 3 - 1 is 2 and 3 - 2 is 1.
    w->play.DefenseSide = 3 - c.Offense;
    w->play.YardsGained = 4;
    w->play.YardsToGo = 4;
    w->play.YardsToGoal = 30;
    ScriptedRandom r;
    w->program.Random = &r;
    for (auto [n, k] : c.Draws) r.PushUpTo(n, k);
    // The crowd's sound takes one raw draw after the others. Queued for a case without sound, it
    // would be left over and fail the check on remaining draws.
    if (c.Sound != 0) r.Push(0.5);
    AnnounceMeasurement(*w);
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
    EXPECT_EQ(w->play.FirstDownCall, c.Call) << c.What;
    const int last = w->narration.PbpLineCount;
    EXPECT_EQ(w->narration.PlayTextLines[last], c.LastLine) << c.What;
    EXPECT_EQ(w->narration.PbpSoundCode[last], c.Sound) << c.What;
    if (c.Sound != 0) {
      EXPECT_DOUBLE_EQ(w->narration.PbpCrowdLevel[last], 0.3) << c.What;
    }
  }
}

// A runner who passes 100 and 200 yards on one play gets both lines; in a playoff game no
// season line shows.
TEST(MilestoneLines, RunnerDayAndSeason) {
  // The play itself is added to the stored totals: 95 + 110 is 205 yards, past both 100 and 200,
  // on 17 + 1 = 18 carries. The season line adds all three parts: 900 + 95 + 110 = 1105.
  for (const char* playoff : {"N", "Y"}) {
    auto w = MakeGameWorld();
    w->game.PlayoffGame = playoff;
    AddPlayer(*w, 1, 5, "RB", "");
    StatLine& game = w->sides[1].StatLines[3][5];
    game.RushYards = 95;
    game.RushAttempts = 17;
    w->sides[1].StatLines[2][5].RushYards = 900;
    w->play.BallCarrier = 5;
    w->play.PlayCategory = 1;
    w->play.YardsGained = 110;
    w->narration.BallCarrierName = "Runner";
    ScriptedRandom r;
    w->program.Random = &r;
    r.PushUpTo(4, 2);
    r.PushUpTo(4, 1);  // 205 yards on 18 carries
    r.PushUpTo(4, 2);
    MilestoneLines(*w);
    const bool season = std::string(playoff) == "N";
    // A wrong count ends the test here, before lines that were not written are compared.
    ASSERT_EQ(w->narration.PbpLineCount, season ? 4 : 3) << playoff;
    EXPECT_EQ(w->narration.PlayTextLines[1], "205 yards for him today");
    EXPECT_EQ(w->narration.PlayTextLines[2], "205 yards for him today!");
    EXPECT_EQ(w->narration.PlayTextLines[3], "18 rushes, 205 yards for Runner");
    if (season) {
      EXPECT_EQ(w->narration.PlayTextLines[4], "1105 yards on the season for him");
    }
  }
}

// With 21 lines already told, the count must not move.
TEST(MilestoneLines, NothingOnceTheNarrationIsLong) {
  auto w = MakeGameWorld();
  w->narration.PbpLineCount = 21;
  w->play.PlayCategory = 1;
  ScriptedRandom r;
  w->program.Random = &r;
  MilestoneLines(*w);
  EXPECT_EQ(w->narration.PbpLineCount, 21);
}

}  // namespace
}  // namespace tf
