#include "data/DataFolders.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/TeamFiles.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

constexpr std::size_t kRecentLeaguesRead = 51;
constexpr std::size_t kShortestLeagueFolder = 5;  // shorter values are unusable
constexpr std::size_t kShortestRecentEntry = 11;  // shorter entries are never written

// The folders made under a data drive, in the order they are made.
constexpr std::array<const char*, 7> kTreeFolders = {
    "trevalon-data/",
    "trevalon-data/football",
    "trevalon-data/football/PlayerPhotos/",
    "trevalon-data/football/TeamLogos/",
    "trevalon-data/football/Sounds/",
    "trevalon-data/football/Seasons/",
    "trevalon-data/football/Uniforms/",
};

constexpr std::array<const char*, 3> kEditionMarkers = {"football-Sound-Edition", "football-Park-Edition",
                                                         "football-Logos-Edition"};

std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// A folder path as the routines hand it on: relative paths count from the current folder.
std::string Absolute(const World& w, const std::string& folder) {
  if (folder.empty() || folder.front() == kSep) return folder;
  return JoinPath(w.program.CurrentFolder, folder);
}

// The file's text, or none when it cannot be read.
SeqReader ReadQuietly(const std::string& path) {
  try {
    return SeqReader::FromFile(path);
  } catch (const IoError&) {
    return SeqReader();
  }
}

// Replaces a small text file; a failure leaves the old file and is ignored.
void SaveQuietly(const SeqWriter& text, const std::string& path) {
  try {
    text.SaveTo(path);
  } catch (const IoError&) {
  }
}

void WriteDataDriveFile(const std::string& path, const std::string& drive) {
  SeqWriter out;
  out.Write({drive});
  SaveQuietly(out, path);
}

// A drive as the data-drive file may name one: a plain absolute path of an existing folder,
// without a trailing separator.
bool IsDriveText(const std::string& drive) {
  return IsPlainAbsolutePath(drive) && drive.back() != kSep && FolderExists(ResolveNoCase(drive));
}

// The existing folder a plain absolute path names, resolved without regard to case; nothing
// for any other text.
std::optional<std::string> ExistingFolder(std::string_view folder) {
  if (!IsPlainAbsolutePath(folder)) return std::nullopt;
  std::string resolved = WithTrailingSep(ResolveNoCase(WithTrailingSep(folder)));
  if (!FolderExists(resolved)) return std::nullopt;
  return resolved;
}

bool HoldsLeagueFiles(const std::string& folder) {
  return FileExists(ResolveIn(folder, kTeamsFile.Name)) || FileExists(ResolveIn(folder, kRulesFileName));
}

// A folder that can be made the current folder.
bool CanEnter(const std::string& folder) {
  if (folder.empty()) return false;
  const std::string resolved = ResolveNoCase(folder);
  return FolderExists(resolved) && ::access(resolved.c_str(), X_OK) == 0;
}

// One trailing separator: a missing one is added, a doubled one loses a character.
void MendTrailingSep(std::string& folder) {
  if (folder.empty() || folder.back() != kSep) folder.push_back(kSep);
  if (folder.size() >= 2 && folder[folder.size() - 2] == kSep) folder.pop_back();
}

// The data tree of DataDrive; with no data drive chosen yet, of the current folder's drive.
std::string DataTree(const World& w) {
  const std::string& drive = w.program.DataDrive;
  return FootballTreeOn(TrimBlanks(drive).empty() ? DriveOf(w, w.program.CurrentFolder) : drive);
}

std::string RecentLeaguesFile(const World& w) { return ResolveIn(DataTree(w), kRecentLeaguesFileName); }

std::string SharedPhotoFolder(const World& w) { return DataTree(w) + "PlayerPhotos/"; }

// The league folder's own name, read from its end: a separator in the last place belongs to
// the name, the one before it ends the name ("/x/Seasons/My League/" gives "My League/").
std::string LeagueFolderName(const std::string& leagueFolder) {
  if (leagueFolder.size() < 2) return leagueFolder;
  const std::size_t pos = leagueFolder.find_last_of(kSep, leagueFolder.size() - 2);
  return pos == std::string::npos ? leagueFolder : leagueFolder.substr(pos + 1);
}

// The league's own photo folder below the shared one, or the shared one when the league
// folder gives no usable name.
std::string LeaguePhotoFolder(const World& w) {
  std::string name = LeagueFolderName(w.program.LeagueFolder);
  if (name.empty() || name.back() != kSep) name.push_back(kSep);
  if (name == "/" || name == "./" || name == "../") return SharedPhotoFolder(w);
  return SharedPhotoFolder(w) + name;
}

