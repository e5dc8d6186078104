// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/narration/Narration.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void DrawPlayPhrases(World&) { NotBuilt("DrawPlayPhrases"); }
void DescribePlay(World&) { NotBuilt("DescribePlay"); }
void DescribePreSnap(World&) { NotBuilt("DescribePreSnap"); }
void DescribeHurryUp(World&) { NotBuilt("DescribeHurryUp"); }
void DescribeGameIntro(World&) { NotBuilt("DescribeGameIntro"); }
void DescribeCriticalSituation(World&) { NotBuilt("DescribeCriticalSituation"); }
void DescribePlayContext(World&) { NotBuilt("DescribePlayContext"); }
void DescribeGameConditions(World&) { NotBuilt("DescribeGameConditions"); }
void DescribeWind(World&) { NotBuilt("DescribeWind"); }
void DescribeTwoPointTry(World&) { NotBuilt("DescribeTwoPointTry"); }
void DescribeTackle(World&) { NotBuilt("DescribeTackle"); }
void DescribeOutOfBounds(World&) { NotBuilt("DescribeOutOfBounds"); }
void DescribePlayEnd(World&) { NotBuilt("DescribePlayEnd"); }
void DescribePassPlay(World&) { NotBuilt("DescribePassPlay"); }
void DescribeRun(World&) { NotBuilt("DescribeRun"); }
void DescribeMissedTackle(World&) { NotBuilt("DescribeMissedTackle"); }
void DescribePuntKick(World&) { NotBuilt("DescribePuntKick"); }
void DescribePuntReturn(World&) { NotBuilt("DescribePuntReturn"); }
void DescribeKickoff(World&) { NotBuilt("DescribeKickoff"); }
void DescribeFieldGoal(World&) { NotBuilt("DescribeFieldGoal"); }
void ShowPlayByPlay(World&) { NotBuilt("ShowPlayByPlay"); }
void CallOutPenaltyFlag(World&) { NotBuilt("CallOutPenaltyFlag"); }
void DebugPlayLines(World&) { NotBuilt("DebugPlayLines"); }
void ShowNextPbpLine(World&) { NotBuilt("ShowNextPbpLine"); }
void SpeakText(World&, std::string&) { NotBuilt("SpeakText"); }
void LoadTranslations(World&) { NotBuilt("LoadTranslations"); }
void SpeakVideoLine(World&) { NotBuilt("SpeakVideoLine"); }
void SpeakRunCall(World&) { NotBuilt("SpeakRunCall"); }
void SpeakPassThrow(World&) { NotBuilt("SpeakPassThrow"); }
void SpeakPassResult(World&) { NotBuilt("SpeakPassResult"); }
void SpeakRunningRoom(World&) { NotBuilt("SpeakRunningRoom"); }
void SpeakPuntReturn(World&) { NotBuilt("SpeakPuntReturn"); }
void SpeakKickoffReturn(World&) { NotBuilt("SpeakKickoffReturn"); }
void PlaySoundEffect(World&) { NotBuilt("PlaySoundEffect"); }
void SetCrowdReaction(World&) { NotBuilt("SetCrowdReaction"); }
void CueRushCrowdReaction(World&) { NotBuilt("CueRushCrowdReaction"); }
void CueCatchCrowdReaction(World&) { NotBuilt("CueCatchCrowdReaction"); }
void StartCrowdAmbience(World&) { NotBuilt("StartCrowdAmbience"); }
void PlayAmbientCrowdSound(World&) { NotBuilt("PlayAmbientCrowdSound"); }

}  // namespace tf
