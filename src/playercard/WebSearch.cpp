/*
 * Cuts a stored player name in two and builds the address of a web search, working on text alone.
 */
#include "playercard/WebSearch.h"

#include <fmt/format.h>

#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

PlayerNameParts SplitStoredName(std::string_view stored) {
  const std::string name = Trim(stored);
  const std::size_t comma = name.find(',');
  if (comma == std::string::npos) return {"", name};
  // Blanks are trimmed only at the ends, so "Smith, John" gives First as " John", blank included.
  return {name.substr(comma + 1), name.substr(0, comma)};
}

std::string EscapeQuery(std::string_view text) {
  std::string out;
  for (const char c : Cp1252ToUtf8(text)) {
    // Unsigned, so that bytes above 127 format as two hex digits: é becomes %C3%A9.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (plain) out += c;
    else out += fmt::format("%{:02X}", byte);
  }
  return out;
}

std::string PlayerSearchAddress(std::string_view searchPage, std::string_view query) {
  if (!IsWebAddress(searchPage)) return {};
  return std::string(searchPage) + EscapeQuery(query);
}

}  // namespace tf
