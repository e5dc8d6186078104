// The defenders of the pass rush: the one credited with a sack, and the ones credited with
// pressure on the passer.

#include <algorithm>

#include "game/finders/Finders.h"
#include "game/finders/FinderSteps.h"
#include "game/finders/PlayPeople.h"
#include "game/finders/SlotDraw.h"

namespace tf {

namespace {

// The pressure loops repeat until they name someone; a lineup with no down lineman in place
// and no blitzer would let them run for ever, so they give up after this many attempts.
constexpr long kPressureAttempts = 100000;

struct SackRates {
  double Real = 0;    // R1: real-life sacks per game
  double Replay = 0;  // R2: replay and this game's sacks per replay game
};

// The 0.1 in the divisors avoids a division by zero and barely moves a full season: 8 sacks in 16
// games give 8 / 16.1, about 0.50. It weighs heavily on short records: one sack with no replay
// games gives 1 / 0.1, a rate of 10.
SackRates RatesOf(const Side& def, int p) {
  const StatLine& l1 = LineOf(def, 1, p);
  const StatLine& l2 = LineOf(def, 2, p);
  const StatLine& l3 = LineOf(def, 3, p);
  return {l1.Sacks / (l1.Games + 0.1), (l2.Sacks + l3.Sacks) / (l2.Games + 0.1)};
}

}  // namespace

// Rounded to a whole number after every step.
long SackerWeight(World& w, int s, int index) {
  const PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  const int p = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
  const StatLine& l1 = LineOf(def, 1, p);
  const StatLine& l2 = LineOf(def, 2, p);
  const StatLine& l3 = LineOf(def, 3, p);
  const int linemen = Linemen(w, index);
  const bool downLineman = s <= linemen;
  const bool blitzer = BlitzingOf(w, p) == 1;
  auto round = [](double v) { return static_cast<double>(CLng(v)); };

  double wt = round(l1.Sacks / (l1.Games + 0.1) * 80 + Uniform(w));
  if (l1.Sacks != 0) wt = round(wt + 2 + 2 * Uniform(w));
  if (DefenseSlotPos(w, index, s) == "DE") wt = round(wt + 2 * Uniform(w));
  const int mark = RatingsOf(def, p).UsageClass;
  if (mark == 'c') wt = round(wt * 1.3);
  else if (mark == 'e') wt = round(wt * 0.8);
  // A weight of 40 in a four-man front drops to 20, then to 12; the second cut is certain above 8,
  // the most that Draw(5) + 3 can reach.
  if (downLineman && !blitzer) {
    if (linemen > 3) wt = round(wt * 0.5);
    if (Draw(w, 5) + 3 < wt) wt = round(wt * 0.6);
  } else if (blitzer) {
    // The blitz steps stack. From 10, a linebacker behind four linemen goes to 235, 720 and 1100,
    // and a year code below 134 makes that 3300.
    wt = round(wt * 18 + 55);
    if (linemen > 3) wt = round(wt * 3 + 15);
    if (s <= linemen + Linebackers(w, index)) wt = round(wt * 1.5 + 20);
    if (l1.SeasonYearCode < 134) wt = round(wt * 3);
    // Blitzing far more often than his pass rush warrants wears the blitz out.
    const int passRush = ExtrasOf(def, p).PassRush;
    const int rushForMinimum = w.league.LeagueRules.AlternateReality != 0 ? AltOf(def, p).AltPassRush : passRush;
    const double minimum = std::max(rushForMinimum / 2.0, 3.0);
    // The allowed blitz share runs from 20 per cent at rating 0 to 30 at rating 4 and up; a base
    // formation with four linebackers stretches 30 to 57.
    double allowed = std::clamp(passRush * 3.0 + 20, 20.0, 30.0);
    const int base = PlanOfSide(w, play.DefenseSide).BaseDefenseFormation;
    if (Linebackers(w, base) == 4) allowed *= 1.9;
    const PlayerRatingsRecord& ratings = RatingsOf(def, p);
    const double blitzes = ratings.Blitzes[2];
    const double plays = ratings.DefensiveSnaps[2];
    const double rate = plays < 1 ? 0 : blitzes / plays;
    if (blitzes >= minimum && rate * 100 > allowed) wt = round(wt * 0.2);
  } else {
    // The later steps only multiply, so a defender who neither blitzes nor plays on the line stays
    // at zero.
    wt = 0;
  }
  const double energy = EnergyOf(w, play.DefenseSide, p);
  if (energy < 79.5) wt = round(wt * 0.5);
  // The second halving grows likelier as energy falls: at 60 it needs a uniform draw above about
  // 0.755.
  if (energy < 79.5 * Uniform(w)) wt = round(wt * 0.5);
  if (play.BlitzerCount == 0) {
    int facing = 0;
    if (s == 1) facing = 7;
    else if (s == 2) facing = 11;
    else if (s == 3) facing = 10;
    else if (s == 4 && linemen > 3) facing = 8;
    if (facing != 0) {
      const int blocker = OffensePlayerIn(w, play.OffenseSide, play.OffensiveFormation, facing);
      const int b = ExtrasOf(w.sides[play.OffenseSide], blocker).PassBlock;
      // The two tests exclude each other: the cut needs a PassBlock of at least 7, the raise one
      // of 6 or less.
      if (b >= Draw(w, 4) + 6) wt = round(wt * 0.7);
      if (Draw(w, 3) + 3 >= b) wt = round(wt * 1.3);
    }
  }
  // The cuts accumulate: 3300 becomes 330 at two sacks in this game, 33 at three and 3 at four or
  // more.
  if (l3.Sacks > 1) wt = round(wt * 0.1);
  if (l3.Sacks > 2) wt = round(wt * 0.1);
  if (l3.Sacks > 3) wt = round(wt * 0.1);
  const SackRates r = RatesOf(def, p);
  // These draws are made before the condition, so its short-circuiting can't change how many
  // random numbers are used here.
  const long d6 = Draw(w, 6);
  const long d20 = Draw(w, 20);
  const long d5 = Draw(w, 5);
  const double u = Uniform(w);
  const bool aheadOfRate = r.Real > 0 && r.Replay / r.Real > 1 + u;
  if (l1.Sacks < l2.Sacks || (l1.Sacks >= d6 + 1 && wt >= d20 + 10) || (d5 < l2.Games && r.Real > 0 && r.Replay > 0 && aheadOfRate)) {
    if (r.Real != 0) {
      const double ratio = r.Replay / r.Real;
      // Each threshold has its own draw. A ratio of 1.3 or more is always cut to a tenth and one
      // below 0.9 always raised; in between, chance decides.
      if (ratio >= 1 + 0.3 * Uniform(w)) wt = round(wt * 0.1);
      else if (ratio >= 1 + 0.1 * Uniform(w)) wt = round(wt * 0.5);
      else if (ratio < 1 - 0.1 * Uniform(w)) wt = round(wt * 1.5);
    } else if (r.Replay > 0.5 * Uniform(w) + 1) {
      wt = round(wt * 0.3);
    }
  }
  if (play.BlitzerCount > 0 && !blitzer) wt = round(wt * 0.65);
  return SaturateTrunc<long>(wt);
}

namespace {

// Whether the drawn sacker is drawn again: the tests keep each rusher's replayed sacks close to
// his real-life rate.
bool RedrawSacker(World& w, int sacker) {
  const Side& def = w.sides[w.play.DefenseSide];
  const StatLine& l1 = LineOf(def, 1, sacker);
  const StatLine& l2 = LineOf(def, 2, sacker);
  const StatLine& l3 = LineOf(def, 3, sacker);
  const SackRates r = RatesOf(def, sacker);
  {
    const double u = Uniform(w);
    const long d = Draw(w, 10);
    // Every test spares one draw in ten, which lets the unbounded loop in FindPassRusher end even
    // when each candidate is ahead of his rate.
    if (u > r.Real && l3.Sacks >= 1 && d < 10) return true;
  }
  {
    const long g = Draw(w, 10);
    const long k = Draw(w, 10);
    const long d = Draw(w, 10);
    if (l1.Games >= g && l1.Sacks >= k && r.Replay > r.Real && d < 10) return true;
  }
  const long two = Draw(w, 2);
  const double u = Uniform(w);
  const long d = Draw(w, 10);
  // Three replay sacks always meet the first condition and two do so half the time; a real rate
  // below 1.5 always meets the second.
  return l2.Sacks >= two + 1 && r.Real < 1.5 + u && d < 10;
}

}  // namespace

void FindPassRusher(World& w) {
  PlayState& play = w.play;
  Side& def = w.sides[play.DefenseSide];
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide);
  const int index = play.CurrentFormationIndex;
  for (;;) {
    play.Sacker = 0;
    SlotWeights weights{};
    // Weights are rebuilt on each pass because they contain random draws; a rejected sacker may be
    // drawn again.
    for (int s = 1; s <= 11; ++s) weights[s] = SackerWeight(w, s, index);
    const int slot = DrawSlot(*w.program.Random, RunningTotals(weights), 30000, CapRule::CutLast);
    play.Sacker = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, slot);
    const long deflected = Draw(w, 3);
    // When no slot was drawn, or on one in three deflected passes, the sack goes to a down lineman
    // picked evenly, whatever his weight.
    if ((deflected == 1 && play.PassDeflected == "Y") || slot == 0)
      play.Sacker = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, static_cast<int>(Draw(w, Linemen(w, index))));
    if (!RedrawSacker(w, play.Sacker)) break;
  }
  // This replaces any deflecting defender stored earlier in the play.
  play.DeflectingDefender = play.Sacker;
  play.SackerName = SurnameOf(def, play.Sacker);
  play.TacklerName = play.SackerName;
  play.TacklerNickname = play.TacklerName;
  const std::string nickname = Trim(NicknameOf(def, play.Sacker));
  if (play.DefenseSide == 2 && nickname.size() >= 4 && nickname.size() <= 19) {
    play.TacklerNickname = nickname;
    if (Draw(w, 5) == 1) play.SackerName = nickname;
  }
  // Copied last so that it follows the nickname choice above; TacklerName keeps the surname.
  play.DeflectingDefenderName = play.SackerName;
}

