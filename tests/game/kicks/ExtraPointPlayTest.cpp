// The try after a touchdown played whole: the kick's result from scripted draws (the narration
// and the rest of the play draw from a seeded source after the script), its points, the
// kicker's and the side's figures, the scoring line, and the hand-over to the kickoff.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::KickWorld;

constexpr int kHolder = 10, kSnapper = 11, kKicker = 12, kRunner = 1;

// Side 1 scored a touchdown (6-0) in the second quarter at 8:00: its holder, snapper and
// kicker (19 of 20 real extra points), and both lineups of formation 1 filled.
struct TryGame {
  explicit TryGame(bool designated) : k(2015), rest(7) {
    World& w = *k;
    AddKickPlayer(w, 1, kHolder, "Hold", designated ? "QB" : "WR", "");
    AddKickPlayer(w, 1, kSnapper, "Snap", "C", "");
    w.sides[1].Players[kHolder].IsHolder = designated ? 1 : 0;
    w.sides[1].Players[kSnapper].IsLongSnapper = designated ? 1 : 0;
    w.sides[1].Players[kSnapper].BaseRunBlock = 2;
    w.sides[1].Players[kSnapper].BasePassBlock = 2;
    w.sides[1].Holder = kHolder;
    w.sides[1].LongSnapper = kSnapper;
    StatLine& kicker = AddKickPlayer(w, 1, kKicker, "Boot", "K", "");
    kicker.ExtraPointsAttempted = 20;
    kicker.ExtraPointsMade = 19;
    w.sides[1].StatLines[2][kKicker].ExtraPointsAttempted = 10;
    w.sides[1].StatLines[2][kKicker].ExtraPointsMade = 10;
    w.sides[1].ExtraPointKicker = kKicker;
    for (int slot = 1; slot <= 11; ++slot) {
      const int off = 20 + slot, def = 40 + slot;
      StatLine& line = AddKickPlayer(w, 1, off, "Off" + std::to_string(slot), w.program.Formations.OffenseSlotPositions[1][slot]);
      line.RushAttempts = 100;
      line.RushYards = 400;
      line.RushLong = 30;
      AddKickPlayer(w, 2, def, "Def" + std::to_string(slot), "", w.program.Formations.DefenseSlotPositions[1][slot]);
      for (int f = 1; f <= 13; ++f) w.sides[1].OffenseLineups[f][slot] = off;
      for (int f = 1; f <= 16; ++f) w.sides[2].DefenseLineups[f][slot] = def;
      w.sides[2].PlayerExtras[def].TotalDefense = 5;
    }
    w.league.LeagueRules.QuarterMinutes = 15;
    w.league.LeagueRules.PenaltyFrequency = 0;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.game.Score[1] = 6;
    w.game.QuarterPoints[1][2] = 6;
    w.game.GameSituation = "EXTRAPOINT";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.game.ScoringPlayCount = 1;
    w.game.ScoringSummaryLines[1] = "Metro TD Off1 5 run";
    w.game.DrivePlays = 8;
    w.game.DriveYards = 75;
    w.game.DriveSeconds = 245;
    w.play.OffensiveFormation = 1;
    w.play.DefensiveFormation = 1;
    k.Draws.ContinueWith(&rest);
  }
  KickWorld k;
  Generator rest;
};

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
    const StatLine& kicker = w.sides[1].StatLines[3][kKicker];
    EXPECT_EQ(kicker.ExtraPointsAttempted, c.Attempts);
    EXPECT_EQ(kicker.ExtraPointsMade, c.Made);
    EXPECT_EQ(w.sides[1].GameExtraPointAttempts, c.Attempts);
    EXPECT_EQ(w.sides[1].GameExtraPointsMade, c.Made);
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
    EXPECT_EQ(w.sides[1].StatLines[3][kKicker].ExtraPointsAttempted, 0);
    const std::string line = w.game.ScoringSummaryLines[1];
    EXPECT_NE(line.find(made == 1 ? " (2 - Off1) " : " (2 - failed) "), std::string::npos) << line;
    EXPECT_EQ(w.game.GameSituation, "KICKOFF");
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
