/*
 * Checks what loading a team does to its game plan, header and lineups, through PrepareTeamAtLoad
 * and, for teams before 1980, RebuildHistoricalLineups. One-time steps leave a marker number in
 * the plan, so a test either starts from the fixture's own plan or calls UseProgrammedPlan to
 * close the big steps and leave the small ones open. It then loads the team once or twice and
 * reads the plan in memory, or the copy on file when saving matters. A value planted between two
 * loads shows whether a step ran again.
 */
#include "game/loading/TeamPreparation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/Formations.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LineupUpkeep.h"

namespace tf {
namespace {

// The same number selects the header, the plan, the city name and the players, so the side and the
// league tables describe one team.
constexpr int kPreparedTeam = 1;

// Team 1 of a small fixture league read into side 1 (records and players as written), with
// the formation tables filled.
class TeamPreparationTest : public ::testing::Test {
 protected:
  TeamPreparationTest() { Reset(2015); }

  // Replaces the whole world, so a Side or plan reference taken before this call dangles
  // afterwards. Tests that loop over cases call it first in each round and fetch their references
  // anew.
  void Reset(int season, char kind = kProTeam, const std::string& city = "") {
    w_ = league_.MakeWorld();
    FillFormationTables(*w_);
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = kPreparedTeam;
    Side& s = S();
    s.SideTeamNumber = kPreparedTeam;
    s.SideCoachType = "C";
    s.SideTeamHeader = league_.Team(kPreparedTeam).Header;
    s.SideTeamHeader.SeasonYear = season;
    // The kind is a single character, so it is turned into a string of length one before it goes
    // into the header.
    s.SideTeamHeader.TeamKind = std::string(1, kind);
    if (!city.empty()) s.SideTeamHeader.City = city;
    // Copied after the city has been overridden, so that the league's name table and the header
    // agree.
    w_->league.CityNames[kPreparedTeam] = s.SideTeamHeader.City.Get();
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) SetSlotBlock(s, slot, league_.Player(kPreparedTeam, slot));
  }

  World& W() { return *w_; }
  Side& S() { return w_->sides[1]; }
  GamePlanRecord& Plan() { return w_->league.GamePlans[kPreparedTeam]; }
  // Reads the plan afresh from file. Plan() is the copy in memory, and a difference between the
  // two shows that a change was not saved.
  GamePlanRecord PlanOnFile() { return ReadGamePlan(*w_, kPreparedTeam); }

  // A plan the computer coach has programmed for this edition and whose lineups were built:
  // only the steps a test opens run their one-time work.
  void UseProgrammedPlan() {
    GamePlanRecord& p = Plan();
    // Starting from an empty record leaves every marker not set below at its default, so the steps
    // behind those markers still run at the next load.
    p = GamePlanRecord{};
    for (int g = 1; g <= 5; ++g) {
      // Personnel numbers must lie in 1 to 14. A cell outside that range would have the whole plan
      // programmed again and wipe out what a test arranged.
      for (auto& c : p.OffPlatoons[g].Cells) c = 1;
      for (auto& c : p.DefPlatoons[g].Cells) c = 1;
    }
    const int season = S().SideTeamHeader.SeasonYear;
    // The mark depends on the era: 1959 still gets 179, 1960 gets 222. The season is read from the
    // side's header, so Reset has to come before this call.
    p.PlanEditionMark = season <= 1959 ? 179 : 222;
    p.PlanProgrammedMarker = 177;
    p.PersonnelCheckMarker = 99;
    p.PlanInitMarker = 85;
    p.DefenseWeightUpgradeMarker = 8;
    p.QuickDefenseDefaultsMarker = 15;
    p.BaseOffenseFormation = 1;
    p.BaseDefenseFormation = 1;
    // Marks the flexible formation choices below as made. The values themselves are still checked
    // at each load, so they have to be in range too.
    p.FormationChoicesMarker = 123;
    for (int k : {1, 2, 3}) p.OffFormationBase[k] = 3;
    // A 1 here stands for a four-man front and a 2 for a three-man front; cases that need the
    // other front overwrite it.
    p.DefFormationBase[1] = 1;
    p.DefFormationBase[2] = 2;
  }

