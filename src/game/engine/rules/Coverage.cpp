// Coverage assignment: which defender covers each of the offence's five eligible receivers.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/engine/flow/GameFlow.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

// Decides which defender covers each eligible receiver and who stays deep. Receivers are graded
// first: 1 to 3 look for a corner, 4 to 6 for a safety, 7 for a linebacker, and 8 is left
// uncovered. AssignCoverage then passes one CoverageRun through the steps, which count the lineup,
// set the free safety and deep zones, rank both sides, match them and rotate leftover backs. The
// steps share the run and the play state, so each relies on what the earlier ones wrote.
constexpr int kDontCover = 8;
constexpr int kListSize = 7;

// A grade outside 1 to 8 counts as not graded yet, which is what makes ClassifyReceiverThreats
// fill it in.
bool Graded(int grade) { return grade >= 1 && grade <= 8; }

// One defender list: slot and rank value of up to seven entries; slot 0 is an empty entry.
struct DefenderList {
  Arr<int, 1, kListSize> Slot{};
  Arr<double, 1, kListSize> Value{};
  int Count = 0;
  // Entries beyond the seventh are dropped without notice.
  void Add(int slot, double value) {
    if (Count >= kListSize) return;
    ++Count;
    Slot[Count] = slot;
    Value[Count] = value;
  }
};

// The exchange sort the coverage engine uses: highest first, exchanging only on a strictly
// greater value; the value moved out of position i is kept as a whole number.
template <typename Values, typename Keys>
void ExchangeSort(Values& value, Keys& key, int n) {
  // The inner loop must start at 1, not i + 1, for the order to come out descending: 1, 3, 2
  // becomes 3, 1, 2 when i is 2 and 3, 2, 1 when i is 3.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (value[i] > value[j]) {
        const double moved = value[i];
        const auto movedKey = key[i];
        value[i] = value[j];
        key[i] = key[j];
        value[j] = Round(moved);
        key[j] = movedKey;
      }
}

// What the engine reads of the play for one run.
struct CoverageRun {
  World& w;
  PlayState& play;
  int off;
  int def;
  // Can be null, so each use tests it first or falls back to a default.
  const GamePlanRecord* plan;
  int offIndex;
  int defIndex;
  int linemen;
  int linebackers;
  int backs;       // defensive backs
  int receivers;   // wide receivers
  int tightEnds;
  // 0 ranks by the catch rating, 1 by yards per catch, and 2 to 4 by a blend in which a larger
  // divisor gives the yards less weight.
  int method;
  double divisor;
  bool rotate;
  Arr<int, 1, 5> receiver{};  // roster slots of offensive slots 1..5
  Arr<int, 1, 11> defender{};
  // Indexed by lineup slot and set by Cover. The rotation passes don't set it; they look through
  // CoveredBy instead.
  Arr<int, 1, 11> used{};
  DefenderList corners;
  DefenderList safeties;
  DefenderList backers;

  explicit CoverageRun(World& world)
      : w(world),
        play(world.play),
        off(world.play.OffenseSide),
        def(world.play.DefenseSide),
        plan(PlanOfSide(world, world.play.DefenseSide)),
        offIndex(0),
        defIndex(0),
        linemen(0),
        linebackers(0),
        backs(0),
        receivers(0),
        tightEnds(0),
        method(2),
        divisor(3),
        rotate(false) {}

