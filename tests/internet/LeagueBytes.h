#pragma once
// Every file of a test's league fixture (program folder, data tree and league folder), hashed:
// the tables of refused messages check that a refusal changed none of them.

#include <cstdint>
#include <string>

#include "fixtures/CrashPoints.h"
#include "fixtures/LeagueFixture.h"

namespace tf::net {

inline std::uint64_t LeagueFilesHash(const test::LeagueFixture& league) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& s) {
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h = (h ^ 0xffu) * 1099511628211ull;
  };
  for (const auto& [name, bytes] : test::ImageOf(league.Root())) {
    mix(name);
    mix(bytes);
  }
  return h;
}

}  // namespace tf::net
