// The fourteen leader categories: each one's caption, column header, default key and top-list
// line, and its sort options with their keys, minimums, sort forms, lines and listing rules.
// One mechanism ranks and lists them all.

#include <algorithm>

#include "leaders/LeadersPool.h"
#include "support/Numbers.h"

namespace tf {

namespace {

using Entry = LeaderPoolEntry;

// What a key, a line or a rule reads: the pool (for the team games) and the entry.
struct Ctx {
  // Held by reference, so the context must not outlive the call that builds it. Key and line
  // functions also rely on the entry they receive being an element of this same pool's Entries.
  LeadersPool& Pool;
  // The team number is clamped to 1 through kMaxTeams before it indexes the table, so a player
  // with team 0 is measured against team 1's games instead of reading outside the range the
  // minimums expect.
  long TeamGames(const Entry& e) const { return Pool.TeamGames[std::clamp<int>(e.Player.PlayerTeam, 1, kMaxTeams)]; }
  // The passing minimum's attempts a team game: 10 up to 1975, 12 for 1976 and 1977, 14 later.
  static double PassingMinimum(const Entry& e) {
    // The code counts years from 1850, so 125 stands for 1975 and 127 for 1977. The year comes
    // from the entry's own stat line, so players of different seasons in one pool get their own
    // minimum.
    const int season = e.Line.SeasonYearCode;
    // These are attempts for each team game and the callers multiply by TeamGames. Code 126 gives
    // 12, which over 14 team games asks for 168 attempts.
    return season <= 125 ? 10 : (season <= 127 ? 12 : 14);
  }
};

using KeyFn = double (*)(const Ctx&, Entry&);
using TextFn = std::string (*)(const Ctx&, Entry&);
using RuleFn = bool (*)(const Ctx&, Entry&);
using PrepareFn = void (*)(Entry&);

// A figure formatted with its pattern and padded on the left to the width, after an optional
// blank; a wider text stays whole.
std::string Cell(double v, const char* pattern, long width, bool blank = true) {
  // The blank sits outside the width: width 4 with the blank takes five columns, and width 5
  // without it takes the same five. The column layouts below mix both forms, so change the flag
  // and the width together.
  return (blank ? " " : "") + PadLeft(Format(v, pattern), width);
}
// A figure cut to the last `width` characters of blanks followed by its text.
std::string CutCell(double v, const char* pattern, long width) { return RightAlign(Format(v, pattern), width); }
// A zero denominator gives 0 rather than infinity or NaN, so a player without attempts still has
// an ordinary number to sort on and print.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// One row of a category's option table. The tables fill it by position in braces, so a new member
// belongs at the end, and a row that sets Held must first pass a Listed rule or nullptr.
struct Option {
  // Copied into List3 for the user to choose from. In a ByCaption category it is also the text by
  // which the choice is found again, so two options there may not share one.
  const char* Caption;
  // Gives the number the list is sorted on, which is often not the number printed. Rate keys add
  // or subtract a large constant to keep qualified players ahead of the others, and Figure works
  // out the plain value again.
  KeyFn Key;
  TextFn Figure;               // the value column(s) after the name field
  RuleFn Listed = nullptr;     // every candidate when none
  // Handed on to LeaderExchangeSort as it stands. In the option tables it is true for the computed
  // averages, percentages and per-game keys, and false for plain counts.
  bool Held = false;
  // False for the interception and sack percentages of passers, where the lowest figure leads.
  // Their keys subtract the qualifying constant instead of adding it.
  bool Descending = true;
  // Width of the rank before the gap and the name. Several builders set it to 3 for their whole
  // table in a loop after the options are filled in.
  int RankWidth = 4;
  // Runs while the sort is under way and writes to the pool's entries, so the corrected value is
  // what the key, the listing rule and the line see afterwards.
  PrepareFn BeforeCompare = nullptr;  // applied to both compared entries
  // Runs once for a row, after the sort and before the Listed rule and the figure. It changes what
  // is printed without moving the player's rank.
  PrepareFn BeforeLine = nullptr;
};

// A category's complete description, held as data so that CategoryOption and ListCategoryLeaders
// need almost no code for a single category. It is filled by position like Option, and the
// builders set the less common members by name afterwards.
struct Category {
  const char* Keyword;
  const char* Label3;
  const char* Label4;
  // Orders the top list that appears when the category is opened; the options have keys of their
  // own.
  KeyFn Key;
  bool Held;
  TextFn TopFigures;
  RuleFn TopListed = nullptr;  // a line only when it holds; the length counts every candidate
  // Applied to a row's entry after sorting and just before its figures are built. The change is
  // made in the pool, so later lists drawn from the same entry see it too.
  PrepareFn BeforeTopLine = nullptr;
  int TopRankWidth = 4;
  const char* TopGap = " ";  // between the rank and the name field
  // When set, the chosen text in List3 decides the option instead of its position in the list.
  bool ByCaption = false;    // the list procedure reads the option's caption
  std::vector<Option> Options{};
};

// ---- The six categories of the offence, scoring, fumbles and blocking ------------------------

bool RushQualified(const Ctx& c, Entry& e) { return e.Line.RushAttempts >= 6.25 * c.TeamGames(e); }
// The limit is inclusive: with 16 team games it is 1.875 * 16 = 30 catches, so 30 qualifies and 29
// does not. A player below it stays in the list but loses the 1000 added to the key.
bool CatchQualified(const Ctx& c, Entry& e) { return e.Line.Receptions >= 1.875 * c.TeamGames(e); }
// Over 16 team games at 14 attempts a game the limit is 224, and exactly 224 qualifies. The
// options use this for both directions: added to the key where high is good, subtracted where low
// is good.
bool PassQualified(const Ctx& c, Entry& e) { return e.Line.PassAttempts >= Ctx::PassingMinimum(e) * c.TeamGames(e); }
// True for a player in fewer than half of his team's games: 7 of 16 misses, 8 of 16 does not. The
// yards-a-game keys take 1000 off for it, which drops such players below the regulars without
// removing them.
bool MissesGames(const Ctx& c, Entry& e) { return e.Line.Games < 0.5 * c.TeamGames(e); }
// A player with no games gets 0, which keeps the division out of the sort keys and the printed
// lines.
double PerGame(double figure, const Entry& e) { return e.Line.Games == 0 ? 0.0 : figure / e.Line.Games; }

// Three for a field goal, one for an extra point, two for a two-point conversion or a safety, six
// for a touchdown. Passing touchdowns are not counted. Two field goals, three extra points and one
// rushing touchdown make 6 + 3 + 6 = 15.
long Points(const StatLine& l) {
  return 3L * l.FieldGoalsMade + l.ExtraPointsMade + 2L * l.TwoPointConversionsMade + 2L * l.Safeties +
         6L * (l.RushTouchdowns + l.ReceivingTouchdowns + l.InterceptionTouchdowns + l.KickReturnTouchdowns +
               l.PuntReturnTouchdowns + l.FumbleTouchdowns);
}

// The top list ranks by yards. The average and the two percentages among the options put players
// with 6.25 carries a team game, 100 over 16 games, first by adding 1000 to their key; the plain
// counts have no minimum.
Category Rushing() {
  Category cat{"RUSHING", "Rushing", "Att  Yds  Ave Lg TD",
             [](const Ctx&, Entry& e) -> double { return e.Line.RushYards; }, false,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               // The row takes 5 + 5 + 5 + 3 + 3 = 21 columns as long as each figure fits. The
               // average has no leading blank because its width of 5 already includes one.
               return Cell(l.RushAttempts, "##0", 4) + Cell(l.RushYards, "###0", 4) +
                      Cell(Ratio(l.RushYards, l.RushAttempts), "##0.0", 5, false) + Cell(l.RushLong, "#0", 2) +
                      Cell(l.RushTouchdowns, "#0", 2);
             }};
  // Yards below -500 and a negative long run are replaced by 0 so they do not reach the line. The
  // sort is already done, so the row keeps the rank its old value gave it, and only entries that
  // get a line are changed.
  cat.BeforeTopLine = [](Entry& e) {
    if (e.Line.RushYards < -500) e.Line.RushYards = 0;
    if (e.Line.RushLong < 0) e.Line.RushLong = 0;
  };
  // The order is part of the behaviour: captions go to List3 in this order and the chosen index
  // comes straight back into this table. A row may be moved or inserted only if List3 is refilled
  // from the same table.
  cat.Options = {
      {"Rushing Attempts", [](const Ctx&, Entry& e) -> double { return e.Line.RushAttempts; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.RushAttempts, "##0", 4); }},
      {"Rushing Average",
       [](const Ctx& c, Entry& e) { return Ratio(e.Line.RushYards, e.Line.RushAttempts) + (RushQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(Ratio(e.Line.RushYards, e.Line.RushAttempts), "##0.0", 5, false); },
       nullptr, true},
      {"Rushing Long", [](const Ctx&, Entry& e) -> double { return e.Line.RushLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.RushLong, "#0", 3); },
       [](const Ctx&, Entry& e) { return e.Line.RushLong > 0; }, false, true, 4,
       [](Entry& e) {
         // A long run above 99 yards is treated as no value at all. Once set to 0 during the sort,
         // it falls to the bottom and the rule above, which wants more than 0, leaves the player
         // out of the list.
         if (e.Line.RushLong > 99) e.Line.RushLong = 0;
       }},
      {"Rushing Touchdowns", [](const Ctx&, Entry& e) -> double { return e.Line.RushTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.RushTouchdowns, "#0", 3); },
       [](const Ctx&, Entry& e) { return e.Line.RushTouchdowns != 0; }},
      {"Rushing Gains Of 10+", [](const Ctx&, Entry& e) -> double { return e.Line.Rushes10Plus; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Rushes10Plus, "#0", 3); },
       [](const Ctx&, Entry& e) { return e.Line.Rushes10Plus != 0; }},
      {"Rushing First Downs", [](const Ctx&, Entry& e) -> double { return e.Line.RushFirstDowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.RushFirstDowns, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.RushFirstDowns != 0; }},
      {"Rushing First Down%",
       [](const Ctx& c, Entry& e) {
         // The key is a fraction while the figure is a percentage; the order is the same. With 120
         // carries, 30 first downs and 16 team games the key is 0.25 + 1000 = 1000.25 and the line
         // shows 25.0.
         return Ratio(e.Line.RushFirstDowns, e.Line.RushAttempts) + (RushQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.RushFirstDowns, e.Line.RushAttempts), "##0.0", 5); },
       nullptr, true},
      {"Rushing Touchdown%",
       [](const Ctx& c, Entry& e) {
         // An unqualified player can reach at most 1 here, even with a touchdown on each carry, so
         // he cannot pass a qualified player, whose key is 1000 or more.
         return Ratio(e.Line.RushTouchdowns, e.Line.RushAttempts) + (RushQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.RushTouchdowns, e.Line.RushAttempts), "##0.0", 5); },
       nullptr, true},
      {"Yards/Game",
       [](const Ctx& c, Entry& e) { return PerGame(e.Line.RushYards, e) - (MissesGames(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(std::min(PerGame(e.Line.RushYards, e), 999.0), "##0.0", 5); },
       [](const Ctx&, Entry& e) { return e.Line.RushAttempts > 0; }, true},
  };
  return cat;
}

