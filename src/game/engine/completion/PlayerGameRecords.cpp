// The players' stored records at the end of a game: last-game figures and game highs, the
// injury re-estimate of a scheduled game, and the current-game line added into the replayed
// season.

#include <algorithm>
#include <string>
#include <utility>

#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// The value of game-high category k (1..30) in a current-game line; 0 for unused categories.
long HighCategoryValue(const StatLine& g, int k) {
  // The 0 for an unused category matters to UpdateLastGameRecords: it takes only positive values
  // as highs, so such a category keeps its best value untouched.
  switch (k) {
    case 1: return g.RushAttempts;
    case 2: return g.RushYards;
    case 3: return g.RushTouchdowns;
    case 5: return g.PassAttempts;
    case 6: return g.Completions;
    case 7: return g.PassingYards;
    case 8: return g.PassingTouchdowns;
    case 9: return g.InterceptionsThrown;
    case 15: return g.Receptions;
    case 16: return g.ReceivingYards;
    case 17: return g.ReceivingTouchdowns;
    case 20: return g.Tackles;
    case 21: return g.Sacks;
    case 22: return g.Interceptions;
    case 25: return g.Fumbles;
    default: return 0;
  }
}

}  // namespace

void UpdateLastGameRecords(World& w) {
  for (int side = 1; side <= 2; ++side) {
    const int team = w.sides[side].SideTeamNumber;
    // 3 - side turns 1 into 2 and 2 into 1.
    const int opponent = w.sides[3 - side].SideTeamNumber;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!PlaysForSide(w, side, slot)) continue;
      PlayerLastGameRecord& highs = w.league.PlayerGameHighs[team][slot];
      const StatLine& g = w.sides[side].StatLines[3][slot];
      for (int k = 1; k <= 30; ++k) {
        const long v = HighCategoryValue(g, k);
        // A tie goes to the newer game: a best of 120 against team 7, equalled against team 9, now
        // names team 9. Zero and negative yardage never become a high.
        if (v >= highs.BestGameValue[k] && v > 0) {
          highs.BestGameValue[k] = v;
          highs.BestGameOpponent[k] = opponent;
        }
        // Written whether or not a high was set, so a category without a figure this time shows 0
        // and not the game before.
        highs.LastGameValue[k] = v;
      }
      highs.LastGameOpponent = opponent;
    }
  }
}

namespace {

// Draws from the program's one generator, so adding, dropping or reordering calls shifts the draws
// that follow.
long RandomUpTo(World& w, long n) { return tf::RandomUpTo(*w.program.Random, n); }

// Games the player may still miss this season by his real-life record and durability.
double InjuryAllowance(const World& w, int side, int slot) {
  const Side& s = w.sides[side];
  const StatLine& real = s.StatLines[1][slot];
  // A season outside the era tables is read at their nearest end, never outside them.
  const int year = std::clamp(real.SeasonYearCode + 1850, 1900, 2100);
  const double games = static_cast<double>(w.era.SeasonGames[1][year]);
  const double realMissed = games - real.Games;
  // The less durable the player, the more games he may miss: durability 7 in a 16-game season
  // gives (10 - 7) * 16 / 10 = 4.8, and durability 10 gives none.
  const double cap = (10.0 - s.PlayerRatings[slot].Durability) * games / 10;
  double allowance = std::min(realMissed, cap);
  // An alternate reality ignores how many games the player really missed and leaves durability
  // alone to decide.
  if (w.league.LeagueRules.AlternateReality == 1) allowance = cap;
  const int ruleGames = w.league.LeagueRules.RegularSeasonGames;
  // Scales the allowance to the league's schedule: 3 games of a 12-game season become 4 in a
  // 16-game league. The test on SideSeasonGames also keeps the divisor from being zero.
  if (ruleGames > 4 && s.SideSeasonGames > 4) allowance = allowance * ruleGames / s.SideSeasonGames;
  return allowance;
}

}  // namespace

