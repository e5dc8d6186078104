/*
 * Turns the season run's arguments into a command, makes its working folder and words the note on
 * the statistics check. Bad arguments come back as a Refuse command carrying the reason, while a
 * folder that cannot be made throws. The functions share no state.
 */
#include "run/SeasonRunCommand.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdlib.h>
#include <stdexcept>

namespace tf::run {

namespace {

// A whole number in decimal digits that fits 64 bits; no sign, blank or other character.
bool ReadSeed(const std::string& text, std::uint64_t& seed) {
  if (text.empty()) return false;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, since unsigned overflow would wrap silently: after
    // 1844674407370955161 a last digit 5 passes, but 6 lowers the limit to 1844674407370955160 and
    // is refused.
    if (value > (kMax - digit) / 10) return false;
    value = value * 10 + digit;
  }
  seed = value;
  return true;
}

SeasonRunCommand Refuse(const std::string& why) {
  SeasonRunCommand c;
  c.What = SeasonRunCommand::Action::Refuse;
  c.Error = why;
  return c;
}

}  // namespace

// Arguments are taken left to right and the first help or refusal ends the reading, so "5 --help"
// gives Help but "abc --help" a refusal.
SeasonRunCommand ReadSeasonRunCommand(const std::vector<std::string>& args) {
  SeasonRunCommand c;
  bool seedGiven = false;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      c.What = SeasonRunCommand::Action::Help;
      return c;
    }
    if (arg == "--keep") {
      c.Keep = true;
      continue;
    }
    // Comes before the parsing, so after a seed even a mistyped option gets this message.
    if (seedGiven) return Refuse("one seed only");
    if (!ReadSeed(arg, c.Seed))
      return Refuse("the seed \"" + arg + "\" is not a whole number from 0 to " +
                    std::to_string(std::numeric_limits<std::uint64_t>::max()));
    seedGiven = true;
  }
  return c;
}

std::string MakeRunFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  const std::string base = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
  std::string pattern = (std::filesystem::path(base) / "tf-season-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so pattern then holds the real folder name.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a folder in " + base + ": " + std::strerror(errno));
  return pattern + "/";
}

std::string LeagueStatCheckNote(long boxPoints) {
  return "League statistics check: where a line holds two figures, the first is the real one (the\n"
         "players' real-life lines) and the second the replay one (their lines in the games played\n"
         "here); in the Weighted Averages block the first is the real rates weighed by the replay's\n"
         "attempts. Its \"Points:\" counts the touchdown passes, runs and returns (6 each), field goals\n"
         "(3) and extra points, not safeties or two-point tries; the box scores of this season hold " +
         std::to_string(boxPoints) + " points.\n";
}

}  // namespace tf::run
