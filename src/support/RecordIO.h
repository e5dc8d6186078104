#pragma once
// Random-access files of fixed-length records, numbered from 1, and whole-file rewrites.
//
// Reading never creates a file: a missing file, or a record past the end of the file, reads
// as zero bytes. Writing creates the file. A record image shorter than the file's record
// length is written at the start of its record; when the record lies past the end of the
// file, the rest of it is filled with zeros so that the file's length stays a whole number
// of records, and otherwise the bytes already there are kept (or zeroed, where the format
// says the unused part is written as zero).
//
// No writer changes a file whose folder holds the rollback journal of an unfinished update
// (support/RollbackJournal.h): it throws IoError, since the folder may be part-written until
// the league opening puts it back.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Fault.h"
#include "support/Fields.h"

namespace tf {

namespace staged {
class File;
File* Find(const std::string& path);
File& Stage(const std::string& path, bool wholeReplacement);
}  // namespace staged

enum class TailPolicy { Keep, Zero };

class RecordFile {
 public:
  enum class Mode { Read, ReadWrite };

  // Read mode on a missing file succeeds and reads zeros. ReadWrite creates the file; it
  // never writes through a link (symbolic or hard: a file with more than one name), nor into
  // anything but a regular file. Throws IoError naming the file when it exists but cannot be
  // opened, is a link or is not a regular file, or cannot be created.
  RecordFile(const std::string& path, std::size_t recordLength, Mode mode);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Whether the file is there (under an open write journal: as its staged writes leave it).
  bool Exists() const;
  std::uint64_t LengthBytes() const;
  std::size_t RecordLength() const { return recordLength_; }
  const std::string& Path() const { return path_; }

  // Copies the first n bytes of record recordNumber (1-based) into dest; n may be below
  // or above the record length (bytes past the record length come from the next record,
  // as a record image larger than the file's record length does).
  void ReadBytes(long recordNumber, void* dest, std::size_t n) const;
  void WriteBytes(long recordNumber, const void* src, std::size_t n, TailPolicy tail = TailPolicy::Keep);

  template <typename R>
  void Read(long recordNumber, R& rec) const {
    static_assert(IsRecordImage<R>);
    ReadBytes(recordNumber, &rec, sizeof(R));
  }
  template <typename R>
  R Read(long recordNumber) const {
    R rec;
    Read(recordNumber, rec);
    return rec;
  }
  template <typename R>
  void Write(long recordNumber, const R& rec, TailPolicy tail = TailPolicy::Keep) {
    static_assert(IsRecordImage<R>);
    WriteBytes(recordNumber, &rec, sizeof(R), tail);
  }

  // A run of consecutive records from firstRecord in one read or write: recs[i] is record
  // firstRecord + i, each read or written as Read and Write do it one at a time (records past
  // the end read as zeros; an image shorter than the record keeps or zeroes the rest).
  template <typename R>
  void ReadRun(long firstRecord, std::span<R> recs) const {
    static_assert(IsRecordImage<R>);
    ReadRunBytes(firstRecord, static_cast<long>(recs.size()), recs.data(), sizeof(R));
  }
  template <typename R>
  void WriteRun(long firstRecord, std::span<const R> recs, TailPolicy tail = TailPolicy::Keep) {
    static_assert(IsRecordImage<R>);
    WriteRunBytes(firstRecord, static_cast<long>(recs.size()), recs.data(), sizeof(R), tail);
  }

  // The same by bytes: count images of imageSize bytes, laid end to end in memory.
  void ReadRunBytes(long firstRecord, long count, void* dest, std::size_t imageSize) const;
  void WriteRunBytes(long firstRecord, long count, const void* src, std::size_t imageSize,
                     TailPolicy tail = TailPolicy::Keep);

 private:
  // Writes bytes at offset, or stages them in the open write journal.
  void WriteAt(std::uint64_t offset, const void* src, std::size_t n);
  std::string path_;
  std::size_t recordLength_;
  int fd_ = -1;  // for writing in place, or (staged, or read mode) for reading
  bool writable_ = false;
  bool staged_ = false;  // opened for writing under a write journal
};

// Creates an empty file when none exists, as opening it for appending does; an existing
// file is left as it is. Never through a link, never anything but a regular file: false
// then, and when the file cannot be made.
bool CreateFileIfMissing(const std::string& path);

// What identifies a file's contents as this process reads them, for a reader that keeps what
// it read and reads again only what changed: the version of the file's staged state while an
// open write journal holds writes to it, else the file's identity, length and times on disk
// (none when it is missing). A stamp taken within a tick of the file's last change on disk is
// not settled: a later stamp equal to it says nothing, and the file must be read again.
struct FileStamp {
  std::uint64_t StagedVersion = 0;  // 0: nothing staged
  bool Exists = false;
  std::uint64_t Device = 0, Inode = 0, Length = 0;
  std::int64_t Modified = 0, Changed = 0;  // nanoseconds
  bool Settled = false;

