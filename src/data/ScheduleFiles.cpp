/*
 * Opens a league folder's schedule files as fixed-length records, with the layout given as
 * template argument choosing the file name and record length. Code that walks many games holds one
 * ScheduleFile across its loop, while the free functions build one for a single record. Both paths
 * pass the same game number check before a record is read or written.
 */
#include "data/ScheduleFiles.h"

#include <fmt/format.h>

#include "data/Folders.h"
#include "support/Fault.h"

namespace tf {
namespace {

// Also on a missing file, which would read as zeros for any number.
void CheckGameNumber(long game) {
  if (game < 1) Fault(fmt::format("game number {} is below 1", game));
}

}  // namespace

long ScheduleRecordCount(std::uint64_t fileLength, std::size_t recordLength) {
  // Int(L / R + 0.75) = floor((4 L + 3 R) / (4 R)), without rounding error.
  const std::uint64_t r = recordLength;
  // At R = 350, 787 bytes give 4198 / 1400 = 2 games and 788 bytes give 4202 / 1400 = 3; an empty
  // file gives 0.
  return static_cast<long>((4 * fileLength + 3 * r) / (4 * r));
}

template <typename Layout>
ScheduleFile<Layout>::ScheduleFile(const World& w, RecordFile::Mode mode)
    : file_(InLeagueFolder(w, Layout::Name), Layout::RecordLength, mode) {}

template <typename Layout>
long ScheduleFile<Layout>::RecordCount() const {
  return ScheduleRecordCount(file_.LengthBytes(), Layout::RecordLength);
}

template <typename Layout>
void ScheduleFile<Layout>::Read(long game, Record& rec) const {
  CheckGameNumber(game);
  file_.Read(game, rec);
}

template <typename Layout>
void ScheduleFile<Layout>::Write(long game, const Record& rec) {
  CheckGameNumber(game);
  file_.Write(game, rec);
}

// The member bodies live in this source file, so a further layout needs its own line here or its
// users fail to link.
template class ScheduleFile<ScheduleGameLayout>;
template class ScheduleFile<OldScheduleLayout>;
template class ScheduleFile<ScheduleExtraLayout>;

ScheduleGameRecord ReadScheduleGameRecord(const World& w, long game) {
  ScheduleGameRecord rec;
  ScheduleGameFile(w, RecordFile::Mode::Read).Read(game, rec);
  return rec;
}

void WriteScheduleGameRecord(const World& w, long game, const ScheduleGameRecord& rec) {
  ScheduleGameFile(w, RecordFile::Mode::ReadWrite).Write(game, rec);
}

void ReadScheduleExtraRecord(const World& w, long game, ScheduleExtraRecord& rec) {
  ScheduleExtraFile(w, RecordFile::Mode::Read).Read(game, rec);
}

void WriteScheduleExtraRecord(const World& w, long game, const ScheduleExtraRecord& rec) {
  ScheduleExtraFile(w, RecordFile::Mode::ReadWrite).Write(game, rec);
}

// LoadSchedule runs this on a record without the marker, so the zeros read past the file's end
// also become a blank companion.
void InitScheduleExtraRecord(ScheduleExtraRecord& rec) {
  rec.CompanionMarker = kScheduleCompanionMarker;
  rec.StarLine = "";
  rec.StarSide = 0;
  rec.StarSlot = 0;
  rec.ScoringLineCount = 0;
  for (auto& line : rec.ScoringLines) line = "";
  for (auto& line : rec.StatisticsLines) line = "";
}

}  // namespace tf
