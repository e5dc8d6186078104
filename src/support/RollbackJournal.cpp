/*
 * Saves the old state of files about to change as a checksummed journal, and uses it to undo an
 * update that was cut off. On the way out, the entries are encoded and DurableJournal writes them
 * under a temporary name, renames and flushes the file, and holds a lock on it until the update is
 * over. On the way back, RecoverFolder takes the same lock without waiting, decodes the bytes,
 * checks the entries against the folder, puts the files back and only then deletes the journal.
 * The order matters: the journal has to be on disk before the first change and has to outlast the
 * last repair.
 */
#include "support/RollbackJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "support/Fault.h"
#include "support/FileOps.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::string_view kMagic = "TFJOURNL";
constexpr std::size_t kMaxNameLength = 255;
constexpr std::size_t kPieceHeader = 12;  // u64 offset, u32 length

// Each byte is xored in before the multiplication, and the unsigned wraparound is part of the
// hash. Empty input gives the starting constant, so a journal with no entries still has a nonzero
// body checksum.
std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ULL;
  return h;
}

// Lowest byte first: 0x0102 in 2 bytes is stored as 02 01. Higher bits that do not fit the given
// width are dropped.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Walks from the last byte down, so the first byte ends up lowest. The caller must know that all
// the bytes are there.
std::uint64_t GetLe(const std::uint8_t* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Overwrites bytes that already exist, which lets the header be filled in once the body is known.
void PutLeAt(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A cursor over the body that refuses every read past its end.
class BodyReader {
 public:
  explicit BodyReader(std::span<const std::uint8_t> body) : body_(body) {}
  // Both reads check this before they advance, so pos_ never passes the end and the subtraction
  // cannot wrap.
  std::size_t Left() const { return body_.size() - pos_; }
  bool Number(std::uint64_t& v, int bytes) {
    if (Left() < static_cast<std::size_t>(bytes)) return false;
    v = GetLe(body_.data() + pos_, bytes);
    pos_ += static_cast<std::size_t>(bytes);
    return true;
  }
  // The result is a view into the body, so ReadEntry copies what it keeps. On failure neither the
  // cursor nor the result changes.
  bool Bytes(std::size_t n, std::span<const std::uint8_t>& out) {
    if (Left() < n) return false;
    out = body_.subspan(pos_, n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> body_;
  std::size_t pos_ = 0;
};

JournalReading Torn(std::string why) { return {JournalReading::State::Torn, std::move(why), {}}; }
JournalReading Refused(std::string why) { return {JournalReading::State::Refused, std::move(why), {}}; }

// One entry from the body; an empty text when it passes, else the reason it is refused.
std::string ReadEntry(BodyReader& in, JournalEntry& e) {
  std::uint64_t kind = 0, zero = 0, nameLength = 0;
  if (!in.Number(kind, 1) || !in.Number(zero, 1) || !in.Number(nameLength, 2)) return "an entry is cut short";
  if (kind != 1 && kind != 2) return fmt::format("an entry has the unknown kind {}", kind);
  if (zero != 0) return "an entry's reserved byte is not zero";
  if (nameLength == 0 || nameLength > kMaxNameLength) return fmt::format("a file name is {} bytes long", nameLength);
  std::span<const std::uint8_t> name;
  if (!in.Bytes(nameLength, name)) return "a file name is cut short";
  e.Name.assign(name.begin(), name.end());
  if (!IsBareName(e.Name))
    return "it names a file outside its folder";  // a separator, "..", a drive or a control character
  // The journal has to survive until the rollback is finished, so no entry may overwrite or remove
  // it.
  if (e.Name == kJournalFileName) return "it names itself";
  // Only 1 and 2 get this far, and both are declared values of Kind.
  e.EntryKind = static_cast<JournalEntry::Kind>(kind);
  if (e.EntryKind == JournalEntry::Kind::Created) return {};

  std::uint64_t pieces = 0;
  if (!in.Number(e.OldLength, 8) || !in.Number(pieces, 4)) return "an entry is cut short";
  // This bound also keeps the length within what RollBackEntries later casts to off_t.
  if (e.OldLength > kMaxJournaledFileLength) return fmt::format("it gives a file the length {}", e.OldLength);
  // A piece takes at least 13 bytes, its 12-byte header and one old byte, so 30 bytes left can
  // hold at most 2. A false count is caught before the loop starts.
  if (pieces > in.Left() / (kPieceHeader + 1)) return fmt::format("it counts {} pieces in a shorter body", pieces);
  std::uint64_t end = 0;  // pieces rise and keep apart
  for (std::uint64_t k = 0; k < pieces; ++k) {
    JournalPiece p;
    std::uint64_t length = 0;
    if (!in.Number(p.Offset, 8) || !in.Number(length, 4)) return "a piece is cut short";
    if (length == 0) return "a piece is empty";
    // The length is compared with the room after the offset, not added to the offset, so huge
    // values cannot wrap. With an old length of 100, a piece at 90 may have up to 10 bytes. A
    // piece may start exactly where the one before it ended.
    if (p.Offset < end || p.Offset > e.OldLength || length > e.OldLength - p.Offset)
      return fmt::format("a piece at {} of {} bytes lies outside the old file or over another", p.Offset, length);
    std::span<const std::uint8_t> bytes;
    if (!in.Bytes(length, bytes)) return "a piece is cut short";
    p.Bytes.assign(bytes.begin(), bytes.end());
    end = p.Offset + length;
    e.Pieces.push_back(std::move(p));
  }
  return {};
}

std::string InFolder(const std::string& folder, const std::string& name) { return WithTrailingSep(folder) + name; }

}  // namespace

std::vector<std::uint8_t> EncodeJournal(const std::vector<JournalEntry>& entries) {
  // The header starts as zeros and is filled last, because its length and checksums depend on the
  // finished body.
  std::vector<std::uint8_t> out(kJournalHeaderLength, 0);
  for (const JournalEntry& e : entries) {
    if (e.Name.empty() || e.Name.size() > kMaxNameLength) Fault("a journal entry's name of " + std::to_string(e.Name.size()) + " bytes");
    PutLe(out, static_cast<std::uint8_t>(e.EntryKind), 1);
    PutLe(out, 0, 1);
    PutLe(out, e.Name.size(), 2);
    out.insert(out.end(), e.Name.begin(), e.Name.end());
    // Undoing a creation means removing the file, so the name is all that is needed.
    if (e.EntryKind == JournalEntry::Kind::Created) continue;
    PutLe(out, e.OldLength, 8);
    PutLe(out, e.Pieces.size(), 4);
    for (const JournalPiece& p : e.Pieces) {
      PutLe(out, p.Offset, 8);
      PutLe(out, p.Bytes.size(), 4);
      out.insert(out.end(), p.Bytes.begin(), p.Bytes.end());
    }
  }
  std::copy(kMagic.begin(), kMagic.end(), out.begin());
  PutLeAt(out, 8, kJournalVersion, 4);
  PutLeAt(out, 12, entries.size(), 4);
  const std::span<const std::uint8_t> body(out.data() + kJournalHeaderLength, out.size() - kJournalHeaderLength);
  PutLeAt(out, 16, body.size(), 8);
  PutLeAt(out, 24, Fnv1a64(body), 8);
  // Has to come after the other header fields, since it covers all of them, the body's checksum
  // included.
  PutLeAt(out, 32, Fnv1a64(std::span<const std::uint8_t>(out.data(), 32)), 8);
  return out;
}

JournalReading DecodeJournal(std::span<const std::uint8_t> bytes) {
  // This is also true of an empty file. It has to precede the magic comparison, which would refuse
  // a run of zeros and so keep the journal in the folder.
  if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }))
    return Torn("it holds nothing but zeros");
  // A file shorter than the magic is judged by the bytes it has: "TFJ" passes here and is torn for
  // its short header, while "ABC" is refused.
  const std::size_t magicSeen = std::min(bytes.size(), kMagic.size());
  if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(magicSeen), kMagic.begin()))
    return Refused("it is not a journal of this program");
  if (bytes.size() < kJournalHeaderLength) return Torn("its header is cut short");
  const std::uint8_t* h = bytes.data();
  // Checked before any header number is used, so a damaged version or count reads as torn and not
  // as refused.
  if (GetLe(h + 32, 8) != Fnv1a64(bytes.first(32))) return Torn("its header's checksum does not match");
  const std::uint64_t version = GetLe(h + 8, 4);
  if (version != kJournalVersion) return Refused(fmt::format("it is of version {}", version));
  const std::uint64_t count = GetLe(h + 12, 4);
  const std::uint64_t bodyLength = GetLe(h + 16, 8);
  if (count > kMaxJournalEntries) return Refused(fmt::format("it counts {} files", count));
  if (bodyLength > kMaxJournalLength) return Refused(fmt::format("it says it holds {} bytes", bodyLength));
  const std::size_t have = bytes.size() - kJournalHeaderLength;
  if (have < bodyLength) return Torn("it is shorter than it says");
  if (have > bodyLength) return Refused("it is longer than it says");
  const std::span<const std::uint8_t> body = bytes.subspan(kJournalHeaderLength);
  if (GetLe(h + 24, 8) != Fnv1a64(body)) return Torn("its checksum does not match");

  JournalReading r{JournalReading::State::Whole, {}, {}};
  BodyReader in(body);
  std::set<std::string> names;
  for (std::uint64_t k = 0; k < count; ++k) {
    JournalEntry e;
    // Both checksums have matched by now, so a write that broke off does not explain a bad entry,
    // and the journal is refused, not torn.
    if (std::string why = ReadEntry(in, e); !why.empty()) return Refused(why);
    // Two entries for one file could give it two different old states.
    if (!names.insert(e.Name).second) return Refused("it names a file twice");
    r.Entries.push_back(std::move(e));
  }
  if (in.Left() != 0) return Refused("bytes follow its last entry");
  return r;
}

