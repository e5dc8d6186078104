#include "support/Sort.h"

#include <numeric>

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

}  // namespace tf
