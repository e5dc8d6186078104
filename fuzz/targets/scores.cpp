// Score lines through the standings: SCORES, with the team headers and settings the ranking
// also reads, through the team table and the ranking with every tie-break and the seeds.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "season/Standings.h"
#include "season/TeamGrid.h"

namespace {

using tf::fuzz::FuzzFile;

const tf::fuzz::Target kScores{
    .Name = "scores",
    .Files = {{.Name = "SCORES"}, {.Name = "TEAMS"}, {.Name = "TEAMMISC"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::BuildTeamGrid(w);
          tf::RankTeamStandings(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kScores)
