/*
 * Runs the load steps that repair a team's header and upgrade its game plan, in a world where side
 * 1 and the loop variables point at team 7. A typical plan test stores a plan in the plan file,
 * loads it and checks the plan in memory; some also read the file again, because a single one of
 * the upgrades saves the plan. One-time upgrades are guarded by marker fields: a zeroed plan sets
 * them off, and a marker already in place skips its step. Table-driven tests share one world
 * across their rows, so they reset what an earlier row could have left.
 */
#include "data/TeamLoadSteps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/TeamFiles.h"
#include "fixtures/LeagueWorld.h"
#include "support/Markers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kStepsTeam = 7;

class TeamLoadStepsTest : public ::testing::Test {
 protected:
  // The steps take no team argument; they find their team through these scratch and side fields,
  // which must agree. Season 1950 and kind P select the defaults that the upgrade test expects,
  // such as a middle guard option of 1 and a punt setting of 0.
  TeamLoadStepsTest() {
    w_->scratch.LoopSide = 1;
    w_->scratch.TeamNumber = kStepsTeam;
    w_->sides[1].SideTeamNumber = kStepsTeam;
    Header().SeasonYear = 1950;
    Header().TeamKind = "P";
    SetPresetGameDayActives(1);
  }

  TeamRecord& Header() { return w_->sides[1].SideTeamHeader; }
  TeamMiscRecord& Misc() { return w_->league.TeamMisc[kStepsTeam]; }
  GamePlanRecord& Plan() { return w_->league.GamePlans[kStepsTeam]; }
  std::string PlanFile() const { return w_->program.LeagueFolder + kGamePlanFile.Name; }

  void SetPresetGameDayActives(int v) { SetMarkerByte(w_->league.LeagueRules, 566, static_cast<std::uint8_t>(v)); }
  void SetCompVsCompSpeed(const std::string& speed) {
    // Goes through Text<10> so that the bytes copied into the setup block have the fixed width of
    // the stored field, whatever the length of speed.
    Text<10> t;
    t = speed;
    std::memcpy(reinterpret_cast<unsigned char*>(&w_->program.BBsetup) + 168, &t, sizeof t);
  }

  // Loads the plan on file as the team's plan.
  GamePlanRecord& LoadPlan(const GamePlanRecord& onFile) {
    // The load replaces the plan in memory with the one on file, so a test plan has to go through
    // the file to be seen by the steps. The returned reference is the live plan, and a later load
    // changes it.
    WriteGamePlan(*w_, kStepsTeam, onFile);
    LoadCoachAndGamePlan(*w_);
    return Plan();
  }

  test::LeagueWorld w_;
};

// ---- CheckTeamRecord ----

struct HeaderCase {
  const char* What;
  // slotCity ends up in the league's city list, which is separate from h.City; the abbreviation
  // case depends on telling the two apart.
  void (*Arrange)(TeamRecord& h, TeamMiscRecord& m, std::string& slotCity);
  void (*Verify)(const TeamRecord& h, const TeamMiscRecord& m);
};

