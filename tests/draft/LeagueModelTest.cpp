// League modelling writes a new league folder from the current league and a folder of new
// data, and changes neither of them; the new folder appears whole under its own name with no
// working folder left beside it; a name that is not a bare name, or that names the current
// league or the new data, is refused before anything is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DraftTestKit.h"
#include "draft/LeagueModel.h"
#include "draft/NewDraftLeague.h"
#include "fixtures/CrashPoints.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The current league (four teams of 45) and its copy as the new data in the seasons folder.
struct ModelRoom {
  test::OpenLeague League{{.Teams = 4, .PlayersPerTeam = 45, .LeagueFolderName = "Current"}};
  World& w = *League;
  std::string seasons = SeasonsFolder(w);
  std::string source = seasons + "NewData/";
  LeagueModelForm form{w};

  ModelRoom() {
    EXPECT_TRUE(CreateFolderTree(source));
    for (const std::string& name : ListFolder(w.program.LeagueFolder))
      if (FileExists(w.program.LeagueFolder + name))
        ReplaceFile(source + name, ReadWholeFile(w.program.LeagueFolder + name));
    form.Form_Load();
    form.Form_Activate();
    form.SourceText.Caption = source;
  }
};

TEST(LeagueModel, ANewFolderIsMadeWholeAndTheOldLeagueAndTheDataStayAsTheyWere) {
  ModelRoom t;
  const std::string old = t.w.program.LeagueFolder;
  const test::FolderImage oldBefore = test::ImageOf(old);
  const test::FolderImage sourceBefore = test::ImageOf(t.source);
  t.form.NewText2.Caption = "Modeled";
  t.form.Command1_Click();
  EXPECT_EQ(t.form.MadeFolder, t.seasons + "Modeled/");
  EXPECT_EQ(t.w.program.LeagueFolder, t.seasons + "Modeled/");
  EXPECT_TRUE(FileExists(t.seasons + "Modeled/CITY"));
  EXPECT_TRUE(FileExists(t.seasons + "Modeled/" + kModelNotFoundFileName));
  EXPECT_EQ(test::Differences(test::ImageOf(old), oldBefore), std::vector<std::string>{});
  EXPECT_EQ(test::Differences(test::ImageOf(t.source), sourceBefore), std::vector<std::string>{});
  std::vector<std::string> entries = ListFolder(t.seasons);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"Modeled", "NewData"}));
  EXPECT_FALSE(t.form.Visible);
}

TEST(LeagueModel, FolderNamesThatAreNotBareOrNameAnInputAreRefused) {
  for (const char* name : {"../Escape", "a/b", "NewData"}) {
    SCOPED_TRACE(name);
    ModelRoom t;
    const std::string old = t.w.program.LeagueFolder;
    t.form.NewText2.Caption = name;
    t.form.Command1_Click();
    EXPECT_EQ(t.w.program.LeagueFolder, old);
    EXPECT_TRUE(t.form.MadeFolder.empty());
    EXPECT_EQ(ListFolder(t.seasons), std::vector<std::string>{"NewData"});
    ASSERT_FALSE(t.League.Shown().empty());
    EXPECT_TRUE(t.form.Visible);
  }
}

}  // namespace
}  // namespace tf
