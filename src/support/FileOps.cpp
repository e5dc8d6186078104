/*
 * Wraps the POSIX calls that open, read, write and flush files, so that their failures surface as
 * IoError, mostly with the reason taken from errno. The opening functions examine the descriptor
 * they have just opened and hand it to the caller, who must close it. WriteTempFile chains several
 * parts: it names a file beside the target, fills it, flushes it when asked and returns its path.
 * Process-wide atomics hold the flush totals and two test hooks, which CrashPoint and
 * FaultInjected consult.
 */
#include "support/FileOps.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

std::atomic<std::uint64_t> flushes{0};
std::atomic<std::int64_t> flushNanoseconds{0};

// Counts one flush and the time it waits for the disk.
template <typename Call>
int Flush(Call call) {
  const auto start = std::chrono::steady_clock::now();
  const int result = call();
  const auto waited = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
  // A flush that failed is counted as well, since the result is only passed on.
  flushes.fetch_add(1, std::memory_order_relaxed);
  flushNanoseconds.fetch_add(waited.count(), std::memory_order_relaxed);
  return result;
}
std::atomic<CrashPointHook> crashPointHook{nullptr};
std::atomic<WriteFaultHook> writeFaultHook{nullptr};

}  // namespace

std::uint64_t FlushCount() { return flushes.load(std::memory_order_relaxed); }

double FlushSeconds() { return static_cast<double>(flushNanoseconds.load(std::memory_order_relaxed)) / 1e9; }

void SetCrashPointHook(CrashPointHook hook) { crashPointHook.store(hook); }

void SetWriteFaultHook(WriteFaultHook hook) { writeFaultHook.store(hook); }

void MarkCrashPoint(const char* what) { fileops::CrashPoint(what); }

void MakeDurable(const std::string& folder) { fileops::SyncFileSystemOf(folder); }

namespace fileops {

void ThrowIo(const std::string& what, const std::string& path) {
  throw IoError(fmt::format("{} \"{}\": {}", what, path, std::strerror(errno)));
}

void WriteAll(int fd, const void* src, std::size_t n, std::uint64_t offset, const std::string& path) {
  if (n > 0 && FaultInjected("write")) ThrowIo("cannot write", path);
  const auto* p = static_cast<const unsigned char*>(src);
  while (n > 0) {
    // pwrite may take only part of the bytes, so pointer, count and offset all move by what it
    // took: of 100 bytes at offset 50, 60 taken leaves 40 to write at offset 110.
    const ssize_t w = ::pwrite(fd, p, n, static_cast<off_t>(offset));
    if (w < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot write", path);
    }
    p += w;
    n -= static_cast<std::size_t>(w);
    offset += static_cast<std::uint64_t>(w);
  }
}

std::size_t ReadAt(int fd, void* dest, std::size_t n, std::uint64_t offset, const std::string& path) {
  auto* p = static_cast<unsigned char*>(dest);
  std::size_t filled = 0;
  while (filled < n) {
    const ssize_t r = ::pread(fd, p + filled, n - filled, static_cast<off_t>(offset + filled));
    if (r < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot read", path);
    }
    if (r == 0) break;
    filled += static_cast<std::size_t>(r);
  }
  return filled;
}

void ReadAllFrom(int fd, std::vector<std::uint8_t>& bytes, const std::string& path) {
  // Room for the file as its size stands and one byte more, so the read that finds the end
  // needs no growth: growing copied a whole file again on every read of one (the schedule
  // and the league's large files are read before each replacement).
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0 && st.st_size > 0;
  std::size_t filled = 0;
  // A file of 1000 bytes gets a buffer of 1001: one read can fill 1000 and the next finds the end
  // with the spare byte. A reported size of 0 starts at 65536, and a file that outgrows its buffer
  // doubles it.
  bytes.resize(sized ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
  for (;;) {
    if (filled == bytes.size()) bytes.resize(2 * bytes.size());
    const ssize_t r = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (r < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot read", path);
    }
    if (r == 0) break;
    filled += static_cast<std::size_t>(r);
  }
  bytes.resize(filled);
}

void RefuseUnlessOwnRegularFile(const struct stat& st, const std::string& path) {
  // This holds only for a stat taken without following links, as StatEntry does; fstat on a file
  // opened through a link describes the target.
  if (S_ISLNK(st.st_mode)) throw IoError(fmt::format("cannot write \"{}\": it is a link", path));
  if (!S_ISREG(st.st_mode)) throw IoError(fmt::format("cannot write \"{}\": it is not a file", path));
  if (st.st_nlink > 1) throw IoError(fmt::format("cannot write \"{}\": it has more than one link", path));
}

int OpenOwnFileForWriting(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP) throw IoError(fmt::format("cannot write \"{}\": it is a link", path));
    if (errno == EISDIR || errno == ENXIO) throw IoError(fmt::format("cannot write \"{}\": it is not a file", path));
    ThrowIo("cannot open", path);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    ThrowIo("cannot stat", path);
  }
  try {
    // Checking the open descriptor, not the path, ties the answer to the file that will be
    // written, even if the path is given to another one meanwhile. O_TRUNC in flags would empty a
    // hard-linked file before this refuses it.
    RefuseUnlessOwnRegularFile(st, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  return fd;
}

int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means a leading part of the path is not a folder, so nothing can stand there either.
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    if (errno == ENXIO) throw IoError(fmt::format("cannot read \"{}\": it is not a file", path));
    ThrowIo("cannot open", path);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    ThrowIo("cannot stat", path);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw IoError(fmt::format("cannot read \"{}\": it is not a file", path));
  }
  return fd;
}

