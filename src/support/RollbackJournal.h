#pragma once
// The rollback journal on disk: what a multi-file update of a league folder (a game's end)
// changes, kept in the folder while the update is written, so that a crash at any point
// leaves the update wholly made or not at all.
//
// The write journal (RecordIO.h) holds an update's writes in memory. At its commit it writes
// this journal (the old bytes of every range the update overwrites and the old length of each
// file it changes, or the fact that it creates a file), makes it durable, writes the league's
// files, makes them durable, and removes the journal; the removal is the commit point.
// Opening a league folder that holds a journal (RecoverFolder) puts every file back as the
// journal says before anything reads the league.
//
// A journal is outside input like every file of a league folder (a received league may carry
// one). It is read field by field, every count, length and offset checked against what
// holds it; it may name only bare names of its own folder; and nothing is written until the
// whole journal has passed. Layout, every number little-endian:
//
//   header (40 bytes)
//     0  magic "TFJOURNL"
//     8  u32 version (1)
//    12  u32 entry count (at most kMaxJournalEntries)
//    16  u64 body length (the bytes after the header)
//    24  u64 FNV-1a 64 of the body
//    32  u64 FNV-1a 64 of header bytes 0..31
//   body: entry count entries
//     u8 kind (1 created, 2 changed), u8 0, u16 name length (1..255), the name's bytes
//     changed: u64 old length, u32 piece count, then each piece: u64 offset, u32 length
//              (at least 1), the old bytes; pieces in rising order, apart, inside the old length
//
// A journal whose own write never completed (shorter than it says, a checksum that does not
// match, nothing but zeros) is torn: the update had not begun changing the league, since the
// journal is made durable before the first league file changes, so it is removed and nothing
// else is done. A journal that is whole but fails a check is refused: nothing is written,
// the journal stays, and the caller tells the user.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

inline constexpr std::string_view kJournalFileName = ".tf-journal";
inline constexpr std::uint32_t kJournalVersion = 1;
inline constexpr std::size_t kJournalHeaderLength = 40;
inline constexpr std::uint32_t kMaxJournalEntries = 4096;
// The largest journal read, and the largest length a journal may give a file: far above any
// league's files (a game's end journals a few hundred kilobytes), far below what could hurt.
inline constexpr std::uint64_t kMaxJournalLength = std::uint64_t{256} << 20;
inline constexpr std::uint64_t kMaxJournaledFileLength = std::uint64_t{2} << 30;

struct JournalPiece {
  std::uint64_t Offset = 0;
  std::vector<std::uint8_t> Bytes;
};

struct JournalEntry {
  enum class Kind : std::uint8_t { Created = 1, Changed = 2 };
  Kind EntryKind = Kind::Changed;
  std::string Name;                   // a bare name of the journal's folder
  std::uint64_t OldLength = 0;        // Changed: the length before the update
  std::vector<JournalPiece> Pieces;   // Changed: the old bytes of each range the update writes
};

std::vector<std::uint8_t> EncodeJournal(const std::vector<JournalEntry>& entries);

struct JournalReading {
  enum class State { Whole, Torn, Refused };
  State Outcome = State::Refused;
  std::string Reason;                 // why it is torn or refused
  std::vector<JournalEntry> Entries;  // when whole
};
// Reads a journal's bytes field by field; touches no file.
JournalReading DecodeJournal(std::span<const std::uint8_t> bytes);

// Checks a whole journal's entries against the folder as it stands: each name a regular file
// of its own there (or, for a created file, nothing or a regular file), and a changed file
// shorter now than before covered by the journal's old bytes up to its old length. Returns
// the reason of the first failure, empty when every entry passes. Writes nothing.
std::string CheckAgainstFolder(const std::string& folder, const std::vector<JournalEntry>& entries);

// Puts every file back as the entries say (newest first): a created file is removed, a
// changed file gets its old bytes and old length again; then flushes the folder's file
// system. The entries must have passed CheckAgainstFolder. Throws IoError.
void RollBackEntries(const std::string& folder, const std::vector<JournalEntry>& entries);

// The journal file of an update being committed: written through a temporary file that is
// locked, flushed and renamed to kJournalFileName, then the folder flushed, so that the journal
// under its own name is always whole and durable before the first league file changes. The
// lock (flock) stays until Remove, so that another running program's RecoverFolder leaves
// it alone. Remove deletes the journal (the update's commit point) and keeps no lock.
class DurableJournal {
 public:
  // Throws IoError, leaving no journal and no temporary file; IoError too when the folder
  // already holds a journal (an earlier update not yet put back: it must not be lost).
  DurableJournal(std::string folder, std::span<const std::uint8_t> bytes);
  ~DurableJournal();
  DurableJournal(const DurableJournal&) = delete;
  DurableJournal& operator=(const DurableJournal&) = delete;

  // Removes the journal. Throws IoError when it cannot be removed.
  void Remove();
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  int fd_ = -1;
};

struct FolderRecovery {
  enum class Outcome {
    Clean,        // no journal
    RolledBack,   // an interrupted update was put back
    TornRemoved,  // a journal whose own write never completed was removed
    Refused,      // a journal failed its checks: nothing was written, it stays
    Busy,         // another running program holds the journal: nothing was touched
  };
  Outcome What = Outcome::Clean;
  std::string Message;  // for Refused: the reason, naming the folder
  int TempFilesRemoved = 0;
};

// A folder that holds a journal is written by nothing but the commit that made it and the
// recovery that puts it back: every writer of RecordIO.h calls this before it changes a file
// with no write journal open, and a write journal before it stages the first write to a file
// of its own folder (a journal that appears later is found by the commit, which fails). Until the
// folder is recovered its files may be part-written, and a journal that was refused stays
// there, so the league is never written over. A write the program refuses in a place where it
// found a damaged file (RefuseWritesIn, RecordIO.h) is refused here too. Throws IoError naming
// the file.
void RefuseWriteWhileJournalled(const std::string& path);

// What opening a league folder does first: rolls back an interrupted update from the
// journal in the folder, then removes the temporary files that interrupted whole-file
// replacements left there (RemoveStrayTempFiles). A refused or busy journal leaves everything
// as it is. Throws IoError when putting the files back fails (the journal then stays, so the
// next opening tries again).
FolderRecovery RecoverFolder(const std::string& folder);

// Removes the regular files of a folder whose names are those the program's whole-file
// replacement gives its temporary files (".<name>.tmp<eight hex digits>"); returns how many.
// Nothing else is touched; errors are ignored.
int RemoveStrayTempFiles(const std::string& folder);

}  // namespace tf
