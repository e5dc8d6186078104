// What the main window paints around its panels: the league's title, the recent leagues, the
// season mode and the division standings with their labels' places.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "leaguetools/LeagueSwitch.h"
#include "mainwindow/ShellWorld.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ShellWorld;

std::vector<std::string> Row(const MainMenuForm& f, int first) {
  std::vector<std::string> row;
  for (int i = first; i < first + 6; ++i) row.push_back(f.Slab[i].Caption);
  return row;
}

TEST(DashboardFrame, TitleRecentLeaguesAndSeasonMode) {
  ShellWorld world;
  world.Start();
  world.Form->SetNews();
  const MainMenuForm& f = *world.Form;
  EXPECT_EQ(f.CurrentLabel.Caption, "  " + Trim(world->league.LeagueRules.LeagueName.Get()) + "  ");
  EXPECT_TRUE(f.CurrentLabel.Visible);
  EXPECT_NEAR(f.CurrentLabel.Left + f.CurrentLabel.Width / 2, f.ScaleWidth / 2, 1e-9);
  ASSERT_EQ(f.RecentList.Items.size(), 1u);
  EXPECT_EQ(f.RecentList.Text, f.RecentList.Items[0]);
  EXPECT_EQ(f.RecentList.Items[0], "~/...FixtureLeague/");
  EXPECT_EQ(f.SeasonModeLabel.Caption, "Regular Season");
  EXPECT_EQ(world.Form->FindMenu("PlayoffRegularSeasonToggleMenu")->Caption, "Switch To Playoffs");
  EXPECT_FALSE(f.SplashPicture.Visible);
  EXPECT_EQ(f.Caption, kMainWindowCaption);
  EXPECT_EQ(world->windows.OpeningScreenShown, 1);
}

// A league named after its folder (a name of fewer than five letters, as a new draft league's):
// the folder's name goes into the rules file in its code page, or as the disk names it where the
// code page cannot hold it, and is upper-cased whole at the next load; a name kept as the disk
// names the folder is read back into the code page there.
TEST(DashboardFrame, ALeagueNamedAfterItsFolder) {
  struct Case {
    const char* folder;  // UTF-8
    const char* stored;  // the name in the rules file before
    const char* first;   // the title at the first showing
    const char* named;   // the name in the rules file after the next load
    const char* title;   // the title then
  } cases[] = {
      {"Premi\xC3\xA8re", "", " Premi\xC3\xA8re ", "PREMI\xC8RE", "  PREMI\xC3\x88RE  "},
      {"Premi\xC3\xA8re", "Premi\xC3\xA8re", "  PREMI\xC3\x88RE  ", "PREMI\xC8RE", "  PREMI\xC3\x88RE  "},
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "", " \xC5\x81\xC3\xB3" "d\xC5\xBA ", "\xC5\x81\xC3\x93" "D\xC5\xB9",
       "  \xC5\x81\xC3\x93" "D\xC5\xB9  "},  // Łódź, letters the code page lacks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + std::string(" ") + c.stored);
    const std::string stored = c.stored;
    ShellWorld world({.LeagueFolderName = c.folder, .SetRules = [stored](LeagueRulesRecord& r) { r.LeagueName.Set(stored); }});
    world.Start();
    world.Form->SetNews();
    EXPECT_EQ(world.Form->CurrentLabel.Caption, c.first);
    world.Form->SetNews();
    EXPECT_EQ(world->league.LeagueRules.LeagueName.Get(), c.named);
    EXPECT_EQ(world.Form->CurrentLabel.Caption, c.title);
  }
}

// One division of four teams: a header of six labels and a line of six for each team, each
// label starting seven twips inside the one before it.
TEST(DashboardFrame, DivisionStandings) {
  ShellWorld world;
  world.Start();
  world.Form->SetNews();
  const MainMenuForm& f = *world.Form;
  ASSERT_EQ(f.SlabCount, 30);
  const std::vector<std::string> header = Row(f, 1);
  EXPECT_EQ(header[0], "          " + world->league.DivisionNames[1]);
  EXPECT_EQ(std::vector<std::string>(header.begin() + 1, header.end()),
            (std::vector<std::string>{"  W ", "  L ", "  T ", "  Pts ", "  Opp  "}));
  const double W1 = f.Picture1.Width;
  EXPECT_DOUBLE_EQ(f.Slab[1].Left, 0.015 * W1);
  EXPECT_DOUBLE_EQ(f.Slab[1].Top, 0.017 * W1);
  EXPECT_DOUBLE_EQ(f.Slab[1].Width, std::floor(0.24 * W1));
  EXPECT_DOUBLE_EQ(f.Slab[2].Left, f.Slab[1].Left + f.Slab[1].Width - 7);
  EXPECT_EQ(f.Slab[1].BackColor, kBlack);
  EXPECT_EQ(f.Slab[1].ForeColor, kWhite);
  // The first team line sits a tenth of a line lower than the next line's step.
  const double line = f.Slab[1].Height;
  EXPECT_DOUBLE_EQ(f.Slab[7].Top, f.Slab[1].Top + line - 7 + line / 10);
  EXPECT_DOUBLE_EQ(f.Slab[13].Top, f.Slab[7].Top + line - 7);
  // No game played yet: the teams' real-life records stand in.
  for (int team = 0; team < 4; ++team) {
    const int first = 7 + team * 6;
    EXPECT_EQ(f.SlabKind[first], 1);
    const int slot = static_cast<int>(f.SlabNumber[first]);
    std::string city = world.League().Team(slot).Header.City.GetRightTrimmed();
    city.resize(15, ' ');
    EXPECT_EQ(f.Slab[first].Caption, "          " + city);
    EXPECT_EQ(f.Slab[first + 1].Caption, std::to_string(world->league.TeamMisc[slot].RealWins.Get()) + " ");
    EXPECT_EQ(f.Slab[first + 1].Alignment, TextAlign::Right);
  }
  EXPECT_TRUE(f.StandingsBorder[1].Visible);
  EXPECT_FALSE(f.StandingsScroll.Visible);
}

