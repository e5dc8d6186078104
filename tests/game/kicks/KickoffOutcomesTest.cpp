// Kickoffs played whole from seeded draws, each seed picked because its play ends one way (a
// return touchdown, a fumble kept by the returners, a fumble lost to the kickers, a kick out of
// bounds under each placement), and each pinned to its figures: where the ball goes and whose
// it is, the score, the clock, who is credited, the summary row and the film record.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KickoffFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::KickoffGame;
using test::kKickoffKicker;

// Credits on the current-game line of one player (0 for a figure he must not have).
struct Credit {
  int Side, Slot;
  int Tackles, KickReturns, KickReturnYards, KickReturnTouchdowns, Fumbles, Recovered, Forced;
};

struct KickoffCase {
  const char* What;
  std::uint64_t Seed;
  int KickObOption;
  // The next play.
  int OffenseSide, YardsToGoal;
  const char* Situation;
  int Score1, QuarterSeconds, ReceiverPossession;
  // Kicker's counters: kickoffs, returned, return yards allowed, opponent start.
  int Kickoffs, Returned, YardsAllowed, OpponentStart;
  int FumblesToday, FumblesLost, KickerPenalties;
  const char* Entry;
  const char* ScoringLine;
  std::vector<Credit> Credits;
  std::vector<std::string> FilmLines;  // lines 1..n of the film record
};

// Each case's seed was found by the search below.
const std::vector<KickoffCase>& KickoffCases() {
  static const std::vector<KickoffCase> cases = {
      {"return touchdown: caught at the 18, 82 yards; no tackle, the kick counted as returned",
       1, 0, 1, 82, "EXTRAPOINT", 6, 474, 6, 1, 1, 82, 100, 0, 0, 0, "MET Ret1  82 TD",
       "Metro           TD Ret1 82 kick return",
       {{1, 31, 0, 1, 82, 1, 0, 0, 0}},
       {"Boot boots it", "..", "not deep", "low line drive kick", "it's Ret1 at the 18", "with a lane", "at the 20",
        "Touchdown!"}},
      {"fumble lost: caught at the 18, 33 yards to the 51; the kickers' ball 51 from the goal",
       15, 0, 2, 51, "OFFENSE", 0, 472, 8, 1, 1, 33, 51, 1, 1, 0, "HAR Ret3  33/F", "",
       {{1, 33, 0, 1, 33, 0, 1, 0, 0}, {2, 66, 0, 0, 0, 0, 0, 1, 0}, {2, 70, 1, 0, 0, 0, 0, 0, 1}},
       {"Boot to kick off", "..", "not deep", "line drive kick", "Ret3 catches it at the 18", "", "at the 20",
        "nailed by Cov10 at the 49", "fumble!", "..", "picked up by Cov6"}},
      {"fumble kept: caught at the 20, 48 yards; the returners' ball 32 from the goal",
       7, 0, 1, 32, "OFFENSE", 0, 476, 4, 1, 1, 48, 68, 1, 0, 0, "MET Ret3  48/F", "",
       {{1, 33, 0, 1, 48, 0, 1, 0, 0}, {1, 41, 0, 0, 0, 0, 0, 1, 0}, {2, 71, 1, 0, 0, 0, 0, 0, 1}},
       {"Boot with the kick", "..", "not deep", "low line drive kick", "Ret3 at the 20", "he has a wedge in front",
        "stoned by Cov11 at the 32", "the ball is loose!", "recovered by Off1"}},
      // Out of bounds: the play ends at the kick; the play's seconds count as possession but the
      // clock does not run, no return is booked and the kick is not counted. One seed for the
      // three placements.
      {"out of bounds, spot or 20: 81 - R(15)", 335, 0, 1, 79, "OFFENSE", 0, 480, 8, 0, 0, 0, 0, 0, 0, 1,
       "HAR Pen-kick ob", "", {}, {"here's the kick from Boot", "..", "towards the sideline", "out of bounds"}},
      {"out of bounds, at the 35", 335, 1, 1, 65, "OFFENSE", 0, 480, 8, 0, 0, 0, 0, 0, 0, 1, "HAR Pen-kick ob", "", {},
       {"here's the kick from Boot", "..", "towards the sideline", "out of bounds"}},
      {"out of bounds, at the 40", 335, 2, 1, 60, "OFFENSE", 0, 480, 8, 0, 0, 0, 0, 0, 0, 1, "HAR Pen-kick ob", "", {},
       {"here's the kick from Boot", "..", "towards the sideline", "out of bounds"}},
  };
  return cases;
}

// A short kicker (rated 30) so that kicks are fielded and returned; returners who fumble 40
// times in 40 returns. Side 1 (Metro) receives at 8:00 of the second quarter.
void PlayKickoff(KickoffGame& g, std::uint64_t seed, int kickObOption) {
  World& w = *g.k;
  g.rest.Seed(seed);
  w.league.LeagueRules.PenaltyFrequency = 10;
  w.league.LeagueRules.PenaltyOptions[11] = kickObOption;
  w.sides[2].Players[kKickoffKicker].KickoffDistance = 30;
  for (int r = 1; r <= 3; ++r) w.sides[1].StatLines[1][30 + r].Fumbles = 40;
  RunKickoffPlay(w);
}

