#pragma once
// Procedures the describers of the play-by-play call among themselves; the engine calls only
// those of Narration.h.

#include "game/narration/Narration.h"
#include "game/narration/NarrationCommon.h"

namespace tf {

// The bad snap of a run or pass, drawn on every scrimmage play the pre-snap scene reaches.
void DescribeBadSnapChance(World& w);

// The narration names of the play (coaches, kickers, snapper, backs, passer, carrier, a
// blocker) and the carrier's position group in OffensePosition.
void SetNarrationNames(World& w);
// The lineup slot of the snap taker: 6, or 1 or the slot after the backs in the direct-snap
// formations.
int SnapTakerSlot(const World& w);

// The pass narration's stages.
void SetRouteWord(World& w);
// The player who takes the pitch on a ladder route (kept when already named; none when the
// formation holds nobody but the target); the statistics credit him.
void DecideLadderPitchMan(World& w);
void DescribeDropBack(World& w);
void DescribePlayAction(World& w);
void DescribeTimeToThrow(World& w);
void DescribePassRush(World& w);
void DescribeScramble(World& w);
void DescribeNoOpenReceiver(World& w);
void DescribeTargetCoverage(World& w);
void DescribeContestedPass(World& w);
void DescribeJumpedRoute(World& w);
void DescribeIntendedReceiver(World& w);
void DecideInterference(World& w);
void DescribeTightCoverage(World& w);
void DescribeFlagPlea(World& w);
void DescribeCatch(World& w);
void DescribeGreatCatch(World& w);
void DescribeReachForBall(World& w);
// Two lines no stage of the pass lines tells: the target's leap for the ball, and a catch
// ruled out because he stepped out of bounds before it (on an out, sideline or fly route).
void DescribeLeapAttempt(World& w);
void DescribeSteppedOutCatch(World& w);
void DescribeHitOnReceiver(World& w);
void DescribeDrop(World& w);
void DescribeRunAfterCatch(World& w);
void DescribeBadThrow(World& w);
// A pass praised: "nice pass", or a great pass when the pass formula gave it little chance of
// being caught; it marks the throw a good one. No stage of the pass lines tells it.
void DescribeNicePass(World& w);
void DescribeIncompletion(World& w);
void DescribePredictableRoutes(World& w);
void DescribeInterception(World& w);
void DescribeInterceptionReturn(World& w);
void DescribeLineDeflection(World& w);
void DescribeSack(World& w);
// Where the ball struck the target's body ("off his knee", ...): one draw.
std::string OffTheBodyText(World& w);

// The text as the spoken narrator says it: cut at "!", "(" and ")", each word of three or
// more characters through the pronunciation table and the built-in fixes, each word preceded
// by one blank.
std::string PrepareSpeechText(World& w, const std::string& text);

// The home team's touchdown song (its team file's sound name) on the action player, at the
// fight-song volume. A name that is not a plain file name of the sounds folder plays nothing.
void PlayTouchdownSong(World& w);

// The punt's rare false touchdown down the sideline.
void DescribeSidelineCallBack(World& w);

// The blocker of a blocked punt or field goal: drawn from the receiving side's lineups, its
// kick-block specialists first; credited with the block.
int DrawKickBlocker(World& w, int side);

}  // namespace tf