std::string CheckAgainstFolder(const std::string& folder, const std::vector<JournalEntry>& entries) {
  for (const JournalEntry& e : entries) {
    const std::string path = InFolder(folder, e.Name);
    struct stat st {};
    bool there = false;
    try {
      there = fileops::StatEntry(path, st);
    } catch (const IoError&) {
      return fmt::format("\"{}\" cannot be examined", e.Name);
    }
    if (e.EntryKind == JournalEntry::Kind::Created) {
      // A missing file is fine here: the update may have stopped before creating it, or an earlier
      // rollback may have removed it already.
      if (there && !S_ISREG(st.st_mode)) return fmt::format("\"{}\" is not a file", e.Name);
      continue;
    }
    if (!there) return fmt::format("\"{}\" is missing", e.Name);
    // With a second hard link, restoring the bytes would also change the file seen under the other
    // name.
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1) return fmt::format("\"{}\" is not a file of its own", e.Name);
    // Bytes between the file's length now and its old length come only from the journal.
    std::uint64_t covered = static_cast<std::uint64_t>(st.st_size);
    // Say the old length is 100 and the file now has 60 bytes. A piece of 40 bytes at 60 raises
    // covered to 100 and passes; one of 30 bytes at 70 leaves 60 to 69 unknown, so covered stays
    // 60 and the entry fails. One pass is enough because the pieces rise.
    for (const JournalPiece& p : e.Pieces)
      if (p.Offset <= covered) covered = std::max(covered, p.Offset + p.Bytes.size());
    if (covered < e.OldLength) return fmt::format("\"{}\" would get bytes the journal does not hold", e.Name);
  }
  return {};
}

