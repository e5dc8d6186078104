// How the report viewer dresses plain report text by its kind: the header band (team logo and
// name for team reports; logos, score line and score grid for box scores), the kind markers,
// the rows drawn bold (white on black, or split in the two teams' colours), the team-colour
// marks behind team names and abbreviations in box scores, and the underlines. None of it is
// stored in the text: headings and team lines are recognised by their wording and columns.

#include <algorithm>
#include <initializer_list>

#include "data/PictureChoice.h"
#include "reports/ReportFile.h"
#include "reports/ReportViewer.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {

namespace {

// Design sizes of the header band, in twips.
constexpr long kLogoLeft = 240;
// Counted twice in the band height, above and below the logo: with a square logo of kLogoWidth the
// band is 2 * 120 + 1200 = 1440 twips high.
constexpr long kLogoTop = 120;
constexpr long kLogoWidth = 1200;
constexpr long kTeamLabelTop = 100;
constexpr long kTeamLabelHeight = 435;
constexpr long kNoHeaderRowTop = 60;
constexpr long kGridRowHeight = 255;
constexpr long kGridFirstColumn = 1800;
constexpr long kGridColumn = 400;
constexpr long kMinLogoBytes = 50;
// The count is kept per side in LogoRetryCount, outside the loop that uses it, and BuildBoxHeader
// does not reset it, so building the band again does not by itself allow two more attempts.
constexpr int kMaxLogoRepairs = 2;
constexpr long kBoxCaptionWidth = 107;

// The statistic-section words of box scores, seven characters each.
constexpr std::initializer_list<const char*> kSectionWords = {
    "Ints   ", "Int Yds", "Recover", "Fumbles", "Interce", "Sacks  ", "Tackles", "Rushing", "Receivi", "Passing",
    "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re", "Kicking", "Punting", "Punt Re", "Play-By"};

// Compared with the first four letters of a line in capitals, which is why "DEF " carries a blank
// to make up its fourth character.
constexpr std::initializer_list<const char*> kFreeAgentHeadings = {"QUAR", "RUNN", "WIDE", "TIGH", "CENT",
                                                                    "TACK", "GUAR", "DEF ", "OUTS", "INSI",
                                                                    "CORN", "SAFE", "KICK", "PUNT", "DEFE"};

// The text must be cut to seven characters before the call, with the trailing blanks that belong
// to words such as "Sacks  ".
bool IsSectionWord(std::string_view text) { return IsAnyOf(text, kSectionWords); }

bool SideBySideStyle(const World& w) { return w.program.BBsetup.BoxScoreStyle.Get() == "SIDEBYSIDE"; }

// The dotted kinds, such as ".ROSTER", are not in this list. They go without a header band,
// although DecideRowBold treats ".ROSTER" and "ROSTER" alike.
bool TeamKind(const std::string& kind) {
  return IsAnyOf(kind, {"TEAMREPORT", "QBANALYSIS", "RECANALYSIS", "RUNANALYSIS", "ROSTER", "BLOCKING", "PENALTIES",
                        "OFFENSEANALYSIS", "DEFENSEANALYSIS"});
}

// A fixed-length text field as stored: its leading blanks kept, blanks up to its length.
template <std::size_t N>
std::string Stored(const Text<N>& field) {
  return LeftAlign(field.GetRightTrimmed(), static_cast<long>(N));
}

const TeamRecord& SideHeader(const World& w, int side) { return w.sides[side].SideTeamHeader; }

// The defaults, white on black, are what a side gets when its team number lies outside the
// league's table.
struct TeamColours {
  long Fore = kWhite;
  long Back = kBlack;
};

// The first colour pair (text, background) of the team of a game side.
TeamColours SideColours(const World& w, int side) {
  // The number is tested before it is used as an index into TeamMisc; kTransferSlot is the highest
  // one accepted.
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return {};
  const TeamMiscRecord& misc = w.league.TeamMisc[team];
  return {misc.HomeForeColor, misc.HomeBackColor};
}


}  // namespace

