// The developer's main-window tools: the projection of the next season and the clean-up of
// year-prefixed team names.

#include <gtest/gtest.h>

#include <string>

#include "data/TeamFiles.h"
#include "devtools/HiddenTools.h"
#include "devtools/Projection.h"
#include "support/Random.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// One player advanced with every draw scripted: the factors, the rescaled figures, the jitter and
// the return touchdowns, player after player (the development factor drifts from one to the
// next).
TEST(ProjectionYearAdvancement, AdvancesOnePlayerWithTheScriptedDraws) {
  AdminLeague league(1);
  World& w = *league;
  ScriptedRandom draws;
  w.program.Random = &draws;
  Side& side = w.sides[1];

  // A young passer and kick returner, 22: U(4) = 4 keeps him young (23 <= 27); v = .05 + .03,
  // then + .01 - .03 = .06; g = .06 + .08 - .02 = .12: V = 1.06, F = 1.12.
  side.Players[1] = {};
  side.StatLines[1][1] = {};
  side.Players[1].Age = 22;
  StatLine& a = side.StatLines[1][1];
  a.PassAttempts = 103;
  a.TimesSacked = 9;
  a.Completions = 61;
  a.PassingYards = 707;
  a.PassingTouchdowns = 4;
  a.PassLong = 15;
  a.KickReturns = 7;
  a.KickReturnYardage = 163;
  a.KickReturnTouchdowns = 1;
  a.KickReturnLong = 40;
  draws.PushUpTo(4, 4);
  for (double r : {0.5, 0.3, 0.2, 0.6, 0.8, 0.4}) draws.Push(r);
  draws.PushUpTo(3, 3);   // touchdown passes 5: J(3) = +3 -1
  draws.PushUpTo(3, 1);
  draws.PushUpTo(5, 2);   // longest pass 15: +2 -4
  draws.PushUpTo(5, 4);
  draws.PushUpTo(10, 7);  // longest kick return 40: +7 -2
  draws.PushUpTo(10, 2);
  draws.PushUpTo(2, 2);   // kick-return touchdowns 2: 2, then one in five: 3
  draws.PushUpTo(5, 1);
  draws.PushUpTo(3, 3);
  ProjectionDrift drift;
  AdvancePlayerSlot(w, 1, drift);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(side.Players[1].Age, 23);
  EXPECT_EQ(a.SeasonYearCode, 155);
  EXPECT_EQ(a.PassAttempts, 110);
  EXPECT_EQ(a.TimesSacked, 10);
  EXPECT_EQ(a.Completions, 69);
  EXPECT_EQ(a.PassingYards, 792);
  EXPECT_EQ(a.PassingTouchdowns, 7);
  EXPECT_EQ(a.PassLong, 13);
  EXPECT_EQ(a.KickReturns, 8);
  EXPECT_EQ(a.KickReturnYardage, 183);
  EXPECT_EQ(a.KickReturnTouchdowns, 3);
  EXPECT_EQ(a.KickReturnLong, 45);
  EXPECT_NEAR(drift.V, 0.06, 1e-12);

  // An old defender, 39: U(4) = 1 and U(6) = 6 make 40 old (40 > 24, 40 >= 36); v = -.1, then
  // + .02 - .01 = -.09; g = -.09 - .03 + .01 = -.11: V = .91, F = .89.
  side.Players[2] = {};
  side.StatLines[1][2] = {};
  side.Players[2].Age = 39;
  StatLine& b = side.StatLines[1][2];
  b.KickReturns = 3;
  b.KickReturnYardage = 61;
  b.KickReturnTouchdowns = 1;
  b.KickReturnLong = 9;
  b.Interceptions = 2;
  b.InterceptionYards = 31;
  b.Fumbles = 3;
  draws.PushUpTo(4, 1);
  draws.PushUpTo(6, 6);
  for (double r : {0.5, 0.5, 0.4, 0.2, 0.3, 0.2}) draws.Push(r);
  draws.PushUpTo(3, 2);   // fumbles 3 / .91 -> 4: J(3) = +2 -3
  draws.PushUpTo(3, 3);
  draws.PushUpTo(3, 1);   // the one kick-return touchdown is lost: longest 5 + 30
  draws.PushUpTo(30, 5);
  draws.PushUpTo(2, 2);   // interceptions 2: J(2) = +2 -1
  draws.PushUpTo(2, 1);
  AdvancePlayerSlot(w, 2, drift);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(side.Players[2].Age, 40);
  EXPECT_EQ(b.KickReturns, 3);
  EXPECT_EQ(b.KickReturnYardage, 55);
  EXPECT_EQ(b.KickReturnTouchdowns, 0);
  EXPECT_EQ(b.KickReturnLong, 35);
  EXPECT_EQ(b.Fumbles, 3);
  EXPECT_EQ(b.Interceptions, 3);
  EXPECT_EQ(b.InterceptionYards, 28);  // 28 / (2 + 1) x 3
  EXPECT_NEAR(drift.V, -0.09, 1e-12);

  // A runner becoming 27 with U(4) = 3 and U(6) = 1 drifts from the old defender's -.09:
  // v = -.09 + .05 - .01 = -.05, then + .03 - .01 = -.03; g = -.03 - .01 + .01: V = F = .97.
  side.Players[3] = {};
  side.StatLines[1][3] = {};
  side.Players[3].Age = 26;
  StatLine& c = side.StatLines[1][3];
  c.RushAttempts = 51;
  c.RushYards = 203;
  c.RushLong = 25;
  draws.PushUpTo(4, 3);
  draws.PushUpTo(6, 1);
  for (double r : {0.5, 0.1, 0.6, 0.2, 0.1, 0.2}) draws.Push(r);
  draws.PushUpTo(10, 1);  // longest run 25: +1 -10
  draws.PushUpTo(10, 10);
  AdvancePlayerSlot(w, 3, drift);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(c.RushAttempts, 50);
  EXPECT_EQ(c.RushYards, 197);
  EXPECT_EQ(c.RushLong, 16);
  EXPECT_NEAR(drift.V, -0.03, 1e-12);
}

