#include "platform/ZipArchive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "support/FileOps.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A refusal or failure, with the text the user sees.
struct Failure {
  std::string Message;
};

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Fd& operator=(Fd&& o) noexcept {
    std::swap(fd_, o.fd_);
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

struct Entry {
  zip_uint64_t Index = 0;
  std::string Name;                 // as the archive gives it
  std::vector<std::string> Parts;   // folder components, then the file (or last folder)
  bool IsFolder = false;
};

std::string ZipErrorText(zip_error_t* e) { return zip_error_strerror(e); }

std::string ZipErrorText(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

// Splits and checks an entry name; nothing when it could lead outside the target folder.
std::optional<Entry> CheckName(std::string_view name, bool folderByMode) {
  Entry e;
  e.Name = std::string(name);
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return std::nullopt;
  if (name.back() == '/') {
    e.IsFolder = true;
    name.remove_suffix(1);
  }
  e.IsFolder = e.IsFolder || folderByMode;
  std::size_t pos = 0;
  while (true) {
    const std::size_t next = name.find('/', pos);
    const std::string_view part = name.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
    if (!IsBareName(part)) return std::nullopt;  // empty, ".", "..", drive, control characters
    e.Parts.emplace_back(part);
    if (next == std::string_view::npos) break;
    pos = next + 1;
  }
  return e;
}

// The names of a folder's entries in name order, "." and ".." left out; none when it cannot
// be read.
std::vector<std::string> EntriesOf(int dirFd) {
  std::vector<std::string> names;
  const int dup = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dup < 0) return names;
  DIR* d = ::fdopendir(dup);
  if (d == nullptr) {
    ::close(dup);
    return names;
  }
  while (const dirent* de = ::readdir(d)) {
    std::string name = de->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of the target listed once: each name folded to one letter case, with its spelling
// on disk (the first in name order where two spellings fold alike, for a stable result).
class FolderSpellings {
 public:
  explicit FolderSpellings(int dirFd) {
    for (std::string& name : EntriesOf(dirFd)) byFolded_.try_emplace(UpperAscii(name), std::move(name));
  }
  // The spelling on disk of name, or name itself when nothing there matches.
  std::string Of(const std::string& name) const {
    const auto it = byFolded_.find(UpperAscii(name));
    return it == byFolded_.end() ? name : it->second;
  }

 private:
  std::unordered_map<std::string, std::string> byFolded_;
};

bool IsLinkAt(int dirFd, const std::string& name) {
  struct stat st {};
  return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// Opens an existing folder below dirFd; a link is never followed.
Fd OpenFolder(int dirFd, const std::string& name, const std::string& shownName) {
  Fd fd(::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.Valid()) {
    const int saved = errno;
    throw Failure{fmt::format("The folder \"{}\" cannot be entered: {}", shownName,
                              IsLinkAt(dirFd, name) ? "it is a link" : std::strerror(saved))};
  }
  return fd;
}

// Enters (creating when missing) the folder of that exact name below dirFd; a link is never
// followed.
Fd EnterFolder(int dirFd, const std::string& name, const std::string& shownName) {
  if (::mkdirat(dirFd, name.c_str(), 0755) != 0 && errno != EEXIST)
    throw Failure{fmt::format("The folder \"{}\" cannot be made: {}", shownName, std::strerror(errno))};
  return OpenFolder(dirFd, name, shownName);
}

void WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      throw Failure{std::strerror(errno)};
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

// What an extraction may unpack: the service's own limits, lowered by a caller's.
struct ExtractBounds {
  std::uint64_t MaxEntries = 0;
  std::uint64_t MaxBytes = 0;
  std::function<std::uint64_t(const std::string&)> MaxFileBytes;
  std::unordered_set<std::string> Refused;  // folded to upper case

  std::uint64_t FileLimit(const std::string& name) const {
    return MaxFileBytes ? std::min(MaxFileBytes(name), MaxBytes) : MaxBytes;
  }
};

// The archive unpacks to more bytes than the limit allows: all of it, or the one file named.
struct TooLarge {
  std::string File;  // empty: the whole archive
  std::uint64_t Limit = 0;
};

// Copies the entry's bytes into the open file; the count must match the archive's and stay
// within the bytes left of the whole and the file's own limit.
void CopyEntry(zip_t* za, const Entry& e, int outFd, std::uint64_t& bytesLeft, std::uint64_t fileLimit) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, e.Index, 0, &st) != 0) throw Failure{ZipErrorText(zip_get_error(za))};
  std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(za, e.Index, 0));
  if (!in) throw Failure{ZipErrorText(zip_get_error(za))};
  std::vector<char> buf(1 << 16);
  zip_uint64_t total = 0;
  for (;;) {
    const zip_int64_t r = zip_fread(in.get(), buf.data(), buf.size());
    if (r < 0) throw Failure{ZipErrorText(zip_file_get_error(in.get()))};
    if (r == 0) break;
    if (static_cast<std::uint64_t>(r) > bytesLeft) throw TooLarge{};
    if (static_cast<std::uint64_t>(r) > fileLimit - total) throw TooLarge{e.Name, fileLimit};
    bytesLeft -= static_cast<std::uint64_t>(r);
    WriteAll(outFd, buf.data(), static_cast<std::size_t>(r));
    total += static_cast<zip_uint64_t>(r);
  }
  if ((st.valid & ZIP_STAT_SIZE) != 0 && total != st.size) throw Failure{"the entry is shorter than the archive says"};
  const int closed = zip_fclose(in.release());
  if (closed != 0) throw Failure{ZipErrorText(closed)};
}