// The top list ranks by catches, with yards offered as the first option. Rates use CatchQualified
// for their minimum, while yards a game goes by games played.
Category Receiving() {
  Category cat{"RECEIVING", "Receiving", " No  Yds  Ave Lg TD",
             [](const Ctx&, Entry& e) -> double { return e.Line.Receptions; }, false,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               // The last cell uses width 3 without a blank, which fills the same three columns as
               // the blank plus width 2 of the rushing row. The whole row is again 21 columns
               // wide.
               return Cell(l.Receptions, "##0", 4) + Cell(l.ReceivingYards, "###0", 4) +
                      Cell(Ratio(l.ReceivingYards, l.Receptions), "##0.0", 5, false) + Cell(l.ReceivingLong, "#0", 2) +
                      Cell(l.ReceivingTouchdowns, "#0", 3, false);
             }};
  // The same cleaning as for rushing lines: yards below -500 and a negative long catch become 0 in
  // the pool entry, after ranking and before printing. Ordinary small losses of yards stay as they
  // are.
  cat.BeforeTopLine = [](Entry& e) {
    if (e.Line.ReceivingYards < -500) e.Line.ReceivingYards = 0;
    if (e.Line.ReceivingLong < 0) e.Line.ReceivingLong = 0;
  };
  cat.Options = {
      {"Receiving Yards", [](const Ctx&, Entry& e) -> double { return e.Line.ReceivingYards; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ReceivingYards, "###0", 5); }},
      {"Receiving Average",
       [](const Ctx& c, Entry& e) { return Ratio(e.Line.ReceivingYards, e.Line.Receptions) + (CatchQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(Ratio(e.Line.ReceivingYards, e.Line.Receptions), "#0.0", 5, false); },
       nullptr, true},
      {"Receiving Long", [](const Ctx&, Entry& e) -> double { return e.Line.ReceivingLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ReceivingLong, "#0", 4); }},
      {"Receiving Touchdowns", [](const Ctx&, Entry& e) -> double { return e.Line.ReceivingTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ReceivingTouchdowns, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.ReceivingTouchdowns != 0; }},
      {"Receiving Gains Of 25+", [](const Ctx&, Entry& e) -> double { return e.Line.Receptions25Plus; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Receptions25Plus, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.Receptions25Plus != 0; }},
      {"Receiving First Downs", [](const Ctx&, Entry& e) -> double { return e.Line.ReceivingFirstDowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ReceivingFirstDowns, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.ReceivingFirstDowns != 0; }},
      {"Receiving Drops", [](const Ctx&, Entry& e) -> double { return e.Line.Drops; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Drops, "#0", 4); }, [](const Ctx&, Entry& e) { return e.Line.Drops != 0; }},
      {"Receiving Targeted", [](const Ctx&, Entry& e) -> double { return e.Line.Targets; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Targets, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.Targets > 0; }},
      {"Receiving First Down%",
       [](const Ctx& c, Entry& e) {
         // Fraction of catches that made a first down, lifted by 1000 for a qualified receiver. 40
         // first downs on 64 catches over 16 team games give 1000.625, printed as 62.5.
         return Ratio(e.Line.ReceivingFirstDowns, e.Line.Receptions) + (CatchQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.ReceivingFirstDowns, e.Line.Receptions), "##0.0", 5); },
       nullptr, true},
      {"Receiving Touchdown%",
       [](const Ctx& c, Entry& e) {
         return Ratio(e.Line.ReceivingTouchdowns, e.Line.Receptions) + (CatchQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.ReceivingTouchdowns, e.Line.Receptions), "##0.0", 5); },
       nullptr, true},
      {"RAC Yards", [](const Ctx&, Entry& e) -> double { return e.Line.YardsAfterCatch; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.YardsAfterCatch, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.YardsAfterCatch > 0; }},
      {"RAC Yards/Catch",
       [](const Ctx& c, Entry& e) { return Ratio(e.Line.YardsAfterCatch, e.Line.Receptions) + (CatchQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(Ratio(e.Line.YardsAfterCatch, e.Line.Receptions), "#0.0", 5, false); },
       nullptr, true},
      {"Yards/Game",
       [](const Ctx& c, Entry& e) { return PerGame(e.Line.ReceivingYards, e) - (MissesGames(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(PerGame(e.Line.ReceivingYards, e), "##0.0", 6); },
       [](const Ctx&, Entry& e) { return e.Line.Receptions != 0; }, true},
  };
  return cat;
}

// The top list ranks by passer rating, which is worked out from the pool for an entry number and
// not stored in the line. Both the key and the figures therefore have to find the entry's number
// first.
Category Passing() {
  Category cat{"PASSING", "Passing", "  Att Cmp    C% Yards  In    I%  Lg  TD   TD%  Rate",
             [](const Ctx& c, Entry& e) {
               // The entry's number is found from its address: the distance from the start of the
               // vector, plus one because entry numbers begin at 1. This holds only while e refers
               // to the element inside the pool; a copy of the entry would give a meaningless
               // number.
               const int entry = static_cast<int>(&e - c.Pool.Entries.data()) + 1;
               // This comparison is strict. At 14 attempts over 16 team games a passer needs 225
               // to be lifted here, while PassQualified, used by the options, accepts 224.
               const bool qualified = e.Line.PassAttempts > Ctx::PassingMinimum(e) * c.TeamGames(e);
               return LeaderPoolPasserRating(c.Pool, entry) + (qualified ? 1000 : 0);
             },
             true,
             [](const Ctx& c, Entry& e) {
               const StatLine& l = e.Line;
               // Kept as a double so the three percentages below keep their decimals. 13
               // completions in 24 attempts give 1300 / 24, shown as 54.2.
               const double att = l.PassAttempts;
               const int entry = static_cast<int>(&e - c.Pool.Entries.data()) + 1;
               return Cell(att, "##0", 6, false) + Cell(l.Completions, "##0", 4, false) +
                      Cell(100 * l.Completions / att, "##0.0", 6, false) + Cell(l.PassingYards, "###0", 6, false) +
                      Cell(l.InterceptionsThrown, "#0", 4, false) + Cell(100 * l.InterceptionsThrown / att, "##0.0", 6, false) +
                      Cell(l.PassLong, "#0", 4, false) + Cell(l.PassingTouchdowns, "#0", 4, false) +
                      Cell(100 * l.PassingTouchdowns / att, "##0.0", 6, false) +
                      Cell(LeaderPoolPasserRating(c.Pool, entry), "##0.0", 6, false);
             }};
  // Shared by the options that make sense only for someone who has completed a pass. It decides
  // what is printed, not who is sorted, so those left out still use up a rank.
  const auto completions = [](const Ctx&, Entry& e) { return e.Line.Completions > 0; };
  cat.Options = {
      {"Pass Attempts", [](const Ctx&, Entry& e) -> double { return e.Line.PassAttempts; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PassAttempts, "##0", 4); }},
      {"Pass Completions", [](const Ctx&, Entry& e) -> double { return e.Line.Completions; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Completions, "##0", 4); }, completions},
      {"Passing Yards", [](const Ctx&, Entry& e) -> double { return e.Line.PassingYards; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PassingYards, "###0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PassingYards > 0; }},
      {"Passing Int's", [](const Ctx&, Entry& e) -> double { return e.Line.InterceptionsThrown; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.InterceptionsThrown, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.InterceptionsThrown != 0; }},
      {"Passing TD's", [](const Ctx&, Entry& e) -> double { return e.Line.PassingTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PassingTouchdowns, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PassingTouchdowns != 0; }},
      {"Yards/Pass Attempt",
       [](const Ctx& c, Entry& e) { return Ratio(e.Line.PassingYards, e.Line.PassAttempts) + (PassQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) {
         // A passer with zero or negative yards is shown as 0.0. His key keeps the negative
         // average, so he still ranks below one who truly stands at zero if both are on the same
         // side of the minimum.
         return Cell(e.Line.PassingYards < 1 ? 0.0 : Ratio(e.Line.PassingYards, e.Line.PassAttempts), "#0.0", 4);
       },
       completions, true},
      {"Yards/Completion",
       [](const Ctx& c, Entry& e) { return Ratio(e.Line.PassingYards, e.Line.Completions) + (PassQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(Ratio(e.Line.PassingYards, e.Line.Completions), "#0.0", 4); }, completions, true,
       true, 4, nullptr,
       [](Entry& e) {
         // Done after the sort, so the player keeps the place his negative average earned and the
         // line shows 0.0. The entry stays at 0 yards for the lists drawn after this one.
         if (e.Line.PassingYards < 0) e.Line.PassingYards = 0;
       }},
      {"Passing Comp%",
       [](const Ctx& c, Entry& e) { return Ratio(e.Line.Completions, e.Line.PassAttempts) + (PassQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.Completions, e.Line.PassAttempts), "##0.0", 5); },
       completions, true},
      {"Passing Int%",
       [](const Ctx& c, Entry& e) {
         // This list runs upwards, so qualified passers need the smaller keys. Five interceptions
         // in 250 qualifying attempts give 0.02 - 1000 = -999.98, which comes before an
         // unqualified passer's 0.0. Adding 1000 here would put the qualified passers last.
         return Ratio(e.Line.InterceptionsThrown, e.Line.PassAttempts) - (PassQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.InterceptionsThrown, e.Line.PassAttempts), "##0.0", 5); },
       nullptr, true, false},
      {"Passing TD%",
       [](const Ctx& c, Entry& e) {
         return Ratio(e.Line.PassingTouchdowns, e.Line.PassAttempts) + (PassQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(100.0 * e.Line.PassingTouchdowns, e.Line.PassAttempts), "##0.0", 5); },
       nullptr, true},
      {"Times Sacked", [](const Ctx&, Entry& e) -> double { return e.Line.TimesSacked; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.TimesSacked, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.TimesSacked != 0; }},
      {"Sack%",
       [](const Ctx& c, Entry& e) {
         // Sacks are measured against attempts plus sacks, because a sacked play is not in the
         // attempts. 30 sacks and 470 attempts give 30 / 500 = 0.06, and for a qualified passer
         // the key is -999.94; the list runs upwards like the interception percentage.
         return Ratio(e.Line.TimesSacked, static_cast<double>(e.Line.TimesSacked) + e.Line.PassAttempts) -
                (PassQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) {
         // Uses the same denominator as the key, so the printed percentage agrees with the order.
         // The example of 30 and 470 prints 6.0.
         return Cell(Ratio(100.0 * e.Line.TimesSacked, static_cast<double>(e.Line.TimesSacked) + e.Line.PassAttempts),
                     "##0.0", 5);
       },
       [](const Ctx&, Entry& e) { return e.Line.TimesSacked != 0; }, true, false},
      {"Yards/Game",
       [](const Ctx& c, Entry& e) { return PerGame(e.Line.PassingYards, e) - (MissesGames(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(std::min(PerGame(e.Line.PassingYards, e), 999.0), "##0.0", 5); }, completions,
       true},
      {"Passes Gains 25+", [](const Ctx&, Entry& e) -> double { return e.Line.Passes25Plus; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Passes25Plus, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.Passes25Plus != 0; }},
      {"Bad Passes", [](const Ctx&, Entry& e) -> double { return e.Line.BadPasses; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.BadPasses, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.BadPasses != 0; }},
  };
  // Set in a loop because the width is a late member of the table row; giving it in each row would
  // mean spelling out the members before it as well.
  for (Option& o : cat.Options) o.RankWidth = 3;
  return cat;
}

Category Scoring() {
  Category cat{"SCORING", "Scoring", " FG  XP 2Pt Run  Rec Int KR PR Fmb  Sf  Tot",
             [](const Ctx&, Entry& e) -> double { return Points(e.Line); }, false,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               // The total in the last column comes from the same Points function as the sort key,
               // so the figure shown and the rank cannot drift apart. None of the cells has a
               // leading blank; the widths contain the spacing.
               return Cell(l.FieldGoalsMade, "##0", 4, false) + Cell(l.ExtraPointsMade, "##0", 4, false) +
                      Cell(l.TwoPointConversionsMade, "##0", 4, false) + Cell(l.RushTouchdowns, "##0", 4, false) +
                      Cell(l.ReceivingTouchdowns, "##0", 5, false) + Cell(l.InterceptionTouchdowns, "##0", 4, false) +
                      Cell(l.KickReturnTouchdowns, "##0", 3, false) + Cell(l.PuntReturnTouchdowns, "##0", 3, false) +
                      Cell(l.FumbleTouchdowns, "##0", 4, false) + Cell(l.Safeties, "##0", 4, false) +
                      Cell(Points(l), "##0", 5, false);
             }};
  cat.Options = {
      {"Kicking Points", [](const Ctx&, Entry& e) -> double { return e.Line.FieldGoalsMade; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FieldGoalsMade, "##0", 4); }},
      {"Total TDs", [](const Ctx&, Entry& e) -> double { return e.Line.ExtraPointsMade; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ExtraPointsMade, "##0", 4); }},
      {"Two Pointers", [](const Ctx&, Entry& e) -> double { return e.Line.TwoPointConversionsMade; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.TwoPointConversionsMade, "##0", 4); }},
  };
  return cat;
}

