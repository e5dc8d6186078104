#include "support/ScopedValue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tf {
namespace {

// The mark a window keeps while inside a step: back to what it was however the step ends,
// nested steps included.
TEST(ScopedValue, PutsTheOldValueBackOnEveryWayOut) {
  int depth = 0;
  {
    const ScopedValue outer(depth, depth + 1);
    EXPECT_EQ(depth, 1);
    EXPECT_THROW(
        {
          const ScopedValue inner(depth, depth + 1);
          EXPECT_EQ(depth, 2);
          throw std::runtime_error("a fault inside the step");
        },
        std::runtime_error);
    EXPECT_EQ(depth, 1);
  }
  EXPECT_EQ(depth, 0);

  bool inside = false;
  {
    const ScopedValue mark(inside, true);
    EXPECT_TRUE(inside);
  }
  EXPECT_FALSE(inside);
}

}  // namespace
}  // namespace tf
