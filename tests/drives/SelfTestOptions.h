#pragma once
// The program's command line: the self-test options and the seed its games draw from.
//
//   trevalon-football [--self-test <picture.png> [--self-test-scheduled <picture.png>]] [--self-test-seed N]
//   trevalon-football --self-test-windows|--self-test-roster|--self-test-coach|--self-test-resume|--self-test-watch|--self-test-reports
//                     |--self-test-teamadmin|--self-test-exchange|--self-test-workbench|--self-test-draft
//                     |--self-test-extras <folder>
//                     [--self-test-seed N]
//
// A self-test reseeds the program's random source once the main window has loaded, so two runs
// play the same games: with N when given, else with its drive's own seed, one under which the
// drive's scripted path holds. The seed without a self-test is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tf {

enum class SelfTestDriveKind { None, Windows, Roster, Coach, Watch, Reports, TeamAdmin, Exchange, Workbench, Draft, InternetHost, InternetClient,
                               InternetKillHost, InternetKillClient, InternetRefusalHost, Backup, FullDisk, Extras, Season,
                               Resume, Refusals };

struct ProgramOptions {
  std::string SelfTestPicture;
  std::string ScheduledPicture;
  SelfTestDriveKind Drive = SelfTestDriveKind::None;
  std::string DriveFolder;
  // The seed a self-test reseeds with; none without a self-test.
  std::optional<std::uint64_t> Seed;
};

// The seed a self-test uses without --self-test-seed.
std::uint64_t DefaultSelfTestSeed(SelfTestDriveKind drive);

// The options from the arguments after the program's name; none when they are not a valid
// command line (the caller prints ProgramUsage and leaves with exit code 2).
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args);
std::string ProgramUsage(const std::string& program);

}  // namespace tf
