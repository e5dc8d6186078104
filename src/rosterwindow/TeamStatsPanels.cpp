// The Stats page's statistics panels of the shown team: "Offense" (passing, rushing,
// receiving, fumbles), "Defense" (eight defensive categories) and "Special" (returns,
// kicking, punting and, for the replayed season, line play, penalties and snaps). Each grid
// holds one category as fixed-pitch text lines, one player a row, with the club's totals in
// the footer under it.

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/PasserRating.h"
#include "game/engine/completion/GameCompletion.h"
#include "rosterwindow/RosterForm.h"
#include "support/Numbers.h"

namespace tf {

namespace panels {

// The height of one grid row in twips.
constexpr double kPanelRowTwips = 270;

using Slots = std::vector<int>;

// The first `count` entries of a stat-sheet list.
Slots ListOf(const Arr<int, 1, kPlayersPerTeam>& list, int count) {
  // The lists are numbered from 1 and count must not pass kPlayersPerTeam. The result is a copy in
  // list order, which becomes the row order of the grid.
  Slots slots;
  for (int k = 1; k <= count; ++k) slots.push_back(list[k]);
  return slots;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A number right-aligned in n: a leading blank when not negative, only the last n kept.
std::string RightIn(long v, std::size_t n) {
  // Str's leading blank is the first thing lost when space is tight: 123 in 3 characters gives
  // "123", and 7 gives "  7".
  const std::string text = Str(v);
  if (text.size() >= n) return text.substr(text.size() - n);
  return Blanks(n - text.size()) + text;
}

// Text right-aligned in n, its last n characters when longer.
std::string RightText(const std::string& text, std::size_t n) {
  if (text.size() >= n) return text.substr(text.size() - n);
  return Blanks(n - text.size()) + text;
}

// Blanks in front up to n; a longer text stays whole.
std::string PadTo(const std::string& text, std::size_t n) {
  // Unlike RightText, this never drops a digit; a figure too long for its column pushes the rest
  // of the line to the right instead.
  return text.size() >= n ? text : Blanks(n - text.size()) + text;
}

std::string Whole(long v) { return TrimStr(v); }
// Returns an empty text for 0; PadTo still fills the column with blanks, so the next figures keep
// their place.
std::string WholeOrBlank(long v) { return v == 0 ? std::string() : TrimStr(v); }
std::string OneDecimal(double v) { return Format(v, "0.0"); }
std::string Decimal(double v, std::size_t n) { return RightText(OneDecimal(v), n); }

// made x 1000 / attempted, plus 0.5, whole part, over 10; 0 without attempts.
double Percent(long made, long attempted) {
  // For 17 of 27: 17000 / 27 + 0.5 = 630.13, whole part 630, so 63.0.
  return attempted == 0 ? 0.0 : Int(static_cast<double>(made) * 1000 / static_cast<double>(attempted) + 0.5) / 10;
}
// To the nearest tenth, halves up.
double Tenth(double v) { return Int(v * 10 + 0.5) / 10; }
// A zero divisor gives 0, so averages can be written for players and teams without a single
// attempt.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The blanks go on the right: the text stays at the left edge and is cut or filled to exactly n
// characters.
std::string PaddedLeft(const std::string& text, std::size_t n) {
  std::string out = text.substr(0, std::min(text.size(), n));
  out.resize(n, ' ');
  return out;
}

}  // namespace panels

// ---- the frame ---------------------------------------------------------------------------------

namespace panels {

// Lays out one panel on the form's numbered grids. For each grid the order is Begin, which clears
// it to the title, then Row for each player, then Finish, which needs the final row count. The
// frame holds a reference to the form and lives only as long as one Show call.
struct PanelFrame {
  RosterForm& f;
  // The picture's width and height, of which grid sizes and places are shares, and the height of
  // one row, all in the same unit.
  double W, H, rh;
  bool inGame;

  FormGrid& Grid(int n) { return f.StatGrid[static_cast<std::size_t>(n)]; }