void ReestimateInjuries(World& w) {
  std::string& text = w.game.InjuryUpdateText;
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // Both draws are made for every slot before eligibility is looked at, so their number does
      // not depend on who is injured.
      const long r1 = RandomUpTo(w, 5);
      const long r2 = RandomUpTo(w, 5);
      PlayerRecord& p = s.Players[slot];
      const long out = p.InjuryGames;
      // Only an injured player who sat out this game is looked at again. The text length limits
      // how many changes one game reports, and a draw of 3 for r2 lets through injuries below 18.
      if (!(r1 == 1 && text.size() < 50 && PlaysForSide(w, side, slot) && out != 0 && out < r2 + 15 &&
            s.StatLines[3][slot].Games == 0))
        continue;
      const double allowance = InjuryAllowance(w, side, slot);
      // Games missed so far in the replay, with one added. A playoff league also adds those missed
      // in the regular season.
      double missed = s.TeamGamesPlayed - s.StatLines[2][slot].Games + 1;
      if (w.league.LeagueRules.IsPlayoffLeague == 1)
        missed += w.league.GamePlans[s.SideTeamNumber].RegularSeasonGamesMissed[slot];
      long weeks = 0;
      bool healthy = false;
      if (RandomUpTo(w, 2) == 1) {
        // InjuryGames runs one ahead of the weeks reported, so 1 means ready to play and there is
        // nothing left to shorten.
        if (out < 2) continue;
        weeks = out - 1;
        // Both draws of each pair are made before the test, whatever the first one gives.
        for (const auto& [first, second] : {std::pair{3L, 5L}, std::pair{5L, 7L}}) {
          const long a = RandomUpTo(w, first);
          const long b = RandomUpTo(w, second);
          if (a == 1 && weeks >= b) --weeks;
        }
        // The two reductions can take the count to 0, which would no longer mean the same as the
        // stored 1.
        weeks = std::max(weeks, 1L);
        // From an injury of 2 the count falls to 1: the player is reported fit and his injury type
        // is cleared, while the 1 is still stored below.
        if (weeks == 1) {
          text += s.PlayerLastName[slot] + " OK,";
          p.InjuryType = 0;
          healthy = true;
        }
      } else {
        // An injury may grow only within the allowance. With 2 stored, 3 missed and 4.8 allowed, 2
        // + 3 - 1 = 4 passes and the count becomes 3; then 3 + 3 - 1 = 5 bars a further week.
        if (out + missed - 1 >= allowance) continue;
        weeks = out + 1;
        // The draw stands first in the test, so it is made even when the allowance is used up.
        if (RandomUpTo(w, 5) == 1 && weeks + missed - 1 < allowance) ++weeks;
        if (RandomUpTo(w, 7) == 1 && weeks + missed - 1 < allowance) ++weeks;
      }
      if (!healthy)
        text += s.PlayerLastName[slot] + "(" + Trim(s.SideTeamHeader.Abbreviation.Get()) + ") " + TrimStr(weeks - 1) +
                (weeks - 1 == 1 ? " Week" : " Weeks") + ", ";
      // The player and the current-game line hold the stored count, the season line the reported
      // weeks: 3, 3 and 2 for a player listed with 2 weeks.
      p.InjuryGames = weeks;
      s.StatLines[3][slot].InjuryMark = weeks;
      s.StatLines[2][slot].InjuryMark = weeks - 1;
    }
  }
}

