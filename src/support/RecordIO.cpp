#include "support/RecordIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <exception>
#include <utility>

#include <fmt/format.h>

namespace tf {
namespace {

// The innermost journal open on this thread; nothing when none is.
thread_local WriteJournal* activeJournal = nullptr;

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path) {
  throw IoError(fmt::format("{} \"{}\": {}", what, path, std::strerror(errno)));
}

void WriteAll(int fd, const void* src, std::size_t n, std::uint64_t offset, const std::string& path) {
  const auto* p = static_cast<const unsigned char*>(src);
  while (n > 0) {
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

// Opens a file for writing, creating it when missing, only when it is a regular file of its
// own: a league folder comes from other users, and a link or device in it must never be
// written through to whatever it points at. O_NONBLOCK keeps a named pipe from blocking the
// open; it has no effect on a regular file.
int OpenRegularForWriting(const std::string& path, int flags) {
  WriteJournal::NoteWrite(path);
  const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP) throw IoError(fmt::format("cannot write \"{}\": it is a link", path));
    if (errno == EISDIR || errno == ENXIO) throw IoError(fmt::format("cannot write \"{}\": it is not a file", path));
    ThrowIo("cannot open", path);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw IoError(fmt::format("cannot write \"{}\": it is not a file", path));
  }
  return fd;
}

std::uint64_t RecordOffset(long recordNumber, std::size_t recordLength, const std::string& path) {
  if (recordNumber < 1) Fault(fmt::format("record number {} of \"{}\" is below 1", recordNumber, path));
  return static_cast<std::uint64_t>(recordNumber - 1) * recordLength;
}

}  // namespace

RecordFile::RecordFile(const std::string& path, std::size_t recordLength, Mode mode)
    : path_(path), recordLength_(recordLength), writable_(mode == Mode::ReadWrite) {
  if (recordLength == 0) Fault("record length 0");
  if (writable_) {
    fd_ = OpenRegularForWriting(path, O_RDWR);
  } else {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno != ENOENT && errno != ENOTDIR) ThrowIo("cannot open", path);
  }
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t RecordFile::LengthBytes() const {
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowIo("cannot stat", path_);
  return static_cast<std::uint64_t>(st.st_size);
}

void RecordFile::ReadBytes(long recordNumber, void* dest, std::size_t n) const {
  std::memset(dest, 0, n);
  std::uint64_t offset = RecordOffset(recordNumber, recordLength_, path_);  // checked even for a missing file
  if (fd_ < 0) return;
  auto* p = static_cast<unsigned char*>(dest);
  while (n > 0) {
    const ssize_t r = ::pread(fd_, p, n, static_cast<off_t>(offset));
    if (r < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot read", path_);
    }
    if (r == 0) break;  // past the end: the rest stays zero
    p += r;
    n -= static_cast<std::size_t>(r);
    offset += static_cast<std::uint64_t>(r);
  }
}

void RecordFile::WriteAt(std::uint64_t offset, const void* src, std::size_t n) {
  WriteJournal::NoteOverwrite(path_, fd_, offset, n);
  WriteAll(fd_, src, n, offset, path_);
}

void RecordFile::WriteBytes(long recordNumber, const void* src, std::size_t n, TailPolicy tail) {
  WriteRunBytes(recordNumber, 1, src, n, tail);
}

void RecordFile::ReadRunBytes(long firstRecord, long count, void* dest, std::size_t imageSize) const {
  if (count < 0) Fault(fmt::format("a run of {} records of \"{}\"", count, path_));
  if (count == 0) {
    RecordOffset(firstRecord, recordLength_, path_);
    return;
  }
  if (imageSize == recordLength_ || count == 1) {
    ReadBytes(firstRecord, dest, imageSize * static_cast<std::size_t>(count));
    return;
  }
  // Images of another size than the record: one read of the whole run, then each image
  // takes the start of its record (an image longer than the record runs into the next one).
  const std::size_t span = recordLength_ * static_cast<std::size_t>(count - 1) + imageSize;
  std::vector<unsigned char> run(span);
  ReadBytes(firstRecord, run.data(), span);
  auto* out = static_cast<unsigned char*>(dest);
  for (long i = 0; i < count; ++i)
    std::memcpy(out + static_cast<std::size_t>(i) * imageSize, run.data() + static_cast<std::size_t>(i) * recordLength_,
                imageSize);
}

