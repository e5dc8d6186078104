/*
 * Runs the load of one team as a fixed chain of steps that take nothing but the World and find
 * their team and side through w.scratch. The team's records come first, then the roster, then
 * corrections and derived figures, and last lineups and upkeep, so a step may rely on what earlier
 * ones left in the side. Two things end the chain early: damaged team files, by an exception, and
 * RawTeamLoad "Y", by a return once the roster has been read and given its first defaults. Moving
 * a step can therefore change its input even though no argument shows it.
 */
#include "game/loading/LoadTeam.h"

#include <optional>
#include <string>

#include "data/DamagedFiles.h"
#include "data/ExtraStats.h"
#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/TeamLoadSteps.h"
#include "game/engine/Fatigue.h"
#include "game/loading/LineupUpkeep.h"
#include "game/loading/PlayerChecks.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerRatings.h"
#include "game/loading/TeamLevelSteps.h"
#include "game/loading/TeamPreparation.h"
#include "reference/TeamSeasonRates.h"
#include "support/Fault.h"

namespace tf {
namespace {

// Season and game values sit side by side in a pair, with index 3 the current game; this zeroes
// every element of that half and leaves the season half alone.
template <typename T, std::size_t N, long First>
void ClearGameHalves(SeasonGame<FieldArray<T, N, First>>& pair) {
  for (auto& value : pair[3]) value = 0;
}

template <typename T>
void ClearGameHalf(SeasonGame<T>& pair) {
  pair[3] = 0;
}

}  // namespace

// Works on the league-wide TeamMisc table, not on the side, and finds the record through LoopSide
// and then SideTeamNumber, so both must be set before the call. StatLineMode is left at 3 for
// whatever runs next.
void ResetGameTeamCounters(World& w) {
  w.scratch.StatLineMode = 3;
  TeamMiscRecord& m = w.league.TeamMisc[w.sides[w.scratch.LoopSide].SideTeamNumber];
  ClearGameHalf(m.TeamRunCalls);
  ClearGameHalf(m.TeamPassCalls);
  ClearGameHalves(m.TeamRunKindCalls);
  ClearGameHalves(m.TeamPassKindCalls);
  ClearGameHalves(m.TeamPassRouteCalls);
  ClearGameHalves(m.PointsByPeriod);
  ClearGameHalves(m.OppPointsByPeriod);
  ClearGameHalf(m.ChallengesMade);
  ClearGameHalf(m.ChallengesWon);
  // Only the first ten kinds of defensive call count per game; the game entries of the
  // other ten and of the other-kind counter carry on.
  for (long kind = 1; kind <= 10; ++kind) m.DefenseCallsByKind[3][kind] = 0;
  ClearGameHalf(m.BasicBlitzCalls);
  ClearGameHalf(m.RunBlitzCalls);
  ClearGameHalf(m.PassBlitzCalls);
  ClearGameHalves(m.CounterGridA);
  ClearGameHalves(m.CounterGridB);
  ClearGameHalves(m.RunsLeftRight);
  ClearGameHalf(m.BasicDefenseCalls);
  ClearGameHalf(m.RunDefenseCalls);
  ClearGameHalf(m.PassDefenseCalls);
  ClearGameHalf(m.PreventDefenseCalls);
  ClearGameHalf(m.GoalLineDefenseCalls);
  for (auto& pair : m.CounterPairs) ClearGameHalf(pair);
  for (auto* pair : {&m.RushFirstDowns, &m.PassFirstDowns, &m.PenaltyFirstDowns, &m.OppRushFirstDowns,
                     &m.OppPassFirstDowns, &m.OppPenaltyFirstDowns, &m.FourthDownsPlayed, &m.FourthDownsConverted,
                     &m.OppFourthDownsPlayed, &m.OppFourthDownsConverted}) {
    ClearGameHalf(*pair);
  }
  for (auto* pair : {&m.RedZoneTrips, &m.RedZoneTouchdowns, &m.RedZoneFieldGoals, &m.RedZoneTripsAllowed,
                     &m.RedZoneTouchdownsAllowed, &m.RedZoneFieldGoalsAllowed, &m.FumblesLost, &m.OppFumblesLost}) {
    ClearGameHalf(*pair);
  }
  m.PossessionSeconds[3] = 0;
  m.OppPossessionSeconds[3] = 0;
}

namespace {

// A team whose files are cut short or missing is not loaded: it would read as a team of empty
// records, which the next save would write back over what is left of it.
void RefuseDamagedTeamFiles(World& w) {
  RecheckRefusedRosterFile(w);
  const int team = w.scratch.TeamNumber;
  // The check takes the side's header as input, so ReadTeamHeader must already have run for this
  // team.
  const std::optional<std::string> damaged = FindDamagedTeamFiles(w, team, w.sides[w.scratch.LoopSide].SideTeamHeader);
  if (!damaged) return;
  // The file is registered before the throw, because the exception leaves LoadTeam at once and
  // nothing after it could still guard what is left of the file.
  RefuseWritesOver(w.program.LeagueFolder, *damaged);
  throw TitledError(kDamagedFileTitle, DamagedFileText(*damaged));
}

}  // namespace

void LoadTeam(World& w) {
  const int team = w.scratch.TeamNumber;
  // This test stands ahead of ClearSideForLoad, so a bad number such as 0 returns with the side's
  // previous team still intact.
  if (team < 1 || team > kMaxTeams) return;

  // The team's records.
  ClearSideForLoad(w);
  ReadTeamHeader(w);
  // From here a throw leaves a side that is already cleared and holds little more than the new
  // header; a caller that catches it must not treat the side as a loaded team.
  RefuseDamagedTeamFiles(w);
  RepairHeaderTexts(w);
  LoadCoachAndGamePlan(w);
  ReadTeamSettingsAndHistories(w);
  DefaultLeagueCaliber(w);
  CheckRealLifeRecord(w);
  UpkeepSettingsRecord(w);
  ResetGameTeamCounters(w);
  DefaultTouchdownMusic(w);
  CheckTeamColours(w);
  CheckLogoFile(w);
  CheckHeaderTotals(w);
  TakeOverOldParkNumber(w);

  // The players.
  RunRosterLoop(w);
  ClearCollegeUsageBaselines(w);
  ReadGameHighs(w);
  ApplyKickingAndUsageDefaults(w);
  SetOriginalTeams(w);
  // A raw load ends here, so display names, derived ratings, salaries and lineups are not set by
  // this call, and the game plan step further down is not reached.
  if (w.scratch.RawTeamLoad == "Y") return;

  // Names, corrections, derived ratings and usage figures.
  SplitPlayerNames(w);
  // Compares the last names that the name split has just filled in, so the two calls cannot change
  // places.
  SetSharedSurnameDisplayNames(w);
  RaiseRoleClassesFromUsage(w);
  ApplyNameKeyedCorrections(w);
  ApplyUsageRecordUpkeep(w);
  CheckUniformsPicturesAndDurabilityScale(w);
  if (w.sides[w.scratch.LoopSide].SideTeamHeader.RosterFormatMarker != kCurrentRosterFormat) LoadExtraStatLines(w);
  RenumberParks(w);
  ClearSalariesBeforeColourConversion(w);
  CheckAgesAndQuarterbackRatings(w);
  SetUsageLevelsAtLoad(w);
  ClearLimitedQuarterbackSlots(w);
  CheckScheduleStrengthAndPenaltyFrequency(w);
  ConvertOldColours(w);
  SumTeamPassAttempts(w);
  // This step can set a slot's PlayerTeam to 0; later steps that test for the team's players then
  // pass over that slot.
  RecheckLinemenEarlyBacksAndValidity(w);
  ConvertRatingsAtLoad(w);
  SetCollegeQuarterbackBaselines(w);
  WriteGamePlanAtLoad(w);
  CheckDefensivePositions(w);
  SetOverallDefense(w);
  DeriveRatingsFromStats(w);
  SetSalariesAtLoad(w);
  CheckSplitAndPairRanges(w);
  SetReceivingRatingsAtLoad(w);
  RecheckDurability(w);
  SetUsageBaselines(w);

  // Pictures, team upkeep, lineups and the game plan.
  RefreshFieldPictures(w);
  RepairLogo(w);
  SetInjuryAllowances(w);
  CheckKickingCounters(w);
  SetTeamAbbreviationOnce(w);
  CheckRedZoneCounters(w);
  ApplyTeamSeasonCorrections(w);
  SetTeamSeasonRatesAtLoad(w);
  SetInjuredList(w);
  ReadNicknames(w);
  ReadAlternateReality(w);
  if (RedoUsageClassMarker(w)) RecomputeRoleClassesFromWorkload(w);
  // Comes after the season and game range checks, so the game half ends up at 0 whatever those
  // checks kept.
  ClearGameHalvesAndDepthCharts(w);
  UpgradeFormationNumbering(w);
  TuneReceiverFormations(w);
  CheckHomePark(w);
  MarkKickBlockers(w);
  DefaultTeamFont(w);
  RebuildHistoricalLineups(w);
  RejoinCommaNames(w);
  SettleTimeZoneAnthemAndCity(w);
  InitFatigueMeters(w);
  CheckPlayoffUsageBlock(w);
  PrepareTeamAtLoad(w);
  CheckStartingQbChart(w);
}

}  // namespace tf
