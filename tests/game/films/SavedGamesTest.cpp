/*
 * Checks the window that lists saved games, where a game can be chosen, deleted singly or cleared
 * with the rest. The fixture puts real files into a league folder, then loads and activates the
 * form, which fills one list with the ".HAL" files and another with their ".HA2" companions. A
 * choice leaves the window as a file name in the world's completion record, and an empty name
 * there means that nothing was chosen. Deletions are checked on the disk as well as in the list.
 */
#include "game/gamescreen/films/SavedGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/LeagueWorld.h"
#include "model/World.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// The files have to exist before the form is activated, as the lists are expected to be full right
// afterwards. One extension is in small letters to show that case does not matter, and "TEAMS" is
// a league file that must stay out of both lists.
struct SavedGamesFixture : ::testing::Test {
  test::LeagueWorld w;
  ResumeChoicesForm form{*w};
  void SetUp() override {
    fs::create_directories(w->program.LeagueFolder);
    for (const char* name : {"Week 1 Metro at Harbor Current.HAL", "Week 1 Metro at Harbor Current.HA2",
                             "Week 2 Bay at Metro 2-1500.hal", "Week 2 Bay at Metro 2-1500.HA2", "TEAMS"})
      std::ofstream(w->program.LeagueFolder + name) << "x";
    form.Form_Load();
    form.Form_Activate();
  }
  bool Exists(const std::string& name) const { return fs::exists(w->program.LeagueFolder + name); }
  ScriptedPrompter& Prompt() { return w->services.HeadlessPrompter; }
};

TEST_F(SavedGamesFixture, ListsTheSavedGamesAndTheirCompanions) {
  EXPECT_EQ(form.Caption, "Available Games");
  EXPECT_EQ(form.Label1.Caption, "Available Games:");
  EXPECT_EQ(form.ClearCommand.Caption, "Clear All Saved Games");
  EXPECT_EQ(form.File1.Items,
            (std::vector<std::string>{"Week 1 Metro at Harbor Current.HAL", "Week 2 Bay at Metro 2-1500.hal"}));
  EXPECT_EQ(form.File2.Items,
            (std::vector<std::string>{"Week 1 Metro at Harbor Current.HA2", "Week 2 Bay at Metro 2-1500.HA2"}));
}

TEST_F(SavedGamesFixture, DoubleClickChoosesTheGame) {
  // Emptied first so that the check after the double click without a selection has a known value
  // to compare with.
  w->completion.BoxFileName.clear();
  form.File1_DblClick();  // nothing selected: nothing chosen
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(w->completion.BoxFileName, "");
  // List positions count from 0, so 1 is the second game, "Week 2".
  form.File1.ListIndex = 1;
  form.File1_DblClick();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w->completion.BoxFileName, "Week 2 Bay at Metro 2-1500.hal");
}

// Does without the fixture, whose files would fill the lists.
TEST(SavedGames, EmptyFolderAndCancelChooseNothing) {
  test::LeagueWorld w;
  fs::create_directories(w->program.LeagueFolder);
  ResumeChoicesForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_TRUE(form.File1.Items.empty());
  EXPECT_TRUE(form.File2.Items.empty());
  form.CancelCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w->completion.BoxFileName, "");
}

// The right button asks about the selected game; Yes deletes the ".HAL" alone and keeps the
// window open; No, another button or no selection deletes nothing.
TEST_F(SavedGamesFixture, RightButtonDeletesOneSavedGame) {
  struct Case {
    const char* What;
    int Selected;
    int Button;
    int Answer;  // 0: no question expected
    bool Deleted;
  };
  // The deleting row has to stay last: the rows share one folder and one list, and the others
  // expect the first game to be still there.
  const Case cases[] = {
      {"no selection", -1, 2, 0, false},
      {"left button", 0, 1, 0, false},
      {"answered No", 0, 2, MsgNo, false},
      {"answered Yes", 0, 2, MsgYes, true},
  };
  for (const Case& c : cases) {
    const std::size_t asked = Prompt().Shown().size();
    // Moved away from the program's folder before each click, so that a return to it can be told
    // from never having left.
    w->program.CurrentFolder = w->program.LeagueFolder;
    form.File1.ListIndex = c.Selected;
    if (c.Answer != 0) Prompt().Expect(c.Answer);
    // Button 2 is the right one; button 1 with a game selected asks nothing.
    form.File1_MouseDown(c.Button);
    EXPECT_EQ(Prompt().Shown().size(), asked + (c.Answer != 0 ? 1 : 0)) << c.What;
    if (c.Answer != 0) {
      EXPECT_EQ(Prompt().Shown().back().Text, "Delete Week 1 Metro at Harbor Current.HAL") << c.What;
      EXPECT_EQ(Prompt().Shown().back().Title, "Delete Week 1 Metro at Harbor Current.HAL") << c.What;
    }
    EXPECT_EQ(Exists("Week 1 Metro at Harbor Current.HAL"), !c.Deleted) << c.What;
    EXPECT_TRUE(Exists("Week 1 Metro at Harbor Current.HA2")) << c.What;
    // A deletion takes the current folder back to the program's; nothing else moves it.
    EXPECT_EQ(w->program.CurrentFolder, c.Deleted ? w->program.ProgramFolder : w->program.LeagueFolder) << c.What;
    EXPECT_TRUE(form.Visible) << c.What;
  }
  // The list is refreshed along with the disk, so position 0 now stands for the second week's
  // game.
  EXPECT_EQ(form.File1.Items, (std::vector<std::string>{"Week 2 Bay at Metro 2-1500.hal"}));
}

TEST_F(SavedGamesFixture, ClearAllAnsweredNoDeletesNothing) {
  Prompt().Expect(MsgNo);
  form.ClearCommand_Click();
  EXPECT_EQ(Prompt().Shown().back().Text, "Clear All Saved Games?");
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(Exists("Week 2 Bay at Metro 2-1500.hal"));
  EXPECT_TRUE(Exists("Week 2 Bay at Metro 2-1500.HA2"));
}

// Yes removes games and companions in either letter case and closes the window without choosing a
// game. Other league files stay.
TEST_F(SavedGamesFixture, ClearAllDeletesBothKindsAndCloses) {
  w->completion.BoxFileName.clear();
  Prompt().Expect(MsgYes);
  form.ClearCommand_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w->completion.BoxFileName, "");
  for (const char* name : {"Week 1 Metro at Harbor Current.HAL", "Week 1 Metro at Harbor Current.HA2",
                           "Week 2 Bay at Metro 2-1500.hal", "Week 2 Bay at Metro 2-1500.HA2"})
    EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Exists("TEAMS"));
}

// A listed name that is a link is not followed: the link's target outside the league stays.
TEST_F(SavedGamesFixture, DeletionNeverFollowsALink) {
  const std::string outside = (fs::path(w->program.ProgramFolder) / "keep.txt").string();
  std::ofstream(outside) << "keep";
  fs::create_symlink(outside, w->program.LeagueFolder + "Link.HAL");
  EXPECT_FALSE(DeleteLeagueFile(*w, "Link.HAL"));
  EXPECT_FALSE(DeleteLeagueFile(*w, "../keep.txt"));
  EXPECT_TRUE(fs::exists(outside));
  // An ordinary file of the league folder can be deleted whatever its extension, so the refusals
  // above come from the link and the path, not from the kind of name.
  EXPECT_TRUE(DeleteLeagueFile(*w, "TEAMS"));
  EXPECT_FALSE(Exists("TEAMS"));
}

}  // namespace
}  // namespace tf
