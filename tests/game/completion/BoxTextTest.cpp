// The text box score's head, game leaders and play list, printed from a small finished game
// and compared with golden text files and with exact lines for each variant.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"

namespace tf {
namespace {

using test::FinishedGame;

// Reads in binary mode, so the bytes arrive with their line ends untouched. A file that cannot be
// opened records a test failure here but does not stop the test; the result is then empty text, so
// the comparison that follows fails as well.
std::string Golden(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(TF_GOLDEN_DIR);
  std::ifstream in(folder / name, std::ios::binary);
  EXPECT_TRUE(in.good()) << "no golden text " << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The report's lines; every line must end in CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // `from` is the start of the current line and `at` its LF. The `at > from` test comes first so
  // that `at - 1` is not read for an empty line. For "AB\r\n", `at` is 3 and the piece kept is 3 -
  // 0 - 1 = 2 characters. A line without its CR is reported but still kept whole, so later lines
  // hold their index.
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
    EXPECT_TRUE(at > from && text[at - 1] == '\r') << "line " << lines.size() + 1 << " does not end in CR LF";
    lines.push_back(text.substr(from, at - from - (at > from && text[at - 1] == '\r' ? 1 : 0)));
  }
  // After the last LF `from` equals the text size; anything left over means an unfinished last
  // line. Empty text passes and gives no lines.
  EXPECT_EQ(from, text.size()) << "the report ends inside a line";
  return lines;
}

// Puts the lines back together with a bare LF, the form in which the golden files are compared.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The text followed by blanks up to the column before `column`.
std::string Pad(const std::string& text, std::size_t column) {
  // `column` counts from 1, so Pad("", 31) is 30 blanks. The text may be at most `column - 1`
  // long: the subtraction is unsigned, and a longer text would ask for an enormous string.
  return text + std::string(column - 1 - text.size(), ' ');
}

// Two teams after a regulation game, 17-24, with every section of the head filled.
struct BoxGame {
  // `g` has to stay declared before `w`, because members are initialised in declaration order and
  // `w` is bound to what `g` holds.
  FinishedGame g;
  World& w = *g.w;

