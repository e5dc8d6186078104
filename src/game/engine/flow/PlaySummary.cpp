// The one-line summary of a scrimmage play that the play-by-play lists show beside the
// narration: who ran or threw to whom, the yards, the tackler, scores, first downs, fumbles.

#include <cstdlib>

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// A player's last name and one blank; nobody gives the blank alone.
std::string NameOf(const World& w, int side, int player) {
  if (player < 1 || player > kPlayersPerTeam) return " ";
  return w.sides[side].PlayerLastName[player] + " ";
}

// A draw the summary makes and does not use.
void UnusedDraw(World& w) { Draw(w, 10); }

// When this holds, PlaySummaryLine returns before any draw and leaves PlaySummaryText as it found
// it.
bool SummaryLeftEmpty(const World& w) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  return p.PlayNotRun == 1 || call == "QBKNEEL" || call == "SPIKE" || call == "NO-PLAY" || phase == "OFFPRE" ||
         phase == "DEFPRE";
}

// Returns whether the run's yards were told.
bool RunSummary(World& w, std::string& s) {
  const PlayState& p = w.play;
  const std::string r = NameOf(w, p.OffenseSide, p.BallCarrier);
  const LongCode& call = p.OffensivePlayCall;
  const long gain = p.YardsGained;
  const long carry = Draw(w, 10);
  // The carry wording is the default that later steps may replace. They assign to s rather than
  // append, so the last one that applies decides the whole text.
  s = r + (carry <= 2 ? " with the carry" : carry <= 4 ? " the ball carrier" : " on the carry");
  // The draw decides whether the call is named at all. A call outside these lists keeps the carry
  // wording even when the draw is 1.
  if (Draw(w, 2) == 1) {
    if (call == "DRAW" || call == "SWEEP" || call == "PITCH" || call == "BOOTLEG") {
      s = r + " on the " + call.Str();
    } else if (call == "REVERSE" || call == "DOUBLEREV" || call == "ENDAROUND") {
      s = r + " on the reverse";
    } else if (call == "JETSWEEP") {
      s = r + " on the jet sweep";
    } else if (call == "QBSNEAK") {
      s = r + (Draw(w, 2) == 1 ? " with the sneak" : " on the sneak");
    } else if (call == "DELAYDRAW") {
      s = r + " on the draw";
    }
  }
  bool told = false;
  // The draw stands first in the condition, so it is made whatever the gain. A gain of -4 is told
  // as a loss of 4, with the sign turned before printing.
  if (Draw(w, 2) == 1 && gain < 0) {
    UnusedDraw(w);
    s = r + " lost " + Str(-gain) + " on the play";
    told = true;
  }
  // A gain of zero fits neither this branch nor the one above, so YardsAndTackle tells it.
  // Touchdowns and fumbles are kept out because the caller adds its own phrases for them.
  if (Draw(w, 2) == 1 && gain > 0 && p.TouchdownFlag == "N" && p.FumbleFlag == "N") {
    const long form = Draw(w, 10);
    if (form <= 3) {
      s = r + " with a gain of " + Str(gain) + " on the play";
    } else if (form <= 5) {
      s = r + " with a " + Str(gain) + " yard run";
    } else if (form <= 7) {
      s = TrimStr(gain) + " yard gain by " + r;
    } else {
      s = TrimStr(gain) + " yard run by " + r;
    }
    // This can replace the wording just chosen, but for these four calls alone; after any other
    // call the earlier text stays. The yards are in the text either way, so told holds in both
    // cases.
    if (Draw(w, 3) == 1) {
      if (call == "DRAW") s = r + " gains " + Str(gain) + " on the draw";
      if (call == "SWEEP") s = r + " gains " + Str(gain) + " on the sweep";
      if (call == "PITCH") s = r + " gains " + Str(gain) + " on the pitch";
      if (call == "QBSNEAK") s = r + " gains " + Str(gain) + " on the sneak";
    }
    // Makes YardsAndTackle skip the yards, which would otherwise appear twice; the tackler is
    // still added there.
    told = true;
  }
  return told;
}