  int& Grade(int p) { return play.CoverageGrades[off][p]; }
  // An empty slot gives 0, which falls in none of the grade ranges, so the counting loops pass
  // over it.
  int GradeOfSlot(int slot) { return IsPlayer(receiver[slot]) ? Grade(receiver[slot]) : 0; }
  ShortCode OffPos(int slot) const { return OffenseSlotPosition(w, offIndex, slot); }
  ShortCode DefPos(int slot) const { return DefenseSlotPosition(w, defIndex, slot); }
  bool Blitzes(int slot) const { return IsPlayer(defender[slot]) && play.Blitzing[defender[slot]] == 1; }
  const PlayerExtraRecord& DefExtra(int slot) const { return w.sides[def].PlayerExtras[defender[slot]]; }
  bool Limited(int slot) const { return w.sides[def].PlayerUsage[defender[slot]].LimitUseInCoverage == 1; }
  // The 100 points lift a defender without the limit above limited ones of similar rating, both in
  // the lists and in the rotation.
  double NotLimitedBonus(int slot) const { return Limited(slot) ? 0 : 100; }
  bool Deep(int slot) const { return slot >= 1 && slot <= 11 && play.DeepZoneSlots[slot] == 1; }
  bool Available(int slot) const { return slot > 0 && !Deep(slot) && used[slot] == 0; }
  bool IsFreeSafety(int slot) const { return slot > 0 && slot == play.FreeSafetyLineupSlot; }
  const StatLine& RealLine(int p) const { return w.sides[off].StatLines[1][p]; }
  int Catch(int p) const { return w.sides[off].PlayerExtras[p].Receiving; }
  double YardsPerCatch(int p) const {
    const StatLine& l = RealLine(p);
    return l.Receptions > 0 ? static_cast<double>(l.ReceivingYards) / l.Receptions : 0;
  }
  double BackValue(int p) const {
    if (method == 0) return Catch(p);
    if (method == 1) return YardsPerCatch(p);
    return Catch(p) + YardsPerCatch(p) / divisor;
  }
  // Turns a roster number back into a lineup slot; 0 means he isn't in the lineup, and CoverValue
  // then rates him 0.
  int DefenderSlotOf(int d) const {
    for (int s = 1; s <= 11; ++s)
      if (defender[s] == d) return s;
    return 0;
  }
  double CoverValue(int d) const {
    const int s = DefenderSlotOf(d);
    return s == 0 ? 0 : DefExtra(s).PassDefense + NotLimitedBonus(s);
  }
  bool CoversSomebody(int d) const {
    for (int r = 1; r <= 5; ++r)
      if (IsPlayer(receiver[r]) && play.CoveredBy[receiver[r]] == d) return true;
    return false;
  }
};

// Whether a tight end catches well enough to be covered as a wide receiver.
bool TightEndAsReceiver(const CoverageRun& run, int p) {
  if (run.plan == nullptr) return false;
  const StatLine& l = run.RealLine(p);
  // The 0.01 avoids a division by zero and barely moves the average: 300 yards on 20 catches still
  // give about 14.99.
  return run.Catch(p) >= run.plan->CoverTeWithCbRatingMin &&
         l.ReceivingYards / (l.Receptions + 0.01) >= run.plan->CoverTeWithCbAverageMin;
}

// Must run before slot positions are read, because those lookups take the two mapped indexes
// stored here rather than the called formations.
void DeriveIndexes(World& w) {
  PlayState& play = w.play;
  play.OffenseFormationIndex = MappedOffenseFormation(w, play.OffenseSide, play.OffensiveFormation);
  play.CurrentFormationIndex = MappedDefenseFormation(w, play.DefenseSide, play.DefensiveFormation);
}

// The grade of the receiver in `slot` of the called formation.
int ThreatGrade(World& w, int slot, int p) {
  const PlayState& play = w.play;
  const Side& side = w.sides[play.OffenseSide];
  const StatLine& real = side.StatLines[1][p];
  const int c = side.PlayerExtras[p].Receiving;
  // The added 1 avoids dividing by zero and tempers small samples: one catch for 30 yards counts
  // as 15.
  const double ypc = static_cast<double>(real.ReceivingYards) / (real.Receptions + 1);
  const ShortCode pos = OffenseSlotPosition(w, play.OffenseFormationIndex, slot);
  if (pos == "RB") {
    int grade = 7;
    const bool sure = c >= Draw(w, 4) + 6;
    const bool reach = c >= Draw(w, 6) + 4;
    const float r = static_cast<float>(Uniform(w));
    // A back starts at 7, a linebacker's job, and moves to 5, a safety's, if he catches well
    // enough or combines fair hands with a long average. Both rating draws are made before the
    // test, so they happen either way.
    if (sure || (reach && static_cast<float>(ypc) > 9.0f + 4.0f * r)) grade = 5;
    const int down = play.Down;
    const long toGo = play.YardsToGo;
    const bool keep = (down == 1 && toGo <= 10) || (down == 2 && toGo <= 9) || (down >= 3 && toGo <= 4);
    // Outside these down and distance limits, as on third and 8, a back stays at 5 only with an
    // average of at least 10 to 13 yards.
    if (!keep) {
      const float r2 = static_cast<float>(Uniform(w));
      if (!(static_cast<float>(ypc) >= 10.0f + 3.0f * r2)) grade = 7;
    }
    return grade;
  }
  if (pos == "WR") {
    int grade = 2;
    // A lower catch rating needs a longer average: a rating of 9 with 13 yards per catch reaches
    // grade 1 through the second test.
    if ((c > 9 && ypc >= 10) || (c > 8 && ypc >= 12) || (c > 7 && ypc >= 14)) grade = 1;
    if (c < 3 && ypc < 9) grade = 3;
    return grade;
  }
  if (pos == "TE") {
    int grade = 5;
    const GamePlanRecord* plan = PlanOfSide(w, play.DefenseSide);
    if (plan != nullptr && c >= plan->CoverTeWithCbRatingMin &&
        real.ReceivingYards / (real.Receptions + 0.01) >= plan->CoverTeWithCbAverageMin)
      grade = 2;
    // Comes after the promotion to 2 and overrides it for a tight end weak in both figures.
    if (c < 3 && ypc < 9) grade = 7;
    return grade;
  }
  return c >= 7 ? 2 : 5;
}

