#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "support/Random.h"

namespace tf {
namespace {

using test::AddPlayer;
using test::MakeGameWorld;

// A scenario game keeps what its launcher set, so game preparation runs without starting the
// game (the roster count of the start belongs to the computer coach).
std::unique_ptr<World> PreparedWorld() {
  auto w = MakeGameWorld();
  w->game.ScenarioMode = "Y";
  return w;
}

// The draws of a preparation with no calibration and no college side: the overuse scale.
void QueueOveruseScale(ScriptedRandom& r, long tenth = 2) {
  r.Push(0.5);
  r.Push(0.25);
  r.PushUpTo(10, tenth);
  if (tenth == 1) r.Push(0.5);
}

TEST(PrepareGame, OpeningKickoffSpot) {
  struct Case {
    int Line;
    int ToGoal;
  };
  for (const Case& c : {Case{30, 70}, Case{35, 65}, Case{40, 60}, Case{45, 55}}) {
    auto w = PreparedWorld();
    w->league.LeagueRules.KickoffLine = c.Line;
    ScriptedRandom r;
    w->program.Random = &r;
    QueueOveruseScale(r);
    PrepareGame(*w);
    EXPECT_EQ(w->play.YardsToGoal, c.ToGoal) << c.Line;
    EXPECT_EQ(w->kick.KickoffYardLine, c.Line);
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(PrepareGame, PlayCallOveruseScale) {
  struct Case {
    long Tenth;
    double Scale;
  };
  for (const Case& c : {Case{2, 1.05}, Case{1, 1.02}}) {
    auto w = PreparedWorld();
    ScriptedRandom r;
    w->program.Random = &r;
    QueueOveruseScale(r, c.Tenth);
    PrepareGame(*w);
    EXPECT_DOUBLE_EQ(w->game.PlayCallOveruseScale, c.Scale) << c.Tenth;
  }
}

TEST(PrepareGame, FreshGameState) {
  auto w = PreparedWorld();
  w->play.Quarter = 4;
  w->game.QuarterSecondsLeft = 12;
  w->game.TimeoutsLeft[1] = 0;
  w->game.FilmRecordCount = 77;
  w->sides[1].RushAttemptsToday = 30;
  // What the last game's narration and run left: a drive start announced, remarks made, the
  // quarterback's hits.
  w->narration.DriveStartAnnounced[1] = 1;
  w->narration.DriveStartAnnounced[2] = 1;
  w->narration.ContextSaid[2][7] = 1;
  w->narration.LastGameSaid[1][6] = 1;
  w->narration.QbHitCount[1][6] = 4;
  w->narration.HitsImpactTold[1][6] = 1;
  w->completion.LateGamePauseTaken = 1;
  w->play.PlayStartYardsToGoal = 35;
  // What the last game's final play left: its coverage, its interceptor's name and a change
  // of possession.
  w->play.CoveredBy[7] = 31;
  w->play.CoveringDefenderName = "Stone";
  w->play.PossessionChanged = "Y";
  w->kick.KickoffReturnYards = 31.5;
  w->kick.KickDefenseCall = "WATCHFAKES";
  w->play.DefenseEraKickReturnAverage = 21.4;
  w->play.SnapOffenseSide = 2;
  w->play.SnapDefenseSide = 1;
  w->game.WeatherWindEntry = 4;
  w->game.WeatherPrecipEntry = 2;
  w->game.WeatherTempText = "41";
  w->narration.PlayTextLines[9] = "off the hands of Upton";
  w->narration.InterferenceDrawn = 1;
  ScriptedRandom r;
  w->program.Random = &r;
  QueueOveruseScale(r);
  PrepareGame(*w);
  EXPECT_EQ(w->play.Quarter, 1);
  EXPECT_EQ(w->game.QuarterSecondsLeft, 900);
  EXPECT_EQ(w->game.TimeoutsLeft[1], 3);
  EXPECT_EQ(w->game.TimeoutsLeft[2], 3);
  EXPECT_EQ(w->game.FilmRecordCount, 0);
  EXPECT_EQ(w->sides[1].RushAttemptsToday, 0);
  EXPECT_EQ(w->game.SummaryLineCount, 1);
  EXPECT_EQ(w->game.PlaySummaryLines[1].OffenseCallCaption.Get(), "1st Quarter");
  EXPECT_EQ(w->game.AudiblesLeft[1], 2);
  EXPECT_EQ(w->game.ScoringPlayCount, 1);
  EXPECT_EQ(w->game.InstantGame, "N");
  EXPECT_EQ(w->play.OffenseSide, 1);
  EXPECT_EQ(w->play.CoverageGrades[2][50], -1);
  EXPECT_EQ(w->narration.DriveStartAnnounced[1], 0);
  EXPECT_EQ(w->narration.DriveStartAnnounced[2], 0);
  EXPECT_EQ(w->narration.ContextSaid[2][7], 0);
  EXPECT_EQ(w->narration.LastGameSaid[1][6], 0);
  EXPECT_EQ(w->narration.QbHitCount[1][6], 0);
  EXPECT_EQ(w->narration.HitsImpactTold[1][6], 0);
  EXPECT_EQ(w->completion.LateGamePauseTaken, 0);
  EXPECT_EQ(w->play.PlayStartYardsToGoal, 0);
  EXPECT_EQ(w->play.CoveredBy[7], 0);
  EXPECT_EQ(w->play.CoveringDefenderName, "");
  EXPECT_EQ(w->play.PossessionChanged, "N");
  EXPECT_EQ(w->kick.KickoffReturnYards, 0);
  EXPECT_EQ(w->kick.KickDefenseCall, "");
  EXPECT_EQ(w->play.DefenseEraKickReturnAverage, 0);
  EXPECT_EQ(w->play.SnapOffenseSide, 0);
  EXPECT_EQ(w->play.SnapDefenseSide, 0);
  EXPECT_EQ(w->game.WeatherWindEntry, 0);
  EXPECT_EQ(w->game.WeatherPrecipEntry, 0);
  EXPECT_EQ(w->game.WeatherTempText, "");
  EXPECT_EQ(w->narration.PlayTextLines[9], "");
  EXPECT_EQ(w->narration.InterferenceDrawn, 0);
}

// The team's profile from its players' real-life lines.
TEST(PrepareGame, TeamProfiles) {
  struct Case {
    const char* What;
    int Rushes;
    int Passes;
    int Completions;
    int PassYards;
    double YardsPerCompletion;
    int RunPercent;
  };
  const Case cases[] = {
      {"runners only", 400, 0, 0, 0, 11, 75},
      {"passers only", 0, 500, 300, 3600, 3600.0 / 301, 25},
      {"even", 300, 300, 200, 2000, 2000.0 / 201, 50},
      {"short passes", 300, 300, 200, 1000, 11, 50},
  };
  for (const Case& c : cases) {
    auto w = PreparedWorld();
    StatLine& back = AddPlayer(*w, 1, 1, "RB", "");
    back.RushAttempts = c.Rushes;
    StatLine& passer = AddPlayer(*w, 1, 2, "QB", "");
    passer.PassAttempts = c.Passes;
    passer.Completions = c.Completions;
    passer.PassingYards = c.PassYards;
    ScriptedRandom r;
    w->program.Random = &r;
    QueueOveruseScale(r);
    PrepareGame(*w);
    EXPECT_DOUBLE_EQ(w->game.TeamYardsPerCompletion[1], c.YardsPerCompletion) << c.What;
    EXPECT_EQ(w->game.TeamRunPercent[1], c.RunPercent) << c.What;
  }
}

// The replay has run away from the real run share; teams of two seasons keep 1.
TEST(PrepareGame, RunShareCorrection) {
  struct Case {
    const char* What;
    int HomeSeason;
    double Correction;
  };
  for (const Case& c : {Case{"same season", 2015, 0.7}, Case{"two seasons", 2014, 1.0}}) {
    auto w = PreparedWorld();
    w->sides[2].SideTeamHeader.SeasonYear = c.HomeSeason;
    w->sides[1].SideTeamHeader.Wins = 3;
    StatLine& back = AddPlayer(*w, 1, 1, "RB", "");
    back.RushAttempts = 300;
    StatLine& passer = AddPlayer(*w, 1, 2, "QB", "");
    passer.PassAttempts = 300;
    w->sides[1].StatLines[2][1].RushAttempts = 60;
    w->sides[1].StatLines[2][2].PassAttempts = 40;
    ScriptedRandom r;
    w->program.Random = &r;
    QueueOveruseScale(r);
    PrepareGame(*w);
    EXPECT_DOUBLE_EQ(w->game.RunShareCorrection[1], c.Correction) << c.What;
    EXPECT_DOUBLE_EQ(w->game.RunShareCorrection[2], 1.0) << c.What;
  }
}

// College teams that ran many plays a game play hurry-up; a team without real games draws too
// but has no rate to compare.
TEST(PrepareGame, CollegeHurryUp) {
  struct Case {
    const char* What;
    int Games;
    int Plays;
    long Draw;
    int Tendency;
  };
  const Case cases[] = {
      {"83 plays a game", 12, 1000, 5, 8},
      {"75 plays a game, a high draw", 12, 900, 10, 0},
      {"no real games", 0, 0, 5, 0},
  };
  for (const Case& c : cases) {
    auto w = PreparedWorld();
    w->sides[1].SideTeamHeader.TeamKind = "C";
    StatLine& back = AddPlayer(*w, 1, 1, "RB", "");
    back.Games = c.Games;
    back.RushAttempts = c.Plays;
    ScriptedRandom r;
    w->program.Random = &r;
    QueueOveruseScale(r);
    r.PushUpTo(10, c.Draw);
    PrepareGame(*w);
    EXPECT_EQ(w->game.HurryUpTendency[1], c.Tendency) << c.What;
    EXPECT_EQ(r.Remaining(), 0u) << c.What;
  }
}

TEST(PrepareGame, RestCountersFromTheRestRating) {
  auto w = PreparedWorld();
  w->sides[1].PlayerRatings[4].UsageClass = 101;
  w->sides[2].PlayerRatings[9].UsageClass = 99;
  ScriptedRandom r;
  w->program.Random = &r;
  QueueOveruseScale(r);
  PrepareGame(*w);
  EXPECT_EQ(w->play.PlaysRested[1][4], 15);
  EXPECT_EQ(w->play.PlaysRested[2][9], 5);
  EXPECT_EQ(w->play.PlaysRested[2][10], -490);
}

TEST(StartNewGame, ScenarioKeepsItsSituation) {
  auto w = PreparedWorld();
  w->game.GameSituation = "OFFENSE";
  w->play.OffenseSide = 1;
  StartNewGame(*w);
  EXPECT_EQ(w->game.GameSituation, "OFFENSE");
  EXPECT_EQ(w->play.OffenseSide, 1);
}

}  // namespace
}  // namespace tf
