/*
 * Checks the sorts by where they leave equal keys as well as by key order. Entries go in with a
 * tag (a letter, a starting index or a parallel list) and the tags are read back afterwards, so
 * ties can be told apart. FullExchangeSort also acts as the reference that FullExchangeOrder must
 * match. Each test builds its own data and shares no state with the others.
 */
#include "support/Sort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tf {
namespace {

struct Entry {
  int key;
  char name;
};

std::string Names(const std::vector<Entry>& entries) {
  std::string s;
  for (const auto& e : entries) s.push_back(e.name);
  return s;
}

// Runs one of the exchange loops over entries 0..n-1 by key.
template <typename Loop>
std::string RunLoop(Loop loop, std::vector<Entry> entries, SortOrder order) {
  // Both bounds are included, so an empty list passes 0 and -1; the cast to signed long comes
  // before the subtraction because an unsigned 0 - 1 would wrap. The vector is a copy, so the
  // caller's entries keep their order.
  loop(0, static_cast<long>(entries.size()) - 1, KeyBefore(entries, [](const Entry& e) { return e.key; }, order),
       SwapIn(entries));
  return Names(entries);
}

TEST(Sort, ExchangeLoopsLeaveTiesWhereTheirSwapsPutThem) {
  using Loop = void (*)(long, long, std::function<bool(long, long)>, std::function<void(long, long)>);
  struct Case {
    const char* name;
    Loop loop;
    std::vector<Entry> entries;
    SortOrder order;
    const char* result;
  };
  // With std::function for both template arguments the three loops share one signature, so
  // pointers to them fit one table column.
  const Loop exchange = ExchangeSort<std::function<bool(long, long)>, std::function<void(long, long)>>;
  const Loop prefix = PrefixExchangeSort<std::function<bool(long, long)>, std::function<void(long, long)>>;
  const Loop full = FullExchangeSort<std::function<bool(long, long)>, std::function<void(long, long)>>;
  // Three keys of 5 (a, b, d) tie: ascending, the full loop leaves badce where the other two leave
  // abdce, though all three agree on ecadb descending.
  const std::vector<Entry> mixed = {{5, 'a'}, {5, 'b'}, {7, 'c'}, {5, 'd'}, {9, 'e'}};
  const Case cases[] = {
      // keys 5, 5, 7 in slots 1, 2, 3 sorted descending come out as slot 3, slot 2, slot 1
      {"exchange, descending", exchange, {{5, '1'}, {5, '2'}, {7, '3'}}, SortOrder::Descending, "321"},
      {"exchange, ascending", exchange, {{2, 'x'}, {2, 'y'}, {1, 'z'}}, SortOrder::Ascending, "zyx"},
      {"exchange, equal keys untouched", exchange, {{4, 'a'}, {4, 'b'}, {4, 'c'}}, SortOrder::Descending, "abc"},
      {"exchange, mixed descending", exchange, mixed, SortOrder::Descending, "ecadb"},
      {"exchange, mixed ascending", exchange, mixed, SortOrder::Ascending, "abdce"},
      {"prefix, mixed descending", prefix, mixed, SortOrder::Descending, "ecadb"},
      {"prefix, mixed ascending", prefix, mixed, SortOrder::Ascending, "abdce"},
      {"full, mixed descending", full, mixed, SortOrder::Descending, "ecadb"},
      {"full, mixed ascending", full, mixed, SortOrder::Ascending, "badce"},
      {"full, two entries", full, {{1, 'a'}, {2, 'b'}}, SortOrder::Descending, "ba"},
      {"one entry", exchange, {{1, 'a'}}, SortOrder::Ascending, "a"},
      {"no entry", full, {}, SortOrder::Ascending, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RunLoop(c.loop, c.entries, c.order), c.result) << c.name;
}

// The full exchange's order worked out without its n-squared loops: every list of up to seven
// keys from three values (ties everywhere), and longer lists of few and many values, against
// the loops themselves.
TEST(Sort, FullExchangeOrderIsTheOrderTheLoopsLeave) {
  // Gives, for each slot, the starting index of the key that ends there: {1, 3} descending returns
  // {1, 0}. Keys and indices must be swapped together, as the comparison reads the keys where they
  // now stand.
  auto loops = [](const std::vector<long>& keys, SortOrder order) {
    std::vector<long> key = keys;
    std::vector<std::size_t> place(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) place[k] = k;
    FullExchangeSort(
        0, static_cast<long>(keys.size()) - 1,
        [&](long a, long b) {
          return order == SortOrder::Descending ? key[static_cast<std::size_t>(a)] > key[static_cast<std::size_t>(b)]
                                                : key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)];
        },
        [&](long a, long b) {
          std::swap(key[static_cast<std::size_t>(a)], key[static_cast<std::size_t>(b)]);
          std::swap(place[static_cast<std::size_t>(a)], place[static_cast<std::size_t>(b)]);
        });
    return place;
  };
  int lists = 0;
  for (std::size_t n = 0; n <= 7; ++n) {
    std::vector<long> keys(n, 0);
    // Counts in base 3 with keys[0] as the lowest digit: {2, 0} becomes {0, 1}, while {2, 2} wraps
    // to zeros, leaves d equal to n and ends the loop. The empty list gets one pass.
    for (;;) {
      for (SortOrder order : {SortOrder::Descending, SortOrder::Ascending}) {
        ASSERT_EQ(FullExchangeOrder(keys, order), loops(keys, order)) << ::testing::PrintToString(keys);
      }
      ++lists;
      std::size_t d = 0;
      while (d < n && keys[d] == 2) keys[d++] = 0;
      if (d == n) break;
      keys[d] += 1;
    }
  }
  EXPECT_EQ(lists, 1 + 3 + 9 + 27 + 81 + 243 + 729 + 2187);
  std::uint64_t state = 12345;
  auto next = [&state](long spread) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    // The lowest bits of this generator repeat quickly (the last one just alternates), so the top
    // 31 are used, which also fit a 32-bit long.
    return static_cast<long>((state >> 33) % static_cast<std::uint64_t>(spread));
  };
  for (long spread : {2L, 5L, 40L, 100000L}) {
    for (std::size_t n : {50u, 301u}) {
      std::vector<long> keys(n);
      for (long& k : keys) k = 200 + next(spread);
      for (SortOrder order : {SortOrder::Descending, SortOrder::Ascending})
        EXPECT_EQ(FullExchangeOrder(keys, order), loops(keys, order)) << spread << " " << n;
    }
  }
}

