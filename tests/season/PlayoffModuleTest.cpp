/*
 * Runs the creation of a playoff folder and the switching between the two season folders on a
 * small league of four teams kept on disk. The fixture leaves a finished regular season behind,
 * and each test then creates the module directly or through the season label. Results are checked
 * in three places that must agree: the files of both folders, the rules in memory and the folder
 * the world has open. Questions are answered from a script, so each expected answer has to be
 * queued before the command that asks for it. Failures are provoked by putting a folder where a
 * file has to go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "season/PlayoffFolder.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Reads the rules from the folder's file instead of the world's memory, so a test sees what was
// really saved, also for the folder that is not open.
LeagueRulesRecord RulesIn(const std::string& folder) {
  LeagueRulesRecord rules{};
  const RecordFile file(folder + "FbRules", kRulesRecordLength, RecordFile::Mode::Read);
  file.Read(1, rules);
  return rules;
}

// Counts a link as present even when its target is missing.
bool Exists(const std::string& path) {
  return std::filesystem::exists(std::filesystem::symlink_status(path));
}

class PlayoffModule : public ::testing::Test {
 protected:
  PlayoffModule() {
    // The prompter is in place before anything is loaded, so any message goes to the script.
    w->services.Prompt = &prompter;
    LoadSetup(*w);
    LoadRules(*w);
    LoadLeague(*w);
    // The regular season is over: team 1 went 3-1, a saved game and a film lie in the folder.
    TeamRecord header = ReadTeamRecord(*w, 1);
    header.Wins = 3;
    header.Losses = 1;
    // The header is written before the side is loaded, so the side is read from files that already
    // hold the 3-1 record.
    WriteTeamRecord(*w, 1, header);
    // Its quarterback played two of the four games and ran 30 times.
    LoadSide(1);
    w->sides[1].StatLines[2][1].Games = 2;
    w->sides[1].StatLines[2][1].RushAttempts = 30;
    SaveTeam(*w);
    // The scores need some content: creation must empty them in the playoff folder and leave these
    // 80 bytes in the regular one.
    ReplaceFile(regular + "SCORES", std::string(80, 'x'));
    ReplaceFile(regular + "GAME1.HAL", "saved");
    ReplaceFile(regular + "game2.flm", "film");
    // The files were changed after the first load, so the league is read again to bring memory
    // into line with them.
    LoadLeague(*w);
  }

  // Loads a team into side 1, whichever team it is, so a second call replaces the first team. The
  // team is read from the folder open at the time, which after a creation is the playoff folder.
  void LoadSide(int team) {
    w->scratch.TeamNumber = team;
    w->scratch.LoopSide = 1;
    w->sides[1].SideTeamNumber = team;
    LoadTeam(*w);
  }

  // The order of these members matters: the world is made from the league fixture, and the two
  // paths are built from its folder.
  test::LeagueFixture league{{.Teams = 4, .PlayersPerTeam = 30}};
  std::unique_ptr<World> w = league.MakeWorld();
  ScriptedPrompter prompter;
  std::string regular = league.LeagueFolder();
  // This is only the path. The folder does not exist until creation, or a test that puts something
  // in the way, makes it.
  std::string playoffs = WithoutTrailingSep(regular) + "-Playoffs/";
};

TEST_F(PlayoffModule, CreatingBuildsTheFolderAndMarksTheRegularOneLast) {
  ASSERT_TRUE(CreatePlayoffModule(*w)) << (prompter.Shown().empty() ? "" : prompter.Shown()[0].Text);
  EXPECT_EQ(w->program.LeagueFolder, playoffs);
  EXPECT_EQ(w->scratch.PlayoffCreationMode, 0);

  const LeagueRulesRecord made = RulesIn(playoffs);
  EXPECT_EQ(made.IsPlayoffLeague, 1);
  EXPECT_EQ(made.HasPlayoffModule, 1);
  // The playoff folder records where it came from. The way back to the regular season uses this
  // entry, as the test of the way back shows.
  EXPECT_EQ(Trim(made.RegularSeasonFolder.Get()), regular);
  EXPECT_EQ(RulesIn(regular).HasPlayoffModule, 1);
  EXPECT_EQ(RulesIn(regular).IsPlayoffLeague, 0);

  EXPECT_EQ(FileLengthOrZero(playoffs + "SKED"), 0u);
  EXPECT_EQ(FileLengthOrZero(playoffs + "SCORES"), 0u);
  EXPECT_EQ(FileLengthOrZero(regular + "SCORES"), 80u);
  EXPECT_FALSE(Exists(playoffs + "GAME1.HAL"));
  EXPECT_FALSE(Exists(playoffs + "game2.flm"));
  EXPECT_TRUE(Exists(regular + "GAME1.HAL"));
  // The playoffs start from cleared statistics; the regular season keeps its own.
  EXPECT_EQ(ReadTeamRecord(*w, 1).Wins, 0);
  // The new world opens the regular folder, so this compares the two folders: clearing the
  // statistics must leave the team's name alone.
  EXPECT_EQ(ReadTeamRecord(*w, 1).City.Get(), ReadTeamRecord(*league.MakeWorld(), 1).City.Get());
  LoadSide(1);
  EXPECT_EQ(w->sides[1].StatLines[2][1].RushAttempts, 0);
  const GamePlanRecord plan = ReadGamePlan(*w, 1);
  // The player's 30 rushes survive in the game plan although his statistics line is now 0. The
  // team played 3 + 1 = 4 games and he played 2, which leaves 2 missed.
  EXPECT_EQ(plan.CarriedRushAttempts[1], 30);
  EXPECT_EQ(plan.RegularSeasonGamesMissed[1], 2);

  // The brackets with the frozen standings are the regular folder's, byte for byte.
  EXPECT_EQ(ReadWholeFile(playoffs + "PLAYOFFS"), ReadWholeFile(regular + "PLAYOFFS"));
  LoadPlayoffs(*w);
  const PlayoffBracketRecord& br = w->league.PlayoffBrackets[w->league.PlayoffBracketIndex];
  // The bracket keeps the 3-1 record although the team's own record is now 0 wins, so the
  // standings have to be frozen before the statistics are cleared.
  EXPECT_EQ(br.BracketWon[1], 3);
  EXPECT_EQ(br.BracketLost[1], 1);
  EXPECT_EQ(br.BracketSeed(1, 1), w->standings.DivisionWinnerSeeds[1][1]);
  // Without this check, two seeds of 0 would satisfy the comparison above.
  EXPECT_NE(br.BracketSeed(1, 1), 0);
  EXPECT_EQ(ReadGamePlan(*w, 1).PlayoffUsageMarker, 99);
  // The usage is marked in the regular folder's plans too, and for team 2, whose statistics the
  // fixture does not change.
  auto regularWorld = league.MakeWorld();
  EXPECT_EQ(ReadGamePlan(*regularWorld, 2).PlayoffUsageMarker, 99);
  EXPECT_EQ(w->windows.SeasonModeLabel, "Playoffs");
}

TEST_F(PlayoffModule, AFailedCreationIsToldLeavesTheRegularFolderUnmarkedAndCanBeRetried) {
  std::filesystem::create_directories(playoffs + "TEAMS");  // in the way of the copy
  EXPECT_FALSE(CreatePlayoffModule(*w));
  ASSERT_EQ(prompter.Shown().size(), 1u);
  EXPECT_NE(prompter.Shown()[0].Text.find("TEAMS"), std::string::npos) << prompter.Shown()[0].Text;
  // After a failure the regular folder is open, and the mark is missing both on disk and in
  // memory. A mark left in memory alone could reach the file with the next save of the rules.
  EXPECT_EQ(w->program.LeagueFolder, regular);
  EXPECT_EQ(RulesIn(regular).HasPlayoffModule, 0);
  EXPECT_EQ(w->league.LeagueRules.HasPlayoffModule, 0);

  // Only the obstacle is removed. The playoff folder stays behind, so the second attempt has to
  // accept a folder that already exists.
  std::filesystem::remove(playoffs + "TEAMS");
  EXPECT_TRUE(CreatePlayoffModule(*w));
  EXPECT_EQ(RulesIn(regular).HasPlayoffModule, 1);

}

TEST_F(PlayoffModule, AFailedStatisticsResetMarksNothingAndCanBeRetried) {
  // The injury history cannot be emptied: a folder stands in its place.
  std::filesystem::create_directories(playoffs + "FBInjuryHistory.txt");
  EXPECT_FALSE(CreatePlayoffModule(*w));
  EXPECT_EQ(prompter.Shown().size(), 1u);
  // Here too the world must end up in the regular folder, ready for the retry below.
  EXPECT_EQ(w->program.LeagueFolder, regular);
  EXPECT_EQ(RulesIn(regular).HasPlayoffModule, 0);
  EXPECT_EQ(w->league.LeagueRules.HasPlayoffModule, 0);

  std::filesystem::remove(playoffs + "FBInjuryHistory.txt");
  EXPECT_TRUE(CreatePlayoffModule(*w));
  EXPECT_EQ(RulesIn(regular).HasPlayoffModule, 1);
}

TEST_F(PlayoffModule, TheSeasonLabelSwitchesBetweenTheTwoFolders) {
  // Unplayed games: answering No stays in the regular season.
  prompter.Expect(MsgNo);
  SeasonModeLabel_Click(*w);
  EXPECT_EQ(w->program.LeagueFolder, regular);
  EXPECT_EQ(prompter.Shown().back().Text, "There are unplayed games on the schedule. Continue?");

  // Yes, then Yes to creating the folder.
  prompter.Expect(MsgYes);
  // The answers are used in the order queued: the first is for the unplayed games, the second for
  // creating the folder.
  prompter.Expect(MsgYes);
  SeasonModeLabel_Click(*w);
  EXPECT_EQ(prompter.Shown().back().Text, "A playoff module does not exist for this league. Create it now?");
  EXPECT_EQ(w->program.LeagueFolder, playoffs);

  // No answer is queued, because leaving the playoffs asks nothing.
  SeasonModeLabel_Click(*w);  // back, without a question
  EXPECT_EQ(w->program.LeagueFolder, regular);
  EXPECT_EQ(w->league.LeagueRules.IsPlayoffLeague, 0);
  EXPECT_EQ(w->windows.SeasonModeLabel, "Regular Season");

  prompter.Expect(MsgYes);  // the unplayed games again; the folder exists now
  SeasonModeLabel_Click(*w);
  EXPECT_EQ(w->program.LeagueFolder, playoffs);
  EXPECT_EQ(w->league.LeagueRules.IsPlayoffLeague, 1);
}

// The rules' record of the regular folder comes with a received league and may name any
// folder; the way back opens only the league folder the playoff folder was made from.
TEST_F(PlayoffModule, TheWayBackOpensOnlyTheRegularLeagueFolderAndMakesNothing) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(CreatePlayoffModule(*w));
  const std::string outside = league.Root() + "outside/";
  fs::create_directory(outside);
  const std::string moved = league.Root() + "moved/";
  const std::string received = league.Root() + "Received/";
  // The two functions are plain pointers, which a lambda can become only if it captures nothing.
  // That is why they are handed all the paths.
  struct Case {
    const char* Name;
    const char* RegularSeasonFolder;  // put in the playoff folder's rules; "@" is the outside folder
    void (*Arrange)(const std::string& regular, const std::string& moved, const std::string& received);
    void (*Restore)(const std::string& regular, const std::string& moved, const std::string& received);
  };
  const auto moveAway = [](const std::string& r, const std::string& m, const std::string&) { fs::rename(r, m); };
  const auto moveBack = [](const std::string& r, const std::string& m, const std::string&) { fs::rename(m, r); };
  const std::vector<Case> cases = {
      {"regular folder gone, the rules name a folder elsewhere", "@", moveAway, moveBack},
      {"regular folder gone, the rules name a relative folder", "Escape", moveAway, moveBack},
      {"an empty folder in the regular folder's place", "@",
       [](const std::string& r, const std::string& m, const std::string&) {
         // The regular folder's path exists in this case but holds no league, so checking that the
         // folder exists is not enough to open it.
         fs::rename(r, m);
         fs::create_directory(r);
       },
       [](const std::string& r, const std::string& m, const std::string&) {
         fs::remove(r);
         fs::rename(m, r);
       }},
      {"a playoff folder received under another name", "", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A missing Arrange marks the last case. There the regular folder is intact and correctly
    // named in the rules, but the open folder is called "Received" and no longer pairs with it by
    // name, so the switch must be refused.
    const bool renamed = c.Arrange == nullptr;
    if (renamed) {
      fs::rename(playoffs, received);
      w->program.LeagueFolder = received;
    } else {
      c.Arrange(regular, moved, received);
    }
    // The outside path is known only at run time, so the table holds "@" in its place.
    const std::string named = std::string(c.RegularSeasonFolder) == "@" ? outside : c.RegularSeasonFolder;
    w->league.LeagueRules.RegularSeasonFolder = renamed ? regular : named;
    // The changed entry is saved as well, so the rules on disk and in memory name the same folder.
    SaveRules(*w);
    const std::string here = w->program.LeagueFolder;
    // The listings are taken before the click, to show afterwards that a refused switch creates
    // nothing, neither in the program folder nor at the regular folder's path.
    const auto programBefore = ListFolder(league.ProgramFolder());
    const auto emptyRegular = renamed ? std::vector<std::string>{} : ListFolder(regular);

    SeasonModeLabel_Click(*w);
    ASSERT_FALSE(prompter.Shown().empty());
    EXPECT_EQ(prompter.Shown().back().Text, "The regular season folder is not available!");
    EXPECT_EQ(prompter.Shown().back().Title, "The regular season folder is not available!");
    EXPECT_EQ(w->program.LeagueFolder, here);
    EXPECT_EQ(w->league.LeagueRules.IsPlayoffLeague, 1);
    EXPECT_TRUE(ListFolder(outside).empty());
    EXPECT_EQ(ListFolder(league.ProgramFolder()), programBefore);
    if (!renamed) {
      EXPECT_EQ(ListFolder(regular), emptyRegular);
    }

    if (renamed) {
      // Each case has to put the folders back, since the next one and the final switch start from
      // the original pair.
      fs::rename(received, playoffs);
      w->program.LeagueFolder = playoffs;
    } else {
      c.Restore(regular, moved, received);
    }
  }
  // The last case left the true regular folder in the rules, and the playoff folder has its own
  // name again, so both conditions for the switch now hold.
  SeasonModeLabel_Click(*w);  // the regular league folder itself is opened
  EXPECT_EQ(w->program.LeagueFolder, regular);
  EXPECT_EQ(w->league.LeagueRules.IsPlayoffLeague, 0);
}

TEST_F(PlayoffModule, ThePlayoffCommandsNeedAPlayoffFolder) {
  struct Case {
    bool (*Command)(World&);
    const char* Refusal;  // in the regular folder
  };
  const Case cases[] = {
      {&ScheduledPlayoffGamesChartMenu_Click, "The current season folder is not a playoff folder!"},
      {&ScheduledPlayoffGamesMenu_Click, "The current season folder is not a playoff folder!"},
      {&UnscheduledPlayoffGamesMenu_Click, "The current season folder is not a playoff folder!"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.Command(*w));
    EXPECT_EQ(prompter.Shown().back().Text, c.Refusal);
  }
  // The menu asks before it creates, and No leaves the regular folder open. The direct call that
  // follows needs no answer.
  prompter.Expect(MsgNo);
  CreatePlayoffFolderMenu_Click(*w);
  ASSERT_TRUE(CreatePlayoffModule(*w));
  // The label still reads "Regular Season" although the folder is the playoffs'.
  w->windows.SeasonModeLabel = "Regular Season";
  // The rules already say playoffs, so this refusal comes from the window's label, which the
  // command checks too.
  EXPECT_FALSE(UnscheduledPlayoffGamesMenu_Click(*w));
  EXPECT_EQ(prompter.Shown().back().Text, "You must switch to Playoff Mode before starting the playoffs!");
  // Sets the label from the rules again, after which the same command goes through.
  ShowSeasonMode(*w);
  EXPECT_TRUE(UnscheduledPlayoffGamesMenu_Click(*w));
  // Each command sets the kind of game it starts: "L" for unscheduled games and "E" from the
  // chart, which replaces the earlier value.
  EXPECT_EQ(w->game.GameKind, "L");
  EXPECT_EQ(w->game.PlayoffGame, "Y");
  EXPECT_TRUE(ScheduledPlayoffGamesChartMenu_Click(*w));
  EXPECT_EQ(w->game.GameKind, "E");

  // In a playoff folder the menu refuses outright, so no answer is queued for it.
  CreatePlayoffFolderMenu_Click(*w);
  EXPECT_EQ(prompter.Shown().back().Text, "This is a playoff module!");
}

}  // namespace
}  // namespace tf
