#include "support/RecordIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "support/FileOps.h"
#include "support/Paths.h"
#include "support/RollbackJournal.h"
#include "support/StagedWrites.h"

namespace tf {
namespace {

using fileops::ThrowIo;
using fileops::WriteAll;

std::uint64_t RecordOffset(long recordNumber, std::size_t recordLength, const std::string& path) {
  if (recordNumber < 1) Fault(fmt::format("record number {} of \"{}\" is below 1", recordNumber, path));
  return static_cast<std::uint64_t>(recordNumber - 1) * recordLength;
}

}  // namespace

RecordFile::RecordFile(const std::string& path, std::size_t recordLength, Mode mode)
    : path_(path), recordLength_(recordLength), writable_(mode == Mode::ReadWrite) {
  if (recordLength == 0) Fault("record length 0");
  if (writable_ && staged::Open()) {
    // The write is staged: the file is checked as the writer would open it, and kept open
    // for reading what is not staged.
    staged::Stage(path, false);
    staged_ = true;
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 && errno != ENOENT) ThrowIo("cannot open", path);
  } else if (writable_) {
    RefuseWriteWhileJournalled(path);
    fd_ = fileops::OpenOwnFileForWriting(path, O_RDWR | O_CREAT);
  } else {
    fd_ = fileops::OpenForReading(path);
  }
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool RecordFile::Exists() const { return fd_ >= 0 || staged::Find(path_) != nullptr; }

std::uint64_t RecordFile::LengthBytes() const {
  if (const staged::File* f = staged::Find(path_)) return f->Length();
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) ThrowIo("cannot stat", path_);
  return static_cast<std::uint64_t>(st.st_size);
}

void RecordFile::ReadBytes(long recordNumber, void* dest, std::size_t n) const {
  const std::uint64_t offset = RecordOffset(recordNumber, recordLength_, path_);  // checked even for a missing file
  if (const staged::File* f = staged::Find(path_)) {
    f->Read(offset, dest, n, fd_);  // zeros where neither the file nor its staged writes reach
    return;
  }
  const std::size_t filled = fd_ >= 0 ? fileops::ReadAt(fd_, dest, n, offset, path_) : 0;
  if (filled < n) std::memset(static_cast<unsigned char*>(dest) + filled, 0, n - filled);  // past the end
}

