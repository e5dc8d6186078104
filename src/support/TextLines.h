#pragma once
// A text cut into its lines.

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Every line of the text without its line end (CR LF, CR or LF); a last line without a line
// end counts, an empty text has no lines.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace tf
