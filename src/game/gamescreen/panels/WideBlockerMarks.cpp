/*
 * Lets backs and tight ends be split wide or kept in to block, holding each choice as a 0/1 flag
 * in the play state and painting the matching mark. ShowWideAndBlockerMarks rebuilds the recorded
 * players, the marks and the blocking candidates from the called formation. The toggles accept
 * clicks only on visible marks, so it has to run before them. Wide flags are indexed by back or
 * tight-end number but blocking flags by formation slot, and the slot helpers convert between the
 * two.
 */
#include "game/gamescreen/panels/WideBlockerMarks.h"

#include "game/finders/PlayPeople.h"
#include "game/gamescreen/panels/PanelSupport.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {

namespace {

int MarkPlayerInSlot(const World& w, int slot) {
  const PlayState& p = w.play;
  return OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, slot);
}

std::string MarkSlotPosition(const World& w, int slot) {
  const PlayState& p = w.play;
  std::string pos = OffenseSlotPos(w, MappedOffenseFormation(w, p.OffenseSide), slot).Str();
  // A "T/W" slot takes its position from the player standing in it; anyone not listed as "TE"
  // counts as "WR" and so gets no blocker mark.
  if (pos == "T/W") pos = OffPositionOf(w.sides[p.OffenseSide], MarkPlayerInSlot(w, slot)) == "TE" ? "TE" : "WR";
  return pos;
}

}  // namespace

void SetWideBlockerMarkLook(const WideBlockerMarks& m, Control& mark, bool on) {
  mark.BackColor = on ? m.OnBack : kPlainBack;
  mark.ForeColor = on ? m.OnFore : kBlack;
  mark.FontBold = on && m.OnBold;
}

int WideMarkTightEnds(const World& w) {
  const int table = MappedOffenseFormation(w, w.play.OffenseSide);
  return table >= 1 && table <= 16 ? w.program.Formations.FormationTightEnds[table] : 0;
}

int WideMarkTightEndSlot(const World& w, int tightEnd) {
  // One tight end stands in slot 5, two in 4 and 5, three in 3, 4 and 5.
  const int n = WideMarkTightEnds(w);
  // Callers test for this 0 before using the result as an index.
  if (n < 1 || n > 3 || tightEnd < 1 || tightEnd > n) return 0;
  return 5 - n + tightEnd;
}

// Reverses WideMarkTightEndSlot. A slot with no tight end still yields 1, so the result means
// something only once the slot is known to hold one.
int WideMarkTightEndOfSlot(const World& w, int slot) {
  switch (WideMarkTightEnds(w)) {
    case 2: return slot == 5 ? 2 : 1;
    case 3: return slot == 4 ? 2 : slot == 5 ? 3 : 1;
    default: return 1;
  }
}

void RecordWidePlayers(World& w) {
  PlayState& p = w.play;
  const int table = MappedOffenseFormation(w, p.OffenseSide);
  const int backs = RunningBacks(w, table);
  const int receivers = table >= 1 && table <= 16 ? w.program.Formations.FormationWideReceivers[table] : 0;
  const int tightEnds = WideMarkTightEnds(w);
  for (int k = 1; k <= 3; ++k) {
    if (k <= backs) p.RbWidePlayers[k] = MarkPlayerInSlot(w, k);
    // Tight ends are taken from the slots after the backs and receivers: with 1 back and 2
    // receivers, tight end 1 comes from slot 4. This matches WideMarkTightEndSlot only when the
    // three counts add up to 5.
    if (k <= tightEnds) p.TeWidePlayers[k] = MarkPlayerInSlot(w, backs + receivers + k);
  }
}

