/*
 * Brings the game plan of the team being loaded up to date by running one ordered table of steps
 * over its record. The steps reprogram the plan, repair values out of range and fill in defaults
 * that depend on the team's season, city, kind or front. Some reach beyond the plan into the
 * side's header, player slots and lineups. TeamNumber, LoopSide and the side's header must be set
 * beforehand, because the steps read them from the World. Marker values in the plan record hold
 * back work already done, and later steps build on what earlier ones leave behind.
 */
#include "game/loading/TeamPreparation.h"

#include <cstddef>
#include <string>

#include "data/TeamFiles.h"
#include "game/coach/DefaultGamePlan.h"
#include "game/coach/QuickDefenses.h"
#include "game/loading/LineupUpkeep.h"
#include "game/rosters/Lineups.h"
#include "support/Markers.h"

namespace tf {
namespace {

using PlanStep = MarkerStep<GamePlanRecord, World>;

const TeamRecord& Header(const World& w) { return w.sides[w.scratch.LoopSide].SideTeamHeader; }
int Season(const World& w) { return Header(w).SeasonYear; }
std::string City(const World& w) { return Header(w).City.Get(); }
bool IsDraftTeam(const World& w) { return Header(w).TeamKind.Get() == "D"; }

// Writes the league's record for the team, which is the same record the steps receive as p, so
// changes made through p before the call are included.
void SavePlan(World& w) { WriteGamePlan(w, w.scratch.TeamNumber, w.league.GamePlans[w.scratch.TeamNumber]); }

// The computer coach and the lineup code run as outside a game; GameInProgress is put back.
template <typename Fn>
void OutsideGame(World& w, Fn fn) {
  // A copy is needed here, since the next line overwrites the original and fn may run long
  // computations that read it.
  const std::string kept = w.game.GameInProgress;
  w.game.GameInProgress = "N";
  fn();
  w.game.GameInProgress = kept;
}

// Unlike ProgramPlanKeepingFormations, this does not put the base formations back afterwards and
// leaves the fourth-down table alone.
void ProgramPlanAfresh(World& w) {
  OutsideGame(w, [&] {
    ProgramDefaultOffense(w);
    ProgramDefaultDefense(w);
  });
}

// A three-man base front: the first flexible defensive formation is 2.
bool ThreeManFront(const GamePlanRecord& p) { return p.DefFormationBase[1] == 2; }

// Grids count from 1, so grid 0 is passed over. fn receives each cell by reference and can change
// it in place.
template <typename Fn>
void ForEachCell(SituationGrids<5>& grids, int lastGrid, Fn fn) {
  for (int g = 1; g <= lastGrid; ++g) {
    for (auto& c : grids[g].Cells) fn(c);
  }
}

void FillGrid(SituationGrid& grid, int value) {
  for (auto& c : grid.Cells) c = value;
}

// ---- The steps, in the order they run ----

// Older non-draft teams have their plan programmed afresh once per edition.
void ProgramOlderPlanOnce(GamePlanRecord& p, World& w) {
  if (Season(w) >= 2000 || IsDraftTeam(w)) return;
  // The mark depends on the era: 179 up to 1959, 222 for 1960 to 1999. A plan marked 179 whose
  // team now has a 1965 season is therefore programmed once more.
  const int done = Season(w) <= 1959 ? 179 : 222;
  if (p.PlanEditionMark == done) return;
  p.PlanEditionMark = done;
  ProgramPlanAfresh(w);
  SavePlan(w);
}

// A personnel cell outside the formations there are has the plan programmed again.
void CheckPersonnelGrids(GamePlanRecord& p, World& w) {
  // One bad cell in any of the five grids of either platoon is enough. Nothing is repaired here:
  // clearing PlanProgrammedMarker makes ProgramPlanKeepingFormations, the next step, do the
  // programming. This step must therefore stay ahead of that one.
  bool bad = false;
  for (int g = 1; g <= 5; ++g) {
    for (const auto& c : p.OffPlatoons[g].Cells) bad = bad || c < 1 || c > 14;
    for (const auto& c : p.DefPlatoons[g].Cells) bad = bad || c < 1 || c > 16;
  }
  if (bad) p.PlanProgrammedMarker = 0;
  // Seasons after 2017 get one further reprogramming even when every cell is in range; marker 99
  // stops it from recurring at each load.
  if (Season(w) > 2017 && p.PersonnelCheckMarker != 99) {
    p.PersonnelCheckMarker = 99;
    p.PlanProgrammedMarker = 0;
  }
}

// Programs the plan, keeping the team's own default formations.
void ProgramPlanKeepingFormations(GamePlanRecord& p, World& w) {
  if (p.PlanProgrammedMarker == 177) return;
  p.PlanProgrammedMarker = 177;
  // Both formations are read before the default programming can replace them and put back before
  // SavePlan, so the file receives the team's own choice along with the new plan.
  const int offense = p.BaseOffenseFormation;
  const int defense = p.BaseDefenseFormation;
  OutsideGame(w, [&] {
    ProgramDefaultOffense(w);
    ProgramDefaultDefense(w);
    DefaultFourthDownTable(w);
  });
  p.BaseOffenseFormation = offense;
  p.BaseDefenseFormation = defense;
  SavePlan(w);
}

// Adds 2 to the shotgun setting on third and fourth down in to-go buckets 6 and 7, with 5 as the
// ceiling: 2 becomes 4, while 4 becomes 5. Running it twice would raise the cells again, so it
// depends on its marker in the step table.
void RaiseLongYardageShotgun(GamePlanRecord& p, World& w) {
  if (Season(w) <= 2009) return;
  for (int toGo : {6, 7}) {
    for (int down : {3, 4}) {
      U8& c = p.ShotgunSetting.At(toGo, down);
      c = c + 2 > 5 ? 5 : c + 2;
    }
  }
}

// Lineup slots that the defensive formations 12, 14 and 15 no longer have.
void ClearRemovedDefenseSlots(GamePlanRecord&, World& w) {
  // The slot is held twice, in the player's record and in the side's table by formation and
  // player. Both are cleared by the same test so that neither keeps a slot the other has lost.
  Side& s = w.sides[w.scratch.LoopSide];
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    PlayerExtraRecord& x = s.PlayerExtras[slot];
    for (int f : {12, 14}) {
      if (x.DefenseSlots[f] == 10) x.DefenseSlots[f] = 0;
      if (s.DefenseSlotByPlayer[f][slot] == 10) s.DefenseSlotByPlayer[f][slot] = 0;
    }
    if (x.DefenseSlots[15] > 6) x.DefenseSlots[15] = 0;
    if (s.DefenseSlotByPlayer[15][slot] > 6) s.DefenseSlotByPlayer[15][slot] = 0;
  }
}

void DefaultFullHouseBackfield(GamePlanRecord& p, World& w) {
  // Later tests override earlier ones, so their order decides. Green Bay in 1939 with the legacy
  // flag set goes from 1 to 2 and ends at 3.
  int backfield = 0;
  if (p.LegacyBackfieldFlag == 1) backfield = 1;
  if (Season(w) < 1940) backfield = 2;
  const std::string city = City(w);
  if (Season(w) <= 1946 && (city == "Green Bay" || city == "Notre Dame")) backfield = 3;
  p.FullHouseBackfield = backfield;
}

void SetGreenBayPark(GamePlanRecord& p, World& w) {
  if (City(w) != "Green Bay" || Season(w) < 1925 || Season(w) > 1964 || p.GreenBayParkMarker == 199) return;
  // The marker is set before the search, so a parks list without the name is not searched again
  // and the header keeps its park. If several parks carry the name, the last one wins.
  p.GreenBayParkMarker = 199;
  int park = 0;
  for (long k = 1; k <= w.program.ParkCount && k <= kMaxParks; ++k) {
    if (w.program.Parks[k].ParkName.Get() == "City Stadium") park = static_cast<int>(k);
  }
  if (park > 0) w.sides[w.scratch.LoopSide].SideTeamHeader.HomePark = park;
}

// Personnel of the base front: a three-man front plays its 5s as 4s and 9s as 8s, a four-man
// front the other way round.
void MatchPersonnelToFront(GamePlanRecord& p, World& w) {
  // Draft teams leave before the marker is set, so their plan stays unmarked. For the others the
  // marker keeps personnel changed after the first pass from being converted again.
  if (IsDraftTeam(w) || p.PersonnelFrontMarker == 99) return;
  p.PersonnelFrontMarker = 99;
  const bool three = ThreeManFront(p);
  ForEachCell(p.DefPlatoons, 5, [&](U8& c) {
    if (three) {
      if (c == 5) c = 4;
      if (c == 9) c = 8;
    } else {
      if (c == 4) c = 5;
      if (c == 8) c = 9;
    }
  });
}

void ClearHumanShotgunFlags(GamePlanRecord& p, World&) { FillGrid(p.HumanShotgunFlags, 0); }

void DefaultRankCover(GamePlanRecord& p, World&) { p.RankCover = 2; }

void CheckCoverTeDefaults(GamePlanRecord& p, World&) {
  // Either rating limit out of range resets both, even when the marker is already 99.
  if (p.CoverTeDefaultsMarker != 99 || p.CoverTeWithCbRatingMin > 10 || p.CoverTeWithCbAverageMin > 20) {
    p.CoverTeDefaultsMarker = 99;
    p.CoverTeWithCbRatingMin = 8;
    p.CoverTeWithCbAverageMin = 15;
  }
}

void NameUniformPictures(GamePlanRecord& p, World& w) {
  const std::string city = City(w);
  p.RoadUniformFile = "Uni-Road-" + city + ".jpg";
  p.HomeUniformFile = "Uni-Home-" + city + ".jpg";
}

void NameCoachPicture(GamePlanRecord& p, World& w) { p.CoachPhotoFile = Header(w).CoachName.Get() + ".jpg"; }

void CheckFormationChoices(GamePlanRecord& p, World& w) {
  // The choices stand or fall together: a single zero, a number beyond 13 on offense or 16 on
  // defense, or a missing marker resets all five and turns both rotations off.
  // RebuildFormationOverrides reads the defensive front later, so this check has to come first.
  const bool valid = p.FormationChoicesMarker == 123 && p.OffFormationBase[1] != 0 && p.OffFormationBase[2] != 0 &&
                     p.OffFormationBase[3] != 0 && p.DefFormationBase[1] != 0 && p.DefFormationBase[2] != 0 &&
                     p.OffFormationBase[1] <= 13 && p.OffFormationBase[2] <= 13 && p.OffFormationBase[3] <= 13 &&
                     p.DefFormationBase[1] <= 16 && p.DefFormationBase[2] <= 16;
  if (valid) return;
  p.FormationChoicesMarker = 123;
  p.RotateFlexOffenses = 0;
  p.RotateFlexDefense = 0;
  p.OffFormationBase[1] = 3;
  p.OffFormationBase[2] = 3;
  p.OffFormationBase[3] = 3;
  p.DefFormationBase[1] = 1;
  p.DefFormationBase[2] = 2;
  SavePlan(w);
}

void ReplaceFormationFiveInOverrides(GamePlanRecord& p, World& w) {
  for (auto& c : p.OffSpecialPlatoon.Cells) {
    if (c == 5) c = 6;
  }
  // Set here as well as named in the step table, because SavePlan writes the record while the step
  // is still running and the file must already carry the marker.
  p.SpecialPlatoonFixMarker = 99;
  SavePlan(w);
}

// The defensive answer to each offensive formation, from its receivers and tight ends.
void RebuildFormationOverrides(GamePlanRecord& p, World& w) {
  // Seasons before 1960 use a different mark from later ones, so a plan moved across that line has
  // its answers built again.
  const int done = Season(w) < 1960 ? 123 : 22;
  if (p.FormationOverridesMarker == done) return;
  p.FormationOverridesMarker = done;
  const FormationTables& f = w.program.Formations;
  for (int k = 1; k <= 13; ++k) {
    // Formations with one or two wide receivers keep 0. With four receivers and base defense 1 the
    // answer is 9, but exactly one tight end turns it into 10.
    int answer = 0;
    switch (f.FormationWideReceivers[k]) {
      case 3:
        answer = ThreeManFront(p) ? 4 : 5;
        break;
      case 4:
        answer = p.BaseDefenseFormation == 1 ? 9 : 8;
        if (f.FormationTightEnds[k] == 1) answer = 10;
        break;
      case 0:
      case 5:
        answer = 10;
        break;
      default:
        break;
    }
    p.FormationOverrides[k] = answer;
  }
}

void DefaultOverrideToHuman(GamePlanRecord& p, World&) { p.ApplyOverrideToHuman = 1; }

void FixOverrideCells(GamePlanRecord& p, World&) {
  // Row 1 keeps just columns 4 and 5. The second loop then turns 5 to 7 into 4 in rows 0 and 1,
  // which also catches a 6 that ReplaceFormationFiveInOverrides made from a 5.
  for (int j = 0; j <= 10; ++j) {
    if (j != 4 && j != 5) p.OffSpecialPlatoon.At(1, j) = 0;
  }
  for (int j = 0; j <= 10; ++j) {
    for (int i : {0, 1}) {
      U8& c = p.OffSpecialPlatoon.At(i, j);
      if (c >= 5 && c <= 7) c = 4;
    }
  }
}

void UpgradeDefenseWeights(GamePlanRecord&, World& w) {
  OutsideGame(w, [&] { UpgradeDefensePlanWeights(w); });
}

bool IsShortYardage(int toGo, int down) {
  // The limit is 6 minus the down, so bucket 4 counts as short on second down but not on third.
  return (down == 1 && toGo <= 5) || (down == 2 && toGo <= 4) || (down == 3 && toGo <= 3) || (down == 4 && toGo <= 2);
}

// Short-yardage situations met with personnel 5 weigh the Run call from the Basic and Pass
// weights.
void SetShortYardageRunWeights(GamePlanRecord& p, World& w) {
  for (int toGo = 1; toGo <= kToGoBuckets; ++toGo) {
    for (int down = 1; down <= kDowns; ++down) {
      if (p.DefPlatoons[1].At(toGo, down) != 5 || !IsShortYardage(toGo, down)) continue;
      // Twice the Basic weight plus the Pass weight, divided by 25: weights of 50 and 25 give 5.
      // The old Run weight plays no part. The table places this after UpgradeDefenseWeights, so it
      // works from the weights that step leaves.
      p.DefCallPrefs[2].At(toGo, down) =
          (2.0 * p.DefCallPrefs[1].At(toGo, down) + p.DefCallPrefs[3].At(toGo, down)) / 25.0;
    }
  }
  p.ShortYardageWeightsMarker = 99;
  SavePlan(w);
}

void CheckDefaultFormations(GamePlanRecord& p, World&) {
  if (p.BaseOffenseFormation > 12 || p.BaseOffenseFormation == 0) p.BaseOffenseFormation = 1;
  if (p.BaseDefenseFormation > 15 || p.BaseDefenseFormation == 0) p.BaseDefenseFormation = 1;
}

// The free safety of a formation with more than three backs stands right after its front.
void DefaultFreeSafetySlots(GamePlanRecord& p, World& w) {
  const FormationTables& f = w.program.Formations;
  for (int g = 1; g <= 16; ++g) {
    // Four linemen and three linebackers with four backs give slot 11. Formations with three backs
    // or fewer get 0.
    p.FreeSafetySlots[g] = f.FormationDefensiveBacks[g] > 3 ? f.FormationLinemen[g] + f.FormationLinebackers[g] + 4 : 0;
  }
}

void DefaultOtherTwoBackSetting(GamePlanRecord& p, World& w) {
  const int season = Season(w);
  // Seasons up to 1970 get 0, 1971 to 1979 get 1 and later ones 2.
  FillGrid(p.OtherTwoBackSetting, season <= 1970 ? 0 : season <= 1979 ? 1 : 2);
}

void AlignThirdDefensivePersonnel(GamePlanRecord& p, World&) {
  for (int toGo : {4, 5}) {
    for (int down : {3, 4}) {
      // Values 11 to 15 in the third grid give way to the first grid's value for the same
      // situation; other values stay. The first grid is not changed, so repeating this at each
      // load is harmless to it.
      U8& c = p.DefPlatoons[3].At(toGo, down);
      if (c >= 11 && c <= 15) c = p.DefPlatoons[1].At(toGo, down);
    }
  }
}

// The depth charts are rebuilt and the lineups filled once, and written into the records.
void RebuildDepthChartsOnce(GamePlanRecord& p, World& w) {
  if (p.PlanInitMarker == 85) return;
  p.PlanInitMarker = 85;
  OutsideGame(w, [&] {
    // The order matters: the charts are built first, then the old lineups are erased so that the
    // autofill starts from empty ones. The result is stored in the records last, once the lineups
    // are complete.
    BuildDefaultDepthCharts(w);
    EraseSideLineups(w);
    w.game.DepthChartsRebuilt = 1;
    AutofillAllLineups(w);
  });
  StoreTeamLineupsInRecords(w);
}

void RescaleRunPercentages(GamePlanRecord& p, World&) {
  // The scaling compounds if repeated, which is why the step runs under a marker. Results above
  // 100 are cut to 100.
  for (auto& c : p.OffRunPercent.Cells) {
    const double v = c * 1.03;
    c = v > 100 ? 100.0 : v;
  }
  for (int toGo = 2; toGo <= kToGoBuckets; ++toGo) {
    // Third and fourth down are derived from the second-down value after scaling, replacing their
    // own scaled values. A second down of 100 stays at 100 and gives 35 and 15. Bucket 1 is
    // skipped and keeps its scaled figures.
    const int second = p.OffRunPercent.At(toGo, 2);
    p.OffRunPercent.At(toGo, 3) = 0.35 * second;
    p.OffRunPercent.At(toGo, 4) = 0.15 * second;
  }
  for (int toGo = 3; toGo <= kToGoBuckets; ++toGo) {
    for (int down : {3, 4}) {
      U8& draw = p.OffRunPrefs[RunDraw].At(toGo, down);
      U8& inside = p.OffRunPrefs[RunInside].At(toGo, down);
      U8& outside = p.OffRunPrefs[RunOutside].At(toGo, down);
      // The sum is taken before the three cells are overwritten, since the references write
      // straight into the plan. Draw 20, inside 50 and outside 30 become 70, 20 and 10.
      const double sum = draw + inside + outside;
      draw = 0.7 * sum;
      inside = 0.2 * sum;
      outside = 0.1 * sum;
    }
  }
}

// Corners matched left and right before 1970; the swap options average from 1970 on and
// never before.
void DefaultSwapSettings(GamePlanRecord& p, World& w) {
  const bool modern = Season(w) >= 1970;
  p.CornerMatch = modern ? 0 : 1;
  const int level = modern ? 2 : 0;
  FillGrid(p.SwapCornersSetting, level);
  FillGrid(p.SwapEndsSetting, level);
  FillGrid(p.SwapOutsideLinebackersSetting, level);
}

void CheckBaseOffense(GamePlanRecord& p, World&) {
  if (p.BaseOffenseFormation == 0 || p.BaseOffenseFormation == 8) p.BaseOffenseFormation = 1;
}

void FixDefenseSpecialCell(GamePlanRecord& p, World&) { p.DefSpecialAdjust.At(4, 2) = 1; }

void DefaultNextGameAdjust(GamePlanRecord& p, World&) {
  p.NextGameOffenseAdjust = 5;
  p.NextGameDefenseAdjust = 5;
}

// Fourth-down aggression by to-go bucket i and field zone j, bolder in later eras.
void DefaultFourthDownAggression(GamePlanRecord& p, World& w) {
  const int season = Season(w);
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j) {
      // Starts at 1 and climbs with each test passed, up to 4. In 2010, bucket 5 in zone 5 gets 3:
      // one step for the season after 2009 and one for the zone. Bucket 7 in zone 7 stays at 1 in
      // every era.
      int v = 1;
      if (i <= 3 || (i <= 5 && season > 2009)) ++v;
      if (season > 1999) {
        if (i <= 4 && j <= 6) ++v;
        if (j <= 5) ++v;
      }
      if (season > 2099 && i <= 3 && j <= 3) ++v;
      p.FourthDownTable.At(i, j) = v > 4 ? 4 : v;
    }
  }
}

