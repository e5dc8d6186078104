// The penalty engine: candidate offenders, the family of the foul, the offender charged and
// the play log's penalty line; the pre-snap, kick-out-of-bounds, return and kickoff families.

#include <algorithm>
#include <cstdlib>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/PenaltyFamilies.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// A roster redraw that no qualifying player can end is given up after this many draws.
constexpr int kRedrawLimit = 1000;

// Relative draw weight of a rating: a "-" player at 150 starts three times as likely to be picked
// as a "+" player at 50. Any other text, an empty one too, counts as 100.
int Weight(const std::string& rating) { return rating == "+" ? 50 : rating == "-" ? 150 : 100; }

std::string RatingOf(const World& w, int side, int p) { return w.sides[side].Players[p].PenaltyRating.Get(); }

// The stat line keeps the season as an offset from 1850, so a code of 162 is 2012, the year the
// weights below compare against.
int RealSeason(const World& w, int side, int p) { return w.sides[side].StatLines[1][p].SeasonYearCode + 1850; }

// The weighted draw: the player of the lowest slot whose running sum exceeds the draw, or
// the group's default slot. `total` is drawn as given.
int WeightedSlot(World& w, const Arr<double, 1, 11>& weight, int first, int last, double total, int fallback) {
  const long r = Draw(w, CLng(total));
  double sum = 0;
  for (int s = first; s <= last; ++s) {
    sum += weight[s];
    // The comparison is strict: with weights 100, 50 and 150 a draw of 100 passes over the first
    // slot and takes the second, whose sum is 150. A slot of weight 0 leaves the sum where it was,
    // so a draw of 0 or more can't stop on it.
    if (sum > r) return s;
  }
  // Reached when the draw is not below the group's full sum, or when the group is empty because
  // `last` is less than `first`.
  return fallback;
}

// Categories 1 and 2 are plays from scrimmage and everything above 2 is a kick; below, 3 selects
// the punt handling, 5 the kickoff and 6 the extra point offender.
bool KickingPlay(const World& w) { return w.play.PlayCategory > 2; }
bool RunOrPass(const World& w) { return w.play.PlayCategory == 1 || w.play.PlayCategory == 2; }

// The formations whose tables give the groups' slot positions and counts: a flex formation's
// base formation, while the players stand in the lineup of the called number.
int OffenseIndex(const World& w) { return MappedOffenseFormation(w, w.play.OffenseSide, w.play.OffensiveFormation); }
int DefenseIndex(const World& w, int formation) { return MappedDefenseFormation(w, w.play.DefenseSide, formation); }

// Step 2 and 3: the offensive line candidate.
void ChooseLineCandidate(World& w) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  const bool preSnap = pen.PenaltyPhase == "OFFPRE";
  const int index = OffenseIndex(w);
  Arr<double, 1, 11> weight{};
  double total = 0;
  for (int slot = 1; slot <= 11; ++slot) {
    const int p = OffensePlayer(w, off, play.OffensiveFormation, slot);
    // An empty slot keeps the 0 it was initialized with and adds nothing to `total`, so the draw
    // passes it by.
    if (!IsPlayer(p)) continue;
    const Side& side = w.sides[off];
    const int runBlock = side.PlayerExtras[p].RunBlock;
    double x = Weight(RatingOf(w, off, p));
    // Seasons before 2012 let blocking shift the odds: RunBlock 0 adds 30, 4 adds 10, 6 changes
    // nothing, and higher values subtract.
    if (RealSeason(w, off, p) < 2012) x += 30 - 5 * runBlock;
    // A man with no offensive position and no blocking value is lined up out of place, which makes
    // him far more likely to be the offender.
    if (OffPositionOf(w, off, p).empty() && runBlock == 0) x += 150;
    // On a run or pass, slots 7 to 11 are matched with a defender in front of them; slot 9 meets
    // defensive slot 2 or 3 by a draw.
    if (RunOrPass(w) && slot >= 7) {
      int defSlot = 0;
      switch (slot) {
        case 7: defSlot = 4; break;
        case 8: defSlot = 2; break;
        case 9: defSlot = 1 + static_cast<int>(Draw(w, 2)); break;
        case 10: defSlot = 3; break;
        default: defSlot = 1; break;
      }
      const int d = DefensePlayer(w, def, play.DefensiveFormation, defSlot);
      // Drawn before the defender is checked, so the number of draws doesn't depend on whether his
      // slot is filled.
      const long beat = Draw(w, 5);
      if (IsPlayer(d)) {
        const PlayerExtraRecord& dx = w.sides[def].PlayerExtras[d];
        // The blocker is beaten when his draw plus RunBlock falls short of the defender's two
        // values: 3 + 2 against 4 + 2 is 5 against 6, and adds 10.
        if (beat + runBlock < dx.RunDefense + dx.PassRush) x += 10;
      }
    }
    if (slot == 7 || slot == 11) {
      x *= 1.1;
      // Before the snap the factor applies a second time, so the two end slots of the line weigh
      // 1.21 times as much, while slot 9 below drops to 0.7 * 0.6 = 0.42.
      if (preSnap) x *= 1.1;
    }
    if (slot == 9) {
      x *= 0.7;
      if (preSnap) x *= 0.6;
    }
    // Slots 1 to 6 are outside this draw, except a tight end on a category 1 play, who counts as a
    // blocker.
    if (slot <= 6 && !(OffenseSlotPosition(w, index, slot) == "TE" && play.PlayCategory == 1)) x = 0;
    // The adjustments above can push a weight to zero or below. The floor of 1 keeps every filled
    // line slot in the draw and stops a negative weight from lowering the running sum.
    if (slot >= 7) x = std::max(x + 10, 1.0);
    const double replayGames = side.StatLines[2][p].Games;
    const double penalties = side.PassingSplits[2][p].Penalties;
    // A player already averaging more than 1.2 penalties is halved: 6 in 4 games is 1.5. The games
    // test comes first and also keeps the division away from zero.
    if (replayGames > 2 && penalties / replayGames > 1.2) x /= 2;
    const long seasoned = 5 + Draw(w, 5);
    // The opposite correction: a player with no penalty yet, after a drawn threshold of more than
    // five games, becomes half again as likely.
    if (replayGames >= seasoned && penalties == 0) x *= 1.5;
    weight[slot] = x;
    total += x;
  }
  int slot = WeightedSlot(w, weight, 1, 11, total, 7);
  // On kicks the slot 9 result passes to slot 7, after the draw, so slot 9's weight goes to slot 7
  // and isn't spread over the line.
  if (KickingPlay(w) && slot == 9) slot = 7;
  pen.LineOffender = OffensePlayer(w, off, play.OffensiveFormation, slot);
  pen.LineOffenderName = Surname(w, off, pen.LineOffender);
}

