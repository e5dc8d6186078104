/*
 * Inverts the division order into a place per slot, then ranks each playoff conference's teams.
 * Places must be set before the wild cards, which use them to leave out division leaders. Both
 * rankings pass FillRankingPlace one rank at a time through the shared context.
 */
#include "season/PlayoffSeeding.h"

#include "data/TeamFiles.h"
#include "season/Standings.h"
#include "season/TieBreaks.h"

namespace tf {

void SetDivisionPlaces(World& w) {
  StandingsState& s = w.standings;
  s.DivisionPlace.Clear();
  // DivisionOrder[2][5] = 40 gives DivisionPlace[40] = 2; a 0 entry is an empty place.
  for (int place = 1; place <= kDivisionPlaces; ++place)
    for (int d = 1; d <= kDivisionCount; ++d)
      if (const int slot = s.DivisionOrder[place][d]; slot != 0) s.DivisionPlace[slot] = place;
}

void SeedWildCards(World& w) {
  StandingsState& s = w.standings;
  RankingContext& ctx = s.Context;
  s.WildCardOrder.Clear();
  s.RankedFlag.Clear();
  s.WildCardCount.Clear();
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    const int conference = s.TeamConference[slot];
    if (IsUsedSlot(w, slot) && conference >= 1 && conference <= kSeededConferences && s.DivisionPlace[slot] != 1)
      ++s.WildCardCount[conference];
  }
  ctx.CandidateFirst = 1;
  ctx.CandidateLast = kMaxTeams;
  for (int c = 1; c <= kSeededConferences; ++c) {
    if (s.WildCardCount[c] < 1) continue;
    ctx.RankConference = c;
    // A 1 marks a slot outside this ranking: unused, in another conference or leading its
    // division.
    for (int slot = 1; slot <= kMaxTeams; ++slot)
      s.RankedFlag[slot] = !IsUsedSlot(w, slot) || s.TeamConference[slot] != c || s.DivisionPlace[slot] == 1 ? 1 : 0;
    for (int rank = 1; rank <= s.WildCardCount[c]; ++rank) {
      ctx.RankSlot = rank;
      FillRankingPlace(w, RankingPlace::WildCard);
    }
  }
}

void SeedDivisionWinners(World& w) {
  StandingsState& s = w.standings;
  RankingContext& ctx = s.Context;
  s.DivisionWinnerSeeds.Clear();
  // Cleared once for both conferences, while the wild cards rebuild it for each.
  s.RankedFlag.Clear();
  for (int c = 1; c <= kSeededConferences; ++c) {
    ctx.RankConference = c;
    for (int seed = 1; seed <= s.ConferenceDivisionCount[c]; ++seed) {
      ctx.RankSlot = seed;
      FillRankingPlace(w, RankingPlace::DivisionWinner);
    }
  }
}

}  // namespace tf
