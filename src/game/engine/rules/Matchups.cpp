// The pre-play match-ups: every player on the field rated in the slot he occupies, and the
// line, secondary and blitz totals the play formulas read.

#include <algorithm>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

bool IsLinebackerPosition(ShortCode pos) { return IsOneOf(pos, "LB", "ILB", "OLB", "DE-LB"); }
// A slot's code or a player's (a view into his record).
bool IsLinePosition(ShortCode pos) { return IsOneOf(pos, "DL", "DE", "DT"); }
bool IsLinePosition(std::string_view pos) { return IsOneOf(pos, {"DL", "DE", "DT"}); }

// The defending player's own position code, read in place.
std::string_view DefCodeOf(const World& w, int side, int p) { return w.sides[side].Players[p].DefPosition.View(); }

bool Alternate(const World& w) { return w.league.LeagueRules.AlternateReality == 1; }

// Whether a defender of the defending side blitzes on this play.
bool Blitzes(const World& w, int p) { return IsPlayer(p) && w.play.Blitzing[p] == 1; }

// Whether an offensive player is split wide: a back in an "RB" slot or a tight end in a "TE"
// slot named by the wide flags.
bool SplitWide(const Arr<int, 1, 3>& flags, const Arr<int, 1, 3>& players, int p) {
  for (int k = 1; k <= 3; ++k)
    if (flags[k] == 1 && players[k] == p) return true;
  return false;
}

bool WideBack(const World& w, int p, ShortCode slotPos) {
  return slotPos == "RB" && SplitWide(w.play.RbWideFlags, w.play.RbWidePlayers, p);
}
bool WideTightEnd(const World& w, int p, ShortCode slotPos) {
  return slotPos == "TE" && SplitWide(w.play.TeWideFlags, w.play.TeWidePlayers, p);
}

bool HeldInToBlock(const World& w, int p) {
  for (int k = 1; k <= 5; ++k)
    if (w.play.ExtraBlockerFlags[k] == 1 && w.play.PassBlockCandidates[k] == p) return true;
  return false;
}

// Rates player p of the offence as if in `slot` of the called formation. The rating procedure
// writes the player's own position code into the scratch itself.
void RateBlocker(World& w, int p, int slot) {
  Scratch& s = w.scratch;
  s.LoopSide = w.play.OffenseSide;
  s.PlayerIndex = p;
  s.LineupNo = w.play.OffensiveFormation;
  s.LineupLoopIndex = slot;
  s.LineupSlot = slot;
  ComputeBlockerRatings(w);
}

// What a blocker's rating in a slot of the called formation gave. The skill slots are rated
// among the skill blockers and again among all eleven, and formation 1's man in a slot is
// often the called formation's too; the rating reads nothing the match-ups change, so the same
// player in the same slot rates the same, and each slot keeps its last rating.
struct BlockerRating {
  int Player = 0;
  long Run = 0;
  long Pass = 0;
  bool OutOfPosition = false;
};
using RatedSlots = Arr<BlockerRating, 1, 11>;

const BlockerRating& RateBlockerOnce(World& w, RatedSlots& rated, int p, int slot) {
  BlockerRating& r = rated[slot];
  if (r.Player != p) {
    RateBlocker(w, p, slot);
    const Scratch& s = w.scratch;
    r = {p, s.EffectiveRunRating, s.EffectivePassRating, s.SlotFits == "N"};
  }
  return r;
}

void RateDefender(World& w, int p, int slot) {
  Scratch& s = w.scratch;
  s.LoopSide = w.play.DefenseSide;
  s.PlayerIndex = p;
  s.LineupNo = w.play.DefensiveFormation;
  s.LineupLoopIndex = slot;
  s.LineupSlot = slot;
  if (Alternate(w)) s.UseAltRatings = 1;
  ComputeDefenderRatings(w);
  s.UseAltRatings = 0;
}

int PassBlockOf(const World& w, int side, int p) {
  const Side& sd = w.sides[side];
  return Alternate(w) ? sd.AlternateRealityFactors[p].AltPassBlock : sd.PlayerExtras[p].PassBlock;
}

double OutOfPosition(double value) { return Int(0.75 * value + 0.5); }

// Step 1: the formation indexes every position lookup uses.
void DeriveFormationIndexes(World& w) {
  PlayState& play = w.play;
  play.OffenseFormationIndex = MappedOffenseFormation(w, play.OffenseSide, play.OffensiveFormation);
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide, play.DefensiveFormation);
}

