// The between-plays controller: after every play it decides who acts next, shows a human
// side's box or runs a computer side's call itself, and ends the game once it is over. A
// computer-against-computer game is played entirely inside one call.

#include <string>
#include <vector>

#include "game/coach/ComputerCoach.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/flow/FlowCommon.h"
#include "game/engine/flow/FlowSteps.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/PlayBox.h"
#include "game/narration/Narration.h"
#include "model/GamePresenter.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Nested runs come only from calls made in the middle of a routine (the defence's timeout
// offer after a scrimmage play); other calls made while the loop runs wait on a list. Nesting
// or a list growing without end, or a run that never ends, means the game no longer advances,
// which is a fault rather than a hang.
constexpr int kMaxNestedRuns = 200;
constexpr std::size_t kMaxWaitingCalls = 4000;
constexpr long kMaxStepsPerRun = 500000;

bool IsKickSituation(const LongCode& situation) {
  return situation == "PUNT" || situation == "PUNTRETURN" || situation == "PUNTRETURN-2" ||
         situation == "FIELDGOALRETURN" || situation == "KICKRETURN" || situation == "KICK" ||
         situation == "KICKRETURN-2" || situation == "EXTRAPOINT" || situation == "KICKOFF" ||
         situation == "GAMESTART-1" || situation == "GAMESTART-2" || situation == "COINTOSS";
}

int PlanToGoBucket(int toGo) {
  if (toGo < 0) return 5;
  if (toGo <= 1) return 1;
  if (toGo <= 3) return 2;
  if (toGo <= 5) return 3;
  if (toGo <= 8) return 4;
  if (toGo <= 11) return 5;
  if (toGo <= 15) return 6;
  return 7;
}

void SetPlanSituation(World& w) {
  const PlayState& p = w.play;
  w.coach.PlanDown = p.Down;
  w.coach.PlanToGo = PlanToGoBucket(p.YardsToGo);
  if (p.YardsToGoal >= 30) {
    w.coach.FieldZone = 1;
  } else if (p.YardsToGoal >= 10) {
    w.coach.FieldZone = 2;
  } else if (p.YardsToGoal >= 0) {
    w.coach.FieldZone = 3;
  }
}

void RepairDownAndDistance(World& w) {
  PlayState& p = w.play;
  if (p.YardsToGo < 0) p.YardsToGo = 0;
  if (p.YardsToGoal < 0) p.YardsToGoal = 0;
  if (p.YardsToGoal > 99 && !StartsWith(w.game.GameSituation, "KICK")) p.YardsToGoal = 99;
  if (p.Down == 5) {
    p.Down = 1;
    p.YardsToGo = 10;
  }
}

// An unset defensive formation falls back to the team's base defence; a base defence outside
// the formation table to formation 1.
void RepairDefensiveFormation(World& w) {
  PlayState& p = w.play;
  if (p.DefensiveFormation >= 1 && p.DefensiveFormation <= 16) return;
  const int base = SidePlan(w, p.DefenseSide).BaseDefenseFormation;
  p.DefensiveFormation = (base >= 1 && base <= 16) ? base : 1;
  w.scratch.LoopSide = p.DefenseSide;
  MakeDefenseSubstitutions(w);
}

// The entry phase, once per call.
PlayBoxStep EnterPlayBox(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  if (w.completion.AutoplayExitRequested == 1 || g.AudibleDialogUp == "Y") return PlayBoxStep::Return;
  if (g.GameKind == "E" && p.Quarter == 1 && g.QuarterSecondsLeft == 900) {
    for (int side = 1; side <= 2; ++side) w.league.TeamMisc[w.sides[side].SideTeamNumber].PossessionSeconds[3] = 0;
  }
  w.screen.QuickSubMade = 0;
  SetPlanSituation(w);
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    if (s.ThirdDownConversions > s.ThirdDownAttempts) s.ThirdDownConversions = s.ThirdDownAttempts;
  }
  if (IsInternetGame(w)) {
    g.ComputerBothDefenses = "N";
    g.ComputerBothOffenses = "N";
  }
  if (g.PossessionOvertime == 1 && g.GameOverFlag == "Y") return PlayBoxStep::GameOver;
  w.screen.DefenseBoxShown = 0;
  w.screen.DefenseFormationPicked = 0;
  w.screen.OptionPlainBack = 192 + 192 * 256 + 192 * 65536L;
  RepairDownAndDistance(w);
  g.TimeoutJustCalled = 0;
  RepairDefensiveFormation(w);
  if (!DisplayOff(w) && IsKickSituation(g.GameSituation) && g.GameSituation != "EXTRAPOINT" &&
      g.GameSituation != "KICKOFF") {
    w.services.View->DisplayFieldPlayers(w);
  }
  if (Trim(g.GameSituation.Text()).empty() && g.GameOverFlag != "Y") g.GameSituation = "OFFENSE";
  if (g.GameSituation == "OFFENSE") PrepareFieldGoalButton(w);
  if (IsInternetClient(w)) return PlayBoxStep::Box;
  // A zoom plays on without the display until its moment, however it was asked for (the
  // window's activation turned the display off for it, and the next call turned it on again).
  g.SkipGameDisplay = IsInstantComputerGame(w) || ZoomLiesAhead(w) ? "Y" : "N";
  return PlayBoxStep::Refresh;
}

