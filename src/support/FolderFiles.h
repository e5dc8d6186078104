#pragma once
// The files a window's file list shows: the regular files of a folder (never an entry reached
// through a link, never a hidden one), in name order.

#include <string>
#include <vector>

namespace tf {

std::vector<std::string> ListRegularFiles(const std::string& folder);

}  // namespace tf