  // Starts grid n with its title row.
  FormGrid& Begin(int n, const std::string& title) {
    // Reset drops the rows of the previous display, so a panel can be shown again for another
    // team. The font follows the picture's: size 8 there gives 8.25 here.
    FormGrid& g = Grid(n);
    g.Reset(1, 1);
    g.Cells.SetCell(0, 0, title);
    g.FontSize = f.StatPicture.FontSize * 8.25 / 8;
    return g;
  }
  // Appends a row for a player of the shown side.
  void Row(int n, int slot, const std::string& text) {
    FormGrid& g = Grid(n);
    const long row = g.Cells.AddRow();
    g.Cells.SetCell(row, 0, text);
    // StatGridPlayers is shared by all the grids and indexed by row first, then grid number, so a
    // row of a grid leads back to its roster slot. It grows to the longest grid; row 0 is the
    // title and gets no slot here.
    auto& players = f.StatGridPlayers;
    if (players.size() <= static_cast<std::size_t>(row)) players.resize(static_cast<std::size_t>(row) + 1, {});
    players[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)] = slot;
  }
  // Sizes and places grid n and shows it; a footer text is shown under it outside a game.
  void Finish(int n, double cap, double widthShare, double left, double top, const std::string* footer) {
    FormGrid& g = Grid(n);
    // The title counts as a row. With a cap of 6, three rows give 0.2 + 3 = 3.2 row heights and
    // nine rows give 6.2; rows beyond the cap stay in the grid and only the height is limited.
    const double rows = static_cast<double>(g.Cells.Rows());
    g.Height = 0.2 * rh + std::min(rows, cap) * rh;
    g.Width = widthShare * W;
    // The single column fills the whole grid, rounded to whole twips.
    g.ColWidth = {std::nearbyint(g.Width)};
    g.Left = left;
    g.Top = top;
    FormGrid& foot = f.StatHeaderGrid[static_cast<std::size_t>(n)];
    // The footer copies the width, font and left edge of its grid, so totals stand under the
    // figures they sum. A null footer leaves the footer grid as it was.
    if (footer != nullptr) {
      foot.Reset(1, 1);
      foot.Cells.SetCell(0, 0, *footer);
      foot.Height = rh;
      foot.Width = g.Width;
      foot.ColWidth = g.ColWidth;
      foot.FontSize = g.FontSize;
      foot.Left = g.Left;
      foot.Top = g.Top + g.Height;
      foot.Visible = !inGame;
    }
    g.Visible = true;
  }
  double FirstLeft() const { return 0.005 * W; }
  // Reads the place and width of grid m, so m must have gone through Finish first; this fixes the
  // order in which the panels build their grids.
  double RightOf(int m, double gap) { return Grid(m).Left + Grid(m).Width + gap; }
};

// Takes the sizes afresh from StatPicture at each call, so a panel follows a resized picture.
PanelFrame FrameOf(RosterForm& f) {
  return {f, f.StatPicture.Width, f.StatPicture.Height, kPanelRowTwips, f.w.game.GameInProgress == "Y"};
}

// Fifteen characters for every name, long or short; the titles and footers count on this width for
// their columns.
std::string NameField(const Side& s, int slot) { return PaddedLeft(s.PlayerDisplayName[slot], 15); }

}  // namespace panels

// ---- offense ------------------------------------------------------------------------------------

void RosterForm::ShowOffensePanel() {
  using namespace panels;
  // Fills grids 1 to 4 from the player lists in world.completion, which must already be built for
  // this side. Passing stands on top; rushing, receiving and fumbles share a line below it, each
  // placed from the grid before.
  World& world = w;
  PanelFrame frame = FrameOf(*this);
  const int side = world.scratch.LoopSide;
  Side& s = world.sides[side];
  // Picks which set of stat lines the player rows read. The team totals in the footers come from
  // the side's own fields, not from adding up the rows.
  const int mode = world.scratch.StatLineMode;
  const CompletionState& c = world.completion;
  auto line = [&](int slot) -> const StatLine& { return s.StatLines[mode][slot]; };
  // A text grid: the title, the players' lines and the totals line, read back as rows and
  // the footer.
  auto textGrid = [&](int n, const std::string& title, const Slots& slots, const std::function<std::string(int)>& row,
                      const std::string& totals) {
    // Leaves sizing to the caller, because each grid has its own cap, width and place. The totals
    // text is handed back unchanged to serve as the footer.
    frame.Begin(n, title);
    for (int slot : slots) frame.Row(n, slot, row(slot));
    return totals;
  };

  // Passing.
  const std::string passHead = "Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate";
  auto passRow = [&](int slot) {
    const StatLine& l = line(slot);
    // PasserRating takes its player from scratch.PlayerIndex and leaves the rating in
    // scratch.CalcValue, so the index is set first and the value read at once. Afterwards
    // PlayerIndex holds the last passer listed.
    world.scratch.PlayerIndex = slot;
    PasserRating(world);
    const double rating = world.scratch.CalcValue;
    // Avg is yards per completion, not per attempt: 210 yards on 18 completions give 11.7. The
    // field widths match the title, where 17 characters come before "Att": 15 for the name and 2
    // blanks.
    const long att = l.PassAttempts, cmp = l.Completions;
    return NameField(s, slot) + Blanks(2) + PadTo(Whole(att), 3) + PadTo(Whole(cmp), 4) +
           PadTo(OneDecimal(Percent(cmp, att)), 6) + PadTo(Whole(l.PassingYards), 5) +
           PadTo(OneDecimal(cmp == 0 ? 0.0 : Tenth(Ratio(l.PassingYards, cmp))), 5) + PadTo(Whole(l.PassLong), 4) +
           PadTo(Whole(l.BadPasses), 4) + PadTo(Whole(l.Passes25Plus), 3) + PadTo(Whole(l.InterceptionsThrown), 4) +
           PadTo(OneDecimal(att == 0 ? 0.0 : Tenth(Ratio(l.InterceptionsThrown * 100.0, att))), 6) +
           PadTo(Whole(l.PassingTouchdowns), 4) +
           PadTo(OneDecimal(att == 0 ? 0.0 : Tenth(Ratio(l.PassingTouchdowns * 100.0, att))), 6) +
           PadTo(Whole(l.TimesSacked), 4) + PadTo(OneDecimal(rating), 6);
  };
  std::string passTotals = Blanks(17);
  // From 1000 attempts on the figures are left out, and the footer is a line of 17 blanks.
  if (s.PassAttemptsToday < 1000) {
    const long att = s.PassAttemptsToday, cmp = s.PassCompletionsToday, yds = s.PassYardsToday;
    const long ints = s.InterceptionsThrownToday, tds = s.PassTouchdownsToday;
    // These averages are rounded by the one-decimal format alone, without Tenth. The rating comes
    // from PasserRatingOf, which takes the team figures directly and needs no player in scratch.
    passTotals += PadTo(Whole(att), 3) + PadTo(Whole(cmp), 4) + PadTo(OneDecimal(Ratio(cmp * 100.0, att)), 6) +
                  PadTo(Whole(yds), 5) + PadTo(OneDecimal(Ratio(yds, cmp)), 5) + PadTo(Whole(s.TeamLongestPass), 4) +
                  PadTo(Whole(s.TeamBadPasses), 4) + PadTo(Whole(s.TeamPasses25Plus), 3) + PadTo(Whole(ints), 4) +
                  PadTo(OneDecimal(Ratio(ints * 100.0, att)), 6) + PadTo(Whole(tds), 4) +
                  PadTo(OneDecimal(Ratio(tds * 100.0, att)), 6) + PadTo(Whole(s.SackedToday), 4) +
                  PadTo(OneDecimal(PasserRatingOf(att, cmp, yds, tds, ints)), 6);
  }
  const std::string passFooter =
      textGrid(1, "Passing" + Blanks(10) + passHead, ListOf(c.PasserList, c.PasserListCount), passRow, passTotals);
  frame.Finish(1, 6, 0.67, frame.FirstLeft(), 0.01 * frame.H, &passFooter);

  // Rushing.
  auto rushRow = [&](int slot) {
    // Name and one blank make 16 characters, the length of "Rushing" and its 9 blanks in the
    // title; changing one width means changing the title and the totals too.
    const StatLine& l = line(slot);
    return NameField(s, slot) + " " + PadTo(Whole(l.RushAttempts), 3) + PadTo(Whole(l.RushYards), 5) +
           PadTo(OneDecimal(l.RushAttempts == 0 ? 0.0 : Tenth(Ratio(l.RushYards, l.RushAttempts))), 5) + PadTo(Whole(l.Rushes10Plus), 3) +
           PadTo(Whole(l.RushFirstDowns), 4) + PadTo(Whole(l.RushLong), 3) + PadTo(Whole(l.RushTouchdowns), 3);
  };
  std::string rushTotals = Blanks(16);
  // The same limit as for passing: from 1000 carries on, only the blanks are shown.
  if (s.RushAttemptsToday < 1000)
    rushTotals += PadTo(Whole(s.RushAttemptsToday), 3) + PadTo(Whole(s.TeamRushYards), 5) +
                  PadTo(OneDecimal(Ratio(s.TeamRushYards, s.RushAttemptsToday)), 5) + PadTo(Whole(s.TeamRuns10Plus), 3) +
                  PadTo(Whole(s.TeamRushFirstDowns), 4) + PadTo(Whole(s.TeamLongestRun), 3) +
                  PadTo(Whole(s.TeamRushTouchdowns), 3);
  const std::string rushFooter = textGrid(2, "Rushing" + Blanks(9) + "Att  Yds  Avg 10  FD Lg TD",
                                          ListOf(c.RusherList, c.RusherListCount), rushRow, rushTotals);
  // Grids 3 and 4 take their top from this grid, so it has to be finished before them.
  frame.Finish(2, 16, 0.35, frame.FirstLeft(), 0.28 * frame.H, &rushFooter);

  // Receiving.
  auto receiveRow = [&](int slot) {
    const StatLine& l = line(slot);
    // The name is cut to 10 characters here, so 16 - name.size() cannot fall below 6 and wrap
    // around.
    std::string name = s.PlayerDisplayName[slot].substr(0, 10);
    // No receptions show as a blank, not as 0, and the average is then 0.0. Targets stand in the
    // column headed "Att".
    return name + Blanks(16 - name.size()) + PadTo(WholeOrBlank(l.Receptions), 4) + PadTo(Whole(l.Drops), 3) +
           PadTo(Whole(l.Targets), 5) + PadTo(Whole(l.ReceivingYards), 5) +
           PadTo(OneDecimal(Ratio(l.ReceivingYards, l.Receptions)), 5) + PadTo(Whole(l.Receptions25Plus), 3) +
           PadTo(Whole(l.ReceivingFirstDowns), 4) + PadTo(Whole(l.ReceivingLong), 3) +
           PadTo(Whole(l.ReceivingTouchdowns), 3);
  };
  const std::string receiveTotals =
      Blanks(16) + PadTo(WholeOrBlank(s.TeamReceptions), 4) + PadTo(Whole(s.TeamRecDrops), 3) +
      PadTo(Whole(s.TeamPassTargets), 5) + PadTo(Whole(s.TeamReceivingYards), 5) +
      PadTo(OneDecimal(Ratio(s.TeamReceivingYards, s.TeamReceptions)), 5) + PadTo(Whole(s.TeamRec25Plus), 3) +
      PadTo(Whole(s.TeamRecFirstDowns), 4) + PadTo(Whole(s.TeamLongestReception), 3) +
      PadTo(Whole(s.TeamReceivingTouchdowns), 3);
  const std::string receiveFooter = textGrid(3, "Receiving" + Blanks(7) + " Rec Dp  Att  Yds  Avg 25  FD Lg TD",
                                             ListOf(c.ReceiverList, c.ReceiverListCount), receiveRow, receiveTotals);
  frame.Finish(3, 16, 0.42, frame.RightOf(2, 0.015 * frame.W), frame.Grid(2).Top, &receiveFooter);

  // Fumbles.
  frame.Begin(4, "Fumbles");
  // There is no team figure used here: the total is added up from the same lines the rows show.
  long fumbles = 0;
  for (int slot : ListOf(c.FumblesList, c.FumblesListCount)) {
    frame.Row(4, slot, NameField(s, slot) + " " + RightIn(line(slot).Fumbles, 2));
    fumbles += line(slot).Fumbles;
  }
  // 16 blanks match the name and its blank, so the total stands right under the counts.
  const std::string fumbleFooter = Blanks(16) + RightIn(fumbles, 2);
  frame.Finish(4, 16, 0.16, frame.RightOf(3, 0.015 * frame.W), frame.Grid(2).Top, &fumbleFooter);
}

// ---- defense -----------------------------------------------------------------------------------

void RosterForm::ShowDefensePanel() {
  using namespace panels;
  // Fills grids 1 to 8 in number order, four to a line. Seven categories show a single figure and
  // share one table and loop; interceptions have five figures and are built separately as grid 4.
  World& world = w;
  PanelFrame frame = FrameOf(*this);
  Side& s = world.sides[world.scratch.LoopSide];
  const int mode = world.scratch.StatLineMode;
  const CompletionState& c = world.completion;
  auto line = [&](int slot) -> const StatLine& { return s.StatLines[mode][slot]; };
  // One single-figure category: its grid, title, players and the function that reads its figure
  // from a stat line.
  struct Single {
    int Grid;
    const char* Title;
    Slots List;
    long (*Figure)(const StatLine&);
  };
  // The entries must stay in ascending grid order, because place sets each grid from the one
  // numbered before it. Number 4 is missing on purpose: the loop builds it just before grid 5.
  const Single singles[] = {
      {1, "Tackles", ListOf(c.TacklesList, c.TacklesListCount), [](const StatLine& l) -> long { return l.Tackles; }},
      {2, "Sacks", ListOf(c.SacksList, c.RusherWeight), [](const StatLine& l) -> long { return l.Sacks; }},
      {3, "Stuffs", ListOf(c.StuffsList, c.StuffsListCount), [](const StatLine& l) -> long { return l.Stuffs; }},
      {5, "Hurries", ListOf(c.HurriesList, c.HurriesListCount), [](const StatLine& l) -> long { return l.Hurries; }},
      {6, "Forced Fumbles", ListOf(c.ForcedFumblesList, c.ForcedFumblesListCount),
       [](const StatLine& l) -> long { return l.ForcedFumbles; }},
      {7, "Fumble Recoveries", ListOf(c.FumbleRecoveriesList, c.FumbleRecoveriesListCount),
       [](const StatLine& l) -> long { return l.FumblesRecovered; }},
      {8, "Deflections", ListOf(c.DeflectionsList, c.DeflectionsListCount),
       [](const StatLine& l) -> long { return l.PassesDefensed; }},
  };
  auto place = [&](int n, const std::string& footer) {
    // Grids 1 and 5 start a line at the left edge; the others stand to the right of their
    // predecessor and share its top. Grid 4 is wider, at 0.28 of the picture, to hold its five
    // columns.
    const double gap = 0.015 * frame.W;
    if (n == 1) frame.Finish(n, 11, 0.17, frame.FirstLeft(), 0.01 * frame.H, &footer);
    else if (n == 5) frame.Finish(n, 11, 0.17, frame.FirstLeft(), 0.48 * frame.H, &footer);
    else frame.Finish(n, 11, n == 4 ? 0.28 : 0.17, frame.RightOf(n - 1, gap), frame.Grid(n - 1).Top, &footer);
  };
  for (const Single& g : singles) {
    if (g.Grid == 5) {
      // Interceptions, between the first line of grids and the second.
      frame.Begin(4, "Interceptions   No  Yds   Avg  Lg TD");
      // Longest is the greatest value among the rows, not a sum. The footer's average is total
      // yards over total interceptions: 2 for 30 yards and 1 for 0 give 10.0, not the mean of 15.0
      // and 0.0.
      long ints = 0, yards = 0, longest = 0, tds = 0;
      for (int slot : ListOf(c.InterceptionsList, c.InterceptionsListCount)) {
        const StatLine& l = line(slot);
        frame.Row(4, slot, NameField(s, slot) + " " + RightIn(l.Interceptions, 2) + " " + RightIn(l.InterceptionYards, 4) +
                               " " + Decimal(Ratio(l.InterceptionYards, l.Interceptions), 5) + " " +
                               RightIn(l.InterceptionLong, 3) + " " + RightIn(l.InterceptionTouchdowns, 2));
        ints += l.Interceptions;
        yards += l.InterceptionYards;
        longest = std::max<long>(longest, l.InterceptionLong);
        tds += l.InterceptionTouchdowns;
      }
      place(4, Blanks(15) + RightIn(ints, 3) + " " + RightIn(yards, 4) + " " + Decimal(Ratio(yards, ints), 5) + " " +
                   RightIn(longest, 3) + " " + RightIn(tds, 2));
    }
    frame.Begin(g.Grid, g.Title);
    // The sum starts again for each category. Its 15 blanks and 4 characters equal the 15, 1 and 3
    // of a row, leaving the total one more digit.
    long sum = 0;
    for (int slot : g.List) {
      const long v = g.Figure(line(slot));
      frame.Row(g.Grid, slot, NameField(s, slot) + " " + RightIn(v, 3));
      sum += v;
    }
    place(g.Grid, Blanks(15) + RightIn(sum, 4));
  }
}

// ---- special teams and line play -----------------------------------------------------------------

void RosterForm::ShowSpecialTeamsPanel() {
  using namespace panels;
  // Grids 1 to 4 are shown in both modes; grids 5 to 10 only when the mode is not 1. Later grids
  // take their places from earlier ones, so the order of the blocks matters.
  World& world = w;
  PanelFrame frame = FrameOf(*this);
  Side& s = world.sides[world.scratch.LoopSide];
  const int mode = world.scratch.StatLineMode;
  const int team = world.scratch.TeamNumber;
  const CompletionState& c = world.completion;
  auto line = [&](int slot) -> const StatLine& { return s.StatLines[mode][slot]; };
  // Used where the completion state supplies no list: takes the team's slots that pass the test,
  // in slot order.
  auto ownSlots = [&](const std::function<bool(int)>& take) {
    Slots slots;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (s.Players[slot].PlayerTeam == team && take(slot)) slots.push_back(slot);
    return slots;
  };
  const double rh = frame.rh;

  // Kick returns.
  frame.Begin(1, "Kick Returns    No   Yds   Avg  Lg TD");
  {
    // Totals are gathered from the rows; the longest return is a maximum, and the average comes
    // from the summed yards and returns.
    long n = 0, yards = 0, longest = 0, tds = 0;
    for (int slot : ListOf(c.KickReturnList, c.KickReturnListCount)) {
      const StatLine& l = line(slot);
      frame.Row(1, slot, NameField(s, slot) + " " + RightIn(l.KickReturns, 3) + " " + RightIn(l.KickReturnYardage, 4) + " " +
                             Decimal(Ratio(l.KickReturnYardage, l.KickReturns), 5) + " " + RightIn(l.KickReturnLong, 3) +
                             " " + RightIn(l.KickReturnTouchdowns, 2));
      n += l.KickReturns;
      yards += l.KickReturnYardage;
      longest = std::max<long>(longest, l.KickReturnLong);
      tds += l.KickReturnTouchdowns;
    }
    const std::string footer = Blanks(15) + RightIn(n, 3) + Blanks(2) + RightIn(yards, 4) + " " +
                               Decimal(Ratio(yards, n), 5) + " " + RightIn(longest, 3) + " " + RightIn(tds, 2);
    frame.Finish(1, 7, 0.29, frame.FirstLeft(), 0.01 * frame.H, &footer);
  }
  // Punt returns.
  frame.Begin(2, "Punt Returns     No FC  Yds   Avg  Lg TD");
  {
    // Fair catches have their own count and are not part of the average, so a player with fair
    // catches only shows 0.0.
    long n = 0, fair = 0, yards = 0, longest = 0, tds = 0;
    for (int slot : ListOf(c.PuntReturnList, c.PuntReturnListCount)) {
      const StatLine& l = line(slot);
      frame.Row(2, slot, NameField(s, slot) + " " + RightIn(l.PuntReturns, 3) + " " + RightIn(l.FairCatches, 2) + " " +
                             RightIn(l.PuntReturnYards, 4) + " " + Decimal(Ratio(l.PuntReturnYards, l.PuntReturns), 5) +
                             " " + RightIn(l.PuntReturnLong, 3) + " " + RightIn(l.PuntReturnTouchdowns, 2));
      n += l.PuntReturns;
      fair += l.FairCatches;
      yards += l.PuntReturnYards;
      longest = std::max<long>(longest, l.PuntReturnLong);
      tds += l.PuntReturnTouchdowns;
    }
    const std::string footer = Blanks(16) + RightIn(n, 3) + RightIn(fair, 3) + " " + RightIn(yards, 4) + " " +
                               Decimal(Ratio(yards, n), 5) + " " + RightIn(longest, 3) + " " + RightIn(tds, 2);
    frame.Finish(2, 7, 0.29, frame.RightOf(1, 0.01 * frame.W), 0.01 * frame.H, &footer);
  }
  // Kicking.
  frame.Begin(3, "Kicking         XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts");
  // One attempt of either kind is enough for a row, so a kicker who missed everything is still
  // listed.
  for (int slot : ownSlots([&](int slot) { return line(slot).ExtraPointsAttempted + line(slot).FieldGoalsAttempted > 0; })) {
    const StatLine& l = line(slot);
    const PlayerRatingsRecord& r = s.PlayerRatings[slot];
    // The distance sums are read from entry 2, which goes with the replayed season; in mode 1 both
    // average distances show 0.0.
    const bool replay = mode != 1;
    const double attemptDistance = replay ? Ratio(r.FieldGoalAttemptDistance[2], l.FieldGoalsAttempted) : 0.0;
    const double madeDistance = replay ? Ratio(r.FieldGoalMadeDistance[2], l.FieldGoalsMade) : 0.0;
    std::string attempt = OneDecimal(attemptDistance);
    if (attempt.size() > 5) attempt = attempt.substr(attempt.size() - 5);
    frame.Row(3, slot,
              NameField(s, slot) + " " + RightIn(l.ExtraPointsMade, 3) + " " + RightIn(l.ExtraPointsAttempted, 3) + " " +
                  Decimal(Percent(l.ExtraPointsMade, l.ExtraPointsAttempted), 5) + Blanks(2) +
                  RightIn(l.FieldGoalsMade, 3) + " " + RightIn(l.FieldGoalsAttempted, 3) + " " +
                  Decimal(Percent(l.FieldGoalsMade, l.FieldGoalsAttempted), 5) + Blanks(3) + attempt + " " +
                  Decimal(madeDistance, 5) + Blanks(2) +
                  Decimal(Percent(l.FieldGoalsMade40Plus, l.FieldGoalsAttempted40Plus), 5) + " " +
                  Decimal(Percent(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus), 5) + Blanks(2) +
                  RightIn(l.FieldGoalLong, 3) + Blanks(2) + RightIn(l.ExtraPointsMade + 3L * l.FieldGoalsMade, 4));
  }
  // The top is 9.5 rows below grid 1, which with its footer takes at most 7.2 + 1 = 8.2 rows. The
  // grids below therefore stay put however many returners are listed.
  frame.Finish(3, 4, 0.59, frame.FirstLeft(), frame.Grid(1).Top + 9.5 * rh, nullptr);
  // Punting.
  frame.Begin(4, "Punting         " + std::string(" No   Yds  Lg TB BK 20   Ret  Yds    Net   Gross"));
  // Requiring at least one punt is also what allows the divisions below to do without Ratio.
  for (int slot : ownSlots([&](int slot) { return line(slot).Punts > 0; })) {
    const StatLine& l = line(slot);
    const double punts = l.Punts;
    // Gross is yards per punt, and net first takes off the return yards and 20 for each touchback.
    // 10 punts for 437 yards, with 60 returned and 2 touchbacks, give 43.7 gross and (437 - 60 -
    // 40) / 10 = 33.7 net.
    const double gross = Int(static_cast<double>(l.PuntYardage) / punts * 10 + 0.5) / 10;
    const double net =
        Int(static_cast<double>(l.PuntYardage - l.PuntReturnYardsAllowed - 20 * l.PuntTouchbacks) / punts * 10 + 0.5) / 10;
    frame.Row(4, slot,
              NameField(s, slot) + " " + RightIn(l.Punts, 3) + Blanks(2) + RightIn(l.PuntYardage, 4) + Blanks(2) +
                  RightIn(l.PuntLong, 2) + " " + RightIn(l.PuntTouchbacks, 2) + " " + RightIn(l.PuntsBlocked, 2) + " " +
                  RightIn(l.PuntsInside20, 2) + Blanks(3) + RightIn(l.PuntsReturned, 3) + " " +
                  RightIn(l.PuntReturnYardsAllowed, 4) + Blanks(2) + Decimal(net, 5) + Blanks(3) + Decimal(gross, 5));
  }
  frame.Finish(4, 4, 0.5, frame.FirstLeft(), frame.Grid(3).Top + 4.5 * rh, nullptr);
  // In mode 1 the method ends here, so grids 5 to 10 are neither filled nor made visible by it.
  if (mode == 1) return;

  // Line play and penalties of the replayed season, highest first, equal figures in slot order.
  auto byValue = [&](int n, const char* title, int top, const std::function<long(int)>& figure,
                     const std::function<std::string(int, long)>& row) {
    // Sorts by counting down: for each value from top to 1 it scans all slots and writes those
    // with exactly that figure. Players with 0 get no row, and neither does a figure above top.
    // The row function runs once for each row written, so the callers add their totals inside it.
    frame.Begin(n, title);
    for (long v = top; v >= 1; --v)
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
        if (s.Players[slot].PlayerTeam == team && figure(slot) == v) frame.Row(n, slot, row(slot, v));
  };
  auto split = [&](int slot) -> const PassingSplitsRecord& { return s.PassingSplits[2][slot]; };
  // One line-play category, like the defense table but reading from the passing splits.
  struct Line {
    int Grid;
    const char* Title;
    long (*Figure)(const PassingSplitsRecord&);
  };
  // Kept in grid order, since grids 6 and 7 are placed from the one before.
  const Line lines[] = {
      {5, "Big Holes", [](const PassingSplitsRecord& p) -> long { return p.BigHoles; }},
      {6, "Bad Runs", [](const PassingSplitsRecord& p) -> long { return p.BadRuns; }},
      {7, "Sacks Allowed", [](const PassingSplitsRecord& p) -> long { return p.SacksAllowed; }},
  };
  for (const Line& g : lines) {
    // Declared inside the loop so each category starts from 0; byValue fills it through the row
    // function, and so the footer must be built after that call.
    long sum = 0;
    byValue(g.Grid, g.Title, 199, [&](int slot) { return g.Figure(split(slot)); },
            [&](int slot, long v) {
              sum += v;
              return NameField(s, slot) + " " + RightIn(v, 3);
            });
    const std::string footer = Blanks(15) + RightIn(sum, 4);
    if (g.Grid == 5) frame.Finish(5, 5, 0.18, frame.FirstLeft(), frame.Grid(4).Top + 4.5 * rh, &footer);
    else frame.Finish(g.Grid, 5, 0.18, frame.RightOf(g.Grid - 1, 0.005 * frame.W), frame.Grid(g.Grid - 1).Top, &footer);
  }
  {
    // Players are ordered by the number of penalties; yards play no part in the order. A row reads
    // count-yards, so 5 penalties for 40 yards end in "5-40".
    long sum = 0, yards = 0;
    byValue(8, "Penalties", 199, [&](int slot) -> long { return split(slot).Penalties; },
            [&](int slot, long v) {
              sum += v;
              yards += split(slot).PenaltyYardage;
              return NameField(s, slot) + " " + RightIn(v, 3) + "-" + TrimStr(static_cast<long>(split(slot).PenaltyYardage));
            });
    const std::string footer = Blanks(15) + RightIn(sum, 4) + "-" + TrimStr(yards);
    // Stands beside the punt returns at the top of the panel, not with the line-play grids.
    frame.Finish(8, 10, 0.2, frame.RightOf(2, 0.05 * frame.W), frame.Grid(2).Top, &footer);
  }
  // Snaps, from the most among the team's players down.
  auto snaps = [&](int n, const char* title, bool offense) {
    auto figure = [&](int slot) -> long {
      const PlayerRatingsRecord& r = s.PlayerRatings[slot];
      return offense ? r.OffensiveSnaps[2] : r.DefensiveSnaps[2];
    };
    // The greatest count is found first and passed as top, so no player is left out and the
    // countdown is no longer than needed. Without any snaps it is 0, and the grid holds only its
    // title.
    long most = 0;
    for (int slot : ownSlots([](int) { return true; })) most = std::max(most, figure(slot));
    byValue(n, title, static_cast<int>(most), figure, [&](int slot, long v) {
      const PlayerRecord& p = s.Players[slot];
      // The position adds 6 characters in front of the name, so a row is 26 characters long
      // against 19 in the line-play grids.
      return PaddedLeft(offense ? p.OffPosition.Get() : p.DefPosition.Get(), 5) + " " + NameField(s, slot) + " " +
             RightIn(v, 4);
    });
    // Has to follow byValue, because Begin sets the font size again each time. Grid 1 has had its
    // own since the start of the method.
    frame.Grid(n).FontSize = frame.Grid(1).FontSize - 1;
  };
  // Placed from grid 7 and level with punting, so both must be finished by now.
  snaps(9, "Snaps-Offense", true);
  frame.Finish(9, 11, 0.2, frame.RightOf(7, 0.01 * frame.W), frame.Grid(4).Top, nullptr);
  snaps(10, "Snaps-Defense", false);
  // The gap here is a fixed 30 twips instead of a share of the picture's width.
  frame.Finish(10, 11, 0.21, frame.RightOf(9, 30), frame.Grid(4).Top, nullptr);
}

}  // namespace tf
