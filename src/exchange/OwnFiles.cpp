/*
 * Checks and reads through one descriptor, so the file whose type and size were tested is the one
 * whose bytes are returned.
 */
#include "exchange/OwnFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Fault.h"

namespace tf {

std::optional<std::vector<std::uint8_t>> ReadOwnRegularFile(const std::string& path, std::uint64_t longest) {
  // O_NONBLOCK keeps the open of a pipe with no writer from hanging before fstat can turn it down.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<std::uint64_t>(st.st_size) > longest) {
    ::close(fd);
    throw IoError("cannot read \"" + path + "\": it is longer than " + std::to_string(longest) + " bytes");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    // A read error, or an early end because the file shrank after fstat, leaves got short and
    // throws below.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got != bytes.size()) throw IoError("cannot read \"" + path + "\" whole");
  return bytes;
}

}  // namespace tf
