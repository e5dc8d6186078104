#pragma once
// The schedule files of the league folder, record by record: SKED holds one
// ScheduleGameRecord of 350 bytes per game and SKED2 the game's ScheduleExtraRecord of 10000
// bytes; a game's record number is its game number in both files. SKED may still be in its
// older layout of 15-byte OldScheduleRecords, which is read for its conversion.
//
// A record past the end of a file, or of a missing file, reads as zeros, and reading never
// creates a file. Records are read and written as their whole image (the image of each
// layout is its full record length), so bytes nobody names are carried through. Errors of
// the file system are thrown as IoError; a game number below 1 is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {

inline constexpr std::string_view kScheduleFileName = "SKED";
inline constexpr std::string_view kScheduleExtraFileName = "SKED2";
inline constexpr int kScheduleCompanionMarker = 99;  // ScheduleExtraRecord::CompanionMarker

// The number of games a schedule file of the given length holds: Int(length / recordLength
// + 0.75), computed exactly, so a trailing part of at least a quarter record counts as a game.
long ScheduleRecordCount(std::uint64_t fileLength, std::size_t recordLength);

// The three layouts: the file each lives in and its record length.
struct ScheduleGameLayout {
  using Record = ScheduleGameRecord;
  static constexpr std::string_view Name = kScheduleFileName;
  static constexpr std::size_t RecordLength = 350;
};
struct OldScheduleLayout {
  using Record = OldScheduleRecord;
  static constexpr std::string_view Name = kScheduleFileName;
  static constexpr std::size_t RecordLength = 15;
};
struct ScheduleExtraLayout {
  using Record = ScheduleExtraRecord;
  static constexpr std::string_view Name = kScheduleExtraFileName;
  static constexpr std::size_t RecordLength = 10000;
};

// One schedule file of the league folder, opened once for the reads or writes of many games.
// Read mode never creates the file.
template <typename Layout>
class ScheduleFile {
 public:
  using Record = typename Layout::Record;
  static_assert(sizeof(Record) == Layout::RecordLength);

  ScheduleFile(const World& w, RecordFile::Mode mode);

  // The games the file holds by its length (ScheduleRecordCount).
  long RecordCount() const;
  void Read(long game, Record& rec) const;
  void Write(long game, const Record& rec);

 private:
  RecordFile file_;
};
using ScheduleGameFile = ScheduleFile<ScheduleGameLayout>;
using OldScheduleFile = ScheduleFile<OldScheduleLayout>;
using ScheduleExtraFile = ScheduleFile<ScheduleExtraLayout>;

// One game's record, opening the file for that record alone.
ScheduleGameRecord ReadScheduleGameRecord(const World& w, long game);
void WriteScheduleGameRecord(const World& w, long game, const ScheduleGameRecord& rec);
void ReadScheduleExtraRecord(const World& w, long game, ScheduleExtraRecord& rec);
void WriteScheduleExtraRecord(const World& w, long game, const ScheduleExtraRecord& rec);

// A companion record as it stands before its game is played: marker 99, the star line, the
// 50 scoring-summary lines and the 20 statistics lines blank, the three counters 0. The bytes
// beyond the used part are left as they are.
void InitScheduleExtraRecord(ScheduleExtraRecord& rec);

}  // namespace tf