  BoxGame() {
    GameState& game = w.game;
    w.play.Quarter = 5;
    // The stadium as the parks table holds it: a box read back from its file has the number only.
    w.program.Parks[4].ParkName = "Lakeside Park";
    w.program.Parks[4].ParkHomeAdvantage = 3;
    game.GameParkNumber = 4;
    w.play.GameTemperature = 72;
    game.GameWindText = "8 mph";
    game.GamePrecipitation = "Rain";
    game.FavoredSide = 2;
    game.PointSpread = 3;
    w.completion.GameMvpName = "J. Smith";
    w.league.LeagueRules.HomeFieldAdvantage = 1;
    // Row 0 and column 0 are fillers so that sides and quarters can be indexed from 1. The rows
    // add up to 7+3+0+7 = 17 and 0+14+3+7 = 24.
    const int points[3][5] = {{}, {0, 7, 3, 0, 7}, {0, 0, 14, 3, 7}};
    for (int side = 1; side <= 2; ++side)
      for (int q = 1; q <= 4; ++q) game.QuarterPoints[side][q] = points[side][q];

    // The count is the index of the last entry and entries start at 2, so 4 means three scoring
    // plays and 1 means none.
    game.ScoringPlayCount = 4;
    game.ScoringSummaryLines[2] = "Q1 9:12 CHI Ames 5 yd run (Kick good)   ";
    // The quarter and clock stand here twice on purpose: printing must drop one copy. The trailing
    // blanks of entry 2 are there to show that they survive.
    game.ScoringSummaryLines[3] = "Q2 4:15 Q2 4:15 DET Bell 3 yd run";
    game.ScoringSummaryLines[4] = "Q4 0:30 CHI FG Cole 30 yds";
    game.ScoringPlayNumbers[2] = 12;
    game.ScoringPlayNumbers[3] = 40;
    game.ScoringPlayNumbers[4] = 130;

    w.program.BBsetup.BoxDriveSummary = 1;
    game.DriveCount = 2;
    game.DriveSummaryLines[1] = "CHI Q1 15:00 own 25  8 plays 75 yds TD  ";
    game.DriveSummaryLines[2] = "DET Q1 10:40 own 20  3 plays 4 yds Punt";
    game.DriveStartPlays[1] = 1;
    game.DriveStartPlays[2] = 20;

    // Side 1 gets two fourth-down conversions from one attempt, which lets a test see the
    // conversions cut down to the attempts.
    Totals(1, {18, 25, 110, 30, 20, 250, 2, 15, 1, 5, 45, 1, 5, 12, 1, 2});
    Totals(2, {21, 30, 140, 28, 18, 230, 3, 21, 0, 6, 50, 0, 6, 13, 1, 0});
    TeamMiscRecord& chi = Misc(1);
    TeamMiscRecord& det = Misc(2);
    chi.ChallengesMade[3] = 1;
    // Fractions on both sides of the rounding: 1745.5 goes up to 1746 (29:06) and 1854.4 goes down
    // to 1854 (30:54).
    chi.PossessionSeconds[3] = 1745.5;
    det.PossessionSeconds[3] = 1854.4;
    chi.RedZoneTrips[3] = 3;
    chi.RedZoneTouchdowns[3] = 2;
    chi.RedZoneFieldGoals[3] = 1;
    det.RedZoneTrips[3] = 4;
    det.RedZoneTouchdowns[3] = 3;
    det.RedZoneFieldGoals[3] = 1;

    w.program.BBsetup.BoxExpandedTeamTotals = 1;
    g.Player(1, 1, "Ames").Rushes10Plus = 2;
    StatLine& cole = g.Player(1, 2, "Cole", "QB");
    cole.BadPasses = 3;
    cole.Passes25Plus = 2;
    g.Player(1, 3, "Dunn", "LB");
    // These counts sit in the side's ratings, not in the StatLine that Player returns, so the slot
    // must match the one given to Player.
    w.sides[1].PlayerRatings[3].MissedTackles[3] = 2;
    w.sides[1].PlayerRatings[3].Blitzes[3] = 4;
    // A player of another club in the side's roster counts for neither team.
    g.Player(1, 5, "Loan").Drops = 7;
    w.sides[1].Players[5].PlayerTeam = 9;
    g.Player(2, 4, "Bell", "WR").Drops = 1;
    w.sides[2].PlayerRatings[4].MissedTackles[3] = 1;
    StatLine& eddy = g.Player(2, 6, "Eddy", "QB");
    eddy.BadPasses = 1;
    eddy.Passes25Plus = 1;
    eddy.Rushes10Plus = 1;

    game.InjuryReportCount[1] = 2;
    game.InjuryReportLines[1][1] = "Ames RB                  Out";
    game.InjuryReportLines[1][2] = "Cole QB                  Out";
    game.InjuryReportCount[2] = 1;
    game.InjuryReportLines[2][1] = "Bell WR                  Out";
    // The blank in front and the comma behind imitate a list that was joined piece by piece; the
    // injury cases below expect the closing comma to be gone.
    game.InjuryUpdateText = " Cole (ankle) probable, ";
    w.sides[1].InjuredListText = "Ivy";
    w.sides[2].InjuredListText = "Gray, Hale";

    w.program.BBsetup.BoxNonScoringHighlights = 1;
    game.HighlightCount = 1;
    game.HighlightLines[1] = "Q3 7:02 DET Bell 45 yd catch";
    game.HighlightPlayNumbers[1] = 77;
  }

  // The records are kept by team number, not by side, so the side is translated first. The
  // reference is to the live record: changes made through it are what the printer sees.
  TeamMiscRecord& Misc(int side) { return w.league.TeamMisc[w.sides[side].SideTeamNumber]; }

  // Values are matched to fields purely by position, and there may be at most 16 because the loop
  // runs to the size of `v`. Mind the last four: third downs take conversions before attempts,
  // fourth downs attempts before conversions. In {..., 5, 12, 1, 2} that is 5 of 12 and then 2
  // conversions on 1 attempt.
  void Totals(int side, std::vector<long> v) {
    Side& s = w.sides[side];
    long* fields[] = {&s.FirstDownsToday,      &s.RushAttemptsToday, &s.TeamRushYards,      &s.PassAttemptsToday,
                      &s.PassCompletionsToday, &s.PassYardsToday,    &s.SackedToday,        &s.GameSackYardsLost,
                      &s.FumblesToday,         &s.PenaltiesToday,    &s.PenaltyYardsToday,  &s.FumblesLostToday,
                      &s.ThirdDownConversions, &s.ThirdDownAttempts, &s.FourthDownAttempts, &s.FourthDownConversions};
    for (std::size_t k = 0; k < v.size(); ++k) *fields[k] = v[k];
  }