  // Declared before w_, so it exists before the constructor builds the world and outlives it at
  // destruction.
  test::LeagueFixture league_{{.Teams = 1, .PlayersPerTeam = 45}};
  std::unique_ptr<World> w_;
};

// ---- First load of a team ----

TEST_F(TeamPreparationTest, OlderTeamInAFreshLeagueIsProgrammedSavedAndMarkedForItsEra) {
  // 1958 lies before 1960, which selects edition mark 179 and override marker 123.
  // UseProgrammedPlan is not called, so the full programming has to run.
  Reset(1958);
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().PlanEditionMark, 179);
  EXPECT_EQ(Plan().FormationOverridesMarker, 123);
  EXPECT_EQ(Plan().PlanProgrammedMarker, 177);
  const GamePlanRecord onFile = PlanOnFile();
  EXPECT_EQ(onFile.PlanEditionMark, 179);
  EXPECT_EQ(onFile.PlanProgrammedMarker, 177);
  // The copy on file is checked rather than the one in memory, which shows that the finished
  // personnel grids were saved and not just the markers.
  for (int g = 1; g <= 5; ++g) {
    for (const auto& c : onFile.OffPlatoons[g].Cells) {
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 14);
    }
  }
  EXPECT_EQ(Plan().PlanInitMarker, 85);
  EXPECT_EQ(W().game.DepthChartsRebuilt, 1);
  EXPECT_EQ(W().game.GameInProgress, "N");
}

TEST_F(TeamPreparationTest, LoadingTheSameTeamTwiceProgramsAndRebuildsOnlyOnce) {
  Reset(1975);
  // Set to a value the load has to leave in place, so a step that switches the flag for its own
  // work must put it back.
  W().game.GameInProgress = "Y";
  PrepareTeamAtLoad(W());
  EXPECT_EQ(W().game.GameInProgress, "Y");
  // The lineup code gave the quarterback a slot, written back into his record.
  EXPECT_NE(S().PlayerExtras[1].OffenseSlots[1], 0);
  EXPECT_EQ(S().PlayerExtras[1].OffenseSlots[1], S().OffenseSlotByPlayer[1][1]);

  // 77 and 9 are planted after the first load. Programming the plan or rebuilding the lineups a
  // second time would replace them.
  Plan().OffRunPercent.At(1, 1) = 77;
  S().PlayerExtras[1].OffenseSlots[1] = 9;
  // The slot is kept in the player's record and in the side's table, so both are changed together
  // to stay in agreement.
  S().OffenseSlotByPlayer[1][1] = 9;
  W().game.DepthChartsRebuilt = 0;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().OffRunPercent.At(1, 1), 77);
  EXPECT_EQ(S().PlayerExtras[1].OffenseSlots[1], 9);
  EXPECT_EQ(W().game.DepthChartsRebuilt, 0);
}

TEST_F(TeamPreparationTest, DraftLeagueTeamSkipsTheEraProgrammingAndTheFrontPersonnel) {
  // The professional team is the control: the same arrangement must trigger the steps that the
  // draft team skips.
  for (char kind : {kDraftTeam, kProTeam}) {
    SCOPED_TRACE(kind);
    Reset(1985, kind);
    UseProgrammedPlan();
    Plan().PlanEditionMark = 0;
    // Closes the rescaling of run percentages, which would otherwise change the 77 and hide
    // whether the era programming had been skipped.
    Plan().RunPercentRescaleMarker = 66;
    Plan().OffRunPercent.At(2, 2) = 77;
    // 4 and 8 are the numbers that the front step turns into 5 and 9 for a four-man front, so
    // finding them unchanged shows that the step did not run.
    Plan().DefPlatoons[4].At(1, 1) = 4;
    Plan().DefPlatoons[2].At(3, 2) = 8;
    PrepareTeamAtLoad(W());
    const bool draft = kind == kDraftTeam;
    EXPECT_EQ(Plan().PlanEditionMark, draft ? 0 : 222);
    if (draft) {
      EXPECT_EQ(Plan().OffRunPercent.At(2, 2), 77);
    }
    EXPECT_EQ(Plan().PersonnelFrontMarker, draft ? 0 : 99);
    if (draft) {
      EXPECT_EQ(Plan().DefPlatoons[4].At(1, 1), 4);
      EXPECT_EQ(Plan().DefPlatoons[2].At(3, 2), 8);
    }
  }
}

