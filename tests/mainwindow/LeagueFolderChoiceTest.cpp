// Choosing the active league folder: the window's refusals, switches by the folder list and
// by the recent list, the recent list's order and its 50-entry end, the opening-screen box,
// the main window's recent switch and the clearing of the recent list.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/LeagueSwitch.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/ShellWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

using test::ShellWorld;

std::string SeasonsOf(const World& w) { return ResolveIn(w.program.DefaultDrive, "trevalon-data/football/Seasons/"); }

// A copy of the fixture league as another league folder of the seasons folder.
std::string SecondLeague(ShellWorld& world, const std::string& name = "Second") {
  const std::string folder = WithTrailingSep(JoinPath(SeasonsOf(*world), name));
  CreateFolderTree(SeasonsOf(*world));
  std::filesystem::copy(world.League().LeagueFolder(), folder, std::filesystem::copy_options::recursive);
  return folder;
}

std::vector<std::string> RecentFileEntries(const World& w) {
  SeqReader in = SeqReader::FromFile(ResolveIn(w.program.DataDrive, "trevalon-data/football/football-Recent"));
  std::vector<std::string> entries;
  while (!in.AtEnd()) entries.push_back(in.ReadItem());
  return entries;
}

TEST(LeagueFolderChoice, SaveRefusesTheSeasonsFolderItself) {
  for (const char* shown : {"Seasons/", "Seasons", "SEASONS/"}) {
    SCOPED_TRACE(shown);
    ShellWorld world;
    LoadSetup(*world);
    LeagueFolderForm form(*world);
    form.Form_Load();
    form.Form_Activate();
    form.PLAYERDIRLABEL.Caption = JoinPath(ResolveIn(world->program.DataDrive, "trevalon-data/football/"), shown);
    const std::string league = world->program.LeagueFolder;
    world.Prompter.Expect(MsgOk);
    form.SaveCommand_Click();
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    EXPECT_EQ(world.Prompter.Shown()[0].Text, "Please select a season or hit cancel.");
    EXPECT_EQ(world.Prompter.Shown()[0].Title, "Please select a season or hit cancel.");
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(world->program.LeagueFolder, league);
  }
}

TEST(LeagueFolderChoice, SaveAndRecentListSwitchTheLeague) {
  ShellWorld world;
  LoadSetup(*world);
  const std::string first = world->program.LeagueFolder;
  const std::string second = SecondLeague(world);
  LeagueFolderForm form(*world);
  form.Form_Load();
  form.Form_Activate();
  // The folder list starts in the seasons folder; the label follows it.
  EXPECT_EQ(form.PLAYERDIRLABEL.Caption, SeasonsOf(*world));
  EXPECT_EQ(form.PlayerDirLabel2.Caption, " " + first + " ");
  EXPECT_EQ(form.RecentList.Items, std::vector<std::string>{first});
  // Save with a league folder chosen (shown without its trailing separator).
  form.Dir1.SetPath(WithoutTrailingSep(second));
  form.SaveCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(world->program.LeagueFolder, second);
  EXPECT_EQ(world->program.RecentLeagues[1], second);
  EXPECT_EQ(world->program.RecentLeagues[2], first);
  EXPECT_EQ(RecentFileEntries(*world), (std::vector<std::string>{second, first}));
  EXPECT_EQ(world->league.CityNames[1], world.League().Team(1).CityName);
  // A double-click on the first league switches back; the list keeps one copy in the file.
  form.Visible = true;
  form.Form_Activate();
  EXPECT_EQ(form.RecentList.Items, (std::vector<std::string>{second, first}));
  form.RecentList.ListIndex = 1;
  form.RecentList_DblClick();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(world->program.LeagueFolder, first);
  EXPECT_EQ(RecentFileEntries(*world), (std::vector<std::string>{first, second}));
  // The main window's list, by the text it shows.
  RecentLeagueSwitch(*world, RecentEntryText(*world, second));
  EXPECT_EQ(world->program.LeagueFolder, second);
  EXPECT_TRUE(world.Prompter.Shown().empty());
}