Category Fumbles() {
  Category cat{"FUMBLES", "Fumbles", " ", [](const Ctx&, Entry& e) -> double { return e.Line.Fumbles; }, false,
             [](const Ctx&, Entry& e) { return Cell(e.Line.Fumbles, "#0", 3); },
             [](const Ctx&, Entry& e) { return e.Line.Fumbles > 0; }};
  // Used by both options, so the touchdown list also shows a player who recovered a fumble without
  // scoring on it, with a figure of 0.
  const auto recovered = [](const Ctx&, Entry& e) { return e.Line.FumblesRecovered != 0; };
  cat.Options = {
      {"Fumble Recoveries", [](const Ctx&, Entry& e) -> double { return e.Line.FumblesRecovered; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FumblesRecovered, "#0", 4); }, recovered},
      {"Recovery Touchdowns", [](const Ctx&, Entry& e) -> double { return e.Line.FumbleTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FumbleTouchdowns, "#0", 4); }, recovered},
  };
  for (Option& o : cat.Options) o.RankWidth = 3;
  return cat;
}

Category Blocking() {
  // The figures come from the entry's Splits and not from its stat line. CutCell keeps the column
  // at exactly eight characters, dropping leading ones if it must, where Cell would let the row
  // grow.
  Category cat{"BLOCKING", "Blocking", " Big Holes", [](const Ctx&, Entry& e) -> double { return e.Splits.BigHoles; }, false,
             [](const Ctx&, Entry& e) { return CutCell(e.Splits.BigHoles, "#0", 8) + Space(4); }};
  // ListCategoryLeaders then compares the chosen text with the captions below. They must stay
  // identical to what is placed in List3, or the choice finds no option and the list stays empty.
  cat.ByCaption = true;
  cat.Options = {
      {"Sacks Allowed", [](const Ctx&, Entry& e) -> double { return e.Splits.SacksAllowed; },
       [](const Ctx&, Entry& e) { return " " + CutCell(e.Splits.SacksAllowed, "##0", 4); }},
      {"Bad Runs", [](const Ctx&, Entry& e) -> double { return e.Splits.BadRuns; },
       [](const Ctx&, Entry& e) { return " " + CutCell(e.Splits.BadRuns, "##0", 4); }},
  };
  return cat;
}

