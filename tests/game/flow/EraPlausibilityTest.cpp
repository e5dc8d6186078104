// League-wide figures of seeded whole games against the league era table of the season the
// fixture league replays. The margins are wide: a few games vary a good deal, but a broken
// formula (a completion chance off its scale, runs that never gain, sacks on every drop-back)
// moves a figure far beyond them. The figures of the players' own real-life lines are printed
// beside the era's: the games should come near both.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"

namespace tf {
namespace {

using test::HeadlessGame;
using test::LeagueFixture;

struct LeagueTotals {
  long TeamGames = 0;
  long Points = 0;
  long PassAttempts = 0;
  long Completions = 0;
  long Interceptions = 0;
  long Sacks = 0;
  long Rushes = 0;
  long RushYards = 0;
  long Penalties = 0;

  void Add(const World& w) {
    for (int side = 1; side <= 2; ++side) {
      const Side& s = w.sides[side];
      ++TeamGames;
      Points += w.game.Score[side];
      PassAttempts += s.PassAttemptsToday;
      Completions += s.PassCompletionsToday;
      Interceptions += s.InterceptionsThrownToday;
      Sacks += s.SackedToday;
      Rushes += s.RushAttemptsToday;
      RushYards += s.TeamRushYards;
      Penalties += s.PenaltiesToday;
    }
  }
};

double Ratio(long part, long whole) { return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole); }

TEST(EraPlausibility, SeededGamesPlayLikeTheirSeason) {
  const LeagueFixture league;
  const int year = league.Content().Options.SeasonYear;
  // Every pairing of the four teams four times, home and away alternating: 24 games, as six
  // could leave a figure outside its margin by their draws alone (two interceptions in 430
  // passes once), with no formula changed.
  const std::array<std::pair<int, int>, 6> pairings = {{{1, 2}, {3, 4}, {1, 3}, {4, 2}, {1, 4}, {2, 3}}};
  constexpr int kRounds = 4;
  LeagueTotals t;
  double realPoints = 0;
  std::uint64_t seed = 101;
  const EraTables* era = nullptr;
  std::unique_ptr<HeadlessGame> last;
  for (int round = 0; round < kRounds; ++round) {
    for (const auto& [visitor, home] : pairings) {
      last = std::make_unique<HeadlessGame>(league, test::HeadlessGameOptions{.Visitor = visitor, .Home = home, .Seed = seed++});
      last->Play();
      ASSERT_EQ(last->World().game.GameSituation, "GAMEDONE");
      t.Add(last->World());
      era = &last->World().era;
      for (int team : {visitor, home}) {
        const TeamMiscRecord& m = league.Team(team).Misc;
        realPoints += static_cast<double>(m.RealPointsFor) / (m.RealWins + m.RealLosses + m.RealTies);
      }
    }
  }
  const double completionPct = 100 * Ratio(t.Completions, t.PassAttempts);
  const double yardsPerCarry = Ratio(t.RushYards, t.Rushes);
  const double interceptionPct = 100 * Ratio(t.Interceptions, t.PassAttempts);
  const double sacksPer100 = 100 * Ratio(t.Sacks, t.PassAttempts);
  const double pointsPerGame = Ratio(t.Points, t.TeamGames);
  const double penaltiesPerGame = Ratio(t.Penalties, t.TeamGames);
  realPoints /= static_cast<double>(t.TeamGames);
  // The same figures of the players' own real-life lines, for the message.
  LeagueTotals real;
  for (const test::FixtureTeam& team : league.Content().Teams) {
    for (const PlayerBlock& b : team.Players) {
      real.PassAttempts += b.Line1.PassAttempts;
      real.Completions += b.Line1.Completions;
      real.Interceptions += b.Line1.InterceptionsThrown;
      real.Sacks += b.Line1.TimesSacked;
      real.Rushes += b.Line1.RushAttempts;
      real.RushYards += b.Line1.RushYards;
    }
  }

  const double eraCompletion = era->EraCompletionPct[1][year];
  const double eraYardsPerCarry = era->EraRushingAverage[1][year];
  const double eraInterception = era->EraInterceptionPct[1][year];
  const double eraSacks = era->EraSacksPer100[1][year];
  std::printf("completion %.1f (era %.1f, lines %.1f), yards a carry %.2f (era %.2f, lines %.2f), interceptions %.1f "
              "(era %.1f, lines %.1f), sacks %.1f (era %.1f, lines %.1f) per 100 passes; points %.1f (real %.1f), "
              "penalties %.1f per team-game\n",
              completionPct, eraCompletion, 100 * Ratio(real.Completions, real.PassAttempts), yardsPerCarry,
              eraYardsPerCarry, Ratio(real.RushYards, real.Rushes), interceptionPct, eraInterception,
              100 * Ratio(real.Interceptions, real.PassAttempts), sacksPer100, eraSacks,
              100 * Ratio(real.Sacks, real.PassAttempts), pointsPerGame, realPoints, penaltiesPerGame);

  EXPECT_NEAR(completionPct, eraCompletion, 8.0);
  EXPECT_NEAR(yardsPerCarry, eraYardsPerCarry, 1.2);
  EXPECT_NEAR(interceptionPct, eraInterception, 1.8);
  EXPECT_NEAR(sacksPer100, eraSacks, 4.0);
  EXPECT_NEAR(pointsPerGame, realPoints, 9.0);
}

}  // namespace
}  // namespace tf
