#pragma once
// A folder list as the league-folder and exchange windows hold it: the folder shown, its
// sub-folders to step into, and the handler its change runs. Hidden folders (a name starting
// with '.') are not listed.

#include <functional>
#include <string>
#include <vector>

namespace tf {

class FolderListControl {
 public:
  // Shows folder (a plain absolute path of an existing folder that can be entered, resolved
  // without regard to case). Another folder changes nothing and gives false; the folder
  // already shown changes nothing and runs nothing.
  bool SetPath(const std::string& folder);
  const std::string& Path() const { return path_; }
  // The sub-folders of the folder shown, in name order.
  std::vector<std::string> SubFolders() const;
  // The way to the folder shown, as the list names it: the folders from the root of the drive
  // that holds it (the file system's root where the list offers no drive that does) down to the
  // folder itself, each with its trailing '/'; empty while no folder is shown.
  std::vector<std::string> WayDown() const;
  // Steps into a sub-folder, or to the parent folder with "..".
  bool Enter(const std::string& name);
  std::function<void()> Change;

  // The drive list above the folder list (Drive1), when the window offers one: the drives' root
  // folders (each with its trailing '/'), the one chosen (it follows the folder shown), and what
  // choosing one does; a window without one shows none.
  std::vector<std::string> Drives;
  int DriveIndex = -1;
  std::function<void(int)> DriveChange;
  // The drive that holds `folder` (the longest root it lies in); -1 for none.
  int DriveOf(const std::string& folder) const;

 private:
  std::string path_;
};

}  // namespace tf