// ---- Defence, returns, kicking and penalties --------------------------------------------------

double InterceptionAverage(const Entry& e) { return Ratio(e.Line.InterceptionYards, e.Line.Interceptions); }
double KickReturnAverage(const Entry& e) { return Ratio(e.Line.KickReturnYardage, e.Line.KickReturns); }
double PuntReturnAverage(const Entry& e) { return Ratio(e.Line.PuntReturnYards, e.Line.PuntReturns); }
// Yards for each punt with nothing taken off; NetPunting below is the one that subtracts returns
// and touchbacks.
double GrossPunting(const Entry& e) { return Ratio(e.Line.PuntYardage, e.Line.Punts); }
// Takes return yards and 20 yards for each touchback off the total, divides by the punts and
// rounds to one decimal. 60 punts, 2600 yards, 310 returned and 6 touchbacks give 2170 / 60 =
// 36.17, then Int(362.17) / 10 = 36.2.
double NetPunting(const Entry& e) {
  const StatLine& l = e.Line;
  // Needed because the division below is written out and does not go through Ratio.
  if (l.Punts == 0) return 0;
  return Int((static_cast<double>(l.PuntYardage) - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / l.Punts * 10 + 0.5) / 10;
}
// Counts field goals and extra points only, unlike Points, which takes in touchdowns and safeties.
// 25 field goals and 30 extra points make 105.
long KickingPoints(const StatLine& l) { return 3L * l.FieldGoalsMade + l.ExtraPointsMade; }

// The average among these options has no minimum number of interceptions, so one long return on a
// single interception can lead it. The ranking here is by interceptions made.
Category Interceptions() {
  Category cat{"INTERCEPTIONS", "Interceptions", " No  Yds   Ave  Lg TD",
             [](const Ctx&, Entry& e) -> double { return e.Line.Interceptions; }, false,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               return Cell(l.Interceptions, "#0", 3) + Cell(l.InterceptionYards, "###0", 5, false) +
                      Cell(InterceptionAverage(e), "##0.0", 6, false) + Cell(l.InterceptionLong, "##0", 4, false) +
                      Cell(l.InterceptionTouchdowns, "#0", 3, false);
             }};
  cat.Options = {
      {"Interception Yardage", [](const Ctx&, Entry& e) -> double { return e.Line.InterceptionYards; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.InterceptionYards, "##0", 4); }},
      {"Interception Average", [](const Ctx&, Entry& e) { return InterceptionAverage(e); },
       [](const Ctx&, Entry& e) { return Cell(InterceptionAverage(e), "##0.0", 6, false); }, nullptr, true},
      {"Long Interception Ret", [](const Ctx&, Entry& e) -> double { return e.Line.InterceptionLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.InterceptionLong, "##0", 4); }},
      {"Interception Touchdowns", [](const Ctx&, Entry& e) -> double { return e.Line.InterceptionTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.InterceptionTouchdowns, "0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.InterceptionTouchdowns > 0; }},
      {"Deflections", [](const Ctx&, Entry& e) -> double { return e.Line.PassesDefensed; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PassesDefensed, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PassesDefensed > 0; }},
  };
  return cat;
}

