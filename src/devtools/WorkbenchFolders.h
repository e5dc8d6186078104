#pragma once
// The folders of the developer's workbench. Each folder a tool reads or writes is a setting of
// the installation, kept in the program folder's "Trevalon-football-Workbench.txt" (one
// "Name=Value" a line, as the installation's settings file), shown and changed in the tools
// window. A folder not set, or set to anything but a plain absolute path, is the folder of the
// same name under the data tree's football folder (as it is spelled there on disk: the data
// tree's names match in any letter case). A tool joins only bare file names to these
// folders (FileIn), so nothing is read or written outside the folders the settings name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

inline constexpr const char* kWorkbenchSettingsFileName = "Trevalon-football-Workbench.txt";

enum class WorkbenchFolder {
  Developer,         // must exist before the tools window opens
  SeasonArchives,    // the season archives the catalog reads
  Seasons,           // the installed season folders (catalog, history and projection folders)
  CollegeStats,      // the college roster and statistics files
  Supplier,          // the play-by-play supplier's player and weekly files
  OutsideStats,      // the outside statistics supplier's roster, salary and play files
  WorkFiles,         // the college collection and zero-record work files
  ProjectionFiles,   // the professional projection's scratch and blank-record files
  RosterTexts,       // the professional roster text files, one a team
  HistoryData,       // the per-season biography files
};
inline constexpr int kWorkbenchFolderCount = 10;

struct WorkbenchFolderSpec {
  WorkbenchFolder Folder;
  const char* Name;     // the setting's name in the file
  const char* Label;    // what the tools window shows beside it
  const char* Default;  // the folder's name under the data tree's football folder
};
const std::array<WorkbenchFolderSpec, kWorkbenchFolderCount>& WorkbenchFolderSpecs();

class WorkbenchFolders {
 public:
  // Every folder at its default under the data tree of the world's data drive.
  explicit WorkbenchFolders(const World& w);
  // The folder with its trailing '/'.
  const std::string& Path(WorkbenchFolder f) const { return paths_[static_cast<std::size_t>(f)]; }
  // Sets a folder; false (and nothing changed) unless it is a plain absolute path.
  bool Set(WorkbenchFolder f, std::string_view path);
  // The folder + name when the name is bare (no separator, "..", drive or control character).
  std::optional<std::string> FileIn(WorkbenchFolder f, std::string_view name) const;

 private:
  std::array<std::string, kWorkbenchFolderCount> paths_;
};

// Reads the settings file of the program folder over the defaults; a missing or unreadable file
// leaves them, a name it does not know and a value that is not a plain absolute path are passed
// over.
WorkbenchFolders LoadWorkbenchFolders(const World& w);
// Writes every folder to the settings file of the program folder. Throws IoError when the file
// cannot be written.
void SaveWorkbenchFolders(const World& w, const WorkbenchFolders& folders);

// Whether the developer's folder of the settings is a folder on this machine: the developer's
// tools answer only where it is.
bool DeveloperFolderPresent(const World& w);

}  // namespace tf
