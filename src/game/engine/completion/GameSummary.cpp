// The written summary of a scheduled game kept in its companion record: the scoring summary,
// the player of the game and the key figures of each team, so that the schedule screens show
// a played game without opening its box-score file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndSteps.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Width limit of a scoring or statistics line, counting the blank that Finish puts in front.
constexpr int kLineLength = 100;

std::string N(long v) { return TrimStr(v); }

// The text brings its own leading blank and is empty for 0, so callers append it without a test: 1
// gives " TD", 3 gives " 3 TDs".
std::string Touchdowns(long count) {
  if (count == 1) return " TD";
  if (count > 1) return " " + N(count) + " TDs";
  return "";
}

// Works like Touchdowns, but the word stays the same for several: 2 gives " 2 Int".
std::string PasserInterceptions(long count) {
  if (count == 1) return " Int";
  if (count > 1) return " " + N(count) + " Int";
  return "";
}

// Attempts stand before completions: 30 passes, 18 completions, 245 yards, two touchdowns and one
// interception give "30/18 245 Yds 2 TDs Int".
std::string PassingText(const StatLine& l) {
  return N(l.PassAttempts) + "/" + N(l.Completions) + " " + N(l.PassingYards) + " Yds" +
         Touchdowns(l.PassingTouchdowns) + PasserInterceptions(l.InterceptionsThrown);
}

// `one` is the whole text for a count of 1, while `many` is just the suffix: 3 with "-Sks" gives
// "3-Sks". A count of 0 would print as a number, so callers test for it first.
std::string CountOr(long count, const std::string& one, const std::string& many) {
  return count == 1 ? one : N(count) + many;
}

// Right-trimmed, one trailing comma dropped, a blank in front.
std::string Finish(const std::string& line) {
  // Entries end in a comma and a blank, so the trim has to come first to bring the comma to the
  // end. A side without entries keeps its bare prefix, such as " XYZ:".
  std::string t = RTrim(line);
  if (!t.empty() && t.back() == ',') t.pop_back();
  return Left(" " + t, kLineLength);
}

std::string Prefix(const World& w, int side) {
  return RightAlign(Trim(w.sides[side].SideTeamHeader.Abbreviation.Get()), 3) + ": ";
}

// One kind of statistics line: the figure that ranks players, the ladder of thresholds KindLine
// sorts them by, and the text for one player. `entry` also receives the line so far, so that it
// can leave something out when room runs short.
struct LineKind {
  long (*value)(const StatLine&);
  int highest;
  int lowest;
  int step;
  std::function<std::string(const World&, int side, int slot, const std::string& sofar)> entry;
};

std::string Surname(const World& w, int side, int slot) { return w.sides[side].PlayerLastName[slot]; }

const StatLine& GameLine(const World& w, int side, int slot) { return w.sides[side].StatLines[3][slot]; }

std::string DefenderEntry(const World& w, int side, int slot, const std::string& sofar) {
  const StatLine& l = GameLine(w, side, slot);
  std::string t = Surname(w, side, slot);
  if (l.Interceptions == 1) t += " Int";
  if (l.Interceptions > 1) t += " " + N(l.Interceptions) + "-Int";
  // Return touchdowns are shown only next to an interception, so one touchdown reads "Int(TD)".
  if (l.Interceptions != 0) {
    if (l.InterceptionTouchdowns == 1) t += "(TD)";
    if (l.InterceptionTouchdowns > 1) t += " (" + N(l.InterceptionTouchdowns) + " TDs)";
  }
  if (l.Sacks != 0) t += " " + CountOr(l.Sacks, "Sk", "-Sks");
  if (l.ForcedFumbles != 0) t += " " + CountOr(l.ForcedFumbles, "FF", "-FF");
  // Tackles come last and are dropped once the line with this entry reaches 80 characters, which
  // keeps the rarer plays within the final cut.
  if (l.Tackles != 0 && (sofar + t).size() < 80) t += " " + CountOr(l.Tackles, "Tk", "-Tk");
  return t;
}