void RecordFile::WriteRunBytes(long firstRecord, long count, const void* src, std::size_t imageSize, TailPolicy tail) {
  if (!writable_) Fault(fmt::format("\"{}\" was opened for reading", path_));
  if (count < 0) Fault(fmt::format("a run of {} records of \"{}\"", count, path_));
  const std::uint64_t offset = RecordOffset(firstRecord, recordLength_, path_);
  if (count == 0) return;
  const auto* in = static_cast<const unsigned char*>(src);
  if (imageSize == recordLength_ || (count == 1 && imageSize > recordLength_)) {
    WriteAt(offset, in, imageSize * static_cast<std::size_t>(count));
    return;
  }
  // Images of another size than the record: the run is laid out in memory as the file will
  // hold it, then written in one call. Bytes of a record that did not exist before are
  // zeros; existing bytes are kept unless the format wants them zeroed.
  const std::size_t length = static_cast<std::size_t>(count) * recordLength_;
  const std::size_t span = std::max(length, recordLength_ * static_cast<std::size_t>(count - 1) + imageSize);
  std::vector<unsigned char> run(span, 0);
  if (tail == TailPolicy::Keep && imageSize < recordLength_) ReadBytes(firstRecord, run.data(), length);
  for (long i = 0; i < count; ++i) {
    unsigned char* rec = run.data() + static_cast<std::size_t>(i) * recordLength_;
    std::memcpy(rec, in + static_cast<std::size_t>(i) * imageSize, imageSize);
    if (tail == TailPolicy::Zero && imageSize < recordLength_) std::memset(rec + imageSize, 0, recordLength_ - imageSize);
  }
  WriteAt(offset, run.data(), span);
}

