// A whole fixture season played through the Scheduled Games window's queue with no window.
// Until every step of a league game's end is built, a game stops at the first one missing
// (it faults naming itself); the season test then skips, naming it.

#include "season/SeasonAutoplay.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "fixtures/SeasonFixture.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"

namespace tf {
namespace {

using test::kSeasonGames;
using test::kSeasonTeams;
using test::kSeasonWeeks;
using test::LeagueFixture;

TEST(SeasonAutoplay, TheFixtureSeasonGivesEveryTeamOneGameAWeek) {
  const test::LeagueContent content = test::MakeLeagueContent(test::SeasonLeagueOptions());
  ASSERT_EQ(static_cast<long>(content.Games.size()), kSeasonGames);
  EXPECT_EQ(content.Weeks, kSeasonWeeks);
  std::map<std::pair<int, int>, int> gamesInWeek;  // (team, week) -> games
  std::map<int, int> homeGames;
  for (const ScheduleGameRecord& g : content.Games) {
    ++gamesInWeek[{g.HomeTeam, g.Week}];
    ++gamesInWeek[{g.VisitorTeam, g.Week}];
    ++homeGames[g.HomeTeam];
    EXPECT_EQ(g.Status.Get(), "U");
    EXPECT_EQ(g.HomeCoach.Get() + g.VisitorCoach.Get(), "CC");
  }
  EXPECT_EQ(gamesInWeek.size(), static_cast<std::size_t>(kSeasonTeams * kSeasonWeeks));
  for (const auto& [key, games] : gamesInWeek) EXPECT_EQ(games, 1) << "team " << key.first << " week " << key.second;
  for (const auto& [team, games] : homeGames) EXPECT_GE(games, 8) << team;
}

TEST(SeasonAutoplay, ASeededSeasonPlaysEveryGameThroughTheQueue) {
  const LeagueFixture league(test::SeasonLeagueOptions());
  auto w = test::OpenSeasonLeague(league);
  w->program.RandomGenerator.Seed(1);
  ScheduledGamesForm form(*w);
  form.LaunchAutoplay();
  SeasonRunResult result;
  result = AutoplayQueuedSeason(form, *w);
  EXPECT_EQ(result.GamesQueued, kSeasonGames);
  EXPECT_EQ(result.GamesPlayed, kSeasonGames);
  EXPECT_EQ(w->completion.AutoplayNextReady, "N");
  // Every team's saved record holds its 17 games.
  auto reread = league.MakeWorld();
  auto headers = std::make_unique<Arr<TeamRecord, 1, kMaxTeams>>();
  ReadAllTeamRecords(*reread, *headers);
  for (int team = 1; team <= kSeasonTeams; ++team) {
    const TeamRecord& t = (*headers)[team];
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, kSeasonWeeks) << team;
  }
}

}  // namespace
}  // namespace tf
