#pragma once
// The drives a window's drive list offers: the program folder's drive, the data drive and the
// home folder, each once and only when it exists, as root folders without a trailing separator.

#include <string>
#include <vector>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

std::vector<std::string> ChoosableDrives(const World& w);

// The drive, folder and file lists of a file window.
struct FolderPicker {
  ListControl Drive1;
  std::vector<std::string> DriveFolders;  // the root folder of each drive entry
  FolderListControl Dir1;
  Control Dir1Box;
  ListControl File1;

  // Fills the drive list, picks its first drive and shows folder in the folder list; the
  // caller then lists the folder's files.
  void ShowDrivesAt(const World& w, const std::string& folder);
};

}  // namespace tf
