// The schedule: SKED and SKED2 in the current layout, and SKED in the older 15-byte layout
// (converted at load), through the loader, the CSV export grid and the saver.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Schedule.h"
#include "season/ScheduleCsv.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;

const tf::fuzz::Target kSchedule{
    .Name = "schedule",
    .Files = {{.Name = "SKED"}, {.Name = "SKED2"}, {.League = LeagueKind::Older, .Name = "SKED"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::LoadSchedule(w);
          tf::ScheduleExportGrid(w);
          tf::SaveSchedule(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kSchedule)
