#include <gtest/gtest.h>

#include "model/World.h"

namespace tf {
namespace {

// A world made in the block of one dropped before it starts as a fresh one: nothing of the
// dropped world's state shows through.
TEST(WorldBlock, AReusedBlockStartsFresh) {
  const World* first = nullptr;
  int freshDown = 0;
  {
    auto w = MakeWorld();
    first = w.get();
    freshDown = w->play.Down;
    w->play.Down = freshDown + 2;
    w->program.LeagueFolder = "/left/behind/";
    w->sides[2].StatLines[1][7].Sacks = 11;
  }
  auto again = MakeWorld();
  EXPECT_EQ(again.get(), first);  // the block was kept for the next world
  EXPECT_EQ(again->play.Down, freshDown);
  EXPECT_EQ(again->program.LeagueFolder, "");
  EXPECT_EQ(again->sides[2].StatLines[1][7].Sacks, 0);
  // A second world while the first lives takes a block of its own.
  auto other = MakeWorld();
  EXPECT_NE(other.get(), again.get());
}

}  // namespace
}  // namespace tf
