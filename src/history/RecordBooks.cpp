/*
 * Ranks player lines and team-seasons into fixed-size best-of lists and turns those lists into
 * text rows for the record grids. A player entry goes through RankPlayerEntry, which offers its
 * values to the lists of a PlayerBook; once the entries are in, PlayerBookRows reads the lists
 * back. The team book does both halves in one call of BuildTeamRecordBook, with its own category
 * table and lists. Both halves rest on RankedList, which orders places by their formatted text, so
 * values that look alike on the grid count as equal. The category tables are built once, on first
 * use, and their numbers tie names, values and lists together.
 */
#include "history/RecordBooks.h"

#include <algorithm>
#include <functional>
#include <map>

#include "data/PasserRating.h"
#include "support/Numbers.h"
#include "support/Sort.h"

namespace tf {

namespace {

// Fills the team and season cells of a category's title row in the player book.
const std::string kDashes99(99, '-');

// A category of the player book: its value from a line, whether a rate category's minimum is
// met (G the games), and its format (empty: plain).
struct PlayerCategory {
  std::string Name;
  // Returns a double for counts and rates alike, so one comparison in RankedList serves both.
  std::function<double(const Figures&)> Value;
  std::function<bool(const Figures&, long)> Minimum;  // empty: no minimum
  const char* Format;                                 // nullptr: plain
};

// Taking doubles keeps the fraction of two whole-number figures: 9 yards on 2 attempts give 4.5. A
// zero divisor gives 0, which the grids do not show.
double BookRatio(double a, double b) { return b == 0 ? 0 : a / b; }

// Numbers have gaps, and the map keeps them ascending, which is the order PlayerBookRows prints
// them in. A new number must also fit the bound of 188 in PlayerCategoryIndex, PlayerCategoryName
// and the walk of RankPlayerEntry, and must not fall in a range that walk jumps over.
const std::map<int, PlayerCategory>& PlayerCategories() {
  using F = const Figures&;
  // A minimum scales with the games G: rushing average asks for 10 attempts a game, so 160 at G =
  // 16 and 100 at G = 10. Category 31 holds 100 minus the percentage, because lists rank largest
  // first and few interceptions should lead: 2 in 100 attempts is held as 98.0. Its minimum, with
  // G at least 10, keeps out a line without attempts, which would otherwise read as a perfect 100.
  static const std::map<int, PlayerCategory> categories = {
      {1, {"Rushing - Attempts", [](F f) { return f.RushAtt; }, {}, nullptr}},
      {2, {"Rushing - Yards", [](F f) { return f.RushYds; }, {}, nullptr}},
      {3, {"Rushing - Average", [](F f) { return BookRatio(f.RushYds, f.RushAtt); },
           [](F f, long g) { return f.RushAtt >= 10 * g; }, "##0.0"}},
      {4, {"Rushing - 10+", [](F f) { return f.Rush10; }, {}, nullptr}},
      {5, {"Rushing - First Downs", [](F f) { return f.RushFD; }, {}, nullptr}},
      {6, {"Rushing - Long", [](F f) { return f.RushLong; }, {}, nullptr}},
      {7, {"Rushing - Touchdowns", [](F f) { return f.RushTD; }, {}, nullptr}},
      {11, {"Receiving - Catches", [](F f) { return f.Rec; }, {}, nullptr}},
      {12, {"Receiving - Drops", [](F f) { return f.Drops; }, {}, nullptr}},
      {13, {"Receiving - Targets", [](F f) { return f.Targets; }, {}, nullptr}},
      {14, {"Receiving - RAC", [](F f) { return f.Rac; }, {}, nullptr}},
      {15, {"Receiving - Yards", [](F f) { return f.RecYds; }, {}, nullptr}},
      {16, {"Receiving - Average", [](F f) { return BookRatio(f.RecYds, f.Rec); },
            [](F f, long g) { return f.Rec >= 2 * g; }, "##0.0"}},
      {17, {"Receiving - 25+", [](F f) { return f.Rec25; }, {}, nullptr}},
      {18, {"Receiving - First Downs", [](F f) { return f.RecFD; }, {}, nullptr}},
      {19, {"Receiving - Long", [](F f) { return f.RecLong; }, {}, nullptr}},
      {20, {"Receiving - Touchdowns", [](F f) { return f.RecTD; }, {}, nullptr}},
      {21, {"Passing - Attempts", [](F f) { return f.PassAtt; }, {}, nullptr}},
      {22, {"Passing - Completions", [](F f) { return f.Cmp; }, {}, nullptr}},
      {23, {"Passing - Completion%", [](F f) { return BookRatio(100.0 * f.Cmp, f.PassAtt); },
            [](F f, long g) { return f.PassAtt >= 15 * g; }, "##0.0"}},
      {24, {"Passing - Yards", [](F f) { return f.PassYds; }, {}, nullptr}},
      {25, {"Passing - Average/Att", [](F f) { return BookRatio(f.PassYds, f.PassAtt); },
            [](F f, long g) { return f.PassAtt >= 15 * g; }, "##0.0"}},
      {26, {"Passing - Average/Comp", [](F f) { return BookRatio(f.PassYds, f.Cmp); },
            [](F f, long g) { return f.PassAtt >= 15 * g; }, "##0.0"}},
      {27, {"Passing - Long", [](F f) { return f.PassLong; }, {}, nullptr}},
      {28, {"Passing - Bad Passes", [](F f) { return f.BadPasses; }, {}, nullptr}},
      {29, {"Passing - 25+", [](F f) { return f.Pass25; }, {}, nullptr}},
      {30, {"Passing - Interceptions", [](F f) { return f.PassInt; }, {}, nullptr}},
      {31, {"Passing - Interception%", [](F f) { return 100 - BookRatio(100.0 * f.PassInt, f.PassAtt); },
            [](F f, long g) { return f.PassAtt >= 15 * g; }, "##0.0"}},
      {32, {"Passing - Touchdowns", [](F f) { return f.PassTD; }, {}, nullptr}},
      {33, {"Passing - Touchdown%", [](F f) { return BookRatio(100.0 * f.PassTD, f.PassAtt); },
            [](F f, long g) { return f.PassAtt >= 15 * g; }, "##0.0"}},
      {34, {"Passing - Times Sacked", [](F f) { return f.Sacked; }, {}, nullptr}},
      {35, {"Passing - Rating", [](F f) { return EncyclopediaPasserRating(f); },
            [](F f, long g) { return f.PassAtt >= 15 * g; }, "##0.0"}},
      {50, {"Total Offense", [](F f) { return f.RushYds + f.RecYds; }, {}, nullptr}},
      {51, {"Total Touchdowns", [](F f) { return f.Touchdowns(); }, {}, nullptr}},
      {52, {"Fumbles", [](F f) { return f.Fumbles; }, {}, nullptr}},
      {101, {"Tackles", [](F f) { return f.Tackles; }, {}, nullptr}},
      {102, {"Sacks", [](F f) { return f.Sacks; }, {}, nullptr}},
      {103, {"Hurries", [](F f) { return f.Hurries; }, {}, nullptr}},
      {104, {"Stuffs", [](F f) { return f.Stuffs; }, {}, nullptr}},
      {105, {"Deflections", [](F f) { return f.Deflections; }, {}, nullptr}},
      {106, {"Forced Fumbles", [](F f) { return f.ForcedFumbles; }, {}, nullptr}},
      {107, {"Fumble Recoveries", [](F f) { return f.FumblesRecovered; }, {}, nullptr}},
      {108, {"Fumble TD Returns", [](F f) { return f.FumbleTD; }, {}, nullptr}},
      {111, {"Interceptions", [](F f) { return f.Ints; }, {}, nullptr}},
      {112, {"Interceptions - Return Yards", [](F f) { return f.IntYds; }, {}, nullptr}},
      {113, {"Interceptions - Return Average", [](F f) { return BookRatio(f.IntYds, f.Ints); },
             [](F f, long g) { return f.Ints >= 3 * g; }, "##0.0"}},
      {114, {"Interceptions - Return Long", [](F f) { return std::min(f.IntLong, 109L); }, {}, nullptr}},
      {115, {"Interceptions - Return TDs", [](F f) { return f.IntTD; }, {}, nullptr}},
      {151, {"Scoring - Kickers", [](F f) { return 3 * f.FGM + f.XPM; }, {}, nullptr}},
      {152, {"Scoring - Total", [](F f) { return f.FilterPoints(); }, {}, nullptr}},
      {161, {"Kick Returns - Attempts", [](F f) { return f.KR; }, {}, nullptr}},
      {162, {"Kick Returns - Yards", [](F f) { return f.KRYds; }, {}, nullptr}},
      {163, {"Kick Returns - Average", [](F f) { return BookRatio(f.KRYds, f.KR); },
             [](F f, long g) { return f.KR >= g; }, "##0.0"}},
      {164, {"Kick Returns - Long", [](F f) { return f.KRLong; }, {}, nullptr}},
      {165, {"Kick Returns - Touchdowns", [](F f) { return f.KRTD; }, {}, nullptr}},
      {166, {"Punt Returns - Attempts", [](F f) { return f.PR; }, {}, nullptr}},
      {167, {"Punt Returns - Yards", [](F f) { return f.PRYds; }, {}, nullptr}},
      {168, {"Punt Returns - Average",
             [](F f) {
               // An average above 100 counts as 0 and so never reaches the grid: 1 return for 120
               // yards gives 0, 1 for 90 gives 90.
               const double average = BookRatio(f.PRYds, f.PR);
               return average > 100 ? 0.0 : average;
             },
             [](F f, long g) { return f.PR >= g; }, "##0.0"}},
      {169, {"Punt Returns - Long", [](F f) { return f.PRLong; }, {}, nullptr}},
      {170, {"Punt Returns - Touchdowns", [](F f) { return f.PRTD; }, {}, nullptr}},
      {175, {"Field Goals - Attempted", [](F f) { return f.FGA; }, {}, nullptr}},
      {176, {"Field Goals - Made", [](F f) { return f.FGM; }, {}, nullptr}},
      {177, {"Field Goals - FG%", [](F f) { return BookRatio(100.0 * f.FGM, f.FGA); },
             [](F f, long g) { return f.FGA >= g; }, "##0.0"}},
      {178, {"Field Goals - Long", [](F f) { return f.FGLong; }, {}, nullptr}},
      {181, {"Extra Points - Attempted", [](F f) { return f.XPA; }, {}, nullptr}},
      {182, {"Extra Points - Made", [](F f) { return f.XPM; }, {}, nullptr}},
      // The extra-point percentage has a name and a place but no value rule: it never shows.
      {183, {"Extra Points - XP%", [](F) { return 0.0; }, {}, nullptr}},
      {184, {"Punts - Attempts", [](F f) { return f.Punts; }, {}, nullptr}},
      {185, {"Punts - Yards", [](F f) { return f.PuntYds; }, {}, nullptr}},
      {186, {"Punts - Average", [](F f) { return BookRatio(f.PuntYds, f.Punts); },
             [](F f, long g) { return f.Punts >= 2 * g; }, "##0.0"}},
      {187, {"Punts - Blocked", [](F f) { return f.PuntBlocked; }, {}, nullptr}},
      {188, {"Punts - Long", [](F f) { return f.PuntLong; }, {}, nullptr}},
  };
  return categories;
}

// The categories by number, for the walk: null where a number has no category.
const std::array<const PlayerCategory*, 189>& PlayerCategoryIndex() {
  // Has slots 0 to 188, so a category number is its own index. The pointers stay valid because the
  // map they point into is static and const.
  static const std::array<const PlayerCategory*, 189> index = [] {
    std::array<const PlayerCategory*, 189> a{};
    // The subscript is not range-checked: a category above 188 needs a larger array first.
    for (const auto& [number, category] : PlayerCategories()) a[static_cast<std::size_t>(number)] = &category;
    return a;
  }();
  return index;
}

// Must stay the number of "Passing - Interception%" in PlayerCategories; PlayerBookRows uses it to
// turn the held complement back into a percentage.
constexpr int kInterceptionPercent = 31;

// The categories the real-life line does not keep.
bool RealLifeLeavesOut(int number) {
  // In order: runs of 10+, rushing first downs, targets, RAC, receptions of 25+, receiving first
  // downs, bad passes and completions of 25+.
  static const int kLeftOut[] = {4, 5, 13, 14, 17, 18, 28, 29};
  return std::find(std::begin(kLeftOut), std::end(kLeftOut), number) != std::end(kLeftOut);
}

std::string ValueText(double value, const char* format) { return format == nullptr ? TrimStr(value) : Format(value, format); }

}  // namespace

// ---- ranked lists ----

RankedList::RankedList(int places)
    : places_(static_cast<std::size_t>(std::clamp(places, 1, 20))), keys_(places_.size(), MakeGenericKey("")) {}

// Keeps the list sorted by a single insertion instead of a full sort. With 90, 80, 70 in place, an
// offer of 85 overwrites 70, moves above 80 and stops below 90, leaving 90, 85, 80 and a last key
// of 80. An offer of 70 to the first list would also enter, taking the old 70's place.
void RankedList::Offer(double key, RankedPlace place, bool byLowKey) {
  const auto keyText = [byLowKey](const RankedPlace& p) -> const std::string& { return byLowKey ? p.LowKey : p.Value; };
  // The cached keys belong to one of the two texts, so a change of ranking text means making them
  // again before anything is compared.
  if (byLowKey != byLowKey_)
    for (std::size_t i = 0; i < places_.size(); ++i) keys_[i] = MakeGenericKey(keyText(places_[i]));
  byLowKey_ = byLowKey;
  // Compares the unrounded key with the number read from the last place's text. If that text is
  // "4.3", a 4.28 is turned away and a 4.32 enters.
  if (lastKey_ > key) return;
  // The last place takes the offer and moves up past each place it ranks above. The places
  // above it are in order already, so this is what a stable sort of the whole list gives: a
  // place equal to the offer stays above it.
  std::size_t at = places_.size() - 1;
  // The key has to be made before the next line moves the place's strings away.
  keys_[at] = MakeGenericKey(keyText(place));
  places_[at] = std::move(place);
  // The strict comparison stops at an equal key, so a newcomer stays below the places it ties
  // with.
  for (; at > 0 && GenericCompare(keys_[at], keys_[at - 1]) > 0; --at) {
    // Places and keys are parallel arrays and must be swapped together, or later comparisons would
    // use another place's key.
    std::swap(places_[at], places_[at - 1]);
    std::swap(keys_[at], keys_[at - 1]);
  }
  // Read from the place that ended up last, not from the offer, which may have moved up. Admits
  // relies on this value, so it must be current whenever Offer returns.
  lastKey_ = Val(keyText(places_.back()));
}

// ---- the player book ----

const std::string& PlayerCategoryName(int number) {
  // Gives unknown numbers an empty name that can be returned by reference.
  static const std::string none;
  // The range is tested first because the index array's subscript does not check it; inside the
  // range, a gap still yields null.
  const PlayerCategory* category = number >= 0 && number <= 188 ? PlayerCategoryIndex()[static_cast<std::size_t>(number)] : nullptr;
  return category == nullptr ? none : category->Name;
}

// 201 lists let a category number index its list directly; the numbers without a category keep
// lists that stay empty.
PlayerBook::PlayerBook(int places) : Lists(201, RankedList(places)) {}

bool PassesThinning(const Figures& f) {
  // One threshold is enough, and the comparisons are strict: 50 rushing attempts pass, 49 need
  // help from another figure. A single kick or punt return touchdown, field goal attempt or extra
  // point attempt is sufficient.
  return f.RushAtt > 49 || f.RushYds > 199 || f.RushTD > 2 || f.RushLong > 49 || f.Rec > 19 || f.RecYds > 199 ||
         f.RecTD > 2 || f.RecLong > 49 || f.PassAtt > 99 || f.PassYds > 499 || f.PassTD > 4 || f.PassLong > 49 ||
         f.Sacked > 9 || f.KR > 9 || f.KRLong > 49 || f.KRTD > 0 || f.PR > 9 || f.PRLong > 49 || f.PRTD > 0 ||
         f.Tackles > 19 || f.Sacks > 4 || f.Ints > 2 || f.FGA > 0 || f.XPA > 0 || f.FGLong > 49;
}

long BookGames(const World& w, int seasonYear) {
  long games = 0;
  // The year is used as the table index itself, so the range test must come before the read.
  // Outside the range games stays 0 and the result is 10.
  if (seasonYear >= 1900 && seasonYear <= 2100) games = w.era.SeasonGames[1][seasonYear];
  return std::max(games, 10L);
}

// Visits the category numbers in ascending order, jumping over groups in which the line has
// nothing. The book is changed in place, so entries accumulate over calls, and the order of calls
// decides which of two equal values keeps the last place.
void RankPlayerEntry(PlayerBook& book, const BookEntry& entry, int statLineMode) {
  // The entry must have a line: the pointer is followed without a test.
  const Figures& f = *entry.Line;
  const bool noOffence = f.RushAtt == 0 && f.Rec == 0 && f.PassAtt == 0 && f.Fumbles == 0;
  const bool noDefence = f.Tackles == 0 && f.Sacks == 0 && f.ForcedFumbles == 0 && f.FumblesRecovered == 0 && f.Ints == 0;
  const bool noSpecial = f.Punts == 0 && f.PR == 0 && f.KR == 0 && f.FGA == 0 && f.XPA == 0;
  const auto& categories = PlayerCategoryIndex();
  // Starts at the first group with something in it: a line with tackles but no offensive figures
  // starts at 101, one with neither at 151.
  int c = noOffence ? (noDefence ? 151 : 101) : 1;
  for (; c <= 188; ++c) {
    // Jumping to 188 rather than leaving the loop means that category is still evaluated before
    // the walk ends.
    if (c == 130 && noSpecial) c = 188;
    if (c >= 175 && f.FGA == 0 && f.XPA == 0 && f.Punts == 0) c = 188;
    // These three tests must stay in ascending order, since each acts on the number the one before
    // may have set. A line with pass attempts alone goes from 1 to 11 to 21 in a single round;
    // with no attempts either, it goes on to 50.
    if (c == 1 && f.RushAtt == 0) c = 11;
    if (c == 11 && f.Rec == 0) c = 21;
    if (c == 21 && f.PassAtt == 0) c = 50;
    // This jump and the two below pass over stretches that have no categories, so they save rounds
    // without leaving anything out.
    if (c == 36) c = 50;
    if (c == 53) c = 101;
    if (c == 130) c = 151;
    // Covers the short gaps, such as 8 to 10, that no jump handles.
    if (categories[static_cast<std::size_t>(c)] == nullptr) continue;
    if (statLineMode == 1 && RealLifeLeavesOut(c)) continue;
    const PlayerCategory& category = *categories[static_cast<std::size_t>(c)];
    // Tested before the value is worked out, so a rate on too few attempts never competes.
    if (category.Minimum && !category.Minimum(f, entry.Games)) continue;
    const double value = category.Value(f);
    RankedList& list = book.Lists[static_cast<std::size_t>(c)];
    // Spares the formatting and string copies for values that would not enter. A 0 does enter
    // while the last place still reads as 0; PlayerBookRows leaves it out later.
    if (!list.Admits(value)) continue;
    list.Offer(value, {ValueText(value, category.Format), entry.Name + " ", entry.Team, entry.Season, {}});
  }
}

// Reads the book without changing it, so one book can fill several grids by different number
// ranges.
std::vector<BookRow> PlayerBookRows(const PlayerBook& book, int from, int to) {
  std::vector<BookRow> rows;
  for (const auto& [number, category] : PlayerCategories()) {
    if (number < from || number > to) continue;
    const std::vector<RankedPlace>& places = book.Lists[static_cast<std::size_t>(number)].Places();
    // Lists run largest first, so a first place not above 0 means there is nothing to show, and
    // the title is dropped as well. A list has at least one place, which makes front() valid.
    if (!(Val(places.front().Value) > 0)) continue;
    if (!rows.empty()) rows.push_back({});
    rows.push_back({"----", category.Name + " ", kDashes99, kDashes99});
    for (const RankedPlace& p : places) {
      if (!(Val(p.Value) > 0)) continue;
      std::string value = p.Value;
      // Undoes the complement held for ranking: a stored 98.0 shows as 2.0.
      if (number == kInterceptionPercent) value = Format(std::abs(100 - Val(p.Value)), "##0.0");
      rows.push_back({value, p.Name, p.Team, p.Season});
    }
  }
  return rows;
}

// ---- the team book ----

double RecordBookPasserRating(double attempts, double completions, double yards, double touchdowns,
                              double interceptions) {
  return PasserRatingOf(attempts, completions, yards, touchdowns, interceptions);
}

namespace {

// A team-season's own figures, or its opponents'.
struct TeamSide {
  // The order of these members is a contract: Own and Opponents fill them by position, so a member
  // added or moved here must be matched in both.
  double Points, RushAtt, RushYds, RushTD, PassAtt, PassCmp, PassYds, Sacked, PassInt, PassTD, SackYds, Fumbles;
  // Net yards, with the yards lost to sacks taken off: 1800 rushing, 3200 passing and 200 lost
  // give 4800.
  double Yards() const { return RushYds + PassYds - SackYds; }
  // Sacks count as plays. The floor of 1 keeps yards per play from dividing by zero.
  double Plays() const { return std::max(RushAtt + PassAtt + Sacked, 1.0); }
};

// Converts the record's fields to double, so the divisions in OffenceOrDefenceValue keep their
// fractions.
TeamSide Own(const TeamRecord& t) {
  return {double(t.PointsFor), double(t.RushAtt), double(t.RushYds), double(t.RushTD), double(t.PassAtt),
          double(t.PassCmp),   double(t.PassYds), double(t.Sacked),  double(t.PassInt), double(t.PassTD),
          double(t.SackYdsLost), double(t.Fumbles)};
}

// Fills the same positions from the opponents' fields, which lets one set of formulas serve
// offence and defence.
TeamSide Opponents(const TeamRecord& t) {
  return {double(t.PointsAgainst), double(t.OppRushAtt), double(t.OppRushYds), double(t.OppRushTD),
          double(t.OppPassAtt),    double(t.OppPassCmp), double(t.OppPassYds), double(t.OppSacked),
          double(t.OppPassInt),    double(t.OppPassTD),  double(t.OppSackYdsLost), double(t.OppFumbles)};
}

struct TeamCategory {
  std::string Name;
  const char* Format;  // nullptr: plain
};

// Numbers 1 to 42 are used twice, for offence and for defence; those from 151 belong to the
// special list. A number also needs a case in the matching value function, or it falls to the
// default of 0 and its heading stands without places.
const std::map<int, TeamCategory>& TeamCategories() {
  static const std::map<int, TeamCategory> categories = {
      {1, {"Points", nullptr}},
      {2, {"Points/Game", "##0.0"}},
      {3, {"Yards", nullptr}},
      {4, {"Yards/Game", "##0.0"}},
      {5, {"Yards/Play", "##0.0"}},
      {11, {"Rushing - Attempts", nullptr}},
      {12, {"Rushing - Yards", nullptr}},
      {13, {"Rushing - Yards/Game", "##0.0"}},
      {14, {"Rushing - Average", "##0.0"}},
      {15, {"Rushing - Touchdowns", nullptr}},
      {21, {"Passing - Attempts", nullptr}},
      {22, {"Passing - Completions", nullptr}},
      {23, {"Passing - Completion%", "##0.0"}},
      {24, {"Passing - Yards", nullptr}},
      {25, {"Passing - Yards/Game", "##0.0"}},
      {26, {"Passing - Average/Att", "##0.0"}},
      {27, {"Passing - Average/Comp", "##0.0"}},
      {30, {"Passing - Interceptions", nullptr}},
      {31, {"Passing - Interception%", "##0.0"}},
      {32, {"Passing - Touchdowns", nullptr}},
      {33, {"Passing - Touchdown%", "##0.0"}},
      {34, {"Passing - Times Sacked", nullptr}},
      {35, {"Passing - Rating", nullptr}},
      {41, {"Offense Touchdowns", nullptr}},
      {42, {"Fumbles", nullptr}},
      {151, {"Wins", nullptr}},
      {152, {"Losses", nullptr}},
      {153, {"Winning%", "#.000"}},
      {161, {"Kick Returns - Attempts", nullptr}},
      {162, {"Kick Returns - Yards", nullptr}},
      {163, {"Kick Returns - Average", "##0.0"}},
      {165, {"Kick Returns - Touchdowns", nullptr}},
      {166, {"Punt Returns - Attempts", nullptr}},
      {167, {"Punt Returns - Yards", nullptr}},
      {168, {"Punt Returns - Average", "##0.0"}},
      {170, {"Punt Returns - Touchdowns", nullptr}},
      {175, {"Field Goals - Attempts", nullptr}},
      {176, {"Field Goals - Made", nullptr}},
      {177, {"Field Goals - FG%", "##0.0"}},
      {181, {"Extra Points - Attempts", nullptr}},
      {182, {"Extra Points - Made", nullptr}},
      {183, {"Extra Points - XP%", "##0.0"}},
      {184, {"Punts - Attempts", nullptr}},
      {185, {"Punts - Yards", nullptr}},
      {186, {"Punts - Average", "##0.0"}},
      {187, {"Punts - Blocked", nullptr}},
  };
  return categories;
}

// A guarded ratio: 0 unless the divisor reaches `least`.
double Guarded(double a, double b, double least) { return b < least ? 0 : a / b; }

// Works on either side of a game: the caller picks the team's own figures or its opponents'. The
// divisions by games rely on TeamSeasonPasses having dropped seasons without any.
double OffenceOrDefenceValue(int index, const TeamSide& s, double games) {
  switch (index) {
    case 1: return s.Points;
    case 2: return s.Points / games;
    case 3: return s.Yards();
    case 4: return s.Yards() / games;
    case 5: return s.Yards() / s.Plays();
    case 11: return s.RushAtt;
    case 12: return s.RushYds;
    case 13: return s.RushYds / games;
    case 14: return Guarded(s.RushYds, s.RushAtt, 1);
    case 15: return s.RushTD;
    case 21: return s.PassAtt;
    case 22: return s.PassCmp;
    case 23: return Guarded(100 * s.PassCmp, s.PassAtt, 1);
    case 24: return s.PassYds;
    // Net of sack yards, unlike the total in 24: 3200 yards with 200 lost over 16 games give
    // 187.5, not 200.
    case 25: return (s.PassYds - s.SackYds) / games;
    case 26: return Guarded(s.PassYds, s.PassAtt, 1);
    case 27: return Guarded(s.PassYds, s.PassCmp, 1);
    case 30: return s.PassInt;
    case 31: return Guarded(100 * s.PassInt, s.PassAtt, 1);
    case 32: return s.PassTD;
    case 33: return Guarded(100 * s.PassTD, s.PassAtt, 1);
    case 34: return s.Sacked;
    case 35: return RecordBookPasserRating(s.PassAtt, s.PassCmp, s.PassYds, s.PassTD, s.PassInt);
    case 41: return s.RushTD + s.PassTD;
    case 42: return s.Fumbles;
    default: return 0;
  }
}

double SpecialValue(int index, const TeamRecord& t, double games) {
  switch (index) {
    case 151: return t.Wins;
    case 152: return t.Losses;
    case 153:
      // The season decides how ties count. A 10-2-2 record gives 11 / 14 = .786 from 1973 on, and
      // 10 / 12 = .833 up to 1972, where ties are left out of the games.
      if (t.SeasonYear > 1972) return (t.Wins + t.Ties * 0.5) / games;
      // The floor of 1 covers a season made up of ties alone, which then gives 0.
      return t.Wins / std::max(games - t.Ties, 1.0);
    case 161: return t.KickRet;
    case 162: return t.KickRetYds;
    // The cast forces a fractional division, and the test keeps a team without returns at 0.
    case 163: return t.KickRet > 0 ? double(t.KickRetYds) / t.KickRet : 0;
    case 166: return t.PuntRet;
    case 167: return t.PuntRetYds;
    case 168: return t.PuntRet > 0 ? double(t.PuntRetYds) / t.PuntRet : 0;
    case 175: return t.OppFgAtt;
    case 176: return t.OppFgMade;
    case 177: return t.OppFgAtt > 0 ? 100.0 * t.OppFgMade / t.OppFgAtt : 0;
    case 181: return t.OppXpAtt;
    case 182: return t.OppXpMade;
    case 183: return t.OppXpAtt > 0 ? 100.0 * t.OppXpMade / t.OppXpAtt : 0;
    case 184: return t.OppPunts;
    case 185: return t.OppPuntYds;
    case 186: return t.OppPunts > 0 ? double(t.OppPuntYds) / t.OppPunts : 0;
    default: return 0;  // the touchdown returns and blocked punts have no source figure
  }
}

// The offence ranks these four smallest first, the defence largest first.
bool TurnoverCategory(int index) { return index == 30 || index == 31 || index == 34 || index == 42; }

// Of the filter boxes, just the team and year ones are read here. Seasons outside 1918 to 2100 and
// those without games are dropped whatever the boxes say.
bool TeamSeasonPasses(const TeamRecord& t, const FilterBoxes& boxes) {
  const int games = t.Wins + t.Losses + t.Ties;
  if (t.SeasonYear > 2100 || t.SeasonYear < 1918 || games == 0) return false;
  if (!boxes.AdmitsTeam(t.Abbreviation.Get())) return false;
  // A blank year box reads as 0, which the tests below take as no limit. Either limit works alone,
  // and both include their own year.
  const double first = Val(boxes.FirstYear), last = Val(boxes.LastYear);
  if (first != 0 && first > t.SeasonYear) return false;
  if (last != 0 && t.SeasonYear > last) return false;
  return true;
}

}  // namespace

const std::string& TeamCategoryName(int index) {
  static const std::string none;
  // Looked up with find because numbers without a category are expected; they give the empty name.
  const auto& categories = TeamCategories();
  const auto it = categories.find(index);
  return it == categories.end() ? none : it->second.Name;
}

std::array<std::vector<BookRow>, 3> BuildTeamRecordBook(const std::vector<TeamRecord>& teams, const FilterBoxes& boxes,
                                                        int places) {
  // Indexed by list: 0 offence, 1 defence, 2 special. Each list goes through the teams once more
  // with fresh rankings.
  std::array<std::vector<BookRow>, 3> out;
  const auto& categories = TeamCategories();
  for (int list = 0; list < 3; ++list) {
    const int from = list == 2 ? 151 : 1, to = list == 2 ? 188 : 42;
    std::map<int, RankedList> ranks;
    // Makes a list for each category in the range before any team is read, so a category gets its
    // heading even if no team passes the filter.
    for (const auto& [index, category] : categories)
      if (index >= from && index <= to) ranks.emplace(index, RankedList(places));
    for (const TeamRecord& t : teams) {
      if (!TeamSeasonPasses(t, boxes)) continue;
      const double games = t.Wins + t.Losses + t.Ties;
      // The special list computes a side as well, but SpecialValue reads the record directly.
      const TeamSide side = list == 1 ? Opponents(t) : Own(t);
      for (auto& [index, ranked] : ranks) {
        const double value = list == 2 ? SpecialValue(index, t, games) : OffenceOrDefenceValue(index, side, games);
        // Offence wants few turnovers and sacks and much of the rest; defence is the reverse. So
        // interceptions rank low first in list 0 and high first in list 1, while points do the
        // opposite. The special list ranks high first throughout.
        const bool low = list == 2 ? false : (list == 0) == TurnoverCategory(index);
        const char* format = categories.at(index).Format;
        // Carries both texts: the value shown and its distance from 999999. For smallest-first
        // lists, 200 points allowed become 999799 and rank above 250, which become 999749.
        RankedPlace place{format == nullptr ? TrimStr(value) : Format(value, format), AsStored(t.City) + " ",
                          TrimStr(t.SeasonYear.Get()), "", TrimStr(999999 - value)};
        // The key and the flag must agree, since Offer checks the key against the text that the
        // flag selects.
        ranked.Offer(low ? 999999 - value : value, std::move(place), low);
      }
    }
    std::vector<BookRow>& rows = out[static_cast<std::size_t>(list)];
    for (const auto& [index, ranked] : ranks) {
      // Holds because both starting numbers, 1 and 151, are themselves categories; without them a
      // list would open with a blank row.
      if (index != from) rows.push_back({});
      rows.push_back({"-----", categories.at(index).Name + " ", "------", ""});
      // Places that are empty or at 0 are passed over, so a category can show fewer rows than it
      // has places.
      for (const RankedPlace& p : ranked.Places())
        if (Val(p.Value) > 0) rows.push_back({p.Value, p.Name, p.Team, p.Season});
    }
  }
  return out;
}

}  // namespace tf
