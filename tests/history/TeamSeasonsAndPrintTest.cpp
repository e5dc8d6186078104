// The encyclopedia window's team-seasons grid (each kind's columns and order, its filters, the
// two passer ratings), the View/Print reports of every page, and the one-player printout.

#include <gtest/gtest.h>

#include "history/EncyclopediaFormWorld.h"
#include "history/StatsPrintout.h"
#include "data/Folders.h"
#include "support/ReportWriter.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::BothLines;
using test::EncyclopediaWindow;
using test::SeasonBlock;
using test::TeamSeason;
using TeamRows = std::vector<std::vector<std::string>>;

TeamRecord Passers(const char* city, const char* abbreviation, int year, int won, int lost) {
  TeamRecord t = TeamSeason(city, abbreviation, year, won, lost);
  t.PassAtt = 20;
  t.PassCmp = 4;
  t.PassYds = 100;
  t.PointsFor = 10 * won;
  t.PointsAgainst = 10 * lost;
  t.RushAtt = 30;
  t.RushYds = 120;
  return t;
}

TEST(TeamSeasonsGrid, EachKindsColumnsAndOrder) {
  EncyclopediaWindow e(false);
  TeamRecord chicago = Passers("Chicago", "CHI", 1990, 10, 6);
  TeamRecord sacked = Passers("Chicago", "CHI", 1991, 6, 10);
  sacked.PassYds = 250;
  sacked.SackYdsLost = 20;
  sacked.PassAtt = 25;
  sacked.PassCmp = 15;
  TeamRecord other = Passers("Boston", "BOS", 1989, 8, 8);
  other.PassAtt = 0;
  other.PassCmp = 0;
  other.PassYds = 0;
  e.World.Write({}, {chicago, sacked, other, TeamSeason("Early", "OLD", 1917, 5, 5), TeamSeason("Idle", "IDL", 1990, 0, 0)});
  e.TeamReport("General");
  EXPECT_EQ(e.Headings(), (std::vector<std::string>{"", "", "General", "", "  Coach", "  W", "  L", "  T", " Pct", "  Pts",
                                                    "  Avg", " Opp", "  Avg"}));
  // Ascending by year; 1917 and a season without games are left out.
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1989", "1990", "1991"}));
  EXPECT_EQ(e.Row(2), (std::vector<std::string>{"1990", "Chicago        ", "CHI", std::string(20, ' '), "10", "6", "0", ".625",
                                                "100", "6.3", "60", "3.8"}));
  EXPECT_EQ(e->Grid.ColWidth(4), 2100);
  // Passing: the record-book rating; 4 of 20 for 100 yards rate 47.9. Net yards per attempt of
  // 250 gross, 20 lost and 25 attempts: 9.2. No attempts: every ratio 0.
  e.TeamReport("Passing");
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1991", "1990", "1989"}));
  EXPECT_EQ(e.Row(2, 4), (std::vector<std::string>{"20", "4", "20.0", "100", "5.0", "25.0", "0", "0.0", "0", "0.0", "0", "47.9"}));
  EXPECT_EQ(e.Row(1, 8)[0], "9.2");
  EXPECT_EQ(e.Row(3, 4), (std::vector<std::string>{"0", "0", "0.0", "0", "0.0", "0.0", "0", "0.0", "0", "0.0", "0", "0.0"}));
  // Offense: the team rating of the same totals, 39.6; descending by points a game.
  e.TeamReport("Offense");
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1990", "1989", "1991"}));
  EXPECT_EQ(e->Grid.TextMatrix(1, 22), "39.6");
  EXPECT_EQ(e->Grid.TextMatrix(1, 6), "6.3");
  // Defense: the opponents' figures, ascending by points allowed a game.
  e.TeamReport("Defense");
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1990", "1989", "1991"}));
  EXPECT_EQ(e->Grid.TextMatrix(1, 7), "0");  // the opponents' rushes
  EXPECT_EQ(e->Grid.TextMatrix(1, 9), "0.0");
  // Special: the reverse of the order the rows were added.
  e.TeamReport("Special");
  EXPECT_EQ(e.Column(1), (std::vector<std::string>{"1989", "1991", "1990"}));
  // Rushing: its long column is hidden.
  e.TeamReport("Rushing");
  EXPECT_EQ(e->Grid.ColWidth(7), 0);
  EXPECT_EQ(e.Row(1, 4), (std::vector<std::string>{"30", "120", "4.0", "", "0"}));
}

TEST(TeamSeasonsGrid, FiltersAndTheDrillDownToAClub) {
  EncyclopediaWindow e(false);
  e.World.Write({}, {Passers("Chicago", "CHI", 1990, 10, 6), Passers("chicago north", "CHN", 1990, 3, 13),
                     Passers("Boston", "BOS", 1990, 8, 8), Passers(" Chicago", "CHX", 1990, 1, 15)});
  e.TeamReport("General");
  e->NAMEText.Caption = "chi";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Column(3), (std::vector<std::string>{"CHI", "CHN"}));
  e->NAMEText.Caption = " Chi";
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Column(3), (std::vector<std::string>{"CHX"}));
  // A minimum of the kind, and Combo Search repeating itself.
  e->ClearFilter();
  e.TeamReport("Offense");
  e->RNATTEXT.Caption = "31";
  e->SEARCHVIEWCommand_Click();
  EXPECT_TRUE(e.Rows().empty());
  e->ClearFilter();
  e->SEARCHVIEWCommand_Click();
  e->ComboSearchCheck.Checked = true;
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Rows().size(), 4u);
  // A double click on the team column lists that club's seasons.
  e->ComboSearchCheck.Checked = false;
  e->Grid_DblClick(1, 3);
  EXPECT_EQ(e->ABBREVText[1].Caption, "CHI");
  EXPECT_EQ(e.Column(3), (std::vector<std::string>{"CHI"}));
}

