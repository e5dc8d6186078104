// The historical colour file of the program folder: read, looked up for every team of the
// league and applied to its settings.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "reference/TeamCorrections.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::Place;

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  const auto records = tf::ReadHistoricalColors(w);
  if (!records) return;
  for (int team = 1; team <= tf::fuzz::kFuzzTeams; ++team) {
    const tf::TeamRecord& header = w.league.CompareTeams[team];
    if (const tf::HistoricalColorRecord* r = tf::FindHistoricalColor(*records, header.City.Get(), header.SeasonYear))
      tf::ApplyHistoricalColor(w.league.TeamMisc[team], *r);
  }
  tf::HistoricalColorsDoneMessage(static_cast<long>(records->size()));
}

const tf::fuzz::Target kColours{
    .Name = "colours",
    .Files = {{.Folder = Place::Program, .Name = tf::kHistoricalColorsFileName}},
    .Run = Run,
};

}  // namespace

TF_FUZZ_TARGET(kColours)
