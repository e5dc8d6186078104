// The league tools: the roster, team set-up and photo-name tools over every team, the draft
// tools (players released to the pool after the agents already there, every team deleted),
// and the window's buttons, captions and the boxes that keep their state.

#include "teamadmin/LeagueTools.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "fixtures/PointerTrace.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "teamadmin/DraftTools.h"
#include "teamadmin/RosterTools.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::StoredSide;

// The tool tests load a team into side 1, change it there and call SaveTeam, then run a tool and
// judge it by what StoredSide and the record readers return, not by the side in memory. The window
// tests drive LeagueToolsForm instead: the answer to a command's question is queued with Expect
// before the command is called, and the boxes shown are read afterwards. This constant is the
// number of players each fixture team brings to the pool; the slot after them is empty, and the
// pool counts below depend on that.
constexpr int kRoster = 12;

TEST(RosterTools, ActiveStatusAndGameDayTools) {
  AdminLeague league(2);
  World& w = *league;
  league.LoadIntoSideOne(1);
  // 99 is the status that the next test leaves out of its active count, so every slot starts as
  // not active, empty slots included.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) w.sides[1].Players[slot].InjuryStatus = 99;
  w.sides[1].PlayerRatings[2].GameDayList[5] = 13;
  w.sides[1].PlayerUsage[3].FirstGame = 4;
  w.sides[1].PlayerUsage[3].LastGame = 9;
  // Without this save the zeros found below could be values that were never changed on disk.
  SaveTeam(w);

  RESETACTIVE(w);
  ClearGameDayStatus(w);
  ClearGamesAvailable(w);
  // Read once, after all three tools have run, so a tool that brought back what an earlier one had
  // cleared would show up here.
  const auto side = StoredSide(w, 1);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) EXPECT_EQ(side->Players[slot].InjuryStatus, 0) << slot;
  EXPECT_EQ(side->PlayerRatings[2].GameDayList[5], 0);
  EXPECT_EQ(side->PlayerUsage[3].FirstGame, 0);
  EXPECT_EQ(side->PlayerUsage[3].LastGame, 0);
}

TEST(RosterTools, RostersSetToTheLeagueLimitByTheGeneralManager) {
  AdminLeague league(2);
  World& w = *league;
  // Below the 12 players each team has, so the tool has to leave three of them out.
  w.league.ActiveRosterLimit = 9;
  SetAllRostersActivePlayers(w);
  for (int team = 1; team <= 2; ++team) {
    const auto side = StoredSide(w, team);
    // A slot counts only if its player belongs to this team; an empty slot has PlayerTeam 0 and
    // cannot raise the number.
    int active = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (side->Players[slot].PlayerTeam == team && side->Players[slot].InjuryStatus != 99) ++active;
    EXPECT_EQ(active, 9) << team;
  }
}

TEST(RosterTools, PhotoNamesInTheFourOrders) {
  struct Case {
    const char* name;
    PhotoNameOrder order;
    const char* extension;
    std::string expected;
  };
  // A result is cut at 30 characters. The last row would come to 34 (16 + 1 + 13 + 4), so the cut
  // takes off exactly the extension.
  const Case cases[] = {
      {"Smith,John", PhotoNameOrder::LastFirst, ".jpg", "Smith_John.jpg"},
      {"Smith,John", PhotoNameOrder::FirstLast, ".bmp", "John_Smith.bmp"},
      {"Smith,John", PhotoNameOrder::CommaLastFirst, ".jpeg", "Smith,John.jpeg"},
      {"Smith,John", PhotoNameOrder::CommaFirstLast, ".jpg", "John,Smith.jpg"},
      {"", PhotoNameOrder::FirstLast, ".jpg", "_.jpg"},  // an empty slot
      {"Abcdefghijklmnop,Qrstuvwxyzabc", PhotoNameOrder::LastFirst, ".jpg", "Abcdefghijklmnop_Qrstuvwxyzabc"},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultPhotoName(c.name, c.order, c.extension), c.expected) << c.name;
}

