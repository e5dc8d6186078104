/*
 * Checks ParseProgramOptions, which turns the command line's words into a ProgramOptions, or into
 * an empty optional when it refuses them. One test runs a table of command lines through a single
 * loop and compares acceptance, then drive and seed. The other checks the picture paths and the
 * folder, which the table leaves out. The words are passed without the program's name, as main
 * passes them from argv + 1 on.
 */
#include "drives/SelfTestOptions.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// One row of the table. The rows are filled by position, so a field added or moved here shifts the
// values in each of them.
struct OptionsCase {
  const char* Name;
  std::vector<std::string> Args;
  // When false, the row's Drive and Seed are mere fillers: the loop moves on before comparing
  // them.
  bool Valid;
  SelfTestDriveKind Drive;
  // Empty means no seed at all, which differs from a given seed of 0.
  std::optional<std::uint64_t> Seed;
};

// Every line of the command line: the self-tests take their drive's seed unless one is given;
// a seed without a self-test, a second seed or drive, a value left out, a seed that is not a
// whole number in 64 bits and an unknown option are refused.
TEST(ProgramOptionsTest, ParsesTheSelfTestsAndTheirSeed) {
  using K = SelfTestDriveKind;
  // A plain --self-test expects K::None, since it saves a picture and runs no drive. The coach row
  // expects 6 where the other drives' default is 1. The two longest seeds sit on the 64-bit edge:
  // 2^64 - 1 is accepted, one more is refused.
  const OptionsCase cases[] = {
      {"no options", {}, true, K::None, std::nullopt},
      {"self-test, default seed", {"--self-test", "a.png"}, true, K::None, 1},
      {"self-test, seed given", {"--self-test", "a.png", "--self-test-seed", "42"}, true, K::None, 42},
      {"seed before the self-test", {"--self-test-seed", "0", "--self-test", "a.png"}, true, K::None, 0},
      {"windows drive", {"--self-test-windows", "d"}, true, K::Windows, 1},
      {"roster drive", {"--self-test-roster", "d"}, true, K::Roster, 1},
      {"coach drive", {"--self-test-coach", "d"}, true, K::Coach, 6},
      {"coach drive, seed given", {"--self-test-coach", "d", "--self-test-seed", "9"}, true, K::Coach, 9},
      {"resume drive", {"--self-test-resume", "d"}, true, K::Resume, 1},
      {"watch drive", {"--self-test-watch", "d"}, true, K::Watch, 1},
      {"reports drive", {"--self-test-reports", "d"}, true, K::Reports, 1},
      {"team administration drive", {"--self-test-teamadmin", "d"}, true, K::TeamAdmin, 1},
      {"exchange drive", {"--self-test-exchange", "d"}, true, K::Exchange, 1},
      {"draft drive", {"--self-test-draft", "d"}, true, K::Draft, 1},
      {"backup drive", {"--self-test-backup", "d"}, true, K::Backup, 1},
      {"full-disk drive", {"--self-test-fulldisk", "d"}, true, K::FullDisk, 1},
      {"extras drive", {"--self-test-extras", "d"}, true, K::Extras, 1},
      {"season drive", {"--self-test-season", "d"}, true, K::Season, 1},
      {"refusals drive", {"--self-test-refusals", "d"}, true, K::Refusals, 1},
      {"largest seed", {"--self-test-watch", "d", "--self-test-seed", "18446744073709551615"}, true, K::Watch,
       18446744073709551615ULL},
      {"seed past 64 bits", {"--self-test-watch", "d", "--self-test-seed", "18446744073709551616"}, false, K::None, std::nullopt},
      {"seed without a self-test", {"--self-test-seed", "1"}, false, K::None, std::nullopt},
      {"seed with the scheduled picture alone", {"--self-test-scheduled", "b.png", "--self-test-seed", "1"}, false, K::None,
       std::nullopt},
      {"seed without its value", {"--self-test", "a.png", "--self-test-seed"}, false, K::None, std::nullopt},
      {"negative seed", {"--self-test", "a.png", "--self-test-seed", "-1"}, false, K::None, std::nullopt},
      {"seed with letters", {"--self-test", "a.png", "--self-test-seed", "7x"}, false, K::None, std::nullopt},
      {"two seeds", {"--self-test", "a.png", "--self-test-seed", "1", "--self-test-seed", "2"}, false, K::None, std::nullopt},
      {"two drives", {"--self-test-coach", "d", "--self-test-watch", "e"}, false, K::None, std::nullopt},
      {"drive without its folder", {"--self-test-roster"}, false, K::None, std::nullopt},
      {"unknown option", {"--seed", "1"}, false, K::None, std::nullopt},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<ProgramOptions> options = ParseProgramOptions(c.Args);
    // A mismatch ends the whole test here, so the rows after it are not run.
    ASSERT_EQ(options.has_value(), c.Valid);
    if (!options) continue;
    EXPECT_EQ(options->Drive, c.Drive);
    // Compares the optionals themselves, so the "no options" row would fail if a default seed of 1
    // were filled in.
    EXPECT_EQ(options->Seed, c.Seed);
  }
}

TEST(ProgramOptionsTest, KeepsThePicturesAndTheFolder) {
  const std::optional<ProgramOptions> picture =
      ParseProgramOptions({"--self-test", "a.png", "--self-test-scheduled", "b.png", "--self-test-seed", "3"});
  // Stops the test before the optional is dereferenced below.
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->SelfTestPicture, "a.png");
  EXPECT_EQ(picture->ScheduledPicture, "b.png");
  EXPECT_EQ(picture->DriveFolder, "");
  // The seed comes before its drive here, so the folder must be found wherever the option stands.
  const std::optional<ProgramOptions> drive = ParseProgramOptions({"--self-test-seed", "3", "--self-test-roster", "out/roster"});
  ASSERT_TRUE(drive.has_value());
  EXPECT_EQ(drive->DriveFolder, "out/roster");
  EXPECT_EQ(drive->SelfTestPicture, "");
}

}  // namespace
}  // namespace tf
