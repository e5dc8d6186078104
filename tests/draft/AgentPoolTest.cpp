// The free-agent pool: the passer rating it values passers by, each agent's normalisation, the
// three values with their draws, and the load's count, write-backs and refusals.

#include <gtest/gtest.h>

#include "DraftTestKit.h"
#include "data/Folders.h"
#include "fixtures/PointerTrace.h"
#include "draft/AgentPool.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::MakeAgent;
using test::OpenLeague;

// The rating adds four parts: (completion percentage - 30) x .05, (yards per attempt - 3) x .25,
// touchdown percentage x .2 and 2.375 - interception percentage x .25. The sum is multiplied by
// 16.666 and rounded to a tenth. The full season: 60% gives 1.5, 7.14 yards 1.036, 5.71% 1.143 and
// 2.86% 1.661; 5.339 x 16.666 = 88.98, so 89.0.
TEST(AgentPool, PasserRatingOfThePool) {
  struct Case {
    const char* Name;
    int Attempts, Completions, Yards, Touchdowns, Interceptions;
    double Rating;
  };
  const Case cases[] = {
      {"no attempts", 0, 0, 0, 0, 0, 0},
      {"a full season", 350, 210, 2500, 20, 10, 89.0},
      // Every part at its cap: 9.375 x 16.666 (the standard rating's 100 / 6 gives 156.3).
      {"every part capped", 40, 30, 500, 5, 0, 156.2},
      // The completions part has no lower bound: 10 in 100 gives -1.0 (43.7 with one).
      {"completions below 30 in 100 count against", 100, 10, 500, 0, 1, 27.1},
      {"a low completion rate takes from the other parts", 100, 20, 900, 5, 1, 68.7},
      {"never below 0", 100, 10, 50, 0, 20, 0},
  };
  // The line starts from its defaults, so a row has to state just the five figures the rating
  // depends on. Attempts of 0 must give 0 rather than divide.
  for (const Case& c : cases) {
    StatLine line;
    line.PassAttempts = c.Attempts;
    line.Completions = c.Completions;
    line.PassingYards = c.Yards;
    line.PassingTouchdowns = c.Touchdowns;
    line.InterceptionsThrown = c.Interceptions;
    // The comparison is as tight as doubles allow because the function returns an already rounded
    // figure; dropping the rounding to a tenth would fail the rows at once. With 20 completions in
    // 100: -0.5 + 1.5 + 1.0 + 2.125 = 4.125, x 16.666 = 68.75, returned as 68.7.
    EXPECT_DOUBLE_EQ(AgentPasserRating(line), c.Rating) << c.Name;
  }
}