TEST(RosterTools, TeamSetupAppliesTheCaliberOnlyToProTeams) {
  AdminLeague league(2);
  World& w = *league;
  league.LoadIntoSideOne(2);
  w.sides[1].SideTeamHeader.TeamKind = "C";
  // Gives team 2 a previous team to lose, so that the blank found at the end is the work of
  // ClearPreviousTeams.
  w.sides[1].PlayerExtras[1].OriginalTeam = "XYZ";
  SaveTeam(w);
  TeamSetupChoices caliber;
  caliber.Caliber = 1;
  ApplyTeamSetup(w, caliber);
  EXPECT_EQ(ReadTeamMiscRecord(w, 1).LeagueCaliber, 1);
  EXPECT_EQ(ReadTeamMiscRecord(w, 2).LeagueCaliber, 0);  // a college team
  // Here team 2 turns from "C" to "P" in the same call that sets the caliber. Were the caliber
  // decided on the old kind, it would stay 0 as it did above.
  TeamSetupChoices all;
  all.ClearPreviousTeams = true;
  all.TeamKind = "P";
  all.Caliber = 1;
  all.SeasonYear = 1999;
  all.GeneralManager = 1;
  ApplyTeamSetup(w, all);
  EXPECT_EQ(ReadTeamMiscRecord(w, 2).LeagueCaliber, 1);  // the type set first
  EXPECT_EQ(ReadTeamRecord(w, 2).SeasonYear, 1999);
  EXPECT_EQ(ReadGamePlan(w, 2).ComputerGmFlag, 1);
  EXPECT_EQ(StoredSide(w, 2)->PlayerExtras[1].OriginalTeam.Get(), "");
}

TEST(DraftTools, ReleasedPlayersFollowTheAgentsAlreadyInThePool) {
  struct Case {
    // 7000 bytes are 10 agents of 700 bytes, so the first released player is number 11. The 100
    // bytes more in the second case take up number 11 and move him to 12. With 2 x 12 players
    // added, the pools end at 34 and 35 agents.
    std::uint64_t poolBytes;
    long firstReleased;  // a partial last agent counts as one
  };
  for (const Case& c : {Case{7000, 11}, Case{7100, 12}}) {
    SCOPED_TRACE(c.poolBytes);
    AdminLeague league(2);
    World& w = *league;
    ReplaceFile(InLeagueFolder(w, "AGENTS"), std::string(c.poolBytes, '\0'));
    league.LoadIntoSideOne(1);
    // Copied before the release, so the comparison does not depend on what the tool leaves in side
    // 1.
    const std::string first = w.sides[1].Players[1].FullName.Get();
    ReleasePlayers(w);
    const PlayerBlock agent = ReadAgentBlock(w, c.firstReleased);
    EXPECT_EQ(agent.Player.FullName.Get(), first);
    EXPECT_EQ(agent.Player.PlayerTeam, 255);
    EXPECT_EQ(agent.Player.PlayerOption1, 3);
    EXPECT_EQ(agent.Extra.OffenseSlots[1], 0);
    EXPECT_EQ(agent.Ratings.DepthQB, 0);
    // Both teams' players join the pool after the agents there, an empty slot never.
    EXPECT_EQ(CountFreeAgents(w), c.firstReleased - 1 + 2 * kRoster);
    const auto side = StoredSide(w, 1);
    // The release marks the team's own slot as well as the agent: a filled slot changes to 255,
    // while the first empty one keeps 0.
    EXPECT_EQ(side->Players[1].PlayerTeam, 255);
    EXPECT_EQ(side->Players[kRoster + 1].PlayerTeam, 0);
    // The pool on disk has grown, so agents held in memory no longer match it and must not pass as
    // loaded.
    EXPECT_EQ(w.windows.AgentsLoaded, "N");
  }
}

