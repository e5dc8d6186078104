/*
 * Counts the plays stored in teams' scouting histories and shows how often formations, play types,
 * coverages and the like occur, as percentages in one grid for offense and one for defense.
 * FilterOf reads a tab's lists, TallyTab picks one team's history or the league's, TallyOffense or
 * TallyDefense adds up the matching entries in a ScoutTallies, and the Fill methods turn the
 * counts into text. Form_Load has to run before Form_Activate, since it fills the lists and sets
 * Ready, without which the display methods return at once. Command2_Click writes the shown grid to
 * a report file.
 */
#include "analysis/ScoutingReport.h"

#include <algorithm>

#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"

namespace tf {

namespace {

// The offensive entry's call codes, by their byte in the entry.
constexpr int kPlayKind = 4;
constexpr int kPassPattern = 5;
constexpr int kRunDirection = 6;
// A byte's meaning depends on the side: byte 7 is the blowout flag here but the key or double code
// in a defensive entry, so an entry must be read with its own side's constants.
constexpr int kOffenseBlowout = 7;
// The defensive entry's.
constexpr int kCallKind = 4;
constexpr int kCoverageKind = 5;
constexpr int kBlitzers = 6;
constexpr int kKeyOrDouble = 7;
constexpr int kStyleCode = 8;
constexpr int kDefenseBlowout = 9;

// These set the length of the formation lists and columns. WriteFormationColumn also tells the two
// sides apart by this count, so the two numbers must stay different.
constexpr int kOffenseFormations = 13;
constexpr int kDefenseFormations = 16;

// The row number in these three lists is the filter value itself, with 0 for Any. Passes compares
// it directly with the entry's Down, ToGoBucket or FieldZone, so reordering the items would change
// what they select.
const char* const kDownItems[] = {"Any", "1st", "2nd", "3rd", "4th"};
const char* const kToGoItems[] = {"Any", "0 to 1 yards", "2 to 4 yards", "5 to 8 yards", "9 to 11 yards", "12+ yards"};
const char* const kZoneItems[] = {"Any", "To Opponents 30", "Inside Opponents 30", "Inside Opponents 10"};

// A row label and the code whose count it shows.
struct CodeRow {
  int Row;
  const char* Label;
  int Code;
};

// Codes 8 and 10 have no row although TallyOffense counts them as runs, so these shares can add up
// to less than 100.
constexpr CodeRow kRunRows[] = {{1, "        Draw ", 1}, {2, "        Dive ", 2}, {3, "        Trap ", 3},
                                {4, "  Off Tackle ", 4}, {5, "       Sweep ", 5}, {6, "       Pitch ", 6},
                                {7, "       Trick ", 7}, {8, "        Misc ", 9}};
constexpr CodeRow kDirectionRows[] = {{11, "      Inside ", 0}, {12, "        Left ", 1}, {13, "       Right ", 2}};
constexpr CodeRow kPassRows[] = {{1, "     Screen ", 21}, {2, "      Short ", 22}, {3, "     Medium ", 23},
                                 {4, "       Long ", 24}, {5, "       Bomb ", 25}, {6, "      Trick ", 26},
                                 {7, "       Misc ", 29}};
constexpr CodeRow kPatternRows[] = {{10, "      Hitch ", 1}, {11, "      Slant ", 2}, {12, "        Out ", 3},
                                    {13, "      Cross ", 4}, {14, "       Flat ", 5}, {15, "        Fly ", 7},
                                    {16, "       Misc ", 9}};
constexpr CodeRow kCallRows[] = {{1, "        Basic ", 1}, {2, "          Run ", 2}, {3, "         Pass ", 3},
                                 {4, "      Prevent ", 4}, {5, "     Goalline ", 5}};
// Custom has to stay last: FillDefenseGrid leaves it out of the league report by stopping one row
// short.
constexpr CodeRow kCoverageRows[] = {{8, "  Zone-Normal ", 1}, {9, "   Zone-Short ", 2}, {10, "    Zone-Deep ", 3},
                                     {11, "   Man-Normal ", 4}, {12, "    Man-Tight ", 5}, {13, "    Man-Loose ", 6},
                                     {14, "       Custom ", 7}};

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

// Whether an entry passes the tab's filters; `blowout` is the entry's blowout byte.
bool Passes(const ScoutingEntry& e, int blowout, const ScoutFilter& f, int formations) {
  if (!f.Blowouts && blowout == 1) return false;
  // A value outside the range filters nothing. That covers 0 for Any, -1 for a list without a
  // selection, and a number taken from the current play that no row stands for.
  if (InRange(f.Down, 1, 4) && f.Down != e.Down) return false;
  if (InRange(f.ToGo, 1, 5) && f.ToGo != e.ToGoBucket) return false;
  if (InRange(f.Zone, 1, 3) && f.Zone != e.FieldZone) return false;
  if (InRange(f.Formation, 1, formations) && f.Formation != e.EntryFormation) return false;
  return true;
}

void FillList(ListControl& list, std::vector<std::string> items) {
  list.Items = std::move(items);
  // With nothing selected, choosing row 0 afterwards counts as a change in SelectRow, so the click
  // handler runs.
  list.ListIndex = -1;
}

// Each figure is a share of base, which must not be 0; the Fill methods see to that. With 3 draws
// in 8 runs, 3 * 100.0 / 8 gives 37.5.
void WriteCodeRows(GridControl& grid, int col, const CodeRow* rows, std::size_t count, const Arr<long, 0, 99>& tally,
                   double base) {
  for (std::size_t k = 0; k < count; ++k)
    grid.SetText(rows[k].Row, col, rows[k].Label + ScoutFigure(tally[rows[k].Code] * 100.0 / base));
}

}  // namespace

// The first free entry ends the history: if entry 4 is free the count is 3, and nothing after it
// is read. Entries therefore have to be stored from 1 without gaps.
int StoredScoutingCount(const FieldArray<ScoutingEntry, kScoutingEntries, 1>& entries) {
  for (int i = 1; i <= kScoutingEntries; ++i)
    if (entries[i].IsFree()) return i - 1;
  return kScoutingEntries;
}

// Adds to t without clearing it, which lets the league report call this for one team after
// another. The caller has to start with a fresh ScoutTallies.
void TallyOffense(const OffenseScoutingRecord& history, const ScoutFilter& filter, ScoutTallies& t) {
  const int count = StoredScoutingCount(history.Entries);
  for (int i = 1; i <= count; ++i) {
    const ScoutingEntry& e = history.Entries[i];
    if (!Passes(e, e.CallCodes[kOffenseBlowout], filter, kOffenseFormations)) continue;
    ++t.Total;
    // A code above the tally's last place is counted in that place, so it can't write outside the
    // array.
    ++t.Formations[std::min<int>(e.EntryFormation, 16)];
    const int kind = e.CallCodes[kPlayKind];
    ++t.Kinds[std::min(kind, 99)];
    // Kinds 1 to 10 are runs; FillOffenseGrid takes whatever else was counted as passes. The
    // direction is counted for runs alone, with codes above 2 counted as 2.
    if (InRange(kind, 1, 10)) {
      ++t.RunPlays;
      ++t.Directions[std::min<int>(e.CallCodes[kRunDirection], 2)];
    }
    ++t.Patterns[std::min<int>(e.CallCodes[kPassPattern], 99)];
  }
}

// Uses Kinds for the call and Patterns for the coverage, where TallyOffense puts play kinds and
// pass patterns, so the two must not share one ScoutTallies.
void TallyDefense(const DefenseScoutingRecord& history, const ScoutFilter& filter, ScoutTallies& t) {
  const int count = StoredScoutingCount(history.Entries);
  for (int i = 1; i <= count; ++i) {
    const ScoutingEntry& e = history.Entries[i];
    if (!Passes(e, e.CallCodes[kDefenseBlowout], filter, kDefenseFormations)) continue;
    ++t.Total;
    ++t.Formations[std::min<int>(e.EntryFormation, 16)];
    ++t.Kinds[std::min<int>(e.CallCodes[kCallKind], 99)];
    ++t.Patterns[std::min<int>(e.CallCodes[kCoverageKind], 99)];
    const int blitzers = e.CallCodes[kBlitzers];
    // Plays without blitzers add 0 here and are left out of BlitzPlays, so the average in
    // FillDefenseGrid is over the blitzes alone.
    t.BlitzerSum += blitzers;
    if (blitzers != 0) ++t.BlitzPlays;
    if (e.CallCodes[kKeyOrDouble] == 1) ++t.KeyedPlays;
    if (e.CallCodes[kKeyOrDouble] == 2) ++t.DoubledPlays;
    if (e.CallCodes[kStyleCode] == 1) ++t.AggressivePlays;
    if (e.CallCodes[kStyleCode] == 2) ++t.ConservativePlays;
  }
}

// Right-aligns the figure in five characters: 37.5 gives " 37.5" and 100 gives "100.0". The blanks
// in front make sure there are five characters to take, however short the number.
std::string ScoutFigure(double value) {
  const std::string text = "     " + Format(value, "##0.0");
  return text.substr(text.size() - 5);
}

ScoutingReportForm::ScoutingReportForm(World& w, Scope scope) : Kind(scope), w_(w) {
  Caption = scope == Scope::Team ? "Scouting Report" : "League Scouting Report";
  BlowoutCheck = {.Caption = "Include Blowout Plays", .Left = 240, .Top = 120, .Width = 2700, .Height = 285};
  BlowoutCheck.ForeColor = kWhite;
  BlowoutCheck.BackColor = kBackColor;
  SSTab1 = {.Left = 120, .Top = 480, .Width = 11460, .Height = 7440};
  const char* frames[] = {"Offensive Scout Filter", "Defensive Scout Filter"};
  for (int i = 0; i <= 1; ++i) {
    FilterFrame[i] = {.Caption = frames[i], .Left = 240, .Top = 900, .Width = 11220, .Height = 1710};
    // The lists stand inside the frame; their places are in the tab's twips.
    const double top = 1170;
    const double height = 1320;
    DownList[i] = {};
    // Lists are 120 apart: 360 + 1500 + 120 is 1980, where ToGoList starts.
    DownList[i].Left = 360, DownList[i].Top = top, DownList[i].Width = 1500, DownList[i].Height = height;
    ToGoList[i] = {};
    ToGoList[i].Left = 1980, ToGoList[i].Top = top, ToGoList[i].Width = 2100, ToGoList[i].Height = height;
    YardsToGoalList[i] = {};
    YardsToGoalList[i].Left = 4200, YardsToGoalList[i].Top = top, YardsToGoalList[i].Width = 2700,
    YardsToGoalList[i].Height = height;
    FormationList[i] = {};
    FormationList[i].Left = 7020, FormationList[i].Top = top, FormationList[i].Width = 4320,
    FormationList[i].Height = height;
  }
  for (GridControl* grid : {&OffGrid, &DefGrid}) {
    grid->Left = 240;
    grid->Top = 2730;
    grid->Width = 11220;
    grid->Height = 5070;
    grid->SetCols(3);
  }
  const double buttonTop = 8040;
  Command2 = {.Caption = "View/Print", .Left = 7920, .Top = buttonTop, .Width = 1680, .Height = 420};
  Command1 = {.Caption = "Exit", .Left = 9780, .Top = buttonTop, .Width = 1680, .Height = 420};
  OkCommand = {.Caption = "Ok", .Left = 9780, .Top = buttonTop, .Width = 1680, .Height = 420};
  // Ok lies exactly over Exit, so one of the two has to be hidden.
  Command1.Visible = Command2.Visible = scope == Scope::Team;
  OkCommand.Visible = scope == Scope::League;
}

// Selects a row from code and runs the click handler as a click would, but does nothing if the row
// is already selected, which saves a recount.
void ScoutingReportForm::SelectRow(ListControl& list, int row, void (ScoutingReportForm::*click)(int), int index) {
  if (list.ListIndex == row) return;
  list.ListIndex = row;
  (this->*click)(index);
}

void ScoutingReportForm::Form_Load() {
  // Holds the display methods back while the lists are filled. The SelectRow calls below run click
  // handlers, which would otherwise tally with half the lists still empty.
  Ready = false;
  BlowoutChecked = true;
  const FormationTables& names = w_.program.Formations;
  for (int i = 0; i <= 1; ++i) {
    FillList(DownList[i], {std::begin(kDownItems), std::end(kDownItems)});
    FillList(ToGoList[i], {std::begin(kToGoItems), std::end(kToGoItems)});
    FillList(YardsToGoalList[i], {std::begin(kZoneItems), std::end(kZoneItems)});
    std::vector<std::string> formations{"Any"};
    const int count = i == 0 ? kOffenseFormations : kDefenseFormations;
    for (int f = 1; f <= count; ++f)
      formations.push_back(i == 0 ? names.OffenseFormationNames[f] : names.DefenseFormationNames[f]);
    FillList(FormationList[i], formations);
    SelectRow(DownList[i], 0, &ScoutingReportForm::DownList_Click, i);
    SelectRow(ToGoList[i], 0, &ScoutingReportForm::ToGoList_Click, i);
    SelectRow(YardsToGoalList[i], 0, &ScoutingReportForm::YardsToGoalList_Click, i);
    SelectRow(FormationList[i], 0, &ScoutingReportForm::FormationList_Click, i);
  }
  Ready = true;
}

void ScoutingReportForm::Form_Activate() {
  Visible = true;
  if (Kind == Scope::Team)
    Caption = Trim(w_.sides[w_.scratch.LoopSide].SideTeamHeader.City.Get()) + " Scouting Report";
  else
    Caption = "League Scouting Report";
  OffGrid.Clear();
  DisplayScoutOffense();
  DisplayScoutDefense();
  if (w_.game.GameInProgress != "Y") return;
  const PlayState& p = w_.play;
  // Gives the matching row of kToGoItems: 1 yard gives 1, 7 gives 3 and 12 gives 5.
  const int toGo = p.YardsToGo <= 1 && p.YardsToGo >= 0 ? 1
                   : InRange(p.YardsToGo, 2, 4)           ? 2
                   : InRange(p.YardsToGo, 5, 8)           ? 3
                   : InRange(p.YardsToGo, 9, 11)          ? 4
                                                          : 5;
  // Gives the row of kZoneItems: 30 yards gives 1, 29 gives 2 and 9 gives 3.
  const int zone = p.YardsToGoal >= 30 ? 1 : p.YardsToGoal >= 10 ? 2 : 3;
  const int formation[] = {p.OffensiveFormation, p.DefensiveFormation};
  for (int i = 0; i <= 1; ++i) {
    SelectRow(DownList[i], p.Down, &ScoutingReportForm::DownList_Click, i);
    SelectRow(ToGoList[i], toGo, &ScoutingReportForm::ToGoList_Click, i);
    SelectRow(YardsToGoalList[i], zone, &ScoutingReportForm::YardsToGoalList_Click, i);
    SelectRow(FormationList[i], formation[i], &ScoutingReportForm::FormationList_Click, i);
  }
  if (w_.scratch.LoopSide == p.OffenseSide) SSTab1Tab = 0;
  if (w_.scratch.LoopSide == p.DefenseSide) SSTab1Tab = 1;
  // The clicks above recount just the tab shown at that moment, and the shown tab may have changed
  // since, so both grids are filled again.
  DisplayScoutOffense();
  DisplayScoutDefense();
}

void ScoutingReportForm::RecomputeShownTab() {
  if (SSTab1Tab == 0) DisplayScoutOffense();
  if (SSTab1Tab == 1) DisplayScoutDefense();
}

void ScoutingReportForm::DownList_Click(int) { RecomputeShownTab(); }
void ScoutingReportForm::ToGoList_Click(int) { RecomputeShownTab(); }
void ScoutingReportForm::YardsToGoalList_Click(int) { RecomputeShownTab(); }
void ScoutingReportForm::FormationList_Click(int) { RecomputeShownTab(); }
// BlowoutChecked must already hold the new state, because FilterOf reads that member and not the
// check box.
void ScoutingReportForm::BlowoutCheck_MouseUp() { RecomputeShownTab(); }

ScoutFilter ScoutingReportForm::FilterOf(int index) const {
  // The values are matched by position, so they must keep the order of ScoutFilter's members.
  return {DownList[index].ListIndex, ToGoList[index].ListIndex, YardsToGoalList[index].ListIndex,
          FormationList[index].ListIndex, BlowoutChecked};
}

void ScoutingReportForm::PrepareGrid(GridControl& grid) {
  grid.Clear();
  const double width = static_cast<double>(CLng(grid.Width * 0.35));
  for (int c = 0; c <= 2; ++c) {
    grid.ColWidth(c) = width;
    grid.ColAlignment[static_cast<std::size_t>(c)] = TextAlign::Left;
  }
}

// The tallies of the plays that pass the tab's filters: the shown team's history, or the
// histories of every team with a city. None when the team's history holds no play.
template <typename Record, typename Tally>
bool ScoutingReportForm::TallyTab(int index, const Arr<Record, 1, kTransferSlot>& histories, Tally tally,
                                  ScoutTallies& t) const {
  const ScoutFilter filter = FilterOf(index);
  if (Kind == Scope::Team) {
    const int team = w_.sides[w_.scratch.LoopSide].SideTeamNumber;
    if (team < 1 || team > kMaxTeams) return false;
    const Record& history = histories[team];
    // A team without stored plays gets a blank grid, while a team whose plays are all filtered out
    // gets "No Matching Plays". The league report returns true in any case, so it shows that line
    // when nothing was counted.
    if (StoredScoutingCount(history.Entries) == 0) return false;
    tally(history, filter, t);
    return true;
  }
  // A slot without a city is passed over, so a history left in it doesn't count.
  for (int team = 1; team <= kMaxTeams; ++team)
    if (!Trim(w_.league.CityNames[team]).empty()) tally(histories[team], filter, t);
  return true;
}

void ScoutingReportForm::DisplayScoutOffense() {
  if (!Ready) return;
  PrepareGrid(OffGrid);
  ScoutTallies t;
  if (TallyTab(0, w_.league.OffenseScouting, TallyOffense, t)) FillOffenseGrid(t);
}

void ScoutingReportForm::DisplayScoutDefense() {
  if (!Ready) return;
  PrepareGrid(DefGrid);
  ScoutTallies t;
  if (TallyTab(1, w_.league.DefenseScouting, TallyDefense, t)) FillDefenseGrid(t);
}

namespace {

// 99 rows, or the one row "No Matching Plays"; false when nothing matched.
bool SizeGrid(GridControl& grid, const ScoutTallies& t) {
  grid.SetRows(99);
  // The Fill methods divide by Total, so they have to stop when this returns false.
  if (t.Total != 0) return true;
  grid.SetRows(1);
  grid.SetText(0, 0, "No Matching Plays");
  return false;
}

void WriteFormationColumn(GridControl& grid, const ScoutTallies& t, int count,
                          const Arr<std::string, 1, 16>& names, std::size_t padding) {
  grid.SetText(0, 0, "Formation");
  for (int f = 1; f <= count; ++f) {
    // Cuts the padded name to 16 characters so that the figures line up. Padding of 20 is enough
    // for any name; padding of 10 needs a name of at least six characters.
    const std::string name = (names[f] + std::string(padding, ' ')).substr(0, 16);
    grid.SetText(f, 0, name + ScoutFigure(static_cast<double>(t.Formations[f]) / static_cast<double>(t.Total) * 100));
  }
  // Placed below the last formation: row 16 after 13 offensive rows, row 17 after 16 defensive
  // ones.
  grid.SetText(count == kOffenseFormations ? 16 : 17, 0, "Total Plays: " + std::to_string(t.Total));
}

}  // namespace

void ScoutingReportForm::FillOffenseGrid(const ScoutTallies& t) {
  GridControl& g = OffGrid;
  if (!SizeGrid(g, t)) return;
  WriteFormationColumn(g, t, kOffenseFormations, w_.program.Formations.OffenseFormationNames, 20);
  const long passes = t.Total - t.RunPlays;
  const double total = static_cast<double>(t.Total);
  g.SetText(0, 1, "     Rushing " + ScoutFigure(static_cast<double>(t.RunPlays) / total * 100));
  // With no runs the base is 1, which avoids dividing 0 by 0 and shows the run shares as 0.0. Of
  // 20 plays with 12 runs, Rushing shows 60.0, and 3 draws show 25.0, a share of the runs and not
  // of the total.
  const double runBase = t.RunPlays == 0 ? 1 : static_cast<double>(t.RunPlays);
  WriteCodeRows(g, 1, kRunRows, std::size(kRunRows), t.Kinds, runBase);
  g.SetText(10, 1, "   Direction");
  for (const CodeRow& r : kDirectionRows)
    g.SetText(r.Row, 1, r.Label + ScoutFigure(static_cast<double>(t.Directions[r.Code]) * 100.0 / runBase));
  g.SetText(0, 2, "    Passing " + ScoutFigure(static_cast<double>(passes) / total * 100));
  const double passBase = passes == 0 ? 1 : static_cast<double>(passes);
  WriteCodeRows(g, 2, kPassRows, std::size(kPassRows), t.Kinds, passBase);
  g.SetText(9, 2, "    Pattern ");
  WriteCodeRows(g, 2, kPatternRows, std::size(kPatternRows), t.Patterns, passBase);
}

void ScoutingReportForm::FillDefenseGrid(const ScoutTallies& t) {
  GridControl& g = DefGrid;
  if (!SizeGrid(g, t)) return;
  WriteFormationColumn(g, t, kDefenseFormations, w_.program.Formations.DefenseFormationNames, 10);
  const double total = static_cast<double>(t.Total);
  WriteCodeRows(g, 1, kCallRows, std::size(kCallRows), t.Kinds, total);
  g.SetText(7, 1, "     Coverage ");
  // The league report has no row for custom coverage; those plays count in the total only.
  const std::size_t coverageRows = Kind == Scope::Team ? std::size(kCoverageRows) : std::size(kCoverageRows) - 1;
  WriteCodeRows(g, 1, kCoverageRows, coverageRows, t.Patterns, total);
  const auto share = [total](long count) { return ScoutFigure(static_cast<double>(count) * 100.0 / total); };
  g.SetText(1, 2, "        Blitz% " + share(t.BlitzPlays));
  // Without a blitz the row stays blank. With 4 blitzes and 6 blitzers in all it shows 1.5, a
  // plain number and not a percentage.
  if (t.BlitzPlays > 0)
    g.SetText(2, 2,
              "  Ave Blitzers " + ScoutFigure(static_cast<double>(t.BlitzerSum) / static_cast<double>(t.BlitzPlays)));
  g.SetText(3, 2, "        Keyed% " + share(t.KeyedPlays));
  g.SetText(4, 2, "      Doubled% " + share(t.DoubledPlays));
  g.SetText(5, 2, "   Aggressive% " + share(t.AggressivePlays));
  g.SetText(6, 2, " Conservative% " + share(t.ConservativePlays));
}

void ScoutingReportForm::Command2_Click() {
  const int i = SSTab1Tab == 1 ? 1 : 0;
  const GridControl& grid = i == 0 ? OffGrid : DefGrid;
  // Gives an empty text for a row outside the list, since Form_Activate can set ListIndex from the
  // play's own numbers without checking them against the items.
  const auto text = [](const ListControl& list) {
    return list.ListIndex >= 0 && list.ListIndex < static_cast<int>(list.Items.size())
               ? list.Items[static_cast<std::size_t>(list.ListIndex)]
               : std::string();
  };
  ReportWriter out;
  out.Print({Trim(w_.sides[w_.scratch.LoopSide].SideTeamHeader.City.Get()) + " Scouting Report: " +
             (i == 0 ? "Offense" : "Defense")});
  out.EndLine();
  out.Print({"Down: " + text(DownList[i]) + "     To Go: " + text(ToGoList[i]) + "     Yards To Goal: " +
             text(YardsToGoalList[i]) + "     Formation: " + text(FormationList[i]) + "     "});
  out.EndLine();
  for (long r = 0; r < grid.Rows(); ++r)
    out.Print({grid.TextMatrix(r, 0), Tab{30}, grid.TextMatrix(r, 1), Tab{60}, grid.TextMatrix(r, 2)});
  // The path is stored and the file saved before the report service is called, because
  // StatReportXXX is handed just the world. Without a service the file is still written.
  w_.report.WorkFilePath = JoinPath(w_.program.LeagueFolder, kReportWorkFileName);
  out.SaveTo(w_.report.WorkFilePath);
  if (w_.services.Reports != nullptr) w_.services.Reports->StatReportXXX(w_);
}

}  // namespace tf
