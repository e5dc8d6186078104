// The substitution passes before each scrimmage play: the eleven players of the called
// formation are checked against their usage settings and the situation, those who should not
// play this snap are taken out of the lineup table (their remembered slots stay), and the
// automatic fill puts others in.

#include "game/coach/ComputerCoach.h"
#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"
#include "model/InternetSides.h"

namespace tf {
using namespace lineups;

namespace {

struct Pass {
  bool Offense;
  bool ComputerRun;
  double RestThreshold;
  int Lineup;
};

// The margin a computer-run side adds to the rest threshold of 80.
int TimeMargin(const World& w) {
  const long q = w.game.QuarterSecondsLeft;
  int m = q > 90 ? 0 : q > 60 ? -2 : q > 30 ? -3 : -4;
  const bool lateInGame = w.play.Quarter > 3 && q <= 600;
  if (w.game.DrivePlays == 0 && !lateInGame) {
    if (q > 450 || w.play.Quarter == 1 || w.play.Quarter == 3) m = 4;
    else if (q > 180) m = 2;
  }
  return m;
}

// Rule 8: a fill-in gives way when the regular starter of the slot is fit again.
bool StarterReturns(const World& w, const Pass& pass, int slot, int p) {
  const Side& side = w.sides[w.scratch.LoopSide];
  const auto& remembered = pass.Offense ? side.OffenseSlotByPlayer[pass.Lineup] : side.DefenseSlotByPlayer[pass.Lineup];
  if (remembered[p] != 0) return false;
  for (int k = 1; k <= kPlayersPerTeam; ++k) {
    if (k == p || side.Players[k].PlayerTeam != side.SideTeamNumber || remembered[k] != slot) continue;
    if (side.Players[k].InjuryGames != 0 || side.PlayerEjected[k] == 1) return false;
    const double e = EnergyOf(w, w.scratch.LoopSide, k);
    if (pass.Offense ? e > 99.5 : e >= 99.5) return true;
    return w.game.CloseLateGame == 1 && side.PlayerUsage[k].PlayAtCrunchTime == 1 && e >= 80;
  }
  return false;
}

// Rule 9: the slot-fit test for the player where he stands.
bool OutOfPosition(World& w, const Pass& pass, int slot, int p) {
  Scratch& s = w.scratch;
  const Side& side = w.sides[s.LoopSide];
  s.PlayerIndex = p;
  s.LineupNo = pass.Lineup;
  s.LineupSlot = slot;
  s.TeamNumber = side.SideTeamNumber;
  if (pass.Offense) {
    s.OffensePosition = PositionCode(side.Players[p].OffPosition);
    CheckOffensiveSlotFit(w);
  } else {
    s.DefensePosition = PositionCode(side.Players[p].DefPosition);
    s.LineupLoopIndex = pass.Lineup;
    s.LoopI = slot;
    CheckDefensiveSlotFit(w);
  }
  return s.SlotFits == "N" && side.PlayerUsage[p].PullWhenOutOfPosition == 1;
}

bool Pulled(World& w, const Pass& pass, const BySlot<int>& lineup, int slot) {
  const int p = lineup[slot];
  // An empty slot is refilled like a pulled player's.
  if (p == 0) return true;
  const Side& side = w.sides[w.scratch.LoopSide];
  const PlayerUsageRecord& u = side.PlayerUsage[p];
  const double e = EnergyOf(w, w.scratch.LoopSide, p);
  bool pull = false;
  if (w.game.CloseLateGame == 1 && u.PlayAtCrunchTime != 1) pull = true;
  if (w.game.BlowoutFlag == "Y" && u.PlayInBlowouts != 1) pull = true;
  if (SituationUse(w, pass.Offense ? u.OffensiveUsage : u.DefensiveUsage) != 1) pull = true;
  if (e < pass.RestThreshold && u.RestWhenTired == 1) pull = true;
  if (pass.ComputerRun && e < 85 && w.play.Quarter == 4 && w.game.CloseLateGame == 0 && u.PlayAtCrunchTime == 1 &&
      u.RestWhenTired == 1)
    pull = true;
  if (pass.Offense && pass.ComputerRun) {
    const auto& layouts = w.program.Formations.OffenseSlotPositions;
    const int index = w.play.CurrentFormationIndex;
    const ShortCode position = layouts.InBounds(index) ? layouts[index][slot] : ShortCode{};
    const StatLine& real = side.StatLines[1][p];
    if (position == "RB" && real.RushAttempts > 29 && side.RushingPenaltyLevel[p] != 0) pull = true;
    if (position == "WR" && real.Receptions > 19 && side.ReceivingPenaltyLevel[p] != 0) pull = true;
  }
  if (StarterReturns(w, pass, slot, p)) pull = true;
  if (OutOfPosition(w, pass, slot, p)) pull = true;
  for (int later = slot + 1; later <= kSlots; ++later)
    if (lineup[later] == p) pull = true;
  return pull;
}

void RunPass(World& w, bool offense) {
  const GameState& g = w.game;
  const PlayState& p = w.play;
  if (w.screen.QuickSubMade == 1 || g.GameSituation != (offense ? "OFFENSE" : "DEFENSE") || p.NoHuddle == "Y" ||
      p.OffenseTempo == 1)
    return;
  const int sideNo = offense ? p.OffenseSide : p.DefenseSide;
  // In an internet game each machine substitutes for the side it coaches and tells the other by
  // LINEUP, which carries the sender's own side only. The other machine's copy of that side is
  // left as the messages leave it: a change made there would never reach its coach, and the
  // coach's next call would name a player the copy no longer holds.
  if (sideNo == OtherMachineSide(w)) return;
  ClassifySituation(w);
  w.scratch.LoopSide = sideNo;
  Side& side = w.sides[sideNo];
  // The fill and the slot-fit tests read the flexible layouts from this team's game plan.
  w.scratch.TeamNumber = side.SideTeamNumber;
  Pass pass;
  pass.Offense = offense;
  pass.ComputerRun = side.SideCoachType == "C" || (offense ? g.ComputerBothOffenses : g.ComputerBothDefenses) == "Y";
  pass.RestThreshold = pass.ComputerRun ? 80 + TimeMargin(w) : 80;
  pass.Lineup = offense ? p.OffensiveFormation : p.DefensiveFormation;
  if (pass.Lineup < 1 || pass.Lineup > (offense ? kOffenseLineups : kDefenseLineups)) return;
  if (offense) w.play.CurrentFormationIndex = OffenseFormationFor(w, side.SideTeamNumber, pass.Lineup);

  BySlot<int>& lineup = offense ? side.OffenseLineups[pass.Lineup] : side.DefenseLineups[pass.Lineup];
  bool emptied = false;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (Pulled(w, pass, lineup, slot)) {
      lineup[slot] = 0;
      emptied = true;
    }
  }
  if (!emptied) return;
  w.scratch.SubstitutionFill = 1;
  if (offense) AutofillOffense(w);
  else AutofillDefense(w);
  w.scratch.SubstitutionFill = 0;
  if (g.SkipGameDisplay != "Y") {
    GameView& view = *w.services.View;
    view.DisplayFieldPlayers(w);
    view.DisplayLineupGrid(w);
    const SetupRecord& setup = w.program.BBsetup;
    if ((setup.FieldLayout == 0 && setup.InsetLineupsHorizontal == 1) ||
        (setup.FieldLayout == 1 && setup.InsetLineupsVertical == 1))
      view.DisplayInsetLineupGrid(w);
  }
  if (w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y") w.services.Peer->SendInternetLineup(w);
}

}  // namespace

void MakeOffenseSubstitutions(World& w) { RunPass(w, true); }
void MakeDefenseSubstitutions(World& w) { RunPass(w, false); }

}  // namespace tf