TEST(DraftTools, ReleasedThenErasedTheTeamsLeaveTheirPlayersInThePool) {
  AdminLeague league(3);
  World& w = *league;
  // The release has to come first, because EraseTeams deletes the roster files that hold the
  // players.
  ReleasePlayers(w);
  EraseTeams(w);
  // 3 x 12 = 36: the pool held nobody beforehand, and erasing the teams takes nobody out of it.
  EXPECT_EQ(CountFreeAgents(w), 3 * kRoster);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(ReadCityName(w, t), "");
    EXPECT_FALSE(FileExists(InLeagueFolder(w, RosterFileName(t))));
  }
  EXPECT_FALSE(FileExists(InLeagueFolder(w, "TEAMS")));
  EXPECT_FALSE(FileExists(InLeagueFolder(w, "SKED")));
  EXPECT_TRUE(FileExists(InLeagueFolder(w, "FbGamePlan")));
  EXPECT_TRUE(FileExists(InLeagueFolder(w, "FbRules")));
}

class LeagueToolsWindow : public ::testing::Test {
 protected:
  LeagueToolsWindow() : league(2), form(*league) {
    form.Form_Load();
    // Tests that change files, rules or boxes after this point activate the form again, so that it
    // starts from the new state.
    form.Form_Activate();
  }
  AdminLeague league;
  LeagueToolsForm form;
};

TEST_F(LeagueToolsWindow, ResetWithNothingTickedStillDeletesSavedGamesAndFilms) {
  World& w = *league;
  for (const char* name : {"Week 1 A at B Current.HAL", "Week 1 A at B Current.HA2", "01 A at B.flm"})
    ReplaceFile(w.program.LeagueFolder + name, std::string("x"));
  form.Form_Activate();
  league.Prompter.Expect(MsgYes);
  form.Command2_Click();
  // Shown keeps the boxes in order, so the question is at the front and the closing message at the
  // back.
  EXPECT_EQ(league.Prompter.Shown().front().Text, "Reset " + w.program.LeagueFolder + " league file?");
  EXPECT_EQ(league.Prompter.Shown().back().Text, kResetComplete);
  for (const char* name : {"Week 1 A at B Current.HAL", "Week 1 A at B Current.HA2", "01 A at B.flm"})
    EXPECT_FALSE(FileExists(w.program.LeagueFolder + name)) << name;
  EXPECT_FALSE(form.Visible);
}

TEST_F(LeagueToolsWindow, NoToTheQuestionChangesNothing) {
  league.Prompter.Expect(MsgNo);
  // With a box ticked the command has work to do, so an unchanged folder can only come from the
  // answer.
  form.RESETCheck.Checked = true;
  const auto before = test::ImageOf(league->program.LeagueFolder);
  form.Command2_Click();
  EXPECT_EQ(test::ImageOf(league->program.LeagueFolder), before);
  EXPECT_TRUE(form.Visible);
}

TEST_F(LeagueToolsWindow, ActivationUnticksAllButDeleteTeamsAndTheNameOrders) {
  // Set after the fixture's activation; the caption checked below proves that each activation
  // reads the limit afresh.
  league->league.ActiveRosterLimit = 45;
  form.RESETCheck.Checked = form.EraseTeamsCheck.Checked = form.FirstLastCheck.Checked = true;
  form.TeamCaliberList.ListIndex = 2;
  form.Form_Activate();
  EXPECT_FALSE(form.RESETCheck.Checked);
  EXPECT_TRUE(form.EraseTeamsCheck.Checked);
  EXPECT_TRUE(form.FirstLastCheck.Checked);
  EXPECT_EQ(form.TeamCaliberList.ListIndex, 0);
  EXPECT_EQ(form.SetRostersToActiveCheck.Caption, "Set Rosters To League Limit - 45 Players");
  EXPECT_EQ(form.WeeksList.Items.size(), 22u);
  EXPECT_EQ(form.WeeksList.Items[3], "3 weeks");
  EXPECT_EQ(form.WeeksList.Items[21], "Delete All Injuries");
  EXPECT_EQ(form.YearList.Items.front(), std::string(37, '-'));
  EXPECT_EQ(form.YearList.Items.back(), "2100");
}

