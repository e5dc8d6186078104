// The interactive box score's sections drawn from blocks of the box text: the scoring summary,
// the drive summary, team statistics, highlights, the injury report, the starting lineups and
// the play-by-play with its search. Each finds its block by a heading line, reads the lines
// after it by fixed columns and places one row of labels per line.

#include <algorithm>

#include "reports/BoxViewer.h"
#include "reports/ReportFile.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// Tested only at a heading line of a game in progress, so the rows of plays between two headings
// are not stopped by it.
constexpr long kPlayByPlayLabelLimit = 5000;

// The first line 1..count whose trimmed text begins with `heading`; 0 when none.
long FindBoxHeading(const World& w, const char* heading) {
  const long count = ReportLineCount(w);
  for (long n = 1; n <= count; ++n)
    if (Trim(ReportLine(w, n)).starts_with(heading)) return n;
  return 0;
}

// A line that ends a section: the first 15 characters of the trimmed line, trimmed again, are
// shorter than 5 characters.
bool EndsBoxSection(const std::string& line) { return Trim(Left(Trim(line), 15)).size() < 5; }

// The columns a search box looks for its text in: the first and last start column.
struct PlaySearchRange {
  long First;
  long Last;
};
// Boxes that share a range, such as 1, 7 and 8, give several words to look for in the same stretch
// of the line. Last bounds where a match may start, not where it ends.
PlaySearchRange PlaySearchColumns(int box) {
  switch (box) {
    case 13: return {1, 2};
    case 0: return {18, 21};
    case 1: case 7: case 8: return {22, 44};
    case 2: return {43, 46};
    case 3: case 9: case 10: return {47, 62};
    case 4: return {68, 71};
    case 5: return {72, 75};
    default: return {75, 95};  // 6, 11, 12
  }
}

}  // namespace

// ---- scoring, drives, team statistics, highlights -------------------------------------------

void BoxScoreViewer::BoxScoreScoring() {
  const long start = FindBoxHeading(w_, "Scoring Summary");
  const long count = ReportLineCount(w_);
  if (start != 0) {
    for (long n = start + 1; n <= count; ++n) {
      const std::string& line = ReportLine(w_, n);
      if (EndsBoxSection(line)) break;
      const long first = BoxLabelCount + 1;
      Place(Mid(line, 1, 1) + " ", 0.02, BoxMargin, TextAlign::Right);
      PlaceAfter(Mid(line, 3, 5) + " ", 0.05, TextAlign::Right, BoxColumnGap);
      BoxCanvasLabel& team = PlaceAfter(Mid(line, 8, 16), 0.13, TextAlign::Left, BoxColumnGap);
      const std::string name = Trim(team.Caption);
      for (int side = 1; side <= 2; ++side) {
        const std::string city = w_.sides[side].SideTeamHeader.City.Get();
        // The column holds 16 characters, so a city of 17 arrives without its last letter and
        // still matches. An empty city is ruled out first, because an empty name would equal it
        // and size() - 1 would wrap round.
        if (!city.empty() && (name == city || name == city.substr(0, city.size() - 1))) {
          SideColours(team, side);
          break;
        }
      }
      // On a safety the word fills columns 26 to 31, so the text after it starts at 32. On other
      // lines columns 26 to 28 form the short cell and the text starts at 29.
      const bool safety = Trim(Mid(line, 26, 6)) == "Safety";
      PlaceAfter(safety ? " Safety " : " " + Mid(line, 26, 3), 0.06, TextAlign::Left, BoxColumnGap);
      PlaceAfter(safety ? Mid(line, 32, 50) : " " + Mid(line, 29, 55), 0.58, TextAlign::Left, BoxColumnGap);
      PlaceAfter(Trim(Mid(line, 84, 6)), 0.06, TextAlign::Center, BoxColumnGap);
      SetPlay(first, LinePlay(n));
      BoxRowTop += BoxRowHeight;
    }
  }
  // Dispatch hides the note before it calls this method, so it has to be shown again when nothing
  // was placed. In the "Complete" view the title already counts as a label and the note stays
  // hidden.
  if (BoxLabelCount == 0) NotAvailableLabel.Visible = true;
}