void RollBackEntries(const std::string& folder, const std::vector<JournalEntry>& entries) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const JournalEntry& e = *it;
    const std::string path = InFolder(folder, e.Name);
    if (e.EntryKind == JournalEntry::Kind::Created) {
      struct stat st {};
      // A file that is already gone counts as removed, so a rollback that was itself interrupted
      // can be run again from the start.
      if (fileops::StatEntry(path, st) && S_ISREG(st.st_mode) &&
          (fileops::FaultInjected("remove") || ::unlink(path.c_str()) != 0) && errno != ENOENT)
        fileops::ThrowIo("cannot remove", path);
    } else {
      const int fd = fileops::OpenOwnFileForWriting(path, O_WRONLY);
      try {
        for (const JournalPiece& p : e.Pieces) fileops::WriteAll(fd, p.Bytes.data(), p.Bytes.size(), p.Offset, path);
        // Cuts off what the update appended. A file that had become shorter has already grown back
        // through its pieces, as CheckAgainstFolder made sure, so no zeros are filled in.
        if (fileops::FaultInjected("truncate") || ::ftruncate(fd, static_cast<off_t>(e.OldLength)) != 0)
          fileops::ThrowIo("cannot restore the length of", path);
      } catch (...) {
        ::close(fd);
        throw;
      }
      ::close(fd);
    }
    fileops::CrashPoint("file put back");
  }
  // The restored files must be on disk before RecoverFolder deletes the journal, or a crash could
  // lose the old bytes from both places.
  fileops::SyncFileSystemOf(folder);
}

