#pragma once
// The sorts whose order of equal keys is part of the result.
//
// The exchange sorts work on positions first..last of any list through two callbacks:
// before(a, b) tells whether the entry now at position a belongs before the entry now at
// position b (for a descending order: its key is greater), and swap(a, b) exchanges the two
// entries (and whatever lists travel with them). A key is read afresh at every comparison,
// as the loops read the entries where they stand at that moment. The loops exchange only
// on a strict comparison; none of them is stable.
//
// StableSort and the grid's generic sort keep entries with equal keys in the order they
// had before the sort. They are merge sorts written out here rather than std::stable_sort
// because the generic comparison is not a strict weak order (numbers compare by value,
// other texts by their characters), and the result must stay well defined for any input.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tf {

enum class SortOrder { Ascending, Descending };

// for j = first .. last - 1, for i = j + 1 .. last: exchange j and i when the entry at i
// belongs before the entry at j. (Position j takes the best remaining entry each pass.)
template <typename Before, typename Swap>
void ExchangeSort(long first, long last, Before before, Swap swap) {
  for (long j = first; j < last; ++j)
    for (long i = j + 1; i <= last; ++i)
      if (before(i, j)) swap(i, j);
}

// for j = first .. last, for i = first .. j - 1: exchange i and j when the entry at j
// belongs before the entry at i. (Each new entry is carried back into the sorted front.)
template <typename Before, typename Swap>
void PrefixExchangeSort(long first, long last, Before before, Swap swap) {
  for (long j = first; j <= last; ++j)
    for (long i = first; i < j; ++i)
      if (before(j, i)) swap(i, j);
}

// for i = first .. last, for j = first .. last: exchange i and j when the entry at i
// belongs before the entry at j. (Every position is compared with every other, in both
// directions.)
template <typename Before, typename Swap>
void FullExchangeSort(long first, long last, Before before, Swap swap) {
  for (long i = first; i <= last; ++i)
    for (long j = first; j <= last; ++j)
      if (before(i, j)) swap(i, j);
}

// The order FullExchangeSort leaves a list of keys in, with before(a, b) = key a above key b
// (Descending) or below it (Ascending), worked out in n log n steps instead of n squared:
// result[k] is the index into keys of the entry that ends at position k, equal keys
// included. (The first pass carries the best entry to the front along the entries that
// beat the one carried; each later pass moves the entry at its position into the sorted
// front after its equals, and the first entry of every group of better keys to the end of
// its group. That is a queue per key, appended to and turned round; the turns are counted
// and the appends placed at once.)
std::vector<std::size_t> FullExchangeOrder(std::span<const long> keys, SortOrder order);

// The comparison of an exchange sort by a key of the entries of seq: key(seq[a]) below
// key(seq[b]) for Ascending, above for Descending.
template <typename Seq, typename Key>
auto KeyBefore(const Seq& seq, Key key, SortOrder order) {
  return [&seq, key, order](long a, long b) {
    return order == SortOrder::Ascending ? key(seq[a]) < key(seq[b]) : key(seq[b]) < key(seq[a]);
  };
}

// The exchange of two entries of seq.
template <typename Seq>
auto SwapIn(Seq& seq) {
  return [&seq](long a, long b) {
    using std::swap;
    swap(seq[a], seq[b]);
  };
}

// ExchangeSort of seq[first..last] by key(entry).
template <typename Seq, typename Key>
void ExchangeSortBy(Seq& seq, long first, long last, Key key, SortOrder order) {
  ExchangeSort(first, last, KeyBefore(seq, key, order), SwapIn(seq));
}

// A stable merge sort: before(x, y) tells whether x belongs before y; entries that do not
// compare stay in the order they had.
template <typename T, typename Before>
void StableSort(std::span<T> items, Before before) {
  const std::size_t n = items.size();
  if (n < 2) return;
  std::vector<T> buffer(n);
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::size_t a = lo, b = mid, out = lo;
      while (a < mid && b < hi) buffer[out++] = before(items[b], items[a]) ? std::move(items[b++]) : std::move(items[a++]);
      while (a < mid) buffer[out++] = std::move(items[a++]);
      while (b < hi) buffer[out++] = std::move(items[b++]);
    }
    std::move(buffer.begin(), buffer.end(), items.begin());
  }
}

template <typename T, typename Before>
void StableSort(std::vector<T>& items, Before before) {
  StableSort(std::span<T>(items), before);
}

// ---- the grid's generic sort ----

// A cell as the generic sort sees it: its text, and its value when the text reads as a
// number as a whole (ParseNumber: "12", " 3.5 ", "1,500", ".00345").
struct GenericKey {
  std::string text;
  std::optional<double> number;
};

GenericKey MakeGenericKey(std::string_view cell);

// Two cells that both read as numbers compare by value; otherwise they compare as texts,
// character code by character code (so upper case comes before lower case and an empty
// cell before any other). Negative, zero or positive as a is below, equal to or above b.
int GenericCompare(const GenericKey& a, const GenericKey& b);

// Sorts positions of a list by their cells with the generic comparison, keeping equal keys
// in their previous order: returns the permutation (new order of the old positions).
std::vector<std::size_t> GenericSortOrder(const std::vector<std::string>& cells, SortOrder order);

}  // namespace tf
