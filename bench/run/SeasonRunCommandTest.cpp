// The season run's command line, and the folder each run makes for itself.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run/SeasonRunCommand.h"

namespace tf::run {
namespace {

using Action = SeasonRunCommand::Action;

struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  Action what;
  std::uint64_t seed;  // the seed played (Play only)
  bool keep;
};

const CommandCase kCommands[] = {
    {"NoSeedPlaysSeedOne", {}, Action::Play, 1, false},
    {"Seed", {"7"}, Action::Play, 7, false},
    {"SeedZero", {"0"}, Action::Play, 0, false},
    {"LeadingZeros", {"007"}, Action::Play, 7, false},
    {"LargestSeed", {"18446744073709551615"}, Action::Play, 18446744073709551615ull, false},
    {"KeepBeforeSeed", {"--keep", "9"}, Action::Play, 9, true},
    {"KeepAfterSeed", {"9", "--keep"}, Action::Play, 9, true},
    {"KeepAlone", {"--keep"}, Action::Play, 1, true},
    {"Help", {"--help"}, Action::Help, 0, false},
    {"ShortHelp", {"-h"}, Action::Help, 0, false},
    {"HelpAfterASeed", {"5", "--help"}, Action::Help, 0, false},
    {"Letters", {"abc"}, Action::Refuse, 0, false},
    {"Empty", {""}, Action::Refuse, 0, false},
    {"Negative", {"-5"}, Action::Refuse, 0, false},
    {"Plus", {"+5"}, Action::Refuse, 0, false},
    {"TrailingLetters", {"7abc"}, Action::Refuse, 0, false},
    {"LeadingBlank", {" 7"}, Action::Refuse, 0, false},
    {"Decimal", {"7.0"}, Action::Refuse, 0, false},
    {"Hexadecimal", {"0x10"}, Action::Refuse, 0, false},
    {"OneBeyondTheLargest", {"18446744073709551616"}, Action::Refuse, 0, false},
    {"FarBeyond", {"99999999999999999999"}, Action::Refuse, 0, false},
    {"UnknownOption", {"--seed=5"}, Action::Refuse, 0, false},
    {"TwoSeeds", {"1", "2"}, Action::Refuse, 0, false},
};

TEST(SeasonRunCommand, ReadsASeedInRangeAndRefusesEverythingElse) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    const SeasonRunCommand command = ReadSeasonRunCommand(c.args);
    EXPECT_EQ(command.What, c.what);
    if (c.what == Action::Refuse) EXPECT_FALSE(command.Error.empty());
    if (c.what != Action::Play) continue;
    EXPECT_EQ(command.Seed, c.seed);
    EXPECT_EQ(command.Keep, c.keep);
  }
}

TEST(SeasonRunCommand, RefusalSaysWhichSeedAndTheRange) {
  EXPECT_EQ(ReadSeasonRunCommand({"7abc"}).Error,
            "the seed \"7abc\" is not a whole number from 0 to 18446744073709551615");
}

// The check's report sets the real figure before the replay one (the weighted block the real
// rates at the replay's volume before the replay's), without headings: the run says so, and what
// its points line leaves out beside the box scores' total.
TEST(SeasonRunCommand, NoteNamesTheRealAndReplayFiguresAndWhatThePointsCount) {
  EXPECT_EQ(LeagueStatCheckNote(12098),
            "League statistics check: where a line holds two figures, the first is the real one (the\n"
            "players' real-life lines) and the second the replay one (their lines in the games played\n"
            "here); in the Weighted Averages block the first is the real rates weighed by the replay's\n"
            "attempts. Its \"Points:\" counts the touchdown passes, runs and returns (6 each), field goals\n"
            "(3) and extra points, not safeties or two-point tries; the box scores of this season hold "
            "12098 points.\n");
}

// A temporary folder as a machine shared by several users has it: the shared sub-folder the
// first user's run made ("tf-tests") is not this user's to write in (here it is even a file).
class RunFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) oldTmp_ = old;
    hadTmp_ = old != nullptr;
    std::string pattern = (std::filesystem::temp_directory_path() / "tf-runfolder-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    tmp_ = pattern;
    std::ofstream(tmp_ + "/tf-tests") << "another user's\n";
    setenv("TMPDIR", tmp_.c_str(), 1);
  }
  void TearDown() override {
    if (hadTmp_) setenv("TMPDIR", oldTmp_.c_str(), 1);
    else unsetenv("TMPDIR");
    std::error_code ec;
    std::filesystem::remove_all(tmp_, ec);
  }

  std::string tmp_;
  std::string oldTmp_;
  bool hadTmp_ = false;
};

TEST_F(RunFolder, EachRunMakesAPrivateFolderOfItsOwnInTheTemporaryFolder) {
  const std::string first = MakeRunFolder();
  const std::string second = MakeRunFolder();
  EXPECT_NE(first, second);
  for (const std::string& folder : {first, second}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(folder.rfind(tmp_ + "/tf-season-", 0), 0u);
    EXPECT_EQ(folder.back(), '/');
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
}

TEST_F(RunFolder, AFolderThatCannotBeMadeIsAnError) {
  setenv("TMPDIR", (tmp_ + "/tf-tests").c_str(), 1);  // a file, not a folder
  EXPECT_THROW(MakeRunFolder(), std::runtime_error);
}

}  // namespace
}  // namespace tf::run
