// The main window's two developer buttons: shown only on a developer's installation; the
// projection runs from its button and the button goes once the teams already carry 2005.

#include <gtest/gtest.h>

#include "data/TeamFiles.h"
#include "mainwindow/ShellWorld.h"

namespace tf {
namespace {

using test::ShellWorld;

TEST(DeveloperButtons, ShowAndAnswerOnlyOnADevelopersInstallation) {
  for (const bool developer : {false, true}) {
    ShellWorld world({.Teams = 2, .PlayersPerTeam = 3});
    world->program.Installation.DeveloperTools = developer;
    world.Start();
    world.Form->ResizeMainMenu();
    const MainMenuForm& form = *world.Form;
    EXPECT_EQ(form.ProjectionCommand.Visible, developer);
    EXPECT_EQ(form.CleanBestOfNamesCommand.Visible, developer);
    EXPECT_EQ(form.ProjectionCommand.Caption, "Projection Year Advancement");
    EXPECT_EQ(form.CleanBestOfNamesCommand.Caption, "Take Out Clean Best Of Names");
    // Below the standings, side by side.
    EXPECT_GE(form.ProjectionCommand.Top, form.Picture1.Bottom());
    EXPECT_GT(form.CleanBestOfNamesCommand.Left, form.ProjectionCommand.Right());

    world.Form->ProjectionCommand_Click();
    EXPECT_EQ(ReadTeamRecord(*world, 1).SeasonYear == 2005, developer);
    EXPECT_EQ(ReadTeamRecord(*world, 2).SeasonYear == 2005, developer);
    EXPECT_EQ(world->program.CurrentFolder, world->program.ProgramFolder);
    if (!developer) continue;
    EXPECT_TRUE(world.Form->ProjectionCommand.Visible);
    world.Form->ProjectionCommand_Click();
    ASSERT_FALSE(world.Prompter.Shown().empty());
    EXPECT_EQ(world.Prompter.Shown().back().Text, "These teams are already listed as 2005!");
    EXPECT_FALSE(world.Form->ProjectionCommand.Visible);
  }
}

}  // namespace
}  // namespace tf