void SetWind(World& w) {
  const PlayState& p = w.play;
  GameState& g = w.game;
  const bool secondHalfReceiver = p.OffenseSide == g.SecondHalfReceivingSide;
  bool withWind = false;
  switch (p.Quarter) {
    case 1: case 4: case 6: case 8: withWind = !secondHalfReceiver; break;
    case 2: case 3: case 5: case 7: withWind = secondHalfReceiver; break;
    default: break;
  }
  if ((p.Quarter > 4 && CollegeLeague(w)) || HighSchoolRules(w)) withWind = true;
  g.OffenseWithWind = withWind ? "1" : "0";
  g.WindDirection = withWind ? "+" : "-";
  const bool freeKick = g.GameSituation == "PUNT" && p.SafetyFlag == "Y";
  if (g.GameSituation == "KICKOFF" || freeKick) g.WindDirection = withWind ? "-" : "+";
}

bool DropDoubledSeparator(std::string& folder) {
  const std::size_t n = folder.size();
  if (n >= 2 && (folder[n - 1] == '/' || folder[n - 1] == '\\') && folder[n - 2] == folder[n - 1]) {
    folder.pop_back();
    return true;
  }
  return false;
}

// The refresh phase: Return or GameOver.
PlayBoxStep RefreshPlayBox(World& w) {
  GameState& g = w.game;
  PlayState& p = w.play;
  const bool displayOn = !DisplayOff(w);
  if (w.screen.ExpandedFieldActive == 1 && displayOn) PresenterOf(w).RestoreFieldAfterExpand(w);
  if (displayOn && p.Down < 4 && g.GameInProgress == "Y" && g.GameOverFlag != "Y") PlayAmbientCrowdSound(w);
  DropDoubledSeparator(w.program.PlayerPhotoFolder);
  if (w.screen.SpecialCommandCaptions[1] == "Continue With Extra Point" || w.completion.AutoplayExitRequested == 1) {
    return PlayBoxStep::Return;
  }
  if (IsKickSituation(g.GameSituation)) p.ShotgunFlag = "N";
  SetWind(w);
  // The spectator paces a watched game a play a tick; a zoom's plays run on to its moment (a
  // person's game zoomed has no spectator to tick it on).
  if (IsSpectatorGame(w) && !ZoomLiesAhead(w) && g.GameSituation != "GAMESTART-1" && g.GameSituation != "GAMESTART-2" &&
      g.GameSituation != "COINTOSS") {
    if (g.SpectatorStepTaken == "Y") return PlayBoxStep::Return;
    g.SpectatorStepTaken = "Y";
  }
  p.PlaySummaryText.clear();
  if (p.Down == 5) {
    p.Down = 1;
    p.YardsToGo = 10;
  }
  const LongCode& s = g.GameSituation;
  if (s == "KICK" || s == "KICKOFF" || s == "KICKRETURN" || s == "GAMESTART-1" || s == "GAMESTART-2" ||
      s == "COINTOSS") {
    p.Down = 1;
    p.YardsToGo = 10;
  }
  p.OffenseSide = OtherSide(p.DefenseSide);
  if (displayOn) w.services.View->RefreshGameScreen(w);
  p.LineupChanged = "N";
  if (g.GameStarted != "Y") {
    w.services.View->DisplayFieldPlayers(w);
    w.services.View->RefreshGameScreen(w);
  }
  const long periodSeconds = w.league.LeagueRules.QuarterMinutes * 60L;
  w.coach.GameSecondsLeft =
      p.Quarter >= 4 ? g.QuarterSecondsLeft : periodSeconds * (4 - p.Quarter) + g.QuarterSecondsLeft;
  if (g.ZoomTarget != "N" && Val(g.ZoomTarget) >= w.coach.GameSecondsLeft) {
    w.sides[1].SideCoachType = "H";
    w.sides[2].SideCoachType = "H";
    w.scratch.LoopTeam = w.scratch.SavedLoopTeam;
    g.SkipGameDisplay = "N";
    g.ZoomTarget = "N";
    w.services.View->DisplayFieldPlayers(w);
    w.services.View->RefreshGameScreen(w);
    ShowNarrationAfterZoom(w);
  }
  if (IsInstantComputerGame(w)) g.SkipGameDisplay = "Y";
  return PlayBoxStep::GameOver;
}