TEST_F(TeamPreparationTest, OutOfRangePersonnelHasThePlanProgrammedAgainKeepingDefaultFormations) {
  UseProgrammedPlan();
  Plan().BaseOffenseFormation = 5;
  Plan().BaseDefenseFormation = 7;
  // 15 is one above the highest valid personnel number, and one such cell is enough to have the
  // plan programmed again. The two default formations set above must come through that.
  Plan().OffPlatoons[3].At(2, 2) = 15;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().PlanProgrammedMarker, 177);
  EXPECT_EQ(Plan().BaseOffenseFormation, 5);
  EXPECT_EQ(Plan().BaseDefenseFormation, 7);
  EXPECT_NE(Plan().OffPlatoons[3].At(2, 2), 15);
  const GamePlanRecord onFile = PlanOnFile();
  EXPECT_EQ(onFile.PlanProgrammedMarker, 177);
  // The formations have to be in the saved plan as well, or the next reading from file would lose
  // them.
  EXPECT_EQ(onFile.BaseOffenseFormation, 5);
  EXPECT_EQ(onFile.BaseDefenseFormation, 7);
}

TEST_F(TeamPreparationTest, RecentTeamsHaveTheirPlanProgrammedOnceMore) {
  Reset(2019);
  UseProgrammedPlan();
  // Opens the extra programming pass for recent teams, which UseProgrammedPlan had closed with 99.
  Plan().PersonnelCheckMarker = 0;
  Plan().OffRunPercent.At(1, 1) = 77;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().PersonnelCheckMarker, 99);
  EXPECT_EQ(Plan().PlanProgrammedMarker, 177);
  EXPECT_EQ(PlanOnFile().PlanProgrammedMarker, 177);
  // Planted again after the pass has run. The marker is now 99, so the second load must leave it
  // alone.
  Plan().OffRunPercent.At(1, 1) = 77;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().OffRunPercent.At(1, 1), 77);
}

// ---- Parks ----

TEST_F(TeamPreparationTest, GreenBayOfTheCityStadiumYearsGetsItsPark) {
  struct Case {
    int Season;
    const char* City;
    int Park;
  };
  // Only the first case meets both conditions, the city and the early season. The other two change
  // one condition each and keep park 2.
  const Case cases[] = {{1930, "Green Bay", 7}, {1970, "Green Bay", 2}, {1930, "Chicago", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Season) + " " + c.City);
    Reset(c.Season, kProTeam, c.City);
    UseProgrammedPlan();
    S().SideTeamHeader.HomePark = 2;
    W().program.ParkCount = 8;
    // Parks 4 and 7 carry the same name and the later one is expected. Park 8 only begins with
    // that name and must not count as a match.
    W().program.Parks[4].ParkName = "City Stadium";
    W().program.Parks[7].ParkName = "City Stadium";
    W().program.Parks[8].ParkName = "City Stadium Annex";
    PrepareTeamAtLoad(W());
    EXPECT_EQ(S().SideTeamHeader.HomePark, c.Park);
  }
}

// ---- One-time plan corrections ----

struct CellCase {
  const char* What;
  int Season;
  // May be left empty when a case needs nothing beyond the programmed plan; the loop tests it
  // before the call. Verify is called without a test, and an empty std::function would throw.
  std::function<void(GamePlanRecord&)> Arrange;
  std::function<void(const GamePlanRecord&)> Verify;
};

