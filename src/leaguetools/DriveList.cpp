/*
 * Gathers the root folders worth offering and loads them into a picker's drive and folder lists.
 */
#include "leaguetools/DriveList.h"

#include <algorithm>

#include "data/Folders.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

std::vector<std::string> ChoosableDrives(const World& w) {
  std::vector<std::string> drives;
  for (const std::string& drive : {DriveOf(w, w.program.ProgramFolder), w.program.DataDrive, HomeFolder()}) {
    if (drive.empty() || !FolderExists(drive)) continue;
    const std::string root = WithoutTrailingSep(drive);
    // Compared without the trailing separator, so "/data/" and "/data" count as one; the first
    // found keeps its place.
    if (std::find(drives.begin(), drives.end(), root) == drives.end()) drives.push_back(root);
  }
  return drives;
}

void FolderPicker::ShowDrivesAt(const World& w, const std::string& folder) {
  DriveFolders = ChoosableDrives(w);
  Drive1.Items = DriveFolders;
  Drive1.ListIndex = DriveFolders.empty() ? -1 : 0;
  // A folder that SetPath refuses leaves the earlier one shown.
  Dir1.SetPath(folder);
}

}  // namespace tf
