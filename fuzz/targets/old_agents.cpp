// An older free-agent file (three records an agent) received into the league folder, brought
// forward by the converter and then loaded as the pool: the converter's refusals, the new
// layout written, and the pool's loader over what it wrote.

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/PlayerFiles.h"
#include "draft/AgentPool.h"
#include "draft/OldAgentsConverter.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

// The current pool's first agents in the older layout: each one's master record and its two
// statistics lines.
std::vector<std::vector<std::uint8_t>> OldPoolSeeds() {
  const std::vector<std::uint8_t> pool =
      tf::fuzz::Sandbox::Get().RestingContent(LeagueKind::Current, Place::League, "AGENTS");
  std::vector<std::uint8_t> old;
  const std::size_t record = tf::kRosterRecordLength;
  for (std::size_t agent = 0; agent < 3 && (agent + 1) * 7 * record <= pool.size(); ++agent)
    old.insert(old.end(), pool.begin() + static_cast<long>(agent * 7 * record),
               pool.begin() + static_cast<long>((agent * 7 + 3) * record));
  return {old};
}

const tf::fuzz::Target kOldAgents{
    .Name = "old_agents",
    .Files = {{.Name = "AGENTS"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          if (!tf::ConvertOldAgentsFile(w)) return;
          tf::AgentPool pool;
          tf::LoadAgents(w, pool);
        },
    .MoreSeeds = OldPoolSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kOldAgents)
