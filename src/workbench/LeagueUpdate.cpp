#include "workbench/LeagueUpdate.h"

#include <charconv>
#include <cmath>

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
      LoadLeague(w);
    } catch (...) {
      // The league's own failure to open is not the one to tell.
    }
    throw;
  }
}

std::optional<double> OutsideNumber(std::string_view text) {
  if (text.empty()) return 0.0;
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) ||
      std::fabs(v) > 1e9)
    return std::nullopt;
  return v;
}

}  // namespace tf