// Rows without a sack are dropped from the top list. As the list runs from the highest down, they
// come after the players with sacks, so the printed ranks have no gaps.
Category Sacks() {
  Category cat{"SACKS", "Sacks", " ", [](const Ctx&, Entry& e) -> double { return e.Line.Sacks; }, false,
             [](const Ctx&, Entry& e) { return Cell(e.Line.Sacks, "##0", 3); },
             [](const Ctx&, Entry& e) { return e.Line.Sacks != 0; }};
  cat.Options = {
      {"Sack Yards", [](const Ctx&, Entry& e) -> double { return e.Line.SackYards; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.SackYards, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.SackYards > 0; }},
      {"Hurries", [](const Ctx&, Entry& e) -> double { return e.Line.Hurries; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Hurries, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.Hurries > 0; }},
  };
  return cat;
}

Category Tackles() {
  Category cat{"TACKLES", "Tackles", "  ", [](const Ctx&, Entry& e) -> double { return e.Line.Tackles; }, false,
             [](const Ctx&, Entry& e) { return Cell(e.Line.Tackles, "##0", 4); },
             [](const Ctx&, Entry& e) { return e.Line.Tackles > 0; }};
  // Tackles a game adds 1000 for players who did not miss half the games, where the yards-a-game
  // options subtract 1000 from those who did. The order is the same either way.
  cat.Options = {
      {"Stuffs", [](const Ctx&, Entry& e) -> double { return e.Line.Stuffs; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Stuffs, "#0", 4); }, [](const Ctx&, Entry& e) { return e.Line.Stuffs > 0; }},
      {"Stuff Yards", [](const Ctx&, Entry& e) -> double { return e.Line.StuffYards; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.StuffYards, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.StuffYards > 0; }, false, true, 4,
       [](Entry& e) {
         // More than 500 yards is taken as no value. The change is made in the pool during the
         // sort, and the rule that wants more than 0 then keeps the player off the list.
         if (e.Line.StuffYards > 500) e.Line.StuffYards = 0;
       }},
      {"Tackle/Game",
       [](const Ctx& c, Entry& e) { return PerGame(e.Line.Tackles, e) + (MissesGames(c, e) ? 0 : 1000); },
       [](const Ctx&, Entry& e) { return Cell(PerGame(e.Line.Tackles, e), "#0.0", 4); },
       [](const Ctx&, Entry& e) { return PerGame(e.Line.Tackles, e) > 0; }, true},
      {"Forced Fumbles", [](const Ctx&, Entry& e) -> double { return e.Line.ForcedFumbles; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ForcedFumbles, "0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.ForcedFumbles > 0; }},
      {"Safeties", [](const Ctx&, Entry& e) -> double { return e.Line.Safeties; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Safeties, "0", 4); }, [](const Ctx&, Entry& e) { return e.Line.Safeties > 0; }},
      {"Blocked Kicks", [](const Ctx&, Entry& e) -> double { return e.Splits.KicksBlocked; },
       [](const Ctx&, Entry& e) { return " " + CutCell(e.Splits.KicksBlocked, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Splits.KicksBlocked > 0; }},
  };
  return cat;
}

// The average gets 110 added from 1.25 returns a team game, 20 over 16 games. A regular averaging
// 22.0 sorts at 132.0, ahead of a player with a single return of 95 yards. The lead holds as long
// as an unqualified average is not more than 110 above a qualified one.
Category KickReturns() {
  Category cat{"KICKRETURNS", "Kick Returns", " No  Yds  Ave  Lg TD",
             [](const Ctx& c, Entry& e) { return KickReturnAverage(e) + (e.Line.KickReturns >= 1.25 * c.TeamGames(e) ? 110 : 0); },
             true,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               return Cell(l.KickReturns, "##0", 4) + Cell(l.KickReturnYardage, "###0", 4) +
                      Cell(KickReturnAverage(e), "##0.0", 5, false) + Cell(l.KickReturnLong, "##0", 3) +
                      Cell(l.KickReturnTouchdowns, "#0", 3, false);
             }};
  cat.Options = {
      {"Kick Returns", [](const Ctx&, Entry& e) -> double { return e.Line.KickReturns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.KickReturns, "##0", 4); }},
      {"Kick Return Yards", [](const Ctx&, Entry& e) -> double { return e.Line.KickReturnYardage; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.KickReturnYardage, "###0", 5); }},
      {"Kick Return Long", [](const Ctx&, Entry& e) -> double { return e.Line.KickReturnLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.KickReturnLong, "##0", 5); }},
      {"Kick Return Touchdowns", [](const Ctx&, Entry& e) -> double { return e.Line.KickReturnTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.KickReturnTouchdowns, "#0", 5); },
       [](const Ctx&, Entry& e) { return e.Line.KickReturnTouchdowns > 0; }},
  };
  for (Option& o : cat.Options) o.RankWidth = 3;
  return cat;
}

