// The defender who missed a tackle on a run or a pass, and the defenders who join the
// tackle when plays are shown (the animation draws them; they carry no statistics).

#include "game/finders/TackleAssists.h"

#include "game/finders/PlayPeople.h"

namespace tf {

namespace {

// Both loops repeat until they name someone; a lineup whose slots are empty would let them
// run for ever, so they give up (naming nobody) after this many attempts.
constexpr long kAttemptLimit = 100000;

// DE-LB counts as line front here, whereas the position tests in AssistAttempt put it with the
// linebackers.
bool IsLineFront(ShortCode pos) { return pos == "DE" || pos == "DT" || pos == "DE-LB" || pos == "DL"; }

// The assist direction table (assists 2 to 4 on a run), for defensive slot s.
double AssistDirectionFactor(const World& w, int s) {
  const PlayState& p = w.play;
  if (p.PlayDirection != "L" && p.PlayDirection != "R") return 1;
  const bool left = p.PlayDirection == "L";
  const double shortCut = p.YardsGained < 1 ? 0.1 : 1;
  // Reads the listed position of the man in slot 4, not the position the formation gives that
  // slot.
  const ShortCode own4 = DefPositionOf(w.sides[p.DefenseSide], DefenderIn(w, p.DefenseSide, p.DefensiveFormation, 4));
  const bool tackleIn4 = own4 == "DT" || own4 == "DL";
  // The paired slots mirror each other: on a run left for no gain, slot 1 gets 0.1 * 0.1 = 0.01
  // and slot 2 gets 2.5.
  switch (s) {
    case 1:
    case 6: return left ? 0.1 * shortCut : 2.5;
    case 2:
    case 7: return left ? 2.5 : 0.1 * shortCut;
    case 3:
      if (!tackleIn4) return 1;
      return left ? 0.5 * shortCut : 1.5;
    case 4:
      if (tackleIn4) return left ? 1.5 : 0.5 * shortCut;
      return left ? 0.75 * shortCut : 1.25;
    case 8: return left ? 0.25 * shortCut : 1.75;
    case 9: return left ? 1.75 : 0.25 * shortCut;
    default: return 1;
  }
}

// Returns a reference, so the caller's assignment lands in the play itself.
int& AssistField(PlayState& p, int k) {
  switch (k) {
    case 1: return p.TackleAssist1;
    case 2: return p.TackleAssist2;
    case 3: return p.TackleAssist3;
    default: return p.TackleAssist4;
  }
}

// One attempt for assist k: the defender drawn, or 0.
int AssistAttempt(World& w, int k) {
  // A failed test sets c to 0 and the attempt runs on, since lookups of 0 read an empty player.
  // Every draw advances the one random source, so reordering draws changes later results.
  PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  const int index = play.CurrentFormationIndex;
  const bool run = play.PlayCategory == 1;
  const bool pass = play.PlayCategory == 2;
  const bool complete = play.PassResultCode == "C";
  const long gain = play.YardsGained;

  int s = static_cast<int>(Draw(w, 11));
  // Moves to the first defensive back's slot: 8 with four backs. With none it is 12, which
  // DefenderIn reads as nobody.
  if (k >= 3 && Draw(w, 2) == 1) s = 12 - DefensiveBacks(w, index);
  if (Draw(w, 10) <= 9 && pass && IsLineFront(DefenseSlotPos(w, index, s))) s = static_cast<int>(Draw(w, 8)) + 3;
  int c = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, s);
  double wt = ExtrasOf(def, c).TotalDefense;
  if (Draw(w, 5) < 5 && wt <= 3) wt = 1;
  // The cover defender replaces the man drawn, but s and wt still belong to the original slot.
  if ((k == 1 ? Draw(w, 10) < 10 : Draw(w, 5) < 5) && complete) c = CoveredByOf(w, play.BallCarrier);
  const PlayerRecord& rec = PlayerOf(def, c);
  if (rec.InjuryStatus != 0 || PresetInactiveOf(def, c) == 1 || rec.PlayerTeam == 0 || rec.PlayerTeam == 255) c = 0;
  const StatLine& real = LineOf(def, 1, c);
  if (def.SideTeamHeader.SeasonYear > 1994 && real.Tackles != 0) {
    // Real tackles replace the rating: 90 in 15 games give 180 / 16 = 11.25. The added game keeps
    // the divisor above zero.
    wt = 2.0 * real.Tackles / (real.Games + 1);
    if (wt < 1) wt = 1;
  }
  if (c == play.Tackler) c = 0;
  const long a = Draw(w, 3);
  const long b = Draw(w, 1000);
  const long e = Draw(w, CLng(wt));
  if (a == 1 && e < b) c = 0;
  // The first assist skips these tests. The direction factor comes after the draw on wt above, so
  // it only affects the last weight test.
  if (k >= 2) {
    if (run) wt *= AssistDirectionFactor(w, s);
    const ShortCode own = DefPositionOf(def, c);
    if (own == "DT" || own == "DE" || own == "DL") {
      if (gain > Draw(w, 7) + 3) c = 0;
      if (Draw(w, 5) < 5 && complete) c = 0;
    } else if (own == "OLB" || own == "ILB" || own == "LB" || own == "DE-LB") {
      if (gain > Draw(w, 20) + 10) c = 0;
    } else {
      // Both numbers are drawn before the test, so the same amount of randomness is used whatever
      // the gain.
      const long g1 = Draw(w, 3);
      const long t1 = Draw(w, 3);
      if (gain < g1 && t1 < 3) c = 0;
      const long g2 = Draw(w, 9);
      const long t2 = Draw(w, 3);
      if (gain < g2 && t2 < 3 && run) c = 0;
      if (Draw(w, 3) < 3) c = 0;
    }
    // The reference real stays on the man chosen above, even if c has been cleared since.
    const long lossTest = Draw(w, 5);
    const long stuffTest = Draw(w, 2);
    if (lossTest < 4 && real.Stuffs < stuffTest && gain < 0) c = 0;
    if (Draw(w, 1000) < 1000 && complete && BlitzingOf(w, c) == 1) c = 0;
  }
  // Assists not yet named hold 0, hence the check that c is not 0 before comparing.
  if (c != 0 && (c == play.Tackler || c == play.TackleAssist1 || c == play.TackleAssist2 ||
                 c == play.TackleAssist3 || c == play.TackleAssist4))
    c = 0;
  // A weight of 25 or more always passes; 11.25 fails against a draw of 12 or higher.
  if (wt < Draw(w, 25)) c = 0;
  return c > 0 ? c : 0;
}

}  // namespace

