/*
 * Answers the lookups that the coach's choices share: a side's plan, the range a distance or
 * margin falls in, the players and positions of a formation, a player's records and the clock at
 * the snap. A formation, slot or player number out of range gives 0, an empty code or a blank
 * record, so the 0 of an empty lineup slot can go straight into the record functions. Apart from
 * those constant blank records nothing is kept between calls. The plan and misc functions return
 * references that can be written through; the player records are read-only.
 */
#include "game/coach/CoachRules.h"

#include <algorithm>
#include <cmath>

#include "support/Numbers.h"
#include "support/Random.h"

namespace tf::coach {

// A team number outside 1..kTransferSlot gets the record at kTransferSlot, so the reference is
// always to a real entry, and a write through it lands there. The side itself is not checked.
GamePlanRecord& PlanOfSide(World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return w.league.GamePlans[team >= 1 && team <= kTransferSlot ? team : kTransferSlot];
}

TeamMiscRecord& MiscOfSide(World& w, int side) {
  const int team = w.sides[side].SideTeamNumber;
  return w.league.TeamMisc[team >= 1 && team <= kTransferSlot ? team : kTransferSlot];
}

// Upper bounds are inclusive: 8 yards fall in bucket 4 and 9 in bucket 5. A negative distance
// keeps the caller's previous bucket.
int ToGoBucket(int t, int previous) {
  if (t < 0) return previous;
  if (t <= 1) return 1;
  if (t <= 3) return 2;
  if (t <= 5) return 3;
  if (t <= 8) return 4;
  if (t <= 11) return 5;
  if (t <= 15) return 6;
  return 7;
}

// Deficits take 1 to 5 and leads 6 to 10 over the same ranges, so a lead's category is its
// deficit's plus 5: -7 gives 2 and 7 gives 7. A margin beyond 99 either way keeps the previous
// one.
int ScoreCategoryOf(int m, int previous) {
  if (m == 0) return 0;
  if (m >= -3 && m <= -1) return 1;
  if (m >= -7 && m <= -4) return 2;
  if (m >= -14 && m <= -8) return 3;
  if (m >= -21 && m <= -15) return 4;
  if (m >= -99 && m <= -22) return 5;
  if (m >= 1 && m <= 3) return 6;
  if (m >= 4 && m <= 7) return 7;
  if (m >= 8 && m <= 14) return 8;
  if (m >= 15 && m <= 21) return 9;
  if (m >= 22 && m <= 99) return 10;
  return previous;
}

// Only formations 1 to 3 can be mapped to a base by the plan. A base of 0 means none is set, and
// the formation number itself is used.
int OffenseBaseOf(World& w, int side, int formation) {
  if (formation >= 1 && formation <= 3) {
    const int base = PlanOfSide(w, side).OffFormationBase[formation];
    if (base != 0) return base;
  }
  return formation;
}

int DefenseBaseOf(World& w, int side, int formation) {
  if (formation >= 1 && formation <= 2) {
    const int base = PlanOfSide(w, side).DefFormationBase[formation];
    if (base != 0) return base;
  }
  return formation;
}

namespace {

template <typename Table>
int CountOf(const Table& t, int formation) {
  // An unknown formation counts as 0 players, which FitCall, for one, reads as a formation without
  // backs.
  return Table::InBounds(formation) ? t[formation] : 0;
}

}  // namespace

int BacksOf(const World& w, int f) { return CountOf(w.program.Formations.FormationRunningBacks, f); }
int ReceiversOf(const World& w, int f) { return CountOf(w.program.Formations.FormationWideReceivers, f); }
int TightEndsOf(const World& w, int f) { return CountOf(w.program.Formations.FormationTightEnds, f); }
int LinemenOf(const World& w, int f) { return CountOf(w.program.Formations.FormationLinemen, f); }
int LinebackersOf(const World& w, int f) { return CountOf(w.program.Formations.FormationLinebackers, f); }
int DefensiveBacksOf(const World& w, int f) { return CountOf(w.program.Formations.FormationDefensiveBacks, f); }

ShortCode OffenseSlotPosition(const World& w, int f, int slot) {
  const auto& t = w.program.Formations.OffenseSlotPositions;
  if (!t.InBounds(f) || slot < 1 || slot > 11) return {};
  return t[f][slot];
}

ShortCode DefenseSlotPosition(const World& w, int f, int slot) {
  const auto& t = w.program.Formations.DefenseSlotPositions;
  if (!t.InBounds(f) || slot < 1 || slot > 11) return {};
  return t[f][slot];
}

int OffensePlayerAt(const World& w, int f, int slot) {
  const Side& s = OffenseOf(w);
  if (!s.OffenseLineups.InBounds(f) || slot < 1 || slot > 11) return 0;
  return s.OffenseLineups[f][slot];
}

int DefensePlayerAt(const World& w, int f, int slot) {
  const Side& s = DefenseOf(w);
  if (!s.DefenseLineups.InBounds(f) || slot < 1 || slot > 11) return 0;
  return s.DefenseLineups[f][slot];
}

namespace {

bool IsRosterSlot(int p) { return p >= 1 && p <= kPlayersPerTeam; }

}  // namespace

const StatLine& LineOf(const Side& s, int line, int p) {
  static const StatLine kNobody{};
  return IsRosterSlot(p) && line >= 1 && line <= 3 ? s.StatLines[line][p] : kNobody;
}

const PlayerRecord& PlayerOf(const Side& s, int p) {
  static const PlayerRecord kNobody{};
  return IsRosterSlot(p) ? s.Players[p] : kNobody;
}

const PlayerExtraRecord& ExtraOf(const Side& s, int p) {
  static const PlayerExtraRecord kNobody{};
  return IsRosterSlot(p) ? s.PlayerExtras[p] : kNobody;
}

const PlayerRatingsRecord& RatingsOf(const Side& s, int p) {
  static const PlayerRatingsRecord kNobody{};
  return IsRosterSlot(p) ? s.PlayerRatings[p] : kNobody;
}

const PlayerUsageRecord& UsageOf(const Side& s, int p) {
  static const PlayerUsageRecord kNobody{};
  return IsRosterSlot(p) ? s.PlayerUsage[p] : kNobody;
}

// An unknown side or player has energy 0, which Rested treats as fully tired.
double EnergyOfPlayer(const World& w, int side, int p) {
  if ((side != 1 && side != 2) || !IsRosterSlot(p)) return 0;
  return w.play.Energy[side][p];
}

// The view points into the player's record and holds only while that record is unchanged.
std::string_view OffCodeOf(const Side& s, int p) { return PlayerOf(s, p).OffPosition.View(); }

int TwoPoint(const World& w) { return w.league.LeagueRules.TwoPointConversions == 1 ? 1 : 0; }
int SeasonOf(const Side& s) { return s.SideTeamHeader.SeasonYear; }
std::string_view KindOf(const Side& s) { return s.SideTeamHeader.TeamKind.View(); }
bool InGame(const World& w) { return w.game.GameInProgress == "Y"; }

// A percentage: 1975 gives 3, 1985 gives 12 and 2005 gives 47.5.
double EraShotgunPercent(int year) {
  if (year < 1960) return 0.1;
  if (year < 1970) return 0.5 * (year - 1960);
  if (year < 1980) return 0.5 * (year - 1970) + 0.5;
  if (year < 1990) return (year - 1980) + 7;
  if (year < 2000) return 1.5 * (year - 1990) + 10;
  if (year < 2010) return 1.5 * (year - 2000) + 40;
  return 62;
}

// A stopped clock loses nothing before the snap, and neither does a tempo outside the runoff
// table. With 120 seconds left and a runoff of 38 the snap comes at 82.
long SnapSecondsFor(const World& w, int tempo) {
  const long q = w.game.QuarterSecondsLeft;
  if (w.game.ClockStopped == "Y" || tempo < 0 || tempo > 3) return q;
  return RoundEven(static_cast<double>(q) - w.game.RunoffSecondsLow[tempo]);
}

// The high runoff gives the fewest seconds that may be left, and the result goes below 0 when the
// runoff exceeds the clock.
long LongestRunoffSnapSeconds(const World& w) {
  const long q = w.game.QuarterSecondsLeft;
  const int tempo = w.play.OffenseTempo;
  if (w.game.ClockStopped == "Y" || tempo < 0 || tempo > 3) return q;
  return RoundEven(static_cast<double>(q) - w.game.RunoffSecondsHigh[tempo]);
}

}  // namespace tf::coach
