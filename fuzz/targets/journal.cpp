// The rollback journal an interrupted game's end leaves in the league folder, which the
// league opening reads and puts back before anything else reads the league. A received
// league may carry one of any content.

#include <algorithm>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "support/RollbackJournal.h"

namespace {

using tf::JournalEntry;
using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

JournalEntry Changed(const std::string& name, std::uint64_t oldLength, std::vector<tf::JournalPiece> pieces) {
  JournalEntry e;
  e.Name = name;
  e.OldLength = oldLength;
  e.Pieces = std::move(pieces);
  return e;
}

// Journals as a game's end leaves them against the current league: the old bytes of records
// of TEAMS and of a roster, a shorter old score file, a box file the game made.
std::vector<std::vector<std::uint8_t>> JournalSeeds() {
  const tf::fuzz::Sandbox& box = tf::fuzz::Sandbox::Get();
  const auto resting = [&](const char* name) { return box.RestingContent(LeagueKind::Current, Place::League, name); };
  const std::vector<std::uint8_t> teams = resting("TEAMS");
  const std::vector<std::uint8_t> roster = resting("FB3.2");
  const auto piece = [](const std::vector<std::uint8_t>& file, std::size_t at, std::size_t n, std::uint8_t xorWith) {
    tf::JournalPiece p{at, std::vector<std::uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(at),
                                                     file.begin() + static_cast<std::ptrdiff_t>(at + n))};
    for (std::uint8_t& b : p.Bytes) b ^= xorWith;
    return p;
  };
  JournalEntry made;
  made.EntryKind = JournalEntry::Kind::Created;
  made.Name = "BOX99.BOX";
  const std::size_t scores = resting("SCORES").size();
  std::vector<std::vector<std::uint8_t>> seeds;
  seeds.push_back(tf::EncodeJournal({Changed("TEAMS", teams.size(), {piece(teams, 0, 40, 0), piece(teams, 700, 20, 0)}),
                                     Changed("FB3.2", roster.size(), {piece(roster, 5000, 300, 0)}), made}));
  seeds.push_back(tf::EncodeJournal({Changed("TEAMS", teams.size(), {piece(teams, 100, 8, 0x5A)}),
                                     Changed("SCORES", scores - std::min<std::size_t>(scores, 80), {})}));
  return seeds;
}

const tf::fuzz::Target kJournal{
    .Name = "journal",
    .Files = {{.Name = std::string(tf::kJournalFileName)}},
    .Run = [](tf::World& w, const FuzzFile&) { tf::fuzz::OpenLeague(w); },
    .MoreSeeds = JournalSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kJournal)