// Qualifying takes 1.25 returns a team game as for kick returns, but here the key is raised by
// 1000. Fair catches have a column and an option of their own and do not count towards the returns
// needed.
Category PuntReturns() {
  Category cat{"PUNTRETURNS", "Punt Returns", "No Fc  Yds  Ave Lg TD",
             [](const Ctx& c, Entry& e) { return PuntReturnAverage(e) + (e.Line.PuntReturns >= 1.25 * c.TeamGames(e) ? 1000 : 0); },
             true,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               return Cell(l.PuntReturns, "##0", 4, false) + Cell(l.FairCatches, "#0", 3, false) +
                      Cell(l.PuntReturnYards, "###0", 5, false) + Cell(PuntReturnAverage(e), "##0.0", 5, false) +
                      Cell(l.PuntReturnLong, "##0", 3, false) + Cell(l.PuntReturnTouchdowns, "#0", 3, false);
             }};
  cat.Options = {
      {"Punt Returns", [](const Ctx&, Entry& e) -> double { return e.Line.PuntReturns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntReturns, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntReturns > 0; }},
      {"Fair Catches", [](const Ctx&, Entry& e) -> double { return e.Line.FairCatches; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FairCatches, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.FairCatches > 0; }},
      {"Punt Return Yards", [](const Ctx&, Entry& e) -> double { return e.Line.PuntReturnYards; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntReturnYards, "###0", 4); }},
      {"Punt Return Long", [](const Ctx&, Entry& e) -> double { return e.Line.PuntReturnLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntReturnLong, "##0", 4); }},
      {"Punt Return Touchdowns", [](const Ctx&, Entry& e) -> double { return e.Line.PuntReturnTouchdowns; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntReturnTouchdowns, "0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntReturnTouchdowns > 0; }},
  };
  for (Option& o : cat.Options) o.RankWidth = 3;
  return cat;
}

// Element 2 of the rating array is used as the summed distance of the attempts, and the attempts
// come from the stat line. A kicker with none gets 0 through Ratio.
double AttemptDistance(const Entry& e) { return Ratio(e.Ratings.FieldGoalAttemptDistance[2], e.Line.FieldGoalsAttempted); }
double MadeDistance(const Entry& e) { return Ratio(e.Ratings.FieldGoalMadeDistance[2], e.Line.FieldGoalsMade); }
// One attempt for each team game, so 16 over 16 games. It serves both the percentage and the
// average attempt distance; the average made distance asks for that many field goals made.
bool FieldGoalsQualified(const Ctx& c, Entry& e) { return e.Line.FieldGoalsAttempted >= c.TeamGames(e); }

