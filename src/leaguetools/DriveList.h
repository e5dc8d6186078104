#pragma once
// The drives a window's drive list offers: the program folder's drive, the data drive and the
// home folder, each once and only when it exists, as root folders without a trailing separator.

#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

std::vector<std::string> ChoosableDrives(const World& w);

}  // namespace tf