const LineKind kLineKinds[5] = {
    {[](const StatLine& l) -> long { return l.RushYards; }, 200, 1, 1,
     [](const World& w, int side, int slot, const std::string&) {
       const StatLine& l = GameLine(w, side, slot);
       return Surname(w, side, slot) + " " + N(l.RushAttempts) + "/" + N(l.RushYards) + Touchdowns(l.RushTouchdowns);
     }},
    {[](const StatLine& l) -> long { return l.Receptions; }, 20, 1, 1,
     [](const World& w, int side, int slot, const std::string&) {
       const StatLine& l = GameLine(w, side, slot);
       return Surname(w, side, slot) + " " + N(l.Receptions) + "/" + N(l.ReceivingYards) +
              Touchdowns(l.ReceivingTouchdowns);
     }},
    {[](const StatLine& l) -> long { return l.PassingYards; }, 300, 10, 10,
     [](const World& w, int side, int slot, const std::string&) {
       return Surname(w, side, slot) + " " + PassingText(GameLine(w, side, slot));
     }},
    {[](const StatLine& l) -> long {
       // Sacks and interceptions weigh as much as five tackles. Three tackles and one sack make 8,
       // just enough for the lowest threshold.
       return long{l.Tackles} + 5L * l.Sacks + 5L * l.Interceptions + 3L * l.InterceptionTouchdowns +
              3L * l.ForcedFumbles;
     },
     20, 8, 1, DefenderEntry},
    {[](const StatLine& l) -> long { return l.InjuryMark; }, 16, 2, 1,
     [](const World& w, int side, int slot, const std::string&) {
       // Players are chosen and ordered by InjuryMark, but the number shown is InjuryGames less 1.
       return Surname(w, side, slot) + " " + N(long{w.sides[side].Players[slot].InjuryGames} - 1);
     }},
};

// The thresholds go down from the highest by the step while they stay at or above the lowest;
// a player is listed at the first one his figure reaches, the players of one threshold in slot
// order. Each player's threshold is worked out once, so the order is that of a pass over the
// slots at every threshold without making those passes (up to 200 of them).
std::string KindLine(const World& w, int side, const LineKind& kind) {
  std::string line = Prefix(w, side);
  if (kind.highest < kind.lowest) return Finish(line);
  // The last threshold the ladder reaches: 300 - 29 * 10 = 10 for passing. If the step did not
  // divide the range evenly, this would lie above `lowest`.
  const long last = kind.highest - static_cast<long>((kind.highest - kind.lowest) / kind.step) * kind.step;
  struct Listed {
    long threshold;
    int slot;
  };
  std::array<Listed, kPlayersPerTeam> order{};
  std::size_t count = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (!PlaysForSide(w, side, slot)) continue;
    const long value = kind.value(GameLine(w, side, slot));
    if (value < last) continue;
    // Steps down from the highest, rounded up so that the threshold never exceeds the value: 245
    // passing yards give (300 - 245 + 9) / 10 = 6 steps, hence 240. Values at or above the highest
    // all share the top threshold.
    const long below = value >= kind.highest ? 0 : (kind.highest - value + kind.step - 1) / kind.step;
    order[count++] = {kind.highest - below * kind.step, slot};
  }
  // The sort must be stable to keep slot order within a threshold: 241 passing yards in slot 3
  // stay ahead of 249 in slot 9, as both fall under 240.
  std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                   [](const Listed& a, const Listed& b) { return a.threshold > b.threshold; });
  for (std::size_t k = 0; k < count; ++k) {
    line += kind.entry(w, side, order[k].slot, line) + ", ";
    // Tested after the entry is added, so the last one may run past 75 characters, and Finish then
    // cuts the line at kLineLength.
    if (line.size() > 75) return Finish(line);
  }
  return Finish(line);
}

// `above` is exclusive: a limit of 69 lists plays of 70 yards and more.
struct NotablePass {
  long (*figure)(const StatLine&);
  long above;
  const char* suffix;
};

// Table order is priority, because NotableLine stops when the line is long enough; a late entry
// such as a long punt is the first to be crowded out.
const NotablePass kNotablePasses[] = {
    {[](const StatLine& l) -> long { return l.Fumbles; }, 1, "-Fmbs, "},
    {[](const StatLine& l) -> long { return l.RushLong; }, 69, " Yard Run, "},
    {[](const StatLine& l) -> long { return l.ReceivingLong; }, 69, " Yard Rec, "},
    {[](const StatLine& l) -> long { return l.FieldGoalLong; }, 49, " Yard FG, "},
    {[](const StatLine& l) -> long { return l.PuntReturnLong; }, 49, " Yard PR, "},
    {[](const StatLine& l) -> long { return l.KickReturnLong; }, 69, " Yard KR, "},
    {[](const StatLine& l) -> long { return l.PuntLong; }, 69, " Yard Punt, "},
};

// Goes through the whole roster once per table entry, so a player can appear several times, once
// for each figure that qualifies.
std::string NotableLine(const World& w, int side) {
  std::string line = Prefix(w, side);
  for (const NotablePass& pass : kNotablePasses) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!PlaysForSide(w, side, slot)) continue;
      const long figure = pass.figure(GameLine(w, side, slot));
      if (figure <= pass.above) continue;
      line += Surname(w, side, slot) + " " + N(figure) + pass.suffix;
      if (line.size() > 70) return Finish(line);
    }
  }
  return Finish(line);
}

void AppendPart(std::string& t, const std::string& part) {
  if (t.size() > 1) t += ", ";
  t += part;
}