// The top list ranks by kicking points and applies no minimum; the minimums belong to the
// percentage and distance options.
Category Kicking() {
  Category cat{"KICKING", "Kicking", " FGA FGM   FG% 40 50 Lg Pts",
             [](const Ctx&, Entry& e) -> double { return KickingPoints(e.Line); }, true,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               const long points = KickingPoints(l);
               // A kicker without points gets blanks in the last column instead of a 0. Nothing
               // follows that column, so its width does not disturb the rest of the row.
               return Cell(l.FieldGoalsAttempted, "#0", 4) + Cell(l.FieldGoalsMade, "#0", 3) +
                      Cell(Ratio(l.FieldGoalsMade * 100.0, l.FieldGoalsAttempted), "##0.0", 6, false) +
                      Cell(l.FieldGoalsMade40Plus, "#0", 3, false) + Cell(l.FieldGoalsMade50Plus, "#0", 3, false) +
                      Cell(l.FieldGoalLong, "#0", 3, false) + (points == 0 ? Space(3) : Cell(points, "##0", 4, false));
             }};
  const auto attempted = [](const Ctx&, Entry& e) { return e.Line.FieldGoalsAttempted > 0; };
  // Judges attempts and not kicks made, so a kicker who missed every extra point still appears
  // under Extra Points Made and Extra Point%.
  const auto extraAttempted = [](const Ctx&, Entry& e) { return e.Line.ExtraPointsAttempted > 0; };
  cat.Options = {
      {"Field Goal Attempts", [](const Ctx&, Entry& e) -> double { return e.Line.FieldGoalsAttempted; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FieldGoalsAttempted, "#0", 4); }, attempted},
      {"Field Goals Made", [](const Ctx&, Entry& e) -> double { return e.Line.FieldGoalsMade; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FieldGoalsMade, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.FieldGoalsMade > 0; }},
      {"Field Goal",
       [](const Ctx& c, Entry& e) {
         // 28 made of 32 over 16 team games give 0.875 + 1000, and the line prints 87.5. A kicker
         // who is two for two but below the minimum has a key of 1 and follows the qualified ones.
         return Ratio(e.Line.FieldGoalsMade, e.Line.FieldGoalsAttempted) + (FieldGoalsQualified(c, e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(e.Line.FieldGoalsMade * 100.0, e.Line.FieldGoalsAttempted), "##0.0", 5); },
       attempted, true},
      {"Field Goals 40+", [](const Ctx&, Entry& e) -> double { return e.Line.FieldGoalsMade40Plus; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FieldGoalsMade40Plus, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.FieldGoalsMade40Plus > 0; }},
      {"Field Goals 50+", [](const Ctx&, Entry& e) -> double { return e.Line.FieldGoalsMade50Plus; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FieldGoalsMade50Plus, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.FieldGoalsMade50Plus > 0; }},
      {"Long Field Goals", [](const Ctx&, Entry& e) -> double { return e.Line.FieldGoalLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.FieldGoalLong, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.FieldGoalLong > 0; }},
      {"Extra Point Attempts", [](const Ctx&, Entry& e) -> double { return e.Line.ExtraPointsAttempted; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ExtraPointsAttempted, "##0", 4); }, extraAttempted},
      {"Extra Points Made", [](const Ctx&, Entry& e) -> double { return e.Line.ExtraPointsMade; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.ExtraPointsMade, "##0", 4); }, extraAttempted},
      {"Extra Point%",
       [](const Ctx& c, Entry& e) {
         // The minimum is one extra point attempt a team game, tested directly here since
         // FieldGoalsQualified looks at field goals.
         return Ratio(e.Line.ExtraPointsMade, e.Line.ExtraPointsAttempted) +
                (e.Line.ExtraPointsAttempted >= c.TeamGames(e) ? 1000 : 0);
       },
       [](const Ctx&, Entry& e) { return Cell(Ratio(e.Line.ExtraPointsMade * 100.0, e.Line.ExtraPointsAttempted), "##0.0", 5); },
       extraAttempted, true},
      {"Touchbacks", [](const Ctx&, Entry& e) -> double { return e.Ratings.KickoffTouchbacks[2]; },
       [](const Ctx&, Entry& e) { return Cell(e.Ratings.KickoffTouchbacks[2], "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Ratings.KickoffTouchbacks[2] > 0; }},
      {"Field Goal Att Ave",
       [](const Ctx& c, Entry& e) { return AttemptDistance(e) + (FieldGoalsQualified(c, e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(AttemptDistance(e), "##0.0", 5); }, attempted, true},
      {"Field Goal Made Ave",
       [](const Ctx& c, Entry& e) { return MadeDistance(e) + (e.Line.FieldGoalsMade >= c.TeamGames(e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(MadeDistance(e), "##0.0", 5); },
       [](const Ctx&, Entry& e) { return e.Line.FieldGoalsMade > 0; }, true},
  };
  for (Option& o : cat.Options) o.RankWidth = 3;
  return cat;
}

// Ranked by gross average, with 100 added from two punts a team game, 32 over 16 games. A regular
// at 43.5 sorts at 143.5, so someone with one 70-yard punt stays below him.
Category Punting() {
  Category cat{"PUNTING", "Punting", " No Yards Tb 20 Lg Bk  Ave",
             [](const Ctx& c, Entry& e) { return GrossPunting(e) + (e.Line.Punts >= 2 * c.TeamGames(e) ? 100 : 0); }, true,
             [](const Ctx&, Entry& e) {
               const StatLine& l = e.Line;
               return Cell(l.Punts, "##0", 4, false) + Cell(l.PuntYardage, "###0", 6, false) +
                      Cell(l.PuntTouchbacks, "0", 3, false) + Cell(l.PuntsInside20, "0", 3, false) +
                      Cell(l.PuntLong, "0", 3, false) + Cell(l.PuntsBlocked, "0", 3, false) +
                      Cell(GrossPunting(e), "#0.0", 5, false);
             }};
  // A rank of width 3 and a gap of two blanks take five columns, the same as the default width 4
  // and one blank. The names therefore start where they do in the other categories; change the two
  // together.
  cat.TopRankWidth = 3;
  cat.TopGap = "  ";
  // Net Average needs the same two punts a team game but raises the key by 1000. A negative net
  // average is printed as 0.0 while its key stays negative.
  cat.Options = {
      {"Punts", [](const Ctx&, Entry& e) -> double { return e.Line.Punts; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.Punts, "##0", 4); }, [](const Ctx&, Entry& e) { return e.Line.Punts > 0; }},
      {"Punt Yardage", [](const Ctx&, Entry& e) -> double { return e.Line.PuntYardage; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntYardage, "###0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntYardage > 0; }},
      {"Punts Inside 20", [](const Ctx&, Entry& e) -> double { return e.Line.PuntsInside20; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntsInside20, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntsInside20 > 0; }},
      {"Touchbacks", [](const Ctx&, Entry& e) -> double { return e.Line.PuntTouchbacks; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntTouchbacks, "#0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntTouchbacks > 0; }},
      {"Long Punt", [](const Ctx&, Entry& e) -> double { return e.Line.PuntLong; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntLong, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntLong > 0; }},
      {"Punts Blocked", [](const Ctx&, Entry& e) -> double { return e.Line.PuntsBlocked; },
       [](const Ctx&, Entry& e) { return Cell(e.Line.PuntsBlocked, "##0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.PuntsBlocked > 0; }},
      {"Net Average",
       [](const Ctx& c, Entry& e) { return NetPunting(e) + (e.Line.Punts >= 2 * c.TeamGames(e) ? 1000 : 0); },
       [](const Ctx&, Entry& e) { return Cell(std::max(NetPunting(e), 0.0), "##0.0", 4); },
       [](const Ctx&, Entry& e) { return e.Line.Punts > 0; }, true},
  };
  return cat;
}

// The penalty options: a position's players by their penalties, then every other candidate;
// or the penalty yardage.
struct PenaltyPosition {
  const char* Caption;
  // Chooses which of the player's two position fields is compared with the codes.
  bool Offensive;
  // Codes are matched whole, not by their parts. A combined or general code is therefore repeated
  // under each position it should count for: C-G stands under both Center and Guard, DL under both
  // Defensive Tackle and Defensive End.
  std::vector<const char*> Codes;
};
// Built at the first call and kept for the life of the program, so the references and iterators
// taken from it stay good. Its order is the order of the captions offered to the user.
const std::vector<PenaltyPosition>& PenaltyPositions() {
  static const std::vector<PenaltyPosition> positions = {
      {"Center", true, {"C", "C-G", "C-T", "C-G-T", "OL"}},
      {"Tackle", true, {"T", "G-T", "C-T", "C-G-T", "OL"}},
      {"Guard", true, {"G", "C-G", "G-T", "C-G-T", "OL"}},
      {"Running Back", true, {"RB", "QB-RB", "RB-WR"}},
      {"Wide Receiver", true, {"WR", "QB-WR", "TE-WR"}},
      {"Tight End", true, {"TE", "TE-WR"}},
      {"Quarterback", true, {"QB", "QB-RB"}},
      {"Defensive Tackle", false, {"DT", "DL"}},
      {"Defensive End", false, {"DE", "DL", "DE-LB"}},
      {"Inside Linebacker", false, {"ILB", "LB"}},
      {"Outside Linebacker", false, {"OLB", "LB", "DE-LB", "LB-S"}},
      {"Cornerback", false, {"CB", "DB"}},
      {"Safety", false, {"S", "DB"}},
  };
  return positions;
}

Category Penalty() {
  Category cat{"PENALTY", "PENALTY", "No   Yds", [](const Ctx&, Entry& e) -> double { return e.Splits.Penalties; }, false,
             [](const Ctx&, Entry& e) { return CutCell(e.Splits.Penalties, "#0", 4) + CutCell(e.Splits.PenaltyYardage, "##0", 6); }};
  cat.ByCaption = true;
  // These options carry a caption and nothing else; their Key and Figure are null.
  // ListCategoryLeaders must hand the category to ListPenalties before it would call either of
  // them.
  for (const PenaltyPosition& p : PenaltyPositions()) cat.Options.push_back({p.Caption, nullptr, nullptr});
  // ListPenalties compares with this exact text, so the two literals must be changed together.
  cat.Options.push_back({"Penalty Yardage", nullptr, nullptr});
  return cat;
}

// The tables are built once, on first use, and later calls return a reference to the same data.
// The enum value is the index, so the builders must stand in the order of LeaderCategory; swapping
// two would show one category's figures under the other.
const Category& Spec(LeaderCategory category) {
  static const std::array<Category, kLeaderCategories> specs = {Rushing(),     Receiving(), Passing(),     Interceptions(),
                                                                Sacks(),       Tackles(),   KickReturns(), PuntReturns(),
                                                                Kicking(),     Punting(),   Fumbles(),     Scoring(),
                                                                Penalty(),     Blocking()};
  return specs[static_cast<std::size_t>(category)];
}

// Rank, gap and name, the start of each list line. The name goes in as it is, so the figures after
// it line up only if Name already has a fixed width.
std::string LineHead(long rank, int rankWidth, const std::string& gap, const Entry& e) {
  return PadLeft(Format(rank, "###"), rankWidth) + gap + e.Name;
}

// The penalty list: by the caption chosen, a position's players first, or the yardage.
void ListPenalties(LeadersPool& pool, const std::string& caption, LeaderListing& out) {
  // This is the pool's own list and not a copy, so sorting leaves it in the new order for whoever
  // reads it next.
  std::vector<int>& list = pool.List(LeaderCategory::Penalty);
  const auto& positions = PenaltyPositions();
  const auto found = std::find_if(positions.begin(), positions.end(),
                                  [&caption](const PenaltyPosition& p) { return caption == p.Caption; });
  const bool yardage = caption == "Penalty Yardage";
  if (yardage) {
    LeaderExchangeSort(list, [&pool](int n) -> double { return pool.Entry(n).Splits.PenaltyYardage; }, true, false);
  } else {
    // One place more than there are entries, because the flags are indexed by entry number and
    // those start at 1. Indexing by entry and not by list position keeps the flags valid while the
    // sort moves the list around.
    std::vector<int> flag(pool.Entries.size() + 1, 0);
    if (found != positions.end())
      for (int n : list) {
        const PlayerRecord& p = pool.Entry(n).Player;
        // The text is trimmed because the codes are compared for exact equality, and blanks around
        // the stored position would defeat the match.
        const std::string code = Trim(found->Offensive ? p.OffPosition.Get() : p.DefPosition.Get());
        for (const char* match : found->Codes)
          if (code == match) flag[static_cast<std::size_t>(n)] = 1;
      }
    // The flag multiplies the penalties, so players outside the position sort as 0. Under Center,
    // a center with 6 penalties has key 6 and a receiver with 9 has key 0. With an empty or
    // unknown caption no flag is set and all keys are equal.
    LeaderExchangeSort(
        list, [&pool, &flag](int n) -> double { return flag[static_cast<std::size_t>(n)] * static_cast<double>(pool.Entry(n).Splits.Penalties); },
        true, false);
  }
  for (std::size_t r = 0; r < list.size(); ++r) {
    const Entry& e = pool.Entry(list[r]);
    // Reads the real count again and not the sort key, so players outside the chosen position
    // still show their own penalties further down.
    const double figure = yardage ? static_cast<double>(e.Splits.PenaltyYardage) : static_cast<double>(e.Splits.Penalties);
    out.List2.push_back(LineHead(static_cast<long>(r) + 1, 4, " ", e) + " " + CutCell(figure, "##0", 4));
  }
}

}  // namespace

// Opens a category: ranks the pool's list by the default key, writes the top lines to List1 and
// the option captions to List3. It has to run before ListCategoryLeaders, which takes the user's
// choice from that List3.
void CategoryOption(LeadersPool& pool, LeaderCategory category, int topLength, LeaderListing& out) {
  const Category& spec = Spec(category);
  const Ctx ctx{pool};
  out.CategoryKey = spec.Keyword;
  out.Label3 = spec.Label3;
  out.Label4 = spec.Label4;
  if (spec.ByCaption) out.List1.clear();
  std::vector<int>& list = pool.List(category);
  LeaderExchangeSort(list, [&](int n) { return spec.Key(ctx, pool.Entry(n)); }, true, spec.Held);
  out.List1.clear();
  long n = static_cast<long>(list.size());
  // Below 20 the setting means groups of five lines: 0 gives 5 lines, 4 gives 25 and 19 gives 100,
  // never more than there are candidates. From 20 up the whole list is shown.
  if (topLength < 20 && 5L * (topLength + 1) < n) n = 5L * (topLength + 1);
  for (long r = 0; r < n; ++r) {
    Entry& e = pool.Entry(list[static_cast<std::size_t>(r)]);
    // A skipped entry still counts towards n and keeps its rank number, so the top list may come
    // out shorter than the length worked out above.
    if (spec.TopListed != nullptr && !spec.TopListed(ctx, e)) continue;
    // Must come before the figures are built, as they read the values it corrects.
    if (spec.BeforeTopLine != nullptr) spec.BeforeTopLine(e);
    out.List1.push_back(LineHead(r + 1, spec.TopRankWidth, spec.TopGap, e) + spec.TopFigures(ctx, e));
  }
  out.List3.clear();
  for (const Option& o : spec.Options) out.List3.push_back(o.Caption);
}

// Fills List2 for the option picked in List3. Without a valid choice it leaves List2 empty, except
// for penalties, which list all candidates even then. The sort changes the pool's own list, so the
// default order is gone until CategoryOption runs again.
void ListCategoryLeaders(LeadersPool& pool, LeaderCategory category, LeaderListing& out) {
  const Category& spec = Spec(category);
  const Ctx ctx{pool};
  out.List2.clear();
  const int index = out.List3Index;
  // The index comes from outside this code and may be negative or past the end when nothing is
  // selected, so it is checked before List3 is read.
  const bool chosen = index >= 0 && index < static_cast<int>(out.List3.size());
  // Handled first because the penalty options have no key or figure functions for the general path
  // below to call.
  if (category == LeaderCategory::Penalty) {
    ListPenalties(pool, chosen ? out.List3[static_cast<std::size_t>(index)] : std::string(), out);
    return;
  }
  // The option: by its index, or (blocking) by its caption.
  const Option* option = nullptr;
  if (spec.ByCaption) {
    if (chosen)
      for (const Option& o : spec.Options)
        if (out.List3[static_cast<std::size_t>(index)] == o.Caption) option = &o;
  } else if (chosen && index < static_cast<int>(spec.Options.size())) {
    // The index has also been checked against the table itself, since List3 is a separate list and
    // need not be of the same length.
    option = &spec.Options[static_cast<std::size_t>(index)];
  }
  if (option == nullptr) return;
  std::vector<int>& list = pool.List(category);
  // When the option has no correction, an empty function is passed to the sort. Otherwise both
  // entries are corrected before they are compared, so keys are worked out from the corrected
  // values.
  LeaderExchangeSort(
      list, [&](int n) { return option->Key(ctx, pool.Entry(n)); }, option->Descending, option->Held,
      option->BeforeCompare == nullptr ? std::function<void(int, int)>()
                                       : [&pool, option](int a, int b) {
                                           option->BeforeCompare(pool.Entry(a));
                                           option->BeforeCompare(pool.Entry(b));
                                         });
  // The fumble recoveries' list works on its first 999 candidates from here on.
  if (category == LeaderCategory::Fumbles && index == 0 && list.size() >= 1000) list.resize(999);
  for (std::size_t r = 0; r < list.size(); ++r) {
    Entry& e = pool.Entry(list[r]);
    // Comes before the Listed test as well as the figure, so the rule judges the corrected value.
    if (option->BeforeLine != nullptr) option->BeforeLine(e);
    if (option->Listed != nullptr && !option->Listed(ctx, e)) continue;
    // The rank is the place in the sorted list, not a count of lines printed. If the entry in
    // second place is left out by its rule, the next line carries rank 3.
    out.List2.push_back(LineHead(static_cast<long>(r) + 1, option->RankWidth, " ", e) + option->Figure(ctx, e));
  }
}

}  // namespace tf
