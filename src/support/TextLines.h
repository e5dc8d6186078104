#pragma once
// A text cut into its lines.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Calls line(view) for every line of the text without its line end (CR LF, CR or LF); a
// last line without a line end counts, an empty text has no lines. The views point into text.
template <typename Line>
void ForEachTextLine(std::string_view text, Line&& line) {
  if (text.empty()) return;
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
    line(std::string_view(start, static_cast<std::size_t>(stop - start)));
    start = stop + (stop == cr && stop + 1 == lf ? 2 : 1);
  }
}

// The same lines as strings.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace tf
