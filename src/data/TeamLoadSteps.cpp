#include "data/TeamLoadSteps.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "data/TeamFiles.h"
#include "support/Markers.h"

namespace tf {
namespace {

int PresetGameDayActives(const World& w) { return w.league.LeagueRules.PresetGameDayActives; }

std::string CompVsCompSpeed(const World& w) { return w.program.BBsetup.CompVsCompSpeed.Get(); }

const TeamRecord& SideHeader(const World& w) { return w.sides[w.scratch.LoopSide].SideTeamHeader; }

int SideSeasonYear(const World& w) { return SideHeader(w).SeasonYear; }

// ---- The game plan's one-time upgrades ----

using PlanStep = MarkerStep<GamePlanRecord, World>;

// Trick-run weight factors by down (rows) and to-go bucket (columns).
constexpr double kTrickRunFactors[kDowns][kToGoBuckets] = {
    {1.3, 1.3, 1.3, 1.3, 1.1, 0.4, 0.4},
    {1.2, 1.2, 1.2, 1.0, 0.1, 0.1, 0.1},
    {1.0, 0.2, 0.2, 0.05, 0.05, 0.05, 0.05},
    {0.1, 0.05, 0.05, 0.01, 0.01, 0.01, 0.01},
};

void ReplaceFormationFiveOverrides(GamePlanRecord& p, World&) {
  for (auto& cell : p.OffSpecialPlatoon.Cells) {
    if (cell == 5) cell = 4;
  }
}

// Third and long: when screens are called far less than long passes, screens double,
// short passes grow by half and long passes halve. Stores round half to even and are capped
// at 255 (a short-pass weight above 170 would exceed a byte).
void RebalanceThirdAndLongPasses(GamePlanRecord& p, World&) {
  for (int toGo : {6, 7}) {
    U8& screen = p.OffPassPrefs[PassScreen].At(toGo, 3);
    U8& shortPass = p.OffPassPrefs[PassShort].At(toGo, 3);
    U8& longPass = p.OffPassPrefs[PassLong].At(toGo, 3);
    if (screen < 0.3 * longPass) {
      screen = 2 * screen;
      shortPass = shortPass * 1.5;
      longPass = longPass * 0.5;
    }
  }
}

void ClearStartingQbChart(GamePlanRecord& p, World&) {
  for (auto& slot : p.StartingQbChart) slot = 0;
}

void DefaultStartingQbsSet(GamePlanRecord& p, World& w) { p.StartingQbsSet = SideSeasonYear(w) > 2020 ? 1 : 0; }

void DefaultUseGameDayList(GamePlanRecord& p, World&) { p.UseGameDayList = 1; }

void DefaultTeamFontSwitch(GamePlanRecord& p, World&) { p.UseTeamFontForIcons = 1; }

void DefaultMiddleGuard(GamePlanRecord& p, World& w) { p.MiddleGuardOption = SideSeasonYear(w) <= 1956 ? 1 : 0; }

// Rescales the trick-run weights and writes the plan at once, its marker set.
void RescaleTrickRuns(GamePlanRecord& p, World& w) {
  for (int down = 1; down <= kDowns; ++down) {
    for (int toGo = 1; toGo <= kToGoBuckets; ++toGo) {
      U8& weight = p.OffRunPrefs[RunTrick].At(toGo, down);
      weight = weight * kTrickRunFactors[down - 1][toGo - 1];
    }
  }
  p.TrickRunRescaleMarker = 199;
  WriteGamePlan(w, w.scratch.TeamNumber, p);
}

void DefaultComputerGm(GamePlanRecord& p, World& w) {
  const std::string kind = SideHeader(w).TeamKind.Get();
  const bool managed = kind == "C" || (kind == "P" && SideSeasonYear(w) <= 2020);
  p.ComputerGmFlag = managed ? 1 : 0;
}

// Carries the per-player arrays of the 75-player layout into the 100-player arrays.
void CarryOverOldPerPlayerArrays(GamePlanRecord& p, World&) {
  for (int player = 1; player <= 75; ++player) {
    p.RegularSeasonGamesMissed[player] = p.OldGamesMissed[player];
    p.CarriedRushAttempts[player] = p.OldRushAttempts[player];
    p.CarriedReceptions[player] = p.OldReceptions[player];
    p.CarriedPassAttempts[player] = p.OldPassAttempts[player];
    p.RegularSeasonKickReturns[player] = p.OldKickReturns[player];
    p.CarriedPuntReturns[player] = p.OldPuntReturns[player];
    p.CarriedPunts[player] = p.OldPunts[player];
    p.CarriedFieldGoalAttempts[player] = p.OldFieldGoalAttempts[player];
  }
}

// The team font is applied except in a game in progress between two computer coaches that
// is not played at regular speed (no window draws with it then).
bool TeamFontNeeded(const World& w) {
  const bool humanCoach = w.sides[1].SideCoachType == "H" || w.sides[2].SideCoachType == "H";
  return !(w.game.GameInProgress == "Y" && !humanCoach && CompVsCompSpeed(w) != "REGULAR");
}

void ApplyTeamFontWhenNeeded(GamePlanRecord&, World& w) {
  if (TeamFontNeeded(w)) ApplyTeamFont(w);
}

// At every load: the league's rules may not honour pre-set game-day lists.
void HonourRulesGameDayList(GamePlanRecord& p, World& w) {
  if (PresetGameDayActives(w) == 0) p.UseGameDayList = 0;
}

// Runs when its marker is missing or its setting is out of range.
void DefaultPuntOnEarlyDowns(GamePlanRecord& p, World& w) {
  if (p.PuntOnEarlyDownsMarker != 99 || p.PuntOnEarlyDownsSetting > 2) {
    p.PuntOnEarlyDownsMarker = 99;
    p.PuntOnEarlyDownsSetting = SideSeasonYear(w) <= 1935 ? 1 : 0;
  }
}

// The plan's load steps in order: one-time upgrades under their markers, mixed with the
// steps that run at every load.
constexpr PlanStep kGamePlanLoadSteps[] = {
    {offsetof(GamePlanRecord, TeamFontSwitchMarker), 99, DefaultTeamFontSwitch},
    {kEveryLoad, 0, ApplyTeamFontWhenNeeded},
    {offsetof(GamePlanRecord, FormationFiveOverrideMarker), 99, ReplaceFormationFiveOverrides},
    {offsetof(GamePlanRecord, OffenseProgrammedMark), 99, RebalanceThirdAndLongPasses},
    {offsetof(GamePlanRecord, StartingQbChartMarker), 99, ClearStartingQbChart},
    {offsetof(GamePlanRecord, StartingQbsSetMarker), 99, DefaultStartingQbsSet},
    {offsetof(GamePlanRecord, UseGameDayListMarker), 123, DefaultUseGameDayList},
    {kEveryLoad, 0, HonourRulesGameDayList},
    {kEveryLoad, 0, DefaultPuntOnEarlyDowns},
    {offsetof(GamePlanRecord, MiddleGuardMarker), 99, DefaultMiddleGuard},
    {offsetof(GamePlanRecord, TrickRunRescaleMarker), 199, RescaleTrickRuns},
    {offsetof(GamePlanRecord, ComputerGmMarker), 199, DefaultComputerGm},
    {offsetof(GamePlanRecord, PerPlayerArraysMarker), 99, CarryOverOldPerPlayerArrays},
};

}  // namespace

void CheckTeamRecord(World& w) {
  const int team = w.scratch.TeamNumber;
  CheckTeamNumber(team);
  TeamRecord& h = w.sides[w.scratch.LoopSide].SideTeamHeader;
  TeamMiscRecord& m = w.league.TeamMisc[team];

  if (m.InternetWins > h.Wins) m.InternetWins = 0;
  if (m.InternetLosses > h.Losses) m.InternetLosses = 0;
  if (m.InternetTies > h.Ties) m.InternetTies = 0;

  if (h.ContactInfoMarker != 1) {
    h.CoachAddress = "";
    h.CoachCity = "";
    h.CoachState = "";
    h.CoachZip = "";
    h.CoachPhone = "";
    h.CoachEmail = "";
  }

  if (h.Abbreviation.IsBlank()) h.Abbreviation = std::string_view(w.league.CityNames[team]).substr(0, 3);

  const std::string kind = h.TeamKind.Get();
  if (kind != "D" && kind != "P" && kind != "C") h.TeamKind = "P";

  for (long k = 0; k < 10; ++k) {
    if (h.CheckFlags[k] == 0) h.CheckFlags[k] = 1;
    if (h.CheckFlagTests[k] == 0) h.CheckFlagsByTest[k] = 1;
  }

  m.CheckMarker = 8;
}

void LoadCoachAndGamePlan(World& w) {
  const int team = w.scratch.TeamNumber;
  CheckTeamNumber(team);
  w.league.CoachRecords[team] = ReadCoachRecord(w, team);
  GamePlanRecord& p = w.league.GamePlans[team];
  p = ReadGamePlan(w, team);

  RunLoadSteps(p, w, kGamePlanLoadSteps);
}

void ApplyTeamFont(World& w) {
  const int team = w.scratch.TeamNumber;
  if (team < 1 || team > kMaxTeams) return;
  GamePlanRecord& plan = w.league.GamePlans[team];
  const std::string font = plan.TeamFontName.Get();
  if (font.empty() || !w.services.Fonts->IsInstalled(font)) {
    plan.TeamFontName = "Arial";
    return;
  }
  w.display.ImageStoreFontName = font;
}

}  // namespace tf
