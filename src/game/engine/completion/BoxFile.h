#pragma once
// The box-score file as its writer and readers see it: regions of records of different
// lengths, record n of length L starting at byte (n - 1) * L. The writer builds the whole file
// in memory over the file as it stands and replaces it at once, so a failure never leaves a
// half-written box; the readers read each region where it lies, a region past the end of a
// shorter file reading as zeros.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ExtraStats.h"
#include "game/engine/completion/GameCompletion.h"
#include "model/BoxRecords.h"
#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {

// The box file named by BoxFileName: a bare name of the league folder, never a path that data
// could steer elsewhere. Throws IoError otherwise.
std::string BoxFilePath(const World& w);

class BoxFileWriter {
 public:
  // Starts from the file's bytes: areas the new game does not write keep what was there.
  explicit BoxFileWriter(const std::string& path);
  // A record shorter than its region's record length is written at the start of the record;
  // a record past the end of the file takes its whole length, as in a file of such records.
  template <typename R>
  void Put(std::size_t recordLength, long record, const R& rec, std::size_t within = 0) {
    static_assert(IsRecordImage<R>);
    const std::size_t start = static_cast<std::size_t>(record - 1) * recordLength;
    image_.PutBytes(static_cast<long>(start + within) + 1, &rec, sizeof(R));
    const std::size_t end = start + recordLength;
    if (image_.Bytes().size() < end) {
      const std::uint8_t zero = 0;
      image_.PutBytes(static_cast<long>(end), &zero, 1);
    }
  }
  // Replaces the file with the image (temporary file and rename). Throws IoError.
  void Commit() const { ReplaceFile(path_, image_.Bytes()); }

 private:
  std::string path_;
  RecordImageBuilder image_;
};

class BoxFileReader {
 public:
  explicit BoxFileReader(const std::string& path) : file_(path, 1, RecordFile::Mode::Read) {}
  template <typename R>
  R Get(std::size_t recordLength, long record, std::size_t within = 0) const {
    R rec;
    file_.Read(static_cast<long>(static_cast<std::size_t>(record - 1) * recordLength + within) + 1, rec);
    return rec;
  }

 private:
  RecordFile file_;
};

// Records 1 to 4 (the head) put into the image; clamps the globals as it goes.
void PutBoxHead(World& w, BoxFileWriter& file);

// The printers of the text box score, replaceable so that the file can be written without
// them.
struct BoxPrinters {
  void (*Summary)(World&) = PrintBoxScoreSummary;
  void (*SideBySide)(World&) = PrintSideBySidePlayerStats;
  void (*Expanded)(World&) = PrintExpandedPlayerStats;
  void (*Leaders)(World&) = PrintGameLeaders;
  void (*PlayList)(World&) = PrintPlayList;
};

// SaveBoxScore with the given printers.
void WriteBoxScore(World& w, const BoxPrinters& printers);

// The regions of the file, by record length and first record.
inline constexpr std::size_t kBoxLineLength = 100;
inline constexpr long kTextBoxFirstRecord = 1501;   // line k at record 1500 + k
inline constexpr int kTextBoxLines = 450;
inline constexpr const char* kTextBoxEndMarker = "ENDFINEPRINT";
inline constexpr std::size_t kMiscRecordLength = 1000;
inline constexpr std::size_t kCallLogRecordLength = 1500;
inline constexpr std::size_t kInfoBlockLength = 10000;
inline constexpr long kInfoBlockRecord = 15;
inline constexpr std::size_t kSummaryBlockLength = 25000;
inline constexpr long kSummaryBlockRecord = 9;
inline constexpr int kSummaryBlockEntries = 250;
inline constexpr int kBoxScoringLines = 30;
inline constexpr int kBoxHighlights = 36;
inline constexpr int kBoxInjuryNotes = 30;

// The records of a player's game line (length 100) and split record (length 250): players
// 1..75 and 76..100 of each side lie in separate regions, the visitor's first.
long BoxStatLineRecord(int side, int slot);
long BoxExtraStatRecord(int side, int slot);
// The call logs of a side: its offensive plays, then its defensive calls.
inline long BoxCallLogRecord(int side, int log) { return 50 + (side - 1) * 2 + log; }

// A player's split record of the box against his current-game records: toward the box it is
// built from them (the splits and game counters only for a player who played), toward the
// game they are spread back from it.
enum class Toward { Box, Game };
void ExchangeExtraStat(World& w, int side, int slot, Toward toward);
// The lists of the block that go to and from the game alike: the film record count, the film
// records of summary, scoring, drive and highlight lines, the highlights, the injury reports
// and the starting lineups. Texts come back right-trimmed.
void ExchangeInfoLists(World& w, BoxInfoBlock& b, Toward toward);

}  // namespace tf
