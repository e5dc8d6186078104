// The write journal: an update's writes held in memory (StagedWrites.h), then committed
// through the rollback journal on disk (RollbackJournal.h).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "support/Fault.h"
#include "support/FileOps.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"
#include "support/StagedWrites.h"

namespace tf {

struct WriteJournal::Staging {
  std::string Folder;  // the journal's folder as found on disk, with its trailing separator
  std::deque<staged::File> Files;  // in the order first staged
  std::unordered_map<std::string, std::size_t> ByPath;
  // An inner journal's own record (its saved_): how many files were staged when it opened,
  // and for each of those it writes, the point of the file's undo notes where it found it
  // (staged::File::Mark). Its rollback undoes just what it changed of those, so opening one
  // costs nothing however much the outer journal holds (a season's autoplay nests every game's
  // end in the journal of a group of games), and writing costs what it writes.
  std::size_t FilesWhenOpened = 0;
  std::unordered_map<std::size_t, std::size_t> Marks;
};

namespace {

// The innermost journal open on this thread; nothing when none is.
thread_local WriteJournal* activeJournal = nullptr;

std::string Key(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fileops::ThrowIo("cannot open", path);
  return fd;
}

}  // namespace

// ---- One staged file ----

namespace staged {

std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

namespace {

// Appends what a piece holds from `from` on, if it reaches past it.
void AppendTail(std::vector<std::uint8_t>& bytes, const std::pair<const std::uint64_t, std::vector<std::uint8_t>>& piece,
                std::uint64_t from) {
  const std::uint64_t pieceEnd = piece.first + piece.second.size();
  if (pieceEnd > from)
    bytes.insert(bytes.end(), piece.second.begin() + static_cast<std::ptrdiff_t>(from - piece.first), piece.second.end());
}

}  // namespace

File::Undo* File::Note(Undo::Kind what) {
  if (!noting_) return nullptr;
  Undo& u = undo_.emplace_back();
  u.What = what;
  u.Length = length_;
  u.Version = version_;
  return &u;
}

void File::Write(std::uint64_t offset, const void* src, std::size_t n) {
  if (n == 0) return;
  const auto* in = static_cast<const std::uint8_t*>(src);
  const std::uint64_t end = offset + n;
  if (whole_) {
    if (Undo* u = Note(Undo::Kind::WholeWritten)) {
      u->OldSize = contents_.size();
      u->At = offset;
      if (offset < contents_.size())
        u->Bytes.assign(contents_.begin() + static_cast<std::ptrdiff_t>(offset),
                        contents_.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(end, contents_.size())));
    }
    version_ = NextVersion();
    // Only a gap between the old end and the write reads as zeros; the rest is the write's.
    if (contents_.size() < offset) contents_.resize(static_cast<std::size_t>(offset), 0);
    const std::size_t inside = static_cast<std::size_t>(std::min<std::uint64_t>(end, contents_.size()) - offset);
    if (inside > 0) std::memcpy(contents_.data() + offset, in, inside);  // an empty file has no data()
    contents_.insert(contents_.end(), in + inside, in + n);
    length_ = contents_.size();
    return;
  }
  // The pieces this write overlaps or touches become one.
  auto first = pieces_.upper_bound(offset);
  if (first != pieces_.begin()) {
    const auto prev = std::prev(first);
    if (prev->first + prev->second.size() >= offset) first = prev;
  }
  const auto last = pieces_.upper_bound(end);
  if (first == last) {
    if (Undo* u = Note(Undo::Kind::Added)) u->Key = offset;
    version_ = NextVersion();
    pieces_.emplace(offset, std::vector<std::uint8_t>(in, in + n));
  } else if (first->first <= offset) {
    // From within or the end of a piece: that piece grows in place (appended lines, records in
    // a row, a team's block beside another's) and takes in the pieces the write reaches, so a
    // run of neighbouring writes is not copied again at each one.
    std::vector<std::uint8_t>& bytes = first->second;
    const std::uint64_t key = first->first;
    const auto lastPiece = std::prev(last);
    const std::uint64_t stop = std::max(end, lastPiece->first + lastPiece->second.size());
    Undo* u = Note(Undo::Kind::Grown);
    if (u) {
      u->Key = key;
      u->OldSize = bytes.size();
      u->At = offset;
      const std::uint64_t covered = std::min<std::uint64_t>(end, key + bytes.size());
      u->Bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset - key),
                      bytes.begin() + static_cast<std::ptrdiff_t>(covered - key));
    }
    version_ = NextVersion();
    // The piece becomes its old bytes up to the write, the write, then what the last piece it
    // reaches holds past the write; the pieces in between lie under the write and are not
    // copied, and what the piece gains is appended, not zeroed first.
    const std::size_t inside = static_cast<std::size_t>(std::min<std::uint64_t>(end, key + bytes.size()) - offset);
    std::memcpy(bytes.data() + (offset - key), in, inside);
    if (stop > key + bytes.size()) {
      const auto grown = static_cast<std::size_t>(stop - key);
      if (bytes.capacity() < grown) bytes.reserve(std::max(grown, 2 * bytes.size()));  // as a vector grows
      bytes.insert(bytes.end(), in + inside, in + n);
      if (lastPiece != first) AppendTail(bytes, *lastPiece, end);
    }
    if (u) {
      for (auto it = std::next(first); it != last;) u->Pieces.insert(pieces_.extract(it++));
    } else {
      pieces_.erase(std::next(first), last);
    }
  } else {
    const std::uint64_t start = std::min(offset, first->first);
    const auto lastPiece = std::prev(last);
    const std::uint64_t stop = std::max(end, lastPiece->first + lastPiece->second.size());
    std::vector<std::uint8_t> merged;
    merged.reserve(static_cast<std::size_t>(stop - start));
    merged.assign(in, in + n);
    AppendTail(merged, *lastPiece, end);
    Undo* u = Note(Undo::Kind::Joined);
    version_ = NextVersion();
    if (u) {
      u->Key = start;
      for (auto it = first; it != last;) u->Pieces.insert(pieces_.extract(it++));
    } else {
      pieces_.erase(first, last);
    }
    pieces_.emplace(start, std::move(merged));
  }
  length_ = std::max(length_, end);
}

