#pragma once
// The play animation (the video chalkboard): after a play has been resolved and narrated, the
// planner turns it into frame-by-frame paths of the 22 players and the ball, and the driver
// moves the boxes through the frames in drawing steps, each paced and recorded for the replay.
//
// Everything here is logic: the plan, the drawing steps and every random draw are made whether
// or not a window paints them, so a game shown with the animation makes the same draws as the
// same game played headless with the display on. Positions are twips of the field picture at
// the reference window (FieldFrame's defaults), so the plan and its draws never depend on the
// size of the window; the painter scales them to its field.

#include <cstdint>
#include <string>
#include <vector>

#include "game/gamescreen/animation/PlanCues.h"
#include "game/gamescreen/window/FieldScene.h"
#include "support/Bounded.h"
#include "support/ShortCode.h"

namespace tf {

struct World;
class RandomSource;

constexpr double kNoPlan = -99;       // a path cell with no planned position
constexpr int kPathFrames = 60;       // frames 0..60 of the path tables
constexpr double kLateralLimit = 25;  // planned laterals lie within +-25 yards
constexpr long kReplayFrames = 9999;  // the replay record's room

// A piece the animation brings to the front: the field picture or one of the window's panels
// that lie over the expanded field (the window's pieces), or on the field a player's box with
// its border, or the ball.
struct StackedPiece {
  enum class Kind : std::uint8_t { Field, InfoTab, PbpPicture, HidePicture, OffenceBox, DefenceBox, Ball };
  Kind What = Kind::Field;
  int Slot = 0;  // a box's slot 1..11
  bool OfTheWindow() const { return What <= Kind::HidePicture; }
  bool operator==(const StackedPiece&) const = default;
};

// One box on the field in a drawing step: its place in reference twips.
struct AnimatedBox {
  long Left = 0;
  long Top = 0;
};

// What one drawing step shows: the 22 boxes, the ball, the ball carrier's halo and the flag.
struct AnimationStep {
  int Frame = 0;                     // the frame being drawn (1 the starting formation)
  int PauseMs = 0;                   // the pause after the step is painted
  Arr<AnimatedBox, 1, 11> Offense;   // Olab 1..11
  Arr<AnimatedBox, 1, 11> Defense;   // Dlab 1..11
  long BallLeft = 0;
  long BallTop = 0;
  long BallWidth = 0;
  long BallHeight = 0;
  WinColor BallBorder = kBlack;
  bool HaloShown = false;
  long HaloLeft = 0;
  long HaloTop = 0;
  WinColor HaloColor = kWhite;
  bool FlagShown = false;
  long FlagLeft = 0;
  long FlagTop = 0;
  PopUpBox PopUp;                    // a name or a result over the ball (not replayed)
  PopUpBox Caption;                  // the same box, shown only while a result caption holds the play
  // What has been brought to the front, the last on top: the window's pieces among themselves,
  // the field's among themselves (the halo, the flag and the box over the ball stay above them).
  std::vector<StackedPiece> Stacking;
};

// The plan of one play, in yards (X downfield of the line in the offence's direction, Y
// lateral, negative toward the offence's left), frames 1.. (frame 0 the start spots).
struct AnimationPlan {
  using Path = Arr<Arr<double, 1, 11>, 0, kPathFrames>;
  int AnimationFrameCount = 0;
  Path OffensePathX, OffensePathY, DefensePathX, DefensePathY;
  Arr<int, 0, kPathFrames> BallHolderByFrame{};
  Arr<int, 0, kPathFrames> BallFlightFrame{};
  Arr<double, 1, 3> CrowdCheerFrames{};  // a half frame never matches a frame
  int HandoffFrame = 0;
  int CatchFrame = 0;
  int InterceptionFrame = 0;
  int FumbleFrame = 0;
  int TackleFrame = 0;
  int PassDefenseFrame = 0;
  int FakeReverseBackSlot = 0;
  int PasserSlot = 0;
  double RunnerYardsPerFrame = 0;
  double RunnerLateralTarget = 0;   // L, the lateral aim of the run
  // Slots of the play's people: the carrier or target among the offence's slots, and the
  // defenders found before planning.
  int BallCarrierSlot = 0;
  int TacklerSlot = 0;
  Arr<int, 1, 4> TackleAssistSlots{};
  int CoveringDefenderSlot = 0;
  int FumbleRecovererSlot = 0;
  // The routes' working values.
  double RouteStartY = 0;
  double RouteDepth = 0;
  int RouteLegCount = 0;
  double RouteBreakY = 0;
  Arr<double, 1, 11> RouteEndY{};
  // The kicks: the kickoff's length as drawn (shorter out of bounds), where the kicks come down
  // across the field, the coverage's converging players, the return's pace and lateral, and
  // the width of a player box in yards (for the punt returner's spot).
  double KickoffYards = 0;
  double KickoffLandingY = 0;
  double PuntLandingY = 0;
  Arr<int, 1, 4> ConvergingDefenderSlots{};
  double ReturnPace = 0;
  double ReturnLateral = 0;
  double BoxWidthYards = 0;

