// The stat sheet of one team: the players with a figure in each category, best first, and
// the team's totals of the same statistics line. Damaged or impossible figures are kept out
// by caps, tighter for one game than for a season.

#include <algorithm>
#include <functional>

#include "data/PasserRating.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

using List = Arr<int, 1, kPlayersPerTeam>;
using Key = std::function<double(int slot)>;

// Best first; equal keys are never exchanged.
void OrderList(List& list, int count, const Key& key) {
  // A swap-based sort with both loops over the full range. After pass j the first j entries stand
  // in descending order, so the bounds must not be trimmed as in a bubble sort. Keys 3, 5, 4 stay
  // as they are in pass 1, become 5, 3, 4 in pass 2 and 5, 4, 3 in pass 3. Tied players may still
  // change places through swaps with a third one, so slot order among ties is not promised.
  for (int j = 1; j <= count; ++j)
    for (int i = 1; i <= count; ++i)
      if (key(list[i]) < key(list[j])) std::swap(list[i], list[j]);
}

// The count is raised first because the lists start at 1, so it must be 0 before the first call. A
// slot is added at most once to a list, which keeps the count within kPlayersPerTeam.
void Append(List& list, int& count, int slot) { list[++count] = slot; }

bool WatchedRosterWindow(const World& w) {
  return w.game.GameInProgress == "Y" && w.screen.RosterWindowOpen != 0;
}

// Judges the whole stat line: one bad figure makes the totals skip that player entirely. The
// limits themselves still pass, so a run of 99 counts and one of 100 does not. Returns may reach
// 109 because they can start inside the end zone. The counts in the last test apply to a single
// game, as a season can exceed them honestly.
bool Implausible(const StatLine& l, bool game) {
  if (l.RushLong > 99 || l.PassLong > 99 || l.ReceivingLong > 99 || l.PuntLong > 99) return true;
  if (l.FieldGoalLong > 99 || l.PuntReturnLong > 109 || l.KickReturnLong > 109) return true;
  if (!game) return false;
  return l.FairCatches > 10 || l.Fumbles > 10 || l.FumblesRecovered > 10 || l.ForcedFumbles > 20 || l.Sacks > 15 ||
         l.Tackles > 50 || l.Punts > 20 || l.Interceptions > 20;
}

}  // namespace