TEST_F(LeagueToolsWindow, TheNameOrdersExcludeEachOther) {
  form.LastFirstCheck.Checked = true;
  form.ComaFirstLastCheck.Checked = true;
  // Setting Checked does not run the click handler, so the test calls it with the box that was
  // clicked.
  form.NameOrderCheck_Click(form.ComaFirstLastCheck);
  EXPECT_FALSE(form.LastFirstCheck.Checked);
  EXPECT_TRUE(form.ComaFirstLastCheck.Checked);
  // Unticking the chosen order is allowed and leaves none chosen; the handler must not tick it
  // again.
  form.ComaFirstLastCheck.Checked = false;
  form.NameOrderCheck_Click(form.ComaFirstLastCheck);
  EXPECT_FALSE(form.ComaFirstLastCheck.Checked);
}

TEST_F(LeagueToolsWindow, ThePlayoffFolderButtonOnlyForALeagueThatHasOne) {
  struct Case {
    int playoffLeague, hasModule;
    bool enabled;
  };
  // The button needs both conditions: the league is not itself a playoff league, and it has the
  // module. The second and third rows each break one of them.
  for (const Case& c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}}) {
    league->league.LeagueRules.IsPlayoffLeague = c.playoffLeague;
    league->league.LeagueRules.HasPlayoffModule = c.hasModule;
    form.Form_Activate();
    EXPECT_EQ(form.DeletePlayoffFolderCommand.Enabled, c.enabled) << c.playoffLeague << c.hasModule;
  }
}

TEST_F(LeagueToolsWindow, PhotoNamesForEveryPlayerSlot) {
  World& w = *league;
  form.FirstLastCheck.Checked = true;
  form.FileTypeList.ListIndex = 2;
  league.Prompter.Expect(MsgYes);
  form.ResetPlayerPhotosCommand_Click();
  const auto side = StoredSide(w, 1);
  const std::string name = side->Players[1].FullName.Get();
  // A stored name is the last name, a comma and the given name. FirstLast turns the two round, and
  // each part loses its outer blanks.
  const std::string last = name.substr(0, name.find(','));
  const std::string given = name.substr(name.find(',') + 1);
  EXPECT_EQ(side->PlayerExtras[1].PhotoFile.Get(), Trim(given) + "_" + Trim(last) + ".bmp");
  // The last slot is empty but is named all the same: both parts are blank, which leaves the
  // separator and the extension.
  EXPECT_EQ(side->PlayerExtras[kPlayersPerTeam].PhotoFile.Get(), "_.bmp");
}

// Each tool command works under the hourglass after its question, and its closing message is
// read with the normal pointer.
TEST_F(LeagueToolsWindow, EveryCommandGivesThePointerBackBeforeItsClosingMessage) {
  struct Case {
    void (LeagueToolsForm::*command)();
    std::string question;
  };
  const std::string folder = league->program.LeagueFolder;
  const Case cases[] = {
      {&LeagueToolsForm::Command2_Click, "Reset " + folder + " league file?"},
      {&LeagueToolsForm::Command4_Click, "Reset " + folder + " league files for drafting?"},
      {&LeagueToolsForm::Command3_Click, "Reset " + folder + " roster files?"},
      {&LeagueToolsForm::Command5_Click, "Execute Team Setup Tools?"},
      {&LeagueToolsForm::ResetPlayerPhotosCommand_Click, "Reset " + folder + " player photo names?"},
  };
  for (const Case& c : cases) {
    // Activated before the trace starts, so whatever activation does to the pointer stays out of
    // Events. It is needed on every round because a finished command can hide the form, as
    // Command2_Click does.
    form.Form_Activate();
    test::PointerTrace trace(*league, form.BusyPointer);
    league.Prompter.Expect(MsgYes);
    (form.*c.command)();
    // The whole list is compared, so an extra pointer change fails the test just as a wrong order
    // does.
    EXPECT_EQ(trace.Events,
              (std::vector<std::string>{"box: " + c.question, "hourglass", "normal", std::string("box: ") + kResetComplete}))
        << c.question;
  }
}

}  // namespace
}  // namespace tf