bool StatEntry(const std::string& path, struct stat& st) {
  if (::lstat(path.c_str(), &st) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  ThrowIo("cannot examine", path);
}

std::string TempPathFor(const std::string& path) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::random_device rd;
  // For "league/a.dat" and the random value 0xbeef this gives "league/.a.dat.tmp0000beef".
  // IsReplacementTempName relies on the padding to eight digits.
  return (folder / fmt::format(".{}.tmp{:08x}", target.filename().string(), rd())).string();
}

bool IsReplacementTempName(std::string_view name) {
  constexpr std::string_view kMark = ".tmp";
  constexpr std::size_t kDigits = 8;
  // A dot, the replaced file's own name (never empty), ".tmp" and eight lowercase hex digits.
  if (name.size() < 1 + 1 + kMark.size() + kDigits || name.front() != '.') return false;
  // The shortest name that gets this far has 14 characters, such as ".a.tmp0123abcd", so the cuts
  // from the end stay inside it.
  const std::string_view digits = name.substr(name.size() - kDigits);
  for (char c : digits)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return name.substr(name.size() - kDigits - kMark.size(), kMark.size()) == kMark;
}

std::string WriteTempFile(const std::string& path, const std::uint8_t* bytes, std::size_t n, bool flush) {
  // The errors name the file being written, not its hidden temporary file: that is the file the
  // person chose or knows.
  const std::string tmp = TempPathFor(path);
  // O_EXCL fails the open when the name is already taken, so no existing file is overwritten.
  const int fd = FaultInjected("create") ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) ThrowIo("cannot write", path);
  try {
    WriteAll(fd, bytes, n, 0, path);
    if (flush) FlushFile(fd, path);
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  // Some file systems report a delayed write error only at close, so a failure here discards the
  // file too. errno is kept across unlink, which may change it.
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    ThrowIo("cannot write", path);
  }
  return tmp;
}

void FlushFile(int fd, const std::string& path) {
  // An injected fault skips the fsync, so it does not add to the flush count.
  if (FaultInjected("flush") || Flush([&] { return ::fsync(fd); }) != 0) ThrowIo("cannot flush", path);
}

namespace {

// One flush call (fsync or syncfs) on the folder itself.
void FlushThroughFolder(const std::string& folder, int (*flush)(int), const char* what) {
  if (FaultInjected("flush")) ThrowIo(what, folder);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowIo("cannot open the folder", folder);
  const bool ok = Flush([&] { return flush(fd); }) == 0;
  // close may change errno, which ThrowIo needs to name the reason the flush failed.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  if (!ok) ThrowIo(what, folder);
}

}  // namespace

void FlushFolder(const std::string& folder) { FlushThroughFolder(folder, &::fsync, "cannot flush the folder"); }

void SyncFileSystemOf(const std::string& folder) {
  // syncfs also covers files whose descriptors are already closed, so a caller need not keep them
  // open until this point.
  FlushThroughFolder(folder, &::syncfs, "cannot flush the file system of");
}

bool SameFileSystem(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

bool ChangedWithinATick(const struct stat& st) {
  const auto later = [](const timespec& a, const timespec& b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
  };
  const timespec& last = later(st.st_ctim, st.st_mtim) ? st.st_ctim : st.st_mtim;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // A last change at 10.000 s with no fraction counts as recent until 12 s; one at 10.500 s only
  // until 10.520 s. A time ahead of the clock gives a negative difference and so counts as recent.
  const long long tick = last.tv_nsec == 0 ? 2'000'000'000LL : 20'000'000LL;
  const long long since = (static_cast<long long>(now.tv_sec) - last.tv_sec) * 1'000'000'000LL + (now.tv_nsec - last.tv_nsec);
  return since < tick;
}

bool StampSettled(const struct stat& st, bool ownChange) { return ownChange || !ChangedWithinATick(st); }

void CrashPoint(const char* what) {
  // The hook is loaded once, so clearing it from another thread cannot leave a null pointer to
  // call.
  if (const CrashPointHook hook = crashPointHook.load(std::memory_order_relaxed)) hook(what);
}

bool FaultInjected(const char* call) {
  const WriteFaultHook hook = writeFaultHook.load(std::memory_order_relaxed);
  if (hook == nullptr) return false;
  const int error = hook(call);
  if (error == 0) return false;
  // With errno set as a failed system call would leave it, the caller's ThrowIo reports the
  // injected error by the same path.
  errno = error;
  return true;
}

}  // namespace fileops
}  // namespace tf