void CreateFolder(World& w, const std::string& folder) {
  w.program.FolderToCreate = folder;
  CreateFolderQuietly(w);
}

Archive::Result ExtractPackage(World& w, const char* archiveName, const std::string& targetFolder) {
  if (w.services.Zip == nullptr) return {false, "No archive service is available.", 0};
  return w.services.Zip->ExtractAll(InProgramFolder(w, archiveName), targetFolder);
}

// The package folders lie on the program folder's drive.
std::string PackageFolder(const World& w, const char* name) {
  return FootballTreeOn(DriveOf(w, w.program.ProgramFolder)) + name;
}

bool HoldsNoFile(const std::string& folder) {
  const std::string resolved = ResolveNoCase(folder);
  for (const auto& name : ListFolder(resolved))
    if (FileExists(JoinPath(resolved, name))) return false;
  return true;
}

}  // namespace

bool IsLeagueFolder(std::string_view folder) {
  const auto resolved = ExistingFolder(folder);
  return resolved && HoldsLeagueFiles(*resolved);
}

bool IsRecentLeagueFolder(std::string_view folder) {
  const auto resolved = ExistingFolder(folder);
  if (!resolved) return false;
  std::error_code ec;
  const bool empty = std::filesystem::is_empty(*resolved, ec);
  return (empty && !ec) || HoldsLeagueFiles(*resolved);
}

bool IsUsableLeagueFolder(std::string_view folder) { return TrimBlanks(folder).size() >= kShortestLeagueFolder; }

std::string FootballTreeOn(std::string_view drive) { return JoinPath(drive, kFootballTreeFolder); }

void CreateFolderQuietly(World& w) { CreateFolderQuietly(Absolute(w, w.program.FolderToCreate)); }

void CheckFolderExists(World& w) {
  const std::string& choice = w.program.RecentListChoice;
  const bool entered = IsRecentLeagueFolder(choice) && ChangeFolder(w, choice);
  const bool returned = entered && ChangeFolder(w, w.program.ProgramFolder);
  if (!returned) ReturnToProgramFolder(w);
  w.program.RecentFolderExists = returned ? 1 : 0;
}

void LoadDataDrive(World& w) {
  Program& p = w.program;
  p.DataDrive.clear();
  const std::string file = InProgramFolder(w, kDataDriveFileName);
  CreateFileIfMissing(file);
  SeqReader in = ReadQuietly(file);
  const std::string drive = in.AtEnd() ? std::string() : in.ReadItem();
  if (IsDriveText(drive)) {
    p.DataDrive = drive;
  } else {
    p.DataDrive = DriveOf(w, p.ProgramFolder);
    WriteDataDriveFile(file, p.DataDrive);
  }
  TestDataDrive(w);
}

void SaveDataDrive(World& w) {
  WriteDataDriveFile(InProgramFolder(w, kDataDriveFileName), TrimBlanks(w.program.DataDrive));
}

void TestDataDrive(World& w) {
  Program& p = w.program;
  p.ProgramFolder = p.CurrentFolder;
  // Entering a drive and coming back leaves the current folder where it was, so the test only
  // asks whether both drives can be entered.
  if (CanEnter(p.DataDrive) && CanEnter(DriveOf(w, p.ProgramFolder))) return;
  p.DataDrive.clear();
  p.DataDrive = DriveOf(w, p.CurrentFolder);
  WriteDataDriveFile(InCurrentFolder(w, kDataDriveFileName), p.DataDrive);
}

void CreateDataFolders(World& w) {
  Program& p = w.program;
  if (TrimBlanks(p.DataDrive).empty()) p.DataDrive = DriveOf(w, p.CurrentFolder);
  for (const char* folder : kTreeFolders) CreateFolder(w, JoinPath(p.DataDrive, folder));

  const std::string tree = FootballTreeOn(p.DataDrive);
  p.PlayerPhotoFolder = tree + "PlayerPhotos/";
  p.TeamLogoFolder = tree + "TeamLogos/";
  p.StadiumsFolder = tree + "Stadiums/";
  p.SoundsFolder = tree + "Sounds/";
  p.UniformsFolder = tree + "Uniforms/";

  for (const char* marker : kEditionMarkers) {
    const std::string file = ResolveIn(p.SoundsFolder, marker);
    CreateFileIfMissing(file);
    if (ReadQuietly(file).ReadNumber() != p.EditionYear) {
      SeqWriter out;
      out.Write({p.EditionYear});
      SaveQuietly(out, file);
    }
  }
  w.scratch.SkipNextSetNews = 0;
}

