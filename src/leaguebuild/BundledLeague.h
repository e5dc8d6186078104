#pragma once
// The bundled league: the invented 32-team league a new user finds in the season installer.
// It is made with the program's own procedures from the project's data (data/league/ and
// data/fiction/): a blank league of 8 divisions of 4 teams for the latest season of the era
// table, each team given a city, nickname, abbreviation, colours, time zone and park, a full
// roster of fictional players, each with a real-life season line written from that season's
// league averages (SeasonLines.h), every team loaded and saved once as its first load does,
// a schedule by the computer scheduler, and the league archive. The same seed gives the same
// archive bytes.

#include <cstdint>
#include <string>

namespace tf {

inline constexpr std::uint64_t kBundledLeagueSeed = 2022;
inline constexpr const char* kBundledLeagueName = "Fiction League";
inline constexpr int kBundledDivisions = 8;
inline constexpr int kBundledTeamsPerDivision = 4;
// The installer lists archives whose names begin "FB"; installed, the league folder takes the
// archive's name.
inline constexpr const char* kBundledArchiveName = "FB Fiction League.zip";

struct BundledLeagueInputs {
  std::string SourceDataFolder;  // the source tree's data/ (league/ and fiction/ inside)
  std::string WorkFolder;        // an empty folder the build may fill (program folder, data tree)
  std::string OutputFolder;      // receives the archive and the program folder's FBPARKS
  std::uint64_t Seed = kBundledLeagueSeed;
};

struct BundledLeagueResult {
  std::string ArchivePath;   // OutputFolder + kBundledArchiveName
  std::string ParksPath;     // OutputFolder + "FBPARKS"
  std::string LeagueFolder;  // the league as built, inside WorkFolder
  int SeasonYear = 0;
  long Games = 0;            // games of the schedule
};

// The contrast of two colours as the team record keeps them (R + 256 G + 65536 B): the lighter
// colour's relative luminance plus 0.05 over the darker's plus 0.05, 1 to 21 (sRGB, as the web's
// accessibility guidelines measure it).
double ColorContrast(std::int32_t one, std::int32_t two);
// The least contrast of a team's text on its background a reader can take; a colour scheme of
// the league's data whose home or road pair falls short of it is refused.
inline constexpr double kReadableContrast = 4.5;

// Builds the league and writes the archive and the parks file. Throws IoError when a data
// file cannot be read or a league file cannot be written, FaultError when a step the build
// relies on fails (the blank league refused, the schedule incomplete, the archive not
// written).
BundledLeagueResult BuildBundledLeague(const BundledLeagueInputs& in);

}  // namespace tf
