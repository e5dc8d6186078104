#pragma once
// The stages of the computer's offensive call, in the order the call runs them. Internal to
// the coach: ChooseOffensiveCall (OffenseCall.cpp) is the one entry.

#include <string>

#include "model/World.h"

namespace tf::coach {

// What one call carries from stage to stage and nobody reads afterwards.
struct OffenseCallWork {
  bool ExtraPoint = false;
  std::string Kick;        // the kicking decision: "PT", "FG" or empty (go for it)
  double BlitzCalls = 0;   // K: the defence's blitz calls (all three pairs)
  double AllCalls = 0;     // N: all its calls plus 4; 0 in the extra-point situation
};

// The set-up of every call: the formation index, the extra-point situation.
void BeginCall(World& w, OffenseCallWork& work);
// The situation, the clocks at the snap, the field-goal figures and the cleared timeout wishes.
void ReadSituation(World& w);
// A timeout before the snap, the tempo, and the clock plays (no play, spike, kneel-down).
// True when the call ends here.
bool CallClockPlay(World& w);

// Part of the set-up that runs before the kicking decision: the defence's call counters
// limited in place and summed.
void PrepareDefenseCallCounts(World& w, OffenseCallWork& work);

// The kicking decision: "PT" (a punt, or a quick kick on third down), "FG", "TIMEOUT" (before a
// last-second kick) or empty (go for it). Only decides.
std::string ChooseKick(World& w, OffenseCallWork& work);
// The decision and what it sets: the punt or field-goal situation, the timeout. True when the
// call ends here.
bool DecideKick(World& w, OffenseCallWork& work);

// Strong side and play direction, and the memory of the previous formation (before the
// kicking decision).
void ChooseStrongSide(World& w);
// Formation, personnel and the special backfield and split-wide options.
void ChooseFormation(World& w);

// The run percentage of the snap, the inside and outside run calls, and the run-or-pass draw:
// true for a pass.
bool ChooseRunOrPass(World& w);
// The two groups of replay-tracking corrections inside the run percentage.
void TrackReplayFirst(World& w);
void TrackReplaySecond(World& w);

// The pass play and the run play.
void ChoosePassPlay(World& w, const OffenseCallWork& work);
void ChooseRunPlay(World& w, const OffenseCallWork& work);
// The seam or isolation run and the play category of the final code (both branches).
void SettleRunOrPass(World& w);

// Shotgun, pistol, passing instructions, option plays, special snaps and the last fixes.
void ChooseSnapOptions(World& w);

// Whether a play code is a run.
bool IsRunCode(const LongCode& code);

}  // namespace tf::coach