TEST(DashboardFrame, ASecondDivisionTakesTheRightColumn) {
  ShellWorld world(test::LeagueOptions{.Teams = 16});
  world.Start();
  world.Form->SetNews();
  const MainMenuForm& f = *world.Form;
  // Division 1 (slots 1..8) then division 4 (slots 9..16): header + 8 lines each.
  ASSERT_EQ(f.SlabCount, 2 * 9 * 6);
  EXPECT_DOUBLE_EQ(f.Slab[55].Left, 0.51 * f.Picture1.Width);
  EXPECT_DOUBLE_EQ(f.Slab[55].Top, 0.017 * f.Picture1.Width);
  EXPECT_EQ(f.Slab[55].Caption, "          " + world->league.DivisionNames[4]);
}

// In the playoffs the standings panel shows the playoff results alone: the regular season's
// recent and upcoming games, painted before the switch, go.
TEST(DashboardFrame, ThePlayoffsShowNoGamesLists) {
  ShellWorld world;
  world.Start();
  world.Form->SetNews();
  const MainMenuForm& f = *world.Form;
  ASSERT_TRUE(f.RecentGamesGrid.Visible);
  ASSERT_TRUE(f.UpcomingGamesGrid.Visible);
  world->league.LeagueRules.IsPlayoffLeague = 1;
  SaveRules(*world);
  world.Form->SetNews();
  EXPECT_EQ(f.SeasonModeLabel.Caption, "Playoffs");
  EXPECT_EQ(Trim(f.Slab[1].Caption), "Playoffs");
  EXPECT_FALSE(f.RecentGamesGrid.Visible);
  EXPECT_FALSE(f.UpcomingGamesGrid.Visible);
}

// ---- The opening-season list ---------------------------------------------------------------

// The seasons folder the list is filled from: the one on the current folder's drive.
std::string OpeningSeasons(const ShellWorld& world) {
  return SeasonsFolderOn(DriveOf(*world, world->program.CurrentFolder));
}

// The leagues of the seasons folder in name order, without the installer's hidden work folders
// and without files; the text names the active league only when it is one of them.
TEST(OpeningSeasonList, ListsTheInstalledLeagues) {
  struct Case {
    const char* Name;
    bool Inside;         // under the seasons folder, else under the program folder
    const char* League;  // nullptr: the fixture's own folder
    const char* Text;
  };
  const Case cases[] = {
      {"a league of the seasons folder", true, "Rams 1999/", "Rams 1999/"},
      {"a league elsewhere", false, nullptr, ""},
      {"a league elsewhere on a path longer than the seasons folder's", false,
       "Leagues Kept Outside The Data Tree/Rams 1999 As Played By Hand/", ""},
  };
  for (const Case& c : cases) {
    ShellWorld world;
    world.Start();
    const std::string seasons = OpeningSeasons(world);
    for (const char* folder : {"Rams 1999", "Bears 1985", ".tf-install-0a1b2c3d"})
      ASSERT_TRUE(CreateFolderTree(seasons + folder));
    ReplaceFile(seasons + "FB1985.zip", std::string_view("an archive, not a league"));
    if (c.League) world->program.LeagueFolder = (c.Inside ? seasons : world->program.ProgramFolder) + c.League;
    world.Form->SetOpeningSeasonList();
    const MainMenuForm& f = *world.Form;
    EXPECT_EQ(f.OpeningSeasonList.Items, (std::vector<std::string>{"Bears 1985", "Rams 1999"})) << c.Name;
    EXPECT_EQ(f.SeasonFolderNames[1], "Bears 1985") << c.Name;
    EXPECT_EQ(f.SeasonFolderNames[2], "Rams 1999") << c.Name;
    EXPECT_EQ(f.SeasonFolderNames[3], "") << c.Name;
    EXPECT_EQ(f.OpeningSeasonList.Text, c.Text) << c.Name;
    EXPECT_TRUE(world.Prompter.Shown().empty()) << c.Name;
  }
}

