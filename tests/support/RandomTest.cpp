#include "support/Random.h"

#include <cmath>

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

// A source that always gives the same uniform value.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(double u) : u_(u) {}
  double DrawUniform() override { return u_; }

 private:
  double u_;
};

TEST(Random, UpToReachesNButNeverPassesIt) {
  // The largest uniform value below 1 must give n itself for every 16-bit n, never n + 1.
  FixedRandom top(std::nextafter(1.0, 0.0));
  FixedRandom bottom(0.0);
  for (long n = 1; n <= 32767; ++n) {
    ASSERT_EQ(RandomUpTo(top, n), n) << n;
    ASSERT_EQ(RandomUpTo(bottom, n), 1) << n;
  }
}

TEST(Random, UpToTakesItsArgumentAsA16BitNumber) {
  FixedRandom top(std::nextafter(1.0, 0.0));
  FixedRandom bottom(0.0);
  struct Case {
    long n;
    long atZero, nearOne;  // results for u = 0 and for the largest u below 1
  } cases[] = {
      {0, 1, 1},              // no range: always 1
      {-5, 1, -4},            // a negative n: n + 1 .. 1
      {-32768, 1, -32767},
      {40000, 1, 32767},      // too large for 16 bits: saturates, never wraps negative
      {-40000, 1, -32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RandomUpTo(bottom, c.n), c.atZero) << c.n;
    EXPECT_EQ(RandomUpTo(top, c.n), c.nearOne) << c.n;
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