// Takes its input from the scratch area: LoopSide, StatLineMode and TeamNumber must be set before
// the call. It gathers the slots that qualify for each list, orders the lists, then refreshes the
// team totals for the same side and mode.
void CollectStatSheetPlayers(World& w) {
  CompletionState& c = w.completion;
  const int sideNumber = w.scratch.LoopSide;
  const int mode = w.scratch.StatLineMode;
  c.HurriesListCount = c.StuffsListCount = c.FumbleRecoveriesListCount = c.ForcedFumblesListCount = 0;
  // RusherWeight is the count that belongs to SacksList here. It is reset, raised and passed to
  // the sort like the other counts.
  c.RusherWeight = c.DeflectionsListCount = c.RusherListCount = c.ReceiverListCount = 0;
  c.PasserListCount = c.KickReturnListCount = c.PuntReturnListCount = c.TacklesListCount = 0;
  c.InterceptionsListCount = c.FumblesListCount = 0;
  for (List* list : {&c.HurriesList, &c.StuffsList, &c.FumbleRecoveriesList, &c.ForcedFumblesList, &c.SacksList,
                     &c.DeflectionsList, &c.RusherList, &c.ReceiverList, &c.PasserList, &c.KickReturnList,
                     &c.PuntReturnList, &c.TacklesList, &c.InterceptionsList, &c.FumblesList})
    *list = {};
  // The lists and counts are already cleared at this point, so a side or mode out of range leaves
  // an empty sheet, not the previous team's players.
  if (sideNumber < 1 || sideNumber > 2 || mode < 1 || mode > 3) return;
  Side& side = w.sides[sideNumber];
  const bool game = mode == 3;
  const auto line = [&](int slot) -> const StatLine& { return side.StatLines[mode][slot]; };
  // Passer ratings kept by slot, because the sort needs them again after the scratch value has
  // been replaced by the next passer's.
  Arr<double, 1, kPlayersPerTeam> rating{};
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (side.Players[slot].PlayerTeam != w.scratch.TeamNumber) continue;
    const StatLine& l = line(slot);
    // Tests against the inclusive upper limit for one game or for a season. A figure above it
    // leaves the player out of that list and is not trimmed: 31 hurries in a game drop him, while
    // 31 in a season are listed.
    const auto capped = [&](long v, long gameCap, long seasonCap) { return v <= (game ? gameCap : seasonCap); };
    if (l.Hurries != 0 && capped(l.Hurries, 30, 255)) Append(c.HurriesList, c.HurriesListCount, slot);
    if (l.Stuffs != 0 && capped(l.Stuffs, 30, 255)) Append(c.StuffsList, c.StuffsListCount, slot);
    if (l.FumblesRecovered != 0 && capped(l.FumblesRecovered, 30, 255))
      Append(c.FumbleRecoveriesList, c.FumbleRecoveriesListCount, slot);
    if (l.ForcedFumbles != 0 && capped(l.ForcedFumbles, 30, 255))
      Append(c.ForcedFumblesList, c.ForcedFumblesListCount, slot);
    if (l.Sacks != 0 && capped(l.Sacks, 30, 255)) Append(c.SacksList, c.RusherWeight, slot);
    if (l.PassesDefensed != 0 && capped(l.PassesDefensed, 30, 255))
      Append(c.DeflectionsList, c.DeflectionsListCount, slot);
    // Yards without an attempt still earn a place, so a player with 0 attempts and 4 yards is
    // listed. With 100 attempts in one game he is left out, even though he has yards.
    if ((l.RushAttempts > 0 && capped(l.RushAttempts, 99, 999)) || (l.RushAttempts == 0 && l.RushYards != 0))
      Append(c.RusherList, c.RusherListCount, slot);
    // Catches, drops and Targets are added to get the chances thrown his way: 4, 1 and 2 make 7.
    // Summing as long avoids overflow in the narrower fields.
    const long targets = std::min(32767L, long{l.Receptions} + l.Drops + l.Targets);
    if ((targets > 0 && capped(targets, 50, 405)) || (targets == 0 && l.ReceivingYards > 0))
      Append(c.ReceiverList, c.ReceiverListCount, slot);
    if (l.PassAttempts > 0 && capped(l.PassAttempts, 99, 2000)) {
      Append(c.PasserList, c.PasserListCount, slot);
      // PasserRating is steered by the scratch PlayerIndex and leaves its result in CalcValue, so
      // the slot is set just before the call and the result copied straight after.
      w.scratch.PlayerIndex = slot;
      PasserRating(w);
      rating[slot] = w.scratch.CalcValue;
    }
    if ((l.KickReturns != 0 && capped(l.KickReturns, 30, 255)) || (l.KickReturns == 0 && l.KickReturnYardage > 0))
      Append(c.KickReturnList, c.KickReturnListCount, slot);
    if (l.PuntReturns > 0 && capped(l.PuntReturns, 20, 255)) Append(c.PuntReturnList, c.PuntReturnListCount, slot);
    // The sum is held at 255, which equals the season cap, so a large season sum is still listed.
    // In a game the cap of 50 applies: 40 tackles and 11 hurries make 51 and drop the player.
    const long defence = std::min(255L, long{l.Tackles} + l.Sacks + l.PassesDefensed + l.Hurries);
    if (defence > 0 && capped(defence, 50, 255)) Append(c.TacklesList, c.TacklesListCount, slot);
    if ((l.Interceptions != 0 && capped(l.Interceptions, 25, 99)) || (l.Interceptions == 0 && l.InterceptionYards > 0))
      Append(c.InterceptionsList, c.InterceptionsListCount, slot);
    if (l.Fumbles != 0 && capped(l.Fumbles, 15, 99)) Append(c.FumblesList, c.FumblesListCount, slot);
  }
  // A zero count gives 0.0 and avoids the division, which matters for kick returners listed for
  // yardage without a return.
  const auto average = [](long total, long count) { return count == 0 ? 0.0 : static_cast<double>(total) / count; };
  OrderList(c.HurriesList, c.HurriesListCount, [&](int s) { return line(s).Hurries; });
  OrderList(c.StuffsList, c.StuffsListCount, [&](int s) { return line(s).Stuffs; });
  OrderList(c.FumbleRecoveriesList, c.FumbleRecoveriesListCount, [&](int s) { return line(s).FumblesRecovered; });
  OrderList(c.ForcedFumblesList, c.ForcedFumblesListCount, [&](int s) { return line(s).ForcedFumbles; });
  OrderList(c.SacksList, c.RusherWeight, [&](int s) { return line(s).Sacks; });
  OrderList(c.DeflectionsList, c.DeflectionsListCount, [&](int s) { return line(s).PassesDefensed; });
  OrderList(c.RusherList, c.RusherListCount, [&](int s) { return line(s).RushYards; });
  // Catches weigh 100 each and yards per catch mostly settle ties: 5 for 60 yards gives 500 + 60/6
  // = 510, behind 6 for 12 yards at about 601.7. The added 1 keeps the division valid for a player
  // listed with yards but no catch.
  OrderList(c.ReceiverList, c.ReceiverListCount, [&](int s) {
    const StatLine& l = line(s);
    return l.Receptions * 100.0 + static_cast<double>(l.ReceivingYards) / (l.Receptions + 1);
  });
  OrderList(c.PasserList, c.PasserListCount, [&](int s) { return rating[s]; });
  // Ranked by average, not by yardage: 3 returns for 75 yards (25.0) come before 5 for 100 (20.0).
  OrderList(c.KickReturnList, c.KickReturnListCount,
            [&](int s) { return average(line(s).KickReturnYardage, line(s).KickReturns); });
  OrderList(c.PuntReturnList, c.PuntReturnListCount,
            [&](int s) { return average(line(s).PuntReturnYards, line(s).PuntReturns); });
  // Tackles alone decide the order although sacks, passes defensed and hurries also qualify a
  // player. Someone with two sacks and no tackle is listed, behind those with a tackle.
  OrderList(c.TacklesList, c.TacklesListCount, [&](int s) { return line(s).Tackles; });
  OrderList(c.InterceptionsList, c.InterceptionsListCount, [&](int s) {
    const StatLine& l = line(s);
    return l.Interceptions * 100.0 + static_cast<double>(l.InterceptionYards) / (l.Interceptions + 1);
  });
  OrderList(c.FumblesList, c.FumblesListCount, [&](int s) { return line(s).Fumbles; });
  // While the roster window is open during a game the totals are left alone, since they share Side
  // fields with the game being played. This test does not look at TeamTotalsForced; that flag
  // works in direct calls to ComputeTeamStatTotals.
  if (!WatchedRosterWindow(w)) ComputeTeamStatTotals(w);
}

