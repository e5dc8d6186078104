#include "workbench/RosterMaintenance.h"

#include <gtest/gtest.h>

#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// What the tools change of one roster slot and its team, read back from the files.
struct Slot {
  int Age, First, Last, Marker, DraftYear, Round, Pick;
};
struct Team {
  int Wins, Losses, Ties;
};

// Sets slot 1 (a player), slot 100 (an empty slot) and the team's real record of team 2.
void Prepare(AdminLeague& league) {
  league.LoadIntoSideOne(2);
  World& w = *league;
  Side& side = w.sides[1];
  for (int slot : {1, 100}) {
    PlayerUsageRecord& u = side.PlayerUsage[slot];
    side.Players[slot].Age = slot == 1 ? 27 : 0;
    u.FirstGame = 3;
    u.LastGame = 12;
    u.GameRangeMarker = 199;
    u.DraftYear = 2015;
    u.DraftRound = 2;
    u.DraftPick = 40;
  }
  w.league.TeamMisc[2].RealWins = 9;
  w.league.TeamMisc[2].RealLosses = 7;
  w.league.TeamMisc[2].RealTies = 1;
  SaveTeam(w);
}

Slot Read(const World& w, int slot) {
  const Side& side = w.sides[1];
  const PlayerUsageRecord& u = side.PlayerUsage[slot];
  return {side.Players[slot].Age, u.FirstGame, u.LastGame, u.GameRangeMarker, u.DraftYear, u.DraftRound, u.DraftPick};
}

void ExpectSlot(const Slot& got, const Slot& want, const char* what) {
  EXPECT_EQ(got.Age, want.Age) << what;
  EXPECT_EQ(got.First, want.First) << what;
  EXPECT_EQ(got.Last, want.Last) << what;
  EXPECT_EQ(got.Marker, want.Marker) << what;
  EXPECT_EQ(got.DraftYear, want.DraftYear) << what;
  EXPECT_EQ(got.Round, want.Round) << what;
  EXPECT_EQ(got.Pick, want.Pick) << what;
}

// Before and after each tool, on a player and on an empty slot of a fixture team, read back as
// the next load shows them (a cleared range loads as 1 to 99). Of an empty slot the roster keeps
// only the master record: its age is what the tools change of it.
TEST(RosterMaintenance, EachToolBeforeAndAfterOnAFixtureTeam) {
  struct Case {
    const char* Tool;
    void (*Run)(World&);
    Slot Player, Empty;
    Team Record;
  };
  const Slot before{27, 3, 12, 199, 2015, 2, 40};
  const Case cases[] = {
      {"add a year", AddOneYearToAge, {28, 3, 12, 199, 2015, 2, 40}, {1, 3, 12, 199, 2015, 2, 40}, {9, 7, 1}},
      {"clear records and ranges", ClearRealRecordsAndGameRanges, {27, 1, 99, 199, 2015, 2, 40},
       {0, 1, 99, 199, 2015, 2, 40}, {0, 0, 0}},
      {"remove draft data", RemoveDraftDataAndGameRanges, {27, 1, 99, 199, 0, 0, 0}, {0, 1, 99, 199, 0, 0, 0},
       {9, 7, 1}},
  };
  for (const Case& c : cases) {
    AdminLeague league(2);
    Prepare(league);
    ExpectSlot(Read(*league.Reopen(2), 1), before, "before");
    c.Run(*league);
    const std::unique_ptr<World> after = league.Reopen(2);
    ExpectSlot(Read(*after, 1), c.Player, c.Tool);
    EXPECT_EQ(Read(*after, 100).Age, c.Empty.Age) << c.Tool;
    const TeamMiscRecord& misc = after->league.TeamMisc[2];
    EXPECT_EQ(misc.RealWins, c.Record.Wins) << c.Tool;
    EXPECT_EQ(misc.RealLosses, c.Record.Losses) << c.Tool;
    EXPECT_EQ(misc.RealTies, c.Record.Ties) << c.Tool;
    EXPECT_TRUE(league.Prompter.Shown().empty()) << c.Tool;
  }
}

}  // namespace
}  // namespace tf