// Steps 1 and 3: ranking method and the counts of both formations.
void SetCounts(CoverageRun& run) {
  PlayState& play = run.play;
  World& w = run.w;
  run.method = run.plan != nullptr ? run.plan->RankCover : 2;
  // An unknown setting is treated as method 2, which uses the divisor of 3.
  if (run.method < 0 || run.method > 4) run.method = 2;
  run.divisor = run.method == 3 ? 4.5 : run.method == 4 ? 1.5 : 3;
  run.offIndex = play.OffenseFormationIndex;
  run.defIndex = play.CurrentFormationIndex;
  run.linemen = LinemenOf(w, run.defIndex);
  run.linebackers = LinebackersOf(w, run.defIndex);
  run.backs = DefensiveBacksOf(w, run.defIndex);
  run.receivers = WideReceiversOf(w, run.offIndex);
  run.tightEnds = TightEndsOf(w, run.offIndex);
  run.rotate = play.RotateCoverage[run.def] == 1;
  for (int s = 1; s <= 11; ++s) run.defender[s] = DefensePlayer(w, run.def, play.DefensiveFormation, s);
  for (int s = 1; s <= 5; ++s) run.receiver[s] = OffensePlayer(w, run.off, play.OffensiveFormation, s);

  play.DbBlitzers = 0;
  // Defensive backs fill the slots after the line and linebackers: with 4 and 3 of those, slots 8
  // to 11.
  for (int s = run.linemen + run.linebackers + 1; s <= 11; ++s)
    if (s >= 1 && run.Blitzes(s)) ++play.DbBlitzers;
  const int lineAdjust = run.linemen == 5 ? -1 : run.linemen == 6 ? -2 : 0;
  // Backs left once receivers, tight ends and blitzing backs are taken off: 4 - 2 - 1 - 0 = 1. A
  // tight end graded 7 or 8 needs no back and returns one, while a running back graded 4 to 6
  // costs one. The result is stored as at least 0.
  int deep = run.backs - run.receivers - run.tightEnds - play.DbBlitzers;
  for (int s = 1; s <= 5; ++s) {
    const int grade = run.GradeOfSlot(s);
    if (run.OffPos(s) == "TE" && (grade == 7 || grade == 8)) ++deep;
    if (run.OffPos(s) == "RB" && grade >= 4 && grade <= 6) --deep;
  }
  deep += lineAdjust;
  if (deep > 2 && run.linemen == 4 && run.backs == 5) deep = 2;
  play.MaxDeepZoneBacks = std::max(deep, 0);
  if (play.CoverageType == "ZONE") play.SpareManDefenders = 0;
  if ((play.DefensiveFormation < 1 || play.DefensiveFormation > 16) && run.plan != nullptr)
    play.DefensiveFormation = run.plan->BaseDefenseFormation;
}

