// The main window's stored season leaders read again after the preferences: the league's
// leaders file replaces them, unless the leader panels are switched off.

#include <gtest/gtest.h>

#include "data/Folders.h"
#include "data/Setup.h"
#include "leaders/LeadersCache.h"
#include "leaders/LeadersLeague.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

void WriteStoredLeaders(World& w, const std::string& leader) {
  LeadersCacheRecord r{};
  r.LeadersMarker = 99;
  r.LeaderName[31 * 1 + 0] = leader;  // the season's top rusher
  r.LeaderValue[31 * 1 + 0] = 1500;
  RecordFile file(InLeagueFolder(w, "FbLeaders"), 30000, RecordFile::Mode::ReadWrite);
  file.Write(1, r);
  ReturnToProgramFolder(w);
}

TEST(LeadersCacheTest, ThePreferencesReadTheStoredLeadersAgain) {
  test::LeadersLeague league;
  World& w = *league;
  LeadersCacheRecord& cache = w.completion.LeagueLeadersCache;
  // No file yet: it reads as an empty record, as a read past a file's end does.
  cache.LeaderName[31] = "Earlier";
  BuildLeaders(w);
  EXPECT_EQ(cache.LeaderName[31].Get(), "");
  // A season played elsewhere: the stored leaders replace them.
  WriteStoredLeaders(w, "Stored");
  BuildLeaders(w);
  EXPECT_EQ(cache.LeaderName[31].Get(), "Stored");
  EXPECT_EQ(cache.LeaderValue[31], 1500);
  EXPECT_EQ(cache.LeadersMarker, 99);
  // The leader panels switched off (in the setup record, which is read again first).
  WriteStoredLeaders(w, "Newer");
  w.program.BBsetup.LeadersOff = 1;
  SaveSetup(w);
  w.program.BBsetup.LeadersOff = 0;
  BuildLeaders(w);
  EXPECT_EQ(w.program.BBsetup.LeadersOff, 1);
  EXPECT_EQ(cache.LeaderName[31].Get(), "Stored");
  w.program.BBsetup.LeadersOff = 0;
  SaveSetup(w);
  BuildLeaders(w);
  EXPECT_EQ(cache.LeaderName[31].Get(), "Newer");
  EXPECT_EQ(w.program.CurrentFolder, w.program.ProgramFolder);
}

}  // namespace
}  // namespace tf