// Step 2: pass defence of the defensive backs who cover nobody.
void CountFreeDefensiveBacks(World& w) {
  PlayState& play = w.play;
  const int def = play.DefenseSide;
  const int first = LinemenOf(w, play.DefensiveFormation) + LinebackersOf(w, play.DefensiveFormation) + 1;
  long sum = 0;
  // The defenders covering the five receivers, the same for every back asked about.
  int coverOf[6] = {};
  for (int r = 1; r <= 5; ++r) {
    const int receiver = OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, r);
    if (IsPlayer(receiver)) coverOf[r] = play.CoveredBy[receiver];
  }
  for (int slot = std::max(first, 1); slot <= 11; ++slot) {
    if (!IsOneOf(DefenseSlotPosition(w, play.CurrentFormationIndex, slot), "CB", "S", "DB")) continue;
    const int d = DefensePlayer(w, def, play.DefensiveFormation, slot);
    if (!IsPlayer(d) || Blitzes(w, d)) continue;
    if (slot == play.FreeSafetyLineupSlot && play.RunSupportOn != 0) continue;
    bool covers = false;
    for (int r = 1; r <= 5; ++r)
      if (coverOf[r] == d) covers = true;
    if (covers) continue;
    const Side& side = w.sides[def];
    sum += Alternate(w) ? side.AlternateRealityFactors[d].AltPassDefense : side.PlayerExtras[d].PassDefense;
  }
  play.FreeDbPassDefense = static_cast<int>(std::clamp(sum, 0L, 12L));
}

// Step 3.
void SetDefenseEraFactor(World& w) {
  const int y = w.sides[w.play.DefenseSide].SideTeamHeader.SeasonYear;
  double f = 4.2;
  if (y <= 1959) f = 1.5;
  else if (y <= 1979) f = 1.5 + 0.1 * (y - 1959);
  w.play.DefenseEraFactor = f;
}

// Step 4.
void CountBlitzersByPosition(World& w) {
  PlayState& play = w.play;
  play.LinebackerBlitzers = 0;
  play.InsideLinebackerBlitzers = 0;
  play.OutsideLinebackerBlitzers = 0;
  play.SecondaryBlitzers = 0;
  if (play.BlitzerCount <= 0) return;
  play.FirstBlitzerSlot = LinemenOf(w, play.CurrentFormationIndex) + 1;
  for (int slot = std::max(play.FirstBlitzerSlot, 1); slot <= 11; ++slot) {
    if (!Blitzes(w, DefensePlayer(w, play.DefenseSide, play.DefensiveFormation, slot))) continue;
    const ShortCode pos = DefenseSlotPosition(w, play.CurrentFormationIndex, slot);
    if (!IsLinebackerPosition(pos)) {
      ++play.SecondaryBlitzers;
      continue;
    }
    ++play.LinebackerBlitzers;
    if (pos == "OLB" || pos == "DE-LB") ++play.OutsideLinebackerBlitzers;
    if (pos == "ILB" || pos == "LB") ++play.InsideLinebackerBlitzers;
  }
}

// Step 5.
void StartOffenseTotals(World& w) {
  PlayState& play = w.play;
  play.DoubleCoverageCount = 0;
  for (int k = 1; k <= 5; ++k)
    if (play.DoubleCoveredReceivers[k] > 0) ++play.DoubleCoverageCount;
  for (int slot = 1; slot <= 6; ++slot)
    if (OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, slot) == play.BallCarrier) play.BallCarrierSlot = slot;
  play.BaseSkillRunBlock = 0;
  play.BaseSkillPassBlock = 0;
  play.SkillRunBlock = 0;
  play.SkillPassBlock = 0;
  play.RunBlockTotal = 0;
  play.PassBlockTotal = 0;
  play.RunDefenseTotal = 0;
  play.PassCoverageTotal = 0;
  play.LinePassRushTotal = 0;
  play.PassRushTotal = 0;
  play.DefenseRatingTotal = 0;
  play.TargetDefenderPassRating = 0;
  play.BlitzPressure = 0;
}

