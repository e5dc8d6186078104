#pragma once
// Reading a file that came with a league or from another user: only a regular file of its
// own is read (never through a link, never a pipe or device, which could block or lead out of
// the folder), and never more than the caller allows into memory.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tf {

// The bytes of the file at path; nullopt when nothing is there, or it is a link, a folder or
// anything but a regular file. Throws IoError when the file is longer than `longest` or
// cannot be read whole.
std::optional<std::vector<std::uint8_t>> ReadOwnRegularFile(const std::string& path, std::uint64_t longest);

}  // namespace tf