// Writes a file entry into a fresh folder of the unpacking, under its own name: the names
// were checked to be one a file, whatever their letter case, so nothing is there yet.
void WriteFile(zip_t* za, const Entry& e, int dirFd, std::uint64_t& bytesLeft, std::uint64_t fileLimit) {
  const std::string& name = e.Parts.back();
  Fd out(::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!out.Valid()) throw Failure{fmt::format("\"{}\" cannot be written: {}", e.Name, std::strerror(errno))};
  try {
    CopyEntry(za, e, out.Get(), bytesLeft, fileLimit);
    if (::close(out.Release()) != 0) throw Failure{std::strerror(errno)};
  } catch (const Failure& f) {
    ::unlinkat(dirFd, name.c_str(), 0);
    throw Failure{fmt::format("\"{}\" cannot be written: {}", e.Name, f.Message)};
  } catch (...) {
    ::unlinkat(dirFd, name.c_str(), 0);
    throw;
  }
}

std::string TooManyEntriesText(const std::string& archiveName, const ExtractBounds& limits) {
  return fmt::format("The archive \"{}\" holds more than {} entries; nothing was extracted.", archiveName,
                     limits.MaxEntries);
}

std::string TooLargeText(const std::string& archiveName, const ExtractBounds& limits, const TooLarge& what) {
  if (!what.File.empty())
    return fmt::format("The archive \"{}\" holds \"{}\", larger than such a file can be ({} bytes at most); "
                       "nothing was extracted.",
                       archiveName, what.File, what.Limit);
  return fmt::format("The archive \"{}\" unpacks to more than {} MB; nothing was extracted.", archiveName,
                     limits.MaxBytes >> 20);
}

// The paths an archive's entries make, each folded to one letter case: a file's path may be
// made once, a folder's again only under the same spelling.
class NameClaims {
 public:
  explicit NameClaims(const std::string& archiveName) : archive_(archiveName) {}
  void Claim(const std::string& path, bool isFolder) {
    const auto [it, fresh] = claims_.try_emplace(UpperAscii(path), Claimed{path, isFolder});
    if (fresh) return;
    const Claimed& before = it->second;
    if (before.Path != path)
      throw Failure{fmt::format("The archive \"{}\" holds \"{}\" and \"{}\", names that differ only in letter case; "
                                "nothing was extracted.",
                                archive_, before.Path, path)};
    if (before.IsFolder && isFolder) return;
    if (before.IsFolder != isFolder)
      throw Failure{fmt::format("The archive \"{}\" holds \"{}\" both as a file and as a folder; nothing was extracted.",
                                archive_, path)};
    throw Failure{fmt::format("The archive \"{}\" holds \"{}\" twice; nothing was extracted.", archive_, path)};
  }