// Step 4: on a kickoff, a reserve of the receiving team.
void ChooseKickoffLineCandidate(World& w) {
  PenaltyState& pen = w.penalty;
  const int off = w.play.OffenseSide;
  const Side& side = w.sides[off];
  // ChooseLineCandidate must have run before this: when no draw finds a suitable reserve, the
  // candidate it stored stays in place.
  for (int attempt = 0; attempt < kRedrawLimit; ++attempt) {
    const int p = static_cast<int>(Draw(w, 100));
    // The team test stands first so that the roster arrays are not read for a number that isn't on
    // this side.
    const bool available = OnSideTeam(w, off, p) && side.Players[p].InjuryStatus != 99 && side.PresetInactive[p] == 0 &&
                           side.Players[p].InjuryGames == 0 && w.play.PlaysOut[off][p] == 0;
    if (!available) continue;
    const int runBlock = side.PlayerExtras[p].RunBlock;
    bool take = false;
    if (IsOneOf(OffPositionOf(w, off, p), "G", "T", "C", "C-G", "C-T", "G-T", "OL")) {
      const long a = Draw(w, 3);
      const long b = Draw(w, 2);
      const long c = Draw(w, 1000);
      // RunBlock up to 4 is taken at once. A 5 needs `a` at 1 and `b` at 2, since 5 <= 3 + 2; a
      // better blocker gets in through the one-in-a-thousand draw.
      take = runBlock <= 4 || (a == 1 && runBlock <= 3 + b) || c == 1;
    }
    // Also reached by an offensive lineman who was refused above; he can still qualify through a
    // defensive position he is listed at.
    if (!take) {
      const long a = Draw(w, 3);
      const long b = Draw(w, 2);
      take = a == 1 && IsOneOf(DefPositionOf(w, off, p), "DE", "DT", "DL", "LB", "OLB", "ILB") &&
             side.PlayerExtras[p].TotalDefense <= 2 + b;
    }
    if (take) {
      pen.LineOffender = p;
      pen.LineOffenderName = Surname(w, off, p);
      return;
    }
  }
}

// Step 5.
void NameQuarterback(World& w) {
  const PlayState& play = w.play;
  // Slot 6 holds the quarterback unless a special formation moves him: 5 and 7 put him in slot 1,
  // and 6 puts him right behind the running backs, so slot 3 when there are two.
  int slot = 6;
  if (play.SpecialFormation == 5 || play.SpecialFormation == 7) slot = 1;
  if (play.SpecialFormation == 6) slot = RunningBacksOf(w, OffenseIndex(w)) + 1;
  w.narration.QuarterbackName = Surname(w, play.OffenseSide, OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, slot));
}

struct DefenceGroup {
  int First;
  int Last;
};

// Steps 6 to 8.
void ChooseDefensiveCandidates(World& w) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const int def = play.DefenseSide;
  const int f = play.DefensiveFormation;
  const int index = DefenseIndex(w, f);
  // Defensive slots are numbered by group: linemen first, then linebackers, then backs up to 11.
  // With 4 linemen and 3 linebackers the groups are 1 to 4, 5 to 7 and 8 to 11, and the three
  // loops below depend on that order.
  const int linemen = LinemenOf(w, index);
  const int linebackers = LinebackersOf(w, index);
  const Side& side = w.sides[def];
  auto player = [&](int slot) { return DefensePlayer(w, def, f, slot); };

  Arr<double, 1, 11> weight{};
  double total = 0;
  for (int s = 1; s <= linemen; ++s) {
    const int p = player(s);
    if (!IsPlayer(p)) continue;
    double x = Weight(RatingOf(w, def, p));
    // Good defenders foul less and eager pass rushers more: TotalDefense 4 with PassRush 2 gives
    // 60 - 40 + 5, so 25 is added.
    if (RealSeason(w, def, p) < 2012)
      x += 60 - 10 * side.PlayerExtras[p].TotalDefense + 10 * (side.PlayerExtras[p].PassRush - 1.5);
    weight[s] = x;
    total += x;
  }
  // The added 1 gives an empty front something to draw from. A draw that no running sum exceeds
  // goes to slot 11, so the front's candidate is not certain to be a lineman.
  pen.FrontOffender = player(WeightedSlot(w, weight, 1, linemen, 1 + total, 11));

  weight.Clear();
  total = 0;
  for (int s = linemen + 1; s <= linemen + linebackers; ++s) {
    const int p = player(s);
    if (!IsPlayer(p)) continue;
    double x = Weight(RatingOf(w, def, p));
    if (pen.PenaltyPhase == "OFFPRE") x = play.Blitzing[p] == 1 ? x + 10 * side.PlayerExtras[p].PassRush : 0;
    weight[s] = x;
    total += x;
  }
  // The fallback is the last linebacker's slot; the floor of 1 keeps it a valid slot number when
  // the formation counts no linemen and no linebackers.
  pen.LinebackerOffender = player(WeightedSlot(w, weight, linemen + 1, linemen + linebackers, 1 + total,
                                               std::max(linemen + linebackers, 1)));

  weight.Clear();
  total = 0;
  for (int s = linemen + linebackers + 1; s <= 11; ++s) {
    const int p = player(s);
    if (!IsPlayer(p)) continue;
    double x = Weight(RatingOf(w, def, p));
    if (RealSeason(w, def, p) < 2012) x += 60 - 10 * side.PlayerExtras[p].TotalDefense;
    // Tripled after the defence adjustment, so that scales too: a neutral rating with TotalDefense
    // 5 is 100 + 60 - 50 = 110, and a cornerback ends at 330.
    if (DefenseSlotPosition(w, index, s) == "CB") x *= 3;
    weight[s] = x;
    total += x;
  }
  pen.SecondaryOffender = player(WeightedSlot(w, weight, linemen + linebackers + 1, 11, total, 11));
}