void BoxScoreViewer::BoxScoreDriveSummary() {
  const long start = FindBoxHeading(w_, "Drive Summary");
  // Returning without a label is what tells DrawComplete that there are no drives: it compares
  // BoxLabelCount before and after the call.
  if (start == 0) return;
  const double left = CLng(2.5 * BoxMargin);
  const long count = ReportLineCount(w_);
  for (long n = start + 1; n <= count; ++n) {
    const std::string& line = ReportLine(w_, n);
    if (EndsBoxSection(line)) break;
    NotAvailableLabel.Visible = false;
    Place(Mid(line, 1, 2) + " ", 0.02, left, TextAlign::Right);
    BoxCanvasLabel& team = PlaceAfter(" " + Trim(Mid(line, 3, 16)), 0.145, TextAlign::Left, BoxColumnGap);
    TeamColoursByCity(team, Trim(team.Caption));
    PlaceAfter(" " + Mid(line, 20, 3), 0.05, TextAlign::Left, BoxColumnGap);
    PlaceAfter(" " + Mid(line, 24, 3), 0.03, TextAlign::Left, 0);
    PlaceAfter(" " + Trim(Mid(line, 27, 9)) + " ", 0.07, TextAlign::Right, BoxColumnGap);
    PlaceAfter(" " + Trim(Mid(line, 37, 9)) + " ", 0.09, TextAlign::Right, BoxColumnGap);
    PlaceAfter(" " + Trim(Mid(line, 46, 6)) + " ", 0.05, TextAlign::Right, BoxColumnGap);
    PlaceAfter(" " + Trim(Mid(line, 52, 30)) + " ", 0.31, TextAlign::Left, BoxColumnGap);
    BoxRowTop += BoxRowHeight;
  }
}

void BoxScoreViewer::BoxScoreTeamStats() {
  const long count = ReportLineCount(w_);
  // Becomes the line above "First Downs", so the row loop, which begins at start + 1, draws "First
  // Downs" as its first row.
  long start = 0;
  for (long n = 1; n <= count && start == 0; ++n)
    if (Trim(ReportLine(w_, n + 1)).starts_with("First Downs")) start = n;
  if (start == 0) return;
  const double left = CLng(0.31 * W());
  for (int side = 1; side <= 2; ++side) {
    const double width = 0.12 * W();
    // Puts the cities over their columns of numbers. With W() at 10000, a gap of 45 and left at
    // 3100, they stand at 4345 and 5590, just where PlaceAfter puts the two values after a name
    // cell 1200 wide.
    BoxCanvasLabel& city = Place(w_.sides[side].SideTeamHeader.City.Get() + " ", 0.12, left + side * width + side * BoxColumnGap,
                                 TextAlign::Right);
    SideColours(city, side);
  }
  BoxRowTop += BoxRowHeight;
  for (long n = start + 1; n <= count; ++n) {
    const std::string& line = ReportLine(w_, n);
    const std::string trimmed = Trim(line);
    if (Trim(Left(trimmed, 7)) == "Passing") break;
    if (Trim(Left(trimmed, 15)).size() <= 3) break;
    NotAvailableLabel.Visible = false;
    const std::string first4 = Trim(Mid(line, 1, 4));
    std::string name = first4 == "Rush" || first4 == "Pass" ? Trim(Mid(line, 1, 7)) : Trim(Mid(line, 1, 14));
    // "Passes 25+" also begins with "Pass", so the line above has cut it to "Passes". Reading 14
    // columns again brings the whole name back.
    if (Trim(Mid(line, 1, 10)) == "Passes 25+") name = Trim(Mid(line, 1, 14));
    Place(" " + name + " ", 0.12, left, TextAlign::Left);
    std::string visitor = Trim(Mid(line, 14, 11));
    // Name and value overlap in column 14. When a name's last "s" stands there, the value is read
    // from column 15 instead, so "s 12" becomes "12".
    if (visitor.starts_with('s')) visitor = Trim(Mid(line, 15, 10));
    PlaceAfter(visitor + " ", 0.12, TextAlign::Right, BoxColumnGap);
    PlaceAfter(Trim(Mid(line, 25, 10)) + " ", 0.12, TextAlign::Right, BoxColumnGap);
    BoxRowTop += BoxRowHeight;
    if (trimmed.starts_with("Net Offense")) break;
  }
}

