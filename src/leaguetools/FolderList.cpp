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
  if (Change) Change();
  return true;
}

std::vector<std::string> FolderListControl::SubFolders() const {
  std::vector<std::string> folders;
  if (path_.empty()) return folders;
  for (const std::string& name : ListFolder(path_))
    if (!name.empty() && name[0] != '.' && FolderExists(JoinPath(path_, name))) folders.push_back(name);
  return folders;
}

bool FolderListControl::Enter(const std::string& name) {
  if (name == "..") return path_.size() > 1 && SetPath(ParentFolder(WithoutTrailingSep(path_)));
  if (!IsBareName(name)) return false;
  return SetPath(JoinPath(path_, name));
}

}  // namespace tf