// A switch of league, by the main window's recent list or the window's, reads the new league's
// division names, which the main window's standings show at once.
TEST(LeagueFolderChoice, ASwitchReadsTheNewLeaguesDivisionNames) {
  ShellWorld world;
  LoadSetup(*world);
  LoadDivisionNames(*world);
  const std::string first = world->program.LeagueFolder;
  const std::string second = SecondLeague(world);
  SeqWriter names;
  for (int k = 1; k <= kDivisions; ++k) names.Write({"Second " + std::to_string(k)});
  names.SaveTo(second + "DIVISION");
  const std::string firstName = world->league.DivisionNames[1];
  ASSERT_NE(firstName, "Second 1");
  LeagueFolderForm form(*world);
  form.Form_Load();
  form.Form_Activate();
  form.Dir1.SetPath(WithoutTrailingSep(second));
  form.SaveCommand_Click();
  EXPECT_EQ(world->league.DivisionNames[1], "Second 1");
  RecentLeagueSwitch(*world, RecentEntryText(*world, first));
  EXPECT_EQ(world->league.DivisionNames[1], firstName);
  RecentLeagueSwitch(*world, RecentEntryText(*world, second));
  EXPECT_EQ(world->league.DivisionNames[1], "Second 1");
  EXPECT_EQ(world->league.DivisionNames[18], "Second 18");
}

TEST(LeagueFolderChoice, MissingRecentFolderIsToldAndNothingChanges) {
  ShellWorld world;
  LoadSetup(*world);
  const std::string first = world->program.LeagueFolder;
  const std::string second = SecondLeague(world);
  LeagueFolderForm form(*world);
  form.Form_Load();
  form.Form_Activate();
  form.Dir1.SetPath(second);
  form.SaveCommand_Click();
  std::filesystem::remove_all(second);
  form.Visible = true;
  form.Form_Activate();
  form.RecentList.ListIndex = 0;
  form.RecentList_DblClick();
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, second + " is not available!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, second + " is not available!");
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(world->program.RecentLeagues[1], second);
  EXPECT_EQ(world->program.RecentLeagues[2], first);
  RecentLeagueSwitch(*world, RecentEntryText(*world, second));
  EXPECT_EQ(world.Prompter.Shown().size(), 2u);
}

// The main window's list after switches back and forth: each league once, though the list in
// memory keeps a second copy of a league switched back to. A recent league whose folder is
// deleted while the program runs stays listed after the main window reads the setup again (as
// its activation does); choosing it says it is not available and changes nothing.
TEST(LeagueFolderChoice, TheMainWindowListsEachLeagueOnceAndKeepsAGoneOneListed) {
  ShellWorld world;
  world.Start();
  World& w = *world;
  const std::string first = w.program.LeagueFolder;
  const std::string second = SecondLeague(world);
  PromoteLeagueFolder(w, second);
  SaveRecentLeagues(w);
  RecentLeagueSwitch(w, RecentEntryText(w, first));
  RecentLeagueSwitch(w, RecentEntryText(w, second));
  RecentLeagueSwitch(w, RecentEntryText(w, first));
  ASSERT_EQ(w.program.LeagueFolder, first);
  world.Form->SetNews();
  const std::vector<std::string> listed{RecentEntryText(w, first), RecentEntryText(w, second)};
  EXPECT_EQ(world.Form->RecentList.Items, listed);
  EXPECT_EQ(RecentFileEntries(w), (std::vector<std::string>{first, second}));

  std::filesystem::remove_all(second);
  LoadSetup(w);
  world.Form->SetNews();
  EXPECT_EQ(world.Form->RecentList.Items, listed);
  const auto recentBefore = w.program.RecentLeagues;
  RecentLeagueSwitch(w, RecentEntryText(w, second));
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, second + " is not available!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, second + " is not available!");
  EXPECT_EQ(w.program.LeagueFolder, first);
  for (long k = 1; k <= 50; ++k) EXPECT_EQ(w.program.RecentLeagues[k], recentBefore[k]) << k;
  world.Form->SetNews();
  EXPECT_EQ(world.Form->RecentList.Items, listed);
  EXPECT_EQ(RecentFileEntries(w), (std::vector<std::string>{first, second}));
}

