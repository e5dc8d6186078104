// Procedures of this part of the engine that are not built yet: each faults naming itself.
// A procedure's definition leaves this file when it is built.

#include "game/engine/scrimmage/ScrimmagePlay.h"
#include "game/stubs/NotBuilt.h"

namespace tf {

void ResolveScrimmagePlay(World&) { NotBuilt("ResolveScrimmagePlay"); }

}  // namespace tf
