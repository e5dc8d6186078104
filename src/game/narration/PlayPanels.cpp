// The texts of the panels beside a play's narration. They only read the play; no draw is made.

#include "game/narration/PlayPanels.h"

#include "game/narration/NarrationCommon.h"

namespace tf {

namespace {

bool Reviewing(const World& w) { return w.narration.ReviewingPastPlay == "Y"; }

std::string FirstCapital(const std::string& s) { return s.empty() ? s : UCase(s.substr(0, 1)) + LCase(s.substr(1)); }

// A flex formation (1 or 2) shows as the formation the defence's game plan puts there.
std::string DefenseFormationName(World& w) {
  PlayState& p = w.play;
  p.CurrentFormationIndex = p.DefensiveFormation;
  if (narr::ValidSide(p.DefenseSide) && (p.DefensiveFormation == 1 || p.DefensiveFormation == 2)) {
    const int mapped = w.league.GamePlans[w.sides[p.DefenseSide].SideTeamNumber].DefFormationBase[p.DefensiveFormation];
    if (mapped != 0) p.CurrentFormationIndex = mapped;
  }
  const int f = p.CurrentFormationIndex;
  return f >= 1 && f <= 16 ? w.program.Formations.DefenseFormationNames[f] : std::string();
}

std::string OffenceSurname(const World& w, int player) { return narr::Surname(w, w.play.OffenseSide, player); }

// The keyed runner as his player record spells him (10 characters).
std::string RecordSurname(const World& w, int player) {
  const int side = w.play.OffenseSide;
  if (!narr::ValidSide(side) || !narr::ValidPlayer(player)) return {};
  return w.sides[side].Players[player].ShortName.GetRightTrimmed();
}

std::string DoublesList(const World& w) {
  std::string names;
  for (int k = 1; k <= 5; ++k) {
    const int player = w.play.DoubleCoveredReceivers[k];
    if (player == 0) continue;
    if (!names.empty()) names += "/";
    names += RTrim(OffenceSurname(w, player));
  }
  return names.empty() ? names : " Dbl-" + names;
}

std::string TargetDepth(const World& w) {
  const int slot = w.play.BallCarrierSlot;
  return slot >= 1 && slot <= 11 ? w.play.SlotCoverageDepth[slot] : std::string();
}

std::string DefenceCallWords(World& w) {
  const PlayState& p = w.play;
  const std::string& call = w.game.DefensiveCall;
  std::string text = DefenseFormationName(w) + " '" + call + "'";
  if (p.BlitzerCount > 0) text += " Bz" + narr::Num(p.BlitzerCount);
  if (call == "BASIC") {
    if (p.KeyedRunner != 0) text += " Key-" + RecordSurname(w, p.KeyedRunner);
    text += DoublesList(w);
  } else if (call == "RUN") {
    if (p.KeyedRunner != 0) text += "-" + RecordSurname(w, p.KeyedRunner);
  } else if (call == "PASS") {
    text += DoublesList(w);
  }
  const std::string depth = TargetDepth(w);
  text += depth == "TIGHT" ? " t-" : depth == "SHORT" ? " s-" : depth == "DEEP" ? " d-" : depth == "LOOSE" ? " l-" : "   ";
  return text + LCase(p.CoverageType);
}

}  // namespace

int ShownPlayKind(const World& w) {
  const long shown = w.narration.ShownPlayNumber;
  if (shown < 1 || shown > kMaxPlayNumber) return 0;
  int kind = w.game.PlayCategories[static_cast<int>(shown)];
  if (shown == w.game.PlayCount) {
    const std::string& call = w.play.OffensivePlayCall;
    if (call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN") kind = 3;
    if (call == "BADSNAP-HOLDERRUN" || call == "BADSNAP-KICKERRUN") kind = 4;
  }
  return kind;
}

void ShowDefenseSummary(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  KickState& k = w.kick;
  const int kind = ShownPlayKind(w);
  if (Reviewing(w)) {
    n.DefenseSummaryText = " Replay..";
    return;
  }
  std::string text;
  if (kind == 3) {
    text = " Punt";
  } else if (kind == 4) {
    text = " Field Goal";
  } else if (kind == 5) {
    text = " Kick Off";
  } else {
    text = " " + DefenseFormationName(w);
    if (!narr::IsOneOf(p.OffensivePlayCall, {"NO-PLAY", "QBKNEEL", "SPIKE"})) {
      const std::string& call = w.game.DefensiveCall;
      const bool basic = call == "KEY" || call == "DOUBLE" || call == "TIME-DEFENSE";
      text += "  '" + (basic ? std::string("BASIC") : call) + "' ";
      const int slot = p.BallCarrierSlot;
      if (slot >= 1 && slot <= 6 && p.SlotCoverageDepth[slot].size() > 4) text += FirstCapital(p.SlotCoverageDepth[slot]);
      if (p.CoverageDepth == "CUSTOM") text += "/C";
      text += "-" + UCase(p.CoverageType.substr(0, 1));
      if (p.CoverSpread == "IN") text += "/In";
      if (p.CoverSpread == "OUT") text += "/Out";
      if (p.KeyedRunner != 0) text += " Key:" + OffenceSurname(w, p.KeyedRunner);
      for (int e = 1; e <= 5; ++e)
        if (p.DoubleCoveredReceivers[e] != 0) text += " Dbl:" + OffenceSurname(w, p.DoubleCoveredReceivers[e]);
      if (p.BlitzerCount == 1) text += " 1 Blitzer";
      if (p.BlitzerCount > 1) text += " " + Str(p.BlitzerCount) + " Blitzers";
    }
  }
  if (kind == 6 || k.TryForTwo == "TRYTWO") text = " Extra Point Attempt";
  if (kind <= 2 || kind == 5) k.WatchFake = "N";
  if (k.WatchFake == "Y") text = " Watch-Fake";
  n.DefenseSummaryText = text;
}

void BuildCallSummary(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int kind = ShownPlayKind(w);
  std::string text;
  if (kind == 3) {
    text = "Punt: " + LCase(w.kick.PuntReturnCall);
  } else if (kind == 4) {
    text = "Field Goal Attempt";
  } else if (kind == 5) {
    text = "Kickoff: " + LCase(p.OffensivePlayCall);
  } else if (kind == 1 || kind == 2 || kind == 61 || kind == 62) {
    text = DefenceCallWords(w);
  } else {
    text = n.DefenseSummaryText;
  }
  if (p.CoverSpread == "IN" || p.CoverSpread == "OUT") text += "-" + LCase(p.CoverSpread);
  if (p.LinePlay == "OUTSIDE") text += " line-out";
  if (p.LinePlay == "INSIDE") text += " line-I";
  if (p.LinePlay == "LEFT") text += " line-L";
  if (p.LinePlay == "RIGHT") text += " line-R";
  if (p.DefensiveStyle == "AGGRESSIVE" || p.DefensiveStyle == "CONSERVATIVE") text += " " + LCase(p.DefensiveStyle);
  if (w.game.GameSituation == "EXTRAPOINT") text = "Extra Point";
  n.CallSummaryText = text;
}

}  // namespace tf
