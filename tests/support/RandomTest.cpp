#include "support/Random.h"

#include <cmath>
#include <cstdint>
#include <iterator>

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

// The generator's own draws take the inline path; a source that forwards the same generator's
// values through the virtual draw takes the general one. Both must give the same numbers, over
// every kind of range (none, negative, ordinary, at and past the 16-bit limits) and the uniform
// draws between them.
class ForwardedGenerator final : public RandomSource {
 public:
  explicit ForwardedGenerator(std::uint64_t seed) : g_(seed) {}
  double DrawUniform() override { return g_.Next(); }

 private:
  Generator g_;
};

TEST(Random, GeneratorDrawsMatchTheGeneralPath) {
  Generator direct(20261216);
  ForwardedGenerator forwarded(20261216);
  const long ranges[] = {1, 2, 6, 100, 0, -1, -5, -32768, -40000, 32767, 40000, 1000000};
  for (int i = 0; i < 2000; ++i) {
    const long n = ranges[i % std::size(ranges)];
    ASSERT_EQ(RandomUpTo(direct, n), RandomUpTo(forwarded, n)) << "draw " << i << " of range " << n;
    if (i % 7 == 0) {
      ASSERT_EQ(direct.Uniform(), forwarded.Uniform()) << "draw " << i;
    }
  }
}

// The generated path agrees with the general one at the edges of [0, 1) too.
TEST(Random, UpToFromGeneratedAtTheEdges) {
  const double below1 = std::nextafter(1.0, 0.0);
  struct Case {
    double u;
    long n, expected;
  } cases[] = {
      {0.0, 6, 1},          {below1, 6, 6},           {0.5, 6, 4},          {0.5 - 1e-12, 6, 3},
      {0.0, -5, 1},         {below1, -5, -4},         {0.5, -5, -2},        {0.1, -5, 0},
      {0.3, 0, 1},          {below1, 40000, 32767},   {below1, -40000, -32767}, {0.25, 1000000, 8192},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UpToFromGenerated(c.u, c.n), c.expected) << c.u << " " << c.n;
    EXPECT_EQ(UpToFromUniform(c.u, c.n), c.expected) << c.u << " " << c.n;
  }
}

// The generator's sequence itself: a changed step or seeding moves every game.
TEST(Random, GeneratorSequenceForASeed) {
  Generator g(42);
  const long expected[] = {84, 379, 681, 925, 992, 770, 720, 851};
  for (long e : expected) EXPECT_EQ(RandomUpTo(g, 1000), e);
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

// A scripted source still sees the range of every draw: a draw of another range or kind than
// the one queued is a fault.
TEST(Random, ScriptedSourceSeesEveryDrawsRange) {
  struct Case {
    bool upTo;
    long range;
    bool faults;
  } cases[] = {{true, 6, false}, {true, 7, true}, {true, 5, true}, {false, 0, true}};
  for (const auto& c : cases) {
    ScriptedRandom s;
    s.PushUpTo(6, 2);
    if (c.faults) {
      EXPECT_THROW(c.upTo ? static_cast<double>(RandomUpTo(s, c.range)) : s.Uniform(), FaultError) << c.range;
    } else {
      EXPECT_EQ(RandomUpTo(s, c.range), 2);
    }
  }
}

}  // namespace
}  // namespace tf
