/*
 * Turns the argument list into a ProgramOptions value, or into nothing when any part of it is
 * wrong. ParseProgramOptions reads the list as option and value pairs, looks drive names up in a
 * fixed table, and sends seed text through ParseSeed. The seed is settled only after the whole
 * list is read, because the default depends on the drive and the options may come in any order.
 * ProgramUsage builds the text for a refused command line. Nothing here keeps state between calls.
 */
#include "drives/SelfTestOptions.h"

#include <cctype>
#include <utility>

namespace tf {

namespace {

// Names must stay distinct: the lookup goes through the whole table, so a repeated name would
// match twice and be refused as a second drive. The order of rows has no effect. ProgramUsage
// spells its option names out itself, so a row added here doesn't reach that text.
constexpr std::pair<const char*, SelfTestDriveKind> kDriveOptions[] = {{"--self-test-windows", SelfTestDriveKind::Windows},
                                                                       {"--self-test-roster", SelfTestDriveKind::Roster},
                                                                       {"--self-test-internet-host", SelfTestDriveKind::InternetHost},
                                                                       {"--self-test-internet-client", SelfTestDriveKind::InternetClient},
                                                                       {"--self-test-internet-kill-host", SelfTestDriveKind::InternetKillHost},
                                                                       {"--self-test-internet-kill-client", SelfTestDriveKind::InternetKillClient},
                                                                       {"--self-test-internet-refusal-host", SelfTestDriveKind::InternetRefusalHost},
                                                                       {"--self-test-coach", SelfTestDriveKind::Coach},
                                                                       {"--self-test-resume", SelfTestDriveKind::Resume},
                                                                       {"--self-test-watch", SelfTestDriveKind::Watch},
                                                                       {"--self-test-reports", SelfTestDriveKind::Reports},
                                                                       {"--self-test-teamadmin", SelfTestDriveKind::TeamAdmin},
                                                                       {"--self-test-exchange", SelfTestDriveKind::Exchange},
                                                                       {"--self-test-workbench", SelfTestDriveKind::Workbench},
                                                                       {"--self-test-draft", SelfTestDriveKind::Draft},
                                                                       {"--self-test-backup", SelfTestDriveKind::Backup},
                                                                       {"--self-test-fulldisk", SelfTestDriveKind::FullDisk},
                                                                       {"--self-test-refusals", SelfTestDriveKind::Refusals},
                                                                       {"--self-test-extras", SelfTestDriveKind::Extras},
                                                                       {"--self-test-season", SelfTestDriveKind::Season}};

// A seed is written in decimal digits alone and fits in 64 bits.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits. Leading zeros count towards the
  // length, so "007" gives 7 but 21 zeros are refused.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t seed = 0;
  for (const char c : text) {
    // The cast matters because isdigit is undefined for a negative char. Signs and spaces are
    // refused here too.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before the multiplication, since unsigned arithmetic would wrap silently. With seed
    // at 1844674407370955161, a next digit of 5 gives a limit of 1844674407370955161 and passes; a
    // 6 lowers the limit to 1844674407370955160 and is refused.
    if (seed > (UINT64_MAX - digit) / 10) return std::nullopt;
    seed = seed * 10 + digit;
  }
  return seed;
}

}  // namespace

std::uint64_t DefaultSelfTestSeed(SelfTestDriveKind drive) {
  // Every drive's path holds under 1; the person's game under 6 reaches his play, punt and
  // defence in eight of his moves where under 1 it takes fourteen, some twenty seconds more.
  return drive == SelfTestDriveKind::Coach ? 6 : 1;
}

// An empty list is valid and gives the default options with no seed.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args) {
  ProgramOptions options;
  std::optional<std::uint64_t> seed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    // Every option takes a value, so a name in last place is refused before it is even looked at.
    if (!hasValue) return std::nullopt;
    // Steps past the value, so the loop's own increment lands on the next name. The value is taken
    // as it stands, even if it begins with dashes.
    const std::string& value = args[++i];
    if (arg == "--self-test") {
      options.SelfTestPicture = value;
      continue;
    }
    if (arg == "--self-test-scheduled") {
      options.ScheduledPicture = value;
      continue;
    }
    if (arg == "--self-test-seed") {
      // A second seed is refused before its text is parsed; otherwise the assignment in the
      // condition stores the parsed seed.
      if (seed || !(seed = ParseSeed(value))) return std::nullopt;
      continue;
    }
    bool known = false;
    for (const auto& [name, kind] : kDriveOptions) {
      if (arg != name) continue;
      // One drive for each run, as there is a single Drive and DriveFolder; naming the same drive
      // twice is refused too.
      if (options.Drive != SelfTestDriveKind::None) return std::nullopt;
      options.Drive = kind;
      options.DriveFolder = value;
      known = true;
    }
    if (!known) return std::nullopt;
  }
  // A scheduled picture alone does not count as a self-test here, so a seed beside it is refused.
  const bool selfTest = options.Drive != SelfTestDriveKind::None || !options.SelfTestPicture.empty();
  if (seed && !selfTest) return std::nullopt;
  // With only a picture the drive is None and the default is 1. The coach drive gets 6, or 9 if
  // the seed option says 9.
  if (selfTest) options.Seed = seed ? *seed : DefaultSelfTestSeed(options.Drive);
  return options;
}

// The seven spaces opening the second form match the width of "usage: ", so the program's name
// lines up in both.
std::string ProgramUsage(const std::string& program) {
  return "usage: " + program +
         " [--self-test <picture.png> [--self-test-scheduled <picture.png>]] [--self-test-seed N]\n"
         "       " +
         program +
         " --self-test-windows|--self-test-roster|--self-test-coach|--self-test-resume|--self-test-watch|--self-test-reports|--self-test-teamadmin"
         "|--self-test-exchange|--self-test-workbench|--self-test-draft|--self-test-backup|--self-test-extras|--self-test-season"
         "|--self-test-refusals <folder> [--self-test-seed N]\n";
}

}  // namespace tf
