// The quick league report: its parts over the known season, the latest played week, the
// upcoming week, the leader lists ranked from the main window's tables.

#include <gtest/gtest.h>

#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "leaguereports/QuickLeagueReport.h"
#include "leaguereports/ReportLeague.h"
#include "mainwindow/DashboardTables.h"
#include "reports/ReportFile.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FileText;
using test::ReportLeague;
using test::ReportText;

// Members are built in declaration order, and form takes both w and the address of tables, so
// those must stand above it. The constructor fills the tables before the form loads. Because the
// form works on these same objects, a test can change w or tables afterwards and see the change at
// the next click.
struct QuickWorld {
  ReportLeague league;
  std::unique_ptr<World> world = league.Open();
  World& w = *world;
  DashboardTables tables;
  QuickLeagueReportForm form{w, &tables};
  QuickWorld() {
    BuildDashboardTables(w, tables);
    form.Form_Load();
    form.Form_Activate();
  }
  // Sets all five boxes, so a part left ticked by Form_Load or by an earlier call is cleared
  // unless it is named here.
  void Only(std::initializer_list<CheckControl*> ticked) {
    for (CheckControl* c : {&form.StandingsCheck, &form.RecentScoresCheck, &form.RecentSummariesCheck, &form.UpcomingCheck,
                            &form.LeadersCheck})
      c->Checked = std::find(ticked.begin(), ticked.end(), c) != ticked.end();
  }
};

TEST(QuickLeagueReport, AllPartsOverTheKnownSeason) {
  QuickWorld q;
  EXPECT_EQ(q.form.BoxList.size(), static_cast<std::size_t>(test::kPlayedGames));
  EXPECT_EQ(q.form.BoxList.front().BoxFile, "BOX12.BOX") << "the newest game first";
  q.form.ViewReportCommand_Click();
  test::ExpectGolden("leaguereports/QuickLeagueReport.txt", ReportText(q.w));
  EXPECT_EQ(q.w.report.ReportKind, "QUICKLEAGUE");
  EXPECT_EQ(q.w.scratch.StatLineMode, 2);
  EXPECT_EQ(dynamic_cast<CountingReportDisplay&>(*q.w.services.Reports).Shown, 1);
  EXPECT_TRUE(q.form.Visible) << "the window stays open under the viewer";
}

// Built under the window's hourglass; the report shows under the normal pointer.
TEST(QuickLeagueReport, TheReportShowsUnderTheNormalPointer) {
  QuickWorld q;
  test::PointerLog log(q.w, {{"window", &q.form.Busy}});
  q.form.ViewReportCommand_Click();
  EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal", "report QUICKLEAGUE"}));
}

TEST(QuickLeagueReport, RecentScoresAndUpcomingGames) {
  QuickWorld q;
  q.Only({&q.form.RecentScoresCheck, &q.form.UpcomingCheck});
  // A game whose score text reads 7-14 shows the visitor with 7 and the home team with 14.
  ScheduleGameRecord& last = q.w.league.Schedule[q.league.PlayedGames().back()];
  // The fixture gave this twelfth game 13-16, so finding 7 and 14 in the report proves that the
  // figures come from the schedule's score text.
  last.ScoreText = "7-14";
  SaveSchedule(q.w);
  q.form.ViewReportCommand_Click();
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(q.w));
  const std::string city = Trim(q.w.league.CityNames[last.VisitorTeam]);
  const std::string expected = city + " 7 " + Trim(q.w.league.CityNames[last.HomeTeam]) + " 14";
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
  EXPECT_EQ(lines[1], "Recent Games");
  // Twelve teams make six games a week, and weeks 1 and 2 are played, so the " @ " lines must be
  // those of one week alone.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" @ ") != std::string::npos; }), 6)
      << "week 3's six games";

  // With the schedule complete, "Upcoming Games" alone holds an empty line and its heading.
  for (long g = 1; g <= q.w.league.SkedGameCount; ++g) q.w.league.Schedule[g].Status = "P";
  q.Only({&q.form.UpcomingCheck});
  q.form.ViewReportCommand_Click();
  // The exact match also shows that a second click replaces the earlier report and does not add to
  // it.
  EXPECT_EQ(ReportText(q.w), "\r\nUpcoming Games\r\n");
}

TEST(QuickLeagueReport, NoLeadersBeforeAnyGame) {
  QuickWorld q;
  // Zeroed wins, losses and ties stand for a season without games, though the player tables still
  // hold their figures. The leaders part must then write nothing, not even a heading.
  for (int team = 1; team <= test::kReportTeams; ++team) {
    TeamRecord& h = q.w.league.TeamHeaders[team];
    h.Wins = 0;
    h.Losses = 0;
    h.Ties = 0;
  }
  q.Only({&q.form.LeadersCheck});
  q.form.ViewReportCommand_Click();
  EXPECT_EQ(ReportText(q.w), "");
  EXPECT_EQ(q.w.scratch.StatLineMode, 1);
}

// A passer needs 15 attempts a game: 30 in 2 games qualifies, 14 in 1 does not.
TEST(QuickLeagueReport, PasserQualification) {
  QuickWorld q;
  for (std::size_t n = 1; n < q.tables.Players.LeaguePlayerStatLines.size(); ++n) {
    // The loop starts at 1, leaving entry 0 alone. Only the passer in slot 1 of team 1 gets 30
    // attempts in 2 games, which is 15 a game; every other passer falls to 14 in 1.
    StatLine& l = q.tables.Players.LeaguePlayerStatLines[n];
    if (l.PassAttempts == 0) continue;
    const bool first = q.tables.Players.LeaguePlayerSlot[n] == 1 && q.tables.Players.LeaguePlayerMasters[n].PlayerTeam == 1;
    l.Games = first ? 2 : 1;
    l.PassAttempts = first ? 30 : 14;
  }
  q.Only({&q.form.LeadersCheck});
  q.form.ViewReportCommand_Click();
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(q.w));
  const auto heading = std::find(lines.begin(), lines.end(), "Passing Leaders    Att Comp    C%  Yds  Int   Td  Rate");
  ASSERT_NE(heading, lines.end());
  // The abbreviation fills columns 14 to 16 counted from 0, and the attempts follow at once,
  // right-aligned in five places, so 30 reads as three spaces and "30".
  EXPECT_EQ((heading + 1)->substr(14, 3), "HAR");
  EXPECT_EQ((heading + 1)->substr(17, 5), "   30");
  EXPECT_TRUE((heading + 2)->empty()) << "nobody else qualifies";
}

}  // namespace
}  // namespace tf