// Step 4.
void CountManCoverage(CoverageRun& run) {
  PlayState& play = run.play;
  int count = 0;
  // Counts the receivers who call for a defensive back; grade 7 goes to the linebackers and 8 to
  // nobody.
  for (int s = 1; s <= 5; ++s) {
    const int g = run.GradeOfSlot(s);
    if (g >= 1 && g <= 6) ++count;
  }
  if (play.SpareManDefenders > 0) count -= play.SpareManDefenders;
  // A negative number asks for that many more receivers, taken from those graded 7 with the best
  // hands first. At -2 the two best catchers join the count, or fewer if no candidate with a
  // rating above 0 is left.
  if (play.SpareManDefenders <= -1) {
    Arr<int, 1, 5> picked{};
    for (int k = 1; k <= std::abs(play.SpareManDefenders); ++k) {
      int best = 0;
      int bestCatch = 0;
      for (int s = 1; s <= 5; ++s) {
        if (run.GradeOfSlot(s) != 7 || picked[s] == 1) continue;
        const int c = run.Catch(run.receiver[s]);
        if (c > bestCatch) {
          best = s;
          bestCatch = c;
        }
      }
      if (best == 0) break;
      picked[best] = 1;
      ++count;
    }
  }
  play.ManCoverReceivers = count;
}

int SafetyGradedCount(CoverageRun& run) {
  int n = 0;
  for (int s = 1; s <= 5; ++s) {
    const int g = run.GradeOfSlot(s);
    if (g >= 4 && g <= 6) ++n;
  }
  return n;
}

// Step 5.
void ChooseFreeSafety(CoverageRun& run) {
  PlayState& play = run.play;
  const int fromPlan = run.plan != nullptr && play.DefensiveFormation >= 1 && play.DefensiveFormation <= 16
                           ? run.plan->FreeSafetySlots[play.DefensiveFormation]
                           : 0;
  // The plan's slot is taken only if at least four backs stay out of the blitz; otherwise the slot
  // already in the play state stands.
  if (fromPlan != 0 && run.backs - play.DbBlitzers >= 4) play.FreeSafetyLineupSlot = fromPlan;
  const int fs = play.FreeSafetyLineupSlot;
  const int graded = SafetyGradedCount(run);
  // No free safety is kept if he blitzes, if there are fewer than four backs, or if safety-graded
  // receivers come to half the backs or more. Dividing by 2.0 keeps the half: with 5 backs, 3 is
  // enough and 2 is not.
  if ((fs >= 1 && fs <= 11 && run.Blitzes(fs)) || run.backs < 4 || graded >= run.backs / 2.0)
    play.FreeSafetyLineupSlot = 0;
  if (graded >= 1) {
    int best = 0;
    double bestValue = 0;
    for (int s = 11; s >= 1; --s) {
      if (run.DefPos(s) != "S" || !IsPlayer(run.defender[s])) continue;
      const StatLine& l = run.w.sides[run.def].StatLines[1][run.defender[s]];
      const double value = run.DefExtra(s).PassDefense * 10.0 + l.Interceptions / 3.0 + l.PassesDefensed / 10.0;
      // Slots run from 11 down and ties replace the current best, so the lowest slot wins among
      // equals. If that best safety is also the free safety, he is released to cover a receiver.
      if (best == 0 || value >= bestValue) {
        best = s;
        bestValue = value;
      }
    }
    if (best != 0 && best == play.FreeSafetyLineupSlot) play.FreeSafetyLineupSlot = 0;
  }
}

// Step 6.
void ChooseDeepZones(CoverageRun& run) {
  PlayState& play = run.play;
  play.DeepZoneSlots.Clear();
  int n = play.SpareManDefenders + play.MaxDeepZoneBacks;
  if (n > 2 && run.backs == 7) n = 2;
  // Zero or more is an explicit request and replaces the computed number, so 0 means no deep
  // zones; a negative value means no request.
  if (play.DeepZoneBacksRequested >= 0) n = play.DeepZoneBacksRequested;
  if (n <= 0) return;
  // Without run support the free safety fills the first place, and the loop below fills the
  // others.
  if (play.RunSupportOn == 0) {
    if (play.FreeSafetyLineupSlot >= 1 && play.FreeSafetyLineupSlot <= 11) play.DeepZoneSlots[play.FreeSafetyLineupSlot] = 1;
    --n;
  }
  for (int k = 1; k <= n; ++k) {
    int chosen = 0;
    double low = 0;
    for (int s = std::max(run.linemen + run.linebackers, 1); s <= 11; ++s) {
      if (!IsOneOf(run.DefPos(s), "S", "DB") || run.Deep(s) || !IsPlayer(run.defender[s])) continue;
      if (run.IsFreeSafety(s) && play.RunSupportOn != 0) continue;
      if (run.Blitzes(s)) continue;
      const double pd = run.DefExtra(s).PassDefense;
      if (pd > 99) continue;
      // The weakest eligible back goes deep first, which leaves the better ones for man coverage.
      // On a tie the higher slot is taken.
      if (chosen == 0 || pd <= low) {
        chosen = s;
        low = pd;
      }
    }
    if (chosen == 0) break;
    play.DeepZoneSlots[chosen] = 1;
  }
}