const HeaderCase kHeaderCases[] = {
    {"internet results above the team's results are cleared, each on its own",
     [](TeamRecord& h, TeamMiscRecord& m, std::string&) {
       // Wins 6 against 5 and ties 2 against 1 are cleared, while losses 3 against 3 stay: equal
       // is still allowed, and one bad figure does not clear the others.
       h.Wins = 5;
       h.Losses = 3;
       h.Ties = 1;
       m.InternetWins = 6;
       m.InternetLosses = 3;
       m.InternetTies = 2;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.InternetWins, 0);
       EXPECT_EQ(m.InternetLosses, 3);
       EXPECT_EQ(m.InternetTies, 0);
     }},
    {"a contact byte of 0 loses the six owner texts",
     [](TeamRecord& h, TeamMiscRecord&, std::string&) {
       h.ContactInfoMarker = 0;
       h.CoachAddress = "1 Main St";
       h.CoachCity = "Rye";
       h.CoachState = "NY";
       h.CoachZip = "10580";
       h.CoachPhone = "555-1234";
       h.CoachEmail = "owner@example.com";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       for (const std::string& raw : {h.CoachAddress.Raw(), h.CoachCity.Raw(), h.CoachState.Raw(), h.CoachZip.Raw(),
                                      h.CoachPhone.Raw(), h.CoachEmail.Raw()}) {
         // The lost texts must be full-width blanks. Raw is compared because a trimmed read would
         // not show whether the field holds blanks or something else.
         EXPECT_EQ(raw, std::string(raw.size(), ' '));
       }
     }},
    {"a contact byte of 1 keeps them",
     [](TeamRecord& h, TeamMiscRecord&, std::string&) {
       h.ContactInfoMarker = 1;
       h.CoachEmail = "owner@example.com";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.CoachEmail.Get(), "owner@example.com"); }},
    {"an abbreviation of blanks takes the first three letters of the slot's city name",
     [](TeamRecord& h, TeamMiscRecord&, std::string& slotCity) {
       // A different city in the header shows that the letters come from the slot's name: "Chi",
       // not "Bos".
       h.City = "Boston";
       h.Abbreviation = "   ";
       slotCity = "Chicago";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.Abbreviation.Get(), "Chi"); }},
    {"an abbreviation is kept otherwise",
     [](TeamRecord& h, TeamMiscRecord&, std::string& slotCity) {
       h.Abbreviation = "BOS";
       slotCity = "Chicago";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.Abbreviation.Get(), "BOS"); }},
    {"an unknown kind letter becomes P", [](TeamRecord& h, TeamMiscRecord&, std::string&) { h.TeamKind = "X"; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.TeamKind.Get(), "P"); }},
    {"a lower-case kind letter becomes P", [](TeamRecord& h, TeamMiscRecord&, std::string&) { h.TeamKind = "d"; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.TeamKind.Get(), "P"); }},
    {"D and C stay",
     [](TeamRecord& h, TeamMiscRecord&, std::string&) { h.TeamKind = "D"; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.TeamKind.Get(), "D"); }},
    {"flags of 0 become 1; a tested flag follows its test byte",
     [](TeamRecord& h, TeamMiscRecord&, std::string&) {
       // A flag that is already non-zero keeps its value, here 5.
       h.CheckFlags[3] = 5;
       // With its test byte at 1 a flag is left as it is, even at 0; flag 2 stays 0 and flag 4
       // stays 7. The flags whose test byte is not set end up as 1.
       h.CheckFlagTests[2] = 1;
       h.CheckFlagsByTest[2] = 0;
       h.CheckFlagTests[4] = 1;
       h.CheckFlagsByTest[4] = 7;
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       for (long k = 0; k < 10; ++k) EXPECT_EQ(h.CheckFlags[k], k == 3 ? 5 : 1) << k;
       for (long k = 0; k < 10; ++k) EXPECT_EQ(h.CheckFlagsByTest[k], k == 2 ? 0 : (k == 4 ? 7 : 1)) << k;
     }},
};

TEST_F(TeamLoadStepsTest, CheckTeamRecordRepairsTheHeaderAndStampsTheSettings) {
  for (const auto& c : kHeaderCases) {
    SCOPED_TRACE(c.What);
    // Drops the repairs of the previous row, and with them the season and kind set by the fixture.
    Header() = TeamRecord{};
    Misc() = TeamMiscRecord{};
    // A valid kind, so that the kind repair acts only in rows that set their own letter.
    Header().TeamKind = "C";
    std::string slotCity;
    c.Arrange(Header(), Misc(), slotCity);
    w_->league.CityNames[kStepsTeam] = slotCity;
    CheckTeamRecord(*w_);
    c.Verify(Header(), Misc());
    // The stamp is expected from rows with nothing to repair too. Misc was cleared above, so the 8
    // comes from this call.
    EXPECT_EQ(Misc().CheckMarker, 8);
  }
}

// ---- LoadCoachAndGamePlan ----