void LoadRecentLeagues(World& w) {
  Program& p = w.program;
  LoadDataDrive(w);
  CreateDataFolders(w);
  const std::string file = RecentLeaguesFile(w);
  CreateFileIfMissing(file);
  p.RecentLeagues.Clear();
  SeqReader in = ReadQuietly(file);
  long kept = 0;
  for (std::size_t k = 1; k <= kRecentLeaguesRead && !in.AtEnd(); ++k) {
    std::string entry = in.ReadItem();
    // The active league is the first entry that is a league; a later entry whose folder is
    // gone (deleted while the program ran, a drive not there today) stays listed, so that
    // choosing it says it is not available rather than nothing, and the file keeps it.
    const bool gone = kept > 0 && IsPlainAbsolutePath(entry) && entry.size() >= kShortestRecentEntry;
    if (gone || IsRecentLeagueFolder(entry)) p.RecentLeagues[++kept] = std::move(entry);
  }
  p.LeagueFolder = p.RecentLeagues[1];
  NormalizeLeagueFolder(w);
}

void SaveRecentLeagues(World& w) {
  Program& p = w.program;
  auto& list = p.RecentLeagues;
  SeqWriter out;
  for (long k = 1; k <= kRecentLeaguesWritten; ++k) {
    bool seen = false;
    for (long i = 1; i < k && !seen; ++i) seen = EqualsNoCase(list[i], list[k]);
    if (seen || list[k].size() < kShortestRecentEntry) continue;
    MendTrailingSep(list[k]);
    out.Write({list[k]});
  }
  SaveQuietly(out, RecentLeaguesFile(w));
  p.LeagueFolder = list[1];
  SetPlayerPhotoFolder(w);
}

std::vector<std::string> RecentLeagueEntries(const World& w) {
  std::vector<std::string> entries;
  std::vector<std::string> seen;
  for (long k = 1; k <= kRecentLeaguesWritten; ++k) {
    const std::string entry = TrimBlanks(w.program.RecentLeagues[k]);
    if (entry.size() <= 3) continue;
    std::string mended = entry;
    MendTrailingSep(mended);
    if (std::any_of(seen.begin(), seen.end(), [&](const std::string& s) { return EqualsNoCase(s, mended); })) continue;
    seen.push_back(std::move(mended));
    entries.push_back(entry);
  }
  return entries;
}

void NormalizeLeagueFolder(World& w) {
  Program& p = w.program;
  MendTrailingSep(p.LeagueFolder);
  // An unusable value is replaced by a folder as the system names it, without its trailing
  // separator; the setup loader normalises once more.
  if (!IsUsableLeagueFolder(p.LeagueFolder)) {
    p.LeagueFolder = WithoutTrailingSep(p.CurrentFolder);
    if (!IsUsableLeagueFolder(p.LeagueFolder)) p.LeagueFolder = WithoutTrailingSep(p.ProgramFolder);
  }
}

void SetPlayerPhotoFolder(World& w) {
  const bool ownFolder = w.league.LeagueRules.LeaguePhotoFolder == 1;
  w.program.PlayerPhotoFolder = ownFolder ? LeaguePhotoFolder(w) : SharedPhotoFolder(w);
  CreateFolder(w, w.program.PlayerPhotoFolder);
}

void ResolvePlayerPhotoFolder(World& w) {
  Program& p = w.program;
  p.PlayerPhotoFolder = SharedPhotoFolder(w);
  if (w.league.LeagueRules.LeaguePhotoFolder == 1) {
    const std::string folder = LeaguePhotoFolder(w);
    CreateFolder(w, folder);
    p.PlayerPhotoFolder = folder;
  }
  MendTrailingSep(p.PlayerPhotoFolder);
}

Archive::Result InstallStadiumPackage(World& w) {
  w.program.MainWindowHourglass = true;  // the callers restore the pointer
  return ExtractPackage(w, kStadiumPackageArchive, PackageFolder(w, "Stadiums/"));
}

Archive::Result InstallSoundPackage(World& w) {
  Archive::Result r = ExtractPackage(w, kSoundPackageArchive, PackageFolder(w, "Sounds/"));
  w.program.MainWindowHourglass = false;
  return r;
}

Archive::Result InstallPlayDiagramPackage(World& w) {
  Archive::Result r = ExtractPackage(w, kPlayDiagramPackageArchive, PackageFolder(w, "PlayDiagrams/"));
  w.program.MainWindowHourglass = false;
  return r;
}

Archive::Result InstallLogoPackage(World& w) {
  const std::string target = PackageFolder(w, "TeamLogos/");
  if (HoldsNoFile(target)) CreateFolder(w, target);
  Archive::Result r = ExtractPackage(w, kLogoPackageArchive, target);
  if (!r.Ok) r = ExtractPackage(w, kLogoPackageArchive, target);  // one more try
  return r;
}

}  // namespace tf
