// The play list that ends the text box score: one fixed-width line a play, with the play's
// film record number from column 110. The closing "Game" line marks a finished game; readers
// of a stored box score stop there.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/engine/completion/BoxTextHelpers.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

// A field's bytes as stored (all of them by default), bytes never written read as blanks.
// A text field is its bytes alone (a record image), so its address is that of its bytes.
template <std::size_t N>
void CheckStoredLayout() {
  static_assert(sizeof(Text<N>) == N && std::is_standard_layout_v<Text<N>>);
}

// The first n stored bytes of a field, added to out.
template <std::size_t N>
void AppendStored(std::string& out, const Text<N>& field, std::size_t n = N) {
  CheckStoredLayout<N>();
  const std::size_t start = out.size();
  out.append(reinterpret_cast<const char*>(&field), std::min(n, N));
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\0', ' ');
}

// The first n stored bytes of a field, copied into buffer: a play's line reads its fields
// without a string for each.
template <std::size_t N>
std::string_view StoredIn(const Text<N>& field, char (&buffer)[N], std::size_t n = N) {
  CheckStoredLayout<N>();
  const std::size_t k = std::min(n, N);
  std::memcpy(buffer, &field, k);
  std::replace(buffer, buffer + k, '\0', ' ');
  return std::string_view(buffer, k);
}

// The field cut to its first n stored bytes.
template <std::size_t N>
void CutStored(Text<N>& field, std::size_t n) {
  char buffer[N];
  field = StoredIn(field, buffer, n);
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
  constexpr std::size_t kScoreWidth = 6;
  std::string line;
  for (int k = 1; k <= g.SummaryLineCount; ++k) {
    PlaySummaryRecord& e = g.PlaySummaryLines[k];
    char clock[decltype(e.EntryClock)::Size];
    if (Val(StoredIn(e.EntryClock, clock)) < 0) return;
    char downDistanceBytes[decltype(e.EntryDownDistance)::Size];
    const std::string_view downDistance = StoredIn(e.EntryDownDistance, downDistanceBytes);
    if (TrimView(downDistance) == "Qtr") continue;
    ShortenEntry(e);
    line.clear();
    line += downDistance;
    AppendStored(line, e.EntrySpot);
    AppendStored(line, e.EntryClock);
    AppendStored(line, e.EntryText);
    AppendStored(line, e.OffenseFormationCode);
    line += ' ';
    AppendStored(line, e.OffenseCallCaption);
    AppendStored(line, e.DefenseFormationCode);
    AppendStored(line, e.DefenseCallCaption, 20);
    // The score left-aligned in its six columns.
    char scoreBytes[decltype(e.EntryScore)::Size];
    const std::string_view score = TrimView(StoredIn(e.EntryScore, scoreBytes)).substr(0, kScoreWidth);
    line += score;
    line.append(kScoreWidth - score.size(), ' ');
    std::string number = TrimStr(g.SummaryPlayNumbers[k]);
    if (TrimView(downDistance).empty()) number.append(60, ' ');
    r.Print({line, Tab{110}, number});
  }
  if (g.GameOverFlag == "Y") r.Print({"Game"});
}

}  // namespace

void PrintPlayList(World& w) {
  RunBoxPrinter([&] { PrintEntries(w); });
}

}  // namespace tf
