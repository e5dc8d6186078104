// The play diagrams drawn from the plays' own calls: the offence panel's label gives the call,
// the field's start spots place the offence, and the animation's run and route shapes give the
// paths, each random part taken at the middle of its range.

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/TeamAnalysis.h"
#include "game/gamescreen/animation/PlayAnimation.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/FieldScene.h"
#include "support/Random.h"

namespace tf {

namespace {

// The standard formation (two backs, two receivers, a tight end) and its first receiver's slot.
constexpr int kDiagramFormation = 3;
constexpr int kDiagramReceiverSlot = 3;
constexpr int kDiagramPasserSlot = 6;
// A run is drawn gaining 8 yards; a pass to a route of the depth its class names.
constexpr double kDiagramRunYards = 8;
constexpr int kDiagramYardsToGoal = 12;
// The run planner gives the ball to the snap's holder in frames 1 and 2, to the carrier after.
constexpr int kFirstCarrierFrame = 3;

// Every draw in the middle of its range.
class MiddleDraws final : public RandomSource {
 protected:
  double DrawUniform() override { return 0.5; }
};

struct DiagramCall {
  std::string Code;
  ShortCode Direction;
  ShortCode Route;
  bool Run = false;
};

bool CallOfLabel(const char* caption, DiagramCall& call) {
  if (caption == nullptr || *caption == '\0') return false;
  for (int label = 1; label <= 72; ++label) {
    const PlayLabelCall& c = PlayLabelTable(label);
    if (std::string(c.Caption) != caption) continue;
    call.Code = c.Code;
    // The strong side is the right, the weak side the left.
    const std::string direction = c.Direction;
    call.Direction = direction == "S" ? "R" : direction == "W" ? "L" : direction;
    call.Run = RunFamilyLabel(label);
    // A pass without a route runs the one its code names (the flea flicker, the Hail Mary).
    call.Route = *c.Route != '\0' || call.Run ? c.Route : c.Code;
    return !call.Code.empty();
  }
  return false;
}

// The depth a pass's route is drawn to: the middle of its class's depths.
double RouteDepthOf(const std::string& cls, const ShortCode& route) {
  if (cls == "SCREEN") return -2;
  if (cls == "SHORT") return route == "FLAT" ? 2 : route == "SHOVEL" ? 1 : route == "QUICK" ? 6 : 7.5;
  if (cls == "MEDIUM") return 12.5;
  if (cls == "LONG" || cls == "FLEAFLKR") return 25;
  if (cls == "BOMB") return 45;
  if (cls == "HAILMARY") return 50;
  return 0;
}

int RunCarrierSlot(const std::string& code) {
  if (code == "QBSNEAK" || code == "BOOTLEG") return kDiagramPasserSlot;
  if (code == "ENDAROUND" || code == "JETSWEEP" || code == "REVERSE" || code == "DOUBLEREV") return kDiagramReceiverSlot;
  return 1;
}

int PassTargetSlot(const std::string& code, const ShortCode& route) {
  return code == "SCREEN" || route == "FLAT" || route == "SHOVEL" ? 1 : kDiagramReceiverSlot;
}

void AddPoint(std::vector<DiagramPoint>& points, DiagramPoint p) {
  if (points.empty() || !(points.back() == p)) points.push_back(p);
}

// The carrier's run: the planner's timing, aim, approach and waypoints for slot c, then the
// path through the frames, each frame moving him in the directions it plans; `taken` gets where
// he is when the ball is first his.
DiagramPath RunPath(const DiagramCall& call, int c, DiagramPoint start, RandomSource& draws, DiagramPoint& taken) {
  auto plan = std::make_unique<AnimationPlan>();
  AnimationPlan& a = *plan;
  for (int f = 0; f <= kPathFrames; ++f)
    for (int s = 1; s <= 11; ++s) a.OffensePathX[f][s] = a.OffensePathY[f][s] = kNoPlan;
  a.OffensePathX[0][c] = start.Y;
  a.OffensePathY[0][c] = -start.X;
  int handoff = 0, base = 2;
  RunTiming(call.Code, handoff, base);
  const int legs = std::max(1, static_cast<int>(std::floor(kDiagramRunYards / 5 + 0.5)));
  const int frames = base + legs + 1;
  const double perFrame = kDiagramRunYards / legs;
  for (int k = handoff; k <= frames; ++k)
    a.OffensePathX[k][c] = std::min(perFrame * (k - handoff), kDiagramRunYards - 1);
  a.OffensePathX[frames][c] = kDiagramRunYards - 1;
  const double aim = RunAim(call.Code, start.X, call.Direction, "M", draws);
  RunApproach(a, call.Code, c, draws);
  RunWaypoints(a, call.Code, c, aim, 1);
  DiagramPath path{DiagramPath::Kind::Carrier, {start}};
  DiagramPoint at = start;
  for (int f = 1; f <= frames; ++f) {
    if (a.OffensePathY[f][c] != kNoPlan) at.X = a.OffensePathY[f][c];
    if (a.OffensePathX[f][c] != kNoPlan) at.Y = a.OffensePathX[f][c];
    AddPoint(path.Points, at);
    if (f == kFirstCarrierFrame) taken = at;
  }
  return path;
}

}  // namespace

PlayDiagramDrawing DrawPlayDiagram(const World& w, int number) {
  PlayDiagramDrawing drawing;
  DiagramCall call;
  if (!CallOfLabel(PlayDiagramAt(number).PlayLabel, call)) return drawing;
  const FormationTables& formations = w.program.Formations;
  auto play = std::make_unique<PlayState>();
  play->OffensiveFormation = kDiagramFormation;
  play->StrongSide = "R";
  Arr<StartSpot, 1, 11> spots;
  ScrimmageStartSpots(*play, formations, nullptr, kDiagramFormation, "M", spots);
  Arr<DiagramPoint, 1, 11> at;
  for (int s = 1; s <= 11; ++s) {
    at[s] = {-spots[s].Lateral, spots[s].Depth};
    drawing.Players.push_back({at[s], formations.OffenseSlotPositions[kDiagramFormation][s].Str()});
  }
  MiddleDraws draws;
  const DiagramPoint passer = at[kDiagramPasserSlot];
  if (call.Run) {
    const int c = RunCarrierSlot(call.Code);
    // The ball goes from the quarterback to the carrier where it first is his.
    DiagramPoint taken = at[c];
    drawing.Paths.push_back(RunPath(call, c, at[c], draws, taken));
    if (c != kDiagramPasserSlot) drawing.Paths.push_back({DiagramPath::Kind::Ball, {passer, taken}});
    return drawing;
  }
  const int t = PassTargetSlot(call.Code, call.Route);
  int legs = 0;
  const std::vector<RouteWaypoint> route =
      RouteShape(call.Code, call.Route, at[t].X, RouteDepthOf(call.Code, call.Route), kDiagramYardsToGoal, draws, legs);
  if (route.empty()) return drawing;
  DiagramPath receiver{DiagramPath::Kind::Carrier, {at[t]}};
  for (const RouteWaypoint& p : route) AddPoint(receiver.Points, {p.Y, p.X});
  // The passer's drop (the pass planner's: 6 or 7 yards, 9 for a screen).
  const double drop = call.Code == "SCREEN" ? -9 : -(RandomUpTo(draws, 2) + 6);
  const DiagramPoint thrown{passer.X, drop};
  drawing.Paths.push_back({DiagramPath::Kind::Drop, {passer, thrown}});
  drawing.Paths.push_back({DiagramPath::Kind::Ball, {thrown, receiver.Points.back()}});
  drawing.Paths.push_back(std::move(receiver));
  return drawing;
}

}  // namespace tf