TEST_F(TeamPreparationTest, OneTimeCorrectionsOfPlanCells) {
  const CellCase cases[] = {
      {"shotgun on long third downs raised by 2, capped at 5", 2015,
       [](GamePlanRecord& p) {
         // Buckets 6 and 7 count as long: 2 becomes 4, and 4 would become 6 but stops at 5. Bucket
         // 5 is not long, so its 2 stays.
         p.ShotgunSetting.At(6, 3) = 2;
         p.ShotgunSetting.At(7, 4) = 4;
         p.ShotgunSetting.At(5, 3) = 2;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.ShotgunSetting.At(6, 3), 4);
         EXPECT_EQ(p.ShotgunSetting.At(7, 4), 5);
         EXPECT_EQ(p.ShotgunSetting.At(5, 3), 2);
         EXPECT_EQ(p.ShotgunUpgradeMarker, 99);
       }},
      {"shotgun kept before 2010", 2009, [](GamePlanRecord& p) { p.ShotgunSetting.At(6, 3) = 2; },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.ShotgunSetting.At(6, 3), 2);
         // The marker is set even though nothing was raised, so the step counts as done for this
         // plan.
         EXPECT_EQ(p.ShotgunUpgradeMarker, 99);
       }},
      {"full house: legacy flag", 1950, [](GamePlanRecord& p) { p.LegacyBackfieldFlag = 1; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.FullHouseBackfield, 1); }},
      {"full house: before 1940", 1939, [](GamePlanRecord& p) { p.LegacyBackfieldFlag = 1; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.FullHouseBackfield, 2); }},
      {"full house: T formation", 1990, [](GamePlanRecord& p) { p.FullHouseBackfield = 3; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.FullHouseBackfield, 0); }},
      {"four-man front personnel: 4 becomes 5, 8 becomes 9", 2015,
       [](GamePlanRecord& p) {
         p.DefPlatoons[5].At(1, 1) = 4;
         p.DefPlatoons[2].At(7, 4) = 8;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.DefPlatoons[5].At(1, 1), 5);
         EXPECT_EQ(p.DefPlatoons[2].At(7, 4), 9);
       }},
      {"three-man front personnel: 5 becomes 4, 9 becomes 8", 2015,
       [](GamePlanRecord& p) {
         // Selects the three-man front, for which the numbers move the opposite way from the case
         // above.
         p.DefFormationBase[1] = 2;
         p.DefPlatoons[5].At(1, 1) = 5;
         p.DefPlatoons[2].At(7, 4) = 9;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.DefPlatoons[5].At(1, 1), 4);
         EXPECT_EQ(p.DefPlatoons[2].At(7, 4), 8);
       }},
      {"human shotgun flags cleared, rank cover 2, override to human", 2015,
       [](GamePlanRecord& p) {
         p.HumanShotgunFlags.At(3, 3) = 1;
         p.RankCover = 4;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.HumanShotgunFlags.At(3, 3), 0);
         EXPECT_EQ(p.RankCover, 2);
         EXPECT_EQ(p.ApplyOverrideToHuman, 1);
       }},
      {"formation 5 in the override table becomes 6, then the cells are fixed", 2015,
       [](GamePlanRecord& p) {
         p.OffSpecialPlatoon.At(3, 2) = 5;
         // Shows the order of the two steps. This cell would become 6 by the renumbering, but the
         // fixed values come afterwards and leave it at 4.
         p.OffSpecialPlatoon.At(1, 4) = 5;
         p.OffSpecialPlatoon.At(1, 3) = 2;
         p.OffSpecialPlatoon.At(0, 9) = 7;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.OffSpecialPlatoon.At(3, 2), 6);
         EXPECT_EQ(p.OffSpecialPlatoon.At(1, 4), 4);
         EXPECT_EQ(p.OffSpecialPlatoon.At(1, 3), 0);
         EXPECT_EQ(p.OffSpecialPlatoon.At(0, 9), 4);
       }},
      {"short-yardage run weights from basic and pass weights", 2015,
       [](GamePlanRecord& p) {
         // The step needs personnel 5 in the first grid as well as a short distance. The other two
         // cells fail one condition each and keep their 200.
         p.DefPlatoons[1].At(2, 2) = 5;
         p.DefCallPrefs[1].At(2, 2) = 100;
         p.DefCallPrefs[3].At(2, 2) = 50;
         p.DefCallPrefs[2].At(2, 2) = 200;
         p.DefPlatoons[1].At(5, 2) = 5;  // second and long: not short yardage
         p.DefCallPrefs[2].At(5, 2) = 200;
         p.DefCallPrefs[2].At(1, 1) = 200;  // first and short, other personnel
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.DefCallPrefs[2].At(2, 2), 10);
         EXPECT_EQ(p.DefCallPrefs[2].At(5, 2), 200);
         EXPECT_EQ(p.DefCallPrefs[2].At(1, 1), 200);
       }},
      {"free-safety slots after the front of formations with more than three backs", 2015, nullptr,
       [](const GamePlanRecord& p) {
         // The slot equals the number of men in front plus 4: seven in a 4-3 give 11, five in a
         // 3-2 give 9, four in a 3-1 give 8.
         EXPECT_EQ(p.FreeSafetySlots[1], 11);   // 4-3
         EXPECT_EQ(p.FreeSafetySlots[8], 9);    // 3-2 dime
         EXPECT_EQ(p.FreeSafetySlots[10], 8);   // 3-1 quarter
         EXPECT_EQ(p.FreeSafetySlots[11], 0);   // 4-4 stack: three backs
       }},
      {"seventh grid by era: 1970", 1970, nullptr, [](const GamePlanRecord& p) { EXPECT_EQ(p.OtherTwoBackSetting.At(4, 2), 0); }},
      {"seventh grid by era: 1979", 1979, nullptr, [](const GamePlanRecord& p) { EXPECT_EQ(p.OtherTwoBackSetting.At(4, 2), 1); }},
      {"seventh grid by era: 1980", 1980, nullptr, [](const GamePlanRecord& p) { EXPECT_EQ(p.OtherTwoBackSetting.At(4, 2), 2); }},
      {"run percentages rescaled, third and fourth down from second", 2015,
       [](GamePlanRecord& p) {
         // The factor is 1.03: 50 gives 51.5 and then 52, 60 gives 61.8 and then 62, 99 gives
         // 101.97 and is held at 100, and 40 gives 41.2 and then 41.
         p.OffRunPercent.At(1, 1) = 50;
         p.OffRunPercent.At(1, 3) = 60;
         p.OffRunPercent.At(1, 2) = 99;
         p.OffRunPercent.At(4, 2) = 40;
         // On third down in bucket 5 the draw and outside weights change places, 10 and 70
         // becoming 70 and 10, while inside keeps 20. Bucket 2 is not touched.
         p.OffRunPrefs[RunDraw].At(5, 3) = 10;
         p.OffRunPrefs[RunInside].At(5, 3) = 20;
         p.OffRunPrefs[RunOutside].At(5, 3) = 70;
         p.OffRunPrefs[RunDraw].At(2, 3) = 10;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.OffRunPercent.At(1, 1), 52);   // 51.5 rounds to even
         EXPECT_EQ(p.OffRunPercent.At(1, 3), 62);   // bucket 1 keeps its third down
         EXPECT_EQ(p.OffRunPercent.At(1, 2), 100);  // capped
         // Third and fourth down are taken from the second-down value after its rescaling, 41 and
         // not 40: 14.35 gives 14 and 6.15 gives 6.
         EXPECT_EQ(p.OffRunPercent.At(4, 3), 14);   // 0.35 x 41
         EXPECT_EQ(p.OffRunPercent.At(4, 4), 6);    // 0.15 x 41
         EXPECT_EQ(p.OffRunPrefs[RunDraw].At(5, 3), 70);
         EXPECT_EQ(p.OffRunPrefs[RunInside].At(5, 3), 20);
         EXPECT_EQ(p.OffRunPrefs[RunOutside].At(5, 3), 10);
         EXPECT_EQ(p.OffRunPrefs[RunDraw].At(2, 3), 10);
       }},
      {"swap settings before 1970", 1969, nullptr,
       [](const GamePlanRecord& p) {
         // Corner matching and the swap settings exclude each other by era: before 1970 matching
         // is on and the swaps are 0, from 1970 matching is off and the swaps are 2.
         EXPECT_EQ(p.CornerMatch, 1);
         EXPECT_EQ(p.SwapEndsSetting.At(1, 1), 0);
       }},
      {"swap settings from 1970", 1970, nullptr,
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.CornerMatch, 0);
         EXPECT_EQ(p.SwapCornersSetting.At(7, 4), 2);
         EXPECT_EQ(p.SwapEndsSetting.At(1, 1), 2);
         EXPECT_EQ(p.SwapOutsideLinebackersSetting.At(3, 2), 2);
       }},
      {"defensive special cell and next-game adjustments", 2015, nullptr,
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.DefSpecialAdjust.Cells[20], 1);
         EXPECT_EQ(p.NextGameOffenseAdjust, 5);
         EXPECT_EQ(p.NextGameDefenseAdjust, 5);
         EXPECT_EQ(p.ApplyOverrideToHuman, 1);
         EXPECT_EQ(p.RankCover, 2);
       }},
      {"shotgun lock by era: 1979", 1979, nullptr, [](const GamePlanRecord& p) { EXPECT_EQ(p.LockShotgun, 0); }},
      {"shotgun lock by era: 1980", 1980, nullptr, [](const GamePlanRecord& p) { EXPECT_EQ(p.LockShotgun, 1); }},
  };
  // The order matters: Reset sets the season, UseProgrammedPlan reads it and clears the plan, and
  // only then can a case arrange its cells without losing them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Reset(c.Season);
    UseProgrammedPlan();
    if (c.Arrange) c.Arrange(Plan());
    PrepareTeamAtLoad(W());
    c.Verify(Plan());
  }
}