// Each position's value, the draws it takes written out (a value per uniform draw).
TEST(AgentPool, ValuesByPositionWithTheirDraws) {
  // The agents are built by position first and copied into the rows below, so a later change to
  // one of these variables has to come before the table to have any effect.
  auto qb = MakeAgent("Passer,Al", "QB");
  qb.Line1.PassAttempts = 350;
  qb.Line1.Completions = 210;
  qb.Line1.PassingYards = 2500;
  qb.Line1.PassingTouchdowns = 20;
  qb.Line1.InterceptionsThrown = 10;
  qb.Line1.RushYards = 150;
  qb.Line1.Fumbles = 3;
  qb.Line1.TimesSacked = 30;
  auto rb = MakeAgent("Runner,Bo", "RB", "", "", 25, 2021, 12);
  rb.Line1.RushYards = 900;
  rb.Line1.RushAttempts = 200;
  rb.Line1.RushTouchdowns = 8;
  rb.Line1.Fumbles = 2;
  rb.Line1.ReceivingYards = 240;
  rb.Extra.RunBlock = 2;
  auto wr = MakeAgent("Catcher,Cy", "WR");
  wr.Line1.ReceivingYards = 1100;
  wr.Line1.Receptions = 80;
  wr.Line1.ReceivingTouchdowns = 9;
  wr.Line1.Fumbles = 1;
  wr.Extra.RunBlock = 1;
  // An "RB-WR" who caught more than 50 and ran fewer than 30 times is valued as a receiver.
  auto slot = wr;
  // Copied from the receiver with 80 catches, and 29 runs is the last count under the limit of 30.
  // The row therefore expects exactly the receiver's value and his single draw; one more run would
  // take him out of this rule.
  slot.Player.OffPosition.Set("RB-WR");
  slot.Line1.RushAttempts = 29;
  auto line = MakeAgent("Blocker,Dee", "G");
  line.Extra.RunBlock = 6;
  line.Extra.PassBlock = 7;
  line.Ratings.Durability = 9;
  auto cb = MakeAgent("Cover,Ed", "", "CB");
  cb.Extra.TotalDefense = 7;
  cb.Line1.Interceptions = 4;
  cb.Line1.Sacks = 1;
  auto k = MakeAgent("Kicker,Fay", "", "", "K");
  k.Line1.FieldGoalsMade = 25;
  k.Line1.FieldGoalsAttempted = 30;
  k.Line1.ExtraPointsMade = 40;
  k.Line1.ExtraPointsAttempted = 41;
  k.Line1.FieldGoalLong = 55;
  // Ten field goals tried is under the 20 that a full value needs. His 20 extra-point tries do not
  // lift him over it, so the limit is on field goals tried.
  auto fewKicks = MakeAgent("Kicker,Gus", "", "", "K");
  fewKicks.Line1.FieldGoalsMade = 8;
  fewKicks.Line1.FieldGoalsAttempted = 10;
  fewKicks.Line1.ExtraPointsMade = 20;
  fewKicks.Line1.ExtraPointsAttempted = 20;
  fewKicks.Line1.FieldGoalLong = 48;
  auto p = MakeAgent("Punter,Hal", "", "", "P");
  p.Line1.PuntYardage = 3600;
  p.Line1.Punts = 80;
  auto kr = MakeAgent("Returner,Ike", "", "", "KR");
  kr.Line1.KickReturns = 30;
  kr.Line1.KickReturnYardage = 750;
  kr.Line1.KickReturnTouchdowns = 1;
  kr.Line1.PuntReturnYards = 100;
  auto pr = MakeAgent("Returner,Jo", "", "", "PR");
  pr.Line1.PuntReturns = 10;
  pr.Line1.PuntReturnYards = 120;
  pr.Line1.KickReturnYardage = 300;
  // A plain K and a plain P are both valued above, yet the combined code earns 0 even with 50
  // punts. NormaliseAgent can turn either plain code into K-P, so an agent's special-teams value
  // depends on whether he was normalised before he was valued.
  auto both = MakeAgent("Kicker,Kai", "", "", "K-P");
  both.Line1.Punts = 50;
  both.Line1.PuntYardage = 2200;
  // He keeps the quarterback's whole season, which is worth 114.15 for an available agent. The
  // expected 0 can therefore come only from his team number.
  auto taken = qb;
  taken.Player.PlayerTeam = 0;

  struct Case {
    const char* Name;
    PlayerBlock Agent;
    // The uniform draws in the order ValueAgent takes them. For the lineman the order matters,
    // since the first draw adds to his value and the second lowers it.
    std::vector<double> Draws;
    double Offense, Defense, Special;
  };
  const Case cases[] = {
      {"quarterback: rating x weight by attempts, no draw", qb, {}, 114.15, 0, 0},
      {"running back: one draw", rb, {0.5}, 93.776119402985074, 0, 0},
      {"receiver: one draw", wr, {0.25}, 90.934567901234567, 0, 0},
      {"RB-WR valued as a receiver", slot, {0.25}, 90.934567901234567, 0, 0},
      {"lineman: two draws, the second taken off", line, {0.4, 0.1}, 71.6, 0, 0},
      {"defender: one draw", cb, {0.2}, 0, 75.85, 0},
      {"kicker", k, {}, 0, 0, 67.672811059907829},
      {"kicker of fewer than 20 attempts: scaled", fewKicks, {}, 0, 0, 28.961038961038962},
      {"punter", p, {}, 0, 0, 62.222222222222214},
      {"kick returner: a draw after the cap", kr, {0.5}, 0, 0, 64.725806451612911},
      {"punt returner of few returns: scaled", pr, {0.75}, 0, 0, 31.022727272727273},
      {"a kicker and punter is not valued on special teams", both, {}, 0, 0, 0},
      {"an agent who is not available: nothing, no draw", taken, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh script for each row keeps a draw left over from one agent from being used by the
    // next.
    ScriptedRandom random;
    for (double u : c.Draws) random.Push(u);
    const AgentValues v = ValueAgent(c.Agent, random);
    EXPECT_NEAR(v.Offense, c.Offense, 1e-9) << c.Name;
    EXPECT_NEAR(v.Defense, c.Defense, 1e-9) << c.Name;
    EXPECT_NEAR(v.SpecialTeams, c.Special, 1e-9) << c.Name;
    // A value alone would not show a draw that was taken too few times. The count matters to the
    // callers because the agents of a pool share one generator, so one missing draw shifts the
    // values of those after him.
    EXPECT_EQ(random.Remaining(), 0u) << c.Name;
  }
}

TEST(AgentPool, ValuesAreAtLeastOneOrZero) {
  // A quarterback without attempts rates 0 and is worth at least 1; a lineman whose draws
  // take more than he is worth is worth 0.
  ScriptedRandom random;
  // Nothing is scripted yet when he is valued, as a quarterback takes no draw. The lineman's two
  // draws are pushed only afterwards.
  auto qb = MakeAgent("Passer,Lou", "QB");
  EXPECT_DOUBLE_EQ(ValueAgent(qb, random).Offense, 1);
  auto line = MakeAgent("Blocker,Max", "T");
  line.Ratings.Durability = 0;
  // The least favourable pair: the first draw adds nothing and the second takes off nearly its
  // full range. The result stops at 0, not at the quarterback's floor of 1.
  random.Push(0);
  random.Push(0.999);
  EXPECT_DOUBLE_EQ(ValueAgent(line, random).Offense, 0);
}

// The normalisation of one agent, each row a change the load makes.
TEST(AgentPool, Normalisation) {
  // Declared before the table because the season row's check holds a reference to it and reads the
  // season of side 1's team when it runs.
  OpenLeague w;
  struct Case {
    const char* Name;
    PlayerBlock Agent;
    // Receives the agent after NormaliseAgent has changed him and tests only the fields its row is
    // about.
    std::function<void(const PlayerBlock&)> Check;
  };
  // Every row begins with the same running back and applies its own changes, so a field that a row
  // does not mention has the value MakeAgent gives it.
  auto agent = [](auto change) {
    PlayerBlock b = MakeAgent("Some,One", "RB");
    change(b);
    return b;
  };
  const Case cases[] = {
      {"markers", agent([](PlayerBlock&) {}),
       [](const PlayerBlock& b) {
         EXPECT_EQ(b.Ratings.RatingsScaleMarker, 22);
         EXPECT_EQ(b.Extra.RatingsMarker, 32033);
       }},
      {"a season of 0 takes the season of side 1's team",
       agent([](PlayerBlock& b) { b.Line1.SeasonYearCode = 0; }),
       [&w](const PlayerBlock& b) { EXPECT_EQ(b.Line1.SeasonYearCode, w->sides[1].SideTeamHeader.SeasonYear - 1850); }},
      {"durability 4 of 2022: games of the season's 17", agent([](PlayerBlock& b) {
         // Season codes count from 1850, so 172 is 2022. The new durability is games over season
         // length, in tenths and rounded: 12 / 17 x 10 = 7.06 gives 7.
         b.Ratings.Durability = 4;
         b.Line1.SeasonYearCode = 172;
         b.Line1.Games = 12;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.Durability, 7); }},
      {"durability 4 of 2022 for Buf: a season one game shorter", agent([](PlayerBlock& b) {
         // The same 12 games over 16 instead of 17: 7.5, rounded up to 8.
         b.Ratings.Durability = 4;
         b.Line1.SeasonYearCode = 172;
         b.Line1.Games = 12;
         b.Extra.OriginalTeam.Set("Buf");
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.Durability, 8); }},
      {"durability 4 of 2022 of a lineman stays", agent([](PlayerBlock& b) {
         // With a running back's code these figures would give 7. The offensive position alone
         // keeps the stored 4.
         b.Player.OffPosition.Set("G");
         b.Ratings.Durability = 4;
         b.Line1.SeasonYearCode = 172;
         b.Line1.Games = 12;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.Durability, 4); }},
      {"durability 4 of 2021 stays", agent([](PlayerBlock& b) {
         // Two games of a 17-game season would give 1 if the figure were worked out again, so a
         // stored 4 is replaced for 2022 but not for the year before.
         b.Ratings.Durability = 4;
         b.Line1.Games = 2;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.Durability, 4); }},
      {"missing durability from games, at least 1", agent([](PlayerBlock& b) {
         // No games would work out as 0, which is the mark of a missing durability; the floor of 1
         // keeps the agent from looking unrated.
         b.Ratings.Durability = 0;
         b.Line1.Games = 0;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.Durability, 1); }},
      {"missing durability from games of 16", agent([](PlayerBlock& b) {
         b.Ratings.Durability = 0;
         // Code 160 is 2010, a season of 16 games: 11 / 16 x 10 = 6.875, rounded to 7. Cutting off
         // the fraction would give 6.
         b.Line1.SeasonYearCode = 160;
         b.Line1.Games = 11;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.Durability, 7); }},
      {"a kicker who punted once", agent([](PlayerBlock& b) {
         b.Player.StPosition.Set("K");
         b.Line1.Punts = 1;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Player.StPosition.Get(), "K-P"); }},
      {"a punter who kicked a field goal", agent([](PlayerBlock& b) {
         b.Player.StPosition.Set("P");
         b.Line1.Punts = 40;
         b.Line1.FieldGoalsAttempted = 1;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Player.StPosition.Get(), "K-P"); }},
      {"a kicker and punter who never punted", agent([](PlayerBlock& b) { b.Player.StPosition.Set("K-P"); }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Player.StPosition.Get(), "K"); }},
      {"linemen block at least 3", agent([](PlayerBlock& b) {
         b.Player.OffPosition.Set("C-G");
         // The two ratings are raised separately: 1 becomes 3, while the 5 beside it is already
         // above the floor and stays.
         b.Extra.RunBlock = 1;
         b.Extra.PassBlock = 5;
       }),
       [](const PlayerBlock& b) {
         EXPECT_EQ(b.Extra.RunBlock, 3);
         EXPECT_EQ(b.Extra.PassBlock, 5);
       }},
      {"a salary beyond 32000 is none", agent([](PlayerBlock& b) { b.Player.Salary = 32001; }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Player.Salary, 0); }},
      {"kickoff figures of a non-kicker", agent([](PlayerBlock& b) { b.Player.KickoffDistance = 65; }),
       [](const PlayerBlock& b) {
         EXPECT_EQ(b.Player.KickoffDistance, 40);
         EXPECT_EQ(b.Player.KickReturnAdjustment, 5);
       }},
      {"a kicker keeps his kickoff figures", agent([](PlayerBlock& b) {
         b.Player.StPosition.Set("K");
         b.Player.KickoffDistance = 65;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Player.KickoffDistance, 65); }},
      {"usage of a featured player: above 60 plays a game", agent([](PlayerBlock& b) {
         // Code 169 is 2019. The plays of all three units are added: 700 + 100 + 50 = 850 over 14
         // games is 60.7, just above 60. Without the 50 on special teams it would be 57.1 and the
         // class would not be 101.
         b.Line1.SeasonYearCode = 169;
         b.Line1.Games = 14;
         b.Usage.RealOffensivePlays = 700;
         b.Usage.RealDefensivePlays = 100;
         b.Ratings.RealSpecialTeamsPlays = 50;
       }),
       [](const PlayerBlock& b) {
         EXPECT_EQ(b.Ratings.UsageClass, 101);
         EXPECT_EQ(b.Usage.FactorMarker, 199);
       }},
      {"usage of a reserve: below 40 a game", agent([](PlayerBlock& b) {
         b.Line1.SeasonYearCode = 169;
         b.Line1.Games = 14;
         // 500 / 14 = 35.7 plays a game, under 40.
         b.Usage.RealOffensivePlays = 500;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.UsageClass, 99); }},
      {"usage of a player without positions is regular", agent([](PlayerBlock& b) {
         b.Player.OffPosition.Set("");
         b.Line1.SeasonYearCode = 169;
         b.Line1.Games = 14;
         // Ten plays in 14 games would be a reserve's 99. With neither an offensive nor a
         // defensive position the class is 100 whatever the plays.
         b.Usage.RealOffensivePlays = 10;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.UsageClass, 100); }},
      {"usage of a season before 2018 stays", agent([](PlayerBlock& b) {
         // Code 167 is 2017. His 900 / 14 = 64.3 plays a game would make him 101 from 2018 on.
         b.Line1.SeasonYearCode = 167;
         b.Line1.Games = 14;
         b.Usage.RealOffensivePlays = 900;
         b.Ratings.UsageClass = 100;
       }),
       [](const PlayerBlock& b) { EXPECT_EQ(b.Ratings.UsageClass, 100); }},
  };
  for (const Case& c : cases) {
    // The checks are shared lambdas that do not know their row, so the trace is what puts the
    // row's name into a failure message.
    SCOPED_TRACE(c.Name);
    // NormaliseAgent changes the block in place and the rows are const, hence the copy.
    PlayerBlock b = c.Agent;
    NormaliseAgent(*w, b);
    c.Check(b);
  }
}

