// The main window's commands: what each sets before it opens its window, and the commands
// that refuse with their own messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Folders.h"
#include "devtools/WorkbenchFolders.h"
#include "fixtures/TempFolder.h"
#include "mainwindow/ShellWorld.h"
#include "support/RecordIO.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

using test::ShellWorld;

// Drives the main window's commands on a fixture league through menu names, button indexes and
// click handlers, then checks the windows opened, the messages shown and the world's fields. The
// fixture is rebuilt for each test, so nothing carries over between tests. Within one test the
// lists of opened windows and shown messages keep growing, so a test with several clicks clears
// the list, takes a count beforehand or expects the running total. Tests register the windows a
// command could open, so that an empty list points to a refusal and not to an absent window.
class MainCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Start();
    world.Form->ResizeMainMenu();
  }
  // Finds a button by its caption, so the tests don't depend on the buttons' order. An unknown
  // caption marks the test as failed but doesn't stop it: the 0 returned is still a valid index,
  // and the caller goes on with the first button.
  int Button(const std::string& caption) {
    for (int i = 0; i < kMainButtons; ++i)
      if (world.Form->MainCommand[static_cast<std::size_t>(i)].Caption == caption) return i;
    ADD_FAILURE() << caption;
    return 0;
  }
  // A reference to the live list, not a copy: clearing the service's list between clicks shows
  // here at once.
  const std::vector<FormId>& Opened() { return world->services.Windows.Opened; }
  ShellWorld world;
};

// The player reports open the database on the caption's page; "Sacks" and "Scoring" share one.
TEST_F(MainCommands, PlayerReportsOpenTheDatabaseOnTheirPage) {
  world.Register(FormId::FBDATABASE);
  std::vector<std::string> loads;
  world->services.Windows.Register(ProcId::LoadDataForDatabaseReports, [&](World& w, const std::string&) {
    loads.push_back(std::to_string(w.windows.DatabaseStartCategory));
  });
  world.Form->RefreshAvailability();
  // Pairs of submenu index and expected start category. Indexes 9 and 11 both lead to category 9,
  // the shared page.
  const std::pair<int, int> cases[] = {{2, 17}, {3, 18}, {4, 19}, {5, 4}, {6, 5}, {7, 6},
                                       {8, 7},  {9, 9},  {10, 8}, {11, 9}, {12, 12}, {1, 0}};
  for (const auto& [index, category] : cases) {
    // No case expects -1, so a click that sets nothing can't pass on the value left by the case
    // before.
    world->windows.DatabaseStartCategory = -1;
    world.Form->MenuClick("PlayerReportsSubMenu(" + std::to_string(index) + ")");
    EXPECT_EQ(world->windows.DatabaseStartCategory, category) << index;
  }
  // The list isn't cleared inside the loop: twelve cases, one window each.
  EXPECT_EQ(Opened().size(), 12u);
  // During a game the player reports do nothing.
  world->game.GameInProgress = "Y";
  world->windows.DatabaseStartCategory = -1;
  world.Form->MenuClick("PlayerReportsSubMenu(2)");
  EXPECT_EQ(world->windows.DatabaseStartCategory, -1);
}

// "Play" in a playoff folder opens the bracket window as a playoff game's launch; in a regular
// league on the internet client it does nothing.
TEST_F(MainCommands, PlayFollowsTheSeasonFolder) {
  // Both candidate windows are registered, so the season folder decides which one opens.
  world.Register(FormId::AUTOPLAYSKED);
  world.Register(FormId::FBPLAYOFFS);
  world->league.LeagueRules.IsPlayoffLeague = 1;
  // Starts as something other than the "E" expected below, so the change is visible.
  world->game.GameKind = "L";
  world.Form->MainCommand_Click(Button("Play"));
  EXPECT_EQ(Opened(), std::vector<FormId>{FormId::FBPLAYOFFS});
  EXPECT_EQ(world->game.GameKind, "E");
  EXPECT_EQ(world->game.PlayoffGame, "Y");
  EXPECT_EQ(world->game.GameInProgress, "Y");
  EXPECT_EQ(world->game.CallingContext, "GAME");

  // The bracket window would end the game state; the buttons come back as it closes.
  world->game.GameInProgress = "N";
  for (Control& b : world.Form->MainCommand) b.Enabled = true;
  // Without this the bracket window from the first click would still be listed and the empty check
  // below would fail.
  world->services.Windows.Opened.clear();
  world->league.LeagueRules.IsPlayoffLeague = 0;
  world->net.InternetClientConnected = "Y";
  world.Form->MainCommand_Click(Button("Play"));
  EXPECT_TRUE(Opened().empty());
  // Nothing but the connection flag changes before the same click, so the flag alone accounts for
  // the refusal above.
  world->net.InternetClientConnected = "N";
  world.Form->MainCommand_Click(Button("Play"));
  EXPECT_EQ(Opened(), std::vector<FormId>{FormId::AUTOPLAYSKED});
}