// The whole run: team slots 1..48 become 2005 and every player slot a year older (the empty ones
// too); slot 49 is never touched. A second run stops at its guard with the message and changes
// no file.
TEST(ProjectionYearAdvancement, StampsTheFirst48TeamsAndStopsWhenAlreadyProjected) {
  AdminLeague league(49);
  World& w = *league;
  const std::string team49 = league.Read(w.program.LeagueFolder + "FB3.49");
  const int year1 = ReadTeamRecord(w, 1).SeasonYear;
  ASSERT_NE(year1, 2005);
  league.LoadIntoSideOne(1);
  const int firstAge = w.sides[1].Players[1].Age;
  const int emptyAge = w.sides[1].Players[100].Age;
  EXPECT_TRUE(ProjectionYearAdvancement(w));
  for (int slot : {1, 48}) {
    EXPECT_EQ(ReadTeamRecord(w, slot).SeasonYear, 2005) << slot;
  }
  EXPECT_NE(ReadTeamRecord(w, 49).SeasonYear, 2005);
  EXPECT_EQ(league.Read(w.program.LeagueFolder + "FB3.49"), team49);
  const std::unique_ptr<World> back = league.Reopen(1);
  EXPECT_EQ(back->sides[1].Players[1].Age, firstAge + 1);
  EXPECT_EQ(back->sides[1].Players[100].Age, emptyAge + 1);
  // The loader reads no statistics of an empty slot: side 1 still holds team 48 as it was saved.
  ASSERT_EQ(w.sides[1].SideTeamNumber, 48);
  EXPECT_EQ(w.sides[1].StatLines[1][100].SeasonYearCode, 155);
  EXPECT_TRUE(league.Prompter.Shown().empty());

  const std::string team1 = league.Read(w.program.LeagueFolder + "FB3.1");
  EXPECT_FALSE(ProjectionYearAdvancement(w));
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, "These teams are already listed as 2005!");
  EXPECT_EQ(league.Prompter.Shown()[0].Title, "These teams are already listed as 2005!");
  EXPECT_EQ(league.Read(w.program.LeagueFolder + "FB3.1"), team1);
}

// Year-prefixed cities lose the first two digits of the year in the city, the nickname and the
// city list; a city led by 1000 or less, or by no number, stays. A second run changes nothing.
TEST(CleanBestOfNames, ShortensYearPrefixedCities) {
  AdminLeague league(3);
  World& w = *league;
  struct Case {
    int Slot;
    const char* City;
    const char* After;
  };
  const Case cases[] = {{1, "1985 Chicago", "85 Chicago"}, {2, "1000 Town", "1000 Town"}, {3, "Boston", "Boston"}};
  for (const Case& c : cases) {
    TeamRecord rec = ReadTeamRecord(w, c.Slot);
    rec.City = c.City;
    WriteTeamRecord(w, c.Slot, rec);
    WriteCityName(w, c.Slot, c.City);
  }
  const std::string nickname2 = ReadTeamRecord(w, 2).Nickname.Get();
  for (int run = 1; run <= 2; ++run) {
    CleanBestOfNames(w);
    for (const Case& c : cases) {
      const TeamRecord rec = ReadTeamRecord(w, c.Slot);
      EXPECT_EQ(rec.City.Get(), c.After) << c.City << " run " << run;
      EXPECT_EQ(ReadCityName(w, c.Slot), c.After) << c.City;
      EXPECT_EQ(w.league.CityNames[c.Slot], c.After) << c.City;
    }
    EXPECT_EQ(ReadTeamRecord(w, 1).Nickname.Get(), "85 Chicago");
    EXPECT_EQ(ReadTeamRecord(w, 2).Nickname.Get(), nickname2);
    ASSERT_EQ(league.Prompter.Shown().size(), static_cast<std::size_t>(run));
    EXPECT_EQ(league.Prompter.Shown().back().Text, "DONE!");
  }
}

}  // namespace
}  // namespace tf
