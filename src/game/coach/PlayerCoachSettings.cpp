/*
 * Derives one player's usage baselines and coaching settings from his real season line, ratings
 * and positions. Both functions find him through LoopSide and PlayerIndex in the scratch data, so
 * the caller must set these first. Baselines go to his extra record and settings to his usage
 * record. Neither function reads what the other writes, but the ratings in the extra record must
 * be filled before the settings are derived.
 */
#include "game/coach/PlayerCoachSettings.h"

#include <algorithm>

#include "support/Numbers.h"

namespace tf {

void SetRushUsageFromStats(World& w) {
  Side& side = w.sides[w.scratch.LoopSide];
  const int i = w.scratch.PlayerIndex;
  const StatLine& real = side.StatLines[1][i];
  PlayerExtraRecord& extra = side.PlayerExtras[i];

  const double games = std::max<int>(real.Games, 1);
  double rushes = real.RushAttempts;
  // A college quarterback's carries count for less the fewer yards they gain.
  if (side.Players[i].OffPosition.Get() == "QB" && side.SideTeamHeader.TeamKind.Get() == "C") {
    // The added 1 avoids a division by zero. A quarterback with 100 carries for 250 yards averages
    // 2.48, gets the factor 0.4 and counts as 40 rushes.
    const double perCarry = real.RushYards / (real.RushAttempts + 1.0);
    double factor = 1;
    if (perCarry < 1) factor = 0.05;
    else if (perCarry < 2) factor = 0.2;
    else if (perCarry < 3) factor = 0.4;
    else if (perCarry < 4) factor = 0.7;
    rushes = CInt(rushes * factor);
  }
  extra.BaselineRushAttempts[2] = rushes;
  // Adding 0.5 before Int rounds halves up: 40 rushes in 16 games are 2.5 and become 3.
  extra.BaselineRushAttempts[3] = Int(rushes / games + 0.5);
  extra.BaselineReceptions[2] = real.Receptions;
  extra.BaselineReceptions[3] = Int(real.Receptions / games + 0.5);
  extra.BaselinePassAttempts = real.PassAttempts;
  extra.UsageBaselineMarker = 22;
}

void SetPlayerCoachSettings(World& w) {
  Side& side = w.sides[w.scratch.LoopSide];
  const int i = w.scratch.PlayerIndex;
  const PlayerRecord& player = side.Players[i];
  const StatLine& real = side.StatLines[1][i];
  const PlayerExtraRecord& extra = side.PlayerExtras[i];
  PlayerUsageRecord& usage = side.PlayerUsage[i];
  const std::string offPos = player.OffPosition.Get();
  const std::string defPos = player.DefPosition.Get();
  const bool offense = !offPos.empty();
  const bool defense = !defPos.empty();
  const int passRush = extra.PassRush;
  const int coverage = extra.PassDefense;
  const int runDefense = extra.RunDefense;

  usage.CoachDefaultsMarker = 77;

  usage.LimitAutoBlitzing = (passRush == 0 && defense) ? 1 : 0;
  usage.LimitUseInCoverage = (defense && passRush > 2 && (coverage < 2 || passRush >= coverage + 3)) ? 1 : 0;

  int spy = 0;
  if (defPos == "LB" || defPos == "DE-LB" || defPos == "ILB" || defPos == "OLB") {
    // Run defence 5, coverage 1 and pass rush 2 give level 2. A linebacker who comes out at 0
    // still gets 1 if he defends the run and covers poorly.
    spy = std::clamp(runDefense - coverage - passRush, 0, 3);
    if (spy == 0 && runDefense > 1 && coverage < 3) spy = 1;
  }
  usage.QBSpy = spy;

  // A regular of his season is always dressed when healthy.
  const int season = std::clamp(1850 + real.SeasonYearCode, 1900, 2050);
  const bool regular = real.Games >= 0.8 * static_cast<double>(w.era.SeasonGames[1][season]) ||
                       real.PassAttempts > 49 || real.RushAttempts > 49 || real.Receptions > 29 ||
                       extra.TotalDefense > 4 || extra.RunBlock > 4;
  usage.OnlyPlayInEmergencies = 0;
  usage.AlwaysActiveWhenHealthy = regular ? 1 : 0;

  usage.RestWhenTired = 1;
  auto sideSet = [](int v) { return v == 1 || v == 2; };
  // A valid choice on either side of the ball leaves both fields untouched.
  if (!sideSet(usage.OffensePreferredSide) && !sideSet(usage.DefensePreferredSide)) {
    usage.OffensePreferredSide = 0;
    usage.DefensePreferredSide = 0;
  }

  usage.RbTePassBlock = 0;
  usage.RbTeSplitWide = 0;
  const bool back = offPos == "RB" || offPos == "RB-WR" || offPos == "RB-RB" ||
                    (offPos == "HB" && real.Receptions < real.RushAttempts);
  if (back) {
    const double perCatch = real.ReceivingYards / (real.Receptions + 0.1);
    const double rating = extra.Receiving;
    int wide = 0;
    if (rating > 2 || perCatch >= 9) {
      if (rating + perCatch > 20) wide = 3;
      else if (rating + perCatch > 17) wide = 2;
      else if (rating + perCatch > 14) wide = 1;
      if (perCatch >= 10 || rating > 6) wide = std::max(wide, 1);
    }
    const int playerSeason = 1850 + real.SeasonYearCode;
    // Older seasons lose up to three levels. A 1975 back with rating 5 and 10 yards a catch scores
    // 15 for level 1, drops to -1 and is clamped to 0.
    if (playerSeason < 2000) --wide;
    if (playerSeason < 1980) --wide;
    if (playerSeason < 1960) --wide;
    usage.RbTeSplitWide = std::clamp(wide, 0, 3);
    usage.RbTePassBlock = (rating > 4 || (rating > 2 && perCatch > 10)) ? 1 : 2;
  }

  for (int k = 1; k <= 5; ++k) {
    usage.OffensiveUsage[k] = offense ? 1 : 0;
    usage.DefensiveUsage[k] = defense ? 1 : 0;
  }
}

}  // namespace tf
