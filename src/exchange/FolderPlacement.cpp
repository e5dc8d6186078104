/*
 * Builds a folder under a hidden name and swaps it into its final place. The expected order is to
 * make the hidden folder, fill it, call CarryOldEntries to add what the old folder alone holds,
 * and then PutFolderInPlace. Failures are thrown as IoError, and the functions that search for a
 * hidden name return an empty string instead. The old folder comes back under another name, which
 * the caller removes.
 */
#include "exchange/FolderPlacement.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "support/Fault.h"
#include "support/FileOps.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"

namespace tf {
namespace {

// Reads errno, so it must be called straight after the failing call, before anything else can
// change it.
[[noreturn]] void Refuse(const std::string& what, const std::string& path) {
  throw IoError(fmt::format("{} \"{}\": {}", what, path, std::strerror(errno)));
}

// Closes a descriptor when it leaves its scope.
struct Descriptor {
  int Fd = -1;
  // A copy of this struct would close the same descriptor twice, so it is kept as a local and not
  // passed around.
  ~Descriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

void CarryInto(const std::string& from, const std::string& to) {
  std::map<std::string, std::string> held;  // the names `to` holds, by their upper-case form
  // If two names differ only in case, emplace keeps the first one listed.
  for (const std::string& name : ListFolder(to)) held.emplace(UpperAscii(name), name);
  for (const std::string& name : ListFolder(from)) {
    const std::string path = JoinPath(from, name);
    struct stat st {};
    // lstat looks at the entry itself, so a link is judged as a link and not by what it points to.
    if (::lstat(path.c_str(), &st) != 0) Refuse("cannot carry", path);
    const auto there = held.find(UpperAscii(name));
    if (there != held.end()) {
      // A folder of that name in both: what the old one holds beyond the new one's is carried.
      // A folder meeting a file is neither kept nor replaced: the command is refused.
      const std::string into = JoinPath(to, there->second);
      struct stat in {};
      if (::lstat(into.c_str(), &in) != 0) Refuse("cannot carry", path);
      // Only folder against non-folder is a clash here; a link counts as a file in this test.
      if (S_ISDIR(st.st_mode) != S_ISDIR(in.st_mode))
        throw IoError(fmt::format("\"{}\" is a {} and the new league holds a {} of that name", path,
                                  S_ISDIR(st.st_mode) ? "folder" : "file", S_ISDIR(in.st_mode) ? "folder" : "file"));
      if (S_ISDIR(st.st_mode)) CarryInto(path, into);
      // When neither is a folder, the new folder's entry wins and the old one is left behind.
      continue;
    }
    const std::string dest = JoinPath(to, name);
    if (S_ISREG(st.st_mode)) {
      if (!CopyFileInto(path, dest)) throw IoError(fmt::format("cannot carry \"{}\": it is not a file", path));
    } else if (S_ISDIR(st.st_mode)) {
      // The new sub-folder takes the old one's permission bits, less those the process umask
      // removes.
      if (::mkdir(dest.c_str(), st.st_mode & 0777) != 0) Refuse("cannot make the folder", dest);
      CarryInto(path, dest);
    } else if (S_ISLNK(st.st_mode)) {
      // One byte more than the stated link length is reserved, so a result that fills the buffer
      // shows the target may have been cut and is refused. A link whose length is given as 0 gets
      // 256 bytes.
      std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
      const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
      if (n < 0 || static_cast<std::size_t>(n) >= target.size()) Refuse("cannot carry", path);
      if (::symlink(std::string(target.data(), static_cast<std::size_t>(n)).c_str(), dest.c_str()) != 0)
        Refuse("cannot write", dest);
    } else {
      throw IoError(fmt::format("cannot carry \"{}\": it is not a file", path));
    }
    MarkCrashPoint("entry carried");
  }
}

}  // namespace

bool CopyFileInto(const std::string& from, const std::string& to) {
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer, and O_NOFOLLOW makes a link
  // fail with ELOOP.
  const Descriptor in{::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (in.Fd < 0 && (errno == ENOENT || errno == ELOOP)) return false;
  if (in.Fd < 0) Refuse("cannot read", from);
  struct stat st {};
  if (::fstat(in.Fd, &st) != 0) Refuse("cannot read", from);
  // The type is checked on the open descriptor and before the target is created, so a false result
  // leaves nothing behind.
  if (!S_ISREG(st.st_mode)) return false;
  const Descriptor out{fileops::FaultInjected("create")
                           ? -1
                           : ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
  if (out.Fd < 0) Refuse("cannot write", to);
  std::vector<char> piece(std::size_t{1} << 16);
  for (;;) {
    const ssize_t n = ::read(in.Fd, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Refuse("cannot read", from);
    if (n == 0) return true;
    // write may take fewer bytes than asked, so the loop goes on from `done` until the whole piece
    // is out.
    for (ssize_t done = 0; done < n;) {
      const ssize_t written = fileops::FaultInjected("write")
                                  ? -1
                                  : ::write(out.Fd, piece.data() + done, static_cast<std::size_t>(n - done));
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) Refuse("cannot write", to);
      done += written;
    }
  }
}

IoError NamedAsItsPlace(const IoError& error, const std::string& building, const std::string& place) {
  const std::string hidden = WithoutTrailingSep(building);
  const std::string shown = WithoutTrailingSep(place);
  std::string text = error.what();
  // The search resumes after the inserted name; otherwise a shown name that contains the hidden
  // one would be replaced without end.
  for (std::size_t at = text.find(hidden); at != std::string::npos; at = text.find(hidden, at + shown.size()))
    text.replace(at, hidden.size(), shown);
  return IoError(text);
}

std::string MakeHiddenFolder(const std::string& parent, const char* prefix) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = JoinPath(parent, fmt::format("{}{:08x}", prefix, rd()));
    // mkdir is both the test and the claim: a name already taken gives EEXIST and a new draw,
    // while any other error ends the search at once.
    if (::mkdir(path.c_str(), 0755) == 0) return WithTrailingSep(path);
    if (errno != EEXIST) break;
  }
  return {};
}

std::string FreeHiddenName(const std::string& parent, const char* prefix) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = JoinPath(parent, fmt::format("{}{:08x}", prefix, rd()));
    std::error_code ec;
    // symlink_status also sees a link whose target is gone, so such a name counts as used. The
    // name is only found free and not reserved.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return path;
  }
  return {};
}

void RemoveMadeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(WithoutTrailingSep(path), ec);
}

void RemoveLeftoverFolders(const std::string& parent, const char* prefix) {
  for (const std::string& name : ListFolder(parent)) {
    struct stat st {};
    const std::string path = JoinPath(parent, name);
    // Files and links with the prefix stay. Call this before making a new hidden folder with the
    // same prefix, or that one is removed too.
    if (name.starts_with(prefix) && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) RemoveMadeFolder(path);
  }
}

void CarryOldEntries(const std::string& old, const std::string& building) {
  const std::string from = WithoutTrailingSep(old);
  // Recovery must come before the carrying, or half-updated files would be copied into the new
  // folder.
  const FolderRecovery recovery = RecoverFolder(WithTrailingSep(from));
  if (recovery.What == FolderRecovery::Outcome::Refused || recovery.What == FolderRecovery::Outcome::Busy)
    throw IoError(recovery.Message.empty() ? fmt::format("the folder \"{}\" is in use", from) : recovery.Message);
  CarryInto(from, WithoutTrailingSep(building));
}

std::string PutFolderInPlace(const std::string& built, const std::string& target) {
  const std::string from = WithoutTrailingSep(built);
  const std::string to = WithoutTrailingSep(target);
  // The contents are made durable before the rename, so the final name does not come to stand for
  // files that are not yet on disk.
  MakeDurable(from);
  struct stat st {};
  const bool replacing = ::lstat(to.c_str(), &st) == 0;
  std::string old;
  if (!replacing) {
    // RENAME_NOREPLACE refuses a target that appeared since the lstat. Plain rename is the
    // fallback where the file system or kernel lacks the flag.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0 &&
        ((errno != EINVAL && errno != ENOSYS) || ::rename(from.c_str(), to.c_str()) != 0))
      Refuse("cannot write the folder", to);
  } else if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    // After the exchange the old folder lies under the name the new one was built with.
    old = from;
  } else if (errno == EINVAL || errno == ENOSYS) {
    // A file system that cannot exchange two names: the old folder goes aside first, under a
    // name of its own that nothing removes unless the command ends.
    old = FreeHiddenName(ParentFolder(to), ".tf-replaced-");
    if (old.empty() || ::rename(to.c_str(), old.c_str()) != 0) Refuse("cannot replace the folder", to);
    if (::rename(from.c_str(), to.c_str()) != 0) {
      // Putting the old folder back may change errno, so the error of the failed rename is kept
      // for the message.
      const int saved = errno;
      ::rename(old.c_str(), to.c_str());
      errno = saved;
      Refuse("cannot write the folder", to);
    }
  } else {
    Refuse("cannot replace the folder", to);
  }
  MakeDurable(to);
  MarkCrashPoint("folder in place");
  return old;
}

}  // namespace tf
