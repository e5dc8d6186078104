// Nothing of one game reaches the next: a game played in a world that has just played
// another is the game a fresh world plays from the same seed.

#include <gtest/gtest.h>

#include <cstdint>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"

namespace tf {
namespace {

using test::GameDigest;
using test::HeadlessGame;
using test::LeagueFixture;

TEST(GameCarryOver, SecondGameIsTheGameOfAFreshWorld) {
  const LeagueFixture league;
  for (std::uint64_t first = 1; first <= 8; ++first) {
    SCOPED_TRACE("first game seed " + std::to_string(first));
    HeadlessGame played(league, {.Seed = first});
    played.Play();
    ASSERT_EQ(played.World().game.GameSituation, "GAMEDONE");
    played.Play(9);
    HeadlessGame fresh(league, {.Seed = 9});
    fresh.Play();
    EXPECT_EQ(played.World().game.GameSituation, "GAMEDONE");
    EXPECT_EQ(played.World().game.Score[1], fresh.World().game.Score[1]);
    EXPECT_EQ(played.World().game.Score[2], fresh.World().game.Score[2]);
    EXPECT_EQ(played.World().game.FilmRecordCount, fresh.World().game.FilmRecordCount);
    EXPECT_EQ(GameDigest(played.World()), GameDigest(fresh.World()));
  }
}

}  // namespace
}  // namespace tf
