// Creating a blank league: the slots the blank teams take for several counts of divisions and
// teams, what each new team holds, the refusals and the messages, and the window's lists and
// size.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadTeam.h"
#include "mainwindow/BlankLeague.h"
#include "mainwindow/ShellWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ShellWorld;

std::string Seasons(const World& w) { return ResolveIn(w.program.DefaultDrive, "trevalon-data/football/Seasons/"); }

// A world on the fixture league, its setup loaded and team 1 loaded into side 1, so that the
// side's header holds a real team's fields when the blank teams are written.
void Prepare(ShellWorld& world) {
  LoadSetup(*world);
  world->scratch.LoopSide = 1;
  world->scratch.TeamNumber = 1;
  world->sides[1].SideTeamNumber = 1;
  LoadTeam(*world);
  CreateFolderTree(Seasons(*world));
}

TEST(BlankLeague, BlankTeamsTakeTheDivisionsSlots) {
  struct Case {
    int Divisions;
    int Teams;
    std::vector<int> Slots;  // in the order the teams are numbered
  };
  std::vector<int> eightByEight;
  for (int first : {1, 17, 33, 9, 25, 41, 49, 61})
    for (int t = 0; t < 8; ++t) eightByEight.push_back(first + t);
  const Case cases[] = {
      {2, 3, {1, 2, 3, 17, 18, 19}},
      {1, 1, {1}},
      {3, 2, {1, 2, 17, 18, 33, 34}},
      {7, 1, {1, 17, 33, 9, 25, 41, 49}},
      {8, 8, eightByEight},
      {0, 5, {}},
      {4, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Divisions) + " x " + std::to_string(c.Teams));
    ShellWorld world;
    Prepare(world);
    ASSERT_TRUE(CreateBlankLeague(*world, {"My League", 1985, c.Divisions, c.Teams}));
    const World& w = *world;
    ASSERT_EQ(w.program.LeagueFolder, WithTrailingSep(JoinPath(Seasons(w), "My League")));
    std::set<int> named;
    for (std::size_t i = 0; i < c.Slots.size(); ++i) {
      const int slot = c.Slots[i];
      named.insert(slot);
      const std::string name = "Team " + std::to_string(i + 1);
      EXPECT_EQ(ReadCityName(w, slot), name) << slot;
      const TeamRecord header = ReadTeamRecord(w, slot);
      EXPECT_EQ(header.City.Get(), name);
      EXPECT_EQ(header.Nickname.Get(), name);
      EXPECT_EQ(header.SeasonYear.Get(), 1985);
      // Started from a cleared record: nothing of the team loaded before.
      EXPECT_EQ(header.CoachName.Get(), "") << slot;
      const TeamMiscRecord misc = ReadTeamMiscRecord(w, slot);
      EXPECT_EQ(misc.HomeForeColor.Get(), kBlack);
      EXPECT_EQ(misc.HomeBackColor.Get(), kWhite);
      EXPECT_EQ(misc.RoadForeColor.Get(), kWhite);
      EXPECT_EQ(misc.RoadBackColor.Get(), kBlack);
    }
    for (int slot = 1; slot <= kMaxTeams; ++slot)
      if (!named.count(slot)) {
        EXPECT_EQ(ReadCityName(w, slot), "") << slot;
      }
    EXPECT_EQ(FileExists(InLeagueFolder(w, "FB3.1")), !c.Slots.empty());
  }
}

// A blank team's plan takes the defaults of the season chosen for it, not those of a season 0:
// the plan keeps them for good once their markers are set.
TEST(BlankLeague, BlankTeamsPlanFollowsTheChosenSeason) {
  struct Case {
    int Year;
    int MiddleGuard;
    int PuntOnEarlyDowns;
    int StartingQbsSet;
    int ComputerGm;
  };
  const Case cases[] = {
      {1935, 1, 1, 0, 1}, {1936, 1, 0, 0, 1}, {1956, 1, 0, 0, 1},
      {1957, 0, 0, 0, 1}, {2020, 0, 0, 0, 1}, {2021, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Year);
    ShellWorld world;
    Prepare(world);
    ASSERT_TRUE(CreateBlankLeague(*world, {"My League", c.Year, 1, 2}));
    for (int slot : {1, 2}) {
      const GamePlanRecord plan = ReadGamePlan(*world, slot);
      EXPECT_EQ(plan.MiddleGuardOption.Get(), c.MiddleGuard) << slot;
      EXPECT_EQ(plan.PuntOnEarlyDownsSetting.Get(), c.PuntOnEarlyDowns) << slot;
      EXPECT_EQ(plan.StartingQbsSet.Get(), c.StartingQbsSet) << slot;
      EXPECT_EQ(plan.ComputerGmFlag.Get(), c.ComputerGm) << slot;
    }
  }
}

