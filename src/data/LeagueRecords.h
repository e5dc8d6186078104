#pragma once
// The record book: best single-game and single-season marks, five places each, in the file
// RECORDS of RecordsFolder (the league folder, or the all-time folder shared by every league).

#include <string>

#include "model/World.h"

namespace tf {

inline constexpr const char* kRecordsFileName = "RECORDS";
constexpr std::size_t kRecordsRecordLength = 30;
constexpr long kRecordsFileRecords = 2000;

// The file record of place 1..5 of category 1..400: the player categories fill records
// 1..1000 place by place, the team categories records 1001..2000.
long RecordNumberOf(long place, long category);

// The folder of the all-time records: the data tree's football folder on the program
// folder's drive.
std::string AllTimeRecordsFolder(const World& w);

// Names the categories and reads RECORDS of RecordsFolder into RecordsTable. A missing file
// reads as empty records. Throws IoError when the file cannot be read.
void LoadRecords(World& w);
// Writes RecordsTable to RECORDS of RecordsFolder; nothing when RecordsFolder is 3 characters
// or shorter. Throws IoError; the old file then stays as it was.
void SaveRecords(World& w);

}  // namespace tf
