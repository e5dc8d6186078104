// The main window's ways into the leaders' and team windows, with the windows' form models
// registered as the program registers them (without their skins): the leader boards are loaded
// before they show, the team reports open on every team, the comparison on every division, and
// closing the preferences reads the stored season leaders again.

#include <gtest/gtest.h>

#include <memory>

#include "data/Folders.h"
#include "leaders/LeaderBoards.h"
#include "leaders/LeadersCache.h"
#include "mainwindow/ShellWorld.h"
#include "support/RecordIO.h"
#include "teamreports/TeamCompare.h"
#include "teamreports/TeamReports.h"

namespace tf {
namespace {

// The windows and procedures, each form kept for the test to look at.
struct LeaderWindows {
  std::unique_ptr<LeaderBoardsForm> Boards;
  std::unique_ptr<TeamReportsForm> Reports;
  std::unique_ptr<TeamCompareForm> Compare;
  std::vector<std::string> Steps;
  std::string ReportsContext;  // the calling context the team reports were opened in

  void Register(World& w) {
    WindowRegistry& r = w.services.Windows;
    r.Register(ProcId::LoadLeaderBoards, [this](World& world, const std::string&) {
      Steps.push_back("load boards");
      if (!Boards) {
        Boards = std::make_unique<LeaderBoardsForm>(world);
        Boards->Form_Load();
      }
      Boards->LoadLeaderBoards();
    });
    r.Register(FormId::FbLeaders2023, [this](World&) {
      Steps.push_back("show boards");
      if (Boards) Boards->Form_Activate();
    });
    r.Register(FormId::TEAMREPORTS, [this](World& world) {
      Steps.push_back("team reports");
      ReportsContext = world.game.CallingContext;
      Reports = std::make_unique<TeamReportsForm>(world);
      Reports->Form_Load();
      Reports->Form_Activate();
    });
    r.Register(FormId::TEAMCOMPAREFORM, [this](World& world) {
      Steps.push_back("comparison");
      Compare = std::make_unique<TeamCompareForm>(world);
      Compare->Form_Load();
      Compare->Form_Activate();
    });
    r.Register(FormId::GAMESETUP, [this](World&) { Steps.push_back("preferences"); });
    r.Register(ProcId::BuildLeaders, [this](World& world, const std::string&) {
      Steps.push_back("stored leaders");
      BuildLeaders(world);
    });
  }
};

class Openers : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Start();
    world.Form->ResizeMainMenu();
    windows.Register(*world);
    world.Form->RefreshAvailability();
  }
  void Button(const std::string& caption) {
    for (int i = 0; i < kMainButtons; ++i)
      if (world.Form->MainCommand[static_cast<std::size_t>(i)].Caption == caption) {
        world.Form->MainCommand_Click(i);
        return;
      }
    ADD_FAILURE() << caption;
  }
  test::ShellWorld world;
  LeaderWindows windows;
};

TEST_F(Openers, TheLeaderBoardsAreLoadedBeforeTheyShow) {
  world.Form->MenuClick("PlayerReportsSubMenu(14)");
  EXPECT_EQ(windows.Steps, (std::vector<std::string>{"load boards", "show boards"}));
  ASSERT_TRUE(windows.Boards);
  EXPECT_TRUE(windows.Boards->Visible);
  EXPECT_GT(windows.Boards->Data.BoardPlayerCount(), 0);
  EXPECT_EQ(windows.Boards->LeaderBoardTab, "SNAPSHOT");
  EXPECT_GT(windows.Boards->Grid[1].Rows(), 1);
  // The main window's "Leaders" button: the same window, loaded again.
  windows.Boards->Command2_Click();
  Button("Leaders");
  EXPECT_EQ(windows.Steps.size(), 4U);
  EXPECT_TRUE(windows.Boards->Visible);
}

TEST_F(Openers, TheTeamReportsOpenOnEveryTeam) {
  world.Form->MenuClick("TEAMSTATS");
  ASSERT_TRUE(windows.Reports);
  EXPECT_EQ(windows.ReportsContext, "TEAMREPORT");
  EXPECT_TRUE(windows.Reports->TeamList.Enabled);  // any team may be chosen
  EXPECT_EQ(windows.Reports->TeamList.Items.size(), 4U);
  windows.Reports.reset();
  Button("Team Stats");
  ASSERT_TRUE(windows.Reports);
  EXPECT_EQ(windows.Reports->TeamList.Items.size(), 4U);
}

TEST_F(Openers, TheComparisonComparesEveryDivision) {
  for (const char* item : {"TEAMCOMPARE", "TeamChartsMenu"}) {
    windows.Compare.reset();
    world.Form->MenuClick(item);
    ASSERT_TRUE(windows.Compare) << item;
    EXPECT_TRUE(windows.Compare->Visible);
    EXPECT_EQ(windows.Compare->DivisionList.Items.size(), 19U);
    for (int t = 1; t <= kMaxTeams; ++t) EXPECT_EQ(world->windows.TeamIncludeFlags[t], 1) << t;
  }
  windows.Compare.reset();
  Button("Compare");
  EXPECT_TRUE(windows.Compare);
}

TEST_F(Openers, ClosingThePreferencesReadsTheStoredLeaders) {
  LeadersCacheRecord stored{};
  stored.LeaderName[31] = "Stored";
  {
    RecordFile file(InLeagueFolder(*world, "FbLeaders"), 30000, RecordFile::Mode::ReadWrite);
    file.Write(1, stored);
  }
  ReturnToProgramFolder(*world);
  world.Form->MenuClick("SetupSubMenu(1)");
  EXPECT_EQ(windows.Steps, (std::vector<std::string>{"preferences", "stored leaders"}));
  EXPECT_EQ(world->completion.LeagueLeadersCache.LeaderName[31].Get(), "Stored");
  Button("Setup");
  EXPECT_EQ(windows.Steps.size(), 4U);
}

}  // namespace
}  // namespace tf
