// The record book, the league's and the all-time one of the data tree, through its loader
// and saver.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/LeagueRecords.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::Place;

void Run(tf::World& w, const FuzzFile& file) {
  w.league.RecordsFolder = file.Folder == Place::League ? w.program.LeagueFolder : tf::AllTimeRecordsFolder(w);
  tf::LoadRecords(w);
  tf::SaveRecords(w);
}

const tf::fuzz::Target kRecords{
    .Name = "records",
    .Files = {{.Name = tf::kRecordsFileName}, {.Folder = Place::DataTree, .Name = tf::kRecordsFileName}},
    .Run = Run,
};

}  // namespace

TF_FUZZ_TARGET(kRecords)
