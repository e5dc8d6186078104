// A scheduled game set up for the computer to play at the instant speed without the
// pre-game window: the month from the home team's games, the weather drawn at once, the toss
// decided on the spot in an instant game, and the game put at its opening kickoff.

#include "game/coach/ComputerCoach.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/GameTeamCounters.h"

namespace tf {
namespace {

// September for a home team with 0..3 games played, then a month for every four games,
// December from the twelfth on (index into the January-based month list).
int GameMonthFromGamesPlayed(int games) {
  if (games <= 3) return 8;
  if (games <= 7) return 9;
  if (games <= 11) return 10;
  return 11;
}

void PlaceOpeningKickoff(World& w) {
  w.game.QuarterSecondsLeft = w.league.LeagueRules.QuarterMinutes * 60L;
  w.play.Quarter = 1;
  w.play.Down = 1;
  w.play.YardsToGo = 10;
  w.play.YardsToGoal = KickoffSpotYardsToGoal(w);
  SetDefaultFormations(w);
  w.play.OffensivePlayCall = "KICKOFF";
}

void ClearSideGameCounters(World& w) {
  for (int side = 1; side <= 2; ++side) {
    w.scratch.StatLineMode = 3;
    ClearGameTeamCounters(w, side, GameCounterReset::Autoplay);
  }
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    w.game.TimeoutsLeft[side] = 3;
    s.FumblesLostToday = 0;
    s.FirstDownsToday = 0;
    s.GameSackYardsLost = 0;
    s.PenaltiesToday = 0;
    s.PenaltyYardsToday = 0;
  }
}

// The winner of the instant toss receives the opening kickoff and kicks the second half's.
void InstantCoinToss(World& w) {
  const int winner = static_cast<int>(Draw(w, 2));
  w.game.CoinTossWinner = winner;
  w.play.OffenseSide = winner;
  w.play.DefenseSide = OtherSide(winner);
  w.game.SecondHalfKickingSide = winner;
  w.game.SecondHalfReceivingSide = OtherSide(winner);
}

}  // namespace

void SetupAutoplayGame(World& w) {
  PrepareGame(w);
  GameState& g = w.game;
  g.CallingContext = "GAME";
  g.GameInProgress = "Y";
  w.play.PlaysOut.Clear();
  g.TickerSegmentShown.Clear();
  const TeamRecord& home = w.sides[2].SideTeamHeader;
  g.GameMonthIndex = GameMonthFromGamesPlayed(home.Wins + home.Losses + home.Ties);
  g.WeatherSet = 0;
  g.WeatherChosen = 0;
  SetWeather(w);
  w.play.OffenseTempo = 0;
  g.ZoomTarget = "N";
  g.GameOverFlag = "N";
  g.GameSetupDone = 1;
  g.GameStarted = "N";
  g.GameDoneProcessed = "N";
  g.Score.Clear();
  PlaceOpeningKickoff(w);
  ClearSideGameCounters(w);
  if (w.sides[1].SideCoachType + w.sides[2].SideCoachType == "CC") {
    if (CompVsCompSpeed(w) == "INSTANT") w.scratch.LoopTeam = 0;
    g.InstantGame = "Y";
  }
  if (g.InstantGame == "Y") InstantCoinToss(w);
  g.BlowoutFlag = "N";
  g.TwoMinuteWarningGiven.Fill("N");
  g.QuarterPoints.Clear();
  w.play.CoverageType = "MAN";
  w.play.CoverageDepth = "NORMAL";
  SetDefaultFormations(w);
  g.GameSituation = "KICKOFF";
}

}  // namespace tf
