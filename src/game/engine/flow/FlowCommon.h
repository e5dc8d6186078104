#pragma once
// Small questions the game-flow procedures ask of the game state again and again: which
// side is the other one, who coaches a side, whether the display is off. Which side each
// machine of an internet game coaches is model/InternetSides.h's.

#include <string>
#include <string_view>

#include "game/finders/WorldDraws.h"
#include "model/InternetSides.h"
#include "model/World.h"

namespace tf {

// The program's one random source: RandomUpTo(n) (WorldDraws.h) and the uniform draw.
inline double DrawUniform(World& w) { return w.program.Random->Uniform(); }

// Side 1 for side 2 and side 2 for any other value.
inline int OtherSide(int side) { return side == 2 ? 1 : 2; }

inline bool IsComputerCoached(const World& w, int side) {
  return side >= 1 && side <= 2 && w.sides[side].SideCoachType == "C";
}
inline bool IsHumanCoached(const World& w, int side) {
  return side >= 1 && side <= 2 && w.sides[side].SideCoachType == "H";
}
inline bool BothComputerCoached(const World& w) { return IsComputerCoached(w, 1) && IsComputerCoached(w, 2); }

// The offence (defence) calls by computer: its coach is the computer, or the preference has
// the computer call both offences (defences).
inline bool IsComputerOffense(const World& w) {
  return IsComputerCoached(w, w.play.OffenseSide) || w.game.ComputerBothOffenses == "Y";
}
inline bool IsComputerDefense(const World& w) {
  return IsComputerCoached(w, w.play.DefenseSide) || w.game.ComputerBothDefenses == "Y";
}

inline bool DisplayOff(const World& w) { return w.game.SkipGameDisplay == "Y"; }

// The setup's computer-against-computer speed, trimmed ("INSTANT" or "REGULAR").
std::string CompVsCompSpeed(const World& w);

// Both coaches are the computer and the speed is "INSTANT": the game runs with no display.
bool IsInstantComputerGame(const World& w);
// Both coaches are the computer and the speed is "REGULAR": one step per spectator tick.
bool IsSpectatorGame(const World& w);
// A zoom's target still lies ahead of a game past its pre-game steps: the game has more seconds
// left than the target.
bool ZoomLiesAhead(const World& w);

// A dialog's wait of `milliseconds` (events processed) under the hourglass, the normal pointer
// again after it.
void PauseWithHourglass(World& w, int milliseconds);

inline bool IsInternetGame(const World& w) {
  return w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
}
inline bool IsInternetClient(const World& w) { return w.net.InternetClientConnected == "Y"; }
// The cover's captions over the game window of the machine whose turn it is not: the opponent
// calls a play, or (on the client after its defence or return call) watches the play's result.
inline constexpr std::string_view kOpponentCalling = " Your opponent is calling a play.. ";
inline constexpr std::string_view kOpponentViewing = " Your opponent is viewing the play result.. ";

// The league plays college rules ("C") or high-school rules.
inline bool CollegeLeague(const World& w) { return w.league.LeagueRules.LeagueType.Get() == "C"; }
inline bool HighSchoolRules(const World& w) { return w.league.LeagueRules.HighSchoolRules != 0; }

// A team's city: the first text field of the side's team record, trimmed.
std::string SideCity(const World& w, int side);
// A team's abbreviation as stored (3 characters, blank-padded) and trimmed.
std::string SideAbbreviation(const World& w, int side);
std::string SideAbbreviationTrimmed(const World& w, int side);

// The game plan of the team on a side.
const GamePlanRecord& SidePlan(const World& w, int side);

// The ball's spot for a kickoff from the rules' kickoff line, as yards to the goal.
int KickoffSpotYardsToGoal(const World& w);

// The number of the play being resolved (PlayCount + 1), kept within the per-play tables.
int CurrentPlayNumber(const World& w);

// Keeps `text` as line `line` of the last play shown (play PlayCount) in the game's history. A
// timeout taken between plays changes a line of that play's narration, which is still the
// buffer's; the coming play has no lines yet and writes its own when it is shown.
void KeepLineOfShownPlay(World& w, int line, const std::string& text);

// The formation a side's lineup number stands for: the number itself, or for the flex
// lineups 1 and 2 the formation the game plan maps them to.
int MappedOffenseFormation(const World& w, int side, int formation);
int MappedDefenseFormation(const World& w, int side, int formation);

// Minutes, a colon and two-digit seconds ("9:05", "12:40").
std::string ClockMinutesSeconds(long seconds);

}  // namespace tf