// Step 9.
void ChooseCoverCandidate(World& w) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const int def = play.DefenseSide;
  // Starts from the man covering the ball carrier; with no valid carrier the array is not read and
  // 0 leads to the linebacker below.
  int d = IsPlayer(play.BallCarrier) ? play.CoveredBy[play.BallCarrier] : 0;
  // A covering man who blitzes is not in coverage, so the foul moves to slot 11, or to slot 10
  // when 11 blitzes and 10 does not. If both blitz, slot 11 keeps it.
  if (IsPlayer(d) && play.Blitzing[d] == 1) {
    const int s11 = DefensePlayer(w, def, play.DefensiveFormation, 11);
    const int s10 = DefensePlayer(w, def, play.DefensiveFormation, 10);
    d = s11;
    if (IsPlayer(s11) && play.Blitzing[s11] == 1 && IsPlayer(s10) && play.Blitzing[s10] != 1) d = s10;
  }
  // Reads the linebacker candidate, so ChooseDefensiveCandidates has to run first.
  if (!IsPlayer(d)) d = pen.LinebackerOffender;
  pen.CoverDefender = d;
}

// Step 10.
void ChooseReceiverCandidate(World& w) {
  PlayState& play = w.play;
  PenaltyState& pen = w.penalty;
  const int off = play.OffenseSide;
  const int index = OffenseIndex(w);
  Arr<double, 1, 11> weight{};
  double total = 0;
  for (int s = 1; s <= 5; ++s) {
    const int p = OffensePlayer(w, off, play.OffensiveFormation, s);
    if (!IsPlayer(p)) continue;
    double x = Weight(RatingOf(w, off, p));
    const ShortCode pos = OffenseSlotPosition(w, index, s);
    if (pos == "RB") x *= 0.5;
    if (pos == "TE") x *= 1.2;
    if (pos == "WR") x *= 1.5;
    // With a neutral rating a wide receiver weighs 151, a tight end 121 and a running back 51. The
    // 1 is added after the factors, so it is not scaled by them.
    weight[s] = x + 1;
    total += x + 1;
  }
  pen.ReceiverOffender = OffensePlayer(w, off, play.OffensiveFormation, WeightedSlot(w, weight, 1, 5, total, 5));
  pen.ReceiverOffenderName = Surname(w, off, pen.ReceiverOffender);
}

// Step 11: on a punt, the return team's candidates from a random formation.
void ChoosePuntCandidates(World& w) {
  PenaltyState& pen = w.penalty;
  const int def = w.play.DefenseSide;
  // Ratings play no part here: the formation and the slot within each group are plain draws. With
  // 4 linemen and 3 linebackers, a draw of 2 for the backs gives slot 4 + 3 + 2 = 9.
  const int f = static_cast<int>(Draw(w, 15));
  const int index = DefenseIndex(w, f);
  const int linemen = LinemenOf(w, index);
  const int linebackers = LinebackersOf(w, index);
  const int backs = DefensiveBacksOf(w, index);
  pen.FrontOffender = DefensePlayer(w, def, f, static_cast<int>(Draw(w, linemen)));
  pen.LinebackerOffender = DefensePlayer(w, def, f, linemen + static_cast<int>(Draw(w, linebackers)));
  pen.SecondaryOffender = DefensePlayer(w, def, f, linemen + linebackers + static_cast<int>(Draw(w, backs)));
}

void NameDefensiveCandidates(World& w) {
  PenaltyState& pen = w.penalty;
  const int def = w.play.DefenseSide;
  pen.FrontOffenderName = Surname(w, def, pen.FrontOffender);
  pen.LinebackerOffenderName = Surname(w, def, pen.LinebackerOffender);
  pen.SecondaryOffenderName = Surname(w, def, pen.SecondaryOffender);
  pen.CoverDefenderName = Surname(w, def, pen.CoverDefender);
}

// Step 12.
void NameTackler(World& w) {
  PenaltyState& pen = w.penalty;
  const PlayState& play = w.play;
  if (IsPlayer(play.Tackler)) {
    pen.TacklerPenaltyName = Surname(w, play.DefenseSide, play.Tackler);
    return;
  }
  // With no tackler recorded, the length of the gain decides who would have made the stop: a short
  // one the front, 10 yards or more the secondary, and a gain of 7 the linebacker.
  if (play.YardsGained < Draw(w, 5)) pen.TacklerPenaltyName = pen.FrontOffenderName;
  else if (play.YardsGained > 9) pen.TacklerPenaltyName = pen.SecondaryOffenderName;
  else pen.TacklerPenaltyName = pen.LinebackerOffenderName;
}

