// The engine plays without the game window. This file is built twice: into test_engine, which
// links the engine library and the fixtures only (no window code: a call from the engine into
// the window's library would not link), and into test_game, which links the window's library
// and so the window's presenter. Both pin the same figures: at the instant speed nothing is
// presented, so the engine alone plays the very games the program plays.

#include <gtest/gtest.h>

#include <cstdint>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "model/GamePresenter.h"

namespace tf {
namespace {

// Seeded computer games at the instant speed, as the whole-game benchmark plays them (its
// first 40 seeds), folded into one digest.
TEST(EngineAlone, PlaysTheProgramsInstantGames) {
  const test::LeagueFixture league({.Teams = 2, .PlayersPerTeam = 45});
  test::HeadlessGame game(league, {.Seed = 1});
  std::uint64_t digest = 0;
  long points = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    game.Play(seed);
    ASSERT_EQ(game.World().game.GameSituation, "GAMEDONE") << seed;
    digest = digest * 1099511628211ULL ^ test::GameDigest(game.World());
    points += game.World().game.Score[1] + game.World().game.Score[2];
  }
  EXPECT_EQ(digest, 16303619743488156331u);
  EXPECT_EQ(points, 1746);
}

// Which presenter a game without a window of its own gets: the window library's where the
// program links it, else one that shows and draws nothing; a presenter set on the World wins.
TEST(EngineAlone, ThePresenterOfAWorld) {
  const test::LeagueFixture league({.Teams = 2, .PlayersPerTeam = 45});
  test::HeadlessGame game(league, {.Seed = 1});
  World& w = game.World();
#ifdef TF_ENGINE_ALONE
  EXPECT_NE(dynamic_cast<HeadlessPresenter*>(&PresenterOf(w)), nullptr);
#else
  EXPECT_EQ(dynamic_cast<HeadlessPresenter*>(&PresenterOf(w)), nullptr);
#endif
  HeadlessPresenter own;
  w.services.Presenter = &own;
  EXPECT_EQ(&PresenterOf(w), &own);
  w.services.Presenter = nullptr;
}

}  // namespace
}  // namespace tf