void PassSummary(World& w, std::string& s) {
  const PlayState& p = w.play;
  const int offense = p.OffenseSide;
  const int defense = p.DefenseSide;
  const ShortCode& result = p.PassResultCode;
  // A sack is finished here, before the quarterback and receiver are looked up. The caller still
  // adds the loss and the tackler to it.
  if (result == "K") {
    UnusedDraw(w);
    s = w.narration.PasserName + " is sacked by " + NameOf(w, defense, p.Sacker);
    return;
  }
  // Any other result code leaves s untouched and makes no draw.
  if (result != "C" && result != "I" && result != "X") return;
  const std::string q = NameOf(w, offense, p.QuarterbackIndex);
  const std::string r = NameOf(w, offense, p.BallCarrier);
  const long form = Draw(w, 10);
  // This text is complete for a catch and is the base for an incompletion, while an interception
  // replaces it. A form of 2 gives "passes to", 4 gives "with the pass to" and 7 gives plain "to".
  s = q + (form <= 3 ? " passes to " : form == 4 ? " with the pass to " : " to ") + r;
  if (result == "I") {
    UnusedDraw(w);
    s = q + " is intercepted by " + NameOf(w, defense, p.CoveringDefender);
    // With a fumble on the return, the return is left out here and FumbleSummary tells how the
    // play ended.
    if (p.FumbleFlag == "N") {
      // The sign of the return yards is dropped, so -12 and 12 both read as 12.
      s += p.TouchdownFlag != "Y" ? ", return of " + Str(std::abs(p.InterceptionReturnYards))
                                  : std::string(", returned for a touchdown") + '"';
    }
  } else if (result == "X") {
    UnusedDraw(w);
    s += ", incomplete";
    // The rewording must come before the coverage phrase below, because it assigns the whole text
    // and would erase a defender already appended.
    if (Draw(w, 2) == 1) {
      UnusedDraw(w);
      s = q + " throws incomplete to " + r;
    }
    const long coverage = Draw(w, 3);
    // The range test protects the CoveredBy index. A receiver number outside the roster gives 0,
    // which the next condition takes as no defender to name.
    const int covering = p.BallCarrier >= 1 && p.BallCarrier <= kPlayersPerTeam ? p.CoveredBy[p.BallCarrier] : 0;
    // In man coverage the defender is named whatever the draw; in other coverage the draw must be
    // 1. That draw was made above, so it does not depend on the coverage type, but the wording
    // draw is made only when the phrase is added.
    if (covering > 0 && (p.CoverageType == "MAN" || coverage == 1) && p.OffensivePlayCall != "FAKEPASS") {
      s += " , " + NameOf(w, defense, covering) + (Draw(w, 10) <= 2 ? " with the coverage" : " on the coverage");
    }
  } else if (Draw(w, 2) == 1) {
    UnusedDraw(w);
    s = q + " completes the pass to " + r;
  }
}

void YardsAndTackle(World& w, std::string& s, bool told) {
  const PlayState& p = w.play;
  const long gain = p.YardsGained;
  // The yards are told here only if RunSummary has not done so. PassSummary reports nothing back,
  // so a pass arrives with told false.
  if (!told) {
    if (gain == 0) {
      s += ", no gain";
    } else if (gain < 0) {
      s += ", loss of " + Str(-gain);
    } else {
      s += Draw(w, 10) <= 2 ? " , " + Str(gain) + " yard gain" : ", gain of " + Str(gain);
    }
  }
  // A name of one character is skipped, which covers the lone blank NameOf gives for nobody. On a
  // fumble the recovery is told instead of the tackle.
  if (p.Tackler > 0 && p.TacklerName.size() > 1 && p.FumbleFlag == "N") {
    const long d = Draw(w, 10);
    s += " , " + p.TacklerName + (d <= 2 ? " with the tackle" : d == 3 ? " on the stop" : " on the tackle");
  }
}