bool CreateFileIfMissing(const std::string& path) {
  try {
    ::close(OpenRegularForWriting(path, O_WRONLY));
    return true;
  } catch (const IoError&) {
    return false;
  }
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  const int fd = OpenRegularForWriting(path, O_WRONLY);
  try {
    struct stat st {};
    if (::fstat(fd, &st) != 0) ThrowIo("cannot stat", path);
    WriteAll(fd, bytes.data(), bytes.size(), static_cast<std::uint64_t>(st.st_size), path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) ThrowIo("cannot close", path);
}

std::uint64_t FileLengthOrZero(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// Reads the rest of an open file into bytes; closes nothing.
void ReadAllFrom(int fd, std::vector<std::uint8_t>& bytes, const std::string& path) {
  // Room for the file as its size stands and one byte more, so the read that finds the end
  // needs no growth: growing copied a whole file again on every read of one (the schedule
  // and the league's large files are read before each replacement).
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0 && st.st_size > 0;
  std::size_t filled = 0;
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

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return bytes;
    ThrowIo("cannot open", path);
  }
  try {
    ReadAllFrom(fd, bytes, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return bytes;
}

namespace {

// Whether an open regular file of the given length holds exactly `length` bytes and they are
// those of the pieces, read a piece at a time into one small buffer (the pieces made into
// another), so that both stay in the cache while they are compared.
bool HoldsExactly(int fd, std::uint64_t fileLength, std::uint64_t length, const PieceSource& piece) {
  if (fileLength != length) return false;
  constexpr std::size_t kPiece = std::size_t{1} << 17;
  const std::unique_ptr<std::uint8_t[]> read(new std::uint8_t[kPiece]);
  const std::unique_ptr<std::uint8_t[]> made(new std::uint8_t[kPiece]);
  std::uint64_t compared = 0;
  for (;;) {
    const ssize_t r = ::read(fd, read.get(), kPiece);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) return compared == length;
    const auto n = static_cast<std::size_t>(r);
    if (n > length - compared || std::memcmp(read.get(), piece(compared, n, made.get()), n) != 0) return false;
    compared += n;
  }
}

bool HoldsExactly(int fd, std::uint64_t fileLength, std::span<const std::uint8_t> bytes) {
  return HoldsExactly(fd, fileLength, bytes.size(),
                      [&](std::uint64_t offset, std::size_t, std::uint8_t*) { return bytes.data() + offset; });
}

// The file opened for comparing its bytes: a regular file of its own, never through a link;
// -1 otherwise. Sets length to its length.
int OpenOwnRegularFile(const std::string& path, std::uint64_t& length) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  length = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

}  // namespace

bool FileHoldsExactly(const std::string& path, std::uint64_t length, const PieceSource& piece) {
  std::uint64_t fileLength = 0;
  const int fd = OpenOwnRegularFile(path, fileLength);
  if (fd < 0) return false;
  const bool same = HoldsExactly(fd, fileLength, length, piece);
  ::close(fd);
  return same;
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  // A file that already holds these bytes is left alone: no temporary file, no rename, no
  // flush. Only a regular file of its own counts (never a link), as for the record writers.
  // With no journal open the old contents are only compared (a file of another length
  // differs without a read); an open journal keeps them whole for putting back.
  std::vector<std::uint8_t> old;
  bool haveOld = false;
  std::uint64_t oldLength = 0;
  const int oldFd = OpenOwnRegularFile(path, oldLength);
  if (oldFd >= 0) {
    if (activeJournal == nullptr) {
      if (HoldsExactly(oldFd, oldLength, bytes)) {
        ::close(oldFd);
        return;
      }
    } else {
      try {
        ReadAllFrom(oldFd, old, path);
        haveOld = true;
      } catch (const IoError&) {
        // Unreadable: replaced whole below, as any file is.
      }
    }
    ::close(oldFd);
  }
  if (haveOld && old.size() == bytes.size() && std::equal(old.begin(), old.end(), bytes.begin())) return;
  if (haveOld) WriteJournal::NoteReplace(path, old);
  else WriteJournal::NoteWrite(path);
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::random_device rd;
  const std::string tmpName = fmt::format(".{}.tmp{:08x}", target.filename().string(), rd());
  const std::string tmp = (folder / tmpName).string();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) ThrowIo("cannot create", tmp);
  try {
    WriteAll(fd, bytes.data(), bytes.size(), 0, tmp);
    if (::fsync(fd) != 0) ThrowIo("cannot flush", tmp);
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    ThrowIo("cannot close", tmp);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    ThrowIo("cannot replace", path);
  }
}

void ReplaceFile(const std::string& path, std::string_view text) {
  ReplaceFile(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

RecordImageBuilder::RecordImageBuilder(std::size_t recordLength, long recordCount)
    : recordLength_(recordLength), bytes_(recordLength * static_cast<std::size_t>(std::max(0L, recordCount)), 0) {
  if (recordLength == 0) Fault("record length 0");
}

RecordImageBuilder::RecordImageBuilder(std::size_t recordLength, std::vector<std::uint8_t> bytes)
    : recordLength_(recordLength), bytes_(std::move(bytes)) {
  if (recordLength == 0) Fault("record length 0");
}

std::size_t RecordImageBuilder::Offset(long recordNumber) const {
  if (recordNumber < 1) Fault("record number below 1");
  return static_cast<std::size_t>(recordNumber - 1) * recordLength_;
}

void RecordImageBuilder::PutBytes(long recordNumber, const void* src, std::size_t n, TailPolicy tail) {
  const std::size_t offset = Offset(recordNumber);
  const std::size_t end = std::max(offset + n, offset + recordLength_);
  if (bytes_.size() < end) bytes_.resize(end, 0);
  std::memcpy(bytes_.data() + offset, src, n);
  if (tail == TailPolicy::Zero && n < recordLength_)
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(offset + n),
              bytes_.begin() + static_cast<std::ptrdiff_t>(offset + recordLength_), std::uint8_t{0});
}

void RecordImageBuilder::Reserve(long recordCount) {
  if (recordCount > 0) bytes_.reserve(recordLength_ * static_cast<std::size_t>(recordCount));
}

void RecordImageBuilder::GetBytes(long recordNumber, void* dest, std::size_t n) const {
  const std::size_t offset = Offset(recordNumber);
  std::memset(dest, 0, n);
  if (offset >= bytes_.size()) return;
  std::memcpy(dest, bytes_.data() + offset, std::min(n, bytes_.size() - offset));
}

RecordRewrite::RecordRewrite(std::string path, std::size_t recordLength)
    : path_(std::move(path)), image_(recordLength) {
  const auto old = ReadWholeFile(path_);
  if (!old.empty()) image_.PutBytes(1, old.data(), old.size());
}

void RecordRewrite::Commit() const { ReplaceFile(path_, image_.Bytes()); }

}  // namespace tf

namespace tf {

WriteJournal::WriteJournal() : outer_(activeJournal) { activeJournal = this; }

WriteJournal::~WriteJournal() {
  if (!open_) return;
  try {
    Rollback();
  } catch (...) {
    // A destructor may not throw; Rollback already put back what it could.
  }
}

void WriteJournal::NoteWrite(const std::string& path) {
  if (activeJournal != nullptr) activeJournal->Note(path);
}

void WriteJournal::NoteOverwrite(const std::string& path, int fd, std::uint64_t offset, std::size_t n) {
  if (activeJournal == nullptr) return;
  Entry& e = activeJournal->Note(path);
  if (!e.existed || e.whole) return;  // a file the sequence made is removed; a whole copy covers the rest
  struct stat st {};
  if (::fstat(fd, &st) != 0) ThrowIo("cannot stat", path);
  const auto length = static_cast<std::uint64_t>(st.st_size);
  // Bytes past the end are new: putting the old length back removes them.
  const std::uint64_t end = std::min<std::uint64_t>(offset + n, length);
  if (offset >= end) return;
  for (const Piece& p : e.pieces)
    if (p.offset <= offset && end <= p.offset + p.bytes.size()) return;  // already held from before
  Piece piece;
  piece.offset = offset;
  piece.bytes.resize(static_cast<std::size_t>(end - offset));
  std::size_t filled = 0;
  while (filled < piece.bytes.size()) {
    const ssize_t r = ::pread(fd, piece.bytes.data() + filled, piece.bytes.size() - filled,
                              static_cast<off_t>(offset + filled));
    if (r < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot read", path);
    }
    if (r == 0) break;
    filled += static_cast<std::size_t>(r);
  }
  piece.bytes.resize(filled);
  e.pieces.push_back(std::move(piece));
}

void WriteJournal::NoteReplace(const std::string& path, const std::vector<std::uint8_t>& oldBytes) {
  if (activeJournal == nullptr) return;
  Entry& e = activeJournal->Note(path);
  if (!e.existed || e.whole) return;
  e.pieces.push_back({0, oldBytes});
  e.whole = true;
}

WriteJournal::Entry& WriteJournal::Note(const std::string& path) {
  std::string key = std::filesystem::path(path).lexically_normal().string();
  // The newest entry first: a sequence writes one file many times in a row.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->path == key) return *it;
  Entry e;
  e.path = std::move(key);
  struct stat st {};
  e.existed = ::lstat(e.path.c_str(), &st) == 0;
  e.regular = e.existed && S_ISREG(st.st_mode);
  e.length = e.regular ? static_cast<std::uint64_t>(st.st_size) : 0;
  entries_.push_back(std::move(e));
  return entries_.back();
}

void WriteJournal::PutBack(const Entry& e) {
  if (e.existed && !e.regular) return;  // a link or other entry: the writers refused it, so it was never changed
  if (!e.existed) {
    if (::unlink(e.path.c_str()) != 0 && errno != ENOENT) ThrowIo("cannot remove", e.path);
    return;
  }
  if (e.whole && e.pieces.front().offset == 0 && e.pieces.front().bytes.size() == e.length) {
    // The first change replaced the file whole: its old contents go back the same way.
    ReplaceFile(e.path, e.pieces.front().bytes);
    return;
  }
  const int fd = ::open(e.path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) ThrowIo("cannot open", e.path);
  try {
    for (auto it = e.pieces.rbegin(); it != e.pieces.rend(); ++it)
      WriteAll(fd, it->bytes.data(), it->bytes.size(), it->offset, e.path);
    if (::ftruncate(fd, static_cast<off_t>(e.length)) != 0) ThrowIo("cannot restore the length of", e.path);
    if (::fsync(fd) != 0) ThrowIo("cannot flush", e.path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

std::vector<std::string> WriteJournal::NotedFiles() const {
  std::vector<std::string> files;
  for (const Entry& e : entries_) files.push_back(e.path);
  return files;
}

void WriteJournal::Commit() {
  if (!open_) return;
  open_ = false;
  activeJournal = outer_;
  if (outer_ != nullptr)
    for (Entry& e : entries_) {
      Entry* known = nullptr;
      for (Entry& o : outer_->entries_)
        if (o.path == e.path) known = &o;
      if (known == nullptr) {
        outer_->entries_.push_back(std::move(e));
      } else if (known->existed && known->regular && !known->whole) {
        // The outer journal puts these writes back before its own older ones.
        for (Piece& p : e.pieces) known->pieces.push_back(std::move(p));
        known->whole = e.whole;
      }
    }
  entries_.clear();
}

void WriteJournal::Rollback() {
  if (!open_) return;
  open_ = false;
  activeJournal = outer_;
  // The outer journal already holds the state before this one began for files it noted;
  // putting them back here would only be noted again, so this journal works unobserved.
  WriteJournal* const saved = activeJournal;
  activeJournal = nullptr;
  std::exception_ptr first;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    try {
      PutBack(*it);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  activeJournal = saved;
  entries_.clear();
  if (first) std::rethrow_exception(first);
}

}  // namespace tf