// A plan written before any of the load-time upgrades existed, with content each upgrade acts on.
std::unique_ptr<GamePlanRecord> PlanBeforeMarkers() {
  auto p = std::make_unique<GamePlanRecord>();
  // Zeroes the marker fields as well, which is what makes the load take each one-time upgrade as
  // still to be done.
  std::memset(p.get(), 0, sizeof(GamePlanRecord));
  // The upgrade turns 5 into 4. Two cells far apart show that it covers the grid, and the 6 shows
  // that other values are left alone.
  p->OffSpecialPlatoon.At(0, 0) = 5;
  p->OffSpecialPlatoon.At(7, 10) = 5;
  p->OffSpecialPlatoon.At(1, 1) = 6;
  // Third and long: bucket 6 calls screens far less than long passes, bucket 7 does not.
  p->OffPassPrefs[PassScreen].At(6, 3) = 10;
  // In bucket 6 screens at 10 are below 0.3 x 50 = 15, so the cell is rebalanced. In bucket 7
  // screens at 20 are not, so it stays.
  p->OffPassPrefs[PassShort].At(6, 3) = 40;
  p->OffPassPrefs[PassLong].At(6, 3) = 50;
  p->OffPassPrefs[PassScreen].At(7, 3) = 20;
  p->OffPassPrefs[PassShort].At(7, 3) = 40;
  p->OffPassPrefs[PassLong].At(7, 3) = 50;
  // A value other than 0, so that the cleared chart can be told from one that was left alone.
  for (auto& slot : p->StartingQbChart) slot = 9;
  p->PuntOnEarlyDownsSetting = 2;
  for (auto& cell : p->OffRunPrefs[RunTrick].Cells) cell = 20;
  // The old arrays are carried over for indexes 1 to 75, so the values sit at both ends of that
  // range and in the middle.
  p->OldGamesMissed[1] = 3;
  p->OldGamesMissed[75] = 4;
  p->OldRushAttempts[0] = 99;  // index 0 is not carried over
  p->OldRushAttempts[1] = 250;
  p->OldPassAttempts[75] = 400;
  p->OldFieldGoalAttempts[40] = 12;
  p->RegularSeasonGamesMissed[76] = 8;  // beyond the old layout: kept
  return p;
}