// Returns false when the summary stops at a safety.
bool FumbleSummary(World& w, std::string& s) {
  const PlayState& p = w.play;
  UnusedDraw(w);
  // A recovery side other than 1 or 2 falls back to the defense, which keeps the index valid. This
  // side serves the recoverer's name alone; the city named below follows FumbleFlag.
  const int side = p.FumbleRecoverySide >= 1 && p.FumbleRecoverySide <= 2 ? p.FumbleRecoverySide : p.DefenseSide;
  const int recoverer = p.FumbleRecoverer;
  s += ", fumble recovered by " +
       (recoverer >= 1 && recoverer <= kPlayersPerTeam ? w.sides[side].PlayerLastName[recoverer] : std::string());
  const bool touchdown = p.TouchdownFlag == "Y";
  if (p.FumbleFlag == "O") {
    s += touchdown ? ", returned for a " + SideCity(w, p.OffenseSide) + " touchdown"
                   : " , " + SideCity(w, p.OffenseSide) + " maintains possession ";
  } else if (p.FumbleFlag == "D") {
    s += touchdown ? ", returned for a " + SideCity(w, p.DefenseSide) + " touchdown"
                   : " , " + SideCity(w, p.DefenseSide) + " ball";
  } else {
    if (p.SafetyFlag == "Y") s += ", safety";
    // Reached for any flag but O and D, with or without a safety. The caller then stores the text
    // and stops, so the safety phrase is not added a second time.
    return false;
  }
  return true;
}

}  // namespace

void PlaySummaryLine(World& w) {
  PlayState& p = w.play;
  if (SummaryLeftEmpty(w)) return;
  const LongCode& call = p.OffensivePlayCall;
  const LongCode& defensiveCall = w.game.DefensiveCall;
  // The defense is tested first, so it is the side named if both sides' timeout conditions hold.
  if (w.game.DefenseTimeoutCall == "Y" || w.game.DefenseConfusedTimeout == 1 || defensiveCall == "TIME-DEFENSE" ||
      defensiveCall == "TIMEOUT-DEFENSE") {
    p.PlaySummaryText = "timeout , " + SideCity(w, p.DefenseSide);
    return;
  }
  if (call == "TIME-OFFENSE" || call == "TIMEOUT-OFFENSE" || call == "TIMEOUT") {
    p.PlaySummaryText = "timeout , " + SideCity(w, p.OffenseSide);
    return;
  }
  std::string s;
  bool told = false;
  if (p.PlayCategory == 1) told = RunSummary(w, s);
  if (p.PlayCategory == 2) PassSummary(w, s);
  const ShortCode& result = p.PassResultCode;
  const bool touchdown = p.TouchdownFlag == "Y";
  // Interceptions and incompletions are left out because PassSummary has already told how they
  // ended, and a touchdown gets its own phrase below.
  if (!touchdown && result != "I" && result != "X") YardsAndTackle(w, s, told);
  if (touchdown && p.FumbleFlag != "D" && result != "I") {
    UnusedDraw(w);
    s += ", Touchdown " + SideCity(w, p.OffenseSide);
  }
  if (touchdown && p.FumbleFlag == "D") {
    UnusedDraw(w);
    s += ", Touchdown " + SideCity(w, p.DefenseSide);
  }
  if (touchdown && p.FumbleFlag != "O" && result == "I") {
    UnusedDraw(w);
    s += ", Touchdown " + SideCity(w, p.DefenseSide);
  }
  // AUTOMATIC or GOOD grants the first down whatever the yards gained.
  const bool gained = p.YardsGained > p.YardsToGo || p.FirstDownCall == "AUTOMATIC" || p.FirstDownCall == "GOOD";
  if (gained && !touchdown && p.FumbleFlag == "N") {
    UnusedDraw(w);
    s += ", first down";
  }
  // The flag is tested first, so a play without a fumble goes straight on to the safety check.
  if (p.FumbleFlag != "N" && !FumbleSummary(w, s)) {
    p.PlaySummaryText = s;
    return;
  }
  if (p.SafetyFlag == "Y") s += ", safety";
  p.PlaySummaryText = s;
}

}  // namespace tf
