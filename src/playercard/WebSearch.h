#pragma once
// The player card's web search: the search page the installation's settings name, with the
// player's season and name as its query. The address is only handed to the desktop's "open";
// nothing is fetched or run.

#include <string>
#include <string_view>

namespace tf {

// A stored name "Last,First" split at its first comma (a name without one is all last name).
struct PlayerNameParts {
  std::string First;
  std::string Last;
};
PlayerNameParts SplitStoredName(std::string_view stored);

// The query text escaped for the query part of an address: Windows-1252 turned into UTF-8 and
// every byte but letters, digits and "-", "_", ".", "~" written as %XX.
std::string EscapeQuery(std::string_view text);

// The search page followed by the escaped query; empty when the page is no http or https
// address (the search then fails as an unreachable page does).
std::string PlayerSearchAddress(std::string_view searchPage, std::string_view query);

}  // namespace tf
