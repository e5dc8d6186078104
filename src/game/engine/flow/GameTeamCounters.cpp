/*
 * Zeroes one team's this-game statistics in its league record and leaves the season figures beside
 * them alone. The side is turned into a team number, that number picks the TeamMisc record, and
 * the ClearGame overloads write zeros through index 3 of each pair. The reset argument then
 * selects one of two extra groups, so each kind of reset leaves the other's extra counters as they
 * were.
 */
#include "game/engine/flow/GameTeamCounters.h"

namespace tf {
namespace {

template <typename T>
void ClearGame(SeasonGame<T>& pair) {
  pair[3] = 0;
}

// Overload resolution prefers this more specialised form when the pair holds arrays, so the game
// half is zeroed element by element whatever its size or first index.
template <typename T, std::size_t N, long First>
void ClearGame(SeasonGame<FieldArray<T, N, First>>& pair) {
  for (auto& value : pair[3]) value = 0;
}

}  // namespace

void ClearGameTeamCounters(World& w, int side, GameCounterReset reset) {
  TeamMiscRecord& m = w.league.TeamMisc[w.sides[side].SideTeamNumber];
  ClearGame(m.TeamRunCalls);
  ClearGame(m.TeamPassCalls);
  ClearGame(m.TeamRunKindCalls);
  ClearGame(m.TeamPassKindCalls);
  ClearGame(m.TeamPassRouteCalls);
  ClearGame(m.PointsByPeriod);
  ClearGame(m.OppPointsByPeriod);
  // Only the first ten kinds of defensive call count per game.
  for (long kind = 1; kind <= 10; ++kind) m.DefenseCallsByKind[3][kind] = 0;
  ClearGame(m.BasicBlitzCalls);
  ClearGame(m.RunBlitzCalls);
  ClearGame(m.PassBlitzCalls);
  ClearGame(m.RunsLeftRight);
  for (auto* pair : {&m.BasicDefenseCalls, &m.RunDefenseCalls, &m.PassDefenseCalls, &m.PreventDefenseCalls,
                     &m.GoalLineDefenseCalls}) {
    ClearGame(*pair);
  }
  for (auto& pair : m.CounterPairs) ClearGame(pair);
  for (auto* pair : {&m.RushFirstDowns, &m.PassFirstDowns, &m.PenaltyFirstDowns, &m.OppRushFirstDowns,
                     &m.OppPassFirstDowns, &m.OppPenaltyFirstDowns, &m.FourthDownsPlayed, &m.FourthDownsConverted,
                     &m.OppFourthDownsPlayed, &m.OppFourthDownsConverted}) {
    ClearGame(*pair);
  }
  ClearGame(m.ChallengesMade);
  ClearGame(m.ChallengesWon);
  m.PossessionSeconds[3] = 0;
  m.OppPossessionSeconds[3] = 0;
  if (reset == GameCounterReset::Preparation) {
    ClearGame(m.OtherKindDefenseCalls);
    ClearGame(m.FumblesLost);
    ClearGame(m.OppFumblesLost);
  } else {
    for (auto* pair : {&m.RedZoneTrips, &m.RedZoneTouchdowns, &m.RedZoneFieldGoals, &m.RedZoneTripsAllowed,
                       &m.RedZoneTouchdownsAllowed, &m.RedZoneFieldGoalsAllowed}) {
      ClearGame(*pair);
    }
  }
}

}  // namespace tf