// Step 7: the receivers in the order they are served. Returns false at an empty slot.
bool RankReceivers(CoverageRun& run) {
  PlayState& play = run.play;
  Arr<double, 1, 5> value{};
  Arr<int, 1, 5> order{};
  for (int s = 1; s <= 5; ++s) {
    const int p = run.receiver[s];
    // One empty slot stops the assignment: AssignCoverage returns at once and every receiver stays
    // uncovered.
    if (!IsPlayer(p)) return false;
    ShortCode pos = run.OffPos(s);
    if (pos == "TE" && TightEndAsReceiver(run, p)) pos = "WR";
    const double y = run.YardsPerCatch(p);
    double base = 0;
    if (run.method == 0) base = run.Catch(p) * 10 + y / 100;
    else if (run.method == 1) base = y;
    else base = run.Catch(p) + y / run.divisor / 2;
    // The grade dominates, at 1000 points a step, and position only separates near ties. By method
    // 2, a wide receiver graded 2 with a catch rating of 8 and 12 yards per catch gets 8 + 2 +
    // 8000 - 2000 + 2 = 6012.
    value[s] = base + 8000 - 1000.0 * run.Grade(p) + (pos == "WR" ? 2 : pos == "TE" ? 1 : 0);
    order[s] = s;
  }
  ExchangeSort(value, order, 5);
  for (int k = 1; k <= 5; ++k) {
    play.ReceiverCoverOrder[k] = order[k];
    play.ReceiverRankValue[k] = value[k];
  }
  return true;
}

// Step 9.
void BuildDefenderLists(CoverageRun& run) {
  PlayState& play = run.play;
  for (int s = 1; s <= 11; ++s) {
    if (run.Deep(s) || !IsPlayer(run.defender[s])) continue;
    const ShortCode pos = run.DefPos(s);
    const double pd = run.DefExtra(s).PassDefense;
    // Taking 100 off moves the free safety towards the end of his list, so others are tried first.
    const double freeSafety = run.IsFreeSafety(s) && run.backs >= 4 - play.DbBlitzers ? 100 : 0;
    const bool emptied = run.rotate && run.Blitzes(s);
    if (pos == "CB" || pos == "DB") {
      run.corners.Add(s, pd + run.NotLimitedBonus(s) + 3000 - freeSafety);
    } else if (pos == "S") {
      // With rotation on, a blitzing safety leaves an empty entry. It uses up a place but has
      // value 0, so the sort moves it below the real ones.
      if (emptied) run.safeties.Add(0, 0);
      else run.safeties.Add(s, pd + run.NotLimitedBonus(s) + 2000 - freeSafety);
    } else if (IsOneOf(pos, "LB", "OLB", "ILB")) {
      double v = std::max(0.0, Round(3 * pd - run.DefExtra(s).PassRush / 2.0)) + run.NotLimitedBonus(s) + 1000;
      // The second of three linebackers gives up 2 points, so a near tie goes to one of the other
      // two.
      if (s == run.linemen + 2 && run.linebackers == 3) v -= 2;
      if (emptied) run.backers.Add(0, 0);
      else run.backers.Add(s, v);
    }
  }
  // Cleared after the values are set, so his lower ranking stays while the searches no longer pass
  // him over as free safety.
  if ((play.SpareManDefenders <= -1 && play.FreeSafetyLineupSlot == 11) || play.ManCoverReceivers >= run.backs)
    play.FreeSafetyLineupSlot = 0;
  ExchangeSort(run.corners.Value, run.corners.Slot, kListSize);
  ExchangeSort(run.safeties.Value, run.safeties.Slot, kListSize);
  ExchangeSort(run.backers.Value, run.backers.Slot, kListSize);
  const int f = play.DefensiveFormation;
  // Done after sorting, since sorting would undo it. Slot and value move together to keep each
  // entry whole.
  if (play.CornerbacksSwapped[run.def] == 1 && ((f >= 1 && f <= 12) || f == 14 || f == 15)) {
    std::swap(run.corners.Slot[1], run.corners.Slot[2]);
    std::swap(run.corners.Value[1], run.corners.Value[2]);
  }
}