void File::Replace(std::span<const std::uint8_t> bytes) { Replace(std::vector<std::uint8_t>(bytes.begin(), bytes.end())); }

void File::Replace(std::vector<std::uint8_t>&& bytes) {
  if (Undo* u = Note(Undo::Kind::Replaced)) {
    // What the replacement throws away is kept as it stands, not copied.
    u->Whole = whole_;
    u->Bytes.swap(contents_);
    u->Pieces.swap(pieces_);
  }
  version_ = NextVersion();
  whole_ = true;
  contents_ = std::move(bytes);
  pieces_.clear();
  length_ = contents_.size();
}

std::size_t File::Mark() {
  noting_ = true;
  return undo_.size();
}

void File::RollBackTo(std::size_t mark) {
  while (undo_.size() > mark) {
    Undo& u = undo_.back();
    switch (u.What) {
      case Undo::Kind::Added:
        pieces_.erase(u.Key);
        break;
      case Undo::Kind::Grown: {
        std::vector<std::uint8_t>& bytes = pieces_.find(u.Key)->second;
        if (!u.Bytes.empty()) std::memcpy(bytes.data() + (u.At - u.Key), u.Bytes.data(), u.Bytes.size());
        bytes.resize(static_cast<std::size_t>(u.OldSize));
        pieces_.merge(u.Pieces);
        break;
      }
      case Undo::Kind::Joined:
        pieces_.erase(u.Key);
        pieces_.merge(u.Pieces);
        break;
      case Undo::Kind::WholeWritten:
        if (!u.Bytes.empty()) std::memcpy(contents_.data() + u.At, u.Bytes.data(), u.Bytes.size());
        contents_.resize(static_cast<std::size_t>(u.OldSize));
        break;
      case Undo::Kind::Replaced:
        whole_ = u.Whole;
        contents_.swap(u.Bytes);
        pieces_.swap(u.Pieces);
        break;
    }
    length_ = u.Length;
    version_ = u.Version;
    undo_.pop_back();
  }
}