// Relies on the fixture league being a regular one; the playoff flag isn't set here.
TEST_F(MainCommands, PlayoffCommandsRefuseOutsideAPlayoffFolder) {
  world.Register(FormId::FBPLAYOFFS);
  world.Register(FormId::AUTOPLAYSKED);
  // Enabled by hand, so the outcome doesn't hang on the state the fixture leaves the item in.
  world.Form->FindMenu("ScheduledPlayoffGamesChartMenu")->Enabled = true;
  world.Form->MenuClick("ScheduledPlayoffGamesChartMenu");
  // A fatal check, because the lines below index the first message.
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "The current season folder is not a playoff folder!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "The current season folder is not a playoff folder!");
  EXPECT_TRUE(Opened().empty());
}

// "Scheduled Playoff Games" opens the Scheduled Games window in a playoff folder only, with
// the run's step mark cleared first.
TEST_F(MainCommands, ScheduledPlayoffGamesNeedsAPlayoffFolder) {
  world.Register(FormId::AUTOPLAYSKED);
  struct Case {
    int PlayoffLeague;
    std::vector<FormId> Opened;
    const char* AutoStepFired;
    std::size_t Messages;
  };
  // In a regular folder the command refuses before it touches the step mark, which stays "Y"; in a
  // playoff folder the mark is "N" and no message appears.
  const Case cases[] = {{0, {}, "Y", 1}, {1, {FormId::AUTOPLAYSKED}, "N", 0}};
  for (const Case& c : cases) {
    world->services.Windows.Opened.clear();
    // Messages from the earlier case remain in the list. The first case goes from 0 to 1; the
    // second starts at 1 and must stay there.
    const std::size_t before = world.Prompter.Shown().size();
    world->league.LeagueRules.IsPlayoffLeague = c.PlayoffLeague;
    world->game.AutoStepFired = "Y";
    world.Form->FindMenu("ScheduledPlayoffGamesMenu")->Enabled = true;
    world.Form->MenuClick("ScheduledPlayoffGamesMenu");
    EXPECT_EQ(Opened(), c.Opened) << c.PlayoffLeague;
    EXPECT_EQ(world->game.AutoStepFired, c.AutoStepFired) << c.PlayoffLeague;
    ASSERT_EQ(world.Prompter.Shown().size(), before + c.Messages) << c.PlayoffLeague;
    // In the second case the last message would be the first case's, so the text is compared only
    // when a new one is due.
    if (c.Messages == 1) {
      EXPECT_EQ(world.Prompter.Shown().back().Text, "The current season folder is not a playoff folder!");
    }
  }
}

TEST_F(MainCommands, DraftPlayersRefusesALeagueWithoutTeams) {
  world.Register(FormId::FBdraft);
  // Team slots count from 1, and a league whose slots all have empty city names is one without
  // teams.
  for (int t = 1; t <= kMaxTeams; ++t) world->league.CityNames[t].clear();
  world.Form->MenuClick("DraftSubMenu(1)");
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "This league does not contain teams!");
  EXPECT_TRUE(Opened().empty());
}

TEST_F(MainCommands, DraftPlayersListsTheTeamsInSlotOrder) {
  world.Register(FormId::FBdraft);
  world.Form->MenuClick("DraftSubMenu(1)");
  EXPECT_EQ(Opened(), std::vector<FormId>{FormId::FBdraft});
  // The fixture league has four teams. The draft list counts from 1, so its entry 4 holds team
  // slot 4.
  EXPECT_EQ(world->windows.ListedTeamCount, 4);
  EXPECT_EQ(world->windows.DraftTeamList[4], 4);
}

