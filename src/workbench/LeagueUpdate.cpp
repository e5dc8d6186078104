/*
 * Runs a league change so that a failure puts the in-memory tables back from disk, reads numbers
 * strictly from outside files, and writes selected records of a free agent to the two agent files.
 */
#include "workbench/LeagueUpdate.h"

#include <charconv>
#include <cmath>

#include "data/Folders.h"
#include "game/loading/LoadLeague.h"
#include "support/RecordIO.h"

namespace tf {

void JournaledLeagueUpdate(World& w, const std::function<void()>& change) {
  try {
    WriteJournal journal(w.program.LeagueFolder);
    change();
    journal.Commit();
  } catch (...) {
    try {
      // The journal was destroyed when its try block unwound, so this reload runs with no journal
      // open. A failed Commit lands here too.
      LoadLeague(w);
    } catch (...) {
      // The league's own failure to open is not the one to tell.
    }
    throw;
  }
}

std::optional<double> OutsideNumber(std::string_view text) {
  if (text.empty()) return 0.0;
  // from_chars takes no leading plus, so it is dropped first; a lone "+" is then empty and is
  // refused below.
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  // The whole text must be consumed: "12x", "1e5" (fixed format stops at the e) and " 7" are all
  // refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) ||
      std::fabs(v) > 1e9)
    return std::nullopt;
  return v;
}

void WriteAgentRecords(const World& w, long agent, const PlayerBlock& b, std::initializer_list<BlockPart> parts) {
  RecordFile pool(InLeagueFolder(w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  RecordFile usage(InLeagueFolder(w, kAgentUsageFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
  for (BlockPart part : parts) {
    const long record = AgentRecordNumber(agent, part);
    switch (part) {
      case BlockPart::Player: pool.Write(record, b.Player); break;
      case BlockPart::Line1: pool.Write(record, b.Line1); break;
      case BlockPart::Line2: pool.Write(record, b.Line2); break;
      case BlockPart::PassingSplits: pool.Write(record, b.PassingSplits); break;
      case BlockPart::RushReceiveSplits: pool.Write(record, b.RushReceiveSplits); break;
      case BlockPart::Extra: pool.Write(record, b.Extra); break;
      case BlockPart::Ratings: pool.Write(record, b.Ratings); break;
      case BlockPart::Usage: usage.Write(record, b.Usage); break;
    }
  }
}

}  // namespace tf
