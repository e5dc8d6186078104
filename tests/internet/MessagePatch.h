#pragma once
// A message with one character changed, for the tables of refused messages.

#include <cstddef>
#include <string>

namespace tf::net {

inline std::string Patched(std::string m, std::size_t at, char c) {
  m[at] = c;
  return m;
}

}  // namespace tf::net