// Builds the text in layers: rushing and receiving first, then a passing text that replaces them
// for a quarterback, then defensive figures appended for anyone with a defensive position.
std::string StarText(const World& w, int side, int slot) {
  const StatLine& l = GameLine(w, side, slot);
  const PlayerRecord& p = w.sides[side].Players[slot];
  std::string t;
  if (l.RushAttempts > 0 || l.Receptions != 0) {
    const std::string rushing = l.RushAttempts > 0 ? "Rush " + N(l.RushAttempts) + "/" + N(l.RushYards) + " " +
                                                         Touchdowns(l.RushTouchdowns)
                                                   : "";
    const std::string receiving = l.Receptions != 0 ? "Rec " + N(l.Receptions) + "/" + N(l.ReceivingYards) + " " +
                                                          Touchdowns(l.ReceivingTouchdowns)
                                                    : "";
    // The larger yardage leads, and on equal yards receiving does.
    const bool rushingFirst = l.ReceivingYards < l.RushYards;
    t = rushingFirst ? rushing : receiving;
    const std::string& second = rushingFirst ? receiving : rushing;
    if (!second.empty()) {
      // The leading part can be empty: a player who only ran, for -2 yards, has receiving chosen
      // first, and the test keeps a comma from opening the text.
      if (t.size() > 1) t += ", ";
      t += second;
    }
  }
  if (Left(Trim(p.OffPosition.Get()), 2) == "QB") {
    // Replaces the rushing and receiving text. A quarterback's runs come back only from 20 yards
    // or with a touchdown, and only while the passing text is under 30 characters.
    t = PassingText(l);
    if (t.size() < 30 && (l.RushYards > 19 || l.RushTouchdowns != 0))
      t += ", Run " + N(l.RushAttempts) + "/" + N(l.RushYards) + Touchdowns(l.RushTouchdowns);
  }
  if (!Trim(p.DefPosition.Get()).empty() &&
      (l.Tackles != 0 || l.Sacks != 0 || l.Interceptions != 0 || l.ForcedFumbles != 0)) {
    if (l.Interceptions != 0) {
      std::string part = l.Interceptions == 1 ? " Int" : N(l.Interceptions) + " Int";
      if (l.InterceptionTouchdowns == 1) part += " TD";
      if (l.InterceptionTouchdowns > 1) part += " " + N(l.InterceptionTouchdowns) + " TDs";
      AppendPart(t, part);
    }
    if (l.Sacks != 0) AppendPart(t, CountOr(l.Sacks, "Sack", " Sacks"));
    if (l.ForcedFumbles != 0) AppendPart(t, CountOr(l.ForcedFumbles, "FF", " FF"));
    // The remaining figures are added only while the text is under 40 characters, because the
    // caller cuts surname and text together to 60.
    if (l.Tackles != 0 && t.size() < 40) AppendPart(t, CountOr(l.Tackles, "Tk", " Tk"));
    if (l.PassesDefensed > 2 && t.size() < 40) AppendPart(t, N(l.PassesDefensed) + " Def");
    if (l.Hurries > 2 && t.size() < 40) AppendPart(t, N(l.Hurries) + " Hurry");
  }
  return w.sides[side].PlayerLastName[slot] + ": " + Trim(t);
}

}  // namespace

// Fills the companion in memory from the finished game; writing it is left to the caller. Index 0
// means no scheduled game and changes nothing.
void BuildGameSummaryRecord(World& w) {
  const long index = w.scratch.SkedGameIndex;
  if (index == 0) return;
  ScheduleExtraRecord& rec = w.league.ScheduleCompanions[index];
  const GameState& g = w.game;
  rec.CompanionMarker = 99;
  // The full count is stored even when it exceeds kScoringLines, while the loop copies no more
  // lines than the record holds, so a reader must apply the same limit.
  rec.ScoringLineCount = g.ScoringPlayCount;
  for (int line = 1; line <= std::min(g.ScoringPlayCount, kScoringLines); ++line)
    rec.ScoringLines[line] = Left(g.ScoringSummaryLines[line], kLineLength);
  for (int kind = 0; kind < 5; ++kind)
    for (int side = 1; side <= 2; ++side) rec.StatisticsLine(side, kind + 1) = KindLine(w, side, kLineKinds[kind]);
  for (int side = 1; side <= 2; ++side) rec.StatisticsLine(side, 6) = NotableLine(w, side);
  const int starSide = w.completion.PlayerOfGameSide;
  const int starSlot = w.completion.PlayerOfGameSlot;
  rec.StarSide = starSide;
  rec.StarSlot = starSlot;
  // Without a valid player the side and slot are still stored, but StarLine keeps its former text;
  // the test also protects the array indexes in StarText.
  if (starSide >= 1 && starSide <= 2 && starSlot >= 1 && starSlot <= kPlayersPerTeam)
    rec.StarLine = PadRight(Left(StarText(w, starSide, starSlot), 60), 60);
}

}  // namespace tf
