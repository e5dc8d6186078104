#include "leaders/LeadersCache.h"

#include "data/Folders.h"
#include "data/Setup.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {

namespace {
constexpr std::size_t kLeadersCacheRecord = 30000;
}  // namespace

void BuildLeaders(World& w) {
  LoadSetup(w);
  if (w.program.BBsetup.LeadersOff == 1) return;
  try {
    const RecordFile leaders(InLeagueFolder(w, "FbLeaders"), kLeadersCacheRecord, RecordFile::Mode::Read);
    leaders.Read(1, w.completion.LeagueLeadersCache);
  } catch (const IoError&) {
    // The stored leaders stay as they were.
  }
  ReturnToProgramFolder(w);
}

}  // namespace tf
