#pragma once
// The encyclopedia's record books: the player record book (best N player-seasons in each of 72
// categories), the career leaders (the same categories over career lines) and the team record
// book (best N team-seasons in 71 categories). Each category keeps N places; a value equal to
// the last place's replaces it, so among equal values at the cut-off the later one in file
// order stays; values of 0 and below are never shown.

#include <array>
#include <string>
#include <vector>

#include "history/EncyclopediaStats.h"
#include "model/World.h"
#include "support/Sort.h"

namespace tf {

// One place of a ranked list: its texts as the hidden tables hold them.
struct RankedPlace {
  std::string Value;   // the value in the category's format
  std::string Name;    // the 20-character name as stored and one blank; a team's city and one blank
  std::string Team;    // the team abbreviation; the team book's season year
  std::string Season;  // the season year; empty in the team book
  std::string LowKey;  // the team book's 999999 - value, for the lists ranked smallest first
};

// N places ranked largest first on the value text (or on the low-key text), compared as
// numbers; an empty place reads as 0.
class RankedList {
 public:
  explicit RankedList(int places = 3);
  // Offers a value: it enters when the last place's key text reads as a number not greater
  // than the key; the last place then takes the place's texts and the list is sorted again.
  void Offer(double key, RankedPlace place, bool byLowKey = false);
  // Whether a value offered now would enter (ranked largest first): a caller need not make the
  // place's texts of a value that would not.
  bool Admits(double key) const { return !(lastKey_ > key); }
  const std::vector<RankedPlace>& Places() const { return places_; }

 private:
  std::vector<RankedPlace> places_;
  std::vector<GenericKey> keys_;  // each place's key text as the sort compares it
  double lastKey_ = 0;  // what the last place's key text reads as
  bool byLowKey_ = false;
};

// A row of a record grid: value, name, team, season (columns 0..3; column 4 stays empty).
using BookRow = std::array<std::string, 4>;

// ---- the player record book and the career leaders ----

// The category names, 1..188 with gaps (an empty name is no category).
const std::string& PlayerCategoryName(int number);

// The 200 ranked lists of one build, by category number.
struct PlayerBook {
  explicit PlayerBook(int places);
  std::vector<RankedList> Lists;  // index = category number (0..200)
};

// What one visit ranks: a player-season (with its team and season) or a career line.
struct BookEntry {
  const Figures* Line = nullptr;
  std::string Name;       // the 20-character name as stored
  std::string Team;       // empty for a career line
  std::string Season;     // empty for a career line
  long Games = 10;        // G: the games that scale the rate categories' minimums, at least 10
};

// Walks the categories of one entry (the group starts and jumps, the real-life exclusions,
// the values and minimums) and offers each value. statLineMode 1 passes over the categories
// the real-life line does not keep.
void RankPlayerEntry(PlayerBook& book, const BookEntry& entry, int statLineMode);

// Whether a line is kept when a large book is thinned (no filter, 10,000 entries or more): it
// reaches at least one of the thinning's thresholds.
bool PassesThinning(const Figures& f);

// G for a season: SeasonGames of the first league kind, raised to 10 (years the era tables do
// not reach hold no games).
long BookGames(const World& w, int seasonYear);

// The rows of one grid of the book: the categories numbered from..to with a first place above
// 0, each after a blank row (but the first) and a title row ("----", name + " ", 99 dashes,
// 99 dashes), then its places above 0. "Passing - Interception%" shows the percentage.
std::vector<BookRow> PlayerBookRows(const PlayerBook& book, int from, int to);

// ---- the team record book ----

// The team book's three lists: 0 Offense, 1 Defense, 2 Special.
const std::string& TeamCategoryName(int index);
// The rows of one list: for each category with a name, a blank row (but before the first of
// the list), a heading row ("-----", name + " ", "------", "") and its places above 0.
std::array<std::vector<BookRow>, 3> BuildTeamRecordBook(const std::vector<TeamRecord>& teams,
                                                        const FilterBoxes& boxes, int places);

// The record-book passer rating of five passing totals (0 without attempts).
double RecordBookPasserRating(double attempts, double completions, double yards, double touchdowns,
                              double interceptions);

}  // namespace tf