void File::StopNoting() {
  noting_ = false;
  undo_.clear();
}

void File::Read(std::uint64_t offset, void* dest, std::size_t n, int diskFd) const {
  if (n == 0) return;  // an empty file's buffer may be no buffer at all
  // Each byte is written once where it can be: zeros go only where neither the contents, the
  // file on disk nor a piece reaches.
  auto* out = static_cast<std::uint8_t*>(dest);
  if (whole_) {
    const std::size_t have =
        offset < contents_.size() ? static_cast<std::size_t>(std::min<std::uint64_t>(n, contents_.size() - offset)) : 0;
    if (have > 0) std::memcpy(out, contents_.data() + offset, have);
    if (have < n) std::memset(out + have, 0, n - have);
    return;
  }
  const std::uint64_t end = offset + n;
  auto it = pieces_.upper_bound(offset);
  if (it != pieces_.begin()) --it;
  if (it != pieces_.end() && it->first <= offset && end <= it->first + it->second.size()) {
    std::memcpy(out, it->second.data() + (offset - it->first), n);  // all staged: the disk is not read
    return;
  }
  std::size_t filled = 0;
  if (existed_ && offset < diskLength_) {
    const int fd = diskFd >= 0 ? diskFd : OpenForReading(path_);
    try {
      filled = fileops::ReadAt(fd, out, static_cast<std::size_t>(std::min<std::uint64_t>(n, diskLength_ - offset)), offset,
                               path_);
    } catch (...) {
      if (fd != diskFd) ::close(fd);
      throw;
    }
    if (fd != diskFd) ::close(fd);
  }
  if (filled < n) std::memset(out + filled, 0, n - filled);
  for (; it != pieces_.end() && it->first < end; ++it) {
    const std::uint64_t from = std::max(offset, it->first);
    const std::uint64_t to = std::min(end, it->first + it->second.size());
    if (from < to) std::memcpy(out + (from - offset), it->second.data() + (from - it->first), static_cast<std::size_t>(to - from));
  }
}

std::vector<std::uint8_t> File::ReadWhole(int diskFd) const {
  if (whole_) return contents_;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length_));
  Read(0, bytes.data(), bytes.size(), diskFd);
  return bytes;
}

bool Open() { return activeJournal != nullptr; }

File* Find(const std::string& path) {
  if (activeJournal == nullptr) return nullptr;
  // The program's own paths (joined and resolved) are their own keys, so a lookup, at every
  // stamp taken and every file read while a journal is open, compares one as it stands.
  if (IsLexicallyNormal(path)) return activeJournal->Find(path);
  return activeJournal->Find(Key(path));
}

File& Stage(const std::string& path, bool wholeReplacement) {
  if (activeJournal == nullptr) Fault("a write staged with no journal open");
  return activeJournal->Stage(Key(path), wholeReplacement);
}

}  // namespace staged

// ---- The journal ----

WriteJournal::WriteJournal(std::string folder) : outer_(activeJournal) {
  if (outer_ == nullptr) {
    staging_ = std::make_unique<Staging>();
    staging_->Folder = Key(WithTrailingSep(ResolveNoCase(WithTrailingSep(folder))));
    if (staging_->Folder.empty() || staging_->Folder == "/") Fault("a write journal with no folder");
  } else {
    // A journal inside another notes what it changes of what was staged before it, to go back
    // to on rollback.
    saved_ = std::make_unique<Staging>();
    saved_->FilesWhenOpened = Root().staging_->Files.size();
  }
  activeJournal = this;
}

WriteJournal::~WriteJournal() { Rollback(); }