void ChooseCandidates(World& w) {
  PenaltyState& pen = w.penalty;
  ChooseLineCandidate(w);
  if (w.play.PlayCategory == 5) ChooseKickoffLineCandidate(w);
  NameQuarterback(w);
  ChooseDefensiveCandidates(w);
  ChooseCoverCandidate(w);
  ChooseReceiverCandidate(w);
  if (w.play.PlayCategory == 3) ChoosePuntCandidates(w);
  // The names are looked up once the punt candidates have replaced the earlier ones, and
  // NameTackler copies from them, so these two calls stay last and in this order.
  NameDefensiveCandidates(w);
  NameTackler(w);
  // Offsetting fouls blank the names alone; the candidates' player numbers stay set, and a family
  // can still charge by number.
  if (pen.OffsettingPenalties == "Y") {
    pen.LineOffenderName.clear();
    pen.ReceiverOffenderName.clear();
    pen.FrontOffenderName.clear();
    pen.LinebackerOffenderName.clear();
    pen.SecondaryOffenderName.clear();
    pen.CoverDefenderName.clear();
    pen.TacklerPenaltyName.clear();
    w.narration.QuarterbackName.clear();
  }
  pen.PenaltyPlayerName = "Team";
  if (w.play.PlayCategory == 6) {
    pen.ExtraPointOffender = DefensePlayer(w, w.play.DefenseSide, 1, static_cast<int>(Draw(w, 7)));
    pen.ExtraPointOffenderName = Surname(w, w.play.DefenseSide, pen.ExtraPointOffender);
  }
}

// Steps 14: which family runs, and for whom.
void RunFamily(World& w) {
  PenaltyState& pen = w.penalty;
  const int off = w.play.OffenseSide;
  const int def = w.play.DefenseSide;
  const ShortCode phase = pen.PenaltyPhase;
  // The text holds the bare phase until a family calls NamePenalty, which puts the foul in its
  // place.
  pen.PenaltyCallText = phase.Text();
  auto sides = [&](int chooser, int penalized) {
    pen.PenaltyChooserSide = chooser;
    pen.PenalizedSide = penalized;
  };
  if (phase == "OFF") {
    sides(def, off);
    OffensivePenalty(w);
  } else if (phase == "DEFPRE") {
    sides(off, def);
    PreSnapDefensePenalty(w);
  } else if (phase == "OFFPRE") {
    sides(def, off);
    PreSnapOffensePenalty(w);
  } else if (phase == "KICKOB") {
    sides(off, def);
    KickOutOfBoundsPenalty(w);
  } else if (phase == "CLIP") {
    // The return team is the one penalized, and it sits on different sides: the defense on a punt,
    // the offense on a kickoff.
    if (w.play.PlayCategory == 3) sides(off, def);
    else sides(def, off);
    ReturnPenalty(w);
  } else if (phase == "KICK") {
    // No sides are set here because KickoffPenalty draws which team fouled and sets both itself.
    KickoffPenalty(w);
  } else {
    // Takes "DEF" and any phase not matched above.
    sides(off, def);
    DefensivePenalty(w);
  }
}

// Step 16: the offender's penalty and its yards in his splits.
void ChargeOffender(World& w) {
  PenaltyState& pen = w.penalty;
  const int p = pen.PenalizedPlayer;
  const int side = pen.PenalizedSide;
  // A team foul leaves PenalizedPlayer at 0 and so ends here without touching anyone's splits.
  if (!IsPlayer(p) || !IsGameSide(side)) return;
  // One of three things is enough to charge the player: penalty yards on the kick, a penalty
  // carried to the kickoff, or one enforced on this play. A declined foul with none of them costs
  // him nothing.
  if (pen.KickPenaltyYards == 0 && pen.PenaltyToKickoff != 1 && pen.PenaltyOnPlay != "Y") return;
  Side& s = w.sides[side];
  for (int line = 2; line <= 3; ++line) {
    s.PassingSplits[line][p].Penalties += 1;
    s.PassingSplits[line][p].PenaltyYardage += std::abs(pen.PenaltyYards);
  }
  // Set to 1 and not incremented, so a second penalty doesn't count another game.
  s.StatLines[3][p].Games = 1;
}

// Steps 17 to 19.
void RecordEnforced(World& w) {
  PenaltyState& pen = w.penalty;
  GameState& g = w.game;
  const bool enforced = pen.PenaltyOnPlay == "Y";
  if (enforced && RunOrPass(w)) {
    // The side that chooses is the side that was fouled, so an offense with the choice means a
    // foul by the defense.
    if (pen.PenaltyChooserSide == w.play.OffenseSide) pen.DefenseFoulTally += 1;
    else pen.OffenseFoulTally += 1;
    // These compare the exact foul text given to NamePenalty; rewording a foul in its family
    // without changing it here stops the tally.
    if (pen.PenaltyCallText == "Holding-Offense") pen.HoldingTally += 1;
    if (pen.PenaltyCallText == "False Start-Offense") pen.FalseStartTally += 1;
  } else if (enforced) {
    pen.KickFoulTally += 1;
  }
  // The screen shows the decision, a declined penalty's too.
  if (g.SkipGameDisplay != "Y") w.services.View->RefreshGameScreen(w);
  if (!enforced) return;
  // Without a valid record number there is no log entry to write, and the index would fall outside
  // PlayLog.
  if (g.FilmRecordCount < 1 || g.FilmRecordCount > decltype(g.PlayLog)::Last) return;
  PlayLogRecord& log = g.PlayLog[g.FilmRecordCount];
  const int line = std::min(w.narration.PbpLineCount + 1, 20);
  g.LogFlagLine[g.FilmRecordCount] = line;
  const long yards = std::abs(pen.PenaltyYards);
  log.LogLines[line] = yards == 0 ? pen.PenaltyName : pen.PenaltyName + Str(yards);
  log.LogQuarter = w.play.Quarter;
  log.LogScore[1] = g.Score[1];
  log.LogScore[2] = g.Score[2];
}

}  // namespace

