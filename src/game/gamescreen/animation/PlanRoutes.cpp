// The pass route of one eligible receiver: a depth class and a route by his position and the
// call, a route depth, and the route's waypoints frame by frame. The target runs the route that
// was called; every other receiver a decoy route fitting his position.

#include <algorithm>
#include <cmath>

#include "game/gamescreen/animation/PlanCommon.h"

namespace tf {

using namespace anim;

namespace {

// Out moves away from the middle and In toward it, with zero treated as the negative side. In does
// not stop at the middle: In(-6, 11) is 5, so a crossing receiver ends on the other side.
double Out(double s, double a) { return s <= 0 ? s - a : s + a; }
double In(double s, double a) { return s <= 0 ? s + a : s - a; }
double Held(double v, double h) { return std::clamp(v, -h, h); }

// The depth class of a decoy by position, from one draw G = rnd(100).
std::string DepthClass(const std::string& pos, long g) {
  if (pos == "RB") return g <= 95 ? "SHORT" : "MEDIUM";
  if (pos == "TE") return g <= 60 ? "SHORT" : g <= 62 ? "LONG" : "MEDIUM";
  // The single draw splits into 10 short, 21 long, 44 bomb and 25 medium in a hundred.
  if (pos == "WR") return g <= 10 ? "SHORT" : g <= 31 ? "LONG" : g <= 75 ? "BOMB" : "MEDIUM";
  return g <= 60 ? "SHORT" : g == 81 || g == 82 ? "LONG" : "MEDIUM";
}

}  // namespace

// Turns a class and route into waypoints from frame 2 on, with depths scaled by d and laterals
// built from the start s. A pair it does not list yields no points and zero legs. The leg count
// sets the play's timing and need not match the last waypoint's frame.
std::vector<RouteWaypoint> RouteShape(const std::string& cls, const ShortCode& route, double s, double d, int yardsToGoal,
                                      RandomSource& draws, int& legs) {
  const auto draw = [&draws](long n) { return RandomUpTo(draws, n); };
  std::vector<RouteWaypoint> pts;
  legs = 0;
  if (cls == "SHORT") {
    if (IsOneOf(route, "HITCH", "QUICK")) legs = 2, pts = {{2, 0.5 * d, s}, {3, d, s}};
    else if (route == "FLY") legs = 2, pts = {{2, 0.4 * d, s}, {3, d, s}};
    else if (route == "FLAT") {
      // A receiver starting inside is first moved out to 8 yards. With s = -5 and d = -4 he passes
      // (-7, -8) and (-6, -11) and ends at (-4, -20).
      double wv = std::fabs(s) > 7 ? s : (s <= 0 ? -8 : 8);
      wv = Held(wv, 19);
      const double w2 = Held(Out(wv, 3), 17);
      legs = 3;
      pts = {{2, d - 3, wv}, {3, d - 2, w2}, {4, d, w2 < 0 ? -20.0 : 20.0}};
    } else if (route == "SHOVEL") {
      const long a1 = draw(3);
      const double y2 = static_cast<double>(a1 - draw(3));
      const long a2 = draw(3);
      const double y3 = static_cast<double>(a2 - draw(3));
      legs = 2, pts = {{2, d, y2}, {3, d, y3}};
    } else if (route == "SLANT") legs = 3, pts = {{2, 0.3 * d, 0.6 * s}, {3, 0.6 * d, 0.3 * s}, {4, d, 0}};
    else if (route == "OUT") legs = 3, pts = {{2, d - 4, s}, {3, d - 2, Held(Out(s, 4), 19)}, {4, d, Held(Out(s, 8), 19)}};
    else if (route == "CROSS") legs = 3, pts = {{2, 0.5 * d, s}, {3, d, s}, {4, d, In(s, 6)}};
  } else if (cls == "MEDIUM" || cls == "RBPASS" || cls == "WRPASS" || cls == "SEAM" || cls == "ISOLATE") {
    if (IsOneOf(route, "HITCH", "QUICK", "")) {
      const long up = draw(2);
      legs = 3, pts = {{2, 0.5 * d, s}, {3, d + 2, s}, {4, d, s + up - draw(2)}};
    } else if (route == "FADE") {
      // The route ends 1 to 6 yards past the goal line whatever d is. PlanReceiverRoute later
      // pulls the 25-yard edge in to 23 in frame 3 and 24 in frame 4.
      double f = std::fabs(s) > 9 ? s : (s <= 0 ? -9 : 9);
      f = Held(f, 25);
      const double edge = f > 0 ? 25 : -25;
      legs = 3, pts = {{2, d - 3, f}, {3, d - 2, edge}, {4, static_cast<double>(yardsToGoal + draw(6)), edge}};
    } else if (route == "FLY") legs = 3, pts = {{2, 0.33 * d, s}, {3, 0.66 * d, s}, {4, d, s}};
    else if (route == "OUT") legs = 4, pts = {{2, 0.5 * d, s}, {3, d - 1, s}, {4, d, Out(s, 3)}, {5, d, Held(Out(s, 8), 19)}};
    else if (route == "CROSS") legs = 4, pts = {{2, 0.5 * d, s}, {3, d, s}, {4, d, In(s, 5)}, {5, d, In(s, 11)}};
    else legs = 4, pts = {{2, 0.25 * d, 0.75 * s}, {3, 0.5 * d, 0.5 * s}, {4, 0.75 * d, 0.25 * s}, {5, d, 0}};
  } else if (cls == "LONG" || cls == "FLEAFLKR") {
    if (IsOneOf(route, "HITCH", "FLEAFLKR", "FLY"))
      legs = 5, pts = {{2, 0.2 * d, s}, {3, 0.4 * d, s}, {4, 0.6 * d, s}, {5, 0.8 * d, s}, {6, d, s}};
    else if (route == "CROSS")
      legs = 5, pts = {{2, 0.33 * d, s}, {3, 0.66 * d, s}, {4, d, s}, {5, d, In(s, 6)}, {6, d, In(s, 13)}};
    else if (IsOneOf(route, "SLANT", "SLUGO")) {
      // The break eases from s toward a third of it. With s = 12, b is 4 and the laterals run 11,
      // 10, 8, 6 and 4. The last point is on frame 7, so frame 6 gets none.
      const double b = s / 3;
      legs = 5;
      pts = {{2, 0.15 * d, IntDown(b + 0.9 * (s - b))},
             {3, 0.3 * d, IntDown(b + 0.75 * (s - b))},
             {4, 0.55 * d, IntDown(b + 0.5 * (s - b))},
             {5, 0.75 * d, IntDown(b + 0.25 * (s - b))},
             {7, d, b}};
    } else if (route == "OUT")
      legs = 5, pts = {{2, 0.25 * d, s}, {3, 0.5 * d, s}, {4, 0.75 * d, s}, {5, d - 1, s}, {6, d, Held(Out(s, 8), 19)}};
  } else if (cls == "BOMB" || cls == "HAILMARY") {
    if (route == "FLY")
      legs = 6, pts = {{2, 0.15 * d, s}, {3, 0.32 * d, s}, {4, 0.49 * d, s}, {5, 0.66 * d, s}, {6, 0.83 * d, s}, {7, d, s}};
    else
      legs = 6, pts = {{2, 0.15 * d, s}, {3, 0.32 * d, 0.8 * s}, {4, 0.49 * d, 0.6 * s}, {5, 0.66 * d, 0.4 * s}, {6, 0.83 * d, 0.2 * s}, {9, d, 0}};
  } else if (cls == "SECONDARY") {
    const long up = draw(3);
    const double s2 = s + up - draw(3);
    legs = static_cast<int>(draw(2)) + 3;
    pts = {{2, 0.3 * d, s2}, {3, 0.6 * d, s2}};
    for (int f = 4; f <= 19; ++f) pts.push_back({f, d, s2});
  } else if (cls == "SCREEN") {
    double wv = std::fabs(s) > 7 ? s : (s <= 0 ? -6 : 6);
    wv = Held(wv, 15);
    const double w2 = Held(Out(wv, 3), 15);
    const double w3 = Out(w2, 2);
    legs = 4;
    pts = {{2, d - 7, s}, {3, d - 7, wv}, {4, d - 4, w2}, {5, d, w3}};
  }
  return pts;
}

// Fills one receiver's rows. AnimatePassPlay must have set the ball carrier's slot and the called
// target's slot beforehand, as both decide which route he runs.
void PlanReceiverRoute(World& w, int slot) {
  const PlayState& p = w.play;
  AnimationState& st = AnimationOf(w);
  AnimationPlan& a = st.Plan;
  auto& X = a.OffensePathX;
  auto& Y = a.OffensePathY;
  // 1. Start.
  const double s = -Y[0][slot];
  a.RouteStartY = s;
  a.RouteEndY[slot] = s;
  if (a.BallCarrierSlot >= 1 && a.BallCarrierSlot <= 11) a.RunnerLateralTarget = -Y[0][a.BallCarrierSlot];
  // 2-4. Position, depth class and route.
  const std::string pos = SlotPosition(w, slot, true);
  // This draw and the next are made for the target too, though his class and route are replaced
  // below, so every receiver uses the same number of rolls up to here.
  std::string cls = DepthClass(pos, Rnd(w, 100));
  ShortCode route = Rnd(w, 5) == 1 ? "SLANT" : "HITCH";
  const int player = OffenceAt(w, slot);
  const bool target = slot == a.BallCarrierSlot;
  const bool called = player != 0 && player == p.CalledBallCarrier;
  // 5.
  if (target) {
    cls = p.OffensivePlayCall.Text();
    route = p.PassRoute;
  }
  if (called) cls = p.CalledPlayCode.Text();
  // 6. The route depth.
  double& d = a.RouteDepth;
  // d refers to the plan's RouteDepth, so each receiver overwrites the value left by the one
  // before.
  if (cls == "SCREEN") {
    d = p.PassAirYards;
  } else if (cls == "SHORT" || cls == "SECONDARY") {
    if (pos == "RB" && Rnd(w, 3) < 3) route = "FLAT";
    else if (pos == "TE" && Rnd(w, 3) < 2) route = "FLAT";
    d = route == "FLAT" ? -(Rnd(w, 3) + 3) : Rnd(w, 3) + 2;
  } else if (cls == "MEDIUM") {
    d = Rnd(w, 4) + 7;
    if (route == "FADE") d = p.YardsToGoal + Rnd(w, 5);
  } else if (cls == "LONG" || cls == "FLEAFLKR") {
    if (Rnd(w, 3) == 1) route = "FLY";
    d = Rnd(w, 6) + 17;
  } else if (cls == "BOMB" || cls == "HAILMARY") {
    route = Rnd(w, 3) == 1 ? "POST" : "FLY";
    d = Rnd(w, 5) + 30;
  }
  // 7.
  if (target) {
    d = p.PassAirYards;
    // The catch must come before the end of the gain: a pass of 10 yards that gained only 6 gives
    // a route depth of 5.
    if (p.PassResultCode == "C") d = std::min(d, static_cast<double>(p.YardsGained - 1));
  }
  // 8. The final route.
  if (target) route = p.PassRoute;
  if (called) route = p.CalledPassRoute;
  // A decoy must not copy the route of the real or the called target. HITCH is a usable substitute
  // because each class that DepthClass returns has a shape for it, BOMB through its general
  // branch.
  if (!target && route == p.PassRoute) route = "HITCH";
  if (slot != p.AnimationCalledTargetSlot && route == p.CalledPassRoute) route = "HITCH";

  // 9. The geometry.
  int legs = 0;
  const std::vector<RouteWaypoint> pts = RouteShape(cls, route, s, d, p.YardsToGoal, *w.program.Random, legs);
  if ((cls == "LONG" || cls == "FLEAFLKR") && IsOneOf(route, "SLANT", "SLUGO")) a.RouteBreakY = s / 3;
  if (cls == "SCREEN") {
    // Two linemen lead the screen.
    const int la = s <= 0 ? 7 : 10;
    const int lb = s <= 0 ? 8 : 11;
    for (int f = 2; f <= 4; ++f) {
      // The index is valid because the SCREEN shape has four points, for frames 2 to 5. Reading
      // one frame ahead puts the two linemen in front of the receiver.
      const RouteWaypoint& r = pts[static_cast<std::size_t>(f - 1)];  // the receiver's frame f + 1
      const long spread = f == 2 ? 6 : f == 3 ? 5 : 3;
      const double lift = f == 2 ? 3 : f == 3 ? 2 : 0;
      for (int man : {la, lb}) {
        X[f][man] = r.X + lift + Rnd(w, spread);
        Y[f][man] = man == la ? r.Y - Rnd(w, 3) : r.Y + Rnd(w, 3);
      }
    }
  }
  // Without waypoints the receiver's rows stay as they were and RouteEndY keeps his starting
  // lateral.
  if (!pts.empty()) {
    a.RouteLegCount = legs;
    for (const RouteWaypoint& pt : pts) {
      X[pt.Frame][slot] = pt.X;
      Y[pt.Frame][slot] = pt.Y;
    }
    a.RouteEndY[slot] = pts.back().Y;
  }
  // 10. The sideline holds the early frames.
  for (int f = 1; f <= 7; ++f)
    if (Y[f][slot] != kNoPlan) Y[f][slot] = Held(Y[f][slot], f <= 3 ? 23 : 24);
  // 11. The target's legs set the play's length.
  if (target) {
    // AnimationFrameCount still holds its starting 2 here, so three legs put the interception at
    // frame 5, one after the throw at frame 4.
    w.play.AnimationTargetRouteLegs = a.RouteLegCount;
    if (p.PassResultCode == "I") a.InterceptionFrame = a.RouteLegCount + a.AnimationFrameCount;
  }
}

}  // namespace tf
