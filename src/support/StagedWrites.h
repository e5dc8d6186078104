#pragma once
// The writes an open WriteJournal holds in memory (support/ only): the file writers of
// RecordIO.cpp stage into it and every reader there reads through it, so that the program sees
// its own writes while nothing on disk changes until the journal commits.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tf::staged {

// A number no staged state had before: every staged file's state gets one when it is staged and
// at each write, so a reader that keeps what it read can tell the state it read from any later one
// (an inner journal's rollback puts back a state with its own number).
std::uint64_t NextVersion();

// One file's new state: either whole new contents, or new bytes laid over the file on disk.
class File {
 public:
  File(std::string path, bool existed, std::uint64_t diskLength)
      : path_(std::move(path)), existed_(existed), diskLength_(diskLength), length_(existed ? diskLength : 0) {}

  const std::string& Path() const { return path_; }
  bool Existed() const { return existed_; }         // a file stood there when first staged
  std::uint64_t DiskLength() const { return diskLength_; }
  std::uint64_t Length() const { return length_; }  // the length it has now
  bool Whole() const { return whole_; }
  const std::vector<std::uint8_t>& Contents() const { return contents_; }
  const std::map<std::uint64_t, std::vector<std::uint8_t>>& Pieces() const { return pieces_; }
  std::uint64_t Version() const { return version_; }

  void Write(std::uint64_t offset, const void* src, std::size_t n);
  void Replace(std::span<const std::uint8_t> bytes);
  void Replace(std::vector<std::uint8_t>&& bytes);  // takes the bytes over, without a copy
  // n bytes from offset as the file now reads (zeros past its end); diskFd reads the file on
  // disk when it is open, else the path is opened. Throws IoError.
  void Read(std::uint64_t offset, void* dest, std::size_t n, int diskFd) const;
  std::vector<std::uint8_t> ReadWhole(int diskFd) const;

  // For an inner journal, which may drop what is written to the file from now on: Mark starts
  // noting how to undo each change (what a write covers and joins, what a replacement throws
  // away) and gives the point to go back to; RollBackTo undoes every change made since, last
  // first, so the file is again as it was there, its pieces and version included; StopNoting
  // forgets the notes once no open journal can go back. Noting costs what each write changes,
  // never a copy of what the file holds (a group of games keeps a week of them staged).
  std::size_t Mark();
  void RollBackTo(std::size_t mark);
  void StopNoting();
  std::size_t UndoNotes() const { return undo_.size(); }

 private:
  using PieceMap = std::map<std::uint64_t, std::vector<std::uint8_t>>;
  // How to undo one change. A piece the change took in or replaced moves here whole (its map
  // node), so noting it copies nothing; a piece grown in place keeps its old size and the
  // bytes the write covered.
  struct Undo {
    enum class Kind : std::uint8_t { Added, Grown, Joined, WholeWritten, Replaced };
    Kind What = Kind::Added;
    std::uint64_t Length = 0, Version = 0;  // the file's length and version before
    std::uint64_t Key = 0;                  // the piece added, grown or joined
    std::uint64_t OldSize = 0;              // the grown piece's, or the whole contents' size before
    std::uint64_t At = 0;                   // where Bytes lay
    bool Whole = false;                     // Replaced: whether the file was whole before
    std::vector<std::uint8_t> Bytes;        // the bytes written over; Replaced: the old contents
    PieceMap Pieces;                        // the pieces taken in; Replaced: the old pieces
  };
  Undo* Note(Undo::Kind what);

  std::string path_;
  bool existed_;
  std::uint64_t diskLength_;
  std::uint64_t length_;
  bool whole_ = false;
  std::vector<std::uint8_t> contents_;  // when whole
  PieceMap pieces_;                     // otherwise: apart, neither touching
  std::uint64_t version_ = NextVersion();
  bool noting_ = false;
  std::vector<Undo> undo_;
};

// Whether a journal is open on this thread.
bool Open();
// The file staged at path, or nullptr (also when no journal is open).
File* Find(const std::string& path);
// The file staged at path, staged now when it is not yet. A file already there must be one
// the writer may write: a regular file of its own (IoError as the in-place writers give it),
// except that a whole replacement of a file outside the journal's folder, put in place by a
// rename, may stand where a link is. A missing file needs an existing folder. Faults when no
// journal is open.
File& Stage(const std::string& path, bool wholeReplacement);

}  // namespace tf::staged
