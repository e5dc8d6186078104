/*
 * Finds single-game player performances in the league folder's saved box scores and lists them in
 * a grid. Activating the window loads the rosters into name and team tables. A search then loads
 * one box file at a time into the shared world, tests each player's line against the typed
 * minimums and copies the matches into rows before the next file replaces the data. One numbering
 * of statistics, 0 to 56, ties together the minimum boxes, the view columns and the lookup, so a
 * change to it must be made in all three. Opening a box score or printing the grid writes a report
 * file, and a one-shot flag makes the following activation keep the results.
 */
#include "leaguereports/BoxSearch.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "data/Folders.h"
#include "data/PasserRating.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/gamescreen/window/InGameReports.h"
#include "game/loading/LoadTeam.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "reports/ControlPlacement.h"

namespace tf {

namespace {

// Slots count from 1, so each team's row in the flat name and team tables has one spare entry at
// 0. This is also the stride between teams in those tables.
constexpr int kNameSlots = kPlayersPerTeam + 1;
// Has width 0 on screen. It carries the box file's name, so that a double click can find the file
// again even after the rows have been sorted.
constexpr long kFileColumn = 0;
// Columns 0 to 4 are the file, week, player, team and opponent; the view's own figures begin here.
constexpr long kFirstStatColumn = 5;
// This and the next two are positions in the 0 to 56 numbering and must agree with Groups() and
// BoxSearchStatistic.
constexpr int kTacklesBox = 49;
constexpr int kDefenceInterceptionsBox = 53;
constexpr int kPenaltiesBox = 56;
constexpr long kMostBoxLines = 500;
constexpr std::size_t kBoxInfoRecordLength = 10000;
constexpr long kBoxInfoRecord = 15;

// A run of consecutive boxes, First to Last inclusive. Captions must hold Last - First + 1
// entries, because the form indexes it by box number minus First: box 10 in the group starting at
// 8 takes entry 2, "Att".
struct MinimumGroup {
  const char* Caption;
  int First;
  int Last;
  std::vector<const char*> Captions;
};

// The order matters as well as the numbers: ViewGroup and the search's presence tests refer to
// groups by their position here, and the search treats the last one, Penalties, apart.
const std::vector<MinimumGroup>& Groups() {
  static const std::vector<MinimumGroup> kGroups = {
      {"Rushing", 0, 7, {"Fumbles", "Att", "Yds", "Avg", "10+", "FD", "Lg", "TD"}},
      {"Receiving", 8, 16, {"Rec", "Drop", "Att", "Yds", "Avg", "25+", "FD", "Lg", "TD"}},
      {"Passing", 17, 24, {"Att", "Comp", "Yds", "25+", "Int", "TD", "Sk", "Rate"}},
      {"Kick Ret", 25, 29, {"No", "Yds", "Avg", "Lg", "TD"}},
      {"Punt Ret", 30, 35, {"No", "FC", "Yds", "Avg", "Lg", "TD"}},
      {"Punting", 36, 42, {"No", "Yds", "Avg", "Tb", "20", "Bk", "Lg"}},
      {"Kicking", 43, 48, {"FGA", "FGM", "Lg", "XPA", "XPM", "Pts"}},
      {"Defense", 49, 55, {"Tkl", "Stuff", "Sack", "Hurry", "Int", "Def", "FF"}},
      {"Penalties", 56, 56, {"No"}},
  };
  return kGroups;
}

// A player without attempts gets an average of 0 instead of a division by zero, and so fails any
// minimum set on that average.
double SearchRatio(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The columns of a view: headings and each column's figure text of a player's game.
struct ViewColumn {
  const char* Heading;
  // Works on whichever game is loaded in the world at the time of the call, so the text has to be
  // taken while that box score is still in memory.
  std::function<std::string(World&, int side, int slot)> Figure;
};

// The cast drops any fraction, so this suits counts and yardages; averages go through AverageOf,
// which keeps one decimal (90 yards on 20 carries gives 4.5).
std::function<std::string(World&, int, int)> WholeOf(int box) {
  return [box](World& w, int side, int slot) { return TrimStr(static_cast<long>(BoxSearchStatistic(w, side, slot, box))); };
}
std::function<std::string(World&, int, int)> AverageOf(int box) {
  return [box](World& w, int side, int slot) { return Format(BoxSearchStatistic(w, side, slot, box), "#0.0"); };
}
// For figures that have no box number, such as a passer's longest completion or interception
// return yards. They can be shown in a view but not filtered on.
std::function<std::string(World&, int, int)> LineFigure(std::function<double(const StatLine&)> f) {
  return [f](World& w, int side, int slot) { return TrimStr(static_cast<long>(f(w.sides[side].StatLines[3][slot]))); };
}

// The keys must match the names in BoxSearchViews exactly, since at() throws for an unknown view.
// Columns appear in the order written here, which need not follow the box numbers: Punting shows
// box 42 before 39. A box can serve several views, as fumbles (box 0) do for Rushing and
// Receiving.
const std::vector<ViewColumn>& ViewColumns(const std::string& view) {
  static const std::map<std::string, std::vector<ViewColumn>> kViews = {
      {"Rushing", {{"  Att", WholeOf(1)}, {" Yds", WholeOf(2)}, {" Avg", AverageOf(3)}, {"  10+", WholeOf(4)},
                   {"   FD", WholeOf(5)}, {"   Lg", WholeOf(6)}, {"   TD", WholeOf(7)}, {"      F", WholeOf(0)}}},
      {"Receiving", {{" Rec", WholeOf(8)}, {"Drop", WholeOf(9)}, {"  Att", WholeOf(10)}, {" Yds", WholeOf(11)},
                     {" Avg", AverageOf(12)}, {"  25+", WholeOf(13)}, {"   FD", WholeOf(14)}, {"   Lg", WholeOf(15)},
                     {"   TD", WholeOf(16)}, {"      F", WholeOf(0)}}},
      {"Passing", {{" Att", WholeOf(17)}, {"Cmp", WholeOf(18)}, {" Yds", WholeOf(19)},
                   {"   Lg", LineFigure([](const StatLine& l) { return static_cast<double>(l.PassLong); })},
                   {" Bad", LineFigure([](const StatLine& l) { return static_cast<double>(l.BadPasses); })},
                   {"  25+", WholeOf(20)}, {" Int", WholeOf(21)}, {"   TD", WholeOf(22)}, {"   Sk", WholeOf(23)},
                   {" Rate", [](World& w, int side, int slot) { return Format(BoxSearchStatistic(w, side, slot, 24), "##0.0"); }}}},
      {"Kick Returns", {{"    No", WholeOf(25)}, {" Yds", WholeOf(26)}, {" Avg", AverageOf(27)}, {"   Lg", WholeOf(28)},
                        {"   TD", WholeOf(29)}}},
      {"Punt Returns", {{"   No", WholeOf(30)}, {"  FC", WholeOf(31)}, {" Yds", WholeOf(32)}, {" Avg", AverageOf(33)},
                        {"   Lg", WholeOf(34)}, {"   TD", WholeOf(35)}}},
      {"Punting", {{"   No", WholeOf(36)}, {" Yds", WholeOf(37)}, {"   Lg", WholeOf(42)}, {"   Tb", WholeOf(39)},
                   {"   Bk", WholeOf(41)}, {"   20", WholeOf(40)}, {" Avg", AverageOf(38)}}},
      {"Kicking", {{" FGA", WholeOf(43)}, {" FGM", WholeOf(44)}, {"   Lg", WholeOf(45)}, {"XPA", WholeOf(46)},
                   {"XPM", WholeOf(47)}, {" Pts", WholeOf(48)}}},
      {"Defense", {{"   Tkl", WholeOf(49)}, {"  Stf", WholeOf(50)}, {"   Sk", WholeOf(51)}, {"  Hur", WholeOf(52)},
                   {"  Int", WholeOf(53)}, {"  Def", WholeOf(54)}, {"    FF", WholeOf(55)}}},
      {"Tackles", {{"  Tkl", WholeOf(49)}}},
      {"Sacks", {{"  Sk", WholeOf(51)}}},
      {"Interceptions",
       {{"  Int", WholeOf(53)},
        {" Yds", LineFigure([](const StatLine& l) { return static_cast<double>(l.InterceptionYards); })},
        {" Avg",
         [](World& w, int side, int slot) {
           // These are the interceptions a defender made; a passer's are InterceptionsThrown,
           // which is box 21.
           const StatLine& l = w.sides[side].StatLines[3][slot];
           return Format(SearchRatio(l.InterceptionYards, l.Interceptions), "#0.0");
         }},
        {"   Lg", LineFigure([](const StatLine& l) { return static_cast<double>(l.InterceptionLong); })},
        {"   TD", LineFigure([](const StatLine& l) { return static_cast<double>(l.InterceptionTouchdowns); })}}},
      {"Penalties",
       {{"   No", WholeOf(56)},
        {" Yds", [](World& w, int side, int slot) {
           return TrimStr(static_cast<long>(w.sides[side].ExtraStatLines[3][slot].GamePenaltyYards.Get()));
         }}}},
  };
  return kViews.at(view);
}

// The group whose boxes a view's own statistics are (the question asked when none is filled).
int ViewGroup(const std::string& view) {
  // The values are positions in Groups(). The defensive views and Penalties are absent and give
  // -1, so the search does not ask its view question on their account, except for Interceptions,
  // which it checks by its own box.
  static const std::map<std::string, int> kGroupOfView = {{"Rushing", 0},      {"Receiving", 1}, {"Passing", 2},
                                                          {"Kick Returns", 3}, {"Punt Returns", 4}, {"Punting", 5},
                                                          {"Kicking", 6}};
  const auto it = kGroupOfView.find(view);
  return it == kGroupOfView.end() ? -1 : it->second;
}

}  // namespace

// The display list is filled from this vector and its ListIndex is used to index it again, so the
// order on screen and the order here are the same thing.
const std::vector<std::string>& BoxSearchViews() {
  static const std::vector<std::string> kViewNames = {"Rushing", "Receiving", "Passing", "Kick Returns",
                                                      "Punt Returns", "Punting", "Kicking", "Defense",
                                                      "Tackles", "Sacks", "Interceptions", "Penalties"};
  return kViewNames;
}

// Turns a box number into the player's figure for the loaded game, taken from stat line set 3; a
// number outside 0 to 56 gives 0. Filters and columns both come through here, so a row shows the
// same statistic it was tested on. Asking for box 24 also changes the shared scratch fields.
double BoxSearchStatistic(World& w, int side, int slot, int box) {
  const StatLine& l = w.sides[side].StatLines[3][slot];
  switch (box) {
    case 0: return l.Fumbles;
    case 1: return l.RushAttempts;
    case 2: return l.RushYards;
    case 3: return SearchRatio(l.RushYards, l.RushAttempts);
    case 4: return l.Rushes10Plus;
    case 5: return l.RushFirstDowns;
    case 6: return l.RushLong;
    case 7: return l.RushTouchdowns;
    case 8: return l.Receptions;
    case 9: return l.Drops;
    case 10: return l.Targets;
    case 11: return l.ReceivingYards;
    case 12: return SearchRatio(l.ReceivingYards, l.Receptions);
    case 13: return l.Receptions25Plus;
    case 14: return l.ReceivingFirstDowns;
    case 15: return l.ReceivingLong;
    case 16: return l.ReceivingTouchdowns;
    case 17: return l.PassAttempts;
    case 18: return l.Completions;
    case 19: return l.PassingYards;
    case 20: return l.Passes25Plus;
    case 21: return l.InterceptionsThrown;
    case 22: return l.PassingTouchdowns;
    case 23: return l.TimesSacked;
    case 24: {
      // PasserRating takes its player from the scratch block and leaves the answer in CalcValue.
      // Mode 3 names the same stat line set as the other cases read. Callers must not count on
      // LoopSide, PlayerIndex or StatLineMode surviving this case.
      w.scratch.LoopSide = side;
      w.scratch.PlayerIndex = slot;
      w.scratch.StatLineMode = 3;
      PasserRating(w);
      return w.scratch.CalcValue;
    }
    case 25: return l.KickReturns;
    case 26: return l.KickReturnYardage;
    case 27: return SearchRatio(l.KickReturnYardage, l.KickReturns);
    case 28: return l.KickReturnLong;
    case 29: return l.KickReturnTouchdowns;
    case 30: return l.PuntReturns;
    case 31: return l.FairCatches;
    case 32: return l.PuntReturnYards;
    case 33: return SearchRatio(l.PuntReturnYards, l.PuntReturns);
    case 34: return l.PuntReturnLong;
    case 35: return l.PuntReturnTouchdowns;
    case 36: return l.Punts;
    case 37: return l.PuntYardage;
    case 38: return SearchRatio(l.PuntYardage, l.Punts);
    case 39: return l.PuntTouchbacks;
    case 40: return l.PuntsInside20;
    case 41: return l.PuntsBlocked;
    case 42: return l.PuntLong;
    case 43: return l.FieldGoalsAttempted;
    case 44: return l.FieldGoalsMade;
    case 45: return l.FieldGoalLong;
    case 46: return l.ExtraPointsAttempted;
    case 47: return l.ExtraPointsMade;
    // Kicking points only: 3 field goals and 2 extra points make 11. Touchdowns the player scored
    // are not added.
    case 48: return 3.0 * l.FieldGoalsMade + l.ExtraPointsMade;
    case 49: return l.Tackles;
    case 50: return l.Stuffs;
    case 51: return l.Sacks;
    case 52: return l.Hurries;
    case 53: return l.Interceptions;
    case 54: return l.PassesDefensed;
    case 55: return l.ForcedFumbles;
    case 56: return w.sides[side].ExtraStatLines[3][slot].GamePenalties;
    default: return 0;
  }
}

// Builds the window from the group table: one column of boxes per group, 1540 units apart. The
// ninth group starts at 240 + 8 * 1540 = 12560 and its boxes end at 14000, just inside the frame's
// right edge of 14280, so another group would need a new layout.
BoxSearchForm::BoxSearchForm(World& w) : w_(w) {
  PlaceControl(Frame1, "Search Minimums", 120, 120, 14160, 3600, 8);
  double left = 240;
  for (const MinimumGroup& g : Groups()) {
    Control caption;
    PlaceControl(caption, g.Caption, left, 420, 1500, 300, 8);
    caption.FontBold = true;
    caption.ForeColor = kWhite;
    GroupCaptions.push_back(caption);
    // k is the box number itself, not a position within the group, so BoxSearch[k] is later read
    // under the number that BoxSearchStatistic uses.
    for (int k = g.First; k <= g.Last; ++k) {
      const double top = 720 + (k - g.First) * 315.0;
      PlaceControl(BoxSearchLabel[k], g.Captions[static_cast<std::size_t>(k - g.First)], left, top + 30, 720, 285, 8);
      BoxSearchLabel[k].ForeColor = kWhite;
      PlaceControl(BoxSearch[k], "", left + 780, top, 660, 285, 8);
    }
    left += 1540;
  }
  PlaceControl(CLEARCommand, "&Clear Filter", 240, 3840, 1500, 420, 8);
  PlaceControl(SearchCommand, "&Search", 1860, 3840, 1500, 420, 8);
  PlaceControl(ViewPrintCommand, "View/Print", 3480, 3840, 1500, 420, 8);
  PlaceControl(Command1, "E&xit", 12780, 3840, 1500, 420, 8);
  PlaceControl(Frame9, "Display", 5160, 3780, 3240, 540, 8);
  PlaceControl(ViewList, "", 6120, 3840, 2160, 360, 8);
  PlaceControl(StatusLabel, "", 8520, 3900, 4080, 300, 8);
  PlaceControl(HeaderGrid, "", 120, 4440, 14160, 285, 8);
  PlaceControl(Grid, "", 120, 4725, 14160, 4695, 8);
  HeaderGrid.BackColor = Grid.BackColorFixed;
  Frame1.ForeColor = Frame9.ForeColor = StatusLabel.ForeColor = kWhite;
  // Sized for team and slot numbers that both count from 1, with row and entry 0 left unused.
  // NameOf and TeamOf depend on this size.
  BoxSearchNames.assign(static_cast<std::size_t>(kMaxTeams + 1) * kNameSlots, std::string());
  BoxSearchTeams.assign(static_cast<std::size_t>(kMaxTeams + 1) * kNameSlots, 0);
}

// Returns a reference, so the same call fills the table on activation and reads it when a row is
// added. The slot must lie within 0 to kPlayersPerTeam: at() checks the table as a whole, not the
// single team's row.
std::string& BoxSearchForm::NameOf(int team, int slot) {
  return BoxSearchNames.at(static_cast<std::size_t>(team) * kNameSlots + static_cast<std::size_t>(slot));
}
int& BoxSearchForm::TeamOf(int team, int slot) {
  return BoxSearchTeams.at(static_cast<std::size_t>(team) * kNameSlots + static_cast<std::size_t>(slot));
}

void BoxSearchForm::Form_Load() {
  Loaded = true;
  StatusLabel.Caption.clear();
  ViewList.Items = BoxSearchViews();
  // A view must be chosen before SetColumns runs, as the columns are built from the list's index.
  ViewList.ListIndex = 0;
  SetColumns();
}

// Runs on two occasions. When a report has just closed, the flag is used up and nothing is
// reloaded; otherwise the name and team tables are rebuilt from the current rosters, which
// overwrites side 1 of the world.
void BoxSearchForm::Form_Activate() {
  Visible = true;
  if (BoxSearchReturning == 1) {
    BoxSearchReturning = 0;
    return;
  }
  const HourglassHeld hourglass(Busy);
  std::fill(BoxSearchNames.begin(), BoxSearchNames.end(), std::string());
  // Zero matches no real team, so slots of teams that are not loaded below are passed over by the
  // search.
  std::fill(BoxSearchTeams.begin(), BoxSearchTeams.end(), 0);
  for (int team = 1; team <= kMaxTeams; ++team) {
    if (!OccupiedSlot(w_, team)) continue;
    // LoadTeam gets its arguments through the world, so the side and team number have to be set
    // before each call.
    w_.scratch.LoopSide = 1;
    w_.scratch.TeamNumber = team;
    w_.sides[1].SideTeamNumber = team;
    LoadTeam(w_);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const PlayerRecord& p = w_.sides[1].Players[slot];
      NameOf(team, slot) = p.FullName.Get();
      // The player's own team number is stored rather than the loop's, so that the search can tell
      // a slot whose player does not belong to the team.
      TeamOf(team, slot) = p.PlayerTeam;
    }
  }
  ReturnToProgramFolder(w_);
  Busy = false;
}

// Rebuilds both grids for the chosen view and drops the rows of the last search. An index below 0,
// meaning nothing is selected, counts as the first view.
void BoxSearchForm::SetColumns() {
  const std::string& view = BoxSearchViews().at(static_cast<std::size_t>(std::max(0, ViewList.ListIndex)));
  const std::vector<ViewColumn>& columns = ViewColumns(view);
  const long count = kFirstStatColumn + static_cast<long>(columns.size());
  // The first width of 0 hides the file name column.
  std::vector<double> widths = {0, 380, 1900, 1350, 1350};
  for (std::size_t k = 0; k < columns.size(); ++k) widths.push_back(view == "Passing" && k + 1 == columns.size() ? 580 : 480);
  std::vector<TextAlign> alignment(static_cast<std::size_t>(count), TextAlign::Right);
  alignment[2] = alignment[3] = alignment[4] = TextAlign::Left;
  // The headings live in a grid of their own above the results. Both get the same widths and
  // alignment so that they line up, and the result grid's own heading row is given height 0.
  for (GridControl* g : {&Grid, &HeaderGrid}) {
    g->Cells = Table(1, count, 1);
    g->ColWidths = widths;
    g->ColAlignment = alignment;
    g->RowHeights = {g == &Grid ? 0.0 : 285.0};
  }
  // The player column is headed with the view's name. The pointer stays valid because the name
  // belongs to a static list.
  const char* const headings[] = {"", "Wk", view.c_str(), "Team", "Opponent"};
  for (long c = 0; c < kFirstStatColumn; ++c) HeaderGrid.SetText(0, c, headings[c]);
  for (std::size_t k = 0; k < columns.size(); ++k) HeaderGrid.SetText(0, kFirstStatColumn + static_cast<long>(k), columns[k].Heading);
  for (long c = 0; c < count; ++c) Grid.SetText(0, c, HeaderGrid.TextMatrix(0, c));
}

// Only the boxes are emptied; the rows already found stay until the next search.
void BoxSearchForm::ClearCommand_Click() {
  for (int k = 0; k < kBoxSearchMinimums; ++k) BoxSearch[k].Caption.clear();
}

// The results are dropped, but the form object and its tables remain; the next activation rebuilds
// the tables.
void BoxSearchForm::Command1_Click() {
  Grid.SetRows(1);
  Grid.Clear();
  Visible = false;
}

// Reads the minimums, confirms broad searches, then goes through the box files one by one. An
// empty folder is reported before the grid is touched, whereas answering No to a question leaves
// the grid already cleared by SetColumns.
void BoxSearchForm::SearchCommand_Click() {
  const std::vector<std::string> files = ListFolder(w_.program.LeagueFolder);
  if (files.empty()) {
    const std::string text = "No Box Scores Are Available In " + w_.program.LeagueFolder + "!";
    w_.services.Prompt->Tell(text, text);
    return;
  }
  const HourglassHeld hourglass(Busy);
  SetColumns();
  const std::string view = BoxSearchViews().at(static_cast<std::size_t>(std::max(0, ViewList.ListIndex)));
  std::array<double, kBoxSearchMinimums> minimum{};
  std::array<bool, kBoxSearchMinimums> active{};
  bool any = false;
  for (int k = 0; k < kBoxSearchMinimums; ++k) {
    minimum[static_cast<std::size_t>(k)] = Val(BoxSearch[k].Caption);
    // Only a figure above zero filters. A minimum of 0 or a negative yardage is the same as none.
    active[static_cast<std::size_t>(k)] = minimum[static_cast<std::size_t>(k)] > 0;
    any = any || active[static_cast<std::size_t>(k)];
  }
  // Each question is asked under the normal pointer; a Yes goes on under the hourglass.
  Prompter& prompt = *w_.services.Prompt;
  // After a No the pointer is left normal, since the caller returns at once.
  const auto confirmed = [&](const std::string& question, const std::string& title) {
    Busy = false;
    if (prompt.Ask(question, title, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return false;
    Busy = true;
    return true;
  };
  if (!any && !confirmed("Search Without Any Filters?", "Possible Lengthy Search")) return;
  const std::vector<MinimumGroup>& groups = Groups();
  const auto groupActive = [&](const MinimumGroup& g) {
    for (int k = g.First; k <= g.Last; ++k)
      if (active[static_cast<std::size_t>(k)]) return true;
    return false;
  };
  const int viewGroup = ViewGroup(view);
  // Asks again when the view shown has no minimum of its own. With Passing on display and only a
  // rushing minimum filled in, the question is "View PASSING For This Search?", because the rows
  // would be chosen by rushing but show passing.
  const bool ask = (viewGroup >= 0 && !groupActive(groups[static_cast<std::size_t>(viewGroup)])) ||
                   (view == "Interceptions" && !active[kDefenceInterceptionsBox]);
  if (ask) {
    const std::string question = "View " + UCase(view) + " For This Search?";
    if (!confirmed(question, question)) return;
  }

  // The statistic a group needs its players to have at all.
  const std::array<std::function<double(World&, int, int)>, 8> presence = {
      [](World& w, int s, int p) { return BoxSearchStatistic(w, s, p, 1); },
      [](World& w, int s, int p) { return BoxSearchStatistic(w, s, p, 10); },
      [](World& w, int s, int p) { return BoxSearchStatistic(w, s, p, 17); },
      [](World& w, int s, int p) { return BoxSearchStatistic(w, s, p, 25); },
      [](World& w, int s, int p) { return BoxSearchStatistic(w, s, p, 30); },
      [](World& w, int s, int p) { return BoxSearchStatistic(w, s, p, 36); },
      [](World&, int, int) { return 1.0; },
      [](World& w, int s, int p) {
        // Any one defensive figure is enough for the Defense group; penalties are not part of the
        // sum.
        const StatLine& l = w.sides[s].StatLines[3][p];
        return static_cast<double>(l.Tackles + l.Sacks + l.ForcedFumbles + l.Stuffs + l.Interceptions + l.PassesDefensed +
                                   l.Hurries);
      }};
  long count = 0;
  for (const std::string& name : files) {
    // Other files in the folder are skipped by name, in either case of letters, and then those too
    // small to be a box score, before anything is loaded.
    if (UCase(Left(name, 3)) != "BOX") continue;
    const std::string path = JoinPath(w_.program.LeagueFolder, name);
    if (FileLengthOrZero(path) < kSmallestBoxFile || !IsBareName(name)) continue;
    // LoadBoxScore takes the file from BoxFileName, and AddRow later writes the same field into
    // the row's hidden column.
    w_.completion.BoxFileName = name;
    LoadBoxScore(w_);
    ReturnToProgramFolder(w_);
    w_.game.GameInProgress = "N";
    // Kept in a local because the statistics below work through the same scratch block.
    const int week = w_.scratch.CurrentWeek;
    for (int side = 1; side <= 2; ++side) {
      const int team = w_.sides[side].SideTeamNumber;
      // The team number comes from the file and is about to index the name and team tables, so it
      // is checked first.
      if (team < 1 || team > kMaxTeams) continue;
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        // Names come from the rosters read on activation, not from the box score. A slot is used
        // only if the player now in it belongs to this team.
        if (TeamOf(team, slot) != team) continue;
        if (w_.sides[side].StatLines[3][slot].Games == 0) continue;
        bool listed = true;
        // For each group with a minimum, the player must have the group's basic figure at all:
        // carries, targets, passes, returns or punts. presence[g] pairs with Groups()[g], so the
        // two orders must match. Kicking's test always passes, leaving it to the minimums, and the
        // last group, Penalties, has no entry.
        for (std::size_t g = 0; g + 1 < groups.size() && listed; ++g)
          if (groupActive(groups[g]) && presence[g](w_, side, slot) == 0) listed = false;
        if (listed && active[kDefenceInterceptionsBox] && BoxSearchStatistic(w_, side, slot, kDefenceInterceptionsBox) == 0)
          listed = false;
        if (listed && active[kTacklesBox] && BoxSearchStatistic(w_, side, slot, kTacklesBox) == 0) listed = false;
        if (listed && active[kPenaltiesBox] && BoxSearchStatistic(w_, side, slot, kPenaltiesBox) == 0) listed = false;
        // Every filled box must be met, across groups too, and a figure equal to the minimum
        // passes. Averages are compared unrounded: with a minimum of 3.5 a carry, 70 yards on 20
        // carries is listed and 69 yards (3.45) is not.
        for (int k = 0; k < kBoxSearchMinimums && listed; ++k)
          if (active[static_cast<std::size_t>(k)] && BoxSearchStatistic(w_, side, slot, k) < minimum[static_cast<std::size_t>(k)])
            listed = false;
        if (!listed) continue;
        // The row has to be written now, as the next file's load replaces both sides.
        AddRow(side, slot, week);
        ++count;
        StatusLabel.Caption = count == 1 ? "1 Record Found." : TrimStr(count) + " Records Found.";
        // An optional callback, called once for each new row after the count on the status line is
        // up to date.
        if (RowAdded) RowAdded();
      }
    }
  }
  Busy = false;
  prompt.Tell("Search Complete." + Str(count) + " Records Found.", "Search Complete");
}

// Needs the box score still loaded, with BoxFileName naming it: apart from the player's name, the
// row is drawn from the world as it stands.
void BoxSearchForm::AddRow(int side, int slot, int week) {
  const std::string view = BoxSearchViews().at(static_cast<std::size_t>(std::max(0, ViewList.ListIndex)));
  const int team = w_.sides[side].SideTeamNumber;
  const int opponent = w_.sides[side == 1 ? 2 : 1].SideTeamNumber;
  // A team number outside the city table gives a blank cell instead of an out-of-range read.
  const auto city = [this](int t) { return t >= 1 && t <= kTransferSlot ? Trim(w_.league.CityNames[t]) : ""; };
  // The row count before growing is the new row's index; with the heading in row 0, the first
  // result goes to row 1.
  const long row = Grid.Rows();
  Grid.SetRows(row + 1);
  Grid.RowHeight(row) = 240;
  Grid.SetText(row, kFileColumn, w_.completion.BoxFileName);
  Grid.SetText(row, 1, TrimStr(week));
  Grid.SetText(row, 2, NameOf(team, slot));
  Grid.SetText(row, 3, city(team));
  Grid.SetText(row, 4, city(opponent));
  const std::vector<ViewColumn>& columns = ViewColumns(view);
  for (std::size_t k = 0; k < columns.size(); ++k)
    Grid.SetText(row, kFirstStatColumn + static_cast<long>(k), columns[k].Figure(w_, side, slot));
}

void BoxSearchForm::HeaderGrid_Click(long column) {
  if (column < 0 || column >= Grid.Cols()) return;
  Grid.Col = column;
  // The descriptive columns, week included, sort from the lowest up, and the figures from the
  // highest down so that the best games come first.
  Grid.Sort(column < kFirstStatColumn ? GridSort::GenericAscending : GridSort::GenericDescending);
}

// Opens the box score behind a row: loads its header and film references, copies its printed lines
// to the report file, loads both rosters and hands over to the report window. Row 0 is the heading
// and is ignored.
void BoxSearchForm::Grid_DblClick(long row) {
  if (row < 1 || row >= Grid.Rows()) return;
  const std::string name = Grid.TextMatrix(row, kFileColumn);
  // The name is read back from a grid cell and joined to the league folder, so anything but a bare
  // file name is refused.
  if (!IsBareName(name)) return;
  w_.report.WorkFilePath = JoinPath(w_.program.LeagueFolder, name);
  w_.report.ReportFilmOpen = 0;
  w_.completion.BoxFileName = name;
  LoadBoxScoreHeader(w_);
  const std::string path = InLeagueFolder(w_, name);
  BoxInfoBlock block{};
  RecordFile(path, kBoxInfoRecordLength, RecordFile::Mode::Read).Read(kBoxInfoRecord, block);
  w_.completion.BoxInfo = block;
  w_.completion.FilmFileName = block.FilmFileName.GetRightTrimmed();
  // The bound is inclusive: 451 entries are copied, and both arrays must be at least that long.
  for (long k = 0; k <= 450; ++k) w_.completion.BoxLinePlayNumbers[k] = block.BoxLineFilmRefs[k];
  std::string text;
  long written = 0;
  for (const std::string& line : StoredBoxLines(path)) {
    // Copying ends before the first line that starts with GAME, in either case, or after 500
    // lines, whichever comes first.
    if (UCase(Left(line, 4)) == "GAME" || written >= kMostBoxLines) break;
    text += line + "\r\n";
    ++written;
  }
  // Until here WorkFilePath pointed at the box score itself. It has to be moved to the report file
  // before the write, or the saved game would be overwritten.
  w_.report.WorkFilePath = ReportFilePath(w_);
  ReplaceFile(w_.report.WorkFilePath, text);
  // Unlike the load on activation, this relies on SideTeamNumber already holding the two teams of
  // the opened game.
  for (int side = 1; side <= 2; ++side) {
    w_.scratch.LoopSide = side;
    w_.scratch.TeamNumber = w_.sides[side].SideTeamNumber;
    LoadTeam(w_);
  }
  ReturnToProgramFolder(w_);
  // Must be set before Form_Activate is called below; without it every roster would be read again
  // over the sides loaded here.
  BoxSearchReturning = 1;
  w_.report.ReportScrolling = 0;
  w_.report.ReportKind = "BOXSCORE";
  if (w_.services.Reports != nullptr) w_.services.Reports->StatReportXXX(w_);
  // The window is active again once the box score has closed; it keeps its results.
  Form_Activate();
}

// Lays the grid out as fixed-width text. The leading columns take 55 characters and each figure 6,
// so Rushing with its eight figures makes lines of 103. The hidden file name is left out.
std::string BoxSearchForm::GridReportText() const {
  ReportWriter out;
  const auto line = [&](const GridControl& g, long row) {
    const Table& t = g.Cells;
    std::string text = RightAlign(t.Cell(row, 1), 3) + " " + LeftAlign(t.Cell(row, 2), 18) + " " + LeftAlign(t.Cell(row, 3), 15) +
                       " " + LeftAlign(t.Cell(row, 4), 15) + " ";
    for (long c = kFirstStatColumn; c < t.Cols(); ++c) text += RightAlign(t.Cell(row, c), 6);
    out.Print({text});
  };
  line(HeaderGrid, 0);
  // Starts at 1 because row 0 of the result grid repeats the heading just printed.
  for (long row = 1; row < Grid.Rows(); ++row) line(Grid, row);
  return out.Text();
}

void BoxSearchForm::ViewPrintCommand_Click() {
  // One row means only the heading is there, so there is nothing to print.
  if (Grid.Rows() <= 1) return w_.services.Prompt->Beep();
  // Used up by the Form_Activate call at the end, which then shows the window again with its rows
  // intact. With no report service the text file is still written.
  BoxSearchReturning = 1;
  w_.report.WorkFilePath = ReportFilePath(w_);
  ReplaceFile(w_.report.WorkFilePath, GridReportText());
  ReturnToProgramFolder(w_);
  w_.report.ReportKind = "DATABASE";
  if (w_.services.Reports != nullptr) w_.services.Reports->StatReportXXX(w_);
  Form_Activate();
}

}  // namespace tf