// Step 6: blocking of the five skill slots, by formation 1's players and by the called ones.
void RateSkillBlocking(World& w, RatedSlots& rated) {
  PlayState& play = w.play;
  const int off = play.OffenseSide;
  for (int slot = 1; slot <= 5; ++slot) {
    const ShortCode slotPos = OffenseSlotPosition(w, play.OffenseFormationIndex, slot);
    const int base = OffensePlayer(w, off, 1, slot);
    if (IsPlayer(base)) {
      const BlockerRating& r = RateBlockerOnce(w, rated, base, slot);
      double run = static_cast<double>(r.Run);
      if (slotPos == "WR") run = std::min(run, 1.0);
      if (slotPos == "TE") run = std::max(run, 1.0);
      play.BaseSkillRunBlock += std::max(run, 0.0);
      const double pass = slotPos == "WR" ? 0.0 : static_cast<double>(r.Pass);
      play.BaseSkillPassBlock += std::max(pass, 0.0);
    }
    const int p = OffensePlayer(w, off, play.OffensiveFormation, slot);
    if (!IsPlayer(p)) continue;
    const BlockerRating& r = RateBlockerOnce(w, rated, p, slot);
    double run = static_cast<double>(r.Run);
    double pass = PassBlockOf(w, off, p);
    if (r.OutOfPosition) pass = OutOfPosition(pass);
    if (WideBack(w, p, slotPos)) {
      run = 0;
      pass = 0;
    } else if (WideTightEnd(w, p, slotPos)) {
      run = Int(run * 0.33);
      pass = Int(pass * 0.33);
    }
    play.SkillRunBlock += run;
    play.SkillPassBlock += pass;
  }
}

// Step 7: run and pass blocking of all eleven slots.
void RateAllBlocking(World& w, RatedSlots& rated) {
  PlayState& play = w.play;
  const int off = play.OffenseSide;
  const Side& side = w.sides[off];
  int lastPlayer = 0;
  int lastSlot = 0;
  bool lastRatedAgain = false;
  for (int slot = 1; slot <= 11; ++slot) {
    const int p = OffensePlayer(w, off, play.OffensiveFormation, slot);
    if (!IsPlayer(p)) continue;
    const ShortCode slotPos = OffenseSlotPosition(w, play.OffenseFormationIndex, slot);
    lastRatedAgain = rated[slot].Player == p;
    lastPlayer = p;
    lastSlot = slot;
    const BlockerRating& r = RateBlockerOnce(w, rated, p, slot);
    const bool outOfPosition = r.OutOfPosition;
    const bool carrier = p == play.BallCarrier;
    const bool wideBack = WideBack(w, p, slotPos);
    const bool wideEnd = WideTightEnd(w, p, slotPos);

    double run = Alternate(w) ? side.AlternateRealityFactors[p].AltRunBlock : r.Run;
    if (carrier || (slot == 6 && play.SpecialFormation != 7) || wideBack) run = 0;
    if (wideEnd) run = Int(run * 0.33);
    play.RunBlockTotal = CLng(play.RunBlockTotal + std::max(run, 0.0));

    double pass = PassBlockOf(w, off, p);
    if (slot <= 5) {
      if (outOfPosition) pass = OutOfPosition(pass);
      if (HeldInToBlock(w, p)) pass = 0;
    } else if (slot == 6) {
      // The quarterback protects only when he lines up as a runner (direct snap), as he
      // blocks for the run only then.
      if (play.SpecialFormation != 7) pass = 0;
    } else if (outOfPosition) {
      pass = OutOfPosition(pass) - (slot == 9 ? 1 : 0);
    }
    if (carrier || wideBack || wideEnd) pass = 0;
    play.PassBlockTotal = CLng(play.PassBlockTotal + std::max(pass, 0.0));
  }
  // The scratch is left as the last slot's rating leaves it.
  if (lastRatedAgain) RateBlocker(w, lastPlayer, lastSlot);
}

