#pragma once
// The setup record (program-wide preferences) and its file in the program folder.

#include <string>

#include "model/World.h"

namespace tf {

constexpr std::size_t kSetupRecordLength = 10000;

// "FbSetup" followed by the edition year and ".dat".
std::string SetupFileName(const World& w);

// Writes BBsetup as record 1 of the setup file in the current folder; the rest of the record
// is written as zero. Every error is ignored: a failed write leaves the old file as it was.
void SaveSetup(World& w);

}  // namespace tf