namespace {

// The sum is formed in a wide integer, so it cannot overflow before it is stored in the field.
template <typename F>
void AddInto(F& season, const F& game) {
  season = Wide(season) + Wide(game);
}

// For longest plays, which are not summed: a season long of 45 and a game long of 62 leave 62.
template <typename F>
void KeepLonger(F& season, const F& game) {
  if (Wide(game) > Wide(season)) season = game.Get();
}

// The limit is tested before adding, so 239 and 8 still give 247; from then on the count stands
// still.
template <typename F>
void AddBelow240(F& season, const F& game) {
  if (Wide(season) < 240) AddInto(season, game);
}

// Every field of a current-game line into the replayed season, as each field is carried.
void AddStatLine(StatLine& s, const StatLine& g) {
  AddInto(s.Fumbles, g.Fumbles);
  AddInto(s.FumblesRecovered, g.FumblesRecovered);
  AddInto(s.FumbleTouchdowns, g.FumbleTouchdowns);
  AddInto(s.RushAttempts, g.RushAttempts);
  AddInto(s.RushYards, g.RushYards);
  AddInto(s.RushTouchdowns, g.RushTouchdowns);
  KeepLonger(s.RushLong, g.RushLong);
  AddInto(s.Rushes10Plus, g.Rushes10Plus);
  AddInto(s.RushFirstDowns, g.RushFirstDowns);
  AddInto(s.Targets, g.Targets);
  AddBelow240(s.Receptions, g.Receptions);
  AddInto(s.ReceivingYards, g.ReceivingYards);
  KeepLonger(s.ReceivingLong, g.ReceivingLong);
  AddInto(s.ReceivingTouchdowns, g.ReceivingTouchdowns);
  AddInto(s.Receptions25Plus, g.Receptions25Plus);
  AddInto(s.ReceivingFirstDowns, g.ReceivingFirstDowns);
  AddInto(s.Drops, g.Drops);
  AddInto(s.YardsAfterCatch, g.YardsAfterCatch);
  AddInto(s.PassAttempts, g.PassAttempts);
  AddInto(s.Completions, g.Completions);
  AddInto(s.PassingYards, g.PassingYards);
  AddInto(s.PassingTouchdowns, g.PassingTouchdowns);
  AddInto(s.InterceptionsThrown, g.InterceptionsThrown);
  KeepLonger(s.PassLong, g.PassLong);
  AddInto(s.TimesSacked, g.TimesSacked);
  AddInto(s.Passes25Plus, g.Passes25Plus);
  AddInto(s.BadPasses, g.BadPasses);
  // Here the sum itself is capped: 248 and 6 give 250.
  s.Tackles = std::min(Wide(s.Tackles) + Wide(g.Tackles), 250LL);
  AddInto(s.Stuffs, g.Stuffs);
  AddInto(s.StuffYards, g.StuffYards);
  AddInto(s.PassesDefensed, g.PassesDefensed);
  AddInto(s.Hurries, g.Hurries);
  AddInto(s.Sacks, g.Sacks);
  AddInto(s.SackYards, g.SackYards);
  AddInto(s.Safeties, g.Safeties);
  AddInto(s.Interceptions, g.Interceptions);
  AddInto(s.InterceptionYards, g.InterceptionYards);
  KeepLonger(s.InterceptionLong, g.InterceptionLong);
  AddInto(s.InterceptionTouchdowns, g.InterceptionTouchdowns);
  AddBelow240(s.KickReturns, g.KickReturns);
  AddInto(s.KickReturnYardage, g.KickReturnYardage);
  KeepLonger(s.KickReturnLong, g.KickReturnLong);
  AddInto(s.KickReturnTouchdowns, g.KickReturnTouchdowns);
  AddBelow240(s.PuntReturns, g.PuntReturns);
  AddInto(s.PuntReturnYards, g.PuntReturnYards);
  AddInto(s.FairCatches, g.FairCatches);
  AddInto(s.PuntReturnTouchdowns, g.PuntReturnTouchdowns);
  KeepLonger(s.PuntReturnLong, g.PuntReturnLong);
  AddInto(s.ExtraPointsAttempted, g.ExtraPointsAttempted);
  AddInto(s.ExtraPointsMade, g.ExtraPointsMade);
  AddInto(s.FieldGoalsAttempted, g.FieldGoalsAttempted);
  AddInto(s.FieldGoalsMade, g.FieldGoalsMade);
  KeepLonger(s.FieldGoalLong, g.FieldGoalLong);
  AddInto(s.FieldGoalsMade40Plus, g.FieldGoalsMade40Plus);
  AddInto(s.FieldGoalsAttempted40Plus, g.FieldGoalsAttempted40Plus);
  AddInto(s.FieldGoalsMade50Plus, g.FieldGoalsMade50Plus);
  AddInto(s.FieldGoalsAttempted50Plus, g.FieldGoalsAttempted50Plus);
  AddBelow240(s.Punts, g.Punts);
  AddInto(s.PuntYardage, g.PuntYardage);
  KeepLonger(s.PuntLong, g.PuntLong);
  AddInto(s.PuntTouchbacks, g.PuntTouchbacks);
  AddInto(s.PuntsBlocked, g.PuntsBlocked);
  AddInto(s.PuntsReturned, g.PuntsReturned);
  AddInto(s.PuntReturnYardsAllowed, g.PuntReturnYardsAllowed);
  AddInto(s.PuntsInside20, g.PuntsInside20);
  AddInto(s.TwoPointConversionsMade, g.TwoPointConversionsMade);
  AddInto(s.NonPositiveRuns, g.NonPositiveRuns);
  AddInto(s.Rushes25Plus, g.Rushes25Plus);
  AddInto(s.Rushes50Plus, g.Rushes50Plus);
  AddInto(s.Receptions50Plus, g.Receptions50Plus);
  AddInto(s.Passes50Plus, g.Passes50Plus);
  // A season count above 30 is discarded before the game is added, so 31 and 2 give 2.
  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
  AddInto(s.ForcedFumbles, g.ForcedFumbles);
}

// Element 3 is the current game and element 2 the season; the game's own value is left as it was.
template <typename F>
void AddPair(F& pair) {
  pair[2] = Wide(pair[2]) + Wide(pair[3]);
}

void AddRatingsCounters(PlayerRatingsRecord& r) {
  AddPair(r.FieldGoalAttemptDistance);
  AddPair(r.FieldGoalMadeDistance);
  // The limits are applied before the pair is added, so a game count of 21 adds nothing to the
  // season.
  if (r.Kickoffs[3] > 20) r.Kickoffs[3] = 0;
  if (r.Kickoffs[2] > 150) r.Kickoffs[2] = 0;
  AddPair(r.Kickoffs);
  AddPair(r.KickoffTouchbacks);
  AddPair(r.KickoffYardage);
  AddPair(r.KickoffsReturned);
  AddPair(r.KickoffReturnYardsAllowed);
  AddPair(r.OffensiveSnaps);
  AddPair(r.DefensiveSnaps);
  AddPair(r.TeamOffensivePlays);
  AddPair(r.TeamDefensivePlays);
  AddPair(r.Blitzes);
  AddPair(r.CoverageTargets);
  AddPair(r.CoverageCompletions);
  AddPair(r.MissedTackles);
}

}  // namespace

