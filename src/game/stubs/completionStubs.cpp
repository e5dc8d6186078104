// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/completion/GameCompletion.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void CheckNowPlayingPause(World&) { NotBuilt("CheckNowPlayingPause"); }

}  // namespace tf