  // Whether a file stamped `later` holds what it held when this stamp was taken.
  bool StillHolds(const FileStamp& later) const { return Settled && SameAs(later); }
  // Whether the two stamps are alike, settled or not.
  bool SameAs(const FileStamp& other) const {
    return StagedVersion == other.StagedVersion && Exists == other.Exists && Device == other.Device &&
           Inode == other.Inode && Length == other.Length && Modified == other.Modified && Changed == other.Changed;
  }
};
FileStamp StampOf(const std::string& path);
// The stamp of the file on disk, whatever an open journal stages over it.
FileStamp StampOnDisk(const std::string& path);
// The stamp of a file the program has just written itself (or compared whole), counted as
// settled: what the program wrote is what it knows the file holds, so the stamp is not made
// again a tick later. A write from outside in the same clock tick after the program's own is
// the one change such a stamp misses (fileops::StampSettled, the rule the folder listings of
// Paths.h share).
FileStamp StampOfOwnWrite(const std::string& path);

// Length of a file in bytes; 0 when it does not exist.
std::uint64_t FileLengthOrZero(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Reads a whole file; a missing file gives an empty vector. Throws IoError on read errors.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Adds the bytes at the end of the file, creating it when missing, as a file opened for
// appending does; never through a link. Used for running logs that only ever grow, where
// copying the whole file for each line would cost the file's length every time. Not flushed,
// as a record written in place is not. Throws IoError.
void AppendToFile(const std::string& path, std::string_view bytes);

// Whether path names a regular file of its own (never reached through a link) that holds
// exactly `length` bytes, and those are the bytes `piece` gives: piece(offset, n, scratch)
// returns the n bytes from offset, either pointing into bytes already in memory or after
// writing them into scratch (room for n bytes). The file is compared a piece at a time, so an
// image need not be built whole to learn that the file already holds it. A read error counts
// as a difference. This is the test ReplaceFile makes before it writes.
using PieceSource = std::function<const std::uint8_t*(std::uint64_t offset, std::size_t n, std::uint8_t* scratch)>;
bool FileHoldsExactly(const std::string& path, std::uint64_t length, const PieceSource& piece);
// Whether the file (as staged, when it is) holds these bytes at offset; a file too short, a
// link or anything but a regular file does not.
bool FileHoldsAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> bytes);

// Replaces the file with the given bytes through a temporary file in the same folder that
// is renamed over the old one, so a failure leaves the old file as it was. Throws IoError.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);
void ReplaceFile(const std::string& path, std::string_view text);
// The same with bytes the caller hands over: an open write journal keeps them without a copy.
void ReplaceFile(const std::string& path, std::vector<std::uint8_t>&& bytes);

// The image of a random-access file held in memory, its records numbered from 1 as on disk: a
// record past the end reads as zeros; putting one past the end extends the image with zeros;
// putting an image shorter than the record keeps the rest of the record, or zeroes it with
// TailPolicy::Zero.
class RecordImageBuilder {
 public:
  explicit RecordImageBuilder(std::size_t recordLength, long recordCount = 0);
  // An image of the given bytes, as a file holding them.
  RecordImageBuilder(std::size_t recordLength, std::vector<std::uint8_t> bytes);

  void PutBytes(long recordNumber, const void* src, std::size_t n, TailPolicy tail = TailPolicy::Keep);
  // Room for this many records, so that putting them one after another grows the image in
  // place; the image itself does not change.
  void Reserve(long recordCount);
  void GetBytes(long recordNumber, void* dest, std::size_t n) const;
  template <typename R>
  void Put(long recordNumber, const R& rec, TailPolicy tail = TailPolicy::Keep) {
    static_assert(IsRecordImage<R>);
    PutBytes(recordNumber, &rec, sizeof(R), tail);
  }
  template <typename R>
  void Get(long recordNumber, R& rec) const {
    static_assert(IsRecordImage<R>);
    GetBytes(recordNumber, &rec, sizeof(R));
  }
  std::size_t RecordLength() const { return recordLength_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // Hands the bytes over; the image is empty afterwards.
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  std::size_t Offset(long recordNumber) const;
  std::size_t recordLength_;
  std::vector<std::uint8_t> bytes_;
};

// Rewrites records of a random-access file as one whole-file replacement: the image starts
// from the file as it stands (a missing file starts empty), the records put are laid over it,
// and Commit replaces the file through a temporary file renamed over the old one. Bytes no
// record covers (records not put, the rest of a record put with TailPolicy::Keep) keep their
// old values, as they do when records are written into the file in place; new space is zero.
class RecordRewrite {
 public:
  // Reads the current file. Throws IoError.
  RecordRewrite(std::string path, std::size_t recordLength);

  template <typename R>
  void Put(long recordNumber, const R& rec, TailPolicy tail = TailPolicy::Keep) {
    image_.Put(recordNumber, rec, tail);
  }

  // Replaces the file with the image, which it hands over: a rewrite commits once (a second
  // Commit is a fault). Throws IoError; the old file then stays as it was.
  void Commit();

