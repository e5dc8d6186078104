/*
 * Moves the narration's current line number and guards the arrays indexed by it. A count of 0 or
 * of the sink line is a legal state: the functions that take a line test it with Stored first, so
 * such a count touches no entry. Text, team, sound and crowd entries share one index. Advancing
 * does not empty the line it reaches, so old text stays until ClearNarrationLines or a write
 * replaces it.
 */
#include "game/narration/LineBuffer.h"

#include <algorithm>
#include <cstddef>

#include "game/narration/Narration.h"
#include "support/Numbers.h"

namespace tf {

namespace {

bool Stored(int line) { return line >= 1 && line <= kNarrationLines; }

}  // namespace

void ClearNarrationLines(World& w) {
  NarrationState& n = w.narration;
  for (std::string& line : n.PlayTextLines) line.clear();
  n.PlayTextLineTeam.Clear();
  n.PbpSoundCode.Clear();
  n.PbpCrowdCode.Clear();
  n.PbpCrowdLevel.Clear();
  n.PbpLineCount = 0;
}

std::string& LineWithinBuffer(World& w) {
  NarrationState& n = w.narration;
  // The clamped value is stored back, so later calls work on the line returned here: a count of 0
  // becomes 1, the sink line becomes kNarrationLines.
  n.PbpLineCount = std::clamp(n.PbpLineCount, 1, kNarrationLines);
  return n.PlayTextLines[n.PbpLineCount];
}

void AdvanceLine(World& w) {
  int& count = w.narration.PbpLineCount;
  // Advances made at the sink line are not counted, so one step back from there returns to the
  // last stored line however many were made.
  count = std::clamp(count + 1, 0, kNarrationSinkLine);
}

void StepBackLine(World& w) {
  int& count = w.narration.PbpLineCount;
  count = std::clamp(count - 1, 0, kNarrationSinkLine);
}

std::string LineText(const World& w, int line) { return std::string(LineView(w, line)); }

std::string_view LineView(const World& w, int line) {
  return Stored(line) ? std::string_view(w.narration.PlayTextLines[line]) : std::string_view();
}

std::string CurrentLine(const World& w) { return LineText(w, w.narration.PbpLineCount); }

std::string_view CurrentLineView(const World& w) { return LineView(w, w.narration.PbpLineCount); }

std::string* TrimmedCurrentLine(World& w) {
  std::string* line = StoredLine(w, w.narration.PbpLineCount);
  if (line == nullptr) return nullptr;
  const std::string_view kept = TrimView(*line);
  // The offset is taken before erasing because the view points into this string. The tail goes
  // first so that start stays right: "  run " has start 2 and size 3, is cut to 5 characters, then
  // loses its first 2.
  const auto start = static_cast<std::size_t>(kept.data() - line->data());
  line->erase(start + kept.size());
  line->erase(0, start);
  return line;
}

void SetLineTeam(World& w, int line, int code) {
  if (Stored(line)) w.narration.PlayTextLineTeam[line] = code;
}

void SetLineSound(World& w, int line, int code) {
  if (Stored(line)) w.narration.PbpSoundCode[line] = code;
}

void SetLineCrowd(World& w, int line, int code, double level) {
  if (!Stored(line)) return;
  w.narration.PbpCrowdCode[line] = code;
  w.narration.PbpCrowdLevel[line] = level;
}

void SetLineCrowdCode(World& w, int line, int code) {
  if (Stored(line)) w.narration.PbpCrowdCode[line] = code;
}

int LineSound(const World& w, int line) { return Stored(line) ? w.narration.PbpSoundCode[line] : 0; }
int LineCrowd(const World& w, int line) { return Stored(line) ? w.narration.PbpCrowdCode[line] : 0; }
double LineLevel(const World& w, int line) { return Stored(line) ? w.narration.PbpCrowdLevel[line] : 0; }

void SetLineTeamFrom(World& w, int first, int last, int code) {
  for (int line = std::max(first, 1); line <= std::min(last, kNarrationLines); ++line)
    w.narration.PlayTextLineTeam[line] = code;
}

}  // namespace tf