// Sets both records at once, so that later searches skip the slot and later receivers loops skip
// the man. The caller makes sure both slots hold players.
void Cover(CoverageRun& run, int receiverSlot, int defSlot) {
  run.used[defSlot] = 1;
  run.play.CoveredBy[run.receiver[receiverSlot]] = run.defender[defSlot];
}

// Step 10.
void MatchCorners(CoverageRun& run) {
  const int wr = run.receivers;
  const int backCount = RunningBacksOf(run.w, run.offIndex);
  if (wr <= 1 || run.backs <= 3 || run.plan == nullptr || run.plan->CornerMatch != 1) return;
  // Pairs by lineup position rather than rank: with two running backs and a front of 4 and 3,
  // receiver slots 3 and 4 meet defender slots 8 and 9.
  const int r1 = backCount + 1;
  const int r2 = backCount + 2;
  const int d1 = run.linemen + run.linebackers + 1;
  const int d2 = d1 + 1;
  if (r1 < 1 || r2 > 5 || d1 < 1 || d2 > 11) return;
  if (!IsPlayer(run.receiver[r1]) || !IsPlayer(run.receiver[r2])) return;
  if (!IsPlayer(run.defender[d1]) || !IsPlayer(run.defender[d2])) return;
  // Every test comes before the first Cover call, so either both pairs are made or neither, and
  // ranking decides instead.
  if (run.GradeOfSlot(r1) >= 4 || run.GradeOfSlot(r2) >= 4) return;
  if (run.Limited(d1) || run.Limited(d2) || run.Deep(d1) || run.Deep(d2)) return;
  Cover(run, r1, d1);
  Cover(run, r2, d2);
}

enum class From { Best, Worst };

// Searches one list for the first acceptable entry; `stopAt` ends the search on reaching that
// entry (0 none); `freeSafetyStops` ends it at the free safety among the first two entries.
int Search(CoverageRun& run, const DefenderList& list, From from, bool (*accept)(CoverageRun&, int), int stopAt = 0,
           bool freeSafetyStops = false) {
  for (int i = 1; i <= kListSize; ++i) {
    // From::Worst walks from entry 7 back to 1, passing the empty entries at the end. The stop is
    // compared with this list position, not with the lineup slot.
    const int e = from == From::Best ? i : kListSize + 1 - i;
    const int slot = list.Slot[e];
    if (e == stopAt) return 0;
    if (freeSafetyStops && e <= 2 && run.IsFreeSafety(slot)) return 0;
    if (slot > 0 && accept(run, slot)) return slot;
  }
  return 0;
}

bool CornerFirst(CoverageRun& r, int s) { return r.Available(s) && !r.IsFreeSafety(s) && (!r.Blitzes(s) || !r.rotate); }
bool SafetyAfter(CoverageRun& r, int s) { return r.Available(s) && !r.IsFreeSafety(s); }
// Unlike the other tests it doesn't exclude blitzers or deep men, but it does exclude the player
// set to spy on the quarterback.
bool BackerAny(CoverageRun& r, int s) {
  return s > 0 && r.used[s] == 0 && r.defender[s] != r.play.QbSpyPlayer[r.def];
}
bool SafetyFirst(CoverageRun& r, int s) { return r.Available(s) && !r.IsFreeSafety(s) && (!r.Blitzes(s) || !r.rotate); }
bool CornerAfter(CoverageRun& r, int s) { return r.Available(s) && !r.Blitzes(s); }
bool CornerLast(CoverageRun& r, int s) { return r.Available(s) && !r.Blitzes(s) && !r.IsFreeSafety(s); }