void FindMissedTackler(World& w) {
  PlayState& play = w.play;
  const Side& def = w.sides[play.DefenseSide];
  const int index = play.CurrentFormationIndex;
  const bool complete = play.PassResultCode == "C";
  play.MissedTackler = 0;
  // Candidates come from the low slots and are struck out by position, blitz and rating until one
  // survives.
  for (long attempt = 0; play.MissedTackler == 0 && attempt < kAttemptLimit; ++attempt) {
    const int z = static_cast<int>(Draw(w, 7));
    int c = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, z);
    const ShortCode pos = DefenseSlotPos(w, index, z);
    if (IsLineFront(pos)) {
      if (Draw(w, 10) < 10 && complete) c = 0;
    } else if (pos == "OLB" || pos == "ILB" || pos == "LB") {
      const long chance = Draw(w, 10);
      const long reach = Draw(w, 7);
      if (chance < 10 && play.YardsGained > reach + 15 && complete) c = 0;
    } else {
      if (Draw(w, 5) < 5 && play.PassResultCode == " ") c = 0;
    }
    if (Draw(w, 100) < 100 && complete && BlitzingOf(w, c) == 1) c = 0;
    const long halfChance = Draw(w, 2);
    const long rating = Draw(w, 10);
    if (halfChance == 1 && ExtrasOf(def, c).TotalDefense >= rating) c = 0;
    if (c > 0) play.MissedTackler = c;
    const int d = static_cast<int>(Draw(w, 4)) + 7;
    // This rare pick overrides the candidate just accepted; if its slot is empty, the loop goes
    // on.
    if (Draw(w, 20) == 1) play.MissedTackler = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, d);
  }
  play.MissedTacklerName = SurnameOf(def, play.MissedTackler);
}

// The assist fields must be cleared beforehand, as FindTackler does, because one that is already
// set is kept. They are filled in order so that each attempt can rule out those named earlier.
void FindTackleAssists(World& w) {
  PlayState& play = w.play;
  for (int k = 1; k <= 4; ++k) {
    int& assist = AssistField(play, k);
    for (long attempts = 1; assist == 0 && attempts <= kAttemptLimit; ++attempts) {
      const int c = AssistAttempt(w, k);
      if (c > 0) assist = c;
      // From attempt 1001 on, a lineup slot drawn here decides instead of the tests; an empty one
      // leaves 0 and the search continues up to the limit.
      if (attempts > 1000) assist = DefenderIn(w, play.DefenseSide, play.DefensiveFormation, static_cast<int>(Draw(w, 4)) + 7);
    }
  }
}

}  // namespace tf
