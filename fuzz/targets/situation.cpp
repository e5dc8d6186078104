// A saved game situation taken up again: the box-score part of the ".HAL" file, its player
// rows and the ".HA2" play log, through the resume path. A file too short to hold a game or
// naming teams the league does not have is refused.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Folders.h"
#include "game/engine/flow/SituationSaves.h"
#include "model/BoxRecords.h"
#include "support/RecordIO.h"

namespace {

using tf::fuzz::FuzzFile;

constexpr const char* kHalName = "Week 1 Fuzz at Fuzz Current.HAL";
constexpr const char* kHa2Name = "Week 1 Fuzz at Fuzz Current.HA2";

// For a fuzzed play log, a situation file that passes the checks before it: full length, the
// league's teams 1 and 2, first quarter.
void LayPlainSituation(tf::World& w) {
  tf::RecordImageBuilder hal(1, std::vector<std::uint8_t>(tf::kSituationMinimumBytes, 0));
  tf::BoxTeamRecord team{};
  for (int side = 1; side <= 2; ++side) {
    team.BoxTeamNumber = side;
    hal.Put(100 * side + 1, team);
  }
  tf::BoxHeaderRecord head{};
  head.HeadQuarter = 1;
  hal.Put(301, head);
  tf::ReplaceFile(tf::InLeagueFolder(w, kHalName), hal.Bytes());
}

const tf::fuzz::Target kSituation{
    .Name = "situation",
    .Files = {{.Name = kHalName}, {.Name = kHa2Name}},
    .Run =
        [](tf::World& w, const FuzzFile& file) {
          tf::fuzz::OpenLeague(w);
          if (file.Name == kHa2Name) LayPlainSituation(w);
          tf::ResumeSituation(w, kHalName);
        },
};

}  // namespace

TF_FUZZ_TARGET(kSituation)
