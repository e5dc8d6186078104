/*
 * Checks the steps behind a league's playoff folder one at a time: naming the folder, showing the
 * season mode, asking about unplayed games, copying the files and carrying usage into the game
 * plans. The naming checks are pure string work, and the mode and usage checks set fields in a
 * world and look at the result there. The copying checks use real temporary folders: they lay out
 * source and target, run the copy once or twice and then inspect the disk. Links, pipes and files
 * without read permission make these checks depend on a POSIX system.
 */
#include "season/PlayoffFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "fixtures/LeagueWorld.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

std::string ReadText(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return {bytes.begin(), bytes.end()};
}

TEST(PlayoffFolder, TheTwoFoldersAreNamedFromEachOther) {
  struct Case {
    const char* Regular;
    const char* Playoff;
    const char* Back;  // the regular folder found from the playoff folder
  };
  // The separator at the end is optional going in and present coming out. The root has no name to
  // extend, so it gives an empty string, which gives an empty string again on the way back.
  const Case cases[] = {
      {"/x/Season/", "/x/Season-Playoffs/", "/x/Season/"},
      {"/x/Season", "/x/Season-Playoffs/", "/x/Season/"},
      {"/x/My League 1990/", "/x/My League 1990-Playoffs/", "/x/My League 1990/"},
      {"/", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayoffFolderOf(c.Regular), c.Playoff) << c.Regular;
    EXPECT_EQ(RegularFolderOf(c.Playoff), c.Back) << c.Regular;
  }
  // The suffix is recognised in any case. A name without it, or with nothing before it, has no
  // regular folder.
  EXPECT_EQ(RegularFolderOf("/x/Season-PLAYOFFS/"), "/x/Season/");
  EXPECT_EQ(RegularFolderOf("/x/Season/"), "");
  EXPECT_EQ(RegularFolderOf("/-Playoffs/"), "");
}

TEST(PlayoffFolder, TheSeasonModeFollowsTheRules) {
  struct Case {
    int IsPlayoff, HasModule;
    const char* Label;
    const char* Toggle;
    bool CreateEnabled;
  };
  // A playoff folder can be created only from a regular season that has none yet, which is the
  // first row alone. The label and the toggle depend on the first flag only.
  const Case cases[] = {
      {0, 0, "Regular Season", "Switch To Playoffs", true},
      {0, 1, "Regular Season", "Switch To Playoffs", false},
      {1, 1, "Playoffs", "Switch To Regular Season", false},
      {1, 0, "Playoffs", "Switch To Regular Season", false},
  };
  for (const Case& c : cases) {
    auto w = MakeWorld();
    w->league.LeagueRules.IsPlayoffLeague = c.IsPlayoff;
    w->league.LeagueRules.HasPlayoffModule = c.HasModule;
    const SeasonModeView v = SeasonModeOf(*w);
    EXPECT_EQ(v.Label, c.Label);
    EXPECT_EQ(v.LabelRed, c.IsPlayoff == 1);
    EXPECT_EQ(v.ToggleCaption, c.Toggle);
    EXPECT_EQ(v.BracketButtonVisible, c.IsPlayoff == 1);
    EXPECT_EQ(v.PlayoffGameMenusEnabled, c.IsPlayoff == 1);
    EXPECT_EQ(v.RegularGameMenusEnabled, c.IsPlayoff != 1);
    EXPECT_EQ(v.CreatePlayoffFolderEnabled, c.CreateEnabled);
    // SeasonModeOf only returns the view; ShowSeasonMode puts it into the window's state.
    ShowSeasonMode(*w);
    EXPECT_EQ(w->windows.SeasonModeLabel, c.Label);
  }
}

