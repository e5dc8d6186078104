#include "support/Random.h"

#include <gtest/gtest.h>

#include "support/Fault.h"

namespace tf {
namespace {

TEST(Random, UpToCoversOneToNAndNothingElse) {
  Generator g(42);
  int seen[8] = {};
  for (int i = 0; i < 6000; ++i) {
    const long v = RandomUpTo(g, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  for (int k = 1; k <= 6; ++k) EXPECT_GT(seen[k], 800) << k;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(RandomUpTo(g, 1), 1);
    EXPECT_EQ(RandomUpTo(g, 0), 1);
  }
}

TEST(Random, SeedGivesTheSameSequence) {
  Generator a(7), b(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Uniform(), b.Uniform());
}

TEST(Random, ScriptedSourceGivesChosenResultsAndFaultsWhenEmpty) {
  ScriptedRandom s;
  s.PushUpTo(100, 1);
  s.PushUpTo(100, 100);
  s.PushUpTo(3, 2);
  EXPECT_EQ(RandomUpTo(s, 100), 1);
  EXPECT_EQ(RandomUpTo(s, 100), 100);
  EXPECT_EQ(RandomUpTo(s, 3), 2);
  EXPECT_THROW(RandomUpTo(s, 3), FaultError);
}

}  // namespace
}  // namespace tf
