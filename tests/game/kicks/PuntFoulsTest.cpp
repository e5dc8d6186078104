// Punts played whole from seeded draws, each seed picked because a flag falls during the kick
// or the return: a return-team hold, roughing the kicker, and a kicking-team offside that the
// computer receivers decline on fourth down, accept on second down, or (with the punt-team
// option) let stand and carry. Each is pinned to where the ball goes and whose it is, the
// clock, the punt's and the return's statistics, the penalty counts and the summary entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KickFixture.h"
#include "game/engine/kicks/SpecialTeams.h"

namespace tf {
namespace {

using test::AddKickPlayer;
using test::FillKickLineups;
using test::KickWorld;

constexpr int kFoulsPunter = 8, kFoulsReturner = 20;

// Metro (side 1) punts from its own 40 at 8:00 of the second quarter to Harbor's one deep man.
// A 45-yard punter, a returner of 10 yards a return; both lineups of formation 1 filled.
struct PuntGame {
  explicit PuntGame(std::uint64_t seed) : k(2015), rest(seed) {
    World& w = *k;
    k.Draws.ContinueWith(&rest);
    StatLine& punter = AddKickPlayer(w, 1, kFoulsPunter, "Leg");
    punter.Punts = 80;
    punter.PuntYardage = 3600;
    punter.PuntsBlocked = 2;
    w.sides[1].Punter = kFoulsPunter;
    AddKickPlayer(w, 1, 11, "Snap", "C");
    w.sides[1].Players[11].IsLongSnapper = 1;
    w.sides[1].LongSnapper = 11;
    StatLine& ret = AddKickPlayer(w, 2, kFoulsReturner, "Catch", "WR");
    ret.PuntReturns = 30;
    ret.PuntReturnYards = 300;
    ret.PuntReturnLong = 40;
    ret.Games = 16;
    FillKickLineups(w, {.FirstOffense = 40, .FirstDefense = 60, .DefenseName = "Def", .TotalDefense = -1});
    w.kick.PuntReturnerIndex = kFoulsReturner;
    w.sides[2].PuntReturner1 = kFoulsReturner;
    w.league.GamePlans[2].DeepPuntReturners = 1;
    w.league.LeagueRules.QuarterMinutes = 15;
    w.play.OffenseSide = 1;
    w.play.DefenseSide = 2;
    w.play.OffensivePlayCall = "PUNTDEEP";
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 480;
    w.game.ClockStopped = "Y";
    w.play.SafetyFlag = "N";
    w.play.YardsToGoal = 60;
    w.play.Down = 4;
    w.play.YardsToGo = 5;
    w.kick.PuntReturnCall = "RETURN";
    w.game.GameSituation = "PUNTRETURN";
    w.game.GameInProgress = "Y";
    w.game.GameKind = "E";
    w.game.PlayBoxDepth = 1;  // the next play box is left to the test
    w.game.SummaryLineCount = 1;
  }
  KickWorld k;
  Generator rest;
};

TEST(RunPuntPlay, FoulsDuringTheKickAndTheReturn) {
  struct Case {
    const char* What;
    std::uint64_t Seed;
    int Down;
    bool PuntTeamOption;
    // The next play.
    int OffenseSide, YardsToGoal, NextDown, YardsToGo;
    long QuarterSeconds;
    // The punt and the return as booked (0 when the foul wiped the punt out).
    int Punts, PuntYards, Returns, ReturnYards;
    int KickersPenalties, ReceiversPenalties;
    const char* Entry;
    const char* FlagLine;  // the foul's line in the film record (empty: no foul enforced)
    int FlagLineNo;        // its number among the record's lines (0: none)
  };
  const std::vector<Case> cases = {
      // A 50-yard punt fielded at the 10 and run back 5: the hold is marked at the 15, half the
      // distance (8) from there; the return stands and Harbor has it 93 from the goal.
      {"return-team hold, half the distance from the spot", 8, 4, false, 2, 93, 1, 10, 471, 1, 50, 1, 5, 0, 1,
       "MET Leg 50,Catch 5/Pen 8", "Holding-Receiving Team-Def4 8", 12},
      // The kick went out of bounds; roughing the kicker wipes it out: Metro's first down 15
      // yards on.
      {"roughing the kicker", 145, 4, false, 1, 45, 1, 10, 470, 0, 0, 0, 0, 0, 1, "MET HAR Pen 15(Def5)", "Roughing The Kicker-Defense-Def5 15", 8},
      // The kickers' offside on fourth down: the receivers take the down (46 yards, 7 back):
      // no foul is counted.
      {"kicking-team offside declined on fourth down", 12, 4, false, 2, 79, 1, 10, 475, 1, 46, 1, 7, 0, 0,
       "MET Leg 46,Catch 7", "", 0},
      // On second down the receivers accept: the punt is replayed 5 yards back, second and 10.
      {"kicking-team offside accepted on second down", 12, 2, false, 1, 65, 2, 10, 475, 0, 0, 0, 0, 1, 0,
       "MET MET Pen 5(Off11)", "Offside-Offense-Off11 5", 13},
      // With the punt-team option the kick stands and the 5 yards go onto the receivers' spot.
      {"kicking-team offside added to the punt", 12, 2, true, 2, 74, 1, 10, 475, 1, 46, 1, 7, 1, 0,
       "MET Leg 46,Catch 7", "Offside-Offense-Off11 5", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PuntGame g(c.Seed);
    World& w = *g.k;
    w.play.Down = c.Down;
    w.league.LeagueRules.PuntTeamPenaltyOption = c.PuntTeamOption ? 1 : 0;
    RunPuntPlay(w);

    EXPECT_EQ(w.play.OffenseSide, c.OffenseSide);
    EXPECT_EQ(w.play.YardsToGoal, c.YardsToGoal);
    EXPECT_EQ(w.play.Down, c.NextDown);
    EXPECT_EQ(w.play.YardsToGo, c.YardsToGo);
    EXPECT_EQ(w.game.GameSituation, "OFFENSE");
    EXPECT_EQ(w.game.Score[1] + w.game.Score[2], 0);
    EXPECT_EQ(w.game.QuarterSecondsLeft, c.QuarterSeconds);
    const StatLine& punter = w.sides[1].StatLines[3][kFoulsPunter];
    EXPECT_EQ(punter.Punts, c.Punts);
    EXPECT_EQ(punter.PuntYardage, c.PuntYards);
    EXPECT_EQ(w.sides[1].GamePunts, c.Punts);
    const StatLine& returner = w.sides[2].StatLines[3][kFoulsReturner];
    EXPECT_EQ(returner.PuntReturns, c.Returns);
    EXPECT_EQ(returner.PuntReturnYards, c.ReturnYards);
    EXPECT_EQ(w.sides[1].PenaltiesToday, c.KickersPenalties);
    EXPECT_EQ(w.sides[2].PenaltiesToday, c.ReceiversPenalties);
    ASSERT_EQ(w.game.SummaryLineCount, 2);
    EXPECT_EQ(w.game.PlaySummaryLines[2].EntryText.GetRightTrimmed(), c.Entry);
    const PlayLogRecord& film = w.game.PlayLog[w.game.FilmRecordCount];
    EXPECT_EQ(film.LogPlayCategory, 3);
    const int flagLine = w.game.LogFlagLine[w.game.FilmRecordCount];
    ASSERT_EQ(flagLine, c.FlagLineNo);
    if (flagLine != 0) {
      EXPECT_EQ(film.LogLines[flagLine].GetRightTrimmed(), c.FlagLine);
    }
  }
}

}  // namespace
}  // namespace tf