// The main window's recent list: the hourglass stands over the switch and the reload, and a
// folder no longer there is told under the normal pointer, with nothing reloaded.
TEST(LeagueFolderChoice, TheMainWindowsRecentSwitchTellsAMissingFolderUnderTheNormalPointer) {
  ShellWorld world;
  world.Start();
  World& w = *world;
  const std::string first = w.program.LeagueFolder;
  const std::string second = SecondLeague(world);
  const std::string gone = SecondLeague(world, "Gone");
  for (const std::string& folder : {gone, second}) PromoteLeagueFolder(w, folder);
  PromoteLeagueFolder(w, first);
  SaveRecentLeagues(w);
  std::filesystem::remove_all(gone);
  struct PointerAtBoxes final : Prompter {
    const bool* Busy = nullptr;
    std::vector<bool> Seen;
    int Ask(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
      Seen.push_back(*Busy);
      return MsgOk;
    }
  } boxes;
  boxes.Busy = &world.Form->BusyPointer;
  w.services.Prompt = &boxes;
  world.Form->RecentList.Items.clear();

  world.Form->SwitchRecentLeague(RecentEntryText(w, gone));
  EXPECT_EQ(boxes.Seen, std::vector<bool>{false});
  EXPECT_FALSE(world.Form->BusyPointer);
  EXPECT_EQ(w.program.LeagueFolder, first);
  EXPECT_TRUE(world.Form->RecentList.Items.empty());  // no reload

  world.Form->SwitchRecentLeague(RecentEntryText(w, second));
  EXPECT_EQ(boxes.Seen.size(), 1u);
  EXPECT_FALSE(world.Form->BusyPointer);
  EXPECT_EQ(w.program.LeagueFolder, second);
  EXPECT_FALSE(world.Form->RecentList.Items.empty());  // reloaded
}

TEST(LeagueFolderChoice, PromotionDropsTheFiftiethEntry) {
  ShellWorld world;
  auto& list = world->program.RecentLeagues;
  for (long k = 1; k <= 50; ++k) list[k] = "/leagues/league-" + std::to_string(k) + "/";
  PromoteLeagueFolder(*world, "/leagues/new/");
  EXPECT_EQ(list[1], "/leagues/new/");
  EXPECT_EQ(list[2], "/leagues/league-1/");
  EXPECT_EQ(list[50], "/leagues/league-49/");
  EXPECT_EQ(world->program.LeagueFolder, "/leagues/new/");
}

TEST(LeagueFolderChoice, OpeningCheckSetsTheOpeningScreen) {
  struct Case {
    int Before;
    bool Ticked;
    int After;
  };
  const Case cases[] = {{0, true, 7}, {3, true, 7}, {7, true, 7}, {7, false, 0}, {3, false, 3}};
  for (const Case& c : cases) {
    ShellWorld world;
    LoadSetup(*world);
    world->program.BBsetup.OpeningScreen = c.Before;
    SaveSetup(*world);
    LeagueFolderForm form(*world);
    form.Form_Activate();
    EXPECT_EQ(form.OpeningChecked, c.Before == 7);
    form.OpeningChecked = c.Ticked;
    form.OpeningCheck_Click();
    EXPECT_EQ(world->program.BBsetup.OpeningScreen.Get(), c.After);
    LoadSetup(*world);  // saved when it changed
    EXPECT_EQ(world->program.BBsetup.OpeningScreen.Get(), c.After);
  }
}

TEST(LeagueFolderChoice, ClearingTheRecentListKeepsTheActiveLeague) {
  ShellWorld world;
  LoadSetup(*world);
  const std::string first = world->program.LeagueFolder;
  const std::string second = SecondLeague(world);
  LeagueFolderForm form(*world);
  form.Form_Activate();
  form.Dir1.SetPath(second);
  form.SaveCommand_Click();
  ClearRecentSeasons(*world);
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "List Cleared!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "");
  EXPECT_EQ(world->program.LeagueFolder, second);
  EXPECT_EQ(RecentFileEntries(*world), std::vector<std::string>{second});
  // The next start opens the same league, not the program folder.
  LoadSetup(*world);
  EXPECT_EQ(world->program.LeagueFolder, second);
  EXPECT_NE(world->program.LeagueFolder, WithTrailingSep(world->program.ProgramFolder));
}

}  // namespace
}  // namespace tf