TEST_F(TeamLoadStepsTest, AnOldPlanGetsEveryUpgradeInOneLoadAndTheNextLoadChangesNothing) {
  const auto before = PlanBeforeMarkers();
  // Refers to the live plan, not to a copy, so the checks below see the result of the load.
  const GamePlanRecord& p = LoadPlan(*before);

  EXPECT_EQ(p.TeamFontSwitchMarker, 99);
  EXPECT_EQ(p.UseTeamFontForIcons, 1);
  EXPECT_EQ(p.TeamFontName.Get(), "Arial");  // blank font replaced
  EXPECT_EQ(p.FormationFiveOverrideMarker, 99);
  EXPECT_EQ(p.OffSpecialPlatoon.At(0, 0), 4);
  EXPECT_EQ(p.OffSpecialPlatoon.At(7, 10), 4);
  EXPECT_EQ(p.OffSpecialPlatoon.At(1, 1), 6);
  EXPECT_EQ(p.OffenseProgrammedMark, 99);
  // 10 x 2 = 20 for screens, 40 x 1.5 = 60 for short passes and 50 / 2 = 25 for long ones.
  EXPECT_EQ(p.OffPassPrefs[PassScreen].At(6, 3), 20);
  EXPECT_EQ(p.OffPassPrefs[PassShort].At(6, 3), 60);
  EXPECT_EQ(p.OffPassPrefs[PassLong].At(6, 3), 25);
  EXPECT_EQ(p.OffPassPrefs[PassScreen].At(7, 3), 20);  // 20 is not below 0.3 x 50
  EXPECT_EQ(p.OffPassPrefs[PassShort].At(7, 3), 40);
  EXPECT_EQ(p.StartingQbChartMarker, 99);
  for (int game = 1; game <= 20; ++game) EXPECT_EQ(p.StartingQbChart[game], 0);
  EXPECT_EQ(p.StartingQbsSetMarker, 99);
  EXPECT_EQ(p.StartingQbsSet, 0);
  EXPECT_EQ(p.UseGameDayListMarker, 123);
  EXPECT_EQ(p.UseGameDayList, 1);
  EXPECT_EQ(p.PuntOnEarlyDownsMarker, 99);
  EXPECT_EQ(p.PuntOnEarlyDownsSetting, 0);
  EXPECT_EQ(p.MiddleGuardMarker, 99);
  EXPECT_EQ(p.MiddleGuardOption, 1);
  EXPECT_EQ(p.TrickRunRescaleMarker, 199);
  // 20 x 1.3 = 26, the factor for first down in the shortest bucket.
  EXPECT_EQ(p.OffRunPrefs[RunTrick].At(1, 1), 26);
  EXPECT_EQ(p.ComputerGmMarker, 199);
  EXPECT_EQ(p.ComputerGmFlag, 1);
  EXPECT_EQ(p.PerPlayerArraysMarker, 99);
  EXPECT_EQ(p.RegularSeasonGamesMissed[1], 3);
  EXPECT_EQ(p.RegularSeasonGamesMissed[75], 4);
  EXPECT_EQ(p.RegularSeasonGamesMissed[76], 8);
  EXPECT_EQ(p.CarriedRushAttempts[0], 0);
  EXPECT_EQ(p.CarriedRushAttempts[1], 250);
  EXPECT_EQ(p.CarriedPassAttempts[75], 400);
  EXPECT_EQ(p.CarriedFieldGoalAttempts[40], 12);

  // The plan file took the plan as it stood after the trick-run step: the later upgrades
  // reach it with the next save of the team.
  const GamePlanRecord onFile = ReadGamePlan(*w_, kStepsTeam);
  EXPECT_EQ(onFile.TrickRunRescaleMarker, 199);
  EXPECT_EQ(onFile.OffRunPrefs[RunTrick].At(1, 1), 26);
  // The middle guard step runs before the save and so reaches the file. The two markers below
  // belong to steps that run after it and are still 0 there.
  EXPECT_EQ(onFile.MiddleGuardMarker, 99);
  EXPECT_EQ(onFile.ComputerGmMarker, 0);
  EXPECT_EQ(onFile.PerPlayerArraysMarker, 0);

  // Copied because p would change with the second load. That load starts from a file without the
  // later upgrades, runs them again in memory and must arrive at the same plan. The trick-run
  // marker is already on file, so nothing is saved this time.
  const GamePlanRecord afterFirst = p;
  const auto fileAfterFirst = ReadWholeFile(PlanFile());
  LoadCoachAndGamePlan(*w_);
  EXPECT_EQ(std::memcmp(&Plan(), &afterFirst, sizeof afterFirst), 0);
  EXPECT_EQ(ReadWholeFile(PlanFile()), fileAfterFirst);
}

struct TrickRunCase {
  int Down;
  // A distance bucket, not yards. The grids are indexed bucket first, then down, the reverse of
  // the order in this struct.
  int ToGo;
  int Weight;
  int Expected;
};

TEST_F(TeamLoadStepsTest, TrickRunWeightsAreRescaledByDownAndDistanceAndWrittenAtOnce) {
  // The factor depends on the cell: a weight of 10 on first down becomes 13 in bucket 1, 11 in
  // bucket 5 and 4 in bucket 6. The rows name different cells, so one plan and one load serve them
  // all.
  const TrickRunCase cases[] = {
      {1, 1, 10, 13}, {1, 5, 10, 11}, {1, 6, 10, 4},   {2, 3, 10, 12},  {2, 4, 10, 10}, {2, 5, 10, 1},
      {3, 1, 200, 200}, {3, 2, 10, 2}, {3, 4, 30, 2},  {4, 1, 10, 1},   {4, 2, 10, 0},  {4, 7, 100, 1},
      {1, 2, 5, 6},    // 6.5 rounds to the even neighbour
      {1, 3, 200, 255},  // 260 is capped at a byte's limit
  };
  auto p = std::make_unique<GamePlanRecord>();
  std::memset(p.get(), 0, sizeof(GamePlanRecord));
  for (const auto& c : cases) p->OffRunPrefs[RunTrick].At(c.ToGo, c.Down) = c.Weight;
  p->OffRunPrefs[RunDraw].At(1, 1) = 50;  // other run kinds are left alone
  LoadPlan(*p);
  // Read back without saving the team, so the new weights can only have come from the load's own
  // write.
  const GamePlanRecord onFile = ReadGamePlan(*w_, kStepsTeam);
  for (const auto& c : cases) {
    EXPECT_EQ(Plan().OffRunPrefs[RunTrick].At(c.ToGo, c.Down), c.Expected) << "down " << c.Down << " bucket " << c.ToGo;
    EXPECT_EQ(onFile.OffRunPrefs[RunTrick].At(c.ToGo, c.Down), c.Expected) << "down " << c.Down << " bucket " << c.ToGo;
  }
  EXPECT_EQ(Plan().OffRunPrefs[RunDraw].At(1, 1), 50);
}

