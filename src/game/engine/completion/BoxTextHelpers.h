#pragma once
// Small pieces the printers of the text box score share.

#include <string>

#include "model/World.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {

// The side's three-letter abbreviation, trimmed.
inline std::string BoxAbbreviation(const World& w, int side) {
  return Trim(w.sides[side].SideTeamHeader.Abbreviation.Get());
}

// The game's stadium as the parks table holds it, by the game's park number (an empty record
// for no park): a box read back from its file has the number only.
inline const ParkRecord& BoxGamePark(const World& w) {
  static const ParkRecord kNoPark{};
  const long park = w.game.GameParkNumber;
  return park >= 1 && park <= kMaxParks ? w.program.Parks[park] : kNoPark;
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
