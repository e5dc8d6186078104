#pragma once
// The "W" marks that split a running back or tight end wide and the "BK" marks that keep one
// in to block, beside an offence panel's player labels. The game window's offensive panel and
// the play analysis board both show them: the marks' placing, their looks and what a click on
// one sets live here once, each panel adding its own redraw.

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// The hint a "BK" mark carries until it is offered for a player (who then names himself).
inline constexpr const char* kHoldInToBlockTip = " Hold this player in to provide extra pass blocking. ";

// A panel's marks and how it paints them. The "BK" marks are numbered by formation slot, as
// the engine reads the blocking flags.
struct WideBlockerMarks {
  Arr<Control, 1, 3>& RbWide;
  Arr<Control, 1, 3>& TeWide;
  Arr<Control, 1, 5>& Blockers;
  const Arr<Control, 1, 6>& Players;
  long OnBack = 0;
  long OnFore = 0;
  bool OnBold = false;
  // The panel's width factor: the marks stand 20 twips (scaled) right of the player labels.
  double FormWidth = 1;
  // The gap (twips, scaled) between the "W" column and the "BK" marks: the game window's is 20,
  // the analysis board's 40.
  double BlockerGap = 20;
};

void SetWideBlockerMarkLook(const WideBlockerMarks& m, Control& mark, bool on);
// The tight ends of the called formation; the slot of tight end k (0 none); the tight end
// whose mark stands beside a slot.
int WideMarkTightEnds(const World& w);
int WideMarkTightEndSlot(const World& w, int tightEnd);
int WideMarkTightEndOfSlot(const World& w, int slot);
// Records the players of the called formation's back slots and tight-end slots as the ones a
// "W" mark splits wide (entries past the formation's counts stay as they are).
void RecordWidePlayers(World& w);
// Records the backs and tight ends who may be split wide, then shows and places the "W" marks
// and offers the "BK" marks (at most two backs and two tight ends, none split wide).
void ShowWideAndBlockerMarks(World& w, const WideBlockerMarks& m);
// A click on a back's "W": he goes wide or back into the backfield; either way he no longer
// blocks. False when the mark is not shown (nothing changes).
bool ToggleBackWide(World& w, const WideBlockerMarks& m, int back);
// A click on a tight end's "W"; false when the mark is not shown.
bool ToggleTightEndWide(World& w, const WideBlockerMarks& m, int tightEnd);
// A click on a "BK": the player stays in to block (and is no longer wide) or is released.
// False when the mark is not shown.
bool ToggleExtraBlocker(World& w, const WideBlockerMarks& m, int slot);

}  // namespace tf