TEST(Sort, ExchangeSortMovesParallelListsAndHonoursBounds) {
  // Team numbers travel with their city names; positions are numbered from 1.
  std::vector<std::string> names = {"", "Dallas", "Boston", "atlanta", "Chicago", "Boston"};
  std::vector<int> teams = {0, 1, 2, 3, 4, 5};
  // Slot 0 is filler outside the bounds 1 to 5. The sort reaches the lists only through these two
  // callbacks, so the swap has to move teams along with names.
  ExchangeSort(
      1, 5, [&](long a, long b) { return names[a] < names[b]; },
      [&](long a, long b) {
        std::swap(names[a], names[b]);
        std::swap(teams[a], teams[b]);
      });
  // Character codes: upper case before lower case; the two Bostons keep slot order here.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Boston", "Boston", "Chicago", "Dallas", "atlanta"}));
  EXPECT_EQ(teams, (std::vector<int>{0, 2, 5, 4, 1, 3}));

  std::vector<int> values = {9, 3, 1, 2, 0};
  // An ascending sort of the whole list would move both the 9 and the 0, so they show that the
  // bounds hold.
  ExchangeSortBy(values, 1, 3, [](int v) { return v; }, SortOrder::Ascending);
  EXPECT_EQ(values, (std::vector<int>{9, 1, 2, 3, 0}));  // entries outside 1..3 stay
}

TEST(Sort, StableSortKeepsThePreviousOrderOfTies) {
  std::vector<Entry> entries = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}, {2, 'f'}};
  StableSort(entries, [](const Entry& x, const Entry& y) { return x.key > y.key; });
  EXPECT_EQ(Names(entries), "eacfbd");

  // A comparison that is not a strict weak order still gives a permutation of the input.
  std::vector<int> cyclic = {0, 1, 2, 0, 1, 2, 0};
  // Here 0 precedes 1, 1 precedes 2 and 2 precedes 0, so no order is right; std::sort could not be
  // given this comparison. The check is that the same seven values remain.
  StableSort(cyclic, [](int x, int y) { return (x + 1) % 3 == y; });
  std::sort(cyclic.begin(), cyclic.end());
  EXPECT_EQ(cyclic, (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
}

TEST(Sort, GenericComparisonOfCells) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"9", "10", -1},        // both numbers: by value
      {"12.00345", "12.00007", 1},
      {"-5", "3", -1},
      {" 5", "5", 0},         // the same number
      {"12.", "12", 0},
      {".5", "0.4", 1},
      {"1,500", "900", 1},
      {"10", "9a", -1},       // one is text: by characters
      {"", "0", -1},          // an empty cell is text and comes before everything
      {"", "abc", -1},
      {"B", "a", -1},         // character codes: upper case first
      {"abc", "abd", -1},
      {"\xE9", "z", 1},       // bytes above 127 after ASCII
      {"same", "same", 0},
  };
  for (const auto& c : cases) {
    const int r = GenericCompare(MakeGenericKey(c.a), MakeGenericKey(c.b));
    // Magnitude is not part of the check: any positive result counts as 1, any negative one as -1.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << '"' << c.a << "\" vs \"" << c.b << '"';
  }
}

TEST(Sort, GenericOrderPutsEmptyCellsFirstAscendingAndLastDescending) {
  const std::vector<std::string> cells = {"5", "", "12", "5", "x", "-1"};
  // The result holds indices into cells. The two 5s, at 0 and 3, keep that order in both
  // directions, so descending is not ascending reversed.
  EXPECT_EQ(GenericSortOrder(cells, SortOrder::Ascending), (std::vector<std::size_t>{1, 5, 0, 3, 2, 4}));
  EXPECT_EQ(GenericSortOrder(cells, SortOrder::Descending), (std::vector<std::size_t>{4, 2, 0, 3, 5, 1}));
}

}  // namespace
}  // namespace tf
