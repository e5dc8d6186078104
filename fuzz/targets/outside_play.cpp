// The outside statistics supplier's play data file (244 fields a line, the first line the
// column names), read line by line through the workbench's strict reader, the plays and
// penalties checked, then written into every team player it names as one journaled update of
// the rosters. The workbench's outside-statistics folder is set to the league folder, where the
// file lies.

#include <map>
#include <string>
#include <vector>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "workbench/OutsideStats.h"

namespace {

using tf::fuzz::FuzzFile;

std::string Line(const std::map<int, std::string>& fields) {
  std::string line;
  for (int c = 1; c <= tf::kOutsidePlayFields; ++c) {
    if (c > 1) line += ',';
    const auto it = fields.find(c);
    line += it != fields.end() ? it->second : "0";
  }
  return line + "\r\n";
}

// Lines of two teams' abbreviations, one mapped ("NYJ"), plays with fractions, empty figures.
std::vector<std::vector<std::uint8_t>> PlaySeeds() {
  const std::string header = Line({{17, "FirstName"}, {18, "LastName"}, {45, "Team"}, {63, "OffPlays"},
                                   {64, "DefPlays"}, {131, "Penalties"}});
  const std::vector<std::string> texts = {
      header + Line({{17, "Al"}, {18, "Long"}, {45, "HAR"}, {63, "500.4"}, {64, "3"}, {131, "4"}}) +
          Line({{17, "\"Bo, Jr\""}, {18, "Jones"}, {45, "NYJ"}, {63, ""}, {64, "12"}, {131, "0"}}),
      header,
  };
  return tf::fuzz::TextSeeds(texts);
}

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  tf::WorkbenchFolders folders(w);
  folders.Set(tf::WorkbenchFolder::OutsideStats, w.program.LeagueFolder);
  tf::ImportOutsidePlayData(w, folders);
}

const tf::fuzz::Target kOutsidePlay{
    .Name = "outside_play",
    .Files = {{.Name = tf::kOutsidePlayFileName}},
    .Run = Run,
    .MoreSeeds = PlaySeeds,
};

}  // namespace

TF_FUZZ_TARGET(kOutsidePlay)
