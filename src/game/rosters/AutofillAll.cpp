// The one entry that completes every lineup and special-teams role of a side and rates them.

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "support/Fault.h"

namespace tf {
using namespace lineups;

void AutofillAllLineups(World& w) {
  if (InGame(w)) {
    if (w.game.ClassifySituation == nullptr) Fault("AutofillAllLineups: no situation classifier installed");
    w.game.ClassifySituation(w);
  } else {
    w.game.BlowoutFlag = "N";
  }
  const int savedLineup = w.scratch.LineupNo;
  const int side = w.scratch.LoopSide;
  const int other = side == 1 ? 2 : 1;
  w.game.ScoreMargin = w.game.Score[side] - w.game.Score[other];
  // Outside a game in-game rest and usage penalties do not hold anybody back.
  if (!InGame(w)) {
    for (auto& sitOut : w.play.PlaysOut) sitOut.Clear();
    for (Side& s : w.sides) {
      s.UsageRestFlag.Clear();
      s.PassingPenaltyLevel.Clear();
      s.RushingPenaltyLevel.Clear();
      s.ReceivingPenaltyLevel.Clear();
    }
  }
  if (w.scratch.AutofillStrengthsOnly != "Y") {
    w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
    AutofillOffense(w);
    AutofillDefense(w);
    AutofillSpecialTeams(w);
  }
  w.scratch.LineupNo = savedLineup;
  ComputeLineupStrengths(w);
  // The caller's lineup number survives the call, although the rating passes use it.
  w.scratch.LineupNo = savedLineup;
}

}  // namespace tf
