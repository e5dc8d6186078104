// The encyclopedia window's record books, career leaders and team-seasons grid.

#include <cmath>

#include "data/Encyclopedia.h"
#include "game/loading/TeamPassRate.h"
#include "history/EncyclopediaForm.h"
#include "history/HistoryControls.h"
#include "history/RecordBooks.h"
#include "support/Numbers.h"

namespace tf {

using namespace history;

namespace {

// The most team-seasons the grid takes. The count is tested before a match is added, so 7999
// matches are shown and one more empties the result.
constexpr long kMaxTeamMatches = 7999;
// From this many player-seasons or career lines on, with no filter in use, an entry must also pass
// PassesThinning before it is ranked.
constexpr long kThinFrom = 10000;

// Fractions of the grid's width, one for each of the five columns. WriteRecordGrid turns them into
// whole widths; the last column gets a width but no text.
const std::array<double, 5> kPlayerBookWidths = {0.12, 0.57, 0.11, 0.12, 0.50};
const std::array<double, 5> kTeamBookWidths = {0.13, 0.58, 0.12, 0.10, 0.10};

// A zero divisor gives a formatted 0 instead of a division, so a team with no punts shows an
// average of 0.0.
std::string TeamRatio(double a, double b, const char* format) { return Format(b == 0 ? 0.0 : a / b, format); }

}  // namespace

// Rebuilds a grid from scratch: row 0 carries the heading in column 1, and rows[i] lands in grid
// row i + 1, columns 0 to 3. With no rows the heading row alone remains.
void EncyclopediaForm::WriteRecordGrid(GridControl& grid, const std::string& heading,
                                       const std::vector<std::array<std::string, 4>>& rows,
                                       const std::array<double, 5>& widths) {
  ResetGrid(grid, 1, 5);
  // Rounded to a whole width: a factor of 0.57 on a grid 3980 wide gives 2268.6, stored as 2269.
  for (long c = 0; c < 5; ++c) grid.ColWidth(c) = std::nearbyint(widths[static_cast<std::size_t>(c)] * grid.Width);
  grid.SetText(0, 1, heading);
  grid.SetRows(1 + static_cast<long>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (long c = 0; c < 4; ++c) grid.SetText(static_cast<long>(i) + 1, c, rows[i][static_cast<std::size_t>(c)]);
}

// ---- the player record book ----

void EncyclopediaForm::DisplayPlayerRecords() {
  // Fills the three player books in one pass over the player-seasons. Cheap checks on the block
  // come first, then its figures, then the thinning or the filter, and what is left is ranked into
  // one PlayerBook.
  World& w = w_;
  Hourglass = true;
  SetProgress(" Please wait, building record book.. ", kBusyRed);
  // 1 stands for the Real line and 2 for Replay. The value goes to the shared scratch state and is
  // then held in mode, so the whole pass reads one kind of line.
  w.scratch.StatLineMode = StatLineFromZlist();
  const int mode = w.scratch.StatLineMode;
  PlayerBook book(std::clamp<int>(w.program.BBsetup.EncyclopediaMaxRecords, 1, 20));
  const FilterBoxes filter = Filter();
  const bool filterFlag = filter.InUse();
  const PlayerSeasonFile file(w);
  // Thinning and filter exclude each other: once any filter is in use, the file's size no longer
  // matters and matching entries are tested by the filter alone.
  const bool thin = !filterFlag && file.Count() >= kThinFrom;
  // The callback returns true on each of its paths, for skipped blocks as well as ranked ones.
  file.ForEach([&](long, const PlayerSeasonBlock& b) {
    if (b.Player.FullName.IsBlank() || b.Player.PlayerTeam == 0) return true;
    const std::string off = b.Player.OffPosition.Get(), def = b.Player.DefPosition.Get(), spe = b.Player.StPosition.Get();
    if (off.empty() && def.empty() && spe.empty()) return true;
    // The year is stored as an offset from 1850. Codes 68 to 250 are accepted, which is 1918 to
    // 2100, the same span that DisplayTeamGrid accepts.
    const int code = b.Real.SeasonYearCode;
    if (code > 250 || code < 68) return true;
    const int season = code + 1850;
    const Figures f = FiguresOf(mode == 1 ? b.Real : b.Replay);
    if (f.Games == 0) return true;
    if (thin && !PassesThinning(f)) return true;
    if (filterFlag) {
      // The subject and the book entry below both point at f, a local of this callback, so the
      // pointer must not be used after the callback returns.
      FilterSubject subject{&f, b.Player.FullName.Get(), b.Player.ShortName.Get(), off, def, spe,
                            b.Extra.LoadedTeam.Get(), season,
                            OverallDefensiveRating(b.Extra.RunDefense, b.Extra.PassRush, b.Extra.PassDefense),
                            b.Extra.RunBlock, b.Extra.PassBlock};
      if (FilterSkips(filter, subject, FilterRows{})) return true;
    }
    BookEntry entry{&f, AsStored(b.Player.FullName), AsStored(b.Extra.LoadedTeam), TrimStr(season), BookGames(w, season)};
    RankPlayerEntry(book, entry, mode);
    return true;
  });
  // One book holds the three lists by category number: 1 to 100 offense, 101 to 150 defense, 151
  // to 200 special teams. DisplayCareerLeaders writes the same range 1 to 200 into a single grid.
  WriteRecordGrid(RecordGrid[0], "Offense", PlayerBookRows(book, 1, 100), kPlayerBookWidths);
  WriteRecordGrid(RecordGrid[1], "Defense", PlayerBookRows(book, 101, 150), kPlayerBookWidths);
  WriteRecordGrid(RecordGrid[2], "Special", PlayerBookRows(book, 151, 200), kPlayerBookWidths);
  ViewPrintCommand.Enabled = true;
  SetProgress(" Record Book ", kWhite);
  Hourglass = false;
}

// ---- the career leaders ----

void EncyclopediaForm::DisplayCareerLeaders() {
  // Ranks career lines the way DisplayPlayerRecords ranks seasons. The career data must be loaded
  // first, since the line counts and the thinning decision below depend on it.
  World& w = w_;
  const FilterBoxes filter = Filter();
  LoadCareerData(w, Careers, filter.AnyTeam(), [this](const std::string& caption) { SetProgress(caption, kBusyRed); },
                 &Hourglass);
  // The load was handed Hourglass by address, so it is set again here for the ranking that
  // follows.
  Hourglass = true;
  // With a team typed in the filter the lines are careers split by team; without one they are
  // career totals.
  Careers.CareerKind = filter.AnyTeam() ? kCareerByTeam : kCareerTotals;
  SetProgress(" Please wait, building record book.. ", kBusyRed);
  w.scratch.StatLineMode = StatLineFromZlist();
  const int mode = w.scratch.StatLineMode;
  PlayerBook book(std::clamp<int>(w.program.BBsetup.EncyclopediaMaxRecords, 1, 20));
  const bool filterFlag = filter.InUse();
  const int kind = Careers.CareerKind;
  const bool thin = !filterFlag && Careers.CareerLineCount(kind) >= kThinFrom;
  // A career line has no single season or ratings, so those filter rows are switched off and the
  // subject passes zeros for them. The team row is off too, because AdmitsTeam tests the team in
  // the loop.
  FilterRows rows;
  rows.Years = rows.Ratings = rows.Teams = false;
  // Career lines are numbered from 1, so the count itself is a valid index.
  for (long i = 1; i <= Careers.CareerLineCount(kind); ++i) {
    const CareerRecord& line = Careers.Line(kind, i);
    if (line.FullName.IsBlank()) continue;
    const std::string off = line.OffPosition.Get(), def = line.DefPosition.Get(), spe = line.StPosition.Get();
    if (off.empty() && def.empty() && spe.empty()) continue;
    if (kind == kCareerByTeam && !filter.AdmitsTeam(line.Abbreviation.Get())) continue;
    const CareerStatLine& totals = line.Line(mode);
    // The season length is looked up from the year code of the Real line, whichever line mode
    // selects for the totals.
    const long games = BookGames(w, 1850 + line.Real.SeasonYearCode);
    const Figures f = FiguresOf(totals);
    if (f.Games == 0) continue;
    if (thin && !PassesThinning(f)) continue;
    if (filterFlag) {
      FilterSubject subject{&f, line.FullName.Get(), line.ShortName.Get(), off, def, spe, line.Abbreviation.Get(), 0, 0, 0, 0};
      if (FilterSkips(filter, subject, rows)) continue;
    }
    // Team and season are passed as empty texts here, where the season book passes the loaded team
    // and the year.
    RankPlayerEntry(book, BookEntry{&f, AsStored(line.FullName), "", "", games}, mode);
  }
  GridControl& grid = RecordGrid[6];
  WriteRecordGrid(grid, "Career Leaders", PlayerBookRows(book, 1, 200), kPlayerBookWidths);
  // With a team typed in the first box, its abbreviation becomes the heading of column 2.
  if (!Trim(ABBREVText[1].Caption).empty()) grid.SetText(0, 2, ABBREVText[1].Caption);
  ViewPrintCommand.Enabled = true;
  SetProgress(" Record Book ", kWhite);
  Hourglass = false;
}

// ---- the team record book ----

void EncyclopediaForm::DisplayTeamRecords() {
  // Team books always use Replay. The team-seasons read here also replace the list left by an
  // earlier team report.
  World& w = w_;
  Hourglass = true;
  SetProgress(" Please wait, building record book.. ", kBusyRed);
  SelectList(Zlist, 1, &EncyclopediaForm::Zlist_Click);
  // Set directly as well, because SelectList does not run Zlist_Click when the list already stands
  // at Replay.
  w.scratch.StatLineMode = 2;
  EncyclopediaTeamSeasons = ReadTeamSeasons(w);
  const auto lists = BuildTeamRecordBook(EncyclopediaTeamSeasons, Filter(),
                                         std::clamp<int>(w.program.BBsetup.EncyclopediaMaxRecords, 1, 20));
  WriteRecordGrid(RecordGrid[3], "Offense", lists[0], kTeamBookWidths);
  WriteRecordGrid(RecordGrid[4], "Defense", lists[1], kTeamBookWidths);
  WriteRecordGrid(RecordGrid[5], "Special", lists[2], kTeamBookWidths);
  ViewPrintCommand.Enabled = true;
  SetProgress(" Record Book ", kWhite);
  Hourglass = false;
}

// ---- the team-seasons grid ----

void EncyclopediaForm::DisplayTeamGrid() {
  // Works in two passes: the first collects matching team-seasons and their file positions, the
  // second writes one row for each. DisplayGrid must have set ReportKindText and the columns
  // before.
  World& w = w_;
  if (EncyclopediaFormLoading == 1) return;
  ReportList.Visible = false;
  TeamReportList.Visible = true;
  MatchesLabel.Visible = false;
  EncyclopediaTeamSeasons.clear();
  FoundRecordList.clear();
  Hourglass = true;
  w.scratch.StatLineMode = StatLineFromZlist();
  const std::string& kind = ReportKindText;
  const FilterBoxes filter = Filter();
  const auto n = [](const Control& box) { return BoxNumber(box); };
  const std::vector<TeamRecord> file = ReadTeamSeasons(w);
  for (std::size_t j = 0; j < file.size(); ++j) {
    const TeamRecord& t = file[j];
    const long games = t.Wins + t.Losses + t.Ties;
    // Leaves out records whose year was set to 0 by a deletion. Dropping seasons without games
    // also keeps g above zero for the winning percentage.
    if (t.SeasonYear > 2100 || t.SeasonYear < 1918 || games == 0) continue;
    bool below = false;
    // Only these two reports and SPECIAL apply minimums. DEFENSE compares the same boxes with the
    // opponents' figures.
    if (kind == "OFFENSE" || kind == "DEFENSE") {
      const bool own = kind == "OFFENSE";
      const double figures[] = {own ? double(t.RushAtt) : double(t.OppRushAtt), own ? double(t.RushYds) : double(t.OppRushYds),
                                own ? double(t.PassAtt) : double(t.OppPassAtt),
                                own ? double(t.PassYds - t.SackYdsLost) : double(t.OppPassYds - t.OppSackYdsLost),
                                own ? double(t.Sacked) : double(t.OppSacked), own ? double(t.PassInt) : double(t.OppPassInt),
                                own ? double(t.Fumbles) : double(t.OppFumbles)};
      const Control* boxes[] = {&RNATTEXT, &RNYDText, &PAATTEXT, &PAYDText, &SKText, &INNOTEXT, &FMNOTEXT};
      // Box i is paired with figure i, so both arrays must keep the same order. An empty box
      // counts as 0.
      for (int i = 0; i < 7; ++i) below = below || n(*boxes[i]) > figures[i];
    } else if (kind == "SPECIAL") {
      below = n(PRNOTEXT) > t.PuntRet || n(KRNOTEXT) > t.KickRet || n(PTNOTEXT) > t.Punts || n(FGMText) > t.FgMade;
    }
    if (below) continue;
    // A year of 0, which an empty box gives, leaves that end of the range open.
    const double first = n(FIRSTYEARText), last = n(LASTYEARText);
    if (first != 0 && first > t.SeasonYear) continue;
    if (last != 0 && last < t.SeasonYear) continue;
    // Matches the beginning of the city without regard to case: "new" admits "New York" but not
    // "York".
    const std::string typed = UCase(RTrim(NAMEText.Caption));
    if (!typed.empty() && UCase(RTrim(AsStored(t.City))).rfind(typed, 0) != 0) continue;
    if (!filter.AdmitsTeam(t.Abbreviation.Get())) continue;
    if (static_cast<long>(EncyclopediaTeamSeasons.size()) >= kMaxTeamMatches) {
      MatchesLabel.Caption = " This search resulted in more than 8000 entries. Please narrow your search. ";
      MatchesLabel.Visible = true;
      // Tells DisplayGrid to leave the message standing instead of replacing it with a record
      // count.
      TeamGridStopped = true;
      Hourglass = false;
      EncyclopediaTeamSeasons.clear();
      FoundRecordList.clear();
      return;
    }
    // The position is stored counting from 1, in step with the season pushed next; entry n of both
    // lists describes the same record.
    FoundRecordList.push_back(static_cast<long>(j) + 1);
    EncyclopediaTeamSeasons.push_back(t);
  }
  Grid.ColWidth(0) = 0;
  // A combo search keeps the rows already in the grid and appends to them.
  if (!ComboSearchCheck.Checked) Grid.SetRows(1);
  Grid.SetText(0, 2, TeamReportList.Text);
  long index = 0;
  for (const TeamRecord& t : EncyclopediaTeamSeasons) {
    w.scratch.PlayerIndex = static_cast<int>(++index);
    const long r = AddGridRow(Grid);
    Grid.SetText(r, 0, TrimStr(r));
    Grid.SetText(r, 1, TrimStr(t.SeasonYear.Get()));
    Grid.SetText(r, 2, AsStored(t.City));
    Grid.SetText(r, 3, AsStored(t.Abbreviation));
    const double g = t.Wins + t.Losses + t.Ties;
    std::vector<std::string> cells;
    if (kind == "GENERAL") {
      if (Grid.Cols() > 4) Grid.ColWidth(4) = 2100;
      // A tie counts half a win: 10 wins, 5 losses and 1 tie give 10.5 / 16, shown as .656.
      cells = {AsStored(t.CoachName), Plain(t.Wins), Plain(t.Losses), Plain(t.Ties), Format((t.Wins + t.Ties * 0.5) / g, "#.000"),
               Plain(t.PointsFor), TeamRatio(t.PointsFor, g, "##0.0"), Plain(t.PointsAgainst), TeamRatio(t.PointsAgainst, g, "##0.0")};
    } else if (kind == "OFFENSE" || kind == "DEFENSE") {
      const bool own = kind == "OFFENSE";
      // fumblesLost is read from the turnover fields, and its cell stands under the heading "To".
      const double points = own ? t.PointsFor : t.PointsAgainst, rushAtt = own ? t.RushAtt : t.OppRushAtt,
                   rushYds = own ? t.RushYds : t.OppRushYds, rushTD = own ? t.RushTD : t.OppRushTD,
                   passAtt = own ? t.PassAtt : t.OppPassAtt, passCmp = own ? t.PassCmp : t.OppPassCmp,
                   passYds = own ? t.PassYds : t.OppPassYds, sackYds = own ? t.SackYdsLost : t.OppSackYdsLost,
                   passTD = own ? t.PassTD : t.OppPassTD, passInt = own ? t.PassInt : t.OppPassInt,
                   sacked = own ? t.Sacked : t.OppSacked, fumblesLost = own ? t.Turnovers : t.OppTurnovers,
                   firstDowns = own ? t.FirstDowns : t.OppFirstDowns,
                   thirdConv = own ? t.ThirdDownConv : t.OppThirdDownConv, thirdAtt = own ? t.ThirdDownAtt : t.OppThirdDownAtt;
      // Sack yards come off the passing yards and sacks count as plays. With 2000 rushing, 3600
      // passing and 200 sack yards, yards is 5400; over 1040 plays that is 5.2 a play.
      const double net = passYds - sackYds, yards = rushYds + net, plays = rushAtt + passAtt + sacked;
      // These 26 cells stand in the order of the offense headings in TeamReportHeadings, so a cell
      // added here needs its heading there. Points per game falls in column 6, which SortAndNumber
      // sorts by.
      cells = {Plain(static_cast<long>(g)),
               Plain(static_cast<long>(points)),
               TeamRatio(points, g, "##0.0"),
               Plain(static_cast<long>(rushAtt)),
               Plain(static_cast<long>(rushYds)),
               TeamRatio(rushYds, rushAtt, "#0.0"),
               Plain(static_cast<long>(rushTD)),
               Plain(static_cast<long>(passAtt)),
               Plain(static_cast<long>(passCmp)),
               TeamRatio(100 * passCmp, passAtt, "#0.0"),
               Plain(static_cast<long>(net)),
               TeamRatio(net, passAtt, "#0.0"),
               Plain(static_cast<long>(passTD)),
               TeamRatio(100 * passTD, passAtt, "#0.0"),
               Plain(static_cast<long>(passInt)),
               TeamRatio(100 * passInt, passAtt, "#0.0"),
               Plain(static_cast<long>(sacked)),
               TeamRatio(100 * sacked, passAtt + sacked, "#0.0"),
               Format(TeamPassRateOf(w, passAtt, passCmp, passYds, passTD, passInt), "##0.0"),
               Plain(static_cast<long>(fumblesLost)),
               TeamRatio(firstDowns, g, "#0.0"),
               TeamRatio(100 * thirdConv, thirdAtt, "##0.0"),
               TeamRatio(rushYds, g, "##0.0"),
               TeamRatio(net, g, "##0.0"),
               TeamRatio(yards, g, "##0.0"),
               TeamRatio(yards, plays, "#0.0")};
    } else if (kind == "SPECIAL") {
      cells = {Plain(static_cast<long>(g)),   Plain(t.KickRet), Plain(t.KickRetYds), TeamRatio(t.KickRetYds, t.KickRet, "##0.0"),
               Plain(t.PuntRet),             Plain(t.PuntRetYds), TeamRatio(t.PuntRetYds, t.PuntRet, "##0.0"),
               Plain(t.Punts),               Plain(t.PuntYds),  TeamRatio(t.PuntYds, t.Punts, "##0.0"),
               Plain(t.XpMade),              Plain(t.XpAtt),    TeamRatio(100.0 * t.XpMade, t.XpAtt, "##0.0"),
               Plain(t.FgMade),              Plain(t.FgAtt),    TeamRatio(100.0 * t.FgMade, t.FgAtt, "##0.0")};
    } else if (kind == "RUSHING") {
      // The empty fourth cell falls in column 7, so that column is given no width.
      if (Grid.Cols() > 7) Grid.ColWidth(7) = 0;
      cells = {Plain(t.RushAtt), Plain(t.RushYds), TeamRatio(t.RushYds, t.RushAtt, "##0.0"), "", Plain(t.RushTD)};
    } else if (kind == "PASSING") {
      // Yards per attempt use the net yards, while yards per completion and the passer rating use
      // the gross passing yards.
      const double net = t.PassYds - t.SackYdsLost;
      cells = {Plain(t.PassAtt),
               Plain(t.PassCmp),
               TeamRatio(100.0 * t.PassCmp, t.PassAtt, "##0.0"),
               Plain(static_cast<long>(net)),
               t.PassCmp == 0 ? Format(0.0, "#0.0") : TeamRatio(net, t.PassAtt, "#0.0"),
               TeamRatio(t.PassYds, t.PassCmp, "#0.0"),
               Plain(t.PassTD),
               TeamRatio(100.0 * t.PassTD, t.PassAtt, "##0.0"),
               Plain(t.PassInt),
               TeamRatio(100.0 * t.PassInt, t.PassAtt, "##0.0"),
               Plain(t.Sacked),
               Format(RecordBookPasserRating(t.PassAtt, t.PassCmp, t.PassYds, t.PassTD, t.PassInt), "##0.0")};
    }
    // Cells beyond the last laid-out column are dropped.
    for (std::size_t c = 0; c < cells.size() && 4 + static_cast<long>(c) < Grid.Cols(); ++c)
      Grid.SetText(r, 4 + static_cast<long>(c), cells[c]);
    // Runs after the row is complete, since the comparison covers its cells.
    if (ComboSearchCheck.Checked) RemoveRepeatedLastRow();
  }
  Hourglass = false;
}

}  // namespace tf
