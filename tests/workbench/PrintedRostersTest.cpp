#include "workbench/PrintedRosters.h"

#include <gtest/gtest.h>

#include "support/TextLines.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// One line a player, from the stored records: the city to column 20, the name and positions as
// stored, "Age:" and the age, the height and weight, the college as stored.
TEST(PrintedRosters, PlayerLines) {
  struct Case {
    const char* City;
    int Age, Feet, Inches, Weight;
    const char* Line;
  };
  const Case cases[] = {
      {"Chicago", 23, 6, 2, 215,
       "Chicago            Smith,John          QB   CB   Age: 23     6-2   215  Ohio State                    "},
      {"Green Bay", 5, 5, 11, 190,
       "Green Bay          Smith,John          QB   CB    Age: 5     5-11  190  Ohio State                    "},
      {"Los Angeles (A)", 123, 7, 0, 1005,
       "Los Angeles (A)    Smith,John          QB   CB   ge: 123     7-0   1005  Ohio State                    "},
  };
  for (const Case& c : cases) {
    PlayerRecord p{};
    p.FullName = "Smith,John";
    p.OffPosition = "QB";
    p.DefPosition = "CB";
    p.Age = c.Age;
    PlayerUsageRecord u{};
    u.HeightFeet = c.Feet;
    u.HeightInches = c.Inches;
    u.Weight = c.Weight;
    u.College = "Ohio State";
    ReportWriter report;
    PrintRosterLine(report, c.City, p, u);
    EXPECT_EQ(report.Text(), std::string(c.Line) + "\r\n") << c.City;
  }
}

// The whole printout of a fixture league: every team player in slot order, a player of another
// team left out, each team closed by an empty line, 79 hyphens and an empty line; shown as a
// "DATA" report, and no team changed.
TEST(PrintedRosters, EveryTeamPrintedAndShown) {
  AdminLeague league(2);
  CountingReportDisplay reports;
  league->services.Reports = &reports;
  league.LoadIntoSideOne(2);
  league->sides[1].Players[3].PlayerTeam = 255;
  SaveTeam(*league);
  const std::string before = AdminLeague::Read(league->program.LeagueFolder + "FB3.2");
  PrintRostersWithCollege(*league);
  EXPECT_EQ(reports.Shown, 1);
  EXPECT_EQ(reports.LastKind, "DATA");
  const std::vector<std::string> lines =
      TextLines(AdminLeague::Read(league->program.LeagueFolder + kReportWorkFileName));
  ASSERT_EQ(lines.size(), 2u * (12 + 3) - 1);
  const std::unique_ptr<World> back = league.Reopen(2);
  const Side& side = back->sides[1];
  const std::unique_ptr<World> one = league.Reopen(1);
  ReportWriter first;
  PrintRosterLine(first, one->league.CityNames[1], one->sides[1].Players[1], one->sides[1].PlayerUsage[1]);
  EXPECT_EQ(lines[0] + "\r\n", first.Text());
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], std::string(79, '-'));
  EXPECT_EQ(lines[14], "");
  ReportWriter fourth;
  PrintRosterLine(fourth, back->league.CityNames[2], side.Players[4], side.PlayerUsage[4]);
  EXPECT_EQ(lines[15 + 2] + "\r\n", fourth.Text());  // team 2's slot 3 is not its player
  EXPECT_EQ(AdminLeague::Read(league->program.LeagueFolder + "FB3.2"), before);
}

}  // namespace
}  // namespace tf
