/*
 * Builds the all-players catalog by running season archives one after another through a single
 * league folder. The list of archives gives the order; for each one the league files are unpacked
 * over the previous season's, the league is loaded, and each team in use passes through side 1,
 * where its players are appended as entries. One running count ties the work together: it gives an
 * entry's place in the record file and its line in the teams file, so both files must start empty.
 */
#include "workbench/Catalog.h"

#include <filesystem>

#include "data/Setup.h"
#include "data/DataFolders.h"
#include "exchange/SeasonInstaller.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/LeagueSwitch.h"
#include "reference/Salary.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {

namespace {

// The hidden folder of the catalog folder each archive is unpacked into.
constexpr const char* kUnpackFolderName = ".tf-catalog-unpack";

// Errors are dropped, so a folder that is not there is no failure.
void RemoveTree(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

// Unpacks the archive and moves the files the catalog reads into the catalog folder. An archive
// that is missing or refused (its entries or sizes) adds nothing: the files of the previous
// archive stay.
void UnpackSeason(World& w, const std::string& archive, const std::string& catalog) {
  // Being inside the catalog folder, the unpacked files can be moved by a plain rename. The folder
  // is cleared before use as well as after, since the throw below leaves it behind.
  const std::string unpack = WithTrailingSep(catalog + kUnpackFolderName);
  RemoveTree(unpack);
  if (w.services.Zip != nullptr && FileExists(archive) &&
      w.services.Zip->ExtractAllWithin(archive, unpack, LeagueArchiveLimits()).Ok) {
    for (const std::string& name : CatalogArchiveFiles()) {
      const std::string from = ResolveIn(unpack, name);
      if (!FileExists(from)) continue;
      // A file of the same name in another letter case goes first, so one file remains.
      const std::string old = ResolveIn(catalog, name);
      std::error_code ec;
      if (FileExists(old)) std::filesystem::remove(old, ec);
      // Rename sets the error code afresh, so a failed removal above shows only if the move fails
      // too.
      std::filesystem::rename(from, catalog + name, ec);
      if (ec) throw IoError("The catalog folder cannot be written: " + catalog + name);
    }
  }
  RemoveTree(unpack);
}

// The entries of the team held by side 1.
void CatalogTeam(World& w, int team, const std::string& league, const std::string& catalog, long& count) {
  // Works on what LoadTeam left in side 1. Prices are set in a loop of their own, before the write
  // loop changes the team number that both loops test.
  Side& side = w.sides[1];
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (side.Players[p].PlayerTeam != team) continue;
    w.scratch.PlayerIndex = p;
    SetPlayerSalary(w);
  }
  RecordFile entries(catalog + kCatalogFileName, 100, RecordFile::Mode::ReadWrite);
  std::string lines;
  const TeamRecord& header = side.SideTeamHeader;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (side.Players[p].PlayerTeam != team) continue;
    // The count runs on across teams and archives; raising it before the write makes the first
    // entry number 1.
    ++count;
    lines += Trim(header.City.Raw()) + "," + Str(static_cast<int>(header.SeasonYear)) + " ," + league + "\r\n";
    // No team slot has number 255. Once the team is saved so, a season without an archive, which
    // loads these same files again, finds no player of the team and adds no second entry.
    side.Players[p].PlayerTeam = 255;
    side.PlayerExtras[p].OriginalTeam = header.Abbreviation.Raw();
    // Entry 1 starts at record 1, entry 2 at 8 * 2 - 7 = 9, entry 3 at 17. The order of the eight
    // writes is the catalog's format, so readers depend on it.
    const long first = kCatalogRecordsPerEntry * count - (kCatalogRecordsPerEntry - 1);
    entries.Write(first, side.Players[p]);
    entries.Write(first + 1, side.StatLines[1][p]);
    entries.Write(first + 2, side.StatLines[2][p]);
    entries.Write(first + 3, side.PassingSplits[2][p]);
    entries.Write(first + 4, side.RushReceiveSplits[2][p]);
    entries.Write(first + 5, side.PlayerExtras[p]);
    entries.Write(first + 6, side.PlayerRatings[p]);
    entries.Write(first + 7, side.PlayerUsage[p]);
  }
  AppendToFile(catalog + kCatalogTeamsFileName, lines);
}

}  // namespace