TEST(BlankLeague, CreatedLeagueIsTheActiveLeague) {
  ShellWorld world;
  Prepare(world);
  const std::string earlier = world->program.LeagueFolder;
  ASSERT_TRUE(CreateBlankLeague(*world, {"Spring 1985", 1985, 0, 0}));
  const World& w = *world;
  const std::string folder = WithTrailingSep(JoinPath(Seasons(w), "Spring 1985"));
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "SPRING 1985 Created!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "Blank Folder Created!");
  EXPECT_EQ(w.program.LeagueFolder, folder);
  EXPECT_EQ(w.program.RecentLeagues[1], folder);
  EXPECT_EQ(w.program.RecentLeagues[2], earlier);
  EXPECT_EQ(w.program.BBsetup.LastLeagueFolder.Get(), folder);
  EXPECT_EQ(w.league.LeagueRules.LeagueName.Get(), "Spring 1985");
  // The files a new league starts with, and no team.
  EXPECT_TRUE(FileExists(InLeagueFolder(w, kRulesFileName)));
  EXPECT_TRUE(FileExists(InLeagueFolder(w, "DIVISION")));
  EXPECT_EQ(FileLengthOrZero(InLeagueFolder(w, "CITY")), 192 * 15);
  EXPECT_FALSE(FileExists(InLeagueFolder(w, "FB3.1")));
  // A new start finds it through the recent list.
  LoadSetup(*world);
  EXPECT_EQ(world->program.LeagueFolder, folder);
}

// The typed name (in the text's code page, as the window gives it) upper-cased whole: the
// message names the folder as the disk names it, the rules file keeps the name in its code page
// and the main window's title shows it.
TEST(BlankLeague, TheNameIsUpperCasedWhole) {
  struct Case {
    const char* typed;
    const char* message;  // UTF-8
    const char* stored;   // Windows-1252
    const char* title;    // UTF-8
  } cases[] = {
      {"Spring 1985", "SPRING 1985 Created!", "SPRING 1985", "  SPRING 1985  "},
      {"Blanc \xE9t\xE9 \x93\xFC\x94", "BLANC \xC3\x89T\xC3\x89 \xE2\x80\x9C\xC3\x9C\xE2\x80\x9D Created!",
       "BLANC \xC9T\xC9 \x93\xDC\x94", "  BLANC \xC3\x89T\xC3\x89 \xE2\x80\x9C\xC3\x9C\xE2\x80\x9D  "},  // été “ü”
      {"R\xE9sum\xE9\x94", "R\xC3\x89SUM\xC3\x89\xE2\x80\x9D Created!", "R\xC9SUM\xC9\x94",
       "  R\xC3\x89SUM\xC3\x89\xE2\x80\x9D  "},  // Résumé”
      {"Stra\xDF" "e \xB5 \xFF\x9C 5\x80", "STRA\xC3\x9F" "E \xC2\xB5 \xC5\xB8\xC5\x92 5\xE2\x82\xAC Created!",
       "STRA\xDF" "E \xB5 \x9F\x8C 5\x80", "  STRA\xC3\x9F" "E \xC2\xB5 \xC5\xB8\xC5\x92 5\xE2\x82\xAC  "},  // ß µ ÿœ €
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ShellWorld world;
    world.Start();
    Prepare(world);
    ASSERT_TRUE(CreateBlankLeague(*world, {c.typed, 1985, 0, 0}));
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    EXPECT_EQ(world.Prompter.Shown()[0].Text, c.message);
    world.Form->SetNews();
    EXPECT_EQ(world->league.LeagueRules.LeagueName.Get(), c.stored);
    EXPECT_EQ(world.Form->CurrentLabel.Caption, c.title);
  }
}