 private:
  std::string path_;
  RecordImageBuilder image_;
  bool committed_ = false;
};

// Holds a sequence of writes to many files that must count as one (the end of a game), so
// that a failure or a crash at any point leaves them all made or none. While a journal is
// open on this thread, every writer here stages its write in memory instead of changing the
// file, and every reader here reads the files as the staged writes leave them; nothing on
// disk changes. Commit writes them all through the rollback journal on disk in the journal's
// folder (support/RollbackJournal.h): the journal of old bytes made durable first, then the
// files, made durable once, then the journal removed. Closing without Commit drops every
// staged write, so the files stay as they were.
//
// Files of the folder are written in place at the commit, so under an open journal every
// writer refuses a link there, a whole-file replacement included. Files elsewhere (the
// all-time record book) are replaced whole, each through its temporary file, after the
// commit point. Journals nest: an inner journal's writes stay staged in the outer one when it
// commits, and are dropped alone when it does not (it notes how to undo each change it makes
// to a file staged before it opened, so opening one costs nothing however much the outer one
// holds, and a write costs what it changes).
// A write into the journal's folder while that folder holds a rollback journal is refused as
// it is staged, as it is with no journal open.
class WriteJournal {
 public:
  // folder: where the journal on disk goes (the league folder); ignored for a journal
  // opened inside another.
  explicit WriteJournal(std::string folder);
  ~WriteJournal();
  WriteJournal(const WriteJournal&) = delete;
  WriteJournal& operator=(const WriteJournal&) = delete;

  // Writes every staged file and closes the journal. Throws IoError when the update cannot
  // be made; the files are then as they were before it (or, where even putting them back
  // failed, the journal stays on disk and opening the folder puts them back).
  void Commit();
  // Drops every write staged since this journal opened.
  void Rollback();
  // The files staged so far, in the order they were first written.
  std::vector<std::string> NotedFiles() const;
  // Whether writes on this thread stage in this journal now (no journal is open inside it).
  bool Active() const;

 private:
  struct Staging;
  friend staged::File* staged::Find(const std::string& path);
  friend staged::File& staged::Stage(const std::string& path, bool wholeReplacement);
  WriteJournal& Root();
  staged::File* Find(const std::string& key);
  staged::File& Stage(const std::string& key, bool wholeReplacement);
  // Whether a journal this one stands inside has marked the staged file at index.
  bool OuterMarked(std::size_t index) const;

  WriteJournal* outer_ = nullptr;
  std::unique_ptr<Staging> staging_;  // the outermost journal's staged files
  std::unique_ptr<Staging> saved_;    // an inner journal's: what it found of the files it changes
  bool open_ = true;
};

// The flushes to disk (fsync, syncfs) this process has made, and the time they waited, for
// the benchmarks.
std::uint64_t FlushCount();
double FlushSeconds();

// Tests of crash safety run a hook at every point of a multi-file update where a crash
// leaves the disk in a new state (after each file written, each flush, the journal's
// removal), and where the update begins and ends; nothing runs there otherwise.
using CrashPointHook = void (*)(const char* what);
void SetCrashPointHook(CrashPointHook hook);
// Makes everything written on the file system that holds the folder durable (a folder built
// file by file, before and after it is renamed into place). Throws IoError.
void MakeDurable(const std::string& folder);

// A crash point of an update made outside the write journal: a folder built file by file
// under a hidden name and renamed into place (a league copied or installed).
void MarkCrashPoint(const char* what);

// Tests of failure handling run a hook before every call that changes the disk (a write, the
// creation of a file, its shortening, renaming or removal, a flush): the error number it
// returns makes that call fail with it, as a full disk does; 0 lets the call go on. Nothing
// runs there otherwise.
using WriteFaultHook = int (*)(const char* call);
void SetWriteFaultHook(WriteFaultHook hook);

// A place where the program found a damaged league file (missing, or shorter than what the
// league's own counts say it holds): nothing changes a file there until the refusal is lifted,
// so a league read in part is never written over. `where` is a folder (the league's, with its
// trailing separator) or one file. Every writer here, and a write journal staging a write
// there, throws IoError "cannot write "<path>": <reason>". A refusal is known by the damaged
// file it names: lifting it by that name lifts it wherever it was set.
void RefuseWritesIn(const std::string& where, const std::string& damagedFile, const std::string& reason);
void LiftWriteRefusal(const std::string& damagedFile);
// Lifts every refusal set on the folder or on a file in it.
void LiftWriteRefusalsIn(const std::string& folder);
// Why a write to path is refused, and the damaged file that refuses it; empty when it is not.
std::string WriteRefusal(const std::string& path);
std::string RefusingFile(const std::string& path);

// Rewrites one record of a random-access file through a temporary file: the other records
// are kept. Throws IoError; on failure the old file is unchanged.
template <typename R>
void RewriteRecord(const std::string& path, std::size_t recordLength, long recordNumber, const R& rec,
                   TailPolicy tail) {
  RecordRewrite file(path, recordLength);
  file.Put(recordNumber, rec, tail);
  file.Commit();
}

}  // namespace tf