 private:
  struct Claimed {
    std::string Path;
    bool IsFolder;
  };
  const std::string& archive_;
  std::unordered_map<std::string, Claimed> claims_;
};

// Reads and checks every entry before anything is written, and the archive against the
// limits by the sizes it declares.
std::vector<Entry> PlanEntries(zip_t* za, const std::string& archiveName, const ExtractBounds& limits) {
  const zip_int64_t count = zip_get_num_entries(za, 0);
  if (count < 0) throw Failure{fmt::format("The archive \"{}\" cannot be read.", archiveName)};
  if (static_cast<std::uint64_t>(count) > limits.MaxEntries) throw Failure{TooManyEntriesText(archiveName, limits)};
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  NameClaims claims(archiveName);
  std::uint64_t declaredBytes = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    const char* name = zip_get_name(za, i, ZIP_FL_ENC_GUESS);
    if (name == nullptr)
      throw Failure{fmt::format("The archive \"{}\" cannot be read: {}", archiveName, ZipErrorText(zip_get_error(za)))};
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0)
      throw Failure{fmt::format("The archive \"{}\" cannot be read: {}", archiveName, ZipErrorText(zip_get_error(za)))};
    bool folderByMode = false;
    if (opsys == ZIP_OPSYS_UNIX) {
      const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
      if (type == S_IFLNK)
        throw Failure{fmt::format("The archive \"{}\" holds a link (\"{}\"); nothing was extracted.", archiveName, name)};
      if (type != 0 && type != S_IFREG && type != S_IFDIR)
        throw Failure{
            fmt::format("The archive \"{}\" holds a special file (\"{}\"); nothing was extracted.", archiveName, name)};
      folderByMode = type == S_IFDIR;
    }
    std::optional<Entry> e = CheckName(name, folderByMode);
    if (!e)
      throw Failure{fmt::format("The archive \"{}\" holds the name \"{}\", which does not stay inside its folder; "
                                "nothing was extracted.",
                                archiveName, name)};
    std::string path;
    for (std::size_t k = 0; k < e->Parts.size(); ++k) {
      path = JoinPath(path, e->Parts[k]);
      claims.Claim(path, e->IsFolder || k + 1 < e->Parts.size());
    }
    if (!e->IsFolder && limits.Refused.count(UpperAscii(e->Parts.back())) != 0)
      throw Failure{fmt::format("The archive \"{}\" holds \"{}\", which no archive of its kind may carry; "
                                "nothing was extracted.",
                                archiveName, name)};
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, i, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) != 0) {
      if (!e->IsFolder && st.size > limits.FileLimit(e->Parts.back()))
        throw Failure{TooLargeText(archiveName, limits, TooLarge{name, limits.FileLimit(e->Parts.back())})};
      if (st.size > limits.MaxBytes - declaredBytes) throw Failure{TooLargeText(archiveName, limits, TooLarge{})};
      declaredBytes += st.size;
    }
    e->Index = i;
    entries.push_back(std::move(*e));
  }
  return entries;
}

// A fresh hidden folder inside the target, where the entries are unpacked before they move.
std::string MakeStagingFolder(int rootFd, const std::string& shownTarget) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = fmt::format(".tf-unpack-{:08x}", rd());
    if (::mkdirat(rootFd, name.c_str(), 0755) == 0) return name;
    if (errno != EEXIST) break;
  }
  throw Failure{fmt::format("The folder \"{}\" cannot be written: {}", shownTarget, std::strerror(errno))};
}

