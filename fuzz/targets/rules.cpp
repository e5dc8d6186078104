// The league rules: read with their defaults and era rules at the program's start (which
// loads team 1 under them), the edition check before a roster change, and their save.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DataFolders.h"
#include "data/Rules.h"

namespace {

using tf::fuzz::FuzzFile;

const tf::fuzz::Target kRules{
    .Name = "rules",
    .Files = {{.Name = tf::kRulesFileName}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::ResolvePlayerPhotoFolder(w);
          tf::CheckLeagueEditionStamp(w);
          tf::fuzz::LoadTeamInto(w, 2);
          tf::SaveRules(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kRules)
