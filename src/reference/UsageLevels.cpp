/*
 * Measures one player's use against the league's usage rules and turns it into remaining counts
 * (the triggers) and penalty levels. Season lengths are settled first, because the player's share
 * of the season and the season limits depend on them. Seven categories then pair his real totals
 * with this game's and the season's counts. Game penalties come next, then the triggers, then the
 * season levels, which are compared with those triggers, and last the exemptions, which wipe out
 * earlier results. Later steps read or overwrite what earlier ones left, so the order matters.
 */
#include "reference/UsageLevels.h"

#include <algorithm>
#include <array>
#include <string>

#include "reference/PositionCodes.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr long kNoLimit = 999;
constexpr int kStandInYear = 2006;

// Season length of both game sides and the factor that scales real-season totals to this
// league's season.
void SetSeasonLengths(World& w) {
  LeagueRulesRecord& rules = w.league.LeagueRules;
  // The minimum also keeps the divisions by regular below from dividing by zero.
  if (rules.RegularSeasonGames < 4) rules.RegularSeasonGames = 4;
  const double regular = rules.RegularSeasonGames;
  for (int s = 1; s <= 2; ++s) {
    Side& side = w.sides[s];
    TeamRecord& team = side.SideTeamHeader;
    // The year is the index into SeasonGames on the next line, so it must be in range first. The
    // changed year stays in the side's header.
    if (team.SeasonYear < 1919 || team.SeasonYear > 2100) team.SeasonYear = kStandInYear;
    long games = w.era.SeasonGames[1][team.SeasonYear];
    // A college season is shorter than the table's: a table value of 16 gives 13 up to 1977 and 11
    // from 1978.
    if (team.TeamKind.Get() == "C") {
      games -= 3;
      if (team.SeasonYear > 1977) games -= 2;
    }
    side.SideSeasonGames = static_cast<int>(std::max(games, 9L));
    const double seasonGames = side.SideSeasonGames;
    const double played = team.Wins + team.Losses + team.Ties;
    // 16 league games over a 14-game season give 1.14; 14 over 16 give 0.875, which is held at 1,
    // so a short league season does not shrink the limits.
    double factor = std::max(regular / seasonGames, 1.0);
    if (rules.IsPlayoffLeague == 1) {
      // Replaces the ratio above: 2 games played and 16 regular games give 19 / 16 = 1.19.
      factor = (played + regular + 1) / regular;
    } else if (regular < played + 1) {
      // The coming game lies beyond the regular season, so the limits grow with it: 16 played in a
      // 16-game season give 17 / 16 = 1.06.
      factor *= (played + 1) / seasonGames;
    }
    side.SeasonLengthFactor = std::max(factor, 1.0);
  }
}

// One usage category of the player: real season, this game, season so far.
struct Category {
  double real = 0;
  double game = 0;
  double season = 0;
  Arr<long, 1, 3>* triggers = nullptr;
  bool seasonLimited = false;  // season limits apply to it under the rules
  long exemptionStep = 0;      // real count per step of the season exemption
  int seasonExemption = 0;
};

}  // namespace