DurableJournal::DurableJournal(std::string folder, std::span<const std::uint8_t> bytes)
    : folder_(std::move(folder)), path_(InFolder(folder_, std::string(kJournalFileName))) {
  struct stat st {};
  if (fileops::StatEntry(path_, st))
    throw IoError(fmt::format("cannot write the league in \"{}\": it holds the journal of an unfinished update, "
                              "which opening the league puts back",
                              folder_));
  const std::string tmp = fileops::TempPathFor(path_);
  // O_EXCL and O_NOFOLLOW make this fail if the name is already taken, even by a link, so no
  // existing file is overwritten.
  fd_ = fileops::FaultInjected("create") ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) fileops::ThrowIo("cannot create", tmp);
  try {
    // The lock belongs to the open file and not to its name, so it follows the rename. The journal
    // is therefore never visible under its final name without the lock.
    if (::flock(fd_, LOCK_EX) != 0) fileops::ThrowIo("cannot lock", tmp);
    fileops::WriteAll(fd_, bytes.data(), bytes.size(), 0, tmp);
    if (fileops::FaultInjected("rename") || ::rename(tmp.c_str(), path_.c_str()) != 0)
      fileops::ThrowIo("cannot put in place", path_);
  } catch (...) {
    ::close(fd_);
    // The destructor does not run when a constructor throws, so this block closes the descriptor
    // and removes the temporary file itself.
    fd_ = -1;
    ::unlink(tmp.c_str());
    throw;
  }
  fileops::CrashPoint("journal written");
  try {
    // Flushed after the rename: on a journaling file system the file's flush then carries its
    // new name too, and the folder's flush that POSIX asks for finds little left to do.
    fileops::FlushFile(fd_, path_);
    fileops::FlushFolder(folder_);
  } catch (...) {
    // The file already has its final name here, so it is the journal that must go, not the
    // temporary name.
    Remove();
    throw;
  }
  fileops::CrashPoint("journal flushed");
}

DurableJournal::~DurableJournal() {
  // Closing gives up the lock but leaves any journal in place, so after a failed commit
  // RecoverFolder can still take it and undo the update.
  if (fd_ >= 0) ::close(fd_);
}

void DurableJournal::Remove() {
  if (fd_ < 0) return;
  // The name goes before the descriptor is closed, so the lock holds for as long as the journal
  // can be found. If this throws, fd_ stays open and Remove can be called again.
  if ((fileops::FaultInjected("remove") || ::unlink(path_.c_str()) != 0) && errno != ENOENT)
    fileops::ThrowIo("cannot remove", path_);
  ::close(fd_);
  fd_ = -1;
}

