#pragma once
// The all-players catalog: every player of every stored season, one entry per player and
// season, gathered from the season archives into FbCatalog (eight 100-byte records an entry:
// the player, his real-life and replayed lines, the two split records, the extra, ratings and
// usage records), with PlayerTeams.txt telling the team's city, the season and the league of
// each entry, line k for entry k.
//
// The archives lie in the workbench's season-archives folder; the catalog folder is
// "FBCatalog-All-Players" in its seasons folder. Each archive is unpacked through the archive
// service within the league archive's limits into a hidden folder of the catalog folder, and
// only the league files the catalog reads are moved from there into the catalog folder, each
// replacing the previous season's file of its name; a name the archive lacks leaves the older
// file. The catalog folder serves as the league folder during the build and stays the active
// league.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/World.h"
#include "devtools/WorkbenchFolders.h"

namespace tf {

inline constexpr const char* kCatalogFolderName = "FBCatalog-All-Players";
inline constexpr const char* kCatalogFileName = "FbCatalog";
inline constexpr const char* kCatalogTeamsFileName = "PlayerTeams.txt";
inline constexpr int kCatalogRecordsPerEntry = 8;
inline constexpr int kCatalogFirstYear = 1940;

struct CatalogArchive {
  std::string Name;    // "FB1946.zip", "FB1946AAFC.zip", "FB1960N.zip"...
  std::string League;  // "N", "AAFC" or "A"
};

// The archives from firstYear to lastYear in the order the catalog takes them: by year, the
// first league before the second (1946-1949 also "AAFC", 1960-1969 "N" then "A").
std::vector<CatalogArchive> CatalogArchives(int firstYear, int lastYear);

// The files taken out of each archive, in order: "fb3.1" to "fb3.192", then the league files.
const std::vector<std::string>& CatalogArchiveFiles();

// The catalog folder of the workbench's seasons folder, with its trailing '/'.
std::string CatalogFolder(const WorkbenchFolders& folders);

// The entries of the catalog as its length counts them: Int(length / 800 + 0.5).
long CatalogEntries(const std::string& catalogFolder);

// Record `record` (counted from 1, 100 bytes each) of a catalog read whole.
template <typename R>
R CatalogRecordAt(const std::vector<std::uint8_t>& bytes, long record) {
  R rec;
  std::memcpy(&rec, bytes.data() + (record - 1) * 100, sizeof(R));
  return rec;
}

// Builds the catalog from nothing over the archives given: both catalog files emptied, then
// each archive unpacked, its league loaded and every player of every team in use (team number
// his team's slot) priced and appended, then marked 255 with the team's abbreviation as his
// original team and the team saved. `progress` is told each archive's caption as it starts.
// The catalog folder becomes the active league. Returns the number of entries. Throws IoError
// when a catalog file or the folder cannot be written.
long BuildCatalog(World& w, const WorkbenchFolders& folders, const std::vector<CatalogArchive>& archives,
                  const std::function<void(const std::string&)>& progress = {});

}  // namespace tf