// Must run once for a finished game, since a second run would add the same figures again.
void AddGameToSeasonLines(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!PlaysForSide(w, side, slot)) continue;
      StatLine& game = s.StatLines[3][slot];
      PlayerRatingsRecord& r = s.PlayerRatings[slot];
      if (!(game.Games > 0 || r.OffensiveSnaps[3] > 0)) continue;
      // Snaps without a game played are cleared here, before AddRatingsCounters could carry them
      // into the season.
      if (game.Games == 0) {
        r.OffensiveStarts[3] = 0;
        r.DefensiveStarts[3] = 0;
        r.OffensiveSnaps[3] = 0;
        r.DefensiveSnaps[3] = 0;
      }
      if (!(s.Players[slot].InjuryStatus == 99 || s.PresetInactive[slot] == 1)) {
        // A player with a coverage slot is credited with a game even if his line shows none.
        if (s.PlayerUsage[slot].CoverageUnitSlot != 0) game.Games = 1;
        // AddStatLine does not carry Games, so the season's count is raised here and nowhere else
        // in this function.
        if (game.Games > 0) s.StatLines[2][slot].Games = s.StatLines[2][slot].Games + 1;
      }
      if (r.OffensiveStarts[3] == 1) r.OffensiveStarts[2] = r.OffensiveStarts[2] + 1;
      if (r.DefensiveStarts[3] == 1) r.DefensiveStarts[2] = r.DefensiveStarts[2] + 1;
      AddRatingsCounters(r);
      AddStatLine(s.StatLines[2][slot], game);
    }
  }
}

}  // namespace tf
