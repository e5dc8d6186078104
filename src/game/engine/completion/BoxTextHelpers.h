#pragma once
// Small pieces the printers of the text box score share.

#include <string>

#include "game/engine/completion/GameEndSteps.h"
#include "model/World.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {

// The side's three-letter abbreviation, trimmed.
inline std::string BoxAbbreviation(const World& w, int side) {
  return Trim(w.sides[side].SideTeamHeader.Abbreviation.Get());
}

// The game's date: the one its end took (or its box file gave back), so that a box printed
// again later carries the day the game was played; today's date while a game is in play.
inline std::string BoxDateText(const World& w) {
  return w.completion.BoxGameDate.empty() ? GameDateText(w) : w.completion.BoxGameDate;
}

// Two figures as "a-b", without blanks.
inline std::string FigurePair(long a, long b) { return TrimStr(a) + "-" + TrimStr(b); }

// A box-score printer that meets a fault (a count beyond its table) stops where it is: what it
// printed stays in the report, and the game's end goes on.
template <typename Body>
void RunBoxPrinter(Body body) {
  try {
    body();
  } catch (const FaultError&) {
  }
}

}  // namespace tf
