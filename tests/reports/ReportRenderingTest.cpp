// How the viewer dresses report text by its kind: the rows it draws bold, the overlays' texts,
// widths and colours, the team-colour marks and underlines of box scores, the header band of
// team reports and box scores, and kind markers.

#include <gtest/gtest.h>

#include "reports/ReportViewer.h"
#include "reports/ReportWorld.h"

namespace tf {
namespace {

using test::ReportWorld;

// The bold code of every line: 'P' plain, 'S' split, '.' none.
std::string Codes(World& w, const std::string& kind, const std::vector<std::string>& lines) {
  w.report.ReportLines = lines;
  std::string codes;
  for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
    const BoldCode code = DecideRowBold(w, kind, n);
    codes += code == BoldCode::Plain ? 'P' : code == BoldCode::Split ? 'S' : '.';
  }
  return codes;
}

// Two blocks of a side-by-side box score: the visitor's entry at column 1, the home team's at 45.
std::string SideBySide(const std::string& visitor, const std::string& home) { return PadRight(visitor, 44) + home; }

using Viewer = test::ViewerWorld;

// The first line of a report is bold unless it is empty or the kind is a box kind or the play
// listing; then each kind's wording rules.
TEST(ReportRendering, BoldRowsByKind) {
  struct Case {
    const char* kind;
    std::vector<std::string> lines;
    const char* codes;
  };
  const Case cases[] = {
      {"DATA", {"Title", "row", ""}, "P.."},
      {"", {"", "Title"}, ".."},
      {"BOXSCORE-BOTH", {"Title"}, "."},
      {"FINEPRINT", {"Title", "Scoring Summary", "Injury Report"}, "..."},
      {"QUICKLEAGUE",
       {"League", "Recent Games", "Recent Games 2", "Passing Leaders (yards)", "East Conf", "Boston Tot", "Totals"},
       "PP.PPP."},
      {"WEEK", {"Week 3", "Game 1", "  Rushing", "Gamer", "Defense", "Specials", "Kick"}, "PPP.PP."},
      {"QBANALYSIS", {"Team", "Quarterbacks", "Att Rate  ", "Rates"}, "PPP."},
      {".RUNANALYSIS", {"x", "y", "Yds TD", "TDs"}, "PPP."},
      {"RECANALYSIS", {"x", "y", "Yds TD", "TDs"}, "PPP."},
      {"DEPTH", {"Depth", "Base", "  Total", "Offense", "Defense", "Kick"}, "PPPPP."},
      {"AWARDS", {"Awards", "Offense", "Defensive", "Special", "Other"}, "PPPP."},
      {"ENC", {"a", "b", "c", "d"}, "P.P."},
      {"PLAYTEXT", {"plain", "*star", " *indented"}, "PP."},
      {"FREEAGENTLIST", {"List", "Free Agents", "Quarterbacks", "Quarterbacks and all the rest", "Defensive Ends"}, "PPP.P"},
      {"SALARY", {"Salary", "Total Payroll", "total pay", "Totals"}, "PPP."},
      {"RECORDS", {"a", "b", "c", "d"}, "P.P."},
      {"BIGGAME", {"a", "b", "c", "d"}, "P.P."},
      {"TENDENCIES", {"a", "b", "c", "d"}, "P.P."},
      {"YEARBOOK", {"a", "b", "c"}, "PP."},
      {"LEADERS", {"x", "  League Leaders 2023", "Passing Leaders", "Leaders of"}, "PPP."},
      {"TEAMSTATS", {"t", "Team Totals", "  Scoring", "Opp"}, "PPP."},
      {"ROSTER", {"r", "Quarterbacks", "  Offense", "Position Players", "Smith"}, "PPPP."},
      {"STANDINGS", {"s", "Eastern Conference", "Internet", "Western Conf", "Boston 10 6"}, "PPPP."},
      {"TEAMCOMPARE", {"a", "Team"}, "P."},
      {"GAMEFILM", {"Film", "Drive 1", "Offense  x", "Play"}, "PP.."},
  };
  for (const Case& c : cases) {
    ReportWorld rw;
    EXPECT_EQ(Codes(rw.w, c.kind, c.lines), c.codes) << c.kind;
  }
}

// The box rules: section headings plain bold; statistic blocks split into the two teams' strips
// in the side-by-side layout (plain in the traditional one); the team-name line above the
// passing blocks split; the line above "First Downs" bold; quarter headings rewritten and bold.
// Team reports use the same rules without the split form and never embolden a blank line.
TEST(ReportRendering, BoxRules) {
  const std::vector<std::string> box = {
      "10-04-2026 Neutral Park",
      "Scoring Summary",
      "Drive Summary",
      "Injury Report",
      "Highlights",
      SideBySide("Stone Ridge Rams", "Harbor City Gulls"),
      SideBySide("Passing    Att Cmp", "Passing     Att Cmp"),
      "Rushing    Att Yds",
      "                   STO        HAR",
      "First Downs         24         27",
      "                                              1st Quarter",
      "1 10 own37 14:49 HAR R-Rowe 3",
      "",
      "First Downs",
  };
  struct Case {
    const char* kind;
    const char* style;
    const char* codes;
  };
  const Case cases[] = {{"BOXSCORE", "SIDEBYSIDE", ".PPPPSSPP.P.P."},
                        {"BOXSCORE--STO", "SIDEBYSIDE", ".PPPPSSPP.P.P."},
                        {"BOXSCORE", "TRADITIONA", ".PPPP.PPP.P.P."},
                        {"TEAMREPORT", "SIDEBYSIDE", "PPPPPPPPP.P..."}};
  for (const Case& c : cases) {
    ReportWorld rw;
    rw.w.program.BBsetup.BoxScoreStyle = c.style;
    EXPECT_EQ(Codes(rw.w, c.kind, box), c.codes) << c.kind << c.style;
    EXPECT_EQ(rw.w.report.ReportLines[10], " 1st Quarter" + std::string(70, ' ')) << c.kind;
  }
}

// Plain bold rows get a white-on-black overlay of the line plus five characters, 92 for the
// records, 108 above a box score's play-by-play, 89 for summary and injury headings; split rows
// two overlays in the teams' colours. Only unbolded box rows carry team-colour marks.
TEST(ReportRendering, BoldOverlaysAndMarks) {
  Viewer v;
  std::vector<std::string> lines = {
      "10-04-2026 Neutral Park",
      "",
      "                                 1   2   3   4       Tot",
      "2022 Stone Ridge (1-0)           0   6   7  24        37",
      "2022 Harbor City (0-1)          10  10   0   7        27",
      "",
      "1  9:02  Harbor City     TD Rowe 6 run",
      "Injury Report",
      "Highlights",
      SideBySide("Stone Ridge Rams", "Harbor City Gulls"),
      SideBySide("Passing    Att Cmp", "Passing     Att Cmp"),
  };
  while (lines.size() < 36) lines.push_back("filler");
  lines.push_back(PadRight("Starter", 17) + "STO");
  lines.push_back("                                              1st Quarter");
  lines.push_back("  Stone Ridge     kicks off");
  lines.push_back("1 10 own37 14:49 HAR R-Rowe 3");
  v.form.BoxViewerAttached = false;  // the side-by-side box as text rows
  v.Open("BOXSCORE", lines);
  const long w = 150;  // one character of the 12-point row font
  ASSERT_EQ(v.form.CharWidth(), w);
  EXPECT_EQ(v.form.QuarterStartLine, 38);
  EXPECT_EQ(v.form.SectionMarkLine, 6);

  const auto& bold = v.form.BoldHeaderLabel;
  ASSERT_EQ(v.form.BoldLabelsUsed, 7);
  EXPECT_EQ(bold[1].Caption, PadRight(" Injury Report", 89));  // row 8
  EXPECT_EQ(bold[1].Width, 89 * w);
  EXPECT_EQ(bold[1].Top, v.form.StatLabel[8].Top);
  EXPECT_EQ(bold[1].ForeColor, kWhite);
  EXPECT_EQ(bold[1].BackColor, kBlack);
  EXPECT_EQ(bold[2].Caption, PadRight(" Highlights", 108));  // row 9, above the play-by-play
  EXPECT_EQ(bold[2].Width, 108 * w);
  EXPECT_EQ(bold[3].Caption, " Stone Ridge Rams" + std::string(27, ' '));  // row 10: the team names
  EXPECT_EQ(bold[4].Caption, " Harbor City Gulls");
  EXPECT_EQ(bold[5].Caption, " Passing    Att Cmp" + std::string(25, ' '));  // row 11, the visitor's half
  EXPECT_EQ(bold[5].Width, 43 * w);
  EXPECT_EQ(bold[5].Left, 60);
  EXPECT_EQ(bold[5].Top, v.form.StatLabel[11].Top);
  EXPECT_EQ(bold[5].ForeColor, 0x0000FF);
  EXPECT_EQ(bold[5].BackColor, 0xFFFF00);
  EXPECT_EQ(bold[6].Caption, " Passing     Att Cmp");
  EXPECT_EQ(bold[6].Width, 45 * w);
  EXPECT_EQ(bold[6].Left, 6645);
  EXPECT_EQ(bold[6].ForeColor, 0x00FF00);
  EXPECT_EQ(bold[6].BackColor, 0x800000);
  EXPECT_EQ(bold[7].Caption, PadRight("  1st Quarter", 17));  // the rewritten heading itself
  EXPECT_EQ(bold[7].Width, 17 * w);
  EXPECT_EQ(v.form.StatLabel[38].Caption, " " + LeftAlign(" 1st Quarter", 107));

  struct Mark {
    long row;
    int side;
    std::string caption;
    long left, width;
  };
  const Mark marks[] = {
      {4, 1, " " + lines[3].substr(0, 30) + " ", 75, 4455},  // the line score
      {5, 2, " " + lines[4].substr(0, 30) + " ", 75, 4455},
      {7, 2, " HAR ", 1425, 2355},                          // a scoring line: the abbreviation
      {37, 1, " STO ", 2625, 705},                          // before the play-by-play
      {39, 1, " Stone Ridge     ", 600, 2355},              // in the play-by-play: the city
  };
  for (const Mark& m : marks) {
    const ViewerLabel& hlab = v.form.Hlab[m.row];
    EXPECT_EQ(v.form.RowSideMark[m.row], m.side) << m.row;
    EXPECT_TRUE(hlab.Visible) << m.row;
    EXPECT_EQ(hlab.Caption, m.caption) << m.row;
    EXPECT_EQ(hlab.Left, m.left) << m.row;
    EXPECT_EQ(hlab.Width, m.width) << m.row;
    EXPECT_EQ(hlab.BackColor, m.side == 1 ? 0xFFFF00 : 0x800000) << m.row;
  }
  // Abbreviation marks start after line 35 (after line 1 in the play listing), before the
  // play-by-play.
  std::vector<std::string>& stored = v.w.report.ReportLines;
  stored[34] = stored[1] = PadRight("Starter", 17) + "HAR";
  EXPECT_EQ(DecideRowMark(v.w, "BOXSCORE", 35, 38, 6).Side, 0);
  EXPECT_EQ(DecideRowMark(v.w, "BOXSCORE", 37, 38, 6).Side, 1);
  EXPECT_EQ(DecideRowMark(v.w, "BOXSCORE", 37, 37, 6).Side, 0);
  EXPECT_EQ(DecideRowMark(v.w, "FINEPRINT", 2, 38, 6).Side, 2);
  EXPECT_EQ(DecideRowMark(v.w, "BOXSCORE", 2, 38, 6).Side, 0);
  EXPECT_EQ(v.form.RowSideMark[40], 0);
  EXPECT_FALSE(v.form.Hlab[40].Visible);
  EXPECT_FALSE(v.form.Hlab[8].Visible);  // a bold row shows no mark

  // Where the mark changes side before the play-by-play, the row above is underlined and its
  // mark shortened.
  for (long row = 1; row <= 40; ++row) {
    const bool underlined = row == 6 || row == 36;
    EXPECT_EQ(v.form.StatLabel[row].Underline, underlined) << row;
  }
  EXPECT_EQ(v.form.Hlab[6].Height, 303);
  EXPECT_EQ(v.form.Hlab[5].Height, 348);
}

// The traditional layout marks each team's lines 101 and 102 and splits nothing; its team-stats
// name lines read the home team from line 5.
TEST(ReportRendering, TraditionalBoxMarksTeamLines) {
  Viewer v;
  v.w.program.BBsetup.BoxScoreStyle = "TRADITIONA";
  std::vector<std::string> lines = {"Date", "", "   1  2", "STO  0  6", "HAR 10 10"};
  while (lines.size() < 11) lines.push_back("filler");
  lines.push_back("STO   24 first downs");          // 12
  lines.push_back("HAR   27 first downs");          // 13
  lines.push_back("HAR");                           // 14: above "Rushing", and line 5 begins with it
  lines.push_back("");                              // 15
  lines.push_back("Rushing    Att Yds FD Lg TD");   // 16
  v.Open("BOXSCORE", lines);
  EXPECT_EQ(v.form.RowSideMark[12], 101);
  EXPECT_EQ(v.form.RowSideMark[13], 102);
  EXPECT_EQ(v.form.RowSideMark[14], 102);
  EXPECT_FALSE(v.form.Hlab[12].Visible);
  for (long b = 1; b <= v.form.BoldLabelsUsed; ++b) EXPECT_EQ(v.form.BoldHeaderLabel[b].BackColor, kBlack);
}

// "DATABASE": ranked lines whose rank is a multiple of five are underlined from the fifth row of
// the page on; a line holding only a number reads as that number followed by 99.
TEST(ReportRendering, DatabaseUnderlines) {
  struct Case {
    const char* line;
    bool underlined;
  };
  const Case cases[] = {{"5  Smith", true},  {"10 Jones", true}, {"15", false},       {"  20 Brown", true},
                        {"7 Green", false},  {"0 Zero", false},  {"30000 Big", false}, {"Name", false}};
  for (const Case& c : cases) EXPECT_EQ(DatabaseLineUnderlined(c.line), c.underlined) << c.line;
  Viewer v;
  v.Open("DATABASE", {"Leaders", "Rank Name", "", "5  Early", "5  Smith", "10 Jones", "15"});
  EXPECT_FALSE(v.form.StatLabel[4].Underline);
  EXPECT_TRUE(v.form.StatLabel[5].Underline);
  EXPECT_TRUE(v.form.StatLabel[6].Underline);
  EXPECT_FALSE(v.form.StatLabel[7].Underline);
}

// A kind marker changes the kind from its line on: the roster headings below a ".ROSTER" marker
// in a team report are bold and the box rules no longer apply.
TEST(ReportRendering, KindMarkerChangesTheRules) {
  Viewer v;
  v.Open("TEAMREPORT", {"Team Report", "Passing    Att", ".ROSTER", "Quarterbacks", "Passing    Att"});
  EXPECT_EQ(v.w.report.ReportKind, ".ROSTER");
  ASSERT_EQ(v.form.BoldLabelsUsed, 3);
  EXPECT_EQ(Trim(v.form.BoldHeaderLabel[1].Caption), "Team Report");
  EXPECT_EQ(Trim(v.form.BoldHeaderLabel[2].Caption), "Passing    Att");
  EXPECT_EQ(Trim(v.form.BoldHeaderLabel[3].Caption), "Quarterbacks");
  EXPECT_EQ(v.form.StatLabel[3].Caption, " .ROSTER");
  Viewer film;
  film.Open("GAMEFILM", {"Film", ".ROSTER"});
  EXPECT_EQ(film.w.report.ReportKind, "GAMEFILM");
}

// A logo shows when its record names a picture file of 50 bytes or more in the logo folder, by
// a bare name of six characters or more that does not begin with a blank.
TEST(ReportHeader, LogoCheck) {
  struct Case {
    const char* stored;
    const char* file;  // written to the logo folder
    std::size_t bytes;
    bool usable;
  };
  const Case cases[] = {
      {"sto.jpg", "sto.jpg", 60, true},   {"sto.jpg", "sto.jpg", 49, false},  {"a.jpg", "a.jpg", 60, false},
      {" sto.jpg", "sto.jpg", 60, false}, {"sto.png", "sto.png", 60, false},  {"STO.JPEG", "STO.JPEG", 50, true},
      {"sto.jpg", "Sto.Jpg", 60, true},   {"../sto.jpg", "sto.jpg", 60, false}, {"logo.gif", "", 0, false},
  };
  for (const Case& c : cases) {
    Viewer v;
    v.w.league.TeamMisc[5].LogoFile = c.stored;
    if (c.bytes > 0) ReplaceFile(v.w.program.TeamLogoFolder + c.file, std::string(c.bytes, 'j'));
    EXPECT_EQ(v.form.CheckLogo(1, 5), c.usable) << c.stored << " " << c.bytes;
    EXPECT_EQ(v.form.LogoImage[1].Visible, c.usable) << c.stored;
    if (c.usable) {
      EXPECT_EQ(v.form.LogoImage[1].Path, v.w.program.TeamLogoFolder + c.file);
    }
  }
}

// Team reports: the logo of the shown side at the left and "season city nickname" beside it,
// moved left and up when there is no logo; "All Teams" shows no header.
TEST(ReportHeader, TeamReportHeader) {
  struct Case {
    const char* city;
    const char* nickname;
    bool logo;
    bool allTeams;
    const char* caption;
    long left, top, firstRow;
  };
  const Case cases[] = {
      {"Stone Ridge", "Rams", true, false, "2022 Stone Ridge Rams", 1640, 400, 1450},
      {"Stone Ridge", "Rams", false, false, "2022 Stone Ridge Rams", 200, 200, 1450},
      {"Boston", "Boston", false, false, "2022 Boston", 200, 200, 1450},
      {"2022 All-Stars", "Stars", false, false, "2022 All-Stars Stars", 200, 200, 1450},
      {"Stone Ridge", "Rams", true, true, "", 0, 0, 60},
  };
  for (const Case& c : cases) {
    Viewer v;
    v.w.sides[1].SideTeamHeader.City = c.city;
    v.w.sides[1].SideTeamHeader.Nickname = c.nickname;
    if (c.logo) v.Logo(5, "sto.jpg", 60);
    v.form.AllTeamsChoice = c.allTeams;
    v.Open("ROSTER", {"Roster"});
    EXPECT_EQ(v.form.StatLabel[1].Top, c.firstRow) << c.city;
    EXPECT_FALSE(v.form.ScoreGrid.Visible);
    EXPECT_FALSE(v.form.HeaderShape.Visible);
    EXPECT_EQ(v.form.TeamLabel.Visible, !c.allTeams) << c.city;
    EXPECT_EQ(v.form.LogoImage[1].Visible, c.logo && !c.allTeams) << c.city;
    if (c.allTeams) continue;
    EXPECT_EQ(v.form.TeamLabel.Caption, c.caption);
    EXPECT_EQ(v.form.TeamLabel.Left, c.left) << c.city;
    EXPECT_EQ(v.form.TeamLabel.Top, c.top) << c.city;
  }
  Viewer plain;
  plain.Open("DATA", {"Data"});
  EXPECT_FALSE(plain.form.TeamLabel.Visible);
  EXPECT_EQ(plain.form.StatLabel[1].Top, 60);
}

// Box scores: the score line, the grid of points by period (periods up to the one being played
// during a game, up to the last one scored in after it) and both logos, each repaired at most
// twice before it is hidden; "None.jpg" is never repaired.
TEST(ReportHeader, BoxHeaderScoreGridAndLogoRepairs) {
  struct Case {
    const char* kind;
    const char* inProgress;
    const char* over;
    int quarter;
    int overtimePoints;  // the home team's in period 6
    std::vector<std::string> periods;
    bool gridShown;
  };
  const Case cases[] = {
      {"BOXSCORE", "Y", "N", 3, 0, {"1", "2", "3", "   F"}, true},
      {"BOXSCORE", "N", "Y", 5, 0, {"1", "2", "3", "4", "   F"}, true},
      {"BOXSCORE", "N", "Y", 6, 3, {"1", "2", "3", "4", "5", "6", "   F"}, true},
      {"FINEPRINT", "Y", "N", 2, 0, {"1", "2", "   F"}, false},
      {"FINEPRINT", "N", "Y", 5, 0, {"1", "2", "3", "4", "   F"}, true},
  };
  for (const Case& c : cases) {
    Viewer v;
    GameState& g = v.w.game;
    g.GameInProgress = c.inProgress;
    g.GameOverFlag = c.over;
    v.w.play.Quarter = c.quarter;
    g.Score[1] = 37;
    g.Score[2] = 27;
    g.QuarterPoints[1][2] = 6;
    g.QuarterPoints[2][6] = c.overtimePoints;
    v.Logo(5, "sto.jpg", 60);
    v.Logo(9, "har.jpg", 20);
    v.Open(c.kind, {"Box"});
    const std::string what = std::string(c.kind) + c.inProgress + std::to_string(c.quarter);
    const ViewerScoreGrid& grid = v.form.ScoreGrid;
    const long columns = static_cast<long>(c.periods.size()) + 1;
    ASSERT_EQ(grid.Cells.Cols(), columns) << what;
    for (long p = 1; p < columns; ++p) EXPECT_EQ(grid.Cells.Cell(0, p), c.periods[static_cast<std::size_t>(p - 1)]) << what;
    EXPECT_EQ(grid.Cells.Cell(1, 0), "Stone Ridge    ");
    EXPECT_EQ(grid.Cells.Cell(1, 2), "6");
    EXPECT_EQ(grid.Cells.Cell(1, columns - 1), "37");
    EXPECT_EQ(grid.Cells.Cell(2, columns - 1), "27");
    EXPECT_EQ(grid.Width, 50 + 1800 + 400 * (columns - 1)) << what;
    EXPECT_EQ(grid.Visible, c.gridShown) << what;
    EXPECT_EQ(v.form.TeamLabel.Caption, "Stone Ridge 37  Harbor City 27");
    EXPECT_EQ(v.form.TeamLabel.Top, 100);
    EXPECT_EQ(grid.Top, 605);
    EXPECT_EQ(v.form.StatLabel[1].Top, 605 + 795 + 250);
    EXPECT_TRUE(v.form.HeaderShape.Visible);
    EXPECT_EQ(v.form.HeaderShape.Height, 1440);
    EXPECT_EQ(v.form.LogoImage[2].Left, v.form.Width - 1200 - 255 - 240);
    EXPECT_TRUE(v.form.LogoImage[1].Visible) << what;
    EXPECT_FALSE(v.form.LogoImage[2].Visible) << what;
    EXPECT_EQ(v.form.LogoRetryCount[1], 0);
    EXPECT_EQ(v.form.LogoRetryCount[2], 2);
  }
  Viewer none;
  none.Logo(9, "None.jpg", 0);
  none.Open("BOXSCORE", {"Box"});
  EXPECT_EQ(none.form.LogoRetryCount[2], 0);
  EXPECT_FALSE(none.form.LogoImage[2].Visible);
}

}  // namespace
}  // namespace tf
