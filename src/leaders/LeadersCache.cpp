#include "leaders/LeadersCache.h"

#include "data/Folders.h"
#include "data/Setup.h"
#include "game/engine/completion/GameCompletion.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {

void BuildLeaders(World& w) {
  LoadSetup(w);
  if (w.program.BBsetup.LeadersOff == 1) return;
  try {
    // Leaders of games its file lacks (a save of them failed) stay in the cache.
    ReadLeadersCache(w);
  } catch (const IoError&) {
    // The stored leaders stay as they were.
  }
  ReturnToProgramFolder(w);
}

}  // namespace tf
