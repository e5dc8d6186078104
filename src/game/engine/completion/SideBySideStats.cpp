// The box score's player section with both teams side by side: the visitor's players on the
// left half of each line, the home team's on the right half, category by category, each
// category's players ordered by its leading figure. Always this game's line.

#include <algorithm>
#include <string>
#include <vector>

#include "data/PasserRating.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/StatSheetColumns.h"

namespace tf {
namespace {

using statsheet::Cut;
using statsheet::CutDecimal;
using statsheet::Ratio;

// Prints the player section of the box score from a table of categories, each with its own test
// for who is listed, sort key and value columns. For a category, CategoryList picks and orders
// each side's players, and PrintCategory then walks the rows, having PrintHalf write the visitor's
// half and the home half before ending the line. The two lists are independent, so players on one
// line share a rank and nothing else. Data goes straight from the sides to w.completion.BoxReport,
// with the current player passed through w.scratch for the passer rating.
constexpr int kGameLine = 3;
constexpr long kHomeColumn = 45;       // where the home half of a line starts
constexpr long kTotalsColumn = 12;     // the unlabelled total row of the visitor
constexpr std::size_t kNameWidth = 11;

std::string Pair(long made, long tried, long width) {
  // 2 made of 3 tried at width 5 gives "2-3" with two spaces before it.
  return RightAlign(std::to_string(made) + "-" + std::to_string(tried), width);
}

std::string PassingValues(World& w, const StatLine& l) {
  double rating = 0;
  if (l.PassAttempts != 0) {
    // PasserRating is not handed the stat line: PrintHalf must have set the side and player in
    // w.scratch first, and the result comes back in CalcValue. A passer listed for sacks alone has
    // no attempts and keeps a rating of 0.
    PasserRating(w);
    rating = w.scratch.CalcValue;
  }
  return Cut(l.PassAttempts, 3) + Cut(l.Completions, 4) + Cut(l.PassingYards, 4) + Cut(l.Passes25Plus, 3) +
         Cut(l.InterceptionsThrown, 3) + Cut(l.PassingTouchdowns, 3) + Cut(l.TimesSacked, 3) + CutDecimal(rating, 6);
}

std::string RushingValues(World&, const StatLine& l) {
  // A player can be listed for yards without an attempt, so the division is guarded and the
  // average shows as 0. The cast keeps the fraction: 25 yards on 4 carries is 6.25, not 6.
  const double average = l.RushAttempts <= 0 ? 0.0 : static_cast<double>(l.RushYards) / l.RushAttempts;
  return Cut(l.RushAttempts, 3) + Cut(l.RushYards, 4) + CutDecimal(average, 5) + Cut(l.RushFirstDowns, 3) +
         Cut(l.Rushes10Plus, 3) + Cut(l.RushLong, 3) + Cut(l.RushTouchdowns, 3);
}

std::string ReceivingValues(World&, const StatLine& l) {
  // The widths must add up to the caption's length: 3+3+4+4+5+3+3+3+3 = 31. Starting at column 12
  // the visitor's values end at 42, clear of the home half at 45.
  return Cut(l.Receptions, 3) + Cut(l.Drops, 3) + Cut(l.Targets, 4) + Cut(l.ReceivingYards, 4) +
         CutDecimal(Ratio(l.ReceivingYards, l.Receptions), 5) + Cut(l.ReceivingFirstDowns, 3) +
         Cut(l.Receptions25Plus, 3) + Cut(l.ReceivingLong, 3) + Cut(l.ReceivingTouchdowns, 3);
}

std::string FumbleValues(World&, const StatLine& l) {
  return Cut(l.Fumbles, 3) + Cut(l.FumblesRecovered, 4) + Cut(l.FumbleTouchdowns, 3);
}

std::string KickReturnValues(World&, const StatLine& l) {
  return Cut(l.KickReturns, 3) + Cut(l.KickReturnYardage, 4) + CutDecimal(Ratio(l.KickReturnYardage, l.KickReturns), 5) +
         Cut(l.KickReturnLong, 4) + Cut(l.KickReturnTouchdowns, 3);
}

std::string PuntReturnValues(World&, const StatLine& l) {
  const double average = l.PuntReturns <= 0 ? 0.0 : static_cast<double>(l.PuntReturnYards) / l.PuntReturns;
  return Cut(l.PuntReturns, 3) + Cut(l.FairCatches, 3) + Cut(l.PuntReturnYards, 4) + CutDecimal(average, 5) +
         Cut(l.PuntReturnLong, 4) + Cut(l.PuntReturnTouchdowns, 3);
}

std::string KickingValues(World&, const StatLine& l) {
  // Points are worked out here from the kicks: 2 field goals and 4 extra points give 3 * 2 + 4 =
  // 10.
  return Pair(l.FieldGoalsMade, l.FieldGoalsAttempted, 5) + Cut(l.FieldGoalLong, 4) +
         Pair(l.ExtraPointsMade, l.ExtraPointsAttempted, 5) + Cut(3 * l.FieldGoalsMade + l.ExtraPointsMade, 5);
}

std::string PuntingValues(World&, const StatLine& l) {
  return Cut(l.Punts, 3) + Cut(l.PuntYardage, 4) + CutDecimal(Ratio(l.PuntYardage, l.Punts), 5) +
         Cut(l.PuntTouchbacks, 3) + Cut(l.PuntsInside20, 3) + Cut(l.PuntsBlocked, 3) + Cut(l.PuntLong, 3);
}

std::string DefenceValues(World&, const StatLine& l) {
  return Cut(l.Tackles, 3) + Cut(l.Sacks, 3) + Cut(l.PassesDefensed, 4) + Cut(l.Stuffs, 4) + Cut(l.Hurries, 4) +
         Cut(l.ForcedFumbles, 3) + Pair(l.Interceptions, l.InterceptionYards, 6);
}

// Uses the side's own team figures instead of adding up the listed players. The widths repeat
// those of RushingValues so that the total stands under the same captions; change both together.
std::string RushingTotals(const Side& s) {
  const double average = s.RushAttemptsToday <= 0 ? 0.0 : static_cast<double>(s.TeamRushYards) / s.RushAttemptsToday;
  return Cut(s.RushAttemptsToday, 3) + Cut(s.TeamRushYards, 4) + CutDecimal(average, 5) +
         Cut(s.TeamRushFirstDowns, 3) + Cut(s.TeamRuns10Plus, 3) + Cut(s.TeamLongestRun, 3) +
         Cut(s.TeamRushTouchdowns, 3);
}

// Follows the column widths of ReceivingValues, again from the side's team figures.
std::string ReceivingTotals(const Side& s) {
  const double average = s.TeamReceptions <= 0 ? 0.0 : static_cast<double>(s.TeamReceivingYards) / s.TeamReceptions;
  return Cut(s.TeamReceptions, 3) + Cut(s.TeamRecDrops, 3) + Cut(s.TeamPassTargets, 4) +
         Cut(s.TeamReceivingYards, 4) + CutDecimal(average, 5) + Cut(s.TeamRecFirstDowns, 3) +
         Cut(s.TeamRec25Plus, 3) + Cut(s.TeamLongestReception, 3) + Cut(s.TeamReceivingTouchdowns, 3);
}

// One row of the table below. The captions and the strings from values and totals must agree
// column by column, since nothing here checks them against each other.
struct Category {
  const char* title;
  long valuesColumn;  // the visitor's; the home team's stands kHomeColumn columns further right
  const char* captions;
  bool (*listed)(const StatLine&);
  long (*key)(const StatLine&);
  std::string (*values)(World&, const StatLine&);
  // A category with totals needs at least 1, or the side with the longer list would never reach
  // its total row.
  int extraRows;                         // rows past the longer list
  std::string (*totals)(const Side&);    // the total row after a side's players, or none
};

// The order here is the order of printing, and kLastCompactCategory is a zero-based index into it,
// so a category put in before Receiving means changing that constant too.
const Category kCategories[] = {
    {"Passing", 12, "Att Cmp Yds 25 In Td Sk  Rate",
     [](const StatLine& l) { return l.PassAttempts + l.TimesSacked > 0; },
     [](const StatLine& l) -> long { return l.PassAttempts; }, PassingValues, 0, nullptr},
    {"Rushing", 12, "Att Yds  Avg FD 10 Lg TD",
     [](const StatLine& l) { return l.RushAttempts > 0 || l.RushYards != 0; },
     [](const StatLine& l) -> long { return l.RushYards; }, RushingValues, 2, RushingTotals},
    {"Receiving", 12, " No Dp Att Yds  Avg FD 25 Lg TD",
     [](const StatLine& l) { return l.Receptions + l.Drops + l.Targets > 0 || l.ReceivingYards > 0; },
     [](const StatLine& l) -> long { return l.Receptions; }, ReceivingValues, 1, ReceivingTotals},
    {"Fumbles", 14, " No Rec TD",
     [](const StatLine& l) { return l.Fumbles != 0 || l.FumblesRecovered != 0 || l.FumbleTouchdowns != 0; },
     [](const StatLine& l) -> long { return l.Fumbles * 10 + l.FumblesRecovered; }, FumbleValues, 0, nullptr},
    {"Kick Returns", 14, " No Yds  Avg  Lg TD",
     [](const StatLine& l) { return l.KickReturns != 0 || l.KickReturnYardage != 0; },
     [](const StatLine& l) -> long { return l.KickReturnYardage; }, KickReturnValues, 0, nullptr},
    {"Punt Returns", 14, " No Fc Yds  Avg  Lg TD",
     [](const StatLine& l) { return l.PuntReturns > 0 || l.PuntReturnYards != 0 || l.FairCatches != 0; },
     [](const StatLine& l) -> long { return l.PuntReturnYards; }, PuntReturnValues, 0, nullptr},
    {"Kicking", 14, "   Fg  Lg   Xp  Pts",
     [](const StatLine& l) { return l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0; },
     [](const StatLine& l) -> long { return l.FieldGoalsAttempted; }, KickingValues, 0, nullptr},
    {"Punting", 14, " No Yds  Avg Tb 20 Bk Lg",
     [](const StatLine& l) { return l.Punts != 0 || l.PuntsBlocked != 0; },
     [](const StatLine& l) -> long { return l.Punts; }, PuntingValues, 0, nullptr},
    {"Defense", 12, "Tkl Sk Def Stf Hur FF   INT",
     [](const StatLine& l) {
       return l.InterceptionYards + l.Interceptions + l.Tackles + l.Sacks + l.Stuffs + l.Hurries + l.PassesDefensed +
                  l.ForcedFumbles > 0;
     },
     [](const StatLine& l) -> long {
       // Tackles lead, then sacks, with the rest added singly: 5 tackles, 1 sack and 2 hurries
       // make 512. The weights are not strict ranks: 4 tackles and an interception returned 100
       // yards make 501, ahead of 5 tackles alone at 500.
       return l.Tackles * 100L + l.Sacks * 10L + l.Hurries + l.PassesDefensed + l.ForcedFumbles + l.InterceptionYards +
              l.Interceptions;
     },
     DefenceValues, 0, nullptr},
};
constexpr std::size_t kLastCompactCategory = 2;  // a compact box stops after Receiving

struct Entry {
  int slot;
  long key;
};

// The side's players of the category, best first. The exchange order settles ties: equal
// keys are never swapped with each other directly.
std::vector<Entry> CategoryList(const World& w, int sideNumber, const Category& category) {
  const Side& side = w.sides[sideNumber];
  std::vector<Entry> list;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    // Slots whose team number differs from the side's are passed over, whatever their stat line
    // holds.
    if (side.Players[slot].PlayerTeam != side.SideTeamNumber) continue;
    const StatLine& l = side.StatLines[kGameLine][slot];
    if (category.listed(l)) list.push_back({slot, category.key(l)});
  }
  // Not a stable sort, and replacing it with one would change the printed order of ties. Keys 5,
  // 5, 9 in slots A, B, C first swap C with A, giving C, B, A, so B comes out ahead of A.
  for (std::size_t j = 0; j < list.size(); ++j)
    for (std::size_t i = j; i < list.size(); ++i)
      if (list[i].key > list[j].key) std::swap(list[i], list[j]);
  return list;
}

std::string TeamTitle(const TeamRecord& t) {
  const std::string city = t.City.Get();
  const std::string nickname = t.Nickname.Get();
  // A team whose nickname equals its city is named once.
  return nickname != city ? city + " " + nickname : city;
}

// One side's half of row j (1-based): a player, or the side's total row just after them.
void PrintHalf(World& w, int sideNumber, const Category& category, const std::vector<Entry>& list, std::size_t j) {
  ReportWriter& out = w.completion.BoxReport;
  const long shift = sideNumber == 1 ? 0 : kHomeColumn;
  // j counts from 1, so row j is list[j - 1].
  if (j <= list.size()) {
    const int slot = list[j - 1].slot;
    // Must come before category.values, because PassingValues reaches the player through these
    // fields.
    w.scratch.LoopSide = sideNumber;
    w.scratch.PlayerIndex = slot;
    const std::string name = Left(w.sides[sideNumber].PlayerDisplayName[slot], kNameWidth);
    const std::string values = category.values(w, w.sides[sideNumber].StatLines[kGameLine][slot]);
    out.PrintOn({name, Tab{category.valuesColumn + shift}, values});
  }
  // A side with no listed players gets its total in row 1. Rows further down print nothing for
  // that side.
  if (category.totals != nullptr && j == list.size() + 1)
    out.PrintOn({Tab{kTotalsColumn + shift}, category.totals(w.sides[sideNumber])});
}

void PrintCategory(World& w, const Category& category) {
  ReportWriter& out = w.completion.BoxReport;
  const std::vector<Entry> visitor = CategoryList(w, 1, category);
  const std::vector<Entry> home = CategoryList(w, 2, category);
  out.Print({category.title, Tab{category.valuesColumn}, category.captions, Tab{kHomeColumn}, category.title,
             Tab{category.valuesColumn + kHomeColumn}, category.captions});
  // With 3 visitors and 5 home players rushing there are 5 + 2 = 7 rows: the visitor's total falls
  // on row 4, the home total on row 6, and row 7 stays empty.
  const std::size_t rows = std::max(visitor.size(), home.size()) + category.extraRows;
  for (std::size_t j = 1; j <= rows; ++j) {
    PrintHalf(w, 1, category, visitor, j);
    // Moves to the home half even when the visitor's half printed nothing. Both halves are written
    // with PrintOn, so the line stays open until EndLine.
    out.PrintOn({Tab{kHomeColumn}});
    PrintHalf(w, 2, category, home, j);
    out.EndLine();
  }
}

}  // namespace

void PrintSideBySidePlayerStats(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  // Set to the same line number that CategoryList and PrintHalf index with, before the first
  // category calls PasserRating.
  w.scratch.StatLineMode = kGameLine;
  if (w.report.ReportKind != "TEAMREPORT") out.EndLine();
  out.Print({TeamTitle(w.sides[1].SideTeamHeader), Tab{kHomeColumn}, TeamTitle(w.sides[2].SideTeamHeader)});
  for (std::size_t c = 0; c < std::size(kCategories); ++c) {
    // An empty line separates the categories; the first follows the team names directly.
    if (c > 0) out.EndLine();
    PrintCategory(w, kCategories[c]);
    // Tested after printing, so a compact box still holds Passing, Rushing and Receiving, indexes
    // 0 to 2.
    if (c == kLastCompactCategory && w.completion.CompactBoxScore == 1) return;
  }
}

}  // namespace tf
