// The player usage window: what it shows of a player (repairing values out of range), what
// each box stores, the typed targets' ranges, the real-usage and all-active tools, and the
// Active box that in a game takes the player out of every lineup.

#include "lineupwindows/PlayerUsage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineupWindowsWorld.h"

namespace tf {
namespace {

using test::WindowSide;

// Slot 1 a TE, 2 a WR, 3 a RB; the page lists 2, 1, 3.
class PlayerUsage : public ::testing::Test {
 protected:
  // The usage boxes start at 1 in all three players, so a later 0 shows a real change. The padded
  // city name checks that the caption drops trailing blanks.
  PlayerUsage() {
    s.side().SideTeamHeader.City = "Harbor City   ";
    s.AddNamed(1, "TE", "Tight", "Ty");
    s.AddNamed(2, "WR", "Wide", "Wu");
    s.AddNamed(3, "RB", "Back", "Bo");
    for (int p = 1; p <= 3; ++p)
      for (int i = 1; i <= 5; ++i) {
        s.usage(p).OffensiveUsage[i] = 1;
        s.usage(p).DefensiveUsage[i] = 1;
      }
    // The order differs from the slot numbers, so a mix-up of row and slot shows: row 0 is slot 2,
    // row 1 is slot 1 and row 2 is slot 3.
    listing = test::ListSlots(*s, {2, 1, 3});
  }

  // Builds a new window and runs its load and activate steps in that order. A reference from an
  // earlier call dangles after the next one, because the old form is destroyed.
  PlayerUsageForm& Open() {
    form = std::make_unique<PlayerUsageForm>(*s, listing);
    form->Form_Load();
    form->Form_Activate();
    return *form;
  }

  // Plays a click on a list row, counted from 0: the index is set first, then the handler is run.
  // Open must come before it, since the form pointer is null until then.
  PlayerUsageForm& Show(int row) {
    form->PlayerList.ListIndex = row;
    form->PlayerList_Click();
    return *form;
  }

  // Collects the captions of the visible labels in array order, so text left in a hidden label
  // does not count.
  std::vector<std::string> Shown(const std::vector<Control>& labels) {
    std::vector<std::string> out;
    for (const Control& c : labels)
      if (c.Visible) out.push_back(c.Caption);
    return out;
  }

