// The driver of the play animation: gates, the plan by the play's kind, the snap, the frames in
// drawing steps with the ball, its flight, the halo and the flag, the narration lines after the
// frames, and the closing moves. Every drawing step goes through FrameDelay, which hands it to
// the painter, paces it and records it for the replay.

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "game/gamescreen/animation/PlanCommon.h"
#include "game/narration/Narration.h"
#include "model/EngineServices.h"
#include "support/Numbers.h"

namespace tf {

using namespace anim;

namespace {

constexpr WinColor kYellow = 65535;
constexpr WinColor kRed = 255;

std::unordered_map<const World*, std::unique_ptr<AnimationState>>& States() {
  static std::unordered_map<const World*, std::unique_ptr<AnimationState>> states;
  return states;
}

long Twips(double v) { return static_cast<long>(std::nearbyint(v)); }

// The geometry of the field the steps are drawn on, and the boxes' places as they move.
struct Drawing {
  World& w;
  AnimationState& st;
  AnimationPlan& a;
  double W = 0;          // the field picture, twips
  double H = 0;
  double YardWidth = 0;
  double YardHeight = 0;
  double BallLateral = 0;
  double BallWidth = 0;
  double BallHeight = 0;
  double BallStartLeft = 0;
  double OBoxW = 0, OBoxH = 0, DBoxW = 0, DBoxH = 0;
  double CarryOffset = 0;
  double PostHeight = 0;  // the goal post's picture
  int BoxFontPoints = 8;
  WinColor OBack = kWhite, OFore = kBlack, DBack = kWhite, DFore = kBlack;
  double LineX = 0;       // the offence's line of scrimmage for the defence and the offence
  double OffenceLineX = 0;
  AnimationStep Now;      // what the field shows now
  // The flag box.
  long FlagW = 0, FlagH = 0;
  // The flight.
  double FlightStartX = 0, FlightStartY = 0, FlightEndX = 0, FlightEndY = 0;
  double FlightDeltaX = 0, FlightDeltaY = 0, PassMissOffset = 0;
  double FrameSubSteps = 0;
  bool Scrimmage = false;  // runs and passes
  const FieldScene* Start = nullptr;  // the play's starting field (the captions' colours)

  Drawing(World& world, AnimationState& state) : w(world), st(state), a(state.Plan) {}

  CueView Cues() {
    CueView v{Now};
    v.FieldWidth = W, v.FieldHeight = H;
    v.OBoxW = OBoxW, v.OBoxH = OBoxH, v.DBoxW = DBoxW, v.DBoxH = DBoxH;
    v.BallWidth = BallWidth;
    v.BoxFontPoints = BoxFontPoints;
    v.OffenceBack = OBack, v.OffenceFore = OFore, v.DefenceBack = DBack, v.DefenceFore = DFore;
    v.FrameSubSteps = FrameSubSteps;
    return v;
  }

