#include "support/Sort.h"

#include <numeric>
#include <unordered_map>

#include "support/Numbers.h"

namespace tf {

GenericKey MakeGenericKey(std::string_view cell) { return GenericKey{std::string(cell), ParseNumber(cell)}; }

int GenericCompare(const GenericKey& a, const GenericKey& b) {
  if (a.number && b.number) return *a.number < *b.number ? -1 : (*b.number < *a.number ? 1 : 0);
  return a.text.compare(b.text);  // character codes as unsigned bytes
}

std::vector<std::size_t> GenericSortOrder(const std::vector<std::string>& cells, SortOrder order) {
  std::vector<GenericKey> keys;
  keys.reserve(cells.size());
  for (const auto& c : cells) keys.push_back(MakeGenericKey(c));
  std::vector<std::size_t> positions(cells.size());
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  StableSort(positions, [&](std::size_t x, std::size_t y) {
    const int c = GenericCompare(keys[x], keys[y]);
    return order == SortOrder::Ascending ? c < 0 : c > 0;
  });
  return positions;
}

namespace {

// Counts over positions 0..n-1 (a Fenwick tree): add at a position, sum below a position, and
// the position of the k-th (0-based) position still counted.
class PositionCounts {
 public:
  explicit PositionCounts(std::size_t n) : tree_(n + 1, 0) {}
  void Add(std::size_t at, long delta) {
    for (std::size_t i = at + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
  }
  long Below(std::size_t at) const {
    long sum = 0;
    for (std::size_t i = at; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }
  std::size_t Kth(long k) const {
    std::size_t at = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2) {
      if (at + step < tree_.size() && tree_[at + step] <= k) {
        at += step;
        k -= tree_[at];
      }
    }
    return at;
  }

 private:
  std::vector<long> tree_;
};

}  // namespace

std::vector<std::size_t> FullExchangeOrder(std::span<const long> keys, SortOrder order) {
  const std::size_t n = keys.size();
  std::vector<std::size_t> result;
  if (n == 0) return result;
  // The keys' ranks in the order the sort ends in: 0 first. A pass exchanges two entries when
  // the one at the outer position ranks lower than the other.
  std::vector<long> distinct(keys.begin(), keys.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const std::size_t groups = distinct.size();
  auto rank = [&](long key) {
    const auto at = static_cast<std::size_t>(std::lower_bound(distinct.begin(), distinct.end(), key) - distinct.begin());
    return order == SortOrder::Ascending ? at : groups - 1 - at;
  };
  std::vector<std::size_t> ranks(n);
  for (std::size_t i = 0; i < n; ++i) ranks[i] = rank(keys[i]);

  // The first pass: the entry carried at the front changes places with every later entry
  // that ranks above it, so the front ends with the first entry of the last rank.
  std::vector<std::size_t> at(n);
  std::iota(at.begin(), at.end(), std::size_t{0});
  std::size_t carried = 0;
  for (std::size_t j = 1; j < n; ++j) {
    if (ranks[carried] < ranks[at[j]]) {
      std::swap(carried, at[j]);
    }
  }
  at[0] = carried;

  // The later passes, as events of each key's queue: an append, after so many turns (each
  // entry of a lower rank placed before it turns the queue once).
  struct Append {
    std::size_t Entry;
    long Turns;  // entries of lower ranks placed before this one
  };
  std::vector<std::vector<Append>> appends(groups);
  PositionCounts placed(groups);
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t r = ranks[at[i]];
    appends[r].push_back({at[i], placed.Below(r)});
    placed.Add(r, 1);
  }

  result.reserve(n);
  for (std::size_t g = 0; g < groups; ++g) {
    // The queue as a list with the position of its front: an append goes in at the front's
    // position (the end of the queue read round from the front), a turn moves the front on.
    std::vector<std::size_t> entries;
    std::vector<std::size_t> insertAt;
    std::size_t size = 0;
    std::size_t front = 0;
    long turned = 0;
    if (ranks[at[0]] == g) {
      entries.push_back(at[0]);
      insertAt.push_back(0);
      size = 1;
    }
    for (const Append& a : appends[g]) {
      if (size > 0) front = (front + static_cast<std::size_t>(a.Turns - turned) % size) % size;
      turned = a.Turns;
      entries.push_back(a.Entry);
      insertAt.push_back(front);
      ++size;
      front = (front + 1) % size;
    }
    const long allTurns = placed.Below(g);
    if (size > 0) front = (front + static_cast<std::size_t>(allTurns - turned) % size) % size;
    // Where each insertion ends: the last one inserted keeps its place, each earlier one
    // takes the place it was given among the places the later ones left.
    std::vector<std::size_t> list(size);
    PositionCounts free(size);
    for (std::size_t k = 0; k < size; ++k) free.Add(k, 1);
    for (std::size_t k = size; k-- > 0;) {
      const std::size_t place = free.Kth(static_cast<long>(insertAt[k]));
      list[place] = entries[k];
      free.Add(place, -1);
    }
    for (std::size_t k = 0; k < size; ++k) result.push_back(list[(front + k) % size]);
  }
  return result;
}

}  // namespace tf
