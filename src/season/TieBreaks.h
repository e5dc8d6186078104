#pragma once
// The tie-break steps. When two or more candidates for a division place, a wild-card rank or
// a division-winner seed share the best StandingKey, the caller asks one order for steps
// 1, 2, ... 12 until the place is filled. Each procedure applies the single step
// Context.TieBreakStep to the teams tied at Context.BestStandingKey among the current
// candidates; when the step names a team it writes it into the place, marks it in RankedFlag
// and leaves it in Context.BestIndex, otherwise BestIndex is 0 and nothing else changes.
// Context.TiedCount is the size of the tie.

#include <vector>

#include "model/World.h"

namespace tf {

// Who competes for the place being filled.
enum class RankingPlace {
  Division,        // place RankSlot of division RankDivision: the unranked slots of
                   // CandidateFirst..CandidateLast
  WildCard,        // rank RankSlot of RankConference: unranked slots of the range in that
                   // conference (division leaders are marked ranked by the caller)
  DivisionWinner,  // seed RankSlot of RankConference: as WildCard, leaders of their division only
};

// The candidates of the place in slot order.
std::vector<int> RankingCandidates(const World& w, RankingPlace place);
// The candidates whose StandingKey equals Context.BestStandingKey, in slot order.
std::vector<int> TiedCandidates(const World& w, RankingPlace place);
// Whether the place RankSlot of the current kind already holds a team.
bool RankingPlaceFilled(const World& w, RankingPlace place);

// Writes slot into the place, marks it in RankedFlag and leaves it in Context.BestIndex.
void PlaceTeam(World& w, RankingPlace place, int slot);

// Fills the place Context.RankSlot: for steps 1..12, as long as the place is empty, sets
// TieBreakStep and BestStandingKey (the best StandingKey among the candidates); a lone team
// at that figure takes the place, a tie goes to the order for the place and the size of the
// tie. Does nothing when there is no candidate.
void FillRankingPlace(World& w, RankingPlace place);

// Two or more teams tied for a division place (into DivisionOrder).
void TieBreakDivisionPlace(World& w);
// Two teams of one division tied for a wild-card rank (into WildCardOrder).
void TieBreakTwoSameDivision(World& w);
// Two teams of different divisions tied for a wild-card rank.
void TieBreakTwoWildCard(World& w);
// Three or more teams tied for a wild-card rank.
void TieBreakMultiWildCard(World& w);
// Two division leaders tied for a seed (into DivisionWinnerSeeds).
void TieBreakTwoDivisionWinners(World& w);
// Three or more division leaders tied for a seed.
void TieBreakMultiDivisionWinners(World& w);

}  // namespace tf
