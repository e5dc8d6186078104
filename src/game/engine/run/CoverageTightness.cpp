// The coverage depth as a signed tightness shift for the run and pass formulas, the depth
// played on the ball carrier, and the coverage read-out line of each receiver.

#include <algorithm>

#include "game/finders/PlayPeople.h"
#include "game/engine/run/RunFormulas.h"

namespace tf {

namespace {

void SetSlotDepth(PlayState& p, int slot, std::string_view depth) {
  if (slot >= 1 && slot <= 11) p.SlotCoverageDepth[slot] = depth;
}

std::string MarkDepth(int mark) { return mark == 1 ? "TIGHT" : (mark == 2 ? "LOOSE" : "NORMAL"); }

int CustomMarkOf(const PlayState& p, int player) { return IsRosterIndex(player) ? p.CustomCoverageDepth[player] : 0; }

// The highest slot of the defence's lineup that holds defender d (0 when none does).
int HighestSlotOf(const World& w, int d) {
  if (d == 0) return 0;
  int found = 0;
  for (int s = 1; s <= 11; ++s)
    if (DefenderIn(w, w.play.DefenseSide, w.play.DefensiveFormation, s) == d) found = s;
  return found;
}

// A player's surname as SurnameOf gives it, read in place.
std::string_view SurnameView(const Side& side, int p) {
  return IsRosterIndex(p) ? TrimView(side.PlayerLastName[p]) : std::string_view();
}

// Each line is written into the readout's own text, which keeps its room from play to play.
void BuildCoverageReadout(World& w) {
  PlayState& p = w.play;
  const Side& off = w.sides[p.OffenseSide];
  const Side& def = w.sides[p.DefenseSide];
  p.CoverageMatchupText.Fill("");
  p.ReadoutCoverageType = p.CoverageType;
  for (int i = 1; i <= 5; ++i) {
    const int player = OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, i);
    const int d = CoveredByOf(w, player);
    const int s = HighestSlotOf(w, d);
    std::string& line = p.CoverageMatchupText[i];
    line += OffenseSlotPos(w, p.OffenseFormationIndex, i).Text();
    line += ' ';
    line += SurnameView(off, player);
    if (s != 0) {
      line += " vs ";
      line += DefenseSlotPos(w, p.CurrentFormationIndex, s).Text();
      line += ' ';
      line += SurnameView(def, d);
    } else {
      line += " UNCOVERED! ";
      p.SlotCoverageDepth[i] = "0";
    }
    if (p.ReadoutCoverageType == "MAN") {
      line += " - ";
      line += p.SlotCoverageDepth[i];
    }
  }
}

}  // namespace

void ComputeCoverageTightness(World& w) {
  PlayState& p = w.play;
  int shift = 0;
  if (p.CoverageDepth == "SHORT" || p.CoverageDepth == "TIGHT") shift = -5;
  else if (p.CoverageDepth == "DEEP" || p.CoverageDepth == "LOOSE") shift = 5;
  if (p.CoverageType == "ZONE") {
    SetSlotDepth(p, p.BallCarrierSlot, p.CoverageDepth.Text());
  } else if (p.CoverageType == "MAN") {
    SetSlotDepth(p, p.BallCarrierSlot, p.CoverageDepth.Text());
    if (p.CoverageDepth == "CUSTOM") {
      SetSlotDepth(p, p.BallCarrierSlot, MarkDepth(CustomMarkOf(p, p.BallCarrier)));
      bool anyMark = false;
      for (int i = 1; i <= 5; ++i) {
        const int mark = CustomMarkOf(p, OffensePlayerIn(w, p.OffenseSide, p.OffensiveFormation, i));
        if (mark == 1) shift -= 1;
        if (mark == 2) shift += 1;
        if (mark == 1 || mark == 2) anyMark = true;
      }
      if (!anyMark) {
        p.CoverageDepth = "NORMAL";
        SetSlotDepth(p, p.BallCarrierSlot, "NORMAL");
      }
    }
  }
  p.CoverageTightnessShift = std::clamp(shift, -5, 5);
  BuildCoverageReadout(w);
}

}  // namespace tf
