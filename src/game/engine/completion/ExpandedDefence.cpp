// The second half of a team's expanded stat sheet: kickers and punters, the fumbles grid,
// the six defensive lists side by side, the tackles grid and the interceptions.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/engine/completion/ExpandedStats.h"
#include "game/engine/completion/StatSheetColumns.h"

namespace tf::statsheet {
namespace {

// Prints one team's kicking and defensive tables into BoxReport for the stat line chosen in
// scratch. The caller must have set LoopSide, TeamNumber and StatLineMode, which pick the side,
// its own players and the line. Kickers and punters are found by going through all slots, while
// the other tables follow lists and counts held in the completion state, which have to be filled
// beforehand. PrintGrid lays out both the fumbles and the tackles; a small function passed in
// decides what each cell shows.
constexpr int kGameLine = 3;
constexpr int kRealLifeLine = 1;
constexpr long kMostGameKicks = 20;  // more kicks in one game is a damaged line
constexpr int kGridColumns = 6;
constexpr long kGridWidth = 15;

using List = Arr<int, 1, kPlayersPerTeam>;

// Every player figure read through here follows LoopSide and StatLineMode, so changing either
// during a table would mix lines.
const StatLine& LineOf(const World& w, int slot) {
  return w.sides[w.scratch.LoopSide].StatLines[w.scratch.StatLineMode][slot];
}

// The first n characters of the slot's short name, trailing blanks included.
std::string ShortNameIn(const Side& side, int slot, long n) {
  return LeftAlign(side.Players[slot].ShortName.GetRightTrimmed(), n);
}

// 100.0 makes the division a floating one: 2 of 3 gives 66.66..., not 66, before Tenths. No tries
// give 0 rather than a division by zero.
double Percent(long made, long tried) { return tried == 0 ? 0.0 : Tenths(made * 100.0 / tried); }

bool OfTeam(const World& w, int slot) { return w.sides[w.scratch.LoopSide].Players[slot].PlayerTeam == w.scratch.TeamNumber; }

// No kicks hides the player. The limit of 20 holds for the game line alone: 25 kicks are left out
// in mode 3 but printed in any other mode.
bool Plausible(const World& w, long kicks) { return kicks > 0 && (w.scratch.StatLineMode != kGameLine || kicks <= kMostGameKicks); }

void PrintKicking(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const Side& side = w.sides[w.scratch.LoopSide];
  const int mode = w.scratch.StatLineMode;
  out.EndLine();
  out.Print({"Kicking", Tab{14}, "XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts"});
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const StatLine& l = LineOf(w, slot);
    // Extra points and field goals tried are counted together, so a kicker with only one kind is
    // still listed.
    if (!OfTeam(w, slot) || !Plausible(w, long{l.ExtraPointsAttempted} + l.FieldGoalsAttempted)) continue;
    // The real-life line keeps no kick distances.
    double perAttempt = 0;
    double perMade = 0;
    if (mode != kRealLifeLine) {
      // The distances are kept with the ratings, not in the stat line, but are indexed by the same
      // mode.
      const PlayerRatingsRecord& r = side.PlayerRatings[slot];
      perAttempt = Ratio(r.FieldGoalAttemptDistance[mode], l.FieldGoalsAttempted);
      perMade = Ratio(r.FieldGoalMadeDistance[mode], l.FieldGoalsMade);
    }
    out.Print({NameIn10(side, slot), Tab{14}, Whole(l.ExtraPointsMade, 3), Whole(l.ExtraPointsAttempted, 4),
               WholeDecimal(Percent(l.ExtraPointsMade, l.ExtraPointsAttempted), 6), Whole(l.FieldGoalsMade, 5),
               Whole(l.FieldGoalsAttempted, 4), WholeDecimal(Percent(l.FieldGoalsMade, l.FieldGoalsAttempted), 6),
               WholeDecimal(perAttempt, 7), WholeDecimal(perMade, 6),
               WholeDecimal(Percent(l.FieldGoalsMade40Plus, l.FieldGoalsAttempted40Plus), 7),
               WholeDecimal(Percent(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus), 6),
               Whole(l.FieldGoalLong, 5), Whole(l.ExtraPointsMade + 3 * l.FieldGoalsMade, 6)});
  }
}

void PrintPunting(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const Side& side = w.sides[w.scratch.LoopSide];
  out.EndLine();
  out.Print({"Punting", Tab{14}, "  No Yards  Lg TB BK 20   Ret  Yds    Net   Gross"});
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const StatLine& l = LineOf(w, slot);
    // Blocked punts count too, so a punter whose only kick was blocked gets a row, with net and
    // gross at 0.
    if (!OfTeam(w, slot) || !Plausible(w, long{l.Punts} + l.PuntsBlocked)) continue;
    // Each touchback costs 20 yards: 5 punts for 210 yards with 25 returned and one touchback net
    // (210 - 25 - 20) / 5 = 33.0, against 42.0 gross.
    const double net =
        l.Punts == 0 ? 0.0 : Tenths((l.PuntYardage - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / l.Punts);
    const double gross = l.Punts == 0 ? 0.0 : Tenths(static_cast<double>(l.PuntYardage) / l.Punts);
    out.Print({NameIn10(side, slot), Tab{14}, Whole(l.Punts, 4), Whole(l.PuntYardage, 6), Whole(l.PuntLong, 4),
               Whole(l.PuntTouchbacks, 3), Whole(l.PuntsBlocked, 3), Whole(l.PuntsInside20, 3),
               Whole(l.PuntsReturned, 6), Whole(l.PuntReturnYardsAllowed, 5), WholeDecimal(net, 7),
               WholeDecimal(gross, 8)});
  }
}

// A list printed down six columns: rows = the count / 6 rounded up. A cell holds the short
// name and the figure; a cell whose player prints nothing still keeps its column.
template <typename Cell>
void PrintGrid(World& w, const char* title, const List& list, int count, Cell cell) {
  ReportWriter& out = w.completion.BoxReport;
  out.EndLine();
  out.Print({Space(72) + title});
  // Adding 0.9 rounds up because any remainder is at least 1/6: 13 entries give 2.17 + 0.9, so 3
  // rows, while 12 give 2.9, so 2. An empty list prints its heading and no rows.
  const int rows = static_cast<int>(std::floor(count / 6.0 + 0.9));
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= kGridColumns; ++c) {
      // Entries run down before they run across: with 13 entries in 3 rows, the first row shows 1,
      // 4, 7, 10 and 13, and position 16 is passed over.
      const int position = r + rows * (c - 1);
      if (position > count || list[position] == 0) continue;
      // The tab comes before the cell is asked, and the first cell needs none. The second cell
      // starts at column 15 with its figure at 25.
      if (c > 1) out.PrintOn({Tab{kGridWidth * (c - 1)}});
      cell(list[position], 10 + kGridWidth * (c - 1));
    }
    out.EndLine();
  }
}