TEST_F(TeamPreparationTest, PictureNamesFollowCityAndCoach) {
  Reset(2015, kProTeam, "Green Bay");
  UseProgrammedPlan();
  // The blanks around the name must be gone in the file name expected below.
  S().SideTeamHeader.CoachName = " Pat Doe ";
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().RoadUniformFile.Get(), "Uni-Road-Green Bay.jpg");
  EXPECT_EQ(Plan().HomeUniformFile.Get(), "Uni-Home-Green Bay.jpg");
  EXPECT_EQ(Plan().CoachPhotoFile.Get(), "Pat Doe.jpg");
  // Named once: the user's own names stay.
  Plan().CoachPhotoFile = "mine.jpg";
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().CoachPhotoFile.Get(), "mine.jpg");
}

TEST_F(TeamPreparationTest, RemovedDefensiveSlotsAreClearedInRecordsAndTables) {
  UseProgrammedPlan();
  Side& s = S();
  // Whether a slot is removed depends on its number and on the lineup together: 10 goes in lineup
  // 12 but stays in 13, and 7 goes in lineup 15 while 6 stays.
  s.PlayerExtras[3].DefenseSlots[12] = 10;
  // The side's table repeats the record, and both have to be cleared or they would disagree about
  // the same player.
  s.DefenseSlotByPlayer[12][3] = 10;
  s.PlayerExtras[3].DefenseSlots[14] = 9;
  s.PlayerExtras[4].DefenseSlots[15] = 7;
  s.DefenseSlotByPlayer[15][4] = 7;
  s.PlayerExtras[5].DefenseSlots[15] = 6;
  s.PlayerExtras[5].DefenseSlots[13] = 10;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(s.PlayerExtras[3].DefenseSlots[12], 0);
  EXPECT_EQ(s.DefenseSlotByPlayer[12][3], 0);
  EXPECT_EQ(s.PlayerExtras[3].DefenseSlots[14], 9);
  EXPECT_EQ(s.PlayerExtras[4].DefenseSlots[15], 0);
  EXPECT_EQ(s.DefenseSlotByPlayer[15][4], 0);
  EXPECT_EQ(s.PlayerExtras[5].DefenseSlots[15], 6);
  EXPECT_EQ(s.PlayerExtras[5].DefenseSlots[13], 10);
}