void ComputeUsageLevels(World& w) {
  Scratch& sc = w.scratch;
  const int slot = sc.PlayerIndex;
  if (slot < 1 || slot > kPlayersPerTeam || (sc.LoopSide != 1 && sc.LoopSide != 2)) return;
  Side& side = w.CurrentSide();
  if (side.Players[slot].PlayerTeam != side.SideTeamNumber) return;

  SetSeasonLengths(w);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const StatLine& real = side.StatLines[1][slot];
  const StatLine& replay = side.StatLines[2][slot];
  const StatLine& game = side.StatLines[3][slot];
  const std::string position = side.Players[slot].OffPosition.Get();
  const double factor = side.SeasonLengthFactor;
  const double perGameGames = std::max<double>(real.Games, 1);
  // Part of the real season the player appeared in. It is a divisor further down, so the lower
  // bound of 0.06 keeps a player without real games from causing a division by zero.
  const double share = std::clamp(real.Games / static_cast<double>(side.SideSeasonGames), 0.06, 1.0);

  const int team = side.SideTeamNumber;
  // The team number is checked here because carried uses it as an index into GamePlans; without
  // carrying, each carried count is 0.
  const bool carry = rules.IsPlayoffLeague == 1 && rules.CarryUsageToPlayoffs == 1 && team >= 1 && team <= kTransferSlot;
  auto carried = [&](auto member) -> double { return carry ? static_cast<double>((w.league.GamePlans[team].*member)[slot]) : 0; };
  auto category = [&](double r, double g, double l2, double c, Arr<long, 1, 3>& triggers, bool limited, long step,
                      int exemption) { return Category{r, g, g + l2 + c, &triggers, limited, step, exemption}; };

  const bool seasonRules = rules.SeasonUsageRules == 1;
  const bool returns = seasonRules && rules.KickPuntReturnUsage == 1;
  const bool kicking = seasonRules && rules.KickerPunterUsage == 1;
  enum { kRush, kReceive, kPass };
  std::array<Category, 7> categories = {
      category(real.RushAttempts, game.RushAttempts, replay.RushAttempts, carried(&GamePlanRecord::CarriedRushAttempts),
               sc.RushTriggerLevels, seasonRules, 50, rules.SeasonUsageRushing),
      category(real.Receptions, game.Receptions, replay.Receptions, carried(&GamePlanRecord::CarriedReceptions),
               sc.ReceivingTriggerLevels, seasonRules, 10, rules.SeasonUsageReceiving),
      category(real.PassAttempts, game.PassAttempts, replay.PassAttempts, carried(&GamePlanRecord::CarriedPassAttempts),
               sc.PassTriggerLevels, seasonRules, 50, rules.SeasonUsagePassing),
      category(real.KickReturns, game.KickReturns, replay.KickReturns, carried(&GamePlanRecord::RegularSeasonKickReturns),
               sc.KickReturnTriggerLevels, returns, 5, rules.SeasonUsageKickReturns),
      category(real.PuntReturns, game.PuntReturns, replay.PuntReturns, carried(&GamePlanRecord::CarriedPuntReturns),
               sc.PuntReturnTriggerLevels, returns, 5, rules.SeasonUsagePuntReturns),
      category(real.Punts, game.Punts, replay.Punts, carried(&GamePlanRecord::CarriedPunts), sc.PuntTriggerLevels,
               kicking, 10, rules.SeasonUsagePunting),
      category(real.FieldGoalsAttempted, game.FieldGoalsAttempted, replay.FieldGoalsAttempted,
               carried(&GamePlanRecord::CarriedFieldGoalAttempts), sc.FieldGoalTriggerLevels, kicking, 5,
               rules.SeasonUsageFieldGoals),
  };
  // These point into the side's own arrays, so a write through them takes effect at once, and a
  // level no step writes keeps its earlier value.
  std::array<int*, 3> levels = {&side.RushingPenaltyLevel[slot], &side.ReceivingPenaltyLevel[slot],
                                &side.PassingPenaltyLevel[slot]};
  const std::array<int, 3> gameExemptions = {rules.GameUsageRushing, rules.GameUsageReceiving, rules.GameUsagePassing};
  const bool back = IsAnyOf(position, {"RB", "RB-WR", "HB"});
  const bool quarterback = position.rfind("QB", 0) == 0;
  // Players every team may use a little in each game before game penalties apply.
  const std::array<bool, 3> allowedSome = {rules.MinimumRbGame == 1 && back, rules.MinimumWrGame == 1,
                                           rules.MinimumQbGame == 1 && quarterback};
  // Both arrays run rush, receive, pass. The allowance is one above the count still free of game
  // penalties: at 4 rushes the trigger can still be 1, at 5 it can be 0.
  const std::array<double, 3> allowance = {5, 3, 30};
  const std::array<double, 3> allowedInGame = {4, 2, 29};
  std::array<double, 4> threshold{};
  // A GameUsageLevels value of 10 becomes 0.15, the part of a full season's use allowed in one
  // game.
  for (int k = 1; k <= 3; ++k) threshold[k] = (5 + rules.GameUsageLevels[k]) / 100.0;
  // An exemption of 0 means nobody is exempt; otherwise a player whose real average per game
  // reaches it escapes the game limits.
  auto belowGameExemption = [&](int c) {
    return gameExemptions[c] == 0 || categories[c].real / perGameGames < gameExemptions[c];
  };

  // Game penalties.
  if (rules.GameUsageRules == 1) {
    for (int c = kRush; c <= kPass; ++c) {
      const Category& cat = categories[c];
      if (allowedSome[c] && cat.game <= allowedInGame[c]) continue;
      int& level = *levels[c];
      if (belowGameExemption(c)) {
        // Scaling by share judges a part-season player by his full-season pace: 24 rushes against
        // 100 real ones in half a season give 0.5 * 24 / 100 = 0.12.
        const double ratio = share * cat.game / (cat.real == 0 ? 1 : cat.real);
        // Runs from the strictest level down, so the first threshold passed is the highest one.
        for (int k = 3; k >= 1; --k) {
          if (ratio > threshold[k]) {
            level = c == kRush ? std::max(level, k) : k;
            break;
          }
        }
      }
      const bool light = c == kRush      ? cat.real < 10 && cat.game > 0
                         : c == kReceive ? cat.real < 5
                                         : cat.real < 10 && !quarterback;
      if (light) level = 3;
    }
  }
  // Kept because the season loop below may write a lower level over the game penalty.
  const std::array<int, 3> afterGame = {*levels[0], *levels[1], *levels[2]};

  // Trigger levels.
  const bool exhibitionUnderway = w.game.GameKind == "E" && w.game.GameInProgress == "Y";
  for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
    const Category& cat = categories[c];
    Arr<long, 1, 3>& triggers = *cat.triggers;
    std::array<double, 4> t = {0, kNoLimit, kNoLimit, kNoLimit};
    if (cat.seasonLimited && !exhibitionUnderway) {
      for (int k = 1; k <= 3; ++k) {
        // 200 real rushes, factor 1 and a level of 10 allow 220; with 150 used, 70 remain.
        const double limit = cat.real * factor * (100 + rules.SeasonUsageLevels[k]) / 100;
        t[k] = Int(limit - cat.season + 0.5);
      }
    }
    if (c <= kPass && rules.GameUsageRules == 1 && belowGameExemption(c)) {
      for (int k = 1; k <= 3; ++k) {
        double allowed = std::max(cat.real / share * threshold[k], allowedSome[c] ? allowance[c] : 0.0);
        if (c == kPass && k == 2) allowed = std::max<double>(allowed, gameExemptions[c]);
        // The tighter of the season and game limits wins; a negative result means the player is
        // already past it.
        t[k] = std::min(t[k], allowed - cat.game);
      }
      // The rounded use below is at least 0 and so exceeds -1, which leads to level 3.
      if (c == kRush && cat.real < 10 && cat.game > 0) t[3] = -1;
      if (c == kReceive && cat.real < 10 && cat.game > 0) t[3] = -1;
    }
    for (int k = 1; k <= 3; ++k) triggers[k] = SaturateTrunc<long>(Int(t[k]));
  }

  // Season penalty levels.
  for (int c = kRush; c <= kPass; ++c) {
    const Category& cat = categories[c];
    // A rounded ratio, not a count: 230 used of 200 gives 1. It exceeds a trigger that has run
    // down to 0 or less.
    const double used = Int(cat.season / (factor * (cat.real == 0 ? 1 : cat.real)) + 0.5);
    int& level = *levels[c];
    for (int k = 1; k <= 3; ++k) {
      if (used > static_cast<double>((*cat.triggers)[k])) level = k;
    }
    level = std::max(level, afterGame[c]);
  }

  // Season exemptions: a player with a big enough real workload has no season limit.
  for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
    const Category& cat = categories[c];
    // With a step of 50 and an exemption of 4, a rusher needs 200 real attempts; an exemption of 0
    // switches this off.
    if (cat.seasonExemption == 0 || cat.real < static_cast<double>(cat.exemptionStep * cat.seasonExemption)) continue;
    // Clears the game limits and game penalties along with the season's, so this must stay the
    // last step.
    cat.triggers->Fill(kNoLimit);
    if (c <= kPass) *levels[c] = 0;
  }
}

}  // namespace tf