// Step 8.4: a blitzer's pressure and his share of the rush.
double BlitzRush(World& w, int d, ShortCode slotPos) {
  PlayState& play = w.play;
  const int def = play.DefenseSide;
  const Side& side = w.sides[def];
  const PlayerExtraRecord& x = side.PlayerExtras[d];
  const double passRush = x.PassRush;
  ++play.BlitzerCount;

  double a = (Alternate(w) ? side.AlternateRealityFactors[d].AltPassRush : x.PassRush) / 2.0;
  a = std::max(a, 3.0);
  double b = std::clamp(passRush * 3 + 20, 20.0, 40.0);
  const GamePlanRecord* plan = PlanOfSide(w, def);
  if (plan != nullptr && LinebackersOf(w, plan->BaseDefenseFormation) == 4) b *= 1.2;
  const PlayerRatingsRecord& r = side.PlayerRatings[d];
  const double blitzes = r.Blitzes[3];
  const double plays = r.TeamDefensivePlays[3];
  const double rate = plays > 0 ? 100 * blitzes / plays : 0;
  const bool overused = blitzes >= a && rate > b;

  double z = static_cast<double>(w.scratch.EffectivePassRush);
  if (z < 1 && passRush > 1) z = 1;
  play.BlitzPressure += overused ? 0.25 + 0.01 * passRush : 0.85 + 0.05 * passRush;
  double g = overused ? (z + 0.5) * 0.25 : (z + 2) * 3.2;
  if (IsGameSide(def) && w.play.PlaysOut[def][d] > 0) g = Int(g * 0.8);

  if (IsLinePosition(DefCodeOf(w, def, d))) {
    if (IsOneOf(slotPos, "LB", "OLB", "ILB")) g *= 0.75;
    if (IsOneOf(slotPos, "DB", "CB", "S")) g = 0.5 * static_cast<double>(w.scratch.EffectivePassRush);
  }
  if (slotPos == "CB") play.CornerBlitz = "Y";
  if (slotPos == "S") play.SafetyBlitz = "Y";
  if (IsOneOf(slotPos, "CB", "S", "DB")) g = g + 2.5 - play.ProtectingBacks;
  return g;
}

// Step 8: the defenders.
void RateDefenders(World& w) {
  PlayState& play = w.play;
  const int def = play.DefenseSide;
  play.SafetyBlitz = "N";
  play.CornerBlitz = "N";
  play.BlitzerCount = 0;
  const int linemen = LinemenOf(w, play.DefensiveFormation);
  const int linebackers = LinebackersOf(w, play.DefensiveFormation);
  const int carrierCover = IsPlayer(play.BallCarrier) ? play.CoveredBy[play.BallCarrier] : 0;
  for (int slot = 1; slot <= 11; ++slot) {
    const int d = DefensePlayer(w, def, play.DefensiveFormation, slot);
    if (!IsPlayer(d)) continue;
    const ShortCode slotPos = DefenseSlotPosition(w, play.CurrentFormationIndex, slot);
    const bool lineSlot = IsLinePosition(slotPos);
    const bool blitzes = Blitzes(w, d);
    RateDefender(w, d, slot);
    const Scratch& s = w.scratch;
    play.RunDefenseTotal += s.EffectiveRunRating;

    const double energy = IsGameSide(def) ? play.Energy[def][d] : 100;
    if (slot > linemen && energy < 79.5) {
      play.PassCoverageTotal = CLng(play.PassCoverageTotal - 0.2);
      play.PassCoverageTotal = CLng(play.PassCoverageTotal - (79.5 - energy) * 0.01);
    }

    double f = 0;
    if (!lineSlot) {
      f = static_cast<double>(s.EffectivePassRating);
      if ((slot == play.FreeSafetyLineupSlot && play.RunSupportOn == 1) || slot < linemen) f = 0;
      if (IsOneOf(slotPos, "LB", "OLB", "ILB")) f *= 1.5;
      if (IsOneOf(slotPos, "S", "DB") && slot > linemen + linebackers + 2) f *= 1.2;
      if (DefCodeOf(w, def, d).empty()) f = -1;
    }
    if (!blitzes) play.PassCoverageTotal = CLng(play.PassCoverageTotal + f);

    double g = 0;
    if (lineSlot) {
      g = static_cast<double>(s.EffectivePassRush);
      if (play.LinePlay != "NORMAL") g = Int(g * 0.6);
    } else if (blitzes) {
      g = BlitzRush(w, d, slotPos);
    }

    if (lineSlot) play.LinePassRushTotal = CLng(play.LinePassRushTotal + g);
    play.PassRushTotal += Int(g + 0.5);
    play.DefenseRatingTotal += w.scratch.EffectiveRating;
    if (carrierCover != 0 && carrierCover == d) play.TargetDefenderPassRating = w.scratch.EffectivePassRating;
  }
}

}  // namespace