// Step 11.
void MatchReceivers(CoverageRun& run) {
  PlayState& play = run.play;
  const int firstBack = run.linemen + run.linebackers + 1;
  for (int k = 1; k <= 5; ++k) {
    const int rs = play.ReceiverCoverOrder[k];
    if (rs < 1 || rs > 5) continue;
    const int p = run.receiver[rs];
    // Skips receivers already paired by MatchCorners.
    if (!IsPlayer(p) || play.CoveredBy[p] != 0) continue;
    const int grade = run.Grade(p);
    if (grade == kDontCover) continue;
    int slot = 0;
    if (grade >= 1 && grade <= 3) {
      int stopAt = 0;
      // With the first back blitzing under rotation, the top receiver's search ends on reaching
      // entry 1 of the corners and falls through to the safeties; for the second receiver it ends
      // at entry 2.
      if (k == 1 && firstBack >= 1 && firstBack <= 11 && run.Blitzes(firstBack) && run.rotate) stopAt = 1;
      if (k == 2 && firstBack + 1 <= 11 && run.Blitzes(firstBack + 1) && run.rotate) stopAt = 2;
      slot = Search(run, run.corners, grade == 3 ? From::Worst : From::Best, CornerFirst, stopAt, true);
      if (slot == 0) slot = Search(run, run.safeties, From::Best, SafetyAfter);
      if (slot == 0) slot = Search(run, run.backers, From::Best, BackerAny);
    } else if (grade >= 4 && grade <= 6) {
      slot = Search(run, run.safeties, grade == 6 ? From::Worst : From::Best, SafetyFirst);
      if (slot == 0) slot = Search(run, run.corners, From::Best, CornerAfter);
      if (slot == 0) slot = Search(run, run.backers, From::Best, BackerAny);
    } else if (grade == 7) {
      slot = Search(run, run.backers, From::Best, BackerAny);
      if (slot == 0) slot = Search(run, run.safeties, From::Best, SafetyAfter);
      if (slot == 0) slot = Search(run, run.corners, From::Best, CornerLast);
    }
    // A slot of 0 means all three lists failed; the receiver stays uncovered for the rotation
    // passes.
    if (slot != 0) Cover(run, rs, slot);
  }
}

// Defenders of the defensive-back slots left to play deep.
int CountDeepBacks(CoverageRun& run) {
  PlayState& play = run.play;
  int n = 0;
  for (int s = std::max(run.linemen + run.linebackers + 1, 1); s <= 11; ++s) {
    const int d = run.defender[s];
    if (!IsPlayer(d) || run.Blitzes(s) || run.CoversSomebody(d)) continue;
    if (run.IsFreeSafety(s) && play.RunSupportOn != 0) continue;
    ++n;
  }
  return n;
}

// Step 12.
void CountDeepZones(CoverageRun& run) {
  PlayState& play = run.play;
  // Held between 0 and 3: 5 backs against 3 receivers with 1 blitzer leave 1.
  play.ZoneDbChoices = std::clamp(run.backs - run.receivers - play.DbBlitzers, 0, 3);
  play.DeepZoneBacks = std::max(CountDeepBacks(run), 0);
  if (play.DeepZoneBacksRequested >= 0) play.DeepZoneBacks = play.DeepZoneBacksRequested;
}

bool SomeReceiverUncovered(CoverageRun& run) {
  for (int s = 1; s <= 5; ++s)
    if (IsPlayer(run.receiver[s]) && run.play.CoveredBy[run.receiver[s]] == 0) return true;
  return false;
}

// Step 13: one rotation pass.
void RotateOnce(CoverageRun& run, bool second) {
  PlayState& play = run.play;
  if (!run.rotate || !SomeReceiverUncovered(run)) return;
  bool anyDontCover = false;
  for (int s = 1; s <= 5; ++s)
    if (run.GradeOfSlot(s) == kDontCover) anyDontCover = true;
  for (int rs = 1; rs <= 5; ++rs) {
    const int p = run.receiver[rs];
    if (!IsPlayer(p)) continue;
    // A receiver graded 8 ends either pass without an assignment: the first returns here, and in
    // the second no winner is looked for.
    if (run.Grade(p) == kDontCover) {
      if (second) continue;
      return;
    }
    if (play.CoveredBy[p] != 0) continue;
    int winner = 0;
    double low = 0;
    if (!anyDontCover) {
      for (int s = std::max(run.linemen + run.linebackers + 1, 1); s <= 11; ++s) {
        const int d = run.defender[s];
        if (!IsPlayer(d) || run.Blitzes(s) || run.IsFreeSafety(s) || run.CoversSomebody(d)) continue;
        // The first pass spares the deep men; the second may pull one of them out of his zone.
        if (!second && run.Deep(s)) continue;
        const double v = run.DefExtra(s).PassDefense + run.NotLimitedBonus(s);
        // The lowest total wins, and the 100 bonus puts a defender without the coverage limit over
        // the bound of 99.
        if (v < 99 && (winner == 0 || v < low)) {
          winner = s;
          low = v;
        }
      }
    }
    if (winner == 0) return;
    play.CoveredBy[p] = run.defender[winner];
    play.DeepZoneBacks -= 1;
    // A requested number of deep backs holds even after one has been moved to a receiver.
    if (play.DeepZoneBacksRequested >= 0) play.DeepZoneBacks = play.DeepZoneBacksRequested;
    if (run.w.sides[run.def].SideCoachType == "H") ShowCoverDeepChoices(run.w);
    if (run.OffPos(rs) == "RB" && RunningBacksOf(run.w, run.offIndex) == 2) {
      const int b1 = run.receiver[1];
      const int b2 = run.receiver[2];
      const int d1 = play.CoveredBy[b1];
      const int d2 = play.CoveredBy[b2];
      // With two running backs, the defenders are exchanged if the better back has drawn the
      // weaker one.
      if (run.BackValue(b1) > run.BackValue(b2) && run.CoverValue(d1) < run.CoverValue(d2)) {
        play.CoveredBy[b1] = d2;
        play.CoveredBy[b2] = d1;
      }
    }
    // Each call serves one receiver at most, which is why AssignCoverage makes two.
    return;
  }
}