// The lines of the report file, each without its CR LF.
std::vector<std::string> ReportLines(const World& w) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(InLeagueFolder(w, kReportWorkFileName));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else {
      line += static_cast<char>(bytes[i]);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(EncyclopediaPrint, RushingSearchWithTotalsUnderTheirColumns) {
  EncyclopediaWindow e(false);
  PlayerSeasonBlock a = SeasonBlock("First,Back", "First", "DAL", 1990, 25, "RB");
  BothLines(a, [](StatLine& l) {
    l.RushAttempts = 120;
    l.RushYards = 480;
    l.RushLong = 40;
    l.RushTouchdowns = 3;
  });
  PlayerSeasonBlock b = SeasonBlock("Second,Back", "Second", "NYG", 1991, 25, "RB");
  BothLines(b, [](StatLine& l) {
    l.RushAttempts = 80;
    l.RushYards = 300;
    l.RushLong = 55;
    l.RushTouchdowns = 2;
  });
  e.World.Write({a, b});
  e.Report("Rushing");
  e->ViewPrintCommand_Click();
  EXPECT_EQ(e.World->report.ReportKind, "DATABASE");
  const std::vector<std::string> lines = ReportLines(*e.World);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], std::string(10, ' ') + "Rushing" + std::string(26, ' ') + "Att   Yds   Avg    Lg    TD");
  EXPECT_EQ(lines[1], "   1 1990 First,Back" + std::string(14, ' ') + "DAL   120   480   4.0    40     3");
  EXPECT_EQ(lines[2], "   2 1991 Second,Back" + std::string(13, ' ') + "NYG    80   300   3.8    55     2");
  // 200 in columns 35..43, 3.9 in 49..55, 5 in 62..67; 780 in 41..49 and the longest, 55, in
  // 55..61.
  EXPECT_EQ(lines[3], std::string(34, ' ') + "      200" + std::string(5, ' ') + "    3.9" + std::string(6, ' ') + "     5");
  EXPECT_EQ(lines[4], std::string(40, ' ') + "      780" + std::string(5, ' ') + "     55");
}

TEST(EncyclopediaPrint, AReceivingSearchPutsItsFirstTotalAtTheLinesStart) {
  EncyclopediaWindow e;
  e.Report("Receiving");
  e->ViewPrintCommand_Click();
  const std::vector<std::string> lines = ReportLines(*e.World);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].substr(0, 9), "       10");
  // An empty grid only beeps.
  e->NAMEText.Caption = "Nobody";
  e->SEARCHVIEWCommand_Click();
  const int beeps = e.World.Prompter.Beeps;
  e->ViewPrintCommand_Click();
  EXPECT_EQ(e.World.Prompter.Beeps, beeps + 1);
}

TEST(EncyclopediaPrint, RecordBooksSideBySide) {
  EncyclopediaWindow e;
  for (int year = 1900; year <= 2100; ++year) e.World->era.SeasonGames[1][year] = 16;
  e->EncTab_Click(2);
  e->SEARCHVIEWCommand_Click();
  e->ViewPrintCommand_Click();
  EXPECT_EQ(e.World->report.ReportKind, "DATA");
  const std::vector<std::string> lines = ReportLines(*e.World);
  // Row 0: the three list names in the name places (Defense at 42, Special at 84).
  EXPECT_EQ(lines[0].substr(0, 14), "       Offense");
  EXPECT_EQ(lines[0].substr(41, 14), "       Defense");
  EXPECT_EQ(lines[0].substr(83, 14), "       Special");
  // A title row and an entry of the Offense list: a 39-character block.
  EXPECT_EQ(lines[1].substr(0, 39), std::string(7, ' ') + "Rushing - Attempts" + std::string(14, ' '));
  EXPECT_EQ(lines[2].substr(0, 39), "   120 Smith,John" + std::string(14, ' ') + "DAL 1991");
  // The career leaders print one list.
  e->EncTab_Click(4);
  e->ViewPrintCommand_Click();
  const std::vector<std::string> career = ReportLines(*e.World);
  EXPECT_EQ(career[0], std::string(7, ' ') + "Career Leaders" + std::string(19, ' '));
  EXPECT_EQ(career[2], "   300 Smith,John" + std::string(23, ' '));
}

TEST(StatsPrintout, CategoriesOfOnePlayersLine) {
  Figures f;
  PlayerExtraRecord extra{};
  EXPECT_EQ(PrintStats("", f, extra), "");
  EXPECT_EQ(PrintStats("NOTHING", f, extra), "");
  EXPECT_EQ(PrintStats("PASSING", f, extra), "  0   0   0.0    0  0.0   0   0  0   0   0.0    0   0   0.0   0.0\r\n");
  f.RushAtt = 20;
  f.RushYds = 85;
  f.RushTD = 1;
  EXPECT_EQ(PrintStats("RUSHING", f, extra), " 20   85  4.3  0   0  0  1\r\n");
  extra.RunBlock = 7;
  extra.PassBlock = 8;
  EXPECT_EQ(PrintStats("BLOCK", f, extra), "7.5   7   8");
  extra.RunBlock = 12;
  EXPECT_EQ(PrintStats("BLOCK", f, extra), "10. 10+   8");
}

}  // namespace
}  // namespace tf
