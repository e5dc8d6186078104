// Loading a side's lineups from the slots and role marks its players remember. Outside a
// game every rostered player takes his slots; in a game those who may not play today are
// left out, and a few empty slots are copied from the first lineup.

#include <algorithm>

#include "game/rosters/LineupRules.h"
#include "game/rosters/Lineups.h"

namespace tf {
using namespace lineups;

namespace {

// A PlayerTeam of 255 counts like 0 in Available: the roster slot holds nobody who can be put in a
// lineup.
constexpr int kReleased = 255;
constexpr int kQuarterbackSlot = 6;
constexpr int kLastCopiedOffense = 12;
constexpr int kLastCopiedDefense = 15;

// Loads one side in place. The side is picked once, from LoopSide, when the loader is built, so
// LoopSide must be set before LoadSideLineups runs.
struct SideLoader {
  World& w;
  Side& side;

  explicit SideLoader(World& world) : w(world), side(CurrentSide(world)) {}

  bool Available(int p) const {
    const PlayerRecord& pr = side.Players[p];
    if (pr.PlayerTeam == 0 || pr.PlayerTeam == kReleased) return false;
    if (!InGame(w)) return true;
    // In a game a single failed test keeps a player out of the lineups and the special-teams roles
    // alike. A player sitting out plays still passes when his RestOverride is not 0.
    return pr.InjuryStatus != kInactive && side.PresetInactive[p] != 1 && pr.InjuryGames == 0 &&
           !(PlaysOutOf(w, w.scratch.LoopSide, p) >= 1 && side.RestOverride[p] == 0) && side.PlayerUsage[p].OnlyPlayInEmergencies == 0;
  }

  bool InWindow(int p) const {
    const int g = SideGameNumber(side);
    const PlayerUsageRecord& u = side.PlayerUsage[p];
    // Both ends count: with FirstGame 3 and LastGame 5 he plays in games 3, 4 and 5.
    return g >= u.FirstGame && g <= u.LastGame;
  }

  // A computer coach in a league game keeps an over-used passer out of the quarterback slot.
  bool HeldOutAsPasser(int p, int slot) const {
    if (slot != kQuarterbackSlot || !InGame(w) || side.SideCoachType != "C" || w.game.GameKind != "L") return false;
    const int replay = side.StatLines[2][p].PassAttempts;
    const int real = side.StatLines[1][p].PassAttempts;
    // The three limits hold together. With 400 real attempts the last one is 400 * 1.05 + 10 =
    // 430, so 435 replay attempts are over it and 425 are not. The floor of 99 keeps the test
    // quiet early in a season.
    const bool overUsed =
        replay > 99 && replay >= side.PlayerExtras[p].BaselinePassAttempts && replay > real * 1.05 + 10;
    return overUsed || side.PassingPenaltyLevel[p] != 0;
  }

  // Puts `source` into an empty slot of a lineup where he has no slot of his own.
  template <typename Lineup, typename Remembered>
  static void CopyInto(Lineup& lineup, int slot, int source, Remembered& remembered) {
    // Writing the remembered slot as well as the lineup makes the next copy see that the player is
    // placed, so no copy puts him into the same lineup twice.
    if (source == 0 || lineup[slot] != 0 || remembered[source] != 0) return;
    lineup[slot] = source;
    remembered[source] = slot;
  }

  void LoadOffense() {
    const bool window = InGame(w) && w.game.GameKind != "E";
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!Available(p) || (window && !InWindow(p))) continue;
      for (int l = 1; l <= kOffenseLineups; ++l) {
        int& own = OffenseSlotOf(side, l, p);
        // Tested lineup by lineup, because a player may be the passer in one set and stand
        // elsewhere in another. Once it holds, his remembered slots in all the offensive lineups
        // go to 0 and the loop ends, so later lineups skip him.
        if (HeldOutAsPasser(p, own)) {
          for (int k = 1; k <= kOffenseLineups; ++k) OffenseSlotOf(side, k, p) = 0;
          break;
        }
        if (own > kSlots) own = 0;
        // When two players remember the same slot, the one with the higher roster number ends up
        // in it.
        if (own >= 1) side.OffenseLineups[l][own] = p;
      }
    }
    const auto& first = side.OffenseLineups[1];
    for (int l = 1; l <= kLastCopiedOffense; ++l)
      for (int s = kQuarterbackSlot; s <= kSlots; ++s)
        CopyInto(side.OffenseLineups[l], s, first[s], side.OffenseSlotByPlayer[l]);

    // The first two receivers of lineup 1 go to the same receiver places of other sets.
    const FormationTables& f = w.program.Formations;
    int base = OffenseFormationFor(w, side.SideTeamNumber, 1);
    if (base < 1 || base > 16) base = 1;
    for (int l = 2; l <= kLastCopiedOffense; ++l) {
      if (f.FormationWideReceivers[l] <= 1 || f.FormationWideReceivers[base] <= 1) continue;
      for (int k = 1; k <= 2; ++k) {
        // The receivers stand right after the running backs. If the base set has two backs, its
        // first two receivers are in slots 3 and 4; in a set with one back they go to slots 2 and
        // 3.
        const int source = first[f.FormationRunningBacks[base] + k];
        const int target = f.FormationRunningBacks[l] + k;
        auto& lineup = side.OffenseLineups[l];
        if (source == 0 || lineup[target] != 0 || StandsIn(lineup, source)) continue;
        lineup[target] = source;
        OffenseSlotOf(side, l, source) = target;
      }
    }
  }

