// The coach page: its controls over the player's usage settings, the repairs of stored values,
// the edits it refuses during a game or away from the roster window, the lineups and depth
// charts it lists, and the note on lineup removals.

#include <gtest/gtest.h>

#include <fstream>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "playercard/CardWorld.h"
#include "rosterwindow/RosterForm.h"
#include "support/RecordIO.h"

namespace tf::test {
namespace {

// Drives the card's coach page against side 1 of a loaded fixture league. A test first sets the
// stored usage, extra or rating records, then ShowCoach activates the card, which fills the
// controls and writes repaired values back to those records. Edits go straight to the card's
// handlers, so a handler's own refusal is tested even where its control is disabled. Controls and
// records are then compared, and the last test follows the edits through the roster window into
// the team's files. GoogleTest builds a fresh fixture, and so a fresh league, for every test.
class CoachTab : public ::testing::Test {
 protected:
  // The roster window's showing flag is set before the page is shown, because ShowPage ends in
  // Form_Activate, where the page is filled and its controls are enabled or disabled.
  void ShowCoach(int slot, bool fromRoster = true) {
    (*world).services.Windows.SetShowing(FormId::ROSTERFORM, fromRoster);
    world.ShowPage(slot, kPageCoach);
  }
  CardWorld world;
  PlayerCardForm& card() { return *world.Card; }
  Side& side() { return world.SideOf(); }
};

TEST_F(CoachTab, DefensiveLinemenNeitherCoverNorBlitzOnTheirOwnNorSpy) {
  PlayerUsageRecord& u = side().PlayerUsage[kDE];
  side().Players[kDE].DefPosition.Set("DT");
  // A spy value of 2 is inside the list's range, so its reset to 0 below comes from the DT
  // position and not from a range repair.
  u.QBSpy = 2;
  u.LimitUseInCoverage = 0;
  u.LimitAutoBlitzing = 0;
  ShowCoach(kDE);
  EXPECT_TRUE(card().LimitUseInCoverageCheck.Checked);
  EXPECT_TRUE(card().LimitAutoBlitzingCheck.Checked);
  EXPECT_FALSE(card().LimitUseInCoverageCheck.Enabled);
  EXPECT_FALSE(card().QBspyList.Enabled);
  EXPECT_EQ(card().QBspyList.ListIndex, 0);
  // Showing the page changes the stored record too: the spy value goes from 2 to 0 and both limits
  // go from 0 to 1.
  EXPECT_EQ(u.QBSpy, 0);
  EXPECT_EQ(u.LimitUseInCoverage, 1);
  EXPECT_EQ(u.LimitAutoBlitzing, 1);
  // The frames and not the grids.
  EXPECT_TRUE(card().UsageOffenseFrame.Visible);
  EXPECT_FALSE(card().STATgrid[1].Visible);
}

TEST_F(CoachTab, SplitWideAndHoldInForBacksOnly) {
  PlayerUsageRecord& back = side().PlayerUsage[kRB];
  back.RbTeSplitWide = 2;
  back.RbTePassBlock = 1;
  ShowCoach(kRB);
  EXPECT_TRUE(card().RbTeSplitWideList.Visible);
  EXPECT_EQ(card().RbTeSplitWideList.ListIndex, 2);
  EXPECT_EQ(card().RbTeSplitWideList.Items[2], "Occasionally");
  EXPECT_EQ(card().RbTePassBlockList.ListIndex, 1);

  PlayerUsageRecord& receiver = side().PlayerUsage[kWR];
  receiver.RbTeSplitWide = 3;
  receiver.RbTePassBlock = 2;
  // The same card object goes from the back to the receiver, so the lists made visible for the
  // back have to be hidden again.
  ShowCoach(kWR);
  EXPECT_FALSE(card().RbTeSplitWideList.Visible);
  EXPECT_FALSE(card().SplitWideLabel.Visible);
  // The receiver's values are zeroed in his record as well as hidden on the page.
  EXPECT_EQ(receiver.RbTeSplitWide, 0);
  EXPECT_EQ(receiver.RbTePassBlock, 0);
}

TEST_F(CoachTab, StoredValuesOutOfRangeAreRepaired) {
  PlayerUsageRecord& u = side().PlayerUsage[kLB];
  // The fallback differs by field: an out-of-range RestWhenTired becomes 0, while
  // PullWhenOutOfPosition and PlayInBlowouts become 1. DefensePreferredSide holds a valid 2 and is
  // kept.
  u.RestWhenTired = 5;
  u.PullWhenOutOfPosition = 3;
  u.OffensePreferredSide = 7;
  u.DefensePreferredSide = 2;
  u.PlayInBlowouts = 9;
  u.OnlyPlayInEmergencies = 4;
  u.DefensiveUsage[3] = 6;
  u.QBSpy = 8;
  u.ExemptFromMultiGameInjuries = 1;
  // With the league rule off, showing the page clears a stored exemption and disables its check.
  world->league.LeagueRules.AllowInjuryExemptPlayers = 0;
  ShowCoach(kLB);
  EXPECT_EQ(u.RestWhenTired, 0);
  EXPECT_EQ(u.PullWhenOutOfPosition, 1);
  EXPECT_EQ(u.OffensePreferredSide, 0);
  EXPECT_EQ(card().DefensePreferredSideList.ListIndex, 2);
  EXPECT_EQ(u.PlayInBlowouts, 1);
  EXPECT_EQ(u.OnlyPlayInEmergencies, 0);
  EXPECT_EQ(u.DefensiveUsage[3], 0);
  EXPECT_FALSE(card().DefUsageCheck[3].Checked);
  EXPECT_EQ(card().DefUsageCheck[3].ForeColor, Rgb(255, 0, 0));
  EXPECT_EQ(card().QBspyList.ListIndex, 0) << "a spy value above 3 shows Never";
  EXPECT_EQ(u.ExemptFromMultiGameInjuries, 0);
  EXPECT_FALSE(card().ExemptFromMultiGameInjuriesCheck.Enabled);

  world->league.LeagueRules.AllowInjuryExemptPlayers = 1;
  // The first showing cleared the exemption, so it is stored again before the rule's other setting
  // is tried.
  u.ExemptFromMultiGameInjuries = 1;
  ShowCoach(kLB);
  EXPECT_TRUE(card().ExemptFromMultiGameInjuriesCheck.Enabled);
  EXPECT_TRUE(card().ExemptFromMultiGameInjuriesCheck.Checked);
}

TEST_F(CoachTab, RemovalNoteForAGuardOutOfASituationAndForEmergencies) {
  PlayerUsageRecord& u = side().PlayerUsage[kGuard];
  // All five situations start switched on, so the note that appears later can come from nothing
  // but the click on situation 3.
  for (int i = 1; i <= 5; ++i) u.OffensiveUsage[i] = 1;
  u.OnlyPlayInEmergencies = 0;
  ASSERT_NE(side().OffenseSlotByPlayer[1][kGuard], 0) << "the fixture's guard starts in formation 1";
  ShowCoach(kGuard);
  EXPECT_FALSE(card().UsageRemovalLabel.Visible);
  card().OffUsageCheck_Click(3, false);
  EXPECT_EQ(u.OffensiveUsage[3], 0);
  // The blanks at both ends belong to the caption. The emergency sentence is appended with its own
  // leading blank, which leaves two blanks between the sentences.
  const std::string note = " " + side().PlayerLastName[kGuard] + " will be removed from some lineups based on his usage settings. ";
  EXPECT_EQ(card().UsageRemovalLabel.Caption, note);
  EXPECT_TRUE(card().UsageRemovalLabel.Visible);
  EXPECT_EQ(card().OffUsageCheck[3].ForeColor, Rgb(255, 0, 0));
  card().OnlyPlayInEmergenciesCheck_Click(true);
  EXPECT_EQ(card().UsageRemovalLabel.Caption, note + " Will only play in an emergency! ");
  EXPECT_EQ(card().OnlyPlayInEmergenciesCheck.ForeColor, Rgb(255, 0, 0));
  EXPECT_EQ(u.OnlyPlayInEmergencies, 1);
}

TEST_F(CoachTab, TypedNumbersWithinTheirRangesFromTheRosterWindowOutsideAGame) {
  PlayerExtraRecord& x = side().PlayerExtras[kRB];
  ShowCoach(kRB);
  // A refused number stays in the text box while the record keeps its old value. Here 1000 is
  // refused and 999 is accepted.
  card().RushText_Change(2, "1000");
  const long kept = x.BaselineRushAttempts[2];
  EXPECT_NE(kept, 1000);
  EXPECT_EQ(card().RushText[2].Text, "1000");
  card().RushText_Change(2, "999");
  EXPECT_EQ(x.BaselineRushAttempts[2], 999);
  // The limit depends on the box: index 3 refuses 100, although index 2 takes 999.
  card().RushText_Change(3, "100");
  EXPECT_NE(x.BaselineRushAttempts[3], 100);
  card().RecText_Change(2, "199");
  EXPECT_EQ(x.BaselineReceptions[2], 199);
  // The leading number is read and the words after it are ignored, so "12 games" stores 12.
  card().CurrentInjuryText_Change("12 games");
  EXPECT_EQ(side().Players[kRB].InjuryGames, 12);
  card().FirstGameText_Change("0");
  EXPECT_NE(side().PlayerUsage[kRB].FirstGame, 0);
  card().LastGameText_Change("16.5");
  EXPECT_EQ(side().PlayerUsage[kRB].LastGame, 16) << "a half to the even number";
  // The leading blank goes before the text is cut to six characters. Cutting first would leave
  // "RFA20" in place of "RFA202".
  card().ContractText_Change(" RFA2025X ");
  EXPECT_EQ(x.Contract.Get(), "RFA202");
  card().ACTIVECheck_Click(false);
  EXPECT_EQ(side().Players[kRB].InjuryStatus, 99);
}

TEST_F(CoachTab, OverTheGameWindowTheTargetsStayAndTheChecksStore) {
  PlayerExtraRecord& x = side().PlayerExtras[kRB];
  PlayerUsageRecord& u = side().PlayerUsage[kRB];
  // Both 50 and the 120 typed below are in range for this box, so the refusal comes from the game
  // and not from the number.
  x.BaselineRushAttempts[2] = 50;
  u.RestWhenTired = 0;
  world->game.GameInProgress = "Y";
  ShowCoach(kRB, false);
  EXPECT_FALSE(card().ACTIVECheck.Enabled);
  EXPECT_FALSE(card().UsageOffenseFrame.Enabled);
  card().RushText_Change(2, "120");
  EXPECT_EQ(x.BaselineRushAttempts[2], 50);
  // Called directly although the check is disabled, this handler has to refuse the change by
  // itself.
  card().ACTIVECheck_Click(false);
  EXPECT_EQ(side().Players[kRB].InjuryStatus, 0);
  card().RestWhenTiredCheck_Click(true);
  EXPECT_EQ(u.RestWhenTired, 1);
}

TEST_F(CoachTab, LineupsHeHoldsAndTheDepthChartsHeIsOn) {
  Side& s = side();
  // A slot in all 13 formations makes 13 labels visible, which the second half of the test needs
  // hidden again.
  for (int f = 1; f <= 13; ++f) s.OffenseSlotByPlayer[f][kQB] = 6;
  s.PlayerRatings[kQB].DepthQB = 9;
  ShowCoach(kQB);
  int shown = 0;
  for (const Control& c : card().OPlatLabel) shown += c.Visible ? 1 : 0;
  EXPECT_EQ(shown, 13);
  EXPECT_EQ(card().OPlatLabel[1].Caption, world->program.Formations.OffenseFormationNames[1]);
  // The labels are stacked: the first starts 20 below Label[10], and the second 20 below the
  // bottom of the first.
  EXPECT_DOUBLE_EQ(card().OPlatLabel[1].Top, card().Label[10].Bottom() + 20);
  EXPECT_DOUBLE_EQ(card().OPlatLabel[2].Top, card().OPlatLabel[1].Bottom() + 20);
  EXPECT_EQ(card().DepthOffLabel[1].Caption, "Quarterback: #2");
  EXPECT_TRUE(card().DepthOffLabel[1].Visible);

  // A substitute standing in formation 3's lineup during a game, without a slot of his own.
  for (int f = 1; f <= 13; ++f) {
    // Both the slot table and the lineups are cleared, since a leftover entry in either could list
    // a further formation.
    s.OffenseSlotByPlayer[f][kWR] = 0;
    for (int slot = 1; slot <= 11; ++slot)
      if (s.OffenseLineups[f][slot] == kWR) s.OffenseLineups[f][slot] = 0;
  }
  // He stands in the lineup while his entry in OffenseSlotByPlayer stays 0. That difference is
  // what puts the "*" before the formation's name.
  s.OffenseLineups[3][4] = kWR;
  // Blank ratings take him off the depth charts, so no depth label may stay visible.
  s.PlayerRatings[kWR] = PlayerRatingsRecord{};
  world->game.GameInProgress = "Y";
  ShowCoach(kWR);
  shown = 0;
  for (const Control& c : card().OPlatLabel) shown += c.Visible ? 1 : 0;
  EXPECT_EQ(shown, 1) << "no label left over from the quarterback";
  EXPECT_EQ(card().OPlatLabel[1].Caption, "*" + world->program.Formations.OffenseFormationNames[3]);
  for (const Control& c : card().DepthOffLabel) EXPECT_FALSE(c.Visible);
}

// Between games the card's changes reach the team's files when the roster window saves the team
// (its Ok), through the team file's writers; a write that fails leaves the file as it was.
TEST_F(CoachTab, TheRosterWindowSavesTheChangesAndAFailedWriteLeavesTheFileWhole) {
  World& w = *world;
  RosterForm roster(w);
  w.scratch.TeamNumber = 1;
  ShowCoach(kRB);
  card().RestWhenTiredCheck_Click(true);
  card().RushText_Change(2, "123");
  card().Command1_Click();
  roster.PLAYGAME_Click();
  // The team is read into side 2, so the values checked come from the files and not from side 1's
  // memory.
  world.LoadTeamInto(2, 1);
  EXPECT_EQ(w.sides[2].PlayerUsage[kRB].RestWhenTired, 1);
  EXPECT_EQ(w.sides[2].PlayerExtras[kRB].BaselineRushAttempts[2], 123);

  // An unfinished update's journal in the league folder: every writer refuses.
  const std::string file = InLeagueFolder(w, RosterFileName(1));
  const std::vector<std::uint8_t> before = ReadWholeFile(file);
  // The unnamed stream closes at the end of this statement, so the journal is on disk before the
  // save is tried.
  std::ofstream(InLeagueFolder(w, ".tf-journal")) << "unfinished";
  // Loading side 2 left LoopSide at 2, so the scratch values are pointed back at side 1.
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = 1;
  ShowCoach(kRB);
  // Memory now differs from the file, so equal bytes after the failed save show that nothing was
  // written.
  card().RestWhenTiredCheck_Click(false);
  card().Command1_Click();
  EXPECT_THROW(roster.PLAYGAME_Click(), IoError);
  EXPECT_EQ(ReadWholeFile(file), before);
}

}  // namespace
}  // namespace tf::test