  std::vector<std::string> Head() {
    PrintBoxScoreSummary(w);
    return Lines(w.completion.BoxReport.Text());
  }
};

TEST(BoxScoreHead, FinishedGamePrintsEverySectionAsTheGoldenText) {
  BoxGame b;
  EXPECT_EQ(Joined(b.Head()), Golden("box_summary.txt"));
  EXPECT_EQ(b.w.scratch.StatLineMode, 3);
}

// Printing is not read-only: cleaned, rounded, capped and computed figures go back into the world,
// where later code can read them.
TEST(BoxScoreHead, PrintingLeavesTheFiguresItWorkedOutInTheGame) {
  BoxGame b;
  b.Head();
  // Only the repeated "Q2 4:15 " is removed; entry 2, which has no repeat, keeps its text and its
  // trailing blanks.
  EXPECT_EQ(b.w.game.ScoringSummaryLines[3], "Q2 4:15 DET Bell 3 yd run");
  EXPECT_EQ(b.w.game.ScoringSummaryLines[2], "Q1 9:12 CHI Ames 5 yd run (Kick good)   ");
  EXPECT_EQ(b.Misc(1).PossessionSeconds[3], 1746.0);
  EXPECT_EQ(b.Misc(2).PossessionSeconds[3], 1854.0);
  // Two conversions are lowered to the single attempt, while the other side's 0 of 1 stays as it
  // is.
  EXPECT_EQ(b.w.sides[1].FourthDownConversions, 1);
  EXPECT_EQ(b.w.sides[2].FourthDownConversions, 0);
  // Rushing plus passing less sack yards: 110 + 250 - 15 = 345, and 140 + 230 - 21 = 349.
  EXPECT_EQ(b.w.sides[1].NetOffenseYards, 345);
  EXPECT_EQ(b.w.sides[2].NetOffenseYards, 349);
}

TEST(BoxScoreHead, CompactBoxScoreKeepsOnlyTheScoreScoringAndTeamTable) {
  BoxGame b;
  b.w.completion.CompactBoxScore = 1;
  // The golden text has bare LF ends, which Lines would report as failures, so each LF is turned
  // into CR LF before splitting.
  const std::vector<std::string> golden = Lines([] {
    std::string crlf;
    for (char c : Golden("box_summary.txt")) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
  }());
  // Golden lines 3-11 (score table and scoring summary) and 16-35 (team table).
  std::vector<std::string> expected(golden.begin() + 2, golden.begin() + 11);
  expected.insert(expected.end(), golden.begin() + 15, golden.begin() + 35);
  // Guards the fixed line numbers above: if the golden text gains or loses a line, the slice no
  // longer ends at the Net Offense row and the test stops here, not in a confusing comparison.
  ASSERT_EQ(expected.back().substr(0, 11), "Net Offense");
  EXPECT_EQ(b.Head(), expected);
}

// One change to a fresh BoxGame and the title it must give. `change` is a plain function pointer,
// so the lambdas in the table cannot capture anything.
struct TitleCase {
  const char* name;
  void (*change)(World&);
  std::vector<std::string> lines;  // the title line, and the scenario line when there is one
};

// The part of the title that most cases share, made from the park, temperature and wind set in
// BoxGame. It ends in a blank because the precipitation follows directly. It must be defined
// before the table, whose entries copy it during start-up.
const std::string kDate = "10-04-2026 Lakeside Park  Temp:72 Wind:8 mph ";

// A few results are easy to misread. A negative spread prints its sign where the blank would be,
// as in "by-2". The MVP depends on the length of the name and not on its content: "Ray" is left
// out, but twelve blanks are printed. The home field shows the park's 3 as "ON(3)", a set level of
// 2 as " ON(2)" with an extra blank, and a plain "ON" when there is no park.
const TitleCase kTitleCases[] = {
    {"Championship", [](World& w) { w.game.PlayoffGame = "Y", w.game.PlayoffGameNumber = 15; },
     {"* Championship * " + kDate + "Rain  Line:DET by 3  MVP:J. Smith  HFA:ON(3)"}},
    {"Playoff", [](World& w) { w.game.PlayoffGame = "Y", w.game.PlayoffGameNumber = 9; },
     {"* Playoff * " + kDate + "Rain  Line:DET by 3  MVP:J. Smith  HFA:ON(3)"}},
    {"DryInternetNoLine",
     [](World& w) { w.game.GamePrecipitation = "None", w.net.InternetHostSide = 2, w.game.PointSpread = 0; },
     {kDate + " *Internet* No Line  MVP:J. Smith  HFA:ON(3)"}},
    {"VisitorFavouredNegativeSpread", [](World& w) { w.game.FavoredSide = 1, w.game.PointSpread = -2; },
     {kDate + "Rain  Line:CHI by-2  MVP:J. Smith  HFA:ON(3)"}},
    {"ThreeLetterMvpNotShown", [](World& w) { w.completion.GameMvpName = "Ray"; },
     {kDate + "Rain  Line:DET by 3  HFA:ON(3)"}},
    {"BlankMvpFromBoxFile", [](World& w) { w.completion.GameMvpName = std::string(12, ' '); },
     {kDate + "Rain  Line:DET by 3  MVP:              HFA:ON(3)"}},
    {"HomeFieldOff", [](World& w) { w.league.LeagueRules.HomeFieldAdvantage = 0; },
     {kDate + "Rain  Line:DET by 3  MVP:J. Smith  HFA:OFF"}},
    {"HomeFieldFixedLevel", [](World& w) { w.league.LeagueRules.HomeFieldLevel = 2; },
     {kDate + "Rain  Line:DET by 3  MVP:J. Smith  HFA: ON(2)"}},
    {"HomeFieldWithoutPark", [](World& w) { w.game.GameParkNumber = 0; },
     {"10-04-2026   Temp:72 Wind:8 mph Rain  Line:DET by 3  MVP:J. Smith  HFA:ON"}},
    // The head carries the day it is printed (the fixture's "today" is 10-04-2026), also for a
    // box read back from a file written on another day.
    {"TodaysDateNotTheBoxFilesDate", [](World& w) { w.completion.BoxGameDate = "12-31-2022"; },
     {kDate + "Rain  Line:DET by 3  MVP:J. Smith  HFA:ON(3)"}},
    {"Scenario", [](World& w) { w.game.ScenarioMode = "Y"; },
     {kDate + "Rain  Line:DET by 3  MVP:J. Smith  HFA:ON(3)",
      "***************************** Scenario Game Only *****************************************"}},
};

TEST(BoxScoreHead, TitleLineVariants) {
  for (const TitleCase& c : kTitleCases) {
    SCOPED_TRACE(c.name);
    BoxGame b;
    c.change(b.w);
    const std::vector<std::string> lines = b.Head();
    const std::vector<std::string> title(lines.begin(), lines.begin() + static_cast<long>(c.lines.size()));
    EXPECT_EQ(title, c.lines);
    // The blank line right after the title shows that no further title line was printed, such as a
    // scenario line in a case that does not ask for one.
    EXPECT_EQ(lines[c.lines.size()], "");
  }
}

// The inputs that decide which period columns appear, with the exact heading they must give.
struct PeriodCase {
  const char* name;
  int quarter;
  double visitorSeconds;
  double homeSeconds;
  int overtimePoints;  // the visitor's points in period 5
  std::string heading;
};

// Thirty blanks for the team label, then four columns for each quarter, so the fourth quarter ends
// in column 46.
const std::string kFour = Pad("", 31) + "   1   2   3   4";

// "Tot" ends in column 56 in every case; periods not shown are filled with blanks. Column 5
// appears only in the cases with points in period 5. In the fourth case 1800 + 1801 = 3601 seconds
// is one more than four 15-minute quarters, and the column shows although Quarter is still 5.
const PeriodCase kPeriodCases[] = {
    {"RegulationEnded", 5, 1800, 1800, 0, kFour + "       Tot"},
    {"OvertimeWithPoints", 6, 1800, 1900, 3, kFour + "   5   Tot"},
    {"OvertimeWithoutPoints", 6, 1800, 1900, 0, kFour + "       Tot"},
    {"LongPossessionBeforeQuarterFiveEnds", 5, 1800, 1801, 6, kFour + "   5   Tot"},
    {"SecondQuarter", 2, 600, 500, 0, Pad("", 31) + "   1   2" + "               Tot"},
    {"FirstQuarterShowsOneColumn", 1, 100, 0, 0, Pad("", 31) + "   1" + "                   Tot"},
};

TEST(BoxScoreHead, PeriodColumnsFollowTheQuarterPossessionAndOvertimePoints) {
  for (const PeriodCase& c : kPeriodCases) {
    SCOPED_TRACE(c.name);
    BoxGame b;
    b.w.play.Quarter = c.quarter;
    b.Misc(1).PossessionSeconds[3] = c.visitorSeconds;
    b.Misc(2).PossessionSeconds[3] = c.homeSeconds;
    b.w.game.QuarterPoints[1][5] = c.overtimePoints;
    b.w.completion.CompactBoxScore = 1;
    EXPECT_EQ(b.Head()[0], c.heading);
  }
}

struct LabelCase {
  const char* name;
  const char* city;
  const char* kind;
  int ties;
  std::string line;
};

// The season year goes in front of the city unless the city brings its own number, as "1985
// Chicago" does; then three blanks stand there instead. Ties are added to the record only when
// there are some, and kind "E" drops the record even with a tie set.
const LabelCase kLabelCases[] = {
    {"SeasonYearAndRecord", "Chicago", "L", 0, "2010 Chicago (2-1)"},
    {"TiesShown", "Chicago", "L", 1, "2010 Chicago (2-1-1)"},
    {"ExhibitionHasNoRecord", "Chicago", "E", 1, "2010 Chicago"},
    {"CityThatIsANumber", "1985 Chicago", "L", 0, "   1985 Chicago (2-1)"},
};

TEST(BoxScoreHead, TeamLabelVariants) {
  for (const LabelCase& c : kLabelCases) {
    SCOPED_TRACE(c.name);
    BoxGame b;
    b.w.sides[1].SideTeamHeader.City = c.city;
    b.w.sides[1].SideTeamHeader.Ties = c.ties;
    b.w.game.GameKind = c.kind;
    b.w.completion.CompactBoxScore = 1;
    const std::string figures = "   7   3   0   7        17";  // columns 31..34 .. 43..46, total 53..56
    EXPECT_EQ(b.Head()[1], Pad(c.line, 31) + figures);
  }
}

// The label is 4 + 1 + 15 + 1 + 10 = 31 characters, one more than fits before the first figure
// column. The figures therefore move down a line but keep their columns, which pushes later rows
// down by one.
TEST(BoxScoreHead, LabelPastColumn30PutsItsFiguresOnTheNextLineInTheirColumns) {
  BoxGame b;
  b.w.sides[1].SideTeamHeader.City = "Abcdefghijklmno";
  b.w.sides[1].SideTeamHeader.Wins = 10;
  b.w.sides[1].SideTeamHeader.Losses = 10;
  b.w.sides[1].SideTeamHeader.Ties = 10;
  b.w.completion.CompactBoxScore = 1;
  const std::vector<std::string> lines = b.Head();
  EXPECT_EQ(lines[1], "2010 Abcdefghijklmno (10-10-10)");
  EXPECT_EQ(lines[2], Pad("", 31) + "   7   3   0   7        17");
}

// The texts of entries 2 to 4 are still filled in here, so this shows that the count alone decides
// what is listed.
TEST(BoxScoreHead, NoScoringPlaysLeaveTheHeadingWithZeroAtColumn110) {
  BoxGame b;
  b.w.game.ScoringPlayCount = 1;
  b.w.completion.CompactBoxScore = 1;
  const std::vector<std::string> lines = b.Head();
  EXPECT_EQ(lines[4], Pad("Scoring Summary", 110) + "0");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], Pad("", 20) + "CHI        DET");
}