// ---- Defensive answers to the offensive formations ----

TEST_F(TeamPreparationTest, DefensiveAnswersFollowTheFormationsReceivers) {
  struct Case {
    const char* What;
    int Season;
    // Not a flag despite its name: it is written to DefFormationBase[1], where 2 means a three-man
    // front and 1 a four-man front.
    int ThreeManFront;
    int BaseDefense;
    int Marker;
    int Three, FourNoTe, FourOneTe, Five, Two;
  };
  // The front decides only the answers to three receivers (5 or 4) and to four without a tight end
  // (8 or 9). The other answers are the same in all cases.
  const Case cases[] = {
      {"four-man front", 1990, 1, 2, 22, 5, 8, 10, 10, 0},
      {"three-man front, base defence 1", 1990, 2, 1, 22, 4, 9, 10, 10, 0},
      {"before 1960", 1955, 1, 2, 123, 5, 8, 10, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Reset(c.Season);
    UseProgrammedPlan();
    Plan().DefFormationBase[1] = c.ThreeManFront;
    Plan().BaseDefenseFormation = c.BaseDefense;
    PrepareTeamAtLoad(W());
    EXPECT_EQ(Plan().FormationOverridesMarker, c.Marker);
    EXPECT_EQ(Plan().FormationOverrides[4], c.Three);      // 3 WR - 1 RB
    EXPECT_EQ(Plan().FormationOverrides[6], c.FourNoTe);   // 4 WR
    EXPECT_EQ(Plan().FormationOverrides[7], c.FourOneTe);  // 4 WR - 1 TE
    EXPECT_EQ(Plan().FormationOverrides[8], c.Five);       // 5 WR
    // Two receivers get no answer of their own, so the entry stays 0.
    EXPECT_EQ(Plan().FormationOverrides[1], c.Two);        // 2 WR - 2 RB
  }
}

TEST_F(TeamPreparationTest, DefensiveAnswersAreRebuiltWhenTheTeamsEraChanges) {
  Reset(1965);
  UseProgrammedPlan();
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().FormationOverridesMarker, 22);
  // A changed answer survives as long as the marker fits the era. Moving the season to 1958 calls
  // for 123 instead of 22, so the table is rebuilt and the 1 gives way to 5.
  Plan().FormationOverrides[4] = 1;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().FormationOverrides[4], 1);
  S().SideTeamHeader.SeasonYear = 1958;
  PrepareTeamAtLoad(W());
  EXPECT_EQ(Plan().FormationOverridesMarker, 123);
  EXPECT_EQ(Plan().FormationOverrides[4], 5);
}