// Step 9: era averages over the defending team's players.
void AverageDefenseEra(World& w) {
  PlayState& play = w.play;
  const int def = OtherSide(play.OffenseSide);
  if (!IsSide(def)) return;
  const Side& side = w.sides[def];
  const EraTables& era = w.era;
  double sums[9] = {};
  long count = 0;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (side.Players[p].PlayerTeam != side.SideTeamNumber) continue;
    ++count;
    const int year = side.StatLines[1][p].SeasonYearCode + 1850;
    int row = side.Players[p].LeagueCode;
    if (row < 1 || row > 2) row = 1;
    // A season outside the era tables contributes nothing, as an entry never filled.
    if (year < 1900 || year > 2100) continue;
    sums[0] += era.EraRushingAverage[row][year];
    sums[1] += era.EraCompletionPct[row][year];
    sums[2] += era.EraYardsPerCompletion[row][year];
    sums[3] += era.EraInterceptionPct[row][year];
    sums[4] += era.EraSacksPer100[row][year];
    sums[5] += era.EraPuntAverage[row][year];
    sums[6] += era.EraPuntReturnAverage[row][year];
    sums[7] += era.EraKickReturnAverage[row][year];
    sums[8] += era.EraFieldGoalPct[row][year];
  }
  const double n = std::max(count, 1L);
  play.DefenseEraRushAverage = sums[0] / n;
  play.DefenseEraCompletionPct = sums[1] / n;
  play.DefenseEraYardsPerCompletion = sums[2] / n;
  play.DefenseEraInterceptionPct = sums[3] / n;
  play.DefenseEraSacksPer100 = sums[4] / n;
  play.DefenseEraPuntAverage = sums[5] / n;
  play.DefenseEraPuntReturnAverage = sums[6] / n;
  play.DefenseEraKickReturnAverage = sums[7] / n;
  play.DefenseEraFieldGoalPct = sums[8] / n;
}

namespace {

// Step 10.
void AdjustCoverageForCall(World& w) {
  PlayState& play = w.play;
  const LongCode& call = w.game.DefensiveCall;
  if (call == "GOALLINE") play.CoverageDepth = play.CoverageType == "ZONE" ? "SHORT" : "TIGHT";
  if (call == "PREVENT") {
    play.CoverageDepth = "DEEP";
    play.CoverageType = "ZONE";
  }
}

// Step 11.
void SetPassSetup(World& w) {
  PlayState& play = w.play;
  const LongCode& call = play.OffensivePlayCall;
  play.PassDepthClass = call == "SCREEN" ? 2 : call == "SHORT" ? 3 : call == "LONG" ? 7 : call == "BOMB" ? 8 : 5;
  play.BackCount = RunningBacksOf(w, play.OffensiveFormation);
  if (play.BackCount > 0) {
    play.FirstBack = OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, 1);
    play.LastBack = OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, play.BackCount);
  } else {
    play.FirstBack = 0;
    play.LastBack = 0;
  }
  play.PassAirYards = CLng(play.PassAirYardsExact + 1 - Draw(w, 3));
}

// Step 12.
void SetCoverageShares(World& w) {
  PlayState& play = w.play;
  if (play.DefensiveFormation == 0) play.DefensiveFormation = 1;
  const double db = DefensiveBacksOf(w, play.DefensiveFormation);
  const double lb = LinebackersOf(w, play.DefensiveFormation);
  play.CoverShareLeft = (db + lb - play.BlitzerCount + 1) / (db + lb + 1);
  play.SecondaryShareLeft = (db - play.SecondaryBlitzers + 1) / (db + 1);
}

}  // namespace

void ComputePrePlayMatchups(World& w) {
  PlayState& play = w.play;
  DeriveFormationIndexes(w);
  const bool offense = IsSide(play.OffenseSide);
  const bool defense = IsSide(play.DefenseSide);
  if (defense) {
    CountFreeDefensiveBacks(w);
    SetDefenseEraFactor(w);
    CountBlitzersByPosition(w);
  }
  if (offense) {
    StartOffenseTotals(w);
    RatedSlots rated;
    RateSkillBlocking(w, rated);
    RateAllBlocking(w, rated);
    if (defense) {
      RateDefenders(w);
      AverageDefenseEra(w);
      AdjustCoverageForCall(w);
      SetPassSetup(w);
      SetCoverageShares(w);
    }
    w.scratch.LoopSide = play.OffenseSide;
  }
}

}  // namespace tf