// A called formation of 0 stands for formation 1, with the special formation the offence's
// game plan gives its backfield: the two-back set, or the full-house backfield of three.
void ResetSpecialFormationFromPlan(World& w) {
  PlayState& play = w.play;
  play.SpecialFormation = 0;
  const GamePlanRecord* plan = PlanOfSide(w, play.OffenseSide);
  if (plan == nullptr) return;
  const int backs = RunningBacksOf(w, play.OffenseFormationIndex);
  if (backs == 2 && plan->DefaultTwoBackSet <= 8) play.SpecialFormation = plan->DefaultTwoBackSet;
  if (backs == 3) play.SpecialFormation = FullHouseSpecialFormation(plan->FullHouseBackfield);
}

}  // namespace

int FullHouseSpecialFormation(int planSetting) {
  static const int kFullHouse[4] = {0, 8, 7, 9};
  // The range test keeps the index inside the table: 2 gives 7, while 0 or 4 gives 0.
  return planSetting >= 1 && planSetting <= 3 ? kFullHouse[planSetting] : 0;
}

void ClassifyReceiverThreats(World& w) {
  PlayState& play = w.play;
  if (!IsSide(play.OffenseSide)) return;
  DeriveIndexes(w);
  for (int slot = 1; slot <= 5; ++slot) {
    const int p = OffensePlayer(w, play.OffenseSide, play.OffensiveFormation, slot);
    if (!IsPlayer(p)) continue;
    int& grade = play.CoverageGrades[play.OffenseSide][p];
    // Existing valid grades are kept; writing through the reference stores a new one in the play
    // state.
    if (!Graded(grade)) grade = ThreatGrade(w, slot, p);
  }
}

void AssignCoverage(World& w) {
  PlayState& play = w.play;
  if (!IsSide(play.OffenseSide) || !IsSide(play.DefenseSide)) return;
  // Cleared first, because 0 in this table is what marks a receiver as uncovered in all later
  // steps.
  play.CoveredBy.Clear();
  const bool noFormation = play.OffensiveFormation < 1;
  if (noFormation) play.OffensiveFormation = 1;
  DeriveIndexes(w);
  // Needs the formation index that DeriveIndexes has just stored, as it counts the running backs
  // from it.
  if (noFormation) ResetSpecialFormationFromPlan(w);
  CoverageRun run(w);
  for (int s = 1; s <= 5; ++s) {
    const int p = OffensePlayer(w, run.off, play.OffensiveFormation, s);
    // One missing grade is enough to call the classifier, which goes through all five slots
    // itself. This must come before SetCounts, whose deep count depends on the grades.
    if (IsPlayer(p) && !Graded(play.CoverageGrades[run.off][p])) {
      ClassifyReceiverThreats(w);
      break;
    }
  }
  SetCounts(run);
  CountManCoverage(run);
  ChooseFreeSafety(run);
  ChooseDeepZones(run);
  if (!RankReceivers(run)) return;
  // Must come before the lists are built, where the free safety loses 100 points; if man coverage
  // needs every back who isn't blitzing, he is ranked like the rest.
  if (play.ManCoverReceivers >= run.backs - play.DbBlitzers) play.FreeSafetyLineupSlot = 0;
  BuildDefenderLists(run);
  MatchCorners(run);
  MatchReceivers(run);
  CountDeepZones(run);
  RotateOnce(run, false);
  RotateOnce(run, true);
}

}  // namespace tf
