// A league folder comes from other users: a file of it that is a link (symbolic, or a hard
// link whose other name lies outside) is never written through, so opening the league and
// loading a team change nothing outside the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

void LoadTeamOne(World& w) {
  w.scratch.TeamNumber = 1;
  w.scratch.LoopSide = 1;
  w.sides[1].SideTeamNumber = 1;
  LoadTeam(w);
}

TEST(LinkedLeagueFiles, AreRefusedAndNothingOutsideTheFolderIsWritten) {
  struct Case {
    const char* File;        // the league file that is a link to a file outside the folder
    void (*Step)(World&);    // the step that writes it in place
    bool Hard;               // a hard link rather than a symbolic one
    const char* Refusal;
  };
  const std::vector<Case> cases = {
      {"TEAMMISC", &LoadLeague, false, "it is a link"},   // the general manager's settings, defaulted at the opening
      {"FbGamePlan", &LoadTeamOne, false, "it is a link"},  // the plan's defaults, written at the team load
      {"TEAMMISC", &LoadLeague, true, "it has more than one link"},
      {"FbGamePlan", &LoadTeamOne, true, "it has more than one link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.File) + (c.Hard ? ", hard link" : ", symbolic link"));
    test::LeagueFixture league{{.Teams = 2, .PlayersPerTeam = 24}};
    const std::string outside = league.Root() + "outside/";
    std::filesystem::create_directory(outside);
    const std::string inFolder = league.LeagueFolder() + c.File;
    // The target holds the league file's own bytes, as a copy another user's link may name.
    const std::vector<std::uint8_t> original = ReadWholeFile(inFolder);
    ReplaceFile(outside + "target", original);
    std::filesystem::remove(inFolder);
    if (c.Hard) std::filesystem::create_hard_link(outside + "target", inFolder);
    else std::filesystem::create_symlink(outside + "target", inFolder);

    auto w = league.MakeWorld();
    ScriptedPrompter prompter;
    w->services.Prompt = &prompter;
    LoadSetup(*w);
    if (c.Step != &LoadLeague) LoadLeague(*w);
    try {
      c.Step(*w);
      ADD_FAILURE() << "the link was written through";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write \"" + ResolveIn(league.LeagueFolder(), c.File) + "\": " + c.Refusal);
    }
    EXPECT_EQ(ReadWholeFile(outside + "target"), original);
    EXPECT_EQ(ListFolder(outside), std::vector<std::string>{"target"});
  }
}

}  // namespace
}  // namespace tf