// Removes a folder made here and everything in it; links in it are removed, never followed.
void RemoveTree(int dirFd, const std::string& name) {
  {
    Fd dir(::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.Valid()) {
      for (const std::string& entry : EntriesOf(dir.Get())) {
        struct stat st {};
        if (::fstatat(dir.Get(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
          RemoveTree(dir.Get(), entry);
        else
          ::unlinkat(dir.Get(), entry.c_str(), 0);
      }
    }
  }
  ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
}

bool IsFolderAt(int dirFd, const std::string& name) {
  struct stat st {};
  return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Checks, before anything moves, that every unpacked entry can take its place in the target:
// a folder meets a real folder or nothing, a file meets no folder.
void CheckPlaces(int stageFd, int targetFd, const std::string& shown) {
  const FolderSpellings spellings(targetFd);
  for (const std::string& name : EntriesOf(stageFd)) {
    const std::string path = JoinPath(shown, name);
    const std::string actual = spellings.Of(name);
    struct stat there {};
    const bool exists = ::fstatat(targetFd, actual.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    if (IsFolderAt(stageFd, name)) {
      if (!exists) continue;
      if (!S_ISDIR(there.st_mode) && !S_ISLNK(there.st_mode))
        throw Failure{fmt::format("The folder \"{}\" cannot be made: a file of that name is in the way", path)};
      const Fd staged = OpenFolder(stageFd, name, path);
      const Fd existing = OpenFolder(targetFd, actual, path);
      CheckPlaces(staged.Get(), existing.Get(), path);
    } else if (exists && S_ISDIR(there.st_mode)) {
      throw Failure{fmt::format("\"{}\" cannot be written: a folder of that name is in the way", path)};
    }
  }
}

// Moves the unpacked entries into the target: folders are merged, files renamed over the
// names there, each under the spelling the target already has.
void MoveIntoPlace(int stageFd, int targetFd, const std::string& shown) {
  const FolderSpellings spellings(targetFd);
  for (const std::string& name : EntriesOf(stageFd)) {
    const std::string path = JoinPath(shown, name);
    const std::string actual = spellings.Of(name);
    if (IsFolderAt(stageFd, name)) {
      const Fd staged = OpenFolder(stageFd, name, path);
      const Fd existing = EnterFolder(targetFd, actual, path);
      MoveIntoPlace(staged.Get(), existing.Get(), path);
    } else if (::renameat(stageFd, name.c_str(), targetFd, actual.c_str()) != 0) {
      throw Failure{fmt::format("\"{}\" cannot be written: {}", path, std::strerror(errno))};
    }
  }
}

Archive::Result ExtractWithBounds(const std::string& archivePath, const std::string& targetFolder,
                                  const ExtractBounds& limits) {
  Archive::Result result;
  const std::string shownArchive = LastComponent(archivePath);
  try {
    int code = 0;
    ZipHandle za(zip_open(archivePath.c_str(), ZIP_RDONLY, &code));
    if (!za) throw Failure{fmt::format("The archive \"{}\" cannot be opened: {}", shownArchive, ZipErrorText(code))};
    const std::vector<Entry> entries = PlanEntries(za.get(), shownArchive, limits);

    const std::string target = ResolveNoCase(WithTrailingSep(targetFolder));
    const std::string shownTarget = WithoutTrailingSep(target);
    if (!CreateFolderTree(target)) throw Failure{fmt::format("The folder \"{}\" cannot be made.", shownTarget)};
    Fd root(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.Valid())
      throw Failure{fmt::format("The folder \"{}\" cannot be opened: {}", shownTarget, std::strerror(errno))};

    const std::string staging = MakeStagingFolder(root.Get(), shownTarget);
    try {
      const Fd stage = OpenFolder(root.Get(), staging, staging);
      std::uint64_t bytesLeft = limits.MaxBytes;
      int files = 0;
      for (const Entry& e : entries) {
        const std::size_t folders = e.IsFolder ? e.Parts.size() : e.Parts.size() - 1;
        Fd dir;
        int at = stage.Get();
        std::string shown;
        for (std::size_t k = 0; k < folders; ++k) {
          shown = JoinPath(shown, e.Parts[k]);
          dir = EnterFolder(at, e.Parts[k], shown);
          at = dir.Get();
        }
        if (e.IsFolder) continue;
        WriteFile(za.get(), e, at, bytesLeft, limits.FileLimit(e.Parts.back()));
        ++files;
      }
      // Every entry is unpacked whole: only now does anything reach the target.
      CheckPlaces(stage.Get(), root.Get(), "");
      MoveIntoPlace(stage.Get(), root.Get(), "");
      result.FilesExtracted = files;
    } catch (...) {
      RemoveTree(root.Get(), staging);
      throw;
    }
    RemoveTree(root.Get(), staging);
    result.Ok = true;
  } catch (const Failure& f) {
    result.Message = f.Message;
  } catch (const TooLarge& t) {
    result.Message = TooLargeText(shownArchive, limits, t);
  }
  return result;
}

}  // namespace

Archive::Result ZipArchive::ExtractAll(const std::string& archivePath, const std::string& targetFolder) {
  ExtractBounds bounds;
  bounds.MaxEntries = limits_.MaxEntries;
  bounds.MaxBytes = limits_.MaxBytes;
  return ExtractWithBounds(archivePath, targetFolder, bounds);
}

Archive::Result ZipArchive::ExtractAllWithin(const std::string& archivePath, const std::string& targetFolder,
                                             const Limits& limits) {
  ExtractBounds bounds;
  bounds.MaxEntries = std::min(limits_.MaxEntries, limits.MaxEntries);
  bounds.MaxBytes = std::min(limits_.MaxBytes, limits.MaxBytes);
  bounds.MaxFileBytes = limits.MaxFileBytes;
  for (const std::string& name : limits.RefusedNames) bounds.Refused.insert(UpperAscii(name));
  return ExtractWithBounds(archivePath, targetFolder, bounds);
}

namespace {

// The DOS stamp of 1 January 1980, 00:00: the earliest a zip entry can carry.
constexpr zip_uint16_t kFixedDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kFixedDosTime = 0;

// The bytes of a regular file of its own, opened without following a link; nothing for a
// missing file, a link, a folder or any other kind of file.
std::optional<std::vector<char>> ReadMemberFile(const std::string& path, time_t& mtime) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  mtime = st.st_mtime;
  std::vector<char> bytes;
  std::vector<char> buf(1 << 16);
  for (;;) {
    const ssize_t r = ::read(fd.Get(), buf.data(), buf.size());
    if (r < 0) {
      if (errno == EINTR) continue;
      throw Failure{fmt::format("\"{}\" cannot be read: {}", LastComponent(path), std::strerror(errno))};
    }
    if (r == 0) break;
    bytes.insert(bytes.end(), buf.data(), buf.data() + r);
  }
  return bytes;
}

}  // namespace

namespace {

// The in-memory archive's bytes; the source is freed when this leaves its scope.
struct MemorySource {
  zip_source_t* Source = nullptr;
  explicit MemorySource(zip_source_t* source) : Source(source) {}
  MemorySource(const MemorySource&) = delete;
  MemorySource& operator=(const MemorySource&) = delete;
  ~MemorySource() {
    if (Source != nullptr) zip_source_free(Source);
  }
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(Source, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0 || st.size == 0) return bytes;
    if (zip_source_open(Source) != 0) throw Failure{ZipErrorText(zip_source_error(Source))};
    bytes.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t got = zip_source_read(Source, bytes.data(), bytes.size());
    zip_source_close(Source);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) throw Failure{ZipErrorText(zip_source_error(Source))};
    return bytes;
  }
};

}  // namespace

void RemoveArchiveLeftovers(const std::string& folder) {
  for (const std::string& name : ListFolder(folder)) {
    if (!fileops::IsReplacementTempName(name)) continue;
    // ".<archive>.zip.tmp<eight hex digits>": the replaced name ends in ".zip".
    constexpr std::size_t kTempMark = std::string_view(".tmp00000000").size();
    const std::string replaced = UpperAscii(name.substr(1, name.size() - 1 - kTempMark));
    if (!replaced.ends_with(".ZIP")) continue;
    const std::string path = JoinPath(folder, name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}

Archive::Result ZipArchive::WriteArchive(const std::string& archivePath, const std::vector<Member>& members,
                                         bool fixedTimes) {
  Result result;
  const std::string shownArchive = LastComponent(archivePath);
  try {
    for (const Member& m : members)
      if (!IsBareName(m.Name))
        throw Failure{fmt::format("\"{}\" is not a file name an archive can hold.", m.Name)};
    // The archive is made in memory and written as one file replacement: what a stop part-way
    // leaves is the program's own temporary file, which opening the league and the next
    // archive written beside it remove, and which no copy of a league takes.
    RemoveArchiveLeftovers(ParentFolder(archivePath));
    zip_error_t error;
    zip_error_init(&error);
    MemorySource memory{zip_source_buffer_create(nullptr, 0, 0, &error)};
    if (memory.Source == nullptr)
      throw Failure{fmt::format("The archive \"{}\" cannot be made: {}", shownArchive, ZipErrorText(&error))};
    ZipHandle za(zip_open_from_source(memory.Source, ZIP_TRUNCATE, &error));
    if (!za) throw Failure{fmt::format("The archive \"{}\" cannot be made: {}", shownArchive, ZipErrorText(&error))};
    zip_source_keep(memory.Source);  // the archive's close leaves the bytes to be read here
    // The members' bytes stay alive until the archive is written at its close.
    std::vector<std::vector<char>> kept;
    kept.reserve(members.size());
    for (const Member& m : members) {
      time_t mtime = 0;
      std::optional<std::vector<char>> bytes = ReadMemberFile(m.SourcePath, mtime);
      if (!bytes) continue;
      kept.push_back(std::move(*bytes));
      const std::vector<char>& data = kept.back();
      zip_source_t* src = zip_source_buffer(za.get(), data.data(), data.size(), 0);
      if (src == nullptr) throw Failure{ZipErrorText(zip_get_error(za.get()))};
      const zip_int64_t index = zip_file_add(za.get(), m.Name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
      if (index < 0) {
        zip_source_free(src);
        throw Failure{ZipErrorText(zip_get_error(za.get()))};
      }
      const auto at = static_cast<zip_uint64_t>(index);
      const bool stamped = fixedTimes ? zip_file_set_dostime(za.get(), at, kFixedDosTime, kFixedDosDate, 0) == 0
                                      : zip_file_set_mtime(za.get(), at, mtime, 0) == 0;
      if (!stamped ||
          zip_file_set_external_attributes(za.get(), at, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(0100644) << 16) != 0)
        throw Failure{ZipErrorText(zip_get_error(za.get()))};
    }
    result.FilesAdded = static_cast<int>(zip_get_num_entries(za.get(), 0));
    if (zip_close(za.get()) != 0)
      throw Failure{fmt::format("The archive \"{}\" cannot be written: {}", shownArchive, ZipErrorText(zip_get_error(za.get())))};
    (void)za.release();  // closed: zip_close freed it
    // An archive of no entries leaves no file (libzip makes none).
    std::vector<std::uint8_t> bytes = memory.Bytes();
    try {
      if (!bytes.empty()) ReplaceFile(archivePath, std::move(bytes));
    } catch (const IoError& e) {
      throw Failure{fmt::format("The archive \"{}\" cannot be written: {}", shownArchive, e.what())};
    }
    result.Ok = true;
  } catch (const Failure& f) {
    result.Message = f.Message;
    result.FilesAdded = 0;
  }
  return result;
}

}  // namespace tf
