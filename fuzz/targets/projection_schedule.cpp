// The workbench's projected-schedule file of the league folder (the largest of its schedule
// files, seven fields a line), read line by line through the workbench's strict reader and
// imported as one journaled update of SKED and SKED2.

#include <string>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "data/Schedule.h"
#include "support/Numbers.h"
#include "workbench/ScheduleImports.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

constexpr const char* kFileName = "FB2023Schedule.csv";

// Schedules between the league's first two cities (15-byte CITY records), the second both on the
// road and at home, a game on an unknown team and a week beyond the schedule's.
std::vector<std::vector<std::uint8_t>> ScheduleSeeds() {
  const std::vector<std::uint8_t> city =
      tf::fuzz::Sandbox::Get().RestingContent(LeagueKind::Current, Place::League, "CITY");
  const auto name = [&](std::size_t slot) {
    return city.size() >= 15 * (slot + 1) ? tf::Trim(std::string(city.begin() + 15 * slot, city.begin() + 15 * (slot + 1)))
                                          : std::string("Nowhere");
  };
  const std::string header = "Week,Day,Date,Time,Team 1,At,Team 2\r\n";
  const std::string a = name(1), b = name(2);
  const std::vector<std::string> texts = {
      header + "1,Sun,9/11,1:00," + a + ",@," + b + "\r\n2,Mon,\"9/18, night\",8:15," + a + ",," + b + "\r\n",
      header + "51,Sat,9/11,1:00,\"" + b + " Fliers\",@," + a + "\r\n1,Sun,9/11,1:00,New York Jets,@," + a + "\r\n",
  };
  return tf::fuzz::TextSeeds(texts);
}

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  tf::LoadSchedule(w);
  tf::ImportProjectionSchedule(w);
}

const tf::fuzz::Target kProjectionSchedule{
    .Name = "projection_schedule",
    .Files = {{.Name = kFileName}},
    .Run = Run,
    .MoreSeeds = ScheduleSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kProjectionSchedule)
