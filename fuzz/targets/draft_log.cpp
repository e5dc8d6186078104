// The draft log and its round texts through their loader and saver.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/DraftLog.h"

namespace {

using tf::fuzz::FuzzFile;

const tf::fuzz::Target kDraftLog{
    .Name = "draft_log",
    .Files = {{.Name = tf::kDraftLogFileName}, {.Name = tf::kDraftLogTextFileName}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::LoadDraftLog(w);
          tf::SaveDraftLog(w);
        },
};

}  // namespace

TF_FUZZ_TARGET(kDraftLog)
