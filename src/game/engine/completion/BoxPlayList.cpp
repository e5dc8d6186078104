// The play list that ends the text box score: one fixed-width line a play, with the play's
// film record number from column 110. The closing "Game" line marks a finished game; readers
// of a stored box score stop there.

#include <string>

#include "game/engine/completion/BoxTextHelpers.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

// A field as stored; bytes never written read as blanks.
template <std::size_t N>
std::string Stored(const Text<N>& field) {
  std::string s = field.Raw();
  for (char& c : s)
    if (c == '\0') c = ' ';
  return s;
}

// The result and call fields are cut in the entry itself, so that the box file stores the
// shortened texts; column 42 stays blank.
void ShortenEntry(PlaySummaryRecord& e) {
  e.EntryText = Left(Stored(e.EntryText), 24);
  e.OffenseCallCaption = Left(Stored(e.OffenseCallCaption), 20);
  e.DefenseCallCaption = Left(Stored(e.DefenseCallCaption), 20);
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
    const std::string line = downDistance + Stored(e.EntrySpot) + Stored(e.EntryClock) + Stored(e.EntryText) +
                             Stored(e.OffenseFormationCode) + " " + Stored(e.OffenseCallCaption) +
                             Stored(e.DefenseFormationCode) + Left(Stored(e.DefenseCallCaption), 20) +
                             LeftAlign(Trim(Stored(e.EntryScore)), 6);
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
