// The play-by-play supplier's season player file (97 fields a line, the first line the column
// names), read line by line through the workbench's strict reader, every row's team, position
// and figures checked, then imported as one journaled update of the league (schedule emptied,
// every team's players replaced, total lines appended as free agents). The workbench's
// supplier and seasons folders are set to the league folder, where the file lies beside a
// reference season "FB2022" holding the league's cities and first roster.

#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "support/Paths.h"
#include "workbench/SupplierSeason.h"

namespace {

using tf::fuzz::FuzzFile;

const std::vector<std::string>& Headers() {
  static const std::vector<std::string> headers = [] {
    std::vector<std::string> h = {"PlayerId", "Team",      "LastName",  "FirstName",  "Position", "Games",
                                  "GamesStarted", "Age",   "Year",      "Jersey",     "Height",   "Weight",
                                  "College",  "DraftYear", "DraftRound", "DraftPick", "OffPlays", "DefPlays",
                                  "STPlays",  "Penalties", "Rush_Att",  "PositiveRuns", "Rec_Rec", "SoloTackles",
                                  "AssistedTackles", "K_Ret", "P_Ret", "FG_Att", "Punts"};
    while (h.size() < tf::kSupplierSeasonFields) h.push_back("Col" + std::to_string(h.size() + 1));
    return h;
  }();
  return headers;
}

std::string Line(const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t c = 0; c < tf::kSupplierSeasonFields; ++c) {
    if (c > 0) line += ',';
    line += c < values.size() ? values[c] : "0";
  }
  return line + "\r\n";
}

// Players of the league's first two teams, a total line, a quoted college with a comma,
// "NULL" figures and decimal fractions.
std::vector<std::vector<std::uint8_t>> SeasonSeeds() {
  const std::string header = Line(Headers());
  const std::vector<std::string> texts = {
      header +
          Line({"1", "Harbor City Gulls", "Moss Jr", "Ray", "FB", "16", "12", "27", "2022", "33", "74", "231",
                "\"A&M, Main\"", "2016", "0", "40", "300", "0", "300", "3", "150.5", "120", "12", "40", "22"}) +
          Line({"2", "Pine Falls Lumberjacks", "Foot", "Kip", "K", "17", "0", "30", "2022", "4", "70", "190", "U",
                "NULL", "NULL", "NULL", "0", "0", "120", "0", "0", "0", "0", "0", "0", "0", "0", "30", "4"}) +
          Line({"3", "Tot", "Moss Jr", "Ray", "S", "17"}),
      header + Line({"4", "Nowhere", "X", "Y", "QB"}),
  };
  return tf::fuzz::TextSeeds(texts);
}

void Run(tf::World& w, const FuzzFile&) {
  tf::fuzz::OpenLeague(w);
  tf::WorkbenchFolders folders(w);
  folders.Set(tf::WorkbenchFolder::Supplier, w.program.LeagueFolder);
  folders.Set(tf::WorkbenchFolder::Seasons, w.program.LeagueFolder);
  const std::string reference = w.program.LeagueFolder + tf::SupplierReferenceFolderName() + "/";
  std::filesystem::create_directory(reference);
  for (const char* name : {"CITY", "FB3.1"})
    std::filesystem::copy_file(w.program.LeagueFolder + name, reference + name,
                               std::filesystem::copy_options::overwrite_existing);
  tf::ImportSupplierSeason(w, folders);
}

const tf::fuzz::Target kSupplierSeason{
    .Name = "supplier_season",
    .Files = {{.Name = tf::SupplierSeasonFileName()}},
    .Run = Run,
    .MoreSeeds = SeasonSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kSupplierSeason)