TEST(RunKickoffPlay, ReturnTouchdownFumblesAndKickOutOfBounds) {
  for (const KickoffCase& c : KickoffCases()) {
    SCOPED_TRACE(c.What);
    KickoffGame g;
    World& w = *g.k;
    PlayKickoff(g, c.Seed, c.KickObOption);

    const GameState& gs = w.game;
    EXPECT_EQ(w.play.OffenseSide, c.OffenseSide);
    EXPECT_EQ(w.play.DefenseSide, 3 - c.OffenseSide);
    EXPECT_EQ(w.play.YardsToGoal, c.YardsToGoal);
    EXPECT_EQ(w.play.Down, 1);
    EXPECT_EQ(w.play.YardsToGo, 10);
    EXPECT_EQ(gs.GameSituation, c.Situation);
    EXPECT_EQ(gs.Score[1], c.Score1);
    EXPECT_EQ(gs.Score[2], 0);
    EXPECT_EQ(gs.QuarterPoints[1][2], c.Score1);
    EXPECT_EQ(gs.QuarterSecondsLeft, c.QuarterSeconds);
    EXPECT_EQ(w.league.TeamMisc[1].PossessionSeconds[3], c.ReceiverPossession);
    EXPECT_EQ(w.league.TeamMisc[2].PossessionSeconds[3], 0);

    const PlayerRatingsRecord& kicker = w.sides[2].PlayerRatings[kKickoffKicker];
    EXPECT_EQ(kicker.Kickoffs[3], c.Kickoffs);
    EXPECT_EQ(kicker.KickoffsReturned[3], c.Returned);
    EXPECT_EQ(kicker.KickoffReturnYardsAllowed[3], c.YardsAllowed);
    EXPECT_EQ(kicker.KickoffYardage[3], c.OpponentStart);
    EXPECT_EQ(kicker.KickoffTouchbacks[3], 0);
    EXPECT_EQ(w.sides[1].GameKickReturns, c.Returned);
    EXPECT_EQ(w.sides[1].GameKickReturnYards, c.YardsAllowed);
    EXPECT_EQ(w.sides[1].FumblesToday, c.FumblesToday);
    EXPECT_EQ(w.sides[1].FumblesLostToday, c.FumblesLost);
    EXPECT_EQ(w.sides[2].PenaltiesToday, c.KickerPenalties);

    // Every credit of the play, and nobody else credited.
    int credited = 0;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 80; ++slot) {
        const StatLine& l = w.sides[side].StatLines[3][slot];
        if (l.Tackles + l.KickReturns + l.KickReturnYardage + l.KickReturnTouchdowns + l.Fumbles + l.FumblesRecovered +
                l.ForcedFumbles + l.FumbleTouchdowns ==
            0)
          continue;
        ++credited;
        SCOPED_TRACE("side " + std::to_string(side) + " slot " + std::to_string(slot));
        const Credit* want = nullptr;
        for (const Credit& cr : c.Credits)
          if (cr.Side == side && cr.Slot == slot) want = &cr;
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(l.Tackles, want->Tackles);
        EXPECT_EQ(l.KickReturns, want->KickReturns);
        EXPECT_EQ(l.KickReturnYardage, want->KickReturnYards);
        EXPECT_EQ(l.KickReturnLong, want->KickReturnYards);
        EXPECT_EQ(l.KickReturnTouchdowns, want->KickReturnTouchdowns);
        EXPECT_EQ(l.Fumbles, want->Fumbles);
        EXPECT_EQ(l.FumblesRecovered, want->Recovered);
        EXPECT_EQ(l.ForcedFumbles, want->Forced);
        EXPECT_EQ(l.FumbleTouchdowns, 0);
      }
    EXPECT_EQ(credited, static_cast<int>(c.Credits.size()));

    // The summary row, the scoring summary and the film record of the kick.
    ASSERT_EQ(gs.SummaryLineCount, 1);
    ASSERT_EQ(gs.FilmRecordCount, 1);
    EXPECT_EQ(gs.PlaySummaryLines[1].EntryText.GetRightTrimmed(), c.Entry);
    EXPECT_EQ(gs.PlaySummaryLines[1].EntryDownDistance.GetRightTrimmed(), "  KO");
    EXPECT_EQ(gs.PlaySummaryLines[1].OffenseCallCaption.GetRightTrimmed(), "KO-Deep");
    const bool scored = c.ScoringLine[0] != '\0';
    EXPECT_EQ(gs.ScoringPlayCount, scored ? 1 : 0);
    if (scored) {
      EXPECT_EQ(gs.ScoringSummaryLines[1], c.ScoringLine);
      EXPECT_EQ(gs.ScoringPlayNumbers[1], 1);
    }
    const PlayLogRecord& film = gs.PlayLog[1];
    EXPECT_EQ(film.LogPlayCategory, 5);
    EXPECT_EQ(film.LogQuarter, 2);
    EXPECT_EQ(film.LogClock, c.QuarterSeconds);
    EXPECT_EQ(film.LogDown, 1);
    EXPECT_EQ(film.LogYardsToGo, 10);
    EXPECT_EQ(film.LogScore[1], 0);
    EXPECT_EQ(film.LogLineCount, static_cast<int>(c.FilmLines.size()));
    for (std::size_t i = 0; i < c.FilmLines.size(); ++i)
      EXPECT_EQ(film.LogLines[static_cast<int>(i) + 1].GetRightTrimmed(), c.FilmLines[i]) << "film line " << i + 1;
    // A kick out of bounds is a foul on the kicker: its line follows the narration.
    const int flagLine = static_cast<int>(c.FilmLines.size()) + 1;
    if (c.KickerPenalties == 1) {
      EXPECT_EQ(gs.LogFlagLine[1], flagLine);
      EXPECT_EQ(film.LogLines[flagLine].GetRightTrimmed(), "Kick out of bounds-Kicking Team-Boot");
    } else {
      EXPECT_EQ(gs.LogFlagLine[1], 0);
    }
  }
}

