/*
 * Answers questions about the game's state for the flow code, mostly by reading the World and
 * changing nothing. The zoom tests share one comparison of seconds left in the game, and the
 * formation lookups go through the side's game plan. The few routines that write touch the view,
 * the pacing or the play text history.
 */
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"

#include <algorithm>

#include "support/Numbers.h"

namespace tf {

std::string CompVsCompSpeed(const World& w) { return Trim(w.program.BBsetup.CompVsCompSpeed.View()); }

// Asked several times a play: the speed is read in place.
bool IsInstantComputerGame(const World& w) {
  return BothComputerCoached(w) && TrimView(w.program.BBsetup.CompVsCompSpeed.View()) == "INSTANT";
}

bool IsSpectatorGame(const World& w) {
  return BothComputerCoached(w) && TrimView(w.program.BBsetup.CompVsCompSpeed.View()) == "REGULAR";
}

namespace {

// The zoom's target lies ahead of the game's clock: more seconds left than the target.
bool BeforeZoomTarget(const World& w) {
  if (w.game.ZoomTarget == "N") return false;
  const long period = w.league.LeagueRules.QuarterMinutes * 60L;
  // Whole quarters still to come are added to the running clock: in quarter 2 with 300 seconds
  // left and 15-minute quarters, 900 * 2 + 300 = 2100. From quarter 4 on, overtime included, only
  // the running clock counts.
  const long left = w.play.Quarter >= 4 ? w.game.QuarterSecondsLeft : period * (4 - w.play.Quarter) + w.game.QuarterSecondsLeft;
  return left > Val(w.game.ZoomTarget);
}

}  // namespace

bool ZoomLiesAhead(const World& w) {
  // The roster steps and the coin toss wait for the watcher's buttons before a zoom plays on.
  const LongCode& s = w.game.GameSituation;
  if (s == "GAMESTART-1" || s == "GAMESTART-2" || s == "COINTOSS") return false;
  return BeforeZoomTarget(w);
}

void PauseWithHourglass(World& w, int milliseconds) {
  w.services.View->ShowHourglass(w, true);
  w.services.Pace->Pause(milliseconds);
  w.services.View->ShowHourglass(w, false);
}

bool ZoomedPersonsGame(const World& w) {
  const GameState& g = w.game;
  // Unlike ZoomLiesAhead, this holds during the roster steps and the coin toss too.
  return BothComputerCoached(w) && (g.ZoomSavedCoachType[1] == "H" || g.ZoomSavedCoachType[2] == "H") &&
         BeforeZoomTarget(w);
}

void ShowNarrationAfterZoom(World& w) {
  GameView& view = *w.services.View;
  view.ClearNarrationLines(w);
  const int lines = std::min(w.narration.PbpLineCount, 49);
  for (int line = 1; line <= lines; ++line) view.ShowNarrationLine(w, line);
}

std::string SideCity(const World& w, int side) { return w.sides[side].SideTeamHeader.City.Get(); }

std::string SideAbbreviation(const World& w, int side) {
  std::string stored = w.sides[side].SideTeamHeader.Abbreviation.Raw();
  for (char& c : stored) {
    // Null characters become blanks one for one, so the stored width is kept.
    if (c == '\0') c = ' ';
  }
  return stored;
}

std::string SideAbbreviationTrimmed(const World& w, int side) { return w.sides[side].SideTeamHeader.Abbreviation.Get(); }

const GamePlanRecord& SidePlan(const World& w, int side) { return w.league.GamePlans[w.sides[side].SideTeamNumber]; }

// Before the first play this gives 1; past the last table entry, later plays share that entry.
int CurrentPlayNumber(const World& w) { return std::clamp(w.game.PlayCount + 1, 1, kMaxPlayNumber); }

void KeepLineOfShownPlay(World& w, int line, const std::string& text) {
  const long play = w.game.PlayCount;
  // Out-of-range numbers are dropped, not clamped, so no other play's text is overwritten.
  if (play < 1 || play > kMaxPlayNumber || line < 1 || line > kNarrationLines) return;
  w.narration.PlayTextHistory[play][line] = text;
}

int MappedOffenseFormation(const World& w, int side, int formation) {
  if (formation >= 1 && formation <= 2) {
    const int mapped = SidePlan(w, side).OffFormationBase[formation];
    // A zero in the plan means no mapping, and the lineup number itself stands.
    if (mapped != 0) return mapped;
  }
  return formation;
}

int MappedDefenseFormation(const World& w, int side, int formation) {
  if (formation >= 1 && formation <= 2) {
    const int mapped = SidePlan(w, side).DefFormationBase[formation];
    if (mapped != 0) return mapped;
  }
  return formation;
}

std::string ClockMinutesSeconds(long seconds) {
  const long minutes = static_cast<long>(Int(static_cast<double>(seconds) / 60));
  const long rest = seconds - minutes * 60;
  std::string secondsText = TrimStr(rest);
  // 545 seconds give 9 minutes and a rest of 5, padded to "9:05".
  if (rest < 10) secondsText = "0" + secondsText;
  return TrimStr(minutes) + ":" + secondsText;
}

}  // namespace tf