TEST(BoxScoreHead, RowsThatAppearOnlyWhenAsked) {
  BoxGame b;
  b.w.program.BBsetup.BoxExpandedTeamTotals = 0;
  // Only side 1 was given a challenge in BoxGame, so clearing that one is enough to make the row
  // go away.
  b.Misc(1).ChallengesMade[3] = 0;
  b.w.program.BBsetup.BoxDriveSummary = 0;
  b.w.program.BBsetup.BoxNonScoringHighlights = 0;
  const std::vector<std::string> lines = b.Head();
  const std::string text = Joined(lines);
  for (const char* absent : {"Drive Summary", "Missed Tackles", "Blitzers", "Challenges", "Highlights"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  EXPECT_EQ(lines[11], Pad("", 20) + "CHI        DET");
  EXPECT_EQ(lines[19], "Time             29:06      30:54");
  EXPECT_EQ(lines.back(), "DET: Gray, Hale");
}

struct InjuryCase {
  const char* name;
  int visitorLines;
  int homeLines;
  const char* visitorOut;
  int showNotAvailable;
  std::vector<std::string> tail;  // the lines after the team table
};

const std::string kAmes = "Ames RB                  Out";
const std::string kBell = "Bell WR                  Out";
const std::string kUpdate = "Injury Status Update: Cole (ankle) probable";

// Home injuries stand in column 45 beside the visitor's, and stay there on lines where the visitor
// has run out; with no visitor lines at all they start in column 1. Without any lines the "Injury
// Report" heading is dropped, but the status update is still printed.
const InjuryCase kInjuryCases[] = {
    {"HomeOnlyStartsInColumnOne", 0, 1, "", 0, {"", "Injury Report", kBell, kUpdate}},
    {"VisitorOnly", 1, 0, "", 0, {"", "Injury Report", kAmes, kUpdate}},
    {"HomeSecondLineStaysInColumn45", 1, 2, "", 0,
     {"", "Injury Report", Pad(kAmes, 45) + kBell, Pad("", 45) + "Cade TE", kUpdate}},
    {"VisitorOutListNeedsTheSetting", 0, 0, "Ivy, Jax", 0, {kUpdate}},
    {"VisitorOutListWithTheSetting", 0, 0, "Ivy, Jax", 1,
     {kUpdate, "", "Not Available Due To Injury:", "CHI: Ivy, Jax", "DET: "}},
};

TEST(BoxScoreHead, InjurySectionVariants) {
  for (const InjuryCase& c : kInjuryCases) {
    SCOPED_TRACE(c.name);
    BoxGame b;
    GameState& g = b.w.game;
    g.InjuryReportCount[1] = c.visitorLines;
    g.InjuryReportCount[2] = c.homeLines;
    g.InjuryReportLines[1][1] = kAmes;
    g.InjuryReportLines[2][1] = kBell;
    g.InjuryReportLines[2][2] = "Cade TE";
    g.InjuryUpdateText = "Cole (ankle) probable,";
    b.w.sides[1].InjuredListText = c.visitorOut;
    // The home list is empty in every case, so only the visitor's list and the setting can bring
    // up the "Not Available" part.
    b.w.sides[2].InjuredListText = "";
    b.w.program.BBsetup.BoxPlayersNotAvailable = c.showNotAvailable;
    // Without highlights the report ends with the injury part, so the tail can be compared as a
    // whole.
    b.w.game.HighlightCount = 0;
    std::vector<std::string> lines = b.Head();
    // The first 35 lines run through the Net Offense row. This offset relies on the drive summary
    // and the expanded totals that BoxGame switches on.
    const std::vector<std::string> tail(lines.begin() + 35, lines.end());
    EXPECT_EQ(tail, c.tail);
  }
}

// ---- game leaders ----------------------------------------------------------------------

struct LeadersGame {
  FinishedGame g;
  World& w = *g.w;

  LeadersGame() {
    StatLine& ames = g.Player(1, 1, "Ames ");
    ames.RushAttempts = 12, ames.RushYards = 56, ames.Receptions = 2, ames.ReceivingYards = 15;
    StatLine& cole = g.Player(1, 2, "Cole", "QB");
    cole.Completions = 15, cole.PassAttempts = 25, cole.PassingYards = 210, cole.InterceptionsThrown = 1;
    cole.PassingTouchdowns = 2, cole.RushAttempts = 2, cole.RushYards = 5, cole.Fumbles = 1;
    StatLine& dunn = g.Player(1, 3, "Dunn", "LB");
    dunn.Sacks = 2, dunn.FumblesRecovered = 1;
    StatLine& bell = g.Player(2, 4, "Bell", "WR");
    bell.Receptions = 6, bell.ReceivingYards = 80;
    StatLine& eddy = g.Player(2, 6, "Eddy", "QB");
    eddy.Completions = 18, eddy.PassAttempts = 28, eddy.PassingYards = 230, eddy.PassingTouchdowns = 1;
    StatLine& fox = g.Player(2, 8, "Fox", "CB");
    fox.Interceptions = 1, fox.InterceptionYards = 12;
  }

  std::vector<std::string> Block() {
    PrintGameLeaders(w);
    return Lines(w.completion.BoxReport.Text());
  }
};


TEST(GameLeadersBlock, EveryCategoryInOrderWithBothTeams) {
  LeadersGame l;
  EXPECT_EQ(Joined(l.Block()), Golden("game_leaders.txt"));
  EXPECT_EQ(l.w.scratch.StatLineMode, 3);
}

TEST(GameLeadersBlock, CompactBoxScoreStopsAfterPassing) {
  LeadersGame l;
  l.w.completion.CompactBoxScore = 1;
  const std::string golden = Golden("game_leaders.txt");
  // The match begins at the LF that forms the blank line before "Fumbles", and that LF is left
  // out. The expected text thus ends with the last passing line and has no blank line after it.
  EXPECT_EQ(Joined(l.Block()), golden.substr(0, golden.find("\nFumbles\n")));
}

// Items named A1, A2, ... with descending figures so that the stat-sheet order is the slot order.
struct LayoutCase {
  const char* name;
  int players;
  // Gives the player of slot `rank` his figures. They must fall, or stay equal, as the rank rises,
  // or the names would not come out in slot order.
  void (*give)(StatLine&, int rank);
  const char* heading;
  std::vector<std::string> paragraph;
};

// Two layouts are told apart. A wrap comes before an item and so happens only if that item exists:
// the sixth rusher opens a new line. A break comes after an item whether or not another follows,
// so exactly seven sackers leave an empty line. Continued lines are indented four blanks, the
// width of "CHI ". Passing figures read completions, attempts, yards: rank 1 gives 5-10-90.
const LayoutCase kLayoutCases[] = {
    {"SevenRushersWrapBeforeTheSixth", 7, [](StatLine& l, int k) { l.RushAttempts = 1, l.RushYards = 80 - 10 * k; },
     "Rushing",
     {"CHI A1 1-70  A2 1-60  A3 1-50  A4 1-40  A5 1-30  ", "    A6 1-20  A7 1-10  "}},
    {"SeventeenReceiversWrapBefore6And12And17", 17,
     [](StatLine& l, int k) { l.Receptions = 20 - k, l.ReceivingYards = 1; }, "Receiving",
     {"CHI A1 19-1  A2 18-1  A3 17-1  A4 16-1  A5 15-1  ",
      "    A6 14-1  A7 13-1  A8 12-1  A9 11-1  A10 10-1  A11 9-1  ",
      "    A12 8-1  A13 7-1  A14 6-1  A15 5-1  A16 4-1  ",
      "    A17 3-1  "}},
    {"SevenPassersWrapBefore4And7", 7,
     [](StatLine& l, int k) { l.PassAttempts = 10, l.Completions = 5, l.PassingYards = 100 - 10 * k; }, "Passing",
     {"CHI A1 5-10-90  A2 5-10-80  A3 5-10-70  ", "    A4 5-10-60  A5 5-10-50  A6 5-10-40  ", "    A7 5-10-30  "}},
    {"SixteenFumblersBreakAfter7And14", 16, [](StatLine& l, int) { l.Fumbles = 1; }, "Fumbles",
     {"CHI A1 1  A2 1  A3 1  A4 1  A5 1  A6 1  A7 1  ", "    A8 1  A9 1  A10 1  A11 1  A12 1  A13 1  A14 1  ",
      "    A15 1  A16 1  "}},
    {"SevenSackersBreakAfterTheLastLeavesAnEmptyLine", 7, [](StatLine& l, int) { l.Sacks = 1; }, "Sacks   ",
     {"CHI A1 1  A2 1  A3 1  A4 1  A5 1  A6 1  A7 1  ", ""}},
    {"SixInterceptorsBreakAfterTheFifthAndIndentTheSixth", 6,
     [](StatLine& l, int k) { l.Interceptions = 1, l.InterceptionYards = 7 - k; }, "Interceptions",
     {"CHI A1 1-6  A2 1-5  A3 1-4  A4 1-3  A5 1-2  ", "    A6 1-1  "}},
};

TEST(GameLeadersBlock, LongParagraphsWrapOrBreakAsTheirCategorySays) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    FinishedGame g;
    for (int k = 1; k <= c.players; ++k) c.give(g.Player(1, k, "A" + std::to_string(k)), k);
    PrintGameLeaders(*g.w);
    const std::vector<std::string> lines = Lines(g.w->completion.BoxReport.Text());
    auto at = std::find(lines.begin(), lines.end(), c.heading);
    // Must be an ASSERT, since the lines below step on from `at`. It ends the whole test, so the
    // remaining cases are not run.
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> paragraph(at + 1, at + 1 + static_cast<long>(c.paragraph.size()));
    EXPECT_EQ(paragraph, c.paragraph);
    // Side 2 has no players here, so its bare label must come next; a paragraph with one line too
    // many would fail at this point.
    EXPECT_EQ(*(at + 1 + static_cast<long>(c.paragraph.size())), "DET ");
  }
}

