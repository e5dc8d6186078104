// What the pre-game window's OK sets during a game: the coaches, the zoom, and for a game not
// started yet the new game's score, clock, down, timeouts and first sides, then the game start.

#include <array>

#include "game/engine/flow/GameFlow.h"
#include "game/settings/GameSetup.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {
namespace {

// Regulation seconds left that each zoom entry plays on to (on a 60-minute game).
constexpr std::array<int, 14> kZoomSeconds = {0, 3060, 2700, 2160, 1980, 1920, 1860, 1800, 1260, 900, 360, 180, 120, 60};

// ConfirmGameSetup asks this several times, and the scenario and zoom steps rewrite the coach
// types in between, so the answer depends on where the call stands.
bool BothComputer(const World& w) { return w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C"; }

// OK step 4f: a new game from its kickoff.
void StartTheGame(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  SetDefaultFormations(w);
  g.Score[1] = g.Score[2] = 0;
  g.QuarterSecondsLeft = rules.QuarterMinutes * 60L;
  p.Quarter = 1;
  p.Down = 1;
  p.YardsToGo = 10;
  // The ball is spotted at the kickoff line and counted to the far goal: a line of 35 gives 65
  // yards to go.
  p.YardsToGoal = 100 - rules.KickoffLine;
  SetDefaultFormations(w);
  p.OffensivePlayCall = "KICKOFF";
  for (int side = 1; side <= 2; ++side) {
    g.TimeoutsLeft[side] = 3;
    Side& s = w.sides[side];
    s.FumblesLostToday = 0;
    s.FirstDownsToday = 0;
    s.GameSackYardsLost = 0;
    s.PenaltiesToday = 0;
    s.PenaltyYardsToday = 0;
  }
  // Only an instant game draws its sides here; any other game keeps the sides already set. The
  // side on offense kicks off, so it is also the one that receives in the second half.
  if (g.InstantGame == "Y") {
    const bool visitorFirst = RandomUpTo(*w.program.Random, 2) == 1;
    p.OffenseSide = visitorFirst ? 1 : 2;
    p.DefenseSide = visitorFirst ? 2 : 1;
    g.SecondHalfReceivingSide = p.OffenseSide;
    g.SecondHalfKickingSide = p.DefenseSide;
  }
  g.BlowoutFlag = "N";
  g.TwoMinuteWarningGiven[1] = "N";
  g.TwoMinuteWarningGiven[2] = "N";
  for (auto& points : g.QuarterPoints) points.Clear();
  // Reads the defense's coverage, so it must follow the draw of sides above. Anything but MAN or
  // ZONE becomes MAN.
  const std::string coverage = p.SideCoverageType[p.DefenseSide];
  p.CoverageType = coverage == "MAN" || coverage == "ZONE" ? coverage : "MAN";
  p.CoverageDepth = "NORMAL";
  SetDefaultFormations(w);
  StartNewGame(w);
}

}  // namespace

void ConfirmGameSetup(World& w, const GameSetupChoices& choices) {
  GameState& g = w.game;
  w.scratch.SkipNextSetNews = 0;
  // Set even when no game is in progress; from here on SetWeather returns without drawing.
  g.WeatherChosen = 1;
  if (g.GameInProgress != "Y") return;
  w.sides[1].SideCoachType = choices.VisitorComputer ? "C" : "H";
  w.sides[2].SideCoachType = choices.HomeComputer ? "C" : "H";
  if (g.GameKind == "L") g.ScenarioMode = "N";
  g.ComputerBothDefenses = choices.ComputerBothDefenses ? "Y" : "N";
  g.ComputerBothOffenses = choices.ComputerBothOffenses ? "Y" : "N";
  const int zoom = choices.ZoomEntry >= 0 && choices.ZoomEntry <= 13 ? choices.ZoomEntry : 0;
  g.ZoomTarget = zoom == 0 ? "N" : TrimStr(kZoomSeconds[zoom]);
  if (zoom != 0) g.GameStarted = "Y";
  // A scenario left to two computer coaches goes to two human ones and counts as started, so
  // StartTheGame does not reset its score and clock.
  if (g.ScenarioMode == "Y" && g.GameStarted != "Y" && BothComputer(w)) {
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    g.GameStarted = "Y";
  }
  if (g.GameStarted != "Y") StartTheGame(w);
  if (g.ZoomTarget != "N") {
    const int quarter = w.play.Quarter;
    const long minutes = w.league.LeagueRules.QuarterMinutes;
    // Seconds left in regulation. With 15-minute quarters, 600 seconds left in the second give 900
    // * 2 + 600 = 2400: a target of 1800 zooms, one of 2700 is already past. From the fourth
    // quarter on only the running clock counts.
    const long left = quarter >= 4 ? g.QuarterSecondsLeft : minutes * 60 * (4 - quarter) + g.QuarterSecondsLeft;
    w.coach.GameSecondsLeft = left;
    if (left > Val(g.ZoomTarget)) {
      for (int side = 1; side <= 2; ++side) {
        // The chosen coach must be saved before the computer takes the side over.
        g.ZoomSavedCoachType[side] = w.sides[side].SideCoachType;
        w.sides[side].SideCoachType = "C";
      }
    }
  }
  const std::string speed = Trim(w.program.BBsetup.CompVsCompSpeed.Get());
  // Asked after the zoom, so a game zoomed with human coaches counts as computer against computer
  // here and for SpectatorMode.
  if (BothComputer(w) && speed == "INSTANT") g.SkipGameDisplay = "Y";
  w.screen.SetupDialogOpen = 0;
  if (w.net.InternetHosting == "Y") w.services.Peer->SendWeather(w);
  g.SpectatorMode = BothComputer(w) && speed != "INSTANT" ? "Y" : "N";
}

void CancelGameSetup(World& w) {
  if (w.game.GameInProgress != "Y") return;
  if (w.game.GameStarted != "Y") w.screen.GameSetupCancelled = 1;
  else w.screen.SetupDialogOpen = 0;
}

}  // namespace tf