// Works like BoxScoreScoring, but finds the team by abbreviation and hides the note at the first
// row. When there are no rows BoxLabelCount stays as it was, which DrawComplete relies on to take
// its heading back.
void BoxScoreViewer::BoxScoreHighlights() {
  const long start = FindBoxHeading(w_, "Highlights");
  if (start == 0) return;
  const double left = CLng(3 * BoxMargin);
  const long count = ReportLineCount(w_);
  for (long n = start + 1; n <= count; ++n) {
    const std::string& line = ReportLine(w_, n);
    if (EndsBoxSection(line)) break;
    NotAvailableLabel.Visible = false;
    const long first = BoxLabelCount + 1;
    Place(Mid(line, 1, 1) + " ", 0.02, left, TextAlign::Right);
    PlaceAfter(Mid(line, 3, 5) + " ", 0.055, TextAlign::Right, BoxColumnGap);
    BoxCanvasLabel& team = PlaceAfter(Trim(Mid(line, 10, 3)) + " ", 0.045, TextAlign::Right, BoxColumnGap);
    TeamColoursByAbbreviation(team, Trim(team.Caption));
    PlaceAfter(" " + Mid(line, 13, 50), 0.53, TextAlign::Left, BoxColumnGap);
    SetPlay(first, LinePlay(n));
    BoxRowTop += BoxRowHeight;
  }
}

// ---- injuries, lineups --------------------------------------------------------------------

void BoxScoreViewer::BoxScoreInjuries() {
  const long count = ReportLineCount(w_);
  const long start = FindBoxHeading(w_, "Injury Report");
  double lowest = BoxSectionTop;
  for (int side = 1; side <= 2; ++side) {
    // A report line can carry two entries, side 2's starting at column 45. The lines are therefore
    // read once for each side, and both passes start at BoxSectionTop so that the columns stand
    // side by side.
    const long s = side == 1 ? 1 : 45;
    BoxRowTop = BoxSectionTop;
    const double left = side == 1 ? BoxMargin : static_cast<double>(CLng(W() / 2));
    for (long n = start + 1; start != 0 && n <= count; ++n) {
      const std::string& line = ReportLine(w_, n);
      const std::string at = Mid(line, s, 1);
      // An entry is known by how it starts: a digit 1 to 9, a "*" or the word "Post". Anything
      // else ends this side's column only; the other side is read in its own pass and may be
      // longer.
      const bool entry = (at.size() == 1 && at[0] >= '1' && at[0] <= '9') || at == "*" || Trim(Mid(line, s, 7)) == "Post";
      if (!entry) break;
      Place(Mid(line, s, 1) + " ", 0.025, left, TextAlign::Right);
      PlaceAfter(Mid(line, s + 2, 5) + " ", 0.05, TextAlign::Right, BoxColumnGap);
      BoxCanvasLabel& team = PlaceAfter(Mid(line, s + 8, 3) + " ", 0.045, TextAlign::Right, BoxColumnGap);
      TeamColoursByAbbreviation(team, Trim(team.Caption));
      PlaceAfter(" " + Mid(line, s + 12, 13), 0.15, TextAlign::Left, BoxColumnGap);
      const bool out = w_.game.GameInProgress == "Y" && Mid(line, s + 25, 3) == "Out";
      PlaceAfter(out ? " Out" : " " + Mid(line, s + 25, 15), 0.14, TextAlign::Left, BoxColumnGap);
      BoxRowTop += BoxRowHeight;
    }
    // The sides can differ in length, so the longer one decides where the next block goes. With no
    // entries this remains BoxSectionTop.
    lowest = std::max(lowest, BoxRowTop);
  }

  const long ruledOut = FindBoxHeading(w_, "Not Available Due To Injury:");
  if (ruledOut != 0) {
    BoxRowTop = lowest + 1.2 * BoxRowHeight;
    Place(" Not Available Due To Injury", 0.5, BoxMargin, TextAlign::Left);
    BoxRowTop += BoxRowHeight;
    for (int k = 1; k <= 2; ++k) {
      const std::string& line = ReportLine(w_, ruledOut + k);
      const std::string abbreviation = w_.sides[k].SideTeamHeader.Abbreviation.Get();
      if (Trim(Left(line, 3)) != abbreviation) continue;
      BoxCanvasLabel& team = Place(abbreviation + " ", 0.045, BoxMargin, TextAlign::Right);
      SideColours(team, k);
      PlaceAfter(Mid(line, 5, 100), 0.8, TextAlign::Left, BoxColumnGap);
      BoxRowTop += BoxRowHeight;
    }
  }
  BoxRowTop = LowestTop() + BoxRowHeight;

  for (long n = 1; n <= count; ++n) {
    const std::string& line = ReportLine(w_, n);
    if (!Trim(line).starts_with("Injury Status Update:")) continue;
    BoxRowTop += 0.5 * BoxRowHeight;
    // Read before Place, because afterwards Last() is the band itself, which starts with width 0.
    const double previousWidth = BoxLabelCount >= 1 ? Last().Width : 0;
    BoxCanvasLabel& band = Place(" " + line, 0, BoxMargin, TextAlign::Left);
    band.Width = 0.7 * previousWidth;
    band.BackColor = kBlack;
    band.ForeColor = kWhite;
    BoxRowTop += BoxRowHeight;
  }
  BoxRowTop = LowestTop() + BoxRowHeight;
}

