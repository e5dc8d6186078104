#pragma once
// The setup record (program-wide preferences) and its file in the program folder, with the
// sound settings and the start-up tables that its loader fills.

#include <cstddef>
#include <string>

#include "model/World.h"

namespace tf {

constexpr std::size_t kSetupRecordLength = 10000;

// "FbSetup" followed by the edition year and ".dat".
std::string SetupFileName(const World& w);

// Reads the setup record and the sound settings, stores the default of every setting whose
// marker lacks its value, checks that the league folder exists (asking whether to create it
// when it does not), saves the record and fills the start-up tables (ordinal texts, season
// trend, route ranges, era and formation tables). Changes the logical current folder only
// to return it to the program folder.
void LoadSetup(World& w);

// Writes BBsetup as record 1 of the setup file in the current folder; the rest of the record
// is written as zero. Every error is ignored: a failed write leaves the old file as it was.
void SaveSetup(World& w);

}  // namespace tf