void PrintFumblesGrid(World& w) {
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  // A player is shown once even when the list names him twice.
  std::array<bool, kPlayersPerTeam + 1> printed{};
  PrintGrid(w, "Fumbles", c.FumblesList, c.FumblesListCount, [&](int slot, long valueColumn) {
    const StatLine& l = LineOf(w, slot);
    // Either reason leaves the cell blank without moving the others, since positions come from the
    // list and not from what was printed.
    if (printed[static_cast<std::size_t>(slot)] || l.Fumbles == 0) return;
    printed[static_cast<std::size_t>(slot)] = true;
    w.completion.BoxReport.PrintOn({ShortNameIn(side, slot, 8), Tab{valueColumn}, Whole(l.Fumbles, 2)});
  });
}

void PrintTacklesGrid(World& w) {
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  // No record is kept of names already shown, unlike in the fumbles grid, so the list has to name
  // each player once.
  PrintGrid(w, "Tackles", c.TacklesList, c.TacklesListCount, [&](int slot, long valueColumn) {
    const StatLine& l = LineOf(w, slot);
    if (l.Tackles == 0) return;
    w.completion.BoxReport.PrintOn({ShortNameIn(side, slot, 8), Tab{valueColumn}, Whole(l.Tackles, 3)});
  });
}

