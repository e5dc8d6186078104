#pragma once
// The text of a saved box-score file as the box-score viewers read it (the main window's
// games, the Scheduled Games window and the playoff bracket): the lines of its layout, then
// the report work file they are shown from.

#include <cstdint>
#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

// The layout marker the box writer stores in the first byte of the information block.
inline constexpr int kCurrentBoxLayout = 99;

// How a reader of the current format takes the file's layout marker.
enum class BoxLayoutRule {
  Marked,  // 99: the 500 lines from record 1501; any other: the older 100-byte lines from record 35
  UpTo99,  // at most 99: the 500 lines from record 1501; above: no line
};

// The text lines of box file `bytes` (the file `BoxFileName` of the league folder). A format
// marker below 2005 is the older file of 80-byte records: lines 1..405 from record 36, a line
// "ENDBOX" going on at line 126 and "ENDFINEPRINT" at line 346 (unless already past them).
// Otherwise the box header is read (`ReportFilmOpen` 0, `LoadBoxScoreHeader`, and the film
// links of a current layout) and the layout marker of record 15 (10000 bytes) chooses by
// `rule`; the older 100-byte layout reads lines 1..400 from record 35 with the same jumps.
// At least one line comes back.
std::vector<std::string> ReadSavedBoxLines(World& w, const std::vector<std::uint8_t>& bytes, long formatMarker,
                                           BoxLayoutRule rule);

// The report work file TEMPKVX.TXT of the league folder (`WorkFilePath`) written with `lines`
// up to, not including, the first whose first four characters are "GAME" in any case, each
// right-trimmed. An IoError when it cannot be written.
void WriteSavedBoxReport(World& w, const std::vector<std::string>& lines);

}  // namespace tf
