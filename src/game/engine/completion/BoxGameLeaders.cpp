// The game leaders of the traditional box score: for each category a paragraph per team of
// compact items, a player's short name and his figures, in the order of the stat-sheet lists
// or of the roster.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/engine/completion/BoxTextHelpers.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

// How a long paragraph goes on: a wrap before an item starts a new line of four blanks and
// that item; a break after an item ends the line, and an indented item begins with four blanks.
struct ParagraphLayout {
  std::set<int> wrapBefore;
  std::set<int> breakAfter;
  std::set<int> indentBefore;
};

const ParagraphLayout kListLayout{{6, 12, 17}, {}, {}};
const ParagraphLayout kPassingLayout{{4, 7}, {}, {}};
const ParagraphLayout kRosterLayout{{}, {7, 14}, {8, 15}};
const ParagraphLayout kInterceptionLayout{{}, {5, 11, 16}, {6, 12, 17}};

using Figures = std::function<std::string(const StatLine&)>;
using Slots = std::vector<int>;

void PrintParagraph(World& w, int side, const Slots& slots, const Figures& figures, const ParagraphLayout& layout) {
  ReportWriter& r = w.completion.BoxReport;
  const Side& s = w.sides[side];
  r.PrintOn({s.SideTeamHeader.Abbreviation.Raw() + " "});
  int item = 0;
  for (int slot : slots) {
    ++item;
    if (layout.wrapBefore.contains(item)) r.EndLine();
    if (layout.wrapBefore.contains(item) || layout.indentBefore.contains(item)) r.PrintOn({"    "});
    r.PrintOn({RTrim(s.PlayerDisplayName[slot]) + " " + figures(s.StatLines[3][slot]) + "  "});
    if (layout.breakAfter.contains(item)) r.EndLine();
  }
  r.EndLine();
}

// The side's list of one category as the stat sheet orders it.
using ListOf = std::function<Slots(const CompletionState&)>;

Slots Collected(World& w, int side, const ListOf& list) {
  w.scratch.LoopSide = side;
  CollectStatSheetPlayers(w);
  return list(w.completion);
}

// The side's players of its own team with the figure, in roster order.
Slots RosterWith(const World& w, int side, const std::function<long(const StatLine&)>& figure) {
  const Side& s = w.sides[side];
  Slots slots;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam == w.scratch.TeamNumber && figure(s.StatLines[3][slot]) != 0) slots.push_back(slot);
  return slots;
}

template <typename List>
ListOf ListUpTo(List CompletionState::*list, int CompletionState::*count) {
  return [list, count](const CompletionState& c) {
    Slots slots;
    for (int k = 1; k <= c.*count; ++k) slots.push_back((c.*list)[k]);
    return slots;
  };
}

struct Category {
  std::string heading;
  ListOf list;                                        // a stat-sheet list, or
  std::function<long(const StatLine&)> rosterFigure;  // the players with this figure
  Figures figures;
  const ParagraphLayout& layout;
};

std::string PassingFigures(const StatLine& l) {
  std::string text = FigurePair(l.Completions, l.PassAttempts) + "-" + TrimStr(l.PassingYards.Get());
  if (l.InterceptionsThrown != 0) text += " " + TrimStr(l.InterceptionsThrown.Get()) + " Int";
  if (l.PassingTouchdowns != 0) text += " " + TrimStr(l.PassingTouchdowns.Get()) + " TD";
  return text;
}

std::vector<Category> Categories() {
  using C = CompletionState;
  return {
      {"Rushing", ListUpTo(&C::RusherList, &C::RusherListCount), nullptr,
       [](const StatLine& l) { return FigurePair(l.RushAttempts, l.RushYards); }, kListLayout},
      {"Receiving", ListUpTo(&C::ReceiverList, &C::ReceiverListCount), nullptr,
       [](const StatLine& l) { return FigurePair(l.Receptions, l.ReceivingYards); }, kListLayout},
      {"Passing", ListUpTo(&C::PasserList, &C::PasserListCount), nullptr, PassingFigures, kPassingLayout},
      {"Fumbles", nullptr, [](const StatLine& l) { return long{l.Fumbles}; },
       [](const StatLine& l) { return TrimStr(l.Fumbles.Get()); }, kRosterLayout},
      {"Recoveries", nullptr, [](const StatLine& l) { return long{l.FumblesRecovered}; },
       [](const StatLine& l) { return TrimStr(l.FumblesRecovered.Get()); }, kRosterLayout},
      {"Interceptions", ListUpTo(&C::InterceptionsList, &C::InterceptionsListCount), nullptr,
       [](const StatLine& l) { return FigurePair(l.Interceptions, l.InterceptionYards); }, kInterceptionLayout},
      {"Sacks   ", nullptr, [](const StatLine& l) { return long{l.Sacks}; },
       [](const StatLine& l) { return TrimStr(l.Sacks.Get()); }, kRosterLayout},
  };
}

void PrintLeaders(World& w) {
  ReportWriter& r = w.completion.BoxReport;
  for (const Category& category : Categories()) {
    r.EndLine();
    r.Print({category.heading});
    for (int side = 1; side <= 2; ++side) {
      w.scratch.TeamNumber = w.sides[side].SideTeamNumber;
      const Slots slots =
          category.list ? Collected(w, side, category.list) : RosterWith(w, side, category.rosterFigure);
      PrintParagraph(w, side, slots, category.figures, category.layout);
    }
    if (w.completion.CompactBoxScore == 1 && category.heading == "Passing") return;
  }
  r.EndLine();
}

}  // namespace

void PrintGameLeaders(World& w) {
  w.scratch.StatLineMode = 3;
  RunBoxPrinter([&] { PrintLeaders(w); });
}

}  // namespace tf