// The game-over phase, up to the end-of-game processing; true when that processing ran.
bool GameOverPlayBox(World& w) {
  GameState& g = w.game;
  if (g.GameOverFlag != "Y") return false;
  w.services.Sound->Stop(SoundPlayer::Background0);
  w.services.Sound->Stop(SoundPlayer::Background1);
  if (g.GameDoneProcessed == "Y") return false;
  g.GameSituation = "GAMEDONE";
  const bool shown = !DisplayOff(w);
  if (shown) w.services.View->RefreshGameScreen(w);
  // A game on the game window, also one whose rest it plays unshown (the speed turned to
  // instant, a zoom), has the window to tell its end in.
  const bool onWindow = shown || w.screen.GameWindowShown == 1;
  try {
    ProcessGameEnd(w);
  } catch (const GameNotRecorded& e) {
    // A game played without a window goes back to its launcher, which tells the person and
    // stops its run; a game on the game window is told here, and its window goes as after
    // any end (it stayed up with the game's tables released, and its box score wrote them).
    if (!onWindow) throw;
    w.services.Prompt->Tell(e.what(), e.Title(), MsgIcon::Exclamation);
  }
  return true;
}

// The person's box up: it stands, with the random source as its call began, until a play is
// dispatched (a game saved meanwhile keeps that state for the box's draws when it is resumed).
void FinishPlayBox(World& w, const Generator::State& callEntry) {
  GameState& g = w.game;
  for (int i = 0; i < 4; ++i) g.BoxRandomState[i] = callEntry[i];
  g.BoxRandomStateSet = 1;
  if (!DisplayOff(w)) w.services.View->SetFbPlayCallingBox(w);
}

// One run of the controller: a loop over its phases with the calls deferred by the routines
// it runs waiting on a list, each resuming the box row that ran its routine when it ends.
class PlayBoxRun {
 public:
  explicit PlayBoxRun(World& w) : w_(w) {}

  void Run() {
    PlayBoxStep step = Enter();
    for (;;) {
      if (++steps_ > kMaxStepsPerRun) Fault("SetPlayBox: the game makes no progress");
      switch (step) {
        case PlayBoxStep::Refresh:
          step = RefreshPlayBox(w_);
          break;
        case PlayBoxStep::GameOver:
          if (GameOverPlayBox(w_)) {
            step = Resume(PlayBoxAfter::GameOverDone);
          } else {
            w_.game.GameStarted = "Y";
            step = PlayBoxStep::Box;
          }
          break;
        case PlayBoxStep::Box: {
          const PlayBoxOutcome outcome = RunBoxPhase(w_);
          step = outcome.RoutineRan ? Resume(outcome.After) : outcome.Next;
          break;
        }
        case PlayBoxStep::Finish:
          FinishPlayBox(w_, callEntry_);
          step = Resume(PlayBoxAfter::EndOfCall);
          break;
        case PlayBoxStep::Return:
          step = Resume(PlayBoxAfter::EndOfCall);
          if (step == PlayBoxStep::Return) return;
          break;
      }
    }
  }

 private:
  // A call of the controller starts: the random source as it stands is the one the person's
  // box it puts up was drawn from.
  PlayBoxStep Enter() {
    callEntry_ = w_.program.RandomGenerator.GetState();
    return EnterPlayBox(w_);
  }

  // A routine (or this call's end) has returned control to the loop: the calls it made of
  // the controller start now, one after another, and the rest of its row waits for the last.
  PlayBoxStep Resume(PlayBoxAfter after) {
    GameState& g = w_.game;
    if (g.PlayBoxPending > 0) {
      if (waiting_.size() >= kMaxWaitingCalls) Fault("SetPlayBox: calls waiting without end");
      waiting_.push_back({after, g.PlayBoxPending - 1});
      g.PlayBoxPending = 0;
      return Enter();
    }
    if (after != PlayBoxAfter::EndOfCall) return ContinueBoxRow(w_, after);
    if (waiting_.empty()) return PlayBoxStep::Return;
    Waiting& outer = waiting_.back();
    if (outer.CallsLeft > 0) {
      --outer.CallsLeft;
      return Enter();
    }
    const PlayBoxAfter row = outer.After;
    waiting_.pop_back();
    const PlayBoxStep next = ContinueBoxRow(w_, row);
    // The waiting row's call itself may be over too.
    return next == PlayBoxStep::Return ? Resume(PlayBoxAfter::EndOfCall) : next;
  }

  // A box row waiting for the calls its routine made: the rest of the row, and how many of
  // those calls have still to start after the one running.
  struct Waiting {
    PlayBoxAfter After;
    int CallsLeft;
  };

  World& w_;
  std::vector<Waiting> waiting_;
  long steps_ = 0;
  Generator::State callEntry_{};
};

void RunPlayBox(World& w) {
  GameState& g = w.game;
  if (g.PlayBoxDepth >= kMaxNestedRuns) Fault("SetPlayBox: nested deeper than " + std::to_string(kMaxNestedRuns));
  ++g.PlayBoxDepth;
  const int pendingOutside = g.PlayBoxPending;
  g.PlayBoxPending = 0;
  struct Restore {
    GameState& g;
    int pending;
    ~Restore() {
      --g.PlayBoxDepth;
      g.PlayBoxPending = pending;
    }
  } restore{g, pendingOutside};
  PlayBoxRun(w).Run();
}

}  // namespace

void SetPlayBox(World& w) {
  if (w.game.PlayBoxDepth > 0) {
    ++w.game.PlayBoxPending;
    return;
  }
  RunPlayBox(w);
}

void SetPlayBoxNested(World& w) { RunPlayBox(w); }

}  // namespace tf