// ---- Checks at every load ----

TEST_F(TeamPreparationTest, OutOfRangeSettingsAreRepairedAtEveryLoad) {
  struct Case {
    const char* What;
    std::function<void(GamePlanRecord&)> Break;
    std::function<void(const GamePlanRecord&)> Verify;
    // Tells whether the repair also writes the plan to file. Repairs of the flexible choices do,
    // the others change only the plan in memory.
    bool Saved;
  };
  const Case cases[] = {
      {"default offence 13", [](GamePlanRecord& p) { p.BaseOffenseFormation = 13; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.BaseOffenseFormation, 1); }, false},
      {"default offence 8", [](GamePlanRecord& p) { p.BaseOffenseFormation = 8; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.BaseOffenseFormation, 1); }, false},
      {"default offence 12 kept", [](GamePlanRecord& p) { p.BaseOffenseFormation = 12; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.BaseOffenseFormation, 12); }, false},
      {"default defence 16", [](GamePlanRecord& p) { p.BaseDefenseFormation = 16; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.BaseDefenseFormation, 1); }, false},
      {"default defence 0", [](GamePlanRecord& p) { p.BaseDefenseFormation = 0; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.BaseDefenseFormation, 1); }, false},
      {"tight-end cover rating above 10",
       [](GamePlanRecord& p) {
         p.CoverTeWithCbRatingMin = 11;
         p.CoverTeWithCbAverageMin = 3;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.CoverTeWithCbRatingMin, 8);
         EXPECT_EQ(p.CoverTeWithCbAverageMin, 15);
       },
       false},
      {"tight-end cover settings in range kept",
       [](GamePlanRecord& p) {
         p.CoverTeWithCbRatingMin = 10;
         p.CoverTeWithCbAverageMin = 20;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.CoverTeWithCbRatingMin, 10);
         EXPECT_EQ(p.CoverTeWithCbAverageMin, 20);
       },
       false},
      {"flexible offence 14",
       [](GamePlanRecord& p) {
         p.OffFormationBase[2] = 14;
         p.RotateFlexOffenses = 1;
         // 9 is a valid choice, yet it goes back to 2: one bad entry resets all flexible choices
         // and the rotation with them.
         p.DefFormationBase[2] = 9;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.OffFormationBase[2], 3);
         EXPECT_EQ(p.RotateFlexOffenses, 0);
         EXPECT_EQ(p.DefFormationBase[1], 1);
         EXPECT_EQ(p.DefFormationBase[2], 2);
       },
       true},
      {"flexible defence 0", [](GamePlanRecord& p) { p.DefFormationBase[1] = 0; },
       [](const GamePlanRecord& p) { EXPECT_EQ(p.DefFormationBase[1], 1); }, true},
      {"flexible choices in range kept",
       [](GamePlanRecord& p) {
         // 13 and 16 are accepted as flexible choices, although the cases above reject the same
         // numbers as default formations.
         p.OffFormationBase[1] = 13;
         p.DefFormationBase[2] = 16;
         p.RotateFlexDefense = 1;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.OffFormationBase[1], 13);
         EXPECT_EQ(p.DefFormationBase[2], 16);
         EXPECT_EQ(p.RotateFlexDefense, 1);
       },
       false},
      {"third personnel grid on third and medium",
       [](GamePlanRecord& p) {
         // Differs from the 1 in the rest of the first grid, so the 2 found later in the third
         // grid must have come from this cell. It replaces the 12 in bucket 4 only; the 12 in
         // bucket 6 stays.
         p.DefPlatoons[1].At(4, 3) = 2;
         p.DefPlatoons[3].At(4, 3) = 12;
         p.DefPlatoons[3].At(5, 4) = 10;
         p.DefPlatoons[3].At(6, 4) = 12;
       },
       [](const GamePlanRecord& p) {
         EXPECT_EQ(p.DefPlatoons[3].At(4, 3), 2);
         EXPECT_EQ(p.DefPlatoons[3].At(5, 4), 10);
         EXPECT_EQ(p.DefPlatoons[3].At(6, 4), 12);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Reset(2015);
    UseProgrammedPlan();
    // Uses up the one-time steps first, so that the second load shows the work of the checks
    // alone.
    PrepareTeamAtLoad(W());
    c.Break(Plan());
    // Puts an empty plan on file, whose marker is 0. Finding 123 there after the load proves that
    // the load saved the plan.
    WriteGamePlan(W(), kPreparedTeam, GamePlanRecord{});
    PrepareTeamAtLoad(W());
    c.Verify(Plan());
    EXPECT_EQ(PlanOnFile().FormationChoicesMarker, c.Saved ? 123 : 0);
  }
}

