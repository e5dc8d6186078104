// Lateral field zones: where each offensive player stands across the field, and in which
// zone the ball ends the play.

#include <algorithm>

#include "game/engine/rules/GameRules.h"
#include "game/engine/rules/RulesSupport.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using namespace rules;

int ZoneNumber(const std::string& zone) {
  if (zone == "L+") return -2;
  if (zone == "L") return -1;
  if (zone == "R") return 1;
  if (zone == "R+") return 2;
  return 0;
}

std::string ZoneOf(int z) {
  if (z <= -2) return "L+";
  if (z == -1) return "L";
  if (z == 0) return "M";
  if (z == 1) return "R";
  return "R+";
}

// The centre of a marker across the field, as a share of the picture (single precision), and
// whether the field runs vertically.
float MarkerShare(const World& w, int slot) {
  const GameScreenState& s = w.screen;
  if (w.program.BBsetup.FieldLayout == 1) {
    const float width = static_cast<float>(s.FieldImageWidth);
    return width > 0 ? static_cast<float>(s.OffenseMarkerLeft[slot] + s.OffenseMarkerWidth[slot] / 2.0) / width : 0.5f;
  }
  const float height = static_cast<float>(s.FieldImageHeight);
  return height > 0 ? static_cast<float>(s.OffenseMarkerTop[slot] + s.OffenseMarkerHeight[slot] / 2.0) / height : 0.5f;
}

// Step 2: the zone of each offensive player's marker.
void ClassifyPlayers(World& w) {
  PlayState& play = w.play;
  const bool vertical = w.program.BBsetup.FieldLayout == 1;
  const bool mirrored = !vertical && play.OffenseSide == 2;
  for (int slot = 1; slot <= 11; ++slot) {
    const float c = MarkerShare(w, slot);
    const char* zone = "M";
    if (c < 0.25f) zone = mirrored ? "R+" : "L+";
    else if (c < 0.47f) zone = mirrored ? "R" : "L";
    else if (c > 0.75f) zone = mirrored ? "L+" : "R+";
    else if (c > 0.53f) zone = mirrored ? "L" : "R";
    play.PlayerZone[slot] = zone;
  }
}

// The side of the field a middle target stands on: the half of the picture his marker's
// centre lies in, read along the same axis as the zones.
std::string MiddleTargetSide(const World& w) {
  const int slot = std::clamp(w.play.BallCarrierSlot, 1, 11);
  const bool left = MarkerShare(w, slot) < 0.5f;
  const bool mirrored = w.program.BBsetup.FieldLayout != 1 && w.play.OffenseSide == 2;
  return left != mirrored ? "L" : "R";
}

int Drift(World& w, int z) {
  const long a = Draw(w, 2);
  const long b = Draw(w, 2);
  return z + static_cast<int>(a - b);
}

int Toward(const ShortCode& direction, int z, int steps) {
  if (direction == "L") return z - steps;
  if (direction == "R") return z + steps;
  return z;
}

int SideMove(World& w, int z, long a, long b) {
  const PlayState& play = w.play;
  const long gain = play.YardsGained;
  int steps = 0;
  {
    const long first = Draw(w, 10);
    const long second = Draw(w, 5);
    if (first <= a || gain >= second + 5) steps = 1;
  }
  {
    const long first = Draw(w, 10);
    const long second = Draw(w, 15);
    if (steps == 1 && first < b && gain >= second + 15) steps = 2;
  }
  return Toward(play.PlayDirection, z, steps);
}

// Step 4.1: a run.
int RunZone(World& w, int z) {
  const PlayState& play = w.play;
  const LongCode& call = play.OffensivePlayCall;
  const long gain = play.YardsGained;
  if (call == "QBSNEAK") return static_cast<int>(Int(z / 2.0));
  if (call == "OFFTACKLE" || call == "TRAP") return SideMove(w, z, 3, 2);
  if (IsOneOf(call, "SWEEP", "JETSWEEP", "STRETCH", "BOOTLEG")) return SideMove(w, z, 9, 4);
  if (call == "PITCH") {
    int steps = 0;
    const long odds = Draw(w, 10);
    if (gain >= -5 || odds <= 9) steps = 1;
    const long a = Draw(w, 10);
    const long b = Draw(w, 15);
    if (steps == 1 && a < 6 && gain >= b + 10) steps = 2;
    return Toward(play.PlayDirection, z, steps);
  }
  if (IsOneOf(call, "REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE")) return z < 0 ? static_cast<int>(Draw(w, 2)) : -static_cast<int>(Draw(w, 2));
  if (gain > Draw(w, 10) + 5) z = Drift(w, z);
  if (gain > Draw(w, 10) + 15) z = Drift(w, z);
  return z;
}

// Step 4.2: a pass.
int PassZone(World& w, int z) {
  const PlayState& play = w.play;
  const ShortCode& route = play.PassRoute;
  if (route == "CROSS" || route == "SLANT") z = 0;
  if (route == "OUT" || route == "FLAT") z = z < 0 ? z - 2 : z + 2;
  const long a = Draw(w, 10);
  const long b = Draw(w, 20);
  if (a == 1 || play.YardsGained > play.PassAirYards + b) z = Drift(w, z);
  return z;
}

// Step 4.4: the route decides the ball's zone from the target's.
void RouteZone(World& w) {
  PlayState& play = w.play;
  const std::string t = play.PlayerZone[std::clamp(play.BallCarrierSlot, 1, 11)];
  const ShortCode& route = play.PassRoute;
  auto outside = [&]() -> std::string {
    if (t == "L" || t == "L+") return "L+";
    if (t == "R" || t == "R+") return "R+";
    return MiddleTargetSide(w);
  };
  if (IsOneOf(route, "OUT", "FLAT", "QUICK")) play.BallLateralZone = outside();
  else if (IsOneOf(route, "IN", "SLANT", "CROSS")) play.BallLateralZone = t == "L+" ? "L" : t == "R+" ? "R" : "M";
  // (a route is never "SECONDARY", which is the name of a call, not of a route)
  else if (IsOneOf(route, "HITCH", "SHOVEL", "SEAM", "ISOLATE")) play.BallLateralZone = t;
  else if (route == "SCREEN") {
    const bool back = play.BallCarrierSlot <= RunningBacksOf(w, play.OffensiveFormation);
    play.BallLateralZone = back || t == "M" ? MiddleTargetSide(w) : outside();
  }
}

}  // namespace

void ClassifyFieldZones(World& w) {
  PlayState& play = w.play;
  play.BallLateralZone = play.BallHashSpot;
  if (play.PlayCategory == 2 && play.PassResultCode == "X") return;
  ClassifyPlayers(w);
  const std::string carrierZone = play.PlayerZone[std::clamp(play.BallCarrierSlot, 1, 11)];
  int z = ZoneNumber(carrierZone);
  if (play.RanOutOfBounds != "Y") {
    if (play.PlayCategory == 1) z = RunZone(w, z);
    if (play.PlayCategory == 2) z = PassZone(w, z);
    play.BallLateralZone = ZoneOf(z);
    if (play.PlayCategory == 2) RouteZone(w);
    return;
  }
  if (carrierZone == "L" || carrierZone == "L+") play.BallLateralZone = "L+";
  else if (carrierZone == "R" || carrierZone == "R+") play.BallLateralZone = "R+";
  else play.BallLateralZone = Draw(w, 2) == 1 ? "L+" : "R+";
  if (play.PlayCategory == 1 && play.PlayDirection == "L") play.BallLateralZone = "L+";
  if (play.PlayCategory == 1 && play.PlayDirection == "R") play.BallLateralZone = "R+";
}

}  // namespace tf