TEST_F(TeamLoadStepsTest, OnlyTheTrickRunStepWritesThePlanFile) {
  auto p = std::make_unique<GamePlanRecord>();
  std::memset(p.get(), 0, sizeof(GamePlanRecord));
  // Marks the rescaling as done, which also skips the save that goes with it.
  p->TrickRunRescaleMarker = 199;
  WriteGamePlan(*w_, kStepsTeam, *p);
  // Taken after the test's own write and before the load, so a difference could only come from the
  // load.
  const auto fileBefore = ReadWholeFile(PlanFile());
  LoadCoachAndGamePlan(*w_);
  EXPECT_EQ(Plan().PerPlayerArraysMarker, 99);  // the other upgrades ran in memory
  EXPECT_EQ(ReadWholeFile(PlanFile()), fileBefore);
}

TEST_F(TeamLoadStepsTest, ThirdAndLongRebalancingHoldsAShortPassWeightAboveAByteAt255) {
  auto p = std::make_unique<GamePlanRecord>();
  std::memset(p.get(), 0, sizeof(GamePlanRecord));
  // 1 is below 0.3 x 101 = 30.3, so the cell is rebalanced: 1 x 2 = 2, and 200 x 1.5 = 300, which
  // is held at 255.
  p->OffPassPrefs[PassScreen].At(7, 3) = 1;
  p->OffPassPrefs[PassShort].At(7, 3) = 200;
  p->OffPassPrefs[PassLong].At(7, 3) = 101;
  LoadPlan(*p);
  EXPECT_EQ(Plan().OffPassPrefs[PassScreen].At(7, 3), 2);
  EXPECT_EQ(Plan().OffPassPrefs[PassShort].At(7, 3), 255);
  EXPECT_EQ(Plan().OffPassPrefs[PassLong].At(7, 3), 50);  // 50.5 rounds to the even neighbour
}

struct SeasonCase {
  int Year;
  const char* Kind;
  int StartingQbsSet;
  int MiddleGuard;
  int ComputerGm;
  int PuntEarly;
};

TEST_F(TeamLoadStepsTest, SeasonAndKindDefaultsOfTheFirstLoad) {
  // The years stand on both sides of each change: the punt default drops to 0 in 1936, the middle
  // guard option in 1957, and the starting quarterback flag rises to 1 in 2021. The computer GM
  // flag goes by kind: C gives 1, D gives 0, and P gives 1 up to 2020 and 0 from 2021.
  const SeasonCase cases[] = {
      {1935, "P", 0, 1, 1, 1}, {1936, "P", 0, 1, 1, 0}, {1956, "C", 0, 1, 1, 0}, {1957, "D", 0, 0, 0, 0},
      {2020, "P", 0, 0, 1, 0}, {2021, "P", 1, 0, 0, 0}, {2021, "C", 1, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Year) + c.Kind);
    Header().SeasonYear = c.Year;
    Header().TeamKind = c.Kind;
    auto p = std::make_unique<GamePlanRecord>();
    // A fresh plan without markers for each row; with markers set, the first-load defaults would
    // not be applied again.
    std::memset(p.get(), 0, sizeof(GamePlanRecord));
    LoadPlan(*p);
    EXPECT_EQ(Plan().StartingQbsSet, c.StartingQbsSet);
    EXPECT_EQ(Plan().MiddleGuardOption, c.MiddleGuard);
    EXPECT_EQ(Plan().ComputerGmFlag, c.ComputerGm);
    EXPECT_EQ(Plan().PuntOnEarlyDownsSetting, c.PuntEarly);
  }
}