// The reload fills the list before it paints.
TEST(OpeningSeasonList, TheReloadFillsIt) {
  ShellWorld world;
  world.Start();
  ASSERT_TRUE(CreateFolderTree(OpeningSeasons(world) + "Lions 1962"));
  world.Form->SetNews();
  EXPECT_EQ(world.Form->OpeningSeasonList.Items, std::vector<std::string>{"Lions 1962"});
}

// More names than the names table holds: the list shows every one, the table keeps the first
// 998.
TEST(OpeningSeasonList, KeepsTheFirstNineHundredNinetyEightNames) {
  ShellWorld world;
  world.Start();
  const std::string seasons = OpeningSeasons(world);
  for (int n = 1; n <= 1000; ++n) ASSERT_TRUE(CreateFolderTree(seasons + fmt::format("S{:04}", n)));
  world.Form->SetOpeningSeasonList();
  const MainMenuForm& f = *world.Form;
  ASSERT_EQ(f.OpeningSeasonList.Items.size(), 1000u);
  EXPECT_EQ(f.OpeningSeasonList.Items[999], "S1000");
  EXPECT_EQ(f.SeasonFolderNames[997], "S0997");
  EXPECT_EQ(f.SeasonFolderNames[998], "S0998");
}

// A missing seasons folder lists nothing; one that cannot be read writes the setup record, reads
// it back (the active league from the recent list again) and reloads the window, once.
TEST(OpeningSeasonList, AnUnreadableSeasonsFolderReloadsTheSetupOnce) {
  struct Case {
    const char* Name;
    bool FileInItsPlace;
  };
  for (const Case& c : {Case{"missing", false}, Case{"a file in its place", true}}) {
    ShellWorld world;
    world.Start();
    World& w = *world;
    const std::string seasons = OpeningSeasons(world);
    std::filesystem::remove_all(WithoutTrailingSep(seasons));
    ASSERT_FALSE(FolderExists(seasons));
    if (c.FileInItsPlace) ReplaceFile(WithoutTrailingSep(seasons), std::string_view("not a folder"));
    const std::string league = w.program.LeagueFolder;
    ASSERT_EQ(w.program.RecentLeagues[1], league);
    w.program.LeagueFolder = w.program.ProgramFolder + "Elsewhere/";
    w.program.BBsetup.OpeningFontSize = 23;  // in memory only, until the setup is written
    w.windows.NewsNeedsRefresh = "Y";
    world.Form->SetOpeningSeasonList();
    EXPECT_TRUE(world.Form->OpeningSeasonList.Items.empty()) << c.Name;
    if (c.FileInItsPlace) {
      EXPECT_EQ(w.program.LeagueFolder, league) << c.Name;
      EXPECT_EQ(w.windows.NewsNeedsRefresh, "N") << c.Name;  // the reload ran to its end
      w.program.BBsetup.OpeningFontSize = 0;
      LoadSetup(w);
      EXPECT_EQ(w.program.BBsetup.OpeningFontSize, 23) << c.Name;
    } else {
      EXPECT_EQ(w.program.LeagueFolder, w.program.ProgramFolder + "Elsewhere/") << c.Name;
      EXPECT_EQ(w.windows.NewsNeedsRefresh, "Y") << c.Name;
    }
  }
}

// A season chosen in the list becomes the active league: first in the recent list, the setup's
// last league, its teams read; nothing changes while a game is on.
TEST(OpeningSeasonList, AChosenSeasonBecomesTheActiveLeague) {
  for (const bool gameOn : {false, true}) {
    SCOPED_TRACE(gameOn ? "during a game" : "no game");
    ShellWorld world;
    world.Start();
    World& w = *world;
    const std::string seasons = OpeningSeasons(world);
    const std::string before = w.program.LeagueFolder;
    ASSERT_TRUE(CreateFolderTree(seasons + "Bears 1985"));
    std::filesystem::copy(WithoutTrailingSep(before), seasons + "Rams 1999", std::filesystem::copy_options::recursive);
    WriteCityName(w, 1, "Ramsgate");  // the old league's, not the copy's
    world.Form->SetOpeningSeasonList();
    ASSERT_EQ(world.Form->OpeningSeasonList.Items, (std::vector<std::string>{"Bears 1985", "Rams 1999"}));
    world.Form->OpeningSeasonList.ListIndex = 1;
    w.game.GameInProgress = gameOn ? "Y" : "N";
    world.Form->OpeningSeasonList_Click();
    const std::string chosen = gameOn ? before : seasons + "Rams 1999/";
    EXPECT_EQ(w.program.LeagueFolder, chosen);
    EXPECT_EQ(w.program.RecentLeagues[1], chosen);
    EXPECT_TRUE(world.Form->OpeningSeasonList.Enabled);
    if (gameOn) continue;
    EXPECT_EQ(w.program.RecentLeagues[2], before);
    EXPECT_EQ(w.program.BBsetup.LastLeagueFolder.GetRightTrimmed(), chosen);
    EXPECT_EQ(w.league.CityNames[1], world.League().Team(1).CityName);
    EXPECT_EQ(w.windows.NewsNeedsRefresh, "N");  // the reload ran to its end
    EXPECT_EQ(world.Form->RecentList.Text, "~/...Rams 1999/");
  }
}

}  // namespace
}  // namespace tf