// The awards report is built only when the division dialog answered.
TEST_F(MainCommands, AwardsCancelledBuildNoReport) {
  int reports = 0;
  world->services.Windows.Register(ProcId::BuildAwardsReport, [&](World&, const std::string&) { ++reports; });
  // Captured by reference: changing it later changes what the registered dialog answers on the
  // next click.
  int answer = MsgNo;
  world->services.Windows.Register(FormId::FbValidAwards, [&](World& w) { w.scratch.MsgAnswer = answer; });
  // The handlers were registered directly on the window service, so the form's availability is
  // refreshed before the first click.
  world.Form->RefreshAvailability();
  world.Form->MenuClick("AWARDS");
  EXPECT_EQ(reports, 0);
  answer = MsgYes;
  // Choices count from 0 and divisions from 1, so index 3 below selects division 4.
  for (int d = 0; d < 18; ++d) world->program.BBsetup.AwardChoices[d] = 0;
  world->program.BBsetup.AwardChoices[3] = 1;  // division 4: slots 9..16
  world->league.CityNames[9] = "Ninth";
  world.Form->MenuClick("AWARDS");
  EXPECT_EQ(reports, 1);
  // Checks both edges of the range: 9 and 16 are in, while 1 and 17 belong to divisions not
  // chosen.
  EXPECT_EQ(world->windows.TeamIncludeFlags[1], 0);
  EXPECT_EQ(world->windows.TeamIncludeFlags[9], 1);
  EXPECT_EQ(world->windows.TeamIncludeFlags[16], 1);
  EXPECT_EQ(world->windows.TeamIncludeFlags[17], 0);
}

TEST_F(MainCommands, ExportGamesWantsAtLeastOneGameInTheScores) {
  world.Register(FormId::EXPORTGAMESFORM);
  const std::string scores = JoinPath(world->program.LeagueFolder, "SCORES");
  // One byte short of the 40 that the second half writes. Both contents are blank, so the file's
  // size alone decides between refusal and export.
  ReplaceFile(scores, std::string(39, ' '));
  world.Form->MenuClick("ExportSubMenu(1)");
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "There are no games to export!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "No games available!");
  EXPECT_TRUE(Opened().empty());
  ReplaceFile(scores, std::string(40, ' '));
  world.Form->MenuClick("ExportSubMenu(1)");
  EXPECT_EQ(Opened(), std::vector<FormId>{FormId::EXPORTGAMESFORM});
  // The command must leave the program folder as the current folder.
  EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder);
}

TEST_F(MainCommands, TeamRatingAnalysisRefusesWhileRealStatisticsAreHidden) {
  world.Register(FormId::FBTeamRatingsAnalysis);
  world->league.LeagueRules.HideRealStats = 1;
  world.Form->MenuClick("TEAMRATINGPOINTS");
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "Not Available When Hiding Stats!");
  EXPECT_TRUE(Opened().empty());
}

TEST_F(MainCommands, ChatOutsideASessionBeeps) {
  world.Register(FormId::FbInternetChat);
  world.Form->FindMenu("InternetChat")->Enabled = true;
  world.Form->MenuClick("InternetChat");
  EXPECT_EQ(world.Prompter.Beeps, 1);
  EXPECT_TRUE(Opened().empty());
  // The first click found no session and beeped; hosting alone is enough for the second to open
  // the window.
  world->net.InternetHosting = "Y";
  world.Form->MenuClick("InternetChat");
  EXPECT_EQ(Opened(), std::vector<FormId>{FormId::FbInternetChat});
}

// The developer's hidden buttons answer only when the installation's settings allow them.
TEST_F(MainCommands, DeveloperToolsAnswerOnlyWhenSwitchedOn) {
  world.Register(FormId::FBVornsToolForm);
  world.Form->VornsToolsCommand_Click();
  EXPECT_TRUE(Opened().empty());
  // The current folder must be the program folder after a refused click as well as after a
  // successful one.
  EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder);
  world->program.Installation.DeveloperTools = true;
  world.Form->VornsToolsCommand_Click();
  EXPECT_EQ(Opened(), std::vector<FormId>{FormId::FBVornsToolForm});
  EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder);
}

// Alt-L: the league statistics check shows its report once, and only where the developer's
// folder is; without it the report work file stays as it was.
TEST_F(MainCommands, LeagueStatCheckNeedsTheDevelopersFolderAndShowsOnce) {
  // With the tools switched on, the first click can fail only for want of the developer's folder.
  world->program.Installation.DeveloperTools = true;
  const std::string report = InLeagueFolder(*world, kReportWorkFileName);
  // Clears any earlier report, so that finding the file later proves the second click wrote it.
  std::filesystem::remove(report);
  const int shown = world->services.HeadlessReports.Shown;
  world.Form->Command1_Click();
  EXPECT_EQ(world->services.HeadlessReports.Shown, shown);
  EXPECT_FALSE(std::filesystem::exists(report));
  EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder);
  // The path comes from the workbench settings, and creating it is the one change between the two
  // clicks.
  CreateFolderTree(LoadWorkbenchFolders(*world).Path(WorkbenchFolder::Developer));
  world.Form->Command1_Click();
  // Exactly one more than before, so a report shown twice would fail.
  EXPECT_EQ(world->services.HeadlessReports.Shown, shown + 1);
  EXPECT_TRUE(std::filesystem::exists(report));
  EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder);
}

}  // namespace
}  // namespace tf
