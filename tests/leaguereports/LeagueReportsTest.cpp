// The main window's league reports over a league with known results: each report's text (kept
// as golden text), its report kind, and the rules the goldens do not show.

#include <gtest/gtest.h>

#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "fixtures/Golden.h"
#include "fixtures/ScoresFixture.h"
#include "leaguereports/LeagueReports.h"
#include "leaguereports/ReportLeague.h"
#include "reports/ReportFile.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FileText;
using test::ReportLeague;
using test::ReportText;

struct ReportCase {
  const char* Path;
  const char* Golden;
  const char* Kind;
};

TEST(LeagueReports, EachReportOverTheKnownSeason) {
  const ReportCase cases[] = {
      {"Standings", "leaguereports/Standings.txt", "STANDINGS"},
      {"Records/League/Top 1", "leaguereports/RecordsTop1.txt", "RECORDS"},
      {"Records/League/Top 5", "leaguereports/RecordsTop5.txt", "RECORDS"},
      {"Opponents Records", "leaguereports/OpponentsRecords.txt", ""},
      {"Strength Of Victory Rankings", "leaguereports/StrengthOfVictory.txt", ""},
      {"Head-To-Head Results", "leaguereports/HeadToHead.txt", ""},
      {"Record In Common Games", "leaguereports/CommonGames.txt", ""},
      {"Injuries/Current Injuries", "leaguereports/CurrentInjuries.txt", "INJURIES"},
      {"Injuries/All Injuries", "leaguereports/AllInjuries.txt", "INJURIES"},
      {"Injuries/Injury History", "leaguereports/InjuryHistory.txt", "LEAGUE"},
      {"Salary Cap", "leaguereports/SalaryCap.txt", "SALARY"},
      {"Power Rankings", "leaguereports/PowerRankings.txt", "POWER"},
      {"Directory", "leaguereports/Directory.txt", "DIRECTORY"},
  };
  ReportLeague league;
  for (const ReportCase& c : cases) {
    std::unique_ptr<World> w = league.Open();
    w->report.ReportKind = "previous";
    ASSERT_TRUE(RunLeagueReport(*w, c.Path)) << c.Path;
    test::ExpectGolden(c.Golden, ReportText(*w));
    EXPECT_EQ(w->report.ReportKind, c.Kind) << c.Path;
    const auto& shown = dynamic_cast<CountingReportDisplay&>(*w->services.Reports);
    EXPECT_EQ(shown.Shown, 1) << c.Path;
    EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder) << c.Path;
  }
  std::unique_ptr<World> w = league.Open();
  EXPECT_FALSE(RunLeagueReport(*w, "Nonsense"));
}

// The history after an exhibition, and the salary cap while real statistics are hidden, show
// nothing; the latter says why.
TEST(LeagueReports, ReportsThatShowNothing) {
  ReportLeague league;
  std::unique_ptr<World> w = league.Open();
  w->game.GameKind = "E";
  EXPECT_TRUE(RunLeagueReport(*w, "Injuries/Injury History"));
  w->league.LeagueRules.HideRealStats = 1;
  EXPECT_TRUE(RunLeagueReport(*w, "Salary Cap"));
  EXPECT_EQ(dynamic_cast<CountingReportDisplay&>(*w->services.Reports).Shown, 0);
  ASSERT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u);
  EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, "Not Available When Hiding Stats!");
}

// The standings' rules beyond the golden: ties before 1972, the internet columns, a long
// division name, conference counts clamped to the team's own record.
TEST(LeagueReports, StandingsRules) {
  ReportLeague league;
  std::unique_ptr<World> w = league.Open();
  World& world = *w;
  // Team 1: 5-3-2; before 1972 ties do not count: .625; after, .600.
  TeamRecord one = ReadTeamRecord(world, 1);
  one.Wins = 5;
  one.Losses = 3;
  one.Ties = 2;
  WriteTeamRecord(world, 1, one);
  TeamMiscRecord misc = ReadTeamMiscRecord(world, 1);
  misc.InternetWins = 2;
  WriteTeamMiscRecord(world, 1, misc);
  TeamMiscRecord damaged = ReadTeamMiscRecord(world, 9);
  damaged.InternetWins = 21;  // damage: cleared
  WriteTeamMiscRecord(world, 9, damaged);
  // A home team of division 1 that won its game, a conference game: with no wins in its record
  // its conference wins print as 0.
  int winner = 0;
  for (std::size_t k = 0; k < league.PlayedGames().size() && winner == 0; ++k) {
    const ScheduleGameRecord& game = world.league.Schedule[league.PlayedGames()[k]];
    if (test::kScores[k].Home > test::kScores[k].Visitor && game.HomeTeam != 1 && game.HomeTeam <= 8) winner = game.HomeTeam;
  }
  ASSERT_NE(winner, 0);
  TeamRecord clamped = ReadTeamRecord(world, winner);
  clamped.Wins = 0;
  WriteTeamRecord(world, winner, clamped);
  world.league.DivisionNames[1] = "The Very Long Division";
  SaveDivisionNames(world);
  const auto lineOf = [&world](const std::string& city) {
    for (const std::string& line : ReadReportLines(ReportFilePath(world)))
      if (line.size() > 2 && line.substr(2, city.size()) == city) return line;
    return std::string();
  };
  BuildStandings(world);
  const std::string harbor = lineOf("Harbor City");
  EXPECT_EQ(harbor.substr(28, 6), "  .600");
  EXPECT_EQ(harbor.substr(93, 9), "  2  0  0") << "the internet columns";
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(world));
  EXPECT_EQ(lines[2], "  The Very Long Division") << "a name past column 20 puts the heading on the next line";
  EXPECT_EQ(lines[3].substr(0, 20), std::string(20, ' '));
  EXPECT_TRUE(lines[3].ends_with("  Internet"));
  EXPECT_EQ(lineOf(Trim(world.league.CityNames[winner])).substr(83, 3), "  0") << "conference wins above the team's wins";
  world.league.LeagueRules.SeasonYear = 1971;
  BuildStandings(world);
  EXPECT_EQ(lineOf("Harbor City").substr(28, 6), "  .625");
}

// Only the division leader is tested: "x-" when no rival's wins, half its ties and its
// unplayed ("U" or "N") games reach the leader's wins and half ties.
TEST(LeagueReports, ClinchMark) {
  ReportLeague league;
  for (const int gamesLeft : {2, 1}) {
    std::unique_ptr<World> w = league.Open();
    World& world = *w;
    const int records[4][2] = {{10, 2}, {8, 4}, {1, 11}, {0, 12}};  // slots 9..12, division 4
    for (int k = 0; k < 4; ++k) {
      TeamRecord t = ReadTeamRecord(world, 9 + k);
      t.Wins = records[k][0];
      t.Losses = records[k][1];
      t.Ties = 0;
      WriteTeamRecord(world, 9 + k, t);
    }
    int left = 0;
    for (long g = 1; g <= world.league.SkedGameCount; ++g) {
      ScheduleGameRecord& game = world.league.Schedule[g];
      const bool rival = game.HomeTeam == 10 || game.VisitorTeam == 10;
      game.Status = rival && left < gamesLeft ? (left++ == 0 ? "U" : "N") : "P";
    }
    BuildStandings(world);
    bool found = false;
    for (const std::string& line : ReadReportLines(ReportFilePath(world))) {
      if (line.size() < 13 || line.substr(2, 11) != "Cedar Point") continue;
      found = true;
      EXPECT_EQ(line.substr(0, 2), gamesLeft == 2 ? "  " : "x-") << gamesLeft;
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace tf