  // Declared before the form, and so destroyed after it: the form is built on this world.
  WindowSide s;
  RosterListing listing;
  std::unique_ptr<PlayerUsageForm> form;
};

TEST_F(PlayerUsage, ListsThePageAndShowsItsFirstPlayer) {
  PlayerUsageForm& f = Open();
  EXPECT_EQ(f.PlayerList.Items, (std::vector<std::string>{"Wu Wide", "Ty Tight", "Bo Back"}));
  // The scratch index holds the player's slot, here 2, not his row in the list.
  EXPECT_EQ(s->scratch.PlayerIndex, 2);
  EXPECT_EQ(f.Caption, "Harbor City Player Usage: Wu Wide");
}

// Showing a player writes the repaired values back into his record. Bad values do not share one
// default: rest, the usage boxes and the preferred sides fall to 0, while pulling out of position,
// blowouts and crunch time fall to 1.
TEST_F(PlayerUsage, RepairsValuesOutOfRangeWhenShown) {
  PlayerUsageRecord& u = s.usage(1);
  u.RestWhenTired = 5;
  u.OffensiveUsage[2] = 2;
  u.DefensiveUsage[5] = 3;
  u.PullWhenOutOfPosition = 3;
  u.OffensePreferredSide = 4;
  u.DefensePreferredSide = 9;
  u.PlayInBlowouts = 2;
  u.PlayAtCrunchTime = 7;
  Open();
  PlayerUsageForm& f = Show(1);
  EXPECT_EQ(u.RestWhenTired, 0);
  EXPECT_EQ(u.OffensiveUsage[2], 0);
  EXPECT_FALSE(f.OffUsageCheck[2].Checked);
  // Only the damaged box is cleared; its neighbour keeps the 1 from the fixture.
  EXPECT_TRUE(f.OffUsageCheck[1].Checked);
  EXPECT_EQ(u.DefensiveUsage[5], 0);
  EXPECT_EQ(u.PullWhenOutOfPosition, 1);
  EXPECT_TRUE(f.PullWhenOutOfPositionCheck.Checked);
  EXPECT_EQ(u.OffensePreferredSide, 0);
  EXPECT_EQ(u.DefensePreferredSide, 0);
  EXPECT_EQ(u.PlayInBlowouts, 1);
  EXPECT_EQ(u.PlayAtCrunchTime, 1);
  EXPECT_FALSE(f.RestWhenTiredCheck.Checked);
}

// One list row with the expected visibility of the back and tight end settings, and the two stored
// values after the row has been shown.
struct BackCase {
  const char* name;
  int row;
  bool shown;
  int blockAfter;
  int splitAfter;
};

class PlayerUsageBacks : public PlayerUsage, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PlayerUsageBacks, BackAndTightEndSettingsOnlyForThosePositions) {
  const BackCase& c = GetParam();
  // All three players start with the same values, so any difference afterwards comes from the
  // position alone. The receiver's are zeroed merely by showing him.
  for (int p = 1; p <= 3; ++p) {
    s.usage(p).RbTePassBlock = 2;
    s.usage(p).RbTeSplitWide = 3;
  }
  Open();
  PlayerUsageForm& f = Show(c.row);
  // The case names a list row, but the records go by slot: row 0 leads to slot 2.
  const int p = listing.Rows[static_cast<std::size_t>(c.row)].Slot;
  EXPECT_EQ(f.RbTePassBlockList.Visible, c.shown);
  EXPECT_EQ(f.SplitWideLabel.Visible, c.shown);
  EXPECT_EQ(s.usage(p).RbTePassBlock, c.blockAfter);
  EXPECT_EQ(s.usage(p).RbTeSplitWide, c.splitAfter);
  if (c.shown) {
    EXPECT_EQ(f.RbTePassBlockList.ListIndex, 2);
    EXPECT_EQ(f.RbTeSplitWideList.Items[static_cast<std::size_t>(f.RbTeSplitWideList.ListIndex)], "Often");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerUsageBacks,
                         ::testing::Values(BackCase{"TightEnd", 1, true, 2, 3}, BackCase{"RunningBack", 2, true, 2, 3},
                                           BackCase{"WideReceiverZeroed", 0, false, 0, 0}),
                         test::CaseName());

// One typed target: rushing or receiving, the index of its box, the text, and the value expected
// in the record. Index 2 is the season target and index 3 the one per game.
struct TargetCase {
  const char* name;
  bool rushing;
  int index;
  const char* typed;
  int stored;  // the field afterwards (it starts at 7)
};

class PlayerUsageTargets : public PlayerUsage, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(PlayerUsageTargets, StoresATypedTargetOnlyWithinItsRange) {
  const TargetCase& c = GetParam();
  // Slot 2 is the first row of the page, so Open already shows this player and no row has to be
  // clicked.
  PlayerExtraRecord& x = s.extra(2);
  // Both fields start at 7, a value no case types, so a 7 afterwards means the text was refused.
  x.BaselineRushAttempts[c.index] = 7;
  x.BaselineReceptions[c.index] = 7;
  PlayerUsageForm& f = Open();
  if (c.rushing) {
    f.RushText[c.index].Caption = c.typed;
    f.RushText_Change(c.index);
    EXPECT_EQ(x.BaselineRushAttempts[c.index], c.stored);
  } else {
    f.RecText[c.index].Caption = c.typed;
    f.RecText_Change(c.index);
    EXPECT_EQ(x.BaselineReceptions[c.index], c.stored);
  }
}

// The cases sit on both sides of the limits: 999 rushes a season and 99 a game, 199 receptions a
// season, and 100 receptions a game refused. Zero is accepted and a negative number is not. A half
// rounds to even here, so 12.5 is stored as 12.
INSTANTIATE_TEST_SUITE_P(Table, PlayerUsageTargets,
                         ::testing::Values(TargetCase{"SeasonRush999", true, 2, "999", 999},
                                           TargetCase{"SeasonRush1000", true, 2, "1000", 7},
                                           TargetCase{"GameRush99", true, 3, "99", 99},
                                           TargetCase{"GameRush100", true, 3, "100", 7},
                                           TargetCase{"GameRushRounded", true, 3, "12.5", 12},
                                           TargetCase{"GameRushNegative", true, 3, "-1", 7},
                                           TargetCase{"SeasonRec199", false, 2, "199", 199},
                                           TargetCase{"SeasonRec200", false, 2, "200", 7},
                                           TargetCase{"GameRec100", false, 3, "100", 7},
                                           TargetCase{"GameRec0", false, 3, "0", 0}),
                         test::CaseName());

TEST_F(PlayerUsage, BoxesStoreIntoTheShownPlayer) {
  Open();
  PlayerUsageForm& f = Show(1);
  // The handlers take the state of the control, so each control is set before its handler is
  // called.
  f.OffUsageCheck[3].Checked = false;
  f.OffUsageCheck_Click(3);
  f.DefUsageCheck[4].Checked = false;
  f.DefUsageCheck_Click(4);
  f.OffensePreferredSideList.ListIndex = 2;
  f.OffensePreferredSideList_Click();
  f.DefensePreferredSideList.ListIndex = 1;
  f.DefensePreferredSideList_Click();
  f.RestWhenTiredCheck.Checked = true;
  f.RestWhenTiredCheck_Click();
  f.RbTeSplitWideList.ListIndex = 1;
  f.RbTeSplitWideList_Click();
  const PlayerUsageRecord& u = s.usage(1);
  EXPECT_EQ(u.OffensiveUsage[3], 0);
  EXPECT_EQ(u.DefensiveUsage[4], 0);
  EXPECT_EQ(u.OffensePreferredSide, 2);
  EXPECT_EQ(u.DefensePreferredSide, 0);  // shown only
  EXPECT_EQ(u.RestWhenTired, 1);
  EXPECT_EQ(u.RbTeSplitWide, 1);
  // The window opened on slot 2 before row 1 was chosen; his box must stay as it was.
  EXPECT_EQ(s.usage(2).OffensiveUsage[3], 1);
}

TEST_F(PlayerUsage, LineupsAndDepthChartsOfThePlayer) {
  // Fills the formation names that the lineup labels are compared with below.
  FillFormationTables(*s);
  // Indexed by formation, then player: player 1 holds slot 9 in formation 1 and slot 8 in
  // formation 4.
  s.side().OffenseSlotByPlayer[1][1] = 9;
  s.side().OffenseSlotByPlayer[4][1] = 8;
  s.side().OffenseLineups[6][10] = 1;  // a fill-in: in the lineup, no stored slot
  s.side().DefenseSlotByPlayer[16][1] = 3;  // formation 16 is not shown
  // A depth rating counts down from 10, and the label shows 11 minus it: 10 is #1, 8 is #3 and 1
  // is #10.
  s.ratings(1).DepthTE = 10;
  s.ratings(1).DepthWR = 8;
  s.ratings(1).DepthOLB = 1;
  Open();
  PlayerUsageForm& outside = Show(1);
  const Arr<std::string, 1, 16>& names = s->program.Formations.OffenseFormationNames;
  EXPECT_EQ(Shown(outside.OPlatLabel), (std::vector<std::string>{names[1], names[4]}));
  // The labels follow a fixed order of positions, not of depth: Wide Receiver #3 comes before
  // Tight End #1.
  EXPECT_EQ(Shown(outside.DepthOffLabel), (std::vector<std::string>{"Wide Receiver: #3", "Tight End: #1"}));
  EXPECT_EQ(Shown(outside.DepthDefLabel), (std::vector<std::string>{"Outside Linebacker: #10"}));
  EXPECT_TRUE(Shown(outside.DPlatLabel).empty());
  // The step from label to label is one label height plus a gap of 20 design units, scaled by the
  // window's height against its design height.
  EXPECT_DOUBLE_EQ(outside.OPlatLabel[1].Top - outside.OPlatLabel[0].Top,
                   outside.OPlatLabel[0].Height + 20 * outside.Height / PlayerUsageForm::kDesignHeight);
  s.InGame("L");
  // This is the same form object as before, so the checks outside a game had to run before this
  // second showing. In a game the fill-in lineup is listed too, marked with a star.
  PlayerUsageForm& inGame = Show(1);
  EXPECT_EQ(Shown(inGame.OPlatLabel), (std::vector<std::string>{names[1], names[4], "*" + names[6]}));
}

// A game state and clock, with whether the Active box can then be used.
struct ActiveCase {
  const char* name;
  const char* inGame;
  int quarter;
  long secondsLeft;
  bool enabled;
};

class PlayerUsageActiveBox : public PlayerUsage, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(PlayerUsageActiveBox, IsUsableOutsideAGameOrBeforeTheClockStarts) {
  const ActiveCase& c = GetParam();
  s->game.GameInProgress = c.inGame;
  // A quarter of 15 minutes is 900 seconds, so 900 left in quarter 1 means the clock has not
  // started, and 899 means it has.
  s->league.LeagueRules.QuarterMinutes = 15;
  s->play.Quarter = c.quarter;
  s->game.QuarterSecondsLeft = c.secondsLeft;
  EXPECT_EQ(Open().ActiveCheck.Enabled, c.enabled);
}

// Without a game the clock plays no part: quarter 3 with 10 seconds left still leaves the box
// usable. Within a game a full clock is not enough, as the quarter must also be the first.
INSTANTIATE_TEST_SUITE_P(Table, PlayerUsageActiveBox,
                         ::testing::Values(ActiveCase{"NoGame", "N", 3, 10, true},
                                           ActiveCase{"KickoffNotYet", "Y", 1, 900, true},
                                           ActiveCase{"ClockRunning", "Y", 1, 899, false},
                                           ActiveCase{"SecondQuarter", "Y", 2, 900, false}),
                         test::CaseName());

// Whether a game is on, and what the player's lineup places hold after his box is unchecked: 0 if
// he was taken out, 2 if he stays.
struct UncheckCase {
  const char* name;
  bool inGame;
  int lineupAfter;
};

class PlayerUsageUncheck : public PlayerUsage, public ::testing::WithParamInterface<UncheckCase> {};

TEST_P(PlayerUsageUncheck, InAGameTakesThePlayerOutOfEveryLineup) {
  const UncheckCase& c = GetParam();
  for (int f = 1; f <= 13; ++f) {
    // Spreads player 2 over different slots from 1 to 11: formation 1 puts him in slot 2,
    // formation 10 in slot 11 and formation 11 in slot 1. The lineup and the slot table are filled
    // alike, since both describe the same place.
    s.side().OffenseLineups[f][f % 11 + 1] = 2;
    s.side().OffenseSlotByPlayer[f][2] = f % 11 + 1;
  }
  for (int f = 1; f <= 16; ++f) {
    s.side().DefenseLineups[f][f % 11 + 1] = 2;
    s.side().DefenseSlotByPlayer[f][2] = f % 11 + 1;
  }
  // Player 2 stands in slot 4 of formation 3 (3 % 11 + 1), so slot 1 is free for another player.
  s.side().OffenseLineups[3][1] = 3;
  if (c.inGame) s.InGame("L");
  PlayerUsageForm& f = Open();
  f.ActiveCheck.Checked = false;
  f.ActiveCheck_Click();
  // Unchecking marks the player inactive with 99 whether or not a game is on; only the lineups
  // depend on the game.
  EXPECT_EQ(s.player(2).InjuryStatus, 99);
  for (int n = 1; n <= 13; ++n) EXPECT_EQ(s.side().OffenseLineups[n][n % 11 + 1], c.lineupAfter) << n;
  for (int n = 1; n <= 16; ++n)
    EXPECT_EQ(s.side().DefenseSlotByPlayer[n][2], c.inGame ? 0 : n % 11 + 1) << n;
  EXPECT_EQ(s.side().OffenseLineups[3][1], 3);  // another player's slot stays
  f.ActiveCheck.Checked = true;
  f.ActiveCheck_Click();
  EXPECT_EQ(s.player(2).InjuryStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerUsageUncheck,
                         ::testing::Values(UncheckCase{"InAGame", true, 0}, UncheckCase{"Outside", false, 2}),
                         test::CaseName());

// Filling the box for an inactive player must not act like a click on it. Otherwise merely looking
// at him during a game would clear his lineup places.
TEST_F(PlayerUsage, ShowingAnInactivePlayerInAGameKeepsHisLineups) {
  s.player(1).InjuryStatus = 99;
  s.side().OffenseLineups[2][5] = 1;
  s.side().OffenseSlotByPlayer[2][1] = 5;
  s.InGame("L");
  Open();
  PlayerUsageForm& f = Show(1);
  EXPECT_FALSE(f.ActiveCheck.Checked);
  EXPECT_EQ(s.side().OffenseLineups[2][5], 1);
  EXPECT_EQ(s.side().OffenseSlotByPlayer[2][1], 5);
}

TEST_F(PlayerUsage, RealUsageTargetsComeFromTheRealLineRoundedHalfUp) {
  s.real(3).Games = 0;  // taken as one game
  s.real(3).RushAttempts = 15;
  s.real(1).Games = 16;
  s.real(1).RushAttempts = 100;  // 6.25 a game
  s.real(1).Receptions = 40;     // 2.5 a game: 3
  s.real(1).PassAttempts = 2;
  s.AddNamed(4, "WR", "Visitor");
  // Moved to another club after being added, so that his receptions must be passed over by a tool
  // that works on the shown club.
  s.player(4).PlayerTeam = test::kClub + 1;
  s.real(4).Receptions = 30;
  PlayerUsageForm& f = Open();
  f.SetAllRealUsageMenu_Click();
  EXPECT_EQ(s.extra(3).BaselineRushAttempts[2], 15);
  // With 0 games the season total is divided by 1, so the target per game equals the season's 15.
  EXPECT_EQ(s.extra(3).BaselineRushAttempts[3], 15);
  EXPECT_EQ(s.extra(1).BaselineRushAttempts[3], 6);
  EXPECT_EQ(s.extra(1).BaselineReceptions[2], 40);
  // Here a half rounds up, 40 / 16 = 2.5 to 3, unlike a typed target, where 12.5 becomes 12.
  EXPECT_EQ(s.extra(1).BaselineReceptions[3], 3);
  EXPECT_EQ(s.extra(1).BaselinePassAttempts, 2);
  EXPECT_EQ(s.extra(1).UsageBaselineMarker, 22);
  EXPECT_EQ(s.extra(4).BaselineReceptions[2], 0);  // another club's player
  EXPECT_EQ(s.extra(4).UsageBaselineMarker, 0);
}

TEST_F(PlayerUsage, SetAllActiveTakesEverySlot) {
  s.player(1).InjuryStatus = 99;
  // Slot 60 is not on the listed page, so clearing it shows that the tool goes beyond the list.
  s.player(60).InjuryStatus = 99;
  PlayerUsageForm& f = Open();
  f.SetAllActiveMenu_Click();
  EXPECT_EQ(s.player(1).InjuryStatus, 0);
  EXPECT_EQ(s.player(60).InjuryStatus, 0);
  // Going through all the slots must leave the shown player selected.
  EXPECT_EQ(s->scratch.PlayerIndex, 2);
}

}  // namespace
}  // namespace tf
