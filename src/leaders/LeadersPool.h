#pragma once
// The league leaders' pool: every eligible player of the chosen teams read straight from the
// league's files (TEAMS, TEAMMISC, the roster files) for one statistics line, each filed into
// the candidate lists of the fourteen leader categories; and the categories themselves: the
// ranking of a category's candidates by its default key into a top list, and by each of its
// sort options into a secondary list, as fixed-width text lines.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

// The fourteen categories, by the leaders window's tab number.
enum class LeaderCategory {
  Rushing, Receiving, Passing, Interceptions, Sacks, Tackles, KickReturns, PuntReturns, Kicking, Punting, Fumbles,
  Scoring, Penalty, Blocking
};
inline constexpr int kLeaderCategories = 14;

struct LeaderPoolEntry {
  PlayerRecord Player{};        // its team byte overwritten by the team slot it was read from
  StatLine Line{};              // the chosen line
  PassingSplitsRecord Splits{};  // replay line only; zero for the real-life line
  PlayerRatingsRecord Ratings{};  // replay line only
  std::string Name;             // the 10-character short name, a blank, the 3-character abbreviation
};

struct LeadersPool {
  Arr<std::string, 1, kMaxTeams> TeamAbbreviation;  // as stored
  Arr<long, 1, kMaxTeams> TeamGames{};
  Arr<long, 1, kMaxTeams> TeamForeColor{};
  Arr<long, 1, kMaxTeams> TeamBackColor{};
  // Entries 1..count are elements 0..count - 1.
  std::vector<LeaderPoolEntry> Entries;
  // The candidate lists by category: pool entry numbers, in the order of their last sort.
  std::array<std::vector<int>, kLeaderCategories> Lists;
  std::vector<std::string> HighlightItems;  // "-----", then every team's trimmed abbreviation

  LeaderPoolEntry& Entry(int number) { return Entries.at(static_cast<std::size_t>(number - 1)); }
  const LeaderPoolEntry& Entry(int number) const { return Entries.at(static_cast<std::size_t>(number - 1)); }
  std::vector<int>& List(LeaderCategory c) { return Lists[static_cast<std::size_t>(c)]; }
  // Empties the pool and the lists.
  void Clear();
};

// Builds the pool for the remembered conference or division and statistics line of the setup
// record: sets the division flags (adding to those set), StatLineMode and TeamIncludeFlags.
void LoadLeaders(World& w, LeadersPool& pool);

// Remembers the conference or division a leaders window chose (saving the setup record and
// reading it back) and clears the division filter the choice replaces.
void StoreLeaderConference(World& w, int index);

// The pool passer rating of an entry (CalcValue's rule, without an era-adjusted copy).
double LeaderPoolPasserRating(const LeadersPool& pool, int entry);

// What a category procedure and a category list procedure leave: the caption, the column
// header, the top list, the sort options and the secondary list of the option last built.
struct LeaderListing {
  std::string Label3;
  std::string Label4;
  std::vector<std::string> List1;
  std::vector<std::string> List3;
  int List3Index = -1;
  std::vector<std::string> List2;
  std::string CategoryKey;  // LeaderCategoryKey
};

// The category procedure: sorts the category's candidates by its default key and fills the
// top list (at most 5 x (topLength + 1) lines below 20, every candidate at 20) and the options.
void CategoryOption(LeadersPool& pool, LeaderCategory category, int topLength, LeaderListing& out);
// The category list procedure: re-sorts the candidates by the option selected in List3 and
// fills List2 with every listed candidate's line.
void ListCategoryLeaders(LeadersPool& pool, LeaderCategory category, LeaderListing& out);

// The exchange sort of the leaders' lists over positions 0..n-1: for j, for i up to j, the
// entries at i and j change places when key(i) is below (ascending: above) the key at j, that
// key read afresh at every comparison or held from before the inner pass.
void LeaderExchangeSort(std::vector<int>& list, const std::function<double(int)>& key, bool descending, bool held,
                        const std::function<void(int, int)>& beforeCompare = {});

}  // namespace tf