// ---- play list -------------------------------------------------------------------------

struct PlayListGame {
  FinishedGame g;
  World& w = *g.w;

  // Entries 1 and 2 carry only a quarter caption, in the offense call field, and have play number
  // 0. The plays follow from entry 3, so the play numbered 1 is entry 3 and the run is entry 4.
  PlayListGame() {
    Add("Qtr", "", "", "", "", "1st Quarter", "", "", "", 0);
    Add("", "", "", "", "", "1st Quarter", "", "", "", 0);
    Add("", "own 35", " 15:00", "Kickoff 65 yds, touchback", "", "", "", "", "", 1);
    Add("1-10 ", "own 25", " 14:55", "Ames 5 yd run", "I", "Dive right", "4-3-4 N", "Base run stop outside", "", 2);
    Add("2-5  ", "opp 45", " 14:20", "Cole 45 yd TD pass to Bell", "SG", "Deep post", "4-3-4 Z", "Cover 2 deep",
        "  0-7 ", 3);
    w.game.GameOverFlag = "Y";
  }

  void Add(const char* dd, const char* spot, const char* clock, const char* text, const char* form, const char* call,
           const char* defForm, const char* defCall, const char* score, int film) {
    GameState& game = w.game;
    // The count is raised before it is used, so entries start at 1 and the count remains the index
    // of the last one. The play number below goes into a parallel array at that same index.
    PlaySummaryRecord& e = game.PlaySummaryLines[++game.SummaryLineCount];
    e.EntryDownDistance = dd, e.EntrySpot = spot, e.EntryClock = clock, e.EntryText = text;
    e.OffenseFormationCode = form, e.OffenseCallCaption = call, e.DefenseFormationCode = defForm;
    e.DefenseCallCaption = defCall, e.EntryScore = score;
    game.SummaryPlayNumbers[game.SummaryLineCount] = film;
  }