// The load: a partial block counts as one more agent, the extra and ratings records go back
// with their markers, the master record stays as stored when no salary is figured, and the
// values are drawn for the available agents only.
TEST(AgentPool, LoadCountsWritesBackAndValues) {
  OpenLeague w;
  auto kicker = MakeAgent("Kicker,Ann", "", "", "K");
  // One punt makes him a K-P on loading, which gives a change in the master record that can be
  // looked for both in memory and in the file.
  kicker.Line1.Punts = 1;
  auto taken = MakeAgent("Taken,Bob", "QB");
  taken.Player.PlayerTeam = 0;
  auto guard = MakeAgent("Guard,Cal", "G");
  test::WritePool(*w, {kicker, taken, guard});
  // A fourth agent's master record alone: 7 x 3 + 1 records.
  {
    // The writer lives in its own block so that it is gone before LoadAgents opens the same file.
    // Records are numbered from 1 and an agent takes seven, so the fourth agent's master record is
    // 7 x 3 + 1 = 22.
    RecordFile agents(InLeagueFolder(*w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::ReadWrite);
    agents.Write(22, MakeAgent("Partial,Dan", "RB").Player);
  }
  ScriptedRandom random;
  // Agents are valued in file order from one generator. The kicker and the taken quarterback use
  // no draw, so the first two go to the guard and the third to the partial agent.
  random.Push(0.5);  // the guard: two draws
  random.Push(0.5);
  random.Push(0.5);  // the partial running back
  w->program.Random = &random;
  AgentPool pool;
  LoadAgents(*w, pool);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(w->windows.AgentsLoaded, "Y");
  ASSERT_EQ(pool.FreeAgentCount, 4);
  // The pool is indexed from 1, like the records. This is the normalised code in memory; the file
  // is checked for the old one below.
  EXPECT_EQ(pool.Agent(1).Player.StPosition.Get(), "K-P");
  EXPECT_EQ(pool.Agent(4).Player.FullName.Get(), "Partial,Dan");
  EXPECT_DOUBLE_EQ(pool.OffenseValue[2], 0);
  EXPECT_NEAR(pool.OffenseValue[3], 34.3, 1e-9);

  const RecordFile file(InLeagueFolder(*w, kAgentsFileName), kRosterRecordLength, RecordFile::Mode::Read);
  // Within the first agent's seven records the master is the 1st, the extra the 6th and the
  // ratings the 7th.
  EXPECT_EQ(file.Read<PlayerRatingsRecord>(7).RatingsScaleMarker, 22);
  EXPECT_EQ(file.Read<PlayerExtraRecord>(6).RatingsMarker, 32033);
  EXPECT_EQ(file.Read<PlayerRecord>(1).StPosition.Get(), "K") << "the master record is written only with a salary";
  // Four whole agents of seven records: the file grew from 22 records to 28.
  EXPECT_EQ(FileLengthOrZero(InLeagueFolder(*w, kAgentsFileName)), 28u * kRosterRecordLength)
      << "the partial agent's records are written out";
}

// With no agents' file at all the pool still counts as loaded, so the loaded flag does not mean
// that there is anyone in it. The load must not leave a file behind either.
TEST(AgentPool, AnEmptyPoolIsTold) {
  OpenLeague w;
  AgentPool pool;
  LoadAgents(*w, pool);
  EXPECT_EQ(pool.FreeAgentCount, 0);
  EXPECT_EQ(w->windows.AgentsLoaded, "Y");
  EXPECT_EQ(w.Shown(), std::vector<std::string>{"There are no free agents! | No Free Agents!"});
  EXPECT_FALSE(FileExists(InLeagueFolder(*w, kAgentsFileName)));
}

// The pool loads under the hourglass of the window it loads for; an empty pool is told with the
// normal pointer.
TEST(AgentPool, TheWindowsPointerWhileThePoolLoads) {
  OpenLeague w;
  MousePointer pointer;
  AgentPool pool;
  {
    test::PointerTrace trace(*w, pointer);
    LoadAgents(*w, pool, &pointer);
    // The order is the point: the pointer is back to normal before the message box opens, so the
    // user does not answer it under an hourglass.
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", "box: There are no free agents!"}));
  }
  // 700 bytes are one agent's seven records. The count comes from the file's length, so a block of
  // zeros is still an agent; his team number of 0 makes him unavailable, and no value is drawn for
  // him.
  ReplaceFile(InLeagueFolder(*w, kAgentsFileName), std::vector<std::uint8_t>(700, 0));
  test::PointerTrace trace(*w, pointer);
  LoadAgents(*w, pool, &pointer);
  EXPECT_EQ(pool.FreeAgentCount, 1);
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal"}));
}

TEST(AgentPool, MoreAgentsThanThePoolHoldsAreRefused) {
  OpenLeague w;
  const std::string path = InLeagueFolder(*w, kAgentsFileName);
  // One agent more than the capacity, the smallest file that must be refused.
  std::vector<std::uint8_t> bytes(700 * (kAgentPoolCapacity + 1), 0);
  ReplaceFile(path, bytes);
  AgentPool pool;
  LoadAgents(*w, pool);
  EXPECT_EQ(pool.FreeAgentCount, 0);
  EXPECT_EQ(w.Shown(), std::vector<std::string>{
                           "The free-agent pool holds 13001 agents; the draft can hold 13000! | Too Many Free Agents!"});
  // The refusal comes before any write-back. If agents were normalised and stored while the file
  // was still being counted, the markers would already have changed these bytes.
  EXPECT_EQ(ReadWholeFile(path), bytes);
}

}  // namespace
}  // namespace tf
