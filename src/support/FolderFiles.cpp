#include "support/FolderFiles.h"

#include <filesystem>

#include "support/Paths.h"

namespace tf {

std::vector<std::string> ListRegularFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const std::string& name : ListFolder(folder)) {
    if (name.empty() || name.front() == '.') continue;
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(JoinPath(folder, name), error))) files.push_back(name);
  }
  return files;
}

}  // namespace tf