void FillQuickDefenses(GamePlanRecord&, World& w) {
  OutsideGame(w, [&] { DefaultQuickDefenses(w); });
}

void DefaultLockShotgun(GamePlanRecord& p, World& w) { p.LockShotgun = Season(w) <= 1979 ? 0 : 1; }

// Each entry gives the marker's place in the plan record, its finished value and the step. Entries
// with kEveryLoad either guard themselves, often with a mark that varies by season, or check
// ranges that may have gone bad since the last load. Keep the order when adding steps, as several
// rely on markers or formations settled above them.
constexpr PlanStep kPreparationSteps[] = {
    {kEveryLoad, 0, ProgramOlderPlanOnce},
    {kEveryLoad, 0, CheckPersonnelGrids},
    {kEveryLoad, 0, ProgramPlanKeepingFormations},
    {offsetof(GamePlanRecord, ShotgunUpgradeMarker), 99, RaiseLongYardageShotgun},
    {offsetof(GamePlanRecord, DefenseSlotFixMarker), 99, ClearRemovedDefenseSlots},
    {offsetof(GamePlanRecord, FullHouseMarker), 99, DefaultFullHouseBackfield},
    {kEveryLoad, 0, SetGreenBayPark},
    {kEveryLoad, 0, MatchPersonnelToFront},
    {offsetof(GamePlanRecord, HumanShotgunMarker), 99, ClearHumanShotgunFlags},
    {offsetof(GamePlanRecord, RankCoverMarker), 99, DefaultRankCover},
    {kEveryLoad, 0, CheckCoverTeDefaults},
    {offsetof(GamePlanRecord, UniformPicturesMarker), 33, NameUniformPictures},
    {offsetof(GamePlanRecord, CoachPhotoMarker), 33, NameCoachPicture},
    {kEveryLoad, 0, CheckFormationChoices},
    {offsetof(GamePlanRecord, SpecialPlatoonFixMarker), 99, ReplaceFormationFiveInOverrides},
    {kEveryLoad, 0, RebuildFormationOverrides},
    {offsetof(GamePlanRecord, OverrideToHumanMarker), 177, DefaultOverrideToHuman},
    {offsetof(GamePlanRecord, OverrideCellsFixMarker), 99, FixOverrideCells},
    {offsetof(GamePlanRecord, DefenseWeightUpgradeMarker), 8, UpgradeDefenseWeights},
    {offsetof(GamePlanRecord, ShortYardageWeightsMarker), 99, SetShortYardageRunWeights},
    {kEveryLoad, 0, CheckDefaultFormations},
    {offsetof(GamePlanRecord, FreeSafetyDefaultsMarker), 123, DefaultFreeSafetySlots},
    {offsetof(GamePlanRecord, OtherTwoBackDefaultsMarker), 99, DefaultOtherTwoBackSetting},
    {kEveryLoad, 0, AlignThirdDefensivePersonnel},
    {kEveryLoad, 0, RebuildDepthChartsOnce},
    {offsetof(GamePlanRecord, RunPercentRescaleMarker), 66, RescaleRunPercentages},
    {offsetof(GamePlanRecord, SwapDefaultsMarker), 99, DefaultSwapSettings},
    {kEveryLoad, 0, CheckBaseOffense},
    {offsetof(GamePlanRecord, DefSpecialFixMarker), 33, FixDefenseSpecialCell},
    {offsetof(GamePlanRecord, NextGameDefaultsMarker), 22, DefaultNextGameAdjust},
    {offsetof(GamePlanRecord, FourthDownDefaultsMarker), 199, DefaultFourthDownAggression},
    {offsetof(GamePlanRecord, QuickDefenseDefaultsMarker), 15, FillQuickDefenses},
    {offsetof(GamePlanRecord, LockShotgunMarker), 99, DefaultLockShotgun},
};

}  // namespace

void PrepareTeamAtLoad(World& w) {
  const int team = w.scratch.TeamNumber;
  // The number is checked before it serves as an index into GamePlans.
  CheckTeamNumber(team);
  RunLoadSteps(w.league.GamePlans[team], w, kPreparationSteps);
}

}  // namespace tf