// ---- Fourth downs ----

TEST_F(TeamPreparationTest, FourthDownAggressionByEraBucketAndZone) {
  struct Case {
    int Season, ToGo, Zone, Value;
  };
  // The values fall with distance, zone and age of the season. In 2015 bucket 5 has 3 in zone 5
  // and 2 in zone 7, and bucket 1 in zone 1 has 4 in 2015 but 2 in 1990.
  const Case cases[] = {
      {2015, 1, 1, 4}, {2015, 7, 7, 1}, {2015, 5, 7, 2}, {2015, 5, 5, 3}, {2015, 6, 5, 2},
      {2005, 5, 1, 2}, {2005, 3, 1, 4}, {2005, 3, 7, 2}, {1990, 1, 1, 2}, {1990, 4, 1, 1}, {1990, 7, 7, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Season << " bucket " << c.ToGo << " zone " << c.Zone);
    Reset(c.Season);
    UseProgrammedPlan();
    PrepareTeamAtLoad(W());
    EXPECT_EQ(Plan().FourthDownTable.At(c.ToGo, c.Zone), c.Value);
    EXPECT_EQ(Plan().FourthDownDefaultsMarker, 199);
  }
}

// ---- Pre-1980 rebuild (lineup upkeep) ----

TEST_F(TeamPreparationTest, PreEightiesTeamIsRebuiltOnceAndKeepsTheUsersLineupsAfterwards) {
  // The two seasons lie on either side of the limit: 1979 is rebuilt, and 1980 must come out with
  // everything as it was set.
  for (int season : {1979, 1980}) {
    SCOPED_TRACE(season);
    Reset(season);
    const bool rebuilt = season < 1980;
    Side& s = S();
    // A defender the side tables do not list, with a preferred side of his own.
    const int defender = 13;
    // Without a defensive position this player would prove nothing about preferred sides, so the
    // test stops here if the fixture changes.
    ASSERT_FALSE(s.Players[defender].DefPosition.IsBlank());
    s.PlayerUsage[defender].DefensePreferredSide = 2;
    // Emptied beforehand, so that the slots counted below can only come from the rebuild.
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) s.PlayerExtras[slot].OffenseSlots[1] = 0;
    W().game.GameInProgress = "Y";
    // A rebuild leaves the lineup number at 1, so a 9 that is still there shows that nothing ran.
    W().scratch.LineupNo = 9;
    RebuildHistoricalLineups(W());
    EXPECT_EQ(Plan().HistoricalRebuildMarker, rebuilt ? 123 : 0);
    EXPECT_EQ(W().game.DepthChartsRebuilt, rebuilt ? 1 : 0);
    EXPECT_EQ(W().game.GameInProgress, "Y");
    EXPECT_EQ(W().scratch.LineupNo, rebuilt ? 1 : 9);
    EXPECT_EQ(s.PlayerUsage[defender].DefensePreferredSide, rebuilt ? 0 : 2);
    int filled = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // The record and the side's table must agree for each player, whether or not the lineups
      // were rebuilt.
      EXPECT_EQ(s.PlayerExtras[slot].OffenseSlots[1], s.OffenseSlotByPlayer[1][slot]);
      if (s.PlayerExtras[slot].OffenseSlots[1] != 0) ++filled;
    }
    // A rebuilt first lineup has all eleven offensive places filled.
    EXPECT_EQ(filled, rebuilt ? 11 : 0);
    if (!rebuilt) continue;

    // The user's change survives the next load.
    s.PlayerExtras[1].OffenseSlots[1] = 0;
    // Cleared in both places, as a user's change would be. The marker is already 123, so the
    // second call must not fill the place again.
    s.OffenseSlotByPlayer[1][1] = 0;
    RebuildHistoricalLineups(W());
    EXPECT_EQ(s.PlayerExtras[1].OffenseSlots[1], 0);
  }
}

}  // namespace
}  // namespace tf
