// The play list that ends the text box score: one fixed-width line a play, with the play's
// film record number from column 110. The closing "Game" line marks a finished game; readers
// of a stored box score stop there.

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

#include "game/engine/completion/BoxTextHelpers.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

// The first n bytes of a field as stored (all of it by default), added to out; bytes never
// written read as blanks.
template <std::size_t N>
void AppendStored(std::string& out, const Text<N>& field, std::size_t n = N) {
  // A text field is its bytes alone (a record image), so its address is that of its bytes.
  static_assert(sizeof(Text<N>) == N && std::is_standard_layout_v<Text<N>>);
  const std::size_t start = out.size();
  out.append(reinterpret_cast<const char*>(&field), std::min(n, N));
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\0', ' ');
}

template <std::size_t N>
std::string Stored(const Text<N>& field) {
  std::string s;
  AppendStored(s, field);
  return s;
}

// The field cut to its first n stored bytes.
template <std::size_t N>
void CutStored(Text<N>& field, std::size_t n) {
  std::string s;
  AppendStored(s, field, n);
  field = s;
}

// The result and call fields are cut in the entry itself, so that the box file stores the
// shortened texts; column 42 stays blank.
void ShortenEntry(PlaySummaryRecord& e) {
  CutStored(e.EntryText, 24);
  CutStored(e.OffenseCallCaption, 20);
  CutStored(e.DefenseCallCaption, 20);
}

void PrintEntries(World& w) {
  GameState& g = w.game;
  ReportWriter& r = w.completion.BoxReport;
  for (int k = 1; k <= g.SummaryLineCount; ++k) {
    PlaySummaryRecord& e = g.PlaySummaryLines[k];
    if (Val(Stored(e.EntryClock)) < 0) return;
    const std::string downDistance = Stored(e.EntryDownDistance);
    if (Trim(downDistance) == "Qtr") continue;
    ShortenEntry(e);
    std::string line;
    line.reserve(110);
    line += downDistance;
    AppendStored(line, e.EntrySpot);
    AppendStored(line, e.EntryClock);
    AppendStored(line, e.EntryText);
    AppendStored(line, e.OffenseFormationCode);
    line += ' ';
    AppendStored(line, e.OffenseCallCaption);
    AppendStored(line, e.DefenseFormationCode);
    AppendStored(line, e.DefenseCallCaption, 20);
    line += LeftAlign(Trim(Stored(e.EntryScore)), 6);
    const std::string tail = Trim(downDistance).empty() ? Space(60) : "";
    r.Print({line, Tab{110}, TrimStr(g.SummaryPlayNumbers[k]) + tail});
  }
  if (g.GameOverFlag == "Y") r.Print({"Game"});
}

}  // namespace

void PrintPlayList(World& w) {
  RunBoxPrinter([&] { PrintEntries(w); });
}

}  // namespace tf