  void LoadDefense() {
    for (auto& lineup : side.DefenseLineups) lineup.Clear();
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!Available(p) || (InGame(w) && !InWindow(p))) continue;
      for (int l = 1; l <= kDefenseLineups; ++l) {
        int& own = DefenseSlotOf(side, l, p);
        if (own > kSlots) own = 0;
        if (own >= 1) side.DefenseLineups[l][own] = p;
      }
    }
    // Front players and the first two backs of lineup 1 fill the same places elsewhere.
    const FormationTables& f = w.program.Formations;
    const auto& first = side.DefenseLineups[1];
    auto eachLineup = [&](auto&& copy) {
      for (int l = 1; l <= kLastCopiedDefense; ++l) copy(l, f.FormationLinemen[l], f.FormationLinebackers[l]);
    };
    // Slots differ between fronts, so the target is worked out per lineup and the source is a
    // fixed slot of lineup 1. With 3 linemen and 4 linebackers, slot 5 of lineup 1 is copied to
    // slot 4 and slot 7 to slot 7. With 4 linemen, 2 linebackers and 5 backs the linebacker copies
    // are skipped, and slots 8 and 9 go to 7 and 8.
    auto copy = [&](int l, int slot, int fromSlot) {
      CopyInto(side.DefenseLineups[l], slot, first[fromSlot], side.DefenseSlotByPlayer[l]);
    };
    eachLineup([&](int l, int n, int) {
      if (n > 2)
        for (int s = 1; s <= 3; ++s) copy(l, s, s);
    });
    eachLineup([&](int l, int n, int b) {
      if (b > 2) copy(l, n + 1, 5);
    });
    eachLineup([&](int l, int n, int b) {
      if (b > 2) copy(l, n + b, 7);
    });
    eachLineup([&](int l, int n, int b) {
      if (f.FormationDefensiveBacks[l] > 3) copy(l, n + b + 1, 8), copy(l, n + b + 2, 9);
    });
  }

  // This method sets roles but empties none, so ClearOffenseAndRoles must run first or a role
  // whose holder is unavailable would keep its old player.
  void LoadSpecialTeams() {
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (!Available(p)) continue;
      const PlayerRecord& pr = side.Players[p];
      const PlayerUsageRecord& u = side.PlayerUsage[p];
      if (pr.IsFieldGoalKicker == 1) side.FieldGoalKicker = p;
      if (pr.IsKickoffKicker == 1) side.KickoffKicker = p;
      if (pr.IsPunter == 1) side.Punter = p;
      if (pr.IsPuntReturner1 == 1) side.PuntReturner1 = p;
      if (side.PlayerRatings[p].IsPuntReturner2 == 1) side.PuntReturner2 = p;
      if (pr.KickReturnerSlot >= 1 && pr.KickReturnerSlot <= 3) side.KickReturners[pr.KickReturnerSlot] = p;
      if (pr.IsLongSnapper == 1) side.LongSnapper = p;
      if (pr.IsHolder == 1) side.Holder = p;
      if (u.IsExtraPointKicker == 1) side.ExtraPointKicker = p;
      if (u.CoverageUnitSlot >= 1 && u.CoverageUnitSlot <= 3) side.StCoveragePlayers[u.CoverageUnitSlot] = p;
    }
  }

  void ClearOffenseAndRoles() {
    for (auto& lineup : side.OffenseLineups) lineup.Clear();
    ClearSpecialTeamRoles(side);
  }
};

}  // namespace

void LoadSideLineups(World& w) {
  if (w.game.BatchResetMode == 1) return;
  SideLoader loader(w);
  loader.ClearOffenseAndRoles();
  loader.LoadOffense();
  loader.LoadDefense();
  loader.LoadSpecialTeams();
}

NetState::PlaySides CurrentPlaySides(const World& w) {
  const PlayState& p = w.play;
  NetState::PlaySides sides;
  sides.Taken = true;
  sides.OffenseSide = p.OffenseSide;
  sides.DefenseSide = p.DefenseSide;
  sides.OffensiveFormation = p.OffensiveFormation;
  sides.DefensiveFormation = p.DefensiveFormation;
  // The limits apply to the table lookup alone. A formation of 0 is reported as 0 in sides, while
  // the players come from lineup 1.
  const int offense = std::clamp(p.OffensiveFormation, 1, 13);
  const int defense = std::clamp(p.DefensiveFormation, 1, 16);
  const auto rostered = [](int v) { return v >= 1 && v <= kPlayersPerTeam ? v : 0; };
  for (int slot = 1; slot <= 11; ++slot) {
    if (IsGameSide(p.OffenseSide)) sides.Offense[slot] = rostered(w.sides[p.OffenseSide].OffenseLineups[offense][slot]);
    if (IsGameSide(p.DefenseSide)) sides.Defense[slot] = rostered(w.sides[p.DefenseSide].DefenseLineups[defense][slot]);
  }
  return sides;
}

}  // namespace tf
