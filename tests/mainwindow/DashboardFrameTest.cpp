// What the main window paints around its panels: the league's title, the recent leagues, the
// season mode and the division standings with their labels' places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Rules.h"
#include "mainwindow/ShellWorld.h"
#include "support/Numbers.h"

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

}  // namespace
}  // namespace tf
