#pragma once
// What the schedule's companion file (SKED2) holds as far as the program knows it, kept so that
// the schedule's save before every game does not read the whole file back to see whether it
// changed (data/Schedule.cpp). Record k of the file holds the companion whose mark
// (MarkedLazyArr) was Marks[k], as it stood then, while the file's stamp still holds Stamp.
// Anything else (another stamp, another mark at k) is compared on the file.

#include <cstdint>
#include <string>
#include <vector>

#include "support/RecordIO.h"

namespace tf {

struct ScheduleCompanionsOnDisk {
  bool Known = false;
  std::string Path;
  FileStamp Stamp;
  // While Stamp is a staged state laid over the file on disk by the game's end: the stamp of
  // the file on disk under it, so that the journal's commit can carry what is known to the
  // file it writes. Not set for a whole replacement, or a staged state of unknown base.
  bool HasDiskBase = false;
  FileStamp DiskBase;
  std::vector<std::uint64_t> Marks;

  void Forget() {
    Known = false;
    HasDiskBase = false;
    Marks.clear();
  }
};

}  // namespace tf