TEST(BlankLeague, RefusedNamesCreateNothing) {
  struct Case {
    std::string Name;
    std::string Text;  // "" : the text names the path
  };
  const Case cases[] = {
      {"", "You Must Specify A Folder Name!"},
      {"   ", "You Must Specify A Folder Name!"},
      {"..", "'..' Is Not A Valid Folder Name!"},
      {"a/b", "'a/b' Is Not A Valid Folder Name!"},
      {"../Escape", "'../Escape' Is Not A Valid Folder Name!"},
      {"c:\\x", "'c:\\x' Is Not A Valid Folder Name!"},
      {std::string("bell\x07"), std::string("'bell\x07' Is Not A Valid Folder Name!")},
      {"EXISTING", ""},
      {"a file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ShellWorld world;
    Prepare(world);
    const std::string seasons = Seasons(*world);
    CreateFolderTree(JoinPath(seasons, "Existing"));
    ReplaceFile(JoinPath(seasons, "a file"), "x");
    const std::vector<std::string> before = ListFolder(seasons);
    const std::vector<std::string> outside = ListFolder(ParentFolder(WithoutTrailingSep(seasons)));
    const std::string league = world->program.LeagueFolder;
    EXPECT_FALSE(CreateBlankLeague(*world, {c.Name, 1985, 2, 2}));
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    const std::string expected = c.Text.empty() ? "'" + JoinPath(seasons, c.Name) + "' Already Exists!" : c.Text;
    EXPECT_EQ(world.Prompter.Shown()[0].Text, expected);
    EXPECT_EQ(world.Prompter.Shown()[0].Title, "Invalid Choice!");
    EXPECT_EQ(ListFolder(seasons), before);
    EXPECT_EQ(ListFolder(ParentFolder(WithoutTrailingSep(seasons))), outside);
    EXPECT_EQ(world->program.LeagueFolder, league);
  }
}

TEST(BlankLeague, WindowListsAndSize) {
  ShellWorld world;
  LoadSetup(*world);
  BlankLeagueForm form(*world);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_EQ(form.TeamYearList.Items.size(), 131u);
  EXPECT_EQ(form.TeamYearList.Items.front(), "1920");
  EXPECT_EQ(form.TeamYearList.Items.back(), "2050");
  EXPECT_EQ(form.TeamYearList.Items[static_cast<std::size_t>(form.TeamYearList.ListIndex)], "2022");
  const std::vector<std::string> divisions = {"None",        "1 Division",  "2 Divisions", "3 Divisions", "4 Divisions",
                                              "5 Divisions", "6 Divisions", "7 Divisions", "8 Divisions"};
  EXPECT_EQ(form.CreateDivisionsList.Items, divisions);
  EXPECT_EQ(form.CreateDivisionsList.ListIndex, 0);
  EXPECT_EQ(form.CreateTeamsPerDivisionList.Items[1], "1 Team");
  EXPECT_EQ(form.CreateTeamsPerDivisionList.Items[8], "8 Teams");
  EXPECT_EQ(form.CreateTeamsPerDivisionList.ListIndex, 0);
  EXPECT_EQ(form.Label1.Caption, Seasons(*world));
  // 1920 x 1080: 0.5 x (6000 / 5400) / (16 / 9) of the screen's 28800 twips.
  EXPECT_DOUBLE_EQ(form.Width, 28800 * 0.5 * (6000.0 / 5400) / (1920.0 / 1080));
  EXPECT_DOUBLE_EQ(form.Height, form.Width * 5400 / 6000);
  EXPECT_DOUBLE_EQ(form.TeamNamesList.Width, 1320);  // design size
  // The choice the window hands the creation.
  form.BlankFolderText.Caption = "Fall";
  form.CreateDivisionsList.ListIndex = 2;
  form.CreateTeamsPerDivisionList.ListIndex = 3;
  const BlankLeagueChoice choice = form.Choice();
  EXPECT_EQ(choice.TeamYear, 2022);
  EXPECT_EQ(choice.Divisions, 2);
  EXPECT_EQ(choice.TeamsPerDivision, 3);
  form.Command2_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(ReadCityName(*world, 19), "Team 6");
}

}  // namespace
}  // namespace tf
