#pragma once
// The season run's command line and the folder each run works in.
//
//   tf_season_run [--keep] [seed]
//
// The seed is a whole number from 0 to 18446744073709551615 written in decimal digits (1 when
// none is given); anything else is refused with the usage line, so a mistyped seed never
// plays another season than the one asked for. --help prints the usage line.

#include <cstdint>
#include <string>
#include <vector>

namespace tf::run {

inline constexpr const char* kUsage = "usage: tf_season_run [--keep] [seed]";

struct SeasonRunCommand {
  enum class Action { Play, Help, Refuse };
  Action What = Action::Play;
  std::uint64_t Seed = 1;
  bool Keep = false;   // leave the run's folder in place at the end
  std::string Error;   // why a command was refused
};

// Reads the arguments after the program's name.
SeasonRunCommand ReadSeasonRunCommand(const std::vector<std::string>& args);

// The lines the run prints above the league statistics check: which figure of a line is the
// real one and which the replay one, and what its "Points:" counts beside the box scores' own
// total of the season (boxPoints).
std::string LeagueStatCheckNote(long boxPoints);

// A fresh folder of this run's own in the temporary folder ($TMPDIR, else /tmp),
// "tf-season-" and six random characters, readable by its maker only. Every run makes its
// own, so users of one machine never share one. Throws std::runtime_error when it cannot be
// made.
std::string MakeRunFolder();

}  // namespace tf::run
