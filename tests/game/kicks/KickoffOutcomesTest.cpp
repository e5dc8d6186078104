// Kickoffs played whole from seeded draws, each seed picked because its play ends one way (a
// return touchdown, a fumble kept by the returners, a fumble lost to the kickers, a kick out of
// bounds under each placement), and each pinned to its figures: where the ball goes and whose
// it is, the score, the clock, who is credited, the summary row and the film record.

#include <gtest/gtest.h>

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

TEST(RunKickoffPlay, ReturnTouchdownFumblesAndKickOutOfBounds) {
  // A short kicker (rated 30) so that kicks are fielded and returned; returners who fumble 40
  // times in 40 returns. Side 1 (Metro) receives at 8:00 of the second quarter.
  const std::vector<KickoffCase> cases = {
      {"return touchdown: caught at the 18, 82 yards; no tackle, the kick counted as returned",
       1, 0, 1, 82, "EXTRAPOINT", 6, 476, 4, 1, 1, 82, 100, 0, 0, 0, "MET Ret1  82 TD",
       "Metro           TD Ret1 82 kick return",
       {{1, 31, 0, 1, 82, 1, 0, 0, 0}},
       {"Boot boots it", "..", "not deep", "low line drive kick", "it's Ret1 at the 18", "with a lane", "at the 20",
        "Touchdown!"}},
      {"fumble lost: caught at the 18, 35 yards to the 53; the kickers' ball 53 from the goal",
       6, 0, 2, 53, "OFFENSE", 0, 470, 10, 1, 1, 35, 53, 1, 1, 0, "HAR Ret1  35/F", "",
       {{1, 31, 0, 1, 35, 0, 1, 0, 0}, {2, 66, 1, 0, 0, 0, 0, 0, 1}, {2, 70, 0, 0, 0, 0, 0, 1, 0}},
       {"Boot boots it", "..", "not deep", "Ret1 catches it at the 18", "fumble!", "but he got it back", "",
        "at the 20", "nailed by Cov6 at the 47", "fumble!", "..", "Cov10 has it"}},
      {"fumble kept: caught at the 20, 39 yards; the returners' ball 41 from the goal",
       7, 0, 1, 41, "OFFENSE", 0, 469, 11, 1, 1, 39, 59, 1, 0, 0, "MET Ret3  39/F", "",
       {{1, 33, 0, 1, 39, 0, 1, 0, 0}, {1, 41, 0, 0, 0, 0, 0, 1, 0}, {2, 71, 1, 0, 0, 0, 0, 0, 1}},
       {"Boot with the kick", "..", "not a very deep kick", "Ret3 at the 20", "he has a wedge in front",
        "stoned by Cov11 at the 41", "the ball is loose!", "recovered by Off1"}},
      // Out of bounds: the play ends at the kick; the play's seconds count as possession but the
      // clock does not run, no return is booked and the kick is not counted.
      {"out of bounds, spot or 20: 81 - R(15)", 23, 0, 1, 79, "OFFENSE", 0, 480, 4, 0, 0, 0, 0, 0, 0, 1,
       "HAR Pen-kick ob", "", {}, {"Boot with the kick", "..", "near the sideline", "out of bounds"}},
      {"out of bounds, at the 35", 23, 1, 1, 65, "OFFENSE", 0, 480, 4, 0, 0, 0, 0, 0, 0, 1, "HAR Pen-kick ob", "", {},
       {"Boot with the kick", "..", "near the sideline", "out of bounds"}},
      {"out of bounds, at the 40", 23, 2, 1, 60, "OFFENSE", 0, 480, 4, 0, 0, 0, 0, 0, 0, 1, "HAR Pen-kick ob", "", {},
       {"Boot with the kick", "..", "near the sideline", "out of bounds"}},
  };
  for (const KickoffCase& c : cases) {
    SCOPED_TRACE(c.What);
    KickoffGame g;
    World& w = *g.k;
    g.rest.Seed(c.Seed);
    w.league.LeagueRules.PenaltyFrequency = 10;
    w.league.LeagueRules.PenaltyOptions[11] = c.KickObOption;
    w.sides[2].Players[kKickoffKicker].KickoffDistance = 30;
    for (int r = 1; r <= 3; ++r) w.sides[1].StatLines[1][30 + r].Fumbles = 40;
    RunKickoffPlay(w);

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

}  // namespace
}  // namespace tf
