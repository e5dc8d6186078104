#include "support/TextLines.h"

#include <algorithm>
#include <cstring>

namespace tf {

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  const char* const end = text.data() + text.size();
  const auto next = [end](const char* from, char c) {
    const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return at != nullptr ? static_cast<const char*>(at) : end;
  };
  // The next CR and the next LF are each found once and kept until a line passes them, so
  // the text is searched twice in all rather than once a character for either end.
  const char* cr = next(text.data(), '\r');
  const char* lf = next(text.data(), '\n');
  for (const char* start = text.data(); start < end;) {
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
    const char* stop = std::min(cr, lf);
    lines.emplace_back(start, stop);
    start = stop + (stop == cr && stop + 1 == lf ? 2 : 1);
  }
  return lines;
}

}  // namespace tf