  void Clear();
};

class AnimationCanvas;

// The animation's state in a game: the plan of the play being animated (what a play leaves for
// the next, the called target's slot and the route length of the last target that ran one, is
// the game's: PlayState), the drawing steps recorded for the replay and what they were recorded with.
struct AnimationState {
  AnimationPlan Plan;
  std::vector<AnimationStep> Replay;
  Arr<std::string, 1, 11> ReplayOffenseCaptions;
  Arr<std::string, 1, 11> ReplayDefenseCaptions;
  int ReplayOffenseSide = 0;
  int ReplayDefenseSide = 0;
  int ReplayFieldExpanded = 0;
  int PenaltyFlagFrame = 0;
  int CurrentFrame = 0;     // the frame being drawn, for the pacing's stage factor
  bool Running = false;     // an animation or a replay is being drawn
  AnimationCanvas* Canvas = nullptr;  // the open window's field; none headless
  CueState Cues;            // the commentary's guards of the animation being drawn
  // Each result caption shows at most once a play.
  bool SackCaptionShown = false;
  bool InterceptionCaptionShown = false;
  bool CompletionCaptionShown = false;
};

// Paints the drawing steps: the game window's field while one is open, nothing headless.
class AnimationCanvas {
 public:
  virtual ~AnimationCanvas() = default;
  // The play's starting field (the scene of the reference window) before the first step.
  virtual void BeginAnimation(const FieldScene& start) = 0;
  virtual void PaintStep(const AnimationStep& step) = 0;
  virtual void EndAnimation() = 0;
};

// The world's animation state (made at the first use, emptied by ResetAnimation).
AnimationState& AnimationOf(World& w);
// A new game starts from a fresh animation state; a painter attaches while its window is open.
void ResetAnimation(World& w);
void AttachAnimationCanvas(World& w, AnimationCanvas* canvas);
void DetachAnimationCanvas(World& w, AnimationCanvas* canvas);

// The driver: plans the play just resolved and draws it; the narration lines are shown after
// the frames. Returns without drawing where no animation is due.
void AnimatePlay(World& w);
// The replay of the last animated play's recorded steps.
void ReplayLastPlay(World& w);

// The planners, on AnimationOf(w).Plan with the start spots of `start` in frame 0.
void AnimateRunPlay(World& w);
void AnimatePassPlay(World& w);
void PlanReceiverRoute(World& w, int slot);
void PlanSidelineRun(World& w);
void PlanDefenseMoves(World& w);
// The kicks: a kickoff and its return, a punt and its return, a field goal or extra point.
void BuildKickoffPaths(World& w);
void BuildPuntPaths(World& w);
void SetupKickPaths(World& w);
// A fumble's return appended to the plan: recovered by the defence, or kept by the offence.
void ExtendFumbleLost(World& w);
void ExtendFumbleKept(World& w);
// Frame 0 of the plan from the start spots of the horizontal field's scene, frames 2.. -99.
void SeedPlanFromScene(World& w, const FieldScene& start);

// One point of a route: the frame that reaches it, its depth and its lateral in the plan's yards.
struct RouteWaypoint {
  int Frame;
  double X;
  double Y;
};
// The shape of a route (the receiver's route's waypoints): route `route` of depth class `cls`
// ("SHORT", "MEDIUM", "LONG", "BOMB", "SCREEN"...) from lateral s to depth d, `yardsToGoal` from
// the goal line, its random parts drawn from `draws`; `legs` gets its number of legs. A route the
// class has no shape for gives no waypoint.
std::vector<RouteWaypoint> RouteShape(const std::string& cls, const ShortCode& route, double s, double d, int yardsToGoal,
                                      RandomSource& draws, int& legs);
// The parts of a run's plan that depend on its code alone: the hand-off frame and base frame
// count; the aim L of the carrier from his start lateral s (the play's direction and the ball's
// lane, its random parts from `draws`); the carrier's approach in slot c (its depth frames before
// the hand-off); and his lateral waypoints toward L (m widens the last one for a run out of
// bounds).
void RunTiming(const std::string& code, int& handoff, int& base);
double RunAim(const std::string& code, double s, const ShortCode& direction, const ShortCode& hash, RandomSource& draws);
void RunApproach(AnimationPlan& a, const std::string& code, int c, RandomSource& draws);
void RunWaypoints(AnimationPlan& a, const std::string& code, int c, double l, double m);
// The sideways step of a run after the catch from lateral e, its draws from `draws`: back toward
// the middle beyond a drawn band on either side (the far side's band drawn only when the near
// side's test fails), else the middle band's step; near the middle sometimes the middle band's
// step instead, and sometimes a wobble on top.
double AfterCatchSideStep(double e, RandomSource& draws);

// The pacing of one drawing step, milliseconds: ChalkboardSpeed x 0.225 x the stage factor of
// frame `frame`, rounded half to even.
double StageFactor(int frame, bool flightFrame);
int FramePauseMs(int chalkboardSpeed, int frame, bool flightFrame);

// The result captions over the ball: each sets the caption of `now` once a play, paints it,
// holds it for the chosen pause and hides it again. `start` is the play's starting field (the
// boxes' colours and sizes); nothing shows where its pop-up kind is not chosen.
void ShowSackCaption(World& w, const FieldScene& start, AnimationStep& now);
void ShowInterceptionCaption(World& w, const FieldScene& start, AnimationStep& now);
void ShowCompletionCaption(World& w, const FieldScene& start, AnimationStep& now);
// At the snap of a punt or a field goal, with the special-teams pop-up chosen: the kicker's name
// beside the ball (`ballWidth` twips wide), in the offence's colours, for the chosen pause.
void ShowKickerCaption(World& w, const FieldScene& start, AnimationStep& now, long ballWidth);

// The steps of the last animation, one line each (the golden form).
std::string AnimationStepsText(const std::vector<AnimationStep>& steps);

}  // namespace tf