void BoxScoreViewer::BoxScoreLineups() {
  const BoxInfoBlock& b = w_.completion.BoxInfo;
  const auto column = [this](int side) { return static_cast<double>(CLng(side * 0.27 * W())); };
  const auto starters = [&](const FieldArray<Text<30>, 22, 1>& entries, int side, const char* unit) {
    BoxCanvasLabel& heading = Place(" " + w_.sides[side].SideTeamHeader.City.Get() + unit, 0, column(side), TextAlign::Left);
    // Spans the two cells of the rows below: 0.05 and 0.14 of the width and the gap between them.
    heading.Width = 0.19 * W() + BoxColumnGap;
    SideColours(heading, side);
    BoxRowTop += BoxRowHeight;
    for (int slot = 1; slot <= 11; ++slot) {
      // Entries alternate between the sides: slot 1 is at 1 and 2, slot 11 at 21 and 22. Right
      // counts from the end, so the 30 characters must still include their trailing blanks, or the
      // last 25 would reach into the first five.
      const std::string entry = entries[(slot - 1) * 2 + side].Raw();
      Place(" " + Trim(Left(entry, 5)), 0.05, column(side), TextAlign::Left);
      PlaceAfter(" " + Trim(Right(entry, 25)), 0.14, TextAlign::Left, BoxColumnGap);
      BoxRowTop += BoxRowHeight;
    }
  };
  for (int side = 1; side <= 2; ++side) {
    BoxRowTop = BoxSectionTop;
    starters(b.StartingOffense, side, " Offense");
  }
  // Both offenses take a heading and 11 rows, so the end of side 2's column serves for both. With
  // one row left empty, the defenses start 13 rows below BoxSectionTop.
  const double defenseTop = BoxRowTop + BoxRowHeight;
  for (int side = 1; side <= 2; ++side) {
    BoxRowTop = defenseTop;
    starters(b.StartingDefense, side, " Defense");
  }
  if (b.ActiveMarker == kBoxBlockPresent) {
    const double lastTop = BoxRowTop;
    for (int side = 1; side <= 2; ++side) {
      // The counts stand outside the lineups at equal distance. Side 1's cell runs from 0.10 to
      // 0.24 of the width, 0.03 short of the lineup at 0.27; side 2's begins 0.03 past the
      // lineup's end at 0.73 plus the gap.
      const double left = side == 1 ? static_cast<double>(CLng(0.27 * W() - 0.14 * W() - 0.03 * W()))
                                    : BoxColumnGap + 0.76 * W();
      BoxRowTop = BoxSectionTop;
      SideColours(Place(" Players Active: " + std::to_string(static_cast<int>(b.ActivePlayerCount[side])), 0.14, left, TextAlign::Left), side);
      BoxRowTop += BoxRowHeight;
      SideColours(Place(" Played: " + std::to_string(static_cast<int>(b.PlayersWhoPlayed[side])), 0.14, left, TextAlign::Left), side);
    }
    BoxRowTop = lastTop;
  }
  const double spacerTop = BoxRowTop + 2 * BoxRowHeight;
  // A label without width that still counts in the pool. Moved two rows down, it makes PlaceEmblem
  // leave more room under the lineups.
  BoxCanvasLabel& spacer = PlaceAfter("0", 0, TextAlign::Right, BoxColumnGap);
  spacer.Top = spacerTop;
}

// ---- play-by-play -------------------------------------------------------------------------

