#pragma once
// A fixture league's files copied into a folder of the workbench's seasons folder, as an
// installed season the workbench's tools read.

#include <filesystem>
#include <string>

#include "fixtures/LeagueFixture.h"
#include "support/Paths.h"

namespace tf::test {

inline void PutSeasonFolder(const std::string& folder, const LeagueOptions& options) {
  const LeagueFixture league(options);
  CreateFolderTree(folder);
  for (const std::string& name : ListFolder(league.LeagueFolder()))
    std::filesystem::copy_file(JoinPath(league.LeagueFolder(), name), JoinPath(folder, name),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tf::test
