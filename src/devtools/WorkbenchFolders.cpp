/*
 * Keeps the tools' folder paths, starting from defaults under the data tree and overlaying the
 * settings file. One table of specs drives the defaults, the reading and the writing, so a
 * setting's name is the same both ways. Values from the file pass through Set, which refuses
 * unsuitable paths and so leaves the earlier one standing.
 */
#include "devtools/WorkbenchFolders.h"

#include <filesystem>
#include <vector>

#include "data/DataFolders.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {

const std::array<WorkbenchFolderSpec, kWorkbenchFolderCount>& WorkbenchFolderSpecs() {
  // Every row's Folder value picks its place in paths_, so the row order only sets the order of
  // the saved lines. A folder without a row would keep an empty path, since the constructor fills
  // paths_ from this table.
  static const std::array<WorkbenchFolderSpec, kWorkbenchFolderCount> specs = {{
      {WorkbenchFolder::Developer, "DeveloperFolder", "Developer folder", "Developer"},
      {WorkbenchFolder::SeasonArchives, "SeasonArchiveFolder", "Season archives", "aaaaFootball"},
      {WorkbenchFolder::Seasons, "SeasonsFolder", "Season folders", "seasons"},
      {WorkbenchFolder::CollegeStats, "CollegeStatsFolder", "College statistics", "College Football Stats"},
      {WorkbenchFolder::Supplier, "SupplierFolder", "Play-by-play supplier", "PBP"},
      {WorkbenchFolder::OutsideStats, "OutsideStatsFolder", "Outside statistics", "Stats-XML"},
      {WorkbenchFolder::WorkFiles, "WorkFilesFolder", "College work files", "vb"},
      {WorkbenchFolder::ProjectionFiles, "ProjectionFilesFolder", "Projection work files", "vb98"},
      {WorkbenchFolder::RosterTexts, "RosterTextsFolder", "Roster text files", "2009 NFL Roster"},
      {WorkbenchFolder::HistoryData, "HistoryDataFolder", "History data", "History"},
  }};
  return specs;
}

WorkbenchFolders::WorkbenchFolders(const World& w) {
  const std::string tree = FootballTreeOn(w.program.DataDrive);
  for (const WorkbenchFolderSpec& s : WorkbenchFolderSpecs())
    paths_[static_cast<std::size_t>(s.Folder)] = WithTrailingSep(ResolveNoCase(tree + s.Default));
}

bool WorkbenchFolders::Set(WorkbenchFolder f, std::string_view path) {
  if (!IsPlainAbsolutePath(path)) return false;
  paths_[static_cast<std::size_t>(f)] = WithTrailingSep(path);
  return true;
}

std::optional<std::string> WorkbenchFolders::FileIn(WorkbenchFolder f, std::string_view name) const {
  return BareNameInside(Path(f), name);
}

WorkbenchFolders LoadWorkbenchFolders(const World& w) {
  WorkbenchFolders folders(w);
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(JoinPath(w.program.ProgramFolder, kWorkbenchSettingsFileName));
  } catch (const std::exception&) {
    // The defaults are already in place, so a failed read needs no further handling.
    return folders;
  }
  for (const std::string& raw : TextLines(std::string(bytes.begin(), bytes.end()))) {
    const std::string line = Trim(raw);
    // Splits at the first '=', so a path may itself contain one. Names must match exactly, letter
    // case included, and of repeated settings the last acceptable one wins.
    const std::size_t eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    const std::string name = Trim(line.substr(0, eq));
    for (const WorkbenchFolderSpec& s : WorkbenchFolderSpecs())
      if (name == s.Name) folders.Set(s.Folder, Trim(line.substr(eq + 1)));
  }
  return folders;
}

// Rewrites the whole file from the table: defaults are written out too, and comments or unknown
// names from the old file are not carried over.
void SaveWorkbenchFolders(const World& w, const WorkbenchFolders& folders) {
  std::string text = "# The developer workbench's folders\r\n";
  for (const WorkbenchFolderSpec& s : WorkbenchFolderSpecs())
    text += std::string(s.Name) + "=" + folders.Path(s.Folder) + "\r\n";
  ReplaceFile(JoinPath(w.program.ProgramFolder, kWorkbenchSettingsFileName), std::string_view(text));
}

bool DeveloperFolderPresent(const World& w) {
  std::error_code ec;
  // The error_code overload returns false for a missing or unreachable path instead of throwing.
  // The settings are read anew on each call.
  return std::filesystem::is_directory(LoadWorkbenchFolders(w).Path(WorkbenchFolder::Developer), ec);
}

}  // namespace tf