// Rebuilds the totals from zero on each accepted call, so repeating it does not count anything
// twice. It needs the same scratch values as CollectStatSheetPlayers.
void ComputeTeamStatTotals(World& w) {
  const int sideNumber = w.scratch.LoopSide;
  const int mode = w.scratch.StatLineMode;
  if (sideNumber < 1 || sideNumber > 2 || mode < 1 || mode > 3) return;
  if (w.completion.TeamTotalsForced != 1 && WatchedRosterWindow(w)) return;
  Side& s = w.sides[sideNumber];
  // The longest plays are cleared along with the sums because they are found by a running maximum.
  // Starting at 0 also means a team whose longest run lost yards shows 0.
  for (long* total :
       {&s.PassTouchdownsToday, &s.FumblesToday, &s.TeamRushFirstDowns, &s.TeamRushTouchdowns, &s.TeamRuns10Plus,
        &s.TeamRecFirstDowns, &s.TeamReceptions, &s.TeamRecDrops, &s.TeamPassTargets, &s.TeamReceivingYards,
        &s.TeamRec25Plus, &s.TeamReceivingTouchdowns, &s.TeamBadPasses, &s.TeamPasses25Plus, &s.TeamFairCatches,
        &s.TeamPuntReturnTouchdowns, &s.TeamKickReturnTouchdowns, &s.TeamTackles, &s.TeamSacks,
        &s.TeamPassesDefensed, &s.TeamHurries, &s.TeamStuffs, &s.TeamInterceptions, &s.TeamInterceptionYards,
        &s.TeamInterceptionTouchdowns, &s.TeamFumbleRecoveries, &s.TeamFumbleReturnTouchdowns,
        &s.TeamLongestReception, &s.TeamLongestRun, &s.TeamLongestPass, &s.TeamLongestPuntReturn,
        &s.TeamLongestKickReturn, &s.TeamLongestInterceptionReturn})
    *total = 0;
  // These eleven fields depend on the mode: 1 sums them from the players, 2 copies them from the
  // team record, and 3 keeps what the game has counted. Modes 1 and 2 therefore overwrite the
  // game's own figures. The order must match both season and figures below, as the values are
  // paired by position.
  long* const summed[] = {&s.RushAttemptsToday, &s.TeamRushYards,  &s.PassAttemptsToday, &s.PassCompletionsToday,
                          &s.PassYardsToday,    &s.SackedToday,    &s.GameKickReturns,   &s.GameKickReturnYards,
                          &s.GamePuntReturns,   &s.GamePuntReturnYards, &s.InterceptionsThrownToday};
  if (mode == 1) {
    for (long* total : summed) *total = 0;
  } else if (mode == 2) {
    const TeamRecord& t = s.SideTeamHeader;
    const long season[] = {t.RushAtt, t.RushYds, t.PassAtt, t.PassCmp, t.PassYds,   t.Sacked,
                           t.KickRet, t.KickRetYds, t.PuntRet, t.PuntRetYds, t.PassInt};
    for (std::size_t k = 0; k < std::size(summed); ++k) *summed[k] = season[k];
  }
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (s.Players[slot].PlayerTeam != w.scratch.TeamNumber) continue;
    const StatLine& l = s.StatLines[mode][slot];
    // This check is stricter in places than the list caps: 12 recovered fumbles in a game still
    // put a player on the sheet, but none of his figures reach the totals.
    if (Implausible(l, mode == 3)) continue;
    if (mode == 1) {
      const long figures[] = {l.RushAttempts,  l.RushYards,         l.PassAttempts, l.Completions,
                              l.PassingYards,  l.TimesSacked,       l.KickReturns,  l.KickReturnYardage,
                              l.PuntReturns,   l.PuntReturnYards,   l.InterceptionsThrown};
      for (std::size_t k = 0; k < std::size(summed); ++k) *summed[k] += figures[k];
    }
    s.TeamRushFirstDowns += l.RushFirstDowns;
    s.TeamRushTouchdowns += l.RushTouchdowns;
    s.TeamRuns10Plus += l.Rushes10Plus;
    s.TeamRecFirstDowns += l.ReceivingFirstDowns;
    s.TeamReceptions += l.Receptions;
    s.TeamRecDrops += l.Drops;
    s.TeamPassTargets += l.Targets;
    s.TeamReceivingYards += l.ReceivingYards;
    s.TeamRec25Plus += l.Receptions25Plus;
    s.TeamReceivingTouchdowns += l.ReceivingTouchdowns;
    s.TeamBadPasses += l.BadPasses;
    s.PassTouchdownsToday += l.PassingTouchdowns;
    s.TeamPasses25Plus += l.Passes25Plus;
    s.TeamFairCatches += l.FairCatches;
    s.TeamPuntReturnTouchdowns += l.PuntReturnTouchdowns;
    s.TeamKickReturnTouchdowns += l.KickReturnTouchdowns;
    s.TeamTackles += l.Tackles;
    s.TeamSacks += l.Sacks;
    s.TeamPassesDefensed += l.PassesDefensed;
    s.TeamHurries += l.Hurries;
    s.TeamStuffs += l.Stuffs;
    s.TeamInterceptions += l.Interceptions;
    s.TeamInterceptionYards += l.InterceptionYards;
    s.TeamInterceptionTouchdowns += l.InterceptionTouchdowns;
    s.FumblesToday += l.Fumbles;
    s.TeamFumbleRecoveries += l.FumblesRecovered;
    s.TeamFumbleReturnTouchdowns += l.FumbleTouchdowns;
    s.TeamLongestReception = std::max<long>(s.TeamLongestReception, l.ReceivingLong);
    s.TeamLongestRun = std::max<long>(s.TeamLongestRun, l.RushLong);
    s.TeamLongestPass = std::max<long>(s.TeamLongestPass, l.PassLong);
    s.TeamLongestPuntReturn = std::max<long>(s.TeamLongestPuntReturn, l.PuntReturnLong);
    s.TeamLongestKickReturn = std::max<long>(s.TeamLongestKickReturn, l.KickReturnLong);
    s.TeamLongestInterceptionReturn = std::max<long>(s.TeamLongestInterceptionReturn, l.InterceptionLong);
  }
}

}  // namespace tf
