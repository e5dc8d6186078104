// A schedule CSV file imported through the import window (the user answering Yes), which
// checks every line and replaces SKED and SKED2.

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Schedule.h"
#include "season/ScheduleCsv.h"

namespace {

using tf::fuzz::FuzzFile;

void Run(tf::World& w, const FuzzFile& file) {
  tf::fuzz::OpenLeague(w);
  tf::LoadSchedule(w);
  tf::ImportScheduleForm form(w);
  form.Form_Activate();
  form.FileName = file.Name;
  form.IMPORTCommand_Click();
}

const tf::fuzz::Target kScheduleCsv{
    .Name = "schedule_csv",
    .Files = {{.Name = tf::fuzz::kScheduleCsvFileName}},
    .Run = Run,
    .Answer = tf::MsgYes,
};

}  // namespace

TF_FUZZ_TARGET(kScheduleCsv)