namespace {

// With 8 sacks in 16 games the rate rounds to 8 and passes eight bars in ten; with oneIn at 2 the
// lineman succeeds nine times in ten overall.
bool LinemanPressures(World& w, int p, long oneIn) {
  const StatLine& real = LineOf(w.sides[w.play.DefenseSide], 1, p);
  const long coin = Draw(w, oneIn);
  const long rate = CLng(real.Sacks / (real.Games + 0.01) * 16);
  const long bar = Draw(w, 10);
  return coin == 1 || rate >= bar;
}

}  // namespace

void FindPressuringDefenders(World& w) {
  PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  const int linemen = Linemen(w, play.DefensiveFormation);
  play.PassRusher = 0;
  for (long attempt = 0; play.PassRusher == 0 && attempt < kPressureAttempts; ++attempt) {
    int s = static_cast<int>(Draw(w, 11));
    const long behind = Draw(w, 10);
    // On a blitz, eight draws in ten move to the slots behind the line, 5 to 11 with four linemen,
    // so that blitzers are found more often.
    if (play.BlitzerCount > 0 && behind < 9) s = linemen + static_cast<int>(Draw(w, 11 - linemen));
    const int p = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
    if (BlitzingOf(w, p) == 1) play.PassRusher = p;
    else if (s <= linemen && LinemanPressures(w, p, 2)) play.PassRusher = p;
  }
  // If the attempts run out, PassRusher is still 0 and the name is left empty.
  play.PassRusherName = IsRosterIndex(play.PassRusher) ? def.PlayerLastName[play.PassRusher] : std::string();
  if (w.game.SkipGameDisplay == "Y") return;
  play.SecondPassRusher = 0;
  for (long attempt = 0; play.SecondPassRusher == 0 && attempt < kPressureAttempts; ++attempt) {
    const int s = static_cast<int>(Draw(w, 11));
    const int p = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
    // Keeps one man from being credited twice; the skipped attempt still counts towards the limit.
    if (p == play.PassRusher) continue;
    if (s <= linemen && LinemanPressures(w, p, 3)) play.SecondPassRusher = p;
    if (BlitzingOf(w, p) == 1) play.SecondPassRusher = p;
  }
}

}  // namespace tf
