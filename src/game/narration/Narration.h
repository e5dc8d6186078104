#pragma once
// Play-by-play narration: the phrase draw and the describers, the presentation of a play's
// lines, the spoken narrator, and the sound effects and crowd codes of the lines. The phrase
// table's loading stays in data/Phrases.h.

#include <string>

#include "model/World.h"

namespace tf {

// Description of a play.
void DrawPlayPhrases(World& w);
void DescribePlay(World& w);
void DescribePreSnap(World& w);
void DescribeHurryUp(World& w);
void DescribeGameIntro(World& w);
void DescribeCriticalSituation(World& w);
void DescribePlayContext(World& w);
void DescribeGameConditions(World& w);
void DescribeWind(World& w);
void DescribeTwoPointTry(World& w);
void DescribeTackle(World& w);
void DescribeOutOfBounds(World& w);
void DescribePlayEnd(World& w);
void DescribePassPlay(World& w);
void DescribeRun(World& w);
void DescribeMissedTackle(World& w);
void DescribePuntKick(World& w);
void DescribePuntReturn(World& w);
void DescribeKickoff(World& w);
void DescribeFieldGoal(World& w);
// The current line's own string after the count is brought within the buffer (1 to its last
// line), so a write past the end lands on the last line rather than being dropped: the kick
// narration writes its lines this way (LineBuffer.h has the other writers).
std::string& LineWithinBuffer(World& w);
// Phrase pickers the kickoff and the punt narration share: the ball heading for the sideline,
// the line-drive kick, and where a kickoff bounces (from KickoffSpot and KickoffYards).
void PickSidelinePhrase(World& w);
void PickLineDrivePhrase(World& w);
void DescribeKickoffBounce(World& w);

// Presentation of the play's lines.
void ShowPlayByPlay(World& w);
void CallOutPenaltyFlag(World& w);
void DebugPlayLines(World& w);
void ShowNextPbpLine(World& w);               // reveals line PbpLineCursor

// The spoken narrator; text comes back as spoken.
void SpeakText(World& w, std::string& text);
void LoadTranslations(World& w);
// Writes the pronunciation table to its file in the sounds folder, one "word,replacement" line
// an entry, as a whole through a temporary file renamed over the old one, then loads it
// again. Throws IoError when the file cannot be written; the old file then stays as it was.
void SaveTranslations(World& w);
void SpeakVideoLine(World& w);
void SpeakRunCall(World& w);
void SpeakPassThrow(World& w);
void SpeakPassResult(World& w);
// The animation tells whether the ball reached its target on the frame before this one.
void SpeakRunningRoom(World& w, bool ballArrivedLastFrame);
void SpeakPuntReturn(World& w);
void SpeakKickoffReturn(World& w);

// Sound effects and crowd codes.
void PlaySoundEffect(World& w);               // plays SoundCode at SoundLevel
void SetCrowdReaction(World& w);
void CueRushCrowdReaction(World& w);
void CueCatchCrowdReaction(World& w);
void StartCrowdAmbience(World& w);
void PlayAmbientCrowdSound(World& w);

}  // namespace tf
