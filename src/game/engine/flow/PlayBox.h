#pragma once
// The between-plays controller's phases, shared by its loop (PlayBoxController.cpp) and its
// table of boxes and computer moves (PlayBoxRows.cpp).
//
// A call runs an entry phase, then a loop of refresh, game over and box. The box phase ends
// the call with the finish step when a human box is shown or nothing is left to do; a
// computer move goes back to refresh. A play routine that the box phase runs may call the
// controller again at its end: that call is not nested but taken up by the running loop as
// soon as the routine returns, and the rest of the box row that ran the routine (its
// continuation) waits until that call has finished.

#include "model/World.h"

namespace tf {

enum class PlayBoxStep {
  Refresh,   // the refresh phase
  GameOver,  // the game-over phase
  Box,       // the box phase
  Finish,    // the finish step, then the end of this call
  Return,    // the end of this call without the finish step
};

// What the box row that ran a play routine still does when the routine has returned.
enum class PlayBoxAfter {
  Refresh,              // back to refresh
  EndOfCall,            // nothing: the call it belonged to ends
  GameOverDone,         // the end-of-game processing returned: the rest of the game-over phase
  FieldGoalReturnDone,  // the computer's field-goal defence: show the box, back to refresh
  ExtraPointKickDone,   // the computer's extra-point kick: set up the kickoff
  TwoPointTryDone,      // the computer's defence ran the two-point try
  OffenseTimeoutDone,   // the computer offence's timeout: its call again
  DefensePlayDone,      // the computer's defence ran the play
};

// The outcome of one pass of the box phase: the next step, or a routine that ran.
struct PlayBoxOutcome {
  PlayBoxStep Next = PlayBoxStep::Finish;
  bool RoutineRan = false;
  PlayBoxAfter After = PlayBoxAfter::Refresh;
};

PlayBoxOutcome RunBoxPhase(World& w);
// The rest of a box row after its routine; returns the next step.
PlayBoxStep ContinueBoxRow(World& w, PlayBoxAfter after);

// Entry step 11: the field-goal button of the offence box and the kick's odds.
void PrepareFieldGoalButton(World& w);

// The college and high-school overtime after a try: the next possession starts at first and
// ten from the 25 (college) or the 10 (high school) instead of a kickoff.
void OvertimeAfterTry(World& w);

}  // namespace tf