void RecordFile::WriteAt(std::uint64_t offset, const void* src, std::size_t n) {
  if (staged::Open()) {
    staged::Stage(path_, false).Write(offset, src, n);
    return;
  }
  if (staged_) Fault(fmt::format("\"{}\" written after its write journal closed", path_));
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
  // The read writes every byte of the run, so it is not zeroed first.
  const std::size_t span = recordLength_ * static_cast<std::size_t>(count - 1) + imageSize;
  const auto run = std::make_unique_for_overwrite<unsigned char[]>(span);
  ReadBytes(firstRecord, run.get(), span);
  auto* out = static_cast<unsigned char*>(dest);
  for (long i = 0; i < count; ++i)
    std::memcpy(out + static_cast<std::size_t>(i) * imageSize, run.get() + static_cast<std::size_t>(i) * recordLength_,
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
  // zeros; existing bytes are kept unless the format wants them zeroed. Every byte of the run
  // is set below (an image shorter than the record by the read or the zeroing of its tail, a
  // longer one by the images themselves), so it is not zeroed first.
  const std::size_t length = static_cast<std::size_t>(count) * recordLength_;
  const std::size_t span = std::max(length, recordLength_ * static_cast<std::size_t>(count - 1) + imageSize);
  const auto run = std::make_unique_for_overwrite<unsigned char[]>(span);
  if (tail == TailPolicy::Keep && imageSize < recordLength_) ReadBytes(firstRecord, run.get(), length);
  for (long i = 0; i < count; ++i) {
    unsigned char* rec = run.get() + static_cast<std::size_t>(i) * recordLength_;
    std::memcpy(rec, in + static_cast<std::size_t>(i) * imageSize, imageSize);
    if (tail == TailPolicy::Zero && imageSize < recordLength_) std::memset(rec + imageSize, 0, recordLength_ - imageSize);
  }
  WriteAt(offset, run.get(), span);
}

bool CreateFileIfMissing(const std::string& path) {
  try {
    if (staged::Open()) staged::Stage(path, false);
    else {
      RefuseWriteWhileJournalled(path);
      ::close(fileops::OpenOwnFileForWriting(path, O_WRONLY | O_CREAT));
    }
    return true;
  } catch (const IoError&) {
    return false;
  }
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  if (staged::Open()) {
    staged::File& f = staged::Stage(path, false);
    f.Write(f.Length(), bytes.data(), bytes.size());
    return;
  }
  RefuseWriteWhileJournalled(path);
  const int fd = fileops::OpenOwnFileForWriting(path, O_WRONLY | O_CREAT);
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

FileStamp StampOf(const std::string& path) {
  if (const staged::File* f = staged::Find(path)) {
    FileStamp stamp;
    stamp.StagedVersion = f->Version();
    stamp.Settled = true;
    return stamp;
  }
  return StampOnDisk(path);
}

namespace {

FileStamp StampOnDiskAfter(const std::string& path, bool ownChange) {
  FileStamp stamp;
  struct stat st {};
  stamp.Settled = true;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  const auto nanoseconds = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Length = static_cast<std::uint64_t>(st.st_size);
  stamp.Modified = nanoseconds(st.st_mtim);
  stamp.Changed = nanoseconds(st.st_ctim);
  stamp.Settled = fileops::StampSettled(st, ownChange);
  return stamp;
}

}  // namespace

FileStamp StampOfOwnWrite(const std::string& path) {
  if (staged::Find(path) != nullptr) return StampOf(path);  // a staged state's stamp is settled
  return StampOnDiskAfter(path, true);
}

FileStamp StampOnDisk(const std::string& path) { return StampOnDiskAfter(path, false); }

std::uint64_t FileLengthOrZero(const std::string& path) {
  if (const staged::File* f = staged::Find(path)) return f->Length();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

bool FileExists(const std::string& path) {
  if (staged::Find(path) != nullptr) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  if (const staged::File* f = staged::Find(path)) return f->ReadWhole(-1);
  std::vector<std::uint8_t> bytes;
  const int fd = fileops::OpenForReading(path);
  if (fd < 0) return bytes;
  try {
    fileops::ReadAllFrom(fd, bytes, path);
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

// The same for a staged file, read as its staged writes leave it a piece at a time: a file of
// the league that a group of games keeps staged (the schedule's SKED2) is compared before
// every game, and making its whole image each time cost more than the games.
bool StagedHoldsExactly(const staged::File& f, std::uint64_t length, const PieceSource& piece) {
  if (f.Length() != length) return false;
  constexpr std::size_t kPiece = std::size_t{1} << 17;
  const std::unique_ptr<std::uint8_t[]> read(new std::uint8_t[kPiece]);
  const std::unique_ptr<std::uint8_t[]> made(new std::uint8_t[kPiece]);
  const int fd = f.Existed() ? ::open(f.Path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
  bool same = true;
  try {
    for (std::uint64_t offset = 0; same && offset < length; offset += kPiece) {
      const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, length - offset));
      f.Read(offset, read.get(), n, fd);
      same = std::memcmp(read.get(), piece(offset, n, made.get()), n) == 0;
    }
  } catch (const IoError&) {
    same = false;
  }
  if (fd >= 0) ::close(fd);
  return same;
}

}  // namespace

bool FileHoldsExactly(const std::string& path, std::uint64_t length, const PieceSource& piece) {
  if (const staged::File* f = staged::Find(path)) return StagedHoldsExactly(*f, length, piece);
  std::uint64_t fileLength = 0;
  const int fd = OpenOwnRegularFile(path, fileLength);
  if (fd < 0) return false;
  const bool same = HoldsExactly(fd, fileLength, length, piece);
  ::close(fd);
  return same;
}

bool FileHoldsAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> read(bytes.size());
  if (const staged::File* f = staged::Find(path)) {
    if (f->Length() < offset + bytes.size()) return false;
    try {
      f->Read(offset, read.data(), read.size(), -1);
    } catch (const IoError&) {
      return false;
    }
    return std::memcmp(read.data(), bytes.data(), bytes.size()) == 0;
  }
  std::uint64_t fileLength = 0;
  const int fd = OpenOwnRegularFile(path, fileLength);
  if (fd < 0) return false;
  bool same = fileLength >= offset + bytes.size();
  if (same) {
    try {
      same = fileops::ReadAt(fd, read.data(), read.size(), offset, path) == read.size() &&
             std::memcmp(read.data(), bytes.data(), bytes.size()) == 0;
    } catch (const IoError&) {
      same = false;
    }
  }
  ::close(fd);
  return same;
}

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (staged::Open()) {
    staged::Stage(path, true).Replace(bytes);
    return;
  }
  // A file that already holds these bytes is left alone: no temporary file, no rename, no
  // flush. Only a regular file of its own counts (never a link), as for the record writers;
  // the old contents are only compared (a file of another length differs without a read).
  std::uint64_t oldLength = 0;
  const int oldFd = OpenOwnRegularFile(path, oldLength);
  if (oldFd >= 0) {
    const bool same = HoldsExactly(oldFd, oldLength, bytes);
    ::close(oldFd);
    if (same) return;
  }
  RefuseWriteWhileJournalled(path);
  const std::string tmp = fileops::WriteTempFile(path, bytes.data(), bytes.size(), true);
  if (fileops::FaultInjected("rename") || ::rename(tmp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    ThrowIo("cannot replace", path);
  }
}

void ReplaceFile(const std::string& path, std::string_view text) {
  ReplaceFile(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ReplaceFile(const std::string& path, std::vector<std::uint8_t>&& bytes) {
  if (staged::Open()) {
    staged::Stage(path, true).Replace(std::move(bytes));
    return;
  }
  ReplaceFile(path, std::span<const std::uint8_t>(bytes));
}

namespace {

struct Refusal {
  std::string DamagedFile, Reason;
};

// The refusals by where they hold; almost always empty, so a writer's look costs a flag.
struct Refusals {
  std::mutex Lock;
  std::map<std::string, Refusal> ByPlace;
  std::atomic<bool> Any{false};
} refusals;

// Places are matched as spelled on disk (a league folder is looked up without regard to case).
std::string PlaceKey(const std::string& path) {
  return std::filesystem::path(ResolveNoCase(path)).lexically_normal().string();
}

}  // namespace

void RefuseWritesIn(const std::string& where, const std::string& damagedFile, const std::string& reason) {
  const std::lock_guard lock(refusals.Lock);
  refusals.ByPlace[PlaceKey(where)] = {PlaceKey(damagedFile), reason};
  refusals.Any = true;
}

void LiftWriteRefusal(const std::string& damagedFile) {
  if (!refusals.Any) return;
  const std::lock_guard lock(refusals.Lock);
  const std::string key = PlaceKey(damagedFile);
  std::erase_if(refusals.ByPlace, [&](const auto& entry) { return entry.second.DamagedFile == key; });
  refusals.Any = !refusals.ByPlace.empty();
}

void LiftWriteRefusalsIn(const std::string& folder) {
  if (!refusals.Any) return;
  const std::lock_guard lock(refusals.Lock);
  const std::string key = PlaceKey(WithTrailingSep(folder));
  std::erase_if(refusals.ByPlace, [&](const auto& entry) { return entry.first.starts_with(key); });
  refusals.Any = !refusals.ByPlace.empty();
}

namespace {

// The refusal that holds for a write to path: set on the path itself or on its folder.
std::optional<Refusal> RefusalFor(const std::string& path) {
  if (!refusals.Any) return std::nullopt;
  const std::lock_guard lock(refusals.Lock);
  const std::string key = PlaceKey(path);
  for (const std::string& place : {key, PlaceKey(ParentFolder(key))}) {
    const auto it = refusals.ByPlace.find(place);
    if (it != refusals.ByPlace.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace

std::string WriteRefusal(const std::string& path) {
  const std::optional<Refusal> r = RefusalFor(path);
  return r ? r->Reason : std::string();
}

std::string RefusingFile(const std::string& path) {
  const std::optional<Refusal> r = RefusalFor(path);
  return r ? r->DamagedFile : std::string();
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
  const auto* in = static_cast<const std::uint8_t*>(src);
  if (bytes_.size() < end) {
    // The image grows by a gap of zeros before the record, the bytes put, and zeros to the
    // record's end; the bytes put are appended, not zeroed first.
    if (bytes_.capacity() < end) bytes_.reserve(std::max(end, 2 * bytes_.size()));  // as a vector grows
    if (bytes_.size() < offset) bytes_.resize(offset, 0);
    const std::size_t inside = std::min(offset + n, bytes_.size()) - offset;
    if (inside > 0) std::memcpy(bytes_.data() + offset, in, inside);
    bytes_.insert(bytes_.end(), in + inside, in + n);
    bytes_.resize(end, 0);
  } else {
    std::memcpy(bytes_.data() + offset, in, n);
  }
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

namespace {

// A file's bytes as the image of its records starts from them: laid in as one record put at
// record 1, so a file shorter than a record is zero-filled to its end.
std::vector<std::uint8_t> AsFirstRecordPut(std::vector<std::uint8_t> bytes, std::size_t recordLength) {
  if (!bytes.empty() && bytes.size() < recordLength) bytes.resize(recordLength, 0);
  return bytes;
}

}  // namespace

RecordRewrite::RecordRewrite(std::string path, std::size_t recordLength)
    : path_(std::move(path)), image_(recordLength, AsFirstRecordPut(ReadWholeFile(path_), recordLength)) {}

void RecordRewrite::Commit() {
  if (committed_) Fault(fmt::format("\"{}\" rewritten twice", path_));
  committed_ = true;
  ReplaceFile(path_, image_.TakeBytes());
}

}  // namespace tf
