#pragma once
// The pairs of a coach file's per-slot settings and the player fields they carry, walked alike
// by the export (player to file) and the import (file to player), so the two never disagree on
// which field goes where.

#include "exchange/CoachFile.h"
#include "model/World.h"

namespace tf::coachfile {

// The lineup byte of a formation in a player's extra record (formations 13 and 16 have a
// byte of their own).
inline U8& OffenseFormationByte(PlayerExtraRecord& x, int formation) {
  return formation == 13 ? x.Formation13Slot : x.OffenseSlots[formation];
}
inline U8& DefenseFormationByte(PlayerExtraRecord& x, int formation) {
  return formation == 16 ? x.Formation16Slot : x.DefenseSlots[formation];
}

// The byte entries the file carries for every roster slot, whoever holds it: the four usage
// flags, the game-day list and the game range. visit(fileByte, playerByte).
template <typename Visit>
void VisitEverySlotBytes(Side& s, int p, CoachFileSettingsRecord& r, Visit&& visit) {
  PlayerUsageRecord& u = s.PlayerUsage[p];
  U8* flags[] = {&u.AlwaysActiveWhenHealthy, &u.OnlyPlayInEmergencies, &u.LimitUseInCoverage, &u.LimitAutoBlitzing};
  for (int k = 1; k <= 4; ++k) visit(r.UsageFlags[k][p], *flags[k - 1]);
  for (int g = 1; g <= 20; ++g) visit(r.GameDayList[g][p], s.PlayerRatings[p].GameDayList[g]);
  visit(r.FirstGame[p], u.FirstGame);
  visit(r.LastGame[p], u.LastGame);
}

// The five target-usage numbers: season rushes, rushes a game, season receptions, receptions a
// game, passes.
inline std::array<I16*, 5> TargetUsageFields(Side& s, int p) {
  PlayerExtraRecord& x = s.PlayerExtras[p];
  return {&x.BaselineRushAttempts[2], &x.BaselineRushAttempts[3], &x.BaselineReceptions[2],
          &x.BaselineReceptions[3], &x.BaselinePassAttempts};
}

// The byte entries the file carries only for the team's own players and the import applies in
// both directions alike: the usage by situation, the seven player settings, the fourteen
// depth-chart places and the active flag. visit(fileByte, playerByte).
template <typename Visit>
void VisitTeamSlotBytes(Side& s, int p, CoachFileSettingsRecord& r, Visit&& visit) {
  PlayerUsageRecord& u = s.PlayerUsage[p];
  for (int k = 1; k <= 5; ++k) visit(r.OffensiveUsage[k][p], u.OffensiveUsage[k]);
  for (int k = 1; k <= 5; ++k) visit(r.DefensiveUsage[k][p], u.DefensiveUsage[k]);
  U8* settings[] = {&u.OffensePreferredSide, &u.DefensePreferredSide, &u.RestWhenTired, &u.PlayAtCrunchTime,
                    &u.PlayInBlowouts,       &u.RbTePassBlock,        &u.RbTeSplitWide};
  for (int k = 1; k <= 7; ++k) visit(r.PlayerSettings[k][p], *settings[k - 1]);
  PlayerRatingsRecord& d = s.PlayerRatings[p];
  U8* skill[] = {&d.DepthQB, &d.DepthRB, &d.DepthWR, &d.DepthTE, &d.DepthRB2};
  for (int k = 1; k <= 5; ++k) visit(r.SkillDepth[k][p], *skill[k - 1]);
  U8* line[] = {&d.DepthC, &d.DepthG, &d.DepthT, &d.DepthDE, &d.DepthDT, &d.DepthOLB, &d.DepthILB, &d.DepthCB, &d.DepthS};
  for (int k = 1; k <= 9; ++k) visit(r.LineDepth[k][p], *line[k - 1]);
  visit(r.ActiveFlag[p], s.Players[p].InjuryStatus);
}

// The side's special-teams assignments and the file's entries for them: visit(fileByte,
// sideSlot).
template <typename Visit>
void VisitSpecialTeams(Side& s, CoachFileSettingsRecord& r, Visit&& visit) {
  visit(r.ExtraPointKicker, s.ExtraPointKicker);
  visit(r.KickoffKicker, s.KickoffKicker);
  visit(r.FieldGoalKicker, s.FieldGoalKicker);
  visit(r.Punter, s.Punter);
  visit(r.PuntReturner1, s.PuntReturner1);
  visit(r.PuntReturner2, s.PuntReturner2);
  for (int k = 1; k <= 3; ++k) visit(r.KickReturners[k], s.KickReturners[k]);
  for (int k = 1; k <= 3; ++k) visit(r.StCoverage[k], s.StCoveragePlayers[k]);
  visit(r.Holder, s.Holder);
  visit(r.LongSnapper, s.LongSnapper);
}

// The game plan's flex and coverage settings the file carries beside the plan: visit(fileByte,
// planByte).
template <typename Visit>
void VisitPlanSettings(GamePlanRecord& plan, CoachFileSettingsRecord& r, Visit&& visit) {
  for (int k = 1; k <= 3; ++k) visit(r.FlexOffense[k], plan.OffFormationBase[k]);
  visit(r.RotateFlexOffenses, plan.RotateFlexOffenses);
  for (int k = 1; k <= 2; ++k) visit(r.FlexDefense[k], plan.DefFormationBase[k]);
  visit(r.RotateFlexDefense, plan.RotateFlexDefense);
  visit(r.CoverTeWithCbRatingMin, plan.CoverTeWithCbRatingMin);
  visit(r.CoverTeWithCbAverageMin, plan.CoverTeWithCbAverageMin);
  visit(r.RankCover, plan.RankCover);
}

// The team's five colours in its settings record and the file.
inline std::array<I32*, 5> TeamColors(TeamMiscRecord& m) {
  return {&m.HomeForeColor, &m.HomeBackColor, &m.RoadForeColor, &m.RoadBackColor, &m.ThirdColor};
}

}  // namespace tf::coachfile