// From 1949 to 1950 this gives FB1949.zip, FB1949AAFC.zip and FB1950.zip. A first year after the
// last gives an empty list.
std::vector<CatalogArchive> CatalogArchives(int firstYear, int lastYear) {
  std::vector<CatalogArchive> archives;
  for (int year = firstYear; year <= lastYear; ++year) {
    const std::string fb = "FB" + std::to_string(year);
    if (year >= 1946 && year <= 1949) {
      archives.push_back({fb + ".zip", "N"});
      archives.push_back({fb + "AAFC.zip", "AAFC"});
    } else if (year >= 1960 && year <= 1969) {
      archives.push_back({fb + "N.zip", "N"});
      archives.push_back({fb + "A.zip", "A"});
    } else {
      archives.push_back({fb + ".zip", "N"});
    }
  }
  return archives;
}

const std::vector<std::string>& CatalogArchiveFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> names;
    for (int slot = 1; slot <= kMaxTeams; ++slot) names.push_back("fb3." + std::to_string(slot));
    for (const char* name : {"TEAMS", "TEAMDATA", "TEAMMISC", "CITY", "DIVISION", "FBRULES", "RULES", "SKED", "SKED2"})
      names.emplace_back(name);
    return names;
  }();
  return files;
}

std::string CatalogFolder(const WorkbenchFolders& folders) {
  return WithTrailingSep(ResolveNoCase(folders.Path(WorkbenchFolder::Seasons) + kCatalogFolderName));
}

// A missing file counts as 0 entries. The half rounds to the nearest entry: 1600 bytes give
// Int(2.5) = 2, and a cut-off file of 1500 bytes gives Int(2.375) = 2 as well.
long CatalogEntries(const std::string& catalogFolder) {
  const double length = static_cast<double>(FileLengthOrZero(catalogFolder + kCatalogFileName));
  return static_cast<long>(Int(length / (100.0 * kCatalogRecordsPerEntry) + 0.5));
}

long BuildCatalog(World& w, const WorkbenchFolders& folders, const std::vector<CatalogArchive>& archives,
                  const std::function<void(const std::string&)>& progress) {
  const std::string catalog = CatalogFolder(folders);
  if (!CreateFolderTree(catalog)) throw IoError("The catalog folder cannot be made: " + catalog);
  ReplaceFile(catalog + kCatalogFileName, std::string_view());
  ReplaceFile(catalog + kCatalogTeamsFileName, std::string_view());
  long count = 0;
  Program& program = w.program;
  // Must be set before the first LoadLeague, which is given no folder of its own.
  program.LeagueFolder = catalog;
  for (const CatalogArchive& archive : archives) {
    if (progress) progress("Installing:" + archive.Name + " FbCatalogCt:" + Str(count));
    if (const auto path = folders.FileIn(WorkbenchFolder::SeasonArchives, archive.Name))
      UnpackSeason(w, *path, catalog);
    LoadLeague(w);
    for (int team = 1; team <= kMaxTeams; ++team) {
      if (w.league.CityNames[team].empty()) continue;
      // LoadTeam takes no side or slot as arguments, so both are set here first.
      w.scratch.LoopSide = 1;
      w.scratch.TeamNumber = team;
      w.sides[1].SideTeamNumber = team;
      LoadTeam(w);
      CatalogTeam(w, team, archive.League, catalog, count);
      SaveTeam(w);
    }
  }
  MakeWorkbenchLeagueActive(w, catalog);
  return count;
}

}  // namespace tf
