// A saved game situation taken up again: the box-score part of the ".HAL" file, its player
// rows and the ".HA2" play log, through the resume path. A file too short to hold a game or
// naming teams the league does not have is refused. The league folder keeps a whole saved
// situation, so a fuzzed play log is read behind a file that passes the checks.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "game/engine/flow/SituationSaves.h"

namespace {

using tf::fuzz::FuzzFile;

const tf::fuzz::Target kSituation{
    .Name = "situation",
    .Files = {{.Name = tf::fuzz::kSituationFileName}, {.Name = tf::fuzz::kSituationLogName}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::ResumeSituation(w, tf::fuzz::kSituationFileName);
        },
};

}  // namespace

TF_FUZZ_TARGET(kSituation)
