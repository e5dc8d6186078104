#include "support/LazyArr.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

struct LazyRec {
  int A;
  char B[16];
};

TEST(LazyArr, KeepsItsBoundsAndReadsUnwrittenEntriesAsFresh) {
  LazyArr<LazyRec, 1, 5000> table;
  const auto& view = table;
  EXPECT_EQ(view[5000].A, 0);  // never written: a fresh entry
  table[3].A = 7;
  EXPECT_EQ(view[3].A, 7);
  EXPECT_EQ(view[2].A, 0);
  EXPECT_EQ(view[4].A, 0);
  table[4000].B[15] = 'x';
  EXPECT_EQ(view[4000].B[15], 'x');
  EXPECT_EQ(view[3].A, 7);  // growing keeps what was written

  EXPECT_THROW(table[0], FaultError);
  EXPECT_THROW(view[5001], FaultError);

  table.Clear();
  EXPECT_EQ(view[3].A, 0);
  EXPECT_EQ(view[4000].B[15], 0);

  // Emptied with its memory kept: a refill reads fresh entries, not the last filling's.
  table[10].A = 5;
  table[12].B[0] = 'y';
  table.Reset();
  EXPECT_EQ(view[10].A, 0);
  table[12].A = 1;
  EXPECT_EQ(view[10].A, 0);
  EXPECT_EQ(view[11].A, 0);
  EXPECT_EQ(view[12].B[0], 0);
  EXPECT_EQ(view[12].A, 1);
}

}  // namespace
}  // namespace tf