void RefuseWriteWhileJournalled(const std::string& path) {
  if (const std::string why = WriteRefusal(path); !why.empty())
    throw IoError(fmt::format("cannot write \"{}\": {}", path, why));
  struct stat st {};
  // lstat does not follow links, so even a dangling link under the journal's name blocks the
  // write.
  if (::lstat(InFolder(ParentFolder(path), std::string(kJournalFileName)).c_str(), &st) == 0)
    throw IoError(fmt::format("cannot write \"{}\": its folder holds the journal of an unfinished game", path));
}

int RemoveStrayTempFiles(const std::string& folder) {
  int removed = 0;
  for (const std::string& name : ListFolder(folder)) {
    if (!fileops::IsReplacementTempName(name)) continue;
    const std::string path = InFolder(folder, name);
    struct stat st {};
    // A link with a matching name is not a regular file and stays. A file that cannot be removed
    // is simply not counted.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

FolderRecovery RecoverFolder(const std::string& folder) {
  FolderRecovery r;
  const std::string path = InFolder(folder, std::string(kJournalFileName));
  struct stat st {};
  if (!fileops::StatEntry(path, st)) {
    r.TempFilesRemoved = RemoveStrayTempFiles(folder);
    return r;
  }
  // Used only before the first file is touched, which is what makes the message's "Nothing was
  // changed" true.
  const auto refuse = [&](const std::string& why) {
    r.What = FolderRecovery::Outcome::Refused;
    r.Message = fmt::format("The league in \"{}\" holds the journal of an unfinished game that cannot be put back: "
                            "{}. Nothing was changed; the league's files may be part-written.",
                            WithTrailingSep(folder), why);
    return r;
  };
  if (!S_ISREG(st.st_mode)) return refuse("the journal is not a file");
  // Checked before reading, so an oversized file is not loaded into memory.
  if (static_cast<std::uint64_t>(st.st_size) > kJournalHeaderLength + kMaxJournalLength)
    return refuse("the journal is too large");
  // O_NONBLOCK keeps the open from hanging should a FIFO have taken the name since the check
  // above.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fileops::ThrowIo("cannot open", path);
  std::vector<std::uint8_t> bytes;
  try {
    // DurableJournal holds this lock during a commit, so failing to get it at once means the
    // update is still running. Once taken, it also keeps a second recovery out until this one
    // ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) fileops::ThrowIo("cannot lock", path);
      ::close(fd);
      r.What = FolderRecovery::Outcome::Busy;  // another program is committing: its journal is its own
      return r;
    }
    fileops::ReadAllFrom(fd, bytes, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  const JournalReading reading = DecodeJournal(bytes);
  // A torn journal leaves why empty, so it goes on to be removed without any file being put back.
  std::string why = reading.Outcome == JournalReading::State::Refused ? reading.Reason : std::string();
  if (reading.Outcome == JournalReading::State::Whole) why = CheckAgainstFolder(folder, reading.Entries);
  if (!why.empty()) {
    ::close(fd);
    return refuse(why);
  }
  try {
    if (reading.Outcome == JournalReading::State::Whole) {
      RollBackEntries(folder, reading.Entries);
      r.What = FolderRecovery::Outcome::RolledBack;
    } else {
      r.What = FolderRecovery::Outcome::TornRemoved;
    }
    // Reached only when the rollback, if there was one, has been written and flushed. An earlier
    // failure skips it, and the next call starts over with the same entries.
    if (::unlink(path.c_str()) != 0) fileops::ThrowIo("cannot remove", path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  // Makes the removal itself last; otherwise a crash could bring the journal back, and a later
  // recovery would undo newer writes.
  fileops::FlushFolder(folder);
  // Refused and busy journals have returned before this, so temporary files a running commit may
  // still need are left alone.
  r.TempFilesRemoved = RemoveStrayTempFiles(folder);
  return r;
}

}  // namespace tf