TEST(PlayoffFolder, AnUnplayedGameAsksBeforeGoingOn) {
  struct Case {
    const char* Status;  // of game 2; game 1 is played
    int Answer;          // 0: no question
    bool GoesOn;
  };
  // Only "U" counts as unplayed. "E" goes on without a question, just as "P" does.
  const Case cases[] = {{"P", 0, true}, {"U", MsgYes, true}, {"U", MsgNo, false}, {"E", 0, true}};
  for (const Case& c : cases) {
    test::LeagueWorld w;
    ScriptedPrompter prompter;
    w->services.Prompt = &prompter;
    League& l = w->league;
    for (long g = 1; g <= 2; ++g) {
      // Game 1 is played in every case, so the check has to look past it to find game 2.
      l.Schedule[g].Status = g == 1 ? "P" : c.Status;
      l.Schedule[g].Week = 1;
      l.Schedule[g].HomeTeam = 1;
      l.Schedule[g].VisitorTeam = 2;
    }
    l.CityNames[1] = "Home";
    l.CityNames[2] = "Away";
    l.SkedGameCount = 2;
    // The schedule is saved too, so file and memory hold the same two games.
    SaveSchedule(*w);
    if (c.Answer != 0) prompter.Expect(c.Answer);
    EXPECT_EQ(ConfirmNoUnplayedGames(*w), c.GoesOn) << c.Status;
    // This must stop the test on a mismatch, because the lines below index the first message.
    ASSERT_EQ(prompter.Shown().size(), c.Answer != 0 ? 1u : 0u) << c.Status;
    if (c.Answer != 0) {
      EXPECT_EQ(prompter.Shown()[0].Text, "There are unplayed games on the schedule. Continue?");
      EXPECT_EQ(prompter.Shown()[0].Title, "There are unplayed games on the schedule. Continue?");
    }
  }
}

class FolderCopy : public ::testing::Test {
 protected:
  // The temporary folder has to be declared first: the paths below are made from it as the members
  // are initialised.
  test::TempFolder tmp;
  std::string from = tmp.Sub("Season");
  std::string to = tmp.Sub("Season-Playoffs");
  std::string outside = tmp.Sub("Outside");
  std::string error;
};

TEST_F(FolderCopy, RegularFilesAreCopiedWholeAndNothingElse) {
  ReplaceFile(from + "TEAMS", std::string(4200, 'T'));
  ReplaceFile(from + "Empty", std::string());
  ReplaceFile(from + "GAME1.HAL", "saved");
  ReplaceFile(from + "week3.Flm2", "film");
  // The target's older saved game is spelled differently from the source's. Neither spelling may
  // remain, so the copy removes such files from the target as well as skipping them in the source.
  ReplaceFile(to + "GAME1.hal", "an older copy of a saved game");
  // A name differing only in case counts as the same file. The copy must fill "teams" rather than
  // put a second file "TEAMS" beside it.
  ReplaceFile(to + "teams", "old spelling");
  ReplaceFile(outside + "secret", "not the league's");
  std::filesystem::create_symlink(outside + "secret", from + "LINKED");
  std::filesystem::create_directory(from + "WEBSITE");
  ReplaceFile(from + "WEBSITE/index.htm", "site");
  // Opening a pipe that has no writer for reading normally blocks, so a copy that did not look at
  // the file's kind first would hang here instead of failing.
  ASSERT_EQ(::mkfifo((from + "PIPE").c_str(), 0600), 0);

  ASSERT_TRUE(CopyLeagueFolderFiles(from, to, error)) << error;
  EXPECT_EQ(ReadText(to + "teams"), std::string(4200, 'T'));
  const std::vector<std::string> names = ListFolder(to);
  EXPECT_EQ(std::count(names.begin(), names.end(), "TEAMS"), 0);  // the spelling there is reused
  EXPECT_TRUE(FileExists(to + "Empty"));
  // symlink_status looks at the entry itself. A plain exists follows links and would report a
  // dangling one as absent.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(to + "GAME1.hal")));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(to + "GAME1.HAL")));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(to + "week3.Flm2")));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(to + "LINKED")));
  EXPECT_FALSE(std::filesystem::exists(to + "WEBSITE"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(to + "PIPE")));
}

