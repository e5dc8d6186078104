/*
 * Rewrites the free-agent file in memory from three records an agent to seven, and replaces it on
 * disk only once the whole result is built. Both refusals come before that, so they change neither
 * the file nor the loaded flag.
 */
#include "draft/OldAgentsConverter.h"

#include <fmt/format.h>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "draft/AgentPool.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::size_t kOldAgentBytes = 3 * kRosterRecordLength;
constexpr const char* kRefusedTitle = "Old Free-Agent File";

}  // namespace

bool ConvertOldAgentsFile(World& w) {
  const std::string path = InLeagueFolder(w, kAgentsFileName);
  const std::vector<std::uint8_t> old = ReadWholeFile(path);
  if (old.size() % kOldAgentBytes != 0) {
    w.services.Prompt->Tell(fmt::format("{} holds {} bytes, which is not a whole number of agents of 300 bytes! "
                                        "The file is left as it was.",
                                        kAgentsFileName, old.size()),
                            kRefusedTitle, MsgIcon::Exclamation);
    return false;
  }
  const long count = static_cast<long>(old.size() / kOldAgentBytes);
  if (count > kAgentPoolCapacity) {
    w.services.Prompt->Tell(fmt::format("{} holds {} agents; the pool holds at most {}! The file is left as it was.",
                                        kAgentsFileName, count, kAgentPoolCapacity),
                            kRefusedTitle, MsgIcon::Exclamation);
    return false;
  }
  const RecordImageBuilder from(kRosterRecordLength, old);
  // Sized for all seven records of each agent, of which only the first three are filled. Agent 2
  // moves from records 4 to 6 to records 8 to 10, and 11 to 14 stay blank.
  RecordImageBuilder to(kRosterRecordLength, 7 * count);
  for (long i = 1; i <= count; ++i) {
    PlayerRecord player;
    StatLine realLife, replay;
    from.Get(3 * i - 2, player);
    from.Get(3 * i - 1, realLife);
    from.Get(3 * i, replay);
    to.Put(7 * i - 6, player);
    to.Put(7 * i - 5, realLife);
    to.Put(7 * i - 4, replay);
  }
  // An empty file is not rewritten but still counts as converted.
  if (count > 0) ReplaceFile(path, to.Bytes());
  ReturnToProgramFolder(w);
  w.windows.AgentsLoaded = "N";
  return true;
}

}  // namespace tf