WriteJournal& WriteJournal::Root() {
  WriteJournal* j = this;
  while (j->outer_ != nullptr) j = j->outer_;
  return *j;
}

staged::File* WriteJournal::Find(const std::string& key) {
  Staging& s = *Root().staging_;
  const auto it = s.ByPath.find(key);
  return it == s.ByPath.end() ? nullptr : &s.Files[it->second];
}

staged::File& WriteJournal::Stage(const std::string& key, bool wholeReplacement) {
  Staging& s = *Root().staging_;
  if (const auto it = s.ByPath.find(key); it != s.ByPath.end()) {
    // A writer is about to change it: an inner journal notes how to go back to the state it
    // found first.
    if (saved_ && it->second < saved_->FilesWhenOpened && !saved_->Marks.contains(it->second))
      saved_->Marks.emplace(it->second, s.Files[it->second].Mark());
    return s.Files[it->second];
  }
  const bool inside = ParentFolder(key) == s.Folder;
  // A folder that holds a journal is written by nothing but that journal's commit or its
  // recovery: refused at once, as the writers do with no journal open, so that nothing is
  // worked out from a league that may be part-written.
  if (inside) RefuseWriteWhileJournalled(key);
  struct stat st {};
  const bool there = fileops::StatEntry(key, st);
  bool existed = false;
  if (there) {
    if (S_ISDIR(st.st_mode)) throw IoError(fmt::format("cannot write \"{}\": it is not a file", key));
    // Files of the folder are written in place at the commit, so links are refused for every
    // write; a file elsewhere replaced whole is renamed into place, as ReplaceFile does.
    if (inside || !wholeReplacement) fileops::RefuseUnlessOwnRegularFile(st, key);
    existed = S_ISREG(st.st_mode);
  } else {
    struct stat folder {};
    if (::stat(ParentFolder(key).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
      errno = ENOENT;
      fileops::ThrowIo("cannot create", key);
    }
  }
  s.Files.emplace_back(key, existed, existed ? static_cast<std::uint64_t>(st.st_size) : 0);
  s.ByPath.emplace(key, s.Files.size() - 1);
  return s.Files.back();
}

bool WriteJournal::OuterMarked(std::size_t index) const {
  for (const WriteJournal* j = outer_; j != nullptr && j->saved_; j = j->outer_)
    if (j->saved_->Marks.contains(index)) return true;
  return false;
}

std::vector<std::string> WriteJournal::NotedFiles() const {
  std::vector<std::string> files;
  const WriteJournal* j = this;
  while (j->outer_ != nullptr) j = j->outer_;
  for (const staged::File& f : j->staging_->Files) files.push_back(f.Path());
  return files;
}

void WriteJournal::Rollback() {
  if (!open_) return;
  open_ = false;
  activeJournal = outer_;
  if (outer_ != nullptr) {
    // The files first staged since it opened go; the others get back the state it found.
    Staging& s = *Root().staging_;
    while (s.Files.size() > saved_->FilesWhenOpened) {
      s.ByPath.erase(s.Files.back().Path());
      s.Files.pop_back();
    }
    for (const auto& [index, mark] : saved_->Marks) {
      staged::File& f = s.Files[index];
      f.RollBackTo(mark);
      if (!OuterMarked(index)) f.StopNoting();
    }
  }
  saved_.reset();
  staging_.reset();
}

namespace {

// ---- The commit ----

struct Range {
  std::uint64_t Begin, End;
};

// Ranges where two byte strings of one length differ, from base; runs closer than kGap are
// joined, since a piece's own header costs twelve bytes of journal.
void AddChangedRanges(const std::uint8_t* before, const std::uint8_t* after, std::size_t n, std::uint64_t base,
                      std::vector<Range>& out) {
  constexpr std::size_t kBlock = 64;
  constexpr std::uint64_t kGap = 32;
  std::size_t i = 0;
  while (i < n) {
    const std::size_t block = std::min(kBlock, n - i);
    if (std::memcmp(before + i, after + i, block) == 0) {
      i += block;
      continue;
    }
    for (std::size_t k = i; k < i + block; ++k) {
      if (before[k] == after[k]) continue;
      const std::uint64_t at = base + k;
      if (!out.empty() && out.back().End + kGap >= at) out.back().End = at + 1;
      else out.push_back({at, at + 1});
    }
    i += block;
  }
}

void AddRange(std::vector<Range>& out, Range r) {
  if (r.Begin >= r.End) return;
  if (!out.empty() && out.back().End >= r.Begin) out.back().End = std::max(out.back().End, r.End);
  else out.push_back(r);
}

// One file of the commit: what it writes and what the journal keeps of it.
struct PlannedFile {
  const staged::File* File = nullptr;
  bool Inside = true;
  bool Created = false;
  std::vector<std::uint8_t> Contents;  // a created file, or a file elsewhere replaced whole
  std::vector<JournalPiece> Writes;    // a changed file of the folder: new bytes by offset
  std::uint64_t NewLength = 0;
  bool Truncate = false;
};

// Bytes of a file before and after the update, from one offset: the whole file, or the part
// of it one staged piece covers (a piece may run past the old end).
struct Region {
  std::uint64_t At = 0;
  std::span<const std::uint8_t> Before, After;
};

// Adds to the journal entry the old bytes of every range of the region the update changes,
// and to the plan the new bytes to write. Writes are joined across unchanged runs shorter
// than a page (rewriting bytes with their own values costs less than a call each); the
// journal keeps only what changes.
void PlanRegion(const Region& r, PlannedFile& plan, JournalEntry& entry) {
  constexpr std::uint64_t kWriteGap = 4096;
  std::vector<Range> ranges;
  const std::size_t common = std::min(r.Before.size(), r.After.size());
  AddChangedRanges(r.Before.data(), r.After.data(), common, r.At, ranges);
  AddRange(ranges, {r.At + common, r.At + std::max(r.Before.size(), r.After.size())});  // new bytes, or a lost tail
  std::vector<Range> writes;
  for (const Range& range : ranges) {
    if (range.Begin < r.At + r.Before.size()) {
      const auto from = static_cast<std::size_t>(range.Begin - r.At);
      const auto to = static_cast<std::size_t>(std::min(range.End, r.At + r.Before.size()) - r.At);
      entry.Pieces.push_back({range.Begin, std::vector<std::uint8_t>(r.Before.begin() + static_cast<std::ptrdiff_t>(from),
                                                                     r.Before.begin() + static_cast<std::ptrdiff_t>(to))});
    }
    const Range w{range.Begin, std::min(range.End, r.At + r.After.size())};
    if (w.Begin >= w.End) continue;
    if (!writes.empty() && writes.back().End + kWriteGap >= w.Begin) writes.back().End = w.End;
    else writes.push_back(w);
  }
  for (const Range& w : writes) {
    const auto from = static_cast<std::size_t>(w.Begin - r.At), to = static_cast<std::size_t>(w.End - r.At);
    plan.Writes.push_back({w.Begin, std::vector<std::uint8_t>(r.After.begin() + static_cast<std::ptrdiff_t>(from),
                                                              r.After.begin() + static_cast<std::ptrdiff_t>(to))});
  }
}

// A changed file of the folder: the ranges the update changes, their old bytes for the
// journal and their new bytes to write. False when it changes nothing.
bool PlanChangedFile(const staged::File& f, PlannedFile& plan, JournalEntry& entry) {
  const int fd = OpenForReading(f.Path());
  try {
    struct stat st {};
    if (::fstat(fd, &st) != 0) fileops::ThrowIo("cannot stat", f.Path());
    fileops::RefuseUnlessOwnRegularFile(st, f.Path());
    if (static_cast<std::uint64_t>(st.st_size) != f.DiskLength())
      throw IoError(fmt::format("cannot write \"{}\": another program changed it meanwhile", f.Path()));
    entry.EntryKind = JournalEntry::Kind::Changed;
    entry.OldLength = f.DiskLength();
    plan.NewLength = f.Length();
    plan.Truncate = f.Length() < f.DiskLength();
    std::vector<std::uint8_t> old;
    if (f.Whole()) {
      fileops::ReadAllFrom(fd, old, f.Path());
      PlanRegion({0, old, f.Contents()}, plan, entry);
    } else {
      for (const auto& [offset, bytes] : f.Pieces()) {
        const std::uint64_t common = offset < entry.OldLength ? std::min<std::uint64_t>(bytes.size(), entry.OldLength - offset) : 0;
        old.resize(static_cast<std::size_t>(common));
        fileops::ReadAt(fd, old.data(), old.size(), offset, f.Path());
        PlanRegion({offset, old, bytes}, plan, entry);
      }
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return !entry.Pieces.empty() || !plan.Writes.empty() || plan.NewLength != entry.OldLength;
}

struct CommitPlan {
  std::vector<PlannedFile> Files;
  std::vector<JournalEntry> Journal;  // for the files of the folder
  bool Empty() const { return Files.empty(); }
};

// Reads what the commit needs and decides every write; changes nothing on disk.
CommitPlan MakePlan(const std::string& folder, const std::deque<staged::File>& files) {
  CommitPlan plan;
  for (const staged::File& f : files) {
    PlannedFile p;
    p.File = &f;
    p.Inside = ParentFolder(f.Path()) == folder;
    if (!p.Inside) {
      p.Contents = f.ReadWhole(-1);
      if (f.Existed() &&
          FileHoldsExactly(f.Path(), p.Contents.size(), [&](std::uint64_t offset, std::size_t, std::uint8_t*) {
            return p.Contents.data() + offset;
          }))
        continue;
      plan.Files.push_back(std::move(p));
      continue;
    }
    JournalEntry entry;
    entry.Name = LastComponent(f.Path());
    if (!f.Existed()) {
      // The journal's word that the update made the file lets a rollback remove it, so a file
      // another program put there meanwhile must not be taken for it.
      struct stat st {};
      if (fileops::StatEntry(f.Path(), st))
        throw IoError(fmt::format("cannot write \"{}\": another program made it meanwhile", f.Path()));
      p.Created = true;
      p.Contents = f.ReadWhole(-1);
      entry.EntryKind = JournalEntry::Kind::Created;
    } else if (!PlanChangedFile(f, p, entry)) {
      continue;
    }
    plan.Files.push_back(std::move(p));
    plan.Journal.push_back(std::move(entry));
  }
  return plan;
}

void WriteFileOfFolder(const PlannedFile& p) {
  const std::string& path = p.File->Path();
  if (p.Created) {
    const int fd = fileops::FaultInjected("create")
                       ? -1
                       : ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fileops::ThrowIo("cannot create", path);
    try {
      fileops::WriteAll(fd, p.Contents.data(), p.Contents.size(), 0, path);
    } catch (...) {
      ::close(fd);
      throw;
    }
    if (::close(fd) != 0) fileops::ThrowIo("cannot close", path);
    return;
  }
  const int fd = fileops::OpenOwnFileForWriting(path, O_WRONLY);
  try {
    for (const JournalPiece& w : p.Writes) fileops::WriteAll(fd, w.Bytes.data(), w.Bytes.size(), w.Offset, path);
    if (p.Truncate && (fileops::FaultInjected("truncate") || ::ftruncate(fd, static_cast<off_t>(p.NewLength)) != 0))
      fileops::ThrowIo("cannot shorten", path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) fileops::ThrowIo("cannot close", path);
}

// Files elsewhere (the all-time record book beside the program) cannot be in the folder's
// journal: each is written to its temporary file before the commit point and renamed into
// place after it, so a crash leaves it old or new, and a game the league does not hold is
// never in it.
struct ElsewhereFile {
  std::string Path, Temp;
};

void CommitStaged(const std::string& folder, const std::deque<staged::File>& files) {
  const CommitPlan plan = MakePlan(folder, files);
  if (plan.Empty()) return;
  fileops::CrashPoint("update begins");
  // The lookups' kept listing of the folder learns what the commit makes and removes, so the
  // next game's lookups need not list it again (the journal's temporary file is made and renamed
  // within the journal's making, and leaves no entry).
  OwnFolderChange entries(folder);
  std::optional<DurableJournal> journal;
  if (!plan.Journal.empty()) {
    journal.emplace(folder, EncodeJournal(plan.Journal));
    entries.Made(kJournalFileName);
  }

  std::vector<ElsewhereFile> elsewhere;
  try {
    for (const PlannedFile& p : plan.Files) {
      if (p.Inside) {
        WriteFileOfFolder(p);
        if (p.Created) entries.Made(LastComponent(p.File->Path()));
        fileops::CrashPoint("file written");
        continue;
      }
      // On another file system the league's flush does not reach it: flushed on its own.
      const bool otherSystem = !fileops::SameFileSystem(folder, ParentFolder(p.File->Path()));
      elsewhere.push_back({p.File->Path(), fileops::WriteTempFile(p.File->Path(), p.Contents.data(),
                                                                  p.Contents.size(), otherSystem)});
      fileops::CrashPoint("temporary file written");
    }
    fileops::SyncFileSystemOf(folder);
    fileops::CrashPoint("league flushed");
    // The commit point. A journal that cannot be removed leaves the update unmade, and it is
    // put back now like any other failure before this point, not only at the next opening.
    if (journal) {
      journal->Remove();
      entries.Removed(kJournalFileName);
    }
  } catch (...) {
    for (const ElsewhereFile& e : elsewhere) ::unlink(e.Temp.c_str());
    if (journal) {
      try {
        RollBackEntries(folder, plan.Journal);
        journal->Remove();
        fileops::FlushFolder(folder);
      } catch (...) {
        // The journal stays in the folder: opening the league puts the files back.
      }
    }
    throw;
  }
  if (journal) fileops::CrashPoint("journal removed");
  entries.Finish();

  // Committed: what follows cannot undo the update, so its failures are not the caller's.
  // The files elsewhere are renamed into place; their bytes are already on disk, and their new
  // names become durable with the next flush of their file system (a crash before then leaves
  // the old file: the book may miss the game, as it may when a crash comes before the rename).
  for (const ElsewhereFile& e : elsewhere) {
    if (fileops::FaultInjected("rename") || ::rename(e.Temp.c_str(), e.Path.c_str()) != 0) {
      ::unlink(e.Temp.c_str());
      continue;
    }
    fileops::CrashPoint("file replaced");
  }
  try {
    if (journal) fileops::FlushFolder(folder);  // the journal's removal made durable
  } catch (const IoError&) {
    // The update is made; only its durability against a power cut is in doubt.
  }
  fileops::CrashPoint("update made");
}

}  // namespace

bool WriteJournal::Active() const { return open_ && activeJournal == this; }

void WriteJournal::Commit() {
  if (!open_) return;
  open_ = false;
  activeJournal = outer_;
  if (outer_ != nullptr) {
    // The writes stay staged in the outer journal; when that one is inside another too, it
    // takes over where this one found the files staged before it opened, so that its own
    // rollback still goes back to its opening. Notes no open journal can go back through are
    // dropped.
    Staging& s = *Root().staging_;
    for (const auto& [index, mark] : saved_->Marks) {
      if (outer_->saved_ && index < outer_->saved_->FilesWhenOpened) outer_->saved_->Marks.try_emplace(index, mark);
      else s.Files[index].StopNoting();
    }
    saved_.reset();
    return;
  }
  const std::unique_ptr<Staging> staging = std::move(staging_);
  CommitStaged(staging->Folder, staging->Files);
}

}  // namespace tf
