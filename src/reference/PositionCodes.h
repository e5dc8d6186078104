#pragma once
// Position codes as the rating routines compare them: trimmed codes against short lists.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tf {

inline bool IsAnyOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace tf
