#pragma once
// The logical current folder and the folders that bare file names are opened in.

#include <string>
#include <string_view>

#include "model/World.h"

namespace tf {

// Makes folder the current folder when it exists; false (and no change) otherwise.
bool ChangeFolder(World& w, std::string_view folder);
// Returns to the program folder, as every routine that changed the folder does when done.
void ReturnToProgramFolder(World& w);

// A bare or relative name resolved against a folder without regard to case.
std::string InCurrentFolder(const World& w, std::string_view name);
std::string InLeagueFolder(const World& w, std::string_view name);
std::string InProgramFolder(const World& w, std::string_view name);

// The drive of a folder: the root folder it lies on. A data drive is a root folder of its
// own; any other folder lies on the default drive (the user's home).
std::string DriveOf(const World& w, std::string_view folder);

// A document of the program's (a manual, a guide) opened with the desktop's program. The name
// is looked for in the current folder; missing or shorter than 100 bytes, the person is told
// `missing` instead.
void OpenProgramDocument(World& w, const std::string& name, const std::string& missing);

}  // namespace tf