// One list of the side-by-side table: its entries, how many are filled, where name and figure
// stand, and which figure to take. The list is held by reference, so a column must not outlive the
// completion state. For SacksList the count comes from RusherWeight, which must therefore hold the
// number of sack entries when the table is printed.
struct DefensiveColumn {
  const List& list;
  int count;
  long nameColumn;
  long valueColumn;
  long (*value)(const StatLine&);
};

void PrintDefensiveLists(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  // The fumble recoveries stand far right of their names, as the sheet has always had them.
  const DefensiveColumn columns[] = {
      {c.SacksList, c.RusherWeight, 1, 10, [](const StatLine& l) -> long { return l.Sacks; }},
      {c.HurriesList, c.HurriesListCount, 14, 23, [](const StatLine& l) -> long { return l.Hurries; }},
      {c.StuffsList, c.StuffsListCount, 27, 36, [](const StatLine& l) -> long { return l.Stuffs; }},
      {c.DeflectionsList, c.DeflectionsListCount, 40, 49, [](const StatLine& l) -> long { return l.PassesDefensed; }},
      {c.ForcedFumblesList, c.ForcedFumblesListCount, 53, 62, [](const StatLine& l) -> long { return l.ForcedFumbles; }},
      {c.FumbleRecoveriesList, c.FumbleRecoveriesListCount, 66, 101,
       [](const StatLine& l) -> long { return l.FumblesRecovered; }},
  };
  out.EndLine();
  out.Print({"Sacks        Hurries      Stuffs       Deflections  Forced Fmb   Fumble Rec"});
  int rows = 0;
  // The longest list sets the number of rows. Shorter ones just stop, and the tabs keep the rest
  // in place: with 3 sacks and 5 stuffs, rows 4 and 5 still show the stuffs at column 27.
  for (const DefensiveColumn& column : columns) rows = std::max(rows, column.count);
  for (int j = 1; j <= rows; ++j) {
    for (const DefensiveColumn& column : columns) {
      if (j > column.count) continue;
      const int slot = column.list[j];
      out.PrintOn({Tab{column.nameColumn}, ShortNameIn(side, slot, 8), Tab{column.valueColumn},
                   Whole(column.value(LineOf(w, slot)), 2)});
    }
    out.EndLine();
  }
}

void PrintInterceptions(World& w) {
  ReportWriter& out = w.completion.BoxReport;
  const CompletionState& c = w.completion;
  const Side& side = w.sides[w.scratch.LoopSide];
  // An empty list leaves out the heading and the team row too.
  if (c.InterceptionsListCount == 0) return;
  out.EndLine();
  out.Print({"Ints", Tab{10}, " No Yds  Avg  Lg TD"});
  for (int k = 1; k <= c.InterceptionsListCount; ++k) {
    const int slot = c.InterceptionsList[k];
    const StatLine& l = LineOf(w, slot);
    out.Print({ShortNameIn(side, slot, 9), Tab{11}, Whole(l.Interceptions, 2), Whole(l.InterceptionYards, 4),
               WholeDecimal(Tenths(Ratio(l.InterceptionYards, l.Interceptions)), 5), Whole(l.InterceptionLong, 4),
               Whole(l.InterceptionTouchdowns, 3)});
  }
  // The closing row takes the side's stored team totals; it neither adds up the rows above nor
  // follows StatLineMode, so those fields must already match the line being printed. The cast
  // keeps the fraction, and a team without interceptions shows 0.
  const double average =
      side.TeamInterceptions < 1 ? 0.0 : static_cast<double>(side.TeamInterceptionYards) / side.TeamInterceptions;
  out.Print({Tab{11}, Whole(side.TeamInterceptions, 2), Whole(side.TeamInterceptionYards, 4),
             WholeDecimal(average, 5), Whole(side.TeamLongestInterceptionReturn, 4),
             Whole(side.TeamInterceptionTouchdowns, 3)});
}

}  // namespace

// The call order is the order on the page. The last EndLine comes after the interceptions even
// when that table printed nothing.
void PrintExpandedKickingAndDefence(World& w) {
  PrintKicking(w);
  PrintPunting(w);
  PrintFumblesGrid(w);
  PrintDefensiveLists(w);
  PrintTacklesGrid(w);
  PrintInterceptions(w);
  w.completion.BoxReport.EndLine();
}

}  // namespace tf::statsheet