void ShowWideAndBlockerMarks(World& w, const WideBlockerMarks& m) {
  PlayState& p = w.play;
  const Side& side = w.sides[p.OffenseSide];
  const int table = MappedOffenseFormation(w, p.OffenseSide);
  const int backs = RunningBacks(w, table);
  const double column = m.Players[1].Right() + 20 * m.FormWidth;
  // RecordWidePlayers skips entries past the formation's counts, so without this clearing, players
  // of an earlier formation would remain.
  p.RbWidePlayers.Clear();
  p.TeWidePlayers.Clear();
  RecordWidePlayers(w);
  for (int k = 1; k <= 3; ++k) {
    Control& back = m.RbWide[k];
    back.Visible = k <= backs && !(k == 1 && (p.SpecialFormation == 5 || p.SpecialFormation == 7));
    back.Left = column;
    back.Top = m.Players[k].Top;
    SetWideBlockerMarkLook(m, back, p.RbWideFlags[k] == 1);
    Control& end = m.TeWide[k];
    const int slot = WideMarkTightEndSlot(w, k);
    end.Visible = slot >= 1 && slot <= 5;
    end.Left = column;
    // A hidden mark has slot 0, which lies outside Players.
    if (end.Visible) end.Top = m.Players[slot].Top;
    SetWideBlockerMarkLook(m, end, p.TeWideFlags[k] == 1);
  }
  // At most two backs and two tight ends may stay in to block, none of them split wide.
  p.PassBlockCandidates.Clear();
  // Each refresh drops earlier keep-in choices, while the wide flags survive and decide below who
  // is offered.
  p.ExtraBlockerFlags.Clear();
  int markedBacks = 0;
  int markedEnds = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    Control& mark = m.Blockers[slot];
    mark.Visible = false;
    const std::string pos = MarkSlotPosition(w, slot);
    const int player = MarkPlayerInSlot(w, slot);
    bool marked = false;
    if (pos == "RB") {
      const bool wide = slot <= 3 && p.RbWideFlags[slot] == 1;
      const bool direct = slot == 1 && (p.SpecialFormation == 5 || p.SpecialFormation == 7);
      // Slots are tried in ascending order, so with three eligible backs slots 1 and 2 are marked
      // and 3 is not; if back 1 is wide, 2 and 3 are.
      marked = !wide && !direct && markedBacks < 2;
      if (marked) ++markedBacks;
    } else if (pos == "TE") {
      marked = p.TeWideFlags[WideMarkTightEndOfSlot(w, slot)] != 1 && markedEnds < 2;
      if (marked) ++markedEnds;
    }
    if (!marked) continue;
    mark.ToolTip = " Keep " + SurnameOf(side, player) +
                   " in the backfield for extra pass protection, will release if defense does not blitz. ";
    SetWideBlockerMarkLook(m, mark, false);
    mark.Visible = true;
    mark.Left = column + m.RbWide[1].Width + m.BlockerGap * m.FormWidth;
    mark.Top = m.Players[slot].Top;
    p.PassBlockCandidates[slot] = player;
  }
}

bool ToggleBackWide(World& w, const WideBlockerMarks& m, int back) {
  PlayState& p = w.play;
  if (back < 1 || back > 3 || !m.RbWide[back].Visible) return false;
  const bool wide = p.RbWideFlags[back] != 1;
  p.RbWideFlags[back] = wide ? 1 : 0;
  SetWideBlockerMarkLook(m, m.RbWide[back], wide);
  // The back's number serves directly as his slot, because backs fill the slots from 1 up.
  p.ExtraBlockerFlags[back] = 0;
  if (!wide) m.Blockers[back].Visible = true;
  SetWideBlockerMarkLook(m, m.Blockers[back], false);
  return true;
}

bool ToggleTightEndWide(World& w, const WideBlockerMarks& m, int tightEnd) {
  PlayState& p = w.play;
  if (tightEnd < 1 || tightEnd > 3 || !m.TeWide[tightEnd].Visible) return false;
  const bool wide = p.TeWideFlags[tightEnd] != 1;
  p.TeWideFlags[tightEnd] = wide ? 1 : 0;
  SetWideBlockerMarkLook(m, m.TeWide[tightEnd], wide);
  const int slot = WideMarkTightEndSlot(w, tightEnd);
  // The blocking flag needs the slot, not the tight-end number: with two tight ends, the first
  // clears entry 4.
  if (slot >= 1 && slot <= 5) {
    p.ExtraBlockerFlags[slot] = 0;
    SetWideBlockerMarkLook(m, m.Blockers[slot], false);
  }
  return true;
}

bool ToggleExtraBlocker(World& w, const WideBlockerMarks& m, int slot) {
  PlayState& p = w.play;
  if (slot < 1 || slot > 5 || !m.Blockers[slot].Visible) return false;
  const bool keep = p.ExtraBlockerFlags[slot] != 1;
  p.ExtraBlockerFlags[slot] = keep ? 1 : 0;
  SetWideBlockerMarkLook(m, m.Blockers[slot], keep);
  if (keep) {
    // A player kept in to block can no longer be split wide.
    if (slot > RunningBacks(w, MappedOffenseFormation(w, p.OffenseSide))) {
      // Visible blocker marks belong to backs or tight ends, so a slot past the backs is treated
      // as a tight end's.
      const int end = WideMarkTightEndOfSlot(w, slot);
      p.TeWideFlags[end] = 0;
      SetWideBlockerMarkLook(m, m.TeWide[end], false);
    } else if (slot <= 3) {
      p.RbWideFlags[slot] = 0;
      SetWideBlockerMarkLook(m, m.RbWide[slot], false);
    }
  }
  return true;
}

}  // namespace tf
