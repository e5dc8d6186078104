#pragma once
// The man-coverage match-up panel's read-out and the choices it offers, shared by the game
// window's defensive panel and the play analysis board. Each window has its own controls and
// names them here; the two differ in how they name players and judge a mismatch (`MatchupReader`).

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// The controls the read-out fills.
struct MatchupReadoutControls {
  Arr<Control, 1, 15>& MatchUpLabel;  // 1..5 the receivers, 11..15 their cover men
  Arr<ListControl, 1, 5>& CoverPrefList;
  Arr<ListControl, 1, 5>& CustomDepthList;
  Control& ZoneDbLabel;
  Control& FreeSafetyLabel;
  ListControl& FreeSafetySlotList;
  Control& RunSupportCheck;
};

// The game window names players by first name and surname, judges a wide receiver's cover man
// by his position alone (a safety will do) and offers run support only to a free safety who
// covers nobody. The board names surnames, calls any cover man whose rating trails by more than
// 5 a mismatch (a wide receiver's also when he is no "DB" or "CB") and offers run support to
// any free safety who does not blitz.
enum class MatchupReader { GameWindow, AnalysisBoard };

// Grades the receivers whose preference is not yet chosen, then shows each receiver, his cover
// man, his preference and custom depth, the backs left deep, the free safety's run support and
// the free-safety list. Needs a current coverage assignment.
void ShowMatchupReadout(World& w, MatchupReader reader, const MatchupReadoutControls& c);

// The offence's receiver in formation slot 1..5 (0 for none).
int MatchupReceiver(const World& w, int slot);
// The receiver's preference, 1 "vs Best CB" .. 8 "Don't Cover", from the list's row 0..7.
void SetCoverPreference(World& w, int slot, int row);
// The receiver's custom depth: 0 normal, 1 tight, 2 loose.
void SetCustomCoverageDepth(World& w, int slot, int depth);
// Stores the free-safety list's entry as the free safety's slot of the defence's formation in
// its game plan: the list starts after the linemen and linebackers. False when nothing fits.
bool StoreFreeSafetyEntry(World& w, int entry);
// The formation's free safety back to the fourth defensive back (none with 3 backs or fewer).
void ResetFreeSafetySlot(World& w);

}  // namespace tf
