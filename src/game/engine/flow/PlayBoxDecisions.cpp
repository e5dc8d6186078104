// Three small decisions taken while a box is prepared: whether the play clock runs for the
// coming call, and the computer receivers' new choice of kick and punt returners.

#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/GameFlow.h"
#include "game/rosters/Lineups.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Decides whether the coming box has a running play clock, and lets a computer receiver choose its
// returners anew. ShowPlayClock asks PlayClockRuns first, and that test also writes state: the
// shown flag, the timeout mark, and 999 seconds outside scrimmage, which normally makes the next
// offence box start a fresh count. Both returner functions raise a repick flag, empty the slot and
// set LoopSide before they call AutofillSpecialTeams.
bool PlayClockRuns(World& w) {
  GameScreenState& s = w.screen;
  const GameState& g = w.game;
  if (!IsInternetClient(w)) s.PlayClockShown = w.program.BBsetup.PlayClockOn != 0 ? "Y" : "N";
  const bool internetClock = w.league.LeagueRules.InternetPlayClock != 0;
  if (IsInternetGame(w) && internetClock) s.PlayClockShown = "Y";
  if (!DisplayOff(w) && (StartsWith(w.play.OffensivePlayCall, "TIME") || StartsWith(w.game.DefensiveCall, "TIME"))) {
    w.game.TimeoutJustCalled = 1;
  }
  const bool scrimmageBox = g.GameSituation == "OFFENSE" || g.GameSituation == "DEFENSE";
  if (!scrimmageBox) s.PlayClockSeconds = 999;
  return s.PlayClockShown == "Y" && !DisplayOff(w) && w.play.TouchdownFlag != "Y" && g.TimeoutJustCalled == 0 &&
         scrimmageBox && !(IsInternetGame(w) && !internetClock);
}

// Pads to two digits: 7 gives " :07 " and 45 gives " :45 ".
std::string PlayClockCaption(int seconds) {
  std::string digits = TrimStr(seconds);
  if (seconds < 10) digits = "0" + digits;
  return " :" + digits + " ";
}

}  // namespace

// Once a defensive formation has been picked the clock is left alone, so the count is not
// restarted; EnterPlayBox clears that mark for each new call of the controller.
void ShowPlayClock(World& w) {
  GameScreenState& s = w.screen;
  if (s.DefenseFormationPicked == 1) return;
  const bool runs = PlayClockRuns(w);
  s.PlayClockLabelVisible = 0;
  if (!runs) return;
  s.PlayClockLabelVisible = 1;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  if (w.game.GameSituation == "OFFENSE") {
    const int length = IsInternetGame(w) ? rules.InternetOffenseClock : w.program.BBsetup.PlayClockOffense;
    // A count still within range goes on. With a length of 40, 30 seconds left stay 30, while 0 or
    // 46 restart at 45; the defence below restarts each time.
    if (s.PlayClockSeconds <= 0 || s.PlayClockSeconds > length + 5) s.PlayClockSeconds = length + 5;
  } else {
    const int length = IsInternetGame(w) ? rules.InternetDefenseClock : w.program.BBsetup.PlayClockDefense;
    s.PlayClockSeconds = length + 5;
    s.DefenseBoxShown = 1;
  }
  s.PlayClockCaption = PlayClockCaption(s.PlayClockSeconds);
}

void RepickComputerKickReturners(World& w) {
  const int side = w.play.OffenseSide;
  if (!IsComputerCoached(w, side)) return;
  // A side of kind "D" keeps the returners it has.
  if (w.sides[side].SideTeamHeader.TeamKind.Get() == "D") return;
  w.kick.KickReturnerRepick = 1;
  w.sides[side].KickReturners.Clear();
  w.scratch.LoopSide = side;
  AutofillSpecialTeams(w);
}

void ChooseComputerPuntReturner(World& w) {
  const int side = w.play.DefenseSide;
  if (!IsComputerCoached(w, side)) return;
  const Side& receiving = w.sides[side];
  const Side& punting = w.sides[w.play.OffenseSide];
  // A side without a returner or punter has no workload to weigh: their figures count as 0.
  const int returner = receiving.PuntReturner1;
  const double replayReturns = returner >= 1 ? receiving.StatLines[2][returner].PuntReturns.Get() : 0.0;
  const double realReturns = returner >= 1 ? receiving.StatLines[1][returner].PuntReturns.Get() : 0.0;
  const int punter = punting.Punter;
  const bool notPuntedYet = punter < 1 || punting.StatLines[3][punter].Punts == 0;
  // Drawn before the tests are combined, so every computer return uses the same draws. With a
  // uniform draw of 0.5 the factor is 1.0, and 31 replay returns against 30 real ones are too
  // many.
  const bool overWorked = replayReturns > (0.8 + 0.4 * DrawUniform(w)) * realReturns;
  const bool firstPuntDraw = Draw(w, 3) == 1;
  const bool oldSeason = Draw(w, 10) + 1925 >= receiving.SideTeamHeader.SeasonYear;
  const bool oldSeasonDraw = Draw(w, 2) == 1;
  // Overwork counts only before the punter's first punt of the game, while a side of any kind but
  // "D" chooses anew every time.
  const bool repick = (overWorked && notPuntedYet && firstPuntDraw) || (oldSeason && oldSeasonDraw) ||
                      receiving.SideTeamHeader.TeamKind.Get() != "D";
  if (!repick) return;
  w.kick.PuntReturnerRepick = 1;
  w.sides[side].PuntReturner1 = 0;
  w.scratch.LoopSide = side;
  AutofillSpecialTeams(w);
}

}  // namespace tf