namespace rules {

// Call ChargePlayer or ChargeTeam first, because the offender's name is copied in here. A false
// start by the team reads "False Start-Offense-Team".
void NamePenalty(World& w, const std::string& foul) {
  PenaltyState& pen = w.penalty;
  pen.PenaltyCallText = foul;
  pen.PenaltyName = foul + "-" + pen.PenaltyPlayerName;
}

// A number that is no player turns into a team foul, so callers may pass an empty candidate slot.
void ChargePlayer(World& w, int side, int p) {
  PenaltyState& pen = w.penalty;
  pen.PenalizedPlayer = IsPlayer(p) ? p : 0;
  pen.PenaltyPlayerName = IsPlayer(p) ? Surname(w, side, p) : "Team";
}

void ChargeTeam(World& w) {
  w.penalty.PenalizedPlayer = 0;
  w.penalty.PenaltyPlayerName = "Team";
}

// Not the opposite of Declined: an empty or unknown answer fails both tests, which is how
// KickoffPenalty tells that nobody has decided.
bool Accepted(const std::string& decision) { return decision == "A" || decision == "a" || decision == "1"; }
bool Declined(const std::string& decision) { return decision == "D" || decision == "d" || decision == "2"; }

void CountPenalty(World& w, int side, long yards) {
  if (!IsGameSide(side)) return;
  w.sides[side].PenaltiesToday += 1;
  // Kick and return fouls can carry negative yards to show direction, so a -5 still adds 5 to the
  // side's total.
  w.sides[side].PenaltyYardsToday += std::abs(yards);
}

}  // namespace rules

// Resets the enforcement flags and nothing else; the decision, the foul's name, its yards and the
// offender keep their values.
void ClearPenaltyEnforcement(World& w) {
  PenaltyState& pen = w.penalty;
  pen.PenaltyDeclineAdvised = "N";
  pen.PenaltyOnPlay = "N";
  pen.PenaltyAddedToPlay = "N";
  pen.PenaltyLossOfDown = "N";
  pen.PenaltyAutoFirstDown = "N";
  pen.PenaltyMustAccept = "N";
  pen.StatsPending = "Y";
}

void ShowRefereeDialog(World& w) {
  const bool human = w.sides[1].SideCoachType == "H" || w.sides[2].SideCoachType == "H";
  // With the display skipped and no human coach the decision stays as the caller left it, so a
  // family that needs an answer must set one itself.
  if (w.game.SkipGameDisplay == "Y" && !human) return;
  GameScreenState& screen = w.screen;
  GameView& view = *w.services.View;
  // Each window that is open is hidden and its flag cleared together, so the referee window does
  // not compete with it and the flags match the screen.
  if (screen.ReportViewerOpen == 1) {
    view.HideWindow(w, EngineWindow::ReportViewer);
    screen.ReportViewerOpen = 0;
  }
  if (screen.QuickSubWindowOpen == 1) {
    view.HideWindow(w, EngineWindow::QuickSubstitution);
    screen.QuickSubWindowOpen = 0;
  }
  if (screen.SetupDialogOpen == 1) {
    view.HideWindow(w, EngineWindow::GameSetup);
    screen.SetupDialogOpen = 0;
  }
  if (screen.RosterWindowOpen == 1) {
    view.HideWindow(w, EngineWindow::Roster);
    screen.RosterWindowOpen = 0;
  }
  if (w.game.GameInProgress == "Y") view.ShowWindow(w, EngineWindow::Referee);
}

void CheckPenalties(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  pen.PenaltyDecision.clear();
  play.NoHuddle = "N";
  pen.PenaltyLossOfDown = "N";
  pen.PenaltyAutoFirstDown = "N";
  pen.PenaltyAddedToPlay = "N";
  pen.PenaltyMustAccept = "N";
  pen.PenaltyDeclineAdvised = "N";
  pen.PenaltyOnPlay = "N";
  pen.PenaltyName.clear();
  // An offender left from an earlier play would be charged again by ChargeOffender if the family
  // here names nobody.
  pen.PenalizedPlayer = 0;
  play.OffenseTempo = 0;
  pen.PenaltySafety = 0;
  pen.KickPenaltyYards = 0;
  pen.PenaltyYards = 10;
  // Checked after the resets, so a play without valid sides still leaves no penalty standing.
  if (!IsGameSide(play.OffenseSide) || !IsGameSide(play.DefenseSide)) return;
  ChooseCandidates(w);
  RunFamily(w);
  play.OffenseTempo = 0;
  if (pen.PenaltyOnPlay == "Y") play.TouchdownFlag = "N";
  // Reads the side, player and yards that the family has just set, so it has to follow RunFamily.
  ChargeOffender(w);
  RecordEnforced(w);
}

// --- Pre-snap, kick-out-of-bounds, return and kickoff families ------------------------------

void PreSnapOffensePenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  GameState& g = w.game;
  const int off = play.OffenseSide;
  // Accepted in advance, so the yards are marched off below even when no dialog is shown.
  pen.PenaltyDecision = "A";
  pen.PenaltyMustAccept = "Y";
  pen.PenaltyOnPlay = "Y";
  const long who = Draw(w, 100);
  if (who <= 4) ChargePlayer(w, off, OffensePlayer(w, off, play.OffensiveFormation, 6));
  else if (who <= 35) ChargePlayer(w, off, pen.ReceiverOffender);
  else ChargePlayer(w, off, pen.LineOffender);

  // A play clock or an encroachment free play rules out the randomly drawn delay of game, which
  // becomes a false start. A delay that was called on purpose is not affected.
  const bool clock = w.program.BBsetup.PlayClockOn == 1 || w.league.LeagueRules.InternetPlayClock == 1;
  const bool freePlay = pen.EncroachmentFreePlay == 1;
  const int offScore = g.Score[off];
  const int defScore = g.Score[OtherSide(off)];
  std::string foul = "False Start-Offense";
  bool team = false;
  if (Draw(w, 20) == 1) {
    if (play.OffenseTempo == 1) {
      foul = "False Start-Offense";
    } else {
      foul = "Delay Of Game-Offense";
      team = true;
      const long lead = Draw(w, 7);
      const long late = 360 + Draw(w, 360);
      // A side ahead by more than the drawn margin late in the game gets a false start in place of
      // the delay: a 10-point lead over a margin of 7 with 300 seconds left qualifies.
      if ((offScore - defScore > lead && play.Quarter >= 4 && g.QuarterSecondsLeft < late) || play.OffenseTempo > 0 ||
          freePlay || clock) {
        foul = "False Start-Offense";
        team = false;
      }
    }
  } else if (play.OffenseTempo == 3) {
    team = play.Quarter < 4;
    foul = team ? "Delay Of Game-Offense" : "False Start-Offense";
    if (clock || freePlay) {
      foul = "False Start-Offense";
      team = false;
    }
  }
  if (Draw(w, 5) == 1) {
    if (play.OffenseTempo == 1) {
      foul = "False Start-Offense";
      team = false;
      ChargePlayer(w, off, pen.LineOffender);
    } else if (play.OffenseTempo == 3) {
      foul = "Delay Of Game-Offense";
      team = true;
      const long odds = Draw(w, 10);
      if ((play.Quarter < 4 && odds <= 7) || (play.Quarter >= 4 && odds <= 9) || clock || freePlay) {
        foul = "False Start-Offense";
        team = false;
        ChargePlayer(w, off, pen.LineOffender);
      }
    }
  }
  // A deliberate delay overrides everything drawn above, and it is the one case here where the
  // penalty is not marked as must-accept.
  if (play.OffensivePlayCall == "DELAY" || play.HardCountTakeDelay == 1) {
    foul = "Delay Of Game-Offense";
    team = true;
    pen.PenaltyMustAccept = "N";
    if (play.OffenseTempo == 1 || play.NoHuddle == "Y") {
      foul = "False Start-Offense";
      team = false;
    }
  }
  if (team) ChargeTeam(w);
  if (foul == "False Start-Offense") {
    // The charges below run from general to specific and the last one wins: receiver or lineman at
    // 30 to 70, then the quarterback at 1, 3 or 5 in 50 by his rating, and on a kick the line
    // candidate whatever came before.
    ChargePlayer(w, off, Draw(w, 100) <= 30 ? pen.ReceiverOffender : pen.LineOffender);
    const int qb = OffensePlayer(w, off, play.OffensiveFormation, 6);
    const std::string rating = IsPlayer(qb) ? RatingOf(w, off, qb) : "";
    const long chance = rating == "+" ? 1 : rating == "-" ? 5 : 3;
    if (Draw(w, 50) <= chance) ChargePlayer(w, off, qb);
    if (KickingPlay(w)) ChargePlayer(w, off, pen.LineOffender);
  }

  long yards = 5;
  // Close to its own goal the offense loses about half the remaining distance: at 95 yards to go,
  // 5 / 2 + 0.5 gives 3, and at 98 it gives 1. From 99 there is no room left.
  if (play.YardsToGoal >= 91 && play.YardsToGoal <= 98) yards = static_cast<long>(Int((100 - play.YardsToGoal) / 2.0 + 0.5));
  if (play.YardsToGoal >= 99) yards = 0;
  pen.PenaltyYards = static_cast<int>(yards);
  NamePenalty(w, foul);
  ShowRefereeDialog(w);
  if (Accepted(pen.PenaltyDecision)) {
    CountPenalty(w, off, yards);
    // Moving back raises both the distance to the goal and the distance to the first down; the
    // down itself is not changed.
    play.YardsToGoal = std::max<long>(play.YardsToGoal + yards, 0);
    play.YardsToGo += static_cast<int>(yards);
    g.DriveYards -= yards;
  }
  pen.PenaltyFlag = "N";
}

void PreSnapDefensePenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  const int off = play.OffenseSide;
  const int def = play.DefenseSide;
  pen.PenaltyMustAccept = "Y";
  pen.PenaltyOnPlay = "Y";
  pen.PenaltyAutoFirstDown = "N";
  pen.PenaltyAddedToPlay = "N";
  ChargePlayer(w, def, Draw(w, 100) <= 5 ? pen.LinebackerOffender : pen.FrontOffender);
  std::string foul = "Encroachment-Defense";
  if (Draw(w, 5) == 1) foul = "Neutral Zone Infraction-Defense";
  // The chance is 1 in 5 with a blitzer and 1 in 10 without. The draw comes before the season and
  // shotgun tests, so it is made in either case.
  const long unabated = Draw(w, play.BlitzerCount > 0 ? 5 : 10);
  if (w.league.LeagueRules.SeasonYear >= 2007 && play.ShotgunFlag == "Y" && unabated == 1)
    foul = "Unabated To The Quarterback-Defense";
  long yards = 5;
  // Half the distance, rounded up from a half: from the 7 it is 4 yards, and at the 1 or closer
  // nothing is marked off.
  if (play.YardsToGoal >= 2 && play.YardsToGoal <= 9) yards = static_cast<long>(Int(play.YardsToGoal / 2.0 + 0.5));
  if (play.YardsToGoal <= 1) yards = 0;
  pen.PenaltyYards = static_cast<int>(yards);
  NamePenalty(w, foul);
  ShowRefereeDialog(w);
  CountPenalty(w, def, yards);
  play.YardsToGoal = std::max<long>(play.YardsToGoal - yards, 0);
  play.YardsToGo -= static_cast<int>(yards);
  // The five yards can be enough for a first down: with 3 to go the count reaches -2, and a new
  // series starts at 10.
  if (play.YardsToGo <= 0) {
    play.Down = 1;
    play.YardsToGo = 10;
    w.sides[off].FirstDownsToday += 1;
    const int team = w.sides[off].SideTeamNumber;
    if (team >= 1 && team <= kTransferSlot) w.league.TeamMisc[team].PenaltyFirstDowns[3] += 1;
  }
  // The distance to go may not reach past the goal line, so a first down at the 6 is first and 6.
  // This must follow the reset to 10 above.
  if (play.YardsToGoal < play.YardsToGo) play.YardsToGo = play.YardsToGoal;
  w.game.DriveYards += yards;
}

void KickOutOfBoundsPenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  const int def = play.DefenseSide;
  pen.PenaltyMustAccept = "Y";
  pen.PenaltyOnPlay = "Y";
  ChargePlayer(w, def, w.sides[def].KickoffKicker);
  pen.PenaltyYards = 0;
  NamePenalty(w, "Kick out of bounds-Kicking Team");
  ShowRefereeDialog(w);
  // Counts as a penalty of no yards, since the foul is settled by placing the ball.
  CountPenalty(w, def, 0);
  // YardsToGoal runs toward the kicking team's goal, so 65 is the receiving team's own 35 and 60
  // its own 40. The default draws its own 20 to 34, and one time in ten a wider range up to 54
  // yards out.
  switch (w.league.LeagueRules.PenaltyOptions[11]) {
    case 1: play.YardsToGoal = 65; break;
    case 2: play.YardsToGoal = 60; break;
    default: {
      play.YardsToGoal = 81 - static_cast<int>(Draw(w, 15));
      if (Draw(w, 10) == 1) play.YardsToGoal = 81 - static_cast<int>(Draw(w, 35));
    }
  }
  play.Down = 1;
  play.YardsToGo = 10;
  w.game.DriveYards = 0;
  pen.PenaltyFlag = "N";
}

namespace {

// The return team's offender of a return foul (step 2 of the return family).
int ChooseReturnOffender(World& w, bool kickoff, int returnSide, const std::string& returnerName) {
  PenaltyState& pen = w.penalty;
  int p = 0;
  for (int attempt = 0; attempt < kRedrawLimit; ++attempt) {
    const long who = Draw(w, 10);
    if (!kickoff) {
      // On a punt the front takes 1 draw in 10, the linebackers 4 and the secondary 5.
      p = who == 1 ? pen.FrontOffender : who <= 5 ? pen.LinebackerOffender : pen.SecondaryOffender;
    } else if (who <= 9) {
      const int f = 2 + static_cast<int>(Draw(w, 13));
      const int linemen = LinemenOf(w, f);
      // Seven draws in ten take a man behind the linemen of a random formation, two take one of
      // the first four slots, and the last goes to the line candidate.
      const int slot = who <= 7 ? linemen + static_cast<int>(Draw(w, 11 - linemen)) : static_cast<int>(Draw(w, 4));
      p = DefensePlayer(w, returnSide, f, slot);
    } else {
      p = pen.LineOffender;
    }
    // The returner can't be the one blocking for himself. The test goes by surname, so a teammate
    // with the same name is redrawn too; with no returner name the first draw stands.
    if (returnerName.empty() || Surname(w, returnSide, p) != returnerName) break;
  }
  return p;
}

}  // namespace

void ReturnPenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  KickState& k = w.kick;
  const bool kickoff = play.PlayCategory == 5;
  const int returnSide = kickoff ? play.OffenseSide : play.DefenseSide;
  pen.PenaltyMustAccept = "Y";
  pen.ReturnPenaltyFlag = "Y";
  pen.PenaltySpot = 0;
  pen.PenaltyOnPlay = "N";
  pen.StatsPending = "Y";
  const int returner = kickoff ? w.sides[returnSide].KickReturners[1] : k.PuntReturnerIndex;
  ChargePlayer(w, returnSide, ChooseReturnOffender(w, kickoff, returnSide, Surname(w, returnSide, returner)));

  // A kickoff's return is the play's gain; `KickReturnYards` is the punt's return.
  const long ret = kickoff ? play.YardsGained : k.KickReturnYards;
  long spot = 0;
  // The foul is placed a random share along the return but at most 5 yards up: a 20-yard return
  // and a share of 0.1 give 2, a share of 0.5 gives 5.
  if (!kickoff) spot = std::min<long>(static_cast<long>(Int(Uniform(w) * ret)), 5);
  NamePenalty(w, Draw(w, 2) == 1 ? "Holding-Receiving Team" : "Illegal Block-Receiving Team");

  const long base = 10 + 5L * w.league.LeagueRules.PenaltyOptions[5];
  long yards = base;
  if (!kickoff) {
    // Distance of the foul from the return team's own goal. With 60 to the goal, a 50-yard punt
    // and a spot of 5 it is 15; under a base of 10 that is less than 20, so half the distance,
    // rounded to 8, replaces the full 10.
    const long distance = play.YardsToGoal - k.PuntYards + spot;
    if (distance < 2 * base) yards = static_cast<long>(Int(distance / 2.0 + 0.5));
  } else {
    // Yard lines are counted here from the receiving team's goal: a kick from 35 that travels 60
    // is caught at the 5, and a return of 25 ends at the 30.
    const long catchSpot = 100 - (k.KickoffSpot + k.KickoffYards);
    const long end = catchSpot + ret;
    spot = end - Draw(w, 5);
    // A share of the return is a yard line, rounded (halves to even) like every real made whole.
    if (Draw(w, 2) == 1) {
      const double u = Uniform(w);
      spot = catchSpot + CLng((0.7 + 0.3 * u) * ret) - Draw(w, 5);
    }
    // This second draw replaces the first result, so half of all fouls lie in the last half of the
    // return, a quarter in its last 30 percent, and the rest near its end, each less a few yards.
    if (Draw(w, 2) == 1) {
      const double u = Uniform(w);
      spot = catchSpot + CLng((0.5 + 0.5 * u) * ret) - Draw(w, 5);
    }
    if (spot >= 50) spot = 40 + Draw(w, 9);
    spot = std::min(spot, end);
    // Applied last, so it outranks the end of the return: a spot below the drawn floor is lifted
    // to between 15 and 19.
    const long floor = 20 - Draw(w, 5);
    if (spot < floor) spot = 20 - Draw(w, 5);
    // Kickoff return yards are negative where the punt's are positive. With a base of 10 and the
    // spot at 17, half the distance makes it -8.
    yards = -base;
    if (spot < 2 * base) yards = -static_cast<long>(Int(spot / 2.0));
  }
  pen.PenaltySpot = static_cast<int>(spot);
  pen.PenaltyYards = static_cast<int>(yards);
  ShowRefereeDialog(w);
  pen.PenaltyDecision = "A";
  // When the return team has lost the ball, its opponent does better to decline and keep it. The
  // flag letter differs because the return team is the offense on a kickoff and the defense on a
  // punt.
  if ((kickoff && play.FumbleFlag == "D") || (!kickoff && play.FumbleFlag == "O")) pen.PenaltyDecision = "D";
  if (Declined(pen.PenaltyDecision)) {
    pen.PenaltyAutoFirstDown = "N";
    pen.PenaltyYards = 0;
    return;
  }
  if (!kickoff) {
    k.KickReturnYards = static_cast<int>(spot);
  } else {
    // The shortened return starts from 30 percent of the real one plus a draw, and long results
    // are cut back into bands: for a 40-yard return, 12 + 20 = 32 becomes 11 to 25. The final gain
    // stays at least 8 below the real return.
    long cut = static_cast<long>(Int(0.3 * ret)) + Draw(w, ret);
    if (cut > 50) cut = 10 + Draw(w, 35);
    else if (cut > 40) cut = 10 + Draw(w, 25);
    else if (cut > 30) cut = 10 + Draw(w, 15);
    else if (cut > 20) cut = 10 + Draw(w, 10);
    play.YardsGained = static_cast<int>(std::min(cut, ret - 8));
  }
  pen.PenaltyOnPlay = "Y";
  play.TouchdownFlag = "N";
  CountPenalty(w, returnSide, pen.PenaltyYards);
  // The enforced foul cancels the fumble and its return yards along with the touchdown.
  play.FumbleFlag = "N";
  play.FumbleReturnYards = 0;
  if (play.YardsToGoal > 99) play.YardsToGoal = 99;
}