  std::string List() {
    PrintPlayList(w);
    return Joined(Lines(w.completion.BoxReport.Text()));
  }
};

TEST(PlayList, FinishedGamePrintsTheGoldenText) {
  PlayListGame p;
  EXPECT_EQ(p.List(), Golden("play_list.txt"));
  const PlaySummaryRecord& kickoff = p.w.game.PlaySummaryLines[3];
  // Printing also changes the stored entries: the last character of a full field becomes a blank.
  // The 25-character text keeps 24 and the 21-character caption keeps 20, while a shorter caption
  // such as "Dive right" loses nothing.
  EXPECT_EQ(kickoff.EntryText.Raw(), "Kickoff 65 yds, touchbac ");
  const PlaySummaryRecord& run = p.w.game.PlaySummaryLines[4];
  EXPECT_EQ(run.DefenseCallCaption.Raw(), "Base run stop outsid ");
  EXPECT_EQ(run.OffenseCallCaption.Raw(), "Dive right           ");
}

TEST(PlayList, GameInProgressHasNoClosingLine) {
  PlayListGame p;
  p.w.game.GameOverFlag = "N";
  std::string expected = Golden("play_list.txt");
  // Cuts the last five characters, "Game" and its LF, by count and without checking them, so the
  // golden text has to end in exactly that line.
  expected.erase(expected.size() - std::string("Game\n").size());
  EXPECT_EQ(p.List(), expected);
}

TEST(PlayList, NegativeClockStopsTheListWithoutTheClosingLine) {
  PlayListGame p;
  // Entry 4 is the run, so the list stops after what entries 1 to 3 print, which is the first two
  // golden lines. The game is still marked as over, which shows that the early stop also
  // suppresses the closing line.
  p.w.game.PlaySummaryLines[4].EntryClock = " -1:05";
  const std::string golden = Golden("play_list.txt");
  std::string expected;
  // Copies two lines with their LF; `end` is one past the LF and becomes the start of the next
  // line.
  for (std::size_t from = 0, line = 0; line < 2; ++line) {
    const std::size_t end = golden.find('\n', from) + 1;
    expected += golden.substr(from, end - from);
    from = end;
  }
  EXPECT_EQ(p.List(), expected);
}

}  // namespace
}  // namespace tf
