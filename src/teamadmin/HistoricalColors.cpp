/*
 * Looks up each team in use by city and season and applies the colours found, then tells how many
 * teams were matched.
 */
#include "teamadmin/HistoricalColors.h"

#include "data/Folders.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/TeamLoop.h"
#include "model/Services.h"
#include "reference/TeamCorrections.h"
#include "teamadmin/TeamSlots.h"

namespace tf {

void ApplyHistoricalColors(World& w) {
  ReturnToProgramFolder(w);
  const auto records = ReadHistoricalColors(w);
  if (!records) return;
  long count = 0;
  const bool done = TryChangeLeagueTeams(w, [&] {
    ForEachTeamInUse(w, LineupSave::FromSide, [&](Side& side) {
      const TeamRecord& header = side.SideTeamHeader;
      const HistoricalColorRecord* r = FindHistoricalColor(*records, header.City.Get(), header.SeasonYear);
      // A team without a record keeps its colours and is not counted, so the number told can be
      // lower than the number of teams, even 0.
      if (r == nullptr) return;
      ApplyHistoricalColor(w.league.TeamMisc[w.scratch.TeamNumber], *r);
      ++count;
    });
    SaveCityNames(w);
  });
  if (!done) return;
  const std::string message = HistoricalColorsDoneMessage(count);
  w.services.Prompt->Tell(message, message);
}

}  // namespace tf
