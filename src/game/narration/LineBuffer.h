#pragma once
// The narration line buffer of the current play, kept within its bounds.
//
// A play's lines are numbered from 1; PbpLineCount is the current line. The buffer holds
// kNarrationLines lines. Counting may run one line past the last (a sink line that is never
// stored, so a describer that keeps appending loses its extra lines instead of writing over
// the last real one), and never below 0. Writes to a line outside the buffer, and marks put
// on lines after the current one that fall outside it, are dropped; reads of such a line give
// an empty text. Every writer of narration lines goes through these helpers.

#include <string>
#include <string_view>

#include "model/World.h"
#include "support/TextAppend.h"

namespace tf {

// The line number one past the buffer's last line: the most PbpLineCount reaches.
inline constexpr int kNarrationSinkLine = kNarrationLines + 1;

// Empties the lines and their colour, sound and crowd entries; the count becomes 0.
void ClearNarrationLines(World& w);

// The line's own string, which keeps its memory from play to play; nullptr outside the buffer.
inline std::string* StoredLine(World& w, int line) {
  return line >= 1 && line <= kNarrationLines ? &w.narration.PlayTextLines[line] : nullptr;
}

// The current line with the count first brought within the buffer, which the kick narration
// writes, is LineWithinBuffer: declared in Narration.h, since the engine's kick files have line
// helpers of their own under these names.

// Adds 1 to the count and leaves the new line as it stands, for a later write.
void AdvanceLine(World& w);
// Subtracts 1 from the count (not below 0).
void StepBackLine(World& w);

// The writers take the line's text as pieces (support/TextAppend.h: texts, characters, whole
// numbers), written one after another into the line's own string, so a line made of names and
// words needs no temporary text. No piece may be a view of the line being written.

// Overwrites the current line.
template <TextPiece... Pieces>
void WriteLine(World& w, const Pieces&... pieces) {
  if (std::string* line = StoredLine(w, w.narration.PbpLineCount)) AssignPieces(*line, pieces...);
}
// Adds 1 to the count and writes the text there (dropped past the buffer's end).
template <TextPiece... Pieces>
void AppendLine(World& w, const Pieces&... pieces) {
  AdvanceLine(w);
  WriteLine(w, pieces...);
}
// Overwrites an earlier line (dropped outside the buffer).
template <TextPiece... Pieces>
void WriteLineAt(World& w, int line, const Pieces&... pieces) {
  if (std::string* text = StoredLine(w, line)) AssignPieces(*text, pieces...);
}
// The current line followed by the text.
template <TextPiece... Pieces>
void ExtendLine(World& w, const Pieces&... pieces) {
  if (std::string* line = StoredLine(w, w.narration.PbpLineCount)) AppendPieces(*line, pieces...);
}

std::string LineText(const World& w, int line);
// The same text as a view into the buffer, for readers that copy it on or only compare it; it
// holds until the line is next written.
std::string_view LineView(const World& w, int line);
std::string CurrentLine(const World& w);
// The current line as a view into the buffer (LineView of the count).
std::string_view CurrentLineView(const World& w);
// The current line's own string trimmed of its blanks at both ends; nullptr outside the buffer.
std::string* TrimmedCurrentLine(World& w);

// The current line trimmed of its blanks at both ends in place, then followed by the text: the
// line Trim(CurrentLine(w)) joined with the pieces, without a copy of it (dropped outside the
// buffer, as WriteLine drops it).
template <TextPiece... Pieces>
void TrimAndExtendLine(World& w, const Pieces&... pieces) {
  if (std::string* line = TrimmedCurrentLine(w)) AppendPieces(*line, pieces...);
}

// Colour, sound and crowd entries of one line; dropped outside the buffer.
void SetLineTeam(World& w, int line, int code);
void SetLineSound(World& w, int line, int code);
void SetLineCrowd(World& w, int line, int code, double level);
void SetLineCrowdCode(World& w, int line, int code);
int LineSound(const World& w, int line);
int LineCrowd(const World& w, int line);
double LineLevel(const World& w, int line);

// Colour code `code` on every line from `first` to `last` (kept within the buffer).
void SetLineTeamFrom(World& w, int first, int last, int code);

}  // namespace tf
