/*
 * Keeps one current folder and derives the sub-folders, the way down and the matching drive from
 * it. Changes of folder, including those through Enter, pass through SetPath, so path_ is either
 * empty or a resolved folder ending in a separator.
 */
#include "leaguetools/FolderList.h"

#include <unistd.h>

#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

bool FolderListControl::SetPath(const std::string& folder) {
  if (folder.empty() || !IsPlainAbsolutePath(folder)) return false;
  const std::string resolved = WithTrailingSep(ResolveNoCase(folder));
  if (!FolderExists(resolved) || ::access(resolved.c_str(), X_OK) != 0) return false;
  if (resolved == path_) return true;
  path_ = resolved;
  // Updated before Change runs, so the handler sees the new folder and its drive together.
  if (!Drives.empty()) DriveIndex = DriveOf(path_);
  if (Change) Change();
  return true;
}

int FolderListControl::DriveOf(const std::string& folder) const {
  const std::string shown = WithTrailingSep(folder);
  int best = -1;
  for (std::size_t i = 0; i < Drives.size(); ++i) {
    const std::string& root = Drives[i];
    if (shown.compare(0, root.size(), root) != 0) continue;
    // The longest root wins: with "/" and "/data/", the folder "/data/x/" belongs to "/data/".
    if (best < 0 || root.size() > Drives[static_cast<std::size_t>(best)].size()) best = static_cast<int>(i);
  }
  return best;
}

std::vector<std::string> FolderListControl::SubFolders() const {
  std::vector<std::string> folders;
  if (path_.empty()) return folders;
  for (const std::string& name : ListFolder(path_))
    if (!name.empty() && name[0] != '.' && FolderExists(JoinPath(path_, name))) folders.push_back(name);
  return folders;
}

std::vector<std::string> FolderListControl::WayDown() const {
  std::vector<std::string> way;
  if (path_.empty()) return way;
  const int drive = DriveOf(path_);
  std::string folder = drive >= 0 ? WithTrailingSep(Drives[static_cast<std::size_t>(drive)]) : std::string(1, kSep);
  way.push_back(folder);
  std::size_t at = folder.size();
  while (at < path_.size()) {
    // path_ ends in a separator, so one is found each time: without a drive, "/a/b/" gives "/",
    // "/a/", "/a/b/".
    const std::size_t next = path_.find(kSep, at);
    folder = path_.substr(0, next + 1);
    way.push_back(folder);
    at = next + 1;
  }
  return way;
}

bool FolderListControl::Enter(const std::string& name) {
  // At the root there is no parent to step to.
  if (name == "..") return path_.size() > 1 && SetPath(ParentFolder(WithoutTrailingSep(path_)));
  if (!IsBareName(name)) return false;
  return SetPath(JoinPath(path_, name));
}

}  // namespace tf
