// The team comparison's three grids with their league lines, and the comparison charts: one
// grid as fixed-width text and, for the offence and defence charts, the ranked lists of all
// thirty statistics three to a row.

#include <algorithm>

#include "data/Setup.h"
#include "support/Numbers.h"
#include "support/StringEquals.h"
#include "support/Paths.h"
#include "support/ReportWriter.h"
#include "teamreports/ReportFigures.h"
#include "teamreports/TeamCompare.h"

namespace tf {

using namespace teamreports;

namespace {

// Entry c - 1 is the heading of grid column c, and both the offense and defense grids use these
// 27. The padding is only for show: LoadHeaders and the chart writer trim and upper-case a heading
// to choose its column's width, so a renamed heading falls back to the default width unless their
// lists change with it.
constexpr const char* kOffenseHeaders[] = {
    "  G",    "   Pts", "  Avg", "Run",   "  Yards", "  Avg", " TD",   "Pass",  "Cmp",   "    %",
    "  Yards", "  Avg", " TD",   "    %", "   Int",  "    %", "  Sk",  " Yds",  "    %", "  Rate",
    "   To",  "   FD",  "    3%", "   R/G", "   P/G", "   Tot", "Play"};
// Columns 1 to 18 of the special teams grid. DisplaySpecialTeams addresses them by number for its
// league line (4, 8 and 12 are averages, 5 and 9 the opponents' averages), so inserting a heading
// shifts those numbers too.
constexpr const char* kSpecialHeaders[] = {"  G",  " KR",  " Yards", "  Avg", "Opp",   " PR",
                                           " Yards", "  Avg", "Opp",  " PT",  " Yards", "  Avg", "XPM",   " XPA",
                                           "    %", "FGM",  "FGA",   "    %"};

// Drops the decimals for league figures shown as whole numbers: 27.9 becomes "27", not "28".
std::string Whole(double v) { return TrimStr(static_cast<long>(Int(v))); }

}  // namespace

// ---- Headers and widths -------------------------------------------------------------------

void TeamCompareForm::LoadHeaders() {
  const double wf = w_.program.FormWidthFactor;
  OffGrid.SetCols(29);
  for (int c = 1; c <= 27; ++c) OffGrid.SetText(0, c, kOffenseHeaders[c - 1]);
  // Column 28 has a blank heading and is never filled by ShowTeamGrid; it exists only as a hidden
  // last column.
  OffGrid.SetText(0, 28, "");
  OffGrid.ColWidth(0) = Round(1200 * wf);
  for (int c = 1; c <= 28; ++c) {
    // Widths go by heading text, so repeated headings such as "Yards" or "Avg" share one width
    // wherever they stand.
    const std::string h = UCase(Trim(OffGrid.TextMatrix(0, c)));
    double width = 450;
    if (h == "PASS") width = 500;
    else if (IsOneOf(h, {"G", "TD"})) width = 400;
    else if (IsOneOf(h, {"INT", "SK", "TO", "PLAY"})) width = 450;
    else if (h == "PTS") width = 550;
    else if (h == "YARDS") width = 650;
    else if (IsOneOf(h, {"3%", "FD"})) width = 550;
    else if (IsOneOf(h, {"R/G", "P/G", "TOT", "RATE"})) width = 600;
    else if (h == "AVG") width = 500;
    OffGrid.ColWidth(c) = Round(width * wf);
  }
  // Has to follow the loop, which gives the blank heading the default width of 450.
  OffGrid.ColWidth(28) = 0;
  DefGrid.SetCols(29);
  DefGrid.Height = OffGrid.Height;
  // The defense grid copies the finished offense widths and headings, so this must come after
  // them. Heading 0 is left out because ShowTeamGrid writes "Offense" or "Defense" there.
  for (int c = 0; c <= 28; ++c) {
    DefGrid.ColWidth(c) = OffGrid.ColWidth(c);
    if (c > 0) DefGrid.SetText(0, c, OffGrid.TextMatrix(0, c));
  }
  // Shapes a one-line league grid under a team grid: of its two rows the second gets height 0, so
  // only the fixed row 0 shows. Column widths are copied so that each league figure stands under
  // its column.
  const auto leagueLine = [&](GridControl& league, const GridControl& grid, const GridControl& widths, double extra) {
    league.SetRows(2);
    league.SetCols(widths.Cols());
    league.Cells.SetFixedRows(1);
    league.RowHeight(1) = 0;
    league.Left = grid.Left;
    // The offset is the offense grid's height for all three lines, the special teams' included.
    league.Top = grid.Top + OffGrid.Height + 10;
    // The special teams' line keeps to its own grid, which is narrower than the offence's.
    league.Width = widths.Width;
    for (long c = 0; c < widths.Cols(); ++c) league.ColWidth(c) = widths.ColWidths[static_cast<std::size_t>(c)];
    // Row 1 has no height, so the first row plus the extra is the whole grid.
    league.Height = league.RowHeight(0) + extra;
    league.SetText(0, 0, "League");
  };
  leagueLine(OffHeaderGrid, OffGrid, OffGrid, 20);
  leagueLine(DefHeaderGrid, DefGrid, OffGrid, 0);
  // Takes the special grid's columns as they stand now; DisplaySpecialTeams sets its own 19
  // columns later and copies the widths again.
  leagueLine(SpeHeaderGrid, SpeGrid, SpeGrid, 0);
}

// ---- The offence and defence grids ------------------------------------------------------------

void TeamCompareForm::ShowTeamGrid(GridControl& grid, GridControl& league, bool defense) {
  // Row p holds list position p while the grid is being filled; the sort at the end breaks that
  // match, so later code can't use a row number as a list position.
  const int n = std::min(ListedTeamCount, kMaxTeams);
  grid.SetRows(n + 1);
  grid.SetText(0, 0, defense ? "Defense" : "Offense");
  for (int p = 1; p <= n; ++p) {
    const TeamRecord& t = CompareTeams[static_cast<std::size_t>(p)];
    const double g = static_cast<double>(CompareTeamGames[static_cast<std::size_t>(p)]);
    // From here on, each figure is either the team's own or, for the defense grid, what its
    // opponents did against it. The rest of the method is then the same for both.
    const double points = defense ? t.PointsAgainst : t.PointsFor;
    const double rushAtt = defense ? t.OppRushAtt : t.RushAtt;
    const double rushYds = defense ? t.OppRushYds : t.RushYds;
    const double passAtt = defense ? t.OppPassAtt : t.PassAtt;
    const double passCmp = defense ? t.OppPassCmp : t.PassCmp;
    const double passYds = defense ? t.OppPassYds : t.PassYds;
    const double sacked = defense ? t.OppSacked : t.Sacked;
    const double sackYds = defense ? t.OppSackYdsLost : t.SackYdsLost;
    const double passTd = defense ? t.OppPassTD : t.PassTD;
    const double ints = defense ? t.OppPassInt : t.PassInt;
    // Sack yards come off the passing yards, and sacks count as plays. With 3500 passing yards,
    // 200 lost on 30 sacks, 500 attempts and 400 rushes for 1800 yards, net is 3300, the net
    // average 3300 / 530 = 6.2, and yards per play 5100 / 930 = 5.5.
    const double net = passYds - sackYds;
    const double plays = rushAtt + passAtt + sacked;
    const double firstDowns = defense ? t.OppFirstDowns : t.FirstDowns;
    const double thirdConv = defense ? t.OppThirdDownConv : t.ThirdDownConv;
    const double thirdAtt = defense ? t.OppThirdDownAtt : t.ThirdDownAtt;
    // An offense with 10000 or more passing yards shows 0.0 for total yards per game and yards per
    // play; its other cells are still worked out. The defense grid has no such limit.
    const bool plausible = defense || t.PassYds < 10000;
    // The order is the column order, starting with the city in column 0, and the league totals
    // below read these columns by number. The rating is given gross passing yards, not net, and
    // working it out overwrites side 1's team passing figures, so filling a grid also changes the
    // World.
    const std::string cells[] = {
        t.City.Get(),
        CountText(g),
        CountText(points),
        Format(RatioOverOne(points, g), "##0.0"),
        CountText(rushAtt),
        CountText(rushYds),
        Format(RatioOverOne(rushYds, rushAtt), "#0.0"),
        CountText(defense ? t.OppRushTD : t.RushTD),
        CountText(passAtt),
        CountText(passCmp),
        Format(RatioOverOne(100 * passCmp, passAtt), "#0.0"),
        CountText(net),
        Format(RatioOverOne(net, passAtt + sacked), "#0.0"),
        CountText(passTd),
        Format(RatioOverOne(100 * passTd, passAtt), "#0.0"),
        CountText(ints),
        Format(RatioOverOne(100 * ints, passAtt), "#0.0"),
        CountText(sacked),
        CountText(sackYds),
        Format(RatioOverOne(100 * sacked, passAtt + sacked), "#0.0"),
        Format(RateTeamPassing(w_, static_cast<long>(passAtt), static_cast<long>(passCmp), static_cast<long>(passYds),
                               static_cast<long>(passTd), static_cast<long>(ints)),
               "##0.0"),
        CountText(defense ? t.OppTurnovers : t.Turnovers),
        Format(RatioOverOne(firstDowns, g), "#0.0"),
        Format(RatioOverOne(100 * thirdConv, thirdAtt), "##0.0"),
        Format(RatioOverOne(rushYds, g), "##0.0"),
        Format(RatioOverOne(net, g), "##0.0"),
        Format(plausible ? RatioOverOne(net + rushYds, g) : 0.0, "##0.0"),
        Format(plausible && plays >= 1 ? RatioOverOne(net + rushYds, plays) : 0.0, "#0.0")};
    for (int c = 0; c <= 27; ++c) grid.SetText(p, c, cells[c]);
  }
  // With no teams listed, the league line keeps whatever text it had.
  if (ListedTeamCount != 0) {
    // The league line from the cells as shown (the first downs and third downs from the records).
    const auto total = [&](int col) {
      // Sums the text of the cells, so a count must be written in a form Val reads to the end.
      double sum = 0;
      for (int p = 1; p <= n; ++p) sum += Val(grid.TextMatrix(p, col));
      return sum;
    };
    const double teams = ListedTeamCount;
    const double games = total(1);
    // The grid shows first downs only per game and third downs only as a percentage, so their
    // totals can't be rebuilt from the cells.
    double firstDowns = 0, thirdConv = 0, thirdAtt = 0;
    for (int p = 1; p <= n; ++p) {
      const TeamRecord& t = CompareTeams[static_cast<std::size_t>(p)];
      firstDowns += defense ? t.OppFirstDowns : t.FirstDowns;
      thirdConv += defense ? t.OppThirdDownConv : t.ThirdDownConv;
      thirdAtt += defense ? t.OppThirdDownAtt : t.ThirdDownAtt;
    }
    // These numbers are positions in the team row above; moving a cell there means changing them
    // here.
    const double rushes = total(4), rushYds = total(5), att = total(8), cmp = total(9), net = total(11);
    const double tds = total(13), ints = total(15), sacks = total(17);
    // Games are halved because each one counts for both teams: 32 teams with 17 games give 544 / 2
    // = 272. With only some divisions listed the result can end in .5. Averages such as yards per
    // rush divide summed totals rather than averaging the teams: 100 rushes for 500 yards and 300
    // for 1140 give 1640 / 400 = 4.1, not the 4.4 midway between 5.0 and 3.8.
    const std::string cells[] = {
        "League",
        TrimStr(games / 2),
        Format(RatioOverOne(total(2), teams), "##0.0"),
        Format(RatioOverOne(total(2), games), "#0.0"),
        Whole(RatioOverOne(rushes, teams)),
        Whole(RatioOverOne(rushYds, teams)),
        Format(RatioOverOne(rushYds, rushes), "#0.0"),
        Format(RatioOverOne(total(7), teams), "###.0"),
        Whole(RatioOverOne(att, teams)),
        Whole(RatioOverOne(cmp, teams)),
        Format(RatioOverOne(100 * cmp, att), "##0.0"),
        Whole(RatioOverOne(net, teams)),
        // The league's net passing yards an attempt with its tenth in both tables, so one set of
        // totals reads the same in each (the offence's whole part alone hid the tenth).
        Format(RatioOverOne(net, att), "###.0"),
        Format(RatioOverOne(tds, teams), "##0.0"),
        Format(RatioOverOne(100 * tds, att), "###.0"),
        Format(RatioOverOne(ints, teams), "##0.0"),
        Format(RatioOverOne(100 * ints, att), "###.0"),
        Format(RatioOverOne(sacks, teams), "##0.0"),
        Whole(RatioOverOne(total(18), teams)),
        Format(RatioOverOne(100 * sacks, sacks + att), "###.0"),
        Format(RateTeamPassing(w_, static_cast<long>(att), static_cast<long>(cmp), static_cast<long>(net),
                               static_cast<long>(tds), static_cast<long>(ints)),
               "##0.0"),
        Format(RatioOverOne(total(21), teams), "##0.0"),
        Format(RatioOverOne(firstDowns, games), "##0.0"),
        Format(RatioOverOne(100 * thirdConv, thirdAtt), "###.0"),
        Format(RatioOverOne(rushYds, games), "##0.0"),
        Format(RatioOverOne(net, games), "##0.0"),
        Format(RatioOverOne(net + rushYds, games), "##0.0"),
        Format(RatioOverOne(net + rushYds, sacks + att + rushes), "#0.0")};
    for (int c = 0; c <= 27; ++c) league.SetText(0, c, cells[c]);
  }
  // Column 2 is points, so the offense starts with the highest scorer and the defense with the
  // team that allowed the fewest. The main chart prints the rows in this order unless the grid is
  // sorted again.
  grid.Col = 2;
  grid.Sort(defense ? GridSort::GenericAscending : GridSort::GenericDescending);
}

void TeamCompareForm::DisplayOffense() { ShowTeamGrid(OffGrid, OffHeaderGrid, false); }

void TeamCompareForm::DisplayDefense() { ShowTeamGrid(DefGrid, DefHeaderGrid, true); }

// ---- The special teams' grid ---------------------------------------------------------------

void TeamCompareForm::DisplaySpecialTeams() {
  const double wf = w_.program.FormWidthFactor;
  const int n = std::min(ListedTeamCount, kMaxTeams);
  // Sets up its own columns, headings and widths on each call, unlike the other two grids, which
  // rely on LoadHeaders.
  SpeGrid.SetCols(19);
  SpeGrid.SetRows(n + 1);
  SpeGrid.SetText(0, 0, "Special");
  SpeGrid.ColWidth(0) = Round(1300 * wf);
  for (int c = 1; c <= 18; ++c) {
    SpeGrid.SetText(0, c, kSpecialHeaders[c - 1]);
    const std::string h = UCase(Trim(kSpecialHeaders[c - 1]));
    double width = 525;
    if (IsOneOf(h, {"G", "PR", "PT"})) width = 400;
    else if (h == "KR") width = 450;
    else if (h == "YARDS") width = 600;
    else if (IsOneOf(h, {"AVG", "OPP"})) width = 500;
    SpeGrid.ColWidth(c) = Round(width * wf);
  }
  // Keeps the league line's columns under those of the team grid.
  for (int c = 0; c <= 18; ++c) SpeHeaderGrid.ColWidth(c) = SpeGrid.ColWidth(c);
  const auto average = [](double a, double b) { return Format(RatioOverOne(a, b), "##0.0"); };
  for (int p = 1; p <= n; ++p) {
    const TeamRecord& t = CompareTeams[static_cast<std::size_t>(p)];
    // The two "Opp" cells, columns 5 and 9, are the average returns made against this team.
    // Percentages multiply by 100.0 first, which keeps the arithmetic in floating point. No sort
    // follows, so the rows stay in list order.
    const std::string cells[] = {t.City.Get(),
                                 CountText(static_cast<double>(CompareTeamGames[static_cast<std::size_t>(p)])),
                                 CountText(t.KickRet),
                                 CountText(t.KickRetYds),
                                 average(t.KickRetYds, t.KickRet),
                                 average(t.OppKickRetYds, t.OppKickRet),
                                 CountText(t.PuntRet),
                                 CountText(t.PuntRetYds),
                                 average(t.PuntRetYds, t.PuntRet),
                                 average(t.OppPuntRetYds, t.OppPuntRet),
                                 CountText(t.Punts),
                                 CountText(t.PuntYds),
                                 average(t.PuntYds, t.Punts),
                                 CountText(t.XpMade),
                                 CountText(t.XpAtt),
                                 average(100.0 * t.XpMade, t.XpAtt),
                                 CountText(t.FgMade),
                                 CountText(t.FgAtt),
                                 average(100.0 * t.FgMade, t.FgAtt)};
    for (int c = 0; c <= 18; ++c) SpeGrid.SetText(p, c, cells[c]);
  }
  if (ListedTeamCount != 0) {
    const auto total = [&](int col) {
      double sum = 0;
      for (int p = 1; p <= n; ++p) sum += Val(SpeGrid.TextMatrix(p, col));
      return sum;
    };
    SpeHeaderGrid.SetCols(19);
    SpeHeaderGrid.SetText(0, 0, "League");
    SpeHeaderGrid.SetText(0, 1, TrimStr(total(1) / 2));
    for (int c = 2; c <= 18; ++c) {
      std::string cell;
      // The averages divide the yards column by the count column before it, as in column 4 from 3
      // and 2. Over a whole league, returns made and returns allowed are the same plays, so the
      // "Opp" cells repeat the average to their left. The remaining columns are the sum of the
      // cells divided by the number of teams.
      if (c == 4 || c == 8 || c == 12) cell = average(total(c - 1), total(c - 2));
      else if (c == 5 || c == 9) cell = SpeHeaderGrid.TextMatrix(0, c - 1);
      else cell = Format(RatioOverOne(total(c), ListedTeamCount), "##0.0");
      SpeHeaderGrid.SetText(0, c, cell);
    }
  }
  // Special teams have no ranked statistics; the empty list is what makes BuildCompareCharts leave
  // out the ranked section.
  SortList.Items.clear();
  SortList.ListIndex = -1;
}

// ---- The charts --------------------------------------------------------------------------------

void TeamCompareForm::BuildCompareCharts() {
  World& w = w_;
  // Loads every division whatever is ticked, so the team count used below covers them all.
  ReadTeams(true);
  // Held until the method returns, so it covers the early return as well.
  const HourglassHeld hourglass(BusyPointer);
  const long list1 = static_cast<long>(List1.Items.size());
  // The typed count is cut to 192 and to the number of yards lines: "50" with 32 lines gives 32.
  // Text that isn't a number counts as 0.
  ChartMainRows = static_cast<int>(std::min({static_cast<long>(Val(MAINTEXT.Text)), 192L, list1}));
  // The web site's pages list every team, whatever count was typed.
  if (WebSiteBuilding) ChartMainRows = ListedTeamCount;
  long secondary = std::min(static_cast<long>(Val(OPTIONTEXT.Text)), 192L);
  // The web site asks for at least five ranked lines, but the limits below still apply: with four
  // yards lines it gets four.
  if (secondary < 5 && WebSiteBuilding) secondary = 5;
  // The kept-line table holds 40 lines a statistic.
  ChartSecondaryRows = static_cast<int>(std::max(0L, std::min({secondary, list1, 40L})));
  // A negative count becomes 0, which still prints the heading row of the main chart.
  ChartMainRows = std::max(ChartMainRows, 0);
  w.report.WorkFilePath = JoinPath(w.program.LeagueFolder, kReportWorkFileName);
  w.report.ReportKind = "TEAMCOMPARE";
  ReportWriter out = ReportWriter::ForAppend(w.report.WorkFilePath);
  out.Print({Trim(w.league.LeagueRules.LeagueName.Get()) + " " + CHARTLABEL.Caption});
  out.EndLine();
  // This path leaves early, so it has to save the report itself.
  if (ListedTeamCount == 0) {
    out.Print({"No games played."});
    out.SaveTo(w.report.WorkFilePath);
    return;
  }

  // The main chart, from the grid of the chart key, in the grid's current order.
  const GridControl* grid = ChartKey == "Offense" ? &OffGrid : (ChartKey == "Defense" ? &DefGrid : (ChartKey == "Special" ? &SpeGrid : nullptr));
  // A chart key other than the three tested gives no grid; the main chart is then skipped, while
  // the ranked lists can still follow.
  if (grid != nullptr) {
    const bool offense = grid == &OffGrid;
    const bool special = grid == &SpeGrid;
    // Row 0 is the headings, so the inclusive bound prints ChartMainRows teams below them.
    for (long row = 0; row <= ChartMainRows && row < grid->Rows(); ++row) {
      out.PrintOn({grid->TextMatrix(row, 0), Tab{offense ? 19 : 16}});
      for (long col = 1; col < grid->Cols(); ++col) {
        // The width depends on the heading alone, so the heading and every figure below it line
        // up. The same heading can differ between charts: "%" takes 5 characters for the offense,
        // 7 for the defense and 6 for special teams.
        const std::string h = UCase(Trim(grid->TextMatrix(0, col)));
        long width = 5;
        if (offense) {
          if (IsOneOf(h, {"TD", "TO"})) width = 3;
          else if (h == "INT") width = 4;
          else if (IsOneOf(h, {"YARDS", "RATE", "COMP%", "PASS/G"})) width = 6;
          else if (IsOneOf(h, {"RUN/G", "TOT/G", "R/G", "P/G", "TOT"})) width = 7;
        } else if (!special) {
          if (h == "TD") width = 3;
          else if (h == "INT") width = 4;
          else if (IsOneOf(h, {"YARDS", "RATE", "COMP%"})) width = 6;
          else if (IsOneOf(h, {"TOT", "%", "RUN/G", "TOT/G", "PASS/G", "R/G", "P/G"})) width = 7;
        } else {
          if (h == "TD") width = 3;
          else if (h == "INT") width = 4;
          else if (IsOneOf(h, {"%", "YARDS", "RATE", "COMP%", "RUN/G", "TOT/G"})) width = 6;
          else if (h == "PASS/G") width = 7;
        }
        // Pads on the left and keeps the rightmost characters: "512" in a width of 5 becomes two
        // spaces and "512". A text longer than its width loses its leading characters, so a width
        // must fit the largest figure expected.
        out.PrintOn({Right(Space(9) + grid->TextMatrix(row, col), width)});
      }
      out.EndLine();
    }
  }
  out.EndLine();

  // The ranked lists of every statistic, three to a row.
  std::vector<std::vector<std::string>> kept(static_cast<std::size_t>(ChartSecondaryRows) + 1,
                                             std::vector<std::string>(kStatistics));
  if (ChartSecondaryRows != 0) {
    // Picks each statistic in turn as a click in the list would, and copies the ranked lines from
    // List2 before the next pick. SortList is left on its last entry.
    for (int i = 0; i < kStatistics; ++i) {
      if (SortList.Items.empty()) break;
      SortList.ListIndex = i;
      SortList_Click();
      // Where List2 has fewer lines than asked for, the remaining cells stay empty.
      for (int r = 0; r < ChartSecondaryRows; ++r)
        if (r < static_cast<int>(List2.Items.size())) kept[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = List2.Items[static_cast<std::size_t>(r)];
    }
    if (!SortList.Items.empty()) {
      // Ten groups of three cover indexes 0 to 29, so SortList must hold all thirty names, and a
      // change to kStatistics needs a change here.
      for (int g = 0; g <= 9; ++g) {
        const auto name = [this](int i) { return SortList.Items[static_cast<std::size_t>(i)]; };
        out.Print({Space(5) + name(3 * g), Tab{31}, Space(5) + name(3 * g + 1), Tab{63},
                   Space(5) + LeftAlign(name(3 * g + 2), 25)});
        // The table has one row more than is ever filled; the inclusive bound prints it as a blank
        // line under each group.
        for (int r = 0; r <= ChartSecondaryRows; ++r) {
          const auto& row = kept[static_cast<std::size_t>(r)];
          out.Print({"  " + row[static_cast<std::size_t>(3 * g)], Tab{33}, row[static_cast<std::size_t>(3 * g + 1)], Tab{62},
                     row[static_cast<std::size_t>(3 * g + 2)]});
        }
        out.EndLine();
      }
    }
  }
  out.SaveTo(w.report.WorkFilePath);
}

void TeamCompareForm::VIEWCommand_Click() {
  World& w = w_;
  SaveSetup(w);
  // Saving an empty writer clears the work file. BuildCompareCharts appends, so without this the
  // new charts would follow the previous report.
  ReportWriter().SaveTo(JoinPath(w.program.LeagueFolder, kReportWorkFileName));
  // Offense is the default, and the special teams option is tested last, so it wins over the
  // defense option.
  ChartKey = "Offense";
  if (Option2.Checked) ChartKey = "Defense";
  if (Option3.Checked) ChartKey = "Special";
  BuildCompareCharts();
  // The report can be shown only once the charts are saved in the work file.
  w.services.Reports->StatReportXXX(w);
  // Building the charts reloaded the tables for all divisions and may have moved the statistic
  // picked, so the window is activated again afterwards.
  Form_Activate();
}

}  // namespace tf
