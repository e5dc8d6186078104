// The main window's menu bar: every menu and item with its caption as stored (the access key
// after "&"), the sub-menus created at load, and the commands whose windows or procedures
// this program lacks shown and disabled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/ShellWorld.h"

namespace tf {
namespace {

using test::ShellWorld;

// Checks the main form's menu model through its captions, access keys and availability. The
// fixture starts a headless world for each test, and its helpers look menu items up by name, so
// the tests compare plain strings and flags. Two tests go on to register a window, let
// availability be worked out again, and click, reading the list of opened windows to see what ran.
// Order matters there: a registration changes an item's state only after a refresh.
std::vector<std::string> Captions(const std::vector<MenuItem>& items) {
  std::vector<std::string> captions;
  for (const MenuItem& item : items) captions.push_back(item.Caption);
  return captions;
}

// GoogleTest builds a new fixture object for each test, so a window registered in one test cannot
// make an item available in another.
class MenuTree : public ::testing::Test {
 protected:
  // Start runs Form_Initialize and then Form_Load. The full sub-menus exist only after the load,
  // so the caption tests depend on this call.
  void SetUp() override { world.Start(); }
  // Looks an item up by its name, not its caption. An unknown name records a failure without
  // ending the test, and the caller gets an empty item instead of a null dereference.
  const MenuItem& Item(const std::string& name) {
    const MenuItem* item = world.Form->FindMenu(name);
    if (item == nullptr) ADD_FAILURE() << "no menu item " << name;
    // Static because the function returns a reference; a local object would be gone by the time
    // the caller reads it.
    static const MenuItem none;
    return item != nullptr ? *item : none;
  }
  // Gives the direct children only. A nested menu appears as one caption here and needs its own
  // row in a table to have its contents checked.
  std::vector<std::string> ItemsOf(const std::string& name) { return Captions(Item(name).Items); }
  ShellWorld world;
};

TEST_F(MenuTree, MenusInOrder) {
  EXPECT_EQ(Captions(world.Form->Menus),
            (std::vector<std::string>{"Play", "Organize", "Draft", "Reports", "Internet", "Import", "Export", "Utilities",
                                      "Setup", "Install", "User Mods", "Help"}));
}

TEST_F(MenuTree, ItemsOfEachMenu) {
  struct Case {
    // The name passed to the lookup, which can differ from the caption: "UTILITIES" here,
    // "Utilities" on the menu bar.
    const char* Menu;
    std::vector<std::string> Items;
  };
  // Whole lists are compared, so an added, dropped or moved item fails its row. Captions keep
  // their "&", as in "Create B&lank League".
  const Case cases[] = {
      {"PLAYGAME",
       {"Exhibition Game", "Scenario Game", "Resume Game", "Playoffs", "Unscheduled League Game",
        "Scheduled &League Game(s)"}},
      {"PLAYOFFMENU",
       {"PlayoffRegularSeasonToggle", "Playoff Bracket", "Playoff Picture", "Unscheduled Playoff Games",
        "Scheduled Playoff Games", "Create Playoff Folder"}},
      {"ORGANIZE",
       {"Team Information", "Team Graphics", "Teams And Rosters", "League Tools", "Schedule", "Rules", "Encyclopedia",
        "Player Search", "Edit Records", "Career Tools", "League Address Book", "League Notebook"}},
      {"EDITRECORDS", {"League Records", "All-Time Records"}},
      {"MainDraftMenu", {"Draft Players", "Modify Draft Order", "Modify General Manager", "Eligible Player Rules"}},
      {"MainReportsPlayerMenu",
       {"Database", "Rushing", "Receiving", "Passing", "Punt Returns", "Kick Returns", "Punting", "Kicking", "Scoring",
        "Interceptions", "Sacks", "Defense", "Game Logs", "Leaders"}},
      {"MainReportsTeamMenu", {"Team Statistics", "Team Charts", "Team Comparison Charts"}},
      {"MainReportsGameMenu", {"Box Search", "Game Films", "Big Games", "Game Recaps"}},
      {"LEAGUESTATS",
       {"Standings", "Power Rankings", "Head-To-Head Results", "Record In Common Games", "Opponents Records",
        "Strength Of Victory Rankings", "Salary Cap", "Directory", "Records", "Injuries", "Awards", "Week Reports",
        "League Scouting Report", "Team Rating Analysis", "Player Research"}},
      {"LeagueRecordsReportMenu", {"League", "All-Time"}},
      {"InjuriesReportMenu", {"Current Injuries", "Injury History", "All Injuries"}},
      {"InternetTools",
       {"Internet Screen Name", "Host Game Session", "Join Game Session", "Disconnect From Internet Opponent", "Chat",
        "Live Game Reports", "Find My IP Address", "Internet Help", "Open Windows Firewall Port 32019",
        "Forward Port 32019 - Router", "Download Deluxe Stadium Package", "Create Website", "Service Updates",
        "Shop For Football Seasons", "Visit www.kavrel-football.example"}},
      {"MainImportMenu", {"Games", "Coaches", "Team Colors, Nicknames, Logos, Stadiums", "Historical Colors"}},
      {"ExportMenu", {"Games", "Coaches", "League Database"}},
      {"UTILITIES",
       {"Zip League Files", "Backup League", "Model League Tool", "Create B&lank League", "Create New Draft League",
        "League Options", "Create Fictional Player", "Backup Current Database", "Remove Blank Photo, Logo, and Stadium Images",
        "Delete Original Team Reference From Player Form", "Delete League Folder(s)",
        "Delete Unused Photo, Logo, Uniform, and Stadium Files", "Assign Stadium Default Photos",
        "Edit Year For All Players", "Clear List Of Recent Seasons", "Edit Narrator Translations"}},
      {"MainSetupMenu",
       {"Game Preferences", "Install Season", "Active Season", "Play-By-Play", "Stadiums", "Custom Sounds"}},
      {"InstallMainMenu", {"Season", "Reinstall Stadium Photos", "Reinstall Sound Files"}},
      {"UserModsMenu",
       {"ZUR Team Reference Mod Tools", "Create User Image Zip Files", "Install User Image Zip Files",
        "Player Photo Assignments"}},
      {"PlayePhotoAssignmentsMenu", {"Save Photo Assignments", "Restore Photo Assignments"}},
      {"MainAboutMenu", {"Football Manual", "Football Strategy Guide", "Kavrel Key", "About"}},
  };
  for (const Case& c : cases) {
    // The rows share one assertion, so the trace is what names the failing menu.
    SCOPED_TRACE(c.Menu);
    EXPECT_EQ(ItemsOf(c.Menu), c.Items);
  }
}

TEST_F(MenuTree, AccessKeys) {
  struct Case {
    const char* Name;
    // Upper case even when the marked letter is not: "B&lank" gives 'L'. A caption without "&"
    // gives 0.
    char Key;
    const char* Shown;
  };
  const Case cases[] = {
      {"AUTOPLAYGAME", 'L', "Scheduled League Game(s)"},
      {"CREATEBLANKLEAGUE", 'L', "Create Blank League"},
      {"EXHIBITION", 0, "Exhibition Game"},
      {"PLAYGAME", 0, "Play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Item(c.Name).AccessKey(), c.Key);
    EXPECT_EQ(Item(c.Name).PlainCaption(), c.Shown);
  }
}

TEST_F(MenuTree, SubMenuItemsAreCreatedAtLoad) {
  // Constructed but not started, unlike the fixture's world, so it shows the menus before load:
  // each of these holds a single item.
  ShellWorld fresh;
  for (const char* menu : {"MainDraftMenu", "MainSetupMenu", "MainImportMenu", "ExportMenu", "MainReportsPlayerMenu"})
    EXPECT_EQ(fresh.Form->FindMenu(menu)->Items.size(), 1u) << menu;
  // The number in the name counts from 1: item 4 is the last of the four draft items, and item 14
  // the last of the fourteen player reports.
  EXPECT_EQ(Item("DraftSubMenu(4)").Caption, "Eligible Player Rules");
  EXPECT_EQ(Item("PlayerReportsSubMenu(14)").Caption, "Leaders");
}

// A command whose window this program does not have is shown and disabled; once the window
// is registered the same item can be used.
TEST_F(MenuTree, CommandsWithoutTheirWindowAreDisabled) {
  EXPECT_FALSE(Item("TEAMS").Available);
  EXPECT_FALSE(Item("EXHIBITION").Available);
  EXPECT_TRUE(Item("CAREERTOOLS").Available);
  EXPECT_TRUE(Item("SavePhotoAssignmentsMenu").Available);
  std::vector<std::string> contexts;
  // Registered directly, not through the ShellWorld helper, because this window must note the
  // calling context while it runs. The handler holds a reference to a local vector, so the window
  // must not be opened once the test body has ended.
  world->services.Windows.Register(FormId::FbRosters2021,
                                   [&](World& w) { contexts.push_back(w.game.CallingContext); });
  // Direct registration leaves the items as they were; this call brings them up to date.
  world.Form->RefreshAvailability();
  EXPECT_TRUE(Item("TEAMS").Available);
  world.Form->MenuClick("EXHIBITION");  // not usable: runs nothing
  // Also ensures that the first entry read below comes from the TEAMS click.
  EXPECT_TRUE(world->services.Windows.Opened.empty());
  world.Form->MenuClick("TEAMS");
  // ASSERT ends the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(contexts.empty());
  EXPECT_EQ(world->services.Windows.Opened.front(), FormId::FbRosters2021);
  EXPECT_EQ(contexts.front(), "TEAMMENU");
}

TEST_F(MenuTree, ButtonsWithoutTheirWindowAreDisabled) {
  world.Form->ResizeMainMenu();
  EXPECT_FALSE(world.Form->ButtonAvailable(2));  // Rosters
  EXPECT_TRUE(world.Form->ButtonAvailable(13));  // Exit
  // This helper refreshes availability itself, so no separate call is needed.
  world.Register(FormId::FbRosters2021);
  EXPECT_TRUE(world.Form->ButtonAvailable(2));
  world.Form->MainCommand_Click(2);
  ASSERT_FALSE(world->services.Windows.Opened.empty());
  EXPECT_EQ(world->services.Windows.Opened.front(), FormId::FbRosters2021);
}

}  // namespace
}  // namespace tf
