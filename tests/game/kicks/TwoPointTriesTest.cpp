// Two-point tries played whole from seeded draws, each seed picked for the yards its play
// gains: a run of exactly 2 yards scores, a run of exactly 1 yard fails, and a pass that ends
// in a sack fails without crediting the sack. Each is pinned to its score, the scorer's
// credit, the scoring line, the summary row, the play's kind and its film record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TryFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::TryGame;

constexpr int kQuarterback = 26;  // slot 6 of the offence's formation

TEST(RunExtraPointPlay, TwoPointTriesByYardsGained) {
  struct Case {
    const char* What;
    std::uint64_t Seed;
    const char* Call;
    int Carrier;
    int Category;  // the play's kind after the try
    int Score, Conversions;
    const char* Note;   // after the touchdown's line, before the drive
    const char* Final;  // the score after the line's 82 characters and a blank
    const char* Entry;
    std::vector<std::string> FilmLines;
  };
  const std::vector<Case> cases = {
      {"a dive of exactly 2 yards scores", 1, "DIVE", 21, 61, 8, 1, "(2 - Off1)", " 8-0", "MET Off1 5 TD (2-Off1)",
       {"they're going for two", "Off1 on the dive play", "", "", "", "Metro 8 Harbor 0"}},
      {"a dive of exactly 1 yard fails", 21, "DIVE", 21, 61, 6, 0, "(2 - failed)", " 6-0", "MET Off1 5 TD",
       {"they're going for two", "Off1 on the dive play", "", "", "", "Metro 6 Harbor 0"}},
      {"a pass that ends in a sack fails", 759, "SHORT", 29, 62, 6, 0, "(2 - failed)", " 6-0", "MET Off1 5 TD",
       {"they're going for two", "Off6", "sacked by Def2!", "", "", "", "Metro 6 Harbor 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TryGame t(true);
    World& w = *t.k;
    t.rest.Seed(c.Seed);
    w.kick.TryForTwo = "TRYTWO";
    w.play.OffensivePlayCall = c.Call;
    w.play.PlayCategory = c.Category - 60;
    w.play.BallCarrier = c.Carrier;
    w.sides[1].StatLines[1][21].RushTouchdowns = 10;
    StatLine& qb = w.sides[1].StatLines[1][kQuarterback];
    qb.PassAttempts = 500;
    qb.Completions = 300;
    qb.TimesSacked = 60;
    w.game.SummaryLineCount = 1;
    w.game.PlaySummaryLines[1].EntryText = "MET Off1 5 TD";
    const int play = w.game.PlayCount + 1;
    RunExtraPointPlay(w);

    const GameState& g = w.game;
    EXPECT_EQ(g.Score[1], c.Score);
    EXPECT_EQ(g.Score[2], 0);
    EXPECT_EQ(g.QuarterPoints[1][2], c.Score);
    EXPECT_EQ(w.sides[1].StatLines[3][c.Carrier].TwoPointConversionsMade, c.Conversions);
    EXPECT_EQ(w.sides[1].StatLines[3][test::kTryKicker].ExtraPointsAttempted, 0);
    EXPECT_EQ(w.sides[1].GameExtraPointAttempts, 0);
    EXPECT_EQ(g.PlayCategories[play], c.Category);
    EXPECT_EQ(g.ScoringPlayCount, 1);
    // The period and clock in front, the note and the drive (8 plays, 75 yards, 4:05) behind.
    std::string line = std::string("2  8:00  Metro TD Off1 5 run ") + c.Note + " (8-75-4:05)";
    line.resize(82, ' ');
    EXPECT_EQ(g.ScoringSummaryLines[1], line + " " + c.Final);
    EXPECT_EQ(g.PlaySummaryLines[1].EntryText.GetRightTrimmed(), c.Entry);
    // No sack, tackle or pass is booked on a try.
    for (int slot = 41; slot <= 51; ++slot) {
      EXPECT_EQ(w.sides[2].StatLines[3][slot].Sacks, 0) << slot;
      EXPECT_EQ(w.sides[2].StatLines[3][slot].Tackles, 0) << slot;
    }
    EXPECT_EQ(w.sides[1].StatLines[3][kQuarterback].PassAttempts, 0);
    EXPECT_EQ(w.sides[1].StatLines[3][c.Carrier].RushAttempts, 0);
    // The hand-over: the try is over and the other side receives the kickoff; no time ran.
    EXPECT_EQ(w.kick.TryForTwo, "");
    EXPECT_EQ(w.kick.TryCompleted, 1);
    EXPECT_EQ(g.GameSituation, "KICKOFF");
    EXPECT_EQ(w.play.OffenseSide, 2);
    EXPECT_EQ(g.QuarterSecondsLeft, 480);
    // The film record of the try.
    ASSERT_EQ(g.FilmRecordCount, 1);
    const PlayLogRecord& film = g.PlayLog[1];
    EXPECT_EQ(film.LogQuarter, 2);
    EXPECT_EQ(film.LogClock, 480);
    EXPECT_EQ(film.LogDown, 0);
    EXPECT_EQ(film.LogYardsToGo, 0);
    EXPECT_EQ(film.LogYardsToGoal, 0);
    EXPECT_EQ(film.LogScore[1], c.Score);
    EXPECT_EQ(film.LogScore[2], 0);
    EXPECT_EQ(film.LogPlayCategory, c.Category);
    EXPECT_EQ(static_cast<int>(film.LogLineCount), static_cast<int>(c.FilmLines.size()));
    for (std::size_t i = 0; i < c.FilmLines.size(); ++i)
      EXPECT_EQ(film.LogLines[static_cast<int>(i) + 1].GetRightTrimmed(), c.FilmLines[i]) << "film line " << i + 1;
  }
}

}  // namespace
}  // namespace tf
