// The tackler of a run, a completed pass or a kick return.
//
// Runs and passes weigh the eleven defenders by slot position, play, gain, coverage and each
// defender's real-life tackling record and draw one slot; kick returns draw candidates from
// the covering team's roster until one qualifies. Two shortcuts give a short or deep
// completion to the receiver's cover defender.

#include <algorithm>

#include "game/finders/Finders.h"
#include "game/finders/PlayPeople.h"
#include "game/finders/SlotDraw.h"
#include "game/finders/TackleAssists.h"

namespace tf {

namespace {

// The kick search gives up after this many candidates and names nobody: a covering side
// whose whole roster is hurt, inactive or refused, with empty line slots, would otherwise be
// searched for ever.
constexpr long kKickSearchLimit = 100000;

bool IsFrontLine(ShortCode pos) { return pos == "DL" || pos == "DT" || pos == "DE"; }
bool IsLinebacker(ShortCode pos) { return pos == "LB" || pos == "OLB" || pos == "ILB" || pos == "DE-LB"; }

// The ball carrier's cover defender as the defence's lineup holds him (0 when no slot does).
int CoverDefenderOnField(const World& w) {
  const int c = CoveredByOf(w, w.play.BallCarrier);
  if (c == 0) return 0;
  for (int s = 1; s <= 11; ++s)
    if (DefenderIn(w, w.play.DefenseSide, w.play.DefensiveFormation, s) == c) return c;
  return 0;
}

int TackleByCoverDefender(World& w) {
  PlayState& p = w.play;
  p.Tackler = CoverDefenderOnField(w);
  p.TacklerName = SurnameOf(w.sides[p.DefenseSide], p.Tackler);
  return p.Tackler;
}

// Step 1: a completion caught short, tackled by the receiver's cover defender.
bool ShortCompletionShortcut(World& w) {
  const PlayState& p = w.play;
  const long d = Draw(w, 100);
  const long r = Draw(w, 3);
  if (!(d <= 95 || p.YardsGained <= p.PassAirYards + r)) return false;
  const long r5 = Draw(w, 5);
  return p.PlayCategory == 2 && p.PassResultCode == "C" && p.YardsGained <= p.PassAirYards + r5 + 3 &&
         CoveredByOf(w, p.BallCarrier) != 0;
}

// Step 2: a bomb caught short of ten yards past its depth.
bool DeepPassShortcut(World& w, const LongCode& call) {
  const PlayState& p = w.play;
  const long d2 = Draw(w, 100);
  return d2 <= 97 && p.PlayCategory == 2 && call == "BOMB" && p.YardsGained < p.PassAirYards + 10;
}

// The direction factor of a run for defensive slot s (the table of the tackler's weights).
double DirectionFactor(const World& w, int s, const LongCode& call, int index) {
  const PlayState& p = w.play;
  const ShortCode& dir = p.PlayDirection;
  if (dir != "R" && dir != "L") return 1;
  const bool right = dir == "R";
  const bool shortGain = p.YardsGained < 1;
  const bool outside = call == "SWEEP" || call == "PITCH";
  const ShortCode slot4 = DefenseSlotPos(w, index, 4);
  const bool tackleIn4 = slot4 == "DT" || slot4 == "DL";
  double f = 1;
  auto cut = [&](double base) { f = base * (shortGain ? 0.1 : 1); };
  switch (s) {
    case 1:
    case 6:
      if (right) cut(0.1);
      else f = 5 * (outside ? 3 : 1);
      break;
    case 2:
    case 7:
      if (right) f = 5 * (outside ? 2 : 1);
      else cut(0.1);
      break;
    case 3:
      // A gain of 0 or less to the right also passes slot 3 by (the further cut is 0.1).
      if (tackleIn4) {
        if (right) cut(0.2);
        else f = 4.5;
      }
      break;
    case 4:
      if (tackleIn4) {
        if (right) f = 4.5;
        else cut(0.2);
      } else {
        if (right) cut(2.5);
        else f = 1.5;
      }
      break;
    case 8: f = right ? 5 : 0.1; break;
    case 9: cut(right ? 0.1 : 5); break;
    default: break;
  }
  return f;
}

// Step 3: the weight of defensive slot s on a run or a pass, every draw in its place.
long TacklerWeight(World& w, int s, const LongCode& call, int index) {
  const PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  const int p = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
  const ShortCode pos = DefenseSlotPos(w, index, s);
  const StatLine& real = LineOf(def, 1, p);
  const bool run = play.PlayCategory == 1;
  const bool pass = play.PlayCategory == 2;
  const bool complete = play.PassResultCode == "C";
  const long gain = play.YardsGained;
  const int linemen = Linemen(w, index);
  const int backs = DefensiveBacks(w, index);
  const int cover = CoveredByOf(w, play.BallCarrier);
  const bool isCover = p != 0 && p == cover;
  const bool middleGuard = linemen == 5 && PlanOfSide(w, play.DefenseSide).MiddleGuardOption != 0 &&
                           (w.game.DefensiveCall == "PASS" || w.game.DefensiveCall == "PREVENT");

  // 1. Base by position group.
  double wt;
  if (IsFrontLine(pos)) wt = linemen * 55 / 3.5 * (run ? 0.9 : 1);
  else if (IsLinebacker(pos)) wt = Linebackers(w, index) * 67 / 3.5;
  else if (pos == "CB") wt = backs * 37 / 4.0;
  else if (pos == "S") wt = backs * 125 / 4.0 * (s == 11 ? 1.3 : 0.8);
  else wt = backs * 50 / 4.0;
  // 2. Middle guard.
  if (middleGuard) wt *= 1.5;
  // 3. Tackling record.
  if (real.Tackles >= Draw(w, 5)) {
    if (IsFrontLine(pos)) wt *= 1.6;
    else if (IsLinebacker(pos)) wt *= 1.2;
    else if (pos == "CB") wt *= 0.5;
    else if (pos == "S") wt *= 0.7;
    else wt *= 0.4;
  }
  // 4. Cornerbacks, and backs covering someone other than the ball carrier.
  if (pos == "CB" || pos == "DB") {
    wt *= run ? 0.5 : (pass ? 0.2 : 1);
    for (int k = 1; k <= 5; ++k) {
      const int receiver = OffensePlayerIn(w, play.OffenseSide, play.OffensiveFormation, k);
      if (p != 0 && CoveredByOf(w, receiver) == p && p != cover) wt *= run ? 0.5 : (pass ? 0.05 : 1);
    }
  }
  // 5. Gain.
  if (IsFrontLine(pos)) {
    if (gain > Draw(w, 7) + 3) wt *= 0.01;
    if (complete) wt *= 0.01;
  } else if (pos == "OLB" || pos == "ILB" || pos == "LB") {
    if (gain > Draw(w, 20) + 10) wt *= 0.2;
  } else {
    if (gain < Draw(w, 5)) wt *= 0.2;
    if (gain < Draw(w, 12)) wt *= 0.2;
  }
  // 6. Run positions.
  if (run) {
    if (pos == "S") wt *= 1.5;
    else if (pos == "ILB") wt *= 1.2;
    else if (pos == "OLB") wt *= 0.8;
    else if (pos == "CB") wt *= 0.7;
  }
  // 7. Middle guard on a long gain.
  if (gain > Draw(w, 20) + 10 && middleGuard) wt *= 0.2;
  // 8. A blitzer is not there to tackle a receiver.
  if (BlitzingOf(w, p) == 1 && complete) wt = 0;
  // 9. Rating.
  wt *= 1 + 0.07 * (ExtrasOf(def, p).TotalDefense - 6);
  // 10. Tackles per game.
  if (real.Tackles / (real.Games + 0.1) > Draw(w, 5) + 5) wt *= 2;
  // 11. Free safety in run support on a short run.
  if (gain < Draw(w, 7) + 2 && run && play.RunSupportOn == 1 && s == play.FreeSafetyLineupSlot) wt *= 2;
  // 12. Fumble on the play.
  if (play.FumbleFlag != "N") {
    if (real.ForcedFumbles == 0) wt *= 0.1;
    if (real.ForcedFumbles >= Draw(w, 3)) wt *= 100;
    if (real.ForcedFumbles >= Draw(w, 10)) wt *= 100;
  }
  // 13. Run for a loss.
  if (run && gain < 0) {
    if (real.Stuffs >= Draw(w, 5)) wt *= 10;
    if (real.Stuffs >= Draw(w, 10)) wt *= 10;
    if (real.Stuffs < Draw(w, 2) && real.SeasonYearCode > 154) wt *= 0.3;
  }
  // 14. Pass coverage.
  if (pass) {
    if (isCover) wt *= 2;
    if (play.CoverageType == "MAN") {
      if (isCover) {
        wt *= 2.5;
        if (gain < Draw(w, 20) + 5) wt *= 1.5;
        if (play.PassRoute == "OUT") wt *= 2;
      }
      if (gain > Draw(w, 15) + 10 && play.DoubleCoveredReceivers[1] == play.BallCarrier && s == 11) wt *= 3;
      if (play.PassAirYards > 20) wt *= 1.3;
    }
  }
  // 15. Run direction.
  if (run) wt *= 2.5 * DirectionFactor(w, s, call, index);
  // 16. Capped and whole.
  return CLng(std::min(wt, 1000000.0));
}

int DrawRunOrPassTackler(World& w, const LongCode& call, int index) {
  SlotWeights weights{};
  for (int s = 1; s <= 11; ++s) weights[s] = TacklerWeight(w, s, call, index);
  const int slot = DrawSlot(*w.program.Random, RunningTotals(weights), 32000, CapRule::ScaleAll);
  return DefenderIn(w, w.play.DefenseSide, w.play.DefensiveFormation, slot);
}

bool IsHurt(const Side& side, int c) {
  return PlayerOf(side, c).InjuryGames != 0 || UsageOf(side, c).OnlyPlayInEmergencies != 0;
}

// Step 4.1: one candidate search of a kick return's covering side C; 0 when refused. Sets the
// tackler at once when the coverage starter drawn survives the availability tests.
int KickCandidate(World& w, int C, long& searched) {
  PlayState& play = w.play;
  const Side& side = w.sides[C];
  const bool punt = play.PlayCategory == 3;
  const bool kickoff = play.PlayCategory == 5;
  int c = 0;
  int t = 0;
  for (;;) {
    if (++searched > kKickSearchLimit) return 0;
    c = static_cast<int>(Draw(w, 100));
    t = side.StCoveragePlayers[static_cast<int>(std::clamp<long>(Draw(w, 3), 1, 3))];
    if (Draw(w, 10) <= 8) c = t;
    if (IsHurt(side, c)) continue;
    if (punt && Draw(w, 2000) == 1) {
      c = w.sides[play.OffenseSide].LongSnapper;
      if (PlayerOf(side, c).InjuryGames != 0) continue;
    }
    break;
  }
  const PlayerRecord& rec = PlayerOf(side, c);
  if ((PlaysOutOf(w, C, c) != 0 && RestOverrideOf(side, c) == 0) || rec.InjuryStatus != 0 ||
      PresetInactiveOf(side, c) != 0 || rec.PlayerTeam == 0 || rec.PlayerTeam == 255)
    c = 0;
  if (c == t && t != 0) play.Tackler = t;
  const std::string off = rec.OffPosition.Get();
  const std::string st = rec.StPosition.Get();
  const std::string def = rec.DefPosition.Get();
  if (off == "QB") c = 0;
  if (st == "K" || st == "P" || st == "K-P") c = 0;
  if (kickoff && (off == "OL" || off == "C" || off == "G" || off == "T" || off == "G-T" || off == "C-G" || off == "C-T"))
    c = 0;
  if (Draw(w, 10) <= 9 && kickoff && (def == "DE" || def == "DT" || def == "DL")) c = 0;
  const int season = side.SideTeamHeader.SeasonYear;
  if (c != side.LongSnapper && season > 1960) {
    for (int s = 1; s <= 11; ++s) {
      if (Draw(w, 5) < 4 && c == side.DefenseLineups[1][s]) c = 0;
      if (Draw(w, 7) < 7 && c == side.OffenseLineups[1][s]) c = 0;
      if (Draw(w, 5) < 5 && !PlayerOf(side, c).OffPosition.IsBlank()) c = 0;
    }
  }
  if (season > 1940) {
    const StatLine& real = LineOf(side, 1, c);
    if (real.Tackles > 75 || real.Interceptions > 4 || real.Sacks > 5 || real.RushAttempts > 75 ||
        real.Receptions > 75 || real.PassAttempts > 25)
      c = 0;
  }
  return c;
}

// Step 4: cycles of the kick search until a tackler is named.
void DrawKickTackler(World& w, int C) {
  PlayState& play = w.play;
  const Side& side = w.sides[C];
  long searched = 0;
  while (play.Tackler == 0 && searched <= kKickSearchLimit) {
    int c = KickCandidate(w, C, searched);
    const long gainDraw = Draw(w, 3);
    const long keepDraw = Draw(w, 30000);
    if (BlitzingOf(w, c) == 1 && play.YardsGained > gainDraw && keepDraw < 30000) c = 0;
    if (c > 0) play.Tackler = c;
    const int l = DefenderIn(w, C, play.DefensiveFormation, static_cast<int>(Draw(w, 4)));
    if (Draw(w, 10000) == 1) play.Tackler = l;
    if (Draw(w, 1000) == 1 && side.SideTeamHeader.SeasonYear < 1951) play.Tackler = l;
    ++searched;
  }
}

// Step 5: a pre-set inactive or emergency-only tackler gives way to the slot-11 defender.
void FinalTacklerChecks(World& w, int V) {
  PlayState& play = w.play;
  Side& side = w.sides[V];
  if (PresetInactiveOf(side, play.Tackler) == 1) play.Tackler = side.DefenseLineups[1][11];
  const int deepMan = DefenderIn(w, V, play.DefensiveFormation, 11);
  if (PresetInactiveOf(side, play.Tackler) != 0) play.Tackler = deepMan;
  if (UsageOf(side, play.Tackler).OnlyPlayInEmergencies != 0) play.Tackler = deepMan;
  if (IsRosterIndex(play.Tackler)) side.StatLines[3][play.Tackler].Games = 1;
  play.TacklerName = SurnameOf(side, play.Tackler);
}

}  // namespace

int FindTackler(World& w, const LongCode& playCall) {
  PlayState& play = w.play;
  play.Tackler = 0;
  play.TackleAssist1 = play.TackleAssist2 = play.TackleAssist3 = play.TackleAssist4 = 0;
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide);
  const int index = play.CurrentFormationIndex;

  if (ShortCompletionShortcut(w)) return TackleByCoverDefender(w);
  if (DeepPassShortcut(w, playCall)) return TackleByCoverDefender(w);

  const bool runOrPass = play.PlayCategory == 1 || play.PlayCategory == 2;
  const bool kick = play.PlayCategory == 3 || play.PlayCategory == 4 || play.PlayCategory == 5;
  const int covering = play.PlayCategory == 3 ? play.OffenseSide : play.DefenseSide;
  if (runOrPass) play.Tackler = DrawRunOrPassTackler(w, playCall, index);
  else if (kick) DrawKickTackler(w, covering);
  FinalTacklerChecks(w, kick ? covering : play.DefenseSide);

  if (runOrPass) FindMissedTackler(w);
  if (w.game.SkipGameDisplay != "Y") {
    if (kick) play.TackleAssist1 = play.TackleAssist2 = play.TackleAssist3 = play.TackleAssist4 = kNoAssist;
    else if (runOrPass) FindTackleAssists(w);
  }
  return play.Tackler;
}

}  // namespace tf