bool BoxScoreViewer::PassesSearch(const std::string& line) const {
  // A line passes when every filled box agrees with it. Empty boxes set no condition, so a search
  // with nothing filled in lists the plays unfiltered. Both texts are put in capitals, so case
  // does not matter.
  const std::string upper = UCase(line);
  for (int box = 0; box <= 13; ++box) {
    const std::string text = UCase(Trim(BoxSearchText[box]));
    if (text.empty()) continue;
    const PlaySearchRange range = PlaySearchColumns(box);
    bool found = false;
    // Text in box 2 is tried at columns 43, 44, 45 and 46 and may run on past 46.
    for (long c = range.First; c <= range.Last && !found; ++c) found = Mid(upper, c, static_cast<long>(text.size())) == text;
    if (!found) return false;
  }
  const double toGo = Val(Mid(line, 3, 2));
  for (int box = 14; box <= 15; ++box) {
    if (Trim(BoxSearchText[box]).empty()) continue;
    const double value = Val(BoxSearchText[box]);
    if (!(value > 0)) return false;
    // Box 14 is the lower bound and box 15 the upper, both inclusive: with 3 and 7, lines with 3
    // to 7 in columns 3 and 4 pass.
    if (box == 14 && value > toGo) return false;
    if (box == 15 && value < toGo) return false;
  }
  return true;
}

void BoxScoreViewer::BoxScorePlayByPlay() {
  const long count = ReportLineCount(w_);
  long start = 0;
  // The whole trimmed line has to be "1st Quarter", unlike the prefix test of FindBoxHeading. The
  // drawing loop starts at that line itself, so it becomes the first heading.
  for (long n = 1; n <= count && start == 0; ++n)
    if (Trim(ReportLine(w_, n)) == "1st Quarter") start = n;
  if (start == 0) return;
  const bool inProgress = w_.game.GameInProgress == "Y";
  const std::string visitor = UCase(w_.sides[1].SideTeamHeader.Abbreviation.Get());
  const std::string home = UCase(w_.sides[2].SideTeamHeader.Abbreviation.Get());
  for (long n = start; n <= count; ++n) {
    const std::string& line = ReportLine(w_, n);
    const std::string trimmed = Trim(line);
    if (trimmed == "Starting Lineups") break;
    if (trimmed.size() <= 4) continue;
    if (trimmed.size() > 19) {
      // Headings do not go through the search, so a quarter's heading shows even when none of its
      // plays match.
      if (BoxSection == "Search" && !PassesSearch(line)) continue;
      const long first = BoxLabelCount + 1;
      const bool kickoff = Mid(line, 3, 2) == "KO";
      Place(Mid(line, 1, 1) + " ", 0.02, BoxMargin, TextAlign::Right);
      PlaceAfter(Mid(line, 3, 2) + " ", 0.03, TextAlign::Right, BoxColumnGap);
      PlaceAfter(kickoff ? "" : Mid(line, 6, 5) + " ", 0.06, TextAlign::Right, BoxColumnGap);
      PlaceAfter(Mid(line, 12, 5) + " ", 0.05, TextAlign::Right, BoxColumnGap);
      BoxCanvasLabel& team = PlaceAfter(" " + Trim(Mid(RTrim(line), 18, 3)) + "  ", 0.045, TextAlign::Right, BoxColumnGap);
      TeamColoursByAbbreviation(team, Trim(team.Caption));
      PlaceAfter(Mid(line, 21, 22), 0.2, TextAlign::Left, BoxColumnGap);
      PlaceAfter(" " + Mid(line, 43, 3), 0.045, TextAlign::Left, BoxColumnGap);
      PlaceAfter(" " + Mid(line, 47, 15), 0.13, TextAlign::Left, BoxColumnGap);
      PlaceAfter(Mid(line, 68, 3) + " ", 0.04, TextAlign::Right, BoxColumnGap);
      PlaceAfter(Mid(line, 72, 2) + " ", 0.03, TextAlign::Right, BoxColumnGap);
      PlaceAfter(" " + Mid(line, 75, 20), 0.18, TextAlign::Left, BoxColumnGap);
      PlaceAfter(Trim(Mid(line, 95, 6)), 0.05, TextAlign::Center, BoxColumnGap);
      SetPlay(first, LinePlay(n));
      BoxRowTop += BoxRowHeight;
      continue;
    }
    if (inProgress) {
      // In a game in progress a short line must end in "Quarter" or name one of the two teams in
      // columns 18 to 20. The first that does neither ends the listing.
      if (!Trim(Left(line, 60)).ends_with("Quarter")) {
        const std::string team = UCase(Trim(Mid(line, 18, 3)));
        if (team != visitor && team != home) break;
      }
      if (BoxLabelCount > kPlayByPlayLabelLimit) break;
    }
    BoxRowTop += 100;
    BoxCanvasLabel& heading = Place(" " + Left(trimmed, 20), 0.15, BoxMargin, TextAlign::Left);
    heading.BackColor = kBlack;
    heading.ForeColor = kWhite;
    BoxRowTop += BoxRowHeight;
  }
}

}  // namespace tf