  int OSide() const { return w.play.OffenseSide; }
};

void Paint(Drawing& d) {
  if (d.st.Canvas != nullptr) d.st.Canvas->PaintStep(d.Now);
}

// Brings a piece to the front of its level (the window's or the field's); true when that
// changed what stands on top of the level.
bool BringToFront(std::vector<StackedPiece>& stacking, StackedPiece piece) {
  const StackedPiece* top = nullptr;
  for (const StackedPiece& p : stacking)
    if (p.OfTheWindow() == piece.OfTheWindow()) top = &p;
  const bool changed = top == nullptr || !(*top == piece);
  stacking.erase(std::remove(stacking.begin(), stacking.end(), piece), stacking.end());
  stacking.push_back(piece);
  return changed;
}

using Piece = StackedPiece::Kind;

void RecordReplayFrame(Drawing& d) {
  ++d.w.screen.ReplayFrameCount;
  if (static_cast<long>(d.st.Replay.size()) < kReplayFrames) {
    d.st.Replay.push_back(d.Now);
    d.st.Replay.back().PopUp.Shown = false;
  }
}

void Pause(World& w, int ms) {
  w.services.Pace->Pause(ms);
  w.services.Pace->Pump();
}

// One drawing step: painted, paced by the chalkboard speed and the frame's stage, recorded.
void FrameDelay(Drawing& d) {
  const int k = d.st.CurrentFrame;
  const bool flight = k >= 0 && k <= kPathFrames && d.a.BallFlightFrame[k] == 1;
  d.Now.Frame = k;
  d.Now.PauseMs = FramePauseMs(d.w.program.BBsetup.ChalkboardSpeed.Get(), k, flight);
  Paint(d);
  Pause(d.w, d.Now.PauseMs);
  RecordReplayFrame(d);
}

int Holder(const AnimationPlan& a, int f) { return f >= 0 && f <= kPathFrames ? a.BallHolderByFrame[f] : 0; }

// The side carrying the ball in frame f: 1 the offence, 2 the defence.
bool DefenceCarries(const Drawing& d, int f) {
  const PlayState& p = d.w.play;
  bool defence = false;
  if (p.PassResultCode == "I" && d.a.InterceptionFrame > 0 && f >= d.a.InterceptionFrame) defence = true;
  if (p.FumbleFlag != "N" && d.a.FumbleFrame > 0 && f >= d.a.FumbleFrame) defence = p.FumbleFlag == "D";
  return defence;
}

void PlaceHalo(Drawing& d, bool defence, bool afterCompletion) {
  const int side = defence ? 3 - d.OSide() : d.OSide();
  d.Now.HaloLeft = Twips(d.Now.BallLeft - 290 + (side - 1) * 270.0);
  d.Now.HaloTop = Twips(d.Now.BallTop - 155.0);
  const int halo = d.w.program.BBsetup.ChalkboardHalo.Get();
  d.Now.HaloShown = false;
  if (!defence && !afterCompletion && halo != 0) {
    d.Now.HaloColor = halo == 2 ? kBlack : halo == 3 ? kRed : kWhite;
    d.Now.HaloShown = true;
  } else if ((defence || afterCompletion) && halo == 1) {
    d.Now.HaloColor = kWhite;
    d.Now.HaloShown = true;
  }
}

// A punt fielded: the ball at the returner's box, on the side he runs toward.
void FollowPuntReturner(Drawing& d, int holder) {
  const AnimatedBox& box = d.Now.Defense[holder];
  d.Now.BallTop = Twips(box.Top + d.DBoxH / 2 - d.Now.BallHeight / 2.0);
  d.Now.BallLeft = Twips(d.w.play.DefenseSide == 1 ? box.Left + d.DBoxW - 0.5 * d.BallWidth : box.Left - 0.5 * d.BallWidth);
  PlaceHalo(d, true, false);
}

// The ball follows its carrier in a drawing step outside a flight frame.
void FollowCarrier(Drawing& d, int f) {
  const PlayState& p = d.w.play;
  const int holder = Holder(d.a, f);
  if (d.a.AnimationFrameCount <= 1 || holder < 1 || holder > 11) return;
  if (p.PlayCategory == 3) {
    if (d.w.kick.KickResult == "RET" || d.w.kick.KickResult == "FC") FollowPuntReturner(d, holder);
    return;
  }
  if (!InSet(std::to_string(p.PlayCategory), {"1", "2", "4", "5", "61", "62"})) return;
  const bool defence = DefenceCarries(d, f);
  if (!defence) {
    double offset = d.CarryOffset;
    if (p.FumbleFlag == "O" && d.a.FumbleFrame > 0 && f >= d.a.FumbleFrame && d.OSide() == 2) offset = -75;
    d.Now.BallLeft = Twips(d.Now.Offense[holder].Left + offset);
    d.Now.BallTop = d.Now.Offense[holder].Top + 40;
  } else {
    double offset = d.OSide() == 1 ? 1.3 * d.BallWidth : -0.6 * d.BallWidth;
    offset += 3 - d.OSide() == 1 ? 360 : -260;
    d.Now.BallLeft = Twips(d.Now.Defense[holder].Left + offset);
    d.Now.BallTop = d.Now.Defense[holder].Top + 40;
  }
  PlaceHalo(d, defence, false);
  if (p.FumbleFlag != "N" && f == d.a.FumbleFrame) {
    d.Now.HaloShown = false;
    d.Now.BallBorder = kRed;
  }
}

// Where a kick comes down along the field (sd: -1 when the offence is side 1).
void KickFlightEndX(Drawing& d, double lead, double sd) {
  const PlayState& p = d.w.play;
  const KickState& k = d.w.kick;
  const AnimationPlan& a = d.a;
  if (p.PlayCategory == 3) {
    double yards = k.PuntYards + 14;
    if (k.KickResult == "TB") yards += 3 + static_cast<double>(Rnd(d.w, 5));
    if (k.KickResult == "K" || k.KickResult == "BK") yards = 0;
    d.FlightEndX = d.Now.BallLeft - d.YardWidth * yards * sd + 0.2 * d.BallWidth;
  } else if (p.PlayCategory == 4 || p.PlayCategory == 6) {
    d.FlightEndX = sd < 0 ? d.YardWidth * 125 : -50;
  } else {
    double yards = a.KickoffYards - 1;
    if (p.DefenseSide == 1) yards -= 1;
    d.FlightEndX = d.Now.BallLeft + (d.YardWidth * (yards + 1.5) + lead) * sd - (p.DefenseSide == 1 ? 60 : 0);
  }
}

// Where a kick comes down across the field; the punt's and the kickoff's returner is put where
// it comes down.
void KickFlightEndY(Drawing& d, int f) {
  World& w = d.w;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  AnimationPlan& a = d.a;
  const double sd = d.OSide() == 1 ? 1 : -1;
  if (p.PlayCategory == 3) {
    d.FlightEndY = d.BallLateral + a.PuntLandingY * d.YardHeight * sd;
    a.DefensePathY[3][1] = k.KickResult == "OB" ? std::clamp(a.PuntLandingY, -kLateralLimit, kLateralLimit) : a.PuntLandingY;
    if (k.KickResult == "TB") a.DefensePathX[3][1] = p.YardsToGoal - static_cast<double>(Rnd(w, 5)) - 3;
    if (k.KickResult == "OB") {
      if (d.FlightEndY < d.BallHeight) d.FlightEndY = 0;
      if (d.FlightEndY > d.H) d.FlightEndY = d.H - d.BallHeight / 2;
    }
  } else if (p.PlayCategory == 4 || p.PlayCategory == 6) {
    const double centre = d.H / 2;
    double h = d.PostHeight / 2;
    const ShortCode& result = w.game.GameSituation == "EXTRAPOINT" ? k.TryForTwo : k.FieldGoalResult;
    d.FlightEndY = centre;
    const bool goalLine = Trim(w.league.LeagueRules.GoalpostLocation.Get()) == "GOALLINE";
    if (result == "G") {
      h *= 0.95;
      const long r1 = Rnd(w, CInt(h));
      d.FlightEndY = centre + static_cast<double>(r1 - Rnd(w, CInt(h)));
      if (k.FieldGoalResult == "G") d.FlightEndY = centre;
    } else if (result == "M") {
      if (Rnd(w, 2) == 1) d.FlightEndY = centre + h + 35 + static_cast<double>(Rnd(w, 100)) + (goalLine ? 300 : 0);
      else d.FlightEndY = centre - h - 35 - static_cast<double>(Rnd(w, 100)) - (goalLine ? 300 : 0);
    } else if (result == "BK" || result == "K") {
      d.FlightEndX = d.Now.BallLeft + 500;
      const long r1 = Rnd(w, 500);
      d.FlightEndY = centre + static_cast<double>(r1 - Rnd(w, 500));
    }
  } else {
    d.FlightEndY = d.BallLateral + a.KickoffLandingY * d.YardHeight * sd + 120 * sd;
    // The returner stands where the ball comes down and runs his return from there.
    const int r = a.BallCarrierSlot;
    if (f == 3 && r >= 1 && r <= 11 && a.OffensePathX[3][r] != kNoPlan) {
      const double boxSd = d.OSide() == 1 ? -1 : 1;
      const double landing = (d.OffenceLineX - (d.FlightEndX - d.CarryOffset)) / (boxSd * d.YardWidth);
      const double shift = landing - a.OffensePathX[3][r];
      for (int g = 3; g <= kPathFrames; ++g)
        if (a.OffensePathX[g][r] != kNoPlan) a.OffensePathX[g][r] += shift;
    }
  }
}

// The flight of the ball in frame f, worked out at the start of the frame.
void SetUpFlight(Drawing& d, int f) {
  World& w = d.w;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  AnimationPlan& a = d.a;
  d.Now.HaloShown = false;
  const bool side1 = d.OSide() == 1;
  d.FlightStartX = d.Now.BallLeft + (side1 ? 160 : 0);
  d.FlightStartY = d.Now.BallTop + 40.0;
  const double lead = side1 ? -0.5 * d.BallWidth : 0.9 * d.BallWidth;
  double sd = side1 ? -1 : 1;
  const bool interception = p.PassResultCode == "I";
  const bool pass = p.PlayCategory == 2 || p.PlayCategory == 62;
  const bool deflectedMiss = p.PassResultCode == "X" && p.PassDeflected == "Y";
  int target = a.BallCarrierSlot;
  bool passerTarget = false;
  if (f == 3 && a.PasserSlot >= 1 && a.PasserSlot <= 5) target = a.PasserSlot, passerTarget = true;
  if (d.Scrimmage) {
    d.PassMissOffset = 0;
    if (p.PassResultCode == "X" && p.DroppedPass != "Y") {
      d.PassMissOffset = 300 + static_cast<double>(Rnd(w, 300));
      if (side1) d.PassMissOffset = -d.PassMissOffset;
      const long r7 = Rnd(w, 7);
      const long r10 = Rnd(w, 10);
      if (r7 == 1 && p.PassAirYards > 30 + r10) d.PassMissOffset = -d.PassMissOffset;
      d.PassMissOffset *= sd;
    }
    double tx = 0;
    if (interception && a.CoveringDefenderSlot >= 1) tx = a.DefensePathX[f][a.CoveringDefenderSlot];
    else if (target >= 1 && target <= 11) tx = a.OffensePathX[f][target];
    if (tx == kNoPlan && target >= 1 && target <= 11) tx = a.OffensePathX[0][target];
    d.FlightEndX = d.OffenceLineX - d.YardWidth * (tx + 1.5) * sd + (lead - d.PassMissOffset) * sd;
    if (deflectedMiss) d.FlightEndX = d.BallStartLeft;
    if (!interception) d.FlightEndX += side1 ? 60 : -60;
  } else {
    KickFlightEndX(d, lead, sd);
  }
  // Across the field: the sign turns with the offence's side.
  sd = side1 ? 1 : -1;
  if (d.Scrimmage) {
    const double passOffset = pass ? static_cast<double>(Twips(d.CarryOffset)) * (side1 ? -1 : 1) : 0;
    double ty = target >= 1 && target <= 11 ? a.OffensePathY[f][target] : 0;
    if (ty == kNoPlan && target >= 1 && target <= 11) ty = -a.OffensePathY[0][target];
    d.FlightEndY = d.BallLateral + ty * d.YardHeight * sd + passOffset + (pass ? d.OBoxH / 2 : 0);
    if (passerTarget) d.FlightEndY = d.BallLateral + ty * d.YardHeight * sd + passOffset + (pass ? d.OBoxH / 2 : 0);
    if (interception && a.CoveringDefenderSlot >= 1 && f + 1 <= kPathFrames) {
      d.FlightEndY = d.BallLateral + a.DefensePathY[f + 1][a.CoveringDefenderSlot] * d.YardHeight * sd + passOffset + d.DBoxH / 2;
      a.BallHolderByFrame[f] = a.CoveringDefenderSlot;
    }
    d.FlightEndY += 120 * sd;
    if (deflectedMiss) d.FlightEndY = d.BallLateral;
  } else {
    KickFlightEndY(d, f);
  }
  if (k.KickResult != "OB") d.FlightEndY += 50;
  d.FlightDeltaX = d.FlightEndX - d.FlightStartX;
  d.FlightDeltaY = d.FlightEndY - d.FlightStartY;
}

// The drawing steps of frame f: from the move of the ball's carrier, or the flight's length.
double SubSteps(Drawing& d, int f, double carrierMove) {
  const PlayState& p = d.w.play;
  const KickState& k = d.w.kick;
  double count = 0;
  if (d.a.BallFlightFrame[f] != 1) {
    count = std::max(std::fabs(carrierMove) / d.YardWidth, 5.0);
  } else {
    const LongCode& call = p.OffensivePlayCall;
    const bool pass = p.PlayCategory == 2 || p.PlayCategory == 62;
    if (!pass && call != "SECONDARY") {
      count = 10;
      if (call == "PITCH") count *= 2;
      if (call == "QUICK PITCH") count *= 1.5;
    } else {
      double air = std::max(p.PassAirYards, 7);
      if (call == "SHORT") air = std::max(air, 10.0);
      if (call == "MEDIUM") air = std::max(air, 15.0);
      if (call == "LONG") air = std::max(air, 20.0);
      if (call == "BOMB") air = std::max(air, 25.0);
      count = 1.5 * air;
    }
    if (pass && IsOneOf(p.PassRoute, "SCREEN", "OUT", "FLAT")) count += 5;
    if (!k.KickResult.empty()) count = 15 + k.PuntYards / 8.0;
    if (k.KickResult == "BK") count = 15;
    if (call == "EXTRAPOINT") count = d.w.league.LeagueRules.XpKickLine.Get() * 10 + 15;
    if (p.PlayCategory == 4) count = p.YardsToGoal + 17;
    if (p.PlayCategory == 6) count = d.w.league.LeagueRules.XpKickLine.Get() * 5 + 10;
    const double kickoff = p.PlayCategory == 5 ? d.a.KickoffYards : k.KickoffYards;
    if (kickoff > 0) count = kickoff < 20 ? 15 : 20;
    if (p.PlayCategory == 4 && (k.FieldGoalResult == "BK" || k.FieldGoalResult == "F")) count = 10;
    count *= 0.7;
  }
  return count * 3;
}

// One frame of the play.
void RunFrame(Drawing& d, int f) {
  World& w = d.w;
  AnimationPlan& a = d.a;
  const PlayState& p = w.play;
  d.st.CurrentFrame = f;
  const bool flight = a.BallFlightFrame[f] == 1;
  CueFrameStart(w, f);
  if (flight) SetUpFlight(d, f);
  // The targets of the frame: each box's move in twips.
  Arr<double, 1, 11> oh{}, ov{}, dh{}, dv{};
  const bool side1 = d.OSide() == 1;
  const double sd = side1 ? -1 : 1;
  const double dy = side1 ? 1 : -1;
  const bool next = f + 1 <= kPathFrames;
  for (int i = 1; i <= 11; ++i) {
    auto leftOf = [&](const AnimationPlan::Path& px, double line) {
      double x = px[f][i];
      if (f >= 4 && !flight && next && px[f + 1][i] != kNoPlan && px[f + 1][i] > x) x = (x + px[f + 1][i]) / 2;
      return line - sd * d.YardWidth * x;
    };
    auto topOf = [&](const AnimationPlan::Path& py, double boxH) {
      const double y = py[f][i];
      if (f >= 4 && !flight && next && py[f + 1][i] != kNoPlan && py[f + 1][i] > y) return d.BallLateral + dy * d.YardHeight * (y + py[f + 1][i]) / 2;
      return d.BallLateral + dy * d.YardHeight * y - (d.Scrimmage ? boxH / 2 : 0);
    };
    if (a.OffensePathX[f][i] != kNoPlan) oh[i] = leftOf(a.OffensePathX, d.OffenceLineX) - d.Now.Offense[i].Left;
    if (a.OffensePathY[f][i] != kNoPlan) ov[i] = topOf(a.OffensePathY, d.OBoxH) - d.Now.Offense[i].Top;
    if (a.DefensePathX[f][i] != kNoPlan) dh[i] = leftOf(a.DefensePathX, d.LineX) - d.Now.Defense[i].Left;
    if (a.DefensePathY[f][i] != kNoPlan) dv[i] = topOf(a.DefensePathY, d.DBoxH) - d.Now.Defense[i].Top;
    if (a.DefensePathY[f][i] == kNoPlan) {
      const long j1 = Rnd(w, 50);
      dh[i] += static_cast<double>(j1 - Rnd(w, 50));
      if (Rnd(w, 3) >= f) {
        const long j2 = Rnd(w, 30);
        dv[i] += static_cast<double>(j2 - Rnd(w, 30));
      }
    }
  }
  d.YardWidth = d.W / 120;
  const int holder = Holder(a, f);
  d.FrameSubSteps = SubSteps(d, f, holder >= 1 && holder <= 11 ? oh[holder] : 0);
  const double far = 0.75 * d.W;
  if (d.Scrimmage)
    for (int i = 1; i <= 11; ++i) {
      if (oh[i] > far) oh[i] = ov[i] = 0;
      if (dh[i] > far) dh[i] = dv[i] = 0;
    }
  const bool interception = p.PassResultCode == "I";
  const int c = a.CoveringDefenderSlot;
  CueView cues = d.Cues();
  for (int s = 1; s <= d.FrameSubSteps; ++s) {
    const bool closing = s == d.FrameSubSteps;
    for (int i = 1; i <= 11; ++i) {
      AnimatedBox& o = d.Now.Offense[i];
      if (oh[i] != 0 || ov[i] != 0) {
        const double top = std::clamp(o.Top + ov[i] / d.FrameSubSteps, 0.0, d.H - d.OBoxH);
        double left = std::max(o.Left + oh[i] / d.FrameSubSteps, 1.5 * d.OBoxW);
        if (left > d.W - 2.5 * d.OBoxW) left = d.W - 1.5 * d.OBoxW;
        o.Left = Twips(left);
        o.Top = Twips(top);
      }
      AnimatedBox& b = d.Now.Defense[i];
      if (interception && flight && i == c) {
        b.Left = Twips(d.FlightEndX);
        b.Top = Twips(d.FlightEndY);
      } else if (dh[i] != 0 || dv[i] != 0) {
        double top = std::max(b.Top + dv[i] / d.FrameSubSteps, 1.5 * d.DBoxH);
        if (top > d.H - 2.5 * d.DBoxH) top = d.H - 1.5 * d.DBoxH;
        double left = std::max(b.Left + dh[i] / d.FrameSubSteps, 1.5 * d.DBoxW);
        if (left > d.W - 2.5 * d.DBoxW) left = d.W - 1.5 * d.DBoxW;
        b.Left = Twips(left);
        b.Top = Twips(top);
      }
    }
    if (!flight) FollowCarrier(d, f);
    CueStepBefore(w, cues, f, s);
    FrameDelay(d);
    if (flight) {
      d.Now.HaloShown = false;
      d.Now.BallWidth = 180;
      d.Now.BallHeight = 120;
      double top = d.Now.BallTop + d.FlightDeltaY / d.FrameSubSteps;
      if (p.PlayCategory != 3) {
        if (top < d.OBoxH) top = d.OBoxH;
        if (top > d.H - 2 * d.OBoxH) top = d.H - d.OBoxH;
      }
      d.Now.BallTop = Twips(top);
      d.Now.BallLeft = Twips(d.Now.BallLeft + d.FlightDeltaX / d.FrameSubSteps);
      d.Now.BallBorder = kWhite;
    }
    if (interception && c >= 1 && c <= 11 && closing) {
      if (f == a.InterceptionFrame) d.Now.BallBorder = kYellow;
      if (f + 1 == a.InterceptionFrame) {
        const AnimatedBox& b = d.Now.Defense[c];
        d.Now.BallLeft = side1 ? Twips(b.Left - 0.8 * d.BallWidth) : Twips(b.Left + d.DBoxW - 0.2 * d.BallWidth);
      }
      if (flight || (f >= 1 && a.BallFlightFrame[f - 1] == 1))
        d.Now.BallTop = Twips(d.Now.Defense[c].Top + d.DBoxH / 2 - d.Now.BallHeight / 2.0);
    }
    CueStepAfter(w, cues, f, s);
    // A pop-up stands no longer than its drawing step.
    d.Now.PopUp.Shown = false;
    // The result captions as the throw ends: the interception at the close of its flight and
    // of the frame after, the completion over the flight's last two steps.
    const bool throwFrame = flight && d.Scrimmage && f + 1 == a.CatchFrame;
    if (interception && closing && (throwFrame || f == a.CatchFrame)) ShowInterceptionCaption(w, *d.Start, d.Now);
    if (p.PassResultCode == "C" && throwFrame && s >= d.FrameSubSteps - 1) ShowCompletionCaption(w, *d.Start, d.Now);
  }
  CueFrameEnd(w, cues, f);
  // The end of the frame.
  d.Now.BallBorder = kBlack;
  d.Now.BallHeight = Twips(d.BallHeight);
  if (p.PassResultCode == "K" && f == a.AnimationFrameCount && d.Scrimmage) ShowSackCaption(w, *d.Start, d.Now);
  if (f == d.st.PenaltyFlagFrame && d.Scrimmage) {
    const std::string& foul = w.penalty.PlayFoulKind;
    if (foul == "INTENTIONAL GROUNDING" || foul == "LATE HIT ON QB") d.Now.FlagLeft = d.Now.Offense[6].Left;
    else if ((foul == "FACEMASK TACKLE" || foul == "INTERFERENCE") && a.BallCarrierSlot >= 1 && a.BallCarrierSlot <= 11)
      d.Now.FlagLeft = d.Now.Offense[a.BallCarrierSlot].Left;
    d.Now.FlagShown = true;
    Paint(d);
    if (f == a.AnimationFrameCount) Pause(w, 500);
  }
  if (flight) Pause(w, 250);
}

// The snap: the motion, the snap count, the ball's travel to the man who takes it.
void AnimatePreSnapMotion(Drawing& d) {
  World& w = d.w;
  AnimationPlan& a = d.a;
  const int table = OffenceTable(w);
  int man = 0;
  double best = 0;
  for (int s = 1; s <= 5; ++s) {
    if (!(a.OffensePathX[0][s] < 0)) continue;
    const std::string pos = w.program.Formations.OffenseSlotPositions[table][s].Str();
    double key = 100000 + 1000 * a.OffensePathX[0][s];
    if (pos == "WR") key += 100000;
    else if (pos == "TE") key += 10000;
    if (man == 0 || key > best) man = s, best = key;
  }
  if (man == 0) return;
  AnimatedBox& box = d.Now.Offense[man];
  const AnimatedBox& centre = d.Now.Offense[9];
  const double target = box.Left >= centre.Left ? centre.Left + 1.5 * d.OBoxW : centre.Left - 1.5 * d.OBoxW;
  const double startLeft = box.Left;
  for (int step = 1; step <= 10; ++step) {
    box.Left = Twips(startLeft + (target - startLeft) * step / 10);
    for (int k = 0; k < 3; ++k) FrameDelay(d);
  }
  const double centreLine = d.Now.BallTop + d.Now.BallHeight / 2.0;
  const double share = box.Top >= centreLine ? Uni(w) * 0.1 + 0.3 : Uni(w) * 0.1 + 0.6;
  const double targetTop = d.H * share;
  const double startTop = box.Top;
  for (int step = 1; step <= 20; ++step) {
    box.Top = Twips(startTop + (targetTop - startTop) * step / 20);
    for (int k = 0; k < 3; ++k) FrameDelay(d);
  }
  const double lateral = a.OffensePathY[0][man] >= 0 ? 8 + static_cast<double>(Rnd(w, 3)) : -8 - static_cast<double>(Rnd(w, 3));
  for (int f = 0; f <= 20; ++f) a.OffensePathY[f][man] = lateral;
}

void AnimateSnap(Drawing& d) {
  World& w = d.w;
  const PlayState& p = w.play;
  const int cat = p.PlayCategory;
  if (cat == 5 || (StartsWith(w.game.GameSituation, "PUNT") && p.SafetyFlag == "Y")) return;
  const bool scrimmage = cat == 1 || cat == 2;
  if (p.MotionOn == "Y" && d.Scrimmage) AnimatePreSnapMotion(d);
  int r = 6;
  if (cat == 4 || cat == 6 || p.SpecialFormation == 5) r = 1;
  if (p.SpecialFormation == 6) r = std::clamp(w.program.Formations.FormationRunningBacks[OffenceTable(w)] + 1, 1, 11);
  if (scrimmage) {
    const long chance = Rnd(w, 5);
    if (chance == 1 || p.HardCount == 1) {
      w.narration.SoundCode = 11;
      if (w.program.BBsetup.GameActionSound.Get() == 1 && w.program.BBsetup.CrowdReactionVolume.Get() > 0) PlaySoundEffect(w);
    }
  }
  const bool side1 = d.OSide() == 1;
  const bool underCentre = p.ShotgunFlag != "Y" && p.PistolFlag == 0 && p.SpecialFormation != 5 &&
                           !InSet(p.OffensivePlayCall.Str(), {"FAKERUN", "FAKERUN-KICKER", "FAKERUN-HOLDER"});
  const AnimatedBox& taker = d.Now.Offense[r];
  if (!(cat < 3 && underCentre)) {
    const double x0 = d.Now.BallLeft + (side1 ? 160 : 0);
    const double y0 = d.Now.BallTop + 40.0;
    const double x1 = taker.Left + (side1 ? d.BallWidth : 0);
    const double y1 = taker.Top + d.OBoxH / 2 - d.Now.BallHeight / 2.0;
    const double m = cat == 3 ? 20 : 10;
    double left = d.Now.BallLeft;
    double top = d.Now.BallTop;
    d.Now.BallBorder = kWhite;
    for (int step = 1; step <= 10; ++step) {
      left += (x1 - x0) / m;
      top += (y1 - y0) / m;
      d.Now.BallLeft = Twips(left);
      d.Now.BallTop = Twips(top);
      FrameDelay(d);
    }
    d.Now.BallBorder = kBlack;
  }
  d.Now.BallLeft = Twips(taker.Left + (side1 ? 1.3 : -0.6) * d.BallWidth);
  if (cat == 4 || cat == 6) d.Now.BallTop = taker.Top;
  Paint(d);
  Pause(w, 250);
  if (d.Start != nullptr) ShowKickerCaption(w, *d.Start, d.Now, std::lround(d.BallWidth));
}

void ShowLines(World& w) {
  NarrationState& n = w.narration;
  for (int line = 1; line <= n.PbpLineCount; ++line) {
    n.PbpLineCursor = line;
    ShowNextPbpLine(w);
  }
}

// The field expanded for the video reaches over the panels below it on a window wider than
// the field's own proportions: the panels that show the play's lines and the lineups come in
// front of it; true when that changed the stacking.
bool PanelsOverExpandedField(Drawing& d) {
  if (d.w.screen.ExpandedFieldActive != 1) return false;
  bool restacked = false;
  for (Piece panel : {Piece::InfoTab, Piece::PbpPicture, Piece::HidePicture}) restacked = BringToFront(d.Now.Stacking, {panel}) || restacked;
  return restacked;
}

void Finish(Drawing& d) {
  World& w = d.w;
  w.narration.PbpSoundCode.Clear();
  // 27. The field in front of the panels again; an expanded field's panels of the lines stay in
  // front of it until the field is put back.
  const auto windowOrder = [&d] {
    std::vector<StackedPiece> order;
    for (const StackedPiece& piece : d.Now.Stacking)
      if (piece.OfTheWindow()) order.push_back(piece);
    return order;
  };
  const std::vector<StackedPiece> before = windowOrder();
  BringToFront(d.Now.Stacking, {Piece::Field});
  PanelsOverExpandedField(d);
  if (windowOrder() != before) Paint(d);
  d.st.Running = false;
  if (d.st.Canvas != nullptr) d.st.Canvas->EndAnimation();
  w.services.View->RefreshGameScreen(w);
}

}  // namespace

void AnimationPlan::Clear() { *this = AnimationPlan{}; }

AnimationState& AnimationOf(World& w) {
  auto& slot = States()[&w];
  if (!slot) slot = std::make_unique<AnimationState>();
  return *slot;
}

void ResetAnimation(World& w) {
  AnimationCanvas* canvas = AnimationOf(w).Canvas;
  *States()[&w] = AnimationState{};
  AnimationOf(w).Canvas = canvas;
  w.play.AnimationCalledTargetSlot = 0;
  w.play.AnimationTargetRouteLegs = 0;
}

void AttachAnimationCanvas(World& w, AnimationCanvas* canvas) { AnimationOf(w).Canvas = canvas; }

void DetachAnimationCanvas(World& w, AnimationCanvas* canvas) {
  if (AnimationOf(w).Canvas == canvas) AnimationOf(w).Canvas = nullptr;
}

double StageFactor(int frame, bool flightFrame) {
  if (flightFrame || frame >= 50) return 1;
  if (frame == 1 || frame == 2) return 2;
  if (frame == 3) return 1.7;
  if (frame == 4) return 1.4;
  if (frame >= 6) return 0.8;
  return 1;
}

int FramePauseMs(int chalkboardSpeed, int frame, bool flightFrame) {
  // 0.0003 x 750 = 0.225 ms a unit of speed, worked in whole numbers (the factor in tenths) so
  // that a half millisecond is exactly a half and goes to the even neighbour.
  const long tenths = std::lround(StageFactor(frame, flightFrame) * 10);
  const long n = static_cast<long>(chalkboardSpeed) * 225 * tenths;
  long ms = n / 10000;
  const long rest = n % 10000;
  if (rest > 5000 || (rest == 5000 && ms % 2 == 1)) ++ms;
  return static_cast<int>(ms);
}

void SeedPlanFromScene(World& w, const FieldScene& start) {
  AnimationPlan& a = PlanOf(w);
  for (int f = 0; f <= kPathFrames; ++f)
    for (int s = 1; s <= 11; ++s)
      a.OffensePathX[f][s] = a.OffensePathY[f][s] = a.DefensePathX[f][s] = a.DefensePathY[f][s] = kNoPlan;
  for (int s = 1; s <= 11; ++s) {
    a.OffensePathX[0][s] = start.OffenseSpots[s].Depth;
    a.OffensePathY[0][s] = start.OffenseSpots[s].Lateral;
    a.DefensePathX[0][s] = start.DefenseSpots[s].Depth;
    a.DefensePathY[0][s] = start.DefenseSpots[s].Lateral;
    // Frame 1 holds the start spot, the base of the releases (frame 0 carries the backs'
    // laterals with the opposite sign).
    a.OffensePathX[1][s] = start.OffenseSpots[s].Depth;
    a.OffensePathY[1][s] = s <= 6 ? -start.OffenseSpots[s].Lateral : start.OffenseSpots[s].Lateral;
  }
}

void AnimatePlay(World& w) {
  PlayState& p = w.play;
  AnimationState& st = AnimationOf(w);
  const SetupRecord& setup = w.program.BBsetup;
  // The last play's record goes: a play that is not animated leaves nothing to replay.
  w.screen.ReplayFrameCount = 0;
  st.Replay.clear();
  // 1. An internet game whose rules forbid the chalkboard shows nothing.
  const bool internet = w.net.InternetHostSide + w.net.InternetClientSide >= 1;
  if (internet && w.league.LeagueRules.AllowChalkboard.Get() == 0) return;
  const int cat = p.PlayCategory;
  const bool scrimmage = cat == 1 || cat == 2 || cat == 61 || cat == 62;
  // 2-3.
  if (scrimmage && w.narration.SnapLineIndex < 3) w.narration.SnapLineIndex = 3;
  st.PenaltyFlagFrame = 0;
  st.SackCaptionShown = st.InterceptionCaptionShown = st.CompletionCaptionShown = false;
  st.ReplayOffenseSide = p.OffenseSide;
  st.ReplayDefenseSide = p.DefenseSide;
  st.ReplayFieldExpanded = w.screen.ExpandedFieldActive == 1 ? 1 : 0;
  // The field as the reference window shows it before the snap: the steps' starting place.
  FieldFrame reference;
  const FieldScene start = ComputeHorizontalField(w, reference);
  Drawing d(w, st);
  d.Scrimmage = scrimmage;
  d.Start = &start;
  d.W = static_cast<double>(start.Width);
  d.H = static_cast<double>(start.Height);
  const SceneItem* ball = start.Find("ball");
  const SceneItem* o1 = start.Find("olab", 1);
  const SceneItem* d1 = start.Find("dlab", 1);
  if (ball == nullptr || o1 == nullptr || d1 == nullptr) {
    // No formation on the field to move: the lines still come.
    ShowLines(w);
    return;
  }
  d.BallWidth = static_cast<double>(ball->Width);
  d.BallHeight = static_cast<double>(ball->Height);
  d.BallLateral = ball->Top + ball->Height / 2.0;
  d.OBoxW = static_cast<double>(o1->Width), d.OBoxH = static_cast<double>(o1->Height);
  d.DBoxW = static_cast<double>(d1->Width), d.DBoxH = static_cast<double>(d1->Height);
  for (int s = 1; s <= 11; ++s) {
    if (const SceneItem* o = start.Find("olab", s)) d.Now.Offense[s] = {o->Left, o->Top};
    if (const SceneItem* b = start.Find("dlab", s)) d.Now.Defense[s] = {b->Left, b->Top};
  }
  d.Now.BallLeft = ball->Left;
  d.Now.BallTop = ball->Top;
  d.Now.BallWidth = ball->Width;
  d.Now.BallHeight = ball->Height;
  d.Now.BallBorder = kBlack;
  const bool side1 = p.OffenseSide == 1;
  // 5. The carry offset.
  d.CarryOffset = side1 ? 1.3 * d.BallWidth : -0.6 * d.BallWidth;
  if (cat == 3) d.CarryOffset = side1 ? -1.3 * d.BallWidth : 0.6 * d.BallWidth;
  // 6. The flag box over the ball near the bottom of the field.
  d.FlagH = Twips(d.OBoxH + 3);
  d.FlagW = Twips(d.OBoxW * 3.5 + 3);
  d.Now.FlagLeft = Twips(ball->Left + d.BallWidth / 2 - d.FlagW / 2.0);
  d.Now.FlagTop = Twips(d.H - 2.0 * d.FlagH);
  // 4. The stacking: the field in front, the box over the ball empty and hidden, the
  // quarterback's box, on runs and passes the ball carrier's, then the ball on top.
  d.Now.PopUp = PopUpBox{};
  BringToFront(d.Now.Stacking, {Piece::Field});
  BringToFront(d.Now.Stacking, {Piece::OffenceBox, 6});
  if (scrimmage && p.BallCarrierSlot >= 1 && p.BallCarrierSlot <= 11) BringToFront(d.Now.Stacking, {Piece::OffenceBox, p.BallCarrierSlot});
  BringToFront(d.Now.Stacking, {Piece::Ball});
  st.CurrentFrame = 0;
  const ShortCode& phase = w.penalty.PenaltyPhase;
  const bool preSnapFoul = phase == "DEFPRE" || phase == "OFFPRE";
  if (st.Canvas != nullptr) st.Canvas->BeginAnimation(start);
  st.Running = true;
  // 7. A foul before the snap shows the flag for two seconds.
  if (preSnapFoul && scrimmage) {
    d.Now.FlagShown = true;
    Paint(d);
    Pause(w, 2000);
  }
  // 9. The fumble's recoverer.
  AnimationPlan& a = st.Plan;
  a.Clear();
  // 11. The second gate: nothing is animated; the lines still come (a play stopped before the
  // snap has lines to tell, and nothing else shows them while the chalkboard is on).
  const LongCode& call = p.OffensivePlayCall;
  const bool timeCall = call == "TIME-OFFENSE" || call == "NO-PLAY" || w.game.DefensiveCall == "TIME-DEFENSE";
  if (w.game.GameSituation == "KICKRETURN-2" || w.game.GameSituation == "PUNTRETURN-2" || preSnapFoul || call == "NO-PLAY" ||
      call == "TIME-OFFENSE" || call == "TIME-DEFENSE") {
    if (!timeCall && w.narration.PbpLineCount > 2) {
      if (PanelsOverExpandedField(d)) Paint(d);
      ShowLines(w);
    }
    Finish(d);
    return;
  }
  CuesBegin(w);
  // 12. The starting position.
  // The boxes' captions are taken once, for the replay: by then the field shows the next play.
  for (int s = 1; s <= 11; ++s) {
    const SceneItem* o = start.Find("olab", s);
    const SceneItem* b = start.Find("dlab", s);
    st.ReplayOffenseCaptions[s] = o != nullptr ? o->Text : std::string();
    st.ReplayDefenseCaptions[s] = b != nullptr ? b->Text : std::string();
  }
  RecordReplayFrame(d);
  w.narration.PlayShowBusy = 1;
  // 13.
  CueKickNarration(w);
  // 15. The pop-up box waits at the bottom of the field.
  d.BoxFontPoints = o1->FontPoints;
  d.OBack = o1->Back, d.OFore = o1->Fore, d.DBack = d1->Back, d.DFore = d1->Fore;
  SizePopUp(d.Now.PopUp, d.BoxFontPoints);
  d.Now.PopUp.Left = Twips((d.W - d.Now.PopUp.Width) / 2);
  d.Now.PopUp.Top = Twips(d.H - 40 - d.Now.PopUp.Height);
  d.BallStartLeft = static_cast<double>(ball->Left);
  // 16. The vertical field ends here.
  if (setup.FieldLayout.Get() != 0) {
    st.Running = false;
    if (st.Canvas != nullptr) st.Canvas->EndAnimation();
    return;
  }
  // 17.
  d.YardWidth = d.W / 120;
  d.YardHeight = d.H / 50;
  Pause(w, 500);
  // The line of scrimmage in twips, for both teams' boxes.
  const double sideOneLine = d.YardWidth * (110 - p.YardsToGoal) - d.BallWidth;
  const double sideTwoLine = d.YardWidth * (p.YardsToGoal + 10);
  d.LineX = side1 ? sideOneLine : sideTwoLine;
  d.OffenceLineX = d.LineX;
  if (w.game.GameSituation == "KICKOFF" || w.game.GameSituation == "KICKRETURN") d.OffenceLineX = side1 ? sideTwoLine : sideOneLine;
  // 18. The slots of the play's defenders.
  SeedPlanFromScene(w, start);
  for (int s = 1; s <= 11; ++s) {
    const int player = DefenceAt(w, s);
    if (player == 0) continue;
    if (player == p.Tackler || (p.PassResultCode == "K" && player == p.Sacker)) a.TacklerSlot = s;
    if (player == p.TackleAssist1) a.TackleAssistSlots[1] = s;
    if (player == p.TackleAssist2) a.TackleAssistSlots[2] = s;
    if (player == p.TackleAssist3) a.TackleAssistSlots[3] = s;
    if (player == p.TackleAssist4) a.TackleAssistSlots[4] = s;
    if (player == p.CoveringDefender) a.CoveringDefenderSlot = s;
  }
  if (p.FumbleFlag == "O") a.FumbleRecovererSlot = OffenceSlotOf(w, p.FumbleRecoverer);
  if (p.FumbleFlag == "D") a.FumbleRecovererSlot = DefenceSlotOf(w, p.FumbleRecoverer);
  // 19. The plan by the play's kind.
  a.BoxWidthYards = Round(d.OBoxW / d.YardWidth * (p.OffenseSide == 2 ? 1.5 : 1));
  if (const SceneItem* post = start.Find("post", 1)) d.PostHeight = static_cast<double>(post->Height);
  if (cat == 1 || cat == 61) AnimateRunPlay(w);
  else if (cat == 2 || cat == 62) AnimatePassPlay(w);
  else if (cat == 3) BuildPuntPaths(w);
  else if (cat == 4 || cat == 6) SetupKickPaths(w);
  else if (cat == 5) BuildKickoffPaths(w);

  // 20. A fumble's return, unless the kick was blocked.
  if (w.kick.KickResult != "BK") {
    if (p.FumbleFlag == "D") ExtendFumbleLost(w);
    else if (p.FumbleFlag == "O") ExtendFumbleKept(w);
  }
  // 21. Direct snaps.
  if (p.SpecialFormation == 7 || p.SpecialFormation == 5) a.BallHolderByFrame[1] = a.BallHolderByFrame[2] = 1;
  if (p.SpecialFormation == 6) a.BallHolderByFrame[1] = a.BallHolderByFrame[2] = w.program.Formations.FormationRunningBacks[OffenceTable(w)] + 1;
  // 22. The snap.
  CuePreKickNarration(w);
  AnimateSnap(d);
  a.AnimationFrameCount = std::clamp(a.AnimationFrameCount, 1, kPathFrames - 1);
  CueCallLines(w);
  // 23. The flag's frame.
  if (w.penalty.PenaltyFlag == "Y" && st.PenaltyFlagFrame == 0) {
    st.PenaltyFlagFrame = a.AnimationFrameCount - static_cast<int>(Rnd(w, 3));
    const std::string& foul = w.penalty.PlayFoulKind;
    if (foul == "INTENTIONAL GROUNDING" || foul == "LATE HIT ON QB" || foul == "FACEMASK TACKLE") st.PenaltyFlagFrame = a.AnimationFrameCount;
    if (foul == "ENCROACHMENT") st.PenaltyFlagFrame = 2;
    if (foul == "INTERFERENCE") st.PenaltyFlagFrame = a.CatchFrame - 1;
    st.PenaltyFlagFrame = std::max(st.PenaltyFlagFrame, 2);
  }
  // 24. The frames.
  for (int f = 2; f <= a.AnimationFrameCount; ++f) RunFrame(d, f);
  // 25. The end of the play's commentary, then the narration lines.
  CueView cues = d.Cues();
  CueEndOfPlay(w, cues);
  // The panels over the expanded field come to the front again for the narration's lines.
  const bool expanding = setup.ExpandFieldDuringVideo.Get() != 0 && setup.FieldLayout.Get() == 0;
  const int linesPause = setup.ChalkboardSpeed.Get() * 10;
  if (expanding) {
    Pause(w, linesPause);
    for (Piece panel : {Piece::InfoTab, Piece::PbpPicture, Piece::HidePicture}) BringToFront(d.Now.Stacking, {panel});
    Paint(d);
  }
  ShowLines(w);
  if (expanding) Pause(w, linesPause);
  // 26. The closing moves.
  if (p.PassResultCode == "C") PlaceHalo(d, false, true);
  d.Now.BallBorder = kBlack;
  const double back = side1 ? -1 : 1;
  if (p.DroppedPass == "Y") {
    for (int k = 0; k < 5; ++k) FrameDelay(d);
    d.Now.BallLeft = Twips(d.Now.BallLeft + 500 * back);
    Paint(d);
  } else if (p.PassDeflected == "Y") {
    FrameDelay(d);
    d.Now.BallLeft = Twips(d.Now.BallLeft + 1000 * back);
    Paint(d);
  }
  CueClosingSound(w);
  // A scorer who leaps into the stands: his box goes to the field's left edge.
  if (w.narration.StandsLeapFlag == 1 && a.BallCarrierSlot >= 1 && a.BallCarrierSlot <= 11) {
    FrameDelay(d);
    d.Now.Offense[a.BallCarrierSlot].Left = 0;
    FrameDelay(d);
    FrameDelay(d);
  }
  // 27. The clean-up.
  Finish(d);
}

void ReplayLastPlay(World& w) {
  AnimationState& st = AnimationOf(w);
  // A replay asked for while one is drawn is refused: the sides it keeps would be lost.
  if (st.Running || st.Replay.empty()) return;
  st.Running = true;
  PlayState& p = w.play;
  const int keptOffence = p.OffenseSide;
  const int keptDefence = p.DefenseSide;
  if (st.ReplayOffenseSide >= 1 && st.ReplayOffenseSide <= 2) {
    p.OffenseSide = st.ReplayOffenseSide;
    p.DefenseSide = 3 - st.ReplayOffenseSide;
  }
  // The boxes take the colours of the sides of the recorded play and the captions they had;
  // the first-down line of the play now due is not drawn.
  if (st.Canvas != nullptr) {
    FieldScene start = ComputeHorizontalField(w, FieldFrame{});
    std::erase_if(start.Items, [](const SceneItem& item) { return item.Kind == "firstdown"; });
    for (SceneItem& item : start.Items) {
      if (item.Index < 1 || item.Index > 11) continue;
      if (item.Kind == "olab") item.Text = st.ReplayOffenseCaptions[item.Index];
      if (item.Kind == "dlab") item.Text = st.ReplayDefenseCaptions[item.Index];
    }
    st.Canvas->BeginAnimation(start);
  }
  // The replay's pace: the stage factor of the last frame drawn, without the flight's rule.
  const int k = st.CurrentFrame;
  const double factor = k <= 0 || k == 5 ? 1 : k <= 2 ? 2 : k == 3 ? 1.7 : k == 4 ? 1.4 : 0.8;
  const int pause = static_cast<int>(std::nearbyint(w.program.BBsetup.ChalkboardSpeed.Get() * 0.0002 * factor * 2000));
  for (std::size_t f = 0; f < st.Replay.size(); ++f) {
    if (st.Canvas != nullptr) st.Canvas->PaintStep(st.Replay[f]);
    Pause(w, pause);
    if (f == 0) Pause(w, 1000);
  }
  Pause(w, 1000);
  // The record keeps the sides it was drawn with, so a later replay, after the ball has changed
  // hands, still shows the boxes in the colours of the side that had it.
  p.OffenseSide = keptOffence;
  p.DefenseSide = keptDefence;
  st.Running = false;
  if (st.Canvas != nullptr) st.Canvas->EndAnimation();
  w.services.View->RefreshGameScreen(w);
  w.services.View->DisplayFieldPlayers(w);
}

namespace {

// The stacking in the golden form: F the field, I the information tab, P the play-by-play
// panel, H the cover panel, O and D a side's box by slot, B the ball; the last on top.
std::string StackingText(const std::vector<StackedPiece>& stacking) {
  std::string text = " stack";
  for (const StackedPiece& piece : stacking) {
    switch (piece.What) {
      case Piece::Field: text += " F"; break;
      case Piece::InfoTab: text += " I"; break;
      case Piece::PbpPicture: text += " P"; break;
      case Piece::HidePicture: text += " H"; break;
      case Piece::OffenceBox: text += " O" + std::to_string(piece.Slot); break;
      case Piece::DefenceBox: text += " D" + std::to_string(piece.Slot); break;
      case Piece::Ball: text += " B"; break;
    }
  }
  return text;
}

}  // namespace

std::string AnimationStepsText(const std::vector<AnimationStep>& steps) {
  std::string text;
  const std::vector<StackedPiece>* stacked = nullptr;
  for (const AnimationStep& s : steps) {
    text += "f" + std::to_string(s.Frame) + " p" + std::to_string(s.PauseMs) + " ball " + std::to_string(s.BallLeft) + "," +
            std::to_string(s.BallTop) + " " + std::to_string(s.BallWidth) + "x" + std::to_string(s.BallHeight) + " c" +
            std::to_string(s.BallBorder);
    if (s.HaloShown) text += " halo " + std::to_string(s.HaloLeft) + "," + std::to_string(s.HaloTop);
    if (s.FlagShown) text += " flag " + std::to_string(s.FlagLeft) + "," + std::to_string(s.FlagTop);
    if (s.PopUp.Shown)
      text += " popup '" + s.PopUp.Text + "' " + std::to_string(s.PopUp.Left) + "," + std::to_string(s.PopUp.Top) + " " +
              std::to_string(s.PopUp.Width) + "x" + std::to_string(s.PopUp.Height) + " c" + std::to_string(s.PopUp.Back) + "/" +
              std::to_string(s.PopUp.Fore);
    text += " O";
    for (int i = 1; i <= 11; ++i) text += " " + std::to_string(s.Offense[i].Left) + "," + std::to_string(s.Offense[i].Top);
    text += " D";
    for (int i = 1; i <= 11; ++i) text += " " + std::to_string(s.Defense[i].Left) + "," + std::to_string(s.Defense[i].Top);
    // The stacking where it changes.
    if (stacked == nullptr || *stacked != s.Stacking) text += StackingText(s.Stacking);
    stacked = &s.Stacking;
    text += "\n";
  }
  return text;
}

}  // namespace tf
