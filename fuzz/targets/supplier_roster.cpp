// The outside statistics supplier's all-roster file (85 fields a line), read line by line
// through the workbench's strict reader and written into every player it names as one
// journaled update of the league's rosters. The workbench's outside-statistics folder is set
// to the league folder, where the file lies.

#include <string>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "support/Numbers.h"
#include "workbench/CollegeHeightWeight.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

std::string Line(const std::string& team, const std::string& first, const std::string& last, const std::string& height,
                 const std::string& college) {
  std::string line;
  for (int c = 1; c <= tf::kSupplierRosterFields; ++c) {
    if (c > 1) line += ',';
    line += c == 18 ? team : c == 29 ? first : c == 30 ? last : c == 42 ? height : c == 43 ? "210"
          : c == 62 ? college : c == 76 ? "2" : c == 77 ? "33" : c == 79 ? "2017" : "0";
  }
  return line + "\r\n";
}

// A header and rows under a few team texts, one with a quoted college holding a comma.
std::vector<std::vector<std::uint8_t>> RosterSeeds() {
  const std::string header = Line("Team", "FirstName", "LastName", "Height", "College");
  const std::vector<std::string> texts = {
      header + Line("AAA", "John", "Smith", "74", "State U") + Line("BBB", "Bo", "Jones", "", "\"A&M, College Station\""),
      header + Line("", "", "", "119", ""),
  };
  return tf::fuzz::TextSeeds(texts);
}

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  tf::WorkbenchFolders folders(w);
  folders.Set(tf::WorkbenchFolder::OutsideStats, w.program.LeagueFolder);
  tf::ImportSupplierRosterData(w, folders);
}

const tf::fuzz::Target kSupplierRoster{
    .Name = "supplier_roster",
    .Files = {{.Name = tf::kSupplierRosterFileName}},
    .Run = Run,
    .MoreSeeds = RosterSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kSupplierRoster)