// Whether a play ends the way a case does: whose ball it is and the next phase, the score,
// whether the kick was returned, the returners' fumbles and lost fumbles, and the kicker's foul.
bool EndsLikeCase(const World& w, const KickoffCase& c) {
  return w.play.OffenseSide == c.OffenseSide && w.game.GameSituation == c.Situation && w.game.Score[1] == c.Score1 &&
         w.sides[1].GameKickReturns == c.Returned && w.sides[1].FumblesToday == c.FumblesToday &&
         w.sides[1].FumblesLostToday == c.FumblesLost && w.sides[2].PenaltiesToday == c.KickerPenalties;
}

// The figures of a play as a row of the case table.
void PrintFigures(const World& w, std::uint64_t seed, int kickObOption) {
  const GameState& gs = w.game;
  const PlayerRatingsRecord& kicker = w.sides[2].PlayerRatings[kKickoffKicker];
  const auto n = [](auto v) { return static_cast<long>(v); };
  std::printf("  seed %llu: {\"\", %llu, %d, %ld, %ld, \"%s\", %ld, %ld, %ld, %ld, %ld, %ld, %ld, %ld, %ld, %ld, \"%s\", \"%s\",\n   {",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed), kickObOption, n(w.play.OffenseSide),
              n(w.play.YardsToGoal), gs.GameSituation.Str().c_str(), n(gs.Score[1]), n(gs.QuarterSecondsLeft),
              n(w.league.TeamMisc[1].PossessionSeconds[3]), n(kicker.Kickoffs[3]), n(kicker.KickoffsReturned[3]),
              n(kicker.KickoffReturnYardsAllowed[3]), n(kicker.KickoffYardage[3]), n(w.sides[1].FumblesToday),
              n(w.sides[1].FumblesLostToday), n(w.sides[2].PenaltiesToday), gs.PlaySummaryLines[1].EntryText.GetRightTrimmed().c_str(),
              gs.ScoringPlayCount > 0 ? std::string(gs.ScoringSummaryLines[1]).c_str() : "");
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 80; ++slot) {
      const StatLine& l = w.sides[side].StatLines[3][slot];
      if (l.Tackles + l.KickReturns + l.KickReturnYardage + l.KickReturnTouchdowns + l.Fumbles + l.FumblesRecovered +
              l.ForcedFumbles + l.FumbleTouchdowns !=
          0)
        std::printf("{%d, %d, %ld, %ld, %ld, %ld, %ld, %ld, %ld}, ", side, slot, n(l.Tackles), n(l.KickReturns),
                    n(l.KickReturnYardage), n(l.KickReturnTouchdowns), n(l.Fumbles), n(l.FumblesRecovered), n(l.ForcedFumbles));
    }
  std::printf("},\n   {");
  for (int i = 1; i <= gs.PlayLog[1].LogLineCount; ++i) std::printf("\"%s\", ", gs.PlayLog[1].LogLines[i].GetRightTrimmed().c_str());
  std::printf("}},\n");
}

// Finds, for each case, the first seeds whose play ends the way the case does and prints their
// figures, for when a change of the kickoff's draws moves the cases. Run by hand:
// --gtest_also_run_disabled_tests, with the seeds from KICKOFF_SEEDS_FROM (1 when unset).
TEST(RunKickoffPlaySearch, DISABLED_FindSeeds) {
  const char* fromText = std::getenv("KICKOFF_SEEDS_FROM");
  const std::uint64_t from = fromText != nullptr ? std::strtoull(fromText, nullptr, 10) : 1;
  for (const KickoffCase& c : KickoffCases()) {
    std::printf("%s\n", c.What);
    int found = 0;
    for (std::uint64_t seed = from; seed < from + 5000 && found < 3; ++seed) {
      KickoffGame g;
      PlayKickoff(g, seed, c.KickObOption);
      if (!EndsLikeCase(*g.k, c)) continue;
      PrintFigures(*g.k, seed, c.KickObOption);
      ++found;
    }
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace tf