TEST_F(TeamLoadStepsTest, StepsThatRunAtEveryLoad) {
  auto p = std::make_unique<GamePlanRecord>();
  std::memset(p.get(), 0, sizeof(GamePlanRecord));
  // Both markers are already set, so what changes below comes from the steps that ignore them.
  p->UseGameDayListMarker = 123;
  p->UseGameDayList = 1;
  p->PuntOnEarlyDownsMarker = 99;
  p->PuntOnEarlyDownsSetting = 3;
  // Before 1936 the punt default is 1, which can be told from a setting that was merely cleared.
  Header().SeasonYear = 1930;

  SetPresetGameDayActives(0);
  LoadPlan(*p);
  EXPECT_EQ(Plan().UseGameDayList, 0);  // the league does not honour pre-set lists
  EXPECT_EQ(Plan().PuntOnEarlyDownsSetting, 1);  // out of range: defaulted again

  SetPresetGameDayActives(1);
  // Stores the same plan again, so the 1 on file returns. The 0 above came from the league rule at
  // load time, not from the plan.
  LoadPlan(*p);
  EXPECT_EQ(Plan().UseGameDayList, 1);
}

struct FontCase {
  const char* GameInProgress;
  const char* Coach1;
  const char* Coach2;
  const char* Speed;
  bool Applied;
};

TEST_F(TeamLoadStepsTest, TheTeamFontIsSkippedOnlyInAFastGameBetweenComputers) {
  // Skipping needs a game in progress, type C on both sides and a speed other than REGULAR; an
  // empty speed counts as fast. Rows two to five each change one of these conditions or none.
  const FontCase cases[] = {
      {"N", "C", "C", "INSTANT", true}, {"Y", "C", "C", "INSTANT", false}, {"Y", "H", "C", "INSTANT", true},
      {"Y", "C", "H", "INSTANT", true}, {"Y", "C", "C", "REGULAR", true},  {"Y", "C", "C", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.GameInProgress) + c.Coach1 + c.Coach2 + c.Speed);
    w_->game.GameInProgress = c.GameInProgress;
    w_->sides[1].SideCoachType = c.Coach1;
    w_->sides[2].SideCoachType = c.Coach2;
    SetCompVsCompSpeed(c.Speed);
    // Cleared for each row, or the font shown by an earlier row would pass for a new one.
    w_->display.ImageStoreFontName = "";
    auto p = std::make_unique<GamePlanRecord>();
    std::memset(p.get(), 0, sizeof(GamePlanRecord));
    p->TeamFontName = "Times New Roman";
    LoadPlan(*p);
    EXPECT_EQ(w_->display.ImageStoreFontName, c.Applied ? "Times New Roman" : "");
  }
}

TEST_F(TeamLoadStepsTest, ApplyTeamFontFallsBackToArialInThePlan) {
  struct Case {
    const char* Font;
    const char* PlanAfter;
    const char* Shown;
  };
  // A blank or unknown font changes the plan to Arial but leaves the font on display as it was. A
  // known font is matched without regard to case or leading blanks; it is shown without the
  // blanks, and the plan keeps its own spelling.
  const Case cases[] = {
      {"", "Arial", "Courier New"},
      {"Wingdings", "Arial", "Courier New"},
      {"  times new roman", "  times new roman", "times new roman"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Font);
    w_->display.ImageStoreFontName = "Courier New";
    Plan().TeamFontName = c.Font;
    ApplyTeamFont(*w_);
    // Trims on the right only, so the leading blanks of the third row still count in the
    // comparison.
    EXPECT_EQ(Plan().TeamFontName.GetRightTrimmed(), c.PlanAfter);
    EXPECT_EQ(w_->display.ImageStoreFontName, c.Shown);
  }
  // These numbers have no plan to repair. The transfer slot's blank font would turn into Arial if
  // the step went ahead for it.
  for (int team : {0, kTransferSlot}) {
    w_->scratch.TeamNumber = team;
    w_->league.GamePlans[kTransferSlot].TeamFontName = "";
    ApplyTeamFont(*w_);
    EXPECT_TRUE(w_->league.GamePlans[kTransferSlot].TeamFontName.IsBlank());
  }
}

}  // namespace
}  // namespace tf
