// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/narration/Narration.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void DebugPlayLines(World&) { NotBuilt("DebugPlayLines"); }
void SpeakVideoLine(World&) { NotBuilt("SpeakVideoLine"); }
void SpeakRunCall(World&) { NotBuilt("SpeakRunCall"); }
void SpeakPassThrow(World&) { NotBuilt("SpeakPassThrow"); }
void SpeakPassResult(World&) { NotBuilt("SpeakPassResult"); }
void SpeakRunningRoom(World&) { NotBuilt("SpeakRunningRoom"); }
void SpeakPuntReturn(World&) { NotBuilt("SpeakPuntReturn"); }
void SpeakKickoffReturn(World&) { NotBuilt("SpeakKickoffReturn"); }

}  // namespace tf