TEST_F(FolderCopy, ALinkInPlaceOfTheFolderOrAFileIsNeverWrittenThrough) {
  ReplaceFile(from + "TEAMS", "teams");
  ReplaceFile(outside + "TEAMS", "outside");
  const std::string linkedFolder = tmp.Path() + "Linked-Playoffs/";
  // The link is made under the name without its separator, while the copy gets the path with it,
  // the form in which a link is easily followed unnoticed.
  std::filesystem::create_directory_symlink(outside, WithoutTrailingSep(linkedFolder));
  EXPECT_FALSE(CopyLeagueFolderFiles(from, linkedFolder, error));
  EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
  EXPECT_EQ(ReadText(outside + "TEAMS"), "outside");

  // A link standing in the playoff folder under a file's name is replaced, not followed.
  std::filesystem::create_symlink(outside + "TEAMS", to + "TEAMS");
  // After the copy the outside file still reads "outside", and the target holds a regular file
  // reading "teams".
  ASSERT_TRUE(CopyLeagueFolderFiles(from, to, error)) << error;
  EXPECT_EQ(ReadText(outside + "TEAMS"), "outside");
  EXPECT_FALSE(std::filesystem::is_symlink(to + "TEAMS"));
  EXPECT_EQ(ReadText(to + "TEAMS"), "teams");
}

TEST_F(FolderCopy, AFileThatCannotBeCopiedFailsTheCopy) {
  ReplaceFile(from + "SCORES", "scores");
  // A folder cannot be overwritten by a file, so this copy has to fail and name the file
  // concerned.
  std::filesystem::create_directory(to + "SCORES");  // in the way of the copy
  EXPECT_FALSE(CopyLeagueFolderFiles(from, to, error));
  EXPECT_NE(error.find("SCORES"), std::string::npos) << error;

  if (::geteuid() == 0) return;  // the superuser reads any file
  // The first obstacle is cleared away so that the second failure can come only from the
  // unreadable RECORDS.
  std::filesystem::remove(to + "SCORES");
  ReplaceFile(from + "RECORDS", "records");
  ::chmod((from + "RECORDS").c_str(), 0);
  EXPECT_FALSE(CopyLeagueFolderFiles(from, to, error));
  EXPECT_NE(error.find("RECORDS"), std::string::npos) << error;
}

TEST(PlayoffFolder, UsageOfTheRegularSeasonGoesIntoTheGamePlan) {
  auto w = MakeWorld();
  w->scratch.LoopSide = 1;
  Side& side = w->sides[1];
  // The plan is found by this team number, not by the side's index: side 1 writes plan 7.
  side.SideTeamNumber = 7;
  // 10 + 3 + 1 makes 14 team games. Player 1 with 12 games missed 2, player 2 with 15 is held at
  // 0, and player 3, with no regular season line, missed all 14.
  side.SideTeamHeader.Wins = 10;
  side.SideTeamHeader.Losses = 3;
  side.SideTeamHeader.Ties = 1;
  StatLine& regular = side.StatLines[2][1];
  regular.Games = 12;
  regular.RushAttempts = 310;
  regular.Receptions = 41;
  regular.PassAttempts = 512;
  regular.KickReturns = 9;
  // Carried punt returns stop at 255, so 300 becomes 255. Rush attempts (310) and pass attempts
  // (512) pass through unchanged.
  regular.PuntReturns = 300;
  regular.Punts = 70;
  regular.FieldGoalsAttempted = 33;
  side.StatLines[2][2].Games = 15;  // more games than the team: none missed
  side.StatLines[1][3].RushAttempts = 99;  // the real-life line is not carried

  CarryPlayoffUsage(*w);
  const GamePlanRecord& plan = w->league.GamePlans[7];
  EXPECT_EQ(plan.PlayoffUsageMarker, 99);
  EXPECT_EQ(plan.RegularSeasonGamesMissed[1], 2);
  EXPECT_EQ(plan.RegularSeasonGamesMissed[2], 0);
  EXPECT_EQ(plan.RegularSeasonGamesMissed[3], 14);
  EXPECT_EQ(plan.CarriedRushAttempts[1], 310);
  EXPECT_EQ(plan.CarriedReceptions[1], 41);
  EXPECT_EQ(plan.CarriedPassAttempts[1], 512);
  EXPECT_EQ(plan.RegularSeasonKickReturns[1], 9);
  EXPECT_EQ(plan.CarriedPuntReturns[1], 255);
  EXPECT_EQ(plan.CarriedPunts[1], 70);
  EXPECT_EQ(plan.CarriedFieldGoalAttempts[1], 33);
  EXPECT_EQ(plan.CarriedRushAttempts[3], 0);
}

}  // namespace
}  // namespace tf