bool IsViewerBoxKind(const std::string& kind) { return IsBoxScoreKind(kind) || kind == "FINEPRINT"; }

// ---- the header band --------------------------------------------------------------------

bool StatReportForm::CheckLogo(int side, int team) {
  // Path changes only when the new file passes every test. On failure the picture is hidden but
  // keeps its former Path, so Visible has to be read first.
  ViewerPicture& logo = LogoImage[side];
  bool usable = false;
  if (team >= 1 && team <= kTransferSlot) {
    const Text<40>& field = w_.league.TeamMisc[team].LogoFile;
    const std::string name = field.Get();
    usable = EndsWithAny(UCase(name), {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"});
    std::string path;
    if (usable) {
      // The name comes from league data: only a bare name inside the logo folder is probed.
      const std::optional<std::string> inside = BareNameInside(w_.program.TeamLogoFolder, name);
      // When the name does not stay inside the folder, path remains empty and the test below stops
      // at `inside` without measuring a file.
      if (inside) path = ResolveNoCase(*inside);
      usable = inside && FileLengthOrZero(path) >= static_cast<std::uint64_t>(kMinLogoBytes);
    }
    // Six characters is the shortest name taken: "AB.JPG" passes and "A.JPG" does not. The leading
    // blank is looked for in the raw field, as stored.
    if (name.size() < 6 || field.Raw().front() == ' ') usable = false;
    if (usable) logo.Path = path;
  }
  logo.Visible = usable;
  return usable;
}

void StatReportForm::HideHeader() {
  for (int s = 1; s <= 2; ++s) {
    LogoImage[s].Visible = false;
    LogoImage[s].Path.clear();
  }
  ScoreGrid.Visible = false;
  rowOneTop_ = kNoHeaderRowTop;
  TeamLabel.Visible = false;
}

// The logo positions and the label height come first because the team and box builders compute
// from them. The band's own shapes come last, since they need the logo height and grid width that
// BuildBoxHeader sets.
void StatReportForm::BuildHeaderBand() {
  const std::string& kind = w_.report.ReportKind;
  LogoImage[1].Left = kLogoLeft;
  LogoImage[1].Top = kLogoTop;
  LogoImage[1].Width = kLogoWidth;
  LogoImage[2].Top = kLogoTop;
  LogoImage[2].Width = kLogoWidth;
  // The right-hand logo mirrors the left one.
  LogoImage[2].Left = Width - LogoImage[2].Width - kScrollBarWidth - LogoImage[1].Left;
  TeamLabel.Height = kTeamLabelHeight;
  if (TeamKind(kind)) {
    BuildTeamHeader();
  } else if (IsViewerBoxKind(kind)) {
    BuildBoxHeader();
  } else {
    HideHeader();
  }
  // The frames are emptied for each kind of report, so pictures from an earlier box score do not
  // stay on screen behind another report.
  for (int i = 1; i <= 6; ++i) {
    PlayerImage[i].Visible = false;
    PlayerImage[i].Path.clear();
    PlayerImage[i].StockPicture.clear();
    PlayerImageLabel[i].Visible = false;
  }
  if (!IsViewerBoxKind(kind)) {
    HeaderSpaceLine.Visible = false;
    HeaderShape.Visible = false;
    return;
  }
  const ViewerLabel& firstRow = StatLabel[1];
  // BuildBoxHeader has already made the logo's height equal to its width, so this must not move
  // above that call.
  const long bandHeight = 2 * LogoImage[1].Top + LogoImage[1].Height;
  HeaderSpaceLine.Left = firstRow.Left;
  HeaderSpaceLine.Width = firstRow.Width;
  HeaderSpaceLine.Top = bandHeight;
  HeaderShape.Left = 1;
  HeaderShape.Top = 1;
  HeaderShape.Width = Width - kScrollBarWidth + 15;
  HeaderShape.Height = bandHeight;
  HeaderShape.Visible = true;
  // BuildBoxHeader placed the label from HeaderShape.Left before the shape got its position a few
  // lines up; setting it again ties the label to the final band.
  TeamLabel.Left = HeaderShape.Left;
  TeamLabel.Width = HeaderShape.Width;
  // Centres the grid under the score line, using the width BuildScoreGrid worked out. A grid 3850
  // wide in a label 10000 wide at left 1 starts at 1 + 3075 = 3076.
  ScoreGrid.Left = TeamLabel.Left + (TeamLabel.Width - ScoreGrid.Width) / 2;
  // The photo frames of the best players, filled by the interactive box score.
  for (int i = 1; i <= 6; ++i) {
    // The width follows from the height, so the frames keep their proportions: a band of 1440
    // gives frames about 965 high and 877 wide.
    PlayerImage[i].Height = Twips(0.67 * bandHeight);
    PlayerImage[i].Width = Twips(PlayerImage[i].Height / 1.1);
  }
}

// Team reports: the team's logo at the left and its season, city and nickname beside it.
void StatReportForm::BuildTeamHeader() {
  ScoreGrid.Visible = false;
  // With all teams in one report no single logo or name fits the band, so the rows start at the
  // top as in HideHeader.
  if (AllTeamsChoice) {
    rowOneTop_ = kNoHeaderRowTop;
    for (int s = 1; s <= 2; ++s) {
      LogoImage[s].Visible = false;
      LogoImage[s].Path.clear();
    }
    TeamLabel.Visible = false;
    return;
  }
  TeamLabel.Left = LogoImage[1].Left;
  LogoImage[2].Path.clear();
  // LoopSide chooses which side's logo is loaded, and any value but 2 counts as side 1. The
  // caption below is taken from side 1 in either case.
  const int side = w_.scratch.LoopSide == 2 ? 2 : 1;
  LogoImage[side].Height = LogoImage[side].Width;
  const bool usable = CheckLogo(side, w_.sides[side].SideTeamNumber);

  const TeamRecord& team = SideHeader(w_, 1);
  std::string caption = team.City.Get();
  // A nickname equal to the city is not repeated, and a city that already begins with the season
  // does not get it twice. Season 1985, city "Springfield" and nickname "Owls" give "1985
  // Springfield Owls".
  if (team.Nickname.Get() != caption) caption += " " + team.Nickname.Get();
  const std::string year = TrimStr(team.SeasonYear.Get());
  if (!caption.starts_with(year)) caption = year + " " + caption;
  TeamLabel.Caption = caption;
  TeamLabelCentred = false;
  TeamLabel.Visible = true;
  // Used as a switch in the two positions below. With a logo the label stands at left (240 + 1200)
  // + 200 = 1640 and top 400; without one both are 200. TeamLabel.Left must still hold the logo's
  // left edge here, as set above.
  const long f = usable ? 1 : 0;
  TeamLabel.Left = (TeamLabel.Left + LogoImage[1].Width) * f + 200;
  TeamLabel.Top = 200 * f + 200;
  TeamLabel.Width = Width - kScrollBarWidth - TeamLabel.Left;
  rowOneTop_ = LogoImage[1].Height + 250;
}

// Box scores: both logos (each repaired up to twice when its file is missing), the final
// score line and the score grid by period.
void StatReportForm::BuildBoxHeader() {
  for (int side = 1; side <= 2; ++side) {
    const int team = w_.sides[side].SideTeamNumber;
    LogoImage[side].Height = LogoImage[side].Width;
    bool usable = CheckLogo(side, team);
    const bool validTeam = team >= 1 && team <= kTransferSlot;
    // validTeam stands before the TeamMisc access so that a bad team number never indexes the
    // table. A team whose file is "None.jpg" is left without a logo and no repair is tried.
    while (!usable && validTeam && w_.league.TeamMisc[team].LogoFile.Get() != "None.jpg" &&
           LogoRetryCount[side] < kMaxLogoRepairs) {
      // ChooseFieldPicture takes no side or team as arguments; they are handed over in the scratch
      // fields, with LogoRepairMode at 1 just for the call. LoopSide and TeamNumber are not put
      // back afterwards.
      w_.scratch.LoopSide = side;
      w_.scratch.TeamNumber = team;
      LogoRetryCount[side] += 1;
      w_.scratch.LogoRepairMode = 1;
      ChooseFieldPicture(w_);
      w_.scratch.LogoRepairMode = 0;
      usable = CheckLogo(side, team);
    }
  }
  const GameState& g = w_.game;
  TeamLabel.Caption = Trim(SideHeader(w_, 1).City.Get() + Str(g.Score[1]) + "  " + SideHeader(w_, 2).City.Get() + Str(g.Score[2]));
  TeamLabelCentred = true;
  TeamLabel.Visible = true;
  TeamLabel.Top = kTeamLabelTop;
  TeamLabel.Left = HeaderShape.Left;
  TeamLabel.Width = Width - kScrollBarWidth + 15;
  BuildScoreGrid();
  // Needs the height set by BuildScoreGrid. The grid's top is 100 + 435 + 70 = 605 and its height
  // 3 * 255 + 30 = 795, so the first report row starts at 605 + 795 + 250 = 1650.
  ScoreGrid.Top = TeamLabel.Top + TeamLabel.Height + 70;
  // While a game is still being played the grid shows only for kinds that begin with the box
  // wording; after it, for each kind that gets this header.
  ScoreGrid.Visible = g.GameInProgress != "Y" || BeginsWithBox(w_.report.ReportKind);
  rowOneTop_ = ScoreGrid.Top + ScoreGrid.Height + 250;
  Hlab[1].Top = rowOneTop_;
}

void StatReportForm::BuildScoreGrid() {
  const GameState& g = w_.game;
  // Points are stored for periods 1 to 6. A later period reads as 0 instead of running past the
  // array, which lets the loop below go up to 20.
  const auto points = [&g](int side, int period) { return Arr<int, 1, 6>::InBounds(period) ? g.QuarterPoints[side][period] : 0; };
  // `periods` is the index of the final-score column, one more than the last period shown. Quarter
  // 5 with no points there gives columns 1 to 4 and F; points in period 5 raise it to 6, so column
  // 5 appears too.
  long periods = w_.play.Quarter;
  for (int q = 5; q <= 20; ++q)
    if (points(1, q) != 0 || points(2, q) != 0) periods = q + 1;
  // During play the current quarter gets a column as well: in quarter 2 the value is 3, giving 1,
  // 2 and F. This replaces whatever the loop above found.
  if (g.GameInProgress == "Y" && g.GameOverFlag != "Y") periods = w_.play.Quarter + 1;
  // Keeps at least the F column, so the table and its widths have a valid size even when Quarter
  // is 0.
  periods = std::max(1L, periods);

  ScoreGrid.Cells = Table(3, periods + 1, 1);
  ScoreGrid.ColumnWidths.assign(static_cast<std::size_t>(periods + 1), kGridColumn);
  ScoreGrid.ColumnWidths[0] = kGridFirstColumn;
  // For periods = 5 this is 50 + 1800 + 2000 = 3850, the name column and five narrow ones.
  ScoreGrid.Width = 50 + kGridFirstColumn + kGridColumn * periods;
  ScoreGrid.Height = 3 * kGridRowHeight + 30;
  for (long p = 1; p < periods; ++p) ScoreGrid.Cells.SetCell(0, p, std::to_string(p));
  ScoreGrid.Cells.SetCell(0, periods, "   F");
  for (int side = 1; side <= 2; ++side) {
    ScoreGrid.Cells.SetCell(side, 0, Stored(SideHeader(w_, side).City));
    for (long p = 1; p < periods; ++p) ScoreGrid.Cells.SetCell(side, p, std::to_string(points(side, static_cast<int>(p))));
    ScoreGrid.Cells.SetCell(side, periods, std::to_string(g.Score[side]));
  }
}

// ---- rows -------------------------------------------------------------------------------

BoldCode DecideRowBold(World& w, const std::string& kind, long n) {
  // Three trimmings of one line serve different tests: L for headings that may be indented, R for
  // endings, T for whole wordings. Tests on `line` itself depend on exact columns.
  const std::string& line = ReportLine(w, n);
  const std::string L = LTrim(line);
  const std::string T = Trim(line);
  const std::string R = RTrim(line);
  const std::string next = LTrim(ReportLine(w, n + 1));
  BoldCode code = BoldCode::None;
  // Sets Plain or leaves the code alone; it never clears it. A later call can therefore turn Split
  // into Plain, which makes the order of the tests below matter.
  const auto plainWhen = [&code](bool condition) {
    if (condition) code = BoldCode::Plain;
  };

  if (kind == "FINEPRINT") return BoldCode::None;
  plainWhen(n == 1 && !T.empty() && !BeginsWithBox(kind));

  if (kind == "GAMEFILM") {
    // The heading is recognised by the line under it, which begins with "Offense".
    plainWhen(Trim(Left(ReportLine(w, n + 1), 7)) == "Offense");
  } else if (kind == "QUICKLEAGUE") {
    plainWhen(IsAnyOf(T, {"Recent Games", "Upcoming Games", "Game Summaries"}) ||
              StartsWithAny(T, {"Interception Leaders", "Sack Leaders", "Tackle Leaders", "Rushing Leaders",
                                "Receiving Leaders", "Passing Leaders"}) ||
              EndsWithAny(T, {"Conf", " Tot"}));
  } else if (kind == "WEEK") {
    plainWhen(StartsWithAny(L, {"Game ", "Rushi", "Recei", "Passi", "Defen", "Speci"}));
  } else if (kind == "QBANALYSIS" || kind == ".QBANALYSIS") {
    plainWhen(n == 2 || R.ends_with("Rate"));
  } else if (IsAnyOf(kind, {"RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"})) {
    plainWhen(n == 2 || R.ends_with("TD"));
  } else if (kind == "DEPTH" || kind == ".DEPTH") {
    plainWhen(StartsWithAny(L, {"Bas", "Tot", "Off", "Def"}));
  } else if (kind == "AWARDS") {
    plainWhen(StartsWithAny(L, {"Offe", "Defe", "Spec"}));
  } else if (kind == "ENC") {
    plainWhen(n == 1 || n == 3);
  } else if (kind == "PLAYTEXT") {
    plainWhen(line.starts_with("*"));
  } else if (kind == "FREEAGENTLIST") {
    // The length limit keeps longer rows out: a line that merely starts with letters such as
    // "CENT" but runs to 20 characters or more is not a heading.
    plainWhen(UCase(Left(line, 6)) == "FREE A" || (IsAnyOf(UCase(Left(line, 4)), kFreeAgentHeadings) && R.size() < 20));
  } else if (kind == "SALARY" || kind == ".SALARY") {
    plainWhen(UCase(Left(line, 7)) == "TOTAL P");
  } else if (IsAnyOf(kind, {"TENDENCIES", "RECORDS", "BIGGAME"})) {
    plainWhen(n == 3);
  } else if (kind == "YEARBOOK") {
    plainWhen(n == 2);
  } else if (kind == "LEADERS") {
    plainWhen(UCase(Left(L, 14)) == "LEAGUE LEADERS" || T.ends_with("Leaders"));
  } else if (kind == "TEAMSTATS" || kind == ".TEAMSTATS") {
    plainWhen(StartsWithAny(L, {"Team", "Scor"}));
  } else if (kind == "ROSTER" || kind == ".ROSTER") {
    plainWhen(StartsWithAny(T, {"Run", "Off", "Def", "Spe", "Lin", "Qua", "Ski", "Pos"}));
  } else if (kind == "STANDINGS") {
    plainWhen(EndsWithAny(R, {"net", "nce", "onf"}));
  } else if (IsBoxScoreKind(kind) || kind == "TEAMREPORT" || kind == ".TEAMREPORT") {
    const bool sideBySide = SideBySideStyle(w);
    plainWhen(StartsWithAny(L, {"Injury", "Highlights", "Not Available Due To Injury", "Qtr", "Drive Sum", "Scoring Sum"}));
    // Split needs a section word in both halves, the second one starting at column 45. With a word
    // only on the left, or in another style, the bar is Plain across the row.
    if (IsSectionWord(Left(L, 7))) code = sideBySide && IsSectionWord(Mid(line, 45, 7)) ? BoldCode::Split : BoldCode::Plain;
    // The line above a pair of "Passing" headings is split as well, whatever its own wording, so
    // it carries both teams' colours.
    if (next.starts_with("Passing") && Mid(ReportLine(w, n + 1), 45, 7) == "Passing" && sideBySide) code = BoldCode::Split;
    plainWhen(next.starts_with("First"));
    if (EndsWithAny(T, {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "Overtime"})) {
      // Lines count from 1 and the vector from 0, hence n - 1. Drawing the row again gives the
      // same text, because T is trimmed before the blank is put back.
      w.report.ReportLines[static_cast<std::size_t>(n - 1)] = " " + T + Space(70);
      code = BoldCode::Plain;
    }
    if (kind == "TEAMREPORT" || kind == ".TEAMREPORT") {
      // A team report has one team, so there are no two colours to split between. Blank lines lose
      // the bold they may have got from the line below them.
      if (code == BoldCode::Split) code = BoldCode::Plain;
      if (T.empty()) code = BoldCode::None;
    }
  }
  return code;
}

// Later tests override earlier ones. Sides 1 and 2 draw a coloured mark; 101 and 102 draw nothing
// and serve ApplyUnderline, which looks for a change of value between neighbouring rows.
RowMarkDecision DecideRowMark(const World& w, const std::string& kind, long n, long quarterStartLine, long sectionMarkLine) {
  RowMarkDecision mark;
  const std::string& line = ReportLine(w, n);
  const bool finePrint = kind == "FINEPRINT";
  const std::string a = Trim(Mid(line, 18, 3));
  const long afterLine = finePrint ? 1 : 35;
  const auto sideOf = [&w](const std::string& text, auto field) -> int {
    for (int side = 1; side <= 2; ++side)
      if (text == field(SideHeader(w, side))) return side;
    return 0;
  };
  const auto abbreviation = [](const TeamRecord& t) { return t.Abbreviation.Get(); };
  const auto city = [](const TeamRecord& t) { return t.City.Get(); };
  const auto set = [&mark](int side, double left, double width) {
    // No match leaves the mark as it was, so a failed test does not wipe out what an earlier one
    // found.
    if (side == 0) return;
    mark.Side = side;
    mark.LeftColumn = left;
    mark.WidthChars = width;
  };

  // Before the quarters begin, the team is known by its abbreviation in columns 18 to 20. The
  // mark's own columns are passed back in, so just the side changes.
  if (quarterStartLine > n && n > afterLine) set(sideOf(a, abbreviation), mark.LeftColumn, mark.WidthChars);
  if (!finePrint) {
    const long firstScoreLine = Trim(ReportLine(w, 3)).empty() ? 5 : 4;
    if (n == firstScoreLine || n == firstScoreLine + 1) {
      set(n == firstScoreLine ? 1 : 2, 1, 30);
      mark.LineScore = true;
    }
    if (n > 4 && n >= sectionMarkLine) set(sideOf(Trim(Mid(line, 10, 16)), city), 10, 16);
  }
  if (n > quarterStartLine) set(sideOf(Trim(Mid(line, 3, 16)), city), 4.5, 16);
  if (w.program.BBsetup.BoxScoreStyle.Get() == "TRADITIONA") {
    const std::string first = Left(LTrim(line), 3);
    if (first == Stored(SideHeader(w, 1).Abbreviation)) mark.Side = 101;
    else if (first == Stored(SideHeader(w, 2).Abbreviation)) mark.Side = 102;
  }
  if (n > 10) {
    const std::string& below = ReportLine(w, n + 2);
    if (LTrim(below).starts_with("Rushing") && RTrim(below).ends_with("FD Lg TD")) {
      mark.Side = 101;
      const std::string trimmed = Trim(line);
      if (LTrim(Left(ReportLine(w, 5), static_cast<long>(trimmed.size()))) == trimmed) mark.Side = 102;
    }
  }
  return mark;
}

// The rank must open the line: "10 Smith" is underlined, "11 Smith" is not. Where Val reads over
// blanks, as in Visual Basic, a line holding nothing but 10 becomes 1099 and is left plain.
bool DatabaseLineUnderlined(const std::string& line) {
  const double rank = Val(line);
  if (!(rank > 0 && rank < 30000)) return false;
  return CLng(Val(Trim(line) + "     99")) % 5 == 0;
}

// n is the line in the report and row the label on screen. Rows must be drawn from the top down,
// because a marker changes the kind for the rows after it and ApplyUnderline compares a row with
// the one above.
void StatReportForm::DrawRow(long n, long row) {
  std::string& kind = w_.report.ReportKind;
  if (kind != "GAMEFILM" && IsKindMarker(ReportLine(w_, n))) kind = MarkerKind(ReportLine(w_, n));
  const BoldCode bold = DecideRowBold(w_, kind, n);
  RowMarkDecision mark;
  if (IsViewerBoxKind(kind)) mark = DecideRowMark(w_, kind, n, QuarterStartLine, SectionMarkLine);

  // Read after DecideRowBold, which may have rewritten a quarter heading, so that the label shows
  // the new text.
  const std::string& line = ReportLine(w_, n);
  ViewerLabel& label = StatLabel[row];
  label.Caption = " " + (IsViewerBoxKind(kind) ? LeftAlign(line, kBoxCaptionWidth) : RTrim(line));
  label.BackColor = kWhite;
  label.ForeColor = kBlack;
  label.Visible = BoxViewerActive != 1;
  ApplyBold(n, row, bold);
  ApplyMark(n, row, mark, bold != BoldCode::None);
  ApplyUnderline(n, row);
}

// Bold rows are separate labels laid over the plain one. A Plain row takes one from
// BoldHeaderLabel and a Split row two; none is given back here, so the array must hold enough for
// a full screen.
void StatReportForm::ApplyBold(long n, long row, BoldCode code) {
  if (code == BoldCode::None) return;
  const std::string& kind = w_.report.ReportKind;
  const std::string& line = ReportLine(w_, n);
  const ViewerLabel& label = StatLabel[row];
  const long w = CharWidth();
  const auto overlay = [&](const std::string& caption, long widthChars, long left, long fore, long back) {
    ViewerLabel& b = BoldHeaderLabel[++BoldLabelsUsed];
    b.Caption = caption;
    b.Width = widthChars * w;
    b.Left = left;
    b.Top = label.Top;
    b.Height = label.Height;
    b.FontSize = label.FontSize;
    b.ForeColor = fore;
    b.BackColor = back;
    b.Visible = BoxViewerActive != 1;
  };
  if (code == BoldCode::Plain) {
    const std::string text = RTrim(line);
    // The last matching width wins. A 20-character line normally gets a bar of 25; in the upper
    // part of a box score it gets 108, and a line ending in "Summary" gets 89 even there.
    long k = static_cast<long>(text.size()) + 5;
    if (kind == "RECORDS" && n > 1) k = 92;
    if (BeginsWithBox(kind) && n < QuarterStartLine - 1) k = 108;
    if (EndsWithAny(Trim(line), {"Summary", "Injury", "Injury:", "Injury Report"})) k = 89;
    overlay(PadRight(" " + text, k), k, label.Left, kWhite, kBlack);
    return;
  }
  const TeamColours visitor = SideColours(w_, 1);
  const TeamColours home = SideColours(w_, 2);
  overlay(" " + tf::Left(line, 43), 43, label.Left, visitor.Fore, visitor.Back);
  // The left bar is 43 characters wide and this one starts 44.3 in, which leaves a narrow gap
  // between the two teams' colours.
  overlay(" " + Mid(line, 45, 43), 45, Twips(44.3 * w), home.Fore, home.Back);
}

void StatReportForm::ApplyMark(long n, long row, const RowMarkDecision& mark, bool bold) {
  // Stored before the early return below, so that bold rows and the uncoloured values 101 and 102
  // still count when ApplyUnderline compares rows.
  RowSideMark[row] = mark.Side;
  ViewerLabel& hlab = Hlab[row];
  // The same label serves whichever line is drawn in this row, so it is cleared first; otherwise
  // an old mark would stay when the new line has none.
  hlab.Caption.clear();
  hlab.BackColor = kWhite;
  hlab.ForeColor = kBlack;
  hlab.Visible = false;
  if (bold || (mark.Side != 1 && mark.Side != 2)) return;
  const std::string& kind = w_.report.ReportKind;
  const TeamRecord& team = SideHeader(w_, mark.Side);
  std::string text = Stored(team.City);
  // The wording follows the part of the report: abbreviation above the quarters, city from there
  // on, and on the score lines the first 30 characters of the line itself.
  if (n < QuarterStartLine) text = Stored(team.Abbreviation);
  if (mark.LineScore && kind != "FINEPRINT") text = Mid(ReportLine(w_, n), 1, 30);
  const long w = CharWidth();
  const TeamColours colours = SideColours(w_, mark.Side);
  hlab.Caption = " " + text + " ";
  // The fractions trim the mark around the text: a city at column 10 with 16 characters gets a
  // mark 15.7 characters wide, starting 9.5 in.
  hlab.Width = Twips((mark.WidthChars - 0.3) * w);
  hlab.Left = Twips((mark.LeftColumn - 0.5) * w);
  hlab.ForeColor = colours.Fore;
  hlab.BackColor = colours.Back;
  hlab.Visible = BoxViewerActive != 1;
}

void StatReportForm::ApplyUnderline(long n, long row) {
  const std::string& kind = w_.report.ReportKind;
  if (kind == "DATABASE") {
    if (row >= 5 && DatabaseLineUnderlined(ReportLine(w_, n))) StatLabel[row].Underline = true;
    return;
  }
  if (!IsViewerBoxKind(kind)) return;
  // A change of team shows only when the next row is drawn, so the line goes under the row above,
  // closing the former team's group. The row > 1 test keeps row - 1 on a real label.
  if (n > 6 && !Trim(ReportLine(w_, n - 1)).ends_with("Quarter") && n < QuarterStartLine && row > 1 && RowSideMark[row] > 0 &&
      RowSideMark[row] != RowSideMark[row - 1]) {
    StatLabel[row - 1].Underline = true;
    // The shortened mark leaves the bottom of the row free for the underline: a height of 240
    // becomes 0.9 * 240 - 10 = 206.
    Hlab[row - 1].Height = Twips(0.9 * Hlab[row - 1].Height - 10);
  }
}

}  // namespace tf
