// The encyclopedia window's player searches: the preparation, the single-season search over
// the player file and the career search over the career index.

#include <algorithm>

#include "data/Encyclopedia.h"
#include "history/EncyclopediaForm.h"
#include "history/HistoryControls.h"
#include "support/Numbers.h"

namespace tf {

using namespace history;

namespace {

// The limit is tested before a match is added, so exactly 10,000 are accepted and the next one
// abandons the search.
constexpr std::size_t kMaxMatches = 10000;

// The position codes that are not blank, in the order offence, defence, special teams.
std::string JoinedPositions(const PlayerRecord& p) {
  std::string out;
  for (const std::string& code : {p.OffPosition.Get(), p.DefPosition.Get(), p.StPosition.Get()}) {
    if (code.empty()) continue;
    // The blank goes in only between codes, so "WR", an empty code and "PR" give "WR PR" with no
    // double gap.
    if (!out.empty()) out += ' ';
    out += code;
  }
  return out;
}

}  // namespace

// Both searches rely on what is set up here: the filter flag, the raised rating minimums and the
// emptied results. They should be reached through this method.
void EncyclopediaForm::DisplayPlayerGrid() {
  World& w = w_;
  if (EncyclopediaFormLoading == 1) return;
  const FilterBoxes filter = Filter();
  FilterInUse = filter.InUse() ? 1 : 0;
  // Without a filter this report would admit a large share of a big file, so it is refused from
  // 20,000 records up. The test comes before EmptyResults, so a refusal leaves the earlier results
  // in place.
  if (ReportKindText == "DEFENSIVE STATISTICS" && FilterInUse == 0 && PlayerSeasonFile(w).Count() >= 20000) {
    // The dispatch took the hourglass: the person reads the refusal with the normal pointer.
    Hourglass = false;
    w.services.Prompt->Tell("This search requires one or more filters!", "This search requires one or more filters!");
    return;
  }
  // The floor of 3 is written into the box itself, so it is visible and the search picks it up
  // when it reads the box again. The filter copied above still has the old text but serves just
  // for the in-use test.
  if (ReportKindText == "DEFENSIVE RATING" && BoxNumber(DEFText) < 3) DEFText.Caption = "3";
  if (ReportKindText == "BLOCKING RATING" && BoxNumber(BLOCKText) < 3) BLOCKText.Caption = "3";
  ReportList.Visible = true;
  TeamReportList.Visible = false;
  // The single-season search appends to its result lists without clearing them first, so leftovers
  // would count towards the limit and be shown again.
  EmptyResults();
  Hourglass = true;
  SetProgress(" Building Report ", kBusyRed);
  if (SeasonCareerList.ListIndex == 1) DisplayPlayerCareer();
  else DisplayPlayerSingleSeason();
}

// Works in two passes. The scan gathers matches without touching the grid, and the fill starts
// once the number is known to be within the limit, so an overflow leaves no half-built table.
void EncyclopediaForm::DisplayPlayerSingleSeason() {
  World& w = w_;
  const std::string& kind = ReportKindText;
  w.scratch.StatLineMode = StatLineFromZlist();
  const int mode = w.scratch.StatLineMode;
  const FilterBoxes filter = Filter();
  const double defMinimum = BoxNumber(DEFText), blockMinimum = BoxNumber(BLOCKText);
  bool over = false;
  // The scan.
  PlayerSeasonFile(w).ForEach([&](long i, const PlayerSeasonBlock& b) {
    const std::string off = b.Player.OffPosition.Get(), def = b.Player.DefPosition.Get(), spe = b.Player.StPosition.Get();
    w.scratch.OffensePosition = PositionCodeOf(off);
    w.scratch.DefensePosition = PositionCodeOf(def);
    w.scratch.SpecialPosition = PositionCodeOf(spe);
    // Returning true moves the scan on to the next record; false, used at the limit, ends it.
    if (off.empty() && def.empty() && spe.empty()) return true;
    const Figures f = FiguresOf(mode == 1 ? b.Real : b.Replay);
    // The defence position goes in before the offence position. Swapping them would still compile
    // and would misjudge the rating reports.
    if (!QualifiesFor(kind, f, def, off, &b.Extra, defMinimum, blockMinimum)) return true;
    if (FilterInUse == 1) {
      // The subject points at the local figures, so it must not outlive this step.
      FilterSubject subject{&f,  b.Player.FullName.Get(), b.Player.ShortName.Get(), off, def, spe,
                            b.Extra.LoadedTeam.Get(), SeasonOf(b), b.Extra.TotalDefense, b.Extra.RunBlock,
                            b.Extra.PassBlock};
      if (FilterSkips(filter, subject, FilterRows{})) return true;
    }
    if (FoundSeasons.size() >= kMaxMatches) {
      over = true;
      return false;
    }
    // The two lists grow together, so the same index means the same match in both. PlayerIndex is
    // set to the new size and therefore counts from 1.
    FoundRecordList.push_back(i);
    FoundSeasons.push_back({b, " " + AsStored(b.Extra.LoadedTeam)});
    w.scratch.PlayerIndex = static_cast<int>(FoundSeasons.size());
    return true;
  });
  // Both lists are dropped, so that no partial result can pass for a complete one.
  if (over) {
    FoundSeasons.clear();
    FoundRecordList.clear();
    SetProgress(" Over 10,000 Records Found! ", kWhite);
    Hourglass = false;
    w.services.Prompt->Tell("Over 10,000 Records Found!\r\rPlease Refine Your Search.", "Over 10,000 Records Found!");
    return;
  }
  // The fill.
  Grid.ColWidth(0) = 0;
  // A combined search keeps the rows already there and adds to them; otherwise just the heading
  // row is left.
  if (!ComboSearchCheck.Checked) Grid.SetRows(1);
  Grid.SetText(0, 2, ReportList.Text);
  const int lineMode = StatLineFromZlist();
  // The report's cells follow the four fixed columns and whichever optional ones are on: column 4
  // with neither, 6 with both.
  const long firstReport = 4 + (PositionColumn != 0 ? 1 : 0) + (AgeColumn != 0 ? 1 : 0);
  for (const FoundPlayerSeason& found : FoundSeasons) {
    const PlayerSeasonBlock& b = found.Block;
    const long r = AddGridRow(Grid);
    Grid.SetText(r, 0, TrimStr(r));
    Grid.SetText(r, 1, TrimStr(SeasonOf(b)));
    Grid.SetText(r, 2, AsStored(b.Player.FullName));
    Grid.SetText(r, 3, found.TeamAbbrev);
    if (PositionColumn != 0) Grid.SetText(r, PositionColumn, JoinedPositions(b.Player));
    if (AgeColumn != 0) Grid.SetText(r, AgeColumn, TrimStr(b.Player.Age.Get()));
    const Figures f = FiguresOf(lineMode == 1 ? b.Real : b.Replay);
    const std::vector<std::string> cells = PlayerReportCells(ReportKindText, f, &b.Extra);
    // The bound on Cols drops cells that would fall outside the grid.
    for (std::size_t c = 0; c < cells.size() && firstReport + static_cast<long>(c) < Grid.Cols(); ++c)
      Grid.SetText(r, firstReport + static_cast<long>(c), cells[c]);
    if (FumbleCheck.Checked && TakesFumbleColumn(ReportKindText) && FumbleColumn > 0 && FumbleColumn < Grid.Cols())
      Grid.SetText(r, FumbleColumn, Plain(f.Fumbles));
    const int durability = b.Ratings.Durability;
    // A durability outside 1 to 10 leaves the cell blank.
    if (DurabilityCheck.Checked && DurabilityColumn > 0 && DurabilityColumn < Grid.Cols() && durability >= 1 &&
        durability <= 10)
      Grid.SetText(r, DurabilityColumn, TrimStr(durability));
    // Has to come after the row's last cell is written, as it acts on the finished row.
    if (ComboSearchCheck.Checked) RemoveRepeatedLastRow();
  }
}

// Runs the same scan and fill over career lines. Whether a team was typed is passed to the load,
// so the filter must be read first.
void EncyclopediaForm::DisplayPlayerCareer() {
  World& w = w_;
  const FilterBoxes filter = Filter();
  LoadCareerData(w, Careers, filter.AnyTeam(), [this](const std::string& caption) { SetProgress(caption, kBusyRed); },
                 &Hourglass);
  w.scratch.StatLineMode = StatLineFromZlist();
  const int mode = w.scratch.StatLineMode;
  // Taken after the load, which is handed Careers. The line count, the scan and the fill must all
  // use this one kind, or the stored line numbers would point at other lines.
  const int kind = Careers.CareerKind;
  const std::string& report = ReportKindText;
  FilterRows rows;
  // Career subjects carry 0 for season and ratings, so with the year test on, a first year of 1980
  // would drop every line. The name and team are tested directly in the loop instead.
  rows.Years = rows.Ratings = rows.Name = false;
  rows.Teams = false;
  rows.PositionsTrimmed = true;
  std::vector<long> found;
  // Career lines are numbered from 1, and the count itself is a valid number.
  for (long k = 1; k <= Careers.CareerLineCount(kind); ++k) {
    const CareerRecord& line = Careers.Line(kind, k);
    w.scratch.PlayerIndex = static_cast<int>(k);
    if (!filter.AdmitsName(line.FullName.Get(), line.ShortName.Get())) continue;
    const std::string off = line.OffPosition.Get(), def = line.DefPosition.Get(), spe = line.StPosition.Get();
    w.scratch.OffensePosition = PositionCodeOf(off);
    w.scratch.DefensePosition = PositionCodeOf(def);
    w.scratch.SpecialPosition = PositionCodeOf(spe);
    if (off.empty() && def.empty() && spe.empty()) continue;
    // The team is tested just for lines kept by team.
    if (kind == kCareerByTeam && !filter.AdmitsTeam(line.Abbreviation.Get())) continue;
    const Figures f = FiguresOf(line.Line(mode));
    // No ratings record exists for a career line. Passing null makes the two rating reports reject
    // every line, so they come out empty.
    if (!QualifiesFor(report, f, def, off, nullptr, 0, 0)) continue;
    if (FilterInUse == 1) {
      FilterSubject subject{&f, line.FullName.Get(), line.ShortName.Get(), off, def, spe, line.Abbreviation.Get(), 0, 0, 0, 0};
      if (FilterSkips(filter, subject, rows)) continue;
    }
    if (found.size() >= kMaxMatches) {
      // The matches so far are in a local list and vanish on return, so clearing the member list
      // is enough.
      FoundRecordList.clear();
      SetProgress(" Over 10,000 Records Found! ", kWhite);
      Hourglass = false;
      w.services.Prompt->Tell("Over 10,000 Records Found!\r\rPlease Refine Your Search.", "Over 10,000 Records Found!");
      return;
    }
    SetProgress(" Please wait, loading career data.. ", kBusyRed);
    found.push_back(k);
  }
  // After a career search this list holds career line numbers, while after a single-season search
  // it holds player file record numbers. A reader must know which search ran.
  FoundRecordList = found;
  // The fill.
  Grid.ColWidth(0) = 0;
  if (!ComboSearchCheck.Checked) Grid.SetRows(1);
  // Career rows have no single season, so the year column is hidden rather than removed, which
  // keeps the other column numbers the same as in the season search.
  Grid.ColWidth(1) = 0;
  if (Careers.CareerFileSuffix == "TOT") Grid.ColWidth(3) = 0;
  Grid.SetText(0, 2, ReportList.Text);
  const int lineMode = StatLineFromZlist();
  for (long k : found) {
    const CareerRecord& line = Careers.Line(kind, k);
    w.scratch.PlayerIndex = static_cast<int>(k);
    const long r = AddGridRow(Grid);
    Grid.SetText(r, 0, TrimStr(r));
    Grid.SetText(r, 2, AsStored(line.FullName));
    Grid.SetText(r, 3, AsStored(line.Abbreviation));
    const Figures f = FiguresOf(line.Line(lineMode));
    const std::vector<std::string> cells = PlayerReportCells(report, f, nullptr);
    // Career cells start at column 4 whatever optional columns are chosen, which is why the
    // printout uses no shift for them.
    for (std::size_t c = 0; c < cells.size() && 4 + static_cast<long>(c) < Grid.Cols(); ++c)
      Grid.SetText(r, 4 + static_cast<long>(c), cells[c]);
    if (FumbleCheck.Checked && TakesFumbleColumn(report) && FumbleColumn > 0 && FumbleColumn < Grid.Cols())
      Grid.SetText(r, FumbleColumn, Plain(f.Fumbles));
    if (ComboSearchCheck.Checked) RemoveRepeatedLastRow();
  }
  SetProgress(" Career Data ", kWhite);
  Hourglass = false;
}

}  // namespace tf