void KickoffPenalty(World& w) {
  PenaltyState& pen = w.penalty;
  PlayState& play = w.play;
  const int receiving = play.OffenseSide;
  const int kicking = play.DefenseSide;
  pen.PenaltyOnPlay = "N";
  pen.StatsPending = "Y";
  const long who = Draw(w, 10);
  ChargePlayer(w, kicking, who <= 4 ? pen.LinebackerOffender : who <= 6 ? pen.SecondaryOffender : pen.FrontOffender);
  // Out of 100: 78 offside by the kicking team, 18 offside by the receiving team, and 2 each for
  // twelve men on either side.
  const long kind = Draw(w, 100);
  std::string foul;
  bool receivingFoul = false;
  if (kind <= 78) {
    foul = "Kicking Team-Offside";
    // The sign gives the direction for the next kick: negative against the kicking team, positive
    // against the receiving team.
    pen.PenaltyYards = -5;
  } else if (kind <= 96) {
    foul = "Receiving Team-Offside";
    pen.PenaltyYards = 5;
    receivingFoul = true;
    ChargePlayer(w, receiving, pen.LineOffender);
  } else if (kind <= 98) {
    foul = "Kicking Team-12 Men On Field";
    pen.PenaltyYards = -5;
    ChargeTeam(w);
  } else {
    foul = "Receiving Team-12 Men On Field";
    pen.PenaltyYards = 5;
    receivingFoul = true;
    ChargeTeam(w);
  }
  pen.PenalizedSide = receivingFoul ? receiving : kicking;
  pen.PenaltyChooserSide = receivingFoul ? kicking : receiving;
  const long ret = w.kick.KickReturnYards;
  const bool lost = play.FumbleFlag == "D";
  if (receivingFoul) {
    if (w.sides[receiving].SideCoachType == "C" || w.game.ComputerBothOffenses == "Y") {
      // The kicking team is content with a short return or a ball it has recovered: a return of 15
      // is declined at any draw, one of 30 is accepted unless the ball was lost.
      const bool decline = ret <= 18 + Draw(w, 5) || lost;
      pen.PenaltyDecision = decline ? "D" : "A";
    }
  } else if (w.sides[kicking].SideCoachType == "C" || w.game.ComputerBothDefenses == "Y") {
    // The receiving team wants another kick after a poor return or a lost ball, so 15 is accepted,
    // while 30 is kept and the foul declined.
    const bool accept = ret < 17 + Draw(w, 6) || lost;
    pen.PenaltyDecision = accept ? "A" : "D";
  }
  if (Accepted(pen.PenaltyDecision)) pen.PenaltyMustAccept = "Y";
  NamePenalty(w, foul);
  // A dialog nobody answers is asked again a few times; with no answer at all the penalty
  // is accepted, as the dialog does by itself when no person coaches.
  for (int ask = 0; ask < 3 && !Accepted(pen.PenaltyDecision) && !Declined(pen.PenaltyDecision); ++ask)
    ShowRefereeDialog(w);
  // Declining leaves PenaltyOnPlay at "N" and StatsPending at "Y", so the return stands as played.
  if (Declined(pen.PenaltyDecision)) {
    pen.PenaltyYards = 0;
    return;
  }
  // Added to what is there, so two accepted fouls of -5 in a row move the kickoff by -10. The play
  // call is set back to a kickoff, and the touchdown and fumble of the cancelled return are
  // dropped.
  pen.KickoffPenaltyYards += pen.PenaltyYards;
  play.OffensivePlayCall = "KICKOFF";
  play.TouchdownFlag = "N";
  play.FumbleFlag = "N";
  pen.PenaltyOnPlay = "Y";
  pen.StatsPending = "N";
  CountPenalty(w, pen.PenalizedSide, pen.PenaltyYards);
}

}  // namespace tf
